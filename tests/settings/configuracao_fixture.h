#pragma once
// Fixture of the settings tests: the screens of the settings area
// registered, the session globals cleared, and every screen unloaded at the end.
#include "app/areas.h"
#include "core/globais.h"
#include "support/banco_teste.h"
#include "ui/registro_telas.h"

#include <QApplication>
#include <QDialog>

namespace korv::teste {

class ConfiguracaoTeste : public BancoTeste {
protected:
    void SetUp() override {
        BancoTeste::SetUp();
        if (IsSkipped()) return;
        reiniciarGlobais();
        ligarInstalacao();
    }
    void TearDown() override {
        descarregarTelas();
        reiniciarGlobais();
        BancoTeste::TearDown();
    }
    static void descarregarTelas() {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QDialog *>(w)) {
                d->close();
                d->deleteLater();
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace korv::teste
