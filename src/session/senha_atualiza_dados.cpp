/*
 * Loads a user's access row and later writes a new login and password hash over it, the row as
 * loaded being what the write is checked against.
 */
#include "session/senha_atualiza_dados.h"

#include "core/banco.h"
#include "core/globais.h"

#include <QDate>

namespace korv {

LinhaCarregada lerAcessoParaRenovar(qint32 cus) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    LinhaCarregada l = carregarLinha(c, QStringLiteral("SISINI_ACESSO"), {QStringLiteral("CUS")}, {cus},
                                     {QStringLiteral("ACESSO"), QStringLiteral("USUARIO"), QStringLiteral("SIT_REG")});
    FECHAR_CONEXAO();
    return l;
}

void renovarSenhaAcesso(const LinhaCarregada &lida, const QString &hash, const QString &usuario) {
    // DATA_SISTEMA_SQL gives the date where it is set; only when it is empty does this machine's
    // own clock decide, written as year, month and day.
    const QString hoje =
        DATA_SISTEMA_SQL.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) : DATA_SISTEMA_SQL;
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    // A row gone since it was loaded refuses the change.
    if (lida.vazia()) throw AlteracaoRecusada({});
    gravarAlteracaoSo(c, lida,
                      {{QStringLiteral("ACESSO"), hash}, {QStringLiteral("USUARIO"), usuario},
                       {QStringLiteral("SIT_REG"), QStringLiteral("E")}},
                      {{QStringLiteral("DT_ATUA"), hoje}});
    FECHAR_CONEXAO();
}

}  // namespace korv
