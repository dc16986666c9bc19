// The service listing: the department and formation cascades, the period on
// the date of the last change, only active service products, the printed
// listing with its page break and the export; and the administration
// report on the same frame, which checks and loads nothing.
#include "core/banco.h"
#include "core/exportar_grid_leitor.h"
#include "platform/area_trabalho.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "produtos_fixture.h"
#include "reports/common/filtros_servico.h"
#include "reports/common/painel_produto.h"
#include "reports/relatorio_adm.h"
#include "reports/relatorio_servico.h"
#include "reports/relatorio_servico_dados.h"
#include "support/ordem_tab.h"
#include "ui/painel_pesquisa.h"
#include "ui/registro_telas.h"

#include <QApplication>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

using Tela = SIS_FRMRELATORIO_CADASTRO_SERVICO;

class Servico : public ProdutosTeste {
protected:
    void SetUp() override {
        ProdutosTeste::SetUp();
        if (IsSkipped()) return;
        const char *comandos[] = {
            "INSERT INTO sis_produto_servico_eqp (EQP, NOME_EQP, SIT_REG) VALUES (951, 'IMPRESSORA', 'E')",
            "INSERT INTO sis_produto_servico_eqp_classeprod (CLPROD, CLASSE_PRODUTO, EQP, SIT_REG) VALUES (952, 'LASER', 951, 'E')",
            "INSERT INTO sis_produto_fabr_marca_eqp (cMAR, EQP, SIT_REG) VALUES (911, 951, 'E')",
            "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, cFABR, cMAR, cDepto, cSetor, NCM, DT_EM, DT_ATUA, SIT_REG) "
            "VALUES (601, 123, 'REPARO DE PLACA', 'S', 901, 911, 971, 961, '8471', '2020-05-01', '2021-03-10', 'E')",
            "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, cFABR, cMAR, DT_ATUA, SIT_REG) "
            "VALUES (602, 124, 'LIMPEZA', 'S', 901, 911, '2021-04-01', 'E')",
            "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, cFABR, cMAR, DT_ATUA, SIT_REG) "
            "VALUES (603, 125, 'AJUSTE', 'S', 902, 912, '2021-03-11', 'E')",
            "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, cFABR, cMAR, DT_ATUA, SIT_REG) "
            "VALUES (604, 126, 'INATIVO', 'S', 901, 911, '2021-03-12', 'X')",
            "UPDATE SIS_PRODUTO SET DT_ATUA = '2021-03-15' WHERE CODPROD = 501",
            "INSERT INTO sis_produto_servico (CODPROD, DM, EQP, CLPROD, SIT_REG) VALUES (601, 'RESTRITO', 951, 952, 'E')",
        };
        for (const char *c : comandos) sql(QString::fromUtf8(c));
    }
    void TearDown() override {
        fecharTela<Tela>();
        ProdutosTeste::TearDown();
    }
    Tela &relatorio() {
        fecharTela<Tela>();
        auto &t = tela<Tela>();
        t.show();
        escolher(t.CMBSEL, u"LCS-LISTAGEM DO CADASTRO DE SERVIÇOS"_s);
        escolher(t.CMBOPCAO, u"370-CADASTRO SERVIÇO"_s);
        return t;
    }
    QStringList pesquisar(Tela &t) {
        dlg->limpar();
        t.BTPESQUISAR_Click();
        return t.TABGERAL->TabVisible(5) ? coluna(*t.GRIDDADOS, 0) : QStringList();
    }
    QComboBox *combo(Tela &t, const char *nome) { return t.filtros->combo(QString::fromLatin1(nome)); }
    QString codigo(Tela &t, const char *rotulo) { return t.filtros->codigo(QString::fromLatin1(rotulo)); }
};

TEST_P(Servico, ManufacturerBrandAndMonthListOnlyActiveServiceProducts) {
    auto &t = relatorio();
    EXPECT_FALSE(t.BTPESQUISAR->isVisible());  // report 370: shown by a choice
    for (int i = 0; i < 6; ++i) EXPECT_EQ(t.TABGERAL->TabVisible(i), i < 4) << i;
    EXPECT_EQ(t.TABGERAL->tabText(1), u"Filtrar Detalhes"_s);
    EXPECT_EQ(itens(t.CMBFILTRO), (QStringList{u"Data Cadastro"_s, u"Data Atualiz"_s}));
    EXPECT_EQ(t.CMBORDENAR->currentText(), u"Codigo"_s);
    EXPECT_EQ(combo(t, "CMBTIPOITEM")->currentText(), u"09 – Serviços"_s);
    EXPECT_EQ(combo(t, "CMBDEVOLUCAOMATERIAL")->currentText(), u"RESTRITO"_s);
    EXPECT_EQ(itens(combo(t, "CMBNOME_DEPTO")), QStringList{u"TECNICO"_s});
    // The block opens on its sample captions, the inputs' frame behind them.
    EXPECT_EQ(t.produto->LBLCODIGO->text(), u"0123456"_s);
    EXPECT_TRUE(t.produto->FRAPRODUTO_SELECIONADO->isVisible());
    EXPECT_TRUE(t.produto->FRAPRODUTO->isVisible());
    {
        QWidget *frente = t.produto->bloco->childAt(t.produto->bloco->rect().center());
        EXPECT_TRUE(frente == t.produto->FRAPRODUTO_SELECIONADO || t.produto->FRAPRODUTO_SELECIONADO->isAncestorOf(frente));
        EXPECT_TRUE(t.produto->FRAPRODUTO_SELECIONADO->autoFillBackground());
    }

    // Every active service product, in the order of the product key.
    escolher(t.CMBORDENAR, u"Codigo"_s);
    EXPECT_EQ(pesquisar(t), (QStringList{"503", "601", "602", "603"}));
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), u"Foram selecionados >> 4 Items"_s);
    EXPECT_EQ(t.GRIDDADOS->Cols(), 12);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(2, 4), u"IMPRESSORA"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(2, 8), u"RESTRITO"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(2, 9), u"TECNICO"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(2, 10), u"OFICINA"_s);

    escolher(combo(t, "CMBFABRICANTE"), u"FAB ALFA"_s);
    EXPECT_EQ(codigo(t, "LBLcFABR"), u"901"_s);
    EXPECT_EQ(itens(combo(t, "CMBMARCA")), (QStringList{u"MARCA X"_s, u"MARCA Y"_s}));
    escolher(combo(t, "CMBMARCA"), u"MARCA X"_s);
    EXPECT_EQ(codigo(t, "LBLcMAR"), u"911"_s);  // not the brand of the same name of FAB BETA
    EXPECT_EQ(itens(combo(t, "CMBEQUIPAMENTO")), QStringList{u"IMPRESSORA"_s});
    EXPECT_EQ(pesquisar(t), (QStringList{"601", "602"}));
    escolher(t.CMBFILTRO, u"Data Atualiz"_s);
    escolher(t.CMBDATA, u"MES/ANO"_s);
    EXPECT_TRUE(t.BTPESQUISAR->isVisible());
    QTest::keyClicks(t.MSKDATA, "032021");
    EXPECT_EQ(pesquisar(t), QStringList{"601"});
    // The department keys its sectors; a new department clears the sector.
    escolher(combo(t, "CMBNOME_DEPTO"), u"TECNICO"_s);
    EXPECT_EQ(itens(combo(t, "CMBNOME_SETOR")), QStringList{u"OFICINA"_s});
    escolher(combo(t, "CMBNOME_SETOR"), u"OFICINA"_s);
    EXPECT_EQ(codigo(t, "LBLcSetor"), u"961"_s);
    EXPECT_EQ(pesquisar(t), QStringList{"601"});
    // A manufacturer with no brand shows its message and leaves no brand.
    sql("UPDATE SIS_PRODUTO_FABR_MARCA SET SIT_REG = 'X' WHERE cFABR = 902");
    escolher(combo(t, "CMBFABRICANTE"), u"FAB BETA"_s);
    EXPECT_EQ(dlg->textos().last(),
              u"POR FAVOR CADASTRE MARCAS RELACIONADAS A ESTE FABRICANTE EM CADASTRO DE FABRICANTES MARCA"_s);
    EXPECT_TRUE(codigo(t, "LBLcMAR").isEmpty());
    EXPECT_FALSE(t.TABGERAL->TabVisible(5));
    // Nothing found: the message, and the earlier result hidden.
    EXPECT_TRUE(pesquisar(t).isEmpty());
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM ITEM DA PESQUISA "_s});
    EXPECT_FALSE(t.BtImp->isVisible() || t.BTEXCEL->isVisible());
    // Another report refills the manufacturer, equipment and model lists with
    // every row and empties their texts; the codes already in the labels
    // stay, and so do the sector list and the levels' visibility.
    escolher(combo(t, "CMBFABRICANTE"), u"FAB ALFA"_s);
    escolher(combo(t, "CMBMARCA"), u"MARCA X"_s);
    const QStringList marcas = itens(combo(t, "CMBMARCA"));
    escolher(t.CMBOPCAO, u"370-CADASTRO SERVIÇO"_s);
    EXPECT_EQ(codigo(t, "LBLcFABR"), u"901"_s);
    EXPECT_EQ(codigo(t, "LBLcMAR"), u"911"_s);
    EXPECT_EQ(codigo(t, "LBLcDepto").isEmpty(), false);
    EXPECT_EQ(codigo(t, "LBLcSetor"), u"961"_s);
    EXPECT_TRUE(combo(t, "CMBFABRICANTE")->currentText().isEmpty());
    EXPECT_EQ(itens(combo(t, "CMBMARCA")), marcas);
    EXPECT_EQ(itens(combo(t, "CMBNOME_SETOR")), QStringList{u"OFICINA"_s});
    EXPECT_FALSE(combo(t, "CMBCLASSE")->isVisible());
    // Those codes still filter the listing.
    EXPECT_EQ(pesquisar(t), (QStringList{"601"}));
}

// The frame's modes on the service screen: the report mode with its four
// pages, another operation back to the report list, a cancel back to the
// start page with only the exit and help buttons; the filters keep their
// codes behind the hidden pages. Keys typed into the report list do
// nothing; a search leaves the pointer as it found it.
TEST_P(Servico, TheModesLayTheScreenOutAndACancelKeepsTheFilters) {
    auto &t = relatorio();
    QApplication::setActiveWindow(&t);
    EXPECT_EQ(t.LBLPROCESSO, u"RELATORIO"_s);
    EXPECT_EQ(t.LBLcREL, u"370"_s);
    EXPECT_EQ(t.LBLAJUDA->text(), u"SELECIONE OS PARAMETROS DE PESQUISA E TECLE PESQUISAR"_s);
    EXPECT_FALSE(t.FRADADOS->isVisible());
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    EXPECT_TRUE(t.OPTANALITICO->isChecked());
    escolher(combo(t, "CMBFABRICANTE"), u"FAB ALFA"_s);
    escolher(t.CMBORDENAR, u"Codigo"_s);
    const QCursor *antes = QApplication::overrideCursor();
    const int forma = antes ? int(antes->shape()) : -1;
    ASSERT_FALSE(pesquisar(t).isEmpty());
    const QCursor *depois = QApplication::overrideCursor();
    EXPECT_EQ(depois ? int(depois->shape()) : -1, forma);
    EXPECT_FALSE(t.BTPESQUISAR->isVisible());

    const QString relatorio = t.CMBOPCAO->currentText();
    t.CMBOPCAO->setFocus();
    QTest::keyClicks(t.CMBOPCAO, u"X"_s);
    QTest::keyClick(t.CMBOPCAO, Qt::Key_Return);
    EXPECT_EQ(t.CMBOPCAO->currentText(), relatorio);
    EXPECT_EQ(t.LBLPROCESSO, u"RELATORIO"_s);

    escolher(t.CMBSEL, u"LCS-LISTAGEM DO CADASTRO DE SERVIÇOS"_s);
    EXPECT_EQ(t.LBLPROCESSO, u"INFORMAR"_s);
    EXPECT_FALSE(t.TABGERAL->isVisible());
    EXPECT_TRUE(t.CMBOPCAO->isVisible() && t.FRADADOS->isVisible());
    EXPECT_EQ(itens(t.CMBOPCAO), QStringList{u"370-CADASTRO SERVIÇO"_s});
    EXPECT_EQ(t.LBLAJUDA->text(), u"SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS"_s);
    EXPECT_TRUE(t.BTCANCELAR->isVisible() && !t.BTPESQUISAR->isVisible() && !t.BtImp->isVisible());

    QTest::mouseClick(t.BTCANCELAR, Qt::LeftButton);
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_EQ(t.LBLAJUDA->text(), u"RELATORIO CADASTRO RAZAO - SELECIONE UMA DAS OPÇOES DE RELATORIO"_s);
    EXPECT_TRUE(t.FRADADOS->isVisible() && t.CMBSEL->isVisible());
    EXPECT_FALSE(t.TABGERAL->isVisible() || t.CMBOPCAO->isVisible());
    EXPECT_TRUE(t.BtSair->isVisible() && t.BTAJUDA->isVisible());
    EXPECT_FALSE(t.BTCANCELAR->isVisible() || t.BTPESQUISAR->isVisible() || t.BtImp->isVisible() ||
                 t.BTEXCEL->isVisible());
    EXPECT_EQ(codigo(t, "LBLcFABR"), u"901"_s);
    EXPECT_EQ(t.LBLCFS, u"712"_s);
}

// A search that finds nothing after one that listed rows takes the earlier
// result's count away, and its print, which would head an empty listing
// with that count. A model choice and a new order refresh nothing, so the
// earlier result was still on view. The export, which does nothing for an
// emptied grid, and the result tab stay as they were, the emptied grid on it.
TEST_P(Servico, ASearchThatFindsNothingTakesTheEarlierResultAway) {
    auto &t = relatorio();
    escolher(t.CMBORDENAR, u"Codigo"_s);
    ASSERT_EQ(pesquisar(t).size(), 4);
    ASSERT_TRUE(t.BtImp->isVisible() && t.BTEXCEL->isVisible() && t.LBLITENSELECIONADOS->isVisible());
    // As a model of no listed product leaves its code.
    t.filtros->setCodigo(u"LBLcMODE"_s, u"999"_s);
    escolher(t.CMBORDENAR, u"Produto"_s);
    ASSERT_TRUE(t.BtImp->isVisible());
    EXPECT_TRUE(pesquisar(t).isEmpty());
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM ITEM DA PESQUISA "_s});
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_FALSE(t.LBLITENSELECIONADOS->isVisible());
    EXPECT_FALSE(t.BtImp->isVisible());
    EXPECT_TRUE(t.BTEXCEL->isVisible());
    {
        const ExportacaoDeTeste exportacao(t.BTEXCEL);
        EXPECT_TRUE(exportacao.abertos.isEmpty());
    }
    EXPECT_TRUE(t.TABGERAL->TabVisible(5));
    EXPECT_EQ(t.TABGERAL->Tab(), 5);
    EXPECT_TRUE(t.FRARESULTADO->isVisible() && t.GRIDDADOS->isVisible());
    EXPECT_EQ(t.GRIDDADOS->Cols(), 12);
    // Where a filter change had hidden the tab, it stays hidden.
    escolher(t.CMBORDENAR, u"Codigo"_s);
    t.filtros->setCodigo(u"LBLcMODE"_s, QString());
    ASSERT_EQ(pesquisar(t).size(), 4);
    t.ATUALIZAR_PESQUISA();
    t.filtros->setCodigo(u"LBLcMODE"_s, u"999"_s);
    EXPECT_TRUE(pesquisar(t).isEmpty());
    EXPECT_FALSE(t.TABGERAL->TabVisible(5));
    EXPECT_FALSE(t.BtImp->isVisible() || t.BTEXCEL->isVisible() || t.LBLITENSELECIONADOS->isVisible());
}

// Each attribute code keeps its products, each order sorts by its own
// column, and a period tests the date its column names, both ends included.
TEST_P(Servico, EachCodeOrderAndPeriodOfTheListing) {
    sql("INSERT INTO sis_produto_servico (CODPROD, DM, cMODE, SIT_REG) VALUES (602, 'NORMAL', 921, 'E')");
    sql("INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, cPARTN, SIT_REG) VALUES (603, 'PN-A', 981, 'E')");
    sql("INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, cPARTN, SIT_REG) VALUES (602, 'PN-Z', 982, 'E')");
    sql("UPDATE SIS_PRODUTO SET DT_EM = '2021-01-20' WHERE CODPROD = 602");
    Conexao &c = banco(u"KORVANDE"_s);
    auto produtos = [&c](const FiltroServico &f) {
        QStringList l;
        for (const auto &linha : carregarServico(c, f)) l << linha[0];
        return l;
    };
    const struct {
        const char *rotulo, *codigo;
        QStringList produtos;
    } codigos[] = {
        {"LBLcFABR", "901", {"601", "602"}}, {"LBLcMAR", "912", {"603"}},   {"LBLEQP", "951", {"601"}},
        {"LBLCLPROD", "952", {"601"}},       {"LBLcMODE", "921", {"602"}},  {"LBLcPARTN", "981", {"603"}},
        {"LBLcDepto", "971", {"601"}},       {"LBLcSetor", "961", {"601"}}, {"LBLcFABR", "0", {}},
    };
    for (const auto &k : codigos) {
        FiltroServico f;
        f.codigos.insert(QString::fromLatin1(k.rotulo), QString::fromLatin1(k.codigo));
        EXPECT_EQ(produtos(f), k.produtos) << k.rotulo;
    }
    // A missing value sorts first; equal values by the product key.
    const struct {
        const char *ordem;
        QStringList produtos;
    } ordens[] = {
        {"Codigo", {"503", "601", "602", "603"}},
        {"Produto", {"603", "602", "601", "503"}},
        {"PN Cliente", {"503", "601", "603", "602"}},
        {"Data de Atualização", {"503", "601", "603", "602"}},
        {"Data de Cadastro", {"503", "603", "601", "602"}},
    };
    for (const auto &o : ordens) {
        FiltroServico f;
        f.ordem = QString::fromUtf8(o.ordem);
        EXPECT_EQ(produtos(f), o.produtos) << o.ordem;
    }
    const struct {
        const char *coluna, *inicio, *fim;
        QStringList produtos;
    } periodos[] = {
        {"DT_ATUA", "2021-03-10", "2021-03-11", {"601", "603"}},
        {"DT_EM", "2020-05-01", "2021-01-20", {"601", "602"}},
        {"DT_EM", "2020-05-02", "2021-01-19", {}},
    };
    for (const auto &p : periodos) {
        FiltroServico f;
        f.colunaPeriodo = QString::fromLatin1(p.coluna);
        f.inicio = QString::fromLatin1(p.inicio);
        f.fim = QString::fromLatin1(p.fim);
        f.ordem = u"Codigo"_s;
        EXPECT_EQ(produtos(f), p.produtos) << p.coluna << ' ' << p.inicio;
    }
    // A product with two client part numbers is listed once for each, the
    // part number in column 3; one with none has that cell empty.
    sql("INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, cPARTN, SIT_REG) VALUES (603, 'PN-B', 982, 'E')");
    {
        FiltroServico f;
        f.ordem = u"Codigo"_s;
        const auto linhas = carregarServico(c, f);
        QStringList l;
        for (const auto &linha : linhas) l << linha[0] + u':' + linha[3];
        EXPECT_EQ(l, (QStringList{"503:", "601:", "602:PN-Z", "603:PN-A", "603:PN-B"}));
    }
    // On the screen "Data Cadastro" is the registration day.
    auto &t = relatorio();
    escolher(t.CMBFILTRO, u"Data Cadastro"_s);
    escolher(t.CMBDATA, u"DIA/MES/ANO"_s);
    QTest::keyClicks(t.MSKDATA, "01052020");
    EXPECT_EQ(pesquisar(t), QStringList{"601"});
    // The month 00 names no month: the check refuses it and nothing is searched.
    escolher(t.CMBDATA, u"MES/ANO"_s);
    QTest::keyClicks(t.MSKDATA, "002021");
    EXPECT_EQ(pesquisar(t), QStringList());
    EXPECT_EQ(dlg->textos(), QStringList{u"O MES INFORMADO NÃO E VALIDO "_s});
    EXPECT_TRUE(t.BTPESQUISAR->isVisible());
}

// The period check on the service screen: a range over the turn of a year
// passes and lists by the registration day; 29 February is refused but in
// a leap year; a year with no row of its own is refused; the month's kind
// after a day empties its box under the month's mask.
TEST_P(Servico, ThePeriodIsCheckedBeforeTheListing) {
    sql("UPDATE SIS_PRODUTO SET DT_EM = '2020-12-31' WHERE CODPROD = 602");
    auto &t = relatorio();
    escolher(t.CMBORDENAR, u"Codigo"_s);
    escolher(t.CMBFILTRO, u"Data Cadastro"_s);
    EXPECT_TRUE(t.CMBDATA->currentText().isEmpty());
    // The kind and the order are picked from their lists only.
    QApplication::setActiveWindow(&t);
    for (QComboBox *c : {t.CMBDATA, t.CMBORDENAR}) {
        const QString antes = c->currentText();
        c->setFocus();
        QTest::keyClicks(c, u"PX"_s);
        QTest::keyClick(c, Qt::Key_Return);
        EXPECT_EQ(c->currentText(), antes) << c->objectName().toStdString();
    }
    EXPECT_FALSE(t.MSKDATAINICIO->isVisible() || t.MSKDATA->isVisible());
    escolher(t.CMBDATA, u"PERIODO"_s);
    QTest::keyClicks(t.MSKDATAINICIO, "10122020");
    QTest::keyClicks(t.MSKDATAFIM, "05012021");
    EXPECT_EQ(pesquisar(t), QStringList{"602"});
    EXPECT_TRUE(dlg->textos().isEmpty());
    escolher(t.CMBDATA, u"DIA/MES/ANO"_s);
    EXPECT_EQ(t.LBLMDATA->text(), u"DATA(DIA)"_s);
    QTest::keyClicks(t.MSKDATA, "29022023");
    EXPECT_TRUE(pesquisar(t).isEmpty());
    EXPECT_EQ(dlg->textos(), QStringList{u"O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"_s});
    EXPECT_EQ(FLAG_CONSISTE, u"VER"_s);
    EXPECT_TRUE(t.BTPESQUISAR->isVisible());
    escolher(t.CMBDATA, u"DIA/MES/ANO"_s);
    QTest::keyClicks(t.MSKDATA, "29022024");
    EXPECT_TRUE(pesquisar(t).isEmpty());
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM ITEM DA PESQUISA "_s});
    sql("DELETE FROM KORVANDE_ANOS WHERE ANO = '2021'");
    escolher(t.CMBDATA, u"MES/ANO"_s);
    EXPECT_EQ(t.LBLMDATA->text(), u"MES/ANO"_s);
    EXPECT_EQ(t.MSKDATA->Text(), u"__/____"_s);
    QTest::keyClicks(t.MSKDATA, "032021");
    EXPECT_TRUE(pesquisar(t).isEmpty());
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO EXISTE DADOS NO BANCO DE DADOS COM O ANO INFORMADO"_s});
}

// The code search puts its box first in the tab order and leaves the focus
// on the option; the name and part-number searches focus their box and leave
// the tab order as it is.
TEST_P(Servico, TheCodeSearchPutsItsBoxFirstAndTheOthersTakeTheFocus) {
    auto &t = relatorio();
    PainelProduto &b = *t.produto;
    b.BTAPAGADOR_Click();
    ASSERT_TRUE(b.FRAPRODUTO->isVisible());
    const struct {
        QRadioButton *opcao;
        void (PainelProduto::*clique)();
        bool codigo;
    } casos[] = {{b.OPTBUSCA_NOME, &PainelProduto::OPTBUSCA_NOME_Click, false},
                 {b.OPTBUSCA_CODIGO, &PainelProduto::OPTBUSCA_CODIGO_Click, true},
                 {b.OPTBUSCA_PNCLIENTE, &PainelProduto::OPTBUSCA_PNCLIENTE_Click, false},
                 {b.OPTBUSCA_CODIGO, &PainelProduto::OPTBUSCA_CODIGO_Click, true}};
    bool codigoPrimeiro = false;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.opcao->objectName().toStdString());
        c.opcao->setFocus();
        ASSERT_EQ(t.focusWidget(), c.opcao);
        b.TXTCODPECA->setText(u"9"_s);
        (b.*c.clique)();
        EXPECT_TRUE(b.TXTCODPECA->text().isEmpty());
        EXPECT_EQ(t.focusWidget(), c.codigo ? static_cast<QWidget *>(c.opcao) : b.TXTPNCLIENTE);
        codigoPrimeiro = codigoPrimeiro || c.codigo;
        EXPECT_EQ(primeiroNaOrdemDaJanela(b.TXTCODPECA), codigoPrimeiro);
    }
}

// The block's look-up: only an active product of the chosen kind, found by
// its whole code; a comma, and in the code box a point, are refused; found,
// it shows the product and offers the search; a look-up that finds nothing
// next brings the inputs back and leaves that product in the labels, which
// only the eraser empties.
TEST_P(Servico, TheProductBlockFindsAnActiveProductOfItsKindAndKeepsItWhenTheNextLookUpFails) {
    auto &t = relatorio();
    PainelProduto &b = *t.produto;
    b.BTAPAGADOR_Click();
    QTest::keyClicks(b.TXTCODPECA, "1,2.3");
    EXPECT_EQ(b.TXTCODPECA->text(), u"123"_s);
    auto olhar = [&](QLineEdit *caixa) {
        dlg->limpar();
        QTest::keyClick(caixa, Qt::Key_Return);
        return dlg->textos();
    };
    // A service product is not a commerce one.
    EXPECT_EQ(olhar(b.TXTCODPECA), QStringList{u"NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS"_s});
    b.OPTTIPO_SERVICO_Click();
    EXPECT_EQ(b.FRAPRODUTO->title(), u"PRODUTO"_s);
    EXPECT_EQ(b.TXTCODPECA->text(), u"123"_s);
    t.BTPESQUISAR->hide();
    EXPECT_TRUE(olhar(b.TXTCODPECA).isEmpty());
    EXPECT_TRUE(b.FRAPRODUTO->isHidden() && !b.FRAPRODUTO_SELECIONADO->isHidden());
    EXPECT_EQ((QStringList{b.LBLCODPROD, b.LBLCODIGO->text(), b.LBLPRODUTO->text(), b.LBLPNCLIENTE->text()}),
              (QStringList{u"601"_s, u"123"_s, u"REPARO DE PLACA"_s, QString()}));
    EXPECT_EQ(b.LBLPRODUTO->font().pointSize(), 20);
    EXPECT_TRUE(t.BTPESQUISAR->isVisible());
    // An inactive product is never found, and the product found before stays.
    b.TXTCODPECA->setText(u"126"_s);
    EXPECT_EQ(olhar(b.TXTCODPECA), QStringList{u"NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS"_s});
    EXPECT_TRUE(!b.FRAPRODUTO->isHidden() && b.FRAPRODUTO_SELECIONADO->isHidden());
    EXPECT_EQ(b.LBLCODPROD, u"601"_s);
    EXPECT_EQ(b.LBLPRODUTO->text(), u"REPARO DE PLACA"_s);
    // The name box takes a point, not a comma; the whole name is needed.
    b.OPTBUSCA_NOME_Click();
    QTest::keyClicks(b.TXTPNCLIENTE, "LIMPEZ,A.");
    EXPECT_EQ(b.TXTPNCLIENTE->text(), u"LIMPEZA."_s);
    EXPECT_EQ(olhar(b.TXTPNCLIENTE), QStringList{u"NÃO FOI LOCALIZADO O NOME PESQUISADO NA TABELA DE PRODUTOS"_s});
    b.TXTPNCLIENTE->setText(u"LIMPEZA"_s);
    EXPECT_TRUE(olhar(b.TXTPNCLIENTE).isEmpty());
    EXPECT_EQ(b.LBLCODPROD, u"602"_s);
    EXPECT_EQ(b.LBLPRODUTO->font().pointSize(), 24);
    b.BTAPAGADOR_Click();
    EXPECT_TRUE(b.LBLCODPROD.isEmpty() && b.LBLPRODUTO->text().isEmpty() && b.TXTPNCLIENTE->text().isEmpty());
    EXPECT_TRUE(b.OPTBUSCA_NOME->isChecked() && b.OPTTIPO_SERVICO->isChecked());
}

// The manufacturer list changes only by a pick from it: the wheel over the
// closed list of the box in use and Enter on a typed name choose nothing.
TEST_P(Servico, TheManufacturerListChangesOnlyByAPickFromIt) {
    auto &t = relatorio();
    QApplication::setActiveWindow(&t);
    QComboBox *c = combo(t, "CMBFABRICANTE");
    ASSERT_FALSE(pesquisar(t).isEmpty());
    trazerAFrente(c);
    c->setFocus();
    ASSERT_TRUE(c->hasFocus());
    rodar(c);
    rodar(c->lineEdit());
    QTest::keyClicks(c, u"FAB BETA"_s);
    QTest::keyClick(c, Qt::Key_Return);
    EXPECT_TRUE(codigo(t, "LBLcFABR").isEmpty());
    EXPECT_TRUE(t.TABGERAL->TabVisible(5));
    EXPECT_TRUE(dlg->textos().isEmpty());
    // A pick from the list still chooses.
    escolher(c, u"FAB BETA"_s);
    EXPECT_EQ(codigo(t, "LBLcFABR"), u"902"_s);
    EXPECT_FALSE(t.TABGERAL->TabVisible(5));
}

// A name that left its table since its list was filled gives the code "0",
// which still filters: nothing is listed. The manufacturer and the
// equipment kind empty their labels instead.
TEST_P(Servico, ANameNoLongerInItsTableGivesCodeZeroAndStillFilters) {
    sql("INSERT INTO SIS_PRODUTO_PARTN (cPARTN, PARTN, IDtRS, SIT_REG) VALUES (981, 'FAMILIA A', 1, 'E')");
    sql("INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, cPARTN, SIT_REG) VALUES (601, 'PN-S', 981, 'E')");
    const QString nada = u"NÃO FOI LOCALIZADO NENHUM ITEM DA PESQUISA "_s;
    const struct {
        const char *antes, *antesNome;  // a choice that fills the list ("" none)
        const char *combo, *nome, *apagar, *rotulo, *codigo;
        QStringList mensagens;  // what the pick says
        QStringList produtos;   // then listed
    } casos[] = {
        {"", "", "CMBPARTN", "FAMILIA A", "DELETE FROM SIS_PRODUTO_PARTN WHERE cPARTN = 981", "LBLcPARTN", "0", {}, {}},
        {"CMBFABRICANTE", "FAB ALFA", "CMBMARCA", "MARCA Y", "DELETE FROM SIS_PRODUTO_FABR_MARCA WHERE cMAR = 913", "LBLcMAR",
         "0", {u"POR FAVOR CADASTRE RELAÇÃO DE EQUIPAMENTOS , RELACIONADAS A ESTE FABRICANTE/MARCA "_s}, {}},
        {"CMBNOME_DEPTO", "TECNICO", "CMBNOME_SETOR", "OFICINA",
         "DELETE FROM sis_rs_empresa_diretoria_depto_setor WHERE cSetor = 961", "LBLcSetor", "0", {}, {}},
        {"", "", "CMBFABRICANTE", "FAB BETA", "DELETE FROM SIS_PRODUTO_FABR WHERE cFABR = 902", "LBLcFABR", "", {},
         {"503", "601", "602", "603"}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.combo);
        auto &t = relatorio();
        escolher(t.CMBORDENAR, u"Codigo"_s);
        if (*caso.antes) escolher(combo(t, caso.antes), QString::fromLatin1(caso.antesNome));
        escolher(combo(t, caso.combo), QString::fromLatin1(caso.nome));
        EXPECT_FALSE(codigo(t, caso.rotulo).isEmpty());
        sql(QString::fromLatin1(caso.apagar));
        dlg->limpar();
        escolher(combo(t, caso.combo), QString::fromLatin1(caso.nome));
        EXPECT_EQ(dlg->textos(), caso.mensagens);
        EXPECT_EQ(codigo(t, caso.rotulo), QString::fromLatin1(caso.codigo));
        EXPECT_EQ(pesquisar(t), caso.produtos);
        if (caso.produtos.isEmpty()) EXPECT_EQ(dlg->textos(), QStringList{nada});
    }
}

// Straight from the first fill: an equipment shows its own classes, a class
// then offers no model without a brand; a model's code goes with any later
// choice above it; a department without live sectors leaves an empty sector
// list and no message.
TEST_P(Servico, TheFirstFillListsWorkWithoutTheLevelsAbove) {
    sql("INSERT INTO sis_rs_empresa_diretoria_depto (cDepto, NOME_DEPTO, SEL_SERV, SIT_REG) VALUES (973, 'VAZIO', 'S', 'E')");
    auto &t = relatorio();
    escolher(combo(t, "CMBMODELO"), u"MOD 1"_s);
    EXPECT_EQ(codigo(t, "LBLcMODE"), u"921"_s);
    dlg->limpar();
    escolher(combo(t, "CMBEQUIPAMENTO"), u"IMPRESSORA"_s);
    EXPECT_EQ(codigo(t, "LBLEQP"), u"951"_s);
    EXPECT_TRUE(codigo(t, "LBLcMODE").isEmpty());
    EXPECT_EQ(itens(combo(t, "CMBCLASSE")), QStringList{u"LASER"_s});
    EXPECT_FALSE(combo(t, "CMBCLASSE")->isHidden());
    escolher(combo(t, "CMBCLASSE"), u"LASER"_s);
    EXPECT_EQ(codigo(t, "LBLCLPROD"), u"952"_s);
    EXPECT_EQ(combo(t, "CMBMODELO")->count(), 0);
    EXPECT_FALSE(combo(t, "CMBMODELO")->isHidden());
    EXPECT_TRUE(dlg->textos().isEmpty());
    escolher(combo(t, "CMBNOME_DEPTO"), u"VAZIO"_s);
    EXPECT_EQ(codigo(t, "LBLcDepto"), u"973"_s);
    EXPECT_EQ(combo(t, "CMBNOME_SETOR")->count(), 0);
    EXPECT_TRUE(codigo(t, "LBLcSetor").isEmpty());
    EXPECT_TRUE(dlg->textos().isEmpty());
}

// A name that another parent's row also carries, stored first: the class,
// the model and the sector take the code of their own parent's row, so the
// listing keeps the product whose attributes were chosen.
TEST_P(Servico, ASharedNameTakesTheCodeOfItsOwnParentsRow) {
    sql("INSERT INTO sis_produto_servico_eqp (EQP, NOME_EQP, SIT_REG) VALUES (953, 'SCANNER', 'E')");
    sql("INSERT INTO sis_produto_servico_eqp_classeprod (CLPROD, CLASSE_PRODUTO, EQP, SIT_REG) VALUES (950, 'LASER', 953, 'E')");
    sql("INSERT INTO SIS_PRODUTO_FABR_MARCA_MODE (cMODE, NOME_MODELO, cMAR, SIT_REG) VALUES (919, 'MOD 1', 912, 'E')");
    sql("INSERT INTO sis_rs_empresa_diretoria_depto (cDepto, NOME_DEPTO, SEL_SERV, SIT_REG) VALUES (972, 'OUTRO', 'S', 'E')");
    sql("INSERT INTO sis_rs_empresa_diretoria_depto_setor (cSetor, NOME_SETOR, SETCOM, SETOR_COMERCIO, cDepto, SIT_REG) "
        "VALUES (959, 'OFICINA', 7, 'VENDAS', 972, 'E')");
    sql("UPDATE SIS_PRODUTO SET cMODE = 921 WHERE CODPROD = 601");
    sql("UPDATE sis_produto_servico SET cMODE = 921 WHERE CODPROD = 601");
    auto &t = relatorio();
    escolher(t.CMBORDENAR, u"Codigo"_s);
    escolher(combo(t, "CMBFABRICANTE"), u"FAB ALFA"_s);
    escolher(combo(t, "CMBMARCA"), u"MARCA X"_s);
    escolher(combo(t, "CMBEQUIPAMENTO"), u"IMPRESSORA"_s);
    escolher(combo(t, "CMBCLASSE"), u"LASER"_s);
    escolher(combo(t, "CMBMODELO"), u"MOD 1"_s);
    escolher(combo(t, "CMBNOME_DEPTO"), u"TECNICO"_s);
    escolher(combo(t, "CMBNOME_SETOR"), u"OFICINA"_s);
    const struct {
        const char *rotulo, *codigo;
    } casos[] = {{"LBLCLPROD", "952"}, {"LBLcMODE", "921"}, {"LBLcSetor", "961"}};
    for (const auto &c : casos) EXPECT_EQ(codigo(t, c.rotulo), QString::fromLatin1(c.codigo)) << c.rotulo;
    EXPECT_EQ(pesquisar(t), QStringList{"601"});
}

// The equipment, class and model levels, which choices ask for a new
// search, the possession boxes, and the views under which a search lists.
TEST_P(Servico, TheLowerLevelsKeepTheResultAndEachViewDecidesTheSearch) {
    sql("INSERT INTO sis_produto_servico_eqp (EQP, NOME_EQP, SIT_REG) VALUES (953, 'SCANNER', 'E')");
    sql("INSERT INTO FISCALZTR_SPED_CODPOSSE (CPOSSE, NOME_POSSE, SIT_REG) VALUES (3, 'POSSE DE TERCEIRO', 'E')");
    sql("INSERT INTO FISCALZTR_SPED_CODPOSSE (CPOSSE, NOME_POSSE, SIT_REG) VALUES (1, 'PROPRIO', 'E')");
    auto &t = relatorio();
    // Shown on its page, whichever page is in front.
    auto visivel = [&t](const char *n) { return !t.filtros->combo(QString::fromLatin1(n))->isHidden(); };
    auto resultado = [&t] { return t.TABGERAL->TabVisible(5) && t.BtImp->isVisible() && t.BTEXCEL->isVisible(); };
    escolher(combo(t, "CMBFABRICANTE"), u"FAB ALFA"_s);
    escolher(combo(t, "CMBMARCA"), u"MARCA X"_s);
    escolher(t.CMBORDENAR, u"Codigo"_s);
    ASSERT_EQ(pesquisar(t), (QStringList{"601", "602"}));
    ASSERT_TRUE(resultado());
    // An equipment, a class and a model narrow the listing and leave the
    // result to print; the class offers the models of the brand chosen.
    escolher(combo(t, "CMBEQUIPAMENTO"), u"IMPRESSORA"_s);
    EXPECT_EQ(codigo(t, "LBLEQP"), u"951"_s);
    EXPECT_EQ(itens(combo(t, "CMBCLASSE")), QStringList{u"LASER"_s});
    EXPECT_FALSE(visivel("CMBMODELO"));
    EXPECT_TRUE(resultado());
    escolher(combo(t, "CMBCLASSE"), u"LASER"_s);
    EXPECT_EQ(codigo(t, "LBLCLPROD"), u"952"_s);
    EXPECT_EQ(itens(combo(t, "CMBMODELO")), QStringList{u"MOD 1"_s});
    EXPECT_TRUE(visivel("CMBMODELO"));
    EXPECT_TRUE(resultado());
    escolher(combo(t, "CMBMODELO"), u"MOD 1"_s);
    EXPECT_EQ(codigo(t, "LBLcMODE"), u"921"_s);
    EXPECT_TRUE(resultado());
    EXPECT_EQ(pesquisar(t), QStringList());  // 601 has no model of its own
    // An equipment without classes: its message, the class and model
    // levels hidden and emptied.
    dlg->limpar();
    combo(t, "CMBEQUIPAMENTO")->addItem(u"SCANNER"_s);
    escolher(combo(t, "CMBEQUIPAMENTO"), u"SCANNER"_s);
    EXPECT_EQ(dlg->textos(),
              QStringList{u"POR FAVOR CADASTRE CLASSE DE EQUIPAMENTO-SUBCOMODITE , RELACIONADAS A ESTE EQUIPAMENTO"_s});
    EXPECT_FALSE(visivel("CMBCLASSE") || visivel("CMBMODELO"));
    EXPECT_TRUE(codigo(t, "LBLCLPROD").isEmpty() && codigo(t, "LBLcMODE").isEmpty());
    // The possession code 3 alone shows the CNPJ, IE and UF boxes.
    auto caixas = [&t] {
        int n = 0;
        for (const char *c : {"TXTCNPJ_POSSE", "TXTIE_POSSE", "TXTUF_POSSE"})
            n += !t.filtros->controle<QLineEdit>(QString::fromLatin1(c))->isHidden();
        return n;
    };
    ASSERT_EQ(caixas(), 0);
    escolher(combo(t, "CMBCODPOSE"), u"POSSE DE TERCEIRO"_s);
    EXPECT_EQ(caixas(), 3);
    escolher(combo(t, "CMBCODPOSE"), u"PROPRIO"_s);
    EXPECT_EQ(caixas(), 0);

    // Views: the analytic one lists only for the grid "NORMAL" or
    // "DETALHADA"; the synthetic one lists once a grouping is ticked.
    escolher(combo(t, "CMBFABRICANTE"), u"FAB BETA"_s);
    const struct {
        bool sintetico, agrupado;
        const char *grade;
        QStringList produtos, mensagens;
    } casos[] = {
        {false, false, "NORMAL", {"603"}, {}},
        {false, false, "DETALHADA", {"603"}, {}},
        {false, false, "RESUMO", {}, {}},
        {true, true, "RESUMO", {"603"}, {}},
        {true, false, "NORMAL", {},
         {u"POR FAVOR INFORME PELO MEMOS 1 TIPO DE AGRUPAMENTO AGRUPAMENTO DESEJADO NA PESQUISA ,PRODUTO OU NOTA FISCAL OU "
          "STATUS DO PROCESSO KORVANDE (SPS), PARA REALIZAR A PESQUISA"_s}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.grade);
        QTest::mouseClick(c.sintetico ? t.OPTSINTETICO : t.OPTANALITICO, Qt::LeftButton);
        t.CHKAGRP_UF->setChecked(c.agrupado);
        t.CMBGRID->setEditText(QString::fromLatin1(c.grade));
        t.ATUALIZAR_PESQUISA();
        t.GRIDDADOS->setRows(1);
        EXPECT_EQ(pesquisar(t), c.produtos);
        EXPECT_EQ(dlg->textos(), c.mensagens);
        EXPECT_EQ(t.BTPESQUISAR->isVisible(), !c.mensagens.isEmpty());
    }
}

// A change of view leaves the result to print and export, as both views
// list the same products; the analytic view lays its lists out afresh.
TEST_P(Servico, AChangeOfViewLeavesTheResultToPrintAndExport) {
    auto &t = relatorio();
    escolher(t.CMBORDENAR, u"Produto"_s);
    ASSERT_EQ(pesquisar(t).size(), 4);
    auto resultado = [&t] {
        return t.TABGERAL->TabVisible(5) && !t.BtImp->isHidden() && !t.BTEXCEL->isHidden() && t.BTPESQUISAR->isHidden();
    };
    ASSERT_TRUE(resultado());
    QTest::mouseClick(t.OPTSINTETICO, Qt::LeftButton);
    EXPECT_TRUE(t.TABGERAL->TabVisible(4));
    EXPECT_TRUE(resultado());
    EXPECT_EQ(t.CMBORDENAR->currentText(), u"Produto"_s);
    // The synthetic view has no printed form: no success is told for a
    // print that prints nothing, and the button stays for the analytic one.
    auto g = std::make_unique<ImpressoraGravadora>(300, 100);
    impressora = g.get();
    setImpressoraAtual(std::move(g));
    dlg->limpar();
    QTest::mouseClick(t.BtImp, Qt::LeftButton);
    EXPECT_EQ(dlg->textos(), QStringList{u"A VISÃO SINTETICA NÃO É IMPRESSA: SELECIONE \"Analitico\" E PESQUISE PARA "
                                         "IMPRIMIR A LISTAGEM"_s});
    EXPECT_TRUE(impressora->itens.isEmpty());
    EXPECT_FALSE(t.BtImp->isHidden());
    QTest::mouseClick(t.OPTANALITICO, Qt::LeftButton);
    EXPECT_FALSE(t.TABGERAL->TabVisible(4));
    EXPECT_TRUE(resultado());
    EXPECT_EQ(t.CMBORDENAR->currentText(), u"Codigo"_s);
}

// The print road: a cancelled printer dialog prints nothing, tells nothing
// and keeps the button; three copies are three listings, each from page 1,
// and one success message; the listing reads the report printer of the
// computer and heads the filter line with the period chosen.
TEST_P(Servico, ThreeCopiesAreThreeListingsAndACancelPrintsNothing) {
    auto &t = relatorio();
    escolher(t.CMBORDENAR, u"Codigo"_s);
    escolher(t.CMBFILTRO, u"Data Atualiz"_s);
    escolher(t.CMBDATA, u"MES/ANO"_s);
    QTest::keyClicks(t.MSKDATA, "032021");
    ASSERT_EQ(pesquisar(t), (QStringList{"601", "603"}));
    dlg->impressora.clear();
    QTest::mouseClick(t.BtImp, Qt::LeftButton);
    EXPECT_TRUE(impressora->itens.isEmpty());
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_FALSE(t.BtImp->isHidden());
    dlg->impressora = u"HP"_s;
    dlg->copias = 3;
    QTest::mouseClick(t.BtImp, Qt::LeftButton);
    EXPECT_EQ(t.LBLPRINT, u"HP"_s);
    EXPECT_EQ(dlg->textos(), QStringList{u"Relatorios Impressos Com Sucesso !!!!"_s});
    EXPECT_EQ(impressora->documentos, 3);
    EXPECT_TRUE(t.BtImp->isHidden());
    int filtros = 0, contagens = 0, maiorPagina = 0;
    for (const auto &i : impressora->itens) {
        filtros += i.texto == u"Filtro.: Data Atualiz MES/ANO 03/2021"_s;
        contagens += i.texto == u"Foram selecionados >> 2 Items"_s;
        maiorPagina = std::max(maiorPagina, i.pagina);
    }
    EXPECT_EQ(filtros, 3);
    EXPECT_EQ(contagens, 3);
    EXPECT_EQ(maiorPagina, 1) << "each copy numbered from page 1";
}

TEST_P(Servico, FiftySevenRowsPrintOnTwoPagesAndTheGridExports) {
    for (int i = 1; i <= 53; ++i)
        sql(u"INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES (%1, %2, "
            "'SERVICO DE NOME BEM MAIS COMPRIDO QUE TRINTA %1', 'S', 'E')"_s.arg(700 + i)
                .arg(700 + i));
    // A device tall enough for the listing's 72 lines a page.
    auto g = std::make_unique<ImpressoraGravadora>(300, 100);
    impressora = g.get();
    setImpressoraAtual(std::move(g));
    auto &t = relatorio();
    escolher(t.CMBORDENAR, u"Codigo"_s);
    EXPECT_EQ(pesquisar(t).size(), 57);
    dlg->limpar();
    QTest::mouseClick(t.BtImp, Qt::LeftButton);
    EXPECT_EQ(dlg->textos(), QStringList{u"Relatorios Impressos Com Sucesso !!!!"_s});
    // The first page holds 56 one-line rows; the fixture's return mode
    // "RESTRITO" takes its row onto a second line, so 55 rows fit.
    int ultimaPagina = 0, pagina55 = 0, pagina56 = 0, seis = 0;
    for (const auto &i : impressora->itens) {
        ultimaPagina = std::max(ultimaPagina, i.pagina);
        if (i.texto == u"000751"_s) pagina55 = i.pagina;  // item 55
        if (i.texto == u"000752"_s) pagina56 = i.pagina;  // item 56
        if (i.texto == u"000123"_s) EXPECT_EQ(i.coluna(), 6);
        if (i.texto.startsWith(u"SERVICO DE NOME"_s)) EXPECT_EQ(i.texto.size(), 30);
        if (i.texto == u"Nome do Produto"_s) seis += i.pontos == 6;
    }
    EXPECT_EQ(ultimaPagina, 2);
    EXPECT_EQ(pagina55, 1);
    EXPECT_EQ(pagina56, 2);
    EXPECT_EQ(seis, 2);
    const QString texto = paginas().join('\n');
    EXPECT_TRUE(texto.contains(u"Relatorio .: PADRÃO-GERAL - Ordenadas Por .: Codigo"_s));

    // A return mode longer than its four columns pushes the manufacturer
    // and what follows onto a second line: the page budget counts it, so
    // each page breaks with its own captions and the number its sheet has.
    for (int r = 1; r < t.GRIDDADOS->Rows(); ++r) t.GRIDDADOS->setTextMatrix(r, 8, u"DEVOLVE"_s);
    impressora->itens.clear();
    t.BtImp->show();
    QTest::mouseClick(t.BtImp, Qt::LeftButton);
    QMap<int, int> numeroDaFolha, legendas;  // sheet -> the number its footer prints, its captions
    bool rodape = false;
    for (const auto &i : impressora->itens) {
        if (rodape) numeroDaFolha[i.pagina] = i.texto.trimmed().toInt();
        rodape = i.texto == u"Pág .:"_s;
        if (i.texto == u"Nome do Produto"_s) ++legendas[i.pagina];
    }
    ASSERT_GE(numeroDaFolha.size(), 2);
    for (auto f = numeroDaFolha.cbegin(); f != numeroDaFolha.cend(); ++f) {
        EXPECT_EQ(f.value(), f.key()) << "sheet " << f.key();
        EXPECT_EQ(legendas.value(f.key()), 1) << "sheet " << f.key();
    }

    const ExportacaoDeTeste exportacao(t.BTEXCEL);
    const QStringList &abertos = exportacao.abertos;
    ASSERT_EQ(abertos.size(), 1);
    LeitorXlsx x(abertos[0]);
    ASSERT_TRUE(x.ok);
    EXPECT_EQ(x.texto("B1"), u"RELATORIO DEREC"_s);
    EXPECT_EQ(x.texto("F3"), u"CLASSE DO PRODUT0"_s);
    EXPECT_EQ(x.maiorColuna, 12);
}

// The listing prints the grid as it stands: a row without its code is
// counted but not printed, the department is cut to nine letters, and the
// report line carries the key of the chosen sector.
TEST_P(Servico, ARowWithoutItsCodeIsCountedNotPrintedAndTheSectorNamesTheKey) {
    auto g = std::make_unique<ImpressoraGravadora>(300, 100);
    impressora = g.get();
    setImpressoraAtual(std::move(g));
    auto &t = relatorio();
    escolher(t.CMBORDENAR, u"Codigo"_s);
    ASSERT_EQ(pesquisar(t).size(), 4);
    const QString codigo3 = t.GRIDDADOS->TextMatrix(3, 1);
    t.GRIDDADOS->setTextMatrix(2, 1, QString());
    t.GRIDDADOS->setTextMatrix(1, 9, u"DEPARTAMENTO"_s);
    dlg->limpar();
    QTest::mouseClick(t.BtImp, Qt::LeftButton);
    EXPECT_EQ(dlg->textos(), QStringList{u"Relatorios Impressos Com Sucesso !!!!"_s});
    EXPECT_FALSE(t.BtImp->isVisible());
    int colunaItem = -1;
    for (const auto &i : impressora->itens)
        if (i.texto == u"Item"_s) colunaItem = i.coluna();
    QStringList numeros, textos;
    for (const auto &i : impressora->itens) {
        textos << i.texto;
        if (i.coluna() == colunaItem && !i.texto.isEmpty() && i.texto.toInt() > 0 && i.texto.size() < 4)
            numeros << i.texto.trimmed();
    }
    EXPECT_EQ(numeros, (QStringList{"1", "3", "4"}));
    EXPECT_TRUE(textos.contains(u"DEPARTAME"_s));
    EXPECT_FALSE(textos.contains(u"DEPARTAMENTO"_s));
    EXPECT_TRUE(textos.contains(u"%1"_s.arg(codigo3.toInt(), 6, 10, QLatin1Char('0'))));
    EXPECT_TRUE(paginas().join('\n').contains(u"Relatorio .: PADRÃO-GERAL - Ordenadas Por .: Codigo"_s));

    // The sector alone.
    escolher(combo(t, "CMBNOME_DEPTO"), u"TECNICO"_s);
    escolher(combo(t, "CMBNOME_SETOR"), u"OFICINA"_s);
    ASSERT_FALSE(pesquisar(t).isEmpty());
    impressora->itens.clear();
    QTest::mouseClick(t.BtImp, Qt::LeftButton);
    EXPECT_TRUE(paginas().join('\n').contains(u"Relatorio .: PADRÃO-+SETOR - Ordenadas Por .: Codigo"_s));
}

// The first fill shows the five levels of the product formation, the brand
// and class lists empty; the brand's code label stands hidden until a
// manufacturer fills its list, and a manufacturer not found hides the level.
TEST_P(Servico, TheFirstFillShowsEveryFormationLevelWithTheBrandCodeHidden) {
    auto &t = relatorio();
    auto nivel = [&t](const char *c) {
        const QString n = QString::fromLatin1(c);
        return !t.filtros->combo(n)->isHidden() && !t.filtros->legenda(n)->isHidden();
    };
    for (const char *c : {"CMBFABRICANTE", "CMBMARCA", "CMBEQUIPAMENTO", "CMBCLASSE", "CMBMODELO"}) EXPECT_TRUE(nivel(c)) << c;
    // Each level's caption label by its own name.
    const struct {
        const char *combo, *legenda;
    } legendas[] = {{"CMBFABRICANTE", "LBLMFABRICANTE"}, {"CMBMARCA", "LBLMMARCA"}, {"CMBEQUIPAMENTO", "LBLMEQP"},
                    {"CMBCLASSE", "LBLMCLASSE"},         {"CMBMODELO", "LBLMMODELO"}};
    for (const auto &l : legendas)
        EXPECT_EQ(t.filtros->legenda(QString::fromLatin1(l.combo))->objectName(), QString::fromLatin1(l.legenda)) << l.combo;
    EXPECT_EQ(combo(t, "CMBMARCA")->count(), 0);
    EXPECT_EQ(combo(t, "CMBCLASSE")->count(), 0);
    EXPECT_TRUE(t.filtros->rotuloVisivel(u"LBLcMAR"_s)->isHidden());
    EXPECT_FALSE(t.filtros->rotuloVisivel(u"LBLcFABR"_s)->isHidden());
    // The return mode stands in its own frame on the information page.
    QGroupBox *devolucao = t.quadroDaTela(u"FRADEVOLUÇÃO"_s);
    ASSERT_TRUE(devolucao);
    EXPECT_EQ(devolucao->title(), u"DEVOLUÇÃO MATERIAL"_s);
    EXPECT_TRUE(devolucao->isAncestorOf(combo(t, "CMBDEVOLUCAOMATERIAL")));
    escolher(combo(t, "CMBFABRICANTE"), u"FAB ALFA"_s);
    EXPECT_TRUE(nivel("CMBMARCA"));
    EXPECT_FALSE(t.filtros->rotuloVisivel(u"LBLcMAR"_s)->isHidden());
    sql("UPDATE SIS_PRODUTO_FABR SET SIT_REG = 'X' WHERE cFABR = 902");
    combo(t, "CMBFABRICANTE")->addItem(u"FAB BETA"_s);
    escolher(combo(t, "CMBFABRICANTE"), u"FAB BETA"_s);
    EXPECT_FALSE(nivel("CMBMARCA") || nivel("CMBEQUIPAMENTO") || nivel("CMBCLASSE") || nivel("CMBMODELO"));
    EXPECT_TRUE(codigo(t, "LBLcFABR").isEmpty());
    // Another report refills the lists and leaves the levels as they were.
    escolher(t.CMBOPCAO, u"370-CADASTRO SERVIÇO"_s);
    EXPECT_TRUE(nivel("CMBFABRICANTE"));
    EXPECT_FALSE(nivel("CMBMARCA") || nivel("CMBEQUIPAMENTO") || nivel("CMBCLASSE") || nivel("CMBMODELO"));
    EXPECT_EQ(itens(combo(t, "CMBFABRICANTE")), QStringList{u"FAB ALFA"_s});
}

// The block names a product for the print alone: a look-up that finds
// nothing brings the inputs back and leaves the product found before in its
// labels; the eraser drops it.
// The found product's name and part number take their font size from
// their length; a product without a part number keeps the size the label
// had (the column holds no part number over 30 characters).
TEST_P(Servico, TheFoundProductsNameAndPartNumberSizeByLength) {
    const struct {
        int nome, pn, pontosNome, pontosPn;  // pn 0: no part number; pontosPn 0: the size before
    } casos[] = {{10, 8, 24, 24}, {11, 9, 20, 18}, {20, 12, 20, 18}, {21, 13, 18, 10},
                 {30, 30, 18, 10}, {31, 0, 8, 0}};
    int codigo = 800;
    for (const auto &c : casos) {
        ++codigo;
        sql(u"INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES (%1, %1, '%2', 'S', 'E')"_s
                .arg(codigo)
                .arg(QString(c.nome, u'N')));
        if (c.pn)
            sql(u"INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) VALUES (%1, '%2', 'E')"_s.arg(codigo).arg(
                QString(c.pn, u'P')));
    }
    auto &t = relatorio();
    PainelProduto &b = *t.produto;
    b.BTAPAGADOR_Click();
    b.OPTTIPO_SERVICO_Click();
    codigo = 800;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        const int antes = b.LBLPNCLIENTE->font().pointSize();
        b.TXTCODPECA->setText(QString::number(++codigo));
        b.EXIBIR_TELA_PRODUTO();
        ASSERT_EQ(b.LBLCODPROD, QString::number(codigo));
        EXPECT_EQ(b.LBLPRODUTO->font().pointSize(), c.pontosNome);
        EXPECT_EQ(b.LBLPNCLIENTE->text().size(), c.pn);
        EXPECT_EQ(b.LBLPNCLIENTE->font().pointSize(), c.pontosPn ? c.pontosPn : antes);
    }
}

TEST_P(Servico, ALookUpThatFindsNothingKeepsTheProductFoundBefore) {
    auto &t = relatorio();
    PainelProduto &b = *t.produto;
    b.BTAPAGADOR_Click();
    b.OPTTIPO_SERVICO_Click();
    b.TXTCODPECA->setText(u"123"_s);
    b.EXIBIR_TELA_PRODUTO();
    ASSERT_EQ(b.LBLCODPROD, u"601"_s);
    EXPECT_TRUE(t.BTPESQUISAR->isVisible());
    dlg->limpar();
    b.TXTCODPECA->setText(u"999"_s);
    b.EXIBIR_TELA_PRODUTO();
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS"_s});
    EXPECT_TRUE(b.FRAPRODUTO->isVisible());
    EXPECT_FALSE(b.FRAPRODUTO_SELECIONADO->isVisible());
    EXPECT_EQ(b.LBLCODPROD, u"601"_s);
    EXPECT_EQ(b.LBLCODIGO->text(), u"123"_s);
    EXPECT_EQ(b.LBLPRODUTO->text(), u"REPARO DE PLACA"_s);
    EXPECT_EQ(b.TXTCODPECA->text(), u"999"_s);
    b.BTAPAGADOR_Click();
    EXPECT_TRUE(b.LBLCODPROD.isEmpty() && b.LBLCODIGO->text().isEmpty() && b.LBLPRODUTO->text().isEmpty());
}

KORV_NOS_DOIS_MOTORES(Servico);

class Administracao : public RelatoriosTeste {
protected:
    void TearDown() override {
        fecharTela<SIS_FRMRELATORIO_CADASTRO_ADM>();
        RelatoriosTeste::TearDown();
    }
};

TEST_P(Administracao, AValidSearchHidesTheButtonAndLoadsNothing) {
    fecharTela<SIS_FRMRELATORIO_CADASTRO_ADM>();
    auto &t = tela<SIS_FRMRELATORIO_CADASTRO_ADM>();
    t.show();
    escolher(t.CMBSEL, u"ADM-RELATORIOS ADMINISTRATIVOS"_s);
    escolher(t.CMBOPCAO, u"371-CADASTRO ADMINISTRATIVO"_s);
    EXPECT_EQ(t.CMBTIPORAZAO->count(), 0);
    EXPECT_TRUE(t.TABGERAL->TabVisible(0) && t.TABGERAL->TabVisible(1));
    EXPECT_FALSE(t.TABGERAL->TabVisible(2));
    EXPECT_FALSE(t.BTPESQUISAR->isVisible());
    t.BTPESQUISAR->show();
    const quint64 antes = comandosExecutados();
    dlg->limpar();
    QTest::mouseClick(t.BTPESQUISAR, Qt::LeftButton);
    EXPECT_EQ(comandosExecutados(), antes);
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_FALSE(t.BTPESQUISAR->isVisible());
    EXPECT_FALSE(t.BtImp->isVisible() || t.BTEXCEL->isVisible() || t.TABGERAL->TabVisible(2));
    // The synthetic view without a grouping box is refused and keeps the button.
    t.BTPESQUISAR->show();
    QTest::mouseClick(t.OPTSINTETICO, Qt::LeftButton);
    QTest::mouseClick(t.BTPESQUISAR, Qt::LeftButton);
    EXPECT_EQ(dlg->textos().size(), 1);
    EXPECT_TRUE(t.BTPESQUISAR->isVisible());
}

// "&Ajuda" does nothing on this report: no help hub opens and the context
// stays as it was.
TEST_P(Administracao, TheHelpButtonDoesNothing) {
    fecharTela<SIS_FRMRELATORIO_CADASTRO_ADM>();
    auto &t = tela<SIS_FRMRELATORIO_CADASTRO_ADM>();
    t.show();
    bool aberta = false;
    registrarTela(QStringLiteral("SIS_FRMAJUDA"), [&] { aberta = true; });
    TELA_ORIGEM.clear();
    dlg->limpar();
    t.BTAJUDA->click();
    registrarTela(QStringLiteral("SIS_FRMAJUDA"), [] {});
    EXPECT_FALSE(aberta);
    EXPECT_EQ(TELA_ORIGEM, QString());
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
}

// A cancel empties the entity choice alone: the name and kind texts and the
// entity's keys go, the chosen name's label and the grouping box that the
// choice hid stay as they were, and the address labels are not touched.
TEST_P(Administracao, ACancelEmptiesOnlyTheEntityChoice) {
    fecharTela<SIS_FRMRELATORIO_CADASTRO_ADM>();
    auto &t = tela<SIS_FRMRELATORIO_CADASTRO_ADM>();
    t.show();
    escolher(t.CMBSEL, u"ADM-RELATORIOS ADMINISTRATIVOS"_s);
    escolher(t.CMBOPCAO, u"371-CADASTRO ADMINISTRATIVO"_s);
    // As the entity choice leaves them.
    t.CMBRAZAOSOCIAL->setEditText(u"ACME LTDA"_s);
    t.LBLCRS = u"5"_s;
    t.LBLCMZ = u"4"_s;
    t.LBLTIPOCST_RS = u"MATRIZ + FILIAL"_s;
    t.LBLRAZAOSOCIAL->setText(u"ACME LTDA"_s);
    t.CHKAGRP_RAZAO->hide();
    t.LBLCUF = u"35"_s;
    t.FRARAZAOSOCIAL->hide();
    t.FRAMOSTRARRS->show();
    t.BTCANCELAR_Click();
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_TRUE(t.CMBRAZAOSOCIAL->currentText().isEmpty() && t.CMBTIPORAZAO->currentText().isEmpty());
    EXPECT_TRUE(t.LBLCRS.isEmpty() && t.LBLCMZ.isEmpty() && t.LBLTIPOCST_RS.isEmpty() && t.LBLNIVELATUAL.isEmpty());
    EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), u"ACME LTDA"_s);
    EXPECT_TRUE(t.CHKAGRP_RAZAO->isHidden());
    EXPECT_EQ(t.LBLCUF, u"35"_s);
    EXPECT_TRUE(t.FRAMOSTRARRS->isHidden());
}

KORV_NOS_DOIS_MOTORES(Administracao);

}  // namespace
