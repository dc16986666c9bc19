/*
 * Turns the screen's texts into database values and runs one INSERT and one UPDATE, with the
 * placeholders filled by position.
 */
#include "session/rcfi_log_dados.h"

#include "core/banco.h"
#include "core/globais.h"

#include <QDate>
#include <QTime>

namespace korv {

QString prioridadeRcfi(bool superAlta, bool alta, bool media) {
    // The first true flag wins, from the highest priority down.
    if (superAlta) return QStringLiteral("SUPER ALTA");
    if (alta) return QStringLiteral("ALTA");
    if (media) return QStringLiteral("MEDIA");
    return QStringLiteral("BAIXA");
}

qint64 gravarPedidoRcfi(const PedidoRcfi &p) {
    // "483" becomes the number 483, while "" or "NOVO" becomes null rather than 0.
    auto numero = [](const QString &t) {
        bool ok = false;
        const qint64 n = t.toLongLong(&ok);
        return ok ? QVariant(n) : QVariant();
    };
    auto texto = [](const QString &t) { return t.isEmpty() ? QVariant() : QVariant(t); };
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral(
        "INSERT INTO KORVANDE_RCFI (CMS, CFS, PRI, ASSUNTO, DETALHE_ASSUNTO, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 970, 'E')");
    c.executar(TEXTO_SQL, {numero(p.cms), numero(p.cfs), p.prioridade, texto(p.assunto), texto(p.detalhe), numero(p.cus),
                           p.data, QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))});
    // Asked on the connection that ran the insert and before FECHAR_CONEXAO, so the number is that
    // of the new row.
    const qint64 nr = c.ultimoIdDe(QStringLiteral("KORVANDE_RCFI"));
    FECHAR_CONEXAO();
    return nr;
}

// Rows already closed keep their date and time, because the filter takes only SIT_REG 'E'; a
// second call finds nothing left to change.
void fecharSessoesLog(qint32 cus) {
    Conexao &c = banco(QStringLiteral("KORVANDE_LOG"));
    TEXTO_SQL = QStringLiteral(
        "UPDATE KORVANDE_LOG SET DT_FECHA = ?, HR_FECHA = ?, SIT_REG = 'F' WHERE SIT_REG = 'E' AND CUS = ?");
    c.executar(TEXTO_SQL, {QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")),
                           QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), cus});
    FECHAR_CONEXAO();
}

}  // namespace korv
