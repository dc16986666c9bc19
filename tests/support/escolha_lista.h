#pragma once
// Enter on a text typed into a list and the wheel over its closed list are
// no pick: the list's routine does not run, so nothing on the screen changes
// but the list's own text.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QWheelEvent>

namespace korv::teste {

// What a routine of a list could change on a screen: the texts of its
// labels, the items and choices of its other lists, and what shows.
inline QStringList estadoDaTela(const QWidget &tela, const QComboBox *fora) {
    QStringList l;
    for (const QWidget *w : tela.findChildren<QWidget *>()) {
        if (w == fora || fora->isAncestorOf(w) || w->window() != &tela) continue;
        QString s = w->objectName() + (w->isVisibleTo(&tela) ? QStringLiteral("+") : QStringLiteral("-"));
        if (auto *r = qobject_cast<const QLabel *>(w)) s += r->text();
        else if (auto *c = qobject_cast<const QComboBox *>(w))
            s += c->currentText() + QLatin1Char('|') + QString::number(c->count());
        l << s;
    }
    return l;
}

// A notch of the wheel over the closed list c, then (when c takes typing)
// texto, an item of c, typed into it and Enter: neither is a choice, and
// neither changes what the screen shows.
// The entries of depois that antes lacks and those it lost (prefixed "~"):
// what changed, to read in a failure.
inline QStringList mudancas(QStringList antes, const QStringList &depois) {
    QStringList l;
    for (const QString &s : depois)
        if (!antes.removeOne(s)) l << s;
    for (const QString &s : antes) l << QLatin1Char('~') + s;
    return l;
}

inline void nadaForaDaLista(const QWidget &tela, QComboBox *c, const QString &texto) {
    SCOPED_TRACE(c->objectName().toStdString());
    ASSERT_GE(c->findText(texto), 0) << texto.toStdString();
    const QStringList antes = estadoDaTela(tela, c);
    const int escolha = c->currentIndex();
    // The wheel turns only a list that has the focus.
    c->window()->activateWindow();
    c->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([c] { return c->hasFocus(); }, 500)) << "no focus";
    QWheelEvent roda(QPointF(5, 5), c->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(c, &roda);
    EXPECT_EQ(c->currentIndex(), escolha) << "wheel";
    EXPECT_EQ(mudancas(antes, estadoDaTela(tela, c)), QStringList()) << "wheel";
    if (!c->lineEdit()) return;
    c->lineEdit()->clear();
    QTest::keyClicks(c->lineEdit(), texto);
    QTest::keyClick(c->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(c->currentIndex(), escolha) << "Enter on " << texto.toStdString();
    EXPECT_EQ(mudancas(antes, estadoDaTela(tela, c)), QStringList()) << "Enter on " << texto.toStdString();
}

}  // namespace korv::teste
