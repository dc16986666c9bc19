#pragma once
// The service messages (SIS_GERSERV) and their print buffer (IMPRCORREIO):
// the statements of the service-message screen, no widget.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>

namespace korv {

class Recordset;

// State and area code of a city, each when the city has it.
struct CidadeGerserv {
    std::optional<QString> uf, ddd;
};
// The city picked (its code `cMun`), else the first city of the name.
CidadeGerserv lerCidadeGerserv(const QString &cidade, const QVariant &cMun = QVariant());

// The tasks, code and name, in name order (tasks of one name by code).
struct TarefaGerserv {
    qint64 codigo;
    QString nome;
};
QVector<TarefaGerserv> tarefasGerserv();
// Code of the active user of that name.
std::optional<QString> codigoDestinatarioGerserv(const QString &nome);

// A new message as the screen's boxes hold it (empty texts are stored as null).
struct NovaMensagemGerserv {
    QString status, codigoDestinatario, tipoServico, acao, codigoTarefa, texto, destinatario;
};
// Inserts the message sent by `usuario` (new, status 850); returns its number.
qint64 incluirMensagemGerserv(qint64 usuario, const NovaMensagemGerserv &m);
// Marks the addressee's own message read (851) or archived (852).
// With `spsLido` (the status the screen listed it with) the status is
// written only while it still holds that: a message another station marked
// otherwise since is refused (AlteracaoRecusada, nothing written).
void marcarMensagemGerserv(qint64 nr, qint64 usuario, int sps, const std::optional<QVariant> &spsLido = std::nullopt);
// Deletes the addressee's own message.
void excluirMensagemGerserv(qint64 nr, qint64 usuario);

// A message of the addressee `usuario`, with its task's name.
struct MensagemGerserv {
    QString status, redator, emitente, dtEm, hora, cf, destinatario, tipoServico, acao, codigoTarefa, texto;
    std::optional<QString> nomeTarefa;
    // The party or the new contact the message concerns (written by the
    // suite's other programs; nothing when the column has no value).
    std::optional<QString> tipoRs, especieRs, razaoSocial, crs, endereco, numero, complemento, bairro, cidade, uf, cep,
        ddd, fone, fax, email;
};
std::optional<MensagemGerserv> lerMensagemGerserv(qint64 nr, qint64 usuario);

// The registered address of a message's party, by its kind: a client or a
// supplier by key, an employee, a manufacturer or a carrier by name. Each
// text empty when its column is null; `celular` is not read for a
// manufacturer. Nothing for another kind, a client or supplier without key,
// or no row.
struct EnderecoParteGerserv {
    QString endereco, numero, complemento, bairro, fax, cidade, fone, celular, uf, email, ddd, cep;
    bool celularLido = true;
};
std::optional<EnderecoParteGerserv> lerEnderecoParteGerserv(const QString &tipo, const QString &chave,
                                                             const QString &nome);

// Opens on `rs`, as a stream, the addressee's messages of the status list
// `opcao` in the order `ordenar` (texts of the screen's lists).
void abrirListaGerserv(Recordset &rs, const QString &opcao, const QString &ordenar, qint64 usuario);

// The message shown, as printed when no list is on the screen.
struct ImpressaoGerserv {
    qint64 nr = 0;
    QString status, acao, codigoDestinatario, texto, destinatario;
};
// Refills the user's rows of the print buffer in one transaction: one row
// per list row (cells 0 to 7 of the message list), or else the one message.
void gravarImpressaoGerserv(qint64 usuario, const QVector<QStringList> &lista,
                            const std::optional<ImpressaoGerserv> &mensagem);

}  // namespace korv
