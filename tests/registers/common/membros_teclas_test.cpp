// Keys and Enter of the register family as tables over the members: what
// Enter on a postal code writes into the session's context, which lists take
// typed text, the e-mail box's check on leaving it, the members' own key
// rules and Enter steps, the IE options' clicks and the IE indicator's pick.
#include "apoio_teste.h"
#include "fixture_entidade.h"
#include "ligar_membros_teste.h"
#include "tela_membro_teste.h"
#include "address/receptor_cep.h"
#include "core/globais.h"
#include "registers/common/cadastro_endereco.h"
#include "registers/common/cadastro_pesquisa.h"
#include "registers/common/tela_entidade.h"
#include "platform/maskedit.h"

#include <QComboBox>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

class TeclasDosMembros : public TelaAtivaDeMembroTeste {
protected:
    void SetUp() override {
        ligarMembrosDaFamilia();
        EntidadeTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        semearReferencias();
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

}  // namespace

// Rules of the screens: one engine.
INSTANTIATE_TEST_SUITE_P(Motores, TeclasDosMembros, ::testing::Values(korv::Motor::SQLite), korv::teste::nomeMotor);
