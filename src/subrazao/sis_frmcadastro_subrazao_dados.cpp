/*
 * Builds and runs the SQL of one role table at a time, taking the table and key column names from
 * the Papel it is given and binding keys and field values as parameters. A row read by lerSubrazao
 * carries the loaded state that alterarSubrazao later needs to detect a change made elsewhere. A
 * row is live while SIT_REG is 'E'; deleting it only sets 'X'.
 */
#include "subrazao/sis_frmcadastro_subrazao_dados.h"

#include "core/banco.h"
#include "subrazao/apoio_subrazao_dados.h"

#include <QStringList>

namespace korv::subrazao {

std::optional<SubrazaoLida> lerSubrazao(Conexao &c, const Papel &p, qint64 chave) {
    // What a later save compares with, read first: a change saved between
    // the two reads is then shown, and stands unless the user changes it.
    const LinhaCarregada carregada =
        carregarLinha(c, QLatin1String(p.tabela), {QLatin1String(p.chave)}, {chave},
                      {QStringLiteral("IDtRS"), QStringLiteral("cRS"), QStringLiteral("NOME"), QStringLiteral("SIT_REG")});
    // Left joins keep the role row in the result even when its cRS or IDtRS is null or has no
    // match; the legal name or the type then comes back null.
    TEXTO_SQL = QStringLiteral("SELECT A.NOME, A.CRS, R.RAZAO_SOCIAL, S.TIPO_RS FROM %1 A "
                               "LEFT JOIN SIS_RS_FUNCIONARIO R ON R.CRS = A.CRS "
                               "LEFT JOIN SIS_RS_IDTIPO S ON S.IDtRS = A.IDtRS "
                               "WHERE A.SIT_REG = 'E' AND A.%2 = ?")
                    .arg(QLatin1String(p.tabela), QLatin1String(p.chave));
    Recordset rs(&c, TEXTO_SQL, {chave});
    std::optional<SubrazaoLida> lida;
    if (!rs.EOF_()) {
        SubrazaoLida l;
        const auto coluna = [&](const char *nome) -> std::optional<QString> {
            const QString n = QString::fromLatin1(nome);
            if (rs.nulo(n)) return std::nullopt;
            return rs.texto(n);
        };
        l.nome = coluna("NOME");
        l.crs = coluna("CRS");
        l.razaoSocial = coluna("RAZAO_SOCIAL");
        l.tipoRs = coluna("TIPO_RS");
        l.lida = carregada;
        lida = l;
    }
    rs.Close();
    return lida;
}

void abrirListaSubrazao(Recordset &rs, Conexao &c, const Papel &p, const QString &onde, const QString &ordenar,
                        const QVariantList &valores) {
    // The four markers are replaced in one arg call, so a % inside onde is not taken for a marker.
    // onde follows WHERE directly and must not be empty; ordenar needs its own leading blank. No
    // SIT_REG filter is added here.
    TEXTO_SQL = QStringLiteral("SELECT A.%1 AS CHAVE, A.NOME, S.TIPO_RS, R.RAZAO_SOCIAL, Z.STATUS FROM %2 A "
                               "LEFT JOIN SIS_RS_FUNCIONARIO R ON R.CRS = A.CRS "
                               "LEFT JOIN SIS_RS_IDTIPO S ON S.IDtRS = A.IDtRS "
                               "LEFT JOIN ZTR_STATUS Z ON Z.SPS = A.SPS WHERE %3%4")
                    .arg(QLatin1String(p.chave), QLatin1String(p.tabela), onde, ordenar);
    rs.Open(&c, TEXTO_SQL, valores);
}

qint64 incluirSubrazao(Conexao &c, const Papel &p, const QVariant &idtrs, const QVariant &crs, const QVariant &nome) {
    const QString tabela = QLatin1String(p.tabela);
    TEXTO_SQL = QStringLiteral("INSERT INTO %1 (IDtRS, cRS, NOME, DT_INI, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, 868, 'E')")
                    .arg(tabela);
    // Read once, so that DT_INI and DT_EM carry the same day even if midnight passes meanwhile.
    const QString hoje = dataCarimbo();
    c.executar(TEXTO_SQL, {idtrs, crs, nome, hoje, usuarioCarimbo(), hoje, horaCarimbo()});
    // The key this insert got, not the highest of the table.
    return c.ultimoIdDe(tabela);
}

// A set optional that holds a null QVariant still enters the map; only an unset one leaves its
// column out.
QMap<QString, QVariant> colunasSubrazao(const std::optional<QVariant> &idtrs, const std::optional<QVariant> &crs,
                                        const std::optional<QString> &nome) {
    QMap<QString, QVariant> novos;
    if (idtrs) novos.insert(QStringLiteral("IDtRS"), *idtrs);
    if (crs) novos.insert(QStringLiteral("cRS"), *crs);
    if (nome) novos.insert(QStringLiteral("NOME"), *nome);
    return novos;
}

void alterarSubrazao(Conexao &c, const QMap<QString, QVariant> &novos, const LinhaCarregada &lida) {
    if (lida.vazia()) throw AlteracaoRecusada({});
    LinhaCarregada linha = lida;
    // SIT_REG joins the checked columns so that a deletion by another station refuses the save
    // even when the user changed only NOME.
    linha.conferidas << QStringLiteral("SIT_REG");
    QMap<QString, QVariant> todos = novos;
    todos.insert(QStringLiteral("SIT_REG"), QStringLiteral("E"));
    gravarAlteracaoSo(c, linha, todos);
}

void excluirSubrazao(Conexao &c, const Papel &p, const QVariant &chave) {
    TEXTO_SQL = QStringLiteral("UPDATE %1 SET SIT_REG = 'X' WHERE %2 = ?")
                    .arg(QLatin1String(p.tabela), QLatin1String(p.chave));
    c.executar(TEXTO_SQL, {chave});
}

}  // namespace korv::subrazao
