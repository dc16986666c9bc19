#pragma once
// The panel's statements at start-up: the installation's information and
// its time server. No widget.
#include <QString>
#include <optional>

namespace korv {

// The installation's record with its firm: each field when not null; the
// network flag "N" when null.
struct InfoSistema {
    std::optional<QString> empresa, ce, supervisor, pais, moeda, idioma, sitMesger, mensager;
    QString rede;
};
std::optional<InfoSistema> lerInfoSistema(qint32 cRSS);

// The installation's first live time server, trimmed (empty when none).
QString servidorHoraInstalacao(qint32 cRSS);

}  // namespace korv
