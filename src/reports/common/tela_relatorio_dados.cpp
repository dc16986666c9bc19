/*
 * Answers the screen's lookups, mostly turning a chosen name into codes. Each function writes its
 * statement to the shared TEXTO_SQL, replacing the previous one, and runs it on the caller's
 * connection with the values bound. The address lookups chain: the state's number narrows the
 * city, and the city's code narrows the district.
 */
#include "reports/common/tela_relatorio_dados.h"

#include "core/banco.h"
#include "core/globais.h"

namespace korv {

QStringList anosCadastrados(Conexao &c) {
    TEXTO_SQL = QStringLiteral("SELECT ANO FROM KORVANDE_ANOS ORDER BY ANO");
    QSqlQuery q = c.executar(TEXTO_SQL);
    QStringList anos;
    while (q.next()) anos << textoValor(q.value(0)).trimmed();
    q.finish();
    return anos;
}

// The table name goes into the text because SQL cannot bind one; name and key are bound. Outside
// `empresa`, a row whose IDcRS is null is left out too, since null <> 4 is not true in SQL.
std::optional<EntidadeEscolhida> entidadePorNome(Conexao &c, const QString &tabela, bool empresa, const QString &nome,
                                                const QVariant &chave) {
    // Decides both the extra "AND CRS = ?" and the second bound value, so placeholders and values
    // stay equal in number: two with a key, one without.
    const bool porChave = chave.isValid() && !chave.isNull();
    // No order is asked for: the first row returned is the entity.
    TEXTO_SQL = QStringLiteral("SELECT RAZAO_SOCIAL, CRS, IDcRS, CMZ, IDtRS, FANTASIA FROM %1 WHERE %2%3")
                    .arg(tabela,
                         empresa ? QStringLiteral("FANTASIA = ? AND SIT_REG = 'E'")
                                 : QStringLiteral("RAZAO_SOCIAL = ? AND IDcRS <> 4 AND SIT_REG = 'E'"),
                         porChave ? QStringLiteral(" AND CRS = ?") : QString());
    QSqlQuery q = porChave ? c.executar(TEXTO_SQL, {nome, chave}) : c.executar(TEXTO_SQL, {nome});
    std::optional<EntidadeEscolhida> e;
    if (q.next()) {
        e.emplace();
        e->razao = textoValor(q.value(0));
        e->crs = textoValor(q.value(1));
        e->idcrs = textoValor(q.value(2));
        // Left unset on null, so a caller can tell a null column from an empty text.
        if (!q.value(3).isNull()) e->cmz = textoValor(q.value(3));
        e->idtrs = textoValor(q.value(4));
        e->fantasia = textoValor(q.value(5));
    }
    q.finish();
    return e;
}

qint32 relatorioEscolhido(Conexao &c, const QVariant &crel, const QString &nome) {
    TEXTO_SQL = QStringLiteral("SELECT cREL FROM korvande_doc_relatorio WHERE SIT_REG = 'E' AND cREL = ? AND RELATORIO = ?");
    const QVariant v = c.escalar(TEXTO_SQL, {crel, nome});
    // A code that is not a number also gives 0, as toInt does.
    return v.isNull() ? 0 : v.toInt();
}

std::optional<EstadoEscolhido> estadoPorNome(Conexao &c, const QString &estado) {
    TEXTO_SQL = QStringLiteral("SELECT cUF, UF FROM ZTR_UF WHERE ESTADO = ?");
    QSqlQuery q = c.executar(TEXTO_SQL, {estado});
    std::optional<EstadoEscolhido> e;
    if (q.next()) e = EstadoEscolhido{textoValor(q.value(0)), textoValor(q.value(1))};
    q.finish();
    return e;
}

QVariant codigoDaCidade(Conexao &c, const QString &cidade, const QVariant &cuf) {
    TEXTO_SQL = QStringLiteral("SELECT cMun FROM ZTR_CIDADE WHERE CIDADE = ? AND cUF = ?");
    // A null state code matches no row, because "= NULL" is never true in SQL.
    return c.escalar(TEXTO_SQL, {cidade, cuf});
}

QVariant codigoDoBairro(Conexao &c, const QString &bairro, const QVariant &cmun) {
    TEXTO_SQL = QStringLiteral("SELECT cBAIRRO FROM ZTR_BAIRRO WHERE BAIRRO = ? AND cMun = ?");
    return c.escalar(TEXTO_SQL, {bairro, cmun});
}

}  // namespace korv
