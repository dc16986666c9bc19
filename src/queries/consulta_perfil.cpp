#include "queries/consulta_perfil.h"
#include "reports/common/pendencias.h"

namespace korv {

PerfilRelatorio perfilConsulta(const IdentidadeConsulta &id) {
    PerfilRelatorio p;
    p.classe = QString::fromLatin1(id.classe);
    p.legenda = QString::fromUtf8(id.legenda);
    p.tituloDados = QString::fromUtf8(id.titulo);
    p.linhasDados = {QStringLiteral("1-PERMITE CONSULTAR O CADASTRO DE RAZAO SOCIAL E OBTER RELATORIOS PARA CONSULTA"),
                     QStringLiteral("2-POR UF -ESTADO"), QStringLiteral("3-POR CIDADE"), QStringLiteral("4-BAIRRO"),
                     QStringLiteral("5-POR REGIAO"), QStringLiteral("6-POR USUARIO QUE CADASTROU")};
    p.nomeTela = QString::fromUtf8(id.nomeTela);
    p.cfs = id.cfs;
    p.prefixoErro = QString::fromLatin1(id.prefixo);
    p.digitosErro = 3;
    p.rotinas = rotinasPadrao();
    p.rotinas.insert(QStringLiteral("BTAJUDA_Click"), 11);
    p.nomesRecordados = {{QStringLiteral("PREPARAR_RELATORIO"), QStringLiteral("CMBOPCAO_Click")},
                         {QStringLiteral("CHKAGRP_RAZAO_LostFocus"), QStringLiteral("RELATORIO_PDCIAFISCAL_RS")}};
    p.nomeSelFiltro = QStringLiteral("LBLMSELFILTRO");
    // The period frame and the report options where the queries draw them,
    // the views side by side over the variant and the grid kind, the
    // ordering under its caption on the right.
    p.forma = formaConsulta();
    p.opcoesLadoALado = true;
    p.legendas = {{QStringLiteral("FRADATAS"), QStringLiteral("TEMPO")},
                  {QStringLiteral("LBLMFILTRAR"), QStringLiteral("FILTRAR POR DATA")},
                  {QStringLiteral("LBLMSELFILTRO"), QStringLiteral("OPÇÃO DE FILTRO")},
                  {QStringLiteral("FRARELATORIO"), QStringLiteral("OPÇOES RELATORIO")},
                  {QStringLiteral("OPTANALITICO"), QStringLiteral("RELATORIO ANALITICO")},
                  {QStringLiteral("OPTSINTETICO"), QStringLiteral("RELATORIO SINTETICO")},
                  {QStringLiteral("LBLMORDENAR"), QStringLiteral("ORDENAR POR")},
                  // The variant list stands without a caption of its own.
                  {QStringLiteral("LBLMRELATORIO"), QString()}};
    // Tabs, the search at once for reports 45 and 37, the view lists and
    // checks of the pending-items process, as on the template.
    telaPendencias(p);
    // A query's change of view under the pending-items process empties its
    // lists and fills them again: what was chosen in them goes with the old
    // view (the pending-items screen itself keeps it).
    p.visaoMantemEscolhas = false;
    // The views show and hide the grouping frame; its page is opened by the user.
    p.analiticoEscondeQuadro = true;
    p.sinteticoMudaPagina = false;
    // No grouped view to key, nothing loaded, printed or exported.
    p.chaveAgrupamento = false;
    p.validaApenas = true;
    // The branch selector knows none of the queries as a caller.
    p.recebeFilial = false;
    // Catalogue rows: the form's procedure, one operation of its own and the
    // pending-items reports linked to it.
    p.procedimento = p.tituloDados;
    const int pse = id.cfs * 10 + 1;
    p.processos = {{pse, QString::fromUtf8(id.processo)}};
    p.relatorios = relatoriosPendencias(pse);
    return p;
}

void listasDaConsultaCadastro(PerfilRelatorio &p) {
    p.rotinas.insert(QStringLiteral("Label1_Click"), 17);
    p.rotinas.insert(QStringLiteral("Timer1_Timer"), 48);
    p.rotinas.insert(QStringLiteral("CMBDATA_KeyPress"), 103);
    p.rotinas.insert(QStringLiteral("CMBORDENAR_KeyPress"), 105);
    p.rotinas.insert(QStringLiteral("CMBOPCAO_KeyPress"), 106);
    p.rotinas.insert(QStringLiteral("CMBTIPORAZAO_KeyPress"), 110);
    p.parteAnoAteEscolha = true;
    // The load's handler stores neither a code nor a name; the entity
    // grouping guard records its own name.
    p.locaisFixos.insert(QStringLiteral("Form_Load"), QString());
    p.nomesRecordados.insert(QStringLiteral("Form_Load"), QString());
    p.nomesRecordados.remove(QStringLiteral("CHKAGRP_RAZAO_LostFocus"));
    // The exit button is BTSAIR.
    p.nomeSair = QStringLiteral("BTSAIR");
    // The caption beside the period frame handles no click.
    p.limparSetorNoRotulo = false;
    // The result frame where the search frame stands, the grid at 120, 360
    // in it and the count and the total above it, as on the commerce and
    // purchasing reports (the grid leaves no room under it); the label
    // array's elements as the screen's design counts them.
    p.forma.resultado = {120, 360, 11415, 5295};
    p.forma.grade = {120, 360, 11175, 4815};
    p.forma.contagem = {120, 120, 3135, 255};
    p.forma.total = {7920, 120, 3135, 255};
    p.elementosLBL = {{QStringLiteral("Grid"), 8},      {QStringLiteral("ESTADO.:"), 3},
                      {QStringLiteral("CIDADE.:"), 49}, {QStringLiteral("LOGRADOURO.:"), 24},
                      {QStringLiteral("BAIRRO.:"), 2},  {QStringLiteral("titulo"), 43},
                      {QStringLiteral("linha1"), 18},   {QStringLiteral("linha2"), 17},
                      {QStringLiteral("linha3"), 16},   {QStringLiteral("linha4"), 39},
                      {QStringLiteral("linha5"), 41},   {QStringLiteral("linha6"), 42},
                      {QStringLiteral("filtrar"), 1},   {QStringLiteral("ordenar"), 6}};
    // The captions of the date basis and the ordering under those names.
    p.legendas.insert(QStringLiteral("LBL_1"), p.legendas.take(QStringLiteral("LBLMFILTRAR")));
    p.legendas.insert(QStringLiteral("LBL_6"), p.legendas.take(QStringLiteral("LBLMORDENAR")));
}

}  // namespace korv
