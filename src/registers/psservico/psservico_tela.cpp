// The service provider register: the shared legal-entity screen with the
// field of activity on the data page; the register keeps no status.
#include "registers/psservico/psservico.h"

#include "core/globais.h"

#include <QGridLayout>

namespace korv {

SIS_FRMCADASTRO_PSSERVICO::SIS_FRMCADASTRO_PSSERVICO() : TelaEntidade(perfilPrestador()) {
    int r = gradeDados->rowCount();
    gradeDados->addWidget(new QLabel(QStringLiteral("ATUAÇÃO.:"), FRACLIENTE), r, 0);
    gradeDados->addWidget(CMBATUACAO, r++, 1);
    gradeDados->addWidget(FRAATIVIDADE, r++, 0, 1, 4);
    gradeDados->setRowStretch(r, 1);
    FRAATIVIDADE->setTitle(QStringLiteral("ATIVIDADE"));
    // The relationship page keeps its fields at its top.
    auto *outros = static_cast<QGridLayout *>(FRAOUTROS->layout());
    outros->setRowStretch(outros->rowCount(), 1);
    // The save names the supplier-type register in use.
    connect(BtSalvar, &QPushButton::pressed, this, [] { CADASTRO_FORNECEDOR_ATUAL = QStringLiteral("CADASTRO PSSERVICO"); });
    adicionarBloco(this);
    iniciar();
}

void SIS_FRMCADASTRO_PSSERVICO::blocoMostrarObjetos() {
    // No status panel: the register keeps none.
    FRAMOSTRA->hide();
}

void SIS_FRMCADASTRO_PSSERVICO::blocoParaRegistro(RegistroEntidade &r) {
    r.definir(QStringLiteral("cATUA"), numeroOuNulo(LBLcATUA));
    r.definir(QStringLiteral("cATCOM"), numeroOuNulo(LBLcATCOM));
}

}  // namespace korv
