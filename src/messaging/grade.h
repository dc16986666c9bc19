#pragma once
// The grids of the messaging screens: a header row laid out from a column
// table, and rows of cells put under it.
#include "platform/flexgrid.h"

#include <QStringList>
#include <QVector>
#include <initializer_list>

namespace korv {

// Clears the grid and leaves the header row (and `linhas` rows in all).
void montarGrade(FlexGrid *g, std::initializer_list<ColunaGrade> colunas, int linhas = 1);
// Puts one row per entry under the header; false, the header alone, when
// there is none. The current row becomes the first row.
bool encherGrade(FlexGrid *g, const QVector<QStringList> &linhas);

}  // namespace korv
