// The warehouse's modes: the window, buttons, frames and operation combo
// each mode lays out, and what the register kind and the class change on
// the data page.
#include "registers/contador/contador_armazem_teste.h"

#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

class ArmazemModos : public ContabilidadeArmazem {
protected:
    // The buttons a mode leaves shown (not hidden in themselves), in a fixed order.
    static QStringList botoes(TelaEntidade &t) {
        QStringList r;
        for (QWidget *w : std::initializer_list<QWidget *>{t.BtSalvar, t.BTCancel, t.BtExcluir, t.BTALTERAR, t.BTSAIR,
                                                           t.listas->BTCONTATO, t.listas->BTTELEFONE,
                                                           t.listas->BTCOMUNICACAO})
            if (!w->isHidden()) r << w->objectName();
        return r;
    }
};

TEST_P(ArmazemModos, BotoesEQuadrosDeCadaModo) {
    const Membro &m = membros().at(1);
    TelaEntidade &t = m.abrir();
    const qint64 a = incluir(m, t, QStringLiteral("ALFA"), CNPJ_A);
    ASSERT_GT(a, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    const struct {
        const char *modo;
        std::function<void()> entrar;
        QStringList botoes;
        bool cmbsel, listas, avisoInclusao;
    } casos[] = {
        {"INICIAR", [&] { t.BTCancel->click(); }, {"BTSAIR"}, true, false, false},
        {"INCLUIR", [&] { escolherOperacao(t, m.incluir); }, {"BtSalvar", "BTCancel", "BTSAIR", "BTCONTATO"}, false, false, true},
        {"CONSULTAR", [&] { t.BTCancel->click(); escolherOperacao(t, m.consultar); }, {"BTCancel", "BTSAIR"}, true, false, false},
        {"SEL", [&] { t.BTCancel->click(); mostrar(t, m.consultar, QStringLiteral("ALFA")); }, {"BTCancel", "BTSAIR"}, false, true, false},
        {"SEL", [&] { t.BTCancel->click(); mostrar(t, m.manutencao, QStringLiteral("ALFA")); },
         {"BtExcluir", "BTALTERAR", "BTCancel", "BTSAIR"}, false, true, false},
        {"ALTERAR", [&] { t.BTALTERAR->click(); }, {"BtSalvar", "BTCancel", "BTCONTATO", "BTTELEFONE", "BTCOMUNICAÇÃO"}, true, true, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.modo);
        c.entrar();
        EXPECT_EQ(t.LBLPROCESSO, QString::fromLatin1(c.modo));
        // The window keeps its load size, 12000 by 9000 twips with its
        // frame, at the top-left corner.
        QCoreApplication::processEvents();
        EXPECT_EQ(t.frameGeometry().size(), QSize(800, 600));
        EXPECT_EQ(t.pos(), QPoint(0, 0));
        // The fixed order of the helper: save, cancel, delete, alter, exit, then the lists'.
        QStringList esperado;
        for (const char *b : {"BtSalvar", "BTCancel", "BtExcluir", "BTALTERAR", "BTSAIR", "BTCONTATO", "BTTELEFONE", "BTCOMUNICAÇÃO"})
            if (c.botoes.contains(QString::fromUtf8(b))) esperado << QString::fromUtf8(b);
        EXPECT_EQ(botoes(t), esperado);
        EXPECT_EQ(t.CMBSEL->isEnabled(), c.cmbsel);
        if (QLatin1String(c.modo) == QLatin1String("INICIAR") || QLatin1String(c.modo) == QLatin1String("CONSULTAR")) {
            EXPECT_TRUE(t.TABGERAL->isHidden());
            continue;
        }
        EXPECT_EQ(!t.FRACONTATOS_OUTROS->isHidden(), c.listas);
        EXPECT_EQ(!t.FRACONTATOS_MSGCAD->isHidden(), c.avisoInclusao);
    }
    t.BTCancel->click();

    // The include: no kind chosen yet, a company with its CNPJ and IE boxes
    // and its three indicator items, status 833 and the session's date in
    // the three date labels.
    escolherOperacao(t, m.incluir);
    EXPECT_TRUE(t.CMBCADASTRO->currentText().isEmpty());
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA JURIDICA");
    EXPECT_FALSE(t.MSKCNPJ->isHidden());
    EXPECT_FALSE(t.TXTIE->isHidden());
    EXPECT_EQ(t.CMBINDICADORIE->count(), 3);
    EXPECT_EQ(t.LBLSPS, "833");
    for (QLabel *l : {t.LblDtCadastro, t.LblDtAtualizacao, t.LBLDTULTIMOCONTATO}) EXPECT_EQ(l->text(), DATA_SISTEMA);
    // The kind "RAZAO" offers the three classes; a person takes the name as
    // its contact and is exempt, its indicator fixed.
    escolher(t.CMBCADASTRO, QStringLiteral("RAZAO"));
    EXPECT_EQ(t.LBLCMZ, "0");
    EXPECT_EQ(t.CMBCLASSE->count(), 3);
    EXPECT_TRUE(t.CMBCLASSE->isEnabled());
    t.TXTNOMECLIENTE->setText(QStringLiteral("JOSE GUARDA"));
    escolher(t.CMBCLASSE, QStringLiteral("PESSOA FISICA"));
    EXPECT_EQ(t.TXTCONTATOPRINCIPAL->text(), "JOSE GUARDA");
    EXPECT_EQ(t.CMBINDICADORIE->currentText(), "2-CONTRIBUINTE ISENTO DO ICMS");
    EXPECT_FALSE(t.CMBINDICADORIE->isEnabled());
    EXPECT_EQ(t.LBLMCPFCNPJ->text(), "CPF:");
    EXPECT_EQ(t.LBLMRGIE->text(), "R.G.:");
    EXPECT_FALSE(t.MSKCPF->isHidden());
    EXPECT_TRUE(t.MSKCNPJ->isHidden());
    // Typing into the class or operation combo changes nothing.
    t.CMBCLASSE->setFocus();
    QTest::keyClicks(t.CMBCLASSE, QStringLiteral("pj"));
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA FISICA");
    // "MATRIZ" fixes the class to a company.
    escolher(t.CMBCADASTRO, QStringLiteral("MATRIZ"));
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA JURIDICA");
    EXPECT_FALSE(t.CMBCLASSE->isEnabled());
    EXPECT_EQ(t.LBLMRGIE->text(), "I.E:");
    m.fechar();
}

KORV_NOS_DOIS_MOTORES(ArmazemModos);

}  // namespace
