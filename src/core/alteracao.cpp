#include "core/alteracao.h"

#include "core/banco.h"

#include <QSqlRecord>

namespace korv {

const QString MENSAGEM_REGISTRO_ALTERADO = QStringLiteral(
    "ESTE REGISTRO FOI ALTERADO EM OUTRO COMPUTADOR DEPOIS QUE VOCE O ABRIU ,A SUA ALTERAÇÃO NÃO FOI GRAVADA. "
    "O REGISTRO SERA MOSTRADO COMO ESTA AGORA ,FAÇA A ALTERAÇÃO NOVAMENTE SE AINDA FOR O CASO.");

AlteracaoRecusada::AlteracaoRecusada(const QStringList &cols)
    : std::runtime_error(MENSAGEM_REGISTRO_ALTERADO.toStdString()), colunas(cols) {}

namespace {

bool numerico(const QVariant &v) {
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool vazio(const QVariant &v) { return !v.isValid() || v.isNull() || textoValor(v).isEmpty(); }

}  // namespace

bool mesmoValor(const QVariant &a, const QVariant &b) {
    if (vazio(a) || vazio(b)) return vazio(a) && vazio(b);
    if (numerico(a) || numerico(b)) {
        bool okA = false, okB = false;
        const double x = textoValor(a).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&okA);
        const double y = textoValor(b).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&okB);
        if (okA && okB) return x == y;
    }
    return textoValor(a) == textoValor(b);
}

void LinhaCarregada::lerDe(const QSqlRecord &registro) {
    lidos.clear();
    for (int i = 0; i < registro.count(); ++i) lidos.insert(registro.fieldName(i), registro.value(i));
}

QStringList gravarAlteracao(Conexao &c, const LinhaCarregada &linha, const QMap<QString, QVariant> &novos,
                            const QMap<QString, QVariant> &carimbos) {
    // The loaded value of a column, its name compared ignoring case as the engines do.
    auto lido = [&linha](const QString &coluna, QVariant *v) {
        for (auto it = linha.lidos.cbegin(); it != linha.lidos.cend(); ++it)
            if (it.key().compare(coluna, Qt::CaseInsensitive) == 0) {
                *v = it.value();
                return true;
            }
        return false;
    };
    QMap<QString, QVariant> mudados;
    QMap<QString, QVariant> antes;  // the loaded value of each changed column that was loaded
    for (auto it = novos.cbegin(); it != novos.cend(); ++it) {
        QVariant v;
        if (!lido(it.key(), &v)) mudados.insert(it.key(), it.value());
        else if (!mesmoValor(v, it.value())) {
            mudados.insert(it.key(), it.value());
            antes.insert(it.key(), v);
        }
    }
    QStringList onde;
    for (const QString &k : linha.chave) onde << k + QStringLiteral(" = ?");
    const QString filtro = onde.join(QStringLiteral(" AND "));
    if (!antes.isEmpty()) {
        // The row as it stands now, locked until the save ends (on SQLite the
        // transaction already holds the write lock).
        QSqlQuery q = c.executar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 FOR UPDATE")
                                     .arg(antes.keys().join(QStringLiteral(", ")), linha.tabela, filtro),
                                 linha.valoresChave);
        if (!q.next()) throw AlteracaoRecusada({});
        QStringList alterados;
        int i = 0;
        for (auto it = antes.cbegin(); it != antes.cend(); ++it, ++i) {
            const QVariant agora = q.value(i);
            if (mesmoValor(agora, it.value())) continue;
            // Another station wrote what this one writes: nothing to keep apart.
            if (mesmoValor(agora, mudados.value(it.key()))) {
                mudados.remove(it.key());
                continue;
            }
            alterados << it.key();
        }
        if (!alterados.isEmpty()) throw AlteracaoRecusada(alterados);
    }
    for (auto it = carimbos.cbegin(); it != carimbos.cend(); ++it) mudados.insert(it.key(), it.value());
    if (mudados.isEmpty()) return {};
    QStringList sets;
    QVariantList valores;
    for (auto it = mudados.cbegin(); it != mudados.cend(); ++it) {
        sets << it.key() + QStringLiteral(" = ?");
        valores << it.value();
    }
    valores << linha.valoresChave;
    c.executar(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(linha.tabela, sets.join(QStringLiteral(", ")), filtro),
               valores);
    return mudados.keys();
}

}  // namespace korv
