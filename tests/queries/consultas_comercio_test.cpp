// The administration, commerce and purchasing queries beyond what the
// table over the queries covers: the commerce query's period frame and
// checks, the report and grouping keys, the entity grouping guard, and the
// form that the administration and purchasing queries share.
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "queries/consulta_adm.h"
#include "queries/consulta_comercio.h"
#include "queries/consulta_compra.h"
#include "queries/consulta_contab.h"
#include "queries/ligar.h"
#include "registers/common/filial_seletor.h"
#include "reports/relatorios_fixture.h"
#include "ui/painel_pesquisa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QRadioButton>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

struct Membro {
    const PerfilRelatorio &(*perfil)();
    TelaRelatorio *(*instancia)();
    // The grouping key follows the synthetic view's boxes.
    bool chaveAgrupamento;
    // Error code and name recorded by the entity grouping guard.
    const char *localAviso, *nomeAviso;
    // The part-of-the-year and year lists show, empty, in the report mode
    // until the first choice of a date basis or a period kind.
    bool parteAno;
};

template <class T>
TelaRelatorio *aberta() {
    return Global<T>::se_existe();
}

const Membro membros[] = {
    {perfilConsultaAdm, aberta<SIS_FRMCSTA_CADASTRO_ADM>, false, "S713143", "RELATORIO_PDCIAFISCAL_RS", false},
    {perfilConsultaComercio, aberta<SIS_FRMCSTA_CADASTRO_COMERCIO>, true, "S714143", "CHKAGRP_RAZAO_LostFocus", true},
    {perfilConsultaCompra, aberta<SIS_FRMCSTA_CADASTRO_COMPRA>, true, "S715143", "RELATORIO_PDCIAFISCAL_RS", true},
};

const QString PENDENCIAS = u"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO"_s;

class ConsultasComercio : public RelatoriosTeste {
protected:
    void SetUp() override {
        ligarConsultas();
        RelatoriosTeste::SetUp();
    }
    void TearDown() override {
        fecharTela<SIS_FRMCSTA_CADASTRO_ADM>();
        fecharTela<SIS_FRMCSTA_CADASTRO_COMERCIO>();
        fecharTela<SIS_FRMCSTA_CADASTRO_COMPRA>();
        fecharTela<SIS_FRMCSTA_CADASTRO_CONTAB>();
        fecharTela<SIS_SUBFRMFILIAL>();
        RelatoriosTeste::TearDown();
    }
    TelaRelatorio &abrir(const Membro &m) {
        if (TelaRelatorio *t = m.instancia()) {
            t->BtSair_Click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        dlg->limpar();
        EXPECT_TRUE(abrirTela(m.perfil().classe));
        return *m.instancia();
    }
    // The member in its report mode for a report of an operation.
    TelaRelatorio &relatorio(const Membro &m, const QString &operacao, const QString &nome) {
        TelaRelatorio &t = abrir(m);
        escolher(t.CMBSEL, operacao);
        escolher(t.CMBOPCAO, nome);
        return t;
    }
    QString pesquisar(TelaRelatorio &t) {
        dlg->limpar();
        t.BTPESQUISAR->show();
        t.BTPESQUISAR_Click();
        return dlg->textos().join(u'\n');
    }
};

// The commerce query with the pending-items process under its form: the
// filter and the three kinds it offers, keys typed into the kind list
// discarded, and the period checks; a kind of the fourteen that the list
// does not offer is still handled as the period frame knows it.
TEST_P(ConsultasComercio, CommercePeriodIsCheckedAndAnEndBeforeItsStartRefused) {
    sql("UPDATE korvande_doc_pse_processo SET PRC = 727 WHERE PSE = 2804");
    TelaRelatorio &t = relatorio(membros[1], PENDENCIAS, u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s);
    t.activateWindow();
    EXPECT_EQ(tiposPeriodo().size(), 14);
    const QStringList tres = {u"DIA/MES/ANO"_s, u"MES/ANO"_s, u"PERIODO"_s};
    EXPECT_EQ(itens(t.CMBFILTRO), (QStringList{u"EMISSÃO"_s, u"NF ENTRADA"_s}));
    EXPECT_EQ(itens(t.CMBDATA), tres);
    escolher(t.CMBFILTRO, u"NF ENTRADA"_s);
    escolher(t.CMBFILTRO, u"NF ENTRADA"_s);
    EXPECT_EQ(itens(t.CMBDATA), tres);
    EXPECT_TRUE(t.CMBDATA->currentText().isEmpty());
    QTest::keyClicks(t.CMBDATA, u"ANO"_s);
    EXPECT_TRUE(t.CMBDATA->currentText().isEmpty());
    EXPECT_EQ(itens(t.CMBDATA), tres);
    // A filter and no kind: the period is not examined.
    EXPECT_EQ(pesquisar(t), QString());

    const struct {
        const char *inicio, *fim, *mensagem;
    } casos[] = {
        {nullptr, nullptr, "FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO"},
        {"10/03/2020", nullptr, "FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO"},
        {"20/03/2020", "10/03/2020", "O DIA INFORMADO NÃO E VALIDO,O DIA FINAL E MENOR QUE O INICIAL "},
        {"01/03/2020", "31/01/2020",
         "O PERIODO INFORMADO NÃO E VALIDO, MES DA DATA FINAL INFORMADO NÃO E VALIDO,O MES INICIAL E MAIOR QUE O MES "
         "FINAL "},
        {"01/03/2020", "31/12/2019", "O PERIODO INFORMADO ,NÃO E  VALIDO O ANO FINAL E MENOR QUE O INICIAL "},
        {"01/03/2020", "31/03/2020", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem);
        escolher(t.CMBDATA, u"PERIODO"_s);
        EXPECT_TRUE(t.MSKDATAINICIO->isVisible() && t.MSKDATAFIM->isVisible());
        EXPECT_EQ(t.MSKDATAINICIO->Text(), u"__/__/____"_s);
        if (c.inicio) t.MSKDATAINICIO->setText(QString::fromLatin1(c.inicio));
        if (c.fim) t.MSKDATAFIM->setText(QString::fromLatin1(c.fim));
        EXPECT_EQ(pesquisar(t), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(FLAG_CONSISTE.isEmpty(), !*c.mensagem);
        EXPECT_EQ(t.BTPESQUISAR->isVisible(), *c.mensagem != 0);
    }
    // Choosing a kind again offers the search again.
    escolher(t.CMBDATA, u"MES/ANO"_s);
    EXPECT_TRUE(t.BTPESQUISAR->isVisible());
    EXPECT_EQ(t.MSKDATA->Text(), u"__/____"_s);

    t.CMBDATA->setEditText(u"TRIMESTRE"_s);
    t.CMBDATA_Click();
    EXPECT_EQ(itens(t.CMBPB), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(pesquisar(t), u"FAVOR INFORMAR O TRIMESTRE"_s);
}

// The report key names the chosen entity ("GERAL" without one); the
// grouping key follows the entity and status boxes of the synthetic view
// on the commerce and purchasing queries and keeps its value in the
// analytic view; the administration query has no grouping key.
TEST_P(ConsultasComercio, ReportAndGroupingKeys) {
    for (const Membro &m : membros) {
        SCOPED_TRACE(m.localAviso);
        const PerfilRelatorio &p = m.perfil();
        TelaRelatorio &t = relatorio(m, p.processos.value(0).second, u"45-PENDENCIAS COM O SERVIÇO"_s);
        const auto chaves = [&](bool razao, bool status) {
            t.CHKAGRP_RAZAO->setChecked(razao);
            t.CHKAGRP_STATUS->setChecked(status);
            t.CHKAGRP_UF->setChecked(true);
            t.IDENTIFICAR_RELATORIO();
            return t.CHAVE_RELATORIO + u'|' + t.CHAVE_AGRUPAMENTO;
        };
        const QString agrupada = m.chaveAgrupamento ? u"+RAZAO+STATUS"_s : QString();
        EXPECT_EQ(chaves(true, true), u"GERAL|"_s);
        t.LBLCRS = u"1"_s;
        EXPECT_EQ(chaves(false, false), u"+RAZAO|"_s);
        t.OPTSINTETICO_Click();
        EXPECT_EQ(chaves(true, true), u"+RAZAO|"_s + agrupada);
        EXPECT_EQ(chaves(false, true), m.chaveAgrupamento ? u"+RAZAO|+STATUS"_s : u"+RAZAO|"_s);
        EXPECT_EQ(chaves(false, false), u"+RAZAO|"_s);
        chaves(true, true);
        t.OPTANALITICO_Click();
        t.LBLCRS.clear();
        EXPECT_EQ(chaves(false, false), u"GERAL|"_s + agrupada);
    }
}

// The period frame on entering the report mode under the query's own
// operation, whose views list no date basis: the part-of-the-year and year
// lists stand empty beside the kind list on the commerce and purchasing
// queries until a date basis or a kind is chosen; the administration query
// hides them with the other period inputs.
TEST_P(ConsultasComercio, ThePartOfTheYearListsAsEachQueryShowsThemBeforeTheFirstChoice) {
    for (const Membro &m : membros) {
        SCOPED_TRACE(m.localAviso);
        TelaRelatorio &t = relatorio(m, m.perfil().processos.value(0).second, u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s);
        ASSERT_TRUE(t.FRADATAS->isVisible());
        for (QComboBox *c : {t.CMBPB, t.CMBANO}) {
            EXPECT_EQ(c->isVisible(), m.parteAno) << c->objectName().toStdString();
            EXPECT_EQ(c->count(), 0);
        }
        EXPECT_FALSE(t.MSKDATA->isVisible());
        EXPECT_FALSE(t.MSKDATAINICIO->isVisible());
        t.CMBFILTRO->addItem(u"EMISSÃO"_s);
        escolher(t.CMBFILTRO, u"EMISSÃO"_s);
        EXPECT_FALSE(t.CMBPB->isVisible());
        EXPECT_FALSE(t.CMBANO->isVisible());
        escolher(t.CMBDATA, u"MES/ANO"_s);
        EXPECT_FALSE(t.CMBPB->isVisible());
        EXPECT_TRUE(t.MSKDATA->isVisible());
    }
}

// Under the pending-items process either view fills the report options as
// the report code gives them: the date bases with their three kinds, the
// grid kind, the variant ("SAIDA" for report 48 only) and the six orderings
// for reports 46 and 48 (none for another), "TEMPO" shown in every case; a
// second click of a view refills them without doubling. A search that
// passes hides its button and loads nothing.
TEST_P(ConsultasComercio, TheViewsFillTheReportOptionsOfThePendingItemsProcess) {
    const QStringList ordens = {u"PRODUTO"_s, u"TEMPO"_s, u"DT ENTRADA"_s, u"STATUS"_s, u"DT EMISSÃO"_s,
                                u"RAZÃO SOCIAL"_s};
    const struct {
        const char *relatorio;
        bool saida, ordens;
    } casos[] = {
        {"45-PENDENCIAS COM O SERVIÇO", false, false},
        {"46-PENDENCIAS FISCAIS", false, true},
        {"48-PENDENCIAS DO CLIENTE", true, true},
    };
    for (const Membro &m : membros) {
        SCOPED_TRACE(m.localAviso);
        sql(QStringLiteral("UPDATE korvande_doc_pse_processo SET PRC = %1 WHERE PSE = 2804").arg(m.perfil().cfs));
        for (const auto &c : casos) {
            SCOPED_TRACE(c.relatorio);
            TelaRelatorio &t = relatorio(m, PENDENCIAS, QString::fromUtf8(c.relatorio));
            for (int clique = 0; clique < 3; ++clique) {
                if (clique == 1) t.OPTSINTETICO_Click();
                if (clique == 2) t.OPTSINTETICO_Click();
                EXPECT_EQ(itens(t.CMBFILTRO), (QStringList{u"EMISSÃO"_s, u"NF ENTRADA"_s}));
                EXPECT_EQ(t.CMBFILTRO->currentText(), u"EMISSÃO"_s);
                EXPECT_EQ(itens(t.CMBDATA), (QStringList{u"DIA/MES/ANO"_s, u"MES/ANO"_s, u"PERIODO"_s}));
                EXPECT_EQ(itens(t.CMBGRID), QStringList{u"NORMAL"_s});
                EXPECT_EQ(itens(t.CMBRELATORIO), c.saida ? (QStringList{u"PADRÃO"_s, u"SAIDA"_s})
                                                         : QStringList{u"PADRÃO"_s});
                EXPECT_EQ(t.CMBRELATORIO->currentText(), u"PADRÃO"_s);
                EXPECT_EQ(itens(t.CMBORDENAR), c.ordens ? ordens : QStringList{});
                EXPECT_EQ(t.CMBORDENAR->currentText(), u"TEMPO"_s);
            }
            // The views show and hide the grouping frame and leave the tabs.
            EXPECT_FALSE(t.FRAAGRUPAMENTO->isHidden());
            EXPECT_EQ(t.TABGERAL->currentIndex(), 0);
            t.OPTANALITICO_Click();
            EXPECT_TRUE(t.FRAAGRUPAMENTO->isHidden());
            EXPECT_EQ(t.TABGERAL->currentIndex(), 0);
            // A search that passes hides its button; report 48 asks for an entity.
            t.CMBFILTRO->setCurrentIndex(-1);
            t.CMBDATA->setEditText(QString());
            EXPECT_EQ(pesquisar(t), c.saida ? u"SELECIONE CLIENTE ,PRODUTO OU NOTA FISCAL PARA REALIZAR A PESQUISA"_s
                                            : QString());
            EXPECT_EQ(t.BTPESQUISAR->isVisible(), c.saida);
        }
    }
}

// The entity grouping box: leaving it while an entity is chosen warns and
// unticks it, ticked or not; without an entity it keeps its tick. The
// guard's code is the member's, its recorded name the one each gives.
TEST_P(ConsultasComercio, TheEntityGroupingGuard) {
    for (const Membro &m : membros) {
        SCOPED_TRACE(m.localAviso);
        const PerfilRelatorio &p = m.perfil();
        EXPECT_EQ(p.local(u"CHKAGRP_RAZAO_LostFocus"_s), QString::fromLatin1(m.localAviso));
        EXPECT_EQ(p.nomeRecordado(u"CHKAGRP_RAZAO_LostFocus"_s), QString::fromLatin1(m.nomeAviso));
        TelaRelatorio &t = relatorio(m, p.processos.value(0).second, u"45-PENDENCIAS COM O SERVIÇO"_s);
        t.OPTSINTETICO_Click();
        const auto sair = [&](bool marcado) {
            t.CHKAGRP_RAZAO->setChecked(marcado);
            dlg->limpar();
            QFocusEvent saida(QEvent::FocusOut);
            QCoreApplication::sendEvent(t.CHKAGRP_RAZAO, &saida);
            return dlg->textos();
        };
        EXPECT_TRUE(sair(true).isEmpty());
        EXPECT_TRUE(t.CHKAGRP_RAZAO->isChecked());
        t.LBLCRS = u"1"_s;
        for (bool marcado : {true, false}) {
            EXPECT_EQ(sair(marcado), QStringList{u"Não Tem Sentido ,Realizar a Busca SINTETIZADA ,ao Selecionar Esta Opção"_s});
            EXPECT_FALSE(t.CHKAGRP_RAZAO->isChecked());
        }
        // Another window taking the focus is no leaving of the box.
        t.CHKAGRP_RAZAO->setChecked(true);
        dlg->limpar();
        QFocusEvent ativacao(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(t.CHKAGRP_RAZAO, &ativacao);
        EXPECT_TRUE(dlg->textos().isEmpty());
        EXPECT_TRUE(t.CHKAGRP_RAZAO->isChecked());
    }
}

// A head office chosen in the entity picker opens the branch selector with
// the query's display name and mode; the selector knows none of the
// queries as a caller, so it takes nothing from them and offers no head
// office or branch, and the query keeps the entity as its lookup found it.
TEST_P(ConsultasComercio, TheBranchSelectorTakesNothingFromAQuery) {
    sql("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, NOME_FILIAL, IDtRS, IDcRS, CMZ, SIT_REG) "
        "VALUES (9, 'BETA SA', 'CENTRO', 1, 4, 2, 'E')");
    const Membro contab = {perfilConsultaContab, aberta<SIS_FRMCSTA_CADASTRO_CONTAB>, false, "S710143",
                           "RELATORIO_PDCIAFISCAL_RS", true};
    for (const Membro *m : {&membros[1], &membros[2], &contab}) {
        SCOPED_TRACE(m->localAviso);
        TelaRelatorio &t = relatorio(*m, m->perfil().processos.value(0).second, u"45-PENDENCIAS COM O SERVIÇO"_s);
        t.CMBTIPORAZAO->addItem(u"CLIENTE"_s);
        escolher(t.CMBTIPORAZAO, u"CLIENTE"_s);
        ASSERT_TRUE(itens(t.CMBRAZAOSOCIAL).contains(u"BETA SA"_s));
        int aberturas = 0;
        QStringList recebido;
        dlg->aoAbrir(u"SIS_SUBFRMFILIAL"_s, [&](QDialog *d) {
            ++aberturas;
            auto *s = static_cast<SIS_SUBFRMFILIAL *>(d);
            recebido << s->LBLMATRIZ << s->LBLCMZ << itens(s->CMBRAZAO);
            s->OPTFILIAL->setChecked(true);
            s->OPTFILIAL_Click();
            recebido << itens(s->CMBRAZAO);
            s->BtCancela_Click();
            return 0;
        });
        escolher(t.CMBRAZAOSOCIAL, u"BETA SA"_s);
        EXPECT_EQ(aberturas, 1);
        EXPECT_EQ(TELA_CHAMADORA, m->perfil().nomeTela);
        EXPECT_EQ(MODO_TELA_SALVO, u"RELATORIO"_s);
        EXPECT_EQ(recebido, (QStringList{QString(), QString()}));
        EXPECT_EQ(t.LBLCRS, u"2"_s);
        EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), u"BETA SA"_s);
        EXPECT_TRUE(t.FRAMOSTRARRS->isVisible());
    }
}

// A cancel empties only the entity choice (the two boxes, LBLCMZ, LBLCRS
// and LBLTIPOCST_RS): the chosen name's label keeps its text and the entity
// grouping box stays as the choice left it.
TEST_P(ConsultasComercio, ACancelEmptiesOnlyTheEntityChoice) {
    sql("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, SIT_REG) "
        "VALUES (9, 'GAMA LTDA', 1, 1, 7, 'E')");
    for (const Membro *m : {&membros[1], &membros[2]}) {
        SCOPED_TRACE(m->localAviso);
        TelaRelatorio &t = relatorio(*m, m->perfil().processos.value(0).second, u"45-PENDENCIAS COM O SERVIÇO"_s);
        t.CMBTIPORAZAO->addItem(u"CLIENTE"_s);
        escolher(t.CMBTIPORAZAO, u"CLIENTE"_s);
        escolher(t.CMBRAZAOSOCIAL, u"GAMA LTDA"_s);
        ASSERT_EQ(t.LBLCRS, u"9"_s);
        ASSERT_EQ(t.LBLCMZ, u"7"_s);
        t.LBLTIPOCST_RS = u"MATRIZ + FILIAL"_s;
        t.BTCANCELAR_Click();
        EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
        EXPECT_TRUE(t.LBLCRS.isEmpty() && t.LBLCMZ.isEmpty() && t.LBLTIPOCST_RS.isEmpty());
        EXPECT_TRUE(t.CMBTIPORAZAO->currentText().isEmpty() && t.CMBRAZAOSOCIAL->currentText().isEmpty());
        EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), u"GAMA LTDA"_s);
        EXPECT_TRUE(t.CHKAGRP_RAZAO->isHidden());
    }
}

// The report-options frame of the commerce and purchasing queries: the two
// views side by side (the analytic caption ending before the synthetic view
// begins), the variant list under them, "Grid" with its list below it, and
// the ordering list under its caption on the right, both at 3120 twips,
// right of where the synthetic view begins.
TEST_P(ConsultasComercio, TheReportOptionsStandAsTheQueryLaysThemOut) {
    for (const Membro *m : {&membros[1], &membros[2]}) {
        SCOPED_TRACE(m->localAviso);
        TelaRelatorio &t = relatorio(*m, m->perfil().processos.value(0).second, u"45-PENDENCIAS COM O SERVIÇO"_s);
        ASSERT_TRUE(t.FRARELATORIO->isVisible());
        const auto g = [&](const char *nome) {
            QWidget *w = t.FRARELATORIO->findChild<QWidget *>(QString::fromLatin1(nome));
            EXPECT_TRUE(w && w->isVisible()) << nome;
            return w ? w->geometry() : QRect();
        };
        QLabel *grid = nullptr;
        for (QLabel *l : t.FRARELATORIO->findChildren<QLabel *>())
            if (l->text() == u"Grid"_s) grid = l;
        ASSERT_TRUE(grid);
        const QRect analitico = g("OPTANALITICO"), sintetico = g("OPTSINTETICO"), variante = g("CMBRELATORIO"),
                    ordem = g("CMBORDENAR"), legendaOrdem = g("LBL_6"), grade = g("CMBGRID");
        EXPECT_EQ(sintetico.center().y(), analitico.center().y());
        EXPECT_LE(analitico.left() + t.OPTANALITICO->sizeHint().width(), sintetico.left());
        EXPECT_EQ(variante.left(), analitico.left());
        EXPECT_GT(variante.top(), analitico.bottom());
        EXPECT_EQ(grid->geometry().left(), analitico.left());
        EXPECT_GT(grid->geometry().top(), variante.bottom());
        EXPECT_GT(grade.left(), grid->geometry().right());
        EXPECT_EQ(legendaOrdem.left(), 3120 / 15);
        EXPECT_EQ(ordem.left(), 3120 / 15);
        EXPECT_EQ(sintetico.left(), 3000 / 15);
        EXPECT_GT(ordem.top(), legendaOrdem.bottom());
        EXPECT_FALSE(t.FRARELATORIO->findChild<QLabel *>(u"LBLMRELATORIO"_s)->isVisible());
    }
}

// Form 725: the administration and purchasing queries find one procedure
// and the same operations and reports; the commerce query has its own.
TEST_P(ConsultasComercio, AdministrationAndPurchasingShareTheirForm) {
    EXPECT_EQ(valor("SELECT COUNT(*) FROM korvande_doc_ast_procedimento WHERE CFS = 725").toInt(), 1);
    QStringList vistos[3];
    for (int i = 0; i < 3; ++i) {
        TelaRelatorio &t = abrir(membros[i]);
        vistos[i] << t.LBLSELECAO << t.LBLPRC << itens(t.CMBSEL);
        escolher(t.CMBSEL, t.CMBSEL->itemText(0));
        vistos[i] << itens(t.CMBOPCAO);
    }
    EXPECT_EQ(vistos[0], vistos[2]);
    EXPECT_EQ(vistos[0].value(0), u"CONSULTA CADASTRO ADM"_s);
    EXPECT_NE(vistos[1].value(0), vistos[0].value(0));
    EXPECT_EQ(vistos[1].value(0), u"CONSULTA CADASTRO COMERCIO"_s);
}

// The code and the recorded name of every routine of the commerce query,
// and of the purchasing query with its own prefix, no help handler and its
// entity grouping guard's own name; the load stores neither a code nor a
// name.
TEST(ConsultasComercioCodigos, EveryRoutineRecordsTheCodeAndNameOfItsMember) {
    const struct {
        const char *rotina, *numero, *nome;
    } rotinas[] = {
        {"IDENTIFICAR_FORMULARIO", "001", "IDENTIFICAR_FORMULARIO"},
        {"INICIAR_TELA", "002", "INICIAR_TELA"},
        {"LIMPAR_CAMPOS", "003", "LIMPAR_CAMPOS"},
        {"PREPARAR_RELATORIO", "004", "CMBOPCAO_Click"},
        {"MOSTRAR_BOTOES", "005", "MOSTRAR_BOTOES"},
        {"MOSTRAR_OBJETOS", "006", "MOSTRAR_OBJETOS"},
        {"CONSISTE", "007", "CONSISTE"},
        {"BTPESQUISAR_Click", "008", "BTPESQUISAR_Click"},
        {"BTAJUDA_Click", "011", "BTAJUDA_Click"},
        {"CMBFILTRO_Click", "014", "CMBFILTRO_Click"},
        {"Label1_Click", "017", "Label1_Click"},
        {"CMBORDENAR_Click", "034", "CMBORDENAR_Click"},
        {"BTCANCELAR_Click", "039", "BTCANCELAR_Click"},
        {"BtImp_Click", "040", "BtImp_Click"},
        {"IMPRESSAO", "041", "IMPRESSAO"},
        {"BtSair_Click", "042", "BtSair_Click"},
        {"CMBOPCAO_Click", "044", "CMBOPCAO_Click"},
        {"Timer1_Timer", "048", "Timer1_Timer"},
        {"CMBDATA_KeyPress", "103", "CMBDATA_KeyPress"},
        {"MSKDATAINICIO_KeyPress", "004", "MSKDATAINICIO_KeyPress"},
        {"CMBDATA_Click", "104", "CMBDATA_Click"},
        {"CMBORDENAR_KeyPress", "105", "CMBORDENAR_KeyPress"},
        {"CMBOPCAO_KeyPress", "106", "CMBOPCAO_KeyPress"},
        {"CMBTIPORAZAO_KeyPress", "110", "CMBTIPORAZAO_KeyPress"},
        {"LBLTIPORS_Click", "111", "LBLTIPORS_Click"},
        {"CMBRAZAOSOCIAL_Click", "112", "CMBRAZAOSOCIAL_Click"},
        {"LBLRAZAOSOCIAL_Click", "113", "LBLRAZAOSOCIAL_Click"},
        {"CMBSEL_Click", "124", "CMBSEL_Click"},
        {"CONSISTE_TEMPO", "125", "CONSISTE_TEMPO"},
        {"CHKAGRP_RAZAO_LostFocus", "143", "CHKAGRP_RAZAO_LostFocus"},
        {"IDENTIFICAR_RELATORIO", "146", "IDENTIFICAR_RELATORIO"},
        {"OPTANALITICO_Click", "147", "OPTANALITICO_Click"},
        {"OPTSINTETICO_Click", "148", "OPTSINTETICO_Click"},
        {"ATUALIZAR_PESQUISA", "152", "ATUALIZAR_PESQUISA"},
        {"RELATORIO_PDCIAFISCALSAIDA_RSNF", "173", "RELATORIO_PDCIAFISCALSAIDA_RSNF"},
    };
    for (const Membro *m : {&membros[1], &membros[2]}) {
        const PerfilRelatorio &p = m->perfil();
        SCOPED_TRACE(p.prefixoErro.toStdString());
        const bool compra = p.prefixoErro == u"S715"_s;
        for (const auto &r : rotinas) {
            SCOPED_TRACE(r.rotina);
            const QString rotina = QString::fromLatin1(r.rotina);
            if (compra && rotina == u"BTAJUDA_Click"_s) {
                EXPECT_FALSE(p.conhece(rotina));
                continue;
            }
            EXPECT_TRUE(p.conhece(rotina));
            EXPECT_EQ(p.local(rotina), p.prefixoErro + QString::fromLatin1(r.numero));
            const bool guarda = compra && rotina == u"CHKAGRP_RAZAO_LostFocus"_s;
            EXPECT_EQ(p.nomeRecordado(rotina), guarda ? u"RELATORIO_PDCIAFISCAL_RS"_s : QString::fromLatin1(r.nome));
        }
        EXPECT_EQ(p.local(u"Form_Load"_s), QString());
        EXPECT_EQ(p.nomeRecordado(u"Form_Load"_s), QString());
    }
}

// A failure while the screen identifies itself is recorded under the
// member's own code.
TEST_P(ConsultasComercio, AFailureWhileIdentifyingIsRecordedUnderTheMembersCode) {
    if (motor() != Motor::SQLite) GTEST_SKIP() << "a dropped table ends the case's transaction on MariaDB";
    sql("DROP TABLE korvande_doc_ast_procedimento");
    for (const Membro &m : membros) {
        SCOPED_TRACE(m.localAviso);
        dlg->limpar();
        EXPECT_THROW(abrirTela(m.perfil().classe), ProgramaEncerrado);
        ASSERT_EQ(dlg->textos().size(), 2);
        const QString esperado = u" CODIGO "_s + m.perfil().prefixoErro + u"001 -IDENTIFICAR_FORMULARIO#"_s;
        EXPECT_TRUE(dlg->textos()[0].contains(esperado)) << dlg->textos()[0].toStdString();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

KORV_NOS_DOIS_MOTORES(ConsultasComercio);

}  // namespace
