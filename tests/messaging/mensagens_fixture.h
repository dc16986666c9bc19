#pragma once
// Fixture of the messaging tests: users with access rows and the session's
// user set as the panel would set it.
#include "core/contexto.h"
#include "core/globais.h"
#include "support/banco_teste.h"

#include <QApplication>
#include <QDialog>

namespace korv::teste {

class MensagensTeste : public BancoTeste {
protected:
    void TearDown() override {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QDialog *>(w)) {
                d->close();
                d->deleteLater();
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BancoTeste::TearDown();
    }
    // A live user with an access row of the given level; returns its code.
    qint32 usuario(const QString &nome, int nivel = 1, const QString &pCpra = "N", const QString &pDer = "N") {
        sql("INSERT INTO SIS_SRS_USUARIO (NOME, SIT_REG) VALUES (?, 'E')", {nome});
        const qint32 cus = qint32(db().ultimoId());
        sql("INSERT INTO SISINI_ACESSO (CUS, USUARIO, NA_SHA, P_CPRA, P_DER, SIT_REG) VALUES (?, ?, ?, ?, ?, 'E')",
            {cus, nome.toLower(), nivel, pCpra, pDer});
        return cus;
    }
    // The panel's session: its user code and name.
    void entrar(qint32 cus) {
        USUARIO_ATUAL = cus;
        setContextoPainel([cus] { return RotulosSessao{QString::number(cus), "1", "1", "PC"}; });
    }
};

}  // namespace korv::teste
