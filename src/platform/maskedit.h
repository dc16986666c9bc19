#pragma once
// Masked edit box: the text keeps the literal and the prompt characters
// exactly as the original box shows them ("_____-___" when empty).
#include <QLineEdit>

#include <functional>

class QAbstractButton;

namespace korv {

// The CNPJ box: twelve letters or digits (the alphanumeric CNPJ), a letter
// shown as a capital whatever the case it was typed in, and two check
// digits; empty it reads "__.___.___/____-__". Every CNPJ box takes this mask.
inline constexpr const char *MASCARA_CNPJ = ">AA.AAA.AAA/AAAA-##";
// The phone boxes' eight-digit masks, each with its nine-digit form for a
// mobile (`mascaraNoveDigitos`): the registers' "####-####" and the
// "####.####" of the phone and contact lists, the installation wizard, the
// agenda and the service and internal messages.
inline constexpr const char *MASCARA_FONE = "####-####";
inline constexpr const char *MASCARA_FONE_PONTO = "####.####";

class MaskEdBox : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskEdBox(QWidget *parent = nullptr);
    // Mask in the original notation: '#' digit, '9' digit, '?' letter,
    // 'A' letter or digit, '&' any character, '>' (no position of its own)
    // the letters that follow as capitals; others are literals.
    void setMask(const QString &mask);
    QString Mask() const { return m_mask; }
    // A longer form of the mask beside it, for the phone boxes: the landline's
    // "####-####" and the nine-digit mobile's "#####-####". A digit typed into
    // the full box moves it to the longer form, a digit erased from that form
    // brings the shorter one back, and a text of the longer form's size (or
    // with more characters than the shorter one holds) is shown in it. The
    // empty box shows the shorter form.
    void setMascaraLonga(const QString &longa);
    // Where the digits go instead of the longer form: called with the digits
    // the box would hold in it and how many of them stand before the cursor;
    // when it answers true it took them, and the box keeps what it showed.
    void setDesvioLongo(std::function<bool(const QString &digitos, int antes)> desvio);
    // Shows the typed characters `digitados` in the box, the cursor after the
    // first `antes` of them.
    void mostrarDigitados(const QString &digitados, int antes);
    QChar PromptChar() const { return m_prompt; }
    // The text with prompts, as shown.
    QString Text() const;
    void setMaskText(const QString &t);
    // The typed characters only, without literals and prompts.
    QString ClipText() const;
    // The text of the wholly empty box, e.g. "__/__/____".
    QString textoVazio() const;
    // Position of the first prompt left in the mask (the text's length when
    // every position is filled).
    int primeiraPosicaoLivre() const;
    // Pastes the clipboard's text. Into a phone box the pasted digits go in
    // where the cursor or the selection stands and the box takes the form
    // their count needs, as typing them would; any other box pastes as a
    // plain masked box does.
    void colar();

protected:
    // A click past the typed characters puts the cursor on the first
    // unfilled position, so what is typed next lands in the mask.
    void mousePressEvent(QMouseEvent *e) override;
    // The focus given by the program (Enter moving to the next field) puts
    // the cursor on the first blank place, as a click and Tab do.
    void focusInEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    // The menu's paste goes through `colar`.
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    void aplicarMascara(const QString &mask);
    // Moves to the other form with these typed characters, the cursor after
    // the `antes` first of them.
    void trocarForma(const QString &mask, const QString &digitados, int antes);
    bool naFormaLonga() const { return !m_longa.isEmpty() && m_forma == m_longa; }
    // Typed characters in front of the cursor, or of the place `pos`.
    int digitadosAntesDoCursor() const { return digitadosAntesDe(cursorPosition()); }
    int digitadosAntesDe(int pos) const;
    QString m_mask;   // the positions and literals shown
    QString m_forma;  // the form in use, in the original notation
    QString m_curta;
    QString m_longa;
    QChar m_prompt = QLatin1Char('_');
    std::function<bool(const QString &, int)> m_desvio;
};

// The nine-digit form beside a phone box's eight-digit mask: "#####-####"
// for the registers' "####-####", and "#.####.####" for "####.####", the
// form in which the phone and contact lists keep a nine-digit number and
// which they tell from the eight-digit one by its length alone; empty for any
// other mask.
QString mascaraNoveDigitos(const QString &oito);

// A phone's digits in the form of the eight-digit mask `oito`, or of its
// nine-digit form for nine digits ("98765-4321" for "987654321" and
// "####-####"); empty for any other count of digits.
QString foneNaMascara(const QString &digitos, const QString &oito);

// Makes `m`, a box of one of those eight-digit masks, a phone box: a ninth
// digit typed into it moves it to the nine-digit form, erasing one brings the
// eight-digit form back, and a stored nine-digit number is shown in it whole.
// An eight-digit number keeps the eight-digit form.
void caixaFone(MaskEdBox *m);

// A pair of number boxes, of eight and of nine digits, that two option
// buttons show one at a time: the eight-digit box is a phone box, and a
// ninth digit typed into it while the nine-digit option is in view and
// enabled chooses that option (its own click shows its box) and carries the
// nine digits into the nine-digit box, the focus with them.
void parFone(MaskEdBox *oito, QAbstractButton *opcaoNove, MaskEdBox *nove);

}  // namespace korv
