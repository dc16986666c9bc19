#pragma once
// What the role sub-register and the partner and agency registers share on
// the screen: taking a chosen legal entity into the screen's labels (the
// stamps and the lookup are in apoio_subrazao_dados.h).
#include "subrazao/apoio_subrazao_dados.h"

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace korv::subrazao {

// Where a screen keeps the chosen entity.
struct RotulosEntidade {
    QString &crs, &idtrs, &idcrs, &cmz, &matriz;
    QLabel *razao;  // the visible name
};
// Takes the entity of that type and name into the screen's labels (no row:
// they keep their values and nothing opens) and, for a head office, opens
// the branch selector under the screen's display name and mode; nothing comes back
// from it. True when a row was found.
bool tomarEntidade(const QString &tipo, const QString &nome, const RotulosEntidade &r, const QString &tela,
                   const QString &modo);

}  // namespace korv::subrazao
