#pragma once
// Whether a goods-receiving protocol (RMR) may go through an operation of
// the receiving, fiscal-entry and stock processes.
#include <QString>

namespace korv {

// The process code is compared as text ("0107" is not "107"); a code that
// no rule names is accepted for any protocol that exists. A protocol that
// does not exist or is deleted is reported, FLAG_CONSISTE becomes "VER"
// and the answer is false. Otherwise the rules of the process are applied
// in order and the first that fails shows its one message and gives false.
// Writes nothing.
bool VALIDAR_ENTRADA_FISCAL_RMR(const QString &pse, qint32 rmr);

}  // namespace korv
