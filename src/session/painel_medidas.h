#pragma once
// Measures and placing shared by the panel and its small screens, which are
// laid out in twips as the original screens were.
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolButton>
#include <QWidget>

namespace korv::painel {

// Twips to pixels (15 twips to a pixel on a 96 dpi screen).
constexpr int tw(int twips) { return twips / 15; }

inline void posicionar(QWidget *w, int l, int t, int lar, int alt) {
    w->setGeometry(tw(l), tw(t), tw(lar), tw(alt));
}

// Fits a button's caption whole in its width, measured at the screen's
// font: one line from `maior` points down to `menor`; a tool button whose
// caption still does not fit shows it on two lines, broken at the space
// nearest the middle. Call it once the button has its size.
inline void caberLegenda(QAbstractButton *b, int maior = 8, int menor = 6) {
    const int largura = b->width() - 8;
    auto cabe = [&](const QString &t) {
        const QFontMetrics m(b->font());
        // A mnemonic's "&" is not shown.
        for (const QString &linha : QString(t).remove(QLatin1Char('&')).split(QLatin1Char('\n')))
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

// A square button with its figure above its caption: beside the figure,
// the caption of a button 1000 twips wide was cut ("CANCELA").
class BotaoFigura : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *) override {
        QStylePainter p(this);
        QStyleOptionButton o;
        initStyleOption(&o);
        o.text.clear();
        o.icon = QIcon();
        p.drawControl(QStyle::CE_PushButton, o);
        const QRect r = rect().adjusted(3, 3, -3, -3);
        const int lado = qMin(o.iconSize.height() + 8, r.height() / 2);
        const QRect figura(r.center().x() - lado / 2 + 1, r.top() + 2, lado, lado);
        icon().paint(&p, figura, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        const QRect legenda(r.left(), figura.bottom() + 2, r.width(), r.bottom() - figura.bottom() - 1);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.drawText(legenda, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextShowMnemonic, text());
    }
};

// A button of a small screen's top bar: 1000 twips square, at column l, with
// its standard figure and the caption under it, whole.
inline QPushButton *botaoDaBarra(QWidget *tela, const char *nome, const char *texto, int l,
                                 QStyle::StandardPixmap figura) {
    auto *b = new BotaoFigura(QString::fromUtf8(texto), tela);
    b->setObjectName(QString::fromLatin1(nome));
    b->setIcon(tela->style()->standardIcon(figura));
    b->setAutoDefault(false);
    posicionar(b, l, 0, 1000, 1000);
    caberLegenda(b, 8, 6);
    return b;
}

// Puts a boxed frame's caption inside its border, at its top left, and moves
// the frame's other controls down as far as the caption needs (the frame
// grows only when a control would then reach its bottom border). Call it
// once the frame's controls are placed.
inline void legendaNoQuadro(QFrame *quadro, QLabel *legenda) {
    legenda->adjustSize();
    const int borda = quadro->frameWidth();
    legenda->move(std::max(borda + 1, tw(120)), borda + 1);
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
