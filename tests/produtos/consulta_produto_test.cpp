// The product lookup, opened by a test caller that stands for the stock
// listing report: its set-up per caller, every list type and search box,
// the pick lists, the client part numbers, the product shown, and the
// hand-back of the chosen product to the caller that receives it (and to
// no other).
#include "produtos/consulta_produto.h"
#include "produtos/consulta_produto_tela.h"
#include "support/banco_teste.h"
#include "support/ordem_tab.h"

#include "core/globais.h"
#include "platform/dialogs.h"
#include "platform/encerrar.h"

#include <cstdio>

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QMap>
#include <QTest>

using namespace korv;
using korv::teste::BancoTeste;

namespace {

using Tela = SIS_FRMACESSO_CSTPRODUTO;

const QString RELATORIO = QStringLiteral("SIS_FRMRELATORIO_CADASTRO_ESTOQUE");

void fechar() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete Global<Tela>::se_existe();
}

// The test caller: opens the lookup as the stock listing report does and,
// while registered, receives the product.
class ChamadorTeste : public ReceptorProduto {
public:
    explicit ChamadorTeste(const QString &telaChamadora, bool registrar = true) : m_tela(telaChamadora) {
        if (registrar) Receptores<ReceptorProduto>::registrar(RELATORIO, this);
    }
    ~ChamadorTeste() override { Receptores<ReceptorProduto>::remover(RELATORIO, this); }
    void abrir(bool comercio = true) { abrirConsultaProduto({m_tela, comercio, QString()}); }
    void receberProduto(const ProdutoEscolhido &p, const DevolucaoProduto &linha) override {
        recebidos.append(p);
        linhas.append(linha);
    }
    QList<ProdutoEscolhido> recebidos;
    QList<DevolucaoProduto> linhas;

private:
    QString m_tela;
};

class ConsultaProduto : public BancoTeste {
protected:
    void SetUp() override {
        BancoTeste::SetUp();
        if (IsSkipped()) return;
        fixture();
    }
    void TearDown() override {
        fechar();
        BancoTeste::TearDown();
    }

    void fixture() {
        sql("INSERT INTO SIS_PRODUTO_FABR (cFABR, FABRICANTE, SIT_REG) VALUES (901, 'BOSCH', 'E'), (902, 'PARKER', 'E')");
        sql("INSERT INTO SIS_PRODUTO_FABR_MARCA (cMAR, MARCA, cFABR, SIT_REG) VALUES "
            "(1, 'PARAFLEX', 901, 'E'), (2, 'PARATEC', 902, 'E'), (3, 'ROTA', 902, 'E'), (4, 'PARAVELHA', 902, 'X')");
        sql("INSERT INTO SIS_PRODUTO_ESTOQUE_CAD_GRUPO (cGRP, NOME_GRUPO, SIT_REG) VALUES "
            "(1, 'FILTROS', 'E'), (2, 'VALVULAS', 'E')");
        sql("INSERT INTO SIS_PRODUTO_ESTOQUE_CAD_TITULO (cTIT, NOME_TITULO, SIT_REG) VALUES "
            "(1, 'LINHA LEVE', 'E'), (2, 'LINHA PESADA', 'E')");
        sql("INSERT INTO sis_produto_estoque_cad_categoria (cCATEG, CATEGORIA, SIT_REG) VALUES "
            "(1, 'AUTOMOTIVO', 'E'), (2, 'INDUSTRIAL', 'E')");
        sql("INSERT INTO SIS_PRODUTO_FABR_MARCA_MODE (cMODE, NOME_MODELO, cMAR, SIT_REG) VALUES (1, 'M100', 1, 'E')");
        sql("INSERT INTO sis_produto_servico_modelo (cMODE, NOME_MODELO, SIT_REG) VALUES (1, 'MODELO SERV A', 'E')");
        sql("INSERT INTO SIS_PRODUTO_ESTOQUE_TABELA (cTABVDA, TABELA_VENDA, SIT_REG) VALUES (1, 'VAREJO', 'E')");
        sql(u"INSERT INTO SIS_PRODUTO_ESTOQUE_OFERTA (cORF, NOME_OFERTA, SIT_REG) VALUES (1, 'PROMOÇÃO VERÃO', 'E')"_s);
        sql("INSERT INTO SIS_PRODUTO_ESTOQUEZTR_SPE (SPE, SITUACAO, SIT_REG) VALUES (1, 'ATIVO', 'E')");
        sql("INSERT INTO fiscalztr_unidade_comercial (IduCOM, uCOM, NOME_uCOMERCIAL, SIT_REG) VALUES (1, 'UN', 'UNIDADE', 'E')");
        sql("INSERT INTO fiscalztr_unidade_tributaria (IduTRIB, uTRIB, NOME_uTRIBUTARIA, SIT_REG) VALUES (2, 'CX', 'CAIXA', 'E')");
        sql("INSERT INTO SIS_PRODUTO_PARTN (cPARTN, PARTN, IDtRS, SIT_REG) VALUES "
            "(1, 'MONTADORA A', 1, 'E'), (2, 'MONTADORA B', 1, 'E'), (3, 'DISTRIBUIDOR', 4, 'E')");
        // 101 and 102 belong to the sales stock (kind 1), 103 to the service
        // stock only; 104 is a service product, 105 a deleted one.
        sql("INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, cFABR, cMAR, cMODE, NCM, IduCOM, IduTRIB, SIT_REG) "
            "VALUES (101, 5001, 'FILTRO DE OLEO', 'E', 901, 1, 1, '84212300', 1, 2, 'E'), "
            "(102, 5002, 'FILTRO DE AR', 'E', 902, 2, NULL, NULL, NULL, NULL, 'E'), "
            "(103, 5003, 'VALVULA DE ALIVIO', 'E', 902, 3, NULL, NULL, NULL, NULL, 'E'), "
            "(104, 5004, 'TROCA DE OLEO', 'S', NULL, 1, NULL, NULL, NULL, NULL, 'E'), "
            "(105, 5005, 'FILTRO ANTIGO', 'E', 901, 1, NULL, NULL, NULL, NULL, 'X')");
        sql("INSERT INTO SIS_PRODUTO_ESTOQUE (CODPROD, EV, ER, PARTNUMBER, cCATEG, cGRP, cTIT, CPE, SPE, SIT_REG) VALUES "
            "(101, 'S', 'N', 'PN-OLEO', 1, 1, 1, 1, 1, 'E'), (102, 'S', 'S', 'PN-AR', 2, 1, 2, 2, NULL, 'E'), "
            "(103, 'N', 'S', NULL, NULL, 2, NULL, 1, NULL, 'E'), (105, 'S', 'N', NULL, 1, 1, 1, 1, NULL, 'E')");
        sql("INSERT INTO SIS_PRODUTO_ESTOQUE_QTDE (CODPROD, QTD_ATUAL, QTD_EV, QTD_ER, QTD_SALDO, SIT_REG) VALUES "
            "(101, 5, 5, 0, 5, 'E'), (102, 3, 0, 3, 0, 'E')");
        sql("INSERT INTO SIS_PRODUTO_PNCLIENTE (cPNCLIENTE, CODPROD, PN_CLIENTE, NOME_PNCLIENTE, cPARTN, SIT_REG) VALUES "
            "(11, 101, 'CLI-001', 'FILTRO OLEO MOTOR', 1, 'E'), (12, 101, 'CLI-002', NULL, 2, 'E'), "
            "(13, 103, 'CLI-003', 'VALVULA', 9, 'X')");
        sql("INSERT INTO SIS_PRODUTO_PNFORNECEDOR (CODPROD, PN_FORN, SIT_REG) VALUES (101, 'FOR-9', 'E')");
    }

    Tela &t() { return tela<Tela>(); }

    // The product keys of the grid, row by row.
    QStringList codigos() {
        QStringList l;
        for (int r = 1; r < t().GRIDESTOQUE->Rows(); ++r) l << t().GRIDESTOQUE->TextMatrix(r, 0);
        return l;
    }
    QStringList coluna(FlexGrid *g, int c) {
        QStringList l;
        for (int r = 1; r < g->Rows(); ++r) l << g->TextMatrix(r, c);
        return l;
    }
    void tipo(const QString &nome) {
        const int i = t().CMBCSTESTOQUE->findText(nome);
        ASSERT_GE(i, 0) << nome.toStdString();
        t().CMBCSTESTOQUE->setCurrentIndex(i);
        emit t().CMBCSTESTOQUE->activated(i);
    }
    void escolher(QComboBox *c, const QString &texto) {
        const int i = c->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    void buscarNome(const QString &texto) {
        t().FRAGRID->TXTPESQUISA->setText(texto);
        QTest::keyClick(t().FRAGRID->TXTPESQUISA, Qt::Key_Return);
    }
    void buscarCodigo(const QString &texto) {
        t().TXTCODIGOESTOQUE->setText(texto);
        QTest::keyClick(t().TXTCODIGOESTOQUE, Qt::Key_Return);
    }
    void clicarLinha(int r) {
        t().GRIDESTOQUE->setRow(r);
        emit t().GRIDESTOQUE->Click();
    }
};

TEST_P(ConsultaProduto, SetUpFollowsTheCallersRow) {
    {
        ChamadorTeste relatorio(u"RELATORIO CADESTOQUE"_s);
        relatorio.abrir(true);
        EXPECT_EQ(t().LBLFORMULARIO, u"CST PRODUTO"_s);
        EXPECT_EQ(t().LBLPSE, u"304"_s);
        EXPECT_EQ(t().LBLOPERACAO->text(), u"RELATORIO CADESTOQUE"_s);
        EXPECT_EQ(t().LBLTE, u"1"_s);
        EXPECT_EQ(t().LBLESTOQUE->text(), u"ESTOQUE DE VENDA"_s);
        EXPECT_TRUE(t().OPTTIPO_COMERCIO->isChecked());
        EXPECT_EQ(t().FRAPRODUTO->title(), u"ESTOQUE"_s);
        EXPECT_FALSE(t().FRACOMSERV->isEnabled());
        // Tab "PESQUISA" alone, in the direct search; no confirmation yet.
        EXPECT_TRUE(t().TABGERAL->TabVisible(0));
        EXPECT_FALSE(t().TABGERAL->TabVisible(1) || t().TABGERAL->TabVisible(2));
        EXPECT_FALSE(t().BTCONFIRMAR->isVisible());
        EXPECT_EQ(t().CMBCSTESTOQUE->currentText(), u"DIRETO GRID"_s);
        EXPECT_TRUE(t().FRAGRID->isVisible());
        EXPECT_EQ(t().CMBORDEM->currentText(), u"DESCRIÇÃO"_s);
        // A search type is picked, never typed.
        QTest::keyClicks(t().CMBCSTESTOQUE, u"CG"_s);
        EXPECT_EQ(t().CMBCSTESTOQUE->currentText(), u"DIRETO GRID"_s);
        // The search types offered, one copy each.
        EXPECT_EQ(t().CMBCSTESTOQUE->findText(u"DG-MARCA"_s), t().CMBCSTESTOQUE->findText(u"DG-MARCA"_s, Qt::MatchFixedString));
        int grupos = 0;
        for (int i = 0; i < t().CMBCSTESTOQUE->count(); ++i) grupos += t().CMBCSTESTOQUE->itemText(i) == u"GRUPO"_s;
        EXPECT_EQ(grupos, 1);
        t().BTSAIR_Click();
        fechar();
    }
    {
        ChamadorTeste relatorio(u"RELATORIO CADESTOQUE"_s);
        relatorio.abrir(false);
        EXPECT_TRUE(t().OPTTIPO_SERVICO->isChecked());
        EXPECT_EQ(t().LBLESTOQUE->text(), u"PRODUTOS DE SERVIÇO"_s);
        EXPECT_EQ(t().FRAPRODUTO->title(), u"PRODUTO"_s);
        buscarNome(u"OLEO"_s);
        EXPECT_EQ(codigos(), QStringList{u"104"_s});  // the service product, whatever its stock kind
        t().BTSAIR_Click();
        fechar();
    }
    // A caller without a row: commerce, stock kind 1, no operation.
    ChamadorTeste servico(u"RELATORIO CADSERVICO"_s, false);
    servico.abrir(false);
    EXPECT_TRUE(t().OPTTIPO_COMERCIO->isChecked());
    EXPECT_EQ(t().LBLOPERACAO->text(), QString());
    EXPECT_EQ(t().LBLESTOQUE->text(), u"ESTOQUE DE VENDA"_s);
    EXPECT_TRUE(t().FRACOMSERV->isEnabled());
}

// The four screens of this program that open the lookup, each with its
// commerce option as it may stand: only the stock listing report has a row
// of the set-up (its operation, its own product class, the class locked)
// and gets the product back; the others search commerce products of stock
// kind 1 with no operation, and "Confirmar" only closes the lookup, also
// while the stock listing report is loaded.
TEST_P(ConsultaProduto, EachOpenerGetsItsOwnSetUpAndHandBack) {
    const struct {
        const char *tela;
        bool comercio;  // the opener's own commerce option
        const char *operacao;
        bool comercioNaConsulta, travado;
        const char *estoque;
        bool recebe;
    } casos[] = {
        {"RELATORIO CADESTOQUE", true, "RELATORIO CADESTOQUE", true, true, "ESTOQUE DE VENDA", true},
        {"RELATORIO CADESTOQUE", false, "RELATORIO CADESTOQUE", false, true, "PRODUTOS DE SERVIÇO", true},
        {"RELATORIO CADSERVICO", false, "", true, false, "ESTOQUE DE VENDA", false},
        {"CONSULTA CADSERVICO", false, "", true, false, "ESTOQUE DE VENDA", false},
        {"CSTA CADESTOQUE", true, "", true, false, "ESTOQUE DE VENDA", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.tela) + (c.comercio ? " COMERCIO" : " SERVIÇO"));
        // The stock listing report is loaded, as it is while it has the lookup open.
        ChamadorTeste relatorio(u"RELATORIO CADESTOQUE"_s);
        abrirConsultaProduto({QString::fromUtf8(c.tela), c.comercio, QString()});
        EXPECT_EQ(t().LBLOPERACAO->text(), QString::fromUtf8(c.operacao));
        EXPECT_EQ(t().LBLTE, u"1"_s);
        EXPECT_EQ(t().OPTTIPO_COMERCIO->isChecked(), c.comercioNaConsulta);
        EXPECT_EQ(t().FRACOMSERV->isEnabled(), !c.travado);
        EXPECT_EQ(t().LBLESTOQUE->text(), QString::fromUtf8(c.estoque));
        buscarNome(u"OLEO"_s);
        ASSERT_GT(t().GRIDESTOQUE->Rows(), 1);
        clicarLinha(1);
        t().BTCONFIRMAR_Click();
        EXPECT_EQ(relatorio.recebidos.size(), c.recebe ? 1 : 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(Global<Tela>::existe());
    }
}

TEST_P(ConsultaProduto, EachListTypeResolvesItsItemAndFiltersTheProducts) {
    ChamadorTeste relatorio(u"RELATORIO CADESTOQUE"_s);
    relatorio.abrir();
    const struct {
        const char *tipo, *legenda, *item, *codigo;
        QStringList produtos;  // by name: 102 "FILTRO DE AR", then 101 once per client part number
    } casos[] = {
        {"GRUPO", "INFORME O GRUPO", "FILTROS", "1", {"102", "101", "101"}},
        {"CATEGORIA", "INFORME A CATEGORIA", "INDUSTRIAL", "2", {"102"}},
        {"FABRICANTE", "INFORME O FABRICANTE", "PARKER", "902", {"102"}},
        {"MARCA", "INFORME A MARCA", "PARAFLEX", "1", {"101", "101"}},
        {"MODELO", "INFORME O MODELO", "M100", "1", {"101", "101"}},
        {"TITULO", "INFORME O TITULO", "LINHA PESADA", "2", {"102"}},
        {"TABELA", "INFORME A TABELA", "VAREJO", "1", {"102", "101", "101"}},
        {"PROMOÇÃO", "INFORME A PROMOÇÃO", "PROMOÇÃO VERÃO", "1", {"102", "101", "101"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        tipo(QString::fromUtf8(c.tipo));
        EXPECT_TRUE(t().FRAPROCURA->isVisible());
        EXPECT_FALSE(t().FRAGRID->isVisible() || t().FRACODIGOPECA->isVisible() || t().FRAPNCLIENTE->isVisible());
        EXPECT_EQ(t().FRAPROCURA->title(), QString::fromUtf8(c.legenda));
        EXPECT_EQ(t().GRIDESTOQUE->Rows(), 1);  // emptied by the change of type
        escolher(t().CMBPROCURAR, QString::fromUtf8(c.item));
        EXPECT_EQ(t().LBLCODPROCURA, QString::fromUtf8(c.codigo));
        EXPECT_EQ(codigos(), c.produtos);
    }
    // The production kind reloads the list item's products.
    tipo(u"GRUPO"_s);
    escolher(t().CMBPROCURAR, u"FILTROS"_s);
    escolher(t().CMBPRODUCAO, u"IMPORTADO"_s);
    EXPECT_EQ(t().LBLcPE, u"2"_s);
    EXPECT_EQ(codigos(), QStringList{u"102"_s});
    escolher(t().CMBPRODUCAO, u"TODOS"_s);
    EXPECT_EQ(codigos(), (QStringList{"102", "101", "101"}));
    // The group list holds the live names in order; a name typed whole and
    // Enter work as a pick.
    tipo(u"GRUPO"_s);
    EXPECT_EQ(t().CMBPROCURAR->count(), 2);
    EXPECT_EQ(t().CMBPROCURAR->itemText(0), u"FILTROS"_s);
    t().CMBPROCURAR->setEditText(u"VALVULAS"_s);
    QTest::keyClick(t().CMBPROCURAR->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(t().LBLCODPROCURA, u"2"_s);
    // 103 is in the group but not in the sales stock.
    EXPECT_EQ(dlg->textos().value(dlg->textos().size() - 1), u"NÃO FOI LOCALIZADO NENHUM ITEM DA PESQUISA "_s);
}

// The set-up reads the caller's name where the caller left it each time it
// runs: a new search after that name changed follows the new name's row.
TEST_P(ConsultaProduto, EachSetUpReadsTheCallersNameAgain) {
    ChamadorTeste relatorio(u"RELATORIO CADESTOQUE"_s);
    relatorio.abrir();
    ASSERT_EQ(t().LBLOPERACAO->text(), u"RELATORIO CADESTOQUE"_s);
    TELA_CHAMADORA = u"CSTA DO TECNICO"_s;
    t().BTPESQUISAR_Click();
    EXPECT_EQ(t().LBLOPERACAO->text(), u"CSTA DO TECNICO"_s);
    EXPECT_EQ(t().LBLTE, u"3"_s);
}

// Two groups of one name: each item of the list keeps its own row's code,
// so the products listed are those of the group picked.
TEST_P(ConsultaProduto, ListItemsOfOneNameKeepTheirOwnCodes) {
    sql("INSERT INTO SIS_PRODUTO_ESTOQUE_CAD_GRUPO (cGRP, NOME_GRUPO, SIT_REG) VALUES (3, 'FILTROS', 'E')");
    sql("UPDATE SIS_PRODUTO_ESTOQUE SET cGRP = 3 WHERE CODPROD = 102");
    ChamadorTeste relatorio(u"RELATORIO CADESTOQUE"_s);
    relatorio.abrir();
    tipo(u"GRUPO"_s);
    QMap<QString, QStringList> porCodigo;
    for (int i = 0; i < t().CMBPROCURAR->count(); ++i) {
        if (t().CMBPROCURAR->itemText(i) != u"FILTROS"_s) continue;
        t().CMBPROCURAR->setCurrentIndex(i);
        emit t().CMBPROCURAR->activated(i);
        porCodigo[t().LBLCODPROCURA] = codigos();
    }
    EXPECT_EQ(porCodigo, (QMap<QString, QStringList>{{"1", {"101", "101"}}, {"3", {"102"}}}));
}

// Two production kinds of one name: the kind picked is the one filtered on.
TEST_P(ConsultaProduto, ProductionKindsOfOneNameKeepTheirOwnCodes) {
    sql("INSERT INTO sis_produto_estoqueztr_producao (CPE, NOME_PRODUCAO, SIT_REG) VALUES (7, 'IMPORTADO', 'E')");
    sql("UPDATE SIS_PRODUTO_ESTOQUE SET CPE = 7 WHERE CODPROD = 101");
    ChamadorTeste relatorio(u"RELATORIO CADESTOQUE"_s);
    relatorio.abrir();
    tipo(u"GRUPO"_s);
    escolher(t().CMBPROCURAR, u"FILTROS"_s);
    QMap<QString, QStringList> porCodigo;
    for (int i = 0; i < t().CMBPRODUCAO->count(); ++i) {
        if (t().CMBPRODUCAO->itemText(i) != u"IMPORTADO"_s) continue;
        t().CMBPRODUCAO->setCurrentIndex(i);
        emit t().CMBPRODUCAO->activated(i);
        porCodigo[t().LBLcPE] = codigos();
    }
    EXPECT_EQ(porCodigo, (QMap<QString, QStringList>{{"2", {"102"}}, {"7", {"101", "101"}}}));
}

TEST_P(ConsultaProduto, SearchByNameAndByCode) {
    ChamadorTeste relatorio(u"RELATORIO CADESTOQUE"_s);
    relatorio.abrir();
    // The name box, with each match option.
    buscarNome(u"OLEO"_s);
    EXPECT_EQ(codigos(), (QStringList{"101", "101"}));
    EXPECT_EQ(coluna(t().GRIDESTOQUE, 2), (QStringList{"CLI-001", "CLI-002"}));
    EXPECT_EQ(t().GRIDESTOQUE->TextMatrix(1, 5), u"BOSCH"_s);
    t().FRAGRID->OPTCOMECA->setChecked(true);
    buscarNome(u"FILTRO"_s);
    EXPECT_EQ(codigos(), (QStringList{"102", "101", "101"}));  // the deleted 105 never
    t().FRAGRID->OPTFIM->setChecked(true);
    buscarNome(u"AR"_s);
    EXPECT_EQ(codigos(), (QStringList{"102"}));
    // Current stock: 102 has none of kind 1.
    t().FRAGRID->OPTQQPARTE->setChecked(true);
    buscarNome(u"FILTRO"_s);
    t().OPTATUAL->click();
    EXPECT_EQ(codigos(), (QStringList{"101", "101"}));
    t().OPTGERAL->click();
    EXPECT_EQ(codigos(), (QStringList{"102", "101", "101"}));
    // Enter in an empty box runs nothing.
    t().FRAGRID->TXTPESQUISA->clear();
    const quint64 antes = comandosExecutados();
    QTest::keyClick(t().FRAGRID->TXTPESQUISA, Qt::Key_Return);
    EXPECT_EQ(comandosExecutados(), antes);

    // The code box: product code, product key, part number.
    tipo(u"CODIGO"_s);
    EXPECT_TRUE(t().FRACODIGOPECA->isVisible());
    EXPECT_EQ(t().FRACODIGOPECA->title(), u"INFORME O CODIGO E TECLE ENTER "_s);
    buscarCodigo(u"5002"_s);
    EXPECT_EQ(codigos(), (QStringList{"102"}));
    dlg->limpar();
    buscarCodigo(u"9999"_s);
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI SELECIONADO NENHUM REGISTRO !"_s});
    EXPECT_EQ(t().GRIDESTOQUE->Rows(), 1);
    tipo(u"CODPROD"_s);
    buscarCodigo(u"101"_s);
    EXPECT_EQ(codigos(), (QStringList{"101", "101"}));
    tipo(u"PARTNUMBER"_s);
    EXPECT_EQ(t().FRACODIGOPECA->title(), u"INFORME O PARTNUMBER E TECLE ENTER"_s);
    buscarCodigo(u"PN-AR"_s);
    EXPECT_EQ(codigos(), (QStringList{"102"}));
}

// The stock kind a caller sets decides the flag a product needs and the
// quantity that "Atual" looks at ("TP": no flag, the balance); service
// products are not filtered by stock.
TEST_P(ConsultaProduto, StockKindAndCurrentStockByCaller) {
    const struct {
        const char *caso;
        ChamadorProduto chamador;
        QString estoque;  // LBLESTOQUE
        QStringList geral, atual;
    } casos[] = {
        {"kind 3", {u"TRANSFERENCIA DE ESTOQUE"_s, true, u"3"_s}, u"ESTOQUE DE SERVIÇO"_s, {"102", "103"}, {"102"}},
        {"every kind", {u"TRANSFERENCIA DE ESTOQUE"_s, true, u"TP"_s}, u"TODAS AS PEÇAS DO ESTOQUE"_s,
         {"102", "101", "101", "103"}, {"101", "101"}},
        {"services", {u"FATURAMENTO SERVICO"_s, true, u"1"_s}, u"PRODUTOS DE SERVIÇO"_s, {"104"}, {"104"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        abrirConsultaProduto(c.chamador);
        EXPECT_EQ(t().LBLESTOQUE->text(), c.estoque);
        buscarNome(u"O"_s);
        EXPECT_EQ(codigos(), c.geral);
        t().OPTATUAL->click();
        EXPECT_EQ(codigos(), c.atual);
        t().BTVOLTAR_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A code type puts the code box first in the tab order, the direct search
// and the pick-list types the name box; a list type leaves the order alone.
TEST_P(ConsultaProduto, TheTypesInputFirstInTheTabOrder) {
    ChamadorTeste relatorio(u"RELATORIO CADESTOQUE"_s);
    relatorio.abrir();
    QWidget *codigo = t().TXTCODIGOESTOQUE, *nome = t().FRAGRID->TXTPESQUISA;
    EXPECT_TRUE(teste::primeiroNaOrdemDaJanela(nome));  // the start picks "DIRETO GRID"
    const std::pair<QString, QWidget *> casos[] = {{u"CODIGO"_s, codigo},      {u"DG-MARCA"_s, nome},
                                                   {u"PARTNUMBER"_s, codigo},  {u"GRUPO"_s, t().CMBCSTESTOQUE},
                                                   {u"CODPROD"_s, codigo},     {u"DIRETO GRID"_s, nome}};
    for (const auto &[nomeTipo, primeiro] : casos) {
        SCOPED_TRACE(nomeTipo.toStdString());
        primeiroNaOrdem(t().CMBCSTESTOQUE);
        tipo(nomeTipo);
        EXPECT_TRUE(teste::primeiroNaOrdemDaJanela(primeiro));
    }
}

// Picking a search type or a part-number family moves no focus: the input
// of the type, or the part-number box after a family, only goes first in
// the tab order, and the focus stays on the box that was picked from.
TEST_P(ConsultaProduto, PickingATypeOrAFamilyMovesNoFocus) {
    ChamadorTeste relatorio(u"RELATORIO CADESTOQUE"_s);
    relatorio.abrir();
    for (const char *nomeTipo : {"GRUPO", "CODIGO", "PARTNUMBER", "DG-MARCA", "DIRETO GRID", "PN CLIENTE"}) {
        SCOPED_TRACE(nomeTipo);
        t().CMBCSTESTOQUE->setFocus();
        tipo(QString::fromUtf8(nomeTipo));
        EXPECT_EQ(t().focusWidget(), t().CMBCSTESTOQUE);
    }
    t().CMBPARTN->setFocus();
    t().TXTPNCLIENTE->setText(u"CLI-001"_s);
    escolher(t().CMBPARTN, u"MONTADORA A"_s);
    EXPECT_TRUE(t().TXTPNCLIENTE->text().isEmpty());
    EXPECT_TRUE(teste::primeiroNaOrdemDaJanela(t().TXTPNCLIENTE));
    QWidget *foco = t().focusWidget();
    EXPECT_TRUE(foco == t().CMBPARTN || foco == t().CMBPARTN->lineEdit()) << (foco ? foco->objectName().toStdString() : "");
}

// The part-number frame holds its two boxes and no caption of its own.
TEST_P(ConsultaProduto, ThePartNumberFrameHoldsItsBoxesOnly) {
    ChamadorTeste relatorio(u"RELATORIO CADESTOQUE"_s);
    relatorio.abrir();
    EXPECT_EQ(t().FRAPNCLIENTE->title(), u"PARTNUMBER DO CLIENTE"_s);
    EXPECT_TRUE(t().FRAPNCLIENTE->findChildren<QLabel *>().isEmpty());
}

// An installation that offers no search type: the filler says so, the list
// stays empty and the box shows the direct search, which is there all the
// same. An installation whose types leave the direct search out lists only
// its own types, the box showing the direct search as its text.
TEST_P(ConsultaProduto, NoSearchTypeOfferedLeavesTheDirectSearch) {
    {
        sql("UPDATE ESTOQUEZTR_CONSULTA SET P_SIS = 'N' WHERE NOME_CONSULTA = 'DIRETO GRID'");
        ChamadorTeste relatorio(u"RELATORIO CADESTOQUE"_s);
        relatorio.abrir();
        EXPECT_EQ(t().CMBCSTESTOQUE->findText(u"DIRETO GRID"_s), -1);
        EXPECT_GE(t().CMBCSTESTOQUE->findText(u"GRUPO"_s), 0);
        EXPECT_EQ(t().CMBCSTESTOQUE->currentText(), u"DIRETO GRID"_s);
        EXPECT_TRUE(t().FRAGRID->isVisible());
        QTest::keyClicks(t().CMBCSTESTOQUE, u"GR"_s);
        QTest::keyClicks(t().CMBCSTESTOQUE->lineEdit(), u"GR"_s);
        EXPECT_EQ(t().CMBCSTESTOQUE->currentText(), u"DIRETO GRID"_s);
        t().BTSAIR_Click();
        fechar();
    }
    sql("UPDATE ESTOQUEZTR_CONSULTA SET P_SIS = 'N'");
    ChamadorTeste relatorio(u"RELATORIO CADESTOQUE"_s);
    dlg->limpar();
    relatorio.abrir();
    // Once for the load's start-up and once for the caller's.
    EXPECT_EQ(dlg->textos().count(u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s), 2)
        << dlg->textos().join(u'|').toStdString();
    EXPECT_EQ(t().CMBCSTESTOQUE->count(), 0);
    EXPECT_EQ(t().CMBCSTESTOQUE->currentText(), u"DIRETO GRID"_s);
    EXPECT_TRUE(t().FRAGRID->isVisible());
    buscarNome(u"FILTRO"_s);
    EXPECT_EQ(codigos(), (QStringList{"102", "101", "101"}));
}

TEST_P(ConsultaProduto, ACodeThatIsNotAWholeNumberRunsNoStatement) {
    ChamadorTeste relatorio(u"RELATORIO CADESTOQUE"_s);
    relatorio.abrir();
    for (const char *tp : {"CODIGO", "CODPROD"})
        for (const char *texto : {"50A2", "1.5", "5002' OR '1'='1", ""}) {
            SCOPED_TRACE(std::string(tp) + " " + texto);
            tipo(QString::fromLatin1(tp));
            dlg->limpar();
            const quint64 antes = comandosExecutados();
            buscarCodigo(QString::fromLatin1(texto));
            EXPECT_EQ(comandosExecutados(), antes);
            EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI SELECIONADO NENHUM REGISTRO !"_s});
            EXPECT_EQ(t().GRIDESTOQUE->Rows(), 1);
        }
}

TEST_P(ConsultaProduto, PickListsLeadToTheProducts) {
    ChamadorTeste relatorio(u"RELATORIO CADESTOQUE"_s);
    relatorio.abrir();
    tipo(u"DG-MARCA"_s);
    EXPECT_EQ(t().FRAGRID->LBLMOSTRAR->text(), u"NOME DA MARCA"_s);
    t().FRAGRID->OPTCOMECA->setChecked(true);
    buscarNome(u"PARA"_s);
    // Live brands only, marked, named and coloured light cyan.
    ASSERT_EQ(t().GRIDESTOQUE->Rows(), 3);
    EXPECT_EQ(t().GRIDESTOQUE->Cols(), 4);
    EXPECT_EQ(coluna(t().GRIDESTOQUE, 0),
              (QStringList{"DUPLO GRIDCK-SELECIONA PRODUTOS", "DUPLO GRIDCK-SELECIONA PRODUTOS"}));
    EXPECT_EQ(coluna(t().GRIDESTOQUE, 1), (QStringList{"MARCA", "MARCA"}));
    QStringList marcas = coluna(t().GRIDESTOQUE, 3);
    marcas.sort();
    EXPECT_EQ(marcas, (QStringList{"PARAFLEX", "PARATEC"}));
    const QModelIndex celula = t().GRIDESTOQUE->modelo()->index(1, 3);
    EXPECT_EQ(t().GRIDESTOQUE->modelo()->data(celula, Qt::BackgroundRole).value<QColor>(), QColor(128, 255, 255));
    // The colouring visits every cell and leaves the last one current.
    EXPECT_EQ(t().GRIDESTOQUE->Row(), 2);
    EXPECT_EQ(t().GRIDESTOQUE->Col(), 3);
    // A pick-list row narrows the grid to the brand's products.
    const int r = t().GRIDESTOQUE->TextMatrix(1, 3) == u"PARAFLEX"_s ? 1 : 2;
    clicarLinha(r);
    EXPECT_EQ(t().LBLCODPROCURA, u"1"_s);
    EXPECT_EQ(t().GRIDESTOQUE->Cols(), 7);
    EXPECT_EQ(codigos(), (QStringList{"101", "101"}));

    tipo(u"DG-TITULO"_s);
    t().FRAGRID->OPTQQPARTE->setChecked(true);
    buscarNome(u"LEVE"_s);
    ASSERT_EQ(t().GRIDESTOQUE->Rows(), 2);
    EXPECT_EQ(t().GRIDESTOQUE->modelo()->data(t().GRIDESTOQUE->modelo()->index(1, 0), Qt::BackgroundRole).value<QColor>(),
              QColor(0, 255, 0));
    tipo(u"DG-MODELO"_s);
    buscarNome(u"SERV"_s);
    ASSERT_EQ(t().GRIDESTOQUE->Rows(), 2);
    EXPECT_FALSE(t().GRIDESTOQUE->modelo()->data(t().GRIDESTOQUE->modelo()->index(1, 0), Qt::BackgroundRole).isValid());
    EXPECT_EQ(t().GRIDESTOQUE->Row(), 1);
    EXPECT_EQ(t().GRIDESTOQUE->Col(), 3);
    dlg->limpar();
    buscarNome(u"NADA"_s);
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI SELECIONADO NENHUM REGISTRO !"_s});
    EXPECT_EQ(t().GRIDESTOQUE->Rows(), 1);
    EXPECT_EQ(t().GRIDESTOQUE->Cols(), 4);
}

// The manufacturers' pick list narrows the products to the manufacturer
// picked, as the brands' does to the brand: a pick that narrowed nothing
// would list every manufacturer's products as its result.
TEST_P(ConsultaProduto, AManufacturerPickedListsItsProductsOnly) {
    ChamadorTeste relatorio(u"RELATORIO CADESTOQUE"_s);
    relatorio.abrir();
    tipo(u"DG-FABRICANTE"_s);
    EXPECT_EQ(t().FRAGRID->LBLMOSTRAR->text(), u"NOME DO FABRICANTE"_s);
    buscarNome(u"BOS"_s);
    ASSERT_EQ(t().GRIDESTOQUE->Rows(), 2);
    EXPECT_EQ(t().GRIDESTOQUE->TextMatrix(1, 1), u"FABRICANTE"_s);
    EXPECT_EQ(t().GRIDESTOQUE->TextMatrix(1, 3), u"BOSCH"_s);
    clicarLinha(1);
    EXPECT_EQ(t().LBLCODPROCURA, u"901"_s);
    EXPECT_EQ(codigos(), (QStringList{"101", "101"}));
    tipo(u"DG-FABRICANTE"_s);
    buscarNome(u"PARK"_s);
    clicarLinha(1);
    // Of PARKER's, the one in the sales stock.
    EXPECT_EQ(codigos(), QStringList{u"102"_s});
}

// A pick list that found nothing leaves the grid with its four headers only;
// a product load that follows (the production box reloading the list item
// still in its box) lays the grid out in the product layout all the same,
// not writing products under the pick list's headers.
TEST_P(ConsultaProduto, AProductLoadAfterAnEmptyPickListTakesTheProductLayout) {
    ChamadorTeste relatorio(u"RELATORIO CADESTOQUE"_s);
    relatorio.abrir();
    tipo(u"GRUPO"_s);
    escolher(t().CMBPROCURAR, u"FILTROS"_s);
    tipo(u"DG-MARCA"_s);
    buscarNome(u"NADA"_s);
    ASSERT_EQ(t().GRIDESTOQUE->Rows(), 1);
    ASSERT_EQ(t().GRIDESTOQUE->Cols(), 4);
    escolher(t().CMBPRODUCAO, u"IMPORTADO"_s);
    EXPECT_EQ(t().GRIDESTOQUE->Cols(), 7);
    EXPECT_EQ(t().GRIDESTOQUE->TextMatrix(0, 0), u"CODPROD"_s);
    EXPECT_EQ(t().GRIDESTOQUE->TextMatrix(0, 6), u"MARCA"_s);
    EXPECT_EQ(codigos(), QStringList{u"102"_s});
}

// Two client families of one name: the family picked is the one searched,
// each keeping its own row's code.
TEST_P(ConsultaProduto, PartNumberFamiliesOfOneNameKeepTheirOwnCodes) {
    sql("INSERT INTO SIS_PRODUTO_PARTN (cPARTN, PARTN, IDtRS, SIT_REG) VALUES (4, 'MONTADORA A', 1, 'E')");
    sql("INSERT INTO SIS_PRODUTO_PNCLIENTE (cPNCLIENTE, CODPROD, PN_CLIENTE, cPARTN, SIT_REG) VALUES "
        "(14, 102, 'CLI-004', 4, 'E')");
    ChamadorTeste relatorio(u"RELATORIO CADESTOQUE"_s);
    relatorio.abrir();
    tipo(u"PN CLIENTE"_s);
    QMap<QString, QString> achados;  // family code -> product found ("" none)
    for (int i = 0; i < t().CMBPARTN->count(); ++i) {
        if (t().CMBPARTN->itemText(i) != u"MONTADORA A"_s) continue;
        t().CMBPARTN->setCurrentIndex(i);
        emit t().CMBPARTN->activated(i);
        t().TXTPNCLIENTE->setText(u"CLI-004"_s);
        t().LBLCODPROD.clear();
        QTest::keyClick(t().TXTPNCLIENTE, Qt::Key_Return);
        achados[t().LBLcPARTN] = t().LBLCODPROD;
    }
    EXPECT_EQ(achados, (QMap<QString, QString>{{"1", ""}, {"4", "102"}}));
    // No supplier family: the list stays empty and says so.
    sql("UPDATE SIS_PRODUTO_PARTN SET SIT_REG = 'X' WHERE IDtRS = 4");
    dlg->limpar();
    tipo(u"PN FORNECEDOR"_s);
    EXPECT_EQ(t().CMBPARTN->count(), 0);
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
}

TEST_P(ConsultaProduto, ClientPartNumbersFindAndShowTheProduct) {
    ChamadorTeste relatorio(u"RELATORIO CADESTOQUE"_s);
    relatorio.abrir();
    tipo(u"PN CLIENTE"_s);
    EXPECT_TRUE(t().FRAPNCLIENTE->isVisible());
    EXPECT_EQ(t().CMBPARTN->count(), 2);  // the client families only
    // Both boxes are needed.
    QTest::keyClick(t().TXTPNCLIENTE, Qt::Key_Return);
    t().TXTPNCLIENTE->setText(u"CLI-001"_s);
    QTest::keyClick(t().TXTPNCLIENTE, Qt::Key_Return);
    EXPECT_EQ(dlg->textos(), (QStringList{u"POR FAVOR INFORME O PARTNUMBER QUE DESEJA CONSULTAR"_s,
                                          u"POR FAVOR INFORME O PARTN QUE DESEJA CONSULTAR"_s}));
    // A part number of another family is not found.
    escolher(t().CMBPARTN, u"MONTADORA A"_s);
    EXPECT_EQ(t().LBLcPARTN, u"1"_s);
    dlg->limpar();
    QTest::keyClicks(t().TXTPNCLIENTE, u"CLI-0.0,2"_s);  // full stop and comma never reach the box
    EXPECT_EQ(t().TXTPNCLIENTE->text(), u"CLI-002"_s);
    QTest::keyClick(t().TXTPNCLIENTE, Qt::Key_Return);
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI SELECIONADO NENHUM REGISTRO !"_s});
    EXPECT_TRUE(t().LBLCODPROD.isEmpty());
    t().TXTPNCLIENTE->setText(u"CLI-001"_s);
    QTest::keyClick(t().TXTPNCLIENTE, Qt::Key_Return);
    EXPECT_EQ(t().LBLCODPROD, u"101"_s);
    EXPECT_EQ(codigos(), (QStringList{"101", "101"}));

    // The product shown, with every live client part number of it.
    clicarLinha(1);
    EXPECT_EQ(t().LBLPROCESSO, u"SEL"_s);
    EXPECT_TRUE(t().TABGERAL->TabVisible(1));
    EXPECT_FALSE(t().TABGERAL->TabVisible(0));
    EXPECT_TRUE(t().BTCONFIRMAR->isVisible() && t().BTPESQUISAR->isVisible());
    EXPECT_EQ(t().LBLCODIGO->text(), u"5001"_s);
    EXPECT_EQ(t().LBLPRODUTO->text(), u"FILTRO DE OLEO"_s);
    EXPECT_EQ(t().LBLPRODUTO->font().pointSize(), 18);
    EXPECT_EQ(t().LBLFABRICANTE->text(), u"BOSCH"_s);
    EXPECT_EQ(t().LBLMARCA->text(), u"PARAFLEX"_s);
    EXPECT_EQ(t().LBLuCOM->text(), u"UN"_s);
    EXPECT_EQ(t().LBLuTRIB->text(), u"CX"_s);
    EXPECT_EQ(t().LBLNCM->text(), u"84212300"_s);
    EXPECT_EQ(t().LBLSTATUS_SITPECA->text(), u"ATIVO"_s);
    EXPECT_EQ(t().LBLQTD_ATUAL.toDouble(), 5);
    EXPECT_TRUE(t().LBLPNCLIENTE->text() == u"CLI-001"_s || t().LBLPNCLIENTE->text() == u"CLI-002"_s);
    QStringList pns = coluna(t().GRIDPNCLIENTE, 2);
    pns.sort();
    EXPECT_EQ(pns, (QStringList{"CLI-001", "CLI-002"}));
    QStringList familias = coluna(t().GRIDPNCLIENTE, 1);
    familias.sort();
    EXPECT_EQ(familias, (QStringList{"MONTADORA A", "MONTADORA B"}));

    // A supplier's part number: neither family nor class restricts it.
    t().BTPESQUISAR_Click();
    EXPECT_TRUE(t().LBLCODPROD.isEmpty());
    tipo(u"PN FORNECEDOR"_s);
    EXPECT_EQ(t().CMBPARTN->count(), 1);
    escolher(t().CMBPARTN, u"DISTRIBUIDOR"_s);
    t().TXTPNCLIENTE->setText(u"FOR-9"_s);
    QTest::keyClick(t().TXTPNCLIENTE, Qt::Key_Return);
    EXPECT_EQ(t().LBLCODPROD, u"101"_s);

    // A product without part numbers, status or quantity.
    t().BTPESQUISAR_Click();
    buscarNome(u"FILTRO DE AR"_s);
    clicarLinha(1);
    EXPECT_EQ(t().LBLPRODUTO->text(), u"FILTRO DE AR"_s);
    EXPECT_EQ(t().GRIDPNCLIENTE->Rows(), 1);
    EXPECT_TRUE(t().LBLSTATUS_SITPECA->text().isEmpty() && t().LBLSPE.isEmpty());
}

// What an earlier search left in the hidden labels never narrows the next
// one: a typed list name that names no item does not fall back on the item
// picked before, a family or production kind typed over the one picked is
// the one searched, and a product found by a part number does not hold the
// searches of the other types (the search button that starts over is not
// offered on the search tab).
TEST_P(ConsultaProduto, AnEarlierSearchDoesNotNarrowTheNext) {
    ChamadorTeste relatorio(u"RELATORIO CADESTOQUE"_s);
    relatorio.abrir();
    tipo(u"GRUPO"_s);
    escolher(t().CMBPROCURAR, u"VALVULAS"_s);
    ASSERT_EQ(t().LBLCODPROCURA, u"2"_s);
    escolher(t().CMBPROCURAR, u"FILTROS"_s);
    ASSERT_EQ(codigos(), (QStringList{"102", "101", "101"}));
    dlg->limpar();
    t().CMBPROCURAR->setEditText(u"GRUPO QUE NAO EXISTE"_s);
    QTest::keyClick(t().CMBPROCURAR->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(t().LBLCODPROCURA.isEmpty());
    EXPECT_EQ(codigos(), QStringList());
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM ITEM DA PESQUISA "_s});

    // The family typed over the one picked is the family searched.
    tipo(u"PN CLIENTE"_s);
    escolher(t().CMBPARTN, u"MONTADORA A"_s);
    t().CMBPARTN->setEditText(u"MONTADORA B"_s);
    t().TXTPNCLIENTE->setText(u"CLI-002"_s);
    dlg->limpar();
    QTest::keyClick(t().TXTPNCLIENTE, Qt::Key_Return);
    EXPECT_EQ(dlg->textos(), QStringList());
    EXPECT_EQ(t().LBLcPARTN, u"2"_s);
    ASSERT_EQ(t().LBLCODPROD, u"101"_s);
    tipo(u"DIRETO GRID"_s);
    EXPECT_TRUE(t().LBLCODPROD.isEmpty());
    buscarNome(u"FILTRO"_s);
    EXPECT_EQ(codigos(), (QStringList{"102", "101", "101"}));

    // The production kind the box shows is the one filtered on, also when it
    // was typed over (or erased from) the one picked.
    const struct {
        const char *producao;
        bool escolhida;
        QStringList produtos;
    } producoes[] = {{"IMPORTADO", true, {"102"}}, {"NACIONAL", false, {"101", "101"}}, {"", false, {"102", "101", "101"}}};
    for (const auto &c : producoes) {
        SCOPED_TRACE(c.producao);
        if (c.escolhida) escolher(t().CMBPRODUCAO, QString::fromUtf8(c.producao));
        else t().CMBPRODUCAO->setEditText(QString::fromUtf8(c.producao));
        buscarNome(u"FILTRO"_s);
        EXPECT_EQ(codigos(), c.produtos);
    }
}

TEST_P(ConsultaProduto, TheChosenProductGoesBackToTheCallerOnly) {
    ChamadorTeste relatorio(u"RELATORIO CADESTOQUE"_s);
    relatorio.abrir();
    // Nothing chosen: refused, the lookup stays.
    t().BTCONFIRMAR_Click();
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI SELECIONADO UM ITEM !"_s});
    EXPECT_EQ(dlg->ultima()->titulo, u"ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO"_s);
    EXPECT_TRUE(relatorio.recebidos.isEmpty());
    EXPECT_TRUE(t().isVisible());

    buscarNome(u"OLEO"_s);
    clicarLinha(1);
    const QString pn = t().LBLPNCLIENTE->text();
    t().BTCONFIRMAR->click();
    ASSERT_EQ(relatorio.recebidos.size(), 1);
    const ProdutoEscolhido &p = relatorio.recebidos[0];
    EXPECT_EQ(p.codprod, u"101"_s);
    EXPECT_EQ(p.codigo, u"5001"_s);
    EXPECT_EQ(p.produto, u"FILTRO DE OLEO"_s);
    EXPECT_EQ(p.pncliente, pn);
    const Escritas esperadas = Escrita::Codigo | Escrita::Codprod | Escrita::Produto | Escrita::PnCliente |
                               Escrita::OcultarProduto | Escrita::MostrarSelecionado | Escrita::MostrarPesquisar;
    EXPECT_EQ(relatorio.linhas[0].escritas, esperadas);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Global<Tela>::existe());

    // A transfer needs stock on hand (its caller's stock kind, 3, applies).
    {
        abrirConsultaProduto({u"TRANSFERENCIA DE ESTOQUE"_s, true, u"3"_s});
        EXPECT_EQ(t().LBLESTOQUE->text(), u"ESTOQUE DE SERVIÇO"_s);
        buscarNome(u"VALVULA"_s);
        ASSERT_EQ(codigos(), QStringList{u"103"_s});
        clicarLinha(1);
        EXPECT_EQ(t().LBLQTD_ATUAL, u"0"_s);
        dlg->limpar();
        t().BTCONFIRMAR_Click();
        EXPECT_EQ(dlg->textos(), QStringList{u"Não Ha Pecas no Estoque para Efetuar a Transferencia"_s});
        EXPECT_TRUE(t().isVisible());
        t().BTVOLTAR_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The same product picked for a caller that receives nothing (no row),
    // and for the report when it is not loaded.
    for (bool registrado : {true, false}) {
        ChamadorTeste consulta(u"CSTA CADESTOQUE"_s, false);
        ChamadorTeste aberto(u"RELATORIO CADESTOQUE"_s, registrado);
        (registrado ? consulta : aberto).abrir();
        EXPECT_TRUE(t().LBLCODPROD.isEmpty());  // nothing of the earlier opening
        buscarNome(u"OLEO"_s);
        clicarLinha(1);
        t().BTCONFIRMAR_Click();
        EXPECT_TRUE(consulta.recebidos.isEmpty() && aberto.recebidos.isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(Global<Tela>::existe());
    }
}

// The service's part-number frame and the commerce's, with the list of the
// product's part numbers, stand at one place with one size, the service's
// lying over the other: a click on that place reaches the service's frame.
TEST_P(ConsultaProduto, TheServicePartNumberFrameLiesOverTheCommerceOne) {
    ChamadorTeste relatorio(u"RELATORIO CADESTOQUE"_s);
    relatorio.abrir();
    buscarNome(u"OLEO"_s);
    clicarLinha(1);
    ASSERT_EQ(t().LBLPROCESSO, u"SEL"_s);
    QCoreApplication::processEvents();
    QWidget *aba = t().FRAPNCLIENTE_COMERCIO->parentWidget();
    ASSERT_EQ(aba, t().FRAPNCLIENTE_SERVICO->parentWidget());
    EXPECT_EQ(t().FRAPNCLIENTE_SERVICO->objectName(), u"FRAPNCLIENTE_SERVIÇO"_s);
    EXPECT_TRUE(t().FRAPNCLIENTE_COMERCIO->isVisible() && t().FRAPNCLIENTE_SERVICO->isVisible());
    EXPECT_EQ(t().FRAPNCLIENTE_COMERCIO->geometry(), t().FRAPNCLIENTE_SERVICO->geometry());
    QWidget *emCima = aba->childAt(t().FRAPNCLIENTE_COMERCIO->geometry().center());
    ASSERT_NE(emCima, nullptr);
    EXPECT_TRUE(emCima == t().FRAPNCLIENTE_SERVICO || t().FRAPNCLIENTE_SERVICO->isAncestorOf(emCima))
        << emCima->objectName().toStdString();
    // The list is filled all the same, under the service's frame.
    EXPECT_EQ(t().GRIDPNCLIENTE->Rows(), 3);
}

// Each routine records its location code and name on a failure, as the
// screen's table gives them (two routines share "S-0228-00006" and two
// "S-0228-00012"; the set-up records the service option's name).
TEST_P(ConsultaProduto, AFailureRecordsEachRoutinesCodeAndName) {
    ChamadorTeste relatorio(u"RELATORIO CADESTOQUE"_s);
    relatorio.abrir();
    const struct {
        const char *rotina, *local, *nome;
    } rotinas[] = {
        {"Form_Load", "S-0228-00000", nullptr},
        {"IDENTIFICAR_FORMULARIO", "S-0228-00001", nullptr},
        {"INICIAR_TELA", "S-0228-00002", nullptr},
        {"LIMPAR_CAMPOS", "S-0228-00003", nullptr},
        {"CARREGAR_COMBO", "S-0228-00004", nullptr},
        {"MOSTRAR_BOTOES", "S-0228-00005", nullptr},
        {"MOSTRAR_OBJETOS", "S-0228-00006", nullptr},
        {"BTCONFIRMAR_Click", "S-0228-00006", nullptr},
        {"CONSISTE", "S-0228-00007", nullptr},
        {"BTVOLTAR_Click", "S-0228-00008", nullptr},
        {"BTSAIR_Click", "S-0228-00012", "BtSair_Click"},
        {"MOSTRAR_DADOS", "S-0228-00012", nullptr},
        {"BTPESQUISAR_Click", "S-0228-00013", nullptr},
        {"AJUSTAR_GRIDPNCLIENTE", "S-0228-00014", nullptr},
        {"CARREGAR_GRIDPNCLIENTE", "S-0228-00015", nullptr},
        {"CMBCSTESTOQUE_Click", "S-0228-00016", nullptr},
        {"LBLMNOME_Click", "S-0228-00017", nullptr},
        {"TXTPESQUISA_Change", "S-0228-00021", nullptr},
        {"TXTPESQUISA_KeyPress", "S-0228-00022", nullptr},
        {"LBLLIMPARPESQUISA_Click", "S-0228-00023", nullptr},
        {"TXTPNCLIENTE_KeyPress", "S-0228-00024", nullptr},
        {"CMBPROCURAR_Click", "S-0228-00025", nullptr},
        {"CMBPROCURAR_KeyPress", "S-0228-00026", nullptr},
        {"TXTCODIGOESTOQUE_KeyPress", "S-0228-00027", nullptr},
        {"GRIDESTOQUE_Click", "S-0228-00028", nullptr},
        {"CARREGAR_GRIDPRODUTO", "S-0228-00029", nullptr},
        {"AJUSTAR_GRIDPRODUTO", "S-0228-00030", nullptr},
        {"OPTGERAL_Click", "S-0228-00031", nullptr},
        {"OPTATUAL_Click", "S-0228-00032", nullptr},
        {"CMBPRODUCAO_Click", "S-0228-00033", nullptr},
        {"AJUSTAR_GRIDDADOS", "S-0228-00034", nullptr},
        {"CARREGAR_GRIDDBGRID", "S-0228-00035", nullptr},
        {"COLORIRGRID_PESQUISA", "S-0228-00036", nullptr},
        {"CMBCSTESTOQUE_KeyPress", "S-0228-00037", nullptr},
        {"CMBPARTN_Click", "S-0228-00038", nullptr},
        {"OPTTIPO_COMERCIO_Click", "S-0228-00039", nullptr},
        {"OPTTIPO_SERVICO_Click", "S-0228-00040", nullptr},
        {"DEFINIR_TELA_OUTROFORM", "S-0228-00041", "OPTTIPO_SERVICO_Click"},
        {"BTAJUDA_Click", "S-0228-00100", nullptr},
        {"LBLMCODIGO_Click", "S-0228-000110", "LBLMNOMEPRODUTO_Click"},
    };
    for (const auto &r : rotinas) {
        SCOPED_TRACE(r.rotina);
        LOCAL_ERRO.clear();
        ROTINA_ERRO.clear();
        EXPECT_THROW(t().rotina(r.rotina, [] { throw std::runtime_error("falha"); }), ProgramaEncerrado);
        EXPECT_EQ(LOCAL_ERRO, QString::fromLatin1(r.local));
        EXPECT_EQ(ROTINA_ERRO, QString::fromLatin1(r.nome ? r.nome : r.rotina));
    }
}

// A product another station deleted after the list showed it: its row
// shows nothing, and nothing of the product shown before (its stock, status
// and units) is confirmed in its name.
TEST_P(ConsultaProduto, AProductDeletedSinceTheListIsNotConfirmed) {
    ChamadorTeste relatorio(u"RELATORIO CADESTOQUE"_s);
    relatorio.abrir();
    buscarNome(u"OLEO"_s);
    clicarLinha(1);
    ASSERT_EQ(t().LBLQTD_ATUAL, u"5"_s);
    t().BTPESQUISAR->click();
    buscarNome(u"FILTRO DE"_s);
    ASSERT_EQ(codigos().value(0), u"102"_s);
    sql("UPDATE SIS_PRODUTO SET SIT_REG = 'X' WHERE CODPROD = 102");
    clicarLinha(1);
    EXPECT_TRUE(t().LBLCODPROD.isEmpty());
    EXPECT_TRUE(t().LBLPRODUTO->text().isEmpty());
    EXPECT_TRUE(t().LBLSPE.isEmpty());
    EXPECT_TRUE(t().LBLuCOM->text().isEmpty());
    EXPECT_TRUE(t().LBLSTATUS_SITPECA->text().isEmpty());
    dlg->limpar();
    t().BTCONFIRMAR_Click();
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI SELECIONADO UM ITEM !"_s});
    EXPECT_TRUE(relatorio.recebidos.isEmpty());
    EXPECT_TRUE(t().isVisible());
}

// The name box searches on Enter until a click on its label switches it to
// searching on every change; the label of the code box switches it too.
// "LIMPAR PESQUISA" empties the box and leaves the rows; the comma is
// dropped, the full stop kept.
TEST_P(ConsultaProduto, NameBoxModesAndKeys) {
    ChamadorTeste relatorio(u"RELATORIO CADESTOQUE"_s);
    relatorio.abrir();
    const QString enter = u"GRID DIRETO -DIGITE  DADOS -TECLE ENTER"_s;
    const QString detalhada = u"GRID DIRETO - DIGITE -BUSCA DETALHADA"_s;
    QLineEdit *caixa = t().FRAGRID->TXTPESQUISA;
    EXPECT_EQ(t().FRAGRID->title(), enter);
    QTest::keyClicks(caixa, u"filtro"_s);
    EXPECT_EQ(caixa->text(), u"FILTRO"_s);
    EXPECT_EQ(t().GRIDESTOQUE->Rows(), 1);  // nothing until Enter
    emit t().FRAGRID->LBLMOSTRAR->clicado();
    EXPECT_EQ(t().FRAGRID->title(), detalhada);
    QTest::keyClicks(caixa, u" DE A"_s);
    EXPECT_EQ(codigos(), QStringList{u"102"_s});
    emit t().FRAGRID->LBLMOSTRAR->clicado();
    EXPECT_EQ(t().FRAGRID->title(), enter);
    emit t().FRAGRID->LBLLIMPARPESQUISA->clicado();
    EXPECT_TRUE(caixa->text().isEmpty());
    EXPECT_EQ(codigos(), QStringList{u"102"_s});
    t().LBLMCODIGO_Click();
    EXPECT_EQ(t().FRAGRID->title(), detalhada);
    t().LBLMCODIGO_Click();
    EXPECT_EQ(t().FRAGRID->title(), enter);
    QTest::keyClicks(caixa, u"a,b."_s);
    EXPECT_EQ(caixa->text(), u"AB."_s);
}

// "&Pesquisar" on a shown product starts the search over; the product's
// name is sized by its length.
TEST_P(ConsultaProduto, NewSearchFromAProductAndNameSizes) {
    ChamadorTeste relatorio(u"RELATORIO CADESTOQUE"_s);
    relatorio.abrir();
    const struct {
        int letras, pontos;
    } casos[] = {{30, 18}, {31, 12}, {51, 12}, {52, 10}, {100, 10}, {101, 10}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.letras);
        sql(QStringLiteral("UPDATE SIS_PRODUTO SET NOME_PRODUTO = '%1' WHERE CODPROD = 102").arg(QString(c.letras, u'X')));
        buscarNome(u"XX"_s);
        clicarLinha(1);
        ASSERT_EQ(t().LBLPROCESSO, u"SEL"_s);
        EXPECT_EQ(t().LBLPRODUTO->font().pointSize(), c.pontos);
        t().BTPESQUISAR->click();
        EXPECT_EQ(t().LBLPROCESSO, u"INICIAR"_s);
        EXPECT_TRUE(t().LBLCODPROD.isEmpty());
        EXPECT_TRUE(t().LBLPRODUTO->text().isEmpty());
        EXPECT_TRUE(t().TABGERAL->TabVisible(0) && !t().TABGERAL->TabVisible(1));
        EXPECT_EQ(t().CMBCSTESTOQUE->currentText(), u"DIRETO GRID"_s);
        EXPECT_FALSE(t().BTCONFIRMAR->isVisible());
    }
}

// Shows the lookup for real, opened by the test caller over the fixture,
// and waits for the user (run by hand under a display:
// --gtest_also_run_disabled_tests --gtest_filter='*DISABLED_NaTela*SQLite').
TEST_P(ConsultaProduto, DISABLED_NaTela) {
    ChamadorTeste relatorio(u"RELATORIO CADESTOQUE"_s);
    setDialogs(nullptr);
    relatorio.abrir();
    setDialogs(dlg.get());
    for (const ProdutoEscolhido &p : relatorio.recebidos)
        std::printf("RECEBIDO: %s %s %s %s\n", qPrintable(p.codprod), qPrintable(p.codigo), qPrintable(p.produto),
                    qPrintable(p.pncliente));
}

KORV_NOS_DOIS_MOTORES(ConsultaProduto);

// The tables, as data.
TEST(ConsultaProdutoTabelas, CallersAndHandBackRows) {
    EXPECT_EQ(telasComPreparo().size(), 58);
    EXPECT_EQ(tabelaDevolucao().size(), 57);
    int comPesquisar = 0;
    for (const auto &d : tabelaDevolucao()) comPesquisar += d.escritas.testFlag(Escrita::MostrarPesquisar) &&
                                                             !d.escritas.testFlag(Escrita::BlocoServico);
    EXPECT_EQ(comPesquisar, 31);
    // Exact comparison: case and accents count.
    EXPECT_EQ(preparoDoChamador({u"CSTA LOCAÇÃO"_s})->operacao, u"CSTA LOCAÇÃO"_s);
    EXPECT_FALSE(preparoDoChamador({u"csta locacao"_s}).has_value());
    const auto p = preparoDoChamador({u"TRANSFERENCIA DE ESTOQUE"_s, false, u"3"_s});
    EXPECT_EQ(p->te, u"3"_s);
    EXPECT_EQ(p->comercio, true);
    EXPECT_FALSE(preparoDoChamador({u"CSTA RELESTOQUE"_s})->operacao.has_value());
    EXPECT_EQ(devolucaoDaOperacao(u"RELATORIO CADESTOQUE"_s, QString())->receptor, RELATORIO);
    EXPECT_FALSE(devolucaoDaOperacao(u"RELATORIO CADESTOQUE "_s, QString()).has_value());
    EXPECT_TRUE(devolucaoDaOperacao(QString(), u"NFe-PRODSERV-RELNOTA"_s).has_value());
    // The fiscal rows: NCM and units for the three, the status text for two,
    // its code for one.
    const struct {
        const char *chave;
        bool porContexto, situacao, codigoSituacao;
    } fiscais[] = {{"NFe-PRODSERV", false, true, true},
                   {"NFe-PRODSERV-RELNOTA", true, true, false},
                   {"NFe-PRODUTOS", false, false, false}};
    for (const auto &f : fiscais) {
        SCOPED_TRACE(f.chave);
        const QString chave = QString::fromLatin1(f.chave);
        const auto d = f.porContexto ? devolucaoDaOperacao(QString(), chave) : devolucaoDaOperacao(chave, QString());
        ASSERT_TRUE(d.has_value());
        EXPECT_TRUE(d->escritas.testFlag(Escrita::DadosFiscais));
        EXPECT_EQ(d->escritas.testFlag(Escrita::Situacao), f.situacao);
        EXPECT_EQ(d->escritas.testFlag(Escrita::CodigoSituacao), f.codigoSituacao);
    }
}

}  // namespace
