/*
 * Runs VALIDAR_ENTRADA_FISCAL_RMR against a test database and checks its answer together with the
 * dialog it shows. The fixture fills the status dictionary and the protocol kinds, and its helpers
 * insert protocols, fiscal documents, allowed days and queue positions. Nearly every check goes
 * through validar(), which clears the recorded dialogs, calls the routine and returns the text
 * shown. One large table covers the rules of each process code; the tests after it cover the
 * limits on how far behind an older protocol may lie, which depend on dates and settings.
 */
#include "core/banco.h"
#include "core/fiscal_rmr.h"
#include "core/globais.h"
#include "support/banco_teste.h"

#include <QDir>

using namespace korv;
using korv::teste::BancoTeste;

namespace {

// The expected texts, M1 to M28, are compared character for character, so their odd spacing,
// spelling and trailing blanks are part of what is tested. Tests append the protocol number,
// status or process where the message carries one.
const QString M1 = u"Este DF ,Não Pode Ser Dado Entrada no Fiscal ,Por Favor Verifique a Natureza de Operação Informada "
                   u"no RMERC , Não Confere Com o Processo Seleciomado ,Por Favor Verifique a OFE -Informada PROCESSO "
                   u"OFE => "_s;
const QString M2 = u"Este DF ,Não Pode Ser Dado Entrada no Fiscal ,Por Favor Verifique O DF ja Foi Registrado RMR => "_s;
const QString M3 = u"ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,POR FAVOR VERIFIQUE A NATUREZA DE OPERAÇÃO "
                   u"INFORMADA NÃO CONFERE COM O PROCESS0 OFE => "_s;
const QString M4 = u"ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => "_s;
const QString M5 = u"ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,O PROCESSO DELA FOI LANÇADO COMO  GARANTIA E "
                   u"VOCE ESTA SELECIONANDO O PROCESSO DE RECOM ,SE A NOTA FOR DE RECOM ,SOLICITE A CORREÇÃO DO "
                   u"PROCESSO, SELECIONE O PROCESSO CORRETO ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => "_s;
const QString M6 = u"ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,POR FAVOR VERIFIQUE O O PROCESSO CORRETO,O "
                   u"PROCESSO QUE VOCE ESTA UTILIZANDO ESTA ERRADO"_s;
// Built from M6, so it must stay below it: constants of one source file are initialised in the
// order they are defined.
const QString M7 = M6 + u"-VERIFIQUE O TIPO DE RMERC ,O PROCESSO QUE VOCE SELECIONOU E PARA TRMERC=7,O QUE VC SELECIONOU "
                        u"E >>"_s;
const QString M8 = u"ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,POIS A MESMA JA FOI ENTRADA COM O RMR > "_s;
const QString M9 = u"Este Protocolo  ,Não Pode Ser Dado Entrada no Estoque ,Por Favor Verifique O   RMR => "_s;
const QString M10 = u"ESTA NOTA FISCAL ,NÃO PODE SER ESTORNADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => "_s;
const QString M11 = u"ESTA RMR ,NÃO PODE SER ESTORNADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => "_s;
const QString M12 = u"Por Favor Verifique ,Existe RMR Pendentes  de Dias Anteriores Aguardando o ENVIO ,Libere o PROTOCOLO "
                    u"RMR Nr >>>> "_s;
const QString M13 = u"ESTE PROTOCOLO NÃO SE REFERE A MATERIAL DE LABORATORIO,POR FAVOR UTILIZE A OPÇÃO CORRETA"_s;
const QString M14 = u"ESTE PROTOCOLO NÃO SE REFERE A MATERIAL DE ESTOQUE,POR FAVOR UTILIZE A OPÇÃO CORRETA"_s;
const QString M15 = u"ESTE PROTOCOLO NÃO SE REFERE A MATERIAL DE CTRLE DE QUALIDADE,POR FAVOR UTILIZE A OPÇÃO CORRETA"_s;
const QString M16 = u"ESTE RMR NÃO ESTA APTO  PARA ENVIO POR FAVOR VERIFIQUE O STATUS DO PROCESSO  -> "_s;
const QString M17 = u"ESTE RMR NÃO ESTA APTO  PARA ESTE PROCESSO POR FAVOR VERIFIQUE O STATUS DO PROCESSO  -> "_s;
const QString M18 = u"POR FAVOR VERIFIQUE ,EXISTE RMR PENDENTE DE DIAS ANTERIORES AGUARDANDO LIBERAÇÃO ,LIBERE O RMR NR >> "_s;
const QString M19 = u"ESTE RMR NÃO ESTA DISPONIVEL PARA O ESTORNO DO ENVIO AO CTRLP-> POR FAVOR VERIFIQUE O STATUS DO "
                    u"PROCESSO  -> "_s;
const QString M20 = u"ESTE PROTOCOLO DE RMR REFERE SE A MATERIAL DE ESTOQUE -POR FAVOR UTILIZE A OPÇÃO ===> RC02-ENVIAR "
                    u"MATERIAL ESTOQUE ==="_s;
const QString M21 = u"ESTE PROCESSO DE MANUTENÇÃO APLICA SE SOMENTE A RECOM E GARANTIA "_s;
const QString M22 = u"ESTE PROCESSO NÃO REFERE SE A PROCESSO DE SERVIÇO E SIM DE VENDA - NÃO EMITE ETIQUETA "_s;
const QString M23 = u"Este Processo não se Refere a Aquisição de Mercadoria"_s;
const QString M24 = u"ESTE RMR NÃO ESTA APTO A SER AUDITADO ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => "_s;
const QString M25 = u"ESTE RMR NÃO ESTA APTO PARA EMITIR A NF ENTRADA DA NF ALVULSA ,POR FAVOR VERIFIQUE O STATUS DO "
                    u"PROCESSO => "_s;
const QString M26 = u"ESTE RMR NÃO PODE SER ESTORNADO ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO >>"_s;
const QString M27 = u"ESTE RMR NÃO SE TRATA DE EMISSÃO TERCEIROS ,UTILIZE A OPÇÃO DE REIMPRESSAO DE PRNFE ,POR FAVOR "
                    u"VERIFIQUE O STATUS DO PROCESSO => "_s;
const QString M28 = u"ESTE RMR NÃO SE TRATA DE EMISSÃO PROPRIA ,UTILIZE A OPÇÃO DE REIMPRESSAO DE RMERC ,POR FAVOR "
                    u"VERIFIQUE O STATUS DO PROCESSO => "_s;

// The dialog title for a numbered error: titulo(165) ends in ".: 165".
QString titulo(int n) { return u"Erro de Validação - Anote o Erro .: "_s + QString::number(n); }

class FiscalRmr : public BancoTeste {
protected:
    void SetUp() override {
        BancoTeste::SetUp();
        // A skip inside the base SetUp only returns from that function, so without this check the
        // inserts below would still run.
        if (IsSkipped()) return;
        // The session date, which the pending-protocol test relies on when it moves a protocol to
        // 2026-12-17.
        DATA_SISTEMA = "17/12/2026";
        // Statuses 60, 441, 541, 555 and 561 are used by tests but left out here on purpose: they
        // show what happens when a status has no dictionary row. Adding one of them would change
        // the expected texts.
        for (int s : {30, 36, 37, 38, 39, 40, 41, 42, 43, 44, 46, 47, 48, 49, 104, 350, 440, 542, 550, 551, 552, 553,
                      554, 560, 569}) {
            // Removes any row already there, so each code has exactly one text, "ST" plus its
            // number, that the expectations can name.
            sql("DELETE FROM ZTR_STATUS WHERE SPS = ?", {s});
            sql("INSERT INTO ZTR_STATUS (SPS, STATUS, SIT_REG) VALUES (?, ?, 'E')", {s, "ST" + QString::number(s)});
        }
        // The flags differ between kinds so that the department cases can pass one rule and fail
        // another. Kind 10 has every flag null, and kind 77, used below, has no row at all.
        sql("INSERT INTO derec_rmr_idtipo (IDtRMR, TIPO_RMR, CTRLP, CTRLQ, ESTQ, LABO, FERR) VALUES "
            "(1, 'RECOM', 'S', 'N', 'N', 'S', 'S'), (2, 'GARANTIA', 'N', 'S', 'N', 'N', 'N'), "
            "(4, 'ESTOQUE', 'N', 'S', 'S', 'N', 'N'), (5, 'QUALIDADE', 'N', 'S', 'N', 'N', 'N'), "
            "(9, 'LABORATORIO', 'S', 'N', 'N', 'N', 'S'), (10, 'SEM FLAGS', NULL, NULL, NULL, NULL, NULL)");
    }
    // Inserts a protocol and returns the number the database gave it. The kinds and status are
    // variants so that a case can store null; a sit of "X" makes a deleted protocol.
    qint32 protocolo(const QVariant &idtrmerc, const QVariant &idtrmr, const QVariant &sps,
                     const QString &dtEm = "2026-12-10", const char *sit = "E") {
        sql("INSERT INTO DEREC_RMR (IDtRMERC, IDtRMR, SPS, DT_EM, SIT_REG) VALUES (?, ?, ?, ?, ?)",
            {idtrmerc, idtrmr, sps, dtEm, QString::fromLatin1(sit)});
        // Must follow the insert directly, since another insert would change the last id.
        return qint32(db().ultimoId());
    }
    // Writes a fiscal document and the row that ties it to the protocol. The document's id is read
    // as an argument of the second insert, before that insert runs, so it is still the first
    // one's.
    void documento(qint32 rmr, const QVariant &ofe, const QVariant &idfEm) {
        sql("INSERT INTO FISCAL_ARQLF (IDF_EM, tpNf, IDmDF, OFE, SPS, SIT_REG) VALUES (?, 0, 55, ?, 1, 'E')",
            {idfEm, ofe});
        sql("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL) VALUES (?, ?)", {rmr, db().ultimoId()});
    }
    // Adds the settings row with the allowed days; the tests call it once and change the value
    // later with UPDATE.
    void dias(int n) { sql("INSERT INTO CONFDRU_DEREC (CRS, DIAS_RMR) VALUES (1, ?)", {n}); }
    // Two protocols pending in the release queue at status 350, nine days apart.
    std::pair<qint32, qint32> filaDeLiberacao() {
        // The older protocol is inserted first, so it has both the earlier date and the lower
        // number.
        const qint32 antigo = protocolo(1, 1, 350, "2026-12-01");
        const qint32 atual = protocolo(1, 1, 350, "2026-12-10");
        for (const auto &[rmr, data] : {std::pair{antigo, "2026-12-01"}, std::pair{atual, "2026-12-10"}})
            sql("INSERT INTO DEREC_RMR_POSICAO (RMR, DT_ERMR, SPS, SIT_RMR, SIT_REG) VALUES (?, ?, 350, 'P', 'E')",
                {rmr, QString::fromLatin1(data)});
        // Older first; the callers unpack the pair in that order.
        return {antigo, atual};
    }
    // The answer and what was shown: "" when nothing.
    QString validar(const QString &pse, qint32 rmr, bool esperado) {
        // Drops dialogs from earlier calls, so the count and the text below belong to this call
        // alone.
        dlg->limpar();
        const bool r = VALIDAR_ENTRADA_FISCAL_RMR(pse, rmr);
        EXPECT_EQ(r, esperado) << pse.toStdString();
        // The routine must leave no open connection behind, whether it accepts or refuses.
        EXPECT_EQ(CONEXAO_BANCO, nullptr);
        // A refusal shows a single message; value(0) turns "no message" into an empty string
        // instead of failing on an empty list.
        EXPECT_LE(dlg->textos().size(), 1);
        return dlg->textos().value(0);
    }
};

TEST_P(FiscalRmr, MissingOrDeletedProtocolIsReported) {
    const qint32 apagado = protocolo(1, 1, 550, "2026-12-10", "X");
    // The first number exists but is marked deleted, the second was never inserted; both must give
    // the same answer.
    for (qint32 n : {apagado, apagado + 100}) {
        // Cleared on each pass, so that "VER" is proved to be set by this call and not left from
        // the one before.
        FLAG_CONSISTE.clear();
        // No rule names code 999, so the refusal can only come from the protocol lookup.
        EXPECT_EQ(validar("999", n, false), u"PROTOCOLO RMR NÃO LOCALIZADO"_s);
        EXPECT_EQ(dlg->ultima()->titulo, u"KORVANDE 18 - AUSENCIA DE INFORMAÇÃO"_s);
        EXPECT_EQ(dlg->ultima()->icone, Icone::Informacao);
        EXPECT_EQ(FLAG_CONSISTE, "VER");
    }
}

TEST_P(FiscalRmr, RulesOfEachProcess) {
    // One call: the process code, the protocol's receipt kind, kind and status, the document's
    // process and issuer flag, then the answer expected. A titulo of 0 means a message with an
    // empty title and no icon.
    struct Caso {
        QString pse;
        QVariant idtrmerc, idtrmr, sps, ofe, idfEm;
        bool aceito;
        QString esperado;  // %1 stands for the protocol number
        int titulo = 0;
    };
    // Stored as null in the protocol; when both ofe and idfEm are absent, no fiscal document is
    // written at all.
    const QVariant N;  // absent
    // Cases tend to come in pairs that differ in one value. Code 107 with receipt kind 1 passes at
    // status 550 with process 20, is refused with M1 when the process is 21, and with M2 when the
    // status is 551. In the department cases, code 176 with kind 2 at status 48 breaks both the
    // flag and the status rule, and M13 shows that the flag is judged first. "0107" is not 107:
    // codes are matched as text.
    const Caso casos[] = {
        // Codes no rule names, and codes whose rules never refuse.
        {"999", 1, 1, 551, N, N, true, ""},
        {"", 1, 1, 551, N, N, true, ""},
        {"0107", 9, 1, 551, N, N, true, ""},
        {"112", 1, 1, 551, N, N, true, ""},
        {"9270", 1, 1, 551, N, N, true, ""},
        // Fiscal entry, by receipt kind.
        {"107", 1, 1, 550, N, N, true, ""},
        {"107", 1, 1, 550, 20, 1, true, ""},
        {"107", 1, 1, 551, N, N, false, M2 + "%1 Verifique o Seu Status >> ST551", 165},
        {"107", 1, 1, 550, 21, 1, false, M1 + "21 ", 164},
        {"107", 2, 1, 552, 25, 1, true, ""},
        {"107", 2, 1, 552, 20, 1, false, M3 + "20"},
        {"107", 2, 1, 550, N, N, false, M4 + "ST550"},
        {"107", 3, 1, 551, N, N, false, M5 + "ST551"},
        {"107", 5, 1, 550, N, N, false, M6},
        {"107", N, 1, 550, N, N, false, M6},
        {"108", 1, 1, 550, N, N, true, ""},
        {"108", 1, 1, 552, N, N, false, M4 + "ST552"},
        {"108", 2, 1, 552, N, N, true, ""},
        {"108", 3, 1, 551, N, N, true, ""},
        {"108", 3, 1, 553, N, N, true, ""},
        {"108", 3, 1, 552, N, N, false, M4 + "ST552"},
        {"108", 4, 1, 552, N, N, false, M6},
        {"109", 4, 1, 553, N, N, true, ""},
        {"109", 4, 1, 552, N, N, false, M4 + "ST552"},
        {"109", 1, 1, 552, N, N, true, ""},
        {"110", 22, 1, 569, N, N, true, ""},
        {"110", 22, 1, 30, N, N, false, M4 + "ST30"},
        {"110", 7, 1, 30, N, N, true, ""},
        {"111", 7, 1, 554, N, N, true, ""},
        {"111", 7, 1, 38, N, N, false, M8 + "%1 Por Favor Verifique o Status Do Processo => ST38"},
        {"111", 7, 1, 40, N, N, false, M4 + "ST40"},
        {"111", 7, 1, 555, N, N, false, M4},  // a status without a dictionary row adds nothing
        {"111", 8, 1, 554, N, N, false, M7 + "8"},
        {"111", N, 1, 554, N, N, false, M7},
        // Other processes.
        {"784", 1, 1, 104, N, N, true, ""},
        {"784", 1, 1, 30, N, N, false, M9 + "%1 Verifique o Seu Status >> ST30", 178},
        {"1032", 1, 1, 48, N, N, true, ""},
        {"1032", 1, 1, 47, N, N, false, M10 + "ST47"},
        {"1032", 2, 1, 47, N, N, true, ""},
        {"376", 7, 1, 554, N, N, true, ""},
        {"376", 7, 1, 553, N, N, false, M11 + "ST553"},
        {"376", 1, 1, 553, N, N, true, ""},
        {"182", 1, 1, 30, N, N, true, ""},
        {"182", 1, 1, 36, N, N, false, M17 + "ST36-", 999999},
        {"361", 1, 1, 350, N, N, true, ""},
        {"361", 1, 1, 30, N, N, false, M19 + "ST30", 999999},
        {"361", 1, 5, 350, N, N, false, M20},
        {"389", 1, 3, 550, N, N, false, M21},
        {"389", 1, 1, 554, N, N, false, M21},
        {"389", 1, 2, 552, N, N, true, ""},
        {"1052", 7, 1, 30, N, N, false, M22},
        {"1052", 8, 1, 30, N, N, true, ""},
        {"1191", 6, 1, 440, N, N, false, M23},
        {"1191", 8, 1, 440, N, N, true, ""},
        {"1191", 7, 1, 441, N, N, false, M24},
        {"2400", 1, 1, 542, N, N, true, ""},
        {"2400", 1, 1, 541, N, N, false, M25},
        {"9045", 1, 1, 560, N, N, false, M26 + "ST560"},
        {"9045", 1, 1, 561, N, N, true, ""},
        {"9382", 1, 1, 30, 20, 0, false, M27 + "ST30"},
        {"9382", 1, 1, 30, 20, 1, true, ""},
        {"9382", 1, 1, 30, N, N, true, ""},
        {"9383", 1, 1, 30, 20, 1, false, M28 + "ST30"},
        {"9383", 1, 1, 30, 20, 0, true, ""},
        // Departments: the kind's flag, then the status its kind requires.
        {"176", 1, 1, 49, N, N, true, ""},
        {"176", 1, 1, 48, N, N, false, M16 + "ST48-", 999999},
        {"176", 1, 2, 48, N, N, false, M13, 999999},
        {"176", 1, 10, 39, N, N, true, ""},  // a kind without flags passes the flag rule
        {"176", 1, 77, 48, N, N, true, ""},  // and one without a row too
        {"177", 1, 4, 41, N, N, true, ""},
        {"177", 1, 1, 41, N, N, false, M14, 999999},
        {"178", 1, 2, 48, N, N, true, ""},
        {"178", 1, 2, 47, N, N, false, M16 + "ST47-", 999999},
        {"178", 1, 1, 47, N, N, false, M15, 999999},
        {"178", 1, 5, 37, N, N, true, ""},
        {"179", 1, 2, 49, N, N, false, M14, 999999},
        {"179", 1, 1, 48, N, N, false, M16 + "ST48-", 999999},
        {"179", 1, 9, 40, N, N, true, ""},
        {"180", 1, 4, 41, N, N, false, M14, 999999},
        {"180", 1, 9, 39, N, N, false, M16 + "ST39-", 999999},
        {"180", 1, 1, 30, N, N, false, M16 + "ST30-", 999999},
    };
    for (const auto &c : casos) {
        // All protocols of the table share the default date, so none lies behind another and the
        // date limits, tested further down, do not interfere.
        const qint32 n = protocolo(c.idtrmerc, c.idtrmr, c.sps);
        if (!c.ofe.isNull() || !c.idfEm.isNull()) documento(n, c.ofe, c.idfEm);
        const QString mostrado = validar(c.pse, n, c.aceito);
        // Fills in the number only now because the database assigns it; texts without %1 stay as
        // they are.
        const QString esperado = QString(c.esperado).replace("%1", QString::number(n));
        EXPECT_EQ(mostrado, esperado) << c.pse.toStdString() << " kind " << c.idtrmerc.toString().toStdString()
                                      << " status " << c.sps.toString().toStdString();
        // The check on ultima() keeps a case that wrongly shows nothing from dereferencing a
        // missing dialog; the text comparison above has already failed by then.
        if (!esperado.isEmpty() && dlg->ultima()) {
            EXPECT_EQ(dlg->ultima()->titulo, c.titulo ? titulo(c.titulo) : QString()) << c.pse.toStdString();
            EXPECT_EQ(dlg->ultima()->icone, c.titulo ? Icone::Informacao : Icone::Nenhum) << c.pse.toStdString();
        }
    }
}

// A settings row whose allowed days are null cannot be read as a number:
// the failure rises to the caller's handler, with no message of its own.
TEST_P(FiscalRmr, NullAllowedDaysRisesToTheCaller) {
    sql("INSERT INTO CONFDRU_DEREC (CRS, DIAS_RMR) VALUES (1, NULL)");
    const qint32 n = protocolo(1, 1, 49);
    dlg->limpar();
    // Even code 999, which no rule names, fails here, so the allowed days are read whatever the
    // process.
    EXPECT_THROW(VALIDAR_ENTRADA_FISCAL_RMR("999", n), ErroBanco);
    EXPECT_TRUE(dlg->textos().isEmpty());
}

TEST_P(FiscalRmr, PendingProtocolsMayNotLieTooFarBehind) {
    dias(3);
    // Five days older than the protocol below, with three allowed, so the newer one is refused and
    // the message names this one.
    const qint32 antigo = protocolo(1, 1, 30, "2026-12-05");
    const qint32 atual = protocolo(1, 1, 49, "2026-12-10");
    EXPECT_EQ(validar("176", atual, false), M12 + QString::number(antigo) + "  Para Poder Prosseguir Liberando os Demais ");
    EXPECT_EQ(dlg->ultima()->titulo, titulo(999999));
    // The oldest pending protocol itself may go.
    sql("UPDATE DEREC_RMR SET SPS = 49 WHERE RMR = ?", {antigo});
    // The status was raised to 49 first because code 176 accepts that status for kind 1; at 30 the
    // status rule would refuse it.
    EXPECT_EQ(validar("176", antigo, true), "");
    // Within the allowed days.
    sql("UPDATE CONFDRU_DEREC SET DIAS_RMR = 5");
    // Five days apart with five allowed: the limit itself still passes.
    EXPECT_EQ(validar("176", atual, true), "");
    // The oldest one entered on the session date.
    sql("UPDATE CONFDRU_DEREC SET DIAS_RMR = 0");
    sql("UPDATE DEREC_RMR SET DT_EM = '2026-12-17' WHERE RMR = ?", {antigo});
    // The dates are now seven days apart with none allowed, yet it passes, because the other
    // protocol carries the session date.
    EXPECT_EQ(validar("176", atual, true), "");
    // A protocol no longer pending is not held back (its status then
    // decides; one without a dictionary row ends the text at the hyphen).
    sql("UPDATE DEREC_RMR SET DT_EM = '2026-12-01' WHERE RMR = ?", {antigo});
    sql("UPDATE DEREC_RMR SET SPS = 60 WHERE RMR = ?", {atual});
    // The other protocol is again nine days older with no days allowed, so M12 would appear if the
    // limit still applied. Getting M16 instead shows that status 60 takes this protocol out of it.
    EXPECT_EQ(validar("176", atual, false), M16 + "-");
}

TEST_P(FiscalRmr, ReleaseQueueMayNotLieTooFarBehind) {
    dias(2);
    const auto [antigo, atual] = filaDeLiberacao();
    // Nine days apart with two allowed. The date stored as 2026-12-01 is shown as 01/12/2026.
    EXPECT_EQ(validar("185", atual, false),
              M18 + QString::number(antigo) + " EMISSAO 01/12/2026  PARA PODER PROSSEGUIR LIBERANDO OS DEMAIS");
    EXPECT_EQ(dlg->ultima()->titulo, titulo(999999));
    // Only the start of the text is compared, so the number and date are not checked for this
    // process.
    EXPECT_EQ(validar("190", atual, false).left(M18.size()), M18);
    // The first of the queue is always released, whatever the dates.
    EXPECT_EQ(validar("185", antigo, true), "");
    // Process 185 looks only at the queue at status 350.
    sql("UPDATE DEREC_RMR_POSICAO SET SPS = 351 WHERE RMR = ?", {antigo});
    // With the older position moved to 351, process 185 no longer finds anything ahead of this
    // protocol.
    EXPECT_EQ(validar("185", atual, true), "");
    // Process 186 still counts the position at 351, so the same data is refused here.
    EXPECT_EQ(validar("186", atual, false).left(M18.size()), M18);
    // No pending position of the protocol: released.
    sql("UPDATE DEREC_RMR_POSICAO SET SIT_RMR = 'L' WHERE RMR = ?", {atual});
    // The older position is still pending, but this protocol's own position is now "L", so there
    // is nothing to hold back.
    EXPECT_EQ(validar("187", atual, true), "");
}

// The release queue's age check reads the allowed days again on the main
// connection; with a settings database of its own (the installation's
// settings file naming another database) the main one's value decides.
TEST_P(FiscalRmr, ReleaseQueueReadsTheAllowedDaysOnTheMainConnection) {
    if (motor() != Motor::SQLite) GTEST_SKIP() << "a settings database apart is set up on SQLite";
    dias(2);
    const auto [antigo, atual] = filaDeLiberacao();
    // Closes the connection before the settings file changes; reiniciarConexoes() below makes the
    // new file take effect.
    FECHAR_CONEXAO();
    ValoresConexao v;
    v.servidor = QStringLiteral("localhost");
    v.driver = QStringLiteral("QSQLITE");
    v.banco = QStringLiteral("configuracoes");
    v.arquivo = QDir(pasta.path()).filePath(QStringLiteral("configuracoes.db"));
    ASSERT_TRUE(gravarArquivoConfiguracao(QDir(pasta.path()).filePath(QStringLiteral("KORVANDE18_CONFDRU.INI")), v));
    reiniciarConexoes();
    {
        Conexao &conf = banco(QStringLiteral("CONFDRU"));
        // The settings database is a new file without tables, so the one the routine reads is
        // created by hand.
        conf.executar(QStringLiteral("CREATE TABLE CONFDRU_DEREC (CRS INTEGER, DIAS_RMR INTEGER)"));
        // 30 days here against 2 on the main connection, with the protocols nine days apart: each
        // value alone would give the opposite answer, so the result shows which one was used.
        conf.executar(QStringLiteral("INSERT INTO CONFDRU_DEREC (CRS, DIAS_RMR) VALUES (1, 30)"));
        FECHAR_CONEXAO();
    }
    // The settings database allows 30 days, the main one 2: nine days behind is refused.
    EXPECT_EQ(validar("185", atual, false),
              M18 + QString::number(antigo) + " EMISSAO 01/12/2026  PARA PODER PROSSEGUIR LIBERANDO OS DEMAIS");
    // And the other way round: the main one's 30 days let it go.
    sql("UPDATE CONFDRU_DEREC SET DIAS_RMR = 30");
    {
        Conexao &conf = banco(QStringLiteral("CONFDRU"));
        // Both values are swapped, so a routine reading the wrong database would fail this half as
        // well.
        conf.executar(QStringLiteral("UPDATE CONFDRU_DEREC SET DIAS_RMR = 2"));
        FECHAR_CONEXAO();
    }
    EXPECT_EQ(validar("185", atual, true), "");
}

// The tests above are parameterised by database engine and run only through this line, once for
// each engine.
KORV_NOS_DOIS_MOTORES(FiscalRmr);

}  // namespace
