// The panel's menus and buttons: every entry in its place, the openers'
// context, and entries whose screen is not part of the program disabled.
#include "address/receptor_cep.h"
#include "painel_fixture.h"
#include "session/painel_menus.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <stdexcept>

using namespace korv;
using korv::teste::PainelTeste;

namespace {

// Captions come in the order the widget holds its actions, so one list comparison checks wording
// and place together. A separator has an empty caption and would show up as an extra entry that
// shifts the indexes used below.
QStringList textos(const QList<QAction *> &acoes) {
    QStringList r;
    for (QAction *a : acoes) r << a->text();
    return r;
}

// The search is by object name and goes through the panel's whole tree, so a menu nested in
// another one is found too. The name has to exist: the callers use the pointer at once, without a
// null test.
QMenu *submenu(ABERTURA &p, const char *nome) { return p.findChild<QMenu *>(QString::fromLatin1(nome)); }

class PainelMenus : public PainelTeste {};

TEST_P(PainelMenus, MenusEBotoesNaOrdemDaTela) {
    ABERTURA &p = painel();
    EXPECT_EQ(textos(p.menuBar->actions()),
              (QStringList{"CADASTRO", "BACKUP", "CONTROLE ON DEMAND", "CONSULTAS", "RELATORIOS", "GERENCIADOR",
                           "&KORVANDE", "GESTOR", "AJUDA", "&FIM"}));
    EXPECT_EQ(textos(submenu(p, "MNU_CADE")->actions()),
              (QStringList{"CADASTRO CEP", u"CADASTRO  RAZÃO SOCIAL"_s, "CADASTRO SENHA", "CADASTRO USUARIO",
                           "CADASTRO SUBRAZAO"}));
    const QStringList razao = textos(submenu(p, "MNU_RAZAO")->actions());
    ASSERT_EQ(razao.size(), 27);
    EXPECT_EQ(razao.first(), "CADASTRO ADMINISTRADORA");
    EXPECT_EQ(razao[9], "CADASTRO CARTORIO");
    EXPECT_EQ(razao.last(), "CADASTRO TRANSPORTADORA");
    const QStringList consultas = textos(submenu(p, "MNU_CONSULTA")->actions());
    ASSERT_EQ(consultas.size(), 12);
    EXPECT_EQ(consultas[9], u"CONSULTA DO CADASTRO RAZÃO"_s);
    const QStringList relatorios = textos(submenu(p, "MNU_RELATORIOS")->actions());
    ASSERT_EQ(relatorios.size(), 12);
    EXPECT_EQ(relatorios[6], "RELATORIOS CADASTRO FINANCEIRO ");
    EXPECT_EQ(relatorios[9], "RELATORIOS CADASTRO-RAZAO");
    QStringList botoes;
    for (const char *b : {"BTVERSAO", "BTFORMULARIOS", "BTCALCULADORA", "BTCORREIO", "BTGERSERV", "BTRCFI",
                          "BTAGENDA", "BtSair"})
        botoes << p.botoes.value(b)->text();
    EXPECT_EQ(botoes, (QStringList{"KORVANDE 18.0", "Formularios", "Calculadora", "Correio", "TAREFA", "RCFI",
                                   "AGENDA", "&Sair"}));
    // Tab from "&Sair" walks the strip in the screen's order.
    QStringList tab;
    // The focus chain is a ring, so the walk ends when it comes back to BtSair. It also passes
    // through other widgets; comparing the pointer as well as the name keeps out one that merely
    // shares a button's name.
    QWidget *w = p.botoes.value("BtSair");
    do {
        if (p.botoes.contains(w->objectName()) && p.botoes.value(w->objectName()) == w) tab << w->objectName();
        w = w->nextInFocusChain();
    } while (w != p.botoes.value("BtSair"));
    EXPECT_EQ(tab, (QStringList{"BtSair", "BTVERSAO", "BTRCFI", "BTAGENDA", "BTGERSERV", "BTFORMULARIOS",
                                "BTCALCULADORA", "BTCORREIO"}));
}

TEST_P(PainelMenus, TelaNaoRegistradaFicaDesabilitada) {
    // The screen is registered before painel() loads the panel, so that its entry MNUCSTACADFIN is
    // found enabled below; the two entries checked before it stand for screens that are not
    // registered.
    registrarTela("SIS_FRMCSTA_CADASTRO_FIN", [] {});
    ABERTURA &p = painel();
    EXPECT_FALSE(p.itens["MNUCSTA_CADSGI"]->isEnabled());
    EXPECT_FALSE(p.itens["MNUCADRELSGI"]->isEnabled());
    EXPECT_TRUE(p.itens["MNUCSTACADFIN"]->isEnabled());
    // Entries with a fixed behaviour of their own stay enabled.
    EXPECT_TRUE(p.itens["Fim"]->isEnabled());
    EXPECT_TRUE(p.itens["MNU_CADCONSFINAL"]->isEnabled());
    EXPECT_TRUE(p.botoes["BTCALCULADORA"]->isEnabled());
    EXPECT_TRUE(p.botoes["BtSair"]->isEnabled());
    // Every entry with a screen is enabled exactly when its screen is registered.
    int n = 0;
    const AberturaPainel *a = aberturasPainel(&n);
    for (int i = 0; i < n; ++i) {
        if (!a[i].tela) continue;
        const QString c = QString::fromUtf8(a[i].controle);
        // A row can name a menu entry or a button, so the menu entries are tried first. contains()
        // matters: operator[] on a missing key would insert a null pointer, and isEnabled() would
        // be called on it.
        const bool ativo = p.itens.contains(c) ? p.itens[c]->isEnabled() : p.botoes[c]->isEnabled();
        EXPECT_EQ(ativo, telaRegistrada(QString::fromUtf8(a[i].tela))) << c.toStdString();
    }
}

TEST_P(PainelMenus, AberturasEscrevemSeuContextoAntesDeMostrar) {
    struct Visto {
        QString pronta, chamadora, fornecedor, cep;
    };
    QMap<QString, Visto> vistos;
    auto ver = [&](const char *tela) {
        // The registered function copies the globals at the moment the panel opens the screen,
        // which shows that the opener wrote them before and not after. vistos is held by
        // reference, so it has to outlive the triggers below.
        registrarTela(tela, [&vistos, tela] {
            vistos[tela] = {TELA_PRONTA, TELA_CHAMADORA, CADASTRO_FORNECEDOR_ATUAL, CHAMADOR_CEP};
        });
    };
    for (const char *t : {"SIS_FRMCADASTRO_FORNECEDOR", "SIS_FRMCADASTRO_SENHA", "SIS_FRMCEP",
                          "SIS_FRMCADASTRO_ARMAZEM", "SIS_FRMCADASTRO_RAZAOAUTO"})
        ver(t);
    ABERTURA &p = painel();
    // The globals keep their values between triggers, so each opener starts from known marks: a
    // value still at ANTES, or SIM in TELA_PRONTA, was not written by that opener.
    auto reiniciar = [] {
        TELA_PRONTA = "SIM";
        TELA_CHAMADORA = "ANTES";
        CADASTRO_FORNECEDOR_ATUAL = "ANTES";
        CHAMADOR_CEP = "ANTES";
    };
    reiniciar();
    p.itens["MNU_RAZAO_CADFOR"]->trigger();
    reiniciar();
    p.itens["MNU_CADSENHA"]->trigger();
    reiniciar();
    p.itens["MNU_CADCEP"]->trigger();
    reiniciar();
    p.itens["MNU_CADARMAZEM"]->trigger();
    reiniciar();
    p.itens["MNU_RAZAO_RAZAOAUTO"]->trigger();
    const Visto &f = vistos["SIS_FRMCADASTRO_FORNECEDOR"];
    EXPECT_EQ(f.pronta, "NAO");
    EXPECT_EQ(f.chamadora, "CADASTRO FORNECEDOR");
    EXPECT_EQ(f.fornecedor, "CADASTRO FORNECEDOR");
    const Visto &s = vistos["SIS_FRMCADASTRO_SENHA"];
    EXPECT_EQ(s.pronta, "SIM");
    EXPECT_EQ(s.chamadora, "CADASTRO SENHA");
    const Visto &c = vistos["SIS_FRMCEP"];
    EXPECT_EQ(c.pronta, "NAO");
    EXPECT_EQ(c.cep, "CAD.CEP");
    EXPECT_EQ(c.chamadora, "ANTES");
    const Visto &a = vistos["SIS_FRMCADASTRO_ARMAZEM"];
    EXPECT_EQ(a.pronta, "SIM");
    EXPECT_EQ(a.chamadora, "ANTES");
    EXPECT_EQ(a.fornecedor, "ANTES");
    EXPECT_EQ(vistos["SIS_FRMCADASTRO_RAZAOAUTO"].chamadora, "RAZAO AUTORIZADA");
    // Sixteen openers set the panel busy, fourteen name the register.
    int n = 0, prontas = 0, chamadoras = 0;
    const AberturaPainel *t = aberturasPainel(&n);
    for (int i = 0; i < n; ++i) {
        // escreve is a set of bits, and chamadora is null when the opener names no register.
        // Adding or removing such an opener in the table changes the two totals expected below.
        prontas += (t[i].escreve & PRONTA_NAO) ? 1 : 0;
        chamadoras += t[i].chamadora ? 1 : 0;
    }
    EXPECT_EQ(prontas, 16);
    EXPECT_EQ(chamadoras, 14);
}

TEST_P(PainelMenus, FalhaAoAbrirRegistraOLocalDoAbridor) {
    registrarTela("SIS_FRMCADASTRO_ADMINISTRADORA", [] { throw std::runtime_error("falhou"); });
    ABERTURA &p = painel();
    // trigger() runs the connected code directly, so the end of the program reaches this line as
    // an exception. The screen itself raises std::runtime_error; what arrives is
    // ProgramaEncerrado, after the report was made.
    EXPECT_THROW(p.itens["MNU_RAZAO_ADMINISTRADORA"]->trigger(), ProgramaEncerrado);
    EXPECT_EQ(LOCAL_ERRO, "S001020");
    EXPECT_EQ(ROTINA_ERRO, "MNU_RAZAO_ADMINISTRADORA_Click");
    EXPECT_EQ(contar("KORVANDE_ERRO", "COD_ERRO = 'S001020'"), 1);
    // The error report closed the user's session row.
    EXPECT_EQ(sessoesAbertas(), 0);
}

KORV_NOS_DOIS_MOTORES(PainelMenus);

}  // namespace
