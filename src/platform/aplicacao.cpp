#include "platform/aplicacao.h"

#include "platform/dialogs.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLocale>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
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

// A combo's list opens at least as wide as its items, where the style
// would cut them to the box's own width (most boxes are laid out narrower
// than their longest item). The toolkit keeps the list inside the screen.
// A list read on demand is measured on its first screenful only, so that
// opening it reads nothing more.
class EstiloDasListas : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex *opt, SubControl sc,
                         const QWidget *w) const override {
        QRect r = QProxyStyle::subControlRect(cc, opt, sc, w);
        if (cc != CC_ComboBox || sc != SC_ComboBoxListBoxPopup) return r;
        const auto *c = qobject_cast<const QComboBox *>(w);
        if (!c || !c->view() || c->count() == 0) return r;
        const bool todos = qobject_cast<const QStandardItemModel *>(c->model()) != nullptr;
        const int n = todos ? std::min(c->count(), 5000) : std::min(c->count(), c->maxVisibleItems());
        const QFontMetrics fm(c->view()->font());
        int texto = 0;
        for (int i = 0; i < n; ++i) texto = std::max(texto, fm.horizontalAdvance(c->itemText(i)));
        // The item's own margins, the list's frame and, when the list
        // scrolls, its bar.
        int largura = texto + 2 * pixelMetric(PM_FocusFrameHMargin, nullptr, c->view()) + 8 +
                      2 * pixelMetric(PM_DefaultFrameWidth, nullptr, c->view());
        if (c->count() > c->maxVisibleItems()) largura += pixelMetric(PM_ScrollBarExtent, nullptr, c->view());
        if (largura > r.width()) r.setWidth(largura);
        return r;
    }
};

}  // namespace

void instalarEstiloDasListas() {
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app || dynamic_cast<EstiloDasListas *>(QApplication::style())) return;
    QApplication::setStyle(new EstiloDasListas);
}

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
    instalarEstiloDasListas();
}

}  // namespace korv
