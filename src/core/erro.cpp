#include "core/erro.h"

#include "core/banco.h"
#include "core/contexto.h"
#include "core/globais.h"
#include "core/sessao_log.h"
#include "core/transacao_repetida.h"
#include "core/usuario.h"
#include "platform/acao_usuario.h"
#include "platform/dialogs.h"
#include "platform/encerrar.h"

#include <QDateTime>
#include <exception>

namespace korv {

namespace {

struct Contexto {
    qint32 cus = 0;
    QString usuario;
    qint32 cms = 0;
    qint32 cCUDRU = 0;
    QString computador;
    bool temUsuario = false;
};

bool ehLogin(const QString &prc) {
    for (int i = 1; i <= 20; ++i)
        if (prc == QStringLiteral("997%1").arg(i, 2, 10, QLatin1Char('0'))) return true;
    return false;
}

qint32 numero(const QString &s) { return s.trimmed().toInt(); }

// Both contexts read the user's name through the main database; a failure
// there must not stop the report.
QString nomeUsuario(qint32 cus) {
    try {
        return BUSCAR_NOME_USUARIO(cus);
    } catch (...) {
        return QStringLiteral("NÃO IDENTIFICADO");
    }
}

Contexto lerContexto(const QString &prc) {
    Contexto c;
    if (ehLogin(prc)) {
        RotulosSessao r = contextoLogin().value_or(RotulosSessao{});
        c.temUsuario = !r.LBLCUS.isEmpty();
        c.cus = c.temUsuario ? numero(r.LBLCUS) : 0;
        c.usuario = c.temUsuario ? nomeUsuario(c.cus) : QStringLiteral("SENHA-NAO ID");
        c.cms = prc.mid(3, 2).toInt();
        c.cCUDRU = numero(r.LBLcCUDRU);
        c.computador = r.LBLCOMPUTADOR;
        return c;
    }
    // Before the panel exists, the empty-label values apply.
    RotulosSessao r = contextoPainel().value_or(RotulosSessao{});
    c.temUsuario = !r.LBLCUS.isEmpty();
    c.cus = c.temUsuario ? numero(r.LBLCUS) : 0;
    c.usuario = c.temUsuario ? nomeUsuario(c.cus) : QStringLiteral("USUARIO-NAO ID");
    c.cms = numero(r.LBLCMS);
    c.cCUDRU = r.LBLcCUDRU.isEmpty() ? 0 : numero(r.LBLcCUDRU);
    c.computador = r.LBLCOMPUTADOR.isEmpty() ? QStringLiteral("NÃO IDENTIFICADO") : r.LBLCOMPUTADOR;
    return c;
}

// The database's own text of the failure being handled ("" when the
// routine did not fail on the database): the server's or the engine's
// message, without the statement that the data layer adds after " -- ".
// Only the station's log takes it; the error record keeps nothing of the
// failure itself.
QString textoDaFalha(const std::exception_ptr &falha) {
    if (!falha) return {};
    try {
        std::rethrow_exception(falha);
    } catch (const ErroBanco &e) {
        QString t = QString::fromUtf8(e.what());
        const int comando = t.indexOf(QLatin1String(" -- "));
        if (comando >= 0) t.truncate(comando);
        return t.trimmed().left(255);
    } catch (...) {
    }
    return {};
}

// The program ends once the failure is told, and a transaction still open
// then is undone: the session row closed and the error counted on the same
// connection would go with it. So what the failed action had not yet
// committed is undone first, as the end would undo it.
void desfazerTransacoesAbertas() {
    for (const char *chave : {"KORVANDE", "KORVANDE_DOC"}) {
        try {
            Conexao &c = banco(QString::fromLatin1(chave));
            c.desfazerAcimaDoPiso();
        } catch (...) {
            // No database to reach: nothing is open on it.
        }
    }
}

// Counts the failure and returns the error record's number.
qint64 registrar(const Contexto &ctx, const QString &pse, const QString &prc) {
    Conexao &c = banco(QStringLiteral("KORVANDE_DOC"));
    const QDateTime agora = QDateTime::currentDateTime();
    const QString data = agora.date().toString(QStringLiteral("yyyy-MM-dd"));
    const QString hora = agora.time().toString(QStringLiteral("HH:mm:ss"));
    // Finding the open row and counting on it is one step: stations that
    // report the same code at once take turns (a named lock on MariaDB, the
    // transaction's write lock on SQLite), so they count on one row. The row
    // found is locked until the count is written, so a purge of the error
    // rows from another station waits for it rather than leaving the count
    // to a row already gone.
    TravaNomeada vez(c, QStringLiteral("korvande_erro:") + LOCAL_ERRO);
    const qint64 numero = emTransacao(c, [&] {
        const GuardaEntreNos entreNos(c, QStringLiteral("korvande_erro:") + LOCAL_ERRO);
        qint64 nr = 0;
        if (LOCAL_ERRO != QLatin1String("999999")) {
            TEXTO_SQL = QStringLiteral(
                "SELECT NR_ERRO FROM KORVANDE_ERRO WHERE COD_ERRO = ? AND SIT_REG = 'E' AND SPS = 975 "
                "ORDER BY NR_ERRO FOR UPDATE");
            QVariant v = c.escalar(TEXTO_SQL, {LOCAL_ERRO});
            if (v.isValid() && !v.isNull()) {
                nr = v.toLongLong();
                // Raised in the statement itself so that no repeat is lost; the
                // count stops at the largest value its column holds.
                TEXTO_SQL = QStringLiteral(
                    "UPDATE KORVANDE_ERRO SET QTDE = CASE WHEN QTDE < 32767 THEN QTDE + 1 ELSE QTDE END "
                    "WHERE SIT_REG = 'E' AND NR_ERRO = ?");
                c.executar(TEXTO_SQL, {nr});
            }
        }
        if (nr == 0) {
            TEXTO_SQL = QStringLiteral(
                "INSERT INTO KORVANDE_ERRO (COD_ERRO, PSE, PRC, CMS, ERRO, QTDE, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                "VALUES (?, ?, ?, ?, ?, 1, ?, ?, ?, 975, 'E')");
            c.executar(TEXTO_SQL, {LOCAL_ERRO, pse.isEmpty() ? QStringLiteral("1") : pse,
                                   prc.isEmpty() ? QStringLiteral("1") : prc, ctx.cms, ROTINA_ERRO, ctx.cus, data, hora});
            nr = c.ultimoId();
        }
        TEXTO_SQL = QStringLiteral(
            "INSERT INTO KORVANDE_ERRO_RELDETALHE (NR_ERRO, cCUDRU, COMPUTADOR, CUS, USUARIO, DT_EM, HR_EM, SIT_REG) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, 'E')");
        c.executar(TEXTO_SQL, {nr, ctx.cCUDRU, ctx.computador, ctx.cus, ctx.usuario, data, hora});
        return nr;
    });
    FECHAR_CONEXAO();
    return numero;
}

// Whether the failure being handled is a server that did not answer,
// whether a commit's outcome was left unknown, and whether another station
// held what the action needed.
enum class Falha { Programa, SemResposta, Incerta, EmUso };
Falha tipoDaFalha(const std::exception_ptr &falha) {
    if (!falha) return Falha::Programa;
    try {
        std::rethrow_exception(falha);
    } catch (const ErroConfirmacaoIncerta &) {
        return Falha::Incerta;
    } catch (const ErroSemResposta &) {
        return Falha::SemResposta;
    } catch (const ErroRegistroEmUso &) {
        return Falha::EmUso;
    } catch (...) {
    }
    return Falha::Programa;
}

}  // namespace

const QString TITULO_SEM_RESPOSTA = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO");

const QString MENSAGEM_GRAVADO_ANTES_DO_ERRO =
    QStringLiteral("ESTA ALTERAÇÃO FOI GRAVADA ANTES DO ERRO: NÃO É PRECISO GRAVÁ-LA DE NOVO.");

QString textoSemResposta(SemResposta s) {
    const QString avise = QStringLiteral(" SE O SERVIDOR CONTINUAR SEM RESPONDER, AVISE O RESPONSÁVEL PELA REDE.");
    switch (s) {
    case SemResposta::Gravado:
        return QStringLiteral("O SERVIDOR DO BANCO DE DADOS PAROU DE RESPONDER LOGO DEPOIS DE GRAVAR ESTA ALTERAÇÃO. "
                              "A ALTERAÇÃO ESTÁ GRAVADA: NÃO É PRECISO GRAVÁ-LA DE NOVO, MAS A TELA PODE NÃO TER "
                              "SIDO ATUALIZADA.") +
               avise;
    case SemResposta::Incerto:
        return QStringLiteral("O SERVIDOR DO BANCO DE DADOS NÃO RESPONDEU AO CONFIRMAR A GRAVAÇÃO, E NÃO FOI POSSÍVEL "
                              "SABER SE ESTA ALTERAÇÃO FICOU GRAVADA. ELA CONTINUA NA TELA: QUANDO O SERVIDOR VOLTAR A "
                              "RESPONDER, CONSULTE O REGISTRO ANTES DE GRAVAR DE NOVO.") +
               avise;
    case SemResposta::NadaGravado:
        break;
    }
    return QStringLiteral("O SERVIDOR DO BANCO DE DADOS NÃO RESPONDEU. O QUE VOCÊ DIGITOU NÃO FOI GRAVADO E CONTINUA "
                          "NA TELA: TENTE DE NOVO DAQUI A POUCO.") +
           avise;
}

QString textoRegistroEmUso(bool gravado) {
    const QString emUso = QStringLiteral("ESTE REGISTRO ESTÁ SENDO GRAVADO OU ALTERADO EM OUTRO COMPUTADOR. ");
    if (gravado)
        return emUso + QStringLiteral("ESTA ALTERAÇÃO JÁ TINHA SIDO GRAVADA: NÃO É PRECISO GRAVÁ-LA DE NOVO, MAS A TELA "
                                      "PODE NÃO TER SIDO ATUALIZADA.");
    return emUso + QStringLiteral("NADA FOI GRAVADO E O QUE VOCÊ DIGITOU CONTINUA NA TELA: TENTE DE NOVO DAQUI A POUCO.");
}

QString textoErro1(qint64 nr, const QString &codigo, const QString &rotina) {
    return QStringLiteral("ERRO DE SISTEMA ATENÇÃO !! ANOTE O ERRO -NR >> ") + QString::number(nr) +
           QStringLiteral(" CODIGO ") + codigo + QStringLiteral(" -") + rotina +
           QStringLiteral("################################################### ERRO DE SISTEMA "
                          "##############################################!!!!!!!!!!"
                          "???????????????????????????????????????" "!");
}

QString textoErro2(qint64 nr, const QString &codigo, const QString &rotina) {
    // Number 0: the report could not be stored (the database did not answer),
    // and the user must not be told it was.
    if (nr == 0)
        return QStringLiteral("O SISTEMA KORVANDE NÃO CONSEGUIU REGISTRAR ESTE ERRO !! ANOTE O ERRO -NR >> 0 CODIGO ") +
               codigo + QStringLiteral(" -") + rotina +
               QStringLiteral("- ESTA INFORMAÇÃO NÃO PÔDE SER REGISTRADA NO SISTEMA (O BANCO DE DADOS NÃO RESPONDEU) "
                              ",ANOTE OS DADOS DO ERRO E INFORME OS AO SUPERVISOR TECNICO DO SISTEMA KORVANDE !");
    return QStringLiteral("O SISTEMA KORVANDE VAI VERIFICAR - FIQUE SOSSEGADO !! ANOTE O ERRO -NR >> ") +
           QString::number(nr) + QStringLiteral(" CODIGO ") + codigo + QStringLiteral(" -") + rotina +
           QStringLiteral("- ESTA INFORMAÇÃO JA FOI REGISTRADA NO SISTEMA ,DESEJANDO ACOMPANHAR A SITUAÇÃO DO "
                          "PROCESSO ,ANOTE OS DADOS DO ERRO E UTILIZE O FORMULARIO RCFI,PARA MAIORES DETALHES "
                          "INFORME SE COM O SUPERVISOR TECNICO DO SISTEMA KORVANDE !");
}

void TRATAR_ERRO(const QString &LBLPSE, const QString &LBLPRC) {
    const QString pse = LBLPSE, prc = LBLPRC;  // copies: the labels may go with their screen
    // Called from the routine's handler: the failure it handles.
    const std::exception_ptr falha = std::current_exception();
    const QString texto = textoDaFalha(falha);
    const Falha tipo = tipoDaFalha(falha);
    if (tipo != Falha::Programa) {
        // Where it failed: the innermost handler's routine, kept while the
        // failure rises to the action's own handler.
        static std::exception_ptr subindo;
        static QString local, rotina;
        if (falha != subindo) {
            subindo = falha;
            local = LOCAL_ERRO;
            rotina = ROTINA_ERRO;
        }
        // Nothing more of the action runs: its own handler tells the user.
        if (tratadoresEmCurso() > 0) std::rethrow_exception(falha);
        subindo = nullptr;
        QString aviso;
        if (tipo == Falha::EmUso) {
            aviso = textoRegistroEmUso(gravouNaAcao());
            // Kept on the station's log only: no fault to report, and the
            // report would meet the same station's locks.
            qWarning("registro em uso em outra estação em %s %s: %s", qPrintable(local), qPrintable(rotina),
                     qPrintable(texto));
        } else {
            aviso = textoSemResposta(tipo == Falha::Incerta ? SemResposta::Incerto
                                     : gravouNaAcao()       ? SemResposta::Gravado
                                                            : SemResposta::NadaGravado);
            // Kept on the station's log: the server cannot take the report.
            qWarning("servidor do banco de dados sem resposta em %s %s: %s", qPrintable(local), qPrintable(rotina),
                     qPrintable(texto));
        }
        FECHAR_CONEXAO();
        // An action that runs while the box is open (a timer's) and meets the
        // same adds no second box over it.
        static bool avisando = false;
        if (avisando) return;
        avisando = true;
        try {
            MsgBox(aviso, Botoes::Ok, Icone::Exclamacao, TITULO_SEM_RESPOSTA);
        } catch (...) {
            avisando = false;
            throw;
        }
        avisando = false;
        return;
    }
    const bool gravado = gravouNaAcao();
    desfazerTransacoesAbertas();
    qint64 nr = 0;
    try {
        Contexto ctx = lerContexto(prc);
        // Only the panel's session rows are closed: a failure on the login
        // road leaves the user's sessions as they are.
        if (ctx.temUsuario && !ehLogin(prc)) {
            try {
                FECHAR_KORVANDE_LOG(QStringLiteral("KORVANDE"), ctx.cus);
            } catch (...) {
            }
        }
        if (LOCAL_ERRO.isEmpty()) LOCAL_ERRO = QStringLiteral("999999");
        nr = registrar(ctx, pse, prc);
    } catch (...) {
        // The report could not be stored: the user is still told, with number 0.
        if (LOCAL_ERRO.isEmpty()) LOCAL_ERRO = QStringLiteral("999999");
        FECHAR_CONEXAO();
    }
    MsgBox(textoErro1(nr, LOCAL_ERRO, ROTINA_ERRO), Botoes::Ok, Icone::Critico,
           QStringLiteral("CIS->9999<- ATENÇÃO-ERRO DE SISTEMA KORVANDE"));
    MsgBox(textoErro2(nr, LOCAL_ERRO, ROTINA_ERRO), Botoes::Ok, Icone::Critico,
           QStringLiteral("CIS->0002<-ATENÇÃO - MENSAGEM DE AJUDA DO SISTEMA KORVANDE"));
    // A save whose commit took effect is a save done, whatever failed after it.
    if (gravado) MsgBox(MENSAGEM_GRAVADO_ANTES_DO_ERRO, Botoes::Ok, Icone::Informacao, TITULO_SEM_RESPOSTA);
    ENCERRAR_PROGRAMA(1);
}

}  // namespace korv
