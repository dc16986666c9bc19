#pragma once
// The widgets of every screen, made in one place: buttons, labels, frames,
// text and masked boxes, combos, option and check boxes, grids with their
// column tables and tab pages. Each function makes the widget as the
// screens make it (the object name, the text, and for a button no default
// of its own) and applies only what its options ask for, so a widget made
// here looks and acts as the ones the screens built by hand.
//
// Two forms of each: one for a screen laid out by layouts (the widget may
// join a box layout, `.em`), and one placed in twips as the screens give
// their positions (15 twips to a pixel at the screen font's 96 dpi).
//
// A name may be a `const char *`, a QString or a QLatin1String; a null or
// empty name leaves the object unnamed.
#include "platform/flexgrid.h"
#include "platform/maskedit.h"

#include <QAnyStringView>
#include <QBoxLayout>
#include <QCheckBox>
#include <QStyle>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTabWidget>
#include <QVector>
#include <QWidget>

#include <optional>

namespace korv::kit {

// --- Positions in twips ------------------------------------------------------

constexpr int px(int twips) { return twips / 15; }
inline void colocar(QWidget *w, int l, int t, int lar, int alt) { w->setGeometry(px(l), px(t), px(lar), px(alt)); }
// The object name of element `elemento` of a layout's label array LBL.
inline QString nomeElementoLBL(int elemento) { return QStringLiteral("LBL_%1").arg(elemento); }
// Names a caption that is an element of the label array LBL (0: none).
inline QLabel *elementoLBL(QLabel *r, int elemento) {
    if (elemento > 0) r->setObjectName(nomeElementoLBL(elemento));
    return r;
}
// Moves a widget's top and height only (the screens' Top and Height).
void topoAltura(QWidget *w, int t, int alt);
// A widget that keeps its room in its layout while hidden: what lies after
// it never slides into its place.
void manterLugar(QWidget *w);

// --- Options -----------------------------------------------------------------
// Every field left alone keeps Qt's own default. `em` is the box layout the
// widget joins, with the stretch `esticar`; `dica` is the tool tip.

struct OpBotao {
    QString dica{};
    int minLargura = 0;  // minimum size in pixels (0: none)
    int minAltura = 0;
    // The screens' buttons are no dialog default; nullopt leaves Qt's choice
    // (in a dialog, a button that has the focus takes Enter).
    std::optional<bool> autoDefault = false;
    std::optional<QFont> fonte{};
    QBoxLayout *em = nullptr;
    int esticar = 0;
    // Twips form: a caption wider than the button goes on two lines, broken
    // at the blank nearest its middle.
    bool duasLinhas = false;
    // A picture button: the style's own picture of that kind, drawn beside
    // the caption (none for a button without caption).
    std::optional<QStyle::StandardPixmap> figura{};
};

struct OpRotulo {
    QString dica{};
    bool quebrar = false;       // word wrap
    bool selecionavel = false;  // the text can be selected with the mouse
    std::optional<QFrame::Shape> moldura{};
    std::optional<QFrame::Shadow> sombra{};
    std::optional<Qt::Alignment> alinhamento{};
    int minLargura = 0;
    bool fundo = false;  // fills its background (autoFillBackground)
    QString estilo{};      // style sheet
    std::optional<QFont> fonte{};
    QBoxLayout *em = nullptr;
    int esticar = 0;
};

struct OpQuadro {
    QString dica{};
    // The title's "&" is a letter, not a shortcut mark.
    bool ecomercialLiteral = false;
    QBoxLayout *em = nullptr;
    int esticar = 0;
};

struct OpMoldura {
    std::optional<QFrame::Shape> forma{};
    std::optional<QFrame::Shadow> sombra{};
    QBoxLayout *em = nullptr;
    int esticar = 0;
};

struct OpCaixa {
    QString dica{};
    int maximo = 0;  // maxLength (0: Qt's own)
    bool somenteLeitura = false;
    int minLargura = 0;
    std::optional<QFont> fonte{};
    QBoxLayout *em = nullptr;
    int esticar = 0;
};

// A box of several lines: `linhas` tall, with a vertical scroll bar.
struct OpCaixaLinhas {
    QString dica{};
    int maximo = 0;  // most characters (0: no limit); a new line counts as one
    int linhas = 3;
    QBoxLayout *em = nullptr;
    int esticar = 0;
};

struct OpMascara {
    QString mascara{};  // in the original notation ('#', '9', '?', 'A', '&')
    QString dica{};
    QBoxLayout *em = nullptr;
    int esticar = 0;
};

struct OpCombo {
    bool editavel = false;
    // An editable combo adds nothing the user types to its list, unless this
    // is set (Qt's own: Enter appends the typed text).
    bool guardarDigitado = false;
    bool somenteEscolha = false;  // editable, but its text cannot be typed
    int letras = 0;               // minimum contents length (0: Qt's own)
    bool ajustarAoMinimo = false; // sized by `letras`, not by its items
    int minLargura = 0;
    QString dica{};
    QBoxLayout *em = nullptr;
    int esticar = 0;
};

struct OpMarca {
    bool marcada = false;
    QString dica{};
    QBoxLayout *em = nullptr;
    int esticar = 0;
};

struct OpGrade {
    QVector<ColunaGrade> colunas{};  // empty: none laid out yet
    QString dica{};
    QBoxLayout *em = nullptr;
    int esticar = 0;
};

struct OpPagina {
    // The frame the page holds, edge to edge; without it the page is empty.
    QWidget *conteudo = nullptr;
    bool moldura = false;  // the page is a QFrame, not a plain QWidget
    // The frame scrolls inside the page when it grows taller than the page,
    // instead of its rows being squeezed.
    bool rolavel = false;
};

// --- Layout forms ------------------------------------------------------------

QPushButton *botao(QWidget *pai, QAnyStringView nome, const QString &texto, const OpBotao &op = {});
QLabel *rotulo(QWidget *pai, QAnyStringView nome, const QString &texto = {}, const OpRotulo &op = {});
QGroupBox *quadro(QWidget *pai, QAnyStringView nome, const QString &titulo, const OpQuadro &op = {});
QFrame *moldura(QWidget *pai, QAnyStringView nome, const OpMoldura &op = {});
QLineEdit *caixa(QWidget *pai, QAnyStringView nome, const OpCaixa &op = {});
MaskEdBox *mascara(QWidget *pai, QAnyStringView nome, const OpMascara &op = {});
// A phone box (platform/maskedit.h, `caixaFone`): the masked box of an
// eight-digit phone mask, "####-####" unless `op` gives "####.####", that
// takes a ninth digit in that mask's nine-digit form.
MaskEdBox *fone(QWidget *pai, QAnyStringView nome, OpMascara op = {});
class CaixaLinhas;
CaixaLinhas *caixaLinhas(QWidget *pai, QAnyStringView nome, const OpCaixaLinhas &op = {});
QComboBox *combo(QWidget *pai, QAnyStringView nome, const OpCombo &op = {});
QCheckBox *marca(QWidget *pai, QAnyStringView nome, const QString &texto, const OpMarca &op = {});
QRadioButton *opcao(QWidget *pai, QAnyStringView nome, const QString &texto, const OpMarca &op = {});
FlexGrid *grade(QWidget *pai, QAnyStringView nome, const OpGrade &op = {});
// A page added to `abas` under `legenda`.
QWidget *pagina(QTabWidget *abas, QAnyStringView nome, const QString &legenda, const OpPagina &op = {});

// A text box of several lines: Enter starts a new line in it, Tab leaves it
// as it leaves any other box. Its text is read and set as a line box's.
class CaixaLinhas : public QPlainTextEdit {
public:
    explicit CaixaLinhas(QWidget *pai = nullptr, int linhas = 3);
    QString text() const { return toPlainText(); }
    void setText(const QString &texto) { setPlainText(texto); }

protected:
    void changeEvent(QEvent *e) override;

private:
    // As tall as its lines at its font, with its frame and margins.
    void ajustarAltura();
    int m_linhas;
};

// The label beside a field: its row's label in a form, the cell before it in
// a grid (null when there is none).
QLabel *legendaDe(QWidget *campo);

// A password box: each character typed shows as one "*".
void caixaDeSenha(QLineEdit *e);
// A box with its hint standing beside it, as one row of a form; the hint
// label belongs to `pai`.
QHBoxLayout *comDica(QWidget *caixa, const QString &dica, QWidget *pai);

// --- Twips forms: the same, placed at (l, t) with width and height -----------

QPushButton *botao(QWidget *pai, QAnyStringView nome, const QString &texto, int l, int t, int lar, int alt,
                   const OpBotao &op = {});
QLabel *rotulo(QWidget *pai, QAnyStringView nome, const QString &texto, int l, int t, int lar, int alt,
               const OpRotulo &op = {});
QGroupBox *quadro(QWidget *pai, QAnyStringView nome, const QString &titulo, int l, int t, int lar, int alt,
                  const OpQuadro &op = {});
QFrame *moldura(QWidget *pai, QAnyStringView nome, int l, int t, int lar, int alt, const OpMoldura &op = {});
QLineEdit *caixa(QWidget *pai, QAnyStringView nome, int l, int t, int lar, int alt, const OpCaixa &op = {});
MaskEdBox *mascara(QWidget *pai, QAnyStringView nome, int l, int t, int lar, int alt, const OpMascara &op = {});
QComboBox *combo(QWidget *pai, QAnyStringView nome, int l, int t, int lar, int alt, const OpCombo &op = {});
QCheckBox *marca(QWidget *pai, QAnyStringView nome, const QString &texto, int l, int t, int lar, int alt,
                 const OpMarca &op = {});
QRadioButton *opcao(QWidget *pai, QAnyStringView nome, const QString &texto, int l, int t, int lar, int alt,
                    const OpMarca &op = {});
FlexGrid *grade(QWidget *pai, QAnyStringView nome, int l, int t, int lar, int alt, const OpGrade &op = {});

// --- The name search frame --------------------------------------------------
// FRAGRID, "GRID DIRETO -DIGITE  DADOS -TECLE ENTER": the caption `legenda`
// (LBLMNOME) over the search text, and under it where the text must stand in
// the name (any part, chosen at first; the beginning; the end) beside the
// "LIMPAR PESQUISA" caption.

struct QuadroNome {
    QGroupBox *quadro;       // FRAGRID
    QLineEdit *pesquisa;     // TXTPESQUISA
    QRadioButton *qqParte;   // OPTQQPARTE
    QRadioButton *comeco;    // OPTCOMECA
    QRadioButton *fim;       // OPTFIM
};
QuadroNome quadroNome(QWidget *pai, const QString &legenda);

}  // namespace korv::kit

// --- A frame that holds its widgets in a column --------------------------------

namespace korv::kit {

// A captioned frame that takes `filhos` as its children, one under the other.
QGroupBox *quadroCom(QWidget *pai, QAnyStringView nome, const QString &titulo, std::initializer_list<QWidget *> filhos,
                     const OpQuadro &op = {});

}  // namespace korv::kit

// --- Buttons of a small screen's top bar -------------------------------------

#include <QStyle>

class QAbstractButton;

namespace korv::kit {

// Fits a button's caption whole in its width, measured at the screen's
// font: one line from `maior` points down to `menor`; a tool button whose
// caption still does not fit shows it on two lines, broken at the space
// nearest the middle. Call it once the button has its size.
void caberLegenda(QAbstractButton *b, int maior = 8, int menor = 6);

// Where a caption is broken in two: the blank nearest its middle (-1 when it
// has none).
qsizetype brancoDoMeio(const QString &texto);

// An option button set to not chosen, its partners left as they are: an
// exclusive option cannot be released by a plain setChecked(false).
void desmarcar(QAbstractButton *o);

// A square button with its figure above its caption: beside the figure,
// the caption of a button 1000 twips wide was cut ("CANCELA").
class BotaoFigura : public QPushButton {
public:
    using QPushButton::QPushButton;
    // The caption as it is drawn under the picture: one line, or two split
    // at its middle blank when one line does not fit the button's width.
    QStringList linhasDaLegenda() const;

protected:
    void paintEvent(QPaintEvent *) override;
};

// A button of a small screen's top bar: 1000 twips square, at column l, with
// its standard figure and the caption under it, whole.
QPushButton *botaoDaBarra(QWidget *tela, QAnyStringView nome, const QString &texto, int l,
                          QStyle::StandardPixmap figura);

}  // namespace korv::kit

// --- A list with the chosen item's key ---------------------------------------

namespace korv::kit {

// A frame titled `titulo` that holds an editable list and, beside it, the
// label that shows the chosen item's key (at least 60 pixels wide): a level
// of a cascade of lists. `lista` and `chave` receive the two widgets.
QGroupBox *quadroComChave(QWidget *pai, const QString &titulo, QComboBox *&lista, QLabel *&chave);

// A frame titled `titulo` where a number is typed: the caption `rotulo`
// (`legenda`) beside a box that takes digits only (`numero`).
QGroupBox *quadroNumero(QWidget *pai, const QString &titulo, const QString &rotulo, QLabel *&legenda,
                        QLineEdit *&numero);

}  // namespace korv::kit
