#pragma once
// One schema source for both engines. The files of db/schema (main
// physical database) and db/cep/schema (national postal-code database) are
// portable DDL: "%PK%" stands for an auto-increment integer key; text
// columns get the accent- and case-blind comparison of each engine. Seed
// files (db/seed, db/cep/seed) use "INSERT IGNORE" over unique keys, so a
// seed row is added only when missing. Areas whose seed data is computed
// register a seeder.
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>

namespace korv {

class Conexao;

// The DDL or seed statement in the connection's dialect.
QString traduzirDdl(const Conexao &c, const QString &ddl);
// Splits a file into statements (";" at a line's end; "--" comments dropped).
QStringList separarComandos(const QString &texto);

enum class Base { Principal, Cep };

enum class Motor;
// A text column that a newer schema declares wider than an older database
// holds it (a VARCHAR whose width grew) is widened, never narrowed: the
// statement that does it for the column's definition `def` (as written in
// the CREATE TABLE) over the type the database reports, or "" when nothing
// is to change. A column added later is added by the same pass.
QString alargarColuna(Motor motor, const QString &tabela, const QString &def, const QString &tipoAtual);

// Seeder run after the seed files, each time the schema is applied; it
// must add only what is missing. Its version is part of the schema's stamp:
// raise it when what the seeder adds changes.
void registrarSemeador(const QString &nome, Base base, std::function<void(Conexao &)> f, int versao = 1);
// Tables whose DDL is computed (portable DDL as in the schema files): made
// right after the schema files, with the columns an older table lacks added.
void registrarTabelas(const QString &nome, Base base, std::function<QStringList()> ddl);

// Names of the registered seeders, in the order they run, and of the
// tables declared by the program.
QStringList nomesSemeadores();
QStringList nomesTabelasCalculadas();

// The stamp of what the schema pass applies to a base: a digest of its
// schema and seed files, its computed tables, its seeders and their
// versions, the name index's definition and the program's version.
QString carimboEsquema(Base base);
// The stamp a database holds for a base; empty when it holds none.
QString carimboGravado(Conexao &c, Base base);

// What a pass did, for the administrator: the tables and indexes made,
// the columns added or widened, the seed rows added, what could not be
// done (with the server's reason) and what was left aside.
struct RelatorioEsquema {
    QStringList criados;
    QStringList alterados;
    qint64 sementes = 0;
    QStringList falhas;
    QStringList avisos;
};

// Creates what is missing of the schema on a connection, adds the missing
// seed rows, makes the name indexes and writes the stamp. Throws ErroBanco
// on failure (the stamp is then not written). A name index that cannot be
// made is no failure of the pass: it is named in the report's `falhas` and
// that register's searches read the table.
void aplicarEsquema(Conexao &c, Base base, RelatorioEsquema *relatorio = nullptr);

// The seed rows of the pass alone (the seed files and the seeders), no
// DDL: what a copy of a ready schema's tables still needs.
void semearBase(Conexao &c, Base base);

// Opens every logical database and checks each physical database once:
// the postal-code database against its own schema, every other against the
// main one. A database that holds the stamp this program expects is used as
// it is (no DDL, no lock). Otherwise the embedded engine applies the pass
// itself; on a server nothing is changed and ErroBanco says that the
// administrator must update the database, and how. Throws ErroBanco when a
// database cannot be opened.
void prepararBancos();

// The administrator's command (korvande --atualizar-banco): applies the
// pass to every physical database of the settings files, whatever their
// stamps, and writes to `saida` what it created, changed and could not do.
// 0 when everything was applied, 2 when the schema was applied but a name
// index could not be made, 1 when a database could not be opened or
// updated.
int atualizarBancos(QTextStream &saida);

// Reads a base's schema and seed files from `pasta` (its "schema" and
// "seed" folders) in place of the program's own; empty: the program's own.
void definirPastaEsquema(Base base, const QString &pasta);

}  // namespace korv
