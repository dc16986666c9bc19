// What each member of the register family writes into the session's context
// as one table over the members: the globals its load and its exit write, the
// pop-up menu it offers and the context of its postal-code item, the species
// an include starts with and what its contact button leaves as the saved mode.
#include "apoio_teste.h"
#include "fixture_entidade.h"
#include "ligar_membros_teste.h"
#include "tela_membro_teste.h"
#include "address/receptor_cep.h"
#include "core/globais.h"
#include "ui/registro_telas.h"
#include "registers/common/contato_cadastro.h"
#include "registers/common/tela_entidade.h"

#include <QAction>
#include <QMenu>

using namespace korv;
using namespace korv::teste;

namespace {

const char *const NAO = "NAO";
const char *const NAO_TIL = "NÃO";
const char *const SIM = "SIM";

const char *const CLASSES_DOS_MEMBROS[] = {
    "SIS_FRMCADASTRO_CLIENTE",        "SIS_FRMCADASTRO_FORNECEDOR",     "SIS_FRMCADASTRO_EMPRESA",
    "SIS_FRMCADASTRO_FUNCIONARIO",    "SIS_FRMCADASTRO_FORESTRANGEIRO", "SIS_FRMCADASTRO_ORGAOPUBLICO",
    "SIS_FRMCADASTRO_IGREJA_GERAL",   "SIS_FRMCADASTRO_FUNDACAO",       "SIS_FRMCADASTRO_CARTORIO",
    "SIS_FRMCADASTRO_ONG",            "SIS_FRMCADASTRO_PSPUBLICO",      "SIS_FRMCADASTRO_SINDICATO",
    "SIS_FRMCADASTRO_AGENTEIMOBILIARIO", "SIS_FRMCADASTRO_SEGURADORA",  "SIS_FRMCADASTRO_BANCO",
    "SIS_FRMCADASTRO_ADMINISTRADORA", "SIS_FRMCADASTRO_TRANSPORTADORA", "SIS_FRMCADASTRO_CONVIDADO",
    "SIS_FRMCADASTRO_SOCIO",          "SIS_FRMCADASTRO_RAZAOAUTO",      "SIS_FRMCADASTRO_CONDOMINIO",
    "SIS_FRMCADASTRO_CONTADOR",       "SIS_FRMCADASTRO_ARMAZEM",        "SIS_FRMCADASTRO_PSSERVICO",
    "SIS_FRMCADASTRO_RENDA_GANHO",    "SIS_FRMCADASTRO_FORDIADIA",
};

class ContextoDosMembros : public TelaDeMembroTeste {
protected:
    void SetUp() override {
        ligarMembrosDaFamilia();
        EntidadeTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        DATA_SISTEMA = QStringLiteral("17/12/2026");
        DATA_SISTEMA_SQL = QStringLiteral("2026-12-17");
    }
    // The context an opener left, each global with a text of its own.
    static void contextoDoAbridor() {
        TELA_ATUAL = QStringLiteral("ATUAL DO ABRIDOR");
        TELA_PRONTA = QStringLiteral("PRONTA DO ABRIDOR");
        TELA_CHAMADORA = QStringLiteral("CHAMADORA DO ABRIDOR");
        TELA_ORIGEM = QStringLiteral("ORIGEM DO ABRIDOR");
        MODO_TELA_SALVO = QStringLiteral("MODO DO ABRIDOR");
        MODO_TELA_ORIGEM = QStringLiteral("MODO ORIGEM DO ABRIDOR");
    }
};

// What the load writes into the session's context (null: the global keeps
// what the opener left there), and what the exit button and the window's
// close box write into the panel's ready flag (null: nothing). The close box
// writes it for no member.
TEST_P(ContextoDosMembros, CargaESaidaNoContexto) {
    const struct {
        const char *classe;
        bool atual;           // TELA_ATUAL takes the display name
        const char *pronta;   // TELA_PRONTA
        bool origem, modo;    // TELA_ORIGEM and MODO_TELA_ORIGEM copy the opener's
        const char *sair;     // TELA_PRONTA after "Sair"
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", false, NAO_TIL, true, true, SIM},
        {"SIS_FRMCADASTRO_FORNECEDOR", true, NAO, true, false, nullptr},
        {"SIS_FRMCADASTRO_EMPRESA", true, NAO, false, false, nullptr},
        {"SIS_FRMCADASTRO_FUNCIONARIO", false, nullptr, false, false, nullptr},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", true, NAO, true, false, nullptr},
        {"SIS_FRMCADASTRO_ORGAOPUBLICO", true, NAO_TIL, true, true, SIM},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", true, NAO_TIL, true, true, SIM},
        {"SIS_FRMCADASTRO_FUNDACAO", true, NAO_TIL, true, true, SIM},
        {"SIS_FRMCADASTRO_CARTORIO", true, NAO_TIL, true, true, SIM},
        {"SIS_FRMCADASTRO_ONG", true, NAO_TIL, true, true, SIM},
        {"SIS_FRMCADASTRO_PSPUBLICO", true, NAO_TIL, true, true, SIM},
        {"SIS_FRMCADASTRO_SINDICATO", true, NAO_TIL, true, true, SIM},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", true, NAO_TIL, true, true, SIM},
        {"SIS_FRMCADASTRO_SEGURADORA", true, NAO_TIL, true, true, SIM},
        {"SIS_FRMCADASTRO_BANCO", true, NAO_TIL, true, true, SIM},
        {"SIS_FRMCADASTRO_ADMINISTRADORA", true, NAO_TIL, true, true, SIM},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", true, NAO_TIL, true, true, SIM},
        {"SIS_FRMCADASTRO_CONVIDADO", true, NAO_TIL, true, true, SIM},
        {"SIS_FRMCADASTRO_SOCIO", true, NAO_TIL, true, true, SIM},
        {"SIS_FRMCADASTRO_RAZAOAUTO", true, NAO_TIL, true, true, SIM},
        {"SIS_FRMCADASTRO_CONDOMINIO", true, NAO, true, true, nullptr},
        {"SIS_FRMCADASTRO_CONTADOR", true, nullptr, true, true, nullptr},
        {"SIS_FRMCADASTRO_ARMAZEM", true, NAO, true, false, nullptr},
        {"SIS_FRMCADASTRO_PSSERVICO", true, NAO, true, false, nullptr},
        {"SIS_FRMCADASTRO_RENDA_GANHO", true, NAO, true, false, nullptr},
        {"SIS_FRMCADASTRO_FORDIADIA", true, NAO, true, false, nullptr},
    };
    ASSERT_EQ(std::size(casos), 26u);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        contextoDoAbridor();
        TelaEntidade &t = abrir(c.classe);
        EXPECT_EQ(TELA_ATUAL, c.atual ? t.perfil().nomeTela : u"ATUAL DO ABRIDOR"_s);
        EXPECT_EQ(TELA_PRONTA, c.pronta ? QString::fromUtf8(c.pronta) : u"PRONTA DO ABRIDOR"_s);
        EXPECT_EQ(TELA_ORIGEM, c.origem ? u"CHAMADORA DO ABRIDOR"_s : u"ORIGEM DO ABRIDOR"_s);
        EXPECT_EQ(MODO_TELA_ORIGEM, c.modo ? u"MODO DO ABRIDOR"_s : u"MODO ORIGEM DO ABRIDOR"_s);
        TELA_PRONTA = QStringLiteral("ANTES DE SAIR");
        t.BTSAIR->click();
        descarregarPendentes();
        EXPECT_EQ(TELA_PRONTA, c.sair ? QString::fromUtf8(c.sair) : u"ANTES DE SAIR"_s);
        TelaEntidade &fechada = abrir(c.classe);
        TELA_PRONTA = QStringLiteral("ANTES DE FECHAR");
        fechada.close();
        descarregarPendentes();
        EXPECT_EQ(TELA_PRONTA, u"ANTES DE FECHAR"_s);
    }
}

// The pop-up menu a right click on the screen offers: its title, its items
// and their object names (none: the member's screen pops up no menu), and what its postal-code
// item writes into the postal-code screen's caller name and the panel's ready
// flag before it shows that screen (null: the global keeps what it held).
TEST_P(ContextoDosMembros, MenuDoMembro) {
    const QString cep = QStringLiteral("CADASTRO CEP"), contato = QStringLiteral("CADASTRO CONTATO"),
                  condominio = QStringLiteral("CADASTRO CONDOMINIO");
    const QString cliente = QStringLiteral("MENU CLIENTE");
    // The items' object names.
    const QStringList cepCliente{u"MNU_FRMCACCLI_CEP"_s},
        clienteTodos{u"MNU_FRMCACCLI_CEP"_s, u"MNU_FRMCACCLI_CONTATO"_s, u"MNU_FRMCACCLI_CONDOMINIO"_s};
    const struct {
        const char *classe;
        QString titulo;
        QStringList itens;
        const char *chamador, *pronta;
        QStringList nomes;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", cliente, {cep, contato, condominio}, CAD_CEP, NAO, clienteTodos},
        {"SIS_FRMCADASTRO_FORNECEDOR", u"CADASTRO"_s,
         {u"CADASTRO RELAÇÃO FORNECEDOR CATEGORIA"_s, u"CADASTRO RELAÇÃO FORNECEDOR MARCA FABRICANTE"_s,
          u"CADASTRO RELAÇÃO FORNECEDOR MARCA DISTRIBUIÇÃO"_s},
         nullptr, nullptr, {u"MNU_FRMCADFORRELCATEG"_s, u"MNU_FRMFORMARCAFABR"_s, u"MNU_FRMFORMARCADISTR"_s}},
        {"SIS_FRMCADASTRO_EMPRESA", {}, {}, nullptr, nullptr},
        {"SIS_FRMCADASTRO_FUNCIONARIO", u"CADASTRO FUNCIONARIO"_s, {cep}, nullptr, nullptr, {u"MNU_CAD"_s}},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", {}, {}, nullptr, nullptr},
        {"SIS_FRMCADASTRO_ORGAOPUBLICO", cliente, {cep}, CAD_CEP, NAO, cepCliente},
        // The church has no mouse handler: its menu never shows.
        {"SIS_FRMCADASTRO_IGREJA_GERAL", {}, {}, nullptr, nullptr},
        {"SIS_FRMCADASTRO_FUNDACAO", cliente, {cep}, CAD_CEP, NAO, cepCliente},
        {"SIS_FRMCADASTRO_CARTORIO", cliente, {cep}, CAD_CEP, NAO, cepCliente},
        {"SIS_FRMCADASTRO_ONG", cliente, {cep}, CAD_CEP, NAO, cepCliente},
        {"SIS_FRMCADASTRO_PSPUBLICO", cliente, {cep}, CAD_CEP, NAO, cepCliente},
        {"SIS_FRMCADASTRO_SINDICATO", cliente, {cep}, CAD_CEP, NAO, cepCliente},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", cliente, {cep}, CAD_CEP, NAO, cepCliente},
        {"SIS_FRMCADASTRO_SEGURADORA", cliente, {cep}, CAD_CEP, NAO, cepCliente},
        // The bank's one item would query a central-bank screen the system
        // lacks; whether it is offered is left open, and it is not.
        {"SIS_FRMCADASTRO_BANCO", {}, {}, nullptr, nullptr},
        {"SIS_FRMCADASTRO_ADMINISTRADORA", cliente, {cep, contato, condominio}, CAD_CEP, NAO, clienteTodos},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", {}, {}, nullptr, nullptr},
        {"SIS_FRMCADASTRO_CONVIDADO", cliente, {cep, contato, condominio}, CAD_CEP, NAO, clienteTodos},
        {"SIS_FRMCADASTRO_SOCIO", {}, {}, nullptr, nullptr},
        {"SIS_FRMCADASTRO_RAZAOAUTO", cliente, {cep, contato}, CAD_CEP, NAO, {u"MNU_FRMCACCLI_CEP"_s, u"MNU_FRMCACCLI_CONTATO"_s}},
        {"SIS_FRMCADASTRO_CONDOMINIO", {}, {}, nullptr, nullptr},
        {"SIS_FRMCADASTRO_CONTADOR", {}, {}, nullptr, nullptr},
        {"SIS_FRMCADASTRO_ARMAZEM", {}, {}, nullptr, nullptr},
        {"SIS_FRMCADASTRO_PSSERVICO", u"CADASTRO"_s, {cep}, nullptr, nullptr, {u"MNU_FRMCADCEP"_s}},
        {"SIS_FRMCADASTRO_RENDA_GANHO", {}, {}, nullptr, nullptr},
        {"SIS_FRMCADASTRO_FORDIADIA", {}, {}, nullptr, nullptr},
    };
    ASSERT_EQ(std::size(casos), 26u);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        QStringList itens, nomes;
        QAction *itemCep = nullptr;
        for (QAction *a : t.menu->actions()) {
            if (a->isSeparator()) continue;
            itens << a->text();
            nomes << a->objectName();
            if (a->text() == cep) itemCep = a;
        }
        EXPECT_EQ(itens, c.itens);
        EXPECT_EQ(nomes, c.nomes);
        if (!c.itens.isEmpty()) EXPECT_EQ(t.menu->title(), c.titulo);
        if (!itemCep) continue;
        CHAMADOR_CEP = QStringLiteral("PEDIDO ANTERIOR");
        TELA_PRONTA = QStringLiteral("PRONTA ANTERIOR");
        QString chamador, pronta;
        int aberta = 0;
        registrarTela(QStringLiteral("SIS_FRMCEP"), [&] {
            ++aberta;
            chamador = CHAMADOR_CEP;
            pronta = TELA_PRONTA;
        });
        itemCep->trigger();
        registrarTela(QStringLiteral("SIS_FRMCEP"), [] {});
        EXPECT_EQ(aberta, 1);
        EXPECT_EQ(chamador, c.chamador ? QString::fromLatin1(c.chamador) : u"PEDIDO ANTERIOR"_s);
        EXPECT_EQ(pronta, c.pronta ? QString::fromLatin1(c.pronta) : u"PRONTA ANTERIOR"_s);
    }
}

// The species the include starts with in the species box: the client and the
// employee "USUARIO", the estate agent "IMOBILIARIA"; every other member none.
TEST_P(ContextoDosMembros, EspecieDaInclusao) {
    semearReferencias();
    const QHash<QString, QString> especie{{u"SIS_FRMCADASTRO_CLIENTE"_s, u"USUARIO"_s},
                                          {u"SIS_FRMCADASTRO_FUNCIONARIO"_s, u"USUARIO"_s},
                                          {u"SIS_FRMCADASTRO_AGENTEIMOBILIARIO"_s, u"IMOBILIARIA"_s}};
    for (const char *classe : CLASSES_DOS_MEMBROS) {
        SCOPED_TRACE(classe);
        TelaEntidade &t = abrir(classe);
        ASSERT_TRUE(operacao(t, t.perfil().operacoes.incluir));
        EXPECT_EQ(t.CMBESPECIE->currentText(), especie.value(QString::fromLatin1(classe)));
    }
}

// The include shows the session's date as the new record's registration and
// update dates, and on the members named here as its last contact too.
TEST_P(ContextoDosMembros, DatasDaInclusao) {
    semearReferencias();
    const QStringList comUltimoContato{
        u"SIS_FRMCADASTRO_FORNECEDOR"_s,  u"SIS_FRMCADASTRO_FORESTRANGEIRO"_s, u"SIS_FRMCADASTRO_ORGAOPUBLICO"_s,
        u"SIS_FRMCADASTRO_IGREJA_GERAL"_s, u"SIS_FRMCADASTRO_FUNDACAO"_s,      u"SIS_FRMCADASTRO_CARTORIO"_s,
        u"SIS_FRMCADASTRO_ONG"_s,          u"SIS_FRMCADASTRO_PSPUBLICO"_s,     u"SIS_FRMCADASTRO_SINDICATO"_s,
        u"SIS_FRMCADASTRO_AGENTEIMOBILIARIO"_s, u"SIS_FRMCADASTRO_SEGURADORA"_s, u"SIS_FRMCADASTRO_TRANSPORTADORA"_s, u"SIS_FRMCADASTRO_SOCIO"_s,
        u"SIS_FRMCADASTRO_RAZAOAUTO"_s,    u"SIS_FRMCADASTRO_ARMAZEM"_s,       u"SIS_FRMCADASTRO_PSSERVICO"_s,
        u"SIS_FRMCADASTRO_RENDA_GANHO"_s,  u"SIS_FRMCADASTRO_FORDIADIA"_s};
    for (const char *classe : CLASSES_DOS_MEMBROS) {
        SCOPED_TRACE(classe);
        TelaEntidade &t = abrir(classe);
        ASSERT_TRUE(operacao(t, t.perfil().operacoes.incluir));
        EXPECT_EQ(t.LblDtCadastro->text(), DATA_SISTEMA);
        if (comUltimoContato.contains(QString::fromLatin1(classe))) EXPECT_EQ(t.LBLDTULTIMOCONTATO->text(), DATA_SISTEMA);
        else EXPECT_NE(t.LBLDTULTIMOCONTATO->text(), DATA_SISTEMA);
    }
}

// The save button makes the screen the current one (TELA_ATUAL takes its
// display name) before anything else, whatever the mode, on the client, the
// administrator and the accounting firm; every other member's save leaves
// TELA_ATUAL as it was, also when it saves.
TEST_P(ContextoDosMembros, TelaAtualAoSalvar) {
    const struct {
        const char *classe;
        bool atual;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", true},           {"SIS_FRMCADASTRO_FORNECEDOR", false},
        {"SIS_FRMCADASTRO_EMPRESA", false},          {"SIS_FRMCADASTRO_FUNCIONARIO", false},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", false},   {"SIS_FRMCADASTRO_ORGAOPUBLICO", false},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", false},     {"SIS_FRMCADASTRO_FUNDACAO", false},
        {"SIS_FRMCADASTRO_CARTORIO", false},         {"SIS_FRMCADASTRO_ONG", false},
        {"SIS_FRMCADASTRO_PSPUBLICO", false},        {"SIS_FRMCADASTRO_SINDICATO", false},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", false}, {"SIS_FRMCADASTRO_SEGURADORA", false},
        {"SIS_FRMCADASTRO_BANCO", false},            {"SIS_FRMCADASTRO_ADMINISTRADORA", true},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", false},   {"SIS_FRMCADASTRO_CONVIDADO", false},
        {"SIS_FRMCADASTRO_SOCIO", false},            {"SIS_FRMCADASTRO_RAZAOAUTO", false},
        {"SIS_FRMCADASTRO_CONDOMINIO", false},       {"SIS_FRMCADASTRO_CONTADOR", true},
        {"SIS_FRMCADASTRO_ARMAZEM", false},          {"SIS_FRMCADASTRO_PSSERVICO", false},
        {"SIS_FRMCADASTRO_RENDA_GANHO", false},      {"SIS_FRMCADASTRO_FORDIADIA", false},
    };
    ASSERT_EQ(std::size(casos), 26u);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        TELA_ORIGEM = t.LBLFORMULARIO;
        // At the start, where the save writes nothing, and in an include its
        // checks refuse (nothing typed).
        TELA_ATUAL = QStringLiteral("ATUAL DE OUTRA TELA");
        t.BtSalvar->click();
        EXPECT_EQ(TELA_ATUAL, c.atual ? t.perfil().nomeTela : u"ATUAL DE OUTRA TELA"_s);
        ASSERT_TRUE(operacao(t, t.perfil().operacoes.incluir));
        TELA_ATUAL = QStringLiteral("ATUAL DE OUTRA TELA");
        t.BtSalvar->click();
        EXPECT_EQ(TELA_ATUAL, c.atual ? t.perfil().nomeTela : u"ATUAL DE OUTRA TELA"_s);
    }
}

// The contact button opens the contact register with the saved mode as the
// last opener left it: no member's button writes its own mode there.
TEST_P(ContextoDosMembros, ContatoDeixaOModoSalvo) {
    int vistos = 0;
    for (const char *classe : CLASSES_DOS_MEMBROS) {
        SCOPED_TRACE(classe);
        TelaEntidade &t = abrir(classe);
        if (t.perfil().semListas || t.perfil().listasSemBotoes) continue;
        ++vistos;
        t.LBLCRS = QStringLiteral("4242");
        t.LBLPROCESSO = QStringLiteral("ALTERAR");
        MODO_TELA_SALVO = QStringLiteral("MODO DO ABRIDOR");
        QString modo;
        aoAbrir<SIS_FRMCADASTRO_CONTATO>(*dlg, "SIS_FRMCADASTRO_CONTATO",
                                         [&](SIS_FRMCADASTRO_CONTATO &) { modo = MODO_TELA_SALVO; });
        t.BTCONTATO_Click();
        descarregarPendentes();
        EXPECT_EQ(modo, "MODO DO ABRIDOR");
        EXPECT_EQ(MODO_TELA_SALVO, "MODO DO ABRIDOR");
    }
    EXPECT_EQ(vistos, 24);
}

// What Enter on the main postal code records besides the saved mode and the
// calling screen's name: which address the lookup is for and the code typed,
// or (the carrier) a copy of the mode word, from which the saved mode is taken.
// One row per member whose own text was checked for this step.
TEST_P(ContextoDosMembros, EnterNoCepRegistraOContextoDaBusca) {
    struct Caso {
        const char *classe;
        const char *busca;  // LBLBUSCACEP after Enter
        bool cepDigitado;   // LBLCEP takes the box's text
        bool nivel;         // LBLNIVELATUAL takes the mode word
    };
    const Caso casos[] = {
        {"SIS_FRMCADASTRO_TRANSPORTADORA", "", false, true},
        {"SIS_FRMCADASTRO_ADMINISTRADORA", "CEP", true, false},
        {"SIS_FRMCADASTRO_CLIENTE", "CEP", true, false},
        {"SIS_FRMCADASTRO_FORNECEDOR", "CEP", true, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        t.LBLPROCESSO = QStringLiteral("INCLUIR");
        MODO_TELA_SALVO.clear();
        TELA_CHAMADORA.clear();
        cep(t.endPrincipal, QStringLiteral("98765-432"));  // no such code
        descarregarPendentes();
        EXPECT_EQ(MODO_TELA_SALVO, "INCLUIR");
        EXPECT_EQ(TELA_CHAMADORA, t.LBLFORMULARIO);
        EXPECT_EQ(t.LBLBUSCACEP, QString::fromUtf8(c.busca));
        EXPECT_EQ(t.LBLCEP, c.cepDigitado ? u"98765-432"_s : QString());
        EXPECT_EQ(t.LBLNIVELATUAL, c.nivel ? u"INCLUIR"_s : QString());
        t.descarregar();
        descarregarPendentes();
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, ContextoDosMembros, ::testing::Values(korv::Motor::SQLite), korv::teste::nomeMotor);

}  // namespace
