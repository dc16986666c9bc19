#pragma once
// The commerce query: the template's search and grouping pages with the
// report and grouping keys of its grouped view; its search checks the
// choices and loads nothing, and it prints and exports nothing.
#include "reports/common/tela_relatorio.h"

namespace korv {

const PerfilRelatorio &perfilConsultaComercio();
struct VariantePendencias;
// The pending-items routines the commerce query carries, under an error
// prefix (the purchasing query carries them under its own).
std::shared_ptr<const VariantePendencias> variantesConsultaComercio(const QString &prefixo);

class SIS_FRMCSTA_CADASTRO_COMERCIO : public TelaRelatorio {
    Q_OBJECT
public:
    SIS_FRMCSTA_CADASTRO_COMERCIO();

    // The result grid's row counter under the screen's own name.
    qint32 &CONTADOR_ITENS = ITENS_SELECIONADOS;
    // The running item number and the page number of the last printed list.
    qint32 &NUMERO_ITEM = ITEM_IMPRESSO;
    qint32 &NUMERO_PAGINA = PAGINA;
};

}  // namespace korv
