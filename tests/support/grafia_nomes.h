#pragma once
// Every statement the program runs in the tests is checked against the
// schema's own spelling of its table and column names: MariaDB with
// lower_case_table_names=0 keeps a table's name in capitals apart from the
// same name in small letters, so a name written in another case would miss
// its table there.
// A mismatch fails the test that ran the statement.
#include <QString>
#include <QStringList>

namespace korv::teste {

// Starts the check (the test programs' main does).
void verificarGrafiaDosComandos();
// The names of `sql` spelt otherwise than the schema spells them, each as
// "written -> schema's" ("" when there is none).
QStringList grafiasErradas(const QString &sql);
// While alive, statements are not checked (the test databases' own
// making, which the check reads its spelling from).
struct SemVerificarGrafia {
    SemVerificarGrafia();
    ~SemVerificarGrafia();
};

}  // namespace korv::teste
