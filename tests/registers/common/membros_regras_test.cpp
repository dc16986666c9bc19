// Rules that every member of the register family decides for itself, as one
// table over the members: where Enter in the label sends the focus, what
// Enter does in each box of the "OUTROS" search, and that every routine a
// member's screen runs on the way through its operations has a location
// code of its own table.
#include "apoio_teste.h"
#include "fixture_entidade.h"
#include "tela_membro_teste.h"
#include "ligar_membros_teste.h"
#include "registers/common/contato_cadastro.h"
#include "listas_teste.h"
#include "address/receptor_cep.h"
#include "registers/administradora/administradora.h"
#include "registers/banco/banco.h"
#include "registers/cliente/cliente.h"
#include "registers/common/cadastro_status.h"
#include "registers/common/cadastro_teclas.h"
#include "registers/common/cadastro_tela.h"
#include "registers/common/subcadastro_filho.h"
#include "registers/common/tela_entidade.h"
#include "registers/common/tela_juridica.h"
#include "registers/condominio/condominio.h"
#include "registers/razaoauto/razaoauto.h"
#include "registers/transportadora/transportadora.h"
#include "core/catalogo.h"
#include "platform/maskedit.h"
#include "support/ordem_tab.h"
#include "ui/registro_telas.h"
#include "support/ordem_tab.h"

#include <algorithm>
#include <tuple>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// A member: its class, and the box Enter in its label moves to ("" the
// focus stays; "*" on to the next field; null: the member shows no label).
struct Membro {
    const char *classe;
    const char *enterEtiqueta;
};

const Membro MEMBROS[] = {
    {"SIS_FRMCADASTRO_CLIENTE", "CMBCLASSE"},
    {"SIS_FRMCADASTRO_FORNECEDOR", "CMBCLASSE"},
    {"SIS_FRMCADASTRO_EMPRESA", "CMBCLASSE"},
    {"SIS_FRMCADASTRO_FUNCIONARIO", "MSKCPF"},
    {"SIS_FRMCADASTRO_FORESTRANGEIRO", ""},
    {"SIS_FRMCADASTRO_ORGAOPUBLICO", ""},
    {"SIS_FRMCADASTRO_IGREJA_GERAL", ""},
    {"SIS_FRMCADASTRO_FUNDACAO", ""},
    {"SIS_FRMCADASTRO_CARTORIO", ""},
    {"SIS_FRMCADASTRO_ONG", ""},
    {"SIS_FRMCADASTRO_PSPUBLICO", ""},
    {"SIS_FRMCADASTRO_SINDICATO", ""},
    {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", ""},
    {"SIS_FRMCADASTRO_SEGURADORA", ""},
    {"SIS_FRMCADASTRO_BANCO", nullptr},  // the agency's row stands in the label's place
    {"SIS_FRMCADASTRO_ADMINISTRADORA", nullptr},
    {"SIS_FRMCADASTRO_TRANSPORTADORA", ""},
    {"SIS_FRMCADASTRO_CONVIDADO", nullptr},
    {"SIS_FRMCADASTRO_SOCIO", ""},
    // The authorised entity and the condominium keep no label.
    {"SIS_FRMCADASTRO_RAZAOAUTO", nullptr},
    {"SIS_FRMCADASTRO_CONDOMINIO", nullptr},
    {"SIS_FRMCADASTRO_CONTADOR", nullptr},
    {"SIS_FRMCADASTRO_ARMAZEM", "CMBCLASSE"},
    {"SIS_FRMCADASTRO_PSSERVICO", "CMBCLASSE"},
    {"SIS_FRMCADASTRO_RENDA_GANHO", nullptr},
    {"SIS_FRMCADASTRO_FORDIADIA", nullptr},
};

void aoAlcance(QWidget *w, QWidget *tela);

class MembrosDaFamilia : public TelaAtivaDeMembroTeste {
protected:
    void SetUp() override {
        ligarMembrosDaFamilia();
        EntidadeTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        DATA_SISTEMA = QStringLiteral("17/12/2026");
        DATA_SISTEMA_SQL = QStringLiteral("2026-12-17");
        USUARIO_ATUAL = 7;
    }
    // Chooses the member's operation of process `pse`; false when the
    // catalogue does not offer it (the everyday supplier's consult and
    // maintenance numbers are the foreign supplier's too, and the catalogue
    // holds one of the two).
    bool operacao(TelaEntidade &t, qint32 pse) { return escolherOperacao(t, pse); }
};

// Enter in the label moves the focus to the member's next box, or leaves it
// in the label where the member's label has no rule of its own.
TEST_P(MembrosDaFamilia, EnterNaEtiquetaSegueOMembro) {
    for (const Membro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        ASSERT_TRUE(operacao(t, t.perfil().operacoes.incluir));
        if (!m.enterEtiqueta) {
            EXPECT_FALSE(t.TXTETIQUETA->isVisibleTo(&t));
            continue;
        }
        t.TABGERAL->setTab(0);
        ASSERT_TRUE(t.TXTETIQUETA->isEnabled());
        t.TXTETIQUETA->setFocus();
        ASSERT_EQ(t.focusWidget(), t.TXTETIQUETA);
        QTest::keyClick(t.TXTETIQUETA, Qt::Key_Return);
        QWidget *foco = t.focusWidget();
        const QString esperado = *m.enterEtiqueta ? QString::fromLatin1(m.enterEtiqueta) : QStringLiteral("TXTETIQUETA");
        if (esperado == QLatin1String("*")) EXPECT_NE(foco, t.TXTETIQUETA);
        else EXPECT_EQ(foco ? foco->objectName() : QString(), esperado);
    }
}

// The reference point of the address takes several lines and up to 255
// characters; Enter in it starts a new line and the focus stays. Every
// member that shows the box.
TEST_P(MembrosDaFamilia, ReferenciaEmVariasLinhas) {
    int vistos = 0;
    for (const Membro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        ASSERT_TRUE(operacao(t, t.perfil().operacoes.incluir));
        const QString modo = t.LBLPROCESSO;
        QWidget *w = t.TXTREFERENCIALOCALEND;
        // A member without the box hides it (by its profile or on its own screen).
        if (!t.perfil().referenciaVisivel || w->isHidden()) {
            EXPECT_FALSE(w->isVisibleTo(&t));
            continue;
        }
        // In the address frame it shows once the postal code is in.
        if (t.perfil().referenciaNoEndereco) cep(t.endPrincipal, QStringLiteral("01310-100"));
        aoAlcance(w, &t);
        ASSERT_TRUE(w->isVisibleTo(&t));
        t.TXTREFERENCIALOCALEND->setText(QString());
        w->setFocus();
        QTest::keyClicks(w, QStringLiteral("ao lado"));
        QTest::keyClick(w, Qt::Key_Return);
        EXPECT_EQ(t.focusWidget(), w);
        QTest::keyClicks(w, QStringLiteral("da praca"));
        EXPECT_EQ(t.TXTREFERENCIALOCALEND->text(), u"AO LADO\nDA PRACA"_s);
        QTest::keyClicks(w, QString(260, QLatin1Char('x')));
        EXPECT_EQ(t.TXTREFERENCIALOCALEND->text().size(), 255);
        EXPECT_EQ(t.LBLPROCESSO, modo);
        ++vistos;
    }
    EXPECT_GT(vistos, 10);
}

// Enter in a field that has no key rule of its own (an option, a check box,
// a list, a box without one) leaves the focus where it is and does nothing
// else, on every page of every member.
TEST_P(MembrosDaFamilia, EnterSemRegraDeixaOFoco) {
    int vistos = 0;
    for (const Membro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        ASSERT_TRUE(operacao(t, t.perfil().operacoes.incluir));
        const QString modo = t.LBLPROCESSO;
        for (int aba = 0; aba < t.TABGERAL->count(); ++aba) {
            if (!t.TABGERAL->isTabVisible(aba)) continue;
            t.TABGERAL->setTab(aba);
            QWidget *pagina = t.TABGERAL->widget(aba);
            for (QWidget *w : pagina->findChildren<QWidget *>()) {
                const bool opcao = qobject_cast<QAbstractButton *>(w) && !qobject_cast<QPushButton *>(w);
                auto *lista = qobject_cast<QComboBox *>(w);
                auto *caixa = qobject_cast<QLineEdit *>(w);
                if (caixa && qobject_cast<QComboBox *>(caixa->parentWidget())) continue;  // a list's own text
                if (!opcao && !lista && !caixa) continue;
                if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
                if (temRegraTeclas(w) || (lista && lista->lineEdit() && temRegraTeclas(lista->lineEdit()))) continue;
                // The postal codes take Enter for their look-up.
                if (w->objectName().startsWith(QLatin1String("MSKCEP"))) continue;
                SCOPED_TRACE(w->objectName().toStdString());
                dlg->limpar();
                w->setFocus();
                QWidget *antes = QApplication::focusWidget();
                QTest::keyClick(antes, Qt::Key_Return);
                EXPECT_EQ(QApplication::focusWidget(), antes)
                    << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
                EXPECT_EQ(t.TABGERAL->currentIndex(), aba);
                EXPECT_EQ(t.LBLPROCESSO, modo);
                EXPECT_TRUE(dlg->textos().isEmpty());
                ++vistos;
            }
        }
    }
    // (The lists that take typed text carry a rule of their own.)
    EXPECT_GT(vistos, 40);
}

// The place search's clear button is a picture button with no caption, its
// tool tip "PERMITE LIMPAR A PESQUISA", on every member (the client's, the
// guest's and the partner's screens give the picture; the others say none).
TEST_P(MembrosDaFamilia, LimparPesquisaEhBotaoDeFigura) {
    for (const Membro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        QPushButton *b = t.pesquisa->BTLIMPARPESQUISA;
        EXPECT_TRUE(b->text().isEmpty()) << b->text().toStdString();
        EXPECT_FALSE(b->icon().isNull());
        EXPECT_EQ(b->toolTip(), "PERMITE LIMPAR A PESQUISA");
    }
}

// The start guidance stays on the help line while the member searches,
// beside the search frames (true), or the search takes its place (false).
// Nothing of the supplier's, the company's, the guest's or the partner's
// layout hides the line.
TEST_P(MembrosDaFamilia, AjudaNaPesquisa) {
    const struct {
        const char *classe;
        bool fica;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", false},       {"SIS_FRMCADASTRO_FORNECEDOR", true},
        {"SIS_FRMCADASTRO_EMPRESA", true},        {"SIS_FRMCADASTRO_FUNCIONARIO", false},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", false}, {"SIS_FRMCADASTRO_ORGAOPUBLICO", true},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", true},   {"SIS_FRMCADASTRO_FUNDACAO", true},
        {"SIS_FRMCADASTRO_CARTORIO", true},       {"SIS_FRMCADASTRO_ONG", true},
        {"SIS_FRMCADASTRO_PSPUBLICO", true},      {"SIS_FRMCADASTRO_SINDICATO", false},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", false}, {"SIS_FRMCADASTRO_SEGURADORA", false},
        {"SIS_FRMCADASTRO_BANCO", false},         {"SIS_FRMCADASTRO_ADMINISTRADORA", false},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", false}, {"SIS_FRMCADASTRO_CONVIDADO", true},
        {"SIS_FRMCADASTRO_SOCIO", true},          {"SIS_FRMCADASTRO_RAZAOAUTO", true},
        {"SIS_FRMCADASTRO_CONDOMINIO", false},    {"SIS_FRMCADASTRO_CONTADOR", false},
        {"SIS_FRMCADASTRO_ARMAZEM", false},       {"SIS_FRMCADASTRO_PSSERVICO", false},
        {"SIS_FRMCADASTRO_RENDA_GANHO", false},   {"SIS_FRMCADASTRO_FORDIADIA", false},
    };
    ASSERT_EQ(std::size(casos), std::size(MEMBROS));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        ASSERT_TRUE(operacao(t, t.perfil().operacoes.consultar));
        EXPECT_EQ(t.LBLAJUDA->isVisibleTo(&t), c.fica);
        if (c.fica) EXPECT_EQ(t.LBLAJUDA->text(), t.perfil().textos.ajudaIniciar);
    }
}

// The help line's background: yellow for the trade union and the estate
// agent, cyan for every other member.
TEST_P(MembrosDaFamilia, CorDaLinhaDeAjuda) {
    const QStringList amarelas{u"SIS_FRMCADASTRO_SINDICATO"_s, u"SIS_FRMCADASTRO_AGENTEIMOBILIARIO"_s};
    for (const Membro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        const QString cor = amarelas.contains(QLatin1String(m.classe)) ? u"yellow"_s : u"cyan"_s;
        EXPECT_EQ(t.LBLAJUDA->styleSheet(), u"background-color: "_s + cor);
    }
}

// Where the dates stand: the members named here close their data frame, on
// the first page, with them; every other member shows them elsewhere. The
// accounting firm shows no reference point box and keeps no reference.
TEST_P(MembrosDaFamilia, DatasNoQuadroDosDados) {
    const QStringList nosDados{u"SIS_FRMCADASTRO_ONG"_s,       u"SIS_FRMCADASTRO_PSPUBLICO"_s, u"SIS_FRMCADASTRO_SINDICATO"_s,
                               u"SIS_FRMCADASTRO_ORGAOPUBLICO"_s, u"SIS_FRMCADASTRO_IGREJA_GERAL"_s,
                               u"SIS_FRMCADASTRO_AGENTEIMOBILIARIO"_s, u"SIS_FRMCADASTRO_CONVIDADO"_s,
                               u"SIS_FRMCADASTRO_SOCIO"_s,     u"SIS_FRMCADASTRO_CONTADOR"_s,
                               u"SIS_FRMCADASTRO_FUNDACAO"_s,  u"SIS_FRMCADASTRO_CARTORIO"_s,
                               u"SIS_FRMCADASTRO_SEGURADORA"_s, u"SIS_FRMCADASTRO_BANCO"_s,
                               u"SIS_FRMCADASTRO_RAZAOAUTO"_s, u"SIS_FRMCADASTRO_CONDOMINIO"_s,
                               // the carrier lays out its own data frame with them
                               u"SIS_FRMCADASTRO_TRANSPORTADORA"_s};
    for (const Membro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        const bool esperado = nosDados.contains(QLatin1String(m.classe));
        for (QWidget *w : std::initializer_list<QWidget *>{t.LblDtCadastro, t.LblDtAtualizacao})
            EXPECT_EQ(t.FRACLIENTE->isAncestorOf(w), esperado) << w->objectName().toStdString();
        const bool contador = m.classe == QLatin1String("SIS_FRMCADASTRO_CONTADOR");
        if (contador) {
            EXPECT_TRUE(t.TXTREFERENCIALOCALEND->isHidden());
            auto *j = qobject_cast<TelaJuridica *>(&t);
            ASSERT_TRUE(j);
            t.TXTREFERENCIALOCALEND->setText(QStringLiteral("PORTAO"));
            RegistroEntidade r;
            j->blocoParaRegistro(r);
            EXPECT_FALSE(r.colunas.contains(u"LOCAL_REFERENCIA"_s));
        }
    }
}

// The object names the members give the postal-code item of their pop-up
// menu, where this table names it, and the live-search label of the name
// search, each member's as its screen names it.
TEST_P(MembrosDaFamilia, NomesDoMenuEDaPesquisaViva) {
    const struct {
        const char *classe, *itemCep, *rotuloVivo;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", nullptr, "LBLMNOMECLIENTE"},
        {"SIS_FRMCADASTRO_FORNECEDOR", nullptr, "LBLMNOMEPRODUTO"},
        {"SIS_FRMCADASTRO_EMPRESA", nullptr, "LBLMNOMEPRODUTO"},
        {"SIS_FRMCADASTRO_FUNCIONARIO", nullptr, "LBLMNOMEPRODUTO"},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", nullptr, "LBLMNOMEPRODUTO"},
        {"SIS_FRMCADASTRO_ORGAOPUBLICO", nullptr, "LBLMNOMEPRODUTO"},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", nullptr, "LBLMNOMEPRODUTO"},
        {"SIS_FRMCADASTRO_FUNDACAO", nullptr, "LBLMNOMEPRODUTO"},
        {"SIS_FRMCADASTRO_CARTORIO", nullptr, "LBLMNOMEPRODUTO"},
        {"SIS_FRMCADASTRO_ONG", nullptr, "LBLMNOMEPRODUTO"},
        {"SIS_FRMCADASTRO_PSPUBLICO", nullptr, "LBLMNOMEPRODUTO"},
        {"SIS_FRMCADASTRO_SINDICATO", "MNU_FRMCACCLI_CEP", "LBLMNOMEPRODUTO"},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", "MNU_FRMCACCLI_CEP", "LBLMNOMEPRODUTO"},
        {"SIS_FRMCADASTRO_SEGURADORA", nullptr, "LBLMNOMEPRODUTO"},
        {"SIS_FRMCADASTRO_BANCO", nullptr, "LBLMNOMEPRODUTO"},
        {"SIS_FRMCADASTRO_ADMINISTRADORA", nullptr, "LBLMNOMEPRODUTO"},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", nullptr, "LBLMNOMEPRODUTO"},
        // The guest's and the partner's screens leave the label's name open.
        {"SIS_FRMCADASTRO_CONVIDADO", nullptr, "LBLMNOMECLIENTE"},
        {"SIS_FRMCADASTRO_SOCIO", nullptr, "LBLMNOMECLIENTE"},
        {"SIS_FRMCADASTRO_RAZAOAUTO", nullptr, "LBLMNOMEPRODUTO"},
        {"SIS_FRMCADASTRO_CONDOMINIO", nullptr, "LBLMNOMEPRODUTO"},
        {"SIS_FRMCADASTRO_CONTADOR", nullptr, "LBLMNOMEPRODUTO"},
        {"SIS_FRMCADASTRO_ARMAZEM", nullptr, "LBLMNOMEPRODUTO"},
        {"SIS_FRMCADASTRO_PSSERVICO", nullptr, "LBLMNOMEPRODUTO"},
        {"SIS_FRMCADASTRO_RENDA_GANHO", nullptr, "LBLMNOMEPRODUTO"},
        {"SIS_FRMCADASTRO_FORDIADIA", nullptr, "LBLMNOMEPRODUTO"},
    };
    static_assert(std::size(casos) == std::size(MEMBROS));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        if (c.itemCep) {
            EXPECT_EQ(t.menu->title(), "MENU CLIENTE");
            QStringList itens;
            for (QAction *a : t.menu->actions()) itens << a->objectName();
            EXPECT_TRUE(itens.contains(QLatin1String(c.itemCep))) << itens.join(u' ').toStdString();
        }
        EXPECT_EQ(t.pesquisa->LBLMNOMECLIENTE->objectName(), c.rotuloVivo);
        EXPECT_EQ(t.findChild<QLabel *>(QString::fromLatin1(c.rotuloVivo)), t.pesquisa->LBLMNOMECLIENTE);
    }
}

// The result grid's first column (the record's key) stands fixed beside the
// others where the member's search names one fixed column; the others keep
// the header row alone fixed.
TEST_P(MembrosDaFamilia, ColunaFixaDaGradeDeResultado) {
    const struct {
        const char *classe;
        int fixas;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", 0},        {"SIS_FRMCADASTRO_FORNECEDOR", 0},
        {"SIS_FRMCADASTRO_EMPRESA", 0},        {"SIS_FRMCADASTRO_FUNCIONARIO", 0},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", 0}, {"SIS_FRMCADASTRO_ORGAOPUBLICO", 0},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", 0},   {"SIS_FRMCADASTRO_FUNDACAO", 0},
        {"SIS_FRMCADASTRO_CARTORIO", 0},       {"SIS_FRMCADASTRO_ONG", 1},
        {"SIS_FRMCADASTRO_PSPUBLICO", 1},      {"SIS_FRMCADASTRO_SINDICATO", 1},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", 1}, {"SIS_FRMCADASTRO_SEGURADORA", 0},
        {"SIS_FRMCADASTRO_BANCO", 1},          {"SIS_FRMCADASTRO_ADMINISTRADORA", 0},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", 0}, {"SIS_FRMCADASTRO_CONVIDADO", 0},
        {"SIS_FRMCADASTRO_SOCIO", 0},          {"SIS_FRMCADASTRO_RAZAOAUTO", 0},
        {"SIS_FRMCADASTRO_CONDOMINIO", 1},     {"SIS_FRMCADASTRO_CONTADOR", 0},
        {"SIS_FRMCADASTRO_ARMAZEM", 0},        {"SIS_FRMCADASTRO_PSSERVICO", 1},
        {"SIS_FRMCADASTRO_RENDA_GANHO", 0},    {"SIS_FRMCADASTRO_FORDIADIA", 0},
    };
    static_assert(std::size(casos) == std::size(MEMBROS));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        ASSERT_TRUE(operacao(t, t.perfil().operacoes.consultar));
        EXPECT_EQ(t.GRIDDADOS->FixedRows(), 1);
        EXPECT_EQ(t.GRIDDADOS->FixedCols(), c.fixas);
    }
}

// The address and information pages of the legal-entity template's members,
// the trade union, the estate agent, the guest and the partner show no tab
// bar of their own, nor does the information page of the income source and
// the everyday supplier; the other members keep theirs.
TEST_P(MembrosDaFamilia, AbasInternasDasPaginas) {
    const QStringList semAbas{u"SIS_FRMCADASTRO_SINDICATO"_s,     u"SIS_FRMCADASTRO_AGENTEIMOBILIARIO"_s,
                              u"SIS_FRMCADASTRO_CONVIDADO"_s,     u"SIS_FRMCADASTRO_SOCIO"_s,
                              u"SIS_FRMCADASTRO_ORGAOPUBLICO"_s,  u"SIS_FRMCADASTRO_IGREJA_GERAL"_s,
                              u"SIS_FRMCADASTRO_FUNDACAO"_s,      u"SIS_FRMCADASTRO_CARTORIO"_s,
                              u"SIS_FRMCADASTRO_ONG"_s,           u"SIS_FRMCADASTRO_PSPUBLICO"_s,
                              u"SIS_FRMCADASTRO_SEGURADORA"_s,    u"SIS_FRMCADASTRO_BANCO"_s,
                              u"SIS_FRMCADASTRO_ADMINISTRADORA"_s, u"SIS_FRMCADASTRO_TRANSPORTADORA"_s,
                              u"SIS_FRMCADASTRO_RAZAOAUTO"_s,     u"SIS_FRMCADASTRO_CONDOMINIO"_s,
                              u"SIS_FRMCADASTRO_CONTADOR"_s};
    // The income source and the everyday supplier: one information page.
    const QStringList umQuadro{u"SIS_FRMCADASTRO_RENDA_GANHO"_s, u"SIS_FRMCADASTRO_FORDIADIA"_s};
    for (const Membro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        if (semAbas.contains(QLatin1String(m.classe))) {
            EXPECT_EQ(t.TABCADENDERECO->count(), 1);
            EXPECT_FALSE(t.TABCADENDERECO->tabBar()->isVisibleTo(t.TABCADENDERECO));
            EXPECT_EQ(t.TABINFO->count(), 1);
            EXPECT_FALSE(t.TABINFO->tabBar()->isVisibleTo(t.TABINFO));
        } else if (umQuadro.contains(QLatin1String(m.classe))) {
            EXPECT_EQ(t.TABINFO->count(), 1);
            EXPECT_FALSE(t.TABINFO->tabBar()->isVisibleTo(t.TABINFO));
        } else if (m.classe != QLatin1String("SIS_FRMCADASTRO_FUNCIONARIO")) {  // the employee lays out its own pages
            EXPECT_TRUE(t.TABINFO->tabBar()->isVisibleTo(t.TABINFO));
        }
    }
}

// The employee ends its start and its searches with the record's pages
// first in the tab order, the focus left where the screen put it; the
// include leaves the order alone. Every other member keeps its order.
TEST_P(MembrosDaFamilia, PaginasPrimeirasNaOrdemSoNoFuncionario) {
    for (const Membro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        const bool primeiras = m.classe == QLatin1String("SIS_FRMCADASTRO_FUNCIONARIO");
        EXPECT_EQ(primeiroNaOrdemDaJanela(t.TABGERAL), primeiras);
        const OperacoesCadastro &o = t.perfil().operacoes;
        for (const qint32 pse : {o.consultar, o.reparar, o.desligar, o.incluir}) {
            if (!pse) continue;
            SCOPED_TRACE(pse);
            t.BTCancel_Click();
            primeiroNaOrdem(t.CMBSEL);
            if (!operacao(t, pse)) continue;
            EXPECT_EQ(primeiroNaOrdemDaJanela(t.TABGERAL), primeiras && pse != o.incluir);
            if (pse == o.incluir) continue;
            QWidget *foco = t.focusWidget();
            EXPECT_FALSE(foco && (foco == t.TABGERAL || t.TABGERAL->isAncestorOf(foco)));
        }
    }
}

// The command buttons' tool tips: the service provider, the income source
// and the everyday supplier carry the six of their layout (the search button
// none), the supplier its three; every other member's buttons have none.
TEST_P(MembrosDaFamilia, DicasDosBotoesDeComando) {
    const QList<std::pair<const char *, QString>> seis{
        {"BTAJUDA", u"ACESSA A TELA DE AJUDA DO SISTEMA "_s},   {"BTCancel", u"CANCELA A OPERAÇAO DE MOMENTTO"_s},
        {"BTALTERAR", u"ALTERA O ITEN SELECIONADO"_s},          {"BTSAIR", u"PERMITI SAIR DA TELA"_s},
        {"BtSalvar", u"PERMITI GRAVAR OS DADOS CADASTRADOS"_s}, {"BtExcluir", u"EXCLUI O ITEM SELECIONADO"_s},
        {"BTPESQUISAR", QString()}};
    const QStringList comSeis{u"SIS_FRMCADASTRO_PSSERVICO"_s, u"SIS_FRMCADASTRO_RENDA_GANHO"_s,
                              u"SIS_FRMCADASTRO_FORDIADIA"_s};
    for (const Membro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        const QString classe = QLatin1String(m.classe);
        for (const auto &[nome, dica] : seis) {
            auto *b = t.findChild<QPushButton *>(QLatin1String(nome), Qt::FindDirectChildrenOnly);
            if (!b) continue;
            QString esperada;
            if (comSeis.contains(classe))
                esperada = dica;
            else if (classe == QLatin1String("SIS_FRMCADASTRO_FORNECEDOR") &&
                     QStringList{u"BtSalvar"_s, u"BTALTERAR"_s, u"BtExcluir"_s}.contains(QLatin1String(nome)))
                esperada = dica;
            EXPECT_EQ(b->toolTip(), esperada) << nome;
        }
    }
}

// Picks a way of the search as the user does (the list's choice): false when
// the member's search has no such way.
static bool modoDaPesquisa(PesquisaCadastro &p, const char *modo) {
    const int i = p.CMBOPCAO->findText(QString::fromUtf8(modo));
    if (i < 0) return false;
    p.CMBOPCAO->setCurrentIndex(i);
    emit p.CMBOPCAO->activated(i);
    return true;
}

// Enter in a box of the "OUTROS" search shows the search button; only the
// CPF box (and the client's phone box) empties the list first.
TEST_P(MembrosDaFamilia, EnterNasCaixasDaPesquisa) {
    for (const Membro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        if (!operacao(t, t.perfil().operacoes.consultar)) continue;
        PesquisaCadastro &p = *t.pesquisa;
        if (!modoDaPesquisa(p, "OUTROS")) continue;
        const struct {
            const char *criterio;
            QWidget *caixa;
            bool esvazia;
        } caixas[] = {
            {"CODIGO", p.TXTOPCAO, false},
            {"CNPJ", p.MSKCNPJ_PESQUISA, false},
            {"FONE", p.MSKFONE_PESQUISA, t.perfil().classeTela == QLatin1String("SIS_FRMCADASTRO_CLIENTE")},
            {"CPF", p.MSKCPF_PESQUISA, true},
        };
        for (const auto &c : caixas) {
            const int i = p.CMBSELPESQUISA->findText(QString::fromLatin1(c.criterio));
            if (i < 0) continue;
            SCOPED_TRACE(c.criterio);
            p.CMBSELPESQUISA->setCurrentIndex(i);
            emit p.CMBSELPESQUISA->activated(i);
            t.GRIDDADOS->setRows(3);
            t.GRIDDADOS->setTextMatrix(1, 0, QStringLiteral("7"));
            t.BTPESQUISAR->hide();
            ASSERT_TRUE(c.caixa->isVisibleTo(&t));
            c.caixa->setFocus();
            QTest::keyClick(c.caixa, Qt::Key_Return);
            EXPECT_FALSE(t.BTPESQUISAR->isHidden());
            EXPECT_EQ(t.GRIDDADOS->Rows() < 2 || t.GRIDDADOS->TextMatrix(1, 0).isEmpty(), c.esvazia);
        }
    }
}

// A name column picked for the direct search counts at the next search and
// shows nothing by itself; only the client's pick shows the search button.
TEST_P(MembrosDaFamilia, ColunaDaPesquisaDiretaNaoMostraOBotao) {
    for (const Membro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        if (!operacao(t, t.perfil().operacoes.consultar)) continue;
        PesquisaCadastro &p = *t.pesquisa;
        if (p.CMBOPCAO->findText(QStringLiteral("DIRETO GRID")) < 0 || p.CMBPESQUISARPOR->count() < 2) continue;
        modoDaPesquisa(p, "DIRETO GRID");
        t.BTPESQUISAR->hide();
        p.CMBPESQUISARPOR->setCurrentIndex(1);
        emit p.CMBPESQUISARPOR->activated(1);
        EXPECT_EQ(t.BTPESQUISAR->isHidden(), t.perfil().classeTela != QLatin1String("SIS_FRMCADASTRO_CLIENTE"));
    }
}

// The criterion box of the "OUTROS" search: 3135 twips wide and 20
// characters long as the screen opens, then the width and limit of each text
// criterion; the state registration keeps the width of the criterion before
// it, and its limit too unless the member gives it one.
TEST_P(MembrosDaFamilia, CaixaDoCriterioComALarguraDoTipo) {
    for (const Membro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        PesquisaCadastro &p = *t.pesquisa;
        EXPECT_EQ(p.TXTOPCAO->maximumWidth(), 3135 / 15);
        EXPECT_EQ(p.TXTOPCAO->maxLength(), 20);
        if (!operacao(t, t.perfil().operacoes.consultar)) continue;
        if (!modoDaPesquisa(p, "OUTROS")) continue;
        const struct {
            const char *criterio;
            int limite, twips;  // 0: kept from the criterion before
        } casos[] = {{"CODIGO", 20, 900},     {"INSCR.ESTADUAL", 0, 0}, {"ENDEREÇO_RUA", 36, 4000},
                     {"ENDEREÇO_NR", 6, 750}, {"INSCR.ESTADUAL", 0, 0}, {"ENDEREÇO_COMPL", 9, 1000},
                     {"RG", 20, 2500},        {"INSCR.ESTADUAL", 0, 0}};
        int limite = 20, largura = 3135;
        for (const auto &c : casos) {
            const int i = p.CMBSELPESQUISA->findText(QString::fromUtf8(c.criterio));
            if (i < 0) continue;
            SCOPED_TRACE(c.criterio);
            p.CMBSELPESQUISA->setCurrentIndex(i);
            emit p.CMBSELPESQUISA->activated(i);
            if (c.limite) {
                limite = c.limite;
                largura = c.twips;
            } else if (const CriterioPesquisa *k = t.perfil().criterio(QString::fromUtf8(c.criterio)); k && k->limite) {
                limite = k->limite;  // a member whose registration keeps a limit of its own
            }
            ASSERT_TRUE(p.TXTOPCAO->isVisibleTo(&t));
            EXPECT_EQ(p.TXTOPCAO->maxLength(), limite);
            EXPECT_EQ(p.TXTOPCAO->maximumWidth(), largura / 15);
            EXPECT_EQ(p.TXTOPCAO->minimumWidth(), largura / 15);
        }
    }
}

// Every routine a member's screen runs on its way through the include,
// the consult and the cancel records the location code its own table gives,
// or, for a shared step the member does not name, its caller's.
TEST_P(MembrosDaFamilia, RotinasComCodigoDoMembro) {
    TelaCadastro::rotinasSemCodigo().clear();
    for (const Membro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        ASSERT_TRUE(operacao(t, t.perfil().operacoes.incluir));
        t.BTCancel->click();
        if (!operacao(t, t.perfil().operacoes.consultar)) continue;
        for (int i = 0; i < t.pesquisa->CMBOPCAO->count(); ++i) {
            t.pesquisa->CMBOPCAO->setCurrentIndex(i);
            emit t.pesquisa->CMBOPCAO->activated(i);
        }
        t.BTAJUDA->click();
        t.BTCancel->click();
    }
    // The shared steps that a member's own routines do not name (the layout
    // by opener, the class and species picks, the IE indicator) run as part
    // of the routine that calls them, under its location: none is left
    // under the screen's code 0.
    QStringList sem = TelaCadastro::rotinasSemCodigo().values();
    sem.sort();
    EXPECT_TRUE(sem.isEmpty()) << sem.join(QLatin1Char('\n')).toStdString();
}

// A failure in a shared step that the member does not name is recorded at
// the routine that ran it; run by nothing, the step keeps its own wrapper.
TEST_P(MembrosDaFamilia, PassoSemCodigoFalhaNoLocalDeQuemChama) {
    // The condominium's routines have no DEFINIR_FORMULARIO; the client's have.
    for (const char *classe : {"SIS_FRMCADASTRO_CONDOMINIO", "SIS_FRMCADASTRO_CLIENTE"}) {
        SCOPED_TRACE(classe);
        TelaEntidade &t = abrir(classe);
        const bool proprio = t.perfil().rotinas.contains(QStringLiteral("DEFINIR_FORMULARIO"));
        LOCAL_ERRO.clear();
        ROTINA_ERRO.clear();
        EXPECT_THROW(t.rotina("MOSTRAR_OBJETOS",
                              [&] { t.rotina("DEFINIR_FORMULARIO", [] { throw std::runtime_error("passo"); }); }),
                     ProgramaEncerrado);
        EXPECT_EQ(LOCAL_ERRO, t.perfil().local(proprio ? QStringLiteral("DEFINIR_FORMULARIO") : QStringLiteral("MOSTRAR_OBJETOS")));
        EXPECT_EQ(ROTINA_ERRO, proprio ? "DEFINIR_FORMULARIO" : "MOSTRAR_OBJETOS");
        EXPECT_NE(LOCAL_ERRO, t.perfil().localErro(0));
        LOCAL_ERRO.clear();
        EXPECT_THROW(t.rotina("DEFINIR_FORMULARIO", [] { throw std::runtime_error("passo"); }), ProgramaEncerrado);
        EXPECT_EQ(ROTINA_ERRO, "DEFINIR_FORMULARIO");
    }
    TelaCadastro::rotinasSemCodigo().clear();
}

// How a stored IE indicator shows on every member that keeps one: 1, 2 and
// 9 their item text with the code in LBLCODIDIE; a code no item holds only
// in LBLCODIDIE, the combo left empty; none, neither. A member whose record
// is always exempt does not read it: its locked indicator stays at 2.
TEST_P(MembrosDaFamilia, IndicadorGuardadoAparece) {
    semearReferencias();
    const struct {
        QVariant codigo;
        const char *texto, *rotulo;
    } casos[] = {{1, "1-CONTRIBUINTE DO ICMS", "1"},
                 {2, "2-CONTRIBUINTE ISENTO DO ICMS", "2"},
                 {9, "9-NÃO CONTRIBUINTE - PODE OU NAO TER IE", "9"},
                 {5, "", "5"},
                 {QVariant(), "", ""}};
    for (const Membro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        const PerfilCadastro &p = t.perfil();
        if (!p.indicadorIE || p.semDocumentos() || p.documentos == ModeloDocumento::Pessoa) continue;
        RegistroEntidade r = registroEmpresa(p, QStringLiteral("INDICADOR LTDA"), CNPJ_A);
        ASSERT_TRUE(r.gravar(p, p.operacoes.incluir).isEmpty());
        for (const auto &c : casos) {
            SCOPED_TRACE(c.rotulo);
            sql(QStringLiteral("UPDATE %1 SET indIEDest = ? WHERE CRS = ?").arg(p.tabela), {c.codigo, r.crs});
            t.LBLPROCESSO = QStringLiteral("SEL");
            t.LBLCRS = QString::number(r.crs);
            t.INICIAR_TELA();
            // A member whose record is always exempt shows indicator 2, whatever the row holds.
            const bool isento = p.inscricao == PoliticaInscricao::IsentoFixo;
            EXPECT_EQ(t.CMBINDICADORIE->currentText(),
                      isento ? QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS") : QString::fromUtf8(c.texto));
            EXPECT_EQ(t.LBLCODIDIE, isento ? QStringLiteral("2") : QString::fromLatin1(c.rotulo));
        }
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(p.tabela), {r.crs});
    }
}

// The class switch, a pick of the IE indicator and the "I.ESTADUAL" option
// put a document box first in the tab order, as each member's screen has
// it, and leave the focus where it is, but where the indicator's pick sends
// it to the CNPJ. A null box: the member has no such step (not checked);
// "" the order stays.
TEST_P(MembrosDaFamilia, ClasseEInscricaoNaOrdemDoTab) {
    const struct {
        const char *classe;
        const char *pessoa, *empresa;  // first after the person class, the company class
        const char *depois;            // the box right behind it after the company class
        const char *indicador, *foco;  // first, and the focus, after a company's pick of indicator 1
        bool opcaoIE;                  // "I.ESTADUAL" puts TXTIE first
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", "MSKCPF", "CMBINDICADORIE", nullptr, "", "MSKCNPJ", true},
        // The supplier's pick only stores the code: the focus stays on the list.
        {"SIS_FRMCADASTRO_FORNECEDOR", "MSKCPF", "CMBINDICADORIE", nullptr, "", "", false},
        {"SIS_FRMCADASTRO_EMPRESA", nullptr, nullptr, nullptr, "", "MSKCNPJ", true},
        // The employee has no class combo: the person's layout keeps the order.
        {"SIS_FRMCADASTRO_FUNCIONARIO", "", nullptr, nullptr, nullptr, nullptr, false},
        // The exempt indicator is set as its pick sets it, which puts the CNPJ first.
        {"SIS_FRMCADASTRO_ORGAOPUBLICO", "MSKCPF", "CMBINDICADORIE", "MSKCNPJ", "MSKCNPJ", "", false},
        {"SIS_FRMCADASTRO_FUNDACAO", "MSKCPF", "CMBINDICADORIE", "MSKCNPJ", "MSKCNPJ", "", false},
        // The notary office is the foundation's screen, the church the public body's.
        {"SIS_FRMCADASTRO_CARTORIO", "MSKCPF", "CMBINDICADORIE", "MSKCNPJ", "MSKCNPJ", "", false},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", "MSKCPF", "CMBINDICADORIE", "MSKCNPJ", "MSKCNPJ", "", false},
        {"SIS_FRMCADASTRO_ONG", nullptr, "CMBINDICADORIE", "MSKCNPJ", "MSKCNPJ", "", false},
        {"SIS_FRMCADASTRO_PSPUBLICO", nullptr, nullptr, nullptr, nullptr, nullptr, true},
        {"SIS_FRMCADASTRO_SINDICATO", nullptr, nullptr, nullptr, nullptr, nullptr, true},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", "MSKCPF", "CMBINDICADORIE", nullptr, "", "MSKCNPJ", false},
        {"SIS_FRMCADASTRO_SEGURADORA", "MSKCPF", "CMBINDICADORIE", nullptr, "", "MSKCNPJ", false},
        {"SIS_FRMCADASTRO_BANCO", nullptr, nullptr, nullptr, nullptr, nullptr, true},
        // Always a company, with no class and no indicator: only the option pair.
        {"SIS_FRMCADASTRO_ADMINISTRADORA", nullptr, nullptr, nullptr, nullptr, nullptr, true},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", "MSKCPF", "CMBINDICADORIE", nullptr, "MSKCNPJ", "", true},
        // The partner's company class leaves the indicator where it stands.
        {"SIS_FRMCADASTRO_SOCIO", "MSKCPF", "", nullptr, "", "MSKCNPJ", false},
        // No indicator on the authorised entity's screen.
        {"SIS_FRMCADASTRO_RAZAOAUTO", "MSKCPF", "", nullptr, nullptr, nullptr, true},
        {"SIS_FRMCADASTRO_CONDOMINIO", nullptr, nullptr, nullptr, nullptr, nullptr, true},
        {"SIS_FRMCADASTRO_ARMAZEM", "MSKCPF", "CMBINDICADORIE", nullptr, "", "", false},
        // The service provider's pick only opens the IE box and stores its code.
        {"SIS_FRMCADASTRO_PSSERVICO", "MSKCPF", "CMBINDICADORIE", nullptr, "", "", false},
    };
    auto caixa = [](TelaEntidade &t, const char *nome) -> QWidget * {
        return QString::fromLatin1(nome).isEmpty() ? t.TXTFANTASIA : t.findChild<QWidget *>(QString::fromLatin1(nome));
    };
    // The control the window's focus chain reaches right after `w`.
    auto seguinte = [](QWidget *w) {
        QWidget *p = w->nextInFocusChain();
        while (p != w->window() && p->focusPolicy() == Qt::NoFocus) p = p->nextInFocusChain();
        return p;
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        ASSERT_TRUE(operacao(t, t.perfil().operacoes.incluir));
        // A known control first in the order, the name's neighbour, and the focus in it.
        auto marcar = [&t] {
            primeiroNaOrdem(t.TXTFANTASIA);
            t.TXTFANTASIA->setEnabled(true);
            t.TXTFANTASIA->setFocus();
            EXPECT_EQ(QApplication::focusWidget(), t.TXTFANTASIA);
            return QApplication::focusWidget();
        };
        auto classe = [&t](const QString &k) {
            if (t.CMBCLASSE->findText(k) < 0) t.CMBCLASSE->addItem(k);
            t.CMBCLASSE->setCurrentText(k);
            t.CmbClasse_Click();
        };
        if (c.pessoa) {
            SCOPED_TRACE("PESSOA FISICA");
            QWidget *foco = marcar();
            classe(QStringLiteral("PESSOA FISICA"));
            EXPECT_TRUE(primeiroNaOrdemDaJanela(caixa(t, c.pessoa)));
            EXPECT_EQ(QApplication::focusWidget(), foco);
        }
        if (c.empresa) {
            SCOPED_TRACE("PESSOA JURIDICA");
            QWidget *foco = marcar();
            classe(QStringLiteral("PESSOA JURIDICA"));
            EXPECT_TRUE(primeiroNaOrdemDaJanela(caixa(t, c.empresa)));
            if (c.depois) EXPECT_EQ(seguinte(caixa(t, c.empresa)), caixa(t, c.depois));
            EXPECT_EQ(QApplication::focusWidget(), foco);
        }
        if (c.indicador) {
            SCOPED_TRACE("CMBINDICADORIE");
            QWidget *foco = marcar();
            const QString um = QStringLiteral("1-CONTRIBUINTE DO ICMS");
            if (t.CMBINDICADORIE->findText(um) < 0) t.CMBINDICADORIE->addItem(um);
            t.CMBINDICADORIE->setCurrentText(um);
            t.CMBINDICADORIE_Click();
            EXPECT_TRUE(primeiroNaOrdemDaJanela(caixa(t, c.indicador)));
            if (c.foco) EXPECT_EQ(QApplication::focusWidget(), QString::fromLatin1(c.foco).isEmpty() ? foco : caixa(t, c.foco));
        }
        if (c.opcaoIE) {
            SCOPED_TRACE("OPTIE");
            t.OPTISENTO->click();
            QWidget *foco = marcar();
            t.OPTIE->click();
            EXPECT_TRUE(primeiroNaOrdemDaJanela(t.TXTIE));
            EXPECT_TRUE(t.TXTIE->isEnabled());
            EXPECT_TRUE(t.TXTIE->text().isEmpty());
            EXPECT_EQ(QApplication::focusWidget(), foco);
        }
    }
}
// The dates of the last contact (DT_UCTO, LBLDTULTIMOCONTATO) and of the
// last change (DT_ATUA, LblDtAtualizacao) of a stored record, as each
// member's display shows them: 'x' the stored date, '-' the label not
// written by the display, 'a' the label holds another date (the employee's
// admission).
TEST_P(MembrosDaFamilia, UltimoContatoGuardadoAparece) {
    semearReferencias();
    const struct {
        const char *classe, *datas;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", "xx"},       {"SIS_FRMCADASTRO_FORNECEDOR", "xx"},
        // The company shows its date of entry alone.
        {"SIS_FRMCADASTRO_EMPRESA", "--"},       {"SIS_FRMCADASTRO_FUNCIONARIO", "xa"},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", "xx"}, {"SIS_FRMCADASTRO_ORGAOPUBLICO", "-x"},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", "-x"},  {"SIS_FRMCADASTRO_FUNDACAO", "-x"},
        {"SIS_FRMCADASTRO_CARTORIO", "-x"},      {"SIS_FRMCADASTRO_ONG", "-x"},
        {"SIS_FRMCADASTRO_PSPUBLICO", "-x"},     {"SIS_FRMCADASTRO_SINDICATO", "-x"},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", "-x"}, {"SIS_FRMCADASTRO_SEGURADORA", "-x"},
        {"SIS_FRMCADASTRO_BANCO", "xx"},         {"SIS_FRMCADASTRO_ADMINISTRADORA", "-x"},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", "-x"}, {"SIS_FRMCADASTRO_CONVIDADO", "xx"},
        {"SIS_FRMCADASTRO_SOCIO", "-x"},         {"SIS_FRMCADASTRO_RAZAOAUTO", "-x"},
        {"SIS_FRMCADASTRO_CONDOMINIO", "--"},    {"SIS_FRMCADASTRO_CONTADOR", "--"},
        {"SIS_FRMCADASTRO_ARMAZEM", "xx"},       {"SIS_FRMCADASTRO_PSSERVICO", "xx"},
        {"SIS_FRMCADASTRO_RENDA_GANHO", "xx"},   {"SIS_FRMCADASTRO_FORDIADIA", "xx"},
    };
    ASSERT_EQ(std::size(casos), std::size(MEMBROS));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        const PerfilCadastro &p = t.perfil();
        RegistroEntidade r = registroEmpresa(p, QStringLiteral("CONTATO LTDA"), CNPJ_A);
        if (p.semDocumentos())
            for (const char *col : {"CLASSE", "CNPJ", "IE", "indIEDest"}) r.colunas.remove(QString::fromLatin1(col));
        ASSERT_TRUE(r.gravar(p, p.operacoes.incluir).isEmpty());
        // A member whose table keeps no such date has none to show.
        const QSqlRecord colunas =
            sql(QStringLiteral("SELECT * FROM %1 WHERE CRS = ?").arg(p.tabela), {r.crs}).record();
        for (const char *col : {"DT_UCTO", "DT_ATUA"})
            if (colunas.indexOf(QLatin1String(col)) >= 0)
                sql(QStringLiteral("UPDATE %1 SET %2 = '2001-02-03' WHERE CRS = ?").arg(p.tabela, QLatin1String(col)),
                    {r.crs});
        t.LBLDTULTIMOCONTATO->clear();
        t.LblDtAtualizacao->clear();
        t.LBLPROCESSO = QStringLiteral("SEL");
        t.LBLCRS = QString::number(r.crs);
        t.MOSTRAR_DADOS();
        QLabel *rotulos[] = {t.LBLDTULTIMOCONTATO, t.LblDtAtualizacao};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            if (c.datas[i] == 'a') continue;
            EXPECT_EQ(rotulos[i]->text(), c.datas[i] == 'x' ? QStringLiteral("03/02/2001") : QString());
        }
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(p.tabela), {r.crs});
    }
}

// A record shown read-only: every member locks its data frame; the address
// and the main contact's frame are locked too, but where the member's
// read-only view leaves them as they were: the income source both, the
// foreign supplier, the service provider and the everyday supplier their address.
TEST_P(MembrosDaFamilia, SelecaoTravaOsQuadros) {
    const QStringList enderecoLivre{u"SIS_FRMCADASTRO_RENDA_GANHO"_s, u"SIS_FRMCADASTRO_PSSERVICO"_s,
                                    u"SIS_FRMCADASTRO_FORDIADIA"_s, u"SIS_FRMCADASTRO_FORESTRANGEIRO"_s};
    const QStringList contatoLivre{u"SIS_FRMCADASTRO_RENDA_GANHO"_s};
    for (const Membro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        t.LBLPROCESSO = QStringLiteral("SEL");
        t.LBLCRS = QStringLiteral("999999");
        t.INICIAR_TELA();
        EXPECT_FALSE(t.FRACLIENTE->isEnabled());
        EXPECT_EQ(t.endPrincipal->isEnabled(), enderecoLivre.contains(QLatin1String(m.classe)));
        EXPECT_EQ(t.FRACONTATOS_PRINCIPAL->isEnabled(), contatoLivre.contains(QLatin1String(m.classe)));
    }
}

// How a stored complement kind shows on every member with an address by
// postal code: a kind of the table its name, one the table lacks an empty
// combo; the code itself stays in LBLCCE either way.
TEST_P(MembrosDaFamilia, ComplementoGuardadoAparece) {
    semearReferencias();
    const struct {
        int codigo;
        const char *texto;
    } casos[] = {{2, "APTO"}, {99, ""}};
    for (const Membro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        const PerfilCadastro &p = t.perfil();
        if (p.enderecoLivre()) continue;
        RegistroEntidade r = registroEmpresa(p, QStringLiteral("COMPLEMENTO LTDA"), CNPJ_A);
        ASSERT_TRUE(r.gravar(p, p.operacoes.incluir).isEmpty());
        for (const auto &c : casos) {
            SCOPED_TRACE(c.codigo);
            sql(QStringLiteral("UPDATE %1 SET CCE = ? WHERE CRS = ?").arg(p.tabela), {c.codigo, r.crs});
            t.LBLPROCESSO = QStringLiteral("SEL");
            t.LBLCRS = QString::number(r.crs);
            t.INICIAR_TELA();
            EXPECT_EQ(t.endPrincipal->CMBCOMPLEMENTO->currentText(), QString::fromLatin1(c.texto));
            EXPECT_EQ(t.endPrincipal->LBLCCE, QString::number(c.codigo));
        }
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(p.tabela), {r.crs});
    }
}

// A record shown over what the screen held: every member clears the screen
// first, so nothing typed before stays beside the record; the insurer's and
// the accounting firm's and the warehouse's own rule leaves what their
// display does not write as it was (the firm's reference point and date of
// the last change); the insurer's main contact and reference point and the
// warehouse's reference point come from the row, a null one as empty.
TEST_P(MembrosDaFamilia, ExibicaoSobreOQueATelaTinha) {
    semearReferencias();
    const struct {
        const char *classe;
        bool contato, referencia, atualizacao;  // what keeps its former content
    } proprios[] = {{"SIS_FRMCADASTRO_CONTADOR", false, true, true}};
    for (const Membro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        bool contato = false, referencia = false, atualizacao = false;
        for (const auto &e : proprios)
            if (qstrcmp(m.classe, e.classe) == 0) std::tie(contato, referencia, atualizacao) = std::tie(e.contato, e.referencia, e.atualizacao);
        TelaEntidade &t = abrir(m.classe);
        const PerfilCadastro &p = t.perfil();
        const bool mantem = !p.limparAntesDeExibir;
        if (p.enderecoLivre()) continue;
        RegistroEntidade r = registroEmpresa(p, QStringLiteral("EXIBIDO LTDA"), CNPJ_A);
        ASSERT_TRUE(r.gravar(p, p.operacoes.incluir).isEmpty());
        t.TXTCONTATOPRINCIPAL->setText(QStringLiteral("PEDRO"));
        t.TXTREFERENCIALOCALEND->setText(QStringLiteral("ESQUINA"));
        t.LblDtAtualizacao->setText(QStringLiteral("01/01/2000"));
        t.LBLPROCESSO = QStringLiteral("SEL");
        t.LBLCRS = QString::number(r.crs);
        t.INICIAR_TELA();
        ASSERT_EQ(t.TXTNOMECLIENTE->text(), "EXIBIDO LTDA");
        EXPECT_EQ(t.TXTCONTATOPRINCIPAL->text() == QLatin1String("PEDRO"), contato);
        EXPECT_EQ(t.TXTREFERENCIALOCALEND->text() == QLatin1String("ESQUINA"), referencia);
        EXPECT_EQ(t.LblDtAtualizacao->text() == QLatin1String("01/01/2000"), atualizacao);
        // A second record without postal code, species or IE indicator shows
        // none of the first one's, kept or not.
        RegistroEntidade r2 = registroEmpresa(p, QStringLiteral("SEGUNDO LTDA"), CNPJ_B);
        ASSERT_TRUE(r2.gravar(p, p.operacoes.incluir).isEmpty());
        sql(QStringLiteral("UPDATE %1 SET IDcep = NULL WHERE CRS = ?").arg(p.tabela), {r2.crs});
        if (!p.tabelaEspecie.isEmpty()) sql(QStringLiteral("UPDATE %1 SET IDeRS = NULL WHERE CRS = ?").arg(p.tabela), {r2.crs});
        if (p.indicadorIE) sql(QStringLiteral("UPDATE %1 SET indIEDest = NULL WHERE CRS = ?").arg(p.tabela), {r2.crs});
        if (mantem) sql(QStringLiteral("UPDATE %1 SET FAX = NULL, EMAIL = NULL, NUMERO = NULL WHERE CRS = ?").arg(p.tabela), {r2.crs});
        if (mantem) {
            t.MSKFAX->setMaskText(QStringLiteral("1234-5678"));
            t.TXTEMAIL->setText(QStringLiteral("X@Y.COM"));
        }
        t.LBLCRS = QString::number(r2.crs);
        t.INICIAR_TELA();
        ASSERT_EQ(t.TXTNOMECLIENTE->text(), "SEGUNDO LTDA");
        EXPECT_EQ(t.endPrincipal->MSKCEP->Text(), "_____-___");
        EXPECT_EQ(t.endPrincipal->LBLIDcep, "");
        EXPECT_EQ(t.CMBESPECIE->currentIndex(), -1);
        EXPECT_EQ(t.LBLIDeRS, "");
        if (mantem) {
            EXPECT_EQ(t.MSKFAX->Text(), "____-____");
            EXPECT_EQ(t.TXTEMAIL->text(), "");
            EXPECT_EQ(t.endPrincipal->TXTNUMERO->text(), "");
        }
        // (The members that lock or derive the indicator show their own.)
        if (mantem && p.indicadorIE) EXPECT_EQ(t.LBLCODIDIE, "");
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(p.tabela), {r2.crs});
        // A record no longer active shows nothing, and the screen holds no key.
        sql(QStringLiteral("UPDATE %1 SET SIT_REG = 'X' WHERE CRS = ?").arg(p.tabela), {r.crs});
        t.LBLCRS = QString::number(r.crs);
        t.INICIAR_TELA();
        EXPECT_EQ(t.LBLCRS, "");
        EXPECT_EQ(t.TXTNOMECLIENTE->text(), "");
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(p.tabela), {r.crs});
    }
}

// A complement typed and then a kind picked, in every address block of every
// member: the client and the partner-shareholder empty the complement at
// each pick; every other member keeps it, only hidden under "S/COMPLEMENTO".
TEST_P(MembrosDaFamilia, EscolhaDoTipoDeComplemento) {
    semearReferencias();
    const struct {
        const char *classe;
        bool mantem;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", false},          {"SIS_FRMCADASTRO_FORNECEDOR", true},
        {"SIS_FRMCADASTRO_EMPRESA", true},           {"SIS_FRMCADASTRO_FUNCIONARIO", true},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", true},    {"SIS_FRMCADASTRO_ORGAOPUBLICO", true},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", true},      {"SIS_FRMCADASTRO_FUNDACAO", true},
        {"SIS_FRMCADASTRO_CARTORIO", true},          {"SIS_FRMCADASTRO_ONG", true},
        {"SIS_FRMCADASTRO_PSPUBLICO", true},         {"SIS_FRMCADASTRO_SINDICATO", true},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", true}, {"SIS_FRMCADASTRO_SEGURADORA", true},
        {"SIS_FRMCADASTRO_BANCO", true},             {"SIS_FRMCADASTRO_ADMINISTRADORA", true},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", true},    {"SIS_FRMCADASTRO_CONVIDADO", true},
        {"SIS_FRMCADASTRO_SOCIO", false},            {"SIS_FRMCADASTRO_RAZAOAUTO", true},
        {"SIS_FRMCADASTRO_CONDOMINIO", true},        {"SIS_FRMCADASTRO_CONTADOR", true},
        {"SIS_FRMCADASTRO_ARMAZEM", true},           {"SIS_FRMCADASTRO_PSSERVICO", true},
        {"SIS_FRMCADASTRO_RENDA_GANHO", true},       {"SIS_FRMCADASTRO_FORDIADIA", true},
    };
    ASSERT_EQ(std::size(casos), std::size(MEMBROS));
    auto escolher = [](QComboBox *c, const char *tipo) {
        const int i = c->findText(QString::fromLatin1(tipo));
        ASSERT_GE(i, 0) << tipo;
        c->setCurrentIndex(i);
        emit c->activated(i);
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        ASSERT_TRUE(operacao(t, t.perfil().operacoes.incluir));
        for (BlocoEndereco *b : {t.endPrincipal, t.endEntrega, t.endFatura}) {
            if (!b) continue;
            SCOPED_TRACE(b->CMBCOMPLEMENTO->objectName().toStdString());
            const QString digitado = QStringLiteral("SALA 5");
            b->TXTCOMPLEMENTO->setText(digitado);
            escolher(b->CMBCOMPLEMENTO, "APTO");
            EXPECT_EQ(b->TXTCOMPLEMENTO->text(), c.mantem ? digitado : QString());
            EXPECT_FALSE(b->TXTCOMPLEMENTO->isHidden());
            EXPECT_EQ(b->LBLCCE, "2");
            b->TXTCOMPLEMENTO->setText(digitado);
            escolher(b->CMBCOMPLEMENTO, "S/COMPLEMENTO");
            EXPECT_EQ(b->TXTCOMPLEMENTO->text(), c.mantem ? digitado : QString());
            EXPECT_TRUE(b->TXTCOMPLEMENTO->isHidden());
            EXPECT_EQ(b->LBLCCE, "1");
        }
    }
}

// Two species rows of one name: 'n' every pick of the name takes the code
// of the first row of that name, as the member's look-up by name gives it
// (the two rows cannot be told apart on the screen); 'p' each item picked
// keeps its own row's code. Null: the member keeps no species.
TEST_P(MembrosDaFamilia, EspecieDeNomeRepetido) {
    const struct {
        const char *classe, *codigo;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", "n"},       {"SIS_FRMCADASTRO_FORNECEDOR", "n"},
        {"SIS_FRMCADASTRO_EMPRESA", nullptr},   {"SIS_FRMCADASTRO_FUNCIONARIO", nullptr},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", "n"}, {"SIS_FRMCADASTRO_ORGAOPUBLICO", "n"},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", "n"},  {"SIS_FRMCADASTRO_FUNDACAO", "n"},
        {"SIS_FRMCADASTRO_CARTORIO", "n"},      {"SIS_FRMCADASTRO_ONG", "n"},
        {"SIS_FRMCADASTRO_PSPUBLICO", "n"},     {"SIS_FRMCADASTRO_SINDICATO", "n"},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", "n"}, {"SIS_FRMCADASTRO_SEGURADORA", "n"},
        {"SIS_FRMCADASTRO_BANCO", "n"},         {"SIS_FRMCADASTRO_ADMINISTRADORA", nullptr},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", nullptr}, {"SIS_FRMCADASTRO_CONVIDADO", nullptr},
        {"SIS_FRMCADASTRO_SOCIO", nullptr},     {"SIS_FRMCADASTRO_RAZAOAUTO", nullptr},
        {"SIS_FRMCADASTRO_CONDOMINIO", nullptr}, {"SIS_FRMCADASTRO_CONTADOR", nullptr},
        {"SIS_FRMCADASTRO_ARMAZEM", nullptr},   {"SIS_FRMCADASTRO_PSSERVICO", nullptr},
        {"SIS_FRMCADASTRO_RENDA_GANHO", "n"},   {"SIS_FRMCADASTRO_FORDIADIA", nullptr},
    };
    ASSERT_EQ(std::size(casos), std::size(MEMBROS));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        const PerfilCadastro &p = t.perfil();
        EXPECT_EQ(c.codigo == nullptr, p.tabelaEspecie.isEmpty());
        if (!c.codigo) continue;
        for (const int k : {7001, 7002})
            sql(QStringLiteral("INSERT INTO %1 (IDeRS, ESPECIE_RS, SIT_REG) VALUES (?, 'ESPECIE DUPLA', 'E')")
                    .arg(p.tabelaEspecie),
                {k});
        ASSERT_TRUE(operacao(t, t.perfil().operacoes.incluir));
        QComboBox *especie = p.especieNoCadastro ? t.CMBCADASTRO : t.CMBESPECIE;
        QSet<QString> codigos;
        for (int i = 0; i < especie->count(); ++i) {
            if (especie->itemText(i) != QLatin1String("ESPECIE DUPLA")) continue;
            especie->setCurrentIndex(i);
            emit especie->activated(i);
            codigos.insert(t.LBLIDeRS);
        }
        const QSet<QString> esperados =
            *c.codigo == 'n' ? QSet<QString>{u"7001"_s} : QSet<QString>{u"7001"_s, u"7002"_s};
        EXPECT_EQ(codigos, esperados);
        sql(QStringLiteral("DELETE FROM %1 WHERE IDeRS IN (7001, 7002)").arg(p.tabelaEspecie));
    }
}

// A kind picked, then a postal code found whose large user names no kind:
// the combo reads "S/COMPLEMENTO" and takes the code of "S/COMPLEMENTO" with
// its text, on every member. With the kind picked before kept, the main
// address hid the complement box and every save asked for the complement of
// "S/COMPLEMENTO" there, and a delivery or billing address was saved with a
// kind the screen no longer showed. (The foreign supplier's address is
// typed; the everyday supplier's postal code is checked in its own program.)
TEST_P(MembrosDaFamilia, CodigoDoComplementoAposCepSemTipo) {
    semearReferencias();
    const struct {
        const char *classe;
        bool mantem;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", false},          {"SIS_FRMCADASTRO_FORNECEDOR", false},
        {"SIS_FRMCADASTRO_EMPRESA", false},          {"SIS_FRMCADASTRO_FUNCIONARIO", false},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", true},    {"SIS_FRMCADASTRO_ORGAOPUBLICO", false},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", false},     {"SIS_FRMCADASTRO_FUNDACAO", false},
        {"SIS_FRMCADASTRO_CARTORIO", false},         {"SIS_FRMCADASTRO_ONG", false},
        {"SIS_FRMCADASTRO_PSPUBLICO", false},         {"SIS_FRMCADASTRO_SINDICATO", false},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", false}, {"SIS_FRMCADASTRO_SEGURADORA", false},
        {"SIS_FRMCADASTRO_BANCO", false},             {"SIS_FRMCADASTRO_ADMINISTRADORA", false},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", false},   {"SIS_FRMCADASTRO_CONVIDADO", false},
        {"SIS_FRMCADASTRO_SOCIO", false},            {"SIS_FRMCADASTRO_RAZAOAUTO", false},
        {"SIS_FRMCADASTRO_CONDOMINIO", false},       {"SIS_FRMCADASTRO_CONTADOR", false},
        {"SIS_FRMCADASTRO_ARMAZEM", false},           {"SIS_FRMCADASTRO_PSSERVICO", false},
        {"SIS_FRMCADASTRO_RENDA_GANHO", false},       {"SIS_FRMCADASTRO_FORDIADIA", false},
    };
    ASSERT_EQ(std::size(casos), std::size(MEMBROS));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        if (t.perfil().enderecoLivre()) continue;
        ASSERT_TRUE(operacao(t, t.perfil().operacoes.incluir));
        BlocoEndereco *b = t.endPrincipal;
        const int i = b->CMBCOMPLEMENTO->findText(QStringLiteral("APTO"));
        ASSERT_GE(i, 0);
        b->CMBCOMPLEMENTO->setCurrentIndex(i);
        emit b->CMBCOMPLEMENTO->activated(i);
        ASSERT_EQ(b->LBLCCE, "2");
        cep(b, QStringLiteral("01310-100"));
        EXPECT_EQ(b->CMBCOMPLEMENTO->currentText(), "S/COMPLEMENTO");
        EXPECT_TRUE(b->TXTCOMPLEMENTO->isHidden());
        EXPECT_EQ(b->LBLCCE, c.mantem ? "2" : "1");
        // The text the display wrote is no kind typed by the user: the save
        // keeps the code as the display left it.
        b->complementoDigitadoComoEscolha();
        EXPECT_EQ(b->LBLCCE, c.mantem ? "2" : "1");
    }
}

// The phone and channel buttons under the maintenance operation: the client
// hands its sub-screens the maintenance mode and operation text; every
// other member opens them on the owner's list ("INICIAR"), and they take
// their operation text from the catalogue themselves. Empty: the member
// lists its phones, channels and contacts with no button to open them, nor
// a contact button, in any mode; "-": the member keeps no such lists at all
// (neither the lists, their buttons, nor the include's word on adding them,
// and a record shown loads none).
TEST_P(MembrosDaFamilia, SubtelasDoTelefoneEDoCanal) {
    const struct {
        const char *classe;
        const char *modo, *fone, *canal;  // "" in fone and canal: the sub-screen's own
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", "ALTERAR", "ERS96-MANUTENÇÃO IDFONE", "ERS97-MANUTENÇÃO IDCOM"},
        {"SIS_FRMCADASTRO_FORNECEDOR", "INICIAR", "", ""},
        {"SIS_FRMCADASTRO_EMPRESA", "INICIAR", "", ""},
        {"SIS_FRMCADASTRO_FUNCIONARIO", "INICIAR", "", ""},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", "INICIAR", "", ""},
        {"SIS_FRMCADASTRO_ORGAOPUBLICO", "INICIAR", "", ""},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", "INICIAR", "", ""},
        {"SIS_FRMCADASTRO_FUNDACAO", "INICIAR", "", ""},
        {"SIS_FRMCADASTRO_CARTORIO", "INICIAR", "", ""},
        {"SIS_FRMCADASTRO_ONG", "INICIAR", "", ""},
        {"SIS_FRMCADASTRO_PSPUBLICO", "INICIAR", "", ""},
        {"SIS_FRMCADASTRO_SINDICATO", "INICIAR", "", ""},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", "INICIAR", "", ""},
        {"SIS_FRMCADASTRO_SEGURADORA", "INICIAR", "", ""},
        {"SIS_FRMCADASTRO_BANCO", "INICIAR", "", ""},
        {"SIS_FRMCADASTRO_ADMINISTRADORA", "INICIAR", "", ""},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", "INICIAR", "", ""},
        {"SIS_FRMCADASTRO_CONVIDADO", "INICIAR", "", ""},
        {"SIS_FRMCADASTRO_SOCIO", "INICIAR", "", ""},
        {"SIS_FRMCADASTRO_RAZAOAUTO", "INICIAR", "", ""},
        {"SIS_FRMCADASTRO_CONDOMINIO", "INICIAR", "", ""},
        {"SIS_FRMCADASTRO_CONTADOR", "INICIAR", "", ""},
        {"SIS_FRMCADASTRO_ARMAZEM", "INICIAR", "", ""},
        {"SIS_FRMCADASTRO_PSSERVICO", "INICIAR", "", ""},
        {"SIS_FRMCADASTRO_RENDA_GANHO", "-", nullptr, nullptr},      // no lists
        {"SIS_FRMCADASTRO_FORDIADIA", "", nullptr, nullptr},         // lists without buttons
    };
    ASSERT_EQ(std::size(casos), std::size(MEMBROS));
    const QString proprioFone = BUSCAR_NOME_PROCEDIMENTO(185), proprioCanal = BUSCAR_NOME_PROCEDIMENTO(182);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        if (!c.modo) continue;
        TelaEntidade &t = abrir(c.classe);
        if (QLatin1String(c.modo) == QLatin1String("-")) {
            const PerfilCadastro &p = t.perfil();
            sql(QStringLiteral("INSERT INTO %1 (RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES ('DONO', ?, 1, 'E')")
                    .arg(p.tabela),
                {p.idtRS});
            const QString crs = valor(QStringLiteral("SELECT MAX(CRS) FROM %1").arg(p.tabela)).toString();
            sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, DDD, FONE, SIT_REG) VALUES (?, ?, 1, '11', '5555-0001', 'E')",
                {p.idtRS, crs});
            for (const char *modo : {"INCLUIR", "SEL", "ALTERAR"}) {
                SCOPED_TRACE(modo);
                if (QLatin1String(modo) == QLatin1String("INCLUIR")) {
                    ASSERT_TRUE(operacao(t, p.operacoes.incluir));
                } else {
                    t.LBLCRS = crs;
                    t.LBLPROCESSO = QString::fromLatin1(modo);
                    t.INICIAR_TELA();
                    ASSERT_EQ(t.LBLCRS, crs);
                }
                EXPECT_TRUE(t.FRACONTATOS_OUTROS->isHidden());
                EXPECT_TRUE(t.FRACONTATOS_MSGCAD->isHidden());
                for (QPushButton *b : {t.listas->BTCONTATO, t.listas->BTTELEFONE, t.listas->BTCOMUNICACAO})
                    EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
                for (int r = 0; r < t.listas->GRIDFONE->Rows(); ++r)
                    for (int k = 0; k < t.listas->GRIDFONE->Cols(); ++k)
                        EXPECT_NE(t.listas->GRIDFONE->TextMatrix(r, k), "5555-0001");
            }
            continue;
        }
        if (!*c.modo) {
            // No button of the lists under the include or the alteration.
            for (const char *modo : {"INCLUIR", "ALTERAR"}) {
                SCOPED_TRACE(modo);
                if (QLatin1String(modo) == QLatin1String("INCLUIR")) ASSERT_TRUE(operacao(t, t.perfil().operacoes.incluir));
                else {
                    t.LBLPROCESSO = QString::fromLatin1(modo);
                    t.INICIAR_TELA();
                }
                for (QPushButton *b : {t.listas->BTCONTATO, t.listas->BTTELEFONE, t.listas->BTCOMUNICACAO})
                    EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
                // Nor a word on adding them later.
                EXPECT_TRUE(t.FRACONTATOS_MSGCAD->isHidden());
            }
            continue;
        }
        ASSERT_TRUE(operacao(t, t.perfil().operacoes.reparar));
        t.LBLCRS = QStringLiteral("4242");
        t.TXTNOMECLIENTE->setText(QStringLiteral("DONO"));
        QString modoFone, fone, modoCanal, canal;
        int abertas = 0;
        aoAbrir<SIS_SUBFRMCADASTRO_IDFONE>(*dlg, "SIS_SUBFRMCADASTRO_IDFONE", [&](SubcadastroFilho &s) {
            ++abertas;
            modoFone = s.LBLPROCESSO;
            fone = s.LBLSELECAO;
            EXPECT_EQ(s.LBLCRS, "4242");
        });
        emit t.listas->BTTELEFONE->clicked();
        descarregarPendentes();
        aoAbrir<SIS_SUBFRMCADASTRO_IDCOM>(*dlg, "SIS_SUBFRMCADASTRO_IDCOM", [&](SubcadastroFilho &s) {
            ++abertas;
            modoCanal = s.LBLPROCESSO;
            canal = s.LBLSELECAO;
        });
        emit t.listas->BTCOMUNICACAO->clicked();
        descarregarPendentes();
        ASSERT_EQ(abertas, 2);
        EXPECT_EQ(modoFone, QString::fromLatin1(c.modo));
        EXPECT_EQ(modoCanal, QString::fromLatin1(c.modo));
        EXPECT_EQ(fone, *c.fone ? QString::fromUtf8(c.fone) : proprioFone);
        EXPECT_EQ(canal, *c.canal ? QString::fromUtf8(c.canal) : proprioCanal);
    }
}

// The entity type and register kind in the hidden labels of a screen just
// opened, as each member's load writes them (the client's none; the
// everyday supplier its own type 27, under which its rows are kept), and
// back at the start after an include: the start leaves what the include
// wrote, but the client, whose start empties the kind's list, empties them
// with it, and the income source, whose start names its kind again.
TEST_P(MembrosDaFamilia, TipoEKindNaCargaENoInicio) {
    const struct {
        const char *classe, *tipo, *cadastro;
        const char *tipoNoInicio, *cadastroNoInicio;  // null: as the include left it
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", "", "", "", ""},
        {"SIS_FRMCADASTRO_FORNECEDOR", "4", "", nullptr, nullptr},
        {"SIS_FRMCADASTRO_EMPRESA", "10", "", nullptr, nullptr},
        {"SIS_FRMCADASTRO_FUNCIONARIO", "3", "1", nullptr, nullptr},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", "4", "", nullptr, nullptr},
        {"SIS_FRMCADASTRO_ORGAOPUBLICO", "5", "1", nullptr, nullptr},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", "19", "1", nullptr, nullptr},
        {"SIS_FRMCADASTRO_FUNDACAO", "21", "1", nullptr, nullptr},
        {"SIS_FRMCADASTRO_CARTORIO", "18", "1", nullptr, nullptr},
        {"SIS_FRMCADASTRO_ONG", "22", "1", nullptr, nullptr},
        {"SIS_FRMCADASTRO_PSPUBLICO", "17", "1", nullptr, nullptr},
        {"SIS_FRMCADASTRO_SINDICATO", "25", "1", nullptr, nullptr},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", "24", "1", nullptr, nullptr},
        {"SIS_FRMCADASTRO_SEGURADORA", "23", "1", nullptr, nullptr},
        {"SIS_FRMCADASTRO_BANCO", "8", "1", nullptr, nullptr},
        {"SIS_FRMCADASTRO_ADMINISTRADORA", "9", "1", nullptr, nullptr},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", "6", "1", nullptr, nullptr},
        {"SIS_FRMCADASTRO_CONVIDADO", "13", "1", nullptr, nullptr},
        {"SIS_FRMCADASTRO_SOCIO", "7", "1", nullptr, nullptr},
        {"SIS_FRMCADASTRO_RAZAOAUTO", "12", "1", nullptr, nullptr},
        {"SIS_FRMCADASTRO_CONDOMINIO", "15", "1", nullptr, nullptr},
        {"SIS_FRMCADASTRO_CONTADOR", "11", "1", nullptr, nullptr},
        {"SIS_FRMCADASTRO_ARMAZEM", "16", "", nullptr, nullptr},
        {"SIS_FRMCADASTRO_PSSERVICO", "4", "", nullptr, nullptr},
        {"SIS_FRMCADASTRO_RENDA_GANHO", "29", "1", "29", "1"},
        {"SIS_FRMCADASTRO_FORDIADIA", "27", "", nullptr, nullptr},
    };
    ASSERT_EQ(std::size(casos), std::size(MEMBROS));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        // Opened from the panel: no opener's operation for the cancel to preselect.
        TELA_ORIGEM = t.LBLFORMULARIO;
        EXPECT_EQ(t.LBLIDtRS, QString::fromLatin1(c.tipo));
        EXPECT_EQ(t.LBLIDcRS, QString::fromLatin1(c.cadastro));
        ASSERT_TRUE(operacao(t, t.perfil().operacoes.incluir));
        const QString tipo = t.LBLIDtRS, cadastro = t.LBLIDcRS;
        t.findChild<QPushButton *>(t.perfil().nomeCancelar)->click();
        ASSERT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_EQ(t.LBLIDtRS, c.tipoNoInicio ? QString::fromLatin1(c.tipoNoInicio) : tipo);
        EXPECT_EQ(t.LBLIDcRS, c.cadastroNoInicio ? QString::fromLatin1(c.cadastroNoInicio) : cadastro);
    }
}

// How the stored codes of the classification show on every member: the
// species, the register kind, the field of activity and the status. A
// species the member's table holds shows its name and its code; one the
// table lacks shows no name, its code kept. A register kind is read through
// its table: one the table lacks shows neither name nor code. A field of
// activity the table lacks shows no name and no activity, an activity the
// table lacks no name; their codes are kept. A status the dictionary lacks
// shows no status text. Saved again with nothing changed, the row keeps
// every code.
TEST_P(MembrosDaFamilia, CodigosGuardadosAparecem) {
    semearReferencias();
    for (const Membro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        const PerfilCadastro &p = t.perfil();
        RegistroEntidade r = registroEmpresa(p, QStringLiteral("CODIGOS LTDA"), CNPJ_A);
        // A member without documents keeps no such columns.
        if (p.semDocumentos())
            for (const char *c : {"CLASSE", "CNPJ", "IE", "indIEDest"}) r.colunas.remove(QString::fromLatin1(c));
        ASSERT_TRUE(r.gravar(p, p.operacoes.incluir).isEmpty());
        auto mostrar = [&](const char *coluna, const QVariant &v) {
            sql(QStringLiteral("UPDATE %1 SET %2 = ? WHERE CRS = ?").arg(p.tabela, QLatin1String(coluna)), {v, r.crs});
            t.LBLPROCESSO = QStringLiteral("SEL");
            t.LBLCRS = QString::number(r.crs);
            t.INICIAR_TELA();
        };
        QComboBox *especie = p.especieNoCadastro ? t.CMBCADASTRO : t.CMBESPECIE;
        if (!p.tabelaEspecie.isEmpty()) {
            sql(QStringLiteral("DELETE FROM %1 WHERE IDeRS = 77").arg(p.tabelaEspecie));
            sql(QStringLiteral("INSERT INTO %1 (IDeRS, ESPECIE_RS, SIT_REG) VALUES (77, 'ESPECIE GUARDADA', 'E')")
                    .arg(p.tabelaEspecie));
            const struct {
                int codigo;
                const char *texto;
            } casos[] = {{77, "ESPECIE GUARDADA"}, {999, ""}};
            // The members whose display reads the species key from the
            // species row: a key that names none shows as none (and the
            // alteration, which did not change it, leaves it stored).
            const QStringList daJuncao{u"SIS_FRMCADASTRO_ORGAOPUBLICO"_s, u"SIS_FRMCADASTRO_IGREJA_GERAL"_s,
                                       u"SIS_FRMCADASTRO_FUNDACAO"_s,     u"SIS_FRMCADASTRO_CARTORIO"_s,
                                       u"SIS_FRMCADASTRO_ONG"_s,          u"SIS_FRMCADASTRO_PSPUBLICO"_s,
                                       u"SIS_FRMCADASTRO_SINDICATO"_s,    u"SIS_FRMCADASTRO_AGENTEIMOBILIARIO"_s,
                                       u"SIS_FRMCADASTRO_SEGURADORA"_s};
            for (const auto &c : casos) {
                SCOPED_TRACE(c.codigo);
                mostrar("IDeRS", c.codigo);
                EXPECT_EQ(especie->currentText(), QString::fromLatin1(c.texto));
                const bool orfa = !*c.texto && daJuncao.contains(QLatin1String(m.classe));
                EXPECT_EQ(t.LBLIDeRS, orfa ? QString() : QString::number(c.codigo));
                t.LBLPROCESSO = QStringLiteral("ALTERAR");
                RegistroEntidade de = t.paraRegistro();
                EXPECT_TRUE(de.gravar(p, p.operacoes.reparar).isEmpty());
                EXPECT_EQ(valor(QStringLiteral("SELECT IDeRS FROM %1 WHERE CRS = ?").arg(p.tabela), {r.crs}).toInt(), c.codigo);
            }
        }
        if (!p.especieNoCadastro) {
            // The members whose kind combo holds a type of their own, shows
            // the species (the public service provider) or no kind: only the
            // code is checked.
            const QStringList semNome{u"SIS_FRMCADASTRO_BANCO"_s,         u"SIS_FRMCADASTRO_ADMINISTRADORA"_s,
                                      u"SIS_FRMCADASTRO_TRANSPORTADORA"_s, u"SIS_FRMCADASTRO_RAZAOAUTO"_s,
                                      u"SIS_FRMCADASTRO_CONDOMINIO"_s,     u"SIS_FRMCADASTRO_PSPUBLICO"_s};
            // The members whose display reads the kind's code from the row
            // itself keep one the table lacks in the label.
            const QStringList kindDaLinha{u"SIS_FRMCADASTRO_FORESTRANGEIRO"_s, u"SIS_FRMCADASTRO_BANCO"_s,
                                          u"SIS_FRMCADASTRO_SOCIO"_s, u"SIS_FRMCADASTRO_FORDIADIA"_s};
            const struct {
                int codigo;
                const char *texto, *rotulo;
            } casos[] = {{1, "RAZAO", "1"}, {3, "MATRIZ", "3"}, {99, "", ""}};
            for (const auto &c : casos) {
                SCOPED_TRACE(c.codigo);
                mostrar("IDcRS", c.codigo);
                if (!semNome.contains(QLatin1String(m.classe)))
                    EXPECT_EQ(t.CMBCADASTRO->currentText(), QString::fromLatin1(c.texto));
                EXPECT_EQ(t.LBLIDcRS, kindDaLinha.contains(QLatin1String(m.classe)) ? QString::number(c.codigo)
                                                                                     : QString::fromLatin1(c.rotulo));
            }
            mostrar("IDcRS", 1);
        }
        // The members that read the codes from their tables:
        // ExibicaoDosMembros.CodigosDaAtividade.
        if (p.aliasAtividade == QLatin1String("A") && !p.atuacaoDaJuncao && !p.atividadeDaJuncao) {
            const struct {
                int atua, atcom;
                const char *atuacao, *cAtua, *atividade, *cAtcom;
            } casos[] = {{1, 10, "INDUSTRIA", "1", "METALURGICA", "10"},
                         {1, 99, "INDUSTRIA", "1", "", "99"},
                         {99, 10, "", "99", "", "10"}};
            for (const auto &c : casos) {
                SCOPED_TRACE(c.atua * 1000 + c.atcom);
                sql(QStringLiteral("UPDATE %1 SET cATCOM = ? WHERE CRS = ?").arg(p.tabela), {c.atcom, r.crs});
                mostrar("cATUA", c.atua);
                EXPECT_EQ(t.CMBATUACAO->currentText(), QString::fromLatin1(c.atuacao));
                EXPECT_EQ(t.LBLcATUA, QString::fromLatin1(c.cAtua));
                EXPECT_EQ(t.CMBATIVIDADE->currentText(), QString::fromLatin1(c.atividade));
                EXPECT_EQ(t.LBLcATCOM, QString::fromLatin1(c.cAtcom));
                // Saved again with nothing changed, the row keeps its codes.
                t.LBLPROCESSO = QStringLiteral("ALTERAR");
                RegistroEntidade de = t.paraRegistro();
                EXPECT_TRUE(de.gravar(p, p.operacoes.reparar).isEmpty());
                EXPECT_EQ(valor(QStringLiteral("SELECT cATUA FROM %1 WHERE CRS = ?").arg(p.tabela), {r.crs}).toInt(), c.atua);
                EXPECT_EQ(valor(QStringLiteral("SELECT cATCOM FROM %1 WHERE CRS = ?").arg(p.tabela), {r.crs}).toInt(), c.atcom);
            }
        }
        {
            SCOPED_TRACE("SPS");
            mostrar("SPS", 32000);
            EXPECT_EQ(t.LBLSPS, QStringLiteral("32000"));
            EXPECT_EQ(t.FRAMOSTRA->LBLSTATUSKORVANDE->text(), QString());
        }
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(p.tabela), {r.crs});
    }
}

// The codes a member keeps of its own lists (the type of the bank,
// administrator, carrier, authorised entity and condominium, the carrier's
// freight kind and transport mode, the client's marketing referral): each
// combo and the hidden label that holds its code.
struct CodigoProprio {
    const char *classe;
    const char *tabela;  // null: the member's main table; else a table of its own keyed by CRS
    const char *coluna;
    int conhecido;       // a code its list holds (0: the record's own key)
    const char *nome;    // what the combo shows for it
    bool guardaDesconhecido;  // a code the list lacks stays in the label (false: the label is emptied)
    const char *antes;   // what the row holds besides, for the combo to read this code ("" nothing)
    QComboBox *(*combo)(TelaEntidade &);
    QString (*rotulo)(TelaEntidade &);
};

template <class B>
B &bloco(TelaEntidade &t) {
    auto *b = t.findChild<B *>();
    if (!b) throw std::runtime_error("bloco");
    return *b;
}
SIS_FRMCADASTRO_CLIENTE &cliente(TelaEntidade &t) { return dynamic_cast<SIS_FRMCADASTRO_CLIENTE &>(t); }

const CodigoProprio CODIGOS_PROPRIOS[] = {
    {"SIS_FRMCADASTRO_BANCO", nullptr, "IDtIF", 2, "BANCO MULTIPLO", true, "",
     [](TelaEntidade &t) { return static_cast<SIS_FRMCADASTRO_BANCO &>(t).CMBTIPO_RS; },
     [](TelaEntidade &t) { return static_cast<SIS_FRMCADASTRO_BANCO &>(t).tipo.codigo; }},
    {"SIS_FRMCADASTRO_ADMINISTRADORA", nullptr, "cRSADM", 2, "CARTÃO DE DEBITO", true, "",
     [](TelaEntidade &t) { return t.CMBCADASTRO; },
     [](TelaEntidade &t) { return bloco<BlocoAdministradora>(t).LBLcRSADM; }},
    // An update leaves a column whose label is empty as stored.
    {"SIS_FRMCADASTRO_TRANSPORTADORA", nullptr, "IDtTransp", 2, "TRANSPORTADORA TERCEIRIZADA", false, "",
     [](TelaEntidade &t) { return t.CMBCADASTRO; },
     [](TelaEntidade &t) { return bloco<BlocoTransportadora>(t).LBLIDtTransp; }},
    {"SIS_FRMCADASTRO_TRANSPORTADORA", nullptr, "cFRETE", 3, "2-POR CONTA DE TERCEIROS", false, "",
     [](TelaEntidade &t) { return bloco<BlocoTransportadora>(t).CMBNOME_FRETE; },
     [](TelaEntidade &t) { return bloco<BlocoTransportadora>(t).LBLcFRETE; }},
    {"SIS_FRMCADASTRO_TRANSPORTADORA", nullptr, "cMTransp", 2, "AEREO", false, "",
     [](TelaEntidade &t) { return bloco<BlocoTransportadora>(t).CMBMODAL_TRANSPORTE; },
     [](TelaEntidade &t) { return bloco<BlocoTransportadora>(t).LBLcMTransp; }},
    // Its display takes the code from the type table, as the name; an update
    // never writes it.
    {"SIS_FRMCADASTRO_RAZAOAUTO", nullptr, "cTauto", 2, "AUTORIZADO A RETIRAR", false, "",
     [](TelaEntidade &t) { return t.CMBCADASTRO; },
     [](TelaEntidade &t) { return static_cast<SIS_FRMCADASTRO_RAZAOAUTO &>(t).LBLcTauto(); }},
    // So does the condominium's display (its update writes the code).
    {"SIS_FRMCADASTRO_CONDOMINIO", nullptr, "cRSCOND", 3, "MISTO", false, "",
     [](TelaEntidade &t) { return t.CMBCADASTRO; },
     [](TelaEntidade &t) { return static_cast<SIS_FRMCADASTRO_CONDOMINIO &>(t).LBLcRSCOND(); }},
    {"SIS_FRMCADASTRO_CLIENTE", "sis_rs_cliente_MARKETING", "cINDICADOR", 1, "INTERNET", true, "",
     [](TelaEntidade &t) { return cliente(t).CMBINFOCONHECER; }, [](TelaEntidade &t) { return cliente(t).LBLcINDICADOR; }},
    // Referred by a client: the referring client's name.
    {"SIS_FRMCADASTRO_CLIENTE", "sis_rs_cliente_MARKETING", "cRSI", 0, "CODIGOS LTDA", true, "cINDICADOR = 2, cPpgda = NULL",
     [](TelaEntidade &t) { return cliente(t).CMBINDICADOR; }, [](TelaEntidade &t) { return cliente(t).LBLcRSI; }},
    // By an advertising medium: its name.
    {"SIS_FRMCADASTRO_CLIENTE", "sis_rs_cliente_MARKETING", "cPpgda", 3, "RADIO", true, "cINDICADOR = 6, cRSI = NULL",
     [](TelaEntidade &t) { return cliente(t).CMBINDICADOR; }, [](TelaEntidade &t) { return cliente(t).LBLcPpgda; }},
};

// A type picked in a member's type combo goes to the type's own column:
// the record keeps its entity type (the bank's and the administrator's type
// tables give codes that are other registers' entity types).
TEST_P(MembrosDaFamilia, TipoEscolhidoNaoTrocaOTipoDaEntidade) {
    semearReferencias();
    const struct {
        const char *classe, *tipo;
        int codigo;  // the type's code, in its own column
        QComboBox *(*combo)(TelaEntidade &);
        QString (*rotulo)(TelaEntidade &);
    } casos[] = {
        {"SIS_FRMCADASTRO_BANCO", "BANCO MULTIPLO", 2,
         [](TelaEntidade &t) { return static_cast<SIS_FRMCADASTRO_BANCO &>(t).CMBTIPO_RS; },
         [](TelaEntidade &t) { return static_cast<SIS_FRMCADASTRO_BANCO &>(t).tipo.codigo; }},
        {"SIS_FRMCADASTRO_ADMINISTRADORA", "CARTÃO DE DEBITO", 2, [](TelaEntidade &t) { return t.CMBCADASTRO; },
         [](TelaEntidade &t) { return bloco<BlocoAdministradora>(t).LBLcRSADM; }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        ASSERT_TRUE(operacao(t, t.perfil().operacoes.incluir));
        escolher(c.combo(t), QString::fromUtf8(c.tipo));
        EXPECT_EQ(c.rotulo(t), QString::number(c.codigo));
        EXPECT_EQ(t.LBLIDtRS, QString::number(t.perfil().idtRS));
        const RegistroEntidade r = t.paraRegistro();
        EXPECT_EQ(r.colunas.value(QStringLiteral("IDtRS")).toInt(), t.perfil().idtRS);
    }
}

// How each such code shows: one its list holds its name in the combo and
// the code in the label; one its list lacks an empty combo, and the code
// kept in the label where the save writes the label whatever it holds; none
// (null) an empty combo and label. Saved again with nothing changed, the
// row keeps the code it held.
TEST_P(MembrosDaFamilia, CodigosPropriosGuardadosAparecem) {
    semearReferencias();
    QString aberta, tabelaAberta;
    qint64 crs = 0;
    for (const CodigoProprio &c : CODIGOS_PROPRIOS) {
        SCOPED_TRACE(std::string(c.classe) + " " + c.coluna);
        const bool outro = aberta != QLatin1String(c.classe);
        if (outro && crs) sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(tabelaAberta), {crs});
        TelaEntidade &t = outro ? abrir(c.classe) : *m_tela;
        const PerfilCadastro &p = t.perfil();
        if (outro) {
            aberta = QLatin1String(c.classe);
            tabelaAberta = p.tabela;
            RegistroEntidade r = registroEmpresa(p, QStringLiteral("CODIGOS LTDA"), CNPJ_A);
            ASSERT_TRUE(r.gravar(p, p.operacoes.incluir).isEmpty());
            crs = r.crs;
        }
        const QString tabela = c.tabela ? QString::fromLatin1(c.tabela) : p.tabela;
        if (*c.antes) sql(QStringLiteral("UPDATE %1 SET %2 WHERE CRS = ?").arg(tabela, QLatin1String(c.antes)), {crs});
        const struct {
            QVariant codigo;
            const char *nome;
        } casos[] = {{c.conhecido ? qint64(c.conhecido) : crs, c.nome}, {qint64(99), ""}, {QVariant(), ""}};
        for (const auto &k : casos) {
            SCOPED_TRACE(k.codigo.toString().toStdString());
            sql(QStringLiteral("UPDATE %1 SET %2 = ? WHERE CRS = ?").arg(tabela, QLatin1String(c.coluna)), {k.codigo, crs});
            t.LBLPROCESSO = QStringLiteral("SEL");
            t.LBLCRS = QString::number(crs);
            t.INICIAR_TELA();
            EXPECT_EQ(c.combo(t)->currentText(), QString::fromUtf8(k.nome));
            const bool desconhecido = k.codigo.isValid() && !*k.nome;
            EXPECT_EQ(c.rotulo(t), desconhecido && !c.guardaDesconhecido ? QString() : k.codigo.toString());
            t.LBLPROCESSO = QStringLiteral("ALTERAR");
            RegistroEntidade de = t.paraRegistro();
            EXPECT_TRUE(de.gravar(p, p.operacoes.reparar).isEmpty());
            const QVariant guardado =
                valor(QStringLiteral("SELECT %1 FROM %2 WHERE CRS = ?").arg(QLatin1String(c.coluna), tabela), {crs});
            EXPECT_EQ(guardado.isNull(), !k.codigo.isValid());
            if (k.codigo.isValid()) EXPECT_EQ(guardado.toLongLong(), k.codigo.toLongLong());
        }
    }
    sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(tabelaAberta), {crs});
}

// Shown and saved again with nothing changed, a member's row stays as it
// was, column for column, but for the date of the change where its save
// stamps one, and a null that the screen shows as an unticked box or an
// empty mask, which comes back in that form ("N", "____-____").
TEST_P(MembrosDaFamilia, GravarSemMudarDeixaALinhaIgual) {
    semearReferencias();
    auto formaDaTela = [](const QString &v) {
        return v == QLatin1String("N") ||
               (!v.isEmpty() && std::all_of(v.begin(), v.end(), [](QChar c) { return QStringLiteral("_.-/").contains(c); }));
    };
    for (const Membro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        const PerfilCadastro &p = t.perfil();
        RegistroEntidade r = registroEmpresa(p, QStringLiteral("LINHA LTDA"), CNPJ_A);
        if (p.semDocumentos())
            for (const char *c : {"CLASSE", "CNPJ", "IE", "indIEDest"}) r.colunas.remove(QString::fromLatin1(c));
        // A member whose record is always exempt keeps the exempt indicator.
        if (p.inscricao == PoliticaInscricao::IsentoFixo) r.definir(QStringLiteral("indIEDest"), 2);
        ASSERT_TRUE(r.gravar(p, p.operacoes.incluir).isEmpty());
        auto linha = [&] {
            QMap<QString, QString> l;
            QSqlQuery q = sql(QStringLiteral("SELECT * FROM %1 WHERE CRS = ?").arg(p.tabela), {r.crs});
            if (!q.next()) return l;
            for (int i = 0; i < q.record().count(); ++i) {
                const QString c = q.record().fieldName(i);
                if (c.compare(QLatin1String("DT_ATUA"), Qt::CaseInsensitive) == 0 && p.textos.dataAtualizadaNaAlteracao)
                    continue;
                l.insert(c, q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
            }
            return l;
        };
        // What else such a row holds, where the member's table has the column.
        const struct {
            const char *coluna, *valor;
        } outros[] = {{"FAX", "5555-6666"},          {"EMAIL", "linha@exemplo.com"}, {"SITE", "WWW.LINHA.COM"},
                      {"CONTATO_PRINCIPAL", "ANA"},  {"LOCAL_REFERENCIA", "ESQUINA"},  {"COMPLEMENTO", "SALA 2"},
                      {"cATUA", "1"},                {"cATCOM", "10"}};
        const QMap<QString, QString> colunas = linha();
        for (const auto &o : outros)
            for (const QString &c : colunas.keys())
                if (c.compare(QLatin1String(o.coluna), Qt::CaseInsensitive) == 0)
                    sql(QStringLiteral("UPDATE %1 SET %2 = ? WHERE CRS = ?").arg(p.tabela, c), {QString::fromLatin1(o.valor), r.crs});
        const QMap<QString, QString> antes = linha();
        t.LBLPROCESSO = QStringLiteral("SEL");
        t.LBLCRS = QString::number(r.crs);
        t.INICIAR_TELA();
        t.LBLPROCESSO = QStringLiteral("ALTERAR");
        t.LBLPSE = QString::number(p.operacoes.reparar);
        t.GRAVAR();
        const QMap<QString, QString> depois = linha();
        ASSERT_EQ(depois.keys(), antes.keys());
        for (auto it = antes.cbegin(); it != antes.cend(); ++it) {
            const QString agora = depois.value(it.key());
            if (it.value() == QLatin1String("<null>") && formaDaTela(agora)) continue;
            EXPECT_EQ(it.key() + QLatin1Char('=') + agora, it.key() + QLatin1Char('=') + it.value());
        }
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(p.tabela), {r.crs});
    }
}

// The data boxes, in this order: name, trade name, CNPJ, main contact,
// phone, fax, e-mail and site.
const char *const CAIXAS[] = {"TXTNOMECLIENTE", "TXTCONTATOPRINCIPAL", "MSKTELEFONE", "MSKFAX",
                              "TXTEMAIL",       "TXTSITE",             "TXTFANTASIA", "MSKCNPJ"};

// What each box of a member keeps of "1a,.2" typed into it (the screen
// turns letters to capitals first, unless the box keeps the e-mail in lower
// case; a masked box then takes only what its mask allows), and where Enter
// leaves the focus: "|" the focus stays, "|*" it moves on, "|NAME" to that
// box, "|@PAGE" the page of that caption is shown (the box, now hidden,
// cannot keep the focus). Null: the member does not show the box.
struct TeclasMembro {
    const char *classe;
    const char *caixa[8];  // in the order of CAIXAS
};

#define NOME "1A,2|TXTFANTASIA"
#define CONTATO_JUR "1A.2|MSKTELEFONE"
#define LIVRE "1A,.2|"
#define FONE "12-|MSKFAX"
#define FAX "12-|TXTEMAIL"
#define SEM_REGRA_MASCARA "12-|"
#define EMAIL_JUR "1A.2|TXTSITE"
#define SITE_JUR "1A.2|"
#define CNPJ_IE "1A.2./-|TXTIE"
#define CNPJ_LIVRE "1A.2./-|"
const TeclasMembro TECLAS[] = {
    // name, contact, phone, fax, e-mail, site, trade name, CNPJ
    {"SIS_FRMCADASTRO_CLIENTE", {NOME, "1A2|MSKTELEFONE", FONE, FAX, "1a.2|*", nullptr, "1A2|TXTETIQUETA", CNPJ_IE}},
    {"SIS_FRMCADASTRO_FORNECEDOR",
     {NOME, LIVRE, SEM_REGRA_MASCARA, SEM_REGRA_MASCARA, "1a.2|*", nullptr, "1A2|TXTETIQUETA", CNPJ_LIVRE}},
    {"SIS_FRMCADASTRO_EMPRESA",
     {NOME, LIVRE, SEM_REGRA_MASCARA, SEM_REGRA_MASCARA, LIVRE, LIVRE, "1A2|TXTETIQUETA", CNPJ_IE}},
    {"SIS_FRMCADASTRO_FUNCIONARIO", {NOME, "1A2|MSKTELEFONE", FONE, FAX, "1a,.2|", nullptr, "1A2|TXTETIQUETA", nullptr}},
    {"SIS_FRMCADASTRO_FORESTRANGEIRO",
     {NOME, LIVRE, SEM_REGRA_MASCARA, SEM_REGRA_MASCARA, "1A.2|*", nullptr, "1A2|TXTETIQUETA", nullptr}},
    // The template: its CNPJ leads on to the postal code while the IE box is locked at "ISENTO".
    {"SIS_FRMCADASTRO_ORGAOPUBLICO", {NOME, CONTATO_JUR, FONE, FAX, EMAIL_JUR, SITE_JUR, "1A2|MSKCNPJ", "1A.2./-|MSKCEP"}},
    {"SIS_FRMCADASTRO_IGREJA_GERAL", {NOME, CONTATO_JUR, FONE, FAX, EMAIL_JUR, SITE_JUR, "1A2|MSKCNPJ", "1A.2./-|MSKCEP"}},
    {"SIS_FRMCADASTRO_FUNDACAO", {NOME, CONTATO_JUR, FONE, FAX, EMAIL_JUR, SITE_JUR, "1A2|MSKCNPJ", "1A.2./-|MSKCEP"}},
    {"SIS_FRMCADASTRO_CARTORIO", {NOME, CONTATO_JUR, FONE, FAX, EMAIL_JUR, SITE_JUR, "1A2|MSKCNPJ", "1A.2./-|MSKCEP"}},
    {"SIS_FRMCADASTRO_ONG", {NOME, CONTATO_JUR, FONE, FAX, EMAIL_JUR, SITE_JUR, "1A2|MSKCNPJ", "1A.2./-|MSKCEP"}},
    {"SIS_FRMCADASTRO_PSPUBLICO", {NOME, nullptr, FONE, FAX, EMAIL_JUR, SITE_JUR, "1A2|MSKCNPJ", CNPJ_IE}},
    {"SIS_FRMCADASTRO_SINDICATO", {NOME, nullptr, FONE, FAX, EMAIL_JUR, SITE_JUR, "1A2|MSKCNPJ", CNPJ_IE}},
    {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", {NOME, CONTATO_JUR, FONE, FAX, EMAIL_JUR, SITE_JUR, "1A2|MSKCNPJ", CNPJ_IE}},
    {"SIS_FRMCADASTRO_SEGURADORA", {NOME, CONTATO_JUR, FONE, FAX, EMAIL_JUR, SITE_JUR, "1A2|MSKCNPJ", CNPJ_IE}},
    {"SIS_FRMCADASTRO_BANCO", {NOME, CONTATO_JUR, FONE, FAX, EMAIL_JUR, SITE_JUR, "1A2|MSKCNPJ", CNPJ_IE}},
    // The administrator's site: Enter shows the "OUTROS" page, the focus stays.
    {"SIS_FRMCADASTRO_ADMINISTRADORA", {NOME, CONTATO_JUR, FONE, FAX, EMAIL_JUR, "1A.2|@OUTROS", "1A2|MSKCNPJ", CNPJ_IE}},
    {"SIS_FRMCADASTRO_TRANSPORTADORA", {NOME, CONTATO_JUR, FONE, FAX, EMAIL_JUR, SITE_JUR, "1A2|MSKCNPJ", CNPJ_IE}},
    // The guest's fax looks the number up, then goes on to the e-mail.
    {"SIS_FRMCADASTRO_CONVIDADO", {NOME, LIVRE, SEM_REGRA_MASCARA, FAX, LIVRE, LIVRE, "1A2|MSKCPF", nullptr}},
    // The partner's e-mail drops the comma only; Enter goes on to the complement kind.
    {"SIS_FRMCADASTRO_SOCIO", {NOME, LIVRE, SEM_REGRA_MASCARA, nullptr, "1A.2|CMBCOMPLEMENTO", nullptr, "1A2|MSKCPF", nullptr}},
    // Until a class is chosen the authorised entity shows no document: Enter in the trade name stays.
    {"SIS_FRMCADASTRO_RAZAOAUTO", {NOME, CONTATO_JUR, FONE, FAX, EMAIL_JUR, SITE_JUR, "1A2|TXTFANTASIA", nullptr}},
    // The condominium's phone looks the number up; the focus stays.
    {"SIS_FRMCADASTRO_CONDOMINIO",
     {NOME, LIVRE, SEM_REGRA_MASCARA, SEM_REGRA_MASCARA, LIVRE, LIVRE, "1A2|MSKCNPJ", CNPJ_LIVRE}},
    {"SIS_FRMCADASTRO_CONTADOR", {"1A,2|TXTCONTADOR", LIVRE, FONE, FAX, "1a,.2|", LIVRE, nullptr, "1A.2./-|TXTCRC"}},
    {"SIS_FRMCADASTRO_ARMAZEM",
     {NOME, LIVRE, SEM_REGRA_MASCARA, SEM_REGRA_MASCARA, "1A.2|*", nullptr, "1A2|TXTETIQUETA", CNPJ_LIVRE}},
    {"SIS_FRMCADASTRO_PSSERVICO",
     {NOME, LIVRE, SEM_REGRA_MASCARA, SEM_REGRA_MASCARA, "1A.2|*", nullptr, "1A2|TXTETIQUETA", CNPJ_LIVRE}},
    // The income source and the everyday supplier: only the name and the
    // trade name have rules (Enter in the trade name does nothing); the other
    // boxes take every key and Enter leaves the focus where it is.
    {"SIS_FRMCADASTRO_RENDA_GANHO", {NOME, LIVRE, SEM_REGRA_MASCARA, SEM_REGRA_MASCARA, LIVRE, nullptr, "1A2|", nullptr}},
    {"SIS_FRMCADASTRO_FORDIADIA", {NOME, LIVRE, SEM_REGRA_MASCARA, SEM_REGRA_MASCARA, LIVRE, nullptr, "1A2|", nullptr}},
};
#undef NOME
#undef CONTATO_JUR
#undef LIVRE
#undef FONE
#undef FAX
#undef SEM_REGRA_MASCARA
#undef EMAIL_JUR
#undef SITE_JUR
#undef CNPJ_IE
#undef CNPJ_LIVRE

// The box takes input as under an include, its page brought forward.
void aoAlcance(QWidget *w, QWidget *tela) {
    for (QWidget *p = w; p && p != tela; p = p->parentWidget()) {
        p->setEnabled(true);
        if (auto *pilha = qobject_cast<QStackedWidget *>(p->parentWidget())) pilha->setCurrentWidget(p);
    }
}

void esvaziar(QLineEdit *w) {
    if (auto *m = qobject_cast<MaskEdBox *>(w)) m->setMaskText(m->textoVazio());
    else w->clear();
    w->setCursorPosition(0);
}

// What "1a,.2" typed into the box leaves in it, and where Enter then takes
// the focus (the forms of the table above).
void conferirCaixa(TelaEntidade &t, QLineEdit *w, const QString &esperado) {
    esvaziar(w);
    w->setFocus();
    QTest::keyClicks(w, QStringLiteral("1a,.2"));
    EXPECT_EQ(w->text(), esperado.section(QLatin1Char('|'), 0, 0));
    esvaziar(w);
    w->setFocus();
    QTest::keyClick(w, Qt::Key_Return);
    const QString foco = t.focusWidget() ? t.focusWidget()->objectName() : QString();
    const QString enter = esperado.section(QLatin1Char('|'), 1);
    if (enter == QLatin1String("*")) EXPECT_NE(foco, w->objectName());
    else if (enter.startsWith(QLatin1Char('@'))) EXPECT_EQ(t.TABGERAL->tabText(t.TABGERAL->Tab()), enter.mid(1));
    else EXPECT_EQ(foco, enter.isEmpty() ? w->objectName() : enter);
}

// Each member's key rules of its data boxes: the keys each refuses and
// where Enter takes the focus.
TEST_P(MembrosDaFamilia, TeclasDasCaixasDeDados) {
    for (const TeclasMembro &m : TECLAS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        ASSERT_TRUE(operacao(t, t.perfil().operacoes.incluir));
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(CAIXAS[i]);
            auto *w = t.findChild<QLineEdit *>(QString::fromLatin1(CAIXAS[i]));
            if (!m.caixa[i]) {
                EXPECT_TRUE(!w || w->isHidden() || !w->isVisibleTo(&t) || !w->parentWidget()->isVisibleTo(&t));
                continue;
            }
            ASSERT_TRUE(w);
            aoAlcance(w, &t);
            ASSERT_TRUE(w->isVisibleTo(&t));
            conferirCaixa(t, w, QString::fromLatin1(m.caixa[i]));
        }
    }
}

// The boxes of the documents and of the address where a member's rule
// differs from the shared one (the shared IE and RG bring the address page
// forward on Enter; the shared number and complement refuse "," and "."),
// with two members that keep the shared rule. The box is shown as the class
// or the postal code would show it.
const struct {
    const char *classe, *caixa, *esperado;
} TECLAS_DOCUMENTO_E_ENDERECO[] = {
    {"SIS_FRMCADASTRO_CLIENTE", "TXTRG", "12|MSKCEP"},
    {"SIS_FRMCADASTRO_CLIENTE", "TXTCOMPLEMENTO", "1A2|"},
    {"SIS_FRMCADASTRO_SEGURADORA", "TXTIE", "1A,.2|"},
    {"SIS_FRMCADASTRO_SEGURADORA", "TXTRG", "1A,.2|"},
    {"SIS_FRMCADASTRO_SEGURADORA", "MSKCPF", "1.2.-|"},
    {"SIS_FRMCADASTRO_BANCO", "TXTIE", "1A,.2|"},
    {"SIS_FRMCADASTRO_TRANSPORTADORA", "TXTIE", "1A,.2|"},
    {"SIS_FRMCADASTRO_TRANSPORTADORA", "TXTRG", "1A,.2|"},
    {"SIS_FRMCADASTRO_TRANSPORTADORA", "MSKCPF", "12..-|"},
    // The supplier's state registration, RG and CPF, its numbers and
    // complements and the extra addresses' CNPJ have no key rule of their own.
    {"SIS_FRMCADASTRO_FORNECEDOR", "TXTIE", "1A,.2|"},
    {"SIS_FRMCADASTRO_FORNECEDOR", "TXTRG", "1A,.2|"},
    {"SIS_FRMCADASTRO_FORNECEDOR", "MSKCPF", "1.2.-|"},
    {"SIS_FRMCADASTRO_FORNECEDOR", "TXTNUMERO", "1A,.2|"},
    {"SIS_FRMCADASTRO_FORNECEDOR", "TXTCOMPLEMENTO", "1A,.2|"},
    {"SIS_FRMCADASTRO_FORNECEDOR", "TXTNUMERO_EE", "1A,.2|"},
    {"SIS_FRMCADASTRO_FORNECEDOR", "TXTNUMERO_EF", "1A,.2|"},
    {"SIS_FRMCADASTRO_FORNECEDOR", "MSKCNPJ_EE", "1A.2./-|"},
    {"SIS_FRMCADASTRO_FORNECEDOR", "MSKCNPJ_EF", "1A.2./-|"},
    // Nor do the public body's, the church's, the foundation's and the notary
    // office's RG and CPF.
    {"SIS_FRMCADASTRO_ORGAOPUBLICO", "TXTRG", "1A,.2|"},
    {"SIS_FRMCADASTRO_ORGAOPUBLICO", "MSKCPF", "1.2.-|"},
    {"SIS_FRMCADASTRO_IGREJA_GERAL", "TXTRG", "1A,.2|"},
    {"SIS_FRMCADASTRO_IGREJA_GERAL", "MSKCPF", "1.2.-|"},
    {"SIS_FRMCADASTRO_FUNDACAO", "TXTRG", "1A,.2|"},
    {"SIS_FRMCADASTRO_FUNDACAO", "MSKCPF", "1.2.-|"},
    {"SIS_FRMCADASTRO_CARTORIO", "TXTRG", "1A,.2|"},
    {"SIS_FRMCADASTRO_CARTORIO", "MSKCPF", "1.2.-|"},
    // Nor the income source's and the everyday supplier's number and complement.
    {"SIS_FRMCADASTRO_RENDA_GANHO", "TXTNUMERO", "1A,.2|"},
    {"SIS_FRMCADASTRO_RENDA_GANHO", "TXTCOMPLEMENTO", "1A,.2|"},
    {"SIS_FRMCADASTRO_FORDIADIA", "TXTNUMERO", "1A,.2|"},
    {"SIS_FRMCADASTRO_FORDIADIA", "TXTCOMPLEMENTO", "1A,.2|"},
    // The accountant's name takes every key; Enter there does nothing.
    {"SIS_FRMCADASTRO_CONTADOR", "TXTCONTADOR", "1A,.2|"},
    // The condominium's floors and units per floor take every key, as many
    // as their columns hold.
    {"SIS_FRMCADASTRO_CONDOMINIO", "TXTANDARES", "1A,.|"},
    {"SIS_FRMCADASTRO_CONDOMINIO", "TXTCJTOANDAR", "1A,.|"},
    {"SIS_FRMCADASTRO_CONDOMINIO", "TXTIE", "1A,.2|"},
    {"SIS_FRMCADASTRO_CONDOMINIO", "TXTNUMERO", "1A,.2|"},
    {"SIS_FRMCADASTRO_CONDOMINIO", "TXTCOMPLEMENTO", "1A,.2|"},
    // The guest's and the partner's complement: Enter goes on to the main contact.
    {"SIS_FRMCADASTRO_CONVIDADO", "TXTCOMPLEMENTO", "1A2|TXTCONTATOPRINCIPAL"},
    {"SIS_FRMCADASTRO_SOCIO", "TXTCOMPLEMENTO", "1A2|TXTCONTATOPRINCIPAL"},
    // The service provider's documents and address boxes have no key rule
    // of their own: every key reaches them and Enter leaves the focus there.
    {"SIS_FRMCADASTRO_PSSERVICO", "TXTIE", "1A,.2|"},
    {"SIS_FRMCADASTRO_PSSERVICO", "TXTRG", "1A,.2|"},
    {"SIS_FRMCADASTRO_PSSERVICO", "MSKCPF", "1.2.-|"},
    {"SIS_FRMCADASTRO_PSSERVICO", "TXTNUMERO", "1A,.2|"},
    {"SIS_FRMCADASTRO_PSSERVICO", "TXTCOMPLEMENTO", "1A,.2|"},
};

TEST_P(MembrosDaFamilia, TeclasDosDocumentosEDoEndereco) {
    for (const auto &c : TECLAS_DOCUMENTO_E_ENDERECO) {
        SCOPED_TRACE(std::string(c.classe) + " " + c.caixa);
        TelaEntidade &t = abrir(c.classe);
        ASSERT_TRUE(operacao(t, t.perfil().operacoes.incluir));
        auto *w = t.findChild<QLineEdit *>(QString::fromLatin1(c.caixa));
        ASSERT_TRUE(w);
        aoAlcance(w, &t);
        for (QWidget *p = w; p && p != &t; p = p->parentWidget())
            if (p->isHidden()) p->show();
        conferirCaixa(t, w, QString::fromLatin1(c.esperado));
    }
}

// A list statement that the database refuses, whatever ran the load from
// the direct search (Enter, a keystroke in the live mode, a match option),
// is recorded under the list loader's own code and name, each member's as
// its screen gives it (the notary office, the guest and the partner search
// on Enter only, never as the text is typed).
TEST_P(MembrosDaFamilia, FalhaDaListaNoLocalDaCarga) {
    const struct {
        const char *classe, *local, *nome;
    } membros[] = {
        {"SIS_FRMCADASTRO_CLIENTE", "S-0092-00086", "CARREGAR_GRIDSELRAZAO"},
        {"SIS_FRMCADASTRO_FORNECEDOR", "S-0093-00069", "CARREGAR_GRIDDADOS"},
        {"SIS_FRMCADASTRO_EMPRESA", "S-0110-00004", "CARREGAR_GRIDDADOS"},
        {"SIS_FRMCADASTRO_FUNCIONARIO", "S-0094-00026", "CARREGAR_GRIDDADOS"},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", "S-0553-00046", "CARREGAR_GRIDDADOS"},
        {"SIS_FRMCADASTRO_ORGAOPUBLICO", "S-0188-00066", "CARREGAR_GRIDDADOS"},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", "S497066", "CARREGAR_GRIDDADOS"},
        {"SIS_FRMCADASTRO_FUNDACAO", "S498066", "CARREGAR_GRIDDADOS"},
        {"SIS_FRMCADASTRO_CARTORIO", "S499059", "CARREGAR_GRIDDADOS"},
        {"SIS_FRMCADASTRO_ONG", "S496066", "CARREGAR_GRIDDADOS"},
        {"SIS_FRMCADASTRO_PSPUBLICO", "S-0495-00063", "CARREGAR_GRIDDADOS"},
        {"SIS_FRMCADASTRO_SINDICATO", "S519066", "CARREGAR_GRIDDADOS"},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", "S506066", "CARREGAR_GRIDDADOS"},
        {"SIS_FRMCADASTRO_SEGURADORA", "S505066", "CARREGAR_GRIDDADOS"},
        {"SIS_FRMCADASTRO_BANCO", "S042069", "CARREGAR_GRIDDADOS"},
        {"SIS_FRMCADASTRO_ADMINISTRADORA", "S209066", "CARREGAR_GRIDDADOS"},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", "S-0095-00056", "CARREGAR_GRIDDADOS"},
        {"SIS_FRMCADASTRO_CONVIDADO", "S187058", "CARREGAR_GRIDDADOS"},
        {"SIS_FRMCADASTRO_SOCIO", "S190052", "CARREGAR_GRIDDADOS"},
        {"SIS_FRMCADASTRO_RAZAOAUTO", "S-0189-00074", "CARREGAR_GRIDDADOS"},
        {"SIS_FRMCADASTRO_CONDOMINIO", "S186003", "CARREGAR_GRIDDADOS"},
        {"SIS_FRMCADASTRO_CONTADOR", "S-0091-00003", "CARREGAR_GRIDDADOS"},
        {"SIS_FRMCADASTRO_ARMAZEM", "S478053", "CARREGAR_GRIDDADOS"},
        {"SIS_FRMCADASTRO_PSSERVICO", "S525069", "CARREGAR_GRIDDADOS"},
        {"SIS_FRMCADASTRO_RENDA_GANHO", "S554046", "CARREGAR_GRIDDADOS"},
        {"SIS_FRMCADASTRO_FORDIADIA", "S554046", "CARREGAR_GRIDDADOS"},
    };
    static_assert(std::size(membros) == std::size(MEMBROS));
    const QList<std::pair<const char *, std::function<void(PesquisaCadastro &)>>> gatilhos{
        {"Enter", [](PesquisaCadastro &p) {
             p.TXTPESQUISA->setText(QStringLiteral("ALFA"));
             QTest::keyClick(p.TXTPESQUISA, Qt::Key_Return);
         }},
        {"digitacao", [](PesquisaCadastro &p) {
             p.LBLMNOMECLIENTE_Click();
             QTest::keyClicks(p.TXTPESQUISA, QStringLiteral("A"));
         }},
        {"opcao", [](PesquisaCadastro &p) {
             p.TXTPESQUISA->setText(QStringLiteral("ALFA"));
             p.OPTCOMECA->click();
         }},
    };
    for (const auto &m : membros)
        for (const auto &[nome, gatilho] : gatilhos) {
            SCOPED_TRACE(std::string(m.classe) + " " + nome);
            TelaEntidade &t = abrir(m.classe);
            if (QLatin1String(nome) == QLatin1String("digitacao") && !t.perfil().pesquisaViva) continue;
            ASSERT_TRUE(operacao(t, t.perfil().operacoes.consultar));
            escolher(t.pesquisa->CMBOPCAO, QStringLiteral("DIRETO GRID"));
            const QString &tabela = t.perfil().tabela;
            sql(QStringLiteral("ALTER TABLE %1 RENAME TO %1_FORA").arg(tabela));
            LOCAL_ERRO.clear();
            ROTINA_ERRO.clear();
            EXPECT_THROW(gatilho(*t.pesquisa), ProgramaEncerrado);
            sql(QStringLiteral("ALTER TABLE %1_FORA RENAME TO %1").arg(tabela));
            EXPECT_EQ(LOCAL_ERRO, m.local);
            EXPECT_EQ(ROTINA_ERRO, m.nome);
            t.BTCancel->click();
        }
}

// A street's postal code (kind 1) shown outside the include puts the
// address's number box first in the tab order, the focus staying where it
// is; a code of another kind leaves the order alone. The employee, the
// guest, the income source and the everyday supplier do it under the include
// too; the condominium never does.
TEST_P(MembrosDaFamilia, CepDeRuaPoeONumeroPrimeiroNaOrdem) {
    semearReferencias();
    sql("INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) "
        "VALUES (9004, '01002-000', 2, 1, 'DIREITA LADO PAR', 90501, 'E')");
    // The income source and the everyday supplier know their include by
    // another register's option text, which their own list never shows.
    const QStringList tambemNaInclusao{u"SIS_FRMCADASTRO_FUNCIONARIO"_s, u"SIS_FRMCADASTRO_CONVIDADO"_s,
                                       u"SIS_FRMCADASTRO_RENDA_GANHO"_s, u"SIS_FRMCADASTRO_FORDIADIA"_s};
    const QStringList nunca{u"SIS_FRMCADASTRO_CONDOMINIO"_s};
    int vistos = 0;
    for (const Membro &m : MEMBROS) {
        const QString classe = QString::fromLatin1(m.classe);
        for (const bool inclusao : {false, true}) {
            SCOPED_TRACE(classe.toStdString() + (inclusao ? " include" : " maintenance"));
            TelaEntidade &t = abrir(m.classe);
            const OperacoesCadastro &o = t.perfil().operacoes;
            if (inclusao) ASSERT_TRUE(operacao(t, o.incluir));
            else if (!operacao(t, o.reparar)) ASSERT_TRUE(operacao(t, o.consultar));
            t.CMBSEL->setFocus();
            QWidget *foco = t.focusWidget();
            for (BlocoEndereco *b : {t.endPrincipal, t.endEntrega, t.endFatura}) {
                if (!b || b->textoLivre()) continue;
                SCOPED_TRACE(b->TXTNUMERO->objectName().toStdString());
                ++vistos;
                b->LBLIDcep = QStringLiteral("9004");
                ASSERT_TRUE(b->MOSTRAR_CEP());
                EXPECT_FALSE(primeiroNaOrdemDaJanela(b->TXTNUMERO));
                b->LBLIDcep = QStringLiteral("9001");
                ASSERT_TRUE(b->MOSTRAR_CEP());
                const bool esperado = !nunca.contains(classe) && (!inclusao || tambemNaInclusao.contains(classe));
                EXPECT_EQ(primeiroNaOrdemDaJanela(b->TXTNUMERO), esperado);
                EXPECT_EQ(t.focusWidget(), foco);
            }
        }
    }
    EXPECT_GT(vistos, 2 * int(std::size(MEMBROS)));
}

// The cancel button carries the name the member's screen gives it.
TEST_P(MembrosDaFamilia, NomeDoBotaoCancelar) {
    const struct {
        const char *classe, *nome;
    } casos[] = {{"SIS_FRMCADASTRO_EMPRESA", "BTCANCELAR"}, {"SIS_FRMCADASTRO_FUNCIONARIO", "BTCANCELAR"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        EXPECT_EQ(t.BTCancel->objectName(), QString::fromLatin1(c.nome));
        EXPECT_EQ(t.BTCancel->text(), t.perfil().classeTela == QLatin1String("SIS_FRMCADASTRO_EMPRESA") ? u"Cancelar"_s
                                                                                                        : u"&Cancelar"_s);
        ASSERT_TRUE(operacao(t, t.perfil().operacoes.incluir));
        EXPECT_TRUE(t.BTCancel->isVisible());
        t.BTCancel->click();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_FALSE(t.BtSalvar->isVisible());
    }
}

// The contact button in the list mode of the maintenance operation: the
// estate agent and the insurer offer it there (their button layouts show it
// when the chosen process is their maintenance one); no other member does,
// and no member offers it in the list of the consult operation.
TEST_P(MembrosDaFamilia, BotaoContatoNaListaDaManutencao) {
    const QSet<QString> comContato{QStringLiteral("SIS_FRMCADASTRO_AGENTEIMOBILIARIO"),
                                   QStringLiteral("SIS_FRMCADASTRO_SEGURADORA")};
    int vistos = 0;
    for (const char *classe : MEMBROS_DA_FAMILIA) {
        SCOPED_TRACE(classe);
        TelaEntidade &t = abrir(classe);
        const OperacoesCadastro &o = t.perfil().operacoes;
        if (operacao(t, o.reparar)) {
            ++vistos;
            // A member whose maintenance opens no list keeps no button shown there either.
            if (!t.GRIDDADOS->isHidden())
                EXPECT_EQ(t.listas->BTCONTATO->isHidden(), !comContato.contains(QString::fromLatin1(classe)));
            t.BTCancel->click();
        }
        if (operacao(t, o.consultar)) EXPECT_TRUE(t.listas->BTCONTATO->isHidden());
    }
    EXPECT_GE(vistos, 20);
}

// The contact button under the include, member by member as its button
// layout gives it (its frame, the lists', is hidden in that mode).
TEST_P(MembrosDaFamilia, BotaoContatoNaInclusao) {
    const struct {
        const char *classe;
        bool contato;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", true},         {"SIS_FRMCADASTRO_FORNECEDOR", true},
        {"SIS_FRMCADASTRO_EMPRESA", true},         {"SIS_FRMCADASTRO_FUNCIONARIO", false},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", true},  {"SIS_FRMCADASTRO_ORGAOPUBLICO", false},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", false},   {"SIS_FRMCADASTRO_FUNDACAO", false},
        {"SIS_FRMCADASTRO_CARTORIO", false},       {"SIS_FRMCADASTRO_ONG", false},
        {"SIS_FRMCADASTRO_PSPUBLICO", false},      {"SIS_FRMCADASTRO_SINDICATO", false},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", false}, {"SIS_FRMCADASTRO_SEGURADORA", false},
        {"SIS_FRMCADASTRO_BANCO", true},           {"SIS_FRMCADASTRO_ADMINISTRADORA", true},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", false}, {"SIS_FRMCADASTRO_CONVIDADO", true},
        {"SIS_FRMCADASTRO_SOCIO", true},           {"SIS_FRMCADASTRO_RAZAOAUTO", false},
        {"SIS_FRMCADASTRO_CONDOMINIO", true},      {"SIS_FRMCADASTRO_CONTADOR", false},
        {"SIS_FRMCADASTRO_ARMAZEM", true},         {"SIS_FRMCADASTRO_PSSERVICO", true},
        {"SIS_FRMCADASTRO_RENDA_GANHO", false},    {"SIS_FRMCADASTRO_FORDIADIA", false},
    };
    ASSERT_EQ(std::size(casos), std::size(MEMBROS_DA_FAMILIA));
    int vistos = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        if (!operacao(t, t.perfil().operacoes.incluir)) continue;
        ++vistos;
        EXPECT_EQ(t.listas->BTCONTATO->isHidden(), !c.contato);
        t.BTCancel->click();
    }
    EXPECT_GE(vistos, 24);
}

// Where the focus stands after Enter on a postal code found under the
// include, a street's code (kind 1) and a code of another kind, each member
// as its own address display says: most enable the number box and move the
// focus there for a street's code only, leaving it in the postal-code box for
// another kind; the employee and the guest only enable the box and put it
// first in the tab order, the condominium has no such step, and the income
// source and the everyday supplier know their include by an option text their
// list never shows, so the focus stays in the postal-code box. A code the
// postal-code screen hands back leads on to the number only where the
// member's address display takes that step (null: the screen hands this
// member nothing back).
TEST_P(MembrosDaFamilia, FocoAposCepDeRuaNaInclusao) {
    semearReferencias();
    sql("INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) "
        "VALUES (9004, '01002-000', 2, 1, 'DIREITA LADO PAR', 90501, 'E')");
    const char *const NUMERO = "TXTNUMERO", *const CEP = "MSKCEP";
    const struct {
        const char *classe, *rua, *outro, *devolvido;  // null: no postal code
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", NUMERO, CEP, CEP},
        {"SIS_FRMCADASTRO_FORNECEDOR", NUMERO, CEP, CEP},
        {"SIS_FRMCADASTRO_EMPRESA", NUMERO, CEP, NUMERO},
        {"SIS_FRMCADASTRO_FUNCIONARIO", CEP, CEP, CEP},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", nullptr, nullptr, nullptr},  // a typed address, no postal code
        {"SIS_FRMCADASTRO_ORGAOPUBLICO", NUMERO, CEP, nullptr},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", NUMERO, CEP, nullptr},
        {"SIS_FRMCADASTRO_FUNDACAO", NUMERO, CEP, nullptr},
        {"SIS_FRMCADASTRO_CARTORIO", NUMERO, CEP, nullptr},
        {"SIS_FRMCADASTRO_ONG", NUMERO, CEP, nullptr},
        {"SIS_FRMCADASTRO_PSPUBLICO", NUMERO, CEP, CEP},
        {"SIS_FRMCADASTRO_SINDICATO", NUMERO, CEP, nullptr},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", NUMERO, CEP, nullptr},
        {"SIS_FRMCADASTRO_SEGURADORA", NUMERO, CEP, nullptr},
        {"SIS_FRMCADASTRO_BANCO", NUMERO, CEP, CEP},
        {"SIS_FRMCADASTRO_ADMINISTRADORA", NUMERO, CEP, NUMERO},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", NUMERO, CEP, NUMERO},
        {"SIS_FRMCADASTRO_CONVIDADO", CEP, CEP, CEP},
        {"SIS_FRMCADASTRO_SOCIO", NUMERO, CEP, nullptr},
        {"SIS_FRMCADASTRO_RAZAOAUTO", NUMERO, CEP, NUMERO},
        {"SIS_FRMCADASTRO_CONDOMINIO", CEP, CEP, nullptr},
        {"SIS_FRMCADASTRO_CONTADOR", NUMERO, CEP, NUMERO},
        {"SIS_FRMCADASTRO_ARMAZEM", NUMERO, CEP, nullptr},
        {"SIS_FRMCADASTRO_PSSERVICO", NUMERO, CEP, nullptr},
        {"SIS_FRMCADASTRO_RENDA_GANHO", CEP, CEP, nullptr},
        {"SIS_FRMCADASTRO_FORDIADIA", CEP, CEP, nullptr},
    };
    ASSERT_EQ(std::size(casos), std::size(MEMBROS));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        EXPECT_EQ(t.perfil().cepDevolvido, c.devolvido != nullptr);
        if (!c.rua) {
            EXPECT_TRUE(t.endPrincipal->textoLivre());
            continue;
        }
        for (const auto &[cep, tipo, foco] : {std::tuple{"01310-100", "1", c.rua}, std::tuple{"01002-000", "2", c.outro}}) {
            SCOPED_TRACE(cep);
            ASSERT_TRUE(operacao(t, t.perfil().operacoes.incluir));
            t.TABGERAL->setTab(1);
            MaskEdBox *caixa = t.endPrincipal->MSKCEP;
            t.endPrincipal->TXTNUMERO->clear();
            caixa->setFocus();
            caixa->setMaskText(QString::fromLatin1(cep));
            QTest::keyClick(caixa, Qt::Key_Return);
            ASSERT_EQ(t.endPrincipal->LBLTIPOCEP, QString::fromLatin1(tipo));
            ASSERT_NE(t.focusWidget(), nullptr);
            EXPECT_EQ(t.focusWidget()->objectName(), QString::fromLatin1(foco));
            t.BTCancel->click();
        }
        if (!c.devolvido) continue;
        // The postal-code screen writes the code's key and runs the display.
        ASSERT_TRUE(operacao(t, t.perfil().operacoes.incluir));
        t.TABGERAL->setTab(1);
        t.endPrincipal->TXTNUMERO->clear();
        t.endPrincipal->MSKCEP->setFocus();
        t.endPrincipal->LBLIDcep = QStringLiteral("9001");
        t.MOSTRAR_CEP();
        ASSERT_EQ(t.endPrincipal->LBLTIPOCEP, "1");
        ASSERT_NE(t.focusWidget(), nullptr);
        EXPECT_EQ(t.focusWidget()->objectName(), QString::fromLatin1(c.devolvido)) << "devolvido";
        t.BTCancel->click();
    }
}

// The contact list's load writes the entity type its member names into the
// type label, which the phone list after it and the list buttons then use;
// every other member lists and hands on the type the record was shown with.
TEST_P(MembrosDaFamilia, TipoDaListaDeContatos) {
    const QHash<QString, QString> proprio{{u"SIS_FRMCADASTRO_PSSERVICO"_s, u"26"_s}};
    for (const Membro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        t.LBLCRS = QStringLiteral("1");
        t.LBLIDtRS = QStringLiteral("99");
        t.CARREGAR_GRIDCONTATO();
        EXPECT_EQ(t.LBLIDtRS, proprio.value(QString::fromLatin1(m.classe), u"99"_s));
    }
}

// Rules of the screens, not of the data: one engine. (On the server the
// program's database is made once by its first suite, before this one wires
// the members' tables and catalogue rows.)
// The cancel beside a principal's selection, for the members that pick a
// principal: the client's abandons the principal picked in it (what the
// record held before comes back); the authorised entity's only closes the selection,
// the principal picked kept in its labels for the save.
TEST_P(MembrosDaFamilia, CancelarASelecaoDoPrincipal) {
    sql("INSERT INTO SIS_RS_CLIENTE (IDcRS, IDtRS, RAZAO_SOCIAL, CLASSE, SIT_REG) VALUES (1, 1, 'PRINCIPAL ALFA', 'J', 'E')");
    const QString alfa = valor("SELECT CRS FROM SIS_RS_CLIENTE WHERE RAZAO_SOCIAL = 'PRINCIPAL ALFA'").toString();
    const struct {
        const char *classe, *cadastro;
        bool desfaz;
    } casos[] = {{"SIS_FRMCADASTRO_CLIENTE", "SUBCLIENTE", true},
                 {"SIS_FRMCADASTRO_RAZAOAUTO", "AUTORIZADO A RETIRAR", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        ASSERT_TRUE(operacao(t, t.perfil().operacoes.incluir));
        escolher(t.CMBCADASTRO, QString::fromLatin1(c.cadastro));
        ASSERT_FALSE(t.FRASELRAZAO->isHidden());
        const QString antes = t.LBLCRS_PRI, nomeAntes = t.LBLRAZAOPRINCIPAL;
        ASSERT_NE(antes, alfa);
        if (t.CMBTIPORAZAO->isEnabled()) escolher(t.CMBTIPORAZAO, QStringLiteral("CLIENTE"));
        escolher(t.CMBRAZAOSOCIAL, QStringLiteral("PRINCIPAL ALFA"));
        ASSERT_EQ(t.LBLCRS_PRI, alfa);
        t.BTCANCELAR_RS->click();
        EXPECT_TRUE(t.FRASELRAZAO->isHidden());
        EXPECT_TRUE(t.FRACLIENTEPRINCIPAL->isHidden());
        EXPECT_EQ(t.LBLCRS_PRI, c.desfaz ? antes : alfa);
        EXPECT_EQ(t.LBLRAZAOPRINCIPAL, c.desfaz ? nomeAntes : QStringLiteral("PRINCIPAL ALFA"));
    }
}

// The fonts of the record's key and of the name boxes, each member as its
// own field list gives them: the insurer's key label is bold and its name,
// trade-name and label boxes bold 12-point; the bank's key label bold and its
// agency, check-digit, name and trade-name boxes bold 12-point. Every other
// member's list gives none, and its boxes keep the screen's font.
TEST_P(MembrosDaFamilia, FontesDosCampos) {
    struct Fonte {
        const char *campo;
        int pontos;  // 0: the screen's own size
    };
    const QList<Fonte> seguradora{{"LBLCRS", 0}, {"TXTNOMECLIENTE", 12}, {"TXTFANTASIA", 12}, {"TXTETIQUETA", 12}};
    const QList<Fonte> banco{{"LBLCRS", 0},        {"TXTAGENCIA", 12}, {"TXTDV_AGENCIA", 12},
                             {"TXTNOMECLIENTE", 12}, {"TXTFANTASIA", 12}};
    const QStringList campos{u"LBLCRS"_s, u"TXTNOMECLIENTE"_s, u"TXTFANTASIA"_s, u"TXTETIQUETA"_s,
                             u"TXTAGENCIA"_s, u"TXTDV_AGENCIA"_s};
    const struct {
        const char *classe;
        QList<Fonte> fontes;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", {}},         {"SIS_FRMCADASTRO_FORNECEDOR", {}},
        {"SIS_FRMCADASTRO_EMPRESA", {}},         {"SIS_FRMCADASTRO_FUNCIONARIO", {}},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", {}},  {"SIS_FRMCADASTRO_ORGAOPUBLICO", {}},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", {}},    {"SIS_FRMCADASTRO_FUNDACAO", {}},
        {"SIS_FRMCADASTRO_CARTORIO", {}},        {"SIS_FRMCADASTRO_ONG", {}},
        {"SIS_FRMCADASTRO_PSPUBLICO", {}},       {"SIS_FRMCADASTRO_SINDICATO", {}},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", {}}, {"SIS_FRMCADASTRO_SEGURADORA", seguradora},
        {"SIS_FRMCADASTRO_BANCO", banco},        {"SIS_FRMCADASTRO_ADMINISTRADORA", {}},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", {}},  {"SIS_FRMCADASTRO_CONVIDADO", {}},
        {"SIS_FRMCADASTRO_SOCIO", {}},           {"SIS_FRMCADASTRO_RAZAOAUTO", {}},
        {"SIS_FRMCADASTRO_CONDOMINIO", {}},      {"SIS_FRMCADASTRO_CONTADOR", {}},
        {"SIS_FRMCADASTRO_ARMAZEM", {}},         {"SIS_FRMCADASTRO_PSSERVICO", {}},
        {"SIS_FRMCADASTRO_RENDA_GANHO", {}},     {"SIS_FRMCADASTRO_FORDIADIA", {}},
    };
    ASSERT_EQ(std::size(casos), std::size(MEMBROS_DA_FAMILIA));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        const QFont tela = t.font();
        for (const QString &campo : campos) {
            SCOPED_TRACE(campo.toStdString());
            QWidget *w = nullptr;
            for (QWidget *x : t.findChildren<QWidget *>(campo))
                if (qobject_cast<QLabel *>(x) || qobject_cast<QLineEdit *>(x)) w = x;
            if (!w) continue;
            const auto f = std::find_if(c.fontes.begin(), c.fontes.end(),
                                        [&](const Fonte &x) { return campo == QLatin1String(x.campo); });
            const bool propria = f != c.fontes.end();
            EXPECT_EQ(w->font().bold(), propria);
            EXPECT_EQ(w->font().pointSize(), propria && f->pontos ? f->pontos : tela.pointSize());
        }
    }
}

// The tool tip of the CNPJ's caption: the company's document alone where the
// member's field list names it so (the public service provider, the insurer,
// the bank, the administrator), both documents on every other screen.
TEST_P(MembrosDaFamilia, DicaDoDocumento) {
    const QString ambos = u"CPF-CADASTRO DE PESSOA FISICA -CNPJ-CADASTRO DE PESSOA JURIDICA"_s;
    const QString cnpj = u"CNPJ-CADASTRO NACIONAL DE PESSOA JURIDICA"_s;
    const QStringList soCnpj{u"SIS_FRMCADASTRO_PSPUBLICO"_s, u"SIS_FRMCADASTRO_SEGURADORA"_s, u"SIS_FRMCADASTRO_BANCO"_s,
                             u"SIS_FRMCADASTRO_ADMINISTRADORA"_s};
    for (const char *classe : MEMBROS_DA_FAMILIA) {
        SCOPED_TRACE(classe);
        TelaEntidade &t = abrir(classe);
        EXPECT_EQ(t.LBLMCPFCNPJ->toolTip(), soCnpj.contains(QLatin1String(classe)) ? cnpj : ambos);
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, MembrosDaFamilia, ::testing::Values(korv::Motor::SQLite), korv::teste::nomeMotor);

}  // namespace
