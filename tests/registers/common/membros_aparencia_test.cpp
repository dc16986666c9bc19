// What the members of the register family show and where, as tables over
// the members: the help button's context, the command buttons and the order
// frame, the caption beside the record's key, the inner tab bars, the code
// labels of the address and the members' own layout and captions.
#include "apoio_teste.h"
#include "fixture_entidade.h"
#include "ligar_membros_teste.h"
#include "tela_membro_teste.h"
#include "core/globais.h"
#include "registers/common/cadastro_endereco.h"
#include "registers/common/cadastro_pesquisa.h"
#include "registers/common/tela_entidade.h"
#include "ui/kit.h"
#include "ui/registro_telas.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>

using namespace korv;
using namespace korv::teste;

namespace {

class AparenciaDosMembros : public TelaDeMembroTeste {
protected:
    void SetUp() override {
        ligarMembrosDaFamilia();
        EntidadeTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        semearReferencias();
    }
    void TearDown() override {
        registrarTela(QStringLiteral("SIS_FRMAJUDA"), [] {});
        TelaDeMembroTeste::TearDown();
    }
};

// The help button opens the help hub, having written the context it hands
// over into TELA_ATUAL and TELA_ORIGEM: the screen's display name ("*"), a
// text of the member's own, or nothing ("": the hub reads what the load left
// in TELA_ORIGEM). The screen stays as it was.
TEST_P(AparenciaDosMembros, AjudaDoBotao) {
    const char *const NOME = "*", *const NADA = "", *const CLIENTE = "CADASTRO CLIENTE";
    const struct {
        const char *classe, *contexto;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", NOME},
        // The supplier's help hub opens with the register going on unchanged.
        {"SIS_FRMCADASTRO_FORNECEDOR", NADA},
        {"SIS_FRMCADASTRO_EMPRESA", NOME},
        {"SIS_FRMCADASTRO_FUNCIONARIO", NOME},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", NOME},
        {"SIS_FRMCADASTRO_ORGAOPUBLICO", CLIENTE},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", CLIENTE},
        {"SIS_FRMCADASTRO_FUNDACAO", CLIENTE},
        {"SIS_FRMCADASTRO_CARTORIO", CLIENTE},
        {"SIS_FRMCADASTRO_ONG", NOME},
        {"SIS_FRMCADASTRO_PSPUBLICO", NOME},
        {"SIS_FRMCADASTRO_SINDICATO", NOME},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", NOME},
        {"SIS_FRMCADASTRO_SEGURADORA", CLIENTE},
        {"SIS_FRMCADASTRO_BANCO", CLIENTE},
        {"SIS_FRMCADASTRO_ADMINISTRADORA", CLIENTE},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", CLIENTE},
        {"SIS_FRMCADASTRO_CONVIDADO", CLIENTE},
        {"SIS_FRMCADASTRO_SOCIO", CLIENTE},
        {"SIS_FRMCADASTRO_RAZAOAUTO", NOME},
        {"SIS_FRMCADASTRO_CONDOMINIO", "CDCONDOMINIO"},
        {"SIS_FRMCADASTRO_CONTADOR", NADA},
        {"SIS_FRMCADASTRO_ARMAZEM", NADA},
        {"SIS_FRMCADASTRO_PSSERVICO", NADA},
        {"SIS_FRMCADASTRO_RENDA_GANHO", NADA},
        {"SIS_FRMCADASTRO_FORDIADIA", NADA},
    };
    ASSERT_EQ(std::size(casos), 26u);
    int abertas = 0;
    QString origem;
    registrarTela(QStringLiteral("SIS_FRMAJUDA"), [&] {
        ++abertas;
        origem = TELA_ORIGEM;
    });
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        TELA_ATUAL = QStringLiteral("ATUAL ANTES");
        TELA_ORIGEM = QStringLiteral("ORIGEM ANTES");
        abertas = 0;
        const QString modo = t.LBLPROCESSO;
        t.BTAJUDA->click();
        EXPECT_EQ(abertas, 1);
        const QString esperado = !qstrcmp(c.contexto, NOME) ? t.perfil().nomeTela : QString::fromUtf8(c.contexto);
        EXPECT_EQ(TELA_ATUAL, esperado.isEmpty() ? u"ATUAL ANTES"_s : esperado);
        EXPECT_EQ(origem, esperado.isEmpty() ? u"ORIGEM ANTES"_s : esperado);
        EXPECT_EQ(t.LBLPROCESSO, modo);
    }
}

// The object names of the alter and exit buttons, and whether the search's
// order frame stands in the row of command buttons (true) or in the search
// panel. Under the consult the button step still shows a renamed exit
// button and the search shows the order frame. The channels list's button
// is BTCOMUNICAÇÃO on every member's screen.
TEST_P(AparenciaDosMembros, NomesDaBarraDeBotoes) {
    const struct {
        const char *classe, *alterar, *sair;
        bool ordemNaBarra;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", "BTALTERAR", "BTSAIR", false},
        {"SIS_FRMCADASTRO_FORNECEDOR", "BTALTERAR", "BTSAIR", false},
        {"SIS_FRMCADASTRO_EMPRESA", "BTALTERAR", "BTSAIR", false},
        {"SIS_FRMCADASTRO_FUNCIONARIO", "BTALTERAR", "BTSAIR", false},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", "BTALTERAR", "BTSAIR", false},
        {"SIS_FRMCADASTRO_ORGAOPUBLICO", "BTALTERAR", "BTSAIR", false},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", "BTALTERAR", "BTSAIR", false},
        {"SIS_FRMCADASTRO_FUNDACAO", "BTALTERAR", "BTSAIR", false},
        {"SIS_FRMCADASTRO_CARTORIO", "BTALTERAR", "BTSAIR", false},
        {"SIS_FRMCADASTRO_ONG", "BTALTERAR", "BTSAIR", false},
        {"SIS_FRMCADASTRO_PSPUBLICO", "BTALTERAR", "BTSAIR", false},
        {"SIS_FRMCADASTRO_SINDICATO", "BTALTERAR", "BTSAIR", false},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", "BTALTERAR", "BTSAIR", false},
        {"SIS_FRMCADASTRO_SEGURADORA", "BTALTERAR", "BTSAIR", false},
        {"SIS_FRMCADASTRO_BANCO", "BTALTERAR", "BTSAIR", false},
        {"SIS_FRMCADASTRO_ADMINISTRADORA", "BtAlterar", "BtSair", true},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", "BtAlterar", "BtSair", true},
        {"SIS_FRMCADASTRO_CONVIDADO", "BtAlterar", "BtSair", false},
        {"SIS_FRMCADASTRO_SOCIO", "BtAlterar", "BtSair", false},
        {"SIS_FRMCADASTRO_RAZAOAUTO", "BTALTERAR", "BTSAIR", false},
        {"SIS_FRMCADASTRO_CONDOMINIO", "BTALTERAR", "BTSAIR", false},
        {"SIS_FRMCADASTRO_CONTADOR", "BTALTERAR", "BTSAIR", false},
        {"SIS_FRMCADASTRO_ARMAZEM", "BTALTERAR", "BTSAIR", false},
        {"SIS_FRMCADASTRO_PSSERVICO", "BtAlterar", "BTSAIR", false},
        {"SIS_FRMCADASTRO_RENDA_GANHO", "BtAlterar", "BTSAIR", false},
        {"SIS_FRMCADASTRO_FORDIADIA", "BtAlterar", "BTSAIR", false},
    };
    ASSERT_EQ(std::size(casos), 26u);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        EXPECT_EQ(t.BTALTERAR->objectName(), QString::fromLatin1(c.alterar));
        EXPECT_EQ(t.BTSAIR->objectName(), QString::fromLatin1(c.sair));
        for (const char *nome : {c.alterar, c.sair})
            EXPECT_EQ(t.findChildren<QPushButton *>(QString::fromLatin1(nome)).size(), 1) << nome;
        EXPECT_EQ(t.listas->BTCOMUNICACAO->objectName(), u"BTCOMUNICAÇÃO"_s);
        QLayout *barra = t.layout()->itemAt(0)->layout();
        ASSERT_TRUE(barra);
        EXPECT_EQ(barra->indexOf(t.pesquisa->FRAORDEN) >= 0, c.ordemNaBarra);
        if (c.ordemNaBarra) EXPECT_LT(barra->indexOf(t.pesquisa->FRAORDEN), barra->indexOf(t.BTAJUDA));
        // A renamed exit button is still one the button step shows.
        if (qstrcmp(c.sair, "BTSAIR") != 0) EXPECT_TRUE(t.BTSAIR->isVisible());
        ASSERT_TRUE(escolherOperacao(t, t.perfil().operacoes.consultar));
        EXPECT_TRUE(t.pesquisa->FRAORDEN->isVisible());
    }
}

// The caption beside the record's key: "CODIGO", or with a blank after it
// where the member's screen writes it so.
TEST_P(AparenciaDosMembros, RotuloDoCodigo) {
    const QString SEM = u"CODIGO"_s, COM = u"CODIGO "_s;
    const struct {
        const char *classe;
        QString rotulo;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", SEM},        {"SIS_FRMCADASTRO_FORNECEDOR", SEM},
        {"SIS_FRMCADASTRO_EMPRESA", SEM},        {"SIS_FRMCADASTRO_FUNCIONARIO", SEM},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", SEM}, {"SIS_FRMCADASTRO_ORGAOPUBLICO", COM},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", COM},   {"SIS_FRMCADASTRO_FUNDACAO", COM},
        {"SIS_FRMCADASTRO_CARTORIO", COM},       {"SIS_FRMCADASTRO_ONG", COM},
        {"SIS_FRMCADASTRO_PSPUBLICO", SEM},      {"SIS_FRMCADASTRO_SINDICATO", COM},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", COM}, {"SIS_FRMCADASTRO_SEGURADORA", COM},
        {"SIS_FRMCADASTRO_BANCO", COM},          {"SIS_FRMCADASTRO_ADMINISTRADORA", COM},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", COM}, {"SIS_FRMCADASTRO_CONVIDADO", SEM},
        {"SIS_FRMCADASTRO_SOCIO", SEM},          {"SIS_FRMCADASTRO_RAZAOAUTO", SEM},
        {"SIS_FRMCADASTRO_CONDOMINIO", SEM},     {"SIS_FRMCADASTRO_CONTADOR", SEM},
        {"SIS_FRMCADASTRO_ARMAZEM", SEM},        {"SIS_FRMCADASTRO_PSSERVICO", SEM},
        {"SIS_FRMCADASTRO_RENDA_GANHO", SEM},    {"SIS_FRMCADASTRO_FORDIADIA", SEM},
    };
    ASSERT_EQ(std::size(casos), 26u);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        QLabel *l = kit::legendaDe(t.LBLCRSVISIVEL);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->text(), c.rotulo);
    }
}

// The direct search's two labels that act as buttons, the mode switch and
// "LIMPAR PESQUISA": bordered and centred where the member's screen draws
// them so, plain labels on the others.
TEST_P(AparenciaDosMembros, RotulosDaPesquisaDireta) {
    const QStringList comBorda{u"SIS_FRMCADASTRO_ADMINISTRADORA"_s, u"SIS_FRMCADASTRO_TRANSPORTADORA"_s};
    for (const char *classe : MEMBROS_DA_FAMILIA) {
        SCOPED_TRACE(classe);
        TelaEntidade &t = abrir(classe);
        const bool borda = comBorda.contains(QString::fromLatin1(classe));
        for (QLabel *l : {t.pesquisa->LBLMNOMECLIENTE, t.pesquisa->LBLLIMPARPESQUISA}) {
            SCOPED_TRACE(l->objectName().toStdString());
            EXPECT_EQ(l->frameShape() == QFrame::Box, borda);
            if (borda) EXPECT_EQ(l->alignment(), Qt::AlignCenter);
        }
    }
}

// The place frame of the "CIDADE/BAIRRO" search, its combos and its clear
// button: on every member's screen, shown or not, but the administrator's
// and the partner's, which have none.
TEST_P(AparenciaDosMembros, QuadroDoLugarNaTela) {
    const QStringList semQuadro{u"SIS_FRMCADASTRO_ADMINISTRADORA"_s, u"SIS_FRMCADASTRO_SOCIO"_s};
    for (const char *classe : MEMBROS_DA_FAMILIA) {
        SCOPED_TRACE(classe);
        TelaEntidade &t = abrir(classe);
        const bool tem = !semQuadro.contains(QString::fromLatin1(classe));
        for (const char *n : {"FRACIDADEBAIRRO", "CMBESTADO_CST", "CMBCIDADE_CST", "CMBBAIRRO_CST", "CMBLOGRADOURO_CST",
                              "BTLIMPARPESQUISA"})
            EXPECT_EQ(t.findChild<QWidget *>(QString::fromLatin1(n)) != nullptr, tem) << n;
        EXPECT_TRUE(t.findChild<QWidget *>(u"CMBPESQUISA"_s));
    }
}

// The lists' count labels before any load: their design caption, shown, or
// hidden on the members whose screen keeps them hidden until a load finds rows.
TEST_P(AparenciaDosMembros, ContagensDasListasAntesDaCarga) {
    const QStringList ocultas{u"SIS_FRMCADASTRO_ADMINISTRADORA"_s, u"SIS_FRMCADASTRO_TRANSPORTADORA"_s};
    for (const char *classe : MEMBROS_DA_FAMILIA) {
        SCOPED_TRACE(classe);
        TelaEntidade &t = abrir(classe);
        if (!t.listas) continue;
        for (QLabel *l : {t.listas->LBLITGCONTATO, t.listas->LBLITGFONE, t.listas->LBLITGMEIOS}) {
            EXPECT_EQ(l->text(), u"QTDE DE ITENS SELECIONADOS"_s);
            EXPECT_EQ(l->isHidden(), ocultas.contains(QString::fromLatin1(classe))) << l->objectName().toStdString();
        }
    }
}

// The address and information pages show their own tab bar only while they
// hold more than one page (true), or always (false).
TEST_P(AparenciaDosMembros, AbasInternasSoComVarias) {
    const struct {
        const char *classe;
        bool soComVarias;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", false},        {"SIS_FRMCADASTRO_FORNECEDOR", false},
        {"SIS_FRMCADASTRO_EMPRESA", false},        {"SIS_FRMCADASTRO_FUNCIONARIO", false},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", false}, {"SIS_FRMCADASTRO_ORGAOPUBLICO", true},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", true},    {"SIS_FRMCADASTRO_FUNDACAO", true},
        {"SIS_FRMCADASTRO_CARTORIO", true},        {"SIS_FRMCADASTRO_ONG", true},
        {"SIS_FRMCADASTRO_PSPUBLICO", true},       {"SIS_FRMCADASTRO_SINDICATO", true},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", true}, {"SIS_FRMCADASTRO_SEGURADORA", true},
        {"SIS_FRMCADASTRO_BANCO", true},           {"SIS_FRMCADASTRO_ADMINISTRADORA", true},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", true},  {"SIS_FRMCADASTRO_CONVIDADO", true},
        {"SIS_FRMCADASTRO_SOCIO", true},           {"SIS_FRMCADASTRO_RAZAOAUTO", true},
        {"SIS_FRMCADASTRO_CONDOMINIO", true},      {"SIS_FRMCADASTRO_CONTADOR", true},
        // The warehouse, the service provider, the income source and the
        // everyday supplier hold one frame on each page: no inner tab bar.
        {"SIS_FRMCADASTRO_ARMAZEM", true},         {"SIS_FRMCADASTRO_PSSERVICO", true},
        {"SIS_FRMCADASTRO_RENDA_GANHO", true},     {"SIS_FRMCADASTRO_FORDIADIA", true},
    };
    ASSERT_EQ(std::size(casos), 26u);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        ASSERT_TRUE(escolherOperacao(t, t.perfil().operacoes.incluir));
        for (QTabWidget *abas : std::initializer_list<QTabWidget *>{t.TABCADENDERECO, t.TABINFO}) {
            // The foreign supplier's typed address is a page of its own, its bar hidden.
            if (abas == t.TABCADENDERECO && t.endPrincipal->textoLivre()) continue;
            SCOPED_TRACE(abas->objectName().toStdString());
            EXPECT_EQ(abas->tabBarAutoHide(), c.soComVarias);
            if (abas->count() == 1) EXPECT_EQ(abas->tabBar()->isVisibleTo(abas), !c.soComVarias);
        }
    }
}

// The codes shown beside their names in the main address once a postal code
// is shown: the city's, the country's, the state's and the street kind's
// (none: every code stays a hidden label).
TEST_P(AparenciaDosMembros, CodigosDoEndereco) {
    const QStringList nenhum, cidadeEPais{u"LBLCMUN"_s, u"LBLCPAIS"_s},
        todos{u"LBLCLG"_s, u"LBLCMUN"_s, u"LBLCPAIS"_s, u"LBLCUF"_s};
    const struct {
        const char *classe;
        QStringList codigos;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", nenhum},          {"SIS_FRMCADASTRO_FORNECEDOR", nenhum},
        {"SIS_FRMCADASTRO_EMPRESA", nenhum},          {"SIS_FRMCADASTRO_FUNCIONARIO", nenhum},
        {"SIS_FRMCADASTRO_ORGAOPUBLICO", cidadeEPais}, {"SIS_FRMCADASTRO_IGREJA_GERAL", cidadeEPais},
        // The foundation and the notary office show every code of the address.
        {"SIS_FRMCADASTRO_FUNDACAO", todos},          {"SIS_FRMCADASTRO_CARTORIO", todos},
        {"SIS_FRMCADASTRO_ONG", cidadeEPais},         {"SIS_FRMCADASTRO_PSPUBLICO", cidadeEPais},
        {"SIS_FRMCADASTRO_SINDICATO", cidadeEPais},   {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", cidadeEPais},
        {"SIS_FRMCADASTRO_SEGURADORA", cidadeEPais},  {"SIS_FRMCADASTRO_BANCO", nenhum},
        {"SIS_FRMCADASTRO_ADMINISTRADORA", cidadeEPais}, {"SIS_FRMCADASTRO_TRANSPORTADORA", cidadeEPais},
        {"SIS_FRMCADASTRO_CONVIDADO", nenhum},        {"SIS_FRMCADASTRO_SOCIO", nenhum},
        {"SIS_FRMCADASTRO_RAZAOAUTO", nenhum},        {"SIS_FRMCADASTRO_CONDOMINIO", nenhum},
        {"SIS_FRMCADASTRO_CONTADOR", cidadeEPais},    {"SIS_FRMCADASTRO_ARMAZEM", nenhum},
        {"SIS_FRMCADASTRO_PSSERVICO", nenhum},        {"SIS_FRMCADASTRO_RENDA_GANHO", nenhum},
        {"SIS_FRMCADASTRO_FORDIADIA", nenhum},
    };
    // The foreign supplier types its address: it has no postal code.
    ASSERT_EQ(std::size(casos), 25u);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        BlocoEndereco *e = t.endPrincipal;
        e->LBLIDcep = QStringLiteral("9001");
        ASSERT_TRUE(e->MOSTRAR_CEP());
        const QHash<QString, QString> codigos{{u"LBLCMUN"_s, e->LBLCMUN}, {u"LBLCPAIS"_s, e->LBLCPAIS},
                                              {u"LBLCUF"_s, e->LBLCUF}, {u"LBLCLG"_s, e->LBLCLG}};
        QStringList vistos;
        for (auto it = codigos.cbegin(); it != codigos.cend(); ++it) {
            QLabel *l = e->findChild<QLabel *>(it.key());
            if (!l || !l->isVisibleTo(e)) continue;
            vistos << it.key();
            EXPECT_EQ(l->text(), it.value()) << it.key().toStdString();
        }
        vistos.sort();
        EXPECT_EQ(vistos, c.codigos);
    }
}

// Boxes and captions of the members' own layout: the company's "Outros" page
// holds its dates alone, the bank's central-bank list carries its full
// caption, the authorised entity's reference box is TXTREFERENCIA, the
// condominium's page "OUTROS" holds its frame "OUTROS".
TEST_P(AparenciaDosMembros, CaixasECaptionsProprias) {
    {
        SCOPED_TRACE("SIS_FRMCADASTRO_EMPRESA");
        TelaEntidade &t = abrir("SIS_FRMCADASTRO_EMPRESA");
        ASSERT_TRUE(escolherOperacao(t, t.perfil().operacoes.incluir));
        for (QWidget *w : std::initializer_list<QWidget *>{t.FRAMOSTRA, t.TXTREFERENCIALOCALEND, t.MSKNIVER})
            EXPECT_FALSE(w->isVisibleTo(t.FRAOUTROS)) << w->objectName().toStdString();
        for (QLabel *l : t.FRAOUTROS->findChildren<QLabel *>())
            if (l->text() == t.perfil().textos.rotuloReferencia || l->text() == u"ANIVERSARIO .:"_s)
                EXPECT_FALSE(l->isVisibleTo(t.FRAOUTROS)) << l->text().toStdString();
        for (QLabel *l : {t.LblDtCadastro, t.LblDtAtualizacao}) EXPECT_TRUE(l->isVisibleTo(t.FRAOUTROS));
    }
    {
        SCOPED_TRACE("SIS_FRMCADASTRO_BANCO");
        TelaEntidade &t = abrir("SIS_FRMCADASTRO_BANCO");
        QStringList legendas;
        for (QLabel *l : t.findChildren<QLabel *>())
            if (l->text().contains(u"BANCO CENTRAL"_s)) legendas << l->text();
        EXPECT_EQ(legendas, QStringList{u"TABELA DE BANCOS -BANCO CENTRAL"_s});
    }
    {
        SCOPED_TRACE("SIS_FRMCADASTRO_RAZAOAUTO");
        TelaEntidade &t = abrir("SIS_FRMCADASTRO_RAZAOAUTO");
        EXPECT_EQ(t.TXTREFERENCIALOCALEND->objectName(), u"TXTREFERENCIA"_s);
    }
    {
        SCOPED_TRACE("SIS_FRMCADASTRO_CONDOMINIO");
        TelaEntidade &t = abrir("SIS_FRMCADASTRO_CONDOMINIO");
        ASSERT_TRUE(escolherOperacao(t, t.perfil().operacoes.incluir));
        // Its page "OUTROS" holds the one frame of that name, the reference
        // point and the syndic's and caretaker's frames inside it.
        for (const char *nome : {"FRAOUTROS", "FRASINDICO", "FRAZELADOR"})
            EXPECT_EQ(t.findChildren<QWidget *>(QString::fromLatin1(nome)).size(), 1) << nome;
        ASSERT_EQ(t.TABGERAL->tabText(3), u"OUTROS"_s);
        ASSERT_TRUE(t.PAGINAOUTROS->isAncestorOf(t.FRAOUTROS));
        EXPECT_EQ(t.FRAOUTROS->title(), u"OUTROS"_s);
        for (const char *nome : {"FRASINDICO", "FRAZELADOR", "TXTREFERENCIALOCALEND"}) {
            QWidget *w = t.findChild<QWidget *>(QString::fromLatin1(nome));
            ASSERT_TRUE(w) << nome;
            EXPECT_TRUE(t.FRAOUTROS->isAncestorOf(w)) << nome;
            EXPECT_TRUE(w->isVisibleTo(t.FRAOUTROS)) << nome;
        }
        QStringList legendas;
        for (QLabel *l : t.FRAOUTROS->findChildren<QLabel *>())
            if (l->text().startsWith(u"REFERENCIA"_s) && l->isVisibleTo(t.FRAOUTROS)) legendas << l->text();
        EXPECT_EQ(legendas, QStringList{u"REFERENCIA DO LOCAL ENDEREÇO "_s});
        EXPECT_TRUE(t.FRAOUTROS->isEnabled());
    }
}

// The import's include ("CADASTRAR") with no postal-code id: the supplier
// leaves the main address's help and data frames as the layout before left
// them, the client shows the help frame.
TEST_P(AparenciaDosMembros, QuadrosDoEnderecoNaImportacaoSemCep) {
    const struct {
        const char *classe;
        bool ajudaSeMostrada;
    } casos[] = {{"SIS_FRMCADASTRO_FORNECEDOR", false}, {"SIS_FRMCADASTRO_CLIENTE", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        BlocoEndereco *e = t.endPrincipal;
        e->mostrarAjuda(false);
        e->LBLIDcep.clear();
        t.LBLPROCESSO = QStringLiteral("CADASTRAR");
        t.INICIAR_TELA();
        EXPECT_EQ(e->FRA_AJUDA->isVisibleTo(e), c.ajudaSeMostrada);
        EXPECT_EQ(e->FRA_CAD->isVisibleTo(e), !c.ajudaSeMostrada);
    }
}

// Where the supplier and the foreign supplier place the species and the field
// of activity: inside the frame of the kinds of supply ("ATUAÇÃO") or on the
// data grid.
TEST_P(AparenciaDosMembros, EspecieEAtuacaoDosFornecedores) {
    const struct {
        const char *classe;
        bool especieNoQuadro, atuacaoNoQuadro;
    } casos[] = {{"SIS_FRMCADASTRO_FORNECEDOR", true, false}, {"SIS_FRMCADASTRO_FORESTRANGEIRO", false, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        auto *quadro = t.findChild<QWidget *>(QStringLiteral("FRAATUA"));
        ASSERT_TRUE(quadro);
        EXPECT_EQ(quadro->isAncestorOf(t.CMBESPECIE), c.especieNoQuadro);
        EXPECT_EQ(quadro->isAncestorOf(t.CMBATUACAO), c.atuacaoNoQuadro);
        EXPECT_TRUE(t.FRACLIENTE->isAncestorOf(t.CMBESPECIE));
        EXPECT_TRUE(t.FRACLIENTE->isAncestorOf(t.CMBATUACAO));
    }
}

}  // namespace

// Rules of the screens: one engine.
INSTANTIATE_TEST_SUITE_P(Motores, AparenciaDosMembros, ::testing::Values(korv::Motor::SQLite), korv::teste::nomeMotor);
