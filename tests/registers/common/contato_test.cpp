#include "registers/common/contato_cadastro.h"

#include "apoio_teste.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "registers/common/filial_seletor.h"
#include "registers/common/subcadastro_filho.h"
#include "support/ordem_tab.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QDate>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

class Contatos : public BancoTeste {
protected:
    void SetUp() override {
        BancoTeste::SetUp();
        DATA_SISTEMA = "01/11/2026";
        DATA_SISTEMA_SQL = "2026-11-01";
        USUARIO_ATUAL = 7;
    }
    void TearDown() override {
        descarregarPendentes();
        BancoTeste::TearDown();
    }
    static void escolher(QComboBox *cb, const QString &texto, const std::function<void()> &clique) {
        cb->setCurrentIndex(cb->findText(texto));
        ASSERT_GE(cb->currentIndex(), 0) << texto.toStdString();
        clique();
    }
    static void operacao(SIS_FRMCADASTRO_CONTATO &t, const QString &texto) {
        t.CMBSEL->setCurrentIndex(t.CMBSEL->findText(texto));
        ASSERT_GE(t.CMBSEL->currentIndex(), 0) << texto.toStdString();
        t.CMBSEL_Click();
    }
    // Fills a valid new contact.
    static void preencher(SIS_FRMCADASTRO_CONTATO &t, const QString &nome) {
        escolher(t.CMBCONTATO, "COMERCIAL", [&] { t.CMBCONTATO_Click(); });
        escolher(t.CMBCARGO, "GERENTE", [&] { t.CMBCARGO_Click(); });
        t.TXTCONTATO->setText(nome);
        t.MSKTELEFONE->setMaskText("3333.4444");
    }
    void aoAbrirContato(std::function<void(SIS_FRMCADASTRO_CONTATO &)> f) {
        aoAbrir<SIS_FRMCADASTRO_CONTATO>(*dlg, "SIS_FRMCADASTRO_CONTATO", f);
    }
};

TEST_P(Contatos, IncluiAlteraEExcluiUmContatoComTelefonesECanais) {
    RegistroTeste fornecedor(u"CADASTRO FORNECEDOR"_s);
    int ctato = 0;

    // Include from the supplier register's contact button.
    aoAbrirContato([&](SIS_FRMCADASTRO_CONTATO &t) {
        EXPECT_EQ(t.windowTitle(), "CONTATOS-FORNECEDOR");
        EXPECT_EQ(t.LBLCRS, "501");
        EXPECT_EQ(t.LBLIDtRS, "4");
        EXPECT_EQ(t.LBLCODCTATO, "NOVO");
        ASSERT_EQ(t.CMBSEL->count(), 3);
        EXPECT_EQ(t.CMBSEL->itemText(2), "CRS98-CONSULTAR CONTATO");
        EXPECT_EQ(t.GRIDDADOS->Cols(), 10);
        operacao(t, "IRS98-CADASTRAR CONTATO");
        EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
        EXPECT_FALSE(t.FRAMOSTRARRS->isHidden());
        EXPECT_TRUE(t.FRARAZAO->isHidden());
        EXPECT_FALSE(t.TABCONTATO->isTabEnabled(1));
        preencher(t, "MARIA D'AVILA");
        QTest::keyClicks(t.TXTEMAIL, "Maria@Acme.com");
        EXPECT_EQ(t.TXTEMAIL->text(), "maria@acme.com");
        // A birth date that is no calendar date is refused before any statement.
        t.MSKNASCIMENTO->setMaskText("31/02/1980");
        dlg->limpar();
        t.BtSalvar_Click();
        ASSERT_EQ(dlg->textos().size(), 1);
        EXPECT_EQ(FLAG_CONSISTE, "VER");
        EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
        t.MSKNASCIMENTO->setMaskText("15/03/1980");
        t.BtSalvar_Click();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_EQ(fornecedor.contatos, 1);
        t.BTSAIR_Click();
    });
    abrirContatos(u"CADASTRO FORNECEDOR"_s, "4", "501", "ACME LTDA", "ALTERAR");
    descarregarPendentes();
    ASSERT_EQ(contar("SIS_RS_CONTATO", "CRS = 501 AND IDtRS = 4 AND SIT_REG = 'E'"), 1);
    ctato = valor("SELECT CTATO FROM SIS_RS_CONTATO WHERE CRS = 501").toInt();
    const QString onde = QStringLiteral("CTATO = %1").arg(ctato);
    EXPECT_EQ(valor("SELECT NOME_CONTATO FROM SIS_RS_CONTATO WHERE " + onde).toString(), "MARIA D'AVILA");
    EXPECT_EQ(valor("SELECT FONE FROM SIS_RS_CONTATO WHERE " + onde).toString(), "3333.4444");
    EXPECT_TRUE(valor("SELECT CELULAR FROM SIS_RS_CONTATO WHERE " + onde).isNull());
    EXPECT_EQ(valor("SELECT EMAIL FROM SIS_RS_CONTATO WHERE " + onde).toString(), "maria@acme.com");
    EXPECT_EQ(valor("SELECT DT_NIVER FROM SIS_RS_CONTATO WHERE " + onde).toDate(), QDate(1980, 3, 15));
    EXPECT_EQ(valor("SELECT DT_EM FROM SIS_RS_CONTATO WHERE " + onde).toDate(), QDate(2026, 11, 1));
    EXPECT_EQ(valor("SELECT cCARGO FROM SIS_RS_CONTATO WHERE " + onde).toInt(), 2);
    EXPECT_EQ(valor("SELECT IDtipoctato FROM SIS_RS_CONTATO WHERE " + onde).toInt(), 1);
    EXPECT_EQ(valor("SELECT CUS FROM SIS_RS_CONTATO WHERE " + onde).toInt(), 7);

    // Maintenance: find the contact, add a phone and a channel through the
    // sub-registers (the contact's lists reload), then alter it, on a later
    // day and as another user.
    DATA_SISTEMA_SQL = "2026-12-05";
    USUARIO_ATUAL = 9;
    aoAbrir<SIS_SUBFRMCADASTRO_IDFONE>(*dlg, "SIS_SUBFRMCADASTRO_IDFONE", [&](SIS_SUBFRMCADASTRO_IDFONE &f) {
        EXPECT_TRUE(f.donoContato());
        EXPECT_EQ(f.LBLCRS, QString::number(ctato));
        f.BTINCLUIR_Click();
        escolher(f.CMBTIPO, "CELULAR", [&] { f.CMBTIPO_Click(); });
        escolher(f.CMBOPERADORA, "TIM", [&] { f.CMBOPERADORA_Click(); });
        f.MSKFONE->setMaskText("5555.6666");
        f.BtSalvar_Click();
    });
    aoAbrir<SIS_SUBFRMCADASTRO_IDCOM>(*dlg, "SIS_SUBFRMCADASTRO_IDCOM", [&](SIS_SUBFRMCADASTRO_IDCOM &c) {
        EXPECT_EQ(c.LBLPROCESSO, "ALTERAR");
        c.BTINCLUIR_Click();
        escolher(c.CMBTIPO, "EMAIL", [&] { c.CMBTIPO_Click(); });
        c.TXTCOMUNICA->setText("maria@casa.com");
        c.BtSalvar_Click();
    });
    aoAbrirContato([&](SIS_FRMCADASTRO_CONTATO &t) {
        operacao(t, u"ERS98-MANUTENÇÃO DO CONTATO"_s);
        EXPECT_EQ(t.LBLPROCESSO, "INFORMAR");
        EXPECT_EQ(t.GRIDCONTATO->Rows(), 1);
        t.BTPESQUISAR_Click();
        ASSERT_EQ(t.GRIDCONTATO->Rows(), 2);
        EXPECT_EQ(t.GRIDCONTATO->TextMatrix(1, 1), "MARIA D'AVILA");
        EXPECT_EQ(t.GRIDCONTATO->TextMatrix(1, 6), "GERENTE");
        EXPECT_EQ(t.GRIDCONTATO->TextMatrix(1, 7), "15/03/1980");
        t.GRIDCONTATO->setRow(1);
        t.GRIDCONTATO_Click();
        EXPECT_EQ(t.LBLPROCESSO, "SEL");
        EXPECT_EQ(t.TXTCONTATO->text(), "MARIA D'AVILA");
        EXPECT_EQ(t.CMBCARGO->currentText(), "GERENTE");
        EXPECT_FALSE(t.FRACONTATOS->isEnabled());
        EXPECT_FALSE(t.BTALTERAR->isHidden());
        EXPECT_EQ(t.GRIDFONE->Rows(), 1);
        // Both lists keep the row's key in a fixed column, empty or not.
        for (FlexGrid *g : {t.GRIDFONE, t.GRIDCOM}) EXPECT_EQ(g->FixedCols(), 1) << g->objectName().toStdString();
        t.BTTELEFONE_Click();
        ASSERT_EQ(t.GRIDFONE->Rows(), 2);
        EXPECT_EQ(t.GRIDFONE->FixedCols(), 1);
        EXPECT_EQ(t.GRIDFONE->TextMatrix(1, 4), "5555.6666");
        EXPECT_EQ(t.GRIDFONE->TextMatrix(1, 2), "TIM");
        t.BTCOMUNICACAO_Click();
        ASSERT_EQ(t.GRIDCOM->Rows(), 2);
        EXPECT_EQ(t.GRIDCOM->FixedCols(), 1);
        EXPECT_EQ(t.GRIDCOM->TextMatrix(1, 2), "maria@casa.com");

        t.BtAlterar_Click();
        EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
        EXPECT_TRUE(t.FRACONTATOS->isEnabled());
        t.TXTCONTATO->setText("MARIA DE AVILA");
        t.OPT9->setChecked(true);
        t.OPT9_Click();
        t.MSKCELULAR9->setMaskText("9.8888.7777");
        t.BtSalvar_Click();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        t.BTSAIR_Click();
    });
    abrirContatos(u"CADASTRO FORNECEDOR"_s, "4", "501", "ACME LTDA", "ALTERAR");
    descarregarPendentes();
    // The contact's phone button put the contact register's own name into
    // TELA_CHAMADORA: the alteration saved after it reloads no supplier list.
    EXPECT_EQ(fornecedor.contatos, 1);
    EXPECT_EQ(contar("SIS_RS_CONTATO_IDFONE", QStringLiteral("CTATO = %1 AND FONE = '5555.6666'").arg(ctato)), 1);
    EXPECT_EQ(contar("SIS_RS_CONTATO_IDCOM", QStringLiteral("CTATO = %1 AND COMUNICACAO = 'maria@casa.com'").arg(ctato)), 1);
    EXPECT_EQ(contar("SIS_RS_IDFONE") + contar("SIS_RS_IDCOM"), 0);
    EXPECT_EQ(valor("SELECT NOME_CONTATO FROM SIS_RS_CONTATO WHERE " + onde).toString(), "MARIA DE AVILA");
    EXPECT_EQ(valor("SELECT CELULAR FROM SIS_RS_CONTATO WHERE " + onde).toString(), "9.8888.7777");
    // The alteration keeps the owner, the entry and last-update dates and the
    // user the include wrote.
    EXPECT_EQ(valor("SELECT DT_UCTO FROM SIS_RS_CONTATO WHERE " + onde).toDate(), QDate(2026, 11, 1));
    EXPECT_EQ(valor("SELECT DT_EM FROM SIS_RS_CONTATO WHERE " + onde).toDate(), QDate(2026, 11, 1));
    EXPECT_EQ(valor("SELECT CUS FROM SIS_RS_CONTATO WHERE " + onde).toInt(), 7);
    EXPECT_EQ(valor("SELECT CRS FROM SIS_RS_CONTATO WHERE " + onde).toInt(), 501);
    EXPECT_EQ(valor("SELECT IDtRS FROM SIS_RS_CONTATO WHERE " + onde).toInt(), 4);

    // Delete: No keeps it, Yes deletes it softly and reloads the supplier's list.
    aoAbrirContato([&](SIS_FRMCADASTRO_CONTATO &t) {
        operacao(t, u"ERS98-MANUTENÇÃO DO CONTATO"_s);
        t.BTPESQUISAR_Click();
        t.GRIDCONTATO->setRow(1);
        t.GRIDCONTATO_Click();
        EXPECT_EQ(t.CMBSEL->currentText(), u"ERS98-MANUTENÇÃO DO CONTATO"_s);
        EXPECT_EQ(t.MSKCELULAR9->Text(), "9.8888.7777");
        EXPECT_TRUE(t.OPT9->isChecked());
        dlg->responder(Resposta::Nao);
        t.BtExcluir_Click();
        EXPECT_EQ(t.LBLPROCESSO, "EXCLUIR");
        dlg->responder(Resposta::Sim);
        t.BtExcluir_Click();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_EQ(dlg->ultima()->titulo, u"ATENÇÃO !"_s);
        t.BTSAIR_Click();
    });
    abrirContatos(u"CADASTRO FORNECEDOR"_s, "4", "501", "ACME LTDA", "ALTERAR");
    EXPECT_EQ(fornecedor.contatos, 2);
    EXPECT_EQ(valor("SELECT SIT_REG FROM SIS_RS_CONTATO WHERE " + onde).toString(), "X");
}

// An alteration of a contact no longer in its table stores nothing and
// says so: the screen stays in the alteration, and the opener's list is
// not reloaded as after a save.
TEST_P(Contatos, AlteracaoDeContatoQueNaoExisteMaisNaoVoltaComoGravada) {
    RegistroTeste fornecedor(u"CADASTRO FORNECEDOR"_s);
    sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, IDtipoctato, cCARGO, FONE, SIT_REG) "
        "VALUES ('JOAO', 503, 4, 1, 2, '3333.4444', 'E')");
    QString modo;
    aoAbrirContato([&](SIS_FRMCADASTRO_CONTATO &t) {
        operacao(t, u"ERS98-MANUTENÇÃO DO CONTATO"_s);
        t.BTPESQUISAR_Click();
        ASSERT_EQ(t.GRIDCONTATO->Rows(), 2);
        t.GRIDCONTATO->setRow(1);
        t.GRIDCONTATO_Click();
        t.BtAlterar_Click();
        sql("DELETE FROM SIS_RS_CONTATO WHERE CRS = 503");
        t.TXTCONTATO->setText("JOAO DA SILVA");
        dlg->limpar();
        t.BtSalvar_Click();
        modo = t.LBLPROCESSO;
        t.BTSAIR_Click();
    });
    abrirContatos(u"CADASTRO FORNECEDOR"_s, "4", "503", "ACME LTDA", "ALTERAR");
    descarregarPendentes();
    EXPECT_EQ(dlg->textos(), QStringList{u"REGISTRO NÃO LOCALIZADO !"_s});
    EXPECT_EQ(modo, u"ALTERAR"_s);
    EXPECT_EQ(fornecedor.contatos, 0);
    EXPECT_EQ(contar("SIS_RS_CONTATO", "CRS = 503"), 0);
}

TEST_P(Contatos, RecusasDaValidacao) {
    struct Caso {
        QString chamador, crs;
        bool tipo, nome, cargo, fone;
        QString esperado;
    };
    const QString semFone =
        u"POR FAVOR INFORME O TELEFONE/CELULAR - E EXIGIDO NO MINIMO UMAS DAS INFORMAÇOES"_s;
    const QList<Caso> casos{
        {"CADASTRO BANCO", "", true, true, true, true,
         "FAVOR PRIMEIRO CADASTRAR O CLIENTE E APOS O CADASTRO INCLUA OS NOVOS CONTATOS"},
        // A record that passed its checks but is not saved yet is keyed "0":
        // it owns nothing yet either.
        {"CADASTRO BANCO", "0", true, true, true, true,
         "FAVOR PRIMEIRO CADASTRAR O CLIENTE E APOS O CADASTRO INCLUA OS NOVOS CONTATOS"},
        {"CADASTRO BANCO", "8", false, true, true, true, "FAVOR INFORMAR O TIPO DE CONTATO"},
        {"CADASTRO BANCO", "8", true, false, true, true, "FAVOR INFORMAR O NOME DO CONTATO"},
        {"CADASTRO BANCO", "8", true, true, false, true, "FAVOR INFORMAR O CARGO CONTATO"},
        {"CADASTRO BANCO", "8", true, true, true, false, semFone},
        // An unidentified caller of the past is identified now: its entity is the owner.
        {"CADASTRO IGREJA", "8", true, true, true, false, semFone},
    };
    for (const Caso &c : casos) {
        aoAbrirContato([&](SIS_FRMCADASTRO_CONTATO &t) {
            operacao(t, "IRS98-CADASTRAR CONTATO");
            if (c.tipo) escolher(t.CMBCONTATO, "FISCAL", [&] { t.CMBCONTATO_Click(); });
            if (c.cargo) escolher(t.CMBCARGO, "DIRETOR", [&] { t.CMBCARGO_Click(); });
            if (c.nome) t.TXTCONTATO->setText("JOAO");
            if (c.fone) t.MSKCELULAR8->setMaskText("1111.2222");
            dlg->limpar();
            t.BtSalvar_Click();
            EXPECT_EQ(dlg->textos(), QStringList{c.esperado}) << c.chamador.toStdString();
            EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
            t.BTSAIR_Click();
        });
        abrirContatos(c.chamador, "8", c.crs, "BANCO X", "INCLUIR");
        descarregarPendentes();
    }
    EXPECT_EQ(contar("SIS_RS_CONTATO"), 0);

    // The employee register: kinds of employees, no job title asked.
    aoAbrirContato([&](SIS_FRMCADASTRO_CONTATO &t) {
        EXPECT_EQ(t.windowTitle(), "CONTATOS-FUNCIONARIO");
        EXPECT_EQ(t.LBLIDtRS, "3");
        operacao(t, "IRS98-CADASTRAR CONTATO");
        EXPECT_TRUE(t.FRACARGO->isHidden());
        EXPECT_TRUE(t.FRADATANASC->isHidden());
        EXPECT_GE(t.CMBCONTATO->findText("FAMILIAR"), 0);
        EXPECT_LT(t.CMBCONTATO->findText("COMERCIAL"), 0);
        escolher(t.CMBCONTATO, "FAMILIAR", [&] { t.CMBCONTATO_Click(); });
        t.TXTCONTATO->setText("ESPOSA");
        // Typed into the 9-digit box while "8 DIGITOS" is chosen: stored all the same.
        EXPECT_TRUE(t.OPT8->isChecked());
        t.MSKCELULAR9->setMaskText("9.1234.5678");
        dlg->limpar();
        t.BtSalvar_Click();
        EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join("|").toStdString();
        t.BTSAIR_Click();
    });
    abrirContatos(u"CADASTRO FUNCIONARIO"_s, "3", "12", "FULANO", "INCLUIR");
    EXPECT_EQ(contar("SIS_RS_CONTATO", "CRS = 12 AND IDtRS = 3 AND CELULAR = '9.1234.5678' AND cCARGO IS NULL"), 1);
}

// A mobile's ninth digit typed into the contact's phone box is kept in the
// nine-digit form the contact's lists read; typed into the full 8-digit
// mobile box it chooses "9 DIGITOS" and goes on in that box. Stored, shown
// again and found by the search as typed; eight digits keep their form.
TEST_P(Contatos, NonoDigitoNoFoneENoCelular) {
    RegistroTeste fornecedor(u"CADASTRO FORNECEDOR"_s);
    auto digitar = [](MaskEdBox *b, const char *digitos) {
        b->setMaskText(b->textoVazio());
        b->setFocus();
        b->setCursorPosition(0);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(digitos));
    };
    const struct {
        const char *nome, *fone, *celular, *foneVisto, *celularVisto;
        bool oito;
    } casos[] = {{"ANA NOVE", "987654321", "912345678", "9.8765.4321", "9.1234.5678", false},
                 {"BIA OITO", "33334444", "11112222", "3333.4444", "1111.2222", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        aoAbrirContato([&](SIS_FRMCADASTRO_CONTATO &t) {
            t.show();
            QApplication::setActiveWindow(&t);
            operacao(t, "IRS98-CADASTRAR CONTATO");
            preencher(t, QString::fromLatin1(c.nome));
            digitar(t.MSKTELEFONE, c.fone);
            EXPECT_EQ(t.MSKTELEFONE->Text(), c.foneVisto);
            t.OPT8->setChecked(true);
            t.OPT8_Click();
            digitar(t.MSKCELULAR8, c.celular);
            EXPECT_EQ(t.OPT8->isChecked(), c.oito);
            EXPECT_EQ((c.oito ? t.MSKCELULAR8 : t.MSKCELULAR9)->Text(), c.celularVisto);
            EXPECT_EQ(t.MSKCELULAR9->isHidden(), c.oito);
            t.BtSalvar_Click();
            EXPECT_EQ(t.LBLPROCESSO, "INICIAR") << dlg->textos().join("|").toStdString();
            t.BTSAIR_Click();
        });
        abrirContatos(u"CADASTRO FORNECEDOR"_s, "4", "501", "ACME LTDA", "ALTERAR");
        descarregarPendentes();
        const QString onde = QStringLiteral("NOME_CONTATO = '%1'").arg(QString::fromLatin1(c.nome));
        EXPECT_EQ(valor("SELECT FONE FROM SIS_RS_CONTATO WHERE " + onde).toString(), c.foneVisto);
        EXPECT_EQ(valor("SELECT CELULAR FROM SIS_RS_CONTATO WHERE " + onde).toString(), c.celularVisto);
    }
    // Shown again, and found by each number typed in the search's boxes.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        aoAbrirContato([&](SIS_FRMCADASTRO_CONTATO &t) {
            t.show();
            QApplication::setActiveWindow(&t);
            operacao(t, u"ERS98-MANUTENÇÃO DO CONTATO"_s);
            for (const char *opcao : {"FONE", "CELULAR"}) {
                SCOPED_TRACE(opcao);
                t.CMBOPCST->setCurrentIndex(t.CMBOPCST->findText(QString::fromLatin1(opcao)));
                t.CMBOPCST_Click();
                t.OPT8CST->setChecked(true);
                t.OPT8CST_Click();
                digitar(t.MSKTEL8, opcao == QLatin1String("FONE") ? c.fone : c.celular);
                t.BTPESQUISAR_Click();
                ASSERT_EQ(t.GRIDCONTATO->Rows(), 2);
                EXPECT_EQ(t.GRIDCONTATO->TextMatrix(1, 1), c.nome);
            }
            t.GRIDCONTATO->setRow(1);
            t.GRIDCONTATO_Click();
            EXPECT_EQ(t.MSKTELEFONE->Text(), c.foneVisto);
            EXPECT_EQ(t.OPT8->isChecked(), c.oito);
            EXPECT_EQ((c.oito ? t.MSKCELULAR8 : t.MSKCELULAR9)->Text(), c.celularVisto);
            t.BTSAIR_Click();
        });
        abrirContatos(u"CADASTRO FORNECEDOR"_s, "4", "501", "ACME LTDA", "ALTERAR");
        descarregarPendentes();
    }
}

TEST_P(Contatos, ConsultaGeralResolveCadaEntidadePeloSeuTipo) {
    // A client and a supplier with the same key: each contact finds its own.
    sql("INSERT INTO SIS_RS_CLIENTE (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, SIT_REG) VALUES (10, 1, 1, 'CLIENTE UM', 'E')");
    sql("INSERT INTO SIS_RS_FORNECEDOR (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, SIT_REG) VALUES (10, 4, 1, 'FORNECEDOR DOIS', 'E')");
    const QString ins = "INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, FONE, CELULAR, IDtipoctato, cCARGO, SIT_REG) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)";
    sql(ins, {"ANA", 10, 1, "1111.1111", QVariant(), 1, 2, "E"});
    sql(ins, {"BRUNO", 10, 4, QVariant(), "9.2222.3333", 3, 3, "E"});
    sql(ins, {"CARLA", 5, 27, "4444.4444", QVariant(), 1, 1, "E"});  // a type with no register table
    sql(ins, {"DANIEL", 10, 4, "5555.5555", QVariant(), 1, 1, "X"});

    aoAbrirContato([&](SIS_FRMCADASTRO_CONTATO &t) {
        EXPECT_TRUE(t.modoGeral());
        EXPECT_EQ(t.CMBSEL->itemText(2), "CCT01-CONSULTAR CONTATO - GERAL");
        operacao(t, "CCT01-CONSULTAR CONTATO - GERAL");
        EXPECT_EQ(t.LBLPSE, "79");
        EXPECT_EQ(t.GRIDCONTATO->Cols(), 12);
        // Enter mode: typing lists nothing until Enter; "," and "." never get in.
        QTest::keyClicks(t.TXTPESQUISA, "a,n.");
        EXPECT_EQ(t.TXTPESQUISA->text(), "AN");
        EXPECT_EQ(t.GRIDCONTATO->Rows(), 1);
        QTest::keyClick(t.TXTPESQUISA, Qt::Key_Return);
        ASSERT_EQ(t.GRIDCONTATO->Rows(), 2);  // the deleted DANIEL is never listed
        EXPECT_EQ(t.GRIDCONTATO->TextMatrix(1, 1), "ANA");
        // Type-ahead mode: each change searches.
        t.LBLMNOMEPRODUTO_Click();
        EXPECT_EQ(t.FRAGRID->title(), "GRID DIRETO - DIGITE -BUSCA DETALHADA");
        t.LBLLIMPARPESQUISA_Click();
        EXPECT_EQ(t.GRIDCONTATO->Rows(), 2);
        QTest::keyClicks(t.TXTPESQUISA, "r");
        EXPECT_EQ(t.GRIDCONTATO->Rows(), 3);  // BRUNO, CARLA
        t.LBLMNOMEPRODUTO_Click();
        t.LBLLIMPARPESQUISA_Click();
        QTest::keyClick(t.TXTPESQUISA, Qt::Key_Return);  // empty: no search
        EXPECT_EQ(t.GRIDCONTATO->Rows(), 3);
        t.BTPESQUISAR_Click();
        ASSERT_EQ(t.GRIDCONTATO->Rows(), 4);
        EXPECT_EQ(t.GRIDCONTATO->TextMatrix(0, 6), "RAZAO SOCIAL");
        QMap<QString, QStringList> linhas;
        for (int r = 1; r < t.GRIDCONTATO->Rows(); ++r)
            linhas[t.GRIDCONTATO->TextMatrix(r, 1)] = {t.GRIDCONTATO->TextMatrix(r, 5), t.GRIDCONTATO->TextMatrix(r, 6)};
        EXPECT_EQ(linhas["ANA"], (QStringList{"CLIENTE", "CLIENTE UM"}));
        EXPECT_EQ(linhas["BRUNO"], (QStringList{"FORNECEDOR", "FORNECEDOR DOIS"}));
        EXPECT_EQ(linhas["CARLA"], (QStringList{"FORDIADIA", ""}));

        // Filters: name from its beginning, then the mobile, then the order by key.
        t.OPTCOMECA->setChecked(true);
        t.TXTPESQUISA->setText("b");
        t.OPTCOMECA_Click();
        ASSERT_EQ(t.GRIDCONTATO->Rows(), 2);
        EXPECT_EQ(t.GRIDCONTATO->TextMatrix(1, 1), "BRUNO");
        t.LBLLIMPARPESQUISA_Click();
        EXPECT_EQ(t.GRIDCONTATO->Rows(), 2);  // the list stays until the next search
        escolher(t.CMBOPCST, "CELULAR", [&] { t.CMBOPCST_Click(); });
        EXPECT_FALSE(t.FRACST->isHidden());
        EXPECT_FALSE(t.MSKTEL9->isHidden());
        t.MSKTEL9->setMaskText("9.2222.3333");
        t.BTPESQUISAR_Click();
        ASSERT_EQ(t.GRIDCONTATO->Rows(), 2);
        EXPECT_EQ(t.GRIDCONTATO->TextMatrix(1, 1), "BRUNO");
        escolher(t.CMBOPCST, "FONE", [&] { t.CMBOPCST_Click(); });
        escolher(t.CMBORDENAR, "CODIGO", [&] { t.CMBORDENAR_Click(); });
        ASSERT_EQ(t.GRIDCONTATO->Rows(), 4);
        EXPECT_EQ(t.GRIDCONTATO->TextMatrix(1, 1), "ANA");
        EXPECT_EQ(t.GRIDCONTATO->TextMatrix(3, 1), "CARLA");
        // The contact type and the job title filter by the code of the item
        // picked from their lists; a text typed into the box picks nothing,
        // so the last pick stands (a part of a name too) until the screen
        // starts over.
        auto nomes = [&] {
            t.BTPESQUISAR_Click();
            QStringList n;
            for (int r = 1; r < t.GRIDCONTATO->Rows(); ++r) n << t.GRIDCONTATO->TextMatrix(r, 1);
            return n;
        };
        escolher(t.CMBCONTATOCST, "COMERCIAL", [&] { t.CMBCONTATOCST_Click(); });
        EXPECT_EQ(nomes(), (QStringList{"ANA", "CARLA"}));
        for (const QString &digitado : {QStringLiteral("COMPRAS"), QStringLiteral("COM"), QString()}) {
            t.CMBCONTATOCST->setEditText(digitado);
            EXPECT_EQ(nomes(), (QStringList{"ANA", "CARLA"})) << digitado.toStdString();
        }
        escolher(t.CMBCARGOCST, "GERENTE", [&] { t.CMBCARGOCST_Click(); });
        EXPECT_EQ(nomes(), QStringList{"ANA"});
        t.CMBCARGOCST->setEditText("DIRETOR");
        EXPECT_EQ(nomes(), QStringList{"ANA"});
        // Starting over empties both codes.
        t.BTCANCELAR_Click();
        operacao(t, "CCT01-CONSULTAR CONTATO - GERAL");
        EXPECT_EQ(nomes(), (QStringList{"ANA", "BRUNO", "CARLA"}));

        // A contact chosen in the general consult shows its record read only.
        t.GRIDCONTATO->setRow(2);
        t.GRIDCONTATO_Click();
        EXPECT_EQ(t.TXTCONTATO->text(), "BRUNO");
        EXPECT_TRUE(t.BTALTERAR->isHidden());
        t.BTSAIR_Click();
    });
    abrirContatosGeral();
    descarregarPendentes();

    // The consult of one entity lists only its contacts; its phones are not
    // opened for editing there. The client's caption follows its mode, and
    // only then does the exit reload the client's list.
    RegistroTeste cliente(u"CADASTRO CLIENTE"_s);
    aoAbrirContato([&](SIS_FRMCADASTRO_CONTATO &t) {
        EXPECT_EQ(t.windowTitle(), "CADASTRO DE CONTATOS ");
        operacao(t, "CRS98-CONSULTAR CONTATO");
        EXPECT_EQ(t.GRIDCONTATO->Cols(), 10);
        t.BTPESQUISAR_Click();
        ASSERT_EQ(t.GRIDCONTATO->Rows(), 2);
        EXPECT_EQ(t.GRIDCONTATO->TextMatrix(1, 1), "ANA");
        t.GRIDCONTATO->setRow(1);
        t.GRIDCONTATO_Click();
        dlg->limpar();
        t.BTTELEFONE_Click();
        t.BTCOMUNICACAO_Click();
        EXPECT_TRUE(dlg->registros.isEmpty());
        t.BTSAIR_Click();
    });
    abrirContatos(u"CADASTRO CLIENTE"_s, "1", "10", "CLIENTE UM", "CONSULTAR");
    descarregarPendentes();
    EXPECT_EQ(cliente.contatos, 0);
    aoAbrirContato([&](SIS_FRMCADASTRO_CONTATO &t) {
        EXPECT_EQ(t.windowTitle(), "CONTATOS-CLIENTE CADASTRO");
        t.BTSAIR_Click();
    });
    abrirContatos(u"CADASTRO CLIENTE"_s, "1", "10", "CLIENTE UM", "INCLUIR");
    EXPECT_EQ(cliente.contatos, 1);
    descarregarPendentes();

    // A record not saved yet (keyed "0") has no contacts: rows stored under
    // owner 0 belong to no entity and are not listed as its own.
    sql(ins, {"ORFAO", 0, 1, "6666.6666", QVariant(), 1, 1, "E"});
    aoAbrirContato([&](SIS_FRMCADASTRO_CONTATO &t) {
        operacao(t, "CRS98-CONSULTAR CONTATO");
        t.BTPESQUISAR_Click();
        EXPECT_EQ(t.GRIDCONTATO->Rows(), 1);
        t.BTSAIR_Click();
    });
    abrirContatos(u"CADASTRO CLIENTE"_s, "1", "0", "CLIENTE NOVO", "INCLUIR");
}

TEST_P(Contatos, ModoGeralGuardaOContatoNaFilialEscolhida) {
    sql("INSERT INTO SIS_RS_CLIENTE (CRS, CMZ, IDtRS, IDcRS, RAZAO_SOCIAL, SIT_REG) VALUES (20, 20, 1, 3, 'MATRIZ SA', 'E')");
    sql("INSERT INTO SIS_RS_CLIENTE (CRS, CMZ, IDtRS, IDcRS, RAZAO_SOCIAL, NOME_FILIAL, CNPJ, SIT_REG) "
        "VALUES (21, 20, 1, 4, 'MATRIZ SA', 'FILIAL NORTE', '11', 'E')");
    aoAbrir<SIS_SUBFRMFILIAL>(*dlg, "SIS_SUBFRMFILIAL", [&](SIS_SUBFRMFILIAL &f) {
        EXPECT_EQ(f.LBLOUTROFORM, "CADASTRO CONTATO");
        EXPECT_EQ(f.LBLCMZ, "20");
        ASSERT_EQ(f.CMBRAZAO->count(), 1);
        escolher(f.CMBRAZAO, "FILIAL NORTE", [&] { f.CMBRAZAO_Click(); });
        f.BtConfirma_Click();
    });
    aoAbrirContato([&](SIS_FRMCADASTRO_CONTATO &t) {
        operacao(t, "IRS98-CADASTRAR CONTATO");
        EXPECT_FALSE(t.FRARAZAO->isHidden());
        escolher(t.CMBTIPORAZAO, "CLIENTE", [&] { t.CMBTIPORAZAO_Click(); });
        escolher(t.CMBRAZAOSOCIAL, "MATRIZ SA", [&] { t.CMBRAZAOSOCIAL_Click(); });
        EXPECT_EQ(t.LBLRAZAOSOCIAL, "FILIAL NORTE");
        EXPECT_EQ(t.LBLCRS, "21");
        EXPECT_TRUE(t.FRARAZAO->isHidden());
        EXPECT_FALSE(t.FRAMOSTRARRS->isHidden());
        preencher(t, "PEDRO");
        t.BtSalvar_Click();  // general mode: the screen closes
    });
    abrirContatosGeral();
    descarregarPendentes();
    EXPECT_FALSE(Global<SIS_FRMCADASTRO_CONTATO>::existe());
    EXPECT_EQ(contar("SIS_RS_CONTATO", "NOME_CONTATO = 'PEDRO' AND CRS = 21 AND IDtRS = 1"), 1);
}

// The name and e-mail boxes take no more than their columns hold.
TEST_P(Contatos, NomeEEmailNaoPassamDoTamanhoDaColuna) {
    auto &t = tela<SIS_FRMCADASTRO_CONTATO>();
    operacao(t, "IRS98-CADASTRAR CONTATO");
    QTest::keyClicks(t.TXTCONTATO, QString(70, u'N'));
    EXPECT_EQ(t.TXTCONTATO->text().size(), 60);
    t.TXTEMAIL->setText(QString(70, u'e'));
    EXPECT_EQ(t.TXTEMAIL->text().size(), 60);
    t.BTSAIR_Click();
}

// Two entities of one name: the owner is the row of the item picked, not
// the first row that carries the name.
TEST_P(Contatos, ModoGeralGuardaODonoDaLinhaEscolhidaEntreNomesIguais) {
    sql("INSERT INTO SIS_RS_CLIENTE (CRS, CMZ, IDtRS, IDcRS, RAZAO_SOCIAL, SIT_REG) VALUES "
        "(30, 30, 1, 1, 'LOJA IGUAL', 'E'), (31, 31, 1, 1, 'LOJA IGUAL', 'E')");
    aoAbrirContato([&](SIS_FRMCADASTRO_CONTATO &t) {
        operacao(t, "IRS98-CADASTRAR CONTATO");
        escolher(t.CMBTIPORAZAO, "CLIENTE", [&] { t.CMBTIPORAZAO_Click(); });
        ASSERT_EQ(t.CMBRAZAOSOCIAL->count(), 2);
        ASSERT_EQ(t.CMBRAZAOSOCIAL->itemText(1), "LOJA IGUAL");
        t.CMBRAZAOSOCIAL->setCurrentIndex(1);
        t.CMBRAZAOSOCIAL_Click();
        EXPECT_EQ(t.LBLCRS, "31");
        EXPECT_EQ(t.LBLCMZ, "31");
        EXPECT_EQ(t.LBLRAZAOSOCIAL, "LOJA IGUAL");
        preencher(t, "ANA");
        t.BtSalvar_Click();
    });
    abrirContatosGeral();
    descarregarPendentes();
    EXPECT_EQ(contar("SIS_RS_CONTATO", "NOME_CONTATO = 'ANA' AND CRS = 31 AND IDtRS = 1"), 1);
}

// The number boxes take digits only; Enter in the phone moves to the
// cellphone box on show, Enter in a search number only offers the search.
TEST_P(Contatos, CaixasDeNumeroSoDigitosEOEnterDeCada) {
    auto &t = tela<SIS_FRMCADASTRO_CONTATO>();
    t.show();
    QApplication::setActiveWindow(&t);
    operacao(t, "IRS98-CADASTRAR CONTATO");
    t.OPT9->setChecked(true);
    t.OPT9_Click();
    for (MaskEdBox *b : {t.MSKTELEFONE, t.MSKCELULAR8, t.MSKCELULAR9}) {
        SCOPED_TRACE(b->objectName().toStdString());
        b->setFocus();
        b->setCursorPosition(0);
        QTest::keyClicks(b, QStringLiteral("1a,2.3"));
        EXPECT_EQ(b->ClipText(), "123");
    }
    t.MSKTELEFONE->setFocus();
    QTest::keyClick(t.MSKTELEFONE, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), t.MSKCELULAR9);
    t.BTCANCELAR_Click();

    t.LBLCRS = "501";
    t.LBLIDtRS = "4";
    operacao(t, u"ERS98-MANUTENÇÃO DO CONTATO"_s);
    t.CMBOPCST->setCurrentIndex(t.CMBOPCST->findText("CELULAR"));
    t.CMBOPCST_Click();
    for (MaskEdBox *b : {t.MSKTEL8, t.MSKTEL9}) {
        SCOPED_TRACE(b->objectName().toStdString());
        b->setFocus();
        b->setCursorPosition(0);
        QTest::keyClicks(b, QStringLiteral("4x,5.6"));
        EXPECT_EQ(b->ClipText(), "456");
        t.BTPESQUISAR->hide();
        QTest::keyClick(b, Qt::Key_Return);
        EXPECT_FALSE(t.BTPESQUISAR->isHidden());
        EXPECT_EQ(t.GRIDCONTATO->Rows(), 1);  // no search
    }
    t.BTSAIR_Click();
}

// Leaving the e-mail box with a text the validation refuses, the empty
// one included, tells the user and empties the box.
TEST_P(Contatos, EmailRecusadoAoSairDaCaixaEApagado) {
    auto &t = tela<SIS_FRMCADASTRO_CONTATO>();
    operacao(t, "IRS98-CADASTRAR CONTATO");
    struct Caso {
        const char *texto;
        bool aceito;
    };
    for (const Caso &c : {Caso{"", false}, Caso{"0000", false}, Caso{"a@b.c", false}, Caso{"ana@@x.com", false},
                          Caso{"ana@x.com", true}}) {
        SCOPED_TRACE(c.texto);
        t.TXTEMAIL->setText(QString::fromLatin1(c.texto));
        dlg->limpar();
        t.TXTEMAIL_LostFocus();
        if (c.aceito) {
            EXPECT_TRUE(dlg->textos().isEmpty());
            EXPECT_EQ(t.TXTEMAIL->text(), QString::fromLatin1(c.texto));
        } else {
            EXPECT_EQ(dlg->textos(), QStringList{u"O EMAIL INFORMADO NÃO E VALIDO "_s});
            EXPECT_TRUE(t.TXTEMAIL->text().isEmpty());
        }
    }
    t.BTSAIR_Click();
}

// The operation, entity-type, job-title and contact-type boxes take their
// value from their lists only: a typed letter picks nothing and runs nothing.
TEST_P(Contatos, LetraDigitadaNasCaixasDeEscolhaNaoEscolheNada) {
    aoAbrirContato([&](SIS_FRMCADASTRO_CONTATO &t) {
        QTest::keyClicks(t.CMBSEL, "I");
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        operacao(t, "IRS98-CADASTRAR CONTATO");
        ASSERT_FALSE(t.FRARAZAO->isHidden());
        ASSERT_GT(t.CMBTIPORAZAO->count(), 0);
        const QString tipo = t.CMBTIPORAZAO->currentText();
        QTest::keyClicks(t.CMBTIPORAZAO, "C");
        EXPECT_EQ(t.CMBTIPORAZAO->currentText(), tipo);
        EXPECT_EQ(t.CMBRAZAOSOCIAL->count(), 0);
        QTest::keyClicks(t.CMBCARGO, "G");
        QTest::keyClicks(t.CMBCONTATO, "C");
        EXPECT_TRUE(t.LBLCODCARGO.isEmpty());
        EXPECT_TRUE(t.LBLCODCONTATO.isEmpty());
        t.BTSAIR_Click();
    });
    abrirContatosGeral();
}

// The search's combos act on a choice from their lists only: a name typed
// by hand and confirmed with Enter, or left by moving on, runs none of their
// handlers (no code taken, no search, the number boxes as they were).
TEST_P(Contatos, NomeDigitadoNasListasDaPesquisaNaoEscolheNada) {
    const QString ins = "INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, FONE, IDtipoctato, cCARGO, SIT_REG) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?)";
    sql(ins, {"ANA", 10, 1, "1111.1111", 1, 2, "E"});
    aoAbrirContato([&](SIS_FRMCADASTRO_CONTATO &t) {
        t.show();
        operacao(t, "CCT01-CONSULTAR CONTATO - GERAL");
        t.TXTPESQUISA->setText("AN");
        ASSERT_EQ(t.GRIDCONTATO->Rows(), 1);
        auto digitar = [&](QComboBox *c, const QString &texto, bool sair) {
            c->setFocus();
            c->lineEdit()->selectAll();
            QTest::keyClicks(c->lineEdit(), texto);
            if (sair) t.TXTPESQUISA->setFocus();
            else QTest::keyClick(c->lineEdit(), Qt::Key_Return);
        };
        for (bool sair : {false, true}) {
            SCOPED_TRACE(sair ? "leaving the box" : "Enter");
            digitar(t.CMBCONTATOCST, "COMERCIAL", sair);
            EXPECT_TRUE(t.LBLCODCONTATO.isEmpty());
            digitar(t.CMBCARGOCST, "GERENTE", sair);
            EXPECT_TRUE(t.LBLCODCARGO.isEmpty());
            digitar(t.CMBORDENAR, "CODIGO", sair);
            digitar(t.CMBOPCST, "CELULAR", sair);
            EXPECT_TRUE(t.FRACST->isHidden());
            EXPECT_EQ(t.GRIDCONTATO->Rows(), 1);
            for (QComboBox *c : {t.CMBCONTATOCST, t.CMBCARGOCST, t.CMBORDENAR, t.CMBOPCST}) c->setCurrentIndex(-1);
        }
        t.BTSAIR_Click();
    });
    abrirContatosGeral();
}

// Every field of the record keeps the height its text needs in each mode
// of the window as shown: the wrapped help line below the record took its
// second line from the page above it, and the birth-date box shrank to a
// sliver.
TEST_P(Contatos, CamposDoRegistroComAAlturaDoTextoEmCadaModo) {
    sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, FONE, CRS, IDtRS, IDtipoctato, cCARGO, SIT_REG) "
        "VALUES ('JOSE', '3333.4444', 501, 4, 1, 1, 'E')");
    auto &t = tela<SIS_FRMCADASTRO_CONTATO>();
    t.show();
    QCoreApplication::processEvents();
    auto conferir = [&](const char *modo) {
        QTest::qWait(50);
        for (QWidget *w : std::initializer_list<QWidget *>{t.TXTCONTATO, t.CMBCONTATO, t.MSKTELEFONE, t.TXTEMAIL,
                                                           t.MSKNASCIMENTO, t.LBLAJUDA})
            if (w->isVisible())
                EXPECT_GE(w->height(), w->heightForWidth(w->width()) > 0 ? w->heightForWidth(w->width())
                                                                          : w->minimumSizeHint().height())
                    << modo << " " << w->objectName().toStdString();
    };
    const int tamanhoInicial = t.LBLAJUDA->font().pointSize();
    operacao(t, "IRS98-CADASTRAR CONTATO");
    ASSERT_FALSE(t.MSKNASCIMENTO->isHidden());
    conferir("INCLUIR");
    // The include's help text, as the maintenance record's, in size 8.
    EXPECT_NE(tamanhoInicial, 8);
    EXPECT_EQ(t.LBLAJUDA->font().pointSize(), 8);
    EXPECT_TRUE(t.LBLAJUDA->text().startsWith(u"INFORME OS DADOS ,TECLE SALVAR"_s));
    t.BTCANCELAR_Click();
    t.LBLCRS = "501";
    t.LBLIDtRS = "4";
    operacao(t, u"ERS98-MANUTENÇÃO DO CONTATO"_s);
    t.BTPESQUISAR->click();
    ASSERT_EQ(t.GRIDCONTATO->Rows(), 2);
    t.GRIDCONTATO->setRow(1);
    t.GRIDCONTATO_Click();
    conferir("SEL");
    EXPECT_EQ(t.LBLAJUDA->font().pointSize(), 8);
    EXPECT_TRUE(t.LBLAJUDA->text().startsWith(u"TECLE ALTERAR PARA EDITAR"_s));
    t.BTSAIR_Click();
}

// The contacts found show in a list of a dozen rows, not the two or three
// that the window's first size left it, and the window still fits the desktop.
TEST_P(Contatos, ListaDaPesquisaMostraUmaDuziaDeLinhas) {
    auto &t = tela<SIS_FRMCADASTRO_CONTATO>();
    t.show();
    operacao(t, u"ERS98-MANUTENÇÃO DO CONTATO"_s);
    QCoreApplication::processEvents();
    t.layout()->activate();
    const int linha = t.GRIDCONTATO->verticalHeader()->defaultSectionSize();
    EXPECT_GE(t.GRIDCONTATO->height(), t.GRIDCONTATO->horizontalHeader()->height() + 10 * linha);
    EXPECT_LE(t.frameGeometry().height(), 768);
    t.BTSAIR_Click();
}

// The caption by the opener's display name: the registers of the caller
// table give theirs (the client's by the mode it hands over); the nine that
// are not identified leave the caption as loaded. Every opener's entity is
// taken, as it handed it.
TEST_P(Contatos, CaptionPeloNomeDoChamador) {
    const struct {
        const char *chamador, *modo, *caption;
    } casos[] = {
        {"CADASTRO CLIENTE", "INCLUIR", "CONTATOS-CLIENTE CADASTRO"},
        {"CADASTRO CLIENTE", "ALTERAR", "CONTATOS-CLIENTE MANUTENÇÃO"},
        {"CADASTRO CLIENTE", "SEL", "CADASTRO DE CONTATOS "},
        {"CADASTRO FUNCIONARIO", "", "CONTATOS-FUNCIONARIO"},
        {"CADASTRO FORNECEDOR", "", "CONTATOS-FORNECEDOR"},
        {"CADASTRO ORGAO PUBLICO", "", "CONTATOS-ORGÃO PUBLICO"},
        {"CADASTRO TRANSPORTADORA", "", "CONTATOS-TRANSPORTADORA"},
        {"CADASTRO SOCIO", "", "CONTATOS-SOCIO"},
        {"CADASTRO BANCO", "", "CONTATOS-BANCO"},
        {"CADASTRO ADMINISTRADORA", "", "CONTATOS-ADMINISTRADORA"},
        {"CADASTRO EMPRESA", "", "CONTATOS-EMPRESA"},
        {"CADASTRO CONTADOR", "", "CONTATOS-CONTADOR"},
        {"RAZAO AUTORIZADA", "", "CONTATOS-RAZAOAUTO"},
        {"CADASTRO CONDOMINIO", "", "CONTATOS-CONDOMINIO"},
        {"CADASTRO PS PUBLICO", "", "CONTATOS-PS PUBLICO"},
        {"CADASTRO PSSERVIÇO", "", "CONTATOS-PS SERVIÇO"},
        {"CADASTRO CONVIDADO", "", "CONTATOS-CONVIDADO"},
        {"CADASTRO IGREJA", "", "CADASTRO DE CONTATOS "},
        {"CADASTRO FUNDACAO", "", "CADASTRO DE CONTATOS "},
        {"CADASTRO CARTORIO", "", "CADASTRO DE CONTATOS "},
        {"CADASTRO ONG", "", "CADASTRO DE CONTATOS "},
        {"CADASTRO SEGURADORA", "", "CADASTRO DE CONTATOS "},
        {"CADASTRO AGENTE IMOBILIARIO", "", "CADASTRO DE CONTATOS "},
        {"CADASTRO SINDICATO", "", "CADASTRO DE CONTATOS "},
        {"CADASTRO ARMAZEM", "", "CADASTRO DE CONTATOS "},
        {"CADASTRO FORESTRANGEIRO", "", "CADASTRO DE CONTATOS "},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.chamador);
        QString caption, crs, nome;
        aoAbrirContato([&](SIS_FRMCADASTRO_CONTATO &t) {
            caption = t.windowTitle();
            crs = t.LBLCRS;
            nome = t.LBLRAZAOSOCIAL;
            t.descarregar();
        });
        abrirContatos(QString::fromUtf8(c.chamador), "4", "501", "ACME LTDA", QString::fromLatin1(c.modo));
        descarregarPendentes();
        EXPECT_EQ(caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(crs, "501");
        EXPECT_EQ(nome, "ACME LTDA");
    }
}

// The start, the include and the alteration put the contact's name first in
// the tab order, and move no cursor: a control that keeps its place through
// the change keeps the focus. A record shown keeps the order.
TEST_P(Contatos, NomeDoContatoPrimeiroNaOrdem) {
    sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, FONE, CRS, IDtRS, IDtipoctato, cCARGO, SIT_REG) "
        "VALUES ('JOSE', '3333.4444', 501, 4, 1, 1, 'E')");
    auto &t = tela<SIS_FRMCADASTRO_CONTATO>();
    EXPECT_TRUE(primeiroNaOrdemDaJanela(t.TXTCONTATO));
    EXPECT_NE(t.focusWidget(), t.TXTCONTATO);
    primeiroNaOrdem(t.CMBSEL);
    t.BTSAIR->setFocus();
    operacao(t, "IRS98-CADASTRAR CONTATO");
    EXPECT_TRUE(primeiroNaOrdemDaJanela(t.TXTCONTATO));
    EXPECT_EQ(t.focusWidget(), t.BTSAIR);
    t.BTCANCELAR_Click();
    t.LBLCRS = "501";
    t.LBLIDtRS = "4";
    operacao(t, u"ERS98-MANUTENÇÃO DO CONTATO"_s);
    t.BTPESQUISAR_Click();
    ASSERT_EQ(t.GRIDCONTATO->Rows(), 2);
    primeiroNaOrdem(t.CMBSEL);
    t.GRIDCONTATO->setRow(1);
    t.GRIDCONTATO_Click();
    ASSERT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_TRUE(primeiroNaOrdemDaJanela(t.CMBSEL));
    t.BTSAIR->setFocus();
    t.BtAlterar_Click();
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    EXPECT_TRUE(primeiroNaOrdemDaJanela(t.TXTCONTATO));
    EXPECT_EQ(t.focusWidget(), t.BTSAIR);
    t.BTSAIR_Click();
}

KORV_NOS_DOIS_MOTORES(Contatos);

}  // namespace
