#pragma once
// The report and query screens' benchmark: each screen family measured in
// a file of its own, which registers its cases under a name given on the
// command line (bench/relatorios.cpp runs them).
#include "medicao_bench.h"

#include <QString>
#include <functional>
#include <vector>

namespace korv::bench {

struct CasoRelatorio {
    QString nome;
    // Loads what the case needs for `linhas` rows (nothing when the kept
    // database already holds it).
    std::function<void(qint64 linhas)> carregar;
    // Drives the screen `vezes` times and prints its rows of the table.
    std::function<void(qint64 linhas, int vezes)> medir;
    // Measured only when named on the command line.
    bool soPedido = false;
};

inline std::vector<CasoRelatorio> &casosRelatorio() {
    static std::vector<CasoRelatorio> casos;
    return casos;
}

// `static RegistroCaso r{{"nome", carregar, medir}};` in a case's file.
struct RegistroCaso {
    explicit RegistroCaso(CasoRelatorio c) { casosRelatorio().push_back(std::move(c)); }
};

}  // namespace korv::bench
