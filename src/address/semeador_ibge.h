#pragma once
// The states and municipalities of Brazil with their IBGE codes, regions
// and telephone area codes, from the files of db/ibge. Adds only what is
// missing; a complete set is recognised by its counts and left alone.
namespace korv {

class Conexao;
void semearGeografia(Conexao &c);

}  // namespace korv
