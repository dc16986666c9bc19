#pragma once
// A product's stock quantities: the free balance granted to a request and
// the recalculation of the product's row of SIS_PRODUTO_ESTOQUE_QTDE from
// the stock and order tables of the suite's modules. Both run on the shared
// connection that the caller has open on the main database and leave it
// open.
#include <QString>

namespace korv {

// The quantity that can be granted to a request: the request when the
// product's free balance (on hand less on order) covers it, else the free
// balance, or 0 when that is negative. A product without a stock row gives 0.
qint64 BUSCAR_SALDO_ESTOQUE(const QString &codprod, qint64 qtde);

// Recomputes the product's stock row from the areas whose flag is exactly
// "S" (EA fixed assets, EC consumption, EP raw material, EV sales, ER
// service), updating the active row or adding one. With EV "S" it then
// grants each open sales reservation line of the product its own pending
// quantity, in order of reservation number and line, out of what is left of
// the free balance after the earlier lines: two lines never hold the same
// units. All of it is one transaction, so a failure leaves nothing half
// written; its reads lock none of the rows they count.
void RECALCULAR_ESTOQUE_PRODUTO(qint32 codprod, const QString &ea, const QString &ec, const QString &ep,
                                const QString &ev, const QString &er);

}  // namespace korv
