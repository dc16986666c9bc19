// The stock listing: the report mode with its pages and lists, the search,
// the filter conditions as one table, the cascade looked up within each
// parent, a name no longer found that filters on code 0, the codes a report
// chosen again leaves in force, the product handed back by the lookup,
// print and export.
#include "core/banco.h"
#include "core/exportar_grid_leitor.h"
#include "platform/area_trabalho.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "produtos/consulta_produto_tela.h"
#include "produtos_fixture.h"
#include "registers/common/receptores.h"
#include "reports/common/filtros_estoque.h"
#include "reports/common/painel_produto.h"
#include "reports/relatorio_estoque.h"
#include "reports/relatorio_estoque_dados.h"
#include "ui/painel_pesquisa.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace korv;
using namespace korv::teste;

namespace {

using Tela = SIS_FRMRELATORIO_CADASTRO_ESTOQUE;

class Estoque : public ProdutosTeste {
protected:
    void TearDown() override {
        fecharTela<Tela>();
        ProdutosTeste::TearDown();
    }
    Tela &relatorio() {
        fecharTela<Tela>();
        auto &t = tela<Tela>();
        t.show();
        escolher(t.CMBSEL, u"LCE-LISTAGEM DO CADASTRO DE ESTOQUE"_s);
        escolher(t.CMBOPCAO, u"151-CADASTRO ESTOQUE"_s);
        return t;
    }
    QStringList pesquisar(Tela &t) {
        dlg->limpar();
        t.BTPESQUISAR_Click();
        return t.TABGERAL->TabVisible(5) ? coluna(*t.GRIDDADOS, 1) : QStringList();
    }
    QComboBox *combo(Tela &t, const char *nome) { return t.filtros->combo(QString::fromLatin1(nome)); }
    QString codigo(Tela &t, const char *rotulo) { return t.filtros->codigo(QString::fromLatin1(rotulo)); }
};

TEST_P(Estoque, Report151OpensItsSixPagesFillsItsListsAndListsTheActiveProducts) {
    fecharTela<Tela>();
    EXPECT_EQ(tela<Tela>().LBLAJUDA->text(), u"RELATORIO CADASTRO ESTOQUE - SELECIONE UMA DAS OPÇOES DE RELATORIO"_s);
    auto &t = relatorio();
    EXPECT_EQ(t.LBLPSE, u"7950"_s);
    EXPECT_TRUE(t.BTPESQUISAR->isVisible());
    for (int i = 0; i < 6; ++i) EXPECT_EQ(t.TABGERAL->TabVisible(i), i < 4) << i;
    EXPECT_EQ(t.TABGERAL->tabText(2), u"Fiscal"_s);
    EXPECT_EQ(t.abasInternas(u"TABFISCAL"_s)->Tabs(), 3);
    EXPECT_EQ(t.abasInternas(u"TABPRODUTO"_s)->tabText(0), u"CONTROLE DO PRODUTO"_s);
    EXPECT_FALSE(t.FRARAZAOSOCIAL->isVisible());
    EXPECT_TRUE(t.produto->FRAPRODUTO->isVisible());
    EXPECT_EQ(itens(t.CMBFILTRO), (QStringList{u"EMISSÃO"_s, u"ATUALIZAÇÃO"_s}));
    EXPECT_EQ(itens(t.CMBRELATORIO), (QStringList{u"PADRÃO"_s, u"SPED"_s}));
    EXPECT_EQ(itens(t.CMBORDENAR), (QStringList{u"PRODUTO"_s, u"EMISSAO"_s, u"CODIGO"_s}));
    EXPECT_EQ(t.CMBORDENAR->currentText(), u"CODIGO"_s);
    EXPECT_EQ(combo(t, "CMBFOTO")->currentText(), u"NÃO"_s);
    EXPECT_EQ(combo(t, "CMBMOEDA")->currentText(), u"REAL"_s);
    EXPECT_EQ(codigo(t, "LBLcMO"), u"986"_s);
    EXPECT_EQ(combo(t, "CMBPRODUCAO")->currentText(), u"NORMAL"_s);
    EXPECT_EQ(codigo(t, "LBLcPE"), u"0"_s);  // no production kind of that name
    EXPECT_TRUE(itens(combo(t, "CMBSETOR")).contains(u"VENDAS"_s));
    EXPECT_TRUE(itens(combo(t, "CMBSETOR_SERV")).contains(u"OFICINA"_s));

    // Every active product once, of every kind; the deleted one not.
    EXPECT_EQ(pesquisar(t), (QStringList{"501", "502", "503"}));
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), u"Foram selecionados >> 3 Items"_s);
    EXPECT_EQ(t.GRIDDADOS->Cols(), 61);
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 10), u"FAB ALFA"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 12), u"FAB BETA"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 18), u"METAL"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 26), u"ESTOQUE DE VENDA"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 57), u"05/03/2021"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 59), QString());  // no fiscal situation
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(2, 59), u"TRIBUTADO"_s);
    for (int c : {4, 8, 23, 28}) EXPECT_TRUE(t.GRIDDADOS->TextMatrix(1, c).isEmpty()) << c;
    EXPECT_TRUE(t.BtImp->isVisible() && t.BTEXCEL->isVisible());

    // Period and order.
    escolher(t.CMBDATA, u"MES/ANO"_s);
    EXPECT_FALSE(t.TABGERAL->TabVisible(5));
    QTest::keyClicks(t.MSKDATA, "032021");
    EXPECT_EQ(pesquisar(t), QStringList{"501"});
    escolher(t.CMBFILTRO, u"ATUALIZAÇÃO"_s);
    escolher(t.CMBDATA, u"MES/ANO"_s);
    QTest::keyClicks(t.MSKDATA, "032021");
    EXPECT_EQ(pesquisar(t), QStringList{"502"});
    escolher(t.CMBFILTRO, u"EMISSÃO"_s);
    escolher(t.CMBORDENAR, u"PRODUTO"_s);
    EXPECT_EQ(pesquisar(t), (QStringList{"501", "502", "503"}));
    escolher(t.CMBORDENAR, u"EMISSAO"_s);
    EXPECT_EQ(pesquisar(t), (QStringList{"503", "502", "501"}));

    // A search that finds nothing hides the earlier result and its buttons.
    t.TXTPESQUISA->setText(u"NADA ASSIM"_s);
    EXPECT_TRUE(pesquisar(t).isEmpty());
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"_s});
    EXPECT_FALSE(t.BtImp->isVisible() || t.BTEXCEL->isVisible() || t.GRIDDADOS->isVisible());
    // Laid out again before it is hidden: the grid itself stays hidden.
    EXPECT_TRUE(t.GRIDDADOS->isHidden());
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);

    // The synthetic view: its tab and lists, the date basis back to
    // "EMISSÃO" with no period kind; a search needs a grouping box.
    t.TXTPESQUISA->clear();
    escolher(t.CMBFILTRO, u"ATUALIZAÇÃO"_s);
    escolher(t.CMBDATA, u"MES/ANO"_s);
    QTest::keyClicks(t.MSKDATA, "032021");
    QTest::mouseClick(t.OPTSINTETICO, Qt::LeftButton);
    EXPECT_EQ(t.CMBFILTRO->currentText(), u"EMISSÃO"_s);
    EXPECT_EQ(itens(t.CMBFILTRO), (QStringList{u"EMISSÃO"_s, u"ATUALIZAÇÃO"_s}));
    EXPECT_TRUE(t.CMBDATA->currentText().isEmpty());
    EXPECT_TRUE(t.MSKDATA->isHidden());
    EXPECT_TRUE(t.TABGERAL->TabVisible(4));
    EXPECT_EQ(t.TABGERAL->currentIndex(), 4);
    EXPECT_EQ(itens(t.CMBRELATORIO), QStringList{u"PADRÃO"_s});
    EXPECT_TRUE(itens(t.CMBORDENAR).isEmpty());
    EXPECT_EQ(t.CMBORDENAR->currentText(), u"CODIGO"_s);
    EXPECT_TRUE(pesquisar(t).isEmpty());
    EXPECT_EQ(dlg->textos().size(), 1);
    t.grupo(u"CHKAGRP_NCM"_s)->setChecked(true);
    EXPECT_EQ(pesquisar(t).size(), 3);
    escolher(t.CMBFILTRO, u"ATUALIZAÇÃO"_s);
    escolher(t.CMBDATA, u"MES/ANO"_s);
    QTest::keyClicks(t.MSKDATA, "032021");
    EXPECT_EQ(pesquisar(t), QStringList{"502"});
    // Back to the detailed view: the period goes again, the three orders
    // come back with "CODIGO", the grouping page hides.
    QTest::mouseClick(t.OPTANALITICO, Qt::LeftButton);
    EXPECT_EQ(t.CMBFILTRO->currentText(), u"EMISSÃO"_s);
    EXPECT_TRUE(t.CMBDATA->currentText().isEmpty());
    EXPECT_EQ(itens(t.CMBORDENAR), (QStringList{u"PRODUTO"_s, u"EMISSAO"_s, u"CODIGO"_s}));
    EXPECT_EQ(t.CMBORDENAR->currentText(), u"CODIGO"_s);
    EXPECT_FALSE(t.TABGERAL->TabVisible(4));
    EXPECT_TRUE(t.TABGERAL->TabVisible(3));
}

// Each condition as a row: the control, its value, the products kept.
TEST_P(Estoque, EachFilterConditionKeepsItsProducts) {
    const struct {
        const char *controle, *valor;
        QStringList produtos;
    } casos[] = {
        {"LBLCODPROD", "502", {"502"}},
        {"LBLIDtPROD", "3", {"503"}},
        {"TXTcEAM", "789", {"501"}},
        {"TXTcEAMTrib", "x' OR '1'='1", {}},
        {"LBLcFABR", "901", {"501"}},
        {"LBLcFABR_OEM", "902", {"501"}},
        {"LBLcMAR", "912", {"502"}},
        // A code that is not a whole number matches nothing: spliced into
        // the statement it would widen the listing to every product.
        {"LBLcMAR", "912 OR 1=1", {}},
        {"LBLcMODE", "921", {"501"}},
        {"LBLSETCOM", "7", {"502"}},
        {"LBLcSetor", "961", {"501"}},
        {"LBLIDCOM", "1", {"502"}},
        {"LBLIDTRIB", "1", {"502"}},
        {"LBLcGRP", "931", {"501"}},
        {"LBLcTIT", "941", {"501"}},
        {"LBLTIPOITEM", "1", {"501"}},
        {"TXTIE_POSSE", "123", {"501"}},
        {"TXTUF_POSSE", "SP", {"502"}},
        {"LBLCLASSEFISCAL", "7318", {"501"}},
        {"LBLORIG", "0", {"501"}},
        {"TXTPESOLIQUIDO", "1,5", {"501"}},
        {"TXTPESOBRUTO", "2,25", {"502"}},
        {"TXTALTURA", "10", {"501"}},
        {"TXTLARGURA", "ABC", {}},
        {"TXTCOMPRIMENTO", "1.000,5", {"503"}},
        {"LBLSFRP", "2", {"502"}},
        {"LBLSPS", "1", {"501"}},
        {"LBLSPE", "2", {"501"}},
        {"LBLcCATEG", "925", {"501", "502", "503"}},  // narrows the group list only
    };
    Conexao &c = banco(u"KORVANDE"_s);
    auto produtosDe = [&c](const FiltroEstoque &f) {
        FlexGrid g;
        g.definirColunas(colunasEstoque());
        {
            PreenchimentoGrade p(&g);
            carregarEstoque(c, f, p);
        }
        return coluna(g, 1);
    };
    for (const auto &caso : casos) {
        FiltroEstoque f;
        f.valores.insert(QString::fromLatin1(caso.controle), QString::fromUtf8(caso.valor));
        EXPECT_EQ(produtosDe(f), caso.produtos) << caso.controle;
    }
    const struct {
        const char *padrao;
        QStringList produtos;
    } nomes[] = {{"PARA%", {"501"}}, {"%D'AGUA", {"502"}}, {"%O%", {"501", "502", "503"}}};
    for (const auto &n : nomes) {
        FiltroEstoque f;
        f.padraoNome = QString::fromUtf8(n.padrao);
        EXPECT_EQ(produtosDe(f), n.produtos) << n.padrao;
    }
    EXPECT_EQ(condicoesEstoque().size(), 28);
}

TEST_P(Estoque, TheCascadeLooksEachLevelUpWithinItsParent) {
    auto &t = relatorio();
    EXPECT_FALSE(combo(t, "CMBFABRICANTE")->isVisible());
    escolher(combo(t, "CMBESTOQUE"), u"ESTOQUE DE VENDA"_s);
    EXPECT_EQ(codigo(t, "LBLCODESTQ"), u"1"_s);
    EXPECT_FALSE(t.quadroDaTela(u"FRATIPOFABR"_s)->isHidden());
    EXPECT_TRUE(itens(combo(t, "CMBFABRICANTE")).contains(u"FAB BETA"_s));
    escolher(combo(t, "CMBFABRICANTE"), u"FAB BETA"_s);
    EXPECT_EQ(codigo(t, "LBLcFABR"), u"902"_s);
    EXPECT_EQ(itens(combo(t, "CMBMARCA")), QStringList{u"MARCA X"_s});
    escolher(combo(t, "CMBMARCA"), u"MARCA X"_s);
    EXPECT_EQ(codigo(t, "LBLcMAR"), u"912"_s);  // the brand of that manufacturer
    escolher(combo(t, "CMBMODELO"), u"MOD 1"_s);
    EXPECT_EQ(codigo(t, "LBLcMODE"), u"922"_s);
    escolher(combo(t, "CMBCATEGORIA"), u"FIXACAO"_s);
    escolher(combo(t, "CMBGRUPO"), u"METAL"_s);
    escolher(combo(t, "CMBTITULO"), u"ACO"_s);
    EXPECT_EQ(codigo(t, "LBLcTIT"), u"941"_s);
    EXPECT_TRUE(pesquisar(t).isEmpty());  // 502 has no stock row with that title
    // Another brand empties the levels below it.
    escolher(combo(t, "CMBFABRICANTE"), u"FAB ALFA"_s);
    EXPECT_EQ(itens(combo(t, "CMBMARCA")), (QStringList{u"MARCA X"_s, u"MARCA Y"_s}));
    escolher(combo(t, "CMBMARCA"), u"MARCA X"_s);
    EXPECT_EQ(codigo(t, "LBLcMAR"), u"911"_s);
    EXPECT_TRUE(codigo(t, "LBLcMODE").isEmpty() && codigo(t, "LBLcGRP").isEmpty() && codigo(t, "LBLcTIT").isEmpty());
    EXPECT_EQ(pesquisar(t), QStringList{"501"});
    // The OEM manufacturer may not be the manufacturer.
    QTest::mouseClick(t.filtros->OPTFABR_OEM, Qt::LeftButton);
    dlg->limpar();
    escolher(combo(t, "CMBFABRICANTE_OEM"), u"FAB ALFA"_s);
    EXPECT_EQ(dlg->textos().size(), 1);
    EXPECT_TRUE(codigo(t, "LBLcFABR_OEM").isEmpty());
    // A new stock kind starts the cascade again: no level filters.
    escolher(combo(t, "CMBESTOQUE"), u"ESTOQUE DE CONSUMO"_s);
    EXPECT_TRUE(codigo(t, "LBLcFABR").isEmpty() && codigo(t, "LBLcMAR").isEmpty());
    EXPECT_TRUE(t.quadroDaTela(u"FRATIPOFABR"_s)->isHidden());
    EXPECT_EQ(pesquisar(t).size(), 3);
}

// The stock kind decides which of the manufacturer-type and sale-type frames
// show: kind 1 both, kinds 3 and 5 the manufacturer type only, any other none.
TEST_P(Estoque, TheStockKindShowsTheManufacturerAndSaleTypeFrames) {
    sql("INSERT INTO ESTOQUEZTR_TIPO (TE, NOME_ESTOQUE, SIT_REG) VALUES (5, 'ESTOQUE DE TERCEIROS', 'E')");
    auto &t = relatorio();
    QGroupBox *tipoFabr = t.quadroDaTela(u"FRATIPOFABR"_s);
    QGroupBox *tipoVenda = t.quadroDaTela(u"FRATIPOVENDA"_s);
    const struct {
        const char16_t *tipo;
        bool fabricante, venda;
    } casos[] = {{u"ESTOQUE DE VENDA", true, true},           {u"ESTOQUE DE CONSUMO", false, false},
                 {u"ESTOQUE DE SERVIÇO", true, false},        {u"ESTOQUE ATIVO IMOBILIZADO", false, false},
                 {u"ESTOQUE DE TERCEIROS", true, false},      {u"ESTOQUE DE VENDA", true, true}};
    for (const auto &c : casos) {
        const QString tipo = QString::fromUtf16(c.tipo);
        escolher(combo(t, "CMBESTOQUE"), tipo);
        EXPECT_EQ(!tipoFabr->isHidden(), c.fabricante) << tipo.toStdString();
        EXPECT_EQ(!tipoVenda->isHidden(), c.venda) << tipo.toStdString();
    }
}

// What each level says when the level below has nothing to offer, and the
// manufacturer and OEM manufacturer that may not be one.
TEST_P(Estoque, EachCascadeLevelSaysWhatItsChoiceLacks) {
    sql("INSERT INTO SIS_PRODUTO_FABR (cFABR, FABRICANTE, SIT_REG) VALUES (903, 'FAB GAMA', 'E')");
    sql("INSERT INTO sis_produto_estoque_cad_categoria (cCATEG, CATEGORIA, SIT_REG) VALUES (926, 'VAZIA', 'E')");
    sql("INSERT INTO sis_produto_fabr_marca_categoria (cMAR, cCATEG, SIT_REG) VALUES (912, 926, 'E')");
    sql("INSERT INTO SIS_PRODUTO_ESTOQUE_CAD_GRUPO (cGRP, NOME_GRUPO, cCATEG, SIT_REG) VALUES (99, 'G NOVENTA', 925, 'E')");
    sql("INSERT INTO SIS_PRODUTO_ESTOQUE_CAD_GRUPO (cGRP, NOME_GRUPO, cCATEG, SIT_REG) VALUES (100, 'G CEM', 925, 'E')");
    sql("INSERT INTO SIS_PRODUTO_ESTOQUE_CAD_TITULO (cTIT, NOME_TITULO, cGRP, SIT_REG) VALUES (942, 'T NOVENTA', 99, 'E')");
    sql("INSERT INTO SIS_PRODUTO_ESTOQUE_CAD_TITULO (cTIT, NOME_TITULO, cGRP, SIT_REG) VALUES (943, 'T CEM', 100, 'E')");
    auto &t = relatorio();
    FiltrosEstoque &f = *t.filtros;
    auto visivel = [&](const char *c) { return !f.combo(QString::fromLatin1(c))->isHidden(); };
    auto legenda = [&](const char *c) { return !f.legenda(QString::fromLatin1(c))->isHidden(); };
    auto rotulo = [&](const char *r) { return !f.rotuloVisivel(QString::fromLatin1(r))->isHidden(); };
    auto escolha = [&](const char *c, const char16_t *nome) {
        dlg->limpar();
        escolher(combo(t, c), QString::fromUtf16(nome));
        return dlg->textos();
    };
    escolher(combo(t, "CMBESTOQUE"), u"ESTOQUE DE VENDA"_s);

    // A manufacturer without brands.
    EXPECT_EQ(escolha("CMBFABRICANTE", u"FAB GAMA"), QStringList{u"NÃO FOI SELECIONADO NENHUMA MARCA DESTE FABRICANTE"_s});
    EXPECT_EQ(codigo(t, "LBLcFABR"), u"903"_s);
    EXPECT_FALSE(visivel("CMBMARCA") || legenda("CMBMARCA") || rotulo("LBLcMAR"));
    // A brand without models nor categories: one message, the category's
    // caption left in place without its box.
    escolha("CMBFABRICANTE", u"FAB ALFA");
    EXPECT_EQ(escolha("CMBMARCA", u"MARCA Y"),
              QStringList{u"POR FAVOR CADASTRE MODELOS RELACIONADAS A ESTE FABRICANTE/MARCA "_s});
    EXPECT_FALSE(visivel("CMBMODELO") || legenda("CMBMODELO") || rotulo("LBLcMODE"));
    EXPECT_FALSE(visivel("CMBCATEGORIA") || rotulo("LBLcCATEG"));
    EXPECT_TRUE(legenda("CMBCATEGORIA"));
    EXPECT_EQ(f.legenda(u"CMBCATEGORIA"_s)->text(), u"CATEGORIA .:"_s);

    // A brand with categories: their box and caption, never the category's code.
    escolha("CMBFABRICANTE", u"FAB BETA");
    EXPECT_TRUE(escolha("CMBMARCA", u"MARCA X").isEmpty());
    EXPECT_EQ(itens(combo(t, "CMBCATEGORIA")), (QStringList{u"FIXACAO"_s, u"VAZIA"_s}));
    EXPECT_TRUE(visivel("CMBCATEGORIA") && legenda("CMBCATEGORIA"));
    EXPECT_FALSE(rotulo("LBLcCATEG"));
    // A category without groups.
    EXPECT_EQ(escolha("CMBCATEGORIA", u"VAZIA"), QStringList{u"NÃO FOI SELECIONADO NENHUMA  GRUPO/CATEGORIA/FABRICANTE"_s});
    EXPECT_EQ(codigo(t, "LBLcCATEG"), u"926"_s);
    EXPECT_FALSE(visivel("CMBGRUPO") || legenda("CMBGRUPO") || rotulo("LBLcCATEG"));
    // Groups by name; a code above 99 is said once and its titles still come.
    EXPECT_TRUE(escolha("CMBCATEGORIA", u"FIXACAO").isEmpty());
    EXPECT_EQ(itens(combo(t, "CMBGRUPO")), (QStringList{u"G CEM"_s, u"G NOVENTA"_s, u"METAL"_s}));
    EXPECT_EQ(escolha("CMBGRUPO", u"G CEM"), QStringList{u"GRUPO NÃO SUPORTDADO"_s});
    EXPECT_EQ(codigo(t, "LBLcGRP"), u"100"_s);
    EXPECT_EQ(itens(combo(t, "CMBTITULO")), QStringList{u"T CEM"_s});
    EXPECT_TRUE(escolha("CMBGRUPO", u"G NOVENTA").isEmpty());
    EXPECT_EQ(codigo(t, "LBLcGRP"), u"99"_s);
    EXPECT_EQ(itens(combo(t, "CMBTITULO")), QStringList{u"T NOVENTA"_s});

    // The OEM manufacturer first: the same manufacturer is refused and the
    // search state stays as it was.
    const QString mesmo =
        u"O FABRICANTE OEM ,NÃO PODE SER O MESMO QUE O FABRICANTE PRINCIPAL,POR FAVOR INFORME CORRETAMENTE OS DADOS"_s;
    QTest::mouseClick(f.OPTFABR_OEM, Qt::LeftButton);
    EXPECT_TRUE(escolha("CMBFABRICANTE_OEM", u"FAB ALFA").isEmpty());
    EXPECT_EQ(codigo(t, "LBLcFABR_OEM"), u"901"_s);
    escolha("CMBFABRICANTE", u"FAB BETA");
    pesquisar(t);
    ASSERT_FALSE(t.BTPESQUISAR->isVisible());
    EXPECT_EQ(escolha("CMBFABRICANTE", u"FAB ALFA"), QStringList{mesmo});
    EXPECT_TRUE(codigo(t, "LBLcFABR").isEmpty());
    EXPECT_TRUE(combo(t, "CMBFABRICANTE")->currentText().isEmpty());
    EXPECT_EQ(itens(combo(t, "CMBMARCA")), QStringList{u"MARCA X"_s}) << "the levels below stay";
    EXPECT_FALSE(t.BTPESQUISAR->isVisible());
    // "NORMAL" drops the OEM restriction.
    QTest::mouseClick(f.OPTFABR_NORMAL, Qt::LeftButton);
    EXPECT_TRUE(codigo(t, "LBLcFABR_OEM").isEmpty());
    EXPECT_FALSE(visivel("CMBFABRICANTE_OEM"));
}

// A name that left its table since its list was filled gives the code "0",
// which still filters: the listing is empty, never the whole register.
TEST_P(Estoque, ANameNoLongerInItsTableGivesCodeZeroAndStillFilters) {
    const QString nada = u"NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"_s;
    const struct {
        const char *combo, *nome, *apagar, *rotulo;
        QStringList mensagens;  // what the pick says
    } casos[] = {
        {"CMBSITUACAO_FISCAL", "TRIBUTADO", "DELETE FROM estoqueztr_sfrp WHERE sFRP = 2", "LBLSFRP", {}},
        {"CMBSETOR", "VENDAS", "DELETE FROM sis_rs_empresa_diretoria_depto_setor WHERE SETCOM = 7", "LBLSETCOM", {}},
        {"CMBFABRICANTE", "FAB BETA", "DELETE FROM SIS_PRODUTO_FABR WHERE cFABR = 902", "LBLcFABR",
         {u"NÃO FOI SELECIONADO NENHUMA MARCA DESTE FABRICANTE"_s}},
        {"CMBMARCA", "MARCA Y", "DELETE FROM SIS_PRODUTO_FABR_MARCA WHERE MARCA = 'MARCA Y'", "LBLcMAR",
         {u"POR FAVOR CADASTRE MODELOS RELACIONADAS A ESTE FABRICANTE/MARCA "_s}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.combo);
        auto &t = relatorio();
        escolher(combo(t, "CMBESTOQUE"), u"ESTOQUE DE VENDA"_s);
        if (QLatin1String(caso.combo) == QLatin1String("CMBMARCA")) escolher(combo(t, "CMBFABRICANTE"), u"FAB ALFA"_s);
        sql(QString::fromLatin1(caso.apagar));
        dlg->limpar();
        escolher(combo(t, caso.combo), QString::fromUtf8(caso.nome));
        EXPECT_EQ(dlg->textos(), caso.mensagens);
        EXPECT_EQ(codigo(t, caso.rotulo), u"0"_s);
        EXPECT_TRUE(pesquisar(t).isEmpty());
        EXPECT_EQ(dlg->textos(), QStringList{nada});
    }
    // An empty status is looked up all the same: no status of that name.
    auto &t = relatorio();
    combo(t, "CMBSTATUS")->setEditText(QString());
    t.filtros->escolher(u"CMBSTATUS"_s);
    EXPECT_EQ(codigo(t, "LBLSPS"), u"0"_s);
    EXPECT_TRUE(pesquisar(t).isEmpty());
    // The unit fields empty their labels instead.
    sql("INSERT INTO fiscalztr_unidade_comercial (IduCOM, uCOM, NOME_uCOMERCIAL, SIT_REG) VALUES (9, 'CX', 'CAIXA', 'E')");
    escolher(t.CMBOPCAO, u"151-CADASTRO ESTOQUE"_s);
    sql("DELETE FROM fiscalztr_unidade_comercial WHERE IduCOM = 9");
    escolher(combo(t, "CMBUNIDADE"), u"CAIXA"_s);
    EXPECT_TRUE(codigo(t, "LBLIDCOM").isEmpty() && codigo(t, "LBLUNIDADE").isEmpty());
}

// The report chosen again fills the lists again and empties the two sector
// codes; every other code stays in force although its list shows no choice
// (the units, the fiscal situation, the cascade's levels, whose lists the
// report's lists do not touch); a name that left its table since its list
// was filled filters on "0".
TEST_P(Estoque, AReportChosenAgainEmptiesTheSectorCodesAndLeavesTheOtherCodesInForce) {
    sql("DELETE FROM fiscalztr_unidade_comercial WHERE IduCOM = 1");
    sql("INSERT INTO fiscalztr_unidade_comercial (IduCOM, uCOM, NOME_uCOMERCIAL, SIT_REG) VALUES (1, 'UN', 'UNIDADE', 'E')");
    sql("DELETE FROM fiscalztr_unidade_tributaria WHERE IduTRIB = 1");
    sql("INSERT INTO fiscalztr_unidade_tributaria (IduTRIB, uTRIB, NOME_uTRIBUTARIA, SIT_REG) VALUES (1, 'UN', 'UNIDADE', 'E')");
    auto &t = relatorio();
    escolher(combo(t, "CMBSETOR"), u"VENDAS"_s);
    EXPECT_EQ(codigo(t, "LBLSETCOM"), u"7"_s);
    EXPECT_EQ(pesquisar(t), QStringList{"502"});
    // The list filled again for the same report.
    escolher(t.CMBOPCAO, u"151-CADASTRO ESTOQUE"_s);
    EXPECT_TRUE(codigo(t, "LBLSETCOM").isEmpty());
    EXPECT_EQ(pesquisar(t).size(), 3);
    // The unit lists: the id and the abbreviation shown stay, and filter,
    // until the unit's caption empties them.
    for (const char *unidade : {"CMBUNIDADE", "CMBUNIDADE_TRIB"}) {
        const bool comercial = qstrcmp(unidade, "CMBUNIDADE") == 0;
        escolher(combo(t, unidade), u"UNIDADE"_s);
        EXPECT_EQ(pesquisar(t), QStringList{"502"}) << unidade;
        escolher(t.CMBOPCAO, u"151-CADASTRO ESTOQUE"_s);
        EXPECT_TRUE(combo(t, unidade)->currentText().isEmpty()) << unidade;
        EXPECT_EQ(codigo(t, comercial ? "LBLIDCOM" : "LBLIDTRIB"), u"1"_s) << unidade;
        EXPECT_EQ(codigo(t, comercial ? "LBLUNIDADE" : "LBLUNIDADETRIB"), u"UN"_s) << unidade;
        EXPECT_EQ(pesquisar(t), QStringList{"502"}) << unidade;
        if (comercial) t.filtros->LBLMuCom_Click();
        else t.filtros->LBLMuTrib_Click();
        EXPECT_EQ(pesquisar(t).size(), 3) << unidade;
    }
    // A manufacturer chosen: the report's lists leave the cascade as it
    // stands, the manufacturer shown and in force; the stock kind's list is
    // filled again with no kind shown, its code beside it.
    escolher(combo(t, "CMBESTOQUE"), u"ESTOQUE DE VENDA"_s);
    escolher(combo(t, "CMBFABRICANTE"), u"FAB BETA"_s);
    EXPECT_EQ(pesquisar(t), QStringList{"502"});
    escolher(t.CMBOPCAO, u"151-CADASTRO ESTOQUE"_s);
    EXPECT_TRUE(combo(t, "CMBESTOQUE")->currentText().isEmpty());
    EXPECT_EQ(codigo(t, "LBLCODESTQ"), u"1"_s);
    EXPECT_FALSE(combo(t, "CMBFABRICANTE")->isHidden());
    EXPECT_EQ(combo(t, "CMBFABRICANTE")->currentText(), u"FAB BETA"_s);
    EXPECT_EQ(codigo(t, "LBLcFABR"), u"902"_s);
    EXPECT_EQ(itens(combo(t, "CMBMARCA")), QStringList{u"MARCA X"_s});
    EXPECT_EQ(pesquisar(t), QStringList{"502"});
    escolher(combo(t, "CMBESTOQUE"), u"ESTOQUE DE CONSUMO"_s);
    EXPECT_EQ(pesquisar(t).size(), 3);
    // A name that left its table since the list was filled filters on "0";
    // the list filled again leaves that code in force.
    escolher(combo(t, "CMBSITUACAO_FISCAL"), u"TRIBUTADO"_s);
    EXPECT_EQ(codigo(t, "LBLSFRP"), u"2"_s);
    sql("DELETE FROM estoqueztr_sfrp WHERE sFRP = 2");
    escolher(combo(t, "CMBSITUACAO_FISCAL"), u"TRIBUTADO"_s);
    EXPECT_EQ(codigo(t, "LBLSFRP"), u"0"_s);
    EXPECT_TRUE(pesquisar(t).isEmpty());
    escolher(t.CMBOPCAO, u"151-CADASTRO ESTOQUE"_s);
    EXPECT_TRUE(combo(t, "CMBSITUACAO_FISCAL")->currentText().isEmpty());
    EXPECT_EQ(codigo(t, "LBLSFRP"), u"0"_s);
    EXPECT_TRUE(pesquisar(t).isEmpty());
}

TEST_P(Estoque, TheProductBlockFindsByCodeAndClientPartNumberWithinItsType) {
    auto &t = relatorio();
    // The product block: found by code, then a code that is not there.
    t.produto->TXTCODPECA->setText(u"1002"_s);
    QTest::keyClick(t.produto->TXTCODPECA, Qt::Key_Return);
    EXPECT_EQ(t.produto->LBLCODPROD, u"502"_s);
    EXPECT_FALSE(t.produto->FRAPRODUTO_SELECIONADO->isHidden());
    EXPECT_EQ(pesquisar(t), QStringList{"502"});
    t.produto->BTAPAGADOR_Click();
    QTest::keyClicks(t.produto->TXTCODPECA, "9,9.9");
    EXPECT_EQ(t.produto->TXTCODPECA->text(), u"999"_s);
    QTest::keyClick(t.produto->TXTCODPECA, Qt::Key_Return);
    EXPECT_EQ(dlg->textos().last(), u"NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS"_s);
    EXPECT_TRUE(t.produto->LBLCODPROD.isEmpty());
    // The service type does not find a commerce product's code.
    t.produto->OPTTIPO_SERVICO_Click();
    t.produto->TXTCODPECA->setText(u"1002"_s);
    t.produto->EXIBIR_TELA_PRODUTO();
    EXPECT_TRUE(t.produto->LBLCODPROD.isEmpty());
    EXPECT_EQ(pesquisar(t).size(), 3);
    // A client part number finds its product and shows it.
    t.produto->OPTTIPO_COMERCIO_Click();
    t.produto->OPTBUSCA_PNCLIENTE_Click();
    t.produto->TXTPNCLIENTE->setText(u"PN-B"_s);
    t.produto->EXIBIR_TELA_PRODUTO();
    EXPECT_EQ(t.produto->LBLCODPROD, u"501"_s);
    EXPECT_EQ(t.produto->LBLPNCLIENTE->text(), u"PN-B"_s);
    EXPECT_EQ(t.produto->LBLPRODUTO->font().pointSize(), 20);  // 18 characters
}

// Either view lists the stock rows; the work table of the grouped listings
// is neither read nor emptied, whatever rows other screens left in it.
TEST_P(Estoque, BothViewsListTheStockAndLeaveTheWorkTableAlone) {
    sql("INSERT INTO zxtemp_relderec (CUS, EXECUCAO, ITEM, QTDE, SIT_REG) VALUES (7, 'OUTRA', 1, 2, 'E')");
    sql("INSERT INTO zxtemp_relderec (CUS, EXECUCAO, ITEM, QTDE, SIT_REG) VALUES (0, '', 1, 5, 'E')");
    auto &t = relatorio();
    EXPECT_EQ(pesquisar(t), (QStringList{"501", "502", "503"}));
    QTest::mouseClick(t.OPTSINTETICO, Qt::LeftButton);
    for (const QString &g : t.perfil().gruposContados) t.grupo(g)->setChecked(true);
    EXPECT_EQ(pesquisar(t), (QStringList{"501", "502", "503"}));
    EXPECT_EQ(t.GRIDDADOS->Cols(), 61);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 60), u"STATUS DO PROCESSO"_s);
    EXPECT_EQ(contar("zxtemp_relderec"), 2);
}

// A direct look-up that finds nothing after a product was chosen shows the
// search frame and its message, and drops the earlier product: the listing
// is not narrowed to a product the block no longer shows.
TEST_P(Estoque, ALookUpThatFindsNothingDropsTheEarlierProduct) {
    auto &t = relatorio();
    t.produto->TXTCODPECA->setText(u"1002"_s);
    QTest::keyClick(t.produto->TXTCODPECA, Qt::Key_Return);
    ASSERT_EQ(t.produto->LBLCODPROD, u"502"_s);
    ASSERT_EQ(pesquisar(t), QStringList{"502"});
    t.produto->OPTBUSCA_NOME_Click();
    t.produto->TXTPNCLIENTE->setText(u"PARAFUSO"_s);  // a part of a name only
    dlg->limpar();
    QTest::keyClick(t.produto->TXTPNCLIENTE, Qt::Key_Return);
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO O NOME PESQUISADO NA TABELA DE PRODUTOS"_s});
    EXPECT_FALSE(t.produto->FRAPRODUTO->isHidden());
    EXPECT_TRUE(t.produto->FRAPRODUTO_SELECIONADO->isHidden());
    EXPECT_TRUE(t.produto->LBLCODPROD.isEmpty() && t.produto->LBLCODIGO->text().isEmpty() &&
                t.produto->LBLPRODUTO->text().isEmpty() && t.produto->LBLPNCLIENTE->text().isEmpty());
    EXPECT_EQ(pesquisar(t).size(), 3);
}

// The chosen product's description and part number shrink with their
// length (the part number's column holds 30 characters).
TEST_P(Estoque, TheChosenProductsTextsShrinkWithTheirLength) {
    auto &t = relatorio();
    sql("INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) VALUES (503, 'PN', 'E')");
    const struct {
        int caracteres, nome, pn;
    } casos[] = {{8, 24, 24}, {9, 24, 18}, {10, 24, 18}, {11, 20, 18}, {12, 20, 18}, {13, 20, 10},
                 {20, 20, 10}, {21, 18, 10}, {30, 18, 10}, {31, 8, 10}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caracteres);
        const QString texto(c.caracteres, QLatin1Char('X'));
        sql(u"UPDATE SIS_PRODUTO SET NOME_PRODUTO = '%1' WHERE CODPROD = 503"_s.arg(texto));
        sql(u"UPDATE SIS_PRODUTO_PNCLIENTE SET PN_CLIENTE = '%1' WHERE CODPROD = 503"_s.arg(texto.left(30)));
        t.produto->OPTTIPO_SERVICO_Click();
        t.produto->OPTBUSCA_CODIGO_Click();
        t.produto->TXTCODPECA->setText(u"1003"_s);
        QTest::keyClick(t.produto->TXTCODPECA, Qt::Key_Return);
        ASSERT_EQ(t.produto->LBLCODPROD, u"503"_s);
        EXPECT_EQ(t.produto->LBLPRODUTO->font().pointSize(), c.nome);
        EXPECT_EQ(t.produto->LBLPNCLIENTE->font().pointSize(), c.pn);
    }
}

TEST_P(Estoque, TheLookupHandsTheProductBackWhileTheScreenIsLoaded) {
    auto &t = relatorio();
    QString operacao;
    dlg->aoAbrir(u"SIS_FRMACESSO_CSTPRODUTO"_s, [&](QDialog *d) {
        auto *c = static_cast<SIS_FRMACESSO_CSTPRODUTO *>(d);
        operacao = c->LBLOPERACAO->text();
        c->LBLCODPROD = u"503"_s;
        c->LBLCODIGO->setText(u"1003"_s);
        c->LBLPRODUTO->setText(u"SERVICO MONTAGEM"_s);
        c->LBLPNCLIENTE->clear();
        c->BTCONFIRMAR_Click();
        return 0;
    });
    pesquisar(t);
    EXPECT_FALSE(t.BTPESQUISAR->isVisible());
    QTest::mouseClick(t.produto->BTCSTPRODUTO, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(operacao, u"RELATORIO CADESTOQUE"_s);
    EXPECT_EQ(t.produto->LBLCODPROD, u"503"_s);
    EXPECT_EQ(t.produto->LBLCODIGO->text(), u"1003"_s);
    EXPECT_FALSE(t.produto->FRAPRODUTO_SELECIONADO->isHidden());
    EXPECT_TRUE(t.produto->FRAPRODUTO->isHidden());
    EXPECT_TRUE(t.BTPESQUISAR->isVisible());
    EXPECT_EQ(pesquisar(t), QStringList{"503"});
    // Unloaded, the screen receives nothing.
    EXPECT_EQ(Receptores<ReceptorProduto>::buscar(u"SIS_FRMRELATORIO_CADASTRO_ESTOQUE"_s), &t);
    fecharTela<Tela>();
    EXPECT_EQ(Receptores<ReceptorProduto>::buscar(u"SIS_FRMRELATORIO_CADASTRO_ESTOQUE"_s), nullptr);
}

TEST_P(Estoque, PrintsTwoCopiesWithTheirPageBreaksAndExportsSixtyOneColumns) {
    for (int i = 1; i <= 40; ++i)
        sql(u"INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES (%1, %2, "
            "'PRODUTO DE NOME MUITO COMPRIDO PARA A COLUNA %1', 'E', 'E')"_s.arg(600 + i)
                .arg(2000 + i));
    auto &t = relatorio();
    escolher(combo(t, "CMBESTOQUE"), u"ESTOQUE DE VENDA"_s);
    escolher(combo(t, "CMBFABRICANTE"), u"FAB ALFA"_s);
    combo(t, "CMBFABRICANTE")->setEditText(u"FAB ALFA"_s);
    t.filtros->setCodigo(u"LBLcFABR"_s, QString());  // the title line only
    EXPECT_EQ(pesquisar(t).size(), 43);
    dlg->copias = 2;
    dlg->limpar();
    QTest::mouseClick(t.BtImp, Qt::LeftButton);
    EXPECT_EQ(dlg->textos(), QStringList{u"Relatorios Impressos Com Sucesso !!!!"_s});
    EXPECT_EQ(impressora->documentos, 2);
    EXPECT_FALSE(t.BtImp->isVisible());
    const QString texto = paginas().join('\n');
    EXPECT_TRUE(texto.contains(u"FABRICANTE .:FAB ALFA"_s));
    EXPECT_TRUE(texto.contains(u"Relatorio .: PADRÃO-GERAL - Ordenadas Por .: CODIGO"_s));
    // Each copy: rows 1 to 38 on its first page, 39 to 43 on its second.
    QMap<QString, QList<int>> paginaDe;
    int nomes = 0;
    for (const auto &i : impressora->itens) {
        if (i.texto == u"PARAFUSO SEXTAVADO"_s || i.texto == u"2035"_s || i.texto == u"2036"_s)
            paginaDe[i.texto] << i.pagina;
        if (i.texto.startsWith(u"PRODUTO DE NOME"_s)) {
            ++nomes;
            EXPECT_EQ(i.texto.size(), 40);
        }
    }
    EXPECT_EQ(nomes, 80);
    EXPECT_EQ(paginaDe.value(u"2035"_s), (QList<int>{1, 1}));  // item 38
    EXPECT_EQ(paginaDe.value(u"2036"_s), (QList<int>{2, 2}));  // item 39
    int rodapes = 0;
    for (const auto &i : impressora->itens) rodapes += i.texto == u"0051-RDPDFISCALRSNF"_s;
    EXPECT_EQ(rodapes, 4);

    const ExportacaoDeTeste exportacao(t.BTEXCEL);
    const QStringList &abertos = exportacao.abertos;
    ASSERT_EQ(abertos.size(), 1);
    LeitorXlsx x(abertos[0]);
    ASSERT_TRUE(x.ok);
    EXPECT_EQ(x.texto("B1"), u"RELATORIO CADASTRO ESTOQUE"_s);
    EXPECT_EQ(x.texto("A3"), u"ITEM"_s);
    EXPECT_EQ(x.texto("D4"), u"PARAFUSO SEXTAVADO"_s);
    EXPECT_EQ(x.maiorColuna, 61);
    EXPECT_FALSE(t.BTEXCEL->isVisible());
}

// The listing's workbook read back: each column of one kind, decided by
// the column, not by the cell; an NCM is text whether or not it starts
// with a zero, a day is the spreadsheet's day, a weight a number.
TEST_P(Estoque, TheWorkbookHoldsOneKindInEachColumn) {
    sql(u"INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, NCM, cEAN, PESO_LIQUIDO, DT_EM, SIT_REG) "
        "VALUES (505, 1005, 'LEITE EM PO', 'E', '04021010', '07891000100103', 0.4, '2022-11-30', 'E')"_s);
    auto &t = relatorio();
    ASSERT_FALSE(pesquisar(t).isEmpty());
    const ExportacaoDeTeste exportacao(t.BTEXCEL);
    const QStringList &abertos = exportacao.abertos;
    ASSERT_EQ(abertos.size(), 1);
    LeitorXlsx x(abertos[0]);
    ASSERT_TRUE(x.ok);
    auto tipo = [&x](const QString &ref) {
        const CelulaLida c = x.celulas.value(ref);
        if (c.tipo == u"s"_s || c.tipo == u"inlineStr"_s) return u"texto"_s;
        return c.formato == u"dd/mm/yyyy"_s ? u"data"_s : u"numero"_s;
    };
    auto letra = [](int c) {
        QString l;
        for (++c; c > 0; c = (c - 1) / 26) l.prepend(QChar(u'A' + (c - 1) % 26));
        return l;
    };
    QHash<QString, QString> colunas;  // header -> letter
    for (int c = 0; c < x.maiorColuna; ++c) {
        const QString l = letra(c);
        colunas.insert(x.texto(l + u"3"_s), l);
        QSet<QString> tipos;
        for (int r = 4; r <= x.maiorLinha; ++r)
            if (!x.texto(l + QString::number(r)).isEmpty()) tipos << tipo(l + QString::number(r));
        EXPECT_LE(tipos.size(), 1) << qPrintable(x.texto(l + u"3"_s));
    }
    auto celulas = [&](const char *cabecalho) {
        QStringList l;
        const QString c = colunas.value(QString::fromUtf8(cabecalho));
        for (int r = 4; r <= x.maiorLinha; ++r)
            if (!x.texto(c + QString::number(r)).isEmpty()) l << tipo(c + QString::number(r)) + u':' + x.texto(c + QString::number(r));
        return l;
    };
    EXPECT_EQ(celulas("NCM"), (QStringList{u"texto:7318"_s, u"texto:04021010"_s}));
    EXPECT_EQ(celulas("CODIGO"), (QStringList{u"texto:1001"_s, u"texto:1002"_s, u"texto:1003"_s, u"texto:1005"_s}));
    EXPECT_EQ(celulas("cEAN"), (QStringList{u"texto:789"_s, u"texto:07891000100103"_s}));
    EXPECT_EQ(celulas("PESO LIQUIDO"), (QStringList{u"numero:1.5"_s, u"numero:0.4"_s}));
    EXPECT_EQ(celulas("DT CADE"), (QStringList{u"data:44260"_s, u"data:43840"_s, u"data:44895"_s}));
}

// Each period kind narrows the listing on the emission day, both ends of a
// range included, and the printed listing names it in its filter line; the
// typed basis "NF ENTRADA" narrows it on the same day.
TEST_P(Estoque, EachPeriodKindNarrowsTheListingAndNamesItselfInThePrint) {
    auto &t = relatorio();
    const struct {
        const char *tipo, *dia, *inicio, *fim;
        QStringList produtos;
        const char *linha;  // the filter line printed; "" none
    } casos[] = {
        {"", "", "", "", {"501", "502", "503"}, ""},
        {"DIA/MES/ANO", "05032021", "", "", {"501"}, "Filtro.: EMISSÃO DIA/MES/ANO 05/03/2021"},
        {"MES/ANO", "012020", "", "", {"502"}, "Filtro.: EMISSÃO MES/ANO 01/2020"},
        {"PERIODO", "", "10012020", "05032021", {"501", "502"},
         "Filtro.: EMISSÃO Periodo-Inicio 10/01/2020 Fin 05/03/2021"},
        {"PERIODO", "", "11012020", "04032021", {}, ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        escolher(t.CMBFILTRO, u"EMISSÃO"_s);
        if (*c.tipo) escolher(t.CMBDATA, QString::fromLatin1(c.tipo));
        QTest::keyClicks(t.MSKDATA, QString::fromLatin1(c.dia));
        QTest::keyClicks(t.MSKDATAINICIO, QString::fromLatin1(c.inicio));
        QTest::keyClicks(t.MSKDATAFIM, QString::fromLatin1(c.fim));
        t.BTPESQUISAR->show();
        EXPECT_EQ(pesquisar(t), c.produtos);
        if (c.produtos.isEmpty()) continue;
        impressora->itens.clear();
        QTest::mouseClick(t.BtImp, Qt::LeftButton);
        QStringList filtros;
        for (const auto &i : impressora->itens)
            if (i.texto.startsWith(u"Filtro.:"_s)) filtros << i.texto;
        EXPECT_EQ(filtros, *c.linha ? QStringList{QString::fromUtf8(c.linha)} : QStringList());
    }
    // "NF ENTRADA", which no list offers, typed as the basis: the period is
    // applied, on the product's entry day; "ATUALIZAÇÃO" on its last change.
    escolher(t.CMBFILTRO, u"EMISSÃO"_s);
    escolher(t.CMBDATA, u"DIA/MES/ANO"_s);
    QTest::keyClicks(t.MSKDATA, u"05032021"_s);
    t.CMBFILTRO->setEditText(u"NF ENTRADA"_s);
    t.BTPESQUISAR->show();
    EXPECT_EQ(pesquisar(t), QStringList{"501"});
}

TEST_P(Estoque, TheUnitPossessionStatusAndProductStatusFieldsTakeTheirOwnSteps) {
    sql("DELETE FROM fiscalztr_unidade_comercial WHERE IduCOM = 1");
    sql("INSERT INTO fiscalztr_unidade_comercial (IduCOM, uCOM, NOME_uCOMERCIAL, SIT_REG) VALUES (1, 'UN', 'UNIDADE', 'E')");
    sql("DELETE FROM FISCALZTR_SPED_CODPOSSE WHERE CPOSSE = 3");
    sql("INSERT INTO FISCALZTR_SPED_CODPOSSE (CPOSSE, NOME_POSSE, SIT_REG) VALUES (3, 'TERCEIROS', 'E')");
    sql("DELETE FROM SIS_PRODUTO_ESTOQUEZTR_SPE WHERE SPE IN (1, 2)");
    sql("INSERT INTO SIS_PRODUTO_ESTOQUEZTR_SPE (SPE, SITUACAO, SIT_REG) VALUES (1, 'NOVO', 'E')");
    sql("INSERT INTO SIS_PRODUTO_ESTOQUEZTR_SPE (SPE, SITUACAO, SIT_REG) VALUES (2, 'USADO', 'E')");
    auto &t = relatorio();
    // The commercial unit: its id filters, its abbreviation is shown; the caption clears both.
    escolher(combo(t, "CMBUNIDADE"), u"UNIDADE"_s);
    EXPECT_EQ(codigo(t, "LBLIDCOM"), u"1"_s);
    EXPECT_EQ(t.filtros->rotuloVisivel(u"LBLUNIDADE"_s)->text(), u"UN"_s);
    EXPECT_EQ(pesquisar(t), QStringList{"502"});
    // The captions "UNIDADE COMERCIAL" and "UNIDADE TRIBUTARIA" clear their unit when clicked.
    auto *muCom = t.findChild<QLabel *>(u"LBLMuCom"_s);
    auto *muTrib = t.findChild<QLabel *>(u"LBLMuTrib"_s);
    ASSERT_TRUE(muCom && muTrib);
    EXPECT_EQ(muCom->text(), u"UNIDADE COMERCIAL"_s);
    EXPECT_EQ(muTrib->text(), u"UNIDADE TRIBUTARIA"_s);
    QTest::mouseClick(muCom, Qt::LeftButton);
    EXPECT_TRUE(codigo(t, "LBLIDCOM").isEmpty() && combo(t, "CMBUNIDADE")->currentText().isEmpty());
    // Possession code 3 shows the CNPJ, IE and UF boxes.
    auto *ie = t.filtros->controle<QLineEdit>(u"TXTIE_POSSE"_s);
    EXPECT_TRUE(ie->isHidden());
    escolher(combo(t, "CMBCODPOSE"), u"TERCEIROS"_s);
    EXPECT_FALSE(ie->isHidden());
    // Product status 1 shows the new-product frame, any other the sector frame.
    escolher(combo(t, "CMBSITPRODUTO"), u"NOVO"_s);
    EXPECT_FALSE(t.quadroDaTela(u"FRAPRODUTONOVO"_s)->isHidden());
    EXPECT_TRUE(t.quadroDaTela(u"FRASETOR"_s)->isHidden());
    escolher(combo(t, "CMBSITPRODUTO"), u"USADO"_s);
    EXPECT_EQ(codigo(t, "LBLSPE"), u"2"_s);
    EXPECT_FALSE(t.quadroDaTela(u"FRASETOR"_s)->isHidden());
    EXPECT_EQ(pesquisar(t), QStringList{"501"});
    // A status hides the status grouping box and names the report.
    escolher(combo(t, "CMBSTATUS"), u"ATIVO"_s);
    EXPECT_TRUE(t.grupo(u"CHKAGRP_STATUS"_s)->isHidden());
    t.IDENTIFICAR_RELATORIO();
    EXPECT_EQ(t.CHAVE_RELATORIO, u"+STATUS"_s);
    // The minimum-stock box shows its frame, with the three requests, and the
    // purchase quantity pair; the quantity boxes take whole numbers only.
    auto *cem = t.filtros->controle<QCheckBox>(u"CHKCEM"_s);
    auto *fracem = t.filtros->controle<QGroupBox>(u"FRACEM"_s);
    auto *cpra = t.findChild<QLabel *>(u"LBLMQTDSCPRA"_s);
    ASSERT_TRUE(cpra && t.findChild<QLabel *>(u"LBLQTDSCPRA"_s));
    EXPECT_EQ(cpra->text(), u"QTDE CPRA"_s);
    const struct {
        const char *nome, *legenda;
    } opcoes[] = {{"OPTQTDMIN", "SOLICITAR A QTDE MINIMA"},
                  {"OPTQTDMAX", "SOLICITAR A QTDE MAXIMA"},
                  {"OPTQTDAJUSTEMAX", "SOLICITAR AJUSTE PARA QTDE MAXIMA"}};
    for (const auto &o : opcoes) {
        auto *r = fracem->findChild<QRadioButton *>(QString::fromLatin1(o.nome));
        ASSERT_TRUE(r) << o.nome;
        EXPECT_EQ(r->text(), QString::fromLatin1(o.legenda));
    }
    EXPECT_TRUE(fracem->isHidden() && cpra->isHidden());
    cem->click();
    EXPECT_FALSE(fracem->isHidden() || cpra->isHidden());
    auto *minimo = t.filtros->controle<QLineEdit>(u"TXTQTDMIN"_s);
    QTest::keyClicks(minimo, "1,5.");
    QTest::keyClick(minimo, Qt::Key_Return);
    EXPECT_EQ(minimo->text(), u"15"_s);
    // Only typed characters are refused: the editing and focus keys work.
    trazerAFrente(minimo);
    QApplication::setActiveWindow(&t);
    minimo->setFocus();
    ASSERT_TRUE(minimo->hasFocus());
    QTest::keyClick(minimo, Qt::Key_Left);
    QTest::keyClick(minimo, Qt::Key_Delete);
    EXPECT_EQ(minimo->text(), u"1"_s);
    QTest::keyClick(minimo, Qt::Key_Home);
    QTest::keyClicks(minimo, "3");
    QTest::keyClick(minimo, Qt::Key_End);
    QTest::keyClicks(minimo, "0");
    EXPECT_EQ(minimo->text(), u"310"_s);
    QTest::keyClick(minimo, Qt::Key_Tab);
    EXPECT_FALSE(minimo->hasFocus());
    auto *maximo = t.filtros->controle<QLineEdit>(u"TXTQTDMAX"_s);
    maximo->setFocus();
    QTest::keyClicks(maximo, "2a-");
    QTest::keyClick(maximo, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(maximo->text(), u"2"_s);
    EXPECT_FALSE(maximo->hasFocus());
    const QStringList antes = pesquisar(t);
    cem->click();
    EXPECT_TRUE(fracem->isHidden() && cpra->isHidden());
    EXPECT_EQ(pesquisar(t), antes);
}

// A choice whose field a later choice hides stays in force: the OEM
// manufacturer behind the manufacturer type a stock kind hides (and behind
// a second click on "OEM", which fills its list again), the service sector
// behind the new-product frame (it still names the report, "+SETOR"), the
// possessor's IE behind the box another possession code hides.
TEST_P(Estoque, AChoiceWhoseFieldALaterChoiceHidesStaysInForce) {
    sql("DELETE FROM FISCALZTR_SPED_CODPOSSE WHERE CPOSSE IN (1, 3)");
    sql("INSERT INTO FISCALZTR_SPED_CODPOSSE (CPOSSE, NOME_POSSE, SIT_REG) VALUES (3, 'TERCEIROS', 'E')");
    sql("INSERT INTO FISCALZTR_SPED_CODPOSSE (CPOSSE, NOME_POSSE, SIT_REG) VALUES (1, 'PROPRIO', 'E')");
    sql("DELETE FROM SIS_PRODUTO_ESTOQUEZTR_SPE WHERE SPE = 1");
    sql("INSERT INTO SIS_PRODUTO_ESTOQUEZTR_SPE (SPE, SITUACAO, SIT_REG) VALUES (1, 'NOVO', 'E')");
    sql("UPDATE SIS_PRODUTO_ESTOQUE SET SPE = 1 WHERE CODPROD = 501");
    sql("INSERT INTO SIS_PRODUTO_ESTOQUE (CODPROD, SPE, SIT_REG) VALUES (502, 1, 'E')");
    const struct {
        const char *campo;
        std::function<void(Tela &, FiltrosEstoque &)> escolha, esconde;
        QString rotulo, valor;
        bool setor;
    } casos[] = {
        {"CMBFABRICANTE_OEM",
         [this](Tela &t, FiltrosEstoque &f) {
             escolher(combo(t, "CMBESTOQUE"), u"ESTOQUE DE VENDA"_s);
             QTest::mouseClick(f.OPTFABR_OEM, Qt::LeftButton);
             escolher(combo(t, "CMBFABRICANTE_OEM"), u"FAB BETA"_s);
         },
         [this](Tela &t, FiltrosEstoque &f) {
             QTest::mouseClick(f.OPTFABR_OEM, Qt::LeftButton);
             EXPECT_TRUE(combo(t, "CMBFABRICANTE_OEM")->currentText().isEmpty());
             escolher(combo(t, "CMBESTOQUE"), u"ESTOQUE DE CONSUMO"_s);
         },
         u"LBLcFABR_OEM"_s, u"902"_s, false},
        {"CMBSETOR_SERV", [this](Tela &t, FiltrosEstoque &) { escolher(combo(t, "CMBSETOR_SERV"), u"OFICINA"_s); },
         [this](Tela &t, FiltrosEstoque &) { escolher(combo(t, "CMBSITPRODUTO"), u"NOVO"_s); }, u"LBLcSetor"_s,
         u"961"_s, true},
        {"TXTIE_POSSE",
         [this](Tela &t, FiltrosEstoque &f) {
             escolher(combo(t, "CMBCODPOSE"), u"TERCEIROS"_s);
             f.controle<QLineEdit>(u"TXTIE_POSSE"_s)->setText(u"123"_s);
         },
         [this](Tela &t, FiltrosEstoque &) { escolher(combo(t, "CMBCODPOSE"), u"PROPRIO"_s); }, QString(), QString(),
         false},
    };
    for (const auto &c : casos) {
        auto &t = relatorio();
        FiltrosEstoque &f = *t.filtros;
        c.escolha(t, f);
        EXPECT_EQ(pesquisar(t), QStringList{"501"}) << c.campo;
        c.esconde(t, f);
        if (!c.rotulo.isEmpty()) EXPECT_EQ(f.codigo(c.rotulo), c.valor) << c.campo;
        EXPECT_EQ(pesquisar(t), QStringList{"501"}) << c.campo;
        t.IDENTIFICAR_RELATORIO();
        EXPECT_EQ(t.CHAVE_RELATORIO.contains(u"+SETOR"_s), c.setor) << c.campo;
    }
    // The typed IE stays in its hidden box.
    auto &t = relatorio();
    escolher(combo(t, "CMBCODPOSE"), u"TERCEIROS"_s);
    t.filtros->controle<QLineEdit>(u"TXTIE_POSSE"_s)->setText(u"123"_s);
    escolher(combo(t, "CMBCODPOSE"), u"PROPRIO"_s);
    EXPECT_TRUE(t.filtros->controle<QLineEdit>(u"TXTIE_POSSE"_s)->isHidden());
    EXPECT_EQ(t.filtros->controle<QLineEdit>(u"TXTIE_POSSE"_s)->text(), u"123"_s);
}

// The attribute lists change only by a pick from their list: the wheel over
// the closed list of the box in use and Enter on a typed name choose nothing.
TEST_P(Estoque, TheAttributeListsChangeOnlyByAPickFromTheirList) {
    sql("INSERT INTO estoqueztr_sfrp (sFRP, SITUACAO_FISCAL, SIT_REG) VALUES (3, 'ISENTO', 'E')");
    auto &t = relatorio();
    QApplication::setActiveWindow(&t);
    const struct {
        const char *combo, *nome, *rotulo, *codigo;
    } casos[] = {{"CMBSITUACAO_FISCAL", "TRIBUTADO", "LBLSFRP", "2"},  // takes typing
                 {"CMBESTOQUE", "ESTOQUE DE VENDA", "LBLCODESTQ", "1"}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.combo);
        QComboBox *c = combo(t, caso.combo);
        ASSERT_FALSE(pesquisar(t).isEmpty());
        trazerAFrente(c);
        c->setFocus();
        ASSERT_TRUE(c->hasFocus());
        ASSERT_NE(c->currentText(), QString::fromLatin1(caso.nome));
        rodar(c);
        rodar(c->lineEdit());
        QTest::keyClicks(c, QString::fromLatin1(caso.nome));
        QTest::keyClick(c, Qt::Key_Return);
        EXPECT_TRUE(codigo(t, caso.rotulo).isEmpty());
        EXPECT_TRUE(t.TABGERAL->TabVisible(5));
        // A pick from the list still chooses.
        escolher(c, QString::fromLatin1(caso.nome));
        EXPECT_EQ(codigo(t, caso.rotulo), QString::fromLatin1(caso.codigo));
    }
}

// Laid out again over a listing, the grid keeps its head row alone.
TEST_P(Estoque, TheLayoutLeavesOnlyTheHeadRowOfItsSixtyOneColumns) {
    auto &t = relatorio();
    ASSERT_EQ(pesquisar(t).size(), 3);
    EXPECT_EQ(t.CONTADOR_ITENS, 3);
    t.AJUSTAR_GRIDCADESTOQUE();
    EXPECT_EQ(t.CONTADOR_ITENS, 0);
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(t.GRIDDADOS->Cols(), 61);
    EXPECT_EQ(t.GRIDDADOS->FixedCols(), 1);
    EXPECT_EQ(t.GRIDDADOS->Row(), 0);
    EXPECT_EQ(t.GRIDDADOS->Col(), 0);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 0), u"ITEM"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 60), u"STATUS DO PROCESSO"_s);
    t.GRIDDADOS->setRows(2);
    for (int c = 0; c < 61; ++c) EXPECT_TRUE(t.GRIDDADOS->TextMatrix(1, c).isEmpty()) << c;
}

// The cut is the listing's own limit: the count tells the records listed
// and no message is added.
TEST_P(Estoque, TheListingStopsAtItsLimit) {
    // With the fixture's three, more active products than the listing holds.
    for (int bloco = 0; bloco < 12; ++bloco) {
        QStringList valores;
        for (int i = 0; i < 478; ++i) {
            const int n = 10000 + bloco * 478 + i;
            valores << u"(%1, %1, 'ITEM %1', 'E', 'E')"_s.arg(n);
        }
        sql(u"INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES "_s + valores.join(u", "_s));
    }
    auto &t = relatorio();
    EXPECT_EQ(pesquisar(t).size(), LIMITE_ESTOQUE);
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), u"Foram selecionados >> 5736 Items"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(LIMITE_ESTOQUE, 0), u"5736"_s);
    EXPECT_EQ(t.GRIDDADOS->Rows(), LIMITE_ESTOQUE + 1);
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
}

// Every cell of the listing, in each order: the values as the columns show
// them (the running number, the codes and names, the measures, the days as
// dd/mm/yyyy, the columns left empty).
TEST_P(Estoque, EveryCellOfTheListingInEachOrder) {
    sql("UPDATE SIS_PRODUTO SET DT_VAL = '2024-12-31', ROHS = 'S' WHERE CODPROD = 502");
    auto &t = relatorio();
    auto grade = [&] {
        pesquisar(t);
        QStringList l;
        for (int r = 1; r < t.GRIDDADOS->Rows(); ++r) {
            QStringList celulas;
            for (int c = 0; c < t.GRIDDADOS->Cols(); ++c) celulas << t.GRIDDADOS->TextMatrix(r, c);
            l << celulas.join(u'|');
        }
        return l;
    };
    const QStringList linhas = {
        u"|501|1001|PARAFUSO SEXTAVADO||P-1|789|||901|FAB ALFA||FAB BETA|911|MARCA X|921|MOD 1|931|METAL|941|ACO||||||"
        u"ESTOQUE DE VENDA|||OFICINA|00 - MERCADORIA||7318||||||||0|NACIONAL||123||||1.5||10||||||||05/03/2021|||"_s,
        u"|502|1002|PORCA D'AGUA||||||902|FAB BETA|||912|MARCA X|922|MOD 1|||||||||||VENDAS|||||||||||||||||SP||||2.25"
        u"||||||S||31/12/2024|10/01/2020||TRIBUTADO|"_s,
        u"|503|1003|SERVICO MONTAGEM||||||||||||||||||||||||||||||||||||||||||||||||1000.5|||||||||"_s,
    };
    auto numeradas = [&](std::initializer_list<int> ordem) {
        QStringList l;
        int n = 0;
        for (int i : ordem) l << QString::number(++n) + linhas[i];
        return l;
    };
    EXPECT_EQ(grade(), numeradas({0, 1, 2}));
    escolher(t.CMBORDENAR, u"EMISSAO"_s);
    EXPECT_EQ(grade(), numeradas({2, 1, 0}));
    escolher(t.CMBORDENAR, u"PRODUTO"_s);
    EXPECT_EQ(grade(), numeradas({0, 1, 2}));
}

// A report other than 151 waits for a change before it offers the search;
// another operation validates and lists nothing; cancel goes back to the
// start with only the option frame and the information panel.
TEST_P(Estoque, OnlyReport151OffersTheSearchAtOnceAndCancelGoesBackToTheStart) {
    sql(u"INSERT INTO korvande_doc_relatorio (cREL, RELATORIO, SIT_REG) VALUES (152, '152-OUTRO ESTOQUE', 'E')"_s);
    sql(u"INSERT INTO korvande_doc_relatorio_pse (PSE, cREL, SIT_REG) VALUES (7950, 152, 'E')"_s);
    auto &t = relatorio();
    escolher(t.CMBOPCAO, u"152-OUTRO ESTOQUE"_s);
    EXPECT_EQ(t.LBLcREL, u"152"_s);
    EXPECT_FALSE(t.BTPESQUISAR->isVisible());
    EXPECT_TRUE(t.BTCANCELAR->isVisible() && t.BtSair->isVisible() && t.BTAJUDA->isVisible());
    EXPECT_FALSE(t.BtImp->isVisible() || t.BTEXCEL->isVisible());
    for (int i = 0; i < 6; ++i) EXPECT_EQ(t.TABGERAL->TabVisible(i), i < 4) << i;
    escolher(t.CMBDATA, u"PERIODO"_s);
    EXPECT_TRUE(t.BTPESQUISAR->isVisible());
    escolher(t.CMBFILTRO, u"EMISSÃO"_s);
    EXPECT_EQ(pesquisar(t), (QStringList{"501", "502", "503"}));
    EXPECT_FALSE(t.BTPESQUISAR->isVisible());

    // The earlier listing stays as it was: the name typed narrows nothing.
    t.LBLPSE = u"7951"_s;
    t.TXTPESQUISA->setText(u"PORCA"_s);
    EXPECT_EQ(pesquisar(t), (QStringList{"501", "502", "503"}));
    EXPECT_FALSE(t.BTPESQUISAR->isVisible());
    EXPECT_TRUE(dlg->textos().isEmpty());

    QTest::mouseClick(t.BTCANCELAR, Qt::LeftButton);
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_TRUE(t.FRAOPCAO->isVisible() && t.FRADADOS->isVisible() && t.CMBSEL->isVisible());
    EXPECT_FALSE(t.CMBOPCAO->isVisible() || t.TABGERAL->isVisible());
    EXPECT_FALSE(t.BTCANCELAR->isVisible() || t.BTPESQUISAR->isVisible());
    EXPECT_TRUE(t.BtSair->isVisible() && t.BTAJUDA->isVisible());
    EXPECT_EQ(t.TXTPESQUISA->text(), u"PORCA"_s);
    EXPECT_EQ(itens(t.CMBSEL), QStringList{u"LCE-LISTAGEM DO CADASTRO DE ESTOQUE"_s});
}

KORV_NOS_DOIS_MOTORES(Estoque);

}  // namespace

namespace {

// The listing holds the text that names its active filters under the
// screen's own name, the one its print reads: "GERAL" with no filter,
// "+NOME" with a name searched.
TEST_P(Estoque, TheReportIdentificationStandsUnderTheScreensOwnName) {
    auto &t = relatorio();
    t.IDENTIFICAR_RELATORIO();
    EXPECT_EQ(t.IDENTIFICACAO_RELATORIO, u"GERAL"_s);
    t.TXTPESQUISA->setText(u"PARAFUSO"_s);
    t.IDENTIFICAR_RELATORIO();
    EXPECT_EQ(t.IDENTIFICACAO_RELATORIO, u"+NOME"_s);
    t.IDENTIFICACAO_RELATORIO = u"+PRODUTO"_s;
    EXPECT_EQ(t.CHAVE_RELATORIO, u"+PRODUTO"_s);
}

}  // namespace
