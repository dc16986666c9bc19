/*
 * Looks up senders in the register table of one entity type and shapes them as grid rows or as a
 * single record. Both entry points read the table's real columns with colunas, build the joined
 * SELECT with sqlRazao and take each cell through campo, so registers with different columns share
 * one path. The statement last built stays in TEXTO_SQL, and the recordset is closed before
 * FECHAR_CONEXAO.
 */
#include "messaging/remetente.h"

#include "core/banco.h"
#include "core/razao.h"
#include "platform/maskedit.h"

#include <QSqlField>
#include <QSqlRecord>

namespace korv {

namespace {

const QString KORVANDE = QStringLiteral("KORVANDE");

// Columns of a register table (the registers do not all keep the same set).
QStringList colunas(Conexao &c, const QString &tabela) {
    // The false condition brings no rows, but the result still describes its columns.
    TEXTO_SQL = QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(tabela);
    QSqlQuery q = c.executar(TEXTO_SQL);
    const QSqlRecord r = q.record();
    QStringList l;
    // Upper case here matches the toUpper of every lookup in this list, so "IDcRS" is found as
    // "IDCRS".
    for (int i = 0; i < r.count(); ++i) l << r.fieldName(i).toUpper();
    return l;
}

// SELECT of one register table with its reference names; only the joins
// whose key columns the table has.
QString sqlRazao(const QString &tabela, const QStringList &cols) {
    auto tem = [&](const char *c) { return cols.contains(QString::fromLatin1(c).toUpper()); };
    QString sel = QStringLiteral("SELECT A.*");
    QString jun;
    if (tem("IDcRS")) {
        sel += QStringLiteral(", E.CADASTRO AS X_CADASTRO");
        // LEFT JOIN keeps an entity whose reference row is missing; its X_ columns are then null.
        jun += QStringLiteral(" LEFT JOIN SIS_RS_IDCADASTRO E ON E.IDcRS = A.IDcRS");
    }
    if (tem("IDtRS")) {
        sel += QStringLiteral(", G.TIPO_RS AS X_TIPO_RS");
        jun += QStringLiteral(" LEFT JOIN SIS_RS_IDTIPO G ON G.IDtRS = A.IDtRS");
    }
    if (tem("IDcep")) {
        sel += QStringLiteral(
            ", C.CEP AS X_CEP, C.ENDERECO AS X_ENDERECO, B.BAIRRO AS X_BAIRRO, S.CIDADE AS X_CIDADE, "
            "S1.DDD AS X_DDD, F.UF AS X_UF, F.ESTADO AS X_ESTADO");
        // Each join hangs on the one before it, from postal code to district, city and state, so
        // their order matters.
        jun += QStringLiteral(
            " LEFT JOIN ZTR_CEP C ON C.IDcep = A.IDcep LEFT JOIN ZTR_BAIRRO B ON B.cBAIRRO = C.cBAIRRO"
            " LEFT JOIN ZTR_CIDADE S ON S.cMun = B.cMun LEFT JOIN ZTR_CIDADE_DDD S1 ON S1.cMun = S.cMun"
            " LEFT JOIN ZTR_UF F ON F.cUF = S.cUF");
    }
    // The text ends after the joins so that callers can append WHERE; their conditions must use
    // the alias A.
    return sel + QStringLiteral(" FROM ") + tabela + QStringLiteral(" A") + jun;
}

QString campo(const Recordset &rs, const QStringList &cols, const char *nome) {
    const QString n = QString::fromLatin1(nome);
    // X_ names come from the joins and are never in cols, so the read is simply tried; when the
    // join was left out, the failure becomes an empty text.
    if (n.startsWith(QLatin1String("X_"))) {
        try {
            return rs.texto(n);
        } catch (...) {
            return QString();
        }
    }
    // A column the register lacks reads as empty, which spares callers a test per table.
    return cols.contains(n.toUpper()) ? rs.texto(n) : QString();
}

QString nomeMostrado(const Recordset &rs, const QStringList &cols) {
    const QString razao = campo(rs, cols, "RAZAO_SOCIAL");
    // The legal name decides first: a FILIAL without one shows nothing, even if NOME_FILIAL is
    // filled.
    if (razao.isEmpty()) return QString();
    if (campo(rs, cols, "X_CADASTRO") == QLatin1String("FILIAL")) return campo(rs, cols, "NOME_FILIAL");
    return razao;
}

}  // namespace

QString tabelaRemetente(int idTipo) { return tabelaRazaoBusca(idTipo); }

QVector<QStringList> pesquisarRazao(int idTipo, const FiltroRazao &f) {
    QVector<QStringList> linhas;
    const QString tabela = tabelaRemetente(idTipo);
    if (tabela.isEmpty()) return linhas;
    Conexao &c = banco(KORVANDE);
    const QStringList cols = colunas(c, tabela);
    QString sql = sqlRazao(tabela, cols) + QStringLiteral(" WHERE A.SIT_REG = 'E'");
    QVariantList v;
    auto condicao = [&](const char *coluna, const QString &valor) {
        // A register without the column must give an empty list, not an SQL error or an unfiltered
        // one.
        if (!cols.contains(QString::fromLatin1(coluna).toUpper())) {
            sql += QStringLiteral(" AND 1 = 0");
            return;
        }
        // The column name is pasted into the statement, so pass literals only; the value is bound.
        sql += QStringLiteral(" AND A.%1 = ?").arg(QLatin1String(coluna));
        v << valor;
    };
    switch (f.busca) {
    case BuscaRazao::Nome: {
        QString p = f.texto;
        // For "SILVA", 1 gives "SILVA%", 2 gives "%SILVA" and any other value "%SILVA%".
        p = f.casamento == 1 ? p + QLatin1Char('%') : f.casamento == 2 ? QLatin1Char('%') + p
                                                                        : QLatin1Char('%') + p + QLatin1Char('%');
        sql += QStringLiteral(" AND A.RAZAO_SOCIAL LIKE ?");
        v << p;
        break;
    }
    case BuscaRazao::Fone: {
        // The registers keep the phone as their own box shows it
        // ("####-####"), not as the pad's box reads it: the number is
        // looked for in both forms.
        QString digitos;
        for (QChar c : f.texto)
            if (c.isDigit()) digitos += c;
        const QString doCadastro = foneNaMascara(digitos, QLatin1String(MASCARA_FONE));
        // Without a register form of the number, condicao compares the text as typed; without the
        // column, it yields no rows.
        if (doCadastro.isEmpty() || !cols.contains(QStringLiteral("TELEFONE"))) {
            condicao("TELEFONE", f.texto);
            break;
        }
        sql += QStringLiteral(" AND A.TELEFONE IN (?, ?)");
        v << f.texto << doCadastro;
        break;
    }
    case BuscaRazao::Documento:
        if (f.documento == QLatin1String("CNPJ")) condicao("CNPJ", f.texto);
        else if (f.documento == QLatin1String("CPF")) condicao("CPF", f.texto);
        else if (f.documento == QLatin1String("RG")) condicao("RG", f.texto);
        else if (f.documento == QLatin1String("IE")) condicao("IE", f.texto);
        break;
    // No condition is added, so the list holds every row of the register with SIT_REG 'E'.
    case BuscaRazao::Nenhuma: break;
    }
    sql += QStringLiteral(" ORDER BY A.RAZAO_SOCIAL");
    TEXTO_SQL = sql;
    Recordset rs(&c, TEXTO_SQL, v);
    for (; !rs.EOF_(); rs.MoveNext()) {
        auto x = [&](const char *n) { return campo(rs, cols, n); };
        const QString tel = x("TELEFONE"), ddd = x("X_DDD");
        const QString cidade = x("X_CIDADE"), estado = x("X_ESTADO");
        QString doc;
        if (x("CLASSE") == QLatin1String("J")) {
            // CNPJ "12" and IE "34" give "CNPJ -> 12-IE -> 34"; without a CNPJ the cell stays
            // empty, even if there is an IE.
            if (!x("CNPJ").isEmpty()) doc = QStringLiteral("CNPJ -> ") + x("CNPJ") + QStringLiteral("-IE -> ") + x("IE");
        } else if (!x("CPF").isEmpty()) {
            doc = QStringLiteral("CPF -> ") + x("CPF") + QStringLiteral("-RG -> ") + x("RG");
        }
        // The grid relies on this cell order. An empty main part empties its whole cell: DDD "11"
        // without a phone shows nothing, and a phone without DDD stands alone.
        linhas.push_back({x("CRS"), nomeMostrado(rs, cols), x("X_TIPO_RS"),
                          tel.isEmpty() ? QString() : ddd.isEmpty() ? tel : ddd + QStringLiteral("-") + tel,
                          x("CONTATO_PRINCIPAL"),
                          cidade.isEmpty() ? QString() : cidade + QStringLiteral(" - ") + x("X_BAIRRO"),
                          estado.isEmpty() ? QString() : estado + QStringLiteral("-") + x("X_UF"), doc});
    }
    rs.Close();
    FECHAR_CONEXAO();
    return linhas;
}

std::optional<RazaoMostrada> mostrarRazao(int idTipo, qint32 crs) {
    const QString tabela = tabelaRemetente(idTipo);
    // A key of zero or less, or a type without a table, returns before the database is opened.
    if (tabela.isEmpty() || crs <= 0) return std::nullopt;
    Conexao &c = banco(KORVANDE);
    const QStringList cols = colunas(c, tabela);
    // SIT_REG is not tested here, unlike in the search.
    TEXTO_SQL = sqlRazao(tabela, cols) + QStringLiteral(" WHERE A.CRS = ?");
    Recordset rs(&c, TEXTO_SQL, {crs});
    std::optional<RazaoMostrada> r;
    if (!rs.EOF_()) {
        auto x = [&](const char *n) { return campo(rs, cols, n); };
        RazaoMostrada m;
        m.razaoSocial = nomeMostrado(rs, cols);
        m.tipoRazao = x("X_TIPO_RS");
        m.endereco = x("X_ENDERECO");
        m.numero = x("NUMERO");
        m.complemento = x("COMPLEMENTO");
        m.bairro = x("X_BAIRRO");
        m.cidade = x("X_CIDADE");
        m.telefone = x("TELEFONE");
        m.uf = x("X_UF");
        m.email = x("EMAIL");
        m.ddd = x("X_DDD");
        m.cep = x("X_CEP");
        m.classe = x("CLASSE");
        // Any class other than "J", an empty one included, shows CPF and RG.
        m.cnpjCpf = m.classe == QLatin1String("J") ? x("CNPJ") : x("CPF");
        m.ieRg = m.classe == QLatin1String("J") ? x("IE") : x("RG");
        m.contatoPrincipal = x("CONTATO_PRINCIPAL");
        r = m;
    }
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

}  // namespace korv
