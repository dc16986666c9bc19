// A control dropped onto the record frame: each member that takes the drop
// shows its reminder only under the operation its own screen names (an
// option text, which may be another register's, or a process number), and
// records a failure under its own location code. A member with no drop of
// its own takes none.
#include "core/esquema.h"
#include "apoio_teste.h"
#include "fixture_entidade.h"
#include "tela_membro_teste.h"
#include "registers/administradora/ligar.h"
#include "registers/banco/ligar.h"
#include "registers/cartorio/ligar.h"
#include "registers/common/tela_entidade.h"
#include "registers/convidado/ligar.h"
#include "registers/fundacao/ligar.h"
#include "registers/igreja_geral/ligar.h"
#include "registers/ong/ligar.h"
#include "registers/orgaopublico/ligar.h"
#include "registers/pspublico/ligar.h"
#include "registers/razaoauto/ligar.h"
#include "registers/seguradora/ligar.h"
#include "registers/socio/ligar.h"
#include "registers/transportadora/ligar.h"
#include "ui/registro_telas.h"

#include <QApplication>

using namespace korv;
using namespace korv::teste;

namespace {

const QString AVISO = QStringLiteral("FAVOR INFORMAR PRIMEIRO O TIPO DE CLIENTE");

class SoltarNosMembros : public TelaDeMembroTeste {
protected:
    void SetUp() override {
        ligarOrgaoPublico();
        ligarIgrejaGeral();
        ligarFundacao();
        ligarCartorio();
        ligarOng();
        ligarPsPublico();
        ligarSeguradora();
        ligarBanco();
        ligarAdministradora();
        ligarTransportadora();
        ligarRazaoAuto();
        ligarConvidado();
        ligarSocio();
        EntidadeTeste::SetUp();
        // The program's server database is made once, by whichever of its
        // processes comes first, with that process's wiring: the catalogue
        // rows of the thirteen members are added here when it lacked them.
        if (motor() == Motor::MySQL && !IsSkipped()) semearBase(db(), Base::Principal);
    }
    // Chooses an operation of the screen's list; a text its catalogue lacks
    // (another register's) is only put into the combo.
    static void escolher(TelaEntidade &t, const QString &texto) {
        if (t.CMBSEL->findText(texto) < 0) {
            t.CMBSEL->addItem(texto);
            t.CMBSEL->setCurrentIndex(t.CMBSEL->findText(texto));
            return;
        }
        t.CMBSEL->setCurrentIndex(t.CMBSEL->findText(texto));
        t.CMBSEL_Click();
    }
    // The option text of the screen's list that chooses the process `pse`.
    static QString textoDoProcesso(TelaEntidade &t, qint32 pse) {
        for (int i = 0; i < t.CMBSEL->count(); ++i) {
            t.CMBSEL->setCurrentIndex(i);
            t.CMBSEL_Click();
            if (t.LBLPSE == QString::number(pse)) return t.CMBSEL->currentText();
        }
        return {};
    }
};

struct Membro {
    const char *classe;
    qint32 incluir, consultar;  // the register's own include and consult processes
    const char *texto;          // the option text that shows the reminder (null: the own include does)
    bool soltar;                // the frame takes a drop at all
    const char *local;          // location code of the drop's routine
};

const Membro MEMBROS[] = {
    {"SIS_FRMCADASTRO_ORGAOPUBLICO", 26, 39, "IRS08-CADASTRAR ORGÃO PUBLICO", true, "S-0188-00031"},
    {"SIS_FRMCADASTRO_IGREJA_GERAL", 170, 172, nullptr, true, "S497031"},
    {"SIS_FRMCADASTRO_FUNDACAO", 918, 920, "IRS13-CADASTRAR ORGAOPUBLICO", true, "S498031"},
    {"SIS_FRMCADASTRO_CARTORIO", 167, 169, "IRS13-CADASTRAR ORGAOPUBLICO", true, "S499031"},
    {"SIS_FRMCADASTRO_ONG", 921, 923, nullptr, true, "S496031"},
    {"SIS_FRMCADASTRO_PSPUBLICO", 70, 72, nullptr, true, "S-0495-00031"},
    {"SIS_FRMCADASTRO_SEGURADORA", 927, 928, "IRS13-CADASTRAR ORGAOPUBLICO", true, "S505031"},
    {"SIS_FRMCADASTRO_BANCO", 31, 44, nullptr, true, "S042028"},
    {"SIS_FRMCADASTRO_ADMINISTRADORA", 30, 43, "IRS12-CADASTRAR ADMINISTRADORA", true, "S209026"},
    {"SIS_FRMCADASTRO_TRANSPORTADORA", 21, 34, "IRS03-CADASTRAR TRANSPORTADORA", true, "S-0095-00025"},
    {"SIS_FRMCADASTRO_RAZAOAUTO", 58, 59, "IRS13-CADASTRAR RAZAOAUTO", true, "S-0189-00039"},
    {"SIS_FRMCADASTRO_CONVIDADO", 28, 41, nullptr, false, nullptr},
    {"SIS_FRMCADASTRO_SOCIO", 24, 37, nullptr, false, nullptr},
};

TEST_P(SoltarNosMembros, AvisoSoSobASuaOperacao) {
    for (const Membro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        EXPECT_EQ(t.FRACLIENTE->acceptDrops(), m.soltar);
        const QString incluir = textoDoProcesso(t, m.incluir);
        const QString consultar = textoDoProcesso(t, m.consultar);
        ASSERT_FALSE(incluir.isEmpty());
        ASSERT_FALSE(consultar.isEmpty());
        const QString gatilho = m.texto ? QString::fromUtf8(m.texto) : incluir;
        const struct {
            QString operacao;
            bool mostra;
        } casos[] = {
            {consultar, false},
            {incluir, m.soltar && gatilho == incluir},
            {gatilho, m.soltar},
        };
        for (const auto &c : casos) {
            SCOPED_TRACE(c.operacao.toStdString());
            t.BTCancel->click();
            escolher(t, c.operacao);
            dlg->limpar();
            t.FRACLIENTE_DragDrop();
            EXPECT_EQ(dlg->textos(), c.mostra ? QStringList{AVISO} : QStringList{});
        }
        if (!m.local) continue;
        LOCAL_ERRO.clear();
        ROTINA_ERRO.clear();
        EXPECT_THROW(t.rotina("FRACLIENTE_DragDrop", [] { throw std::runtime_error("falha"); }), ProgramaEncerrado);
        EXPECT_EQ(LOCAL_ERRO, QString::fromLatin1(m.local));
        EXPECT_EQ(ROTINA_ERRO, QStringLiteral("FRACLIENTE_DragDrop"));
    }
}

KORV_NOS_DOIS_MOTORES(SoltarNosMembros);

}  // namespace
