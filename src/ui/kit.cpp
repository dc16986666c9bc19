/*
 * Creates the widgets of the screens, names them, applies the options that are set and adds them
 * to a layout when one is given. The overloads with four position numbers build the widget through
 * the layout version and then place it with colocar. Beside them stand helpers that fit captions
 * to buttons, a label that caches its heights, a text box of fixed line count and a button that
 * draws its picture above its caption. Caption fitting reads the current width, so a button has to
 * be placed first.
 */
#include "ui/kit.h"

#include "ui/tela.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QScrollArea>
#include <QTextDocument>
#include <QtMath>
#include <QVBoxLayout>
#include <iterator>

namespace korv::kit {

void topoAltura(QWidget *w, int t, int alt) { w->setGeometry(w->x(), px(t), w->width(), px(alt)); }

// sizePolicy returns a copy, so the changed policy has to be set back. It takes effect in a
// layout, which then keeps the space while the widget is hidden.
void manterLugar(QWidget *w) {
    QSizePolicy sp = w->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    w->setSizePolicy(sp);
}

namespace {

void nomear(QObject *o, QAnyStringView nome) {
    if (!nome.isEmpty()) o->setObjectName(nome);
}

void dica(QWidget *w, const QString &d) {
    if (!d.isEmpty()) w->setToolTip(d);
}

void juntar(QWidget *w, QBoxLayout *em, int esticar) {
    if (em) em->addWidget(w, esticar);
}

void minimo(QWidget *w, int largura, int altura) {
    if (largura > 0) w->setMinimumWidth(largura);
    if (altura > 0) w->setMinimumHeight(altura);
}

// A label that keeps the heights it gave for a width: a word-wrapped label
// is asked its height for a width many times while its window is laid
// out (by its layout and every layout above it), and each answer lays its
// whole text out again. An answer is kept with all it depends on (the
// width, text, font, format, alignment, margins, frame, minimum height,
// whether a buddy shows its shortcut letter and the screen's resolution)
// and given again only while they are the same.
class RotuloMedido final : public QLabel {
public:
    using QLabel::QLabel;

    int heightForWidth(int w) const override {
        // An empty text never enters the cache, so an unused slot, whose texto is empty, cannot
        // match a query.
        if (!wordWrap() || text().isEmpty()) return QLabel::heightForWidth(w);
        const Medida chave{w,           text(),        font(),          textFormat(), alignment(),      margin(),
                           indent(),    contentsMargins(), frameWidth(), minimumHeight(), buddy() != nullptr,
                           logicalDpiY(), 0};
        for (const Medida &m : m_medidas)
            if (m.igual(chave)) return m.altura;
        // The slots are filled in turn, 0, 1, 2, 3 and 0 again, so a fifth distinct question
        // overwrites the oldest answer.
        Medida &nova = m_medidas[m_proxima];
        m_proxima = (m_proxima + 1) % int(std::size(m_medidas));
        nova = chave;
        nova.altura = QLabel::heightForWidth(w);
        return nova.altura;
    }

private:
    // A further property that changes the height must be added here, in the key built by
    // heightForWidth and in igual, or a stale height is given back. The fields must stay in the
    // order of that initialiser.
    struct Medida {
        int largura = -1;
        QString texto;
        QFont fonte;
        Qt::TextFormat formato = Qt::AutoText;
        Qt::Alignment alinhamento;
        int margem = 0, recuo = 0;
        QMargins margens;
        int moldura = 0, minAltura = 0;
        bool parceiro = false;
        int dpi = 0;
        int altura = 0;
        // altura is the answer, not part of the question, and is left out. Text and font are
        // compared last, once the cheaper fields agree.
        bool igual(const Medida &o) const {
            return largura == o.largura && formato == o.formato && alinhamento == o.alinhamento && margem == o.margem &&
                   recuo == o.recuo && margens == o.margens && moldura == o.moldura && minAltura == o.minAltura &&
                   parceiro == o.parceiro && dpi == o.dpi && texto == o.texto && fonte == o.fonte;
        }
    };
    mutable Medida m_medidas[4];
    mutable int m_proxima = 0;
};

// Breaks a caption that does not fit the button at the blank nearest its middle.
void emDuasLinhas(QPushButton *b) {
    QString t = b->text();
    // The & of a mnemonic takes no width on screen, so it is removed before measuring; 8 pixels of
    // the width are kept free.
    if (b->fontMetrics().horizontalAdvance(QString(t).remove(QLatin1Char('&'))) <= b->width() - 8) return;
    const qsizetype melhor = brancoDoMeio(t);
    // A blank at position 0 would give an empty first line, and -1 means there is no blank; in
    // both cases the caption stays as it is.
    if (melhor > 0) {
        t[melhor] = QLatin1Char('\n');
        t.replace(QStringLiteral("\n "), QStringLiteral("\n"));
        b->setText(t);
    }
}

// Returns the pointer with its own type, so that the overloads below can place and return a widget
// in one expression.
template <typename W>
W *posto(W *w, int l, int t, int lar, int alt) {
    colocar(w, l, t, lar, alt);
    return w;
}

}  // namespace

QPushButton *botao(QWidget *pai, QAnyStringView nome, const QString &texto, const OpBotao &op) {
    auto *b = new QPushButton(texto, pai);
    nomear(b, nome);
    // A button that a mode hides leaves its place empty: the others of its
    // row never slide into it, where a click meant for one would hit another.
    manterLugar(b);
    if (op.autoDefault) b->setAutoDefault(*op.autoDefault);
    dica(b, op.dica);
    minimo(b, op.minLargura, op.minAltura);
    if (op.fonte) b->setFont(*op.fonte);
    if (op.figura) b->setIcon(b->style()->standardIcon(*op.figura, nullptr, b));
    juntar(b, op.em, op.esticar);
    return b;
}

QLabel *rotulo(QWidget *pai, QAnyStringView nome, const QString &texto, const OpRotulo &op) {
    auto *r = new RotuloMedido(texto, pai);
    nomear(r, nome);
    dica(r, op.dica);
    if (op.quebrar) r->setWordWrap(true);
    if (op.selecionavel) r->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (op.moldura) r->setFrameShape(*op.moldura);
    if (op.sombra) r->setFrameShadow(*op.sombra);
    if (op.alinhamento) r->setAlignment(*op.alinhamento);
    minimo(r, op.minLargura, 0);
    if (op.fundo) r->setAutoFillBackground(true);
    if (!op.estilo.isEmpty()) r->setStyleSheet(op.estilo);
    if (op.fonte) r->setFont(*op.fonte);
    juntar(r, op.em, op.esticar);
    return r;
}

QGroupBox *quadro(QWidget *pai, QAnyStringView nome, const QString &titulo, const OpQuadro &op) {
    // In a group title a single & marks a shortcut letter. With ecomercialLiteral, "A & B" becomes
    // "A && B" and shows one &.
    auto *q = new QGroupBox(op.ecomercialLiteral ? QString(titulo).replace(QLatin1Char('&'), QStringLiteral("&&")) : titulo,
                            pai);
    nomear(q, nome);
    dica(q, op.dica);
    juntar(q, op.em, op.esticar);
    return q;
}

QFrame *moldura(QWidget *pai, QAnyStringView nome, const OpMoldura &op) {
    auto *f = new QFrame(pai);
    nomear(f, nome);
    if (op.forma) f->setFrameShape(*op.forma);
    if (op.sombra) f->setFrameShadow(*op.sombra);
    juntar(f, op.em, op.esticar);
    return f;
}

QLineEdit *caixa(QWidget *pai, QAnyStringView nome, const OpCaixa &op) {
    auto *e = new QLineEdit(pai);
    nomear(e, nome);
    dica(e, op.dica);
    if (op.maximo > 0) e->setMaxLength(op.maximo);
    if (op.somenteLeitura) e->setReadOnly(true);
    minimo(e, op.minLargura, 0);
    if (op.fonte) e->setFont(*op.fonte);
    juntar(e, op.em, op.esticar);
    return e;
}

// Holds at least one line, whatever is asked for. The first height is set here, as changeEvent
// acts only on a later font change.
CaixaLinhas::CaixaLinhas(QWidget *pai, int linhas) : QPlainTextEdit(pai), m_linhas(qMax(1, linhas)) {
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ajustarAltura();
}

void CaixaLinhas::changeEvent(QEvent *e) {
    QPlainTextEdit::changeEvent(e);
    if (e->type() == QEvent::FontChange) ajustarAltura();
}

void CaixaLinhas::ajustarAltura() {
    // documentMargin is fractional and is rounded up. With 3 lines of 15 pixels, a frame of 1 and
    // a margin of 4, margens is 2 * (1 + 4) = 10 and the height 45 + 10 = 55.
    const int margens = 2 * (frameWidth() + qCeil(document()->documentMargin()));
    setFixedHeight(m_linhas * fontMetrics().lineSpacing() + margens);
}

CaixaLinhas *caixaLinhas(QWidget *pai, QAnyStringView nome, const OpCaixaLinhas &op) {
    auto *e = new CaixaLinhas(pai, op.linhas);
    nomear(e, nome);
    dica(e, op.dica);
    if (op.maximo > 0) limitarTexto(e, op.maximo);
    juntar(e, op.em, op.esticar);
    return e;
}

MaskEdBox *mascara(QWidget *pai, QAnyStringView nome, const OpMascara &op) {
    auto *m = new MaskEdBox(pai);
    nomear(m, nome);
    if (!op.mascara.isEmpty()) m->setMask(op.mascara);
    dica(m, op.dica);
    juntar(m, op.em, op.esticar);
    return m;
}

// Takes op by value so that the default mask can be filled in; a mask given by the caller is kept.
MaskEdBox *fone(QWidget *pai, QAnyStringView nome, OpMascara op) {
    if (op.mascara.isEmpty()) op.mascara = QLatin1String(MASCARA_FONE);
    MaskEdBox *m = mascara(pai, nome, op);
    caixaFone(m);
    return m;
}

QComboBox *combo(QWidget *pai, QAnyStringView nome, const OpCombo &op) {
    auto *c = new QComboBox(pai);
    nomear(c, nome);
    // somenteEscolha needs an editable combo too: lineEdit() is null on one that is not, and
    // making that line edit read-only is what stops typing.
    const bool editavel = op.editavel || op.somenteEscolha;
    c->setEditable(editavel);
    if (editavel && !op.guardarDigitado) c->setInsertPolicy(QComboBox::NoInsert);
    if (op.somenteEscolha) c->lineEdit()->setReadOnly(true);
    if (op.letras > 0) c->setMinimumContentsLength(op.letras);
    if (op.ajustarAoMinimo) c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    minimo(c, op.minLargura, 0);
    dica(c, op.dica);
    juntar(c, op.em, op.esticar);
    return c;
}

QCheckBox *marca(QWidget *pai, QAnyStringView nome, const QString &texto, const OpMarca &op) {
    auto *c = new QCheckBox(texto, pai);
    nomear(c, nome);
    if (op.marcada) c->setChecked(true);
    dica(c, op.dica);
    juntar(c, op.em, op.esticar);
    return c;
}

QRadioButton *opcao(QWidget *pai, QAnyStringView nome, const QString &texto, const OpMarca &op) {
    auto *o = new QRadioButton(texto, pai);
    nomear(o, nome);
    if (op.marcada) o->setChecked(true);
    dica(o, op.dica);
    juntar(o, op.em, op.esticar);
    return o;
}

FlexGrid *grade(QWidget *pai, QAnyStringView nome, const OpGrade &op) {
    auto *g = new FlexGrid(pai);
    nomear(g, nome);
    if (!op.colunas.isEmpty()) g->definirColunas(op.colunas);
    dica(g, op.dica);
    juntar(g, op.em, op.esticar);
    return g;
}

QWidget *pagina(QTabWidget *abas, QAnyStringView nome, const QString &legenda, const OpPagina &op) {
    // Created without a parent, because addTab makes the page a child of the tab widget. Without
    // conteudo the page stays empty.
    QWidget *p = op.moldura ? new QFrame : new QWidget;
    nomear(p, nome);
    if (op.conteudo) {
        auto *l = new QVBoxLayout(p);
        l->setContentsMargins(0, 0, 0, 0);
        if (op.rolavel) {
            auto *r = new QScrollArea(p);
            r->setWidgetResizable(true);
            r->setFrameShape(QFrame::NoFrame);
            r->setFocusPolicy(Qt::NoFocus);  // the fields take the focus
            r->setWidget(op.conteudo);
            l->addWidget(r);
        } else {
            l->addWidget(op.conteudo);
        }
    }
    abas->addTab(p, legenda);
    return p;
}

QPushButton *botao(QWidget *pai, QAnyStringView nome, const QString &texto, int l, int t, int lar, int alt,
                   const OpBotao &op) {
    auto *b = posto(botao(pai, nome, texto, op), l, t, lar, alt);
    // Only now does the button have its final width, which emDuasLinhas measures.
    if (op.duasLinhas) emDuasLinhas(b);
    return b;
}

QLabel *rotulo(QWidget *pai, QAnyStringView nome, const QString &texto, int l, int t, int lar, int alt,
               const OpRotulo &op) {
    return posto(rotulo(pai, nome, texto, op), l, t, lar, alt);
}

QGroupBox *quadro(QWidget *pai, QAnyStringView nome, const QString &titulo, int l, int t, int lar, int alt,
                  const OpQuadro &op) {
    return posto(quadro(pai, nome, titulo, op), l, t, lar, alt);
}

QFrame *moldura(QWidget *pai, QAnyStringView nome, int l, int t, int lar, int alt, const OpMoldura &op) {
    return posto(moldura(pai, nome, op), l, t, lar, alt);
}

QLineEdit *caixa(QWidget *pai, QAnyStringView nome, int l, int t, int lar, int alt, const OpCaixa &op) {
    return posto(caixa(pai, nome, op), l, t, lar, alt);
}

MaskEdBox *mascara(QWidget *pai, QAnyStringView nome, int l, int t, int lar, int alt, const OpMascara &op) {
    return posto(mascara(pai, nome, op), l, t, lar, alt);
}

QComboBox *combo(QWidget *pai, QAnyStringView nome, int l, int t, int lar, int alt, const OpCombo &op) {
    return posto(combo(pai, nome, op), l, t, lar, alt);
}

QCheckBox *marca(QWidget *pai, QAnyStringView nome, const QString &texto, int l, int t, int lar, int alt,
                 const OpMarca &op) {
    return posto(marca(pai, nome, texto, op), l, t, lar, alt);
}

QRadioButton *opcao(QWidget *pai, QAnyStringView nome, const QString &texto, int l, int t, int lar, int alt,
                    const OpMarca &op) {
    return posto(opcao(pai, nome, texto, op), l, t, lar, alt);
}

// The layout has no parent yet, so the caller must add it to one. The stretch of 1 gives spare
// width to the box, not to the hint.
QHBoxLayout *comDica(QWidget *caixa, const QString &dica, QWidget *pai) {
    auto *h = new QHBoxLayout;
    h->addWidget(caixa, 1);
    h->addWidget(new QLabel(dica, pai));
    return h;
}

// Only the display changes: text() still gives what was typed. The style sheet set here replaces
// one set on the box before; 42 is the character code of "*".
void caixaDeSenha(QLineEdit *e) {
    e->setEchoMode(QLineEdit::Password);
    // The style's own mask is a dot; these boxes show "*".
    e->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42 }"));
}

// Finds the caption of a field through its parent's layout. A form layout knows the label; in a
// grid the cell to the left is taken, so a field at row 2, column 1 gives the label at row 2,
// column 0. The result is null when the field is not directly in such a layout, stands in column 0
// of a grid, or has no label there.
QLabel *legendaDe(QWidget *campo) {
    QWidget *pai = campo->parentWidget();
    if (!pai || !pai->layout()) return nullptr;
    if (auto *f = qobject_cast<QFormLayout *>(pai->layout())) return qobject_cast<QLabel *>(f->labelForField(campo));
    auto *g = qobject_cast<QGridLayout *>(pai->layout());
    const int i = g ? g->indexOf(campo) : -1;
    if (i < 0) return nullptr;
    int linha, coluna, linhas, colunas;
    g->getItemPosition(i, &linha, &coluna, &linhas, &colunas);
    QLayoutItem *antes = coluna > 0 ? g->itemAtPosition(linha, coluna - 1) : nullptr;
    return antes ? qobject_cast<QLabel *>(antes->widget()) : nullptr;
}

FlexGrid *grade(QWidget *pai, QAnyStringView nome, int l, int t, int lar, int alt, const OpGrade &op) {
    return posto(grade(pai, nome, op), l, t, lar, alt);
}

// The three radio buttons share the frame as parent, so choosing one clears the others. No signal
// is connected here; the caller does that through the returned struct.
QuadroNome quadroNome(QWidget *pai, const QString &legenda) {
    QuadroNome q;
    q.quadro = quadro(pai, "FRAGRID", QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER"));
    q.pesquisa = caixa(q.quadro, "TXTPESQUISA");
    q.qqParte = opcao(q.quadro, "OPTQQPARTE", QStringLiteral("Q.Q PARTE"), {.marcada = true});
    q.comeco = opcao(q.quadro, "OPTCOMECA", QStringLiteral("COMEÇO"));
    q.fim = opcao(q.quadro, "OPTFIM", QStringLiteral("FIM"));
    auto *lg = new QGridLayout(q.quadro);
    lg->addWidget(rotulo(q.quadro, "LBLMNOME", legenda), 0, 0);
    lg->addWidget(q.pesquisa, 1, 0, 1, 4);
    lg->addWidget(q.qqParte, 2, 0);
    lg->addWidget(q.comeco, 2, 1);
    lg->addWidget(q.fim, 2, 2);
    lg->addWidget(rotulo(q.quadro, "LBLLIMPARPESQUISA", QStringLiteral("LIMPAR PESQUISA")), 2, 3);
    return q;
}

}  // namespace korv::kit

// --- A frame that holds its widgets in a column --------------------------------

namespace korv::kit {

QGroupBox *quadroCom(QWidget *pai, QAnyStringView nome, const QString &titulo, std::initializer_list<QWidget *> filhos,
                     const OpQuadro &op) {
    QGroupBox *q = quadro(pai, nome, titulo, op);
    auto *v = new QVBoxLayout(q);
    for (QWidget *w : filhos) {
        w->setParent(q);
        v->addWidget(w);
    }
    return q;
}

}  // namespace korv::kit

// --- Buttons of a small screen's top bar -------------------------------------

#include <QFontMetrics>
#include <QIcon>
#include <QButtonGroup>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolButton>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>

namespace korv::kit {

// Clears a button that exclusivity would keep checked. Both kinds, the group's and the button's
// own autoExclusive, are lifted before setChecked and put back as they were, which leaves the set
// with nothing chosen.
void desmarcar(QAbstractButton *o) {
    // An exclusive group keeps its chosen button: it lets it go for this once.
    QButtonGroup *g = o->group();
    const bool grupoExclusivo = g && g->exclusive();
    if (grupoExclusivo) g->setExclusive(false);
    const bool exclusiva = o->autoExclusive();
    o->setAutoExclusive(false);
    o->setChecked(false);
    o->setAutoExclusive(exclusiva);
    if (grupoExclusivo) g->setExclusive(true);
}

// Returns -1 when there is no blank. A tie keeps the earlier one, as the comparison is strict: in
// "GRAVAR DADOS NOVOS", 18 characters, the blanks at 6 and 12 both lie 3 from the middle 9, and 6
// is returned.
qsizetype brancoDoMeio(const QString &texto) {
    qsizetype corte = -1;
    for (qsizetype i = 0; i < texto.size(); ++i)
        if (texto[i] == QLatin1Char(' ') && (corte < 0 || qAbs(i - texto.size() / 2) < qAbs(corte - texto.size() / 2)))
            corte = i;
    return corte;
}

// Tries the largest type on the caption as it stands, then two lines for a tool button, then
// smaller type on the unbroken caption. Only the width is checked, not the height. If nothing
// fits, the font stays at menor.
void caberLegenda(QAbstractButton *b, int maior, int menor) {
    const int largura = b->width() - 8;
    auto cabe = [&](const QString &t) {
        const QFontMetrics m(b->font());
        // A mnemonic's "&" is not shown.
        for (const QString &linha : QString(t).remove(QLatin1Char('&')).split(QLatin1Char('\n')))
            if (m.horizontalAdvance(linha) > largura) return false;
        return true;
    };
    // Sets the font as it goes: with maior 8 and menor 6 it tries 8, 7 and 6, and on failure
    // leaves the button at 6. Each call starts again at maior.
    auto reduzir = [&](const QString &t) {
        QFont f = b->font();
        for (int pt = maior; pt >= menor; --pt) {
            f.setPointSize(pt);
            b->setFont(f);
            if (cabe(t)) return true;
        }
        return false;
    };
    const QString texto = b->text();
    QFont f = b->font();
    f.setPointSize(maior);
    b->setFont(f);
    if (cabe(texto)) return;
    if (qobject_cast<QToolButton *>(b) && texto.contains(QLatin1Char(' ')) && !texto.contains(QLatin1Char('\n'))) {
        const qsizetype corte = brancoDoMeio(texto);
        const QString duas = texto.left(corte) + QLatin1Char('\n') + texto.mid(corte + 1);
        if (reduzir(duas)) {
            b->setText(duas);
            return;
        }
    }
    if (reduzir(texto)) return;
    // A picture button draws a caption too wide for one line of the smallest
    // type on two (linhasDaLegenda), in a type that fits both.
    if (dynamic_cast<BotaoFigura *>(b) && texto.contains(QLatin1Char(' ')) && !texto.contains(QLatin1Char('\n'))) {
        // The text is left whole and only the font is chosen here, because paintEvent makes the
        // break itself each time it draws.
        const qsizetype corte = brancoDoMeio(texto);
        reduzir(texto.left(corte) + QLatin1Char('\n') + texto.mid(corte + 1));
    }
}

// Uses the same 8 pixels and the same blank as caberLegenda; if the two differed, the type chosen
// there would not suit the lines drawn here. A caption with a break of its own, or without a
// blank, comes back as one entry.
QStringList BotaoFigura::linhasDaLegenda() const {
    const QString t = text();
    const QFontMetrics m(font());
    if (m.horizontalAdvance(QString(t).remove(QLatin1Char('&'))) <= width() - 8 || !t.contains(QLatin1Char(' ')) ||
        t.contains(QLatin1Char('\n')))
        return {t};
    const qsizetype corte = brancoDoMeio(t);
    return {t.left(corte), t.mid(corte + 1)};
}

void BotaoFigura::paintEvent(QPaintEvent *) {
    QStylePainter p(this);
    QStyleOptionButton o;
    initStyleOption(&o);
    // The style draws only the button's body; text and icon are emptied first so that they do not
    // appear twice.
    o.text.clear();
    o.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, o);
    const QRect r = rect().adjusted(3, 3, -3, -3);
    // For a button 60 high with 16 pixel icons, r is 54 high, lado is min(24, 27) = 24, figura
    // runs from 5 to 28 and legenda takes the 27 rows from 30 to 56.
    const int lado = qMin(o.iconSize.height() + 8, r.height() / 2);
    const QRect figura(r.center().x() - lado / 2 + 1, r.top() + 2, lado, lado);
    icon().paint(&p, figura, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    const QRect legenda(r.left(), figura.bottom() + 2, r.width(), r.bottom() - figura.bottom() - 1);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(legenda, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextShowMnemonic,
               linhasDaLegenda().join(QLatin1Char('\n')));
}

QPushButton *botaoDaBarra(QWidget *tela, QAnyStringView nome, const QString &texto, int l,
                          QStyle::StandardPixmap figura) {
    auto *b = new BotaoFigura(texto, tela);
    nomear(b, nome);
    b->setIcon(tela->style()->standardIcon(figura));
    // Keeps Enter in a dialog's field from pressing this button.
    b->setAutoDefault(false);
    colocar(b, l, 0, 1000, 1000);
    caberLegenda(b, 8, 6);
    return b;
}

}  // namespace korv::kit

// --- A list with the chosen item's key ---------------------------------------

namespace korv::kit {

// lista and chave are outputs: the caller's pointers are overwritten and need no value before. The
// frame owns both widgets, and the minimum width of 60 keeps room for the key while its label is
// empty.
QGroupBox *quadroComChave(QWidget *pai, const QString &titulo, QComboBox *&lista, QLabel *&chave) {
    auto *f = quadro(pai, nullptr, titulo);
    lista = combo(f, nullptr, {.editavel = true});
    chave = rotulo(f, nullptr, {}, {.minLargura = 60});
    auto *l = new QHBoxLayout(f);
    l->setContentsMargins(6, 2, 6, 2);
    l->addWidget(lista, 1);
    l->addWidget(chave);
    return f;
}

// The parameter rotulo hides the function of that name here, so the label is created directly.
QGroupBox *quadroNumero(QWidget *pai, const QString &titulo, const QString &rotulo, QLabel *&legenda,
                        QLineEdit *&numero) {
    auto *f = new QGroupBox(titulo, pai);
    legenda = new QLabel(rotulo, f);
    numero = new QLineEdit(f);
    // Lets in digits only, but also an empty box and a number of any length, so code that converts
    // the text must handle both.
    numero->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), numero));
    auto *l = new QHBoxLayout(f);
    l->addWidget(legenda);
    l->addWidget(numero);
    return f;
}

}  // namespace korv::kit
