// The query-only geography registers (countries, states, cities) on the
// reference data of a new installation, and the print buffer of their lists.
#include "address/componentes_endereco.h"
#include "address/geo_consulta.h"
#include "app/areas.h"
#include "core/banco.h"
#include "core/catalogo.h"
#include "core/combos.h"
#include "core/globais.h"
#include "platform/flexgrid.h"
#include "support/banco_teste.h"
#include "support/ordem_tab.h"
#include "ui/kit.h"

#include <QAbstractButton>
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

void descarregarPendentes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A choice from a combo's list, as the user makes it.
void escolher(QComboBox *cb, const QString &texto) {
    const int i = cb->findText(texto);
    ASSERT_GE(i, 0) << texto.toStdString();
    cb->setCurrentIndex(i);
    emit cb->activated(i);
}

// Types into the search box and presses Enter.
void pesquisar(TelaConsultaGeo &t, const QString &texto) {
    t.FRAGRID->TXTPESQUISA->clear();
    QTest::keyClicks(t.FRAGRID->TXTPESQUISA, texto);
    QTest::keyClick(t.FRAGRID->TXTPESQUISA, Qt::Key_Return);
}

QStringList coluna(const FlexGrid *g, int c) {
    QStringList l;
    for (int r = 1; r < g->Rows(); ++r) l << g->TextMatrix(r, c);
    return l;
}

void clicarLinha(TelaConsultaGeo &t, int linha) {
    t.GRIDDADOS->setRow(linha);
    t.GRIDDADOS_Click();
}

class GeoConsulta : public BancoTeste {
protected:
    void SetUp() override {
        ligarEnderecos();
        BancoTeste::SetUp();
    }
    void TearDown() override {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *t = qobject_cast<TelaConsultaGeo *>(w)) t->descarregar();
        descarregarPendentes();
        BancoTeste::TearDown();
    }
};

TEST_P(GeoConsulta, EstadoAbrePesquisaOrdenaFiltraPorRegiaoEMostra) {
    auto &t = tela<SIS_SUBFRMCADASTRO_ESTADO>();
    EXPECT_EQ(TELA_ATUAL, u"CADASTRO ESTADO"_s);
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_EQ(t.LBLSELECAO, u"CADASTRO DE ESTADO"_s);
    EXPECT_EQ(t.windowTitle(), u"CADASTRO DE ESTADO"_s);
    EXPECT_FALSE(t.FRAINFO->isHidden());
    EXPECT_TRUE(t.FRACONSULTAR->isHidden());
    EXPECT_FALSE(t.BTSAIR->isHidden());
    EXPECT_TRUE(t.BTCancel->isHidden());
    EXPECT_TRUE(t.BTPESQUISAR->isHidden());
    EXPECT_TRUE(t.BtImp->isHidden());

    escolher(t.CMBSEL, u"CCE00-CONSULTAR ESTADO"_s);
    EXPECT_EQ(t.LBLPSE, u"1304"_s);
    EXPECT_EQ(t.LBLPROCESSO, u"INFORMAR"_s);
    EXPECT_FALSE(t.FRACONSULTAR->isHidden());
    EXPECT_TRUE(t.FRAINFO->isHidden());
    EXPECT_TRUE(t.CMBSEL->isEnabled());  // the state register keeps the operation open
    EXPECT_EQ(t.FRAGRID->CMBORDENAR->currentText(), u"ESTADO"_s);
    EXPECT_EQ(t.CMBREGIAOCST->currentText(), u"TODOS"_s);
    EXPECT_TRUE(t.FRAGRID->OPTQQPARTE->isChecked());
    ASSERT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 1), u"NOME D0 ESTADO"_s);

    // An order choice with an empty search lists every state in that order.
    escolher(t.FRAGRID->CMBORDENAR, u"CODIGO"_s);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 28);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), u"11"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(27, 0), u"53"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), u"BRASIL"_s);
    EXPECT_EQ(t.FRAGRID->LBLITG->text(), u"27 ITENS SELECIONADOS"_s);
    EXPECT_FALSE(t.FRAGRID->LBLITG->isHidden());
    escolher(t.FRAGRID->CMBORDENAR, u"ESTADO"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), u"ACRE"_s);

    // A region with an empty search changes nothing until the next search.
    escolher(t.CMBREGIAOCST, u"SUDESTE"_s);
    EXPECT_EQ(t.GRIDDADOS->Rows(), 28);
    escolher(t.FRAGRID->CMBORDENAR, u"ESTADO"_s);
    EXPECT_EQ(coluna(t.GRIDDADOS, 1),
              (QStringList{u"ESPÍRITO SANTO"_s, u"MINAS GERAIS"_s, u"RIO DE JANEIRO"_s, u"SÃO PAULO"_s}));
    // "TODOS" drops the region condition.
    escolher(t.CMBREGIAOCST, u"TODOS"_s);
    EXPECT_TRUE(t.LBLcRegiao.isEmpty());
    escolher(t.FRAGRID->CMBORDENAR, u"ESTADO"_s);
    EXPECT_EQ(t.GRIDDADOS->Rows(), 28);

    // A picked line shows the record, read only.
    pesquisar(t, u"minas"_s);
    EXPECT_EQ(t.FRAGRID->TXTPESQUISA->text(), u"MINAS"_s);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    clicarLinha(t, 1);
    EXPECT_EQ(t.LBLPROCESSO, u"SEL"_s);
    EXPECT_FALSE(t.FRADADOS->isHidden());
    EXPECT_FALSE(t.FRADADOS->isEnabled());
    EXPECT_TRUE(t.FRACONSULTAR->isHidden());
    EXPECT_EQ(t.texto("LBLESTADO"), u"MINAS GERAIS"_s);
    EXPECT_EQ(t.texto("LBLUF"), u"MG"_s);
    EXPECT_EQ(t.texto("LBLCUF"), u"31"_s);
    EXPECT_EQ(t.texto("LBLPAIS"), u"BRASIL"_s);
    EXPECT_EQ(t.texto("LBLCPAIS"), u"1058"_s);
    EXPECT_EQ(t.texto("LBLREGIAOPAIS"), u"SUDESTE"_s);

    // Cancel: start mode, then a new consultation lists every state again.
    t.BTCancel_Click();
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_TRUE(t.CMBSEL->currentText().isEmpty());
    EXPECT_TRUE(t.texto("LBLESTADO").isEmpty());
    escolher(t.CMBSEL, u"CCE00-CONSULTAR ESTADO"_s);
    escolher(t.FRAGRID->CMBORDENAR, u"ESTADO"_s);
    EXPECT_EQ(t.GRIDDADOS->Rows(), 28);

    t.BTSAIR_Click();
    descarregarPendentes();
    EXPECT_FALSE(Global<SIS_SUBFRMCADASTRO_ESTADO>::existe());
}

TEST_P(GeoConsulta, EstadoOpcoesDeBuscaEPesquisaSemResultado) {
    auto &t = tela<SIS_SUBFRMCADASTRO_ESTADO>();
    escolher(t.CMBSEL, u"CCE00-CONSULTAR ESTADO"_s);
    struct Caso {
        QRadioButton *opcao;
        QString texto;
        QStringList estados;
    };
    const QList<Caso> casos{
        {t.FRAGRID->OPTCOMECA, u"rio"_s, {u"RIO DE JANEIRO"_s, u"RIO GRANDE DO NORTE"_s, u"RIO GRANDE DO SUL"_s}},
        {t.FRAGRID->OPTFIM, u"sul"_s, {u"MATO GROSSO DO SUL"_s, u"RIO GRANDE DO SUL"_s}},
        {t.FRAGRID->OPTQQPARTE, u"grande"_s, {u"RIO GRANDE DO NORTE"_s, u"RIO GRANDE DO SUL"_s}},
        // Accents and letter case do not matter.
        {t.FRAGRID->OPTCOMECA, u"sao"_s, {u"SÃO PAULO"_s}},
        // A typed wildcard keeps its meaning.
        {t.FRAGRID->OPTCOMECA, u"r_o"_s, {u"RIO DE JANEIRO"_s, u"RIO GRANDE DO NORTE"_s, u"RIO GRANDE DO SUL"_s}},
    };
    for (const Caso &c : casos) {
        c.opcao->setChecked(true);
        pesquisar(t, c.texto);
        EXPECT_EQ(coluna(t.GRIDDADOS, 1), c.estados) << c.texto.toStdString();
    }
    EXPECT_TRUE(dlg->textos().isEmpty());

    // Commas and full stops are not typed; Enter in an empty box does nothing.
    t.FRAGRID->TXTPESQUISA->clear();
    QTest::keyClicks(t.FRAGRID->TXTPESQUISA, u"a.b,c"_s);
    EXPECT_EQ(t.FRAGRID->TXTPESQUISA->text(), u"ABC"_s);
    t.FRAGRID->TXTPESQUISA->clear();
    QTest::keyClick(t.FRAGRID->TXTPESQUISA, Qt::Key_Return);
    EXPECT_TRUE(dlg->textos().isEmpty());

    // No match (an apostrophe included): the message and the titles only.
    t.FRAGRID->OPTQQPARTE->setChecked(true);
    pesquisar(t, u"D'X"_s);
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_TRUE(t.FRAGRID->LBLITG->isHidden());
    ASSERT_EQ(dlg->textos().size(), 1);
    EXPECT_EQ(dlg->ultima()->texto, QString::fromUtf8(GEO_SEM_RESULTADO));
    EXPECT_EQ(dlg->ultima()->icone, Icone::Informacao);

    // The detailed style searches on every change; "LIMPAR PESQUISA" keeps the grid.
    t.LBLMNOMEPRODUTO_Click();
    EXPECT_EQ(t.FRAGRID->title(), PainelPesquisa::legendaDetalhada());
    t.FRAGRID->TXTPESQUISA->clear();
    QTest::keyClicks(t.FRAGRID->TXTPESQUISA, u"par"_s);
    EXPECT_EQ(coluna(t.GRIDDADOS, 1), (QStringList{u"PARÁ"_s, u"PARAÍBA"_s, u"PARANÁ"_s}));
    t.LBLLIMPARPESQUISA_Click();
    EXPECT_TRUE(t.FRAGRID->TXTPESQUISA->text().isEmpty());
    EXPECT_EQ(t.GRIDDADOS->Rows(), 4);
}

TEST_P(GeoConsulta, CidadeProcuradaDentroDoEstadoEDaRegiao) {
    auto &t = tela<SIS_SUBFRMCADASTRO_CIDADE>();
    EXPECT_EQ(TELA_ATUAL, u"CADASTRO CIDADE"_s);
    escolher(t.CMBSEL, u"CCD00-CONSULTAR CIDADE"_s);
    ASSERT_EQ(t.LBLPROCESSO, u"INFORMAR"_s);
    EXPECT_FALSE(t.CMBSEL->isEnabled());
    EXPECT_TRUE(t.BTPESQUISAR->isHidden());
    EXPECT_EQ(t.FRAGRID->CMBORDENAR->currentText(), u"CIDADE"_s);
    EXPECT_EQ(t.CMBREGIAOCST->objectName(), u"CMBREGIAO_CST"_s);

    // Two states have a Palmas (and Bahia a Palmas de Monte Alto).
    t.FRAGRID->OPTFIM->setChecked(true);
    pesquisar(t, u"palmas"_s);
    QStringList estados = coluna(t.GRIDDADOS, 3);
    estados.sort();  // one name: either order
    EXPECT_EQ(estados, (QStringList{u"PARANÁ"_s, u"TOCANTINS"_s}));

    // A state chosen shows Pesquisar; with an empty text it lists every city of it.
    escolher(t.CMBESTADO_CST, u"SÃO PAULO"_s);
    EXPECT_FALSE(t.BTPESQUISAR->isHidden());
    EXPECT_EQ(t.texto("LBLCUF"), u"35"_s);
    t.FRAGRID->TXTPESQUISA->clear();
    t.BTPESQUISAR_Click();
    ASSERT_EQ(t.GRIDDADOS->Rows(), 646);
    EXPECT_EQ(t.FRAGRID->LBLITG->text(), u"645 ITENS SELECIONADOS"_s);
    escolher(t.FRAGRID->CMBORDENAR, u"CODIGO"_s);
    t.BTPESQUISAR_Click();
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), u"3500105"_s);

    escolher(t.CMBESTADO_CST, u"PARANÁ"_s);
    pesquisar(t, u"palmas"_s);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 2), u"SUL"_s);

    // Region chosen: nothing runs until the next search.
    escolher(t.CMBESTADO_CST, u"TOCANTINS"_s);
    escolher(t.CMBREGIAOCST, u"SUL"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), u"PARANÁ"_s);
    pesquisar(t, u"palmas"_s);
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);  // Tocantins is in the North
    dlg->limpar();
    escolher(t.CMBREGIAOCST, u"NORTE"_s);
    pesquisar(t, u"palmas"_s);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);

    // The record: state, country, region, dialling code.
    clicarLinha(t, 1);
    EXPECT_EQ(t.LBLPROCESSO, u"SEL"_s);
    EXPECT_EQ(t.texto("LBLCIDADE"), u"PALMAS"_s);
    EXPECT_EQ(t.texto("LBLCMUN"), u"1721000"_s);
    EXPECT_EQ(t.texto("LBLUF"), u"TO"_s);
    EXPECT_EQ(t.texto("LBLESTADO"), u"TOCANTINS"_s);
    EXPECT_EQ(t.texto("LBLPAIS"), u"BRASIL"_s);
    EXPECT_EQ(t.texto("LBLREGIAOPAIS"), u"NORTE"_s);
    EXPECT_EQ(t.texto("LBLDDD"), u"63"_s);
    EXPECT_TRUE(t.texto("LBLPOPULACAO").isEmpty());  // no statistics row

    // After cancel the next consultation has neither state nor region filter.
    t.BTCancel_Click();
    escolher(t.CMBSEL, u"CCD00-CONSULTAR CIDADE"_s);
    EXPECT_EQ(t.CMBREGIAOCST->currentText(), u"TODOS"_s);
    pesquisar(t, u"palmas"_s);
    EXPECT_EQ(t.GRIDDADOS->Rows(), 3);
}

TEST_P(GeoConsulta, CidadeSemEstadoNemRegiaoMostraCamposVazios) {
    sql(u"INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF, cREGIAO, SIT_REG) VALUES (9999999, 'VILA ÓRFÃ', 99, 99, 'E')"_s);
    auto &t = tela<SIS_SUBFRMCADASTRO_CIDADE>();
    escolher(t.CMBSEL, u"CCD00-CONSULTAR CIDADE"_s);
    pesquisar(t, u"orfa"_s);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 2), QString());
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), QString());
    clicarLinha(t, 1);
    EXPECT_EQ(t.texto("LBLCIDADE"), u"VILA ÓRFÃ"_s);
    EXPECT_TRUE(t.texto("LBLESTADO").isEmpty());
    EXPECT_TRUE(t.texto("LBLPAIS").isEmpty());
    EXPECT_TRUE(t.texto("LBLDDD").isEmpty());
}

TEST_P(GeoConsulta, PaisPorNomeEContinente) {
    sql(u"UPDATE ZTR_PAIS_IBGE SET AREA = 8510000, POPULACAO = 203000000 WHERE cPAIS = 1058"_s);
    auto &t = tela<SIS_SUBFRMCADASTRO_PAIS>();
    EXPECT_EQ(TELA_ATUAL, u"CADASTRO PAIS"_s);
    escolher(t.CMBSEL, u"CCP00-CONSULTAR PAIS"_s);
    EXPECT_EQ(t.FRAGRID->CMBORDENAR->currentText(), u"PAIS"_s);
    EXPECT_EQ(t.CMBREGIAOCST->currentText(), u"TODOS"_s);
    pesquisar(t, u"bras"_s);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), u"1058"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), u"203000000"_s);
    clicarLinha(t, 1);
    EXPECT_EQ(t.texto("LBLPAIS"), u"BRASIL"_s);
    EXPECT_EQ(t.texto("LBLLINGUA"), u"PORTUGUÊS"_s);

    t.BTCancel_Click();
    escolher(t.CMBSEL, u"CCP00-CONSULTAR PAIS"_s);
    pesquisar(t, u"a"_s);
    const int todos = t.GRIDDADOS->Rows();
    // A continent chosen with a text runs the search, limited to it.
    escolher(t.CMBREGIAOCST, u"EUROPA"_s);
    EXPECT_LT(t.GRIDDADOS->Rows(), todos);
    EXPECT_FALSE(coluna(t.GRIDDADOS, 1).contains(u"BRASIL"_s));
    EXPECT_TRUE(coluna(t.GRIDDADOS, 1).contains(u"ALEMANHA"_s));
    escolher(t.CMBREGIAOCST, u"TODOS"_s);
    EXPECT_EQ(t.GRIDDADOS->Rows(), todos);
}

TEST_P(GeoConsulta, CatalogoSemOperacoesDeixaSoASaida) {
    sql(u"UPDATE korvande_doc_pse_processo SET SIT_REG = 'X' WHERE PRC = 364"_s);
    auto &t = tela<SIS_SUBFRMCADASTRO_ESTADO>();
    EXPECT_EQ(t.CMBSEL->count(), 0);
    ASSERT_EQ(dlg->textos().size(), 1);
    EXPECT_EQ(dlg->ultima()->texto, QString::fromUtf8(MSG_NAO_LOCALIZADO));
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_FALSE(t.BTSAIR->isHidden());
    EXPECT_TRUE(t.BTCancel->isHidden());
}

TEST_P(GeoConsulta, ImpressaoGuardaAListaDeCadaUsuario) {
    // Another user's list stays when this user copies his own.
    sql(u"INSERT INTO IMPRSIS (CUS, ENDERECO, NOME_SISTEMA) VALUES (8, '1', 'DE OUTRO USUARIO')"_s);
    USUARIO_ATUAL = 7;
    sql(u"INSERT INTO IMPRSIS (CUS, ENDERECO, NOME_SISTEMA) VALUES (7, '2', 'LISTA ANTERIOR')"_s);
    auto &t = tela<SIS_SUBFRMCADASTRO_ESTADO>();
    escolher(t.CMBSEL, u"CCE00-CONSULTAR ESTADO"_s);
    pesquisar(t, u"rio"_s);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 4);
    t.GRIDDADOS->setTextMatrix(3, 2, QString());  // an empty cell becomes null

    dlg->responder(Resposta::Sim);
    t.IMPRESSAO();
    EXPECT_EQ(dlg->ultima()->texto, u"DESEJA A IMPRESSÃO DOS FORMULÁRIOS ?"_s);
    EXPECT_EQ(dlg->ultima()->titulo, u"Atenção"_s);
    EXPECT_EQ(dlg->ultima()->botoes, Botoes::SimNao);
    EXPECT_EQ(contar(u"IMPRSIS"_s, u"CUS = 8"_s), 1);
    ASSERT_EQ(contar(u"IMPRSIS"_s, u"CUS = 7"_s), 3);
    EXPECT_EQ(contar(u"IMPRSIS"_s, u"CUS = 7 AND NOME_SISTEMA = 'LISTA ANTERIOR'"_s), 0);
    EXPECT_EQ(valor(u"SELECT NOME_SISTEMA FROM IMPRSIS WHERE CUS = 7 AND ENDERECO = '33'"_s).toString(),
              u"RIO DE JANEIRO"_s);
    EXPECT_EQ(valor(u"SELECT VALOR FROM IMPRSIS WHERE CUS = 7 AND ENDERECO = '33'"_s).toString(), u"BRASIL"_s);
    EXPECT_EQ(contar(u"IMPRSIS"_s, u"CUS = 7 AND SUB_NOME IS NULL"_s), 1);
    EXPECT_EQ(t.LBLPROCESSO, u"INFORMAR"_s);

    // No: the message, the start mode word, the frames as they were.
    dlg->responder(Resposta::Nao);
    t.IMPRESSAO();
    EXPECT_EQ(dlg->ultima()->texto, u"NODULO DE RELATORIO ABORTADO"_s);
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_FALSE(t.FRACONSULTAR->isHidden());
    EXPECT_EQ(contar(u"IMPRSIS"_s, u"CUS = 7"_s), 3);

    // A grid with only its titles empties the user's list.
    t.BTCancel_Click();
    escolher(t.CMBSEL, u"CCE00-CONSULTAR ESTADO"_s);
    dlg->responder(Resposta::Sim);
    t.IMPRESSAO();
    EXPECT_EQ(contar(u"IMPRSIS"_s, u"CUS = 7"_s), 0);
    EXPECT_EQ(contar(u"IMPRSIS"_s, u"CUS = 8"_s), 1);

    // A copy that meets another station's locks (two stations printing at
    // once) is run again whole: the list is copied once, the program goes on.
    // On the server the case itself runs inside the fixture's transaction,
    // to which such a conflict goes on; the copy's own run again shows on
    // the embedded engine.
    if (db().emTransacao()) return;
    pesquisar(t, u"rio"_s);
    int insercoes = 0;
    definirGanchoComando([&](Conexao &, const QString &sql) {
        if (sql.startsWith(QLatin1String("INSERT INTO IMPRSIS")) && ++insercoes == 2)
            throw ErroConflitoTravas(QStringLiteral("Deadlock found when trying to get lock"));
    });
    dlg->responder(Resposta::Sim);
    EXPECT_NO_THROW(t.IMPRESSAO());
    definirGanchoComando({});
    EXPECT_EQ(contar(u"IMPRSIS"_s, u"CUS = 7"_s), 3);
    EXPECT_EQ(contar(u"IMPRSIS"_s, u"CUS = 8"_s), 1);
}

// A statement that fails ends the program through the error report under
// the failing routine's own location code and recorded name, each screen
// with its own codes.
TEST_P(GeoConsulta, FalhaDeCadaRotinaComOCodigoDaTela) {
    using Acao = std::function<void(TelaConsultaGeo &)>;
    struct Caso {
        TelaConsultaGeo &(*abrir)();
        QString operacao;
        Acao antes;    // what the user did before the failing step
        QString sql;   // a piece of the statement that fails
        Acao passo;    // the failing step
        QString local, nome;
    };
    const Acao nada = [](TelaConsultaGeo &) {};
    const Acao buscar = [](TelaConsultaGeo &t) { pesquisar(t, u"pa"_s); };
    const Acao linha = [](TelaConsultaGeo &t) { clicarLinha(t, 1); };
    const Acao copiar = [this](TelaConsultaGeo &t) {
        dlg->responder(Resposta::Sim);
        t.IMPRESSAO();
    };
    auto pais = []() -> TelaConsultaGeo & { return tela<SIS_SUBFRMCADASTRO_PAIS>(); };
    auto estado = []() -> TelaConsultaGeo & { return tela<SIS_SUBFRMCADASTRO_ESTADO>(); };
    auto cidade = []() -> TelaConsultaGeo & { return tela<SIS_SUBFRMCADASTRO_CIDADE>(); };
    const QString PAIS = u"CCP00-CONSULTAR PAIS"_s, ESTADO = u"CCE00-CONSULTAR ESTADO"_s,
                  CIDADE = u"CCD00-CONSULTAR CIDADE"_s;
    const Caso casos[] = {
        {pais, PAIS, nada, u"FROM ZTR_PAIS P"_s, buscar, u"S365011"_s, u"CARREGAR_GRIDDADOS"_s},
        {pais, PAIS, buscar, u"FROM ZTR_PAIS P"_s, linha, u"S365004"_s, u"MOSTRAR_DADOS"_s},
        {pais, PAIS, buscar, u"IMPRSIS"_s, copiar, u"S365013"_s, u"GRAVAR_IMPRSIS"_s},
        {estado, ESTADO, buscar, u"ZTR_UF_IBGE"_s, linha, u"S364005"_s, u"MOSTRAR_DADOS"_s},
        {estado, ESTADO, nada, u"FROM ZTR_UF F"_s,
         [](TelaConsultaGeo &t) { escolher(t.FRAGRID->CMBORDENAR, u"CODIGO"_s); }, u"S364012"_s,
         u"CARREGAR_GRIDDADOS"_s},
        {estado, ESTADO, buscar, u"IMPRSIS"_s, copiar, u"S364014"_s, u"GRAVAR_IMPRSIS"_s},
        {cidade, CIDADE, nada, u"FROM ZTR_UF WHERE"_s,
         [](TelaConsultaGeo &t) { escolher(t.CMBESTADO_CST, u"PARANÁ"_s); }, u"S363019"_s, u"CMBESTADO_CST_Click"_s},
        {cidade, CIDADE, nada, u"ZTR_REGIAO"_s, [](TelaConsultaGeo &t) { escolher(t.CMBREGIAOCST, u"SUL"_s); },
         u"S363021"_s, u"CMBREGIAO_CST_Click"_s},
        {cidade, CIDADE, buscar, u"ZTR_CIDADE_DDD"_s, linha, u"S363005"_s, u"MOSTRAR_DADOS"_s},
        {cidade, CIDADE, buscar, u"IMPRSIS"_s, copiar, u"S363013"_s, u"GRAVAR_IMPRSIS"_s},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE((c.local + u' ' + c.nome).toStdString());
        TelaConsultaGeo &t = c.abrir();
        escolher(t.CMBSEL, c.operacao);
        c.antes(t);
        const QString pedaco = c.sql;
        definirGanchoComando([pedaco](Conexao &, const QString &sql) {
            if (sql.contains(pedaco, Qt::CaseInsensitive)) throw ErroBanco(QStringLiteral("falha de teste"));
        });
        LOCAL_ERRO.clear();
        ROTINA_ERRO.clear();
        EXPECT_THROW(c.passo(t), ProgramaEncerrado);
        definirGanchoComando({});
        EXPECT_EQ(LOCAL_ERRO, c.local);
        EXPECT_EQ(ROTINA_ERRO, c.nome);
        t.descarregar();
        descarregarPendentes();
    }
}

// The buttons keep their place through a search and a record shown: the
// window holds its size whatever frame the operation shows.
TEST_P(GeoConsulta, BotoesNaoSeMovemNaPesquisaENaExibicao) {
    auto &t = tela<SIS_SUBFRMCADASTRO_PAIS>();
    t.show();
    auto lugar = [](QWidget *w) {
        for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    };
    const QRect sair = lugar(t.BTSAIR);
    const QSize janela = t.size();
    escolher(t.CMBSEL, u"CCP00-CONSULTAR PAIS"_s);
    EXPECT_EQ(lugar(t.BTSAIR), sair);
    pesquisar(t, u"bras"_s);
    EXPECT_EQ(lugar(t.BTSAIR), sair);
    clicarLinha(t, 1);
    ASSERT_FALSE(t.FRADADOS->isHidden());
    EXPECT_EQ(lugar(t.BTSAIR), sair);
    EXPECT_EQ(t.size(), janela);
    t.BTCancel_Click();
    EXPECT_EQ(lugar(t.BTSAIR), sair);
}

// Entering the search puts the search text first in the tab order, with
// the focus, in the country and state registers, each time it is entered;
// the city register leaves the text where it stands.
// The country's and the state's windows are of one size, the frame's
// 10635 by 5700 twips at the least height their frames take at the screen
// font; the city's 10635 by 7335 twips are taller. Each keeps its size
// through the search.
TEST_P(GeoConsulta, TamanhoDaJanelaDeCadaConsulta) {
    auto tamanho = [](TelaConsultaGeo &t, const QString &consulta) {
        t.show();
        QCoreApplication::processEvents();
        const QSize aberta = t.size();
        escolher(t.CMBSEL, consulta);
        QCoreApplication::processEvents();
        EXPECT_EQ(t.size(), aberta);
        t.descarregar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return aberta;
    };
    const QSize pais = tamanho(tela<SIS_SUBFRMCADASTRO_PAIS>(), u"CCP00-CONSULTAR PAIS"_s);
    const QSize estado = tamanho(tela<SIS_SUBFRMCADASTRO_ESTADO>(), u"CCE00-CONSULTAR ESTADO"_s);
    EXPECT_EQ(pais.width(), 709);
    EXPECT_LT(pais.height(), 489);
    EXPECT_EQ(estado, pais);
}

// Each query screen keeps the client area its screen gives it, from the
// opening through the search and the record shown, and what each of those
// shows has its room in it: no box, list or option squeezed below its own
// height.
TEST_P(GeoConsulta, TamanhoFixoDeCadaConsultaComTudoNoSeuLugar) {
    struct Caso {
        TelaConsultaGeo &(*abrir)();
        QString operacao;
        int alturaTwips;
    };
    const Caso casos[] = {
        {[]() -> TelaConsultaGeo & { return tela<SIS_SUBFRMCADASTRO_PAIS>(); }, u"CCP00-CONSULTAR PAIS"_s, 5700},
        {[]() -> TelaConsultaGeo & { return tela<SIS_SUBFRMCADASTRO_ESTADO>(); }, u"CCE00-CONSULTAR ESTADO"_s, 5700},
        {[]() -> TelaConsultaGeo & { return tela<SIS_SUBFRMCADASTRO_CIDADE>(); }, u"CCD00-CONSULTAR CIDADE"_s, 7335},
    };
    auto inteiros = [](TelaConsultaGeo &t) {
        for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (QWidget *w : t.findChildren<QWidget *>()) {
            if (!w->isVisible() || !(qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) ||
                                     qobject_cast<QAbstractButton *>(w)))
                continue;
            if (qobject_cast<QLineEdit *>(w) && qobject_cast<QComboBox *>(w->parentWidget())) continue;
            EXPECT_GE(w->height(), w->minimumSizeHint().height()) << w->objectName().toStdString();
        }
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.operacao.toStdString());
        TelaConsultaGeo &t = c.abrir();
        t.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
        const QSize fixo(kit::px(10635), kit::px(c.alturaTwips));
        EXPECT_EQ(t.size(), fixo);
        EXPECT_EQ(t.minimumSize(), t.maximumSize());
        inteiros(t);
        escolher(t.CMBSEL, c.operacao);
        pesquisar(t, u"a"_s);
        EXPECT_EQ(t.size(), fixo);
        inteiros(t);
        ASSERT_GT(t.GRIDDADOS->Rows(), 1);
        clicarLinha(t, 1);
        EXPECT_EQ(t.size(), fixo);
        inteiros(t);
        t.descarregar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(GeoConsulta, TextoDaPesquisaPrimeiroNaOrdemSoNoPaisENoEstado) {
    struct Caso {
        TelaConsultaGeo &(*abrir)();
        QString operacao;
        bool primeiro;
    };
    const Caso casos[] = {
        {[]() -> TelaConsultaGeo & { return tela<SIS_SUBFRMCADASTRO_PAIS>(); }, u"CCP00-CONSULTAR PAIS"_s, true},
        {[]() -> TelaConsultaGeo & { return tela<SIS_SUBFRMCADASTRO_ESTADO>(); }, u"CCE00-CONSULTAR ESTADO"_s, true},
        {[]() -> TelaConsultaGeo & { return tela<SIS_SUBFRMCADASTRO_CIDADE>(); }, u"CCD00-CONSULTAR CIDADE"_s, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.operacao.toStdString());
        TelaConsultaGeo &t = c.abrir();
        QLineEdit *texto = t.FRAGRID->TXTPESQUISA;
        EXPECT_FALSE(primeiroNaOrdemDaJanela(texto));
        escolher(t.CMBSEL, c.operacao);
        ASSERT_EQ(t.LBLPROCESSO, u"INFORMAR"_s);
        EXPECT_EQ(primeiroNaOrdemDaJanela(texto), c.primeiro);
        // Nor does the city register give it the focus.
        EXPECT_EQ(t.focusWidget() == texto, c.primeiro);
        // Back to the start and into the search again, the operation combo
        // having come first meanwhile.
        t.BTCancel_Click();
        primeiroNaOrdem(t.CMBSEL);
        escolher(t.CMBSEL, c.operacao);
        EXPECT_EQ(primeiroNaOrdemDaJanela(texto), c.primeiro);
        t.descarregar();
        descarregarPendentes();
    }
}

TEST_P(GeoConsulta, EstadoEscolhidoEntreDoisDeUmNomeFiltraPeloProprio) {
    // A second state of one name, in another country, with a city of its own.
    sql(u"INSERT INTO ZTR_UF (cUF, UF, ESTADO, cPAIS, cREGIAO, SIT_REG) VALUES (99, 'XP', 'PARANÁ', 600, 4, 'E')"_s);
    sql(u"INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF, cREGIAO, SIT_REG) VALUES (9900001, 'PALMAS', 99, 4, 'E')"_s);
    auto &t = tela<SIS_SUBFRMCADASTRO_CIDADE>();
    escolher(t.CMBSEL, u"CCD00-CONSULTAR CIDADE"_s);
    ASSERT_EQ(t.LBLPROCESSO, u"INFORMAR"_s);
    for (const qint64 cuf : {99, 41}) {
        int i = -1;
        for (int k = 0; k < t.CMBESTADO_CST->count(); ++k)
            if (t.CMBESTADO_CST->itemText(k) == u"PARANÁ"_s && t.CMBESTADO_CST->itemData(k).toLongLong() == cuf) i = k;
        ASSERT_GE(i, 0) << cuf;
        t.CMBESTADO_CST->setCurrentIndex(i);
        emit t.CMBESTADO_CST->activated(i);
        EXPECT_EQ(t.texto("LBLCUF"), QString::number(cuf));
        pesquisar(t, u"palmas"_s);
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), cuf == 99 ? u"9900001"_s : u"4117602"_s);
    }
}

KORV_NOS_DOIS_MOTORES(GeoConsulta);

}  // namespace
