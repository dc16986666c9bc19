// Loadable module for the sqlite3 tool: the collation KCI and the functions
// that the program registers on its own connections, so that a database
// file can be read and repaired without the program:
//   sqlite3 -cmd ".load build/src/core/korvande_kci" korvande.db
#include "core/sqlite_funcoes.h"

#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

extern "C" int sqlite3_korvandekci_init(sqlite3 *db, char **erro, const sqlite3_api_routines *api) {
    SQLITE_EXTENSION_INIT2(api);
    const int rc = korv::registrarFuncoesSqlite(db);
    if (rc != SQLITE_OK && erro) *erro = sqlite3_mprintf("korvande_kci: %s", sqlite3_errstr(rc));
    return rc;
}
