// The city postal-code pick list: the streets of a city-wide code, the
// street filter, the read-only detail and the hand-back of the chosen id.
#include "address/cep_cidade.h"
#include "address/componentes_endereco.h"
#include "cep_fixture.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "ui/registro_telas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// Opens the city-wide postal-code list on a test database and checks its rows, its read-only
// detail and the id it writes back. SetUp stores four streets of one city, three of them under
// 13000-000, and registers `cliente` as the receiver for the client register. A test that needs
// rows fills the receiver's code before calling `abrir`, because the list is loaded as the screen
// opens. From there the filter, the row click and the confirm button lead to the receiver's id
// field.
class ListaCepCidade : public CepTeste {
protected:
    void SetUp() override {
        CepTeste::SetUp();
        // A skip in the base SetUp only returns from that function, so without this test the
        // inserts below would still run.
        if (IsSkipped()) return;
        flores = codigo("13000-000", "DAS FLORES", campinas, 4);
        // Complement kind 5 with text 'B' is what the grid later shows as "BLOCO B".
        sql(QStringLiteral("INSERT INTO ZTR_CEP_GDUSER (IDCEP, NUMERO, COMPLEMENTO, CCE, SIT_REG) VALUES (?, '12', 'B', 5, 'E')"),
            {flores});
        // Street kind 2 shows as AVENIDA, and status 'U' as homologated by the user.
        andradas = codigo("13000-000", "ANDRADAS", campinas, 4, 2, "U");
        codigo("13000-000", "BARAO", campinas, 4, 1, "H");
        // Same city and kind but another code: it must stay out of the list.
        codigo("13001-000", "OUTRO CODIGO", campinas, 4);
        Receptores<ReceptorCep>::registrar(QStringLiteral("CADASTRO CLIENTE"), &cliente);
    }
    void TearDown() override {
        // The registration points at a member of this fixture, so it has to end before the fixture
        // is destroyed.
        Receptores<ReceptorCep>::remover(QStringLiteral("CADASTRO CLIENTE"), &cliente);
        fecharTela<SIS_SUBFRMCEP>();
        CepTeste::TearDown();
    }
    SIS_SUBFRMCEP &abrir(const QString &opener) {
        fecharTela<SIS_SUBFRMCEP>();
        abrirListaCepCidade(opener);
        // Checked before `tela`, which creates a missing screen and would hide a failed opening.
        EXPECT_TRUE(Global<SIS_SUBFRMCEP>::existe());
        return tela<SIS_SUBFRMCEP>();
    }
    // Reads the street column from row 1, as row 0 holds the headings; a grid with one row gives
    // an empty list.
    static QStringList ruas(SIS_SUBFRMCEP &t) {
        QStringList l;
        for (int r = 1; r < t.GRIDDADOS->Rows(); ++r) l << t.GRIDDADOS->TextMatrix(r, 2);
        return l;
    }
    ReceptorTeste cliente;
    qint64 flores = 0, andradas = 0;
};

TEST_P(ListaCepCidade, ListaFiltraMostraEDevolveOIdNoEnderecoProcurado) {
    // Selects the third address, so the chosen id must land in LBLIDcep_EF.
    cliente.LBLBUSCACEP = QStringLiteral("CEP-FATURA");
    cliente.LBLCEP = QStringLiteral("13000-000");
    cliente.LBLIDcep_EF = QString::number(flores);
    SIS_SUBFRMCEP &t = abrir(QStringLiteral("CADASTRO CLIENTE"));
    EXPECT_EQ(t.windowTitle(), u"CONSULTA CEP CIDADE - CADASTRO DE CLIENTE "_s);
    EXPECT_EQ(TELA_ORIGEM, u"CADASTRO CLIENTE"_s);
    EXPECT_EQ(TELA_ATUAL, u"CSTA CEP CIDADE"_s);
    EXPECT_EQ(t.LBLSEL->text(), u"CONSULTA AO CEP CIDADE SELECIONADO"_s);
    EXPECT_EQ(t.LBLCEP->text(), u"13000-000"_s);
    EXPECT_EQ(t.LBLCIDADE_ESTADO->text(), u"CAMPINAS-SÃO PAULO"_s);
    // Street order, not insertion order: DAS FLORES was stored first and comes third.
    EXPECT_EQ(ruas(t), (QStringList{u"ANDRADAS"_s, u"BARAO"_s, u"DAS FLORES"_s}));
    EXPECT_EQ(t.FRAGRID->LBLITG->text(), u"3 ITENS SELECIONADOS"_s);
    EXPECT_EQ(t.FRAGRID->title(), u"GRID DIRETO - DIGITE -BUSCA DETALHADA"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(3, 4), u"BLOCO B"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(3, 3), u"12"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 7), u"4-CEP UNICO DE CIDADE"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 9), u"CEP HOMOLOGADO POR USUARIO"_s);
    EXPECT_TRUE(t.BTCONFIRMAR->isHidden());

    // Live mode: each change runs the search; letters stay as typed and
    // the match is blind to case.
    QTest::keyClicks(t.FRAGRID->TXTPESQUISA, QStringLiteral("and"));
    EXPECT_EQ(t.FRAGRID->TXTPESQUISA->text(), u"and"_s);
    EXPECT_EQ(ruas(t), QStringList{u"ANDRADAS"_s});
    EXPECT_EQ(t.FRAGRID->LBLITG->text(), u"1 ITENS SELECIONADOS"_s);
    t.FRAGRID->TXTPESQUISA->setText(QStringLiteral("nenhuma"));
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_TRUE(t.FRAGRID->LBLITG->isHidden());
    // With only the heading row left, a click must not leave the start mode.
    t.GRIDDADOS_Click();
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);

    // Pick, read-only detail, cancel back to the full list, pick and confirm.
    t.FRAGRID->TXTPESQUISA->setText(QStringLiteral("ANDRADAS"));
    t.GRIDDADOS->setRow(1);
    t.GRIDDADOS_Click();
    EXPECT_EQ(t.LBLPROCESSO, u"SEL"_s);
    EXPECT_FALSE(t.FRADADOS->isEnabled());
    EXPECT_EQ(t.TXTENDERECO->text(), u"ANDRADAS"_s);
    EXPECT_EQ(t.CMBLOGRADOURO->currentText(), u"AVENIDA"_s);
    EXPECT_TRUE(t.CHKHOMOLOGADO->isChecked());
    EXPECT_FALSE(t.BTCONFIRMAR->isHidden());
    t.BTCANCELAR_Click();
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_TRUE(t.FRAGRID->TXTPESQUISA->text().isEmpty());
    EXPECT_EQ(t.FRAGRID->CMBORDENAR->currentText(), u"ENDERECO"_s);
    EXPECT_EQ(ruas(t).size(), 3);
    // Cancel cleared the filter, and ANDRADAS is also first in the full list.
    t.GRIDDADOS->setRow(1);
    t.GRIDDADOS_Click();
    t.BTCONFIRMAR_Click();
    // The id of DAS FLORES set at the start is replaced; the main address stays empty and no
    // MOSTRAR_ method is called.
    EXPECT_EQ(cliente.LBLIDcep_EF, QString::number(andradas));
    EXPECT_TRUE(cliente.LBLIDcep.isEmpty());
    EXPECT_TRUE(cliente.chamadas.isEmpty());
}

// Without a catalogue procedure for the form its number reads 0, which is
// not empty: the option text is looked up all the same and shows the
// look-up's own not-found text.
TEST_P(ListaCepCidade, SemProcedimentoNoCatalogoOTextoDaOpcaoEOdaBusca) {
    // Has to precede the opening, since the texts are checked with no further action on the
    // screen.
    sql(QStringLiteral("DELETE FROM korvande_doc_ast_procedimento WHERE CFS = 456"));
    SIS_SUBFRMCEP &t = abrir(QStringLiteral("CADASTRO CLIENTE"));
    EXPECT_EQ(t.LBLTPPAST, u"0"_s);
    EXPECT_EQ(t.LBLSELECAO_ROTULO->text(), u"NÃO OBTIDO-STR"_s);
    EXPECT_EQ(t.LBLSEL->text(), u"NÃO OBTIDO-STR"_s);
}

// Enter and a change in the live mode each run the search as a routine of
// its own code.
TEST_P(ListaCepCidade, EnterEMudancaDoTextoComSeusCodigos) {
    cliente.LBLCEP = QStringLiteral("13000-000");
    cliente.LBLIDcep = QString::number(flores);
    SIS_SUBFRMCEP &t = abrir(QStringLiteral("CADASTRO CLIENTE"));
    QTest::keyClicks(t.FRAGRID->TXTPESQUISA, QStringLiteral("a"));
    EXPECT_EQ(QString::fromLatin1(t.FRAGRID->origem()), u"TXTPESQUISA_Change"_s);
    EXPECT_EQ(t.localDaRotina(u"TXTPESQUISA_Change"_s), u"S456013"_s);
    QTest::keyClick(t.FRAGRID->TXTPESQUISA, Qt::Key_Return);
    EXPECT_EQ(QString::fromLatin1(t.FRAGRID->origem()), u"TXTPESQUISA_KeyPress"_s);
    EXPECT_EQ(t.localDaRotina(u"TXTPESQUISA_KeyPress"_s), u"S456014"_s);
    // All three streets contain an "a", so the filter drops none.
    EXPECT_EQ(ruas(t).size(), 3);
}

// This opener has a registered receiver with a valid code, yet the list stays empty, even after a
// filter is typed.
TEST_P(ListaCepCidade, OpenerNaoAtendidoNaoListaNemRecebe) {
    ReceptorTeste empresa;
    empresa.LBLCEP = QStringLiteral("13000-000");
    Receptores<ReceptorCep>::registrar(QStringLiteral("CADASTRO EMPRESA"), &empresa);
    SIS_SUBFRMCEP &t = abrir(QStringLiteral("CADASTRO EMPRESA"));
    EXPECT_TRUE(t.LBLCEP->text().isEmpty());
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_TRUE(t.FRAGRID->LBLITG->isHidden());
    EXPECT_TRUE(t.BTCONFIRMAR->isHidden());
    EXPECT_FALSE(t.BTSAIR->isHidden());
    t.FRAGRID->TXTPESQUISA->setText(QStringLiteral("ANDRADAS"));
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    t.BTSAIR_Click();
    EXPECT_TRUE(empresa.LBLIDcep.isEmpty());
    // `empresa` is local to this test, so its registration must go before it does.
    Receptores<ReceptorCep>::remover(QStringLiteral("CADASTRO EMPRESA"), &empresa);
}

// Value-parameterized tests run only once their suite is instantiated, so each such suite needs
// this line.
KORV_NOS_DOIS_MOTORES(ListaCepCidade);

}  // namespace
