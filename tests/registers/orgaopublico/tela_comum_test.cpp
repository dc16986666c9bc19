// The shared register screen as the template's members show it: where the
// focus goes when an alteration starts, the help line beside the operation
// box, and a company-only layout that hides rows of the data frame.
#include "registers/common/fixture_entidade.h"
#include "membros_juridicos_teste.h"
#include "registers/cartorio/cartorio.h"
#include "registers/fundacao/fundacao.h"
#include "registers/igreja_geral/igreja_geral.h"
#include "registers/ong/ong.h"
#include "registers/orgaopublico/orgaopublico.h"

#include "core/banco.h"
#include "platform/flexgrid.h"
#include "registers/common/cadastro_listas.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// The NGO laid out as a company-only member: no class, IE indicator, CPF or RG rows.
const PerfilCadastro &perfilSoEmpresa() {
    static const PerfilCadastro p = [] {
        PerfilCadastro q = perfilOng();
        segundoLayout(q, QStringLiteral("ESPECIE DA ONG"));
        // The family's search list, which shows a phone saved blank as empty.
        q.foneVazioComMascara = false;
        return q;
    }();
    return p;
}
using TelaSoEmpresa = TelaMembroJuridico<perfilSoEmpresa>;

// The NGO with the state registration decided by the IE indicator.
const PerfilCadastro &perfilPorIndicador() {
    static const PerfilCadastro p = [] {
        PerfilCadastro q = perfilOng();
        q.indicadorIE = true;
        q.inscricao = PoliticaInscricao::PorIndicador;
        // The family's IE box, which takes digits and the period only.
        q.caixas.remove(QStringLiteral("TXTIE"));
        return q;
    }();
    return p;
}
using TelaPorIndicador = TelaMembroJuridico<perfilPorIndicador>;

// The NGO with a label whose Enter goes to the class, as in the registers
// outside the template, and their IE indicator, which leaves the CNPJ in its
// place in the tab order.
const PerfilCadastro &perfilEtiquetaParaClasse() {
    static const PerfilCadastro p = [] {
        PerfilCadastro q = perfilOng();
        q.enterEtiqueta = QStringLiteral("CMBCLASSE");
        q.indicadorCnpjPrimeiro = false;
        return q;
    }();
    return p;
}
using TelaEtiquetaParaClasse = TelaMembroJuridico<perfilEtiquetaParaClasse>;

class TelaComum : public EntidadeTeste {
protected:
    void SetUp() override {
        ligarMembrosJuridicos();
        BancoTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        semearReferencias();
    }
    void TearDown() override {
        if (Global<SIS_FRMCADASTRO_ONG>::existe()) Global<SIS_FRMCADASTRO_ONG>::descarregar();
        if (Global<TelaSoEmpresa>::existe()) Global<TelaSoEmpresa>::descarregar();
        if (Global<TelaPorIndicador>::existe()) Global<TelaPorIndicador>::descarregar();
        if (Global<TelaEtiquetaParaClasse>::existe()) Global<TelaEtiquetaParaClasse>::descarregar();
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
    // An include of the indicator-driven NGO as a company, up to its documents.
    TelaPorIndicador &incluirEmpresaPorIndicador() {
        auto &t = abrir<TelaPorIndicador>();
        operacao(t, u"IRS08-CADASTRAR ONG"_s);
        escolher(t.CMBCADASTRO, u"OSCIP"_s);
        t.CMBCLASSE->setCurrentText(QStringLiteral("PESSOA JURIDICA"));
        t.CmbClasse_Click();
        return t;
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

// After "Não" on the delete question the focus stayed on "Alterar", and the
// next Enter opened the record for a change: Enter now does nothing.
TEST_P(TelaComum, EnterDepoisDoNaoNaoAltera) {
    auto &t = abrir<SIS_FRMCADASTRO_ONG>();
    const qint64 crs = incluirOng(t, QStringLiteral("ONG NORTE"), CNPJ_A);
    ASSERT_GT(crs, 0);
    selecionar(t, u"ERS08-MANUTENÇÃO ONG"_s, QStringLiteral("ONG NORTE"));
    ASSERT_EQ(t.LBLPROCESSO, "SEL");
    t.BTALTERAR->setFocus();
    ASSERT_EQ(t.focusWidget(), t.BTALTERAR);
    dlg->responder(Resposta::Nao);
    t.BtExcluir->click();
    const QString modo = t.LBLPROCESSO;
    QWidget *foco = t.focusWidget() ? t.focusWidget() : &t;
    EXPECT_NE(foco, t.BTALTERAR);
    QTest::keyClick(foco, Qt::Key_Return);
    QTest::keyClick(foco, Qt::Key_Enter);
    EXPECT_EQ(t.LBLPROCESSO, modo);
    EXPECT_NE(t.LBLPROCESSO, "ALTERAR");
    EXPECT_EQ(valor(QStringLiteral("SELECT SIT_REG FROM %1 WHERE CRS = ?").arg(t.perfil().tabela), {crs}).toString(), "E");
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

// Shown in maintenance at the size the screen takes by itself, the page of
// contacts still shows rows of its lists: the grids were squeezed under the
// main contact's frame to a title and part of one row.
TEST_P(TelaComum, ListasDeContatoMostramLinhas) {
    auto &t = tela<SIS_FRMCADASTRO_ONG>();
    t.show();
    QCoreApplication::processEvents();
    ASSERT_GT(incluirOng(t, QStringLiteral("ONG NORTE"), CNPJ_A), 0);
    selecionar(t, u"ERS08-MANUTENÇÃO ONG"_s, QStringLiteral("ONG NORTE"));
    ASSERT_EQ(t.LBLPROCESSO, "SEL");
    t.TABGERAL->setTab(2);
    t.TABINFO->setTab(0);
    QCoreApplication::processEvents();
    // Four rows under the title, whatever the font, with room for the scroll bar.
    for (FlexGrid *g : {t.listas->GRIDCONTATO, t.listas->GRIDFONE, t.listas->GRIDCOM}) {
        const int linha = g->verticalHeader()->defaultSectionSize();
        EXPECT_GE(g->minimumHeight(), g->horizontalHeader()->sizeHint().height() + 4 * linha +
                                                     g->horizontalScrollBar()->sizeHint().height())
            << g->objectName().toStdString();
    }
    FlexGrid *g = t.listas->GRIDCONTATO;
    ASSERT_TRUE(g->isVisible());
    EXPECT_GE(g->viewport()->height(), 4 * g->verticalHeader()->defaultSectionSize());
    // The screen still fits a 768-line display.
    EXPECT_LE(t.frameGeometry().height(), 740);
}

// Saving or cancelling hides the button that held the focus, which went on
// to "AJUDA", where Enter or a space opened the help: the screen's start
// hands it to the operation box, where the next choice is made.
TEST_P(TelaComum, VoltaAoInicioComFocoNaOperacao) {
    auto &t = abrir<SIS_FRMCADASTRO_ONG>();
    ASSERT_GT(incluirOng(t, QStringLiteral("ONG SUL"), CNPJ_A), 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(t.focusWidget(), t.CMBSEL);
    selecionar(t, u"ERS08-MANUTENÇÃO ONG"_s, QStringLiteral("ONG SUL"));
    ASSERT_EQ(t.LBLPROCESSO, "SEL");
    t.BTCancel->setFocus();
    t.BTCancel->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(t.focusWidget(), t.CMBSEL);
    dlg->limpar();
    QTest::keyClick(t.focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(dlg->registros.isEmpty());
}

// A member that hides no row of its own still hides the documents of the
// class it does not take: the rows shown kept the frame's spare height
// between them, scattered down the page.
TEST_P(TelaComum, LinhasDaClasseOcultaNaoDeixamVao) {
    auto &t = abrir<SIS_FRMCADASTRO_ONG>();
    operacao(t, u"IRS08-CADASTRAR ONG"_s);
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    QCoreApplication::processEvents();
    QList<QWidget *> linhas;
    for (QWidget *w : std::initializer_list<QWidget *>{t.LBLCRSVISIVEL, t.CMBCADASTRO, t.CMBCLASSE, t.TXTNOMECLIENTE,
                                                       t.TXTFANTASIA, t.TXTETIQUETA, t.MSKCNPJ, t.MSKCPF, t.TXTIE,
                                                       t.TXTRG, t.CMBINDICADORIE})
        if (w->isVisible()) linhas << w;
    ASSERT_GE(linhas.size(), 6);
    EXPECT_FALSE(t.MSKCPF->isVisible());
    for (int i = 1; i < linhas.size(); ++i) {
        const int fim = linhas[i - 1]->mapTo(t.FRACLIENTE, QPoint(0, linhas[i - 1]->height())).y();
        const int inicio = linhas[i]->mapTo(t.FRACLIENTE, QPoint(0, 0)).y();
        EXPECT_LE(inicio - fim, 12) << linhas[i]->objectName().toStdString();
    }
}

// Enter in the label box goes to the class where the member's label sends
// it there; a class locked by the member (set by its species or its kind)
// left the focus where it was, and what was typed next went on into the
// label.
TEST_P(TelaComum, EnterPassaPorClasseTravada) {
    auto &t = abrir<TelaEtiquetaParaClasse>();
    operacao(t, u"IRS08-CADASTRAR ONG"_s);
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    escolher(t.CMBCADASTRO, u"OSCIP"_s);
    t.CMBCLASSE->setCurrentText(QStringLiteral("PESSOA JURIDICA"));
    t.CmbClasse_Click();
    t.CMBCLASSE->setEnabled(false);
    t.TXTETIQUETA->setFocus();
    QTest::keyClicks(t.TXTETIQUETA, QStringLiteral("ETQ"));
    QTest::keyClick(t.TXTETIQUETA, Qt::Key_Return);
    EXPECT_EQ(t.TXTETIQUETA->text(), "ETQ");
    EXPECT_EQ(t.focusWidget(), t.MSKCNPJ) << (t.focusWidget() ? t.focusWidget()->objectName().toStdString() : "");
}

// The include of a member with the species beside the kind starts on the
// species. The species has no key rule: Enter on it picks nothing new and
// leaves the focus in it, and what is typed next goes into the species.
TEST_P(TelaComum, EnterNaEspecieDeixaOFoco) {
    auto &t = abrir<TelaSoEmpresa>();
    operacao(t, u"IRS08-CADASTRAR ONG"_s);
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    ASSERT_EQ(t.focusWidget(), t.CMBESPECIE);
    QTest::keyClick(t.CMBESPECIE, Qt::Key_Down);
    const QString especie = t.CMBESPECIE->currentText();
    ASSERT_FALSE(especie.isEmpty());
    QTest::keyClick(t.CMBESPECIE, Qt::Key_Return);
    ASSERT_EQ(t.focusWidget(), t.CMBESPECIE);
    EXPECT_EQ(t.CMBESPECIE->currentText(), especie);
    EXPECT_TRUE(t.TXTNOMECLIENTE->text().isEmpty());
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
}

// A refusal whose field stands on another page than the one in front (the
// postal code refused from the data page) left the focus on the hidden
// page, where what was typed next went unseen: the field's page comes to
// the front with it.
TEST_P(TelaComum, RecusaTrazAPaginaDoCampo) {
    auto &t = abrir<SIS_FRMCADASTRO_ONG>();
    operacao(t, u"IRS08-CADASTRAR ONG"_s);
    escolher(t.CMBCADASTRO, u"OSCIP"_s);
    t.TXTNOMECLIENTE->setText(QStringLiteral("ONG OESTE"));
    t.TXTFANTASIA->setText(QStringLiteral("OESTE"));
    t.MSKCNPJ->setMaskText(CNPJ_A);
    t.TABGERAL->setTab(0);
    t.TXTNOMECLIENTE->setFocus();
    dlg->limpar();
    t.BtSalvar->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(dlg->textos().size(), 1);
    QWidget *f = t.focusWidget();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f, t.endPrincipal->MSKCEP) << dlg->textos()[0].toStdString() << " " << f->objectName().toStdString();
    EXPECT_TRUE(f->isVisible()) << dlg->textos()[0].toStdString() << " " << f->objectName().toStdString();
    EXPECT_EQ(contar(t.perfil().tabela), 0);
}

// The state registration typed before the indicator is chosen was erased by
// the choice, and the save then asked for it: only the exempt word that an
// earlier exempt choice wrote is taken back.
TEST_P(TelaComum, IndicadorGuardaAInscricaoDigitada) {
    auto &t = incluirEmpresaPorIndicador();
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    ASSERT_TRUE(t.TXTIE->isEnabled());
    QTest::keyClicks(t.TXTIE, QStringLiteral("110042490114"));
    escolher(t.CMBINDICADORIE, u"1-CONTRIBUINTE DO ICMS"_s);
    EXPECT_EQ(t.LBLCODIDIE, "1");
    EXPECT_EQ(t.TXTIE->text(), "110042490114");
    escolher(t.CMBINDICADORIE, u"2-CONTRIBUINTE ISENTO DO ICMS"_s);
    EXPECT_EQ(t.TXTIE->text(), "ISENTO");
    EXPECT_FALSE(t.TXTIE->isEnabled());
    escolher(t.CMBINDICADORIE, u"9-NÃO CONTRIBUINTE - PODE OU NAO TER IE"_s);
    EXPECT_EQ(t.TXTIE->text(), "");
    EXPECT_TRUE(t.TXTIE->isEnabled());
}

// A record chosen in the list: the list hides and took the focus with it,
// so Space (and what was typed) went nowhere. The focus goes to the alter
// button, where Space starts the alteration.
TEST_P(TelaComum, EscolhaDaListaDeixaFocoNoAlterar) {
    auto &t = abrir<SIS_FRMCADASTRO_ONG>();
    ASSERT_GT(incluirOng(t, QStringLiteral("ONG OESTE"), CNPJ_A), 0);
    operacao(t, u"ERS08-MANUTENÇÃO ONG"_s);
    t.pesquisa->TXTPESQUISA->setText(QStringLiteral("ONG OESTE"));
    QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
    ASSERT_GE(t.GRIDDADOS->Rows(), 2);
    t.GRIDDADOS->setFocus();
    t.GRIDDADOS->setRow(1);
    t.GRIDDADOS_Click();
    QCoreApplication::processEvents();
    ASSERT_EQ(t.LBLPROCESSO, "SEL");
    QWidget *f = t.focusWidget();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f, t.BTALTERAR) << f->objectName().toStdString();
    QTest::keyClick(f, Qt::Key_Space);
    EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
}

// A box that takes only digits dropped Ctrl+A as a refused character: the
// number typed next was added to the old one instead of replacing it, and
// the wrong document was saved. Selecting and copying pass in every box.
TEST_P(TelaComum, SelecionarTudoNaCaixaDeDigitos) {
    auto &t = incluirEmpresaPorIndicador();
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    ASSERT_TRUE(t.TXTIE->isEnabled());
    t.TXTIE->setFocus();
    QTest::keyClicks(t.TXTIE, QStringLiteral("123"));
    QTest::keyClick(t.TXTIE, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(t.TXTIE->selectedText(), "123");
    QTest::keyClicks(t.TXTIE, QStringLiteral("456"));
    EXPECT_EQ(t.TXTIE->text(), "456");
    // Other control characters stay refused where the box takes digits only.
    QTest::keyClicks(t.TXTIE, QStringLiteral("A,"));
    EXPECT_EQ(t.TXTIE->text(), "456");
}

// The class combo drops every key, Enter too: the focus stays on it and the
// class is kept.
TEST_P(TelaComum, EnterNaClasseNaoAge) {
    auto &t = incluirEmpresaPorIndicador();
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    ASSERT_TRUE(t.MSKCNPJ->isVisible());
    // The class locked by the indicator, opened to take the keys.
    t.CMBCLASSE->setEnabled(true);
    t.CMBCLASSE->setFocus();
    QTest::keyClick(t.CMBCLASSE, Qt::Key_Return);
    QTest::keyClicks(t.CMBCLASSE, QStringLiteral("P1"));
    EXPECT_EQ(t.focusWidget(), t.CMBCLASSE) << (t.focusWidget() ? t.focusWidget()->objectName().toStdString() : "");
    EXPECT_EQ(t.MSKCNPJ->Text(), t.MSKCNPJ->textoVazio());
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA JURIDICA");
}

// A page clicked forward kept the field it last focused (the site, last box
// of the contacts), or none, so the phone typed next went into the site: a
// click on a page's tab starts at the page's first field, in each layout.
TEST_P(TelaComum, CliqueNaAbaFocaOPrimeiroCampo) {
    for (const char *caso : {"primeiro layout", "segundo layout"}) {
        SCOPED_TRACE(caso);
        TelaJuridica &t = caso[0] == 'p' ? static_cast<TelaJuridica &>(abrir<SIS_FRMCADASTRO_ONG>())
                                         : static_cast<TelaJuridica &>(abrir<TelaSoEmpresa>());
        operacao(t, u"IRS08-CADASTRAR ONG"_s);
        ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
        auto *barra = t.TABGERAL->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(barra, nullptr);
        const auto clicar = [&](int aba) {
            QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(aba).center());
            QCoreApplication::processEvents();
            EXPECT_EQ(t.TABGERAL->currentIndex(), aba);
        };
        // The user was last in the site, then went back to the data.
        t.TABGERAL->setTab(2);
        t.TXTSITE->setFocus();
        clicar(0);
        clicar(2);
        QWidget *primeiro = t.perfil().contatoPrincipal ? static_cast<QWidget *>(t.TXTCONTATOPRINCIPAL) : t.MSKTELEFONE;
        ASSERT_EQ(t.focusWidget(), primeiro) << (t.focusWidget() ? t.focusWidget()->objectName().toStdString() : "");
        t.MSKTELEFONE->setFocus();
        QTest::keyClicks(t.MSKTELEFONE, QStringLiteral("22334456"));
        EXPECT_EQ(t.MSKTELEFONE->Text(), "2233-4456");
        EXPECT_TRUE(t.TXTSITE->text().isEmpty());
        // The address page starts at the postal code, not on its inner tab.
        clicar(1);
        EXPECT_EQ(t.focusWidget(), t.endPrincipal->MSKCEP)
            << (t.focusWidget() ? t.focusWidget()->objectName().toStdString() : "");
        t.BTCancel->click();
    }
}

// The command buttons showed no focus of their own: Tab from the last field
// reached "Cancelar" unseen and the next Enter dropped the include. The
// focused button carries a frame the others do not.
TEST_P(TelaComum, BotaoComFocoSeDestaca) {
    auto &t = abrir<SIS_FRMCADASTRO_ONG>();
    operacao(t, u"IRS08-CADASTRAR ONG"_s);
    ASSERT_TRUE(t.BTCancel->isVisible() && t.BtSalvar->isVisible());
    const auto pontosDoFoco = [](QWidget *b) {
        const QImage img = b->grab().toImage();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += QColor(img.pixel(x, y)) == corFocoBotao();
        return n;
    };
    t.BTCancel->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(t.BTCancel->hasFocus());
    EXPECT_GE(pontosDoFoco(t.BTCancel), t.BTCancel->width() + t.BTCancel->height());
    EXPECT_EQ(pontosDoFoco(t.BtSalvar), 0);
    t.BtSalvar->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(pontosDoFoco(t.BTCancel), 0);
    EXPECT_GE(pontosDoFoco(t.BtSalvar), t.BtSalvar->width() + t.BtSalvar->height());
}

// "&Salvar" and "&Sair" share the letter: Alt+S only moved the focus between
// them. While the save button shows, Alt+S saves (here its first check
// refuses the empty record); the captions stay.
TEST_P(TelaComum, AltSSalva) {
    auto &t = abrir<SIS_FRMCADASTRO_ONG>();
    operacao(t, u"IRS08-CADASTRAR ONG"_s);
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    EXPECT_EQ(t.BtSalvar->text(), "&Salvar");
    EXPECT_EQ(t.BTSAIR->text(), "&Sair");
    QWidget *antes = t.focusWidget();
    ASSERT_NE(antes, nullptr);
    dlg->limpar();
    QTest::keyClick(antes, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(dlg->textos().size(), 1);
    EXPECT_EQ(FLAG_CONSISTE, "VER");
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    EXPECT_TRUE(t.isVisible());
}

// Enter in a field that no key rule takes leaves the focus where it is: the
// exempt option keeps it, and the location reference, a box of several
// lines, starts a new line in it. Nothing else happens: no command button
// takes the key and the include goes on.
TEST_P(TelaComum, EnterSemUsoDeixaOFoco) {
    auto &t = abrir<TelaSoEmpresa>();
    operacao(t, u"IRS08-CADASTRAR ONG"_s);
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    const struct {
        const char *nome;
        int aba;
        QWidget *campo;
    } casos[] = {{"isento", 0, t.OPTISENTO}, {"referencia", 1, t.TXTREFERENCIALOCALEND}};
    cep(t.endPrincipal, QStringLiteral("01310-100"));
    t.TXTREFERENCIALOCALEND->setText(QStringLiteral("PORTAO"));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        t.TABGERAL->setTab(c.aba);
        ASSERT_TRUE(c.campo->isVisible());
        c.campo->setFocus();
        dlg->limpar();
        QTest::keyClick(c.campo, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(c.campo, Qt::Key_Return);
        QWidget *f = t.focusWidget();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f, c.campo) << f->objectName().toStdString();
        EXPECT_EQ(t.TABGERAL->currentIndex(), c.aba);
        EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
        EXPECT_TRUE(dlg->textos().isEmpty());
    }
    EXPECT_EQ(t.TXTREFERENCIALOCALEND->text(), u"PORTAO\n"_s);
}

// A phone saved without digits holds its blank mask; the search list showed
// the mask "____-____" where it shows nothing. The stored text stays.
TEST_P(TelaComum, FoneVazioNaListaSemMascara) {
    auto &o = abrir<SIS_FRMCADASTRO_ONG>();
    const qint64 crs = incluirOng(o, QStringLiteral("ONG NORTE"), CNPJ_A);
    ASSERT_GT(crs, 0);
    const QString tabela = o.perfil().tabela;
    banco(QStringLiteral("KORVANDE"))
        .executar(QStringLiteral("UPDATE %1 SET TELEFONE = '____-____' WHERE CRS = ?").arg(tabela), {crs});
    auto &t = abrir<TelaSoEmpresa>();
    operacao(t, u"CRS08-CONSULTAR ONG"_s);
    t.pesquisa->TXTPESQUISA->setText(QStringLiteral("ONG NORTE"));
    QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    ASSERT_EQ(t.GRIDDADOS->TextMatrix(0, 4), "TELEFONE");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 4), "");
    EXPECT_EQ(valor(QStringLiteral("SELECT TELEFONE FROM %1 WHERE CRS = ?").arg(tabela), {crs}).toString(), "____-____");
}

KORV_NOS_DOIS_MOTORES(TelaComum);
