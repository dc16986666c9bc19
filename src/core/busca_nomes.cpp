#include "core/busca_nomes.h"
#include "core/texto_pesquisa.h"

#include "core/entidades.h"
#include "core/sqlite_funcoes.h"

#include <QSqlError>
#include <QSqlQuery>

#include <QHash>
#include <optional>

namespace korv {

namespace {

ProgressoIndice &progresso() {
    static ProgressoIndice f;
    return f;
}

QString nomeIndice(Conexao &c, const QString &tabela) {
    return tabela.toUpper() + (c.motor() == Motor::SQLite ? QStringLiteral("_TRIGRAMA") : QStringLiteral("_NOMES"));
}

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
    const QString indice = nomeIndice(c, tabela);
    if (c.motor() == Motor::SQLite) {
        // As on the server, the index counts once its insert trigger (made
        // last, after the index was filled) is there.
        if (c.escalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name = ?"),
                      {indice + QStringLiteral("_AI")})
                .toInt() > 0) {
            QSqlQuery q = c.executar(QStringLiteral("PRAGMA table_info(%1)").arg(indice));
            while (q.next()) cols << q.value(1).toString().toUpper();
        }
    } else {
        // The side table counts once its insert trigger (made last) is there.
        if (c.escalar(QStringLiteral("SELECT COUNT(*) FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = DATABASE() "
                                     "AND TRIGGER_NAME = ?"),
                      {indice.toLower() + QStringLiteral("_ai")})
                .toInt() > 0) {
            QSqlQuery q = c.executar(QStringLiteral("SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE "
                                                    "TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? AND COLUMN_NAME <> 'CRS' "
                                                    "ORDER BY ORDINAL_POSITION"),
                                     {indice.toLower()});
            while (q.next()) cols << q.value(0).toString().toUpper();
        }
    }
    colunasConhecidas().insert(chave, cols);
    return cols;
}

const qint64 LOTE = 50000;

bool &usarIndice() {
    static bool u = true;
    return u;
}

// The columns of a table, upper case; empty when there is no such table.
QStringList colunasDaTabela(Conexao &c, const QString &tabela) {
    QStringList r;
    if (c.motor() == Motor::SQLite) {
        QSqlQuery q = c.executar(QStringLiteral("PRAGMA table_info(%1)").arg(tabela));
        while (q.next()) r << q.value(1).toString().toUpper();
    } else {
        QSqlQuery q = c.executar(QStringLiteral("SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE "
                                                "TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ?"),
                                 {tabela.toLower()});
        while (q.next()) r << q.value(0).toString().toUpper();
    }
    return r;
}

// Fills an index from its table in slices of keys, the progress shown
// between them.
void encherIndice(Conexao &c, const QString &t, const QString &inserir, qint64 lote = LOTE) {
    const qint64 total = c.escalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)).toLongLong();
    const qint64 ultimo = c.escalar(QStringLiteral("SELECT MAX(CRS) FROM %1").arg(t)).toLongLong();
    const QString titulo = QStringLiteral("CRIANDO O ÍNDICE DE PESQUISA POR NOME (%1)").arg(t);
    qint64 feitos = 0;
    for (qint64 de = 0; de <= ultimo; de += lote) {
        c.executar(inserir, {de, de + lote});
        feitos = std::min(total, feitos + lote);
        if (progresso() && total > LOTE) progresso()(titulo, feitos, total);
    }
}

// SQLite: a trigram full-text table over the folded names.
IndiceNome garantirTrigrama(Conexao &c, const QString &t, const QString &indice, const QStringList &colunas) {
    const QString gatilho = indice + QStringLiteral("_AI");
    if (c.escalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name = ?"), {gatilho})
            .toInt() > 0)
        return IndiceNome::Existente;
    try {
        c.executar(QStringLiteral("CREATE VIRTUAL TABLE IF NOT EXISTS %1 USING fts5(%2, tokenize = 'trigram case_sensitive 1')")
                       .arg(indice, colunas.join(QStringLiteral(", "))));
    } catch (const ErroBanco &) {
        return IndiceNome::SemMotor;  // an SQLite without FTS5 or its trigram tokenizer: plain searches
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
    c.executar(QStringLiteral("DELETE FROM %1").arg(indice));
    encherIndice(c, t,
                 QStringLiteral("INSERT INTO %1 (rowid, %2) SELECT CRS, %3 FROM %4 WHERE CRS > ? AND CRS <= ?")
                     .arg(indice, lista, dobrados.join(QStringLiteral(", ")), t));
    // The insert trigger last: it marks the index complete.
    c.executar(QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER INSERT ON %2 BEGIN %3 END").arg(gatilho, t, inserir));
    return IndiceNome::Feito;
}

// How the side table's full-text indexes split and fold the names: in
// pairs of characters, blanks included, folded as utf8mb4_general_ci
// folds them. The engine reads a phrase of this tokenizer by every other
// pair only, and a pair across a blank ("A S") is far rarer than a pair
// of letters, so a search by a few words reads a fraction of what the
// letter-pair tokenizer made it read.
const char *const DEFINICAO_FULLTEXT = "tokenizer \"TokenRegexp\", normalizer \"NormalizerMySQLGeneralCI\"";

// MariaDB: a side table in the Mroonga engine, one full-text index a
// column. Nothing where the server lacks the engine. A table made
// another way (an earlier tokenizer, other columns) is made again.
IndiceNome garantirMroonga(Conexao &c, const QString &t, const QString &indice, const QStringList &colunas) {
    const QString gatilho = indice.toLower() + QStringLiteral("_ai");
    if (c.escalar(QStringLiteral("SELECT COUNT(*) FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = DATABASE() "
                                 "AND TRIGGER_NAME = ?"),
                  {gatilho})
                .toInt() > 0 &&
        c.escalar(QStringLiteral("SELECT COUNT(*) FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() "
                                 "AND TABLE_NAME = ? AND INDEX_TYPE = 'FULLTEXT' AND INDEX_COMMENT = ?"),
                  {indice.toLower(), QString::fromLatin1(DEFINICAO_FULLTEXT)})
                .toInt() == colunas.size() &&
        // Several rows a key and no index but the full-text ones: a table
        // keyed by CRS is made again.
        c.escalar(QStringLiteral("SELECT COUNT(*) FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() "
                                 "AND TABLE_NAME = ? AND INDEX_TYPE <> 'FULLTEXT'"),
                  {indice.toLower()})
                .toInt() == 0)
        return IndiceNome::Existente;
    if (c.escalar(QStringLiteral("SELECT COUNT(*) FROM information_schema.ENGINES WHERE ENGINE = 'Mroonga' "
                                 "AND SUPPORT IN ('YES', 'DEFAULT')"))
            .toInt() == 0)
        return IndiceNome::SemMotor;
    // Statements a server will not prepare run as they are (all of them
    // made of program constants).
    auto ddl = [&](const QString &sql) {
        QSqlQuery q(c.db());
        if (!q.exec(sql)) throw ErroBanco(q.lastError().text() + QStringLiteral(" -- ") + sql);
    };
    QStringList definicoes, novos, iguais;
    for (const QString &col : colunas) {
        definicoes << QStringLiteral("%1 TEXT").arg(col);
        novos << QStringLiteral("NEW.%1").arg(col);
        iguais << QStringLiteral("BINARY COALESCE(OLD.%1, '') = BINARY COALESCE(NEW.%1, '')").arg(col);
    }
    const QString lista = colunas.join(QStringLiteral(", "));
    ddl(QStringLiteral("DROP TABLE IF EXISTS %1").arg(indice));
    // No key of its own: each index of the engine's is files that the server
    // keeps open, for every database it serves.
    ddl(QStringLiteral("CREATE TABLE %1 (CRS BIGINT NOT NULL, %2) ENGINE = Mroonga "
                       "DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_general_ci")
            .arg(indice, definicoes.join(QStringLiteral(", "))));
    // The engine keeps no transaction, so nothing written here is undone
    // with the change that wrote it: a key gets a row for every set of names
    // it is given (by an include, or by a change of any of them, even one
    // undone later or followed by another in the same transaction), and
    // nothing is taken away, not even on a delete (one undone would leave its
    // record without names). The search still compares the register's own
    // names, so a row left over only adds a candidate; whatever names the
    // record holds have their row.
    const QString incluir = QStringLiteral("INSERT INTO %1 (CRS, %2) VALUES (NEW.CRS, %3)")
                                .arg(indice, lista, novos.join(QStringLiteral(", ")));
    const QString alterar = QStringLiteral("INSERT INTO %1 (CRS, %2) SELECT NEW.CRS, %3 FROM DUAL WHERE NOT (%4)")
                                .arg(indice, lista, novos.join(QStringLiteral(", ")),
                                     iguais.join(QStringLiteral(" AND ")));
    const QString nome = indice.toLower();
    for (const char *sufixo : {"_ad", "_au", "_ai"}) ddl(QStringLiteral("DROP TRIGGER IF EXISTS %1%2").arg(nome, QLatin1String(sufixo)));
    ddl(QStringLiteral("CREATE TRIGGER %1_au AFTER UPDATE ON %2 FOR EACH ROW %3").arg(nome, t, alterar));
    // The names first, the full-text indexes after them: the engine builds
    // an index over rows already there many times faster than it keeps one
    // row by row (a million names: seconds against minutes). Each slice is
    // written in the order of its first name column: the engine numbers
    // its rows as they come, and names that share words lying near each
    // other make a search by them read a few stretches of its lists
    // instead of the whole of them (a million names: 20 ms against 100).
    encherIndice(c, t,
                 QStringLiteral("INSERT INTO %1 (CRS, %2) SELECT CRS, %2 FROM %3 WHERE CRS > ? AND CRS <= ? ORDER BY %4")
                     .arg(indice, lista, t, colunas.first()));
    for (const QString &col : colunas)
        ddl(QStringLiteral("ALTER TABLE %1 ADD FULLTEXT INDEX FT_%2 (%2) COMMENT '%3'")
                .arg(indice, col, QString::fromLatin1(DEFINICAO_FULLTEXT)));
    // The insert trigger last: it marks the index complete.
    ddl(QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON %2 FOR EACH ROW %3").arg(gatilho, t, incluir));
    return IndiceNome::Feito;
}

}  // namespace

void definirProgressoIndice(ProgressoIndice f) { progresso() = std::move(f); }

QString definicaoIndicesNomes() {
    return QStringLiteral("trigram case_sensitive 1|") + QString::fromLatin1(DEFINICAO_FULLTEXT) +
           QStringLiteral("|varias linhas por CRS, sem chave|") + colunasPesquisaNome().join(QLatin1Char(','));
}

void usarIndiceTrigrama(bool usar) { usarIndice() = usar; }

IndiceNome garantirIndiceTrigrama(Conexao &c, const QString &tabela, const QStringList &colunas) {
    // The table is named as the schema writes it; its index's own name is upper case.
    const QString t = tabela, indice = nomeIndice(c, tabela);
    colunasConhecidas().remove(c.identidade() + QLatin1Char('|') + t.toUpper());
    if (c.motor() == Motor::SQLite) return garantirTrigrama(c, t, indice, colunas);
    // A server that refuses a step (no right to drop the side table or to
    // make triggers, say) fails it here: the caller reports it, and the
    // searches read the table (the index counts only once its insert
    // trigger, made last, is there).
    return garantirMroonga(c, t, indice, colunas);
}

IndicesNomes garantirIndicesNomes(Conexao &c) {
    IndicesNomes r;
    QStringList feitas;
    for (const EntidadeTipo *e : todasEntidades()) {
        const QString t = e->tabela;
        if (t.isEmpty() || feitas.contains(t.toUpper())) continue;
        feitas << t.toUpper();
        const QStringList existentes = colunasDaTabela(c, t);
        if (!existentes.contains(QStringLiteral("CRS"))) continue;
        QStringList colunas;
        for (const QString &col : colunasPesquisaNome())
            if (existentes.contains(col)) colunas << col;
        if (colunas.isEmpty()) continue;
        try {
            // On the embedded engine an index that fails half-made is undone
            // whole: its table alone would be read as complete.
            std::optional<Transacao> parte;
            if (c.motor() == Motor::SQLite) parte.emplace(c);
            const IndiceNome feito = garantirIndiceTrigrama(c, t, colunas);
            if (parte) parte->confirmar();
            switch (feito) {
            case IndiceNome::Feito: r.feitos << nomeIndice(c, t); break;
            case IndiceNome::SemMotor: r.semMotor = true; break;
            case IndiceNome::Existente: break;
            }
        } catch (const ErroBanco &e) {
            r.falhas << t + QStringLiteral(": ") + QString::fromUtf8(e.what());
        }
    }
    return r;
}

const QStringList &colunasPesquisaNome() {
    static const QStringList c = {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("FANTASIA"), QStringLiteral("ETIQUETA")};
    return c;
}

QString filtroTrigrama(Conexao &c, const QString &tabela, const QString &coluna, const QString &chave,
                       const QString &padraoDigitado, QVariantList &valores) {
    if (!usarIndice()) return {};
    // The pattern as the LIKE gets it: without the control characters of a
    // pasted text, at which each engine's full-text parser would stop.
    const QString padrao = textoSemControles(padraoDigitado);
    QString col = coluna.toUpper();
    if (const qsizetype ponto = col.indexOf(QLatin1Char('.')); ponto >= 0) col = col.mid(ponto + 1);
    const QStringList cols = colunasDoIndice(c, tabela);
    if (!cols.contains(col)) return {};
    const bool sqlite = c.motor() == Motor::SQLite;
    // The literal runs of the pattern; each one of three characters or
    // more must appear in a matching name (on SQLite folded as the stored
    // names, on MariaDB the index folds them itself).
    QStringList frases;
    QString trecho;
    auto fechar = [&] {
        if (trecho.size() >= 3) {
            if (sqlite) {
                QString f = dobrar(trecho);
                f.replace(QLatin1Char('"'), QStringLiteral("\"\""));
                frases << col + QStringLiteral(" : \"") + f + QLatin1Char('"');
            } else {
                frases << QStringLiteral("+\"") + trecho + QLatin1Char('"');
            }
        }
        trecho.clear();
    };
    // On MariaDB a quote or backslash ends a run too (they would end the
    // phrase).
    for (const QChar ch : padrao) {
        if (ch == QLatin1Char('%') || ch == QLatin1Char('_') ||
            (!sqlite && (ch == QLatin1Char('"') || ch == QLatin1Char('\\'))))
            fechar();
        else
            trecho += ch;
    }
    fechar();
    if (frases.isEmpty()) return {};
    if (sqlite) {
        valores << frases.join(QStringLiteral(" AND "));
        return QStringLiteral(" AND %1 IN (SELECT rowid FROM %2 WHERE %2 MATCH ?)").arg(chave, nomeIndice(c, tabela));
    }
    valores << frases.join(QLatin1Char(' '));
    return QStringLiteral(" AND %1 IN (SELECT CRS FROM %2 WHERE MATCH (%3) AGAINST (? IN BOOLEAN MODE))")
        .arg(chave, nomeIndice(c, tabela), col);
}

QString filtroNome(Conexao &c, const QString &tabela, const QString &coluna, const QString &chave,
                   const QString &padraoDigitado, QVariantList &valores, QString &dica) {
    const QString p = textoSemControles(padraoDigitado);
    QString r = QStringLiteral(" AND %1 LIKE ?").arg(coluna);
    valores << p;
    // A beginning without wildcards also bounds the column, so its index is
    // read (our LIKE of the embedded engine cannot use an index by itself);
    // any other pattern asks the name index for candidates. The LIKE decides
    // either way.
    const QString inicio = p.endsWith(QLatin1Char('%')) ? p.chopped(1) : QString();
    if (!inicio.isEmpty() && !inicio.contains(QLatin1Char('%')) && !inicio.contains(QLatin1Char('_'))) {
        r += QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(coluna);
        valores << inicio << inicio + QChar(0xFFFF);
        dica = dicaIndiceNome(c, tabela, coluna);
    } else {
        r += filtroTrigrama(c, tabela, coluna, chave, p, valores);
    }
    return r;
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
