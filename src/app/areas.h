#pragma once
// One registration routine per area: it registers the area's screens
// (registrarTela) and seeders (registrarSemeador). Each lives in its area.

namespace korv {

void ligarLogin();
void ligarPainel();
void ligarEnderecos();
void ligarSubcadastros();
void ligarCliente();
void ligarMensagens();
void ligarCatalogo();
void ligarInstalacao();
void ligarComputadorSeguranca();
void ligarModulos();

}  // namespace korv
