#include "settings/configuracao_geral_dados.h"

#include "core/banco.h"
#include "core/globais.h"
#include "core/transacao_repetida.h"
#include "platform/dialogs.h"

namespace korv {

// The row of the firm, the one keyed by its name; 0 when it has none. Never
// another firm's row: on a shared server the table holds a row for each
// firm, and showing or saving another's would hand it this firm's changes.
qint64 linhaDaEmpresa(Conexao &c, const QString &empresa) {
    const QVariant id =
        c.escalar(QStringLiteral("SELECT ID FROM CONFDRU_GERAL WHERE EMPRESA = ? ORDER BY ID"), {empresa});
    return id.isValid() ? id.toLongLong() : 0;
}

void ATUALIZAR_CONSFAT(const QString &empresa) {
    Conexao &c = banco(QStringLiteral("CONFDRU"));
    // The row the save wrote, the firm's: the first row of the table may be
    // another firm's. A firm with no row yet loads nothing.
    const qint64 id = linhaDaEmpresa(c, empresa);
    TEXTO_SQL = QStringLiteral(
        "SELECT ATIVIDADE, CODIGO_E, TIPO_E, SIT_MESGER, MENSAGER, RME, RMR FROM CONFDRU_GERAL WHERE ID = ?");
    Recordset rs(&c, TEXTO_SQL, {id});
    if (!rs.EOF_()) {
        ConfiguracaoSistema &cfg = CONFIGURACAO_SISTEMA;
        cfg.ATIVIDADE = rs.texto(QStringLiteral("ATIVIDADE"));
        auto campo = [&](const char *coluna, const char *nomeMsg, QString &destino) {
            if (rs.nulo(QLatin1String(coluna))) {
                MsgBox(QStringLiteral("O ARQUIVO CONSFAT ENCONTRA SE AVALIADO FAVOR VERIFICAR O CAMPO ") +
                       QLatin1String(nomeMsg));
                return false;
            }
            destino = rs.texto(QLatin1String(coluna));
            return true;
        };
        [&] {
            if (!campo("CODIGO_E", "COD_E", cfg.CODIGO_E)) return;
            if (!campo("TIPO_E", "TIPO_E", cfg.TIPO_E)) return;
            if (!campo("SIT_MESGER", "SIT_MENSAGER", cfg.SIT_MESGER)) return;
            if (cfg.SIT_MESGER == QLatin1String("S") && !campo("MENSAGER", "MENSAGER", cfg.MENSAGER)) return;
            if (!campo("RME", "RME", cfg.RME)) return;
            campo("RMR", "RMR", cfg.RMR);
        }();
    }
    rs.Close();
    FECHAR_CONEXAO();
}

ConfGeralLida lerConfGeral(Conexao &c, qint64 id) {
    TEXTO_SQL = QStringLiteral(
        "SELECT ACESSO_GERAL, RME, RMR, REDE, ATIVIDADE, SIT_MESGER, MENSAGER, TIPO_E FROM CONFDRU_GERAL "
        "WHERE ID = ?");
    Recordset rs(&c, TEXTO_SQL, {id});
    ConfGeralLida r;
    if (!rs.EOF_()) {
        r.achada = true;
        r.registro = rs.query().record();
        r.acessoGeral = rs.texto(QStringLiteral("ACESSO_GERAL"));
        r.rme = rs.texto(QStringLiteral("RME"));
        r.rmr = rs.texto(QStringLiteral("RMR"));
        r.rede = rs.texto(QStringLiteral("REDE"));
        r.atividade = rs.texto(QStringLiteral("ATIVIDADE"));
        r.sitMesger = rs.texto(QStringLiteral("SIT_MESGER"));
        if (!rs.nulo(QStringLiteral("MENSAGER"))) r.mensager = rs.texto(QStringLiteral("MENSAGER"));
        r.tipoE = rs.texto(QStringLiteral("TIPO_E"));
    }
    rs.Close();
    return r;
}

void gravarConfGeral(Conexao &c, const QString &empresa, const QVariantList &valores, const QVariant &atividade,
                     const QVariant &mensagem, QMap<QString, QVariant> novos, const LinhaCarregada &lida) {
    novos.insert(QStringLiteral("CODIGO_E"), 1);
    emTransacao(c, [&] {
        if (!lida.vazia()) {
            // The row shown is the one written: gone since (deleted at another
            // station), the save is refused rather than add a row or write the
            // values into another firm's row.
            gravarAlteracao(c, lida, novos);
            return;
        }
        const qint64 id = linhaDaEmpresa(c, empresa);
        if (id == 0) {
            // No row for the firm yet, whatever rows other firms have: the
            // save adds the firm's own.
            QVariantList v{empresa};
            v << valores << atividade << mensagem;
            c.executar(QStringLiteral("INSERT INTO CONFDRU_GERAL (EMPRESA, ACESSO_GERAL, RME, RMR, REDE, SIT_MESGER, "
                                      "TIPO_E, ATIVIDADE, MENSAGER, CODIGO_E, SIT_REG) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 'E')"),
                       v);
            return;
        }
        // Only what changed since the row was shown, unless another station
        // changed the same columns meanwhile.
        const LinhaCarregada alvo = lida.valoresChave == QVariantList{id}
                                        ? lida
                                        : LinhaCarregada{QStringLiteral("CONFDRU_GERAL"), {QStringLiteral("ID")}, {id}, {}};
        gravarAlteracao(c, alvo, novos);
    });
}

}  // namespace korv
