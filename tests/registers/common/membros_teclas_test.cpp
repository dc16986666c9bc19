// Keys and Enter of the register family as tables over the members: what
// Enter on a postal code writes into the session's context, which lists take
// typed text, the e-mail box's check on leaving it, the members' own key
// rules and Enter steps, the IE options' clicks and the IE indicator's pick.
#include "apoio_teste.h"
#include "fixture_entidade.h"
#include "ligar_membros_teste.h"
#include "regras_caixas_teste.h"
#include "tela_membro_teste.h"
#include "address/receptor_cep.h"
#include "core/globais.h"
#include "registers/common/cadastro_endereco.h"
#include "registers/common/cadastro_pesquisa.h"
#include "registers/common/tela_entidade.h"
#include "platform/maskedit.h"

#include <QComboBox>
#include <QObject>
#include <QStackedWidget>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// The box takes input as under an include, its page brought forward.
void aoAlcance(QWidget *w, QWidget *tela) {
    for (QWidget *p = w; p && p != tela; p = p->parentWidget()) {
        p->setEnabled(true);
        if (auto *pilha = qobject_cast<QStackedWidget *>(p->parentWidget())) pilha->setCurrentWidget(p);
    }
}

class TeclasDosMembros : public TelaAtivaDeMembroTeste {
protected:
    void SetUp() override {
        ligarMembrosDaFamilia();
        EntidadeTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        semearReferencias();
    }
};

// What Enter on a postal code found writes into the session's context: the
// screen's mode and display name (the context the postal-code screen and the
// city's pick list read), and the code typed into CEP_INFORMADO, which the
// postal-code screen reads. Per member: the main address, and the delivery
// and billing addresses where the member has them (null: none).
TEST_P(TeclasDosMembros, EnterNoCepEscreveOContexto) {
    struct Globais {
        bool contexto, cepInformado;
    };
    const Globais PADRAO{true, false};
    const struct {
        const char *classe;
        Globais principal;
        std::optional<Globais> extras;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", PADRAO, PADRAO},
        {"SIS_FRMCADASTRO_FORNECEDOR", PADRAO, PADRAO},
        // The company's delivery and billing codes write only the code typed.
        {"SIS_FRMCADASTRO_EMPRESA", PADRAO, Globais{false, true}},
        {"SIS_FRMCADASTRO_FUNCIONARIO", PADRAO, {}},
        {"SIS_FRMCADASTRO_ORGAOPUBLICO", PADRAO, {}},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", PADRAO, {}},
        {"SIS_FRMCADASTRO_FUNDACAO", PADRAO, {}},
        {"SIS_FRMCADASTRO_CARTORIO", PADRAO, {}},
        {"SIS_FRMCADASTRO_ONG", PADRAO, {}},
        {"SIS_FRMCADASTRO_PSPUBLICO", PADRAO, {}},
        {"SIS_FRMCADASTRO_SINDICATO", PADRAO, {}},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", PADRAO, {}},
        {"SIS_FRMCADASTRO_SEGURADORA", PADRAO, {}},
        {"SIS_FRMCADASTRO_BANCO", PADRAO, {}},
        {"SIS_FRMCADASTRO_ADMINISTRADORA", PADRAO, {}},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", PADRAO, {}},
        {"SIS_FRMCADASTRO_CONVIDADO", PADRAO, {}},
        // The partner-shareholder's Enter writes the code typed too.
        {"SIS_FRMCADASTRO_SOCIO", Globais{true, true}, {}},
        {"SIS_FRMCADASTRO_RAZAOAUTO", PADRAO, {}},
        {"SIS_FRMCADASTRO_CONDOMINIO", PADRAO, {}},
        {"SIS_FRMCADASTRO_CONTADOR", PADRAO, {}},
        {"SIS_FRMCADASTRO_ARMAZEM", PADRAO, {}},
        {"SIS_FRMCADASTRO_PSSERVICO", PADRAO, {}},
        {"SIS_FRMCADASTRO_RENDA_GANHO", PADRAO, {}},
        {"SIS_FRMCADASTRO_FORDIADIA", PADRAO, {}},
    };
    // The foreign supplier types its address: it has no postal-code box.
    ASSERT_EQ(std::size(casos), 25u);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        ASSERT_TRUE(escolherOperacao(t, t.perfil().operacoes.incluir));
        EXPECT_EQ(t.endEntrega != nullptr, c.extras.has_value());
        for (BlocoEndereco *b : {t.endPrincipal, t.endEntrega, t.endFatura}) {
            if (!b) continue;
            SCOPED_TRACE(b->MSKCEP->objectName().toStdString());
            const Globais &g = b == t.endPrincipal ? c.principal : *c.extras;
            MODO_TELA_SALVO = QStringLiteral("MODO ANTERIOR");
            TELA_CHAMADORA = QStringLiteral("CHAMADORA ANTERIOR");
            CEP_INFORMADO = QStringLiteral("CEP ANTERIOR");
            b->MSKCEP->setMaskText(QStringLiteral("01310-100"));
            b->MSKCEP->setFocus();
            QTest::keyClick(b->MSKCEP, Qt::Key_Return);
            ASSERT_EQ(b->LBLIDcep, "9001");
            EXPECT_EQ(MODO_TELA_SALVO, g.contexto ? t.LBLPROCESSO : u"MODO ANTERIOR"_s);
            EXPECT_EQ(TELA_CHAMADORA, g.contexto ? t.perfil().nomeTela : u"CHAMADORA ANTERIOR"_s);
            EXPECT_EQ(CEP_INFORMADO, g.cepInformado ? u"01310-100"_s : u"CEP ANTERIOR"_s);
        }
    }
}

// The lists of the record's pages and of the search that take a typed text
// (the operation list and the direct search's field list aside: their own
// rules): what is typed stays a text, and only a pick from the list runs
// its rule. Every other list drops the keys typed or picks by the key.
TEST_P(TeclasDosMembros, ListasQueTomamTexto) {
    const QStringList nenhuma;
    const QStringList complemento{u"CMBCOMPLEMENTO"_s};
    const QStringList modelo{u"CMBCOMPLEMENTO"_s, u"CMBOPCAO"_s, u"CMBORDENAR"_s};
    const QStringList comEspecie{u"CMBCOMPLEMENTO"_s, u"CMBESPECIE"_s, u"CMBOPCAO"_s, u"CMBORDENAR"_s};
    const struct {
        const char *classe;
        QStringList listas;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", nenhuma},
        {"SIS_FRMCADASTRO_FORNECEDOR", {u"CMBATIVIDADE"_s, u"CMBATUACAO"_s, u"CMBCADASTRO"_s, u"CMBESPECIE"_s}},
        {"SIS_FRMCADASTRO_EMPRESA", nenhuma},
        // The employee's species box holds its one species as a text, with no list.
        {"SIS_FRMCADASTRO_FUNCIONARIO", {u"CMBESPECIE"_s, u"CMBOPCAO"_s, u"CMBORDENAR"_s}},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO",
         {u"CMBATIVIDADE"_s, u"CMBATUACAO"_s, u"CMBCADASTRO"_s, u"CMBESPECIE"_s, u"CMBORDENAR"_s, u"CMBPAIS"_s,
          u"CMBPESQUISA"_s, u"CMBSELPESQUISA"_s}},
        {"SIS_FRMCADASTRO_ORGAOPUBLICO", complemento},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", complemento},
        {"SIS_FRMCADASTRO_FUNDACAO", modelo},
        {"SIS_FRMCADASTRO_CARTORIO", modelo},
        {"SIS_FRMCADASTRO_ONG", modelo},
        {"SIS_FRMCADASTRO_PSPUBLICO", comEspecie},
        {"SIS_FRMCADASTRO_SINDICATO", comEspecie},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", comEspecie + QStringList{u"CMBINDICADORIE"_s}},
        {"SIS_FRMCADASTRO_SEGURADORA", {u"CMBCOMPLEMENTO"_s, u"CMBESPECIE"_s, u"CMBOPCAO"_s}},
        {"SIS_FRMCADASTRO_BANCO", {u"CMBBANCO"_s, u"CMBESPECIE_RS"_s, u"CMBTIPO_RS"_s}},
        {"SIS_FRMCADASTRO_ADMINISTRADORA", {u"CMBCADASTRO"_s}},
        {"SIS_FRMCADASTRO_TRANSPORTADORA",
         {u"CMBCADASTRO"_s, u"CMBMODAL_TRANSPORTE"_s, u"CMBNOME_FRETE"_s, u"CMBOPCAO"_s, u"CMBORDENAR"_s,
          u"CMBPESQUISA"_s, u"CMBSELPESQUISA"_s}},
        {"SIS_FRMCADASTRO_CONVIDADO",
         {u"CMBBAIRRO_CST"_s, u"CMBCIDADE_CST"_s, u"CMBCOMPLEMENTO"_s, u"CMBESTADO_CST"_s, u"CMBLOGRADOURO_CST"_s, u"CMBORDENAR"_s,
          u"CMBPESQUISA"_s, u"CMBSELPESQUISA"_s}},
        // The partner's order list has no key rule of its own.
        {"SIS_FRMCADASTRO_SOCIO", {u"CMBCOMPLEMENTO"_s, u"CMBINDICADORIE"_s, u"CMBORDENAR"_s}},
        {"SIS_FRMCADASTRO_RAZAOAUTO", {u"CMBORDENAR"_s}},
        // The condominium's type list has no key rule of its own.
        {"SIS_FRMCADASTRO_CONDOMINIO", {u"CMBORDENAR"_s, u"CMBTIPOCONDOMINIO"_s}},
        {"SIS_FRMCADASTRO_CONTADOR", complemento},
        {"SIS_FRMCADASTRO_ARMAZEM", nenhuma},
        {"SIS_FRMCADASTRO_PSSERVICO", nenhuma},
        {"SIS_FRMCADASTRO_RENDA_GANHO", {u"CMBESPECIE"_s, u"CMBPESQUISA"_s, u"CMBSELPESQUISA"_s}},
        {"SIS_FRMCADASTRO_FORDIADIA", {u"CMBPESQUISA"_s, u"CMBSELPESQUISA"_s}},
    };
    ASSERT_EQ(std::size(casos), 26u);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        QStringList digitaveis;
        for (QComboBox *b : t.findChildren<QComboBox *>()) {
            const QString nome = b->objectName();
            // The direct search's own order list stays hidden: the order frame's serves it.
            if (nome == QLatin1String("CMBORDENAR") && b != t.pesquisa->CMBORDENAR) continue;
            if (b->isEditable() && nome != QLatin1String("CMBSEL") && nome != QLatin1String("CMBPESQUISARPOR") &&
                !digitaveis.contains(nome))
                digitaveis << nome;
        }
        digitaveis.sort();
        QStringList esperadas = c.listas;
        esperadas.sort();
        EXPECT_EQ(digitaveis, esperadas);
        // A text typed there is kept as typed and picks nothing.
        ASSERT_TRUE(escolherOperacao(t, t.perfil().operacoes.incluir));
        for (const QString &nome : c.listas) {
            auto *b = t.findChild<QComboBox *>(nome);
            ASSERT_TRUE(b) << nome.toStdString();
            if (!b->isVisibleTo(&t) || !b->isEnabled()) continue;
            SCOPED_TRACE(nome.toStdString());
            int escolhas = 0;
            const auto conexao = QObject::connect(b, &QComboBox::activated, [&](int) { ++escolhas; });
            b->setCurrentIndex(-1);
            b->setFocus();
            // The first letter of an entry, which a list that takes no text would pick.
            const QString letra = b->count() ? b->itemText(0).left(1) : u"X"_s;
            QTest::keyClicks(b, letra);
            QObject::disconnect(conexao);
            EXPECT_EQ(b->currentText(), letra);
            EXPECT_EQ(escolhas, 0);
        }
    }
}

// Leaving the e-mail box with an address its form refuses: the members whose
// screen checks it on leaving empty the box; the others keep the text typed.
TEST_P(TeclasDosMembros, EmailRecusadoAoSair) {
    const struct {
        const char *classe;
        bool esvazia;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", true},        {"SIS_FRMCADASTRO_FORNECEDOR", true},
        {"SIS_FRMCADASTRO_EMPRESA", false},       {"SIS_FRMCADASTRO_FUNCIONARIO", false},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", true}, {"SIS_FRMCADASTRO_ORGAOPUBLICO", true},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", true},   {"SIS_FRMCADASTRO_FUNDACAO", true},
        {"SIS_FRMCADASTRO_CARTORIO", true},       {"SIS_FRMCADASTRO_ONG", true},
        {"SIS_FRMCADASTRO_PSPUBLICO", true},      {"SIS_FRMCADASTRO_SINDICATO", true},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", true}, {"SIS_FRMCADASTRO_SEGURADORA", true},
        {"SIS_FRMCADASTRO_BANCO", true},          {"SIS_FRMCADASTRO_ADMINISTRADORA", true},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", true}, {"SIS_FRMCADASTRO_CONVIDADO", true},
        {"SIS_FRMCADASTRO_SOCIO", true},          {"SIS_FRMCADASTRO_RAZAOAUTO", true},
        // The condominium, the accounting firm, the income source and the
        // everyday supplier check no e-mail on leaving its box.
        {"SIS_FRMCADASTRO_CONDOMINIO", false},    {"SIS_FRMCADASTRO_CONTADOR", false},
        {"SIS_FRMCADASTRO_ARMAZEM", true},        {"SIS_FRMCADASTRO_PSSERVICO", true},
        {"SIS_FRMCADASTRO_RENDA_GANHO", false},   {"SIS_FRMCADASTRO_FORDIADIA", false},
    };
    ASSERT_EQ(std::size(casos), 26u);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        ASSERT_TRUE(escolherOperacao(t, t.perfil().operacoes.incluir));
        aoAlcance(t.TXTEMAIL, &t);
        ASSERT_TRUE(t.TXTEMAIL->isVisible());
        t.TXTEMAIL->setFocus();
        t.TXTEMAIL->setText(QStringLiteral("AB@C"));
        dlg->limpar();
        t.TXTNOMECLIENTE->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(t.TXTEMAIL->text().isEmpty(), c.esvazia) << t.TXTEMAIL->text().toStdString();
    }
}

// Keys and Enter in the class list (and in the administrator's type list,
// which takes typed text): no key is typed into the class, Enter included,
// as every member's class drops each key (""): the class is picked from its
// list. Null: the member shows no class list.
TEST_P(TeclasDosMembros, EnterNaListaDaClasse) {
    const char *const FICA = "";
    const struct {
        const char *classe, *lista, *enter;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", "CMBCLASSE", FICA},
        {"SIS_FRMCADASTRO_FORNECEDOR", "CMBCLASSE", FICA},
        {"SIS_FRMCADASTRO_EMPRESA", "CMBCLASSE", FICA},
        {"SIS_FRMCADASTRO_FUNCIONARIO", "CMBCLASSE", nullptr},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", "CMBCLASSE", nullptr},
        {"SIS_FRMCADASTRO_ORGAOPUBLICO", "CMBCLASSE", FICA},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", "CMBCLASSE", FICA},
        {"SIS_FRMCADASTRO_FUNDACAO", "CMBCLASSE", FICA},
        {"SIS_FRMCADASTRO_CARTORIO", "CMBCLASSE", FICA},
        {"SIS_FRMCADASTRO_ONG", "CMBCLASSE", FICA},
        {"SIS_FRMCADASTRO_PSPUBLICO", "CMBCLASSE", nullptr},
        {"SIS_FRMCADASTRO_SINDICATO", "CMBCLASSE", nullptr},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", "CMBCLASSE", FICA},
        {"SIS_FRMCADASTRO_SEGURADORA", "CMBCLASSE", FICA},
        {"SIS_FRMCADASTRO_BANCO", "CMBCLASSE", nullptr},
        // The administrator's type opens the include: Enter there does nothing.
        {"SIS_FRMCADASTRO_ADMINISTRADORA", "CMBCADASTRO", FICA},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", "CMBCLASSE", FICA},
        {"SIS_FRMCADASTRO_CONVIDADO", "CMBCLASSE", nullptr},
        {"SIS_FRMCADASTRO_SOCIO", "CMBCLASSE", FICA},
        {"SIS_FRMCADASTRO_RAZAOAUTO", "CMBCLASSE", FICA},
        {"SIS_FRMCADASTRO_CONDOMINIO", "CMBCLASSE", nullptr},
        {"SIS_FRMCADASTRO_CONTADOR", "CMBCLASSE", nullptr},
        {"SIS_FRMCADASTRO_ARMAZEM", "CMBCLASSE", FICA},
        {"SIS_FRMCADASTRO_PSSERVICO", "CMBCLASSE", FICA},
        {"SIS_FRMCADASTRO_RENDA_GANHO", "CMBCLASSE", nullptr},
        {"SIS_FRMCADASTRO_FORDIADIA", "CMBCLASSE", nullptr},
    };
    ASSERT_EQ(std::size(casos), 26u);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        ASSERT_TRUE(escolherOperacao(t, t.perfil().operacoes.incluir));
        auto *lista = t.findChild<QComboBox *>(QString::fromLatin1(c.lista));
        ASSERT_TRUE(lista);
        if (!c.enter) {
            EXPECT_FALSE(lista->isVisibleTo(&t));
            continue;
        }
        aoAlcance(lista, &t);
        ASSERT_TRUE(lista->isVisibleTo(&t));
        // A class chosen, so that its document box shows.
        if (const int j = lista->findText(u"PESSOA JURIDICA"_s); lista == t.CMBCLASSE && lista->isEnabled() && j >= 0) {
            lista->setCurrentIndex(j);
            emit lista->activated(j);
        }
        lista->setFocus();
        const QString antes = lista->currentText();
        if (!lista->isEditable()) {
            QTest::keyClicks(lista, u"P"_s);
            EXPECT_EQ(lista->currentText(), antes);
        }
        // A class the include locks takes no key at all.
        if (!lista->isEnabled()) continue;
        QTest::keyClick(lista, Qt::Key_Return);
        QWidget *foco = t.focusWidget();
        if (*c.enter) EXPECT_NE(foco, lista) << lista->currentText().toStdString();
        else EXPECT_EQ(foco, lista) << (foco ? foco->objectName().toStdString() : "");
    }
}

// The public body's, the church's, the foundation's and the notary office's
// RG and CPF boxes have no rule of their own and leaving the CPF or the state
// registration checks nothing.
TEST_P(TeclasDosMembros, DocumentosDoModeloSemChecagemAoSair) {
    for (const char *classe : {"SIS_FRMCADASTRO_ORGAOPUBLICO", "SIS_FRMCADASTRO_IGREJA_GERAL", "SIS_FRMCADASTRO_FUNDACAO",
                               "SIS_FRMCADASTRO_CARTORIO"}) {
        TelaEntidade &t = abrir(classe);
        ASSERT_TRUE(escolherOperacao(t, t.perfil().operacoes.incluir));
        verificarRegrasCaixas(t, *dlg, RegrasCaixas{"1A,.2", nullptr, nullptr, nullptr, false, false, std::nullopt}, classe);
    }
}

// The state registration of a company under the include: whether a click
// on "ISENTO" writes the word and locks the box (null: no option pair shown);
// whether a pick of the IE indicator "1" empties a registration typed before
// (null: no indicator to pick); and whether a foreign class ("ESTRANGEIRO")
// still shows the indicator (null: no such class). The kind or species a
// member's include starts without may keep the pair or the indicator from
// showing yet.
TEST_P(TeclasDosMembros, OpcoesEIndicadorDaInscricao) {
    using B = std::optional<bool>;
    const B nao = false, sim = true, nada;
    const struct {
        const char *classe;
        B opcaoAge, indicadorEsvazia, indicadorNoEstrangeiro;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", sim, nao, nada},
        // The supplier's options only mark the choice; its foreign class
        // shows no document and no indicator.
        {"SIS_FRMCADASTRO_FORNECEDOR", nao, nao, nao},
        {"SIS_FRMCADASTRO_EMPRESA", sim, nao, nada},
        {"SIS_FRMCADASTRO_FUNCIONARIO", nada, nada, nada},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", nada, nada, nada},
        {"SIS_FRMCADASTRO_ORGAOPUBLICO", nada, nada, nada},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", nada, nada, nada},
        {"SIS_FRMCADASTRO_FUNDACAO", nada, nada, nada},
        {"SIS_FRMCADASTRO_CARTORIO", nada, nada, nada},
        {"SIS_FRMCADASTRO_ONG", nada, nada, nada},
        {"SIS_FRMCADASTRO_PSPUBLICO", sim, nada, nada},
        {"SIS_FRMCADASTRO_SINDICATO", sim, nada, nada},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", sim, nao, nada},
        // The insurer's indicator empties the registration first.
        {"SIS_FRMCADASTRO_SEGURADORA", nada, sim, nada},
        {"SIS_FRMCADASTRO_BANCO", sim, nada, nada},
        {"SIS_FRMCADASTRO_ADMINISTRADORA", sim, nada, nada},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", sim, nao, nada},
        {"SIS_FRMCADASTRO_CONVIDADO", nada, nada, nada},
        {"SIS_FRMCADASTRO_SOCIO", nao, nao, nada},
        {"SIS_FRMCADASTRO_RAZAOAUTO", sim, nada, nada},
        {"SIS_FRMCADASTRO_CONDOMINIO", sim, nada, nada},
        {"SIS_FRMCADASTRO_CONTADOR", nada, nada, nada},
        // The warehouse's options have no click handling; its foreign class,
        // as the service provider's, shows no indicator either.
        {"SIS_FRMCADASTRO_ARMAZEM", nao, nao, nao},
        {"SIS_FRMCADASTRO_PSSERVICO", nada, sim, nao},
        {"SIS_FRMCADASTRO_RENDA_GANHO", nada, nada, nada},
        {"SIS_FRMCADASTRO_FORDIADIA", nada, nada, nada},
    };
    ASSERT_EQ(std::size(casos), 26u);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        ASSERT_TRUE(escolherOperacao(t, t.perfil().operacoes.incluir));
        auto classe = [&](const QString &texto) {
            const int i = t.CMBCLASSE->findText(texto);
            if (i < 0 || !t.CMBCLASSE->isEnabled()) return;
            t.CMBCLASSE->setCurrentIndex(i);
            emit t.CMBCLASSE->activated(i);
        };
        classe(u"PESSOA JURIDICA"_s);
        const bool opcoes = t.OPTISENTO->isVisibleTo(&t);
        EXPECT_EQ(opcoes, c.opcaoAge.has_value());
        if (opcoes && c.opcaoAge) {
            t.TXTIE->setEnabled(true);
            t.TXTIE->setText(u"123"_s);
            t.OPTISENTO->click();
            EXPECT_EQ(t.TXTIE->text(), *c.opcaoAge ? u"ISENTO"_s : u"123"_s);
            EXPECT_EQ(t.TXTIE->isEnabled(), !*c.opcaoAge);
        }
        const int um = t.CMBINDICADORIE->findText(u"1-CONTRIBUINTE DO ICMS"_s);
        const bool indicador = t.CMBINDICADORIE->isVisibleTo(&t) && t.CMBINDICADORIE->isEnabled() && um >= 0;
        EXPECT_EQ(indicador, c.indicadorEsvazia.has_value());
        if (indicador && c.indicadorEsvazia) {
            t.TXTIE->setEnabled(true);
            t.TXTIE->setText(u"110042490114"_s);
            t.CMBINDICADORIE->setCurrentIndex(um);
            emit t.CMBINDICADORIE->activated(um);
            EXPECT_EQ(t.LBLCODIDIE, "1");
            EXPECT_EQ(t.TXTIE->text(), *c.indicadorEsvazia ? QString() : u"110042490114"_s);
        }
        const bool estrangeiro = t.CMBCLASSE->findText(u"ESTRANGEIRO"_s) >= 0;
        EXPECT_EQ(estrangeiro, c.indicadorNoEstrangeiro.has_value());
        if (estrangeiro && c.indicadorNoEstrangeiro) {
            classe(u"ESTRANGEIRO"_s);
            EXPECT_EQ(t.CMBINDICADORIE->isVisibleTo(&t), *c.indicadorNoEstrangeiro);
            // A company again shows it.
            classe(u"PESSOA JURIDICA"_s);
            EXPECT_TRUE(t.CMBINDICADORIE->isVisibleTo(&t));
        }
    }
}

// The class routine run on a class text that is neither a person nor a
// company hides the four document boxes and their two captions and enables
// the IE indicator, which stays in sight ('v') or, where the member's class
// routine first hides it with its caption for every class, stays hidden
// ('o'). Then the person class sets the indicator's text to the exempt one
// with its list as it stood: an emptied list stays empty. Null: the member
// shows no class or no IE indicator, or keeps the company's documents in
// every class (the company, whose screen has no class routine of its own).
TEST_P(TeclasDosMembros, ClasseQueNaoEPessoaNemEmpresa) {
    const char *const VISTO = "v", *const OCULTO = "o";
    const struct {
        const char *classe, *indicador;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", VISTO},       {"SIS_FRMCADASTRO_FORNECEDOR", OCULTO},
        {"SIS_FRMCADASTRO_EMPRESA", nullptr},     {"SIS_FRMCADASTRO_FUNCIONARIO", nullptr},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", nullptr}, {"SIS_FRMCADASTRO_ORGAOPUBLICO", VISTO},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", VISTO},  {"SIS_FRMCADASTRO_FUNDACAO", VISTO},
        {"SIS_FRMCADASTRO_CARTORIO", VISTO},      {"SIS_FRMCADASTRO_ONG", VISTO},
        {"SIS_FRMCADASTRO_PSPUBLICO", nullptr},     {"SIS_FRMCADASTRO_SINDICATO", nullptr},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", VISTO}, {"SIS_FRMCADASTRO_SEGURADORA", VISTO},
        {"SIS_FRMCADASTRO_BANCO", nullptr},         {"SIS_FRMCADASTRO_ADMINISTRADORA", nullptr},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", VISTO}, {"SIS_FRMCADASTRO_CONVIDADO", nullptr},
        {"SIS_FRMCADASTRO_SOCIO", VISTO},         {"SIS_FRMCADASTRO_RAZAOAUTO", nullptr},
        {"SIS_FRMCADASTRO_CONDOMINIO", nullptr},    {"SIS_FRMCADASTRO_CONTADOR", nullptr},
        {"SIS_FRMCADASTRO_ARMAZEM", OCULTO},      {"SIS_FRMCADASTRO_PSSERVICO", OCULTO},
        {"SIS_FRMCADASTRO_RENDA_GANHO", nullptr}, {"SIS_FRMCADASTRO_FORDIADIA", nullptr},
    };
    ASSERT_EQ(std::size(casos), 26u);
    const QString ISENTO = u"2-CONTRIBUINTE ISENTO DO ICMS"_s;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        ASSERT_TRUE(escolherOperacao(t, t.perfil().operacoes.incluir));
        const bool tem = !t.perfil().semDocumentos() && t.perfil().indicadorIE && t.CMBINDICADORIE->isVisibleTo(&t) &&
                         !t.perfil().documentosDaEmpresaEmTodaClasse;
        EXPECT_EQ(tem, c.indicador != nullptr);
        if (!tem || !c.indicador) continue;
        auto classe = [&](const QString &texto) {
            if (t.CMBCLASSE->findText(texto) < 0) t.CMBCLASSE->addItem(texto);
            t.CMBCLASSE->setCurrentIndex(t.CMBCLASSE->findText(texto));
            t.CmbClasse_Click();
        };
        t.CMBINDICADORIE->setEnabled(false);
        classe(u"OUTRA CLASSE"_s);
        for (QWidget *w : std::initializer_list<QWidget *>{t.MSKCNPJ, t.MSKCPF, t.TXTIE, t.TXTRG, t.LBLMRGIE, t.LBLMCPFCNPJ})
            EXPECT_FALSE(w->isVisibleTo(&t)) << w->objectName().toStdString();
        EXPECT_TRUE(t.CMBINDICADORIE->isEnabled());
        EXPECT_EQ(t.CMBINDICADORIE->isVisibleTo(&t), qstrcmp(c.indicador, VISTO) == 0);
        t.CMBINDICADORIE->clear();
        t.LBLCODIDIE.clear();
        classe(u"PESSOA FISICA"_s);
        EXPECT_EQ(t.CMBINDICADORIE->count(), 0);
        EXPECT_EQ(t.CMBINDICADORIE->currentText(), ISENTO);
        EXPECT_EQ(t.LBLCODIDIE, "2");
        EXPECT_FALSE(t.CMBINDICADORIE->isEnabled());
        // A company refills the list: its three items.
        classe(u"PESSOA JURIDICA"_s);
        EXPECT_EQ(t.CMBINDICADORIE->count(), 3);
        EXPECT_TRUE(t.CMBINDICADORIE->isVisibleTo(&t));
    }
}

// A key typed into the IE indicator of a company being included: dropped
// where the member's key handler refuses every key ('r'); picking the entry
// it begins, whose pick sets the indicator's code, where the member has no
// key rule of its own ('e'); kept as a text that picks nothing where the
// list takes typed text ('t'). Null: the include shows no indicator to pick.
TEST_P(TeclasDosMembros, TeclaNoIndicadorDaInscricao) {
    const char RECUSA = 'r', ESCOLHE = 'e', TEXTO = 't', NADA = 0;
    const struct {
        const char *classe;
        char tecla;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", ESCOLHE},  // no key rule of its own
        {"SIS_FRMCADASTRO_FORNECEDOR", RECUSA},
        {"SIS_FRMCADASTRO_EMPRESA", RECUSA},
        {"SIS_FRMCADASTRO_FUNCIONARIO", NADA},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", NADA},
        {"SIS_FRMCADASTRO_ORGAOPUBLICO", NADA},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", NADA},
        {"SIS_FRMCADASTRO_FUNDACAO", NADA},
        {"SIS_FRMCADASTRO_CARTORIO", NADA},
        {"SIS_FRMCADASTRO_ONG", NADA},
        {"SIS_FRMCADASTRO_PSPUBLICO", NADA},
        {"SIS_FRMCADASTRO_SINDICATO", NADA},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", TEXTO},
        {"SIS_FRMCADASTRO_SEGURADORA", ESCOLHE},  // no key rule of its own
        {"SIS_FRMCADASTRO_BANCO", NADA},
        {"SIS_FRMCADASTRO_ADMINISTRADORA", NADA},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", RECUSA},
        {"SIS_FRMCADASTRO_CONVIDADO", NADA},
        {"SIS_FRMCADASTRO_SOCIO", TEXTO},
        {"SIS_FRMCADASTRO_RAZAOAUTO", NADA},
        {"SIS_FRMCADASTRO_CONDOMINIO", NADA},
        {"SIS_FRMCADASTRO_CONTADOR", NADA},
        {"SIS_FRMCADASTRO_ARMAZEM", RECUSA},
        {"SIS_FRMCADASTRO_PSSERVICO", RECUSA},
        {"SIS_FRMCADASTRO_RENDA_GANHO", NADA},
        {"SIS_FRMCADASTRO_FORDIADIA", NADA},
    };
    ASSERT_EQ(std::size(casos), 26u);
    const QString NOVE = u"9-NÃO CONTRIBUINTE - PODE OU NAO TER IE"_s;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        ASSERT_TRUE(escolherOperacao(t, t.perfil().operacoes.incluir));
        const int i = t.CMBCLASSE->findText(u"PESSOA JURIDICA"_s);
        if (i >= 0 && t.CMBCLASSE->isEnabled()) {
            t.CMBCLASSE->setCurrentIndex(i);
            emit t.CMBCLASSE->activated(i);
        }
        const bool indicador = t.CMBINDICADORIE->isVisibleTo(&t) && t.CMBINDICADORIE->isEnabled() &&
                               t.CMBINDICADORIE->findText(NOVE) >= 0;
        EXPECT_EQ(indicador, c.tecla != NADA);
        if (!indicador || c.tecla == NADA) continue;
        t.CMBINDICADORIE->setCurrentIndex(-1);
        t.LBLCODIDIE.clear();
        t.CMBINDICADORIE->setFocus();
        QTest::keyClicks(t.CMBINDICADORIE, u"9"_s);
        if (c.tecla == TEXTO) EXPECT_TRUE(t.CMBINDICADORIE->currentText().startsWith(u'9'));
        else EXPECT_EQ(t.CMBINDICADORIE->currentText(), c.tecla == ESCOLHE ? NOVE : QString());
        EXPECT_EQ(t.LBLCODIDIE, c.tecla == ESCOLHE ? u"9"_s : QString());
    }
}

}  // namespace

// Rules of the screens: one engine.
INSTANTIATE_TEST_SUITE_P(Motores, TeclasDosMembros, ::testing::Values(korv::Motor::SQLite), korv::teste::nomeMotor);
