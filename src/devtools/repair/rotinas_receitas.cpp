// Receivables and their invoices.
#include "devtools/repair/registro.h"
#include "devtools/repair/rotinas.h"

#include <QDate>

namespace korv::devtools::repair {

// Registers two repair routines, each pairing a query over live receivables (SIT_REG 'E') with a
// callback that handles one row. The first fills in a document's fiscal reference, then creates
// the receivable's invoice or corrects its dates. The second copies the client's part number into
// that reference and the number and date of the NF-e into the invoices. They meet in
// FISCAL_ARQLF_REF_PRNF and FIN_RECEITA_FATURA: the second only updates rows there, so what the
// first inserts must exist before the second can fill it.
void registrarRotinasReceitas() {
    registrar({
        .nome = QStringLiteral("ATUALIZAR_FATURA_RECEITA"),
        .descricao = QStringLiteral("PARA CADA RECEITA ATIVA DO CLIENTE cRS 4 (fin_receita): REFERENCIA 'NR NFE' DO "
                                    "RETORNO (FISCAL_ARQLF_REF_PRNF), VENCIMENTO 75 DIAS APOS A EMISSAO E A FATURA "
                                    "001/001 (FIN_RECEITA_FATURA, SPS 730) CRIADA OU COM AS DATAS ACERTADAS"),
        .leitura = QStringLiteral("SELECT NR_RECEITA, NR_FISCAL, DT_EM, vRECEITA, fOpfi, Opfi FROM fin_receita WHERE "
                                  "SIT_REG = 'E' AND cRS = 4"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                // Two keys drive the row: the fiscal document finds the order and the return, the
                // receivable finds the invoice.
                const QVariant fiscal = l.valor(QStringLiteral("NR_FISCAL"));
                const QVariant receita = l.valor(QStringLiteral("NR_RECEITA"));
                // The client's order reference of the document.
                QVariant ordem;
                // The condition on B.NR_FISCAL drops orders without a detail row, despite the LEFT
                // JOIN. With no order, or an empty OCC, ordem stays an invalid QVariant, which the
                // invoice steps below rely on.
                if (const auto p = ex.primeira(
                        QStringLiteral("SELECT A.OCC AS OCC FROM fin_occ AS A LEFT JOIN fin_occ_arqpedido_detalhe AS B "
                                       "ON B.NR_OCC = A.NR_OCC WHERE A.SIT_REG = 'E' AND B.NR_FISCAL = ?"),
                        {fiscal});
                    p && !p->vazio(QStringLiteral("OCC")))
                    ordem = p->valor(QStringLiteral("OCC"));
                // The reference to the NF-e of the document's first return row, once.
                if (const auto r = ex.primeira(
                        QStringLiteral("SELECT A.NR_NFE AS NR_NFE, A.DT_NFE AS DT_NFE, B.OCC AS OCC FROM "
                                       "fiscal_lfrelretorno AS A LEFT JOIN fin_occ AS B ON B.NR_OCC = A.NR_OCC WHERE "
                                       "A.SIT_REG = 'E' AND A.NR_FISCAL = ?"),
                        {fiscal})) {
                    // Only a live reference blocks the insert, so a repeated run adds no second
                    // one, and one whose SIT_REG is not 'E' does not count.
                    if (!ex.primeira(QStringLiteral("SELECT NR_FISCAL FROM FISCAL_ARQLF_REF_PRNF WHERE SIT_REG = 'E' "
                                                    "AND NR_FISCAL = ?"),
                                     {fiscal})) {
                        // Empty columns go in as null instead of empty text. The joined order may
                        // be absent, which leaves OCC without a value.
                        const auto ouNulo = [&r](const char *c) {
                            const QString n = QString::fromLatin1(c);
                            return r->vazio(n) ? QVariant() : QVariant(r->texto(n));
                        };
                        ex.executar(QStringLiteral("INSERT INTO FISCAL_ARQLF_REF_PRNF (NR_FISCAL, CTRL, NR_CTRL, "
                                                   "DT_CTRL, ORDEM_COMPRA, SIT_REG) VALUES (?, 'NR NFE', ?, ?, ?, 'E')"),
                                    {fiscal, ouNulo("NR_NFE"), ouNulo("DT_NFE"), ouNulo("OCC")});
                    }
                }
                // The due date, 75 days after the issue; none without an issue date.
                const QDate emissao = QDate::fromString(l.texto(QStringLiteral("DT_EM")).left(10), Qt::ISODate);
                // Only the first ten characters are parsed, so a time after the date does no harm.
                // The 75 are calendar days: an issue on 2023-01-10 falls due on 2023-03-26.
                if (emissao.isValid())
                    ex.guardar(QStringLiteral("LBLDT_VCTO"), emissao.addDays(75).toString(Qt::ISODate));
                const QVariant vencimento = ex.chave(QStringLiteral("LBLDT_VCTO"));

                // Takes one live invoice of the receivable; if there are several, the updates
                // below reach only this one.
                const auto fatura = ex.primeira(QStringLiteral("SELECT NR_FATURA FROM FIN_RECEITA_FATURA WHERE SIT_REG "
                                                               "= 'E' AND NR_RECEITA = ?"),
                                                {receita});
                if (!fatura) {
                    // Same rule as the helper above, but it reads the receivable's row and keeps
                    // the column's own value instead of its text.
                    const auto ouNulo = [&l](const char *c) {
                        const QString n = QString::fromLatin1(c);
                        return l.vazio(n) ? QVariant() : l.valor(n);
                    };
                    // The invoice is created even without a due date, with DT_VCTO null. It is a
                    // single instalment, '001/001', for the whole vRECEITA, and a missing order
                    // leaves OBS_FATURA null.
                    ex.executar(QStringLiteral("INSERT INTO FIN_RECEITA_FATURA (NR_RECEITA, NR_PAR, DUPLICATA, DT_VCTO, "
                                               "cMO, CFMO, vFATURA, fOPFI, OPFI, PR_BOL, OBS_FATURA, NR_BOLETO, DT_PPGTO, "
                                               "vACRE, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES (?, '001/001', NULL, ?, 1, "
                                               "1, ?, ?, ?, 'F', ?, NULL, NULL, NULL, ?, ?, ?, 730, 'E')"),
                                {receita, vencimento.isValid() ? vencimento : QVariant(), ouNulo("vRECEITA"),
                                 ouNulo("fOpfi"), ouNulo("Opfi"), ordem, ex.cus(), ex.dataSistemaSql(), ex.hora()});
                    // Ends the row here because the steps below need an existing fatura. The
                    // receivable's own DT_VCTO is not touched on this path.
                    return;
                }
                // An invoice already there: its dates (and the receivable's), only with a due date.
                if (!ex.temChave(QStringLiteral("LBLDT_VCTO"))) return;
                ex.executar(QStringLiteral("UPDATE fin_receita SET DT_VCTO = ? WHERE SIT_REG = 'E' AND NR_RECEITA = ?"),
                            {vencimento, receita});
                const QVariant nrFatura = fatura->valor(QStringLiteral("NR_FATURA"));
                // Without an order code the second statement omits OBS_FATURA, so a note already
                // on the invoice survives.
                if (ordem.isValid())
                    ex.executar(QStringLiteral("UPDATE FIN_RECEITA_FATURA SET OBS_FATURA = ?, DT_PPGTO = ?, DT_VCTO = ? "
                                               "WHERE SIT_REG = 'E' AND NR_FATURA = ?"),
                                {ordem, vencimento, vencimento, nrFatura});
                else
                    ex.executar(QStringLiteral("UPDATE FIN_RECEITA_FATURA SET DT_PPGTO = ?, DT_VCTO = ? WHERE SIT_REG = "
                                               "'E' AND NR_FATURA = ?"),
                                {vencimento, vencimento, nrFatura});
            },
    });

    registrar({
        .nome = QStringLiteral("ATUALIZAR_PNCLIENTE_NFFATURA"),
        .descricao = QStringLiteral("PARA CADA RECEITA ATIVA (fin_receita): O PART NUMBER DO CLIENTE NA REFERENCIA DO "
                                    "DOCUMENTO (FISCAL_ARQLF_REF_PRNF) E O NUMERO E A DATA DA NF-E PROPRIA "
                                    "(FISCAL_ARQLF_NFe_PROPRIO) EM TODAS AS SUAS FATURAS (FIN_RECEITA_FATURA)"),
        .leitura = QStringLiteral("SELECT NR_RECEITA, NR_FISCAL FROM fin_receita WHERE SIT_REG = 'E'"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                const QVariant fiscal = l.valor(QStringLiteral("NR_FISCAL"));
                // The part number is reached from the order through its detail's product, and the
                // first row found decides. This updates live references only: a document without
                // one gets nothing here, and an empty part number leaves the stored one alone.
                if (const auto p = ex.primeira(
                        QStringLiteral("SELECT A.OCC AS OCC, C.PN_CLIENTE AS PN_CLIENTE FROM fin_occ AS A LEFT JOIN "
                                       "fin_occ_arqpedido_detalhe AS B ON B.NR_OCC = A.NR_OCC LEFT JOIN "
                                       "SIS_PRODUTO_PNCLIENTE AS C ON C.CODPROD = B.CODPROD WHERE A.SIT_REG = 'E' AND "
                                       "B.NR_FISCAL = ?"),
                        {fiscal});
                    p && !p->vazio(QStringLiteral("PN_CLIENTE")))
                    ex.executar(QStringLiteral("UPDATE FISCAL_ARQLF_REF_PRNF SET PN_CLIENTE = ? WHERE SIT_REG = 'E' "
                                               "AND NR_FISCAL = ?"),
                                {p->valor(QStringLiteral("PN_CLIENTE")), fiscal});
                // Looked up whether or not a part number was found; the two halves of this routine
                // do not depend on each other.
                const auto nfe = ex.primeira(QStringLiteral("SELECT NR_DF, DT_EM FROM FISCAL_ARQLF_NFe_PROPRIO WHERE "
                                                            "SIT_REG = 'E' AND NR_FISCAL = ?"),
                                             {fiscal});
                // An NF-e without its number or date leaves the invoices as they are.
                if (!nfe || nfe->nulo(QStringLiteral("NR_DF")) || nfe->nulo(QStringLiteral("DT_EM"))) return;
                // Keyed by NR_RECEITA, so a receivable with three live invoices gets the same NF-e
                // number and date on all three, unlike the first routine, which updates by
                // NR_FATURA. A receivable without invoices matches no row.
                ex.executar(QStringLiteral("UPDATE FIN_RECEITA_FATURA SET NR_NFFATURA = ?, DT_NFFATURA = ? WHERE "
                                           "SIT_REG = 'E' AND NR_RECEITA = ?"),
                            {nfe->valor(QStringLiteral("NR_DF")), nfe->texto(QStringLiteral("DT_EM")),
                             l.valor(QStringLiteral("NR_RECEITA"))});
            },
    });
}

}  // namespace korv::devtools::repair
