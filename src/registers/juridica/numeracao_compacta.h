#pragma once
// The members whose screens number their routines "S" + form number + three
// digits, all in one declaration order (the foundation, the NGO, the notary
// office), and caption their tabs "DADOS", "ENDEREÇO", "INFORMAÇOES".
#include "registers/common/cadastro_perfil.h"

namespace korv {

// Location codes of the routines under that numbering, and the tab captions.
// A member then changes the few entries in which its screen differs.
void numeracaoCompacta(PerfilCadastro &p);

}  // namespace korv
