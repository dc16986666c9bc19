// The shared register screen as the template's members show it: where the
// focus goes when an alteration starts, the help line beside the operation
// box, and a company-only layout that hides rows of the data frame.
#include "registers/common/fixture_entidade.h"
#include "registers/juridica/ligar.h"
#include "registers/juridica/membros.h"

#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// The NGO laid out as a company-only member: no class, IE indicator, CPF or RG rows.
const PerfilCadastro &perfilSoEmpresa() {
    static const PerfilCadastro p = [] {
        PerfilCadastro q = perfilOng();
        segundoLayout(q, QStringLiteral("ESPECIE DA ONG"));
        return q;
    }();
    return p;
}
using TelaSoEmpresa = TelaMembroJuridico<perfilSoEmpresa>;

class TelaComum : public EntidadeTeste {
protected:
    void SetUp() override {
        ligarJuridica();
        BancoTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        semearReferencias();
    }
    void TearDown() override {
        if (Global<SIS_FRMCADASTRO_ONG>::existe()) Global<SIS_FRMCADASTRO_ONG>::descarregar();
        if (Global<TelaSoEmpresa>::existe()) Global<TelaSoEmpresa>::descarregar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BancoTeste::TearDown();
    }
    template <class T>
    T &abrir() {
        auto &t = tela<T>();
        t.resize(1000, 700);
        t.show();
        t.activateWindow();
        QCoreApplication::processEvents();
        return t;
    }
    qint64 incluirOng(SIS_FRMCADASTRO_ONG &t, const QString &nome, const QString &cnpj) {
        operacao(t, u"IRS08-CADASTRAR ONG"_s);
        escolher(t.CMBCADASTRO, u"OSCIP"_s);
        t.TXTNOMECLIENTE->setText(nome);
        t.TXTFANTASIA->setText(nome.left(10));
        t.MSKCNPJ->setMaskText(cnpj);
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("500"));
        t.MSKTELEFONE->setMaskText(QStringLiteral("3333-4444"));
        return salvar(t);
    }
    // The alter button pressed as a user does: it holds the focus, then hides.
    static void alterar(TelaEntidade &t) {
        t.BTALTERAR->setFocus();
        t.BTALTERAR->click();
        QCoreApplication::processEvents();
    }
};

}  // namespace

// The alter button hides itself when pressed: the focus went on to "AJUDA",
// where a space opened the help instead of editing. It now lands on the
// record's first field, or on the first field of the page in front.
TEST_P(TelaComum, AlteracaoComecaNoPrimeiroCampo) {
    auto &t = abrir<SIS_FRMCADASTRO_ONG>();
    ASSERT_GT(incluirOng(t, QStringLiteral("ONG NORTE"), CNPJ_A), 0);
    selecionar(t, u"ERS08-MANUTENÇÃO ONG"_s, QStringLiteral("ONG NORTE"));
    ASSERT_EQ(t.LBLPROCESSO, "SEL");
    t.TABGERAL->setTab(0);
    alterar(t);
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    EXPECT_EQ(t.focusWidget(), t.TXTNOMECLIENTE);
    QTest::keyClicks(t.focusWidget(), QStringLiteral(" II"));
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "ONG NORTE II");
    EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
    t.BTCancel->click();

    selecionar(t, u"ERS08-MANUTENÇÃO ONG"_s, QStringLiteral("ONG NORTE"));
    t.TABGERAL->setTab(1);
    alterar(t);
    QWidget *f = t.focusWidget();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(t.TABGERAL->currentWidget()->isAncestorOf(f)) << f->objectName().toStdString();
    EXPECT_TRUE(f->isVisible() && f->isEnabled()) << f->objectName().toStdString();
}

// The help line of the opening mode takes the operation row's free width
// and the height its lines need; a search takes that width back.
TEST_P(TelaComum, AjudaOcupaALinhaDaOperacao) {
    auto &t = abrir<SIS_FRMCADASTRO_ONG>();
    const auto inteira = [&](const char *etapa) {
        SCOPED_TRACE(etapa);
        QCoreApplication::processEvents();
        ASSERT_TRUE(t.LBLAJUDA->isVisible());
        EXPECT_FALSE(t.LBLAJUDA->text().isEmpty());
        EXPECT_GE(t.LBLAJUDA->geometry().right() + 20, t.FRAOPCAO->contentsRect().right());
        EXPECT_GE(t.LBLAJUDA->height(), t.LBLAJUDA->heightForWidth(t.LBLAJUDA->width()));
    };
    inteira("iniciar");
    operacao(t, u"CRS08-CONSULTAR ONG"_s);
    QCoreApplication::processEvents();
    ASSERT_TRUE(t.pesquisa->FRAGRID->isVisible());
    EXPECT_GE(t.pesquisa->geometry().right() + 20, t.FRAOPCAO->contentsRect().right());
    EXPECT_LE(t.pesquisa->x(), t.CMBSEL->geometry().right() + 20);
    t.BTCancel->click();
    inteira("de volta");
}

// A company-only layout hides the class, IE indicator, CPF and RG rows
// whole, and the rows shown keep together instead of sharing out the
// frame's spare height between them.
TEST_P(TelaComum, LinhasOcultasNaoDeixamVao) {
    auto &t = abrir<TelaSoEmpresa>();
    operacao(t, u"IRS08-CADASTRAR ONG"_s);
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    QCoreApplication::processEvents();
    for (QWidget *w : std::initializer_list<QWidget *>{t.CMBCLASSE, t.CMBINDICADORIE, t.MSKCPF, t.TXTRG}) {
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
        int linha, coluna, linhas, colunas;
        const int i = t.gradeDados->indexOf(w);
        if (i < 0) continue;
        t.gradeDados->getItemPosition(i, &linha, &coluna, &linhas, &colunas);
        EXPECT_TRUE(t.gradeDados->itemAtPosition(linha, 0)->widget()->isHidden()) << w->objectName().toStdString();
    }
    const QList<QWidget *> linhas{t.LBLCRSVISIVEL, t.CMBCADASTRO, t.TXTNOMECLIENTE, t.TXTFANTASIA,
                                  t.TXTETIQUETA,   t.MSKCNPJ,     t.TXTIE};
    for (int i = 1; i < linhas.size(); ++i) {
        const int fim = linhas[i - 1]->mapTo(t.FRACLIENTE, QPoint(0, linhas[i - 1]->height())).y();
        const int inicio = linhas[i]->mapTo(t.FRACLIENTE, QPoint(0, 0)).y();
        EXPECT_LE(inicio - fim, 12) << linhas[i]->objectName().toStdString();
    }
    // Shown again, the layout stays as it was.
    const QPoint ie = t.TXTIE->mapTo(t.FRACLIENTE, QPoint(0, 0));
    t.BTCancel->click();
    operacao(t, u"IRS08-CADASTRAR ONG"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(t.TXTIE->mapTo(t.FRACLIENTE, QPoint(0, 0)), ie);
}

KORV_NOS_DOIS_MOTORES(TelaComum);
