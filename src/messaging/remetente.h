#pragma once
// The sender of a message chosen from the registers: a search of one
// entity type's register table by name, phone or document, and the display
// of one entity by key. The table of a type comes from the register
// whitelist only (tabelaRemetente), never from outside text.
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace korv {

// The register table of an entity type; empty when the type has none.
QString tabelaRemetente(int idTipo);

enum class BuscaRazao { Nome, Fone, Documento, Nenhuma };

struct FiltroRazao {
    BuscaRazao busca = BuscaRazao::Nome;
    QString texto;               // name, phone or document number
    int casamento = 0;           // name: 0 anywhere, 1 start, 2 end
    QString documento;           // "CNPJ", "CPF", "RG", "IE"
};

// The eight cells of the result grid per entity, in order of legal name.
QVector<QStringList> pesquisarRazao(int idTipo, const FiltroRazao &f);

struct RazaoMostrada {
    QString razaoSocial, tipoRazao, endereco, numero, complemento, bairro, cidade, cep, ddd, telefone, uf, email;
    QString classe, cnpjCpf, ieRg, contatoPrincipal;
};
// The entity of the key in its type's table (deleted rows too).
std::optional<RazaoMostrada> mostrarRazao(int idTipo, qint32 crs);

}  // namespace korv
