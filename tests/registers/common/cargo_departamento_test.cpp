#include "apoio_teste.h"
#include "platform/flexgrid.h"
#include "registers/common/cargo_cadastro.h"
#include "registers/common/contato_cadastro.h"
#include "registers/common/departamento_ramal.h"
#include "core/banco.h"
#include "core/comandos_observados.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

class CargoEDepartamento : public BancoTeste {
protected:
    void TearDown() override {
        descarregarPendentes();
        BancoTeste::TearDown();
    }
    template <class T>
    static void escolher(T &t, const QString &texto) {
        t.CMBSEL->setCurrentIndex(t.CMBSEL->findText(texto));
        ASSERT_GE(t.CMBSEL->currentIndex(), 0) << texto.toStdString();
    }
};

// "&Salvar" and "&Sair" share their letter: Alt+S moved the focus to "Sair".
// Where the save button shows, Alt+S saves; the captions stay.
TEST_P(CargoEDepartamento, AltSSalvaOCargo) {
    auto &t = tela<SIS_SUBFRMCADCARGO>();
    t.show();
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    escolher(t, "CADASTRAR");
    t.CMBSEL_Click();
    ASSERT_TRUE(t.BtSalvar->isVisible());
    EXPECT_EQ(t.BtSalvar->text(), "&Salvar");
    EXPECT_EQ(t.BTSAIR->text(), "&Sair");
    t.TXTBAIRRO->setFocus();
    dlg->limpar();
    QTest::keyClick(t.TXTBAIRRO, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(dlg->textos(), QStringList{u"FAVOR INFORMAR O CARGO!"_s});
    t.TXTBAIRRO->setText(QStringLiteral("ALMOXARIFE"));
    QTest::keyClick(t.TXTBAIRRO, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(contar("ZTR_CARGO", "NOME_CARGO = 'ALMOXARIFE'"), 1);
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_FALSE(t.BtSalvar->isVisible());
    t.BTSAIR_Click();
    descarregarPendentes();
    EXPECT_FALSE(Global<SIS_SUBFRMCADCARGO>::existe());
}

TEST_P(CargoEDepartamento, CargoNovoFicaDisponivelParaOsContatos) {
    auto &t = tela<SIS_SUBFRMCADCARGO>();
    EXPECT_EQ(t.windowTitle(), "CADASTRO CARGOS");
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(t.CMBSEL->count(), 3);
    EXPECT_TRUE(t.BtSalvar->isHidden());
    EXPECT_FALSE(t.FRADADOS->isHidden());

    // A name typed before choosing "CADASTRAR" stays; letters go to upper case.
    QTest::keyClicks(t.TXTBAIRRO, "supervisor");
    // The box holds no more than the column does.
    const QString digitado = t.TXTBAIRRO->text();
    t.TXTBAIRRO->setText(QString(70, u'C'));
    EXPECT_EQ(t.TXTBAIRRO->text().size(), 60);
    t.TXTBAIRRO->setText(digitado);
    escolher(t, "CADASTRAR");
    t.CMBSEL_Click();
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    EXPECT_FALSE(t.BtSalvar->isHidden());
    EXPECT_EQ(t.TXTBAIRRO->text(), "SUPERVISOR");

    struct Caso {
        QString nome, mensagem;
    };
    for (const Caso &c : {Caso{"", "FAVOR INFORMAR O CARGO!"}, Caso{"gerente", "ESSE CARGO JA ESTA CADASTRADO !"}}) {
        const QString antes = t.TXTBAIRRO->text();
        t.TXTBAIRRO->setText(c.nome);
        dlg->limpar();
        t.BtSalvar_Click();
        EXPECT_EQ(dlg->textos(), QStringList{c.mensagem});
        EXPECT_EQ(dlg->ultima()->titulo, u"ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO"_s);
        EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
        t.TXTBAIRRO->setText(antes);
    }
    EXPECT_EQ(contar("ZTR_CARGO"), 5);

    t.BtSalvar_Click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_TRUE(t.TXTBAIRRO->text().isEmpty());
    EXPECT_EQ(contar("ZTR_CARGO", "NOME_CARGO = 'SUPERVISOR' AND SIT_REG = 'E' AND cCARGO > 5"), 1);

    // Consult after include: the name box goes, the cancel button stays.
    escolher(t, "CADASTRAR");
    t.CMBSEL_Click();
    escolher(t, "CONSULTAR");
    t.CMBSEL_Click();
    EXPECT_EQ(t.LBLPROCESSO, "CONSULTAR");
    EXPECT_TRUE(t.FRADADOS->isHidden());
    EXPECT_FALSE(t.BTCancel->isHidden());
    EXPECT_TRUE(t.BtSalvar->isHidden());
    EXPECT_EQ(t.CMBPESQUISA->currentText(), "TODOS");
    t.BTSAIR_Click();
    descarregarPendentes();
    EXPECT_FALSE(Global<SIS_SUBFRMCADCARGO>::existe());
}

// Another station saves the same job title between this one's check and
// its write: the name is stored once, and this station says it exists.
TEST_P(CargoEDepartamento, OutraEstacaoGravaOMesmoCargoNoMeioDoSalvar) {
    auto &t = tela<SIS_SUBFRMCADCARGO>();
    escolher(t, "CADASTRAR");
    t.CMBSEL_Click();
    t.TXTBAIRRO->setText(QStringLiteral("VIGIA"));
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    QSqlDatabase outra = QSqlDatabase::cloneDatabase(c.db(), QStringLiteral("outra_estacao"));
    ASSERT_TRUE(outra.open());
    bool gravou = false;
    observarComandos([&](const Conexao &, const QString &texto) {
        if (gravou || !texto.startsWith(QLatin1String("INSERT INTO ZTR_CARGO"))) return;
        QSqlQuery q(outra);
        gravou = q.exec(QStringLiteral("INSERT INTO ZTR_CARGO (NOME_CARGO, SIT_REG) VALUES ('VIGIA', 'E')"));
        if (!gravou) ADD_FAILURE() << q.lastError().text().toStdString();
    });
    dlg->limpar();
    t.BtSalvar_Click();
    observarComandos(nullptr);
    EXPECT_TRUE(gravou);
    if (c.motor() == Motor::MySQL) {
        // On a server this case's reads keep the view its transaction began
        // with: it holds no row of its own, and the other station sees one.
        EXPECT_EQ(contar("ZTR_CARGO", "NOME_CARGO = 'VIGIA'"), 0);
        QSqlQuery visto(outra);
        ASSERT_TRUE(visto.exec(QStringLiteral("SELECT COUNT(*) FROM ZTR_CARGO WHERE NOME_CARGO = 'VIGIA'")) && visto.next());
        EXPECT_EQ(visto.value(0).toInt(), 1);
    } else {
        EXPECT_EQ(contar("ZTR_CARGO", "NOME_CARGO = 'VIGIA'"), 1);
    }
    EXPECT_EQ(dlg->textos(), QStringList{"ESSE CARGO JA ESTA CADASTRADO !"});
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    EXPECT_EQ(t.TXTBAIRRO->text(), "VIGIA");
    t.BTSAIR_Click();
    // The other station's row is its own, outside this case's transaction
    // on a server: it goes once this case's work is undone.
    if (c.motor() == Motor::MySQL) {
        c.desfazer();
        QSqlQuery(outra).exec(QStringLiteral("DELETE FROM ZTR_CARGO WHERE NOME_CARGO = 'VIGIA'"));
    }
    outra.close();
}

TEST_P(CargoEDepartamento, DepartamentoERamalOferecemAsOperacoesDoCatalogo) {
    sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (4461, 446, 'IDP01-CADASTRAR DEPTO', 'E')");
    {
        auto &t = tela<SIS_SUBFRMDEPTO>();
        EXPECT_EQ(t.windowTitle(), "CADASTRO DE DEPARTAMENTOS DA EMPRESA");
        EXPECT_EQ(t.LBLFORMULARIO, "DEPTO");
        EXPECT_EQ(t.LBLCFS, "446");
        EXPECT_EQ(t.LBLPRC, "446");
        EXPECT_EQ(t.BTSAIR->text(), "&Sair");
        EXPECT_FALSE(t.BTSAIR->isHidden());
        EXPECT_TRUE(t.BtSalvar->isHidden());
        EXPECT_TRUE(t.CMBOPCAO->isHidden());
        EXPECT_EQ(t.LBLAJUDA->text(), u"SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"_s);
        ASSERT_EQ(t.CMBSEL->count(), 1);
        escolher(t, "IDP01-CADASTRAR DEPTO");
        t.CMBSEL_Click();
        EXPECT_EQ(t.LBLPSE, "4461");
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        t.BTSAIR_Click();
    }
    descarregarPendentes();

    // No process of the extension screen in the catalogue: the not-found
    // message, and an empty operation list.
    dlg->limpar();
    auto &r = tela<SIS_SUBFRMRAMAL>();
    EXPECT_EQ(r.LBLFORMULARIO, "CADASTRO RAMAL");
    EXPECT_EQ(r.LBLPRC, "445");
    EXPECT_EQ(r.BTSAIR->text(), "SAIR");
    EXPECT_EQ(r.CMBSEL->count(), 0);
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
    r.BTSAIR_Click();
}

// Neither screen changes what is typed: no upper-casing of the operation box.
TEST_P(CargoEDepartamento, DepartamentoERamalDeixamODigitadoComoEsta) {
    const auto digitar = [](SubtelaSupervisao &t) {
        t.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&t));
        ASSERT_TRUE(t.CMBSEL->lineEdit());
        t.CMBSEL->setEditText(QString());
        t.CMBSEL->setFocus();
        QTest::keyClicks(t.CMBSEL->lineEdit(), "ab");
        EXPECT_EQ(t.CMBSEL->lineEdit()->text(), "ab") << t.objectName().toStdString();
        t.BTSAIR_Click();
    };
    digitar(tela<SIS_SUBFRMDEPTO>());
    descarregarPendentes();
    digitar(tela<SIS_SUBFRMRAMAL>());
    descarregarPendentes();
}

// The operation's look-up failing (the catalogue connection lost) is
// reported under the code each screen gives its operation combo.
TEST_P(CargoEDepartamento, FalhaAoEscolherAOperacaoComOCodigoDeCadaTela) {
    if (motor() != Motor::SQLite) GTEST_SKIP() << "a file database closed under the screens";
    sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (4461, 446, 'IDP01-CADASTRAR DEPTO', 'E')");
    sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (4451, 445, 'IRM01-CADASTRAR RAMAL', 'E')");
    struct Caso {
        Tela *tela;
        const char *local;
    } casos[] = {{&tela<SIS_SUBFRMDEPTO>(), "S44608"},
                 {&tela<SIS_SUBFRMRAMAL>(), "S445009"},
                 {&tela<SIS_FRMCADASTRO_CONTATO>(), "S-0183-00009"}};
    derrubarConexoes(pasta.path());
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tela->objectName().toStdString());
        ASSERT_GT(c.tela->CMBSEL->count(), 0);
        c.tela->CMBSEL->setCurrentIndex(0);
        LOCAL_ERRO.clear();
        EXPECT_THROW(emit c.tela->CMBSEL->activated(0), ProgramaEncerrado);
        EXPECT_EQ(LOCAL_ERRO, QString::fromLatin1(c.local));
        EXPECT_EQ(ROTINA_ERRO, u"CMBSEL_Click"_s);
    }
    for (const Caso &c : casos) c.tela->descarregar();
}

KORV_NOS_DOIS_MOTORES(CargoEDepartamento);

}  // namespace
