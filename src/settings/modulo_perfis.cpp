// The profiles of the module settings screens: layout, binding of the
// settings row, lists, checks, switches and identity of each screen.
#include "settings/modulo_telas.h"
#include "settings/parametros_sistema.h"

#include <iterator>

namespace korv::modulos {

namespace {

// Counts the elements of a table as an int at compile time, so the count beside a table in a
// profile follows the table when entries are added: N(LISTA_FINANCEIRO) is 3 now and becomes 4
// with one more entry. std::size accepts an array but no plain pointer, so the table must be given
// by its own name. The receiving copies pass hand-written counts instead, because they use just
// the first part of a table. The macro is undefined after the profiles, which keeps so short a
// name out of the code below.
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
// Six profiles share this first line: stock, technical service, receiving and the three receiving
// copies. A new wording here changes all six panels together, so a screen that needs its own text
// should carry it inline, as purchasing and sales do. It is kept apart from the array of the
// remaining lines, which lets a profile pair any first line with any array.
const char *const LINHA1_SERVICO = "1-PERMITE CONFIGURAR DADOS PARA O TECNICO";
// Shared by the finance and billing profiles, which set no further description lines. This is
// therefore the whole numbered description those two profiles supply, and a change to it shows in
// both.
const char *const LINHA1_FINANCEIRO = "1-PERMITE CONFIGURAR DADOS FISCAIS DA EMPRESA";

// ---- Stock ------------------------------------------------------------------------------

const Elemento ELEM_ESTOQUE[] = {
    {.tipo = Elem::Aba, .nome = "FRAGERAL", .pai = nullptr, .legenda = "GERAL", .titulo = "PARAMETROS DO ESTOQUE"},
    {.tipo = Elem::Quadro, .nome = "FRAPARAMETROSESTQIDCUSTO", .pai = "FRAGERAL", .legenda = "INDICE DE CUSTO %"},
    {.tipo = Elem::Texto, .nome = "TXTCUSTO", .pai = "FRAPARAMETROSESTQIDCUSTO",
     .legenda = "INDICE DE CUSTO DO ESTOQUE %"},
    {.tipo = Elem::Aba, .nome = "FRAESTOQUEGERAL", .pai = nullptr, .legenda = "ESTOQUE"},
    {.tipo = Elem::Abas, .nome = "TABESTOQUE", .pai = "FRAESTOQUEGERAL"},
    {.tipo = Elem::Aba, .nome = "FRACOMERCIO", .pai = "TABESTOQUE", .legenda = "VENDA COMERCIO"},
    {.tipo = Elem::Quadro, .nome = "FRACONF", .pai = "FRACOMERCIO", .legenda = "CONFERIR PEDIDO"},
    {.tipo = Elem::Caixa, .nome = "CHKCONFPED", .pai = "FRACONF", .legenda = "CONFERIR OS PEDIDOS DE VENDA",
     .marcado = true, .dica = "HABILITA A CONFIGURAR A CONFERENCIA OU NÃO DO PEDIDO DE VENDA "},
    {.tipo = Elem::Quadro, .nome = "FRACONFSEP", .pai = "FRACONF", .legenda = ""},
    {.tipo = Elem::Combo, .nome = "CMBCODBARRA", .pai = "FRACONFSEP", .legenda = "USAR LEITOR CODBARRA"},
    {.tipo = Elem::Opcao, .nome = "OPTSEPCONF", .pai = "FRACONFSEP", .legenda = "SEPARAR/CONFERIR", .marcado = true},
    {.tipo = Elem::Opcao, .nome = "OPTSEPARAR", .pai = "FRACONFSEP", .legenda = "SEPARAR"},
    {.tipo = Elem::Quadro, .nome = "FRACHECKLIST", .pai = "FRACONF", .legenda = "CHECK LIST - AO SEPARAR VENDA"},
    {.tipo = Elem::Opcao, .nome = "OPTCHKSCPRA", .pai = "FRACHECKLIST", .legenda = "FAZER CHECKLIST", .marcado = true},
    {.tipo = Elem::Opcao, .nome = "OPTCHKN", .pai = "FRACHECKLIST", .legenda = "NÃO FAZER CHECK LIST"},
    {.tipo = Elem::Quadro, .nome = "FRAPERFIL", .pai = "FRACOMERCIO", .legenda = "PERFIL DE VENDA"},
    {.tipo = Elem::Opcao, .nome = "OPTPERFN", .pai = "FRAPERFIL",
     .legenda = "SELECIONAR O PERFIL DE VENDA SOB CONSULTA"},
    {.tipo = Elem::Opcao, .nome = "OPTPERFS", .pai = "FRAPERFIL",
     .legenda = "SELECIONAR SOMENTE PRODUTOS COM PERFIL DE VENDA NORMAL", .marcado = true},
    {.tipo = Elem::Aba, .nome = "FRAESTOQUE_SERVICO", .pai = "TABESTOQUE", .legenda = "SERVIÇO"},
    {.tipo = Elem::Quadro, .nome = "FRAESTOQUE_SERVICO_STP", .pai = "FRAESTOQUE_SERVICO", .legenda = "STP"},
    {.tipo = Elem::Caixa, .nome = "CHKSTP", .pai = "FRAESTOQUE_SERVICO_STP", .legenda = "HABILITA MODULO STP"},
    {.tipo = Elem::Rotulo, .nome = "LBLMQTDMAX", .pai = "FRAESTOQUE_SERVICO_STP", .legenda = "QTDE MAX"},
    {.tipo = Elem::Texto, .nome = "TXTQTDMAX", .pai = "FRAESTOQUE_SERVICO_STP"},
    {.tipo = Elem::Aba, .nome = "FRAESTOQUE_CONSUMO", .pai = "TABESTOQUE", .legenda = "CONSUMO"},
    {.tipo = Elem::Aba, .nome = "FRAESTOQUE_ATIVO", .pai = "TABESTOQUE", .legenda = "ATIVO IMOBILIZADO"},
    {.tipo = Elem::Aba, .nome = "FRAESTOQUE_MATERIAPRIMA", .pai = "TABESTOQUE", .legenda = "MATERIA PRIMA"},
    {.tipo = Elem::Aba, .nome = "FRASUPERVISOR", .pai = nullptr, .legenda = "SUPERVISOR"},
    {.tipo = Elem::Quadro, .nome = "Frame1", .pai = "FRASUPERVISOR",
     .legenda = "FILOSOFIA DE CADASTRO DOS PRODUTOS DO ESTOQUE"},
    {.tipo = Elem::Opcao, .nome = "Option1", .pai = "Frame1",
     .legenda = "CADASTRO FISCAL -SOLICITAÇÃO COMPRA/COMERCIO-COM AVALIAÇÃO FISCAL"},
    {.tipo = Elem::Opcao, .nome = "OPTCADPROD_FISCAL_SOLCPRA", .pai = "Frame1",
     .legenda = "CADASTRO FISCAL -SOLICITAÇÃO COMPRA-COM AVALIAÇÃO FISCAL", .marcado = true},
    {.tipo = Elem::Opcao, .nome = "OPTCADPROD_CPRA_ATFISCAL", .pai = "Frame1",
     .legenda = "CADASTRO COMPRA -ATUALIZADO NO FISCAL-COM AVALIAÇÃO FISCAL"},
    {.tipo = Elem::Opcao, .nome = "OPTCADPROD_ESTOQUE_ATFISCAL", .pai = "Frame1",
     .legenda = "CADASTRO ESTOQUE -ATUALIZADO NO FISCAL-COM AVALIAÇÃO FISCAL"},
    {.tipo = Elem::Opcao, .nome = "OPTCADPROD_FISCAL", .pai = "Frame1",
     .legenda = "CADASTRO TECNICO-BASICO -REALIZADO POR FISCAL-COM AVALIAÇÃO FISCAL"},
    {.tipo = Elem::Opcao, .nome = "OPTCADPROD_CPRA", .pai = "Frame1",
     .legenda = "CADASTRO TECNICO-BASICO -REALIZADO POR COMPRA -SEM AVALIAÇÃO FISCAL"},
    {.tipo = Elem::Opcao, .nome = "OPTCADPROD_ESTOQUE", .pai = "Frame1",
     .legenda = "CADASTRO TECNICO-BASICO -REALIZADO POR ESTOQUE -SEM AVALIAÇÃO  FISCAL"},
};
// Ties columns of CONFDRU_ESTOQUE to controls of ELEM_ESTOQUE. The tie is by text, so a control
// renamed in one table and not in the other still compiles but no longer matches. An option group
// is written as pairs: "OPTSEPARAR=S|OPTSEPCONF=C" is cut at the bar and then at the first equals
// sign, giving OPTSEPARAR with S and OPTSEPCONF with C. CHKCONFPED is the gate of that column:
// with the box cleared the column takes "N" whichever option is marked. Designated initializers
// must follow the order of the fields in the struct, so a new field goes in its declared place.
const Ligacao LIGA_ESTOQUE[] = {
    // Any other stored value, null too, shows the conference off.
    {.coluna = "CS_ESTQ", .tipo = Liga::Opcoes, .controle = "OPTSEPARAR=S|OPTSEPCONF=C", .valores = nullptr,
     .senao = "C", .portao = "CHKCONFPED", .fechado = "N", .nuloComoOutro = true},
    // 'S' for "SIM", 'N' for any other text, an empty one too.
    {.coluna = "CBARRA", .tipo = Liga::ComboValor, .controle = "CMBCODBARRA", .valores = "SIM=S|NÃO=N", .senao = "N",
     .vazioComoOutro = true},
    // The cost index and the sales margins are shown as stored.
    {.coluna = "IDCE", .tipo = Liga::Decimal, .controle = "TXTCUSTO", .comoGuardado = true, .maximo = 11},
    // 'V' shows neither option chosen; any other stored value but 'C' (and
    // null) shows "NÃO FAZER CHECK LIST".
    {.coluna = "CHKLIST", .tipo = Liga::Opcoes, .controle = "OPTCHKSCPRA=C|OPTCHKN=N", .valores = nullptr, .senao = "N",
     .portao = nullptr, .fechado = nullptr, .rotulo = nullptr, .tabela = nullptr, .colCodigo = nullptr,
     .colNome = nullptr, .outro = "OPTCHKN", .nenhuma = "V"},
    {.coluna = "PSTP", .tipo = Liga::Caixa, .controle = "CHKSTP", .valores = "SIM|NAO", .nuloComoOutro = true},
    // No quantity: null in a new row, 0 in the stored one. Shown only for
    // the module switched on: the 0 a switched-off module keeps is no
    // quantity, and the box keeps what it held.
    {.coluna = "QTD_LSTP", .tipo = Liga::Texto, .controle = "TXTQTDMAX", .valores = nullptr, .senao = nullptr,
     .portao = "CHKSTP", .nuloNaLinha = "0", .mostraSe = "CHKSTP", .desligadoMantem = true, .maximo = 20},
};
// The items must be spelled as in the pairs "SIM=S|NÃO=N" of the CBARRA binding, because the
// chosen text is what gets translated. Were the first item renamed to "USAR" here alone, choosing
// it would count as any other text and be stored as N. The starting text has to be one of the
// items for the same reason. No table is named, so this list needs no database to be filled.
const Lista LISTA_ESTOQUE[] = {
    {.combo = "CMBCODBARRA", .itens = "SIM|NÃO", .texto = "SIM"},
};
// The cost index is the one field this screen insists on. The quantity and the bar code reader are
// left out on purpose of the table: the binding of the quantity has a value for an absent one, and
// the reader's binding turns an empty text into N, so both can be saved without an answer.
const Verificacao VERIF_ESTOQUE[] = {
    {.controle = "TXTCUSTO", .mensagem = "FAVOR INFORMAR O  CUSTO DE VENDA DA PEÇA !"},
};
// With no value to compare, the state of the check box itself decides. CHKCONFPED governs two
// frames, and the options and the list inside them go along because they are children of those
// frames. TXTQTDMAX and its label have no frame of their own, so both are named; leaving the label
// out would keep a caption on the screen beside a hidden box. Targets are separated by a bar,
// without blanks, since the split does not trim them.
const Visibilidade VIS_ESTOQUE[] = {
    {.controle = "CHKCONFPED", .valor = nullptr, .alvos = "FRACONFSEP|FRACHECKLIST", .nRotina = 10},
    {.controle = "CHKSTP", .valor = nullptr, .alvos = "TXTQTDMAX|LBLMQTDMAX", .nRotina = 2},
};

// ---- Purchasing: no settings field ----------------------------------------------------------

const Elemento ELEM_COMPRA[] = {
    {.tipo = Elem::Aba, .nome = "FRAGERAL", .pai = nullptr, .legenda = "GERAL"},
    {.tipo = Elem::Aba, .nome = "FRACOMPRADOR", .pai = nullptr, .legenda = "COMPRADOR"},
    {.tipo = Elem::Aba, .nome = "FRASUPERVISOR", .pai = nullptr, .legenda = "SUPERVISOR"},
};

// ---- Sales -------------------------------------------------------------------------------

const Elemento ELEM_VENDAS[] = {
    {.tipo = Elem::Aba, .nome = "FRAGERAL", .pai = nullptr, .legenda = "GERAL"},
    {.tipo = Elem::Quadro, .nome = "FRAGERAL_VENDA", .pai = "FRAGERAL", .legenda = "VENDA A PRAZO"},
    {.tipo = Elem::Opcao, .nome = "OPTVDASIM", .pai = "FRAGERAL_VENDA", .legenda = "INCLUIR JUROS "},
    {.tipo = Elem::Opcao, .nome = "OPTVDANAO", .pai = "FRAGERAL_VENDA", .legenda = "NÃO INCLUIR JUROS",
     .marcado = true},
    {.tipo = Elem::Texto, .nome = "TXTJRVDA", .pai = "FRAGERAL_VENDA"},
    {.tipo = Elem::Quadro, .nome = "FRAREGISTRO", .pai = "FRAGERAL", .legenda = "REGISTRO"},
    {.tipo = Elem::Rotulo, .nome = "", .pai = "FRAREGISTRO", .legenda = "REGISTRADO PARA:"},
    {.tipo = Elem::Rotulo, .nome = "LBLREGISTRO", .pai = "FRAREGISTRO"},
    {.tipo = Elem::Aba, .nome = "FRAOPERACOES", .pai = nullptr, .legenda = "OPERACOES"},
    {.tipo = Elem::Abas, .nome = "TABOPERACAO", .pai = "FRAOPERACOES"},
    {.tipo = Elem::Aba, .nome = "Frame1", .pai = "TABOPERACAO", .legenda = "VENDAS", .titulo = "VENDAS"},
    {.tipo = Elem::Aba, .nome = "FRACOTACAO_PAGINA", .pai = "TABOPERACAO", .legenda = "COTAÇÃO"},
    {.tipo = Elem::Quadro, .nome = "FRACOTACAO", .pai = "FRACOTACAO_PAGINA", .legenda = "COTAÇÃO DE VENDAS"},
    {.tipo = Elem::Quadro, .nome = "FRAVENDAS_MDESC", .pai = "FRACOTACAO", .legenda = "MARGEM  DE DESCONTO"},
    {.tipo = Elem::Opcao, .nome = "OPTMDESC_COTVDA2", .pai = "FRAVENDAS_MDESC",
     .legenda = "SOLICITAR AUTORIZAÇÃO DO SUPERVISOR"},
    {.tipo = Elem::Opcao, .nome = "OPTMDESC_COTVDA1", .pai = "FRAVENDAS_MDESC",
     .legenda = "PERMITIR LIBERAÇÃO DIRETA VENDEDOR"},
    {.tipo = Elem::Rotulo, .nome = "", .pai = "FRACOTACAO",
     .legenda = "PERMITE CONFIGURAR A LIBERAÇÃO DA COTAÇÃO DE VENDA ,QUANDO HOUVER DESCONTO NOS PRODUTOS"},
    {.tipo = Elem::Aba, .nome = "Frame2", .pai = "TABOPERACAO", .legenda = "OUTRAS"},
    {.tipo = Elem::Aba, .nome = "FRAFUNCIONAL", .pai = nullptr, .legenda = "FUNCIONAL"},
    {.tipo = Elem::Abas, .nome = "TABFUNCIONARIO", .pai = "FRAFUNCIONAL"},
    {.tipo = Elem::Aba, .nome = "FRAVENDEDOR", .pai = "TABFUNCIONARIO", .legenda = "VENDEDOR", .titulo = "VENDEDOR"},
    {.tipo = Elem::Quadro, .nome = "FRASELECAO", .pai = "FRAVENDEDOR",
     .legenda = "AO ENTRAR NA TELA DE VENDA SELECIONAR AUTOMATICAMENTE "},
    {.tipo = Elem::Combo, .nome = "CMBCSTESTOQUE", .pai = "FRASELECAO", .legenda = "TIPO DE SELEÇÃO"},
    {.tipo = Elem::Combo, .nome = "CMBPRODUCAO", .pai = "FRASELECAO", .legenda = "PRODUÇAO"},
    {.tipo = Elem::Combo, .nome = "CMBESTOQUE", .pai = "FRASELECAO", .legenda = "ESTOQUE"},
    {.tipo = Elem::Combo, .nome = "CMBORDEM", .pai = "FRASELECAO", .legenda = "ORDENAR POR"},
    {.tipo = Elem::Combo, .nome = "CMBTPPRECO", .pai = "FRASELECAO", .legenda = "TIPO DE PREÇO"},
    {.tipo = Elem::Combo, .nome = "CMBGV", .pai = "FRASELECAO", .legenda = "TIPO DE GARANTIA"},
    {.tipo = Elem::Texto, .nome = "TXTPEDIDOCLIENTE", .pai = "FRASELECAO", .legenda = "PEDIDO DO CLIENTE"},
    {.tipo = Elem::Texto, .nome = "TXTPRAZOENTREGA", .pai = "FRASELECAO", .legenda = "PRAZO DE ENTREGA"},
    {.tipo = Elem::Combo, .nome = "CMBRETIRA", .pai = "FRASELECAO", .legenda = "O PEDIDO"},
    {.tipo = Elem::Aba, .nome = "FRASUPERVISOR", .pai = "TABFUNCIONARIO", .legenda = "SUPERVISOR",
     .titulo = "SUPERVISOR"},
    {.tipo = Elem::Quadro, .nome = "FRACONFPEDIDO", .pai = "FRASUPERVISOR", .legenda = "CONFIRMAÇÃO DE PEDIDO"},
    {.tipo = Elem::Opcao, .nome = "OPTCONFCLIENTE", .pai = "FRACONFPEDIDO",
     .legenda = "DEFINIR DE ACORDO COM A CONFIGURAÇÃO DO CLIENTE"},
    {.tipo = Elem::Opcao, .nome = "OPTCTRLCONFPED", .pai = "FRACONFPEDIDO",
     .legenda = "ATIVAR CONTROLE DE CONFIRMAÇÃO DE PEDIDO VIA DOCUMENTOS", .marcado = true},
    {.tipo = Elem::Caixa, .nome = "CHKCTRLCONFPED", .pai = "FRACONFPEDIDO",
     .legenda = "ATIVAR CONTROLE DE CONFIRMAÇÃO DE PEDIDO VIA DOCUMENTOS", .marcado = true},
    {.tipo = Elem::Quadro, .nome = "FRAMODOVDA", .pai = "FRASUPERVISOR", .legenda = "MODO DE VENDA"},
    {.tipo = Elem::Opcao, .nome = "OPMODOVDACLICPRADOR", .pai = "FRAMODOVDA",
     .legenda = "ACESSO AO CLIENTE ESPECIFICO DO VENDEDOR -CARTEIRA DE VENDAS"},
    {.tipo = Elem::Opcao, .nome = "OPMODOVDATCLI", .pai = "FRAMODOVDA", .legenda = "ACESSO A TODOS OS CLIENTES",
     .marcado = true},
    {.tipo = Elem::Quadro, .nome = "FRAPARAMETROVDAPDV", .pai = "FRASUPERVISOR", .legenda = "PEDIDO DE VENDA"},
    {.tipo = Elem::Texto, .nome = "TXTDVLP", .pai = "FRAPARAMETROVDAPDV",
     .legenda = "DIAS DE VALIDADE DO PEDIDO DE VENDA"},
    {.tipo = Elem::Texto, .nome = "TXTQTDPEDIDOCST", .pai = "FRAPARAMETROVDAPDV",
     .legenda = "QTDE DE PEDIDOS VISUALIZADOS NA CONSULTA"},
    {.tipo = Elem::Quadro, .nome = "FRAPARAMETROSVDADEVMERC", .pai = "FRASUPERVISOR",
     .legenda = "PRAZO DEVOLUÇÃO DE MERCADORIA- DIAS"},
    {.tipo = Elem::Texto, .nome = "TXTPRAZODEVMERC", .pai = "FRAPARAMETROSVDADEVMERC"},
    {.tipo = Elem::Aba, .nome = "FRAGESTOR", .pai = "TABFUNCIONARIO", .legenda = "GESTOR"},
    {.tipo = Elem::Quadro, .nome = "FRAGESTOR_COMISSAO", .pai = "FRAGESTOR", .legenda = "COMISSÃO DE VENDA"},
    {.tipo = Elem::Opcao, .nome = "OPTCOMVDA_SIM", .pai = "FRAGESTOR_COMISSAO",
     .legenda = "HABILITAR COMISSÃO DE VENDA", .marcado = true},
    {.tipo = Elem::Opcao, .nome = "OPTCOMVDA_NAO", .pai = "FRAGESTOR_COMISSAO",
     .legenda = "NÃO HABILITAR COMISSÃO DE VENDA"},
    {.tipo = Elem::Quadro, .nome = "FRAGESTOR_COMVDA_SIM", .pai = "FRAGESTOR_COMISSAO",
     .legenda = "MODO DE OBTER A COMISSAO"},
    {.tipo = Elem::Combo, .nome = "CMBCOMVDA", .pai = "FRAGESTOR_COMVDA_SIM"},
    {.tipo = Elem::Oculto, .nome = "LBLIDcomVDA", .pai = "FRAGESTOR_COMVDA_SIM"},
    {.tipo = Elem::Quadro, .nome = "Frame4", .pai = "FRAGESTOR_COMVDA_SIM", .legenda = "MARGEM DA COMISSAO"},
    {.tipo = Elem::Opcao, .nome = "Option2", .pai = "Frame4",
     .legenda = "APLICAR INDIVIDUAL-CONFIGURAR TABELA VENDEDOR", .marcado = true},
    {.tipo = Elem::Opcao, .nome = "Option1", .pai = "Frame4", .legenda = "APLICAR O INDICE PARA TODOS OS VENDEDORES"},
    {.tipo = Elem::Texto, .nome = "Text1", .pai = "Frame4"},
    {.tipo = Elem::Rotulo, .nome = "", .pai = "Frame4", .legenda = "%", .unidade = true},
    {.tipo = Elem::Quadro, .nome = "FRACOMVDA_SUPVDA", .pai = "FRAGESTOR_COMISSAO", .legenda = "COMISSÃO SUPERVISOR"},
    {.tipo = Elem::Opcao, .nome = "Option4", .pai = "FRACOMVDA_SUPVDA", .legenda = "HABILITAR ", .marcado = true},
    {.tipo = Elem::Opcao, .nome = "Option3", .pai = "FRACOMVDA_SUPVDA", .legenda = "NÃO HABILITAR "},
    {.tipo = Elem::Quadro, .nome = "FRAINDICE_COMSUPV", .pai = "FRACOMVDA_SUPVDA", .legenda = ""},
    {.tipo = Elem::Texto, .nome = "Text2", .pai = "FRAINDICE_COMSUPV"},
    {.tipo = Elem::Rotulo, .nome = "", .pai = "FRAINDICE_COMSUPV", .legenda = "%", .unidade = true},
    {.tipo = Elem::Quadro, .nome = "Frame3", .pai = "FRAGESTOR", .legenda = "LIBERAÇÃO DE DESCONTO - SOBRE LUCRO"},
    {.tipo = Elem::Texto, .nome = "TXTpVDDOR", .pai = "Frame3", .legenda = "VENDEDOR PERMITIR DESCONTO DE ATE"},
    {.tipo = Elem::Rotulo, .nome = "", .pai = "Frame3", .legenda = "%", .unidade = true},
    {.tipo = Elem::Texto, .nome = "TXTpDSUP", .pai = "Frame3", .legenda = "SUPERVISOR PERMITIR DESCONTO DE ATE"},
    {.tipo = Elem::Rotulo, .nome = "", .pai = "Frame3", .legenda = "%", .unidade = true},
    {.tipo = Elem::Texto, .nome = "TXTpDESCGEST", .pai = "Frame3",
     .legenda = "GESTOR CONTROLAR DESCONTO A PARTIR DE  %"},
    {.tipo = Elem::Rotulo, .nome = "", .pai = "Frame3", .legenda = "%", .unidade = true},
    {.tipo = Elem::Quadro, .nome = "FRAMARGEMLUCRO", .pai = "FRAGESTOR", .legenda = "MARGEM DE LUCRO PADRÃO"},
    {.tipo = Elem::Texto, .nome = "TXTLUCROVDA", .pai = "FRAMARGEMLUCRO", .legenda = " VENDA"},
    {.tipo = Elem::Texto, .nome = "TXTLUCROREVDA", .pai = "FRAMARGEMLUCRO", .legenda = " REVENDA"},
    {.tipo = Elem::Quadro, .nome = "FRAMOEDA", .pai = "FRAGESTOR", .legenda = "MOEDA DE VENDA"},
    {.tipo = Elem::Opcao, .nome = "OPTMCOMPRA", .pai = "FRAMOEDA",
     .legenda = "MOEDA DE VENDA = MOEDA DE COMPRA -ORIGINAL"},
    {.tipo = Elem::Opcao, .nome = "OPTMPADRAO", .pai = "FRAMOEDA", .legenda = "MOEDA DE VENDA = MOEDA PADRÃO",
     .marcado = true},
};
// Columns of CONFDRU_VENDAS and the controls that show them. For MODOVENDA, the marked
// OPMODOVDACLICPRADOR is stored as ESPECIFICA and anything else as GERAL. For MOEDA_VENDA, a
// stored PADRÃO marks OPTMPADRAO, while COMPRA, null or an unknown word marks OPTMCOMPRA. The
// accented words are compared after being decoded as UTF-8, so this file has to stay in UTF-8; in
// another encoding PADRÃO would no longer match the stored word. The last entry has no column: it
// finds the code of the chosen name and puts it in LBLIDcomVDA, and no field of the row receives
// it.
const Ligacao LIGA_VENDAS[] = {
    // The sales mode and the order confirmation: their own word selects the
    // option, any other value (null too) clears it, the partner option left
    // as it is; the currency shows one option or the other.
    {.coluna = "MODOVENDA", .tipo = Liga::Opcoes, .controle = "OPMODOVDACLICPRADOR=ESPECIFICA", .valores = nullptr,
     .senao = "GERAL", .soDesmarca = true, .nuloComoOutro = true},
    {.coluna = "SELVDAAUTO", .tipo = Liga::Combo, .controle = "CMBCSTESTOQUE", .maximo = 100},
    {.coluna = "VENDA_TIPOPRECO", .tipo = Liga::Combo, .controle = "CMBTPPRECO", .maximo = 30},
    {.coluna = "VENDA_PRODUCAO", .tipo = Liga::Combo, .controle = "CMBPRODUCAO", .maximo = 100},
    {.coluna = "VENDA_ESTOQUE", .tipo = Liga::Combo, .controle = "CMBESTOQUE", .maximo = 30},
    {.coluna = "VENDA_TIPOGARANTIA", .tipo = Liga::Combo, .controle = "CMBGV", .maximo = 30},
    {.coluna = "VENDA_PEDIDOCLIENTE", .tipo = Liga::Texto, .controle = "TXTPEDIDOCLIENTE", .maximo = 100},
    {.coluna = "VENDA_PRAZOENTREGA", .tipo = Liga::Texto, .controle = "TXTPRAZOENTREGA", .maximo = 100},
    {.coluna = "VENDA_ENTREGA", .tipo = Liga::Combo, .controle = "CMBRETIRA", .maximo = 30},
    {.coluna = "MOEDA_VENDA", .tipo = Liga::Opcoes, .controle = "OPTMPADRAO=PADRÃO|OPTMCOMPRA=COMPRA",
     .valores = nullptr, .senao = "COMPRA", .portao = nullptr, .fechado = nullptr, .rotulo = nullptr, .tabela = nullptr,
     .colCodigo = nullptr, .colNome = nullptr, .outro = "OPTMCOMPRA", .nuloComoOutro = true},
    {.coluna = "VENDA_SELORDEM", .tipo = Liga::Combo, .controle = "CMBORDEM", .maximo = 30},
    {.coluna = "QTPEDIDOCONSULTA", .tipo = Liga::Inteiro, .controle = "TXTQTDPEDIDOCST", .nuloMantem = true},
    {.coluna = "DVLP", .tipo = Liga::Inteiro, .controle = "TXTDVLP", .nuloMantem = true},
    {.coluna = "PRAZODEVMERC", .tipo = Liga::Inteiro, .controle = "TXTPRAZODEVMERC", .nuloMantem = true},
    {.coluna = "ML_VENDA", .tipo = Liga::Decimal, .controle = "TXTLUCROVDA", .nuloMantem = true, .comoGuardado = true,
     .maximo = 11},
    {.coluna = "ML_REVENDA", .tipo = Liga::Decimal, .controle = "TXTLUCROREVDA", .nuloMantem = true,
     .comoGuardado = true, .maximo = 11},
    {.coluna = "CTRLCP", .tipo = Liga::Opcoes, .controle = "OPTCTRLCONFPED=S", .valores = nullptr, .senao = "N",
     .soDesmarca = true, .nuloComoOutro = true},
    // The commission type only shows its code.
    {.coluna = nullptr, .tipo = Liga::Codigo, .controle = "CMBCOMVDA", .valores = nullptr, .senao = nullptr,
     .portao = nullptr, .fechado = nullptr, .rotulo = "LBLIDcomVDA", .tabela = "vendaztr_tipocomvda",
     .colCodigo = "IDcomVDA", .colNome = "TIPO_COMVDA", .outro = nullptr, .clique = "CMBCOMVDA_Click", .nClique = 17,
     .bancoBusca = "KORVANDE"},
};
// A list takes its items either from a text cut at the bars or from a column of a table; a null
// item text gives an empty list, not one blank item. TXTPEDIDOCLIENTE is a text box with neither
// source: it stands here just to receive its starting text, VERBAL. CMBORDEM, CMBESTOQUE,
// CMBCSTESTOQUE and CMBPRODUCAO have no starting text, so a new row begins without a choice in
// them. CMBCOMVDA is tied to OPTCOMVDA_SIM and so is not filled together with the others.
const Lista LISTA_VENDAS[] = {
    // Every kind of stock query, whatever its state.
    {.combo = "CMBCSTESTOQUE", .itens = nullptr, .texto = nullptr, .tabela = "ESTOQUEZTR_CONSULTA",
     .coluna = "NOME_CONSULTA", .banco = "KORVANDE", .filtro = nullptr, .chave = nullptr, .escolher = false,
     .todas = true},
    {.combo = "CMBORDEM", .itens = "CODIGO|DESCRIÇÃO|ESTOQUE MAIOR|ESTOQUE MENOR|FABRICANTE|PREÇO"},
    {.combo = "CMBTPPRECO", .itens = "TODOS|VENDA|REVENDA", .texto = "TODOS"},
    {.combo = "CMBGV", .itens = "BALCAO|LOCAL", .texto = "BALCAO"},
    {.combo = "CMBESTOQUE", .itens = "ATUAL|GERAL"},
    {.combo = "CMBPRODUCAO", .itens = nullptr, .texto = nullptr, .tabela = "sis_produto_estoqueztr_producao",
     .coluna = "NOME_PRODUCAO"},
    {.combo = "CMBRETIRA", .itens = "RETIRA|ENTREGA", .texto = "RETIRA"},
    {.combo = "TXTPEDIDOCLIENTE", .itens = nullptr, .texto = "VERBAL"},
    // Offered once the commission is switched on.
    {.combo = "CMBCOMVDA", .itens = nullptr, .texto = nullptr, .tabela = "vendaztr_tipocomvda",
     .coluna = "TIPO_COMVDA", .aoEscolher = "OPTCOMVDA_SIM", .nRotina = 16},
};
// What the return to the opening panel empties; the margins, the order and
// the options stay.
const char *const LIMPAR_VENDAS = "TXTDVLP|TXTPEDIDOCLIENTE|TXTPRAZODEVMERC|TXTPRAZOENTREGA|TXTQTDPEDIDOCST|CMBGV|"
                                  "CMBRETIRA|CMBCSTESTOQUE|CMBTPPRECO|CMBESTOQUE|CMBPRODUCAO";
// Thirteen fields that must be filled, every one of them bound to a column in LIGA_VENDAS.
// LIMPAR_VENDAS empties eleven of these and leaves the two profit margins, so after a clear those
// eleven have to be loaded or typed again before the checks can pass. CMBORDEM is bound as well
// but does not appear here, which makes the sort order the one automatic selection that may stay
// empty. A new required field needs its entry here and, if the return to the opening panel should
// empty it, its name in LIMPAR_VENDAS.
const Verificacao VERIF_VENDAS[] = {
    {.controle = "TXTDVLP", .mensagem = "FAVOR INFORMAR O DIAS DE ESPERA DO PEDIDO DE VENDA!"},
    {.controle = "TXTQTDPEDIDOCST", .mensagem = "FAVOR INFORMAR O NR DE PEDIDOS PARA CONSULTA EM ESPERA !"},
    {.controle = "TXTPRAZODEVMERC", .mensagem = "FAVOR INFORMAR O PRAZO PARA DEVOLUÇAO DA MERCADORIA !"},
    {.controle = "CMBCSTESTOQUE", .mensagem = "FAVOR INFORMAR A SELEÇAO AUTOMATICA AO ENTRAR EM VENDAS !"},
    {.controle = "CMBPRODUCAO", .mensagem = "FAVOR INFORMAR O TIPO DE PRODUCAO NA SELEÇAO AUTOMATICA !"},
    {.controle = "CMBESTOQUE", .mensagem = "FAVOR INFORMAR O TIPO DE ESTOQUE NA SELEÇAO AUTOMATICA !"},
    {.controle = "CMBTPPRECO", .mensagem = "FAVOR INFORMAR O TIPO DE PRECO NA SELEÇAO AUTOMATICA !"},
    {.controle = "CMBGV", .mensagem = "FAVOR INFORMAR A O TIPO DE GARANTIA DE VENDA NA SELEÇÃO AUTOMATICA!"},
    {.controle = "TXTPEDIDOCLIENTE", .mensagem = "FAVOR INFORMAR O NR OU NOME  DO PEDIDO DE VENDA DO CLIENTE  !"},
    {.controle = "TXTPRAZOENTREGA", .mensagem = "FAVOR INFORMAR O PRAZO DE ENTREGA NA SELEÇAO AUTOMATICA !"},
    {.controle = "CMBRETIRA", .mensagem = "FAVOR INFORMAR A ENTREGA NA SELEÇAO AUTOMATICA !"},
    {.controle = "TXTLUCROVDA", .mensagem = "FAVOR INFORMAR A MARGEM DE LUCRO PADRÃO DE VENDA !"},
    {.controle = "TXTLUCROREVDA", .mensagem = "FAVOR INFORMAR A MARGEM DE LUCRO PADRÃO DE REVENDA !"},
};

// ---- Finance -------------------------------------------------------------------------------

const Elemento ELEM_FINANCEIRO[] = {
    {.tipo = Elem::Aba, .nome = "FRAGERAL_PAGINA", .pai = nullptr, .legenda = "GERAL"},
    {.tipo = Elem::Abas, .nome = "TABDETALHE", .pai = "FRAGERAL_PAGINA"},
    {.tipo = Elem::Aba, .nome = "FRAGERAL", .pai = "TABDETALHE", .legenda = "GERAL"},
    {.tipo = Elem::Texto, .nome = "TXTTROCOMAXIMO", .pai = "FRAGERAL", .legenda = "TROCO MAXIMO .:"},
    {.tipo = Elem::Combo, .nome = "CMBMOEDA_ORIGINAL", .pai = "FRAGERAL", .legenda = "MOEDA PADRÃO"},
    {.tipo = Elem::Rotulo, .nome = "LBLcMO", .pai = "FRAGERAL"},
    {.tipo = Elem::Quadro, .nome = "FRADCC", .pai = "FRAGERAL", .legenda = "DCC"},
    {.tipo = Elem::Combo, .nome = "CMBDIAS", .pai = "FRADCC", .legenda = "DIAS DE ATRASO .:"},
    {.tipo = Elem::Quadro, .nome = "FRAFINANCIAMENTO", .pai = "FRAGERAL",
     .legenda = "FINANCIAMENTO -TAXA DE JUROS /TARIFAS "},
    {.tipo = Elem::Texto, .nome = "TXTPAR_MAX", .pai = "FRAFINANCIAMENTO", .legenda = "PARCELA -Max"},
    {.tipo = Elem::Texto, .nome = "TXTPAR_MIN", .pai = "FRAFINANCIAMENTO", .legenda = "PARCELA -Min"},
    {.tipo = Elem::Texto, .nome = "TXTTAR_CADE", .pai = "FRAFINANCIAMENTO", .legenda = "TARIFA DE CADASTRO"},
    {.tipo = Elem::Texto, .nome = "TXTTAXAJRMAX", .pai = "FRAFINANCIAMENTO", .legenda = "TAXA  DE JUROS -Max"},
    {.tipo = Elem::Texto, .nome = "TXTTAXAJRMIN", .pai = "FRAFINANCIAMENTO", .legenda = "TAXA  DE JUROS -Min"},
    {.tipo = Elem::Texto, .nome = "TXTTAXAJR", .pai = "FRAFINANCIAMENTO", .legenda = "TAXA  DE JUROS"},
    {.tipo = Elem::Combo, .nome = "CMBTIPOJR", .pai = "FRAFINANCIAMENTO", .legenda = "TIPO DE JUROS"},
    {.tipo = Elem::Quadro, .nome = "FRAGERAL_TELAMOEDA", .pai = "FRAGERAL",
     .legenda = "OPÇAO TELA MOEDA AO ABRIR O SISTEMA -ID_TMO"},
    {.tipo = Elem::Opcao, .nome = "OPTELAMOEDA1", .pai = "FRAGERAL_TELAMOEDA",
     .legenda = "1-HABILITA ,TODA A VEZ QUE ENTRAR NO SISTEMA PELA PRIMEIRA VEZ A TELA MOEDA PARA ATUALIZAR A COTAÇAO"},
    {.tipo = Elem::Opcao, .nome = "OPTELAMOEDA2", .pai = "FRAGERAL_TELAMOEDA",
     .legenda = "2-NAO HABILITA A TELA MOEDA AO ENTRAR NO SISTEMA ", .marcado = true},
    {.tipo = Elem::Opcao, .nome = "OPTELAMOEDA3", .pai = "FRAGERAL_TELAMOEDA",
     .legenda = "3-HABILITA DETERMINADO HORARIO PARA ENTRAR A TELA DA MOEDA "},
    {.tipo = Elem::Texto, .nome = "TXTDHRMO", .pai = "FRAGERAL_TELAMOEDA", .aoLadoDaOpcao = true},
    {.tipo = Elem::Aba, .nome = "FRARECEITA_FATURAMENTO", .pai = "TABDETALHE", .legenda = "&OPERAÇÃO FINANCEIRA"},
    {.tipo = Elem::Aba, .nome = "FRACONTAS", .pai = "TABDETALHE", .legenda = "CONTAS"},
    {.tipo = Elem::Quadro, .nome = "FRACONTAS_MOVIMENTO", .pai = "FRACONTAS",
     .legenda = "CONFIGURAÇÃO DE ACESSO AS CONTAS DE MOVIMENTO"},
    {.tipo = Elem::Opcao, .nome = "OPTCTA1", .pai = "FRACONTAS_MOVIMENTO", .legenda = "1-CONTA INTERNA",
     .marcado = true},
    {.tipo = Elem::Opcao, .nome = "OPTCTA2", .pai = "FRACONTAS_MOVIMENTO", .legenda = "2-CAIXA CENTRAL + COFRE"},
    {.tipo = Elem::Opcao, .nome = "OPTCTA3", .pai = "FRACONTAS_MOVIMENTO",
     .legenda = "3-CAIXA CENTRAL + COFRE +  CONTA INTERNA"},
    {.tipo = Elem::Opcao, .nome = "OPTCTA4", .pai = "FRACONTAS_MOVIMENTO",
     .legenda = "4-CAIXA CENTRAL + COFRE +  CAIXA VENDA"},
    {.tipo = Elem::Opcao, .nome = "OPTCTA5", .pai = "FRACONTAS_MOVIMENTO",
     .legenda = "5-CAIXA CENTRAL + COFRE +  CAIXA VENDA + CONTA INTERNA"},
    {.tipo = Elem::Quadro, .nome = "FRAREGISTRO", .pai = "FRAGERAL_PAGINA", .legenda = "REGISTRO"},
    {.tipo = Elem::Rotulo, .nome = "", .pai = "FRAREGISTRO", .legenda = "REGISTRADO PARA:"},
    {.tipo = Elem::Rotulo, .nome = "LBLREGISTRO", .pai = "FRAREGISTRO"},
    {.tipo = Elem::Aba, .nome = "FRADESPESA", .pai = nullptr, .legenda = "DESPESA"},
    {.tipo = Elem::Abas, .nome = "TABDESPESA", .pai = "FRADESPESA"},
    {.tipo = Elem::Aba, .nome = "FRADESPESA_GERAL", .pai = "TABDESPESA", .legenda = "GERAL"},
    {.tipo = Elem::Aba, .nome = "FRADESPESA_PAGAMENTO", .pai = "TABDESPESA", .legenda = "PAGAMENTO"},
    {.tipo = Elem::Aba, .nome = "FRADESPESA_DUPLICATA", .pai = "TABDESPESA", .legenda = "DUPLICATA"},
    {.tipo = Elem::Aba, .nome = "FRARECEITA", .pai = nullptr, .legenda = "RECEITA"},
    {.tipo = Elem::Abas, .nome = "TABRECEITA", .pai = "FRARECEITA"},
    {.tipo = Elem::Aba, .nome = "FRARECEITA_GERAL", .pai = "TABRECEITA", .legenda = "GERAL"},
    {.tipo = Elem::Aba, .nome = "FRARECEITA_COBRANCA", .pai = "TABRECEITA", .legenda = "COBRANÇA"},
    {.tipo = Elem::Quadro, .nome = "FRARECEITA_COBRANCA_CHEQUE", .pai = "FRARECEITA_COBRANCA",
     .legenda = "COBRANÇA CHEQUE"},
    {.tipo = Elem::Opcao, .nome = "OPTCHQ1", .pai = "FRARECEITA_COBRANCA_CHEQUE",
     .legenda = "1-CONSISTIR TODOS OS DADOS DO CHEQUE", .marcado = true},
    {.tipo = Elem::Opcao, .nome = "OPTCHQ2", .pai = "FRARECEITA_COBRANCA_CHEQUE",
     .legenda = "2-NÃO CONSITIR DADOS DO CHEQUE"},
    {.tipo = Elem::Quadro, .nome = "FRACARATO_CREDITO", .pai = "FRARECEITA_COBRANCA", .legenda = "CARTAO DE CREDITO"},
    {.tipo = Elem::Opcao, .nome = "OPTCARTAO_MANUAL1", .pai = "FRACARATO_CREDITO", .legenda = "1-LANÇAMENTO MANUAL",
     .marcado = true},
    {.tipo = Elem::Opcao, .nome = "OPTCARTAO_TEF2", .pai = "FRACARATO_CREDITO", .legenda = "2-TEF"},
    {.tipo = Elem::Aba, .nome = "FRARECEITA_FATURA", .pai = "TABRECEITA", .legenda = "FATURA"},
};
// Finance and billing write the same table, CONFDRU_FINANCEIRO, each with its own columns; the one
// column both name is SIT_REG, so a new binding must not repeat a column of LIGA_FATURAMENTO. The
// numbers stored for the option groups equal the leading number of the captions: OPTCTA3 stores 3
// and reads "3-CAIXA CENTRAL + COFRE +  CONTA INTERNA". Renumbering captions without the pairs
// would change the meaning of rows already stored. In the last entry, of kind Fixo, the text "E"
// is the value to write and not the name of a control.
const Ligacao LIGA_FINANCEIRO[] = {
    {.coluna = "cMO", .tipo = Liga::Codigo, .controle = "CMBMOEDA_ORIGINAL", .valores = nullptr, .senao = nullptr,
     .portao = nullptr, .fechado = nullptr, .rotulo = "LBLcMO", .tabela = "FIN_MOEDA", .colCodigo = "cMO",
     .colNome = "MOEDA_ORIGINAL", .outro = nullptr, .clique = "CMBMOEDA_ORIGINAL_Click", .nClique = 5,
     // The stored currency is named by the settings' own currency table; a
     // picked one takes its code from the main database, as its list.
     .nomeDe = "ZTR_MOEDA|cMOEDA|MOEDA", .bancoBusca = "KORVANDE"},
    {.coluna = "IDC_CTA", .tipo = Liga::Opcoes, .controle = "OPTCTA1=1|OPTCTA2=2|OPTCTA3=3|OPTCTA4=4|OPTCTA5=5"},
    {.coluna = "IDC_TMO", .tipo = Liga::Opcoes, .controle = "OPTELAMOEDA1=1|OPTELAMOEDA2=2|OPTELAMOEDA3=3"},
    {.coluna = "IDC_CHQ", .tipo = Liga::Opcoes, .controle = "OPTCHQ1=1|OPTCHQ2=2"},
    {.coluna = "IDC_CCT", .tipo = Liga::Opcoes, .controle = "OPTCARTAO_MANUAL1=1|OPTCARTAO_TEF2=2"},
    // The change limit and the rates are shown as stored, every decimal kept.
    {.coluna = "TROCOMAXIMO", .tipo = Liga::Decimal, .controle = "TXTTROCOMAXIMO", .comoGuardado = true, .maximo = 11},
    {.coluna = "TAXAJR", .tipo = Liga::Decimal, .controle = "TXTTAXAJR", .comoGuardado = true, .maximo = 11},
    {.coluna = "TAXAJRMAX", .tipo = Liga::Decimal, .controle = "TXTTAXAJRMAX", .comoGuardado = true, .maximo = 11},
    {.coluna = "TAXAJRMIN", .tipo = Liga::Decimal, .controle = "TXTTAXAJRMIN", .comoGuardado = true, .maximo = 11},
    // "S" shows "SIMPLES", any other stored kind "COMPOSTO".
    {.coluna = "TPJR", .tipo = Liga::ComboValor, .controle = "CMBTIPOJR", .valores = "SIMPLES=S|COMPOSTO=C",
     .senao = "C", .portao = nullptr, .fechado = nullptr, .rotulo = nullptr, .tabela = nullptr, .colCodigo = nullptr,
     .colNome = nullptr, .outro = "COMPOSTO"},
    {.coluna = "TAR_CADE", .tipo = Liga::Decimal, .controle = "TXTTAR_CADE", .comoGuardado = true, .maximo = 11},
    {.coluna = "DIASATRASO", .tipo = Liga::ComboNumero, .controle = "CMBDIAS"},
    {.coluna = "SIT_REG", .tipo = Liga::Fixo, .controle = "E"},
};
// The currency list reads MOEDA_ORIGINAL of FIN_MOEDA, the same table and column in which the cMO
// binding looks up the chosen name to find its code; the two must stay alike, or a picked name has
// no code. CMBDIAS is bound as a number, so its items begin with one: "3 DIAS" stands for 3.
// CMBTIPOJR lists its two words in another order than its pairs, which does no harm, because they
// are matched by text and not by position.
const Lista LISTA_FINANCEIRO[] = {
    {.combo = "CMBMOEDA_ORIGINAL", .itens = nullptr, .texto = nullptr, .tabela = "FIN_MOEDA",
     .coluna = "MOEDA_ORIGINAL"},
    {.combo = "CMBDIAS", .itens = "1 DIA|2 DIAS|3 DIAS|4 DIAS|5 DIAS|6 DIAS|7 DIAS|8 DIAS|9 DIAS|10 DIAS"},
    {.combo = "CMBTIPOJR", .itens = "COMPOSTO|SIMPLES"},
};
// These entries ask for presence and carry no limits, so they do not compare the minimum rate with
// the maximum or with the current one. The default currency and the change limit are not among
// them and may be left empty without a refusal from this table. The days of delay have no starting
// text in LISTA_FINANCEIRO, so in a new row the user has to choose them before saving.
const Verificacao VERIF_FINANCEIRO[] = {
    {.controle = "TXTTAXAJRMIN", .mensagem = "FAVOR INFORMAR O  JR MINIMO NO PARAMETRO  !"},
    {.controle = "TXTTAXAJRMAX", .mensagem = "FAVOR INFORMAR O  JR MAXIMO !"},
    {.controle = "TXTTAXAJR", .mensagem = "FAVOR INFORMAR O JUROS ATUAL !"},
    {.controle = "TXTPAR_MAX", .mensagem = "FAVOR INFORMAR O MAXIMO DE PARCELAS PERMITIDO !"},
    {.controle = "TXTPAR_MIN", .mensagem = "FAVOR INFORMAR O O MINIMO DE PARCELAS PERMITIDO !"},
    {.controle = "TXTTAR_CADE", .mensagem = "FAVOR INFORMAR A TARIFA DE CADASTRO !"},
    {.controle = "CMBDIAS", .mensagem = "FAVOR INFORMAR OS DIAS DE ATRASO PARA IR PARA O DCC !"},
};
// The captions of the payment operations, read row by row; the uneven columns are just layout. The
// number at the front is typed and equals the index plus one: index 0 is "1-ACERTO" and index 26
// is "27-CREDITO PROPRIO EMPRESA". An entry put in the middle would push the later captions away
// from their numbers and from their marks in MARCADAS_OPFI, so a new operation belongs at the end,
// with number 28 and a mark of its own.
const char *const LEGENDAS_OPFI[] = {
    "1-ACERTO",           "2-ANTECIPADO",         "3-BOLETO BANCARIO",          "4-CARTÃO DE CREDITO",
    "5-CARTÃO DE DEBITO", "6-CHEQUE",             "7-CONTRA RECIBO",            "8-CONVENIO",
    "9-CORTESIA",         "10-CREDITO CONTA CORRENTE", "11-DEBITO AUTOMATICO", "12-DEBITO CONTA CORRENTE",
    "13-CREDITO FINANCIADORA", "14-DINHEIRO",     "15-ESPECIAL",                "16-FINANCIAMENTO",
    "17-MOEDA",           "18-NOTA PROMISORIA",   "19-VALE COMBUSTIVEL",        "20-VALE PRESENTE",
    "21-CARTA DE CREDITO", "22-VALE ALIMENTAÇÃO", "23-VALE REFEIÇÃO",           "24-TAG PAGAMENTO",
    "25-DESCONTO PROMOCIONAL", "26-CARTÃO CREDITO LOJA", "27-CREDITO PROPRIO EMPRESA"};
// The starting marks, matched to LEGENDAS_OPFI by index. Operations 1 to 18 and operation 21 start
// marked, the rest cleared: index 20, the third value of the last row, belongs to "21-CARTA DE
// CREDITO". Nothing ties the two lengths together. The count in OPFI is taken from the captions,
// so a caption added without a mark here would make the reader go past the end of this array. Both
// hold 27 entries now.
const bool MARCADAS_OPFI[] = {true, true, true, true, true,  true,  true,  true,  true,
                              true, true, true, true, true,  true,  true,  true,  true,
                              false, false, true, false, false, false, false, false, false};
const CaixasLinhas OPFI = {.banco = "KORVANDE", .tabela = "FINZTR_OPFI", .colChave = "OPFI", .colEstado = "SIT_REG",
                           .ligado = "E", .desligado = "I", .prefixo = "CHKOPFI_", .pai = "FRARECEITA_FATURAMENTO",
                           .n = N(LEGENDAS_OPFI), .legendas = LEGENDAS_OPFI, .marcadas = MARCADAS_OPFI};

// ---- Billing --------------------------------------------------------------------------------

const Elemento ELEM_FATURAMENTO[] = {
    {.tipo = Elem::Aba, .nome = "FRAGERAL", .pai = nullptr, .legenda = "GERAL"},
    {.tipo = Elem::Quadro, .nome = "FRAREGISTRO", .pai = "FRAGERAL", .legenda = "REGISTRO"},
    {.tipo = Elem::Rotulo, .nome = "", .pai = "FRAREGISTRO", .legenda = "REGISTRADO PARA:"},
    {.tipo = Elem::Rotulo, .nome = "LBLREGISTRO", .pai = "FRAREGISTRO"},
    {.tipo = Elem::Quadro, .nome = "FRAGERAL_VENDA", .pai = "FRAGERAL", .legenda = "VENDA A PRAZO"},
    {.tipo = Elem::Opcao, .nome = "OPTVDANAO", .pai = "FRAGERAL_VENDA", .legenda = "NÃO INCLUIR JUROS",
     .marcado = true},
    {.tipo = Elem::Opcao, .nome = "OPTVDASIM", .pai = "FRAGERAL_VENDA", .legenda = "INCLUIR JUROS "},
    {.tipo = Elem::Quadro, .nome = "FRAGERAL_TELAMOEDA", .pai = "FRAGERAL",
     .legenda = "OPÇAO TELA MOEDA AO ABRIR O SISTEMA "},
    {.tipo = Elem::Opcao, .nome = "OPTELAMOEDA1", .pai = "FRAGERAL_TELAMOEDA",
     .legenda = "HABILITA ,TODA A VEZ QUE ENTRAR NO SISTEMA PELA PRIMEIRA VEZ A TELA MOEDA PARA ATUALIZAR A COTAÇAO"},
    {.tipo = Elem::Opcao, .nome = "OPTELAMOEDA2", .pai = "FRAGERAL_TELAMOEDA",
     .legenda = "NAO HABILITA A TELA MOEDA AO ENTRAR NO SISTEMA ", .marcado = true},
    {.tipo = Elem::Opcao, .nome = "OPTELAMOEDA3", .pai = "FRAGERAL_TELAMOEDA",
     .legenda = "HABILITA DETERMINADO HORARIO PARA ENTRAR A TELA DA MOEDA "},
    {.tipo = Elem::Texto, .nome = "Text1", .pai = "FRAGERAL_TELAMOEDA"},
    {.tipo = Elem::Quadro, .nome = "FRAGERAL_OPCAIXA", .pai = "FRAGERAL", .legenda = "OPERAÇÃO DO CAIXA"},
    {.tipo = Elem::Opcao, .nome = "OPTCXNORMAL", .pai = "FRAGERAL_OPCAIXA", .legenda = "NÃO UITILIZAR CAIXA CENTRAL"},
    {.tipo = Elem::Opcao, .nome = "OPTCXCENTRAL", .pai = "FRAGERAL_OPCAIXA", .legenda = "UTILIZAR CAIXA CENTRAL",
     .marcado = true},
    {.tipo = Elem::Quadro, .nome = "FRACAIXACENTRAL", .pai = "FRAGERAL_OPCAIXA", .legenda = "CAIXA CENTRAL"},
    {.tipo = Elem::Combo, .nome = "CMBCAIXACENTRAL", .pai = "FRACAIXACENTRAL"},
    {.tipo = Elem::Aba, .nome = "FRADESPESA", .pai = nullptr, .legenda = "DESPESA"},
    {.tipo = Elem::Abas, .nome = "TABDESPESA", .pai = "FRADESPESA"},
    {.tipo = Elem::Aba, .nome = "FRADESPESA_GERAL", .pai = "TABDESPESA", .legenda = "GERAL"},
    {.tipo = Elem::Quadro, .nome = "FRADESPESA_GERAL_OPFI", .pai = "FRADESPESA_GERAL", .legenda = "PAGAMENTOS"},
    {.tipo = Elem::Rotulo, .nome = "", .pai = "FRADESPESA_GERAL_OPFI",
     .legenda = "MARQUE OS PAGAMENTOS QUE DESEJA UTILIZAR NO SISTEMA"},
    {.tipo = Elem::Rotulo, .nome = "", .pai = "FRADESPESA_GERAL_OPFI",
     .legenda = "DEFAULT -DINHEIRO -CHEQUE-ACERTO-TR.ELETRONICA -MOEDA"},
    {.tipo = Elem::Caixa, .nome = "Check1", .pai = "FRADESPESA_GERAL_OPFI", .legenda = "CARTAO DE CREDITO"},
    {.tipo = Elem::Caixa, .nome = "Check2", .pai = "FRADESPESA_GERAL_OPFI", .legenda = "CARTAO DE DEBITO"},
    {.tipo = Elem::Aba, .nome = "FRADESPESA_PAGAMENTO", .pai = "TABDESPESA", .legenda = "PAGAMENTO"},
    {.tipo = Elem::Aba, .nome = "FRADESPESA_DUPLICATA", .pai = "TABDESPESA", .legenda = "DUPLICATA"},
    {.tipo = Elem::Aba, .nome = "FRARECEITA", .pai = nullptr, .legenda = "RECEITA"},
    {.tipo = Elem::Abas, .nome = "TABRECEITA", .pai = "FRARECEITA"},
    {.tipo = Elem::Aba, .nome = "FRARECEITA_GERAL", .pai = "TABRECEITA", .legenda = "GERAL"},
    {.tipo = Elem::Quadro, .nome = "FRARECEITA_GERAL_OPFI", .pai = "FRARECEITA_GERAL", .legenda = "COBRANÇA"},
    {.tipo = Elem::Rotulo, .nome = "", .pai = "FRARECEITA_GERAL_OPFI",
     .legenda = "MARQUE OS PAGAMENTOS QUE DESEJA UTILIZAR NO SISTEMA"},
    {.tipo = Elem::Rotulo, .nome = "", .pai = "FRARECEITA_GERAL_OPFI",
     .legenda = "DEFAULT -DINHEIRO -CHEQUE-ACERTO-TR.ELETRONICA -MOEDA-ESPECIAL - ANTECIPADO"},
    {.tipo = Elem::Caixa, .nome = "Check3", .pai = "FRARECEITA_GERAL_OPFI", .legenda = "CARTAO DE DEBITO"},
    {.tipo = Elem::Caixa, .nome = "Check4", .pai = "FRARECEITA_GERAL_OPFI", .legenda = "CARTAO DE CREDITO"},
    {.tipo = Elem::Caixa, .nome = "Check5", .pai = "FRARECEITA_GERAL_OPFI", .legenda = "CONVENIO"},
    {.tipo = Elem::Quadro, .nome = "Frame1", .pai = "FRARECEITA_GERAL_OPFI",
     .legenda = "CONTA-HABILITAR CONTAS DE TRANSFERNCIA PARA CONTROLE INTERNO -DINHEIRO"},
    {.tipo = Elem::Opcao, .nome = "Option1", .pai = "Frame1", .legenda = "CAIXA CENTRAL"},
    {.tipo = Elem::Opcao, .nome = "Option2", .pai = "Frame1", .legenda = "CONTA INTERNA", .marcado = true},
    {.tipo = Elem::Opcao, .nome = "Option3", .pai = "Frame1", .legenda = "CAIXA CENTRAL + CONTA INTERNA"},
    {.tipo = Elem::Aba, .nome = "FRARECEITA_FATURAMENTO", .pai = "TABRECEITA", .legenda = "FATURAMENTO"},
    {.tipo = Elem::Quadro, .nome = "FRAFATURAMENTO", .pai = "FRARECEITA_FATURAMENTO",
     .legenda = "OPCAO TELA FATURAMENTO"},
    {.tipo = Elem::Opcao, .nome = "OPTFATCLI", .pai = "FRAFATURAMENTO", .legenda = "HABILITA SELECAO POR CLIENTE",
     .marcado = true},
    {.tipo = Elem::Opcao, .nome = "OPTFATTIPO", .pai = "FRAFATURAMENTO",
     .legenda = "HABILITA SELECAO POR TIPO DE FATURAMENTO"},
    {.tipo = Elem::Quadro, .nome = "FRACARTAO", .pai = "FRARECEITA_FATURAMENTO", .legenda = "COBRANÇA CARTAO"},
    {.tipo = Elem::Combo, .nome = "CMBLANCACARTAO", .pai = "FRACARTAO", .legenda = "LANÇAMENTO CREDITO/ DEBITO"},
    {.tipo = Elem::Quadro, .nome = "Frame6", .pai = "FRARECEITA_FATURAMENTO", .legenda = "FATURAMENTO"},
    {.tipo = Elem::Opcao, .nome = "OPTCXNAO", .pai = "Frame6", .legenda = "NÃO HABILITAR O CAIXA"},
    {.tipo = Elem::Opcao, .nome = "OPTCXSIM", .pai = "Frame6", .legenda = "HABILITAR CAIXA AO ENTRAR", .marcado = true},
    {.tipo = Elem::Aba, .nome = "FRARECEITA_COBRANCA", .pai = "TABRECEITA", .legenda = "COBRANÇA"},
    {.tipo = Elem::Quadro, .nome = "FRARECEITA_COBRANCA_CHEQUE", .pai = "FRARECEITA_COBRANCA",
     .legenda = "COBRANÇA CHEQUE"},
    {.tipo = Elem::Opcao, .nome = "OPTCONSITES", .pai = "FRARECEITA_COBRANCA_CHEQUE",
     .legenda = "CONSISTIR TODOS OS DADOS DO CHEQUE", .marcado = true},
    {.tipo = Elem::Opcao, .nome = "OPTCONSISTEN", .pai = "FRARECEITA_COBRANCA_CHEQUE",
     .legenda = "NÃO CONSITIR DADOS DO CHEQUE"},
    {.tipo = Elem::Combo, .nome = "CMBLANCACH", .pai = "FRARECEITA_COBRANCA_CHEQUE",
     .legenda = "LANÇAMENTO DOS CHEQUES"},
};
// Billing keeps its columns in the same CONFDRU_FINANCEIRO row as finance. Both screens have
// options called OPTELAMOEDA1 to OPTELAMOEDA3, but they feed different columns: letters A to C go
// to TELAMOEDA here, numbers 1 to 3 to IDC_TMO there, so one does not update the other. The cash
// desk takes two columns that move together. With OPTCXCENTRAL and "UNICO" the row gets S and
// UNICO; with OPTCXNORMAL the gate is closed and the row gets N in both, whatever the list still
// shows.
const Ligacao LIGA_FATURAMENTO[] = {
    {.coluna = "TELAMOEDA", .tipo = Liga::Opcoes, .controle = "OPTELAMOEDA1=A|OPTELAMOEDA2=B|OPTELAMOEDA3=C"},
    {.coluna = "SELFATCLI", .tipo = Liga::Opcoes, .controle = "OPTFATCLI=C|OPTFATTIPO=F", .valores = nullptr,
     .senao = "F"},
    {.coluna = "VENDA_JR", .tipo = Liga::Opcoes, .controle = "OPTVDANAO=N|OPTVDASIM=S", .valores = nullptr,
     .senao = "S"},
    {.coluna = "CONSISTE_CH", .tipo = Liga::Opcoes, .controle = "OPTCONSISTEN=N|OPTCONSITES=S", .valores = nullptr,
     .senao = "S"},
    {.coluna = "LANCA_CH", .tipo = Liga::Combo, .controle = "CMBLANCACH", .maximo = 20},
    {.coluna = "LANCA_CC", .tipo = Liga::Combo, .controle = "CMBLANCACARTAO", .maximo = 20},
    {.coluna = "CXCTRAL", .tipo = Liga::Opcoes, .controle = "OPTCXCENTRAL=S|OPTCXNORMAL=N", .valores = nullptr,
     .senao = "N"},
    // The type is shown only while the central cash desk is stored in use:
    // the 'N' beside "not used" is no type.
    {.coluna = "CXCTRAL_TP", .tipo = Liga::Combo, .controle = "CMBCAIXACENTRAL", .valores = nullptr, .senao = nullptr,
     .portao = "OPTCXCENTRAL", .fechado = "N", .mostraSe = "OPTCXCENTRAL", .maximo = 20},
    {.coluna = "FATCX", .tipo = Liga::Opcoes, .controle = "OPTCXSIM=S|OPTCXNAO=N", .valores = nullptr, .senao = "N"},
    // The row's state is the finance screen's: only a row this screen adds is made live.
    {.coluna = "SIT_REG", .tipo = Liga::Fixo, .controle = "E", .soNaInclusao = true},
};
// These lists are bound as plain Combo, without pairs, so the text of the item is itself what
// LANCA_CC, LANCA_CH and CXCTRAL_TP hold: choosing CMC7 stores "CMC7". Renaming an item therefore
// changes the stored data, and rows saved before would hold a text that is no longer in the list.
// The first two start at MANUAL, while the central cash desk type starts without a choice.
const Lista LISTA_FATURAMENTO[] = {
    {.combo = "CMBLANCACARTAO", .itens = "MANUAL|MAQUINA", .texto = "MANUAL"},
    {.combo = "CMBLANCACH", .itens = "MANUAL|CMC7", .texto = "MANUAL"},
    {.combo = "CMBCAIXACENTRAL", .itens = "UNICO|MULTIPLO"},
};
// Both fields start at MANUAL in LISTA_FATURAMENTO, so a new row passes these checks unless the
// user empties a list. The refusals matter for a stored row whose column has no text yet. The
// option groups need no entry, because their bindings name a value for the case where none of the
// listed options applies or, as with TELAMOEDA, one option starts marked.
const Verificacao VERIF_FATURAMENTO[] = {
    {.controle = "CMBLANCACARTAO",
     .mensagem = "FAVOR INFORMAR A FORMA QUE SERA LANÇADO OS CARTAOES DE CREDITO E DEBITO !"},
    {.controle = "CMBLANCACH", .mensagem = "FAVOR INFORMAR SE UTILIZA OU NAO CMC7 PARA LANÇAR CHEQUE !"},
};
// ---- Technical service ------------------------------------------------------------------------

const Elemento ELEM_SERVAT[] = {
    {.tipo = Elem::Aba, .nome = "FRAGERAL", .pai = nullptr, .legenda = "Dados Gerais Serviço"},
    {.tipo = Elem::Quadro, .nome = "FRALUCROSERV", .pai = "FRAGERAL", .legenda = "LUCRO SERVIÇO %"},
    {.tipo = Elem::Texto, .nome = "TXTLUCROSERV", .pai = "FRALUCROSERV"},
    {.tipo = Elem::Quadro, .nome = "FRAPRAZOSERVN", .pai = "FRAGERAL", .legenda = "PRAZO NORMAL DE  MANUTENÇÃO"},
    {.tipo = Elem::Texto, .nome = "TXTPRAZOSERVN", .pai = "FRAPRAZOSERVN", .legenda = "DIAS"},
    {.tipo = Elem::Quadro, .nome = "FRAPARAMETROSERVHMM", .pai = "FRAGERAL", .legenda = "HORA MAXIMA"},
    {.tipo = Elem::Texto, .nome = "TXTHMAX", .pai = "FRAPARAMETROSERVHMM"},
    {.tipo = Elem::Quadro, .nome = "FRAPARAMETROSERVTMM", .pai = "FRAGERAL",
     .legenda = "TMM-TEMPO MEDIO DE MANUTENÇÃO"},
    {.tipo = Elem::Texto, .nome = "TXTTMM", .pai = "FRAPARAMETROSERVTMM", .legenda = "DIAS"},
    {.tipo = Elem::Aba, .nome = "FRATECNICO", .pai = nullptr, .legenda = "Técnico"},
    {.tipo = Elem::Quadro, .nome = "FRACONSISTE", .pai = "FRATECNICO", .legenda = ""},
    {.tipo = Elem::Caixa, .nome = "CHKINFOSERV", .pai = "FRACONSISTE",
     .legenda = "GERAR DADOS DE INFORMAÇÃO DO SISTEMA-INFOSERVICE", .marcado = true},
    {.tipo = Elem::Caixa, .nome = "CHKCSTE_QTDE", .pai = "FRACONSISTE",
     .legenda = "CONSISTE A QTDE DE ITEMS(ORDEM DE SERVIÇO) EM ABERTOS NO SISTEMA", .marcado = true},
    {.tipo = Elem::Caixa, .nome = "CHKCSTE_DIA", .pai = "FRACONSISTE",
     .legenda = "CONSISTE SE NÃO TEM SERVIÇO DO DIA ANTERIOR PARADO ", .marcado = true},
    {.tipo = Elem::Caixa, .nome = "CHKCSTE_TEMPO", .pai = "FRACONSISTE",
     .legenda = "CONSISTE TEMPO DE LANÇAMENTO TÉCNICO", .marcado = true},
    {.tipo = Elem::Quadro, .nome = "FRAQTDEOS", .pai = "FRACONSISTE", .legenda = "QTDE DE OS"},
    {.tipo = Elem::Texto, .nome = "TXTQTDE_OS", .pai = "FRAQTDEOS", .legenda = "QTDE"},
    {.tipo = Elem::Quadro, .nome = "FRAHORATECNICA", .pai = "FRATECNICO", .legenda = "HORA TECNICA"},
    {.tipo = Elem::Combo, .nome = "CMBHORATECNICA", .pai = "FRAHORATECNICA"},
    {.tipo = Elem::Oculto, .nome = "LBLIDhtc", .pai = "FRAHORATECNICA"},
    {.tipo = Elem::Quadro, .nome = "FRAVALORHORA", .pai = "FRAHORATECNICA", .legenda = "VALOR DA HORA TECNICA"},
    {.tipo = Elem::Texto, .nome = "TXTVLHORATECNICA", .pai = "FRAVALORHORA"},
    {.tipo = Elem::Aba, .nome = "FRASUPERVISOR", .pai = nullptr, .legenda = "Supervisor Técnico"},
    {.tipo = Elem::Aba, .nome = "FRAORDEMPRODUCAO", .pai = nullptr, .legenda = "Ordem de Produção"},
    {.tipo = Elem::Aba, .nome = "FRACOMISSAOSERVICO", .pai = nullptr, .legenda = "Comissão Serviço"},
    {.tipo = Elem::Quadro, .nome = "FRACOMISSAOSERVICOS", .pai = "FRACOMISSAOSERVICO",
     .legenda = "COMISSÃO DE SERVIÇOS"},
    {.tipo = Elem::Combo, .nome = "CMBCMVSERV", .pai = "FRACOMISSAOSERVICOS",
     .legenda = "HABILITA COMISSÃO DE SERVIÇO .:"},
    {.tipo = Elem::Quadro, .nome = "FRACOMISSAO", .pai = "FRACOMISSAOSERVICOS", .legenda = ""},
    {.tipo = Elem::Texto, .nome = "TXTpCS_TEC", .pai = "FRACOMISSAO", .legenda = "PERCENTUAL DE COMISSAO DO TÉCNICO"},
    {.tipo = Elem::Texto, .nome = "TXTpCS_STEC", .pai = "FRACOMISSAO",
     .legenda = "PERCENTUAL DE COMISSAO DO SUPERVISOR TÉCNICO"},
    {.tipo = Elem::Combo, .nome = "CMBMCCS", .pai = "FRACOMISSAO", .legenda = "MODELO DE CALCULO DO VALOR DA COMISSÃO"},
    {.tipo = Elem::Oculto, .nome = "LBLMCCS", .pai = "FRACOMISSAO"},
};
// Columns of CONFDRU_REVSERVINFO. The two Codigo entries, MCCS and IDhtc, work in three parts: the
// list shows a name, the lookup table translates between name and code, and a hidden label keeps
// the code. Choosing a TIPO_CALCULO finds its IDhtc and puts it in LBLIDhtc, and VIS_SERVAT in
// turn watches that label. Changing the label's name therefore means changing ELEM_SERVAT, this
// table, VIS_SERVAT and LIMPAR_SERVAT together. The rates here do not ask to be shown as stored,
// unlike those of the finance screen.
const Ligacao LIGA_SERVAT[] = {
    // Any stored value but 'S', null too, shows "NÃO"; so do the four switches.
    {.coluna = "CMVSERV", .tipo = Liga::ComboValor, .controle = "CMBCMVSERV", .valores = "SIM=S|NÃO=N", .senao = "N",
     .portao = nullptr, .fechado = nullptr, .rotulo = nullptr, .tabela = nullptr, .colCodigo = nullptr,
     .colNome = nullptr, .outro = "NÃO", .nuloComoOutro = true},
    {.coluna = "pCS_TEC", .tipo = Liga::Decimal, .controle = "TXTpCS_TEC", .maximo = 11},
    {.coluna = "pCS_STEC", .tipo = Liga::Decimal, .controle = "TXTpCS_STEC", .maximo = 11},
    {.coluna = "MCCS", .tipo = Liga::Codigo, .controle = "CMBMCCS", .valores = nullptr, .senao = nullptr,
     .portao = nullptr, .fechado = nullptr, .rotulo = "LBLMCCS", .tabela = "confdru_revservinfo_mccs",
     .colCodigo = "MCCS", .colNome = "MODELO_CALCULO", .outro = nullptr, .clique = "CMBMCCS_Click", .nClique = 16},
    {.coluna = "PRAZOSERVN", .tipo = Liga::Texto, .controle = "TXTPRAZOSERVN", .maximo = 20},
    {.coluna = "CSTE_TEMPO", .tipo = Liga::Caixa, .controle = "CHKCSTE_TEMPO", .valores = "S|N", .nuloComoOutro = true},
    {.coluna = "CSTE_DIA", .tipo = Liga::Caixa, .controle = "CHKCSTE_DIA", .valores = "S|N", .nuloComoOutro = true},
    {.coluna = "CSTE_QTDE", .tipo = Liga::Caixa, .controle = "CHKCSTE_QTDE", .valores = "S|N", .nuloComoOutro = true},
    // The quantity is shown only while the check of open orders is stored on.
    {.coluna = "QTDE_POS", .tipo = Liga::Texto, .controle = "TXTQTDE_OS", .mostraSe = "CHKCSTE_QTDE",
     .maximo = 20},
    {.coluna = "IDhtc", .tipo = Liga::Codigo, .controle = "CMBHORATECNICA", .valores = nullptr, .senao = nullptr,
     .portao = nullptr, .fechado = nullptr, .rotulo = "LBLIDhtc", .tabela = "confdru_revservinfo_idhtc",
     .colCodigo = "IDhtc", .colNome = "TIPO_CALCULO", .outro = nullptr, .clique = "CMBHORATECNICA_Click",
     .nClique = 14},
    {.coluna = "vHTECNICA", .tipo = Liga::Decimal, .controle = "TXTVLHORATECNICA", .maximo = 11},
    {.coluna = "LC_SERV", .tipo = Liga::Decimal, .controle = "TXTLUCROSERV", .maximo = 11},
    {.coluna = "HMAX", .tipo = Liga::Texto, .controle = "TXTHMAX", .maximo = 20},
    {.coluna = "TMM", .tipo = Liga::Texto, .controle = "TXTTMM", .maximo = 20},
    {.coluna = "INFOSERVICE", .tipo = Liga::Caixa, .controle = "CHKINFOSERV", .valores = "S|N", .nuloComoOutro = true},
};
// The hour type and the calculation model come from the same tables and columns that LIGA_SERVAT
// uses to turn a name back into its code, so an item offered here can be found there. CMBCMVSERV
// is different: its word "SIM" is also written in the pairs of the binding, in the condition of
// three checks and in VIS_SERVAT. A new wording in the list alone would store N, skip those checks
// and keep the commission frame hidden.
const Lista LISTA_SERVAT[] = {
    {.combo = "CMBHORATECNICA", .itens = nullptr, .texto = nullptr, .tabela = "confdru_revservinfo_idhtc",
     .coluna = "TIPO_CALCULO", .banco = "CONFDRU"},
    {.combo = "CMBCMVSERV", .itens = "SIM|NÃO"},
    {.combo = "CMBMCCS", .itens = nullptr, .texto = nullptr, .tabela = "confdru_revservinfo_mccs",
     .coluna = "MODELO_CALCULO", .banco = "CONFDRU"},
};
// What the return to the opening panel empties: the boxes and the code
// labels; the lists and the switches stay.
const char *const LIMPAR_SERVAT = "TXTHMAX|TXTLUCROSERV|TXTpCS_STEC|TXTpCS_TEC|TXTPRAZOSERVN|TXTQTDE_OS|TXTTMM|"
                                  "TXTVLHORATECNICA|LBLIDhtc|LBLMCCS";
// One text for the three checks that apply while the commission is on: the two percentages and the
// calculation model. The refusal reads the same whichever of them is empty, so the message does
// not say which field to fill. A check that should name its field needs a string of its own
// instead of this constant.
const char *const MSG_MODELO = "FAVOR INFORMAR O MODELO DE CALCULO DA COMISSAO !";
// Some checks hold only under a condition: seControle names the control to look at and seTexto the
// text it must show. With CMBCMVSERV at NÃO, the three commission entries are skipped and five
// remain; with SIM, all eight apply. This agrees with VIS_SERVAT, which shows the commission frame
// for SIM, so the user is not asked for fields that are hidden by that choice. CMBCMVSERV has its
// own unconditional entry, because an empty list would otherwise skip the commission checks
// unnoticed.
const Verificacao VERIF_SERVAT[] = {
    // The hour's value is asked whatever the hour type, its box hidden too;
    // the refusal moves no focus.
    {.controle = "TXTVLHORATECNICA", .mensagem = "FAVOR INFORMAR O VALOR DA HORA TECNICA !", .foco = false},
    {.controle = "TXTHMAX",
     .mensagem = "FAVOR INFORMAR O  O HMAX,A HORA MAX PERMITIDA PARA UN SEM DEFEITO E SEM CONSERTO !"},
    {.controle = "TXTTMM", .mensagem = "FAVOR INFORMAR O TEMPO MEDIO DE MANUTENÇÃO !"},
    {.controle = "CMBCMVSERV", .mensagem = "FAVOR INFORMAR SE HABILITA OU NÃO A COMISSÃO DE SERVIÇO !"},
    {.controle = "TXTpCS_TEC", .mensagem = MSG_MODELO, .seControle = "CMBCMVSERV", .seTexto = "SIM"},
    {.controle = "TXTpCS_STEC", .mensagem = MSG_MODELO, .seControle = "CMBCMVSERV", .seTexto = "SIM"},
    {.controle = "CMBMCCS", .mensagem = MSG_MODELO, .seControle = "CMBCMVSERV", .seTexto = "SIM"},
    {.controle = "CMBHORATECNICA", .mensagem = "FAVOR INFORMAR O TIPO DE OBTENÇÃO DA HORA TECNICA !"},
};
// A value given here is compared with the whole text of the control: "1" matches the label text 1,
// but not 01 or 10, and a leading "!" would reverse the test. The second rule watches the hidden
// label LBLIDhtc instead of the list, so it depends on the code and keeps working if the table
// gives the hour type another name. The third has no value and follows the mark of the check box.
// Hiding FRAVALORHORA does not lift the check on the hour's value in VERIF_SERVAT.
const Visibilidade VIS_SERVAT[] = {
    {.controle = "CMBCMVSERV", .valor = "SIM", .alvos = "FRACOMISSAO", .nRotina = 17},
    {.controle = "LBLIDhtc", .valor = "1", .alvos = "FRAVALORHORA"},
    {.controle = "CHKCSTE_QTDE", .valor = nullptr, .alvos = "FRAQTDEOS", .nRotina = 21},
};

// ---- Receiving and dispatch, and its copies -----------------------------------------------------
// The copies show and write the same row without the outgoing fiscal
// document options, which stand last in each table.

const Elemento ELEM_DEREC[] = {
    {.tipo = Elem::Aba, .nome = "FRAGERAL", .pai = nullptr, .legenda = "GERAL"},
    {.tipo = Elem::Quadro, .nome = "FRAREGISTRO", .pai = "FRAGERAL", .legenda = "REGISTRO"},
    {.tipo = Elem::Rotulo, .nome = "", .pai = "FRAREGISTRO", .legenda = "REGISTRADO PARA:"},
    {.tipo = Elem::Rotulo, .nome = "LBLREGISTRO", .pai = "FRAREGISTRO"},
    {.tipo = Elem::Aba, .nome = "FRAENTRADA", .pai = nullptr, .legenda = "ENTRADA"},
    {.tipo = Elem::Abas, .nome = "TABENTRADA", .pai = "FRAENTRADA"},
    {.tipo = Elem::Aba, .nome = "FRAENTRADA_RECEBIMENTO", .pai = "TABENTRADA", .legenda = "RECEBIMENTO"},
    {.tipo = Elem::Texto, .nome = "TXTDIAS_RMR", .pai = "FRAENTRADA_RECEBIMENTO", .legenda = "DIAS-RMR"},
    {.tipo = Elem::Rotulo, .nome = "", .pai = "FRAENTRADA_RECEBIMENTO",
     .legenda = "DIAS RMR -TEMPO PERMITIDO EM DIAS ,PARA NÃO BLOQUEAR O ENVIO DO PROTOCOLO RMR,APOS ESTE "
                "PRAZO ,SOMENTE SERA ENVIADO RMR SE FOR ENVIADO O PROTOCOLO ATRAZADO"},
    {.tipo = Elem::Aba, .nome = "FRAENTRADA_RMERC", .pai = "TABENTRADA", .legenda = "RMERC"},
    {.tipo = Elem::Aba, .nome = "FRAENTRADA_OUTROS", .pai = "TABENTRADA", .legenda = "OUTROS"},
    {.tipo = Elem::Aba, .nome = "FRASAIDA", .pai = nullptr, .legenda = "SAIDA"},
    {.tipo = Elem::Abas, .nome = "TABSAIDA", .pai = "FRASAIDA"},
    {.tipo = Elem::Aba, .nome = "FRASAIDA_EMBALAGEM", .pai = "TABSAIDA", .legenda = "EMBALAGEM"},
    {.tipo = Elem::Caixa, .nome = "CHKEMB", .pai = "FRASAIDA_EMBALAGEM",
     .legenda = "HABILITA O CHECKLIST NA EMBALAGEM"},
    {.tipo = Elem::Texto, .nome = "TXTDIAS_RME", .pai = "FRASAIDA_EMBALAGEM", .legenda = "DIAS-RME"},
    {.tipo = Elem::Rotulo, .nome = "", .pai = "FRASAIDA_EMBALAGEM",
     .legenda = "DIAS RME -TEMPO PERMITIDO EM DIAS ,PARA NÃO BLOQUEAR O RECEBIMENTO DO PROTOCOLO RME,APOS "
                "ESTE PRAZO ,SOMENTE SERA LIBERADO RME SE FOR RECEBIDO O PROTOCOLO ATRAZADO"},
    {.tipo = Elem::Texto, .nome = "TXTvHREMB", .pai = "FRASAIDA_EMBALAGEM", .legenda = "VALOR HORA EMBALADOR"},
    {.tipo = Elem::Rotulo, .nome = "", .pai = "FRASAIDA_EMBALAGEM",
     .legenda = "VALOR DA HORA DO EMBALADOR-DEFINIR O VALOR ,PARA OBTER DADOS ESTATISTICOS E DE CUSTOS"},
    {.tipo = Elem::Aba, .nome = "FRASAIDA_EXPEDICAO", .pai = "TABSAIDA", .legenda = "EXPEDIÇÃO"},
    {.tipo = Elem::Combo, .nome = "CMBTIPOEMISSAOPRNF", .pai = "FRASAIDA_EXPEDICAO",
     .legenda = "TIPO DE EMISSÃO DE PRENOTA"},
    {.tipo = Elem::Oculto, .nome = "LBLTe_PRNF", .pai = "FRASAIDA_EXPEDICAO"},
    {.tipo = Elem::Aba, .nome = "FRASAIDA_CTRLSAIDA", .pai = "TABSAIDA", .legenda = "CTRLSAIDA"},
    // Outgoing fiscal document options: the receiving screen only.
    {.tipo = Elem::Caixa, .nome = "CHKREGISTRO", .pai = "FRASAIDA_EXPEDICAO",
     .legenda = "REGISTRAR O DOCUMENTO FISCAL DE SAIDA PARA A EMISSÃO DA ETIQUETA DE VOLUME"},
    {.tipo = Elem::Quadro, .nome = "FRASAIDA_EXPEDICAO_LIBERAR", .pai = "FRASAIDA_EXPEDICAO",
     .legenda = "LIBERAR PRODUTO CTRL DE SAIDA"},
    {.tipo = Elem::Opcao, .nome = "OPTRDFe_LD_SIM", .pai = "FRASAIDA_EXPEDICAO_LIBERAR",
     .legenda = "EXECUTAR A LIBERAÇÃO DO DOCUMENTO PARA CONFERENCIA DE MATERIAL", .marcado = true},
    {.tipo = Elem::Opcao, .nome = "OPTRDFe_LD_NAO", .pai = "FRASAIDA_EXPEDICAO_LIBERAR",
     .legenda = "LIBERAR O MATERIAL DIRETO PROCESSO CTRLSAIDA"},
    {.tipo = Elem::Quadro, .nome = "FRAVOLUME", .pai = "FRASAIDA_EXPEDICAO_LIBERAR", .legenda = "VOLUME"},
    {.tipo = Elem::Opcao, .nome = "OPTVOL_SIM", .pai = "FRAVOLUME",
     .legenda = "IDENTIFICAR OS VOLUMES -INFORMANDO A SUA LOCALIZAÇÃO", .marcado = true},
    {.tipo = Elem::Opcao, .nome = "OPTVOL_NAO", .pai = "FRAVOLUME", .legenda = "NÃO IDENTIFICAR"},
    {.tipo = Elem::Quadro, .nome = "FRASAIDA_EXPEDICAO_REGISTRO", .pai = "FRASAIDA_EXPEDICAO",
     .legenda = "OPÇOES DE REGISTRO"},
    {.tipo = Elem::Opcao, .nome = "OPTRDFe_OP_LOTE", .pai = "FRASAIDA_EXPEDICAO_REGISTRO", .legenda = "LOTE"},
    {.tipo = Elem::Opcao, .nome = "OPTRDFe_OP_CHAVE", .pai = "FRASAIDA_EXPEDICAO_REGISTRO", .legenda = "CHAVE ACESSO",
     .marcado = true},
};
// Typed by hand, not computed: ELEM_DEREC has 33 entries, and index 23 is CHKREGISTRO, the first
// the copies leave out. An element added above CHKREGISTRO must raise this number by one,
// otherwise the last shared element, the tab FRASAIDA_CTRLSAIDA, drops off the three copies. The
// cut can be made here because parents stand before their children, so no element of the first 23
// names a parent from the part left out.
const int ELEM_DEREC_COPIA = 23;  // the elements before the outgoing document options
// The order of these entries is part of their meaning. The first five are shared with the copies
// through LIGA_DEREC_COPIA, and LIGA_CTRLP takes entries 0, 1, 2 and 4 by index, so moving one
// changes those screens without any compile error. A new shared column goes before RDFe. The last
// two columns have gates: with CHKREGISTRO cleared, RDFe and RDFe_LD both get N, even if
// OPTRDFe_LD_SIM is still marked. RDFe_LDVOL names two gates, just as its options lie in a frame
// inside the frame that CHKREGISTRO governs.
const Ligacao LIGA_DEREC[] = {
    {.coluna = "CKL_EMB", .tipo = Liga::Caixa, .controle = "CHKEMB", .valores = "SIM|NAO"},
    {.coluna = "DIAS_RME", .tipo = Liga::Inteiro, .controle = "TXTDIAS_RME"},
    {.coluna = "DIAS_RMR", .tipo = Liga::Inteiro, .controle = "TXTDIAS_RMR"},
    // The display names the stored type from its table; choosing an item
    // maps the three fixed items, and any other text keeps the code.
    {.coluna = "Te_PRNF", .tipo = Liga::Codigo, .controle = "CMBTIPOEMISSAOPRNF", .valores = nullptr, .senao = nullptr,
     .portao = nullptr, .fechado = nullptr, .rotulo = "LBLTe_PRNF", .tabela = "ZTR_PRENOTA_IDtipo",
     .colCodigo = "IDtPRNF", .colNome = "TIPO_EMISSAOPRNF", .outro = nullptr, .clique = "CMBTIPOEMISSAOPRNF",
     .nClique = 16, .itens = "1-FORMULARIO PRENOTA=1|2-ATRAVES DO RME-SOMENTE=2|3-AUTOMATICO=3"},
    {.coluna = "vHREMB", .tipo = Liga::Decimal, .controle = "TXTvHREMB", .maximo = 13, .casas = 2},
    {.coluna = "RDFe", .tipo = Liga::Caixa, .controle = "CHKREGISTRO", .valores = "S|N"},
    // Any stored value but 'S' chooses the "no" option.
    {.coluna = "RDFe_LD", .tipo = Liga::Opcoes, .controle = "OPTRDFe_LD_SIM=S|OPTRDFe_LD_NAO=N", .valores = nullptr,
     .senao = "N", .portao = "CHKREGISTRO", .fechado = "N", .rotulo = nullptr, .tabela = nullptr, .colCodigo = nullptr,
     .colNome = nullptr, .outro = "OPTRDFe_LD_NAO"},
    {.coluna = "RDFe_LDVOL", .tipo = Liga::Opcoes, .controle = "OPTVOL_SIM=S|OPTVOL_NAO=N", .valores = nullptr,
     .senao = "N", .portao = "CHKREGISTRO|OPTRDFe_LD_SIM", .fechado = "N", .rotulo = nullptr, .tabela = nullptr,
     .colCodigo = nullptr, .colNome = nullptr, .outro = "OPTVOL_NAO"},
};
// Counts the bindings up to vHREMB; index 5 is RDFe, whose control CHKREGISTRO lies beyond the 23
// elements the copies build. This number and ELEM_DEREC_COPIA must therefore move together, or a
// copy would bind a column to a control it does not have. The outgoing document columns stay out
// of the copies' bindings altogether. LIGA_CTRLP below does not use this number: it is an array of
// its own with five entries, counted by the macro.
const int LIGA_DEREC_COPIA = 5;
// Production control names the stored pre-note type by the three items.
const Ligacao LIGA_CTRLP[] = {
    LIGA_DEREC[0],
    LIGA_DEREC[1],
    LIGA_DEREC[2],
    {.coluna = "Te_PRNF", .tipo = Liga::Codigo, .controle = "CMBTIPOEMISSAOPRNF", .valores = nullptr, .senao = nullptr,
     .portao = nullptr, .fechado = nullptr, .rotulo = "LBLTe_PRNF", .tabela = "ZTR_PRENOTA_IDtipo",
     .colCodigo = "IDtPRNF", .colNome = "TIPO_EMISSAOPRNF", .outro = nullptr, .clique = "CMBTIPOEMISSAOPRNF",
     .nClique = 16, .itens = "1-FORMULARIO PRENOTA=1|2-ATRAVES DO RME-SOMENTE=2|3-AUTOMATICO=3",
     .nomePelosItens = true},
    LIGA_DEREC[4],
};
// The three texts appear again, with their codes, in the Te_PRNF bindings of LIGA_DEREC and
// LIGA_CTRLP: "2-ATRAVES DO RME-SOMENTE=2" gives that item code 2. An item reworded here alone
// would no longer be found among the pairs, and choosing it would leave the previous code in
// place. An item may contain hyphens and blanks, but no bar and no equals sign, since those
// separate the items and the pairs. A fourth type needs its text in all three places.
const Lista LISTA_DEREC[] = {
    {.combo = "CMBTIPOEMISSAOPRNF", .itens = "1-FORMULARIO PRENOTA|2-ATRAVES DO RME-SOMENTE|3-AUTOMATICO"},
};
// Used whole by receiving and its three copies. That works because the four controls are among the
// first 23 elements, which every one of these screens builds. A check on one of the outgoing
// document options cannot simply be added here: the copies would then demand a control they do not
// have, so it would need a separate table for the receiving screen.
const Verificacao VERIF_DEREC[] = {
    {.controle = "TXTDIAS_RME", .mensagem = "POR FAVOR INFORMAR OS DIAS DE RME !"},
    {.controle = "TXTDIAS_RMR", .mensagem = "POR FAVOR INFORMAR OS DIAS DE RMR !"},
    {.controle = "CMBTIPOEMISSAOPRNF", .mensagem = "POR FAVOR INFORMAR O TIPO DE EMISSÃO DE PRENOTA !"},
    {.controle = "TXTvHREMB", .mensagem = "POR FAVOR INFORMAR O VALOR DA MAO DE OBRA DO EMBALADOR !"},
};
// Only the receiving profile uses this table, since its controls and targets belong to the part
// the copies leave out. The rules are nested: FRAVOLUME lies inside FRASAIDA_EXPEDICAO_LIBERAR, so
// clearing CHKREGISTRO takes the volume frame away too, whatever the second rule says. The second
// rule names both options of its group, because choosing OPTRDFe_LD_NAO is the click that has to
// hide the frame; the two clicks carry different routine numbers, 18 and 17.
const Visibilidade VIS_DEREC[] = {
    {.controle = "CHKREGISTRO", .valor = nullptr, .alvos = "FRASAIDA_EXPEDICAO_LIBERAR", .nRotina = 21},
    {.controle = "OPTRDFe_LD_SIM", .valor = nullptr, .alvos = "FRAVOLUME", .nRotina = 18, .par = "OPTRDFe_LD_NAO",
     .nRotinaPar = 17},
};

// ---- The profiles ------------------------------------------------------------------------------
// The boxes with a key rule of their own (every other box takes every key).
const RegraTeclas TECLAS_SERVAT[] = {
    {.controle = "TXTpCS_STEC", .teclas = Teclas::DigitosEVirgula, .nRotina = 18},
    {.controle = "TXTpCS_TEC", .teclas = Teclas::DigitosEVirgula, .nRotina = 19},
    {.controle = "TXTVLHORATECNICA", .teclas = Teclas::DigitosEVirgula, .nRotina = 20},
};
// Filters the keys of the packer's hourly rate, which LIGA_DEREC binds as a decimal with two
// places. The rule is SemPonto, not the DigitosEVirgula used by the technical service boxes, so
// the two should not be exchanged without a look at what each lets through. Routine numbers belong
// to one screen: 19 here and 19 in TECLAS_SERVAT are unrelated. That is also why the copies need a
// table of their own for the same box and the same rule.
const RegraTeclas TECLAS_DEREC[] = {
    {.controle = "TXTvHREMB", .teclas = Teclas::SemPonto, .nRotina = 19},
};
// The copies number the packer's rate filter as their own routine 17.
const RegraTeclas TECLAS_COPIA[] = {
    {.controle = "TXTvHREMB", .teclas = Teclas::SemPonto, .nRotina = 17},
};

// Routine numbers: load, identify, start, clear, lists, display, objects,
// buttons, checks, save, apply, alter, advance, exit, operation, cancel,
// operation kinds, loader.

const PerfilModulo PERFIS[] = {
    {.pagina = {.classe = "SIS_FRMCONFESTOQUE", .titulo = "CONFIGURAÇAO DO ESTOQUE",
                .tituloDados = "PAINEL DE CONTROLE-ESTOQUE", .primeiraLinha = LINHA1_SERVICO, .pseAlterar = "1840",
                .codigoSair = "S101009", .rotinaSair = "BTSAIR_Click", .codigoAbortar = "S101015",
                .linhas = LINHAS_SERVICO},
     .cfs = 101, .formulario = "CONFIG_ESTOQUE", .prefixoErro = "S101", .digitos = 3,
     .rotinas = {0, 1, 11, 14, 5, 16, 13, 12, 4, 3, 7, 6, 8, 9, 17, 18, 0, 2}, .gravar = "GRAVAR_CONFDRU_ESTOQUE",
     .tabela = "CONFDRU_ESTOQUE", .chave = "CRS", .banco = "CONFDRU", .elementos = ELEM_ESTOQUE,
     .nElementos = N(ELEM_ESTOQUE), .ligacoes = LIGA_ESTOQUE, .nLigacoes = N(LIGA_ESTOQUE), .listas = LISTA_ESTOQUE,
     .nListas = N(LISTA_ESTOQUE), .verificacoes = VERIF_ESTOQUE, .nVerificacoes = N(VERIF_ESTOQUE),
     .visibilidades = VIS_ESTOQUE, .nVisibilidades = N(VIS_ESTOQUE), .linhas = nullptr, .passoSeguinte = 3,
     .avancarGrava = true, .abandonoDesfaz = false, .telaPronta = nullptr, .telaAtual = false, .aposAplicar = nullptr,
     .nomeAposAplicar = nullptr, .ficaSobAsPaginas = true},
    {.pagina = {.classe = "SIS_FRMCONFCOMPRA", .titulo = "CONFIGURAÇAO DE COMPRA",
                .tituloDados = "PAINEL DE CONTROLE-COMPRA", .primeiraLinha = "1-PERMITE CONFIGURAR DADOS DE COMPRA",
                .pseAlterar = "1201", .codigoSair = "S217008", .rotinaSair = "BTSAIR_Click",
                .codigoAbortar = "S217002"},
     .cfs = 217, .formulario = "CONFIG_COMPRA", .prefixoErro = "S217", .digitos = 3,
     .rotinas = {0, 1, 10, 9, 5, 12, 11, 13, 4, 3, 6, 15, 7, 8, 14, 14, 0, 0}, .gravar = "GRAVAR_CONFDRU_COMPRA",
     .tabela = nullptr, .chave = "CRS", .banco = "CONFDRU", .elementos = ELEM_COMPRA, .nElementos = N(ELEM_COMPRA),
     .ligacoes = nullptr, .nLigacoes = 0, .listas = nullptr, .nListas = 0, .verificacoes = nullptr, .nVerificacoes = 0,
     .visibilidades = nullptr, .nVisibilidades = 0, .linhas = nullptr, .passoSeguinte = 8, .avancarGrava = false,
     .abandonoDesfaz = true, .telaPronta = nullptr, .telaAtual = false, .aposAplicar = nullptr,
     .nomeAposAplicar = nullptr},
    {.pagina = {.classe = "SIS_FRMCONFVENDAS", .titulo = "CONFIGURANDO COMERCIO - VENDAS",
                .tituloDados = "PAINEL DE CONTROLE-VENDAS",
                .primeiraLinha = "1-PERMITE CONFIGURAR DADOS DO ESTOQUE DA EMPRESA", .pseAlterar = "1890",
                .codigoSair = "S106005", .rotinaSair = "BtSair_Click", .codigoAbortar = "S106010",
                .linhas = LINHAS_VENDAS, .rotinaAbortar = "BtABORTAR_Click", .mostraSelecao = true},
     .cfs = 106, .formulario = "CONFIG_VENDAS", .prefixoErro = "S106", .digitos = 3,
     .rotinas = {0, 1, 7, 6, 12, 13, 9, 8, 132, 11, 3, 2, 4, 5, 15, 15, 0, 14}, .gravar = "GRAVAR_CONFDRU_VENDAS",
     .tabela = "CONFDRU_VENDAS", .chave = "CRS", .banco = "CONFDRU", .elementos = ELEM_VENDAS,
     .nElementos = N(ELEM_VENDAS), .ligacoes = LIGA_VENDAS, .nLigacoes = N(LIGA_VENDAS), .listas = LISTA_VENDAS,
     .nListas = N(LISTA_VENDAS), .verificacoes = VERIF_VENDAS, .nVerificacoes = N(VERIF_VENDAS),
     .visibilidades = nullptr, .nVisibilidades = 0, .linhas = nullptr, .passoSeguinte = 4, .avancarGrava = true,
     .abandonoDesfaz = false, .telaPronta = "NAO", .telaAtual = true, .aposAplicar = ATUALIZAR_CONFVENDAS,
     .nomeAposAplicar = "ATUALIZAR_CONFVENDAS ", .quadroSempreLivre = "Frame1|FRACOTACAO_PAGINA|Frame2|FRAGESTOR",
     .noCanto = true, .formularioVazio = true, .rotinaAlterar = "BtAlterar_Click ", .codigoConsiste = "S1060132",
     .limpar = LIMPAR_VENDAS},
    {.pagina = {.classe = "SIS_FRMCONFFINANCEIRO", .titulo = "CONFIGURAÇAO FINANCEIRO",
                .tituloDados = "PAINEL DE CONTROLE-FINANCEIRO", .primeiraLinha = LINHA1_FINANCEIRO,
                .pseAlterar = "1850", .codigoSair = "S102002", .rotinaSair = "BTSAIR_Click",
                .codigoAbortar = "S102003"},
     .cfs = 102, .formulario = "CONFIG_FINANCEIRO", .prefixoErro = "S102", .digitos = 3,
     .rotinas = {0, 1, 11, 11, 10, 15, 13, 12, 7, 6, 8, 4, 9, 2, 16, 17, 18, 5}, .gravar = "GRAVAR_CONFDRU_FINANCEIRO",
     .tabela = "CONFDRU_FINANCEIRO", .chave = "cRSS", .banco = "CONFDRU", .elementos = ELEM_FINANCEIRO,
     .nElementos = N(ELEM_FINANCEIRO), .ligacoes = LIGA_FINANCEIRO, .nLigacoes = N(LIGA_FINANCEIRO),
     .listas = LISTA_FINANCEIRO, .nListas = N(LISTA_FINANCEIRO), .verificacoes = VERIF_FINANCEIRO,
     .nVerificacoes = N(VERIF_FINANCEIRO), .visibilidades = nullptr, .nVisibilidades = 0, .linhas = &OPFI,
     .passoSeguinte = 6, .avancarGrava = true, .abandonoDesfaz = false, .telaPronta = nullptr, .telaAtual = false,
     .aposAplicar = nullptr, .nomeAposAplicar = nullptr, .quadroSempreLivre = "FRACONTAS", .vazioMantem = true,
     .soLinhaViva = true, .textoConfereCodigo = true},
    {.pagina = {.classe = "SIS_FRMCONFFATURAMENTO", .titulo = "CONFIGURAÇAO FINANCEIRO",
                .tituloDados = "PAINEL DE CONTROLE-FATLOG", .primeiraLinha = LINHA1_FINANCEIRO, .pseAlterar = "1850",
                .codigoSair = "S488011", .rotinaSair = "BTSAIR_Click", .codigoAbortar = "S488003",
                .pseAlterarProprio = "1853"},
     .cfs = 488, .formulario = "CONFIG_FINANCEIRO", .prefixoErro = "S488", .digitos = 3,
     .rotinas = {0, 1, 13, 13, 12, 17, 15, 14, 8, 7, 9, 4, 10, 11, 20, 21, 0, 18}, .gravar = "GRAVAR_CONFIGURACAO",
     .tabela = "CONFDRU_FINANCEIRO", .chave = "cRSS", .banco = "CONFDRU", .elementos = ELEM_FATURAMENTO,
     .nElementos = N(ELEM_FATURAMENTO), .ligacoes = LIGA_FATURAMENTO, .nLigacoes = N(LIGA_FATURAMENTO),
     .listas = LISTA_FATURAMENTO, .nListas = N(LISTA_FATURAMENTO), .verificacoes = VERIF_FATURAMENTO,
     .nVerificacoes = N(VERIF_FATURAMENTO), .visibilidades = nullptr, .nVisibilidades = 0, .linhas = nullptr,
     .passoSeguinte = 6, .avancarGrava = true, .abandonoDesfaz = false, .telaPronta = nullptr, .telaAtual = false,
     .aposAplicar = ATUALIZAR_CONFDRU, .nomeAposAplicar = "ATUALIZAR_CONFDRU", .vazioMantem = true},
    {.pagina = {.classe = "SIS_FRMCONFIGURACAO_SERVAT",
                .titulo = "CONFIGURAÇÃO MODULO SERVICO - REVENDA  ASISTENCIA TECNICA INFORMATICA",
                .tituloDados = "PAINEL DE CONTROLE-SERVIÇO", .primeiraLinha = LINHA1_SERVICO, .pseAlterar = "1201",
                .codigoSair = "S-0105-00102", .rotinaSair = "BTSAIR_Click", .codigoAbortar = "S-0105-00113",
                .linhas = LINHAS_SERVICO, .mostraSelecao = true,
                .nomeCancelar = "BTCANCELAR", .pseAlterarProprio = "1202"},
     .cfs = 105, .formulario = "CONFIG_SERVINFO", .prefixoErro = "S-0105-", .digitos = 5,
     .rotinas = {0, 1, 2, 3, 4, 12, 6, 5, 7, 3, 130, 104, 129, 102, 9, 101, 0, 14},
     .gravar = "GRAVAR_CONFDRU_REVSERVINFO", .tabela = "CONFDRU_REVSERVINFO", .chave = "CRS", .banco = "CONFDRU",
     .elementos = ELEM_SERVAT, .nElementos = N(ELEM_SERVAT), .ligacoes = LIGA_SERVAT, .nLigacoes = N(LIGA_SERVAT),
     .listas = LISTA_SERVAT, .nListas = N(LISTA_SERVAT), .verificacoes = VERIF_SERVAT, .nVerificacoes = N(VERIF_SERVAT),
     .visibilidades = VIS_SERVAT, .nVisibilidades = N(VIS_SERVAT), .linhas = nullptr, .passoSeguinte = 8,
     .avancarGrava = false, .abandonoDesfaz = false, .telaPronta = "NÃO", .telaAtual = false, .aposAplicar = nullptr,
     .nomeAposAplicar = nullptr, .teclas = TECLAS_SERVAT, .nTeclas = N(TECLAS_SERVAT),
     .quadroSempreLivre = "FRAORDEMPRODUCAO|FRACOMISSAOSERVICO", .noCanto = true,
     .rotinaCancelar = "BTCANCELAR_Click ", .faixa = "FRACONFIGURACAO|LBLAJUDA", .limpar = LIMPAR_SERVAT,
     .textoConfereCodigo = true},
    {.pagina = {.classe = "SIS_FRMCONFDEREC", .titulo = "PAINEL DE CONTROLE DEREC",
                .tituloDados = "PAINEL DE CONTROLE-DEREC", .primeiraLinha = LINHA1_SERVICO, .pseAlterar = "1800",
                .codigoSair = "S219008", .rotinaSair = "BtSair_Click", .codigoAbortar = "S219002",
                .linhas = LINHAS_SERVICO, .rotinaAbortar = "BtAbortar_Click ", .mostraSelecao = true},
     .cfs = 219, .formulario = "CONFIG_DEREC", .prefixoErro = "S219", .digitos = 3,
     .rotinas = {0, 1, 10, 13, 9, 14, 12, 11, 4, 3, 5, 6, 7, 8, 15, 20, 0, 16}, .gravar = "GRAVAR_CONFDRU_DEREC",
     .tabela = "CONFDRU_DEREC", .chave = "CRS", .banco = "CONFDRU", .elementos = ELEM_DEREC,
     .nElementos = N(ELEM_DEREC), .ligacoes = LIGA_DEREC, .nLigacoes = N(LIGA_DEREC), .listas = LISTA_DEREC,
     .nListas = N(LISTA_DEREC), .verificacoes = VERIF_DEREC, .nVerificacoes = N(VERIF_DEREC),
     .visibilidades = VIS_DEREC, .nVisibilidades = N(VIS_DEREC), .linhas = nullptr, .passoSeguinte = 5,
     .avancarGrava = true, .abandonoDesfaz = false, .telaPronta = nullptr, .telaAtual = false, .aposAplicar = nullptr,
     .nomeAposAplicar = nullptr, .teclas = TECLAS_DEREC, .nTeclas = N(TECLAS_DEREC), .textoConfereCodigo = true,
     .quadrosComoNaConsulta = "FRAGERAL|FRASAIDA_CTRLSAIDA"},
    {.pagina = {.classe = "SIS_FRMCONFCTRLQ", .titulo = "PAINEL DE CONTROLE -CTRLQ",
                .tituloDados = "PAINEL DE CONTROLE-CTRLQ", .primeiraLinha = LINHA1_SERVICO, .pseAlterar = "1900",
                .codigoSair = "S378008", .rotinaSair = "BtSair_Click", .codigoAbortar = "S378002",
                .linhas = LINHAS_SERVICO, .rotinaAbortar = "BtAbortar_Click ", .mostraSelecao = true},
     .cfs = 378, .formulario = "CONFIG_DEREC", .prefixoErro = "S378", .digitos = 3,
     .rotinas = {0, 1, 10, 13, 9, 14, 12, 11, 4, 3, 5, 6, 7, 8, 15, 15, 0, 16}, .gravar = "GRAVAR_CONFDRU_DEREC",
     .tabela = "CONFDRU_DEREC", .chave = "CRS", .banco = "CONFDRU", .elementos = ELEM_DEREC,
     .nElementos = ELEM_DEREC_COPIA, .ligacoes = LIGA_DEREC, .nLigacoes = LIGA_DEREC_COPIA, .listas = LISTA_DEREC,
     .nListas = N(LISTA_DEREC), .verificacoes = VERIF_DEREC, .nVerificacoes = N(VERIF_DEREC), .visibilidades = nullptr,
     .nVisibilidades = 0, .linhas = nullptr, .passoSeguinte = 5, .avancarGrava = true, .abandonoDesfaz = false,
     .telaPronta = nullptr, .telaAtual = false, .aposAplicar = nullptr, .nomeAposAplicar = nullptr,
     .teclas = TECLAS_COPIA, .nTeclas = N(TECLAS_COPIA), .quadroSempreLivre = "*", .naoMostra = "Te_PRNF",
     .textoConfereCodigo = true},
    {.pagina = {.classe = "SIS_FRMCONFCTRLP", .titulo = "PAINEL DE CONTROLE CTRLP",
                .tituloDados = "PAINEL DE CONTROLE-CTRLP", .primeiraLinha = LINHA1_SERVICO, .pseAlterar = "1910",
                .codigoSair = "S379008", .rotinaSair = "BtSair_Click", .codigoAbortar = "S379002",
                .linhas = LINHAS_SERVICO, .rotinaAbortar = "BtAbortar_Click ", .mostraSelecao = true},
     .cfs = 379, .formulario = "CONFIG_DEREC", .prefixoErro = "S379", .digitos = 3,
     .rotinas = {0, 1, 10, 13, 9, 14, 12, 11, 4, 3, 5, 6, 7, 8, 15, 15, 0, 16}, .gravar = "GRAVAR_CONFDRU_DEREC",
     .tabela = "CONFDRU_DEREC", .chave = "CRS", .banco = "CONFDRU", .elementos = ELEM_DEREC,
     .nElementos = ELEM_DEREC_COPIA, .ligacoes = LIGA_CTRLP, .nLigacoes = N(LIGA_CTRLP), .listas = LISTA_DEREC,
     .nListas = N(LISTA_DEREC), .verificacoes = VERIF_DEREC, .nVerificacoes = N(VERIF_DEREC), .visibilidades = nullptr,
     .nVisibilidades = 0, .linhas = nullptr, .passoSeguinte = 5, .avancarGrava = true, .abandonoDesfaz = false,
     .telaPronta = nullptr, .telaAtual = false, .aposAplicar = nullptr, .nomeAposAplicar = nullptr,
     .teclas = TECLAS_COPIA, .nTeclas = N(TECLAS_COPIA), .quadroSempreLivre = "*", .textoConfereCodigo = true},
    {.pagina = {.classe = "SIS_FRMCONFADM", .titulo = "PAINEL DE CONTROLE ADM", .tituloDados = "PAINEL DE CONTROLE-ADM",
                .primeiraLinha = LINHA1_SERVICO, .pseAlterar = "1920", .codigoSair = "S380008",
                .rotinaSair = "BtSair_Click", .codigoAbortar = "S380002", .linhas = LINHAS_SERVICO,
                .rotinaAbortar = "BtAbortar_Click ", .mostraSelecao = true},
     .cfs = 380, .formulario = "CONFIG_DEREC", .prefixoErro = "S380", .digitos = 3,
     .rotinas = {0, 1, 10, 13, 9, 14, 12, 11, 4, 3, 5, 6, 7, 8, 15, 15, 0, 16}, .gravar = "GRAVAR_CONFDRU_DEREC",
     .tabela = "CONFDRU_DEREC", .chave = "CRS", .banco = "CONFDRU", .elementos = ELEM_DEREC,
     .nElementos = ELEM_DEREC_COPIA, .ligacoes = LIGA_DEREC, .nLigacoes = LIGA_DEREC_COPIA, .listas = LISTA_DEREC,
     .nListas = N(LISTA_DEREC), .verificacoes = VERIF_DEREC, .nVerificacoes = N(VERIF_DEREC), .visibilidades = nullptr,
     .nVisibilidades = 0, .linhas = nullptr, .passoSeguinte = 5, .avancarGrava = true, .abandonoDesfaz = false,
     .telaPronta = nullptr, .telaAtual = false, .aposAplicar = nullptr, .nomeAposAplicar = nullptr,
     .teclas = TECLAS_COPIA, .nTeclas = N(TECLAS_COPIA), .quadroSempreLivre = "*", .naoMostra = "Te_PRNF",
     .textoConfereCodigo = true},
};

#undef N

// Gives a constructor below its entry in the table. The index is not checked, so it has to lie
// between 0 and 9; a larger one reads past the array. The reference stays valid for the whole run,
// as the table has static storage, and a screen may keep it without copying. Although the function
// sits in an unnamed namespace, the using declaration further down can name it, because both are
// in the same source file.
const PerfilModulo &perfil(int i) { return PERFIS[i]; }

}  // namespace

// Offers the whole table to code outside this source file, where the array itself cannot be named.
// The count is written through n before the table is returned and n is not tested, so the caller
// must pass a valid address. std::size is spelled out here because the counting macro has already
// been undefined.
const PerfilModulo *perfis(int *n) {
    *n = int(std::size(PERFIS));
    // The array turns into a pointer to its first entry, and without the count its length is lost,
    // so the two results belong together. The caller does not own the table and must not free it.
    // Positions are the same as those used by the constructors: entry 0 is stock, entry 3 is
    // finance with cfs 102, entry 9 is the last. The entries are const and are shared with the
    // open screens.
    return PERFIS;
}

}  // namespace korv::modulos

namespace korv {

using modulos::perfil;

// The number is the only link between this class and its entry, so an entry inserted at the front
// of the table would give every screen the profile of its neighbour; new profiles go at the end.
// The codes in a profile follow its prefix, its number of digits and its routine list: exit is the
// fourteenth routine, here 9, and S101 with three digits gives S101009, the same text as
// codigoSair. Changing one of these means changing the others.
SIS_FRMCONFESTOQUE::SIS_FRMCONFESTOQUE() : ModuloConfiguracao(perfil(0)) {}
// Purchasing has three bare tabs and no settings table. Its tabela is null, and the lists,
// bindings, checks and visibility rules are null with a count of 0, so whatever walks through a
// profile has to go by the counts and accept a null table name. It is the one profile with
// abandonoDesfaz set, and advancing does not save. Operation and cancel share routine number 14,
// and the loader's place holds 0. To give this screen a first field takes a table name, an element
// and a binding.
SIS_FRMCONFCOMPRA::SIS_FRMCONFCOMPRA() : ModuloConfiguracao(perfil(1)) {}
// Sales is the one profile with telaAtual and formularioVazio set, and it names a function to run
// after applying, ATUALIZAR_CONFVENDAS. Its check routine is 132 and has its code written out in
// codigoConsiste as S1060132, with four digits after the prefix, where the three digits of the
// profile would make S106132; the other codes keep to three, as S106005 for exit 5. It has no
// visibility rules, so its option groups do not show or hide frames through this table. Its
// telaPronta is spelled NAO, unlike the technical service one.
SIS_FRMCONFVENDAS::SIS_FRMCONFVENDAS() : ModuloConfiguracao(perfil(2)) {}
// Finance is the one profile that also has settings stored as rows, through the pointer to OPFI,
// and the one with a number, 18, in the place for operation kinds. Its key column is cRSS, shared
// with billing, while the other profiles use CRS. It alone asks for a live row with soLinhaViva,
// which goes with its binding that writes E to SIT_REG. Start and clear both have routine number
// 11, so that number alone does not tell them apart.
SIS_FRMCONFFINANCEIRO::SIS_FRMCONFFINANCEIRO() : ModuloConfiguracao(perfil(3)) {}
// Billing has the form name, table, key and title of finance, so those texts do not tell the two
// screens apart; the class, cfs 488 and the prefix S488 do. Exit is routine 11 here, which gives
// S488011. It repeats pseAlterar 1850 from finance and adds 1853 as its own. It does not set
// soLinhaViva, and its SIT_REG binding is limited to a row being added, so changing a row here
// leaves the state to the finance screen.
SIS_FRMCONFFATURAMENTO::SIS_FRMCONFFATURAMENTO() : ModuloConfiguracao(perfil(4)) {}
// The code format differs from the other profiles: the prefix S-0105- already ends in a hyphen and
// the number has five digits, so exit 102 becomes S-0105-00102. Advancing does not save here, as
// in purchasing, but abandoning does not undo either. Clear and save share routine number 3. Three
// of its boxes have key rules in TECLAS_SERVAT, and LIMPAR_SERVAT empties the two code labels as
// well, so that a code is not left behind once the panel is opened again.
SIS_FRMCONFIGURACAO_SERVAT::SIS_FRMCONFIGURACAO_SERVAT() : ModuloConfiguracao(perfil(5)) {}
// Receiving is the full screen of a family of four: it takes the whole of ELEM_DEREC and
// LIGA_DEREC, 33 elements and 8 bindings, and is the one with VIS_DEREC. The four share the form
// name CONFIG_DEREC, the save name and the table CONFDRU_DEREC with key CRS, so a value saved here
// is also what the copies read. A change to one of the shared tables has to be tried on all four
// screens. Operation is routine 15 and cancel 20, while the copies have 15 for both.
SIS_FRMCONFDEREC::SIS_FRMCONFDEREC() : ModuloConfiguracao(perfil(6)) {}
// The first copy of receiving: the same tables cut to 23 elements and 5 bindings, no visibility
// rules, and TECLAS_COPIA in place of TECLAS_DEREC. It names Te_PRNF in naoMostra, so the pre-note
// type is not shown from the row although its list and binding are there. VERIF_DEREC still asks
// for that list to be filled. The "*" in quadroSempreLivre stands where other profiles list frames
// by name. Exit is routine 8 with the prefix S378, giving S378008.
SIS_FRMCONFCTRLQ::SIS_FRMCONFCTRLQ() : ModuloConfiguracao(perfil(7)) {}
// Production control differs from the other two copies in how it treats the pre-note type. It uses
// LIGA_CTRLP, counted by the macro, and does not list Te_PRNF in naoMostra, so the type is shown,
// and its name comes from the three fixed items: a stored 2 reads "2-ATRAVES DO RME-SOMENTE"
// without looking in ZTR_PRENOTA_IDtipo. The other four bindings are copies of the receiving ones,
// so a change to entries 0, 1, 2 or 4 of LIGA_DEREC reaches this screen by itself, but one to the
// Te_PRNF entry does not.
SIS_FRMCONFCTRLP::SIS_FRMCONFCTRLP() : ModuloConfiguracao(perfil(8)) {}
// Apart from its class, titles, pseAlterar, cfs 380 and the codes beginning with S380, this
// profile equals that of SIS_FRMCONFCTRLQ, so a change in the behaviour of one usually belongs in
// the other too. Index 9 is the last entry of the table. If an entry were removed, this call would
// read past the end, and nothing would report it at compile time; the indexes of the constructors
// after the removed one have to be lowered in the same step.
SIS_FRMCONFADM::SIS_FRMCONFADM() : ModuloConfiguracao(perfil(9)) {}

}  // namespace korv
