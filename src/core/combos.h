#pragma once
// Combo fillers and field lookups: the values of one column of a table into
// a combo box, and a chosen text back into its key. Each routine connects
// by itself (but BUSCAR_ULTIMO_CODIGO) and lets its failures rise to the
// screen routine that called it.
//
// Table and column names are the callers' program constants; every value
// that comes from a control is bound.
#include <QString>

class QComboBox;
class QObject;

namespace korv {

// The message of a search or list that found no row.
inline const char *const MSG_NAO_LOCALIZADO = "NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA";

// The text of a control as the lookups read it: a combo box's or text
// box's text, a masked box's text with its prompts, a label's caption.
QString textoControle(const QObject *controle);

// ---- Combo fillers (the combo is cleared and filled in place) ---------------

class Recordset;
// The common end of every filler: with no row, closes the recordset and the
// shared connection and, when asked, shows the not-found message; else adds
// each value of the column that is not null, in order, then closes both.
// With a code column, each item keeps its row's code, so that a pick among
// items of the same name still knows its own row (codigoDaEscolha).
void encherCombo(Recordset &rs, QComboBox *combo, const QString &coluna, bool mensagemSemLinha,
                 const QString &colunaCodigo = QString());
// The code kept with the item picked in a combo filled with a code column;
// no value when nothing is picked, the text is not that item's, or the
// combo kept no codes (the caller then looks the text up by name).
QVariant codigoDaEscolha(const QComboBox *combo);
// The code of the item picked in a combo filled with codes; else the code
// that `porNome` gives for the text it shows.
qint32 codigoEscolhidoOu(const QComboBox *combo, qint32 (*porNome)(const QString &));
// The code of the item picked in a combo filled with codes; else the code of
// the text it shows, looked up by name (BUSCAR_CODIGO: 0 for a name no row has).
qint32 codigoEscolhidoOuPorNome(const QComboBox *combo, const QString &tabela, const QString &colunaNome,
                                const QString &colunaCodigo);
// The code of the name a box shows, typed or picked, as text: empty for an
// empty box, which then filters or names nothing; "0" for a name no row has.
QString codigoDoTexto(const QComboBox *caixa, const QString &tabela, const QString &colunaNome,
                      const QString &colunaCodigo);
// A box just filled chooses nothing: no item, an empty text (typing boxes
// too), until the user or the screen picks one.
void semEscolha(QComboBox *combo);

// Active rows ('E') of the main database, in order of the column.
// With a code column, each item keeps its row's code (codigoDaEscolha).
void CARREGAR_COMBO(QComboBox *combo, const QString &tabela, const QString &coluna,
                    const QString &colunaCodigo = QString());
// The same on the database of another logical key.
void CARREGAR_COMBO_BANCO(const QString &chave, QComboBox *combo, const QString &tabela, const QString &coluna);
// The same on the catalogue database.
// With a code column, each item keeps its row's code (codigoDaEscolha).
void CARREGAR_COMBO_DOC_TABELA(QComboBox *combo, const QString &tabela, const QString &coluna,
                               const QString &colunaCodigo = QString());
// As CARREGAR_COMBO, then "TODOS" as the last item, shown as the combo's text.
void CARREGAR_COMBO_TODOS(QComboBox *combo, const QString &tabela, const QString &coluna,
                          const QString &colunaCodigo = QString());
// Rows whose key column equals the key text as a number (main database).
// With a code column, each item keeps its row's code (codigoDaEscolha).
void CARREGAR_COMBO_FILTRO(QComboBox *combo, const QString &tabela, const QString &coluna,
                           const QString &colunaChave, const QString &chave,
                           const QString &colunaCodigo = QString());
// Rows whose key column equals the key text (main database, not-found message).
// With a code column, each item keeps its row's code (codigoDaEscolha).
void CARREGAR_COMBO_FILTRO_TEXTO(QComboBox *combo, const QString &tabela, const QString &coluna,
                                 const QString &colunaChave, const QString &chave,
                                 const QString &colunaCodigo = QString());
// The active implementation statuses of the catalogue.
void CARREGAR_COMBO_STATUS_PROCESSO(QComboBox *combo);
// The reports linked to a process (the key text holds its number).
void CARREGAR_COMBO_RELATORIO_PSE(QComboBox *combo, const QString &pse);
// The trade names of the firm's active branches, in order of branch name.
void CARREGAR_COMBO_FILIAL(QComboBox *combo);

// ---- Field lookups -----------------------------------------------------------

// The result column of the first row whose key column equals the text
// (main database, no status filter); 0 when none or null.
qint32 BUSCAR_CODIGO(const QString &texto, const QString &tabela, const QString &colunaChave,
                     const QString &colunaResultado);
qint32 BUSCAR_CODIGO(const QObject *controle, const QString &tabela, const QString &colunaChave,
                     const QString &colunaResultado);
// One text column of the row whose key column equals the text as a number:
// "NÃO OBTIDO-STR" when there is none, "VERIFICAR CAMPO NULO" when null.
QString BUSCAR_CAMPO_TEXTO(const QString &chave, const QString &tabela, const QString &colunaChave,
                           const QString &colunaResultado);
QString BUSCAR_CAMPO_TEXTO(const QObject *controle, const QString &tabela, const QString &colunaChave,
                           const QString &colunaResultado);
// The key that the database gave the caller's own last insert into the
// table, on the connection the caller left open (which stays open); 0 when
// that connection has inserted no row of the table.
qint32 BUSCAR_ULTIMO_CODIGO(const QString &tabela, const QString &coluna);

}  // namespace korv
