#pragma once
// Whether a control is first in its window's tab order: the first control
// after the window in its focus chain that takes focus.
#include <QWidget>

namespace korv::teste {

inline bool primeiroNaOrdemDaJanela(const QWidget *w) {
    const QWidget *janela = w->window();
    const QWidget *p = janela->nextInFocusChain();
    while (p != janela && p->focusPolicy() == Qt::NoFocus) p = p->nextInFocusChain();
    return p == w;
}

}  // namespace korv::teste
