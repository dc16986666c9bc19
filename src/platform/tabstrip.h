#pragma once
// Tab strip whose tabs can be shown or hidden one by one, and whose current
// tab is read and set by number (the original Tab property).
#include <QTabWidget>

namespace korv {

class TabStrip : public QTabWidget {
    Q_OBJECT
public:
    using QTabWidget::QTabWidget;
    int Tab() const { return currentIndex(); }
    void setTab(int i) { setCurrentIndex(i); }
    bool TabVisible(int i) const { return isTabVisible(i); }
    void setTabVisible(int i, bool v) { QTabWidget::setTabVisible(i, v); }
    int Tabs() const { return count(); }
    QString TabCaption(int i) const { return tabText(i); }
    void setTabCaption(int i, const QString &t) { setTabText(i, t); }
    // A page brought forward by a click on its tab hands the focus to its
    // first field that takes it (off by default: the page keeps the field
    // it last focused, as the tab widget does).
    void setFocoNaPaginaClicada(bool ligado);
    // Brings page `i` forward as the only page shown: a page shown by hand
    // while another is in front is drawn over that one, and its boxes do not
    // take the clicks meant for the page in front.
    void mostrarPagina(int i);

private:
    QMetaObject::Connection m_clique;
};

// The first field of `pagina`, in tab order, that is shown, enabled and
// takes the focus by Tab (tab bars are skipped); null if it has none.
QWidget *primeiroCampo(QWidget *pagina);

// Brings forward the page of every tab strip that holds `campo` (a field
// refused on a page behind another one could neither be seen nor typed
// into), then gives it the keyboard focus.
void focarCampo(QWidget *campo);

}  // namespace korv
