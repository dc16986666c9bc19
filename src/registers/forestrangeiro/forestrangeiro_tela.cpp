#include "registers/forestrangeiro/forestrangeiro.h"

namespace korv {

SIS_FRMCADASTRO_FORESTRANGEIRO::SIS_FRMCADASTRO_FORESTRANGEIRO() : TelaEntidade(perfilFornecedorEstrangeiro()) {
    // The species on the data frame, the field of activity in the frame of the kinds of supply.
    ArranjoFornecimento arranjo;
    arranjo.atuacaoNoQuadro = true;
    fornecimento = new BlocoFornecimento(*this, arranjo);
    adicionarBloco(fornecimento);
    iniciar();
}

}  // namespace korv
