// A sub-screen of the registers that restarts in another mode and fails
// while it fills its lists reports the failure under the code and name of
// the list routine, each screen its own, not under the start's.
#include "apoio_teste.h"
#include "fixture_entidade.h"
#include "registers/common/contato_cadastro.h"
#include "registers/common/subcadastro_filho.h"

#include <functional>

using namespace korv;
using namespace korv::teste;

namespace {

class InicioDasSubtelas : public EntidadeTeste {
protected:
    void TearDown() override {
        descarregarPendentes();
        EntidadeTeste::TearDown();
    }
};

TEST_P(InicioDasSubtelas, FalhaAoEncherAsListasFicaComOCodigoDaRotina) {
    const struct {
        const char *tela;
        std::function<Tela &()> abrir;
        std::function<void(Tela &)> mudar;
        const char *local;
    } casos[] = {
        {"telefone", [] () -> Tela & { return tela<SIS_SUBFRMCADASTRO_IDFONE>(); },
         [](Tela &t) { static_cast<SIS_SUBFRMCADASTRO_IDFONE &>(t).BTINCLUIR_Click(); }, "S-0185-00004"},
        {"comunicação", [] () -> Tela & { return tela<SIS_SUBFRMCADASTRO_IDCOM>(); },
         [](Tela &t) { static_cast<SIS_SUBFRMCADASTRO_IDCOM &>(t).BTINCLUIR_Click(); }, "S-0182-00004"},
        {"contato", [] () -> Tela & { return tela<SIS_FRMCADASTRO_CONTATO>(); },
         [](Tela &t) {
             t.CMBSEL->setCurrentIndex(t.CMBSEL->findText(QStringLiteral("IRS98-CADASTRAR CONTATO")));
             t.CMBSEL_Click();
         },
         "S-0183-00004"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tela);
        Tela &t = c.abrir();
        const QByteArray ini = derrubarBancoPrincipal();
        LOCAL_ERRO.clear();
        ROTINA_ERRO.clear();
        EXPECT_THROW(c.mudar(t), ProgramaEncerrado);
        EXPECT_EQ(LOCAL_ERRO, QString::fromLatin1(c.local));
        EXPECT_EQ(ROTINA_ERRO, QStringLiteral("CARREGAR_COMBO"));
        religarBancoPrincipal(ini);
        t.descarregar();
        descarregarPendentes();
    }
}

KORV_NOS_DOIS_MOTORES(InicioDasSubtelas);

}  // namespace
