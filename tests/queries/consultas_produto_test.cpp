// The services and stock queries: the product block's direct look-up (the
// stock query starts each report on service products by client part
// number), report 48 of the pending-items process asking for a product,
// the view options acting on the grouping page, the period cleared on its
// caption, and failures under each screen's own codes.
#include "platform/tabstrip.h"
#include "produtos/consulta_produto_tela.h"
#include "queries/consulta_estoque.h"
#include "queries/consulta_servico.h"
#include "queries/ligar.h"
#include "reports/common/filtros_estoque.h"
#include "reports/common/filtros_servico.h"
#include "reports/common/painel_produto.h"
#include "reports/relatorios_fixture.h"
#include "support/ordem_tab.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "ui/painel_pesquisa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

struct MembroProduto {
    const PerfilRelatorio &(*perfil)();
    const char *prefixo;
    QStringList abas;
};

const MembroProduto membrosProduto[] = {
    {perfilConsultaServico, "S712",
     {u"Pesquisa Relestq"_s, u"Filtrar Detalhes"_s, u"Fiscal"_s, u"Informacoes"_s, u"Relatorio Sintético"_s,
      u"RESULTADO PESQUISA"_s}},
    {perfilConsultaEstoque, "S723",
     {u"Pesquisa Relestq"_s, u"Busca e Pesquisa"_s, u"Fiscal"_s, u"Informacoes"_s, u"Relatorio Sintético"_s,
      u"RESULTADO PESQUISA"_s}},
};

class ConsultasProduto : public RelatoriosTeste {
protected:
    void SetUp() override {
        ligarConsultas();
        RelatoriosTeste::SetUp();
        if (IsSkipped()) return;
        // A service product with a client part number, a commerce product with another.
        sql("INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES (601, 2001, 'REPARO PLACA', 'S', 'E')");
        sql("INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES (602, 2002, 'FONTE 12V', 'E', 'E')");
        sql("INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) VALUES (601, 'PN-S1', 'E')");
        sql("INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) VALUES (602, 'PN-C1', 'E')");
    }
    void TearDown() override {
        fecharTela<SIS_FRMCSTA_CADASTRO_SERVICO>();
        fecharTela<SIS_FRMCSTA_CADASTRO_ESTOQUE>();
        RelatoriosTeste::TearDown();
    }
    // The query opened afresh by its class name, as its panel entry opens it.
    TelaRelatorio &abrir(const PerfilRelatorio &p) {
        const bool estoque = &p == &perfilConsultaEstoque();
        if (estoque) fecharTela<SIS_FRMCSTA_CADASTRO_ESTOQUE>();
        else fecharTela<SIS_FRMCSTA_CADASTRO_SERVICO>();
        EXPECT_TRUE(abrirTela(p.classe));
        TelaRelatorio *t = estoque ? static_cast<TelaRelatorio *>(Global<SIS_FRMCSTA_CADASTRO_ESTOQUE>::se_existe())
                                   : Global<SIS_FRMCSTA_CADASTRO_SERVICO>::se_existe();
        return *t;
    }
    // The query in its report mode, under the pending-items process when asked
    // (moved into the query's procedure, as a catalogue that gives it that
    // operation), else under its own operation.
    TelaRelatorio &relatorio(const PerfilRelatorio &p, const QString &nome, bool pendencias) {
        if (pendencias) sql("UPDATE korvande_doc_pse_processo SET PRC = ? WHERE PSE = 2804", {p.cfs});
        TelaRelatorio &t = abrir(p);
        escolher(t.CMBSEL, pendencias ? u"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO"_s : p.processos.value(0).second);
        escolher(t.CMBOPCAO, nome);
        return t;
    }
    static PainelProduto &produto(TelaRelatorio &t) { return *t.findChild<PainelProduto *>(); }
    // Types into a box of the block and presses Enter, as the user does.
    static void digitarEnter(QLineEdit *caixa, const QString &texto) {
        QTest::keyClicks(caixa, texto);
        QTest::keyClick(caixa, Qt::Key_Return);
    }
    static QStringList abasVisiveis(const TelaRelatorio &t) {
        QStringList l;
        for (int i = 0; i < t.TABGERAL->Tabs(); ++i)
            if (t.TABGERAL->TabVisible(i)) l << t.TABGERAL->TabCaption(i);
        return l;
    }
};

// The stock query: every report starts on service products searched by
// client part number; the number typed and Enter shows the product and
// offers the search; another report brings the search inputs to the front
// again, the product chosen still chosen behind them; a commerce product's
// number is not found, and the product chosen before stays chosen.
TEST_P(ConsultasProduto, StockQueryFindsAServiceProductByItsClientPartNumber) {
    TelaRelatorio &t = relatorio(perfilConsultaEstoque(), u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s, false);
    PainelProduto &b = produto(t);
    EXPECT_TRUE(b.FRAPRODUTO->isVisible());
    EXPECT_FALSE(b.FRAPRODUTO_SELECIONADO->isVisible());
    EXPECT_EQ(b.FRAPRODUTO->title(), u"PRODUTO"_s);
    EXPECT_TRUE(b.OPTTIPO_SERVICO->isChecked());
    EXPECT_TRUE(b.OPTBUSCA_PNCLIENTE->isChecked());
    EXPECT_EQ(b.LBLMCSTPNPRODUTO->text(), u"PN CLIENTE"_s);
    EXPECT_TRUE(b.TXTPNCLIENTE->isVisible());
    EXPECT_FALSE(b.TXTCODPECA->isVisible());
    EXPECT_EQ(t.focusWidget(), b.TXTPNCLIENTE) << "the typing cursor waits in the part-number box";
    EXPECT_FALSE(t.BTPESQUISAR->isVisible());

    dlg->limpar();
    digitarEnter(b.TXTPNCLIENTE, u"pn-s1"_s);
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(b.LBLCODPROD, u"601"_s);
    EXPECT_EQ(b.LBLCODIGO->text(), u"2001"_s);
    EXPECT_EQ(b.LBLPRODUTO->text(), u"REPARO PLACA"_s);
    EXPECT_EQ(b.LBLPNCLIENTE->text(), u"PN-S1"_s);
    EXPECT_TRUE(b.FRAPRODUTO_SELECIONADO->isVisible());
    EXPECT_FALSE(b.FRAPRODUTO->isVisible());
    EXPECT_TRUE(t.BTPESQUISAR->isVisible());

    // Another report: the search inputs in front, the product still chosen
    // with its labels, its frame behind them.
    escolher(t.CMBOPCAO, u"46-PENDENCIAS FISCAIS"_s);
    EXPECT_EQ(b.LBLCODPROD, u"601"_s);
    EXPECT_EQ(b.LBLPRODUTO->text(), u"REPARO PLACA"_s);
    EXPECT_EQ(b.LBLPNCLIENTE->text(), u"PN-S1"_s);
    EXPECT_TRUE(b.FRAPRODUTO->isVisible());
    const QPoint meio = b.bloco->rect().center();
    EXPECT_TRUE(b.FRAPRODUTO->isAncestorOf(b.bloco->childAt(meio)) || b.bloco->childAt(meio) == b.FRAPRODUTO);
    EXPECT_TRUE(b.TXTPNCLIENTE->text().isEmpty());
    EXPECT_EQ(t.focusWidget(), b.TXTPNCLIENTE);

    // A commerce product's number is not a service product's: the search
    // inputs stay, the product found before stays in the labels.
    dlg->limpar();
    digitarEnter(b.TXTPNCLIENTE, u"PN-C1"_s);
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO O PN DO CLIENTE PESQUISADO NA TABELA DE PRODUTOS"_s});
    EXPECT_EQ(b.LBLCODPROD, u"601"_s);
    EXPECT_EQ(b.LBLCODIGO->text(), u"2001"_s);
    EXPECT_EQ(b.LBLPRODUTO->text(), u"REPARO PLACA"_s);
    EXPECT_FALSE(b.FRAPRODUTO_SELECIONADO->isVisible());
    EXPECT_TRUE(b.FRAPRODUTO->isVisible());

    // The mode options keep their places whichever value box a mode shows.
    const auto lugares = [&b] {
        QCoreApplication::processEvents();
        return QList<int>{b.OPTBUSCA_CODIGO->x(), b.OPTBUSCA_PNCLIENTE->x(), b.OPTBUSCA_NOME->x()};
    };
    const QList<int> noPn = lugares();
    b.OPTBUSCA_CODIGO_Click();
    EXPECT_EQ(lugares(), noPn);
    b.OPTBUSCA_NOME_Click();
    EXPECT_EQ(lugares(), noPn);
    b.OPTBUSCA_PNCLIENTE_Click();

    // The services query keeps the block as it is: commerce products by code.
    TelaRelatorio &s = relatorio(perfilConsultaServico(), u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s, false);
    PainelProduto &bs = produto(s);
    EXPECT_EQ(bs.FRAPRODUTO->title(), u"ESTOQUE"_s);
    EXPECT_TRUE(bs.OPTTIPO_COMERCIO->isChecked());
    EXPECT_TRUE(bs.OPTBUSCA_CODIGO->isChecked());
    EXPECT_TRUE(bs.FRAPRODUTO->isVisible());
    // The code mode as it opens: the code box and its tip, not the other box.
    EXPECT_TRUE(bs.TXTCODPECA->isVisible());
    EXPECT_TRUE(bs.LBLMCSTCODIGO->isVisible());
    EXPECT_FALSE(bs.TXTPNCLIENTE->isVisible());
    EXPECT_FALSE(bs.LBLMCSTPNPRODUTO->isVisible());
    digitarEnter(bs.TXTCODPECA, u"2002"_s);
    EXPECT_EQ(bs.LBLCODPROD, u"602"_s);
    EXPECT_TRUE(s.BTPESQUISAR->isVisible());
    // A code not found: the message and the search inputs, the product
    // found before kept in the labels.
    bs.BTAPAGADOR_Click();
    digitarEnter(bs.TXTCODPECA, u"2002"_s);
    dlg->limpar();
    bs.TXTCODPECA->clear();
    digitarEnter(bs.TXTCODPECA, u"9999"_s);
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS"_s});
    EXPECT_EQ(bs.LBLCODPROD, u"602"_s);
    EXPECT_EQ(bs.LBLPRODUTO->text(), u"FONTE 12V"_s);
    EXPECT_TRUE(bs.FRAPRODUTO->isVisible());
    EXPECT_FALSE(bs.FRAPRODUTO_SELECIONADO->isVisible());

    // Back to the code from the name: the code box goes first in the tab
    // order, the focus left on the option.
    bs.OPTBUSCA_NOME_Click();
    EXPECT_FALSE(teste::primeiroNaOrdemDaJanela(bs.TXTCODPECA));
    bs.OPTBUSCA_CODIGO->setFocus();
    bs.OPTBUSCA_CODIGO_Click();
    EXPECT_TRUE(teste::primeiroNaOrdemDaJanela(bs.TXTCODPECA));
    EXPECT_EQ(s.focusWidget(), bs.OPTBUSCA_CODIGO);
}

// The code search compares the whole code typed, untrimmed, with the
// product's code, on both engines: a text with more than the digits, or
// none at all, finds no product (a server would read "2001A" as 2001 and an
// empty text as 0).
TEST_P(ConsultasProduto, TheCodeSearchFindsOnlyTheWholeCodeTyped) {
    sql("INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES (603, 0, 'SEM CODIGO', 'E', 'E')");
    const struct {
        const char *digitado, *codprod;
    } casos[] = {
        {"2002", "602"}, {"02002", "602"}, {"2002A", ""}, {"A2002", ""}, {"2002 ", ""}, {"", ""}, {"0", "603"},
    };
    for (const MembroProduto &m : membrosProduto) {
        const PerfilRelatorio &p = m.perfil();
        SCOPED_TRACE(p.nomeTela.toStdString());
        TelaRelatorio &t = relatorio(p, u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s, false);
        PainelProduto &b = produto(t);
        b.OPTBUSCA_CODIGO_Click();
        b.OPTTIPO_COMERCIO_Click();
        for (const auto &c : casos) {
            SCOPED_TRACE(c.digitado);
            b.BTAPAGADOR_Click();
            dlg->limpar();
            digitarEnter(b.TXTCODPECA, QString::fromUtf8(c.digitado));
            EXPECT_EQ(b.LBLCODPROD, QString::fromUtf8(c.codprod));
            if (*c.codprod) EXPECT_TRUE(dlg->textos().isEmpty());
            else EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS"_s});
        }
    }
}

// The product lookup opened from either query is told the query's display
// name, which is on no list of its callers: confirming a product there
// leaves the query's block, its product key and its frames as they were.
TEST_P(ConsultasProduto, TheProductLookupHandsNothingBackToAQuery) {
    const struct {
        const PerfilRelatorio &(*perfil)();
        const char *chamadora;
    } casos[] = {{perfilConsultaServico, "CONSULTA CADSERVICO"}, {perfilConsultaEstoque, "CSTA CADESTOQUE"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.chamadora);
        TelaRelatorio &t = relatorio(c.perfil(), u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s, false);
        PainelProduto &b = produto(t);
        QString chamadora;
        bool aberta = false;
        dlg->aoAbrir(u"SIS_FRMACESSO_CSTPRODUTO"_s, [&](QDialog *d) {
            aberta = true;
            chamadora = TELA_CHAMADORA;
            auto *l = static_cast<SIS_FRMACESSO_CSTPRODUTO *>(d);
            l->LBLCODPROD = u"601"_s;
            l->LBLCODIGO->setText(u"2001"_s);
            l->LBLPRODUTO->setText(u"REPARO PLACA"_s);
            l->BTCONFIRMAR_Click();
            return 0;
        });
        QTest::mouseClick(b.BTCSTPRODUTO, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(aberta);
        EXPECT_EQ(chamadora, QString::fromUtf8(c.chamadora));
        EXPECT_TRUE(b.LBLCODPROD.isEmpty());
        EXPECT_TRUE(b.LBLCODIGO->text().isEmpty());
        EXPECT_TRUE(b.LBLPRODUTO->text().isEmpty());
        EXPECT_FALSE(b.FRAPRODUTO->isHidden());
        EXPECT_TRUE(b.FRAPRODUTO_SELECIONADO->isHidden());
        EXPECT_FALSE(t.BTPESQUISAR->isVisible());
    }
}

// The product look-up of either query, in each search mode: one statement
// asking for no order, the first row returned taken; a product with two
// client part numbers is found with no message.
TEST_P(ConsultasProduto, TheProductLookUpAsksForNoOrder) {
    sql("INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) VALUES (601, 'PN-S2', 'E')");
    for (const MembroProduto &m : membrosProduto) {
        SCOPED_TRACE(m.prefixo);
        TelaRelatorio &t = relatorio(m.perfil(), u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s, false);
        PainelProduto &b = produto(t);
        b.OPTTIPO_SERVICO_Click();
        const struct {
            void (PainelProduto::*modo)();
            QLineEdit *PainelProduto::*caixa;
            const char *texto;
        } casos[] = {{&PainelProduto::OPTBUSCA_CODIGO_Click, &PainelProduto::TXTCODPECA, "2001"},
                     {&PainelProduto::OPTBUSCA_NOME_Click, &PainelProduto::TXTPNCLIENTE, "REPARO PLACA"},
                     {&PainelProduto::OPTBUSCA_PNCLIENTE_Click, &PainelProduto::TXTPNCLIENTE, "PN-S2"}};
        for (const auto &c : casos) {
            SCOPED_TRACE(c.texto);
            b.BTAPAGADOR_Click();
            (b.*c.modo)();
            dlg->limpar();
            digitarEnter(b.*c.caixa, QString::fromUtf8(c.texto));
            EXPECT_TRUE(dlg->textos().isEmpty());
            EXPECT_EQ(b.LBLCODPROD, u"601"_s);
            EXPECT_FALSE(TEXTO_SQL.contains(u"ORDER BY"_s, Qt::CaseInsensitive)) << TEXTO_SQL.toStdString();
        }
    }
}

// The two boxes of the product block: a comma never goes in, a point only
// into the name or part-number box. The chosen product's name and part
// number take a font size by their length; a null value keeps the size.
TEST_P(ConsultasProduto, TheProductBoxesRefuseTheirKeysAndTheLabelsSizeByLength) {
    TelaRelatorio &t = relatorio(perfilConsultaServico(), u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s, false);
    PainelProduto &b = produto(t);
    b.OPTBUSCA_CODIGO_Click();
    QTest::keyClicks(b.TXTCODPECA, u"1,2.3"_s);
    EXPECT_EQ(b.TXTCODPECA->text(), u"123"_s);
    b.OPTBUSCA_NOME_Click();
    QTest::keyClicks(b.TXTPNCLIENTE, u"a,b.c"_s);
    EXPECT_EQ(b.TXTPNCLIENTE->text(), u"AB.C"_s);

    const struct {
        int caracteres, nome, pn;  // pn 0: the size stays
    } tamanhos[] = {{8, 24, 24}, {9, 24, 18}, {10, 24, 18}, {11, 20, 18}, {12, 20, 18}, {13, 20, 10},
                    {20, 20, 10}, {21, 18, 10}, {30, 18, 10}, {31, 8, 0}};
    for (const auto &c : tamanhos) {
        const QString texto(c.caracteres, QLatin1Char('X'));
        sql("INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES (?, ?, ?, 'E', 'E')",
            {700 + c.caracteres, 3000 + c.caracteres, texto});
        // The part-number column holds 30 characters: the longest name has none.
        if (c.caracteres <= 30)
            sql("INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) VALUES (?, ?, 'E')",
                {700 + c.caracteres, texto});
    }
    // A product with neither a name nor a part number.
    sql("INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, TC, SIT_REG) VALUES (799, 3099, 'E', 'E')");
    b.OPTBUSCA_CODIGO_Click();
    for (const auto &c : tamanhos) {
        SCOPED_TRACE(c.caracteres);
        QFont f = b.LBLPNCLIENTE->font();
        f.setPointSize(13);
        b.LBLPNCLIENTE->setFont(f);
        b.BTAPAGADOR_Click();
        digitarEnter(b.TXTCODPECA, QString::number(3000 + c.caracteres));
        ASSERT_EQ(b.LBLCODPROD, QString::number(700 + c.caracteres));
        EXPECT_EQ(b.LBLPRODUTO->font().pointSize(), c.nome);
        EXPECT_EQ(b.LBLPNCLIENTE->font().pointSize(), c.pn ? c.pn : 13);
    }
    b.BTAPAGADOR_Click();
    digitarEnter(b.TXTCODPECA, u"3099"_s);
    ASSERT_EQ(b.LBLCODPROD, u"799"_s);
    EXPECT_TRUE(b.LBLPRODUTO->text().isEmpty() && b.LBLPNCLIENTE->text().isEmpty());
    EXPECT_EQ(b.LBLPRODUTO->font().pointSize(), 8);
    EXPECT_EQ(b.LBLPNCLIENTE->font().pointSize(), 13);
}

// Report 48 of the pending-items process asks for a product, not for an
// entity; with one it passes, whatever the variant, hides the search button
// and loads nothing.
TEST_P(ConsultasProduto, Report48AsksForAProductAndAValidSearchLoadsNothing) {
    for (const MembroProduto &m : membrosProduto) {
        const PerfilRelatorio &p = m.perfil();
        SCOPED_TRACE(p.nomeTela.toStdString());
        TelaRelatorio &t = relatorio(p, u"48-PENDENCIAS DO CLIENTE"_s, true);
        PainelProduto &b = produto(t);
        EXPECT_EQ(itens(t.CMBRELATORIO), (QStringList{u"PADRÃO"_s, u"SAIDA"_s}));
        t.LBLCRS = u"1"_s;  // an entity does not stand for the product
        const int linhas = t.GRIDDADOS->Rows();
        dlg->limpar();
        t.BTPESQUISAR->show();
        t.BTPESQUISAR_Click();
        EXPECT_EQ(dlg->textos(), QStringList{u"SELECIONE CLIENTE ,PRODUTO OU NOTA FISCAL PARA REALIZAR A PESQUISA"_s});
        EXPECT_EQ(FLAG_CONSISTE, u"VER"_s);
        EXPECT_TRUE(t.BTPESQUISAR->isVisible());

        b.OPTBUSCA_CODIGO_Click();
        b.OPTTIPO_SERVICO_Click();
        digitarEnter(b.TXTCODPECA, u"2001"_s);
        ASSERT_EQ(b.LBLCODPROD, u"601"_s);
        for (const QString &variante : {u"SAIDA"_s, u"PADRÃO"_s}) {
            t.CMBRELATORIO->setEditText(variante);
            dlg->limpar();
            t.BTPESQUISAR->show();
            t.BTPESQUISAR_Click();
            EXPECT_TRUE(dlg->textos().isEmpty()) << variante.toStdString();
            EXPECT_TRUE(FLAG_CONSISTE.isEmpty());
            EXPECT_FALSE(t.BTPESQUISAR->isVisible());
            EXPECT_EQ(t.GRIDDADOS->Rows(), linhas);
            EXPECT_TRUE(t.TABGERAL->TabVisible(5)) << "the result page stays, empty";
            EXPECT_FALSE(t.BtImp->isVisible());
            EXPECT_FALSE(t.BTEXCEL->isVisible());
        }
        // The eraser: no product again.
        b.BTAPAGADOR_Click();
        dlg->limpar();
        t.BTPESQUISAR_Click();
        EXPECT_EQ(FLAG_CONSISTE, u"VER"_s);
        sql("UPDATE korvande_doc_pse_processo SET PRC = 720 WHERE PSE = 2804");
    }
}

// The road through the modes: each mode's help text; a new operation from
// the report mode goes back to the report list, the report code kept until
// a report is chosen again; a cancel keeps the process and report codes and
// fills the operation list again.
TEST_P(ConsultasProduto, TheModesKeepTheirCodesAcrossANewOperationAndACancel) {
    for (const MembroProduto &m : membrosProduto) {
        const PerfilRelatorio &p = m.perfil();
        SCOPED_TRACE(p.nomeTela.toStdString());
        TelaRelatorio &t = abrir(p);
        EXPECT_EQ(t.LBLAJUDA->text(), u"RELATORIO CADASTRO RAZAO - SELECIONE UMA DAS OPÇOES DE RELATORIO"_s);
        const QString operacao = p.processos.value(0).second;
        escolher(t.CMBSEL, operacao);
        EXPECT_EQ(t.LBLAJUDA->text(), u"SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS"_s);
        escolher(t.CMBOPCAO, u"45-PENDENCIAS COM O SERVIÇO"_s);
        EXPECT_EQ(t.LBLAJUDA->text(), u"SELECIONE OS PARAMETROS DE PESQUISA E TECLE PESQUISAR"_s);
        EXPECT_EQ(t.LBLcREL, u"45"_s);
        const QString pse = t.LBLPSE;

        escolher(t.CMBSEL, operacao);
        EXPECT_EQ(t.LBLPROCESSO, u"INFORMAR"_s);
        EXPECT_EQ(t.LBLcREL, u"45"_s);
        EXPECT_FALSE(t.TABGERAL->isVisible());
        EXPECT_TRUE(t.FRADADOS->isVisible());
        EXPECT_TRUE(t.CMBOPCAO->currentText().isEmpty());
        escolher(t.CMBOPCAO, u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s);
        EXPECT_FALSE(t.BTPESQUISAR->isVisible()) << "report 47 does not search at once";

        t.BTCANCELAR_Click();
        EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
        EXPECT_EQ(t.LBLPSE, pse);
        EXPECT_EQ(t.LBLcREL, u"47"_s);
        EXPECT_EQ(itens(t.CMBSEL), QStringList{operacao});
        EXPECT_FALSE(t.CMBOPCAO->isVisible());
        EXPECT_TRUE(dlg->textos().isEmpty());
    }
}

// The period checks of the search: no kind means no check, even with no
// date basis; a kind without a basis asks for the basis; "NÃO FILTRAR"
// skips the period; an empty input asks for itself (the start alone when
// both range boxes are empty) and takes the focus; a refused date shows
// only the validator's message. The start box takes digits only, and Enter
// moves on to the end box.
TEST_P(ConsultasProduto, ThePeriodChecksAskForTheBasisAndEachEmptyInput) {
    const char *const inicio = "FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO";
    const struct {
        const char *base, *tipo, *data, *mensagem, *foco;
    } casos[] = {
        {"", "", nullptr, nullptr, nullptr},
        {"", "MES/ANO", nullptr, "FAVOR INFORMAR A DATA DE FILTRO A SER UTILIZADA NA PESQUISA", "CMBFILTRO"},
        {"NÃO FILTRAR", "PERIODO", nullptr, nullptr, nullptr},
        {"EMISSÃO", "PERIODO", nullptr, inicio, "MSKDATAINICIO"},
        {"EMISSÃO", "MES/ANO", nullptr, "FAVOR INFORMAR A DATA E O ANO A SER PESQUISADO", "MSKDATA"},
        {"EMISSÃO", "DIA/MES/ANO", "32/01/2020", "O DIA INFORMADO NÃO E VALIDO ", nullptr},
    };
    for (const MembroProduto &m : membrosProduto) {
        const PerfilRelatorio &p = m.perfil();
        SCOPED_TRACE(p.nomeTela.toStdString());
        TelaRelatorio &t = relatorio(p, u"46-PENDENCIAS FISCAIS"_s, true);
        t.show();
        for (const auto &c : casos) {
            SCOPED_TRACE(std::string(c.base) + " / " + c.tipo);
            escolher(t.CMBFILTRO, u"EMISSÃO"_s);
            if (*c.tipo) escolher(t.CMBDATA, QString::fromUtf8(c.tipo));
            if (c.data) t.MSKDATA->setText(QString::fromUtf8(c.data));
            t.CMBFILTRO->setEditText(QString::fromUtf8(c.base));
            t.BTPESQUISAR->setFocus();
            dlg->limpar();
            t.BTPESQUISAR->show();
            t.BTPESQUISAR_Click();
            if (!c.mensagem) {
                EXPECT_TRUE(dlg->textos().isEmpty());
                EXPECT_FALSE(t.BTPESQUISAR->isVisible());
                continue;
            }
            EXPECT_EQ(dlg->textos(), QStringList{QString::fromUtf8(c.mensagem)});
            EXPECT_EQ(FLAG_CONSISTE, u"VER"_s);
            EXPECT_TRUE(t.BTPESQUISAR->isVisible());
            if (c.foco) EXPECT_EQ(t.focusWidget()->objectName(), QString::fromLatin1(c.foco));
            else EXPECT_EQ(t.focusWidget(), t.BTPESQUISAR) << "a refused date leaves the focus where it was";
        }
        escolher(t.CMBFILTRO, u"EMISSÃO"_s);
        escolher(t.CMBDATA, u"PERIODO"_s);
        EXPECT_EQ(t.MSKDATAINICIO->Text(), u"__/__/____"_s);
        EXPECT_EQ(t.focusWidget(), t.MSKDATAINICIO);
        QTest::keyClicks(t.MSKDATAINICIO, u"0a1,.03"_s);
        EXPECT_EQ(t.MSKDATAINICIO->Text(), u"01/03/____"_s);
        QTest::keyClick(t.MSKDATAINICIO, Qt::Key_Return);
        EXPECT_EQ(t.focusWidget(), t.MSKDATAFIM);
        t.hide();
        sql("UPDATE korvande_doc_pse_processo SET PRC = 720 WHERE PSE = 2804");
    }
}

// The six pages as the report mode shows them, and the view options acting
// on the information page and the grouping frame: the grouping page shows
// with the report mode, the analytic view hides the information page and
// the frame, the synthetic view shows both (and, under the pending-items
// process, brings the information page forward); a synthetic search needs a
// ticked box. A click on "OPÇÃO DE FILTRO" clears the period.
TEST_P(ConsultasProduto, ViewOptionsActOnTheGroupingPage) {
    for (const MembroProduto &m : membrosProduto) {
        const PerfilRelatorio &p = m.perfil();
        SCOPED_TRACE(p.nomeTela.toStdString());
        for (bool pendencias : {false, true}) {
            TelaRelatorio &t = relatorio(p, u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s, pendencias);
            for (int i = 0; i < 6; ++i) EXPECT_EQ(t.TABGERAL->TabCaption(i), m.abas[i]);
            EXPECT_EQ(abasVisiveis(t), (QStringList{m.abas[0], m.abas[1], m.abas[4], m.abas[5]}));
            EXPECT_EQ(t.TABGERAL->Tab(), 0);
            EXPECT_TRUE(t.OPTANALITICO->isChecked());
            EXPECT_TRUE(t.FRAAGRUPAMENTO->isHidden());

            t.OPTSINTETICO_Click();
            EXPECT_EQ(abasVisiveis(t), (QStringList{m.abas[0], m.abas[1], m.abas[3], m.abas[4], m.abas[5]}));
            EXPECT_FALSE(t.FRAAGRUPAMENTO->isHidden());
            EXPECT_EQ(t.TABGERAL->Tab(), pendencias ? 3 : 0);
            if (pendencias) {
                // The information page in front shows its fields.
                EXPECT_TRUE(t.TABGERAL->currentWidget()->isVisible());
                EXPECT_FALSE(t.TABGERAL->currentWidget()->findChildren<QComboBox *>().isEmpty());
                bool algumVisivel = false;
                for (QComboBox *c : t.TABGERAL->currentWidget()->findChildren<QComboBox *>())
                    algumVisivel = algumVisivel || c->isVisible();
                EXPECT_TRUE(algumVisivel);
            }
            for (QCheckBox *c : t.FRAAGRUPAMENTO->findChildren<QCheckBox *>()) c->setChecked(false);
            t.CHKAGRP_UF->setChecked(true);
            dlg->limpar();
            t.BTPESQUISAR->show();
            t.BTPESQUISAR_Click();
            EXPECT_EQ(dlg->textos(),
                      QStringList{u"POR FAVOR INFORME PELO MEMOS 1 TIPO DE AGRUPAMENTO AGRUPAMENTO DESEJADO NA PESQUISA "
                                  u",PRODUTO OU NOTA FISCAL OU STATUS DO PROCESSO KORVANDE (SPS), PARA REALIZAR A "
                                  u"PESQUISA"_s});
            t.CHKAGRP_STATUS->setChecked(true);
            dlg->limpar();
            t.BTPESQUISAR_Click();
            EXPECT_TRUE(dlg->textos().isEmpty());
            EXPECT_FALSE(t.BTPESQUISAR->isVisible());

            t.OPTANALITICO_Click();
            EXPECT_EQ(abasVisiveis(t), (QStringList{m.abas[0], m.abas[1], m.abas[4], m.abas[5]}));
            // The result page stays, empty, after the search and a filter change.
            EXPECT_TRUE(t.GRIDDADOS->isHidden() || t.GRIDDADOS->Rows() <= 1);
            EXPECT_TRUE(t.FRAAGRUPAMENTO->isHidden());
            EXPECT_TRUE(t.CHKAGRP_STATUS->isChecked());
            if (!pendencias) continue;

            // The period: an empty range refused; a click on its caption clears it.
            EXPECT_EQ(itens(t.CMBDATA), (QStringList{u"DIA/MES/ANO"_s, u"MES/ANO"_s, u"PERIODO"_s}));
            escolher(t.CMBDATA, u"PERIODO"_s);
            dlg->limpar();
            t.BTPESQUISAR_Click();
            EXPECT_EQ(dlg->textos(), QStringList{u"FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO"_s});
            t.BTPESQUISAR->hide();
            QTest::mouseClick(t.LBLMSELFILTRO, Qt::LeftButton);
            EXPECT_TRUE(t.CMBDATA->currentText().isEmpty());
            EXPECT_FALSE(t.MSKDATAINICIO->isVisible());
            EXPECT_TRUE(t.BTPESQUISAR->isVisible());
            EXPECT_TRUE(t.TABGERAL->TabVisible(5));
            EXPECT_FALSE(t.TABGERAL->TabVisible(2));
            dlg->limpar();
            t.BTPESQUISAR_Click();
            EXPECT_TRUE(dlg->textos().isEmpty());
            sql("UPDATE korvande_doc_pse_processo SET PRC = 720 WHERE PSE = 2804");
        }
    }
}

// Under the pending-items process a click on either view empties each list
// and fills it again, whatever was chosen in it: the date basis back to
// "EMISSÃO" with no period kind and its inputs hidden, the variant "PADRÃO"
// and the ordering "TEMPO".
TEST_P(ConsultasProduto, AChangeOfViewUnderThePendingItemsProcessLaysTheListsOutAfresh) {
    for (const MembroProduto &m : membrosProduto) {
        const PerfilRelatorio &p = m.perfil();
        SCOPED_TRACE(p.nomeTela.toStdString());
        TelaRelatorio &t = relatorio(p, u"48-PENDENCIAS DO CLIENTE"_s, true);
        ASSERT_EQ(t.LBLPSE, u"2804"_s);
        visoesRefazemAsListas(t);
        sql("UPDATE korvande_doc_pse_processo SET PRC = 720 WHERE PSE = 2804");
    }
}

// The codes of the product block and of the options are each screen's own,
// and a failing look-up is recorded under them.
TEST_P(ConsultasProduto, AFailingLookUpIsRecordedUnderTheScreensOwnCode) {
    for (const MembroProduto &m : membrosProduto) {
        const PerfilRelatorio &p = m.perfil();
        const QString x = QString::fromLatin1(m.prefixo);
        EXPECT_EQ(p.local(u"OPTTIPO_SERVICO_Click"_s), x + u"0012"_s);
        EXPECT_EQ(p.local(u"LBLMSELFILTRO_Click"_s), x + u"011"_s);
        EXPECT_EQ(p.nomeRecordado(u"LBLMSELFILTRO_Click"_s), u"LBLMSELFILTRO_Click "_s);
        EXPECT_EQ(p.nomeRecordado(u"LBLMCSTCODIGO_Click"_s), u"LBLMCSTCODIGO_Click "_s);
        EXPECT_EQ(p.local(u"BTAPAGADOR_Click"_s), x + u"013"_s);
    }
    if (motor() != Motor::SQLite) GTEST_SKIP() << "a dropped table ends the case's transaction on MariaDB";
    QVector<TelaRelatorio *> telas;
    for (const MembroProduto &m : membrosProduto)
        telas << &relatorio(m.perfil(), u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s, false);
    sql("DROP TABLE SIS_PRODUTO_PNCLIENTE");
    for (int i = 0; i < 2; ++i) {
        const MembroProduto &m = membrosProduto[i];
        SCOPED_TRACE(m.prefixo);
        dlg->limpar();
        PainelProduto &b = produto(*telas[i]);
        EXPECT_THROW(b.EXIBIR_TELA_PRODUTO(), ProgramaEncerrado);
        ASSERT_EQ(dlg->textos().size(), 2);
        const QString esperado = u" CODIGO "_s + QString::fromLatin1(m.prefixo) + u"007 -EXIBIR_TELA_PRODUTO#"_s;
        EXPECT_TRUE(dlg->textos()[0].contains(esperado)) << dlg->textos()[0].toStdString();
    }
}

// The status filter: its list comes from the statuses of the receipts and
// repairs process; a choice keeps the status's code, takes the status off
// the grouping boxes and offers the search again, and its code goes into
// the report key. The services query keeps it on the information page under
// its long caption, the stock query under the product block.
TEST_P(ConsultasProduto, TheStatusChoiceKeepsItsCodeAndLeavesTheGrouping) {
    sql("INSERT INTO ztr_status_relderec (SPS, STATUS, SIT_REG) VALUES (210, 'EM REPARO', 'E')");
    sql("INSERT INTO ztr_status_relderec (SPS, STATUS, SIT_REG) VALUES (120, 'AGUARDANDO', 'E')");
    sql("INSERT INTO ztr_status_relderec (SPS, STATUS, SIT_REG) VALUES (900, 'ENCERRADO', 'C')");
    for (const MembroProduto &m : membrosProduto) {
        const PerfilRelatorio &p = m.perfil();
        SCOPED_TRACE(p.nomeTela.toStdString());
        const bool estoque = &p == &perfilConsultaEstoque();
        TelaRelatorio &t = relatorio(p, u"45-PENDENCIAS COM O SERVIÇO"_s, false);
        QComboBox *status = estoque ? Global<SIS_FRMCSTA_CADASTRO_ESTOQUE>::se_existe()->CMBSTATUS
                                    : Global<SIS_FRMCSTA_CADASTRO_SERVICO>::se_existe()->CMBSTATUS;
        QString &sps = estoque ? Global<SIS_FRMCSTA_CADASTRO_ESTOQUE>::se_existe()->LBLSPS
                               : Global<SIS_FRMCSTA_CADASTRO_SERVICO>::se_existe()->LBLSPS;
        EXPECT_EQ(itens(status), (QStringList{u"AGUARDANDO"_s, u"EM REPARO"_s}));
        EXPECT_TRUE(status->currentText().isEmpty()) << "no status is chosen until the user picks one";
        if (estoque) {
            EXPECT_TRUE(status->isVisible());
            QWidget *linha = status->parentWidget();
            EXPECT_EQ(linha->findChild<QLabel *>(u"LBLMSTATUS"_s)->text(), u"STATUS KORVANDE"_s);
            EXPECT_EQ(linha->findChild<QLabel *>(u"LBLMSETSERV"_s)->text(), u"SITUAÇÃO FISCAL"_s);
        } else {
            // On the information page, which the synthetic view shows.
            QWidget *pagina = t.TABGERAL->widget(3);
            EXPECT_FALSE(status->isVisibleTo(pagina) && t.TABGERAL->TabVisible(3));
            t.OPTSINTETICO_Click();
            EXPECT_TRUE(t.TABGERAL->TabVisible(3));
            EXPECT_TRUE(status->isVisibleTo(pagina));
            bool legenda = false;
            for (QLabel *l : pagina->findChildren<QLabel *>())
                legenda = legenda || (l->isVisibleTo(pagina) && l->text() == u"STATUS DO SISTEMA KORVANDE-STATUS DEREC"_s);
            EXPECT_TRUE(legenda);
        }
        // The box takes typing (in upper case), which chooses nothing.
        if (estoque) status->setFocus();
        QTest::keyClicks(status, u"em"_s);
        EXPECT_EQ(status->currentText(), u"EM"_s);
        EXPECT_TRUE(sps.isEmpty());
        t.CHKAGRP_STATUS->setChecked(true);
        t.BTPESQUISAR->hide();
        t.BtImp->show();
        escolher(status, u"EM REPARO"_s);
        EXPECT_EQ(sps, u"210"_s);
        EXPECT_FALSE(t.CHKAGRP_STATUS->isChecked());
        EXPECT_TRUE(t.CHKAGRP_STATUS->isHidden());
        EXPECT_TRUE(t.BTPESQUISAR->isVisible());
        EXPECT_FALSE(t.BtImp->isVisible());
        t.IDENTIFICAR_RELATORIO();
        EXPECT_EQ(t.CHAVE_RELATORIO, u"+STATUS"_s);

        // Another report keeps the list and the code until the next choice.
        escolher(t.CMBOPCAO, u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s);
        EXPECT_EQ(itens(status), (QStringList{u"AGUARDANDO"_s, u"EM REPARO"_s}));
        EXPECT_EQ(sps, u"210"_s);
        EXPECT_TRUE(dlg->textos().isEmpty());
    }
}

// Two statuses of one text: the pick of either keeps that row's own code,
// not the first row of that text.
TEST_P(ConsultasProduto, TwoStatusesOfOneTextEachKeepTheirOwnCode) {
    sql("INSERT INTO ztr_status_relderec (SPS, STATUS, SIT_REG) VALUES (210, 'EM REPARO', 'E')");
    sql("INSERT INTO ztr_status_relderec (SPS, STATUS, SIT_REG) VALUES (220, 'EM REPARO', 'E')");
    for (const MembroProduto &m : membrosProduto) {
        const PerfilRelatorio &p = m.perfil();
        SCOPED_TRACE(p.nomeTela.toStdString());
        const bool estoque = &p == &perfilConsultaEstoque();
        relatorio(p, u"45-PENDENCIAS COM O SERVIÇO"_s, false);
        QComboBox *status = estoque ? Global<SIS_FRMCSTA_CADASTRO_ESTOQUE>::se_existe()->CMBSTATUS
                                    : Global<SIS_FRMCSTA_CADASTRO_SERVICO>::se_existe()->CMBSTATUS;
        const QString &sps = estoque ? Global<SIS_FRMCSTA_CADASTRO_ESTOQUE>::se_existe()->LBLSPS
                                     : Global<SIS_FRMCSTA_CADASTRO_SERVICO>::se_existe()->LBLSPS;
        ASSERT_EQ(itens(status), (QStringList{u"EM REPARO"_s, u"EM REPARO"_s}));
        for (int i : {1, 0}) {
            status->setCurrentIndex(i);
            emit status->activated(i);
            EXPECT_EQ(sps, i == 1 ? u"220"_s : u"210"_s) << "item " << i;
        }
    }
}

// The location code and recorded name of every routine of the two screens:
// the screen's prefix and the routine's three digits (the shared numbers
// included), the eight-character code of the service-type option, and the
// names recorded with a trailing blank or under another routine's name.
TEST_P(ConsultasProduto, EachRoutineRecordsItsOwnCodeAndName) {
    struct Caso {
        const char *rotina, *numero, *nome;
    };
    const Caso casos[] = {
        {"IDENTIFICAR_FORMULARIO", "001", "IDENTIFICAR_FORMULARIO"},
        {"INICIAR_TELA", "002", "INICIAR_TELA"},
        {"LIMPAR_CAMPOS", "003", "LIMPAR_CAMPOS"},
        {"PREPARAR_RELATORIO", "004", "CMBOPCAO_Click"},
        {"BtSair_Click", "042", "BtSair_Click"},
        {"MOSTRAR_BOTOES", "005", "MOSTRAR_BOTOES"},
        {"MOSTRAR_OBJETOS", "006", "MOSTRAR_OBJETOS"},
        {"BTAJUDA_Click", "011", "BTAJUDA_Click"},
        {"BTCANCELAR_Click", "039", "BTCANCELAR_Click"},
        {"CMBOPCAO_Click", "044", "CMBOPCAO_Click"},
        {"CMBSEL_Click", "124", "CMBSEL_Click"},
        {"CONSISTE", "007", "CONSISTE"},
        {"BTPESQUISAR_Click", "008", "BTPESQUISAR_Click"},
        {"CONSISTE_TEMPO", "125", "CONSISTE_TEMPO"},
        {"MSKDATAINICIO_KeyPress", "004", "MSKDATAINICIO_KeyPress"},
        {"LBLMSELFILTRO_Click", "011", "LBLMSELFILTRO_Click "},
        {"CMBDATA_Click", "104", "CMBDATA_Click"},
        {"ATUALIZAR_PESQUISA", "152", "ATUALIZAR_PESQUISA"},
        {"CMBSTATUS_Click", "178", "CMBSTATUS_Click"},
        {"TXTPNCLIENTE_KeyPress", "006", "TXTPNCLIENTE_KeyPress"},
        {"EXIBIR_TELA_PRODUTO", "007", "EXIBIR_TELA_PRODUTO"},
        {"OPTBUSCA_CODIGO_Click", "008", "OPTBUSCA_CODIGO_Click"},
        {"BTCSTPRODUTO_Click", "009", "BTCSTPRODUTO_Click"},
        {"OPTBUSCA_NOME_Click", "009", "OPTBUSCA_NOME_Click"},
        {"LBLMCSTCODIGO_Click", "010", "LBLMCSTCODIGO_Click "},
        {"OPTBUSCA_PNCLIENTE_Click", "010", "OPTBUSCA_PNCLIENTE_Click"},
        {"TXTCODPECA_KeyPress", "012", "TXTCODPECA_KeyPress"},
        {"BTAPAGADOR_Click", "013", "BTAPAGADOR_Click"},
        {"OPTTIPO_COMERCIO_Click", "011", "OPTTIPO_COMERCIO_Click"},
        {"OPTTIPO_SERVICO_Click", "0012", "OPTTIPO_SERVICO_Click"},
        {"CMBFILTRO_Click", "014", "CMBFILTRO_Click"},
        {"Label1_Click", "017", "Label1_Click"},
        {"CMBORDENAR_Click", "034", "CMBORDENAR_Click"},
        {"OPTANALITICO_Click", "147", "OPTANALITICO_Click"},
        {"OPTSINTETICO_Click", "148", "OPTSINTETICO_Click"},
        {"BtImp_Click", "040", "BtImp_Click"},
        {"IMPRESSAO", "041", "IMPRESSAO"},
        {"IDENTIFICAR_RELATORIO", "146", "IDENTIFICAR_RELATORIO"},
    };
    for (const MembroProduto &m : membrosProduto) {
        const PerfilRelatorio &p = m.perfil();
        for (const Caso &c : casos) {
            SCOPED_TRACE(p.nomeTela.toStdString() + " " + c.rotina);
            const QString r = QString::fromLatin1(c.rotina);
            EXPECT_EQ(p.local(r), QString::fromLatin1(m.prefixo) + QString::fromLatin1(c.numero));
            EXPECT_EQ(p.nomeRecordado(r), QString::fromLatin1(c.nome));
        }
        // The load's handler stores neither a code nor a name.
        SCOPED_TRACE(p.nomeTela.toStdString());
        EXPECT_TRUE(p.conhece(u"Form_Load"_s));
        EXPECT_EQ(p.local(u"Form_Load"_s), QString());
        EXPECT_EQ(p.nomeRecordado(u"Form_Load"_s), QString());
    }
}

// The services query's own search-page frames: one sector list under
// "DEPARTAMENTO " that takes no typed key, the two bar-code boxes beside the
// part number, the service and cost-centre lists of the details page; the
// prenotes report of process 2801 takes the sector frame away until the
// screen is opened again.
TEST_P(ConsultasProduto, TheServicesQueryLaysOutItsSectorBarCodeAndDetailFrames) {
    const PerfilRelatorio &p = perfilConsultaServico();
    TelaRelatorio &t = relatorio(p, u"45-PENDENCIAS COM O SERVIÇO"_s, false);
    auto *s = Global<SIS_FRMCSTA_CADASTRO_SERVICO>::se_existe();
    QGroupBox *setor = s->filtros->FRADEPTO_SETOR;
    EXPECT_EQ(setor->title(), u"DEPARTAMENTO "_s);
    EXPECT_TRUE(setor->isVisible());
    QStringList legendas;
    // Its one caption; the sector's code label beside the list is empty.
    for (QLabel *l : setor->findChildren<QLabel *>())
        if (l->isVisible() && l->objectName() != u"LBLCODIGOSETOR"_s) legendas << l->text();
    EXPECT_EQ(legendas, QStringList{u"SETOR"_s});
    QComboBox *cmbSetor = s->filtros->combo(u"CMBNOME_SETOR"_s);
    ASSERT_NE(cmbSetor, nullptr);
    // Under this screen's own names.
    EXPECT_EQ(t.findChild<QGroupBox *>(u"FRASETOR"_s), setor);
    EXPECT_EQ(t.findChild<QComboBox *>(u"CMBSETOR"_s), cmbSetor);
    EXPECT_EQ(t.findChild<QGroupBox *>(u"Frame1"_s), s->filtros->FRAFORMA_PRODUTO);
    EXPECT_TRUE(cmbSetor->isVisible());
    QTest::keyClicks(cmbSetor, u"x"_s);
    EXPECT_TRUE(cmbSetor->currentText().isEmpty());
    QStringList codigos;
    for (QLabel *l : s->filtros->FRAFORMACODIGO->findChildren<QLabel *>())
        if (l->isVisible()) codigos << l->text();
    EXPECT_TRUE(codigos.contains(u"CODIGO BARRA cEAN:"_s)) << codigos.join(u'|').toStdString();
    EXPECT_TRUE(codigos.contains(u"CODIGO BARRA cEAN TRIB:"_s));
    EXPECT_TRUE(codigos.contains(u"PARTN"_s));
    for (const char *n : {"Text1", "Text2"}) {
        auto *c = s->filtros->FRAFORMACODIGO->findChild<QLineEdit *>(QString::fromLatin1(n));
        ASSERT_NE(c, nullptr) << n;
        EXPECT_TRUE(c->isVisible());
    }
    // The product formation frame on the left, the sector and code frames
    // one above the other on its right; the period frame beside the report
    // options; no code label beside the formation lists.
    QCoreApplication::processEvents();
    const auto lugar = [&t](QWidget *w) { return QRect(w->mapTo(t.FRAPESQUISA_FISCAL, QPoint(0, 0)), w->size()); };
    const QRect formacao = lugar(s->filtros->FRAFORMA_PRODUTO), rSetor = lugar(setor),
                codigo = lugar(s->filtros->FRAFORMACODIGO);
    EXPECT_LT(formacao.right(), rSetor.left());
    EXPECT_LT(formacao.right(), codigo.left());
    EXPECT_LE(rSetor.bottom(), codigo.top());
    EXPECT_GE(rSetor.top(), formacao.top());
    EXPECT_LT(t.FRADATAS->geometry().right(), t.FRARELATORIO->x());
    for (QLabel *l : s->filtros->FRAFORMA_PRODUTO->findChildren<QLabel *>())
        if (l->isVisible()) EXPECT_FALSE(l->text().isEmpty()) << l->objectName().toStdString();
    // The details page: "SERVIÇO" and "CCSP" over two lists that nothing
    // fills and that take typed text.
    auto *detalhes = t.findChild<QGroupBox *>(u"FRAFILTRAR_DETALHES"_s);
    ASSERT_NE(detalhes, nullptr);
    EXPECT_EQ(detalhes->title(), u"DETALHES DO SERVIÇO"_s);
    ASSERT_TRUE(t.TABGERAL->TabVisible(1));
    t.TABGERAL->setTab(1);
    EXPECT_TRUE(detalhes->isVisible());
    QStringList rotulos;
    for (QLabel *l : detalhes->findChildren<QLabel *>())
        if (l->isVisible()) rotulos << l->text();
    EXPECT_EQ(rotulos, (QStringList{u"SERVIÇO"_s, u"CCSP"_s}));
    // At their places in the frame: the service list 2655 twips wide, the
    // cost-centre list 6735 under it.
    const struct {
        const char *nome;
        QRect lugar;
    } listas[] = {{"Combo1", QRect(1560 / 15, 480 / 15, 2655 / 15, 315 / 15)},
                  {"Combo2", QRect(1560 / 15, 1080 / 15, 6735 / 15, 315 / 15)}};
    for (const auto &[n, lugar] : listas) {
        SCOPED_TRACE(n);
        auto *c = detalhes->findChild<QComboBox *>(QString::fromLatin1(n));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->geometry(), lugar);
        EXPECT_TRUE(detalhes->rect().contains(c->geometry())) << "whole in its frame";
        EXPECT_TRUE(c->isVisible());
        EXPECT_EQ(c->count(), 0);
        QTest::keyClicks(c, u"ab"_s);
        EXPECT_EQ(c->currentText(), u"AB"_s);
    }
    t.TABGERAL->setTab(0);

    // The prenotes report of process 2801, in the screen's procedure.
    sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (2801, ?, 'A-PRENOTAS', 'E')",
        {t.LBLPRC.toInt()});
    sql("INSERT INTO korvande_doc_relatorio (cREL, RELATORIO, SIT_REG) VALUES (905, "
        "'A05-PRENOTAS EMITIDAS-ANALITICO', 'E')");
    sql("INSERT INTO korvande_doc_relatorio_pse (PSE, cREL, SIT_REG) VALUES (2801, 905, 'E')");
    t.BTCANCELAR_Click();
    escolher(t.CMBSEL, u"A-PRENOTAS"_s);
    escolher(t.CMBOPCAO, u"A05-PRENOTAS EMITIDAS-ANALITICO"_s);
    EXPECT_EQ(t.LBLPROCESSO, u"RELATORIO"_s);
    EXPECT_EQ(itens(t.CMBFILTRO), QStringList{u"DATA EMISSÃO"_s});
    EXPECT_FALSE(t.CMBFILTRO->isEnabled());
    EXPECT_TRUE(setor->isHidden());
    escolher(t.CMBSEL, p.processos.value(0).second);
    escolher(t.CMBOPCAO, u"45-PENDENCIAS COM O SERVIÇO"_s);
    EXPECT_TRUE(setor->isHidden()) << "until the screen is opened again";
    EXPECT_TRUE(dlg->textos().isEmpty());
}

// The stock query's "Busca e Pesquisa" page under its own captions.
TEST_P(ConsultasProduto, TheStockQueryCaptionsItsAttributePage) {
    relatorio(perfilConsultaEstoque(), u"45-PENDENCIAS COM O SERVIÇO"_s, false);
    auto *f = Global<SIS_FRMCSTA_CADASTRO_ESTOQUE>::se_existe()->filtros;
    QStringList legendas;
    for (const char *c : {"CMBESTOQUE", "CMBFABRICANTE", "CMBMARCA", "CMBMODELO", "CMBCATEGORIA", "CMBGRUPO", "CMBTITULO"})
        legendas << f->legenda(QString::fromLatin1(c))->text();
    EXPECT_EQ(legendas, (QStringList{u"ESTOQUE"_s, u"FABRICANTE :"_s, u"MARCA :"_s, u"MODELO :"_s, u"CATEGORIA :"_s,
                                     u"GRUPO :"_s, u"TITULO :"_s}));
    // The page shows the seven lists, empty, with their captions and the
    // manufacturer-type frame; no code box and no bar-code or part-number
    // box: nothing here fills or reads them.
    TelaRelatorio &t = *Global<SIS_FRMCSTA_CADASTRO_ESTOQUE>::se_existe();
    QGroupBox *pagina = t.quadroDaTela(u"FRACADASTRO"_s);
    ASSERT_NE(pagina, nullptr);
    for (const char *c : {"CMBESTOQUE", "CMBFABRICANTE", "CMBMARCA", "CMBMODELO", "CMBCATEGORIA", "CMBGRUPO", "CMBTITULO",
                          "CMBFABRICANTE_OEM"}) {
        SCOPED_TRACE(c);
        EXPECT_TRUE(f->combo(QString::fromLatin1(c))->isVisibleTo(pagina));
        EXPECT_EQ(f->combo(QString::fromLatin1(c))->count(), 0);
        if (std::string_view(c) != "CMBFABRICANTE_OEM")
            EXPECT_TRUE(f->legenda(QString::fromLatin1(c))->isVisibleTo(pagina));
    }
    for (const char *q : {"FRATIPOFABR", "OPTFABR_NORMAL", "OPTFABR_OEM"})
        EXPECT_TRUE(t.findChild<QWidget *>(QString::fromLatin1(q))->isVisibleTo(pagina)) << q;
    QStringList aMais;
    for (QWidget *w : pagina->findChildren<QWidget *>())
        if (w->isVisibleTo(pagina) && ((qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w->parentWidget())) || w->objectName().startsWith(u"LBLc"_s) ||
                                       w->objectName() == u"LBLCODESTQ"_s))
            aMais << w->objectName();
    EXPECT_TRUE(aMais.isEmpty()) << aMais.join(u' ').toStdString();
    // Its options and boxes do nothing here: the OEM option fills no list
    // and the normal one hides none; the minimum-stock box shows no frame.
    sql("INSERT INTO SIS_PRODUTO_FABR (cFABR, FABRICANTE, SIT_REG) VALUES (91, 'ACME', 'E')");
    QTest::mouseClick(f->OPTFABR_OEM, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(f->combo(u"CMBFABRICANTE_OEM"_s)->count(), 0);
    QTest::mouseClick(f->OPTFABR_NORMAL, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(f->combo(u"CMBFABRICANTE_OEM"_s)->isVisibleTo(pagina));
    auto *cem = t.findChild<QCheckBox *>(u"CHKCEM"_s);
    ASSERT_NE(cem, nullptr);
    cem->click();
    EXPECT_TRUE(t.quadroDaTela(u"FRACEM"_s)->isHidden());
    // The period frame stands above the report options.
    EXPECT_LT(t.FRADATAS->geometry().bottom(), t.FRARELATORIO->y());
    EXPECT_EQ(t.FRADATAS->x(), t.FRARELATORIO->x());
}

// The print press records its keys: the chosen product and status in the
// report key, the grouping boxes in the synthetic view's key; the print step
// prints nothing here, so no success is shown.
TEST_P(ConsultasProduto, ThePrintPressRecordsTheProductAndStatusKeysAndPrintsNothing) {
    for (const MembroProduto &m : membrosProduto) {
        const PerfilRelatorio &p = m.perfil();
        SCOPED_TRACE(p.nomeTela.toStdString());
        TelaRelatorio &t = relatorio(p, u"48-PENDENCIAS DO CLIENTE"_s, true);
        QString &sps = &p == &perfilConsultaEstoque() ? Global<SIS_FRMCSTA_CADASTRO_ESTOQUE>::se_existe()->LBLSPS
                                                      : Global<SIS_FRMCSTA_CADASTRO_SERVICO>::se_existe()->LBLSPS;
        t.IDENTIFICAR_RELATORIO();
        EXPECT_EQ(t.CHAVE_RELATORIO, u"GERAL"_s);
        sps = u"500"_s;
        t.IDENTIFICAR_RELATORIO();
        EXPECT_EQ(t.CHAVE_RELATORIO, u"+STATUS"_s);
        PainelProduto &b = produto(t);
        b.OPTBUSCA_CODIGO_Click();
        b.OPTTIPO_SERVICO_Click();
        digitarEnter(b.TXTCODPECA, u"2001"_s);
        t.IDENTIFICAR_RELATORIO();
        EXPECT_EQ(t.CHAVE_RELATORIO, u"+PRODUTO+STATUS"_s);
        t.OPTSINTETICO->setChecked(true);
        t.CHKAGRP_RAZAO->setChecked(true);
        t.CHKAGRP_STATUS->setChecked(true);
        t.IDENTIFICAR_RELATORIO();
        EXPECT_EQ(t.CHAVE_AGRUPAMENTO, u"+RAZAO+STATUS"_s);
        t.CHKAGRP_RAZAO->setCheckState(Qt::PartiallyChecked);
        t.IDENTIFICAR_RELATORIO();
        EXPECT_EQ(t.CHAVE_AGRUPAMENTO, u"+STATUS"_s) << "a greyed box adds nothing";
        t.CHKAGRP_RAZAO->setChecked(true);
        t.IDENTIFICAR_RELATORIO();
        t.OPTANALITICO->setChecked(true);
        t.CHKAGRP_STATUS->setChecked(false);
        t.IDENTIFICAR_RELATORIO();
        EXPECT_EQ(t.CHAVE_AGRUPAMENTO, u"+RAZAO+STATUS"_s) << "the analytic view keeps the last grouping key";

        t.BtImp->show();
        dlg->limpar();
        t.BtImp_Click();
        EXPECT_TRUE(impressora->itens.isEmpty());
        EXPECT_TRUE(dlg->textos().isEmpty());
        sql("UPDATE korvande_doc_pse_processo SET PRC = 720 WHERE PSE = 2804");
    }
}

KORV_NOS_DOIS_MOTORES(ConsultasProduto);

}  // namespace
