#include "produtos/ligar.h"
#include "produtos/consulta_produto.h"
#include "core/globais.h"
#include "ui/registro_telas.h"

namespace korv {

// The product lookup, opened by name for the screen that set TELA_CHAMADORA
// (commerce products unless its row says otherwise).
void ligarProdutos() {
    registrarTela(QStringLiteral("SIS_FRMACESSO_CSTPRODUTO"),
                  [] { abrirConsultaProduto(ChamadorProduto{TELA_CHAMADORA, true, QString()}); });
}

}  // namespace korv
