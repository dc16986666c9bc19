#pragma once
// The purchasing query: the commerce query under its own identity, on the
// administration query's form (the same procedure and operations), with no
// help handler.
#include "reports/common/tela_relatorio.h"

namespace korv {

const PerfilRelatorio &perfilConsultaCompra();

class SIS_FRMCSTA_CADASTRO_COMPRA : public TelaRelatorio {
    Q_OBJECT
public:
    SIS_FRMCSTA_CADASTRO_COMPRA();

    // The result grid's row counter under the screen's own name.
    qint32 &CONTADOR_ITENS = ITENS_SELECIONADOS;
    // The running item number and the page number of the last printed list.
    qint32 &NUMERO_ITEM = ITEM_IMPRESSO;
    qint32 &NUMERO_PAGINA = PAGINA;
};

}  // namespace korv
