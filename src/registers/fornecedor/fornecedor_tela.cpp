// The supplier register: the shared legal-entity screen with the supplier's
// classification (kinds of supply, field of activity and species on the
// data page) and its menu into the purchasing relations.
#include "registers/fornecedor/fornecedor.h"

#include "core/banco.h"
#include "core/globais.h"
#include "ui/registro_telas.h"

namespace korv {

SIS_FRMCADASTRO_FORNECEDOR::SIS_FRMCADASTRO_FORNECEDOR() : TelaEntidade(perfilFornecedor()) {
    fornecimento = new BlocoFornecimento(*this);
    FRAATUA = fornecimento->FRAATUA;
    CHKCONSUMO = fornecimento->CHKCONSUMO;
    CHKSERVICO = fornecimento->CHKSERVICO;
    CHKPRODUTO = fornecimento->CHKPRODUTO;

    // The purchasing relations, opened through the screen registry (nothing
    // happens while a relation screen is not registered).
    menu->setTitle(QStringLiteral("CADASTRO"));
    auto relacao = [this](const char *objeto, const QString &texto, const char *rotina, const char *tela) {
        QAction *a = menu->addAction(texto);
        a->setObjectName(QString::fromLatin1(objeto));
        connect(a, &QAction::triggered, this, [this, rotina, tela] {
            this->rotina(rotina, [tela] { abrirTela(QString::fromLatin1(tela)); });
        });
        return a;
    };
    MNU_FRMCADFORRELCATEG = relacao("MNU_FRMCADFORRELCATEG", QStringLiteral("CADASTRO RELAÇÃO FORNECEDOR CATEGORIA"),
                                    "MNU_FRMCADFORRELCATEG_Click", "COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELCATEG");
    MNU_FRMFORMARCAFABR = relacao("MNU_FRMFORMARCAFABR", QStringLiteral("CADASTRO RELAÇÃO FORNECEDOR MARCA FABRICANTE"),
                                  "MNU_FRMFORMARCAFABR_Click", "COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELFABRMARCA");
    MNU_FRMFORMARCADISTR = relacao("MNU_FRMFORMARCADISTR", QStringLiteral("CADASTRO RELAÇÃO FORNECEDOR MARCA DISTRIBUIÇÃO"),
                                   "MNU_FRMFORMARCADISTR_Click", "COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELDISTR");
    adicionarBloco(fornecimento);
    iniciar();
}

}  // namespace korv
