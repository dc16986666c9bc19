#include "registers/forestrangeiro/forestrangeiro.h"

namespace korv {

SIS_FRMCADASTRO_FORESTRANGEIRO::SIS_FRMCADASTRO_FORESTRANGEIRO() : TelaEntidade(perfilFornecedorEstrangeiro()) {
    fornecimento = new BlocoFornecimento(*this);
    adicionarBloco(fornecimento);
    iniciar();
}

}  // namespace korv
