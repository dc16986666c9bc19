#pragma once
// The functions that add each file's routines to the registry; the list in
// lista_rotinas.cpp calls them all.

namespace korv::devtools::repair {

// ---- first group ----
void registrarRotinasSistema();
void registrarRotinasEstoque();
void registrarRotinasProdutos();
void registrarRotinasFiscal();
void registrarRotinasExpedicao();
void registrarRotinasReceitas();
void registrarRotinasPedidos();

// ---- second group ----
void registrarRotinasFaturamento();
void registrarRotinasOrdens();
void registrarRotinaItensFiscais();
void registrarRotinaCabecalhosEntrada();
void registrarRotinasFinanceiro();
void registrarRotinasGravacoes();

// ---- registers, fiscal book, SPED and repair orders ----
void registrarRotinasCadastros();
void registrarRotinasSped();
void registrarRotinasOrdensReparo();

// ---- prices, purchasing, pending items, links, NF-e items ----
void registrarRotinasPrecos();
void registrarRotinasComprasFiscal();
void registrarRotinaPendenciasCliente();
void registrarRotinasVinculos();
void registrarRotinaItensNfe();

}  // namespace korv::devtools::repair
