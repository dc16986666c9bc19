/*
 * Starts all the stations before waiting for any, since they may wait for one another at a
 * barrier, then collects their exit codes and result files in order.
 */
#include "support/estacoes.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace korv::teste {

QStringList rodarEstacoes(QProcessEnvironment env, int n, const QString &caso, const QString &barreiras) {
    std::vector<std::unique_ptr<QProcess>> ps;
    for (int i = 0; i < n; ++i) {
        auto p = std::make_unique<QProcess>();
        env.insert(QStringLiteral("KORV_FILHO"), QString::number(i));
        p->setProcessEnvironment(env);
        // Puts the error output into what readAll returns below, so a failure shows both.
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=") + caso, QStringLiteral("--gtest_also_run_disabled_tests")});
        ps.push_back(std::move(p));
    }
    QStringList r;
    // One limit for all: if station 0 takes 170 seconds, station 1 has 10 left. Once it is spent,
    // each remaining station still gets 1 ms.
    QDeadlineTimer prazo(180000);
    for (int i = 0; i < n; ++i) {
        QProcess &p = *ps[i];
        if (!p.waitForFinished(int(std::max<qint64>(prazo.remainingTime(), 1)))) {
            p.kill();
            p.waitForFinished(5000);
            ADD_FAILURE() << "estação " << i << " não terminou a tempo";
        }
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "estação " << i;
        EXPECT_EQ(p.exitCode(), 0) << "estação " << i << ":\n" << p.readAll().right(3000).toStdString();
        QFile f(QDir(barreiras).filePath(QStringLiteral("resultado.%1").arg(i)));
        // Read even after a failure or a kill, so the list keeps one entry per station.
        r << (f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("sem resultado"));
    }
    return r;
}

}  // namespace korv::teste
