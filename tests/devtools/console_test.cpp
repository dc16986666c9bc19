// The developer console driven through its widgets, on both engines.
#include "console_fixture.h"
#include "devtools/pagina_ftp.h"
#include "devtools/pagina_reparos.h"
#include "devtools/programador_dados.h"
#include "devtools/repair/registro.h"
#include "ui/kit.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <functional>

using namespace korv;

namespace {

class Console : public teste::ConsoleTeste {
protected:
    // The test form of the stock module with one correction and its error
    // row; the correction's number.
    qint32 correcaoDoFormularioDeTeste() {
        sql("INSERT INTO korvande18_formulario (CFS, FORMULARIO, CMS, SIT_REG) VALUES (9901, 'SIS_FRMTESTE', 2, 'E')");
        sql("INSERT INTO KORVANDE_CORRECAO (FORMULARIO, IMPLANTAR) VALUES ('SIS_FRMTESTE', 'AJUSTAR')");
        const qint32 nr = qint32(db().ultimoId());
        sql("INSERT INTO KORVANDE_ERRO_REPARAR (NR_ERRO, FORMULARIO, IMPLANTAR, CFS, CMS) VALUES (?, 'SIS_FRMTESTE', "
            "'AJUSTAR', 9901, 2)",
            {nr});
        return nr;
    }
};

bool visivel(QWidget *w) { return w->isVisible(); }

TEST_P(Console, AbreSoParaONivelCinco) {
    struct Caso {
        const char *nome;
        int nivel;
        bool semAcesso;
        bool abre;
        qint32 codigo;  // 0: the next code
    } casos[] = {{"CINCO", 5, false, true, 0},
                 {"QUATRO", 4, false, false, 0},
                 {"SEMACESSO", 99, true, false, 0},
                 {"CODIGOALTO", 5, false, true, 40000}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        entrar(usuario(c.nome, c.nivel, c.semAcesso, c.codigo));
        dlg->limpar();
        abrirTela(QStringLiteral("SIS_FRMAJUDA_PROGRAMADOR"));
        const bool mostrada = std::any_of(dlg->registros.cbegin(), dlg->registros.cend(),
                                          [](const auto &r) { return r.tipo == QLatin1String("modal"); });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(mostrada, c.abre);
        EXPECT_EQ(Global<SIS_FRMAJUDA_PROGRAMADOR>::existe(), c.abre);
        EXPECT_TRUE(dlg->textos().isEmpty());
        Global<SIS_FRMAJUDA_PROGRAMADOR>::descarregar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Made by other means for a lower level, it closes as it loads.
    entrar(usuario("OUTRO", 4));
    tela<SIS_FRMAJUDA_PROGRAMADOR>();
    EXPECT_TRUE(tela<SIS_FRMAJUDA_PROGRAMADOR>().negado());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Global<SIS_FRMAJUDA_PROGRAMADOR>::existe());
}

TEST_P(Console, AberturaNoModoInicial) {
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    EXPECT_EQ(t.windowTitle(), "ACESSO AO PROGRAMA");
    EXPECT_EQ(t.LBLCFS, "5");
    EXPECT_EQ(t.LBLFORMULARIO, "PROGRAMADOR");
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(t.LBLAJUDA->text(), u"SELECIONE AS OPÇOES E SIGA A TELA DE AJUDA"_s);
    EXPECT_TRUE(visivel(t.GRIDDADOS));
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 2), "CTRL INETRNO");
    EXPECT_EQ(t.GRIDDADOS->ColWidth(3), 5000);
    EXPECT_TRUE(visivel(t.BtSair));
    EXPECT_TRUE(visivel(t.BTAJUDA));
    for (QWidget *w : {t.BtSalvar, t.BtCancelar, t.BtExcluir, t.BTIMPRIMIR, t.BTATUA, t.BTPROJETO})
        EXPECT_FALSE(visivel(w)) << w->objectName().toStdString();
    EXPECT_FALSE(visivel(t.TABGERAL));
    EXPECT_GE(t.CMBSEL->findText(SIS_FRMAJUDA_PROGRAMADOR::OPCAO_ATUALIZACAO), 0);
    EXPECT_EQ(t.CMBSEL->currentText(), "");
}

// Each option: its mode, its lists and the page it brings into view.
TEST_P(Console, CadaOpcaoSeuModoListasEPagina) {
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    const int modulos = int(valor("SELECT COUNT(*) FROM korvande18_modulo").toInt());
    struct Caso {
        const char16_t *opcao;
        const char *modo;
        int aba;  // -1: the tab strip stays hidden
        QStringList opcao2;  // the second-level list's first and last items (empty: hidden)
        int itensOpcao2;
    } casos[] = {
        {u"CORREÇÃO KORVANDE", "CORRECAO", -1, {"PAINEL CONTROLE", "TODOS"}, modulos + 1},
        {u"MANUTENÇÃO FORMULARIOS", "FORMULARIO", -1, {"PAINEL CONTROLE", "COMERCIAL"}, modulos},
        {u"BANCO DADOS", "BCODADOS", 1, {u"MANUTENÇÃO"_s, "CONSULTA"}, 2},
        {u"IMPLANTAR CORRECAO", "CAD_CORRECAO", 2, {}, 0},
        {u"CADASTRAR FORMULARIOS", "CAD_FORM", 2, {}, 0},
        {u"DELETAR REGISTROS OS", "DELETAR OS", 1, {}, 0},
        {u"REVERTER INVENTARIO", "DELETAR OS", 1, {}, 0},
        {u"TROCAR NR FATURAMENTO", "TROCAR FAT", -1, {}, 0},
        {u"CADASTRAR MODULOS", "INICIAR", -1, {}, 0},
    };
    for (const Caso &c : casos) {
        const QString texto = QString::fromUtf16(c.opcao);
        SCOPED_TRACE(texto.toStdString());
        opcao(t, texto);
        EXPECT_EQ(t.LBLPROCESSO, c.modo);
        EXPECT_EQ(visivel(t.TABGERAL), c.aba >= 0);
        if (c.aba >= 0) EXPECT_EQ(t.TABGERAL->Tab(), c.aba);
        EXPECT_EQ(visivel(t.CMBOPCAO), !c.opcao2.isEmpty());
        if (!c.opcao2.isEmpty()) {
            EXPECT_EQ(t.CMBOPCAO->count(), c.itensOpcao2);
            EXPECT_EQ(t.CMBOPCAO->itemText(0), c.opcao2.first());
            EXPECT_EQ(t.CMBOPCAO->itemText(t.CMBOPCAO->count() - 1), c.opcao2.last());
        }
        const bool inicial = QLatin1String(c.modo) == QLatin1String("INICIAR");
        EXPECT_EQ(visivel(t.FRAOPCAO), inicial);
        EXPECT_EQ(visivel(t.BtCancelar), !inicial);
        EXPECT_TRUE(visivel(t.BTAJUDA));
        // The button row's rebuild hides the service-order tool's button in
        // every mode: Enter in the internal-control box runs the tool.
        EXPECT_TRUE(t.BTINCLUIRIT->isHidden());
        t.BTCANCELAR_Click();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    }
    // The frames of the pages of the two tabs.
    opcao(t, u"IMPLANTAR CORRECAO"_s);
    EXPECT_TRUE(visivel(t.FRACORRECAO));
    EXPECT_FALSE(visivel(t.FRAFORMULARIO));
    EXPECT_EQ(t.CMBERROC->count(), 3);
    EXPECT_EQ(t.CMBERROC->itemText(0), "IMPLANTAR RELATORIOS");
    EXPECT_EQ(t.CMBERROC->itemText(2), "IMPLANTAR MOSTRAR DADOS");
    EXPECT_EQ(t.CMBMOD1->count(), modulos);
    EXPECT_TRUE(visivel(t.BtSalvar));
    t.BTCANCELAR_Click();
    opcao(t, u"CADASTRAR FORMULARIOS"_s);
    EXPECT_TRUE(visivel(t.FRAFORMULARIO));
    EXPECT_FALSE(visivel(t.FRACORRECAO));
    EXPECT_EQ(t.CMBMODULO2->count(), modulos);
    t.BTCANCELAR_Click();
    opcao(t, u"DELETAR REGISTROS OS"_s);
    EXPECT_TRUE(visivel(t.FRADELETAR));
    EXPECT_FALSE(visivel(t.FRABANCODADOS));
    EXPECT_TRUE(visivel(t.TXTCTRLI));
    EXPECT_FALSE(visivel(t.BTINCLUIRIT));
}

TEST_P(Console, SalvaFormularioCorrecaoEEntradaDoLogEListaCadaUm) {
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    // A form of the module "ESTOQUE" (code 2).
    opcao(t, u"CADASTRAR FORMULARIOS"_s);
    t.TXTNOMEFORM->setText("SIS_FRMESTOQUE_TESTE");
    escolher(t.CMBMODULO2, "ESTOQUE", [&] { t.CMBMODULO2_Click(); });
    EXPECT_EQ(t.LBLCODMOD2->text(), "2");
    t.BtSalvar->click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    // The form register keys the form's module in CODIGO_MODULO alone (a
    // code of MODULO); CMS, by which the correction entry lists a module's
    // forms, is a code of KORVANDE10_MODULO and stays as it was.
    EXPECT_EQ(contar("KORVANDE10_FORMULARIO",
                     "FORMULARIO = 'SIS_FRMESTOQUE_TESTE' AND CMS IS NULL AND CODIGO_MODULO = 2"),
              1);

    // So the correction entry does not list it under its module.
    opcao(t, u"IMPLANTAR CORRECAO"_s);
    dlg->limpar();
    escolher(t.CMBMOD1, "ESTOQUE", [&] { t.CMBMOD1_Click(); });
    EXPECT_EQ(t.LBLMOD1->text(), "2");
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO HA FORMULARIOS CADASTRADOS"_s});
    EXPECT_FALSE(visivel(t.FRAFORM1));
    t.BTCANCELAR_Click();

    // A correction of a form the correction entry lists by its CMS, picked
    // through its module.
    sql("UPDATE KORVANDE10_FORMULARIO SET CMS = 2 WHERE FORMULARIO = 'SIS_FRMESTOQUE_TESTE'");
    opcao(t, u"IMPLANTAR CORRECAO"_s);
    escolher(t.CMBMOD1, "ESTOQUE", [&] { t.CMBMOD1_Click(); });
    EXPECT_EQ(t.LBLMOD1->text(), "2");
    ASSERT_TRUE(visivel(t.FRAFORM1));
    escolher(t.CMBFORM1, "SIS_FRMESTOQUE_TESTE", [&] { t.CMBFORM1_Click(); });
    escolher(t.CMBERROC, "IMPLANTAR CODIGO ERRO", [&] { t.CMBERROC_Click(); });
    EXPECT_EQ(t.TXTCORRECAO->toPlainText(), "IMPLANTAR CODIGO ERRO");
    t.BtSalvar->click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    const QString nr = valor("SELECT NR_ERRO FROM KORVANDE_CORRECAO WHERE FORMULARIO = 'SIS_FRMESTOQUE_TESTE' "
                             "AND CODIGO_MODULO = 2 AND DT_IMPL IS NOT NULL")
                           .toString();
    ASSERT_FALSE(nr.isEmpty());
    opcao(t, u"CORREÇÃO KORVANDE"_s);
    escolher(t.CMBOPCAO, "TODOS", [&] { t.CMBOPCAO_Click(); });
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), "SIS_FRMESTOQUE_TESTE");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 4), "IMPLANTAR CODIGO ERRO");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 5), nr);
    EXPECT_EQ(t.LBLQTDERRO->text(), "0");
    EXPECT_EQ(t.LBLQTDIMPL->text(), "1");
    EXPECT_EQ(t.LBLQTDCORRE->text(), "1");
    EXPECT_TRUE(visivel(t.FRAESTATISTICA));
    EXPECT_TRUE(visivel(t.BTIMPRIMIR));
    t.BTCANCELAR_Click();

    // A log entry of a new table, then the log.
    opcao(t, u"BANCO DADOS"_s);
    escolher(t.CMBOPCAO, u"MANUTENÇÃO"_s, [&] { t.CMBOPCAO_Click(); });
    EXPECT_TRUE(visivel(t.FRABANCODADOS));
    escolher(t.CMBACAO, "INCLUIR UMA NOVA TABELA", [&] { t.CMBACAO_Click(); });
    EXPECT_TRUE(visivel(t.FRANOVATABELA));
    EXPECT_FALSE(visivel(t.FRATABELAEXIST));
    EXPECT_EQ(t.CMBMODULO->currentText(), "TABELA");
    EXPECT_FALSE(t.CMBMODULO->isEnabled());
    t.TXTNOVATABELA->setText("TB_NOVA");
    t.OPTS->setChecked(true);
    t.TXTRESUMO->setPlainText("CHAVE NOVA");
    t.BtSalvar->click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(contar("KORVANDE10_RELTABBCODADOS", "TABELA = 'TB_NOVA' AND DEL = 'S' AND DETALHES IS NULL"), 1);
    // A field of an existing table names that table, not the new-table box.
    opcao(t, u"BANCO DADOS"_s);
    escolher(t.CMBOPCAO, u"MANUTENÇÃO"_s, [&] { t.CMBOPCAO_Click(); });
    escolher(t.CMBACAO, "INCLUIR UM CAMPO NA TABELA", [&] { t.CMBACAO_Click(); });
    EXPECT_TRUE(visivel(t.FRATABELAEXIST));
    EXPECT_TRUE(visivel(t.FRAMUDANCA));
    t.CMBTABELA->setEditText("SIS_PRODUTO");
    t.BtSalvar->click();
    EXPECT_EQ(contar("KORVANDE10_RELTABBCODADOS", "TABELA = 'SIS_PRODUTO' AND DEL = 'N' AND MODO = 'CAMPO'"), 1);

    opcao(t, u"BANCO DADOS"_s);
    escolher(t.CMBOPCAO, "CONSULTA", [&] { t.CMBOPCAO_Click(); });
    ASSERT_EQ(t.GRIDDADOS->Rows(), 3);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 3), "ACAO");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), "TB_NOVA");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), "INCLUIR UMA NOVA TABELA");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 4), "TABELA");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 5), "CHAVE NOVA");
    EXPECT_EQ(t.LBLQTDERRO->text(), "2");
    EXPECT_EQ(t.LBLQTDIMPL->text(), "2");
    EXPECT_EQ(t.LBLQTDCORRE->text(), "4");
}

// The correction writer by the mode word: an include adds a row and keeps
// its number, an alteration rewrites the row of that number (none: nothing,
// and no message), and another mode has no row to write.
TEST_P(Console, GravarCorrecaoPeloModo) {
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    opcao(t, u"IMPLANTAR CORRECAO"_s);
    // No include yet: an alteration finds no number and writes nothing.
    t.LBLPROCESSO = u"ALTERAR"_s;
    t.CMBFORM1->setEditText(u"SIS_FRMUM"_s);
    t.TXTCORRECAO->setPlainText(u"PRIMEIRA"_s);
    t.LBLMOD1->setText(u"2"_s);
    dlg->limpar();
    t.GRAVAR_CORRECAO();
    EXPECT_EQ(contar("KORVANDE_CORRECAO"), 0);
    EXPECT_TRUE(dlg->textos().isEmpty());

    t.LBLPROCESSO = u"INCLUIR"_s;
    t.GRAVAR_CORRECAO();
    ASSERT_EQ(contar("KORVANDE_CORRECAO"), 1);
    const QVariant nr = valor("SELECT NR_ERRO FROM KORVANDE_CORRECAO");

    t.LBLPROCESSO = u"ALTERAR"_s;
    t.CMBFORM1->setEditText(u"SIS_FRMDOIS"_s);
    t.TXTCORRECAO->setPlainText(u"SEGUNDA"_s);
    t.LBLMOD1->setText(u"3"_s);
    t.GRAVAR_CORRECAO();
    EXPECT_EQ(contar("KORVANDE_CORRECAO"), 1);
    EXPECT_EQ(contar("KORVANDE_CORRECAO", "FORMULARIO = 'SIS_FRMDOIS' AND IMPLANTAR = 'SEGUNDA' AND CODIGO_MODULO = 3 "
                                          "AND DT_IMPL IS NOT NULL AND CORRECAO IS NULL"),
              1);
    EXPECT_EQ(valor("SELECT NR_ERRO FROM KORVANDE_CORRECAO"), nr);

    // The row of that number gone: the alteration stops without a message.
    sql("DELETE FROM KORVANDE_CORRECAO");
    dlg->limpar();
    t.GRAVAR_CORRECAO();
    EXPECT_EQ(contar("KORVANDE_CORRECAO"), 0);
    EXPECT_TRUE(dlg->textos().isEmpty());

    // The save button includes.
    t.BTCANCELAR_Click();
    opcao(t, u"IMPLANTAR CORRECAO"_s);
    escolher(t.CMBMOD1, "ESTOQUE", [&] { t.CMBMOD1_Click(); });
    t.CMBFORM1->setEditText(u"SIS_FRMTRES"_s);
    t.TXTCORRECAO->setPlainText(u"TERCEIRA"_s);
    t.BtSalvar->click();
    EXPECT_EQ(contar("KORVANDE_CORRECAO", "FORMULARIO = 'SIS_FRMTRES'"), 1);
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);

    // Another mode word: no row to write, the console's error handler.
    t.LBLPROCESSO = u"CAD_CORRECAO"_s;
    dlg->limpar();
    EXPECT_THROW(t.GRAVAR_CORRECAO(), ProgramaEncerrado);
    EXPECT_EQ(ROTINA_ERRO, u"GRAVAR_CORRECAO"_s);
    ASSERT_FALSE(dlg->registros.empty());
    EXPECT_EQ(dlg->registros[0].mensagem.texto,
              u"ERRO DE SISTEMA  ATENÇÃO !! ANOTE O ERRO PROGRAMADOR - GRAVAR_CORRECAO  INFORME AO SUPERVISOR !"_s);
    EXPECT_EQ(contar("KORVANDE_CORRECAO"), 1);
}

// The form writer by the mode word: an include adds a row, keeps its number
// and shows it, an alteration rewrites the row of that number (none:
// nothing, and no message), and another mode has no row to write.
TEST_P(Console, GravarFormularioPeloModo) {
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    opcao(t, u"CADASTRAR FORMULARIOS"_s);
    // No include yet: an alteration finds no number and writes nothing.
    t.LBLPROCESSO = u"ALTERAR"_s;
    t.TXTNOMEFORM->setText(u"SIS_FRMUM"_s);
    t.LBLCODMOD2->setText(u"2"_s);
    dlg->limpar();
    t.GRAVAR_FORMULARIO();
    EXPECT_EQ(contar("KORVANDE10_FORMULARIO"), 0);
    EXPECT_TRUE(dlg->textos().isEmpty());

    t.LBLPROCESSO = u"INCLUIR"_s;
    t.GRAVAR_FORMULARIO();
    ASSERT_EQ(contar("KORVANDE10_FORMULARIO"), 1);
    const QVariant cfs = valor("SELECT CFS FROM KORVANDE10_FORMULARIO");
    EXPECT_EQ(t.LBLCODFFORM1->text(), cfs.toString());

    t.LBLPROCESSO = u"ALTERAR"_s;
    t.TXTNOMEFORM->setText(u"SIS_FRMDOIS"_s);
    t.LBLCODMOD2->setText(u"3"_s);
    t.GRAVAR_FORMULARIO();
    EXPECT_EQ(contar("KORVANDE10_FORMULARIO"), 1);
    EXPECT_EQ(contar("KORVANDE10_FORMULARIO", "FORMULARIO = 'SIS_FRMDOIS' AND CODIGO_MODULO = 3 AND CMS IS NULL"), 1);
    EXPECT_EQ(valor("SELECT CFS FROM KORVANDE10_FORMULARIO"), cfs);

    // The row of that number gone: the alteration stops without a message.
    sql("DELETE FROM KORVANDE10_FORMULARIO");
    dlg->limpar();
    t.GRAVAR_FORMULARIO();
    EXPECT_EQ(contar("KORVANDE10_FORMULARIO"), 0);
    EXPECT_TRUE(dlg->textos().isEmpty());

    // Another mode word: no row to write, the console's error handler.
    t.LBLPROCESSO = u"CAD_FORM"_s;
    dlg->limpar();
    EXPECT_THROW(t.GRAVAR_FORMULARIO(), ProgramaEncerrado);
    EXPECT_EQ(ROTINA_ERRO, u"GRAVAR_FORMULARIO"_s);
    EXPECT_EQ(contar("KORVANDE10_FORMULARIO"), 0);
}

// The module code saved with a form is the one of the module the box names:
// a name typed over the picked one, or one that is not registered, never
// leaves the module picked before in the code label.
TEST_P(Console, FormularioGravaOCodigoDoModuloQueACaixaMostra) {
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    opcao(t, u"CADASTRAR FORMULARIOS"_s);
    escolher(t.CMBMODULO2, "ESTOQUE", [&] { t.CMBMODULO2_Click(); });
    ASSERT_EQ(t.LBLCODMOD2->text(), "2");
    t.CMBMODULO2->lineEdit()->setText("VENDAS");
    emit t.CMBMODULO2->lineEdit()->editingFinished();
    EXPECT_EQ(t.LBLCODMOD2->text(), "3");
    t.CMBMODULO2->lineEdit()->setText("MODULO QUE NAO EXISTE");
    t.CMBMODULO2_Click();
    EXPECT_EQ(t.LBLCODMOD2->text(), "");
    t.TXTNOMEFORM->setText("SIS_FRMSEM_MODULO");
    t.BtSalvar->click();
    EXPECT_EQ(contar("KORVANDE10_FORMULARIO", "FORMULARIO = 'SIS_FRMSEM_MODULO' AND CODIGO_MODULO IS NULL"), 1);
}

// A module name of the correction entry that is not registered lists no
// form and leaves no earlier module's code to be saved with the correction.
TEST_P(Console, CorrecaoComModuloNaoCadastradoNaoFicaComOAnterior) {
    sql("INSERT INTO KORVANDE10_FORMULARIO (FORMULARIO, CMS, CODIGO_MODULO) VALUES ('SIS_FRMDO_ESTOQUE', 2, 2)");
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    opcao(t, u"IMPLANTAR CORRECAO"_s);
    escolher(t.CMBMOD1, "ESTOQUE", [&] { t.CMBMOD1_Click(); });
    ASSERT_EQ(t.LBLMOD1->text(), "2");
    ASSERT_EQ(t.CMBFORM1->count(), 1);
    t.CMBMOD1->lineEdit()->setText("MODULO QUE NAO EXISTE");
    t.CMBMOD1_Click();
    EXPECT_EQ(t.LBLMOD1->text(), "");
    EXPECT_EQ(t.CMBFORM1->count(), 0);
    EXPECT_FALSE(visivel(t.FRAFORM1));
    EXPECT_TRUE(dlg->textos().contains(u"NÃO HA FORMULARIOS CADASTRADOS"_s));
}

TEST_P(Console, ChecagemRecusadaComMensagemEFoco) {
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    opcao(t, u"IMPLANTAR CORRECAO"_s);
    t.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList{"FAVOR INFORMAR O MODULO DO FORMULARIO "});
    EXPECT_EQ(FLAG_CONSISTE, "VER");
    EXPECT_EQ(t.focusWidget(), t.CMBMOD1);
    EXPECT_EQ(t.LBLPROCESSO, "CAD_CORRECAO");
    EXPECT_EQ(contar("KORVANDE_CORRECAO"), 0);
    t.BTCANCELAR_Click();

    opcao(t, u"BANCO DADOS"_s);
    escolher(t.CMBOPCAO, u"MANUTENÇÃO"_s, [&] { t.CMBOPCAO_Click(); });
    escolher(t.CMBACAO, "EXCLUIR UMA TABELA", [&] { t.CMBACAO_Click(); });
    EXPECT_EQ(t.CMBMODULO->currentText(), "TABELA");
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList{"FAVOR INFORMAR O NOME DA TABELA "});
    EXPECT_TRUE(t.focusWidget() == t.CMBTABELA || t.focusWidget() == t.CMBTABELA->lineEdit());
    EXPECT_EQ(t.LBLPROCESSO, "BCODADOS");
    EXPECT_EQ(contar("KORVANDE10_RELTABBCODADOS"), 0);
}

// Cancelling empties the entry fields of the list below, and only those: the
// form name, the details and the total of the statistics stay; the "permits
// delete" choice goes back to "no".
TEST_P(Console, CancelarEsvaziaSoOsCamposDaLista) {
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    opcao(t, u"CADASTRAR FORMULARIOS"_s);
    t.TXTNOMEFORM->setText("SIS_FRMGUARDADO");
    t.LBLQTDCORRE->setText("7");
    t.BTCANCELAR_Click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    opcao(t, u"CADASTRAR FORMULARIOS"_s);
    EXPECT_EQ(t.TXTNOMEFORM->text(), "SIS_FRMGUARDADO");
    EXPECT_EQ(t.LBLQTDCORRE->text(), "7");
    t.BTCANCELAR_Click();

    opcao(t, u"BANCO DADOS"_s);
    escolher(t.CMBOPCAO, u"MANUTENÇÃO"_s, [&] { t.CMBOPCAO_Click(); });
    escolher(t.CMBACAO, "INCLUIR UMA NOVA TABELA", [&] { t.CMBACAO_Click(); });
    t.TXTNOVATABELA->setText("SIS_NOVA");
    t.TXTRESUMO->setPlainText("RESUMO");
    t.TXTDETALHES->setPlainText("DETALHE GUARDADO");
    t.OPTS->setChecked(true);
    t.BTCANCELAR_Click();
    opcao(t, u"BANCO DADOS"_s);
    EXPECT_EQ(t.TXTDETALHES->toPlainText(), "DETALHE GUARDADO");
    EXPECT_TRUE(t.TXTNOVATABELA->text().isEmpty());
    EXPECT_TRUE(t.TXTRESUMO->toPlainText().isEmpty());
    EXPECT_TRUE(t.CMBACAO->currentText().isEmpty());
    EXPECT_TRUE(t.OPTN->isChecked());
}

// A form or module that another station removed after the lists were
// filled filters by nothing: the listing never keeps the one chosen before.
TEST_P(Console, FiltroRemovidoNaoFicaComOEscolhidoAntes) {
    sql("INSERT INTO korvande18_formulario (CFS, FORMULARIO, CMS, SIT_REG) VALUES (9101, 'FORM UM', 2, 'E')");
    sql("INSERT INTO korvande18_formulario (CFS, FORMULARIO, CMS, SIT_REG) VALUES (9102, 'FORM DOIS', 2, 'E')");
    sql("INSERT INTO korvande18_formulario (CFS, FORMULARIO, CMS, SIT_REG) VALUES (9103, 'FORM TRES', 3, 'E')");
    sql("INSERT INTO KORVANDE_ERRO_REPARAR (NR_ERRO, FORMULARIO, CORRECAO, CFS, CMS) VALUES (1, 'FORM UM', 'X', 9101, 2)");
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    opcao(t, u"CORREÇÃO KORVANDE"_s);
    escolher(t.CMBOPCAO, "ESTOQUE", [&] { t.CMBOPCAO_Click(); });
    escolher(t.CMBFILTROFORM, "FORM UM", [&] { t.CMBFILTROFORM_Click(); });
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    sql("DELETE FROM korvande18_formulario WHERE CFS = 9102");
    dlg->limpar();
    escolher(t.CMBFILTROFORM, "FORM DOIS", [&] { t.CMBFILTROFORM_Click(); });
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI SELECIONADO NENHUM CONTATO"_s});
    EXPECT_FALSE(visivel(t.FRAESTATISTICA));

    // The module: its forms are not listed under the module removed.
    sql("DELETE FROM korvande18_modulo WHERE CMS = 3");
    escolher(t.CMBOPCAO, "VENDAS", [&] { t.CMBOPCAO_Click(); });
    EXPECT_EQ(t.CMBFILTROFORM->findText("FORM UM"), -1);
    EXPECT_EQ(t.CMBFILTROFORM->count(), 0);
}

// A new listing forgets the correction chosen in the one before: the
// deletion never takes a row that is no longer on view.
TEST_P(Console, NovaListaEsqueceACorrecaoEscolhida) {
    correcaoDoFormularioDeTeste();
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    opcao(t, u"MANUTENÇÃO FORMULARIOS"_s);
    escolher(t.CMBOPCAO, "ESTOQUE", [&] { t.CMBOPCAO_Click(); });
    escolher(t.CMBFILTROFORM, "SIS_FRMTESTE", [&] { t.CMBFILTROFORM_Click(); });
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    t.GRIDDADOS->setRow(1);
    t.GRIDDADOS_Click();
    ASSERT_TRUE(visivel(t.BtExcluir));
    escolher(t.CMBOPCAO, "VENDAS", [&] { t.CMBOPCAO_Click(); });
    EXPECT_FALSE(visivel(t.BtExcluir));
    EXPECT_FALSE(visivel(t.FRADETALHE));
    dlg->responder(Resposta::Sim);
    t.BtExcluir_Click();
    EXPECT_EQ(contar("KORVANDE_CORRECAO"), 1);
}

TEST_P(Console, ExclusaoDeCorrecaoNaoDepoisSim) {
    const qint32 nr = correcaoDoFormularioDeTeste();
    // A row without a number deletes nothing.
    sql("INSERT INTO KORVANDE_ERRO_REPARAR (FORMULARIO, CORRECAO, CFS, CMS) VALUES ('SIS_FRMTESTE', 'SEM NUMERO', "
        "9901, 2)");
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    opcao(t, u"MANUTENÇÃO FORMULARIOS"_s);
    escolher(t.CMBOPCAO, "ESTOQUE", [&] { t.CMBOPCAO_Click(); });
    ASSERT_TRUE(visivel(t.CMBFILTROFORM));
    EXPECT_EQ(t.CMBFILTROFORM->itemText(0), "TODOS");
    escolher(t.CMBFILTROFORM, "SIS_FRMTESTE", [&] { t.CMBFILTROFORM_Click(); });
    ASSERT_EQ(t.GRIDDADOS->Rows(), 3);
    const int linha = t.GRIDDADOS->TextMatrix(1, 5) == QString::number(nr) ? 1 : 2;
    t.GRIDDADOS->setRow(linha);
    t.GRIDDADOS_Click();
    EXPECT_TRUE(visivel(t.FRADETALHE));
    EXPECT_EQ(t.LBLDETERRO->text(), "AJUSTAR");  // no error text: what waits for implementation
    EXPECT_TRUE(visivel(t.BtExcluir));

    dlg->limpar();
    dlg->responder(Resposta::Nao);
    t.BtExcluir->click();
    ASSERT_FALSE(dlg->registros.isEmpty());
    const Mensagem pergunta = dlg->registros.first().mensagem;
    EXPECT_EQ(pergunta.texto, "Deseja Realmente Excluir ESTA CORRECAO ?");
    EXPECT_EQ(respostaPadrao(pergunta), Resposta::Sim);
    EXPECT_EQ(contar("KORVANDE_CORRECAO"), 1);
    EXPECT_FALSE(visivel(t.FRADETALHE));
    EXPECT_FALSE(visivel(t.BtExcluir));
    EXPECT_EQ(t.GRIDDADOS->Rows(), 3);

    t.GRIDDADOS->setRow(3 - linha);
    t.GRIDDADOS_Click();
    dlg->responder(Resposta::Sim);
    t.BtExcluir->click();
    EXPECT_EQ(contar("KORVANDE_CORRECAO"), 1);

    t.GRIDDADOS->setRow(linha);
    t.GRIDDADOS_Click();
    dlg->responder(Resposta::Sim);
    t.BtExcluir->click();
    EXPECT_EQ(contar("KORVANDE_CORRECAO"), 0);

    // In the listing of every correction a click chooses nothing.
    t.BTCANCELAR_Click();
    opcao(t, u"CORREÇÃO KORVANDE"_s);
    sql("INSERT INTO KORVANDE_CORRECAO (FORMULARIO, CORRECAO) VALUES ('SIS_FRMTESTE', 'X')");
    escolher(t.CMBOPCAO, "TODOS", [&] { t.CMBOPCAO_Click(); });
    t.GRIDDADOS->setRow(1);
    t.GRIDDADOS_Click();
    EXPECT_FALSE(visivel(t.FRADETALHE));
    EXPECT_FALSE(visivel(t.BtExcluir));
}

// The listing's grid stands at 2400 twips, 5415 high; a chosen correction's
// panel pushes it down to 3360, 5174 high, and the deletion puts it back.
TEST_P(Console, GradeDaListagemNasMedidasDeCadaEstado) {
    correcaoDoFormularioDeTeste();
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    opcao(t, u"MANUTENÇÃO FORMULARIOS"_s);
    escolher(t.CMBOPCAO, "ESTOQUE", [&] { t.CMBOPCAO_Click(); });
    escolher(t.CMBFILTROFORM, "SIS_FRMTESTE", [&] { t.CMBFILTROFORM_Click(); });
    const auto medidas = [&](int topo, int altura) {
        return t.GRIDDADOS->y() == kit::px(topo) && t.GRIDDADOS->height() == kit::px(altura);
    };
    EXPECT_TRUE(medidas(2400, 5415)) << t.GRIDDADOS->y() << " " << t.GRIDDADOS->height();
    EXPECT_TRUE(visivel(t.FRAESTATISTICA));
    t.GRIDDADOS->setRow(1);
    t.GRIDDADOS_Click();
    EXPECT_TRUE(medidas(3360, 5174)) << t.GRIDDADOS->y() << " " << t.GRIDDADOS->height();
    // The grid fits the window's inner area.
    EXPECT_LE(t.GRIDDADOS->geometry().bottom(), t.height());
    dlg->responder(Resposta::Nao);
    t.BtExcluir->click();
    EXPECT_TRUE(medidas(2400, 5415)) << t.GRIDDADOS->y() << " " << t.GRIDDADOS->height();
}

// Every button of the console's row and of the file transfer page carries
// its caption (a caption broken in two lines to fit keeps it as its name).
TEST_P(Console, LegendasDosBotoes) {
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    const auto legenda = [](QPushButton *b) {
        return b->accessibleName().isEmpty() ? b->text() : b->accessibleName();
    };
    const struct {
        QPushButton *botao;
        const char16_t *texto;
    } casos[] = {{t.BTPROJETO, u"NEW PROJETO"},     {t.BTATUA, u"ATUA"},
                 {t.BTIMPRIMIR, u"Im&primir"},      {t.BtLocal, u"&Localizar"},
                 {t.BtAlterar, u"&Alterar"},        {t.BtExcluir, u"&Excluir"},
                 {t.BTAJUDA, u"AJUDA"},             {t.BtCancelar, u"&Cancelar"},
                 {t.BtSalvar, u"&Salvar"},          {t.BtSair, u"&Sair"},
                 {t.ftp()->BTCRIAPASTA, u"Criar Nova Pasta"}, {t.ftp()->BTDELETARARQUIVO, u"Deletar Arquivo"},
                 {t.ftp()->BTRENOMEAR, u"Renomear Arquivo"},  {t.ftp()->BTDOWNLOAD, u"Donload Arquivo"},
                 {t.ftp()->BTUPLOAD, u"UP Load Arquivo"}};
    for (const auto &c : casos)
        EXPECT_EQ(legenda(c.botao), QString::fromUtf16(c.texto)) << c.botao->objectName().toStdString();
}

TEST_P(Console, RemocaoEReversaoNaoMudamAsOrdens) {
    sql("INSERT INTO OS (PARTNUMBER, CTRL_INTERNO, CRS, NR_NFE, SIT_REG) VALUES ('PN1', 'P000045', 7, 123, 'E')");
    const qint32 os45 = qint32(db().ultimoId());
    sql("INSERT INTO OS (PARTNUMBER, CTRL_INTERNO, CRS, SIT_REG) VALUES ('PN1', 'P000046', 8, 'E')");
    auto ordens = [&] {
        QStringList r;
        QSqlQuery q = sql("SELECT NR_OS, PARTNUMBER, CTRL_INTERNO, CRS, NR_NFE, SIT_REG FROM OS ORDER BY NR_OS");
        while (q.next())
            for (int i = 0; i < 6; ++i) r << q.value(i).toString();
        return r;
    };
    const QStringList antes = ordens();
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    opcao(t, u"DELETAR REGISTROS OS"_s);
    t.TXTCTRLI->setText("45");
    QTest::keyClick(t.TXTCTRLI, Qt::Key_Return);
    EXPECT_EQ(dlg->textos(), QStringList{"FAVOR VERIFICAR O PARTNUMBER"});
    EXPECT_EQ(t.TXTCTRLI->text(), "P000045");

    t.TXTPARTNUMBER->setText("PN1");
    dlg->limpar();
    QTest::keyClick(t.TXTCTRLI, Qt::Key_Return);
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(contar("OS_RELOSDELETADO", "NR_OS = ? AND PARTNUMBER = 'PN1' AND CTRL_INTERNO = 'P000045' AND CRS = 7 "
                                         "AND NR_NFE = 123 AND SIT_REG = 'E'",
                     {os45}),
              1);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_TRUE(visivel(t.GRIDDADOS));
    EXPECT_TRUE(visivel(t.FRADELETAR));
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 2), "P000045");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 4), "123");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), "");
    EXPECT_EQ(t.TXTCTRLI->text(), "");
    EXPECT_TRUE(visivel(t.BtSalvar));

    struct Recusa {
        const char *digitado;
        QString mensagem;
    } recusas[] = {{"P000045", u"CTRL INTERNO JA LANÇADO "_s}, {"99", u"CTRL NÃO SE REFERE AO PARTNUMBER"_s}};
    for (const Recusa &r : recusas) {
        dlg->limpar();
        t.TXTCTRLI->setText(r.digitado);
        t.BTINCLUIRIT->click();
        EXPECT_EQ(dlg->textos(), QStringList{r.mensagem});
        EXPECT_EQ(t.TXTCTRLI->text(), "");
    }
    // The comma and the full stop are not typed.
    t.TXTCTRLI->setFocus();
    QTest::keyClicks(t.TXTCTRLI, "4,6.");
    EXPECT_EQ(t.TXTCTRLI->text(), "46");
    t.BTCANCELAR_Click();

    opcao(t, u"REVERTER INVENTARIO"_s);
    t.TXTPARTNUMBER->setText("PN1");
    dlg->limpar();
    t.TXTCTRLI->setText("46");
    QTest::keyClick(t.TXTCTRLI, Qt::Key_Return);
    EXPECT_EQ(dlg->textos(), QStringList{u"CTRL INTERNO NÃO LOCALIZADO NO INVENTARIO LANÇADO "_s});
    dlg->limpar();
    t.TXTCTRLI->setText("45");
    QTest::keyClick(t.TXTCTRLI, Qt::Key_Return);
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(contar("OS_RELOSREVERTIDO", "NR_OS = ? AND CTRL_INTERNO = 'P000045' AND SIT_REG = 'E'", {os45}), 1);
    EXPECT_EQ(contar("OS_RELOSDELETADO"), 1);
    dlg->limpar();
    t.TXTCTRLI->setText("45");
    t.BTINCLUIRIT->click();
    EXPECT_EQ(dlg->textos(), QStringList{u"CTRL INTERNO JA LANÇADO "_s});
    // A removed pair with no service order: refused, and only here the box
    // keeps its text.
    sql("INSERT INTO OS_RELOSDELETADO (NR_OS, PARTNUMBER, CTRL_INTERNO, CRS, SIT_REG) VALUES (0, 'PN1', 'P000099', 7, "
        "'E')");
    dlg->limpar();
    t.TXTCTRLI->setText("99");
    QTest::keyClick(t.TXTCTRLI, Qt::Key_Return);
    EXPECT_EQ(dlg->textos(), QStringList{u"CTRL NÃO SE REFERE AO PARTNUMBER"_s});
    EXPECT_EQ(t.TXTCTRLI->text(), "P000099");
    EXPECT_EQ(contar("OS_RELOSREVERTIDO"), 1);
    EXPECT_EQ(ordens(), antes);
}

TEST_P(Console, FormatoDoControleInterno) {
    const struct {
        const char *digitado, *gravado;
    } casos[] = {{"45", "P000045"}, {"P000045", "P000045"}, {"1234567", "P1234567"}, {"ABC", "ABC"}, {"", ""}};
    for (const auto &c : casos) EXPECT_EQ(devtools::formatarCtrlInterno(c.digitado), c.gravado) << c.digitado;
}

TEST_P(Console, SoAOpcaoDaAtualizacaoRodaAAtualizacao) {
    sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, IDPSE, SIT_REG) VALUES (50599, 50500, 'RELATORIO XYZ', 1, "
        "'E')");
    // Two open service orders of client 82 with contract products, one of
    // another client, one without a product.
    sql("INSERT INTO sis_produto_ctrato_dranel (CODPROD, EQP, SIT_REG) VALUES (10, 501, 'E'), (11, 502, 'E')");
    sql("INSERT INTO os_disponivel (NR_OS, CODPROD, CRS, CMZ, EQP, SIT_REG) VALUES (1, 10, 82, 1, NULL, 'E'), "
        "(2, 11, 82, 1, NULL, 'E'), (3, 10, 83, 1, NULL, 'E'), (4, NULL, 82, 1, NULL, 'E')");
    const auto atualizadas = [this] { return contar("os_disponivel", "CMZ = 75 AND EQP IS NOT NULL"); };
    SIS_FRMAJUDA_PROGRAMADOR &t = console();

    opcao(t, "RELATORIO XYZ");
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_NE(t.LBLPSE, "");

    const QString pergunta = u"ATUALIZAÇÃO DO SISTEMA ----- ************************* VERIFIQUE SE E ESTA OPÇÃO ?"_s;
    dlg->responder(Resposta::Nao);
    opcao(t, SIS_FRMAJUDA_PROGRAMADOR::OPCAO_ATUALIZACAO);
    EXPECT_EQ(dlg->textos(), QStringList{pergunta});
    EXPECT_EQ(t.LBLPROCESSO, "ATUALIZACAO");
    EXPECT_EQ(atualizadas(), 0);

    // "Sim", then the runner's own question with what the update selects
    // (the fixed keys in view), "Não" its default.
    dlg->limpar();
    dlg->responder(Resposta::Sim);
    dlg->responder(Resposta::Sim);
    opcao(t, SIS_FRMAJUDA_PROGRAMADOR::OPCAO_ATUALIZACAO);
    const QStringList textos = dlg->textos();
    ASSERT_EQ(textos.size(), 4) << textos.join(" | ").toStdString();
    EXPECT_EQ(textos[0], pergunta);
    EXPECT_TRUE(textos[1].contains("ATUALIZAR_OS_DISPONIVEL_EQP")) << textos[1].toStdString();
    EXPECT_TRUE(textos[1].contains("CRS 82") && textos[1].contains("CMZ 75")) << textos[1].toStdString();
    EXPECT_TRUE(textos[1].contains("LINHAS SELECIONADAS: 3")) << textos[1].toStdString();
    EXPECT_EQ(respostaPadrao(dlg->registros[1].mensagem), Resposta::Nao);
    EXPECT_EQ(textos[2], "FORMA ATUALIZADOS 2");
    EXPECT_EQ(textos[3], u"FIM DA ATUALIZAÇÃO"_s);
    EXPECT_EQ(atualizadas(), 2);
    EXPECT_EQ(valor("SELECT EQP FROM os_disponivel WHERE NR_OS = 2").toInt(), 502);
    EXPECT_EQ(valor("SELECT CMZ FROM os_disponivel WHERE NR_OS = 3").toInt(), 1);
}

// The update with no open service order of client 82: the count 0, then
// the end message; answered "Não" at its own question, nothing more.
TEST_P(Console, AtualizacaoSemOrdensMostraZeroEFim) {
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    dlg->limpar();
    dlg->responder(Resposta::Sim);
    dlg->responder(Resposta::Sim);
    t.BTATUA_Click();
    QStringList textos = dlg->textos();
    ASSERT_EQ(textos.size(), 4) << textos.join(" | ").toStdString();
    EXPECT_TRUE(textos[1].contains("LINHAS SELECIONADAS: 0")) << textos[1].toStdString();
    EXPECT_EQ(textos[2], "FORMA ATUALIZADOS 0");
    EXPECT_EQ(textos[3], u"FIM DA ATUALIZAÇÃO"_s);
    // The count and the end: the OK button only, no icon, no title.
    for (int i : {2, 3}) {
        EXPECT_TRUE(dlg->registros[i].mensagem.titulo.isEmpty());
        EXPECT_EQ(dlg->registros[i].mensagem.icone, Icone::Nenhum);
        EXPECT_EQ(dlg->registros[i].mensagem.botoes, Botoes::Ok);
    }
    dlg->limpar();
    dlg->responder(Resposta::Nao);
    const quint64 antes = comandosExecutados();
    t.BTATUA_Click();
    EXPECT_EQ(dlg->textos().size(), 1);
    EXPECT_EQ(dlg->registros[0].mensagem.titulo, u"Atenção"_s);
    // Nothing read, nothing written.
    EXPECT_EQ(comandosExecutados(), antes);
}

TEST_P(Console, PaginaDasRotinasListaERodaPeloExecutor) {
    sql("INSERT INTO os_disponivel (NR_OS, CRS, CMZ, SIT_REG) VALUES (1, 82, 1, 'E'), (2, 82, 1, 'E')");
    // A routine that fails at its second row, after writing the first.
    devtools::repair::Rotina falha;
    falha.nome = QStringLiteral("ZZ_FALHA_NA_SEGUNDA");
    falha.descricao = QStringLiteral("MARCA AS OS DO CLIENTE CRS 82 COM A MATRIZ CMZ 75");
    falha.leitura = QStringLiteral("SELECT NR_OS FROM os_disponivel WHERE CRS = 82 ORDER BY NR_OS");
    falha.porLinha = [](devtools::repair::Execucao &ex, const devtools::repair::Linha &l) {
        if (l.inteiro("NR_OS") == 2) throw ErroBanco(QStringLiteral("falha de teste"));
        ex.executar("UPDATE os_disponivel SET CMZ = 75 WHERE NR_OS = ?", {l.valor("NR_OS")});
    };
    devtools::repair::registrar(falha);
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    opcao(t, "ROTINAS DE REPARO");
    EXPECT_EQ(t.LBLPROCESSO, "REPARO");
    EXPECT_TRUE(visivel(t.reparos()->GRIDREPARO));
    devtools::PaginaReparos &p = *t.reparos();
    // Every routine of the registry but the system update, which its own
    // button runs after its own question.
    const int total = int(devtools::repair::rotinas().size());
    EXPECT_EQ(p.GRIDREPARO->Rows(), total);
    for (int r = 1; r < p.GRIDREPARO->Rows(); ++r)
        EXPECT_NE(p.GRIDREPARO->TextMatrix(r, 0), QString::fromLatin1(devtools::repair::ROTINA_ATUALIZACAO_SISTEMA));
    int linha = -1;
    for (int r = 1; r < p.GRIDREPARO->Rows(); ++r)
        if (p.GRIDREPARO->TextMatrix(r, 0) == falha.nome) linha = r;
    ASSERT_GT(linha, 0);
    EXPECT_EQ(p.GRIDREPARO->TextMatrix(linha, 1), falha.descricao);
    // Nothing runs until a row is clicked.
    p.BTEXECUTAR->click();
    EXPECT_TRUE(dlg->textos().isEmpty());
    p.GRIDREPARO->setRow(linha);
    p.GRIDREPARO_Click();
    EXPECT_EQ(p.LBLDESCRICAO->text(), falha.descricao);

    dlg->responder(Resposta::Nao);
    p.BTEXECUTAR->click();
    ASSERT_EQ(dlg->textos().size(), 1);
    EXPECT_TRUE(dlg->textos()[0].contains("LINHAS SELECIONADAS: 2"));
    dlg->limpar();
    p.BTEXECUTAR->click();
    EXPECT_EQ(contar("os_disponivel", "CMZ = 75"), 0);
    ASSERT_EQ(dlg->textos().size(), 2);
    EXPECT_TRUE(dlg->textos()[1].contains("A ROTINA ZZ_FALHA_NA_SEGUNDA FALHOU NA LINHA 2 DE 2"));
    EXPECT_TRUE(t.isVisible());
    EXPECT_EQ(t.LBLPROCESSO, "REPARO");
    devtools::repair::remover(falha.nome);
}

// The routine run is the one of the row the list shows as current: moving
// with the keyboard after a click changes the choice and its description,
// so the button never runs a routine other than the one in view.
TEST_P(Console, PaginaDasRotinasSegueALinhaMovidaPeloTeclado) {
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    opcao(t, "ROTINAS DE REPARO");
    devtools::PaginaReparos &p = *t.reparos();
    ASSERT_GT(p.GRIDREPARO->Rows(), 3);
    p.GRIDREPARO->setRow(1);
    p.GRIDREPARO_Click();
    EXPECT_EQ(p.escolhida(), p.GRIDREPARO->TextMatrix(1, 0));
    p.GRIDREPARO->setFocus();
    QTest::keyClick(p.GRIDREPARO, Qt::Key_Down);
    ASSERT_EQ(p.GRIDREPARO->Row(), 2);
    const QString nome = p.GRIDREPARO->TextMatrix(2, 0);
    EXPECT_EQ(p.escolhida(), nome);
    EXPECT_EQ(p.LBLDESCRICAO->text(), devtools::repair::rotina(nome)->descricao);
    // The question names the routine of the current row.
    dlg->responder(Resposta::Nao);
    p.BTEXECUTAR->click();
    ASSERT_EQ(dlg->textos().size(), 1);
    EXPECT_TRUE(dlg->textos()[0].startsWith(nome + "\n")) << dlg->textos()[0].toStdString();
    // A list filled again is back to no choice.
    p.CARREGAR_GRIDREPARO();
    EXPECT_TRUE(p.escolhida().isEmpty());
}

// Routines of the console's repair page run from the page as a developer
// runs them: the row clicked, its inputs typed, "Sim" to its question; each
// does its work and ends with its own message or none.
TEST_P(Console, RotinasDaPaginaRodamPeloBotao) {
    const struct {
        const char *rotina;
        QStringList antes, entradas;
        const char *conferir, *esperado;  // a reading after the run and its value
        const char *fim;                  // the last message ("" : none after the question)
    } casos[] = {
        {"GRAVAR_FOTO_PECA", {"INSERT INTO ESTOQUE (ID, C_PECA) VALUES (1, 'A123')"}, {},
         "SELECT FOTO_PECA FROM ESTOQUE", "A123.JPG", ""},
        {"ATUALIZAR_SFRP_PRODUTO", {"INSERT INTO SIS_PRODUTO (CODPROD, TC, sFRP, SIT_REG) VALUES (9001, 'E', 'R', 'E')"}, {},
         "SELECT sFRP FROM SIS_PRODUTO WHERE CODPROD = 9001", "2", ""},
        {"ATUALIZAR_COD_ITEM_SERVICO",
         {"INSERT INTO SIS_PRODUTO (CODPROD, TC, CODIGO, SIT_REG) VALUES (9002, 'S', 1, 'E')",
          "INSERT INTO SIS_PRODUTO_PNCLIENTE (cPNCLIENTE, CODPROD, PN_CLIENTE, SIT_REG) VALUES (1, 9002, 'PN9', 'E')"},
         {}, "SELECT COD_ITEM FROM SIS_PRODUTO WHERE CODPROD = 9002", "PN9", ""},
        {"CARREGAR_GRIDFISCAL_ARQLF", {"INSERT INTO FISCAL_ARQLF (NR_FISCAL, nAEF, IDF_EM, SIT_REG) VALUES (5, 111, 2, 'E')"},
         {}, "SELECT COUNT(*) FROM fiscal_arqsf WHERE NR_FISCAL = 5", "1", "FORAM ATUALIZADOS 1"},
        {"ATUALIZAR_POSSE_PRODUTO",
         {"INSERT INTO SIS_PRODUTO (CODPROD, SIT_REG) VALUES (9003, 'E')",
          "INSERT INTO SIS_PRODUTO_PNCLIENTE (cPNCLIENTE, CODPROD, PN_CLIENTE, cPARTN, SIT_REG) VALUES (2, 9003, 'A', 3, 'E')"},
         {}, "SELECT CPOSSE FROM SIS_PRODUTO WHERE CODPROD = 9003", "3", "FORAM ATUALIZADOS - 1"},
        {"ATUALIZAR_FISCAL_ARQLF_SPS",
         {"INSERT INTO derec_ctrls_arqpedido (NR_FISCAL, NR_CTRLS, SIT_REG) VALUES (6, 1040, 'E')",
          "INSERT INTO FISCAL_ARQLF (NR_FISCAL, SIT_REG) VALUES (6, 'E')"},
         {}, "SELECT SPS FROM FISCAL_ARQLF WHERE NR_FISCAL = 6", "572", ""},
        // The copy reads the process code of the page's own option, which is
        // none of the remittance or acquisition codes: no operation word.
        {"GRAVAR_FISCAL_ARQLF_RELNOTA_XML",
         {"INSERT INTO xml_relnota (ID, VNRXML, ITEM, vProd) VALUES (1, 55, '1', 10)"},
         {"55", "7", "", "", "", "", ""}, "SELECT COUNT(*) FROM FISCAL_ARQLF_RELNOTA WHERE NR_FISCAL = 7 AND OP_CTRL IS NULL",
         "1", ""},
    };
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    opcao(t, "ROTINAS DE REPARO");
    devtools::PaginaReparos &p = *t.reparos();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.rotina);
        for (const QString &q : c.antes) sql(q);
        int linha = -1;
        for (int r = 1; r < p.GRIDREPARO->Rows(); ++r)
            if (p.GRIDREPARO->TextMatrix(r, 0) == QLatin1String(c.rotina)) linha = r;
        ASSERT_GT(linha, 0);
        p.GRIDREPARO->setRow(linha);
        p.GRIDREPARO_Click();
        dlg->limpar();
        for (const QString &e : c.entradas) dlg->digitar(e);
        dlg->responder(Resposta::Sim);
        p.BTEXECUTAR->click();
        EXPECT_EQ(valor(QString::fromLatin1(c.conferir)).toString(), QString::fromLatin1(c.esperado));
        const QStringList textos = dlg->textos();
        ASSERT_FALSE(textos.isEmpty());
        EXPECT_TRUE(textos.first().startsWith(QString::fromLatin1(c.rotina))) << textos.first().toStdString();
        if (*c.fim) EXPECT_EQ(textos.last(), QString::fromUtf8(c.fim));
        else EXPECT_EQ(textos.size(), 1) << textos.join(" | ").toStdString();
    }
}

// The stock report's rows are numbered on from the console's row counter:
// a second run goes on from the first, a console loaded again starts at 1,
// and after a numbering of return items it goes on from the count of the
// last order numbered.
TEST_P(Console, RelatorioDeEstoqueNumeraPeloContadorDoConsole) {
    sql("INSERT INTO ESTOQUE_CPRA (NR_CPRA, SIT_EPCE) VALUES (1, 'ABERTA')");
    sql("INSERT INTO ESTOQUE_CPRA_PEDIDO (NR_CPRA, C_PECA) VALUES (1, 'P1'), (1, 'P2')");
    auto rodarRotina = [this](const QString &rotina, const QStringList &entradas) {
        SIS_FRMAJUDA_PROGRAMADOR &t = tela<SIS_FRMAJUDA_PROGRAMADOR>();
        opcao(t, "ROTINAS DE REPARO");
        devtools::PaginaReparos &p = *t.reparos();
        for (int r = 1; r < p.GRIDREPARO->Rows(); ++r)
            if (p.GRIDREPARO->TextMatrix(r, 0) == rotina) p.GRIDREPARO->setRow(r);
        p.GRIDREPARO_Click();
        ASSERT_EQ(p.escolhida(), rotina);
        for (const QString &e : entradas) dlg->digitar(e);
        dlg->responder(Resposta::Sim);
        p.BTEXECUTAR->click();
    };
    auto rodar = [&] { rodarRotina(u"GRAVAR_RELATORIO_ESTOQUE"_s, {u"ABERTA"_s, u""_s, u""_s, u""_s}); };
    auto itens = [this] {
        QStringList r;
        for (QSqlQuery q = sql("SELECT ITEM FROM RELATORIO_ESTOQUE ORDER BY ITEM"); q.next();)
            r << q.value(0).toString();
        return r.join(u',');
    };
    console();
    rodar();
    rodar();
    EXPECT_EQ(itens(), "1,2,3,4");
    Global<SIS_FRMAJUDA_PROGRAMADOR>::descarregar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sql("DELETE FROM RELATORIO_ESTOQUE");
    abrirTela(QStringLiteral("SIS_FRMAJUDA_PROGRAMADOR"));
    rodar();
    EXPECT_EQ(itens(), "1,2");
    // Three pending items of the one order listed: numbered 1 to 3, and the
    // console's counter holds 3.
    sql("INSERT INTO RELFISCALRETORNO (NR_OS) VALUES (70)");
    sql("INSERT INTO fiscal_lfrelretorno (NR_OS) VALUES (70), (70), (70)");
    rodarRotina(u"NUMERAR_REGISTRO_RETORNO"_s, {});
    EXPECT_EQ(valor("SELECT COUNT(*) FROM fiscal_lfrelretorno WHERE NR_OS = 70 AND REGISTRO IN (1, 2, 3)").toInt(), 3);
    sql("DELETE FROM RELATORIO_ESTOQUE");
    rodar();
    EXPECT_EQ(itens(), "4,5");
}

// The console's form counter CONTADOR_REGISTROS lives with the console: a
// routine that counts in it leaves its count there, one that does not use
// it leaves it as it stood, and the next one that uses it starts from 0.
TEST_P(Console, ContadorDoFormularioEntreRotinas) {
    sql("INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDtRS, CRS, CMZ, SIT_REG) VALUES (1, 1, 4, 7, 'E'), (2, 1, 4, 7, 'E')");
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    opcao(t, "ROTINAS DE REPARO");
    devtools::PaginaReparos &p = *t.reparos();
    EXPECT_EQ(p.CONTADOR_REGISTROS, 0);
    auto rodarRotina = [&](const QString &rotina) {
        for (int r = 1; r < p.GRIDREPARO->Rows(); ++r)
            if (p.GRIDREPARO->TextMatrix(r, 0) == rotina) p.GRIDREPARO->setRow(r);
        p.GRIDREPARO_Click();
        ASSERT_EQ(p.escolhida(), rotina);
        dlg->responder(Resposta::Sim);
        p.BTEXECUTAR->click();
    };
    rodarRotina(u"ATUALIZAR_FISCAL_ARQLF_CMZ"_s);
    EXPECT_EQ(p.CONTADOR_REGISTROS, 2);
    rodarRotina(u"ATUALIZAR_SFRP_PRODUTO"_s);
    EXPECT_EQ(p.CONTADOR_REGISTROS, 2);
    rodarRotina(u"ATUALIZAR_FIN_DESPESA"_s);
    EXPECT_EQ(p.CONTADOR_REGISTROS, 0);
    rodarRotina(u"ATUALIZAR_FISCAL_ARQLF_CMZ"_s);
    EXPECT_EQ(p.CONTADOR_REGISTROS, 2);
    // Answered "Não", a routine that would set it to 0 leaves it as it stood.
    for (int r = 1; r < p.GRIDREPARO->Rows(); ++r)
        if (p.GRIDREPARO->TextMatrix(r, 0) == u"ATUALIZAR_FIN_DESPESA"_s) p.GRIDREPARO->setRow(r);
    p.GRIDREPARO_Click();
    dlg->responder(Resposta::Nao);
    p.BTEXECUTAR->click();
    EXPECT_EQ(p.CONTADOR_REGISTROS, 2);
}

// Every description is read whole on the list: the grid's columns fit its
// width, and a long description takes as many lines as it needs.
TEST_P(Console, DescricoesDasRotinasInteirasNaGrade) {
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    opcao(t, "ROTINAS DE REPARO");
    QCoreApplication::processEvents();
    FlexGrid *g = t.reparos()->GRIDREPARO;
    EXPECT_LE(g->columnWidth(0) + g->columnWidth(1), g->viewport()->width());
    EXPECT_EQ(g->horizontalScrollBar()->maximum(), 0);
    int longa = 1, curta = 1;
    for (int r = 1; r < g->Rows(); ++r) {
        if (g->TextMatrix(r, 1).size() > g->TextMatrix(longa, 1).size()) longa = r;
        if (g->TextMatrix(r, 1).size() < g->TextMatrix(curta, 1).size()) curta = r;
    }
    const QRect texto = g->fontMetrics().boundingRect(QRect(0, 0, g->columnWidth(1) - 8, 10000), Qt::TextWordWrap,
                                                      g->TextMatrix(longa, 1));
    EXPECT_GE(g->rowHeight(longa), texto.height());
    EXPECT_GT(g->rowHeight(longa), g->rowHeight(curta));
    // The routine's name stays on one line, whole.
    EXPECT_GE(g->columnWidth(0), g->fontMetrics().horizontalAdvance(g->TextMatrix(longa, 0)));
}

// Every caption of the console's labels, option buttons and check boxes is
// shown whole at the screen font, on every page.
TEST_P(Console, LegendasInteirasNosControles) {
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    QStringList cortadas;
    for (QWidget *w : t.findChildren<QWidget *>()) {
        QString texto;
        if (auto *b = qobject_cast<QRadioButton *>(w)) texto = b->text();
        else if (auto *b = qobject_cast<QCheckBox *>(w)) texto = b->text();
        else if (auto *l = qobject_cast<QLabel *>(w); l && !l->wordWrap()) texto = l->text();
        if (texto.isEmpty()) continue;
        if (w->width() < w->sizeHint().width()) cortadas << w->objectName() + u':' + texto;
    }
    EXPECT_EQ(cortadas, QStringList());
}

TEST_P(Console, BotaoDoRelatorioComercial) {
    int aberturas = 0;
    registrarTela(QStringLiteral("SIS_FRMRELATORIO_CADASTRO_CMER"), [&] { ++aberturas; });
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    EXPECT_EQ(t.BTCMER->accessibleName(), "Relatorio CMER");
    EXPECT_TRUE(visivel(t.BTCMER));
    t.BTCMER->click();
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");

    // A failure while the screen is made or shown reaches the error report
    // under the button's own code and name.
    registrarTela(QStringLiteral("SIS_FRMRELATORIO_CADASTRO_CMER"),
                  [] { throw ErroBanco(QStringLiteral("falha de teste")); });
    LOCAL_ERRO = QStringLiteral("ANTERIOR");
    ROTINA_ERRO.clear();
    EXPECT_THROW(t.BTCMER->click(), ProgramaEncerrado);
    EXPECT_EQ(LOCAL_ERRO, "S005000");
    EXPECT_EQ(ROTINA_ERRO, "BTCMER_Click");
}

// The help button opens the help screen in the start mode and in a working
// mode (where it is the console's only button of its own); the console sets
// no context before it, so the help screen finds what the last screen that
// set the context left there, and the console stays in its mode.
TEST_P(Console, AjudaAbreATelaDeAjudaEmCadaModo) {
    QStringList contextos;
    registrarTela(QStringLiteral("SIS_FRMAJUDA"), [&] { contextos << TELA_ORIGEM + u'|' + TELA_ATUAL; });
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    TELA_ORIGEM = QStringLiteral("INFO");
    TELA_ATUAL = QStringLiteral("SIS_FRMINFO");
    t.BTAJUDA->click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    opcao(t, u"CORREÇÃO KORVANDE"_s);
    ASSERT_TRUE(visivel(t.BTAJUDA));
    TELA_ORIGEM = QStringLiteral("AJUDA");
    t.BTAJUDA->click();
    EXPECT_EQ(t.LBLPROCESSO, "CORRECAO");
    EXPECT_EQ(contextos, (QStringList{"INFO|SIS_FRMINFO", "AJUDA|SIS_FRMINFO"}));
    EXPECT_EQ(TELA_ORIGEM, "AJUDA");
}

TEST_P(Console, EnderecoWebSoHttpOuHttps) {
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    QStringList abertos;
    setAbridorEnderecos([&](const QString &u) {
        abertos << u;
        return true;
    });
    const struct {
        const char *site, *aberto;
    } casos[] = {{"https://korvande.com.br/", "https://korvande.com.br/"},
                 {"www.korvande.com.br", "http://www.korvande.com.br"},
                 {"file:///etc/passwd", nullptr},
                 {"ftp://korvande.com.br", nullptr},
                 {"javascript:alert(1)", nullptr}};
    for (const auto &c : casos) {
        sql("DELETE FROM SIS_RS_EMPRESA");
        sql("INSERT INTO SIS_RS_EMPRESA (CE, SITE, SIT_REG) VALUES (1, ?, 'E')", {QString::fromLatin1(c.site)});
        abertos.clear();
        t.Label8_Click();
        EXPECT_EQ(abertos, c.aberto ? QStringList{QString::fromLatin1(c.aberto)} : QStringList{}) << c.site;
    }
}

// An entry in an option other than the two lists writes nothing and ends as
// an accepted one does: the list loaded, the box emptied, save shown.
TEST_P(Console, EntradaEmOutraOpcaoNaoGravaEFechaComoAsDemais) {
    sql("INSERT INTO OS (PARTNUMBER, CTRL_INTERNO, CRS, SIT_REG) VALUES ('PN1', 'P000045', 8, 'E')");
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    opcao(t, u"IMPLANTAR CORRECAO"_s);
    t.BtSalvar->hide();
    t.TXTPARTNUMBER->setText("PN1");
    t.TXTCTRLI->setText("P000045");
    t.BTINCLUIRIT_Click();
    EXPECT_EQ(contar("OS_RELOSDELETADO"), 0);
    EXPECT_EQ(contar("OS_RELOSREVERTIDO"), 0);
    EXPECT_EQ(t.TXTCTRLI->text(), "");
    EXPECT_FALSE(t.BtSalvar->isHidden());
}

KORV_NOS_DOIS_MOTORES(Console);

// A table of the console taken away stands for a failing statement: each
// routine reports the failure under its own location code (or the last one
// recorded) and name, with its own error box where it has one.
class ConsoleFalha : public Console {};

TEST_P(ConsoleFalha, CadaRotinaRegistraSeuCodigoENome) {
    const QString anterior = QStringLiteral("ANTERIOR");
    const struct Caso {
        const char *tabela;  // taken away before the action
        const char16_t *opcao;  // chosen before the table goes (nullptr: none)
        std::function<void(SIS_FRMAJUDA_PROGRAMADOR &)> acao;
        const char *local;  // nullptr: the last code recorded stays
        const char *rotina;
        const char16_t *aviso;  // the routine's own error box (nullptr: none)
    } casos[] = {
        {"korvande_doc_pse_processo", nullptr, [](SIS_FRMAJUDA_PROGRAMADOR &t) { t.BTCANCELAR_Click(); }, "S092001",
         "IDENTIFICAR_FORMULARIO", nullptr},
        {"korvande18_modulo", nullptr, [](SIS_FRMAJUDA_PROGRAMADOR &t) { opcao(t, u"CORREÇÃO KORVANDE"_s); }, nullptr,
         "CARREGAR_COMBO", nullptr},
        {"KORVANDE_CORRECAO", u"CORREÇÃO KORVANDE",
         [](SIS_FRMAJUDA_PROGRAMADOR &t) { escolher(t.CMBOPCAO, "TODOS", [&] { t.CMBOPCAO_Click(); }); }, nullptr,
         "CARREGAR_GRIDDADOS",
         u"ERRO DE SISTEMA  ATENÇÃO !! ANOTE O ERRO PROGRAMADOR - CARREGAR_GRIDDADOS  INFORME AO SUPERVISOR !"},
        {"KORVANDE10_MODULO", u"IMPLANTAR CORRECAO",
         [](SIS_FRMAJUDA_PROGRAMADOR &t) { escolher(t.CMBMOD1, "ESTOQUE", [&] { t.CMBMOD1_Click(); }); }, nullptr,
         "CMBMOD1_Click", u"ERRO DE SISTEMA  ATENÇÃO !! ANOTE O ERRO PROGRAMADOR -CMBMOD1_Click   INFORME AO SUPERVISOR !"},
        {"KORVANDE10_FORMULARIO", u"IMPLANTAR CORRECAO",
         [](SIS_FRMAJUDA_PROGRAMADOR &t) {
             t.CMBFORM1->setEditText(QStringLiteral("SIS_FRMTESTE"));
             t.CMBFORM1_Click();
         },
         nullptr, "CMBFORM1_Click",
         u"ERRO DE SISTEMA  ATENÇÃO !! ANOTE O ERRO PROGRAMADOR -CMBFORM1_Click   INFORME AO SUPERVISOR !"},
        {"MODULO", u"CADASTRAR FORMULARIOS",
         [](SIS_FRMAJUDA_PROGRAMADOR &t) { escolher(t.CMBMODULO2, "ESTOQUE", [&] { t.CMBMODULO2_Click(); }); }, nullptr,
         "CMBMODULO2_Click",
         u"ERRO DE SISTEMA  ATENÇÃO !! ANOTE O ERRO PROGRAMADOR -CMBMODULO2_Click   INFORME AO SUPERVISOR !"},
        {"KORVANDE10_RELTABBCODADOS", u"BANCO DADOS",
         [](SIS_FRMAJUDA_PROGRAMADOR &t) { escolher(t.CMBOPCAO, "CONSULTA", [&] { t.CMBOPCAO_Click(); }); }, nullptr,
         "CARREGAR_GRIDBANCO",
         u"ERRO DE SISTEMA  ATENÇÃO !! ANOTE O ERRO PROGRAMADOR - CARREGAR_GRIDBANCO INFORME AO SUPERVISOR !"},
        // A failed lookup of an entry, by the button and by Enter in the box.
        {"OS", u"DELETAR REGISTROS OS",
         [](SIS_FRMAJUDA_PROGRAMADOR &t) {
             t.TXTPARTNUMBER->setText(QStringLiteral("PN1"));
             t.TXTCTRLI->setText(QStringLiteral("45"));
             t.BTINCLUIRIT->click();
         },
         nullptr, "BTINCLUIRIT_Click", nullptr},
        {"OS_RELOSDELETADO", u"DELETAR REGISTROS OS",
         [](SIS_FRMAJUDA_PROGRAMADOR &t) {
             t.TXTPARTNUMBER->setText(QStringLiteral("PN1"));
             t.TXTCTRLI->setText(QStringLiteral("45"));
             QTest::keyClick(t.TXTCTRLI, Qt::Key_Return);
         },
         nullptr, "TXTCTRLI_KeyPress", nullptr},
    };
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.rotina);
        t.BTCANCELAR_Click();
        if (c.opcao) opcao(t, QString::fromUtf16(c.opcao));
        const QString tabela = QString::fromLatin1(c.tabela);
        sql(QStringLiteral("ALTER TABLE %1 RENAME TO %1_FORA").arg(tabela));
        LOCAL_ERRO = anterior;
        ROTINA_ERRO.clear();
        dlg->limpar();
        EXPECT_THROW(c.acao(t), ProgramaEncerrado);
        sql(QStringLiteral("ALTER TABLE %1_FORA RENAME TO %1").arg(tabela));
        EXPECT_EQ(LOCAL_ERRO, c.local ? QString::fromLatin1(c.local) : anterior);
        EXPECT_EQ(ROTINA_ERRO, QString::fromLatin1(c.rotina));
        ASSERT_FALSE(dlg->registros.empty());
        if (c.aviso) {
            EXPECT_EQ(dlg->registros[0].mensagem.texto, QString::fromUtf16(c.aviso));
            EXPECT_EQ(dlg->registros[0].mensagem.icone, Icone::Critico);
            EXPECT_EQ(dlg->registros[0].mensagem.titulo, u"ATENÇÃO"_s);
        }
    }
}

// Renaming a table stands for the failure on the file database.
INSTANTIATE_TEST_SUITE_P(Motores, ConsoleFalha, ::testing::Values(korv::Motor::SQLite), korv::teste::nomeMotor);

}  // namespace
