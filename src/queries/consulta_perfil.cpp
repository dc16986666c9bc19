#include "queries/consulta_perfil.h"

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
    p.legendas = {{QStringLiteral("FRADATAS"), QStringLiteral("TEMPO")},
                  {QStringLiteral("LBLMFILTRAR"), QStringLiteral("FILTRAR POR DATA")},
                  {QStringLiteral("LBLMSEL"), QStringLiteral("OPÇÃO DE FILTRO")},
                  {QStringLiteral("FRARELATORIO"), QStringLiteral("OPÇOES RELATORIO")},
                  {QStringLiteral("OPTANALITICO"), QStringLiteral("RELATORIO ANALITICO")},
                  {QStringLiteral("OPTSINTETICO"), QStringLiteral("RELATORIO SINTETICO")},
                  {QStringLiteral("LBLMORDENAR"), QStringLiteral("ORDENAR POR")}};
    p.abas = {QStringLiteral("PESQUISA"), QStringLiteral("Relatorio Sintético"), QStringLiteral("RESULTADO PESQUISA")};
    // The search button at once for reports 45 and 37.
    p.pesquisaImediata = {QStringLiteral("45"), QStringLiteral("37")};
    // The view lists of the pending-items process, as on the template.
    const QString pendencias = QStringLiteral("2804");
    const QStringList bases = {QStringLiteral("EMISSÃO"), QStringLiteral("NF ENTRADA")};
    const QStringList ordens = {QStringLiteral("PRODUTO"),    QStringLiteral("TEMPO"),      QStringLiteral("DT ENTRADA"),
                                QStringLiteral("STATUS"),     QStringLiteral("DT EMISSÃO"), QStringLiteral("RAZÃO SOCIAL")};
    const QStringList normal = {QStringLiteral("NORMAL")};
    const QString padrao = QStringLiteral("PADRÃO");
    p.visoes = {
        {pendencias, {QStringLiteral("48")}, bases, normal, {padrao, QStringLiteral("SAIDA")}, ordens, QStringLiteral("TEMPO")},
        {pendencias, {QStringLiteral("46")}, bases, normal, {padrao}, ordens, QStringLiteral("TEMPO")},
        {pendencias, {}, bases, normal, {padrao}, {}, QStringLiteral("TEMPO")},
    };
    p.basesFixas = {
        {QStringLiteral("2801"), QString(), QString(), QStringLiteral("A05-PRENOTAS EMITIDAS-ANALITICO"),
         QStringLiteral("DATA EMISSÃO")},
        {QString(), QStringLiteral("2801"), QStringLiteral("B-EMBALAGEM"), QStringLiteral("B05-CONTROLE DE RME"),
         QStringLiteral("DATA EMISSÃO")},
    };
    p.pseRegra48 = pendencias;
    p.gruposContados = {QStringLiteral("CHKAGRP_RAZAO"), QStringLiteral("CHKAGRP_STATUS")};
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
    p.relatorios = {{45, QStringLiteral("45-PENDENCIAS COM O SERVIÇO"), pse},
                    {46, QStringLiteral("46-PENDENCIAS FISCAIS"), pse},
                    {47, QStringLiteral("47-PENDENCIAS ATE A EXPEDIÇÃO"), pse},
                    {48, QStringLiteral("48-PENDENCIAS DO CLIENTE"), pse}};
    return p;
}

}  // namespace korv
