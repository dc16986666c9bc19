#include "core/banco.h"

#include "core/banco_interno.h"
#include "core/sqlite_funcoes.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <algorithm>

// What differs between the engines: how a session opens and what it sets,
// the wait for another station's lock, how a statement is written for
// each, and how a failure is told apart.

namespace korv {

using namespace banco_interno;

namespace banco_interno {

QString identidadeDe(const ValoresConexao &v) {
    if (ehSqlite(v))
        return QStringLiteral("sqlite:") + QFileInfo(v.arquivo).absoluteFilePath();
    return QStringLiteral("mysql:%1:%2:%3:%4:%5").arg(v.servidor).arg(v.porta).arg(v.opcoes, v.usuario, v.banco);
}

// The wait for another station's lock as the session's setting: the
// server's lock wait in whole seconds, the embedded engine's busy time-out
// in milliseconds.
QString comandoDeEspera(Motor motor, int segundos) {
    if (motor == Motor::SQLite) return QStringLiteral("PRAGMA busy_timeout = %1").arg(segundos * 1000);
    return QStringLiteral("SET SESSION innodb_lock_wait_timeout = %1").arg(segundos);
}

// The settings of a new session: the embedded engine's own functions and
// pragmas, the server's character set, and on both the wait for another
// station's lock (the session's own, never the server's for everyone).
static void prepararSessao(Motor motor, QSqlDatabase &db, int espera) {
    QSqlQuery q(db);
    if (motor == Motor::SQLite) {
        registrarFuncoesSqlite(db);
        q.exec(QStringLiteral("PRAGMA foreign_keys=OFF"));
        q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    } else {
        q.exec(QStringLiteral("SET NAMES utf8mb4 COLLATE utf8mb4_general_ci"));
    }
    q.exec(comandoDeEspera(motor, espera));
}

// Whether a server session is on a node of a Galera cluster, and whether
// that node serves data: one cut off from the others answers and refuses
// every read and write until it joins them again. A server that has no
// such setting (MySQL) is no node.
static void estadoDoNo(QSqlDatabase &db, bool &cluster, bool &pronto) {
    QSqlQuery q(db);
    cluster = q.exec(QStringLiteral("SELECT @@wsrep_on")) && q.next() && q.value(0).toInt() == 1;
    pronto = true;
    if (!cluster) return;
    pronto = q.exec(QStringLiteral("SHOW STATUS LIKE 'wsrep_ready'")) && q.next() &&
             q.value(1).toString().compare(QLatin1String("ON"), Qt::CaseInsensitive) == 0;
}

// Opens the session of a connection whose settings are set; on a failure
// notes whether the server did not answer, and `motivo` gets why when the
// driver has no error of its own (a node that does not serve data).
bool abrirSessao(Motor motor, QSqlDatabase &db, int espera, bool &semResposta, bool &cluster, QString &motivo) {
    semResposta = false;
    cluster = false;
    motivo.clear();
    if (motor == Motor::SQLite && servidorForaSimulado()) {
        semResposta = true;
        return false;
    }
    if (!db.open()) {
        semResposta = semRespostaDoServidor(motor, db.lastError());
        return false;
    }
    prepararSessao(motor, db, espera);
    if (motor == Motor::MySQL) {
        bool pronto = true;
        estadoDoNo(db, cluster, pronto);
        if (!pronto) {
            db.close();
            semResposta = true;
            motivo = MSG_NO_FORA;
            return false;
        }
    }
    return true;
}

const QString MSG_NO_FORA = QStringLiteral("WSREP has not yet prepared node for application use (o nó do cluster está "
                                           "separado dos outros)");

}  // namespace banco_interno

int esperaTravas(const ValoresConexao &v) {
    if (v.esperaTravas <= 0) return ESPERA_TRAVAS_PADRAO;
    return std::min(v.esperaTravas, ESPERA_TRAVAS_MAXIMA);
}

namespace {

// The driver's connect options for one server of a settings file: the
// file's own options, with the socket of the server when it is one.
QString opcoesDoServidor(const ValoresConexao &v, const QString &socket) {
    QStringList opts{QStringLiteral("MYSQL_OPT_READ_TIMEOUT=60"), QStringLiteral("MYSQL_OPT_WRITE_TIMEOUT=60")};
    // A node of a list that does not answer is given up soon, for the next.
    if (!v.outrosNos.isEmpty()) opts << QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=5");
    for (const QString &o : v.opcoes.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (socket.isNull() || !o.trimmed().startsWith(QLatin1String("UNIX_SOCKET"), Qt::CaseInsensitive)) opts << o;
    if (!socket.isEmpty()) opts << QStringLiteral("UNIX_SOCKET=") + socket;
    return opts.join(QLatin1Char(';'));
}

// The servers a connection of these values may open, in order: the one of
// the file's own lines, then each node of its "OutrosNos" line
// ("host:porta", "host" with the file's port, or the path of a socket of
// this computer), separated by commas.
struct Servidor {
    QString host;
    int porta = 0;
    QString opcoes;
};
QList<Servidor> servidoresDe(const ValoresConexao &v) {
    QList<Servidor> r{{v.servidor, v.porta, opcoesDoServidor(v, QString())}};
    for (const QString &no : v.outrosNos) {
        if (no.startsWith(QLatin1Char('/'))) {
            r.append({QStringLiteral("localhost"), 0, opcoesDoServidor(v, no)});
            continue;
        }
        const int dois = no.lastIndexOf(QLatin1Char(':'));
        bool ok = false;
        const int porta = dois > 0 ? no.mid(dois + 1).toInt(&ok) : 0;
        r.append({ok ? no.left(dois) : no, ok ? porta : v.porta, opcoesDoServidor(v, QStringLiteral(""))});
    }
    return r;
}

}  // namespace

bool abrirSessaoNosServidores(Conexao &c) {
    if (c.m_motor == Motor::SQLite)
        return abrirSessao(c.m_motor, c.m_db, c.m_espera, c.m_semResposta, c.m_cluster, c.m_motivoAbertura);
    // The file's own server first, then the next node of its list while one
    // does not answer or does not serve data; a refused account or any
    // other failure ends the tries.
    const QList<Servidor> servidores = servidoresDe(c.m_valores);
    QSqlError primeiro;
    QString primeiroMotivo;
    for (int i = 0; i < servidores.size(); ++i) {
        const Servidor &sv = servidores[i];
        c.m_db.setHostName(sv.host);
        c.m_db.setPort(sv.porta > 0 ? sv.porta : -1);
        c.m_db.setConnectOptions(sv.opcoes);
        if (abrirSessao(c.m_motor, c.m_db, c.m_espera, c.m_semResposta, c.m_cluster, c.m_motivoAbertura)) return true;
        if (i == 0) {
            primeiro = c.m_db.lastError();
            primeiroMotivo = c.m_motivoAbertura;
        }
        if (!c.m_semResposta) return false;
    }
    // What is told is why the station's own server failed.
    if (servidores.size() > 1) c.m_motivoAbertura = primeiroMotivo.isEmpty() ? primeiro.text() : primeiroMotivo;
    return false;
}

bool abrirConexao(Conexao &c, const ValoresConexao &v) {
    c.m_identidade = identidadeDe(v);
    c.m_valores = v;
    c.m_espera = esperaTravas(v);
    if (c.m_motor == Motor::SQLite) {
        c.m_db.setDatabaseName(v.arquivo);
        // The first wait, before the session's own setting is made.
        c.m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(c.m_espera * 1000));
        return abrirSessaoNosServidores(c);
    }
    c.m_db.setUserName(v.usuario);
    c.m_db.setPassword(v.senha);
    c.m_db.setDatabaseName(v.banco);
    // No automatic reconnection by the client library: it would carry the
    // rest of a transaction the server rolled back into a new session, one
    // statement at a time. A lost session is noticed here instead (see
    // Conexao::perdida).
    return abrirSessaoNosServidores(c);
}

QString Conexao::traduzir(const QString &sql) const {
    QString s = sql;
    // Each rule is looked for only in a statement that holds its word: the
    // patterns cost far more than the search for a word.
    const auto tem = [&s](QLatin1StringView palavra) { return s.contains(palavra, Qt::CaseInsensitive); };
    // One rule for a searched text on both engines: the backslash is plain
    // text (MariaDB would take it as the escape character of LIKE, SQLite
    // would not). The escape character is stated as one no one can type.
    static const QRegularExpression semEscape(QStringLiteral("\\bLIKE\\s+\\?(?!\\s*ESCAPE\\b)"),
                                              QRegularExpression::CaseInsensitiveOption);
    if (tem(QLatin1StringView("LIKE"))) s.replace(semEscape, QStringLiteral("LIKE ? ESCAPE CHAR(1)"));
    if (m_motor == Motor::MySQL) return s;
    static const QRegularExpression insertIgnore(QStringLiteral("^\\s*INSERT\\s+IGNORE\\s+"),
                                                 QRegularExpression::CaseInsensitiveOption);
    if (tem(QLatin1StringView("IGNORE"))) s.replace(insertIgnore, QStringLiteral("INSERT OR IGNORE "));
    // A locking read: the transaction already holds SQLite's write lock.
    static const QRegularExpression paraAlterar(QStringLiteral("\\s+FOR\\s+UPDATE\\s*$"),
                                                QRegularExpression::CaseInsensitiveOption);
    if (tem(QLatin1StringView("UPDATE"))) s.replace(paraAlterar, QString());
    // LEFT and RIGHT are keywords in SQLite: their functions go by other names.
    static const QRegularExpression esquerda(QStringLiteral("\\bLEFT\\s*\\("), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression direita(QStringLiteral("\\bRIGHT\\s*\\("), QRegularExpression::CaseInsensitiveOption);
    if (tem(QLatin1StringView("LEFT"))) s.replace(esquerda, QStringLiteral("KLEFT("));
    if (tem(QLatin1StringView("RIGHT"))) s.replace(direita, QStringLiteral("KRIGHT("));
    return s;
}

namespace {
// The embedded engine's result code of a driver error (-1 when it has none).
int codigoSqlite(const QSqlError &e) {
    bool ok = false;
    const int n = e.nativeErrorCode().toInt(&ok);
    return ok ? n : -1;
}

constexpr int SQLITE_BUSY_ = 5, SQLITE_LOCKED_ = 6, SQLITE_BUSY_SNAPSHOT_ = 5 | (2 << 8);
}  // namespace

bool conflitoDeTravas(Motor motor, const QSqlError &e) {
    if (e.type() == QSqlError::NoError) return false;
    if (motor == Motor::MySQL) return e.nativeErrorCode() == QLatin1String("1213");  // deadlock found
    // SQLITE_LOCKED (with its extended forms) and a read snapshot that
    // another connection's write made old: the busy time-out does not wait
    // for either, and the transaction run again starts afresh.
    const int n = codigoSqlite(e);
    return n >= 0 && ((n & 0xff) == SQLITE_LOCKED_ || n == SQLITE_BUSY_SNAPSHOT_);
}

bool esperaDeTravaEsgotada(Motor motor, const QSqlError &e) {
    if (e.type() == QSqlError::NoError) return false;
    if (motor == Motor::MySQL) return e.nativeErrorCode() == QLatin1String("1205");  // lock wait timeout exceeded
    // SQLITE_BUSY and its extended forms, once the busy time-out waited.
    const int n = codigoSqlite(e);
    return n >= 0 && (n & 0xff) == SQLITE_BUSY_ && n != SQLITE_BUSY_SNAPSHOT_;
}

}  // namespace korv
