#include "core/esquema.h"

#include "core/banco.h"
#include "core/busca_nomes.h"
#include "platform/cursor_espera.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QThread>
#include <optional>

namespace korv {

namespace {

struct Semeador {
    QString nome;
    Base base;
    std::function<void(Conexao &)> f;
    int versao = 1;
};

QList<Semeador> &semeadores() {
    static QList<Semeador> l;
    return l;
}

struct TabelasCalculadas {
    QString nome;
    Base base;
    std::function<QStringList()> ddl;
};

QList<TabelasCalculadas> &tabelasCalculadas() {
    static QList<TabelasCalculadas> l;
    return l;
}

QStringList arquivos(const QString &pasta) {
    QDir d(pasta);
    QStringList l = d.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (auto &n : l) n = d.filePath(n);
    return l;
}

QString lerRecurso(const QString &caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) throw ErroBanco(QStringLiteral("recurso ausente: ") + caminho);
    return QString::fromUtf8(f.readAll());
}

QString &pastaPropria(Base base) {
    static QString principal, cep;
    return base == Base::Principal ? principal : cep;
}

// Where a base's "schema" and "seed" folders are read from.
QString raizEsquema(Base base) {
    if (!pastaPropria(base).isEmpty()) return pastaPropria(base);
    return base == Base::Principal ? QStringLiteral(":/db") : QStringLiteral(":/db/cep");
}

// The table that holds each base's stamp (one row a base). Made by the
// pass itself, so it is no part of the digest.
const char *const TABELA_CARIMBO = "KORVANDE_ESQUEMA";

QString nomeBase(Base base) { return base == Base::Principal ? QStringLiteral("PRINCIPAL") : QStringLiteral("CEP"); }

// Raised when anything the pass does changes in a way its inputs do not
// show (how it completes tables, the stamp's own table).
const char *const VERSAO_PASSO = "1";

// Names (upper case) of the tables and of the indexes the database has.
QSet<QString> tabelasExistentes(Conexao &c) {
    QSet<QString> r;
    QSqlQuery q = c.executar(c.motor() == Motor::SQLite
                                 ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")
                                 : QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE()"));
    while (q.next()) r.insert(q.value(0).toString().toUpper());
    return r;
}

QSet<QString> indicesExistentes(Conexao &c) {
    QSet<QString> r;
    QSqlQuery q = c.executar(c.motor() == Motor::SQLite
                                 ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'")
                                 : QStringLiteral("SELECT DISTINCT INDEX_NAME FROM information_schema.STATISTICS "
                                                  "WHERE TABLE_SCHEMA = DATABASE()"));
    while (q.next()) r.insert(q.value(0).toString().toUpper());
    return r;
}

// The name a CREATE TABLE or CREATE INDEX statement makes, and whether it
// is a table; empty for any other statement.
QString nomeCriado(const QString &ddl, bool *tabela) {
    static const QRegularExpression criar(
        QStringLiteral("^\\s*CREATE\\s+(?:UNIQUE\\s+)?(TABLE|INDEX)\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?([A-Za-z0-9_]+)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = criar.match(ddl);
    if (!m.hasMatch()) return {};
    *tabela = m.captured(1).compare(QLatin1String("TABLE"), Qt::CaseInsensitive) == 0;
    return m.captured(2);
}

// Columns of a CREATE TABLE statement that the existing table lacks are
// added, so that a database made by an older version keeps up with the
// schema.
void completarColunas(Conexao &c, const QString &criar, RelatorioEsquema *rel) {
    static const QRegularExpression cabeca(
        QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?([A-Za-z0-9_]+)\\s*\\("),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = cabeca.match(criar);
    if (!m.hasMatch()) return;
    const QString tabela = m.captured(1);
    const int ini = m.capturedEnd(0);
    const int fim = criar.lastIndexOf(QLatin1Char(')'));
    if (fim <= ini) return;
    QStringList defs;
    QString atual;
    int nivel = 0;
    for (QChar ch : criar.mid(ini, fim - ini)) {
        if (ch == QLatin1Char('(')) ++nivel;
        if (ch == QLatin1Char(')')) --nivel;
        if (ch == QLatin1Char(',') && nivel == 0) {
            defs << atual.trimmed();
            atual.clear();
        } else {
            atual += ch;
        }
    }
    if (!atual.trimmed().isEmpty()) defs << atual.trimmed();

    QSet<QString> existentes;
    QHash<QString, QString> tipos;
    // Whether the server's table has a primary key (the embedded engine's
    // tables always have their row number).
    bool temChave = c.motor() == Motor::SQLite;
    QSqlQuery q = c.executar(c.motor() == Motor::SQLite ? QStringLiteral("PRAGMA table_info(%1)").arg(tabela)
                                                        : QStringLiteral("SHOW COLUMNS FROM %1").arg(tabela));
    const int campo = c.motor() == Motor::SQLite ? 1 : 0;
    while (q.next()) {
        const QString nome = q.value(campo).toString().toUpper();
        existentes.insert(nome);
        tipos.insert(nome, q.value(campo + 1).toString());
        if (c.motor() == Motor::MySQL && q.value(3).toString() == QLatin1String("PRI")) temChave = true;
    }
    if (existentes.isEmpty()) return;

    // Columns an older version named otherwise: renamed, their values kept,
    // before anything is added (the key of the order lines is named as the
    // finance module that shares the table names it, the key of the fiscal
    // book rows as the suite's own book table names it, the production
    // kinds' key as the products' rows refer to it).
    static const struct {
        const char *tabela, *antiga, *nova;
    } renomeadas[] = {{"FIN_OCC_ARQPEDIDO_DETALHE", "ID", "IDOCC"},
                      {"FISCAL_ARQSF_RELNOTA", "ID", "IDpCtB"},
                      {"SIS_PRODUTO_ESTOQUEZTR_PRODUCAO", "IDPRODUCAO", "CPE"}};
    for (const auto &r : renomeadas) {
        const QString antiga = QLatin1String(r.antiga), nova = QLatin1String(r.nova);
        if (tabela.toUpper() != QLatin1String(r.tabela) || !existentes.contains(antiga) ||
            existentes.contains(nova.toUpper()))
            continue;
        c.executar(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3").arg(tabela, antiga, nova));
        existentes.remove(antiga);
        // The names found are kept in capitals, a new name in mixed case too.
        existentes.insert(nova.toUpper());
        tipos.insert(nova.toUpper(), tipos.take(antiga));
        if (rel) rel->alterados << QStringLiteral("COLUNA %1.%2 RENOMEADA PARA %3").arg(tabela, antiga, nova);
    }

    static const QRegularExpression restricao(
        QStringLiteral("^(PRIMARY|UNIQUE|KEY|INDEX|CONSTRAINT|FOREIGN|CHECK)\\b"), QRegularExpression::CaseInsensitiveOption);
    QStringList novas, nomesNovas;
    for (QString def : defs) {
        if (restricao.match(def).hasMatch()) continue;
        const QString coluna = def.section(QLatin1Char(' '), 0, 0).trimmed();
        if (coluna.isEmpty()) continue;
        if (existentes.contains(coluna.toUpper())) {
            const QString alargar = alargarColuna(c.motor(), tabela, def, tipos.value(coluna.toUpper()));
            if (!alargar.isEmpty()) {
                c.executar(alargar);
                if (rel) rel->alterados << QStringLiteral("COLUNA %1.%2 ALARGADA").arg(tabela, coluna);
            }
            continue;
        }
        // A key column is added only to a server's table that has no key of
        // its own (a cluster's replication needs one in every table); the
        // rows get their numbers as it is added.
        if (def.contains(QLatin1String("PRIMARY KEY"), Qt::CaseInsensitive)) {
            if (temChave) continue;
            temChave = true;
            novas << def;
            nomesNovas << coluna;
            continue;
        }
        if (!def.contains(QLatin1String("DEFAULT"), Qt::CaseInsensitive))
            def.replace(QRegularExpression(QStringLiteral("\\s+NOT\\s+NULL"), QRegularExpression::CaseInsensitiveOption),
                        QString());
        novas << def;
        nomesNovas << coluna;
    }
    if (novas.isEmpty()) return;
    // The server takes every new column of a table in one statement (each
    // ALTER is a change of the table's definition of its own); the embedded
    // engine one at a time.
    if (c.motor() == Motor::MySQL)
        c.executar(QStringLiteral("ALTER TABLE %1 ADD COLUMN ").arg(tabela) + novas.join(QStringLiteral(", ADD COLUMN ")));
    else
        for (const QString &def : std::as_const(novas)) c.executar(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(tabela, def));
    if (rel)
        for (const QString &coluna : std::as_const(nomesNovas))
            rel->alterados << QStringLiteral("COLUNA %1.%2 ACRESCENTADA").arg(tabela, coluna);
}

}  // namespace

QString alargarColuna(Motor motor, const QString &tabela, const QString &def, const QString &tipoAtual) {
    // Only the server keeps a text column to its declared width; the embedded
    // engine stores any length whatever the declaration says.
    if (motor == Motor::SQLite) return {};
    static const QRegularExpression largura(QStringLiteral("^\\S+\\s+VARCHAR\\s*\\(\\s*(\\d+)\\s*\\)"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression atual(QStringLiteral("^\\s*varchar\\s*\\(\\s*(\\d+)\\s*\\)\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const auto novo = largura.match(def);
    const auto antigo = atual.match(tipoAtual);
    if (!novo.hasMatch() || !antigo.hasMatch()) return {};
    if (antigo.captured(1).toInt() >= novo.captured(1).toInt()) return {};
    return QStringLiteral("ALTER TABLE %1 MODIFY COLUMN %2").arg(tabela, def);
}

QStringList separarComandos(const QString &texto) {
    QStringList r;
    QString atual;
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    for (QString l : linhas) {
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
        const QString t = l.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1String("--"))) continue;
        atual += l + QLatin1Char('\n');
        if (t.endsWith(QLatin1Char(';'))) {
            atual = atual.trimmed();
            atual.chop(1);
            r << atual;
            atual.clear();
        }
    }
    if (!atual.trimmed().isEmpty()) r << atual.trimmed();
    return r;
}

QString traduzirDdl(const Conexao &c, const QString &ddl) {
    QString s = ddl;
    static const QRegularExpression criar(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+"),
                                          QRegularExpression::CaseInsensitiveOption);
    const bool ehTabela = criar.match(s).hasMatch();
    if (c.motor() == Motor::SQLite) {
        s.replace(QStringLiteral("%PK%"), QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"));
        if (ehTabela) {
            static const QRegularExpression texto(
                QStringLiteral("\\b((?:VAR)?CHAR\\s*\\(\\s*\\d+\\s*\\)|(?:LONG|MEDIUM|TINY)?TEXT(?![A-Za-z0-9_]))"),
                QRegularExpression::CaseInsensitiveOption);
            s.replace(texto, QStringLiteral("\\1 COLLATE KCI"));
        }
        return c.traduzir(s);
    }
    s.replace(QStringLiteral("%PK%"), QStringLiteral("INT NOT NULL AUTO_INCREMENT PRIMARY KEY"));
    if (ehTabela) s += QStringLiteral(" ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci");
    return s;
}

void registrarSemeador(const QString &nome, Base base, std::function<void(Conexao &)> f, int versao) {
    for (auto &s : semeadores())
        if (s.nome == nome) {
            s.base = base;
            s.f = std::move(f);
            s.versao = versao;
            return;
        }
    semeadores().append({nome, base, std::move(f), versao});
}

void registrarTabelas(const QString &nome, Base base, std::function<QStringList()> ddl) {
    for (auto &t : tabelasCalculadas())
        if (t.nome == nome) {
            t.base = base;
            t.ddl = std::move(ddl);
            return;
        }
    tabelasCalculadas().append({nome, base, std::move(ddl)});
}

QStringList nomesSemeadores() {
    QStringList r;
    for (const auto &s : semeadores()) r << s.nome;
    return r;
}

QStringList nomesTabelasCalculadas() {
    QStringList r;
    for (const auto &t : tabelasCalculadas()) r << t.nome;
    return r;
}

void definirPastaEsquema(Base base, const QString &pasta) { pastaPropria(base) = pasta; }

QString carimboEsquema(Base base) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    auto parte = [&h](const QString &rotulo, const QByteArray &dados) {
        h.addData(rotulo.toUtf8());
        h.addData(QByteArray::number(dados.size()));
        h.addData(dados);
    };
    parte(QStringLiteral("passo"), VERSAO_PASSO);
    parte(QStringLiteral("programa"), KORVANDE_VERSAO);
    parte(QStringLiteral("base"), nomeBase(base).toUtf8());
    const QString raiz = raizEsquema(base);
    QStringList arqs = arquivos(raiz + QStringLiteral("/schema")) + arquivos(raiz + QStringLiteral("/seed"));
    // The reference geography the main base's seeder reads.
    if (base == Base::Principal) {
        QDirIterator it(QStringLiteral(":/db/ibge"), QDir::Files);
        QStringList ibge;
        while (it.hasNext()) ibge << it.next();
        ibge.sort();
        arqs << ibge;
    }
    for (const QString &arq : arqs) {
        QFile f(arq);
        if (!f.open(QIODevice::ReadOnly)) throw ErroBanco(QStringLiteral("recurso ausente: ") + arq);
        // Named by folder and file ("schema/010_razao.sql"), wherever they are read from.
        const QFileInfo info(arq);
        parte(info.dir().dirName() + QLatin1Char('/') + info.fileName(), f.readAll());
    }
    for (const auto &t : tabelasCalculadas())
        if (t.base == base) parte(QStringLiteral("tabelas:") + t.nome, t.ddl().join(QLatin1Char('\n')).toUtf8());
    for (const auto &sm : semeadores())
        if (sm.base == base) parte(QStringLiteral("semeador:") + sm.nome, QByteArray::number(sm.versao));
    if (base == Base::Principal) parte(QStringLiteral("indices"), definicaoIndicesNomes().toUtf8());
    return QString::fromLatin1(h.result().toHex());
}

QString carimboGravado(Conexao &c, Base base) {
    try {
        return c.escalar(QStringLiteral("SELECT CARIMBO FROM %1 WHERE BASE = ?").arg(QLatin1String(TABELA_CARIMBO)),
                         {nomeBase(base)})
            .toString();
    } catch (const ErroSemResposta &) {
        throw;  // not read: no answer tells whether the database is up to date
    } catch (const ErroRegistroEmUso &) {
        throw;
    } catch (const ErroBanco &) {
        return {};  // a database made before stamps, or empty
    }
}

namespace {
// How long a station waits for another's pass of the schema, in seconds.
constexpr int ESPERA_ESQUEMA = 600;

void semear(Conexao &c, Base base, RelatorioEsquema *rel) {
    const QStringList sementes = arquivos(raizEsquema(base) + QStringLiteral("/seed"));
    if (!sementes.isEmpty()) {
        Transacao t(c);
        for (const QString &arq : sementes)
            for (const QString &cmd : separarComandos(lerRecurso(arq))) {
                QSqlQuery q = c.executar(traduzirDdl(c, cmd));
                if (rel) rel->sementes += std::max(0, q.numRowsAffected());
            }
        t.confirmar();
    }
    for (auto &s : semeadores()) {
        if (s.base != base) continue;
        Transacao t(c);
        s.f(c);
        t.confirmar();
    }
}
}  // namespace

void semearBase(Conexao &c, Base base) { semear(c, base, nullptr); }

namespace {
// The schema's turn across the nodes of a Galera cluster, where the named
// lock holds on its node only: a row of the guards' table taken when the
// pass begins (its value the server's time of the take) and let go at its
// end; a pass on another node waits for it as for the lock. A row older
// than the longest wait was left by a pass that ended halfway, and is
// taken over. Nothing on one server or on the embedded engine.
class VezEntreNos {
public:
    VezEntreNos(Conexao &c, int segundos) : m_c(c) {
        if (c.motor() != Motor::MySQL || !c.emCluster()) return;
        c.executar(QStringLiteral("CREATE TABLE IF NOT EXISTS KORVANDE_GUARDA (NOME VARCHAR(64) NOT NULL PRIMARY KEY, "
                                  "VEZ INT NOT NULL DEFAULT 0)"));
        const CursorOcupado ocupado;
        QElapsedTimer espera;
        espera.start();
        for (;;) {
            try {
                c.executar(QStringLiteral("DELETE FROM KORVANDE_GUARDA WHERE NOME = ? AND VEZ < UNIX_TIMESTAMP() - ?"),
                           {NOME, segundos});
                if (c.executar(QStringLiteral("INSERT IGNORE INTO KORVANDE_GUARDA (NOME, VEZ) VALUES (?, UNIX_TIMESTAMP())"),
                               {NOME})
                        .numRowsAffected() == 1) {
                    m_tomada = true;
                    return;
                }
            } catch (const ErroConflitoTravas &) {
                // Another node's pass took it at the same moment.
            }
            if (espera.elapsed() >= qint64(segundos) * 1000)
                throw ErroRegistroEmUso(QStringLiteral("vez do esquema em uso em outro nó do cluster"));
            QThread::msleep(1000);
        }
    }
    ~VezEntreNos() {
        if (!m_tomada || m_c.perdida()) return;
        try {
            m_c.executar(QStringLiteral("DELETE FROM KORVANDE_GUARDA WHERE NOME = ?"), {NOME});
        } catch (...) {
        }
    }
    VezEntreNos(const VezEntreNos &) = delete;
    VezEntreNos &operator=(const VezEntreNos &) = delete;

private:
    static inline const QString NOME = QStringLiteral("korvande_esquema");
    Conexao &m_c;
    bool m_tomada = false;
};
}  // namespace

void aplicarEsquema(Conexao &c, Base base, RelatorioEsquema *rel) {
    // Stations that start together on an empty database take turns: on
    // SQLite the whole schema is one transaction (its write lock is taken
    // at the start, so the next station waits and then finds every table
    // made); on MariaDB, where each table commits by itself, a named lock.
    // The pass is no user's save: the stations wait for it whole, not the
    // station's short wait for a record.
    const EsperaDeTravas longa(c, ESPERA_ESQUEMA);
    TravaNomeada vez(c, QStringLiteral("korvande_esquema:") + c.identidade(), ESPERA_ESQUEMA);
    const VezEntreNos vezEntreNos(c, ESPERA_ESQUEMA);
    std::optional<Transacao> tudo;
    if (c.motor() == Motor::SQLite) tudo.emplace(c);
    const QString raiz = raizEsquema(base);
    const QString carimbo = carimboEsquema(base);
    QStringList comandos;
    for (const QString &arq : arquivos(raiz + QStringLiteral("/schema"))) comandos << separarComandos(lerRecurso(arq));
    for (const auto &t : tabelasCalculadas())
        if (t.base == base) comandos << t.ddl();
    QSet<QString> tabelas, indices;
    if (rel) {
        tabelas = tabelasExistentes(c);
        indices = indicesExistentes(c);
    }
    for (const QString &cmd : comandos) {
        const QString ddl = traduzirDdl(c, cmd);
        bool ehTabela = false;
        const QString nome = rel ? nomeCriado(ddl, &ehTabela) : QString();
        c.executar(ddl);
        if (!nome.isEmpty()) {
            QSet<QString> &conhecidos = ehTabela ? tabelas : indices;
            if (!conhecidos.contains(nome.toUpper())) {
                rel->criados << (ehTabela ? QStringLiteral("TABELA ") : QStringLiteral("ÍNDICE ")) + nome;
                conhecidos.insert(nome.toUpper());
            }
        }
        completarColunas(c, ddl, rel);
    }
    semear(c, base, rel);
    // The name index of every register, kept by triggers from then on. One
    // that cannot be made leaves its register's searches reading the
    // table; the administrator's report names it.
    if (base == Base::Principal) {
        const IndicesNomes r = garantirIndicesNomes(c);
        if (rel) {
            for (const QString &n : r.feitos) rel->criados << QStringLiteral("ÍNDICE DE PESQUISA POR NOME ") + n;
            for (const QString &f : r.falhas)
                rel->falhas << QStringLiteral("ÍNDICE DE PESQUISA POR NOME NÃO CRIADO (AS PESQUISAS LERÃO A TABELA) ") + f;
            if (r.semMotor)
                rel->avisos << QStringLiteral("O SQLITE NÃO TEM O TOKENIZADOR trigram: AS PESQUISAS POR NOME LERÃO AS TABELAS");
        }
    }
    // The stamp last: a pass that failed before it is applied again.
    const QString tabela = QString::fromLatin1(TABELA_CARIMBO);
    c.executar(traduzirDdl(c, QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (BASE VARCHAR(20) NOT NULL PRIMARY KEY, "
                                             "CARIMBO VARCHAR(64) NOT NULL, VERSAO VARCHAR(20), APLICADO_EM VARCHAR(19))")
                                  .arg(tabela)));
    {
        Transacao t(c);
        c.executar(QStringLiteral("DELETE FROM %1 WHERE BASE = ?").arg(tabela), {nomeBase(base)});
        c.executar(QStringLiteral("INSERT INTO %1 (BASE, CARIMBO, VERSAO, APLICADO_EM) VALUES (?, ?, ?, ?)").arg(tabela),
                   {nomeBase(base), carimbo, QStringLiteral(KORVANDE_VERSAO),
                    QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
        t.confirmar();
    }
    if (tudo) tudo->confirmar();
}

namespace {
// Keys the system never passes may lack their file; these may not.
bool chaveNecessaria(const QString &chave) {
    return chave == QLatin1String("KORVANDE") || chave == QLatin1String("KORVANDE_DOC") ||
           chave == QLatin1String("KORVANDE_LOG") || chave == QLatin1String("CONFDRU") ||
           chave == QLatin1String("KORVANDE18_CEP");
}
}  // namespace

namespace {

// Every physical database of the settings files once, with its base: the
// postal-code database its own, every other the main one. Every settings
// file is read before any connection, so that a station that lacks several
// of them is told of all of them at once.
void paraCadaBanco(const std::function<void(Conexao &, Base)> &f) {
    QStringList falhas;
    bool faltaNecessario = false;
    QSet<QString> lidos;
    for (const QString &chave : chavesConhecidas()) {
        const QString caminho = QDir(pastaConfiguracao()).filePath(arquivoDaChave(chave));
        ValoresConexao v;
        QString motivo;
        const bool lido = lidos.contains(caminho) || lerArquivoConfiguracao(caminho, v, &motivo);
        if (!lido && !falhas.contains(motivo)) falhas << motivo;
        if (!lido && chaveNecessaria(chave)) faltaNecessario = true;
        if (lido) lidos.insert(caminho);
    }
    if (faltaNecessario) throw ErroBanco(falhas.join(QLatin1Char('\n')));
    QSet<QString> feitos;
    for (const QString &chave : chavesConhecidas()) {
        const bool cep = chave == QLatin1String("CEP") || chave == QLatin1String("KORVANDE18_CEP");
        CONECTAR_BANCO(chave);
        if (!CONEXAO_ABERTA || !CONEXAO_BANCO) {
            if (chaveNecessaria(chave)) {
                const QString motivo = motivoUltimaFalhaConexao();
                throw ErroBanco(motivo.isEmpty() ? QStringLiteral("banco não conectado: ") + chave : motivo);
            }
            continue;
        }
        const QString marca = CONEXAO_BANCO->identidade() + (cep ? QStringLiteral("#cep") : QStringLiteral("#principal"));
        if (feitos.contains(marca)) continue;
        feitos.insert(marca);
        Conexao &c = *CONEXAO_BANCO;
        f(c, cep ? Base::Cep : Base::Principal);
    }
    FECHAR_CONEXAO();
}

QString descreverBanco(Conexao &c) {
    if (c.motor() == Motor::SQLite) return QDir::toNativeSeparators(c.db().databaseName());
    return QStringLiteral("%1 NO SERVIDOR %2").arg(c.db().databaseName(), c.db().hostName());
}

}  // namespace

void prepararBancos() {
    paraCadaBanco([](Conexao &c, Base base) {
        const QString esperado = carimboEsquema(base);
        QString gravado;
        try {
            gravado = carimboGravado(c, base);
        } catch (const ErroSemResposta &e) {
            // A stamp not read (a server gone meanwhile, a node of a cluster
            // cut off from the others) says nothing of the database's version.
            throw ErroSemResposta(QStringLiteral("O SERVIDOR DO BANCO DE DADOS ") + descreverBanco(c) +
                                  QStringLiteral(" NÃO RESPONDEU (") + QString::fromUtf8(e.what()) +
                                  QStringLiteral("). NADA FOI ALTERADO NO BANCO. TENTE DE NOVO DAQUI A POUCO; SE O "
                                                 "SERVIDOR CONTINUAR SEM RESPONDER, AVISE O RESPONSÁVEL PELA REDE."));
        }
        if (gravado == esperado) return;
        if (c.motor() == Motor::SQLite) {
            // The embedded default brings itself up to date. A station that
            // waited for another's pass (as long as a pass takes) finds it done.
            {
                const EsperaDeTravas longa(c, ESPERA_ESQUEMA);
                Transacao vez(c);
                if (carimboGravado(c, base) == esperado) {
                    vez.confirmar();
                    return;
                }
                aplicarEsquema(c, base);
                vez.confirmar();
            }
            return;
        }
        // A shared server is updated by its administrator only: the
        // stations' accounts have data rights alone, and thirty stations
        // must not take turns at the schema.
        throw ErroBanco(QStringLiteral("O BANCO DE DADOS ") + descreverBanco(c) +
                        QStringLiteral(" NÃO ESTÁ ATUALIZADO PARA ESTA VERSÃO DO SISTEMA KORVANDE (") +
                        QStringLiteral(KORVANDE_VERSAO) +
                        QStringLiteral("). NADA FOI ALTERADO NO BANCO.\nO ADMINISTRADOR DO BANCO DEVE ATUALIZÁ-LO, "
                                       "UMA VEZ, EXECUTANDO NUM COMPUTADOR COM ESTA VERSÃO DO PROGRAMA:\n"
                                       "    korvande --atualizar-banco\n"
                                       "COM UMA PASTA DE CONFIGURAÇÃO (KORVANDE_DIR) CUJOS ARQUIVOS USEM A CONTA DE "
                                       "ADMINISTRAÇÃO DO BANCO. DEPOIS, ABRA O SISTEMA DE NOVO."));
    });
}

int atualizarBancos(QTextStream &saida) {
    int codigo = 0;
    try {
        paraCadaBanco([&](Conexao &c, Base base) {
            saida << "BANCO " << descreverBanco(c) << " (" << (base == Base::Principal ? "PRINCIPAL" : "CEP") << ")\n";
            const QString antes = carimboGravado(c, base);
            RelatorioEsquema r;
            try {
                aplicarEsquema(c, base, &r);
            } catch (const ErroBanco &e) {
                for (const QString &l : std::as_const(r.criados)) saida << "  CRIADO: " << l << "\n";
                for (const QString &l : std::as_const(r.alterados)) saida << "  ALTERADO: " << l << "\n";
                saida << "  NÃO FOI POSSÍVEL ATUALIZAR ESTE BANCO: " << QString::fromUtf8(e.what()) << "\n"
                      << "  O BANCO NÃO FOI MARCADO COMO ATUALIZADO; AS ESTAÇÕES CONTINUARÃO RECUSANDO-O.\n";
                saida.flush();
                codigo = 1;
                return;
            }
            for (const QString &l : std::as_const(r.criados)) saida << "  CRIADO: " << l << "\n";
            for (const QString &l : std::as_const(r.alterados)) saida << "  ALTERADO: " << l << "\n";
            if (r.sementes > 0) saida << "  DADOS INICIAIS ACRESCENTADOS: " << r.sementes << " LINHAS\n";
            for (const QString &l : std::as_const(r.falhas)) saida << "  NÃO FOI POSSÍVEL: " << l << "\n";
            for (const QString &l : std::as_const(r.avisos)) saida << "  AVISO: " << l << "\n";
            if (r.criados.isEmpty() && r.alterados.isEmpty() && r.sementes == 0 && r.falhas.isEmpty())
                saida << "  NADA A CRIAR OU ALTERAR\n";
            saida << (antes == carimboEsquema(base) ? "  JÁ ESTAVA NESTA VERSÃO: " : "  ATUALIZADO PARA ESTA VERSÃO: ")
                  << carimboEsquema(base).left(16) << "\n";
            saida.flush();
            if (!r.falhas.isEmpty() && codigo == 0) codigo = 2;
        });
    } catch (const ErroBanco &e) {
        saida << "NÃO FOI POSSÍVEL ABRIR OS BANCOS DE DADOS: " << QString::fromUtf8(e.what()) << "\n";
        codigo = 1;
    }
    saida.flush();
    return codigo;
}

}  // namespace korv
