#pragma once
// Data access: logical databases opened by key from their settings files,
// one reusable connection per logical database, statements with bound
// values, recordsets and transactions. Engine differences (SQLite for the
// embedded default, MariaDB or MySQL for a shared server) live here only.
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include "platform/valor_campo.h"
#include <functional>
#include <memory>
#include <stdexcept>

// The server client library's statement (its header stays in the data
// layer's own files).
struct st_mysql_stmt;

namespace korv {

class CursorOcupado;

enum class Motor { SQLite, MySQL };

// A failed statement or a use of a connection that is not open. It rises to
// the screen routine's handler and so to the error report.
struct ErroBanco : std::runtime_error {
    explicit ErroBanco(const QString &m) : std::runtime_error(m.toStdString()) {}
};

// Another station holds what a step needs, still after the station's wait
// for it (esperaTravas): a row the server kept locked past the session's
// lock wait, the embedded database's write lock past the connection's busy
// time-out, a named lock not let go in time (TravaNomeada). Not a fault of
// the program nor of the user: nothing of the step is stored (its
// transaction is rolled back when it unwinds), the handler of the user's
// action tells the user in one box that the record is being saved or
// changed at another station and to try again in a moment, the screen
// keeps what was typed and the station goes on; the error report records
// nothing of it. The data layer throws it in place of a plain ErroBanco,
// with the same text.
struct ErroRegistroEmUso : ErroBanco {
    using ErroBanco::ErroBanco;
};

// A deadlock: the server rolled this session's transaction back to let
// another go on (or, on the embedded engine, a conflict that no wait
// resolves). Not a wait: its transaction is run again at once
// (core/transacao_repetida.h); one that meets it still after its runs
// reaches the user as a record in use.
struct ErroConflitoTravas : ErroRegistroEmUso {
    using ErroRegistroEmUso::ErroRegistroEmUso;
};

// Whether a driver error of an engine is a deadlock (ErroConflitoTravas),
// or a wait for another station's lock that ran out (ErroRegistroEmUso).
bool conflitoDeTravas(Motor motor, const QSqlError &e);
bool esperaDeTravaEsgotada(Motor motor, const QSqlError &e);

// How long a step waits for another station's lock, in seconds, when the
// settings file names no wait of its own ("EsperaTravas = <segundos>"), and
// the longest wait a file may name: below the connection's read time-out
// of 60 s, past which the client would give up on a session that is only
// waiting its turn.
inline constexpr int ESPERA_TRAVAS_PADRAO = 5;
inline constexpr int ESPERA_TRAVAS_MAXIMA = 50;

// The database server did not answer: it refused the connection or could
// not be reached, it ended the session (a connection lost, killed or timed
// out, the server shutting down), or a statement outlasted the connection's
// time-out. Not a fault of the program: the handler of the user's action
// tells the user that the server did not answer and that what the action
// was doing was not saved, and the station goes on; the next action opens
// a new connection. The data layer throws it in place of a plain ErroBanco.
struct ErroSemResposta : ErroBanco {
    using ErroBanco::ErroBanco;
};

// A commit whose answer was lost with the connection and whose outcome a
// new session could not check (the server still does not answer, or the
// transaction wrote nothing that can be looked up): its work may or may not
// be stored.
struct ErroConfirmacaoIncerta : ErroSemResposta {
    using ErroSemResposta::ErroSemResposta;
};

// Whether a driver error of an engine means that the server did not answer.
bool semRespostaDoServidor(Motor motor, const QSqlError &e);

// Whether a write of the current user's action (acaoAtual(), platform/
// acao_usuario.h) took effect: the commit of a transaction of its own that
// wrote, or a write outside any transaction of it, on any connection. What
// fails after it does not make the action's save a failure.
bool gravouNaAcao();
// For as long as it lives, the writes made are the program's own work (a
// listing's work table), not the user's save: what the action had saved
// when it began is what it has saved when it ends.
class TrabalhoSemGravacao {
public:
    TrabalhoSemGravacao();
    ~TrabalhoSemGravacao();
    TrabalhoSemGravacao(const TrabalhoSemGravacao &) = delete;
    TrabalhoSemGravacao &operator=(const TrabalhoSemGravacao &) = delete;

private:
    quint64 m_acao;
    bool m_confirmacao;
};

struct ValoresConexao {
    QString servidor, usuario, senha, banco;
    // Extra lines of our own: engine selection and connect options.
    QString driver;   // "QSQLITE" for the embedded engine; empty: MySQL/MariaDB
    QString arquivo;  // SQLite database file
    QString opcoes;   // driver connect options (e.g. UNIX_SOCKET=...)
    int porta = 0;
    // The wait for another station's lock, in seconds ("EsperaTravas");
    // 0: ESPERA_TRAVAS_PADRAO.
    int esperaTravas = 0;
    // Other nodes of the server's Galera cluster ("OutrosNos = host:porta,
    // host:porta"; a node on this computer may be the path of its socket),
    // opened in order while the server of the file's own lines, and each
    // node before, does not answer or does not serve data.
    QStringList outrosNos;
};

// The wait for another station's lock that a connection of these values
// keeps, in seconds: the file's own, within 1 and ESPERA_TRAVAS_MAXIMA, or
// ESPERA_TRAVAS_PADRAO.
int esperaTravas(const ValoresConexao &v);

class Fluxo;
class FluxoServidor;
class FluxoSqlite;

// How a recordset reads its rows from a server. `Guardada`: the driver
// keeps the whole result in this process before the first row (the
// default). `Fluxo`: the rows come from the server as they are stepped,
// each one replacing the last, for a forward read of a large result into a
// grid; the values and their types are those of a `Guardada` read, and
// each is offered as the engine holds it (Recordset::valor). While a
// stream is open on a connection, any other use of that connection (a
// statement, a transaction step, its QSqlDatabase) first reads the rest of
// the stream into memory, and the stream then goes on from there. Both
// engines stream.
enum class Leitura { Guardada, Fluxo };

class Conexao {
public:
    Conexao(const QString &nome, Motor motor);
    ~Conexao();
    Conexao(const Conexao &) = delete;
    Conexao &operator=(const Conexao &) = delete;

    Motor motor() const { return m_motor; }
    bool aberta() const;
    // Reading the rest of an open stream first (see Leitura); reads sent
    // ahead and not taken are let go (see LeiturasAntecipadas).
    QSqlDatabase &db() {
        descartarAntecipadas();
        guardarFluxo();
        return m_db;
    }
    // Identity of the physical database (driver and file, or server and
    // database): two keys with the same identity share one connection.
    QString identidade() const { return m_identidade; }

    // Runs one statement with its values bound in order ('?' placeholders).
    // Throws ErroBanco on failure. The query is positioned before the first row.
    QSqlQuery executar(const QString &sql, const QVariantList &valores = {});
    // Runs a statement and returns the first column of the first row
    // (an invalid QVariant when there is no row).
    QVariant escalar(const QString &sql, const QVariantList &valores = {});
    // The key the database gave this connection's last insert.
    qint64 ultimoId();
    // The key the database gave this connection's last insert into one
    // table (name compared ignoring case); 0 when it inserted none there.
    qint64 ultimoIdDe(const QString &tabela) const;

    // On SQLite a transaction takes the write lock at its start (BEGIN
    // IMMEDIATE), waiting up to the busy time-out for another station's;
    // one inside another is a savepoint. The outermost one shows the busy
    // cursor until it ends (platform/cursor_espera.h).
    void iniciarTransacao();
    void confirmar();
    void desfazer();
    bool emTransacao() const { return m_transacao > 0; }
    // The transactions opened above the floor: those of the program's own
    // actions (a test case may run the program inside one of its own, whose
    // level it marks as the floor).
    bool emTransacaoAcimaDoPiso() const { return m_transacao > m_piso; }
    void marcarPiso() { m_piso = m_transacao; }
    // Undoes at once every transaction above the floor (the program is about
    // to end). The frames that opened them may still end their own levels
    // as they unwind: those ends then do nothing.
    void desfazerAcimaDoPiso();

    // The server ended this connection's session (MariaDB/MySQL). What the
    // session held went with it: its open transaction was rolled back by
    // the server and its named locks released. Every statement then fails
    // while a transaction or a named lock of the lost session is still open
    // here, so the operation that was running fails as a whole; the
    // connection is opened again only between operations, by the first
    // statement or transaction that starts with nothing open.
    bool perdida() const { return m_perdida; }
    // The last open of this connection failed because the server did not
    // answer: its use then fails with ErroSemResposta.
    bool semResposta() const { return m_semResposta; }
    // Why the last open of this connection failed, as the server said it.
    QString motivoDaAbertura() const;
    // The session is on a node of a Galera cluster (the server's
    // wsrep_on): what must hold between stations holds across its nodes
    // only through rows that the saves write (GuardaEntreNos).
    bool emCluster() const { return m_cluster; }

    // What tells, after a commit whose answer was lost with the session,
    // whether the outermost transaction open now was stored: it is run on a
    // new session of the same database and answers true when it finds what
    // the transaction wrote, false when it finds it was not. Every check of
    // the transaction is asked (the first insert that took a key of the
    // database's own is checked by the data layer itself); one that finds
    // the work stored is enough. Without a check, or when no new session
    // opens, the commit throws ErroConfirmacaoIncerta.
    using ConferenciaGravacao = std::function<bool(Conexao &)>;
    void conferirGravacao(ConferenciaGravacao f);

    // The wait of this connection's session for another station's lock,
    // in seconds: on the server the session's innodb_lock_wait_timeout, on
    // the embedded engine the connection's busy time-out; the default of a
    // named lock taken on it. Set when the session opens, from its settings
    // file (esperaTravas); esperarTravasPor changes it for the session
    // (EsperaDeTravas).
    int esperaTravas() const { return m_espera; }
    void esperarTravasPor(int segundos);

    // The statement in this engine's dialect; on both engines a "LIKE ?"
    // that states no escape character gets one no one types, so that a
    // backslash in a searched text is plain text.
    QString traduzir(const QString &sql) const;

private:
    friend bool abrirConexao(Conexao &, const struct ValoresConexao &);
    friend bool abrirSessaoNosServidores(Conexao &);
    friend class TravaNomeada;
    friend class Recordset;
    friend class FluxoServidor;
    friend class FluxoSqlite;
    friend class LeiturasAntecipadas;
    // Notes a failure that means the session is gone.
    void verificarQueda(const QSqlError &e);
    void verificarQueda(unsigned codigo);
    // What every statement goes through before it runs: the connection
    // open, the test hook, a lost session, the counters and observers.
    void antesDoComando(const QString &sql, const QVariantList &valores);
    // An open stream is read to its end into memory before anything else
    // runs on the connection (reads sent ahead are waited for first).
    void guardarFluxo();
    // Reads sent ahead (LeiturasAntecipadas): waited for, so that this
    // thread may use the connection; let go, their results unread; the
    // next of them taken by a stream of the same statement and values.
    void esperarAntecipadas();
    void descartarAntecipadas();
    st_mysql_stmt *tomarAntecipada(const QString &sql, const QVariantList &valores);
    // Before an operation's first step: a lost session is opened again
    // when nothing of it is open here; otherwise the step fails.
    void prepararPasso();
    void reabrir();
    // A failure with the engine's error code: ErroSemResposta when the code
    // means the server did not answer (the session is then noted lost).
    [[noreturn]] void falharComCodigo(unsigned codigo, const QString &texto);
    // The session ended as by the server, for the simulated server of tests.
    void encerrarSessaoSimulada();
    // After a commit whose answer was lost: whether the work was stored, by
    // the transaction's checks on a new session.
    enum class Desfecho { Gravada, NaoGravada, Incerta };
    Desfecho conferirConfirmacao();
    // A write statement that ran: noted on the transaction of the action
    // that holds it, or as the action's write when none does.
    void escreveu();
    // On a node of a cluster, before a write or the commit of a
    // transaction: the server's transaction is still the one begun here. A
    // save of another node that met this one's locks makes the node undo
    // this transaction at once (a deadlock), and the statement that is told
    // may be a read whose failure is not seen; the next statements would
    // then run and commit one by one, outside any transaction. Found undone,
    // the step fails as a deadlock, and the transaction is run again whole.
    void conferirTransacaoNoCluster();
    QString m_nome;
    Motor m_motor;
    QSqlDatabase m_db;
    QString m_identidade;
    qint64 m_ultimoId = 0;
    QHash<QString, qint64> m_ultimoIdTabela;
    int m_transacao = 0;
    int m_piso = 0;
    int m_jaDesfeitos = 0;  // levels undone by desfazerAcimaDoPiso whose frames have not ended
    // Each open transaction level: the user's action that began it and
    // whether it wrote.
    struct Nivel {
        quint64 acao = 0;
        bool escreveu = false;
    };
    QVector<Nivel> m_niveis;
    // The outermost transaction's checks, and its first insert that took a
    // key of the database's own (table and key).
    struct Conferencia {
        int nivel;  // the transaction level that registered it
        ConferenciaGravacao f;
    };
    QVector<Conferencia> m_conferencias;
    QString m_tabelaInserida;
    qint64 m_chaveInserida = 0;
    int m_nivelInserido = 0;
    int m_travas = 0;  // named locks held
    int m_espera = ESPERA_TRAVAS_PADRAO;  // see esperaTravas()
    // The busy cursor of the outermost transaction open.
    std::unique_ptr<CursorOcupado> m_cursor;
    bool m_perdida = false;
    // The last open failed because the server did not answer.
    bool m_semResposta = false;
    QString m_motivoAbertura;  // see motivoDaAbertura()
    bool m_cluster = false;    // see emCluster()
    // What the connection was opened with (a new session of the same
    // database for a check).
    ValoresConexao m_valores;
    Fluxo *m_fluxo = nullptr;  // the stream open on this connection
    // The reads sent ahead on this connection and not yet taken.
    struct Antecipacao;
    std::shared_ptr<Antecipacao> m_antecipacao;
};

// Statements run so far through every connection (tests count what a
// screen runs).
quint64 comandosExecutados();
// Sees every statement as it is run, with its connection and values (the
// benchmark runs a screen's statements again alone; tests see what a
// screen runs). None by default; an empty function removes it.
using ObservadorComandos = std::function<void(Conexao &, const QString &sql, const QVariantList &valores)>;
void capturarComandos(ObservadorComandos f);

// Called before every statement, transaction start and commit of every
// connection, with the statement's text ("START TRANSACTION", "COMMIT" for
// the two steps); an empty function removes it. Tests end the server's
// session or make a step fail at a chosen point through it.
using GanchoComando = std::function<void(Conexao &, const QString &sql)>;
void definirGanchoComando(GanchoComando gancho);

// Reads that a screen's opening is about to make, sent to the server at
// once (MariaDB or MySQL) by a worker thread of the data layer, and
// answered while the screen goes on building its widgets. A stream
// (Leitura::Fluxo) opened later on the same connection with the same
// statement and values, in the order they were given, takes its result
// whole from there instead of asking the server again; it is counted,
// observed and guarded as any statement. Anything else run on the
// connection first (a statement that is not the next one sent, a
// transaction step, its QSqlDatabase), a session that ended, or this
// object's end lets what was not taken go, so a read never answers with
// rows older than the work before it. Nothing is sent ahead on the
// embedded engine, on a connection that is not open or is lost, or while a
// stream or a named lock is open there. Until the first of them is taken,
// the connection is used through Conexao and Recordset only (a query of
// the driver kept apart is neither stepped nor let go meanwhile).
struct LeituraPrevista {
    Conexao *c = nullptr;
    QString sql;
    QVariantList valores;
};
class LeiturasAntecipadas {
public:
    explicit LeiturasAntecipadas(const QList<LeituraPrevista> &leituras);
    ~LeiturasAntecipadas();
    LeiturasAntecipadas(const LeiturasAntecipadas &) = delete;
    LeiturasAntecipadas &operator=(const LeiturasAntecipadas &) = delete;

private:
    struct Enviada {
        Conexao *c;
        quint64 lote;
    };
    QList<Enviada> m_enviadas;
};
// Reads taken so far from reads sent ahead (tests see that a screen's
// opening used them).
quint64 leiturasAntecipadasTomadas();

// Begins a transaction; rolls back on destruction unless confirmed.
class Transacao {
public:
    explicit Transacao(Conexao &c) : m_c(c) { m_c.iniciarTransacao(); }
    ~Transacao() {
        if (!m_feita) {
            try { m_c.desfazer(); } catch (...) {}
        }
    }
    void confirmar() {
        m_c.confirmar();
        m_feita = true;
    }

private:
    Conexao &m_c;
    bool m_feita = false;
};

// For as long as it lives, a connection's session waits `segundos` for
// another station's lock instead of its own wait (the schema's pass at a
// start, which other stations starting at once wait for as a whole; on the
// server no more than ESPERA_TRAVAS_MAXIMA); its own comes back after.
class EsperaDeTravas {
public:
    EsperaDeTravas(Conexao &c, int segundos);
    ~EsperaDeTravas();
    EsperaDeTravas(const EsperaDeTravas &) = delete;
    EsperaDeTravas &operator=(const EsperaDeTravas &) = delete;

private:
    Conexao &m_c;
    int m_antes;
};

// A lock by name, held until destruction, that another station's lock of
// the same name waits for, up to `segundos` (the connection's own wait,
// Conexao::esperaTravas, when none is given), with the busy cursor shown;
// ErroRegistroEmUso when it is still held after that. On
// MariaDB a named lock of the server, taken before the transaction it
// guards starts so that the transaction reads what the previous holder
// committed; on SQLite nothing: the write lock that every transaction takes
// at its start already orders them.
class TravaNomeada {
public:
    TravaNomeada(Conexao &c, const QString &nome, int segundos = 0);
    ~TravaNomeada();
    TravaNomeada(const TravaNomeada &) = delete;
    TravaNomeada &operator=(const TravaNomeada &) = delete;

private:
    Conexao &m_c;
    QString m_nome;
};

// What a named lock guards, held across the nodes of a Galera cluster,
// where a named lock holds on its own node only. Made inside the guarded
// transaction, before the reads that decide it: on a cluster it writes the
// row of its name in KORVANDE_GUARDA, so that of two transactions that
// guard one name on two nodes at once the one that comes second fails as a
// deadlock (at its commit, or when the first one's row reaches its node)
// and is run again whole (core/transacao_repetida.h); and it makes sure
// the transaction's reads see every save of that guard committed before
// its own, on any node (else the transaction runs again at once). The
// named lock taken before the transaction waits until its node has applied
// what every node had committed (TravaNomeada). On one server and on the
// embedded engine it does nothing: the named lock (the write lock) already
// orders the saves.
class GuardaEntreNos {
public:
    GuardaEntreNos(Conexao &c, const QString &nome);
    GuardaEntreNos(const GuardaEntreNos &) = delete;
    GuardaEntreNos &operator=(const GuardaEntreNos &) = delete;
};

// A forward recordset over one statement, positioned on its first row.
class Recordset {
public:
    Recordset() = default;
    Recordset(Conexao *c, const QString &sql, const QVariantList &valores = {}, Leitura leitura = Leitura::Guardada) {
        Open(c, sql, valores, leitura);
    }
    ~Recordset();
    void Open(Conexao *c, const QString &sql, const QVariantList &valores = {}, Leitura leitura = Leitura::Guardada);
    bool EOF_() const { return !m_aberto || m_fim; }
    bool vazio() const { return EOF_(); }
    void MoveNext();
    // Value of a column by name (case ignored); throws when the column is absent.
    QVariant Fields(const QString &coluna) const;
    bool nulo(const QString &coluna) const { return Fields(coluna).isNull(); }
    // Text of a column: null gives "", dates "yyyy-MM-dd", times "HH:mm:ss".
    QString texto(const QString &coluna) const;
    qint64 numero(const QString &coluna) const;  // throws on null or non-number
    void Close();
    bool aberto() const { return m_aberto; }
    // The driver's query of a `Guardada` read (a stream has none).
    QSqlQuery &query() { return m_q; }
    // Position of a column by name (case ignored), -1 when absent; found
    // once per result and name.
    int indice(const QString &coluna) const;
    // The result's number of columns.
    int colunas() const { return int(m_nomes.size()); }
    // The value at a position (indice()) of the current row: for a loop
    // that reads many rows, the positions found once before it. Of a
    // stream, the value as the engine holds it, valid until the next row
    // (a grid fill writes it with no string made; it turns into the
    // QVariant that Fields gives).
    ValorCampo valor(int i) const;

private:
    QSqlQuery m_q;
    std::shared_ptr<Fluxo> m_fluxo;
    bool m_aberto = false;
    bool m_fim = true;
    // The result's column names, and the names already asked for with
    // their positions (a row's values are read by position).
    QStringList m_nomes;
    mutable QHash<QString, int> m_indices;
};

// Text of a value as the system writes it: dates yyyy-MM-dd, times HH:mm:ss.
QString textoValor(const QVariant &v);
// Appends textoValor(v) to `destino`, with no string made for a text or a
// whole number (for a cell composed of several values, row after row).
void acrescentarValor(QString &destino, const QVariant &v);
void acrescentarValor(QString &destino, const ValorCampo &v);
// The day of a value as "dd/MM/yyyy" (see dataBrDoValor in core/data_br.h),
// read from the engine's bytes.
bool dataBrDoValor(const ValorCampo &v, QString &saida);

// ---- The system's shared data-access state --------------------------------

// Opens (or reuses) the connection of a logical database key. Never throws
// and never shows anything: on failure CONEXAO_ABERTA becomes false.
void CONECTAR_BANCO(const QString &chave);
// Why the last CONECTAR_BANCO failed, naming its settings file ("" when it
// did not fail), for the messages of the routines that must stop.
QString motivoUltimaFalhaConexao();
// Releases the shared connection (the connection itself stays open for reuse).
void FECHAR_CONEXAO();

extern Conexao *CONEXAO_BANCO;
extern bool CONEXAO_ABERTA;
extern QString TEXTO_SQL;
extern Recordset RS_DADOS;
extern Recordset RS_DADOS2;
extern Recordset RS_COMBO;

// The shared connection, or ErroBanco when there is none open.
Conexao &conexao();
// Connects by key and returns the connection, throwing ErroBanco when it
// cannot be opened (for routines that need the data to go on).
Conexao &banco(const QString &chave);

// ---- Connection settings files ---------------------------------------------

// Settings file name of a key ("" when the key is none of the twelve).
QString arquivoDaChave(const QString &chave);
// The folder of the settings files (KORVANDE_DIR, or a per-user folder).
QString pastaConfiguracao();
// Reads one settings file into the run's connection values, with the
// system's line rules. False when the file cannot be read or has a short
// "Senha"/"Banco" line (values read before that line stay), or names the
// embedded engine without its "Arquivo" line; `motivo` then gets a message
// that names the file and what is wrong with it.
bool lerArquivoConfiguracao(const QString &caminho, ValoresConexao &valores, QString *motivo = nullptr);
// The run's connection values (they carry over from file to file).
ValoresConexao &valoresDaExecucao();

// Writes a settings file readable by its owner only.
bool gravarArquivoConfiguracao(const QString &caminho, const ValoresConexao &v);
// Creates the embedded default in the settings folder when it has no
// settings files: nine files, one SQLite file for every logical database
// and a separate one for the national postal-code database.
bool garantirPadraoEmbutido();
// Settings files that other users can read (the program warns about them).
QStringList arquivosExpostos();

// Closes every connection and forgets the run's connection values (tests,
// change of settings folder).
void reiniciarConexoes();

// ---- Tests: a server that stops answering ----------------------------------
// The embedded engine has no server that could stop: tests make it behave
// as one. While `fora` is true no connection of the embedded engine opens,
// and every statement or transaction step on an open one fails as on a
// session the server ended (its open transaction undone at once), with
// ErroSemResposta.
void simularServidorFora(bool fora);
// The next commit of an outermost transaction on the embedded engine is
// stored and its answer lost with the session, as when the server ends the
// session right after the commit; with `pararEmSeguida` the server then
// stops answering (as simularServidorFora(true)).
void simularRespostaDaConfirmacaoPerdida(bool pararEmSeguida = false);

// Every logical key known to the system, in the order of the key table.
QStringList chavesConhecidas();

}  // namespace korv
