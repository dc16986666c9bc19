#pragma once
// The caption of a boxed frame of the panel's small screens, which are laid
// out in twips as the original screens were.
#include "ui/kit.h"

#include <QFrame>
#include <QLabel>
#include <QWidget>

namespace korv::painel {

// Puts a boxed frame's caption inside its border, at its top left, and moves
// the frame's other controls down as far as the caption needs (the frame
// grows only when a control would then reach its bottom border). Call it
// once the frame's controls are placed.
inline void legendaNoQuadro(QFrame *quadro, QLabel *legenda) {
    legenda->adjustSize();
    const int borda = quadro->frameWidth();
    legenda->move(std::max(borda + 1, kit::px(120)), borda + 1);
    const int fundo = legenda->y() + legenda->height();
    const QList<QWidget *> outros = quadro->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    int desce = 0;
    for (QWidget *w : outros)
        if (w != legenda) desce = std::max(desce, fundo - w->y());
    if (desce <= 0) return;
    int base = 0;
    for (QWidget *w : outros) {
        if (w == legenda) continue;
        w->move(w->x(), w->y() + desce);
        base = std::max(base, w->y() + w->height());
    }
    if (base + borda > quadro->height()) quadro->resize(quadro->width(), base + borda);
}
}  // namespace korv::painel
