#include "core/sqlite_funcoes.h"

#include <QDateTime>
#include <QSqlDriver>
#include <QVariant>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cstring>
#ifdef KORV_SQLITE_EXTENSAO
// Built into the loadable module: SQLite's calls go through the host's table.
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT3
#else
#include <sqlite3.h>
#include "core/sqlite_linhas.h"
#endif

namespace korv {

namespace {

// Folding of every UTF-16 unit, built once: below 0x250 the base letter
// (accent dropped) in upper case, above it the upper case alone.
const std::array<char16_t, 0x10000> &tabela() {
    static const std::array<char16_t, 0x10000> t = [] {
        std::array<char16_t, 0x10000> a{};
        for (char32_t c = 0; c < 0x10000; ++c) {
            const QChar q{char16_t(c)};
            if (c < 0x250) {
                const QString d = QString(q).normalized(QString::NormalizationForm_D);
                a[c] = (d.isEmpty() ? q : d[0]).toUpper().unicode();
            } else {
                a[c] = q.toUpper().unicode();
            }
        }
        a[0xDF] = u'S';  // sharp s compares as s
        return a;
    }();
    return t;
}

// Read once when the library loads, so a lookup is one load (no guard of a
// function's static on every character).
const char16_t *const DOBRA = tabela().data();

inline char16_t dobrarChar(char16_t c) { return DOBRA[c]; }

// Reads UTF-8 as the UTF-16 units QString::fromUtf8 gives, each one folded,
// without building a string (a byte that starts no valid sequence gives
// U+FFFD).
class LeitorDobrado {
public:
    LeitorDobrado(const unsigned char *p, int n) : m_p(p), m_fim(p + n) {}
    bool fim() const { return m_baixo == 0 && m_p >= m_fim; }
    char16_t proximo() {
        if (m_baixo) {
            const char16_t r = m_baixo;
            m_baixo = 0;
            return r;
        }
        const char32_t c = decodificar();
        if (c < 0x10000) return DOBRA[c];
        m_baixo = char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
        return char16_t(0xD800 + ((c - 0x10000) >> 10));
    }

private:
    char32_t decodificar() {
        const unsigned char b = *m_p++;
        if (b < 0x80) return b;
        int n;
        char32_t c, minimo;
        if ((b & 0xE0) == 0xC0) n = 1, c = b & 0x1F, minimo = 0x80;
        else if ((b & 0xF0) == 0xE0) n = 2, c = b & 0x0F, minimo = 0x800;
        else if ((b & 0xF8) == 0xF0) n = 3, c = b & 0x07, minimo = 0x10000;
        else return 0xFFFD;
        if (m_fim - m_p < n) return 0xFFFD;
        for (int i = 0; i < n; ++i) {
            if ((m_p[i] & 0xC0) != 0x80) return 0xFFFD;
            c = (c << 6) | (m_p[i] & 0x3F);
        }
        if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) return 0xFFFD;
        m_p += n;
        return c;
    }
    const unsigned char *m_p, *m_fim;
    char16_t m_baixo = 0;
};

using Dobrado = QVarLengthArray<char16_t, 256>;

Dobrado lerDobrado(sqlite3_value *v) {
    Dobrado t;
    LeitorDobrado l(sqlite3_value_text(v), sqlite3_value_bytes(v));
    while (!l.fim()) t.append(l.proximo());
    return t;
}

QString deUtf8(const unsigned char *p, int n) {
    return QString::fromUtf8(reinterpret_cast<const char *>(p), n);
}

int comparar(void *, int na, const void *a, int nb, const void *b) {
    const auto *pa = static_cast<const unsigned char *>(a), *pb = static_cast<const unsigned char *>(b);
    // Trailing blanks do not count (PAD SPACE); a blank is one byte in UTF-8.
    while (na > 0 && pa[na - 1] == ' ') --na;
    while (nb > 0 && pb[nb - 1] == ' ') --nb;
    // Bytes alike fold alike. Equal texts (a run's key against its own
    // rows' keys in an index) end here; otherwise the start they share is
    // skipped, back to just after its last ASCII byte, where the reader
    // starts a character whatever came before (no sequence runs on over an
    // ASCII byte, which is never a continuation).
    const int menor = std::min(na, nb);
    int comum = 0;
    for (quint64 u, v; comum + 8 <= menor; comum += 8) {
        std::memcpy(&u, pa + comum, 8);
        std::memcpy(&v, pb + comum, 8);
        if (u != v) break;
    }
    while (comum < menor && pa[comum] == pb[comum]) ++comum;
    if (comum == na && na == nb) return 0;
    while (comum > 0 && pa[comum - 1] >= 0x80) --comum;
    pa += comum, pb += comum, na -= comum, nb -= comum;
    LeitorDobrado x(pa, na), y(pb, nb);
    while (!x.fim() && !y.fim()) {
        const char16_t cx = x.proximo(), cy = y.proximo();
        if (cx != cy) return cx < cy ? -1 : 1;
    }
    return x.fim() == y.fim() ? 0 : (x.fim() ? -1 : 1);
}

QString texto(sqlite3_value *v) {
    if (sqlite3_value_type(v) == SQLITE_NULL) return QString();
    const unsigned char *p = sqlite3_value_text(v);
    return deUtf8(p, sqlite3_value_bytes(v));
}

void resultado(sqlite3_context *ctx, const QString &s) {
    QByteArray b = s.toUtf8();
    sqlite3_result_text(ctx, b.constData(), b.size(), SQLITE_TRANSIENT);
}

void fnConcat(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    QString r;
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(ctx);
            return;
        }
        r += texto(argv[i]);
    }
    resultado(ctx, r);
}

void fnLeft(sqlite3_context *ctx, int, sqlite3_value **argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    resultado(ctx, texto(argv[0]).left(std::max(0, sqlite3_value_int(argv[1]))));
}

void fnRight(sqlite3_context *ctx, int, sqlite3_value **argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    resultado(ctx, texto(argv[0]).right(std::max(0, sqlite3_value_int(argv[1]))));
}

void fnLpad(sqlite3_context *ctx, int, sqlite3_value **argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    QString s = texto(argv[0]);
    int n = sqlite3_value_int(argv[1]);
    QString pad = texto(argv[2]);
    if (s.size() >= n || pad.isEmpty()) return resultado(ctx, s.left(n));
    QString r;
    while (r.size() + s.size() < n) r += pad;
    resultado(ctx, r.left(n - s.size()) + s);
}

void fnCurdate(sqlite3_context *ctx, int, sqlite3_value **) {
    resultado(ctx, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
}
void fnCurtime(sqlite3_context *ctx, int, sqlite3_value **) {
    resultado(ctx, QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
}
void fnNow(sqlite3_context *ctx, int, sqlite3_value **) {
    resultado(ctx, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// One element of a pattern: a literal (already folded), '_' or '%'.
struct Elemento {
    enum Tipo : char { Literal, Um, Qualquer } tipo;
    char16_t c;
};

// '%' and '_' are wildcards; the escape character makes the next one
// literal (an escape at the very end stands for itself).
QVarLengthArray<Elemento, 64> compilar(const QString &p, QChar esc) {
    QVarLengthArray<Elemento, 64> r;
    for (int j = 0; j < p.size(); ++j) {
        const QChar c = p[j];
        if (!esc.isNull() && c == esc && j + 1 < p.size()) {
            r.append({Elemento::Literal, dobrarChar(p[++j].unicode())});
        } else if (c == QLatin1Char('%')) {
            if (r.isEmpty() || r.last().tipo != Elemento::Qualquer) r.append({Elemento::Qualquer, 0});
        } else if (c == QLatin1Char('_')) {
            r.append({Elemento::Um, 0});
        } else {
            r.append({Elemento::Literal, dobrarChar(c.unicode())});
        }
    }
    return r;
}

// Greedy match that, on a mismatch, goes back only to the last '%' seen
// and lets it take one more character: what lies before that '%' is
// already matched and never tried again, so the work is bounded by the
// product of the two lengths, never exponential.
using Padrao = QVarLengthArray<Elemento, 64>;

bool casar(const Dobrado &t, const Padrao &p) {
    const qsizetype n = t.size(), m = p.size();
    qsizetype i = 0, j = 0, estrela = -1, desde = 0;
    while (i < n) {
        if (j < m && p[j].tipo == Elemento::Qualquer) {
            estrela = ++j;
            desde = i;
        } else if (j < m && (p[j].tipo == Elemento::Um || p[j].c == t[i])) {
            ++i;
            ++j;
        } else if (estrela >= 0) {
            j = estrela;
            i = ++desde;
        } else {
            return false;
        }
    }
    while (j < m && p[j].tipo == Elemento::Qualquer) ++j;
    return j == m;
}


// The compiled pattern stays with the statement while it runs (SQLite keeps
// it for a constant argument), so each row only reads and folds its text.
struct PadraoGuardado {
    QByteArray escape;
    Padrao p;
};

void fnLike(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    // SQLite calls like(pattern, text [, escape]).
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    QByteArray escape;
    if (argc == 3 && sqlite3_value_type(argv[2]) != SQLITE_NULL)
        escape = QByteArray(reinterpret_cast<const char *>(sqlite3_value_text(argv[2])), sqlite3_value_bytes(argv[2]));
    const auto *g = static_cast<const PadraoGuardado *>(sqlite3_get_auxdata(ctx, 0));
    PadraoGuardado local;
    if (!g || g->escape != escape) {
        QChar esc;
        const QString e = QString::fromUtf8(escape);
        if (!e.isEmpty()) esc = e[0];
        local = {escape, compilar(texto(argv[0]), esc)};
        sqlite3_set_auxdata(ctx, 0, new PadraoGuardado(local),
                            [](void *d) { delete static_cast<PadraoGuardado *>(d); });
        g = &local;
    }
    sqlite3_result_int(ctx, casar(lerDobrado(argv[1]), g->p) ? 1 : 0);
}

// The folded text (NULL stays NULL), for the name index of the searches.
void fnDobrar(sqlite3_context *ctx, int, sqlite3_value **argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const Dobrado t = lerDobrado(argv[0]);
    resultado(ctx, QString(reinterpret_cast<const QChar *>(t.constData()), t.size()));
}

}  // namespace

QString dobrar(const QString &s) {
    QString r(s.size(), Qt::Uninitialized);
    for (int i = 0; i < s.size(); ++i) r[i] = QChar(dobrarChar(s[i].unicode()));
    return r;
}

bool likeDobrado(const QString &texto, const QString &p, QChar esc) {
    Dobrado t(texto.size());
    for (int i = 0; i < texto.size(); ++i) t[i] = dobrarChar(texto[i].unicode());
    return casar(t, compilar(p, esc));
}

int registrarFuncoesSqlite(sqlite3 *s) {
    const int f = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    int rc = sqlite3_create_collation(s, "KCI", SQLITE_UTF8, nullptr, comparar);
    auto funcao = [&](const char *nome, int n, int opcoes, void (*fn)(sqlite3_context *, int, sqlite3_value **)) {
        if (rc == SQLITE_OK) rc = sqlite3_create_function(s, nome, n, opcoes, nullptr, fn, nullptr, nullptr);
    };
    funcao("like", 2, f, fnLike);
    funcao("like", 3, f, fnLike);
    funcao("KDOBRAR", 1, f | SQLITE_INNOCUOUS, fnDobrar);
    funcao("CONCAT", -1, f, fnConcat);
    funcao("KLEFT", 2, f, fnLeft);
    funcao("KRIGHT", 2, f, fnRight);
    funcao("LPAD", 3, f, fnLpad);
    funcao("CURDATE", 0, SQLITE_UTF8, fnCurdate);
    funcao("CURTIME", 0, SQLITE_UTF8, fnCurtime);
    funcao("NOW", 0, SQLITE_UTF8, fnNow);
    return rc;
}

#ifndef KORV_SQLITE_EXTENSAO
void registrarFuncoesSqlite(QSqlDatabase &db) {
    QVariant h = db.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return;
    sqlite3 *s = *static_cast<sqlite3 *const *>(h.data());
    if (!s) return;
    registrarFuncoesSqlite(s);
    registrarLinhasSqlite(s);
}
#endif

}  // namespace korv
