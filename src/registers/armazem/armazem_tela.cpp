// The warehouse register: the shared legal-entity screen with the supplier
// family's profile and status flags and nothing of the supplier's own.
#include "registers/armazem/armazem.h"

#include "core/globais.h"
#include "registers/common/bloco_fornecimento.h"

namespace korv {

SIS_FRMCADASTRO_ARMAZEM::SIS_FRMCADASTRO_ARMAZEM() : TelaEntidade(perfilArmazem()) {
    gradeDados->setRowStretch(gradeDados->rowCount(), 1);
    // The relationship page keeps its fields at its top.
    auto *outros = static_cast<QGridLayout *>(FRAOUTROS->layout());
    outros->setRowStretch(outros->rowCount(), 1);
    // The save names the supplier-type register in use.
    connect(BtSalvar, &QPushButton::pressed, this, [] { CADASTRO_FORNECEDOR_ATUAL = QStringLiteral("CADASTRO ARMAZEM"); });
    iniciar();
}

}  // namespace korv
