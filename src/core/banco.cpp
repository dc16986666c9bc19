#include "core/banco.h"

#include <charconv>

#include "core/banco_fluxo.h"
#include "core/banco_interno.h"

#include "core/comandos_observados.h"
#include "core/data_br.h"
#include "core/embaralhar.h"
#include "core/sqlite_funcoes.h"
#include "core/texto.h"
#include "core/texto_pesquisa.h"
#include "platform/cursor_espera.h"
#include "platform/numero_texto.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTextStream>
#include <algorithm>
#include <memory>
#include <optional>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace korv {

using namespace banco_interno;

Conexao *CONEXAO_BANCO = nullptr;
bool CONEXAO_ABERTA = false;
QString TEXTO_SQL;
Recordset RS_DADOS;
Recordset RS_DADOS2;
Recordset RS_COMBO;

namespace {

struct Chave {
    const char *chave;
    const char *arquivo;
};
// Compared as whole texts, letter case included, in this order.
const Chave CHAVES[] = {
    {"KORVANDE", "KORVANDE18.INI"},
    {"KORVANDE_LOG", "KORVANDE18_LOG.INI"},
    {"IMPRESSAO", "KORVANDE18_IMPR.INI"},
    {"CEP", "KORVANDE18_CEP.INI"},
    {"KORVANDE18_CEP", "KORVANDE18_CEP.INI"},
    {"KORVANDE_DOC", "KORVANDE18_DOC.INI"},
    {"KORVANDE_IMPR", "KORVANDE18_IMPR.INI"},
    {"KORVANDE_CONFDRU", "KORVANDE18_CONFDRU.INI"},
    {"CONFDRU", "KORVANDE18_CONFDRU.INI"},
    {"KORVANDE_SPED", "KORVANDE18_SPED.INI"},
    {"KORVANDE_ZTR", "KORVANDE18_ZTR.INI"},
    {"FINANCEIRO", "FINANCEIRO.INI"},
};

int g_sequencia = 0;

// Open connections by settings file; keys that share a file share it, and
// files that name the same physical database share one connection too.
QHash<QString, std::shared_ptr<Conexao>> &porArquivo() {
    static QHash<QString, std::shared_ptr<Conexao>> h;
    return h;
}
QHash<QString, std::shared_ptr<Conexao>> &porIdentidade() {
    static QHash<QString, std::shared_ptr<Conexao>> h;
    return h;
}

// A connection that never opened: any use fails, as the system's closed
// connection object does.
Conexao &conexaoFechada() {
    static Conexao c(QStringLiteral("korv_fechada"), Motor::MySQL);
    return c;
}

bool ehSqlite(const ValoresConexao &v) { return v.driver.compare(QLatin1String("QSQLITE"), Qt::CaseInsensitive) == 0; }

QString &motivoFalha() {
    static QString m;
    return m;
}

// The last CONECTAR_BANCO failed because the server did not answer.
bool g_falhaSemResposta = false;

QString identidadeDe(const ValoresConexao &v) {
    if (ehSqlite(v))
        return QStringLiteral("sqlite:") + QFileInfo(v.arquivo).absoluteFilePath();
    return QStringLiteral("mysql:%1:%2:%3:%4:%5").arg(v.servidor).arg(v.porta).arg(v.opcoes, v.usuario, v.banco);
}

// Why a server that folds table names otherwise than the program needs
// is refused (`valor` is the server's lower_case_table_names).
QString avisoNomesDeTabela(const QString &arquivo, const QString &valor) {
    return QStringLiteral("O SERVIDOR INDICADO NO ARQUIVO DE CONFIGURAÇÃO ") + QDir::toNativeSeparators(arquivo) +
           QStringLiteral(" ESTÁ COM lower_case_table_names=") + valor +
           QStringLiteral(" E O SISTEMA KORVANDE EXIGE lower_case_table_names=1 (NOMES DE TABELA SEM DIFERENÇA ENTRE "
                          "MAIÚSCULAS E MINÚSCULAS). NADA FOI CRIADO NO BANCO. AJUSTE A CONFIGURAÇÃO DO SERVIDOR "
                          "(SEÇÃO [mysqld]) E REINICIE-O ANTES DE ABRIR O SISTEMA.");
}
}  // namespace

int esperaTravas(const ValoresConexao &v) {
    if (v.esperaTravas <= 0) return ESPERA_TRAVAS_PADRAO;
    return std::min(v.esperaTravas, ESPERA_TRAVAS_MAXIMA);
}

namespace {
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
void prepararSessao(Motor motor, QSqlDatabase &db, int espera) {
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
void estadoDoNo(QSqlDatabase &db, bool &cluster, bool &pronto) {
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

namespace banco_interno {
const QString MSG_NO_FORA = QStringLiteral("WSREP has not yet prepared node for application use (o nó do cluster está "
                                           "separado dos outros)");
}  // namespace banco_interno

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

// ---- Conexao ---------------------------------------------------------------

Conexao::Conexao(const QString &nome, Motor motor) : m_nome(nome), m_motor(motor) {
    m_db = QSqlDatabase::addDatabase(motor == Motor::SQLite ? QStringLiteral("QSQLITE") : QStringLiteral("QMYSQL"),
                                     nome);
}

Conexao::~Conexao() {
    descartarAntecipadas();
    if (m_fluxo) m_fluxo->soltar();
    m_fluxo = nullptr;
    if (m_db.isOpen()) m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_nome);
}

bool Conexao::aberta() const { return m_db.isValid() && m_db.isOpen(); }

QString Conexao::motivoDaAbertura() const {
    if (!m_motivoAbertura.isEmpty()) return m_motivoAbertura;
    return m_db.lastError().isValid() ? m_db.lastError().text() : MSG_FORA;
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
quint64 g_comandos = 0;

std::function<void(const Conexao &, const QString &)> &observador() {
    static std::function<void(const Conexao &, const QString &)> f;
    return f;
}

ObservadorComandos g_capturador;

GanchoComando &ganchoComando() {
    static GanchoComando g;
    return g;
}

}  // namespace

namespace banco_interno {

void avisarGancho(Conexao &c, const QString &sql) {
    if (ganchoComando()) ganchoComando()(c, sql);
}

// Client and server errors that mean the session is gone: server gone
// away, connection lost during a statement (also its extended form), the
// connection's socket failing to read or write (what the client library
// says when a statement sent with its run meets a closed connection), the
// connection killed, ended for inactivity, or the server shutting down.
// Also a node of a Galera cluster cut off from the others ("WSREP has not
// yet prepared node for application use"): it answers and refuses every
// read and write of data until it joins them again, so its session serves
// nothing; the next action opens a new one (on the next node of the
// settings' list when there is one).
bool sessaoEncerrada(const QSqlError &e) {
    static const QStringList codigos{QStringLiteral("2006"), QStringLiteral("2013"), QStringLiteral("2055"),
                                     QStringLiteral("5013"), QStringLiteral("5014"), QStringLiteral("1927"),
                                     QStringLiteral("4031"), QStringLiteral("1053"), QStringLiteral("1047")};
    return e.type() != QSqlError::NoError && codigos.contains(e.nativeErrorCode());
}

const QString MSG_PERDIDA = QStringLiteral("conexão com o servidor perdida no meio da operação");
const QString MSG_FORA = QStringLiteral("o servidor do banco de dados não responde (simulado)");

// The failure of a step as the routine's handler gets it: a deadlock is
// told apart, so that its transaction can be run again
// (core/transacao_repetida.h), and so are a wait for another station's
// lock that ran out and a server that did not answer, neither of them a
// fault of the program.
[[noreturn]] void falhar(Motor motor, const QSqlError &e, const QString &texto) {
    if (conflitoDeTravas(motor, e)) throw ErroConflitoTravas(texto);
    if (esperaDeTravaEsgotada(motor, e)) throw ErroRegistroEmUso(texto);
    if (semRespostaDoServidor(motor, e)) throw ErroSemResposta(texto);
    throw ErroBanco(texto);
}

}  // namespace banco_interno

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

quint64 comandosExecutados() { return g_comandos; }

void observarComandos(std::function<void(const Conexao &, const QString &)> f) { observador() = std::move(f); }

void definirGanchoComando(GanchoComando gancho) { ganchoComando() = std::move(gancho); }

void Conexao::verificarQueda(const QSqlError &e) {
    if (m_motor == Motor::MySQL && sessaoEncerrada(e)) m_perdida = true;
}

void Conexao::verificarQueda(unsigned codigo) {
    if (m_motor != Motor::MySQL || codigo == 0) return;
    if (sessaoEncerrada(QSqlError(QString(), QString(), QSqlError::ConnectionError, QString::number(codigo))))
        m_perdida = true;
}

void Conexao::falharComCodigo(unsigned codigo, const QString &texto) {
    verificarQueda(codigo);
    if (codigo == 0) throw ErroBanco(texto);
    falhar(m_motor, QSqlError(QString(), QString(), QSqlError::StatementError, QString::number(codigo)), texto);
}

void Conexao::guardarFluxo() {
    esperarAntecipadas();
    if (!m_fluxo) return;
    Fluxo *f = m_fluxo;
    m_fluxo = nullptr;
    f->guardar();
}

void Conexao::reabrir() {
    descartarAntecipadas();
    // A stream of the session that ended is over.
    if (m_fluxo) m_fluxo->soltar();
    m_fluxo = nullptr;
    m_db.close();
    m_perdida = false;
    if (!abrirSessaoNosServidores(*this)) {
        m_perdida = true;
        const QString texto = QStringLiteral("conexão não reaberta: ") + motivoDaAbertura();
        if (m_semResposta) throw ErroSemResposta(texto);
        throw ErroBanco(texto);
    }
}

void Conexao::prepararPasso() {
    if (!m_perdida) return;
    // The operation that was running when the session ended fails whole:
    // nothing more of it runs, here or in a new session.
    if (m_transacao > 0 || m_travas > 0) throw ErroSemResposta(MSG_PERDIDA);
    reabrir();
}

void capturarComandos(ObservadorComandos f) { g_capturador = std::move(f); }

void Conexao::antesDoComando(const QString &sql, const QVariantList &valores) {
    if (!aberta()) {
        const QString texto = QStringLiteral("conexão não aberta: ") + sql;
        if (m_semResposta) throw ErroSemResposta(texto);
        throw ErroBanco(texto);
    }
    guardarFluxo();
    avisarGancho(*this, sql);
    seForaSimulado(*this, [this] { encerrarSessaoSimulada(); });
    prepararPasso();
    ++g_comandos;
    if (observador()) observador()(*this, sql);
    if (g_capturador) g_capturador(*this, sql, valores);
}

QSqlQuery Conexao::executar(const QString &sql, const QVariantList &valores) {
    antesDoComando(sql, valores);
    descartarAntecipadas();
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!q.prepare(traduzir(sql))) {
        verificarQueda(q.lastError());
        // A session found ended before the statement reached the server, with
        // nothing of it open here: the statement starts the next operation,
        // which runs in a new session.
        if (!m_perdida || m_transacao > 0 || m_travas > 0)
            falhar(m_motor, q.lastError(), q.lastError().text() + QStringLiteral(" -- ") + sql);
        reabrir();
        q = QSqlQuery(m_db);
        q.setForwardOnly(true);
        if (!q.prepare(traduzir(sql))) {
            verificarQueda(q.lastError());
            falhar(m_motor, q.lastError(), q.lastError().text() + QStringLiteral(" -- ") + sql);
        }
    }
    // A search text's control characters never reach a pattern (core/texto_pesquisa.h).
    const QVariantList vinculados = valoresSemControles(sql, valores);
    for (int i = 0; i < vinculados.size(); ++i) q.bindValue(i, vinculados[i]);
    const bool escrita = ehEscrita(sql);
    {
        // A write outside any transaction may wait for another station's
        // lock too (a transaction shows the cursor for the whole of it).
        std::optional<CursorOcupado> ocupado;
        if (escrita && m_transacao == 0) ocupado.emplace();
        if (!q.exec()) {
            verificarQueda(q.lastError());
            falhar(m_motor, q.lastError(), q.lastError().text() + QStringLiteral(" -- ") + sql);
        }
    }
    if (escrita) escreveu();
    QVariant id = q.lastInsertId();
    if (id.isValid() && !id.isNull()) {
        m_ultimoId = id.toLongLong();
        static const QRegularExpression insercao(
            QStringLiteral("^\\s*INSERT\\s+(?:IGNORE\\s+|OR\\s+IGNORE\\s+)?INTO\\s+[`\"]?(\\w+)"),
            QRegularExpression::CaseInsensitiveOption);
        const auto m = insercao.match(sql);
        if (m.hasMatch() && q.numRowsAffected() > 0) {
            m_ultimoIdTabela[m.captured(1).toLower()] = m_ultimoId;
            // The transaction's first row with a key of the database's own
            // tells, after a commit whose answer was lost, whether it was stored.
            if (m_transacao > 0 && m_tabelaInserida.isEmpty()) {
                m_tabelaInserida = m.captured(1);
                m_chaveInserida = m_ultimoId;
                m_nivelInserido = m_transacao;
            }
        }
    }
    return q;
}

QVariant Conexao::escalar(const QString &sql, const QVariantList &valores) {
    QSqlQuery q = executar(sql, valores);
    if (q.next()) return q.value(0);
    return QVariant();
}

qint64 Conexao::ultimoId() { return m_ultimoId; }

void Conexao::esperarTravasPor(int segundos) {
    // On the server, below the connection's read time-out.
    segundos = std::max(segundos, 1);
    if (m_motor == Motor::MySQL) segundos = std::min(segundos, ESPERA_TRAVAS_MAXIMA);
    if (aberta() && !m_perdida) {
        QSqlQuery q(db());
        if (!q.exec(comandoDeEspera(m_motor, segundos))) {
            verificarQueda(q.lastError());
            falhar(m_motor, q.lastError(), q.lastError().text());
        }
    }
    m_espera = segundos;
}

EsperaDeTravas::EsperaDeTravas(Conexao &c, int segundos) : m_c(c), m_antes(c.esperaTravas()) {
    m_c.esperarTravasPor(segundos);
}

EsperaDeTravas::~EsperaDeTravas() {
    try {
        m_c.esperarTravasPor(m_antes);
    } catch (const ErroBanco &) {
        // A session gone meanwhile: the next one opens with the connection's own wait.
    }
}

qint64 Conexao::ultimoIdDe(const QString &tabela) const { return m_ultimoIdTabela.value(tabela.toLower(), 0); }

// ---- TravaNomeada -------------------------------------------------------------

namespace {
// Lock names (and the guards' rows) are at most 64 characters long.
QString nomeDeTrava(const QString &nome) {
    return nome.size() <= 64 ? nome
                             : nome.left(23) + QLatin1Char(':') +
                                   QString::fromLatin1(QCryptographicHash::hash(nome.toUtf8(), QCryptographicHash::Sha1).toHex());
}
}  // namespace

TravaNomeada::TravaNomeada(Conexao &c, const QString &nome, int segundos) : m_c(c) {
    if (m_c.motor() != Motor::MySQL) return;
    if (segundos <= 0) segundos = m_c.esperaTravas();
    m_nome = nomeDeTrava(nome);
    // The wait is asked of the server a second at a time: a single wait as
    // long as the caller's would outlast the connection's read timeout, and
    // the client would give up on a session that is only waiting its turn.
    const CursorOcupado ocupado;
    QElapsedTimer espera;
    espera.start();
    const qint64 limite = qint64(segundos) * 1000;
    for (;;) {
        // On a node of a cluster the lock's statement first waits until the
        // node has applied what every node committed before it (a causal
        // read), so that the transaction it guards starts from it.
        const QVariant r = m_c.escalar(m_c.emCluster() ? QStringLiteral("SET STATEMENT wsrep_sync_wait = 1 FOR SELECT GET_LOCK(?, 1)")
                                                       : QStringLiteral("SELECT GET_LOCK(?, 1)"),
                                       {m_nome});
        if (!r.isNull() && r.toInt() == 1) break;
        if (r.isNull()) throw ErroBanco(QStringLiteral("trava não obtida: ") + m_nome);
        // Held by another station past the wait.
        if (espera.elapsed() >= limite) throw ErroRegistroEmUso(QStringLiteral("trava em uso em outra estação: ") + m_nome);
    }
    // Held by this session: if it ends, what the lock guards fails until the
    // lock is let go here (see Conexao::perdida).
    ++m_c.m_travas;
}

TravaNomeada::~TravaNomeada() {
    if (m_nome.isEmpty()) return;
    --m_c.m_travas;
    // A lost session's locks went with it.
    if (m_c.perdida()) return;
    try {
        m_c.executar(QStringLiteral("SELECT RELEASE_LOCK(?)"), {m_nome});
    } catch (...) {
    }
}

// ---- GuardaEntreNos -----------------------------------------------------------

GuardaEntreNos::GuardaEntreNos(Conexao &c, const QString &nome) {
    if (c.motor() != Motor::MySQL || !c.emCluster()) return;
    const QString n = nomeDeTrava(nome);
    // The transaction's snapshot is taken by its first plain read, here;
    // the guard's row is then locked as it now stands. A save of the guard
    // committed between the two (on this node, or applied from another) is
    // not in the snapshot, which the checks that follow would read: the
    // transaction runs again, with a new one.
    const QVariant visto = c.escalar(QStringLiteral("SELECT VEZ FROM KORVANDE_GUARDA WHERE NOME = ?"), {n});
    const QVariant atual = c.escalar(QStringLiteral("SELECT VEZ FROM KORVANDE_GUARDA WHERE NOME = ? FOR UPDATE"), {n});
    if (visto.isValid() != atual.isValid() || visto.toLongLong() != atual.toLongLong())
        throw ErroConflitoTravas(QStringLiteral("guarda gravada em outro nó do cluster depois do início da transação: ") + n);
    c.executar(QStringLiteral("INSERT INTO KORVANDE_GUARDA (NOME, VEZ) VALUES (?, 1) ON DUPLICATE KEY UPDATE VEZ = VEZ + 1"),
               {n});
}

// ---- Recordset ---------------------------------------------------------------

void Recordset::Open(Conexao *c, const QString &sql, const QVariantList &valores, Leitura leitura) {
    Close();
    if (!c) throw ErroBanco(QStringLiteral("recordset sem conexão: ") + sql);
    const QVariantList vinculados = valoresSemControles(sql, valores);
    if (leitura == Leitura::Fluxo && c->motor() == Motor::SQLite) {
        c->antesDoComando(sql, valores);
        m_fluxo = std::make_shared<FluxoSqlite>(*c, c->traduzir(sql), vinculados);
        m_nomes = m_fluxo->nomes();
        m_aberto = true;
        m_fim = !m_fluxo->proxima();
        return;
    }
    if (leitura == Leitura::Fluxo && c->motor() == Motor::MySQL) {
        c->antesDoComando(sql, valores);
        // Sent ahead and answered: the result is here already.
        if (st_mysql_stmt *pronta = c->tomarAntecipada(sql, valores))
            m_fluxo = std::make_shared<FluxoServidor>(*c, pronta);
        else {
            try {
                m_fluxo = std::make_shared<FluxoServidor>(*c, c->traduzir(sql), vinculados);
            } catch (const ErroPreparoFluxo &e) {
                // As in Conexao::executar: a session found ended before the
                // statement reached the server, with nothing of it open here.
                if (!c->m_perdida) throw;
                if (c->m_transacao > 0 || c->m_travas > 0) throw ErroSemResposta(QString::fromUtf8(e.what()));
                c->reabrir();
                try {
                    m_fluxo = std::make_shared<FluxoServidor>(*c, c->traduzir(sql), vinculados);
                } catch (const ErroPreparoFluxo &outra) {
                    // The new session ended too: the server does not answer.
                    if (c->m_perdida) throw ErroSemResposta(QString::fromUtf8(outra.what()));
                    throw;
                }
            }
        }
        m_nomes = m_fluxo->nomes();
        m_aberto = true;
        m_fim = !m_fluxo->proxima();
        return;
    }
    m_q = c->executar(sql, valores);
    const QSqlRecord r = m_q.record();
    m_nomes.reserve(r.count());
    for (int i = 0; i < r.count(); ++i) m_nomes << r.fieldName(i);
    m_aberto = true;
    m_fim = !m_q.next();
}

void Recordset::MoveNext() {
    if (EOF_()) throw ErroBanco(QStringLiteral("fim de dados"));
    if (!m_fluxo) FluxoServidor::esperarAntecipadas(m_q.driver());
    m_fim = m_fluxo ? !m_fluxo->proxima() : !m_q.next();
}

QVariant Recordset::Fields(const QString &coluna) const {
    if (EOF_()) throw ErroBanco(QStringLiteral("fim de dados ao ler ") + coluna);
    const int i = indice(coluna);
    if (i < 0) throw ErroBanco(QStringLiteral("coluna inexistente: ") + coluna);
    return m_fluxo ? m_fluxo->valor(i) : m_q.value(i);
}

ValorCampo Recordset::valor(int i) const {
    if (EOF_()) throw ErroBanco(QStringLiteral("fim de dados ao ler a coluna %1").arg(i));
    if (i < 0 || i >= m_nomes.size()) throw ErroBanco(QStringLiteral("coluna inexistente: %1").arg(i));
    return m_fluxo ? m_fluxo->vista(i) : ValorCampo(m_q.value(i));
}

int Recordset::indice(const QString &coluna) const {
    auto it = m_indices.constFind(coluna);
    if (it != m_indices.constEnd()) return *it;
    // As QSqlRecord finds a field: the name alone, case ignored, else the
    // name after a table prefix.
    auto achar = [this](QStringView nome) {
        for (int k = 0; k < m_nomes.size(); ++k)
            if (nome.compare(m_nomes[k], Qt::CaseInsensitive) == 0) return k;
        return -1;
    };
    int i = achar(coluna);
    if (i < 0) {
        const qsizetype ponto = coluna.indexOf(QLatin1Char('.'));
        if (ponto >= 0) i = achar(QStringView(coluna).mid(ponto + 1));
    }
    m_indices.insert(coluna, i);
    return i;
}

QString textoValor(const QVariant &v) {
    if (v.isNull() || !v.isValid()) return QString();
    switch (v.metaType().id()) {
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::Double: {
        // As the grids write it: the server's decimals come as doubles, whose
        // own text would put a whole million as "1e+06" in a label or a box.
        char t[24];
        if (const char *fim = escreverNumeroCurto(t, t + sizeof t, v.toDouble()))
            return QString::fromLatin1(t, fim - t);
        return v.toString();
    }
    default: return v.toString();
    }
}

void acrescentarValor(QString &destino, const QVariant &v) {
    if (v.isNull() || !v.isValid()) return;
    char t[24];
    switch (v.metaType().id()) {
    case QMetaType::QString: destino += *static_cast<const QString *>(v.constData()); return;
    case QMetaType::Int:
    case QMetaType::LongLong: {
        const auto fim = std::to_chars(t, t + sizeof t, v.toLongLong()).ptr;
        destino += QLatin1StringView(t, fim - t);
        return;
    }
    default: destino += textoValor(v);
    }
}

void acrescentarValor(QString &destino, const ValorCampo &v) {
    switch (v.forma()) {
    case ValorCampo::Forma::Variante: acrescentarValor(destino, v.variante()); return;
    case ValorCampo::Forma::Nulo: return;
    case ValorCampo::Forma::Utf8: {
        const char *p = v.bytes();
        const qsizetype n = v.tamanho();
        qsizetype k = 0;
        while (k < n && uchar(p[k]) < 0x80) ++k;
        if (k == n) destino += QLatin1StringView(p, n);
        else destino += QString::fromUtf8(p, n);
        return;
    }
    case ValorCampo::Forma::Inteiro:
    case ValorCampo::Forma::SemSinal: {
        char t[24];
        const auto fim = v.forma() == ValorCampo::Forma::Inteiro ? std::to_chars(t, t + sizeof t, v.inteiro()).ptr
                                                                   : std::to_chars(t, t + sizeof t, v.semSinal()).ptr;
        destino += QLatin1StringView(t, fim - t);
        return;
    }
    default: destino += textoValor(v.paraVariante());
    }
}

bool dataBrDoValor(const ValorCampo &v, QString &saida) {
    int a = 0, m = 0, d = 0;
    switch (v.forma()) {
    case ValorCampo::Forma::Variante: return dataBrDoValor(v.variante(), saida);
    case ValorCampo::Forma::Data:
        a = v.ano();
        m = v.mes();
        d = v.dia();
        break;
    case ValorCampo::Forma::Utf8: {
        // "yyyy-MM-dd" exactly, as the text of a QVariant is read.
        const char *p = v.bytes();
        auto digito = [&](int i) { return p[i] >= '0' && p[i] <= '9'; };
        if (v.tamanho() != 10 || p[4] != '-' || p[7] != '-') {
            saida.truncate(0);
            return false;
        }
        for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
            if (!digito(i)) {
                saida.truncate(0);
                return false;
            }
        auto numero = [&](int de, int n) {
            int r = 0;
            for (int i = de; i < de + n; ++i) r = r * 10 + (p[i] - '0');
            return r;
        };
        a = numero(0, 4);
        m = numero(5, 2);
        d = numero(8, 2);
        break;
    }
    default: saida.truncate(0); return false;
    }
    saida.truncate(0);
    if (a < 1 || a > 9999 || !QDate::isValid(a, m, d)) return false;
    const char16_t t[10] = {char16_t(u'0' + d / 10),   char16_t(u'0' + d % 10),        u'/',
                            char16_t(u'0' + m / 10),   char16_t(u'0' + m % 10),        u'/',
                            char16_t(u'0' + a / 1000), char16_t(u'0' + a / 100 % 10), char16_t(u'0' + a / 10 % 10),
                            char16_t(u'0' + a % 10)};
    saida.append(QStringView(t, 10));
    return true;
}

QString Recordset::texto(const QString &coluna) const { return textoValor(Fields(coluna)); }

qint64 Recordset::numero(const QString &coluna) const {
    QVariant v = Fields(coluna);
    if (v.isNull()) throw ErroBanco(QStringLiteral("uso inválido de nulo: ") + coluna);
    bool ok = false;
    qint64 n = v.toLongLong(&ok);
    if (!ok) {
        double d = v.toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok) throw ErroBanco(QStringLiteral("tipos incompatíveis: ") + coluna);
        n = qint64(d);
    }
    return n;
}

namespace {

// A result of this many rows or more, kept whole by the driver, gives its
// memory back to the system when it closes.
constexpr int LINHAS_DEVOLVER_MEMORIA = 20000;

void devolverMemoriaLivre() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

Recordset::~Recordset() {
    // The driver's result goes with its query: a stream open on the same
    // connection is kept whole first (see Close).
    if (m_aberto && !m_fluxo && m_q.isActive()) FluxoServidor::guardarAntesDeLiberar(m_q.driver());
}

void Recordset::Close() {
    // The server driver keeps a whole result in this process before its
    // first row (its size is known). Once a large one is read (a grid of
    // every error holds its rows by now), the memory it took goes back to
    // the system instead of staying in the heap among the grid's cells.
    const bool grande = m_aberto && m_q.driver() && m_q.driver()->dbmsType() == QSqlDriver::MySqlServer &&
                        m_q.size() >= LINHAS_DEVOLVER_MEMORIA;
    // Letting a result of the server driver go makes the client library
    // read whatever is still coming on the connection: a stream open there
    // is kept whole first.
    if (m_aberto && !m_fluxo && m_q.isActive()) FluxoServidor::guardarAntesDeLiberar(m_q.driver());
    if (m_aberto) m_q.finish();
    m_q = QSqlQuery();
    if (m_fluxo) {
        m_fluxo->fechar();
        m_fluxo.reset();
    }
    m_nomes.clear();
    m_indices.clear();
    m_aberto = false;
    m_fim = true;
    if (grande) devolverMemoriaLivre();
}

// ---- Settings files ------------------------------------------------------------

QStringList chavesConhecidas() {
    QStringList l;
    for (const auto &c : CHAVES) l << QString::fromLatin1(c.chave);
    return l;
}

QString arquivoDaChave(const QString &chave) {
    for (const auto &c : CHAVES)
        if (chave == QLatin1String(c.chave)) return QString::fromLatin1(c.arquivo);
    return QString();
}

QString pastaConfiguracao() {
    QByteArray env = qgetenv("KORVANDE_DIR");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/korvande");
}

ValoresConexao &valoresDaExecucao() {
    static ValoresConexao v;
    return v;
}

namespace {
QString decodificar(const QByteArray &bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8(bytes);
    if (!utf8.hasError()) return s;
    return QString::fromLatin1(bytes);  // the system's 8-bit code page
}

// What follows the "=" after a line's first `tamanho` characters, blanks
// before the "=" allowed; false when no "=" follows.
bool depoisDoIgual(const QString &linha, int tamanho, QString &resto) {
    int i = tamanho;
    while (i < linha.size() && linha[i] == QLatin1Char(' ')) ++i;
    if (i >= linha.size() || linha[i] != QLatin1Char('=')) return false;
    resto = linha.mid(i + 1);
    return true;
}

// Our own lines: "Nome = valor" (name compared ignoring case).
bool linhaExtra(const QString &linha, const char *nome, QString &valor) {
    int igual = linha.indexOf(QLatin1Char('='));
    if (igual < 0) return false;
    if (aparar(linha.left(igual)).compare(QLatin1String(nome), Qt::CaseInsensitive) != 0) return false;
    valor = aparar(linha.mid(igual + 1));
    return true;
}
}  // namespace

bool lerArquivoConfiguracao(const QString &caminho, ValoresConexao &v, QString *motivo) {
    const auto falha = [&](const QString &m) {
        if (motivo) *motivo = QStringLiteral("O ARQUIVO DE CONFIGURAÇÃO ") + QDir::toNativeSeparators(caminho) + m;
        return false;
    };
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return falha(QStringLiteral(" NÃO PÔDE SER LIDO."));
    const QByteArray tudo = f.readAll();
    f.close();
    v.driver.clear();
    v.arquivo.clear();
    v.opcoes.clear();
    v.porta = 0;
    v.esperaTravas = 0;
    v.outrosNos.clear();
    const QString texto = decodificar(tudo);
    // A line ends at its line feed, one carriage return before it being a
    // part of the end (the system's files end their lines with both), as is
    // one at the very end of the file: any other carriage return is a part
    // of the value.
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    for (int i = 0; i < linhas.size(); ++i) {
        QString linha = linhas[i];
        if (i == linhas.size() - 1 && linha.isEmpty()) break;
        if (linha.endsWith(QLatin1Char('\r'))) linha.chop(1);
        // The system's four lines, by their first characters. The value
        // follows an "=" with or without blanks around it; a line with no
        // "=" after its name keeps the fixed position of the system's own
        // form, where Mid() past the end of a short line fails for the two
        // lines whose value starts at position 8.
        QString resto;
        if (linha.startsWith(QLatin1String("Senha"))) {
            if (depoisDoIgual(linha, 5, resto)) {
                // The scramble never puts a blank at either end of the stored
                // text, so the trim leaves the password's own blanks alone.
                v.senha = embaralharInteira(aparar(resto));
            } else {
                if (linha.size() < 7) return falha(QStringLiteral(" TEM A LINHA \"Senha\" INCOMPLETA."));
                v.senha = EMBARALHAR_SENHA(aparar(linha.mid(7)));
            }
        } else if (linha.startsWith(QLatin1String("usuario"))) {
            v.usuario = aparar(depoisDoIgual(linha, 7, resto) ? resto : linha.mid(8));
        } else if (linha.startsWith(QLatin1String("Banco"))) {
            if (depoisDoIgual(linha, 5, resto)) {
                v.banco = aparar(resto);
            } else {
                if (linha.size() < 7) return falha(QStringLiteral(" TEM A LINHA \"Banco\" INCOMPLETA."));
                v.banco = aparar(linha.mid(7));
            }
        } else if (linha.startsWith(QLatin1String("Servidor"))) {
            v.servidor = aparar(depoisDoIgual(linha, 8, resto) ? resto : linha.mid(11));
        } else {
            QString valor;
            if (linhaExtra(linha, "Driver", valor)) v.driver = valor;
            else if (linhaExtra(linha, "Arquivo", valor)) v.arquivo = valor;
            else if (linhaExtra(linha, "Opcoes", valor)) v.opcoes = valor;
            else if (linhaExtra(linha, "Porta", valor)) v.porta = valor.toInt();
            else if (linhaExtra(linha, "EsperaTravas", valor)) v.esperaTravas = valor.toInt();
            else if (linhaExtra(linha, "OutrosNos", valor)) {
                for (const QString &no : valor.split(QLatin1Char(','), Qt::SkipEmptyParts))
                    if (!no.trimmed().isEmpty()) v.outrosNos << no.trimmed();
            }
        }
    }
    // Without its file the embedded engine would open a database in memory
    // and lose everything typed at the end of the run.
    if (ehSqlite(v) && v.arquivo.isEmpty())
        return falha(QStringLiteral(" INDICA \"Driver = QSQLITE\" SEM A LINHA \"Arquivo = <caminho do banco>\"."));
    return true;
}

namespace {
// Whether a value written on its line reads back as it is: a line break
// would end the line inside it (and what follows would be read as a line
// of its own), and the reader trims the blanks at the ends of a value.
bool gravavel(const QString &valor) {
    if (valor.contains(QLatin1Char('\n')) || valor.contains(QLatin1Char('\r'))) return false;
    return aparar(valor) == valor;
}
}  // namespace

bool gravarArquivoConfiguracao(const QString &caminho, const ValoresConexao &v) {
    // A value that would not read back as it is refuses the whole file,
    // nothing written. The password is written scrambled, with no blank at
    // its ends whatever it is.
    const QString senha = embaralharInteira(v.senha);
    for (const QString *valor : {&v.servidor, &v.banco, &v.usuario, &senha, &v.driver, &v.arquivo, &v.opcoes})
        if (!gravavel(*valor)) return false;
    for (const QString &no : v.outrosNos)
        if (!gravavel(no) || no.contains(QLatin1Char(',')) || no.isEmpty()) return false;
    // Written aside and then put in place whole: a station starting at the
    // same moment never reads a file half written.
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QString t;
    t += QStringLiteral("[KORVANDE]\r\n");
    t += QStringLiteral("Servidor = ") + v.servidor + QStringLiteral("\r\n");
    t += QStringLiteral("Banco = ") + v.banco + QStringLiteral("\r\n");
    t += QStringLiteral("usuario=") + v.usuario + QStringLiteral("\r\n");
    t += QStringLiteral("Senha = ") + senha + QStringLiteral("\r\n");
    if (!v.driver.isEmpty()) t += QStringLiteral("Driver = ") + v.driver + QStringLiteral("\r\n");
    if (!v.arquivo.isEmpty()) t += QStringLiteral("Arquivo = ") + v.arquivo + QStringLiteral("\r\n");
    if (!v.opcoes.isEmpty()) t += QStringLiteral("Opcoes = ") + v.opcoes + QStringLiteral("\r\n");
    if (v.porta > 0) t += QStringLiteral("Porta = ") + QString::number(v.porta) + QStringLiteral("\r\n");
    if (v.esperaTravas > 0)
        t += QStringLiteral("EsperaTravas = ") + QString::number(v.esperaTravas) + QStringLiteral("\r\n");
    if (!v.outrosNos.isEmpty()) t += QStringLiteral("OutrosNos = ") + v.outrosNos.join(QStringLiteral(", ")) + QStringLiteral("\r\n");
    f.write(t.toUtf8());
    return f.commit();
}

bool garantirPadraoEmbutido() {
    QDir pasta(pastaConfiguracao());
    if (!pasta.exists() && !QDir().mkpath(pasta.path())) return false;
    QFile::setPermissions(pasta.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (QFile::exists(pasta.filePath(QStringLiteral("KORVANDE18.INI")))) return true;
    // KORVANDE18.INI, whose presence says the default is made, is written
    // last: a station starting at the same moment reads all nine or none.
    QStringList feitos;
    QList<Chave> ordem(std::begin(CHAVES) + 1, std::end(CHAVES));
    ordem.append(CHAVES[0]);
    for (const auto &c : ordem) {
        const QString nome = QString::fromLatin1(c.arquivo);
        if (feitos.contains(nome)) continue;
        feitos << nome;
        const QString caminho = pasta.filePath(nome);
        if (QFile::exists(caminho)) continue;
        ValoresConexao v;
        v.servidor = QStringLiteral("localhost");
        v.driver = QStringLiteral("QSQLITE");
        const bool cep = nome == QLatin1String("KORVANDE18_CEP.INI");
        v.banco = cep ? QStringLiteral("korvande18_cep") : QStringLiteral("korvande");
        v.arquivo = pasta.filePath(cep ? QStringLiteral("korvande18_cep.db") : QStringLiteral("korvande.db"));
        if (!gravarArquivoConfiguracao(caminho, v)) return false;
    }
    return true;
}

QStringList arquivosExpostos() {
    QStringList r;
    QDir pasta(pastaConfiguracao());
    QStringList vistos;
    for (const auto &c : CHAVES) {
        const QString caminho = pasta.filePath(QString::fromLatin1(c.arquivo));
        if (vistos.contains(caminho) || !QFile::exists(caminho)) continue;
        vistos << caminho;
        auto p = QFile::permissions(caminho);
        if (p & (QFileDevice::ReadGroup | QFileDevice::ReadOther)) r << caminho;
    }
    return r;
}

// ---- CONECTAR_BANCO -------------------------------------------------------------

namespace {

// The server refused the account itself: unknown user or wrong password,
// a computer the account may not connect from, no right to the database.
bool contaRecusada(const QSqlError &e) {
    static const QStringList codigos{QStringLiteral("1044"), QStringLiteral("1045"), QStringLiteral("1130"),
                                     QStringLiteral("1698")};
    return codigos.contains(e.nativeErrorCode());
}

// What the administrator checks when the server refuses a station's account.
QString textoContaRecusada(const QString &caminho) {
    return QStringLiteral("O SERVIDOR DO BANCO DE DADOS RECUSOU A CONTA DESTA ESTAÇÃO. O ADMINISTRADOR DO BANCO DEVE "
                          "CONFERIR O NOME DA CONTA (LINHA \"usuario\" DE ") +
           QFileInfo(caminho).fileName() +
           QStringLiteral("), A SENHA (LINHA \"Senha\") E, NO SERVIDOR, O COMPUTADOR (HOST) DE ONDE ESSA CONTA PODE "
                          "CONECTAR: ESTE COMPUTADOR, OU 'localhost' QUANDO O SERVIDOR ESTÁ NESTE MESMO COMPUTADOR; "
                          "E SE A CONTA TEM DIREITO A ESTE BANCO.");
}

}  // namespace

void CONECTAR_BANCO(const QString &chave) {
    motivoFalha().clear();
    g_falhaSemResposta = false;
    try {
        const QString nome = arquivoDaChave(chave);
        if (nome.isEmpty()) {
            motivoFalha() = QStringLiteral("CHAVE DE BANCO DESCONHECIDA: ") + chave;
            CONEXAO_BANCO = nullptr;
            CONEXAO_ABERTA = false;
            return;
        }
        const QString caminho = QDir(pastaConfiguracao()).filePath(nome);
        auto &cache = porArquivo();
        auto it = cache.find(caminho);
        if (it != cache.end() && it.value()->aberta()) {
            CONEXAO_BANCO = it.value().get();
            CONEXAO_ABERTA = true;
            return;
        }
        ValoresConexao &v = valoresDaExecucao();
        if (!lerArquivoConfiguracao(caminho, v, &motivoFalha())) {
            // No statement may run on the connection a previous call left.
            CONEXAO_BANCO = nullptr;
            CONEXAO_ABERTA = false;
            return;
        }
        const QString ident = identidadeDe(v);
        auto &pid = porIdentidade();
        auto jt = pid.find(ident);
        if (jt != pid.end() && jt.value()->aberta()) {
            cache[caminho] = jt.value();
            CONEXAO_BANCO = jt.value().get();
            CONEXAO_ABERTA = true;
            return;
        }
        const Motor motor = ehSqlite(v) ? Motor::SQLite : Motor::MySQL;
        auto c = std::make_shared<Conexao>(QStringLiteral("korv_%1").arg(++g_sequencia), motor);
        CONEXAO_ABERTA = true;
        const bool ok = abrirConexao(*c, v);
        cache[caminho] = c;
        CONEXAO_BANCO = c.get();
        if (!ok) {
            g_falhaSemResposta = c->semResposta();
            motivoFalha() = QStringLiteral("NÃO FOI POSSÍVEL ABRIR O BANCO INDICADO NO ARQUIVO DE CONFIGURAÇÃO ") +
                            QDir::toNativeSeparators(caminho) + QStringLiteral(": ") + c->motivoDaAbertura();
            if (motor == Motor::MySQL && contaRecusada(c->db().lastError()))
                motivoFalha() += QLatin1Char('\n') + textoContaRecusada(caminho);
            CONEXAO_ABERTA = false;
            return;
        }
        if (motor == Motor::MySQL) {
            // Table names are written as the system writes them, in both
            // cases: a server that keeps their case apart would make a second
            // table beside the first. Refused before anything is created.
            const QVariant lctn = c->escalar(QStringLiteral("SELECT @@lower_case_table_names"));
            if (lctn.toInt() != 1) {
                motivoFalha() = avisoNomesDeTabela(caminho, lctn.toString());
                c->db().close();
                CONEXAO_ABERTA = false;
                return;
            }
        }
        pid[ident] = c;
    } catch (...) {
        CONEXAO_BANCO = nullptr;
        CONEXAO_ABERTA = false;
    }
}

QString motivoUltimaFalhaConexao() { return motivoFalha(); }

void FECHAR_CONEXAO() { CONEXAO_BANCO = nullptr; }

Conexao &conexao() {
    if (!CONEXAO_BANCO) return conexaoFechada();
    return *CONEXAO_BANCO;
}

Conexao &banco(const QString &chave) {
    CONECTAR_BANCO(chave);
    if (!CONEXAO_ABERTA || !CONEXAO_BANCO) {
        const QString motivo = motivoUltimaFalhaConexao();
        const QString texto =
            QStringLiteral("banco não conectado: ") + chave + (motivo.isEmpty() ? QString() : QStringLiteral(" -- ") + motivo);
        if (g_falhaSemResposta) throw ErroSemResposta(texto);
        throw ErroBanco(texto);
    }
    return *CONEXAO_BANCO;
}

void reiniciarConexoes() {
    RS_DADOS.Close();
    RS_DADOS2.Close();
    RS_COMBO.Close();
    CONEXAO_BANCO = nullptr;
    CONEXAO_ABERTA = false;
    porArquivo().clear();
    porIdentidade().clear();
    valoresDaExecucao() = ValoresConexao();
    reiniciarSimulacao();
}

}  // namespace korv
