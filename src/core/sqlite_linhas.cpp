/*
 * Shows a vector of integer rows in memory to SQLite as the read-only table korv_linhas. A
 * LinhasEntregues object points this thread at the caller's vector, and a statement run during its
 * life walks it through filtrar, fim, coluna and proxima. The rows are not copied, so the vector
 * must stay alive and unchanged while a statement reads it.
 */
#include "core/sqlite_linhas.h"

#include <sqlite3.h>

#include <new>

namespace korv {

namespace {

// One pointer per thread, so rows handed over in one are not seen in another; null reads as an
// empty table.
thread_local const std::vector<LinhaInteiros> *g_linhas = nullptr;

struct Tabela {
    sqlite3_vtab base{};
};

// The base stays the first member, since the callbacks cast SQLite's pointer back to the whole
// struct.
struct Cursor {
    sqlite3_vtab_cursor base{};
    const std::vector<LinhaInteiros> *linhas = nullptr;
    size_t i = 0;
};

int conectar(sqlite3 *db, void *, int, const char *const *, sqlite3_vtab **tabela, char **) {
    const int rc = sqlite3_declare_vtab(
        db, "CREATE TABLE x(C0 INTEGER, C1 INTEGER, C2 INTEGER, C3 INTEGER, C4 INTEGER, C5 INTEGER, C6 INTEGER, "
            "C7 INTEGER)");
    if (rc != SQLITE_OK) return rc;
    // An exception must not cross SQLite's C code, so a failed allocation becomes a result code.
    auto *t = new (std::nothrow) Tabela;
    if (!t) return SQLITE_NOMEM;
    *tabela = &t->base;
    return SQLITE_OK;
}

int desconectar(sqlite3_vtab *t) {
    delete reinterpret_cast<Tabela *>(t);
    return SQLITE_OK;
}

// Only a whole read: with no index to offer, the estimate of the rows in
// hand keeps the table as the outer loop of a join.
int melhorIndice(sqlite3_vtab *, sqlite3_index_info *info) {
    const double n = g_linhas ? double(g_linhas->size()) : 0.0;
    info->estimatedCost = n + 1.0;
    info->estimatedRows = sqlite3_int64(n);
    return SQLITE_OK;
}

int abrir(sqlite3_vtab *, sqlite3_vtab_cursor **c) {
    auto *x = new (std::nothrow) Cursor;
    if (!x) return SQLITE_NOMEM;
    *c = &x->base;
    return SQLITE_OK;
}

int fechar(sqlite3_vtab_cursor *c) {
    delete reinterpret_cast<Cursor *>(c);
    return SQLITE_OK;
}

int filtrar(sqlite3_vtab_cursor *c, int, const char *, int, sqlite3_value **) {
    auto *x = reinterpret_cast<Cursor *>(c);
    // Taken at the start of each scan, so a repeated scan begins again at row 0.
    x->linhas = g_linhas;
    x->i = 0;
    return SQLITE_OK;
}

int proxima(sqlite3_vtab_cursor *c) {
    ++reinterpret_cast<Cursor *>(c)->i;
    return SQLITE_OK;
}

int fim(sqlite3_vtab_cursor *c) {
    const auto *x = reinterpret_cast<Cursor *>(c);
    return !x->linhas || x->i >= x->linhas->size();
}

int coluna(sqlite3_vtab_cursor *c, sqlite3_context *ctx, int k) {
    const auto *x = reinterpret_cast<Cursor *>(c);
    const LinhaInteiros &l = (*x->linhas)[x->i];
    // Bit k of nulos marks column k as null: 5 (binary 101) blanks C0 and C2.
    if (k < 0 || k > 7 || (l.nulos & (1u << k))) sqlite3_result_null(ctx);
    else sqlite3_result_int64(ctx, l.valores[size_t(k)]);
    return SQLITE_OK;
}

int chave(sqlite3_vtab_cursor *c, sqlite3_int64 *r) {
    *r = sqlite3_int64(reinterpret_cast<Cursor *>(c)->i) + 1;
    return SQLITE_OK;
}

// No xCreate: a table of its own name only, never made with CREATE VIRTUAL
// TABLE, and read only.
sqlite3_module modulo() {
    sqlite3_module m{};
    m.iVersion = 0;
    m.xConnect = conectar;
    m.xBestIndex = melhorIndice;
    m.xDisconnect = desconectar;
    m.xOpen = abrir;
    m.xClose = fechar;
    m.xFilter = filtrar;
    m.xNext = proxima;
    m.xEof = fim;
    m.xColumn = coluna;
    m.xRowid = chave;
    return m;
}

// SQLite keeps the pointer it is given, so the module must outlive the connections.
const sqlite3_module MODULO = modulo();

}  // namespace

// The earlier pointer is kept and put back on destruction, so nested deliveries must end in
// reverse order.
LinhasEntregues::LinhasEntregues(const std::vector<LinhaInteiros> &linhas) : m_antes(g_linhas) { g_linhas = &linhas; }

LinhasEntregues::~LinhasEntregues() { g_linhas = m_antes; }

const std::vector<LinhaInteiros> *linhasEntreguesAgora() { return g_linhas; }

int registrarLinhasSqlite(sqlite3 *s) { return sqlite3_create_module(s, "korv_linhas", &MODULO, nullptr); }

}  // namespace korv
