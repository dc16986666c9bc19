/*
 * Runs the registration function of each area listed, one after the other. Both roads through
 * main, the schema command and the normal start with windows, call it before the databases are
 * updated or prepared. An area whose function has no line here is not registered by this call.
 */
#include "app/areas.h"
#include "app/inicio.h"

namespace korv {

void ligarAreas() {
    ligarLogin();
    ligarPainel();
    ligarEnderecos();
    ligarSubcadastros();
    ligarCliente();
    ligarFornecedor();
    ligarForEstrangeiro();
    ligarEmpresa();
    ligarFuncionario();
    ligarRelacoes();
    ligarSubrazao();
    ligarPsServico();
    ligarRendaGanho();
    ligarForDiaDia();
    ligarOrgaoPublico();
    ligarIgrejaGeral();
    ligarCartorio();
    ligarFundacao();
    ligarOng();
    ligarTransportadora();
    ligarAdministradora();
    ligarSeguradora();
    ligarBanco();
    ligarSindicato();
    ligarAgenteImobiliario();
    ligarRazaoAuto();
    ligarCondominio();
    ligarContador();
    ligarArmazem();
    ligarPsPublico();
    ligarConvidado();
    ligarSocio();
    ligarServicedesk();
    ligarMensagens();
    ligarCatalogo();
    ligarRelatorios();
    ligarConsultas();
    ligarProdutos();
    ligarInstalacao();
    ligarComputadorSeguranca();
    ligarModulos();
    ligarDevtools();
}

}  // namespace korv
