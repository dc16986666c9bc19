#pragma once
// The members whose screens number their routines "S" + form number + three
// digits in one declaration order (the foundation and the NGO), and caption
// their tabs "DADOS", "ENDEREÇO", "INFORMAÇOES".
#include "registers/common/cadastro_perfil.h"

namespace korv {

// Location codes of the routines under that numbering, and the tab captions.
// A member then changes the few entries in which its screen differs.
void numeracaoCompacta(PerfilCadastro &p);

}  // namespace korv
