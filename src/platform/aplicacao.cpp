#include "platform/aplicacao.h"

#include "platform/dialogs.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QWheelEvent>
#include <QWidget>
#include <clocale>

namespace korv {

namespace {

class FiltroDaRoda : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *alvo, QEvent *e) override {
        if (e->type() == QEvent::Polish && alvo->isWidgetType()) {
            auto *w = static_cast<QWidget *>(alvo);
            // A button of the program's screens that a mode hides leaves its
            // place empty: the others of its row never slide into it. The
            // toolkit's own dialogs keep their own rule.
            if (qobject_cast<QPushButton *>(w) &&
                QByteArray(w->window()->metaObject()->className()).startsWith("korv::")) {
                QSizePolicy sp = w->sizePolicy();
                if (!sp.retainSizeWhenHidden()) {
                    sp.setRetainSizeWhenHidden(true);
                    w->setSizePolicy(sp);
                }
            }
            // The wheel alone never gives such a box the focus.
            if ((qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w)) &&
                w->focusPolicy() == Qt::WheelFocus)
                w->setFocusPolicy(Qt::StrongFocus);
            return false;
        }
        if (e->type() == QEvent::FocusIn && alvo->isWidgetType()) {
            // A field given the focus on a scrolling page is scrolled into
            // view (the program puts the cursor in a field it asks for).
            auto *w = static_cast<QWidget *>(alvo);
            for (QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
                if (auto *area = qobject_cast<QScrollArea *>(p)) {
                    if (area->widget() && area->widget()->isAncestorOf(w)) area->ensureWidgetVisible(w);
                    break;
                }
            }
            return false;
        }
        if (e->type() != QEvent::Wheel || !alvo->isWidgetType()) return false;
        auto *w = static_cast<QWidget *>(alvo);
        // The wheel reaches the box itself or a part of it (a date box's
        // line edit): the box that holds the pointer decides.
        QWidget *caixa = nullptr;
        for (QWidget *p = w; p && !p->isWindow(); p = p->parentWidget()) {
            if (qobject_cast<QComboBox *>(p) || qobject_cast<QAbstractSpinBox *>(p)) {
                caixa = p;
                break;
            }
        }
        if (!caixa || caixa->hasFocus()) return false;
        // Not taken by the box: the scrolling page that holds it scrolls.
        for (QWidget *p = caixa->parentWidget(); p; p = p->parentWidget()) {
            auto *area = qobject_cast<QAbstractScrollArea *>(p);
            if (!area) continue;
            auto *roda = static_cast<QWheelEvent *>(e);
            QWidget *vista = area->viewport();
            const QPointF local = vista->mapFromGlobal(roda->globalPosition());
            QWheelEvent copia(local, roda->globalPosition(), roda->pixelDelta(), roda->angleDelta(),
                              roda->buttons(), roda->modifiers(), roda->phase(), roda->inverted(),
                              roda->source());
            QCoreApplication::sendEvent(vista, &copia);
            break;
        }
        return true;
    }
};

}  // namespace

void instalarFiltroDaRoda() {
    static FiltroDaRoda *filtro = nullptr;
    if (filtro || !QCoreApplication::instance()) return;
    filtro = new FiltroDaRoda(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filtro);
}

void prepararAplicacao() {
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // The application object takes the C library's locale from the
    // environment; numbers must keep their decimal point there.
    std::setlocale(LC_NUMERIC, "C");
    instalarTraducaoQt();
    instalarFiltroDaRoda();
}

}  // namespace korv
