// The condominium driven offscreen on both engines: its "OUTROS" block and
// the phone already known asked about. The steps it shares with the
// authorised entity are in the authorised entity's tests.
#include "registers/razaoauto/razaoauto_condominio_teste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// ---- The condominium --------------------------------------------------------

// The "OUTROS" block keeps floors, units, details and the reference point;
// the type is required first.
TEST_P(Autorizados, CondominioBlocoOutros) {
    auto &t = abrir<SIS_FRMCADASTRO_CONDOMINIO>();
    EXPECT_EQ(t.CMBTIPOCONDOMINIO->objectName(), "CMBTIPOCONDOMINIO");
    escolherOperacao(t, u"IRS09-CADASTRAR CONDOMINIO"_s);
    EXPECT_TRUE(t.CMBCLASSE->isHidden());
    EXPECT_TRUE(t.CMBINDICADORIE->isHidden());
    // The block sits on the page "OUTROS", the fourth.
    ASSERT_EQ(t.TABGERAL->count(), 4);
    EXPECT_EQ(t.TABGERAL->tabText(3), "OUTROS");
    EXPECT_TRUE(t.TABGERAL->isTabVisible(3));
    EXPECT_TRUE(t.PAGINAOUTROS->isAncestorOf(t.FRAOUTROS));
    EXPECT_TRUE(t.PAGINAOUTROS->isAncestorOf(t.TXTREFERENCIALOCALEND));
    EXPECT_TRUE(t.FRAOUTROS->isEnabled());
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList{u"É OBRIGARIO INFORMAR O TIPO DE CONDOMINIO !"_s});
    EXPECT_EQ(t.focusWidget(), t.CMBTIPOCONDOMINIO);
    // A condominium is a company: its CNPJ is asked for.
    escolher(t.CMBTIPOCONDOMINIO, QStringLiteral("MISTO"));
    EXPECT_EQ(t.LBLcRSCOND(), "3");
    t.TXTNOMECLIENTE->setText(QStringLiteral("X"));
    t.TXTFANTASIA->setText(QStringLiteral("X"));
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList{u"POR FAVOR INFORMAR O CNPJ"_s});
    t.BTCancel->click();
    const qint64 crs = incluirCondominio(t, QStringLiteral("EDIFICIO AURORA"), CNPJ_A, QStringLiteral("3131-0000"));
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna(t, "cRSCOND", crs).toInt(), 1);
    EXPECT_EQ(coluna(t, "ANDARES", crs).toString(), "12");
    EXPECT_EQ(coluna(t, "CJTO_ANDAR", crs).toString(), "4");
    EXPECT_EQ(coluna(t, "DETALHES_CJTO", crs).toString(), "APTOS DE 2 QUARTOS");
    EXPECT_EQ(coluna(t, "LOCAL_REFERENCIA", crs).toString(), "AO LADO DA PRACA");
    sql("UPDATE SIS_RS_CONDOMINIO SET IDcep = 9001 WHERE CRS = ?", {crs});
    mostrar(t, u"CRS09-CONSULTAR CONDOMINIO"_s, QStringLiteral("EDIFICIO A"));
    // The neighbourhood of the stored postal code.
    EXPECT_EQ(t.LBLCBS, "90501");
    EXPECT_EQ(t.CMBTIPOCONDOMINIO->currentText(), "RESIDENCIAL");
    EXPECT_EQ(t.LBLcRSCOND(), "1");
    EXPECT_EQ(t.TXTANDARES->text(), "12");
    EXPECT_EQ(t.TXTCJTOANDAR->text(), "4");
    EXPECT_EQ(t.TXTDETALHE_CJTO->text(), "APTOS DE 2 QUARTOS");
    EXPECT_EQ(t.TXTREFERENCIALOCALEND->text(), "AO LADO DA PRACA");
    EXPECT_TRUE(t.TABGERAL->isTabVisible(3));
    EXPECT_FALSE(t.PAGINAOUTROS->isEnabled());
    // Floors and units have no key rule of their own: every key, as many as
    // their columns hold.
    t.BTCancel->click();
    escolherOperacao(t, u"IRS09-CADASTRAR CONDOMINIO"_s);
    // The include opens with none of the record shown on the "OUTROS" page.
    EXPECT_EQ(t.TXTANDARES->text(), "");
    QTest::keyClicks(t.TXTANDARES, QStringLiteral("1A2B3"));
    EXPECT_EQ(t.TXTANDARES->text(), "1A2B");
}

// The type list takes a typed text: a type typed over the one picked leaves
// no type code behind it, so the save asks for the type (the code picked
// before would be stored under a name the screen does not show).
TEST_P(Autorizados, CondominioTipoDigitadoPedeOTipo) {
    auto &t = abrir<SIS_FRMCADASTRO_CONDOMINIO>();
    escolherOperacao(t, u"IRS09-CADASTRAR CONDOMINIO"_s);
    escolher(t.CMBTIPOCONDOMINIO, QStringLiteral("MISTO"));
    ASSERT_EQ(t.LBLcRSCOND(), "3");
    ASSERT_TRUE(t.CMBTIPOCONDOMINIO->isEditable());
    t.CMBTIPOCONDOMINIO->lineEdit()->selectAll();
    t.CMBTIPOCONDOMINIO->setFocus();
    QTest::keyClicks(t.CMBTIPOCONDOMINIO, QStringLiteral("COMERCIAL"));
    EXPECT_EQ(t.CMBTIPOCONDOMINIO->currentText(), "COMERCIAL");
    t.TXTNOMECLIENTE->setText(QStringLiteral("EDIFICIO DIGITADO"));
    t.TXTFANTASIA->setText(QStringLiteral("DIGITADO"));
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList{u"É OBRIGARIO INFORMAR O TIPO DE CONDOMINIO !"_s});
    EXPECT_EQ(t.focusWidget(), t.CMBTIPOCONDOMINIO);
    EXPECT_EQ(contar(u"SIS_RS_CONDOMINIO"_s, u"FANTASIA = 'DIGITADO'"_s), 0);
    // Picked again from the list, the type counts.
    escolher(t.CMBTIPOCONDOMINIO, QStringLiteral("COMERCIAL"));
    EXPECT_EQ(t.LBLcRSCOND(), "2");
}

// The save inserts only while the operation list shows the include's own
// option text, and updates the record shown under any other: an include the
// catalogue words otherwise stores nothing, and the include's text chosen
// during an alteration (under a process number the screen does not switch
// on, so the record stays on it) stores a new condominium, leaving the one
// shown as it was.
TEST_P(Autorizados, CondominioGravaPeloTextoDaInclusao) {
    const QString incluir = u"IRS09-CADASTRAR CONDOMINIO"_s;
    {
        auto &t0 = abrir<SIS_FRMCADASTRO_CONDOMINIO>();
        ASSERT_GT(incluirCondominio(t0, QStringLiteral("EDIFICIO NORTE"), CNPJ_A, QStringLiteral("3131-0002")), 0);
        fecharTelas();
    }
    const qint64 primeira = chave("SIS_RS_CONDOMINIO", "EDIFICIO NORTE");
    const QVariant prc = valor("SELECT PRC FROM korvande_doc_pse_processo WHERE PSE = 27");
    sql("UPDATE korvande_doc_pse_processo SET SEL = 'IRS09-NOVO CONDOMINIO' WHERE PSE = 27");
    sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (9927, ?, ?, 'E')", {prc, incluir});
    auto &t = abrir<SIS_FRMCADASTRO_CONDOMINIO>();
    // The include under another text: nothing is stored.
    escolherOperacao(t, u"IRS09-NOVO CONDOMINIO"_s);
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    escolher(t.CMBTIPOCONDOMINIO, QStringLiteral("RESIDENCIAL"));
    t.TXTNOMECLIENTE->setText(QStringLiteral("EDIFICIO SUL"));
    t.TXTFANTASIA->setText(QStringLiteral("SUL"));
    t.MSKCNPJ->setMaskText(CNPJ_B);
    t.OPTISENTO->click();
    enderecoEContato(t, QStringLiteral("3131-0003"));
    EXPECT_EQ(salvar(t), 0);
    EXPECT_EQ(contar(u"SIS_RS_CONDOMINIO"_s), 1);
    t.BTCancel->click();

    // The include's text picked while the first condominium is altered.
    mostrar(t, u"ERS09-MANUTENÇÃO CONDOMINIO"_s, QStringLiteral("EDIFICIO N"));
    t.BTALTERAR->click();
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    escolherOperacao(t, incluir);
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    ASSERT_EQ(t.LBLPSE, "9927");
    t.TXTNOMECLIENTE->setText(QStringLiteral("EDIFICIO LESTE"));
    t.MSKCNPJ->setMaskText(CNPJ_C);
    dlg->limpar();
    const qint64 nova = salvar(t);
    ASSERT_GT(nova, primeira) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", nova).toString(), "EDIFICIO LESTE");
    EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", primeira).toString(), "EDIFICIO NORTE");
}

// A date of the last change stored by another program: the authorised
// entity shows it, the condominium's display leaves its label as it was.
TEST_P(Autorizados, DataDaUltimaAlteracaoMostrada) {
    {
        SCOPED_TRACE("razaoauto");
        auto &t = abrir<SIS_FRMCADASTRO_RAZAOAUTO>();
        const qint64 crs = incluirAutorizado(t, QStringLiteral("RETIRA LTDA"), CNPJ_C);
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        sql("UPDATE SIS_RS_RAZAOAUTO SET DT_ATUA = '2026-01-05' WHERE CRS = ?", {crs});
        mostrar(t, u"CRS14-CONSULTAR RAZAO AUTORIZADO"_s, QStringLiteral("RETIRA LTD"));
        EXPECT_EQ(t.LblDtAtualizacao->text(), "05/01/2026");
    }
    {
        SCOPED_TRACE("condominio");
        auto &t = abrir<SIS_FRMCADASTRO_CONDOMINIO>();
        const qint64 crs = incluirCondominio(t, QStringLiteral("EDIFICIO AURORA"), CNPJ_A, QStringLiteral("3131-0000"));
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        sql("UPDATE SIS_RS_CONDOMINIO SET DT_ATUA = '2026-01-05' WHERE CRS = ?", {crs});
        mostrar(t, u"CRS09-CONSULTAR CONDOMINIO"_s, QStringLiteral("EDIFICIO A"));
        EXPECT_EQ(t.LblDtAtualizacao->text(), "");
    }
}

// A phone the older condominium table already holds is reported on Enter,
// the number kept and the focus left in the box; leaving the box with a
// phone another condominium has reports it and asks whether to go on: No
// empties the box, Yes keeps the number.
TEST_P(Autorizados, CondominioTelefoneJaConhecidoPergunta) {
    sql("INSERT INTO SIS_CONDOMINIO (NOME_COND, FONE, SIT_REG) VALUES ('ANTIGO', '3232-1111', 'E')");
    auto &t = abrir<SIS_FRMCADASTRO_CONDOMINIO>();
    escolherOperacao(t, u"IRS09-CADASTRAR CONDOMINIO"_s);
    const QString repetido = u"O NUMERO DE TELEFONE INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CONDOMINIO"_s;
    const QStringList aviso{repetido, u"DESEJA PROSEGUIR ?"_s};
    t.TABGERAL->setTab(2);
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    t.MSKTELEFONE->setMaskText(QStringLiteral("3232-1111"));
    t.MSKTELEFONE->setFocus();
    dlg->limpar();
    QTest::keyClick(t.MSKTELEFONE, Qt::Key_Return);
    EXPECT_EQ(dlg->textos(), QStringList{repetido});
    ASSERT_NE(dlg->ultima(), nullptr);
    EXPECT_EQ(dlg->ultima()->titulo, QString());
    EXPECT_EQ(t.MSKTELEFONE->Text(), "3232-1111");
    EXPECT_EQ(t.focusWidget(), t.MSKTELEFONE);
    // A number only this register holds is not reported on Enter.
    sql("INSERT INTO SIS_RS_CONDOMINIO (IDtRS, RAZAO_SOCIAL, TELEFONE, SIT_REG) VALUES (15, 'VIZINHO', '3434-2222', 'E')");
    t.MSKTELEFONE->setMaskText(QStringLiteral("3434-2222"));
    dlg->limpar();
    QTest::keyClick(t.MSKTELEFONE, Qt::Key_Return);
    EXPECT_TRUE(dlg->textos().isEmpty());
    // Leaving the box with it asks; No empties the box, Yes keeps the
    // number; an empty box asks nothing.
    t.MSKTELEFONE->setFocus();
    dlg->limpar();
    dlg->responder(Resposta::Ok);
    dlg->responder(Resposta::Nao);
    t.TXTEMAIL->setFocus();
    EXPECT_EQ(dlg->textos(), aviso);
    ASSERT_NE(dlg->ultima(), nullptr);
    EXPECT_EQ(dlg->ultima()->titulo, u"Atenção"_s);
    EXPECT_EQ(t.MSKTELEFONE->Text(), "____-____");
    t.MSKTELEFONE->setMaskText(QStringLiteral("3434-2222"));
    t.MSKTELEFONE->setFocus();
    dlg->limpar();
    dlg->responder(Resposta::Ok);
    dlg->responder(Resposta::Sim);
    t.TXTEMAIL->setFocus();
    EXPECT_EQ(dlg->textos(), aviso);
    EXPECT_EQ(t.MSKTELEFONE->Text(), "3434-2222");
    t.MSKTELEFONE->setMaskText(QStringLiteral("____-____"));
    t.MSKTELEFONE->setFocus();
    dlg->limpar();
    t.MSKFAX->setFocus();
    EXPECT_TRUE(dlg->textos().isEmpty());
}

// A street's postal code found with Enter under the include shows its
// address and leaves the focus in the postal-code box: the condominium's
// address display takes no focus step.
TEST_P(Autorizados, CondominioCepDeixaOFocoOndeEstava) {
    auto &t = abrir<SIS_FRMCADASTRO_CONDOMINIO>();
    t.activateWindow();
    escolherOperacao(t, u"IRS09-CADASTRAR CONDOMINIO"_s);
    t.TABGERAL->setCurrentIndex(t.TABGERAL->indexOf(t.TABCADENDERECO));
    t.endPrincipal->MSKCEP->setFocus();
    t.endPrincipal->MSKCEP->setMaskText(QStringLiteral("01310-100"));
    QTest::keyClick(t.endPrincipal->MSKCEP, Qt::Key_Return);
    ASSERT_FALSE(t.endPrincipal->LBLIDcep.isEmpty());
    EXPECT_NE(t.endPrincipal->LBLIDcep, "0");
    EXPECT_EQ(t.focusWidget(), t.endPrincipal->MSKCEP);
}

// The search list shows what is stored: a phone saved blank keeps its mask,
// a missing main contact or postal code leaves its cell empty. The name
// column combo takes a typed text and its pick shows no search button, and a text that names none of its three
// columns, like an "OUTROS" kind left empty, lists every live condominium.
TEST_P(Autorizados, CondominioPesquisaMostraOGuardado) {
    auto &t = abrir<SIS_FRMCADASTRO_CONDOMINIO>();
    sql("INSERT INTO SIS_RS_CONDOMINIO (IDcRS, IDtRS, RAZAO_SOCIAL, FANTASIA, TELEFONE, SIT_REG) VALUES "
        "(1, 15, 'EDIFICIO SEM FONE', 'SEMFONE', '____-____', 'E')");
    sql("INSERT INTO SIS_RS_CONDOMINIO (IDcRS, IDtRS, RAZAO_SOCIAL, FANTASIA, TELEFONE, CONTATO_PRINCIPAL, SIT_REG) VALUES "
        "(1, 15, 'EDIFICIO AZUL', 'AZUL', '3131-2020', 'JOSE', 'E')");
    sql("INSERT INTO SIS_RS_CONDOMINIO (IDcRS, IDtRS, RAZAO_SOCIAL, FANTASIA, SIT_REG) VALUES "
        "(1, 15, 'EDIFICIO APAGADO', 'APAGADO', 'X')");
    escolherOperacao(t, u"CRS09-CONSULTAR CONDOMINIO"_s);
    // Picking the field shows no search button: Enter in the text searches.
    escolher(t.pesquisa->CMBPESQUISARPOR, QStringLiteral("FANTASIA"));
    EXPECT_TRUE(t.BTPESQUISAR->isHidden());
    t.pesquisa->TXTPESQUISA->setText(QStringLiteral("SEMFONE"));
    QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), "EDIFICIO SEM FONE");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), "____-____");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 4), QString());
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 5), QString());

    QComboBox *por = t.pesquisa->CMBPESQUISARPOR;
    ASSERT_NE(por->lineEdit(), nullptr);
    por->lineEdit()->selectAll();
    QTest::keyClicks(por, QStringLiteral("QUALQUER"));
    EXPECT_EQ(por->currentText(), "QUALQUER");
    EXPECT_EQ(por->count(), 3);
    t.pesquisa->TXTPESQUISA->setText(QStringLiteral("NADA DISSO"));
    QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 3);
    EXPECT_EQ(t.GRIDDADOS->Row(), 2);
    EXPECT_EQ(QSet<QString>({t.GRIDDADOS->TextMatrix(1, 1), t.GRIDDADOS->TextMatrix(2, 1)}),
              QSet<QString>({QStringLiteral("EDIFICIO SEM FONE"), QStringLiteral("EDIFICIO AZUL")}));

    escolher(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    t.BTPESQUISAR_Click();
    EXPECT_EQ(t.GRIDDADOS->Rows(), 3);
}

KORV_NOS_DOIS_MOTORES(Autorizados);

}  // namespace
