/*
 * Reads and changes the internal messages kept in SIS_CORREIO. A message is inserted with the new
 * status, listed or read by its addressee, then marked read, archived or deleted through
 * mudarMensagem, which also keeps a read log. Deleting only turns SIT_REG from E to X, and the
 * message queries here ask for E, so a deleted row drops out of sight but stays in the table.
 * leituraMensagens builds the list query and listarMensagens streams its rows to a callback.
 */
#include "messaging/correio_dados.h"

#include "core/alteracao.h"
#include "core/banco.h"
#include "core/data_br.h"
#include "core/globais.h"
#include "core/transacao_repetida.h"
#include "messaging/remetente.h"

#include <QDate>
#include <QTime>
#include <algorithm>
#include <cstring>

namespace korv {

namespace {

const QString KORVANDE = QStringLiteral("KORVANDE");

QVariant nuloSeZero(qint64 v) { return v == 0 ? QVariant(QMetaType::fromType<int>()) : QVariant(v); }
QVariant textoOuNulo(const QString &s) { return s.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s); }

// A longer text counts as a date only when its eleventh character is not a digit: 2024-03-05 10:15
// does, while 2024-03-0512 goes in as an empty view with the text itself beside it.
QString dataBr(const QString &iso) {
    // Only the day of a date and time counts.
    return dataIsoParaBr(iso.size() == 10 || (iso.size() > 10 && !iso[10].isDigit()) ? QStringView(iso) : QStringView(), iso);
}

// Only the time of day: a longer text keeps its first eight letters, a
// value of any other kind (but a time) its text's.
ValorCampo horaDoDia(const ValorCampo &h) {
    if (h.isNull() || h.typeId() == QMetaType::QTime) return h;
    if (h.forma() == ValorCampo::Forma::Utf8) {
        if (h.tamanho() <= 8) return h;
        // Eight bytes of plain ASCII are its first eight letters.
        const char *p = h.bytes();
        // A byte from 0x80 up belongs to a longer UTF-8 sequence, which a cut at eight bytes could
        // split; such a text is cut as a QString instead. 10:15:30.250 is plain ASCII and becomes
        // 10:15:30.
        if (std::all_of(p, p + 8, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            return ValorCampo::utf8(p, 8);
        return ValorCampo(QVariant(h.toString().left(8)));
    }
    if (h.typeId() == QMetaType::QString) {
        const QString t = h.toString();
        return t.size() > 8 ? ValorCampo(QVariant(t.left(8))) : h;
    }
    return ValorCampo(QVariant(textoValor(h).left(8)));
}

}  // namespace

// The session's date comes first and the workstation's is the fallback, while horaAgora reads the
// clock each time; a stored date and hour can thus come from different sources.
QString dataSql() {
    if (!DATA_SISTEMA_SQL.isEmpty()) return DATA_SISTEMA_SQL;
    return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}

QString horaAgora() { return QTime::currentTime().toString(QStringLiteral("HH:mm:ss")); }

// Matches letter for letter, accents included. The 0 for any other text ends as NULL in IDtREMT
// when gravarMensagemNova stores it.
int codigoTipoRemetente(const QString &texto) {
    if (texto == QStringLiteral("USUARIO SELECIONADO")) return 1;
    if (texto == QStringLiteral("RAZÃO SOCIAL")) return 2;
    if (texto == QStringLiteral("NOVO CONTATO")) return 3;
    return 0;
}

// Inserts the message and returns its new number. nomeDestino goes into NOME_EMITENTE, so that
// column holds the addressee's name, as the list's order and lerMensagem expect; the sixteen
// values must keep the order of the columns.
qint32 gravarMensagemNova(const NovaMensagem &m) {
    Conexao &c = banco(KORVANDE);
    TEXTO_SQL = QStringLiteral(
        "INSERT INTO SIS_CORREIO (cUS_Dest, IDtREMT, NOME_REDATOR, NOME_EMITENTE, ASSUNTO, TEXTO, IDcep, NUMERO, "
        "COMPLEMENTO, sMSG, IDtRS_REMT, CRS_REMT, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')");
    // Type and code of the sender's record are stored as a pair or not at all: type 2 with code 0
    // leaves both NULL.
    const bool entidade = m.idtRemetente == 2 && m.crsRemetente > 0;
    c.executar(TEXTO_SQL, {m.cusDestino, nuloSeZero(m.idtRemetente), textoOuNulo(m.nomeRedator),
                           textoOuNulo(m.nomeDestino), textoOuNulo(m.assunto), textoOuNulo(m.texto),
                           nuloSeZero(m.idCep), textoOuNulo(m.numero), textoOuNulo(m.complemento),
                           nuloSeZero(m.sMsg), entidade ? QVariant(m.idtRsRemetente) : nuloSeZero(0),
                           entidade ? QVariant(m.crsRemetente) : nuloSeZero(0), m.cusRedator, dataSql(),
                           horaAgora(), SPS_MSG_NOVA});
    const qint32 nr = static_cast<qint32>(c.ultimoIdDe(QStringLiteral("SIS_CORREIO")));
    FECHAR_CONEXAO();
    return nr;
}

// Changes one live message, for its addressee only. False means nothing was written: a number or
// user not above zero, no live row, or a row of someone else, as when user 9 asks for a message of
// user 7.
bool mudarMensagem(qint32 nrMsg, qint32 usuario, AcaoMensagem acao, const std::optional<QVariant> &spsLido,
                   const QString &spsExclusao, bool *noRegistro) {
    bool semRegistro = false;
    // Tells how far the work got, even when an exception leaves the function: true from the read
    // log step on, so a caller can tell a failed log from a failed status change.
    bool &registro = noRegistro ? *noRegistro : semRegistro;
    if (nrMsg <= 0 || usuario <= 0) return false;
    Conexao &c = banco(KORVANDE);
    // One transaction, made again whole when a deadlock undid it: the owner
    // and the read log are read again in each run.
    const bool mudou = emTransacao(c, [&] {
        // Reset in each run, or a retry that fails early would keep the true of the run before.
        registro = false;
        TEXTO_SQL = QStringLiteral("SELECT cUS_Dest FROM SIS_CORREIO WHERE NR_MSG = ? AND SIT_REG = 'E'");
        const QVariant dono = c.escalar(TEXTO_SQL, {nrMsg});
        if (!dono.isValid() || dono.isNull() || dono.toLongLong() != usuario) return false;
        if (acao == AcaoMensagem::Excluir) {
            // With no status given the old SPS stays in the row; a text that is no number would be
            // stored as 0.
            if (spsExclusao.isEmpty()) {
                TEXTO_SQL = QStringLiteral(
                    "UPDATE SIS_CORREIO SET SIT_REG = 'X' WHERE NR_MSG = ? AND SIT_REG = 'E' AND cUS_Dest = ?");
                c.executar(TEXTO_SQL, {nrMsg, usuario});
            } else {
                TEXTO_SQL = QStringLiteral(
                    "UPDATE SIS_CORREIO SET SPS = ?, SIT_REG = 'X' WHERE NR_MSG = ? AND SIT_REG = 'E' AND cUS_Dest = ?");
                c.executar(TEXTO_SQL, {spsExclusao.toInt(), nrMsg, usuario});
            }
            return true;
        }
        const int sps = acao == AcaoMensagem::Ler ? SPS_MSG_LIDA : SPS_MSG_ARQUIVADA;
        // With the status the screen had read, the update goes through gravarAlteracao and its
        // check; without it the status is overwritten whatever it is.
        if (spsLido) {
            // Guarded by the status the screen showed (the owner and the live state were checked above).
            LinhaCarregada lida(QStringLiteral("SIS_CORREIO"), {QStringLiteral("NR_MSG")}, {nrMsg},
                                {{QStringLiteral("SPS"), *spsLido}, {QStringLiteral("SIT_REG"), QStringLiteral("E")}});
            lida.conferidas << QStringLiteral("SIT_REG");
            gravarAlteracao(c, lida, {{QStringLiteral("SPS"), sps}});
        } else {
            TEXTO_SQL = QStringLiteral("UPDATE SIS_CORREIO SET SPS = ? WHERE NR_MSG = ? AND SIT_REG = 'E' AND cUS_Dest = ?");
            c.executar(TEXTO_SQL, {sps, nrMsg, usuario});
        }
        // Read log: the first read (or archive) once, the archive each time.
        registro = true;
        TEXTO_SQL = QStringLiteral("SELECT ID_POSICAO FROM SIS_CORREIO_ARQPOSICAO WHERE NR_MSG = ? AND SIT_REG = 'E'");
        const QVariant pos = c.escalar(TEXTO_SQL, {nrMsg});
        // An invalid value means no log row yet. Read, read again, archive: one insert, nothing,
        // then one update of the archive date and hour.
        if (!pos.isValid()) {
            TEXTO_SQL = QStringLiteral(
                "INSERT INTO SIS_CORREIO_ARQPOSICAO (NR_MSG, DT_LER, HR_LER, SIT_REG) VALUES (?, ?, ?, 'E')");
            c.executar(TEXTO_SQL, {nrMsg, dataSql(), horaAgora()});
        } else if (acao == AcaoMensagem::Arquivar) {
            TEXTO_SQL = QStringLiteral("UPDATE SIS_CORREIO_ARQPOSICAO SET DT_ARQ = ?, HR_ARQ = ? WHERE ID_POSICAO = ?");
            c.executar(TEXTO_SQL, {dataSql(), horaAgora(), pos});
        }
        return true;
    });
    FECHAR_CONEXAO();
    return mudou;
}

// Compares raw bytes to spare a conversion. This holds for ASCII text only: an accented letter is
// one byte in Latin-1 and two in UTF-8. The size is compared first, so memcmp stays inside both
// texts.
bool CelulasMensagem::statusE(QLatin1StringView t) const {
    if (status.forma() == ValorCampo::Forma::Utf8)
        return status.tamanho() == t.size() && std::memcmp(status.bytes(), t.data(), size_t(t.size())) == 0;
    return textoValor(status) == t;
}

// The index is the column order of the lists that listarMensagens builds; outside 0 to 7 the text
// is empty.
QString CelulasMensagem::texto(int i) const {
    switch (i) {
    case 0: return textoValor(status);
    case 1: return textoValor(redator);
    case 2: return data;
    case 3: return textoValor(hora);
    case 4: return textoValor(assunto);
    case 5: return situacao;
    case 6: return textoValor(emitente);
    case 7: return textoValor(nr);
    default: return QString();
    }
}

QVector<QStringList> listarMensagens(qint32 usuario, const QString &filtro, const QString &ordem, qint32 nrMsg) {
    QVector<QStringList> linhas;
    listarMensagens(usuario, filtro, ordem, nrMsg, [&](const CelulasMensagem &c) {
        QStringList l;
        for (int i = 0; i < 8; ++i) l << c.texto(i);
        linhas.push_back(l);
    });
    return linhas;
}

// Builds the query without running it. An unknown or empty filter adds no condition and so lists
// all the user's live messages; an unknown order adds no ORDER BY and leaves the sequence to the
// engine.
LeituraPrevista leituraMensagens(qint32 usuario, const QString &filtro, const QString &ordem, qint32 nrMsg) {
    QString sql = QStringLiteral(
        "SELECT A.NR_MSG, A.NOME_REDATOR, A.NOME_EMITENTE, A.ASSUNTO, A.DT_EM, A.HR_EM, A.SPS, M.STATUS_MSG "
        "FROM SIS_CORREIO A LEFT JOIN sis_correio_statusmsg M ON M.sMSG = A.sMSG "
        "WHERE A.SIT_REG = 'E' AND A.cUS_Dest = ?");
    QVariantList v{usuario};
    if (nrMsg > 0) {
        sql += QStringLiteral(" AND A.NR_MSG = ?");
        v << nrMsg;
    }
    // The filter texts are compared as spelt here, so the caller must pass them the same way. In
    // SQL, <> 928 also leaves out rows whose SPS is NULL.
    if (filtro == QStringLiteral("MENSAGEM MOVAS")) sql += QStringLiteral(" AND A.SPS = 925");
    else if (filtro == QStringLiteral("MENSAGEM LIDAS")) sql += QStringLiteral(" AND A.SPS = 926");
    else if (filtro == QStringLiteral("MENSAGEM ARQUIVADAS")) sql += QStringLiteral(" AND A.SPS = 928");
    else if (filtro == QStringLiteral("MENSAGEM PENDENTE")) sql += QStringLiteral(" AND A.SPS <> 928");
    // "NOME" orders by the addressee's stored name, "EMITENTE" by the
    // writer's, "EMISSÃO" by the date of entry.
    if (ordem == QStringLiteral("NOME")) sql += QStringLiteral(" ORDER BY A.NOME_EMITENTE, A.NR_MSG");
    else if (ordem == QStringLiteral("EMITENTE")) sql += QStringLiteral(" ORDER BY A.NOME_REDATOR, A.NR_MSG");
    else if (ordem == QStringLiteral("EMISSÃO")) sql += QStringLiteral(" ORDER BY A.DT_EM, A.HR_EM, A.NR_MSG");
    return {&banco(KORVANDE), sql, v};
}

int listarMensagens(qint32 usuario, const QString &filtro, const QString &ordem, qint32 nrMsg, const LinhaMensagem &linha) {
    if (usuario <= 0) return 0;
    const LeituraPrevista leitura = leituraMensagens(usuario, filtro, ordem, nrMsg);
    Conexao &c = *leitura.c;
    TEXTO_SQL = leitura.sql;
    // Read as the engine sends it: each value goes on to the grid as the
    // engine's bytes.
    Recordset rs(&c, TEXTO_SQL, leitura.valores, Leitura::Fluxo);
    int n = 0;
    // One object is refilled for every row, so the callback must take what it needs before it
    // returns.
    CelulasMensagem l;
    // The columns found once; each value of a row read once, by position.
    const int sps = rs.indice(QStringLiteral("SPS")), status = rs.indice(QStringLiteral("STATUS_MSG")),
              redator = rs.indice(QStringLiteral("NOME_REDATOR")), data = rs.indice(QStringLiteral("DT_EM")),
              hora = rs.indice(QStringLiteral("HR_EM")), assunto = rs.indice(QStringLiteral("ASSUNTO")),
              emitente = rs.indice(QStringLiteral("NOME_EMITENTE")), nr = rs.indice(QStringLiteral("NR_MSG"));
    for (; !rs.EOF_(); rs.MoveNext(), ++n) {
        const ValorCampo s = rs.valor(sps);
        // Any status but the new one reads as MSG LIDA, archived ones included; a NULL leaves the
        // cell empty.
        l.situacao = s.isNull()                     ? QLatin1StringView()
                     : s.toLongLong() == SPS_MSG_NOVA ? QLatin1StringView("MSG NOVA")
                                                      : QLatin1StringView("MSG LIDA");
        // A whole day is written where it is read; anything else (a day
        // with a time, a text that is no day) as before.
        const ValorCampo d = rs.valor(data);
        if (!dataBrDoValor(d, l.data) && !d.isNull()) l.data = dataBr(textoValor(d));
        l.status = rs.valor(status);
        l.redator = rs.valor(redator);
        l.hora = horaDoDia(rs.valor(hora));
        l.assunto = rs.valor(assunto);
        l.emitente = rs.valor(emitente);
        l.nr = rs.valor(nr);
        linha(l);
    }
    rs.Close();
    FECHAR_CONEXAO();
    return n;
}

QStringList tiposRazaoRemetente() {
    return {QStringLiteral("CLIENTE"), QStringLiteral("FORNECEDOR"), QStringLiteral("FABRICANTE"),
            QStringLiteral("FUNCIONARIO")};
}

// The left joins keep a city that has no UF or DDD row, leaving that part as it starts; only the
// first row found is used.
UfDddCidade ufDddCidade(const QString &cidade) {
    Conexao &c = banco(KORVANDE);
    TEXTO_SQL = QStringLiteral(
        "SELECT F.UF, D.DDD FROM ZTR_CIDADE S LEFT JOIN ZTR_UF F ON F.cUF = S.cUF "
        "LEFT JOIN ZTR_CIDADE_DDD D ON D.cMun = S.cMun WHERE S.CIDADE = ? ORDER BY S.CIDADE");
    Recordset rs(&c, TEXTO_SQL, {cidade});
    UfDddCidade u;
    if (!rs.EOF_()) {
        if (!rs.nulo(QStringLiteral("UF"))) u.uf = rs.texto(QStringLiteral("UF"));
        if (!rs.nulo(QStringLiteral("DDD"))) u.ddd = rs.texto(QStringLiteral("DDD"));
    }
    rs.Close();
    FECHAR_CONEXAO();
    return u;
}

// Reading marks nothing: the status changes only through mudarMensagem. A message of another user
// gives nullopt, just like one that does not exist.
std::optional<MensagemMostrada> lerMensagem(qint32 nrMsg, qint32 usuario) {
    if (nrMsg <= 0 || usuario <= 0) return std::nullopt;
    Conexao &c = banco(KORVANDE);
    TEXTO_SQL = QStringLiteral(
        "SELECT A.*, R.TIPO_REMETENTE, M.STATUS_MSG, U.NOME AS NOME_USUARIO FROM SIS_CORREIO A "
        "LEFT JOIN sis_correio_idremetente R ON R.IDtREMT = A.IDtREMT "
        "LEFT JOIN sis_correio_statusmsg M ON M.sMSG = A.sMSG LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS "
        "WHERE A.NR_MSG = ? AND A.SIT_REG = 'E' AND A.cUS_Dest = ?");
    Recordset rs(&c, TEXTO_SQL, {nrMsg, usuario});
    std::optional<MensagemMostrada> r;
    if (!rs.EOF_()) {
        MensagemMostrada m;
        auto t = [&](const char *c) { return rs.texto(QString::fromLatin1(c)); };
        m.nrMsg = nrMsg;
        m.cusDestino = rs.nulo(QStringLiteral("cUS_Dest")) ? QStringLiteral("0") : t("cUS_Dest");
        m.idtRemetente = rs.nulo(QStringLiteral("IDtREMT")) ? QStringLiteral("0") : t("IDtREMT");
        m.tipoRemetente = t("TIPO_REMETENTE");
        m.nomeRedator = t("NOME_REDATOR");
        m.nomeDestino = t("NOME_EMITENTE");
        m.assunto = t("ASSUNTO");
        m.texto = t("TEXTO");
        m.idCep = t("IDcep");
        m.numero = t("NUMERO");
        m.complemento = t("COMPLEMENTO");
        m.sMsg = rs.nulo(QStringLiteral("sMSG")) ? QStringLiteral("0") : t("sMSG");
        m.statusMsg = t("STATUS_MSG");
        m.idtRsRemetente = rs.nulo(QStringLiteral("IDtRS_REMT")) ? 0 : int(rs.numero(QStringLiteral("IDtRS_REMT")));
        m.crsRemetente = rs.nulo(QStringLiteral("CRS_REMT")) ? 0 : qint32(rs.numero(QStringLiteral("CRS_REMT")));
        m.sps = rs.nulo(QStringLiteral("SPS")) ? 0 : int(rs.numero(QStringLiteral("SPS")));
        // Kept raw, NULL included, beside the sps above that turns NULL into 0; it fits the
        // spsLido that mudarMensagem takes as its guard.
        m.spsLido = rs.Fields(QStringLiteral("SPS"));
        // Built from left to right, each part hanging on the one before: no user name, no text at
        // all; no date, no hour either. The hour is cut to eight letters, 10:15:30.000 to
        // 10:15:30.
        if (!rs.nulo(QStringLiteral("NOME_USUARIO"))) {
            m.emissao = t("NOME_USUARIO");
            if (!rs.nulo(QStringLiteral("DT_EM"))) {
                m.emissao += QStringLiteral("-") + dataBr(t("DT_EM"));
                if (!rs.nulo(QStringLiteral("HR_EM"))) m.emissao += QStringLiteral("-") + t("HR_EM").left(8);
            }
        }
        r = m;
    }
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

}  // namespace korv
