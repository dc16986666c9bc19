#pragma once
// The internal message store: SIS_CORREIO and its read log
// SIS_CORREIO_ARQPOSICAO on the main database. Reading, archiving and
// deleting act only on a live message addressed to the acting user.
#include "core/banco.h"
#include "platform/valor_campo.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <optional>

namespace korv {

inline constexpr int SPS_MSG_NOVA = 925;
inline constexpr int SPS_MSG_LIDA = 926;
inline constexpr int SPS_MSG_ARQUIVADA = 928;

inline const char *const MSG_NAO_E_SUA =
    "ESTA MENSAGEM NÃO ESTÁ ENDEREÇADA AO USUARIO ATUAL, OPERAÇÃO NÃO PERMITIDA !";

struct NovaMensagem {
    qint32 cusDestino = 0;     // addressee's user code
    QString nomeDestino;       // stored as NOME_EMITENTE
    QString nomeRedator;       // the writer's name
    qint32 cusRedator = 0;     // the writer's user code (CUS)
    int idtRemetente = 0;      // 1 user, 2 register entity, 3 new contact; 0 null
    int idtRsRemetente = 0;    // the register entity that sends it (type 2)
    qint32 crsRemetente = 0;
    QString assunto, texto;
    int idCep = 0;             // new contact's postal code id; 0 null
    QString numero, complemento;
    int sMsg = 0;              // priority; 0 null
};

// Sender type of the text offered in the sender combo (0 for any other).
int codigoTipoRemetente(const QString &texto);

// Inserts a new message (status 925) and returns its number.
qint32 gravarMensagemNova(const NovaMensagem &m);

enum class AcaoMensagem { Ler, Arquivar, Excluir };
// Reads (926), archives (928) or deletes (SIT_REG 'X') a live message of
// the user, writing the read log for a read or an archive, all in one
// transaction. False, with nothing written, when there is no such live
// message addressed to the user. With `spsLido` (the status as the screen
// showed it, null for none) a read or an archive writes the status only
// while it still holds that, and is otherwise refused with
// AlteracaoRecusada, nothing written, when it would change it (another
// station read or archived the message since).
// A delete also writes `spsExclusao` as the status when it is not empty.
// `noRegistro`, when given, tells whether the message's row was written and
// the read log was being written when a failure came.
bool mudarMensagem(qint32 nrMsg, qint32 usuario, AcaoMensagem acao, const std::optional<QVariant> &spsLido = std::nullopt,
                   const QString &spsExclusao = QString(), bool *noRegistro = nullptr);

// Cells of the message list (eight columns) for the user under the filter and order texts
// of the pad; nrMsg > 0 narrows to that message.
QVector<QStringList> listarMensagens(qint32 usuario, const QString &filtro, const QString &ordem, qint32 nrMsg = 0);
// One row of the message list as it is read, in the order of its eight
// columns: the values as the engine holds them (a null one is an empty
// cell; valid until the next row), the day already "dd/MM/yyyy" and the
// position as its text. `texto(i)` gives cell i as listarMensagens(…)
// writes it.
struct CelulasMensagem {
    ValorCampo status, redator;
    QString data;
    ValorCampo hora, assunto;
    QLatin1StringView situacao;
    ValorCampo emitente, nr;
    QString texto(int i) const;
    // Whether the priority's text is `t`.
    bool statusE(QLatin1StringView t) const;
};
// The rows handed over one by one as they are read from the engine (the
// list is read once, as a stream, straight into its grid, with no text
// made for a cell that has one); returns the rows read.
using LinhaMensagem = std::function<void(const CelulasMensagem &celulas)>;
int listarMensagens(qint32 usuario, const QString &filtro, const QString &ordem, qint32 nrMsg, const LinhaMensagem &linha);
// The statement of that list, on its connection (the pad's opening sends it
// ahead: LeiturasAntecipadas).
LeituraPrevista leituraMensagens(qint32 usuario, const QString &filtro, const QString &ordem, qint32 nrMsg);

// One live message of the user, for the header of the pad.
struct MensagemMostrada {
    qint32 nrMsg = 0;
    QString cusDestino, idtRemetente, tipoRemetente, nomeRedator, nomeDestino, assunto, texto;
    QString idCep, numero, complemento, sMsg, statusMsg, emissao;
    int idtRsRemetente = 0;
    qint32 crsRemetente = 0;
    int sps = 0;
    QVariant spsLido;  // as stored (null for none)
};
std::optional<MensagemMostrada> lerMensagem(qint32 nrMsg, qint32 usuario);

// The kinds of register entity a message can come from, for the pad's
// combo, in this order.
QStringList tiposRazaoRemetente();

// The state and area code of a city of the reference geography (each
// absent when the city has none, or when there is no such city).
struct UfDddCidade {
    std::optional<QString> uf, ddd;
};
UfDddCidade ufDddCidade(const QString &cidade);

// The date and time stamps of a save: the session date when set.
QString dataSql();
QString horaAgora();

}  // namespace korv
