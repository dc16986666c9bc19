/*
 * Decides whether a protocol may go through a process, and tells the user why when it may not. The
 * allowed days come from the settings database, whose connection is closed before the main one
 * opens; the protocol's row is then copied into a Protocolo and handed to the rules. The process
 * code picks the rule, and a code that no rule names is accepted. Each refusal is built as a
 * Recusa, whose display returns false, and that value travels back unchanged to the caller. Values
 * missing from the database mostly let a rule pass, because the comparisons treat them as neither
 * equal nor different.
 */
#include "core/fiscal_rmr.h"

#include "core/banco.h"
#include "core/globais.h"
#include "platform/dialogs.h"

#include <QDate>
#include <QHash>
#include <initializer_list>
#include <optional>

namespace korv {

namespace {

// `numero` is the key that Recusa looks up, not a position in the array. The rules append their
// values after `texto`, so a text keeps its trailing blank or sign where a value follows.
struct Mensagem {
    int numero;
    const char *texto;
    int titulo;  // number in the title "Erro de Validação - Anote o Erro .: "; 0 a plain box
};

// The refusals, each followed by the values that the rules append to it.
const Mensagem MENSAGENS[] = {
    {1, "Este DF ,Não Pode Ser Dado Entrada no Fiscal ,Por Favor Verifique a Natureza de Operação Informada no RMERC , Não Confere Com o Processo Seleciomado ,Por Favor Verifique a OFE -Informada PROCESSO OFE => ", 164},  // `OFE`, then " "
    {2, "Este DF ,Não Pode Ser Dado Entrada no Fiscal ,Por Favor Verifique O DF ja Foi Registrado RMR => ", 165},  // `RMR`, then " Verifique o Seu Status >> ", then the status text
    {3, "ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,POR FAVOR VERIFIQUE A NATUREZA DE OPERAÇÃO INFORMADA NÃO CONFERE COM O PROCESS0 OFE => ", 0},  // `OFE`
    {4, "ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ", 0},  // the status text
    {5, "ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,O PROCESSO DELA FOI LANÇADO COMO  GARANTIA E VOCE ESTA SELECIONANDO O PROCESSO DE RECOM ,SE A NOTA FOR DE RECOM ,SOLICITE A CORREÇÃO DO PROCESSO, SELECIONE O PROCESSO CORRETO ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ", 0},  // the status text
    {6, "ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,POR FAVOR VERIFIQUE O O PROCESSO CORRETO,O PROCESSO QUE VOCE ESTA UTILIZANDO ESTA ERRADO", 0},  // nothing
    {7, "ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,POR FAVOR VERIFIQUE O O PROCESSO CORRETO,O PROCESSO QUE VOCE ESTA UTILIZANDO ESTA ERRADO-VERIFIQUE O TIPO DE RMERC ,O PROCESSO QUE VOCE SELECIONOU E PARA TRMERC=7,O QUE VC SELECIONOU E >>", 0},  // `IDtRMERC`
    {8, "ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,POIS A MESMA JA FOI ENTRADA COM O RMR > ", 0},  // `RMR`, then " Por Favor Verifique o Status Do Processo => ", then the status text
    {9, "Este Protocolo  ,Não Pode Ser Dado Entrada no Estoque ,Por Favor Verifique O   RMR => ", 178},  // `RMR`, then " Verifique o Seu Status >> ", then the status text
    {10, "ESTA NOTA FISCAL ,NÃO PODE SER ESTORNADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ", 0},  // the status text
    {11, "ESTA RMR ,NÃO PODE SER ESTORNADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ", 0},  // the status text
    {12, "Por Favor Verifique ,Existe RMR Pendentes  de Dias Anteriores Aguardando o ENVIO ,Libere o PROTOCOLO RMR Nr >>>> ", 999999},  // N, then "  Para Poder Prosseguir Liberando os Demais "
    {13, "ESTE PROTOCOLO NÃO SE REFERE A MATERIAL DE LABORATORIO,POR FAVOR UTILIZE A OPÇÃO CORRETA", 999999},  // nothing
    {14, "ESTE PROTOCOLO NÃO SE REFERE A MATERIAL DE ESTOQUE,POR FAVOR UTILIZE A OPÇÃO CORRETA", 999999},  // nothing
    {15, "ESTE PROTOCOLO NÃO SE REFERE A MATERIAL DE CTRLE DE QUALIDADE,POR FAVOR UTILIZE A OPÇÃO CORRETA", 999999},  // nothing
    {16, "ESTE RMR NÃO ESTA APTO  PARA ENVIO POR FAVOR VERIFIQUE O STATUS DO PROCESSO  -> ", 999999},  // the status text, then "-"
    {17, "ESTE RMR NÃO ESTA APTO  PARA ESTE PROCESSO POR FAVOR VERIFIQUE O STATUS DO PROCESSO  -> ", 999999},  // the status text, then "-"
    {18, "POR FAVOR VERIFIQUE ,EXISTE RMR PENDENTE DE DIAS ANTERIORES AGUARDANDO LIBERAÇÃO ,LIBERE O RMR NR >> ", 999999},  // N, then " EMISSAO ", then D1, then "  PARA PODER PROSSEGUIR LIBERANDO OS DEMAIS"
    {19, "ESTE RMR NÃO ESTA DISPONIVEL PARA O ESTORNO DO ENVIO AO CTRLP-> POR FAVOR VERIFIQUE O STATUS DO PROCESSO  -> ", 999999},  // the status text
    {20, "ESTE PROTOCOLO DE RMR REFERE SE A MATERIAL DE ESTOQUE -POR FAVOR UTILIZE A OPÇÃO ===> RC02-ENVIAR MATERIAL ESTOQUE ===", 0},  // nothing
    {21, "ESTE PROCESSO DE MANUTENÇÃO APLICA SE SOMENTE A RECOM E GARANTIA ", 0},  // nothing
    {22, "ESTE PROCESSO NÃO REFERE SE A PROCESSO DE SERVIÇO E SIM DE VENDA - NÃO EMITE ETIQUETA ", 0},  // nothing
    {23, "Este Processo não se Refere a Aquisição de Mercadoria", 0},  // nothing
    {24, "ESTE RMR NÃO ESTA APTO A SER AUDITADO ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ", 0},  // the status text
    {25, "ESTE RMR NÃO ESTA APTO PARA EMITIR A NF ENTRADA DA NF ALVULSA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ", 0},  // the status text
    {26, "ESTE RMR NÃO PODE SER ESTORNADO ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO >>", 0},  // the status text
    {27, "ESTE RMR NÃO SE TRATA DE EMISSÃO TERCEIROS ,UTILIZE A OPÇÃO DE REIMPRESSAO DE PRNFE ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ", 0},  // the status text
    {28, "ESTE RMR NÃO SE TRATA DE EMISSÃO PROPRIA ,UTILIZE A OPÇÃO DE REIMPRESSAO DE RMERC ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ", 0},  // the status text
};

// The protocol as the rules see it: absent values (SQL NULL) compare false
// both for equality and for difference, and append nothing to a message.
struct Protocolo {
    // Kept as variants so that a NULL stays distinct from 0 until a rule compares it.
    QVariant rmr, idtrmerc, sps, idtrmr, ofe, idfEm;
    QHash<QString, QVariant> departamento;  // CTRLP, CTRLQ, ESTQ, LABO, FERR
    QString status;                         // text of the status, "" when absent

    // Gives no value for NULL and also for text that does not convert to an integer, so the
    // comparisons below treat both as absent.
    static std::optional<qint64> numero(const QVariant &v) {
        if (v.isNull() || !v.isValid()) return std::nullopt;
        bool ok = false;
        const qint64 n = v.toLongLong(&ok);
        if (!ok) return std::nullopt;
        return n;
    }
    // Not the negation of `igual`: for a NULL status both give false. With x = 550, a status of
    // 551 gives true, while 550 and NULL give false, so a rule written as "refuse when it differs"
    // lets an absent value through.
    static bool difere(const QVariant &v, qint64 x) {
        const auto n = numero(v);
        return n && *n != x;
    }
    static bool igual(const QVariant &v, qint64 x) {
        const auto n = numero(v);
        return n && *n == x;
    }
    // Every given value differs (an absent status differs from none).
    static bool nenhumDe(const QVariant &v, std::initializer_list<qint64> xs) {
        // With {551, 553}, a value of 552 gives true and 551 gives false; the absent value must
        // leave first, or the loop would find no match and report it as different.
        const auto n = numero(v);
        if (!n) return false;
        for (qint64 x : xs)
            if (*n == x) return false;
        return true;
    }
    static std::optional<qint64> tipo(const QVariant &v) { return numero(v); }
};

// A refusal under construction: the message number comes first, then the values in the order in
// which they are to be read. Because `mostrar` gives false, a rule can show its message and refuse
// in a single return.
class Recusa {
public:
    explicit Recusa(int n) : m_n(n) {}
    Recusa &operator<<(const QString &s) {
        m_extra += s;
        return *this;
    }
    Recusa &operator<<(const QVariant &v) {
        m_extra += textoValor(v);
        return *this;
    }
    // Literals go through UTF-8, so accented text in this source reaches the message intact.
    Recusa &operator<<(const char *s) {
        m_extra += QString::fromUtf8(s);
        return *this;
    }
    bool mostrar() const {
        // A number missing from MENSAGENS shows no box, yet the process is still refused.
        for (const auto &m : MENSAGENS) {
            if (m.numero != m_n) continue;
            const QString texto = QString::fromUtf8(m.texto) + m_extra;
            if (m.titulo == 0) MsgBox(texto);
            else
                MsgBox(texto, Botoes::Ok, Icone::Informacao,
                       QStringLiteral("Erro de Validação - Anote o Erro .: ") + QString::number(m.titulo));
            break;
        }
        return false;
    }

private:
    int m_n;
    QString m_extra;
};

// Reads the first ten characters as an ISO date, which drops a time part: "2024-03-05 10:00:00"
// becomes "05/03/2024". Text that is no such date comes back unchanged, and `diasEntre` then
// counts it as 0 days.
QString dataBr(const QVariant &v) {
    const QString t = textoValor(v);
    const QDate d = QDate::fromString(t.left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : t;
}

// Positive when d2 is the later date: "01/03/2024" to "04/03/2024" gives 3. A date that cannot be
// read gives 0, which never exceeds an allowance of 0 or more.
qint64 diasEntre(const QString &d1, const QString &d2) {
    const QDate a = QDate::fromString(d1, QStringLiteral("dd/MM/yyyy"));
    const QDate b = QDate::fromString(d2, QStringLiteral("dd/MM/yyyy"));
    return a.isValid() && b.isValid() ? a.daysTo(b) : 0;
}

// The lowest-numbered pending protocol must not lie more than the allowed
// days behind the one being sent.
bool idadeEnvio(Conexao &c, qint32 rmr, qint64 dias) {
    // Sorted by number, not by date, and only the first row is read. Status values below 50 count
    // as pending here.
    TEXTO_SQL = QStringLiteral("SELECT RMR, DT_EM FROM DEREC_RMR WHERE SIT_REG = 'E' AND SPS < 50 ORDER BY RMR");
    Recordset rs(&c, TEXTO_SQL);
    if (rs.EOF_()) return true;
    const QVariant n = rs.Fields(QStringLiteral("RMR"));
    const QString d1 = dataBr(rs.Fields(QStringLiteral("DT_EM")));
    rs.Close();
    // When the lowest pending protocol carries the system date there is no earlier day to clear,
    // so the second query is spared.
    if (d1 == DATA_SISTEMA) return true;
    TEXTO_SQL = QStringLiteral("SELECT DT_EM FROM DEREC_RMR WHERE SIT_REG = 'E' AND RMR = ? AND SPS < 50");
    rs.Open(&c, TEXTO_SQL, {rmr});
    // The protocol being sent is itself not pending, so its age is not judged here; the status
    // rules in `regras` still follow.
    if (rs.EOF_()) return true;
    const QString d2 = dataBr(rs.Fields(QStringLiteral("DT_EM")));
    rs.Close();
    // The gap runs between the two protocols' dates, not up to today. With 2 days allowed and the
    // oldest of 01/03, one of 03/03 passes (2 > 2 is false) and one of 04/03 is refused (3 > 2).
    if (d2 != d1 && diasEntre(d1, d2) > dias)
        return (Recusa(12) << n << "  Para Poder Prosseguir Liberando os Demais ").mostrar();
    return true;
}

// The same on the release queue.
bool idadeLiberacao(Conexao &c, const QString &pse, qint32 rmr, qint64 dias) {
    // Process 185 looks only at rows of status 350; the other processes that come here take the
    // first active row of the queue whatever its status. ID settles which row is read when a
    // protocol has several.
    TEXTO_SQL = QStringLiteral("SELECT RMR, DT_ERMR FROM DEREC_RMR_POSICAO WHERE SIT_REG = 'E'") +
                (pse == QLatin1String("185") ? QStringLiteral(" AND SPS = 350") : QString()) +
                QStringLiteral(" ORDER BY RMR, ID");
    Recordset rs(&c, TEXTO_SQL);
    if (rs.EOF_()) return true;
    const QVariant n = rs.Fields(QStringLiteral("RMR"));
    const QString d1 = dataBr(rs.Fields(QStringLiteral("DT_ERMR")));
    rs.Close();
    if (d1 == DATA_SISTEMA) return true;
    // The allowed days once more, now from the main database: a row there
    // takes the place of what the settings database gave.
    TEXTO_SQL = QStringLiteral("SELECT DIAS_RMR FROM CONFDRU_DEREC ORDER BY CRS");
    rs.Open(&c, TEXTO_SQL);
    // `dias` is a copy of the caller's value, so the replacement lasts for this check alone; with
    // no row, the value passed in stays.
    if (!rs.EOF_()) dias = rs.numero(QStringLiteral("DIAS_RMR"));  // a null setting is a failure
    rs.Close();
    TEXTO_SQL = QStringLiteral("SELECT DT_ERMR FROM DEREC_RMR_POSICAO WHERE RMR = ? AND SIT_RMR = 'P' ORDER BY ID");
    rs.Open(&c, TEXTO_SQL, {rmr});
    if (rs.EOF_()) return true;
    const QString d2 = dataBr(rs.Fields(QStringLiteral("DT_ERMR")));
    rs.Close();
    // Comparing numbers lets the protocol at the head of the queue through, whatever its date. For
    // any other, the gap must not exceed the allowance, as in `idadeEnvio`.
    if (!Protocolo::igual(n, rmr) && diasEntre(d1, d2) > dias)
        return (Recusa(18) << n << " EMISSAO " << d1 << "  PARA PODER PROSSEGUIR LIBERANDO OS DEMAIS").mostrar();
    return true;
}

// One department's process: the flag its protocols must carry, the message when they do not, and
// the status required for each protocol kind. Pairs left out of an initialiser become {0, 0},
// which the reading loop skips. The array holds eight pairs, so a ninth needs a larger size.
struct Departamento {
    const char *processo;
    const char *flag;
    int mensagem;
    std::pair<int, int> statusPorTipo[8];  // protocol kind -> required status; kind 0 ends the list
};

// Each `flag` must be one of the names VALIDAR_ENTRADA_FISCAL_RMR loads into `departamento`; a
// name not loaded there would give an invalid value and never refuse. Process codes must not
// repeat, since `regras` stops at the first match.
const Departamento DEPARTAMENTOS[] = {
    {"176", "LABO", 13, {{1, 49}, {3, 47}, {7, 36}, {9, 40}, {10, 39}}},
    {"177", "ESTQ", 14, {{4, 41}, {8, 38}, {11, 38}, {12, 41}}},
    {"178", "CTRLQ", 15, {{6, 44}, {5, 37}, {4, 42}, {2, 48}, {3, 46}, {12, 42}, {13, 42}, {14, 37}}},
    {"179", "CTRLP", 14, {{1, 49}, {7, 36}, {9, 40}, {10, 39}, {13, 43}}},
    {"180", "FERR", 14, {{1, 49}, {9, 40}, {7, 36}, {10, 39}}},
};

// Rules of the fiscal-entry processes, chosen by receipt kind.
bool entradaFiscal(const QString &pse, const Protocolo &p) {
    // An absent receipt kind becomes -1, which matches no case: processes 107, 108 and 111 then
    // refuse it, while 109 and 110 accept it.
    const auto k = Protocolo::tipo(p.idtrmerc);
    const qint64 kind = k.value_or(-1);
    const QVariant &s = p.sps;
    if (pse == QLatin1String("107")) {
        // Kind 1 asks for OFE 20 and status 550, kind 2 for OFE 25 and status 552. OFE is tested
        // first, so when both are wrong its message is the one shown. Kind 3 is refused whatever
        // its status.
        switch (kind) {
        case 1:
            if (Protocolo::difere(p.ofe, 20)) return (Recusa(1) << p.ofe << " ").mostrar();
            if (Protocolo::difere(s, 550))
                return (Recusa(2) << p.rmr << " Verifique o Seu Status >> " << p.status).mostrar();
            return true;
        case 2:
            if (Protocolo::difere(p.ofe, 25)) return (Recusa(3) << p.ofe).mostrar();
            if (Protocolo::difere(s, 552)) return (Recusa(4) << p.status).mostrar();
            return true;
        case 3: return (Recusa(5) << p.status).mostrar();
        default: return Recusa(6).mostrar();
        }
    }
    if (pse == QLatin1String("108")) {
        // The same kinds without the OFE test; kind 3 is accepted here, at either of two statuses.
        switch (kind) {
        case 1: return Protocolo::difere(s, 550) ? (Recusa(4) << p.status).mostrar() : true;
        case 2: return Protocolo::difere(s, 552) ? (Recusa(4) << p.status).mostrar() : true;
        case 3: return Protocolo::nenhumDe(s, {551, 553}) ? (Recusa(4) << p.status).mostrar() : true;
        default: return Recusa(6).mostrar();
        }
    }
    // Only kind 4 is held to a status here, and only kind 22 in process 110; every other kind
    // passes both.
    if (pse == QLatin1String("109"))
        return kind == 4 && Protocolo::difere(s, 553) ? (Recusa(4) << p.status).mostrar() : true;
    if (pse == QLatin1String("110"))
        return kind == 22 && Protocolo::difere(s, 569) ? (Recusa(4) << p.status).mostrar() : true;
    // 111
    if (kind != 7) return (Recusa(7) << p.idtrmerc).mostrar();
    // Status 38 already differs from 554, so the inner test does not change the outcome; it only
    // picks the message that names the protocol.
    if (Protocolo::difere(s, 554)) {
        if (Protocolo::igual(s, 38))
            return (Recusa(8) << p.rmr << " Por Favor Verifique o Status Do Processo => " << p.status).mostrar();
        return (Recusa(4) << p.status).mostrar();
    }
    return true;
}

// Tries the groups in turn and the first that holds the process code decides, by returning. The
// connection is needed only by the two age checks; the remaining rules work on the values in `p`.
// True means accepted, and false means a message has been shown.
bool regras(const QString &pse, qint32 rmr, const Protocolo &p, qint64 dias, Conexao &c) {
    const QVariant &s = p.sps;
    // Codes are compared as whole text, so "0107" is not process 107 and would fall through to the
    // final acceptance.
    auto processo = [&](std::initializer_list<const char *> codigos) {
        for (const char *x : codigos)
            if (pse == QLatin1String(x)) return true;
        return false;
    };
    if (processo({"107", "108", "109", "110", "111"})) return entradaFiscal(pse, p);
    if (processo({"784"}))
        return Protocolo::difere(s, 104)
                   ? (Recusa(9) << p.rmr << " Verifique o Seu Status >> " << p.status).mostrar()
                   : true;
    // The status counts only for receipt kind 1 here, and only for kind 7 in process 376; other
    // kinds pass whatever their status.
    if (processo({"1032"}))
        return Protocolo::igual(p.idtrmerc, 1) && Protocolo::difere(s, 48) ? (Recusa(10) << p.status).mostrar() : true;
    if (processo({"376"}))
        return Protocolo::igual(p.idtrmerc, 7) && Protocolo::difere(s, 554) ? (Recusa(11) << p.status).mostrar() : true;
    for (const auto &d : DEPARTAMENTOS) {
        if (pse != QLatin1String(d.processo)) continue;
        // Age comes before flag and status, so a sending held up by an older protocol shows that
        // message even when the protocol would fail the later tests too.
        if (!idadeEnvio(c, rmr, dias)) return false;
        // An absent flag passes. A present one must be exactly "S": "N", "s" or an empty text is
        // refused.
        const QVariant flag = p.departamento.value(QString::fromLatin1(d.flag));
        if (!flag.isNull() && flag.isValid() && flag.toString() != QLatin1String("S"))
            return Recusa(d.mensagem).mostrar();
        const auto tipo = Protocolo::tipo(p.idtrmr);
        // Without a protocol kind there is no status to require.
        if (!tipo) return true;
        // For process 177 and kind 8, status 38 passes and 41 is refused. A kind with no pair,
        // such as 5 in that process, passes at any status.
        for (const auto &[t, exigido] : d.statusPorTipo)
            if (t != 0 && qint16(*tipo) == t && Protocolo::difere(s, exigido))
                return (Recusa(16) << p.status << "-").mostrar();
        return true;
    }
    if (processo({"182"})) return Protocolo::difere(s, 30) ? (Recusa(17) << p.status << "-").mostrar() : true;
    // These depend on the age of the release queue alone; neither the protocol's status nor its
    // kind is tested.
    if (processo({"185", "186", "187", "189", "190"})) return idadeLiberacao(c, pse, rmr, dias);
    if (processo({"361"})) {
        // Status first, then kind: a protocol of kind 5 that is not at 350 gets the status
        // message, not the one pointing to the other option.
        if (Protocolo::difere(s, 350)) return (Recusa(19) << p.status).mostrar();
        if (Protocolo::igual(p.idtrmr, 5)) return Recusa(20).mostrar();
        return true;
    }
    if (processo({"389"})) {
        // Kind and status are two separate conditions that share one message, so the text does not
        // tell which of them failed.
        if (Protocolo::nenhumDe(p.idtrmr, {1, 2})) return Recusa(21).mostrar();
        if (Protocolo::nenhumDe(s, {550, 551, 552, 553})) return Recusa(21).mostrar();
        return true;
    }
    if (processo({"1052"})) return Protocolo::igual(p.idtrmerc, 7) ? Recusa(22).mostrar() : true;
    if (processo({"1191"})) {
        // Only receipt kinds 7 and 8 go on to the status test, and those need 440. An absent kind
        // also goes on, since `nenhumDe` gives false for it.
        if (Protocolo::nenhumDe(p.idtrmerc, {7, 8})) return Recusa(23).mostrar();
        if (Protocolo::difere(s, 440)) return (Recusa(24) << p.status).mostrar();
        return true;
    }
    if (processo({"2400"})) return Protocolo::difere(s, 542) ? (Recusa(25) << p.status).mostrar() : true;
    // The reverse of the rules around it: one status, 560, is refused and all others pass.
    if (processo({"9045"})) return Protocolo::igual(s, 560) ? (Recusa(26) << p.status).mostrar() : true;
    // This process and 9383 split protocols by IDF_EM, 1 here and 0 there. A protocol linked to no
    // fiscal document has it NULL and passes both.
    if (processo({"9382"})) return Protocolo::difere(p.idfEm, 1) ? (Recusa(27) << p.status).mostrar() : true;
    if (processo({"9383"})) return Protocolo::difere(p.idfEm, 0) ? (Recusa(28) << p.status).mostrar() : true;
    // Also reached by process codes unknown to this function, so a new process is unrestricted
    // until a rule is added above.
    return true;
}

}  // namespace

// True lets the process go on. False covers both a missing protocol and a refusal, and in either
// case the user has already seen a message.
bool VALIDAR_ENTRADA_FISCAL_RMR(const QString &pse, qint32 rmr) {
    // Stays 0 when the settings table is empty; the age checks then refuse a gap of even one day.
    qint64 dias = 0;
    {
        Conexao &conf = banco(QStringLiteral("CONFDRU"));
        TEXTO_SQL = QStringLiteral("SELECT DIAS_RMR FROM CONFDRU_DEREC ORDER BY CRS");
        Recordset rs(&conf, TEXTO_SQL);
        if (!rs.EOF_()) dias = rs.numero(QStringLiteral("DIAS_RMR"));  // a null setting is a failure
        rs.Close();
        // Closed before the main database is opened, and the inner block ends the life of `conf`
        // and `rs` so that neither is used afterwards.
        FECHAR_CONEXAO();
    }

    Conexao &c = banco(QStringLiteral("KORVANDE"));
    // The left joins keep a protocol that has no fiscal entry, kind or status text; the missing
    // columns arrive as NULL, which Protocolo is built to handle. The protocol number is the
    // single bound value.
    TEXTO_SQL = QStringLiteral(
        "SELECT R.RMR, R.IDtRMERC, R.SPS, R.IDtRMR, R.SIT_REG, T.TIPO_RMR, T.CTRLP, T.CTRLQ, T.ESTQ, T.LABO, "
        "T.FERR, E.NR_FISCAL, F.CRS, F.SPS AS SPS_LF, F.PRNF, F.OFE, F.IDF_EM, N.NR_DF, N.DT_DF, Q.QVT, Z.STATUS "
        "FROM DEREC_RMR R "
        "LEFT JOIN FISCAL_ARQLF_ARQENTRADA E ON E.RMR = R.RMR "
        "LEFT JOIN derec_rmr_idtipo T ON T.IDtRMR = R.IDtRMR "
        "LEFT JOIN FISCAL_ARQLF F ON F.NR_FISCAL = E.NR_FISCAL "
        "LEFT JOIN FISCAL_ARQLF_NFe_TERCEIRO N ON N.NR_FISCAL = E.NR_FISCAL "
        "LEFT JOIN sis_rs_cliente_especifico_qvt Q ON Q.CRS = F.CRS "
        "LEFT JOIN ZTR_STATUS Z ON Z.SPS = R.SPS "
        "WHERE R.RMR = ? AND R.SIT_REG <> 'X'");
    Recordset rs(&c, TEXTO_SQL, {rmr});
    // A protocol not found, or marked 'X', ends here. FLAG_CONSISTE is set only on this path, so a
    // refusal by the rules leaves it as it was.
    if (rs.EOF_()) {
        rs.Close();
        FECHAR_CONEXAO();
        MsgBox(QStringLiteral("PROTOCOLO RMR NÃO LOCALIZADO"), Botoes::Ok, Icone::Informacao,
               QStringLiteral("KORVANDE 18 - AUSENCIA DE INFORMAÇÃO"));
        FLAG_CONSISTE = QStringLiteral("VER");
        return false;
    }
    // Copied out in full because the recordset is closed before the rules run, and the age checks
    // open others on the same connection.
    Protocolo p;
    p.rmr = rs.Fields(QStringLiteral("RMR"));
    p.idtrmerc = rs.Fields(QStringLiteral("IDtRMERC"));
    p.sps = rs.Fields(QStringLiteral("SPS"));
    p.idtrmr = rs.Fields(QStringLiteral("IDtRMR"));
    p.ofe = rs.Fields(QStringLiteral("OFE"));
    p.idfEm = rs.Fields(QStringLiteral("IDF_EM"));
    // These names are both the query's columns and the keys that DEPARTAMENTOS looks up; a new
    // department must be added here, in the SELECT and in that table.
    for (const char *d : {"CTRLP", "CTRLQ", "ESTQ", "LABO", "FERR"})
        p.departamento.insert(QString::fromLatin1(d), rs.Fields(QString::fromLatin1(d)));
    p.status = rs.texto(QStringLiteral("STATUS"));
    rs.Close();

    bool ok = false;
    // The age checks query the database and can throw, as on a null DIAS_RMR. The connection is
    // closed on that path too, and the error goes on to the caller unchanged.
    try {
        ok = regras(pse, rmr, p, dias, c);
    } catch (...) {
        FECHAR_CONEXAO();
        throw;
    }
    FECHAR_CONEXAO();
    return ok;
}

}  // namespace korv
