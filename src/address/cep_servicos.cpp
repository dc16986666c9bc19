/*
 * Keeps one replaceable import function, empty at first; importarCep() calls it when set and
 * otherwise falls back to the national look-up, BUSCAR_CEP().
 */
#include "address/cep_servicos.h"

#include "core/banco.h"
#include "core/cep_nacional.h"


namespace korv::cep {

namespace {

std::function<bool(const QString &)> &importador() {
    static std::function<bool(const QString &)> f;
    return f;
}

}  // namespace

bool importarCep(const QString &cep) {
    if (importador()) return importador()(cep);
    return BUSCAR_CEP(cep);
}

void definirImportadorCep(std::function<bool(const QString &)> f) { importador() = std::move(f); }

}  // namespace korv::cep
