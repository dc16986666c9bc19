// Stations that fill the grouped view of the pending items at the same
// time, as real processes on one database: copies of this test program
// started with KORV_FILHO set run the disabled case
// PendenciasEstacao.DISABLED_Agrupar, each a station that fills, reads and
// removes its groups round after round, the stations meeting at a barrier
// (files in a shared folder) before each round so that their fills overlap.
#include "core/banco.h"
#include "core/esquema.h"
#include "core/globais.h"
#include "core/transacao_repetida.h"
#include "platform/encerrar.h"
#include "reports/common/pendencias.h"
#include "support/banco_teste.h"
#include "support/estacoes.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

using namespace korv;

namespace {

constexpr int ESTACOES = 3;
constexpr int RODADAS = 25;
constexpr int GRUPOS = 30;         // one client per group
constexpr int ITENS_POR_GRUPO = 2;

QString ambiente(const char *nome) { return QString::fromLocal8Bit(qgetenv(nome)); }

void barreira(const QString &etapa) {
    const QDir d(ambiente("KORV_BARREIRA"));
    QFile marca(d.filePath(etapa + QLatin1Char('.') + ambiente("KORV_FILHO")));
    marca.open(QIODevice::WriteOnly);
    marca.close();
    const int n = ambiente("KORV_FILHOS").toInt();
    QDeadlineTimer prazo(60000);
    while (d.entryList({etapa + QStringLiteral(".*")}, QDir::Files).size() < n && !prazo.hasExpired())
        QThread::msleep(1);
}

void resultado(const QString &texto) {
    QFile f(QDir(ambiente("KORV_BARREIRA")).filePath(QStringLiteral("resultado.") + ambiente("KORV_FILHO")));
    f.open(QIODevice::WriteOnly);
    f.write(texto.toUtf8());
}

// One station: the same user on every station, a run key of its own each
// round, as the report screen makes it.
TEST(PendenciasEstacao, DISABLED_Agrupar) {
    if (ambiente("KORV_FILHO").isEmpty()) GTEST_SKIP();
    setEncerrarHook([](int c) { throw ProgramaEncerrado(c); });
    reiniciarGlobais();
    reiniciarConexoes();
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    QStringList falhas;
    for (int r = 0; r < RODADAS; ++r) {
        barreira(QStringLiteral("rodada%1").arg(r));
        const QString execucao = QStringLiteral("E%1-R%2").arg(ambiente("KORV_FILHO")).arg(r);
        try {
            const qint32 n = agruparPendencias(c, FiltroPendencias{}, {true, false}, 7, execucao);
            qint64 total = 0;
            const auto linhas = lerGrupos(c, 7, execucao, QString(), &total);
            descartarGrupos(c, 7, execucao);
            if (n != GRUPOS || linhas.size() != GRUPOS || total != GRUPOS * ITENS_POR_GRUPO)
                falhas << QStringLiteral("rodada %1: %2 grupos, %3 lidos, total %4")
                              .arg(r)
                              .arg(n)
                              .arg(linhas.size())
                              .arg(total);
        } catch (const std::exception &e) {
            falhas << QStringLiteral("rodada %1: %2").arg(r).arg(QString::fromUtf8(e.what()));
        }
    }
    // The fills met on no lock: none had to be run again.
    if (transacoesRepetidas() > 0) falhas << QStringLiteral("%1 preenchimentos repetidos").arg(transacoesRepetidas());
    resultado(falhas.isEmpty() ? QStringLiteral("ok") : falhas.join(QLatin1Char('\n')));
}

class PendenciasEstacoes : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override {
        reiniciarConexoes();
        if (GetParam() == Motor::MySQL && !teste::mysqlDisponivel()) GTEST_SKIP() << "sem servidor MariaDB de teste";
        ASSERT_TRUE(pasta.isValid());
        ASSERT_TRUE(QDir().mkpath(barreiras()));
        ASSERT_TRUE(QDir().mkpath(configuracao()));
        if (GetParam() == Motor::MySQL) {
            nome = QStringLiteral("korv_pendencias_%1").arg(QCoreApplication::applicationPid());
            teste::criarBancoMysqlProprio(nome);
        }
        teste::escreverConfiguracao(configuracao(), GetParam(), nome);
        qputenv("KORVANDE_DIR", configuracao().toLocal8Bit());
        if (GetParam() == Motor::SQLite) prepararBancos();
        // The pending items, committed for the stations to read.
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        for (int g = 1; g <= GRUPOS; ++g)
            for (int i = 0; i < ITENS_POR_GRUPO; ++i)
                c.executar(QStringLiteral("INSERT INTO fiscal_lfrelretorno (NR_OS, IDtRS, CRS, CODPROD, SPS, SIT_REG) "
                                          "VALUES (?, 1, ?, 1, 500, 'E')"),
                           {100 + g, g});
        reiniciarConexoes();
    }
    void TearDown() override {
        reiniciarConexoes();
        qunsetenv("KORVANDE_DIR");
        if (!nome.isEmpty()) teste::apagarBancoMysqlProprio(nome);
    }
    QString barreiras() const { return pasta.filePath(QStringLiteral("barreiras")); }
    QString configuracao() const { return pasta.filePath(QStringLiteral("conf")); }

    QTemporaryDir pasta;
    QString nome;  // MariaDB database of the case
};

// Every round of every station gets all its groups and only its own, and
// no station's fill waits on another's: none fails, none had to run again,
// none is left behind.
TEST_P(PendenciasEstacoes, FillsAtOnceNeverDeadlock) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KORVANDE_DIR"), configuracao());
    env.insert(QStringLiteral("KORV_BARREIRA"), barreiras());
    env.insert(QStringLiteral("KORV_FILHOS"), QString::number(ESTACOES));
    const QStringList r =
        teste::rodarEstacoes(env, ESTACOES, QStringLiteral("PendenciasEstacao.DISABLED_Agrupar"), barreiras());
    EXPECT_EQ(r, QStringList(ESTACOES, QStringLiteral("ok"))) << r.join(QLatin1Char('\n')).toStdString();
    reiniciarConexoes();
    EXPECT_EQ(banco(QStringLiteral("KORVANDE")).escalar(QStringLiteral("SELECT COUNT(*) FROM zxtemp_relderec")).toInt(), 0);
}

KORV_NOS_DOIS_MOTORES(PendenciasEstacoes);

}  // namespace
