// The everyday supplier: the pair's profile with its own table, entity
// type, form, operations and texts.
#include "registers/fordiadia/fordiadia.h"

#include "core/globais.h"

namespace korv {

// The consult and the maintenance take process numbers of their own: 972 and
// 973 are the foreign supplier's, and one process number names one option of
// one procedure in the catalogue.
const PerfilCadastro &perfilForDiaDia() {
    static const PerfilCadastro p = [] {
        PerfilCadastro p = perfilDiaDia({27, 554, "SIS_FRMCADASTRO_FORDIADIA", "CADASTRO DE FORNECEDOR DIA & DIA",
                                         "FORDIADIA", 965, 966, 967, "FORDIADIA", true});
        // Its phones, channels and contacts are only listed: nothing on this
        // screen adds, changes or deletes one.
        p.listasSemBotoes = true;
        // Its entity type is in its label from the load on: its own, under
        // which its rows and their lists are kept.
        p.idtRSNaCarga = QStringLiteral("27");
        // The display takes the type and the kind from the row itself.
        p.idtRSDaLinha = true;
        p.idcRSNaExibicao = PerfilCadastro::KindNaExibicao::DaLinha;
        // The place search's city list is captioned as its screen spells it.
        p.rotuloCidadePesquisa = QStringLiteral("CIDADADE.:");
        // The supplier registers' view process saves as an include, through its checks.
        p.operacoes.inclusao << 1318;
        p.operacoes.validar << 1318;
        // Its chain never writes the key label: a new record keeps it empty.
        p.chaveZeroNaVerificacao = false;
        return p;
    }();
    return p;
}

// A save names the supplier-type register in use.
SIS_FRMCADASTRO_FORDIADIA::SIS_FRMCADASTRO_FORDIADIA() : TelaDiaDia(perfilForDiaDia()) {
    connect(BtSalvar, &QPushButton::pressed, this,
            [] { CADASTRO_FORNECEDOR_ATUAL = QStringLiteral("CADASTRO FORDIADIA"); });
}

}  // namespace korv
