// The non-governmental organisation register driven offscreen on both
// engines: what its own screen does that the template's other members do
// otherwise.
#include "registers/common/membro_juridico_teste.h"
#include "registers/ong/ligar.h"
#include "registers/ong/ong.h"

#include <QComboBox>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

const QString INCLUIR = QStringLiteral("IRS08-CADASTRAR ONG");
const QString MANTER = QStringLiteral("ERS08-MANUTENÇÃO ONG");
const QString CONSULTAR = QStringLiteral("CRS08-CONSULTAR ONG");

class Ong : public JuridicaTeste {
protected:
    void ligar() override { ligarOng(); }
    void fecharTelas() override { fecharTela<SIS_FRMCADASTRO_ONG>(); }
    SIS_FRMCADASTRO_ONG &abrir() { return abrirTela<SIS_FRMCADASTRO_ONG, SIS_FRMCADASTRO_ONG>(); }
    void focar(TelaJuridica &t, QWidget *w) {
        t.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
        w->setFocus();
        QCoreApplication::processEvents();
    }
};

// Enter in the complement and in the web site moves the focus nowhere:
// neither box has an Enter of its own.
TEST_P(Ong, EnterNoComplementoENoSiteNaoMoveOFoco) {
    auto &t = abrir();
    escolherOperacao(t, INCLUIR);
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    cep(t.endPrincipal, QStringLiteral("01310-100"));
    escolher(t.endPrincipal->CMBCOMPLEMENTO, QStringLiteral("APTO"));
    t.TABGERAL->setTab(1);
    focar(t, t.endPrincipal->TXTCOMPLEMENTO);
    ASSERT_EQ(t.focusWidget(), t.endPrincipal->TXTCOMPLEMENTO);
    QTest::keyClick(t.endPrincipal->TXTCOMPLEMENTO, Qt::Key_Return);
    EXPECT_EQ(t.focusWidget(), t.endPrincipal->TXTCOMPLEMENTO) << t.focusWidget()->objectName().toStdString();
    t.TABGERAL->setTab(2);
    focar(t, t.TXTSITE);
    ASSERT_EQ(t.focusWidget(), t.TXTSITE);
    QTest::keyClick(t.TXTSITE, Qt::Key_Return);
    EXPECT_EQ(t.focusWidget(), t.TXTSITE) << t.focusWidget()->objectName().toStdString();
}

// The window keeps 12000 by 9000 twips in every mode.
TEST_P(Ong, TamanhoEmCadaModo) { conferirTamanhoEmCadaModo(abrir(), INCLUIR, CONSULTAR, MANTER); }

// An include with no species picked is refused first, on the species.
TEST_P(Ong, InclusaoSemEspecie) {
    auto &t = abrir();
    escolherOperacao(t, INCLUIR);
    t.TXTNOMECLIENTE->setText(QStringLiteral("ONG X"));
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList{u"É OBRIGARIO INFORMAR O TIPO DE CADASTRO !"_s});
    EXPECT_EQ(FLAG_CONSISTE, "VER");
}

// The entity type and the register kind hold the member's own from the
// load on, also after an include is cancelled.
TEST_P(Ong, IdentidadeDaCarga) {
    auto &t = abrir();
    EXPECT_EQ(t.LBLIDtRS, "22");
    EXPECT_EQ(t.LBLIDcRS, "1");
    escolherOperacao(t, INCLUIR);
    t.BTCancel->click();
    EXPECT_EQ(t.LBLIDtRS, "22");
    EXPECT_EQ(t.LBLIDcRS, "1");
}

// A species picked from the list takes the key of the first row of its
// name, as the look-up by the text shown gives it, also where two rows
// carry one name.
TEST_P(Ong, EspecieTomaOPrimeiroCodigoDoNome) {
    sql(QStringLiteral("INSERT INTO SIS_RS_ONG_ESPECIE (ESPECIE_RS, SIT_REG) VALUES ('OSCIP', 'E')"));
    const QString primeiro = valor(QStringLiteral(
        "SELECT MIN(IDeRS) FROM SIS_RS_ONG_ESPECIE WHERE ESPECIE_RS = 'OSCIP'")).toString();
    auto &t = abrir();
    escolherOperacao(t, INCLUIR);
    const int ultimo = t.CMBCADASTRO->findText(QStringLiteral("OSCIP")) + 1;
    ASSERT_EQ(t.CMBCADASTRO->itemText(ultimo), "OSCIP");
    t.CMBCADASTRO->setCurrentIndex(ultimo);
    emit t.CMBCADASTRO->activated(ultimo);
    EXPECT_EQ(t.LBLIDeRS, primeiro);
}

// A complement kind picked from the list takes the key of the first row of
// its name, also where two rows carry one name.
TEST_P(Ong, ComplementoTomaOPrimeiroCodigoDoNome) {
    sql(QStringLiteral("INSERT INTO ZTR_COMPLEMENTO (CCE, NOME_CCE, SIT_REG) VALUES (90, 'APTO', 'E')"));
    const QString primeiro =
        valor(QStringLiteral("SELECT MIN(CCE) FROM ZTR_COMPLEMENTO WHERE NOME_CCE = 'APTO'")).toString();
    auto &t = abrir();
    escolherOperacao(t, INCLUIR);
    QComboBox *c = t.endPrincipal->CMBCOMPLEMENTO;
    const int ultimo = c->findText(QStringLiteral("APTO")) + 1;
    ASSERT_EQ(c->itemText(ultimo), "APTO");
    c->setCurrentIndex(ultimo);
    emit c->activated(ultimo);
    EXPECT_EQ(t.endPrincipal->LBLCCE, primeiro);
}

// A CNPJ refused on leaving the box gives the focus back to the box, its
// page in front, also when Enter sent the focus to the address page.
TEST_P(Ong, CnpjRecusadoDevolveOFocoAoCnpj) {
    auto &t = abrir();
    escolherOperacao(t, INCLUIR);
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    t.TABGERAL->setTab(0);
    t.MSKCNPJ->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClicks(t.MSKCNPJ, QStringLiteral("11222333000182"));
    dlg->limpar();
    QTest::keyClick(t.MSKCNPJ, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg->textos().size(), 1);
    EXPECT_EQ(t.MSKCNPJ->Text(), "__.___.___/____-__");
    EXPECT_EQ(t.TABGERAL->currentIndex(), 0);
    EXPECT_EQ(t.focusWidget(), t.MSKCNPJ) << (t.focusWidget() ? t.focusWidget()->objectName().toStdString() : "");
}

KORV_NOS_DOIS_MOTORES(Ong);

}  // namespace
