// Repairs of the registers and of the fiscal book: the product names of the
// SPED sales stock, the suppliers of the older table, the warehouse of
// client 4's fiscal documents, the value codes of the CFOP 1407 book rows
// and the fiscal participants of the clients.
#include "core/validar.h"
#include "devtools/repair/registro.h"
#include "devtools/repair/rotinas.h"
#include "devtools/repair/valores_reparo.h"

namespace korv::devtools::repair {

namespace {

// A text of the row, cut to the width of the column it goes to, or null.
QVariant cortado(const Linha &l, const QString &coluna, int largura) {
    return l.nulo(coluna) ? QVariant() : QVariant(l.texto(coluna).left(largura));
}

// A text of the row that goes in even when empty: a null gives ''.
QString textoOuVazio(const Linha &l, const QString &coluna, int largura) {
    return s("") + l.texto(coluna).left(largura);
}

}  // namespace

void registrarRotinasCadastros() {
    // The name and code of each active SPED sales stock row's product.
    registrar({
        .nome = s("ATUALIZAR_SPED_ESTOQUE_VDA"),
        .descricao = s("COPIA O NOME_PRODUTO E O CODIGO DO PRODUTO ATIVO (SIS_PRODUTO) PARA AS LINHAS DO SEU CODPROD "
                       "NO ESTOQUE SPED DE VENDAS (SPED_ESTOQUE_VDA), A PARTIR DAS LINHAS ATIVAS"),
        .leitura = s("SELECT * FROM SPED_ESTOQUE_VDA WHERE SIT_REG = 'E'"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                // A row without its product stops the run.
                const qint64 produto = l.inteiro(s("CODPROD"));
                const auto p = ex.primeira(s("SELECT CODIGO, NOME_PRODUTO, CODPROD FROM SIS_PRODUTO "
                                             "WHERE SIT_REG = 'E' AND CODPROD = ?"),
                                           {produto});
                if (!p) return;
                // Every row of the product takes the values, whatever its state;
                // a product without a name gives an empty name.
                ex.executar(s("UPDATE SPED_ESTOQUE_VDA SET NOME_PRODUTO = ?, CODIGO = ? WHERE CODPROD = ?"),
                            {s("") + p->texto(s("NOME_PRODUTO")), p->valor(s("CODIGO")), produto});
            },
    });

    // The suppliers of the older table whose CNPJ no supplier has yet (in
    // any state, compared as stored), under their old key.
    registrar({
        .nome = s("IMPORTAR_FORNECEDOR_ANTIGO"),
        .descricao = s("COPIA OS FORNECEDORES ATIVOS DA TABELA ANTIGA (SIS_rs_fornecedor_antigo) COM CNPJ PARA O "
                       "CADASTRO (SIS_RS_FORNECEDOR, IDtRS 4, IDcRS 1, SPS 833) QUANDO O CNPJ AINDA NAO EXISTE; "
                       "O FORNECEDOR MANTEM O SEU CRS"),
        .leitura = s("SELECT * FROM SIS_rs_fornecedor_antigo WHERE SIT_REG = 'E'"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                if (l.nulo(s("CNPJ"))) return;
                if (ex.primeira(s("SELECT CRS FROM SIS_RS_FORNECEDOR WHERE CNPJ = ?"), {l.valor(s("CNPJ"))})) return;
                ex.executar(s("INSERT INTO SIS_RS_FORNECEDOR (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, FANTASIA, NUMERO, "
                              "COMPLEMENTO, CLASSE, CNPJ, CPF, IE, RG, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                              "VALUES (?, 4, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 833, 'E')"),
                            {l.valor(s("CRS")), textoOuNulo(l, s("RAZAO_SOCIAL")), cortado(l, s("FANTASIA"), 20),
                             textoOuNulo(l, s("NUMERO")), textoOuNulo(l, s("COMPLEMENTO")),
                             textoOuNulo(l, s("CLASSE")), textoOuNulo(l, s("CNPJ")), textoOuNulo(l, s("CPF")),
                             textoOuNulo(l, s("IE")), textoOuNulo(l, s("RG")), ex.cus(), ex.dataSistemaSql(),
                             ex.hora()});
            },
    });

    // Every fiscal document of client 4 counted; the active ones get
    // warehouse 0.
    registrar({
        .nome = s("ATUALIZAR_FISCAL_ARQLF_CMZ"),
        .descricao = s("ZERA O CMZ DOS DOCUMENTOS FISCAIS ATIVOS (FISCAL_ARQLF) DO CLIENTE IDtRS 1, CRS 4; CONTA "
                       "TODOS OS DOCUMENTOS DESSE CLIENTE"),
        .leitura = s("SELECT * FROM FISCAL_ARQLF WHERE IDtRS = 1 AND CRS = 4"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                ++ex.contador;
                ex.executar(s("UPDATE FISCAL_ARQLF SET CMZ = 0 WHERE SIT_REG = 'E' AND NR_FISCAL = ?"),
                            {l.valor(s("NR_FISCAL"))});
            },
        .contagem = Contagem::ForamTraco,
        .registros = ContadorRegistros::Conta,
    });

    // The four fiscal value codes of the book rows of CFOP 1407.
    registrar({
        .nome = s("ATUALIZAR_FISCAL_ARQSF_RELNOTA_CVF"),
        .descricao = s("GRAVA 3 EM cVF_ICMS, cVF_IPI, cVF_PIS E cVF_COFINS DAS LINHAS ATIVAS DO LIVRO "
                       "(fiscal_arqsf_relnota) DE CFOP_E 1407; CONTA TODAS AS LINHAS DE CFOP 1407"),
        .leitura = s("SELECT * FROM fiscal_arqsf_relnota WHERE CFOP_E = '1407'"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                ++ex.contador;
                ex.executar(s("UPDATE fiscal_arqsf_relnota SET cVF_ICMS = 3, cVF_IPI = 3, cVF_PIS = 3, "
                              "cVF_COFINS = 3, SIT_REG = 'E' WHERE SIT_REG = 'E' AND IDpCtB = ?"),
                            {l.valor(s("IDpCtB"))});
            },
        .contagem = Contagem::ForamTraco,
        .registros = ContadorRegistros::Conta,
    });

    // A participant row (entity type 1) for each active client row of
    // entity type 4, with its address; a client that has its participant
    // row already keeps it.
    registrar({
        .nome = s("GRAVAR_PARTICIPANTE_CLIENTE"),
        .descricao = s("GRAVA O PARTICIPANTE FISCAL (SIS_RS_PARTICIPANTE, IDtRS 1, PAIS 1058) DE CADA CLIENTE ATIVO "
                       "DE IDtRS 4 (SIS_RS_CLIENTE) COM O SEU ENDERECO, QUANDO O CLIENTE AINDA NAO O TEM"),
        .leitura = s("SELECT A.RAZAO_SOCIAL, A.NOME_FILIAL, A.CRS, A.IDcRS, A.CMZ, A.IDtRS, A.ETIQUETA, A.CLASSE, "
                     "A.NUMERO, A.COMPLEMENTO, A.CNPJ, A.IE, C.IDcep, C.CEP, C.ENDERECO, D.CCE, D.NOME_CCE, W.CLG, "
                     "W.LOGRADOURO, Br.cBAIRRO, Br.BAIRRO, R.cREGIAO, R.REGIAO, S.cMun, S.CIDADE, F.cUF, F.UF, "
                     "F.ESTADO, P.cPAIS, P.PAIS, Z.STATUS FROM SIS_RS_CLIENTE AS A "
                     "LEFT JOIN ZTR_CEP AS C ON C.IDcep = A.IDcep "
                     "LEFT JOIN ZTR_COMPLEMENTO AS D ON D.CCE = A.CCE "
                     "LEFT JOIN ZTR_LOGRADOURO AS W ON C.CLG = W.CLG "
                     "LEFT JOIN ZTR_BAIRRO AS Br ON Br.cBAIRRO = C.cBAIRRO "
                     "LEFT JOIN ZTR_REGIAO AS R ON R.cREGIAO = Br.cREGIAO "
                     "LEFT JOIN ZTR_CIDADE AS S ON S.cMun = Br.cMun "
                     "LEFT JOIN ZTR_UF AS F ON F.cUF = S.cUF "
                     "LEFT JOIN ZTR_PAIS AS P ON F.cPAIS = P.cPAIS "
                     "LEFT JOIN ZTR_STATUS AS Z ON Z.SPS = A.SPS "
                     "WHERE A.SIT_REG = 'E' AND A.IDtRS = 4"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                const QVariant crs = l.valor(s("CRS"));
                if (ex.primeira(s("SELECT CRS FROM SIS_RS_PARTICIPANTE WHERE IDtRS = 1 AND CRS = ?"), {crs})) return;
                // A natural person has neither CNPJ nor state registration
                // here; any other class (none included) is a company.
                const bool pessoa = l.texto(s("CLASSE")) == QLatin1String("F");
                const QString cnpj = RETIRAR_MASCARA(l.texto(s("CNPJ")));
                QVariant ie;
                if (!pessoa && !l.nulo(s("IE"))) ie = s("") + RETIRAR_MASCARA(l.texto(s("IE")));
                const QString endereco = l.texto(s("LOGRADOURO")) + QLatin1Char(' ') + l.texto(s("ENDERECO"));
                ex.executar(s("INSERT INTO SIS_RS_PARTICIPANTE (IDtRS, CRS, NOME, COD_PAIS, CNPJ, CPF, IE, COD_MUN, "
                              "SUFRAMA, `END`, NUM, COMPL, BAIRRO, UF, SIT_REG) "
                              "VALUES (1, ?, ?, 1058, ?, NULL, ?, ?, NULL, ?, ?, ?, ?, ?, 'E')"),
                            {crs, textoOuVazio(l, s("RAZAO_SOCIAL"), 60), pessoa ? QVariant() : nuloSeVazio(cnpj), ie,
                             l.valor(s("cMun")), endereco.left(120), textoOuVazio(l, s("NUMERO"), 6),
                             cortado(l, s("COMPLEMENTO"), 60), textoOuVazio(l, s("BAIRRO"), 60),
                             textoOuVazio(l, s("UF"), 2)});
            },
    });
}

}  // namespace korv::devtools::repair
