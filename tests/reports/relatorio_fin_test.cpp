// The pending-items report: its statements over a small set of pending
// items (status ceilings, periods, entity, orderings, the grouped view and
// its work table), and the screen driven through its modes, checks,
// search, print and export.
#include "core/contador_geral.h"
#include "core/erro.h"
#include "core/exportar_grid_leitor.h"
#include "platform/area_trabalho.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "relatorios_fixture.h"
#include "reports/common/pendencias.h"
#include "reports/relatorio_fin.h"
#include "reports/relatorio_razao.h"
#include "support/outra_estacao.h"
#include "ui/painel_pesquisa.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QSqlQuery>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

class Pendencias : public RelatoriosTeste {
protected:
    void TearDown() override {
        fecharTela<SIS_FRMRELATORIO_CADASTRO_FIN>();
        RelatoriosTeste::TearDown();
    }
    QStringList ids(const FiltroPendencias &f) {
        QStringList l;
        for (const auto &r : carregarPendencias(db(), f, QDate(2020, 3, 10))) l << r[0];
        return l;
    }
    SIS_FRMRELATORIO_CADASTRO_FIN &abrir() {
        fecharTela<SIS_FRMRELATORIO_CADASTRO_FIN>();
        auto &t = tela<SIS_FRMRELATORIO_CADASTRO_FIN>();
        t.show();
        return t;
    }
    // The screen in the report mode of a report of the pending-items process.
    SIS_FRMRELATORIO_CADASTRO_FIN &relatorio(const QString &nome) {
        auto &t = abrir();
        escolher(t.CMBSEL, u"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO"_s);
        escolher(t.CMBOPCAO, nome);
        return t;
    }
    static void digitar(MaskEdBox *m, const QString &t) { QTest::keyClicks(m, t); }
};

TEST_P(Pendencias, StatusCeilingPeriodEntityAndOrderNarrowTheDetailedList) {
    const struct {
        const char *caso;
        FiltroPendencias f;
        QStringList esperados;
    } casos[] = {
        {"no report: no ceiling", {}, {"1", "2", "3", "4"}},
        {"45: the service position up to 250, items without a position left out", {"45"}, {"1", "4"}},
        {"46: status up to 515", {"46"}, {"1", "3"}},
        {"47: status up to 590", {"47"}, {"1", "2", "3"}},
        {"48: status up to 999", {"48"}, {"1", "2", "3", "4"}},
        {"one day of the service order", {"", "B.DT_EM", "2020-03-01", "2020-03-01"}, {"1", "4"}},
        {"a month of the service order", {"", "B.DT_EM", "2020-02-01", "2020-02-29"}, {"2"}},
        {"a period across the year", {"", "B.DT_EM", "2019-12-01", "2020-02-28"}, {"2", "3"}},
        {"one day of the entry invoice", {"", "A.DT_NFE", "2020-03-02", "2020-03-02"}, {"1"}},
    };
    for (const auto &c : casos) EXPECT_EQ(ids(c.f), c.esperados) << c.caso;

    FiltroPendencias f;
    f.entidade = true;
    f.idtrs = "1";
    f.crs = "1";
    EXPECT_EQ(ids(f), (QStringList{"1", "2"})) << "one entity";
    f.matrizFilial = true;
    f.cmz = "2";
    EXPECT_EQ(ids(f), (QStringList{"3"})) << "a head office with its branches";
    f.entidade = false;
    EXPECT_EQ(ids(f).size(), 4) << "the labels count only while a name is chosen";

    const struct {
        const char *ordem;
        QStringList esperados;
    } ordens[] = {
        {"TEMPO", {"1", "4", "2", "3"}},
        {"PRODUTO", {"2", "1", "3", "4"}},
        // No clause for the entry date: the items' own order.
        {"DT ENTRADA", {"1", "2", "3", "4"}},
        {"DT EMISSÃO", {"1", "2", "3", "4"}},
        {"STATUS", {"1", "2", "3", "4"}},
    };
    for (const auto &o : ordens) {
        FiltroPendencias fo;
        fo.ordem = QString::fromUtf8(o.ordem);
        EXPECT_EQ(ids(fo), o.esperados) << o.ordem;
    }
}

TEST_P(Pendencias, DetailedCellsJoinTheOtherModulesTables) {
    FiltroPendencias f;
    f.ordem = "TEMPO";
    const auto linhas = carregarPendencias(db(), f, QDate(2020, 3, 10));
    ASSERT_EQ(linhas.size(), 4);
    const auto &a = linhas[0];
    ASSERT_EQ(a.size(), 28);
    EXPECT_EQ(a[1], "100");
    EXPECT_EQ(a[2], "11");
    EXPECT_EQ(a[3], "PLACA MAE");
    EXPECT_EQ(a[4], "PN-A");
    EXPECT_EQ(a[9], "000000123 - 02/03/2020");
    EXPECT_EQ(a[10], "ALFA LTDA");
    EXPECT_EQ(a[15], "BANCADA");
    EXPECT_EQ(a[16], "200");
    EXPECT_EQ(a[17], "9");
    EXPECT_EQ(a[18], "RMX -> 77");
    EXPECT_EQ(a[20], "000004567-06/03/2020");
    EXPECT_EQ(a[21], "PROTOCOLO");
    EXPECT_EQ(a[24], "05/03/2020");
    EXPECT_EQ(a[25], "01/03/2020");
    EXPECT_EQ(a[26], "4");
    EXPECT_EQ(a[27], "EM REPARO");
    // Item 4: no entity, no invoice number; item 2: only an RME; item 3: no dates.
    EXPECT_EQ(linhas[1][9], " - 05/01/2020");
    EXPECT_EQ(linhas[2][18], "RME -> 89");
    EXPECT_EQ(linhas[3][9], "");
    EXPECT_EQ(linhas[3][17], "70");
    EXPECT_EQ(linhas[3][26], "");
    EXPECT_EQ(colunasPendencias().size(), 28);
}

TEST_P(Pendencias, GroupsByEntityStatusOrBothWithANullValueInAGroupOfItsOwn) {
    const struct {
        const char *caso;
        NiveisAgrupamento n;
        QVector<QStringList> grupos;  // ITEM, QTDE, CRS, SServ
    } casos[] = {
        {"entity", {true, false}, {{"1", "2", "1", "200"}, {"2", "1", "2", ""}, {"3", "1", "", "200"}}},
        {"status", {false, true}, {{"1", "2", "1", "200"}, {"2", "1", "1", "300"}, {"3", "1", "2", ""}}},
        {"both",
         {true, true},
         {{"1", "1", "1", "200"}, {"2", "1", "1", "300"}, {"3", "1", "2", ""}, {"4", "1", "", "200"}}},
    };
    for (const auto &c : casos) {
        FiltroPendencias f;
        f.ordem = "TEMPO";
        const QString run = QString::fromUtf8(c.caso);
        EXPECT_EQ(agruparPendencias(db(), f, c.n, 7, run), c.grupos.size()) << c.caso;
        qint64 total = 0;
        QVector<QStringList> lidos;
        for (const auto &r : lerGrupos(db(), 7, run, "TEMPO", &total)) lidos << QStringList{r[0], r[1], r[2], r[3]};
        EXPECT_EQ(lidos, c.grupos) << c.caso;
        EXPECT_EQ(total, 4) << c.caso;
        descartarGrupos(db(), 7, run);
    }
    EXPECT_EQ(contar("zxtemp_relderec"), 0);
}

// The grouped fill reads the pending items joined to every table of its
// statement, in their order: the service order, the product with its part
// numbers and sector, the client with the whole chain of its address
// (postal code, complement, street, neighbourhood, region, city, state,
// country), the account, the purchase order, the position, the dispatch
// records, the fiscal links and the status; and it runs on the engine.
TEST_P(Pendencias, TheGroupsSourceJoinsTheClientsWholeAddressChain) {
    const QStringList tabelas = {
        "OS",          "SIS_PRODUTO",           "SIS_PRODUTO_PNCLIENTE",   "sis_rs_empresa_diretoria_depto_setor",
        "SIS_RS_CLIENTE", "ZTR_CEP",            "ZTR_COMPLEMENTO",         "ZTR_LOGRADOURO",
        "ZTR_BAIRRO",  "ZTR_REGIAO",            "ZTR_CIDADE",              "ZTR_UF",
        "ZTR_PAIS",    "OSZTR_CONTA",           "FIN_OCC",                 "os_arquivo_posicao",
        "derec_ctrls_arqpedido", "derec_ctrls", "derec_ctrls_idtipo",      "derec_ctrls_protocolo",
        "fiscal_arqlf_arqentrada", "fiscal_arqlf_arqsaida", "fiscal_arqlf_nfe_proprio", "ZTR_STATUS"};
    static const QRegularExpression juncao(u"LEFT JOIN (\\w+)"_s);
    QVariantList vals;
    const QString origem = origemDosGrupos(FiltroPendencias{}, vals);
    QStringList juntas;
    for (auto m = juncao.globalMatch(origem); m.hasNext();) juntas << m.next().captured(1);
    ASSERT_EQ(juntas.size(), tabelas.size()) << origem.toStdString();
    for (int i = 0; i < tabelas.size(); ++i) EXPECT_EQ(juntas[i].compare(tabelas[i], Qt::CaseInsensitive), 0) << i;
    EXPECT_EQ(db().escalar(u"SELECT COUNT(*)"_s + origem, vals).toLongLong(), 4);
}

// Of the screen's ordering words only "PRODUTO" and "STATUS" order the
// fill, and "TEMPO", "PRODUTO" and "STATUS" the read: "DT EMISSÃO" and
// "RAZÃO SOCIAL" make and list the groups as "DT ENTRADA" does.
TEST_P(Pendencias, TheEmissionDateAndNameWordsOrderNeitherTheFillNorTheRead) {
    auto grupos = [this](const QString &palavra, NiveisAgrupamento n) {
        FiltroPendencias f;
        f.ordem = palavra;
        const QString run = u"O"_s + QString::number(qHash(palavra) % 100000) + (n.razao ? u"R"_s : u"S"_s);
        agruparPendencias(db(), f, n, 7, run);
        qint64 total = 0;
        QVector<QStringList> lidos;
        for (const auto &r : lerGrupos(db(), 7, run, palavra, &total))
            lidos << QStringList{r[0], r[1], r[2], r[3], r[6]};
        descartarGrupos(db(), 7, run);
        return lidos;
    };
    for (const NiveisAgrupamento n : {NiveisAgrupamento{true, false}, NiveisAgrupamento{false, true}}) {
        const auto esperados = grupos(u"DT ENTRADA"_s, n);
        ASSERT_FALSE(esperados.isEmpty());
        for (const QString &palavra : {u"DT EMISSÃO"_s, u"RAZÃO SOCIAL"_s})
            EXPECT_EQ(grupos(palavra, n), esperados) << palavra.toStdString() << ' ' << n.razao;
    }
    EXPECT_EQ(contar("zxtemp_relderec"), 0);
}

// The register listing carries the grouped list of this screen, which
// nothing on it starts: run by name it gives this screen's groups.
TEST_P(Pendencias, TheRegisterListingsCarriedGroupedListGivesTheseGroups) {
    const struct {
        const char *caso;
        NiveisAgrupamento n;
        QVector<ParteGrupo> partes;
    } casos[] = {
        {"entity", {true, false}, {ParteGrupo::Razao}},
        {"status", {false, true}, {ParteGrupo::Status}},
        {"both", {true, true}, {ParteGrupo::Razao, ParteGrupo::Status}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        FiltroPendencias f;
        f.ordem = "TEMPO";
        const QString run = QString::fromUtf8(c.caso);
        agruparPendencias(db(), f, c.n, 7, run);
        qint64 total = 0;
        QVector<QStringList> esperados;
        for (const auto &r : lerGrupos(db(), 7, run, "TEMPO", &total)) esperados << QStringList{r[0], r[1]};
        descartarGrupos(db(), 7, run);
        PedidoVariante p;
        p.filtro = f;
        p.grupos = c.partes;
        p.cus = 7;
        p.execucao = run + u"R"_s;
        p.hoje = QDate(2020, 3, 10);
        const ResultadoVariante g = executarVariante(db(), perfilRelatorioRazao(), u"PDCIA_FISCAL"_s,
                                                     u"CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"_s, p);
        QVector<QStringList> lidos;
        for (const auto &r : g.linhas) lidos << QStringList{r.value(0), r.value(1)};
        EXPECT_EQ(lidos, esperados);
        EXPECT_EQ(g.total, total);
        PedidoVariante grade = p;
        grade.chave = chaveSintetica(c.partes);
        QStringList titulos, daTela;
        for (const ColunaGrade &k : executarVariante(db(), perfilRelatorioRazao(), u"PDCIA_FISCAL"_s,
                                                     u"AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA"_s, grade).colunas)
            titulos << u"%1 %2 %3"_s.arg(k.titulo).arg(k.largura).arg(int(k.alinhamento));
        for (const ColunaGrade &k : colunasGrupos())
            daTela << u"%1 %2 %3"_s.arg(k.titulo).arg(k.largura).arg(int(k.alinhamento));
        EXPECT_EQ(titulos, daTela);
    }
    EXPECT_EQ(contar("zxtemp_relderec"), 0);
}

// One line per group, whatever the joined rows beside it: a product with two
// client part numbers, or a sector code with two rows, shows its group once,
// and the total is the number of items.
TEST_P(Pendencias, TheGroupedListShowsEachGroupOnceWhateverTheRowsJoinedBesideIt) {
    sql("INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) VALUES (1, 'PN-B', 'E')");
    sql("INSERT INTO sis_rs_empresa_diretoria_depto_setor (cSetor, SETOR_SERVICO, SIT_REG) VALUES (5, 'BALCAO', 'E')");
    FiltroPendencias f;
    f.ordem = "TEMPO";
    EXPECT_EQ(agruparPendencias(db(), f, {true, false}, 7, "P"), 3);
    qint64 total = 0;
    QVector<QStringList> lidos;
    for (const auto &r : lerGrupos(db(), 7, "P", "TEMPO", &total)) lidos << QStringList{r[0], r[1], r[6]};
    const QVector<QStringList> esperados = {{"1", "2", "ALFA LTDA"}, {"2", "1", "BETA SA"}, {"3", "1", ""}};
    EXPECT_EQ(lidos, esperados);
    EXPECT_EQ(total, 4);

    // The screen's grid, its count and its total read the same rows (the
    // report's ceiling leaves out item 4).
    auto &t = relatorio(u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s);
    QTest::mouseClick(t.OPTSINTETICO, Qt::LeftButton);
    t.CHKAGRP_RAZAO->setChecked(true);
    t.BTPESQUISAR_Click();
    EXPECT_EQ(t.GRIDDADOS->Rows(), 3);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 6), u"ALFA LTDA"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(2, 6), u"BETA SA"_s);
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), u"Foram selecionados >> 2 Items"_s);
    EXPECT_EQ(t.LBLQTDE_REG->text(), u"Qtde Total de Registros >> 3"_s);
    descartarGrupos(db(), 7, "P");
}

// The fill starts by removing what earlier runs left in the work table: a
// failure there ends in the fill's handler, with the fill's code and name.
TEST_P(Pendencias, AFailureOfTheWorkTableEndsInTheFillsHandler) {
    if (motor() != Motor::SQLite) GTEST_SKIP() << "a dropped table ends the case's transaction on MariaDB";
    auto &t = relatorio(u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s);
    QTest::mouseClick(t.OPTSINTETICO, Qt::LeftButton);
    t.CHKAGRP_RAZAO->setChecked(true);
    sql("DROP TABLE zxtemp_relderec");
    dlg->limpar();
    EXPECT_THROW(t.BTPESQUISAR_Click(), ProgramaEncerrado);
    ASSERT_FALSE(dlg->textos().isEmpty());
    const QString texto = dlg->textos()[0];
    EXPECT_TRUE(texto.contains(u"S720168 -'CARREGAR_GRIDPDCIA_FISCAL"_s)) << texto.toStdString();
    EXPECT_FALSE(texto.contains(u"SINTETICA"_s)) << texto.toStdString();
}

TEST_P(Pendencias, TwoUsersGroupingAtOnceSeeOnlyTheirOwnGroups) {
    FiltroPendencias todos;
    FiltroPendencias alfa;
    alfa.entidade = true;
    alfa.crs = "1";
    agruparPendencias(db(), todos, {true, false}, 7, "A");
    agruparPendencias(db(), alfa, {false, true}, 8, "B");
    qint64 ta = 0, tb = 0;
    EXPECT_EQ(lerGrupos(db(), 7, "A", QString(), &ta).size(), 3);
    EXPECT_EQ(lerGrupos(db(), 8, "B", QString(), &tb).size(), 2);
    EXPECT_EQ(ta, 4);
    EXPECT_EQ(tb, 2);
    descartarGrupos(db(), 7, "A");
    EXPECT_EQ(lerGrupos(db(), 8, "B", QString(), &tb).size(), 2);
    EXPECT_EQ(contar("zxtemp_relderec"), 2);
}

TEST_P(Pendencias, ModesButtonsAndReportListsFollowTheCatalogue) {
    auto &t = abrir();
    EXPECT_EQ(t.windowTitle(), u"RELATORIOS CADASTRO FINANCEIRO"_s);
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_EQ(t.LBLCFS, u"720"_s);
    EXPECT_EQ(t.LBLFORMULARIO, u"RELATORIO CADFIN"_s);
    // 12000 by 9000 twips at the top left, its frame included.
    EXPECT_EQ(t.pos(), QPoint(0, 0));
    EXPECT_EQ(t.frameGeometry().size(), QSize(800, 600));
    EXPECT_TRUE(t.FRADADOS->isVisible());
    EXPECT_FALSE(t.TABGERAL->isVisible());
    EXPECT_FALSE(t.CMBOPCAO->isVisible());
    EXPECT_TRUE(t.BtSair->isVisible() && t.BTAJUDA->isVisible());
    EXPECT_FALSE(t.BTCANCELAR->isVisible() || t.BTPESQUISAR->isVisible() || t.BtImp->isVisible());

    escolher(t.CMBSEL, u"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO"_s);
    EXPECT_EQ(t.LBLPROCESSO, u"INFORMAR"_s);
    EXPECT_EQ(t.LBLPSE, u"2804"_s);
    EXPECT_EQ(itens(t.CMBOPCAO).size(), 4);
    EXPECT_TRUE(t.BTCANCELAR->isVisible());

    // The search button at once only for report 45; the lists of the process.
    const struct {
        const char *relatorio;
        bool pesquisar;
        QStringList variantes;
        int ordens;
    } casos[] = {
        {"45-PENDENCIAS COM O SERVIÇO", true, {"PADRÃO"}, 0},
        {"46-PENDENCIAS FISCAIS", false, {"PADRÃO"}, 6},
        {"48-PENDENCIAS DO CLIENTE", false, {"PADRÃO", "SAIDA"}, 6},
    };
    for (const auto &c : casos) {
        escolher(t.CMBOPCAO, QString::fromUtf8(c.relatorio));
        EXPECT_EQ(t.LBLPROCESSO, u"RELATORIO"_s);
        EXPECT_EQ(t.BTPESQUISAR->isVisible(), c.pesquisar) << c.relatorio;
        EXPECT_TRUE(t.TABGERAL->TabVisible(0) && t.TABGERAL->TabVisible(1));
        EXPECT_FALSE(t.TABGERAL->TabVisible(2));
        EXPECT_EQ(itens(t.CMBFILTRO), (QStringList{u"EMISSÃO"_s, "NF ENTRADA"}));
        EXPECT_EQ(itens(t.CMBDATA), (QStringList{"DIA/MES/ANO", "MES/ANO", "PERIODO"}));
        EXPECT_EQ(itens(t.CMBRELATORIO), c.variantes) << c.relatorio;
        EXPECT_EQ(t.CMBORDENAR->count(), c.ordens) << c.relatorio;
        EXPECT_EQ(t.CMBORDENAR->currentText(), u"TEMPO"_s);
        EXPECT_EQ(itens(t.CMBTIPORAZAO), (QStringList{"CLIENTE", "EMPRESA"}));
        EXPECT_EQ(itens(t.CMBRAZAOSOCIAL), (QStringList{"ALFA LTDA", "BETA SA"}));
    }

    QTest::mouseClick(t.BTCANCELAR, Qt::LeftButton);
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_FALSE(t.TABGERAL->isVisible());
    EXPECT_TRUE(t.CMBTIPORAZAO->currentText().isEmpty());
}

// Two reports of one name linked to the operation: each item of the list
// is its own report.
TEST_P(Pendencias, EachReportOfARepeatedNameKeepsItsOwnCode) {
    for (int crel : {91, 92}) {
        sql(u"INSERT INTO korvande_doc_relatorio (cREL, RELATORIO, SIT_REG) VALUES (%1, '49-REPETIDO', 'E')"_s.arg(crel));
        sql(u"INSERT INTO korvande_doc_relatorio_pse (PSE, cREL, SIT_REG) VALUES (2804, %1, 'E')"_s.arg(crel));
    }
    auto &t = abrir();
    escolher(t.CMBSEL, u"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO"_s);
    const int primeiro = t.CMBOPCAO->findText(u"49-REPETIDO"_s);
    ASSERT_GE(primeiro, 0);
    ASSERT_EQ(t.CMBOPCAO->itemText(primeiro + 1), u"49-REPETIDO"_s);
    QStringList codigos;
    for (int i : {primeiro, primeiro + 1}) {
        t.CMBOPCAO->setCurrentIndex(i);
        emit t.CMBOPCAO->activated(i);
        EXPECT_EQ(t.LBLPROCESSO, u"RELATORIO"_s);
        codigos << t.LBLcREL;
    }
    codigos.sort();
    EXPECT_EQ(codigos, (QStringList{"91", "92"}));
}

TEST_P(Pendencias, AnEmptyCatalogueLeavesOnlyExitAndHelp) {
    sql("DELETE FROM korvande_doc_ast_procedimento WHERE CFS = 720");
    auto &t = abrir();
    EXPECT_EQ(t.LBLSELECAO, u"NÃO OBTIDO-STR"_s);
    EXPECT_EQ(t.LBLPRC, u"0"_s);
    EXPECT_EQ(t.CMBSEL->count(), 0);
    EXPECT_TRUE(dlg->textos().contains(u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s));
    EXPECT_TRUE(t.BtSair->isVisible());
    EXPECT_FALSE(t.BTCANCELAR->isVisible());
}

TEST_P(Pendencias, ChecksRefuseBeforeAnyLoad) {
    auto &t = relatorio(u"48-PENDENCIAS DO CLIENTE"_s);
    auto pesquisar = [&] {
        dlg->limpar();
        t.BTPESQUISAR_Click();
        return dlg->textos().value(0);
    };
    EXPECT_EQ(pesquisar(), u"SELECIONE CLIENTE ,PRODUTO OU NOTA FISCAL PARA REALIZAR A PESQUISA"_s);
    escolher(t.CMBRAZAOSOCIAL, u"ALFA LTDA"_s);
    EXPECT_EQ(t.LBLCRS, u"1"_s);
    EXPECT_TRUE(t.FRAMOSTRARRS->isVisible());
    EXPECT_FALSE(t.CHKAGRP_RAZAO->isVisibleTo(&t));
    escolher(t.CMBRELATORIO, u"SAIDA"_s);
    EXPECT_TRUE(pesquisar().startsWith(u"NESTE TIPO DE RELATORIO DE SAIDA"_s));
    escolher(t.CMBRELATORIO, u"PADRÃO"_s);
    EXPECT_TRUE(pesquisar().startsWith(u"SELECIONE O PERIODO QUE DEJESA PESQUISAR"_s));
    // A period refused by its own check stops there.
    escolher(t.CMBDATA, u"PERIODO"_s);
    digitar(t.MSKDATAINICIO, "20032020");
    digitar(t.MSKDATAFIM, "10032020");
    EXPECT_EQ(pesquisar(), u"O DIA INFORMADO NÃO E VALIDO,O DIA FINAL E MENOR QUE O INICIAL "_s);
    EXPECT_EQ(FLAG_CONSISTE, u"VER"_s);
    // A partly typed date is refused by the period check.
    escolher(t.CMBDATA, u"DIA/MES/ANO"_s);
    digitar(t.MSKDATA, "0103202");
    EXPECT_EQ(pesquisar(), u"NÃO EXISTE DADOS NO BANCO DE DADOS COM O ANO INFORMADO"_s);
    EXPECT_EQ(FLAG_CONSISTE, u"VER"_s);
    EXPECT_FALSE(t.TABGERAL->TabVisible(2));

    // The synthetic view needs the entity or the status grouping.
    auto &s = relatorio(u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s);
    QTest::mouseClick(s.OPTSINTETICO, Qt::LeftButton);
    EXPECT_EQ(s.TABGERAL->Tab(), 1);
    s.CHKAGRP_UF->setChecked(true);
    dlg->limpar();
    s.BTPESQUISAR_Click();
    EXPECT_TRUE(dlg->textos().value(0).startsWith(u"POR FAVOR INFORME PELO MEMOS 1 TIPO DE AGRUPAMENTO"_s));
    EXPECT_FALSE(s.TABGERAL->TabVisible(2));
}

// The chosen name's font shrinks with its length: under 20 characters 14
// points, under 40 12, under 50 10, else 8.
TEST_P(Pendencias, TheChosenNamesFontShrinksWithItsLength) {
    const struct {
        int tamanho, pontos;
    } casos[] = {{19, 14}, {20, 12}, {39, 12}, {40, 10}, {49, 10}, {50, 8}};
    for (const auto &c : casos)
        sql(u"INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES (%1, '%2', 1, 1, 'E')"_s
                .arg(100 + c.tamanho)
                .arg(QString(c.tamanho, u'N')));
    auto &t = relatorio(u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s);
    for (const auto &c : casos) {
        escolher(t.CMBRAZAOSOCIAL, QString(c.tamanho, u'N'));
        EXPECT_EQ(t.LBLCRS, QString::number(100 + c.tamanho)) << c.tamanho;
        EXPECT_EQ(t.LBLRAZAOSOCIAL->font().pointSize(), c.pontos) << c.tamanho;
        EXPECT_EQ(CONTADOR_GERAL, c.tamanho);
        QTest::mouseClick(t.LBLRAZAOSOCIAL, Qt::LeftButton);
        EXPECT_TRUE(t.FRARAZAOSOCIAL->isVisible()) << c.tamanho;
    }
}

// Names repeat: the item picked keeps its own row's key, under either kind;
// a name typed with no pick still takes the first row of that name.
TEST_P(Pendencias, TheEntityPickedAmongNamesThatRepeatIsItsOwnRow) {
    sql("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, SIT_REG) VALUES (301, 'GAMA ME', 1, 1, 31, 'E')");
    sql("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, SIT_REG) VALUES (302, 'GAMA ME', 1, 2, 32, 'E')");
    sql("INSERT INTO SIS_RS_EMPRESA (CRS, RAZAO_SOCIAL, FANTASIA, NOME_FILIAL, IDtRS, IDcRS, CMZ, SIT_REG) "
        "VALUES (401, 'FIRMA UM', 'LOJA', 'A', 10, 4, 41, 'E')");
    sql("INSERT INTO SIS_RS_EMPRESA (CRS, RAZAO_SOCIAL, FANTASIA, NOME_FILIAL, IDtRS, IDcRS, CMZ, SIT_REG) "
        "VALUES (402, 'FIRMA DOIS', 'LOJA', 'B', 10, 4, 42, 'E')");
    sql("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, SIT_REG) VALUES (303, 'SEM TIPO', 1, NULL, 33, 'E')");
    auto &t = relatorio(u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s);
    const struct {
        const char *tipo, *nome;
        int item;  // -1: the name typed
        const char *crs, *idcrs, *cmz, *mostrado;
    } casos[] = {
        {"CLIENTE", "GAMA ME", 1, "302", "2", "32", "GAMA ME"},
        {"CLIENTE", "GAMA ME", 0, "301", "1", "31", "GAMA ME"},
        {"CLIENTE", "GAMA ME", -1, "301", "1", "31", "GAMA ME"},
        {"EMPRESA", "LOJA", 1, "402", "4", "42", "FIRMA DOIS-LOJA"},
        {"EMPRESA", "LOJA", -1, "401", "4", "41", "FIRMA UM-LOJA"},
        // A client with no register kind is not in the list, nor found by
        // its name typed.
        {"CLIENTE", "SEM TIPO", -1, "", "", "", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.item));
        escolher(t.CMBTIPORAZAO, QString::fromUtf8(c.tipo));
        const QString nome = QString::fromUtf8(c.nome);
        if (c.item < 0) {
            t.CMBRAZAOSOCIAL->setEditText(nome);
            t.CMBRAZAOSOCIAL_Click();
        } else {
            const int i = t.CMBRAZAOSOCIAL->findText(nome) + c.item;
            ASSERT_EQ(t.CMBRAZAOSOCIAL->itemText(i), nome);
            t.CMBRAZAOSOCIAL->setCurrentIndex(i);
            emit t.CMBRAZAOSOCIAL->activated(i);
        }
        EXPECT_EQ(t.LBLCRS, QString::fromUtf8(c.crs));
        EXPECT_EQ(t.LBLIDcRS, QString::fromUtf8(c.idcrs));
        EXPECT_EQ(t.LBLCMZ, QString::fromUtf8(c.cmz));
        EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), QString::fromUtf8(c.mostrado));
        QTest::mouseClick(t.LBLRAZAOSOCIAL, Qt::LeftButton);
    }
}

TEST_P(Pendencias, SearchLoadsTheDetailedListOrTheGroups) {
    auto &t = relatorio(u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s);
    // "NORMAL", the only grid kind offered, loads the detailed list.
    EXPECT_EQ(t.CMBGRID->currentText(), u"NORMAL"_s);
    t.BTPESQUISAR_Click();
    EXPECT_EQ(t.GRIDDADOS->Rows(), 4);
    EXPECT_EQ(t.GRIDDADOS->Cols(), 28);
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), u"Foram selecionados >> 3 Items"_s);
    EXPECT_TRUE(t.TABGERAL->TabVisible(2));
    EXPECT_EQ(t.TABGERAL->Tab(), 2);
    EXPECT_TRUE(t.BtImp->isVisible() && t.BTEXCEL->isVisible());
    EXPECT_FALSE(t.BTPESQUISAR->isVisible());

    // Another view asks for a new search before printing or exporting.
    QTest::mouseClick(t.OPTSINTETICO, Qt::LeftButton);
    EXPECT_TRUE(t.BTPESQUISAR->isVisible());
    EXPECT_FALSE(t.BtImp->isVisible() || t.TABGERAL->TabVisible(2));
    QTest::mouseClick(t.OPTANALITICO, Qt::LeftButton);

    // A changed period asks for a new search.
    escolher(t.CMBDATA, u"MES/ANO"_s);
    EXPECT_TRUE(t.BTPESQUISAR->isVisible());
    EXPECT_FALSE(t.BtImp->isVisible() || t.TABGERAL->TabVisible(2));
    QTest::keyClicks(t.MSKDATA, "022020");
    t.BTPESQUISAR_Click();
    EXPECT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), u"2"_s);

    // Nothing found.
    escolher(t.CMBDATA, u"MES/ANO"_s);
    QTest::keyClicks(t.MSKDATA, "062020");
    dlg->limpar();
    t.BTPESQUISAR_Click();
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"_s});
    EXPECT_FALSE(t.TABGERAL->TabVisible(2));
    EXPECT_FALSE(t.BtImp->isVisible() || t.BTEXCEL->isVisible());
    EXPECT_EQ(t.ITENS_SELECIONADOS, 0);

    // Grouped by entity: two groups, the total of their counts, nothing left behind.
    escolher(t.CMBDATA, u"MES/ANO"_s);
    escolher(t.CMBFILTRO, u"NF ENTRADA"_s);
    QTest::mouseClick(t.OPTSINTETICO, Qt::LeftButton);
    t.CHKAGRP_RAZAO->setChecked(true);
    t.BTPESQUISAR_Click();
    EXPECT_EQ(t.GRIDDADOS->Rows(), 3);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), u"2"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 6), u"ALFA LTDA"_s);
    // A group shows its first item, its count and its entity's name only.
    for (int c = 2; c < 6; ++c) {
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, c), QString()) << c;
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, c), QString()) << c;
    }
    EXPECT_EQ(t.LBLQTDE_REG->text(), u"Qtde Total de Registros >> 3"_s);
    EXPECT_EQ(t.CHAVE_AGRUPAMENTO, u"+RAZAO"_s);
    EXPECT_EQ(contar("zxtemp_relderec"), 0);

    // A box only partly ticked is no level: the groups stay by entity alone.
    t.CHKAGRP_STATUS->setTristate(true);
    t.CHKAGRP_STATUS->setCheckState(Qt::PartiallyChecked);
    t.BTPESQUISAR_Click();
    EXPECT_EQ(t.GRIDDADOS->Rows(), 3);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), u"2"_s);
    EXPECT_EQ(t.CHAVE_AGRUPAMENTO, u"+RAZAO"_s);
    t.CHKAGRP_STATUS->setTristate(false);
    t.CHKAGRP_STATUS->setChecked(false);

    // A detailed search that finds nothing hides its own count, the print
    // and the export; the grouped view's total label keeps its state.
    ASSERT_FALSE(t.LBLQTDE_REG->isHidden());
    QTest::mouseClick(t.OPTANALITICO, Qt::LeftButton);
    escolher(t.CMBDATA, u"MES/ANO"_s);
    QTest::keyClicks(t.MSKDATA, "062020");
    dlg->limpar();
    t.BTPESQUISAR_Click();
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"_s});
    EXPECT_TRUE(t.LBLITENSELECIONADOS->isHidden());
    EXPECT_FALSE(t.LBLQTDE_REG->isHidden());
    EXPECT_EQ(t.GRIDDADOS->Cols(), 28);
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
}

// The work table of the grouped view held by another station (every row and
// gap of it locked on the server, the database's write lock on the embedded
// engine): the search waits the station's wait (one second here), says the
// record is in use and leaves the screen as it was, with every filter as
// typed and no rows of the run in the work table; once the other station
// lets go, the same search fills and shows every group.
class PendenciasEmUso : public Pendencias {
protected:
    bool bancoProprio() const override { return true; }
    int esperaTravas() const override { return 1; }
};

TEST_P(PendenciasEmUso, TabelaDeTrabalhoSeguraEmOutraEstacao) {
    OutraEstacao outra(motor(), pasta.path(), nomeBanco);
    auto &t = relatorio(u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s);
    QTest::mouseClick(t.OPTSINTETICO, Qt::LeftButton);
    t.CHKAGRP_RAZAO->setChecked(true);
    escolher(t.CMBDATA, u"MES/ANO"_s);
    QTest::keyClicks(t.MSKDATA, "032020");
    t.CMBFILTRO->setEditText(u"NÃO FILTRAR"_s);
    // What the search shows with nothing held.
    t.BTPESQUISAR_Click();
    const int linhas = t.GRIDDADOS->Rows();
    const QString total = t.LBLQTDE_REG->text();
    ASSERT_GT(linhas, 2);
    t.GRIDDADOS->setRows(1);

    outra.segurar(QStringLiteral("SELECT * FROM zxtemp_relderec FOR UPDATE"));
    dlg->limpar();
    QElapsedTimer relogio;
    relogio.start();
    ASSERT_NO_THROW(t.BTPESQUISAR_Click());
    const qint64 ms = relogio.elapsed();
    EXPECT_EQ(dlg->textos(), QStringList{textoRegistroEmUso(false)});
    EXPECT_GE(ms, 900);
    EXPECT_LT(ms, 3500);
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(t.MSKDATA->Text(), u"03/2020"_s);
    EXPECT_EQ(t.CMBFILTRO->currentText(), u"NÃO FILTRAR"_s);
    EXPECT_TRUE(t.OPTSINTETICO->isChecked());
    EXPECT_TRUE(t.CHKAGRP_RAZAO->isChecked());
    EXPECT_EQ(outra.contar("zxtemp_relderec"), 0);
    EXPECT_EQ(outra.contar("KORVANDE_ERRO"), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    outra.soltar();
    dlg->limpar();
    ASSERT_NO_THROW(t.BTPESQUISAR_Click());
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    EXPECT_EQ(t.GRIDDADOS->Rows(), linhas);
    EXPECT_EQ(t.LBLQTDE_REG->text(), total);
    EXPECT_EQ(outra.contar("zxtemp_relderec"), 0);
}

KORV_NOS_DOIS_MOTORES(PendenciasEmUso);

// The date basis as typed: empty asks for one, "NÃO FILTRAR" skips the
// check and the period, a word the statements do not know is checked and
// filters nothing, a typed "NF ENTRADA" filters the entry invoice's date.
TEST_P(Pendencias, TheDateBasisDecidesWhetherThePeriodIsCheckedAndApplied) {
    auto &t = relatorio(u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s);
    escolher(t.CMBDATA, u"DIA/MES/ANO"_s);
    QTest::keyClicks(t.MSKDATA, "0103202");
    const struct {
        const char *base;
        const char *mensagem;  // "" the search runs
        int linhas;            // grid rows after the search, header included
    } casos[] = {
        {"", "FAVOR INFORMAR A DATA DE FILTRO A SER UTILIZADA NA PESQUISA", 0},
        {"OUTRA", "NÃO EXISTE DADOS NO BANCO DE DADOS COM O ANO INFORMADO", 0},
        {"NÃO FILTRAR", "", 4},
    };
    for (const auto &c : casos) {
        t.CMBFILTRO->setEditText(QString::fromUtf8(c.base));
        t.GRIDDADOS->setRows(1);
        dlg->limpar();
        t.BTPESQUISAR_Click();
        EXPECT_EQ(dlg->textos().value(0), QString::fromUtf8(c.mensagem)) << c.base;
        if (c.linhas) EXPECT_EQ(t.GRIDDADOS->Rows(), c.linhas) << c.base;
        else EXPECT_EQ(FLAG_CONSISTE, u"VER"_s) << c.base;
    }
    // A whole date: the service order's date, or the entry invoice's once typed.
    escolher(t.CMBFILTRO, u"EMISSÃO"_s);
    escolher(t.CMBDATA, u"DIA/MES/ANO"_s);
    QTest::keyClicks(t.MSKDATA, "01032020");
    t.BTPESQUISAR_Click();
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), u"1"_s);
    t.CMBFILTRO->setEditText(u"NF ENTRADA"_s);
    dlg->limpar();
    t.BTPESQUISAR_Click();
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"_s});
}

// A change of view under the pending-items process lays its lists out
// afresh: the basis back at "EMISSÃO", no period kind (so no period), the
// ordering at "TEMPO".
// The search tab's basis and ordering: the captions, the ordering list
// only for the reports 46 and 48 (its text "TEMPO" in every case), no typing
// into the ordering, a typed basis without the basis's action, a picked
// basis hiding the period inputs with their contents kept, a picked
// ordering offering the search again and leaving the result as it was, and
// the captions of the region and of the user.
TEST_P(Pendencias, TheBasisAndOrderingFrame) {
    {
        auto &t = abrir();
        const struct {
            const char *nome, *texto;
        } legendas[] = {{"FRADATAS", "Tempo"},          {"LBLMFILTRAR", "Filtrar Por Data"},
                        {"LBLMSEL", "Opcoes de Filtro "}, {"LBLMDATA", "DATA"},
                        {"LBLINICIO", "INICIO:"},       {"LBLFIM", "FIM.:"},
                        {"FRARELATORIO", "Opçoes de Relatorio"}, {"LBLMORDENAR", "Ordenar Por.:"},
                        {"FRAUSUARIO", "USUARIO"},      {"Label1", "NOME DO USUSARIO-SISTEMA"},
                        {"LBLMSETSERV", "REGIAO PAIS"}};
        for (const auto &l : legendas) {
            QWidget *w = t.findChild<QWidget *>(QString::fromUtf8(l.nome));
            ASSERT_TRUE(w) << l.nome;
            const QString texto = qobject_cast<QLabel *>(w)      ? qobject_cast<QLabel *>(w)->text()
                                  : qobject_cast<QGroupBox *>(w) ? qobject_cast<QGroupBox *>(w)->title()
                                                                 : QString();
            EXPECT_EQ(texto, QString::fromUtf8(l.texto)) << l.nome;
        }
        for (QWidget *w : {static_cast<QWidget *>(t.LBLMDATA), static_cast<QWidget *>(t.LBLINICIO),
                           static_cast<QWidget *>(t.LBLFIM)})
            EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    }
    for (const char *rel : {"45-PENDENCIAS COM O SERVIÇO", "47-PENDENCIAS ATE A EXPEDIÇÃO"}) {
        auto &t = relatorio(QString::fromUtf8(rel));
        EXPECT_EQ(t.CMBORDENAR->count(), 0) << rel;
        EXPECT_EQ(t.CMBORDENAR->currentText(), u"TEMPO"_s) << rel;
    }
    auto &t = relatorio(u"46-PENDENCIAS FISCAIS"_s);
    EXPECT_EQ(itens(t.CMBORDENAR),
              (QStringList{"PRODUTO", "TEMPO", "DT ENTRADA", "STATUS", u"DT EMISSÃO"_s, u"RAZÃO SOCIAL"_s}));
    EXPECT_EQ(itens(t.CMBFILTRO), (QStringList{u"EMISSÃO"_s, "NF ENTRADA"}));
    EXPECT_EQ(t.CMBFILTRO->currentText(), u"EMISSÃO"_s);
    // No typing into the ordering.
    t.CMBORDENAR->setFocus();
    QTest::keyClicks(t.CMBORDENAR, "STATUS");
    EXPECT_EQ(t.CMBORDENAR->currentText(), u"TEMPO"_s);
    // A period set up, then a basis picked: the kinds afresh, no kind, the
    // inputs hidden with what was typed.
    escolher(t.CMBDATA, u"PERIODO"_s);
    QTest::keyClicks(t.MSKDATAINICIO, "01022020");
    const QString inicio = t.MSKDATAINICIO->text();
    escolher(t.CMBFILTRO, u"NF ENTRADA"_s);
    EXPECT_EQ(itens(t.CMBDATA), (QStringList{"DIA/MES/ANO", "MES/ANO", "PERIODO"}));
    EXPECT_TRUE(t.CMBDATA->currentText().isEmpty());
    EXPECT_TRUE(t.MSKDATAINICIO->isHidden() && t.MSKDATAFIM->isHidden() && t.LBLINICIO->isHidden());
    EXPECT_EQ(t.MSKDATAINICIO->text(), inicio);
    // A basis typed takes the text without the basis's action.
    escolher(t.CMBDATA, u"DIA/MES/ANO"_s);
    t.CMBFILTRO->setFocus();
    t.CMBFILTRO->lineEdit()->selectAll();
    QTest::keyClicks(t.CMBFILTRO, u"EMISSÃO"_s);
    EXPECT_EQ(t.CMBFILTRO->currentText(), u"EMISSÃO"_s);
    EXPECT_EQ(t.CMBDATA->currentText(), u"DIA/MES/ANO"_s);
    EXPECT_TRUE(t.MSKDATA->isVisibleTo(&t));
    // After a search, an ordering picked offers the search and keeps the result.
    escolher(t.CMBFILTRO, u"EMISSÃO"_s);
    t.BTPESQUISAR_Click();
    ASSERT_TRUE(t.BtImp->isVisible() && t.BTEXCEL->isVisible() && t.TABGERAL->TabVisible(2));
    const int linhas = t.GRIDDADOS->Rows();
    escolher(t.CMBORDENAR, u"PRODUTO"_s);
    EXPECT_TRUE(t.BTPESQUISAR->isVisible());
    EXPECT_TRUE(t.BtImp->isVisible() && t.BTEXCEL->isVisible() && t.TABGERAL->TabVisible(2));
    EXPECT_EQ(t.GRIDDADOS->Rows(), linhas);
    // The region caption empties the hidden sector label; the region and
    // user captions change nothing on view.
    t.LBLSETserv = u"X"_s;
    t.CMBREGIAO->setEditText(u"SUL"_s);
    QTest::mouseClick(t.LBLMSETSERV, Qt::LeftButton);
    EXPECT_TRUE(t.LBLSETserv.isEmpty());
    EXPECT_EQ(t.CMBREGIAO->currentText(), u"SUL"_s);
    QTest::mouseClick(t.findChild<QLabel *>(u"Label1"_s), Qt::LeftButton);
    EXPECT_TRUE(t.BTPESQUISAR->isVisible() && t.BtImp->isVisible() && t.TABGERAL->TabVisible(2));
    // Nothing fills the address, user and region combos of this screen.
    for (QComboBox *c : {t.CMBESTADO_CST, t.CMBCIDADE_CST, t.CMBBAIRRO_CST, t.CMBLOGRADOURO_CST, t.CMBUSUARIO,
                         t.CMBREGIAO})
        EXPECT_EQ(c->count(), 0) << c->objectName().toStdString();
    // Cancelling the operation leaves both lists and their texts.
    t.BTCANCELAR_Click();
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_EQ(itens(t.CMBFILTRO), (QStringList{u"EMISSÃO"_s, "NF ENTRADA"}));
    EXPECT_EQ(t.CMBFILTRO->currentText(), u"EMISSÃO"_s);
    EXPECT_EQ(t.CMBORDENAR->count(), 6);
    EXPECT_EQ(t.CMBORDENAR->currentText(), u"PRODUTO"_s);
}

TEST_P(Pendencias, AChangeOfViewLaysTheListsOutAfresh) {
    auto &t = relatorio(u"46-PENDENCIAS FISCAIS"_s);
    escolher(t.CMBFILTRO, u"NF ENTRADA"_s);
    escolher(t.CMBDATA, u"MES/ANO"_s);
    QTest::keyClicks(t.MSKDATA, "022020");
    escolher(t.CMBORDENAR, u"PRODUTO"_s);
    for (QRadioButton *visao : {t.OPTSINTETICO, t.OPTANALITICO}) {
        SCOPED_TRACE(visao->objectName().toStdString());
        QTest::mouseClick(visao, Qt::LeftButton);
        EXPECT_EQ(t.CMBFILTRO->currentText(), u"EMISSÃO"_s);
        EXPECT_EQ(itens(t.CMBDATA), (QStringList{"DIA/MES/ANO", "MES/ANO", "PERIODO"}));
        EXPECT_TRUE(t.CMBDATA->currentText().isEmpty());
        EXPECT_FALSE(t.MSKDATA->isVisibleTo(&t));
        EXPECT_EQ(t.CMBORDENAR->currentText(), u"TEMPO"_s);
        EXPECT_EQ(t.CMBORDENAR->count(), 6);
        escolher(t.CMBFILTRO, u"NF ENTRADA"_s);
        escolher(t.CMBDATA, u"DIA/MES/ANO"_s);
    }
}

// Two reports fix the date basis to "DATA EMISSÃO" and lock it, which a
// later report of the same process keeps; the reports whose other inputs
// the screen does not carry ("08-ZEK-NFSAIDA", the collection returns)
// change nothing.
TEST_P(Pendencias, ParticularReportsFixTheDateBasisOrChangeNothing) {
    PerfilRelatorio p = perfilRelatorioFin();
    p.processos = {{2801, u"A-PRENOTA"_s}, {2805, u"B-EMBALAGEM"_s}};
    p.relatorios = {{901, u"A05-PRENOTAS EMITIDAS-ANALITICO"_s, 2801}, {902, u"A01-EMISSÃO DE PRENOTA"_s, 2801},
                    {903, u"B05-CONTROLE DE RME"_s, 2805},           {904, u"08-ZEK-NFSAIDA"_s, 2804},
                    {905, u"A04-DEVOLUÇÃO PRODUTOS/COLETA"_s, 2804},  {906, u"B05-CONTROLE DE RME"_s, 2804}};
    semearCatalogoRelatorio(db(), p);
    const struct {
        const char *operacao, *relatorio;
        bool fixa;
    } casos[] = {
        {"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO", "08-ZEK-NFSAIDA", false},
        {"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO", "A04-DEVOLUÇÃO PRODUTOS/COLETA", false},
        {"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO", "B05-CONTROLE DE RME", false},
        {"B-EMBALAGEM", "B05-CONTROLE DE RME", true},
        {"A-PRENOTA", "A05-PRENOTAS EMITIDAS-ANALITICO", true},
    };
    for (const auto &c : casos) {
        auto &t = abrir();
        escolher(t.CMBSEL, QString::fromUtf8(c.operacao));
        escolher(t.CMBOPCAO, QString::fromUtf8(c.relatorio));
        EXPECT_TRUE(t.FRADATAS->isVisible()) << c.relatorio;
        const QStringList bases = c.fixa ? QStringList{u"DATA EMISSÃO"_s} : QStringList{u"EMISSÃO"_s, u"NF ENTRADA"_s};
        EXPECT_EQ(itens(t.CMBFILTRO), bases) << c.operacao << " " << c.relatorio;
        EXPECT_EQ(t.CMBFILTRO->isEnabled(), !c.fixa) << c.relatorio;
        EXPECT_EQ(itens(t.CMBDATA), (QStringList{"DIA/MES/ANO", "MES/ANO", "PERIODO"}));
    }
    auto &t = *Global<SIS_FRMRELATORIO_CADASTRO_FIN>::se_existe();
    escolher(t.CMBOPCAO, u"A01-EMISSÃO DE PRENOTA"_s);
    EXPECT_EQ(t.CMBFILTRO->currentText(), u"DATA EMISSÃO"_s);
    EXPECT_FALSE(t.CMBFILTRO->isEnabled());

    // Another process: the search checks, loads nothing and hides itself;
    // the synthetic view still asks for its grouping.
    EXPECT_EQ(t.LBLPSE, u"2801"_s);
    t.BTPESQUISAR->show();
    const int colunas = t.GRIDDADOS->Cols();
    dlg->limpar();
    t.BTPESQUISAR_Click();
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_FALSE(t.BTPESQUISAR->isVisible());
    EXPECT_FALSE(t.TABGERAL->TabVisible(2));
    EXPECT_EQ(t.GRIDDADOS->Cols(), colunas);
    QTest::mouseClick(t.OPTSINTETICO, Qt::LeftButton);
    t.BTPESQUISAR_Click();
    EXPECT_TRUE(dlg->textos().value(0).startsWith(u"POR FAVOR INFORME PELO MEMOS 1 TIPO DE AGRUPAMENTO"_s));
    EXPECT_TRUE(t.BTPESQUISAR->isVisible());

    // A new operation from the report mode: its reports, the last report code kept.
    const QString crel = t.LBLcREL;
    escolher(t.CMBSEL, u"B-EMBALAGEM"_s);
    EXPECT_EQ(t.LBLPROCESSO, u"INFORMAR"_s);
    EXPECT_EQ(itens(t.CMBOPCAO), QStringList{u"B05-CONTROLE DE RME"_s});
    EXPECT_EQ(t.LBLcREL, crel);
    EXPECT_FALSE(t.TABGERAL->isVisible());
    EXPECT_TRUE(t.FRADADOS->isVisible());
}

TEST_P(Pendencias, ThirtyNineRowsPrintOnTwoPagesAndACancelledDialogPrintsNothing) {
    auto &t = relatorio(u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s);
    t.BTPESQUISAR_Click();
    QVector<QVector<QString>> linhas;
    for (int i = 1; i <= 39; ++i) {
        QVector<QString> l(28);
        l[1] = QString::number(i);
        l[3] = u"PRODUTO DE NOME MUITO COMPRIDO PARA A COLUNA %1"_s.arg(i);
        linhas << l;
    }
    // A row without its service order prints no line but takes its item
    // number and its place on the page.
    linhas[4][1].clear();
    t.GRIDDADOS->setLinhas(linhas);

    dlg->impressora.clear();
    dlg->limpar();
    QTest::mouseClick(t.BtImp, Qt::LeftButton);
    EXPECT_TRUE(impressora->itens.isEmpty());
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_TRUE(t.BtImp->isVisible());

    dlg->impressora = "HP";
    QTest::mouseClick(t.BtImp, Qt::LeftButton);
    EXPECT_EQ(dlg->textos(), QStringList{u"Relatorios Impressos Com Sucesso !!!!"_s});
    EXPECT_FALSE(t.BtImp->isVisible());
    EXPECT_EQ(impressora->documentos, 1);
    EXPECT_TRUE(impressora->paisagem());
    const QString texto = paginas().join('\n');
    EXPECT_TRUE(texto.contains(u"RAZAO SOCIAL .:"_s));
    EXPECT_TRUE(texto.contains(u"Relatorio .: PADRÃO-GERAL - Ordenadas Por .: TEMPO"_s));
    EXPECT_TRUE(texto.contains(u"Pág .: 1"_s));
    EXPECT_TRUE(texto.contains(u"Pág .: 2"_s));
    int ultimaPagina = 0, pagina38 = 0, pagina39 = 0;
    QStringList itens;
    for (const auto &i : impressora->itens) {
        ultimaPagina = std::max(ultimaPagina, i.pagina);
        if (i.texto == "000038") pagina38 = i.pagina;
        if (i.texto == "000039") pagina39 = i.pagina;
        if (i.texto.startsWith(u"PRODUTO DE NOME"_s)) EXPECT_EQ(i.texto.size(), 35);
        if (i.coluna() == 1 && (i.texto == " 4" || i.texto == " 5" || i.texto == " 6")) itens << i.texto;
    }
    EXPECT_EQ(ultimaPagina, 2);
    EXPECT_EQ(pagina38, 1);
    EXPECT_EQ(pagina39, 2);
    EXPECT_EQ(itens, (QStringList{" 4", " 6"}));
    EXPECT_FALSE(texto.contains(u"COLUNA 5"_s));

    // With an entity and a period: the entity's name, its key and the period.
    escolher(t.CMBRAZAOSOCIAL, u"ALFA LTDA"_s);
    escolher(t.CMBDATA, u"MES/ANO"_s);
    QTest::keyClicks(t.MSKDATA, "032020");
    impressora->itens.clear();
    t.BtImp_Click();
    const QString comEntidade = paginas().join('\n');
    EXPECT_TRUE(comEntidade.contains(u"RAZAO SOCIAL .:ALFA LTDA"_s));
    EXPECT_TRUE(comEntidade.contains(u"Filtro.: EMISSÃO MES/ANO 03/2020"_s));
    EXPECT_TRUE(comEntidade.contains(u"Relatorio .: PADRÃO-+RAZAO - Ordenadas Por .: TEMPO"_s));

    // The synthetic view prints nothing and shows no success: it says so,
    // without a printer dialog that would print nothing.
    t.BtImp->show();
    t.OPTSINTETICO->setChecked(true);
    dlg->limpar();
    QTest::mouseClick(t.BtImp, Qt::LeftButton);
    EXPECT_EQ(impressora->documentos, 2);
    EXPECT_EQ(dlg->textos(), QStringList{u"A VISÃO SINTETICA NÃO É IMPRESSA: SELECIONE \"Analitico\" E PESQUISE PARA "
                                         u"IMPRIMIR A LISTAGEM"_s});
    for (const auto &r : dlg->registros) EXPECT_NE(r.tipo, "printer");

    // Another report chosen, and one after a cancel: the picker offers a
    // fresh name box, so the entity chosen before is gone from the key, the
    // grouping check and the printed heading alike.
    for (const bool cancelar : {false, true}) {
        SCOPED_TRACE(cancelar);
        if (cancelar) {
            escolher(t.CMBOPCAO, u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s);
            escolher(t.CMBRAZAOSOCIAL, u"ALFA LTDA"_s);
            t.BTCANCELAR_Click();
            escolher(t.CMBSEL, u"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO"_s);
        }
        escolher(t.CMBOPCAO, u"45-PENDENCIAS COM O SERVIÇO"_s);
        EXPECT_TRUE(t.CMBRAZAOSOCIAL->currentText().isEmpty());
        EXPECT_TRUE(t.LBLCRS.isEmpty());
        EXPECT_TRUE(t.CHKAGRP_RAZAO->isVisibleTo(t.FRAAGRUPAMENTO));
        t.GRIDDADOS->setLinhas(linhas);
        t.BtImp->show();
        impressora->itens.clear();
        t.BtImp_Click();
        const QString semEntidade = paginas().join('\n');
        EXPECT_FALSE(semEntidade.contains(u"ALFA LTDA"_s));
        EXPECT_TRUE(semEntidade.contains(u"Relatorio .: PADRÃO-GERAL"_s));
    }
}

// The computer code is read as a 16-bit number: a label that is none is a
// failure of the print button, with no printer dialog.
TEST_P(Pendencias, AComputerCodeThatIsNoNumberEndsThePrintInItsHandler) {
    auto &t = relatorio(u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s);
    t.GRIDDADOS->setLinhas({QVector<QString>(28, u"1"_s)});
    t.BtImp->show();
    for (const char *codigo : {"PC", "70000"}) {
        SCOPED_TRACE(codigo);
        setContextoPainel([codigo] {
            return RotulosSessao{u"7"_s, u"1"_s, QString::fromLatin1(codigo), u"PC01"_s};
        });
        dlg->limpar();
        dlg->registros.clear();
        EXPECT_THROW(t.BtImp_Click(), ProgramaEncerrado);
        ASSERT_EQ(dlg->textos().size(), 2);
        EXPECT_TRUE(dlg->textos()[0].contains(u" CODIGO S720040 -BtImp_Click#"_s)) << dlg->textos()[0].toStdString();
        for (const auto &r : dlg->registros) EXPECT_NE(r.tipo, "printer");
        EXPECT_EQ(impressora->documentos, 0);
    }
}

TEST_P(Pendencias, ExportWritesTheGridUnderItsTitle) {
    auto &t = relatorio(u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s);
    t.BTPESQUISAR_Click();
    const ExportacaoDeTeste exportacao(t.BTEXCEL);
    const QStringList &abertos = exportacao.abertos;
    ASSERT_EQ(abertos.size(), 1);
    LeitorXlsx x(abertos[0]);
    ASSERT_TRUE(x.ok);
    EXPECT_EQ(x.texto("B1"), u"RELATORIO DEREC"_s);
    EXPECT_EQ(x.texto("A3"), u"ID"_s);
    EXPECT_EQ(x.texto("AB3"), u"STATUS DO PROCESSO"_s);
    EXPECT_EQ(x.texto("D4"), u"PLACA MAE"_s);
    EXPECT_EQ(x.maiorLinha, 6);
    EXPECT_FALSE(t.BTEXCEL->isVisible());
}

KORV_NOS_DOIS_MOTORES(Pendencias);

}  // namespace
