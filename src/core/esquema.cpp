#include "core/esquema.h"

#include "core/banco.h"
#include "core/busca_nomes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <optional>

namespace korv {

namespace {

struct Semeador {
    QString nome;
    Base base;
    std::function<void(Conexao &)> f;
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

// Columns of a CREATE TABLE statement that the existing table lacks are
// added, so that a database made by an older version keeps up with the
// schema.
void completarColunas(Conexao &c, const QString &criar) {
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
    QSqlQuery q = c.executar(c.motor() == Motor::SQLite ? QStringLiteral("PRAGMA table_info(%1)").arg(tabela)
                                                        : QStringLiteral("SHOW COLUMNS FROM %1").arg(tabela));
    const int campo = c.motor() == Motor::SQLite ? 1 : 0;
    while (q.next()) {
        const QString nome = q.value(campo).toString().toUpper();
        existentes.insert(nome);
        tipos.insert(nome, q.value(campo + 1).toString());
    }
    if (existentes.isEmpty()) return;

    static const QRegularExpression restricao(
        QStringLiteral("^(PRIMARY|UNIQUE|KEY|INDEX|CONSTRAINT|FOREIGN|CHECK)\\b"), QRegularExpression::CaseInsensitiveOption);
    for (QString def : defs) {
        if (restricao.match(def).hasMatch()) continue;
        const QString coluna = def.section(QLatin1Char(' '), 0, 0).trimmed();
        if (coluna.isEmpty()) continue;
        if (existentes.contains(coluna.toUpper())) {
            const QString alargar = alargarColuna(c.motor(), tabela, def, tipos.value(coluna.toUpper()));
            if (!alargar.isEmpty()) c.executar(alargar);
            continue;
        }
        if (def.contains(QLatin1String("PRIMARY KEY"), Qt::CaseInsensitive)) continue;
        if (!def.contains(QLatin1String("DEFAULT"), Qt::CaseInsensitive))
            def.replace(QRegularExpression(QStringLiteral("\\s+NOT\\s+NULL"), QRegularExpression::CaseInsensitiveOption),
                        QString());
        c.executar(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(tabela, def));
    }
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

void registrarSemeador(const QString &nome, Base base, std::function<void(Conexao &)> f) {
    for (auto &s : semeadores())
        if (s.nome == nome) {
            s.base = base;
            s.f = std::move(f);
            return;
        }
    semeadores().append({nome, base, std::move(f)});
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

void aplicarEsquema(Conexao &c, Base base) {
    // Stations that start together on an empty database take turns: on
    // SQLite the whole schema is one transaction (its write lock is taken
    // at the start, so the next station waits and then finds every table
    // made); on MariaDB, where each table commits by itself, a named lock.
    TravaNomeada vez(c, QStringLiteral("korvande_esquema:") + c.identidade(), 600);
    std::optional<Transacao> tudo;
    if (c.motor() == Motor::SQLite) tudo.emplace(c);
    const QString raiz = base == Base::Principal ? QStringLiteral(":/db") : QStringLiteral(":/db/cep");
    QStringList comandos;
    for (const QString &arq : arquivos(raiz + QStringLiteral("/schema"))) comandos << separarComandos(lerRecurso(arq));
    for (const auto &t : tabelasCalculadas())
        if (t.base == base) comandos << t.ddl();
    for (const QString &cmd : comandos) {
        const QString ddl = traduzirDdl(c, cmd);
        c.executar(ddl);
        completarColunas(c, ddl);
    }
    const QStringList sementes = arquivos(raiz + QStringLiteral("/seed"));
    if (!sementes.isEmpty()) {
        Transacao t(c);
        for (const QString &arq : sementes)
            for (const QString &cmd : separarComandos(lerRecurso(arq))) c.executar(traduzirDdl(c, cmd));
        t.confirmar();
    }
    for (auto &s : semeadores()) {
        if (s.base != base) continue;
        Transacao t(c);
        s.f(c);
        t.confirmar();
    }
    // The name index of every register, kept by triggers from then on.
    if (base == Base::Principal) garantirIndicesNomes(c);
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

void prepararBancos() {
    // Every settings file is read before any connection, so that a station
    // that lacks several of them is told of all of them at once.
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
        aplicarEsquema(*CONEXAO_BANCO, cep ? Base::Cep : Base::Principal);
    }
    FECHAR_CONEXAO();
}

}  // namespace korv
