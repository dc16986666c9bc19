// Fiscal documents and the pending (return) items of the receiving and
// repair department.
#include "devtools/repair/registro.h"
#include "devtools/repair/rotinas.h"

namespace korv::devtools::repair {

namespace {

// The key of the customer order whose reference the item carries; none
// when no order has it.
std::optional<QVariant> pedidoDoItem(Execucao &ex, const Linha &item) {
    // The lookup does not filter on SIT_REG, so an order in any state answers. An item with a null
    // OCC matches no row, since SQL equality is never true for NULL, and ends as no order.
    const auto pedido = ex.primeira(QStringLiteral("SELECT NR_OCC FROM fin_occ WHERE OCC = ?"),
                                    {item.valor(QStringLiteral("OCC"))});
    if (!pedido) return std::nullopt;
    // The optional tells a missing order from a found one; the value inside it can still be null
    // when the order row holds a null NR_OCC.
    return pedido->valor(QStringLiteral("NR_OCC"));
}

}  // namespace

// Only registers the routines: nothing is read or written here. Each porLinha lambda is called
// later with one row of its reading, and as it captures nothing, all it needs must come from that
// row or from the Execucao.
void registrarRotinasFiscal() {
    // A document whose header is already there, or that names no document,
    // gets none (the header's key is the document's number).
    registrar({
        .nome = QStringLiteral("GRAVAR_FISCAL_ARQLF_TERCEIRO"),
        .descricao = QStringLiteral("CRIA O CABEÇALHO (FISCAL_ARQLF, PRNF 99, IDtPRNF 3, CE 1, IDtRS 1) DE CADA "
                                    "NF-E DE TERCEIROS (FISCAL_ARQLF_NFe_TERCEIRO) QUE AINDA NÃO O TEM"),
        .leitura = QStringLiteral("SELECT NR_FISCAL, CRS, CMZ, tpNf FROM FISCAL_ARQLF_NFe_TERCEIRO"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                const QVariant nr = l.valor(QStringLiteral("NR_FISCAL"));
                // A null number has to leave here: the lookup below could never match it, so the
                // insert would go ahead with a null key.
                if (nr.isNull()) return;
                // Asked for each row, just before its insert, so a number listed twice finds the
                // header written on its first pass, and a repeated run adds nothing.
                if (ex.primeira(QStringLiteral("SELECT NR_FISCAL FROM FISCAL_ARQLF WHERE NR_FISCAL = ?"), {nr}))
                    return;
                // The seven placeholders are bound by position among the fixed values: number,
                // CRS, CMZ and tpNf first, then date, time and user. A column moved in the list
                // needs its value moved too.
                ex.executar(QStringLiteral("INSERT INTO FISCAL_ARQLF (NR_FISCAL, PRNF, IDtPRNF, CE, IDtRS, CRS, CMZ, "
                                           "tpNf, IDF_EM, NF_SF, IDSITDF, DT_EM, HR_EM, CUS, SIT_REG) VALUES (?, 99, "
                                           "3, 1, 1, ?, ?, ?, 1, 'N', 1, ?, ?, ?, 'E')"),
                            {nr, l.valor(QStringLiteral("CRS")), l.valor(QStringLiteral("CMZ")),
                             l.valor(QStringLiteral("tpNf")), ex.dataSistemaSql(), ex.hora(), ex.cus()});
            },
    });

    registrar({
        .nome = QStringLiteral("CORRIGIR_CODPROD_LFENTRADA"),
        .descricao = QStringLiteral("GRAVA EM fiscal_lfentrada_detalhe O CODPROD DO PRODUTO ATIVO DE TIPO TC 'E' "
                                    "(SIS_PRODUTO) DE MESMO CODIGO"),
        .leitura = QStringLiteral("SELECT CODIGO, TC, CODPROD FROM SIS_PRODUTO WHERE SIT_REG = 'E' AND TC = 'E'"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                // Lines are matched by CODIGO and TC together, whatever their own state. Lines
                // whose code has no active product of kind E keep their CODPROD.
                ex.executar(QStringLiteral("UPDATE fiscal_lfentrada_detalhe SET CODPROD = ? WHERE CODIGO = ? AND TC = ?"),
                            {l.valor(QStringLiteral("CODPROD")), l.valor(QStringLiteral("CODIGO")),
                             l.valor(QStringLiteral("TC"))});
            },
    });

    registrar({
        .nome = QStringLiteral("CORRIGIR_DATA_NFE_PROPRIO"),
        .descricao = QStringLiteral("GRAVA A DATA DE ENTRADA (DT_EM) COMO DATA DO DOCUMENTO (DT_DF) EM TODAS AS NF-E "
                                    "PROPRIAS (FISCAL_ARQLF_NFe_PROPRIO) DE MESMO NUMERO NR_DF"),
        .leitura = QStringLiteral("SELECT DT_EM, NR_DF, NR_FISCAL FROM FISCAL_ARQLF_NFe_PROPRIO WHERE SIT_REG = 'E'"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                // Without this a null entry date would erase the DT_DF already stored.
                if (l.nulo(QStringLiteral("DT_EM"))) return;
                // Keyed by NR_DF and not by NR_FISCAL, so documents that are not active take the
                // date too. If two active ones share a number, the one read last decides the date
                // of both.
                ex.executar(QStringLiteral("UPDATE FISCAL_ARQLF_NFe_PROPRIO SET DT_DF = ? WHERE NR_DF = ?"),
                            {l.texto(QStringLiteral("DT_EM")), l.valor(QStringLiteral("NR_DF"))});
            },
    });

    registrar({
        .nome = QStringLiteral("CORRIGIR_OCC_RETORNO_RMR"),
        .descricao = QStringLiteral("GRAVA O NR_OCC DO PEDIDO (fin_occ) NOS ITENS PENDENTES ATIVOS (fiscal_lfrelretorno) "
                                    "COM A MESMA REFERENCIA OCC DOS ITENS DO RECEBIMENTO RMR 36013"),
        .leitura = QStringLiteral("SELECT OCC FROM fiscal_lfrelretorno WHERE RMR = 36013"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                const auto pedido = pedidoDoItem(ex, l);
                if (!pedido) return;
                // Record 36013 only supplies the references; the write reaches the active items of
                // any receiving record carrying them.
                ex.executar(QStringLiteral("UPDATE fiscal_lfrelretorno SET NR_OCC = ? WHERE SIT_REG = 'E' AND OCC = ?"),
                            {*pedido, l.valor(QStringLiteral("OCC"))});
            },
    });

    registrar({
        .nome = QStringLiteral("CORRIGIR_OCC_RETORNO_CLIENTE"),
        .descricao = QStringLiteral("GRAVA O NR_OCC DO PEDIDO (fin_occ) DE MESMA REFERENCIA OCC EM TODOS OS ITENS "
                                    "PENDENTES (fiscal_lfrelretorno) DA OS DE CADA ITEM DO CLIENTE CRS 4; DEPOIS "
                                    "ATUALIZAR_FIN_OCC_PENDENTES"),
        .leitura = QStringLiteral("SELECT OCC, NR_OS FROM fiscal_lfrelretorno WHERE CRS = 4"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                const auto pedido = pedidoDoItem(ex, l);
                if (!pedido) return;
                // Written to the whole NR_OS, whatever OCC its other items carry. If items of one
                // NR_OS lead to orders 11 and 12, all of them end with the one read last.
                ex.executar(QStringLiteral("UPDATE fiscal_lfrelretorno SET NR_OCC = ? WHERE NR_OS = ?"),
                            {*pedido, l.valor(QStringLiteral("NR_OS"))});
            },
        .seguinte = QStringLiteral("ATUALIZAR_FIN_OCC_PENDENTES"),
        // It starts the console's form counter at 0 and counts nothing in it.
        .registros = ContadorRegistros::Zera,
    });

    registrar({
        .nome = QStringLiteral("NUMERAR_REGISTRO_RETORNO"),
        .descricao = QStringLiteral("NUMERA 1, 2, 3... (REGISTRO) OS ITENS PENDENTES (fiscal_lfrelretorno) DE CADA "
                                    "OS LISTADA EM RELFISCALRETORNO"),
        .leitura = QStringLiteral("SELECT NR_OS FROM RELFISCALRETORNO ORDER BY NR_OS"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                // Restarted for each NR_OS, so that its numbering begins at 1.
                ex.contador = 0;
                // No ORDER BY here: the numbers follow whatever order the database returns.
                const QList<Linha> itens =
                    ex.ler(QStringLiteral("SELECT IDRNF FROM fiscal_lfrelretorno WHERE NR_OS = ?"),
                           {l.valor(QStringLiteral("NR_OS"))});
                for (const Linha &item : itens) {
                    // Raised before the write: three items get 1, 2 and 3, and the counter stays
                    // at 3. An NR_OS without items leaves it at 0.
                    ++ex.contador;
                    ex.executar(QStringLiteral("UPDATE fiscal_lfrelretorno SET REGISTRO = ? WHERE IDRNF = ?"),
                                {ex.contador, item.valor(QStringLiteral("IDRNF"))});
                }
            },
        // It numbers with the console's row counter: the count of the last
        // order numbered stays there for the routines run after it.
        .contadorDaTela = true,
    });
}

}  // namespace korv::devtools::repair
