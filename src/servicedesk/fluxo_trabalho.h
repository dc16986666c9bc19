#pragma once
// The workflow grid: the open entries of FLUXO_TRABALHO with their process,
// issuer and process status. The manager screen loads it; the support
// request screen only lays it out.
#include <QString>

namespace korv {

class FlexGrid;

// Layout of the eight columns (header row only).
void AJUSTAR_GRIDFLUXO_TRABALHO(FlexGrid *g);
// Layout, then the active entries whose process lies from `de` to `ate`;
// shows the grid when rows were written. Returns the number of rows.
int CARREGAR_GRIDFLUXO_TRABALHO(FlexGrid *g, int de = 100, int ate = 110);

}  // namespace korv
