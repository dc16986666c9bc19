/*
 * Turns masks in the original notation into Qt input masks and reads the shown text back position
 * by position against the same mask. A box may hold two forms, short and long; typing, pasting and
 * setting text choose between them by the count of characters. Each switch first takes the typed
 * characters and the cursor as a count of them, then applies the other mask and puts both back.
 * The free functions at the end set this up for phone boxes, so the mask must be set before they
 * run.
 */
#include "platform/maskedit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace korv {

namespace {
bool ehPosicao(QChar c) {
    return c == QLatin1Char('#') || c == QLatin1Char('9') || c == QLatin1Char('?') ||
           c == QLatin1Char('A') || c == QLatin1Char('a') || c == QLatin1Char('&') ||
           c == QLatin1Char('C');
}
int posicoes(const QString &mask) {
    int n = 0;
    for (QChar c : mask) n += ehPosicao(c) ? 1 : 0;
    return n;
}
// The letter-case marks of the notation take no place in the box.
bool ehCaixaDeLetra(QChar c) { return c == QLatin1Char('>') || c == QLatin1Char('<'); }
QString semCaixaDeLetra(const QString &mask) {
    QString r;
    for (QChar c : mask)
        if (!ehCaixaDeLetra(c)) r += c;
    return r;
}
}  // namespace

MaskEdBox::MaskEdBox(QWidget *parent) : QLineEdit(parent) {}

void MaskEdBox::setMask(const QString &mask) {
    m_curta = mask;
    aplicarMascara(mask);
}

void MaskEdBox::setMascaraLonga(const QString &longa) { m_longa = longa; }

void MaskEdBox::setDesvioLongo(std::function<bool(const QString &, int)> desvio) { m_desvio = std::move(desvio); }

void MaskEdBox::aplicarMascara(const QString &mask) {
    m_forma = mask;
    // Without the case marks, index i here is index i of the shown text, which the loops below
    // rely on; m_forma keeps the marks so that it can be compared with m_longa.
    m_mask = semCaixaDeLetra(mask);
    if (mask.isEmpty()) {
        setInputMask(QString());
        return;
    }
    QString qt;
    for (QChar c : mask) {
        if (ehCaixaDeLetra(c)) qt += c;
        else if (c == QLatin1Char('#') || c == QLatin1Char('9')) qt += QLatin1Char('0');
        else if (c == QLatin1Char('?')) qt += QLatin1Char('a');
        else if (c == QLatin1Char('A') || c == QLatin1Char('a')) qt += QLatin1Char('n');
        else if (c == QLatin1Char('&') || c == QLatin1Char('C')) qt += QLatin1Char('x');
        else {
            // Escaped, so that a literal which is also a Qt mask character stays a literal:
            // "####-####" becomes "0000\-0000;_".
            qt += QLatin1Char('\\');
            qt += c;
        }
    }
    qt += QLatin1Char(';');
    qt += m_prompt;
    setInputMask(qt);
}

QString MaskEdBox::Text() const {
    if (m_mask.isEmpty()) return text();
    QString shown = displayText();
    // Letters typed into mask positions are shown as typed; keep width fixed.
    if (shown.size() < m_mask.size()) shown = shown.leftJustified(m_mask.size(), m_prompt);
    return shown;
}

void MaskEdBox::setMaskText(const QString &t) {
    if (m_mask.isEmpty()) {
        setText(t);
        return;
    }
    if (!m_longa.isEmpty()) {
        int digitados = 0;
        for (QChar c : t) digitados += c != m_prompt && c.isLetterOrNumber() ? 1 : 0;
        // With "####-####" and "#####-####", "98765-4321" is long by its size of 10 and
        // "987654321" by its 9 digits, while "1234-5678" stays short.
        const bool longa = t.size() == semCaixaDeLetra(m_longa).size() || digitados > posicoes(m_curta);
        aplicarMascara(longa ? m_longa : m_curta);
    }
    // Fill position by position so that prompts stay blanks.
    QString plain;
    for (int i = 0; i < m_mask.size() && i < t.size(); ++i) {
        if (!ehPosicao(m_mask[i])) continue;
        plain += t[i] == m_prompt ? QLatin1Char(' ') : t[i];
    }
    // The loop above drops what stands at a literal's index: "12345678" in "####-####" would lose
    // its 5.
    if (t.size() != m_mask.size()) {
        // Not in the masked form: take the typed characters in order.
        plain.clear();
        for (QChar c : t)
            if (c != m_prompt && (c.isLetterOrNumber())) plain += c;
    }
    setText(plain);
}

// Gaps close up: "12_4-5678" gives "1245678".
QString MaskEdBox::ClipText() const {
    if (m_mask.isEmpty()) return text();
    QString shown = Text();
    QString r;
    for (int i = 0; i < m_mask.size() && i < shown.size(); ++i)
        if (ehPosicao(m_mask[i]) && shown[i] != m_prompt) r += shown[i];
    return r;
}

int MaskEdBox::primeiraPosicaoLivre() const {
    const QString shown = Text();
    for (int i = 0; i < m_mask.size() && i < shown.size(); ++i)
        if (ehPosicao(m_mask[i]) && shown[i] == m_prompt) return i;
    return static_cast<int>(shown.size());
}

void MaskEdBox::mousePressEvent(QMouseEvent *e) {
    QLineEdit::mousePressEvent(e);
    if (m_mask.isEmpty() || e->button() != Qt::LeftButton || hasSelectedText()) return;
    const int livre = primeiraPosicaoLivre();
    // The cursor is only pulled back, so a click among the typed characters stays where it fell.
    if (cursorPosition() > livre) setCursorPosition(livre);
}

void MaskEdBox::focusInEvent(QFocusEvent *e) {
    QLineEdit::focusInEvent(e);
    if (m_mask.isEmpty() || e->reason() == Qt::MouseFocusReason || hasSelectedText()) return;
    const int livre = primeiraPosicaoLivre();
    if (cursorPosition() > livre) setCursorPosition(livre);
}

// Built from the short form even while the long one is shown.
QString MaskEdBox::textoVazio() const {
    QString r;
    for (QChar c : semCaixaDeLetra(m_curta)) r += ehPosicao(c) ? m_prompt : c;
    return r;
}

int MaskEdBox::digitadosAntesDe(int pos) const {
    const QString shown = Text();
    int n = 0;
    for (int i = 0; i < pos && i < m_mask.size() && i < shown.size(); ++i)
        if (ehPosicao(m_mask[i]) && shown[i] != m_prompt) ++n;
    return n;
}

// Both arguments must be read under the old mask: index 5 follows four digits in "1234-5678" but
// five in "12345-6789".
void MaskEdBox::trocarForma(const QString &mask, const QString &digitados, int antes) {
    aplicarMascara(mask);
    mostrarDigitados(digitados, antes);
}

void MaskEdBox::mostrarDigitados(const QString &digitados, int antes) {
    setText(digitados);
    // setText leaves the cursor at the end, so its place is worked out afterwards: in "####-####",
    // four characters lead to index 4, and the hyphen there moves it to 5.
    int pos = 0;
    for (int vistos = 0; pos < m_mask.size() && vistos < antes; ++pos)
        if (ehPosicao(m_mask[pos])) ++vistos;
    // The cursor goes past a literal that follows, as typing does.
    while (pos < m_mask.size() && !ehPosicao(m_mask[pos])) ++pos;
    setCursorPosition(pos);
}

void MaskEdBox::colar() {
    if (m_longa.isEmpty() || isReadOnly()) {
        paste();
        return;
    }
    QString colados;
    for (QChar c : QApplication::clipboard()->text())
        if (c.isDigit()) colados += c;
    // The ends of the selection become counts of typed characters, which index ClipText directly.
    // With "34-5" selected in "1234-5678", ini is 2 and fim is 5, so pasting "99" gives "1299678".
    const int ini = digitadosAntesDe(hasSelectedText() ? selectionStart() : cursorPosition());
    const int fim = hasSelectedText() ? digitadosAntesDe(selectionStart() + selectedText().size()) : ini;
    const QString atual = ClipText();
    const QString d = atual.left(ini) + colados + atual.mid(fim);
    // More digits than a mobile's: what the box always did with them.
    if (colados.isEmpty() || d.size() > posicoes(m_longa)) {
        paste();
        return;
    }
    const int antes = ini + static_cast<int>(colados.size());
    // The diversion is asked only when the digits outgrow the short form; if it takes them, this
    // box is left unchanged.
    if (d.size() <= posicoes(m_curta)) trocarForma(m_curta, d, antes);
    else if (!m_desvio || !m_desvio(d, antes)) trocarForma(m_longa, d, antes);
}

void MaskEdBox::contextMenuEvent(QContextMenuEvent *e) {
    QMenu *menu = createStandardContextMenu();
    for (QAction *a : menu->actions())
        if (a->objectName() == QLatin1String("edit-paste")) {
            // The standard connection has to go first, or one click would paste twice.
            disconnect(a, &QAction::triggered, nullptr, nullptr);
            connect(a, &QAction::triggered, this, &MaskEdBox::colar);
        }
    // The menu belongs to the caller and popup returns at once, so it deletes itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

void MaskEdBox::keyPressEvent(QKeyEvent *e) {
    if (m_longa.isEmpty() || isReadOnly()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (e->matches(QKeySequence::Paste)) {
        colar();
        e->accept();
        return;
    }
    const QString t = e->text();
    // Caught before QLineEdit sees the key, since a full masked box would overwrite or refuse the
    // digit. Typing 9 after the hyphen of "1234-5678" inserts it instead, giving "12349-5678".
    if (!naFormaLonga() && !hasSelectedText() && t.size() == 1 && t[0].isDigit() &&
        primeiraPosicaoLivre() >= Text().size()) {
        // One digit more than the full shorter form holds: the longer form.
        QString d = ClipText();
        const int antes = digitadosAntesDoCursor();
        d.insert(antes, t[0]);
        if (!m_desvio || !m_desvio(d, antes + 1)) trocarForma(m_longa, d, antes + 1);
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
    if (naFormaLonga()) {
        const QString d = ClipText();
        // Checked after the key has acted. Erasing the 3 of "12345-6789" leaves a gap, which
        // closes as the box returns to "1245-6789".
        if (d.size() < posicoes(m_longa)) trocarForma(m_curta, d, digitadosAntesDoCursor());
    }
}

QString mascaraNoveDigitos(const QString &oito) {
    if (oito == QLatin1String(MASCARA_FONE)) return QStringLiteral("#####-####");
    if (oito == QLatin1String(MASCARA_FONE_PONTO)) return QStringLiteral("#.####.####");
    return {};
}

QString foneNaMascara(const QString &digitos, const QString &oito) {
    const QString mascara = digitos.size() == posicoes(oito) ? oito : mascaraNoveDigitos(oito);
    // Equal counts keep digitos[i++] below within range; ten digits, for example, end here.
    if (mascara.isEmpty() || digitos.size() != posicoes(mascara)) return {};
    QString r;
    int i = 0;
    for (QChar c : mascara) r += ehPosicao(c) ? digitos[i++] : c;
    return r;
}

// Needs the eight-digit mask in use at the call; with any other mask the long form is empty and
// the box behaves as a plain masked one.
void caixaFone(MaskEdBox *m) { m->setMascaraLonga(mascaraNoveDigitos(m->Mask())); }

void parFone(MaskEdBox *oito, QAbstractButton *opcaoNove, MaskEdBox *nove) {
    caixaFone(oito);
    // The function holds plain pointers, so the option and the nine-digit box must live as long as
    // the eight-digit box can call it.
    oito->setDesvioLongo([oito, opcaoNove, nove](const QString &digitos, int antes) {
        // With the option out of view (a search that offers the eight-digit
        // box alone) the box takes the nine-digit form itself.
        if (!opcaoNove->isVisibleTo(oito->window()) || !opcaoNove->isEnabled()) return false;
        opcaoNove->click();
        nove->mostrarDigitados(digitos, antes);
        // Focus comes after the click has shown the box and the digits are in; with no position
        // left free, focusInEvent leaves the cursor where it was put.
        nove->setFocus(Qt::OtherFocusReason);
        return true;
    });
}

}  // namespace korv
