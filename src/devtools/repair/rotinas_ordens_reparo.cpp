// Repair production orders opened for the items of one incoming fiscal
// document, and the possession of the products of partner 3.
#include "core/configuracoes.h"
#include "devtools/repair/registro.h"
#include "devtools/repair/rotinas.h"
#include "devtools/repair/valores_reparo.h"

#include <cmath>
#include <limits>

namespace korv::devtools::repair {

namespace {

// The incoming document whose items get an order, the receiving record the
// orders are linked to, and the code part of their document codes.
constexpr int NR_FISCAL_REPARO = 168181;
constexpr int RMR_REPARO = 39779;
constexpr int PARTE_CODIGO = 511033;

// A value of the row as a 32-bit whole number, a fraction rounded to the
// nearest (a half to the even one); a null or a value out of range stops
// the run.
qint32 inteiroArredondado(const Linha &l, const QString &coluna) {
    if (l.nulo(coluna)) throw ErroBanco(QStringLiteral("uso inválido de nulo: ") + coluna);
    bool ok = false;
    const double d = l.texto(coluna).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok) throw ErroBanco(QStringLiteral("tipos incompatíveis: ") + coluna);
    const double r = std::nearbyint(d);
    if (r > std::numeric_limits<qint32>::max() || r < std::numeric_limits<qint32>::min())
        throw ErroBanco(QStringLiteral("estouro: ") + coluna);
    return qint32(r);
}

}  // namespace

void registrarRotinasOrdensReparo() {
    // An order and its repair link for each live item of document 168181;
    // then every live order of receiving record 39779 gets its document
    // code, paired with the items of that record's documents (an order
    // paired with several keeps the code of the last of its rows, as the
    // server returns them).
    registrar({
        .nome = s("GRAVAR_IND_OP_REPARO"),
        .descricao = s("ABRE UMA ORDEM DE PRODUCAO DE REPARO (ind_op, IDtOP 5, IDeOP 3, SPS 50) PARA CADA ITEM ATIVO "
                       "DO DOCUMENTO FISCAL NR_FISCAL 168181 (FISCAL_ARQLF_RELNOTA), LIGADA AO RMR 39779 "
                       "(ind_op_arq_reparo), E GRAVA O COD_DOC_OP (PARTE 511033) DAS ORDENS ATIVAS DO RMR 39779"),
        .leitura = s("SELECT IDpRnf, ITEM, qCom, CODPROD, PN_CLIENTE FROM FISCAL_ARQLF_RELNOTA "
                     "WHERE SIT_REG = 'E' AND NR_FISCAL = ?"),
        .valoresLeitura = [](Execucao &) { return QVariantList{NR_FISCAL_REPARO}; },
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                const QVariant qtde = numeroOuNulo(l, s("qCom"));
                ex.executar(s("INSERT INTO ind_op (IDtOP, IDeOP, COD_DOC_OP, CODPROD, PN_CLIENTE, DT_INI, DT_FIN, "
                              "QTDE, QTDE_PDTE, QTDE_ENC, QTDE_DESC, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                              "VALUES (5, 3, NULL, ?, ?, ?, NULL, ?, ?, 0, 0, ?, ?, ?, 50, 'E')"),
                            {l.valor(s("CODPROD")), textoOuNulo(l, s("PN_CLIENTE")), ex.dataSistemaSql(), qtde, qtde,
                             ex.cus(), ex.dataSistemaSql(), ex.hora()});
                const qint64 ordem = ex.ultimoIdDe(s("ind_op"));
                ex.executar(s("INSERT INTO ind_op_arq_reparo (NR_OP, RMR, CODPROD, PN_CLIENTE, SIT_REG) "
                              "VALUES (?, ?, ?, ?, 'E')"),
                            {ordem, RMR_REPARO, l.valor(s("CODPROD")), textoOuNulo(l, s("PN_CLIENTE"))});
            },
        .aoFim =
            [](Execucao &ex) {
                const QList<Linha> pares = ex.ler(
                    s("SELECT A.NR_OP, B.RMR, C.NR_FISCAL, F.QTD_IPRNF, D.ITEM, D.CODPROD, D.PN_CLIENTE, D.qCom "
                      "FROM ind_op AS A "
                      "LEFT JOIN ind_op_arq_reparo AS B ON B.NR_OP = A.NR_OP "
                      "LEFT JOIN FISCAL_ARQLF_ARQENTRADA AS C ON C.RMR = B.RMR "
                      "LEFT JOIN FISCAL_ARQLF AS F ON F.NR_FISCAL = C.NR_FISCAL "
                      "LEFT JOIN FISCAL_ARQLF_RELNOTA AS D ON D.NR_FISCAL = F.NR_FISCAL "
                      "WHERE A.SIT_REG = 'E' AND B.RMR = ?"),
                    {RMR_REPARO});
                for (const Linha &p : pares) {
                    const qint32 ordem = inteiroArredondado(p, s("NR_OP"));
                    const QString codigo =
                        MONTAR_CODIGO_COMPOSTO(ordem, PARTE_CODIGO, inteiroArredondado(p, s("QTD_IPRNF")),
                                               inteiroArredondado(p, s("ITEM")), inteiroArredondado(p, s("qCom")));
                    ex.executar(s("UPDATE ind_op SET COD_DOC_OP = ?, SIT_REG = 'E' WHERE SIT_REG = 'E' AND NR_OP = ?"),
                                {codigo, ordem});
                }
            },
        .tratador = Tratador{s("D157099"), s("GRAVAR_IND_OP_REPARO"), {}},
    });

    // Possession 3 and item type 1 for the products of every client part
    // number of partner 3, counted per part number.
    registrar({
        .nome = s("ATUALIZAR_POSSE_PRODUTO"),
        .descricao = s("GRAVA CPOSSE 3 E IdTITEN 1 NOS PRODUTOS ATIVOS (SIS_PRODUTO) DOS PN_CLIENTE DO PARCEIRO cPARTN 3 "
                       "(SIS_PRODUTO_PNCLIENTE); CONTA CADA PN_CLIENTE"),
        .leitura = s("SELECT * FROM SIS_PRODUTO_PNCLIENTE WHERE cPARTN = 3"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                ++ex.contador;
                // A part number without its product stops the run.
                ex.executar(s("UPDATE SIS_PRODUTO SET CPOSSE = 3, IdTITEN = 1 WHERE SIT_REG = 'E' AND CODPROD = ?"),
                            {l.inteiro(s("CODPROD"))});
            },
        .contagem = Contagem::ForamTraco,
        .registros = ContadorRegistros::Conta,
    });
}

}  // namespace korv::devtools::repair
