#pragma once
// Masked edit box: the text keeps the literal and the prompt characters
// exactly as the original box shows them ("_____-___" when empty).
#include <QLineEdit>

namespace korv {

// The CNPJ box: twelve capital letters or digits (the alphanumeric CNPJ)
// and two check digits; empty it reads "__.___.___/____-__".
inline constexpr const char *MASCARA_CNPJ = "AA.AAA.AAA/AAAA-##";
// The phone boxes: eight digits for landlines and the rows stored so, nine
// for a mobile ("91234-5678").
inline constexpr const char *MASCARA_FONE = "####-####";
inline constexpr const char *MASCARA_CELULAR = "#####-####";

class MaskEdBox : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskEdBox(QWidget *parent = nullptr);
    // Mask in the original notation: '#' digit, '9' digit, '?' letter,
    // 'A' letter or digit, '&' any character; others are literals.
    void setMask(const QString &mask);
    QString Mask() const { return m_mask; }
    // A longer form of the mask beside it, for the phone boxes: the landline's
    // "####-####" and the nine-digit mobile's "#####-####". A digit typed into
    // the full box moves it to the longer form, a digit erased from that form
    // brings the shorter one back, and a text of the longer form's size (or
    // with more characters than the shorter one holds) is shown in it. The
    // empty box shows the shorter form.
    void setMascaraLonga(const QString &longa);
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

protected:
    // A click past the typed characters puts the cursor on the first
    // unfilled position, so what is typed next lands in the mask.
    void mousePressEvent(QMouseEvent *e) override;
    // The focus given by the program (Enter moving to the next field) puts
    // the cursor on the first blank place, as a click and Tab do.
    void focusInEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void aplicarMascara(const QString &mask);
    // Moves to the other form with these typed characters, the cursor after
    // the `antes` first of them.
    void trocarForma(const QString &mask, const QString &digitados, int antes);
    // Typed characters in front of the cursor.
    int digitadosAntesDoCursor() const;
    QString m_mask;
    QString m_curta;
    QString m_longa;
    QChar m_prompt = QLatin1Char('_');
};

}  // namespace korv
