#pragma once
// Process catalogue lookups on the catalogue database ("KORVANDE_DOC").
// Each turns one catalogue value into another; a value not in the
// catalogue gives 0 or the lookup's not-found text.
#include "core/banco.h"

#include <QString>
#include <QVariant>

class QComboBox;

namespace korv {

// Text to number (active rows only; 0 when none matches or the key is null).
qint32 BUSCAR_PSE(const QString &sel);
qint32 BUSCAR_IDPSE(const QString &statusProcesso);
qint32 BUSCAR_PRC(const QString &nomeProcedimento);
qint32 BUSCAR_TOP(const QString &nomeTopico);
qint32 BUSCAR_AST(const QString &assunto);
qint32 BUSCAR_CREL(const QString &relatorio);

// Number to text: "SEM PSE" / "NÃO OBTIDO-STR" when none, "VERIFICAR CAMPO
// NULO" when the text is null.
QString BUSCAR_SEL_PROCESSO(qint32 pse);
QString BUSCAR_NOME_PROCEDIMENTO(qint32 cfs);

// Code of a module or form by name, whatever its status: the stored value,
// or an invalid QVariant when no row matches (shown as an empty caption:
// QVariant::toString() of it is empty).
QVariant BUSCAR_CMS_MODULO(const QString &nomeModulo);
QVariant BUSCAR_CFS_FORMULARIO(const QString &formulario);

// Fills a combo with the names of the active modules, in order of module number.
void CARREGAR_COMBO_MODULO(QComboBox *combo);

// Fills a combo with `coluna` of `tabela` (catalogue database) for the rows
// whose `colunaChave` equals the key text as a number and are active, in
// order of the column; shows the not-found message when there is none.
// With a code column, each item keeps its row's code (codigoDaEscolha, core/combos.h).
void CARREGAR_COMBO_DOC(QComboBox *combo, const QString &tabela, const QString &coluna,
                        const QString &colunaChave, const QString &chave, const QString &colunaCodigo = QString());
// The same, under the name the older screens call it by.
void CARREGAR_COMBO_DOC_CODIGO(QComboBox *combo, const QString &tabela, const QString &coluna,
                               const QString &colunaChave, const QString &chave);

// A screen's identity from its form number, read in one statement: the
// name of its procedure (as BUSCAR_NOME_PROCEDIMENTO) and the procedure
// code of that name (as BUSCAR_PRC of it).
struct IdentidadeFormulario {
    QString nomeProcedimento;
    qint32 prc = 0;
};
IdentidadeFormulario BUSCAR_IDENTIDADE_FORMULARIO(qint32 cfs);

// The same identity and the operations of its procedure code, read in one
// statement: `opcoes` filled as CARREGAR_COMBO_DOC fills it from the active
// processes of that code (each item keeping its process code, PSE), the
// not-found message included. False, with nothing read or filled, where the
// form has no procedure of a name (the identity's not-found and null texts,
// which BUSCAR_IDENTIDADE_FORMULARIO gives).
bool BUSCAR_IDENTIDADE_E_OPCOES(qint32 cfs, IdentidadeFormulario &id, QComboBox *opcoes);
// The statement BUSCAR_IDENTIDADE_E_OPCOES reads, on its connection (a
// screen's opening may send it ahead: LeiturasAntecipadas).
LeituraPrevista leituraIdentidadeEOpcoes(qint32 cfs);

}  // namespace korv
