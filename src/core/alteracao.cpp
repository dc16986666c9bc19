#include "core/alteracao.h"

#include "core/banco.h"
#include "core/transacao_repetida.h"

#include <QSet>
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

namespace {
// A stored text that the screen showed as its beginning only (a box whose
// length is shorter than the column's).
bool cortadoNaTela(const QVariant &guardado, const QVariant &mostrado) {
    if (guardado.typeId() != QMetaType::QString || vazio(mostrado)) return false;
    const QString g = guardado.toString(), m = textoValor(mostrado);
    return g.size() > m.size() && g.startsWith(m);
}
}  // namespace

LinhaCarregada carregarLinha(Conexao &c, const QString &tabela, const QStringList &chave, const QVariantList &valoresChave,
                             const QStringList &colunas) {
    QStringList onde;
    for (const QString &k : chave) onde << k + QStringLiteral(" = ?");
    LinhaCarregada l(tabela, chave, valoresChave);
    QSqlQuery q = c.executar(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                 .arg(colunas.isEmpty() ? QStringLiteral("*") : colunas.join(QStringLiteral(", ")), tabela,
                                      onde.join(QStringLiteral(" AND "))),
                             valoresChave);
    if (q.next()) l.lerDe(q.record());
    return l;
}

QVariant LinhaCarregada::lido(const QString &coluna) const {
    for (auto it = lidos.cbegin(); it != lidos.cend(); ++it)
        if (it.key().compare(coluna, Qt::CaseInsensitive) == 0) return it.value();
    return {};
}

void LinhaCarregada::lerDe(const QSqlRecord &registro) {
    lidos.clear();
    for (int i = 0; i < registro.count(); ++i) lidos.insert(registro.fieldName(i), registro.value(i));
}

QStringList gravarAlteracao(Conexao &c, const LinhaCarregada &linha, const QMap<QString, QVariant> &novos,
                            const QMap<QString, QVariant> &carimbos) {
    // A column's value in one of the maps, its name compared ignoring case as the engines do.
    auto buscar = [](const QHash<QString, QVariant> &m, const QString &coluna, QVariant *v) {
        for (auto it = m.cbegin(); it != m.cend(); ++it)
            if (it.key().compare(coluna, Qt::CaseInsensitive) == 0) {
                *v = it.value();
                return true;
            }
        return false;
    };
    // A column is written when its value differs from the loaded one; the
    // user changed it when it differs from what the screen showed (a null
    // shown as an unticked box and written "N" is the screen's, not the user's).
    QMap<QString, QVariant> mudados;
    QMap<QString, QVariant> antes;   // the loaded value of each column to write that was loaded
    QSet<QString> doUsuario;         // of those, the ones the user changed
    for (auto it = novos.cbegin(); it != novos.cend(); ++it) {
        QVariant v, base;
        if (!buscar(linha.lidos, it.key(), &v)) {
            mudados.insert(it.key(), it.value());
            continue;
        }
        if (mesmoValor(v, it.value())) continue;
        // A stored text longer than its box shows cut; left as shown, it is
        // the stored text still, not the box's part of it.
        if (buscar(linha.mostrados, it.key(), &base) && cortadoNaTela(v, base) && mesmoValor(base, it.value())) continue;
        mudados.insert(it.key(), it.value());
        antes.insert(it.key(), v);
        if (!buscar(linha.mostrados, it.key(), &base) || !mesmoValor(base, it.value())) doUsuario.insert(it.key());
    }
    QStringList onde;
    for (const QString &k : linha.chave) onde << k + QStringLiteral(" = ?");
    const QString filtro = onde.join(QStringLiteral(" AND "));
    if (!antes.isEmpty() || ((!mudados.isEmpty() || !carimbos.isEmpty()) && !linha.conferidas.isEmpty())) {
        // The row as it stands now, locked until the save ends (on SQLite the
        // transaction already holds the write lock).
        QStringList lidas = antes.keys();
        for (const QString &k : linha.conferidas) lidas << k;
        QSqlQuery q = c.executar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 FOR UPDATE")
                                     .arg(lidas.join(QStringLiteral(", ")), linha.tabela, filtro),
                                 linha.valoresChave);
        if (!q.next()) throw AlteracaoRecusada({});
        QStringList alterados;
        int i = 0;
        for (auto it = antes.cbegin(); it != antes.cend(); ++it, ++i) {
            const QVariant agora = q.value(i);
            if (mesmoValor(agora, it.value())) continue;
            // The other station wrote only the screen's own form of the value
            // both were shown (a null written "0"): its user changed nothing
            // there, and this user's change over what he saw is written.
            QVariant mostrado;
            if (buscar(linha.mostrados, it.key(), &mostrado) && mesmoValor(agora, mostrado)) continue;
            // Another station changed it: what it wrote stands where this
            // save writes the same, or only the screen's own form of the value.
            if (mesmoValor(agora, mudados.value(it.key())) || !doUsuario.contains(it.key())) {
                mudados.remove(it.key());
                continue;
            }
            alterados << it.key();
        }
        for (const QString &k : linha.conferidas) {
            QVariant v;
            buscar(linha.lidos, k, &v);
            if (!mesmoValor(q.value(i++), v)) alterados << k;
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
    // Should the commit's answer be lost with the session, the row tells
    // whether it was stored: every column that held another value when it
    // was loaded holds the new one.
    QMap<QString, QVariant> prova;
    for (auto it = antes.cbegin(); it != antes.cend(); ++it)
        if (mudados.contains(it.key())) prova.insert(it.key(), mudados.value(it.key()));
    if (!prova.isEmpty()) {
        const QString consulta =
            QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(prova.keys().join(QStringLiteral(", ")), linha.tabela, filtro);
        c.conferirGravacao([consulta, prova, chave = linha.valoresChave](Conexao &nova) {
            QSqlQuery q = nova.executar(consulta, chave);
            if (!q.next()) return false;
            int i = 0;
            for (auto it = prova.cbegin(); it != prova.cend(); ++it, ++i)
                if (!mesmoValor(q.value(i), it.value())) return false;
            return true;
        });
    }
    return mudados.keys();
}

QStringList gravarAlteracaoSo(Conexao &c, const LinhaCarregada &linha, const QMap<QString, QVariant> &novos,
                              const QMap<QString, QVariant> &carimbos) {
    return emTransacao(c, [&] { return gravarAlteracao(c, linha, novos, carimbos); });
}

}  // namespace korv
