// The search panel and the state -> city -> neighbourhood cascade.
#include "address/componentes_endereco.h"
#include "app/areas.h"
#include "support/banco_teste.h"

#include <QSignalSpy>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

TEST(PainelPesquisa, ModoPadraoETeclas) {
    PainelPesquisa p(QStringLiteral("NOME DO LOGRADOURO"));
    QSignalSpy pesquisas(&p, &PainelPesquisa::pesquisar);
    EXPECT_TRUE(p.modoEnter());
    EXPECT_EQ(p.title(), u"GRID DIRETO -DIGITE  DADOS -TECLE ENTER"_s);

    // Enter mode: typing runs nothing, "," and "." are dropped, Enter runs.
    QTest::keyClicks(p.TXTPESQUISA, QStringLiteral("R.U,A"));
    EXPECT_EQ(p.TXTPESQUISA->text(), u"RUA"_s);
    EXPECT_EQ(pesquisas.count(), 0);
    QTest::keyClick(p.TXTPESQUISA, Qt::Key_Return);
    EXPECT_EQ(pesquisas.count(), 1);

    struct {
        QRadioButton *opt;
        const char *padrao;
    } casos[] = {{p.OPTQQPARTE, "%RUA%"}, {p.OPTCOMECA, "RUA%"}, {p.OPTFIM, "%RUA"}};
    for (auto &c : casos) {
        c.opt->setChecked(true);
        EXPECT_EQ(p.padrao(), QString::fromLatin1(c.padrao));
    }

    // Live mode: every change leaving a non-empty text runs the search.
    p.alternarModo();
    EXPECT_EQ(p.title(), u"GRID DIRETO - DIGITE -BUSCA DETALHADA"_s);
    pesquisas.clear();
    QTest::keyClick(p.TXTPESQUISA, Qt::Key_S);
    EXPECT_EQ(pesquisas.count(), 1);
    p.TXTPESQUISA->clear();
    EXPECT_EQ(pesquisas.count(), 1);
    QTest::keyClick(p.TXTPESQUISA, Qt::Key_Return);  // empty: nothing
    EXPECT_EQ(pesquisas.count(), 1);
    p.alternarModo();
    EXPECT_TRUE(p.modoEnter());

    // The clear label empties the text; the count label.
    p.TXTPESQUISA->setText(QStringLiteral("X"));
    QTest::mouseClick(p.LBLLIMPARPESQUISA, Qt::LeftButton);
    EXPECT_TRUE(p.TXTPESQUISA->text().isEmpty());
    p.mostrarQuantidade(12);
    EXPECT_EQ(p.LBLITG->text(), u"12 ITENS SELECIONADOS"_s);
}

class Cascata : public BancoTeste {
protected:
    void SetUp() override {
        ligarEnderecos();
        BancoTeste::SetUp();
    }
};

TEST_P(Cascata, CidadeDentroDoEstadoEBairroDentroDaCidade) {
    // "BOM JESUS" exists in several states; the same neighbourhood name in two cities.
    sql(QStringLiteral("INSERT INTO ZTR_BAIRRO (BAIRRO, cMun, cREGIAO, SIT_REG) VALUES ('CENTRO', 4302303, 4, 'E')"));
    sql(QStringLiteral("INSERT INTO ZTR_BAIRRO (BAIRRO, cMun, SIT_REG) VALUES ('CENTRO', 2201903, 'E')"));
    const qint64 centroPi = db().ultimoId();
    sql(QStringLiteral("INSERT INTO ZTR_BAIRRO (BAIRRO, cMun, SIT_REG) VALUES ('APAGADO', 2201903, 'X')"));

    QComboBox uf, cidade, bairro;
    for (QComboBox *c : {&uf, &cidade, &bairro}) c->setEditable(true);
    CascataEndereco k(&uf, &cidade, &bairro);
    k.carregarEstados();
    EXPECT_EQ(uf.count(), 27);
    k.escolherEstado(u"PIAUÍ"_s);
    EXPECT_EQ(k.LBLCUF, u"22"_s);
    EXPECT_EQ(k.LBLUF, u"PI"_s);
    EXPECT_EQ(cidade.count(), 224);
    k.escolherCidade(QStringLiteral("BOM JESUS"));
    EXPECT_EQ(k.LBLCMUN, u"2201903"_s);
    EXPECT_EQ(bairro.count(), 1);  // the deleted one is not offered
    k.escolherBairro(QStringLiteral("CENTRO"));
    EXPECT_EQ(k.LBLCODBAIRRO, QString::number(centroPi));
    EXPECT_TRUE(k.REGIAO.isEmpty());

    // A new state clears city and neighbourhood.
    k.escolherEstado(QStringLiteral("RIO GRANDE DO SUL"));
    EXPECT_TRUE(k.LBLCMUN.isEmpty());
    EXPECT_TRUE(k.LBLCODBAIRRO.isEmpty());
    EXPECT_EQ(bairro.count(), 0);
    k.escolherCidade(QStringLiteral("BOM JESUS"));
    EXPECT_EQ(k.LBLCMUN, u"4302303"_s);
    k.escolherBairro(QStringLiteral("CENTRO"));
    EXPECT_EQ(k.REGIAO, u"SUL"_s);
    // A name not in the state resolves to no city.
    k.escolherCidade(QStringLiteral("TERESINA"));
    EXPECT_EQ(k.LBLCMUN, u"0"_s);
}

KORV_NOS_DOIS_MOTORES(Cascata);

}  // namespace
