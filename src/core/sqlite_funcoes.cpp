#include "core/sqlite_funcoes.h"

#include <QDateTime>
#include <QSqlDriver>
#include <QVariant>
#include <QVarLengthArray>
#include <array>
#ifdef KORV_SQLITE_EXTENSAO
// Built into the loadable module: SQLite's calls go through the host's table.
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT3
#else
#include <sqlite3.h>
#endif

namespace korv {

namespace {

// Folding of the first 0x250 code points, built once.
const std::array<char16_t, 0x250> &tabela() {
    static const std::array<char16_t, 0x250> t = [] {
        std::array<char16_t, 0x250> a{};
        for (char16_t c = 0; c < 0x250; ++c) {
            QString d = QString(QChar(c)).normalized(QString::NormalizationForm_D);
            QChar base = d.isEmpty() ? QChar(c) : d[0];
            a[c] = base.toUpper().unicode();
        }
        a[0xDF] = u'S';  // sharp s compares as s
        return a;
    }();
    return t;
}

inline char16_t dobrarChar(char16_t c) {
    if (c < 0x250) return tabela()[c];
    return QChar(c).toUpper().unicode();
}

QString deUtf8(const unsigned char *p, int n) {
    return QString::fromUtf8(reinterpret_cast<const char *>(p), n);
}

int comparar(void *, int na, const void *a, int nb, const void *b) {
    QString sa = QString::fromUtf8(static_cast<const char *>(a), na);
    QString sb = QString::fromUtf8(static_cast<const char *>(b), nb);
    // Trailing blanks do not count (PAD SPACE).
    while (sa.endsWith(QLatin1Char(' '))) sa.chop(1);
    while (sb.endsWith(QLatin1Char(' '))) sb.chop(1);
    const int n = std::min(sa.size(), sb.size());
    for (int i = 0; i < n; ++i) {
        char16_t x = dobrarChar(sa[i].unicode()), y = dobrarChar(sb[i].unicode());
        if (x != y) return x < y ? -1 : 1;
    }
    return sa.size() == sb.size() ? 0 : (sa.size() < sb.size() ? -1 : 1);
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

void fnLike(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    // SQLite calls like(pattern, text [, escape]).
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    QChar esc;
    if (argc == 3) {
        QString e = texto(argv[2]);
        if (!e.isEmpty()) esc = e[0];
    }
    sqlite3_result_int(ctx, likeDobrado(texto(argv[1]), texto(argv[0]), esc) ? 1 : 0);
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
bool casar(const QString &texto, const QVarLengthArray<Elemento, 64> &p) {
    QVarLengthArray<char16_t, 256> t(texto.size());
    for (int i = 0; i < texto.size(); ++i) t[i] = dobrarChar(texto[i].unicode());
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

}  // namespace

QString dobrar(const QString &s) {
    QString r(s.size(), Qt::Uninitialized);
    for (int i = 0; i < s.size(); ++i) r[i] = QChar(dobrarChar(s[i].unicode()));
    return r;
}

bool likeDobrado(const QString &t, const QString &p, QChar esc) { return casar(t, compilar(p, esc)); }

int registrarFuncoesSqlite(sqlite3 *s) {
    const int f = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    int rc = sqlite3_create_collation(s, "KCI", SQLITE_UTF8, nullptr, comparar);
    auto funcao = [&](const char *nome, int n, int opcoes, void (*fn)(sqlite3_context *, int, sqlite3_value **)) {
        if (rc == SQLITE_OK) rc = sqlite3_create_function(s, nome, n, opcoes, nullptr, fn, nullptr, nullptr);
    };
    funcao("like", 2, f, fnLike);
    funcao("like", 3, f, fnLike);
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
}
#endif

}  // namespace korv
