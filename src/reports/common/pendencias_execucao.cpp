// The run keys of the grouped views' work table and the removal of the runs
// that their stations left behind.
#include "reports/common/pendencias.h"

#include "core/banco.h"
#include "core/globais.h"
#include "platform/sistema.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSet>
#include <utility>

namespace korv {

namespace {

// How old a run's key must be before any station takes its rows for left
// behind: a run fills, reads and removes its groups within one action of
// its screen, which no action outlasts by hours.
constexpr qint64 IDADE_ABANDONO = 24 * 60 * 60;

// The database server's time (seconds since 1970): every station reads
// the same clock, whatever its own says.
qint64 agoraNoServidor(Conexao &c) {
    TEXTO_SQL = c.motor() == Motor::SQLite ? QStringLiteral("SELECT CAST(strftime('%s', 'now') AS INTEGER)")
                                           : QStringLiteral("SELECT UNIX_TIMESTAMP()");
    return c.escalar(TEXTO_SQL).toLongLong();
}

// A station as a run key names it: 8 hexadecimal digits of a digest of its
// computer's name, whatever its case (a computer's name can be longer than
// the key's column leaves room for).
QString marcaDaEstacao(const QString &computador) {
    const QByteArray d = QCryptographicHash::hash(computador.toUpper().toUtf8(), QCryptographicHash::Sha1);
    return QString::fromLatin1(d.toHex().left(8));
}

// A run key as novaExecucao makes it: its start and its station's mark;
// false for any other text (the keys of other programs and of earlier
// versions, which are never removed here).
bool lerExecucao(const QString &chave, qint64 &inicio, QString &estacao) {
    const QStringList partes = chave.split(QLatin1Char('.'));
    if (partes.size() != 3 || partes[0].size() != 8 || partes[1].size() != 12 || partes[2].size() != 8) return false;
    bool ok[3] = {};
    inicio = partes[0].toLongLong(&ok[0], 16);
    partes[1].toLongLong(&ok[1], 16);
    partes[2].toLongLong(&ok[2], 16);
    estacao = partes[2];
    return ok[0] && ok[1] && ok[2];
}

}  // namespace

void descartarExecucoesAbandonadas(Conexao &c, qint32 cus, const QString &estacao, qint64 agora) {
    // The runs the table holds, read without a lock: a run being filled
    // right now is never waited for, nor its rows locked.
    TEXTO_SQL = QStringLiteral("SELECT DISTINCT CUS, EXECUCAO FROM zxtemp_relderec");
    std::vector<std::pair<qint32, QString>> deixadas;
    const QString marca = marcaDaEstacao(estacao);
    {
        Recordset rs(&c, TEXTO_SQL);
        for (; !rs.EOF_(); rs.MoveNext()) {
            const qint32 dono = qint32(rs.valor(0).toLongLong());
            const QString chave = rs.valor(1).toString();
            qint64 inicio = 0;
            QString daEstacao;
            if (!lerExecucao(chave, inicio, daEstacao)) continue;
            const bool velha = agora - inicio > IDADE_ABANDONO;
            const bool daMesma = dono == cus && daEstacao == marca;
            if (velha || daMesma) deixadas.emplace_back(dono, chave);
        }
        rs.Close();
    }
    for (const auto &[dono, chave] : deixadas) descartarGrupos(c, dono, chave);
}

QString novaExecucao(Conexao &c, qint32 cus) {
    const qint64 agora = agoraNoServidor(c);
    const QString estacao = NOME_COMPUTADOR();
    // The first run of a user on this station since it started: what an
    // earlier start of the station left behind for the user is removed, and
    // any station's run of any user that is a day old.
    static QSet<QString> feitas;
    const QString marca = c.identidade() + QLatin1Char('|') + QString::number(cus) + QLatin1Char('|') + estacao;
    if (!feitas.contains(marca)) {
        descartarExecucoesAbandonadas(c, cus, estacao, agora);
        feitas.insert(marca);
    }
    const quint64 sorteio = QRandomGenerator::system()->generate64() & 0xFFFFFFFFFFFFull;
    return QStringLiteral("%1.%2.%3")
        .arg(quint64(agora), 8, 16, QLatin1Char('0'))
        .arg(sorteio, 12, 16, QLatin1Char('0'))
        .arg(marcaDaEstacao(estacao));
}

}  // namespace korv
