/*
 * Opens, checks and closes the rows of KORVANDE_LOG, where SIT_REG is 'E' while a row is open and
 * 'F' once closed. The lock check comes before the insert of a new session row, since the check
 * itself closes the user's open rows when it finds the way free. Each statement passes through the
 * shared TEXTO_SQL, and the connection is released at the end of each database routine.
 */
#include "core/sessao_log.h"

#include "core/banco.h"
#include "core/transacao_repetida.h"
#include "core/usuario.h"
#include "platform/dialogs.h"

#include <QDateTime>

namespace korv {

namespace {

// Date and time come from this computer's clock, not from the database server.
QString hoje() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }
QString agora() { return QTime::currentTime().toString(QStringLiteral("HH:mm:ss")); }

// An invalid QVariant is bound as SQL NULL, so an empty label does not become an empty text.
QVariant valorOuNulo(const QString &s) { return s.isEmpty() ? QVariant() : QVariant(s); }

}  // namespace

void FECHAR_KORVANDE_LOG(const QString &tipo, qint32 cus) {
    Conexao &c = banco(QStringLiteral("KORVANDE_LOG"));
    // The test on 'E' keeps the closing time of rows already closed. With no open row the update
    // changes nothing.
    TEXTO_SQL = QStringLiteral(
        "UPDATE KORVANDE_LOG SET DT_FECHA = ?, HR_FECHA = ?, SIT_REG = 'F' "
        "WHERE SIT_REG = 'E' AND TIPO_LOG = ? AND CUS = ?");
    c.executar(TEXTO_SQL, {hoje(), agora(), tipo, cus});
    FECHAR_CONEXAO();
}

// The session kind has a text of its own that names only the computer. The feature kinds share one
// ending and differ in the opening, and an unknown kind leaves before that ending is added, so the
// result is really empty.
QString mensagemBloqueioLog(const QString &tipo, const QString &nomeUsuario, const QString &computador) {
    if (tipo == QStringLiteral("KORVANDE"))
        return QStringLiteral(
                   "POR MOTIVO DE SEGURANÇA SEU ACESSO AO SISTEMA  FOI BLOQUEADO,VOCE JA ESTA LOGADO EM OUTRO "
                   "COMPUTADOR->>>>> ") +
               computador +
               QStringLiteral(
                   " >>>>> FECHE O SEU ACESSO ,PARA PODER ABRIR OUTRO,OU A SUA MAQUINA TEVE QUEDA DE ENERGIA OU O "
                   "SISTEMA REINICIOU ,PREENCHA A RCFI PARA LIBERAR O SEU LOG,INFORMANDO CORRETAMENTE O QUE "
                   "ACONTECEU,SE VOCE JA ESTA LOGADO EM OUTRO COMPUTADOR ,SAI DO MESMO OU UTILIZE O ACESSO LOGADO "
                   ",O SISTEMA NÃO PERMITE O ACESSO SIMULTANEO DE USUARIO AO MESMO PC");
    QString abertura;
    if (tipo == QStringLiteral("PRENOTA"))
        abertura = QStringLiteral("POR MOTIVO DE SEGURANÇA SEU ACESSO A PRENOTA FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> ");
    else if (tipo == QStringLiteral("FISCAL"))
        abertura = QStringLiteral(
            "POR MOTIVO DE SEGURANÇA SEU ACESSO A NOTA FISCAL FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> ");
    else if (tipo == QStringLiteral("XML"))
        abertura = QStringLiteral("POR MOTIVO DE SEGURANÇA SEU ACESSO AO XML FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> ");
    else if (tipo == QStringLiteral("RDEREC"))
        abertura = QStringLiteral(
            "POR MOTIVO DE SEGURANÇA SEU ACESSO AO RELATORIOS DEREC FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> ");
    else if (tipo == QStringLiteral("RPECA"))
        abertura = QStringLiteral(
            "POR MOTIVO DE SEGURANÇA SEU ACESSO AO RELATORIOS DE PEÇAS FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> ");
    else if (tipo == QStringLiteral("RSERVICO"))
        abertura = QStringLiteral(
            "POR MOTIVO DE SEGURANÇA SEU ACESSO AO RELATORIOS DE SERVIÇO FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> ");
    else if (tipo == QStringLiteral("RTECNICO"))
        abertura = QStringLiteral(
            "POR MOTIVO DE SEGURANÇA SEU ACESSO AO RELATORIOS TECNICO FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> ");
    else if (tipo == QStringLiteral("OS"))
        abertura = QStringLiteral(
            "POR MOTIVO DE SEGURANÇA SEU ACESSO A REGISTRO DE SERVIÇO -GERAÇÃO DE OS  FOI BLOQUEADO "
            "INSTANTANEAMENTE PARA EVITAR DUPLICIDADE DE DADOS,AGUARDE UM INSTANTE E TENTE MAIS TARDE,EXISTE OUTRO "
            "USUARIO ->>>> ");
    else
        return QString();
    return abertura + nomeUsuario + QStringLiteral(" >>> LOGADO NO COMPUTADOR->>>>> ") + computador +
           QStringLiteral(" >>>>> AGUARDE O USUARIO DESCONECTAR PARA PROSSEGUIR");
}

bool VERIFICAR_BLOQUEIO_LOG(const QString &tipo, qint32 cus, const QString &computador, qint16 cms) {
    Conexao &c = banco(QStringLiteral("KORVANDE_LOG"));
    qint32 cusLinha = 0;
    QString computadorLinha;
    bool bloqueado = false;
    emTransacao(c, [&] {
        // Cleared inside the block, so that if it runs again nothing found by an earlier run
        // remains.
        bloqueado = false;
        cusLinha = 0;
        computadorLinha.clear();
        QString sql = QStringLiteral(
            "SELECT CUS, COMPUTADOR FROM KORVANDE_LOG WHERE SIT_REG = 'E' AND TIPO_LOG = ? AND COMPUTADOR = ? "
            "AND CMS = ?");
        QVariantList v{tipo, computador, cms};
        // A session is blocked only by the same user's row: user 5 may enter where user 7 is
        // logged in. For the other kinds a row of whichever user blocks, the caller's own
        // included. The value is appended last to match the last placeholder.
        if (tipo == QStringLiteral("KORVANDE")) {
            sql += QStringLiteral(" AND CUS = ?");
            v << cus;
        }
        // Only the first row is read, so with several blocking rows the message names the one with
        // the lowest number.
        TEXTO_SQL = sql + QStringLiteral(" ORDER BY NR_LOG");
        Recordset rs(&c, TEXTO_SQL, v);
        if (!rs.EOF_()) {
            bloqueado = true;
            cusLinha = rs.nulo(QStringLiteral("CUS")) ? 0 : qint32(rs.numero(QStringLiteral("CUS")));
            computadorLinha = rs.texto(QStringLiteral("COMPUTADOR"));
        }
        rs.Close();
        if (!bloqueado) {
            // No filter on kind or computer: a free check for "XML" also closes the same user's
            // open "OS" row on another machine. Being in the same transaction as the search, it
            // runs only when that search found nothing.
            TEXTO_SQL = QStringLiteral(
                "UPDATE KORVANDE_LOG SET DT_FECHA = ?, HR_FECHA = ?, SIT_REG = 'F' WHERE SIT_REG = 'E' AND CUS = ?");
            c.executar(TEXTO_SQL, {hoje(), agora(), cus});
        }
    });
    FECHAR_CONEXAO();
    if (!bloqueado) return true;
    // The message waits until the transaction is over and the connection released, so an open
    // dialog does not hold them. A kind without a message still gives false, only silently.
    const QString msg = mensagemBloqueioLog(tipo, BUSCAR_NOME_USUARIO(cusLinha), computadorLinha);
    if (!msg.isEmpty()) MsgBox(msg);
    return false;
}

qint64 GRAVAR_KORVANDE_LOG(const QString &cus, const QString &cms, const QString &computador) {
    // One new row for this start-up; the user's other open rows are settled
    // by the login's lock check and by the closes.
    Conexao &c = banco(QStringLiteral("KORVANDE_LOG"));
    TEXTO_SQL = QStringLiteral(
        "INSERT INTO KORVANDE_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, SIT_REG) "
        "VALUES (?, ?, ?, 'KORVANDE', ?, ?, 'E')");
    c.executar(TEXTO_SQL, {valorOuNulo(cus), valorOuNulo(cms), valorOuNulo(computador), hoje(), agora()});
    // Read before the connection is released, because the last id belongs to the connection that
    // made the insert.
    const qint64 nr = c.ultimoId();
    FECHAR_CONEXAO();
    return nr;
}

}  // namespace korv
