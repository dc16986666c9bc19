#pragma once
// The personal contact book (SIS_AGENDA), whose rows belong to the user who
// entered them (only that user may change or delete them), and the task
// names (SIS_TAREFA), shared by every user.
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace korv {

inline const char *const MSG_REGISTRO_DE_OUTRO_USUARIO =
    "ESTE REGISTRO PERTENCE A OUTRO USUARIO, OPERAÇÃO NÃO PERMITIDA !";

struct ContatoAgenda {
    qint32 nrContato = 0;
    QString razaoSocial, apelido, tipoContato;  // kind "F", "P" or "T"
    QString endereco, cep, bairro, cidade, estado, ddd, fax, telefone, celular, bip, email;
};

// "F" FAMILIAR, "P" PESSOAL, "T" PROFISSIONAL.
QString codigoTipoContato(const QString &texto);
QString textoTipoContato(const QString &codigo);

// Inserts the user's contact; returns its number.
qint32 incluirContato(qint32 usuario, const ContatoAgenda &c);
// Alters or deletes the user's own contact (an empty postal code, area
// code, pager or e-mail keeps the stored one); false (nothing written) when
// the contact is not the user's. A contact no longer there writes nothing
// and is no refusal (true). Given `lido`, the contact as the screen
// loaded it, only what differs from it is written, and AlteracaoRecusada
// (core/alteracao.h) is thrown, nothing written, when another station
// changed one of those columns since.
bool alterarContato(qint32 usuario, const ContatoAgenda &c, const std::optional<ContatoAgenda> &lido = std::nullopt);
bool excluirContato(qint32 usuario, qint32 nrContato);
std::optional<ContatoAgenda> lerContato(qint32 usuario, qint32 nrContato);
// The user's contacts whose nickname or name holds the text (all when
// empty): cells nickname, phone, mobile, e-mail, number.
QVector<QStringList> listarContatos(qint32 usuario, const QString &texto, int casamento = 0);

// Tasks: any user renames or deletes one by its code.
qint32 incluirTarefa(const QString &nome);
// `lido`: the name as the screen showed it, compared as for a contact; a
// task no longer there throws AlteracaoRecusada. Deleting one no longer
// there deletes nothing.
void alterarTarefa(qint32 codigo, const QString &nome, const std::optional<QString> &lido = std::nullopt);
void excluirTarefa(qint32 codigo);
// Every task: code and name, in the database's order.
QVector<QStringList> listarTarefas();
// Task names in name order (the service messages' task list).
QStringList nomesTarefas();

// A postal code of the national database with its street, district, region,
// city, state, country and complement, for the contact's address; a link
// that has no row, or a null column, is nullopt.
struct CepAgenda {
    using Texto = std::optional<QString>;
    Texto idCep, cep, endereco, tipoCep, numero, complemento, cce, nomeCce, clg, logradouro;
    Texto bairro, regiao, cidade, cMun, uf, estado, cUf, pais, cPais;
};
std::optional<CepAgenda> lerCepAgenda(int idCep);

}  // namespace korv
