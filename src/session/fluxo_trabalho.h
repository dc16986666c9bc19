#pragma once
// The workflow list of the open items of a range of processes: the password
// processes (2030 to 2033) for the password and computer registers, 100 to
// 110 for the manager's screen.
namespace korv {

class FlexGrid;

// Eight columns and the header row, no rows.
void AJUSTAR_GRIDFLUXO_TRABALHO(FlexGrid *g);
// The live items, with the process's option text, the user who entered
// each and its status; the grid keeps its layout (AJUSTAR_GRIDFLUXO_TRABALHO
// first). The grid is made visible.
void CARREGAR_GRIDFLUXO_TRABALHO(FlexGrid *g, int de = 2030, int ate = 2033);

}  // namespace korv
