#pragma once
// The information screen's statements: when this version of the module was
// installed and when this computer took it. No widget.
#include <QString>

namespace korv {

// "dd/MM/yyyy - HH:mm:ss" of the version's update (empty when none):
// of the module `cms`, and of that module on the computer `cCUDRU`.
QString atualizacaoVersaoModulo(int maior, int menor, int rev, int cms);
QString atualizacaoVersaoComputador(int maior, int menor, int rev, int cms, int cCUDRU);

}  // namespace korv
