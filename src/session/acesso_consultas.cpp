/*
 * Answers small questions from the CONFDRU settings and the KORVANDE database, one value per call.
 * Each look-up opens the connection, copies its value out and closes recordset and connection
 * before returning. A missing row is not an error: it becomes a default such as "N", 0, "0" or an
 * empty string, which callers must be ready for.
 */
#include "session/acesso_consultas.h"

#include "core/banco.h"

#include <QDate>

namespace korv::acesso {

namespace {

// Table and column are joined into the SQL text because a placeholder can stand only for a value,
// so both must be names fixed by the program. The alias V lets one line read whichever column was
// asked for. achou tells a missing row from a null value, since both return an empty QVariant.
QVariant lerConfdru(const QString &tabela, const QString &coluna, const QString &cRSS, bool *achou) {
    Conexao &c = banco(QStringLiteral("CONFDRU"));
    TEXTO_SQL = QStringLiteral("SELECT ") + coluna + QStringLiteral(" AS V FROM ") + tabela +
                QStringLiteral(" WHERE cRSS = ? AND SIT_REG = 'E'");
    Recordset rs(&c, TEXTO_SQL, {cRSS.toInt()});
    *achou = !rs.EOF_();
    QVariant v = *achou ? rs.Fields(QStringLiteral("V")) : QVariant();
    rs.Close();
    FECHAR_CONEXAO();
    return v;
}

}  // namespace

// The "N" stands for a missing row only; a row whose column is null goes through textoValor
// instead.
QString confdruTexto(const QString &tabela, const QString &coluna, const QString &cRSS) {
    bool achou = false;
    const QVariant v = lerConfdru(tabela, coluna, cRSS, &achou);
    if (!achou) return QStringLiteral("N");
    return textoValor(v);
}

qint32 confdruNumero(const QString &tabela, const QString &coluna, const QString &cRSS) {
    bool achou = false;
    const QVariant v = lerConfdru(tabela, coluna, cRSS, &achou);
    return (!achou || v.isNull()) ? 0 : v.toInt();
}

// Works in two steps: the user's row of type IDtRS = 3 gives cRS, and cRS gives the sector. If the
// first step yields 0, the second query is skipped and the result is 0.
qint32 setorUsuario(qint32 cus) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral("SELECT cRS FROM SIS_SRS_USUARIO WHERE SIT_REG = 'E' AND CUS = ? AND IDtRS = 3");
    Recordset rs(&c, TEXTO_SQL, {cus});
    const qint32 crs = (rs.EOF_() || rs.nulo(QStringLiteral("cRS"))) ? 0 : qint32(rs.numero(QStringLiteral("cRS")));
    rs.Close();
    qint32 setor = 0;
    if (crs != 0) {
        TEXTO_SQL = QStringLiteral("SELECT SETOR FROM SIS_RS_FUNCIONARIO_SETOR WHERE SIT_REG = 'E' AND cRS = ?");
        Recordset r2(&c, TEXTO_SQL, {crs});
        if (!r2.EOF_() && !r2.nulo(QStringLiteral("SETOR"))) setor = qint32(r2.numero(QStringLiteral("SETOR")));
        r2.Close();
    }
    FECHAR_CONEXAO();
    return setor;
}

qint32 deptoSetor(qint32 setor) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral(
        "SELECT DOE FROM sis_rs_empresa_diretoria_depto_setor WHERE SIT_REG = 'E' AND SETOR = ?");
    Recordset rs(&c, TEXTO_SQL, {setor});
    const qint32 r = (rs.EOF_() || rs.nulo(QStringLiteral("DOE"))) ? 0 : qint32(rs.numero(QStringLiteral("DOE")));
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

QString dataSenha(qint32 cus) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral("SELECT DT_ATUA FROM SISINI_ACESSO WHERE SIT_REG = 'E' AND CUS = ?");
    Recordset rs(&c, TEXTO_SQL, {cus});
    QString r;
    if (!rs.EOF_())
        r = rs.nulo(QStringLiteral("DT_ATUA")) ? QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
                                                : rs.texto(QStringLiteral("DT_ATUA"));
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

QString codigoInstalacao() {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    // The ordering makes the choice repeatable: with active rows 7 and 3, the first one read is 3.
    TEXTO_SQL = QStringLiteral("SELECT cRSS FROM KORVANDE_REGCLI WHERE SIT_REG = 'E' ORDER BY cRSS");
    Recordset rs(&c, TEXTO_SQL);
    const QString r = rs.EOF_() ? QStringLiteral("0") : rs.texto(QStringLiteral("cRSS"));
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

}  // namespace korv::acesso
