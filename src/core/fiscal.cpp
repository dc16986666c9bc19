/*
 * Answers whether a fiscal document is on record by turning the caller's texts into a table name
 * and SQL filters, then reducing one query to found or not found. Texts are checked before the
 * connection is opened, so an unusable one returns false without a read or a message. Values are
 * bound by position and must follow the order of the placeholders. Both lookups close the
 * connection before showing the not-found message, so none is held while the user reads it.
 */
#include "core/fiscal.h"

#include "core/banco.h"
#include "platform/dialogs.h"

#include <initializer_list>

namespace korv {

namespace {

bool umDe(const QString &t, std::initializer_list<const char *> textos) {
    for (const char *x : textos)
        if (t == QString::fromUtf8(x)) return true;
    return false;
}

// The NF-e table of an emission kind ("" when the text is no kind).
QString tabelaNfe(const QString &emissao, bool aceitaNome) {
    // Texts are compared whole and case-sensitively. `aceitaNome` admits the bare "EMISSÃO" names,
    // which BUSCAR_NFSE takes and BUSCAR_DOCUMENTO_FISCAL does not.
    if (umDe(emissao, {"0-Emissão Propria", "DOCUMENTO FISCAL - PROPRIO", "0"}) ||
        (aceitaNome && emissao == QStringLiteral("EMISSÃO PROPRIA")))
        return QStringLiteral("FISCAL_ARQLF_NFe_PROPRIO");
    if (umDe(emissao, {"1-Emissão de Terceiros", "DOCUMENTO FISCAL - TERCEIROS", "1"}) ||
        (aceitaNome && emissao == QStringLiteral("EMISSÃO TERCEIRO")))
        return QStringLiteral("FISCAL_ARQLF_NFe_TERCEIRO");
    return {};
}

// The tpNf filter of a direction text (empty: either direction).
QString filtroDirecao(const QString &direcao, bool aceitaEntrada) {
    if (umDe(direcao, {"0-Entrada", "0"}) || (aceitaEntrada && direcao == QLatin1String("ENTRADA")))
        return QStringLiteral(" AND F.tpNf = 0");
    if (umDe(direcao, {"FATURA", "SAIDA", "1-Saida", "1"})) return QStringLiteral(" AND F.tpNf = 1");
    return {};
}

// %1 takes extra columns, each with its trailing comma, and %2 the table. Number and model are
// bound first; conditions appended later bind after them.
const char *const SELECAO_NFE =
    "SELECT F.NR_FISCAL, F.IDF_EM, F.tpNf, F.IDmDF, F.IDtRS, F.CRS, %1A.NR_DF FROM FISCAL_ARQLF F "
    "INNER JOIN %2 A ON A.NR_FISCAL = F.NR_FISCAL WHERE A.NR_DF = ? AND F.IDmDF = ?";

}  // namespace

bool BUSCAR_DOCUMENTO_FISCAL(const QString &emissao, qint16 modelo, const QString &direcao, qint32 numero,
                             qint16 idtrs, qint32 crs) {
    if (direcao.isEmpty()) return false;
    const QString tabela = tabelaNfe(emissao, false);
    if (tabela.isEmpty()) return false;
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QString::fromLatin1(SELECAO_NFE).arg(QStringLiteral("F.SIT_REG, "), tabela) +
                QStringLiteral(" AND F.IDtRS = ? AND F.CRS = ?") + filtroDirecao(direcao, false) +
                QStringLiteral(" AND F.SIT_REG = 'E'");
    Recordset rs(&c, TEXTO_SQL, {numero, modelo, idtrs, crs});
    const bool achou = !rs.EOF_();
    rs.Close();
    FECHAR_CONEXAO();
    if (!achou)
        MsgBox(QStringLiteral("NÃO FOI LOCALIZADO UM DOCUMENTO FISCAL COM O NUMERO DESTA NOTA E ESTA RAZAO SOCIAL - "
                              "Por Favor Verifique o Numero Informado ,Se Esta Correto"));
    return achou;
}

bool BUSCAR_NFSE(const QString &emissao, qint16 modelo, const QString &direcao, qint32 numero) {
    if (direcao.isEmpty()) return false;
    QVariantList valores{numero};
    // Model 99 reads tables that have no header join, so the number alone is bound; the other
    // branch appends the model for its second placeholder.
    if (modelo == 99) {
        QString tabela;
        if (umDe(emissao, {"EMISSÃO PROPRIA", "DOCUMENTO FISCAL - PROPRIO"}))
            tabela = QStringLiteral("fiscal_arqlf_nfse_proprio");
        else if (umDe(emissao, {"EMISSÃO TERCEIRO", "DOCUMENTO FISCAL - TERCEIROS"}))
            tabela = QStringLiteral("fiscal_arqlf_nfse_terceiro");
        else
            return false;
        TEXTO_SQL = QStringLiteral("SELECT PR_NFSe, NR_NFSe, DT_NFSe FROM %1 WHERE SIT_REG = 'E' AND NR_NFSe = ?")
                        .arg(tabela);
    } else {
        const QString tabela = tabelaNfe(emissao, true);
        if (tabela.isEmpty()) return false;
        TEXTO_SQL = QString::fromLatin1(SELECAO_NFE).arg(QString(), tabela) + filtroDirecao(direcao, true);
        valores << modelo;
    }
    // TEXTO_SQL is shared, so the built text is kept in a local while the connection is opened and
    // then put back.
    const QString sql = TEXTO_SQL;
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = sql;
    RS_DADOS.Open(&c, TEXTO_SQL, valores);
    const bool achou = !RS_DADOS.EOF_();
    RS_DADOS.Close();
    FECHAR_CONEXAO();
    if (!achou) MsgBox(QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais "));
    return achou;
}

}  // namespace korv
