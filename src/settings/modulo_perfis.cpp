// The profiles of the module settings screens: layout, binding of the
// settings row, lists, checks, switches and identity of each screen.
#include "settings/modulo_telas.h"
#include "settings/parametros_sistema.h"

#include <iterator>

namespace korv::modulos {

namespace {

#define N(a) int(std::size(a))

// Description lines 2 to 7 of the panels.
const char *const LINHAS_SERVICO[] = {"2-PERMITE CONFIGURAR DADOS PARA O SUPERVISOR TECNICO",
                                      "3-PERMITE CONFIGURAR DADOS DE COMISSÃO DE SERVIÇO",
                                      "4-PERMITE CONFIGURAR DADOS DO FINANCEIRO -RELACIONADOS A SERVIÇO",
                                      "5-PERMITE CONFIGURAR PARAMETROS DO ACESSO TECNICO",
                                      "6-PERMITE CONFIGURAÇÃO EXIBIÇÃO E ABERTURAS DE TELA",
                                      "6-PERMITE PERSONIFICAR RELATORIOS "};
const char *const LINHAS_VENDAS[] = {"2-PERMITE CONFIGURAR O CONTROLE DE ESTOQUE",
                                     "3-PERMITE O ACESSO AO ESTOQUE",
                                     "4-PERMITE CONFIGURAR DADOS DA NOTA FISCAL",
                                     "5-PERMITE CONFIGURAR PARAMETROS DO ACESSO TECNICO",
                                     "6-PERMITE CONFIGURAÇÃO EXIBIÇÃO E ABERTURAS DE TELA",
                                     "6-PERMITE PERSONIFICAR RELATORIOS "};
const char *const LINHA1_SERVICO = "1-PERMITE CONFIGURAR DADOS PARA O TECNICO";
const char *const LINHA1_FINANCEIRO = "1-PERMITE CONFIGURAR DADOS FISCAIS DA EMPRESA";

// ---- Stock ------------------------------------------------------------------------------

const Elemento ELEM_ESTOQUE[] = {
    {Elem::Aba, "FRAGERAL", nullptr, "GERAL"},
    {Elem::Quadro, "FRAPARAMETROSESTQIDCUSTO", "FRAGERAL", "INDICE DE CUSTO %"},
    {Elem::Texto, "TXTCUSTO", "FRAPARAMETROSESTQIDCUSTO", "INDICE DE CUSTO DO ESTOQUE %"},
    {Elem::Aba, "FRAESTOQUEGERAL", nullptr, "ESTOQUE"},
    {Elem::Abas, "TABESTOQUE", "FRAESTOQUEGERAL"},
    {Elem::Aba, "FRACOMERCIO", "TABESTOQUE", "VENDA COMERCIO"},
    {Elem::Quadro, "FRACONF", "FRACOMERCIO", "CONFERIR PEDIDO"},
    {Elem::Caixa, "CHKCONFPED", "FRACONF", "CONFERIR OS PEDIDOS DE VENDA", true},
    {Elem::Quadro, "FRACONFSEP", "FRACONF", ""},
    {Elem::Combo, "CMBCODBARRA", "FRACONFSEP", "USAR LEITOR CODBARRA"},
    {Elem::Opcao, "OPTSEPCONF", "FRACONFSEP", "SEPARAR/CONFERIR", true},
    {Elem::Opcao, "OPTSEPARAR", "FRACONFSEP", "SEPARAR"},
    {Elem::Quadro, "FRACHECKLIST", "FRACONF", "CHECK LIST - AO SEPARAR VENDA"},
    {Elem::Opcao, "OPTCHKSCPRA", "FRACHECKLIST", "FAZER CHECKLIST", true},
    {Elem::Opcao, "OPTCHKN", "FRACHECKLIST", "NÃO FAZER CHECK LIST"},
    {Elem::Quadro, "FRAPERFIL", "FRACOMERCIO", "PERFIL DE VENDA"},
    {Elem::Opcao, "OPTPERFN", "FRAPERFIL", "SELECIONAR O PERFIL DE VENDA SOB CONSULTA"},
    {Elem::Opcao, "OPTPERFS", "FRAPERFIL", "SELECIONAR SOMENTE PRODUTOS COM PERFIL DE VENDA NORMAL", true},
    {Elem::Aba, "FRAESTOQUE_SERVICO", "TABESTOQUE", "SERVIÇO"},
    {Elem::Quadro, "FRAESTOQUE_SERVICO_STP", "FRAESTOQUE_SERVICO", "STP"},
    {Elem::Caixa, "CHKSTP", "FRAESTOQUE_SERVICO_STP", "HABILITA MODULO STP"},
    {Elem::Rotulo, "LBLMQTDMAX", "FRAESTOQUE_SERVICO_STP", "QTDE MAX"},
    {Elem::Texto, "TXTQTDMAX", "FRAESTOQUE_SERVICO_STP"},
    {Elem::Aba, "FRAESTOQUE_CONSUMO", "TABESTOQUE", "CONSUMO"},
    {Elem::Aba, "FRAESTOQUE_ATIVO", "TABESTOQUE", "ATIVO IMOBILIZADO"},
    {Elem::Aba, "FRAESTOQUE_MATERIAPRIMA", "TABESTOQUE", "MATERIA PRIMA"},
    {Elem::Aba, "FRASUPERVISOR", nullptr, "SUPERVISOR"},
    {Elem::Quadro, "Frame1", "FRASUPERVISOR", "FILOSOFIA DE CADASTRO DOS PRODUTOS DO ESTOQUE"},
    {Elem::Opcao, "Option1", "Frame1", "CADASTRO FISCAL -SOLICITAÇÃO COMPRA/COMERCIO-COM AVALIAÇÃO FISCAL"},
    {Elem::Opcao, "OPTCADPROD_FISCAL_SOLCPRA", "Frame1", "CADASTRO FISCAL -SOLICITAÇÃO COMPRA-COM AVALIAÇÃO FISCAL",
     true},
    {Elem::Opcao, "OPTCADPROD_CPRA_ATFISCAL", "Frame1", "CADASTRO COMPRA -ATUALIZADO NO FISCAL-COM AVALIAÇÃO FISCAL"},
    {Elem::Opcao, "OPTCADPROD_ESTOQUE_ATFISCAL", "Frame1",
     "CADASTRO ESTOQUE -ATUALIZADO NO FISCAL-COM AVALIAÇÃO FISCAL"},
    {Elem::Opcao, "OPTCADPROD_FISCAL", "Frame1", "CADASTRO TECNICO-BASICO -REALIZADO POR FISCAL-COM AVALIAÇÃO FISCAL"},
    {Elem::Opcao, "OPTCADPROD_CPRA", "Frame1", "CADASTRO TECNICO-BASICO -REALIZADO POR COMPRA -SEM AVALIAÇÃO FISCAL"},
    {Elem::Opcao, "OPTCADPROD_ESTOQUE", "Frame1",
     "CADASTRO TECNICO-BASICO -REALIZADO POR ESTOQUE -SEM AVALIAÇÃO  FISCAL"},
};
const Ligacao LIGA_ESTOQUE[] = {
    {"CS_ESTQ", Liga::Opcoes, "OPTSEPARAR=S|OPTSEPCONF=C", nullptr, "C", "CHKCONFPED", "N"},
    {"CBARRA", Liga::ComboValor, "CMBCODBARRA", "SIM=S|NÃO=N", "N"},
    {"IDCE", Liga::Decimal, "TXTCUSTO"},
    // Any stored value but 'C' (and null) shows "NÃO FAZER CHECK LIST".
    {"CHKLIST", Liga::Opcoes, "OPTCHKSCPRA=C|OPTCHKN=N", nullptr, "N", nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr, "OPTCHKN"},
    {"PSTP", Liga::Caixa, "CHKSTP", "SIM|NAO"},
    {"QTD_LSTP", Liga::Texto, "TXTQTDMAX", nullptr, nullptr, "CHKSTP"},
};
const Lista LISTA_ESTOQUE[] = {{"CMBCODBARRA", "SIM|NÃO", "SIM"}};
const Verificacao VERIF_ESTOQUE[] = {{"TXTCUSTO", "FAVOR INFORMAR O  CUSTO DE VENDA DA PEÇA !"}};
const Visibilidade VIS_ESTOQUE[] = {{"CHKCONFPED", nullptr, "FRACONFSEP|FRACHECKLIST"},
                                    {"CHKSTP", nullptr, "TXTQTDMAX|LBLMQTDMAX"}};

// ---- Purchasing: no settings field ----------------------------------------------------------

const Elemento ELEM_COMPRA[] = {
    {Elem::Aba, "FRAGERAL", nullptr, "GERAL"},
    {Elem::Aba, "FRACOMPRADOR", nullptr, "COMPRADOR"},
    {Elem::Aba, "FRASUPERVISOR", nullptr, "SUPERVISOR"},
};

// ---- Sales -------------------------------------------------------------------------------

const Elemento ELEM_VENDAS[] = {
    {Elem::Aba, "FRAGERAL", nullptr, "GERAL"},
    {Elem::Quadro, "FRAGERAL_VENDA", "FRAGERAL", "VENDA A PRAZO"},
    {Elem::Opcao, "OPTVDASIM", "FRAGERAL_VENDA", "INCLUIR JUROS "},
    {Elem::Opcao, "OPTVDANAO", "FRAGERAL_VENDA", "NÃO INCLUIR JUROS", true},
    {Elem::Texto, "TXTJRVDA", "FRAGERAL_VENDA"},
    {Elem::Quadro, "FRAREGISTRO", "FRAGERAL", "REGISTRO"},
    {Elem::Rotulo, "", "FRAREGISTRO", "REGISTRADO PARA:"},
    {Elem::Rotulo, "LBLREGISTRO", "FRAREGISTRO"},
    {Elem::Aba, "FRAOPERACOES", nullptr, "OPERACOES"},
    {Elem::Abas, "TABOPERACAO", "FRAOPERACOES"},
    {Elem::Aba, "Frame1", "TABOPERACAO", "VENDAS"},
    {Elem::Aba, "FRACOTACAO_PAGINA", "TABOPERACAO", "COTAÇÃO"},
    {Elem::Quadro, "FRACOTACAO", "FRACOTACAO_PAGINA", "COTAÇÃO DE VENDAS"},
    {Elem::Quadro, "FRAVENDAS_MDESC", "FRACOTACAO", "MARGEM  DE DESCONTO"},
    {Elem::Opcao, "OPTMDESC_COTVDA2", "FRAVENDAS_MDESC", "SOLICITAR AUTORIZAÇÃO DO SUPERVISOR"},
    {Elem::Opcao, "OPTMDESC_COTVDA1", "FRAVENDAS_MDESC", "PERMITIR LIBERAÇÃO DIRETA VENDEDOR"},
    {Elem::Rotulo, "", "FRACOTACAO",
     "PERMITE CONFIGURAR A LIBERAÇÃO DA COTAÇÃO DE VENDA ,QUANDO HOUVER DESCONTO NOS PRODUTOS"},
    {Elem::Aba, "Frame2", "TABOPERACAO", "OUTRAS"},
    {Elem::Aba, "FRAFUNCIONAL", nullptr, "FUNCIONAL"},
    {Elem::Abas, "TABFUNCIONARIO", "FRAFUNCIONAL"},
    {Elem::Aba, "FRAVENDEDOR", "TABFUNCIONARIO", "VENDEDOR"},
    {Elem::Quadro, "FRASELECAO", "FRAVENDEDOR", "AO ENTRAR NA TELA DE VENDA SELECIONAR AUTOMATICAMENTE "},
    {Elem::Combo, "CMBCSTESTOQUE", "FRASELECAO", "TIPO DE SELEÇÃO"},
    {Elem::Combo, "CMBPRODUCAO", "FRASELECAO", "PRODUÇAO"},
    {Elem::Combo, "CMBESTOQUE", "FRASELECAO", "ESTOQUE"},
    {Elem::Combo, "CMBORDEM", "FRASELECAO", "ORDENAR POR"},
    {Elem::Combo, "CMBTPPRECO", "FRASELECAO", "TIPO DE PREÇO"},
    {Elem::Combo, "CMBGV", "FRASELECAO", "TIPO DE GARANTIA"},
    {Elem::Texto, "TXTPEDIDOCLIENTE", "FRASELECAO", "PEDIDO DO CLIENTE"},
    {Elem::Texto, "TXTPRAZOENTREGA", "FRASELECAO", "PRAZO DE ENTREGA"},
    {Elem::Combo, "CMBRETIRA", "FRASELECAO", "O PEDIDO"},
    {Elem::Aba, "FRASUPERVISOR", "TABFUNCIONARIO", "SUPERVISOR"},
    {Elem::Quadro, "FRACONFPEDIDO", "FRASUPERVISOR", "CONFIRMAÇÃO DE PEDIDO"},
    {Elem::Opcao, "OPTCONFCLIENTE", "FRACONFPEDIDO", "DEFINIR DE ACORDO COM A CONFIGURAÇÃO DO CLIENTE"},
    {Elem::Opcao, "OPTCTRLCONFPED", "FRACONFPEDIDO", "ATIVAR CONTROLE DE CONFIRMAÇÃO DE PEDIDO VIA DOCUMENTOS", true},
    {Elem::Caixa, "CHKCTRLCONFPED", "FRACONFPEDIDO", "ATIVAR CONTROLE DE CONFIRMAÇÃO DE PEDIDO VIA DOCUMENTOS", true},
    {Elem::Quadro, "FRAMODOVDA", "FRASUPERVISOR", "MODO DE VENDA"},
    {Elem::Opcao, "OPMODOVDACLICPRADOR", "FRAMODOVDA", "ACESSO AO CLIENTE ESPECIFICO DO VENDEDOR -CARTEIRA DE VENDAS"},
    {Elem::Opcao, "OPMODOVDATCLI", "FRAMODOVDA", "ACESSO A TODOS OS CLIENTES", true},
    {Elem::Quadro, "FRAPARAMETROVDAPDV", "FRASUPERVISOR", "PEDIDO DE VENDA"},
    {Elem::Texto, "TXTDVLP", "FRAPARAMETROVDAPDV", "DIAS DE VALIDADE DO PEDIDO DE VENDA"},
    {Elem::Texto, "TXTQTDPEDIDOCST", "FRAPARAMETROVDAPDV", "QTDE DE PEDIDOS VISUALIZADOS NA CONSULTA"},
    {Elem::Quadro, "FRAPARAMETROSVDADEVMERC", "FRASUPERVISOR", "PRAZO DEVOLUÇÃO DE MERCADORIA- DIAS"},
    {Elem::Texto, "TXTPRAZODEVMERC", "FRAPARAMETROSVDADEVMERC"},
    {Elem::Aba, "FRAGESTOR", "TABFUNCIONARIO", "GESTOR"},
    {Elem::Quadro, "FRAGESTOR_COMISSAO", "FRAGESTOR", "COMISSÃO DE VENDA"},
    {Elem::Opcao, "OPTCOMVDA_SIM", "FRAGESTOR_COMISSAO", "HABILITAR COMISSÃO DE VENDA", true},
    {Elem::Opcao, "OPTCOMVDA_NAO", "FRAGESTOR_COMISSAO", "NÃO HABILITAR COMISSÃO DE VENDA"},
    {Elem::Quadro, "FRAGESTOR_COMVDA_SIM", "FRAGESTOR_COMISSAO", "MODO DE OBTER A COMISSAO"},
    {Elem::Combo, "CMBCOMVDA", "FRAGESTOR_COMVDA_SIM"},
    {Elem::Oculto, "LBLIDcomVDA", "FRAGESTOR_COMVDA_SIM"},
    {Elem::Quadro, "Frame4", "FRAGESTOR_COMVDA_SIM", "MARGEM DA COMISSAO"},
    {Elem::Opcao, "Option2", "Frame4", "APLICAR INDIVIDUAL-CONFIGURAR TABELA VENDEDOR", true},
    {Elem::Opcao, "Option1", "Frame4", "APLICAR O INDICE PARA TODOS OS VENDEDORES"},
    {Elem::Texto, "Text1", "Frame4", "%"},
    {Elem::Quadro, "FRACOMVDA_SUPVDA", "FRAGESTOR_COMISSAO", "COMISSÃO SUPERVISOR"},
    {Elem::Opcao, "Option4", "FRACOMVDA_SUPVDA", "HABILITAR ", true},
    {Elem::Opcao, "Option3", "FRACOMVDA_SUPVDA", "NÃO HABILITAR "},
    {Elem::Quadro, "FRAINDICE_COMSUPV", "FRACOMVDA_SUPVDA", ""},
    {Elem::Texto, "Text2", "FRAINDICE_COMSUPV", "%"},
    {Elem::Quadro, "Frame3", "FRAGESTOR", "LIBERAÇÃO DE DESCONTO - SOBRE LUCRO"},
    {Elem::Texto, "TXTpVDDOR", "Frame3", "VENDEDOR PERMITIR DESCONTO DE ATE  %"},
    {Elem::Texto, "TXTpDSUP", "Frame3", "SUPERVISOR PERMITIR DESCONTO DE ATE  %"},
    {Elem::Texto, "TXTpDESCGEST", "Frame3", "GESTOR CONTROLAR DESCONTO A PARTIR DE  %"},
    {Elem::Quadro, "FRAMARGEMLUCRO", "FRAGESTOR", "MARGEM DE LUCRO PADRÃO"},
    {Elem::Texto, "TXTLUCROVDA", "FRAMARGEMLUCRO", " VENDA"},
    {Elem::Texto, "TXTLUCROREVDA", "FRAMARGEMLUCRO", " REVENDA"},
    {Elem::Quadro, "FRAMOEDA", "FRAGESTOR", "MOEDA DE VENDA"},
    {Elem::Opcao, "OPTMCOMPRA", "FRAMOEDA", "MOEDA DE VENDA = MOEDA DE COMPRA -ORIGINAL"},
    {Elem::Opcao, "OPTMPADRAO", "FRAMOEDA", "MOEDA DE VENDA = MOEDA PADRÃO", true},
};
const Ligacao LIGA_VENDAS[] = {
    // Each switch of the sales row shows its other option for any value but its own.
    {"MODOVENDA", Liga::Opcoes, "OPMODOVDACLICPRADOR=ESPECIFICA|OPMODOVDATCLI=GERAL", nullptr, "GERAL", nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr, "OPMODOVDATCLI"},
    {"SELVDAAUTO", Liga::Combo, "CMBCSTESTOQUE"},
    {"VENDA_TIPOPRECO", Liga::Combo, "CMBTPPRECO"},
    {"VENDA_PRODUCAO", Liga::Combo, "CMBPRODUCAO"},
    {"VENDA_ESTOQUE", Liga::Combo, "CMBESTOQUE"},
    {"VENDA_TIPOGARANTIA", Liga::Combo, "CMBGV"},
    {"VENDA_PEDIDOCLIENTE", Liga::Texto, "TXTPEDIDOCLIENTE"},
    {"VENDA_PRAZOENTREGA", Liga::Texto, "TXTPRAZOENTREGA"},
    {"VENDA_ENTREGA", Liga::Combo, "CMBRETIRA"},
    {"MOEDA_VENDA", Liga::Opcoes, "OPTMPADRAO=PADRÃO|OPTMCOMPRA=COMPRA", nullptr, "COMPRA", nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr, "OPTMCOMPRA"},
    {"VENDA_SELORDEM", Liga::Combo, "CMBORDEM"},
    {"QTPEDIDOCONSULTA", Liga::Inteiro, "TXTQTDPEDIDOCST"},
    {"DVLP", Liga::Inteiro, "TXTDVLP"},
    {"PRAZODEVMERC", Liga::Inteiro, "TXTPRAZODEVMERC"},
    {"ML_VENDA", Liga::Decimal, "TXTLUCROVDA"},
    {"ML_REVENDA", Liga::Decimal, "TXTLUCROREVDA"},
    {"CTRLCP", Liga::Opcoes, "OPTCTRLCONFPED=S|OPTCONFCLIENTE=N", nullptr, "N", nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr, "OPTCONFCLIENTE"},
    // The commission type only shows its code.
    {nullptr, Liga::Codigo, "CMBCOMVDA", nullptr, nullptr, nullptr, nullptr, "LBLIDcomVDA", "vendaztr_tipocomvda",
     "IDcomVDA", "TIPO_COMVDA", nullptr, "CMBCOMVDA_Click", 17},
};
const Lista LISTA_VENDAS[] = {
    {"CMBCSTESTOQUE", nullptr, nullptr, "ESTOQUEZTR_CONSULTA", "NOME_CONSULTA"},
    {"CMBORDEM", "CODIGO|DESCRIÇÃO|ESTOQUE MAIOR|ESTOQUE MENOR|FABRICANTE|PREÇO"},
    {"CMBTPPRECO", "TODOS|VENDA|REVENDA", "TODOS"},
    {"CMBGV", "BALCAO|LOCAL", "BALCAO"},
    {"CMBESTOQUE", "ATUAL|GERAL"},
    {"CMBPRODUCAO", nullptr, nullptr, "sis_produto_estoqueztr_producao", "NOME_PRODUCAO"},
    {"CMBRETIRA", "RETIRA|ENTREGA", "RETIRA"},
    {"TXTPEDIDOCLIENTE", nullptr, "VERBAL"},
    {"CMBCOMVDA", nullptr, nullptr, "vendaztr_tipocomvda", "TIPO_COMVDA"},
};
const Verificacao VERIF_VENDAS[] = {
    {"TXTDVLP", "FAVOR INFORMAR O DIAS DE ESPERA DO PEDIDO DE VENDA!"},
    {"TXTQTDPEDIDOCST", "FAVOR INFORMAR O NR DE PEDIDOS PARA CONSULTA EM ESPERA !"},
    {"TXTPRAZODEVMERC", "FAVOR INFORMAR O PRAZO PARA DEVOLUÇAO DA MERCADORIA !"},
    {"CMBCSTESTOQUE", "FAVOR INFORMAR A SELEÇAO AUTOMATICA AO ENTRAR EM VENDAS !"},
    {"CMBPRODUCAO", "FAVOR INFORMAR O TIPO DE PRODUCAO NA SELEÇAO AUTOMATICA !"},
    {"CMBESTOQUE", "FAVOR INFORMAR O TIPO DE ESTOQUE NA SELEÇAO AUTOMATICA !"},
    {"CMBTPPRECO", "FAVOR INFORMAR O TIPO DE PRECO NA SELEÇAO AUTOMATICA !"},
    {"CMBGV", "FAVOR INFORMAR A O TIPO DE GARANTIA DE VENDA NA SELEÇÃO AUTOMATICA!"},
    {"TXTPEDIDOCLIENTE", "FAVOR INFORMAR O NR OU NOME  DO PEDIDO DE VENDA DO CLIENTE  !"},
    {"TXTPRAZOENTREGA", "FAVOR INFORMAR O PRAZO DE ENTREGA NA SELEÇAO AUTOMATICA !"},
    {"CMBRETIRA", "FAVOR INFORMAR A ENTREGA NA SELEÇAO AUTOMATICA !"},
    {"TXTLUCROVDA", "FAVOR INFORMAR A MARGEM DE LUCRO PADRÃO DE VENDA !"},
    {"TXTLUCROREVDA", "FAVOR INFORMAR A MARGEM DE LUCRO PADRÃO DE REVENDA !"},
};

// ---- Finance -------------------------------------------------------------------------------

const Elemento ELEM_FINANCEIRO[] = {
    {Elem::Aba, "FRAGERAL_PAGINA", nullptr, "GERAL"},
    {Elem::Abas, "TABDETALHE", "FRAGERAL_PAGINA"},
    {Elem::Aba, "FRAGERAL", "TABDETALHE", "GERAL"},
    {Elem::Texto, "TXTTROCOMAXIMO", "FRAGERAL", "TROCO MAXIMO .:"},
    {Elem::Combo, "CMBMOEDA_ORIGINAL", "FRAGERAL", "MOEDA PADRÃO"},
    {Elem::Rotulo, "LBLcMO", "FRAGERAL"},
    {Elem::Quadro, "FRADCC", "FRAGERAL", "DCC"},
    {Elem::Combo, "CMBDIAS", "FRADCC", "DIAS DE ATRASO .:"},
    {Elem::Quadro, "FRAFINANCIAMENTO", "FRAGERAL", "FINANCIAMENTO -TAXA DE JUROS /TARIFAS "},
    {Elem::Texto, "TXTPAR_MAX", "FRAFINANCIAMENTO", "PARCELA -Max"},
    {Elem::Texto, "TXTPAR_MIN", "FRAFINANCIAMENTO", "PARCELA -Min"},
    {Elem::Texto, "TXTTAR_CADE", "FRAFINANCIAMENTO", "TARIFA DE CADASTRO"},
    {Elem::Texto, "TXTTAXAJRMAX", "FRAFINANCIAMENTO", "TAXA  DE JUROS -Max"},
    {Elem::Texto, "TXTTAXAJRMIN", "FRAFINANCIAMENTO", "TAXA  DE JUROS -Min"},
    {Elem::Texto, "TXTTAXAJR", "FRAFINANCIAMENTO", "TAXA  DE JUROS"},
    {Elem::Combo, "CMBTIPOJR", "FRAFINANCIAMENTO", "TIPO DE JUROS"},
    {Elem::Quadro, "FRAGERAL_TELAMOEDA", "FRAGERAL", "OPÇAO TELA MOEDA AO ABRIR O SISTEMA -ID_TMO"},
    {Elem::Opcao, "OPTELAMOEDA1", "FRAGERAL_TELAMOEDA",
     "1-HABILITA ,TODA A VEZ QUE ENTRAR NO SISTEMA PELA PRIMEIRA VEZ A TELA MOEDA PARA ATUALIZAR A COTAÇAO"},
    {Elem::Opcao, "OPTELAMOEDA2", "FRAGERAL_TELAMOEDA", "2-NAO HABILITA A TELA MOEDA AO ENTRAR NO SISTEMA ", true},
    {Elem::Opcao, "OPTELAMOEDA3", "FRAGERAL_TELAMOEDA", "3-HABILITA DETERMINADO HORARIO PARA ENTRAR A TELA DA MOEDA "},
    {Elem::Texto, "TXTDHRMO", "FRAGERAL_TELAMOEDA"},
    {Elem::Aba, "FRARECEITA_FATURAMENTO", "TABDETALHE", "&OPERAÇÃO FINANCEIRA"},
    {Elem::Aba, "FRACONTAS", "TABDETALHE", "CONTAS"},
    {Elem::Quadro, "FRACONTAS_MOVIMENTO", "FRACONTAS", "CONFIGURAÇÃO DE ACESSO AS CONTAS DE MOVIMENTO"},
    {Elem::Opcao, "OPTCTA1", "FRACONTAS_MOVIMENTO", "1-CONTA INTERNA", true},
    {Elem::Opcao, "OPTCTA2", "FRACONTAS_MOVIMENTO", "2-CAIXA CENTRAL + COFRE"},
    {Elem::Opcao, "OPTCTA3", "FRACONTAS_MOVIMENTO", "3-CAIXA CENTRAL + COFRE +  CONTA INTERNA"},
    {Elem::Opcao, "OPTCTA4", "FRACONTAS_MOVIMENTO", "4-CAIXA CENTRAL + COFRE +  CAIXA VENDA"},
    {Elem::Opcao, "OPTCTA5", "FRACONTAS_MOVIMENTO", "5-CAIXA CENTRAL + COFRE +  CAIXA VENDA + CONTA INTERNA"},
    {Elem::Quadro, "FRAREGISTRO", "FRAGERAL_PAGINA", "REGISTRO"},
    {Elem::Rotulo, "", "FRAREGISTRO", "REGISTRADO PARA:"},
    {Elem::Rotulo, "LBLREGISTRO", "FRAREGISTRO"},
    {Elem::Aba, "FRADESPESA", nullptr, "DESPESA"},
    {Elem::Abas, "TABDESPESA", "FRADESPESA"},
    {Elem::Aba, "FRADESPESA_GERAL", "TABDESPESA", "GERAL"},
    {Elem::Aba, "FRADESPESA_PAGAMENTO", "TABDESPESA", "PAGAMENTO"},
    {Elem::Aba, "FRADESPESA_DUPLICATA", "TABDESPESA", "DUPLICATA"},
    {Elem::Aba, "FRARECEITA", nullptr, "RECEITA"},
    {Elem::Abas, "TABRECEITA", "FRARECEITA"},
    {Elem::Aba, "FRARECEITA_GERAL", "TABRECEITA", "GERAL"},
    {Elem::Aba, "FRARECEITA_COBRANCA", "TABRECEITA", "COBRANÇA"},
    {Elem::Quadro, "FRARECEITA_COBRANCA_CHEQUE", "FRARECEITA_COBRANCA", "COBRANÇA CHEQUE"},
    {Elem::Opcao, "OPTCHQ1", "FRARECEITA_COBRANCA_CHEQUE", "1-CONSISTIR TODOS OS DADOS DO CHEQUE", true},
    {Elem::Opcao, "OPTCHQ2", "FRARECEITA_COBRANCA_CHEQUE", "2-NÃO CONSITIR DADOS DO CHEQUE"},
    {Elem::Quadro, "FRACARATO_CREDITO", "FRARECEITA_COBRANCA", "CARTAO DE CREDITO"},
    {Elem::Opcao, "OPTCARTAO_MANUAL1", "FRACARATO_CREDITO", "1-LANÇAMENTO MANUAL", true},
    {Elem::Opcao, "OPTCARTAO_TEF2", "FRACARATO_CREDITO", "2-TEF"},
    {Elem::Aba, "FRARECEITA_FATURA", "TABRECEITA", "FATURA"},
};
const Ligacao LIGA_FINANCEIRO[] = {
    {"cMO", Liga::Codigo, "CMBMOEDA_ORIGINAL", nullptr, nullptr, nullptr, nullptr, "LBLcMO", "FIN_MOEDA", "cMO",
     "MOEDA_ORIGINAL", nullptr, "CMBMOEDA_ORIGINAL_Click", 5},
    {"IDC_CTA", Liga::Opcoes, "OPTCTA1=1|OPTCTA2=2|OPTCTA3=3|OPTCTA4=4|OPTCTA5=5"},
    {"IDC_TMO", Liga::Opcoes, "OPTELAMOEDA1=1|OPTELAMOEDA2=2|OPTELAMOEDA3=3"},
    {"IDC_CHQ", Liga::Opcoes, "OPTCHQ1=1|OPTCHQ2=2"},
    {"IDC_CCT", Liga::Opcoes, "OPTCARTAO_MANUAL1=1|OPTCARTAO_TEF2=2"},
    {"TROCOMAXIMO", Liga::Decimal, "TXTTROCOMAXIMO"},
    {"TAXAJR", Liga::Decimal, "TXTTAXAJR"},
    {"TAXAJRMAX", Liga::Decimal, "TXTTAXAJRMAX"},
    {"TAXAJRMIN", Liga::Decimal, "TXTTAXAJRMIN"},
    // "S" shows "SIMPLES", any other stored kind "COMPOSTO".
    {"TPJR", Liga::ComboValor, "CMBTIPOJR", "SIMPLES=S|COMPOSTO=C", "C", nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr, "COMPOSTO"},
    {"TAR_CADE", Liga::Decimal, "TXTTAR_CADE"},
    {"DIASATRASO", Liga::ComboNumero, "CMBDIAS"},
    {"SIT_REG", Liga::Fixo, "E"},
};
const Lista LISTA_FINANCEIRO[] = {
    {"CMBMOEDA_ORIGINAL", nullptr, nullptr, "FIN_MOEDA", "MOEDA_ORIGINAL"},
    {"CMBDIAS", "1 DIA|2 DIAS|3 DIAS|4 DIAS|5 DIAS|6 DIAS|7 DIAS|8 DIAS|9 DIAS|10 DIAS"},
    {"CMBTIPOJR", "COMPOSTO|SIMPLES"},
};
const Verificacao VERIF_FINANCEIRO[] = {
    {"TXTTAXAJRMIN", "FAVOR INFORMAR O  JR MINIMO NO PARAMETRO  !"},
    {"TXTTAXAJRMAX", "FAVOR INFORMAR O  JR MAXIMO !"},
    {"TXTTAXAJR", "FAVOR INFORMAR O JUROS ATUAL !"},
    {"TXTPAR_MAX", "FAVOR INFORMAR O MAXIMO DE PARCELAS PERMITIDO !"},
    {"TXTPAR_MIN", "FAVOR INFORMAR O O MINIMO DE PARCELAS PERMITIDO !"},
    {"TXTTAR_CADE", "FAVOR INFORMAR A TARIFA DE CADASTRO !"},
    {"CMBDIAS", "FAVOR INFORMAR OS DIAS DE ATRASO PARA IR PARA O DCC !"},
};
const char *const LEGENDAS_OPFI[] = {
    "1-ACERTO",           "2-ANTECIPADO",         "3-BOLETO BANCARIO",          "4-CARTÃO DE CREDITO",
    "5-CARTÃO DE DEBITO", "6-CHEQUE",             "7-CONTRA RECIBO",            "8-CONVENIO",
    "9-CORTESIA",         "10-CREDITO CONTA CORRENTE", "11-DEBITO AUTOMATICO", "12-DEBITO CONTA CORRENTE",
    "13-CREDITO FINANCIADORA", "14-DINHEIRO",     "15-ESPECIAL",                "16-FINANCIAMENTO",
    "17-MOEDA",           "18-NOTA PROMISORIA",   "19-VALE COMBUSTIVEL",        "20-VALE PRESENTE",
    "21-CARTA DE CREDITO", "22-VALE ALIMENTAÇÃO", "23-VALE REFEIÇÃO",           "24-TAG PAGAMENTO",
    "25-DESCONTO PROMOCIONAL", "26-CARTÃO CREDITO LOJA", "27-CREDITO PROPRIO EMPRESA"};
const bool MARCADAS_OPFI[] = {true, true, true, true, true,  true,  true,  true,  true,
                              true, true, true, true, true,  true,  true,  true,  true,
                              false, false, true, false, false, false, false, false, false};
const CaixasLinhas OPFI{"KORVANDE", "FINZTR_OPFI", "OPFI", "SIT_REG", "E", "I", "CHKOPFI_", "FRARECEITA_FATURAMENTO",
                        N(LEGENDAS_OPFI), LEGENDAS_OPFI, MARCADAS_OPFI};

// ---- Billing --------------------------------------------------------------------------------

const Elemento ELEM_FATURAMENTO[] = {
    {Elem::Aba, "FRAGERAL", nullptr, "GERAL"},
    {Elem::Quadro, "FRAREGISTRO", "FRAGERAL", "REGISTRO"},
    {Elem::Rotulo, "", "FRAREGISTRO", "REGISTRADO PARA:"},
    {Elem::Rotulo, "LBLREGISTRO", "FRAREGISTRO"},
    {Elem::Quadro, "FRAGERAL_VENDA", "FRAGERAL", "VENDA A PRAZO"},
    {Elem::Opcao, "OPTVDANAO", "FRAGERAL_VENDA", "NÃO INCLUIR JUROS", true},
    {Elem::Opcao, "OPTVDASIM", "FRAGERAL_VENDA", "INCLUIR JUROS "},
    {Elem::Quadro, "FRAGERAL_TELAMOEDA", "FRAGERAL", "OPÇAO TELA MOEDA AO ABRIR O SISTEMA "},
    {Elem::Opcao, "OPTELAMOEDA1", "FRAGERAL_TELAMOEDA",
     "HABILITA ,TODA A VEZ QUE ENTRAR NO SISTEMA PELA PRIMEIRA VEZ A TELA MOEDA PARA ATUALIZAR A COTAÇAO"},
    {Elem::Opcao, "OPTELAMOEDA2", "FRAGERAL_TELAMOEDA", "NAO HABILITA A TELA MOEDA AO ENTRAR NO SISTEMA ", true},
    {Elem::Opcao, "OPTELAMOEDA3", "FRAGERAL_TELAMOEDA", "HABILITA DETERMINADO HORARIO PARA ENTRAR A TELA DA MOEDA "},
    {Elem::Texto, "Text1", "FRAGERAL_TELAMOEDA"},
    {Elem::Quadro, "FRAGERAL_OPCAIXA", "FRAGERAL", "OPERAÇÃO DO CAIXA"},
    {Elem::Opcao, "OPTCXNORMAL", "FRAGERAL_OPCAIXA", "NÃO UITILIZAR CAIXA CENTRAL"},
    {Elem::Opcao, "OPTCXCENTRAL", "FRAGERAL_OPCAIXA", "UTILIZAR CAIXA CENTRAL", true},
    {Elem::Quadro, "FRACAIXACENTRAL", "FRAGERAL_OPCAIXA", "CAIXA CENTRAL"},
    {Elem::Combo, "CMBCAIXACENTRAL", "FRACAIXACENTRAL"},
    {Elem::Aba, "FRADESPESA", nullptr, "DESPESA"},
    {Elem::Abas, "TABDESPESA", "FRADESPESA"},
    {Elem::Aba, "FRADESPESA_GERAL", "TABDESPESA", "GERAL"},
    {Elem::Quadro, "FRADESPESA_GERAL_OPFI", "FRADESPESA_GERAL", "PAGAMENTOS"},
    {Elem::Rotulo, "", "FRADESPESA_GERAL_OPFI", "MARQUE OS PAGAMENTOS QUE DESEJA UTILIZAR NO SISTEMA"},
    {Elem::Rotulo, "", "FRADESPESA_GERAL_OPFI", "DEFAULT -DINHEIRO -CHEQUE-ACERTO-TR.ELETRONICA -MOEDA"},
    {Elem::Caixa, "Check1", "FRADESPESA_GERAL_OPFI", "CARTAO DE CREDITO"},
    {Elem::Caixa, "Check2", "FRADESPESA_GERAL_OPFI", "CARTAO DE DEBITO"},
    {Elem::Aba, "FRADESPESA_PAGAMENTO", "TABDESPESA", "PAGAMENTO"},
    {Elem::Aba, "FRADESPESA_DUPLICATA", "TABDESPESA", "DUPLICATA"},
    {Elem::Aba, "FRARECEITA", nullptr, "RECEITA"},
    {Elem::Abas, "TABRECEITA", "FRARECEITA"},
    {Elem::Aba, "FRARECEITA_GERAL", "TABRECEITA", "GERAL"},
    {Elem::Quadro, "FRARECEITA_GERAL_OPFI", "FRARECEITA_GERAL", "COBRANÇA"},
    {Elem::Rotulo, "", "FRARECEITA_GERAL_OPFI", "MARQUE OS PAGAMENTOS QUE DESEJA UTILIZAR NO SISTEMA"},
    {Elem::Rotulo, "", "FRARECEITA_GERAL_OPFI", "DEFAULT -DINHEIRO -CHEQUE-ACERTO-TR.ELETRONICA -MOEDA-ESPECIAL - ANTECIPADO"},
    {Elem::Caixa, "Check3", "FRARECEITA_GERAL_OPFI", "CARTAO DE DEBITO"},
    {Elem::Caixa, "Check4", "FRARECEITA_GERAL_OPFI", "CARTAO DE CREDITO"},
    {Elem::Caixa, "Check5", "FRARECEITA_GERAL_OPFI", "CONVENIO"},
    {Elem::Quadro, "Frame1", "FRARECEITA_GERAL_OPFI",
     "CONTA-HABILITAR CONTAS DE TRANSFERNCIA PARA CONTROLE INTERNO -DINHEIRO"},
    {Elem::Opcao, "Option1", "Frame1", "CAIXA CENTRAL"},
    {Elem::Opcao, "Option2", "Frame1", "CONTA INTERNA", true},
    {Elem::Opcao, "Option3", "Frame1", "CAIXA CENTRAL + CONTA INTERNA"},
    {Elem::Aba, "FRARECEITA_FATURAMENTO", "TABRECEITA", "FATURAMENTO"},
    {Elem::Quadro, "FRAFATURAMENTO", "FRARECEITA_FATURAMENTO", "OPCAO TELA FATURAMENTO"},
    {Elem::Opcao, "OPTFATCLI", "FRAFATURAMENTO", "HABILITA SELECAO POR CLIENTE", true},
    {Elem::Opcao, "OPTFATTIPO", "FRAFATURAMENTO", "HABILITA SELECAO POR TIPO DE FATURAMENTO"},
    {Elem::Quadro, "FRACARTAO", "FRARECEITA_FATURAMENTO", "COBRANÇA CARTAO"},
    {Elem::Combo, "CMBLANCACARTAO", "FRACARTAO", "LANÇAMENTO CREDITO/ DEBITO"},
    {Elem::Quadro, "Frame6", "FRARECEITA_FATURAMENTO", "FATURAMENTO"},
    {Elem::Opcao, "OPTCXNAO", "Frame6", "NÃO HABILITAR O CAIXA"},
    {Elem::Opcao, "OPTCXSIM", "Frame6", "HABILITAR CAIXA AO ENTRAR", true},
    {Elem::Aba, "FRARECEITA_COBRANCA", "TABRECEITA", "COBRANÇA"},
    {Elem::Quadro, "FRARECEITA_COBRANCA_CHEQUE", "FRARECEITA_COBRANCA", "COBRANÇA CHEQUE"},
    {Elem::Opcao, "OPTCONSITES", "FRARECEITA_COBRANCA_CHEQUE", "CONSISTIR TODOS OS DADOS DO CHEQUE", true},
    {Elem::Opcao, "OPTCONSISTEN", "FRARECEITA_COBRANCA_CHEQUE", "NÃO CONSITIR DADOS DO CHEQUE"},
    {Elem::Combo, "CMBLANCACH", "FRARECEITA_COBRANCA_CHEQUE", "LANÇAMENTO DOS CHEQUES"},
};
const Ligacao LIGA_FATURAMENTO[] = {
    {"TELAMOEDA", Liga::Opcoes, "OPTELAMOEDA1=A|OPTELAMOEDA2=B|OPTELAMOEDA3=C"},
    {"SELFATCLI", Liga::Opcoes, "OPTFATCLI=C|OPTFATTIPO=F", nullptr, "F"},
    {"VENDA_JR", Liga::Opcoes, "OPTVDANAO=N|OPTVDASIM=S", nullptr, "S"},
    {"CONSISTE_CH", Liga::Opcoes, "OPTCONSISTEN=N|OPTCONSITES=S", nullptr, "S"},
    {"LANCA_CH", Liga::Combo, "CMBLANCACH"},
    {"LANCA_CC", Liga::Combo, "CMBLANCACARTAO"},
    {"CXCTRAL", Liga::Opcoes, "OPTCXCENTRAL=S|OPTCXNORMAL=N", nullptr, "N"},
    {"CXCTRAL_TP", Liga::Combo, "CMBCAIXACENTRAL", nullptr, nullptr, "OPTCXCENTRAL", "N"},
    {"FATCX", Liga::Opcoes, "OPTCXSIM=S|OPTCXNAO=N", nullptr, "N"},
    {"SIT_REG", Liga::Fixo, "E"},
};
const Lista LISTA_FATURAMENTO[] = {
    {"CMBLANCACARTAO", "MANUAL|MAQUINA", "MANUAL"},
    {"CMBLANCACH", "MANUAL|CMC7", "MANUAL"},
    {"CMBCAIXACENTRAL", "UNICO|MULTIPLO"},
};
const Verificacao VERIF_FATURAMENTO[] = {
    {"CMBLANCACARTAO", "FAVOR INFORMAR A FORMA QUE SERA LANÇADO OS CARTAOES DE CREDITO E DEBITO !"},
    {"CMBLANCACH", "FAVOR INFORMAR SE UTILIZA OU NAO CMC7 PARA LANÇAR CHEQUE !"},
};
const Visibilidade VIS_FATURAMENTO[] = {{"OPTCXCENTRAL", nullptr, "FRACAIXACENTRAL"}};

// ---- Technical service ------------------------------------------------------------------------

const Elemento ELEM_SERVAT[] = {
    {Elem::Aba, "FRAGERAL", nullptr, "Dados Gerais Serviço"},
    {Elem::Quadro, "FRALUCROSERV", "FRAGERAL", "LUCRO SERVIÇO %"},
    {Elem::Texto, "TXTLUCROSERV", "FRALUCROSERV"},
    {Elem::Quadro, "FRAPRAZOSERVN", "FRAGERAL", "PRAZO NORMAL DE  MANUTENÇÃO"},
    {Elem::Texto, "TXTPRAZOSERVN", "FRAPRAZOSERVN", "DIAS"},
    {Elem::Quadro, "FRAPARAMETROSERVHMM", "FRAGERAL", "HORA MAXIMA"},
    {Elem::Texto, "TXTHMAX", "FRAPARAMETROSERVHMM"},
    {Elem::Quadro, "FRAPARAMETROSERVTMM", "FRAGERAL", "TMM-TEMPO MEDIO DE MANUTENÇÃO"},
    {Elem::Texto, "TXTTMM", "FRAPARAMETROSERVTMM", "DIAS"},
    {Elem::Aba, "FRATECNICO", nullptr, "Técnico"},
    {Elem::Quadro, "FRACONSISTE", "FRATECNICO", ""},
    {Elem::Caixa, "CHKINFOSERV", "FRACONSISTE", "GERAR DADOS DE INFORMAÇÃO DO SISTEMA-INFOSERVICE", true},
    {Elem::Caixa, "CHKCSTE_QTDE", "FRACONSISTE", "CONSISTE A QTDE DE ITEMS(ORDEM DE SERVIÇO) EM ABERTOS NO SISTEMA",
     true},
    {Elem::Caixa, "CHKCSTE_DIA", "FRACONSISTE", "CONSISTE SE NÃO TEM SERVIÇO DO DIA ANTERIOR PARADO ", true},
    {Elem::Caixa, "CHKCSTE_TEMPO", "FRACONSISTE", "CONSISTE TEMPO DE LANÇAMENTO TÉCNICO", true},
    {Elem::Quadro, "FRAQTDEOS", "FRACONSISTE", "QTDE DE OS"},
    {Elem::Texto, "TXTQTDE_OS", "FRAQTDEOS", "QTDE"},
    {Elem::Quadro, "FRAHORATECNICA", "FRATECNICO", "HORA TECNICA"},
    {Elem::Combo, "CMBHORATECNICA", "FRAHORATECNICA"},
    {Elem::Oculto, "LBLIDhtc", "FRAHORATECNICA"},
    {Elem::Quadro, "FRAVALORHORA", "FRAHORATECNICA", "VALOR DA HORA TECNICA"},
    {Elem::Texto, "TXTVLHORATECNICA", "FRAVALORHORA"},
    {Elem::Aba, "FRASUPERVISOR", nullptr, "Supervisor Técnico"},
    {Elem::Aba, "FRAORDEMPRODUCAO", nullptr, "Ordem de Produção"},
    {Elem::Aba, "FRACOMISSAOSERVICO", nullptr, "Comissão Serviço"},
    {Elem::Quadro, "FRACOMISSAOSERVICOS", "FRACOMISSAOSERVICO", "COMISSÃO DE SERVIÇOS"},
    {Elem::Combo, "CMBCMVSERV", "FRACOMISSAOSERVICOS", "HABILITA COMISSÃO DE SERVIÇO .:"},
    {Elem::Quadro, "FRACOMISSAO", "FRACOMISSAOSERVICOS", ""},
    {Elem::Texto, "TXTpCS_TEC", "FRACOMISSAO", "PERCENTUAL DE COMISSAO DO TÉCNICO"},
    {Elem::Texto, "TXTpCS_STEC", "FRACOMISSAO", "PERCENTUAL DE COMISSAO DO SUPERVISOR TÉCNICO"},
    {Elem::Combo, "CMBMCCS", "FRACOMISSAO", "MODELO DE CALCULO DO VALOR DA COMISSÃO"},
    {Elem::Oculto, "LBLMCCS", "FRACOMISSAO"},
};
const Ligacao LIGA_SERVAT[] = {
    {"CMVSERV", Liga::ComboValor, "CMBCMVSERV", "SIM=S|NÃO=N", "N"},
    {"pCS_TEC", Liga::Decimal, "TXTpCS_TEC"},
    {"pCS_STEC", Liga::Decimal, "TXTpCS_STEC"},
    {"MCCS", Liga::Codigo, "CMBMCCS", nullptr, nullptr, nullptr, nullptr, "LBLMCCS", "confdru_revservinfo_mccs", "MCCS",
     "MODELO_CALCULO", nullptr, "CMBMCCS_Click", 16},
    {"PRAZOSERVN", Liga::Texto, "TXTPRAZOSERVN"},
    {"CSTE_TEMPO", Liga::Caixa, "CHKCSTE_TEMPO", "S|N"},
    {"CSTE_DIA", Liga::Caixa, "CHKCSTE_DIA", "S|N"},
    {"CSTE_QTDE", Liga::Caixa, "CHKCSTE_QTDE", "S|N"},
    {"QTDE_POS", Liga::Texto, "TXTQTDE_OS"},
    {"IDhtc", Liga::Codigo, "CMBHORATECNICA", nullptr, nullptr, nullptr, nullptr, "LBLIDhtc",
     "confdru_revservinfo_idhtc", "IDhtc", "TIPO_CALCULO", nullptr, "CMBHORATECNICA_Click", 14},
    {"vHTECNICA", Liga::Decimal, "TXTVLHORATECNICA"},
    {"LC_SERV", Liga::Decimal, "TXTLUCROSERV"},
    {"HMAX", Liga::Texto, "TXTHMAX"},
    {"TMM", Liga::Texto, "TXTTMM"},
    {"INFOSERVICE", Liga::Caixa, "CHKINFOSERV", "S|N"},
};
const Lista LISTA_SERVAT[] = {
    {"CMBHORATECNICA", nullptr, nullptr, "confdru_revservinfo_idhtc", "TIPO_CALCULO", "CONFDRU"},
    {"CMBCMVSERV", "SIM|NÃO"},
    {"CMBMCCS", nullptr, nullptr, "confdru_revservinfo_mccs", "MODELO_CALCULO", "CONFDRU"},
};
const char *const MSG_MODELO = "FAVOR INFORMAR O MODELO DE CALCULO DA COMISSAO !";
const Verificacao VERIF_SERVAT[] = {
    // The hour's value is asked only where it can be typed: hour type 1.
    {"TXTVLHORATECNICA", "FAVOR INFORMAR O VALOR DA HORA TECNICA !", "LBLIDhtc", "1"},
    {"TXTHMAX", "FAVOR INFORMAR O  O HMAX,A HORA MAX PERMITIDA PARA UN SEM DEFEITO E SEM CONSERTO !"},
    {"TXTTMM", "FAVOR INFORMAR O TEMPO MEDIO DE MANUTENÇÃO !"},
    {"CMBCMVSERV", "FAVOR INFORMAR SE HABILITA OU NÃO A COMISSÃO DE SERVIÇO !"},
    {"TXTpCS_TEC", MSG_MODELO, "CMBCMVSERV", "SIM"},
    {"TXTpCS_STEC", MSG_MODELO, "CMBCMVSERV", "SIM"},
    {"CMBMCCS", MSG_MODELO, "CMBCMVSERV", "SIM"},
    {"CMBHORATECNICA", "FAVOR INFORMAR O TIPO DE OBTENÇÃO DA HORA TECNICA !"},
};
const Visibilidade VIS_SERVAT[] = {{"CMBCMVSERV", "SIM", "FRACOMISSAO"},
                                   {"LBLIDhtc", "1", "FRAVALORHORA"},
                                   {"CHKCSTE_QTDE", nullptr, "FRAQTDEOS"}};

// ---- Receiving and dispatch, and its copies -----------------------------------------------------
// The copies show and write the same row without the outgoing fiscal
// document options, which stand last in each table.

const Elemento ELEM_DEREC[] = {
    {Elem::Aba, "FRAGERAL", nullptr, "GERAL"},
    {Elem::Quadro, "FRAREGISTRO", "FRAGERAL", "REGISTRO"},
    {Elem::Rotulo, "", "FRAREGISTRO", "REGISTRADO PARA:"},
    {Elem::Rotulo, "LBLREGISTRO", "FRAREGISTRO"},
    {Elem::Aba, "FRAENTRADA", nullptr, "ENTRADA"},
    {Elem::Abas, "TABENTRADA", "FRAENTRADA"},
    {Elem::Aba, "FRAENTRADA_RECEBIMENTO", "TABENTRADA", "RECEBIMENTO"},
    {Elem::Texto, "TXTDIAS_RMR", "FRAENTRADA_RECEBIMENTO", "DIAS-RMR"},
    {Elem::Rotulo, "", "FRAENTRADA_RECEBIMENTO",
     "DIAS RMR -TEMPO PERMITIDO EM DIAS ,PARA NÃO BLOQUEAR O ENVIO DO PROTOCOLO RMR,APOS ESTE PRAZO ,SOMENTE SERA "
     "ENVIADO RMR SE FOR ENVIADO O PROTOCOLO ATRAZADO"},
    {Elem::Aba, "FRAENTRADA_RMERC", "TABENTRADA", "RMERC"},
    {Elem::Aba, "FRAENTRADA_OUTROS", "TABENTRADA", "OUTROS"},
    {Elem::Aba, "FRASAIDA", nullptr, "SAIDA"},
    {Elem::Abas, "TABSAIDA", "FRASAIDA"},
    {Elem::Aba, "FRASAIDA_EMBALAGEM", "TABSAIDA", "EMBALAGEM"},
    {Elem::Caixa, "CHKEMB", "FRASAIDA_EMBALAGEM", "HABILITA O CHECKLIST NA EMBALAGEM"},
    {Elem::Texto, "TXTDIAS_RME", "FRASAIDA_EMBALAGEM", "DIAS-RME"},
    {Elem::Rotulo, "", "FRASAIDA_EMBALAGEM",
     "DIAS RME -TEMPO PERMITIDO EM DIAS ,PARA NÃO BLOQUEAR O RECEBIMENTO DO PROTOCOLO RME,APOS ESTE PRAZO ,SOMENTE "
     "SERA LIBERADO RME SE FOR RECEBIDO O PROTOCOLO ATRAZADO"},
    {Elem::Texto, "TXTvHREMB", "FRASAIDA_EMBALAGEM", "VALOR HORA EMBALADOR"},
    {Elem::Rotulo, "", "FRASAIDA_EMBALAGEM",
     "VALOR DA HORA DO EMBALADOR-DEFINIR O VALOR ,PARA OBTER DADOS ESTATISTICOS E DE CUSTOS"},
    {Elem::Aba, "FRASAIDA_EXPEDICAO", "TABSAIDA", "EXPEDIÇÃO"},
    {Elem::Combo, "CMBTIPOEMISSAOPRNF", "FRASAIDA_EXPEDICAO", "TIPO DE EMISSÃO DE PRENOTA"},
    {Elem::Oculto, "LBLTe_PRNF", "FRASAIDA_EXPEDICAO"},
    {Elem::Aba, "FRASAIDA_CTRLSAIDA", "TABSAIDA", "CTRLSAIDA"},
    // Outgoing fiscal document options: the receiving screen only.
    {Elem::Caixa, "CHKREGISTRO", "FRASAIDA_EXPEDICAO",
     "REGISTRAR O DOCUMENTO FISCAL DE SAIDA PARA A EMISSÃO DA ETIQUETA DE VOLUME"},
    {Elem::Quadro, "FRASAIDA_EXPEDICAO_LIBERAR", "FRASAIDA_EXPEDICAO", "LIBERAR PRODUTO CTRL DE SAIDA"},
    {Elem::Opcao, "OPTRDFe_LD_SIM", "FRASAIDA_EXPEDICAO_LIBERAR",
     "EXECUTAR A LIBERAÇÃO DO DOCUMENTO PARA CONFERENCIA DE MATERIAL", true},
    {Elem::Opcao, "OPTRDFe_LD_NAO", "FRASAIDA_EXPEDICAO_LIBERAR", "LIBERAR O MATERIAL DIRETO PROCESSO CTRLSAIDA"},
    {Elem::Quadro, "FRAVOLUME", "FRASAIDA_EXPEDICAO_LIBERAR", "VOLUME"},
    {Elem::Opcao, "OPTVOL_SIM", "FRAVOLUME", "IDENTIFICAR OS VOLUMES -INFORMANDO A SUA LOCALIZAÇÃO", true},
    {Elem::Opcao, "OPTVOL_NAO", "FRAVOLUME", "NÃO IDENTIFICAR"},
    {Elem::Quadro, "FRASAIDA_EXPEDICAO_REGISTRO", "FRASAIDA_EXPEDICAO", "OPÇOES DE REGISTRO"},
    {Elem::Opcao, "OPTRDFe_OP_LOTE", "FRASAIDA_EXPEDICAO_REGISTRO", "LOTE"},
    {Elem::Opcao, "OPTRDFe_OP_CHAVE", "FRASAIDA_EXPEDICAO_REGISTRO", "CHAVE ACESSO", true},
};
const int ELEM_DEREC_COPIA = 23;  // the elements before the outgoing document options
const Ligacao LIGA_DEREC[] = {
    {"CKL_EMB", Liga::Caixa, "CHKEMB", "SIM|NAO"},
    {"DIAS_RME", Liga::Inteiro, "TXTDIAS_RME"},
    {"DIAS_RMR", Liga::Inteiro, "TXTDIAS_RMR"},
    // The display names the stored type from its table; choosing an item
    // maps the three fixed items, and any other text keeps the code.
    {"Te_PRNF", Liga::Codigo, "CMBTIPOEMISSAOPRNF", nullptr, nullptr, nullptr, nullptr, "LBLTe_PRNF",
     "ZTR_PRENOTA_IDtipo", "IDtPRNF", "TIPO_EMISSAOPRNF", nullptr, "CMBTIPOEMISSAOPRNF", 16,
     "1-FORMULARIO PRENOTA=1|2-ATRAVES DO RME-SOMENTE=2|3-AUTOMATICO=3"},
    {"vHREMB", Liga::Decimal, "TXTvHREMB"},
    {"RDFe", Liga::Caixa, "CHKREGISTRO", "S|N"},
    // Any stored value but 'S' chooses the "no" option.
    {"RDFe_LD", Liga::Opcoes, "OPTRDFe_LD_SIM=S|OPTRDFe_LD_NAO=N", nullptr, "N", "CHKREGISTRO", "N", nullptr,
     nullptr, nullptr, nullptr, "OPTRDFe_LD_NAO"},
    {"RDFe_LDVOL", Liga::Opcoes, "OPTVOL_SIM=S|OPTVOL_NAO=N", nullptr, "N", "CHKREGISTRO|OPTRDFe_LD_SIM", "N",
     nullptr, nullptr, nullptr, nullptr, "OPTVOL_NAO"},
};
const int LIGA_DEREC_COPIA = 5;
const Lista LISTA_DEREC[] = {
    {"CMBTIPOEMISSAOPRNF", "1-FORMULARIO PRENOTA|2-ATRAVES DO RME-SOMENTE|3-AUTOMATICO"}};
const Verificacao VERIF_DEREC[] = {
    {"TXTDIAS_RME", "POR FAVOR INFORMAR OS DIAS DE RME !"},
    {"TXTDIAS_RMR", "POR FAVOR INFORMAR OS DIAS DE RMR !"},
    {"CMBTIPOEMISSAOPRNF", "POR FAVOR INFORMAR O TIPO DE EMISSÃO DE PRENOTA !"},
    {"TXTvHREMB", "POR FAVOR INFORMAR O VALOR DA MAO DE OBRA DO EMBALADOR !"},
};
const Visibilidade VIS_DEREC[] = {{"CHKREGISTRO", nullptr, "FRASAIDA_EXPEDICAO_LIBERAR"},
                                  {"OPTRDFe_LD_SIM", nullptr, "FRAVOLUME"}};

// ---- The profiles ------------------------------------------------------------------------------
// The boxes with a key rule of their own (every other box takes every key).
const RegraTeclas TECLAS_SERVAT[] = {{"TXTpCS_STEC", Teclas::DigitosEVirgula},
                                     {"TXTpCS_TEC", Teclas::DigitosEVirgula},
                                     {"TXTVLHORATECNICA", Teclas::DigitosEVirgula}};
const RegraTeclas TECLAS_DEREC[] = {{"TXTvHREMB", Teclas::SemPonto}};

// Routine numbers: load, identify, start, clear, lists, display, objects,
// buttons, checks, save, apply, alter, advance, exit, operation, cancel,
// operation kinds, loader.

const PerfilModulo PERFIS[] = {
    {{"SIS_FRMCONFESTOQUE", "CONFIGURAÇAO DO ESTOQUE", "PAINEL DE CONTROLE-ESTOQUE", LINHA1_SERVICO, "1840",
      "S101009", "BTSAIR_Click", "S101015", LINHAS_SERVICO},
     101, "CONFIG_ESTOQUE", "S101", 3, {0, 1, 11, 14, 5, 16, 13, 12, 4, 3, 7, 6, 8, 9, 17, 18, 0, 2},
     "GRAVAR_CONFDRU_ESTOQUE", "CONFDRU_ESTOQUE", "CRS", "CONFDRU", ELEM_ESTOQUE, N(ELEM_ESTOQUE), LIGA_ESTOQUE,
     N(LIGA_ESTOQUE), LISTA_ESTOQUE, N(LISTA_ESTOQUE), VERIF_ESTOQUE, N(VERIF_ESTOQUE), VIS_ESTOQUE, N(VIS_ESTOQUE),
     nullptr, 3, true, false, nullptr, false, nullptr, nullptr},
    {{"SIS_FRMCONFCOMPRA", "CONFIGURAÇAO DE COMPRA", "PAINEL DE CONTROLE-COMPRA",
      "1-PERMITE CONFIGURAR DADOS DE COMPRA", "1201", "S217008", "BTSAIR_Click", "S217002"},
     217, "CONFIG_COMPRA", "S217", 3, {0, 1, 10, 9, 5, 12, 11, 13, 4, 3, 6, 15, 7, 8, 14, 14, 0, 0},
     "GRAVAR_CONFDRU_COMPRA", nullptr, "CRS", "CONFDRU", ELEM_COMPRA, N(ELEM_COMPRA), nullptr, 0, nullptr, 0, nullptr,
     0, nullptr, 0, nullptr, 8, false, true, nullptr, false, nullptr, nullptr},
    {{"SIS_FRMCONFVENDAS", "CONFIGURANDO COMERCIO - VENDAS", "PAINEL DE CONTROLE-VENDAS",
      "1-PERMITE CONFIGURAR DADOS DO ESTOQUE DA EMPRESA", "1890", "S106005", "BtSair_Click", "S106010",
      LINHAS_VENDAS},
     106, "CONFIG_VENDAS", "S106", 3, {0, 1, 7, 6, 12, 13, 9, 8, 132, 11, 3, 2, 4, 5, 15, 15, 0, 14},
     "GRAVAR_CONFDRU_VENDAS", "CONFDRU_VENDAS", "CRS", "CONFDRU", ELEM_VENDAS, N(ELEM_VENDAS), LIGA_VENDAS,
     N(LIGA_VENDAS), LISTA_VENDAS, N(LISTA_VENDAS), VERIF_VENDAS, N(VERIF_VENDAS), nullptr, 0, nullptr, 4, true, false,
     "NAO", true, ATUALIZAR_CONFVENDAS, "ATUALIZAR_CONFVENDAS "},
    {{"SIS_FRMCONFFINANCEIRO", "CONFIGURAÇAO FINANCEIRO", "PAINEL DE CONTROLE-FINANCEIRO", LINHA1_FINANCEIRO, "1852",
      "S102002", "BTSAIR_Click", "S102003"},
     102, "CONFIG_FINANCEIRO", "S102", 3, {0, 1, 11, 11, 10, 15, 13, 12, 7, 6, 8, 4, 9, 2, 16, 17, 18, 5},
     "GRAVAR_CONFDRU_FINANCEIRO", "CONFDRU_FINANCEIRO", "cRSS", "CONFDRU", ELEM_FINANCEIRO, N(ELEM_FINANCEIRO),
     LIGA_FINANCEIRO, N(LIGA_FINANCEIRO), LISTA_FINANCEIRO, N(LISTA_FINANCEIRO), VERIF_FINANCEIRO,
     N(VERIF_FINANCEIRO), nullptr, 0, &OPFI, 6, true, false, nullptr, false, nullptr, nullptr},
    {{"SIS_FRMCONFFATURAMENTO", "CONFIGURAÇAO FINANCEIRO", "PAINEL DE CONTROLE-FATLOG", LINHA1_FINANCEIRO, "1853",
      "S488011", "BTSAIR_Click", "S488003"},
     488, "CONFIG_FINANCEIRO", "S488", 3, {0, 1, 13, 13, 12, 17, 15, 14, 8, 7, 9, 4, 10, 11, 20, 21, 0, 18},
     "GRAVAR_CONFIGURACAO", "CONFDRU_FINANCEIRO", "cRSS", "CONFDRU", ELEM_FATURAMENTO, N(ELEM_FATURAMENTO),
     LIGA_FATURAMENTO, N(LIGA_FATURAMENTO), LISTA_FATURAMENTO, N(LISTA_FATURAMENTO), VERIF_FATURAMENTO,
     N(VERIF_FATURAMENTO), VIS_FATURAMENTO, N(VIS_FATURAMENTO), nullptr, 6, true, false, nullptr, false,
     ATUALIZAR_CONFDRU, "ATUALIZAR_CONFDRU"},
    {{"SIS_FRMCONFIGURACAO_SERVAT", "CONFIGURAÇÃO MODULO SERVICO - REVENDA  ASISTENCIA TECNICA INFORMATICA",
      "PAINEL DE CONTROLE-SERVIÇO", LINHA1_SERVICO, "1202", "S-0105-00102", "BTSAIR_Click", "S-0105-00113",
      LINHAS_SERVICO},
     105, "CONFIG_SERVINFO", "S-0105-", 5, {0, 1, 2, 3, 4, 12, 6, 5, 7, 3, 130, 104, 129, 102, 9, 101, 0, 14},
     "GRAVAR_CONFDRU_REVSERVINFO", "CONFDRU_REVSERVINFO", "CRS", "CONFDRU", ELEM_SERVAT, N(ELEM_SERVAT), LIGA_SERVAT,
     N(LIGA_SERVAT), LISTA_SERVAT, N(LISTA_SERVAT), VERIF_SERVAT, N(VERIF_SERVAT), VIS_SERVAT, N(VIS_SERVAT), nullptr,
     8, false, false, "NÃO", false, nullptr, nullptr, TECLAS_SERVAT, N(TECLAS_SERVAT)},
    {{"SIS_FRMCONFDEREC", "PAINEL DE CONTROLE DEREC", "PAINEL DE CONTROLE-DEREC", LINHA1_SERVICO, "1800", "S219008",
      "BtSair_Click", "S219002", LINHAS_SERVICO},
     219, "CONFIG_DEREC", "S219", 3, {0, 1, 10, 13, 9, 14, 12, 11, 4, 3, 5, 6, 7, 8, 15, 20, 0, 16},
     "GRAVAR_CONFDRU_DEREC", "CONFDRU_DEREC", "CRS", "CONFDRU", ELEM_DEREC, N(ELEM_DEREC), LIGA_DEREC, N(LIGA_DEREC),
     LISTA_DEREC, N(LISTA_DEREC), VERIF_DEREC, N(VERIF_DEREC), VIS_DEREC, N(VIS_DEREC), nullptr, 5, true, false,
     nullptr, false, nullptr, nullptr, TECLAS_DEREC, N(TECLAS_DEREC)},
    {{"SIS_FRMCONFCTRLQ", "PAINEL DE CONTROLE -CTRLQ", "PAINEL DE CONTROLE-CTRLQ", LINHA1_SERVICO, "1900", "S378008",
      "BtSair_Click", "S378002", LINHAS_SERVICO},
     378, "CONFIG_DEREC", "S378", 3, {0, 1, 10, 13, 9, 14, 12, 11, 4, 3, 5, 6, 7, 8, 15, 15, 0, 16},
     "GRAVAR_CONFDRU_DEREC", "CONFDRU_DEREC", "CRS", "CONFDRU", ELEM_DEREC, ELEM_DEREC_COPIA, LIGA_DEREC,
     LIGA_DEREC_COPIA, LISTA_DEREC, N(LISTA_DEREC), VERIF_DEREC, N(VERIF_DEREC), nullptr, 0, nullptr, 5, true, false,
     nullptr, false, nullptr, nullptr, TECLAS_DEREC, N(TECLAS_DEREC)},
    {{"SIS_FRMCONFCTRLP", "PAINEL DE CONTROLE CTRLP", "PAINEL DE CONTROLE-CTRLP", LINHA1_SERVICO, "1910", "S379008",
      "BtSair_Click", "S379002", LINHAS_SERVICO},
     379, "CONFIG_DEREC", "S379", 3, {0, 1, 10, 13, 9, 14, 12, 11, 4, 3, 5, 6, 7, 8, 15, 15, 0, 16},
     "GRAVAR_CONFDRU_DEREC", "CONFDRU_DEREC", "CRS", "CONFDRU", ELEM_DEREC, ELEM_DEREC_COPIA, LIGA_DEREC,
     LIGA_DEREC_COPIA, LISTA_DEREC, N(LISTA_DEREC), VERIF_DEREC, N(VERIF_DEREC), nullptr, 0, nullptr, 5, true, false,
     nullptr, false, nullptr, nullptr, TECLAS_DEREC, N(TECLAS_DEREC)},
    {{"SIS_FRMCONFADM", "PAINEL DE CONTROLE ADM", "PAINEL DE CONTROLE-ADM", LINHA1_SERVICO, "1920", "S380008",
      "BtSair_Click", "S380002", LINHAS_SERVICO},
     380, "CONFIG_DEREC", "S380", 3, {0, 1, 10, 13, 9, 14, 12, 11, 4, 3, 5, 6, 7, 8, 15, 15, 0, 16},
     "GRAVAR_CONFDRU_DEREC", "CONFDRU_DEREC", "CRS", "CONFDRU", ELEM_DEREC, ELEM_DEREC_COPIA, LIGA_DEREC,
     LIGA_DEREC_COPIA, LISTA_DEREC, N(LISTA_DEREC), VERIF_DEREC, N(VERIF_DEREC), nullptr, 0, nullptr, 5, true, false,
     nullptr, false, nullptr, nullptr, TECLAS_DEREC, N(TECLAS_DEREC)},
};

#undef N

const PerfilModulo &perfil(int i) { return PERFIS[i]; }

}  // namespace

const PerfilModulo *perfis(int *n) {
    *n = int(std::size(PERFIS));
    return PERFIS;
}

}  // namespace korv::modulos

namespace korv {

using modulos::perfil;

SIS_FRMCONFESTOQUE::SIS_FRMCONFESTOQUE() : ModuloConfiguracao(perfil(0)) {}
SIS_FRMCONFCOMPRA::SIS_FRMCONFCOMPRA() : ModuloConfiguracao(perfil(1)) {}
SIS_FRMCONFVENDAS::SIS_FRMCONFVENDAS() : ModuloConfiguracao(perfil(2)) {}
SIS_FRMCONFFINANCEIRO::SIS_FRMCONFFINANCEIRO() : ModuloConfiguracao(perfil(3)) {}
SIS_FRMCONFFATURAMENTO::SIS_FRMCONFFATURAMENTO() : ModuloConfiguracao(perfil(4)) {}
SIS_FRMCONFIGURACAO_SERVAT::SIS_FRMCONFIGURACAO_SERVAT() : ModuloConfiguracao(perfil(5)) {}
SIS_FRMCONFDEREC::SIS_FRMCONFDEREC() : ModuloConfiguracao(perfil(6)) {}
SIS_FRMCONFCTRLQ::SIS_FRMCONFCTRLQ() : ModuloConfiguracao(perfil(7)) {}
SIS_FRMCONFCTRLP::SIS_FRMCONFCTRLP() : ModuloConfiguracao(perfil(8)) {}
SIS_FRMCONFADM::SIS_FRMCONFADM() : ModuloConfiguracao(perfil(9)) {}

}  // namespace korv
