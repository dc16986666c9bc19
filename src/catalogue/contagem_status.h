#pragma once
// Processes counted by implementation status, for the help screens' figures.
#include <QtGlobal>
#include <array>

class QVariant;

namespace korv::catalogo {

// Processes counted by implementation status: the total, one count per
// status 1 to 11 and one for a status that is none of them (null included).
struct ContagemStatus {
    qint64 total = 0;
    std::array<qint64, 11> porStatus{};
    qint64 semStatus = 0;
    void contar(const QVariant &idpse);
};

}  // namespace korv::catalogo
