// The supervisor's desk: error search grids, protocols raised on errors,
// positions and conclusion, the PDS road and the printed documents.
#include "fixture.h"
#include "core/alteracao.h"
#include "core/contador_geral.h"
#include "platform/area_trabalho.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "ui/arvore_processos.h"
#include "servicedesk/dsic.h"
#include "servicedesk/dsic_dados.h"
#include "core/banco.h"
#include "core/transacao_repetida.h"
#include "support/impasse.h"
#include "support/ordem_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace korv;

namespace {

class Desk : public teste::DeskTeste {
protected:
    void SetUp() override {
        DeskTeste::SetUp();
        if (IsSkipped()) return;
        // A small catalogue branch and three recorded errors, one closed.
        sql("INSERT INTO korvande_doc_ast (AST, ASSUNTO, SIT_REG) VALUES (77, 'ASSUNTO S', 'E')");
        sql("INSERT INTO korvande_doc_ast_topico (TOP, AST, NOME_TOPICO, SIT_REG) VALUES (7701, 77, 'TOPICO T', 'E')");
        sql("INSERT INTO korvande18_formulario (CFS, FORMULARIO, CMS, SIT_REG) VALUES (700, 'SIS_FRMTESTE', 2, 'E')");
        sql("INSERT INTO korvande_doc_ast_procedimento (PRC, TOP, NOME_PROCEDIMENTO, CFS, SIT_REG) "
            "VALUES (77, 7701, 'XYZ', 700, 'E')");
        sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, IDPSE, SIT_REG) VALUES (7001, 77, 'ABC', 1, 'E')");
        e1 = erro("S-0700-00001", "CARREGAR_GRIDERRO", 7001, 975, "2026-03-10");
        e2 = erro("S-0700-00002", "MOSTRAR_DADOS", 99999, 975, "2026-03-11");
        e3 = erro("S-0700-00003", "GRAVAR", 7001, 999, "2026-03-12");
        ocorrencia(e1, "PC-A", ana, "2026-03-10");
        ocorrencia(e1, "PC-B", beto, "2026-03-16");
        ocorrencia(e3, "PC-A", ana, "2026-03-12");
    }
    qint64 erro(const char *cod, const char *rotina, int pse, int sps, const char *dia) {
        sql("INSERT INTO KORVANDE_ERRO (COD_ERRO, PSE, PRC, CMS, ERRO, QTDE, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
            "VALUES (?, ?, 77, 2, ?, 1, ?, ?, '10:00:00', ?, 'E')",
            {QString::fromUtf8(cod), pse, QString::fromUtf8(rotina), ana, QString::fromUtf8(dia), sps});
        return db().ultimoId();
    }
    void ocorrencia(qint64 nr, const char *pc, qint32 cus, const char *dia) {
        sql("INSERT INTO KORVANDE_ERRO_RELDETALHE (NR_ERRO, COMPUTADOR, CUS, USUARIO, DT_EM, HR_EM, SIT_REG) "
            "VALUES (?, ?, ?, 'ALGUEM', ?, '09:30:00', 'E')",
            {nr, QString::fromUtf8(pc), cus, QString::fromUtf8(dia)});
    }
    // The catalogue branch of the set-up picked down to one of its processes.
    void escolherProcesso(SIS_FRMDSIC &d, const char *processo) {
        d.CMBDOC_AST->setCurrentText(QStringLiteral("ASSUNTO S"));
        d.ARVORE->CMBDOC_AST_Click();
        d.CMBDOC_TOPICO->setCurrentText(QStringLiteral("TOPICO T"));
        d.ARVORE->CMBDOC_TOPICO_Click();
        d.CMBDOC_PROCEDIMENTO->setCurrentText(QStringLiteral("XYZ"));
        d.ARVORE->CMBDOC_PROCEDIMENTO_Click();
        d.CMBPROCESSOS->setCurrentText(QString::fromUtf8(processo));
        d.ARVORE->CMBPROCESSOS_Click();
    }
    void operacao(SIS_FRMDSIC &d, int pse) {
        const int i = d.CMBSEL->findText(valor("SELECT SEL FROM korvande_doc_pse_processo WHERE PSE = ?", {pse}).toString());
        ASSERT_GE(i, 0);
        d.CMBSEL->setCurrentIndex(i);
        d.CMBSEL_Click();
    }
    int linhaDoErro(SIS_FRMDSIC &d, qint64 nr) {
        for (int r = 1; r < d.GRIDERRO->Rows(); ++r)
            if (d.GRIDERRO->TextMatrix(r, 0) == QString::number(nr)) return r;
        return -1;
    }
    void pesquisarModulo(SIS_FRMDSIC &d) {
        d.CMBMODULOKORVANDE->setCurrentText(QStringLiteral("ESTOQUE"));
        d.CMBMODULOKORVANDE_Click();
        d.BTPESQUISAR_Click();
    }
    qint64 e1 = 0, e2 = 0, e3 = 0;
};

TEST_P(Desk, ErrorSearchListsOpenErrorsWithTheirCatalogueCells) {
    SIS_FRMDSIC &d = tela<SIS_FRMDSIC>();
    operacao(d, 5451);
    EXPECT_EQ(d.LBLPROCESSO, "PESQUISAR");
    EXPECT_EQ(d.LBLOPERACAO->text(), u"CONTROLE DE CORREÇOES DO SISTEMA KORVANDE"_s);
    pesquisarModulo(d);
    ASSERT_EQ(d.GRIDERRO->Rows(), 3);  // the closed error is left out
    EXPECT_EQ(linhaDoErro(d, e3), -1);
    const int r = linhaDoErro(d, e1);
    ASSERT_GT(r, 0);
    EXPECT_EQ(d.GRIDERRO->TextMatrix(r, 1), "S-0700-00001");
    EXPECT_EQ(d.GRIDERRO->TextMatrix(r, 3), "10/03/2026");
    EXPECT_EQ(d.GRIDERRO->TextMatrix(r, 6), "ESTOQUE");
    EXPECT_EQ(d.GRIDERRO->TextMatrix(r, 7), "SIS_FRMTESTE");
    EXPECT_EQ(d.GRIDERRO->TextMatrix(r, 8), "7001-ABC");
    EXPECT_EQ(d.GRIDERRO->TextMatrix(r, 9), "0077-XYZ");
    EXPECT_EQ(d.GRIDERRO->TextMatrix(r, 10), "7701-TOPICO T");
    EXPECT_EQ(d.GRIDERRO->TextMatrix(r, 11), "0077-ASSUNTO S");
    EXPECT_EQ(d.GRIDERRO->TextMatrix(r, 12), u"ERRO DE SISTEMA -AGUARDA POSIÇÃO TECNICA"_s);
    // An error whose process is not in the catalogue has empty catalogue cells.
    const int r2 = linhaDoErro(d, e2);
    EXPECT_EQ(d.GRIDERRO->TextMatrix(r2, 8), "");
    EXPECT_EQ(d.LBLITENSELECIONADOS->text(), "Foram selecionados >> 2 Items");
    EXPECT_FALSE(d.BTIMPRIMIR->isHidden());
    EXPECT_TRUE(d.BTPESQUISAR->isHidden());

    // The error text is matched whole.
    d.TXTCODIGOERRO->setText(QStringLiteral("CARREGAR"));
    d.BTPESQUISAR_Click();
    EXPECT_EQ(dlg->textos().last(), u"Não ocorreu Seleção de Dados !"_s);
    EXPECT_EQ(d.GRIDERRO->Rows(), 1);
    EXPECT_FALSE(d.GRIDERRO->isEnabled());

    // A click on an error shows it with its occurrences.
    d.TXTCODIGOERRO->clear();
    d.BTPESQUISAR_Click();
    d.GRIDERRO->setRow(linhaDoErro(d, e1));
    d.GRIDERRO_Click();
    EXPECT_EQ(d.LBLPROCESSO, "SEL_ERRO");
    EXPECT_EQ(d.LBLCOD_ERRO->text(), "S-0700-00001");
    // The protocol's detail comes first in the tab order, not focused.
    EXPECT_TRUE(teste::primeiroNaOrdemDaJanela(d.TXTDETALHE_DSIC));
    EXPECT_NE(d.focusWidget(), d.TXTDETALHE_DSIC);
    ASSERT_EQ(d.GRIDDETALHE_ERRO->Rows(), 3);
    EXPECT_EQ(d.GRIDDETALHE_ERRO->TextMatrix(1, 8), "7001-ABC");
    EXPECT_EQ(d.GRIDDETALHE_ERRO->TextMatrix(1, 9), "77-XYZ");
    EXPECT_EQ(d.GRIDDETALHE_ERRO->TextMatrix(1, 6).section(QLatin1Char('-'), 1), "ALGUEM");
    // The error's tab names who met it, with the day and the time.
    EXPECT_EQ(d.TABGERAL->Tab(), 4);
    auto *campos = qobject_cast<QFormLayout *>(d.FRACES->layout());
    ASSERT_TRUE(campos);
    QLabel *emissor = nullptr;
    for (int i = 0; i < campos->rowCount(); ++i) {
        auto *rotulo = campos->itemAt(i, QFormLayout::LabelRole);
        auto *campo = campos->itemAt(i, QFormLayout::FieldRole);
        if (rotulo && campo && qobject_cast<QLabel *>(rotulo->widget()) &&
            qobject_cast<QLabel *>(rotulo->widget())->text() == "EMITIDO POR  -DATA E HORA")
            emissor = qobject_cast<QLabel *>(campo->widget());
    }
    ASSERT_TRUE(emissor);
    EXPECT_EQ(emissor->text(), "ANA-10/03/2026-10:00:00");
}

// Choosing another search empties the module and user filters it shows,
// and their codes with them: the search filters by nothing it does not show.
TEST_P(Desk, AnotherSearchKeepsNoFilterItDoesNotShow) {
    SIS_FRMDSIC &d = tela<SIS_FRMDSIC>();
    operacao(d, 5451);
    d.CMBMODULOKORVANDE->setCurrentText(QStringLiteral("VENDAS"));
    d.CMBMODULOKORVANDE_Click();
    d.CMBUSUARIO->setCurrentText(QStringLiteral("BETO"));
    d.CMBUSUARIO_Click();
    ASSERT_FALSE(d.LBLCODCMS->text().isEmpty());
    operacao(d, 5454);
    EXPECT_EQ(d.CMBMODULOKORVANDE->currentText(), "");
    EXPECT_EQ(d.CMBUSUARIO->currentText(), "");
    d.BTPESQUISAR_Click();
    EXPECT_EQ(d.GRIDERRO->Rows(), 3);
    EXPECT_GT(linhaDoErro(d, e1), 0);
}

// The module, form and user boxes are typed into as well as picked from: a
// name typed over the one picked, or erased, leaves the code of the pick
// beside the box. The search filters by what the boxes show (by none where a
// box is empty), and a protocol is stored with the module shown,
// as its sheet prints it.
TEST_P(Desk, SearchAndProtocolTakeTheModuleTheBoxShows) {
    sql("INSERT INTO korvande18_formulario (CFS, FORMULARIO, CMS, SIT_REG) VALUES (701, 'SIS_FRMOUTRO', 2, 'E')");
    struct Caso {
        const char *nome;
        QComboBox *SIS_FRMDSIC::*caixa;
        void (SIS_FRMDSIC::*clique)();
        const char *escolhido;  // a pick no error has
        const char *digitado;   // then typed over it (nothing: kept)
        int linhas;             // rows of the search, the header included
    };
    const Caso casos[] = {
        {"module typed over", &SIS_FRMDSIC::CMBMODULOKORVANDE, &SIS_FRMDSIC::CMBMODULOKORVANDE_Click, "VENDAS", "ESTOQUE", 3},
        {"module erased", &SIS_FRMDSIC::CMBMODULOKORVANDE, &SIS_FRMDSIC::CMBMODULOKORVANDE_Click, "VENDAS", "", 3},
        {"module picked", &SIS_FRMDSIC::CMBMODULOKORVANDE, &SIS_FRMDSIC::CMBMODULOKORVANDE_Click, "VENDAS", nullptr, 1},
        {"form typed over", &SIS_FRMDSIC::CMBFORMULARIO, &SIS_FRMDSIC::CMBFORMULARIO_Click, "SIS_FRMOUTRO", "SIS_FRMTESTE",
         2},
        {"form erased", &SIS_FRMDSIC::CMBFORMULARIO, &SIS_FRMDSIC::CMBFORMULARIO_Click, "SIS_FRMOUTRO", "", 3},
        {"user typed over", &SIS_FRMDSIC::CMBUSUARIO, &SIS_FRMDSIC::CMBUSUARIO_Click, "BETO", "ANA", 3},
        {"user erased", &SIS_FRMDSIC::CMBUSUARIO, &SIS_FRMDSIC::CMBUSUARIO_Click, "BETO", "", 3},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        SIS_FRMDSIC &d = tela<SIS_FRMDSIC>();
        operacao(d, 5451);
        (d.*c.caixa)->setCurrentText(QString::fromUtf8(c.escolhido));
        (d.*c.clique)();
        if (c.digitado) (d.*c.caixa)->setEditText(QString::fromUtf8(c.digitado));
        d.BTPESQUISAR_Click();
        EXPECT_EQ(d.GRIDERRO->Rows(), c.linhas);
        d.BTSAIR_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    SIS_FRMDSIC &d = tela<SIS_FRMDSIC>();
    operacao(d, 5454);
    pesquisarModulo(d);
    d.CMBMODULOKORVANDE->setEditText(QStringLiteral("VENDAS"));
    d.GRIDERRO->setRow(linhaDoErro(d, e1));
    d.GRIDERRO_Click();
    d.TXTDETALHE_DSIC->setPlainText(QStringLiteral("falha ao carregar a grade"));
    d.BtSalvar_Click();
    EXPECT_EQ(dlg->textos().last(), "DOCUMENTO IMPRESSO COM SUCESSO!!!");
    EXPECT_EQ(valor("SELECT CMS FROM KORVANDE_DSIC").toInt(), 3);
    EXPECT_TRUE(impressoContem(QStringLiteral("MODULO DO SISTEMA .:3-VENDAS")));
}

// The occurrence search: every occurrence, of closed errors too, under the
// filters of the search tab and the emission day, in the order chosen.
TEST_P(Desk, OccurrenceSearchListsOccurrencesUnderItsFilters) {
    struct Caso {
        const char *nome;
        FiltroErrosDsic filtro;
        QStringList computadores;  // in the order listed
    };
    const QString b = QString::number(beto);
    const Caso casos[] = {
        {"all, by day", {{}, {}, {}, {}, u"DATA EMISSAO"_s, {}}, {u"PC-A"_s, u"PC-A"_s, u"PC-B"_s}},
        {"one day", {{}, {}, {}, {}, u"DATA EMISSAO"_s, u"2026-03-12"_s}, {u"PC-A"_s}},
        {"one user", {b, {}, {}, {}, u"DATA EMISSAO"_s, {}}, {u"PC-B"_s}},
        {"whole error text", {{}, u"CARREGAR_GRIDERRO"_s, {}, {}, u"DATA EMISSAO"_s, {}}, {u"PC-A"_s, u"PC-B"_s}},
        {"part of the text", {{}, u"CARREGAR"_s, {}, {}, u"DATA EMISSAO"_s, {}}, {}},
        {"module and form", {{}, {}, u"2"_s, u"700"_s, u"DATA EMISSAO"_s, {}}, {u"PC-A"_s, u"PC-A"_s, u"PC-B"_s}},
        {"another form", {{}, {}, {}, u"701"_s, u"DATA EMISSAO"_s, {}}, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Recordset rs;
        abrirOcorrenciasDsic(rs, c.filtro);
        QStringList lidos;
        for (; !rs.EOF_(); rs.MoveNext()) lidos << rs.texto(u"COMPUTADOR"_s);
        rs.Close();
        FECHAR_CONEXAO();
        EXPECT_EQ(lidos, c.computadores);
    }
}

// The occurrence search on the screen, which no operation reaches: its grid
// takes the occurrence layout, and only the print button and the count line
// follow it; the search button, the errors tab and its frame stay as they were.
TEST_P(Desk, OccurrenceSearchFillsTheErrorGridAndLeavesTheTabs) {
    SIS_FRMDSIC &d = tela<SIS_FRMDSIC>();
    operacao(d, 5451);
    d.CARREGAR_GRIDERRO_DETALHADO(false);
    ASSERT_EQ(d.GRIDERRO->Rows(), 4);  // closed errors' occurrences too
    EXPECT_EQ(d.GRIDERRO->TextMatrix(0, 1), u"DATA EMISSÃO"_s);
    EXPECT_EQ(d.GRIDERRO->TextMatrix(3, 7), "PC-B");
    EXPECT_EQ(d.GRIDERRO->TextMatrix(3, 9), "77-XYZ");
    EXPECT_TRUE(d.GRIDERRO->isEnabled());
    EXPECT_FALSE(d.BTIMPRIMIR->isHidden());
    EXPECT_EQ(d.LBLITENSELECIONADOS->text(), "Foram selecionados >> 3 Items");
    EXPECT_TRUE(d.BTPESQUISAR->isHidden());
    EXPECT_FALSE(d.TABGERAL->TabVisible(2));

    d.MSKDATAEMISSAO->setMaskText(QStringLiteral("01/01/1999"));
    d.CARREGAR_GRIDERRO_DETALHADO(false);
    EXPECT_EQ(dlg->textos().last(), u"Não ocorreu Seleção de Dados !"_s);
    EXPECT_EQ(d.GRIDERRO->Rows(), 1);
    EXPECT_FALSE(d.GRIDERRO->isEnabled());
    EXPECT_TRUE(d.BTIMPRIMIR->isHidden());
}

TEST_P(Desk, ErrorListPrintsTheGridWithItsPageTrailer) {
    SIS_FRMDSIC &d = tela<SIS_FRMDSIC>();
    operacao(d, 5451);
    pesquisarModulo(d);
    CONTADOR_IMPRESSAO = 0;
    d.BTIMPRIMIR_Click();
    // The rows are walked with the shared print counter.
    EXPECT_EQ(CONTADOR_IMPRESSAO, d.GRIDERRO->Rows());
    EXPECT_TRUE(d.BTIMPRIMIR->isHidden());
    EXPECT_EQ(dlg->textos().last(), "DPS-DOCUMENTO IMPRESSO COM SUCESSO !!!!");
    EXPECT_TRUE(impressoContem(QStringLiteral("CONSULTA DE ERROS -SISTEMA KORVANDE")));
    EXPECT_TRUE(impressoContem(QStringLiteral("S-0700-00001")));
    EXPECT_TRUE(impressoContem(QStringLiteral("Foram selecionados >> 2 Items")));
    EXPECT_TRUE(impressoContem(QStringLiteral("0051-RDPDFISCALRSNF")));
    EXPECT_EQ(impressora->documentos, 1);
    EXPECT_TRUE(impressora->paisagem());
}

// Both documents title the firm the main panel shows, whatever the global
// settings record holds by then.
TEST_P(Desk, BothDocumentsTitleTheFirmOfThePanel) {
    setContextoPainel([this] {
        return RotulosSessao{QString::number(chefe), QStringLiteral("1"), QString(), QString(),
                             QStringLiteral("FIRMA DO PAINEL")};
    });
    CONFIGURACAO_SISTEMA.EMPRESA = QStringLiteral("OUTRA FIRMA");
    SIS_FRMDSIC &d = tela<SIS_FRMDSIC>();
    operacao(d, 5451);
    pesquisarModulo(d);
    for (auto imprimir : {&SIS_FRMDSIC::IMPRIMIR_CONSULTA_ERROS, &SIS_FRMDSIC::IMPRIMIR_DSIC}) {
        impressora->itens.clear();
        (d.*imprimir)();
        const QStringList l = impresso();
        ASSERT_FALSE(l.isEmpty());
        EXPECT_TRUE(l.first().startsWith(u"FIRMA DO PAINEL"_s)) << l.first().toStdString();
        EXPECT_FALSE(impressoContem(QStringLiteral("OUTRA FIRMA")));
    }
}

TEST_P(Desk, ProtocolRaisedOnAnErrorIsPositionedAndConcluded) {
    SIS_FRMDSIC &d = tela<SIS_FRMDSIC>();
    operacao(d, 5454);
    EXPECT_EQ(d.LBLIDtDSIC, "1");
    pesquisarModulo(d);
    d.GRIDERRO->setRow(linhaDoErro(d, e1));
    d.GRIDERRO_Click();
    EXPECT_FALSE(d.BtSalvar->isHidden());
    EXPECT_EQ(d.LBLNR_DSIC->text(), "NOVO");
    EXPECT_EQ(d.TXTTITULO->text(), "S-0700-00001-CARREGAR_GRIDERRO");
    // Only the error consultation puts the detail first in the tab order.
    EXPECT_FALSE(teste::primeiroNaOrdemDaJanela(d.TXTDETALHE_DSIC));

    // The detail is required.
    d.BtSalvar_Click();
    EXPECT_EQ(dlg->textos().last(), "POR FAVOR INFORME O DETALHE DA DSIC");
    EXPECT_EQ(contar("KORVANDE_DSIC"), 0);

    d.TXTDETALHE_DSIC->setPlainText(QStringLiteral("falha ao carregar a grade"));
    d.OPTPRI_ALTA->setChecked(true);
    d.BtSalvar_Click();
    EXPECT_EQ(dlg->textos().last(), "DOCUMENTO IMPRESSO COM SUCESSO!!!");
    EXPECT_EQ(d.LBLPROCESSO, "INICIAR");
    const qint64 nr = valor("SELECT MAX(NR_DSIC) FROM KORVANDE_DSIC").toLongLong();
    QSqlQuery q = sql("SELECT IDtDSIC, PSE, PRC, CMS, TITULO_DSIC, DESCRICAO_DSIC, CUS, DT_EM, SPS FROM KORVANDE_DSIC");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toInt(), 7001);
    EXPECT_EQ(q.value(2).toInt(), 77);
    EXPECT_EQ(q.value(3).toInt(), 2);
    EXPECT_EQ(q.value(4).toString(), "S-0700-00001-CARREGAR_GRIDERRO");
    EXPECT_EQ(q.value(5).toString(), "falha ao carregar a grade");  // the case typed is kept
    EXPECT_EQ(q.value(6).toInt(), chefe);
    EXPECT_EQ(textoValor(q.value(7)), "2026-03-17");
    EXPECT_EQ(q.value(8).toInt(), 948);
    EXPECT_EQ(valor("SELECT SPS FROM KORVANDE_ERRO WHERE NR_ERRO = ?", {e1}).toInt(), 976);
    EXPECT_EQ(valor("SELECT NR_DSIC FROM KORVANDE_ERRO WHERE NR_ERRO = ?", {e1}).toLongLong(), nr);
    // The sheet carries the new number.
    EXPECT_TRUE(impressoContem(QStringLiteral("DSIC-SISTEMA KORVANDE18")));
    EXPECT_TRUE(impressoContem(QString::number(nr)));
    EXPECT_TRUE(impressoContem(u"CORREÇOES DE ERROS DO SISTEMA KORVANDE - NR ERRO >> "_s + QString::number(e1)));
    EXPECT_TRUE(impressoContem(QStringLiteral("PRIORIDADE-> ALTA")));
    EXPECT_TRUE(impressoContem(QStringLiteral("PROCEDIMENTO .:77 - XYZ")));
    EXPECT_TRUE(impressoContem(QStringLiteral("MODULO DO SISTEMA .:2-ESTOQUE")));

    // Looked up by its number, the protocol shows its error.
    operacao(d, 5455);
    d.TXTNUMERO->setText(QStringLiteral("999"));
    d.TXTNUMERO_Enter();
    EXPECT_EQ(dlg->textos().last(), u" PROTOCOLO DSIC NÃO LOCALIZADO >>> POR FAVOR VERIFIQUE O PROTOCOLO DIGITADO"_s);
    EXPECT_TRUE(d.TXTNUMERO->text().isEmpty());
    d.TXTNUMERO->setText(QString::number(nr));
    d.TXTNUMERO_Enter();
    EXPECT_EQ(d.LBLPROCESSO, "SEL");
    EXPECT_EQ(d.TXTDETALHE_DSIC->toPlainText(), "falha ao carregar a grade");
    EXPECT_EQ(d.LBLCOD_ERRO->text(), "S-0700-00001");
    // A CES protocol ends showing its error, whose user, date and time make the issuer line.
    EXPECT_EQ(d.LBLFCEMISSAO->text(), "ANA-10/03/2026-10:00:00");
    EXPECT_TRUE(d.CHKFIN->isHidden());
    d.TXTDETALHE_DSIC->appendPlainText(QStringLiteral(" e mais"));
    EXPECT_FALSE(d.CHKFIN->isHidden());

    // A conclusion without a position text is refused.
    d.CHKFIN_Click();
    EXPECT_FALSE(d.btconcluir->isHidden());
    EXPECT_TRUE(d.BtSalvar->isHidden());
    ASSERT_EQ(d.CMBPOSICAO_DSIC->count(), 2);
    d.CMBPOSICAO_DSIC->setCurrentIndex(1);
    d.btconcluir_Click();
    EXPECT_EQ(dlg->textos().last(), u"POR FAVOR INFORME A POSIÇÃO DO DSIC"_s);
    EXPECT_EQ(contar("KORVANDE_DSIC_ARQPOSICAO"), 0);

    d.TXTPOSICAO_DSIC->setPlainText(QStringLiteral("CORRIGIDO NA VERSAO 2"));
    d.btconcluir_Click();
    EXPECT_EQ(d.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(valor("SELECT SPS FROM KORVANDE_DSIC WHERE NR_DSIC = ?", {nr}).toInt(), 999);
    EXPECT_EQ(valor("SELECT SPS FROM KORVANDE_ERRO WHERE NR_ERRO = ?", {e1}).toInt(), 999);
    EXPECT_EQ(contar("KORVANDE_DSIC_ARQPOSICAO", "NR_DSIC = ? AND POSICAO_DSIC = 'CORRIGIDO NA VERSAO 2' AND CUS = ?",
                     {nr, chefe}),
              1);
    EXPECT_EQ(valor("SELECT NR_DSIC FROM korvande_doc_pse_processo WHERE PSE = 7001").toLongLong(), nr);
    EXPECT_EQ(textoValor(valor("SELECT DATA FROM korvande_doc_pse_processo WHERE PSE = 7001")), "17/03/2026");

    // The closed error leaves the search.
    operacao(d, 5451);
    pesquisarModulo(d);
    EXPECT_EQ(linhaDoErro(d, e1), -1);
    EXPECT_GT(linhaDoErro(d, e2), 0);
}

// Two desks on one error: while this one shows it, another raises its own
// protocol on it, or closes it with its protocol. This desk's save then
// writes nothing (no protocol, the error keeps the other's number and
// status), says so and shows the error as it now stands.
TEST_P(Desk, ProtocolOnAnErrorAnotherDeskMarkedMeanwhileIsRefused) {
    struct Caso {
        const char *nome;
        int sps;
    };
    const Caso casos[] = {{"raised by another desk", 976}, {"closed by another desk", 999}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        sql("UPDATE KORVANDE_ERRO SET NR_DSIC = NULL, SPS = 975 WHERE NR_ERRO = ?", {e1});
        sql("DELETE FROM KORVANDE_DSIC");
        SIS_FRMDSIC &d = tela<SIS_FRMDSIC>();
        operacao(d, 5454);
        pesquisarModulo(d);
        d.GRIDERRO->setRow(linhaDoErro(d, e1));
        d.GRIDERRO_Click();
        ASSERT_FALSE(d.BtSalvar->isHidden());
        // The other desk's protocol and its mark on the error.
        sql("INSERT INTO KORVANDE_DSIC (IDtDSIC, PSE, PRC, CMS, TITULO_DSIC, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
            "VALUES (1, 7001, 77, 2, 'OUTRA MESA', ?, '2026-03-17', '08:00:00', 946, 'E')",
            {chefe});
        const qint64 outro = db().ultimoId();
        sql("UPDATE KORVANDE_ERRO SET NR_DSIC = ?, SPS = ? WHERE NR_ERRO = ?", {outro, c.sps, e1});

        d.TXTDETALHE_DSIC->setPlainText(QStringLiteral("falha ao carregar a grade"));
        dlg->limpar();
        d.BtSalvar_Click();
        EXPECT_TRUE(dlg->textos().contains(MENSAGEM_REGISTRO_ALTERADO));
        EXPECT_FALSE(dlg->textos().contains("DOCUMENTO IMPRESSO COM SUCESSO!!!"));
        EXPECT_EQ(contar("KORVANDE_DSIC"), 1);
        EXPECT_EQ(valor("SELECT NR_DSIC FROM KORVANDE_ERRO WHERE NR_ERRO = ?", {e1}).toLongLong(), outro);
        EXPECT_EQ(valor("SELECT SPS FROM KORVANDE_ERRO WHERE NR_ERRO = ?", {e1}).toInt(), c.sps);
        EXPECT_EQ(impressora->documentos, 0);
        EXPECT_EQ(d.LBLNR_DSIC->text(), "NOVO");
        EXPECT_EQ(d.LBLSTATUS_ERRO->text(), valor("SELECT STATUS FROM ZTR_STATUS WHERE SPS = ?", {c.sps}).toString());
        d.BTSAIR_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Two users of one name: the user filter takes the user whose entry was
// picked.
TEST_P(Desk, UserFilterTakesThePickedUserWhenTwoShareAName) {
    const QString nome = valor("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ?", {ana}).toString();
    const qint32 outra = usuario(nome, 1);
    const qint64 e4 = erro("S-0700-00004", "GRAVAR_OUTRA", 7001, 975, "2026-03-13");
    sql("UPDATE KORVANDE_ERRO SET CUS = ? WHERE NR_ERRO = ?", {outra, e4});
    SIS_FRMDSIC &d = tela<SIS_FRMDSIC>();
    operacao(d, 5451);
    const int i = d.CMBUSUARIO->findData(outra);
    ASSERT_GE(i, 0);
    d.CMBUSUARIO->setCurrentIndex(i);
    emit d.CMBUSUARIO->activated(i);
    EXPECT_EQ(d.LBLCODUSUARIO->text().toInt(), outra);
    d.BTPESQUISAR_Click();
    EXPECT_GT(linhaDoErro(d, e4), 0);
    EXPECT_EQ(linhaDoErro(d, e1), -1);
}

// A conclusion writes the process status only where the supervisor changed
// it: a status another station gave the process since the protocol was shown
// stays; both changing it refuses the conclusion, nothing written.
TEST_P(Desk, ConclusionKeepsAProcessStatusAnotherStationChangedMeanwhile) {
    sql("INSERT INTO korvande_doc_pse_processo_status (IDPSE, STATUS_PROCESSO, SIT_REG) VALUES (3, 'PROCESSO PARADO', 'E')");
    sql("INSERT INTO KORVANDE_DSIC (IDtDSIC, PSE, PRC, CMS, TITULO_DSIC, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
        "VALUES (3, 7001, 77, 2, 'ABC', ?, '2026-03-01', '11:12:13', 946, 'E')",
        {chefe});
    const qint64 p = db().ultimoId();
    struct Caso {
        const char *nome;
        const char *status;  // picked on the screen; none: left as shown
        int idpse;           // the process's status afterwards
        bool recusada;
    };
    const Caso casos[] = {{"status left as shown", nullptr, 2, false}, {"status changed on both", "PROCESSO PARADO", 2, true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        sql("UPDATE korvande_doc_pse_processo SET IDPSE = 1, NR_DSIC = NULL WHERE PSE = 7001");
        SIS_FRMDSIC &d = tela<SIS_FRMDSIC>();
        operacao(d, 5455);
        d.TXTNUMERO->setText(QString::number(p));
        d.TXTNUMERO_Enter();
        ASSERT_EQ(d.LBLIDPSE, "1");
        sql("UPDATE korvande_doc_pse_processo SET IDPSE = 2 WHERE PSE = 7001");
        if (c.status) {
            d.CMBPOSICAO_PDS->setCurrentText(QString::fromUtf8(c.status));
            d.CMBPOSICAO_PDS_Click();
        }
        d.CHKFIN_Click();
        d.CMBPOSICAO_DSIC->setCurrentIndex(0);
        d.TXTPOSICAO_DSIC->setPlainText(QStringLiteral("EM ANDAMENTO"));
        dlg->limpar();
        d.btconcluir_Click();
        EXPECT_EQ(valor("SELECT IDPSE FROM korvande_doc_pse_processo WHERE PSE = 7001").toInt(), c.idpse);
        EXPECT_EQ(dlg->textos().contains(MENSAGEM_REGISTRO_ALTERADO), c.recusada);
        EXPECT_EQ(contar("KORVANDE_DSIC_ARQPOSICAO", "NR_DSIC = ?", {p}), c.recusada ? 0 : 1);
        EXPECT_EQ(valor("SELECT NR_DSIC FROM korvande_doc_pse_processo WHERE PSE = 7001").isNull(), c.recusada);
        sql("DELETE FROM KORVANDE_DSIC_ARQPOSICAO");
        d.BTSAIR_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Closing a protocol closes its error only while the error is still that
// protocol's: another desk that raised its own protocol on the error since
// this one showed it refuses the whole conclusion. A protocol generated and
// closed in one click still closes its error.
TEST_P(Desk, ClosingAnErrorAnotherDeskReprotocolledMeanwhileIsRefused) {
    sql("INSERT INTO KORVANDE_DSIC (IDtDSIC, PSE, PRC, CMS, TITULO_DSIC, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
        "VALUES (1, 7001, 77, 2, 'PRIMEIRA MESA', ?, '2026-03-17', '08:00:00', 946, 'E')",
        {chefe});
    const qint64 p1 = db().ultimoId();
    sql("UPDATE KORVANDE_ERRO SET NR_DSIC = ?, SPS = 976 WHERE NR_ERRO = ?", {p1, e1});
    SIS_FRMDSIC &d = tela<SIS_FRMDSIC>();
    operacao(d, 5455);
    d.TXTNUMERO->setText(QString::number(p1));
    d.TXTNUMERO_Enter();
    ASSERT_EQ(d.LBLPROCESSO, "SEL");
    ASSERT_EQ(d.LBLCOD_ERRO->text(), "S-0700-00001");
    // The other desk's protocol on the same error.
    sql("INSERT INTO KORVANDE_DSIC (IDtDSIC, PSE, PRC, CMS, TITULO_DSIC, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
        "VALUES (1, 7001, 77, 2, 'OUTRA MESA', ?, '2026-03-17', '08:30:00', 947, 'E')",
        {chefe});
    const qint64 p2 = db().ultimoId();
    sql("UPDATE KORVANDE_ERRO SET NR_DSIC = ?, SPS = 976 WHERE NR_ERRO = ?", {p2, e1});
    d.CHKFIN_Click();
    d.CMBPOSICAO_DSIC->setCurrentIndex(1);
    d.TXTPOSICAO_DSIC->setPlainText(QStringLiteral("CORRIGIDO"));
    dlg->limpar();
    d.btconcluir_Click();
    EXPECT_TRUE(dlg->textos().contains(MENSAGEM_REGISTRO_ALTERADO));
    EXPECT_EQ(valor("SELECT SPS FROM KORVANDE_ERRO WHERE NR_ERRO = ?", {e1}).toInt(), 976);
    EXPECT_EQ(valor("SELECT NR_DSIC FROM KORVANDE_ERRO WHERE NR_ERRO = ?", {e1}).toLongLong(), p2);
    EXPECT_EQ(valor("SELECT SPS FROM KORVANDE_DSIC WHERE NR_DSIC = ?", {p1}).toInt(), 946);
    EXPECT_EQ(contar("KORVANDE_DSIC_ARQPOSICAO"), 0);
    EXPECT_NE(d.LBLPROCESSO, "INICIAR");
    d.BTCANCELAR_Click();

    // One click raises a protocol on the error and closes it.
    operacao(d, 5454);
    pesquisarModulo(d);
    d.GRIDERRO->setRow(linhaDoErro(d, e1));
    d.GRIDERRO_Click();
    ASSERT_EQ(d.LBLNR_DSIC->text(), "NOVO");
    d.TXTDETALHE_DSIC->setPlainText(QStringLiteral("falha"));
    d.CHKFIN_Click();
    d.CMBPOSICAO_DSIC->setCurrentIndex(1);
    d.TXTPOSICAO_DSIC->setPlainText(QStringLiteral("CORRIGIDO"));
    d.btconcluir_Click();
    EXPECT_EQ(d.LBLPROCESSO, "INICIAR");
    const qint64 p3 = valor("SELECT NR_DSIC FROM KORVANDE_ERRO WHERE NR_ERRO = ?", {e1}).toLongLong();
    EXPECT_GT(p3, p2);
    EXPECT_EQ(valor("SELECT SPS FROM KORVANDE_ERRO WHERE NR_ERRO = ?", {e1}).toInt(), 999);
    EXPECT_EQ(valor("SELECT SPS FROM KORVANDE_DSIC WHERE NR_DSIC = ?", {p3}).toInt(), 999);
    EXPECT_EQ(contar("KORVANDE_DSIC_ARQPOSICAO", "NR_DSIC = ?", {p3}), 1);
}

// The picker outside the PDS road: each level marks the error search stale;
// a subject without topics says so and leaves the topic list empty; a new
// subject hides the levels below it and keeps the old process key; an empty
// text changes nothing.
TEST_P(Desk, PickerOutsideThePdsRoadMarksTheSearchStale) {
    sql("INSERT INTO korvande_doc_ast (AST, ASSUNTO, SIT_REG) VALUES (78, 'ASSUNTO SEM TOPICO', 'E')");
    SIS_FRMDSIC &d = tela<SIS_FRMDSIC>();
    ArvoreProcessos &a = *d.ARVORE;
    ASSERT_NE(d.LBLPSE, "5457");
    auto fresca = [&] {
        d.BTPESQUISAR->hide();
        d.BTIMPRIMIR->show();
        d.TABGERAL->setTabVisible(2, true);
    };
    auto vencida = [&] {
        return !d.BTPESQUISAR->isHidden() && d.BTIMPRIMIR->isHidden() && !d.TABGERAL->TabVisible(2);
    };
    const struct {
        QComboBox *combo;
        const char *texto;
        void (ArvoreProcessos::*clique)();
    } niveis[] = {{a.CMBDOC_AST, "ASSUNTO S", &ArvoreProcessos::CMBDOC_AST_Click},
                  {a.CMBDOC_TOPICO, "TOPICO T", &ArvoreProcessos::CMBDOC_TOPICO_Click},
                  {a.CMBDOC_PROCEDIMENTO, "XYZ", &ArvoreProcessos::CMBDOC_PROCEDIMENTO_Click},
                  {a.CMBPROCESSOS, "ABC", &ArvoreProcessos::CMBPROCESSOS_Click}};
    for (const auto &n : niveis) {
        SCOPED_TRACE(n.texto);
        fresca();
        n.combo->setCurrentText(QString::fromUtf8(n.texto));
        (a.*n.clique)();
        EXPECT_TRUE(vencida());
    }
    EXPECT_EQ(a.LBLPSE->text(), "7001");

    dlg->limpar();
    a.CMBDOC_AST->setCurrentText(QStringLiteral("ASSUNTO SEM TOPICO"));
    a.CMBDOC_AST_Click();
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
    EXPECT_EQ(a.LBLAST->text(), "78");
    EXPECT_EQ(a.CMBDOC_TOPICO->count(), 0);
    EXPECT_FALSE(a.FRATOPICO->isHidden());
    EXPECT_TRUE(a.FRAPROCEDIMENTO->isHidden());
    EXPECT_TRUE(a.FRAPROCESSOS->isHidden());
    EXPECT_TRUE(a.LBLTOP->isHidden());
    EXPECT_TRUE(a.LBLPRC->isHidden());
    EXPECT_EQ(a.LBLPSE->text(), "7001");

    fresca();
    a.CMBDOC_TOPICO->setEditText(QString());
    a.CMBDOC_TOPICO_Click();
    EXPECT_FALSE(vencida());
    EXPECT_EQ(a.LBLTOP->text(), "7701");
}

// The PDS protocol's issuer stamp names the user as the main panel shows
// him, with the session date and the time.
TEST_P(Desk, PdsStampNamesTheUserThePanelShows) {
    setContextoPainel([this] {
        RotulosSessao r{QString::number(chefe), QStringLiteral("1"), QString(), QString(), QStringLiteral("FIRMA")};
        r.LBLUSUARIO = QStringLiteral("CHEFE COMO NO PAINEL");
        return r;
    });
    SIS_FRMDSIC &d = tela<SIS_FRMDSIC>();
    d.BTGERARDSIC_Click();
    escolherProcesso(d, "ABC");
    EXPECT_TRUE(d.LBLFCEMISSAO->text().startsWith(u"CHEFE COMO NO PAINEL-17/03/2026-"_s)) << d.LBLFCEMISSAO->text().toStdString();
    setContextoPainel(nullptr);
}

// Names repeat in other branches of the catalogue: a topic, procedure and
// process of another subject named as those of the set-up's branch keep
// the codes of their own rows when picked there.
// "Gerar DSIC" chooses the PDS operation by its option text, as a choice in
// the list does: an operation the catalogue no longer holds is none.
TEST_P(Desk, GenerateButtonGoesWhereTheOptionTextOfItsOperationLeads) {
    SIS_FRMDSIC &d = tela<SIS_FRMDSIC>();
    d.BTGERARDSIC_Click();
    EXPECT_EQ(d.LBLPROCESSO, "PDS");
    EXPECT_EQ(d.LBLPSE, "5457");
    d.BTCANCELAR_Click();
    sql("UPDATE korvande_doc_pse_processo SET SIT_REG = 'X' WHERE PSE = 5457");
    const int opcoes = d.CMBSEL->count();
    d.BTGERARDSIC_Click();
    EXPECT_EQ(d.CMBSEL->currentText(), "SEM PSE");
    // The text goes into the box; the operation list stays as it was.
    EXPECT_EQ(d.CMBSEL->count(), opcoes);
    EXPECT_EQ(d.CMBSEL->findText(QStringLiteral("SEM PSE")), -1);
    EXPECT_EQ(d.LBLPSE, "0");
    EXPECT_EQ(d.LBLPROCESSO, "INFORMAR");
}

TEST_P(Desk, TreePicksKeepTheCodesOfTheirOwnBranch) {
    sql("INSERT INTO korvande_doc_ast (AST, ASSUNTO, SIT_REG) VALUES (79, 'ASSUNTO R', 'E')");
    sql("INSERT INTO korvande_doc_ast_topico (TOP, AST, NOME_TOPICO, SIT_REG) VALUES (7901, 79, 'TOPICO T', 'E')");
    sql("INSERT INTO korvande_doc_ast_procedimento (PRC, TOP, NOME_PROCEDIMENTO, CFS, SIT_REG) "
        "VALUES (79, 7901, 'XYZ', 700, 'E')");
    sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, IDPSE, SIT_REG) VALUES (7901, 79, 'ABC', 1, 'E')");
    SIS_FRMDSIC &d = tela<SIS_FRMDSIC>();
    ArvoreProcessos &a = *d.ARVORE;
    d.BTGERARDSIC_Click();
    ASSERT_EQ(d.LBLPROCESSO, "PDS");
    // A pick from the list, as the user's click makes it.
    auto escolher = [](QComboBox *c, const char *texto) {
        const int i = c->findText(QString::fromUtf8(texto));
        ASSERT_GE(i, 0) << texto;
        c->setCurrentIndex(i);
    };
    escolher(a.CMBDOC_AST, "ASSUNTO R");
    a.CMBDOC_AST_Click();
    EXPECT_EQ(a.LBLAST->text(), "79");
    escolher(a.CMBDOC_TOPICO, "TOPICO T");
    a.CMBDOC_TOPICO_Click();
    EXPECT_EQ(a.LBLTOP->text(), "7901");
    escolher(a.CMBDOC_PROCEDIMENTO, "XYZ");
    a.CMBDOC_PROCEDIMENTO_Click();
    EXPECT_EQ(a.LBLPRC->text(), "79");
    escolher(a.CMBPROCESSOS, "ABC");
    a.CMBPROCESSOS_Click();
    EXPECT_EQ(a.LBLPSE->text(), "7901");
    // A text typed with no pick is still looked up by its name.
    a.CMBDOC_TOPICO->setCurrentIndex(-1);
    a.CMBDOC_TOPICO->setEditText(QStringLiteral("TOPICO T"));
    a.CMBDOC_TOPICO_Click();
    EXPECT_EQ(a.LBLTOP->text(), "7701");
}

TEST_P(Desk, PdsProtocolRecordsTheProcessStatusOnce) {
    SIS_FRMDSIC &d = tela<SIS_FRMDSIC>();
    auto pds = [&] {
        d.BTGERARDSIC_Click();
        EXPECT_EQ(d.LBLPROCESSO, "PDS");
        d.CMBDOC_AST->setCurrentText(QStringLiteral("ASSUNTO S"));
        d.ARVORE->CMBDOC_AST_Click();
        EXPECT_EQ(d.LBLAST->text(), "77");
        d.CMBDOC_TOPICO->setCurrentText(QStringLiteral("TOPICO T"));
        d.ARVORE->CMBDOC_TOPICO_Click();
        d.CMBDOC_PROCEDIMENTO->setCurrentText(QStringLiteral("XYZ"));
        d.ARVORE->CMBDOC_PROCEDIMENTO_Click();
        EXPECT_EQ(d.LBLPRC_CSTA->text(), "77");
        d.CMBPROCESSOS->setCurrentText(QStringLiteral("ABC"));
        d.ARVORE->CMBPROCESSOS_Click();
        EXPECT_EQ(d.LBLPSE_CSTA->text(), "7001");
        EXPECT_EQ(d.LBLIDtDSIC, "3");
        EXPECT_EQ(d.LBLNR_DSIC->text(), "NOVO");
        EXPECT_EQ(d.TXTTITULO->text(), "ABC");
        EXPECT_FALSE(d.BTPDS->isHidden());
        d.CMBPOSICAO_PDS->setCurrentText(QStringLiteral("PROCESSO EM DESENVOLVIMENTO"));
        d.CMBPOSICAO_PDS_Click();
        EXPECT_EQ(d.LBLIDPSE, "2");
        d.CHECKDSIC->setChecked(true);
        d.BTPDS_Click();
    };
    pds();
    EXPECT_EQ(dlg->textos().last(), "DOCUMENTO GERADO COM SUCESSO!!!");
    EXPECT_EQ(impressora->documentos, 0);
    const qint64 nr = valor("SELECT NR_DSIC FROM KORVANDE_DSIC WHERE IDtDSIC = 3").toLongLong();
    ASSERT_GT(nr, 0);
    EXPECT_EQ(valor("SELECT IDPSE FROM korvande_doc_pse_processo WHERE PSE = 7001").toInt(), 2);
    EXPECT_EQ(valor("SELECT NR_DSIC FROM korvande_doc_pse_processo WHERE PSE = 7001").toLongLong(), nr);
    EXPECT_EQ(valor("SELECT DATA FROM korvande_doc_pse_processo WHERE PSE = 7001").toString(), "17/03/2026");
    // A second PDS protocol for the same process is refused.
    pds();
    EXPECT_EQ(dlg->textos().last(), u" PROTOCOLO DSIC JA EXITE  NR_DSIC >>> "_s + QString::number(nr));
    EXPECT_EQ(contar("KORVANDE_DSIC"), 1);
}

// Another desk saves a PDS protocol for the same process after this desk's
// check and before its insert: the insert is refused with the other's number.
TEST_P(Desk, PdsProtocolAnotherDeskSavedMeanwhileIsRefused) {
    SIS_FRMDSIC &d = tela<SIS_FRMDSIC>();
    d.BTGERARDSIC_Click();
    escolherProcesso(d, "ABC");
    ASSERT_EQ(d.LBLPSE_CSTA->text(), "7001");
    d.CMBPOSICAO_PDS->setCurrentText(QStringLiteral("PROCESSO EM DESENVOLVIMENTO"));
    d.CMBPOSICAO_PDS_Click();
    d.CHECKDSIC->setChecked(true);
    bool conferido = false, feito = false;
    qint64 outro = 0;
    capturarComandos([&](Conexao &, const QString &s, const QVariantList &) {
        if (feito) return;
        if (s.contains(QLatin1String("FROM KORVANDE_DSIC WHERE SIT_REG = 'E' AND PSE"))) {
            conferido = true;
            return;
        }
        if (!conferido) return;
        feito = true;
        sql("INSERT INTO KORVANDE_DSIC (IDtDSIC, PSE, PRC, CMS, TITULO_DSIC, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
            "VALUES (3, 7001, 77, 2, 'OUTRA MESA', ?, '2026-03-17', '08:00:00', 946, 'E')",
            {chefe});
        outro = db().ultimoId();
    });
    d.BTPDS_Click();
    capturarComandos({});
    ASSERT_TRUE(feito);
    EXPECT_EQ(dlg->textos().last(), u" PROTOCOLO DSIC JA EXITE  NR_DSIC >>> "_s + QString::number(outro));
    EXPECT_EQ(contar("KORVANDE_DSIC"), 1);
    EXPECT_EQ(d.LBLPROCESSO, "GERAR PDS");
}

// The process status that a shown protocol put on the screen is not written
// on the process of a PDS protocol made after it: only a status chosen for
// that protocol is.
TEST_P(Desk, PdsProtocolKeepsNoStatusOfAProtocolShownBefore) {
    sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, IDPSE, SIT_REG) VALUES (7002, 77, 'DEF', 2, 'E')");
    sql("INSERT INTO KORVANDE_DSIC (IDtDSIC, PSE, PRC, CMS, TITULO_DSIC, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
        "VALUES (3, 7001, 77, 2, 'ABC', ?, '2026-03-01', '11:12:13', 946, 'E')",
        {chefe});
    const qint64 nr = db().ultimoId();
    SIS_FRMDSIC &d = tela<SIS_FRMDSIC>();
    operacao(d, 5456);
    d.TXTNUMERO->setText(QString::number(nr));
    d.TXTNUMERO_Enter();
    ASSERT_EQ(d.LBLPROCESSO, "SEL");
    ASSERT_EQ(d.LBLIDPSE, "1");  // the status of process 7001
    d.BTCANCELAR_Click();

    d.BTGERARDSIC_Click();
    escolherProcesso(d, "DEF");
    ASSERT_EQ(d.LBLPSE_CSTA->text(), "7002");
    // A status typed into the box, not picked from its list.
    d.CMBPOSICAO_PDS->setEditText(QStringLiteral("PROCESSO EM DESENVOLVIMENTO"));
    d.CHECKDSIC->setChecked(true);
    d.BTPDS_Click();
    EXPECT_EQ(dlg->textos().last(), "DOCUMENTO GERADO COM SUCESSO!!!");
    EXPECT_EQ(valor("SELECT IDPSE FROM korvande_doc_pse_processo WHERE PSE = 7002").toInt(), 2);
    EXPECT_EQ(valor("SELECT IDPSE FROM korvande_doc_pse_processo WHERE PSE = 7001").toInt(), 1);
}

// The PDS operation chosen straight from a search: the module and form the
// search was filtered by stay behind on its hidden tab, and the protocol is
// stored, and printed, with no module or form, as by the road from the start.
TEST_P(Desk, PdsProtocolTakesNoModuleOfASearchBefore) {
    SIS_FRMDSIC &d = tela<SIS_FRMDSIC>();
    operacao(d, 5451);
    pesquisarModulo(d);
    d.CMBFORMULARIO->setCurrentText(QStringLiteral("SIS_FRMTESTE"));
    d.CMBFORMULARIO_Click();
    ASSERT_EQ(d.LBLCODCMS->text(), "2");
    operacao(d, 5457);
    ASSERT_EQ(d.LBLPROCESSO, "PDS");
    escolherProcesso(d, "ABC");
    d.CMBPOSICAO_PDS->setCurrentText(QStringLiteral("PROCESSO EM DESENVOLVIMENTO"));
    d.CMBPOSICAO_PDS_Click();
    d.BTPDS_Click();
    EXPECT_EQ(dlg->textos().last(), "DOCUMENTO IMPRESSO COM SUCESSO!!!");
    ASSERT_EQ(contar("KORVANDE_DSIC"), 1);
    EXPECT_TRUE(valor("SELECT CMS FROM KORVANDE_DSIC").isNull());
    EXPECT_FALSE(impressoContem(QStringLiteral("MODULO DO SISTEMA")));
    EXPECT_FALSE(impressoContem(QStringLiteral("FORMULARIO DO SISTEMA")));
}

// A status typed over the one picked in the PDS status box: the process
// takes the status the box shows, the one its sheet prints.
TEST_P(Desk, PdsProtocolRecordsTheStatusTheBoxShows) {
    SIS_FRMDSIC &d = tela<SIS_FRMDSIC>();
    d.BTGERARDSIC_Click();
    escolherProcesso(d, "ABC");
    sql("UPDATE korvande_doc_pse_processo SET IDPSE = NULL WHERE PSE = 7001");
    d.CMBPOSICAO_PDS->setCurrentText(QStringLiteral("PROCESSO EM DESENVOLVIMENTO"));
    d.CMBPOSICAO_PDS_Click();
    d.CMBPOSICAO_PDS->setEditText(QStringLiteral("PROCESSO IMPLANTADO"));
    d.BTPDS_Click();
    EXPECT_EQ(dlg->textos().last(), "DOCUMENTO IMPRESSO COM SUCESSO!!!");
    EXPECT_TRUE(impressoContem(QStringLiteral("STATUS PROCESSO >> PROCESSO IMPLANTADO")));
    EXPECT_EQ(valor("SELECT IDPSE FROM korvande_doc_pse_processo WHERE PSE = 7001").toInt(), 1);
}

TEST_P(Desk, StoredProtocolIsReprintedFromItsDisplay) {
    sql("INSERT INTO KORVANDE_DSIC (IDtDSIC, PSE, PRC, CMS, TITULO_DSIC, DESCRICAO_DSIC, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
        "VALUES (3, 7001, 77, 2, 'ABC', 'EM TESTE', ?, '2026-03-01', '11:12:13', 947, 'E')",
        {chefe});
    const qint64 nr = db().ultimoId();
    SIS_FRMDSIC &d = tela<SIS_FRMDSIC>();
    operacao(d, 5456);
    EXPECT_EQ(d.LBLPROCESSO, "INFORMAR");
    d.TXTNUMERO->setText(QString::number(nr));
    d.TXTNUMERO_Enter();
    ASSERT_EQ(d.LBLPROCESSO, "SEL");
    EXPECT_EQ(d.LBLIDtDSIC, "3");
    EXPECT_EQ(d.CMBPROCESSOS->currentText(), "ABC");
    EXPECT_EQ(d.CMBPOSICAO_PDS->currentText(), "PROCESSO IMPLANTADO");
    EXPECT_EQ(d.LBLFCEMISSAO->text(), "CHEFE DO SUPORTE-01/03/2026-11:12:13");
    ASSERT_FALSE(d.BTREIMPRIMIR->isHidden());
    d.BTREIMPRIMIR_Click();
    EXPECT_EQ(dlg->textos().last(), "DOCUMENTO REIMPRESSO COM SUCESSO!!!");
    EXPECT_EQ(d.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(impressora->documentos, 1);
    EXPECT_TRUE(impressoContem(u"IMPLANTAÇÃO DO SISTEMA KORVANDE - NR DSIC >> "_s + QString::number(nr)));
    EXPECT_TRUE(impressoContem(QStringLiteral("PDS >> ABC")));
    EXPECT_TRUE(impressoContem(QStringLiteral("STATUS PROCESSO >> PROCESSO IMPLANTADO")));
    EXPECT_TRUE(impressoContem(QStringLiteral("PROCESSO .:7001-ABC")));
    EXPECT_TRUE(impressoContem(u"DETALHES DA IMPLANTAÇÃO"_s));
    EXPECT_TRUE(impressoContem(QStringLiteral("EM TESTE")));
    EXPECT_FALSE(impressoContem(u"REIMPRESSÃO"_s));
    EXPECT_FALSE(impressora->paisagem());
}

// On a computer without a printer the protocol goes into a PDF of the
// documents folder, and the success message says where that file is.
TEST_P(Desk, ProtocolPrintedIntoAPdfSaysWhereTheFileIs) {
    QTemporaryDir pasta;
    setPastaDocumentos(pasta.path());
    setAbridorArquivos([](const QString &) { return false; });
    setListaImpressoras([] { return QStringList{}; });
    setImpressoraAtual(nullptr);
    auto arquivos = [&] { return QDir(pasta.path()).entryList({"KORVANDE_*.pdf"}, QDir::Files); };

    // A PDS protocol, printed.
    SIS_FRMDSIC &d = tela<SIS_FRMDSIC>();
    d.BTGERARDSIC_Click();
    escolherProcesso(d, "ABC");
    d.CMBPOSICAO_PDS->setCurrentText(QStringLiteral("PROCESSO EM DESENVOLVIMENTO"));
    d.CMBPOSICAO_PDS_Click();
    d.BTPDS_Click();
    ASSERT_EQ(arquivos().size(), 1);
    const QString primeiro = QDir::toNativeSeparators(pasta.filePath(arquivos()[0]));
    QString msg = dlg->textos().last();
    EXPECT_TRUE(msg.startsWith("DOCUMENTO IMPRESSO COM SUCESSO!!!")) << msg.toStdString();
    EXPECT_TRUE(msg.contains(primeiro)) << msg.toStdString();

    // Its reprint names its own file only.
    const qint64 nr = valor("SELECT NR_DSIC FROM KORVANDE_DSIC WHERE IDtDSIC = 3").toLongLong();
    operacao(d, 5456);
    d.TXTNUMERO->setText(QString::number(nr));
    d.TXTNUMERO_Enter();
    ASSERT_FALSE(d.BTREIMPRIMIR->isHidden());
    d.BTREIMPRIMIR_Click();
    ASSERT_EQ(arquivos().size(), 2);
    msg = dlg->textos().last();
    EXPECT_TRUE(msg.startsWith("DOCUMENTO REIMPRESSO COM SUCESSO!!!")) << msg.toStdString();
    EXPECT_FALSE(msg.contains(primeiro)) << msg.toStdString();
    EXPECT_TRUE(msg.contains(QStringLiteral(".pdf"))) << msg.toStdString();

    setListaImpressoras(nullptr);
    setAbridorArquivos(nullptr);
    setPastaDocumentos(QString());
}

// The desk's window is 12000 by 9000 twips, its outside, in every mode:
// its buttons and its frames fit inside it.
TEST_P(Desk, WindowKeepsItsSizeInEveryMode) {
    SIS_FRMDSIC &d = tela<SIS_FRMDSIC>();
    d.show();
    QCoreApplication::processEvents();
    const QSize tamanho(12000 / 15, 9000 / 15);
    EXPECT_EQ(d.frameGeometry().size(), tamanho);
    for (int pse : {5451, 5454, 5455, 5457}) {
        SCOPED_TRACE(pse);
        d.BTCANCELAR_Click();
        operacao(d, pse);
        QCoreApplication::processEvents();
        EXPECT_EQ(d.frameGeometry().size(), tamanho);
    }
}

TEST_P(Desk, OnlyTheHighestLevelWorksTheDesk) {
    EXPECT_TRUE(SIS_FRMDSIC::acessoPermitido());
    entrar(ana);
    EXPECT_FALSE(SIS_FRMDSIC::acessoPermitido());
    EXPECT_TRUE(dlg->textos().last().startsWith(QStringLiteral("ACESSO PERMITIDO SOMENTE AO SUPERVISOR")));
}

// A session user with no live access row has no level at all: neither the
// highest level's user whose access was ended nor a code no user has.
TEST_P(Desk, RefusedWithoutALiveAccessRow) {
    struct Caso {
        const char *nome;
        std::function<qint32()> preparar;
    };
    const Caso casos[] = {
        {"access ended", [&] {
             sql("UPDATE SISINI_ACESSO SET SIT_REG = 'X' WHERE CUS = ?", {chefe});
             return chefe;
         }},
        {"unknown user", [&] { return chefe + 1000; }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        entrar(c.preparar());
        dlg->limpar();
        EXPECT_FALSE(SIS_FRMDSIC::acessoPermitido());
        ASSERT_FALSE(dlg->textos().isEmpty());
        EXPECT_TRUE(dlg->textos().last().startsWith(QStringLiteral("ACESSO PERMITIDO SOMENTE AO SUPERVISOR")));
    }
}

KORV_NOS_DOIS_MOTORES(Desk);

// A deadlock in the middle of a conclusion that also generates its protocol
// (the server undid this station's transaction to let another go on; made
// here at the position, after the new protocol and the error's mark): the
// whole click runs again at once from the screen as it found it, and
// stores one protocol, generated and concluded, with its error and process,
// and no box.
class DeskImpasse : public Desk {
protected:
    bool bancoProprio() const override { return true; }
};

TEST_P(DeskImpasse, ImpasseNaConclusaoRodaDeNovoEGravaTudoUmaVez) {
    SIS_FRMDSIC &d = tela<SIS_FRMDSIC>();
    operacao(d, 5454);
    pesquisarModulo(d);
    d.GRIDERRO->setRow(linhaDoErro(d, e1));
    d.GRIDERRO_Click();
    ASSERT_EQ(d.LBLNR_DSIC->text(), "NOVO");
    d.TXTDETALHE_DSIC->setPlainText(QStringLiteral("falha ao carregar a grade"));
    d.CHKFIN_Click();
    ASSERT_EQ(d.CMBPOSICAO_DSIC->count(), 2);
    d.CMBPOSICAO_DSIC->setCurrentIndex(1);
    d.TXTPOSICAO_DSIC->setPlainText(QStringLiteral("CORRIGIDO NA VERSAO 2"));
    const quint64 antes = transacoesRepetidas();
    {
        teste::ImpasseUmaVez impasse({u"INSERT INTO KORVANDE_DSIC_ARQPOSICAO"_s});
        dlg->limpar();
        d.btconcluir_Click();
        EXPECT_EQ(impasse.feitos(), 1);
    }
    EXPECT_EQ(transacoesRepetidas() - antes, 1u);
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
    EXPECT_EQ(d.LBLPROCESSO, "INICIAR");
    ASSERT_EQ(contar("KORVANDE_DSIC"), 1);
    const qint64 nr = valor("SELECT NR_DSIC FROM KORVANDE_DSIC").toLongLong();
    EXPECT_EQ(valor("SELECT SPS FROM KORVANDE_DSIC WHERE NR_DSIC = ?", {nr}).toInt(), 999);
    EXPECT_EQ(valor("SELECT SPS FROM KORVANDE_ERRO WHERE NR_ERRO = ?", {e1}).toInt(), 999);
    EXPECT_EQ(valor("SELECT NR_DSIC FROM KORVANDE_ERRO WHERE NR_ERRO = ?", {e1}).toLongLong(), nr);
    EXPECT_EQ(contar("KORVANDE_DSIC_ARQPOSICAO"), 1);
    EXPECT_EQ(contar("KORVANDE_DSIC_ARQPOSICAO", "NR_DSIC = ? AND POSICAO_DSIC = 'CORRIGIDO NA VERSAO 2'", {nr}), 1);
    EXPECT_EQ(valor("SELECT NR_DSIC FROM korvande_doc_pse_processo WHERE PSE = 7001").toLongLong(), nr);
}

KORV_NOS_DOIS_MOTORES(DeskImpasse);

}  // namespace
