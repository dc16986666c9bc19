// The fields each member's record pages carry beside its name, as one table
// over the members: the register kind, the species, the label, the field of
// activity, the kinds of supply and the birthday, as an include lays them out.
#include "apoio_teste.h"
#include "fixture_entidade.h"
#include "tela_membro_teste.h"
#include "ligar_membros_teste.h"
#include "core/catalogo.h"
#include "core/esquema.h"
#include "registers/common/tela_entidade.h"

#include <QApplication>
#include <QGroupBox>
#include <QStackedWidget>

using namespace korv;
using namespace korv::teste;

namespace {

// A member and the fields of its include, in this order: the register-kind
// combo, the species combo, the label, the field of activity, the frame of
// the kinds of supply and the birthday ('x' shown, '-' not there).
struct CamposDoMembro {
    const char *classe;
    const char *campos;
};

const CamposDoMembro MEMBROS[] = {
    {"SIS_FRMCADASTRO_CLIENTE", "xxxx-x"},
    {"SIS_FRMCADASTRO_FORNECEDOR", "xxxxxx"},
    // The company's screen has no birthday box.
    {"SIS_FRMCADASTRO_EMPRESA", "x-x---"},
    {"SIS_FRMCADASTRO_FUNCIONARIO", "--x--x"},
    {"SIS_FRMCADASTRO_FORESTRANGEIRO", "xxxxxx"},
    {"SIS_FRMCADASTRO_ORGAOPUBLICO", "x-x---"},
    {"SIS_FRMCADASTRO_IGREJA_GERAL", "x-x---"},
    {"SIS_FRMCADASTRO_FUNDACAO", "x-x---"},
    {"SIS_FRMCADASTRO_CARTORIO", "x-x---"},
    {"SIS_FRMCADASTRO_ONG", "x-x---"},
    {"SIS_FRMCADASTRO_PSPUBLICO", "xxx---"},
    {"SIS_FRMCADASTRO_SINDICATO", "xxx---"},
    {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", "xxx---"},
    {"SIS_FRMCADASTRO_SEGURADORA", "xxx---"},
    {"SIS_FRMCADASTRO_BANCO", "xx----"},
    {"SIS_FRMCADASTRO_ADMINISTRADORA", "x-----"},
    {"SIS_FRMCADASTRO_TRANSPORTADORA", "x-x---"},
    {"SIS_FRMCADASTRO_CONVIDADO", "-----x"},
    {"SIS_FRMCADASTRO_SOCIO", "--x--x"},
    {"SIS_FRMCADASTRO_RAZAOAUTO", "x-----"},
    {"SIS_FRMCADASTRO_CONDOMINIO", "x-----"},
    {"SIS_FRMCADASTRO_CONTADOR", "------"},
    {"SIS_FRMCADASTRO_ARMAZEM", "x-x--x"},
    {"SIS_FRMCADASTRO_PSSERVICO", "x-xx-x"},
    // The income source: its kind, locked, and its species of income.
    {"SIS_FRMCADASTRO_RENDA_GANHO", "xx----"},
    // The everyday supplier: a name and a trade name, nothing more.
    {"SIS_FRMCADASTRO_FORDIADIA", "------"},
};

// Shown on its page: nothing between the field and the window is hidden,
// but the pages a tab strip keeps behind the one in front.
bool naPagina(const QWidget *w, const QWidget *tela) {
    if (!w) return false;
    for (const QWidget *p = w; p && p != tela; p = p->parentWidget()) {
        if (qobject_cast<const QStackedWidget *>(p->parentWidget())) continue;
        if (p->isHidden()) return false;
    }
    return true;
}

class CamposDosMembros : public TelaDeMembroTeste {
protected:
    void SetUp() override {
        ligarMembrosDaFamilia();
        EntidadeTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        semearCatalogoNoServidor();
        DATA_SISTEMA = QStringLiteral("17/12/2026");
        DATA_SISTEMA_SQL = QStringLiteral("2026-12-17");
    }
};

TEST_P(CamposDosMembros, CamposDaInclusao) {
    for (const CamposDoMembro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        ASSERT_TRUE(operacao(t, t.perfil().operacoes.incluir));
        const QWidget *campos[] = {t.CMBCADASTRO, t.CMBESPECIE, t.TXTETIQUETA, t.CMBATUACAO,
                                   t.findChild<QGroupBox *>(QStringLiteral("FRAATUA")), t.MSKNIVER};
        QString vistos;
        for (const QWidget *w : campos) vistos += naPagina(w, &t) ? QLatin1Char('x') : QLatin1Char('-');
        EXPECT_EQ(vistos, QLatin1String(m.campos));
    }
}

KORV_NOS_DOIS_MOTORES(CamposDosMembros);

}  // namespace
