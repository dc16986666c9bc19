// Stock recalculations.
#include "core/estoque.h"
#include "devtools/repair/registro.h"
#include "devtools/repair/rotinas.h"

namespace korv::devtools::repair {

namespace {

// A stock flag as the console's label took it: its text, "N" when null.
QString bandeira(const Linha &l, const char *coluna) {
    const QString c = QString::fromLatin1(coluna);
    // Only a null becomes "N"; an empty flag goes on as empty text, exactly as stored.
    return l.nulo(c) ? QStringLiteral("N") : l.texto(c);
}

}  // namespace

void registrarRotinasEstoque() {
    registrar({
        .nome = QStringLiteral("RECALCULAR_ESTOQUE_GERAL"),
        .descricao = QStringLiteral("RECALCULA O ESTOQUE (SIS_PRODUTO_ESTOQUE_QTDE) DE CADA PRODUTO ATIVO DE "
                                    "SIS_PRODUTO_ESTOQUE NOS TIPOS DE ESTOQUE MARCADOS 'S' (EA, EC, EP, EV, ER)"),
        .leitura = QStringLiteral("SELECT EA, EC, ER, EP, EV, CODPROD FROM SIS_PRODUTO_ESTOQUE WHERE SIT_REG = 'E'"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                // The flags are fetched by column name, so the order of the SELECT list has no
                // bearing on them.
                const QString ea = bandeira(l, "EA"), ec = bandeira(l, "EC"), ev = bandeira(l, "EV"),
                              er = bandeira(l, "ER"), ep = bandeira(l, "EP");
                ex.retomarCompartilhada();
                // The flags are passed by position as EA, EC, EP, EV, ER, which is not the
                // SELECT's order. All five are plain texts, so two swapped flags would still
                // compile and recalculate the wrong stock type.
                RECALCULAR_ESTOQUE_PRODUTO(qint32(l.inteiro(QStringLiteral("CODPROD"))), ea, ec, ep, ev, er);
            },
    });

    registrar({
        .nome = QStringLiteral("RECALCULAR_ESTOQUE_RESERVA"),
        .descricao = QStringLiteral("RECALCULA O ESTOQUE DE VENDA (EV) DE CADA PRODUTO COM LINHA DE RESERVA ATIVA "
                                    "NO STATUS SPS 195 (VENDA_RSVDA_ARQPEDIDO), UMA VEZ POR LINHA"),
        .leitura = QStringLiteral("SELECT CODPROD FROM VENDA_RSVDA_ARQPEDIDO WHERE SIT_REG = 'E' AND SPS = 195"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                const QString n = QStringLiteral("N");
                ex.retomarCompartilhada();
                // The single "S" stands in the fourth flag position, EV, and the other four types
                // get "N". The query has no DISTINCT, so a product with three lines at 195 is
                // recalculated three times with the same arguments.
                RECALCULAR_ESTOQUE_PRODUTO(qint32(l.inteiro(QStringLiteral("CODPROD"))), n, n, n,
                                           QStringLiteral("S"), n);
            },
    });
}

}  // namespace korv::devtools::repair
