#include "settings/seguranca_tela_dados.h"

#include "core/banco.h"
#include "core/configuracoes.h"
#include "core/globais.h"
#include "core/transacao_repetida.h"
#include "session/codigo_instalacao.h"

namespace korv {

qint64 linhaSeguranca() {
    const qint32 cRSS = codigoInstalacao().toInt();
    auto buscar = [&] {
        Conexao &c = banco(QStringLiteral("CONFDRU"));
        TEXTO_SQL = QStringLiteral("SELECT ID FROM CONFDRU_SEGURANCA WHERE cRSS = ? AND SIT_REG = 'E' ORDER BY ID");
        Recordset rs(&c, TEXTO_SQL, {cRSS});
        const qint64 id = rs.EOF_() ? 0 : rs.numero(QStringLiteral("ID"));
        rs.Close();
        FECHAR_CONEXAO();
        return id;
    };
    qint64 id = buscar();
    if (id == 0) {
        // An installation without its row gets the one a new installation starts with.
        CRIAR_LINHA_SEGURANCA(cRSS);
        id = buscar();
    }
    return id;
}

QStringList lerSeguranca(qint64 id, const QStringList &colunas, QHash<QString, QVariant> &lidos) {
    Conexao &c = banco(QStringLiteral("CONFDRU"));
    TEXTO_SQL = QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", ")) +
                QStringLiteral(" FROM CONFDRU_SEGURANCA WHERE ID = ?");
    Recordset rs(&c, TEXTO_SQL, {id});
    QStringList valores;
    if (!rs.EOF_())
        for (const QString &col : colunas) {
            valores << (rs.nulo(col) ? QString() : rs.texto(col));
            lidos.insert(col, rs.Fields(col));
        }
    rs.Close();
    FECHAR_CONEXAO();
    return valores;
}

void gravarSeguranca(Conexao &c, const LinhaCarregada &lida, const QMap<QString, QVariant> &novos) {
    emTransacao(c, [&] { gravarAlteracao(c, lida, novos); });
}

}  // namespace korv
