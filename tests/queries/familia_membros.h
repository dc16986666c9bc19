#pragma once
// The twenty-six report and query screens, each opened by its class name as
// its opener does, and found again among the application's windows.
#include "reports/common/tela_relatorio.h"
#include "ui/registro_telas.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>

namespace korv::teste {

inline const QStringList &classesDaFamilia() {
    static const QStringList c = {
        QStringLiteral("SIS_FRMRELATORIO_CADASTRO_FIN"),      QStringLiteral("SIS_FRMRELATORIO_CADASTRO_RAZAO"),
        QStringLiteral("SIS_FRMRELATORIO_CADASTRO_ESTOQUE"),  QStringLiteral("SIS_FRMRELATORIO_CADASTRO_SERVICO"),
        QStringLiteral("SIS_FRMRELATORIO_CADASTRO_ADM"),      QStringLiteral("SIS_FRMRELATORIO_CADASTRO_COMERCIO"),
        QStringLiteral("SIS_FRMRELATORIO_CADASTRO_COMPRA"),   QStringLiteral("SIS_FRMRELATORIO_CADASTRO_CONTAB"),
        QStringLiteral("SIS_FRMRELATORIO_CADASTRO_GER"),      QStringLiteral("SIS_FRMRELATORIO_CADASTRO_CEP"),
        QStringLiteral("SIS_FRMRELATORIO_CADASTRO_FISCAL"),   QStringLiteral("SIS_FRMRELATORIO_CADASTRO_SGI"),
        QStringLiteral("SIS_FRMRELATORIO_CADASTRO_CMER"),     QStringLiteral("SIS_FRMCSTA_CADASTRO_SERVICO"),
        QStringLiteral("SIS_FRMCSTA_CADASTRO_ESTOQUE"),       QStringLiteral("SIS_FRMCSTA_CADASTRO_ADM"),
        QStringLiteral("SIS_FRMCSTA_CADASTRO_COMERCIO"),      QStringLiteral("SIS_FRMCSTA_CADASTRO_COMPRA"),
        QStringLiteral("SIS_FRMCSTA_CADASTRO_CONTAB"),        QStringLiteral("SIS_FRMCSTA_CADASTRO_GER"),
        QStringLiteral("SIS_FRMCSTA_CADASTRO_RAZAO"),         QStringLiteral("SIS_FRMCSTA_CADASTRO_CEP"),
        QStringLiteral("SIS_FRMCSTA_CADASTRO_FISCAL"),        QStringLiteral("SIS_FRMCSTA_CADASTRO_FIN"),
        QStringLiteral("SIS_FRMCSTA_CADASTRO_CMER"),          QStringLiteral("SIS_FRMCSTA_CADASTRO_SGI"),
    };
    return c;
}

// The member's window on view, once its opener has shown it.
inline TelaRelatorio *telaAberta(const QString &classe) {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == classe && w->isVisible()) return qobject_cast<TelaRelatorio *>(w);
    return nullptr;
}

// Opened afresh by its class name.
inline TelaRelatorio *abrirMembro(const QString &classe) {
    if (!abrirTela(classe)) return nullptr;
    return telaAberta(classe);
}

// Closed with its exit button, as the user leaves it.
inline void fecharMembro(TelaRelatorio *t) {
    if (!t) return;
    t->BtSair_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace korv::teste
