#pragma once
// The printed lists of the process query: one page skeleton, seven layouts
// chosen by the grouping key of the filters.
#include <QString>

namespace korv {

class FlexGrid;

enum class ListaProcessos { Assunto, AssuntoTopico, AssuntoTopicoProcedimento, Processo, AssuntoStatus, Modulo,
                            GeralEstreita, Geral };

// The layout of a grouping key.
ListaProcessos listaDaChave(const QString &chave);
// What a list prints: the query's grid, the texts of its filters (each
// code with its name) and the page counter it advances.
struct FolhaProcessos {
    const FlexGrid &grade;
    qint16 &pagina;
    QString selecao;  // the chosen operation
    QString codAssunto, assunto, codModulo, modulo, codTopico, topico, codProcedimento, procedimento, codProcesso,
        processo;
    QString formulario, status, relatorio, ordem, itens;
};

// Prints the grid in that layout, as one document on the current printer.
void imprimirListaProcessos(const FolhaProcessos &f, ListaProcessos lista);
// Name of the layout's routine (error reports).
const char *rotinaDaLista(ListaProcessos lista);

}  // namespace korv
