// The technical-service settings screen: its banner frame with the help
// label, kept hidden in every mode.
#include "modulos_fixture.h"
#include "settings/cadeia_instalacao.h"
#include "settings/modulo_telas.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace korv;
using korv::teste::ModulosTeste;

namespace {

// Walks one settings screen from its start mode through selection and editing and back, then opens
// it again through the installation chain, checking at each stop the mode label and that the help
// frame exists but stays hidden.
class ServicoTela : public ModulosTeste {};

TEST_P(ServicoTela, FaixaDeAjudaFicaOcultaEmTodosOsModos) {
    auto faixa = [](ModuloConfiguracao &t) { return t.findChild<QFrame *>(QStringLiteral("FRACONFIGURACAO")); };
    auto confere = [&](ModuloConfiguracao &t, const char *modo) {
        EXPECT_EQ(t.LBLPROCESSO, QLatin1String(modo));
        QFrame *f = faixa(t);
        ASSERT_TRUE(f) << modo;
        EXPECT_EQ(f->window(), &t);
        auto *ajuda = f->findChild<QLabel *>(QStringLiteral("LBLAJUDA"));
        ASSERT_TRUE(ajuda) << modo;
        // isVisibleTo tells whether the frame would show once its screen does; isVisible() is
        // false for every child of an unshown window and would prove nothing there.
        EXPECT_FALSE(f->isVisibleTo(&t)) << modo;
    };
    ModuloConfiguracao &t = abrir("SIS_FRMCONFIGURACAO_SERVAT");
    confere(t, "INICIAR");
    escolher(t, opcao(105, "ALTERAR"));
    confere(t, "SEL");
    t.BTALTERAR_Click();
    confere(t, "ALTERAR");
    t.BTCancel_Click();
    confere(t, "INICIAR");
    t.descarregar();
    descarregarTelas();
    // Shown as a page of the installation chain.
    bool vista = false;
    dlg->aoAbrir("SIS_FRMCONFIGURACAO_SERVAT", [&](QDialog *d) {
        auto &p = *static_cast<ModuloConfiguracao *>(d);
        p.show();
        // The temporary byte array lives until the call ends, so the pointer stays valid inside
        // confere.
        confere(p, CadeiaInstalacao::modo().toLatin1().constData());
        vista = true;
        return 0;
    });
    CadeiaInstalacao::mostrar(QStringLiteral("SIS_FRMCONFIGURACAO_SERVAT"));
    // The checks above run only inside the callback, so without this flag a chain that never
    // opened the screen would pass.
    EXPECT_TRUE(vista);
}

KORV_NOS_DOIS_MOTORES(ServicoTela);

}  // namespace
