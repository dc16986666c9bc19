#pragma once
// The alteration of one row that a screen loaded, changed and writes back.
// Only the columns whose value differs from what was loaded are written,
// and only while the row still holds, in each of them, what was loaded: a
// change that another station saved meanwhile to another column stands
// beside this one; a change to a column this save would write refuses the
// save, nothing of it written, and the screen shows the row as it now
// stands. Every screen that writes back what it loaded goes through here.
#include <QHash>
#include <QMap>
#include <QStringList>
#include <QVariant>
#include <stdexcept>

namespace korv {

class Conexao;

// What every screen shows when its save is refused so.
extern const QString MENSAGEM_REGISTRO_ALTERADO;

// Thrown inside the save's transaction (which then undoes whatever the save
// wrote before): another station changed, since this one loaded the row, a
// column this save would write, or removed the row.
struct AlteracaoRecusada : std::runtime_error {
    explicit AlteracaoRecusada(const QStringList &colunas);
    QStringList colunas;  // the columns found changed (empty: the row is gone)
};

// Two values of a column are the same as stored: null and an empty text
// alike, numbers by value (12.5 and "12.50"), dates by their text, other
// texts exactly (a change of case is a change).
bool mesmoValor(const QVariant &a, const QVariant &b);

// One row, by the values of its key columns, as a screen loaded it.
struct LinhaCarregada {
    LinhaCarregada() = default;
    LinhaCarregada(const QString &t, const QStringList &k, const QVariantList &v, const QHash<QString, QVariant> &l = {})
        : tabela(t), chave(k), valoresChave(v), lidos(l) {}
    QString tabela;
    QStringList chave;           // key columns
    QVariantList valoresChave;   // their values, in order
    QHash<QString, QVariant> lidos;  // column -> value when loaded (names as in the statements)
    // What the screen would write, right after showing the row, for a column
    // it shows in another form (a null as an unticked box written "N"): a
    // save compares with it to find what the user changed; `lidos` still
    // tells whether another station changed the column.
    QHash<QString, QVariant> mostrados;
    // Columns a save never writes but that must still hold what was loaded
    // for it to go on (the row's state: a row another station deleted since
    // refuses the save as a row gone; the kind whose detail rows the save
    // writes). Compared whenever the save writes something.
    QStringList conferidas;
    bool vazia() const { return lidos.isEmpty(); }
    // The save goes on only while the row is live ('E'), whatever state the
    // screen found it in: a row deleted since, or before it was picked from
    // a list shown earlier, refuses it.
    void soLinhaViva() {
        lidos.insert(QStringLiteral("SIT_REG"), QStringLiteral("E"));
        conferidas << QStringLiteral("SIT_REG");
    }
    // A row the screen showed none of, which another station may have
    // written since: each column to write counts as loaded empty, so what
    // the other wrote stays where this save changes nothing, and a column
    // both changed refuses the save.
    void comoLinhaVazia(const QMap<QString, QVariant> &novos) {
        for (auto it = novos.cbegin(); it != novos.cend(); ++it) lidos.insert(it.key(), QVariant());
    }
    // The loaded value of a column (null when it was not loaded).
    QVariant lido(const QString &coluna) const;
    // The loaded values of a row read from a query's current record.
    void lerDe(const class QSqlRecord &registro);
};

// The row of `tabela` whose key columns `chave` hold `valoresChave`, as
// loaded now (its columns `colunas`, every column when empty); an empty
// row (vazia()) when there is none.
LinhaCarregada carregarLinha(Conexao &c, const QString &tabela, const QStringList &chave, const QVariantList &valoresChave,
                             const QStringList &colunas = {});

// Writes, inside the caller's transaction on `c`, the columns of `novos`
// whose value differs from what `linha` loaded (a column it did not load is
// written as given), together with `carimbos` (the save's own stamps, never
// compared). Those columns are read first under the row's lock: one that
// another station changed meanwhile is left with the other station's value
// when this save writes the same or the user did not change it (see
// `mostrados`); when the user changed it too, or the row is gone,
// AlteracaoRecusada is thrown and nothing is written (so too when one of
// `conferidas` changed). Returns the columns written (none: nothing to
// write and there are no stamps).
QStringList gravarAlteracao(Conexao &c, const LinhaCarregada &linha, const QMap<QString, QVariant> &novos,
                            const QMap<QString, QVariant> &carimbos = {});

// The same in a transaction of its own on `c`: all of it written, or
// nothing and AlteracaoRecusada (or the failed statement's error) thrown.
QStringList gravarAlteracaoSo(Conexao &c, const LinhaCarregada &linha, const QMap<QString, QVariant> &novos,
                              const QMap<QString, QVariant> &carimbos = {});

}  // namespace korv
