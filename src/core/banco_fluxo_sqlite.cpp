/*
 * Runs one SQL statement straight on the sqlite3 handle behind a Qt connection and hands out its
 * rows one at a time. The constructor prepares the statement, binds the values and registers the
 * stream in the connection's m_fluxo; proxima() then steps, and valor() or vista() read the row it
 * stopped on. Before other work uses the connection, guardar() moves the current row and the rest
 * into memory, after which the same calls read from there. Before the session closes, soltar()
 * drops the statement and the link to the connection.
 */
#include "core/banco_fluxo.h"

#include <QSqlDriver>
#include <sqlite3.h>

#include <vector>

namespace korv {

struct FluxoSqlite::Dados {
    sqlite3 *h = nullptr;
    sqlite3_stmt *stmt = nullptr;
    // Applies to floating-point columns only; integers are read as 64 bits whatever the policy.
    QSql::NumericalPrecisionPolicy precisao = QSql::LowPrecisionDouble;
    int colunas = 0;
    bool fim = false;
    bool interrompido = false;  // the connection closed under the stream
    bool naLinha = false;       // stepped onto a row
    // The rest of the result read into memory (other work ran on the
    // connection); `atual` is the row stepped to, -1 before the first.
    bool guardado = false;
    std::vector<QVariantList> linhas;
    qsizetype atual = -1;
    // The values bound, kept while the statement lives (SQLite reads them
    // at each step).
    std::vector<QByteArray> textos;
};

namespace {

QString mensagem(sqlite3 *h, const QString &sql) {
    return QString::fromUtf8(sqlite3_errmsg(h)) + QStringLiteral(" -- ") + sql;
}

}  // namespace

FluxoSqlite::FluxoSqlite(Conexao &c, const QString &sql, const QVariantList &valores) : d(new Dados), m_c(&c) {
    QSqlDriver *driver = c.m_db.driver();
    const QVariant h = driver ? driver->handle() : QVariant();
    // The type name is checked first because the cast below reads the variant's storage as an
    // sqlite3 pointer, which only that type makes valid.
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        throw ErroBanco(QStringLiteral("conexão sem o banco embutido (%1): ").arg(QLatin1String(h.typeName())) + sql);
    d->h = *static_cast<sqlite3 *const *>(h.constData());
    if (!d->h) throw ErroBanco(QStringLiteral("conexão não aberta: ") + sql);
    d->precisao = driver->numericalPrecisionPolicy();

    const QByteArray texto = sql.toUtf8();
    const char *resto = nullptr;
    if (sqlite3_prepare_v2(d->h, texto.constData(), int(texto.size()), &d->stmt, &resto) != SQLITE_OK) {
        // The message is taken before fechar(), since finalizing a statement is another call on
        // the handle and can replace its error text.
        const QString m = mensagem(d->h, sql);
        fechar();
        throw ErroBanco(m);
    }
    if (!d->stmt) {
        // Only blanks or a comment: no statement, no rows.
        d->fim = true;
        return;
    }
    // resto points into texto just past the first statement: "SELECT 1; " leaves a blank and
    // passes, "SELECT 1; SELECT 2" leaves the second statement and is refused.
    if (resto && !QByteArray(resto).trimmed().isEmpty()) {
        // A constructor that throws never reaches its destructor, so the prepared statement has to
        // be finalized by hand on each failure path.
        fechar();
        throw ErroBanco(QStringLiteral("uma instrução por vez -- ") + sql);
    }

    // The values, bound as the Qt driver binds them.
    const int n = sqlite3_bind_parameter_count(d->stmt);
    // SQLite counts up to the highest parameter number, so a statement that uses ?1 twice needs
    // one value.
    if (n != valores.size()) {
        fechar();
        throw ErroBanco(QStringLiteral("%1 valores para %2 parâmetros -- ").arg(valores.size()).arg(n) + sql);
    }
    d->textos.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        const QVariant &v = valores[i];
        int r = SQLITE_OK;
        if (v.isNull()) {
            // Parameters are numbered from 1, while the value list and the result columns start at
            // 0.
            r = sqlite3_bind_null(d->stmt, i + 1);
        } else {
            switch (v.typeId()) {
            case QMetaType::QByteArray:
                d->textos[size_t(i)] = v.toByteArray();
                // SQLITE_STATIC makes SQLite keep this pointer instead of copying, so the bytes
                // are bound from textos and not from a temporary.
                r = sqlite3_bind_blob(d->stmt, i + 1, d->textos[size_t(i)].constData(),
                                      int(d->textos[size_t(i)].size()), SQLITE_STATIC);
                break;
            case QMetaType::Int:
            case QMetaType::Bool: r = sqlite3_bind_int(d->stmt, i + 1, v.toInt()); break;
            case QMetaType::Double: r = sqlite3_bind_double(d->stmt, i + 1, v.toDouble()); break;
            // An unsigned int takes the 64-bit path because 4294967295 would not fit the int
            // binding.
            case QMetaType::UInt:
            case QMetaType::LongLong: r = sqlite3_bind_int64(d->stmt, i + 1, v.toLongLong()); break;
            default: {
                QString t;
                if (v.typeId() == QMetaType::QDateTime) t = v.toDateTime().toString(Qt::ISODateWithMs);
                else if (v.typeId() == QMetaType::QTime) t = v.toTime().toString(QStringLiteral("hh:mm:ss.zzz"));
                else t = v.toString();
                d->textos[size_t(i)] = t.toUtf8();
                r = sqlite3_bind_text(d->stmt, i + 1, d->textos[size_t(i)].constData(),
                                      int(d->textos[size_t(i)].size()), SQLITE_STATIC);
                break;
            }
            }
        }
        if (r != SQLITE_OK) {
            const QString m = mensagem(d->h, sql);
            fechar();
            throw ErroBanco(m);
        }
    }
    d->colunas = sqlite3_column_count(d->stmt);
    for (int i = 0; i < d->colunas; ++i)
        m_nomes << QString::fromUtf8(sqlite3_column_name(d->stmt, i)).remove(QLatin1Char('"'));
    // Registered last, so a constructor that failed leaves no dangling pointer in the connection.
    c.m_fluxo = this;
}

FluxoSqlite::~FluxoSqlite() { fechar(); }

bool FluxoSqlite::proxima() {
    if (d->fim) return false;
    if (d->guardado) {
        // atual starts at -1 when no row had been read yet, so the first call lands on index 0.
        if (++d->atual < qsizetype(d->linhas.size())) return true;
        d->linhas.clear();
        d->fim = true;
        return false;
    }
    if (!d->stmt || d->interrompido) throw ErroBanco(QStringLiteral("leitura interrompida antes da última linha"));
    const int r = sqlite3_step(d->stmt);
    d->naLinha = r == SQLITE_ROW;
    if (r == SQLITE_ROW) return true;
    if (r == SQLITE_DONE) {
        d->fim = true;
        // The statement is released at the last row without waiting for the destructor; fim keeps
        // later calls from stepping it.
        fechar();
        return false;
    }
    // The stream is over without its last row: every later step fails too.
    const QString texto = QString::fromUtf8(sqlite3_errmsg(d->h));
    fechar();
    d->interrompido = true;
    throw ErroBanco(QStringLiteral("leitura interrompida: ") + texto);
}

// Needs a proxima() that returned true: neither the row nor the column index is checked here.
QVariant FluxoSqlite::valor(int i) const {
    if (d->guardado) return d->linhas[size_t(d->atual)][i];
    sqlite3_stmt *s = d->stmt;
    switch (sqlite3_column_type(s, i)) {
    case SQLITE_BLOB:
        // QByteArray copies the bytes, so the value outlives the next step.
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(s, i)), sqlite3_column_bytes(s, i));
    case SQLITE_INTEGER: return qlonglong(sqlite3_column_int64(s, i));
    case SQLITE_FLOAT:
        switch (d->precisao) {
        // With this policy a stored 2.7 is returned as 2.
        case QSql::LowPrecisionInt32: return sqlite3_column_int(s, i);
        case QSql::LowPrecisionInt64: return qlonglong(sqlite3_column_int64(s, i));
        default: return sqlite3_column_double(s, i);
        }
    case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
    default: {
        const char *p = reinterpret_cast<const char *>(sqlite3_column_text(s, i));
        return QString::fromUtf8(p, sqlite3_column_bytes(s, i));
    }
    }
}

ValorCampo FluxoSqlite::vista(int i) const {
    if (d->guardado) return ValorCampo(d->linhas[size_t(d->atual)][i]);
    sqlite3_stmt *s = d->stmt;
    switch (sqlite3_column_type(s, i)) {
    case SQLITE_INTEGER: return ValorCampo::inteiro(sqlite3_column_int64(s, i), QMetaType::LongLong);
    case SQLITE_NULL: return ValorCampo::nulo(QMetaType::QString);
    case SQLITE_TEXT: {
        // The text as stored (the database holds UTF-8): the pointer first,
        // then its length, as SQLite asks.
        const char *p = reinterpret_cast<const char *>(sqlite3_column_text(s, i));
        // p belongs to SQLite and stays valid only until the next step or the end of the
        // statement.
        return ValorCampo::utf8(p, sqlite3_column_bytes(s, i));
    }
    // Floats and blobs go through valor(), so the precision policy holds here too.
    default: return ValorCampo(valor(i));
    }
}

void FluxoSqlite::guardar() {
    if (d->fim || d->guardado || !d->stmt) return;
    if (m_c && m_c->m_fluxo == this) m_c->m_fluxo = nullptr;
    // The current row first (the reader is on it), then the rest.
    std::vector<QVariantList> linhas;
    auto lerLinha = [&] {
        QVariantList l;
        l.reserve(d->colunas);
        // valor() reads from the statement only while guardado is false, hence the local list and
        // the flag set at the very end.
        for (int k = 0; k < d->colunas; ++k) l << valor(k);
        linhas.push_back(std::move(l));
    };
    if (d->naLinha) lerLinha();
    for (;;) {
        const int r = sqlite3_step(d->stmt);
        if (r == SQLITE_ROW) {
            lerLinha();
            continue;
        }
        if (r == SQLITE_DONE) break;
        const QString texto = QString::fromUtf8(sqlite3_errmsg(d->h));
        fechar();
        d->interrompido = true;
        throw ErroBanco(QStringLiteral("leitura interrompida: ") + texto);
    }
    sqlite3_finalize(d->stmt);
    d->stmt = nullptr;
    d->linhas = std::move(linhas);
    // If the reader was on row 2 of 5, linhas holds rows 2 to 5 and index 0 is the current one;
    // the next proxima() moves to index 1, row 3.
    d->atual = d->naLinha ? 0 : -1;
    d->guardado = true;
}

void FluxoSqlite::fechar() {
    // The comparison leaves another stream's registration alone, and repeated calls do nothing
    // more.
    if (m_c && m_c->m_fluxo == this) m_c->m_fluxo = nullptr;
    if (d->stmt) {
        sqlite3_finalize(d->stmt);
        d->stmt = nullptr;
    }
}

void FluxoSqlite::soltar() {
    // Rows already in memory stay readable; the statement goes before the
    // connection closes (SQLite refuses to close a handle with one open).
    if (!d->guardado && !d->fim) d->interrompido = true;
    fechar();
    // Cleared so that the destructor, which calls fechar() again, does not reach into a connection
    // that may be gone.
    m_c = nullptr;
}

}  // namespace korv
