#include "settings/modulo_configuracao_dados.h"

#include "core/banco.h"
#include "core/globais.h"

#include <QSqlQuery>

namespace korv::modulos {

void moverLinhasParaOCodigoDaEmpresa(Conexao &c, const QStringList &tabelas) {
    QList<std::pair<int, int>> firmas;
    QSqlQuery q = c.executar(QStringLiteral("SELECT cRSS, CE FROM KORVANDE_REGCLI WHERE SIT_REG = 'E' ORDER BY cRSS"));
    while (q.next()) {
        bool numero = false;
        const int ce = q.value(1).toString().trimmed().toInt(&numero);
        if (numero && ce != q.value(0).toInt()) firmas.append({q.value(0).toInt(), ce});
    }
    q.finish();
    for (const auto &[crss, ce] : firmas)
        for (const QString &t : tabelas) {
            if (c.escalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CRS = ?").arg(t), {ce}).toInt() > 0) continue;
            c.executar(QStringLiteral("UPDATE %1 SET CRS = ? WHERE CRS = ?").arg(t), {ce, crss});
        }
}

QVariant lerColunaPorChave(Conexao &c, const QString &tabela, const QString &coluna, const QString &colChave,
                           const QVariant &chave) {
    TEXTO_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(coluna, tabela, colChave);
    return c.escalar(TEXTO_SQL, {chave});
}

QStringList lerItensLista(Conexao &c, const QString &tabela, const QString &coluna, const QString &filtro,
                          qint64 valorFiltro, bool todas) {
    QVariantList params;
    TEXTO_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL").arg(coluna, tabela);
    if (!todas) TEXTO_SQL += QStringLiteral(" AND SIT_REG = 'E'");
    if (!filtro.isEmpty()) {
        TEXTO_SQL += QStringLiteral(" AND %1 = ?").arg(filtro);
        params << valorFiltro;
    }
    TEXTO_SQL += QStringLiteral(" ORDER BY %1").arg(coluna);
    QStringList itens;
    Recordset rs(&c, TEXTO_SQL, params);
    while (!rs.EOF_()) {
        itens << rs.texto(coluna);
        rs.MoveNext();
    }
    rs.Close();
    return itens;
}

std::optional<QHash<QString, QVariant>> lerLinhaConfiguracao(Conexao &c, const QString &tabela,
                                                             const QString &colChave, int chave,
                                                             const QStringList &colunas, bool soViva,
                                                             const QString &colLinha) {
    TEXTO_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(colunas.join(QStringLiteral(", ")), tabela, colChave);
    if (soViva) TEXTO_SQL += QStringLiteral(" AND SIT_REG = 'E'");
    if (!colLinha.isEmpty()) TEXTO_SQL += QStringLiteral(" ORDER BY %1").arg(colLinha);
    Recordset rs(&c, TEXTO_SQL, {chave});
    if (rs.EOF_()) {
        rs.Close();
        return std::nullopt;
    }
    QHash<QString, QVariant> linha;
    for (const QString &col : colunas) linha.insert(col, rs.Fields(col));
    rs.Close();
    return linha;
}

std::optional<QHash<QString, QVariant>> lerPrimeiraLinha(Conexao &c, const QString &sql, const QVariantList &valores,
                                                         const QStringList &colunas) {
    TEXTO_SQL = sql;
    Recordset rs(&c, TEXTO_SQL, valores);
    if (rs.EOF_()) {
        rs.Close();
        return std::nullopt;
    }
    QHash<QString, QVariant> linha;
    for (const QString &col : colunas)
        if (rs.indice(col) >= 0) linha.insert(col, rs.Fields(col));
    rs.Close();
    return linha;
}

QVariant lerChaveLinha(Conexao &c, const QString &tabela, const QString &colChave, int chave,
                       const QString &colLinha, bool soViva) {
    const auto linha = lerLinhaConfiguracao(c, tabela, colChave, chave, {colLinha}, soViva, colLinha);
    return linha ? linha->value(colLinha) : QVariant();
}

void lerEstadosLinhas(Conexao &c, const QString &tabela, const QString &colChave, const QString &colEstado,
                      const std::function<void(qint64 n, const QString &estado, const QVariant &valor)> &linha) {
    TEXTO_SQL = QStringLiteral("SELECT %1, %2 FROM %3").arg(colChave, colEstado, tabela);
    Recordset rs(&c, TEXTO_SQL);
    while (!rs.EOF_()) {
        const qint64 n = rs.nulo(colChave) ? 0 : rs.numero(colChave);
        linha(n, rs.texto(colEstado), rs.Fields(colEstado));
        rs.MoveNext();
    }
    rs.Close();
}

bool existeLinhaConfiguracao(Conexao &c, const QString &tabela, const QString &colChave, int chave) {
    TEXTO_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(colChave, tabela);
    Recordset rs(&c, TEXTO_SQL, {chave});
    const bool existe = !rs.EOF_();
    rs.Close();
    return existe;
}

void incluirLinhaConfiguracao(Conexao &c, const QString &tabela, const QString &colChave, int chave,
                              const QStringList &colunas, const QVariantList &valores) {
    TEXTO_SQL = QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?%4)")
                    .arg(tabela, colChave, colunas.join(QStringLiteral(", ")),
                         QStringLiteral(", ?").repeated(int(colunas.size())));
    c.executar(TEXTO_SQL, QVariantList{chave} + valores);
}

}  // namespace korv::modulos
