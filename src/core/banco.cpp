#include "core/banco.h"

#include <charconv>

#include "core/banco_fluxo.h"
#include "core/banco_interno.h"

#include "core/comandos_observados.h"
#include "core/data_br.h"
#include "core/texto_pesquisa.h"
#include "platform/cursor_espera.h"
#include "platform/numero_texto.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <algorithm>
#include <optional>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

// The connection: its statements, its named locks and the recordset. The
// settings files are read and written in core/banco_arquivos.cpp, the
// connection of a logical database is found or opened in
// core/banco_conectar.cpp, and what differs between the engines lives in
// core/banco_motores.cpp.

namespace korv {

using namespace banco_interno;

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
        if (escrita) conferirTransacaoNoCluster();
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

}  // namespace korv
