/*
 * Builds and runs the SQL behind the child sub-registers, with one set of functions serving phones
 * and channels, owned by an entity or by a contact. TabelaFilho supplies the table and column
 * names, which are written into the statement text, while keys and values are bound as parameters.
 * Listing and reading share one SELECT; a read also returns the loaded snapshot that alterarFilho
 * later needs to detect changes from other stations. Rows are not removed here: SIT_REG is 'E' on
 * a live row and 'X' on a deleted one.
 */
#include "registers/common/subcadastro_filho_dados.h"

#include "core/banco.h"
#include "registers/common/apoio.h"

namespace korv {

namespace {

// Every column of the row, its kind's name and, for a phone, its carrier's.
QString selecao(const TabelaFilho &t) {
    QString sql = QStringLiteral("SELECT C.*, B.%1").arg(t.colunaNomeTipo);
    if (t.telefone) sql += QStringLiteral(", O.NOME_OPERADORA");
    // The left joins keep a row whose kind or carrier code is null or has no match; its name then
    // comes back null. %3 fills both sides of the join, so the kind column must have the same name
    // in both tables.
    sql += QStringLiteral(" FROM %1 C LEFT JOIN %2 B ON C.%3 = B.%3").arg(t.tabela, t.tabelaTipo, t.colunaTipo);
    if (t.telefone) sql += QStringLiteral(" LEFT JOIN ZTR_IDFONE_operadora O ON C.cIDFoneop = O.cIDFoneop");
    return sql;
}

}  // namespace

// For a contact, `crs` carries the CTATO key and `idtrs` is ignored. Each name in `campos` must be
// a column that selecao returns.
QVector<QVector<QString>> listarFilhos(Conexao &c, const TabelaFilho &t, const QString &crs, const QString &idtrs,
                                       const QStringList &campos) {
    QString sql = selecao(t);
    QVariantList v;
    if (t.donoContato) {
        sql += QStringLiteral(" WHERE C.CTATO = ?");
        v << apoio::chaveOuNulo(crs);
    } else {
        sql += QStringLiteral(" WHERE C.CRS = ?");
        v << apoio::chaveOuNulo(crs);
        if (!idtrs.isEmpty()) {
            sql += QStringLiteral(" AND C.IDtRS = ?");
            v << apoio::chaveOuNulo(idtrs);
        }
    }
    // Both branches above have already opened the WHERE, so this can start with AND.
    sql += QStringLiteral(" AND C.SIT_REG = 'E' ORDER BY C.%1").arg(t.colunaOrdem);
    Recordset rs(&c, sql, v);
    QVector<QVector<QString>> linhas;
    for (; !rs.EOF_(); rs.MoveNext()) {
        QVector<QString> l;
        l.reserve(campos.size());
        for (const QString &f : campos) l << rs.texto(f);
        linhas << l;
    }
    return linhas;
}

// Filters by key and not by SIT_REG, so a row marked deleted is still returned, its state kept in
// the snapshot.
std::optional<LinhaFilho> lerFilho(Conexao &c, const TabelaFilho &t, const QString &chave, const QString &idtrs) {
    // What a later save compares with, read first: a change saved between
    // the two reads is then shown, and stands unless the user changes it.
    QStringList colunas{t.colunaTipo, QStringLiteral("OBSERVACAO"), QStringLiteral("SIT_REG")};
    if (t.telefone) colunas << QStringLiteral("cIDFoneop") << QStringLiteral("DDD") << QStringLiteral("FONE") << QStringLiteral("TDIGIT");
    else colunas << QStringLiteral("COMUNICACAO");
    const LinhaCarregada lida = carregarLinha(c, t.tabela, {t.colunaChave}, {apoio::chaveOuNulo(chave)}, colunas);
    QString sql = selecao(t) + QStringLiteral(" WHERE C.%1 = ?").arg(t.colunaChave);
    QVariantList v{apoio::chaveOuNulo(chave)};
    // A phone of an entity is read with its entity type as well; a channel by its key alone.
    if (t.telefone && !t.donoContato && !idtrs.isEmpty()) {
        sql += QStringLiteral(" AND C.IDtRS = ?");
        v << apoio::chaveOuNulo(idtrs);
    }
    Recordset rs(&c, sql, v);
    // Also reached when the phone exists under another entity type than `idtrs`.
    if (rs.EOF_()) return std::nullopt;
    LinhaFilho l;
    l.lida = lida;
    l.nomeTipo = rs.texto(t.colunaNomeTipo);
    l.codigoTipo = rs.texto(t.colunaTipo);
    l.observacao = rs.texto(QStringLiteral("OBSERVACAO"));
    if (t.telefone) {
        l.nomeOperadora = rs.texto(QStringLiteral("NOME_OPERADORA"));
        l.codigoOperadora = rs.texto(QStringLiteral("cIDFoneop"));
        l.ddd = rs.texto(QStringLiteral("DDD"));
        // Keeps a null number distinct from an empty one.
        if (!rs.nulo(QStringLiteral("FONE"))) l.fone = rs.texto(QStringLiteral("FONE"));
    } else {
        l.comunicacao = rs.texto(QStringLiteral("COMUNICACAO"));
    }
    return l;
}

// `colunas` and `valores` pair up by position, and `colunas` must leave out the owner's keys and
// SIT_REG, which are added here.
void incluirFilho(Conexao &c, const TabelaFilho &t, const QString &crs, const QString &idtrs,
                  const QStringList &colunas, const QVariantList &valores) {
    QStringList dono;
    QVariantList vDono;
    if (t.donoContato) {
        dono << QStringLiteral("CTATO");
        vDono << apoio::chaveOuNulo(crs);
    } else {
        dono << QStringLiteral("CRS") << QStringLiteral("IDtRS");
        vDono << apoio::chaveOuNulo(crs) << apoio::chaveOuNulo(idtrs);
    }
    const QStringList todas = dono + colunas + QStringList{QStringLiteral("SIT_REG")};
    QStringList marcas;
    // One marker per column: a contact's row with two columns gives CTATO, the two and SIT_REG, so
    // four markers and four values.
    for (int i = 0; i < todas.size(); ++i) marcas << QStringLiteral("?");
    c.executar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(t.tabela, todas.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))),
               vDono + valores + QVariantList{QStringLiteral("E")});
}

bool alterarFilho(Conexao &c, const TabelaFilho &t, const LinhaCarregada &lida, const QStringList &colunas,
                  const QVariantList &valores) {
    const QVariant chave = lida.valoresChave.value(0);
    // A snapshot with no key values ends here too, since value(0) on an empty list gives a null
    // variant.
    if (chave.isNull()) return false;
    const QVariant existe =
        c.escalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(t.tabela, t.colunaChave), {chave});
    // The count includes deleted rows, so false means the key is not in the table at all; a
    // deleted row goes on and is refused below.
    if (existe.toInt() == 0) return false;
    QMap<QString, QVariant> novos;
    for (int i = 0; i < colunas.size(); ++i) novos.insert(colunas[i], valores.value(i));
    // A row another station deleted since it was loaded refuses the save;
    // so does one it had deleted before (picked from a list shown earlier):
    // only a live row is written.
    LinhaCarregada linha = lida;
    linha.tabela = t.tabela;
    linha.soLinhaViva();
    gravarAlteracaoSo(c, linha, novos);
    return true;
}

// Repeating the deletion leaves the same mark, and a key with no row changes nothing.
void excluirFilho(Conexao &c, const TabelaFilho &t, const QString &chave) {
    c.executar(QStringLiteral("UPDATE %1 SET SIT_REG = 'X' WHERE %2 = ?").arg(t.tabela, t.colunaChave),
               {apoio::chaveOuNulo(chave)});
}

}  // namespace korv
