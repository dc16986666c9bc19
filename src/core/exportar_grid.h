#pragma once
// Export of a grid to a spreadsheet workbook that opens for the user.
#include <QString>

namespace korv {

class FlexGrid;

// Copies the grid, its header row included, from sheet row 3 on, without
// the columns the grid hides; the header row in bold, the title in bold
// Verdana in B1 and the legend, when given, in column A two rows below the
// table. Every cell is text. The workbook is saved in the user's documents
// folder and opened in the desktop's default program. A grid without data
// rows exports nothing. Returns the file written (empty when none).
QString EXPORTAR_GRID_EXCEL(const FlexGrid &grid, QString titulo, const QString &legenda);

}  // namespace korv
