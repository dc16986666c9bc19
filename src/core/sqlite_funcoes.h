#pragma once
#include <QSqlDatabase>
#include <QString>

struct sqlite3;

namespace korv {

// Folds a text for comparison as MariaDB's utf8mb4_general_ci does: letter
// case and accents ignored ("construção" equals "CONSTRUCAO").
QString dobrar(const QString &s);
// LIKE with '%' and '_' over folded texts; `escape` 0 for none.
bool likeDobrado(const QString &texto, const QString &padrao, QChar escape = QChar());

// Registers on an SQLite connection the collation KCI, a LIKE that folds
// accents and case, and the MySQL functions the statements use (CONCAT,
// LEFT, RIGHT, LPAD, CURDATE, CURTIME, NOW), and the table of the
// program's rows (core/sqlite_linhas.h).
void registrarFuncoesSqlite(QSqlDatabase &db);
// The same on a bare SQLite handle (also what the loadable module
// korvande_kci gives the sqlite3 tool); SQLite's result code.
int registrarFuncoesSqlite(sqlite3 *s);

}  // namespace korv
