// Faults of the old register that must not come back: focus on disabled
// boxes, empty city codes, the e-mail box's Enter, a postal-code screen
// reopened by itself.
#include "fixture_cliente.h"
#include "../common/cep_nacional_teste.h"
#include "address/receptor_cep.h"
#include "platform/encerrar.h"
#include "ui/registro_telas.h"

using namespace korv;
using namespace korv::teste;

namespace {

// What the postal-code screen does while it is open in these tests.
std::function<void()> &telaCepAberta() {
    static std::function<void()> f;
    return f;
}

class ClienteDecisoes : public ClienteTeste {
protected:
    void SetUp() override {
        ClienteTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        registrarTela(QStringLiteral("SIS_FRMCEP"), [] {
            ++aberturasCep;
            if (telaCepAberta()) telaCepAberta()();
        });
        aberturasCep = 0;
    }
    void TearDown() override {
        telaCepAberta() = nullptr;
        ClienteTeste::TearDown();
    }
    static inline int aberturasCep = 0;
};

// The pop-up menu of a right click over the window's own surface: its
// title and items under their own names; the condominium item does nothing.
TEST_P(ClienteDecisoes, MenuSuspenso) {
    auto &t = abrir();
    EXPECT_EQ(t.menu->objectName(), "MNU_FRMCADCLIENTE");
    EXPECT_EQ(t.menu->title(), "MENU CLIENTE");
    QStringList itens;
    for (QAction *a : t.menu->actions()) itens << a->objectName() + QLatin1Char('=') + a->text();
    EXPECT_EQ(itens, (QStringList{"MNU_FRMCACCLI_CEP=CADASTRO CEP", "MNU_FRMCACCLI_CONTATO=CADASTRO CONTATO",
                                  "MNU_FRMCACCLI_CONDOMINIO=CADASTRO CONDOMINIO"}));
    QTest::mouseClick(&t, Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_TRUE(t.menu->isVisible());
    t.menu->hide();
    QAction *cep = t.menu->findChild<QAction *>("MNU_FRMCACCLI_CEP");
    ASSERT_TRUE(cep);
    cep->trigger();
    EXPECT_EQ(aberturasCep, 1);
    // The postal-code register on its own: it hands nothing back.
    EXPECT_EQ(CHAMADOR_CEP, "CAD.CEP");
    EXPECT_EQ(TELA_PRONTA, "NAO");
    dlg->limpar();
    QAction *condominio = t.menu->findChild<QAction *>("MNU_FRMCACCLI_CONDOMINIO");
    ASSERT_TRUE(condominio);
    condominio->trigger();
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(aberturasCep, 1);
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
}

// The postal-code button of each address: a failure while it opens the
// postal-code screen is recorded under that button's own location code.
TEST_P(ClienteDecisoes, BotoesDeCepRegistramSeuLocal) {
    const struct {
        BlocoEndereco *SIS_FRMCADASTRO_CLIENTE::*bloco;
        const char *local, *rotina;
    } casos[] = {
        {&SIS_FRMCADASTRO_CLIENTE::endPrincipal, "S-0092-00009", "BTCEP_Click"},
        {&SIS_FRMCADASTRO_CLIENTE::endEntrega, "S-0092-00101", "BTCEP_ENTREGA_Click"},
        {&SIS_FRMCADASTRO_CLIENTE::endFatura, "S-0092-00102", "BTCEP_FATURA_Click"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.rotina);
        auto &t = abrir();
        operacao(t, u"IRS01-CADASTRAR CLIENTE"_s);
        telaCepAberta() = [] { throw ErroBanco(QStringLiteral("falha de teste")); };
        dlg->limpar();
        EXPECT_THROW((t.*c.bloco)->BTCEP->click(), ProgramaEncerrado);
        telaCepAberta() = nullptr;
        CEP_TELA_ABERTA = false;  // the program would have ended with the screen's flag up
        ASSERT_EQ(dlg->textos().size(), 2) << dlg->textos().join('\n').toStdString();
        EXPECT_TRUE(dlg->textos()[0].contains(u" CODIGO "_s + QString::fromLatin1(c.local) + u" -"_s +
                                              QString::fromLatin1(c.rotina) + u"#"_s))
            << dlg->textos()[0].toStdString();
        Global<SIS_FRMCADASTRO_CLIENTE>::descarregar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Each control's event runs under its routine's name and the register's
// location code for it.
TEST_P(ClienteDecisoes, EventosDosControlesComSeuLocal) {
    auto &t = abrir();
    const auto clique = QMetaMethod::fromSignal(&QAbstractButton::clicked);
    const auto rotulo = QMetaMethod::fromSignal(&RotuloClicavel::clicado);
    const auto escolha = QMetaMethod::fromSignal(&QComboBox::activated);
    const struct {
        QObject *controle;
        QMetaMethod sinal;
        const char *rotina, *local;
    } casos[] = {
        {t.endPrincipal->BTCEP, clique, "BTCEP_Click", "S-0092-00009"},
        {t.endEntrega->BTCEP, clique, "BTCEP_ENTREGA_Click", "S-0092-00101"},
        {t.endFatura->BTCEP, clique, "BTCEP_FATURA_Click", "S-0092-00102"},
        {t.endEntrega->OPTIE, clique, "OPTIE_EE_Click", "S-0092-00056"},
        {t.endEntrega->OPTISENTO, clique, "OPTISENTO_EE_Click", "S-0092-00060"},
        {t.endFatura->OPTIE, clique, "OPTIE_EF_Click", "S-0092-00057"},
        {t.endFatura->OPTISENTO, clique, "OPTISENTO_EF_Click", "S-0092-00061"},
        {t.pesquisa->LBLMNOMECLIENTE, rotulo, "LBLMNOMECLIENTE_Click", "S-0092-00062"},
        {t.pesquisa->FRAGRID->LBLLIMPARPESQUISA, rotulo, "LBLLIMPARPESQUISA_Click", "S-0092-00064"},
        {t.pesquisa->CMBPESQUISARPOR, escolha, "CMBPESQUISARPOR_Click", "S-0092-00125"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.rotina);
        const QString rotina = rotinaDoSinal(c.controle, c.sinal);
        EXPECT_EQ(rotina, QString::fromLatin1(c.rotina));
        EXPECT_EQ(t.localDaRotina(rotina), QString::fromLatin1(c.local));
    }
}

TEST_P(ClienteDecisoes, EntregaSemLinhaNaoReabreATelaDeCep) {
    auto &t = abrir();
    preencherEmpresa(t, QStringLiteral("OMEGA LTDA"), CNPJ_A, false, false);
    // The postal-code screen hands back an id that has no row.
    telaCepAberta() = [&t] {
        t.definirIdCep(EnderecoCep::Entrega, QStringLiteral("999999"));
        t.MOSTRAR_CEP_EE();
    };
    t.endEntrega->BTCEP_Click();
    EXPECT_EQ(aberturasCep, 1);
    EXPECT_EQ(CHAMADOR_CEP, "CADASTRO CLIENTE-ENTREGA");
    // Outside the screen an address without a row asks it once.
    telaCepAberta() = nullptr;
    t.endFatura->LBLIDcep = QStringLiteral("999999");
    t.MOSTRAR_CEP_EF();
    EXPECT_EQ(aberturasCep, 2);
    EXPECT_EQ(CHAMADOR_CEP, "CADASTRO CLIENTE-FATURA");
}

// The screen keeps one kind label for its three addresses: the kind of the
// code the last display showed, whichever address it was; Enter in the
// delivery box leaves its word and code, and fills only delivery controls.
TEST_P(ClienteDecisoes, TipoDoUltimoCepMostradoEmQualquerEndereco) {
    auto &t = abrir();
    banco(QStringLiteral("KORVANDE"))
        .executar(QStringLiteral("INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) "
                                 "VALUES (9006, '04538-133', 3, 2, 'FARIA LIMA', 90501, 'E')"));
    preencherEmpresa(t, QStringLiteral("OMEGA LTDA"), CNPJ_A, false, false);
    EXPECT_EQ(t.LBLTIPOCEP, "1");
    EXPECT_EQ(t.LBLBUSCACEP, "CEP");
    const QString principal = t.endPrincipal->LBLENDERECO->text();
    t.CHKEND_ENTREGAIGUAL->click();
    t.endEntrega->MSKCEP->setMaskText(QStringLiteral("04538-133"));
    QTest::keyClick(t.endEntrega->MSKCEP, Qt::Key_Return);
    EXPECT_EQ(t.endEntrega->LBLIDcep, "9006");
    EXPECT_EQ(t.LBLTIPOCEP, "3");
    EXPECT_EQ(t.LBLBUSCACEP, "CEP-ENTREGA");
    EXPECT_EQ(t.LBLCEP, "04538-133");
    EXPECT_EQ(t.endPrincipal->LBLIDcep, "9001");
    EXPECT_EQ(t.endPrincipal->LBLENDERECO->text(), principal);
    // A display called back by the postal-code screen sets it too.
    t.definirIdCep(EnderecoCep::Fatura, QStringLiteral("9001"));
    t.MOSTRAR_CEP_EF();
    EXPECT_EQ(t.LBLTIPOCEP, "1");
}

// Enter on a code the table lacks imports it from the national database; a
// city-wide code opens the city's pick list; a street code shown after a
// complement kind was picked shows none, and the code of none goes with it.
TEST_P(ClienteDecisoes, CepAusenteECepDeCidade) {
    auto &t = abrir();
    operacao(t, u"IRS01-CADASTRAR CLIENTE"_s);
    conferirCepBaseNacional(t, *dlg, true, "cliente");
    conferirCepSemComplemento(t, "cliente");
}

// Each CEP button opens the postal-code screen under its address's caller
// string, and the code chosen there comes back to that address only.
TEST_P(ClienteDecisoes, BotaoDeCepDeCadaEndereco) {
    auto &t = abrir();
    preencherEmpresa(t, QStringLiteral("OMEGA LTDA"), CNPJ_A, true, true);
    const struct {
        BlocoEndereco *SIS_FRMCADASTRO_CLIENTE::*bloco;
        EnderecoCep endereco;
        const char *chamador, *id, *cep;
    } casos[] = {
        {&SIS_FRMCADASTRO_CLIENTE::endPrincipal, EnderecoCep::Principal, "CADASTRO CLIENTE-PRINCIPAL", "9003", "01001-000"},
        {&SIS_FRMCADASTRO_CLIENTE::endEntrega, EnderecoCep::Entrega, "CADASTRO CLIENTE-ENTREGA", "9001", "01310-100"},
        {&SIS_FRMCADASTRO_CLIENTE::endFatura, EnderecoCep::Fatura, "CADASTRO CLIENTE-FATURA", "9002", "20040-002"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.chamador);
        const QStringList antes{t.endPrincipal->LBLIDcep, t.endEntrega->LBLIDcep, t.endFatura->LBLIDcep};
        telaCepAberta() = [&] {
            EXPECT_EQ(CHAMADOR_CEP, c.chamador);
            t.definirIdCep(c.endereco, QString::fromLatin1(c.id));
            if (c.endereco == EnderecoCep::Principal) t.MOSTRAR_CEP();
            else if (c.endereco == EnderecoCep::Entrega) t.MOSTRAR_CEP_EE();
            else t.MOSTRAR_CEP_EF();
        };
        (t.*c.bloco)->BTCEP->click();
        EXPECT_EQ((t.*c.bloco)->LBLIDcep, c.id);
        EXPECT_EQ((t.*c.bloco)->MSKCEP->Text(), c.cep);
        int mudaram = 0;
        const QStringList depois{t.endPrincipal->LBLIDcep, t.endEntrega->LBLIDcep, t.endFatura->LBLIDcep};
        for (int i = 0; i < 3; ++i) mudaram += antes[i] != depois[i];
        EXPECT_EQ(mudaram, 1);
        EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    }
}

TEST_P(ClienteDecisoes, FocoNuncaEmCaixaDesabilitada) {
    auto &t = abrir();
    preencherPessoa(t, QStringLiteral("SIGMA DA SILVA"), CPF_A);
    ASSERT_FALSE(t.CMBINDICADORIE->isEnabled());
    t.TXTRG->setFocus();
    t.LBLCODIDIE.clear();
    EXPECT_EQ(salvar(t), 0);
    EXPECT_EQ(dlg->textos().last(), "POR FAVOR INFORMAR O INDICADOR DE IE");
    EXPECT_NE(t.focusWidget(), t.CMBINDICADORIE);
    EXPECT_EQ(t.focusWidget(), t.TXTRG);
}

TEST_P(ClienteDecisoes, CodigoDeCidadeVazioNaoQuebraAValidacao) {
    auto &t = abrir();
    preencherEmpresa(t, QStringLiteral("TAU LTDA"), CNPJ_A, false, false);
    t.endPrincipal->LBLCMUN.clear();
    const qint64 crs = salvar(t);
    EXPECT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
}

TEST_P(ClienteDecisoes, EnterNoEmailSegueSemTrocarDeAba) {
    auto &t = abrir();
    preencherEmpresa(t, QStringLiteral("PI LTDA"), CNPJ_A, false, false);
    t.TABGERAL->setTab(2);
    const int aba = t.TABGERAL->Tab();
    t.TXTEMAIL->setFocus();
    QTest::keyClicks(t.TXTEMAIL, QStringLiteral("a,b@c.com"));
    EXPECT_EQ(t.TXTEMAIL->text().toLower(), "ab@c.com");  // the comma is dropped
    QTest::keyClick(t.TXTEMAIL, Qt::Key_Return);
    EXPECT_EQ(t.TABGERAL->Tab(), aba);
    EXPECT_NE(t.focusWidget(), t.TXTEMAIL);
    // The next field is one of the record's, never the toolbar's Cancelar,
    // whose next Enter would throw the typed client away.
    QWidget *foco = t.focusWidget();
    ASSERT_TRUE(foco);
    EXPECT_TRUE(t.TABGERAL->isAncestorOf(foco)) << foco->objectName().toStdString();
    QTest::keyClick(foco, Qt::Key_Return);
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "PI LTDA");
}

// A writer that fails undoes the whole save, and the failure's own record
// is kept.
TEST_P(ClienteDecisoes, FalhaNumEscritorDesfazOSalvamentoInteiro) {
    // The next client keys already have a participant row: the include's
    // participant insert is refused by the key. The keys follow the last one
    // the table gave (on MariaDB the counter runs past keys of undone inserts).
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, CLASSE, SIT_REG) VALUES ('OCUPA A CHAVE', 'J', 'X')");
    const qint64 n = db().ultimoId();
    for (qint64 k = n + 1; k <= n + 20; ++k)
        sql("INSERT INTO SIS_RS_PARTICIPANTE (IDtRS, CRS, NOME, SIT_REG) VALUES (1, ?, 'JA EXISTE', 'E')", {k});
    auto &t = abrir();
    preencherEmpresa(t, QStringLiteral("FALHA LTDA"), CNPJ_A, true, true);
    EXPECT_THROW(t.BtSalvar_Click(), ProgramaEncerrado);
    EXPECT_EQ(contar("SIS_RS_CLIENTE", "RAZAO_SOCIAL = 'FALHA LTDA'"), 0);
    EXPECT_EQ(contar("sis_rs_cliente_MARKETING"), 0);
    EXPECT_EQ(contar("sis_rs_cliente_ENTREGA"), 0);
    EXPECT_EQ(contar("KORVANDE_ERRO", "COD_ERRO = 'S-0092-00112'"), 1);
    EXPECT_EQ(t.LBLCRS, "0");  // not the key of the undone insert
}

// The display of a client whose marketing names who indicated it: the
// advertising medium's code and the principal's key are not among what it
// writes, so they show as the clearing before it left them; a save of the
// alteration with nothing changed keeps both as stored.
TEST_P(ClienteDecisoes, ExibicaoNaoEscreveMidiaNemPrincipal) {
    auto &t = abrir();
    preencherEmpresa(t, QStringLiteral("INDICADA LTDA"), CNPJ_A, false, false);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    sql("UPDATE SIS_RS_CLIENTE SET CLISUB = 5 WHERE CRS = ?", {crs});
    sql("UPDATE sis_rs_cliente_MARKETING SET cINDICADOR = 2, cRSI = ?, cPpgda = 3 WHERE CRS = ?", {crs, crs});
    operacao(t, u"ERS01-MANUTENÇÃO CLIENTE"_s);
    t.LBLPROCESSO = QStringLiteral("SEL");
    t.LBLCRS = QString::number(crs);
    t.INICIAR_TELA();
    ASSERT_EQ(t.TXTNOMECLIENTE->text(), "INDICADA LTDA");
    EXPECT_EQ(t.LBLcRSI, QString::number(crs));
    EXPECT_EQ(t.LBLcPpgda, "");
    EXPECT_EQ(t.LBLCRS_PRI, "");
    EXPECT_EQ(t.LBLCRS_PRIV->text(), "");
    t.BTALTERAR->click();
    t.BtSalvar->click();
    EXPECT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(valor("SELECT CLISUB FROM SIS_RS_CLIENTE WHERE CRS = ?", {crs}).toInt(), 5);
    EXPECT_EQ(valor("SELECT cPpgda FROM sis_rs_cliente_MARKETING WHERE CRS = ?", {crs}).toInt(), 3);
}

KORV_NOS_DOIS_MOTORES(ClienteDecisoes);

}  // namespace
