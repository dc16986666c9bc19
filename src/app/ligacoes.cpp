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
    ligarFornecedorEstrangeiro();
    ligarEmpresa();
    ligarFuncionario();
    ligarRelacoes();
    ligarSubrazao();
    ligarPrestador();
    ligarFonteRenda();
    ligarJuridica();
    ligarTransportadora();
    ligarAdministradora();
    ligarSeguradora();
    ligarBanco();
    ligarSindicato();
    ligarCorretor();
    ligarRazaoAuto();
    ligarCondominio();
    ligarContabilidade();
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
