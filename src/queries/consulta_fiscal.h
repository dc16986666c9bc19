#pragma once
// The fiscal and finance queries: one screen under two identities (form,
// display name, captions and the prefix of their error codes). The search
// checks the period, the entity and the grouping and loads nothing.
#include "reports/common/tela_relatorio.h"

namespace korv {

const PerfilRelatorio &perfilConsultaFiscal();
const PerfilRelatorio &perfilConsultaFin();

class SIS_FRMCSTA_CADASTRO_FISCAL : public TelaRelatorio {
    Q_OBJECT
public:
    SIS_FRMCSTA_CADASTRO_FISCAL();

    // The count of the rows in the result grid, under this screen's name.
    qint32 &CONTADOR_ITENS = ITENS_SELECIONADOS;
    // The pages of the last printed list, under this screen's name.
    qint32 &CONTADOR_PAGINA = PAGINA;
    qint32 &NUMERO_ITEM = ITEM_IMPRESSO;
};

class SIS_FRMCSTA_CADASTRO_FIN : public TelaRelatorio {
    Q_OBJECT
public:
    SIS_FRMCSTA_CADASTRO_FIN();

    // The count of the rows in the result grid, under this screen's name.
    qint32 &CONTADOR_ITENS = ITENS_SELECIONADOS;
    // The pages of the last printed list, under this screen's name.
    qint32 &CONTADOR_PAGINA = PAGINA;
    qint32 &NUMERO_ITEM = ITEM_IMPRESSO;
};

}  // namespace korv
