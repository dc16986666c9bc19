#pragma once
// The installation chain of settings screens: after the general settings
// (and the security settings, when the general settings ask for them) each
// screen's advance shows the first settings screen after its own whose
// installation option holds "S", in the order stock, sales, fiscal note,
// finance, statistics, database; the main panel when none does.
#include <QString>

namespace korv {

// The installation options the installation wizard records, "S" or "N"
// (empty when never set). Only the exact text "S" counts.
struct OpcoesInstalacao {
    QString OPCAO_ESTOQUE;
    QString OPCAO_VENDAS;
    QString OPCAO_NOTAFISCAL;
    QString OPCAO_FINANCEIRO;
    QString OPCAO_ESTATISTICA;
    QString OPCAO_BANCO;
};
OpcoesInstalacao &opcoesInstalacao();

// The steps of the chain, in their order.
enum class EtapaInstalacao { Inicio, Estoque, Vendas, NotaFiscal, Financeiro, Estatistica, Banco };

// The screen (class name) shown after the step `depois`: the first later
// step whose option holds "S" and whose screen is registered, else
// "ABERTURA".
QString proximaTelaInstalacao(EtapaInstalacao depois);
// Shows that screen modally (through the screen registry).
void SEGUIR_CADEIA_INSTALACAO(EtapaInstalacao depois);

// Shows the security settings screen in its installation visit, where it
// offers ABORTAR and AVANÇAR (the general settings' advance uses it when
// "ATIVAR SISTEMA DE SEGURANÇA" is ticked).
void abrirSegurancaNaInstalacao();

}  // namespace korv
