#include "queries/consulta_adm.h"

#include "queries/consulta_perfil.h"
#include "reports/common/pendencias.h"

namespace korv {

namespace {

PerfilRelatorio criarPerfil() {
    PerfilRelatorio p = perfilConsulta({"SIS_FRMCSTA_CADASTRO_ADM", "RELATORIOS CADASTRO ADM",
                                        "CONSULTA CADASTRO ADM", "CONSULTA CADADM", 725, "S713",
                                        "CADM-CONSULTA DO CADASTRO ADM"});
    // The start date's key filter has the report list's number.
    p.rotinas.insert(QStringLiteral("MSKDATAINICIO_KeyPress"), 4);
    // The help button's handler is empty: a click does nothing.
    p.ajuda = false;
    // A date filter chosen lists the period kinds again and keeps the kind.
    p.filtroMantemTipo = true;
    // The caption beside the period frame handles no click.
    p.limparSetorNoRotulo = false;
    // The load's handler stores neither a code nor a name.
    p.locaisFixos.insert(QStringLiteral("Form_Load"), QString());
    p.nomesRecordados.insert(QStringLiteral("Form_Load"), QString());
    // The key filters of the choice lists; the ordering's records the
    // ordering click's name.
    p.rotinas.insert(QStringLiteral("CMBDATA_KeyPress"), 103);
    p.rotinas.insert(QStringLiteral("CMBORDENAR_KeyPress"), 105);
    p.rotinas.insert(QStringLiteral("CMBOPCAO_KeyPress"), 106);
    p.rotinas.insert(QStringLiteral("CMBTIPORAZAO_KeyPress"), 110);
    p.nomesRecordados.insert(QStringLiteral("CMBORDENAR_KeyPress"), QStringLiteral("CMBORDENAR_Click"));
    // The listings and printed lists the screen carries: the sector by
    // SETOR_SERVICO, the three period kinds, the group's name alone in the
    // grouped grid.
    auto v = std::make_shared<VariantePendencias>(variantePendenciasConsulta(QStringLiteral("PDCIA_FISCAL")));
    v->rotinas = rotinasListas(p.prefixoErro, QStringLiteral("CARREGAR_GRIDPENDENCIA"),
                               QStringLiteral("AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA")) +
                 rotinasImpressao(p.prefixoErro);
    nomearRotina(*v, QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL"), QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL"));
    nomearRotina(*v, QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"),
                 QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"));
    // The detailed list also orders by the entity's key ("NOME") and the
    // item's own entry date ("EMISSÃO"), words the ordering list does not offer.
    v->ordemDetalhada << ordensNomeEEmissao();
    // The grouped layout titles "ITEM" and "QTDE" alone and keeps the grid's
    // column count; the grouped list widens the grid to the name's column.
    v->layoutSoItemQtde = true;
    p.variantes = {v};
    return p;
}

}  // namespace

const PerfilRelatorio &perfilConsultaAdm() {
    static const PerfilRelatorio p = criarPerfil();
    return p;
}

SIS_FRMCSTA_CADASTRO_ADM::SIS_FRMCSTA_CADASTRO_ADM() : TelaRelatorio(perfilConsultaAdm()) {}

}  // namespace korv
