#include "support/banco_teste.h"
#include "support/grafia_nomes.h"

#include "core/esquema.h"
#include "core/globais.h"
#include "core/contexto.h"
#include "platform/encerrar.h"
#include "ui/registro_telas.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlDatabase>
#include <QSqlError>

namespace korv::teste {

namespace {
void instalarGanchos() {
    setEncerrarHook([](int c) { throw ProgramaEncerrado(c); });
    reiniciarGlobais();
    setContextoLogin(nullptr);
    setContextoPainel(nullptr);
}

QString socketMysql() { return QString::fromLocal8Bit(qgetenv("KORVANDE_TEST_MYSQL_SOCKET")); }

QString bancoDoPrograma() {
    QString n = QFileInfo(QCoreApplication::applicationFilePath()).baseName();
    n.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_"));
    return QStringLiteral("korv_") + n;
}

// Creates the program's test database and its schema once per test server
// (other processes of the same program wait on a lock file, then find the
// mark the first one left and go straight to their test).
void garantirBancoMysql(const QString &nome) {
    QLockFile trava(QDir::tempPath() + QStringLiteral("/") + nome + QStringLiteral(".lock"));
    trava.setStaleLockTime(0);
    trava.lock();
    const QString marca = QDir::tempPath() + QStringLiteral("/") + nome + QStringLiteral(".") +
                          QString::number(qHash(socketMysql())) + QStringLiteral(".pronto");
    if (QFileInfo::exists(marca)) {
        trava.unlock();
        return;
    }
    {
        QSqlDatabase adm = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("korv_adm"));
        adm.setUserName(QStringLiteral("root"));
        adm.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + socketMysql());
        if (!adm.open()) throw std::runtime_error(adm.lastError().text().toStdString());
        QSqlQuery q(adm);
        q.exec(QStringLiteral("CREATE DATABASE IF NOT EXISTS %1 CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci")
                   .arg(nome));
        q.exec(QStringLiteral("CREATE DATABASE IF NOT EXISTS %1_cep CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci")
                   .arg(nome));
        adm.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("korv_adm"));
    prepararBancos();
    QFile f(marca);
    f.open(QIODevice::WriteOnly);
    trava.unlock();
}
// The SQLite databases with the whole schema, built once for this build of
// the program and its set of seeders, in a folder of the temporary
// directory that every process of the program shares (one builds it while
// the others wait on its lock); each case starts from a copy.
QString modeloSqlite() {
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(exe.absoluteFilePath().toUtf8());
    h.addData(QByteArray::number(exe.lastModified().toMSecsSinceEpoch()));
    h.addData(QByteArray::number(exe.size()));
    h.addData(nomesSemeadores().join(QLatin1Char('|')).toUtf8());
    h.addData(nomesTabelasCalculadas().join(QLatin1Char('|')).toUtf8());
    const QString nome = QStringLiteral("korv_modelo_") + QString::fromLatin1(h.result().toHex().left(16));
    static QHash<QString, QString> prontos;
    if (prontos.contains(nome)) return prontos.value(nome);
    SemVerificarGrafia fora;  // the spelling is read from these databases

    const QString pasta = QDir::temp().filePath(nome);
    QLockFile trava(pasta + QStringLiteral(".lock"));
    trava.setStaleLockTime(0);
    trava.lock();
    const QString marca = QDir(pasta).filePath(QStringLiteral("pronto"));
    if (!QFileInfo::exists(marca)) {
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
        const QByteArray antes = qgetenv("KORVANDE_DIR");
        qputenv("KORVANDE_DIR", pasta.toLocal8Bit());
        escreverConfiguracao(pasta, Motor::SQLite, QString());
        reiniciarConexoes();
        prepararBancos();
        // Everything into the database files, so that copying them is enough.
        for (const char *k : {"KORVANDE", "KORVANDE18_CEP"})
            banco(QString::fromLatin1(k)).executar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        reiniciarConexoes();
        qputenv("KORVANDE_DIR", antes);
        QFile f(marca);
        f.open(QIODevice::WriteOnly);
    }
    trava.unlock();
    prontos.insert(nome, pasta);
    return pasta;
}

}  // namespace

QString pastaModeloSqlite() { return modeloSqlite(); }

namespace {
void copiarModeloSqlite(const QString &destino) {
    const QDir modelo(modeloSqlite());
    for (const char *arq : {"principal.db", "cep.db"}) {
        const QString alvo = QDir(destino).filePath(QString::fromLatin1(arq));
        QFile::remove(alvo);
        if (!QFile::copy(modelo.filePath(QString::fromLatin1(arq)), alvo))
            throw std::runtime_error("cópia do banco modelo falhou: " + alvo.toStdString());
        QFile::setPermissions(alvo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}
}  // namespace

bool mysqlDisponivel() { return !socketMysql().isEmpty(); }

namespace {
// Runs statements on the test server as its administrator, with the
// program's ready database name for {pronto} and the copy's for {copia}.
QStringList administrarMysql(const QStringList &comandos, const QString &pronto, const QString &copia,
                             const QString &consulta = QString()) {
    QStringList linhas;
    {
        QSqlDatabase adm = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("korv_adm_copia"));
        adm.setUserName(QStringLiteral("root"));
        adm.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + socketMysql());
        if (!adm.open()) throw std::runtime_error(adm.lastError().text().toStdString());
        const auto nomes = [&](QString c) {
            return c.replace(QStringLiteral("{pronto}"), pronto).replace(QStringLiteral("{copia}"), copia);
        };
        QSqlQuery q(adm);
        for (const QString &c : comandos)
            if (!q.exec(nomes(c))) throw std::runtime_error(q.lastError().text().toStdString());
        if (!consulta.isEmpty() && q.exec(nomes(consulta)))
            while (q.next()) linhas << q.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("korv_adm_copia"));
    return linhas;
}
}  // namespace

void criarBancoMysqlProprio(const QString &nome) {
    const QString pronto = bancoDoPrograma();
    {
        // The ready databases, made first when no case of the program made them yet.
        QTemporaryDir conf;
        const QByteArray antes = qgetenv("KORVANDE_DIR");
        qputenv("KORVANDE_DIR", conf.path().toLocal8Bit());
        escreverConfiguracao(conf.path(), Motor::MySQL, pronto);
        reiniciarConexoes();
        garantirBancoMysql(pronto);
        reiniciarConexoes();
        qputenv("KORVANDE_DIR", antes);
    }
    for (const QString &sufixo : {QString(), QStringLiteral("_cep")}) {
        const QStringList tabelas = administrarMysql(
            {QStringLiteral("DROP DATABASE IF EXISTS {copia}"),
             QStringLiteral("CREATE DATABASE {copia} CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci")},
            pronto + sufixo, nome + sufixo,
            QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = '{pronto}' "
                           "AND TABLE_TYPE = 'BASE TABLE'"));
        QStringList copiar;
        for (const QString &t : tabelas)
            copiar << QStringLiteral("CREATE TABLE {copia}.`%1` LIKE {pronto}.`%1`").arg(t)
                   << QStringLiteral("INSERT INTO {copia}.`%1` SELECT * FROM {pronto}.`%1`").arg(t);
        administrarMysql(copiar, pronto + sufixo, nome + sufixo);
    }
}

void apagarBancoMysqlProprio(const QString &nome) {
    administrarMysql({QStringLiteral("DROP DATABASE IF EXISTS {copia}"), QStringLiteral("DROP DATABASE IF EXISTS {copia}_cep")},
                     QString(), nome);
}


std::string nomeMotor(const ::testing::TestParamInfo<Motor> &info) {
    return info.param == Motor::SQLite ? std::string("SQLite") : std::string("MariaDB");
}

void escreverConfiguracao(const QString &pasta, Motor motor, const QString &nomeBanco) {
    const QStringList arquivos = {QStringLiteral("KORVANDE18.INI"),        QStringLiteral("KORVANDE18_LOG.INI"),
                                  QStringLiteral("KORVANDE18_IMPR.INI"),   QStringLiteral("KORVANDE18_CEP.INI"),
                                  QStringLiteral("KORVANDE18_DOC.INI"),    QStringLiteral("KORVANDE18_CONFDRU.INI"),
                                  QStringLiteral("KORVANDE18_SPED.INI"),   QStringLiteral("KORVANDE18_ZTR.INI"),
                                  QStringLiteral("FINANCEIRO.INI")};
    for (const QString &a : arquivos) {
        const bool cep = a == QLatin1String("KORVANDE18_CEP.INI");
        ValoresConexao v;
        if (motor == Motor::SQLite) {
            v.servidor = QStringLiteral("localhost");
            v.driver = QStringLiteral("QSQLITE");
            v.banco = cep ? QStringLiteral("cep") : QStringLiteral("principal");
            v.arquivo = QDir(pasta).filePath(cep ? QStringLiteral("cep.db") : QStringLiteral("principal.db"));
        } else {
            v.servidor = QStringLiteral("localhost");
            v.usuario = QStringLiteral("root");
            v.banco = cep ? nomeBanco + QStringLiteral("_cep") : nomeBanco;
            v.opcoes = QStringLiteral("UNIX_SOCKET=") + socketMysql();
        }
        gravarArquivoConfiguracao(QDir(pasta).filePath(a), v);
    }
}

void TelaTeste::SetUp() {
    instalarGanchos();
    dlg = std::make_unique<DialogsRoteirizados>();
}

void TelaTeste::TearDown() {
    esquecerTelas();
    dlg.reset();
}

void BancoTeste::SetUp() {
    instalarGanchos();
    dlg = std::make_unique<DialogsRoteirizados>();
    reiniciarConexoes();
    if (motor() == Motor::MySQL && !mysqlDisponivel()) GTEST_SKIP() << "sem servidor MariaDB de teste";
    ASSERT_TRUE(pasta.isValid());
    qputenv("KORVANDE_DIR", pasta.path().toLocal8Bit());
    if (motor() == Motor::SQLite) {
        copiarModeloSqlite(pasta.path());
        escreverConfiguracao(pasta.path(), Motor::SQLite, QString());
    } else {
        const QString nome = bancoDoPrograma();
        escreverConfiguracao(pasta.path(), Motor::MySQL, nome);
        garantirBancoMysql(nome);
        db().iniciarTransacao();
        CONECTAR_BANCO(QStringLiteral("KORVANDE18_CEP"));
        if (CONEXAO_BANCO) CONEXAO_BANCO->iniciarTransacao();
    }
    FECHAR_CONEXAO();
}

void BancoTeste::TearDown() {
    if (motor() == Motor::MySQL && mysqlDisponivel()) {
        for (const char *k : {"KORVANDE", "KORVANDE18_CEP"}) {
            CONECTAR_BANCO(QString::fromLatin1(k));
            if (CONEXAO_ABERTA && CONEXAO_BANCO) CONEXAO_BANCO->desfazer();
        }
    }
    reiniciarConexoes();
    esquecerTelas();
    dlg.reset();
    qunsetenv("KORVANDE_DIR");
}

Conexao &BancoTeste::db() {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    return c;
}

QSqlQuery BancoTeste::sql(const QString &s, const QVariantList &v) {
    Conexao *antes = CONEXAO_BANCO;
    QSqlQuery q = db().executar(s, v);
    CONEXAO_BANCO = antes;
    return q;
}

QVariant BancoTeste::valor(const QString &s, const QVariantList &v) {
    Conexao *antes = CONEXAO_BANCO;
    QVariant r = db().escalar(s, v);
    CONEXAO_BANCO = antes;
    return r;
}

qint64 BancoTeste::contar(const QString &tabela, const QString &onde, const QVariantList &v) {
    QString s = QStringLiteral("SELECT COUNT(*) FROM ") + tabela;
    if (!onde.isEmpty()) s += QStringLiteral(" WHERE ") + onde;
    return valor(s, v).toLongLong();
}

}  // namespace korv::teste
