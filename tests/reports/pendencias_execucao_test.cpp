// The runs of the grouped view's work table that their stations left
// behind: a station ended between the fill and the discard (killed, or its
// power cut) leaves its run's groups in the table, which the next start of
// that station, or any station a day later, removes; the live runs of
// other users and stations stay.
#include "platform/sistema.h"
#include "relatorios_fixture.h"
#include "reports/common/pendencias.h"

#include <QRegularExpression>

using namespace korv;
using namespace korv::teste;

namespace {

class ExecucoesPendencias : public RelatoriosTeste {
protected:
    // A user of its own for each engine: its first key in this program.
    qint32 usuarioNovo(int n) const { return 9100 + 10 * int(GetParam()) + n; }
    // Fills the groups of a run and leaves them, as a station ended before
    // the discard does; returns the number of rows left.
    qint64 deixar(qint32 cus, const QString &execucao) {
        agruparPendencias(db(), FiltroPendencias{}, {true, false}, cus, execucao);
        return linhas(cus, execucao);
    }
    qint64 linhas(qint32 cus, const QString &execucao) {
        return contar(QStringLiteral("zxtemp_relderec"), QStringLiteral("CUS = ? AND EXECUCAO = ?"), {cus, execucao});
    }
};

TEST_P(ExecucoesPendencias, LeftBehindRunsAreRemovedAndLiveOnesKept) {
    const QString propria = novaExecucao(db(), usuarioNovo(0));
    ASSERT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{8}\\.[0-9a-f]{12}\\.[0-9a-f]{8}$")).match(propria).hasMatch())
        << propria.toStdString();
    const qint64 agora = propria.left(8).toLongLong(nullptr, 16);
    const QString estaEstacao = propria.section(QLatin1Char('.'), 2);
    const QString outraEstacao = estaEstacao == QLatin1String("0badcafe") ? QStringLiteral("0badcaff") : QStringLiteral("0badcafe");
    auto chave = [](qint64 inicio, const QString &estacao) {
        return QStringLiteral("%1.3be1c2d4a5f6.%2").arg(quint64(inicio), 8, 16, QLatin1Char('0')).arg(estacao);
    };
    const struct {
        const char *caso;
        qint32 cus;
        QString execucao;
        bool removida;
    } casos[] = {
        {"the user's run on this station before it started again", 7, chave(agora - 3600, estaEstacao), true},
        {"another user's run on this station", 8, chave(agora - 60, estaEstacao), false},
        {"the user's run on another station", 7, chave(agora - 60, outraEstacao), false},
        {"another user's run of a day ago on another station", 8, chave(agora - 2 * 24 * 3600, outraEstacao), true},
        {"a key of another program", 7, QStringLiteral("A"), false},
        {"a key of an earlier version", 7, QStringLiteral("00c0ffee12345678"), false},
    };
    for (const auto &c : casos) ASSERT_GT(deixar(c.cus, c.execucao), 0) << c.caso;
    descartarExecucoesAbandonadas(db(), 7, NOME_COMPUTADOR(), agora);
    for (const auto &c : casos) EXPECT_EQ(linhas(c.cus, c.execucao) == 0, c.removida) << c.caso;
}

// The first key a user takes on this station since the program started
// removes that user's runs of the station's earlier start; a later one
// leaves the runs this program itself holds.
TEST_P(ExecucoesPendencias, FirstKeyOfAStartRemovesTheStationsEarlierRuns) {
    const qint32 cus = usuarioNovo(1);
    const QString modelo = novaExecucao(db(), usuarioNovo(2));
    const QString deixada = QStringLiteral("%1.000000000001.%2")
                                .arg(modelo.left(8).toULongLong(nullptr, 16) - 600, 8, 16, QLatin1Char('0'))
                                .arg(modelo.section(QLatin1Char('.'), 2));
    ASSERT_GT(deixar(cus, deixada), 0);
    const QString viva = novaExecucao(db(), cus);
    EXPECT_EQ(linhas(cus, deixada), 0);
    EXPECT_NE(viva, deixada);
    ASSERT_GT(deixar(cus, viva), 0);
    const QString segunda = novaExecucao(db(), cus);
    EXPECT_NE(segunda, viva);
    EXPECT_GT(linhas(cus, viva), 0);
    descartarGrupos(db(), cus, viva);
}

KORV_NOS_DOIS_MOTORES(ExecucoesPendencias);

}  // namespace
