#pragma once
// Masked edit box: the text keeps the literal and the prompt characters
// exactly as the original box shows them ("_____-___" when empty).
#include <QLineEdit>

namespace korv {

// The CNPJ box: twelve capital letters or digits (the alphanumeric CNPJ)
// and two check digits; empty it reads "__.___.___/____-__".
inline constexpr const char *MASCARA_CNPJ = "AA.AAA.AAA/AAAA-##";

class MaskEdBox : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskEdBox(QWidget *parent = nullptr);
    // Mask in the original notation: '#' digit, '9' digit, '?' letter,
    // 'A' letter or digit, '&' any character; others are literals.
    void setMask(const QString &mask);
    QString Mask() const { return m_mask; }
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

private:
    QString m_mask;
    QChar m_prompt = QLatin1Char('_');
};

}  // namespace korv
