#pragma once
// Measures and placing shared by the panel and its small screens, which are
// laid out in twips as the original screens were.
#include <QFontMetrics>
#include <QIcon>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QToolButton>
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

// Fits a button's caption whole in its width, measured at the screen's
// font: one line from `maior` points down to `menor`; a tool button whose
// caption still does not fit shows it on two lines, broken at the space
// nearest the middle. Call it once the button has its size.
inline void caberLegenda(QAbstractButton *b, int maior = 8, int menor = 6) {
    const int largura = b->width() - 8;
    auto cabe = [&](const QString &t) {
        const QFontMetrics m(b->font());
        for (const QString &linha : t.split(QLatin1Char('\n')))
            if (m.horizontalAdvance(linha) > largura) return false;
        return true;
    };
    auto reduzir = [&](const QString &t) {
        QFont f = b->font();
        for (int pt = maior; pt >= menor; --pt) {
            f.setPointSize(pt);
            b->setFont(f);
            if (cabe(t)) return true;
        }
        return false;
    };
    const QString texto = b->text();
    QFont f = b->font();
    f.setPointSize(maior);
    b->setFont(f);
    if (cabe(texto)) return;
    if (qobject_cast<QToolButton *>(b) && texto.contains(QLatin1Char(' ')) && !texto.contains(QLatin1Char('\n'))) {
        qsizetype corte = -1;
        for (qsizetype i = 0; i < texto.size(); ++i)
            if (texto[i] == QLatin1Char(' ') && (corte < 0 || qAbs(i - texto.size() / 2) < qAbs(corte - texto.size() / 2)))
                corte = i;
        const QString duas = texto.left(corte) + QLatin1Char('\n') + texto.mid(corte + 1);
        if (reduzir(duas)) {
            b->setText(duas);
            return;
        }
    }
    reduzir(texto);
}

}  // namespace korv::painel
