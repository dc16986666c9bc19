#pragma once
// Support requests (RCFI protocols) and the statements of the session-log
// release screen. No widget.
#include <QString>
#include <QVariant>
#include <QVector>

namespace korv {

// One support request (RCFI protocol) written into KORVANDE_RCFI with status
// 970; returns the number the database gave the row. Empty texts and codes
// are stored as null.
struct PedidoRcfi {
    QString cms, cfs, prioridade, assunto, detalhe, cus;
    QString data;  // yyyy-MM-dd
};
qint64 gravarPedidoRcfi(const PedidoRcfi &p);
// The stored priority of the chosen option (none: "BAIXA").
QString prioridadeRcfi(bool superAlta, bool alta, bool media);

// Closes the user's open session-log rows now.
void fecharSessoesLog(qint32 cus);

}  // namespace korv
