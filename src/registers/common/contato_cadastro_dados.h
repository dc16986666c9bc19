#pragma once
// The contact persons of the legal entities (SIS_RS_CONTATO) and the owner
// chosen for them in general mode.
#include "core/alteracao.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>

namespace korv {

class Conexao;

// The register row that owns the contacts.
struct DonoDoContato {
    QString crs, idtrs, idcrs, cmz, razaoSocial;
};
// The live row of that name in `tabela` among those of type `tipo` (the
// name column: the trade name for type 10), branches left out, the lowest
// key first; the type of a row that stores none is `tipo`.
// `chave`: the key the picked list item kept (its row, where two rows may
// share the name); without it the first row of the name.
std::optional<DonoDoContato> procurarDonoDoContato(Conexao &c, const QString &tabela, qint32 tipo, const QString &nome,
                                                   const QVariant &chave = QVariant());

// A contact as the screen shows it (none: the column is null).
struct ContatoLido {
    QString nome, codigoTipo, nomeTipo;
    std::optional<QString> codigoCargo, nomeCargo, fone, celular, email, dataCadastro, dataContato, nascimento;
    LinhaCarregada lida;  // the row as loaded, read before what is shown
};
std::optional<ContatoLido> lerContatoDaEntidade(Conexao &c, const QString &ctato);

// The values a save writes, as bound.
struct ValoresContato {
    QVariant nome, codigoTipo, codigoCargo, fone, celular, email, nascimento;
};
// A live contact of the owner, stamped with the date and the user.
void incluirContatoDaEntidade(Conexao &c, const ValoresContato &v, const QString &crs, const QString &idtrs,
                              const QString &data, qint64 usuario);
// The columns a save writes, by name.
QMap<QString, QVariant> colunasContato(const ValoresContato &v);
// Writes what differs from the contact as `lida` loaded it (see
// core/alteracao.h); the last-update date keeps what the include wrote.
// False when there is no such contact. AlteracaoRecusada when another station changed
// a column this save writes, or deleted the contact, since it was loaded.
bool alterarContatoDaEntidade(Conexao &c, const ValoresContato &v, const LinhaCarregada &lida);
// Marks the contact deleted.
void excluirContatoDaEntidade(Conexao &c, const QString &ctato);

// The contact's live phones (key, kind, carrier, area code, number,
// remark) and channels (key, kind, channel, remark), one row each.
QVector<QVector<QString>> fonesDoContato(Conexao &c, const QVariant &ctato);
QVector<QVector<QString>> comunicacoesDoContato(Conexao &c, const QVariant &ctato);

// The contact search: the owner's contacts, or every live contact (general).
struct FiltroContatos {
    bool geral = false;
    QString idtrs, crs;  // the owner (not general)
    enum class Casamento { Nenhum, QualquerParte, Comeco, Fim } casamento = Casamento::Nenhum;
    QString texto;                  // part of the contact's name
    QString codigoCargo, codigoTipo;  // empty: any
    QString colunaFone, fone;       // "FONE" or "CELULAR" and the number; empty: any
    QString ordem;                  // "NOME", "CODIGO" or none
};
// One row per contact: key, name, phone, cellphone, e-mail, (general: the
// owner's type and name,) contact type, job title, birthday, last update
// and include dates as dd/mm/yyyy.
QVector<QVector<QString>> pesquisarContatos(Conexao &c, const FiltroContatos &f);

}  // namespace korv
