#include "core/busca_nomes.h"
#include "core/texto_pesquisa.h"

#include "core/entidades.h"
#include "core/sqlite_funcoes.h"
#include "core/transacao_repetida.h"

#include <QSqlError>
#include <QSqlQuery>

#include <QHash>
#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace korv {

namespace {

ProgressoIndice &progresso() {
    static ProgressoIndice f;
    return f;
}

QString nomeIndice(Conexao &c, const QString &tabela) {
    return tabela.toUpper() + (c.motor() == Motor::SQLite ? QStringLiteral("_TRIGRAMA") : QStringLiteral("_NOMES"));
}

QString definicaoInnodb();

// The condition that finds a trigger of the server by the table it is on
// (the table's name, then the trigger's, bound): the catalogue then opens
// that table alone. By the trigger's schema and name it opens every table
// of every database on the server to read their triggers.
QString gatilhoDaTabela() {
    return QStringLiteral("EVENT_OBJECT_SCHEMA = DATABASE() AND EVENT_OBJECT_TABLE = ? AND TRIGGER_NAME = ?");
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
        // The side table counts once its insert trigger (made last) is
        // there; its comment names how it was made and its columns.
        if (c.escalar(QStringLiteral("SELECT COUNT(*) FROM information_schema.TRIGGERS WHERE ") + gatilhoDaTabela(),
                      {tabela.toLower(), indice.toLower() + QStringLiteral("_ai")})
                .toInt() > 0) {
            const QString marca = definicaoInnodb() + QLatin1Char('|');
            const QString comentario =
                c.escalar(QStringLiteral("SELECT TABLE_COMMENT FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                                         "AND TABLE_NAME = ? AND UPPER(ENGINE) = 'INNODB'"),
                          {indice.toLower()})
                    .toString();
            if (comentario.startsWith(marca))
                cols = comentario.mid(marca.size()).toUpper().split(QLatin1Char(','), Qt::SkipEmptyParts);
        }
    }
    colunasConhecidas().insert(chave, cols);
    return cols;
}

const qint64 LOTE = 50000;
// On the server a slice is some 18 rows of the side table a key.
const qint64 LOTE_SERVIDOR = 20000;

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
// between them; `fatia` writes the rows of the keys above its first value
// up to its second. Returns the highest key it found at its start.
qint64 encherIndice(Conexao &c, const QString &t, const std::function<void(qint64, qint64)> &fatia, qint64 lote = LOTE) {
    const qint64 total = c.escalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)).toLongLong();
    const qint64 ultimo = c.escalar(QStringLiteral("SELECT MAX(CRS) FROM %1").arg(t)).toLongLong();
    const QString titulo = QStringLiteral("CRIANDO O ÍNDICE DE PESQUISA POR NOME (%1)").arg(t);
    qint64 feitos = 0;
    for (qint64 de = 0; de <= ultimo; de += lote) {
        fatia(de, de + lote);
        feitos = std::min(total, feitos + lote);
        if (progresso() && total > LOTE) progresso()(titulo, feitos, total);
    }
    return ultimo;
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
    const QString encher = QStringLiteral("INSERT INTO %1 (rowid, %2) SELECT CRS, %3 FROM %4 WHERE CRS > ? AND CRS <= ?")
                               .arg(indice, lista, dobrados.join(QStringLiteral(", ")), t);
    encherIndice(c, t, [&](qint64 de, qint64 ate) { c.executar(encher, {de, ate}); });
    // The insert trigger last: it marks the index complete.
    c.executar(QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER INSERT ON %2 BEGIN %3 END").arg(gatilho, t, inserir));
    return IndiceNome::Feito;
}

// MariaDB: a side table in InnoDB, so that it is written in the very
// transaction that writes the names (undone with it, run again with it)
// and reaches every node of a Galera cluster with that transaction. A row
// for every third character of a name, holding the name from there on,
// cut to TRECHO characters (compared as the name column compares, in the
// database's collation): a literal run of three characters or more that a
// name holds starts one, two or three characters before one of these
// places, so the rows that begin with the run, with the run less its first
// character or with the run less its first two are the names' candidates,
// read as three ranges of the table's key.
const int PASSO = 3;
const int TRECHO = 24;
// The longest name column of a register (the schema's VARCHAR(150)); the
// places of a name past it would never be read.
const int MAXIMO = 150;
// Columns by their number in the side table: the index of the column in
// colunasPesquisaNome, from 1.
int numeroColuna(const QString &col) { return int(colunasPesquisaNome().indexOf(col.toUpper())) + 1; }

QString definicaoInnodb() {
    return QStringLiteral("InnoDB, a cada %1 caracteres, %2 caracteres, chave (COLUNA, TRECHO, CRS, POSICAO)")
        .arg(PASSO)
        .arg(TRECHO);
}

// The places 0, PASSO, 2 × PASSO … of a name, as a derived table P (I).
QString posicoes() {
    return QStringLiteral("(WITH RECURSIVE P (I) AS (SELECT 0 UNION ALL SELECT I + %1 FROM P WHERE I + %1 < %2) "
                          "SELECT I FROM P) P")
        .arg(PASSO)
        .arg(MAXIMO);
}

// The names of a row (`de` the trigger's NEW or OLD) as a derived table V
// (C, N): the column's number and its value.
QString nomesDaLinha(const QString &de, const QStringList &colunas) {
    QStringList partes;
    for (const QString &col : colunas)
        partes << (partes.isEmpty() ? QStringLiteral("SELECT %1 AS C, %2.%3 AS N") : QStringLiteral("SELECT %1, %2.%3"))
                      .arg(numeroColuna(col))
                      .arg(de, col);
    return QStringLiteral("(") + partes.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") V");
}

// The side table's rows of a row's names (`de` NEW or OLD): C, TRECHO, I.
QString linhasDosNomes(const QString &de, const QStringList &colunas) {
    return QStringLiteral("SELECT V.C, SUBSTRING(V.N, P.I + 1, %1) AS TRECHO, P.I FROM %2 JOIN %3 ON P.I < CHAR_LENGTH(V.N)")
        .arg(TRECHO)
        .arg(posicoes(), nomesDaLinha(de, colunas));
}

IndiceNome garantirInnodb(Conexao &c, const QString &t, const QString &indice, const QStringList &colunas) {
    const QString nome = indice.toLower();
    const QString marca = definicaoInnodb() + QStringLiteral("|") + colunas.join(QLatin1Char(','));
    if (c.escalar(QStringLiteral("SELECT COUNT(*) FROM information_schema.TRIGGERS WHERE ") + gatilhoDaTabela(),
                  {t.toLower(), nome + QStringLiteral("_ai")})
                .toInt() > 0 &&
        c.escalar(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                                 "AND TABLE_NAME = ? AND UPPER(ENGINE) = 'INNODB' AND TABLE_COMMENT = ?"),
                  {nome, marca})
                .toInt() > 0)
        return IndiceNome::Existente;
    // Statements a server will not prepare run as they are (all of them
    // made of program constants).
    auto ddl = [&](const QString &sql) {
        QSqlQuery q(c.db());
        if (!q.exec(sql)) throw ErroBanco(q.lastError().text() + QStringLiteral(" -- ") + sql);
    };
    for (const char *sufixo : {"_ai", "_au", "_ad"}) ddl(QStringLiteral("DROP TRIGGER IF EXISTS %1%2").arg(nome, QLatin1String(sufixo)));
    // An earlier side table (another engine, other columns) goes whole.
    ddl(QStringLiteral("DROP TABLE IF EXISTS %1").arg(indice));
    // The database's own collation, the one the name columns compare by.
    ddl(QStringLiteral("CREATE TABLE %1 (COLUNA TINYINT NOT NULL, TRECHO VARCHAR(%2) NOT NULL, CRS INT NOT NULL, "
                       "POSICAO SMALLINT NOT NULL, PRIMARY KEY (COLUNA, TRECHO, CRS, POSICAO)) ENGINE = InnoDB COMMENT = '%3'")
            .arg(indice)
            .arg(TRECHO)
            .arg(marca));
    // A row's rows go by their whole key, made from the names it had: no
    // other index to keep, and on a cluster the key of every row written
    // or removed is what two nodes' transactions are compared by. A change
    // that leaves every name as it was (to the byte) writes nothing here.
    QStringList iguais{QStringLiteral("NEW.CRS <=> OLD.CRS")};
    for (const QString &col : colunas) iguais << QStringLiteral("BINARY NEW.%1 <=> BINARY OLD.%1").arg(col);
    const QString incluir = QStringLiteral("INSERT IGNORE INTO %1 (COLUNA, TRECHO, CRS, POSICAO) SELECT D.C, D.TRECHO, NEW.CRS, D.I "
                                           "FROM (%2) D")
                                .arg(indice, linhasDosNomes(QStringLiteral("NEW"), colunas));
    const QString apagar = QStringLiteral("DELETE X FROM %1 X JOIN (%2) D ON X.COLUNA = D.C AND X.TRECHO = D.TRECHO "
                                          "AND X.CRS = OLD.CRS AND X.POSICAO = D.I")
                               .arg(indice, linhasDosNomes(QStringLiteral("OLD"), colunas));
    ddl(QStringLiteral("CREATE TRIGGER %1_ad AFTER DELETE ON %2 FOR EACH ROW %3").arg(nome, t, apagar));
    ddl(QStringLiteral("CREATE TRIGGER %1_au AFTER UPDATE ON %2 FOR EACH ROW IF NOT (%3) THEN %4; %5; END IF")
            .arg(nome, t, iguais.join(QStringLiteral(" AND ")), apagar, incluir));
    // The rows there, in slices of keys, each its own transaction (on a
    // cluster a write set of a bounded size), run again on a deadlock. A
    // change made meanwhile already goes through the triggers above: the
    // slice reads the row as it stands once the change is done, and a row
    // both write is written once.
    QStringList partes;
    for (const QString &col : colunas)
        partes << QStringLiteral("SELECT %1, SUBSTRING(A.%2, P.I + 1, %3), A.CRS, P.I FROM %4 A JOIN %5 "
                                 "ON P.I < CHAR_LENGTH(A.%2) WHERE A.CRS > ? AND A.CRS <= ?")
                      .arg(numeroColuna(col))
                      .arg(col)
                      .arg(TRECHO)
                      .arg(t, posicoes());
    const QString encher = QStringLiteral("INSERT IGNORE INTO %1 (COLUNA, TRECHO, CRS, POSICAO) ").arg(indice) +
                           partes.join(QStringLiteral(" UNION ALL "));
    auto fatia = [&](qint64 de, qint64 ate) {
        QVariantList v;
        for (int i = 0; i < colunas.size(); ++i) v << de << ate;
        // Inside a caller's transaction (which the statements that make
        // the triggers end on the server anyway) a slice is a statement.
        if (c.emTransacao()) c.executar(encher, v);
        else emTransacao(c, [&] { c.executar(encher, v); });
    };
    const qint64 ultimo = encherIndice(c, t, fatia, LOTE_SERVIDOR);
    // The insert trigger last: it marks the index complete. Making it waits
    // for every transaction that wrote the table without it; the rows they
    // added past the slices are then read once more.
    ddl(QStringLiteral("CREATE TRIGGER %1_ai AFTER INSERT ON %2 FOR EACH ROW %3").arg(nome, t, incluir));
    fatia(ultimo, std::numeric_limits<int>::max());
    // The table's statistics at once: until the server gathers them by
    // itself, its optimizer takes the new table for empty and reads the
    // whole register for a search (a million names: 350 ms against 40).
    QSqlQuery analise(c.db());
    if (!analise.exec(QStringLiteral("ANALYZE TABLE %1").arg(indice)))
        throw ErroBanco(analise.lastError().text() + QStringLiteral(" -- ANALYZE TABLE ") + indice);
    while (analise.next()) {
    }
    return IndiceNome::Feito;
}

}  // namespace

void definirProgressoIndice(ProgressoIndice f) { progresso() = std::move(f); }

QString definicaoIndicesNomes() {
    return QStringLiteral("trigram case_sensitive 1|") + definicaoInnodb() + QLatin1Char('|') +
           colunasPesquisaNome().join(QLatin1Char(','));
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
    return garantirInnodb(c, t, indice, colunas);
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
    // The literal runs of the pattern, each of which a matching name holds.
    // On MariaDB a backslash ends a run too (the LIKE's escape: what follows
    // it is literal, and the runs around it still are).
    QStringList trechos;
    QString trecho;
    auto fechar = [&] {
        if (trecho.size() >= 3) trechos << trecho;
        trecho.clear();
    };
    for (const QChar ch : padrao) {
        if (ch == QLatin1Char('%') || ch == QLatin1Char('_') || (!sqlite && ch == QLatin1Char('\\')))
            fechar();
        else
            trecho += ch;
    }
    fechar();
    if (trechos.isEmpty()) return {};
    if (sqlite) {
        // Every run of three characters or more, folded as the stored names.
        QStringList frases;
        for (const QString &t : std::as_const(trechos)) {
            QString f = dobrar(t);
            f.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            frases << col + QStringLiteral(" : \"") + f + QLatin1Char('"');
        }
        valores << frases.join(QStringLiteral(" AND "));
        return QStringLiteral(" AND %1 IN (SELECT rowid FROM %2 WHERE %2 MATCH ?)").arg(chave, nomeIndice(c, tabela));
    }
    // The longest run (in characters, as the server counts them), and the
    // side table's rows that begin with it or with it less its first one or
    // two characters; the server folds them as it folds the names.
    std::vector<char32_t> maior;
    for (const QString &t : std::as_const(trechos)) {
        const auto u = t.toStdU32String();
        if (u.size() > maior.size()) maior.assign(u.begin(), u.end());
    }
    if (maior.size() < size_t(PASSO)) return {};
    QStringList faixas;
    for (int i = 0; i < PASSO; ++i) {
        const size_t n = std::min<size_t>(TRECHO, maior.size() - size_t(i));
        valores << QString::fromUcs4(maior.data() + i, qsizetype(n)) + QLatin1Char('%');
        faixas << QStringLiteral("TRECHO LIKE ?");
    }
    return QStringLiteral(" AND %1 IN (SELECT CRS FROM %2 WHERE COLUNA = %3 AND (%4))")
        .arg(chave, nomeIndice(c, tabela))
        .arg(numeroColuna(col))
        .arg(faixas.join(QStringLiteral(" OR ")));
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
