#include "settings/seguranca_tabelas.h"

#include <iterator>

namespace korv::seguranca {

namespace {

// clang-format off
const FuncaoSeguranca FUNCOES_PARCAD[] = {
    {.legenda = "CLIENTE", .legendaSair = nullptr, .caixaEntrar = "CHKSCADASTROCLIENTEE",
     .caixaSair = "CHKSCADASTROCLIENTES"},
    {.legenda = "FORNECEDOR", .legendaSair = nullptr, .caixaEntrar = "CHKSCADASTROFORNECEDORE",
     .caixaSair = "CHKSCADASTROFORNECEDORS"},
    {.legenda = "ESTOQUE", .legendaSair = nullptr, .caixaEntrar = "CHKSCADASTROESTOQUEE",
     .caixaSair = "CHKSCADASTROESTOQUES"},
    {.legenda = "FINANCEIRO", .legendaSair = nullptr, .caixaEntrar = "CHKSCADASTROFINANCEIROE",
     .caixaSair = "CHKSCADASTROFINANCEIROS"},
    {.legenda = "SERVIÇO", .legendaSair = nullptr, .caixaEntrar = "CHKSCADASTROSERVICOE",
     .caixaSair = "CHKSCADASTROSERVICOS"},
};
const FuncaoSeguranca FUNCOES_PARADM[] = {
    {.legenda = "ATIVO FIXO", .legendaSair = nullptr, .caixaEntrar = "CHKSADMATIVOE", .caixaSair = "CHKSADMATIVOS"},
    {.legenda = "MARKETING", .legendaSair = nullptr, .caixaEntrar = "CHKSADMMKTE", .caixaSair = "CHKSADMMKTS"},
    {.legenda = "ESTATISTICA", .legendaSair = nullptr, .caixaEntrar = "CHKSADMESTATE", .caixaSair = "CHKSADMESTATS"},
};
const FuncaoSeguranca FUNCOES_PARCEPS[] = {
    {.legenda = "VENDAS", .legendaSair = nullptr, .caixaEntrar = "CHKACPSVDAE", .caixaSair = "CHKACPSVDAS"},
    {.legenda = "SERVIÇO", .legendaSair = nullptr, .caixaEntrar = "CHKACPSSERVE", .caixaSair = "CHKACPSSERVS"},
    {.legenda = "ETIQUETA DE CAIXA", .legendaSair = nullptr, .caixaEntrar = "CHKACPSETQE", .caixaSair = "CHKACPSETQS"},
};
const FuncaoSeguranca FUNCOES_PARFIN[] = {
    {.legenda = "DCC", .legendaSair = nullptr, .caixaEntrar = "CHKFINANCEIRODCCE", .caixaSair = "CHKFINANCEIRODCCS"},
    {.legenda = "CONTA CORRENTE", .legendaSair = nullptr, .caixaEntrar = "CHKFINANCEIROCONTACCE",
     .caixaSair = "CHKFINANCEIROCONTACCS"},
    {.legenda = "DESPESA", .legendaSair = nullptr, .caixaEntrar = "CHKFINANCEIRODESPESAE",
     .caixaSair = "CHKFINANCEIRODESPESAS"},
    {.legenda = "CONTAS A PAGAR", .legendaSair = nullptr, .caixaEntrar = "CHKFINANCEIROCONTAPGE",
     .caixaSair = "CHKFINANCEIROCONTAPGS"},
    {.legenda = "PAGAMENTO", .legendaSair = nullptr, .caixaEntrar = "CHKFINANCEIROPAGTOE",
     .caixaSair = "CHKFINANCEIROPAGTOS"},
    {.legenda = "RECEITA", .legendaSair = nullptr, .caixaEntrar = "CHKFINANCEIRORECEITAE",
     .caixaSair = "CHKFINANCEIRORECEITAS"},
};
const FuncaoSeguranca FUNCOES_PARNOTA[] = {
    {.legenda = "EMISSAO", .legendaSair = nullptr, .caixaEntrar = "CHKSNOTAEMISSAOE", .caixaSair = "CHKSNOTAEMISSAOS"},
    {.legenda = "CARTA DE CORREÇÃO", .legendaSair = nullptr, .caixaEntrar = "CHKSNOTACARTAE",
     .caixaSair = "CHKSNOTACARTAS"},
    {.legenda = "MANUTENÇÃO", .legendaSair = nullptr, .caixaEntrar = "CHKSNOTAMANUTE", .caixaSair = "CHKSNOTAMANUTS"},
};
const FuncaoSeguranca FUNCOES_PARESTOQUE[] = {
    {.legenda = "CONTROLE", .legendaSair = nullptr, .caixaEntrar = "CHKSESTOQUECTRLE", .caixaSair = "CHKSESTOQUECTRLS"},
    {.legenda = "ENTRADA", .legendaSair = nullptr, .caixaEntrar = "CHKSESTOQUEENTRADAE",
     .caixaSair = "CHKSESTOQUEENTRADAS"},
    {.legenda = "FORMAÇÃO PREÇO", .legendaSair = nullptr, .caixaEntrar = "CHKSESTOQUEFORMPRE",
     .caixaSair = "CHKSESTOQUEFORMPRS"},
    {.legenda = "CONSULTA", .legendaSair = nullptr, .caixaEntrar = "CHKSESTOQUECSTE", .caixaSair = "CHKSESTOQUECSTS"},
};
const FuncaoSeguranca FUNCOES_PARSERV[] = {
    {.legenda = "TECNICO", .legendaSair = nullptr, .caixaEntrar = "CHKSSERVTECE", .caixaSair = "CHKSSERVTECS"},
    {.legenda = "SUPERVISOR", .legendaSair = nullptr, .caixaEntrar = "CHKSSERVSUPE", .caixaSair = "CHKSSERVSUPS"},
    {.legenda = "CONSULTA", .legendaSair = nullptr, .caixaEntrar = "CHKSSERVCSTE", .caixaSair = "CHKSSERVCSTS"},
};
const FuncaoSeguranca FUNCOES_PARVDA[] = {
    {.legenda = "VENDAS", .legendaSair = nullptr, .caixaEntrar = "CHKSVENDASVDAE", .caixaSair = "CHKSVENDASVDAS"},
};
const FuncaoSeguranca FUNCOES_DEREC[] = {
    {.legenda = "ENTRADA", .legendaSair = nullptr, .caixaEntrar = "CHKDERECENTRE", .caixaSair = "CHKDERECENTRS"},
    {.legenda = "RECEBIMENTO", .legendaSair = nullptr, .caixaEntrar = "CHKDERECRECEBEE",
     .caixaSair = "CHKDERECRECEBES"},
    {.legenda = "CONSULTA", .legendaSair = nullptr, .caixaEntrar = "CHKDERECCSTE", .caixaSair = "CHKDERECCSTS"},
};
const FuncaoSeguranca FUNCOES_FATURAMENTO[] = {
    {.legenda = "ACERTO", .legendaSair = nullptr, .caixaEntrar = "CHKFATURAMENTOACERTOE",
     .caixaSair = "CHKFATURAMENTOACERTOS"},
    {.legenda = "FATURAMENTO", .legendaSair = nullptr, .caixaEntrar = "CHKFATURAMENTOFATE",
     .caixaSair = "CHKFATURAMENTOFATS"},
    {.legenda = "COBRANÇA", .legendaSair = "COBRANCA", .caixaEntrar = "CHKFATURAMENTOCOBRE",
     .caixaSair = "CHKFATURAMENTOCOBRS"},
};
const ModuloSeguranca MODULOS[] = {
    {.botao = "BTPARCAD", .legendaBotao = "CADASTRO", .quadro = "FRAACESSOCAD", .legendaQuadro = "ACESSO AO CADASTRO",
     .caixaMestre = "CHKSCADASTRO", .legendaMestre = "CONSULTAR A SENHA", .quadroMestre = "ACESSO AO ENTRAR",
     .quadroEntrar = "ACESSO AO ENTRAR", .quadroSair = "ACESSO AO SAIR", .funcoes = FUNCOES_PARCAD,
     .nFuncoes = int(std::size(FUNCOES_PARCAD))},
    {.botao = "BTPARADM", .legendaBotao = "ADM", .quadro = "FRAACESSOADM", .legendaQuadro = "ACESSO A ADMINISTRAÇÃO",
     .caixaMestre = "CHKSADM", .legendaMestre = "ACESSO COM SENHA", .quadroMestre = "ACESSO  GERAL",
     .quadroEntrar = "ACESSO AO ENTRAR", .quadroSair = "ACESSO AO SAIR", .funcoes = FUNCOES_PARADM,
     .nFuncoes = int(std::size(FUNCOES_PARADM))},
    {.botao = "BTPARCEPS", .legendaBotao = "ACEPS", .quadro = "FRAACESSOACPS", .legendaQuadro = "ACESSOAO ACEPS",
     .caixaMestre = "CHKACPS", .legendaMestre = "ACESSO COM SENHA", .quadroMestre = "ACESSO GERAL",
     .quadroEntrar = "OPÇOES DE ACESSO AO ENTRAR", .quadroSair = "OPCOES DE ACESSO AO SAIR", .funcoes = FUNCOES_PARCEPS,
     .nFuncoes = int(std::size(FUNCOES_PARCEPS))},
    {.botao = "BTPARFIN", .legendaBotao = "FINANCEIRO", .quadro = "FRAACESSOFINANCEIRO",
     .legendaQuadro = "ACESSO AO FINANCEIRO", .caixaMestre = "CHKFINANCEIRO", .legendaMestre = "ACESSO COM SENHA",
     .quadroMestre = "ACESSO AO FINANCEIRO", .quadroEntrar = "ACESSO AO ENTRAR", .quadroSair = "ACESSO AO SAIR EST",
     .funcoes = FUNCOES_PARFIN, .nFuncoes = int(std::size(FUNCOES_PARFIN))},
    {.botao = "BTPARNOTA", .legendaBotao = "NOTA FISCAL", .quadro = "FRAACESSONOTA",
     .legendaQuadro = "ACESSO A NOTA FISCAL", .caixaMestre = "CHKSNOTA", .legendaMestre = "ACESSO COM SENHA",
     .quadroMestre = "ACESSO  GERAL", .quadroEntrar = "ACESSO AO ENTRAR", .quadroSair = "ACESSO AO SAIR",
     .funcoes = FUNCOES_PARNOTA, .nFuncoes = int(std::size(FUNCOES_PARNOTA))},
    {.botao = "BTPARESTOQUE", .legendaBotao = "ESTOQUE", .quadro = "FRAACESSOESTOQUE",
     .legendaQuadro = "ACESSO AO ESTOQUE", .caixaMestre = "CHKSESTOQUE", .legendaMestre = "ACESSO COM SENHA",
     .quadroMestre = "ACESSO  GERAL", .quadroEntrar = "ACESSO AO ENTRAR", .quadroSair = "ACESSO AO SAIR",
     .funcoes = FUNCOES_PARESTOQUE, .nFuncoes = int(std::size(FUNCOES_PARESTOQUE))},
    {.botao = "BTPARSERV", .legendaBotao = "SERVIÇO", .quadro = "FRAACESSOSERV", .legendaQuadro = "ACESSO A SERVIÇO",
     .caixaMestre = "CHKSSERVICO", .legendaMestre = "ACESSO COM SENHA", .quadroMestre = "ACESSO  GERAL",
     .quadroEntrar = "ACESSO AO ENTRAR", .quadroSair = "ACESSO AO SAIR", .funcoes = FUNCOES_PARSERV,
     .nFuncoes = int(std::size(FUNCOES_PARSERV))},
    {.botao = "BTPARVDA", .legendaBotao = "VENDAS", .quadro = "FRAACESSOVDA", .legendaQuadro = "ACESSO A VENDAS",
     .caixaMestre = "CHKSVENDAS", .legendaMestre = "ACESSO COM SENHA", .quadroMestre = "ACESSO  GERAL",
     .quadroEntrar = "ACESSO AO ENTRAR", .quadroSair = "ACESSO AO SAIR", .funcoes = FUNCOES_PARVDA,
     .nFuncoes = int(std::size(FUNCOES_PARVDA))},
    {.botao = "BTACESSODEREC", .legendaBotao = "DEREC", .quadro = "FRAACESSODEREC", .legendaQuadro = "ACESSO AO DEREC",
     .caixaMestre = "CHKDEREC", .legendaMestre = "ACESSO COM SENHA", .quadroMestre = "ACESSO  GERAL",
     .quadroEntrar = "ACESSO AO ENTRAR", .quadroSair = "ACESSO AO SAIR", .funcoes = FUNCOES_DEREC,
     .nFuncoes = int(std::size(FUNCOES_DEREC))},
    {.botao = "BTACESSOFATURAMENTO", .legendaBotao = "FATURAMENTO", .quadro = "FRAACESSOFATURAMENTO",
     .legendaQuadro = "ACESSO AO FATURAMENTO", .caixaMestre = "CHKFATURAMENTO", .legendaMestre = "CONSULTAR A SENHA",
     .quadroMestre = "ACESSO AO ENTRAR", .quadroEntrar = "ACESSO AO ENTRAR", .quadroSair = "ACESSO AO SAIR",
     .funcoes = FUNCOES_FATURAMENTO, .nFuncoes = int(std::size(FUNCOES_FATURAMENTO))},
};

// Column of the security row and the control that feeds and shows it.
const LigacaoSeguranca LIGACOES[] = {
    {.coluna = "ACESSO_GERAL", .controle = "OPTSHGLIVRE", .tipo = Tipo::Modo},
    {.coluna = "SIN", .controle = "OPTSHENTRAS", .tipo = Tipo::Opcao},
    {.coluna = "SOUT", .controle = "OPTSHSAIRS", .tipo = Tipo::Opcao},
    {.coluna = "DEDODURO", .controle = "CHKDEDODURO", .tipo = Tipo::Caixa},
    {.coluna = "CTRLGER", .controle = "CHKGER", .tipo = Tipo::Caixa},
    {.coluna = "CTRLUSER", .controle = "CHKUSER", .tipo = Tipo::Caixa},
    {.coluna = "SESTOQUE", .controle = "CHKSESTOQUE", .tipo = Tipo::Caixa},
    {.coluna = "SESTOQUECTRLE", .controle = "CHKSESTOQUECTRLE", .tipo = Tipo::Caixa},
    {.coluna = "SESTOQUEENTRADAE", .controle = "CHKSESTOQUEENTRADAE", .tipo = Tipo::Caixa},
    {.coluna = "SESTOQUEFORMPRE", .controle = "CHKSESTOQUEFORMPRE", .tipo = Tipo::Caixa},
    {.coluna = "SESTOQUECSTE", .controle = "CHKSESTOQUECSTE", .tipo = Tipo::Caixa},
    {.coluna = "SESTOQUECTRLS", .controle = "CHKSESTOQUECTRLS", .tipo = Tipo::Caixa},
    {.coluna = "SESTOQUEENTRADAS", .controle = "CHKSESTOQUEENTRADAS", .tipo = Tipo::Caixa},
    {.coluna = "SESTOQUEFORMPRS", .controle = "CHKSESTOQUEFORMPRS", .tipo = Tipo::Caixa},
    {.coluna = "SESTOQUECSTS", .controle = "CHKSESTOQUECSTS", .tipo = Tipo::Caixa},
    {.coluna = "SFINANCEIRO", .controle = "CHKFINANCEIRO", .tipo = Tipo::Caixa},
    {.coluna = "SFINANCEIROCONTAPGE", .controle = "CHKFINANCEIROCONTAPGE", .tipo = Tipo::Caixa},
    {.coluna = "SFINANCEIROCONTAPGS", .controle = "CHKFINANCEIROCONTAPGS", .tipo = Tipo::Caixa},
    {.coluna = "SFINANCEIROPAGTOE", .controle = "CHKFINANCEIROPAGTOE", .tipo = Tipo::Caixa},
    {.coluna = "SFINANCEIROPAGTOS", .controle = "CHKFINANCEIROPAGTOS", .tipo = Tipo::Caixa},
    {.coluna = "SFINANCEIRORECEITAE", .controle = "CHKFINANCEIRORECEITAE", .tipo = Tipo::Caixa},
    {.coluna = "SFINANCEIRORECEITAS", .controle = "CHKFINANCEIRORECEITAS", .tipo = Tipo::Caixa},
    {.coluna = "SFINANCEIRODESPESAE", .controle = "CHKFINANCEIRODESPESAE", .tipo = Tipo::Caixa},
    {.coluna = "SFINANCEIRODESPESAS", .controle = "CHKFINANCEIRODESPESAS", .tipo = Tipo::Caixa},
    {.coluna = "SFINANCEIROCONTACCE", .controle = "CHKFINANCEIROCONTACCE", .tipo = Tipo::Caixa},
    {.coluna = "SFINANCEIROCONTACCS", .controle = "CHKFINANCEIROCONTACCS", .tipo = Tipo::Caixa},
    {.coluna = "SFINANCEIRODCCE", .controle = "CHKFINANCEIRODCCE", .tipo = Tipo::Caixa},
    {.coluna = "SFINANCEIRODCCS", .controle = "CHKFINANCEIRODCCS", .tipo = Tipo::Caixa},
    {.coluna = "SVENDAS", .controle = "CHKSVENDAS", .tipo = Tipo::Caixa},
    {.coluna = "SVENDASVDAE", .controle = "CHKSVENDASVDAE", .tipo = Tipo::Caixa},
    {.coluna = "SVENDASVDAS", .controle = "CHKSVENDASVDAS", .tipo = Tipo::Caixa},
    {.coluna = "SNOTA", .controle = "CHKSNOTA", .tipo = Tipo::Caixa},
    {.coluna = "SNOTAEMISSAOE", .controle = "CHKSNOTAEMISSAOE", .tipo = Tipo::Caixa},
    {.coluna = "SNOTAEMISSAOS", .controle = "CHKSNOTAEMISSAOS", .tipo = Tipo::Caixa},
    {.coluna = "SNOTACARTAE", .controle = "CHKSNOTACARTAE", .tipo = Tipo::Caixa},
    {.coluna = "SNOTACARTAS", .controle = "CHKSNOTACARTAS", .tipo = Tipo::Caixa},
    {.coluna = "SNOTAMANUTE", .controle = "CHKSNOTAMANUTE", .tipo = Tipo::Caixa},
    {.coluna = "SNOTAMANUTS", .controle = "CHKSNOTAMANUTS", .tipo = Tipo::Caixa},
    {.coluna = "SCADASTRO", .controle = "CHKSCADASTRO", .tipo = Tipo::Caixa},
    {.coluna = "SCADASTROCLIENTEE", .controle = "CHKSCADASTROCLIENTEE", .tipo = Tipo::Caixa},
    {.coluna = "SCADASTROCLIENTES", .controle = "CHKSCADASTROCLIENTES", .tipo = Tipo::Caixa},
    {.coluna = "SCADASTROFORNECEDORE", .controle = "CHKSCADASTROFORNECEDORE", .tipo = Tipo::Caixa},
    {.coluna = "SCADASTROFORNECEDORS", .controle = "CHKSCADASTROFORNECEDORS", .tipo = Tipo::Caixa},
    {.coluna = "SCADASTROSERVICOE", .controle = "CHKSCADASTROSERVICOE", .tipo = Tipo::Caixa},
    {.coluna = "SCADASTROSERVICOS", .controle = "CHKSCADASTROSERVICOS", .tipo = Tipo::Caixa},
    {.coluna = "SCADASTROFINANCEIROE", .controle = "CHKSCADASTROFINANCEIROE", .tipo = Tipo::Caixa},
    {.coluna = "SCADASTROFINANCEIROS", .controle = "CHKSCADASTROFINANCEIROS", .tipo = Tipo::Caixa},
    {.coluna = "SACEPS", .controle = "CHKACPS", .tipo = Tipo::Caixa},
    {.coluna = "SACEPSSERVE", .controle = "CHKACPSSERVE", .tipo = Tipo::Caixa},
    {.coluna = "SACEPSSERVS", .controle = "CHKACPSSERVS", .tipo = Tipo::Caixa},
    {.coluna = "SACEPSVDAE", .controle = "CHKACPSVDAE", .tipo = Tipo::Caixa},
    {.coluna = "SACEPSVDAS", .controle = "CHKACPSVDAS", .tipo = Tipo::Caixa},
    {.coluna = "SACEPSETQE", .controle = "CHKACPSETQE", .tipo = Tipo::Caixa},
    {.coluna = "SACEPSETQS", .controle = "CHKACPSETQS", .tipo = Tipo::Caixa},
    {.coluna = "SDEREC", .controle = "CHKDEREC", .tipo = Tipo::Caixa},
    {.coluna = "SDERECCSTE", .controle = "CHKDERECCSTE", .tipo = Tipo::Caixa},
    {.coluna = "SDERECCSTS", .controle = "CHKDERECCSTS", .tipo = Tipo::Caixa},
    {.coluna = "SDERECENTRE", .controle = "CHKDERECENTRE", .tipo = Tipo::Caixa},
    {.coluna = "SDERECENTRS", .controle = "CHKDERECENTRS", .tipo = Tipo::Caixa},
    {.coluna = "SDERECRECEBEE", .controle = "CHKDERECRECEBEE", .tipo = Tipo::Caixa},
    {.coluna = "SDERECRECEBES", .controle = "CHKDERECRECEBES", .tipo = Tipo::Caixa},
    {.coluna = "SFATURAMENTO", .controle = "CHKFATURAMENTO", .tipo = Tipo::Caixa},
    {.coluna = "SFATURAMENTOACERTOE", .controle = "CHKFATURAMENTOACERTOE", .tipo = Tipo::Caixa},
    {.coluna = "SFATURAMENTOACERTOS", .controle = "CHKFATURAMENTOACERTOS", .tipo = Tipo::Caixa},
    {.coluna = "SFATURAMENTOCOBRE", .controle = "CHKFATURAMENTOCOBRE", .tipo = Tipo::Caixa},
    {.coluna = "SFATURAMENTOCOBRS", .controle = "CHKFATURAMENTOCOBRS", .tipo = Tipo::Caixa},
    {.coluna = "SFATURAMENTOFATE", .controle = "CHKFATURAMENTOFATE", .tipo = Tipo::Caixa},
    {.coluna = "SFATURAMENTOFATS", .controle = "CHKFATURAMENTOFATS", .tipo = Tipo::Caixa},
    {.coluna = "SSERVICO", .controle = "CHKSSERVICO", .tipo = Tipo::Caixa},
    {.coluna = "SSERVICOCORDE", .controle = "CHKSSERVSUPE", .tipo = Tipo::Caixa},
    {.coluna = "SSERVICOCORDS", .controle = "CHKSSERVSUPS", .tipo = Tipo::Caixa},
    {.coluna = "SSERVICOCSTE", .controle = "CHKSSERVCSTE", .tipo = Tipo::Caixa},
    {.coluna = "SSERVICOCSTS", .controle = "CHKSSERVCSTS", .tipo = Tipo::Caixa},
    {.coluna = "SADM", .controle = "CHKSADM", .tipo = Tipo::Caixa},
    {.coluna = "SADMATIVOE", .controle = "CHKSADMATIVOE", .tipo = Tipo::Caixa},
    {.coluna = "SADMATIVOS", .controle = "CHKSADMATIVOS", .tipo = Tipo::Caixa},
    {.coluna = "SADMESTATE", .controle = "CHKSADMESTATE", .tipo = Tipo::Caixa},
    {.coluna = "SADMESTATS", .controle = "CHKSADMESTATS", .tipo = Tipo::Caixa},
    {.coluna = "SADMMKTE", .controle = "CHKSADMMKTE", .tipo = Tipo::Caixa},
    {.coluna = "SADMMKTS", .controle = "CHKSADMMKTS", .tipo = Tipo::Caixa},
};
// clang-format on

}  // namespace

const ModuloSeguranca *modulos(int *n) {
    *n = int(std::size(MODULOS));
    return MODULOS;
}

const LigacaoSeguranca *ligacoes(int *n) {
    *n = int(std::size(LIGACOES));
    return LIGACOES;
}

}  // namespace korv::seguranca
