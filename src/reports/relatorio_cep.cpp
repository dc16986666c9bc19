#include "reports/relatorio_cep.h"

namespace korv {

namespace {

PerfilRelatorio criarPerfil() {
    PerfilRelatorio p;
    p.classe = QStringLiteral("SIS_FRMRELATORIO_CADASTRO_CEP");
    p.legenda = QStringLiteral("RELATORIOS CADASTRO RAZÃO");
    p.tituloDados = QStringLiteral("RELATORIOS CADASTRO CEP");
    p.linhasDados = {QStringLiteral("1-PERMITE CONSULTAR O CADASTRO DE RAZAO SOCIAL E OBTER RELATORIOS PARA CONSULTA"),
                     QStringLiteral("2-POR UF -ESTADO"), QStringLiteral("3-POR CIDADE"), QStringLiteral("4-BAIRRO"),
                     QStringLiteral("5-POR REGIAO"), QStringLiteral("6-POR USUARIO QUE CADASTROU")};
    p.nomeTela = QStringLiteral("RELATORIO CADCEP");
    p.cfs = 716;
    p.prefixoErro = QStringLiteral("S710");
    p.digitosErro = 3;
    p.rotinas = rotinasPadrao();
    p.rotinas.insert(QStringLiteral("BTAJUDA_Click"), 11);
    p.rotinas.insert(QStringLiteral("Label1_Click"), 17);
    p.rotinas.insert(QStringLiteral("MSKDATAINICIO_KeyPress"), 4);
    p.rotinas.insert(QStringLiteral("CMBDATA_KeyPress"), 103);
    p.rotinas.insert(QStringLiteral("CMBORDENAR_KeyPress"), 105);
    p.rotinas.insert(QStringLiteral("CMBOPCAO_KeyPress"), 106);
    p.nomesRecordados = {{QStringLiteral("PREPARAR_RELATORIO"), QStringLiteral("CARREGAR_COMBO_OPCAO")},
                         {QStringLiteral("CHKAGRP_RAZAO_LostFocus"), QStringLiteral("RELATORIO_PDCIAFISCAL_RS")}};
    p.abas = {QStringLiteral("PESQUISA"), QStringLiteral("Relatorio Sintético"), QStringLiteral("RESULTADO PESQUISA")};
    // No handler on the operation combo: the screen never leaves "INICIAR".
    p.tratarOperacao = false;
    p.validaApenas = true;
    p.gruposContados = {QStringLiteral("CHKAGRP_RAZAO"), QStringLiteral("CHKAGRP_STATUS")};
    p.procedimento = QStringLiteral("RELATORIOS CADASTRO CEP");
    p.processos = {{7161, QStringLiteral("LCEP-LISTAGEM DO CADASTRO CEP")}};
    return p;
}

}  // namespace

const PerfilRelatorio &perfilRelatorioCep() {
    static const PerfilRelatorio p = criarPerfil();
    return p;
}

SIS_FRMRELATORIO_CADASTRO_CEP::SIS_FRMRELATORIO_CADASTRO_CEP() : TelaRelatorio(perfilRelatorioCep()) {}

}  // namespace korv
