#include "support/grafia_nomes.h"

#include "core/comandos_observados.h"
#include "support/banco_teste.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <mutex>

namespace korv::teste {

QString pastaModeloSqlite();  // banco_teste.cpp

namespace {

thread_local int g_suspenso = 0;

// Spelling of the schema: every table of the main and postal-code
// databases as the program creates them, with its columns.
struct Grafia {
    QHash<QString, QSet<QString>> tabelas;                   // lower -> as written
    QHash<QString, QHash<QString, QSet<QString>>> colunas;  // lower table -> lower column -> as written
};

std::mutex g_mutex;

const Grafia &grafia() {
    static const Grafia g = [] {
        Grafia r;
        const QString pasta = pastaModeloSqlite();
        for (const char *arq : {"principal.db", "cep.db"}) {
            const QString nome = QStringLiteral("korv_grafia_") + QString::fromLatin1(arq);
            {
                QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
                d.setDatabaseName(QDir(pasta).filePath(QString::fromLatin1(arq)));
                d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
                if (d.open()) {
                    QSqlQuery q(d);
                    QStringList tabelas;
                    q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"));
                    while (q.next()) tabelas << q.value(0).toString();
                    for (const QString &t : tabelas) {
                        r.tabelas[t.toLower()].insert(t);
                        QSqlQuery c(d);
                        c.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(t));
                        while (c.next()) {
                            const QString col = c.value(1).toString();
                            r.colunas[t.toLower()][col.toLower()].insert(col);
                        }
                    }
                }
                d.close();
            }
            QSqlDatabase::removeDatabase(nome);
        }
        return r;
    }();
    return g;
}

// Text of the statement without its quoted texts and comments.
QString semTextos(const QString &sql) {
    QString r;
    r.reserve(sql.size());
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            int j = i + 1;
            while (j < sql.size()) {
                if (sql[j] == c && j + 1 < sql.size() && sql[j + 1] == c) j += 2;
                else if (sql[j] == c) break;
                else ++j;
            }
            r += QLatin1Char(' ');
            i = j;
        } else if (c == QLatin1Char('-') && i + 1 < sql.size() && sql[i + 1] == QLatin1Char('-')) {
            while (i < sql.size() && sql[i] != QLatin1Char('\n')) ++i;
            r += QLatin1Char(' ');
        } else {
            r += c;
        }
    }
    return r;
}

}  // namespace

SemVerificarGrafia::SemVerificarGrafia() { ++g_suspenso; }
SemVerificarGrafia::~SemVerificarGrafia() { --g_suspenso; }

QStringList grafiasErradas(const QString &sql) {
    const Grafia &g = grafia();
    static const QRegularExpression palavra(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
    struct Nome {
        QString texto;
        bool depoisDeAs;
    };
    QList<Nome> nomes;
    const QString limpo = semTextos(sql);
    QString anterior;
    for (auto it = palavra.globalMatch(limpo); it.hasNext();) {
        const auto m = it.next();
        // A number's exponent or a placeholder's neighbour is no name.
        if (m.capturedStart() > 0 && limpo[m.capturedStart() - 1].isDigit()) continue;
        nomes.append({m.captured(), anterior.compare(QLatin1String("AS"), Qt::CaseInsensitive) == 0});
        anterior = m.captured();
    }
    QStringList erros;
    QList<QString> tabelas;  // lower names of the statement's tables
    for (const Nome &n : nomes) {
        const QString baixo = n.texto.toLower();
        const auto t = g.tabelas.constFind(baixo);
        // The state tables of the postal-code database (two letters) share
        // their names with the aliases statements give.
        if (t == g.tabelas.cend() || n.texto.size() <= 2) continue;
        tabelas << baixo;
        if (!t->contains(n.texto))
            erros << QStringLiteral("tabela %1 -> %2").arg(n.texto, QStringList(t->values()).join(QLatin1Char('|')));
    }
    for (const Nome &n : nomes) {
        if (n.depoisDeAs) continue;
        const QString baixo = n.texto.toLower();
        if (g.tabelas.contains(baixo)) continue;
        QSet<QString> formas;
        for (const QString &t : tabelas) {
            const auto cols = g.colunas.value(t);
            const auto c = cols.constFind(baixo);
            if (c != cols.cend()) formas.unite(*c);
        }
        if (!formas.isEmpty() && !formas.contains(n.texto))
            erros << QStringLiteral("coluna %1 -> %2").arg(n.texto, QStringList(formas.values()).join(QLatin1Char('|')));
    }
    erros.removeDuplicates();
    return erros;
}

void verificarGrafiaDosComandos() {
    {
        // Read now, before any test: making the databases it is read from
        // in the middle of a test would close that test's connections.
        SemVerificarGrafia fora;
        grafia();
    }
    // On SQLite, whose catalogue keeps each name as the schema wrote it: a
    // MariaDB server with lower_case_table_names=1 hands back the names it
    // lists in small letters, and the statements built from that list
    // would be taken for misspelt ones. The SQLite runs of the tests run
    // the same statements.
    observarComandos([](const Conexao &c, const QString &sql) {
        if (g_suspenso > 0 || c.motor() != Motor::SQLite) return;
        static QSet<QString> vistos;
        {
            std::lock_guard<std::mutex> vez(g_mutex);
            if (vistos.contains(sql)) return;
        }
        QStringList erros;
        {
            SemVerificarGrafia fora;  // the spelling's own making runs statements
            erros = grafiasErradas(sql);
        }
        std::lock_guard<std::mutex> vez(g_mutex);
        vistos.insert(sql);
        if (!erros.isEmpty())
            ADD_FAILURE() << "nome escrito de outro modo que no esquema: " << erros.join(QStringLiteral("; ")).toStdString()
                          << "\n  em: " << sql.toStdString();
    });
}

}  // namespace korv::teste
