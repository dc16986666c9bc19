#include "core/busca_nomes.h"

#include "core/sqlite_funcoes.h"

#include <QHash>

namespace korv {

namespace {

ProgressoIndice &progresso() {
    static ProgressoIndice f;
    return f;
}

QString nomeIndice(const QString &tabela) { return tabela.toUpper() + QStringLiteral("_TRIGRAMA"); }

// Columns of each table's index on each database, read once per connection.
QHash<QString, QStringList> &colunasConhecidas() {
    static QHash<QString, QStringList> h;
    return h;
}

QStringList colunasDoIndice(Conexao &c, const QString &tabela) {
    const QString chave = c.identidade() + QLatin1Char('|') + tabela.toUpper();
    auto it = colunasConhecidas().constFind(chave);
    if (it != colunasConhecidas().constEnd()) return *it;
    QStringList cols;
    const QString indice = nomeIndice(tabela);
    if (c.escalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"), {indice})
            .toInt() > 0) {
        QSqlQuery q = c.executar(QStringLiteral("PRAGMA table_info(%1)").arg(indice));
        while (q.next()) cols << q.value(1).toString().toUpper();
    }
    colunasConhecidas().insert(chave, cols);
    return cols;
}

const qint64 LOTE = 50000;

bool &usarIndice() {
    static bool u = true;
    return u;
}

}  // namespace

void definirProgressoIndice(ProgressoIndice f) { progresso() = std::move(f); }

void usarIndiceTrigrama(bool usar) { usarIndice() = usar; }

void garantirIndiceTrigrama(Conexao &c, const QString &tabela, const QStringList &colunas) {
    if (c.motor() != Motor::SQLite) return;
    const QString t = tabela.toUpper(), indice = nomeIndice(tabela);
    const QString gatilho = indice + QStringLiteral("_AI");
    const bool pronto = c.escalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name = ?"),
                                  {gatilho})
                            .toInt() > 0;
    colunasConhecidas().remove(c.identidade() + QLatin1Char('|') + t);
    if (pronto) return;
    try {
        c.executar(QStringLiteral("CREATE VIRTUAL TABLE IF NOT EXISTS %1 USING fts5(%2, tokenize = 'trigram case_sensitive 1')")
                       .arg(indice, colunas.join(QStringLiteral(", "))));
    } catch (const ErroBanco &) {
        return;  // an SQLite without FTS5 or its trigram tokenizer: plain searches
    }
    QStringList novos, dobrados;
    for (const QString &col : colunas) {
        novos << QStringLiteral("KDOBRAR(new.%1)").arg(col);
        dobrados << QStringLiteral("KDOBRAR(%1)").arg(col);
    }
    const QString lista = colunas.join(QStringLiteral(", "));
    const QString inserir = QStringLiteral("INSERT INTO %1 (rowid, %2) VALUES (new.CRS, %3);")
                                .arg(indice, lista, novos.join(QStringLiteral(", ")));
    const QString apagar = QStringLiteral("DELETE FROM %1 WHERE rowid = old.CRS;").arg(indice);
    c.executar(QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1_AD AFTER DELETE ON %2 BEGIN %3 END").arg(indice, t, apagar));
    c.executar(QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1_AU AFTER UPDATE OF CRS, %2 ON %3 BEGIN %4 %5 END")
                   .arg(indice, lista, t, apagar, inserir));

    // Filled from the table in slices of keys, the progress shown between them.
    c.executar(QStringLiteral("DELETE FROM %1").arg(indice));
    const qint64 total = c.escalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)).toLongLong();
    const qint64 ultimo = c.escalar(QStringLiteral("SELECT MAX(CRS) FROM %1").arg(t)).toLongLong();
    const QString titulo = QStringLiteral("CRIANDO O ÍNDICE DE PESQUISA POR NOME (%1)").arg(t);
    qint64 feitos = 0;
    for (qint64 de = 0; de <= ultimo; de += LOTE) {
        c.executar(QStringLiteral("INSERT INTO %1 (rowid, %2) SELECT CRS, %3 FROM %4 WHERE CRS > ? AND CRS <= ?")
                       .arg(indice, lista, dobrados.join(QStringLiteral(", ")), t),
                   {de, de + LOTE});
        feitos = std::min(total, feitos + LOTE);
        if (progresso() && total > LOTE) progresso()(titulo, feitos, total);
    }
    // The insert trigger last: it marks the index complete.
    c.executar(QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER INSERT ON %2 BEGIN %3 END").arg(gatilho, t, inserir));
}

QString filtroTrigrama(Conexao &c, const QString &tabela, const QString &coluna, const QString &chave,
                       const QString &padrao, QVariantList &valores) {
    if (c.motor() != Motor::SQLite || !usarIndice()) return {};
    QString col = coluna.toUpper();
    if (const qsizetype ponto = col.indexOf(QLatin1Char('.')); ponto >= 0) col = col.mid(ponto + 1);
    const QStringList cols = colunasDoIndice(c, tabela);
    if (!cols.contains(col)) return {};
    // The literal runs of the pattern, folded as the stored names; each
    // one of three characters or more must appear in a matching name.
    QStringList frases;
    QString trecho;
    auto fechar = [&] {
        if (trecho.size() >= 3) {
            QString f = dobrar(trecho);
            f.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            frases << col + QStringLiteral(" : \"") + f + QLatin1Char('"');
        }
        trecho.clear();
    };
    // The escape character the data layer gives every LIKE (CHAR(1)) also
    // ends a run: what follows it is matched on its own.
    for (const QChar ch : padrao) {
        if (ch == QLatin1Char('%') || ch == QLatin1Char('_') || ch == QChar(1)) fechar();
        else trecho += ch;
    }
    fechar();
    if (frases.isEmpty()) return {};
    valores << frases.join(QStringLiteral(" AND "));
    return QStringLiteral(" AND %1 IN (SELECT rowid FROM %2 WHERE %2 MATCH ?)").arg(chave, nomeIndice(tabela));
}

QString dicaIndiceNome(Conexao &c, const QString &tabela, const QString &coluna) {
    if (c.motor() != Motor::MySQL || !usarIndice()) return {};
    QString col = coluna;
    if (const qsizetype ponto = col.indexOf(QLatin1Char('.')); ponto >= 0) col = col.mid(ponto + 1);
    static QHash<QString, QString> conhecidos;
    const QString chave = c.identidade() + QLatin1Char('|') + tabela.toUpper() + QLatin1Char('|') + col.toUpper();
    auto it = conhecidos.constFind(chave);
    if (it == conhecidos.constEnd()) {
        const QString indice = c.escalar(QStringLiteral("SELECT INDEX_NAME FROM information_schema.STATISTICS "
                                                        "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? "
                                                        "AND COLUMN_NAME = ? AND SEQ_IN_INDEX = 1 ORDER BY INDEX_NAME LIMIT 1"),
                                         {tabela.toLower(), col})
                                   .toString();
        it = conhecidos.insert(chave, indice);
    }
    if (it->isEmpty()) return {};
    return QStringLiteral(" FORCE INDEX (%1)").arg(*it);
}

}  // namespace korv
