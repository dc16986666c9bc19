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
#include <QProcess>
#include <QTextStream>
#include <QThread>

namespace korv::teste {

QString socketMysql() { return QString::fromLocal8Bit(qgetenv("KORVANDE_TEST_MYSQL_SOCKET")); }

namespace {
void instalarGanchos() {
    setEncerrarHook([](int c) { throw ProgramaEncerrado(c); });
    reiniciarGlobais();
    setContextoLogin(nullptr);
    setContextoPainel(nullptr);
}

QString bancoDoPrograma() {
    QString n = QFileInfo(QCoreApplication::applicationFilePath()).baseName();
    n.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_"));
    return QStringLiteral("korv_") + n;
}

// An administrator's connection to the test server, for the statements of
// `f`; it is closed and removed afterwards.
void comoAdministrador(const std::function<void(QSqlQuery &)> &f) {
    {
        QSqlDatabase adm = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("korv_adm"));
        adm.setUserName(QStringLiteral("root"));
        adm.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + socketMysql());
        if (!adm.open()) throw std::runtime_error(adm.lastError().text().toStdString());
        QSqlQuery q(adm);
        f(q);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("korv_adm"));
}

void exigir(QSqlQuery &q, const QString &sql) {
    if (!q.exec(sql)) throw std::runtime_error((q.lastError().text() + QStringLiteral(" -- ") + sql).toStdString());
}

bool temCarimbo(QSqlQuery &q, const QString &nome) {
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = '%1' "
                                 "AND TABLE_NAME = 'korvande_esquema'")
                      .arg(nome)) &&
           q.next() && q.value(0).toInt() > 0 &&
           q.exec(QStringLiteral("SELECT COUNT(*) FROM %1.KORVANDE_ESQUEMA").arg(nome)) && q.next() && q.value(0).toInt() > 0;
}

// Drops a database; a drop the server refuses at once (a folder it finds
// not empty under load, say) is tried again, and one that still fails is
// left for the test script, which removes the whole server at its end:
// every database the suite makes has a name of its own, never used again.
void largarBanco(QSqlQuery &q, const QString &nome) {
    for (int i = 0; i < 5; ++i) {
        if (q.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(nome))) return;
        QThread::msleep(200);
    }
    qWarning("banco de teste %s não apagado: %s", qPrintable(nome), qPrintable(q.lastError().text()));
}

// The program's own command for administrators, next to the test programs
// when the whole project is built.
QString programaDoSistema() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../src/app/korvande"));
}

// The ready databases' name. Made by the program's own command they hold
// every area's tables, and every test program of the server shares them;
// a test program built without that command makes them with its own pass,
// which holds only the areas it links, so it keeps them under a name of
// its own and no other program copies that smaller schema.
QString nomeModelo() {
    static const QString n = QFileInfo(programaDoSistema()).isExecutable()
                                 ? QStringLiteral("korv_modelo")
                                 : QStringLiteral("korv_modelo_") + bancoDoPrograma().mid(5).toLower();
    return n;
}

// The ready databases of the run, `korv_modelo` and `korv_modelo_cep`
// (see nomeModelo):
// the schema made once by the program's own command for administrators
// (korvande --atualizar-banco), so that it holds every area's tables and
// seed rows; a test program built without it makes them with its own pass.
// Called with the server's DDL lock held.
void garantirModelo(QSqlQuery &q) {
    const QString modelo = nomeModelo();
    if (temCarimbo(q, modelo) && temCarimbo(q, modelo + QStringLiteral("_cep"))) return;
    for (const QString &n : {modelo, modelo + QStringLiteral("_cep")}) {
        largarBanco(q, n);
        exigir(q, QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci").arg(n));
    }
    QTemporaryDir conf;
    escreverConfiguracao(conf.path(), Motor::MySQL, modelo);
    const QString programa = programaDoSistema();
    if (QFileInfo(programa).isExecutable()) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KORVANDE_DIR"), conf.path());
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(programa, {QStringLiteral("--atualizar-banco")});
        if (!p.waitForFinished(600000) || p.exitCode() != 0)
            throw std::runtime_error("korvande --atualizar-banco falhou:\n" + p.readAll().right(3000).toStdString());
        return;
    }
    const QByteArray antes = qgetenv("KORVANDE_DIR");
    qputenv("KORVANDE_DIR", conf.path().toLocal8Bit());
    reiniciarConexoes();
    QString relato;
    QTextStream saida(&relato);
    const int r = atualizarBancos(saida);
    reiniciarConexoes();
    qputenv("KORVANDE_DIR", antes);
    if (r != 0) throw std::runtime_error(relato.toStdString());
}

// The statements that make the ready databases' tables and triggers again
// in another database ("{copia}" for its name), read from the server once
// a run and kept in a file of the run's folder, so that making a copy reads
// no server catalogue while other copies are being made.
QString arquivoEstrutura(const QString &sufixo) {
    return QDir::temp().filePath(QStringLiteral("%1%2.%3.sql").arg(nomeModelo(), sufixo).arg(qHash(socketMysql())));
}

QStringList estruturaDoModelo(QSqlQuery &q, const QString &sufixo) {
    QFile guardada(arquivoEstrutura(sufixo));
    if (guardada.open(QIODevice::ReadOnly)) return QString::fromUtf8(guardada.readAll()).split(QStringLiteral("\n;;\n"));
    const QString de = nomeModelo() + sufixo;
    QStringList r;
    exigir(q, QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = '%1' "
                             "AND TABLE_TYPE = 'BASE TABLE' ORDER BY TABLE_NAME")
                  .arg(de));
    while (q.next()) r << QStringLiteral("CREATE TABLE {copia}.`%2` LIKE %1.`%2`").arg(de, q.value(0).toString());
    exigir(q, QStringLiteral("SELECT TRIGGER_NAME, ACTION_TIMING, EVENT_MANIPULATION, EVENT_OBJECT_TABLE, "
                             "ACTION_STATEMENT FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = '%1' "
                             "ORDER BY EVENT_OBJECT_TABLE, ACTION_ORDER")
                  .arg(de));
    while (q.next())
        r << QStringLiteral("CREATE TRIGGER {copia}.%1 %2 %3 ON {copia}.%4 FOR EACH ROW %5")
                 .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                      q.value(4).toString());
    // Written whole under another name, then renamed: a reader never finds half of it.
    QFile f(guardada.fileName() + QStringLiteral(".novo"));
    if (f.open(QIODevice::WriteOnly)) {
        f.write(r.join(QStringLiteral("\n;;\n")).toUtf8());
        f.close();
        QFile::rename(f.fileName(), guardada.fileName());
    }
    return r;
}

// `destino` (and its postal-code database) made again with the ready
// databases' tables and triggers, no rows. Called with the server's DDL
// lock held.
void copiarEstrutura(QSqlQuery &q, const QString &destino) {
    for (const QString &sufixo : {QString(), QStringLiteral("_cep")}) {
        const QString para = destino + sufixo;
        const QStringList comandos = estruturaDoModelo(q, sufixo);
        largarBanco(q, para);
        exigir(q, QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci").arg(para));
        exigir(q, QStringLiteral("USE %1").arg(para));
        for (QString c : comandos) exigir(q, c.replace(QStringLiteral("{copia}"), para));
    }
}

// The seed rows of this program's pass into `destino`'s new tables, and
// its stamps: the database is then what this program's own pass would
// have made (its tables a superset). Plain rows, outside the DDL lock.
void semearCopia(const QString &destino) {
    QTemporaryDir conf;
    escreverConfiguracao(conf.path(), Motor::MySQL, destino);
    const QByteArray antes = qgetenv("KORVANDE_DIR");
    qputenv("KORVANDE_DIR", conf.path().toLocal8Bit());
    reiniciarConexoes();
    for (const char *k : {"KORVANDE", "KORVANDE18_CEP"}) {
        const Base base = qstrcmp(k, "KORVANDE") == 0 ? Base::Principal : Base::Cep;
        Conexao &c = banco(QString::fromLatin1(k));
        semearBase(c, base);
        Transacao t(c);
        c.executar(QStringLiteral("DELETE FROM KORVANDE_ESQUEMA"));
        c.executar(QStringLiteral("INSERT INTO KORVANDE_ESQUEMA (BASE, CARIMBO, VERSAO, APLICADO_EM) VALUES (?, ?, ?, ?)"),
                   {base == Base::Principal ? QStringLiteral("PRINCIPAL") : QStringLiteral("CEP"), carimboEsquema(base),
                    QStringLiteral(KORVANDE_VERSAO), QDateTime::currentDateTime().toString(Qt::ISODate)});
        t.confirmar();
    }
    reiniciarConexoes();
    qputenv("KORVANDE_DIR", antes);
}

// A database of this program's own from the ready databases.
void copiarModelo(const QString &destino) {
    if (!QFileInfo::exists(arquivoEstrutura(QString())) || !QFileInfo::exists(arquivoEstrutura(QStringLiteral("_cep")))) {
        // The ready databases (when the test script did not make them) and
        // the listing of their tables, alone.
        TravaDdlServidor so;
        comoAdministrador([&](QSqlQuery &q) {
            garantirModelo(q);
            estruturaDoModelo(q, QString());
            estruturaDoModelo(q, QStringLiteral("_cep"));
        });
    }
    {
        TravaDdlServidor vaga(TravaDdlServidor::Vez::Compartilhada);
        comoAdministrador([&](QSqlQuery &q) { copiarEstrutura(q, destino); });
    }
    semearCopia(destino);
}

// Creates the program's test database once per test server, a copy of
// the ready databases (other processes of the same program wait on a lock
// file, then find its stamp and go straight to their test; later cases of
// a process do not look again).
void garantirBancoMysql(const QString &nome) {
    static QSet<QString> prontos;
    if (prontos.contains(nome)) return;
    QLockFile trava(QDir::tempPath() + QStringLiteral("/") + nome + QStringLiteral(".lock"));
    trava.setStaleLockTime(0);
    trava.lock();
    bool pronto = false;
    comoAdministrador([&](QSqlQuery &q) { pronto = temCarimbo(q, nome) && temCarimbo(q, nome + QStringLiteral("_cep")); });
    if (!pronto) copiarModelo(nome);
    trava.unlock();
    prontos.insert(nome);
}
// The SQLite databases with the whole schema, built once for this build of
// the program and its set of seeders, in a folder of the temporary
// directory that every process of the program shares (one builds it while
// the others wait on its lock); each case starts from a copy.
QString modeloSqlite() {
    // This build of the program: its path, then its time and size.
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    const QByteArray programa = exe.absoluteFilePath().toUtf8() + '\n';
    const QByteArray construcao =
        programa + QByteArray::number(exe.lastModified().toMSecsSinceEpoch()) + ' ' + QByteArray::number(exe.size());
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(construcao);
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
        // The mark names the build of the test program it was made for.
        // The folders of that program's earlier builds (a rebuilt program
        // never reads them again) are removed, so that they do not pile up
        // in the temporary directory; those of the same build with another
        // set of seeders stay.
        f.write(construcao);
        f.close();
        const QDir tmp = QDir::temp();
        for (const QString &outra :
             tmp.entryList({QStringLiteral("korv_modelo_*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (outra == nome) continue;
            QFile m(tmp.filePath(outra + QStringLiteral("/pronto")));
            if (!m.open(QIODevice::ReadOnly)) continue;
            const QByteArray dela = m.readAll();
            m.close();
            if (!dela.startsWith(programa) || dela == construcao) continue;
            QDir(tmp.filePath(outra)).removeRecursively();
            QFile::remove(tmp.filePath(outra + QStringLiteral(".lock")));
        }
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
// Copies of the ready tables that may run at once.
constexpr int VAGAS_DDL = 3;

std::unique_ptr<QLockFile> vagaDdl(int i) {
    auto f = std::make_unique<QLockFile>(QDir::tempPath() + QStringLiteral("/korv_ddl_%1.%2.lock")
                                                                .arg(qHash(socketMysql()))
                                                                .arg(i));
    f->setStaleLockTime(0);
    return f;
}
}  // namespace

TravaDdlServidor::TravaDdlServidor(Vez vez) {
    if (vez == Vez::Sozinha) {
        // Every place, in order: a holder of one finishes its copy first.
        // Each place is asked for more often than a copy asks for one:
        // QLockFile::lock sleeps up to seconds between its tries, and the
        // copies, taking a place as soon as one is free, kept the place
        // asked for taken for minutes at the start of a run (the first case
        // of the schema stamp's suite waited 167 s of its 170).
        for (int i = 0; i < VAGAS_DDL; ++i) {
            auto f = vagaDdl(i);
            for (int volta = 0; !f->tryLock(0); ++volta) QThread::msleep(std::min(20 + 5 * volta, 100));
            m_vagas.push_back(std::move(f));
        }
        return;
    }
    for (int volta = 0;; ++volta) {
        for (int i = 0; i < VAGAS_DDL; ++i) {
            auto f = vagaDdl(i);
            if (f->tryLock(0)) {
                m_vagas.push_back(std::move(f));
                return;
            }
        }
        QThread::msleep(std::min(50 + 10 * volta, 250));
    }
}

TravaDdlServidor::~TravaDdlServidor() {
    for (auto it = m_vagas.rbegin(); it != m_vagas.rend(); ++it) (*it)->unlock();
}

QString nomeBancoProprio(const QString &prefixo) {
    static int n = 0;
    return QStringLiteral("%1_%2_%3").arg(prefixo).arg(QCoreApplication::applicationPid()).arg(++n);
}

void criarBancoMysqlProprio(const QString &nome) { copiarModelo(nome); }

void apagarBancoMysqlProprio(const QString &nome) {
    TravaDdlServidor ddl;
    comoAdministrador([&](QSqlQuery &q) {
        largarBanco(q, nome);
        largarBanco(q, nome + QStringLiteral("_cep"));
    });
}

std::string nomeMotor(const ::testing::TestParamInfo<Motor> &info) {
    return info.param == Motor::SQLite ? std::string("SQLite") : std::string("MariaDB");
}

void escreverConfiguracao(const QString &pasta, Motor motor, const QString &nomeBanco, const QString &socket,
                          int esperaTravas) {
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
            v.opcoes = QStringLiteral("UNIX_SOCKET=") + (socket.isEmpty() ? socketMysql() : socket);
        }
        v.esperaTravas = esperaTravas;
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
        escreverConfiguracao(pasta.path(), Motor::SQLite, QString(), {}, esperaTravas());
    } else if (bancoProprio()) {
        nomeBanco = nomeBancoProprio(QStringLiteral("korv_proprio"));
        criarBancoMysqlProprio(nomeBanco);
        escreverConfiguracao(pasta.path(), Motor::MySQL, nomeBanco, {}, esperaTravas());
    } else {
        nomeBanco = bancoDoPrograma();
        escreverConfiguracao(pasta.path(), Motor::MySQL, nomeBanco, {}, esperaTravas());
        garantirBancoMysql(nomeBanco);
        // The case runs inside a transaction of its own, undone at its end:
        // the program's transactions stand above it.
        db().iniciarTransacao();
        db().marcarPiso();
        CONECTAR_BANCO(QStringLiteral("KORVANDE18_CEP"));
        if (CONEXAO_BANCO) {
            CONEXAO_BANCO->iniciarTransacao();
            CONEXAO_BANCO->marcarPiso();
        }
    }
    FECHAR_CONEXAO();
}

void sairDaTransacaoDoCaso() {
    for (const char *k : {"KORVANDE", "KORVANDE18_CEP"}) {
        CONECTAR_BANCO(QString::fromLatin1(k));
        if (CONEXAO_ABERTA && CONEXAO_BANCO) CONEXAO_BANCO->desfazer();
    }
    reiniciarConexoes();
}

void derrubarConexoes(const QString &pasta) {
    CONECTAR_BANCO(QStringLiteral("KORVANDE_DOC"));
    if (CONEXAO_ABERTA && CONEXAO_BANCO) CONEXAO_BANCO->db().close();
    FECHAR_CONEXAO();
    QFile::remove(QDir(pasta).filePath(QStringLiteral("KORVANDE18_DOC.INI")));
    QFile::remove(QDir(pasta).filePath(QStringLiteral("KORVANDE18.INI")));
}

void BancoTeste::TearDown() {
    if (motor() == Motor::MySQL && mysqlDisponivel() && !bancoProprio()) sairDaTransacaoDoCaso();
    else reiniciarConexoes();
    if (motor() == Motor::MySQL && bancoProprio() && !nomeBanco.isEmpty()) apagarBancoMysqlProprio(nomeBanco);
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
