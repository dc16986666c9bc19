#pragma once
// Measures and placing shared by the panel and its small screens, which are
// laid out in twips as the original screens were.
#include <QIcon>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

namespace korv::painel {

// Twips to pixels (15 twips to a pixel on a 96 dpi screen).
constexpr int tw(int twips) { return twips / 15; }

inline void posicionar(QWidget *w, int l, int t, int lar, int alt) {
    w->setGeometry(tw(l), tw(t), tw(lar), tw(alt));
}

// A button of a small screen's top bar: 1000 twips square, at column l, with
// its standard figure and the caption under it.
inline QPushButton *botaoDaBarra(QWidget *tela, const char *nome, const char *texto, int l,
                                 QStyle::StandardPixmap figura) {
    auto *b = new QPushButton(QString::fromUtf8(texto), tela);
    b->setObjectName(QString::fromLatin1(nome));
    b->setIcon(tela->style()->standardIcon(figura));
    b->setAutoDefault(false);
    posicionar(b, l, 0, 1000, 1000);
    return b;
}

}  // namespace korv::painel
