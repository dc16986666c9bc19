#pragma once
// Column layouts of the service-desk grids and the small helpers the
// screens of this area share (typed-case fields, toolbar buttons, tab
// pages); the session's user and the time of day come with it.
#include "core/texto.h"
#include "platform/flexgrid.h"
#include "servicedesk/sessao_dados.h"

#include <QString>
#include <QVector>
#include <initializer_list>

class QBoxLayout;
class QPushButton;
class QWidget;

namespace korv {

// Clears the grid to its header row and writes the headers, widths and
// alignments of the columns (the grid's own column description).
void montarGrade(FlexGrid *g, std::initializer_list<ColunaGrade> colunas);

// Every text box and combo under w keeps the case the user types.
void manterCaixaDigitada(class Tela *t, QWidget *w);
// A toolbar button of a screen, added to its bar.
QPushButton *botaoBarra(QWidget *tela, QBoxLayout *barra, const char *texto, const char *dica = nullptr);
// A tab page holding one frame, so that the frame can be shown and hidden
// inside its page without standing over the other pages.
QWidget *paginaDaAba(QWidget *frame);

}  // namespace korv
