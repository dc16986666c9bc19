/*
 * Loads states and municipalities from two embedded CSV files and inserts them in batches. States
 * are read first because they fill the map from state code to region, which the municipalities
 * then use for their own region. Running it again is harmless to existing rows, since INSERT
 * IGNORE passes over those whose key is already there.
 */
#include "address/semeador_ibge.h"

#include "core/banco.h"

#include <QFile>
#include <QHash>
#include <QSqlQuery>

namespace korv {

namespace {

// Returns the data rows split at every comma; quotes have no special meaning, so a field can't
// contain a comma. The first non-blank line is dropped as the heading, and trimming also removes
// the carriage return of Windows line ends. A file that can't be opened throws.
QList<QStringList> lerCsv(const QString &caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) throw ErroBanco(QStringLiteral("arquivo não encontrado: ") + caminho);
    QList<QStringList> linhas;
    bool cabecalho = true;
    for (const QByteArray &l : f.readAll().split('\n')) {
        const QString s = QString::fromUtf8(l).trimmed();
        if (s.isEmpty()) continue;
        if (cabecalho) {
            cabecalho = false;
            continue;
        }
        linhas << s.split(QLatin1Char(','));
    }
    return linhas;
}

// Matches the region name exactly, case included; 0 means no match, and the callers store that as
// null.
int codigoRegiao(const QString &regiao) {
    static const QHash<QString, int> r = {{QStringLiteral("Norte"), 1},   {QStringLiteral("Nordeste"), 2},
                                          {QStringLiteral("Sudeste"), 3}, {QStringLiteral("Sul"), 4},
                                          {QStringLiteral("Centro-Oeste"), 5}};
    return r.value(regiao, 0);
}

// Inserts rows in groups (one statement per group), adding only the missing.
void inserirEmLotes(Conexao &c, const QString &cabeca, int colunas, const QList<QVariantList> &linhas) {
    // With 250 rows this runs three statements, of 100, 100 and 50 rows; an empty list runs none.
    const int porLote = 100;
    // For two columns this builds "(?, ?)". Values are bound by position, so every row must hold
    // exactly `colunas` values in the order of the column list in `cabeca`.
    QString um = QStringLiteral("(") + QStringLiteral("?, ").repeated(colunas - 1) + QStringLiteral("?)");
    for (int i = 0; i < linhas.size(); i += porLote) {
        const int n = qMin(porLote, int(linhas.size()) - i);
        QStringList grupos;
        QVariantList valores;
        for (int j = 0; j < n; ++j) {
            grupos << um;
            valores += linhas[i + j];
        }
        c.executar(cabeca + grupos.join(QStringLiteral(", ")), valores);
    }
}

}  // namespace

void semearGeografia(Conexao &c) {
    const QList<QStringList> arqEstados = lerCsv(QStringLiteral(":/db/ibge/estados.csv"));
    const QList<QStringList> arqMunicipios = lerCsv(QStringLiteral(":/db/ibge/municipios.csv"));
    // Complete already: nothing to add (the usual case after the first start).
    const qint64 estados = c.escalar(QStringLiteral("SELECT COUNT(*) FROM ZTR_UF")).toLongLong();
    const qint64 cidades = c.escalar(QStringLiteral("SELECT COUNT(*) FROM ZTR_CIDADE")).toLongLong();
    const qint64 ddds = c.escalar(QStringLiteral("SELECT COUNT(*) FROM ZTR_CIDADE_DDD")).toLongLong();
    // One short count is enough to send all three tables through the inserts again.
    if (estados >= arqEstados.size() && cidades >= arqMunicipios.size() && ddds >= arqMunicipios.size()) return;

    QHash<int, int> regiaoDoEstado;
    QList<QVariantList> ufs;
    for (const QStringList &l : arqEstados) {
        // Field 5 is read below, so a row with fewer than six fields is skipped.
        if (l.size() < 6) continue;
        const int cuf = l[0].toInt();
        const int reg = codigoRegiao(l[5]);
        regiaoDoEstado[cuf] = reg;
        ufs << QVariantList{cuf, l[1], l[2].toUpper(), 1058, reg ? QVariant(reg) : QVariant(), QStringLiteral("E")};
    }
    inserirEmLotes(c, QStringLiteral("INSERT IGNORE INTO ZTR_UF (cUF, UF, ESTADO, cPAIS, cREGIAO, SIT_REG) VALUES "), 6,
                   ufs);

    QList<QVariantList> cids, tel;
    for (const QStringList &l : arqMunicipios) {
        if (l.size() < 8) continue;
        const int cmun = l[0].toInt();
        const int cuf = l[5].toInt();
        // A state code absent from the map gives 0, so the city is still inserted, with a null
        // region.
        const int reg = regiaoDoEstado.value(cuf);
        cids << QVariantList{cmun, l[1].toUpper(), cuf, reg ? QVariant(reg) : QVariant(), QStringLiteral("E")};
        // A municipality with an empty area code gets its city row but no row in ZTR_CIDADE_DDD.
        if (!l[7].isEmpty()) tel << QVariantList{cmun, l[7]};
    }
    inserirEmLotes(c, QStringLiteral("INSERT IGNORE INTO ZTR_CIDADE (cMun, CIDADE, cUF, cREGIAO, SIT_REG) VALUES "), 5,
                   cids);
    inserirEmLotes(c, QStringLiteral("INSERT IGNORE INTO ZTR_CIDADE_DDD (cMun, DDD) VALUES "), 2, tel);
}

}  // namespace korv
