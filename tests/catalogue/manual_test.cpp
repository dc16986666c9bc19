// The user manual: its modes, the catalogue tree with the reports of a
// process, the revision dashboard, and every print on the recording printer.
#include "catalogue/manual_processo.h"
#include "catalogo_fixture.h"
#include "support/escolha_lista.h"

#include "core/globais.h"
#include "core/impressao.h"
#include "platform/area_trabalho.h"
#include "platform/encerrar.h"
#include "ui/kit.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

class Manual : public CatalogoTeste {
protected:
    void TearDown() override {
        fecharTela<SIS_FRMAJUDA_MANUAL_PROCESSO>();
        CatalogoTeste::TearDown();
    }
    SIS_FRMAJUDA_MANUAL_PROCESSO &abrir() {
        fecharTela<SIS_FRMAJUDA_MANUAL_PROCESSO>();
        auto &t = tela<SIS_FRMAJUDA_MANUAL_PROCESSO>();
        t.show();
        return t;
    }
    // Walks the tree down to the client include process.
    SIS_FRMAJUDA_MANUAL_PROCESSO &arvore() {
        auto &t = abrir();
        escolher(t.CMBSEL, u"DPSE-ARVORE DOS PROCESSOS"_s);
        escolher(t.CMBDOC_AST, u"CADASTROS"_s);
        escolher(t.CMBDOC_TOPICO, u"CLIENTES"_s);
        escolher(t.CMBDOC_PROCEDIMENTO, u"CADASTRO CLIENTE"_s);
        escolher(t.CMBPROCESSOS, u"IRS01-CADASTRAR CLIENTE"_s);
        return t;
    }
};

// The two buttons of the top bar: 1000 twips square at their columns, each
// with a picture and its caption.
TEST_P(Manual, BarButtonsWithPicturesAtTheirColumns) {
    auto &t = abrir();
    const struct {
        QPushButton *botao;
        const char *legenda;
        int esquerda;
    } casos[] = {{t.BTCANCELAR, "&Cancelar", 5760}, {t.BTSAIR, "SAIR", 10800}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.legenda);
        EXPECT_EQ(c.botao->text(), QString::fromUtf8(c.legenda));
        EXPECT_FALSE(c.botao->icon().isNull());
        EXPECT_EQ(c.botao->geometry(), QRect(kit::px(c.esquerda), 0, kit::px(1000), kit::px(1000)));
    }
}

TEST_P(Manual, StartModeTreeAndCancel) {
    auto &t = abrir();
    EXPECT_EQ(TELA_ATUAL, u"AJUDA M.PROCESSO"_s);
    EXPECT_EQ(t.LBLAJUDA->text(), u"SELECIONE UMA DAS OPÇOES E TECLE ENTER"_s);
    EXPECT_TRUE(t.GRIDDADOS->isVisible());
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(t.GRIDDADOS->Cols(), 10);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 9), u"STATUS DO PROCESSO KORVANDE"_s);
    EXPECT_TRUE(t.BTSAIR->isVisible() && t.BTCANCELAR->isVisible());
    EXPECT_EQ(t.LBLPRC, u"145"_s);

    escolher(t.CMBSEL, u"DPSE-ARVORE DOS PROCESSOS"_s);
    EXPECT_EQ(t.LBLPROCESSO, u"IDENTIFICAR"_s);
    EXPECT_TRUE(t.TABGERAL->isVisible());
    EXPECT_TRUE(t.TABGERAL->TabVisible(0));
    EXPECT_FALSE(t.TABGERAL->TabVisible(1));
    EXPECT_FALSE(t.TABGERAL->TabVisible(2));
    EXPECT_FALSE(t.GRIDDADOS->isVisible());
    // The subject code stands beside the subject box, a little above it.
    EXPECT_EQ(t.LBLLAST->geometry(), QRect(kit::px(6120), kit::px(360), kit::px(615), kit::px(360)));
    // The tree's frame stands at 240, 360 of the tab strip, as near as the
    // page under the tabs allows.
    QApplication::processEvents();
    const QPoint quadro = t.FRADADOS->mapTo(t.TABGERAL, QPoint(0, 0));
    EXPECT_LE(qAbs(quadro.x() - kit::px(240)), 3);
    EXPECT_LE(qAbs(quadro.y() - kit::px(360)), 3);
    EXPECT_EQ(t.FRADADOS->size(), QSize(kit::px(11295), kit::px(5295)));
    EXPECT_TRUE(itens(t.CMBDOC_AST).contains(u"FINANÇAS"_s));
    EXPECT_FALSE(itens(t.CMBDOC_AST).contains(u"VELHO"_s));

    escolher(t.CMBDOC_AST, u"CADASTROS"_s);
    EXPECT_EQ(t.LBLLAST->text(), u"1"_s);
    EXPECT_EQ(itens(t.CMBDOC_TOPICO), (QStringList{u"CLIENTES"_s, u"FORNECEDORES"_s}));
    EXPECT_TRUE(t.FRATOPICO->isVisible());
    EXPECT_FALSE(t.FRAPROCEDIMENTO->isVisible());
    escolher(t.CMBDOC_TOPICO, u"FORNECEDORES"_s);  // a topic without procedures
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
    EXPECT_EQ(t.CMBDOC_PROCEDIMENTO->count(), 0);
    escolher(t.CMBDOC_TOPICO, u"CLIENTES"_s);
    escolher(t.CMBDOC_PROCEDIMENTO, u"CADASTRO CLIENTE"_s);
    EXPECT_EQ(t.LBLPRC, u"100"_s);
    EXPECT_EQ(t.LBLPSE, u""_s);
    EXPECT_EQ(itens(t.CMBPROCESSOS), (QStringList{u"CRS01-CONSULTAR CLIENTE"_s, u"IRS01-CADASTRAR CLIENTE"_s}));

    // A process with two reports shows them; one with none hides the frame.
    escolher(t.CMBPROCESSOS, u"IRS01-CADASTRAR CLIENTE"_s);
    EXPECT_EQ(t.LBLPSE, u"19"_s);
    EXPECT_TRUE(t.FRARELATORIO->isVisible());
    EXPECT_EQ(itens(t.CMBRELATORIO), (QStringList{u"LISTA DE CLIENTES"_s, u"ETIQUETAS DE CLIENTES"_s}));
    escolher(t.CMBPROCESSOS, u"CRS01-CONSULTAR CLIENTE"_s);
    EXPECT_FALSE(t.FRARELATORIO->isVisible());

    // Another option keeps the mode; cancel restores the screen's own procedure.
    escolher(t.CMBSEL, u"OUTRA OPCAO"_s);
    EXPECT_EQ(t.LBLPROCESSO, u"IDENTIFICAR"_s);
    EXPECT_EQ(t.LBLPRC, u"100"_s);
    QTest::mouseClick(t.BTCANCELAR, Qt::LeftButton);
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_EQ(t.LBLPRC, u"145"_s);
    EXPECT_FALSE(t.TABGERAL->isVisible());

    escolher(t.CMBSEL, u"DCAD-ETIQUETAS"_s);
    EXPECT_TRUE(t.TABGERAL->TabVisible(2));
    EXPECT_FALSE(t.TABGERAL->TabVisible(0));
    EXPECT_EQ(t.TABGERAL->Tab(), 2);

    // Names repeat in other branches of the tree: each pick keeps the row of its own branch.
    sql("INSERT INTO korvande_doc_ast_topico (TOP, AST, NOME_TOPICO, SIT_REG) VALUES (21, 2, 'CLIENTES', 'E')");
    sql("INSERT INTO korvande_doc_ast_procedimento (PRC, TOP, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES (210, 21, 'CADASTRO CLIENTE', 301, 'E')");
    sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (60, 210, 'IRS01-CADASTRAR CLIENTE', 'E')");
    escolher(t.CMBSEL, u"DPSE-ARVORE DOS PROCESSOS"_s);
    escolher(t.CMBDOC_AST, u"FINANÇAS"_s);
    escolher(t.CMBDOC_TOPICO, u"CLIENTES"_s);
    EXPECT_EQ(t.LBLTOP->text(), u"21"_s);
    escolher(t.CMBDOC_PROCEDIMENTO, u"CADASTRO CLIENTE"_s);
    EXPECT_EQ(t.LBLPRC, u"210"_s);
    EXPECT_EQ(itens(t.CMBPROCESSOS), QStringList{u"IRS01-CADASTRAR CLIENTE"_s});
    escolher(t.CMBPROCESSOS, u"IRS01-CADASTRAR CLIENTE"_s);
    EXPECT_EQ(t.LBLPSE, u"60"_s);
    EXPECT_FALSE(t.FRARELATORIO->isVisible());  // the reports of process 19 are not this one's
}

TEST_P(Manual, RevisionDashboardByModule) {
    sql("DELETE FROM korvande18_formulario");
    // Module 1: 3 forms, 1 marked; module 18: 8 forms, 1 marked; module 3:
    // 1 form, marked only in lower case; rows that count nowhere.
    int cfs = 1;
    auto forma = [&](const char *cms, const char *rev, const char *sit = "E") {
        sql(QStringLiteral("INSERT INTO korvande18_formulario (CFS, FORMULARIO, CMS, REV19, SIT_REG) VALUES (?, ?, %1, ?, ?)")
                .arg(QLatin1String(cms)),
            {cfs, QStringLiteral("F%1").arg(cfs), rev ? QVariant(QString::fromLatin1(rev)) : QVariant(), QString::fromLatin1(sit)});
        ++cfs;
    };
    forma("1", "OK");
    forma("1", "ok");
    forma("1", nullptr);
    forma("3", " OK");
    for (int i = 0; i < 8; ++i) forma("18", i == 0 ? "OK" : "OK ");
    forma("19", "OK");
    forma("NULL", "OK");
    forma("1", "OK", "X");
    auto &t = abrir();
    escolher(t.CMBSEL, u"DFRM-NIVEL DOS FORMULARIOS"_s);
    EXPECT_TRUE(t.TABGERAL->TabVisible(1));
    EXPECT_EQ(t.TABGERAL->Tab(), 1);
    EXPECT_EQ(t.TABFORMULARIO->Tab(), 0);
    EXPECT_EQ(t.LBLTOTALFORMULARIO->text(), u"12"_s);
    EXPECT_EQ(t.LBLTOTALREV18->text(), u"2"_s);
    EXPECT_EQ(t.LBLpTOTALREV18->text(), u"16,67"_s);
    EXPECT_EQ(t.LBLpTOTALFORN->text(), u"100 %"_s);
    EXPECT_EQ(t.LBLTOTALREV20->text(), u""_s);
    EXPECT_EQ(t.LBLFORN[0]->text(), u"3"_s);
    EXPECT_EQ(t.LBLREV18[0]->text(), u"1"_s);
    EXPECT_EQ(t.LBLpFORN[0]->text(), u"25,00"_s);
    EXPECT_EQ(t.LBLpREV18[0]->text(), u"8,33"_s);
    EXPECT_EQ(t.LBLpMODULO[0]->text(), u"33,33"_s);
    EXPECT_EQ(t.LBLFORN[2]->text(), u"1"_s);
    EXPECT_EQ(t.LBLREV18[2]->text(), u"0"_s);
    EXPECT_EQ(t.LBLFORN[17]->text(), u"8"_s);
    EXPECT_EQ(t.LBLREV18[17]->text(), u"1"_s);
    EXPECT_EQ(t.LBLpMODULO[17]->text(), u"12,00"_s);  // 12.5 goes to the even 12
    EXPECT_EQ(t.LBLpFORN[17]->text(), u"67,00"_s);    // 66.67
    EXPECT_EQ(t.LBLFORN[1]->text(), u"0"_s);
    EXPECT_EQ(t.LBLpMODULO[1]->text(), u"0,00"_s);
    EXPECT_EQ(t.LBLREV19[0]->text(), u""_s);
    // The whole row is read and counted here.
    EXPECT_EQ(TEXTO_SQL, u"SELECT  * from korvande18_formulario WHERE SIT_REG='E'"_s);
    // Every caption and value in bold MS Sans Serif of 9.75 points; the column titles and
    // the "MODULO %    " box in the highlight colour, on no background.
    const QStringList titulos{u"MODULO TOTAL FORMULARIO       "_s, u"REV19OK      "_s, u"REV20OK      "_s,
                              u"MODULO %    "_s};
    int nTitulos = 0;
    for (QGroupBox *q : {t.FRAFORMULARIO_STATUS, t.FRAFORMULARIO_STATUS110, t.FRAFORMULARIO_STATUS1120})
        for (QLabel *l : q->findChildren<QLabel *>()) {
            SCOPED_TRACE(l->text().toStdString() + " " + l->objectName().toStdString());
            EXPECT_TRUE(l->font().bold());
            EXPECT_DOUBLE_EQ(l->font().pointSizeF(), 9.75);
            EXPECT_EQ(l->font().families().value(0), u"MS Sans Serif"_s);
            if (!titulos.contains(l->text())) continue;
            ++nTitulos;
            EXPECT_EQ(l->palette().color(l->foregroundRole()), t.palette().color(QPalette::Highlight));
            EXPECT_FALSE(l->autoFillBackground());
            EXPECT_FALSE(l->styleSheet().contains(u"background"_s));
        }
    EXPECT_EQ(nTitulos, 3 + 1 + 2 * 4);
    // The inner strip at 120, 480 of the main strip, the totals frame at
    // 120, 360 of the inner one (as near as the pages under the tabs allow),
    // each whole inside its page.
    QApplication::processEvents();
    auto perto = [](QWidget *w, QWidget *aba, int l, int t) {
        const QPoint p = w->mapTo(aba, QPoint(0, 0));
        EXPECT_LE(qAbs(p.x() - kit::px(l)), 3) << w->objectName().toStdString();
        EXPECT_LE(qAbs(p.y() - kit::px(t)), 3) << w->objectName().toStdString();
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << w->objectName().toStdString();
    };
    perto(t.TABFORMULARIO, t.TABGERAL, 120, 480);
    perto(t.FRAFORMULARIO_STATUS, t.TABFORMULARIO, 120, 360);

    // No counted form: every share shows zero.
    sql("DELETE FROM korvande18_formulario");
    QTest::mouseClick(t.BTCANCELAR, Qt::LeftButton);
    escolher(t.CMBSEL, u"DFRM-NIVEL DOS FORMULARIOS"_s);
    EXPECT_EQ(t.LBLTOTALFORMULARIO->text(), u"0"_s);
    EXPECT_EQ(t.LBLpFORN[0]->text(), u"0,00"_s);
    EXPECT_EQ(t.LBLpTOTALREV18->text(), u"0,00"_s);
}

TEST_P(Manual, CoversPrintThePathAndTheLevelBelow) {
    auto &t = arvore();
    QTest::mouseClick(t.BTimprPRC, Qt::LeftButton);
    EXPECT_EQ(t.LBLPRINT, u"HP"_s);
    EXPECT_EQ(dispositivoEscolhido(), u"HP"_s);
    EXPECT_EQ(dlg->textos().last(), u"RELATORIO IMPRESSO COM SUCESSO"_s);
    EXPECT_EQ(impressora->documentos, 1);
    const QStringList l = paginas();
    EXPECT_EQ(l[1], u"KORVANDE 18"_s);
    EXPECT_TRUE(l.contains(u"DPRC-PROCEDIMENTOS DO SISTEMA KORVANDE"_s));
    EXPECT_TRUE(l.contains(u"AST  1"_s));
    EXPECT_TRUE(l.contains(u"CADASTROS"_s));
    EXPECT_TRUE(l.contains(u"PRC  100"_s));
    EXPECT_TRUE(l.contains(u"19     IRS01-CADASTRAR CLIENTE"_s));
    EXPECT_TRUE(l.contains(u"32     CRS01-CONSULTAR CLIENTE"_s));
    EXPECT_FALSE(impressora->paisagem());

    // The process cover reads nothing and ends with the process block.
    impressora->itens.clear();
    QTest::mouseClick(t.BTimprPSE, Qt::LeftButton);
    const QStringList p = paginas();
    EXPECT_TRUE(p.contains(u"PSE  19"_s));
    EXPECT_TRUE(p.last().startsWith(u"---"_s));
    EXPECT_EQ(p[p.size() - 2], u"IRS01-CADASTRAR CLIENTE"_s);

    // The subject cover lists the topics.
    impressora->itens.clear();
    QTest::mouseClick(t.BTimprAST, Qt::LeftButton);
    EXPECT_TRUE(paginas().contains(u"10   CLIENTES"_s));
    EXPECT_TRUE(paginas().contains(u"TOPICOS"_s) || paginas().join('|').contains(u"TOPICOS"_s));

    // The topic table button prints nothing; a computer without printers
    // prints anyway and still reports.
    const int docs = impressora->documentos;
    QTest::mouseClick(t.BTimprTABTOP, Qt::LeftButton);
    EXPECT_EQ(impressora->documentos, docs);
    cudru = QStringLiteral("4");
    QTest::mouseClick(t.BTimprTOP, Qt::LeftButton);
    EXPECT_EQ(t.LBLPRINT, u"INDISPONIVEL"_s);
    EXPECT_EQ(impressora->documentos, docs + 1);
    EXPECT_TRUE(paginas().join('|').contains(u"100    CADASTRO CLIENTE"_s));
}

// A workstation without printer settings ("INDISPONIVEL") prints on the
// printer that was current, covers and report lists alike, and reports
// success; the labels' printer chosen before stays the current one.
TEST_P(Manual, AComputerWithoutPrinterSettingsPrintsOnTheCurrentPrinter) {
    auto &t = arvore();
    SELECIONAR_IMPRESSORA(u"zebra"_s);
    ASSERT_EQ(dispositivoEscolhido(), u"ZEBRA"_s);
    cudru = QStringLiteral("4");
    const struct {
        QPushButton *botao;
        int documentos;
        QStringList mensagens;
    } casos[] = {
        {t.BTimprPSE, 1, {u"RELATORIO IMPRESSO COM SUCESSO"_s}},
        {t.BTimprTABPRC, 1, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.botao->objectName().toStdString());
        dlg->limpar();
        QTest::mouseClick(c.botao, Qt::LeftButton);
        EXPECT_EQ(t.LBLPRINT, u"INDISPONIVEL"_s);
        EXPECT_EQ(dispositivoEscolhido(), u"ZEBRA"_s);
        EXPECT_EQ(impressora->documentos, c.documentos);
        EXPECT_EQ(dlg->textos(), c.mensagens);
    }
}

// The workstation's code goes to the printer look-up as a 16-bit number: a
// code that is none fails the print button, which ends in its handler with
// nothing printed.
TEST_P(Manual, AComputerCodeThatIsNoNumberFailsThePrintButton) {
    auto &t = arvore();
    const struct {
        const char *codigo;
        QPushButton *botao;
        const char *local, *rotina;
    } casos[] = {{"PC", t.BTimprAST, "S-0145-00015", "BTimprAST_Click"},
                 {"70000", t.BTimprTABPSE, "S-0145-00022", "BTimprTABPSE_Click"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo);
        cudru = QString::fromLatin1(c.codigo);
        LOCAL_ERRO.clear();
        EXPECT_THROW(c.botao->click(), ProgramaEncerrado);
        EXPECT_EQ(LOCAL_ERRO, QString::fromLatin1(c.local));
        EXPECT_EQ(ROTINA_ERRO, QString::fromLatin1(c.rotina));
        EXPECT_EQ(impressora->documentos, 0);
    }
}

// A level picked again offers no print of the levels below it until they are
// picked again: their codes still name the earlier choices, so a cover would
// print the new path with the topic's procedures, or the procedure's
// processes, of another branch of the tree.
TEST_P(Manual, APickAgainOffersNoPrintOfTheLevelsBelowUntilPickedAgain) {
    auto &t = arvore();
    escolher(t.CMBDOC_AST, u"FINANÇAS"_s);
    EXPECT_TRUE(t.BTimprAST->isVisible());
    EXPECT_TRUE(t.FRATOPICO->isVisible());
    EXPECT_FALSE(t.BTimprTOP->isVisible());
    EXPECT_FALSE(t.BTimprTABTOP->isVisible());

    escolher(t.CMBDOC_TOPICO, u"CONTAS"_s);
    EXPECT_TRUE(t.BTimprTOP->isVisible());
    EXPECT_TRUE(t.FRAPROCEDIMENTO->isVisible());
    EXPECT_FALSE(t.BTimprPRC->isVisible());
    EXPECT_FALSE(t.BTimprTABPRC->isVisible());

    escolher(t.CMBDOC_PROCEDIMENTO, u"CONTAS A PAGAR"_s);
    EXPECT_TRUE(t.BTimprPRC->isVisible());
    EXPECT_TRUE(t.FRAPROCESSOS->isVisible());
    EXPECT_FALSE(t.BTimprPSE->isVisible());
    EXPECT_FALSE(t.BTimprTABPSE->isVisible());

    // The topic cover of the new branch lists its own procedures.
    QTest::mouseClick(t.BTimprTOP, Qt::LeftButton);
    const QString capa = paginas().join('|');
    EXPECT_TRUE(capa.contains(u"200    CONTAS A PAGAR"_s));
    EXPECT_FALSE(capa.contains(u"CADASTRO CLIENTE"_s));

    // The tree started again (another option, or cancel and the tree's
    // option) refills the subjects with no choice: no cover of the old
    // subject is offered under an empty name.
    escolher(t.CMBSEL, u"OUTRA OPCAO"_s);
    EXPECT_EQ(t.CMBDOC_AST->currentText(), u""_s);
    EXPECT_FALSE(t.BTimprAST->isVisible());
    EXPECT_FALSE(t.BTimprTABAST->isVisible());
    escolher(t.CMBDOC_AST, u"CADASTROS"_s);
    EXPECT_TRUE(t.BTimprAST->isVisible());
}

// A computer without a printer for documents prints them into a PDF, and
// the success message says where the file went.
TEST_P(Manual, APrintIntoAPdfSaysWhereTheFileIs) {
    QTemporaryDir pasta;
    setPastaDocumentos(pasta.path());
    setAbridorArquivos([](const QString &) { return true; });
    auto &t = arvore();
    setImpressoraAtual(nullptr);
    setListaImpressoras([] { return QStringList{}; });
    cudru = QStringLiteral("4");
    QTest::mouseClick(t.BTimprPSE, Qt::LeftButton);
    const QString msg = dlg->textos().last();
    setAbridorArquivos(nullptr);
    setPastaDocumentos(QString());
    EXPECT_EQ(t.LBLPRINT, u"INDISPONIVEL"_s);
    EXPECT_TRUE(msg.startsWith(u"RELATORIO IMPRESSO COM SUCESSO\n\nARQUIVO GRAVADO EM:\n"_s)) << msg.toStdString();
    EXPECT_TRUE(msg.contains(QDir::toNativeSeparators(pasta.path()))) << msg.toStdString();
}

TEST_P(Manual, LongNamesPrintSmallerOnTheProcedureCover) {
    const QString cinquenta(50, QLatin1Char('P')), cinquentaEUm(51, QLatin1Char('Q'));
    sql("UPDATE korvande_doc_ast_procedimento SET NOME_PROCEDIMENTO = ? WHERE PRC = 100", {cinquentaEUm});
    sql("UPDATE korvande_doc_pse_processo SET SEL = ? WHERE PSE = 19", {cinquenta});
    sql("UPDATE korvande_doc_pse_processo SET SEL = NULL WHERE PSE = 32");
    auto &t = abrir();
    escolher(t.CMBSEL, u"DPSE-ARVORE DOS PROCESSOS"_s);
    escolher(t.CMBDOC_AST, u"CADASTROS"_s);
    escolher(t.CMBDOC_TOPICO, u"CLIENTES"_s);
    escolher(t.CMBDOC_PROCEDIMENTO, cinquentaEUm);
    QTest::mouseClick(t.BTimprPRC, Qt::LeftButton);
    int nome = 0, processo = 0, pse19 = 0, pse32 = 0;
    for (const auto &i : impressora->itens) {
        if (i.texto == cinquentaEUm) nome = i.pontos;
        if (i.texto == cinquenta) processo = i.pontos;
        if (i.texto == u"19"_s) pse19 = i.pontos;
        if (i.texto == u"32"_s) ++pse32;
    }
    EXPECT_EQ(nome, 14);
    EXPECT_EQ(processo, 16);
    EXPECT_EQ(pse19, 16);
    EXPECT_EQ(pse32, 0);  // a process without option text prints nothing
}

TEST_P(Manual, SubjectsTableBreaksAfterNinetyFiveRows) {
    sql("DELETE FROM korvande_doc_ast");
    for (int i = 1; i <= 97; ++i)
        sql("INSERT INTO korvande_doc_ast (AST, LAST, ASSUNTO, SIT_REG) VALUES (?, ?, ?, 'E')",
            {i, QStringLiteral("L%1").arg(i), QStringLiteral("ASSUNTO %1").arg(i)});
    auto &t = abrir();
    escolher(t.CMBSEL, u"DPSE-ARVORE DOS PROCESSOS"_s);
    QTest::mouseClick(t.BTimprTABAST, Qt::LeftButton);
    EXPECT_EQ(impressora->paginasTerminadas, 1);
    EXPECT_EQ(t.PAGINA, 2);
    int ultimaPagina = 0;
    for (const auto &i : impressora->itens)
        if (i.texto == u"ASSUNTO 96"_s) ultimaPagina = i.pagina;
    EXPECT_EQ(ultimaPagina, 2);
    const QString texto = paginas().join('\n');
    EXPECT_TRUE(texto.contains(u"DPS-001-AST-GERAL"_s));
    EXPECT_TRUE(texto.contains(u"Pág .: 2"_s));
}

TEST_P(Manual, ReportsOfAProcessTheirListsAndLabels) {
    // Retired reports, each with a list of its own: one under a lower key and
    // the same name as a live report, one whose name no live report carries.
    sql("INSERT INTO korvande_doc_relatorio (cREL, RELATORIO, SIT_REG) VALUES (5, 'LISTA DE CLIENTES', 'X')");
    sql("INSERT INTO korvande_doc_relatorio (cREL, RELATORIO, SIT_REG) VALUES (6, 'CLIENTES ANTIGOS', 'X')");
    for (const char *r : {"('R05', 5, 'CLIENTES VELHOS', 'LST-VELHA', NULL, 'E')",
                          "('R06', 6, 'CLIENTES ANTIGOS', 'LST-ANTIGA', NULL, 'E')"})
        sql(QStringLiteral("INSERT INTO korvande_doc_relatorio_rps (dRS, cREL, NOME_REL, PRINT, AGRUPADA_POR, SIT_REG) "
                           "VALUES ") + QLatin1String(r));
    // A live report of another process under a lower key and the same name, with a
    // list of the same print code.
    sql("INSERT INTO korvande_doc_relatorio (cREL, RELATORIO, SIT_REG) VALUES (4, 'LISTA DE CLIENTES', 'E')");
    sql("INSERT INTO korvande_doc_relatorio_pse (PSE, cREL, SIT_REG) VALUES (32, 4, 'E')");
    sql("INSERT INTO korvande_doc_relatorio_rps (dRS, cREL, NOME_REL, PRINT, AGRUPADA_POR, SIT_REG) "
        "VALUES ('R04', 4, 'OUTRA LISTA', 'LST-CIDADE', NULL, 'E')");
    sql("UPDATE korvande_doc_relatorio_rps SET ID = ID + 100 WHERE cREL = 7");
    auto &t = arvore();
    // Only a pick from a list chooses a report or its printed list.
    nadaForaDaLista(t, t.CMBRELATORIO, u"LISTA DE CLIENTES"_s);
    escolher(t.CMBRELATORIO, u"LISTA DE CLIENTES"_s);
    EXPECT_EQ(t.LBLcREL->text(), u"7"_s);
    nadaForaDaLista(t, t.CMBRPS, u"LST-CIDADE"_s);
    EXPECT_TRUE(t.LBLcREL->isVisible());
    EXPECT_EQ(itens(t.CMBRPS), (QStringList{u"LST-NOME"_s, u"LST-CIDADE"_s}));
    EXPECT_TRUE(t.BTRPS->isVisible());
    // The code of a printed list goes by its print code alone: a print code that a
    // list of another report also carries shows the first such list's code.
    escolher(t.CMBRPS, u"LST-CIDADE"_s);
    // The first row the server returns: no order is asked for.
    EXPECT_TRUE(TEXTO_SQL.contains(u"korvande_doc_relatorio_rps"_s)) << TEXTO_SQL.toStdString();
    EXPECT_FALSE(TEXTO_SQL.contains(u"ORDER BY"_s, Qt::CaseInsensitive)) << TEXTO_SQL.toStdString();
    EXPECT_EQ(t.LBLIDprint->text(), u"R04"_s);
    EXPECT_TRUE(t.LBLIDprint->isVisible());
    // A report without printed lists keeps its key and hides the lists.
    escolher(t.CMBRELATORIO, u"ETIQUETAS DE CLIENTES"_s);
    EXPECT_EQ(t.LBLcREL->text(), u"8"_s);
    EXPECT_FALSE(t.CMBRPS->isVisible());
    EXPECT_FALSE(t.BTRPS->isVisible());
    EXPECT_FALSE(t.LBLIDprint->isVisible());
    // A name found only on a retired row is not in the catalogue.
    t.CMBRELATORIO->addItem(u"CLIENTES ANTIGOS"_s);
    escolher(t.CMBRELATORIO, u"CLIENTES ANTIGOS"_s);
    EXPECT_EQ(t.LBLcREL->text(), u"0"_s);
    EXPECT_FALSE(t.LBLcREL->isVisible());
    EXPECT_FALSE(t.CMBRPS->isVisible());
    EXPECT_FALSE(t.BTRPS->isVisible());

    QTest::mouseClick(t.BTRELATORIO, Qt::LeftButton);
    QString texto = paginas().join('\n');
    EXPECT_TRUE(texto.contains(u"RELATORIOS KORVANDE"_s));
    EXPECT_TRUE(texto.contains(u"7      LISTA DE CLIENTES"_s));
    EXPECT_TRUE(texto.contains(u"8      ETIQUETAS DE CLIENTES"_s));

    escolher(t.CMBRELATORIO, u"LISTA DE CLIENTES"_s);
    impressora->itens.clear();
    QTest::mouseClick(t.BTRPS, Qt::LeftButton);
    texto = paginas().join('\n');
    EXPECT_TRUE(texto.contains(u"RELATORIO - 7 - LISTA DE CLIENTES"_s));
    EXPECT_TRUE(texto.contains(u"R01    LST-NOME-  CLIENTES POR NOME\n"_s));
    EXPECT_TRUE(texto.contains(u"R02    LST-CIDADE-  CLIENTES POR CIDADE-  CIDADE"_s));
    EXPECT_EQ(dlg->textos().last(), u"RELATORIO IMPRESSO COM SUCESSO"_s);

    // Labels go to the label printer; the ASF name's size follows its length.
    const struct {
        int tamanho;
        int pontos;
    } casos[] = {{40, 12}, {41, 10}, {46, 10}, {47, 9}};
    for (const auto &c : casos) {
        t.TXTASF->setText(QStringLiteral("ASF-01"));
        t.TXTNOME_ASF->setText(QString(c.tamanho, QLatin1Char('N')));
        impressora->itens.clear();
        QTest::mouseClick(t.BTETQASF, Qt::LeftButton);
        EXPECT_EQ(dispositivoEscolhido(), u"ZEBRA"_s);
        EXPECT_EQ(dlg->textos().last(), u"ETIQUETA IMPRESSO COM SUCESSO"_s);
        for (const auto &i : impressora->itens) {
            if (i.texto == u"ASF-01"_s) EXPECT_EQ(i.pontos, 48);
            if (i.texto.startsWith(u'N')) EXPECT_EQ(i.pontos, c.pontos) << c.tamanho;
        }
    }
    t.TXTPASTA->setText(QStringLiteral("ab12"));
    t.TXTQTDPASTA->setText(QStringLiteral("3"));
    impressora->itens.clear();
    QTest::mouseClick(t.BTETIQUETA, Qt::LeftButton);
    EXPECT_EQ(paginas(), (QStringList{u""_s, u"ab12"_s, u""_s, u"3"_s}));
}

// The labels go out on the label printer's own paper; the covers, lists
// and the subjects table set A4, also on the printer a label left current.
TEST_P(Manual, LabelsOnThePrintersOwnPaperTheRestOnA4) {
    auto &t = arvore();
    escolher(t.CMBRELATORIO, u"LISTA DE CLIENTES"_s);
    t.TXTPASTA->setText(QStringLiteral("ab12"));
    t.TXTASF->setText(QStringLiteral("ASF-01"));
    cudru = QStringLiteral("4");  // no printer settings: the current printer stays
    const struct {
        QPushButton *botao;
        Impressora::Papel papel;
    } casos[] = {{t.BTETIQUETA, Impressora::Papel::DaImpressora}, {t.BTimprPSE, Impressora::Papel::A4},
                 {t.BTETQASF, Impressora::Papel::DaImpressora},   {t.BTimprTABAST, Impressora::Papel::A4},
                 {t.BTETIQUETA, Impressora::Papel::DaImpressora}, {t.BTRELATORIO, Impressora::Papel::A4},
                 {t.BTETIQUETA, Impressora::Papel::DaImpressora}, {t.BTRPS, Impressora::Papel::A4}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.botao->objectName().toStdString());
        QTest::mouseClick(c.botao, Qt::LeftButton);
        EXPECT_EQ(impressora->papel(), c.papel);
    }
}

TEST_P(Manual, AListWithNothingToPrintEndsOnItsOwnSeparator) {
    auto &t = arvore();
    escolher(t.CMBRELATORIO, u"LISTA DE CLIENTES"_s);
    // Nothing left to list: the attached reports lose their keys, the report its lists.
    sql("UPDATE korvande_doc_relatorio_pse SET cREL = NULL");
    sql("UPDATE korvande_doc_relatorio_rps SET SIT_REG = 'X'");
    const struct {
        QPushButton *b;
        qsizetype linhas;  // the head, then the closing separator on a line of its own
    } casos[] = {{t.BTRELATORIO, 28}, {t.BTRPS, 25}};
    for (const auto &c : casos) {
        impressora->itens.clear();
        QTest::mouseClick(c.b, Qt::LeftButton);
        const QStringList l = paginas();
        ASSERT_EQ(l.size(), c.linhas) << l.join('\n').toStdString();
        EXPECT_TRUE(l.at(l.size() - 2).startsWith(u"---"_s));
        EXPECT_TRUE(l.last().startsWith(u"---"_s));
    }
}

TEST_P(Manual, LabelFramesAsDrawn) {
    auto &t = abrir();
    const struct {
        QWidget *w;
        int l, tp, lar, alt;
    } casos[] = {{t.OPTQTDE, 360, 1680, 1815, 255}, {t.OPTUNICA, 360, 2040, 1695, 195},
                 {t.TXTPASTA, 360, 960, 1815, 495}, {t.TXTQTDPASTA, 360, 2760, 1695, 495},
                 {t.TXTASF, 360, 960, 3375, 495},   {t.TXTNOME_ASF, 240, 1920, 5175, 495},
                 {t.TXTDETALHEAFS, 240, 2760, 5175, 495}};
    for (const auto &c : casos)
        EXPECT_EQ(c.w->geometry(), QRect(kit::px(c.l), kit::px(c.tp), kit::px(c.lar), kit::px(c.alt))) << c.l << ' ' << c.tp;
    EXPECT_TRUE(t.OPTQTDE->isChecked());
    // The five label boxes type in MS Sans Serif, 13.5 points, bold.
    for (QLineEdit *e : {t.TXTPASTA, t.TXTQTDPASTA, t.TXTASF, t.TXTNOME_ASF, t.TXTDETALHEAFS}) {
        EXPECT_EQ(e->font().families().value(0), u"MS Sans Serif"_s) << e->objectName().toStdString();
        EXPECT_DOUBLE_EQ(e->font().pointSizeF(), 13.5);
        EXPECT_TRUE(e->font().bold());
    }
}

KORV_NOS_DOIS_MOTORES(Manual);

}  // namespace
