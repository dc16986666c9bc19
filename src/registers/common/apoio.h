#pragma once
// Small helpers shared by the phone, channel and contact screens and the
// branch selector: combo fillers, code lookups, field checks, the digit key
// filter of the number boxes and the grid filler.
#include "platform/flexgrid.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class QComboBox;
class QWidget;

namespace korv {

class Recordset;

namespace apoio {

// The values of a column of the active rows of a table (main database),
// nulls left out, in order of the column.
void encherCombo(QComboBox *combo, const QString &tabela, const QString &coluna);
// The same for the rows whose key column equals the text; with no row the
// not-found message is shown and the combo stays empty.
void encherComboFiltro(QComboBox *combo, const QString &tabela, const QString &coluna,
                       const QString &colunaChave, const QString &chave);
// The code column of the first row whose name column equals the text; 0
// when there is none.
qint32 buscarCodigo(const QString &texto, const QString &tabela, const QString &colunaNome,
                    const QString &colunaCodigo);
// The code of the item picked in a combo filled with codes, while that row
// still bears the name shown (two rows of one name keep each its own);
// otherwise the code of the first row of that name, 0 when there is none.
qint32 codigoDoNomeEscolhido(const QComboBox *combo, const QString &tabela, const QString &colunaNome,
                             const QString &colunaCodigo);

// Null for an empty text, the text otherwise (values written to the database).
QVariant textoOuNulo(const QString &s);
// A key text (digits) as a number, null when empty or not a number.
QVariant chaveOuNulo(const QString &s);

// E-mail as the system accepts it: not "0000", at least 6 characters and
// exactly one at sign.
bool emailValido(const QString &email);
// A dd/mm/yyyy text that is a real calendar date.
bool dataValida(const QString &ddmmaaaa);
// dd/mm/yyyy to yyyy-mm-dd, and back.
QString dataSql(const QString &ddmmaaaa);
QString dataTela(const QString &aaaammdd);

// Key filter of a number box: digits and backspace pass, Enter calls
// `aoEnter` (when given), every other typed character is dropped.
void soDigitos(QWidget *caixa, std::function<void()> aoEnter = {});

// Fills a grid below its title row, one row per record, the columns from
// the named fields (null gives an empty cell); the current row ends on the
// last record. Returns the number of records.
int encherGrid(FlexGrid *grid, Recordset &rs, const QStringList &campos);
// The same from rows already read.
int encherGrid(FlexGrid *grid, const QVector<QVector<QString>> &linhas);

// Lays a grid out: clears it, one title row, the titles with their widths
// and alignments ('C' centre, 'E' left).
using ColunaGrid = ColunaGrade;
void ajustarGrid(FlexGrid *grid, const QVector<ColunaGrid> &colunas);

}  // namespace apoio
}  // namespace korv
