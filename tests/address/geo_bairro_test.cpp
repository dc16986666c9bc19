// The neighbourhood register and its managerial profile: include, alter,
// delete, the duplicate refusal, the search, and the include started from
// the postal-code screen.
#include "address/componentes_endereco.h"
#include "address/geo_bairro.h"
#include "address/geo_consulta.h"
#include "app/areas.h"
#include "core/banco.h"
#include "core/catalogo.h"
#include "core/combos.h"
#include "core/globais.h"
#include "platform/flexgrid.h"
#include "support/banco_teste.h"
#include "support/ordem_tab.h"
#include "ui/registro_telas.h"
#include "ui/kit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// Delivers the queued deletions of all objects at once. The tests do not return to an event loop
// between steps, so a closed screen would otherwise still exist when Global::existe() is asked or
// the same screen is opened again.
void descarregarPendentes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Picks an item as a user would. setCurrentIndex does not emit activated, which Qt keeps for user
// action, so the signal is emitted by hand, after the index is set so that slots read the new
// text. A text missing from the list fails here before index -1 is set, but ASSERT_GE leaves just
// this helper: the calling test goes on.
void escolher(QComboBox *cb, const QString &texto) {
    const int i = cb->findText(texto);
    ASSERT_GE(i, 0) << texto.toStdString();
    cb->setCurrentIndex(i);
    emit cb->activated(i);
}

// Works for both registers, since each can be passed as a TelaBairro. The box is cleared first
// because keyClicks adds to the text already there; Return then runs the search, as the panel's
// Enter mode waits for it.
void pesquisar(TelaBairro &t, const QString &texto) {
    t.FRAGRID->TXTPESQUISA->clear();
    QTest::keyClicks(t.FRAGRID->TXTPESQUISA, texto);
    QTest::keyClick(t.FRAGRID->TXTPESQUISA, Qt::Key_Return);
}

// Starts at row 1 because row 0 holds the titles, so a grid without results gives an empty list.
QStringList coluna(const FlexGrid *g, int c) {
    QStringList l;
    for (int r = 1; r < g->Rows(); ++r) l << g->TextMatrix(r, c);
    return l;
}

// The postal-code screen as the neighbourhood register sees it.
struct CepFalso : OrigemCepBairro {
    // Registered under CEP_CONTEXTO for as long as the object lives: declare it before opening the
    // register, which asks it for the place. The destructor takes it out again, so no pointer to a
    // dead local stays behind for the next test.
    CepFalso() { Receptores<OrigemCepBairro>::registrar(QString::fromLatin1(CEP_CONTEXTO), this); }
    ~CepFalso() override { Receptores<OrigemCepBairro>::remover(QString::fromLatin1(CEP_CONTEXTO), this); }
    Local localDoCep() const override { return local; }
    // Keeps the last list handed back and counts the calls, so a test can tell "not called again"
    // from "called with the same list".
    void mostrarBairros(const QStringList &b) override {
        bairros = b;
        ++vezes;
    }
    // In order: state name, its abbreviation, its code, city name, city code. A register opened
    // from the postal-code context must show these values without a pick by the test.
    Local local{u"SÃO PAULO"_s, u"SP"_s, u"35"_s, u"CAMPINAS"_s, u"3509502"_s};
    QStringList bairros;
    int vezes = 0;
};

// Text, because the screen's LBLCMUN holds text; bairro() turns it into a number for the insert.
const QString CAMPINAS = u"3509502"_s;

// Fixture for both registers: rows are written straight into the table, screens are driven through
// their controls and handlers, and the results are read back from the table, the grid and the
// recorded dialogs in dlg.
class Bairros : public BancoTeste {
protected:
    void SetUp() override {
        ligarEnderecos();
        BancoTeste::SetUp();
        // With its own name as the caller the register opens idle, at INICIAR. A test that wants
        // the postal-code context overwrites this before its first tela<>() call, because the
        // register takes the context while it opens.
        TELA_CHAMADORA = u"CADASTRO BAIRRO"_s;
    }
    // Also runs after a failed ASSERT that left a register open. The cast to TelaBairro catches
    // the managerial register too, and the queued deletions are delivered before the base
    // tear-down so that no register outlives its test.
    void TearDown() override {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *t = qobject_cast<TelaBairro *>(w)) t->descarregar();
        descarregarPendentes();
        BancoTeste::TearDown();
    }
    // Inserts past the register's own checks, which lets a test set up rows the screen would
    // refuse or not list: deleted (X), homologated by the system (H) or with an unknown city.
    // Region 3 is SUDESTE. The key is read right after the insert, since ultimoId() gives the
    // latest one.
    qint64 bairro(const QString &nome, const QString &cmun, const QString &sit, const QString &rhs = u"N"_s,
                  int regiao = 3) {
        sql(u"INSERT INTO ZTR_BAIRRO (BAIRRO, cMun, cREGIAO, RHS, SIT_REG) VALUES (?, ?, ?, ?, ?)"_s,
            {nome, cmun.toLongLong(), regiao, rhs, sit});
        return db().ultimoId();
    }
    // Shows the row of that name through the search of the operation.
    void mostrar(TelaBairro &t, const QString &operacao, const QString &nome, const QString &cidade = QString()) {
        escolher(t.CMBSEL, operacao);
        pesquisar(t, nome);
        int r = 0;
        // Column 1 is the name and column 3 the city. The city is needed where two cities share a
        // name, such as CENTRO in Campinas and in Rio de Janeiro. The first match ends the loop,
        // and r = 0, the title row, stands for "not found".
        for (int i = 1; i < t.GRIDDADOS->Rows() && !r; ++i)
            if (t.GRIDDADOS->TextMatrix(i, 1) == nome && (cidade.isEmpty() || t.GRIDDADOS->TextMatrix(i, 3) == cidade))
                r = i;
        ASSERT_GT(r, 0) << nome.toStdString();
        // The click handler is called directly, with no mouse event to move the grid's current
        // row, so the row has to be set first.
        t.GRIDDADOS->setRow(r);
        t.GRIDDADOS_Click();
        ASSERT_EQ(t.LBLPROCESSO, u"SEL"_s);
    }
};

// One include is carried through all the refusals: name, city, region, then duplicate, with one
// message for each save attempt. It then succeeds in another city with the same name.
TEST_P(Bairros, IncluiComValidacaoNaOrdemEDentroDaCidadeEscolhida) {
    // A deleted row is hidden from the register's search but still blocks its name within the same
    // city, which the fourth step below relies on.
    bairro(u"JARDIM VELHO"_s, CAMPINAS, u"X"_s);
    auto &t = tela<SIS_SUBFRMCADASTRO_BAIRRO>();
    EXPECT_EQ(TELA_ATUAL, u"CADASTRO BAIRRO"_s);
    EXPECT_EQ(t.windowTitle(), u"CADASTRO DO BAIRRO"_s);
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_EQ(t.CMBSEL->count(), 3);
    EXPECT_TRUE(t.CMBSEL->isEnabled());
    EXPECT_FALSE(t.FRAINFO->isHidden());

    escolher(t.CMBSEL, u"ICB00-CADASTRAR BAIRRO"_s);
    ASSERT_EQ(t.LBLPROCESSO, u"INCLUIR"_s);
    EXPECT_FALSE(t.FRADADOS->isHidden());
    EXPECT_TRUE(t.FRADADOS->isEnabled());
    EXPECT_FALSE(t.CMBSEL->isEnabled());
    EXPECT_FALSE(t.BtSalvar->isHidden());
    EXPECT_TRUE(t.BTALTERAR->isHidden());

    // One save attempt: antes changes the form as the previous step left it, and mensagem is the
    // refusal expected next. The steps therefore depend on their order.
    struct Passo {
        std::function<void()> antes;
        QString mensagem;
        QWidget *foco;
    };
    // The first step saves an empty form: name, city and region are all missing, yet just the name
    // is reported.
    const QList<Passo> passos{
        {[] {}, u"FAVOR INFORMAR O BAIRRO!"_s, t.TXTBAIRRO},
        {[&] { QTest::keyClicks(t.TXTBAIRRO, u"jardim velho"_s); }, u"FAVOR INFORMAR A CIDADE!"_s, t.CMBCIDADE},
        {[&] {
             escolher(t.CMBESTADO, u"SÃO PAULO"_s);
             escolher(t.CMBCIDADE, u"CAMPINAS"_s);
         },
         u"FAVOR INFORMAR A REGIAO!"_s, t.CMBREGIAO},
        // The name exists in this city as a deleted row.
        {[&] { escolher(t.CMBREGIAO, u"SUDESTE"_s); }, u"ESSE BAIRRO JA ESTA CADASTRADO !"_s, nullptr},
        // A city typed, not picked from the list.
        {[&] {
             escolher(t.CMBESTADO, u"SÃO PAULO"_s);
             // setEditText changes the shown text without emitting activated, so the form displays
             // CAMPINAS while no city has been chosen. The displayed name alone must not pass the
             // check.
             t.CMBCIDADE->setEditText(u"CAMPINAS"_s);
         },
         u"FAVOR INFORMAR A CIDADE!"_s, t.CMBCIDADE},
    };
    for (const Passo &p : passos) {
        // Cleared before the step's picks, so a message raised by a pick itself would also break
        // the count of one.
        dlg->limpar();
        p.antes();
        t.BtSalvar_Click();
        ASSERT_EQ(dlg->textos().size(), 1);
        EXPECT_EQ(dlg->ultima()->texto, p.mensagem);
        EXPECT_EQ(dlg->ultima()->titulo, u"ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO"_s);
        // FLAG_CONSISTE reads VER after a refusal and is empty once the checks pass, as the Enter
        // case further down shows.
        EXPECT_EQ(FLAG_CONSISTE, u"VER"_s);
        EXPECT_EQ(t.LBLPROCESSO, u"INCLUIR"_s);
    }
    EXPECT_EQ(t.TXTBAIRRO->text(), u"JARDIM VELHO"_s);
    // The one row is the deleted JARDIM VELHO inserted at the start: the five refused saves wrote
    // nothing.
    EXPECT_EQ(contar(u"ZTR_BAIRRO"_s, u"cMun = 3509502"_s), 1);

    // The state narrows the city list; the city is looked up within it.
    escolher(t.CMBESTADO, u"PARANÁ"_s);
    EXPECT_EQ(t.LBLCUF, u"41"_s);
    EXPECT_EQ(t.LBLUF, u"PR"_s);
    EXPECT_EQ(t.CMBCIDADE->findText(u"CAMPINAS"_s), -1);
    escolher(t.CMBCIDADE, u"PALMAS"_s);
    // Tocantins has a city called PALMAS as well. The code 4117602 begins with 41, the state code
    // of Paraná, so the name was looked up inside the chosen state.
    EXPECT_EQ(t.LBLCMUN, u"4117602"_s);
    t.CHKHOMOLOGADO->setChecked(true);
    dlg->limpar();
    // The name refused in Campinas is accepted here, because the duplicate check looks at one city
    // at a time.
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u"|"_s).toStdString();
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_TRUE(t.CMBSEL->isEnabled());
    ASSERT_EQ(contar(u"ZTR_BAIRRO"_s, u"cMun = 4117602 AND BAIRRO = 'JARDIM VELHO'"_s), 1);
    // The checked box is stored as U in RHS; an unchecked one is stored as N.
    EXPECT_EQ(valor(u"SELECT RHS FROM ZTR_BAIRRO WHERE cMun = 4117602"_s).toString(), u"U"_s);
    EXPECT_EQ(valor(u"SELECT SIT_REG FROM ZTR_BAIRRO WHERE cMun = 4117602"_s).toString(), u"E"_s);
    // The region was picked in the fourth step and not touched since. It survives the later
    // changes of state and city and is saved as 3.
    EXPECT_EQ(valor(u"SELECT cREGIAO FROM ZTR_BAIRRO WHERE cMun = 4117602"_s).toInt(), 3);

    // Enter in the name box validates and saves nothing.
    escolher(t.CMBSEL, u"ICB00-CADASTRAR BAIRRO"_s);
    dlg->limpar();
    // Enter on the empty include runs the same checks as the save button, starting again with the
    // name.
    QTest::keyClick(t.TXTBAIRRO, Qt::Key_Return);
    EXPECT_EQ(dlg->textos(), QStringList{u"FAVOR INFORMAR O BAIRRO!"_s});
    // A record that passes the checks is not saved by Enter either.
    QTest::keyClicks(t.TXTBAIRRO, u"JARDIM NOVO"_s);
    escolher(t.CMBESTADO, u"PARANÁ"_s);
    escolher(t.CMBCIDADE, u"PALMAS"_s);
    escolher(t.CMBREGIAO, u"SUDESTE"_s);
    t.TXTBAIRRO->setFocus();
    dlg->limpar();
    QTest::keyClick(t.TXTBAIRRO, Qt::Key_Return);
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u"|"_s).toStdString();
    // An empty flag with no message means the checks did run and passed, while the INCLUIR state
    // and the count of 0 show that no save followed.
    EXPECT_EQ(FLAG_CONSISTE, QString());
    EXPECT_EQ(t.LBLPROCESSO, u"INCLUIR"_s);
    EXPECT_EQ(contar(u"ZTR_BAIRRO"_s, u"BAIRRO = 'JARDIM NOVO'"_s), 0);

    t.BTSAIR_Click();
    descarregarPendentes();
    // Asked through existe(), because tela<>() would open the register again.
    EXPECT_FALSE(Global<SIS_SUBFRMCADASTRO_BAIRRO>::existe());
}

TEST_P(Bairros, PesquisaListaSoAtivosComFiltrosEPermiteAlterarEExcluir) {
    // Five rows, one for each rule of the search: active and homologated by a user, deleted, same
    // name in another city, homologated by the system, and active without a region.
    bairro(u"CENTRO"_s, CAMPINAS, u"E"_s, u"U"_s);
    bairro(u"CENTRO VELHO"_s, CAMPINAS, u"X"_s);
    bairro(u"CENTRO"_s, u"3304557"_s, u"E"_s);  // Rio de Janeiro
    bairro(u"VILA SISTEMA"_s, CAMPINAS, u"H"_s);
    bairro(u"SEM REGIAO"_s, CAMPINAS, u"E"_s);
    // The helper takes the region as a number, so NULL has to be set afterwards.
    sql(u"UPDATE ZTR_BAIRRO SET cREGIAO = NULL WHERE BAIRRO = 'SEM REGIAO'"_s);

    auto &t = tela<SIS_SUBFRMCADASTRO_BAIRRO>();
    escolher(t.CMBSEL, u"MCB00-MANUTENÇÃO BAIRRO"_s);
    ASSERT_EQ(t.LBLPROCESSO, u"INFORMAR"_s);
    EXPECT_FALSE(t.FRACONSULTAR->isHidden());
    // The search text keeps its place in the tab order.
    EXPECT_FALSE(primeiroNaOrdemDaJanela(t.FRAGRID->TXTPESQUISA));
    // The city filter stays disabled until a state is picked, since its list depends on the state.
    EXPECT_FALSE(t.CMBCIDADE_CST->isEnabled());
    EXPECT_EQ(t.CMBREGIAOCST->currentText(), u"TODOS"_s);
    EXPECT_EQ(t.FRAGRID->CMBORDENAR->currentText(), u"BAIRRO"_s);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 1), u"NOME DO BAIRRO"_s);

    pesquisar(t, u"centro"_s);
    // Three names contain CENTRO, but CENTRO VELHO is deleted. The two left are the same name in
    // Campinas and in Rio de Janeiro.
    EXPECT_EQ(coluna(t.GRIDDADOS, 1), (QStringList{u"CENTRO"_s, u"CENTRO"_s}));
    EXPECT_EQ(t.FRAGRID->LBLITG->text(), u"2 ITENS SELECIONADOS"_s);

    // State, then city within it; then the region; "TODOS" drops it again.
    escolher(t.CMBESTADO_CST, u"SÃO PAULO"_s);
    EXPECT_TRUE(t.CMBCIDADE_CST->isEnabled());
    EXPECT_FALSE(t.BTPESQUISAR->isHidden());
    // The text "centro" is still in the panel, so the button combines it with the state: of the
    // two rows found before, the one in Campinas remains.
    t.BTPESQUISAR_Click();
    EXPECT_EQ(coluna(t.GRIDDADOS, 3), (QStringList{u"CAMPINAS"_s}));
    escolher(t.CMBCIDADE_CST, u"CAMPINAS"_s);
    EXPECT_EQ(t.LBLCMUN, CAMPINAS);
    // All four Campinas names contain an E. CENTRO VELHO (X) and VILA SISTEMA (H) are left out by
    // their status, so two rows are expected.
    pesquisar(t, u"e"_s);
    EXPECT_EQ(coluna(t.GRIDDADOS, 1), (QStringList{u"CENTRO"_s, u"SEM REGIAO"_s}));
    // A row with no region must stay in the list with an empty region cell. A join that demands a
    // region would lose it.
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(2, 2), QString());
    escolher(t.CMBREGIAOCST, u"SUDESTE"_s);
    EXPECT_EQ(coluna(t.GRIDDADOS, 1), (QStringList{u"CENTRO"_s}));
    escolher(t.CMBREGIAOCST, u"TODOS"_s);
    EXPECT_EQ(t.GRIDDADOS->Rows(), 3);
    escolher(t.FRAGRID->CMBORDENAR, u"CODIGO"_s);
    // CENTRO was inserted before SEM REGIAO and has the lower key, so the order by code lists it
    // first as well.
    EXPECT_EQ(coluna(t.GRIDDADOS, 1), (QStringList{u"CENTRO"_s, u"SEM REGIAO"_s}));

    // No match: the message, titles only.
    dlg->limpar();
    pesquisar(t, u"xyz"_s);
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(dlg->textos(), QStringList{QString::fromUtf8(GEO_SEM_RESULTADO)});

    // The picked row, with alter and delete.
    pesquisar(t, u"centro"_s);
    // The Campinas filter is still set, so row 1 is the CENTRO of Campinas and not the one of Rio
    // de Janeiro.
    t.GRIDDADOS->setRow(1);
    t.GRIDDADOS_Click();
    ASSERT_EQ(t.LBLPROCESSO, u"SEL"_s);
    // A picked row is shown read-only; BTALTERAR is what opens the fields for typing.
    EXPECT_FALSE(t.FRADADOS->isEnabled());
    EXPECT_FALSE(t.BTALTERAR->isHidden());
    EXPECT_FALSE(t.BtExcluir->isHidden());
    EXPECT_EQ(t.TXTBAIRRO->text(), u"CENTRO"_s);
    EXPECT_EQ(t.CMBCIDADE->currentText(), u"CAMPINAS"_s);
    EXPECT_EQ(t.CMBESTADO->currentText(), u"SÃO PAULO"_s);
    EXPECT_EQ(t.CMBREGIAO->currentText(), u"SUDESTE"_s);
    EXPECT_EQ(t.LBLUF, u"SP"_s);
    EXPECT_TRUE(t.CHKHOMOLOGADO->isChecked());
    EXPECT_EQ(t.CHKHOMOLOGADO->text(), u"CEP HOMOLOGADO POR USUARIO"_s);
    // Kept because the later steps must find this same record after its save has taken the screen
    // back to INICIAR.
    const QString chave = t.LBLcBAIRRO;

    // Renaming to a name the system homologated in this city is refused.
    t.BTALTERAR_Click();
    EXPECT_EQ(t.LBLPROCESSO, u"ALTERAR"_s);
    EXPECT_TRUE(t.FRADADOS->isEnabled());
    // VILA SISTEMA has status H in the same city. A clash with such a row gets its own message,
    // different from the one for an ordinary duplicate.
    t.TXTBAIRRO->setText(u"VILA SISTEMA"_s);
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_EQ(dlg->textos(),
              QStringList{u"ESSE BAIRRO ESTA HOMOLOGADO PELO SISTEMA KORVANDE - NÃO PODE SER ALTERADO  !"_s});
    // Keeping the name passes; the flag follows the box; the status stays.
    t.TXTBAIRRO->setText(u"CENTRO"_s);
    // Region goes from 3 to 4 and RHS from U to N. The city is not picked again, so the save has
    // to write the code loaded by the click on the row.
    escolher(t.CMBREGIAO, u"SUL"_s);
    t.CHKHOMOLOGADO->setChecked(false);
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u"|"_s).toStdString();
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_EQ(valor(u"SELECT cREGIAO FROM ZTR_BAIRRO WHERE cBAIRRO = ?"_s, {chave.toLongLong()}).toInt(), 4);
    EXPECT_EQ(valor(u"SELECT RHS FROM ZTR_BAIRRO WHERE cBAIRRO = ?"_s, {chave.toLongLong()}).toString(), u"N"_s);
    EXPECT_EQ(valor(u"SELECT cMun FROM ZTR_BAIRRO WHERE cBAIRRO = ?"_s, {chave.toLongLong()}).toString(), CAMPINAS);

    // Delete: a postal code in use refuses it, even when answered No.
    sql(u"INSERT INTO ZTR_CEP (CEP, ENDERECO, IDtCEP, cBAIRRO, SIT_REG) VALUES ('13010-000', 'X', 1, ?, 'E')"_s,
        {chave.toLongLong()});
    // The city is given because Rio de Janeiro has an active CENTRO too; the check of the key that
    // follows confirms the right record is on screen.
    mostrar(t, u"MCB00-MANUTENÇÃO BAIRRO"_s, u"CENTRO"_s, u"CAMPINAS"_s);
    ASSERT_EQ(t.LBLcBAIRRO, chave);
    dlg->limpar();
    dlg->responder(Resposta::Nao);
    t.BtExcluir_Click();
    // Two dialogs in a fixed order: the question first, then the refusal. The check for postal
    // codes in use runs whatever the answer was.
    ASSERT_EQ(dlg->textos().size(), 2);
    EXPECT_EQ(dlg->registros[0].mensagem.texto, u"DESEJA REALMENTE EXLUIR ESTE BAIRRO ?"_s);
    EXPECT_EQ(dlg->registros[0].mensagem.titulo, u"ATENÇÃO !"_s);
    EXPECT_EQ(dlg->registros[0].mensagem.botoes, Botoes::SimNao);
    EXPECT_TRUE(dlg->textos()[1].startsWith(u"EXISTE NO SISTEMA CEP CADASTRADO COM ESTE BAIRRO"_s));
    EXPECT_EQ(t.LBLPROCESSO, u"SEL"_s);
    sql(u"DELETE FROM ZTR_CEP WHERE cBAIRRO = ?"_s, {chave.toLongLong()});
    // With the postal code gone the answer decides: No leaves the record on screen, Yes deletes
    // it. Each answer is set before the click, as the dialog is raised inside the handler.
    dlg->responder(Resposta::Nao);
    t.BtExcluir_Click();
    EXPECT_EQ(t.LBLPROCESSO, u"SEL"_s);
    dlg->responder(Resposta::Sim);
    t.BtExcluir_Click();
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    // Deleting marks the row with X and leaves it in the table with its name, which is why a
    // deleted name can still count as a duplicate.
    EXPECT_EQ(valor(u"SELECT SIT_REG FROM ZTR_BAIRRO WHERE cBAIRRO = ?"_s, {chave.toLongLong()}).toString(), u"X"_s);
    EXPECT_EQ(valor(u"SELECT BAIRRO FROM ZTR_BAIRRO WHERE cBAIRRO = ?"_s, {chave.toLongLong()}).toString(),
              u"CENTRO"_s);

    // The consult operation shows a row without alter and delete.
    mostrar(t, u"CCB00-CONSULTAR BAIRRO"_s, u"SEM REGIAO"_s);
    EXPECT_TRUE(t.BTALTERAR->isHidden());
    EXPECT_TRUE(t.BtExcluir->isHidden());
    // The row was inserted with the helper's default N, which shows as an unchecked box with the
    // other caption.
    EXPECT_FALSE(t.CHKHOMOLOGADO->isChecked());
    EXPECT_EQ(t.CHKHOMOLOGADO->text(), u"CEP CADASTRADO SEM HOMOLOGAÇÃO"_s);
}

// A state picked after a city drops the city filter; a neighbourhood whose
// city is missing is found only without a state filter; a failing
// statement of the search ends under its routine's own code and name.
TEST_P(Bairros, PesquisaTrocaDeEstadoCidadeAusenteEFalhasComSeusCodigos) {
    bairro(u"CENTRO"_s, CAMPINAS, u"E"_s);
    bairro(u"CENTRO"_s, u"3304557"_s, u"E"_s);  // Rio de Janeiro
    // A city code with no city behind it.
    bairro(u"CENTRO ORFAO"_s, u"9999999"_s, u"E"_s);
    auto &t = tela<SIS_SUBFRMCADASTRO_BAIRRO>();
    escolher(t.CMBSEL, u"CCB00-CONSULTAR BAIRRO"_s);
    pesquisar(t, u"centro"_s);
    EXPECT_EQ(coluna(t.GRIDDADOS, 1), (QStringList{u"CENTRO"_s, u"CENTRO"_s, u"CENTRO ORFAO"_s}));
    // The orphan row is listed with an empty city cell, so the search must not require the city to
    // exist.
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(3, 3), QString());
    escolher(t.CMBESTADO_CST, u"SÃO PAULO"_s);
    escolher(t.CMBCIDADE_CST, u"CAMPINAS"_s);
    pesquisar(t, u"centro"_s);
    EXPECT_EQ(coluna(t.GRIDDADOS, 3), (QStringList{u"CAMPINAS"_s}));
    escolher(t.CMBESTADO_CST, u"RIO DE JANEIRO"_s);
    // The old city code has to go with the old state. If Campinas stayed as a filter beside Rio de
    // Janeiro, the next search would find nothing.
    EXPECT_TRUE(t.LBLCMUN.isEmpty());
    EXPECT_GE(t.CMBCIDADE_CST->findText(u"NITERÓI"_s), 0);
    EXPECT_LT(t.CMBCIDADE_CST->findText(u"CAMPINAS"_s), 0);
    pesquisar(t, u"centro"_s);
    // CENTRO ORFAO matches the text but is missing now: without a city it has no state to compare
    // with the filter.
    EXPECT_EQ(coluna(t.GRIDDADOS, 3), (QStringList{u"RIO DE JANEIRO"_s}));

    // The search joins the city, state and region, and no country.
    definirGanchoComando([](Conexao &, const QString &sql) {
        if (sql.contains(u"ZTR_PAIS"_s, Qt::CaseInsensitive)) throw ErroBanco(QStringLiteral("falha de teste"));
    });
    pesquisar(t, u"centro"_s);
    // The hook stays in place until it is replaced, so it is removed before the next steps.
    definirGanchoComando({});
    EXPECT_EQ(coluna(t.GRIDDADOS, 3), (QStringList{u"RIO DE JANEIRO"_s}));

    using Acao = std::function<void()>;
    // Each case fails the statement containing sql while passo runs, and expects the given code
    // and routine name. The cases share one screen and run in order: NITERÓI can still be picked
    // in the third because the failed state choice in the second left Rio de Janeiro's city list
    // in place.
    const struct {
        QString sql;
        Acao passo;
        QString local, nome;
    } casos[] = {
        {u"FROM ZTR_BAIRRO B"_s, [&] { pesquisar(t, u"centro"_s); }, u"S-0073-00020"_s, u"CARREGAR_GRIDDADOS"_s},
        {u"ZTR_UF"_s, [&] { escolher(t.CMBESTADO_CST, u"SÃO PAULO"_s); }, u"S-0073-00030"_s,
         u"CMBESTADO_CST_Click"_s},
        {u"ZTR_CIDADE"_s, [&] { escolher(t.CMBCIDADE_CST, u"NITERÓI"_s); }, u"S-0073-00031"_s,
         u"CMBCIDADE_CST_Click"_s},
        {u"ZTR_REGIAO"_s, [&] { escolher(t.CMBREGIAOCST, u"SUDESTE"_s); }, u"S-0073-00025"_s, u"CMBREGIAO_Click"_s},
        {u"IMPRSIS"_s,
         [&] {
             // Printing asks a question first; without a Yes the statement on IMPRSIS would not be
             // reached.
             dlg->responder(Resposta::Sim);
             t.IMPRESSAO();
         },
         u"S-0073-00022"_s, u"GRAVAR_IMPRSIS"_s},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.local.toStdString());
        const QString pedaco = c.sql;
        // The fragment is captured by value, so the hook does not depend on the loop's reference
        // while it is installed.
        definirGanchoComando([pedaco](Conexao &, const QString &sql) {
            if (sql.contains(pedaco, Qt::CaseInsensitive)) throw ErroBanco(QStringLiteral("falha de teste"));
        });
        // Cleared for each case, so the code left by the case before cannot pass for this one.
        LOCAL_ERRO.clear();
        ROTINA_ERRO.clear();
        // A database failure ends the program, which the test sees as ProgramaEncerrado.
        // EXPECT_THROW catches it, so the next line is reached and the hook is removed.
        EXPECT_THROW(c.passo(), ProgramaEncerrado);
        definirGanchoComando({});
        EXPECT_EQ(LOCAL_ERRO, c.local);
        EXPECT_EQ(ROTINA_ERRO, c.nome);
    }
}

// 32767 is the largest signed 16-bit value. A key of 70000 forced into 16 bits would become 70000
// - 65536 = 4464, and the delete would then miss the row. The key is inserted explicitly because
// counting up from a small table would not reach it.
TEST_P(Bairros, ChavesAcimaDe32767SaoMostradasEExcluidas) {
    sql(u"INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, cREGIAO, RHS, SIT_REG) "
        u"VALUES (70000, 'BAIRRO GRANDE', 3509502, 3, 'N', 'E')"_s);
    auto &t = tela<SIS_SUBFRMCADASTRO_BAIRRO>();
    mostrar(t, u"MCB00-MANUTENÇÃO BAIRRO"_s, u"BAIRRO GRANDE"_s);
    EXPECT_EQ(t.LBLcBAIRRO, u"70000"_s);
    dlg->responder(Resposta::Sim);
    t.BtExcluir_Click();
    EXPECT_EQ(valor(u"SELECT SIT_REG FROM ZTR_BAIRRO WHERE cBAIRRO = 70000"_s).toString(), u"X"_s);
}

// Covers the hand-back: the place comes from the postal-code screen, the save returns the city's
// neighbourhoods to it and the register closes itself.
TEST_P(Bairros, AbertoPeloCepIncluiComOLocalDeleEDevolveALista) {
    CepFalso cep;
    bairro(u"ANTIGO"_s, CAMPINAS, u"X"_s);
    // The caller and its mode have to be set before tela<>(), because the register copies both
    // into TELA_ORIGEM and MODO_TELA_ORIGEM as it opens.
    TELA_CHAMADORA = QString::fromLatin1(CEP_CONTEXTO);
    MODO_TELA_SALVO = u"INCLUIR"_s;
    auto &t = tela<SIS_SUBFRMCADASTRO_BAIRRO>();
    EXPECT_EQ(TELA_ORIGEM, u"CAD.CEP"_s);
    EXPECT_EQ(MODO_TELA_ORIGEM, u"INCLUIR"_s);
    EXPECT_EQ(t.windowTitle(), u"BAIRRO-CAD.CEP CADASTRAR"_s);
    ASSERT_EQ(t.LBLPROCESSO, u"INCLUIR"_s);
    EXPECT_EQ(t.CMBESTADO->currentText(), u"SÃO PAULO"_s);
    EXPECT_EQ(t.CMBCIDADE->currentText(), u"CAMPINAS"_s);
    EXPECT_EQ(t.LBLCMUN, CAMPINAS);
    EXPECT_EQ(t.LBLUF, u"SP"_s);
    QTest::keyClicks(t.TXTBAIRRO, u"novo"_s);
    escolher(t.CMBREGIAO, u"SUDESTE"_s);
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u"|"_s).toStdString();
    EXPECT_EQ(cep.vezes, 1);
    // The list holds the names of the city whatever their status: ANTIGO is deleted and is handed
    // back beside the new NOVO.
    EXPECT_EQ(cep.bairros, (QStringList{u"ANTIGO"_s, u"NOVO"_s}));
    descarregarPendentes();
    EXPECT_FALSE(Global<SIS_SUBFRMCADASTRO_BAIRRO>::existe());
    // Closing by a save leaves TELA_ATUAL as it is, unlike the exit button at the end of this
    // test, which sets it back to CAD.CEP.
    EXPECT_EQ(TELA_ATUAL, u"CADASTRO BAIRRO"_s);

    // Opened while the postal-code screen neither includes nor alters: the
    // include starts, a save starts it again and hands nothing back.
    MODO_TELA_SALVO = u"SEL"_s;
    auto &u = tela<SIS_SUBFRMCADASTRO_BAIRRO>();
    EXPECT_EQ(u.windowTitle(), u"CADASTRO DE BAIRRO"_s);
    ASSERT_EQ(u.LBLPROCESSO, u"INCLUIR"_s);
    QTest::keyClicks(u.TXTBAIRRO, u"outro"_s);
    escolher(u.CMBREGIAO, u"SUDESTE"_s);
    u.BtSalvar_Click();
    EXPECT_EQ(u.LBLPROCESSO, u"INCLUIR"_s);
    // Still the one call from the first half of the test.
    EXPECT_EQ(cep.vezes, 1);
    EXPECT_EQ(contar(u"ZTR_BAIRRO"_s, u"BAIRRO = 'OUTRO' AND cMun = 3509502"_s), 1);
    u.BTSAIR_Click();
    EXPECT_EQ(TELA_ATUAL, u"CAD.CEP"_s);
}

// The help button of the geography screens does nothing: opened from the
// postal-code screen, the neighbourhood register keeps that context, and a
// cancel starts again the include it owes that screen.
TEST_P(Bairros, AjudaNaoAbreNadaEOContextoFica) {
    CepFalso cep;
    int ajudas = 0;
    // Puts a counter in place of the help screen, so an opening would show up as a number other
    // than 0.
    registrarTela(u"SIS_FRMAJUDA"_s, [&] { ++ajudas; });
    // Takes any Tela and finds the button by its object name, so the same steps serve all five
    // screens.
    auto clicarAjuda = [](Tela &t) {
        t.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
        t.findChild<QPushButton *>(u"BTAJUDA"_s)->click();
        t.hide();
    };
    TELA_CHAMADORA = QString::fromLatin1(CEP_CONTEXTO);
    MODO_TELA_SALVO = u"INCLUIR"_s;
    auto &b = tela<SIS_SUBFRMCADASTRO_BAIRRO>();
    clicarAjuda(b);
    EXPECT_EQ(TELA_ORIGEM, u"CAD.CEP"_s);
    // Cancelling would normally lead back to INICIAR. In the postal-code context the include
    // starts again, with the city and its code filled in from that screen.
    b.BTCancel_Click();
    EXPECT_EQ(b.LBLPROCESSO, u"INCLUIR"_s);
    EXPECT_EQ(b.windowTitle(), u"BAIRRO-CAD.CEP CADASTRAR"_s);
    EXPECT_EQ(b.CMBCIDADE->currentText(), u"CAMPINAS"_s);
    EXPECT_EQ(b.LBLCMUN, CAMPINAS);
    b.BTSAIR_Click();
    descarregarPendentes();
    clicarAjuda(tela<SIS_SUBFRMCADASTRO_GERENCIAL>());
    clicarAjuda(tela<SIS_SUBFRMCADASTRO_PAIS>());
    clicarAjuda(tela<SIS_SUBFRMCADASTRO_ESTADO>());
    clicarAjuda(tela<SIS_SUBFRMCADASTRO_CIDADE>());
    EXPECT_EQ(ajudas, 0);
    // Looks for Tela, as the country, state and city screens were opened too and the fixture's
    // tear-down searches for TelaBairro alone.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<Tela *>(w)) t->descarregar();
    descarregarPendentes();
    // The counter lambda refers to a local of this test, so it must be replaced before the test
    // returns.
    registrarTela(u"SIS_FRMAJUDA"_s, [] {});
}

// In the postal-code context the register starts the include by itself. With that operation
// removed from the catalogue the start fails, and trying again would go on without end. A single
// message, the INICIAR state and a visible exit button show that it stops after one attempt.
TEST_P(Bairros, CatalogoSemInclusaoParaEmVezDeRepetir) {
    CepFalso cep;
    sql(u"UPDATE korvande_doc_pse_processo SET SIT_REG = 'X' WHERE PSE = 1300"_s);
    TELA_CHAMADORA = QString::fromLatin1(CEP_CONTEXTO);
    MODO_TELA_SALVO = u"INCLUIR"_s;
    auto &t = tela<SIS_SUBFRMCADASTRO_BAIRRO>();
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_EQ(dlg->textos(), QStringList{QString::fromUtf8(MSG_NAO_LOCALIZADO)});
    EXPECT_FALSE(t.BTSAIR->isHidden());
    EXPECT_TRUE(t.BtSalvar->isHidden());
}

TEST_P(Bairros, GerencialPesquisaPorTipoListaTodosOsEstadosDoRegistro) {
    bairro(u"CENTRO"_s, CAMPINAS, u"E"_s);
    bairro(u"CENTRO ANTIGO"_s, CAMPINAS, u"X"_s);
    bairro(u"CENTRO"_s, u"3304557"_s, u"E"_s, u"N"_s, 3);
    // Both names are set to values no register would use, so that the load can be seen to leave
    // TELA_ATUAL alone and the exit to restore TELA_ORIGEM.
    TELA_ATUAL = u"GESTOR"_s;
    TELA_ORIGEM = u"PAINEL"_s;
    auto &t = tela<SIS_SUBFRMCADASTRO_GERENCIAL>();
    EXPECT_EQ(TELA_ATUAL, u"GESTOR"_s);  // its load sets no context
    EXPECT_EQ(t.LBLFORMULARIO, u"CADASTRO GERENCIAL"_s);
    EXPECT_EQ(t.windowTitle(), u"CADASTRO DE BAIRRO"_s);
    EXPECT_EQ(t.LBLMSGINFO->text(), u"CADASTRO DE FUNÇÃO GERENCIAL"_s);
    EXPECT_EQ(t.LBLMNOMEPRODUTO->text(), u"NOME "_s);
    // The search-kind list appears only after a search operation is chosen.
    EXPECT_TRUE(t.CMBOPCAO->isHidden());
    EXPECT_EQ(t.CMBSEL->count(), 3);  // the neighbourhood register's operations

    escolher(t.CMBSEL, u"CCB00-CONSULTAR BAIRRO"_s);
    ASSERT_EQ(t.LBLPROCESSO, u"PESQUISAR"_s);
    EXPECT_EQ(t.LBLPSE, u"1301"_s);
    EXPECT_FALSE(t.CMBOPCAO->isHidden());
    EXPECT_EQ(t.CMBOPCAO->currentText(), u"BAIRRO/REGIAO"_s);
    EXPECT_FALSE(t.CMBSEL->isEnabled());
    // The two search kinds use separate frames, and one is hidden while the other is shown. The
    // name search comes first.
    EXPECT_FALSE(t.FRAGRID->isHidden());
    EXPECT_TRUE(t.FRACST_UFCIDADE->isHidden());
    EXPECT_EQ(t.FRAGRID->CMBORDENAR->currentText(), u"BAIRRO"_s);
    EXPECT_EQ(t.CMBREGIAOCST->currentText(), u"TODOS"_s);
    EXPECT_TRUE(t.LBLAJUDA->text().startsWith(u"DIGITE O BAIRRO E TECLE ENTER"_s));
    // The search by name puts its text first in the tab order.
    EXPECT_TRUE(primeiroNaOrdemDaJanela(t.FRAGRID->TXTPESQUISA));
    // The order's caption stands only beside its combo, in the order frame.
    int rotulosOrdem = 0;
    // isVisibleTo(&t) tells whether a label would be seen if the window were shown. The window is
    // not shown in this test, so isVisible() would be false for every label.
    for (QLabel *l : t.findChildren<QLabel *>())
        if (l->text() == u"ORDENAR POR:"_s && l->isVisibleTo(&t)) ++rotulosOrdem;
    EXPECT_EQ(rotulosOrdem, 1);

    // Every status is listed; nothing found says nothing.
    pesquisar(t, u"centro"_s);
    // Titles plus three rows: CENTRO and the deleted CENTRO ANTIGO in Campinas, and CENTRO in Rio
    // de Janeiro. The plain register would leave the deleted one out.
    EXPECT_EQ(t.GRIDDADOS->Rows(), 4);
    pesquisar(t, u"xyz"_s);
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_TRUE(dlg->textos().isEmpty());

    // By state and city: Pesquisar after the choices, a region then searches at once.
    escolher(t.CMBOPCAO, u"ESTADO/CIDADE"_s);
    EXPECT_FALSE(t.FRACST_UFCIDADE->isHidden());
    EXPECT_TRUE(t.FRAGRID->isHidden());
    EXPECT_FALSE(t.CMBCIDADE_CST->isEnabled());
    EXPECT_EQ(t.CMBREGIAO_CST->currentText(), u"TODOS"_s);
    escolher(t.CMBESTADO_CST, u"SÃO PAULO"_s);
    escolher(t.CMBCIDADE_CST, u"CAMPINAS"_s);
    // The state and city picks do not search by themselves: the grid still holds just the titles
    // left by "xyz".
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    t.BTPESQUISAR_Click();
    EXPECT_EQ(coluna(t.GRIDDADOS, 1), (QStringList{u"CENTRO"_s, u"CENTRO ANTIGO"_s}));
    escolher(t.CMBREGIAO_CST, u"SUL"_s);
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    escolher(t.CMBREGIAO_CST, u"TODOS"_s);
    EXPECT_EQ(t.GRIDDADOS->Rows(), 3);

    // A deleted row can be shown under the maintain operation.
    t.BTCancel_Click();
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_TRUE(t.CMBSEL->isEnabled());
    escolher(t.CMBSEL, u"MCB00-MANUTENÇÃO BAIRRO"_s);
    pesquisar(t, u"antigo"_s);
    // Just one name contains ANTIGO, so the deleted row is row 1.
    t.GRIDDADOS->setRow(1);
    t.GRIDDADOS_Click();
    ASSERT_EQ(t.LBLPROCESSO, u"SEL"_s);
    EXPECT_FALSE(t.BTALTERAR->isHidden());
    EXPECT_EQ(t.TXTBAIRRO->text(), u"CENTRO ANTIGO"_s);
    // Altered, it keeps its deleted state.
    t.BTALTERAR_Click();
    t.TXTBAIRRO->setText(u"CENTRO VELHO"_s);
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('|').toStdString();
    // The save writes the new name and leaves SIT_REG alone; altering a deleted row must not bring
    // it back.
    EXPECT_EQ(contar(u"ZTR_BAIRRO"_s, u"BAIRRO = 'CENTRO VELHO' AND SIT_REG = 'X'"_s), 1);

    // Print: the managerial list is copied as well.
    t.BTCancel_Click();
    escolher(t.CMBSEL, u"CCB00-CONSULTAR BAIRRO"_s);
    pesquisar(t, u"centro"_s);
    // The copied rows are stored under the current user's number, so it is set before printing.
    // Three are expected: CENTRO twice and the renamed CENTRO VELHO, deleted or not.
    USUARIO_ATUAL = 3;
    dlg->responder(Resposta::Sim);
    t.IMPRESSAO();
    EXPECT_EQ(contar(u"IMPRSIS"_s, u"CUS = 3"_s), 3);

    // Include through the same record life cycle; no hand-back.
    t.BTCancel_Click();
    escolher(t.CMBSEL, u"ICB00-CADASTRAR BAIRRO"_s);
    ASSERT_EQ(t.LBLPROCESSO, u"INCLUIR"_s);
    // CENTRO is already active in Campinas, so the first save is refused; changing the name alone
    // is then enough for the second to pass.
    QTest::keyClicks(t.TXTBAIRRO, u"centro"_s);
    escolher(t.CMBESTADO, u"SÃO PAULO"_s);
    escolher(t.CMBCIDADE, u"CAMPINAS"_s);
    escolher(t.CMBREGIAO, u"SUDESTE"_s);
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_EQ(dlg->textos(), QStringList{u"ESSE BAIRRO JA ESTA CADASTRADO !"_s});
    t.TXTBAIRRO->setText(u"CENTRO NOVO"_s);
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_EQ(contar(u"ZTR_BAIRRO"_s, u"BAIRRO = 'CENTRO NOVO' AND SIT_REG = 'E'"_s), 1);

    t.BTSAIR_Click();
    EXPECT_EQ(TELA_ATUAL, u"PAINEL"_s);
}

TEST_P(Bairros, AsTelasDeGeografiaAbremPeloNome) {
    for (const char *nome : {"SIS_SUBFRMCADASTRO_PAIS", "SIS_SUBFRMCADASTRO_ESTADO", "SIS_SUBFRMCADASTRO_CIDADE",
                             "SIS_SUBFRMCADASTRO_BAIRRO", "SIS_SUBFRMCADASTRO_GERENCIAL"}) {
        // Emptied for each name, so the last record checked below belongs to this opening.
        dlg->limpar();
        EXPECT_TRUE(abrirTela(QString::fromLatin1(nome))) << nome;
        ASSERT_FALSE(dlg->registros.isEmpty());
        EXPECT_EQ(dlg->registros.last().mensagem.texto, QString::fromLatin1(nome));
        // Each screen is closed and deleted before the next name is tried, so a leftover window
        // cannot stand in for it.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *t = qobject_cast<Tela *>(w)) t->descarregar();
        descarregarPendentes();
    }
}

TEST_P(Bairros, NomeCabeNaColunaEDigitadoSobreAEscolhaNaoFicaComOCodigoVelho) {
    auto &t = tela<SIS_SUBFRMCADASTRO_BAIRRO>();
    escolher(t.CMBSEL, u"ICB00-CADASTRAR BAIRRO"_s);
    ASSERT_EQ(t.LBLPROCESSO, u"INCLUIR"_s);
    // 120 letters are typed and 100 are kept, in capitals. The limit works while typing, so the
    // user sees what will be stored.
    QTest::keyClicks(t.TXTBAIRRO, QString(120, u'a'));
    EXPECT_EQ(t.TXTBAIRRO->text(), QString(100, u'A'));
    escolher(t.CMBESTADO, u"SÃO PAULO"_s);
    escolher(t.CMBCIDADE, u"CAMPINAS"_s);
    escolher(t.CMBREGIAO, u"SUDESTE"_s);
    ASSERT_EQ(t.LBLCMUN, CAMPINAS);
    // Another city typed over the one picked: not saved under the old code.
    t.CMBCIDADE->lineEdit()->selectAll();
    QTest::keyClicks(t.CMBCIDADE->lineEdit(), u"sumare"_s);
    // The code must be dropped on typing and not merely at the save: otherwise the form would show
    // one city and store the code of another.
    EXPECT_TRUE(t.LBLCMUN.isEmpty());
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_EQ(dlg->textos(), QStringList{u"FAVOR INFORMAR A CIDADE!"_s});
    EXPECT_EQ(contar(u"ZTR_BAIRRO"_s, u"cMun = 3509502"_s), 0);
    // Picked again, it saves the whole name; a region typed over the one
    // picked is saved by the name it shows.
    escolher(t.CMBCIDADE, u"CAMPINAS"_s);
    // Unlike the city, a typed region is accepted: its code is found at the save from the name
    // shown. SUDESTE was picked before, so keeping the old code would store 3 instead of the code
    // of SUL.
    t.CMBREGIAO->lineEdit()->selectAll();
    QTest::keyClicks(t.CMBREGIAO->lineEdit(), u"sul"_s);
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u"|"_s).toStdString();
    EXPECT_EQ(valor(u"SELECT BAIRRO FROM ZTR_BAIRRO WHERE cMun = 3509502"_s).toString(), QString(100, u'A'));
    EXPECT_EQ(valor(u"SELECT cREGIAO FROM ZTR_BAIRRO WHERE cMun = 3509502"_s).toInt(),
              valor(u"SELECT cREGIAO FROM ZTR_REGIAO WHERE REGIAO = 'SUL'"_s).toInt());
}

// Each search of the neighbourhood registers shows its boxes at their
// full height: the window, sized at its first showing, leaves room also
// for the controls that only a search shows (the managerial register's
// search-kind combo, the register's state and city filters).
TEST_P(Bairros, PesquisaCabeNaJanela) {
    // abrir is a function pointer, so each register is opened when its turn comes. The lambdas
    // state their return type because each yields a different class, taken here as a TelaBairro.
    struct Caso {
        TelaBairro &(*abrir)();
        QString operacao;
    };
    const Caso casos[] = {
        {[]() -> TelaBairro & { return tela<SIS_SUBFRMCADASTRO_BAIRRO>(); }, u"CCB00-CONSULTAR BAIRRO"_s},
        {[]() -> TelaBairro & { return tela<SIS_SUBFRMCADASTRO_GERENCIAL>(); }, u"CCB00-CONSULTAR BAIRRO"_s},
    };
    for (const Caso &c : casos) {
        TelaBairro &t = c.abrir();
        SCOPED_TRACE(t.objectName().toStdString());
        // Shown before the operation is chosen, since the window takes its size at the first
        // showing while the search controls are still hidden.
        t.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
        escolher(t.CMBSEL, c.operacao);
        // Layout changes are carried out through posted LayoutRequest events, and handling one can
        // post another for the parent; the rounds let nested layouts settle before the heights are
        // read.
        for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QList<QWidget *> caixas{t.FRAGRID->TXTPESQUISA, t.CMBREGIAOCST};
        // The pointer is checked because the search-kind list belongs to the managerial register.
        if (t.CMBOPCAO) caixas << t.CMBOPCAO;
        // A picture for looking at by eye. The result of save() is not checked, so a failed write
        // does not fail the test.
        t.grab().save(QStringLiteral("/tmp/geo_%1.png").arg(t.objectName()));
        for (QWidget *w : caixas)
            EXPECT_GE(w->height(), w->minimumSizeHint().height()) << w->objectName().toStdString();
        t.BTSAIR_Click();
        descarregarPendentes();
    }
}

// Both registers keep the window's fixed size; the managerial one, shown
// and chosen by its user, opens its search by name with its help line and
// nothing listed, and the focus that passes through the search-kind and the
// order lists picks nothing there: the typed text stays and no search runs.
TEST_P(Bairros, TamanhoFixoEFocoQuePassaPelasListasNaoEscolhe) {
    bairro(u"CENTRO"_s, CAMPINAS, u"E"_s);
    {
        auto &b = tela<SIS_SUBFRMCADASTRO_BAIRRO>();
        b.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&b));
        // Equal minimum and maximum sizes are what make the window's size fixed.
        EXPECT_EQ(b.size(), QSize(kit::px(10635), kit::px(7665)));
        EXPECT_EQ(b.minimumSize(), b.maximumSize());
        b.BTSAIR_Click();
        descarregarPendentes();
    }
    auto &t = tela<SIS_SUBFRMCADASTRO_GERENCIAL>();
    t.show();
    t.activateWindow();
    // Focus events reach widgets of an active window, so the test waits for activation; without it
    // the focus steps below would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    EXPECT_EQ(t.size(), QSize(kit::px(10635), kit::px(6720)));
    EXPECT_EQ(t.minimumSize(), t.maximumSize());
    t.CMBSEL->setFocus();
    escolher(t.CMBSEL, u"CCB00-CONSULTAR BAIRRO"_s);
    // Lets work queued by the choice, such as a change of focus, finish before the state and the
    // help line are read.
    QCoreApplication::processEvents();
    ASSERT_EQ(t.LBLPROCESSO, u"PESQUISAR"_s);
    EXPECT_TRUE(t.LBLAJUDA->text().startsWith(u"DIGITE O BAIRRO E TECLE ENTER"_s)) << t.LBLAJUDA->text().toStdString();
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    // Typed without Return. A search for CEN would list CENTRO and make Rows() 2, so the 1
    // expected below shows that none ran.
    QTest::keyClicks(t.FRAGRID->TXTPESQUISA, u"CEN"_s);
    // The focus goes through the search-kind list and the order list and back to the text. Events
    // are processed at each stop, so anything a list does on gaining or losing focus happens
    // before the checks.
    for (QWidget *w : {static_cast<QWidget *>(t.CMBOPCAO), static_cast<QWidget *>(t.FRAGRID->CMBORDENAR),
                       static_cast<QWidget *>(t.FRAGRID->TXTPESQUISA)}) {
        w->setFocus();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(t.FRAGRID->TXTPESQUISA->text(), u"CEN"_s);
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_TRUE(t.LBLAJUDA->text().startsWith(u"DIGITE O BAIRRO E TECLE ENTER"_s)) << t.LBLAJUDA->text().toStdString();
    EXPECT_EQ(t.CMBOPCAO->currentText(), u"BAIRRO/REGIAO"_s);
    EXPECT_EQ(t.FRAGRID->CMBORDENAR->currentText(), u"BAIRRO"_s);
    t.BTSAIR_Click();
}

// The search's state and city lists act only on an item picked from them:
// a name typed there and Enter neither chooses it nor joins the list, in
// both registers.
TEST_P(Bairros, FiltrosDaPesquisaSoPelaEscolhaNaLista) {
    bairro(u"CENTRO"_s, CAMPINAS, u"E"_s);
    struct Caso {
        TelaBairro &(*abrir)();
        QString tipo;  // the managerial register's search kind
    };
    // The plain register has no search kind to pick, so its kind is empty; the managerial one must
    // be switched to ESTADO/CIDADE to show these lists.
    const Caso casos[] = {
        {[]() -> TelaBairro & { return tela<SIS_SUBFRMCADASTRO_BAIRRO>(); }, QString()},
        {[]() -> TelaBairro & { return tela<SIS_SUBFRMCADASTRO_GERENCIAL>(); }, u"ESTADO/CIDADE"_s},
    };
    for (const Caso &c : casos) {
        TelaBairro &t = c.abrir();
        SCOPED_TRACE(t.objectName().toStdString());
        t.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
        escolher(t.CMBSEL, u"CCB00-CONSULTAR BAIRRO"_s);
        if (!c.tipo.isEmpty()) escolher(t.CMBOPCAO, c.tipo);
        const int estados = t.CMBESTADO_CST->count();
        t.CMBESTADO_CST->setFocus();
        // Two tries: a name that is in the list, then a text that is not. On Enter an editable
        // QComboBox by default selects a matching item and adds an unknown text, and neither may
        // happen here.
        QTest::keyClicks(t.CMBESTADO_CST->lineEdit(), u"rio de janeiro"_s);
        QTest::keyClick(t.CMBESTADO_CST->lineEdit(), Qt::Key_Return);
        QTest::keyClicks(t.CMBESTADO_CST->lineEdit(), u"x"_s);
        QTest::keyClick(t.CMBESTADO_CST->lineEdit(), Qt::Key_Return);
        // A chosen state would set its code, enable the city list and show the search button. All
        // three must be as they were before the typing.
        EXPECT_TRUE(t.LBLCUF.isEmpty()) << t.LBLCUF.toStdString();
        EXPECT_FALSE(t.CMBCIDADE_CST->isEnabled());
        EXPECT_TRUE(t.BTPESQUISAR->isHidden());
        EXPECT_EQ(t.CMBESTADO_CST->count(), estados);

        escolher(t.CMBESTADO_CST, u"SÃO PAULO"_s);
        // Counted after the state is picked, because that pick is what fills the city list.
        const int cidades = t.CMBCIDADE_CST->count();
        t.CMBCIDADE_CST->setFocus();
        // CAMPINAS is in the list of the chosen state, so Enter has a real item it could match; an
        // empty code shows that it was not taken.
        QTest::keyClicks(t.CMBCIDADE_CST->lineEdit(), u"campinas"_s);
        QTest::keyClick(t.CMBCIDADE_CST->lineEdit(), Qt::Key_Return);
        EXPECT_TRUE(t.LBLCMUN.isEmpty()) << t.LBLCMUN.toStdString();
        EXPECT_EQ(t.CMBCIDADE_CST->count(), cidades);
        t.BTSAIR_Click();
        descarregarPendentes();
    }
}

// TEST_P bodies run only for a fixture that has been instantiated with parameters, so this line
// must stay, after the tests it serves.
KORV_NOS_DOIS_MOTORES(Bairros);

}  // namespace
