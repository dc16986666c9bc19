#pragma once
// The legal-entity types: for each entity type (IDtRS) its table, its name
// column, its noun, its duplicate-document message and what the shared
// lookups offer for it. One registry for every screen and lookup; the
// registers' profiles complete their own rows (registrarEntidade).
#include <QList>
#include <QString>

namespace korv {

struct EntidadeTipo {
    int idtRS = 0;
    QString tipo;                                     // name in SIS_RS_IDTIPO, e.g. "CLIENTE"
    QString tabela;                                   // e.g. "sis_rs_cliente"
    QString colunaNome = QStringLiteral("RAZAO_SOCIAL");
    QString substantivo;                              // noun in messages
    QString mensagemDuplicado;                        // "" when documents are not checked
    bool cnpj = false, cpf = false;                   // documents the duplicate check searches
    // What the shared lookups offer: name lookups, the name combo, the branch lookup.
    bool busca = false, combo = false, filial = false;
    bool filiais = false;                             // has head offices and branches (branch selector)
    // Every record is a natural person: the register keeps no class (CLASSE).
    bool pessoas = false;
};

// Adds or replaces the row of a type.
void registrarEntidade(const EntidadeTipo &e);
// The row of a type; nullptr for an unknown type.
const EntidadeTipo *entidade(int idtRS);
// The row of a type by its name ("CLIENTE", "FORNECEDOR", ...); nullptr when unknown.
const EntidadeTipo *entidadePorTipo(const QString &tipo);
// Every type, in the order of their codes.
QList<const EntidadeTipo *> todasEntidades();
// The table of a type ("" for an unknown type).
QString tabelaDaEntidade(int idtRS);

}  // namespace korv
