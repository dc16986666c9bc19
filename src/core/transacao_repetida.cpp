#include "core/transacao_repetida.h"

#include <QRandomGenerator>
#include <QThread>
#include <atomic>

namespace korv {

namespace {
std::atomic<quint64> g_repetidas{0};
}  // namespace

quint64 transacoesRepetidas() { return g_repetidas.load(); }

namespace detalhe {
void antesDeRepetir(int tentativa) {
    ++g_repetidas;
    // Two stations that met on their locks would meet again if both came
    // back at once: each waits a time of its own.
    const int base = 20 * tentativa * tentativa;
    QThread::msleep(static_cast<unsigned long>(base + int(QRandomGenerator::global()->bounded(base + 1))));
}
}  // namespace detalhe

}  // namespace korv
