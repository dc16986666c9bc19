#pragma once
// Ending the program at once (the system's End statement). Tests replace the
// hook so that the end becomes an exception they can catch.
#include <functional>
#include <stdexcept>

namespace korv {

struct ProgramaEncerrado : std::runtime_error {
    explicit ProgramaEncerrado(int c) : std::runtime_error("programa encerrado"), codigo(c) {}
    int codigo;
};

[[noreturn]] void ENCERRAR_PROGRAMA(int codigo = 0);
// Replaces the end of the program; the hook must not return (it throws).
void setEncerrarHook(std::function<void(int)> hook);

}  // namespace korv
