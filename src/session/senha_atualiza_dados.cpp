#include "session/senha_atualiza_dados.h"

#include "core/banco.h"
#include "core/globais.h"

#include <QDate>

namespace korv {

void renovarSenhaAcesso(qint32 cus, const QString &hash, const QString &usuario) {
    const QString hoje =
        DATA_SISTEMA_SQL.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) : DATA_SISTEMA_SQL;
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral("UPDATE SISINI_ACESSO SET ACESSO = ?, USUARIO = ?, DT_ATUA = ?, SIT_REG = 'E' WHERE CUS = ?");
    c.executar(TEXTO_SQL, {hash, usuario, hoje, cus});
    FECHAR_CONEXAO();
}

}  // namespace korv
