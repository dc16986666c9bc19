#pragma once
// Export of a grid to a spreadsheet workbook that opens for the user.
#include <QString>

namespace korv {

class FlexGrid;

// Copies the grid, its header row included, from sheet row 3 on, without
// the columns the grid hides; the header row in bold, the title in bold
// Verdana in B1 and the legend, when given, in column A two rows below the
// table. Each column is of one kind, the grid's (TipoColuna): dates as the
// spreadsheet's dates shown dd/mm/yyyy, numbers as numbers with the
// column's decimals, codes, documents and any other text as text; a column
// the grid leaves to its cells is of dates when every filled cell is a
// date, of numbers when every one reads as a number (Planilha::lerNumero),
// of text otherwise. A cell that is not of its column's kind is written as
// text. No cell is a formula. The workbook is saved in the user's documents
// folder and opened in the desktop's default program; where it cannot be
// opened, a message says where it is. A grid without data rows exports
// nothing. Nothing is handed back to the caller.
void EXPORTAR_GRID_EXCEL(const FlexGrid &grid, QString titulo, const QString &legenda);

}  // namespace korv
