#include "reports/relatorio_sgi.h"

#include "reports/common/pendencias.h"
#include "ui/registro_telas.h"

namespace korv {

namespace {

// The two screens share their routines and their error codes.
PerfilRelatorio perfilComum() {
    PerfilRelatorio p;
    copiaPendencias(p);
    // The caption beside the period frame handles no click.
    p.limparSetorNoRotulo = false;
    p.prefixoErro = QStringLiteral("S719");
    p.legenda = QStringLiteral("RELATORIOS CADASTRO RAZÃO");
    // The report key also names a service sector; the analytic view hides
    // the grouping page; the entity box has no grouping check of its own;
    // report 48 asks only for an entity.
    p.chaveSetor = true;
    p.analiticoEscondeAgrupamento = true;
    p.regra48SoEntidade = true;
    p.avisoAgrupamentoRazao = false;
    p.rotinas.insert(QStringLiteral("BTCSTA_CMER_Click"), 62);
    // The load's handler stores neither a code nor a name.
    p.locaisFixos.insert(QStringLiteral("Form_Load"), QString());
    p.nomesRecordados.insert(QStringLiteral("Form_Load"), QString());
    // The start-date key filter and the lists that refuse typed keys.
    p.rotinas.insert({{QStringLiteral("MSKDATAINICIO_KeyPress"), 4}, {QStringLiteral("CMBDATA_KeyPress"), 103},
                      {QStringLiteral("CMBORDENAR_KeyPress"), 105}, {QStringLiteral("CMBOPCAO_KeyPress"), 106}});
    // The help button has no action attached.
    p.ajuda = false;
    // The entity picker's frame shows, but the screens have none of its
    // routines; a change of view leaves the search button as it was.
    p.seletorAtivo = false;
    p.visaoPedePesquisa = false;
    // The part-of-the-year and year lists stand empty in the period frame
    // until a period choice withdraws them.
    p.parteAnoAteEscolha = true;
    // The exit button is BTSAIR.
    p.nomeSair = QStringLiteral("BTSAIR");
    // The result frame and the label array of the registers reports.
    resultadoEElementosDoCadastro(p);
    return p;
}

// The order in which Tab walks the controls; the commercial-area screen's
// two buttons come just before the period frame.
QStringList ordemFoco(const QStringList &extras) {
    return QStringList{"BTSAIR",         "BtImp",          "BTAJUDA",        "BTCANCELAR",       "BTPESQUISAR",
                       "CMBOPCAO",       "CMBSEL",         "TABGERAL",       "GRIDDADOS",        "CMBREGIAO",
                       "CMBTIPORAZAO",   "CMBRAZAOSOCIAL", "BTEXCEL",        "BTLIMPARPESQUISA", "CMBESTADO_CST",
                       "CMBCIDADE_CST",  "CMBLOGRADOURO_CST", "CMBBAIRRO_CST", "CHKAGRP_REGIAO", "CHKAGRP_BAIRRO",
                       "CHKAGRP_STATUS", "CHKAGRP_CIDADE", "CHKAGRP_RAZAO",  "CHKAGRP_UF",       "CMBUSUARIO"} +
           extras +
           QStringList{"CMBANO",        "CMBFILTRO", "CMBDATA", "CMBPB",        "MSKDATAFIM", "MSKDATAINICIO",
                       "MSKDATA",       "CMBGRID",   "CMBRELATORIO", "CMBORDENAR", "OPTANALITICO", "OPTSINTETICO"};
}

PerfilRelatorio criarSgi() {
    PerfilRelatorio p = perfilComum();
    p.classe = QStringLiteral("SIS_FRMRELATORIO_CADASTRO_SGI");
    p.tituloDados = QStringLiteral("RELATORIOS CADASTRO SGI");
    p.nomeTela = QStringLiteral("RELATORIO CADSGI");
    p.cfs = 719;
    p.ordemFoco = ordemFoco({});
    p.procedimento = QStringLiteral("RELATORIOS CADASTRO SGI");
    p.processos = {{7191, QStringLiteral("PDCIA-PENDENCIAS DO SGI")}};
    p.relatorios = relatoriosPendencias(7191);
    return p;
}

PerfilRelatorio criarCmer() {
    PerfilRelatorio p = perfilComum();
    p.classe = QStringLiteral("SIS_FRMRELATORIO_CADASTRO_CMER");
    p.legenda = QStringLiteral("RELATORIOS CADASTRO CMER");
    p.tituloDados = QStringLiteral("RELATORIOS CADASTRO CMER");
    p.nomeTela = QStringLiteral("RELATORIO CADCMER");
    p.cfs = 740;
    p.ordemFoco = ordemFoco({QStringLiteral("BTESTATISTICA"), QStringLiteral("BTCSTA_CMER")});
    // The period and view frames sit 120 twips lower than on the SGI screen.
    p.forma.datas.topo = 2640;
    p.forma.relatorio.topo = 3720;
    p.botoesExtras = {{QStringLiteral("BTCSTA_CMER"), QStringLiteral("Consulta CMER")},
                      {QStringLiteral("BTESTATISTICA"), QStringLiteral("Estatistica CMER")}};
    p.procedimento = QStringLiteral("RELATORIOS CADASTRO CMER");
    p.processos = {{7401, QStringLiteral("PDCIA-PENDENCIAS DA AREA COMERCIAL")}};
    p.relatorios = relatoriosPendencias(7401);
    return p;
}

}  // namespace

const PerfilRelatorio &perfilRelatorioSgi() {
    static const PerfilRelatorio p = criarSgi();
    return p;
}

const PerfilRelatorio &perfilRelatorioCmer() {
    static const PerfilRelatorio p = criarCmer();
    return p;
}

SIS_FRMRELATORIO_CADASTRO_SGI::SIS_FRMRELATORIO_CADASTRO_SGI() : TelaRelatorio(perfilRelatorioSgi()) {}

SIS_FRMRELATORIO_CADASTRO_CMER::SIS_FRMRELATORIO_CADASTRO_CMER() : TelaRelatorio(perfilRelatorioCmer()) {}

// "Estatistica CMER" has no action.
void SIS_FRMRELATORIO_CADASTRO_CMER::botaoExtra(const QString &nome) {
    if (nome == QLatin1String("BTCSTA_CMER")) BTCSTA_CMER_Click();
}

// The query screen opens modally over the report, which it leaves as it was.
void SIS_FRMRELATORIO_CADASTRO_CMER::BTCSTA_CMER_Click() {
    executar("BTCSTA_CMER_Click", [] { abrirTela(QStringLiteral("SIS_FRMCSTA_CADASTRO_CMER")); });
}

}  // namespace korv
