/*
 * Runs the SQL behind the contact screen: finding the owner, reading, adding, changing and
 * deleting a contact, listing its phones and channels, and searching. A change takes two steps:
 * the read hands out the row as loaded, and the update needs that same row back to find the key
 * and detect what others changed. Nothing is kept between calls; each function works on the
 * connection it is given. Values travel as bound parameters, so their order must follow the
 * question marks. Deleting only sets SIT_REG to 'X', and the lists and the search keep to rows
 * marked 'E'.
 */
#include "registers/common/contato_cadastro_dados.h"

#include "core/banco.h"
#include "core/entidades.h"
#include "registers/common/apoio.h"

#include <map>

namespace korv {

namespace {

// The order here is the order of the first seven columns of the INSERT in
// incluirContatoDaEntidade; moving one without the other would store values in the wrong columns.
QVariantList valores(const ValoresContato &v) {
    return {v.nome, v.codigoTipo, v.codigoCargo, v.fone, v.celular, v.email, v.nascimento};
}

// Keeps a null column apart from an empty text, which a plain rs.texto would not let the caller
// tell apart.
std::optional<QString> texto(const Recordset &rs, const char *coluna) {
    const QString c = QString::fromLatin1(coluna);
    if (rs.nulo(c)) return std::nullopt;
    return rs.texto(c);
}

// Reads from the current row to the end, so the recordset is used up afterwards. Cells follow the
// order of `campos`, not that of the SELECT, and grid columns depend on that order.
QVector<QVector<QString>> linhas(Recordset &rs, const QStringList &campos) {
    QVector<QVector<QString>> l;
    for (; !rs.EOF_(); rs.MoveNext()) {
        QVector<QString> linha;
        linha.reserve(campos.size());
        for (const QString &f : campos) linha << rs.texto(f);
        l << linha;
    }
    return l;
}

// The joins that name each contact's entity: one per register table, each
// taken only for the contact types kept in that table, so that every
// contact finds its own entity (the table names come from the whitelist).
struct JuncaoRazao {
    // Starts with a space when not empty, so it can be appended straight after the previous join.
    QString juncoes;
    QString nome;  // expression of the entity's name
};
// Groups the types by table, then numbers the tables as R1, R2 and so on. If types 1 and 2 shared
// one table and 3 had another, the result would be two joins, with IN (1,2) and IN (3), and the
// name COALESCE(R1.RAZAO_SOCIAL,R2.RAZAO_SOCIAL).
JuncaoRazao juncaoRazao(const QList<int> &tipos) {
    std::map<QString, QList<int>> porTabela;
    for (int t : tipos) {
        const QString tab = tabelaDaEntidade(t);
        // A type without a table adds no join; its contacts still come out of the search, with no
        // owner name.
        if (!tab.isEmpty()) porTabela[tab].append(t);
    }
    JuncaoRazao j;
    QStringList nomes;
    int n = 0;
    for (const auto &[tabela, ts] : porTabela) {
        const QString alias = QStringLiteral("R%1").arg(++n);
        QStringList lista;
        for (int t : ts) lista << QString::number(t);
        // The type test sits in the ON clause, not in a WHERE: a contact of another type keeps its
        // row and merely gets nulls from this table. CRS alone would not do, as two tables may use
        // the same number.
        j.juncoes += QStringLiteral(" LEFT JOIN %1 %2 ON C.IDtRS IN (%3) AND %2.CRS = C.CRS")
                         .arg(tabela, alias, lista.join(QLatin1Char(',')));
        nomes << alias + QStringLiteral(".RAZAO_SOCIAL");
    }
    // The name must be a valid SQL expression in every case: NULL when no table was joined, and
    // the bare column for one table, since some databases, such as SQLite, reject COALESCE with a
    // single argument.
    if (nomes.isEmpty()) j.nome = QStringLiteral("NULL");
    else if (nomes.size() == 1) j.nome = nomes.first();
    else j.nome = QStringLiteral("COALESCE(%1)").arg(nomes.join(QLatin1Char(',')));
    return j;
}

QString dataCelula(const Recordset &rs, const char *coluna) {
    return apoio::dataTela(rs.texto(QString::fromLatin1(coluna)));
}

}  // namespace

std::optional<DonoDoContato> procurarDonoDoContato(Conexao &c, const QString &tabela, qint32 tipo, const QString &nome,
                                                   const QVariant &chave) {
    const QString colunaNome = tipo == 10 ? QStringLiteral("FANTASIA") : QStringLiteral("RAZAO_SOCIAL");
    // The table and column names are pasted into the SQL, so `tabela` must come from the fixed
    // table names, never from typed text. The explicit IS NULL test is needed because NULL <> 4 is
    // not true in SQL and would drop rows with no IDcRS.
    Recordset rs(&c,
                 QStringLiteral("SELECT RAZAO_SOCIAL, CRS, IDcRS, CMZ, IDtRS FROM %1 WHERE %2 = ? AND IDtRS = ? "
                                "AND (IDcRS IS NULL OR IDcRS <> 4) AND SIT_REG = 'E' ORDER BY CRS")
                     .arg(tabela, chave.isValid() ? QStringLiteral("CRS") : colunaNome),
                 {chave.isValid() ? chave : QVariant(nome), tipo});
    if (rs.EOF_()) return std::nullopt;
    return DonoDoContato{rs.texto(QStringLiteral("CRS")),
                         rs.nulo(QStringLiteral("IDtRS")) ? QString::number(tipo) : rs.texto(QStringLiteral("IDtRS")),
                         rs.texto(QStringLiteral("IDcRS")), rs.texto(QStringLiteral("CMZ")),
                         rs.texto(QStringLiteral("RAZAO_SOCIAL"))};
}

std::optional<ContatoLido> lerContatoDaEntidade(Conexao &c, const QString &ctato) {
    // What a later save compares with, read first: a change saved between
    // the two reads is then shown, and stands unless the user changes it.
    LinhaCarregada lida = carregarLinha(c, QStringLiteral("SIS_RS_CONTATO"), {QStringLiteral("CTATO")}, {apoio::chaveOuNulo(ctato)},
                                        {QStringLiteral("NOME_CONTATO"), QStringLiteral("IDtipoctato"), QStringLiteral("cCARGO"),
                                         QStringLiteral("FONE"), QStringLiteral("CELULAR"), QStringLiteral("EMAIL"),
                                         QStringLiteral("DT_NIVER"), QStringLiteral("SIT_REG")});
    // SIT_REG is not filtered, so a deleted contact can still be read. The type and job codes come
    // from the joined tables: a code with no match there reads as absent here, while `lida` holds
    // what the contact row itself stores.
    Recordset rs(&c,
                 QStringLiteral("SELECT C.NOME_CONTATO, C.FONE, C.CELULAR, C.EMAIL, C.DT_UCTO, C.DT_NIVER, C.DT_EM, "
                                "B.IDtipoctato, B.TIPO_CONTATO, F.cCARGO, F.NOME_CARGO FROM SIS_RS_CONTATO C "
                                "LEFT JOIN SIS_RS_CONTATO_TIPO B ON C.IDtipoctato = B.IDtipoctato "
                                "LEFT JOIN ZTR_CARGO F ON C.cCARGO = F.cCARGO WHERE C.CTATO = ?"),
                 {apoio::chaveOuNulo(ctato)});
    if (rs.EOF_()) return std::nullopt;
    ContatoLido l;
    l.nome = rs.texto(QStringLiteral("NOME_CONTATO"));
    l.codigoCargo = texto(rs, "cCARGO");
    l.nomeCargo = rs.texto(QStringLiteral("NOME_CARGO"));
    l.codigoTipo = rs.texto(QStringLiteral("IDtipoctato"));
    l.nomeTipo = rs.texto(QStringLiteral("TIPO_CONTATO"));
    l.fone = texto(rs, "FONE");
    l.celular = texto(rs, "CELULAR");
    l.email = texto(rs, "EMAIL");
    l.dataCadastro = texto(rs, "DT_EM");
    l.dataContato = texto(rs, "DT_UCTO");
    l.nascimento = texto(rs, "DT_NIVER");
    l.lida = lida;
    return l;
}

void incluirContatoDaEntidade(Conexao &c, const ValoresContato &v, const QString &crs, const QString &idtrs,
                              const QString &data, qint64 usuario) {
    // Twelve values are bound: seven from valores(), then owner key, owner type, the date twice
    // (last update and include) and the user. CTATO is not supplied, so the database has to fill
    // it.
    c.executar(QStringLiteral("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, IDtipoctato, cCARGO, FONE, CELULAR, "
                              "EMAIL, DT_NIVER, CRS, IDtRS, DT_UCTO, DT_EM, CUS, SIT_REG) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
               valores(v) + QVariantList{apoio::chaveOuNulo(crs), apoio::chaveOuNulo(idtrs), data, data,
                                         QVariant::fromValue<qlonglong>(usuario)});
}

// Same seven fields as valores(), but keyed by name. A new editable field has to be added to both,
// to the INSERT and to the columns loaded in lerContatoDaEntidade.
QMap<QString, QVariant> colunasContato(const ValoresContato &v) {
    return {{QStringLiteral("NOME_CONTATO"), v.nome}, {QStringLiteral("IDtipoctato"), v.codigoTipo},
            {QStringLiteral("cCARGO"), v.codigoCargo},  {QStringLiteral("FONE"), v.fone},
            {QStringLiteral("CELULAR"), v.celular},     {QStringLiteral("EMAIL"), v.email},
            {QStringLiteral("DT_NIVER"), v.nascimento}};
}

bool alterarContatoDaEntidade(Conexao &c, const ValoresContato &v, const LinhaCarregada &lida) {
    const QVariant chave = lida.valoresChave.value(0);
    if (chave.isNull()) return false;
    // Counts deleted rows too, so false means that the row does not exist at all; a deleted one
    // goes on to the refusal below.
    if (c.escalar(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_CONTATO WHERE CTATO = ?"), {chave}).toInt() == 0)
        return false;
    // A contact the screen opened live stays live; one another station
    // deleted meanwhile, or had deleted before it was picked from a list
    // shown earlier, refuses the save (it is not brought back).
    LinhaCarregada linha = lida;
    // Set on a copy, because the caller's `lida` is const and stays as it was loaded.
    linha.soLinhaViva();
    QMap<QString, QVariant> novos = colunasContato(v);
    novos.insert(QStringLiteral("SIT_REG"), QStringLiteral("E"));
    gravarAlteracaoSo(c, linha, novos);
    return true;
}

void excluirContatoDaEntidade(Conexao &c, const QString &ctato) {
    // The contact's phone and channel rows are left untouched. Repeating the call just sets the
    // same mark again.
    c.executar(QStringLiteral("UPDATE SIS_RS_CONTATO SET SIT_REG = 'X' WHERE CTATO = ?"), {apoio::chaveOuNulo(ctato)});
}

QVector<QVector<QString>> fonesDoContato(Conexao &c, const QVariant &ctato) {
    // The left joins keep a phone whose kind or carrier is not set, with those cells empty.
    Recordset rs(&c,
                 QStringLiteral("SELECT C.IDfone, C.DDD, C.FONE, C.OBSERVACAO, B.NOME_IDFONE, O.NOME_OPERADORA "
                                "FROM SIS_RS_CONTATO_IDFONE C LEFT JOIN ZTR_IDFONE B ON C.cIDFONE = B.cIDFONE "
                                "LEFT JOIN ZTR_IDFONE_operadora O ON C.cIDFoneop = O.cIDFoneop "
                                "WHERE C.CTATO = ? AND C.SIT_REG = 'E' ORDER BY C.FONE"),
                 {ctato});
    return linhas(rs, {QStringLiteral("IDfone"), QStringLiteral("NOME_IDFONE"), QStringLiteral("NOME_OPERADORA"),
                       QStringLiteral("DDD"), QStringLiteral("FONE"), QStringLiteral("OBSERVACAO")});
}

QVector<QVector<QString>> comunicacoesDoContato(Conexao &c, const QVariant &ctato) {
    Recordset rs(&c,
                 QStringLiteral("SELECT C.IDCOM, C.COMUNICACAO, C.OBSERVACAO, B.NOME_IDCOM "
                                "FROM SIS_RS_CONTATO_IDCOM C LEFT JOIN ZTR_IDCOM B ON C.cIDCOM = B.cIDCOM "
                                "WHERE C.CTATO = ? AND C.SIT_REG = 'E' ORDER BY C.COMUNICACAO"),
                 {ctato});
    return linhas(rs, {QStringLiteral("IDCOM"), QStringLiteral("NOME_IDCOM"), QStringLiteral("COMUNICACAO"),
                       QStringLiteral("OBSERVACAO")});
}

// Builds the statement piece by piece: joins first, then WHERE, then one " AND" per filter in use,
// and the order last. Each piece that adds a question mark must append its value to `v` at the
// same point, or later values shift to the wrong condition.
QVector<QVector<QString>> pesquisarContatos(Conexao &c, const FiltroContatos &f) {
    QVariantList v;
    QList<int> tipos;
    if (f.geral) {
        for (int t = 1; t <= 27; ++t) tipos << t;
    } else {
        tipos << f.idtrs.toInt();
    }
    const JuncaoRazao r = juncaoRazao(tipos);
    QString sql = QStringLiteral(
                      "SELECT C.CTATO, C.NOME_CONTATO, C.FONE, C.CELULAR, C.EMAIL, C.DT_UCTO, C.DT_NIVER, C.DT_EM, "
                      "C.CUS, B.IDtipoctato, B.TIPO_CONTATO, %1 AS RAZAO_SOCIAL, T.IDtRS, T.TIPO_RS, F.cCARGO, "
                      "F.NOME_CARGO FROM SIS_RS_CONTATO C "
                      "LEFT JOIN SIS_RS_CONTATO_TIPO B ON C.IDtipoctato = B.IDtipoctato")
                      .arg(r.nome);
    sql += r.juncoes;
    sql += QStringLiteral(" LEFT JOIN SIS_RS_IDTIPO T ON T.IDtRS = C.IDtRS"
                          " LEFT JOIN ZTR_CARGO F ON F.cCARGO = C.cCARGO WHERE C.SIT_REG = 'E'");
    if (!f.geral) {
        sql += QStringLiteral(" AND C.IDtRS = ? AND C.CRS = ?");
        v << apoio::chaveOuNulo(f.idtrs) << apoio::chaveOuNulo(f.crs);
    }
    using C = FiltroContatos::Casamento;
    // The wildcards go into the bound value, not the SQL: "ana" becomes "%ana%", "ana%" or "%ana".
    // With empty text the pattern still leaves out contacts whose name is null; only Nenhum keeps
    // those.
    if (f.casamento == C::QualquerParte) {
        sql += QStringLiteral(" AND C.NOME_CONTATO LIKE ?");
        v << QStringLiteral("%") + f.texto + QStringLiteral("%");
    } else if (f.casamento == C::Comeco) {
        sql += QStringLiteral(" AND C.NOME_CONTATO LIKE ?");
        v << f.texto + QStringLiteral("%");
    } else if (f.casamento == C::Fim) {
        sql += QStringLiteral(" AND C.NOME_CONTATO LIKE ?");
        v << QStringLiteral("%") + f.texto;
    }
    if (!f.codigoCargo.isEmpty()) {
        // Testing the joined table's column also drops contacts whose job code has no match there,
        // despite the left join.
        sql += QStringLiteral(" AND F.cCARGO = ?");
        v << apoio::chaveOuNulo(f.codigoCargo);
    }
    if (!f.codigoTipo.isEmpty()) {
        sql += QStringLiteral(" AND B.IDtipoctato = ?");
        v << apoio::chaveOuNulo(f.codigoTipo);
    }
    // The column name is compared with two fixed words and never pasted into the SQL; any other
    // value means no phone filter. The number must match exactly as stored.
    if (f.colunaFone == QLatin1String("FONE")) {
        sql += QStringLiteral(" AND C.FONE = ?");
        v << f.fone;
    } else if (f.colunaFone == QLatin1String("CELULAR")) {
        sql += QStringLiteral(" AND C.CELULAR = ?");
        v << f.fone;
    }
    // With any other value there is no ORDER BY, and the row order is up to the database.
    if (f.ordem == QLatin1String("NOME")) sql += QStringLiteral(" ORDER BY C.NOME_CONTATO");
    else if (f.ordem == QLatin1String("CODIGO")) sql += QStringLiteral(" ORDER BY C.CTATO");

    Recordset rs(&c, sql, v);
    QVector<QVector<QString>> l;
    for (; !rs.EOF_(); rs.MoveNext()) {
        QVector<QString> linha{rs.texto(QStringLiteral("CTATO")), rs.texto(QStringLiteral("NOME_CONTATO")),
                               rs.texto(QStringLiteral("FONE")), rs.texto(QStringLiteral("CELULAR")),
                               rs.texto(QStringLiteral("EMAIL"))};
        // These two cells shift the rest: a row has 12 cells in general mode and 10 otherwise, so
        // the contact type is at index 7 or 5. Code that reads cells by position must know the
        // mode.
        if (f.geral) linha << rs.texto(QStringLiteral("TIPO_RS")) << rs.texto(QStringLiteral("RAZAO_SOCIAL"));
        linha << rs.texto(QStringLiteral("TIPO_CONTATO")) << rs.texto(QStringLiteral("NOME_CARGO"))
              << dataCelula(rs, "DT_NIVER") << dataCelula(rs, "DT_UCTO") << dataCelula(rs, "DT_EM");
        l << linha;
    }
    return l;
}

}  // namespace korv
