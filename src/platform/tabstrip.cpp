#include "platform/tabstrip.h"

#include <QStackedWidget>

namespace korv {

void focarCampo(QWidget *campo) {
    if (!campo) return;
    // A page of a tab widget sits in the widget's own stack.
    for (QWidget *w = campo; w; w = w->parentWidget()) {
        auto *pilha = qobject_cast<QStackedWidget *>(w->parentWidget());
        auto *abas = pilha ? qobject_cast<QTabWidget *>(pilha->parentWidget()) : nullptr;
        if (!abas) continue;
        const int i = abas->indexOf(w);
        if (i >= 0) abas->setCurrentIndex(i);
    }
    campo->setFocus(Qt::OtherFocusReason);
}

}  // namespace korv
