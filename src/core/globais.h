#pragma once
// Session globals shared by every screen and routine.
#include <QString>
#include <QtGlobal>

namespace korv {

extern long USUARIO_ATUAL;        // the logged-in user's code
extern QString DATA_SISTEMA;      // session date, dd/mm/yyyy
extern QString DATA_SISTEMA_SQL;  // session date, yyyy-mm-dd
extern QString TELA_PRONTA;       // panel-active flag: "SIM", "NAO" or "NÃO"
extern QString TELA_CHAMADORA;    // opener's display name or context text
extern QString TELA_ORIGEM;
extern QString TELA_ATUAL;
extern QString MODO_TELA_SALVO;
extern QString MODO_TELA_ORIGEM;
extern QString LOCAL_ERRO;
extern QString ROTINA_ERRO;
extern QString FLAG_CONSISTE;
extern QString AJUDA_CADASTRO;    // the screen that last asked for help
extern int CFS_ATUAL;             // form number of the panel

// The global settings record: one copy of selected settings columns, each
// field named as its column. Filled by the panel's start-up from the
// installation record and the registered firm, by the installation wizard
// and by the settings screens' loaders from the settings tables; read
// wherever a setting is needed. Empty (or zero) at the start of a run.
struct ConfiguracaoSistema {
    // Installation and general block.
    QString RME;          // RME protocol active ("S"/"N")
    QString RMR;          // RMR protocol active ("S"/"N")
    QString CODIGO_E;     // the firm's company code (key CRS of the module settings)
    QString TIPO_E;       // "S": the firm has no branches
    QString SIT_MESGER;   // messenger flag: "S" shows MENSAGER in the panel's caption
    QString MENSAGER;     // messenger text
    QString ATIVIDADE;    // the firm's activity word
    QString CODAREA;      // international dialling code
    QString SIGLA;        // currency symbol
    QString EMPRESA;      // firm name
    QString SUPERVISOR;   // supervisor's login name
    QString PAIS;         // country name
    QString MOEDAPADRAO;  // currency name
    QString IDIOMA;       // language name
    QString ACESSO;       // access type: "S" a networked installation
    // Sales block (CONFDRU_VENDAS).
    QString CONFVDA, VENDA_SELORDEM, FORMVENDA, MOEDA_VENDA, VENDA_TIPOPRECO, VENDA_PRODUCAO, VENDA_ESTOQUE,
        VENDA_TIPOGARANTIA, VENDA_PEDIDOCLIENTE, VENDA_PRAZOENTREGA, VENDA_ENTREGA, VENDA_RELATORIO, VENDA_TPFORMREL,
        VENDA_IMPRAUTO, SELVDAAUTO;
    double DVLP = 0;
    qint32 QTPEDIDOCONSULTA = 0;
    QString CTRLCP, CTRLFIN, CVDA_DFT, MODOVENDA;
    // Billing block (CONFDRU_FINANCEIRO).
    QString TCC, CONSISTE_CH, LANCA_CH, LANCA_CC, CXCTRAL, CXCTRAL_TP, FATCX, TELAMOEDA, NFCBR, SELFATCLI;
    // System parameters (KORVANDE_PARAMETROS), by module group.
    double INDICE = 0, INDICE1 = 0, IE = 0;                                  // stock
    double PRAZODEVMERC = 0;                                                 // sales
    double TROCOMAXIMO = 0, DIASATRASO = 0, TAXAJR = 0, TAXAJRMAX = 0, TAXAJRMIN = 0, PARCELAMIN = 0,
           PARCELAMAX = 0, TARIFACADASTRO = 0;                               // finance
    QString CAIXAFATURAMENTO, TPJR;                                          // finance
    QString SIMPLES, IMPRBALCAO40;                                           // invoice
    double NLNFA1 = 0;                                                       // invoice
    double VLHORATECNICA = 0, TMM = 0;                                       // technical service
    QString HMAX, RELCOMISSAO;                                               // technical service
    // Fiscal block (CONFDRU_FISCAL).
    double pSN = 0, pISS = 0, pCOFINS = 0, pCS = 0, pPIS = 0, pIRV = 0, pIRS = 0;
    QString LOCAL_NFE, MDF;
    qint16 tpImp = 0, CRT = 0;
};
extern ConfiguracaoSistema CONFIGURACAO_SISTEMA;

// The firm's own company data that report headers carry, one field per
// column of its company row (CID_EST the city and state, CGC the CNPJ,
// INSCREST the state registration). Loaded by the installation wizard from
// the installation's company row; empty in a run where it has not loaded it.
struct DadosEmpresa {
    QString ENDERECO, CID_EST, FONE, FAX, EMAIL, SITE, MENSAGEM, CGC, INSCREST, CCM, SAC, HRAT;
};
extern DadosEmpresa DADOS_EMPRESA;

// The choices of the installation wizard, held only in the run in which the
// wizard runs: the activity word and one "S"/"N" per module.
struct OpcoesInstalacao {
    QString SISTEMA;
    QString VENDAS;
    QString ESTOQUE;
    QString NOTA;
    QString FINANCEIRO;
    QString ESTATISTICA;
    QString BANCO;
};
extern OpcoesInstalacao OPCOES_INSTALACAO;
// Which supplier-type register is in use.
extern QString CADASTRO_FORNECEDOR_ATUAL;

// Clears every session global (start of a run, tests).
void reiniciarGlobais();

}  // namespace korv
