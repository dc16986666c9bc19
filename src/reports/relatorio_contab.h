#pragma once
// The accounting report screen: a copy of the pending-items report that checks the
// choices of a search and loads nothing.
#include "reports/common/tela_relatorio.h"

namespace korv {

const PerfilRelatorio &perfilRelatorioContab();

class SIS_FRMRELATORIO_CADASTRO_CONTAB : public TelaRelatorio {
    Q_OBJECT
public:
    SIS_FRMRELATORIO_CADASTRO_CONTAB();

    // The count of the rows in the result grid, under this screen's name.
    qint32 &CONTADOR_ITENS = ITENS_SELECIONADOS;
    // The report identification ("GERAL", "+RAZAO", "+SETOR"), under this
    // screen's name.
    QString &IDENTIFICACAO_RELATORIO = CHAVE_RELATORIO;
    // The page and item numbers the last printed list reached.
    qint32 &PAGINA_IMPRESSAO = PAGINA;
    qint32 &ITEM_IMPRESSAO = ITEM_IMPRESSO;
};

}  // namespace korv
