// The program on a MariaDB Galera cluster of three nodes
// (scripts/cluster_galera.sh, started by scripts/testar.sh, which names its
// folder in KORVANDE_TEST_GALERA): two stations on different nodes saving
// one document at once store one record and the other is told as on one
// server; a node cut off from the others is a server that did not answer;
// a station whose node does not serve goes on on the next node of its list.
// Without the cluster every case skips.
#include "core/banco.h"
#include "core/duplicidade.h"
#include "core/esquema.h"
#include "core/transacao_repetida.h"
#include "support/banco_teste.h"
#include "support/estacoes.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <algorithm>

using namespace korv;

namespace {

QString pastaCluster() { return qEnvironmentVariable("KORVANDE_TEST_GALERA"); }
QString socketNo(int n) { return pastaCluster() + QStringLiteral("/n%1.sock").arg(n); }
int portaNo(int n) {
    QFile f(pastaCluster() + QStringLiteral("/portas"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QStringList linhas = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return linhas.value(n - 1).trimmed().toInt();
}

// Statements as the administrator of node `n`; the rows of the first
// column of the last one.
QStringList comoRoot(int n, const QStringList &comandos) {
    QStringList r;
    const QString nome = QStringLiteral("korv_cluster_root%1").arg(n);
    {
        QSqlDatabase adm = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), nome);
        adm.setUserName(QStringLiteral("root"));
        adm.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + socketNo(n));
        EXPECT_TRUE(adm.open()) << adm.lastError().text().toStdString();
        QSqlQuery q(adm);
        for (const QString &c : comandos) {
            EXPECT_TRUE(q.exec(c)) << q.lastError().text().toStdString() << " -- " << c.toStdString();
            r.clear();
            while (q.isSelect() && q.next()) r << q.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(nome);
    return r;
}

// Node `n` leaves the others (it answers and refuses its data) or joins them
// again, and the case waits until it is so.
void separar(int n, bool separado) {
    comoRoot(n, {QStringLiteral("SET GLOBAL wsrep_provider_options = 'gmcast.isolate=%1'").arg(separado ? 1 : 0)});
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 60000) {
        QStringList v;
        {
            const QString nome = QStringLiteral("korv_cluster_estado");
            QSqlDatabase adm = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), nome);
            adm.setUserName(QStringLiteral("root"));
            adm.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + socketNo(n));
            if (adm.open()) {
                QSqlQuery q(adm);
                if (q.exec(separado ? QStringLiteral("SHOW STATUS LIKE 'wsrep_ready'")
                                    : QStringLiteral("SHOW STATUS LIKE 'wsrep_local_state_comment'")) &&
                    q.next())
                    v << q.value(1).toString();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("korv_cluster_estado"));
        if (v.value(0) == (separado ? QLatin1String("OFF") : QLatin1String("Synced"))) return;
        QThread::msleep(200);
    }
    ADD_FAILURE() << "o nó " << n << (separado ? " não se separou" : " não voltou ao cluster");
}

QString g_banco;  // the suite's database on the cluster

class Cluster : public teste::TelaTeste {
protected:
    static void SetUpTestSuite() {
        if (pastaCluster().isEmpty() || !qEnvironmentVariableIsEmpty("KORV_FILHO")) return;
        g_banco = QStringLiteral("korv_cluster_%1").arg(QCoreApplication::applicationPid());
        comoRoot(1, {QStringLiteral("DROP DATABASE IF EXISTS %1").arg(g_banco),
                     QStringLiteral("DROP DATABASE IF EXISTS %1_cep").arg(g_banco),
                     QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci").arg(g_banco),
                     QStringLiteral("CREATE DATABASE %1_cep CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci").arg(g_banco)});
        // The administrator's command, on node 1.
        QTemporaryDir adm;
        teste::escreverConfiguracao(adm.path(), Motor::MySQL, g_banco, socketNo(1));
        qputenv("KORVANDE_DIR", adm.path().toLocal8Bit());
        reiniciarConexoes();
        QString relato;
        QTextStream saida(&relato);
        const int codigo = atualizarBancos(saida);
        if (qEnvironmentVariableIsSet("KORV_CLUSTER_RELATO")) fprintf(stderr, "%s\n", qPrintable(relato));
        reiniciarConexoes();
        qunsetenv("KORVANDE_DIR");
        if (codigo != 0) {
            ADD_FAILURE() << relato.toStdString();
            g_banco.clear();
        }
    }
    static void TearDownTestSuite() {
        if (g_banco.isEmpty() || !qEnvironmentVariableIsEmpty("KORV_FILHO")) return;
        comoRoot(1, {QStringLiteral("DROP DATABASE IF EXISTS %1").arg(g_banco),
                     QStringLiteral("DROP DATABASE IF EXISTS %1_cep").arg(g_banco)});
    }
    void SetUp() override {
        teste::TelaTeste::SetUp();
        if (pastaCluster().isEmpty()) GTEST_SKIP() << "sem o cluster Galera de teste (KORVANDE_TEST_GALERA)";
        if (qEnvironmentVariableIsEmpty("KORV_FILHO")) ASSERT_FALSE(g_banco.isEmpty());
        reiniciarConexoes();
    }
    void TearDown() override {
        reiniciarConexoes();
        qunsetenv("KORVANDE_DIR");
        teste::TelaTeste::TearDown();
    }

    // A station's settings folder: node `no` by its socket (0: a port of
    // 127.0.0.1 where nothing listens), then the nodes of `outros`.
    QString estacao(const QString &nome, int no, const QStringList &outros = {}) {
        const QString p = pasta.filePath(nome);
        EXPECT_TRUE(QDir().mkpath(p));
        teste::escreverConfiguracao(p, Motor::MySQL, g_banco, no > 0 ? socketNo(no) : QString());
        for (const QString &arq : QDir(p).entryList({QStringLiteral("*.INI")}, QDir::Files)) {
            ValoresConexao v;
            EXPECT_TRUE(lerArquivoConfiguracao(QDir(p).filePath(arq), v));
            if (no == 0) {
                v.opcoes.clear();
                v.servidor = QStringLiteral("127.0.0.1");
                v.porta = 1;
            }
            v.outrosNos = outros;
            EXPECT_TRUE(gravarArquivoConfiguracao(QDir(p).filePath(arq), v));
        }
        return p;
    }
    void usar(const QString &p) {
        qputenv("KORVANDE_DIR", p.toLocal8Bit());
        reiniciarConexoes();
    }
    // The rows of a document on every node, each read once the node has
    // applied what the others committed.
    QList<int> linhasEmCadaNo(const QString &cnpj) {
        QList<int> r;
        for (int n = 1; n <= 3; ++n)
            r << comoRoot(n, {QStringLiteral("SET SESSION wsrep_sync_wait = 1"),
                              QStringLiteral("SELECT COUNT(*) FROM %1.SIS_RS_CLIENTE WHERE CNPJ = '%2'").arg(g_banco, cnpj)})
                     .value(0)
                     .toInt();
        return r;
    }

    QTemporaryDir pasta;
};

// One station of the case below, a process of its own on the node of its
// settings: the check of the screen's save, then, at the same moment as
// the other, the save's transaction with its second look.
TEST_F(Cluster, DISABLED_Estacao) {
    const QString base = qEnvironmentVariable("KORV_CLUSTER_BASE");
    const QString eu = qEnvironmentVariable("KORV_FILHO");
    const QString cnpj = qEnvironmentVariable("KORV_CNPJ");
    g_banco = qEnvironmentVariable("KORV_CLUSTER_BANCO");
    usar(base + QStringLiteral("/conf") + eu);
    QString resultado;
    if (!VERIFICAR_CNPJ_CPF_DUPLICADO(44, 0, QStringLiteral("1"), 3, 3550308, QStringLiteral("PESSOA JURIDICA"), cnpj,
                                      QStringLiteral("ISENTO"), QStringLiteral("SP"))) {
        resultado = QStringLiteral("RECUSADO NA VERIFICAÇÃO");
    } else {
        // Both stations past their check: the saves start together.
        QFile(base + QStringLiteral("/pronto.") + eu).open(QIODevice::WriteOnly);
        QElapsedTimer t;
        t.start();
        while (!(QFile::exists(base + QStringLiteral("/pronto.0")) && QFile::exists(base + QStringLiteral("/pronto.1"))) &&
               t.elapsed() < 60000)
            QThread::msleep(2);
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        GuardaDocumento guarda(c);
        int vezes = 0;
        resultado = emTransacao(c, [&] {
            ++vezes;
            const QString outro = guarda.conferir();
            if (!outro.isEmpty()) return outro;
            c.executar(QStringLiteral("INSERT INTO SIS_RS_CLIENTE (IDtRS, IDcRS, RAZAO_SOCIAL, CNPJ, SIT_REG) "
                                      "VALUES (1, 3, ?, ?, 'E')"),
                       {QStringLiteral("ESTACAO ") + eu, cnpj});
            return QStringLiteral("INCLUIDO");
        });
        if (qEnvironmentVariableIsSet("KORV_CLUSTER_RELATO")) resultado += QStringLiteral(" (%1 vez(es))").arg(vezes);
    }
    QFile f(base + QStringLiteral("/resultado.") + eu);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(resultado.toUtf8());
}

// Two stations on two nodes save a client of one CNPJ at the same moment:
// one record is stored on every node, and the other station is told that
// the document has a record, naming it, as on one server.
TEST_F(Cluster, DuasEstacoesEmNosDiferentesGravamUmSoDocumento) {
    for (int volta = 0; volta < 3; ++volta) {
        SCOPED_TRACE(volta);
        const QString cnpj = QStringLiteral("11.222.333/000%1-81").arg(volta);
        QTemporaryDir base;
        const QString conf0 = estacao(QStringLiteral("a%1").arg(volta), 1), conf1 = estacao(QStringLiteral("b%1").arg(volta), 2);
        ASSERT_TRUE(QDir().rename(conf0, base.filePath(QStringLiteral("conf0"))));
        ASSERT_TRUE(QDir().rename(conf1, base.filePath(QStringLiteral("conf1"))));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KORV_CLUSTER_BASE"), base.path());
        env.insert(QStringLiteral("KORV_CLUSTER_BANCO"), g_banco);
        env.insert(QStringLiteral("KORV_CNPJ"), cnpj);
        QStringList r = teste::rodarEstacoes(env, 2, QStringLiteral("Cluster.DISABLED_Estacao"), base.path());
        std::sort(r.begin(), r.end());
        ASSERT_EQ(r.size(), 2);
        EXPECT_EQ(r.value(1), u"INCLUIDO"_s) << r.join(u" | ").toStdString();
        EXPECT_TRUE(r.value(0).startsWith(u"ESTE CLIENTE JA POSSUI CADASTRO NO SISTEMA"_s)) << r.join(u" | ").toStdString();
        EXPECT_EQ(linhasEmCadaNo(cnpj), (QList<int>{1, 1, 1}));
    }
}

// A node cut off from the others: a save on a session it opened fails as
// a server that did not answer, nothing stored; a start on it is told the
// server did not answer, never that the database must be updated; a
// station whose settings list another node goes on there, as one whose own
// server does not answer at all.
TEST_F(Cluster, NoSeparadoNaoRespondeEAEstacaoSegueNoProximoNo) {
    const QString so3 = estacao(QStringLiteral("so3"), 3);
    usar(so3);
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    EXPECT_TRUE(c.emCluster());
    separar(3, true);
    const auto religar = qScopeGuard([] { separar(3, false); });
    EXPECT_THROW(
        {
            Transacao t(c);
            c.executar(QStringLiteral("INSERT INTO SIS_RS_CLIENTE (IDtRS, IDcRS, RAZAO_SOCIAL, SIT_REG) VALUES (1, 3, 'NO SEPARADO', 'E')"));
            t.confirmar();
        },
        ErroSemResposta);
    usar(so3);
    try {
        prepararBancos();
        ADD_FAILURE() << "partiu num nó separado";
    } catch (const ErroBanco &e) {
        const QString m = QString::fromUtf8(e.what());
        EXPECT_FALSE(m.contains(u"NÃO ESTÁ ATUALIZADO"_s)) << m.toStdString();
        EXPECT_TRUE(m.contains(u"WSREP"_s)) << m.toStdString();
    }
    // The next node of the list.
    usar(estacao(QStringLiteral("3e1"), 3, {QStringLiteral("127.0.0.1:%1").arg(portaNo(1))}));
    ASSERT_NO_THROW(prepararBancos());
    EXPECT_EQ(banco(QStringLiteral("KORVANDE")).escalar(QStringLiteral("SELECT @@wsrep_node_name")).toString(), u"n1"_s);
    // A server that does not answer at all, then a node by its socket.
    usar(estacao(QStringLiteral("fora2"), 0, {socketNo(2)}));
    ASSERT_NO_THROW(prepararBancos());
    EXPECT_EQ(banco(QStringLiteral("KORVANDE")).escalar(QStringLiteral("SELECT @@wsrep_node_name")).toString(), u"n2"_s);
    EXPECT_EQ(comoRoot(1, {QStringLiteral("SELECT COUNT(*) FROM %1.SIS_RS_CLIENTE WHERE RAZAO_SOCIAL = 'NO SEPARADO'").arg(g_banco)})
                  .value(0),
              u"0"_s);
}

}  // namespace
