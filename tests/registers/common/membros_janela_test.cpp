// What a member's window is as its own screen lays it out, as one table over
// the members: its size in every mode, the controls it carries that no mode
// shows, and the identity labels its load writes.
#include "apoio_teste.h"
#include "fixture_entidade.h"
#include "tela_membro_teste.h"
#include "core/catalogo.h"
#include "core/esquema.h"
#include "registers/banco/ligar.h"
#include "registers/armazem/ligar.h"
#include "registers/cartorio/ligar.h"
#include "registers/common/tela_entidade.h"
#include "registers/empresa/ligar.h"
#include "registers/forestrangeiro/ligar.h"
#include "registers/fornecedor/ligar.h"
#include "registers/funcionario/ligar.h"
#include "registers/fundacao/ligar.h"
#include "registers/igreja_geral/ligar.h"
#include "registers/orgaopublico/ligar.h"
#include "registers/seguradora/ligar.h"
#include "registers/fordiadia/ligar.h"
#include "registers/renda_ganho/ligar.h"
#include "registers/administradora/ligar.h"
#include "registers/agenteimobiliario/ligar.h"
#include "registers/cliente/ligar.h"
#include "registers/condominio/ligar.h"
#include "registers/contador/ligar.h"
#include "registers/convidado/ligar.h"
#include "registers/ong/ligar.h"
#include "registers/pspublico/ligar.h"
#include "registers/psservico/ligar.h"
#include "registers/razaoauto/ligar.h"
#include "registers/sindicato/ligar.h"
#include "registers/socio/ligar.h"
#include "registers/transportadora/ligar.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// The window's outside, its frame included.
QString tamanho(const QWidget &w) {
    const QSize s = w.frameGeometry().size();
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

class JanelaDosMembros : public TelaDeMembroTeste {
protected:
    void SetUp() override {
        ligarFornecedor();
        ligarEmpresa();
        ligarFuncionario();
        ligarForEstrangeiro();
        ligarOrgaoPublico();
        ligarIgrejaGeral();
        ligarFundacao();
        ligarCartorio();
        ligarSeguradora();
        ligarBanco();
        ligarRendaGanho();
        ligarForDiaDia();
        ligarArmazem();
        ligarCliente();
        ligarTransportadora();
        ligarAdministradora();
        ligarConvidado();
        ligarSocio();
        ligarOng();
        ligarPsPublico();
        ligarSindicato();
        ligarAgenteImobiliario();
        ligarRazaoAuto();
        ligarCondominio();
        ligarContador();
        ligarPsServico();
        EntidadeTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        semearCatalogoNoServidor();
        semearReferencias();
    }
    TelaEntidade &abrir(const char *classe) {
        TelaEntidade &t = TelaDeMembroTeste::abrir(classe);
        QCoreApplication::processEvents();
        return t;
    }
    // Picks the member's operation of process `pse`; a failure naming the
    // options offered when there is none.
    static bool operacao(TelaEntidade &t, qint32 pse) {
        if (TelaDeMembroTeste::operacao(t, pse)) return true;
        QStringList opcoes;
        for (int i = 0; i < t.CMBSEL->count(); ++i)
            opcoes << t.CMBSEL->itemText(i) + QStringLiteral(" = ") + QString::number(BUSCAR_PSE(t.CMBSEL->itemText(i)));
        ADD_FAILURE() << "no option of process " << pse << ": " << opcoes.join(QStringLiteral("; ")).toStdString();
        return false;
    }
};

// The window keeps the size its load gives it in every mode and on every
// page: "AJUDA" and "Sair" never move. The load gives 12000 by 9000 twips;
// the supplier's row of nine command buttons makes its window wider.
TEST_P(JanelaDosMembros, JanelaDoTamanhoDaCargaEmCadaModo) {
    const struct {
        const char *classe, *tamanho;
    } membros[] = {{"SIS_FRMCADASTRO_EMPRESA", "800x600"},
                   {"SIS_FRMCADASTRO_FUNCIONARIO", "800x600"},
                   {"SIS_FRMCADASTRO_IGREJA_GERAL", "800x600"},
                   {"SIS_FRMCADASTRO_FORESTRANGEIRO", "800x600"},
                   {"SIS_FRMCADASTRO_ORGAOPUBLICO", "800x600"},
                   {"SIS_FRMCADASTRO_SEGURADORA", "800x600"},
                   {"SIS_FRMCADASTRO_BANCO", "800x600"},
                   {"SIS_FRMCADASTRO_RENDA_GANHO", "800x600"},
                   {"SIS_FRMCADASTRO_FORDIADIA", "800x600"},
                   {"SIS_FRMCADASTRO_FORNECEDOR", "800x600"},
                   {"SIS_FRMCADASTRO_CLIENTE", "800x600"},
                   {"SIS_FRMCADASTRO_TRANSPORTADORA", "800x600"},
                   {"SIS_FRMCADASTRO_ADMINISTRADORA", "800x600"},
                   {"SIS_FRMCADASTRO_CONVIDADO", "800x600"},
                   {"SIS_FRMCADASTRO_SOCIO", "800x600"},
                   {"SIS_FRMCADASTRO_ONG", "800x600"},
                   {"SIS_FRMCADASTRO_PSPUBLICO", "800x600"},
                   {"SIS_FRMCADASTRO_SINDICATO", "800x600"},
                   {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", "800x600"},
                   {"SIS_FRMCADASTRO_FUNDACAO", "800x600"},
                   {"SIS_FRMCADASTRO_CARTORIO", "800x600"},
                   {"SIS_FRMCADASTRO_RAZAOAUTO", "800x600"},
                   {"SIS_FRMCADASTRO_CONDOMINIO", "800x600"},
                   {"SIS_FRMCADASTRO_CONTADOR", "800x600"},
                   {"SIS_FRMCADASTRO_ARMAZEM", "800x600"}};
    // One member's run; a step that fails ends that member's run alone.
    auto medir = [&](const char *classe, const QString &esperado) {
        SCOPED_TRACE(classe);
        TelaEntidade &t = abrir(classe);
        const PerfilCadastro &p = t.perfil();
        const int ajuda = t.BTAJUDA->mapTo(&t, QPoint(0, 0)).x(), sair = t.BTSAIR->mapTo(&t, QPoint(0, 0)).x();
        EXPECT_EQ(tamanho(t), esperado);
        auto conferir = [&](const QString &onde) {
            SCOPED_TRACE(onde.toStdString());
            QCoreApplication::processEvents();
            EXPECT_EQ(tamanho(t), esperado);
            EXPECT_EQ(t.BTAJUDA->mapTo(&t, QPoint(0, 0)).x(), ajuda);
            EXPECT_EQ(t.BTSAIR->mapTo(&t, QPoint(0, 0)).x(), sair);
        };
        auto paginas = [&](const QString &modo) {
            conferir(modo);
            for (int i = 0; i < t.TABGERAL->Tabs(); ++i) {
                if (!t.TABGERAL->isVisible() || !t.TABGERAL->TabVisible(i)) continue;
                t.TABGERAL->setTab(i);
                conferir(modo + QStringLiteral(" página ") + QString::number(i));
            }
        };
        ASSERT_TRUE(operacao(t, p.operacoes.incluir));
        paginas(QStringLiteral("incluir"));
        t.BTCancel->click();
        ASSERT_TRUE(operacao(t, p.operacoes.consultar));
        for (const QString &modo : p.modosPesquisa) {
            const int i = t.pesquisa->CMBOPCAO->findText(modo);
            ASSERT_GE(i, 0);
            t.pesquisa->CMBOPCAO->setCurrentIndex(i);
            emit t.pesquisa->CMBOPCAO->activated(i);
            conferir(QStringLiteral("consultar ") + modo);
            // Each criterion of "OUTROS" shows its own box, the widest 4000 twips.
            QComboBox *criterios = t.pesquisa->CMBSELPESQUISA;
            if (modo != QLatin1String("OUTROS")) continue;
            for (int c = 0; c < criterios->count(); ++c) {
                criterios->setCurrentIndex(c);
                emit criterios->activated(c);
                conferir(QStringLiteral("consultar OUTROS ") + criterios->itemText(c));
            }
        }
        t.BTCancel->click();
        RegistroEntidade r = registroEmpresa(p, QStringLiteral("JANELA LTDA"), CNPJ_A);
        if (p.semDocumentos())
            for (const char *c : {"CLASSE", "CNPJ", "IE", "indIEDest"}) r.colunas.remove(QString::fromLatin1(c));
        ASSERT_TRUE(r.gravar(p, p.operacoes.incluir).isEmpty());
        ASSERT_TRUE(operacao(t, p.operacoes.reparar));
        t.LBLPROCESSO = QStringLiteral("SEL");
        t.LBLCRS = QString::number(r.crs);
        t.INICIAR_TELA();
        EXPECT_FALSE(t.TXTNOMECLIENTE->text().isEmpty());
        paginas(QStringLiteral("sel"));
        t.BTALTERAR->click();
        paginas(QStringLiteral("alterar"));
        t.BTCancel->click();
        conferir(QStringLiteral("iniciar"));
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(p.tabela), {r.crs});
    };
    for (const auto &m : membros) medir(m.classe, QString::fromLatin1(m.tamanho));
}

// A register kind other than the plain one sets the legal-person class; the
// member's rule says whether the class combo is then locked.
TEST_P(JanelaDosMembros, ClasseDoCadastroEscolhido) {
    const struct {
        const char *classe, *cadastro;  // the kind picked after the include laid it out ("" none)
        bool aberta;
    } casos[] = {{"SIS_FRMCADASTRO_FORNECEDOR", "MATRIZ", false},
                 {"SIS_FRMCADASTRO_FORNECEDOR", "FILIAL", false},
                 // Every company included is a branch; its class stays open.
                 {"SIS_FRMCADASTRO_EMPRESA", "", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.classe) + " " + c.cadastro);
        TelaEntidade &t = abrir(c.classe);
        ASSERT_TRUE(operacao(t, t.perfil().operacoes.incluir));
        if (*c.cadastro) {
            const int i = t.CMBCADASTRO->findText(QString::fromLatin1(c.cadastro));
            ASSERT_GE(i, 0);
            t.CMBCADASTRO->setCurrentIndex(i);
            emit t.CMBCADASTRO->activated(i);
        }
        EXPECT_EQ(t.CMBCLASSE->currentText(), u"PESSOA JURIDICA"_s);
        EXPECT_EQ(t.CMBCLASSE->isEnabled(), c.aberta);
    }
}

// The key of the record shown: the client shows it under its caption, the
// guest, the partner, the authorised entity and the condominium keep it in a
// hidden label.
TEST_P(JanelaDosMembros, ChaveDoRegistroNaTela) {
    const struct {
        const char *classe;
        bool mostrada;
    } casos[] = {{"SIS_FRMCADASTRO_CLIENTE", true},
                 {"SIS_FRMCADASTRO_CONVIDADO", false},
                 {"SIS_FRMCADASTRO_SOCIO", false},
                 {"SIS_FRMCADASTRO_RAZAOAUTO", false},
                 {"SIS_FRMCADASTRO_CONDOMINIO", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        ASSERT_TRUE(operacao(t, t.perfil().operacoes.incluir));
        EXPECT_EQ(t.LBLCRSVISIVEL->isVisible(), c.mostrada);
        bool legenda = false;
        for (QLabel *l : t.FRACLIENTE->findChildren<QLabel *>())
            if (l->text() == t.perfil().textos.rotuloCodigo && l->isVisible()) legenda = true;
        EXPECT_EQ(legenda, c.mostrada);
    }
}

// The controls a member's screen carries that no mode shows: buttons beside
// the command row and the record navigation frame; the hidden consult
// button still runs its routine (the supplier's leaves the screen, the
// template's loads nothing).
TEST_P(JanelaDosMembros, ControlesNuncaMostrados) {
    const QStringList movimento{u"BTINICIO"_s, u"BtANTES"_s, u"BtPROXIMO"_s, u"BtFINAL"_s};
    const struct {
        const char *classe;
        QVector<QPair<QString, QString>> botoes;  // object name, caption
        QStringList movimento;                     // the navigation frame's controls (empty: no frame)
        bool consultaEncerra;
    } casos[] = {
        {"SIS_FRMCADASTRO_FORNECEDOR",
         {{u"BTCONSULTA"_s, u"Carregar Consulta"_s}, {u"BtImp"_s, u"Im&primir"_s}},
         movimento + QStringList{u"LBLREGISTRO"_s}, true},
        {"SIS_FRMCADASTRO_EMPRESA", {{u"BTIMPRIMIR"_s, u"Imprimir"_s}}, movimento, false},
        {"SIS_FRMCADASTRO_FUNCIONARIO", {}, movimento, false},
        {"SIS_FRMCADASTRO_ORGAOPUBLICO", {{u"BTCONSULTA"_s, u"Carregar Consulta"_s}}, movimento, false},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", {{u"BTCONSULTA"_s, u"Carregar Consulta"_s}}, movimento, false},
        {"SIS_FRMCADASTRO_FUNDACAO", {{u"BTCONSULTA"_s, u"Carregar Consulta"_s}}, {}, false},
        {"SIS_FRMCADASTRO_CARTORIO", {{u"BTCONSULTA"_s, u"Carregar Consulta"_s}}, {}, false},
        {"SIS_FRMCADASTRO_ADMINISTRADORA", {{u"BtImp"_s, u"Im&primir"_s}}, {}, false},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", {{u"BTCONSULTA"_s, u"Carregar Consulta"_s}, {u"BtImp"_s, u"Im&primir"_s}}, {},
         false},
        {"SIS_FRMCADASTRO_CONVIDADO", {{u"BTCONSULTA"_s, u"Carregar Consulta"_s}, {u"BtImp"_s, u"Im&primir"_s}},
         movimento + QStringList{u"LBLREGISTRO"_s}, false},
        {"SIS_FRMCADASTRO_SOCIO", {{u"BTCONSULTA"_s, u"Carregar Consulta"_s}, {u"BtImp"_s, u"Im&primir"_s}},
         movimento + QStringList{u"LBLREGISTRO"_s}, false},
        {"SIS_FRMCADASTRO_RAZAOAUTO", {{u"BTCONSULTA"_s, u"Carregar Consulta"_s}, {u"BtImp"_s, u"Im&primir"_s}},
         movimento + QStringList{u"LBLREGISTRO"_s}, false},
        {"SIS_FRMCADASTRO_ONG", {{u"BTCONSULTA"_s, u"Carregar Consulta"_s}, {u"BtImp"_s, u"Im&primir"_s}},
         movimento + QStringList{u"LBLREGISTRO"_s}, false},
        // The condominium has no consult button.
        {"SIS_FRMCADASTRO_CONDOMINIO", {{u"BtImp"_s, u"Im&primir"_s}}, movimento + QStringList{u"LBLREGISTRO"_s}, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        const PerfilCadastro &p = t.perfil();
        auto *quadro = t.findChild<QFrame *>(u"Framovimento"_s);
        // The carrier's screen carries the frame with no control named in it.
        const bool quadroVazio = qstrcmp(c.classe, "SIS_FRMCADASTRO_TRANSPORTADORA") == 0;
        EXPECT_EQ(quadro != nullptr, !c.movimento.isEmpty() || quadroVazio);
        for (const QString &n : c.movimento) {
            QWidget *w = quadro ? quadro->findChild<QWidget *>(n) : nullptr;
            EXPECT_TRUE(w) << n.toStdString();
            if (n.startsWith(u"LBL"_s)) EXPECT_TRUE(qobject_cast<QLabel *>(w)) << n.toStdString();
        }
        auto nenhumVisivel = [&](const char *modo) {
            SCOPED_TRACE(modo);
            if (quadro) EXPECT_FALSE(quadro->isVisible());
            for (const auto &b : c.botoes) {
                auto *w = t.findChild<QPushButton *>(b.first);
                ASSERT_TRUE(w) << b.first.toStdString();
                EXPECT_EQ(w->text(), b.second);
                EXPECT_FALSE(w->isVisible()) << b.first.toStdString();
            }
        };
        nenhumVisivel("iniciar");
        // The carrier's hidden consult button keeps the tool tip its screen gives it.
        if (qstrcmp(c.classe, "SIS_FRMCADASTRO_TRANSPORTADORA") == 0)
            if (auto *w = t.findChild<QPushButton *>(u"BTCONSULTA"_s))
                EXPECT_EQ(w->toolTip(), u"PERMITI GRAVAR OS DADOS CADASTRADOS"_s);
        ASSERT_TRUE(operacao(t, p.operacoes.incluir));
        nenhumVisivel("incluir");
        t.BTCancel->click();
        ASSERT_TRUE(operacao(t, p.operacoes.consultar));
        nenhumVisivel("consultar");
        auto *consulta = t.findChild<QPushButton *>(u"BTCONSULTA"_s);
        if (!consulta) continue;
        const QPointer<TelaEntidade> viva(&t);
        consulta->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(viva.isNull(), c.consultaEncerra);
        if (viva) EXPECT_EQ(t.LBLPROCESSO, u"CONSULTAR"_s);
    }
}

// What a return to the start does with the entity type and register kind
// that another step wrote into their labels: every member leaves them, but
// the client, whose start empties the kind's list and its codes with it, and
// the income source, whose start writes its own again.
TEST_P(JanelaDosMembros, IdentidadeDaCarga) {
    const struct {
        const char *classe, *idtRS, *idcRS;  // null: as the other step left it
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", "", ""},
        {"SIS_FRMCADASTRO_FORNECEDOR", nullptr, nullptr},
        {"SIS_FRMCADASTRO_EMPRESA", nullptr, nullptr},
        {"SIS_FRMCADASTRO_FUNCIONARIO", nullptr, nullptr},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", nullptr, nullptr},
        {"SIS_FRMCADASTRO_ORGAOPUBLICO", nullptr, nullptr},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", nullptr, nullptr},
        {"SIS_FRMCADASTRO_FUNDACAO", nullptr, nullptr},
        {"SIS_FRMCADASTRO_CARTORIO", nullptr, nullptr},
        {"SIS_FRMCADASTRO_ONG", nullptr, nullptr},
        {"SIS_FRMCADASTRO_PSPUBLICO", nullptr, nullptr},
        {"SIS_FRMCADASTRO_SINDICATO", nullptr, nullptr},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", nullptr, nullptr},
        {"SIS_FRMCADASTRO_SEGURADORA", nullptr, nullptr},
        {"SIS_FRMCADASTRO_BANCO", nullptr, nullptr},
        {"SIS_FRMCADASTRO_ADMINISTRADORA", nullptr, nullptr},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", nullptr, nullptr},
        {"SIS_FRMCADASTRO_CONVIDADO", nullptr, nullptr},
        {"SIS_FRMCADASTRO_SOCIO", nullptr, nullptr},
        {"SIS_FRMCADASTRO_RAZAOAUTO", nullptr, nullptr},
        {"SIS_FRMCADASTRO_CONDOMINIO", nullptr, nullptr},
        {"SIS_FRMCADASTRO_CONTADOR", nullptr, nullptr},
        {"SIS_FRMCADASTRO_ARMAZEM", nullptr, nullptr},
        {"SIS_FRMCADASTRO_PSSERVICO", nullptr, nullptr},
        {"SIS_FRMCADASTRO_RENDA_GANHO", "29", "1"},
        {"SIS_FRMCADASTRO_FORDIADIA", nullptr, nullptr},
    };
    ASSERT_EQ(std::size(casos), 26u);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        TELA_ORIGEM = t.LBLFORMULARIO;
        ASSERT_TRUE(operacao(t, t.perfil().operacoes.incluir));
        t.LBLIDtRS = QStringLiteral("77");
        t.LBLIDcRS = QStringLiteral("4");
        t.findChild<QPushButton *>(t.perfil().nomeCancelar)->click();
        EXPECT_EQ(t.LBLIDtRS, c.idtRS ? QString::fromLatin1(c.idtRS) : u"77"_s);
        EXPECT_EQ(t.LBLIDcRS, c.idcRS ? QString::fromLatin1(c.idcRS) : u"4"_s);
    }
}

// Where the focus goes when a search starts: the members named keep it
// where the user's choice left it (the operation box; the criterion "CEP"
// of "OUTROS" takes it), the others move it to the search's input.
TEST_P(JanelaDosMembros, FocoDaPesquisaEDaEscolha) {
    const struct {
        const char *classe;
        bool moveFoco;
    } casos[] = {{"SIS_FRMCADASTRO_FORNECEDOR", false},
                 {"SIS_FRMCADASTRO_ORGAOPUBLICO", false},
                 {"SIS_FRMCADASTRO_IGREJA_GERAL", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        t.show();
        t.activateWindow();
        QApplication::setActiveWindow(&t);
        const PerfilCadastro &p = t.perfil();
        RegistroEntidade r = registroEmpresa(p, QStringLiteral("FOCO LTDA"), CNPJ_A);
        ASSERT_TRUE(r.gravar(p, p.operacoes.incluir).isEmpty());
        t.CMBSEL->setFocus();
        ASSERT_TRUE(operacao(t, p.operacoes.reparar));
        QWidget *f = t.focusWidget();
        EXPECT_EQ(f ? f->objectName() : QString(), c.moveFoco ? u"TXTPESQUISA"_s : u"CMBSEL"_s);
        const int i = t.pesquisa->CMBOPCAO->findText(u"OUTROS"_s);
        t.pesquisa->CMBOPCAO->setCurrentIndex(i);
        emit t.pesquisa->CMBOPCAO->activated(i);
        f = t.focusWidget();
        EXPECT_EQ(f ? f->objectName() : QString(), u"MSKCEP_PESQUISA"_s);
        t.GRIDDADOS->setRows(2);
        t.GRIDDADOS->setTextMatrix(1, 0, QString::number(r.crs));
        t.GRIDDADOS->setRow(1);
        t.GRIDDADOS->setFocus();
        t.GRIDDADOS_Click();
        ASSERT_EQ(t.LBLPROCESSO, u"SEL"_s);
        ASSERT_TRUE(t.BTALTERAR->isVisible());
        // The list that held the focus hides: "Alterar" takes it for every
        // member, so no unseen toolbar button acts on the next key.
        EXPECT_TRUE(t.BTALTERAR->hasFocus());
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(p.tabela), {r.crs});
    }
}

KORV_NOS_DOIS_MOTORES(JanelaDosMembros);

}  // namespace
