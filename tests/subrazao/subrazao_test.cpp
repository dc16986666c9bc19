// The role sub-register, the partner register and the credit-restriction
// agency register driven offscreen on both engines.
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "registers/common/apoio_teste.h"
#include "registers/common/filial_seletor.h"
#include "subrazao/cadastro_parceiro.h"
#include "subrazao/ligar.h"
#include "subrazao/papeis.h"
#include "subrazao/sis_frmcadastro_subrazao.h"
#include "ui/registro_telas.h"
#include "ui/painel_pesquisa.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// Drives the role sub-register and the two simple registers, partner and agency, by setting their
// widgets and calling their click handlers. Results are read from the mode word in LBLPROCESSO,
// from the messages recorded in dlg, and from the database rows. Setting a combo's index by code
// does not count as a pick here, so the tests call the matching _Click after it. The fixture seeds
// two users and two employees. Parceiro inherits that data and adds helpers for the simple
// registers, and each fixture is instantiated separately for both engines.
class Subrazao : public BancoTeste {
protected:
    // ligarSubrazao has to come before the base SetUp, and the inserts after it, because they need
    // the database the base prepares. Tests count on this exact seed: the include's employee list
    // is expected to hold two names, so a third employee added here would break
    // FuncionarioEmDoisPapeis.
    void SetUp() override {
        ligarSubrazao();  // the role tables are declared by the area
        BancoTeste::SetUp();
        // A skip or a fatal failure inside the base SetUp only returns from that function. Without
        // this check the code below would go on to insert into a database that was not prepared.
        if (IsSkipped() || HasFatalFailure()) return;
        // The same fixed day in two forms. Stored columns such as DT_INI and DT_EM are compared
        // with '2026-12-17', and the partner grid's date column with the prefix "17/12/2026-", so
        // the two must be changed together.
        DATA_SISTEMA = QStringLiteral("17/12/2026");
        DATA_SISTEMA_SQL = QStringLiteral("2026-12-17");
        // The second argument is the access level: 4 opens the supervisor-only roles and 1 does
        // not. Tests start as the operator, so a saved row is expected to carry CUS = operador
        // unless the test switches the user.
        sup = usuario("CHEFE", 4);
        operador = usuario("ANA", 1);
        USUARIO_ATUAL = operador;
        sql("INSERT INTO SIS_RS_FUNCIONARIO (RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES ('JOAO DA SILVA', 3, 'E')");
        // ultimoId has to be read before the next insert, which would replace it with its own key.
        joao = db().ultimoId();
        sql("INSERT INTO SIS_RS_FUNCIONARIO (RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES ('MARIA SOUZA', 3, 'E')");
        maria = db().ultimoId();
    }
    // Googletest calls this even when SetUp skipped or failed, so it also runs when no screen was
    // opened. The screens are unloaded while the base part is still in place. The branch selector
    // is in the list because picking a head office opens it from the other screens.
    void TearDown() override {
        Global<SIS_FRMCADASTRO_SUBRAZAO>::descarregar();
        Global<SIS_FRMCADASTRO_PARCEIRO>::descarregar();
        Global<SIS_FRMCADASTRO_ORGAORESTRICAO>::descarregar();
        Global<SIS_SUBFRMFILIAL>::descarregar();
        descarregarPendentes();
        BancoTeste::TearDown();
    }
    // A user is a pair of rows joined by CUS: the person, then the access row with the level in
    // NA_SHA. usuario("CHEFE", 4) stores NOME 'CHEFE', USUARIO 'chefe' and NA_SHA 4. The returned
    // key is the value later expected in the CUS column of saved rows.
    qint32 usuario(const char *nome, int nivel) {
        sql("INSERT INTO SIS_SRS_USUARIO (NOME, SPS, SIT_REG) VALUES (?, 856, 'E')", {QString::fromLatin1(nome)});
        // Taken before the access row is inserted, since that insert would move the last id.
        const auto cus = qint32(db().ultimoId());
        sql("INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, SIT_REG) VALUES (?, ?, 'x', ?, 'E')",
            {cus, QString::fromLatin1(nome).toLower(), nivel});
        return cus;
    }
    // Finds the entry by its exact, case-sensitive text; a missing one gives index -1 and fails.
    // The assertion only leaves this helper, and the calling test goes on, which is why callers
    // check the mode word afterwards. No click handler is called here: the caller does that.
    static void escolher(QComboBox *c, const QString &texto) {
        c->setCurrentIndex(c->findText(texto));
        ASSERT_GE(c->currentIndex(), 0) << texto.toStdString();
    }
    // The role, then its operation.
    void papel(SIS_FRMCADASTRO_SUBRAZAO &t, const QString &nome, const QString &operacao) {
        // The role has to be picked first, because that pick fills CMBSEL with the role's own
        // operations. Works only from the start mode, where CMBSELECAO is still enabled.
        escolher(t.CMBSELECAO, nome);
        t.CMBSELECAO_Click();
        // The mode is checked after the role but not after the operation: a refused operation
        // leaves SELECAO in place, and PapelDeSupervisorSoPeloSupervisor uses this helper for that
        // case too.
        ASSERT_EQ(t.LBLPROCESSO, "SELECAO");
        escolher(t.CMBSEL, operacao);
        t.CMBSEL_Click();
    }
    // A role row typed in the include mode: its name and the employee.
    void incluir(SIS_FRMCADASTRO_SUBRAZAO &t, const QString &nome, const QString &funcionario) {
        // Fills the row but does not save it, so the caller chooses between BtSalvar_Click and
        // GRAVAR_SUBRAZAO, or checks the filled screen first. Picking the employee is what puts
        // the key in LBLCRS; setting the combo alone would leave it empty.
        ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
        t.TXTNOME->setText(nome);
        escolher(t.CMBRAZAOSOCIAL, funcionario);
        t.CMBRAZAOSOCIAL_Click();
    }
    // Selects the row whose column 0 holds the key; row 0 is the header, so the loop starts at 1.
    // With no match the current row stays where it was and the assertion reports it. It only moves
    // the selection: GRIDDADOS_Click has to follow to open the row.
    static void clicarLinha(FlexGrid *g, const QString &chave) {
        for (int i = 1; i < g->Rows(); ++i)
            if (g->TextMatrix(i, 0) == chave) g->setRow(i);
        ASSERT_EQ(g->TextMatrix(g->Row(), 0), chave);
    }
    // Keys of the seeded rows, 0 until SetUp has run.
    qint32 sup = 0, operador = 0;
    qint64 joao = 0, maria = 0;
};

// Checks two lookups that need neither a screen nor a database, so it is a plain TEST and runs
// once instead of once per engine.
TEST(SubrazaoPapeis, MapaEConjuntosDeProcessos) {
    // Sixteen roles, each its own table; nothing else names a table.
    QSet<QString> tabelas;
    // Collecting the table names in a set shows that they differ: 2201 to 2216 are 16 codes, and
    // two codes sharing a table would leave the set with 15 entries. The null check is an ASSERT
    // because the next line reads through the pointer.
    for (int c = 2201; c <= 2216; ++c) {
        const auto *p = subrazao::papelDoCodigo(QString::number(c));
        ASSERT_NE(p, nullptr) << c;
        tabelas.insert(QString::fromLatin1(p->tabela));
        EXPECT_EQ(p->restrito, c == 2212 || c == 2213) << c;
    }
    EXPECT_EQ(tabelas.size(), 16);
    // The codes just below and just above the range, an empty text, zero, and a valid code with
    // more text behind it. The last one must give null and not the entry of 2201, so the whole
    // string has to match and not only its leading digits.
    for (const char *fora : {"2200", "2217", "", "2201; DROP TABLE x", "0"})
        EXPECT_EQ(subrazao::papelDoCodigo(QString::fromLatin1(fora)), nullptr) << fora;

    // The totals catch a process code that moves into or out of a mode without being one of the
    // examples below. Each comparison adds 0 or 1, and a code with no mode adds to none of the
    // three.
    int incluir = 0, alterar = 0, consultar = 0;
    for (int pse = 0; pse < 1400; ++pse) {
        const QString m = subrazao::modoDoProcesso(pse);
        incluir += m == QLatin1String("INCLUIR");
        alterar += m == QLatin1String("ALTERAR");
        consultar += m == QLatin1String("CONSULTAR");
    }
    EXPECT_EQ(incluir, 15);
    EXPECT_EQ(alterar, 15);
    EXPECT_EQ(consultar, 14);
    struct Caso {
        int pse;
        const char *modo;
    };
    // Pins single codes, with the gaps between them. 88 includes, 89 has no mode and 90 alters;
    // 1271, 1272 and 1273 are the three modes in turn and 1274 is none again. A range test in
    // place of the exact sets would fail on 89 or 97.
    for (const Caso &c : {Caso{82, "INCLUIR"}, Caso{88, "INCLUIR"}, Caso{1271, "INCLUIR"}, Caso{90, "ALTERAR"},
                          Caso{1251, "ALTERAR"}, Caso{1272, "ALTERAR"}, Caso{104, "CONSULTAR"}, Caso{1273, "CONSULTAR"},
                          Caso{1255, ""}, Caso{89, ""}, Caso{97, ""}, Caso{1274, ""}})
        EXPECT_EQ(subrazao::modoDoProcesso(c.pse), QString::fromLatin1(c.modo)) << c.pse;
}

// One employee may hold several roles, since each role has its own table. JOAO is first made a
// cashier, with the checks and the key tested on the way, and then a seller, and both rows must
// remain.
TEST_P(Subrazao, FuncionarioEmDoisPapeis) {
    auto &t = tela<SIS_FRMCADASTRO_SUBRAZAO>();
    EXPECT_EQ(t.windowTitle(), "CADASTRO DE SUBRAZAO");
    EXPECT_EQ(TELA_PRONTA, "NAO");
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(t.CMBSELECAO->count(), 16);
    EXPECT_TRUE(t.CMBSELECAO->isEnabled());
    EXPECT_TRUE(t.FRADADOS->isHidden());
    // isHidden reads the widget's own state. The window is not shown in this test, so isVisible
    // would be false for every control and could not tell the two groups apart.
    for (QPushButton *b : {t.BtSalvar, t.BtExcluir, t.BTALTERAR, t.BTCANCELAR, t.BTPESQUISAR})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_FALSE(t.BTSAIR->isHidden());
    EXPECT_FALSE(t.BTAJUDA->isHidden());

    escolher(t.CMBSELECAO, "SUBRAZAO CAIXA");
    t.CMBSELECAO_Click();
    // LBLPRC holds the code that papelDoCodigo turns into a table, so a wrong value here would
    // send the row to another role's table. The role box stays locked from this pick until the
    // screen returns to INICIAR.
    EXPECT_EQ(t.LBLPRC, "2201");
    EXPECT_FALSE(t.CMBSELECAO->isEnabled());
    EXPECT_EQ(t.CMBSEL->count(), 3);  // the cashier's own operations only
    EXPECT_EQ(t.LBLMSG1->text(), "SUBRAZAO CAIXA");
    escolher(t.CMBSEL, "SRS01-INCLUIR CAIXA");
    t.CMBSEL_Click();
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    // Process 1250 belongs to the cashier's include. LBLCODRAZAO reads "NOVO" until the insert
    // replaces it with the row's key.
    EXPECT_EQ(t.LBLPSE, "1250");
    EXPECT_EQ(t.LBLCODRAZAO, "NOVO");
    EXPECT_EQ(t.FRADADOS->title(), "INCLUIR VENDEDOR DO SISTEMA KORVANDE");
    // For a new row the type box offers a single entry, so IDtRS is 3 without a pick and the
    // employee list is already loaded with the two seeded names.
    EXPECT_EQ(t.CMBTIPORAZAO->count(), 1);
    EXPECT_EQ(t.CMBTIPORAZAO->currentText(), "FUNCIONARIO");
    EXPECT_EQ(t.LBLIDtRS, "3");
    EXPECT_EQ(t.CMBRAZAOSOCIAL->count(), 2);
    EXPECT_EQ(t.TXTNOME->maxLength(), 30);

    // The checks, in order, each stopping the save.
    struct Caso {
        QString nome;
        QString mensagem;
    };
    // An empty name stops at the first check. "CAIXA 1" passes that one and stops at the second,
    // because no employee has been picked. The recorder is emptied before each save, so one
    // message in the list proves that the later check did not run as well.
    for (const Caso &c : {Caso{"", "FAVOR INFORMAR O NOME DA SUBRAZAO!"},
                          Caso{"CAIXA 1", u"FAVOR INFORMAR A Razão Social Da SubRazão!"_s}}) {
        t.TXTNOME->setText(c.nome);
        dlg->limpar();
        t.BtSalvar_Click();
        EXPECT_EQ(dlg->textos(), QStringList{c.mensagem});
        EXPECT_EQ(dlg->ultima()->titulo, u"ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO"_s);
        EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    }
    EXPECT_EQ(contar("sis_srs_caixa"), 0);

    // With both fields filled, the frame with the employee combo gives way to the one that shows
    // the chosen name.
    incluir(t, "CAIXA 1", "JOAO DA SILVA");
    EXPECT_EQ(t.LBLCRS, QString::number(joao));
    EXPECT_TRUE(t.FRARAZAOSOCIAL->isHidden());
    EXPECT_FALSE(t.FRAMOSTRARRS->isHidden());
    EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), "JOAO DA SILVA");
    // The insert's own key comes back.
    ASSERT_TRUE(t.GRAVAR_SUBRAZAO());
    // The table was empty before this insert, so its highest key is the new row's. GRAVAR_SUBRAZAO
    // is called directly and the screen is then cancelled by hand; for the seller below,
    // BtSalvar_Click goes back to INICIAR by itself.
    EXPECT_EQ(t.LBLCODRAZAO, valor("SELECT MAX(cCXA) FROM sis_srs_caixa").toString());
    t.BTCANCELAR_Click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_TRUE(t.CMBSELECAO->isEnabled());
    EXPECT_TRUE(t.TXTNOME->text().isEmpty());

    papel(t, "SUBRAZAO VENDEDOR", "SRS02-INCLUIR VENDEDOR");
    incluir(t, "VENDEDOR BALCAO", "JOAO DA SILVA");
    t.BtSalvar_Click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");

    // The same condition must hold in both tables: holder, type 3, status 868, active, the system
    // date in both date columns and the operator's key. HR_EM is only checked for presence,
    // because the test does not fix the time.
    for (const char *tabela : {"sis_srs_caixa", "sis_srs_vendedor"})
        EXPECT_EQ(contar(QString::fromLatin1(tabela),
                         "cRS = ? AND IDtRS = 3 AND SPS = 868 AND SIT_REG = 'E' AND DT_INI = '2026-12-17' "
                         "AND DT_EM = '2026-12-17' AND CUS = ? AND HR_EM IS NOT NULL",
                         {joao, operador}),
                  1)
            << tabela;
    EXPECT_EQ(valor("SELECT NOME FROM sis_srs_vendedor").toString(), "VENDEDOR BALCAO");
}

TEST_P(Subrazao, VendedorConsultadoAlteradoEExcluido) {
    // The insertion order matters. SUL gets the lower key but sorts after NORTE by name, so the
    // first grid row tells an order by key from an order by name.
    sql("INSERT INTO sis_srs_vendedor (IDtRS, cRS, NOME, SPS, SIT_REG) VALUES (3, ?, 'BALCAO SUL', 868, 'E')", {maria});
    const QString sul = QString::number(db().ultimoId());
    // The date and user 9 differ from the system date and from the logged operator on purpose: if
    // an alteration stamped the row again, the check after the save would fail.
    sql("INSERT INTO sis_srs_vendedor (IDtRS, cRS, NOME, DT_INI, CUS, SPS, SIT_REG) "
        "VALUES (3, ?, 'BALCAO NORTE', '2020-01-02', 9, 868, 'E')", {joao});
    const QString norte = QString::number(db().ultimoId());
    // A deleted row with a matching name and MARIA as its holder. It would turn the expected 2 and
    // 1 of the searches below into 3 and 2 if the SIT_REG filter were lost.
    sql("INSERT INTO sis_srs_vendedor (IDtRS, cRS, NOME, SPS, SIT_REG) VALUES (3, ?, 'BALCAO VELHO', 868, 'X')", {maria});
    auto &t = tela<SIS_FRMCADASTRO_SUBRAZAO>();
    papel(t, "SUBRAZAO VENDEDOR", "SRS02-ALTERAR VENDEDOR");
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    // 90 is one of the codes modoDoProcesso maps to ALTERAR, which is how the operation's text
    // becomes the mode word.
    EXPECT_EQ(t.LBLPSE, "90");
    EXPECT_EQ(t.CMBOPCAO->currentText(), "SUBRAZAO");
    EXPECT_FALSE(t.FRAGRID->isHidden());

    // Searches: by role name, by the holder's name, none; deleted rows never.
    struct Caso {
        const char *opcao, *texto;
        int linhas;
    };
    // "BALCAO" finds the two active rows, "MARIA" searched as the holder's name finds only BALCAO
    // SUL, and "OESTE" finds nothing. The grid always counts its header, so these give 3, 2 and 1
    // rows. The item counter is hidden when the list is empty.
    for (const Caso &c : {Caso{"SUBRAZAO", "BALCAO", 2}, Caso{"RAZAO SOCIAL", "MARIA", 1}, Caso{"SUBRAZAO", "OESTE", 0}}) {
        escolher(t.CMBOPCAO, QString::fromLatin1(c.opcao));
        t.CMBOPCAO_Click();
        t.FRAGRID->TXTPESQUISA->setText(QString::fromLatin1(c.texto));
        QTest::keyClick(t.FRAGRID->TXTPESQUISA, Qt::Key_Return);
        EXPECT_EQ(t.GRIDDADOS->Rows(), c.linhas + 1) << c.texto;
        EXPECT_EQ(t.FRAGRID->LBLITG->isHidden(), c.linhas == 0) << c.texto;
        if (c.linhas == 1) EXPECT_EQ(t.FRAGRID->LBLITG->text(), "1 ITENS SELECIONADOS");
    }
    // "," and "." cannot be typed; Enter with an empty box does not search.
    t.FRAGRID->TXTPESQUISA->clear();
    // Typed letters are also turned to upper case, so "a,b." ends as "AB".
    QTest::keyClicks(t.FRAGRID->TXTPESQUISA, "a,b.");
    EXPECT_EQ(t.FRAGRID->TXTPESQUISA->text(), "AB");
    escolher(t.CMBOPCAO, "SUBRAZAO");
    t.CMBOPCAO_Click();
    QTest::keyClick(t.FRAGRID->TXTPESQUISA, Qt::Key_Return);
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);

    t.FRAGRID->TXTPESQUISA->setText("BALCAO");
    QTest::keyClick(t.FRAGRID->TXTPESQUISA, Qt::Key_Return);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 3);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), sul);  // ordered by key
    // Only "CODIGO" and "NOME" order the list; the box's "RAZÃO" and
    // "SUBRAZÃO" leave the order to the database, as TEXTO_SQL shows.
    for (const QString &ordem : {u"SUBRAZÃO"_s, u"RAZÃO"_s}) {
        // The query text of the latest search is checked instead of the row order, because without
        // ORDER BY the database may return the two rows in either order.
        escolher(t.FRAGRID->CMBORDENAR, ordem);
        QTest::keyClick(t.FRAGRID->TXTPESQUISA, Qt::Key_Return);
        EXPECT_EQ(t.GRIDDADOS->Rows(), 3) << ordem.toStdString();
        EXPECT_FALSE(TEXTO_SQL.contains(u"ORDER BY"_s)) << TEXTO_SQL.toStdString();
    }
    escolher(t.FRAGRID->CMBORDENAR, "CODIGO");
    QTest::keyClick(t.FRAGRID->TXTPESQUISA, Qt::Key_Return);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), sul);
    // A text typed as "NOME" orders by the role row's name.
    t.FRAGRID->CMBORDENAR->setEditText(u"NOME"_s);
    // The order box is read when the search runs, so a typed text counts here, unlike in the two
    // simple registers. BALCAO NORTE comes before BALCAO SUL although its key is higher, which
    // shows that the name decides.
    QTest::keyClick(t.FRAGRID->TXTPESQUISA, Qt::Key_Return);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), norte);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), "BALCAO NORTE");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 2), "FUNCIONARIO");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), "JOAO DA SILVA");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 4), "SUBRAZAO ATIVA");
    clicarLinha(t.GRIDDADOS, norte);
    t.GRIDDADOS_Click();
    // Opening a row leaves it locked in the SEL mode. The delete and alter buttons show up because
    // the row was reached through the alter operation; the consult case at the end of this test
    // reaches the same mode without them.
    ASSERT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_EQ(t.TXTNOME->text(), "BALCAO NORTE");
    EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), "JOAO DA SILVA");
    EXPECT_FALSE(t.FRADADOS->isEnabled());
    EXPECT_FALSE(t.BtExcluir->isHidden());
    EXPECT_FALSE(t.BTALTERAR->isHidden());

    // Alteration: the new name and holder; the stamps stay.
    t.BTALTERAR_Click();
    ASSERT_EQ(t.LBLPROCESSO, "REPARAR");
    EXPECT_TRUE(t.FRADADOS->isEnabled());
    EXPECT_EQ(t.CMBRAZAOSOCIAL->currentText(), "JOAO DA SILVA");
    // A click on the shown name lets the holder go: LBLCRS is emptied, and another employee can
    // then be picked. The new key comes only from the pick that follows.
    t.LBLRAZAOSOCIAL_Click();
    EXPECT_TRUE(t.LBLCRS.isEmpty());
    escolher(t.CMBRAZAOSOCIAL, "MARIA SOUZA");
    t.CMBRAZAOSOCIAL_Click();
    t.TXTNOME->setText("BALCAO LESTE");
    t.BtSalvar_Click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    // Traces what an alteration writes: the name and cRS are the new ones, while DT_INI and CUS
    // still hold the 2020 date and user 9 stored at the start.
    EXPECT_EQ(contar("sis_srs_vendedor",
                     "CF_VDA = ? AND NOME = 'BALCAO LESTE' AND cRS = ? AND DT_INI = '2020-01-02' AND CUS = 9 AND "
                     "SPS = 868 AND SIT_REG = 'E'",
                     {norte, maria}),
              1);

    // An alteration that empties the name runs no check and keeps the stored name.
    auto abrirLeste = [&] {
        // Takes the screen from INICIAR to SEL on the altered row. It relies on the name being
        // BALCAO LESTE by now and on no role being open, since the role box is locked otherwise.
        papel(t, "SUBRAZAO VENDEDOR", "SRS02-ALTERAR VENDEDOR");
        t.FRAGRID->TXTPESQUISA->setText("LESTE");
        QTest::keyClick(t.FRAGRID->TXTPESQUISA, Qt::Key_Return);
        clicarLinha(t.GRIDDADOS, norte);
        t.GRIDDADOS_Click();
    };
    abrirLeste();
    t.BTALTERAR_Click();
    t.TXTNOME->clear();
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(contar("sis_srs_vendedor", "CF_VDA = ? AND NOME = 'BALCAO LESTE'", {norte}), 1);

    // Deletion: No leaves the row and the mode word; Yes deletes softly.
    abrirLeste();
    // The answer has to be set before the click, because the question is asked and answered inside
    // BtExcluir_Click.
    dlg->responder(Resposta::Nao);
    t.BtExcluir_Click();
    EXPECT_EQ(dlg->ultima()->texto, "DESEJA REALMENTE EXCLUIR ESTA SUBRAZAO ?");
    EXPECT_EQ(t.LBLPROCESSO, "EXCLUIR");
    // The two active rows are still there; the third row was stored as deleted from the start.
    EXPECT_EQ(contar("sis_srs_vendedor", "SIT_REG = 'E'"), 2);
    dlg->responder(Resposta::Sim);
    // After No the row is still loaded and the mode reads EXCLUIR, so the button can be pressed
    // again without picking the row a second time.
    t.BtExcluir_Click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    // The row stays in the table with SIT_REG 'X', and its status 868 is left alone.
    EXPECT_EQ(contar("sis_srs_vendedor", "CF_VDA = ? AND SIT_REG = 'X' AND SPS = 868", {norte}), 1);

    // A seller row reached through the consult operation is only shown.
    papel(t, "SUBRAZAO VENDEDOR", "SRS02-CONSULTAR VENDEDOR");
    ASSERT_EQ(t.LBLPROCESSO, "CONSULTAR");
    t.FRAGRID->TXTPESQUISA->setText("BALCAO");
    QTest::keyClick(t.FRAGRID->TXTPESQUISA, Qt::Key_Return);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);  // the deleted row is gone from the list
    t.GRIDDADOS->setRow(1);
    t.GRIDDADOS_Click();
    EXPECT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_TRUE(t.BtExcluir->isHidden());
    EXPECT_TRUE(t.BTALTERAR->isHidden());
    EXPECT_FALSE(t.BTCANCELAR->isHidden());
}

// Supervisor and manager rows gate access levels: only a supervisor-level
// operator writes them, and his level is read again at the save.
TEST_P(Subrazao, PapelDeSupervisorSoPeloSupervisor) {
    struct Caso {
        const char *papel, *operacao, *tabela;
    };
    // Both restricted roles go through the same steps. The second round depends on the first one
    // putting the supervisor's level back to 4 and returning the screen to INICIAR.
    for (const Caso &c : {Caso{"SUBRAZAO SUPERVISOR", "SRS13-INCLUIR SUPERVISOR", "SIS_SRS_SUPERVISOR"},
                          Caso{"SUBRAZAO GESTOR", "SRS12-INCLUIR GESTOR", "SIS_SRS_GESTOR"}}) {
        SCOPED_TRACE(c.tabela);
        auto &t = tela<SIS_FRMCADASTRO_SUBRAZAO>();
        const QString recusa =
            u"ACESSO PERMITIDO SOMENTE AO SUPERVISOR DO SISTEMA-VERIFIQUE O SEU MODELO DE ACESSO COM O SUPERVISOR DO SISTEMA"_s;
        // Set in each round, because the round before ended with the supervisor as the current
        // user.
        USUARIO_ATUAL = operador;
        dlg->limpar();
        // The refusal comes at the operation, not at the role, so the check inside papel still
        // passes. The screen keeps the role open with an empty operation box, and the cancel below
        // is needed to free the role box again.
        papel(t, QString::fromLatin1(c.papel), QString::fromLatin1(c.operacao));
        EXPECT_EQ(dlg->textos(), QStringList{recusa});
        EXPECT_EQ(t.LBLPROCESSO, "SELECAO");
        EXPECT_TRUE(t.CMBSEL->currentText().isEmpty());
        EXPECT_TRUE(t.FRADADOS->isHidden());
        t.BTCANCELAR_Click();

        // The supervisor opens the include; lowered meanwhile, his save is refused.
        USUARIO_ATUAL = sup;
        papel(t, QString::fromLatin1(c.papel), QString::fromLatin1(c.operacao));
        ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
        incluir(t, "PLANTAO", "MARIA SOUZA");
        // The level changes in the database while the include is open, so the save can notice it
        // only by reading the level again. Checking it just once, when the operation is picked,
        // would let this row through.
        sql("UPDATE SISINI_ACESSO SET NA_SHA = 1 WHERE CUS = ?", {sup});
        dlg->limpar();
        t.BtSalvar_Click();
        EXPECT_EQ(dlg->textos(), QStringList{recusa});
        // A refused save keeps the mode and the typed name. That is why the second BtSalvar_Click,
        // after the level is back at 4, can succeed without filling the screen again.
        EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
        EXPECT_EQ(t.TXTNOME->text(), "PLANTAO");
        EXPECT_EQ(contar(QString::fromLatin1(c.tabela)), 0);

        sql("UPDATE SISINI_ACESSO SET NA_SHA = 4 WHERE CUS = ?", {sup});
        t.BtSalvar_Click();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_EQ(contar(QString::fromLatin1(c.tabela), "cRS = ? AND NOME = 'PLANTAO' AND CUS = ? AND SIT_REG = 'E'",
                         {maria, sup}),
                  1);
    }
    // Other roles need no supervisor.
    USUARIO_ATUAL = operador;
    auto &t = tela<SIS_FRMCADASTRO_SUBRAZAO>();
    papel(t, "SUBRAZAO TECNICO", "SRS03-INCLUIR TECNICO");
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
}

// A right click on the screen's background pops up "CADASTRO DE CEP"; its
// item opens the neighbourhood register as if on its own.
TEST_P(Subrazao, MenuDoFundoAbreOBairro) {
    QString chamadora;
    // Replaces the opener registered for the neighbourhood register with one that only notes the
    // caller's name. TELA_CHAMADORA is copied at the moment of opening, which is when the opened
    // screen would read it.
    registrarTela(QStringLiteral("SIS_SUBFRMCADASTRO_BAIRRO"), [&] { chamadora = TELA_CHAMADORA; });
    auto &t = tela<SIS_FRMCADASTRO_SUBRAZAO>();
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    // A point five pixels in from the bottom right corner. childAt must find no control there, or
    // the click would go to that control and not to the screen's background.
    const QPoint fundo(t.width() - 5, t.height() - 5);
    ASSERT_EQ(t.childAt(fundo), nullptr);
    // The left click comes first to show that the menu belongs to the right button and does not
    // open on just any click.
    QTest::mouseClick(&t, Qt::LeftButton, {}, fundo);
    EXPECT_FALSE(t.MNU_FRMCADCEP->isVisible());
    QTest::mouseClick(&t, Qt::RightButton, {}, fundo);
    EXPECT_TRUE(t.MNU_FRMCADCEP->isVisible());
    EXPECT_EQ(t.MNU_FRMCADCEP->title(), "CADASTRO DE CEP");
    ASSERT_EQ(t.MNU_FRMCADCEP->actions().size(), 1);
    EXPECT_EQ(t.MNU_FRMCADCEP->actions().at(0)->text(), "CADASTRO DE BAIRRO");
    t.MNU_FRMCADCEP->actions().at(0)->trigger();
    t.MNU_FRMCADCEP->hide();
    EXPECT_EQ(chamadora, "CADASTRO BAIRRO");
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    // The opener above refers to a local variable of this test, so it is replaced by an empty one
    // before that variable goes away.
    registrarTela(QStringLiteral("SIS_SUBFRMCADASTRO_BAIRRO"), [] {});
}

// The role list and the search-kind list change only by a pick: a typed
// letter chooses no role and no search kind (and runs neither click); an
// arrow key still moves the choice.
// The include's start loads the entity list twice, once with the lists and
// once with the layout: with no employee at all, its not-found message shows
// at each load.
TEST_P(Subrazao, InclusaoSemFuncionarioAvisaACadaCarga) {
    // Removes the two employees SetUp seeded, which leaves the entity list with nothing to load.
    sql("DELETE FROM SIS_RS_FUNCIONARIO");
    auto &t = tela<SIS_FRMCADASTRO_SUBRAZAO>();
    escolher(t.CMBSELECAO, "SUBRAZAO CAIXA");
    t.CMBSELECAO_Click();
    escolher(t.CMBSEL, "SRS01-INCLUIR CAIXA");
    // Emptied after the role pick and just before the operation's click, so both messages counted
    // below come from CMBSEL_Click alone.
    dlg->limpar();
    t.CMBSEL_Click();
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    const QString nada = u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s;
    EXPECT_EQ(dlg->textos(), (QStringList{nada, nada}));
    EXPECT_EQ(t.CMBRAZAOSOCIAL->count(), 0);
    // The type is set even when no entity of that type exists.
    EXPECT_EQ(t.LBLIDtRS, "3");
}

TEST_P(Subrazao, ListasDoPapelSoPelaEscolha) {
    auto &t = tela<SIS_FRMCADASTRO_SUBRAZAO>();
    // The window is shown because keyboard focus only goes to a control in a visible window.
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    // The role and the search-kind lists take typed text (only the entity
    // type's list accepts none), which runs no pick: the text stands in the
    // box and the mode, the role code and the help line stay.
    t.CMBSELECAO->setFocus();
    const QString prc = t.LBLPRC;
    // The box turns the keys into "SV" but selects nothing: the index stays at -1, and the role
    // code is the one read just before typing.
    QTest::keyClicks(t.CMBSELECAO, "sv");
    QTest::keyClick(t.CMBSELECAO, Qt::Key_Return);
    EXPECT_EQ(t.CMBSELECAO->currentText(), "SV");
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(t.LBLPRC, prc);
    EXPECT_EQ(t.CMBSELECAO->currentIndex(), -1);
    EXPECT_TRUE(t.CMBSELECAO->isEnabled());
    // Removes the typed text so that the real pick below starts from an empty box.
    t.CMBSELECAO->setEditText(QString());
    papel(t, "SUBRAZAO VENDEDOR", "SRS02-ALTERAR VENDEDOR");
    ASSERT_EQ(t.CMBOPCAO->currentText(), "SUBRAZAO");
    t.CMBOPCAO->setFocus();
    QTest::keyClicks(t.CMBOPCAO, "R");
    QTest::keyClick(t.CMBOPCAO, Qt::Key_Return);
    // The letter is added to the text while the choice underneath stays on "SUBRAZAO". That is why
    // Down below moves to the next entry, "RAZAO SOCIAL", and why that move does run the click
    // handler and change the help line.
    EXPECT_EQ(t.CMBOPCAO->currentText(), "SUBRAZAOR");
    EXPECT_TRUE(t.LBLAJUDA->text().startsWith(u"DIGITE O NOME DA SUBRAZÃO"_s)) << t.LBLAJUDA->text().toStdString();
    QTest::keyClick(t.CMBOPCAO, Qt::Key_Down);
    EXPECT_EQ(t.CMBOPCAO->currentText(), "RAZAO SOCIAL");
    EXPECT_TRUE(t.LBLAJUDA->text().startsWith(u"DIGITE O NOME DO FUNCIONARIO"_s)) << t.LBLAJUDA->text().toStdString();
}

// A typed text that names an option is not a choice either: neither Enter
// nor leaving the box picks the role, the search kind or the employee.
TEST_P(Subrazao, NomeDigitadoNaoEscolhe) {
    auto &t = tela<SIS_FRMCADASTRO_SUBRAZAO>();
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    // Types a text into an emptied box and ends with the given key. Enter confirms inside the box
    // and Tab leaves it, so the two keys cover the two ways a typed text could be taken as a
    // choice.
    auto digitar = [&](QComboBox *c, const QString &texto, Qt::Key tecla) {
        c->setFocus();
        c->setEditText(QString());
        QTest::keyClicks(c, texto);
        QTest::keyClick(c, tecla);
    };
    for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Tab}) {
        SCOPED_TRACE(tecla == Qt::Key_Tab ? "Tab" : "Enter");
        // Typed in full, so the text names a real entry and not just part of one; the mode still
        // may not move.
        digitar(t.CMBSELECAO, QStringLiteral("subrazao caixa"), tecla);
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_TRUE(t.CMBSELECAO->isEnabled());
    }
    t.CMBSELECAO->setEditText(QString());
    papel(t, "SUBRAZAO VENDEDOR", "SRS02-ALTERAR VENDEDOR");
    for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Tab}) {
        SCOPED_TRACE(tecla == Qt::Key_Tab ? "Tab" : "Enter");
        digitar(t.CMBOPCAO, QStringLiteral("razao social"), tecla);
        EXPECT_TRUE(t.LBLAJUDA->text().startsWith(u"DIGITE O NOME DA SUBRAZÃO"_s)) << t.LBLAJUDA->text().toStdString();
    }
    // The role box is locked while a role is open, so the seller has to be cancelled before the
    // cashier can be picked.
    t.BTCANCELAR_Click();
    papel(t, "SUBRAZAO CAIXA", "SRS01-INCLUIR CAIXA");
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Tab}) {
        SCOPED_TRACE(tecla == Qt::Key_Tab ? "Tab" : "Enter");
        digitar(t.CMBRAZAOSOCIAL, QStringLiteral("maria souza"), tecla);
        // Without a pick there is no key and no shown name, and the frame with the combo stays
        // open for a real choice.
        EXPECT_EQ(t.LBLCRS, "");
        EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), "");
        EXPECT_FALSE(t.FRARAZAOSOCIAL->isHidden());
    }
}

// A role row another program stored for another kind of holder shows that
// kind's name in the type box, on display and in the alteration, as the
// type label does.
TEST_P(Subrazao, TipoDaLinhaNaCaixaDoTipo) {
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES ('CLI SA', 1, 'E')");
    // The bound key is read before this insert runs, so it is the key of the client stored just
    // above. Type 1 makes that client the holder, in a table whose include offers only
    // FUNCIONARIO.
    sql("INSERT INTO sis_srs_vendedor (IDtRS, cRS, NOME, SPS, SIT_REG) VALUES (1, ?, 'BALCAO CLI', 868, 'E')",
        {db().ultimoId()});
    auto &t = tela<SIS_FRMCADASTRO_SUBRAZAO>();
    papel(t, "SUBRAZAO VENDEDOR", "SRS02-ALTERAR VENDEDOR");
    t.FRAGRID->TXTPESQUISA->setText("BALCAO");
    QTest::keyClick(t.FRAGRID->TXTPESQUISA, Qt::Key_Return);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    t.GRIDDADOS->setRow(1);
    t.GRIDDADOS_Click();
    ASSERT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_EQ(t.LBLTIPORS->text(), "CLIENTE");
    // CLIENTE is not among the types the include offers, so the box has to take the name from the
    // row. If it fell back to FUNCIONARIO, the screen would show a type that contradicts the
    // stored IDtRS.
    EXPECT_EQ(t.CMBTIPORAZAO->currentText(), "CLIENTE");
    t.BTALTERAR_Click();
    ASSERT_EQ(t.LBLPROCESSO, "REPARAR");
    EXPECT_EQ(t.CMBTIPORAZAO->currentText(), "CLIENTE");
    // Still no key types into it.
    t.CMBTIPORAZAO->setFocus();
    // "f" begins FUNCIONARIO and would jump to it in a list that searches by key; the type of the
    // row must stand.
    QTest::keyClicks(t.CMBTIPORAZAO, "f");
    EXPECT_EQ(t.CMBTIPORAZAO->currentText(), "CLIENTE");
}

// Gives the TEST_P cases above their engines. It covers this fixture only: a derived fixture is a
// test suite of its own and needs its own line.
KORV_NOS_DOIS_MOTORES(Subrazao);

// The partner register and the agency register: one screen, two profiles.
class Parceiro : public Subrazao {
protected:
    // Picks an operation directly, with no role before it. It is a template so that it takes the
    // two concrete screens as well as a CadastroSimples reference in the table-driven tests. The
    // resulting mode is not checked here.
    template <class T>
    void operacao(T &t, const QString &texto) {
        escolher(t.CMBSEL, texto);
        t.CMBSEL_Click();
    }
    // Lists with the order combo (any search text) and picks the row of the key.
    template <class T>
    void escolherLinha(T &t, const QString &op, const QString &chave) {
        // Goes from the start to SEL on the given row. The operation decides which rows are
        // listed: a blocked row is found through the release operation only, and with any other
        // one clicarLinha would fail.
        operacao(t, op);
        ASSERT_EQ(t.LBLPROCESSO, "INFORMAR");
        escolher(t.FRAGRID->CMBORDENAR, "CODIGO");
        t.CMBORDENAR_Click();
        clicarLinha(t.GRIDDADOS, chave);
        t.GRIDDADOS_Click();
        ASSERT_EQ(t.LBLPROCESSO, "SEL");
    }
    template <class T>
    QStringList listados(T &t, const QString &op) {
        // Returns the names in column 1 in grid order, using whatever the order box holds at that
        // point, and cancels so that the next operation starts from INICIAR. An empty result means
        // that only the header was listed.
        operacao(t, op);
        t.CMBORDENAR_Click();
        QStringList r;
        for (int i = 1; i < t.GRIDDADOS->Rows(); ++i) r << t.GRIDDADOS->TextMatrix(i, 1);
        t.BTCANCELAR_Click();
        return r;
    }
};

TEST_P(Parceiro, IncluiBloqueiaLiberaEExcluiParceiro) {
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES ('LOJA ALFA LTDA', 1, 1, 'E')");
    const qint64 alfa = db().ultimoId();
    // IDcRS 3 makes this supplier a head office, which opens the branch selector when picked; the
    // client above has IDcRS 1 and is taken directly.
    sql("INSERT INTO SIS_RS_FORNECEDOR (RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, SIT_REG) VALUES ('BETA MATRIZ SA', 4, 3, 0, 'E')");
    auto &t = tela<SIS_FRMCADASTRO_PARCEIRO>();
    EXPECT_EQ(t.windowTitle(), "CADASTRO DE PARCEIRO");
    EXPECT_EQ(TELA_ATUAL, "CADASTRO PARCEIRO");
    EXPECT_EQ(t.CMBSEL->count(), 5);
    EXPECT_TRUE(t.BTCANCELAR->isHidden());

    operacao(t, "PAR01-CADASTRAR PARCEIRO");
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    EXPECT_EQ(t.LBLCODIGO->text(), "NOVO");
    EXPECT_TRUE(t.BtSalvar->isHidden());  // until the name changes
    QTest::keyClicks(t.TXTNOME, "parceiro alfa");
    EXPECT_EQ(t.TXTNOME->text(), "PARCEIRO ALFA");
    EXPECT_FALSE(t.BtSalvar->isHidden());
    // The comma is dropped and the letters are raised, so "www,alfa" is kept as "WWWALFA", the
    // value the saved row is compared with.
    QTest::keyClicks(t.TXTSITE, "www,alfa");
    EXPECT_EQ(t.TXTSITE->text(), "WWWALFA");
    escolher(t.CMBTIPORAZAO, "CLIENTE");
    t.CMBTIPORAZAO_Click();
    EXPECT_EQ(t.LBLIDtRS, "1");
    escolher(t.CMBRAZAOSOCIAL, "LOJA ALFA LTDA");
    t.CMBRAZAOSOCIAL_Click();
    EXPECT_EQ(t.LBLCRS, QString::number(alfa));
    EXPECT_FALSE(t.FRAMOSTRARRS->isHidden());
    EXPECT_TRUE(t.FRARAZAOSOCIAL->isHidden());
    // The name has 14 letters, below the first limit of 20, so it gets the largest size.
    // EscolhaDaEntidadeDoParceiro checks the limits themselves.
    EXPECT_EQ(t.LBLRAZAOSOCIAL->font().pointSize(), 14);
    t.BtSalvar_Click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    // Shows how fields left empty are stored: an untouched phone keeps the mask text "____-____",
    // while e-mail and contact become null. The name goes to NOME_PARCEIRO, and NOME, used by role
    // rows of the same table, stays null.
    ASSERT_EQ(contar("SIS_SRS_PARCEIRO",
                     "NOME_PARCEIRO = 'PARCEIRO ALFA' AND cRS = ? AND IDtRS = 1 AND FONE = '____-____' AND "
                     "SITE = 'WWWALFA' AND EMAIL IS NULL AND CONTATO IS NULL AND SPS = 864 AND SIT_REG = 'E' AND "
                     "CUS = ? AND DT_EM = '2026-12-17' AND NOME IS NULL",
                     {alfa, operador}),
              1);
    const QString chave = valor("SELECT cPARCER FROM SIS_SRS_PARCEIRO").toString();

    // The same client again: refused. A head office opens the branch selector.
    operacao(t, "PAR01-CADASTRAR PARCEIRO");
    // The name differs from the first partner's on purpose: the refusal rests on the linked
    // client, not on the name.
    t.TXTNOME->setText("OUTRO");
    escolher(t.CMBTIPORAZAO, "CLIENTE");
    t.CMBTIPORAZAO_Click();
    escolher(t.CMBRAZAOSOCIAL, "LOJA ALFA LTDA");
    t.CMBRAZAOSOCIAL_Click();
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_EQ(dlg->textos(), QStringList{"JA EXISTE CADASTRO DESTE PARCEIRO"});
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    EXPECT_EQ(contar("SIS_SRS_PARCEIRO"), 1);
    // Lets the client go, so that an entity of another type can be picked in the same include.
    t.LBLRAZAOSOCIAL_Click();
    EXPECT_TRUE(t.LBLCRS.isEmpty());
    escolher(t.CMBTIPORAZAO, "FORNECEDOR");
    t.CMBTIPORAZAO_Click();
    escolher(t.CMBRAZAOSOCIAL, "BETA MATRIZ SA");
    dlg->limpar();
    t.CMBRAZAOSOCIAL_Click();
    // An ASSERT, because last() may not be called on an empty list.
    ASSERT_FALSE(dlg->registros.isEmpty());
    EXPECT_EQ(dlg->registros.last().tipo, "modal");
    EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), "BETA MATRIZ SA");  // the choice stands
    EXPECT_EQ(t.LBLIDtRS, "4");
    t.BTCANCELAR_Click();

    // A role row of the partner table (status 868) is not a listed partner.
    sql("INSERT INTO SIS_SRS_PARCEIRO (NOME, IDtRS, cRS, SPS, SIT_REG) VALUES ('SOCIO', 3, ?, 868, 'E')", {joao});

    // Grid columns of the listed partner.
    operacao(t, "PAR02-CONSULTAR PARCEIRO");
    t.CMBORDENAR_Click();
    // The header plus one partner. The table holds two active rows at this point, and the one with
    // status 868 is left out by the status filter.
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 2), "CLIENTE");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), "LOJA ALFA LTDA");
    // Only the date and the dash are compared, since the rest of the column is not fixed by the
    // test.
    EXPECT_TRUE(t.GRIDDADOS->TextMatrix(1, 4).startsWith("17/12/2026-")) << t.GRIDDADOS->TextMatrix(1, 4).toStdString();
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 5), "PARCEIRO ATIVO");
    t.GRIDDADOS->setRow(1);
    t.GRIDDADOS_Click();
    EXPECT_EQ(t.LBLSTATUS->text(), "PARCEIRO ATIVO");
    EXPECT_FALSE(t.FRAOPCAO->isEnabled());
    for (QPushButton *b : {t.BTALTERAR, t.BtExcluir, t.BTBLOQUEAR, t.BTLIBERAR, t.BtSalvar}) EXPECT_TRUE(b->isHidden());
    t.BTCANCELAR_Click();

    // Block: it leaves every list but the release one; release brings it back.
    escolherLinha(t, "PAR04-BLOQUEAR PARCEIRO", chave);
    EXPECT_FALSE(t.BTBLOQUEAR->isHidden());
    // Blocking changes the status from 864 to 865 and leaves SIT_REG alone. The consult list then
    // comes back empty and the release list holds the row; releasing sets 864 again and reverses
    // both.
    t.BTBLOQUEAR_Click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(contar("SIS_SRS_PARCEIRO", "cPARCER = ? AND SPS = 865", {chave}), 1);
    EXPECT_TRUE(listados(t, "PAR02-CONSULTAR PARCEIRO").isEmpty());
    EXPECT_EQ(listados(t, "PAR05-LIBERAR PARCEIRO"), QStringList{"PARCEIRO ALFA"});
    escolherLinha(t, "PAR05-LIBERAR PARCEIRO", chave);
    EXPECT_FALSE(t.BTLIBERAR->isHidden());
    t.BTLIBERAR_Click();
    EXPECT_EQ(contar("SIS_SRS_PARCEIRO", "cPARCER = ? AND SPS = 864", {chave}), 1);
    EXPECT_EQ(listados(t, "PAR02-CONSULTAR PARCEIRO"), QStringList{"PARCEIRO ALFA"});

    // Maintenance: the entity stays, emptied boxes write null.
    escolherLinha(t, "PAR03-MANUTENÇÃO PARCEIRO", chave);
    t.BTALTERAR_Click();
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    // In maintenance the linked entity can be seen but not let go, so the save below must find the
    // same cRS.
    EXPECT_FALSE(t.FRAMOSTRARRS->isEnabled());
    t.TXTSITE->clear();
    t.TXTCONTATOPRINCIPAL->setText("CARLOS");
    t.BtSalvar_Click();
    EXPECT_EQ(contar("SIS_SRS_PARCEIRO",
                     "cPARCER = ? AND SITE IS NULL AND CONTATO = 'CARLOS' AND cRS = ? AND SPS = 864 AND CUS = ?",
                     {chave, alfa, operador}),
              1);

    // Delete: No writes nothing; either answer goes back to the start.
    escolherLinha(t, "PAR03-MANUTENÇÃO PARCEIRO", chave);
    dlg->responder(Resposta::Nao);
    t.BtExcluir_Click();
    EXPECT_EQ(dlg->ultima()->texto, "Deseja Realmente Excluir esse cliente ?");
    // Unlike the role sub-register, which stays in EXCLUIR after a No, this screen goes back to
    // the start. The row therefore has to be picked again before the second attempt.
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(contar("SIS_SRS_PARCEIRO", "cPARCER = ? AND SIT_REG = 'E'", {chave}), 1);
    escolherLinha(t, "PAR03-MANUTENÇÃO PARCEIRO", chave);
    dlg->responder(Resposta::Sim);
    t.BtExcluir_Click();
    EXPECT_EQ(contar("SIS_SRS_PARCEIRO", "cPARCER = ? AND SIT_REG = 'X'", {chave}), 1);
    EXPECT_TRUE(listados(t, "PAR02-CONSULTAR PARCEIRO").isEmpty());
}

TEST_P(Parceiro, EmailConferidoAoSairDaCaixa) {
    sql("INSERT INTO SIS_SRS_PARCEIRO (NOME_PARCEIRO, EMAIL, SPS, SIT_REG) VALUES ('VELHO', 'X@KORV.COM', 864, 'X')");
    sql("INSERT INTO SIS_SRS_PARCEIRO (NOME_PARCEIRO, EMAIL, SPS, SIT_REG) VALUES ('GAMA', 'G@KORV.COM', 864, 'E')");
    const QString gama = QString::number(db().ultimoId());
    auto &t = tela<SIS_FRMCADASTRO_PARCEIRO>();
    operacao(t, "PAR01-CADASTRAR PARCEIRO");
    struct Caso {
        const char *email, *fica;
        bool aviso;
    };
    // A text refused for its form, such as the one without "@", is emptied without a message. An
    // address in use is announced but left in the box, and a free one passes untouched.
    for (const Caso &c : {Caso{"A@B.C", "", false}, Caso{"SEM.ARROBA.COM", "", false},
                          Caso{"X@KORV.COM", "X@KORV.COM", true}, Caso{"NOVO@KORV.COM", "NOVO@KORV.COM", false}}) {
        dlg->limpar();
        t.TXTEMAIL->setText(QString::fromLatin1(c.email));
        t.TXTEMAIL_LostFocus();
        EXPECT_EQ(t.TXTEMAIL->text(), QString::fromLatin1(c.fica)) << c.email;
        EXPECT_EQ(dlg->textos().size(), c.aviso ? 1 : 0) << c.email;
    }
    // Leaving the box runs the check.
    t.show();
    // The check hangs on the loss of focus, and focus only moves between the boxes of an active
    // window.
    QApplication::setActiveWindow(&t);
    t.TXTEMAIL->setFocus();
    t.TXTEMAIL->setText("X@KORV.COM");
    dlg->limpar();
    t.TXTCONTATOPRINCIPAL->setFocus();
    EXPECT_EQ(dlg->textos(), QStringList{"O NUMERO DO EMAIL INFORMADO JA EXISTE NO CADASTRO PARA OUTRO PARCEIRO"});
    t.BTCANCELAR_Click();
    // Its own address does not count while it is altered.
    escolherLinha(t, "PAR03-MANUTENÇÃO PARCEIRO", gama);
    t.BTALTERAR_Click();
    dlg->limpar();
    t.TXTEMAIL_LostFocus();
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(t.TXTEMAIL->text(), "G@KORV.COM");
}

TEST_P(Parceiro, OrgaoDeRestricaoPelasOperacoes) {
    auto &t = tela<SIS_FRMCADASTRO_ORGAORESTRICAO>();
    EXPECT_EQ(t.windowTitle(), "CADASTRO DE ORGAO RESTRICAO");
    EXPECT_EQ(TELA_ATUAL, "CADASTRO ORGAORESTRICAO");
    // The shared screen class leaves the entity frame null for this register, so code that serves
    // both must check the pointer before using it.
    EXPECT_EQ(t.FRARAZAOSOCIAL, nullptr);  // no legal entity
    operacao(t, "ORG01-CADASTRAR ORGAO RESTRICAO");
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    // Any change to the name shows the save button, even one that ends with an empty box. That is
    // how the message for a missing name can be reached at all.
    t.TXTNOME->setText("X");
    t.TXTNOME->clear();
    EXPECT_FALSE(t.BtSalvar->isHidden());
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_EQ(dlg->textos(), QStringList{"POR FAVOR INFORME O NOME DO ORGAORESTRICAO!"});
    EXPECT_EQ(dlg->ultima()->titulo, u"ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO ORGAORESTRICAO"_s);
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    // The first round begins in the INCLUIR mode left by the refused save, the second in INICIAR
    // after a good one; picking the operation starts a new include from either.
    for (const char *nome : {"SERASA", "BOA VISTA"}) {
        operacao(t, "ORG01-CADASTRAR ORGAO RESTRICAO");
        t.TXTNOME->setText(QString::fromLatin1(nome));
        t.BtSalvar_Click();
    }
    EXPECT_EQ(contar("SIS_SRS_ORGAORESTRICAO", "FONE = '____-____' AND SITE IS NULL AND EMAIL IS NULL AND "
                                               "CONTATO IS NULL AND SPS = 866 AND SIT_REG = 'E' AND DT_EM = '2026-12-17'"),
              2);
    const QString serasa = valor("SELECT cORGR FROM SIS_SRS_ORGAORESTRICAO WHERE NOME_ORGAO = 'SERASA'").toString();

    // Order by name and by key; a search text with the match options.
    operacao(t, "ORG02-CONSULTAR ORGAO RESTRICAO");
    // The partner's grid also has the entity's type and name, which this register lacks, so the
    // columns after the name sit two places further left here.
    EXPECT_EQ(t.GRIDDADOS->Cols(), 4);
    t.CMBORDENAR_Click();
    ASSERT_EQ(t.GRIDDADOS->Rows(), 3);
    // BOA VISTA was stored second but comes first by name. Ordering by "CODIGO" puts the agency
    // stored first back on top.
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), "BOA VISTA");
    escolher(t.FRAGRID->CMBORDENAR, "CODIGO");
    t.CMBORDENAR_Click();
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), "SERASA");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), "ORGAO RESTRICAO LIBERADO");
    // "VISTA" ends BOA VISTA but does not begin it, so the same text finds no row with the first
    // option and one with the second. The grid then has 1 and 2 rows, header included.
    t.FRAGRID->OPTCOMECA->setChecked(true);
    t.FRAGRID->TXTPESQUISA->setText("VISTA");
    QTest::keyClick(t.FRAGRID->TXTPESQUISA, Qt::Key_Return);
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    t.FRAGRID->OPTFIM->setChecked(true);
    QTest::keyClick(t.FRAGRID->TXTPESQUISA, Qt::Key_Return);
    EXPECT_EQ(t.GRIDDADOS->Rows(), 2);
    t.BTCANCELAR_Click();

    // Maintenance, block, release, delete.
    escolherLinha(t, "ORG03-MANUTENÇÃO ORGAO RESTRICAO", serasa);
    t.BTALTERAR_Click();
    t.TXTSITE->setText("SERASA.COM");
    t.MSKTELEFONE->setMaskText("3003-0001");
    t.BtSalvar_Click();
    EXPECT_EQ(contar("SIS_SRS_ORGAORESTRICAO", "cORGR = ? AND SITE = 'SERASA.COM' AND FONE = '3003-0001' AND SPS = 866",
                     {serasa}),
              1);
    // Back at the start the phone box is empty again, as the other fields.
    EXPECT_EQ(t.MSKTELEFONE->Text(), "____-____");
    // Block and release swap the row between the release list and the consult list, and the other
    // agency must stay listed meanwhile. The final delete sets SIT_REG 'X' and keeps status 866.
    escolherLinha(t, "ORG04-BLOQUEAR ORGAO RESTRICAO", serasa);
    t.BTBLOQUEAR_Click();
    EXPECT_EQ(listados(t, "ORG05-LIBERAR ORGAO RESTRICAO"), QStringList{"SERASA"});
    EXPECT_EQ(listados(t, "ORG02-CONSULTAR ORGAO RESTRICAO"), QStringList{"BOA VISTA"});
    escolherLinha(t, "ORG05-LIBERAR ORGAO RESTRICAO", serasa);
    t.BTLIBERAR_Click();
    EXPECT_EQ(contar("SIS_SRS_ORGAORESTRICAO", "cORGR = ? AND SPS = 866", {serasa}), 1);
    escolherLinha(t, "ORG03-MANUTENÇÃO ORGAO RESTRICAO", serasa);
    dlg->responder(Resposta::Sim);
    t.BtExcluir_Click();
    EXPECT_EQ(contar("SIS_SRS_ORGAORESTRICAO", "cORGR = ? AND SIT_REG = 'X' AND SPS = 866", {serasa}), 1);
    EXPECT_EQ(listados(t, "ORG02-CONSULTAR ORGAO RESTRICAO"), QStringList{"BOA VISTA"});
}

// The two simple registers as one table: the keys their e-mail, site and
// search boxes refuse, and the location code of every routine their screens run
// (the codes their tables give, and one of their own series for the rest).
TEST_P(Parceiro, TeclasECodigosPorMembro) {
    // Routines both screens answer for. For these names only the series at the start of the code
    // is checked, so a new code within the series does not break the test.
    const QStringList comuns{
        "Form_Load",       "IDENTIFICAR_FORMULARIO", "CMBOPCAO_Click",   "LIMPAR_CAMPOS",       "BTCANCELAR_Click",
        "BtExcluir_Click", "BTSAIR_Click",           "CONSISTE",         "BtSalvar_Click",      "CMBSEL_Click",
        "INICIAR_TELA",    "CARREGAR_COMBO",        "GRAVAR",           "AJUSTAR_GRID",        "CARREGAR_GRID",
        "GRIDDADOS_Click", "MOSTRAR_OBJETOS",       "MOSTRAR_BOTOES",   "TXTNOME_Change",      "CMBORDENAR_Click",
        "TXTPESQUISA_KeyPress", "MOSTRAR_DADOS",    "BTBLOQUEAR_Click", "BTLIBERAR_Click",     "TXTEMAIL_LostFocus",
        "BTALTERAR_Click", "DEFINIR_STATUS_NOVO"};
    const struct {
        CadastroSimples *tela;
        const char *serie;
        // Routines that exist for this register alone; the agency has none, because they all deal
        // with the linked entity.
        QStringList proprias;
        // Routine and exact code. The number belongs to the pair of screen and routine:
        // BtSalvar_Click is S484014 on one and S485008 on the other, so a code cannot be worked
        // out from the routine's position in the shared list.
        QVector<QPair<const char *, const char *>> daParte;
    } membros[] = {
        {&tela<SIS_FRMCADASTRO_PARCEIRO>(), "S484",
         {"CMBRAZAOSOCIAL_Click", "LBLRAZAOSOCIAL_Click", "LBLTIPORS_Click"},
         {{"IDENTIFICAR_FORMULARIO", "S484001"}, {"CMBOPCAO_Click", "S484002"}, {"LBLTIPORS_Click", "S484006"},
          {"CMBRAZAOSOCIAL_Click", "S484007"}, {"LBLRAZAOSOCIAL_Click", "S484008"}, {"LIMPAR_CAMPOS", "S484009"},
          {"BTCANCELAR_Click", "S484010"}, {"BtExcluir_Click", "S484011"}, {"BTSAIR_Click", "S484012"},
          {"CONSISTE", "S484013"}, {"BtSalvar_Click", "S484014"}, {"CMBSEL_Click", "S484015"},
          {"INICIAR_TELA", "S484016"}, {"CARREGAR_COMBO", "S484017"}, {"GRAVAR", "S484018"},
          {"AJUSTAR_GRID", "S484019"}, {"CARREGAR_GRID", "S484020"}, {"GRIDDADOS_Click", "S484021"},
          {"MOSTRAR_OBJETOS", "S484022"}, {"MOSTRAR_BOTOES", "S484023"}, {"TXTNOME_Change", "S484024"},
          {"TXTPESQUISA_KeyPress", "S484026"}, {"MOSTRAR_DADOS", "S484027"}, {"TXTEMAIL_LostFocus", "S484032"}}},
        {&tela<SIS_FRMCADASTRO_ORGAORESTRICAO>(), "S485",
         {},
         {{"IDENTIFICAR_FORMULARIO", "S485001"}, {"CMBOPCAO_Click", "S485002"}, {"LIMPAR_CAMPOS", "S485003"},
          {"BTCANCELAR_Click", "S485004"}, {"BtExcluir_Click", "S485005"}, {"BTSAIR_Click", "S485006"},
          {"CONSISTE", "S485007"}, {"BtSalvar_Click", "S485008"}, {"CMBSEL_Click", "S485009"},
          {"INICIAR_TELA", "S485010"}, {"CARREGAR_COMBO", "S485011"}, {"GRAVAR", "S485012"},
          {"AJUSTAR_GRID", "S485013"}, {"CARREGAR_GRID", "S485014"}, {"GRIDDADOS_Click", "S485015"},
          {"MOSTRAR_OBJETOS", "S485016"}, {"MOSTRAR_BOTOES", "S485017"}, {"TXTPESQUISA_KeyPress", "S485019"},
          {"MOSTRAR_DADOS", "S485020"}, {"TXTNOME_Change", "S485024"}, {"TXTEMAIL_LostFocus", "S485025"}}},
    };
    for (const auto &m : membros) {
        SCOPED_TRACE(m.serie);
        for (const QString &r : comuns + m.proprias)
            EXPECT_TRUE(m.tela->localDaRotina(r).startsWith(QLatin1String(m.serie))) << r.toStdString();
        for (const auto &[rotina, local] : m.daParte)
            EXPECT_EQ(m.tela->localDaRotina(QString::fromLatin1(rotina)), QString::fromLatin1(local)) << rotina;
        // The e-mail, the site and the search box refuse the comma only.
        for (QLineEdit *caixa : {m.tela->TXTEMAIL, m.tela->TXTSITE, m.tela->FRAGRID->TXTPESQUISA}) {
            // The boxes may sit in frames that are locked in the start mode, and a control with a
            // disabled parent takes no keys. Each parent up to the screen is enabled first, or the
            // typed text would not arrive.
            for (QWidget *w = caixa; w && w != m.tela; w = w->parentWidget()) w->setEnabled(true);
            caixa->clear();
            caixa->setFocus();
            // "1A,.2" must end as "1A.2". The point is kept, as addresses need it, while the
            // search box of the role sub-register refuses both signs.
            QTest::keyClicks(caixa, QStringLiteral("1A,.2"));
            EXPECT_EQ(caixa->text(), "1A.2") << caixa->objectName().toStdString();
        }
    }
}

// Enter in each simple register's search box lists the rows whose name
// holds the text; with the box empty it lists nothing.
TEST_P(Parceiro, EnterNaPesquisaPorMembro) {
    sql("INSERT INTO SIS_SRS_PARCEIRO (NOME_PARCEIRO, SPS, SIT_REG) VALUES ('PARCEIRO ALFA', 864, 'E'), "
        "('PARCEIRO BETA', 864, 'E')");
    sql("INSERT INTO SIS_SRS_ORGAORESTRICAO (NOME_ORGAO, SPS, SIT_REG) VALUES ('ORGAO ALFA', 866, 'E'), "
        "('ORGAO BETA', 866, 'E')");
    const struct {
        CadastroSimples *tela;
        const char *consultar, *nome;
    } casos[] = {
        {&tela<SIS_FRMCADASTRO_PARCEIRO>(), "PAR02-CONSULTAR PARCEIRO", "PARCEIRO ALFA"},
        {&tela<SIS_FRMCADASTRO_ORGAORESTRICAO>(), "ORG02-CONSULTAR ORGAO RESTRICAO", "ORGAO ALFA"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.consultar);
        operacao(*c.tela, QString::fromLatin1(c.consultar));
        ASSERT_EQ(c.tela->LBLPROCESSO, "INFORMAR");
        QLineEdit *caixa = c.tela->FRAGRID->TXTPESQUISA;
        caixa->clear();
        // Enter with no text leaves only the header, although two rows exist, so an empty search
        // is not taken as "list all".
        QTest::keyClick(caixa, Qt::Key_Return);
        EXPECT_EQ(c.tela->GRIDDADOS->Rows(), 1);
        caixa->setText(QStringLiteral("ALFA"));
        QTest::keyClick(caixa, Qt::Key_Return);
        // "ALFA" matches one of the two stored names, which gives the header and one row.
        ASSERT_EQ(c.tela->GRIDDADOS->Rows(), 2);
        EXPECT_EQ(c.tela->GRIDDADOS->TextMatrix(1, 1), QLatin1String(c.nome));
        c.tela->BTCANCELAR_Click();
    }
}

// The ordering list of each simple register holds "NOME" and "CODIGO" only,
// and a search runs on a pick from it: a text typed there and Enter (or Tab
// after the full name of an entry) neither searches nor joins the list.
TEST_P(Parceiro, OrdemDigitadaNaoPesquisaNemEntraNaLista) {
    sql("INSERT INTO SIS_SRS_PARCEIRO (NOME_PARCEIRO, SPS, SIT_REG) VALUES ('PARCEIRO ALFA', 864, 'E')");
    sql("INSERT INTO SIS_SRS_ORGAORESTRICAO (NOME_ORGAO, SPS, SIT_REG) VALUES ('ORGAO ALFA', 866, 'E')");
    const struct {
        CadastroSimples *tela;
        const char *consultar;
    } casos[] = {
        {&tela<SIS_FRMCADASTRO_PARCEIRO>(), "PAR02-CONSULTAR PARCEIRO"},
        {&tela<SIS_FRMCADASTRO_ORGAORESTRICAO>(), "ORG02-CONSULTAR ORGAO RESTRICAO"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.consultar);
        c.tela->show();
        operacao(*c.tela, QString::fromLatin1(c.consultar));
        ASSERT_EQ(c.tela->LBLPROCESSO, "INFORMAR");
        QComboBox *ordem = c.tela->FRAGRID->CMBORDENAR;
        ordem->setFocus();
        // Selected first so that the typed keys replace the current order instead of being added
        // to it.
        ordem->lineEdit()->selectAll();
        QTest::keyClicks(ordem, "xyz");
        QTest::keyClick(ordem, Qt::Key_Return);
        // The header alone shows that no search ran: one row is stored and would have been listed.
        EXPECT_EQ(c.tela->GRIDDADOS->Rows(), 1);
        ordem->lineEdit()->selectAll();
        QTest::keyClicks(ordem, "codigo");
        QTest::keyClick(ordem, Qt::Key_Tab);
        EXPECT_EQ(c.tela->GRIDDADOS->Rows(), 1);
        // An editable Qt combo adds a text confirmed with Enter to its list by default, so the
        // entries are read back to show that "xyz" was not added.
        QStringList itens;
        for (int i = 0; i < ordem->count(); ++i) itens << ordem->itemText(i);
        EXPECT_EQ(itens, (QStringList{"NOME", "CODIGO"}));
        // A pick from the list still searches.
        ordem->setCurrentIndex(1);
        c.tela->CMBORDENAR_Click();
        EXPECT_EQ(c.tela->GRIDDADOS->Rows(), 2);
        c.tela->BTCANCELAR_Click();
        c.tela->hide();
    }
}

// Each simple register's row, shown under maintenance, altered with nothing
// changed and saved, stays as it was, column for column: a partner whose
// entity type the type table lacks keeps its type and entity.
TEST_P(Parceiro, GravarSemMudarDeixaALinhaIgual) {
    // Type 77 and entity 4321 have no rows behind them. The e-mail in lower case, user 5 and the
    // old date are there to expose a save that converts the text, stamps the row again or drops a
    // type it cannot name.
    sql("INSERT INTO SIS_SRS_PARCEIRO (NOME_PARCEIRO, IDtRS, cRS, FONE, SITE, EMAIL, CONTATO, SPS, CUS, DT_EM, HR_EM, "
        "SIT_REG) VALUES ('PARCEIRO ALFA', 77, 4321, '3003-0001', 'WWW.ALFA.COM', 'alfa@exemplo.com', 'ANA', 864, 5, "
        "'2026-01-02', '10:11:12', 'E')");
    const QString parceiro = QString::number(db().ultimoId());
    sql("INSERT INTO SIS_SRS_ORGAORESTRICAO (NOME_ORGAO, FONE, SITE, EMAIL, CONTATO, SPS, CUS, DT_EM, HR_EM, SIT_REG) "
        "VALUES ('SERASA', '3003-0002', 'SERASA.COM', 'sac@serasa.com', 'BRUNO', 866, 5, '2026-01-03', '09:08:07', 'E')");
    const QString orgao = QString::number(db().ultimoId());
    const struct {
        CadastroSimples *tela;
        const char *tabela, *chave, *manter;
        QString codigo;
    } casos[] = {
        {&tela<SIS_FRMCADASTRO_PARCEIRO>(), "SIS_SRS_PARCEIRO", "cPARCER", "PAR03-MANUTENÇÃO PARCEIRO", parceiro},
        {&tela<SIS_FRMCADASTRO_ORGAORESTRICAO>(), "SIS_SRS_ORGAORESTRICAO", "cORGR", "ORG03-MANUTENÇÃO ORGAO RESTRICAO",
         orgao},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tabela);
        // Reads the row as "column=value" texts in table order. Null is written as <null>, so a
        // null that comes back as an empty text counts as a change. The table and key names are
        // put into the text because SQL cannot bind names.
        auto linha = [&] {
            QStringList l;
            QSqlQuery q = sql(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(QLatin1String(c.tabela), QLatin1String(c.chave)),
                              {c.codigo});
            if (q.next())
                for (int i = 0; i < q.record().count(); ++i)
                    l << q.record().fieldName(i) + u'=' + (q.value(i).isNull() ? u"<null>"_s : q.value(i).toString());
            return l;
        };
        // Read before the screen opens the row, so that writes made by the picking or by the
        // alteration would show up too.
        const QStringList antes = linha();
        // The operation's name has letters outside ASCII, so it is read as UTF-8. fromLatin1 would
        // garble them and the entry would not be found in the list.
        escolherLinha(*c.tela, QString::fromUtf8(c.manter), c.codigo);
        c.tela->BTALTERAR_Click();
        ASSERT_EQ(c.tela->LBLPROCESSO, "ALTERAR");
        dlg->limpar();
        c.tela->BtSalvar_Click();
        EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
        EXPECT_EQ(c.tela->LBLPROCESSO, "INICIAR");
        EXPECT_EQ(linha(), antes);
    }
}

// The frame that shows the linked entity is locked by the alteration and no
// mode unlocks it again: an include after an alteration shows the chosen
// entity there locked, so only Cancel lets it go.
TEST_P(Parceiro, FrameDaEntidadeFicaTravadoAposAlterar) {
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES ('LOJA UM', 1, 1, 'E')");
    sql("INSERT INTO SIS_SRS_PARCEIRO (NOME_PARCEIRO, IDtRS, SPS, SIT_REG) VALUES ('PARCEIRO UM', 1, 864, 'E')");
    const QString chave = QString::number(db().ultimoId());
    auto &t = tela<SIS_FRMCADASTRO_PARCEIRO>();
    operacao(t, "PAR01-CADASTRAR PARCEIRO");
    escolher(t.CMBTIPORAZAO, "CLIENTE");
    t.CMBTIPORAZAO_Click();
    escolher(t.CMBRAZAOSOCIAL, "LOJA UM");
    t.CMBRAZAOSOCIAL_Click();
    // The state before any alteration. It shows that the lock found at the end comes from the
    // alteration in between and not from the include.
    EXPECT_TRUE(t.FRAMOSTRARRS->isEnabled());
    t.BTCANCELAR_Click();
    escolherLinha(t, u"PAR03-MANUTENÇÃO PARCEIRO"_s, chave);
    t.BTALTERAR_Click();
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    EXPECT_FALSE(t.FRAMOSTRARRS->isEnabled());
    t.BTCANCELAR_Click();
    operacao(t, "PAR01-CADASTRAR PARCEIRO");
    escolher(t.CMBTIPORAZAO, "CLIENTE");
    t.CMBTIPORAZAO_Click();
    escolher(t.CMBRAZAOSOCIAL, "LOJA UM");
    t.CMBRAZAOSOCIAL_Click();
    EXPECT_FALSE(t.FRAMOSTRARRS->isHidden());
    // The same steps as in the first include, with the opposite result: the frame is shown again
    // but takes no clicks, and neither the cancel nor the new include has changed that.
    EXPECT_FALSE(t.FRAMOSTRARRS->isEnabled());
}

// The partner's entity choice: a typed letter picks no type; the
// name's letters shrink as it grows; "CLIENTE SEM ID" keeps what the type
// before it loaded; a type without a name saves the partner with the type
// alone, no duplicate check made.
TEST_P(Parceiro, EscolhaDaEntidadeDoParceiro) {
    struct Caso {
        int letras, pontos;
    };
    // Pairs on both sides of each limit: up to 19 letters give size 14, 20 to 39 give 12, 40 to 49
    // give 10, and 50 gives 8. Moving a limit by one letter makes one of the pairs fail.
    const Caso casos[] = {{19, 14}, {20, 12}, {39, 12}, {40, 10}, {49, 10}, {50, 8}};
    for (const Caso &c : casos)
        sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES (?, 1, 1, 'E')",
            {QString(c.letras, u'A')});
    auto &t = tela<SIS_FRMCADASTRO_PARCEIRO>();
    operacao(t, "PAR01-CADASTRAR PARCEIRO");
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    EXPECT_EQ(t.CMBTIPORAZAO->count(), 5);
    t.CMBTIPORAZAO->setFocus();
    // "C" and "F" begin names in the list, so a box that searches by key would have picked one of
    // them.
    QTest::keyClicks(t.CMBTIPORAZAO, "CF,");
    EXPECT_EQ(t.CMBTIPORAZAO->currentIndex(), -1);
    EXPECT_TRUE(t.LBLIDtRS.isEmpty());
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.letras);
        escolher(t.CMBTIPORAZAO, "CLIENTE");
        t.CMBTIPORAZAO_Click();
        escolher(t.CMBRAZAOSOCIAL, QString(c.letras, u'A'));
        t.CMBRAZAOSOCIAL_Click();
        EXPECT_EQ(t.LBLRAZAOSOCIAL->font().pointSize(), c.pontos);
        EXPECT_EQ(t.LBLTIPORS->text(), "CLIENTE");
        // A click on the type label lets the entity go, just as a click on the name does, and
        // brings back the combo for the next round.
        t.LBLTIPORS_Click();
        EXPECT_TRUE(t.LBLCRS.isEmpty());
        EXPECT_FALSE(t.FRARAZAOSOCIAL->isHidden());
    }
    escolher(t.CMBTIPORAZAO, "CLIENTE SEM ID");
    t.CMBTIPORAZAO_Click();
    EXPECT_EQ(t.LBLIDtRS, "1");
    // These are the six clients stored above, still there from the CLIENTE pick. "CLIENTE SEM ID"
    // sets type 1 as well but loads no list of its own.
    EXPECT_EQ(t.CMBRAZAOSOCIAL->count(), 6);
    escolher(t.CMBTIPORAZAO, "CLIENTE");
    t.CMBTIPORAZAO_Click();
    t.TXTNOME->setText("SEM ENTIDADE");
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    // The type is stored without an entity. There is no cRS to compare, so another partner without
    // one does not count as a duplicate.
    EXPECT_EQ(contar("SIS_SRS_PARCEIRO", "NOME_PARCEIRO = 'SEM ENTIDADE' AND IDtRS = 1 AND cRS IS NULL AND SPS = 864"), 1);
}

// A name the list offers that no row holds any more (renamed by another
// station meanwhile) takes nothing. The partner's head-office step then looks
// at the register kind the screen already holds; the role sub-register's
// opens nothing.
TEST_P(Parceiro, NomeSumidoOlhaOTipoDeCadastroGuardado) {
    // BETA has register kind 3, which opens the branch selector, and GAMA has kind 1, which does
    // not. Each round uses that difference to leave another kind on the screen.
    sql("INSERT INTO SIS_RS_FORNECEDOR (RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, SIT_REG) VALUES ('BETA MATRIZ SA', 4, 3, 0, 'E')");
    sql("INSERT INTO SIS_RS_FORNECEDOR (RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES ('GAMA LTDA', 4, 1, 'E')");
    auto &t = tela<SIS_FRMCADASTRO_PARCEIRO>();
    // Counts the screens opened as modal since the last limpar; plain messages are recorded in the
    // same list and must not be counted.
    auto modais = [&] {
        int n = 0;
        for (const auto &r : dlg->registros) n += r.tipo == QLatin1String("modal");
        return n;
    };
    struct Caso {
        const char *escolhido;  // taken first, then let go
        int seletores;          // opened by the vanished name
    };
    // BETA picked and let go leaves kind 3 behind, so the vanished GAMA LTDA still opens one
    // selector. With GAMA picked first, kind 1 is left and none opens.
    for (const Caso &c : {Caso{"BETA MATRIZ SA", 1}, Caso{"GAMA LTDA", 0}}) {
        SCOPED_TRACE(c.escolhido);
        operacao(t, "PAR01-CADASTRAR PARCEIRO");
        escolher(t.CMBTIPORAZAO, "FORNECEDOR");
        t.CMBTIPORAZAO_Click();
        escolher(t.CMBRAZAOSOCIAL, QString::fromLatin1(c.escolhido));
        t.CMBRAZAOSOCIAL_Click();
        t.LBLRAZAOSOCIAL_Click();
        escolher(t.CMBRAZAOSOCIAL, "GAMA LTDA");
        // The rename comes after the list was loaded, so the combo still offers the old name while
        // no row carries it.
        sql("UPDATE SIS_RS_FORNECEDOR SET RAZAO_SOCIAL = 'GAMA SA' WHERE RAZAO_SOCIAL = 'GAMA LTDA'");
        ASSERT_EQ(t.CMBRAZAOSOCIAL->currentText(), "GAMA LTDA");
        // BETA's own pick has already opened a selector. Clearing here leaves only what the
        // vanished name opens to be counted.
        dlg->limpar();
        t.CMBRAZAOSOCIAL_Click();
        EXPECT_EQ(modais(), c.seletores);
        EXPECT_TRUE(t.LBLCRS.isEmpty());
        EXPECT_TRUE(t.LBLRAZAOSOCIAL->text().isEmpty());
        EXPECT_FALSE(t.FRARAZAOSOCIAL->isHidden());
        // Puts the name back, because the next round looks for GAMA LTDA in a freshly loaded list.
        sql("UPDATE SIS_RS_FORNECEDOR SET RAZAO_SOCIAL = 'GAMA LTDA' WHERE RAZAO_SOCIAL = 'GAMA SA'");
        t.BTCANCELAR_Click();
    }
    // The role sub-register opens no selector for a name it cannot find.
    sql("UPDATE SIS_RS_FUNCIONARIO SET IDcRS = 3 WHERE CRS = ?", {joao});
    auto &s = tela<SIS_FRMCADASTRO_SUBRAZAO>();
    papel(s, "SUBRAZAO VENDEDOR", "SRS02-INCLUIR VENDEDOR");
    dlg->limpar();
    incluir(s, "BALCAO", "JOAO DA SILVA");
    // The role sub-register does open the selector for a holder of kind 3 that it finds. This is
    // the contrast for the vanished name below.
    EXPECT_EQ(modais(), 1);
    s.LBLRAZAOSOCIAL_Click();
    escolher(s.CMBRAZAOSOCIAL, "MARIA SOUZA");
    sql("UPDATE SIS_RS_FUNCIONARIO SET RAZAO_SOCIAL = 'MARIA S' WHERE CRS = ?", {maria});
    dlg->limpar();
    s.CMBRAZAOSOCIAL_Click();
    EXPECT_EQ(modais(), 0);
    // Kind 3 is still on the screen, just as in the partner's first round, yet no selector opened:
    // this screen does not act on a kind kept from an earlier pick.
    EXPECT_EQ(s.LBLIDcRS, "3");
    EXPECT_TRUE(s.LBLCRS.isEmpty());
}

// Two entities of one name: the second one picked in the list is the one
// taken, on the partner register and on the role sub-register alike.
TEST_P(Parceiro, NomeRepetidoTomaALinhaEscolhida) {
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES ('LOJA IGUAL', 1, 1, 'E')");
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES ('LOJA IGUAL', 1, 1, 'E')");
    const qint64 segundaLoja = db().ultimoId();
    sql("INSERT INTO SIS_RS_FUNCIONARIO (RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES ('JOAO DA SILVA', 3, 'E')");
    const qint64 segundoJoao = db().ultimoId();
    // Picks the second of two equal entries. findText stops at the first one, so the next index is
    // used, after checking that it carries the same name.
    auto segundo = [](QComboBox *c, const QString &nome) {
        const int i = c->findText(nome);
        ASSERT_GE(i, 0);
        ASSERT_EQ(c->itemText(i + 1), nome);
        c->setCurrentIndex(i + 1);
    };
    auto &p = tela<SIS_FRMCADASTRO_PARCEIRO>();
    operacao(p, "PAR01-CADASTRAR PARCEIRO");
    escolher(p.CMBTIPORAZAO, "CLIENTE");
    p.CMBTIPORAZAO_Click();
    segundo(p.CMBRAZAOSOCIAL, "LOJA IGUAL");
    p.CMBRAZAOSOCIAL_Click();
    // A search by name alone would find two rows and could return the first. The key must come
    // from the chosen entry.
    EXPECT_EQ(p.LBLCRS, QString::number(segundaLoja));
    auto &s = tela<SIS_FRMCADASTRO_SUBRAZAO>();
    papel(s, "SUBRAZAO VENDEDOR", "SRS02-INCLUIR VENDEDOR");
    s.TXTNOME->setText("BALCAO");
    segundo(s.CMBRAZAOSOCIAL, "JOAO DA SILVA");
    s.CMBRAZAOSOCIAL_Click();
    EXPECT_EQ(s.LBLCRS, QString::number(segundoJoao));
}

// Enter and Escape in the boxes of the role row and of the partner save
// nothing, leave the mode and keep the screen open.
TEST_P(Parceiro, EnterEEscapeNasCaixasNaoGravam) {
    auto &s = tela<SIS_FRMCADASTRO_SUBRAZAO>();
    papel(s, "SUBRAZAO VENDEDOR", "SRS02-INCLUIR VENDEDOR");
    incluir(s, "BALCAO", "JOAO DA SILVA");
    auto &p = tela<SIS_FRMCADASTRO_PARCEIRO>();
    operacao(p, "PAR01-CADASTRAR PARCEIRO");
    QTest::keyClicks(p.TXTNOME, "ALFA");
    // The partner's save button has to be showing before the keys are sent, or a save started by
    // Enter would have nothing to press and the test would prove little.
    ASSERT_FALSE(p.BtSalvar->isHidden());
    const struct {
        TelaCiclo *tela;
        QList<QWidget *> caixas;
    } casos[] = {{&s, {s.TXTNOME}},
                 {&p, {p.TXTNOME, p.MSKTELEFONE, p.TXTSITE, p.TXTEMAIL, p.TXTCONTATOPRINCIPAL}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tela->objectName().toStdString());
        c.tela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.tela));
        // Both keys go to each box in turn, and the mode and the visible window are checked after
        // each pair, so a failure names the box that caused it.
        for (QWidget *caixa : c.caixas) {
            SCOPED_TRACE(caixa->objectName().toStdString());
            caixa->setFocus();
            for (Qt::Key k : {Qt::Key_Return, Qt::Key_Escape}) QTest::keyClick(caixa, k);
            EXPECT_EQ(c.tela->LBLPROCESSO, "INCLUIR");
            EXPECT_TRUE(c.tela->isVisible());
        }
        c.tela->hide();
    }
    // Both screens held data typed for an include, so a save started by either key would have left
    // a row.
    EXPECT_EQ(contar("sis_srs_vendedor"), 0);
    EXPECT_EQ(contar("SIS_SRS_PARCEIRO"), 0);
}

// The help button and the "LIMPAR PESQUISA" label of the role sub-register
// and of the partner register have no action: no help opens, and a
// search text typed stays where it is.
TEST_P(Parceiro, AjudaELimparPesquisaSemAcao) {
    int ajudas = 0;
    // Counts openings of the help screen in place of the registered opener. The empty one set at
    // the end drops the reference to the local counter.
    registrarTela(QStringLiteral("SIS_FRMAJUDA"), [&] { ++ajudas; });
    auto &s = tela<SIS_FRMCADASTRO_SUBRAZAO>();
    papel(s, "SUBRAZAO VENDEDOR", "SRS02-ALTERAR VENDEDOR");
    auto &p = tela<SIS_FRMCADASTRO_PARCEIRO>();
    operacao(p, "PAR02-CONSULTAR PARCEIRO");
    // (The agency's screen has neither: ControlesDeCadaMembro.)
    const struct {
        TelaCiclo *tela;
        QPushButton *ajuda;
        PainelPesquisa *pesquisa;
    } casos[] = {{&s, s.BTAJUDA, s.FRAGRID}, {&p, p.BTAJUDA, p.FRAGRID}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tela->objectName().toStdString());
        c.tela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.tela));
        const QString modo = c.tela->LBLPROCESSO;
        // The button has to be showing, so that a click without effect means that it has no action
        // and not that it was hidden.
        ASSERT_FALSE(c.ajuda->isHidden());
        ajudas = 0;
        c.ajuda->click();
        EXPECT_EQ(ajudas, 0);
        EXPECT_EQ(c.tela->LBLPROCESSO, modo);
        ASSERT_FALSE(c.pesquisa->LBLLIMPARPESQUISA->isHidden());
        EXPECT_EQ(c.pesquisa->LBLLIMPARPESQUISA->text(), "LIMPAR PESQUISA");
        c.pesquisa->TXTPESQUISA->setText(QStringLiteral("BALCAO"));
        QTest::mouseClick(c.pesquisa->LBLLIMPARPESQUISA, Qt::LeftButton);
        EXPECT_EQ(c.pesquisa->TXTPESQUISA->text(), "BALCAO");
        c.tela->hide();
    }
    registrarTela(QStringLiteral("SIS_FRMAJUDA"), [] {});
}

// The phone typed for one row is not offered, nor saved, with the next one.
TEST_P(Parceiro, TelefoneNaoPassaAoProximo) {
    const struct {
        CadastroSimples *tela;
        const char *incluir, *tabela, *coluna;
    } casos[] = {
        {&tela<SIS_FRMCADASTRO_PARCEIRO>(), "PAR01-CADASTRAR PARCEIRO", "SIS_SRS_PARCEIRO", "NOME_PARCEIRO"},
        {&tela<SIS_FRMCADASTRO_ORGAORESTRICAO>(), "ORG01-CADASTRAR ORGAO RESTRICAO", "SIS_SRS_ORGAORESTRICAO",
         "NOME_ORGAO"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tabela);
        auto &t = *c.tela;
        operacao(t, QString::fromLatin1(c.incluir));
        t.TXTNOME->setText("COM FONE");
        t.MSKTELEFONE->setMaskText("1234-5678");
        t.BtSalvar_Click();
        ASSERT_EQ(t.LBLPROCESSO, "INICIAR");
        operacao(t, QString::fromLatin1(c.incluir));
        // The second include does not touch the phone. The box is checked here and the stored
        // value after the save, since an old number could survive in either place.
        EXPECT_EQ(t.MSKTELEFONE->Text(), "____-____");
        t.TXTNOME->setText("SEM FONE");
        t.BtSalvar_Click();
        EXPECT_EQ(valor(QStringLiteral("SELECT FONE FROM %1 WHERE %2 = 'SEM FONE'")
                            .arg(QLatin1String(c.tabela), QLatin1String(c.coluna)))
                      .toString(),
                  "____-____");
    }
}

// The controls each simple register's screen carries beyond the shared
// ones: the partner's help and print buttons, its clear-search label and its
// status caption as a label; the agency has none of the three extras and
// titles its status frame.
TEST_P(Parceiro, ControlesDeCadaMembro) {
    const struct {
        CadastroSimples *tela;
        const char *consultar;
        bool extras;
        const char *tituloStatus;
    } casos[] = {
        {&tela<SIS_FRMCADASTRO_PARCEIRO>(), "PAR02-CONSULTAR PARCEIRO", true, ""},
        {&tela<SIS_FRMCADASTRO_ORGAORESTRICAO>(), "ORG02-CONSULTAR ORGAO RESTRICAO", false,
         "STATUS DO PROCESSO KORVANDE"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.consultar);
        CadastroSimples &t = *c.tela;
        // This test uses isVisible, which is true only when the window and all the parents are
        // shown too, so each screen has to be opened first.
        t.show();
        EXPECT_EQ(t.BTAJUDA->isVisible(), c.extras);
        EXPECT_FALSE(t.BtImp->isVisible());  // hidden in every mode where it exists
        operacao(t, QString::fromLatin1(c.consultar));
        ASSERT_EQ(t.LBLPROCESSO, "INFORMAR");
        EXPECT_EQ(t.FRAGRID->LBLLIMPARPESQUISA->isVisible(), c.extras);
        // Asked again after the operation, because a change of mode sets the buttons anew and
        // could bring the help button up on the agency's screen.
        EXPECT_EQ(t.BTAJUDA->isVisible(), c.extras);
        EXPECT_EQ(t.FRASTATUS->title(), QString::fromUtf8(c.tituloStatus));
        // The same caption is placed in two ways: as a label inside an untitled frame for the
        // partner, and as the frame's title for the agency. The labels are searched by text, so
        // exactly one of the two forms must be found.
        bool rotulo = false;
        for (const QLabel *l : t.FRASTATUS->findChildren<QLabel *>())
            rotulo = rotulo || l->text() == QLatin1String("STATUS DO PROCESSO KORVANDE");
        EXPECT_EQ(rotulo, c.extras);
        t.BTCANCELAR_Click();
        t.hide();
    }
}

// A legal name typed in full is no pick: neither Enter nor leaving the box
// links the entity.
TEST_P(Parceiro, NomeDigitadoNaoLigaAEntidade) {
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES ('LOJA UM', 1, 1, 'E')");
    auto &t = tela<SIS_FRMCADASTRO_PARCEIRO>();
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    operacao(t, "PAR01-CADASTRAR PARCEIRO");
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    // The type is really picked, so the list holds LOJA UM and the typed name does match an entry.
    // The missing link then comes from the typing and not from an empty list.
    escolher(t.CMBTIPORAZAO, "CLIENTE");
    t.CMBTIPORAZAO_Click();
    for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Tab}) {
        SCOPED_TRACE(tecla == Qt::Key_Tab ? "Tab" : "Enter");
        t.CMBRAZAOSOCIAL->setFocus();
        t.CMBRAZAOSOCIAL->setEditText(QString());
        QTest::keyClicks(t.CMBRAZAOSOCIAL, QStringLiteral("loja um"));
        QTest::keyClick(t.CMBRAZAOSOCIAL, tecla);
        EXPECT_EQ(t.LBLCRS, "");
        EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), "");
        EXPECT_FALSE(t.FRARAZAOSOCIAL->isHidden());
    }
}


// The cases inherited from Subrazao do not run again here: only the tests declared with Parceiro
// belong to this suite.
KORV_NOS_DOIS_MOTORES(Parceiro);

}  // namespace
