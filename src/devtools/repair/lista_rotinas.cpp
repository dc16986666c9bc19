// Every file of routines adds its routines here.
#include "devtools/repair/lista_rotinas.h"

#include "devtools/repair/rotinas.h"

namespace korv::devtools::repair {

void carregarRotinas() {
    // ---- first group ----
    registrarRotinasSistema();
    registrarRotinasEstoque();
    registrarRotinasProdutos();
    registrarRotinasFiscal();
    registrarRotinasExpedicao();
    registrarRotinasReceitas();
    registrarRotinasPedidos();

    // ---- second group ----
    registrarRotinasFaturamento();
    registrarRotinasOrdens();
    registrarRotinaItensFiscais();
    registrarRotinaCabecalhosEntrada();
    registrarRotinasFinanceiro();
    registrarRotinasGravacoes();

    // ---- registers, fiscal book, SPED and repair orders ----
    registrarRotinasCadastros();
    registrarRotinasSped();
    registrarRotinasOrdensReparo();

    // ---- prices, purchasing, pending items, links, NF-e items ----
    registrarRotinasPrecos();
    registrarRotinasComprasFiscal();
    registrarRotinaPendenciasCliente();
    registrarRotinasVinculos();
    registrarRotinaItensNfe();
}

}  // namespace korv::devtools::repair
