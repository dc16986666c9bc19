#pragma once
// The save of a row a screen loaded and let its user change, as every such
// screen runs it (see core/alteracao.h).
#include <functional>

namespace korv {

// Runs `gravar` (its transaction inside, writing through gravarAlteracao).
// When another station changed meanwhile what the save writes (nothing
// written then), shows MENSAGEM_REGISTRO_ALTERADO, sets FLAG_CONSISTE
// "VER", runs `mostrar` to show the row as it now stands and returns false.
bool gravarOuRecarregar(const std::function<void()> &gravar, const std::function<void()> &mostrar);

}  // namespace korv
