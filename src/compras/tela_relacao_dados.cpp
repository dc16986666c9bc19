/*
 * Builds and runs the statements that list, read, check, insert and delete relations. Each
 * function puts its text in the global TEXTO_SQL before running it on the caller's connection, so
 * that variable holds the last statement built here. Values are bound by position, so a value list
 * must follow the order of the question marks. No transaction is opened and no exception caught
 * here: a failed statement's error reaches the caller, who also decides what has to be committed
 * together.
 */
#include "compras/tela_relacao_dados.h"

#include "core/banco.h"
#include "core/globais.h"
#include "core/texto.h"

#include <QTime>

namespace korv {

QStringList listarOperacoesDoProcedimento(Conexao &c, const QVariant &prc) {
    TEXTO_SQL = QStringLiteral("SELECT SEL FROM korvande_doc_pse_processo WHERE PRC = ? AND SIT_REG = 'E' ORDER BY SEL");
    Recordset rs(&c, TEXTO_SQL, {prc});
    QStringList itens;
    for (; !rs.EOF_(); rs.MoveNext())
        if (!rs.nulo(QStringLiteral("SEL"))) itens << rs.texto(QStringLiteral("SEL"));
    rs.Close();
    return itens;
}

// The view text carries its own FROM and must name the relation's table A, since the state filter
// is appended after it.
QSqlQuery consultarRelacoes(Conexao &c, const QString &expressoes, const QString &visao, const QString &exprNome,
                            const QString &padrao) {
    TEXTO_SQL = QStringLiteral("SELECT %1 %2 WHERE A.SIT_REG = 'E'").arg(expressoes, visao);
    QVariantList v;
    // Without a name expression the pattern is ignored and nothing is bound, which keeps marks and
    // values equal in number.
    if (!exprNome.isEmpty()) {
        TEXTO_SQL += QStringLiteral(" AND %1 LIKE ?").arg(exprNome);
        v << padrao;
    }
    return c.executar(TEXTO_SQL, v);
}

QSqlQuery consultarPartes(Conexao &c, const QString &sqlPartes, const QString &padrao) {
    TEXTO_SQL = sqlPartes;
    return c.executar(TEXTO_SQL, {padrao});
}

QSqlQuery consultarCruzada(Conexao &c, const QString &expressoes, const QString &visao, const QString &colunaRelacao,
                           const QVariant &codigo) {
    TEXTO_SQL = QStringLiteral("SELECT %1 %2 WHERE A.SIT_REG = 'E' AND A.%3 = ?").arg(expressoes, visao, colunaRelacao);
    return c.executar(TEXTO_SQL, {codigo});
}

std::optional<QStringList> lerRelacao(Conexao &c, const QStringList &expressoes, const QString &visao,
                                      const QString &colunaChave, const QVariant &chave) {
    TEXTO_SQL = QStringLiteral("SELECT %1 %2 WHERE A.SIT_REG = 'E' AND A.%3 = ?")
                    .arg(expressoes.join(QStringLiteral(", ")), visao, colunaChave);
    QSqlQuery q = c.executar(TEXTO_SQL, {chave});
    // The select runs even for a null key; equality with null matches no row in SQL, and both
    // cases end as nullopt.
    if (chave.isNull() || !q.next()) {
        q.finish();
        return std::nullopt;
    }
    QStringList valores;
    // Read by position, so each expression must yield exactly one column; a null value becomes an
    // empty text.
    for (int i = 0; i < expressoes.size(); ++i) valores << textoValor(q.value(i));
    q.finish();
    return valores;
}

QVariant codigoDoFilho(Conexao &c, const QString &colunaCodigo, const QString &tabela, const QString &colunaNome,
                       const QString &colunaPai, const QString &nome, const QVariant &codigoPai) {
    // The state is not filtered, so a deleted row can supply the code; if several rows match, the
    // first one returned counts.
    TEXTO_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 = ?").arg(colunaCodigo, tabela, colunaNome, colunaPai);
    return c.escalar(TEXTO_SQL, {nome, codigoPai});
}

QVector<NomeCodigo> nomesDoPai(Conexao &c, const QString &colunaNome, const QString &colunaCodigo,
                               const QString &tabela, const QString &colunaPai, const QVariant &codigoPai) {
    TEXTO_SQL = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ?").arg(colunaNome, colunaCodigo, tabela, colunaPai);
    QSqlQuery q = c.executar(TEXTO_SQL, {codigoPai});
    QVector<NomeCodigo> itens;
    while (q.next())
        if (!q.value(0).isNull()) itens << NomeCodigo{q.value(0).toString(), q.value(1)};
    q.finish();
    return itens;
}

// Counts rows in any state, not just live ones. The pair needs at least one column, or the WHERE
// would be left empty; a null code matches nothing.
bool relacaoExiste(Conexao &c, const QString &tabela, const QVector<ColunaValor> &par) {
    QStringList onde;
    QVariantList v;
    for (const ColunaValor &cv : par) {
        onde << cv.first + QStringLiteral(" = ?");
        v << cv.second;
    }
    TEXTO_SQL = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabela, onde.join(QStringLiteral(" AND ")));
    return c.escalar(TEXTO_SQL, v).toLongLong() > 0;
}

void incluirRelacao(Conexao &c, const QString &tabela, const QVector<ColunaValor> &codigos) {
    QStringList colunas;
    QVariantList v;
    for (const ColunaValor &cv : codigos) {
        colunas << cv.first;
        v << cv.second;
    }
    colunas << QStringLiteral("CUS") << QStringLiteral("DT_EM") << QStringLiteral("HR_EM") << QStringLiteral("SIT_REG");
    // User number 0 is stored as null.
    v << (USUARIO_ATUAL ? QVariant(qint64(USUARIO_ATUAL)) : QVariant()) << textoOuNulo(DATA_SISTEMA_SQL)
      << QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) << QStringLiteral("E");
    QStringList marcas;
    // Counted after the four stamp columns joined the list: two codes give six marks.
    for (int n = 0; n < colunas.size(); ++n) marcas << QStringLiteral("?");
    TEXTO_SQL = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(tabela, colunas.join(QLatin1Char(',')), marcas.join(QLatin1Char(',')));
    c.executar(TEXTO_SQL, v);
}

void excluirRelacao(Conexao &c, const QString &tabela, const QString &colunaMembro, const QString &colunaChave,
                    const QVariant &codigo, const QVariant &chave) {
    // Removes the row itself instead of changing SIT_REG; when key and member code do not both
    // match, nothing is deleted and no error is raised.
    TEXTO_SQL = QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = ?").arg(tabela, colunaMembro, colunaChave);
    c.executar(TEXTO_SQL, {codigo, chave});
}

}  // namespace korv
