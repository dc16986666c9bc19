#pragma once
// The support request screen's look-ups of a stored protocol (the request
// itself is written by gravarPedidoRcfi, session/rcfi_log_dados.h). No
// widget.
#include <QString>
#include <optional>

namespace korv {

// The protocol's number as stored, when the protocol exists.
std::optional<QString> lerNumeroRcfi(const QString &numero);

// A live protocol's subject, detail, form (when not null) and status.
struct PedidoRcfiLido {
    QString assunto, detalhe, sps;
    std::optional<QString> cfs;
};
std::optional<PedidoRcfiLido> lerPedidoRcfi(const QString &numero);

}  // namespace korv
