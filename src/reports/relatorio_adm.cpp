#include "reports/relatorio_adm.h"

namespace korv {

namespace {

const char *const PSE_PENDENCIAS = "2804";

PerfilRelatorio criarPerfil() {
    PerfilRelatorio p;
    p.classe = QStringLiteral("SIS_FRMRELATORIO_CADASTRO_ADM");
    p.legenda = QStringLiteral("RELATORIOS CADASTRO ADM");
    p.tituloDados = QStringLiteral("RELATORIOS CADASTRO ADM");
    p.linhasDados = {QStringLiteral("1-PERMITE CONSULTAR O CADASTRO DE RAZAO SOCIAL E OBTER RELATORIOS PARA CONSULTA"),
                     QStringLiteral("2-POR UF -ESTADO"), QStringLiteral("3-POR CIDADE"), QStringLiteral("4-BAIRRO"),
                     QStringLiteral("5-POR REGIAO"), QStringLiteral("6-POR USUARIO QUE CADASTROU")};
    p.nomeTela = QStringLiteral("RELATORIO CADADM");
    p.cfs = 713;
    p.prefixoErro = QStringLiteral("S713");
    p.digitosErro = 3;
    p.rotinas = rotinasPadrao();
    p.rotinas.insert(QStringLiteral("BTAJUDA_Click"), 11);
    p.rotinas.insert(QStringLiteral("Label1_Click"), 17);
    p.rotinas.insert(QStringLiteral("CMBDATA_KeyPress"), 103);
    p.rotinas.insert(QStringLiteral("CMBORDENAR_KeyPress"), 105);
    p.rotinas.insert(QStringLiteral("CMBOPCAO_KeyPress"), 106);
    p.rotinas.insert(QStringLiteral("MSKDATAINICIO_KeyPress"), 4);
    p.nomesRecordados = {{QStringLiteral("PREPARAR_RELATORIO"), QStringLiteral("CMBOPCAO_Click")}};
    p.abas = {QStringLiteral("PESQUISA"), QString::fromUtf8("Relatorio Sintético"), QStringLiteral("RESULTADO PESQUISA")};
    // The entity type list holds no kinds.
    p.tiposRazao = {};
    p.pesquisaImediata = {QStringLiteral("45"), QStringLiteral("37")};
    const QStringList bases = {QString::fromUtf8("EMISSÃO"), QStringLiteral("NF ENTRADA")};
    const QStringList ordens = {QStringLiteral("PRODUTO"),    QStringLiteral("TEMPO"),
                                QStringLiteral("DT ENTRADA"), QStringLiteral("STATUS"),
                                QString::fromUtf8("DT EMISSÃO"), QString::fromUtf8("RAZÃO SOCIAL")};
    const QStringList normal = {QStringLiteral("NORMAL")};
    const QString padrao = QString::fromUtf8("PADRÃO");
    p.visoes = {
        {PSE_PENDENCIAS, {QStringLiteral("48")}, bases, normal, {padrao, QStringLiteral("SAIDA")}, ordens, QStringLiteral("TEMPO")},
        {PSE_PENDENCIAS, {QStringLiteral("46")}, bases, normal, {padrao}, ordens, QStringLiteral("TEMPO")},
        {PSE_PENDENCIAS, {}, bases, normal, {padrao}, {}, QStringLiteral("TEMPO")},
    };
    p.basesFixas = {
        {QStringLiteral("2801"), QString(), QString(), QStringLiteral("A05-PRENOTAS EMITIDAS-ANALITICO"),
         QString::fromUtf8("DATA EMISSÃO")},
        {QString(), QStringLiteral("2801"), QStringLiteral("B-EMBALAGEM"), QStringLiteral("B05-CONTROLE DE RME"),
         QString::fromUtf8("DATA EMISSÃO")},
    };
    p.gruposContados = {QStringLiteral("CHKAGRP_UF"),     QStringLiteral("CHKAGRP_RAZAO"),  QStringLiteral("CHKAGRP_CIDADE"),
                        QStringLiteral("CHKAGRP_STATUS"), QStringLiteral("CHKAGRP_BAIRRO"), QStringLiteral("CHKAGRP_REGIAO")};
    p.validaApenas = true;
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
