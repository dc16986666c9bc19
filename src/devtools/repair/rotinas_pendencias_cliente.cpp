// A client's list of pending items reconciled with the pending-items
// records of the receiving and repair department.
#include "devtools/repair/registro.h"
#include "devtools/repair/rotinas.h"
#include "devtools/repair/valores_reparo.h"

namespace korv::devtools::repair {

namespace {

// The pending-items records of one client line, with what the
// reconciliation copies from the service order, product, client, cost
// centre, control document and fiscal documents.
const char *const PENDENCIAS =
    "SELECT A.IDRNF, A.RMR, A.IDpRNF, A.ITEM, A.SUBITEM, A.NR_OS, A.IDtRS, A.CRS, A.CMZ, A.NR_NFE, A.DT_NFE, "
    "A.vNFE, A.CFOP, A.CCSP, A.CODPROD, A.CTRL_INTERNO, A.SERIE_PECA, A.DM, A.SIT_ITEM, A.NR_OCC, A.SPS, "
    "A.NR_FISCAL, B.DT_EM, B.SERIAL_CLIENTE, BR.VEM_QVT, BR.NR_LACRE, P.CODIGO, P.NOME_PRODUTO, P.cSetor, "
    "P1.PN_CLIENTE, S.NOME_SETOR, R.RAZAO_SOCIAL, K.NOME_CCSP, M.OCC, B1.SPS AS SSERV, B4.NR_CTRLS, "
    "B5.IDtCTRLS, B6.TIPO_CTRLS, B7.NR_ERM, B7.DT_FIN, B7.HR_FIN, F1.NR_FISCAL AS PRNFE, F2.RMX, F3.NR_DF, "
    "F3.DT_EM AS DT_DF, Z.STATUS "
    "FROM fiscal_lfrelretorno AS A "
    "LEFT JOIN OS AS B ON B.NR_OS = A.NR_OS "
    "LEFT JOIN os_arquivo_restricao_posicao AS BR ON BR.NR_OS = A.NR_OS "
    "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD "
    "LEFT JOIN SIS_PRODUTO_PNCLIENTE AS P1 ON P1.CODPROD = A.CODPROD "
    "LEFT JOIN sis_rs_empresa_diretoria_depto_setor AS S ON S.cSetor = P.cSetor "
    "LEFT JOIN SIS_RS_CLIENTE AS R ON R.CRS = A.CRS "
    "LEFT JOIN OSZTR_CONTA AS K ON K.cCSP = A.CCSP "
    "LEFT JOIN fin_occ AS M ON M.NR_OCC = A.NR_OCC "
    "LEFT JOIN os_arquivo_posicao AS B1 ON B1.NR_OS = A.NR_OS "
    "LEFT JOIN derec_ctrls_arqpedido AS B4 ON B4.NR_FISCAL = A.NR_FISCAL "
    "LEFT JOIN derec_ctrls AS B5 ON B5.NR_CTRLS = B4.NR_CTRLS "
    "LEFT JOIN derec_ctrls_idtipo AS B6 ON B6.IDtCTRLS = B5.IDtCTRLS "
    "LEFT JOIN derec_ctrls_protocolo AS B7 ON B7.NR_ERM = B5.NR_ERM "
    "LEFT JOIN FISCAL_ARQLF_ARQENTRADA AS F1 ON F1.RMR = A.RMR "
    "LEFT JOIN fiscal_arqlf_arqsaida AS F2 ON F2.NR_FISCAL = A.NR_FISCAL "
    "LEFT JOIN FISCAL_ARQLF_NFe_PROPRIO AS F3 ON F3.NR_FISCAL = A.NR_FISCAL "
    "LEFT JOIN ZTR_STATUS AS Z ON Z.SPS = A.SPS "
    "WHERE A.SIT_REG = 'E' AND A.NR_NFE = ? AND A.CRS = ? AND A.PN_CLIENTE = ?";

// The conditions that find the reconciled row of a client line and a
// pending record: each only where its value is present.
struct Condicoes {
    QString sql;
    QVariantList valores;
};

// A part number between apostrophes: a null one is the empty text, never null.
QVariant pnOuVazio(const Linha &l) {
    const QString t = l.texto(s("PN_CLIENTE"));
    return t.isNull() ? QVariant(QStringLiteral("")) : QVariant(t);
}

Condicoes condicoes(const Linha &cliente, const Linha &p) {
    Condicoes c{s(" WHERE SIT_REG = 'E'"), {}};
    auto juntar = [&c](const char *texto, const QVariant &v) {
        c.sql += s(texto);
        c.valores << v;
    };
    if (!cliente.nulo(s("NR_NFE"))) juntar(" AND NR_NFE = ?", cliente.valor(s("NR_NFE")));
    if (!cliente.nulo(s("crs"))) juntar(" AND cRS = ?", cliente.valor(s("crs")));
    if (!p.nulo(s("NR_FISCAL"))) juntar(" AND NR_FISCAL = ?", p.valor(s("NR_FISCAL")));
    if (!cliente.nulo(s("PN_CLIENTE"))) juntar(" AND PN_CLIENTE = ?", pnOuVazio(p));
    return c;
}

QVariant data(const Linha &l, const char *coluna) { return textoOuNulo(l, s(coluna)); }

// One client line: a row per fiscal document and part number found (its
// quantity counting the matching records), or one 'SEM REGISTRO' row. The
// item number runs over the whole run (the run's count).
void reconciliarLinha(Execucao &ex, const Linha &cliente) {
    const QList<Linha> pendencias =
        ex.ler(s(PENDENCIAS), {cliente.inteiro(s("NR_NFE")), cliente.inteiro(s("crs")), pnOuVazio(cliente)});
    if (pendencias.isEmpty()) {
        ex.executar(s("INSERT INTO rrc_pdcia_fiscal (ITEM, cRS, PN_CLIENTE, NR_NFE, QTDE, OBS, SIT_REG) "
                      "VALUES (?, ?, ?, ?, ?, 'SEM REGISTRO', 'E')"),
                    {ex.contador, cliente.valor(s("crs")), cliente.valor(s("PN_CLIENTE")), cliente.valor(s("NR_NFE")),
                     cliente.valor(s("QTDE"))});
        return;
    }
    qint64 n = 0;
    for (const Linha &p : pendencias) {
        ++n;
        const Condicoes c = condicoes(cliente, p);
        const auto existente =
            n == 1 ? std::nullopt
                   : ex.primeira(s("SELECT IDprpc, QTDE FROM rrc_pdcia_fiscal") + c.sql,
                                 c.valores);
        if (existente) {
            ex.executar(s("UPDATE rrc_pdcia_fiscal SET QTDE = QTDE + 1, SIT_REG = 'E' "
                          "WHERE SIT_REG = 'E' AND IDprpc = ?"),
                        {existente->inteiro(s("IDprpc"))});
            continue;
        }
        if (ex.contador == 2147483647) throw ErroBanco(s("estouro: ITEM"));
        ++ex.contador;
        ex.executar(s("INSERT INTO rrc_pdcia_fiscal (ITEM, CODPROD, RAZAO_SOCIAL, cRS, PN_CLIENTE, NOME_PRODUTO, "
                      "NR_NFE, DT_NFE, QTDE, CCSP, SIT_ITEM, cSetor, UF, NR_FISCAL, NR_DF, DT_DF, NR_ERM, DT_ERM, "
                      "SPS, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, NULL, ?, ?, ?, ?, ?, ?, 'E')"),
                    {ex.contador, p.valor(s("CODPROD")), p.valor(s("RAZAO_SOCIAL")), p.valor(s("CRS")),
                     p.valor(s("PN_CLIENTE")), p.valor(s("NOME_PRODUTO")), p.valor(s("NR_NFE")), data(p, "DT_NFE"),
                     p.valor(s("CCSP")), p.valor(s("SIT_ITEM")), p.valor(s("cSetor")), p.valor(s("NR_FISCAL")),
                     p.valor(s("NR_DF")), data(p, "DT_DF"), p.valor(s("NR_ERM")), data(p, "DT_FIN"),
                     p.valor(s("SSERV"))});
    }
}

}  // namespace

void registrarRotinaPendenciasCliente() {
    registrar({
        .nome = s("GRAVAR_RRC_PDCIA_FISCAL"),
        .descricao = s("CONCILIA A LISTA DE PENDENCIAS DO CLIENTE (rrc_pdcia_cliente, POR NR_NFE, crs E "
                       "PN_CLIENTE) COM AS PENDENCIAS DO RECEBIMENTO (fiscal_lfrelretorno) EM rrc_pdcia_fiscal: "
                       "UMA LINHA POR DOCUMENTO FISCAL E PN, COM A QUANTIDADE ENCONTRADA, OU 'SEM REGISTRO'"),
        .leitura = s("SELECT * FROM rrc_pdcia_cliente WHERE SIT_REG = 'E'"),
        .porLinha = reconciliarLinha,
    });
}

}  // namespace korv::devtools::repair
