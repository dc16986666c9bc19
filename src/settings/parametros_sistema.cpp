#include "settings/parametros_sistema.h"

#include "core/banco.h"
#include "core/globais.h"
#include "session/codigo_instalacao.h"

#include <functional>

namespace korv {

namespace {

// A column's value with its field's default for null.
QString texto(const Recordset &rs, const char *coluna) { return rs.texto(QLatin1String(coluna)); }
double numero(const Recordset &rs, const char *coluna) {
    const QVariant v = rs.Fields(QLatin1String(coluna));
    return v.isNull() ? 0.0 : v.toDouble();
}

bool sim(const QString &opcao) { return opcao == QLatin1String("S"); }

struct CampoTexto {
    const char *coluna;
    QString *campo;
};

// Copies the text columns of the installation's row of a settings table
// (keyed by the company code in CRS, by the firm's code in cRSS);
// `numeros` then reads the row's other fields. `resto` narrows and orders
// the rows where several share the installation's code.
void copiarLinha(const char *tabela, const char *chave, std::initializer_list<CampoTexto> textos,
                 const std::function<void(const Recordset &)> &numeros = {}, const char *resto = "") {
    const int codigo = codigoDaColunaChave(chave).toInt();
    Conexao &c = banco(QStringLiteral("CONFDRU"));
    TEXTO_SQL = QStringLiteral("SELECT * FROM %1 WHERE %2 = ?%3")
                    .arg(QLatin1String(tabela), QLatin1String(chave), QLatin1String(resto));
    Recordset rs(&c, TEXTO_SQL, {codigo});
    if (!rs.EOF_()) {
        for (const CampoTexto &t : textos) *t.campo = texto(rs, t.coluna);
        if (numeros) numeros(rs);
    }
    rs.Close();
    FECHAR_CONEXAO();
}

}  // namespace

namespace {

void carregarFiscal(bool comIRS) {
    ConfiguracaoSistema &cfg = CONFIGURACAO_SISTEMA;
    copiarLinha("CONFDRU_FISCAL", "cRSS", {{"LOCAL_NFE", &cfg.LOCAL_NFE}, {"MDF", &cfg.MDF}}, [&](const Recordset &rs) {
        cfg.pSN = numero(rs, "pSN");
        cfg.pISS = numero(rs, "pISS");
        cfg.pCOFINS = numero(rs, "pCOFINS");
        cfg.pCS = numero(rs, "pCS");
        cfg.pPIS = numero(rs, "pPIS");
        cfg.pIRV = numero(rs, "pIRV");
        if (comIRS) cfg.pIRS = numero(rs, "pIRS");
        cfg.tpImp = qint16(numero(rs, "tpImp"));
        cfg.CRT = qint16(numero(rs, "cRT"));
    }, " AND SIT_REG = 'E' ORDER BY idFISCAL");  // the live row, the one the screens show and save
}

}  // namespace

void ATUALIZAR_CONFDRU_FISCAL() { carregarFiscal(true); }

void ATUALIZAR_CONFDRU_FISCAL_SEM_IRS() { carregarFiscal(false); }

void ATUALIZAR_CONFVENDAS() {
    ConfiguracaoSistema &cfg = CONFIGURACAO_SISTEMA;
    copiarLinha("CONFDRU_VENDAS", "CRS",
                {{"MODOVENDA", &cfg.MODOVENDA},
                 {"FORMVENDA", &cfg.FORMVENDA},
                 {"CONFVDA", &cfg.CONFVDA},
                 {"SELVDAAUTO", &cfg.SELVDAAUTO},
                 {"VENDA_TIPOPRECO", &cfg.VENDA_TIPOPRECO},
                 {"VENDA_TIPOGARANTIA", &cfg.VENDA_TIPOGARANTIA},
                 {"VENDA_PEDIDOCLIENTE", &cfg.VENDA_PEDIDOCLIENTE},
                 {"VENDA_PRAZOENTREGA", &cfg.VENDA_PRAZOENTREGA},
                 {"VENDA_PRODUCAO", &cfg.VENDA_PRODUCAO},
                 {"VENDA_ESTOQUE", &cfg.VENDA_ESTOQUE},
                 {"VENDA_ENTREGA", &cfg.VENDA_ENTREGA},
                 {"VENDA_RELATORIO", &cfg.VENDA_RELATORIO},
                 {"VENDA_TPFORMREL", &cfg.VENDA_TPFORMREL},
                 {"VENDA_IMPRAUTO", &cfg.VENDA_IMPRAUTO},
                 {"MOEDA_VENDA", &cfg.MOEDA_VENDA},
                 {"VENDA_SELORDEM", &cfg.VENDA_SELORDEM},
                 {"CTRLCP", &cfg.CTRLCP},
                 {"CTRLFIN", &cfg.CTRLFIN},
                 {"CVDA_DFT", &cfg.CVDA_DFT}},
                [&](const Recordset &rs) {
                    cfg.QTPEDIDOCONSULTA = qint32(numero(rs, "QTPEDIDOCONSULTA"));
                    cfg.DVLP = numero(rs, "DVLP");
                });
}

void ATUALIZAR_CONFDRU() {
    ConfiguracaoSistema &cfg = CONFIGURACAO_SISTEMA;
    copiarLinha("CONFDRU_FINANCEIRO", "cRSS",
                {{"TELAMOEDA", &cfg.TELAMOEDA},
                 {"NFCBR", &cfg.NFCBR},
                 {"SELFATCLI", &cfg.SELFATCLI},
                 {"TCC", &cfg.TCC},
                 {"CONSISTE_CH", &cfg.CONSISTE_CH},
                 {"LANCA_CH", &cfg.LANCA_CH},
                 {"LANCA_CC", &cfg.LANCA_CC},
                 {"CXCTRAL", &cfg.CXCTRAL},
                 {"CXCTRAL_TP", &cfg.CXCTRAL_TP},
                 {"FATCX", &cfg.FATCX}});
}

void CARREGAR_PARAMETROS(bool soFinanceiro) {
    Conexao &c = banco(QStringLiteral("CONFDRU"));
    TEXTO_SQL = QStringLiteral("SELECT * FROM KORVANDE_PARAMETROS ORDER BY ID");
    Recordset rs(&c, TEXTO_SQL);
    if (!rs.EOF_()) {
        ConfiguracaoSistema &cfg = CONFIGURACAO_SISTEMA;
        const OpcoesInstalacao &o = OPCOES_INSTALACAO;
        if (!soFinanceiro && sim(o.ESTOQUE)) {
            cfg.INDICE = numero(rs, "INDICE");
            cfg.INDICE1 = numero(rs, "INDICE1");
            cfg.IE = numero(rs, "IE");
        }
        if (!soFinanceiro && sim(o.VENDAS)) {
            cfg.PRAZODEVMERC = numero(rs, "PRAZODEVMERC");
            cfg.QTPEDIDOCONSULTA = qint32(numero(rs, "QTPEDIDOCONSULTA"));
            cfg.DVLP = numero(rs, "DVLP");
        }
        if (soFinanceiro || sim(o.FINANCEIRO)) {
            cfg.TROCOMAXIMO = numero(rs, "TROCOMAXIMO");
            cfg.DIASATRASO = numero(rs, "DIASATRASO");
            cfg.TAXAJR = numero(rs, "TAXAJR");
            cfg.TAXAJRMAX = numero(rs, "TAXAJRMAX");
            cfg.TAXAJRMIN = numero(rs, "TAXAJRMIN");
            cfg.PARCELAMIN = numero(rs, "PARCELAMIN");
            cfg.PARCELAMAX = numero(rs, "PARCELAMAX");
            cfg.TARIFACADASTRO = numero(rs, "TARIFACADASTRO");
            cfg.TPJR = texto(rs, "TPJR");
            if (!soFinanceiro) cfg.CAIXAFATURAMENTO = texto(rs, "CAIXAFATURAMENTO");
        }
        if (!soFinanceiro && sim(o.NOTA)) {
            cfg.SIMPLES = texto(rs, "SIMPLES");
            cfg.pSN = numero(rs, "pSN");
            cfg.pISS = numero(rs, "pISS");
            cfg.IMPRBALCAO40 = texto(rs, "IMPRBALCAO40");
            cfg.NLNFA1 = numero(rs, "NLNFA1");
        }
        if (!soFinanceiro && o.SISTEMA == QLatin1String("REVSERVINFO")) {
            cfg.VLHORATECNICA = numero(rs, "VLHORATECNICA");
            cfg.TMM = numero(rs, "TMM");
            cfg.HMAX = texto(rs, "HMAX");
            cfg.RELCOMISSAO = texto(rs, "RELCOMISSAO");
        }
    }
    rs.Close();
    FECHAR_CONEXAO();
}

}  // namespace korv
