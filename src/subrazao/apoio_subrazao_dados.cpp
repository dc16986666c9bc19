/*
 * Supplies the user, date and time stamps of an insert and finds a legal entity by type and name.
 * The type text is matched against a fixed table list, which gives both the table to query and
 * whether its CMZ column is read. The query text goes through the global TEXTO_SQL, while the
 * result returns as plain strings independent of the recordset.
 */
#include "subrazao/apoio_subrazao_dados.h"

#include "core/banco.h"
#include "core/globais.h"
#include "session/acesso_supervisor.h"

#include <QDate>
#include <QTime>

namespace korv::subrazao {

namespace {

struct TabelaTipo {
    const char *tipo, *tabela;
    bool cmz;
};
constexpr TabelaTipo TABELAS[] = {
    {"CLIENTE", "SIS_RS_CLIENTE", true},
    {"FORNECEDOR", "SIS_RS_FORNECEDOR", true},
    {"TRANSPORTADORA", "SIS_RS_TRANSPORTADORA", true},
    {"CONTABILIDADE", "SIS_RS_CONTABILIDADE", false},
    {"FUNCIONARIO", "SIS_RS_FUNCIONARIO", false},
};

// The match is exact and case-sensitive. The pointer leads into a constant array, so it stays
// valid for the whole run.
const TabelaTipo *tabelaDo(const QString &tipo) {
    for (const TabelaTipo &t : TABELAS)
        if (tipo == QLatin1String(t.tipo)) return &t;
    return nullptr;
}

}  // namespace

QVariant usuarioCarimbo() {
    // A code of zero or less becomes a null value, so the stamp holds no user instead of a false
    // 0.
    const qint32 cus = usuarioDaSessao();
    return cus > 0 ? QVariant(cus) : QVariant();
}

QString dataCarimbo() {
    return DATA_SISTEMA_SQL.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) : DATA_SISTEMA_SQL;
}

QString horaCarimbo() { return QTime::currentTime().toString(QStringLiteral("HH:mm:ss")); }

bool tipoComTabela(const QString &tipo) { return tabelaDo(tipo) != nullptr; }

std::optional<EntidadeEscolhida> lerEntidade(Conexao &c, const QString &tipo, const QString &nome,
                                             const QVariant &chave) {
    const TabelaTipo *t = tabelaDo(tipo);
    if (!t) return std::nullopt;
    QVariantList valores{nome};
    // Bound second because the CRS placeholder comes after the name's in the statement.
    if (chave.isValid()) valores << chave;
    // The IS NULL test is needed because NULL <> 4 is not true in SQL: without it, rows with no
    // IDcRS would drop out.
    TEXTO_SQL = QStringLiteral("SELECT RAZAO_SOCIAL, CRS, IDcRS, IDtRS%1 FROM %2 "
                               "WHERE RAZAO_SOCIAL = ? AND (IDcRS IS NULL OR IDcRS <> 4)%3 ORDER BY CRS")
                    .arg(t->cmz ? QStringLiteral(", CMZ") : QString(), QLatin1String(t->tabela),
                         chave.isValid() ? QStringLiteral(" AND CRS = ?") : QString());
    Recordset rs(&c, TEXTO_SQL, valores);
    std::optional<EntidadeEscolhida> r;
    if (!rs.EOF_()) {
        r = EntidadeEscolhida{rs.texto(QStringLiteral("RAZAO_SOCIAL")), rs.texto(QStringLiteral("CRS")),
                              rs.texto(QStringLiteral("IDtRS")), rs.texto(QStringLiteral("IDcRS")),
                              t->cmz ? rs.texto(QStringLiteral("CMZ")) : QString()};
    }
    rs.Close();
    return r;
}

}  // namespace korv::subrazao
