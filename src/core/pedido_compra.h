#pragma once
// Purchase orders of the finance module: an order found by its text, and
// its line counts and status recomputed from its lines.
#include <QString>

namespace korv {

// The internal number NR_OCC of the active order with that text; 0 and the
// message "Ordem de Compra-Não Existe no Cadastro do Sistema" when none.
qint32 BUSCAR_ORDEM_COMPRA(const QString &occ);

// Counts the order's lines (pending 736-739, attended 740 and 923) and
// stores the counts and the status (921 with pending lines, 922 without)
// on the active order. An order without lines, or not active, is left as
// it was.
void ATUALIZAR_ORDEM_COMPRA(qint32 nrOcc);

}  // namespace korv
