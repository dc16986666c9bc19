// What the listing screens draw as pictures and one-line heads: the address
// clear button and the product block's lookup and eraser buttons show a
// picture of the program's own and no caption, at the size and with the tip
// their screens give them; the chosen product's column heads are one line;
// the service listing's details page holds its two lists, empty, under
// their captions.
#include "relatorios_fixture.h"
#include "reports/common/painel_produto.h"
#include "reports/relatorio_estoque.h"
#include "reports/relatorio_razao.h"
#include "reports/relatorio_servico.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace korv;
using namespace korv::teste;

namespace {

// Opens three report screens in turn and checks what their widgets show, through a small table of
// open and close functions so that one loop can run over screens of different classes. Each test
// opens a screen, finds a child by object name and compares its properties. The fixture closes all
// three screens after every test, which is why the last test can open its screen without closing
// it first.
struct Tela {
    const char *classe;
    TelaRelatorio &(*abrir)();
    void (*fechar)();
};

template <class T>
Tela membro(const char *classe) {
    // The lambda spells out its return type because a function pointer's type must match exactly;
    // without it the return type would be deduced as a value, not the base reference.
    return {classe, []() -> TelaRelatorio & { return tela<T>(); }, &fecharTela<T>};
}

const Tela razao = membro<SIS_FRMRELATORIO_CADASTRO_RAZAO>("SIS_FRMRELATORIO_CADASTRO_RAZAO");
const Tela estoque = membro<SIS_FRMRELATORIO_CADASTRO_ESTOQUE>("SIS_FRMRELATORIO_CADASTRO_ESTOQUE");
const Tela servico = membro<SIS_FRMRELATORIO_CADASTRO_SERVICO>("SIS_FRMRELATORIO_CADASTRO_SERVICO");

class BotoesFigura : public RelatoriosTeste {
protected:
    void TearDown() override {
        // Runs for all three screens even when the test opened only one, and before the base
        // fixture's own teardown.
        for (const Tela &t : {razao, estoque, servico}) t.fechar();
        RelatoriosTeste::TearDown();
    }
};

TEST_P(BotoesFigura, ThePictureButtonsShowAPictureAndNoCaption) {
    const struct {
        Tela tela;
        const char *botao;
        QSize tamanho;  // empty: the screen gives none
        const char *dica;
    } casos[] = {
        {razao, "BTLIMPARPESQUISA", {}, "PERMITE LIMPAR A PESQUISA"},
        {estoque, "BTCSTPRODUTO", {43, 43}, ""},
        {estoque, "BTAPAGADOR", {41, 49}, ""},
        {servico, "BTCSTPRODUTO", {43, 43}, ""},
        {servico, "BTAPAGADOR", {41, 49}, ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.tela.classe) + " " + c.botao);
        // Consecutive rows use the same screen, so each row closes it before opening it.
        c.tela.fechar();
        auto *b = c.tela.abrir().findChild<QPushButton *>(QString::fromLatin1(c.botao));
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->text().isEmpty()) << b->text().toStdString();
        EXPECT_FALSE(b->icon().isNull());
        // A QIcon made from an unreadable file name is still not null, so only asking for a pixmap
        // shows that there is a picture.
        EXPECT_FALSE(b->icon().pixmap(16, 16).isNull());
        // A default QSize is -1 by -1 and counts as empty, so the first row skips this check.
        if (!c.tamanho.isEmpty()) EXPECT_EQ(b->size(), c.tamanho);
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(c.dica));
    }
}

TEST_P(BotoesFigura, TheChosenProductsHeadsAreOneLine) {
    const QString cabecalho =
        u"     CODIGO              PN CLIENTE                                              NOME DO PRODUTO"_s;
    for (const Tela &t : {estoque, servico}) {
        SCOPED_TRACE(t.classe);
        t.fechar();
        auto *p = t.abrir().findChild<PainelProduto *>();
        ASSERT_TRUE(p);
        QStringList textos;
        for (const QLabel *l : p->FRAPRODUTO_SELECIONADO->findChildren<QLabel *>()) textos << l->text();
        EXPECT_EQ(textos.count(cabecalho), 1) << textos.join(u'|').toStdString();
        // The list lookup matches whole strings, so the one-line head containing CODIGO does not
        // count as a label reading CODIGO.
        for (const char *parte : {"CODIGO", "PN CLIENTE", "NOME DO PRODUTO"})
            EXPECT_FALSE(textos.contains(QString::fromLatin1(parte))) << parte;
    }
}

TEST_P(BotoesFigura, TheServiceDetailsPageHoldsTwoEmptyListsUnderTheirCaptions) {
    TelaRelatorio &t = servico.abrir();
    QGroupBox *d = t.quadroDaTela(u"FRAFILTRAR_DETALHES"_s);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->title(), u"DETALHES DO SERVIÇO"_s);
    const struct {
        const char *rotulo, *legenda, *lista;
    } casos[] = {{"LBLSERVICO", "SERVIÇO", "Combo1"}, {"LBLCCSP", "CCSP", "Combo2"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lista);
        auto *l = d->findChild<QLabel *>(QString::fromLatin1(c.rotulo));
        auto *cb = d->findChild<QComboBox *>(QString::fromLatin1(c.lista));
        ASSERT_TRUE(l && cb);
        EXPECT_EQ(l->text(), QString::fromUtf8(c.legenda));
        EXPECT_EQ(cb->count(), 0);
        // Not implied by the zero count: an editable combo can hold text without items.
        EXPECT_TRUE(cb->currentText().isEmpty());
    }
}

KORV_NOS_DOIS_MOTORES(BotoesFigura);

}  // namespace
