#pragma once
// Column layouts of the service-desk grids and the small helpers the
// screens of this area share (typed-case fields); the session's user and
// the time of day come with it.
#include "core/texto.h"
#include "platform/flexgrid.h"
#include "servicedesk/sessao_dados.h"

#include <QString>
#include <QVector>
#include <initializer_list>

class QWidget;

namespace korv {

// Clears the grid to its header row and writes the headers, widths and
// alignments of the columns (the grid's own column description).
void montarGrade(FlexGrid *g, std::initializer_list<ColunaGrade> colunas);

// Every text box and combo under w keeps the case the user types.
void manterCaixaDigitada(class Tela *t, QWidget *w);

}  // namespace korv
