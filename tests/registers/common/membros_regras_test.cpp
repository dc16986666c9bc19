// Rules that every member of the register family decides for itself, as one
// table over the members: where Enter in the label sends the focus, what
// Enter does in each box of the "OUTROS" search, and that every routine a
// member's screen runs on the way through its operations has a location
// code of its own table.
#include "apoio_teste.h"
#include "registers/administradora/ligar.h"
#include "registers/armazem/ligar.h"
#include "registers/banco/ligar.h"
#include "registers/cliente/ligar.h"
#include "registers/common/cadastro_tela.h"
#include "registers/common/tela_entidade.h"
#include "registers/condominio/ligar.h"
#include "registers/contabilidade/ligar.h"
#include "registers/convidado/ligar.h"
#include "registers/corretor/ligar.h"
#include "registers/empresa/ligar.h"
#include "registers/fonte_renda/ligar.h"
#include "registers/fornecedor/ligar.h"
#include "registers/fornecedor_estrangeiro/ligar.h"
#include "registers/funcionario/ligar.h"
#include "registers/juridica/ligar.h"
#include "registers/prestador/ligar.h"
#include "registers/pspublico/ligar.h"
#include "registers/razaoauto/ligar.h"
#include "registers/seguradora/ligar.h"
#include "registers/sindicato/ligar.h"
#include "registers/socio/ligar.h"
#include "registers/transportadora/ligar.h"
#include "ui/registro_telas.h"

#include <QApplication>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// A member: its class, and the box Enter in its label moves to ("" the
// focus stays; null: the member shows no label).
struct Membro {
    const char *classe;
    const char *enterEtiqueta;
};

const Membro MEMBROS[] = {
    {"SIS_FRMCADASTRO_CLIENTE", "CMBCLASSE"},
    {"SIS_FRMCADASTRO_FORNECEDOR", "CMBCLASSE"},
    // The class box is not on the company's screen: Enter passes it by.
    {"SIS_FRMCADASTRO_EMPRESA", "MSKCNPJ"},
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
    {"SIS_FRMCADASTRO_RAZAOAUTO", ""},
    {"SIS_FRMCADASTRO_CONDOMINIO", ""},
    {"SIS_FRMCADASTRO_CONTADOR", nullptr},
    {"SIS_FRMCADASTRO_ARMAZEM", "CMBCLASSE"},
    {"SIS_FRMCADASTRO_PSSERVICO", "CMBCLASSE"},
};

void ligarTodos() {
    ligarCliente();
    ligarFornecedor();
    ligarEmpresa();
    ligarFuncionario();
    ligarFornecedorEstrangeiro();
    ligarJuridica();
    ligarPsPublico();
    ligarSindicato();
    ligarCorretor();
    ligarSeguradora();
    ligarBanco();
    ligarAdministradora();
    ligarTransportadora();
    ligarConvidado();
    ligarSocio();
    ligarRazaoAuto();
    ligarCondominio();
    ligarContabilidade();
    ligarArmazem();
    ligarPrestador();
    ligarFonteRenda();
}

class MembrosDaFamilia : public BancoTeste {
protected:
    void SetUp() override {
        ligarTodos();
        BancoTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        DATA_SISTEMA = QStringLiteral("17/12/2026");
        DATA_SISTEMA_SQL = QStringLiteral("2026-12-17");
        USUARIO_ATUAL = 7;
    }
    void TearDown() override {
        if (m_tela) m_tela->descarregar();
        descarregarPendentes();
        BancoTeste::TearDown();
    }
    // The member's screen, opened as the panel opens it.
    TelaEntidade &abrir(const char *classe) {
        if (m_tela) m_tela->descarregar();
        descarregarPendentes();
        m_tela = nullptr;
        EXPECT_TRUE(abrirTela(QString::fromLatin1(classe))) << classe;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *t = qobject_cast<TelaEntidade *>(w); t && t->perfil().classeTela == QLatin1String(classe))
                m_tela = t;
        if (!m_tela) throw std::runtime_error(classe);
        m_tela->activateWindow();
        QApplication::setActiveWindow(m_tela);
        QCoreApplication::processEvents();
        return *m_tela;
    }
    // Chooses the member's operation of process `pse`.
    void operacao(TelaEntidade &t, qint32 pse) {
        const QString texto = valor("SELECT SEL FROM korvande_doc_pse_processo WHERE PSE = ?", {pse}).toString();
        const int i = t.CMBSEL->findText(texto);
        ASSERT_GE(i, 0) << t.perfil().classeTela.toStdString() << " " << pse;
        t.CMBSEL->setCurrentIndex(i);
        emit t.CMBSEL->activated(i);
    }
    QPointer<TelaEntidade> m_tela;
};

// Enter in the label moves the focus to the member's next box, or leaves it
// in the label where the member's label has no rule of its own.
TEST_P(MembrosDaFamilia, EnterNaEtiquetaSegueOMembro) {
    for (const Membro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        operacao(t, t.perfil().operacoes.incluir);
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
        EXPECT_EQ(foco ? foco->objectName() : QString(), esperado);
    }
}

// Enter in a box of the "OUTROS" search shows the search button; only the
// CPF box (and the client's phone box) empties the list first.
TEST_P(MembrosDaFamilia, EnterNasCaixasDaPesquisa) {
    for (const Membro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        operacao(t, t.perfil().operacoes.consultar);
        PesquisaCadastro &p = *t.pesquisa;
        const int outros = p.CMBOPCAO->findText(QStringLiteral("OUTROS"));
        if (outros < 0) continue;
        p.CMBOPCAO->setCurrentIndex(outros);
        emit p.CMBOPCAO->activated(outros);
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

// Every routine a member's screen runs on its way through the include,
// the consult and the cancel records the location code its own table gives.
TEST_P(MembrosDaFamilia, RotinasComCodigoDoMembro) {
    TelaCadastro::rotinasSemCodigo().clear();
    for (const Membro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        operacao(t, t.perfil().operacoes.incluir);
        t.BTCancel->click();
        operacao(t, t.perfil().operacoes.consultar);
        for (int i = 0; i < t.pesquisa->CMBOPCAO->count(); ++i) {
            t.pesquisa->CMBOPCAO->setCurrentIndex(i);
            emit t.pesquisa->CMBOPCAO->activated(i);
        }
        t.BTAJUDA->click();
        t.BTCancel->click();
    }
    // Steps of the shared screen that these members' own routines do not
    // name (the layout by opener, the class and species picks, the IE
    // indicator): they record the screen's code 0.
    const QStringList passos{"DEFINIR_FORMULARIO", "CmbClasse_Click", "CMBCADASTRO_Click", "CMBINDICADORIE_Click"};
    QStringList sem;
    for (const QString &r : TelaCadastro::rotinasSemCodigo())
        if (!passos.contains(r.section(QLatin1Char(':'), 1))) sem << r;
    sem.sort();
    EXPECT_TRUE(sem.isEmpty()) << sem.join(QLatin1Char('\n')).toStdString();
}

// Rules of the screens, not of the data: one engine. (On the server the
// program's database is made once by its first suite, before this one wires
// the members' tables and catalogue rows.)
INSTANTIATE_TEST_SUITE_P(Motores, MembrosDaFamilia, ::testing::Values(korv::Motor::SQLite), korv::teste::nomeMotor);

}  // namespace
