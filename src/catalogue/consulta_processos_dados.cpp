/*
 * Reads the documentation database for the process query: the active processes counted by status,
 * and the rows of a filtered search. The search takes two steps: textoPesquisaProcessos builds the
 * statement and collects the values it binds, then pesquisarProcessos runs it and collects the
 * requested columns. Both readers open the connection, read to the end, close the recordset and
 * then the connection, and leave their statement in the shared TEXTO_SQL.
 */
#include "catalogue/consulta_processos_dados.h"

#include "core/banco.h"

namespace korv::catalogo {

ContagemStatus contarProcessosAtivos() {
    ContagemStatus c;
    CONECTAR_BANCO(QStringLiteral("KORVANDE_DOC"));
    TEXTO_SQL = QStringLiteral("SELECT  * from korvande_doc_pse_processo  WHERE SIT_REG='E'");
    Recordset rs(CONEXAO_BANCO, TEXTO_SQL);
    for (; !rs.EOF_(); rs.MoveNext()) c.contar(rs.Fields(QStringLiteral("IDPSE")));
    rs.Close();
    FECHAR_CONEXAO();
    return c;
}

namespace {

// The statement's values are numbers; a code caption that is not one
// matches nothing: it goes as no value (a text would be read as 0 by the
// server and find the rows keyed 0).
QVariant codigo(const QString &texto) {
    bool ok = false;
    const qlonglong v = texto.trimmed().toLongLong(&ok);
    // A typed null: a comparison with NULL is true for no row. "12 " gives 12, "12A" gives the
    // null.
    return ok ? QVariant(v) : QVariant(QMetaType(QMetaType::LongLong));
}

}  // namespace

QString textoPesquisaProcessos(const FiltroProcessos &f, QVariantList &valores) {
    // The left joins keep a process whose procedure, form or status row is absent, with nulls in
    // those columns; a filter on a joined table still drops it.
    QString sql = QStringLiteral(
        "select A.PSE,A.IDPSE,A.PROCESSO,A.PRC,A.SEL,A.NR_DSIC,A.DATA,B.NOME_PROCEDIMENTO,B.TOP,B.CFS,"
        "C.NOME_TOPICO,C.AST,D.ASSUNTO,F.CMS,F.FORMULARIO,F.DATA_REVISAO,M.NOME_MODULO,E.STATUS_PROCESSO "
        " from korvande_doc_pse_processo AS A"
        " LEFT JOIN korvande_doc_ast_procedimento AS B ON B.PRC=A.PRC"
        " LEFT JOIN korvande_doc_ast_topico  AS C ON C.TOP=B.TOP"
        " LEFT JOIN korvande_doc_ast  AS D ON D.AST=C.AST"
        " LEFT JOIN korvande18_formulario  AS F ON F.CFS=B.CFS"
        " LEFT JOIN korvande18_modulo  AS M ON M.CMS=F.CMS"
        " LEFT JOIN korvande_doc_pse_processo_status  AS E ON E.IDPSE=A.IDPSE"
        " WHERE A.SIT_REG ='E'");
    const struct {
        const QString &codigo;
        const char *condicao;
    } filtros[] = {
        {f.ast, " and C.AST = ?"},  {f.top, " and C.TOP = ?"}, {f.prc, " and A.PRC = ?"},
        {f.pse, " and A.PSE = ?"},  {f.cfs, " and B.CFS = ?"}, {f.cms, " and F.CMS = ?"},
        {f.idpse, " and A.IDPSE = ?"},
    };
    // Condition and value are added together, so placeholders and `valores` stay in step: top "12"
    // with cfs "7" appends C.TOP, then B.CFS, and binds 12, 7. The list is not cleared here, so it
    // has to arrive empty.
    for (const auto &x : filtros) {
        if (x.codigo.isEmpty()) continue;
        sql += QLatin1String(x.condicao);
        valores << codigo(x.codigo);
    }
    sql += f.porNome ? QStringLiteral(" Order by A.SEL") : QStringLiteral(" Order by A.PSE");
    return sql;
}

QVector<QVector<QVariant>> pesquisarProcessos(const FiltroProcessos &f, const QStringList &campos) {
    CONECTAR_BANCO(QStringLiteral("KORVANDE_DOC"));
    QVariantList valores;
    TEXTO_SQL = textoPesquisaProcessos(f, valores);
    Recordset rs(CONEXAO_BANCO, TEXTO_SQL, valores);
    QVector<QVector<QVariant>> linhas;
    for (; !rs.EOF_(); rs.MoveNext()) {
        QVector<QVariant> l;
        l.reserve(campos.size());
        // `campos` has to name columns of the select list above.
        for (const QString &campo : campos) l << rs.Fields(campo);
        linhas << l;
    }
    rs.Close();
    FECHAR_CONEXAO();
    return linhas;
}

}  // namespace korv::catalogo
