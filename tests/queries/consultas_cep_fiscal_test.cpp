// What the postal-code and fiscal queries' own screens give beyond the
// query family, as one table over the queries: the information lines and
// the report options frame as their screens set them, the start mode's
// clearing of the entity choice only, and the codes and names their
// handlers record, beside the accounting and finance queries. Then the
// family's operation frame and grouping page as these screens draw them,
// their start with a missing or unreadable catalogue, and the registers
// query's hidden grid and untouched work table.
#include "queries/consulta_cep.h"
#include "queries/consulta_contab.h"
#include "queries/consulta_fiscal.h"
#include "queries/consulta_razao.h"
#include "platform/flexgrid.h"
#include "platform/tabstrip.h"
#include "queries/ligar.h"
#include "reports/relatorios_fixture.h"
#include "reports/codigos_rotinas.h"
#include "ui/painel_pesquisa.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

using namespace korv;
using namespace korv::teste;

namespace {

struct Consulta {
    const PerfilRelatorio &(*perfil)();
    TelaRelatorio *(*instancia)();
    void (*fechar)();
    bool limpaSoEscolha;    // the start mode clears the entity choice only
};

template <class T>
Consulta consulta(const PerfilRelatorio &(*p)(), bool limpa) {
    return {p, [] () -> TelaRelatorio * { return Global<T>::se_existe(); }, &fecharTela<T>, limpa};
}

const Consulta consultas[] = {
    consulta<SIS_FRMCSTA_CADASTRO_CEP>(perfilConsultaCep, true),
    consulta<SIS_FRMCSTA_CADASTRO_FISCAL>(perfilConsultaFiscal, true),
    consulta<SIS_FRMCSTA_CADASTRO_FIN>(perfilConsultaFin, true),
    consulta<SIS_FRMCSTA_CADASTRO_CONTAB>(perfilConsultaContab, true),
};

class ConsultasCepFiscal : public RelatoriosTeste {
protected:
    void SetUp() override {
        ligarConsultas();
        RelatoriosTeste::SetUp();
    }
    void TearDown() override {
        for (const Consulta &c : consultas) c.fechar();
        fecharTela<SIS_FRMCSTA_CADASTRO_RAZAO>();
        RelatoriosTeste::TearDown();
    }
    TelaRelatorio &abrir(const Consulta &c) {
        c.fechar();
        EXPECT_TRUE(abrirTela(c.perfil().classe));
        TelaRelatorio *t = c.instancia();
        EXPECT_NE(t, nullptr);
        return *t;
    }
};

// The information frame's title and lines one every 720 twips on every
// query; the report options frame with the variant list under the views,
// the grid kind under it and the ordering at their right, its list 120
// twips above the grid kind's (the postal-code query's frame, which no mode
// shows, has no views: the lists start a row higher, side by side).
TEST_P(ConsultasCepFiscal, TheInformationLinesAndTheReportOptionsStandAsTheQuerysScreenPutsThem) {
    for (const Consulta &c : consultas) {
        SCOPED_TRACE(c.perfil().classe.toStdString());
        TelaRelatorio &t = abrir(c);
        t.show();
        QCoreApplication::processEvents();
        const QList<QLabel *> linhas = t.FRADADOS->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(linhas.size(), 7);
        for (int i = 1; i < linhas.size(); ++i)
            EXPECT_EQ(linhas[i]->y() - linhas[i - 1]->y(), 720 / 15) << i;

        t.FRADADOS->hide();
        t.TABGERAL->show();
        t.TABGERAL->setTabVisible(0, true);
        t.TABGERAL->setTab(0);
        t.FRAPESQUISA_FISCAL->show();
        t.FRARELATORIO->show();
        QCoreApplication::processEvents();
        auto caixa = [&t](QWidget *w) { return QRect(w->mapTo(t.FRARELATORIO, QPoint()), w->size()); };
        const QRect relatorio = caixa(t.CMBRELATORIO), grid = caixa(t.CMBGRID), ordenar = caixa(t.CMBORDENAR);
        EXPECT_GT(grid.top(), relatorio.bottom());
        EXPECT_GT(ordenar.left(), relatorio.right());
        // Without views (the postal-code query) the lists start a row higher.
        const bool semVisoes = c.perfil().duasPaginas;
        EXPECT_EQ(ordenar.top(), (semVisoes ? 600 : 840) / 15);
        EXPECT_EQ(grid.top(), (semVisoes ? 600 : 960) / 15);
        EXPECT_FALSE(t.findChild<QLabel *>(u"LBLMRELATORIO"_s)->isVisibleTo(&t));
        EXPECT_EQ(t.findChild<QLabel *>(u"LBLMORDENAR"_s)->text(), u"ORDENAR POR"_s);
    }
}

// The operation frame's caption in bold over lists in the plain face, the
// procedure's name framed on light green, on every query.
TEST_P(ConsultasCepFiscal, TheOperationFramesCaptionIsBoldAndTheProceduresNameFramed) {
    for (const Consulta &c : consultas) {
        SCOPED_TRACE(c.perfil().classe.toStdString());
        TelaRelatorio &t = abrir(c);
        EXPECT_EQ(t.FRAOPCAO->title(), u"SELECIONE"_s);
        EXPECT_TRUE(t.FRAOPCAO->font().bold());
        EXPECT_FALSE(t.CMBSEL->font().bold());
        EXPECT_FALSE(t.CMBOPCAO->font().bold());
        const QString estilo = t.LBLSELECAOVISIVEL->styleSheet();
        EXPECT_TRUE(estilo.contains(u"rgb(128, 255, 128)"_s) && estilo.contains(u"border"_s)) << estilo.toStdString();
        EXPECT_TRUE(t.LBLSELECAOVISIVEL->font().bold());
    }
}

// The fiscal query's grouping page: the six boxes in bold, the status box
// standing apart under the other five, and the help at their right, framed,
// in 12-point bold on orange.
TEST_P(ConsultasCepFiscal, TheGroupingPageShowsItsBoxesAndHelpAsTheFiscalQueryDraws) {
    TelaRelatorio &t = abrir(consultas[1]);
    t.show();
    escolher(t.CMBSEL, t.perfil().processos.value(0).second);
    escolher(t.CMBOPCAO, u"46-PENDENCIAS FISCAIS"_s);
    t.OPTSINTETICO->click();
    t.TABGERAL->setTab(1);
    QCoreApplication::processEvents();
    ASSERT_TRUE(t.FRAAGRUPAMENTO->isVisible());
    for (QCheckBox *c : {t.CHKAGRP_RAZAO, t.CHKAGRP_UF, t.CHKAGRP_CIDADE, t.CHKAGRP_BAIRRO, t.CHKAGRP_REGIAO,
                         t.CHKAGRP_STATUS}) {
        EXPECT_TRUE(c->font().bold()) << c->objectName().toStdString();
        EXPECT_FALSE(c->isChecked());
    }
    const int passo = t.CHKAGRP_UF->y() - t.CHKAGRP_RAZAO->y();
    EXPECT_EQ(t.CHKAGRP_REGIAO->y() - t.CHKAGRP_BAIRRO->y(), passo);
    EXPECT_GE(t.CHKAGRP_STATUS->y() - t.CHKAGRP_REGIAO->y(), 4 * passo);
    const QLabel *ajuda = t.LBLAJUDASINTETICO;
    EXPECT_GT(ajuda->x(), t.CHKAGRP_STATUS->x() + t.CHKAGRP_STATUS->width());
    EXPECT_TRUE(ajuda->font().bold());
    EXPECT_EQ(ajuda->font().pointSize(), 12);
    EXPECT_TRUE(ajuda->styleSheet().contains(u"rgb(255, 128, 0)"_s)) << ajuda->styleSheet().toStdString();
    EXPECT_TRUE(ajuda->styleSheet().contains(u"border"_s));
}

// The start mode's clearing: at load on the postal-code query (its only
// pass), and after a cancel on the fiscal query.
TEST_P(ConsultasCepFiscal, TheStartModeClearsOnlyTheEntityChoiceWhereTheQuerySaysSo) {
    for (const Consulta &c : consultas) {
        SCOPED_TRACE(c.perfil().classe.toStdString());
        TelaRelatorio &t = abrir(c);
        deixarEscolhaDeEntidade(t);
        t.LIMPAR_CAMPOS();
        if (c.limpaSoEscolha) {
            conferirSoAEscolhaLimpa(t);
        } else {
            EXPECT_TRUE(t.LBLCRS.isEmpty() && t.LBLCMZ.isEmpty() && t.LBLTIPOCST_RS.isEmpty());
            EXPECT_TRUE(t.LBLRAZAOSOCIAL->text().isEmpty());
            EXPECT_EQ((QStringList{t.LBLCUF, t.LBLUF, t.LBLCMUN, t.LBLcBAIRRO, t.LBLCLG}), (QStringList{{}, {}, {}, {}, {}}));
        }
    }
}

// A catalogue with no active procedure for the form: the fallback name, "0",
// the not-found message once and an empty operation list; help and exit
// still answer. A catalogue that cannot be read fails under the identity's
// code, not the start's.
TEST_P(ConsultasCepFiscal, AMissingOrUnreadableCatalogueAtTheStart) {
    for (const Consulta &c : {consultas[0], consultas[1]}) {
        SCOPED_TRACE(c.perfil().classe.toStdString());
        sql("UPDATE korvande_doc_ast_procedimento SET SIT_REG = 'X' WHERE CFS = ?", {c.perfil().cfs});
        dlg->limpar();
        TelaRelatorio &t = abrir(c);
        EXPECT_EQ(t.LBLSELECAO, u"NÃO OBTIDO-STR"_s);
        EXPECT_EQ(t.LBLPRC, u"0"_s);
        EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
        EXPECT_EQ(t.CMBSEL->count(), 0);
        EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
        dlg->limpar();
        t.BTAJUDA->click();
        EXPECT_TRUE(dlg->textos().isEmpty());
        t.BtSair->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(c.instancia(), nullptr);
        EXPECT_EQ(TELA_PRONTA, u"NAO"_s);
        EXPECT_EQ(TELA_ATUAL, c.perfil().nomeTela);
    }
    if (motor() != Motor::SQLite) return;  // a dropped table ends the case's transaction on MariaDB
    sql("DROP TABLE korvande_doc_ast_procedimento");
    for (const Consulta &c : {consultas[0], consultas[1]}) {
        SCOPED_TRACE(c.perfil().classe.toStdString());
        c.fechar();
        dlg->limpar();
        EXPECT_THROW(abrirTela(c.perfil().classe), ProgramaEncerrado);
        ASSERT_EQ(dlg->textos().size(), 2);
        EXPECT_TRUE(dlg->textos()[0].contains(u" CODIGO S710001 -IDENTIFICAR_FORMULARIO#"_s))
            << dlg->textos()[0].toStdString();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The registers query never touches the work table: another user's rows stay
// through its opening, a search, a cancel and its closing; the grid stays
// hidden and as it was made.
TEST_P(ConsultasCepFiscal, TheRegistersQueryLeavesTheWorkTableAndItsGridAlone) {
    sql("INSERT INTO zxtemp_relderec (CUS, EXECUCAO, ITEM, RAZAO_SOCIAL, SIT_REG) VALUES (9, 'OUTRA', 1, 'ALFA', 'E')");
    sql("INSERT INTO zxtemp_relderec (CUS, EXECUCAO, ITEM, RAZAO_SOCIAL, SIT_REG) VALUES (7, 'OUTRA', 2, 'BETA', 'E')");
    fecharTela<SIS_FRMCSTA_CADASTRO_RAZAO>();
    ASSERT_TRUE(abrirTela(u"SIS_FRMCSTA_CADASTRO_RAZAO"_s));
    TelaRelatorio &t = tela<SIS_FRMCSTA_CADASTRO_RAZAO>();
    t.show();
    EXPECT_FALSE(t.FRARESULTADO->isVisibleTo(&t));
    escolher(t.CMBSEL, t.perfil().processos.value(0).second);
    escolher(t.CMBOPCAO, u"45-PENDENCIAS COM O SERVIÇO"_s);
    t.BTPESQUISAR_Click();
    for (int pagina : {0, 1}) {
        t.TABGERAL->setTab(pagina);
        EXPECT_FALSE(t.FRARESULTADO->isVisible());
        EXPECT_FALSE(t.GRIDDADOS->isVisible());
    }
    t.BTCANCELAR_Click();
    EXPECT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->Cols(), 2);
    t.BtSair->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(contar("zxtemp_relderec"), 2);
}

// The printed lists the fiscal and finance queries carry, over a grid whose
// rows each run past a column's room and take two lines: the pages break
// by their budget of grid rows, and earlier when the next row and the
// closing block would run off the sheet, so every sheet carries its
// captions once and the number of its own closing block, and no row is
// lost.
TEST_P(ConsultasCepFiscal, ThePrintedListsLandWholeOnTheirSheetsWhenRowsTakeTwoLines) {
    for (const Consulta *c : {&consultas[1], &consultas[2]}) {
        TelaRelatorio &t = abrir(*c);
        ASSERT_TRUE(t.executarVariante(u"PDCIA_FISCAL"_s, u"AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA"_s));
        QVector<QVector<QString>> linhas;
        for (int i = 1; i <= 93; ++i) {
            QVector<QString> l(28);
            l[1] = QString::number(i);
            l[3] = u"PRODUTO %1"_s.arg(i);
            l[4] = u"PN-CLIENTE-COM-25-LETRAS."_s;
            l[5] = QString(60, u'S');
            linhas << l;
        }
        t.GRIDDADOS->setLinhas(linhas);
        for (const char *rotina : {"RELATORIO_PDCIAREPARO", "RELATORIO_PDCIAFISCALSAIDA_RSNF"}) {
            SCOPED_TRACE(t.perfil().classe.toStdString() + " " + rotina);
            impressora->itens.clear();
            ASSERT_TRUE(t.executarVariante(u"PDCIA_FISCAL"_s, QString::fromLatin1(rotina)));
            QMap<int, int> numeroDaFolha, legendas;  // sheet -> its footer's number, its captions
            QSet<QString> impressas;
            bool rodape = false;
            for (const auto &i : impressora->itens) {
                if (rodape) numeroDaFolha[i.pagina] = i.texto.trimmed().toInt();
                rodape = i.texto == u"Pág .:"_s;
                if (i.texto == u"Nome do Produto"_s) ++legendas[i.pagina];
                if (i.texto.size() == 6 && i.texto.startsWith(u"000"_s)) impressas << i.texto;
            }
            EXPECT_EQ(impressas.size(), 93);
            ASSERT_GE(numeroDaFolha.size(), 3);
            EXPECT_EQ(numeroDaFolha.size(), legendas.size());
            for (auto f = numeroDaFolha.cbegin(); f != numeroDaFolha.cend(); ++f) {
                EXPECT_EQ(f.value(), f.key()) << "sheet " << f.key();
                EXPECT_EQ(legendas.value(f.key()), 1) << "sheet " << f.key();
            }
        }
        c->fechar();
    }
}

// The codes and names the handlers of the postal-code, fiscal and finance
// queries record, routine by routine: the load stores neither; the report
// list's filler records the report choice's name (the finance query's its
// own) under the code the first day's key filter shares; each of the fiscal
// query's routines records what its finance counterpart records, under the
// prefix S710, its ordering key filter among them.
// The fiscal and finance queries count the rows of their result grid under
// the screen's own name: the layouts set it to 0, the detailed list counts
// its rows in it and shows it.
TEST_P(ConsultasCepFiscal, TheFiscalAndFinanceQueriesCountTheGridRowsUnderTheirOwnName) {
    struct Caso {
        const Consulta &c;
        qint32 &(*contador)(TelaRelatorio &);
    };
    const Caso casos[] = {
        {consultas[1],
         [](TelaRelatorio &t) -> qint32 & { return static_cast<SIS_FRMCSTA_CADASTRO_FISCAL &>(t).CONTADOR_ITENS; }},
        {consultas[2],
         [](TelaRelatorio &t) -> qint32 & { return static_cast<SIS_FRMCSTA_CADASTRO_FIN &>(t).CONTADOR_ITENS; }},
    };
    const QString v = QStringLiteral("PDCIA_FISCAL");
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.c.perfil().classe.toStdString());
        TelaRelatorio &t = abrir(k.c);
        t.LBLcREL.clear();
        k.contador(t) = 9;
        ASSERT_TRUE(t.executarVariante(v, u"AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA"_s));
        EXPECT_EQ(k.contador(t), 0);
        ASSERT_TRUE(t.executarVariante(v, u"CARREGAR_GRIDPDCIA_FISCAL_DETALHADA"_s));
        EXPECT_GT(k.contador(t), 0);
        EXPECT_EQ(k.contador(t), t.GRIDDADOS->Rows() - 1);
        EXPECT_EQ(t.LBLITENSELECIONADOS->text(), u"Foram selecionados >> %1 Items"_s.arg(k.contador(t)));
        k.contador(t) = 9;
        ASSERT_TRUE(t.executarVariante(v, u"AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA"_s));
        EXPECT_EQ(k.contador(t), 0);
    }
}

// The printed lists keep their page count and running item number in the
// screen's own counters: an empty grid prints one page.
TEST_P(ConsultasCepFiscal, ThePrintedListsCountTheirPagesInTheScreensCounter) {
    struct Caso {
        const Consulta &c;
        qint32 &(*contador)(TelaRelatorio &);
        qint32 &(*item)(TelaRelatorio &);
    };
    const Caso casos[] = {
        {consultas[1],
         [](TelaRelatorio &t) -> qint32 & { return static_cast<SIS_FRMCSTA_CADASTRO_FISCAL &>(t).CONTADOR_PAGINA; },
         [](TelaRelatorio &t) -> qint32 & { return static_cast<SIS_FRMCSTA_CADASTRO_FISCAL &>(t).NUMERO_ITEM; }},
        {consultas[2],
         [](TelaRelatorio &t) -> qint32 & { return static_cast<SIS_FRMCSTA_CADASTRO_FIN &>(t).CONTADOR_PAGINA; },
         [](TelaRelatorio &t) -> qint32 & { return static_cast<SIS_FRMCSTA_CADASTRO_FIN &>(t).NUMERO_ITEM; }},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.c.perfil().classe.toStdString());
        TelaRelatorio &t = abrir(k.c);
        t.GRIDDADOS->setRows(1);
        for (const char *r : {"RELATORIO_PDCIAREPARO", "RELATORIO_PDCIAFISCALSAIDA_RSNF"}) {
            k.contador(t) = 9;
            ASSERT_TRUE(t.executarVariante(u"PDCIA_FISCAL"_s, QString::fromUtf8(r)));
            EXPECT_EQ(k.contador(t), 1) << r;
        }
        // The running item number, one for every row below the headings,
        // a row with an empty column 1 counted though not printed.
        ASSERT_TRUE(t.executarVariante(u"PDCIA_FISCAL"_s, u"AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA"_s));
        t.GRIDDADOS->setRows(4);
        t.GRIDDADOS->setTextMatrix(1, 1, u"100"_s);
        t.GRIDDADOS->setTextMatrix(3, 1, u"101"_s);
        for (const char *r : {"RELATORIO_PDCIAREPARO", "RELATORIO_PDCIAFISCALSAIDA_RSNF"}) {
            k.item(t) = 9;
            ASSERT_TRUE(t.executarVariante(u"PDCIA_FISCAL"_s, QString::fromUtf8(r)));
            EXPECT_EQ(k.item(t), 3) << r;
        }
    }
}

TEST(ConsultasCepFiscalCodigos, EachLiveRoutineRecordsTheCodeAndNameOfItsQuery) {
    const CodigoDeRotina casos[] = {
        {perfilConsultaCep, "Form_Load", "", ""},
        {perfilConsultaCep, "IDENTIFICAR_FORMULARIO", "S710001", "IDENTIFICAR_FORMULARIO"},
        {perfilConsultaCep, "INICIAR_TELA", "S710002", "INICIAR_TELA"},
        {perfilConsultaCep, "LIMPAR_CAMPOS", "S710003", "LIMPAR_CAMPOS"},
        {perfilConsultaCep, "PREPARAR_RELATORIO", "S710004", "CMBOPCAO_Click"},
        {perfilConsultaCep, "MOSTRAR_BOTOES", "S710005", "MOSTRAR_BOTOES"},
        {perfilConsultaCep, "MOSTRAR_OBJETOS", "S710006", "MOSTRAR_OBJETOS"},
        {perfilConsultaCep, "BTAJUDA_Click", "S710011", "BTAJUDA_Click"},
        {perfilConsultaCep, "BtSair_Click", "S710042", "BtSair_Click"},

        {perfilConsultaFiscal, "Form_Load", "", ""},
        {perfilConsultaFiscal, "IDENTIFICAR_FORMULARIO", "S710001", "IDENTIFICAR_FORMULARIO"},
        {perfilConsultaFiscal, "INICIAR_TELA", "S710002", "INICIAR_TELA"},
        {perfilConsultaFiscal, "LIMPAR_CAMPOS", "S710003", "LIMPAR_CAMPOS"},
        {perfilConsultaFiscal, "PREPARAR_RELATORIO", "S710004", "CMBOPCAO_Click"},
        {perfilConsultaFiscal, "MSKDATAINICIO_KeyPress", "S710004", "MSKDATAINICIO_KeyPress"},
        {perfilConsultaFiscal, "MOSTRAR_BOTOES", "S710005", "MOSTRAR_BOTOES"},
        {perfilConsultaFiscal, "MOSTRAR_OBJETOS", "S710006", "MOSTRAR_OBJETOS"},
        {perfilConsultaFiscal, "CONSISTE", "S710007", "CONSISTE"},
        {perfilConsultaFiscal, "BTPESQUISAR_Click", "S710008", "BTPESQUISAR_Click"},
        {perfilConsultaFiscal, "BTAJUDA_Click", "S710011", "BTAJUDA_Click"},
        {perfilConsultaFiscal, "CMBFILTRO_Click", "S710014", "CMBFILTRO_Click"},
        {perfilConsultaFiscal, "CMBORDENAR_Click", "S710034", "CMBORDENAR_Click"},
        {perfilConsultaFiscal, "BTCANCELAR_Click", "S710039", "BTCANCELAR_Click"},
        {perfilConsultaFiscal, "BtImp_Click", "S710040", "BtImp_Click"},
        {perfilConsultaFiscal, "IMPRESSAO", "S710041", "IMPRESSAO"},
        {perfilConsultaFiscal, "BtSair_Click", "S710042", "BtSair_Click"},
        {perfilConsultaFiscal, "CMBOPCAO_Click", "S710044", "CMBOPCAO_Click"},
        {perfilConsultaFiscal, "Timer1_Timer", "S710048", "Timer1_Timer"},
        {perfilConsultaFiscal, "CMBDATA_KeyPress", "S710103", "CMBDATA_KeyPress"},
        {perfilConsultaFiscal, "CMBDATA_Click", "S710104", "CMBDATA_Click"},
        {perfilConsultaFiscal, "CMBORDENAR_KeyPress", "S710105", "CMBORDENAR_KeyPress"},
        {perfilConsultaFiscal, "CMBOPCAO_KeyPress", "S710106", "CMBOPCAO_KeyPress"},
        {perfilConsultaFiscal, "CMBSEL_Click", "S710124", "CMBSEL_Click"},
        {perfilConsultaFiscal, "CONSISTE_TEMPO", "S710125", "CONSISTE_TEMPO"},
        {perfilConsultaFiscal, "IDENTIFICAR_RELATORIO", "S710146", "IDENTIFICAR_RELATORIO"},
        {perfilConsultaFiscal, "OPTANALITICO_Click", "S710147", "OPTANALITICO_Click"},
        {perfilConsultaFiscal, "OPTSINTETICO_Click", "S710148", "OPTSINTETICO_Click"},
        {perfilConsultaFiscal, "ATUALIZAR_PESQUISA", "S710152", "ATUALIZAR_PESQUISA"},

        {perfilConsultaFin, "Form_Load", "", ""},
        {perfilConsultaFin, "IDENTIFICAR_FORMULARIO", "S720001", "IDENTIFICAR_FORMULARIO"},
        {perfilConsultaFin, "INICIAR_TELA", "S720002", "INICIAR_TELA"},
        {perfilConsultaFin, "LIMPAR_CAMPOS", "S720003", "LIMPAR_CAMPOS"},
        {perfilConsultaFin, "PREPARAR_RELATORIO", "S720004", "CARREGAR_COMBO_RELATORIO"},
        {perfilConsultaFin, "MSKDATAINICIO_KeyPress", "S720004", "MSKDATAINICIO_KeyPress"},
        {perfilConsultaFin, "MOSTRAR_BOTOES", "S720005", "MOSTRAR_BOTOES"},
        {perfilConsultaFin, "MOSTRAR_OBJETOS", "S720006", "MOSTRAR_OBJETOS"},
        {perfilConsultaFin, "CONSISTE", "S720007", "CONSISTE"},
        {perfilConsultaFin, "BTPESQUISAR_Click", "S720008", "BTPESQUISAR_Click"},
        {perfilConsultaFin, "BTAJUDA_Click", "S720011", "BTAJUDA_Click"},
        {perfilConsultaFin, "CMBFILTRO_Click", "S720014", "CMBFILTRO_Click"},
        {perfilConsultaFin, "CMBORDENAR_Click", "S720034", "CMBORDENAR_Click"},
        {perfilConsultaFin, "BTCANCELAR_Click", "S720039", "BTCANCELAR_Click"},
        {perfilConsultaFin, "BtImp_Click", "S720040", "BtImp_Click"},
        {perfilConsultaFin, "IMPRESSAO", "S720041", "IMPRESSAO"},
        {perfilConsultaFin, "BtSair_Click", "S720042", "BtSair_Click"},
        {perfilConsultaFin, "CMBOPCAO_Click", "S720044", "CMBOPCAO_Click"},
        {perfilConsultaFin, "Timer1_Timer", "S720048", "Timer1_Timer"},
        {perfilConsultaFin, "CMBDATA_KeyPress", "S720103", "CMBDATA_KeyPress"},
        {perfilConsultaFin, "CMBDATA_Click", "S720104", "CMBDATA_Click"},
        {perfilConsultaFin, "CMBORDENAR_KeyPress", "S720105", "CMBORDENAR_KeyPress"},
        {perfilConsultaFin, "CMBOPCAO_KeyPress", "S720106", "CMBOPCAO_KeyPress"},
        {perfilConsultaFin, "CMBSEL_Click", "S720124", "CMBSEL_Click"},
        {perfilConsultaFin, "CONSISTE_TEMPO", "S720125", "CONSISTE_TEMPO"},
        {perfilConsultaFin, "IDENTIFICAR_RELATORIO", "S720146", "IDENTIFICAR_RELATORIO"},
        {perfilConsultaFin, "OPTANALITICO_Click", "S720147", "OPTANALITICO_Click"},
        {perfilConsultaFin, "OPTSINTETICO_Click", "S720148", "OPTSINTETICO_Click"},
        {perfilConsultaFin, "ATUALIZAR_PESQUISA", "S720152", "ATUALIZAR_PESQUISA"},
    };
    conferirCodigos(casos);
}

KORV_NOS_DOIS_MOTORES(ConsultasCepFiscal);

}  // namespace
