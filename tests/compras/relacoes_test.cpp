// The purchasing relation screens, driven offscreen on both engines: the
// include with its checks (a pair stored once), the searches and the cross
// lists, the display and delete of a relation, the older screen's print
// list, and their opening from the supplier register's menu.
#include "core/esquema.h"
#include "core/globais.h"
#include "platform/flexgrid.h"
#include "platform/impressora.h"
#include "registers/fornecedor/ligar.h"
#include "registers/fornecedor/fornecedor.h"
#include "compras/ligar.h"
#include "compras/tela_relacao.h"
#include "support/banco_teste.h"
#include "ui/painel_pesquisa.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSqlQuery>
#include <QTest>

namespace korv::teste {

namespace {

template <class T>
void descarregarSeAberta() {
    if (Global<T>::existe()) Global<T>::descarregar();
}

}  // namespace

class Relacoes : public BancoTeste {
protected:
    void SetUp() override {
        ligarFornecedor();
        ligarRelacoes();
        BancoTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        sql("INSERT INTO ZTR_STATUS (SPS, STATUS, TIPO, SIT_REG) VALUES (8801, 'FORNECEDOR TESTE', 'FORNECEDOR', 'E')");
        const char *fornecedores[] = {"(501, 'ALFA PECAS LTDA', 8801, 'E')", "(502, 'BETA D''AGUA COMERCIO', 8801, 'E')",
                                      "(503, 'GAMA SEM STATUS', 8899, 'E')", "(504, 'DELTA EXCLUIDO', 8801, 'X')"};
        for (const char *f : fornecedores)
            sql(QStringLiteral("INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, SPS, SIT_REG) VALUES %1").arg(QLatin1String(f)));
        sql("INSERT INTO sis_produto_estoque_cad_categoria (cCATEG, CATEGORIA, SIT_REG) VALUES "
            "(11, 'FERRAGENS', 'E'), (12, 'ELETRICOS', 'E'), (13, 'HIDRAULICOS', 'E')");
        sql("INSERT INTO SIS_PRODUTO_FABR (cFABR, FABRICANTE, SIT_REG) VALUES "
            "(21, 'FABRICA UM', 'E'), (22, 'FABRICA DOIS', 'E'), (23, 'FABRICA SEM MARCA', 'E')");
        sql("INSERT INTO SIS_PRODUTO_FABR_MARCA (cMAR, cFABR, MARCA, SIT_REG) VALUES "
            "(31, 21, 'MARCA A', 'E'), (32, 21, 'MARCA B', 'E'), (33, 22, 'MARCA A', 'E'), (34, 21, 'MARCA VELHA', 'X')");
        sql("INSERT INTO SIS_SRS_FORN_DISTR (cDISTR, DISTRIBUIDOR, SIT_REG) VALUES "
            "(41, 'DISTRIB NORTE', 'E'), (42, 'DISTRIB SUL', 'E')");
        DATA_SISTEMA_SQL = QStringLiteral("2026-12-17");
        USUARIO_ATUAL = 7;
    }
    void TearDown() override {
        descarregarSeAberta<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELCATEG>();
        descarregarSeAberta<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELFABRMARCA>();
        descarregarSeAberta<COMPRA_FRMCADASTRO_RELFORFABRMARCA>();
        descarregarSeAberta<COMPRA_FRMCADASTRO_DISTRIBUIDOR_RELCATEG>();
        descarregarSeAberta<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELDISTR>();
        descarregarSeAberta<SIS_FRMCADASTRO_FORNECEDOR>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BancoTeste::TearDown();
    }
    template <class T>
    static TelaRelacao &abrir() {
        auto &t = tela<T>();
        t.show();
        return t;
    }
    static void escolher(QComboBox *c, const QString &texto) {
        const int i = c->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    static void operacao(TelaRelacao &t, const QString &texto) {
        const int i = t.CMBSEL->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        t.CMBSEL->setCurrentIndex(i);
        t.CMBSEL_Click();
    }
    static void pesquisar(TelaRelacao &t, const QString &tipo, const QString &texto) {
        escolher(t.CMBOPCAO, tipo);
        t.FRAGRID->TXTPESQUISA->setText(texto);
        QTest::keyClick(t.FRAGRID->TXTPESQUISA, Qt::Key_Return);
    }
    static QStringList coluna(const FlexGrid *g, int c) {
        QStringList r;
        for (int i = 1; i < g->Rows(); ++i) r << g->TextMatrix(i, c);
        return r;
    }
    static void clicar(FlexGrid *g, int linha) {
        g->setRow(linha);
        emit g->Click();
    }
    // Picks in order: list name and the text to pick.
    static void escolherTodos(TelaRelacao &t, const QList<std::pair<const char *, QString>> &picks) {
        for (const auto &[lista, texto] : picks) {
            QComboBox *c = t.lista(QString::fromLatin1(lista));
            ASSERT_NE(c, nullptr) << lista;
            escolher(c, texto);
        }
    }
};

// One screen of a relation list: its operations, the picks of one pair,
// the stored codes, and a search that finds it.
struct CasoRelacao {
    const char *nome;
    TelaRelacao &(*abrir)();
    QString incluir, consultar, reparar;
    QList<std::pair<const char *, QString>> picks;
    const char *tabela, *chave;
    QList<std::pair<const char *, int>> codigos;  // stored columns
    QString tipo, texto;  // the search
    QStringList linha;    // columns 1.. of the listed relation
};

TEST_P(Relacoes, IncluiUmaVezPesquisaMostraEExcluiEmCadaTela) {
    const QList<CasoRelacao> casos{
        {"fornecedor-marca", &Relacoes::abrir<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELFABRMARCA>,
         u"IRS02-CADASTRAR RELAÇÃO FORNECEDOR MARCA"_s, u"CRS02-CONSULTAR RELAÇÃO FORNECEDOR MARCA"_s,
         u"ERS02-MANUTENÇÃO RELAÇÃO FORNECEDOR MARCA"_s,
         {{"CMBFABRICANTE", "FABRICA UM"}, {"CMBMARCA", "MARCA B"}, {"CMBFORNECEDOR", "ALFA PECAS LTDA"}},
         "SIS_RS_FORNECEDOR_CPRA_RELFABRMARCA", "IDrformarca", {{"cFOR", 501}, {"cMAR", 32}, {"cFABR", 21}},
         "MARCA", "b", {"FABRICA UM", "MARCA B", "501", "ALFA PECAS LTDA"}},
        {"fornecedor-marca antiga", &Relacoes::abrir<COMPRA_FRMCADASTRO_RELFORFABRMARCA>,
         u"IRS02-CADASTRAR RELAÇÃO FORNECEDOR MARCA"_s, u"CRS02-CONSULTAR RELAÇÃO FORNECEDOR MARCA"_s,
         u"ERS02-MANUTENÇÃO RELAÇÃO FORNECEDOR MARCA"_s,
         {{"CMBFABRICANTE", "FABRICA DOIS"}, {"CMBMARCA", "MARCA A"}, {"CMBFORNECEDOR", "BETA D'AGUA COMERCIO"}},
         "SIS_RS_FORNECEDOR_CPRA_RELFABRMARCA", "IDrformarca", {{"cFOR", 502}, {"cMAR", 33}, {"cFABR", 22}},
         "FORNECEDOR", "d'agua", {"FABRICA DOIS", "MARCA A", "502", "BETA D'AGUA COMERCIO"}},
        {"distribuidor-categoria", &Relacoes::abrir<COMPRA_FRMCADASTRO_DISTRIBUIDOR_RELCATEG>,
         u"IRS02-CADASTRAR RELAÇÃO DISTRIBUIDOR CATEGORIA"_s, u"CRS02-CONSULTAR RELAÇÃO DISTRIBUIDOR CATEGORIA"_s,
         u"ERS02-MANUTENÇÃO RELAÇÃO DISTRIBUIDOR CATEGORIA"_s,
         {{"CMBDISTRIBUIDOR", "DISTRIB SUL"}, {"CMBCATEGORIA", "ELETRICOS"}}, "SIS_SRS_FORN_DISTR_CATEGORIA", "IDrdCATEG",
         {{"cDISTR", 42}, {"cCATEG", 12}}, "CATEGORIA", "tric", {"DISTRIB SUL", "12", "ELETRICOS"}},
        {"fornecedor-distribuidor", &Relacoes::abrir<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELDISTR>,
         u"IRS02-CADASTRAR RELAÇÃO FORNECEDOR DISTRIBUIDOR"_s, u"CRS02-CONSULTAR RELAÇÃO FORNECEDOR DISTRIBUIDOR"_s,
         u"ERS02-MANUTENÇÃO RELAÇÃO FORNECEDOR DISTRIBUIDOR"_s,
         {{"CMBRAZAOSOCIAL", "ALFA PECAS LTDA"}, {"CMBDISTRIBUIDOR", "DISTRIB NORTE"}},
         "SIS_RS_FORNECEDOR_CPRA_RELDISTRIBUIDOR", "IDrFORDISTR", {{"cFOR", 501}, {"cDISTR", 41}}, "DISTRIBUIDOR",
         "norte", {"ALFA PECAS LTDA", "41", "DISTRIB NORTE"}},
    };
    for (const CasoRelacao &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString tabela = QString::fromLatin1(c.tabela);
        TelaRelacao &t = c.abrir();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_TRUE(t.BtSalvar->isHidden());

        // Include: the save button comes with the pick that the screen waits for.
        operacao(t, c.incluir);
        ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
        escolherTodos(t, c.picks);
        ASSERT_FALSE(t.BtSalvar->isHidden());
        dlg->limpar();
        t.BtSalvar->click();
        EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('|').toStdString();
        ASSERT_EQ(contar(tabela), 1);
        for (const auto &[col, cod] : c.codigos)
            EXPECT_EQ(valor(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(col), tabela)).toInt(), cod) << col;
        EXPECT_EQ(valor(QStringLiteral("SELECT CUS FROM %1").arg(tabela)).toInt(), 7);
        EXPECT_EQ(textoValor(valor(QStringLiteral("SELECT DT_EM FROM %1").arg(tabela))), "2026-12-17");
        EXPECT_EQ(valor(QStringLiteral("SELECT SIT_REG FROM %1").arg(tabela)).toString(), "E");
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        // The codes go with the clearing, but the brand's (see LimparMantemAMarca).
        for (QLabel *l : t.codigos)
            if (l->objectName() != QLatin1String("LBLcMAR")) EXPECT_TRUE(l->text().isEmpty()) << l->objectName().toStdString();

        // The same pair again: refused before the insert.
        operacao(t, c.incluir);
        escolherTodos(t, c.picks);
        dlg->limpar();
        t.BtSalvar->click();
        EXPECT_EQ(dlg->textos(), QStringList{QString::fromUtf8(RELACAO_JA_EXISTE)});
        EXPECT_EQ(FLAG_CONSISTE, "VER");
        EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
        EXPECT_EQ(contar(tabela), 1);
        t.BTCANCELAR->click();

        // Consult: the search lists it; picked, it is shown read-only, without delete.
        operacao(t, c.consultar);
        ASSERT_EQ(t.LBLPROCESSO, "CONSULTAR");
        pesquisar(t, c.tipo, QStringLiteral("sem par nenhum"));
        EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
        pesquisar(t, c.tipo, c.texto);
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        const qint64 chave = valor(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(c.chave), tabela)).toLongLong();
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), QString::number(chave));
        for (int i = 0; i < c.linha.size(); ++i) EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, i + 1), c.linha[i]) << i;
        EXPECT_TRUE(t.FRACADSTRO->isHidden());
        clicar(t.GRIDDADOS, 1);
        ASSERT_EQ(t.LBLPROCESSO, "SEL");
        EXPECT_FALSE(t.FRACADSTRO->isEnabled());
        EXPECT_TRUE(t.BtExcluir->isHidden());
        for (const auto &[lista, texto] : c.picks) EXPECT_EQ(t.lista(QString::fromLatin1(lista))->currentText(), texto);

        // Repair: delete asked; No keeps it, Yes removes it; both return to the start.
        for (Resposta r : {Resposta::Nao, Resposta::Sim}) {
            operacao(t, c.reparar);
            pesquisar(t, c.tipo, c.texto);
            clicar(t.GRIDDADOS, 1);
            ASSERT_FALSE(t.BtExcluir->isHidden());
            dlg->responder(r);
            dlg->limpar();
            t.BtExcluir->click();
            ASSERT_EQ(dlg->registros.size(), 1);
            EXPECT_EQ(dlg->registros[0].mensagem.titulo, u"ATENÇÃO !"_s);
            EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
            EXPECT_EQ(contar(tabela), r == Resposta::Sim ? 0 : 1);
        }
        t.BTSAIR->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The supplier-category and supplier-brand screens open on the tab the
// strip puts in front, their first, and no mode moves it (the distributor
// screens alone open on "Resultado").
TEST_P(Relacoes, TelasDoFornecedorAbremNaPrimeiraAba) {
    const struct {
        const char *nome;
        TelaRelacao &(*abrir)();
        QString incluir;
    } casos[] = {
        {"fornecedor-categoria", &Relacoes::abrir<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELCATEG>,
         u"IRS02-CADASTRAR RELAÇÃO FORNECEDOR CATEGORIA"_s},
        {"fornecedor-marca", &Relacoes::abrir<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELFABRMARCA>,
         u"IRS02-CADASTRAR RELAÇÃO FORNECEDOR MARCA"_s},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        TelaRelacao &t = c.abrir();
        EXPECT_EQ(t.TABGERAL->Tab(), 0);
        operacao(t, c.incluir);
        EXPECT_EQ(t.TABGERAL->Tab(), 0);
        t.BTSAIR->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(Relacoes, FornecedorCategoriaPorListasCruzadas) {
    auto &t = abrir<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELCATEG>();
    EXPECT_EQ(t.windowTitle(), "RELACAO FORNECEDOR CATEGORIA");
    EXPECT_EQ(TELA_ATUAL, "CADASTRO RELFORNCATEG");
    const QString incluir = u"IRS02-CADASTRAR RELAÇÃO FORNECEDOR CATEGORIA"_s;
    const QString manter = u"ERS02-MANUTENÇÃO RELAÇÃO FORNECEDOR CATEGORIA"_s;

    // Only live suppliers are offered; the save waits for the category.
    operacao(t, incluir);
    QComboBox *fornecedor = t.lista("CMBRAZAOSOCIAL");
    EXPECT_EQ(fornecedor->findText("DELTA EXCLUIDO"), -1);
    escolher(fornecedor, "ALFA PECAS LTDA");
    EXPECT_TRUE(t.BtSalvar->isHidden());
    escolher(t.lista("CMBCATEGORIA"), "FERRAGENS");
    ASSERT_FALSE(t.BtSalvar->isHidden());
    // An emptied supplier box is refused, with its message, before anything else.
    fornecedor->setEditText(QString());
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList{u"É OBRIGATORIO INFORMAR O FORNECEDOR"_s});
    // A name typed instead of picked is looked up; one no supplier carries is refused.
    fornecedor->setEditText("NINGUEM LTDA");
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList{u"É OBRIGATORIO INFORMAR O FORNECEDOR"_s});
    EXPECT_EQ(contar("SIS_RS_FORNECEDOR_CPRA_RELCATEG"), 0);
    fornecedor->setEditText("ALFA PECAS LTDA");
    t.BtSalvar->click();
    ASSERT_EQ(contar("SIS_RS_FORNECEDOR_CPRA_RELCATEG"), 1);
    EXPECT_EQ(valor("SELECT cFOR FROM SIS_RS_FORNECEDOR_CPRA_RELCATEG").toInt(), 501);
    EXPECT_EQ(valor("SELECT cCATEG FROM SIS_RS_FORNECEDOR_CPRA_RELCATEG").toInt(), 11);
    operacao(t, incluir);
    escolherTodos(t, {{"CMBRAZAOSOCIAL", "ALFA PECAS LTDA"}, {"CMBCATEGORIA", "FERRAGENS"}});
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList{QString::fromUtf8(RELACAO_JA_EXISTE)});
    EXPECT_EQ(contar("SIS_RS_FORNECEDOR_CPRA_RELCATEG"), 1);
    // The table's own key keeps a pair once, whoever writes it.
    EXPECT_THROW(sql("INSERT INTO SIS_RS_FORNECEDOR_CPRA_RELCATEG (cCATEG, cFOR, SIT_REG) VALUES (11, 501, 'E')"), ErroBanco);
    sql("INSERT INTO SIS_RS_FORNECEDOR_CPRA_RELCATEG (cCATEG, cFOR, SIT_REG) VALUES (12, 501, 'E')");

    // Maintenance: suppliers whose name holds the text, live and with a status text.
    operacao(t, manter);
    ASSERT_EQ(t.LBLPROCESSO, "INFORMAR");
    EXPECT_EQ(t.CMBOPCAO->currentText(), "FORNECEDOR");
    EXPECT_EQ(t.LBLMNOMECLIENTE->text(), "FORNECEDOR");
    pesquisar(t, "FORNECEDOR", "a");
    EXPECT_EQ(coluna(t.GRIDDADOS, 1), (QStringList{"ALFA PECAS LTDA", "BETA D'AGUA COMERCIO"}));
    pesquisar(t, "FORNECEDOR", "d'agua");
    ASSERT_EQ(coluna(t.GRIDDADOS, 0), QStringList{"502"});
    // A supplier without relations: the message with its name, an empty cross list.
    dlg->limpar();
    clicar(t.GRIDDADOS, 1);
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO EXITE RELAÇÃO DE CATEGORIA COM ESTE FORNECEDOR SELECIONADO >>BETA D'AGUA COMERCIO"_s});
    ASSERT_EQ(t.cruzadas.size(), 2);
    EXPECT_EQ(t.cruzadas[0].grade->Rows(), 1);
    // A supplier's categories.
    // The screen selects no tab itself: the search, the pick and the mode
    // leave in front the tab the user chose.
    const int aba = t.TABGERAL->currentIndex();
    pesquisar(t, "FORNECEDOR", "alfa");
    EXPECT_EQ(t.TABGERAL->currentIndex(), aba);
    dlg->limpar();
    clicar(t.GRIDDADOS, 1);
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_FALSE(t.cruzadas[0].quadro->isHidden());
    EXPECT_TRUE(t.GRIDDADOS->isHidden());
    EXPECT_EQ(t.TABGERAL->currentIndex(), aba);
    EXPECT_EQ(t.cruzadas[0].nome->text(), "ALFA PECAS LTDA");
    QStringList categorias = coluna(t.cruzadas[0].grade, 2);
    categorias.sort();
    EXPECT_EQ(categorias, (QStringList{"ELETRICOS", "FERRAGENS"}));
    // A relation deleted meanwhile by another station: the message, nothing shown.
    const int eletricos = coluna(t.cruzadas[0].grade, 2).indexOf("ELETRICOS") + 1;
    sql("DELETE FROM SIS_RS_FORNECEDOR_CPRA_RELCATEG WHERE cCATEG = 12");
    dlg->limpar();
    clicar(t.cruzadas[0].grade, eletricos);
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM ARQUIVO"_s});
    EXPECT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_TRUE(t.lista("CMBCATEGORIA")->currentText().isEmpty());
    operacao(t, manter);
    // The match options: the start of the name.
    t.FRAGRID->OPTCOMECA->setChecked(true);
    pesquisar(t, "FORNECEDOR", "pecas");
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    pesquisar(t, "FORNECEDOR", "alfa");
    EXPECT_EQ(coluna(t.GRIDDADOS, 0), QStringList{"501"});
    t.FRAGRID->OPTQQPARTE->setChecked(true);

    // A category's suppliers; a relation picked there is shown and deleted.
    pesquisar(t, "CATEGORIA", "ferr");
    EXPECT_EQ(t.LBLMNOMECLIENTE->text(), "CATEGORIA");
    ASSERT_EQ(coluna(t.GRIDDADOS, 1), QStringList{"FERRAGENS"});
    clicar(t.GRIDDADOS, 1);
    FlexGrid *fornecedores = t.cruzadas[1].grade;
    ASSERT_EQ(coluna(fornecedores, 2), QStringList{"ALFA PECAS LTDA"});
    clicar(fornecedores, 1);
    ASSERT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_EQ(t.TABGERAL->currentIndex(), aba);
    EXPECT_EQ(t.lista("CMBRAZAOSOCIAL")->currentText(), "ALFA PECAS LTDA");
    EXPECT_EQ(t.lista("CMBCATEGORIA")->currentText(), "FERRAGENS");
    EXPECT_EQ(t.codigo("LBLcCATEG")->text(), "11");
    EXPECT_FALSE(t.BtExcluir->isHidden());
    EXPECT_EQ(t.LBLAJUDA->text(), u"SELECIONE A OPÇÃO DE MANUTENÇÃO E SIGA A TELA DE AJUDA"_s);
    dlg->responder(Resposta::Sim);
    t.BtExcluir->click();
    EXPECT_EQ(contar("SIS_RS_FORNECEDOR_CPRA_RELCATEG"), 0);
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
}

// A party picked without relations is told so over the search list, before
// its cross list is shown and loaded.
TEST_P(Relacoes, SemRelacaoAvisaAntesDeMostrarACruzada) {
    struct Sonda : DialogsRoteirizados {
        std::function<void()> aoAvisar;
        Resposta mensagem(const Mensagem &m) override {
            if (aoAvisar) aoAvisar();
            return DialogsRoteirizados::mensagem(m);
        }
    };
    auto sonda = std::make_unique<Sonda>();  // installs itself in the place of the fixture's
    auto &t = abrir<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELCATEG>();
    const struct {
        const char *tipo, *texto;
        int cruzada;
        const char *aviso;
    } casos[] = {
        {"FORNECEDOR", "beta", 0, "NÃO EXITE RELAÇÃO DE CATEGORIA COM ESTE FORNECEDOR SELECIONADO >>BETA D'AGUA COMERCIO"},
        {"CATEGORIA", "hidra", 1, "NÃO EXITE RELAÇÃO DE FORNECEDOR COM ESTA CATEGORIA SELECIONADA >>HIDRAULICOS"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        operacao(t, u"ERS02-MANUTENÇÃO RELAÇÃO FORNECEDOR CATEGORIA"_s);
        pesquisar(t, QString::fromLatin1(c.tipo), QString::fromLatin1(c.texto));
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        const TelaRelacao::Cruzada &cz = t.cruzadas[c.cruzada];
        bool quadroOculto = false;
        const int aba = t.TABGERAL->currentIndex();
        int abaNoAviso = -1;
        sonda->aoAvisar = [&] {
            quadroOculto = cz.quadro->isHidden();
            abaNoAviso = t.TABGERAL->currentIndex();
        };
        sonda->limpar();
        clicar(t.GRIDDADOS, 1);
        sonda->aoAvisar = nullptr;
        EXPECT_EQ(sonda->textos(), QStringList{QString::fromUtf8(c.aviso)});
        EXPECT_TRUE(quadroOculto);
        EXPECT_FALSE(cz.quadro->isHidden());
        EXPECT_EQ(cz.grade->Rows(), 1);
        // No tab is selected by the screen, before the message or after it.
        EXPECT_EQ(abaNoAviso, aba);
        EXPECT_EQ(t.TABGERAL->currentIndex(), aba);
    }
    sonda.reset();
    setDialogs(dlg.get());
}

// Of the two cross frames only the supplier's shows the code of the party
// picked; the category's shows its name alone.
TEST_P(Relacoes, CodigoDaParteSoNoQuadroDoFornecedor) {
    sql("INSERT INTO SIS_RS_FORNECEDOR_CPRA_RELCATEG (cCATEG, cFOR, SIT_REG) VALUES (11, 501, 'E')");
    auto &t = abrir<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELCATEG>();
    const struct {
        const char *tipo, *texto;
        int cruzada;
        const char *codigo;
        bool codigoAVista;
    } casos[] = {
        {"FORNECEDOR", "alfa", 0, "LBLcFOR", true},
        {"CATEGORIA", "ferr", 1, "GRIDCATEGORIAFOR_CODIGO", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        operacao(t, u"ERS02-MANUTENÇÃO RELAÇÃO FORNECEDOR CATEGORIA"_s);
        pesquisar(t, QString::fromLatin1(c.tipo), QString::fromLatin1(c.texto));
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        clicar(t.GRIDDADOS, 1);
        const TelaRelacao::Cruzada &cz = t.cruzadas[c.cruzada];
        ASSERT_EQ(cz.grade->Rows(), 2);
        EXPECT_EQ(cz.codigo->objectName(), c.codigo);
        // Seen on the cross list's tab, which the user brings forward.
        EXPECT_EQ(cz.codigo->isVisibleTo(cz.quadro), c.codigoAVista);
        EXPECT_TRUE(cz.nome->isVisibleTo(cz.quadro));
    }
}

// "LIMPAR PESQUISA" belongs to the search frame of the brand relation
// screen, not to the supplier-category one.
TEST_P(Relacoes, LimparPesquisaPorTela) {
    const struct {
        const char *nome;
        TelaRelacao &(*abrir)();
        QString operacao;
        bool limpar;
    } casos[] = {
        {"categoria", &Relacoes::abrir<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELCATEG>,
         u"ERS02-MANUTENÇÃO RELAÇÃO FORNECEDOR CATEGORIA"_s, false},
        {"marca", &Relacoes::abrir<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELFABRMARCA>,
         u"CRS02-CONSULTAR RELAÇÃO FORNECEDOR MARCA"_s, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        TelaRelacao &t = c.abrir();
        operacao(t, c.operacao);
        ASSERT_TRUE(t.FRAGRID->isVisible());
        EXPECT_EQ(t.FRAGRID->LBLLIMPARPESQUISA->isVisible(), c.limpar);
    }
}

TEST_P(Relacoes, MarcasDoFabricanteEscolhido) {
    auto &t = abrir<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELFABRMARCA>();
    operacao(t, u"IRS02-CADASTRAR RELAÇÃO FORNECEDOR MARCA"_s);
    // Every box empty: the manufacturer is reported first.
    t.lista("CMBFORNECEDOR")->setEditText("ALFA PECAS LTDA");
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList{u"É OBRIGATORIO INFORMAR O FABRICANTE"_s});
    // The live brands of the manufacturer picked, and of it alone.
    escolher(t.lista("CMBFABRICANTE"), "FABRICA UM");
    QComboBox *marca = t.lista("CMBMARCA");
    QStringList marcas;
    for (int i = 0; i < marca->count(); ++i) marcas << marca->itemText(i);
    EXPECT_EQ(marcas, (QStringList{"MARCA A", "MARCA B"}));
    // A brand name two manufacturers share is the chosen manufacturer's brand.
    escolher(t.lista("CMBFABRICANTE"), "FABRICA DOIS");
    escolher(marca, "MARCA A");
    EXPECT_EQ(t.codigo("LBLcMAR")->text(), "33");
    escolher(t.lista("CMBFORNECEDOR"), "ALFA PECAS LTDA");
    t.BtSalvar->click();
    EXPECT_EQ(valor("SELECT cMAR FROM SIS_RS_FORNECEDOR_CPRA_RELFABRMARCA WHERE cFOR = 501").toInt(), 33);
    // The same brand for another supplier is another pair.
    operacao(t, u"IRS02-CADASTRAR RELAÇÃO FORNECEDOR MARCA"_s);
    escolherTodos(t, {{"CMBFABRICANTE", "FABRICA DOIS"}, {"CMBMARCA", "MARCA A"}, {"CMBFORNECEDOR", "BETA D'AGUA COMERCIO"}});
    t.BtSalvar->click();
    EXPECT_EQ(contar("SIS_RS_FORNECEDOR_CPRA_RELFABRMARCA", "cMAR = 33"), 2);
    // A manufacturer without brands leaves the list empty; the save stops at the brand.
    operacao(t, u"IRS02-CADASTRAR RELAÇÃO FORNECEDOR MARCA"_s);
    dlg->limpar();
    escolher(t.lista("CMBFABRICANTE"), "FABRICA SEM MARCA");
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(marca->count(), 0);
    escolher(t.lista("CMBFORNECEDOR"), "ALFA PECAS LTDA");
    t.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList{u"POR FAVOR INFORME A MARCA DO FABRICANTE !"_s});
    // A brand picked under one manufacturer and typed again after another
    // manufacturer is picked is not stored under the new one.
    operacao(t, u"IRS02-CADASTRAR RELAÇÃO FORNECEDOR MARCA"_s);
    escolherTodos(t, {{"CMBFABRICANTE", "FABRICA UM"}, {"CMBMARCA", "MARCA B"}});
    escolher(t.lista("CMBFABRICANTE"), "FABRICA DOIS");
    marca->setEditText("MARCA B");
    escolher(t.lista("CMBFORNECEDOR"), "BETA D'AGUA COMERCIO");
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList{u"POR FAVOR INFORME A MARCA DO FABRICANTE !"_s});
    EXPECT_EQ(contar("SIS_RS_FORNECEDOR_CPRA_RELFABRMARCA", "cMAR = 32"), 0);

    // The older screen lists every brand of the manufacturer and says when it has none.
    t.BTSAIR->click();
    auto &v = abrir<COMPRA_FRMCADASTRO_RELFORFABRMARCA>();
    operacao(v, u"IRS02-CADASTRAR RELAÇÃO FORNECEDOR MARCA"_s);
    escolher(v.lista("CMBFABRICANTE"), "FABRICA UM");
    EXPECT_EQ(v.lista("CMBMARCA")->count(), 3);
    EXPECT_GE(v.lista("CMBMARCA")->findText("MARCA VELHA"), 0);
    dlg->limpar();
    escolher(v.lista("CMBFABRICANTE"), "FABRICA SEM MARCA");
    EXPECT_EQ(dlg->textos(),
              QStringList{u"POR FAVOR CADASTRE MARCAS RELACIONADAS A ESTE FABRICANTE EM CADASTRO DE FABRICANTES MARCA"_s});
}

// Clearing the supplier-brand screens (twin and older form) empties the
// manufacturer and the supplier with their codes; the brand and its code
// stay as they were. Nor do the include and a relation picked touch the
// brand's box and list: their fill is the manufacturer's and the supplier's
// alone (the picked relation's display writes its brand's name).
TEST_P(Relacoes, LimparMantemAMarca) {
    const struct {
        const char *nome;
        TelaRelacao &(*abrir)();
    } casos[] = {{"fornecedor-marca", &Relacoes::abrir<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELFABRMARCA>},
                 {"fornecedor-marca antiga", &Relacoes::abrir<COMPRA_FRMCADASTRO_RELFORFABRMARCA>}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        TelaRelacao &t = c.abrir();
        operacao(t, u"IRS02-CADASTRAR RELAÇÃO FORNECEDOR MARCA"_s);
        escolherTodos(t, {{"CMBFABRICANTE", "FABRICA UM"}, {"CMBMARCA", "MARCA B"}, {"CMBFORNECEDOR", "ALFA PECAS LTDA"}});
        const QString marca = t.codigo("LBLcMAR")->text();
        ASSERT_FALSE(marca.isEmpty());
        t.BTCANCELAR->click();
        ASSERT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_TRUE(t.lista("CMBFABRICANTE")->currentText().isEmpty());
        EXPECT_TRUE(t.lista("CMBFORNECEDOR")->currentText().isEmpty());
        EXPECT_TRUE(t.codigo("LBLcFABR")->text().isEmpty());
        EXPECT_TRUE(t.codigo("LBLcFOR")->text().isEmpty());
        EXPECT_EQ(t.lista("CMBMARCA")->currentText(), "MARCA B");
        EXPECT_EQ(t.codigo("LBLcMAR")->text(), marca);
        QComboBox *marcas = t.lista("CMBMARCA");
        const int itens = marcas->count();
        ASSERT_GT(itens, 0);
        operacao(t, u"IRS02-CADASTRAR RELAÇÃO FORNECEDOR MARCA"_s);
        ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
        EXPECT_EQ(marcas->currentText(), "MARCA B");
        EXPECT_EQ(marcas->count(), itens);
        EXPECT_EQ(t.codigo("LBLcMAR")->text(), marca);
        // A relation picked shows its brand in the list as it stands.
        escolherTodos(t, {{"CMBFABRICANTE", "FABRICA UM"}, {"CMBMARCA", "MARCA A"}, {"CMBFORNECEDOR", "ALFA PECAS LTDA"}});
        t.BtSalvar->click();
        ASSERT_EQ(t.LBLPROCESSO, "INICIAR") << dlg->textos().join(u'|').toStdString();
        operacao(t, u"CRS02-CONSULTAR RELAÇÃO FORNECEDOR MARCA"_s);
        pesquisar(t, "MARCA", "MARCA A");
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        clicar(t.GRIDDADOS, 1);
        ASSERT_EQ(t.LBLPROCESSO, "SEL");
        EXPECT_EQ(marcas->currentText(), "MARCA A");
        EXPECT_EQ(marcas->count(), itens);
        sql("DELETE FROM SIS_RS_FORNECEDOR_CPRA_RELFABRMARCA");
        t.BTSAIR->click();
    }
}

// Two rows of one name in a party's table: each item of the list keeps its
// own row, so the pair stored is the one picked, on every screen; a name
// typed with no pick is still looked up by name.
TEST_P(Relacoes, ItensDeMesmoNomeGuardamCadaUmSeuCodigo) {
    sql("INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, SPS, SIT_REG) VALUES (505, 'ALFA PECAS LTDA', 8801, 'E')");
    sql("INSERT INTO sis_produto_estoque_cad_categoria (cCATEG, CATEGORIA, SIT_REG) VALUES (14, 'ELETRICOS', 'E')");
    sql("INSERT INTO SIS_SRS_FORN_DISTR (cDISTR, DISTRIBUIDOR, SIT_REG) VALUES (43, 'DISTRIB SUL', 'E')");
    sql("INSERT INTO SIS_PRODUTO_FABR (cFABR, FABRICANTE, SIT_REG) VALUES (24, 'FABRICA UM', 'E')");
    sql("INSERT INTO SIS_PRODUTO_FABR_MARCA (cMAR, cFABR, MARCA, SIT_REG) VALUES "
        "(35, 22, 'MARCA A', 'E'), (36, 21, 'MARCA C', 'E'), (37, 24, 'MARCA C', 'E')");
    struct Caso {
        const char *nome;
        TelaRelacao &(*abrir)();
        QString incluir;
        QList<std::pair<const char *, QString>> antes;  // picked first, once
        const char *lista;                              // the list of the repeated name
        QString texto;
        QList<std::pair<const char *, QString>> depois;
        const char *tabela, *coluna;
        QSet<int> esperados;
    };
    const QList<Caso> casos{
        {"fornecedor-categoria", &Relacoes::abrir<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELCATEG>,
         u"IRS02-CADASTRAR RELAÇÃO FORNECEDOR CATEGORIA"_s, {}, "CMBRAZAOSOCIAL", "ALFA PECAS LTDA",
         {{"CMBCATEGORIA", "FERRAGENS"}}, "SIS_RS_FORNECEDOR_CPRA_RELCATEG", "cFOR", {501, 505}},
        {"fornecedor-categoria, a categoria", &Relacoes::abrir<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELCATEG>,
         u"IRS02-CADASTRAR RELAÇÃO FORNECEDOR CATEGORIA"_s, {{"CMBRAZAOSOCIAL", "BETA D'AGUA COMERCIO"}},
         "CMBCATEGORIA", "ELETRICOS", {}, "SIS_RS_FORNECEDOR_CPRA_RELCATEG", "cCATEG", {12, 14}},
        {"fornecedor-marca, o fabricante", &Relacoes::abrir<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELFABRMARCA>,
         u"IRS02-CADASTRAR RELAÇÃO FORNECEDOR MARCA"_s, {}, "CMBFABRICANTE", "FABRICA UM",
         {{"CMBMARCA", "MARCA C"}, {"CMBFORNECEDOR", "BETA D'AGUA COMERCIO"}}, "SIS_RS_FORNECEDOR_CPRA_RELFABRMARCA",
         "cFABR", {21, 24}},
        {"fornecedor-marca antiga, a marca", &Relacoes::abrir<COMPRA_FRMCADASTRO_RELFORFABRMARCA>,
         u"IRS02-CADASTRAR RELAÇÃO FORNECEDOR MARCA"_s, {{"CMBFABRICANTE", "FABRICA DOIS"}}, "CMBMARCA", "MARCA A",
         {{"CMBFORNECEDOR", "BETA D'AGUA COMERCIO"}}, "SIS_RS_FORNECEDOR_CPRA_RELFABRMARCA", "cMAR", {33, 35}},
        {"distribuidor-categoria", &Relacoes::abrir<COMPRA_FRMCADASTRO_DISTRIBUIDOR_RELCATEG>,
         u"IRS02-CADASTRAR RELAÇÃO DISTRIBUIDOR CATEGORIA"_s, {}, "CMBDISTRIBUIDOR", "DISTRIB SUL",
         {{"CMBCATEGORIA", "FERRAGENS"}}, "SIS_SRS_FORN_DISTR_CATEGORIA", "cDISTR", {42, 43}},
        {"fornecedor-distribuidor", &Relacoes::abrir<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELDISTR>,
         u"IRS02-CADASTRAR RELAÇÃO FORNECEDOR DISTRIBUIDOR"_s, {{"CMBRAZAOSOCIAL", "BETA D'AGUA COMERCIO"}},
         "CMBDISTRIBUIDOR", "DISTRIB SUL", {}, "SIS_RS_FORNECEDOR_CPRA_RELDISTRIBUIDOR", "cDISTR", {42, 43}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString tabela = QString::fromLatin1(c.tabela);
        sql(QStringLiteral("DELETE FROM %1").arg(tabela));
        TelaRelacao &t = c.abrir();
        // Each of the two items of the name, picked in turn, gives a pair of its own.
        for (int vez = 0; vez < 2; ++vez) {
            operacao(t, c.incluir);
            escolherTodos(t, c.antes);
            QComboBox *cb = t.lista(QString::fromLatin1(c.lista));
            QList<int> indices;
            for (int i = 0; i < cb->count(); ++i)
                if (cb->itemText(i) == c.texto) indices << i;
            ASSERT_EQ(indices.size(), 2);
            cb->setCurrentIndex(indices[vez]);
            emit cb->activated(indices[vez]);
            escolherTodos(t, c.depois);
            dlg->limpar();
            t.BtSalvar->click();
            EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('|').toStdString();
        }
        QSet<int> gravados;
        QSqlQuery q = sql(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(c.coluna), tabela));
        while (q.next()) gravados << q.value(0).toInt();
        EXPECT_EQ(gravados, c.esperados);
        t.BTSAIR->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(Relacoes, ListaDeImpressaoFicaNoBufferSemImprimir) {
    auto g = std::make_unique<ImpressoraGravadora>(200, 60);
    ImpressoraGravadora *impressora = g.get();
    setImpressoraAtual(std::move(g));
    struct Restaurar {
        ~Restaurar() { setImpressoraAtual(nullptr); }
    } restaurar;
    sql("INSERT INTO SIS_RS_FORNECEDOR_CPRA_RELFABRMARCA (IDrformarca, cFOR, cMAR, cFABR, SIT_REG) VALUES "
        "(61, 501, 31, 21, 'E'), (62, 501, 32, 21, 'E'), (63, 502, 33, 22, 'E')");
    // Another user's list stays in the buffer.
    sql("INSERT INTO IMPRESTOQUE (CUS, CATEG, CATEGORIA) VALUES (8, '1', 'DE OUTRO USUARIO')");
    // The firm's header goes on every row: its name always, its data where filled.
    CONFIGURACAO_SISTEMA.EMPRESA = "FIRMA DO RELATORIO LTDA";
    DADOS_EMPRESA.FONE = "(11) 5555-0000";
    DADOS_EMPRESA.CGC = "11.222.333/0001-81";

    auto &t = abrir<COMPRA_FRMCADASTRO_RELFORFABRMARCA>();
    ASSERT_NE(t.BtImp, nullptr);
    EXPECT_EQ(t.TABGERAL, nullptr);
    EXPECT_EQ(t.LBLPRC, "368");
    operacao(t, u"CRS02-CONSULTAR RELAÇÃO FORNECEDOR MARCA"_s);
    EXPECT_TRUE(t.BtImp->isHidden());
    // A search kind of no field lists every live relation.
    t.CMBOPCAO->setEditText("QUALQUER");
    t.FRAGRID->TXTPESQUISA->setText("x");
    QTest::keyClick(t.FRAGRID->TXTPESQUISA, Qt::Key_Return);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 4);
    ASSERT_FALSE(t.BtImp->isHidden());
    t.BtImp->click();
    EXPECT_EQ(contar("IMPRESTOQUE", "CUS = 7"), 3);
    EXPECT_EQ(contar("IMPRESTOQUE", "CUS = 8"), 1);
    EXPECT_EQ(contar("IMPRESTOQUE", "CUS = 7 AND CATEG = '63' AND CATEGORIA = 'FABRICA DOIS' AND LC_RVDA = 'MARCA A' "
                                    "AND LC_VDA = '502'"),
              1);
    EXPECT_EQ(contar("IMPRESTOQUE", "CUS = 7 AND NOME_EMPRESA = 'FIRMA DO RELATORIO LTDA' AND "
                                    "FONE_EMPRESA = '(11) 5555-0000' AND CNPJ_EMPRESA = '11.222.333/0001-81' AND "
                                    "FAX_EMPRESA IS NULL AND ENDERECO_EMPRESA IS NULL AND HRAT_EMPRESA IS NULL"),
              3);
    // The list stays in the buffer for the reports: nothing is printed and
    // nothing is said.
    EXPECT_EQ(impressora->documentos, 0);
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
    // A search with no row keeps the button; the list is emptied and nothing is printed.
    pesquisar(t, "FABRICANTE", "nenhuma");
    ASSERT_FALSE(t.BtImp->isHidden());
    t.BtImp->click();
    EXPECT_EQ(contar("IMPRESTOQUE", "CUS = 7"), 0);
    EXPECT_EQ(impressora->documentos, 0);
    // A mode change hides it.
    t.BTCANCELAR->click();
    EXPECT_TRUE(t.BtImp->isHidden());
    // The help button of this screen has no action: the help is not opened
    // for it.
    TELA_ORIGEM = QStringLiteral("PAINEL");
    t.BTAJUDA->click();
    EXPECT_EQ(TELA_ORIGEM, "PAINEL");
}

// The distributor screens always search for the text anywhere in the
// name, whichever match option the search frame shows.
TEST_P(Relacoes, DistribuidorPesquisaSempreEmQualquerParte) {
    sql("INSERT INTO SIS_SRS_FORN_DISTR_CATEGORIA (IDrdCATEG, cCATEG, cDISTR, SIT_REG) VALUES (71, 12, 42, 'E')");
    sql("INSERT INTO SIS_RS_FORNECEDOR_CPRA_RELDISTRIBUIDOR (IDrFORDISTR, cDISTR, cFOR, SIT_REG) VALUES (81, 41, 501, 'E')");
    const struct {
        const char *nome;
        TelaRelacao &(*abrir)();
        QString consultar;
        const char *tipo, *texto, *chave;
    } casos[] = {
        {"distribuidor-categoria", &Relacoes::abrir<COMPRA_FRMCADASTRO_DISTRIBUIDOR_RELCATEG>,
         u"CRS02-CONSULTAR RELAÇÃO DISTRIBUIDOR CATEGORIA"_s, "CATEGORIA", "tric", "71"},
        {"fornecedor-distribuidor", &Relacoes::abrir<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELDISTR>,
         u"CRS02-CONSULTAR RELAÇÃO FORNECEDOR DISTRIBUIDOR"_s, "FORNECEDOR", "pecas", "81"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        TelaRelacao &t = c.abrir();
        operacao(t, c.consultar);
        for (QRadioButton *o : {t.FRAGRID->OPTCOMECA, t.FRAGRID->OPTFIM, t.FRAGRID->OPTQQPARTE}) {
            SCOPED_TRACE(o->text().toStdString());
            o->setChecked(true);
            pesquisar(t, QString::fromLatin1(c.tipo), QString::fromLatin1(c.texto));
            EXPECT_EQ(coluna(t.GRIDDADOS, 0), QStringList{QString::fromLatin1(c.chave)});
        }
        t.BTSAIR->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The distributor screens: each list's check in its order, with its own
// message, the title and the focus; the help line of each mode, the pick
// keeping the consult or repair text it found.
TEST_P(Relacoes, DistribuidorChecaListasEAjudaPorModo) {
    sql("INSERT INTO SIS_SRS_FORN_DISTR_CATEGORIA (IDrdCATEG, cCATEG, cDISTR, SIT_REG) VALUES (71, 12, 42, 'E')");
    sql("INSERT INTO SIS_RS_FORNECEDOR_CPRA_RELDISTRIBUIDOR (IDrFORDISTR, cDISTR, cFOR, SIT_REG) VALUES (81, 41, 501, 'E')");
    const QString consulta = u"SELECIONE UMA DAS OPÇOES DE CONSULTA"_s;
    const QString reparo = u"DE UM DUPLO CLICK NA GRID NO ITEM QUE DESEJA EFETUAR A MANUTENÇÃO"_s;
    const struct {
        const char *nome;
        TelaRelacao &(*abrir)();
        QString incluir, consultar, reparar;
        const char *primeira, *segunda;  // the two lists
        QString nomePrimeira, nomeSegunda;
        QString vazioPrimeira, vazioSegunda;
        QStringList tipos;
        const char *texto;  // a search of the first kind that finds the relation
    } casos[] = {
        {"distribuidor-categoria", &Relacoes::abrir<COMPRA_FRMCADASTRO_DISTRIBUIDOR_RELCATEG>,
         u"IRS02-CADASTRAR RELAÇÃO DISTRIBUIDOR CATEGORIA"_s, u"CRS02-CONSULTAR RELAÇÃO DISTRIBUIDOR CATEGORIA"_s,
         u"ERS02-MANUTENÇÃO RELAÇÃO DISTRIBUIDOR CATEGORIA"_s, "CMBDISTRIBUIDOR", "CMBCATEGORIA", u"DISTRIB NORTE"_s,
         u"FERRAGENS"_s, u"É OBRIGATORIO INFORMAR O DISTRIBUIDOR"_s, u"POR FAVOR INFORME A CATEGORIA !"_s,
         {u"DISTRIBUIDOR"_s, u"CATEGORIA"_s}, "sul"},
        {"fornecedor-distribuidor", &Relacoes::abrir<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELDISTR>,
         u"IRS02-CADASTRAR RELAÇÃO FORNECEDOR DISTRIBUIDOR"_s, u"CRS02-CONSULTAR RELAÇÃO FORNECEDOR DISTRIBUIDOR"_s,
         u"ERS02-MANUTENÇÃO RELAÇÃO FORNECEDOR DISTRIBUIDOR"_s, "CMBRAZAOSOCIAL", "CMBDISTRIBUIDOR",
         u"BETA D'AGUA COMERCIO"_s, u"DISTRIB SUL"_s, u"É OBRIGATORIO INFORMAR O FORNECEDOR"_s,
         u"POR FAVOR INFORME A DISTRIBUIDOR !"_s, {u"FORNECEDOR"_s, u"DISTRIBUIDOR"_s}, "alfa"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        TelaRelacao &t = c.abrir();
        QComboBox *primeira = t.lista(QString::fromLatin1(c.primeira));
        QComboBox *segunda = t.lista(QString::fromLatin1(c.segunda));
        ASSERT_TRUE(primeira && segunda);
        EXPECT_EQ(t.LBLAJUDA->text(), u"SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"_s);
        EXPECT_FALSE(t.LBLAJUDA->isHidden());
        // The strip opens on the result; no mode or pick below selects a tab.
        EXPECT_EQ(t.TABGERAL->tabText(t.TABGERAL->Tab()), "Resultado");

        operacao(t, c.incluir);
        EXPECT_EQ(t.LBLAJUDA->text(),
                  u"INFORME OS DADOS E TECLE SALVAR PARA CADASTRAR O ITEM ,OU TECLE CANCELAR PARA CANCELAR A OPERAÇÃO"_s);
        // Both lists empty: the first list's message alone, on the first list.
        escolher(segunda, c.nomeSegunda);
        segunda->setEditText(QString());
        dlg->limpar();
        t.BtSalvar->click();
        ASSERT_EQ(dlg->registros.size(), 1);
        EXPECT_EQ(dlg->registros[0].mensagem.texto, c.vazioPrimeira);
        EXPECT_EQ(dlg->registros[0].mensagem.titulo, u"ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO"_s);
        EXPECT_EQ(dlg->registros[0].mensagem.icone, Icone::Informacao);
        EXPECT_EQ(t.focusWidget(), primeira);
        EXPECT_EQ(FLAG_CONSISTE, "VER");
        // The first list given: the second list's message, on the second list.
        escolher(primeira, c.nomePrimeira);
        dlg->limpar();
        t.BtSalvar->click();
        EXPECT_EQ(dlg->textos(), QStringList{c.vazioSegunda});
        EXPECT_EQ(t.focusWidget(), segunda);
        EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
        EXPECT_EQ(contar("SIS_SRS_FORN_DISTR_CATEGORIA") + contar("SIS_RS_FORNECEDOR_CPRA_RELDISTRIBUIDOR"), 2);

        // Consult: the help line gives way to the search frame; the two kinds, the first chosen.
        operacao(t, c.consultar);
        EXPECT_TRUE(t.LBLAJUDA->isHidden());
        EXPECT_FALSE(t.FRAGRID->isHidden());
        EXPECT_EQ(t.LBLAJUDA->text(), consulta);
        QStringList tipos;
        for (int i = 0; i < t.CMBOPCAO->count(); ++i) tipos << t.CMBOPCAO->itemText(i);
        EXPECT_EQ(tipos, c.tipos);
        EXPECT_EQ(t.CMBOPCAO->currentText(), c.tipos[0]);
        EXPECT_EQ(t.LBLMNOMECLIENTE->text(), c.tipos[0]);
        pesquisar(t, c.tipos[0], QString::fromLatin1(c.texto));
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        clicar(t.GRIDDADOS, 1);
        ASSERT_EQ(t.LBLPROCESSO, "SEL");
        EXPECT_FALSE(t.LBLAJUDA->isHidden());
        EXPECT_EQ(t.LBLAJUDA->text(), consulta);
        EXPECT_TRUE(t.BtExcluir->isHidden());

        // Repair: its own text, kept by the pick, which offers the delete.
        operacao(t, c.reparar);
        EXPECT_EQ(t.LBLAJUDA->text(), reparo);
        pesquisar(t, c.tipos[0], QString::fromLatin1(c.texto));
        clicar(t.GRIDDADOS, 1);
        ASSERT_EQ(t.LBLPROCESSO, "SEL");
        EXPECT_EQ(t.LBLAJUDA->text(), reparo);
        EXPECT_FALSE(t.BtExcluir->isHidden());
        EXPECT_EQ(t.TABGERAL->tabText(t.TABGERAL->Tab()), "Resultado");
        t.BTSAIR->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Which relation screens open the help from their help button (the
// distributor screens and the older brand screen give it no action), and
// the names their help and exit buttons carry.
TEST_P(Relacoes, BotaoAjudaPorTela) {
    const struct {
        const char *nome;
        TelaRelacao &(*abrir)();
        bool abreAjuda;
        const char *ajuda, *sair;
    } casos[] = {
        {"fornecedor-categoria", &Relacoes::abrir<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELCATEG>, true, "BTAJUDA", "BTSAIR"},
        {"fornecedor-marca", &Relacoes::abrir<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELFABRMARCA>, true, "BTAJUDA", "BTSAIR"},
        {"fornecedor-marca antiga", &Relacoes::abrir<COMPRA_FRMCADASTRO_RELFORFABRMARCA>, false, "BTAJUDA", "BTSAIR"},
        {"distribuidor-categoria", &Relacoes::abrir<COMPRA_FRMCADASTRO_DISTRIBUIDOR_RELCATEG>, false, "btajuda", "BtSair"},
        {"fornecedor-distribuidor", &Relacoes::abrir<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELDISTR>, false, "btajuda",
         "BtSair"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        TelaRelacao &t = c.abrir();
        EXPECT_EQ(t.BTAJUDA->objectName(), QLatin1String(c.ajuda));
        EXPECT_EQ(t.BTSAIR->objectName(), QLatin1String(c.sair));
        // The button stands in every mode, with or without an action.
        EXPECT_TRUE(t.BTAJUDA->isVisible());
        const QString atual = TELA_ATUAL;
        TELA_ORIGEM = QStringLiteral("PAINEL");
        t.BTAJUDA->click();
        EXPECT_EQ(TELA_ORIGEM != QLatin1String("PAINEL"), c.abreAjuda);
        if (!c.abreAjuda) EXPECT_EQ(TELA_ATUAL, atual);
        t.BTSAIR->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(Relacoes, AbertasPeloMenuDoFornecedor) {
    auto &f = tela<SIS_FRMCADASTRO_FORNECEDOR>();
    f.show();
    const struct {
        QAction *item;
        const char *classe, *nome;
        std::function<TelaRelacao *()> instancia;
    } itens[] = {
        {f.MNU_FRMCADFORRELCATEG, "COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELCATEG", "CADASTRO RELFORNCATEG",
         [] { return Global<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELCATEG>::se_existe(); }},
        {f.MNU_FRMFORMARCAFABR, "COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELFABRMARCA", "CADASTRO RELFORNMARCAFABR",
         [] { return Global<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELFABRMARCA>::se_existe(); }},
        {f.MNU_FRMFORMARCADISTR, "COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELDISTR", "CADASTRO FORNECEDOR RELDISTRIBUIDORA",
         [] { return Global<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELDISTR>::se_existe(); }},
    };
    for (const auto &i : itens) {
        SCOPED_TRACE(i.classe);
        dlg->limpar();
        i.item->trigger();
        ASSERT_FALSE(dlg->registros.isEmpty());
        EXPECT_EQ(dlg->registros.last().tipo, "modal");
        EXPECT_EQ(dlg->registros.last().mensagem.texto, QString::fromLatin1(i.classe));
        TelaRelacao *t = i.instancia();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->LBLFORMULARIO, QString::fromLatin1(i.nome));
        EXPECT_EQ(t->LBLPROCESSO, "INICIAR");
        // The catalogue gives every screen its operations, none chosen.
        EXPECT_GE(t->CMBSEL->count(), 2);
        EXPECT_EQ(t->CMBSEL->currentIndex(), -1);
        EXPECT_TRUE(t->BtSalvar->isHidden());
        // The supplier on the register is not handed over.
        for (QLabel *l : t->codigos) EXPECT_TRUE(l->text().isEmpty());
        t->BTSAIR->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(i.instancia(), nullptr);
    }
    // Of the relations the menu holds those three items and no other: the
    // distributor-category screen and the older supplier-brand screen are not
    // reached from it.
    QStringList legendas;
    for (QAction *a : f.menu->actions())
        if (a->text().contains(u"RELAÇÃO"_s)) legendas << a->text();
    EXPECT_EQ(legendas, QStringList({u"CADASTRO RELAÇÃO FORNECEDOR CATEGORIA"_s,
                                     u"CADASTRO RELAÇÃO FORNECEDOR MARCA FABRICANTE"_s,
                                     u"CADASTRO RELAÇÃO FORNECEDOR MARCA DISTRIBUIÇÃO"_s}));
}

// An empty catalogue for the screens' procedures: each screen starts with
// no operation, and says so as many times as its start fills the
// operations from the catalogue: the older supplier-brand screen reads
// them without a message, its twin twice (its identity, then its lists of
// the start mode), the others once.
TEST_P(Relacoes, CatalogoSemOperacoes) {
    sql("DELETE FROM korvande_doc_pse_processo WHERE PRC IN (367, 368, 369, 371)");
    const struct {
        const char *nome;
        TelaRelacao &(*abrir)();
        int avisos;
    } casos[] = {
        {"fornecedor-categoria", &Relacoes::abrir<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELCATEG>, 1},
        {"fornecedor-marca", &Relacoes::abrir<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELFABRMARCA>, 2},
        {"fornecedor-marca antiga", &Relacoes::abrir<COMPRA_FRMCADASTRO_RELFORFABRMARCA>, 0},
        {"distribuidor-categoria", &Relacoes::abrir<COMPRA_FRMCADASTRO_DISTRIBUIDOR_RELCATEG>, 1},
        {"fornecedor-distribuidor", &Relacoes::abrir<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELDISTR>, 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        dlg->limpar();
        TelaRelacao &t = c.abrir();
        EXPECT_EQ(dlg->textos(), QStringList(c.avisos, u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s));
        EXPECT_EQ(t.CMBSEL->count(), 0);
        EXPECT_FALSE(t.BTSAIR->isHidden());
        EXPECT_TRUE(t.BTCANCELAR->isHidden());
    }
}

TEST_P(Relacoes, ParRepetidoNumaBaseAntigaFicaUmaVez) {
    // Changing an index ends the case's own transaction on MariaDB; the
    // statements that keep one row per pair were run there by hand.
    if (motor() == Motor::MySQL) GTEST_SKIP() << "DDL inside the case's transaction";
    sql("DROP INDEX UX_RELCATEG_PAR");
    sql("INSERT INTO SIS_RS_FORNECEDOR_CPRA_RELCATEG (IDrforcateg, cCATEG, cFOR, SIT_REG) VALUES "
        "(1, 11, 501, 'E'), (2, 11, 501, 'E'), (3, 12, 501, 'E'), (4, NULL, 501, 'E'), (5, NULL, 501, 'E')");
    aplicarEsquema(db(), Base::Principal);
    EXPECT_EQ(contar("SIS_RS_FORNECEDOR_CPRA_RELCATEG"), 4);
    EXPECT_EQ(contar("SIS_RS_FORNECEDOR_CPRA_RELCATEG", "IDrforcateg = 2"), 0);
    EXPECT_THROW(sql("INSERT INTO SIS_RS_FORNECEDOR_CPRA_RELCATEG (cCATEG, cFOR) VALUES (12, 501)"), ErroBanco);
}

// The supplier-brand screens: the codes of the parties picked are kept out
// of sight (the supplier-category screen shows them beside its lists), and
// the relation search finds the text anywhere in the field, whichever match
// option the search frame shows.
TEST_P(Relacoes, MarcaCodigosOcultosEPesquisaEmQualquerParte) {
    sql("INSERT INTO SIS_RS_FORNECEDOR_CPRA_RELFABRMARCA (IDrformarca, cFOR, cMAR, cFABR, SIT_REG) VALUES "
        "(61, 501, 31, 21, 'E'), (62, 502, 33, 22, 'E'), (63, 502, 32, 21, 'E')");
    const struct {
        const char *nome;
        TelaRelacao &(*abrir)();
        bool codigosVisiveis;
    } casos[] = {
        {"fornecedor-categoria", &Relacoes::abrir<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELCATEG>, true},
        {"fornecedor-marca", &Relacoes::abrir<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELFABRMARCA>, false},
        {"fornecedor-marca antiga", &Relacoes::abrir<COMPRA_FRMCADASTRO_RELFORFABRMARCA>, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        TelaRelacao &t = c.abrir();
        const QString incluir = t.CMBSEL->itemText(t.CMBSEL->findText(u"IRS"_s, Qt::MatchStartsWith));
        operacao(t, incluir);
        ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
        escolher(t.listas[0], t.listas[0]->itemText(0));
        ASSERT_FALSE(t.codigos[0]->text().isEmpty());
        for (QLabel *l : t.codigos)
            EXPECT_EQ(l->isVisibleTo(t.FRACADSTRO), c.codigosVisiveis) << l->objectName().toStdString();
        if (c.codigosVisiveis) {
            t.BTSAIR->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            continue;
        }
        t.BTCANCELAR->click();
        operacao(t, u"CRS02-CONSULTAR RELAÇÃO FORNECEDOR MARCA"_s);
        // "RCA" lies inside "MARCA A" and "MARCA B", neither at the start nor at the end.
        for (QRadioButton *o : {t.FRAGRID->OPTCOMECA, t.FRAGRID->OPTFIM, t.FRAGRID->OPTQQPARTE}) {
            SCOPED_TRACE(o->text().toStdString());
            o->click();
            pesquisar(t, "MARCA", "rca");
            EXPECT_EQ(t.GRIDDADOS->Rows(), 4);
        }
        t.BTSAIR->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

KORV_NOS_DOIS_MOTORES(Relacoes);

// Error-location codes and recorded names of the routines, by screen.
TEST(RelacoesCodigos, LocaisDeErroPorTela) {
    const struct {
        const PerfilRelacao &p;
        const char *rotina, *local, *nome;
    } casos[] = {
        {perfilFornecedorCategoria(), "BTCANCELAR_Click", "P-0367-00101", "BTCancelar_Click"},
        {perfilFornecedorCategoria(), "GRIDCATEGORIAFOR_Click", "P-0367-00031", "GRIDCATEGORIAFOR_Click"},
        {perfilFornecedorCategoria(), "GRAVAR", "P-0367-00011", "GRAVAR_SIS_RS_FORNECEDOR_CPRA_RELCATEG"},
        {perfilFornecedorMarca(), "MOSTRAR_BOTOES", "P-0368-00018", "MOSTRAR_BOTOES"},
        {perfilFornecedorMarca(), "CMBMARCA_Click", "P-0368-00025", "CMBMARCA_Click "},
        {perfilFornecedorMarcaImpressao(), "CONSISTE", "P38006", "CONSISTE"},
        {perfilFornecedorMarcaImpressao(), "GRAVAR_IMPRESTOQUE", "P38015", "GRAVAR_IMPRESTOQUE"},
        {perfilDistribuidorCategoria(), "IDENTIFICAR_FORMULARIO", "P-0369-00001", "IDENTIFICAR_FORMULARIO"},
        {perfilFornecedorDistribuidor(), "BTSAIR_Click", "P-0371-00102", "BtSair_Click"},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(c.p.local(QString::fromLatin1(c.rotina)), QString::fromLatin1(c.local)) << c.rotina;
        EXPECT_EQ(c.p.nomeRecordado(QString::fromLatin1(c.rotina)), QString::fromLatin1(c.nome)) << c.rotina;
    }
}

// Every routine a relation screen runs has a location code of its own
// table: the shared routines, the lists of its members, the cross lists'
// routines, the print list's on the older screen and the help button's
// where it has one; the supplier-category screen's codes are its table's.
TEST(RelacoesCodigos, TodaRotinaTemCodigoNaTabela) {
    const QStringList comuns{"Form_Load",         "IDENTIFICAR_FORMULARIO", "INICIAR_TELA",    "LIMPAR_CAMPOS",
                             "CARREGAR_COMBO",    "MOSTRAR_BOTOES",         "MOSTRAR_OBJETOS", "CONSISTE",
                             "CMBSEL_Click",      "CMBOPCAO_Click",         "GRAVAR",          "MOSTRAR_DADOS",
                             "AJUSTAR_GRIDDADOS", "CARREGAR_GRIDDADOS",     "GRIDDADOS_Click", "TXTPESQUISA_KeyPress",
                             "BTCANCELAR_Click",  "BTSAIR_Click",           "BtSalvar_Click",  "BtExcluir_Click"};
    for (const PerfilRelacao *p : {&perfilFornecedorCategoria(), &perfilFornecedorMarca(),
                                   &perfilFornecedorMarcaImpressao(), &perfilDistribuidorCategoria(),
                                   &perfilFornecedorDistribuidor()}) {
        SCOPED_TRACE(p->classe.toStdString());
        QStringList rotinas = comuns;
        for (const MembroRelacao &m : p->membros) rotinas << m.combo + QStringLiteral("_Click");
        for (const TipoPesquisa &t : p->pesquisas)
            if (p->listaPartes && !t.cruzada.grade.isEmpty())
                rotinas << QStringLiteral("AJUSTAR_") + t.cruzada.grade << QStringLiteral("CARREGAR_") + t.cruzada.grade
                        << t.cruzada.grade + QStringLiteral("_Click");
        if (p->impressao) rotinas << QStringLiteral("BtImp_Click") << QStringLiteral("GRAVAR_IMPRESTOQUE") << QStringLiteral("IMPRESSAO");
        if (p->ajuda) rotinas << QStringLiteral("BTAJUDA_Click");
        for (const QString &r : rotinas) EXPECT_TRUE(p->rotinas.contains(r)) << r.toStdString();
    }
    const QVector<QPair<const char *, int>> parte{
        {"Form_Load", 0},          {"IDENTIFICAR_FORMULARIO", 1},    {"INICIAR_TELA", 2},
        {"LIMPAR_CAMPOS", 3},      {"CARREGAR_COMBO", 4},            {"MOSTRAR_BOTOES", 5},
        {"MOSTRAR_OBJETOS", 6},    {"CONSISTE", 7},                  {"CMBSEL_Click", 9},
        {"CMBOPCAO_Click", 10},    {"GRAVAR", 11},                   {"MOSTRAR_DADOS", 12},
        {"AJUSTAR_GRIDDADOS", 12}, {"CARREGAR_GRIDDADOS", 13},       {"GRIDDADOS_Click", 14},
        {"TXTPESQUISA_KeyPress", 22}, {"CMBCATEGORIA_Click", 23},    {"CMBRAZAOSOCIAL_Click", 24},
        {"AJUSTAR_GRIDFORCATEGORIA", 26}, {"CARREGAR_GRIDFORCATEGORIA", 27}, {"GRIDFORCATEGORIA_Click", 28},
        {"AJUSTAR_GRIDCATEGORIAFOR", 29}, {"CARREGAR_GRIDCATEGORIAFOR", 30}, {"GRIDCATEGORIAFOR_Click", 31},
        {"BTCANCELAR_Click", 101}, {"BTSAIR_Click", 102},            {"BtSalvar_Click", 103},
        {"BtExcluir_Click", 105}};
    for (const auto &[rotina, numero] : parte)
        EXPECT_EQ(perfilFornecedorCategoria().local(QString::fromLatin1(rotina)),
                  QStringLiteral("P-0367-%1").arg(numero, 5, 10, QLatin1Char('0')))
            << rotina;
}

}  // namespace korv::teste
