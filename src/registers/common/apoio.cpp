/*
 * Reads lookup tables into combos, codes and grids, and checks or converts the texts a screen
 * types and shows. The combo fillers and code lookups paste table and column names into the SQL,
 * while keys and typed names travel as bound values. The record form of encherGrid turns a
 * Recordset into rows of text and hands them to the other form, which fills the grid. No state is
 * kept between calls, apart from the key filter that soDigitos leaves installed on its box.
 */
#include "registers/common/apoio.h"

#include "core/banco.h"
#include "core/catalogo.h"
#include "core/combos.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"

#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QWidget>

namespace korv::apoio {

namespace {
const QString KORVANDE = QStringLiteral("KORVANDE");

// Answering true from eventFilter swallows the key before the box sees it, and false lets the box
// handle it as usual.
class FiltroDigitos : public QObject {
public:
    FiltroDigitos(QObject *pai, std::function<void()> enter) : QObject(pai), m_enter(std::move(enter)) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() != QEvent::KeyPress) return QObject::eventFilter(o, e);
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (m_enter) m_enter();
            // Enter is swallowed even when no callback was given, so the box never handles it
            // itself.
            return true;
        }
        if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return false;
        const QString t = k->text();
        if (t.isEmpty()) return false;  // movement keys
        // isDigit also accepts the digits of other scripts, so the test below 128 narrows it to 0
        // to 9.
        if (t.size() == 1 && t[0].isDigit() && t[0].unicode() < 128) return false;
        return true;
    }

private:
    std::function<void()> m_enter;
};
}  // namespace

void encherCombo(QComboBox *combo, const QString &tabela, const QString &coluna) {
    combo->clear();
    Conexao &c = banco(KORVANDE);
    Recordset rs(&c, QStringLiteral("SELECT %1 FROM %2 WHERE SIT_REG = 'E' AND %1 IS NOT NULL ORDER BY %1")
                         .arg(coluna, tabela));
    QStringList itens;
    for (; !rs.EOF_(); rs.MoveNext()) itens << rs.texto(coluna);
    combo->addItems(itens);
    // Adding items to an empty combo makes the first one current, so the selection is taken back
    // here.
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
}

void encherComboFiltro(QComboBox *combo, const QString &tabela, const QString &coluna,
                       const QString &colunaChave, const QString &chave) {
    combo->clear();
    Conexao &c = banco(KORVANDE);
    Recordset rs(&c, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND SIT_REG = 'E' ORDER BY %1")
                         .arg(coluna, tabela, colunaChave),
                 {chave});
    if (rs.EOF_()) {
        MsgBox(QString::fromUtf8(MSG_NAO_LOCALIZADO));
        return;
    }
    QStringList itens;
    for (; !rs.EOF_(); rs.MoveNext()) itens << rs.texto(coluna);
    combo->addItems(itens);
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
}

qint32 buscarCodigo(const QString &texto, const QString &tabela, const QString &colunaNome,
                    const QString &colunaCodigo) {
    Conexao &c = banco(KORVANDE);
    const QVariant v = c.escalar(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(colunaCodigo, tabela, colunaNome), {texto});
    return v.isValid() && !v.isNull() ? v.toInt() : 0;
}

// With two rows named CASA, codes 3 and 7, and the second one picked, the query on name and code
// together finds 7 and returns it. If the text was changed after the pick, that query finds
// nothing and the search by name alone decides.
qint32 codigoDoNomeEscolhido(const QComboBox *combo, const QString &tabela, const QString &colunaNome,
                             const QString &colunaCodigo) {
    const QString texto = combo->currentText();
    const QVariant escolhido = codigoDaEscolha(combo);
    if (escolhido.isValid() &&
        banco(KORVANDE)
            .escalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %1 = ?").arg(colunaCodigo, tabela, colunaNome),
                     {texto, escolhido})
            .isValid())
        return escolhido.toInt();
    return korv::BUSCAR_CODIGO(texto, tabela, colunaNome, colunaCodigo);
}

QVariant textoOuNulo(const QString &s) { return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s); }

// Blanks around the digits are trimmed: " 42 " gives 42, while "" and "12A" give a null of integer
// type.
QVariant chaveOuNulo(const QString &s) {
    bool ok = false;
    const qlonglong n = s.trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant(QMetaType(QMetaType::LongLong));
}

bool emailValido(const QString &email) {
    return email != QLatin1String("0000") && email.size() >= 6 && email.count(QLatin1Char('@')) == 1;
}

// The calendar decides, not the shape alone: 29/02/2024 passes and 29/02/2023 does not. The length
// test refuses short forms such as 1/2/2024.
bool dataValida(const QString &d) {
    if (d.size() != 10) return false;
    return QDate::fromString(d, QStringLiteral("dd/MM/yyyy")).isValid();
}

// A text that is no date gives an empty string, so check with dataValida first.
QString dataSql(const QString &d) {
    return QDate::fromString(d, QStringLiteral("dd/MM/yyyy")).toString(QStringLiteral("yyyy-MM-dd"));
}

// The first ten characters are enough, so a time after the date is dropped: "2024-03-05 00:00:00"
// becomes "05/03/2024". Text that is no date comes back unchanged.
QString dataTela(const QString &d) {
    const QDate x = QDate::fromString(d.left(10), QStringLiteral("yyyy-MM-dd"));
    return x.isValid() ? x.toString(QStringLiteral("dd/MM/yyyy")) : d;
}

void soDigitos(QWidget *caixa, std::function<void()> aoEnter) {
    caixa->installEventFilter(new FiltroDigitos(caixa, std::move(aoEnter)));
}

int encherGrid(FlexGrid *grid, Recordset &rs, const QStringList &campos) {
    QVector<QVector<QString>> linhas;
    for (; !rs.EOF_(); rs.MoveNext()) {
        QVector<QString> l;
        l.reserve(campos.size());
        for (const QString &f : campos) l << rs.texto(f);
        linhas << l;
    }
    return encherGrid(grid, linhas);
}

int encherGrid(FlexGrid *grid, const QVector<QVector<QString>> &linhas) {
    // With no rows the grid keeps its content, visibility and enabled state, and 0 is the sole
    // sign of it.
    if (linhas.isEmpty()) return 0;
    grid->setLinhas(linhas);
    grid->setRow(grid->Rows() - 1);
    grid->setVisible(true);
    grid->setEnabled(true);
    return linhas.size();
}

void ajustarGrid(FlexGrid *grid, const QVector<ColunaGrid> &colunas) {
    grid->setFixedRows(1);
    grid->definirColunas(colunas);
}

}  // namespace korv::apoio
