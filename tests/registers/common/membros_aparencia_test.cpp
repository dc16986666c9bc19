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
    // Chooses the member's operation of process `pse`, by the option text
    // where the member knows its operations by their texts; false when its
    // list does not offer it.
    bool escolherOperacao(TelaEntidade &t, qint32 pse) {
        const OperacoesCadastro &o = t.perfil().operacoes;
        QString texto = pse == o.incluir ? o.textoIncluir : pse == o.consultar ? o.textoConsultar : QString();
        if (texto.isEmpty())
            texto = valor("SELECT SEL FROM korvande_doc_pse_processo WHERE PSE = ?", {pse}).toString();
        const int i = t.CMBSEL->findText(texto);
        if (i < 0) return false;
        t.CMBSEL->setCurrentIndex(i);
        emit t.CMBSEL->activated(i);
        return true;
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

}  // namespace

// Rules of the screens: one engine.
INSTANTIATE_TEST_SUITE_P(Motores, AparenciaDosMembros, ::testing::Values(korv::Motor::SQLite), korv::teste::nomeMotor);
