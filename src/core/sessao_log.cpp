#include "core/sessao_log.h"

#include "core/banco.h"

#include <QDateTime>

namespace korv {

void FECHAR_KORVANDE_LOG(const QString &tipo, qint32 cus) {
    Conexao &c = banco(QStringLiteral("KORVANDE_LOG"));
    const QDateTime agora = QDateTime::currentDateTime();
    TEXTO_SQL = QStringLiteral(
        "UPDATE KORVANDE_LOG SET DT_FECHA = ?, HR_FECHA = ?, SIT_REG = 'F' "
        "WHERE SIT_REG = 'E' AND TIPO_LOG = ? AND CUS = ?");
    c.executar(TEXTO_SQL, {agora.date().toString(QStringLiteral("yyyy-MM-dd")),
                           agora.time().toString(QStringLiteral("HH:mm:ss")), tipo, cus});
    FECHAR_CONEXAO();
}

}  // namespace korv
