// The entity-name combo as its callers use it: the items and their order,
// the item data, the search by typing (a plain combo's keyboard search, an
// editable combo's inline completion and Enter), the lookups by text, and
// a caller's own items put in after a list.
#include "core/banco.h"
#include "core/razao.h"
#include "support/banco_teste.h"
#include "ui/kit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <algorithm>

using namespace korv;
using korv::teste::BancoTeste;

namespace {

QStringList itens(const QComboBox &c) {
    QStringList l;
    for (int i = 0; i < c.count(); ++i) l << c.itemText(i);
    return l;
}

// The combos the callers make: plain boxes (the client's referrer, the
// contact and user registers), the kit's box (the register family) and
// editable boxes that keep no typed text (reports, sub-entities, partners).
enum class Caixa { Simples, Kit, Editavel, EditavelKit };

struct Caso {
    const char *nome;
    Caixa caixa;
};

const Caso CASOS[] = {
    {"simples", Caixa::Simples},
    {"kit", Caixa::Kit},
    {"editavel", Caixa::Editavel},
    {"editavel_kit", Caixa::EditavelKit},
};

QComboBox *fazer(Caixa k, QWidget *pai) {
    switch (k) {
    case Caixa::Simples: return new QComboBox(pai);
    case Caixa::Kit: return kit::combo(pai, "CMBRAZAOSOCIAL");
    case Caixa::Editavel: {
        auto *c = new QComboBox(pai);
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setMinimumContentsLength(40);
        return c;
    }
    case Caixa::EditavelKit: return kit::combo(pai, "CMBRAZAOSOCIAL", {.editavel = true, .letras = 20});
    }
    return nullptr;
}

class ComboRazao : public BancoTeste {
protected:
    void cliente(int idc, const QVariant &razao, const char *sit = "E", int tipo = 1) {
        sql(QStringLiteral("INSERT INTO SIS_RS_CLIENTE (IDtRS, IDcRS, RAZAO_SOCIAL, SIT_REG) VALUES (?, ?, ?, ?)"),
            {tipo, idc, razao, QString::fromLatin1(sit)});
    }
    void SetUp() override {
        BancoTeste::SetUp();
        // Out of order, with accents, a repeated name, names that differ by
        // one letter, a branch, a deleted row, a row of type 2 and rows
        // whose names are null or empty.
        cliente(3, u"JOSÉ DA SILVA"_s);
        cliente(1, u"ACME LTDA"_s);
        cliente(3, u"ZECA BAR"_s);
        cliente(4, u"ACME FILIAL"_s);
        cliente(1, u"JOANA MODAS"_s);
        cliente(1, u"ÁGUA SANTA"_s);
        cliente(1, u"AGUA VIVA"_s);
        cliente(1, u"BETA"_s);
        cliente(1, u"BETA"_s);
        cliente(1, u"JOAO PECAS"_s);
        cliente(1, u"MARIA"_s, "X");
        cliente(1, u"SUBCLIENTE"_s, "E", 2);
        cliente(1, QVariant());
        cliente(1, u""_s);
        cliente(1, u"CAÇA E PESCA"_s);
        cliente(1, u"CASA"_s);
    }
    const QStringList esperados{u"ACME LTDA"_s, u"ÁGUA SANTA"_s,   u"AGUA VIVA"_s,  u"BETA"_s,
                                u"BETA"_s,      u"CAÇA E PESCA"_s, u"CASA"_s,       u"JOANA MODAS"_s,
                                u"JOAO PECAS"_s, u"JOSÉ DA SILVA"_s, u"ZECA BAR"_s};
};

TEST_P(ComboRazao, ItemsOrderDataAndLookupsAsEveryCallerReadsThem) {
    for (const Caso &k : CASOS) {
        SCOPED_TRACE(k.nome);
        QWidget janela;
        QComboBox *c = fazer(k.caixa, &janela);
        CARREGAR_COMBO_RAZAO(c, QStringLiteral("CLIENTE"));
        EXPECT_EQ(itens(*c), esperados);
        EXPECT_TRUE(dlg->textos().isEmpty());
        EXPECT_FALSE(RS_DADOS.aberto());
        EXPECT_FALSE(RS_COMBO.aberto());
        // Each item's data is its own row's key, also where names repeat.
        for (int i = 0; i < c->count(); ++i) {
            const QVariant crs = c->itemData(i);
            ASSERT_TRUE(crs.isValid()) << i;
            EXPECT_EQ(valor(QStringLiteral("SELECT RAZAO_SOCIAL FROM SIS_RS_CLIENTE WHERE CRS = ?"), {crs}).toString(),
                      esperados[i]);
            if (i > 0 && esperados[i] == esperados[i - 1]) EXPECT_GT(crs.toLongLong(), c->itemData(i - 1).toLongLong());
            EXPECT_EQ(c->itemData(i, Qt::DisplayRole).toString(), esperados[i]);
            EXPECT_EQ(c->itemData(i, Qt::EditRole).toString(), esperados[i]);
        }
        // What the combo shows before a choice (nothing: the fill picks no
        // name), and after one.
        EXPECT_EQ(c->currentIndex(), -1);
        EXPECT_EQ(c->currentText(), u""_s);
        c->setCurrentIndex(9);
        EXPECT_EQ(c->currentText(), u"JOSÉ DA SILVA"_s);
        c->setCurrentIndex(-1);
        EXPECT_EQ(c->currentIndex(), -1);
        // Lookups by text: exact, then as QComboBox compares without case.
        EXPECT_EQ(c->findText(u"BETA"_s), 3);
        EXPECT_EQ(c->findText(u"beta"_s), -1);
        EXPECT_EQ(c->findText(u"beta"_s, Qt::MatchFixedString), 3);
        EXPECT_EQ(c->findText(u"AGUA SANTA"_s, Qt::MatchFixedString), -1);  // accents count
        EXPECT_EQ(c->findText(u"ZECA BAR"_s), 10);
        EXPECT_EQ(c->findText(u"ZECA"_s), -1);
        EXPECT_EQ(c->findText(u"ja"_s, Qt::MatchStartsWith), -1);
        EXPECT_EQ(c->findText(u"jo"_s, Qt::MatchStartsWith), 7);
        EXPECT_EQ(c->findText(u"ca"_s, Qt::MatchStartsWith), 5);
        EXPECT_EQ(c->findText(u"MARIA"_s), -1);
        EXPECT_EQ(c->findText(u"SUBCLIENTE"_s), -1);
        if (c->isEditable()) {
            c->setCurrentText(u"BETA"_s);
            EXPECT_EQ(c->currentText(), u"BETA"_s);
        } else {
            c->setCurrentText(u"JOAO PECAS"_s);
            EXPECT_EQ(c->currentIndex(), 8);
        }
        // A second type refills it.
        CARREGAR_COMBO_RAZAO(c, QStringLiteral("SUBCLIENTE"));
        EXPECT_EQ(itens(*c), QStringList{u"SUBCLIENTE"_s});
        CARREGAR_COMBO_RAZAO(c, QStringLiteral("CLIENTE"));
        EXPECT_EQ(itens(*c), esperados);
        // A caller's own item after the list (a name handed back), then a
        // list of its own (a record's stored referrer).
        if (c->findText(u"NOVO NOME"_s) < 0) c->addItem(u"NOVO NOME"_s);
        EXPECT_EQ(c->count(), esperados.size() + 1);
        EXPECT_EQ(c->itemText(c->count() - 1), u"NOVO NOME"_s);
        EXPECT_EQ(c->findText(u"NOVO NOME"_s), esperados.size());
        EXPECT_FALSE(c->itemData(c->count() - 1).isValid());
        c->setCurrentText(u"NOVO NOME"_s);
        EXPECT_EQ(c->currentText(), u"NOVO NOME"_s);
        c->clear();
        EXPECT_EQ(c->count(), 0);
        c->addItem(u"GUARDADO"_s);
        c->setCurrentText(u"GUARDADO"_s);
        EXPECT_EQ(itens(*c), QStringList{u"GUARDADO"_s});
        EXPECT_EQ(c->currentText(), u"GUARDADO"_s);
        CARREGAR_COMBO_RAZAO(c, QStringLiteral("CLIENTE"));
        EXPECT_EQ(itens(*c), esperados);
        EXPECT_TRUE(dlg->textos().isEmpty());
    }
}

TEST_P(ComboRazao, TypingFindsTheNextNameThatBeginsWithIt) {
    for (const Caso &k : CASOS) {
        SCOPED_TRACE(k.nome);
        QWidget janela;
        QComboBox *c = fazer(k.caixa, &janela);
        CARREGAR_COMBO_RAZAO(c, QStringLiteral("CLIENTE"));
        QApplication::setKeyboardInputInterval(150);
        // Completion follows the keyboard focus.
        janela.show();
        QApplication::setActiveWindow(&janela);
        c->setFocus();
        QSignalSpy escolhas(c, &QComboBox::activated);
        if (!c->isEditable()) {
            // The plain box moves to the next name that begins with what is
            // typed, from the current one, wrapping round.
            const struct {
                const char *teclas;
                int linha;
            } passos[] = {{"j", 7}, {"j", 8}, {"j", 9}, {"j", 7}, {"b", 3}, {"z", 10}, {"q", 10}, {"a", 0}, {"a", 2}};  // "Á" is not "A"
            for (const auto &p : passos) {
                QTest::keyClicks(c, QString::fromLatin1(p.teclas));
                QTest::qWait(QApplication::keyboardInputInterval() + 50);
                EXPECT_EQ(c->currentIndex(), p.linha) << p.teclas;
            }
            // Letters typed together search for the whole text.
            QTest::keyClicks(c, QStringLiteral("jos"));
            EXPECT_EQ(c->currentText(), u"JOSÉ DA SILVA"_s);
            QTest::qWait(QApplication::keyboardInputInterval() + 50);
            QTest::keyClicks(c, QStringLiteral("cas"));
            EXPECT_EQ(c->currentText(), u"CASA"_s);
            EXPECT_GT(escolhas.count(), 0);
            continue;
        }
        // The editable box completes what is typed with the rest of the first
        // name that begins with it, without case; Enter chooses that name.
        const struct {
            const char *teclas;
            const char16_t *texto;
            int linha;
        } passos[] = {{"jo", u"JOANA MODAS", 7},   {"joa", u"JOANA MODAS", 7}, {"joao", u"JOAO PECAS", 8},
                      {"jos", u"JOSÉ DA SILVA", 9}, {"be", u"BETA", 3},        {"agua", u"AGUA VIVA", 2},
                      {"cas", u"CASA", 6},           {"ca", u"CAÇA E PESCA", 5}, {"xy", u"xy", -1}};
        for (const auto &p : passos) {
            c->setCurrentIndex(-1);
            c->lineEdit()->clear();
            escolhas.clear();
            const QString teclas = QString::fromLatin1(p.teclas), nome = QString::fromUtf16(p.texto);
            QTest::keyClicks(c->lineEdit(), teclas);
            EXPECT_EQ(c->lineEdit()->text(), teclas + nome.mid(teclas.size())) << p.teclas;
            QTest::keyClick(c->lineEdit(), Qt::Key_Return);
            EXPECT_EQ(c->currentIndex(), p.linha) << p.teclas;
            EXPECT_EQ(escolhas.count(), p.linha >= 0 ? 1 : 0) << p.teclas;
            if (p.linha >= 0) EXPECT_EQ(c->currentText(), nome);
        }
        // A name typed whole, in other letter case, is chosen too.
        c->setCurrentIndex(-1);
        c->lineEdit()->setText(u"zeca bar"_s);
        QTest::keyClick(c->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(c->currentIndex(), 10);
    }
}

TEST_P(ComboRazao, NoRowAndUnknownTypeLeaveTheComboEmpty) {
    QWidget janela;
    QComboBox *c = fazer(Caixa::EditavelKit, &janela);
    CARREGAR_COMBO_RAZAO(c, QStringLiteral("CLIENTE"));
    ASSERT_EQ(c->count(), esperados.size());
    CARREGAR_COMBO_RAZAO(c, QStringLiteral("FORNECEDOR"));
    EXPECT_EQ(c->count(), 0);
    EXPECT_EQ(c->currentText(), QString());
    CARREGAR_COMBO_RAZAO(c, QStringLiteral("CLIENTE"));
    CARREGAR_COMBO_RAZAO(c, QStringLiteral("MARCIANO"));
    EXPECT_EQ(c->count(), 0);
    EXPECT_EQ(dlg->textos(), (QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s,
                                          u"TIPO DE RAZAO SOCIAL NÃO LOCALIZADO!"_s}));
    EXPECT_FALSE(RS_DADOS.aberto());
    EXPECT_FALSE(RS_COMBO.aberto());
}

TEST_P(ComboRazao, ALongListReadAnywhereHoldsTheSameNamesInOrder) {
    // Pages of names read out of order: from the end, the middle, then
    // each in turn, and searched across them.
    db().iniciarTransacao();
    QStringList todos = esperados.mid(0, esperados.size() - 1);  // "ZECA BAR" comes last
    for (int i = 0; i < 700; ++i) {
        const QString n = QStringLiteral("NOME %1").arg((i * 7919) % 700, 4, 10, QLatin1Char('0'));
        cliente(1, n);
        todos << n;
        if (i % 100 == 0) {
            cliente(1, n);  // repeated across the pages
            todos << n;
        }
    }
    db().confirmar();
    std::sort(todos.begin() + esperados.size() - 1, todos.end());
    todos << esperados.constLast();
    QWidget janela;
    QComboBox *c = fazer(Caixa::Simples, &janela);
    CARREGAR_COMBO_RAZAO(c, QStringLiteral("CLIENTE"));
    ASSERT_EQ(c->count(), todos.size());
    for (int i : {int(todos.size()) - 1, 400, 3, 399, 0}) EXPECT_EQ(c->itemText(i), todos[i]) << i;
    EXPECT_EQ(itens(*c), todos);
    const int perto = int(todos.indexOf(u"NOME 0650"_s));
    EXPECT_EQ(c->findText(u"NOME 0650"_s), perto);
    EXPECT_EQ(c->findText(u"nome 0500"_s, Qt::MatchFixedString), todos.indexOf(u"NOME 0500"_s));
    EXPECT_EQ(c->findText(u"NOME 06"_s, Qt::MatchStartsWith), todos.indexOf(u"NOME 0600"_s));
    // The keyboard search from a row on, wrapping round.
    c->setCurrentIndex(perto);
    QTest::keyClicks(c, QStringLiteral("n"));
    EXPECT_EQ(c->currentIndex(), perto + 1);
    c->setCurrentIndex(int(todos.size()) - 1);
    QApplication::setKeyboardInputInterval(150);
    QTest::qWait(200);
    QTest::keyClicks(c, QStringLiteral("n"));
    EXPECT_EQ(c->currentIndex(), todos.indexOf(u"NOME 0000"_s));
    QTest::qWait(200);
    QTest::keyClicks(c, QStringLiteral("z"));
    EXPECT_EQ(c->currentText(), u"ZECA BAR"_s);
}

KORV_NOS_DOIS_MOTORES(ComboRazao);

}  // namespace
