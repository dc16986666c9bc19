// The process query: statistics of the catalogue, every filter of the
// search with the statistics of its result, the grouping key and the
// printed lists, and the printer dialog.
#include "catalogue/consulta_processos.h"
#include "catalogue/relatorios_processos.h"
#include "catalogo_fixture.h"

#include "core/globais.h"
#include "platform/area_trabalho.h"
#include "platform/encerrar.h"
#include "support/escolha_lista.h"
#include "ui/kit.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// Fixture shared by the cases, which run once for each database engine. abrir() hands out a fresh
// screen with the operation already picked; pses() and contagens() read the grid and the
// statistics panel back as lists, so that one comparison covers a whole result, its order
// included.
class Consulta : public CatalogoTeste {
protected:
    // The order counts: the screen closes while the base fixture is still up, and the case's own
    // database is dropped last, once the base has finished its own teardown. An empty name means
    // that no such database was made, so nothing is dropped.
    void TearDown() override {
        fecharTela<SIS_FRMAJUDA_CSTA_PSEPRC>();
        CatalogoTeste::TearDown();
        if (!proprio.isEmpty()) apagarBancoMysqlProprio(proprio);
    }
    // A case that changes a table's structure works, on the server, on a
    // database of its own (a change of structure ends the case's transaction).
    void usarBancoProprio() {
        // On the other engine the case stays on the fixture's ordinary database and the name stays
        // empty, which also tells TearDown that there is nothing to drop.
        if (motor() != Motor::MySQL) return;
        sairDaTransacaoDoCaso();
        // The name goes into the member before the database is created, so TearDown still drops it
        // if a later step here fails.
        proprio = nomeBancoProprio(QStringLiteral("korv_consulta"));
        criarBancoMysqlProprio(proprio);
        // The configuration is pointed at the new database first and the catalogue seeded after
        // it; the new database has none of the rows the cases look for until then.
        escreverConfiguracao(pasta.path(), Motor::MySQL, proprio);
        semearCatalogo();
    }
    // Name of the database made for this case alone; empty when the case uses the ordinary one.
    QString proprio;
    // Closes any screen left open before making a new one, so filters chosen by an earlier table
    // row cannot leak into the next. The screen has to be shown, because isVisible() is false for
    // every child of a window that is not. Do not use a reference from an earlier call once this
    // has run again.
    SIS_FRMAJUDA_CSTA_PSEPRC &abrir() {
        fecharTela<SIS_FRMAJUDA_CSTA_PSEPRC>();
        auto &t = tela<SIS_FRMAJUDA_CSTA_PSEPRC>();
        t.show();
        escolher(t.CMBSEL, u"CPSE-CONSULTAR PROCESSOS"_s);
        return t;
    }
    // Codes of the listed processes in grid order, so a comparison checks the sorting too. Row 0
    // holds the headings and is skipped; a grid with headings alone gives an empty list.
    static QStringList pses(SIS_FRMAJUDA_CSTA_PSEPRC &t) {
        QStringList l;
        for (int r = 1; r < t.GRIDDADOS->Rows(); ++r) l << t.GRIDDADOS->TextMatrix(r, 0);
        return l;
    }
    // Thirteen texts: the grand total, the eleven status totals, then the processes without a
    // status. Position n of the list is therefore status n for 1 to 11, while the same status sits
    // at index n - 1 of LBLTOTAL and LBLPER.
    static QStringList contagens(SIS_FRMAJUDA_CSTA_PSEPRC &t) {
        QStringList l{t.LBLTOTAL_PSE->text()};
        for (QLabel *x : t.LBLTOTAL) l << x->text();
        l << t.LBLTOTAL_SS->text();
        return l;
    }
};

// The five buttons of the top bar: each 1000 twips square at its column,
// with a picture and its caption.
TEST_P(Consulta, BarButtonsWithPicturesAtTheirColumns) {
    SIS_FRMAJUDA_CSTA_PSEPRC &t = abrir();
    // The left edges are in twips and pass through kit::px like the size, so the check follows the
    // conversion the screen kit uses and not fixed pixels.
    const struct {
        QPushButton *botao;
        const char *legenda;
        int esquerda;
    } casos[] = {
        {t.BTCANCELAR, "&Cancelar", 3720}, {t.BTPESQUISAR, "&Pesquisar", 7560}, {t.BTEXCEL, "&Exportar", 8640},
        {t.BtImp, "&Imprimir", 9720},      {t.BTSAIR, "SAIR", 10800},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.legenda);
        // The ampersand marks the shortcut letter in Qt; text() returns it unresolved, so it
        // belongs to the expected caption.
        EXPECT_EQ(c.botao->text(), QString::fromUtf8(c.legenda));
        EXPECT_FALSE(c.botao->icon().isNull());
        EXPECT_EQ(c.botao->geometry(), QRect(kit::px(c.esquerda), 0, kit::px(1000), kit::px(1000)));
    }
}

TEST_P(Consulta, StatisticsOfTheWholeCatalogueOnEnteringTheQuery) {
    // abrir() would pick the operation at once, and the first checks need the start state before
    // any pick.
    fecharTela<SIS_FRMAJUDA_CSTA_PSEPRC>();
    auto &t = tela<SIS_FRMAJUDA_CSTA_PSEPRC>();
    t.show();
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_TRUE(t.FRADADOS->isVisible());
    EXPECT_FALSE(t.TABGERAL->isVisible());
    EXPECT_FALSE(t.BTCANCELAR->isVisible());
    escolher(t.CMBSEL, u"CPSE-CONSULTAR PROCESSOS"_s);
    // TEXTO_SQL is a global that holds the statement last issued, so it is read straight after the
    // pick. The comparison is to the letter, double blanks included.
    EXPECT_EQ(TEXTO_SQL, u"SELECT  * from korvande_doc_pse_processo  WHERE SIT_REG='E'"_s);
    EXPECT_EQ(t.LBLPROCESSO, u"INFORMAR"_s);
    EXPECT_TRUE(t.TABGERAL->TabVisible(0) && t.TABGERAL->TabVisible(1));
    EXPECT_FALSE(t.TABGERAL->TabVisible(2));
    EXPECT_FALSE(t.BTPESQUISAR->isVisible());
    EXPECT_EQ(t.CMBRELATORIO->currentText(), u"PADRÃO"_s);
    EXPECT_EQ(t.CMBORDENAR->currentText(), u"CODIGO"_s);
    // 10 active processes: 6 of status 11, 2 of status 1, one null and one 12.
    EXPECT_EQ(contagens(t), (QStringList{"10", "2", "0", "0", "0", "0", "0", "0", "0", "0", "0", "6", "2"}));
    // Shares are of the grand total with two decimals: 2 of 10 gives 20,00 for status 1, and 6 of
    // 10 gives 60,00 for status 11 at index 10. The null and the 12 together make the 20,00
    // without a status.
    EXPECT_EQ(t.LBLPER[0]->text(), u"20,00"_s);
    EXPECT_EQ(t.LBLPER[10]->text(), u"60,00"_s);
    EXPECT_EQ(t.LBLPER[5]->text(), u"0,00"_s);
    EXPECT_EQ(t.LBLPER_SS->text(), u"20,00"_s);
}

TEST_P(Consulta, TheSubjectCodeShowsOncePicked) {
    auto &t = abrir();
    EXPECT_TRUE(t.CMBDOC_AST->isVisible());
    // The label is hidden before a pick and not merely empty. Its later value, 1, is the key of
    // CADASTROS, the same one the grid shows in its AST column.
    EXPECT_FALSE(t.LBLLAST->isVisible());
    escolher(t.CMBDOC_AST, u"CADASTROS"_s);
    EXPECT_TRUE(t.LBLLAST->isVisible());
    EXPECT_EQ(t.LBLLAST->text(), u"1"_s);
}

// A pick whose read fails is recorded under the routine's own code and name.
TEST_P(Consulta, AFailedPickIsRecordedUnderItsCode) {
    usarBancoProprio();
    // A fatal assertion inside a helper leaves only that helper, so the case has to stop itself
    // when its database could not be prepared.
    if (HasFatalFailure()) return;
    // Each row names the table to take away, the action that reads it, and the code and routine
    // name that must be recorded. korvande18_modulo appears twice with different results, which
    // shows that the record follows the routine and not the table.
    const struct {
        const char *tabela;
        std::function<void(SIS_FRMAJUDA_CSTA_PSEPRC &)> escolha;
        const char *local, *rotina;
    } casos[] = {
        {"korvande_doc_ast_topico", [](auto &t) { escolher(t.CMBDOC_AST, u"CADASTROS"_s); }, "S-0679-00005", "CMBDOC_AST_Click"},
        {"korvande18_modulo", [](auto &t) { escolher(t.CMBMODULOKORVANDE, t.CMBMODULOKORVANDE->itemText(0)); }, "S113043",
         "CMBMODULOKORVANDE_Click"},
        {"korvande_doc_pse_processo", [](auto &t) { t.MOSTRAR_OBJETOS(); }, "S-0679-00006", "MOSTRAR_OBJETOS"},
        {"korvande18_modulo", [](auto &t) { t.CARREGAR_GRIDPROCESSO(); }, "D147061", "CARREGAR_GRIDPROCESSO"},
        {"korvande_doc_pse_processo_status",
         [](auto &t) { escolher(t.CMBSTATUS_PROCESSO, t.CMBSTATUS_PROCESSO->itemText(0)); }, "S113044",
         "CMBSTATUS_PROCESSO_Click"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tabela);
        // The screen is opened while the tables are still complete, since opening it reads the
        // process table itself and would fail before the action under test.
        auto &t = abrir();
        // Renaming makes the read fail without losing the rows, so the next table row finds the
        // catalogue as it was.
        sql(QStringLiteral("ALTER TABLE %1 RENAME TO fora_tmp").arg(QLatin1String(c.tabela)));
        // Both globals are emptied first, so that values recorded by the previous table row cannot
        // satisfy the checks.
        LOCAL_ERRO.clear();
        ROTINA_ERRO.clear();
        // The end of the program arrives here as an exception. EXPECT is used and not ASSERT
        // because the table must get its name back even when nothing was thrown; otherwise the
        // next rename to fora_tmp would collide.
        EXPECT_THROW(c.escolha(t), ProgramaEncerrado);
        sql(QStringLiteral("ALTER TABLE fora_tmp RENAME TO %1").arg(QLatin1String(c.tabela)));
        EXPECT_EQ(LOCAL_ERRO, QString::fromLatin1(c.local));
        EXPECT_EQ(ROTINA_ERRO, QString::fromLatin1(c.rotina));
    }
}

TEST_P(Consulta, AnUnknownModuleListsEveryFormAndTheClearKeepsTheFormBox) {
    auto &t = abrir();
    // The added text has no row in the module table, so the pick finds no code: the code label
    // stays empty and the form box offers the forms of every module.
    t.CMBMODULOKORVANDE->addItem(u"MODULO SEM CADASTRO"_s);
    escolher(t.CMBMODULOKORVANDE, u"MODULO SEM CADASTRO"_s);
    EXPECT_EQ(t.LBLCODCMS->text(), u""_s);
    EXPECT_FALSE(t.CMBFORMULARIO->isHidden());
    EXPECT_EQ(itens(t.CMBFORMULARIO),
              (QStringList{u"FIN_FRMPAGAR"_s, u"SIS_FRMCADASTRO_CLIENTE"_s, u"SIS_FRMCSTA_CLIENTE"_s}));
    EXPECT_TRUE(t.BTPESQUISAR->isVisible());
    // The module's text with no code filters nothing.
    QTest::mouseClick(t.BTPESQUISAR, Qt::LeftButton);
    // One heading row and the ten active processes: the module text was shown in the box, yet the
    // statement carries no condition on F.CMS.
    EXPECT_EQ(t.GRIDDADOS->Rows(), 11);
    EXPECT_FALSE(TEXTO_SQL.contains(u"F.CMS ="_s));
    escolher(t.CMBFORMULARIO, u"SIS_FRMCSTA_CLIENTE"_s);
    EXPECT_EQ(t.LBLCODCFS->text(), u"93"_s);
    QTest::mouseClick(t.BTAPAGADOR, Qt::LeftButton);
    EXPECT_EQ(t.CMBFORMULARIO->currentText(), u""_s);
    EXPECT_EQ(t.CMBMODULOKORVANDE->currentText(), u""_s);
    EXPECT_EQ(t.LBLCODCFS->text(), u""_s);
    EXPECT_EQ(t.LBLCODCMS->text(), u""_s);
    // isHidden() asks whether the widget itself was hidden. isVisible() would not do here, because
    // the search has moved the tab control to the result page and widgets on the other pages
    // report false whatever their own state.
    EXPECT_FALSE(t.CMBFORMULARIO->isHidden() || t.LBLMFORMULARIOKORVA->isHidden() || t.LBLCODCFS->isHidden());
    EXPECT_TRUE(t.BTPESQUISAR->isVisible());
}

TEST_P(Consulta, WithoutOptionsTheStartStateOffersOnlyTheExit) {
    // The operation box takes its options from the active processes of PRC 679. Marking them as
    // retired leaves it with none, which is the state this case needs.
    sql("UPDATE korvande_doc_pse_processo SET SIT_REG = 'X' WHERE PRC = 679");
    fecharTela<SIS_FRMAJUDA_CSTA_PSEPRC>();
    // The message count is taken before the screen is made, so the check proves that opening it
    // adds exactly one message, whatever was recorded earlier.
    const qsizetype antes = dlg->textos().size();
    auto &t = tela<SIS_FRMAJUDA_CSTA_PSEPRC>();
    t.show();
    // Fatal on a mismatch, because last() on an empty list is not allowed.
    ASSERT_EQ(dlg->textos().size(), antes + 1);
    EXPECT_EQ(dlg->textos().last(), u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s);
    EXPECT_EQ(t.CMBSEL->count(), 0);
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_EQ(t.LBLSELECAO_->text(), u"CONSULTA DOS PROCESSOS"_s);
    EXPECT_EQ(t.LBLAJUDA->text(), u"SELECIONE UMA DAS OPÇOES E TECLE ENTER"_s);
    for (QPushButton *b : {t.BTCANCELAR, t.BTPESQUISAR, t.BTEXCEL, t.BtImp}) EXPECT_FALSE(b->isVisible());
    EXPECT_TRUE(t.BTSAIR->isVisible());
}

// Three of seven active processes in status 1; 0, 12 and null count under no status.
TEST_P(Consulta, StatisticsThreeOfSevenAndValuesOutsideTheScale) {
    // The other processes are retired and not deleted, so the figures come out right only if the
    // statistics go by SIT_REG.
    sql("UPDATE korvande_doc_pse_processo SET SIT_REG = 'X' WHERE PSE NOT IN (19, 32, 45, 50, 6791, 9989, 9990)");
    sql("UPDATE korvande_doc_pse_processo SET IDPSE = 1 WHERE PSE IN (19, 32, 45)");
    sql("UPDATE korvande_doc_pse_processo SET IDPSE = 0 WHERE PSE = 50");
    sql("UPDATE korvande_doc_pse_processo SET IDPSE = 12 WHERE PSE = 6791");
    sql("UPDATE korvande_doc_pse_processo SET IDPSE = NULL WHERE PSE = 9989");
    sql("UPDATE korvande_doc_pse_processo SET IDPSE = 11 WHERE PSE = 9990");
    auto &t = abrir();
    // 3 in status 1, 1 in status 11 and 3 without a valid status add up to the 7. The shares are
    // rounded: 3 of 7 is 42,857 and shows as 42,86; 1 of 7 is 14,286 and shows as 14,29.
    EXPECT_EQ(contagens(t), (QStringList{"7", "3", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1", "3"}));
    EXPECT_EQ(t.LBLPER[0]->text(), u"42,86"_s);
    EXPECT_EQ(t.LBLPER[10]->text(), u"14,29"_s);
    EXPECT_EQ(t.LBLPER_SS->text(), u"42,86"_s);
}

// The shares take the decimal sign of the station's regional settings,
// whatever language the program itself speaks.
TEST_P(Consulta, SharesFollowTheStationsRegionalSettings) {
    sql("UPDATE korvande_doc_pse_processo SET SIT_REG = 'X' WHERE PSE NOT IN (19, 32, 45, 50, 6791, 9989, 9990)");
    sql("UPDATE korvande_doc_pse_processo SET IDPSE = 1 WHERE PSE IN (19, 32, 45)");
    // The setting must be in place before the screen opens, because the shares are turned into
    // text when the operation is picked.
    catalogo::setLocaleRegional(QLocale(QLocale::English, QLocale::UnitedStates));
    auto &t = abrir();
    // The labels keep the text they were given on opening, so the Brazilian setting can return
    // before the checks. It is shared by the whole program, and the other cases expect the decimal
    // comma.
    catalogo::setLocaleRegional(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(t.LBLTOTAL[0]->text(), u"3"_s);
    EXPECT_EQ(t.LBLPER[0]->text(), u"42.86"_s);
    EXPECT_EQ(t.LBLPER[5]->text(), u"0.00"_s);
}

TEST_P(Consulta, StatisticsPanelRowsAsDrawn) {
    auto &t = abrir();
    // Builds the expected rectangle from left, top, width and height in twips, converting each
    // value on its own.
    auto em = [](int l, int tp, int lar, int alt) { return QRect(kit::px(l), kit::px(tp), kit::px(lar), kit::px(alt)); };
    EXPECT_EQ(t.LBLTOTAL_PSE->geometry(), em(8400, 240, 975, 360));
    // The twelve captions share one object name and come back in child order, which is what lets
    // index i stand for row i. The count is asserted because the loop indexes the list without a
    // further check.
    const auto legendas = t.FRASTATUS_PSE->findChildren<QLabel *>(u"LBLAJUDAPSE"_s);
    ASSERT_EQ(legendas.size(), 12);
    for (int i = 0; i < 12; ++i) {
        // The status rows start at 600 and go down in steps of 240, so the eleventh lies at 3000.
        // The row without a status stands apart at 3480 and not at the 3240 the step would give.
        const int topo = i < 11 ? 600 + 240 * i : 3480;
        QLabel *total = i < 11 ? t.LBLTOTAL[size_t(i)] : t.LBLTOTAL_SS;
        QLabel *per = i < 11 ? t.LBLPER[size_t(i)] : t.LBLPER_SS;
        EXPECT_EQ(legendas[i]->geometry(), em(120, topo, 8295, 255)) << i;
        EXPECT_EQ(total->geometry(), em(8400, topo, 975, 240)) << i;
        EXPECT_EQ(per->geometry(), em(9360, topo, 735, 240)) << i;
    }
    EXPECT_EQ(legendas[6]->text(), u"60%-AT-AGUARDA TESTES DO PRC-PSE "_s);
    EXPECT_EQ(legendas[11]->text(), u"SEM STATUS DO PROCESSO DEFINIDO"_s);
    const auto cem = t.FRASTATUS_PSE->findChild<QLabel *>(u"LBLpTOTALFORN"_s);
    // findChild gives null when no label has that name, so the pointer is proved before it is
    // used.
    ASSERT_TRUE(cem);
    EXPECT_EQ(cem->text(), u"100 %"_s);
    EXPECT_EQ(cem->geometry(), em(9360, 240, 735, 360));
}

TEST_P(Consulta, EachFilterNarrowsTheSearch) {
    // Each row gives a name for the trace, the picks to make on a fresh screen, and the codes the
    // search must list, in that order.
    const struct {
        const char *nome;
        std::function<void(SIS_FRMAJUDA_CSTA_PSEPRC &)> filtrar;
        QStringList esperados;
    } casos[] = {
        {"none", [](auto &) {}, {"19", "32", "45", "50", "6791", "9989", "9990", "9991", "9992", "9993"}},
        {"subject", [](auto &t) { escolher(t.CMBDOC_AST, u"CADASTROS"_s); }, {"19", "32", "45"}},
        {"topic",
         [](auto &t) {
             // The tree is picked from the top down: the box of a level becomes available through
             // the pick of the level above it.
             escolher(t.CMBDOC_AST, u"FINANÇAS"_s);
             escolher(t.CMBDOC_TOPICO, u"CONTAS"_s);
         },
         {"50"}},
        {"procedure",
         [](auto &t) {
             escolher(t.CMBDOC_AST, u"CADASTROS"_s);
             escolher(t.CMBDOC_TOPICO, u"CLIENTES"_s);
             escolher(t.CMBDOC_PROCEDIMENTO, u"CONSULTA CLIENTE"_s);
         },
         {"45"}},
        {"process",
         [](auto &t) {
             escolher(t.CMBDOC_AST, u"CADASTROS"_s);
             escolher(t.CMBDOC_TOPICO, u"CLIENTES"_s);
             escolher(t.CMBDOC_PROCEDIMENTO, u"CADASTRO CLIENTE"_s);
             escolher(t.CMBPROCESSOS, u"CRS01-CONSULTAR CLIENTE"_s);
         },
         {"32"}},
        {"module", [](auto &t) { escolher(t.CMBMODULOKORVANDE, u"VENDAS"_s); }, {"50"}},
        {"form",
         [](auto &t) {
             // The module comes first because its pick brings up the form box and fills it.
             escolher(t.CMBMODULOKORVANDE, u"PAINEL CONTROLE"_s);
             escolher(t.CMBFORMULARIO, u"SIS_FRMCSTA_CLIENTE"_s);
         },
         {"45"}},
        {"status", [](auto &t) { escolher(t.CMBSTATUS_PROCESSO, u"IT-PROCESSO NOVO-AGUARDA IMPLANTAR"_s); }, {"19", "32"}},
        {"order by name",
         [](auto &t) {
             // Sorted by the option text and not by the code: 32 is CRS01-CONSULTAR CLIENTE and 19
             // is IRS01-CADASTRAR CLIENTE, so 19 comes last although its code is the lowest.
             escolher(t.CMBDOC_AST, u"CADASTROS"_s);
             escolher(t.CMBORDENAR, u"NOME"_s);
         },
         {"32", "45", "19"}},
        {"filters chosen before a cancel",
         [](auto &t) {
             escolher(t.CMBDOC_AST, u"CADASTROS"_s);
             escolher(t.CMBMODULOKORVANDE, u"PAINEL CONTROLE"_s);
             escolher(t.CMBFORMULARIO, u"SIS_FRMCSTA_CLIENTE"_s);
             // After the cancel the operation is picked again and the search must list all ten
             // processes; a subject, module or form code that survived would shorten the list.
             QTest::mouseClick(t.BTCANCELAR, Qt::LeftButton);
             escolher(t.CMBSEL, u"CPSE-CONSULTAR PROCESSOS"_s);
         },
         {"19", "32", "45", "50", "6791", "9989", "9990", "9991", "9992", "9993"}},
        {"filters chosen before a new pick of the operation",
         [](auto &t) {
             escolher(t.CMBDOC_AST, u"CADASTROS"_s);
             escolher(t.CMBDOC_TOPICO, u"CLIENTES"_s);
             escolher(t.CMBMODULOKORVANDE, u"PAINEL CONTROLE"_s);
             escolher(t.CMBFORMULARIO, u"SIS_FRMCSTA_CLIENTE"_s);
             // The same reset is expected without a cancel: picking the operation that is already
             // chosen must drop the tree choices and the filters alike.
             escolher(t.CMBSEL, u"CPSE-CONSULTAR PROCESSOS"_s);
         },
         {"19", "32", "45", "50", "6791", "9989", "9990", "9991", "9992", "9993"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        auto &t = abrir();
        c.filtrar(t);
        QTest::mouseClick(t.BTPESQUISAR, Qt::LeftButton);
        EXPECT_EQ(pses(t), c.esperados);
        EXPECT_EQ(t.LBLITENSELECIONADOS->text(), QStringLiteral("Foram selecionados >> %1 Items").arg(c.esperados.size()));
        EXPECT_TRUE(t.TABGERAL->TabVisible(2));
        EXPECT_EQ(t.TABGERAL->Tab(), 2);
        EXPECT_TRUE(t.BtImp->isVisible() && t.BTEXCEL->isVisible());
        // After a search the panel counts the rows found and no longer the whole catalogue, so its
        // total follows the expected list.
        EXPECT_EQ(t.LBLTOTAL_PSE->text(), QString::number(c.esperados.size()));
    }
}

// The query's process cover, which no control runs, prints the path of its
// own tree as the manual's process cover does, line for line, the process
// block last.
TEST_P(Consulta, ItsProcessCoverPrintsThePathOfItsOwnTree) {
    auto &t = abrir();
    escolher(t.CMBDOC_AST, u"CADASTROS"_s);
    escolher(t.CMBDOC_TOPICO, u"CLIENTES"_s);
    escolher(t.CMBDOC_PROCEDIMENTO, u"CADASTRO CLIENTE"_s);
    escolher(t.CMBPROCESSOS, u"IRS01-CADASTRAR CLIENTE"_s);
    // Items printed so far are dropped so that paginas() holds this cover alone. The document
    // counter is not reset, so the check below compares against its earlier value.
    impressora->itens.clear();
    const int documentos = impressora->documentos;
    t.RELATORIO_PSE();
    EXPECT_EQ(impressora->documentos, documentos + 1);
    const QStringList p = paginas();
    // Fatal on a mismatch, because the checks below index up to the thirty-sixth line.
    ASSERT_EQ(p.size(), 36);
    const struct {
        // Printed line counted from 1; the checks subtract 1 for the list index.
        int linha;
        QString texto;
    } linhas[] = {{2, u"KORVANDE 18"_s},       {5, u"DPSE-PROCESSOS DO SISTEMA KORVANDE"_s},
                  {9, u"AST  1"_s},            {10, u"CADASTROS"_s},
                  {17, u"TOP  10"_s},          {18, u"CLIENTES"_s},
                  {25, u"PRC  100"_s},         {26, u"CADASTRO CLIENTE"_s},
                  {34, (u"PSE  "_s + t.LBLPSE).trimmed()}, {35, u"IRS01-CADASTRAR CLIENTE"_s}};
    for (const auto &l : linhas) EXPECT_EQ(p[l.linha - 1], l.texto) << l.linha;
    // Lines made of dashes. 4 and 6 enclose the title; each block of the path is a rule, the code,
    // the name and a rule: 8 to 11 for the subject, 16 to 19 for the topic, 24 to 27 for the
    // procedure and 33 to 36 for the process.
    for (int n : {4, 6, 8, 11, 16, 19, 24, 27, 33, 36}) EXPECT_TRUE(p[n - 1].startsWith(u"---"_s)) << n;
}

TEST_P(Consulta, ANewSubjectDropsTheChoicesOfTheOldOne) {
    auto &t = abrir();
    escolher(t.CMBDOC_AST, u"CADASTROS"_s);
    escolher(t.CMBDOC_TOPICO, u"CLIENTES"_s);
    escolher(t.CMBDOC_PROCEDIMENTO, u"CADASTRO CLIENTE"_s);
    escolher(t.CMBPROCESSOS, u"IRS01-CADASTRAR CLIENTE"_s);
    // The second subject is picked with the whole path of the first still chosen. Procedure,
    // process and process code must go, or the search would combine the new subject with a process
    // of the old one and find nothing.
    escolher(t.CMBDOC_AST, u"FINANÇAS"_s);
    EXPECT_EQ(t.CMBDOC_PROCEDIMENTO->currentText(), u""_s);
    EXPECT_EQ(t.CMBPROCESSOS->currentText(), u""_s);
    EXPECT_EQ(t.LBLPSE_CSTA->text(), u""_s);
    QTest::mouseClick(t.BTPESQUISAR, Qt::LeftButton);
    EXPECT_EQ(pses(t), QStringList{u"50"_s});
    // Leaves the grouping key in the global TEXTO_AUX. A bare AST shows that no lower level of the
    // old path still counts as chosen.
    t.IDENTIFICAR_RELATORIO();
    EXPECT_EQ(catalogo::TEXTO_AUX, u"AST"_s);
}

// Enter on a typed name and the wheel over a closed list run no routine, in
// the tree and in the search filters; a pick from the list still does.
TEST_P(Consulta, OnlyAPickFromTheListRunsItsRoutine) {
    auto &t = abrir();
    nadaForaDaLista(t, t.CMBDOC_AST, u"CADASTROS"_s);
    // The pick of a subject is what opens the topic frame, so a frame still hidden proves that the
    // routine did not run.
    EXPECT_FALSE(t.FRATOPICO->isVisible());
    // The real pick follows each negative check because the next box down depends on it. The
    // process box needs none, since nothing further is opened from it here.
    escolher(t.CMBDOC_AST, u"CADASTROS"_s);
    EXPECT_EQ(t.LBLLAST->text(), u"1"_s);
    nadaForaDaLista(t, t.CMBDOC_TOPICO, u"CLIENTES"_s);
    escolher(t.CMBDOC_TOPICO, u"CLIENTES"_s);
    nadaForaDaLista(t, t.CMBDOC_PROCEDIMENTO, u"CADASTRO CLIENTE"_s);
    escolher(t.CMBDOC_PROCEDIMENTO, u"CADASTRO CLIENTE"_s);
    nadaForaDaLista(t, t.CMBPROCESSOS, u"IRS01-CADASTRAR CLIENTE"_s);
    nadaForaDaLista(t, t.CMBMODULOKORVANDE, u"VENDAS"_s);
    escolher(t.CMBMODULOKORVANDE, u"PAINEL CONTROLE"_s);
    nadaForaDaLista(t, t.CMBFORMULARIO, u"SIS_FRMCSTA_CLIENTE"_s);
    nadaForaDaLista(t, t.CMBSTATUS_PROCESSO, u"IT-PROCESSO NOVO-AGUARDA IMPLANTAR"_s);
    escolher(t.CMBSTATUS_PROCESSO, u"IT-PROCESSO NOVO-AGUARDA IMPLANTAR"_s);
    EXPECT_EQ(t.LBLSTATUS_PSE->text(), u"1"_s);
}

// The screen has no keyboard handling of its own: what is typed into any
// of its boxes stays as typed, the operation box in the start state too.
TEST_P(Consulta, TypedTextKeepsItsCase) {
    // Works on the start state first, which abrir() would leave at once by picking the operation.
    fecharTela<SIS_FRMAJUDA_CSTA_PSEPRC>();
    auto &inicio = tela<SIS_FRMAJUDA_CSTA_PSEPRC>();
    inicio.show();
    // lineEdit() is null for a box that cannot be typed into, and the key strokes need a target.
    ASSERT_TRUE(inicio.CMBSEL->lineEdit());
    inicio.CMBSEL->setFocus();
    QTest::keyClicks(inicio.CMBSEL->lineEdit(), "cpse");
    EXPECT_EQ(inicio.CMBSEL->currentText(), u"cpse"_s);
    auto &t = abrir();
    escolher(t.CMBDOC_AST, u"CADASTROS"_s);
    escolher(t.CMBDOC_TOPICO, u"CLIENTES"_s);
    escolher(t.CMBDOC_PROCEDIMENTO, u"CADASTRO CLIENTE"_s);
    escolher(t.CMBMODULOKORVANDE, u"PAINEL CONTROLE"_s);
    // The boxes are looked up and not listed, so one added to the screen later is covered too; its
    // object name in the trace tells which box failed.
    for (QComboBox *c : t.findChildren<QComboBox *>()) {
        SCOPED_TRACE(c->objectName().toStdString());
        ASSERT_TRUE(c->lineEdit());
        // The earlier pick is cleared, so the text compared consists of the typed letters alone.
        c->setEditText(QString());
        QTest::keyClicks(c->lineEdit(), "abc");
        EXPECT_EQ(c->currentText(), u"abc"_s);
    }
}

TEST_P(Consulta, GridColumnsAndTheStatisticsOfTheResult) {
    auto &t = abrir();
    escolher(t.CMBDOC_AST, u"CADASTROS"_s);
    EXPECT_TRUE(t.BTPESQUISAR->isVisible());
    QTest::mouseClick(t.BTPESQUISAR, Qt::LeftButton);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 4);
    ASSERT_EQ(t.GRIDDADOS->Cols(), 16);
    // The complete row of process 19, in column order; it covers the fields that come through the
    // joins as well as those of the process itself.
    const QStringList linha19 = {"19", "IRS01-CADASTRAR CLIENTE", "100", "CADASTRO CLIENTE", "10", "CLIENTES", "1",
                                 "CADASTROS", "92", "SIS_FRMCADASTRO_CLIENTE", "05/03/2019", "1", "PAINEL CONTROLE", "1",
                                 "77", "IT-PROCESSO NOVO-AGUARDA IMPLANTAR"};
    for (int c = 0; c < 16; ++c) EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, c), linha19[c]) << c;
    // Row 3 is process 45, whose status is null. The cell must stay empty and not show 0.
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(3, 13), u""_s);  // null status
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 10), u"REVISÃO"_s);
    // Of the three processes found two are in status 1 and one has no status, hence 66,67 and
    // 33,33 below.
    EXPECT_EQ(contagens(t), (QStringList{"3", "2", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1"}));
    EXPECT_EQ(t.LBLPER[0]->text(), u"66,67"_s);
    EXPECT_EQ(t.LBLPER_SS->text(), u"33,33"_s);

    // A search without match: the message, the panel keeps the last figures.
    escolher(t.CMBSTATUS_PROCESSO, u"HD-HOMOLOGADO-DOCUMENTADO-OK"_s);
    QTest::mouseClick(t.BTPESQUISAR, Qt::LeftButton);
    EXPECT_EQ(dlg->textos().last(), u"NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"_s);
    EXPECT_EQ(dlg->ultima()->titulo, u"ATENÇÃO"_s);
    // The heading row remains, so an empty result is one row and not zero.
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_FALSE(t.TABGERAL->TabVisible(2));
    EXPECT_FALSE(t.BtImp->isVisible());
    // The 3 is left from the search before; a search without a match does not recount the panel.
    EXPECT_EQ(t.LBLTOTAL_PSE->text(), u"3"_s);

    // A new subject hides the result and the print button.
    QTest::mouseClick(t.BTAPAGASTUSPSE, Qt::LeftButton);
    // With the status filter cleared the subject matches again, which brings back the print button
    // and the result page that the next pick must hide.
    QTest::mouseClick(t.BTPESQUISAR, Qt::LeftButton);
    EXPECT_TRUE(t.BtImp->isVisible());
    escolher(t.CMBDOC_AST, u"FINANÇAS"_s);
    EXPECT_FALSE(t.BtImp->isVisible());
    EXPECT_FALSE(t.TABGERAL->TabVisible(2));
}

// One row found: the statement of the filters and the order, the columns'
// layout, the item label and the status figures of that row.
TEST_P(Consulta, OneRowResultStatementAndColumns) {
    // The beginning common to every search, compared to the letter with its double blanks. The
    // joins hang in a chain from the process: procedure, topic and subject on one side, form and
    // module through the procedure on the other. The status hangs directly on the process, and the
    // SIT_REG condition names the process alone.
    const QString base = u"select A.PSE,A.IDPSE,A.PROCESSO,A.PRC,A.SEL,A.NR_DSIC,A.DATA,B.NOME_PROCEDIMENTO,B.TOP,B.CFS,"
                         "C.NOME_TOPICO,C.AST,D.ASSUNTO,F.CMS,F.FORMULARIO,F.DATA_REVISAO,M.NOME_MODULO,E.STATUS_PROCESSO "
                         " from korvande_doc_pse_processo AS A"
                         " LEFT JOIN korvande_doc_ast_procedimento AS B ON B.PRC=A.PRC"
                         " LEFT JOIN korvande_doc_ast_topico  AS C ON C.TOP=B.TOP"
                         " LEFT JOIN korvande_doc_ast  AS D ON D.AST=C.AST"
                         " LEFT JOIN korvande18_formulario  AS F ON F.CFS=B.CFS"
                         " LEFT JOIN korvande18_modulo  AS M ON M.CMS=F.CMS"
                         " LEFT JOIN korvande_doc_pse_processo_status  AS E ON E.IDPSE=A.IDPSE"
                         " WHERE A.SIT_REG ='E'"_s;
    auto &t = abrir();
    escolher(t.CMBDOC_AST, u"CADASTROS"_s);
    escolher(t.CMBSTATUS_PROCESSO, u"HD-HOMOLOGADO-DOCUMENTADO-OK"_s);
    // The order is set without going through a pick, since the search takes it from the text of
    // the box. This first search finds nothing for the subject, but the statement can still be
    // read afterwards.
    t.CMBORDENAR->setCurrentText(u"NOME"_s);
    QTest::mouseClick(t.BTPESQUISAR, Qt::LeftButton);
    EXPECT_TRUE(TEXTO_SQL.startsWith(base));
    EXPECT_TRUE(TEXTO_SQL.endsWith(u" Order by A.SEL"_s));
    // The status is dropped because no process of this subject has it, and the second search must
    // find a row.
    QTest::mouseClick(t.BTAPAGASTUSPSE, Qt::LeftButton);
    escolher(t.CMBDOC_TOPICO, u"CLIENTES"_s);
    escolher(t.CMBDOC_PROCEDIMENTO, u"CONSULTA CLIENTE"_s);
    // An empty order box falls back to the process code.
    t.CMBORDENAR->setCurrentText(QString());
    QTest::mouseClick(t.BTPESQUISAR, Qt::LeftButton);
    EXPECT_TRUE(TEXTO_SQL.endsWith(u" Order by A.PSE"_s));
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), u"Foram selecionados >> 1 Items"_s);
    EXPECT_TRUE(t.LBLITENSELECIONADOS->isVisible() && t.BtImp->isVisible() && t.BTEXCEL->isVisible());
    EXPECT_EQ(t.TABGERAL->Tab(), 2);
    EXPECT_EQ(t.LBLTOTAL_PSE->text(), u"1"_s);
    // Column 13 holds the status of the single row and tells which share must read 100,00: an
    // empty cell leads to the figure without a status, while a status such as 11 would lead to
    // index 10.
    const QString status = t.GRIDDADOS->TextMatrix(1, 13);
    QLabel *per = status.isEmpty() ? t.LBLPER_SS : t.LBLPER[size_t(status.toInt() - 1)];
    EXPECT_EQ(per->text(), u"100,00"_s);
    // Expected width and alignment for each of the sixteen columns, in the order of the titles
    // below.
    const struct {
        int largura;
        Alinhamento a;
    } colunas[16] = {{1000, Alinhamento::Centro}, {6000, Alinhamento::Esquerda}, {1000, Alinhamento::Esquerda},
                     {6000, Alinhamento::Esquerda}, {1000, Alinhamento::Esquerda}, {6000, Alinhamento::Esquerda},
                     {1000, Alinhamento::Centro}, {6000, Alinhamento::Esquerda}, {1000, Alinhamento::Centro},
                     {6000, Alinhamento::Esquerda}, {1500, Alinhamento::Centro}, {1000, Alinhamento::Centro},
                     {6000, Alinhamento::Esquerda}, {1000, Alinhamento::Esquerda}, {1000, Alinhamento::Esquerda},
                     {8000, Alinhamento::Esquerda}};
    const QStringList titulos = {"PSE", "PROCESSO", "PRC", "PROCEDIMENTO", "TOP", "TOPICO", "AST", "ASSUNTO",
                                 "CFS", "FORMULARIO", "REVISÃO", "CMS", "MODULO", "SPSE", "DSIC", "STATUS DO PROCESSO"};
    for (int c = 0; c < 16; ++c) {
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, c), titulos[c]) << c;
        EXPECT_EQ(t.GRIDDADOS->ColWidth(c), colunas[c].largura) << c;
        EXPECT_EQ(t.GRIDDADOS->ColAlignment(c), colunas[c].a) << c;
    }
}

// Only the process row is taken by its SIT_REG; a missing joined row leaves
// its cells empty.
// A code caption that is no number goes to the statement as a value and
// matches no process, on both engines (not the rows keyed 0).
TEST_P(Consulta, ACodeThatIsNoNumberMatchesNothing) {
    // A full chain keyed 0, from subject to process. MySQL turns a text such as abc into 0 when it
    // compares it with a number, so without these rows a wrong match would go unnoticed.
    sql("INSERT INTO korvande_doc_ast (AST, ASSUNTO, SIT_REG) VALUES (0, 'ZERO', 'E')");
    sql("INSERT INTO korvande_doc_ast_topico (TOP, AST, NOME_TOPICO, SIT_REG) VALUES (0, 0, 'TZERO', 'E')");
    sql("INSERT INTO korvande_doc_ast_procedimento (PRC, TOP, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES (0, 0, 'PZERO', 0, 'E')");
    sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (7, 0, 'SZERO', 'E')");
    // The first text would equal key 0 under such a conversion. The second would list every active
    // process if it became part of the statement's wording and not a value.
    for (const QString &codigo : {u"abc"_s, u"0 OR 1=1"_s}) {
        SCOPED_TRACE(codigo.toStdString());
        // The search is called directly, because a pick on the screen sets the code caption only
        // to codes from the catalogue.
        catalogo::FiltroProcessos f;
        f.ast = codigo;
        EXPECT_TRUE(catalogo::pesquisarProcessos(f, {u"PSE"_s}).isEmpty());
    }
}

TEST_P(Consulta, RetiredJoinedRowsStillNameTheProcess) {
    sql("UPDATE korvande_doc_ast_procedimento SET SIT_REG = 'X' WHERE PRC = 100");
    sql("UPDATE korvande_doc_ast SET SIT_REG = 'X' WHERE AST = 1");
    // Its procedure code has no row in the procedure table, so topic, subject, form and module are
    // missing too. The status is still found, since that join uses the process's own IDPSE.
    sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, PROCESSO, IDPSE, SIT_REG) VALUES (60, 999, 'ORFAO', NULL, 11, 'E')");
    auto &t = abrir();
    escolher(t.CMBSTATUS_PROCESSO, u"HD-HOMOLOGADO-DOCUMENTADO-OK"_s);
    // The status was picked only to bring up the search button; clearing it again lets the search
    // run without a filter.
    QTest::mouseClick(t.BTAPAGASTUSPSE, Qt::LeftButton);
    QTest::mouseClick(t.BTPESQUISAR, Qt::LeftButton);
    // Result rows start at 1, so 0 can stand for a process that was not found.
    int r19 = 0, r60 = 0;
    for (int r = 1; r < t.GRIDDADOS->Rows(); ++r) {
        if (t.GRIDDADOS->TextMatrix(r, 0) == u"19"_s) r19 = r;
        if (t.GRIDDADOS->TextMatrix(r, 0) == u"60"_s) r60 = r;
    }
    ASSERT_TRUE(r19 && r60);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(r19, 3), u"CADASTRO CLIENTE"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(r19, 7), u"CADASTROS"_s);
    // Columns 3 to 12 come through the missing procedure. Column 2 is left out because PRC is read
    // from the process itself.
    for (int c : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) EXPECT_EQ(t.GRIDDADOS->TextMatrix(r60, c), u""_s) << c;
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(r60, 15), u"HD-HOMOLOGADO-DOCUMENTADO-OK"_s);
}

TEST_P(Consulta, GroupingKeyChoosesTheLayout) {
    // Each row gives the picks, the key they must produce and the layout chosen for it. The
    // subject stands first without a sign and every other part is added with a plus, so a key
    // without a subject begins with one.
    const struct {
        const char *nome;
        std::function<void(SIS_FRMAJUDA_CSTA_PSEPRC &)> filtrar;
        const char *chave;
        ListaProcessos lista;
    } casos[] = {
        {"none", [](auto &) {}, "", ListaProcessos::Geral},
        {"subject", [](auto &t) { escolher(t.CMBDOC_AST, u"CADASTROS"_s); }, "AST", ListaProcessos::Assunto},
        {"subject and topic",
         [](auto &t) {
             escolher(t.CMBDOC_AST, u"CADASTROS"_s);
             escolher(t.CMBDOC_TOPICO, u"CLIENTES"_s);
         },
         "AST+TOP", ListaProcessos::AssuntoTopico},
        {"subject and module",
         [](auto &t) {
             // This combination has no layout of its own and falls back to the general list.
             escolher(t.CMBDOC_AST, u"CADASTROS"_s);
             escolher(t.CMBMODULOKORVANDE, u"PAINEL CONTROLE"_s);
         },
         "AST+CMS", ListaProcessos::Geral},
        {"module and status",
         [](auto &t) {
             escolher(t.CMBMODULOKORVANDE, u"PAINEL CONTROLE"_s);
             escolher(t.CMBSTATUS_PROCESSO, u"IT-PROCESSO NOVO-AGUARDA IMPLANTAR"_s);
         },
         "+CMS+SPSE", ListaProcessos::GeralEstreita},
        {"module, form and status",
         [](auto &t) {
             // The key is matched as a whole: module with status gives the narrow general list,
             // but the form added between them brings back the ordinary one.
             escolher(t.CMBMODULOKORVANDE, u"PAINEL CONTROLE"_s);
             escolher(t.CMBFORMULARIO, u"SIS_FRMCADASTRO_CLIENTE"_s);
             escolher(t.CMBSTATUS_PROCESSO, u"IT-PROCESSO NOVO-AGUARDA IMPLANTAR"_s);
         },
         "+CMS+CFS+SPSE", ListaProcessos::Geral},
        {"subject and status",
         [](auto &t) {
             escolher(t.CMBDOC_AST, u"CADASTROS"_s);
             escolher(t.CMBSTATUS_PROCESSO, u"IT-PROCESSO NOVO-AGUARDA IMPLANTAR"_s);
         },
         "AST+SPSE", ListaProcessos::AssuntoStatus},
        {"filters chosen before a cancel",
         [](auto &t) {
             escolher(t.CMBDOC_AST, u"CADASTROS"_s);
             escolher(t.CMBMODULOKORVANDE, u"PAINEL CONTROLE"_s);
             escolher(t.CMBFORMULARIO, u"SIS_FRMCSTA_CLIENTE"_s);
             QTest::mouseClick(t.BTCANCELAR, Qt::LeftButton);
             escolher(t.CMBSEL, u"CPSE-CONSULTAR PROCESSOS"_s);
         },
         "", ListaProcessos::Geral},
        {"filters chosen before a new pick of the operation",
         [](auto &t) {
             escolher(t.CMBDOC_AST, u"CADASTROS"_s);
             escolher(t.CMBMODULOKORVANDE, u"PAINEL CONTROLE"_s);
             escolher(t.CMBSTATUS_PROCESSO, u"IT-PROCESSO NOVO-AGUARDA IMPLANTAR"_s);
             escolher(t.CMBSEL, u"CPSE-CONSULTAR PROCESSOS"_s);
         },
         "", ListaProcessos::Geral},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        auto &t = abrir();
        c.filtrar(t);
        t.IDENTIFICAR_RELATORIO();
        EXPECT_EQ(catalogo::TEXTO_AUX, QString::fromLatin1(c.chave));
        EXPECT_EQ(listaDaChave(catalogo::TEXTO_AUX), c.lista);
    }
}

TEST_P(Consulta, PrintedListPagesAndFooters) {
    // 45 more processes of the client register: 48 rows with the subject.
    for (int i = 0; i < 45; ++i)
        sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, IDPSE, SIT_REG) VALUES (?, 100, ?, 1, 'E')",
            {1000 + i, QStringLiteral("EXTRA %1").arg(i)});
    // The title is the firm the main panel shows, whatever the global
    // settings record holds by then.
    setContextoPainel([this] {
        return RotulosSessao{cus, QStringLiteral("1"), cudru, QStringLiteral("PC01"), QStringLiteral("MUREN LTDA")};
    });
    // The record is given another firm on purpose, so the title can be right only if it is taken
    // from the panel's labels.
    CONFIGURACAO_SISTEMA.EMPRESA = QStringLiteral("OUTRA FIRMA");
    auto &t = abrir();
    escolher(t.CMBDOC_AST, u"CADASTROS"_s);
    escolher(t.CMBDOC_TOPICO, u"CLIENTES"_s);
    QTest::mouseClick(t.BTPESQUISAR, Qt::LeftButton);
    // A printer name stands for an accepted dialog; an empty one stands for a cancelled dialog.
    dlg->impressora = QStringLiteral("HP");
    QTest::mouseClick(t.BtImp, Qt::LeftButton);
    EXPECT_EQ(impressora->documentos, 1);
    EXPECT_TRUE(impressora->paisagem());
    EXPECT_EQ(dlg->textos().last(), u"Relatorios Impressos Com Sucesso !!!!"_s);
    EXPECT_FALSE(t.BtImp->isVisible());
    EXPECT_EQ(t.PAGINA, 2);
    const QString texto = paginas().join('\n');
    EXPECT_TRUE(texto.startsWith(u"MUREN LTDA"_s));
    EXPECT_FALSE(texto.contains(u"OUTRA FIRMA"_s));
    EXPECT_TRUE(texto.contains(u"ASSUNTO .:1-CADASTROS"_s));
    EXPECT_TRUE(texto.contains(u"TOPICO .:10-CLIENTES"_s));
    // The grouping key appears in the printed heading together with the kind of report and the
    // order, so a change to how the key is spelled also changes the paper.
    EXPECT_TRUE(texto.contains(u"CPSE-CONSULTAR PROCESSOS    Relatorio .: PADRÃO-AST+TOP - Ordenadas Por .: CODIGO"_s));
    EXPECT_TRUE(texto.contains(u"Foram selecionados >> 48 Items"_s));
    // Threshold 55: rows 1 to 40 on the first page, the rest on the second.
    int paginaDa41 = 0, paginaDa40 = 0;
    // Printed items carry no row number, so a row is found by its option text. A page of 0 means
    // that the text was never printed, which fails the checks as well.
    for (int r = 1; r < t.GRIDDADOS->Rows(); ++r) {
        const QString sel = t.GRIDDADOS->TextMatrix(r, 1);
        for (const auto &i : impressora->itens) {
            if (i.texto != sel) continue;
            if (r == 40) paginaDa40 = i.pagina;
            if (r == 41) paginaDa41 = i.pagina;
        }
    }
    EXPECT_EQ(paginaDa40, 1);
    EXPECT_EQ(paginaDa41, 2);
    EXPECT_TRUE(texto.contains(u"RELPSE"_s));
    EXPECT_TRUE(texto.contains(u"Pág .: 1"_s));
    EXPECT_TRUE(texto.contains(u"Pág .: 2"_s));
}

// The subject list: threshold 72 puts rows 1 to 57 on the first page; a row
// without option text prints nothing but still counts.
TEST_P(Consulta, SubjectListBreaksAfterFiftySevenRows) {
    for (int i = 0; i < 60; ++i)
        sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, IDPSE, SIT_REG) VALUES (?, 100, ?, 1, 'E')",
            {1000 + i, QStringLiteral("EXTRA %1").arg(i, 2, 10, QLatin1Char('0'))});
    auto &t = abrir();
    escolher(t.CMBDOC_AST, u"CADASTROS"_s);
    QTest::mouseClick(t.BTPESQUISAR, Qt::LeftButton);
    // The 60 added and the 3 seeded processes of the subject, plus the heading row.
    ASSERT_EQ(t.GRIDDADOS->Rows(), 64);
    // Changed in the grid after the search, which works because the list is printed from the grid
    // and not from a new query. Row 58 must still open the second page, so the blank row keeps its
    // place in the count.
    t.GRIDDADOS->setTextMatrix(5, 1, QString());
    dlg->impressora = QStringLiteral("HP");
    QTest::mouseClick(t.BtImp, Qt::LeftButton);
    EXPECT_EQ(t.PAGINA, 2);
    // Page and point size of the first printed item with the row's option text, or a pair of zeros
    // when it was not printed.
    auto paginaDe = [&](int r) {
        const QString sel = t.GRIDDADOS->TextMatrix(r, 1);
        for (const auto &i : impressora->itens)
            if (i.texto == sel) return std::pair{i.pagina, i.pontos};
        return std::pair{0, 0};
    };
    EXPECT_EQ(paginaDe(57), std::pair(1, 6));
    EXPECT_EQ(paginaDe(58), std::pair(2, 6));
    const QString texto = paginas().join('\n');
    EXPECT_TRUE(texto.contains(u"ASSUNTO .:1-CADASTROS"_s));
    EXPECT_FALSE(texto.contains(u"MODULO .:"_s));
    EXPECT_TRUE(texto.contains(u"Relatorio .: PADRÃO-AST - Ordenadas Por .: CODIGO"_s));
    // The mark appears once on each of the two pages.
    EXPECT_EQ(texto.count(u"RELPSE"_s), 2);
}

// The general list passes the option text through "000000": a number gets at
// least six digits, its sign before them; any other text prints unchanged.
TEST_P(Consulta, GeneralListPadsANumericOptionText) {
    auto &t = abrir();
    // Picked and cleared at once to bring up the search button. With no filter left the key is
    // empty, which selects the general list.
    escolher(t.CMBSTATUS_PROCESSO, u"HD-HOMOLOGADO-DOCUMENTADO-OK"_s);
    QTest::mouseClick(t.BTAPAGASTUSPSE, Qt::LeftButton);
    QTest::mouseClick(t.BTPESQUISAR, Qt::LeftButton);
    // The three rows used below must exist: one with a plain number, one with a negative number
    // and one with its ordinary text.
    ASSERT_GE(t.GRIDDADOS->Rows(), 4);
    t.GRIDDADOS->setTextMatrix(1, 1, u"12"_s);
    t.GRIDDADOS->setTextMatrix(2, 1, u"-5"_s);
    // Read from the grid before printing, so the expected text is whatever the catalogue holds.
    const QString outro = t.GRIDDADOS->TextMatrix(3, 1);
    dlg->impressora = QStringLiteral("HP");
    QTest::mouseClick(t.BtImp, Qt::LeftButton);
    QStringList textos;
    for (const auto &i : impressora->itens) textos << i.texto;
    EXPECT_TRUE(textos.contains(u"000012"_s));
    EXPECT_TRUE(textos.contains(u"-000005"_s)) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos.contains(outro));
}

// After a search: a status pick adds "+SPSE" to the key and keeps the print
// button; the tree's clear drops the subject part and leaves the buttons,
// the procedure code and the process text.
TEST_P(Consulta, StatusPickAndTreeClearAfterASearch) {
    auto &t = abrir();
    escolher(t.CMBDOC_AST, u"CADASTROS"_s);
    escolher(t.CMBDOC_TOPICO, u"CLIENTES"_s);
    escolher(t.CMBDOC_PROCEDIMENTO, u"CADASTRO CLIENTE"_s);
    escolher(t.CMBPROCESSOS, u"IRS01-CADASTRAR CLIENTE"_s);
    QTest::mouseClick(t.BTPESQUISAR, Qt::LeftButton);
    ASSERT_TRUE(t.BtImp->isVisible());
    // Unlike a new subject, a status pick leaves the result page and its buttons in place,
    // although the rows shown were searched without that status.
    escolher(t.CMBSTATUS_PROCESSO, u"HD-HOMOLOGADO-DOCUMENTADO-OK"_s);
    EXPECT_TRUE(t.BtImp->isVisible() && t.BTEXCEL->isVisible() && t.TABGERAL->TabVisible(2));
    t.IDENTIFICAR_RELATORIO();
    EXPECT_EQ(catalogo::TEXTO_AUX, u"AST+TOP+PRC+PSE+SPSE"_s);
    // Kept for comparison, because the clear empties the other codes of the tree but must leave
    // this one.
    const QString prc = t.LBLPRC;
    QTest::mouseClick(t.BTAPAGAR_AST, Qt::LeftButton);
    EXPECT_TRUE(t.FRATOPICO->isHidden() && t.FRAPROCEDIMENTO->isHidden() && t.FRAPROCESSOS->isHidden());
    EXPECT_EQ(t.LBLLAST->text(), u""_s);
    EXPECT_EQ(t.CMBDOC_AST->currentText(), u""_s);
    EXPECT_EQ(t.LBLTOP->text(), u""_s);
    EXPECT_EQ(t.CMBDOC_TOPICO->currentText(), u""_s);
    EXPECT_EQ(t.CMBDOC_PROCEDIMENTO->currentText(), u""_s);
    EXPECT_EQ(t.LBLPSE_CSTA->text(), u""_s);
    EXPECT_EQ(t.LBLPRC, prc);
    EXPECT_EQ(t.CMBPROCESSOS->currentText(), u"IRS01-CADASTRAR CLIENTE"_s);
    EXPECT_TRUE(t.BtImp->isVisible() && t.BTEXCEL->isVisible() && t.TABGERAL->TabVisible(2));
    // The procedure code and the process text are still there after the clear, yet neither brings
    // its part back into the key; the status is all that remains.
    t.IDENTIFICAR_RELATORIO();
    EXPECT_EQ(catalogo::TEXTO_AUX, u"+SPSE"_s);
}

TEST_P(Consulta, PrinterDialogCopiesCancelAndAKindThatPrintsNothing) {
    auto &t = abrir();
    escolher(t.CMBDOC_AST, u"CADASTROS"_s);
    QTest::mouseClick(t.BTPESQUISAR, Qt::LeftButton);
    // Cancelled: nothing printed, the program goes on and the button stays.
    dlg->impressora.clear();
    QTest::mouseClick(t.BtImp, Qt::LeftButton);
    EXPECT_EQ(impressora->documentos, 0);
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_TRUE(t.BtImp->isVisible());
    // Three copies: three documents, one message.
    dlg->impressora = QStringLiteral("HP");
    dlg->copias = 3;
    QTest::mouseClick(t.BtImp, Qt::LeftButton);
    EXPECT_EQ(impressora->documentos, 3);
    EXPECT_EQ(dlg->textos(), QStringList{u"Relatorios Impressos Com Sucesso !!!!"_s});
    EXPECT_FALSE(t.BtImp->isVisible());
    // "ESTATISTICA" with a subject prints nothing and reports nothing; the
    // dialog accepted, the button goes all the same: one search, one print run.
    QTest::mouseClick(t.BTPESQUISAR, Qt::LeftButton);
    // The print run before took the button away, and a new search is what brings it back.
    ASSERT_TRUE(t.BtImp->isVisible());
    escolher(t.CMBRELATORIO, u"ESTATISTICA"_s);
    dlg->copias = 1;
    // The success message of the three copies is removed, so the check for no message sees this
    // run alone.
    dlg->limpar();
    QTest::mouseClick(t.BtImp, Qt::LeftButton);
    EXPECT_EQ(impressora->documentos, 3);
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_FALSE(t.BtImp->isVisible());
    // The general list prints whatever the kind.
    QTest::mouseClick(t.BTAPAGAR_AST, Qt::LeftButton);
    // Clearing the tree takes the subject out of the key while ESTATISTICA stays selected; the
    // general list is printed all the same and brings the count to four.
    QTest::mouseClick(t.BTPESQUISAR, Qt::LeftButton);
    ASSERT_TRUE(t.BtImp->isVisible());
    QTest::mouseClick(t.BtImp, Qt::LeftButton);
    EXPECT_EQ(impressora->documentos, 4);
    EXPECT_TRUE(paginas().join('\n').contains(u"CSTAPRC"_s));
}

TEST_P(Consulta, ExportOfTheResultOpensTheWorkbookOnce) {
    // The workbook goes into a temporary folder, which is deleted with this object when the case
    // ends.
    QTemporaryDir docs;
    QStringList abertos;
    setPastaDocumentos(docs.path());
    // Replaces the opening of files: the path is recorded and success reported, so no spreadsheet
    // program starts during the run.
    setAbridorArquivos([&](const QString &f) {
        abertos << f;
        return true;
    });
    auto &t = abrir();
    escolher(t.CMBDOC_AST, u"CADASTROS"_s);
    QTest::mouseClick(t.BTPESQUISAR, Qt::LeftButton);
    QTest::mouseClick(t.BTEXCEL, Qt::LeftButton);
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(QFileInfo(abertos[0]).size() > 0);
    // As with printing, the button goes after use, so one search allows one export.
    EXPECT_FALSE(t.BTEXCEL->isVisible());
    // Both settings outlive the case, while the opener refers to a local list and the folder is
    // about to be deleted, so they must be withdrawn here.
    setAbridorArquivos(nullptr);
    setPastaDocumentos(QString());
}

// Instantiates the parameterised cases for both engines; without an instantiation none of them
// would run.
KORV_NOS_DOIS_MOTORES(Consulta);

}  // namespace
