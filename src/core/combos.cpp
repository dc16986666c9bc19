/*
 * Turns table rows into combo items and a combo's text or pick back into its row's code. The
 * fillers build a statement on the shared connection and end in encherCombo, which closes that
 * connection whether or not rows came, so nothing after a fill may count on it being open. A fill
 * may store each row's code in its item; codigoDaEscolha reads it back, and the code lookups fall
 * back to a search by name when it gives none. BUSCAR_ULTIMO_CODIGO alone neither connects nor
 * closes, so it must run before any routine here that does.
 */
#include "core/combos.h"

#include "core/banco.h"
#include "core/consulta.h"
#include "platform/dialogs.h"
#include "platform/maskedit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace korv {

// The first class that matches answers. A null control gives an empty text, and a control of
// another class answers through its "text" property, which is empty when it has none.
QString textoControle(const QObject *controle) {
    if (!controle) return QString();
    if (auto *m = qobject_cast<const MaskEdBox *>(controle)) return m->Text();
    if (auto *c = qobject_cast<const QComboBox *>(controle)) return c->currentText();
    if (auto *e = qobject_cast<const QLineEdit *>(controle)) return e->text();
    if (auto *l = qobject_cast<const QLabel *>(controle)) return l->text();
    return controle->property("text").toString();
}

namespace {

const QString KORVANDE = QStringLiteral("KORVANDE");
const QString KORVANDE_DOC = QStringLiteral("KORVANDE_DOC");

// Says whether a fill that finds no row stays silent or tells the user; preencher passes it on to
// encherCombo as a flag.
enum class SemLinha { Nada, Mensagem };

// The common road of the fillers: connect, clear, select the column of the
// active rows (with an optional bound key), in order of the column; add
// each value that is not null.
void preencher(const QString &chave, QComboBox *combo, const QString &tabela, const QString &coluna,
               const QString &colunaChave, const QVariant &valorChave, SemLinha semLinha,
               const QString &colunaCodigo = QString()) {
    CONECTAR_BANCO(chave);
    combo->clear();
    QVariantList valores;
    // The code column comes after the listed one and orders items of the same name.
    const QString colunas = colunaCodigo.isEmpty() ? coluna : coluna + QStringLiteral(", ") + colunaCodigo;
    if (colunaChave.isEmpty()) {
        // %1 stands in both the column list and the ORDER BY. With coluna NOME and colunaCodigo
        // COD both read "NOME, COD", so rows of equal name come in code order.
        TEXTO_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE SIT_REG = 'E' ORDER BY %1").arg(colunas, tabela);
    } else {
        TEXTO_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND SIT_REG = 'E' ORDER BY %1")
                        .arg(colunas, tabela, colunaChave);
        // Only the key's value is bound. Table and column names are spliced into the text, so they
        // must never come from a control.
        valores << valorChave;
    }
    Recordset rs(&conexao(), TEXTO_SQL, valores);
    encherCombo(rs, combo, coluna, semLinha == SemLinha::Mensagem, colunaCodigo);
}

}  // namespace

// Only appends: the caller must have cleared the combo first, or the old items stay ahead of the
// new ones.
void encherCombo(Recordset &rs, QComboBox *combo, const QString &coluna, bool mensagemSemLinha,
                 const QString &colunaCodigo) {
    if (rs.EOF_()) {
        rs.Close();
        // Closed before the message below, so the connection is not held open while the user reads
        // it.
        FECHAR_CONEXAO();
        // The clear of the fill empties a typing box's text too (a text
        // typed or shown there would otherwise outlive the list it belonged
        // to, and be looked up for the next record).
        {
            const QSignalBlocker calado(combo);
            semEscolha(combo);
        }
        if (mensagemSemLinha) MsgBox(QString::fromUtf8(MSG_NAO_LOCALIZADO));
        return;
    }
    {
        // Filling signals no change.
        const QSignalBlocker calado(combo);
        for (; !rs.EOF_(); rs.MoveNext()) {
            // A null still counts as a row: when all values are null the combo ends up empty and
            // no message is shown.
            if (rs.nulo(coluna)) continue;
            if (colunaCodigo.isEmpty())
                combo->addItem(rs.texto(coluna));
            else
                combo->addItem(rs.texto(coluna), rs.Fields(colunaCodigo));
        }
        // Qt selects the first item added to an empty combo by itself; this undoes it while
        // signals are still blocked.
        semEscolha(combo);
    }
    rs.Close();
    FECHAR_CONEXAO();
}

QVariant codigoDaEscolha(const QComboBox *combo) {
    const int i = combo->currentIndex();
    // In a typing box the index can stay on the old item while the text changes. After picking
    // "NORTE" with code 7 and typing "NORTE 2", the index still points to "NORTE", so the texts
    // are compared and code 7 is not returned.
    if (i < 0 || combo->itemText(i) != combo->currentText()) return QVariant();
    const QVariant codigo = combo->itemData(i);
    return codigo.isNull() ? QVariant() : codigo;
}

// porNome runs only when the pick has no code, so a pick with a code costs no database read. It is
// a plain function pointer: a lambda with captures does not fit.
qint32 codigoEscolhidoOu(const QComboBox *combo, qint32 (*porNome)(const QString &)) {
    const QVariant escolhido = codigoDaEscolha(combo);
    return escolhido.isValid() ? escolhido.toInt() : porNome(combo->currentText());
}

// The fallback searches the main database, so tabela must exist there even when the combo was
// filled from another one.
qint32 codigoEscolhidoOuPorNome(const QComboBox *combo, const QString &tabela, const QString &colunaNome,
                                const QString &colunaCodigo) {
    const QVariant escolhido = codigoDaEscolha(combo);
    return escolhido.isValid() ? escolhido.toInt() : BUSCAR_CODIGO(combo->currentText(), tabela, colunaNome, colunaCodigo);
}

// Goes by the text alone and ignores a code kept with the item. Among rows of the same name the
// result is the one BUSCAR_CODIGO reads first.
QString codigoDoTexto(const QComboBox *caixa, const QString &tabela, const QString &colunaNome,
                      const QString &colunaCodigo) {
    const QString texto = caixa->currentText();
    return texto.isEmpty() ? QString() : QString::number(BUSCAR_CODIGO(texto, tabela, colunaNome, colunaCodigo));
}

void semEscolha(QComboBox *combo) {
    combo->setCurrentIndex(-1);
    // When the index is already -1 the line above changes nothing, and a typed text would stay; it
    // is emptied here explicitly.
    if (combo->isEditable()) combo->setEditText(QString());
}

void CARREGAR_COMBO(QComboBox *combo, const QString &tabela, const QString &coluna, const QString &colunaCodigo) {
    preencher(KORVANDE, combo, tabela, coluna, QString(), QVariant(), SemLinha::Nada, colunaCodigo);
}

void CARREGAR_COMBO_BANCO(const QString &chave, QComboBox *combo, const QString &tabela, const QString &coluna) {
    preencher(chave, combo, tabela, coluna, QString(), QVariant(), SemLinha::Nada);
}

void CARREGAR_COMBO_DOC_TABELA(QComboBox *combo, const QString &tabela, const QString &coluna,
                               const QString &colunaCodigo) {
    preencher(KORVANDE_DOC, combo, tabela, coluna, QString(), QVariant(), SemLinha::Nada, colunaCodigo);
}

void CARREGAR_COMBO_TODOS(QComboBox *combo, const QString &tabela, const QString &coluna,
                          const QString &colunaCodigo) {
    preencher(KORVANDE, combo, tabela, coluna, QString(), QVariant(), SemLinha::Nada, colunaCodigo);
    combo->addItem(QStringLiteral("TODOS"));
    combo->setCurrentIndex(combo->count() - 1);
}

void CARREGAR_COMBO_FILTRO(QComboBox *combo, const QString &tabela, const QString &coluna,
                           const QString &colunaChave, const QString &chave, const QString &colunaCodigo) {
    preencher(KORVANDE, combo, tabela, coluna, colunaChave, numeroDoTexto(chave), SemLinha::Nada, colunaCodigo);
}

void CARREGAR_COMBO_FILTRO_TEXTO(QComboBox *combo, const QString &tabela, const QString &coluna,
                                 const QString &colunaChave, const QString &chave, const QString &colunaCodigo) {
    // The key is bound as typed, not turned into a number as in CARREGAR_COMBO_FILTRO: "007" is
    // compared as "007".
    preencher(KORVANDE, combo, tabela, coluna, colunaChave, chave, SemLinha::Mensagem, colunaCodigo);
}

void CARREGAR_COMBO_STATUS_PROCESSO(QComboBox *combo) {
    preencher(KORVANDE_DOC, combo, QStringLiteral("korvande_doc_pse_processo_status"),
              QStringLiteral("STATUS_PROCESSO"), QString(), QVariant(), SemLinha::Mensagem);
}

// The names come from a joined table, which preencher cannot express, so the statement is written
// here. Its aliases must match the column names given to encherCombo.
void CARREGAR_COMBO_RELATORIO_PSE(QComboBox *combo, const QString &pse) {
    CONECTAR_BANCO(KORVANDE_DOC);
    combo->clear();
    const qint64 n = numeroDoTexto(pse);
    // A link without its report row still counts as a row (no item, no
    // message). Each report keeps its code with its name: names may repeat.
    TEXTO_SQL = QStringLiteral(
        "SELECT R.RELATORIO AS RELATORIO, R.cREL AS cREL FROM korvande_doc_relatorio_pse L "
        "LEFT JOIN korvande_doc_relatorio R ON R.cREL = L.cREL "
        "WHERE L.PSE = ? AND L.SIT_REG = 'E' ORDER BY R.RELATORIO");
    Recordset rs(&conexao(), TEXTO_SQL, {n});
    encherCombo(rs, combo, QStringLiteral("RELATORIO"), true, QStringLiteral("cREL"));
}

// The order is by NOME_FILIAL but the text shown is FANTASIA, so the list need not look
// alphabetical. It reads through the shared RS_COMBO, which encherCombo closes.
void CARREGAR_COMBO_FILIAL(QComboBox *combo) {
    combo->clear();
    CONECTAR_BANCO(KORVANDE);
    // Each branch keeps its key with its name: two branches may share a trade name.
    TEXTO_SQL = QStringLiteral(
        "SELECT FANTASIA, CRS FROM SIS_RS_EMPRESA WHERE SIT_REG = 'E' AND IDcRS = 4 ORDER BY NOME_FILIAL");
    RS_COMBO.Open(&conexao(), TEXTO_SQL);
    encherCombo(RS_COMBO, combo, QStringLiteral("FANTASIA"), true, QStringLiteral("CRS"));
}

// ---- Field lookups -------------------------------------------------------------

qint32 BUSCAR_CODIGO(const QString &texto, const QString &tabela, const QString &colunaChave,
                     const QString &colunaResultado) {
    CONECTAR_BANCO(KORVANDE);
    // The connection must already be made here, because vivasPrimeiro takes it to build the end of
    // the statement.
    TEXTO_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(colunaResultado, tabela, colunaChave) +
                vivasPrimeiro(conexao(), tabela);
    Recordset rs(&conexao(), TEXTO_SQL, {texto});
    // A result of 0 does not tell a missing row from a stored 0.
    const qint32 r = rs.EOF_() ? 0 : inteiro32(rs, colunaResultado);
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

qint32 BUSCAR_CODIGO(const QObject *controle, const QString &tabela, const QString &colunaChave,
                     const QString &colunaResultado) {
    // A null control is looked up as the empty text.
    return BUSCAR_CODIGO(textoControle(controle), tabela, colunaChave, colunaResultado);
}

QString BUSCAR_CAMPO_TEXTO(const QString &chave, const QString &tabela, const QString &colunaChave,
                           const QString &colunaResultado) {
    CONECTAR_BANCO(KORVANDE);
    TEXTO_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(colunaResultado, tabela, colunaChave);
    const qint64 n = numeroDoTexto(chave);
    Recordset rs(&conexao(), TEXTO_SQL, {n});
    QString r;
    // Both notices come back as ordinary text, so a caller that stores or compares the result must
    // test for them first. With no status filter, a row that is not active is found too.
    if (rs.EOF_()) r = QStringLiteral("NÃO OBTIDO-STR");
    else if (rs.nulo(colunaResultado)) r = QStringLiteral("VERIFICAR CAMPO NULO");
    else r = rs.texto(colunaResultado);
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

QString BUSCAR_CAMPO_TEXTO(const QObject *controle, const QString &tabela, const QString &colunaChave,
                           const QString &colunaResultado) {
    return BUSCAR_CAMPO_TEXTO(textoControle(controle), tabela, colunaChave, colunaResultado);
}

// Call it right after the insert, before FECHAR_CONEXAO or any filler or lookup that closes the
// shared connection.
qint32 BUSCAR_ULTIMO_CODIGO(const QString &tabela, const QString &coluna) {
    // The caller's own insert, on the connection it left open: another
    // station's insert in between cannot be taken for it.
    Conexao &c = conexao();
    const qint64 id = c.ultimoIdDe(tabela);
    if (id == 0) return 0;
    // The new id is searched for in coluna itself, so coluna must be the table's generated key.
    // Reading it back gives 0 if the row is no longer there.
    TEXTO_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(coluna, tabela);
    Recordset rs(&c, TEXTO_SQL, {id});
    const qint32 r = rs.EOF_() ? 0 : inteiro32(rs, coluna);
    rs.Close();
    return r;
}

}  // namespace korv
