// The help hub: the caption of its opener, the doors it offers by access
// level, the help button of any screen, and the status-code lookup.
#include "catalogue/ajuda.h"
#include "catalogo_fixture.h"
#include "support/escolha_lista.h"
#include "ui/kit.h"
#include "ui/registro_telas.h"

#include <QPushButton>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

class Ajuda : public CatalogoTeste {
protected:
    void TearDown() override {
        fecharTela<SIS_FRMAJUDA>();
        CatalogoTeste::TearDown();
    }
    SIS_FRMAJUDA &abrir() {
        fecharTela<SIS_FRMAJUDA>();
        return tela<SIS_FRMAJUDA>();
    }
};

TEST_P(Ajuda, CaptionOfTheOpenerAndTheDeskOnlyForLevelFive) {
    const struct {
        const char *origem;
        const char *cus;
        const char *legenda;
        bool dsic;
    } casos[] = {
        {"CADASTRO CLIENTE", "7", "AJUDA CADASTRO CLIENTE", true},
        {"CONTAS A PAGAR", "8", " AJUDA CONTAS A PAGAR ", false},
        {"TERCERIZACAO", "9", "AJUDA TERCERIZAÇÃO  ", false},  // a user without an access row
        {"", "7", "SELECIONE UMA DAS OPÇOES DE AJUDA E SIGA A TELA DE AJUDA-PARA MAIORES INFORMAÇOES", true},
        {"OUTRA TELA", "8", "SELECIONE UMA DAS OPÇOES DE AJUDA E SIGA A TELA DE AJUDA-PARA MAIORES INFORMAÇOES", false},
    };
    for (const auto &c : casos) {
        TELA_ORIGEM = QString::fromUtf8(c.origem);
        cus = QString::fromLatin1(c.cus);
        SIS_FRMAJUDA &t = abrir();
        t.show();
        SCOPED_TRACE(c.origem);
        EXPECT_EQ(t.LBLAJUDA->text(), QString::fromUtf8(c.legenda));
        EXPECT_EQ(t.BTDSIC->isVisible(), c.dsic);
        EXPECT_EQ(TELA_ATUAL, u"AJUDA KORVANDE"_s);
        EXPECT_EQ(TELA_CHAMADORA, TELA_ORIGEM);
        for (QPushButton *b : {t.BTMANUALOPERACAO, t.BTMANUALCONSULTARAPIDA, t.BTSUPORTETECNICO, t.BTFALECONOSCO, t.BTSAIR})
            EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
        for (QPushButton *b : {t.BTCANCELAR, t.BTSUGESTAO, t.BTOQISTO}) EXPECT_FALSE(b->isVisible());
        EXPECT_TRUE(t.GRIDDADOS->isVisible());
        EXPECT_EQ(itens(t.CMBSEL), QStringList{u"SPS-CONSULTAR STATUS DO PROCESSO"_s});
    }
}

// The nine buttons of the top bar: each 1000 twips square at its column,
// with a picture and its caption.
TEST_P(Ajuda, BarButtonsWithPicturesAtTheirColumns) {
    SIS_FRMAJUDA &t = abrir();
    const struct {
        QPushButton *botao;
        const char *legenda;
        int esquerda;
    } casos[] = {
        {t.BTMANUALOPERACAO, "Manual Operaçâo", 0},   {t.BTMANUALCONSULTARAPIDA, "Consulta Rapida", 1080},
        {t.BTSUPORTETECNICO, "Suporte Técnico", 2160}, {t.BTDSIC, "DSIC", 3240},
        {t.BTCANCELAR, "CANCELAR", 6480},              {t.BTSUGESTAO, "E  agora o que faço", 7560},
        {t.BTOQISTO, "O QUE E ISTO?", 8640},           {t.BTFALECONOSCO, "Fale Conosco", 9720},
        {t.BTSAIR, "SAIR", 10800},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.legenda);
        EXPECT_EQ(c.botao->text(), QString::fromUtf8(c.legenda));
        EXPECT_FALSE(c.botao->icon().isNull());
        EXPECT_EQ(c.botao->geometry(), QRect(kit::px(c.esquerda), 0, kit::px(1000), kit::px(1000)));
    }
}

// A screen of the system with its help button, as any register has one.
class TelaComAjuda : public Tela {
public:
    TelaComAjuda() {
        LBLFORMULARIO = QStringLiteral("CADASTRO CLIENTE");
        auto *b = new QPushButton(QStringLiteral("AJUDA"), this);
        b->setObjectName(QStringLiteral("BTAJUDA"));
        auto *c = new QPushButton(QStringLiteral("AJUDA"), this);
        c->setObjectName(QStringLiteral("BTAJUDA2"));
    }
};

TEST_P(Ajuda, EveryScreensHelpButtonOpensTheHubWithItsName) {
    TELA_ORIGEM.clear();
    auto *t = new TelaComAjuda;
    t->show();
    QPushButton *b = t->findChild<QPushButton *>(QStringLiteral("BTAJUDA"));
    QTest::mouseClick(b, Qt::LeftButton);
    ASSERT_EQ(dlg->registros.size(), 1);
    EXPECT_EQ(dlg->registros[0].mensagem.texto, u"SIS_FRMAJUDA"_s);
    ASSERT_TRUE(Global<SIS_FRMAJUDA>::existe());
    EXPECT_EQ(tela<SIS_FRMAJUDA>().LBLAJUDA->text(), u"AJUDA CADASTRO CLIENTE"_s);
    EXPECT_EQ(TELA_CHAMADORA, u"CADASTRO CLIENTE"_s);
    // Shown again: the button is wired once.
    fecharTela<SIS_FRMAJUDA>();
    t->hide();
    t->show();
    dlg->limpar();
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(dlg->registros.size(), 1);
    delete t;
}

TEST_P(Ajuda, StatusLookupByTypeNameAndTypedCode) {
    SIS_FRMAJUDA &t = abrir();
    t.show();
    escolher(t.CMBSEL, u"SPS-CONSULTAR STATUS DO PROCESSO"_s);
    EXPECT_EQ(t.LBLPSE, u"9989"_s);
    EXPECT_EQ(t.LBLPROCESSO, u"SPS"_s);
    EXPECT_TRUE(t.BTCANCELAR->isVisible());
    EXPECT_TRUE(t.BTSAIR->isVisible());
    EXPECT_FALSE(t.BTMANUALOPERACAO->isVisible());
    EXPECT_TRUE(t.FRAMOSTRAR->isVisible());
    EXPECT_EQ(t.LBLAJUDA->text(), u"SELECIONE O TIPO DE STATUS O INFORME O STATUS E TECLE ENTER "_s);
    EXPECT_TRUE(itens(t.CMBTIPODESPS).contains(u"SISTEMA"_s));

    // Only a pick from a list looks a type or a status up.
    nadaForaDaLista(t, t.CMBTIPODESPS, u"SISTEMA"_s);
    escolher(t.CMBTIPODESPS, u"SISTEMA"_s);
    EXPECT_EQ(t.LBLIDsps, u"3"_s);
    EXPECT_EQ(itens(t.CMBSTATUS), (QStringList{u"AGUARDANDO POSICIONAMENTO"_s, u"DSIC ABERTA"_s}));
    nadaForaDaLista(t, t.CMBSTATUS, u"AGUARDANDO POSICIONAMENTO"_s);
    escolher(t.CMBSTATUS, u"AGUARDANDO POSICIONAMENTO"_s);
    EXPECT_EQ(t.LBLSPS->text(), u"975"_s);
    EXPECT_EQ(t.LBLDETALHE->text(), u"ERRO REGISTRADO AGUARDA O SUPORTE"_s);
    EXPECT_EQ(t.LBLOUTPSE->text(), u"9989"_s);
    EXPECT_EQ(t.LBLPROCESSOPSE->text(), u"CONSULTAR STATUS"_s);
    EXPECT_TRUE(t.FRASPS->isVisible());
    EXPECT_FALSE(t.FRAMOSTRAR->isVisible());

    // Letters are discarded; a typed code shows its status, whose closing
    // process is not in the catalogue.
    QTest::keyClicks(t.TXTNUMERO, QStringLiteral("9a7b6"));
    EXPECT_EQ(t.TXTNUMERO->text(), u"976"_s);
    QTest::keyClick(t.TXTNUMERO, Qt::Key_Return);
    EXPECT_EQ(t.CMBSTATUS->currentText(), u"DSIC ABERTA"_s);
    EXPECT_EQ(t.LBLSPS->text(), u"976"_s);
    EXPECT_EQ(t.LBLDETALHE->text(), u""_s);
    EXPECT_EQ(t.LBLOUTPSE->text(), u"8888"_s);
    EXPECT_EQ(t.LBLPROCESSOPSE->text(), u""_s);
    EXPECT_TRUE(dlg->textos().isEmpty());

    // A typed code shows its own status, also when another code bears the same name.
    sql("INSERT INTO ZTR_STATUS (SPS, STATUS, IDsps, DETALHE, OUT_PSE, SIT_REG) "
        "VALUES (977, 'DSIC ABERTA', 2, 'SEGUNDA DSIC', 9989, 'E')");
    t.TXTNUMERO->setText(QStringLiteral("977"));
    QTest::keyClick(t.TXTNUMERO, Qt::Key_Return);
    EXPECT_EQ(t.CMBSTATUS->currentText(), u"DSIC ABERTA"_s);
    EXPECT_EQ(t.LBLSPS->text(), u"977"_s);
    EXPECT_EQ(t.LBLDETALHE->text(), u"SEGUNDA DSIC"_s);
    EXPECT_EQ(t.LBLOUTPSE->text(), u"9989"_s);
    EXPECT_EQ(t.LBLPROCESSOPSE->text(), u"CONSULTAR STATUS"_s);
    t.TXTNUMERO->setText(QStringLiteral("976"));
    QTest::keyClick(t.TXTNUMERO, Qt::Key_Return);
    EXPECT_EQ(t.LBLSPS->text(), u"976"_s);
    EXPECT_EQ(t.LBLOUTPSE->text(), u"8888"_s);

    // Above 999: the message, then a code that does not exist.
    t.TXTNUMERO->setText(QStringLiteral("1000"));
    QTest::keyClick(t.TXTNUMERO, Qt::Key_Return);
    EXPECT_EQ(dlg->textos(), QStringList{u"O NUMERO INFORMADO E INVALIDO"_s});
    EXPECT_EQ(t.CMBSTATUS->currentText(), u"NÃO OBTIDO-STR"_s);
    EXPECT_EQ(t.LBLSTATUS->text(), u"NÃO OBTIDO-STR"_s);
    EXPECT_EQ(t.LBLSPS->text(), u"0"_s);
    EXPECT_EQ(t.LBLOUTPSE->text(), u"8888"_s);  // the other labels keep what they showed
    // So is a number too long for a whole number of the machine.
    dlg->limpar();
    t.TXTNUMERO->setText(QStringLiteral("99999999999999999999"));
    QTest::keyClick(t.TXTNUMERO, Qt::Key_Return);
    EXPECT_EQ(dlg->textos(), QStringList{u"O NUMERO INFORMADO E INVALIDO"_s});
    EXPECT_EQ(t.LBLSTATUS->text(), u"NÃO OBTIDO-STR"_s);
    EXPECT_EQ(t.LBLSPS->text(), u"0"_s);

    // Another type brings the legend back.
    escolher(t.CMBTIPODESPS, u"COMPRA"_s);
    EXPECT_TRUE(t.FRAMOSTRAR->isVisible());
    EXPECT_FALSE(t.FRASPS->isVisible());
    EXPECT_TRUE(t.TXTNUMERO->text().isEmpty());
    // A status picked in the list of its type shows its own code, though a code of
    // another type bears the same name.
    escolher(t.CMBSTATUS, u"DSIC ABERTA"_s);
    EXPECT_EQ(t.LBLSPS->text(), u"977"_s);
    EXPECT_EQ(t.LBLDETALHE->text(), u"SEGUNDA DSIC"_s);
}

TEST_P(Ajuda, DoorsOpenTheirScreensAndTheDeskChecksTheLevelAgain) {
    int rcfi = 0, dsic = 0;
    registrarTela(QStringLiteral("SIS_FRMRCFI"), [&] { ++rcfi; });
    registrarTela(QStringLiteral("SIS_FRMDSIC"), [&] { ++dsic; });
    SIS_FRMAJUDA &t = abrir();
    t.show();
    ASSERT_TRUE(t.BTDSIC->isVisible());
    QTest::mouseClick(t.BTSUPORTETECNICO, Qt::LeftButton);
    QTest::mouseClick(t.BTDSIC, Qt::LeftButton);
    EXPECT_EQ(rcfi, 1);
    EXPECT_EQ(dsic, 1);
    // The user's level fell after the hub opened: the desk stays shut.
    sql("UPDATE SISINI_ACESSO SET NA_SHA = 2 WHERE CUS = 7");
    QTest::mouseClick(t.BTDSIC, Qt::LeftButton);
    EXPECT_EQ(dsic, 1);
    registrarTela(QStringLiteral("SIS_FRMRCFI"), [] {});
    registrarTela(QStringLiteral("SIS_FRMDSIC"), [] {});
}

KORV_NOS_DOIS_MOTORES(Ajuda);

}  // namespace
