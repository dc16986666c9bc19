// The accounting firm and the warehouse driven offscreen on both engines:
// the steps they share as one table over the two members (include,
// duplicate refused, search, alteration, a contact attached and listed,
// delete declined and confirmed), then the accounting firm's own
// difference: the accountant block and the contacts' owner named by it. The
// warehouse's own tests are in its folder.
#include "registers/contador/contador_armazem_teste.h"
#include "registers/common/operacao_numero_teste.h"
#include "support/ordem_tab.h"

#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// ---- The steps the two members share ----------------------------------------

TEST_P(ContabilidadeArmazem, InclusaoDuplicadoPesquisaAlteracaoContatoEExclusao) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaEntidade &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        EXPECT_EQ(t.windowTitle(), p.tituloDesenho);
        EXPECT_EQ(t.CMBSEL->count(), 3);
        EXPECT_TRUE(t.BTSAIR->isVisible());
        EXPECT_FALSE(t.BtSalvar->isVisible());

        const qint64 a = incluir(m, t, QStringLiteral("ALFA D'OESTE"), CNPJ_A);
        ASSERT_GT(a, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_EQ(coluna(t, "IDtRS", a).toInt(), p.idtRS);
        EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", a).toString(), u"ALFA D'OESTE"_s);
        EXPECT_EQ(coluna(t, "CNPJ", a).toString(), CNPJ_A);
        EXPECT_EQ(coluna(t, "IDcep", a).toInt(), 9001);
        EXPECT_EQ(coluna(t, "CUS", a).toInt(), 7);
        EXPECT_EQ(coluna(t, "SIT_REG", a).toString(), "E");

        // A second record with that CNPJ is refused with the type's message.
        dlg->limpar();
        EXPECT_EQ(incluir(m, t, QStringLiteral("GAMA"), CNPJ_A), 0);
        EXPECT_EQ(FLAG_CONSISTE, "VER");
        EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
        ASSERT_FALSE(dlg->textos().isEmpty());
        EXPECT_EQ(dlg->textos().last(), entidade(p.idtRS)->mensagemDuplicado + QString::number(a) + u"-ALFA D'OESTE"_s);
        t.BTCancel->click();
        const qint64 b = incluir(m, t, QStringLiteral("BETA NORTE"), CNPJ_B);
        ASSERT_GT(b, a) << dlg->textos().join(QLatin1Char('|')).toStdString();

        // Saved with the phone box left blank, as the screen stores it.
        sql(QStringLiteral("UPDATE %1 SET TELEFONE = '____-____' WHERE CRS = ?").arg(p.tabela), {b});

        // Searches: by name, by CNPJ, by postal-code id; the consultation offers neither alteration nor delete.
        const QString sa = QString::number(a), sb = QString::number(b);
        pesquisarNome(t, m.consultar, QStringLiteral("NORTE"));
        EXPECT_EQ(chaves(t), QStringList{sb});
        escolher(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
        escolher(t.pesquisa->CMBSELPESQUISA, QStringLiteral("CNPJ"));
        t.pesquisa->MSKCNPJ_PESQUISA->setMaskText(CNPJ_A);
        t.BTPESQUISAR_Click();
        EXPECT_EQ(chaves(t), QStringList{sa});
        // "CODIGO" compares the id of the postal code, not the record's key:
        // both records stand on the postal code 9001.
        escolher(t.pesquisa->CMBSELPESQUISA, QStringLiteral("CODIGO"));
        t.pesquisa->TXTOPCAO->setText(sb);
        t.BTPESQUISAR_Click();
        EXPECT_EQ(chaves(t), QStringList{}) << "key " << sb.toStdString();
        t.pesquisa->TXTOPCAO->setText(QStringLiteral("9001"));
        t.BTPESQUISAR_Click();
        QStringList achadas = chaves(t);
        achadas.sort();
        EXPECT_EQ(achadas, (QStringList{sa, sb}));
        pesquisarNome(t, m.consultar, QStringLiteral("NORTE"));
        ASSERT_EQ(chaves(t), QStringList{sb});
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 5), "CIDADE ALFA");
        // The phone is listed as stored, the blank mask of a box left blank included.
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), u"____-____"_s);
        t.GRIDDADOS->setRow(1);
        t.GRIDDADOS_Click();
        EXPECT_EQ(t.LBLPROCESSO, "SEL");
        EXPECT_FALSE(t.BTALTERAR->isVisible());
        EXPECT_FALSE(t.BtExcluir->isVisible());
        t.BTCancel->click();

        // Alteration under maintenance: the name changes, the document and the stamps stay.
        mostrar(t, m.manutencao, QStringLiteral("ALFA"));
        EXPECT_EQ(t.TXTNOMECLIENTE->text(), u"ALFA D'OESTE"_s);
        EXPECT_EQ(t.MSKCNPJ->Text(), CNPJ_A);
        EXPECT_EQ(t.endPrincipal->LBLCIDADE->text(), "CIDADE ALFA");
        ASSERT_TRUE(t.BTALTERAR->isVisible());
        t.BTALTERAR->click();
        t.TXTNOMECLIENTE->setText(QStringLiteral("ALFA SUL"));
        t.BtSalvar->click();
        EXPECT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", a).toString(), "ALFA SUL");
        EXPECT_EQ(coluna(t, "CNPJ", a).toString(), CNPJ_A);
        EXPECT_EQ(coluna(t, "CUS", a).toInt(), 7);

        // A contact attached from the alteration, under the owner's name, lists
        // at once on the accounting firm; on the warehouse, which no screen
        // calls back, at the next load.
        mostrar(t, m.manutencao, QStringLiteral("ALFA"));
        EXPECT_EQ(t.listas->GRIDCONTATO->Rows(), 1);
        t.BTALTERAR->click();
        const QString dono = m.dono(t);
        anexarContato(t, a, QStringLiteral("BRUNO"), {},
                      [dono](SIS_FRMCADASTRO_CONTATO &c) { EXPECT_EQ(c.LBLRAZAOSOCIAL, dono); });
        if (!p.listasAposGravar.contatos) {
            EXPECT_EQ(t.listas->GRIDCONTATO->Rows(), 1);
            t.listas->CARREGAR_GRIDCONTATO();
        }
        ASSERT_EQ(t.listas->GRIDCONTATO->Rows(), 2);
        EXPECT_EQ(t.listas->GRIDCONTATO->TextMatrix(1, 1), "BRUNO");
        // So do a phone and a channel saved by their sub-screens.
        telefoneECanalPelasSubtelas(*dlg, t, QStringLiteral("55550003"), QStringLiteral("alfa@oeste.com"));
        EXPECT_EQ(contar("SIS_RS_IDCOM", QStringLiteral("CRS = %1 AND IDtRS = %2").arg(a).arg(p.idtRS)), 1);
        t.BTCancel->click();

        // Delete: No leaves the record on show, under the mode word "EXCLUIR";
        // Yes then marks the row, which the search no longer lists.
        mostrar(t, m.manutencao, QStringLiteral("ALFA"));
        excluirRecusado(t, a, "EXCLUIR");
        EXPECT_TRUE(t.BtExcluir->isVisible());
        EXPECT_EQ(t.TXTNOMECLIENTE->text(), "ALFA SUL");
        excluirConfirmado(t, a);
        pesquisarNome(t, m.consultar, QStringLiteral("A"));
        EXPECT_EQ(chaves(t), QStringList{sb});
        m.fechar();
    }
}

// A date of the last change stored by another program: the warehouse shows
// it, the accounting firm's display leaves its label as it was.
TEST_P(ContabilidadeArmazem, DataDaUltimaAlteracaoMostrada) {
    const QStringList esperado{QString(), QStringLiteral("05/01/2026")};
    for (int i = 0; i < membros().size(); ++i) {
        const Membro &m = membros().at(i);
        SCOPED_TRACE(m.nome);
        TelaEntidade &t = m.abrir();
        const qint64 a = incluir(m, t, QStringLiteral("ALFA D'OESTE"), CNPJ_A);
        ASSERT_GT(a, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        sql(QStringLiteral("UPDATE %1 SET DT_ATUA = '2026-01-05' WHERE CRS = ?").arg(t.perfil().tabela), {a});
        mostrar(t, m.manutencao, QStringLiteral("ALFA"));
        EXPECT_EQ(t.LblDtAtualizacao->text(), esperado.at(i));
        m.fechar();
    }
}

// The main panel's "CADASTRO CONTABILIDADE" (MNU_RAZAO_CONTABILIDADE), the
// supervisor panel's "CONTADOR" (BTCONTADOR) and the main panel's "CADASTRO
// ARMAZEM" (MNU_CADARMAZEM) name these classes: each opens the member's screen.
TEST_P(ContabilidadeArmazem, EntradasDosPaineisAbremAsTelas) {
    conferirEntradaDoPainel<SIS_FRMCADASTRO_CONTADOR>(*dlg, "SIS_FRMCADASTRO_CONTADOR");
    conferirEntradaDoPainel<SIS_FRMCADASTRO_ARMAZEM>(*dlg, "SIS_FRMCADASTRO_ARMAZEM");
}

// What each member's load does with the panel's ready flag: the accounting
// firm leaves it as the opener set it, the warehouse writes "NAO"; both copy
// the opener's context for the help hub. The firm takes the saved mode as
// the caller's; the warehouse leaves the caller's mode as it was.
TEST_P(ContabilidadeArmazem, CargaDaTelaEOSinalDePronta) {
    const QStringList esperado{QStringLiteral("SIM"), QStringLiteral("NAO")};
    const QStringList modoOrigem{QStringLiteral("SALVO"), QStringLiteral("ANTERIOR")};
    for (int i = 0; i < membros().size(); ++i) {
        const Membro &m = membros().at(i);
        SCOPED_TRACE(m.nome);
        TELA_PRONTA = QStringLiteral("SIM");
        TELA_CHAMADORA = QStringLiteral("PAINEL");
        MODO_TELA_ORIGEM = QStringLiteral("ANTERIOR");
        MODO_TELA_SALVO = QStringLiteral("SALVO");
        TelaEntidade &t = m.abrir();
        EXPECT_EQ(TELA_PRONTA, esperado.at(i));
        EXPECT_EQ(MODO_TELA_ORIGEM, modoOrigem.at(i));
        MODO_TELA_ORIGEM.clear();
        MODO_TELA_SALVO.clear();
        EXPECT_EQ(TELA_ORIGEM, "PAINEL");
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        m.fechar();
    }
}

// ---- The accounting firm ------------------------------------------------------

// The accountant block: name, CPF and CRC beside the firm's CNPJ, required
// in that order before the address, stored and shown again.
TEST_P(ContabilidadeArmazem, ContadorComSeuResponsavel) {
    const Membro &m = membros().at(0);
    auto &t = static_cast<SIS_FRMCADASTRO_CONTADOR &>(m.abrir());
    EXPECT_EQ(t.LBLCFS, "91");
    escolherOperacao(t, m.incluir);
    EXPECT_TRUE(t.TXTCONTADOR->isVisible());
    EXPECT_TRUE(t.TXTCRC->isVisible());
    EXPECT_TRUE(t.MSKCNPJ->isVisible());
    EXPECT_TRUE(t.MSKCPF->isVisible());
    EXPECT_FALSE(t.CMBCLASSE->isVisible());
    EXPECT_FALSE(t.TXTFANTASIA->isVisible());
    EXPECT_FALSE(t.TXTIE->isVisible());
    EXPECT_FALSE(t.CMBCADASTRO->isVisible());
    // Enter leads from the office's name to the accountant's, where it
    // stays (that box has no rule of its own); from the CPF on through the
    // CNPJ to the CRC.
    t.activateWindow();
    const QList<QPair<QWidget *, QWidget *>> passos{{t.TXTNOMECLIENTE, t.TXTCONTADOR}, {t.TXTCONTADOR, t.TXTCONTADOR},
                                                    {t.MSKCPF, t.MSKCNPJ}, {t.MSKCNPJ, t.TXTCRC}};
    for (const auto &[de, para] : passos) {
        de->setFocus();
        QTest::keyClick(de, Qt::Key_Return);
        EXPECT_EQ(t.focusWidget(), para) << para->objectName().toStdString();
    }
    QTest::keyClicks(t.TXTCRC, QStringLiteral("12a.3"));
    EXPECT_EQ(t.TXTCRC->text(), "123");
    // The checks stop at the first missing value, the accountant's before the address's.
    const struct {
        const char *caso;
        std::function<void()> apagar;
        QString mensagem;
        QWidget *foco;
    } casos[] = {
        {"contador", [&] { t.TXTCONTADOR->clear(); }, u"É Obrigatório Informar o Nome do CONTADOR !"_s, t.TXTCONTADOR},
        {"cpf", [&] { t.MSKCPF->setMaskText(t.MSKCPF->textoVazio()); }, u"POR FAVOR INFORMAR O CPF"_s, t.MSKCPF},
        {"crc", [&] { t.TXTCRC->clear(); t.endPrincipal->TXTNUMERO->clear(); },
         u"POR FAVOR INFORMAR O NUMERO DO CRC DO CONTADOR RESPONSAVEL"_s, t.TXTCRC},
        {"cnpj", [&] { t.MSKCNPJ->setMaskText(t.MSKCNPJ->textoVazio()); }, u"POR FAVOR INFORMAR O CNPJ"_s, t.MSKCNPJ},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        preencherContador(t, QStringLiteral("ESCRITORIO UM"), CNPJ_C);
        c.apagar();
        dlg->limpar();
        t.BtSalvar->click();
        EXPECT_EQ(FLAG_CONSISTE, "VER");
        EXPECT_EQ(dlg->textos(), QStringList{c.mensagem});
        EXPECT_EQ(t.TABGERAL->Tab(), 0);
        EXPECT_EQ(contar("SIS_RS_CONTABILIDADE"), 0);
    }
    preencherContador(t, QStringLiteral("ESCRITORIO UM"), CNPJ_C);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna(t, "NOME_CONTADOR", crs).toString(), "CARLOS ESCR");
    EXPECT_EQ(coluna(t, "CPF", crs).toString(), CPF_A);
    EXPECT_EQ(coluna(t, "CRC", crs).toString(), "123456");
    EXPECT_EQ(coluna(t, "SITE", crs).toString(), "WWW.CONTABIL.COM");
    EXPECT_EQ(coluna(t, "IDcRS", crs).toInt(), 1);
    EXPECT_TRUE(coluna(t, "SPS", crs).isNull());
    // A firm has no head office: the insert leaves CMZ out.
    EXPECT_TRUE(coluna(t, "CMZ", crs).isNull());
    // Shown again: the accountant's values in their boxes, the lists empty.
    pesquisarNome(t, m.consultar, QStringLiteral("UM"));
    t.GRIDDADOS->setRow(1);
    t.GRIDDADOS_Click();
    EXPECT_EQ(t.TXTCONTADOR->text(), "CARLOS ESCR");
    EXPECT_EQ(t.MSKCPF->Text(), CPF_A);
    EXPECT_EQ(t.MSKCNPJ->Text(), CNPJ_C);
    EXPECT_EQ(t.TXTCRC->text(), "123456");
    // The neighbourhood's code under the firm's own label name.
    EXPECT_EQ(t.LBLCBS, "90501");
    EXPECT_FALSE(t.TXTCONTADOR->isEnabled());
}

// The accounting firm stamps its time and user only; the warehouse the
// session's date on entry, last contact and change, and an update no date.
TEST_P(ContabilidadeArmazem, CarimbosDaGravacao) {
    conferirCarimbos(perfilContador(), registroEmpresa(perfilContador(), QStringLiteral("CONTABIL ALFA"), CNPJ_A),
                     {"contador", false, false, false, false, false, false});
    conferirCarimbos(perfilArmazem(), registroEmpresa(perfilArmazem(), QStringLiteral("ARMAZEM ALFA"), CNPJ_B),
                     {"armazem", false, true, true, true, false, true});
}

// The pop-up menu, the contact pages' captions, the channels list and the
// help button's location code of each member.
// Neither has a menu.
TEST_P(ContabilidadeArmazem, MenuLegendasEAjuda) {
    const QList<AparenciaMembro> casos{
        {"contador", abrirTela<SIS_FRMCADASTRO_CONTADOR, TelaEntidade>, fecharTela<SIS_FRMCADASTRO_CONTADOR>, {},
         QStringLiteral("Contatos"), abasMistas(), 4, "S-0091-00100"},
        {"armazem", abrirTela<SIS_FRMCADASTRO_ARMAZEM, TelaEntidade>, fecharTela<SIS_FRMCADASTRO_ARMAZEM>, {},
         QStringLiteral("CONTATOS"), abasMaiusculas(), 4, "S478075"},
    };
    for (const AparenciaMembro &c : casos) conferirAparencia(c);
}


// The firm keeps what its boxes show: an untouched fax as its empty text,
// the e-mail in lower case, a name with an apostrophe as typed; the display
// then reads a fax of its own and an empty document text as no value, and a
// save without touching the CRC keeps it.
TEST_P(ContabilidadeArmazem, ContadorGuardaEExibeOQueAsCaixasMostram) {
    const Membro &m = membros().at(0);
    auto &t = static_cast<SIS_FRMCADASTRO_CONTADOR &>(m.abrir());
    escolherOperacao(t, m.incluir);
    preencherContador(t, QStringLiteral("ESCRITORIO D'AVILA"), CNPJ_C);
    t.TXTEMAIL->setFocus();
    QTest::keyClicks(t.TXTEMAIL, QStringLiteral("Fiscal@Avila.COM"));
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", crs).toString(), "ESCRITORIO D'AVILA");
    EXPECT_EQ(coluna(t, "FAX", crs).toString(), "____-____");
    EXPECT_EQ(coluna(t, "TELEFONE", crs).toString(), "3333-4444");
    EXPECT_EQ(coluna(t, "EMAIL", crs).toString(), "fiscal@avila.com");

    sql("UPDATE SIS_RS_CONTABILIDADE SET FAX = NULL, CPF = '' WHERE CRS = ?", {crs});
    mostrar(t, m.manutencao, QStringLiteral("AVILA"));
    EXPECT_EQ(t.MSKFAX->Text(), "____-____");
    EXPECT_EQ(t.MSKTELEFONE->Text(), "3333-4444");
    EXPECT_EQ(t.MSKCPF->Text(), "___.___.___-__");
    EXPECT_EQ(t.MSKCNPJ->Text(), CNPJ_C);
    sql("UPDATE SIS_RS_CONTABILIDADE SET FAX = '7777-8888', CPF = ? WHERE CRS = ?", {CPF_A, crs});
    mostrar(t, m.manutencao, QStringLiteral("AVILA"));
    EXPECT_EQ(t.MSKFAX->Text(), "7777-8888");
    EXPECT_EQ(t.TXTCRC->text(), "123456");
    t.BTALTERAR->click();
    t.TXTSITE->setText(QStringLiteral("WWW.AVILA.COM"));
    t.BtSalvar->click();
    EXPECT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna(t, "SITE", crs).toString(), "WWW.AVILA.COM");
    EXPECT_EQ(coluna(t, "CRC", crs).toString(), "123456");
    EXPECT_EQ(coluna(t, "FAX", crs).toString(), "7777-8888");

    // A row stored with no register kind shows none and is still saved:
    // the checks ask for no kind, and the alteration does not write it.
    sql("UPDATE SIS_RS_CONTABILIDADE SET IDcRS = NULL WHERE CRS = ?", {crs});
    mostrar(t, m.manutencao, QStringLiteral("AVILA"));
    EXPECT_EQ(t.LBLIDcRS, "");
    t.BTALTERAR->click();
    t.TXTSITE->setText(QStringLiteral("WWW.AVILA.NET"));
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna(t, "SITE", crs).toString(), "WWW.AVILA.NET");
    EXPECT_TRUE(coluna(t, "IDcRS", crs).isNull());
}
// Enter on a street's postal code found leads both members on to the number
// in the include; in an alteration the focus stays in the postal-code box,
// the number only first in the tab order.
TEST_P(ContabilidadeArmazem, CepEncontradoLevaAoNumeroSoNaInclusao) {
    const struct {
        int membro;
    } casos[] = {{0}, {1}};
    for (const auto &c : casos) {
        const Membro &m = membros().at(c.membro);
        SCOPED_TRACE(m.nome);
        TelaEntidade &t = m.abrir();
        t.activateWindow();
        const auto enter = [&] {
            t.TABGERAL->setCurrentIndex(t.TABGERAL->indexOf(t.TABCADENDERECO));
            t.endPrincipal->TXTNUMERO->clear();
            t.endPrincipal->MSKCEP->setFocus();
            t.endPrincipal->MSKCEP->setMaskText(QStringLiteral("01310-100"));
            QTest::keyClick(t.endPrincipal->MSKCEP, Qt::Key_Return);
            ASSERT_FALSE(t.endPrincipal->LBLIDcep.isEmpty());
        };
        escolherOperacao(t, m.incluir);
        if (c.membro == 1) {
            escolher(t.CMBCADASTRO, QStringLiteral("RAZAO"));
            escolher(t.CMBCLASSE, QStringLiteral("PESSOA JURIDICA"));
        }
        m.preencher(t, QStringLiteral("CASA DO CEP"), CNPJ_B);
        enter();
        EXPECT_EQ(t.focusWidget(), t.endPrincipal->TXTNUMERO);
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("500"));
        const qint64 crs = salvar(t);
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        mostrar(t, m.manutencao, QStringLiteral("CASA DO CEP"));
        t.BTALTERAR->click();
        enter();
        EXPECT_EQ(t.focusWidget(), t.endPrincipal->MSKCEP);
        EXPECT_TRUE(primeiroNaOrdemDaJanela(t.endPrincipal->TXTNUMERO));
        t.BTCancel->click();
        m.fechar();
    }
}

// The accounting firm's column list of the direct search has no key rule
// of its own: a typed text stays a text and compares no column, so the
// search lists every active firm.
TEST_P(ContabilidadeArmazem, ColunaDaPesquisaDiretaDigitada) {
    const Membro &m = membros().at(0);
    TelaEntidade &t = m.abrir();
    ASSERT_GT(incluir(m, t, QStringLiteral("ALFA NORTE"), CNPJ_A), 0);
    ASSERT_GT(incluir(m, t, QStringLiteral("BETA SUL"), CNPJ_B), 0);
    escolherOperacao(t, m.consultar);
    QComboBox *por = t.pesquisa->CMBPESQUISARPOR;
    liberar(por, &t);
    QWidget *caixa = por->lineEdit() ? static_cast<QWidget *>(por->lineEdit()) : por;
    caixa->setFocus();
    if (por->lineEdit()) por->lineEdit()->clear();
    QTest::keyClicks(caixa, QStringLiteral("X"));
    EXPECT_EQ(por->currentText(), "X");
    t.pesquisa->TXTPESQUISA->setText(QStringLiteral("NORTE"));
    QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
    EXPECT_EQ(t.GRIDDADOS->Rows(), 3);
}

KORV_NOS_DOIS_MOTORES(ContabilidadeArmazem);

}  // namespace

// The key rules of the RG, IE, label and main-contact boxes and the checks on
// leaving the IE, the CPF and the e-mail, member by member.
TEST_P(ContabilidadeArmazem, RegrasDasCaixasESaidas) {
    using R = RegrasCaixas;
    const R regras[] = {
        {nullptr, nullptr, nullptr, "1A,.2", std::nullopt, true, false},  // accounting firm
        {"1A,.2", "1A,.2", "1A,2", "1A,.2", false, true, true},           // warehouse
    };
    for (int i = 0; i < membros().size(); ++i) verificarRegrasCaixas(membros()[i].abrir(), *dlg, regras[i], membros()[i].nome);
    // The accountant's name takes every key.
    auto &c = static_cast<SIS_FRMCADASTRO_CONTADOR &>(membros()[0].abrir());
    liberar(c.TXTCONTADOR, &c);
    c.TXTCONTADOR->setFocus();
    QTest::keyClicks(c.TXTCONTADOR, QStringLiteral("J.A, SILVA"));
    EXPECT_EQ(c.TXTCONTADOR->text(), "J.A, SILVA");
}

// Both members switch their mode on the process number of the chosen
// operation, whatever its option text reads in the catalogue.
TEST_P(ContabilidadeArmazem, OperacaoReconhecidaPeloNumero) {
    auto trocar = [this](qint32 pse) {
        sql(QStringLiteral("UPDATE korvande_doc_pse_processo SET SEL = ? WHERE PSE = ?"),
            {valor(QStringLiteral("SELECT SEL FROM korvande_doc_pse_processo WHERE PSE = ?"), {pse}).toString() + QStringLiteral(" (NOVO)"),
             pse});
    };
    auto opcao = [this](qint32 pse) {
        return valor(QStringLiteral("SELECT SEL FROM korvande_doc_pse_processo WHERE PSE = ?"), {pse}).toString();
    };
    auto escolher = [](TelaEntidade &t, const QString &texto) { escolherOperacao(t, texto); };
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        conferirModoPeloNumero(m.abrir(), trocar, opcao, escolher);
        m.fechar();
    }
}

// With the maintenance option renamed in the catalogue, a record picked
// after that option offers alteration and deletion on the warehouse, whose
// buttons follow the process number; the accounting firm's follow the
// option text it knows.
TEST_P(ContabilidadeArmazem, BotoesDaManutencaoRenomeada) {
    const QList<bool> oferece{false, true};
    for (int i = 0; i < membros().size(); ++i) {
        const Membro &m = membros().at(i);
        SCOPED_TRACE(m.nome);
        TelaEntidade &t = m.abrir();
        const qint64 a = incluir(m, t, QStringLiteral("ALFA D'OESTE"), CNPJ_A);
        ASSERT_GT(a, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        const QString nova = m.manutencao + QStringLiteral(" (NOVO)");
        sql("UPDATE korvande_doc_pse_processo SET SEL = ? WHERE SEL = ?", {nova, m.manutencao});
        t.BTCancel->click();
        mostrar(t, nova, QStringLiteral("ALFA"));
        EXPECT_EQ(t.BTALTERAR->isVisible(), oferece.at(i));
        EXPECT_EQ(t.BtExcluir->isVisible(), oferece.at(i));
        sql("UPDATE korvande_doc_pse_processo SET SEL = ? WHERE SEL = ?", {m.manutencao, nova});
        m.fechar();
    }
}

// The help button hands the help hub only the context the load copied from
// the opener: neither member writes its own name over it.
TEST_P(ContabilidadeArmazem, AjudaRecebeAOrigemDaAbertura) {
    QString origem;
    registrarTela(QStringLiteral("SIS_FRMAJUDA"), [&origem] { origem = TELA_ORIGEM; });
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TELA_CHAMADORA = QStringLiteral("CADASTRO CONTABILIDADE");
        TelaEntidade &t = m.abrir();
        origem.clear();
        t.BTAJUDA->click();
        EXPECT_EQ(origem, "CADASTRO CONTABILIDADE");
        EXPECT_EQ(TELA_ORIGEM, "CADASTRO CONTABILIDADE");
        m.fechar();
    }
    registrarTela(QStringLiteral("SIS_FRMAJUDA"), [] {});
}

// The accounting firm's save, check and key routines, failing each by
// itself, report their own location code and recorded name.
TEST_P(ContabilidadeArmazem, FalhaRegistraOLocalEONomeDasRotinas) {
    struct Rotina {
        const char *rotina, *local, *nome;
    };
    const Rotina rotinas[] = {
        {"CONSISTE", "S-0091-00007", "CONSISTE"}, {"BTSALVAR_Click", "S-0091-00103", "BTSALVAR_Click"},
        {"btexcluir_Click", "S-0091-00105", "BtExcluir_Click"}, {"GRAVAR", "S-0091-00058", "GRAVAR_SIS_PRODUTO"},
        {"MSKFAX_KeyPress", "S-0091-00035", "MSKFAX_KeyPress"}, {"MSKFAX_LostFocus", "S-0091-00036", "MSKFAX_LostFocus"},
        {"MSKTELEFONE_KeyPress", "S-0091-00037", "MSKTELEFONE_KeyPress"},
        {"MSKTELEFONE_LostFocus", "S-0091-00038", "MSKTELEFONE_LostFocus"},
        {"TXTCRC_KeyPress", "S-0091-00043", "TXTCRC_KeyPress"}, {"MSKCPF_LostFocus", "S-0091-00044", "MSKCPF_LostFocus"},
        {"MSKCPF_KeyPress", "S-0091-00045", "MSKCPF_KeyPress"}, {"MSKCNPJ_KeyPress", "S-0091-00046", "MSKCNPJ_KeyPress"},
        {"MSKCNPJ_LostFocus", "S-0091-00047", "MSKCNPJ_LostFocus"},
        {"TXTEMAIL_KeyPress", "S-0091-00056", "TXTEMAIL_KeyPress "},
        {"TXTNOMECLIENTE_KeyPress", "S-0091-00061", "TXTNOMECLIENTE_KeyPress"},
    };
    TelaEntidade &t = membros().at(0).abrir();
    for (const Rotina &r : rotinas) {
        SCOPED_TRACE(r.rotina);
        LOCAL_ERRO.clear();
        ROTINA_ERRO.clear();
        EXPECT_THROW(t.rotina(r.rotina, [] { throw std::runtime_error("falha"); }), ProgramaEncerrado);
        EXPECT_EQ(LOCAL_ERRO, QString::fromLatin1(r.local));
        EXPECT_EQ(ROTINA_ERRO, QString::fromLatin1(r.nome));
    }
}
