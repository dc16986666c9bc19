/*
 * Keeps a stack of counts, one for each nested event loop, and sets the application's override
 * cursor from the count on top. A CursorOcupado adds one to the top count and takes it from that
 * same level when it dies. suspender pushes a fresh zero and retomar pops it, so the two calls
 * must come in pairs.
 */
#include "platform/cursor_espera.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>
#include <vector>

namespace korv {

namespace {

// The waits open in each nested event loop, the outermost first.
std::vector<int> &abertas() {
    static std::vector<int> v{0};
    return v;
}
bool g_mostrado = false;

bool naJanela() {
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    return app && QThread::currentThread() == app->thread();
}

void mostrar() {
    if (g_mostrado) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    g_mostrado = true;
}

void esconder() {
    if (!g_mostrado) return;
    QGuiApplication::restoreOverrideCursor();
    g_mostrado = false;
}

}  // namespace

CursorOcupado::CursorOcupado() {
    if (!naJanela()) return;
    m_nivel = int(abertas().size()) - 1;
    if (abertas().back()++ == 0) mostrar();
}

CursorOcupado::~CursorOcupado() {
    // A count that reaches zero below the top hides nothing: the cursor then belongs to the inner
    // loop's own waits.
    if (m_nivel < 0 || m_nivel >= int(abertas().size())) return;
    if (--abertas()[m_nivel] == 0 && m_nivel == int(abertas().size()) - 1) esconder();
}

bool CursorOcupado::mostrado() { return g_mostrado; }

void CursorOcupado::suspender() {
    if (!naJanela()) return;
    esconder();
    abertas().push_back(0);
}

void CursorOcupado::retomar() {
    if (!naJanela() || abertas().size() < 2) return;
    if (abertas().back() > 0) esconder();
    abertas().pop_back();
    if (abertas().back() > 0) mostrar();
}

}  // namespace korv
