#pragma once
// Loaders of the global settings record from the module settings rows and
// the system parameters row. A column that holds null leaves its field at
// the field's default (empty text, zero); no row leaves the record as it was.

namespace korv {

// The sales settings row of the installation (CONFDRU_VENDAS).
void ATUALIZAR_CONFVENDAS();
// The billing columns of the installation's finance settings row
// (CONFDRU_FINANCEIRO): TELAMOEDA, NFCBR, SELFATCLI, TCC, CONSISTE_CH,
// LANCA_CH, LANCA_CC, CXCTRAL, CXCTRAL_TP, FATCX.
void ATUALIZAR_CONFDRU();
// The fiscal settings row of the installation (CONFDRU_FISCAL): the rates,
// the NF-e folder, the document model, the print format and the tax regime.
void ATUALIZAR_CONFDRU_FISCAL();
// The same without the services income-tax rate (pIRS), which stays as it was.
void ATUALIZAR_CONFDRU_FISCAL_SEM_IRS();
// The system parameters row (KORVANDE_PARAMETROS), group by group: each group
// whose module the installation options chose (stock, sales, finance,
// invoice, and technical service for "REVSERVINFO"); `soFinanceiro` copies
// the finance group alone, without CAIXAFATURAMENTO, as the billing screen does.
void CARREGAR_PARAMETROS(bool soFinanceiro = false);

}  // namespace korv
