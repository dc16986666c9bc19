// The card administrator register driven offscreen on both engines: its type
// on the "OUTROS" page, the search by every criterion, the Enter and the IE
// check on leaving, its pop-up menu, the caller's context and the alteration
// that keeps what the screen does not show.
#include "../common/aparencia_teste.h"
#include "registers/common/membro_juridico_teste.h"
#include "../common/regras_caixas_teste.h"
#include "../common/apoio_teste.h"
#include "../common/carimbos_teste.h"
#include "../common/contato_teste.h"
#include "../common/listas_teste.h"
#include "core/entidades.h"
#include "registers/common/fixture_entidade.h"
#include "core/globais.h"
#include "registers/administradora/administradora.h"
#include "registers/administradora/ligar.h"
#include "registers/transportadora/ligar.h"
#include "ui/registro_telas.h"
#include "registers/transportadora/transportadora.h"

#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// The carrier is wired with it, as in the carrier's program, so each
// engine's database has the tables of both.
void ligarAmbos() {
    ligarTransportadora();
    ligarAdministradora();
}

const QString INCLUIR_ADM = QStringLiteral("IRS12-CADASTRAR ADMINISTRADORA");
const QString CONSULTAR_ADM = QStringLiteral("CRS12-CONSULTAR ADMINISTRADORA");
const QString MANUTENCAO_ADM = u"ERS12-MANUTENÇÃO ADMINISTRADORA"_s;

class Administradora : public MembroTeste<SIS_FRMCADASTRO_ADMINISTRADORA> {
protected:
    Administradora() : MembroTeste(ligarAmbos, "SIS_RS_ADMINISTRADORA") {}
    void SetUp() override {
        MembroTeste::SetUp();
        // Opened from the panel, which leaves the register's own name as the context.
        TELA_CHAMADORA = QStringLiteral("CADASTRO ADMINISTRADORA");
    }
    void TearDown() override {
        if (HasFailure()) std::cerr << dlg->textos().join(QLatin1Char('|')).toStdString() << "\n";
        MembroTeste::TearDown();
    }
    static BlocoAdministradora &bloco(Tela &t) { return *t.findChild<BlocoAdministradora *>(); }
    static void preencher(Tela &t, const QString &tipo, const QString &nome, const QString &cnpj) {
        operacao(t, INCLUIR_ADM);
        if (!tipo.isEmpty()) escolher(t.CMBCADASTRO, tipo);
        t.TXTNOMECLIENTE->setText(nome);
        t.TXTFANTASIA->setText(nome.left(12));
        t.MSKCNPJ->setMaskText(cnpj);
        t.OPTISENTO->click();
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("10"));
        t.TXTSITE->setText(QStringLiteral("WWW.CARTAO.COM"));
        t.TXTREFERENCIALOCALEND->setText(QStringLiteral("EM FRENTE AO PARQUE"));
    }
    static void sair(QWidget *w) {
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w, &e);
    }
};

TEST_P(Administradora, InclusaoComTipoNaPaginaOutrosAlteracaoEExclusao) {
    auto &t = abrir();
    EXPECT_EQ(t.windowTitle(), "CADASTRO DE ADMINISTRADORA");
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(t.CMBSEL->count(), 3);
    ASSERT_NE(t.PAGINAOUTROS, nullptr);
    EXPECT_EQ(t.TABGERAL->TabCaption(3), "OUTROS");
    EXPECT_EQ(t.FRAOUTROS->parentWidget(), t.PAGINAOUTROS);
    BlocoAdministradora &b = bloco(t);

    // The include: four pages, a company only, the dates on the fourth page.
    operacao(t, INCLUIR_ADM);
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(t.TABGERAL->TabVisible(i)) << i;
    EXPECT_TRUE(t.PAGINAOUTROS->isEnabled());
    EXPECT_EQ(t.LblDtCadastro->text(), "17/12/2026");
    EXPECT_TRUE(t.CMBCLASSE->isHidden());
    EXPECT_TRUE(t.CMBINDICADORIE->isHidden());
    EXPECT_TRUE(t.TXTETIQUETA->isHidden());
    EXPECT_FALSE(t.MSKCNPJ->isHidden());
    EXPECT_FALSE(t.OPTISENTO->isHidden());
    EXPECT_EQ(t.CMBCADASTRO->count(), 5);
    dlg->limpar();
    t.BtSalvar->click();
    // Nothing chosen: the type is asked for first.
    EXPECT_EQ(dlg->textos(), QStringList{u"É OBRIGARIO INFORMAR O TIPO DE ADMINISTRADORA !"_s});
    EXPECT_EQ(FLAG_CONSISTE, "VER");
    EXPECT_EQ(t.focusWidget(), t.CMBCADASTRO);
    // An empty IE is not asked for on its own: the address comes first, and
    // then the state's rule decides on the empty registration.
    escolher(t.CMBCADASTRO, QStringLiteral("CONVENIO"));
    t.TXTNOMECLIENTE->setText(QStringLiteral("SEM IE SA"));
    t.TXTFANTASIA->setText(QStringLiteral("SEM IE"));
    t.MSKCNPJ->setMaskText(CNPJ_B);
    t.OPTIE->click();
    ASSERT_TRUE(t.TXTIE->text().isEmpty());
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList{u"É OBRIGATORIO INFORMAR O CEP DO CLIENTE !"_s});
    cep(t.endPrincipal, QStringLiteral("01310-100"));
    t.endPrincipal->TXTNUMERO->setText(QStringLiteral("10"));
    // The rule of this address's state takes an empty registration.
    dlg->limpar();
    const qint64 semIE = salvar(t);
    EXPECT_EQ(dlg->textos(), QStringList{});
    ASSERT_GT(semIE, 0);
    conferirLinha(semIE, {{"CNPJ", CNPJ_B}, {"IE", {}}});
    t.BTCancel->click();

    // The chosen type goes to its own column; the entity type stays 9. The
    // row keeps no class: a company, it is written none.
    preencher(t, u"VALE REFEIÇÃO"_s, QStringLiteral("CARTOES D'ORO SA"), CNPJ_A);
    EXPECT_EQ(t.LBLIDtRS, "9");
    EXPECT_EQ(b.LBLcRSADM, "4");
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    conferirLinha(crs, {{"IDcRS", 1}, {"IDtRS", 9}, {"cRSADM", 4}, {"RAZAO_SOCIAL", "CARTOES D'ORO SA"}, {"CLASSE", {}},
                        {"CNPJ", CNPJ_A}, {"IE", "ISENTO"}, {"indIEDest", {}}, {"SITE", "WWW.CARTAO.COM"},
                        {"LOCAL_REFERENCIA", "EM FRENTE AO PARQUE"}, {"SPS", {}}, {"CUS", 7}, {"SIT_REG", "E"},
                        {"CMZ", {}}});

    // The same CNPJ again is no refusal: nothing looks it up, and a second
    // administrator holds it.
    preencher(t, QStringLiteral("CONVENIO"), QStringLiteral("OUTRA"), CNPJ_A);
    dlg->limpar();
    const qint64 segunda = salvar(t);
    EXPECT_GT(segunda, crs);
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
    EXPECT_EQ(contar("SIS_RS_ADMINISTRADORA", "CNPJ = ?", {CNPJ_A}), 2);
    sql("DELETE FROM SIS_RS_ADMINISTRADORA WHERE CRS = ?", {segunda});
    t.BTCancel->click();

    // Shown: the type by its name, the fourth page locked with the others.
    selecionar(t, CONSULTAR_ADM, QStringLiteral("CARTOES"));
    EXPECT_EQ(t.CMBCADASTRO->currentText(), u"VALE REFEIÇÃO"_s);
    // The neighbourhood of the stored postal code.
    EXPECT_EQ(b.LBLCBS, "90501");
    EXPECT_EQ(t.TXTIE->text(), "ISENTO");
    EXPECT_TRUE(t.OPTISENTO->isChecked());
    // The document labels keep their design captions.
    EXPECT_EQ(t.LBLMCPFCNPJ->text(), "CNPJ");
    EXPECT_EQ(t.LBLMRGIE->text(), "IE");
    EXPECT_TRUE(t.TABGERAL->TabVisible(3));
    EXPECT_FALSE(t.PAGINAOUTROS->isEnabled());
    EXPECT_EQ(t.TXTREFERENCIALOCALEND->text(), "EM FRENTE AO PARQUE");
    EXPECT_EQ(t.listas->GRIDCONTATO->Rows(), 1);
    t.BTCancel->click();

    // The alteration: another type, the site emptied; the entity type stays.
    selecionar(t, MANUTENCAO_ADM, QStringLiteral("CARTOES"));
    t.BTALTERAR->click();
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    EXPECT_TRUE(t.PAGINAOUTROS->isEnabled());
    // The phone, channel and contact screens call their lists back under the display name.
    sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, DDD, FONE, SIT_REG) VALUES (9, ?, 1, '11', '5555-0009', 'E')", {crs});
    sql("INSERT INTO SIS_RS_IDCOM (IDtRS, CRS, COMUNICACAO, SIT_REG) VALUES (9, ?, 'adm@cartao.com', 'E')", {crs});
    sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('DORA', ?, 9, 'E')", {crs});
    const QString nome = QStringLiteral("CADASTRO ADMINISTRADORA");
    Receptores<ListaFones>::buscar(nome)->CARREGAR_GRIDFONE();
    Receptores<ListaComunicacoes>::buscar(nome)->CARREGAR_GRIDCOM();
    Receptores<ListaContatos>::buscar(nome)->CARREGAR_GRIDCONTATO();
    EXPECT_EQ(t.listas->GRIDFONE->TextMatrix(1, 4), "5555-0009");
    EXPECT_EQ(t.listas->GRIDCOM->TextMatrix(1, 2), "adm@cartao.com");
    EXPECT_EQ(t.listas->GRIDCONTATO->TextMatrix(1, 1), "DORA");
    escolher(t.CMBCADASTRO, QStringLiteral("CONVENIO"));
    t.TXTSITE->clear();
    t.BtSalvar->click();
    conferirLinha(crs, {{"IDtRS", 9}, {"cRSADM", 5}, {"SITE", {}}, {"LOCAL_REFERENCIA", "EM FRENTE AO PARQUE"}});

    selecionar(t, MANUTENCAO_ADM, QStringLiteral("CARTOES"));
    dlg->limpar();
    dlg->responder(Resposta::Sim);
    t.BtExcluir->click();
    EXPECT_EQ(dlg->textos(), QStringList{u"DESEJA REALMENTE EXCLUIR ESTA ADMINISTRADORA ?"_s});
    EXPECT_EQ(coluna("SIT_REG", crs).toString(), "X");
}

// A save leaves the screen as it stands: after an include the mode, the
// fields and the operation stay and the key shows the new row; an
// alteration stays in its mode too.
TEST_P(Administradora, SalvarDeixaATelaComoEsta) {
    auto &t = abrir();
    preencher(t, u"VALE REFEIÇÃO"_s, QStringLiteral("CARTOES BETA SA"), CNPJ_B);
    dlg->limpar();
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    EXPECT_EQ(t.LBLCRS, QString::number(crs));
    EXPECT_EQ(t.CMBSEL->currentText(), INCLUIR_ADM);
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "CARTOES BETA SA");
    EXPECT_EQ(t.MSKCNPJ->Text(), CNPJ_B);
    t.BTCancel->click();

    selecionar(t, MANUTENCAO_ADM, QStringLiteral("CARTOES BETA"));
    t.BTALTERAR->click();
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    t.TXTFANTASIA->setText(QStringLiteral("BETA"));
    t.BtSalvar->click();
    EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
    EXPECT_EQ(t.TXTFANTASIA->text(), "BETA");
    EXPECT_EQ(coluna("FANTASIA", crs).toString(), "BETA");
}

// The include starts on the administrator's type: Enter there did nothing,
// and the name typed next was lost in the combo.
// "OUTROS" offers the six criteria of the administrator, each searching its
// column; the CPF of a company-only register finds nothing.
TEST_P(Administradora, PesquisaPorCadaCriterio) {
    auto &t = abrir();
    preencher(t, QStringLiteral("CONVENIO"), QStringLiteral("ALFA CARTOES"), CNPJ_A);
    t.OPTIE->click();
    t.TXTIE->setText(QStringLiteral("110042490114"));
    t.MSKTELEFONE->setMaskText(QStringLiteral("3333-4444"));
    const qint64 a = salvar(t);
    preencher(t, QStringLiteral("CONVENIO"), QStringLiteral("BETA BENEFICIOS"), CNPJ_B);
    cep(t.endPrincipal, QStringLiteral("20040-002"));
    t.endPrincipal->TXTNUMERO->setText(QStringLiteral("77"));
    t.MSKTELEFONE->setMaskText(QStringLiteral("5555-6666"));
    const qint64 b = salvar(t);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, a) << dlg->textos().join(QLatin1Char('|')).toStdString();
    const QString sa = QString::number(a), sb = QString::number(b);
    auto *p = t.pesquisa;
    operacao(t, CONSULTAR_ADM);
    escolher(p->CMBOPCAO, QStringLiteral("OUTROS"));
    QStringList criterios;
    for (int i = 0; i < p->CMBSELPESQUISA->count(); ++i) criterios << p->CMBSELPESQUISA->itemText(i);
    EXPECT_EQ(criterios, (QStringList{"CEP", "CNPJ", "CPF", "CODIGO", "FONE", "INSCR.ESTADUAL"}));
    auto texto = [&](const char *criterio, const QString &valor) {
        criterioOutros(t, QString::fromUtf8(criterio));
        p->TXTOPCAO->setText(valor);
        t.BTPESQUISAR->click();
    };
    conferirPesquisas(t, {
        {"cep", [&] { criterioOutros(t, "CEP"); p->MSKCEP_PESQUISA->setMaskText("20040-002");
                      QTest::keyClick(p->MSKCEP_PESQUISA, Qt::Key_Return); t.BTPESQUISAR->click(); }, {sb}},
        {"cnpj", [&] { criterioOutros(t, "CNPJ"); p->MSKCNPJ_PESQUISA->setMaskText(CNPJ_A); t.BTPESQUISAR->click(); }, {sa}},
        {"cpf", [&] { criterioOutros(t, "CPF"); p->MSKCPF_PESQUISA->setMaskText(CPF_A); t.BTPESQUISAR->click(); }, {}},
        {"codigo", [&] { texto("CODIGO", sb); }, {sb}},
        {"fone", [&] { criterioOutros(t, "FONE"); p->MSKFONE_PESQUISA->setMaskText("5555-6666"); t.BTPESQUISAR->click(); }, {sb}},
        {"ie", [&] { texto("INSCR.ESTADUAL", "110042490114"); }, {sa}},
        {"ie isento", [&] { texto("INSCR.ESTADUAL", "ISENTO"); }, {sb}},
    });
}

// Enter on the type picked does nothing: the type has no Enter step of its own.
TEST_P(Administradora, EnterNoTipoNaoMoveOFoco) {
    auto &t = abrir();
    t.show();
    t.activateWindow();
    QCoreApplication::processEvents();
    operacao(t, INCLUIR_ADM);
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    ASSERT_EQ(t.focusWidget(), t.CMBCADASTRO);
    QTest::keyClick(t.CMBCADASTRO, Qt::Key_Down);
    const QString tipo = t.CMBCADASTRO->currentText();
    ASSERT_FALSE(tipo.isEmpty());
    QTest::keyClick(t.CMBCADASTRO, Qt::Key_Return);
    EXPECT_EQ(t.focusWidget(), t.CMBCADASTRO) << (t.focusWidget() ? t.focusWidget()->objectName().toStdString() : "");
    EXPECT_EQ(t.CMBCADASTRO->currentText(), tipo);
}

// Leaving the state registration: the state's rule, then the register's own message, and the focus back.
TEST_P(Administradora, SaidaDaInscricaoEstadual) {
    auto &t = abrir();
    preencher(t, QStringLiteral("CONVENIO"), QStringLiteral("ADM SUL"), CNPJ_B);
    t.OPTIE->click();
    ASSERT_TRUE(t.TXTIE->isEnabled());
    // Letters and commas are refused in the box; points pass.
    t.TXTIE->setFocus();
    QTest::keyClicks(t.TXTIE, "12A,3.");
    EXPECT_EQ(t.TXTIE->text(), "123.");
    t.TXTIE->setText(QStringLiteral("123456"));
    t.TABGERAL->setTab(0);
    dlg->limpar();
    sair(t.TXTIE);
    ASSERT_FALSE(dlg->textos().isEmpty());
    EXPECT_EQ(dlg->textos().last(), u"INSCRIÇÃO ESTADUAL INFORMADA NÃO E VALIDA!-POR FAVOR VERIFIQUE O NUMERO DIGITADO"_s);
    EXPECT_EQ(t.TXTIE->text(), "123456");
    // A valid one, or none, passes silently.
    for (const QString &ie : {QStringLiteral("110042490114"), QString()}) {
        t.TXTIE->setText(ie);
        dlg->limpar();
        sair(t.TXTIE);
        EXPECT_TRUE(dlg->textos().isEmpty()) << ie.toStdString();
    }
}

// The pop-up menu on a right click over the screen's own surface: postal
// codes opens the plain postal-code register, the condominium item does nothing.
TEST_P(Administradora, MenuSuspenso) {
    int aberturasCep = 0;
    registrarTela(QStringLiteral("SIS_FRMCEP"), [&] { ++aberturasCep; });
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
    t.menu->findChild<QAction *>("MNU_FRMCACCLI_CEP")->trigger();
    EXPECT_EQ(aberturasCep, 1);
    EXPECT_EQ(CHAMADOR_CEP, "CAD.CEP");
    dlg->limpar();
    t.menu->findChild<QAction *>("MNU_FRMCACCLI_CONDOMINIO")->trigger();
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
}

// Each time the screen returns to the start state it reads the opener's
// context: under any other than its own name the caption names it and the
// include (or, for the general query, the consult) is preselected, again
// after a Cancel; an empty context is another's too.
TEST_P(Administradora, ContextoDoChamador) {
    const struct {
        const char *contexto, *titulo, *modo;
    } casos[] = {{"SUPERVISOR", "CADASTRO DE ADMINISTRADORA SUPERVISOR", "INCLUIR"},
                 {"DEREC", "CADASTRO DE ADMINISTRADORA DEREC", "INCLUIR"},
                 {"CONSULTA GERAL", "CADASTRO DE ADMINISTRADORA", "CONSULTAR"},
                 {"", "CADASTRO DE ADMINISTRADORA", "INCLUIR"},
                 {"CADASTRO ADMINISTRADORA", "CADASTRO DE ADMINISTRADORA", "INICIAR"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.contexto);
        TELA_CHAMADORA = QString::fromLatin1(c.contexto);
        auto &t = abrir();
        EXPECT_EQ(t.windowTitle(), QString::fromLatin1(c.titulo));
        EXPECT_EQ(t.LBLPROCESSO, QString::fromLatin1(c.modo));
        t.BTCancel->click();
        EXPECT_EQ(t.LBLPROCESSO, QString::fromLatin1(c.modo));
        EXPECT_EQ(t.windowTitle(), QString::fromLatin1(c.titulo));
        Global<Tela>::descarregar();
        descarregarPendentes();
    }
    // Opened from the panel, the help leaves the client register's context:
    // the next return to the start state preselects the include.
    registrarTela(QStringLiteral("SIS_FRMAJUDA"), [] {});
    TELA_CHAMADORA = QStringLiteral("CADASTRO ADMINISTRADORA");
    auto &t = abrir();
    t.BTAJUDA->click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    t.BTCancel->click();
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    Global<Tela>::descarregar();
    descarregarPendentes();
    // An option whose process number sets no mode leaves the start state,
    // preselected once.
    sql("UPDATE korvande_doc_pse_processo SET PSE = 98765 WHERE SEL = ?", {INCLUIR_ADM});
    TELA_CHAMADORA = QStringLiteral("SUPERVISOR");
    auto &u = abrir();
    EXPECT_EQ(u.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(u.LBLPSE, "98765");
}

// An administrator saved by another program carries no class, and may
// carry a CPF, an RG and a status the screen does not show: it is shown as
// the company it is, and its alteration leaves those columns as stored.
TEST_P(Administradora, SemClasseAlteracaoMantemOQueATelaNaoMostra) {
    auto &t = abrir();
    sql("INSERT INTO SIS_RS_ADMINISTRADORA (IDcRS, IDtRS, cRSADM, RAZAO_SOCIAL, FANTASIA, IDcep, NUMERO, CCE, CNPJ, IE, CPF, RG, "
        "TELEFONE, FAX, SPS, SIT_REG) VALUES (1, 9, 4, 'CARTOES BETA', 'BETA', 9001, '10', 1, ?, 'ISENTO', ?, '4455', "
        "'3333-4444', '____-____', 5, 'E')",
        {CNPJ_B, CPF_A});
    const qint64 crs = valor(QStringLiteral("SELECT MAX(CRS) FROM SIS_RS_ADMINISTRADORA")).toLongLong();
    selecionar(t, MANUTENCAO_ADM, QStringLiteral("CARTOES"));
    EXPECT_FALSE(t.MSKCNPJ->isHidden());
    EXPECT_EQ(t.MSKCNPJ->Text(), CNPJ_B);
    EXPECT_EQ(t.TXTIE->text(), "ISENTO");
    t.BTALTERAR->click();
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    t.TXTNOMECLIENTE->setText(QStringLiteral("CARTOES BETA SA"));
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList());
    conferirLinha(crs, {{"RAZAO_SOCIAL", "CARTOES BETA SA"}, {"CNPJ", CNPJ_B}, {"CLASSE", {}}, {"CPF", CPF_A},
                        {"RG", "4455"}, {"SPS", 5}});
    // Saved again from the screen, the row keeps them too.
    selecionar(t, MANUTENCAO_ADM, QStringLiteral("CARTOES"));
    t.BTALTERAR->click();
    t.BtSalvar->click();
    conferirLinha(crs, {{"RAZAO_SOCIAL", "CARTOES BETA SA"}, {"CPF", CPF_A}, {"RG", "4455"}, {"SPS", 5}});
}

// The include stamps its time and user only: no date, no status.
TEST_P(Administradora, CarimbosDaGravacao) {
    conferirCarimbos(perfilAdministradora(),
                     registroEmpresa(perfilAdministradora(), QStringLiteral("CARTOES ALFA"), CNPJ_A),
                     {"administradora", false, false, false, false, false, false});
}

// A failure inside each routine goes to the error report under the
// administrator's own location code and recorded name; the display of a
// record has a code of its own, not the one of the routine that runs it.
TEST_P(Administradora, FalhaRegistraOLocalEONomeDaRotina) {
    auto &t = abrir();
    const struct {
        const char *rotina, *local, *nome;
    } casos[] = {{"MOSTRAR_DADOS", "S209025", "MOSTRAR_DADOS"},
                 {"CMBCADASTRO_Click", "S209024", "CMBCADASTRO_Click"},
                 {"BTSALVAR_Click", "S209019", "BTSALVAR_Click"},
                 {"GRAVAR", "S209071", "GRAVAR_SIS_RS_ADMINISTRADORA"},
                 {"btexcluir_Click", "S209015", "BtExcluir_Click"},
                 {"MNU_CEP_Click", "S209028", "MNU_FRMCACCLI_CEP_Click"},
                 {"MNU_CONTATO_Click", "S209029", "MNU_FRMCACCLI_CONTATO_Click"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.rotina);
        LOCAL_ERRO.clear();
        ROTINA_ERRO.clear();
        EXPECT_THROW(t.rotina(c.rotina, [] { throw std::runtime_error("falha"); }), ProgramaEncerrado);
        EXPECT_EQ(LOCAL_ERRO, QString::fromUtf8(c.local));
        EXPECT_EQ(ROTINA_ERRO, QString::fromUtf8(c.nome));
    }
}

// An administrator picked under the maintenance offers its alteration and
// delete only while the operation list shows the maintenance's own option
// text: a catalogue that words process 56 otherwise still opens the
// maintenance's search, but the administrator picked is shown locked with
// Cancel and Exit alone.
TEST_P(Administradora, AlterarEExcluirSoSobOTextoDaManutencao) {
    sql("INSERT INTO SIS_RS_ADMINISTRADORA (IDcRS, IDtRS, cRSADM, RAZAO_SOCIAL, FANTASIA, SIT_REG) "
        "VALUES (1, 9, 4, 'TEXTO DA OPCAO SA', 'TEXTO', 'E')");
    const QString outro = QStringLiteral("ERS12-MANUTENCAO ADM");
    const struct {
        QString opcao;
        bool oferece;
    } casos[] = {{MANUTENCAO_ADM, true}, {outro, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.opcao.toStdString());
        sql("UPDATE korvande_doc_pse_processo SET SEL = ? WHERE PSE = 56", {c.opcao});
        auto &t = abrir();
        selecionar(t, c.opcao, QStringLiteral("TEXTO"));
        ASSERT_EQ(t.LBLPROCESSO, "SEL");
        EXPECT_EQ(t.LBLPSE, "56");
        EXPECT_EQ(!t.BTALTERAR->isHidden(), c.oferece);
        EXPECT_EQ(!t.BtExcluir->isHidden(), c.oferece);
        EXPECT_FALSE(t.BTCancel->isHidden());
        fecharTela<SIS_FRMCADASTRO_ADMINISTRADORA>();
    }
}


// The save inserts an administrator only while the operation list shows the
// include's own option text, and updates the administrator shown under any
// other: an include the catalogue words otherwise inserts nothing, and the
// include's text chosen during an alteration (here under a process number
// the screen does not switch on, so the record stays on it) stores a new
// administrator, leaving the one shown as it was.
TEST_P(Administradora, GravacaoInsereSoSobOTextoDaInclusao) {
    auto &t0 = abrir();
    preencher(t0, QStringLiteral("CONVENIO"), QStringLiteral("PRIMEIRA CARTOES"), CNPJ_A);
    const qint64 primeira = salvar(t0);
    ASSERT_GT(primeira, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    fecharTela<SIS_FRMCADASTRO_ADMINISTRADORA>();

    const QVariant prc = valor("SELECT PRC FROM korvande_doc_pse_processo WHERE PSE = 30");
    sql("UPDATE korvande_doc_pse_processo SET SEL = 'IRS12-NOVA ADMINISTRADORA' WHERE PSE = 30");
    sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (9930, ?, ?, 'E')", {prc, INCLUIR_ADM});
    auto &t = abrir();
    // The include under another text: the save finds no administrator to update.
    operacao(t, QStringLiteral("IRS12-NOVA ADMINISTRADORA"));
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    escolher(t.CMBCADASTRO, QStringLiteral("CONVENIO"));
    t.TXTNOMECLIENTE->setText(QStringLiteral("SEGUNDA CARTOES"));
    t.TXTFANTASIA->setText(QStringLiteral("SEGUNDA"));
    t.MSKCNPJ->setMaskText(CNPJ_B);
    t.OPTISENTO->click();
    cep(t.endPrincipal, QStringLiteral("01310-100"));
    t.endPrincipal->TXTNUMERO->setText(QStringLiteral("500"));
    EXPECT_EQ(salvar(t), 0);
    EXPECT_EQ(contar(QStringLiteral("SIS_RS_ADMINISTRADORA")), 1);
    t.BTCancel->click();

    // The include's text picked while the first administrator is altered.
    selecionar(t, MANUTENCAO_ADM, QStringLiteral("PRIMEIRA"));
    t.BTALTERAR->click();
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    operacao(t, INCLUIR_ADM);
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    ASSERT_EQ(t.LBLPSE, "9930");
    t.TXTNOMECLIENTE->setText(QStringLiteral("TERCEIRA CARTOES"));
    dlg->limpar();
    const qint64 nova = salvar(t);
    ASSERT_GT(nova, primeira) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(t.LBLCRS, QString::number(nova));
    conferirLinha(nova, {{"RAZAO_SOCIAL", "TERCEIRA CARTOES"}, {"IDtRS", 9}, {"SIT_REG", "E"}});
    conferirLinha(primeira, {{"RAZAO_SOCIAL", "PRIMEIRA CARTOES"}});
}


KORV_NOS_DOIS_MOTORES(Administradora);

}  // namespace

// The administrator keeps its own IE rule (digits and ".") and its IE check on leaving.
TEST_P(Administradora, RegrasDasCaixasESaidas) {
    verificarRegrasCaixas(abrir(), *dlg, RegrasCaixas{nullptr, "1.2", "1A,.2", "1A.2", true, std::nullopt, true},
                          "administradora");
}
