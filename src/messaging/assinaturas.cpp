/*
 * Stores a user's event subscriptions for supervisors only, as one insert per accepted event
 * inside a single transaction, so that the rows stand or fall together.
 */
#include "messaging/assinaturas.h"

#include "core/banco.h"
#include "core/transacao_repetida.h"
#include "session/acesso_supervisor.h"

namespace korv {

const QList<int> &eventosAssinaveis() {
    static const QList<int> e = {1, 2, 8, 9, 10};
    return e;
}

bool gravarAssinaturas(const QString &cusDestino, const QString &nome, const QList<int> &eventos) {
    if (!exigirSupervisor()) return false;
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    emTransacao(c, [&] {
        for (int e : eventos) {
            // A code outside the list is skipped without a word and the result is still true: {2,
            // 3, 8} writes rows for 2 and 8.
            if (!eventosAssinaveis().contains(e)) continue;
            TEXTO_SQL = QStringLiteral(
                "INSERT INTO sis_correio_sistema_usuario (IDtAS, cUS_Dest, DESTINATARIO, SIT_REG) VALUES (?, ?, ?, 'E')");
            c.executar(TEXTO_SQL, {QString::number(e),
                                   cusDestino.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(cusDestino),
                                   nome.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(nome)});
        }
    });
    FECHAR_CONEXAO();
    return true;
}

}  // namespace korv
