#pragma once
// Per-box key handling of the session screens: a handler sees each key
// pressed in the box and may swallow it.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <functional>

namespace korv {

class FiltroTeclas : public QObject {
public:
    // Returns true when the key is handled and must not reach the box.
    using Tratador = std::function<bool(QKeyEvent *)>;
    FiltroTeclas(QObject *alvo, Tratador f) : QObject(alvo), m_f(std::move(f)) { alvo->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() != QEvent::KeyPress) return false;
        return m_f(static_cast<QKeyEvent *>(e));
    }

private:
    Tratador m_f;
};

// A click (left button released) on a widget that has no click of its own,
// such as a caption.
class FiltroClique : public QObject {
public:
    FiltroClique(QObject *alvo, std::function<void()> f) : QObject(alvo), m_f(std::move(f)) {
        alvo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
            m_f();
        return false;
    }

private:
    std::function<void()> m_f;
};

inline bool ehEnter(const QKeyEvent *k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }
inline bool ehTecla(const QKeyEvent *k, QChar c) { return k->text() == QString(c); }

}  // namespace korv
