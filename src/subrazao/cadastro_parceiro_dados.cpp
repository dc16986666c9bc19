/*
 * Builds and runs the SQL of the two registers, taking table, key and name column from the profile
 * and binding the values as parameters. Saves come in two kinds: an insert that writes a complete
 * row, and updates that go through one helper, which compares the row with the state it was loaded
 * in. That state comes from the single-row read, so a row must be read before it can be altered,
 * blocked or released. Deletion only flips SIT_REG from 'E' to 'X', and both the list and the
 * single-row read filter on 'E'. The statement text is left in the shared TEXTO_SQL before it is
 * run.
 */
#include "subrazao/cadastro_parceiro_dados.h"

#include "core/banco.h"
#include "core/globais.h"
#include "subrazao/apoio_subrazao_dados.h"

#include <QStringList>

namespace korv {

namespace {

// Empty text becomes a NULL that still carries the string type, so a cleared box is stored as NULL
// and not as an empty string.
QVariant textoOuNulo(const QString &s) { return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s); }

// Codes travel as decimal text and are bound as 64-bit integers. " 12 " gives 12 and "0" gives 0,
// while "" or "12a" gives a typed NULL, since toLongLong then reports failure.
QVariant chaveOuNulo(const QString &s) {
    bool ok = false;
    const qlonglong n = s.trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant(QMetaType(QMetaType::LongLong));
}

// The joins to the linked-entity tables and the expression of the linked
// legal name.
QString juncoesRazao(const PerfilCadastroSimples &p, QString *expressao) {
    // With types 1 and 2 in the profile this yields aliases R1 and R2 and the expression
    // COALESCE(R1.RAZAO_SOCIAL, R2.RAZAO_SOCIAL). Each join also tests T.IDtRS against its own
    // type, so for a row of type 2 R1 stays NULL and the name comes from R2, even if the same CRS
    // exists in both tables.
    QString juncoes;
    QStringList nomes;
    for (const auto &[tipo, tabela] : p.razoes) {
        const QString alias = QStringLiteral("R%1").arg(tipo);
        juncoes += QStringLiteral(" LEFT JOIN %1 %2 ON %2.CRS = T.cRS AND T.IDtRS = %3")
                       .arg(QLatin1String(tabela), alias)
                       .arg(tipo);
        // The expression depends on how many names were gathered: none gives the literal NULL, so
        // the RAZAO_SOCIAL column still exists in the result, and one is used bare.
        nomes << alias + QStringLiteral(".RAZAO_SOCIAL");
    }
    *expressao = nomes.isEmpty() ? QStringLiteral("NULL")
                                 : nomes.size() == 1 ? nomes.first()
                                                     : QStringLiteral("COALESCE(%1)").arg(nomes.join(QStringLiteral(", ")));
    return juncoes;
}

}  // namespace

void incluirCadastroSimples(Conexao &c, const PerfilCadastroSimples &p, const CadastroSimplesValores &v) {
    // Columns and values are two parallel lists bound by position, so an addition to one needs its
    // counterpart at the same place in the other. A profile without entity ends with 10 of each,
    // one with entity with 12.
    QStringList colunas{QString::fromLatin1(p.colunaNome)};
    QVariantList valores{textoOuNulo(v.nome)};
    if (p.entidade) {
        colunas << QStringLiteral("cRS") << QStringLiteral("IDtRS");
        valores << chaveOuNulo(v.crs) << chaveOuNulo(v.idtrs);
    }
    colunas << QStringLiteral("FONE") << QStringLiteral("SITE") << QStringLiteral("EMAIL") << QStringLiteral("CONTATO")
            << QStringLiteral("CUS") << QStringLiteral("DT_EM") << QStringLiteral("HR_EM") << QStringLiteral("SPS")
            << QStringLiteral("SIT_REG");
    valores << v.fone << textoOuNulo(v.site) << textoOuNulo(v.email) << textoOuNulo(v.contato)
            << subrazao::usuarioCarimbo() << subrazao::dataCarimbo() << subrazao::horaCarimbo()
            << chaveOuNulo(v.spsNovo) << QStringLiteral("E");
    // The placeholders are counted from the column list, which keeps the statement in step when
    // the entity columns are added.
    TEXTO_SQL = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(QString::fromLatin1(p.tabela), colunas.join(QStringLiteral(", ")),
                         QStringList(colunas.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    c.executar(TEXTO_SQL, valores);
}

namespace {

// The row kept live: one another station deleted since it was loaded refuses the save.
void gravarVivo(Conexao &c, const LinhaCarregada &lida, QMap<QString, QVariant> novos) {
    // An empty loaded row offers nothing to compare with, so the save is refused before any
    // statement runs.
    if (lida.vazia()) throw AlteracaoRecusada({});
    LinhaCarregada linha = lida;
    // SIT_REG is normally 'E' both as loaded and as written, so it would not count as a
    // difference. Naming it among the checked columns makes a deletion by another station refuse
    // the save. The work is done on a copy, leaving the caller's loaded row as it was.
    linha.conferidas << QStringLiteral("SIT_REG");
    novos.insert(QStringLiteral("SIT_REG"), QStringLiteral("E"));
    gravarAlteracaoSo(c, linha, novos);
}

}  // namespace

void mudarStatusCadastroSimples(Conexao &c, const PerfilCadastroSimples &, const QString &spsNovo,
                                const LinhaCarregada &lida) {
    QMap<QString, QVariant> novos;
    // Without a new status the map holds no SPS, and the stored one is kept.
    if (!spsNovo.isEmpty()) novos.insert(QStringLiteral("SPS"), chaveOuNulo(spsNovo));
    gravarVivo(c, lida, novos);
}

QMap<QString, QVariant> colunasCadastroSimples(const PerfilCadastroSimples &p, const CadastroSimplesValores &v) {
    QMap<QString, QVariant> novos;
    // Entity and type are left out of the map when empty, whereas the other texts below are always
    // in it, so emptying the site or e-mail writes NULL over the stored value. SPS is not
    // included: an alteration ignores spsNovo.
    if (p.entidade && !v.crs.isEmpty()) novos.insert(QStringLiteral("cRS"), chaveOuNulo(v.crs));
    if (p.entidade && !v.idtrs.isEmpty()) novos.insert(QStringLiteral("IDtRS"), chaveOuNulo(v.idtrs));
    novos.insert(QString::fromLatin1(p.colunaNome), textoOuNulo(v.nome));
    novos.insert(QStringLiteral("SITE"), textoOuNulo(v.site));
    novos.insert(QStringLiteral("EMAIL"), textoOuNulo(v.email));
    novos.insert(QStringLiteral("CONTATO"), textoOuNulo(v.contato));
    novos.insert(QStringLiteral("FONE"), v.fone);
    return novos;
}

void alterarCadastroSimples(Conexao &c, const PerfilCadastroSimples &p, const CadastroSimplesValores &v,
                            const LinhaCarregada &lida) {
    gravarVivo(c, lida, colunasCadastroSimples(p, v));
}

void excluirCadastroSimples(Conexao &c, const PerfilCadastroSimples &p, const QString &codigo) {
    // The row stays in the table and its e-mail still counts in emailCadastrado, which does not
    // look at SIT_REG. A code that is not a number binds NULL, which equals no key, so nothing is
    // marked.
    TEXTO_SQL = QStringLiteral("UPDATE %1 SET SIT_REG = 'X' WHERE %2 = ?")
                    .arg(QLatin1String(p.tabela), QLatin1String(p.chave));
    c.executar(TEXTO_SQL, {chaveOuNulo(codigo)});
}

bool emailCadastrado(Conexao &c, const PerfilCadastroSimples &p, const QString &email,
                     const std::optional<QString> &codigo) {
    QString onde = QStringLiteral("EMAIL = ?");
    QVariantList valores{email};
    // While altering, the row's own key is excluded, otherwise its unchanged address would be
    // reported as already taken. An include has no key yet and searches the whole table.
    if (codigo) {
        onde += QStringLiteral(" AND %1 <> ?").arg(QLatin1String(p.chave));
        valores << chaveOuNulo(*codigo);
    }
    TEXTO_SQL = QStringLiteral("SELECT EMAIL FROM %1 WHERE %2").arg(QLatin1String(p.tabela), onde);
    Recordset rs(&c, TEXTO_SQL, valores);
    const bool existe = !rs.EOF_();
    rs.Close();
    return existe;
}

QVector<CadastroSimplesLinha> listarCadastroSimples(Conexao &c, const PerfilCadastroSimples &p,
                                                    const std::optional<QString> &padrao, int sps,
                                                    const QString &ordenar) {
    QString razao;
    const QString juncoes = p.entidade ? juncoesRazao(p, &razao) : QString();
    QString onde = QStringLiteral("T.SIT_REG = 'E'");
    QVariantList valores;
    // The pattern is bound exactly as received, so any wildcards must already be in it.
    if (padrao) {
        onde += QStringLiteral(" AND T.%1 LIKE ?").arg(QLatin1String(p.colunaNome));
        valores << *padrao;
    }
    onde += QStringLiteral(" AND T.SPS = ?");
    // Values are appended in the order their placeholders appear in the condition: the pattern, if
    // given, then the status.
    valores << sps;
    QString ordem;
    // The requested order is only compared with two known words. The column name itself comes from
    // the profile, because an identifier cannot be bound as a parameter.
    if (ordenar == QLatin1String("NOME"))
        ordem = QStringLiteral(" ORDER BY T.%1").arg(QLatin1String(p.colunaNome));
    else if (ordenar == QLatin1String("CODIGO"))
        ordem = QStringLiteral(" ORDER BY T.%1").arg(QLatin1String(p.chave));
    // All joins are LEFT, so a row whose status, type or entity has no match is still listed, with
    // those columns NULL.
    TEXTO_SQL = QStringLiteral("SELECT T.%1 AS CHAVE, T.%2 AS NOME, T.DT_EM, T.HR_EM, Z.STATUS%3 FROM %4 T "
                               "LEFT JOIN ZTR_STATUS Z ON Z.SPS = T.SPS%5 WHERE %6%7")
                    .arg(QLatin1String(p.chave), QLatin1String(p.colunaNome),
                         p.entidade ? QStringLiteral(", TR.TIPO_RS, %1 AS RAZAO_SOCIAL").arg(razao) : QString(),
                         QLatin1String(p.tabela),
                         p.entidade ? QStringLiteral(" LEFT JOIN SIS_RS_IDTIPO TR ON TR.IDtRS = T.IDtRS") + juncoes
                                    : QString(),
                         onde, ordem);
    Recordset rs(&c, TEXTO_SQL, valores);
    QVector<CadastroSimplesLinha> linhas;
    for (; !rs.EOF_(); rs.MoveNext()) {
        CadastroSimplesLinha l;
        l.chave = rs.texto(QStringLiteral("CHAVE"));
        l.nome = rs.texto(QStringLiteral("NOME"));
        if (p.entidade) {
            l.tipoRs = rs.texto(QStringLiteral("TIPO_RS"));
            l.razaoSocial = rs.texto(QStringLiteral("RAZAO_SOCIAL"));
        }
        l.dtEm = rs.texto(QStringLiteral("DT_EM"));
        l.hrEm = rs.texto(QStringLiteral("HR_EM"));
        l.status = rs.texto(QStringLiteral("STATUS"));
        linhas << l;
    }
    rs.Close();
    return linhas;
}

std::optional<CadastroSimplesLido> lerCadastroSimples(Conexao &c, const PerfilCadastroSimples &p,
                                                      const QString &codigo) {
    QString razao;
    const QString juncoes = p.entidade ? juncoesRazao(p, &razao) : QString();
    TEXTO_SQL = QStringLiteral("SELECT T.%1 AS CHAVE, T.%2 AS NOME, T.SPS, T.FONE, T.SITE, T.EMAIL, T.CONTATO, "
                               "Z.STATUS%3 FROM %4 T LEFT JOIN ZTR_STATUS Z ON Z.SPS = T.SPS%5 "
                               "WHERE T.SIT_REG = 'E' AND T.%1 = ?")
                    .arg(QLatin1String(p.chave), QLatin1String(p.colunaNome),
                         p.entidade ? QStringLiteral(", T.IDtRS, T.cRS, TR.TIPO_RS, %1 AS RAZAO_SOCIAL").arg(razao)
                                    : QString(),
                         QLatin1String(p.tabela),
                         p.entidade ? QStringLiteral(" LEFT JOIN SIS_RS_IDTIPO TR ON TR.IDtRS = T.IDtRS") + juncoes
                                    : QString());
    // What a later save compares with, read first: a change saved between
    // the two reads is then shown, and stands unless the user changes it.
    QStringList lidas{QString::fromLatin1(p.colunaNome), QStringLiteral("FONE"), QStringLiteral("SITE"),
                      QStringLiteral("EMAIL"), QStringLiteral("CONTATO"), QStringLiteral("SPS"), QStringLiteral("SIT_REG")};
    // This list has to cover what a later save may write or check: the columns of
    // colunasCadastroSimples, plus SPS for a block or release and SIT_REG for the deletion check.
    if (p.entidade) lidas << QStringLiteral("cRS") << QStringLiteral("IDtRS");
    const LinhaCarregada lida =
        carregarLinha(c, QLatin1String(p.tabela), {QLatin1String(p.chave)}, {chaveOuNulo(codigo)}, lidas);
    const QString sql = TEXTO_SQL;
    Recordset rs(&c, sql, {chaveOuNulo(codigo)});
    std::optional<CadastroSimplesLido> r;
    // No active row with this code leaves the result as nullopt, even though the comparison row
    // was read beforehand without the SIT_REG filter.
    if (!rs.EOF_()) {
        CadastroSimplesLido l;
        l.lida = lida;
        l.chave = rs.texto(QStringLiteral("CHAVE"));
        l.nome = rs.texto(QStringLiteral("NOME"));
        if (p.entidade) {
            // The type's description is taken only along with its code, and likewise the legal
            // name with the entity and the status text with SPS, so a text is never filled without
            // the code it belongs to.
            if (!rs.nulo(QStringLiteral("IDtRS"))) {
                l.idtrs = rs.texto(QStringLiteral("IDtRS"));
                l.tipoRs = rs.texto(QStringLiteral("TIPO_RS"));
            }
            if (!rs.nulo(QStringLiteral("CRS"))) {
                l.crs = rs.texto(QStringLiteral("CRS"));
                l.razaoSocial = rs.texto(QStringLiteral("RAZAO_SOCIAL"));
            }
        }
        // A NULL phone stays nullopt, which lets the caller tell it from a phone stored as empty
        // text.
        if (!rs.nulo(QStringLiteral("FONE"))) l.fone = rs.texto(QStringLiteral("FONE"));
        l.site = rs.texto(QStringLiteral("SITE"));
        l.email = rs.texto(QStringLiteral("EMAIL"));
        l.contato = rs.texto(QStringLiteral("CONTATO"));
        if (!rs.nulo(QStringLiteral("SPS"))) {
            l.sps = rs.texto(QStringLiteral("SPS"));
            l.status = rs.texto(QStringLiteral("STATUS"));
        }
        r = l;
    }
    rs.Close();
    return r;
}

}  // namespace korv
