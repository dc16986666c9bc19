#pragma once
// First run of an installation without users: the installation wizard
// records the supervisor, the firm and the installation.
namespace korv {

// True when at least one active access row exists.
bool existeUsuarioAtivo();

// Shows the installation wizard (opened by its class name); true when an
// active user exists afterwards, that is, when the installation was recorded.
bool abrirPrimeiraExecucao();

}  // namespace korv
