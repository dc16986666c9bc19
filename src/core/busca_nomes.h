#pragma once
// The name index of the register searches: on the embedded engine a
// trigram full-text table over the folded name columns of a register
// (letter case and accents dropped as the comparisons drop them); on
// MariaDB a side table in InnoDB of the names' stretches from every third
// character on, compared as the name columns compare. Either is kept by
// triggers on the register's table, in the transaction that changes the
// names (so a change made by another program counts too, a change undone
// leaves nothing behind, and on a Galera cluster the side table's rows
// reach every node with the change). A search by any part or by the end of a name
// asks it for candidates first; the usual LIKE still decides, so the rows
// and their order are those of the plain search. On MariaDB a search by the
// beginning is also told to read the name column's index.
#include "core/banco.h"

#include <QStringList>
#include <functional>

namespace korv {

// Progress of a long index build: what is built, rows done, rows in all.
using ProgressoIndice = std::function<void(const QString &titulo, qint64 feitos, qint64 total)>;
// Installed by the program to show a progress window (none in tests).
void definirProgressoIndice(ProgressoIndice f);

// What making one index came to.
enum class IndiceNome { Existente, Feito, SemMotor };

// Creates the index of `tabela` (its key CRS) over `colunas` with its
// triggers, and fills it from the table when it is new or its triggers were
// missing. Nothing where SQLite lacks the trigram tokenizer (SemMotor). Throws ErroBanco when the server refuses a
// step (an account without the right to drop tables or make triggers,
// say); the register's searches then read the table.
IndiceNome garantirIndiceTrigrama(Conexao &c, const QString &tabela, const QStringList &colunas);

// The columns a register's direct search looks for a name in, and which
// its index covers: legal name, trade name, label.
const QStringList &colunasPesquisaNome();
// What making the indexes of every register came to: the indexes made (or
// made again), each one that could not be made with the server's reason,
// and whether the engine lacks what they need.
struct IndicesNomes {
    QStringList feitos;
    QStringList falhas;
    bool semMotor = false;
};
// The index of every register table of the entity registry, over those of
// its columns it has (made with the schema). A register whose index fails
// is named in `falhas` and the others are still made.
IndicesNomes garantirIndicesNomes(Conexao &c);

// How the indexes are made (the schema's stamp changes with it).
QString definicaoIndicesNomes();

// The condition " AND <chave> IN (SELECT rowid FROM <index> WHERE ...)"
// that narrows `padrao` (a LIKE pattern without escape) on `coluna` of
// `tabela` to the index's candidates, its value appended to `valores`;
// empty when the index cannot help (no index for that column, no literal
// run of three or more characters in the pattern).
QString filtroTrigrama(Conexao &c, const QString &tabela, const QString &coluna, const QString &chave,
                       const QString &padrao, QVariantList &valores);

// The condition " AND <coluna> LIKE ?" of a search of `tabela` by the
// LIKE pattern `padrao` (without escape; its value appended to `valores`)
// and what lets an index answer it: for a beginning without wildcards a
// range on the column, and in `dica` the hint of its index (dicaIndiceNome);
// for any other pattern the name index's candidates (filtroTrigrama, with
// `chave` the table's key). A search text's control characters count as
// never typed.
QString filtroNome(Conexao &c, const QString &tabela, const QString &coluna, const QString &chave,
                   const QString &padrao, QVariantList &valores, QString &dica);

// Turns the use of the index by the searches off (true by default), for
// comparing the plain search with the indexed one.
void usarIndiceTrigrama(bool usar);

// On MariaDB " FORCE INDEX (<index>)" for the index that starts with
// `coluna` of `tabela` (its optimizer scans the whole table and sorts when
// a common prefix covers a few percent of it); empty on SQLite, whose
// planner already reads the index, or when the column has none.
QString dicaIndiceNome(Conexao &c, const QString &tabela, const QString &coluna);

}  // namespace korv
