// The stock query's attribute lists and the keys typed into them: only the
// sales sector's list refuses them; the others take what is typed (the
// stock listing, whose lists these are, refuses them in eleven).
#include "queries/consulta_estoque.h"
#include "queries/ligar.h"
#include "reports/common/filtros_estoque.h"
#include "reports/relatorio_estoque.h"
#include "reports/relatorios_fixture.h"

#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

class ConsultaEstoqueTeclas : public RelatoriosTeste {
protected:
    void SetUp() override {
        ligarConsultas();
        RelatoriosTeste::SetUp();
    }
    void TearDown() override {
        fecharTela<SIS_FRMCSTA_CADASTRO_ESTOQUE>();
        fecharTela<SIS_FRMRELATORIO_CADASTRO_ESTOQUE>();
        RelatoriosTeste::TearDown();
    }
};

QString digitar(FiltrosEstoque &f, const char *combo) {
    QComboBox *c = f.combo(QString::fromLatin1(combo));
    if (!c) return u"(sem lista)"_s;
    c->setEditText(QString());
    QTest::keyClicks(c, u"ab"_s);
    return c->currentText();
}

TEST_P(ConsultaEstoqueTeclas, OnlyTheSalesSectorRefusesTypedKeysOnTheQuery) {
    const struct {
        const char *combo;
        bool consultaAceita;  // the stock query (its key handlers: CMBSETOR alone among these)
        bool relatorioAceita;  // the stock listing (its key handlers: eleven lists)
    } casos[] = {
        {"CMBESTOQUE", true, false},        {"CMBFABRICANTE", true, true},     {"CMBMARCA", true, false},
        {"CMBMODELO", true, false},         {"CMBCATEGORIA", true, false},     {"CMBGRUPO", true, false},
        {"CMBTITULO", true, false},         {"CMBFABRICANTE_OEM", true, true}, {"CMBSITUACAO_FISCAL", true, true},
        {"CMBORIGEMPRODUTO", true, false},  {"CMBUNIDADE", true, true},        {"CMBUNIDADE_TRIB", true, true},
        {"CMBSITPRODUTO", true, true},      {"CMBSETOR_SERV", true, true},     {"CMBIDPRODUTO", true, true},
        {"CMBTIPOITEM", true, true},        {"CMBCODPOSE", true, true},        {"CMBSETOR", false, false},
        {"CMBGARANTIA", true, false},       {"CMBMOEDA", true, false},         {"CMBPRODUCAO", true, false},
        {"CMBCAIXA", true, true},           {"CMBCOR", true, true},
    };
    ASSERT_TRUE(abrirTela(u"SIS_FRMCSTA_CADASTRO_ESTOQUE"_s));
    auto &consulta = *Global<SIS_FRMCSTA_CADASTRO_ESTOQUE>::se_existe();
    ASSERT_TRUE(abrirTela(u"SIS_FRMRELATORIO_CADASTRO_ESTOQUE"_s));
    auto &relatorio = *Global<SIS_FRMRELATORIO_CADASTRO_ESTOQUE>::se_existe();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.combo);
        EXPECT_EQ(digitar(*consulta.filtros, c.combo), c.consultaAceita ? u"AB"_s : QString());
        EXPECT_EQ(digitar(*relatorio.filtros, c.combo), c.relatorioAceita ? u"AB"_s : QString());
    }
}

KORV_NOS_DOIS_MOTORES(ConsultaEstoqueTeclas);

}  // namespace
