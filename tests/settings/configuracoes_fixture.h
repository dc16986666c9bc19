#pragma once
// Fixture of the computer register and security settings tests: a firm, a
// supervisor in session, two installed printers and the area's screens.
#include "app/areas.h"
#include "platform/impressora.h"
#include "session/login_abertura_senha.h"
#include "session/login_fixture.h"

#include <QComboBox>

namespace korv::teste {

class ConfiguracoesTeste : public LoginTeste {
protected:
    void SetUp() override {
        LoginTeste::SetUp();
        if (IsSkipped()) return;
        ligarLogin();
        ligarComputadorSeguranca();
        registrarTela(QStringLiteral("ABERTURA"), [this] { ++painelAberto; });
        setListaImpressoras([] { return QStringList{QStringLiteral("HP LASER"), QStringLiteral("ZEBRA ETQ")}; });
        supervisor = usuario("chefe", "Chefe#1", "CHEFE", 4);
        USUARIO_ATUAL = supervisor;
    }
    void TearDown() override {
        setListaImpressoras(nullptr);
        LoginTeste::TearDown();
    }
    // Picks the item of that text in a combo, as the user does.
    static bool escolherItem(QComboBox *c, const QString &texto) {
        const int i = c->findText(texto);
        if (i < 0) return false;
        c->setCurrentIndex(i);
        return true;
    }
    // The login with that user and password; true when the panel opened.
    bool entrar(const QString &u, const QString &s) {
        const int antes = painelAberto;
        ABERTURA_SENHA &t = tela<ABERTURA_SENHA>();
        t.TXTUSUARIO->setText(u);
        t.TXTSENHA->setText(s);
        dlg->limpar();
        t.BTOK_Click();
        descarregarTelas();
        return painelAberto > antes;
    }
    qint32 supervisor = 0;
};

}  // namespace korv::teste
