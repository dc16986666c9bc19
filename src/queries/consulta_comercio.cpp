#include "queries/consulta_comercio.h"

#include "queries/consulta_perfil.h"
#include "reports/common/pendencias.h"

namespace korv {

namespace {

PerfilRelatorio criarPerfil() {
    PerfilRelatorio p = perfilConsulta({"SIS_FRMCSTA_CADASTRO_COMERCIO", "RELATORIOS CADASTRO COMERCIO",
                                        "CONSULTA CADASTRO COMERCIO", "CSTA CADCOM", 727, "S714",
                                        "CCOM-CONSULTA DO CADASTRO COMERCIO"});
    // The grouping key follows the entity and status boxes of the synthetic view.
    p.chaveAgrupamento = true;
    // The start date's key filter has the report list's number.
    p.rotinas.insert(QStringLiteral("MSKDATAINICIO_KeyPress"), 4);
    // The help button's handler is empty: a click does nothing.
    p.ajuda = false;
    listasDaConsultaCadastro(p);
    p.variantes = {variantesConsultaComercio(p.prefixoErro)};
    return p;
}

}  // namespace

// The sector by SETOR_SERVICO, seven period kinds, the fill keyed by the
// entity and status boxes alone, names recorded as the routines'.
std::shared_ptr<const VariantePendencias> variantesConsultaComercio(const QString &prefixo) {
    auto v = std::make_shared<VariantePendencias>(variantePendenciasCopia(QStringLiteral("PDCIA_FISCAL")));
    v->rotinas = rotinasListas(prefixo, QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_DETALHADA"),
                               QStringLiteral("AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA")) +
                 rotinasImpressao(prefixo);
    nomearRotina(*v, QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL"), QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL"));
    nomearRotina(*v, QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"),
                 QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"));
    v->periodos = periodosSete();
    v->ordemDetalhada << ordensNomeEEmissao();
    v->partes = {ParteGrupo::Razao, ParteGrupo::Status};
    v->nomeSemProduto = true;
    // The grouped layout titles "ITEM" and "QTDE" alone and keeps the grid's
    // column count; the grouped list widens the grid to the name's column.
    v->layoutSoItemQtde = true;
    // The printed lists give the item number only the blank of its sign.
    for (ImpressaoVariante &i : v->impressoes) i.layout.itemComoNumero = false;
    return v;
}

const PerfilRelatorio &perfilConsultaComercio() {
    static const PerfilRelatorio p = criarPerfil();
    return p;
}

SIS_FRMCSTA_CADASTRO_COMERCIO::SIS_FRMCSTA_CADASTRO_COMERCIO() : TelaRelatorio(perfilConsultaComercio()) {}

}  // namespace korv
