/*
 * Builds widgets through the kit functions and checks the finished Qt objects against expected
 * values. A table drives the checks common to the widget kinds (parent, name, text, place, font),
 * and separate tests then cover the options, the tab pages, the heights of wrapped labels and the
 * place a hidden button leaves. The widgets hang from parents on the stack, which delete them when
 * the scope ends, so the tests free nothing themselves. Where the right answer is simply Qt's own
 * behaviour, a plain Qt widget supplies the expected value instead of a constant.
 */
#include "ui/kit.h"

#include <QDialog>
#include <QTabWidget>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

using namespace korv;
using namespace Qt::StringLiterals;

namespace {

// Reads the visible text through the first cast that matches, so the order counts: a MaskEdBox
// answers with its own Text() before the line edit case is tried. QAbstractButton covers push
// buttons, check boxes and radio buttons alike. A combo matches nothing and gives a null string,
// which compares equal to an empty one.
QString textoDe(QWidget *w) {
    if (auto *m = qobject_cast<MaskEdBox *>(w)) return m->Text();
    if (auto *b = qobject_cast<QAbstractButton *>(w)) return b->text();
    if (auto *l = qobject_cast<QLabel *>(w)) return l->text();
    if (auto *g = qobject_cast<QGroupBox *>(w)) return g->title();
    if (auto *e = qobject_cast<QLineEdit *>(w)) return e->text();
    return {};
}

// One row of the table: tipo only labels a failure, fazer builds the widget under the parent it is
// handed, and the other fields are what that widget must report.
struct Caso {
    const char *tipo;
    std::function<QWidget *(QWidget *)> fazer;
    QString nome;
    QString texto;
    QRect geometria;  // null: not placed
};

// Every kind, in both forms: the name and text given, the parent, the place
// in pixels for the twips form, and the parent's font (nothing set apart).
TEST(Kit, CadaTipoNomeTextoPaiELugar) {
    // Bold at 14 points is set apart from an ordinary default font, so a widget that did not take
    // its parent's font shows up in the comparison.
    QFont negrito;
    negrito.setBold(true);
    negrito.setPointSize(14);
    // Places are given at 15 twips to the pixel: 150, 300, 1500, 450 becomes 10, 20, 100, 30.
    // Fractions are dropped, as in 11300 / 15 = 753.33, expected as 753, and 5000 / 15 = 333.33,
    // expected as 333.
    const Caso casos[] = {
        {"botao", [](QWidget *p) { return kit::botao(p, "BTSAIR", u"&Sair"_s); }, u"BTSAIR"_s, u"&Sair"_s, {}},
        {"botao twips", [](QWidget *p) { return kit::botao(p, "BTOK", u"OK"_s, 150, 300, 1500, 450); }, u"BTOK"_s,
         u"OK"_s, QRect(10, 20, 100, 30)},
        {"rotulo", [](QWidget *p) { return kit::rotulo(p, "LBLNOME", u"NOME .:"_s); }, u"LBLNOME"_s, u"NOME .:"_s, {}},
        {"rotulo sem nome", [](QWidget *p) { return kit::rotulo(p, nullptr, u"CEP"_s, 0, 0, 600, 240); }, QString(),
         u"CEP"_s, QRect(0, 0, 40, 16)},
        {"quadro", [](QWidget *p) { return kit::quadro(p, "FRADADOS", u"DADOS"_s); }, u"FRADADOS"_s, u"DADOS"_s, {}},
        {"quadro twips", [](QWidget *p) { return kit::quadro(p, "FRAX", u"X"_s, 120, 120, 11300, 5100); }, u"FRAX"_s,
         u"X"_s, QRect(8, 8, 753, 340)},
        {"moldura", [](QWidget *p) { return kit::moldura(p, "FRAFUNDO", 15, 30, 45, 60); }, u"FRAFUNDO"_s, QString(),
         QRect(1, 2, 3, 4)},
        {"caixa", [](QWidget *p) { return kit::caixa(p, "TXTNOME", 1800, 360, 5000, 375); }, u"TXTNOME"_s, QString(),
         QRect(120, 24, 333, 25)},
        {"mascara", [](QWidget *p) { return kit::mascara(p, "MSKCEP", {.mascara = u"#####-###"_s}); }, u"MSKCEP"_s,
         u"_____-___"_s, {}},
        {"combo", [](QWidget *p) { return kit::combo(p, "CMBUF", 0, 0, 900, 375); }, u"CMBUF"_s, QString(),
         QRect(0, 0, 60, 25)},
        {"marca", [](QWidget *p) { return kit::marca(p, "CHKATIVO", u"ATIVO"_s); }, u"CHKATIVO"_s, u"ATIVO"_s, {}},
        {"opcao", [](QWidget *p) { return kit::opcao(p, "OPTSIM", u"SIM"_s, 0, 0, 750, 255); }, u"OPTSIM"_s,
         u"SIM"_s, QRect(0, 0, 50, 17)},
        {"grade", [](QWidget *p) { return kit::grade(p, "GRIDDADOS", 120, 300, 11040, 3600); }, u"GRIDDADOS"_s,
         QString(), QRect(8, 20, 736, 240)},
        // A name with an accent keeps it.
        {"nome acentuado", [](QWidget *p) { return kit::combo(p, "CMBAÇÃO"); }, u"CMBAÇÃO"_s, QString(), {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tipo);
        // A new parent for each row keeps the widgets of one case out of the next.
        QWidget pai;
        pai.setFont(negrito);
        QWidget *w = c.fazer(&pai);
        // This must be an ASSERT because the lines below dereference w; a null ends the whole
        // test, including the rows still to come.
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget(), &pai);
        EXPECT_EQ(w->objectName(), c.nome);
        EXPECT_EQ(textoDe(w), c.texto);
        if (!c.geometria.isNull()) EXPECT_EQ(w->geometry(), c.geometria);
        EXPECT_EQ(w->font(), negrito);
        if (auto *b = qobject_cast<QPushButton *>(w)) EXPECT_FALSE(b->autoDefault());
    }
}

TEST(Kit, OpcoesDeCadaTipo) {
    QWidget pai;
    auto *v = new QVBoxLayout(&pai);
    QFont grande;
    grande.setPointSize(20);

    auto *b = kit::botao(&pai, "BTX", u"X"_s, {.dica = u"SAIR"_s, .minLargura = 72, .minAltura = 40, .em = v});
    EXPECT_EQ(b->toolTip(), u"SAIR"_s);
    EXPECT_EQ(b->minimumSize(), QSize(72, 40));
    EXPECT_EQ(v->indexOf(b), 0);
    // Qt turns autoDefault on by itself only for a push button inside a dialog. The parent
    // therefore has to be a QDialog to show that nullopt leaves Qt's choice alone.
    QDialog dlg;
    EXPECT_TRUE(kit::botao(&dlg, "BTQT", u"Q"_s, {.autoDefault = std::nullopt})->autoDefault());
    // A caption too wide for its button breaks at the blank nearest its middle; one that fits stays.
    EXPECT_EQ(kit::botao(&pai, "BT2", u"Consulta Rapida Geral"_s, 0, 0, 1000, 1000, {.duasLinhas = true})->text(),
              u"Consulta\nRapida Geral"_s);
    // The width of 1000 twips is about 66 pixels, enough for three characters. The longer caption
    // above has 21 characters with blanks at positions 8 and 15; 8 is nearer the middle, so the
    // break falls after the first word.
    EXPECT_EQ(kit::botao(&pai, "BT3", u"A B"_s, 0, 0, 1000, 1000, {.duasLinhas = true})->text(), u"A B"_s);

    auto *r = kit::rotulo(&pai, "LBLCOD", {},
                          {.quebrar = true, .moldura = QFrame::Panel, .sombra = QFrame::Sunken, .minLargura = 60,
                           .fundo = true, .estilo = u"QLabel { color: blue; }"_s, .fonte = grande, .em = v, .esticar = 1});
    EXPECT_TRUE(r->wordWrap());
    EXPECT_EQ(r->frameShape(), QFrame::Panel);
    EXPECT_EQ(r->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(r->minimumWidth(), 60);
    EXPECT_TRUE(r->autoFillBackground());
    EXPECT_EQ(r->styleSheet(), u"QLabel { color: blue; }"_s);
    EXPECT_EQ(r->font().pointSize(), 20);
    // The stretch is looked up by the label's own index, since the button added earlier already
    // holds position 0 of the layout.
    EXPECT_EQ(v->stretch(v->indexOf(r)), 1);

    // In a group box title a single '&' marks a shortcut letter, so the literal form must double
    // it to have it drawn. Without the option the title passes through unchanged.
    EXPECT_EQ(kit::quadro(&pai, "FRAE", u"P&D"_s, {.ecomercialLiteral = true})->title(), u"P&&D"_s);
    EXPECT_EQ(kit::quadro(&pai, "FRAF", u"P&D"_s)->title(), u"P&D"_s);

    auto *t = kit::caixa(&pai, "TXT", {.maximo = 14, .somenteLeitura = true});
    EXPECT_EQ(t->maxLength(), 14);
    EXPECT_TRUE(t->isReadOnly());
    // With no maximo the box must keep Qt's own limit, read here from a fresh QLineEdit.
    EXPECT_EQ(kit::caixa(&pai, "TXT2")->maxLength(), QLineEdit().maxLength());

    // Combos: fixed list, typed text not kept, typed text kept, choice only.
    auto *fixo = kit::combo(&pai, "C1");
    EXPECT_FALSE(fixo->isEditable());
    auto *ed = kit::combo(&pai, "C2", {.editavel = true, .letras = 20, .ajustarAoMinimo = true});
    EXPECT_TRUE(ed->isEditable());
    // NoInsert stops Enter from adding typed text to the list; only guardarDigitado, tried below,
    // leaves the policy at Qt's default.
    EXPECT_EQ(ed->insertPolicy(), QComboBox::NoInsert);
    EXPECT_EQ(ed->minimumContentsLength(), 20);
    EXPECT_EQ(ed->sizeAdjustPolicy(), QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto *guarda = kit::combo(&pai, "C3", {.editavel = true, .guardarDigitado = true});
    EXPECT_EQ(guarda->insertPolicy(), QComboBox().insertPolicy());
    auto *escolha = kit::combo(&pai, "C4", {.somenteEscolha = true});
    // Choice only still means an editable combo: it has a line edit, but a read-only one, so the
    // text can change by picking and not by typing.
    EXPECT_TRUE(escolha->isEditable());
    EXPECT_TRUE(escolha->lineEdit()->isReadOnly());

    EXPECT_TRUE(kit::marca(&pai, "CHK", u"A"_s, {.marcada = true})->isChecked());
    EXPECT_TRUE(kit::opcao(&pai, "OPT", u"B"_s, {.marcada = true})->isChecked());

    auto *g = kit::grade(&pai, "GRID", {.colunas = {{"CODIGO", 1500, 'C'}, {"NOME", 3000, 'E'}}});
    EXPECT_EQ(g->Cols(), 2);
    // Row 0 holds the headings, so column 1 of it gives the caption of the second entry in
    // colunas.
    EXPECT_EQ(g->TextMatrix(0, 1), u"NOME"_s);
}

TEST(Kit, PaginasDeAbas) {
    QTabWidget abas;
    QWidget *vazia = kit::pagina(&abas, "PAGINA1", u"Geral"_s);
    // Created without a parent; pagina puts it inside the new page, which then owns it and deletes
    // it along with the tabs.
    auto *conteudo = new QGroupBox(u"DADOS"_s);
    QWidget *cheia = kit::pagina(&abas, nullptr, u"Dados"_s, {.conteudo = conteudo, .moldura = true});
    // Stops here on a wrong count, because widget(0) would be null if no page had been added.
    ASSERT_EQ(abas.count(), 2);
    EXPECT_EQ(abas.widget(0), vazia);
    EXPECT_EQ(vazia->objectName(), u"PAGINA1"_s);
    EXPECT_EQ(abas.tabText(1), u"Dados"_s);
    EXPECT_NE(qobject_cast<QFrame *>(cheia), nullptr);
    EXPECT_EQ(conteudo->parentWidget(), cheia);
    // A default QMargins is zero on all sides, so the content reaches the edges of its page.
    EXPECT_EQ(cheia->layout()->contentsMargins(), QMargins());
}

}  // namespace

// A word-wrapped label of the kit keeps the heights it gave for a width:
// each answer is the one a plain label gives, for every width asked and
// after each thing it depends on changes.
TEST(Kit, RotuloQuebradoDaAAlturaDeUmRotuloComum) {
    QWidget pai;
    QLabel *r = kit::rotulo(&pai, "LBLAJUDA", u"TEM MENSAGEM(S) NOVA(S) PARA VOCE ,PARA LER DE UM DUPLO CLICK"_s,
                            {.quebrar = true});
    // The plain label gets a parent of its own, so the step that makes the parent a buddy works
    // the same way on both sides without the two labels sharing a widget.
    QWidget outroPai;
    auto *comum = new QLabel(&outroPai);
    comum->setWordWrap(true);
    // The changes add up, and some need the one before: the buddy step acts on the text full of
    // '&', and the switch to plain text turns the tags of the preceding rich text into ordinary
    // characters. Reordering them would weaken what they exercise. The first does nothing, so the
    // starting state is compared too.
    const std::function<void(QLabel *)> mudancas[] = {
        [](QLabel *) {},
        [](QLabel *l) { l->setText(u"SELECIONE UMA DAS OPÇOES , E SIGA A TELA DE AJUDA"_s); },
        // A buddy shows the shortcut letters without their '&'.
        [](QLabel *l) { l->setText(u"&A&S&S&U&N&T&O &D&A &M&E&N&S&A&G&E&M &Q&U&E &Q&U&E&B&R&A &E&M &L&I&N&H&A&S"_s); },
        [](QLabel *l) { l->setBuddy(l->parentWidget()); },
        [](QLabel *l) {
            QFont f = l->font();
            f.setPointSize(f.pointSize() * 2);
            l->setFont(f);
        },
        [](QLabel *l) { l->setMargin(7); },
        [](QLabel *l) { l->setIndent(12); },
        [](QLabel *l) { l->setContentsMargins(3, 9, 5, 4); },
        [](QLabel *l) { l->setFrameShape(QFrame::Panel); },
        [](QLabel *l) { l->setAlignment(Qt::AlignRight | Qt::AlignBottom); },
        [](QLabel *l) { l->setText(u"<b>NEGRITO</b> E TEXTO COMUM QUE QUEBRA EM MAIS DE UMA LINHA"_s); },
        [](QLabel *l) { l->setTextFormat(Qt::PlainText); },
        [](QLabel *l) { l->setMinimumHeight(90); },
        [](QLabel *l) { l->setText(QString()); },
        [](QLabel *l) { l->setWordWrap(false); },
    };
    comum->setText(r->text());
    // Position in the list of changes, printed on failure: 0 is the untouched label, 3 the buddy,
    // 4 the doubled font.
    int passo = 0;
    for (const auto &mudar : mudancas) {
        // Both labels get the same change before any height is asked. The kit label still holds
        // heights from the previous step, so one that was not discarded would differ from the
        // plain label's answer.
        mudar(r);
        mudar(comum);
        // Every width twice: the second answer is the kept one.
        for (int vez = 0; vez < 2; ++vez)
            for (int largura : {40, 90, 150, 260, 400, 900, 90, 40})
                EXPECT_EQ(r->heightForWidth(largura), comum->heightForWidth(largura))
                    << "passo " << passo << ", largura " << largura;
        ++passo;
    }
}

// A button that a mode hides leaves its place empty in its row: the others
// keep theirs, so a click never lands on another button.
TEST(Kit, BotaoEscondidoDeixaSeuLugar) {
    QDialog d;
    d.resize(600, 80);
    auto *barra = new QHBoxLayout(&d);
    // The leading stretch takes the spare width and pushes the buttons to the right. If a hidden
    // button gave up its place, the stretch would grow and the buttons before it would move.
    barra->addStretch();
    QPushButton *cancelar = kit::botao(&d, "BTCANCELAR", u"&Cancelar"_s, {.em = barra});
    QPushButton *pesquisar = kit::botao(&d, "BTPESQUISAR", u"&Pesquisar"_s, {.em = barra});
    QPushButton *sair = kit::botao(&d, "BtSair", u"&Sair"_s, {.em = barra});
    // The dialog must be shown and its events handled before the positions are read, since the
    // layout has not placed the buttons until then.
    d.show();
    QCoreApplication::processEvents();
    const QRect antesCancelar = cancelar->geometry(), antesSair = sair->geometry();
    pesquisar->hide();
    // Forces the layout to run again now; otherwise unchanged positions could just mean it had not
    // yet reacted to the hiding.
    d.layout()->activate();
    QCoreApplication::processEvents();
    EXPECT_EQ(cancelar->geometry(), antesCancelar);
    EXPECT_EQ(sair->geometry(), antesSair);
    pesquisar->show();
    cancelar->hide();
    d.layout()->activate();
    QCoreApplication::processEvents();
    EXPECT_EQ(sair->geometry(), antesSair);
    // right() is the last pixel column inside the old rectangle, so a greater x means that the
    // neighbour has not entered the empty place.
    EXPECT_GT(pesquisar->x(), antesCancelar.right());
}
