// The query screens as members of the report family: one table over the
// eight for what they share (identity, modes, checks, a search that only
// checks, failures under their own codes), then the registers query's
// picker and two pages, the postal-code query's start, and the fiscal and
// finance queries as one profile under two identities.
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "queries/consulta_cep.h"
#include "queries/consulta_cmer.h"
#include "queries/consulta_contab.h"
#include "queries/consulta_fiscal.h"
#include "queries/consulta_ger.h"
#include "queries/consulta_razao.h"
#include "queries/consulta_sgi.h"
#include "queries/ligar.h"
#include "registers/common/filial_seletor.h"
#include "reports/relatorio_sgi.h"
#include "reports/relatorios_fixture.h"
#include "ui/painel_pesquisa.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWheelEvent>

using namespace korv;
using namespace korv::teste;

namespace {

// A member: its profile, the screen opened by name and the expected identity.
struct Membro {
    const PerfilRelatorio &(*perfil)();
    TelaRelatorio *(*instancia)();
    const char *legenda, *titulo, *nomeTela;
    int cfs;
    const char *prefixo;
    int paginas;
    bool opcoesRelatorio;
};

template <class T>
TelaRelatorio *instancia() {
    return Global<T>::se_existe();
}

const Membro membros[] = {
    {perfilConsultaContab, instancia<SIS_FRMCSTA_CADASTRO_CONTAB>, "CONSULTA CADASTRO CONTABIL",
     "CONSULTA DO CADASTRO CONTABIL", "CSTA CADCONTAB", 732, "S710", 3, true},
    {perfilConsultaGer, instancia<SIS_FRMCSTA_CADASTRO_GER>, "CONSULTA DO CADASTRO GERENCIAL",
     "RELATORIOS CADASTRO GERENCIAL", "RELATORIO CADGER", 733, "S721", 3, true},
    {perfilConsultaRazao, instancia<SIS_FRMCSTA_CADASTRO_RAZAO>, "CONSULTA CADASTRO RAZÃO",
     "CONSULTA DO CADASTRO RAZAO SOCIAL", "CSTA CADRAZAO", 722, "S722", 2, false},
    {perfilConsultaCep, instancia<SIS_FRMCSTA_CADASTRO_CEP>, "RELATORIOS CADASTRO RAZÃO", "CONSULTA CADASTRO CEP",
     "CSTA CADCEP", 724, "S710", 2, true},
    {perfilConsultaFiscal, instancia<SIS_FRMCSTA_CADASTRO_FISCAL>, "CONSULTA CADASTRO FISCAL",
     "CONSULTA DO CADASTRO FISCAL", "CSTA CADFISCAL", 729, "S710", 3, true},
    {perfilConsultaFin, instancia<SIS_FRMCSTA_CADASTRO_FIN>, "CONSULTA DO CADASTRO-FINANCEIRO",
     "CONSULTA DO CADASTRO FINANCEIRO", "CSTA CADFIN", 730, "S720", 3, true},
    {perfilConsultaCmer, instancia<SIS_FRMCSTA_CADASTRO_CMER>, "CONSULTA DO CADASTRO RAZÃO",
     "CONSULTA DO CADASTRO CMER", "CSTA CADCMER", 741, "S719", 3, true},
    {perfilConsultaSgi, instancia<SIS_FRMCSTA_CADASTRO_SGI>, "CONSULTA DO CADASTRO RAZÃO", "CONSULTA DO CADASTRO SGI",
     "CSTA CADSGI", 731, "S719", 3, true},
};

QString operacaoDe(const PerfilRelatorio &p) { return p.processos.value(0).second; }


class Consultas : public RelatoriosTeste {
protected:
    void SetUp() override {
        ligarConsultas();
        RelatoriosTeste::SetUp();
    }
    void TearDown() override {
        fecharTela<SIS_FRMCSTA_CADASTRO_CONTAB>();
        fecharTela<SIS_FRMCSTA_CADASTRO_GER>();
        fecharTela<SIS_FRMCSTA_CADASTRO_RAZAO>();
        fecharTela<SIS_FRMCSTA_CADASTRO_CEP>();
        fecharTela<SIS_FRMCSTA_CADASTRO_FISCAL>();
        fecharTela<SIS_FRMCSTA_CADASTRO_FIN>();
        fecharTela<SIS_FRMCSTA_CADASTRO_CMER>();
        fecharTela<SIS_FRMCSTA_CADASTRO_SGI>();
        fecharTela<SIS_SUBFRMFILIAL>();
        RelatoriosTeste::TearDown();
    }
    // The member's screen as its opener shows it: by class name.
    TelaRelatorio &abrir(const Membro &m) {
        TelaRelatorio *t = m.instancia();
        if (t) {
            t->BtSair_Click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_TRUE(abrirTela(m.perfil().classe));
        t = m.instancia();
        EXPECT_NE(t, nullptr);
        return *t;
    }
    // The member in its report mode for a report of its own operation.
    TelaRelatorio &relatorio(const Membro &m, const QString &crel) {
        TelaRelatorio &t = abrir(m);
        escolher(t.CMBSEL, operacaoDe(m.perfil()));
        for (const RelatorioCatalogo &r : m.perfil().relatorios)
            if (QString::number(r.crel) == crel) escolher(t.CMBOPCAO, r.nome);
        return t;
    }
    // The pending-items process moved into the member's procedure, as a
    // catalogue that gives the query that operation.
    void pendenciasNoFormulario(int cfs) {
        sql("UPDATE korvande_doc_pse_processo SET PRC = ? WHERE PSE = 2804", {cfs});
    }
};

TEST_P(Consultas, EachQueryOpensByItsClassNameWithItsIdentityAndModes) {
    for (const Membro &m : membros) {
        SCOPED_TRACE(m.nomeTela);
        const PerfilRelatorio &p = m.perfil();
        dlg->limpar();
        TelaRelatorio &t = abrir(m);
        EXPECT_EQ(t.windowTitle(), QString::fromUtf8(m.legenda));
        EXPECT_EQ(TELA_ATUAL, QString::fromUtf8(m.nomeTela));
        EXPECT_EQ(t.LBLFORMULARIO, QString::fromUtf8(m.nomeTela));
        EXPECT_EQ(TELA_PRONTA, u"NAO"_s);
        EXPECT_EQ(t.LBLCFS, QString::number(m.cfs));
        EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
        EXPECT_EQ(t.LBLSELECAO, p.procedimento);
        EXPECT_EQ(t.LBLSELECAOVISIVEL->text(), p.procedimento);
        EXPECT_TRUE(t.LBLSELECAOVISIVEL->font().bold());
        EXPECT_EQ(t.LBLSELECAOVISIVEL->alignment(), Qt::AlignCenter);
        EXPECT_EQ(t.FRADADOS->findChildren<QLabel *>().value(0)->text(), QString::fromUtf8(m.titulo));
        EXPECT_EQ(itens(t.CMBSEL), QStringList{operacaoDe(p)});
        EXPECT_EQ(t.TABGERAL->Tabs(), m.paginas);
        EXPECT_EQ(t.FRADATAS->title(), u"TEMPO"_s);
        EXPECT_EQ(botoesVisiveis(t), (QStringList{u"&Ajuda"_s, u"&Sair"_s}));
        EXPECT_TRUE(t.FRADADOS->isVisible());
        EXPECT_FALSE(t.TABGERAL->isVisible());
        EXPECT_TRUE(dlg->textos().isEmpty());
        // Error codes: the member's prefix and the routine's number.
        EXPECT_EQ(p.local(u"CONSISTE"_s), QString::fromLatin1(m.prefixo) + u"007"_s);
        EXPECT_EQ(p.local(u"CMBSEL_Click"_s), QString::fromLatin1(m.prefixo) + u"124"_s);
        EXPECT_EQ(p.nomeRecordado(u"PREPARAR_RELATORIO"_s),
                  &p == &perfilConsultaFin() ? u"CARREGAR_COMBO_RELATORIO"_s : u"CMBOPCAO_Click"_s);

        escolher(t.CMBSEL, operacaoDe(p));
        if (&p == &perfilConsultaCep()) {
            // No handler for the choice: it stays at its start.
            EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
            EXPECT_TRUE(t.LBLPSE.isEmpty());
            EXPECT_EQ(botoesVisiveis(t), (QStringList{u"&Ajuda"_s, u"&Sair"_s}));
            EXPECT_FALSE(t.CMBOPCAO->isVisible());
            EXPECT_FALSE(t.TABGERAL->isVisible());
            continue;
        }
        EXPECT_EQ(t.LBLPROCESSO, u"INFORMAR"_s);
        EXPECT_EQ(t.LBLPSE, QString::number(m.cfs * 10 + 1));
        EXPECT_EQ(itens(t.CMBOPCAO).size(), 4);
        EXPECT_EQ(botoesVisiveis(t), (QStringList{u"&Cancelar"_s, u"&Ajuda"_s, u"&Sair"_s}));
        EXPECT_TRUE(t.CMBOPCAO->isVisible());

        // Report 45: the search page and the search button at once.
        escolher(t.CMBOPCAO, u"45-PENDENCIAS COM O SERVIÇO"_s);
        EXPECT_EQ(t.LBLPROCESSO, u"RELATORIO"_s);
        EXPECT_EQ(t.LBLcREL, u"45"_s);
        EXPECT_EQ(botoesVisiveis(t), (QStringList{u"&Cancelar"_s, u"&Pesquisar"_s, u"&Ajuda"_s, u"&Sair"_s}));
        EXPECT_FALSE(t.FRADADOS->isVisible());
        EXPECT_TRUE(t.TABGERAL->isVisible());
        EXPECT_EQ(t.TABGERAL->Tab(), 0);
        EXPECT_TRUE(t.FRARAZAOSOCIAL->isVisible());
        EXPECT_TRUE(t.FRADATAS->isVisible());
        EXPECT_EQ(t.FRARELATORIO->isVisible(), m.opcoesRelatorio);
        EXPECT_TRUE(t.TABGERAL->TabVisible(1));
        EXPECT_FALSE(t.FRARESULTADO->isVisible());

        // A valid search only checks: the button goes, nothing is loaded.
        const int linhas = t.GRIDDADOS->Rows();
        t.BTPESQUISAR_Click();
        EXPECT_TRUE(FLAG_CONSISTE.isEmpty());
        EXPECT_TRUE(dlg->textos().isEmpty());
        EXPECT_EQ(botoesVisiveis(t), (QStringList{u"&Cancelar"_s, u"&Ajuda"_s, u"&Sair"_s}));
        EXPECT_EQ(t.GRIDDADOS->Rows(), linhas);
        EXPECT_FALSE(t.FRARESULTADO->isVisible());

        // Report 47 asks for a choice before the search is offered.
        escolher(t.CMBOPCAO, u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s);
        EXPECT_FALSE(t.BTPESQUISAR->isVisible());

        t.BTCANCELAR_Click();
        EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
        EXPECT_EQ(botoesVisiveis(t), (QStringList{u"&Ajuda"_s, u"&Sair"_s}));
    }
}

// The checks of the pending-items process on the members that offer its
// lists: the period, report 48 without and with an entity, the grouping of
// the synthetic view (all six boxes on the management query).
TEST_P(Consultas, PeriodEntityAndGroupingChecksOfThePendingItemsProcess) {
    for (const Membro &m : membros) {
        if (!m.opcoesRelatorio || m.paginas != 3) continue;
        SCOPED_TRACE(m.nomeTela);
        pendenciasNoFormulario(m.cfs);
        TelaRelatorio &t = abrir(m);
        escolher(t.CMBSEL, u"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO"_s);
        escolher(t.CMBOPCAO, u"48-PENDENCIAS DO CLIENTE"_s);
        EXPECT_EQ(itens(t.CMBFILTRO), (QStringList{u"EMISSÃO"_s, u"NF ENTRADA"_s}));
        EXPECT_EQ(t.CMBFILTRO->currentText(), u"EMISSÃO"_s);
        EXPECT_EQ(itens(t.CMBDATA), (QStringList{u"DIA/MES/ANO"_s, u"MES/ANO"_s, u"PERIODO"_s}));
        EXPECT_EQ(itens(t.CMBRELATORIO), (QStringList{u"PADRÃO"_s, u"SAIDA"_s}));
        EXPECT_EQ(t.CMBORDENAR->currentText(), u"TEMPO"_s);

        const struct {
            const char *tipo, *inicio, *fim;
            bool comEntidade, saida, sintetico;
            const char *box;
            const char *mensagem;
            bool cinza = false;  // the box in its grey state, which counts as not ticked
        } casos[] = {
            {"PERIODO", nullptr, nullptr, false, false, false, nullptr,
             "FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO"},
            {"PERIODO", "01/03/2020", nullptr, false, false, false, nullptr,
             "FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO"},
            {"MES/ANO", nullptr, nullptr, false, false, false, nullptr,
             "FAVOR INFORMAR A DATA E O ANO A SER PESQUISADO"},
            {"", nullptr, nullptr, false, false, false, nullptr,
             "SELECIONE CLIENTE ,PRODUTO OU NOTA FISCAL PARA REALIZAR A PESQUISA"},
            {"", nullptr, nullptr, true, false, false, nullptr,
             "SELECIONE O PERIODO QUE DEJESA PESQUISAR ,PRODUTO OU NOTA FISCAL PARA REALIZAR A PESQUISA"},
            {"", nullptr, nullptr, true, true, false, nullptr,
             "NESTE TIPO DE RELATORIO DE SAIDA E OBRIGATORIO INFORMAR A RAZAO SOCIAL E A NOTA FISCAL , PARA "
             "REALIZAR A PESQUISA"},
            {"PERIODO", "01/03/2020", "31/03/2020", true, false, true, nullptr,
             "POR FAVOR INFORME PELO MEMOS 1 TIPO DE AGRUPAMENTO AGRUPAMENTO DESEJADO NA PESQUISA ,PRODUTO OU NOTA "
             "FISCAL OU STATUS DO PROCESSO KORVANDE (SPS), PARA REALIZAR A PESQUISA"},
            {"PERIODO", "01/03/2020", "31/03/2020", true, false, true, "CHKAGRP_STATUS", nullptr},
            {"PERIODO", "01/03/2020", "31/03/2020", true, false, true, "CHKAGRP_STATUS",
             "POR FAVOR INFORME PELO MEMOS 1 TIPO DE AGRUPAMENTO AGRUPAMENTO DESEJADO NA PESQUISA ,PRODUTO OU NOTA "
             "FISCAL OU STATUS DO PROCESSO KORVANDE (SPS), PARA REALIZAR A PESQUISA",
             true},
            {"PERIODO", "01/03/2020", "31/03/2020", true, false, false, nullptr, nullptr},
        };
        for (const auto &c : casos) {
            // The view first: its click lays the lists out afresh.
            for (QCheckBox *b : t.FRAAGRUPAMENTO->findChildren<QCheckBox *>()) b->setChecked(false);
            if (c.sintetico) t.OPTSINTETICO_Click();
            else t.OPTANALITICO_Click();
            const QString tipo = QString::fromLatin1(c.tipo);
            if (tipo.isEmpty()) {
                t.CMBDATA->setCurrentIndex(-1);
                t.CMBDATA->setEditText(QString());
            } else {
                escolher(t.CMBDATA, tipo);
            }
            if (c.inicio) t.MSKDATAINICIO->setText(QString::fromLatin1(c.inicio));
            if (c.fim) t.MSKDATAFIM->setText(QString::fromLatin1(c.fim));
            t.LBLCRS = c.comEntidade ? u"1"_s : QString();
            t.CMBRELATORIO->setEditText(c.saida ? u"SAIDA"_s : u"PADRÃO"_s);
            if (c.box)
                t.findChild<QCheckBox *>(QString::fromLatin1(c.box))
                    ->setCheckState(c.cinza ? Qt::PartiallyChecked : Qt::Checked);
            dlg->limpar();
            t.BTPESQUISAR->show();
            t.BTPESQUISAR_Click();
            if (c.mensagem) {
                EXPECT_EQ(dlg->textos(), QStringList{QString::fromUtf8(c.mensagem)}) << c.tipo;
                EXPECT_EQ(FLAG_CONSISTE, u"VER"_s);
                EXPECT_TRUE(t.BTPESQUISAR->isVisible());
            } else {
                EXPECT_TRUE(dlg->textos().isEmpty()) << c.tipo << (dlg->textos().isEmpty() ? "" : qPrintable(dlg->textos()[0]));
                EXPECT_FALSE(t.BTPESQUISAR->isVisible());
                EXPECT_FALSE(t.TABGERAL->TabVisible(2));
            }
        }
        // The views show and hide the grouping frame; only the fiscal and
        // finance queries bring its page to the front.
        t.TABGERAL->setTab(0);
        t.OPTANALITICO_Click();
        EXPECT_TRUE(t.FRAAGRUPAMENTO->isHidden());
        // The boxes that count for the synthetic view: all six on the
        // management query, the entity and the status on the others.
        t.OPTSINTETICO_Click();
        EXPECT_EQ(t.TABGERAL->Tab(), m.perfil().sinteticoMudaPagina ? 1 : 0);
        t.TABGERAL->setTab(0);
        EXPECT_FALSE(t.FRAAGRUPAMENTO->isHidden());
        escolher(t.CMBDATA, u"MES/ANO"_s);
        t.MSKDATA->setText(u"03/2020"_s);
        for (QCheckBox *b : t.FRAAGRUPAMENTO->findChildren<QCheckBox *>()) b->setChecked(false);
        t.CHKAGRP_UF->setChecked(true);
        dlg->limpar();
        t.BTPESQUISAR_Click();
        EXPECT_EQ(FLAG_CONSISTE.isEmpty(), &m.perfil() == &perfilConsultaGer());
        sql("UPDATE korvande_doc_pse_processo SET PRC = 720 WHERE PSE = 2804");
    }
}

// A failure is recorded under the member's own code.
TEST_P(Consultas, AFailureIsRecordedUnderTheMembersOwnCode) {
    if (motor() != Motor::SQLite) GTEST_SKIP() << "a dropped table ends the case's transaction on MariaDB";
    QVector<TelaRelatorio *> telas;
    for (const Membro &m : membros) telas << &abrir(m);
    sql("DROP TABLE korvande_doc_pse_processo");
    for (int i = 0; i < telas.size(); ++i) {
        const Membro &m = membros[i];
        SCOPED_TRACE(m.nomeTela);
        if (&m.perfil() == &perfilConsultaCep()) continue;  // no handler for the choice
        dlg->limpar();
        EXPECT_THROW(escolher(telas[i]->CMBSEL, operacaoDe(m.perfil())), ProgramaEncerrado);
        ASSERT_EQ(dlg->textos().size(), 2);
        const QString esperado = u" CODIGO "_s + QString::fromLatin1(m.prefixo) + u"124 -CMBSEL_Click#"_s;
        EXPECT_TRUE(dlg->textos()[0].contains(esperado)) << dlg->textos()[0].toStdString();
    }
}

// Keys, on every member: letters typed into the operation box arrive in
// upper case and start nothing, Enter included; the report, ordering and
// period-kind boxes take no typing at all.
TEST_P(Consultas, TypedKeysStartNoOperationAndTheListOnlyBoxesTakeNone) {
    for (const Membro &m : membros) {
        SCOPED_TRACE(m.nomeTela);
        const PerfilRelatorio &p = m.perfil();
        TelaRelatorio &t = abrir(m);
        const QString operacao = operacaoDe(p);
        QTest::keyClicks(t.CMBSEL, operacao.left(3).toLower());
        EXPECT_EQ(t.CMBSEL->currentText(), operacao.left(3));
        t.CMBSEL->setEditText(operacao);
        QTest::keyClick(t.CMBSEL, Qt::Key_Return);
        EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
        EXPECT_TRUE(t.LBLPSE.isEmpty());
        if (&p == &perfilConsultaCep()) continue;  // no report mode
        TelaRelatorio &r = relatorio(m, u"45"_s);
        EXPECT_EQ(r.LBLPROCESSO, u"RELATORIO"_s);
        QList<QComboBox *> escolhas = {r.CMBOPCAO, r.CMBORDENAR, r.CMBDATA};
        // The entity picker's kinds, where the picker acts.
        if (p.seletorAtivo && r.FRARAZAOSOCIAL->isVisible()) escolhas << r.CMBTIPORAZAO;
        for (QComboBox *c : escolhas) {
            SCOPED_TRACE(c->objectName().toStdString());
            const QString antes = c->currentText();
            QTest::keyClicks(c, u"x1,"_s);
            QTest::keyClick(c, Qt::Key_Backspace);
            EXPECT_EQ(c->currentText(), antes);
        }
        EXPECT_EQ(r.LBLPROCESSO, u"RELATORIO"_s);
    }
}

// The report list's filler fails under code 004 of the member; the name it
// records is the report choice's, but on the finance query its own.
TEST_P(Consultas, AFailureOfTheReportListRecordsTheMembersName) {
    if (motor() != Motor::SQLite) GTEST_SKIP() << "a dropped table ends the case's transaction on MariaDB";
    QVector<TelaRelatorio *> telas;
    for (const Membro &m : membros) telas << &abrir(m);
    sql("DROP TABLE korvande_doc_relatorio_pse");
    for (int i = 0; i < telas.size(); ++i) {
        const Membro &m = membros[i];
        SCOPED_TRACE(m.nomeTela);
        if (&m.perfil() == &perfilConsultaCep()) continue;  // no handler for the choice
        const char *nome = &m.perfil() == &perfilConsultaFin() ? "CARREGAR_COMBO_RELATORIO" : "CMBOPCAO_Click";
        dlg->limpar();
        EXPECT_THROW(escolher(telas[i]->CMBSEL, operacaoDe(m.perfil())), ProgramaEncerrado);
        ASSERT_EQ(dlg->textos().size(), 2);
        const QString esperado =
            u" CODIGO "_s + QString::fromLatin1(m.prefixo) + u"004 -"_s + QString::fromLatin1(nome) + u"#"_s;
        EXPECT_TRUE(dlg->textos()[0].contains(esperado)) << dlg->textos()[0].toStdString();
    }
}

// The registers query: two pages, no views, the report-options frame never
// shown, the result grid laid out empty and never shown.
TEST_P(Consultas, RegistersQueryHasTwoPagesAndAnEmptyHiddenGrid) {
    TelaRelatorio &t = relatorio(membros[2], u"45"_s);
    EXPECT_EQ(t.TABGERAL->TabCaption(0), u"PESQUISA"_s);
    EXPECT_EQ(t.TABGERAL->TabCaption(1), u"RESULTADO PESQUISA"_s);
    EXPECT_TRUE(t.TABGERAL->TabVisible(0));
    EXPECT_TRUE(t.TABGERAL->TabVisible(1));
    EXPECT_FALSE(t.FRARELATORIO->isVisible());
    EXPECT_FALSE(t.OPTANALITICO->isVisibleTo(&t));
    EXPECT_FALSE(t.FRAAGRUPAMENTO->isVisibleTo(&t));
    EXPECT_TRUE(t.CMBREGIAO->isVisible());
    t.BTPESQUISAR_Click();
    t.TABGERAL->setTab(1);
    EXPECT_FALSE(t.FRARESULTADO->isVisible());
    EXPECT_FALSE(t.GRIDDADOS->isVisibleTo(&t));
    EXPECT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->Cols(), 2);
    EXPECT_EQ(t.GRIDDADOS->FixedRows(), 1);
    EXPECT_EQ(t.GRIDDADOS->FixedCols(), 1);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) EXPECT_TRUE(t.GRIDDADOS->TextMatrix(r, c).isEmpty());
    // The two count labels keep their captions and are never shown.
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), u"FORAM SELECIONADOS ITEMS"_s);
    EXPECT_EQ(t.LBLQTDE_REG->text(), u"QTDE  TOTAL"_s);
    EXPECT_FALSE(t.LBLITENSELECIONADOS->isVisibleTo(&t));
    EXPECT_FALSE(t.LBLQTDE_REG->isVisibleTo(&t));

    // A click on the caption "OPÇÃO DE FILTRO": no kind of period, its boxes
    // hidden, the search offered again.
    t.TABGERAL->setTab(0);
    t.CMBDATA->addItems({u"DIA/MES/ANO"_s, u"MES/ANO"_s, u"PERIODO"_s});
    escolher(t.CMBDATA, u"PERIODO"_s);
    EXPECT_TRUE(t.MSKDATAINICIO->isVisible());
    t.BTPESQUISAR->hide();
    QTest::mouseClick(t.LBLMSELFILTRO, Qt::LeftButton);
    EXPECT_TRUE(t.CMBDATA->currentText().isEmpty());
    EXPECT_EQ(t.CMBDATA->count(), 3);
    EXPECT_FALSE(t.MSKDATAINICIO->isVisible());
    EXPECT_TRUE(t.BTPESQUISAR->isVisible());
    dlg->limpar();
    t.BTPESQUISAR_Click();
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_FALSE(t.BTPESQUISAR->isVisible());
}

// The registers query's picker: clients and companies on every entry into
// the report mode, live rows only; a head office opens the branch selector,
// which hands nothing back; a name with no match leaves the keys empty.
TEST_P(Consultas, RegistersQueryPicksClientsAndCompaniesAndAHeadOffice) {
    sql("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES (3, 'DELTA ME', 1, 1, 'X')");
    sql("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES (4, 'DELTA ME', 1, 1, 'E')");
    sql("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES (5, 'OMEGA APAGADA', 1, 1, 'X')");
    sql("INSERT INTO SIS_RS_EMPRESA (CRS, CMZ, RAZAO_SOCIAL, FANTASIA, NOME_FILIAL, IDtRS, IDcRS, SIT_REG) "
        "VALUES (7, 6, 'MUREN LTDA', 'MUREN CENTRO', 'CENTRO', 10, 4, 'E')");
    TelaRelatorio &t = relatorio(membros[2], u"46"_s);
    EXPECT_EQ(itens(t.CMBTIPORAZAO), (QStringList{u"CLIENTE"_s, u"EMPRESA"_s}));
    EXPECT_EQ(t.CMBTIPORAZAO->currentText(), u"CLIENTE"_s);
    EXPECT_EQ(itens(t.CMBRAZAOSOCIAL), (QStringList{u"ALFA LTDA"_s, u"BETA SA"_s, u"DELTA ME"_s}));
    auto ondeEndereco = [&t] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return t.FRACIDADEBAIRRO->mapTo(&t, QPoint());
    };
    const QPoint endereco = ondeEndereco();

    // A name that a deleted row also carries: the live row.
    escolher(t.CMBRAZAOSOCIAL, u"DELTA ME"_s);
    EXPECT_EQ(t.LBLCRS, u"4"_s);
    EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), u"DELTA ME"_s);
    EXPECT_TRUE(t.FRAMOSTRARRS->isVisible());
    EXPECT_FALSE(t.FRARAZAOSOCIAL->isVisible());
    // The chosen name stands in the picker's place: nothing below it moves.
    EXPECT_EQ(ondeEndereco(), endereco);
    EXPECT_TRUE(t.BTPESQUISAR->isVisible());
    EXPECT_EQ(t.LBLRAZAOSOCIAL->font().pointSize(), 14);

    // A company: its branch's trade name, shown with the legal name.
    QTest::mouseClick(t.LBLRAZAOSOCIAL, Qt::LeftButton);
    EXPECT_TRUE(t.LBLCRS.isEmpty());
    EXPECT_TRUE(t.FRARAZAOSOCIAL->isVisible());
    escolher(t.CMBTIPORAZAO, u"EMPRESA"_s);
    EXPECT_EQ(itens(t.CMBRAZAOSOCIAL), QStringList{u"MUREN CENTRO"_s});
    escolher(t.CMBRAZAOSOCIAL, u"MUREN CENTRO"_s);
    EXPECT_EQ(t.LBLCRS, u"7"_s);
    EXPECT_EQ(t.LBLCMZ, u"6"_s);
    EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), u"MUREN LTDA-MUREN CENTRO"_s);

    // Another report: clients again.
    escolher(t.CMBOPCAO, u"45-PENDENCIAS COM O SERVIÇO"_s);
    EXPECT_EQ(t.CMBTIPORAZAO->currentText(), u"CLIENTE"_s);
    EXPECT_TRUE(t.FRARAZAOSOCIAL->isVisible());
    QTest::mouseClick(t.LBLTIPORS, Qt::LeftButton);

    // A head office: the selector opens with the screen as its caller; what
    // is confirmed there does not come back.
    int aberturas = 0;
    confirmarMatrizEFiliais(*dlg, aberturas);
    escolher(t.CMBRAZAOSOCIAL, u"BETA SA"_s);
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(TELA_CHAMADORA, u"CSTA CADRAZAO"_s);
    EXPECT_EQ(t.LBLCRS, u"2"_s);
    EXPECT_EQ(t.LBLCMZ, u"2"_s);
    EXPECT_EQ(t.LBLIDcRS, u"3"_s);
    EXPECT_TRUE(t.LBLTIPOCST_RS.isEmpty());
    EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), u"BETA SA"_s);

    // A name with no match: keys empty, no selector, no message, no error.
    QTest::mouseClick(t.LBLRAZAOSOCIAL, Qt::LeftButton);
    dlg->limpar();
    t.CMBRAZAOSOCIAL->setEditText(u"OMEGA APAGADA"_s);
    t.CMBRAZAOSOCIAL_Click();
    EXPECT_EQ(aberturas, 1);
    EXPECT_TRUE(t.LBLCRS.isEmpty());
    EXPECT_TRUE(t.LBLIDcRS.isEmpty());
    EXPECT_TRUE(t.LBLRAZAOSOCIAL->text().isEmpty());
    EXPECT_TRUE(t.FRARAZAOSOCIAL->isVisible());
    EXPECT_TRUE(dlg->textos().isEmpty());

    // A choice kept across another report (the kinds and names laid out
    // afresh, the picker shown again), then a listed name whose row went
    // meanwhile: no entity is shown as chosen without its key.
    escolher(t.CMBRAZAOSOCIAL, u"ALFA LTDA"_s);
    ASSERT_EQ(t.LBLCRS, u"1"_s);
    escolher(t.CMBOPCAO, u"46-PENDENCIAS FISCAIS"_s);
    ASSERT_TRUE(t.FRARAZAOSOCIAL->isVisible());
    EXPECT_EQ(t.CMBTIPORAZAO->currentText(), u"CLIENTE"_s);
    EXPECT_EQ(t.LBLCRS, u"1"_s);
    EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), u"ALFA LTDA"_s);
    const int delta = int(itens(t.CMBRAZAOSOCIAL).indexOf(u"DELTA ME"_s));
    ASSERT_GE(delta, 0);
    sql("UPDATE SIS_RS_CLIENTE SET SIT_REG = 'X' WHERE CRS = 4");
    // Picked from the list as it was shown (a search by text asks the table).
    t.CMBRAZAOSOCIAL->setCurrentIndex(delta);
    emit t.CMBRAZAOSOCIAL->activated(delta);
    EXPECT_TRUE(t.LBLCRS.isEmpty());
    EXPECT_TRUE(t.LBLRAZAOSOCIAL->text().isEmpty());
    EXPECT_TRUE(t.FRARAZAOSOCIAL->isVisible());
    EXPECT_FALSE(t.FRAMOSTRARRS->isVisible());
}

// The shown name's type size by its length, at the edges of each step.
TEST_P(Consultas, TheShownNamesSizeFollowsItsLength) {
    const struct {
        int letras, pontos;
    } casos[] = {{19, 14}, {20, 12}, {39, 12}, {40, 10}, {49, 10}, {50, 8}};
    int crs = 20;
    for (const auto &c : casos)
        sql("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES (?, ?, 1, 1, 'E')",
            {crs++, QString(c.letras, QLatin1Char('N'))});
    TelaRelatorio &t = relatorio(membros[2], u"46"_s);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.letras);
        escolher(t.CMBRAZAOSOCIAL, QString(c.letras, QLatin1Char('N')));
        ASSERT_EQ(t.LBLRAZAOSOCIAL->text().size(), c.letras);
        EXPECT_EQ(t.LBLRAZAOSOCIAL->font().pointSize(), c.pontos);
        t.LBLRAZAOSOCIAL_Click();
    }
}

// The fiscal and finance queries: one profile under two identities, the
// same lists for the same inputs, codes of the same routine numbers.
// The commercial-area report's "Consulta CMER" opens this query, and the
// report stays as it was: its mode, its choices and its buttons.
TEST_P(Consultas, TheCommercialAreaReportsButtonOpensTheQueryAndKeepsItsState) {
    fecharTela<SIS_FRMRELATORIO_CADASTRO_CMER>();
    ASSERT_TRUE(abrirTela(u"SIS_FRMRELATORIO_CADASTRO_CMER"_s));
    auto *r = Global<SIS_FRMRELATORIO_CADASTRO_CMER>::se_existe();
    ASSERT_NE(r, nullptr);
    escolher(r->CMBSEL, r->perfil().processos.value(0).second);
    escolher(r->CMBOPCAO, u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s);
    ASSERT_EQ(r->LBLPROCESSO, u"RELATORIO"_s);
    const QString pse = r->LBLPSE, relatorio = r->CMBOPCAO->currentText();
    const bool pesquisar = r->BTPESQUISAR->isVisible(), cancelar = r->BTCANCELAR->isVisible();
    ASSERT_EQ(r->extras.size(), 2);

    dlg->limpar();
    r->extras[0]->click();
    auto *c = Global<SIS_FRMCSTA_CADASTRO_CMER>::se_existe();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->windowTitle(), u"CONSULTA DO CADASTRO RAZÃO"_s);
    EXPECT_EQ(c->LBLFORMULARIO, u"CSTA CADCMER"_s);
    EXPECT_EQ(c->LBLPROCESSO, u"INICIAR"_s);
    c->BtSair_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(r->LBLPROCESSO, u"RELATORIO"_s);
    EXPECT_EQ(r->LBLPSE, pse);
    EXPECT_EQ(r->CMBOPCAO->currentText(), relatorio);
    EXPECT_EQ(r->BTPESQUISAR->isVisible(), pesquisar);
    EXPECT_EQ(r->BTCANCELAR->isVisible(), cancelar);

    // A second press, after the query was left in another mode and closed,
    // shows it freshly loaded.
    r->extras[0]->click();
    c = Global<SIS_FRMCSTA_CADASTRO_CMER>::se_existe();
    ASSERT_NE(c, nullptr);
    ASSERT_GT(c->CMBSEL->count(), 0);
    escolher(c->CMBSEL, c->CMBSEL->itemText(0));
    ASSERT_EQ(c->LBLPROCESSO, u"INFORMAR"_s);
    c->BtSair_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Global<SIS_FRMCSTA_CADASTRO_CMER>::se_existe(), nullptr);
    r->extras[0]->click();
    c = Global<SIS_FRMCSTA_CADASTRO_CMER>::se_existe();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->LBLPROCESSO, u"INICIAR"_s);
    EXPECT_TRUE(c->CMBSEL->currentText().isEmpty());
    c->BtSair_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(r->LBLPROCESSO, u"RELATORIO"_s);
    fecharTela<SIS_FRMRELATORIO_CADASTRO_CMER>();
}

TEST_P(Consultas, FiscalAndFinanceQueriesDifferOnlyInIdentity) {
    const PerfilRelatorio &f = perfilConsultaFiscal(), &n = perfilConsultaFin();
    for (const QString &r : f.rotinas.keys()) {
        const QString a = f.local(r), b = n.local(r);
        EXPECT_TRUE(a.startsWith(u"S710"_s) && b.startsWith(u"S720"_s)) << r.toStdString();
        EXPECT_EQ(a.mid(4), b.mid(4)) << r.toStdString();
    }
    EXPECT_EQ(f.rotinas, n.rotinas);
    QVector<QStringList> listas[2];
    const Membro *dois[] = {&membros[4], &membros[5]};
    for (int i = 0; i < 2; ++i) {
        pendenciasNoFormulario(dois[i]->cfs);
        TelaRelatorio &t = abrir(*dois[i]);
        escolher(t.CMBSEL, u"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO"_s);
        escolher(t.CMBOPCAO, u"46-PENDENCIAS FISCAIS"_s);
        t.OPTSINTETICO_Click();
        for (QComboBox *c : {t.CMBFILTRO, t.CMBDATA, t.CMBGRID, t.CMBRELATORIO, t.CMBORDENAR})
            listas[i] << itens(c) << QStringList{c->currentText()};
        t.CHKAGRP_STATUS->setChecked(true);
        t.IDENTIFICAR_RELATORIO();
        EXPECT_EQ(t.CHAVE_AGRUPAMENTO, u"+STATUS"_s);
        // A kind the list does not offer is still handled as the period
        // frame knows it: a bimester asks for its number, then its year.
        t.CMBDATA->setEditText(u"BIMESTRE"_s);
        t.CMBDATA_Click();
        listas[i] << itens(t.CMBPB);
        dlg->limpar();
        t.BTPESQUISAR_Click();
        listas[i] << dlg->textos();
    }
    EXPECT_EQ(listas[0].value(10), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    EXPECT_EQ(listas[0].value(11), QStringList{u"FAVOR INFORMAR O BIMESTRE"_s});
    EXPECT_EQ(listas[0], listas[1]);
}

// The views and the grouping page, member by member: the fiscal and finance
// queries hide the page with the analytic view and bring it to the front
// with the synthetic one; the others keep the page and the search in front.
TEST_P(Consultas, TheViewsShowAndHideTheGroupingPageAsEachMemberDoes) {
    const struct {
        const Membro *m;
        bool analiticoEscondePagina, sinteticoNaFrente;
    } casos[] = {
        {&membros[0], false, false},
        {&membros[1], false, false},
        {&membros[4], true, true},
        {&membros[5], true, true},
        {&membros[6], false, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.m->nomeTela);
        pendenciasNoFormulario(c.m->cfs);
        TelaRelatorio &t = abrir(*c.m);
        escolher(t.CMBSEL, u"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO"_s);
        escolher(t.CMBOPCAO, u"46-PENDENCIAS FISCAIS"_s);
        // Entering the report mode: analytic, the grouping page offered, the search in front.
        EXPECT_TRUE(t.OPTANALITICO->isChecked());
        EXPECT_TRUE(t.TABGERAL->TabVisible(1));
        EXPECT_EQ(t.TABGERAL->Tab(), 0);
        EXPECT_TRUE(t.FRAAGRUPAMENTO->isHidden());
        t.OPTSINTETICO_Click();
        EXPECT_TRUE(t.TABGERAL->TabVisible(1));
        EXPECT_FALSE(t.FRAAGRUPAMENTO->isHidden());
        EXPECT_EQ(t.TABGERAL->Tab(), c.sinteticoNaFrente ? 1 : 0);
        t.TABGERAL->setTab(0);
        t.OPTANALITICO_Click();
        EXPECT_TRUE(t.FRAAGRUPAMENTO->isHidden());
        EXPECT_EQ(t.TABGERAL->TabVisible(1), !c.analiticoEscondePagina);
        EXPECT_EQ(t.TABGERAL->Tab(), 0);
    }
}

// Under the pending-items process the user's click on either view empties
// each list and fills it again on the accounting, management, fiscal,
// finance, commercial-area and integrated-management queries: the date basis
// back to "EMISSÃO" with no period kind and its inputs hidden, the variant
// "PADRÃO" and the ordering "TEMPO".
TEST_P(Consultas, AViewClickUnderThePendingItemsProcessLaysTheListsOutAfresh) {
    for (const Membro *m : {&membros[0], &membros[1], &membros[4], &membros[5], &membros[6], &membros[7]}) {
        SCOPED_TRACE(m->nomeTela);
        pendenciasNoFormulario(m->cfs);
        TelaRelatorio &t = abrir(*m);
        escolher(t.CMBSEL, u"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO"_s);
        escolher(t.CMBOPCAO, u"48-PENDENCIAS DO CLIENTE"_s);
        visoesRefazemAsListas(t);
        sql("UPDATE korvande_doc_pse_processo SET PRC = 720 WHERE PSE = 2804");
    }
}

// A part of the year with its number and no year: the year's message, and
// the focus goes to the year box on both queries (the focus stays in the
// number box only where a member's rule says so).
TEST_P(Consultas, AMissingYearOfAPartOfTheYearPutsTheFocusInTheYearBox) {
    for (const Membro *m : {&membros[4], &membros[5]}) {
        SCOPED_TRACE(m->nomeTela);
        pendenciasNoFormulario(m->cfs);
        TelaRelatorio &t = abrir(*m);
        escolher(t.CMBSEL, u"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO"_s);
        escolher(t.CMBOPCAO, u"46-PENDENCIAS FISCAIS"_s);
        for (const char *tipo : {"BIMESTRE", "TRIMESTRE", "SEMESTRE"}) {
            SCOPED_TRACE(tipo);
            t.CMBDATA->setEditText(QString::fromLatin1(tipo));
            t.CMBDATA_Click();
            escolher(t.CMBPB, u"1"_s);
            t.MSKDATA->setFocus();
            dlg->limpar();
            t.CONSISTE_TEMPO();
            EXPECT_EQ(dlg->textos(), QStringList{u"FAVOR INFORMAR O ANO"_s});
            EXPECT_EQ(FLAG_CONSISTE, u"VER"_s);
            EXPECT_EQ(t.focusWidget(), t.CMBANO);
        }
    }
}

// The accounting, postal-code, fiscal, finance, commercial-area and
// integrated-management queries give their help button no action: a click
// in any mode opens nothing and changes nothing.
TEST_P(Consultas, TheHelpButtonOfTheQueriesWithoutHelpDoesNothing) {
    for (const Membro *m : {&membros[0], &membros[3], &membros[4], &membros[5], &membros[6], &membros[7]}) {
        SCOPED_TRACE(m->nomeTela);
        const bool cep = &m->perfil() == &perfilConsultaCep();
        TelaRelatorio &t = cep ? abrir(*m) : relatorio(*m, u"46"_s);
        for (int vez = 0; vez < 2; ++vez) {
            const QString modo = t.LBLPROCESSO;
            TELA_ORIGEM.clear();
            dlg->limpar();
            t.BTAJUDA->click();
            EXPECT_TRUE(TELA_ORIGEM.isEmpty());
            EXPECT_EQ(TELA_ATUAL, QString::fromUtf8(m->nomeTela));
            EXPECT_TRUE(dlg->textos().isEmpty());
            EXPECT_EQ(t.LBLPROCESSO, modo);
            EXPECT_TRUE(t.BTAJUDA->isVisible());
            if (cep) break;
            t.BTCANCELAR_Click();
        }
    }
}

// The codes of the key handlers and the timer step that these queries
// carry: the member's prefix and the routine's three digits, each under
// its own name; the commercial-area and integrated-management queries
// number no help routine.
TEST_P(Consultas, TheKeyHandlersOfTheQueriesCarryTheirOwnCodes) {
    const struct {
        const char *rotina, *numero;
    } casos[] = {
        {"CMBDATA_KeyPress", "103"}, {"MSKDATAINICIO_KeyPress", "004"}, {"CMBORDENAR_KeyPress", "105"},
        {"CMBOPCAO_KeyPress", "106"}, {"CMBDATA_Click", "104"},
    };
    for (const Membro *m : {&membros[4], &membros[5], &membros[6], &membros[7]}) {
        const PerfilRelatorio &p = m->perfil();
        SCOPED_TRACE(m->nomeTela);
        for (const auto &c : casos) {
            const QString r = QString::fromLatin1(c.rotina);
            EXPECT_TRUE(p.conhece(r)) << c.rotina;
            EXPECT_EQ(p.local(r), QString::fromLatin1(m->prefixo) + QString::fromLatin1(c.numero)) << c.rotina;
            EXPECT_EQ(p.nomeRecordado(r), r);
        }
        const bool fiscal = &p == &perfilConsultaFiscal() || &p == &perfilConsultaFin();
        EXPECT_EQ(p.conhece(u"Timer1_Timer"_s), fiscal);
        if (fiscal) EXPECT_EQ(p.local(u"Timer1_Timer"_s), QString::fromLatin1(m->prefixo) + u"048"_s);
        EXPECT_EQ(p.conhece(u"BTAJUDA_Click"_s), fiscal);
        if (fiscal) EXPECT_EQ(p.local(u"BTAJUDA_Click"_s), QString::fromLatin1(m->prefixo) + u"011"_s);
        // The load's handler records neither a code nor a name of its own.
        if (fiscal) {
            EXPECT_TRUE(p.local(u"Form_Load"_s).isEmpty());
            EXPECT_TRUE(p.nomeRecordado(u"Form_Load"_s).isEmpty());
        }
    }
}

// After a passed search the button stays away until a period kind or an
// ordering is picked: a click on either view brings it back on no query
// that only checks, whatever the process.
TEST_P(Consultas, AViewClickAfterAPassedSearchDoesNotOfferTheSearchAgain) {
    for (const Membro *m : {&membros[4], &membros[5], &membros[6], &membros[7]}) {
        SCOPED_TRACE(m->nomeTela);
        TelaRelatorio &t = relatorio(*m, u"45"_s);
        ASSERT_TRUE(t.BTPESQUISAR->isVisible());
        dlg->limpar();
        t.BTPESQUISAR_Click();
        ASSERT_TRUE(dlg->textos().isEmpty());
        ASSERT_FALSE(t.BTPESQUISAR->isVisible());
        for (QRadioButton *o : {t.OPTSINTETICO, t.OPTANALITICO}) {
            QTest::mouseClick(o, Qt::LeftButton);
            EXPECT_TRUE(o->isChecked());
            EXPECT_FALSE(t.BTPESQUISAR->isVisible()) << o->objectName().toStdString();
        }
        t.CMBORDENAR->addItem(u"TEMPO"_s);
        escolher(t.CMBORDENAR, u"TEMPO"_s);
        EXPECT_TRUE(t.BTPESQUISAR->isVisible());
    }
}

// The report-options frame of every query: the variant list carries no
// caption of its own, the grid kind and the ordering carry theirs.
TEST_P(Consultas, TheVariantListOfTheReportOptionsHasNoCaption) {
    for (const Membro &m : membros) {
        SCOPED_TRACE(m.nomeTela);
        TelaRelatorio &t = abrir(m);
        QStringList textos;
        for (QLabel *l : t.FRARELATORIO->findChildren<QLabel *>())
            if (!l->text().isEmpty()) textos << l->text();
        textos.sort();
        EXPECT_EQ(textos, (QStringList{u"Grid"_s, u"ORDENAR POR"_s}));
    }
}

// The part-of-the-year and year lists of the period frame stand empty in
// the report mode until the first choice of a date basis or a period kind
// takes them away; nothing brings them back while the screen is open.
TEST_P(Consultas, ThePartOfTheYearListsShowUntilTheFirstPeriodChoice) {
    for (const Membro *m : {&membros[0], &membros[1], &membros[2], &membros[4], &membros[5], &membros[6], &membros[7]}) {
        SCOPED_TRACE(m->nomeTela);
        TelaRelatorio &t = relatorio(*m, u"47"_s);
        ASSERT_TRUE(t.FRADATAS->isVisible());
        for (QComboBox *c : {t.CMBPB, t.CMBANO}) {
            EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
            EXPECT_EQ(c->count(), 0);
        }
        EXPECT_FALSE(t.MSKDATA->isVisible());
        t.CMBFILTRO->addItem(u"EMISSÃO"_s);
        escolher(t.CMBFILTRO, u"EMISSÃO"_s);
        EXPECT_FALSE(t.CMBPB->isVisible());
        EXPECT_FALSE(t.CMBANO->isVisible());
        escolher(t.CMBOPCAO, u"46-PENDENCIAS FISCAIS"_s);
        EXPECT_FALSE(t.CMBPB->isVisible());
        EXPECT_FALSE(t.CMBANO->isVisible());
    }
    // The process that lists its date bases at once: taken away on entering.
    pendenciasNoFormulario(membros[4].cfs);
    TelaRelatorio &t = abrir(membros[4]);
    escolher(t.CMBSEL, u"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO"_s);
    escolher(t.CMBOPCAO, u"46-PENDENCIAS FISCAIS"_s);
    EXPECT_FALSE(t.CMBPB->isVisible());
    EXPECT_FALSE(t.CMBANO->isVisible());
}

// The fiscal, finance, commercial-area and integrated-management queries
// carry the picker's frame but none of its routines: a click on "TIPO RS :"
// or a choice in the name list changes nothing, and the kind box takes
// typed text, where the management query clears the choice, offers the
// search again and picks the kind from the list only.
TEST_P(Consultas, TheEntityPickerActsOnlyWhereTheQueryHasItsRoutines) {
    for (const Membro *m : {&membros[4], &membros[5], &membros[6], &membros[7], &membros[1]}) {
        SCOPED_TRACE(m->nomeTela);
        const bool age = m == &membros[1];
        TelaRelatorio &t = relatorio(*m, u"47"_s);
        t.show();
        ASSERT_EQ(t.LBLPROCESSO, u"RELATORIO"_s);
        ASSERT_FALSE(t.BTPESQUISAR->isVisible());
        ASSERT_TRUE(t.LBLTIPORS->isVisible());
        dlg->limpar();
        QTest::mouseClick(t.LBLTIPORS, Qt::LeftButton);
        EXPECT_EQ(t.BTPESQUISAR->isVisible(), age);

        t.CHKAGRP_RAZAO->setChecked(true);
        t.CMBRAZAOSOCIAL->addItem(QString());
        escolher(t.CMBRAZAOSOCIAL, QString());
        EXPECT_EQ(t.CHKAGRP_RAZAO->isChecked(), !age);
        if (!age) EXPECT_TRUE(dlg->textos().isEmpty());

        QTest::keyClicks(t.CMBTIPORAZAO->lineEdit(), u"pf"_s);
        EXPECT_EQ(t.CMBTIPORAZAO->currentText() == u"PF"_s, !age) << t.CMBTIPORAZAO->currentText().toStdString();
    }
}

// The accounting query's period frame: Tab walks the year list, the date
// basis, the kind, the part of the year, then the end box before the start
// box and the single date.
TEST_P(Consultas, TheAccountingQuerysPeriodFrameTabsInItsOwnOrder) {
    TelaRelatorio &t = relatorio(membros[0], u"47"_s);
    QList<QWidget *> cadeia;
    for (QWidget *w = t.nextInFocusChain(); w && w != &t; w = w->nextInFocusChain()) cadeia << w;
    int anterior = -1;
    for (QWidget *w : {static_cast<QWidget *>(t.CMBANO), static_cast<QWidget *>(t.CMBFILTRO),
                       static_cast<QWidget *>(t.CMBDATA), static_cast<QWidget *>(t.CMBPB),
                       static_cast<QWidget *>(t.MSKDATAFIM), static_cast<QWidget *>(t.MSKDATAINICIO),
                       static_cast<QWidget *>(t.MSKDATA)}) {
        const std::string nome = w->objectName().toStdString();
        while (w->focusProxy()) w = w->focusProxy();
        const int pos = int(cadeia.indexOf(w));
        EXPECT_GT(pos, anterior) << nome;
        anterior = pos;
    }
}

// The fiscal query through its three modes: the help line, the frames and
// pages of each; a report of no catalogue row and an operation with no
// report; and a cancel that keeps the codes and the report list.
TEST_P(Consultas, TheFiscalQueryLaysOutEachModeAndACancelKeepsItsCodes) {
    const Membro &m = membros[4];
    TelaRelatorio &t = abrir(m);
    EXPECT_EQ(t.LBLAJUDA->text(), u"RELATORIO CADASTRO RAZAO - SELECIONE UMA DAS OPÇOES DE RELATORIO"_s);
    EXPECT_TRUE(t.FRAOPCAO->isVisible());
    EXPECT_FALSE(t.CMBOPCAO->isVisible());

    escolher(t.CMBSEL, operacaoDe(m.perfil()));
    EXPECT_EQ(t.LBLAJUDA->text(), u"SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS"_s);
    EXPECT_TRUE(t.CMBOPCAO->isVisible() && t.CMBOPCAO->isEnabled());
    EXPECT_TRUE(t.FRADADOS->isVisible());
    EXPECT_FALSE(t.TABGERAL->isVisible());

    escolher(t.CMBOPCAO, u"46-PENDENCIAS FISCAIS"_s);
    EXPECT_EQ(t.LBLAJUDA->text(), u"SELECIONE OS PARAMETROS DE PESQUISA E TECLE PESQUISAR"_s);
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    EXPECT_EQ(t.TABGERAL->TabCaption(1), u"Relatorio Sintético"_s);
    EXPECT_TRUE(t.TABGERAL->TabVisible(0));
    EXPECT_TRUE(t.TABGERAL->TabVisible(1));
    EXPECT_FALSE(t.TABGERAL->TabVisible(2));
    EXPECT_TRUE(t.OPTANALITICO->isChecked());
    EXPECT_FALSE(t.OPTSINTETICO->isChecked());
    EXPECT_FALSE(t.FRAAGRUPAMENTO->isVisibleTo(&t));
    EXPECT_FALSE(t.FRAMOSTRARRS->isVisibleTo(&t));
    EXPECT_TRUE(t.FRAUSUARIO->isVisible());
    EXPECT_TRUE(t.FRACIDADEBAIRRO->isVisible());
    EXPECT_FALSE(t.BTPESQUISAR->isVisible());
    EXPECT_EQ(itens(t.CMBOPCAO).size(), 4);

    // Another operation from the report mode: back to its layout.
    escolher(t.CMBSEL, operacaoDe(m.perfil()));
    EXPECT_EQ(t.LBLPROCESSO, u"INFORMAR"_s);
    EXPECT_FALSE(t.TABGERAL->isVisible());
    EXPECT_TRUE(t.FRADADOS->isVisible());
    EXPECT_EQ(t.LBLcREL, u"46"_s);

    escolher(t.CMBOPCAO, u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s);
    t.BTCANCELAR_Click();
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_EQ(t.LBLPSE, QString::number(m.cfs * 10 + 1));
    EXPECT_EQ(t.LBLcREL, u"47"_s);
    EXPECT_EQ(itens(t.CMBSEL), QStringList{operacaoDe(m.perfil())});
    EXPECT_TRUE(t.CMBSEL->currentText().isEmpty());
    EXPECT_EQ(itens(t.CMBOPCAO).size(), 4);
    EXPECT_FALSE(t.CMBOPCAO->isVisible());

    // A report gone from the catalogue: code 0, still the report mode; an
    // operation with no active report link: the message once, an empty list.
    escolher(t.CMBSEL, operacaoDe(m.perfil()));
    sql("UPDATE korvande_doc_relatorio SET SIT_REG = 'X' WHERE cREL = 47");
    escolher(t.CMBOPCAO, u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s);
    EXPECT_EQ(t.LBLcREL, u"0"_s);
    EXPECT_EQ(t.LBLPROCESSO, u"RELATORIO"_s);
    sql("UPDATE korvande_doc_relatorio_pse SET SIT_REG = 'X' WHERE PSE = ?", {m.cfs * 10 + 1});
    dlg->limpar();
    escolher(t.CMBSEL, operacaoDe(m.perfil()));
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
    EXPECT_EQ(t.LBLPROCESSO, u"INFORMAR"_s);
    EXPECT_EQ(t.CMBOPCAO->count(), 0);
    EXPECT_TRUE(t.BTCANCELAR->isVisible());
}

KORV_NOS_DOIS_MOTORES(Consultas);

}  // namespace

// The lists that start a routine on a choice, on the registers query (it
// offers kinds of entity) and the accounting query: Enter on a typed or
// shown text and the wheel over the closed list pick nothing.
TEST_P(Consultas, EnterAndTheWheelPickNothingInTheListsThatStartARoutine) {
    for (const Membro *m : {&membros[2], &membros[0]}) {
        SCOPED_TRACE(m->nomeTela);
        pendenciasNoFormulario(m->cfs);
        TelaRelatorio &t = abrir(*m);
        escolher(t.CMBSEL, u"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO"_s);
        escolher(t.CMBOPCAO, u"46-PENDENCIAS FISCAIS"_s);
        sql("UPDATE korvande_doc_pse_processo SET PRC = 720 WHERE PSE = 2804");
        t.show();
        const bool comTipos = !m->perfil().tiposRazao.isEmpty();
        auto roda = [](QWidget *w) {
            QWheelEvent e(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(w, &e);
        };
        if (t.CMBFILTRO->count() == 0) {
            t.CMBFILTRO->addItems({u"EMISSÃO"_s, u"NF ENTRADA"_s});
            escolher(t.CMBFILTRO, u"EMISSÃO"_s);
        }
        // The report list: its choice again would lay the report mode out afresh.
        escolher(t.CMBDATA, u"DIA/MES/ANO"_s);
        for (QComboBox *c : {t.CMBOPCAO, t.CMBDATA, t.CMBORDENAR}) {
            SCOPED_TRACE(c->objectName().toStdString());
            const QString antes = c->currentText();
            t.MSKDATA->setText(u"01/03/2020"_s);
            c->setFocus();
            QTest::keyClick(c, Qt::Key_Return);
            roda(c);
            EXPECT_EQ(c->currentText(), antes);
            EXPECT_EQ(t.MSKDATA->Text(), u"01/03/2020"_s);
        }
        // A date basis typed in: a text, not a choice of the list.
        t.MSKDATA->setText(u"01/03/2020"_s);
        t.CMBFILTRO->setFocus();
        t.CMBFILTRO->lineEdit()->selectAll();
        QTest::keyClicks(t.CMBFILTRO, u"n"_s);
        EXPECT_EQ(t.CMBFILTRO->currentText(), u"N"_s);
        QTest::keyClicks(t.CMBFILTRO, u"f entrada"_s);
        QTest::keyClick(t.CMBFILTRO, Qt::Key_Return);
        EXPECT_EQ(t.CMBDATA->currentText(), u"DIA/MES/ANO"_s);
        EXPECT_TRUE(t.MSKDATA->isVisible());
        if (!comTipos) continue;
        ASSERT_EQ(itens(t.CMBRAZAOSOCIAL), (QStringList{u"ALFA LTDA"_s, u"BETA SA"_s}));
        t.CMBRAZAOSOCIAL->setFocus();
        // What is typed is all the text: no name of the list completes it.
        QTest::keyClicks(t.CMBRAZAOSOCIAL, u"a"_s);
        EXPECT_EQ(t.CMBRAZAOSOCIAL->currentText(), u"A"_s);
        QTest::keyClicks(t.CMBRAZAOSOCIAL, u"lfa ltda"_s);
        EXPECT_EQ(t.CMBRAZAOSOCIAL->currentText(), u"ALFA LTDA"_s);
        QTest::keyClick(t.CMBRAZAOSOCIAL, Qt::Key_Return);
        roda(t.CMBRAZAOSOCIAL);
        roda(t.CMBTIPORAZAO);
        EXPECT_EQ(t.CMBTIPORAZAO->currentText(), u"CLIENTE"_s);
        EXPECT_TRUE(t.LBLCRS.isEmpty());
        EXPECT_TRUE(t.FRARAZAOSOCIAL->isVisible());
        // A pick from the list still chooses.
        escolher(t.CMBRAZAOSOCIAL, u"ALFA LTDA"_s);
        EXPECT_EQ(t.LBLCRS, u"1"_s);
    }
}

// What differs between the accounting, management and registers queries on
// their bar and search page: whether the help button opens the help hub, the
// status or region pair beside the period, and the caption beside the
// report-kind list.
TEST_P(Consultas, HelpStatusPairAndReportKindCaptionAsEachQueryShowsThem) {
    const struct {
        const Membro &m;
        bool ajuda;
        const char *rotuloAoLado;
        bool status;
    } casos[] = {
        {membros[0], false, "REGIAO PAIS", false},
        {membros[1], false, "STATUS", true},
        {membros[2], false, "REGIAO PAIS", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.m.nomeTela);
        TelaRelatorio &t = relatorio(c.m, u"45"_s);
        t.show();
        TELA_ORIGEM.clear();
        dlg->limpar();
        t.BTAJUDA->click();
        EXPECT_EQ(TELA_ORIGEM, c.ajuda ? QString::fromUtf8(c.m.nomeTela) : QString());
        EXPECT_TRUE(dlg->textos().isEmpty());
        EXPECT_EQ(t.LBLPROCESSO, u"RELATORIO"_s);
        EXPECT_EQ(t.LBLMSETSERV->text(), QString::fromUtf8(c.rotuloAoLado));
        EXPECT_EQ(t.CMBSTATUS != nullptr, c.status);
        EXPECT_EQ(t.CMBREGIAO != nullptr, !c.status);
        if (t.CMBSTATUS) EXPECT_EQ(t.CMBSTATUS->count(), 0);
        // The report-kind list has no caption of its own; the grid kind and
        // the ordering have theirs.
        EXPECT_TRUE(t.findChild<QLabel *>(u"LBLMRELATORIO"_s)->text().isEmpty());
        EXPECT_EQ(t.findChild<QLabel *>(u"LBLMORDENAR"_s)->text(), u"ORDENAR POR"_s);
    }
}

// The error-location code and recorded name of every routine the family
// runs under its handler, as the accounting, management and registers
// queries record them (shared numbers and differing names included).
TEST_P(Consultas, EachRoutineRecordsTheCodeAndNameOfItsQuery) {
    const struct {
        const char *rotina;
        int numero;
        const char *nome;  // nullptr: the routine's own name
    } comuns[] = {
        {"IDENTIFICAR_FORMULARIO", 1, nullptr}, {"INICIAR_TELA", 2, nullptr},
        {"LIMPAR_CAMPOS", 3, nullptr},          {"PREPARAR_RELATORIO", 4, "CMBOPCAO_Click"},
        {"MOSTRAR_BOTOES", 5, nullptr},         {"MOSTRAR_OBJETOS", 6, nullptr},
        {"CONSISTE", 7, nullptr},               {"BTPESQUISAR_Click", 8, nullptr},
        {"CMBFILTRO_Click", 14, nullptr},       {"BTCANCELAR_Click", 39, nullptr},
        {"BtSair_Click", 42, nullptr},          {"CMBOPCAO_Click", 44, nullptr},
        {"CMBDATA_Click", 104, nullptr},        {"LBLTIPORS_Click", 111, nullptr},
        {"CMBRAZAOSOCIAL_Click", 112, nullptr}, {"LBLRAZAOSOCIAL_Click", 113, nullptr},
        {"CMBSEL_Click", 124, nullptr},         {"CONSISTE_TEMPO", 125, nullptr},
        {"ATUALIZAR_PESQUISA", 152, nullptr},
    };
    const struct {
        const char *rotina;
        int numero;
        const char *nome;
    } comVisoes[] = {
        {"CMBORDENAR_Click", 34, nullptr},
        {"OPTANALITICO_Click", 147, nullptr},
        {"OPTSINTETICO_Click", 148, nullptr},
    };
    for (const Membro *m : {&membros[0], &membros[1], &membros[2]}) {
        SCOPED_TRACE(m->nomeTela);
        const PerfilRelatorio &p = m->perfil();
        const QString prefixo = QString::fromLatin1(m->prefixo);
        auto confere = [&](const char *rotina, int numero, const char *nome) {
            const QString r = QString::fromLatin1(rotina);
            EXPECT_EQ(p.local(r), prefixo + u"%1"_s.arg(numero, 3, 10, QLatin1Char('0'))) << rotina;
            EXPECT_EQ(p.nomeRecordado(r), QString::fromLatin1(nome ? nome : rotina)) << rotina;
        };
        for (const auto &c : comuns) confere(c.rotina, c.numero, c.nome);
        // The key filters of the lists and of the start date, each known
        // under its own number (the registers query has no ordering list;
        // the accounting query's ordering filter records the click's name).
        confere("CMBDATA_KeyPress", 103, nullptr);
        confere("MSKDATAINICIO_KeyPress", 4, nullptr);
        confere("CMBOPCAO_KeyPress", 106, nullptr);
        confere("CMBTIPORAZAO_KeyPress", 110, nullptr);
        if (m->opcoesRelatorio)
            confere("CMBORDENAR_KeyPress", 105, m == &membros[0] ? "CMBORDENAR_Click" : nullptr);
        for (const char *r : {"CMBDATA_KeyPress", "MSKDATAINICIO_KeyPress", "CMBOPCAO_KeyPress", "CMBTIPORAZAO_KeyPress"})
            EXPECT_TRUE(p.conhece(QString::fromLatin1(r))) << r;
        EXPECT_EQ(p.conhece(u"CMBORDENAR_KeyPress"_s), m->opcoesRelatorio);
        if (m->opcoesRelatorio) {
            for (const auto &c : comVisoes) confere(c.rotina, c.numero, c.nome);
            confere("CHKAGRP_RAZAO_LostFocus", 143, "RELATORIO_PDCIAFISCAL_RS");
        } else {
            confere("LBLMSELFILTRO_Click", 11, "LBLMSELFILTRO_Click ");
            confere("Label1_Click", 17, nullptr);
        }
    }
}

// The fiscal and finance queries: a cancel empties only the entity choice
// (its names, keys and kind) and LBLNIVELATUAL, the caption "REGIAO PAIS"
// handles no click, and an accepted printer dialog, with nothing to print on
// these screens, still takes the print button away without a word.
TEST_P(Consultas, TheFiscalAndFinanceQueriesClearPrintAndClickAsTheirScreenDoes) {
    for (const Membro *m : {&membros[4], &membros[5]}) {
        SCOPED_TRACE(m->nomeTela);
        TelaRelatorio &t = relatorio(*m, u"46"_s);
        t.CMBRAZAOSOCIAL->setEditText(u"ALFA"_s);
        t.CMBTIPORAZAO->setEditText(u"CLIENTE"_s);
        t.LBLCRS = u"1"_s;
        t.LBLCMZ = u"2"_s;
        t.LBLTIPOCST_RS = u"MATRIZ + FILIAL"_s;
        t.LBLNIVELATUAL = u"3"_s;
        t.LBLRAZAOSOCIAL->setText(u"ALFA LTDA"_s);
        t.LBLCUF = u"35"_s;
        t.CHKAGRP_RAZAO->hide();

        ASSERT_TRUE(t.LBLMSETSERV->isVisible());
        t.LBLSETserv = u"5"_s;
        dlg->limpar();
        QTest::mouseClick(t.LBLMSETSERV, Qt::LeftButton);
        EXPECT_EQ(t.LBLSETserv, u"5"_s);

        t.BtImp->show();
        dlg->impressora = u"HP"_s;
        t.BtImp_Click();
        EXPECT_TRUE(impressora->itens.isEmpty());
        EXPECT_TRUE(dlg->textos().isEmpty());
        EXPECT_FALSE(t.BtImp->isVisible());
        // A cancelled dialog leaves the button as it was.
        t.BtImp->show();
        dlg->impressora.clear();
        t.BtImp_Click();
        EXPECT_TRUE(t.BtImp->isVisible());

        t.BTCANCELAR_Click();
        for (QComboBox *c : {t.CMBRAZAOSOCIAL, t.CMBTIPORAZAO}) EXPECT_TRUE(c->currentText().isEmpty());
        for (const QString *l : {&t.LBLCRS, &t.LBLCMZ, &t.LBLTIPOCST_RS, &t.LBLNIVELATUAL}) EXPECT_TRUE(l->isEmpty());
        EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), u"ALFA LTDA"_s);
        EXPECT_EQ(t.LBLCUF, u"35"_s);
        EXPECT_TRUE(t.CHKAGRP_RAZAO->isHidden());
    }
}

// A double click on the shown name clears the choice once: its first click
// does, the second press of the double click does nothing more.
TEST_P(Consultas, ADoubleClickOnTheShownNameClearsTheChoiceOnce) {
    TelaRelatorio &t = relatorio(membros[2], u"46"_s);
    t.show();
    escolher(t.CMBRAZAOSOCIAL, u"ALFA LTDA"_s);
    ASSERT_TRUE(t.FRAMOSTRARRS->isVisible());
    // No client left: the refill of the names says so, once per clear.
    sql("UPDATE SIS_RS_CLIENTE SET SIT_REG = 'X'");
    dlg->limpar();
    QTest::mouseDClick(t.LBLRAZAOSOCIAL, Qt::LeftButton);
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
    EXPECT_TRUE(t.LBLCRS.isEmpty());
    EXPECT_TRUE(t.FRARAZAOSOCIAL->isVisible());
}
