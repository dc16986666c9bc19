/*
 * Two lookups add the same version filter to their own SELECT and hand it, with its values, to one
 * helper that reads a single row and returns it as text.
 */
#include "session/painel_info_dados.h"

#include "core/banco.h"
#include "core/globais.h"

#include <QDate>
#include <QTime>

namespace korv {

namespace {

// The placeholders are filled by position, so each value list must begin with maior, menor, rev,
// cms.
const char *const VERSAO = " WHERE SIT_REG = 'E' AND MAIOR = ? AND MENOR = ? AND REV = ? AND CMS = ?";

// A date of 5 March 2024 with "14:07:09" gives "05/03/2024 - 14:07:09"; without a row, r stays
// empty.
QString quandoAtualizou(Conexao &c, const QString &sql, const QVariantList &v) {
    Recordset rs(&c, sql, v);
    QString r;
    if (!rs.EOF_())
        r = rs.Fields(QStringLiteral("DT_ATUA")).toDate().toString(QStringLiteral("dd/MM/yyyy")) +
            QStringLiteral(" - ") + QTime::fromString(rs.texto(QStringLiteral("HR_ATUA")), QStringLiteral("HH:mm:ss"))
                                        .toString(QStringLiteral("HH:mm:ss"));
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

}  // namespace

QString atualizacaoVersaoModulo(int maior, int menor, int rev, int cms) {
    return quandoAtualizou(banco(QStringLiteral("KORVANDE_DOC")),
                           QStringLiteral("SELECT DT_ATUA, HR_ATUA FROM korvande18_modulo_atversao") +
                               QLatin1String(VERSAO) + QStringLiteral(" ORDER BY NR_ATVERSAO"),
                           {maior, menor, rev, cms});
}

QString atualizacaoVersaoComputador(int maior, int menor, int rev, int cms, int cCUDRU) {
    // cCUDRU is the fifth value because its condition follows the four of VERSAO.
    return quandoAtualizou(banco(QStringLiteral("KORVANDE")),
                           QStringLiteral("SELECT DT_ATUA, HR_ATUA FROM korvande_computador_atversao") +
                               QLatin1String(VERSAO) + QStringLiteral(" AND cCUDRU = ? ORDER BY NR_ATVERSAO"),
                           {maior, menor, rev, cms, cCUDRU});
}

}  // namespace korv
