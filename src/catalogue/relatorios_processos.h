#pragma once
// The printed lists of the process query: one page skeleton, seven layouts
// chosen by the grouping key of the filters.
#include <QString>

namespace korv {

class SIS_FRMAJUDA_CSTA_PSEPRC;

enum class ListaProcessos { Assunto, AssuntoTopico, AssuntoTopicoProcedimento, Processo, AssuntoStatus, Modulo,
                            GeralEstreita, Geral };

// The layout of a grouping key.
ListaProcessos listaDaChave(const QString &chave);
// Prints the grid of the query screen in that layout, as one document on
// the current printer.
void imprimirListaProcessos(SIS_FRMAJUDA_CSTA_PSEPRC &tela, ListaProcessos lista);
// Name of the layout's routine (error reports).
const char *rotinaDaLista(ListaProcessos lista);

}  // namespace korv
