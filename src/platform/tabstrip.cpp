#include "platform/tabstrip.h"

#include <QStackedWidget>
#include <QTabBar>

namespace korv {

QWidget *primeiroCampo(QWidget *pagina) {
    if (!pagina) return nullptr;
    for (QWidget *w = pagina->nextInFocusChain(); w && w != pagina; w = w->nextInFocusChain())
        if (pagina->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !qobject_cast<QTabBar *>(w))
            return w;
    return nullptr;
}

void TabStrip::setFocoNaPaginaClicada(bool ligado) {
    disconnect(m_clique);
    if (!ligado) return;
    m_clique = connect(this, &QTabWidget::tabBarClicked, this, [this](int i) {
        if (i < 0 || !isTabEnabled(i)) return;
        // The tab bar changes the page after this signal; the page is
        // brought forward here so that its field can take the focus now.
        setCurrentIndex(i);
        if (QWidget *w = primeiroCampo(currentWidget())) w->setFocus(Qt::TabFocusReason);
    });
}

void TabStrip::mostrarPagina(int i) {
    setCurrentIndex(i);
    for (int j = 0; j < count(); ++j)
        if (QWidget *p = widget(j)) p->setVisible(j == currentIndex());
}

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
