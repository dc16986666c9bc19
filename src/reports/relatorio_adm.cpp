#include "reports/relatorio_adm.h"

#include "reports/relatorio_fin.h"

namespace korv {

namespace {

// The pending-items report's frame and presets (its view lists for process
// 2804, its fixed date bases), with an identity of its own, no entity kinds
// and a search that only checks.
PerfilRelatorio criarPerfil() {
    PerfilRelatorio p = perfilRelatorioFin();
    p.classe = QStringLiteral("SIS_FRMRELATORIO_CADASTRO_ADM");
    p.legenda = QStringLiteral("RELATORIOS CADASTRO ADM");
    p.tituloDados = QStringLiteral("RELATORIOS CADASTRO ADM");
    p.nomeTela = QStringLiteral("RELATORIO CADADM");
    p.cfs = 713;
    p.prefixoErro = QStringLiteral("S713");
    p.digitosErro = 3;
    // The procedure's name is one of the option frame's hidden labels.
    p.selecaoVisivel = false;
    // Its help button does nothing.
    p.ajuda = false;
    p.rotinas = rotinasPadrao();
    p.rotinas.insert(QStringLiteral("BTAJUDA_Click"), 11);
    p.rotinas.insert(QStringLiteral("Label1_Click"), 17);
    p.rotinas.insert(QStringLiteral("CMBDATA_KeyPress"), 103);
    p.rotinas.insert(QStringLiteral("CMBORDENAR_KeyPress"), 105);
    p.rotinas.insert(QStringLiteral("CMBOPCAO_KeyPress"), 106);
    p.rotinas.insert(QStringLiteral("CMBTIPORAZAO_KeyPress"), 110);
    p.rotinas.insert(QStringLiteral("MSKDATAINICIO_KeyPress"), 4);
    p.locaisFixos.clear();
    p.nomesRecordados = {{QStringLiteral("PREPARAR_RELATORIO"), QStringLiteral("CMBOPCAO_Click")}};
    // The entity type list holds no kinds; a kind's names leave the entity
    // chosen before in its labels.
    p.tiposRazao.clear();
    p.tipoEncerraEscolha = false;
    p.gruposContados = {QStringLiteral("CHKAGRP_UF"),     QStringLiteral("CHKAGRP_RAZAO"),  QStringLiteral("CHKAGRP_CIDADE"),
                        QStringLiteral("CHKAGRP_STATUS"), QStringLiteral("CHKAGRP_BAIRRO"), QStringLiteral("CHKAGRP_REGIAO")};
    p.validaApenas = true;
    // Its change of view under the pending-items process empties the lists
    // and fills them again, as the other copies do: the date basis back to
    // "EMISSÃO" with no period kind, the ordering "TEMPO".
    p.visaoMantemEscolhas = false;
    // The view options show and hide the grouping frame and leave the pages
    // of the strip as they are.
    p.analiticoEscondeQuadro = true;
    p.sinteticoMudaPagina = false;
    // The region caption handles no click: its list is layout only.
    p.limparSetorNoRotulo = false;
    // The branch selector does not know this screen and hands it nothing.
    p.recebeFilial = false;
    p.listagem = LayoutListagem{};
    p.procedimento = QStringLiteral("RELATORIOS CADASTRO ADM");
    p.processos = {{7130, QStringLiteral("ADM-RELATORIOS ADMINISTRATIVOS")}};
    p.relatorios = {{371, QStringLiteral("371-CADASTRO ADMINISTRATIVO"), 7130}};
    return p;
}

}  // namespace

const PerfilRelatorio &perfilRelatorioAdm() {
    static const PerfilRelatorio p = criarPerfil();
    return p;
}

SIS_FRMRELATORIO_CADASTRO_ADM::SIS_FRMRELATORIO_CADASTRO_ADM() : TelaRelatorio(perfilRelatorioAdm()) {}

}  // namespace korv
