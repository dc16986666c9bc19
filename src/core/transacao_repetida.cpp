#include "core/transacao_repetida.h"

#include <QRandomGenerator>
#include <QThread>
#include <atomic>

namespace korv {

namespace {
std::atomic<quint64> g_repetidas{0};
}  // namespace

bool conflitoDeTravas(Motor motor, const QSqlError &e) {
    if (e.type() == QSqlError::NoError) return false;
    const QString codigo = e.nativeErrorCode();
    if (motor == Motor::MySQL)
        // Deadlock found; lock wait timeout exceeded.
        return codigo == QLatin1String("1213") || codigo == QLatin1String("1205");
    // SQLITE_BUSY and SQLITE_LOCKED, with their extended forms.
    bool ok = false;
    const int n = codigo.toInt(&ok);
    if (!ok) return false;
    const int primario = n & 0xff;
    return primario == 5 || primario == 6;
}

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
