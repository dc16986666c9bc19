// The supervisor panel: launcher, error and session-log console, releases,
// purge and the printed list.
#include "app/areas.h"
#include "core/contexto.h"
#include "core/globais.h"
#include "core/impressao.h"
#include "platform/area_trabalho.h"
#include "platform/flexgrid.h"
#include "platform/impressora.h"
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "address/receptor_cep.h"
#include "settings/supervisor_painel.h"
#include "configuracao_fixture.h"
#include "ui/registro_telas.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>
#include <string_view>
#include <vector>

using namespace korv;

namespace {

class Supervisor : public teste::ConfiguracaoTeste {
protected:
    void SetUp() override {
        ConfiguracaoTeste::SetUp();
        if (IsSkipped()) return;
        sql("INSERT INTO SIS_SRS_USUARIO (NOME, SPS, SIT_REG) VALUES ('CHEFE', 856, 'E')");
        sup = qint32(db().ultimoId());
        sql("INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, SIT_REG) VALUES (?, 'chefe', 'x', 4, 'E')", {sup});
        sql("INSERT INTO SIS_SRS_USUARIO (NOME, SPS, SIT_REG) VALUES ('ANA', 856, 'E')");
        ana = qint32(db().ultimoId());
        sql("INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, SIT_REG) VALUES (?, 'ana', 'x', 1, 'E')", {ana});
        USUARIO_ATUAL = sup;
        auto gravadora = std::make_unique<ImpressoraGravadora>(240, 60);
        impressora = gravadora.get();
        setImpressoraAtual(std::move(gravadora));
    }
    void TearDown() override {
        setImpressoraAtual(nullptr);
        ConfiguracaoTeste::TearDown();
    }
    qint64 erro(const QString &cod, const QString &rotina, const QString &data) {
        sql("INSERT INTO KORVANDE_ERRO (COD_ERRO, ERRO, QTDE, CUS, DT_EM, HR_EM, PSE, CMS, SPS, SIT_REG) "
            "VALUES (?, ?, 1, ?, ?, '10:00:00', 1870, 1, 975, 'E')",
            {cod, rotina, ana, data});
        const qint64 nr = db().ultimoId();
        sql("INSERT INTO KORVANDE_ERRO_RELDETALHE (NR_ERRO, COMPUTADOR, CUS, USUARIO, DT_EM, HR_EM, SIT_REG) "
            "VALUES (?, 'PC1', ?, 'ANA', ?, '10:00:00', 'E')",
            {nr, ana, data});
        return nr;
    }
    void sessao(qint32 cus, const QString &tipo) {
        sql("INSERT INTO KORVANDE_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, SIT_REG) "
            "VALUES (?, 1, 'PC1', ?, '2026-03-01', '08:00:00', 'E')",
            {cus, tipo});
    }
    qint32 sup = 0, ana = 0;
    ImpressoraGravadora *impressora = nullptr;
};

TEST_P(Supervisor, AbreSoParaSupervisorComLancadoresDasTelasExistentes) {
    USUARIO_ATUAL = ana;
    EXPECT_TRUE(abrirTela("SIS_FRMSUPERVISOR"));
    EXPECT_FALSE(Global<SIS_FRMSUPERVISOR>::existe());
    USUARIO_ATUAL = sup;
    dlg->limpar();
    SIS_FRMSUPERVISOR &s = tela<SIS_FRMSUPERVISOR>();
    EXPECT_EQ(s.LBLCFS, "113");
    EXPECT_EQ(s.LBLSELECAO, "SUPERVISOR GERAL DO SISTEMA");
    EXPECT_EQ(s.TABGERAL->Tab(), 1);
    EXPECT_EQ(TELA_ATUAL, "SUPERVISOR");
    // The top row's captions stand under their figures at the bar's size:
    // "Im&primir" is not shrunk below the others.
    for (QPushButton *b : {s.BTFECHARLOG, s.BTIMPRIMIR, s.BTSAIR}) {
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_EQ(b->font().pointSize(), s.BTAJUDA->font().pointSize());
        EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(QString(b->text()).remove(u'&')), b->width() - 8);
    }
    // The basic modules' captions stand whole on their buttons: each line
    // fits, a long caption is broken at a blank rather than shrunk to an
    // unreadable face, and only a single word too wide gets a smaller one.
    const qreal normal = s.TABGERAL->widget(1)->font().pointSizeF();
    for (const char *nome : {"BTSISTEMA", "BTFINANCEIRO", "BTGWSSEFAZ", "BTFERRAMENTARIA", "BTCHAOFABRICA"}) {
        QPushButton *b = s.botao(QLatin1String(nome));
        ASSERT_TRUE(b) << nome;
        SCOPED_TRACE(b->text().toStdString());
        const QStringList linhas = b->text().split(u'\n');
        for (const QString &l : linhas)
            EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(l), b->width() - 8);
        if (!b->text().contains(u' ') && !b->text().contains(u'\n')) continue;
        EXPECT_EQ(b->font().pointSizeF(), normal);
    }
    EXPECT_EQ(s.botao("BTCHAOFABRICA")->text(), u"20-CHAO DE\nFABRICA"_s);
    EXPECT_EQ(s.botao("BTSISTEMA")->text(), u"01-SISTEMA"_s);
    // Built screens are offered; the others stay disabled.
    EXPECT_TRUE(s.botao("BTGERAL")->isEnabled());
    EXPECT_TRUE(s.botao("BTSISTEMA")->isEnabled());
    EXPECT_FALSE(s.botao("BTESTOQUE")->isEnabled());
    EXPECT_FALSE(s.botao("BTBANCO")->isVisibleTo(&s));
    s.botao("BTBAIRRO")->click();
    EXPECT_EQ(TELA_CHAMADORA, "CADASTRO BAIRRO");
    // With no error recorded the start says so.
    EXPECT_EQ(dlg->textos(), QStringList({u"Não ocorreu Seleção de Dados !"_s}));
}

// The launcher tabs hold their buttons in the frames the panel names, and
// the two mail and security buttons are picture buttons.
TEST_P(Supervisor, AbasGuardamOsBotoesEmSeusQuadros) {
    SIS_FRMSUPERVISOR &s = tela<SIS_FRMSUPERVISOR>();
    const struct {
        const char *quadro;
        int aba;
        std::vector<const char *> botoes;
    } casos[] = {
        {"FRAGERAL", 0, {"BTSEGURANCA", "BTCONFIG_CORREIO", "BTGERAL", "BTTABCLI", "BTBANCO", "BTCONFIGUSER"}},
        {"FRACADASTRO", 4, {"BTESTCAD", "BTBAIRRO", "BTCLIENTE", "BTCONTADOR", "BTRESTRICAO"}},
        {"FRAMODULO_ESPECIFICO", 5, {"BTTRANSPORTE", "Command21", "BTDIADIA", "BTATVERSAO"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.quadro);
        auto *q = s.findChild<QFrame *>(QLatin1String(c.quadro));
        ASSERT_TRUE(q);
        EXPECT_TRUE(s.TABGERAL->widget(c.aba)->isAncestorOf(q) || s.TABGERAL->widget(c.aba) == q);
        for (const char *b : c.botoes) EXPECT_TRUE(q->isAncestorOf(s.botao(QLatin1String(b)))) << b;
    }
    EXPECT_TRUE(s.findChild<QFrame *>(u"FRAGERAL"_s)->isAncestorOf(s.LBLSELECAO_));
    for (const char *b : {"BTSEGURANCA", "BTCONFIG_CORREIO"}) EXPECT_FALSE(s.botao(QLatin1String(b))->icon().isNull()) << b;
}

// Every opening, the second of a run too, identifies the screen afresh from
// the catalogue, starts on the basic modules and leaves the panel-active
// flag as it found it; a catalogue without the screen's procedure is no
// failure.
TEST_P(Supervisor, CadaAberturaSeIdentificaESemProcedimentoAbreIgual) {
    TELA_PRONTA = QStringLiteral("SIM");
    for (const char *nome : {"SUPERVISOR GERAL DO SISTEMA", "NÃO OBTIDO-STR"}) {
        SCOPED_TRACE(nome);
        dlg->aoAbrir("SIS_FRMSUPERVISOR", [&](QDialog *d) {
            auto *s = static_cast<SIS_FRMSUPERVISOR *>(d);
            EXPECT_EQ(s->LBLCFS, "113");
            EXPECT_EQ(s->LBLPROCESSO, "INICIAR");
            EXPECT_EQ(s->LBLSELECAO, QString::fromUtf8(nome));
            EXPECT_EQ(s->LBLSELECAO_->text(), QString::fromUtf8(nome));
            EXPECT_EQ(s->TABGERAL->Tab(), 1);
            if (s->LBLSELECAO == u"NÃO OBTIDO-STR"_s) EXPECT_EQ(s->LBLPRC, "0");
            else EXPECT_NE(s->LBLPRC, "0");
            s->TABGERAL->setTab(4);
            s->BTSAIR_Click();
            return 0;
        });
        EXPECT_TRUE(abrirTela("SIS_FRMSUPERVISOR"));
        descarregarTelas();
        EXPECT_FALSE(Global<SIS_FRMSUPERVISOR>::existe());
        EXPECT_EQ(TELA_PRONTA, "SIM");
        sql("DELETE FROM korvande_doc_ast_procedimento WHERE CFS = 113");
    }
}

// Each launcher opens its own screen, writing first only the context its
// row gives (the client register learns its caller; the postal-code screen
// works as the plain register, whoever opened it before), and a failure of
// the opening is recorded under the launcher's own code and name. The
// buttons without a screen open nothing and show nothing; "BAIRRO" leaves
// only its context behind.
TEST_P(Supervisor, LancadoresAbremSuaTelaComSeuContextoESeuCodigo) {
    const struct {
        const char *botao, *tela, *codigo;  // codigo null: the screen's own choice
    } casos[] = {
        {"BTCONFIG_CORREIO", "SIS_FRMCONFCORREIO", nullptr},
        {"BTSEGURANCA", "SIS_FRMCONFSEGURANCA", "S113035"},
        {"BTGERAL", "SIS_FRMCONFGERAL", "S113034"},
        {"BTTABCLI", "SIS_FRMBKPSISTEMA", "S113067"},
        {"BTPAINEL_INICIO", "SIS_FRMCONF_INICIO", "S113071"},
        {"BTPERIODICO", "SIS_FRMCONF_PERIODICO", "S113072"},
        {"BTBANCO", "SIS_FRMCONFBANCODADOS", "S113004"},
        {"BTCONFIGUSER", "SIS_FRMCONFUSUARIO", "S113070"},
        {"BTSISTEMA", "SIS_FRMCONFGERAL", nullptr},
        {"BTESTOQUE", "SIS_FRMCONFESTOQUE", "S113017"},
        {"BTFINANCEIRO", "SIS_FRMCONFFINANCEIRO", "S113020"},
        {"BTVENDAS", "SIS_FRMCONFVENDAS", "S113040"},
        {"BTADM", "SIS_FRMCONFADM", "S113066"},
        {"BTFISCAL", "SIS_FRMCONFIGURACAO_FISCAL", "S113021"},
        {"BTCTRLP", "SIS_FRMCONFCTRLP", "S113065"},
        {"BTSGI", "SIS_FRMCONF_SGI", nullptr},
        {"BTCOMPRA", "SIS_FRMCONFCOMPRA", "S113008"},
        {"BTDEREC", "SIS_FRMCONFDEREC", "S113015"},
        {"BTSERVICO", "SIS_FRMCONFIGURACAO_SERVAT", "S113036"},
        {"BTSPED", "SIS_FRMCONF_SPED", nullptr},
        {"BTCSMORET", "SIS_FRMCONF_CSMIDOR_RET", nullptr},
        {"BTCSMOFRTCX", "SIS_FRMCONF_CSMIDOR_FRTCX", nullptr},
        {"BTCTRLQ", "SIS_FRMCONFCTRLQ", "S113064"},
        {"BTFATLOG", "SIS_FRMCONFFATURAMENTO", nullptr},
        {"BTGWSSEFAZ", "SIS_FRMCONF_GWEBSEFAZ", nullptr},
        {"BTCONTAB", "SIS_FRMCONF_CONTAB", nullptr},
        {"BTFERRAMENTARIA", "SIS_FRMCONF_FERRAMENTARIA", nullptr},
        {"BTCHAOFABRICA", "SIS_FRMCONF_CHAOFABR", nullptr},
        {"BTCADUSUARIO", "SIS_FRMCADASTRO_USUARIO", "S113068"},
        {"BTCADSENHA", "SIS_FRMCADASTRO_SENHA", "S113069"},
        {"BTESTCAD", "SIS_FRMESTATISTICA_CADASTRO", nullptr},
        {"BTCLIENTE", "SIS_FRMCADASTRO_CLIENTE", "S113006"},
        {"BTCEP", "SIS_FRMCEP", "S113005"},
        {"BTDEPTO", "SIS_SUBFRMDEPTO", "S113013"},
        {"BTFUNCIONARIO", "SIS_FRMCADASTRO_FUNCIONARIO", "S113022"},
        {"BTRAMAL", "SIS_SUBFRMRAMAL", "S113031"},
        {"BTCONTADOR", "SIS_FRMCADASTRO_CONTADOR", "S113009"},
    };
    QStringList abertas;
    bool falhar = false;
    for (const auto &c : casos) {
        const QString tela = QString::fromLatin1(c.tela);
        registrarTela(tela, [&, tela] {
            abertas << tela + u'|' + TELA_CHAMADORA + u'|' + CHAMADOR_CEP;
            if (falhar) throw std::runtime_error("the screen failed to open");
        });
    }
    SIS_FRMSUPERVISOR &s = tela<SIS_FRMSUPERVISOR>();
    QSet<QString> proprios;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.botao);
        const std::string_view botao = c.botao;
        QPushButton *b = s.botao(QLatin1String(c.botao));
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->isEnabled());
        EXPECT_EQ(!b->isHidden(), botao != "BTBANCO" && botao != "BTCONFIGUSER");
        TELA_CHAMADORA = QStringLiteral("ANTES");
        CHAMADOR_CEP = QStringLiteral("CONFIGURACAO");
        abertas.clear();
        falhar = false;
        dlg->limpar();
        emit b->clicked();
        const QString chamadora = botao == "BTCLIENTE" ? u"SUPERVISOR"_s : u"ANTES"_s;
        const QString cep = botao == "BTCEP" ? u"CAD.CEP"_s : u"CONFIGURACAO"_s;
        EXPECT_EQ(abertas, QStringList{QString::fromLatin1(c.tela) + u'|' + chamadora + u'|' + cep});
        EXPECT_TRUE(dlg->registros.isEmpty());
        falhar = true;
        LOCAL_ERRO.clear();
        ROTINA_ERRO.clear();
        EXPECT_THROW(emit b->clicked(), ProgramaEncerrado);
        if (c.codigo) {
            EXPECT_EQ(LOCAL_ERRO, QString::fromLatin1(c.codigo));
        } else {
            EXPECT_TRUE(QRegularExpression(u"^S113\\d{3}$"_s).match(LOCAL_ERRO).hasMatch()) << LOCAL_ERRO.toStdString();
            proprios.insert(LOCAL_ERRO);
        }
        const QString rotina = botao == "BTSERVICO" ? u"BTSERVIÇO_Click"_s : QLatin1String(c.botao) + u"_Click"_s;
        EXPECT_EQ(ROTINA_ERRO, rotina);
    }
    // The codes of the screen's own choice are its own: one per handler,
    // none taken from a routine whose code is given.
    EXPECT_EQ(proprios.size(), 12);
    for (const auto &c : casos)
        if (c.codigo) EXPECT_FALSE(proprios.contains(QLatin1String(c.codigo))) << c.codigo;

    // The buttons without a screen.
    QStringList semTela{u"BTUSUARIO"_s,    u"BTMOEDA"_s,     u"BTCTACC"_s,      u"BTINDICE"_s, u"BTTPCOBRANCA"_s,
                        u"BTTPPAGAMENTO"_s, u"BTCLIFUNC"_s,  u"BTCONTRATO"_s,   u"BTTABSERVICO"_s,
                        u"BTRESTRICAO"_s,  u"BTTRANSPORTE"_s, u"Command21"_s,    u"BTATVERSAO"_s};
    falhar = false;
    abertas.clear();
    TELA_CHAMADORA = QStringLiteral("ANTES");
    dlg->limpar();
    for (int vez = 0; vez < 2; ++vez) {
        for (const QString &n : semTela) {
            ASSERT_TRUE(s.botao(n)) << n.toStdString();
            s.botao(n)->click();
        }
        for (QPushButton *b : {s.BTCANCELAR, s.BTALTERAR, s.BTSALVAR}) emit b->clicked();
    }
    EXPECT_TRUE(abertas.isEmpty()) << abertas.join(u',').toStdString();
    EXPECT_TRUE(dlg->registros.isEmpty());
    EXPECT_EQ(TELA_CHAMADORA, "ANTES");
    EXPECT_EQ(s.TABGERAL->Tab(), 1);
    s.botao(u"BTBAIRRO"_s)->click();
    EXPECT_EQ(TELA_CHAMADORA, "CADASTRO BAIRRO");
    EXPECT_TRUE(abertas.isEmpty());
    EXPECT_TRUE(dlg->registros.isEmpty());
}

// The panel's help button opens the help screen once and hands it no
// caller of its own (the help takes whatever screen was left in
// TELA_ORIGEM); the register statistics screen's help button does nothing.
TEST_P(Supervisor, BotaoAjudaDoPainelEDaEstatisticaDeCadastro) {
    int ajudas = 0;
    registrarTela("SIS_FRMAJUDA", [&] { ++ajudas; });
    const struct {
        const char *tela;
        int ajudas;
    } casos[] = {{"SIS_FRMSUPERVISOR", 1}, {"SIS_FRMESTATISTICA_CADASTRO", 0}};
    for (const auto &c : casos) {
        ajudas = 0;
        TELA_ATUAL = QStringLiteral("CADASTRO CLIENTE");
        TELA_ORIGEM = QStringLiteral("CADASTRO CLIENTE");
        QString atual;
        dlg->aoAbrir(c.tela, [&](QDialog *d) {
            d->show();
            atual = TELA_ATUAL;
            auto *b = d->findChild<QPushButton *>(QStringLiteral("BTAJUDA"));
            EXPECT_TRUE(b && b->isVisible() && b->isEnabled()) << c.tela;
            if (b) b->click();
            EXPECT_EQ(TELA_ATUAL, atual) << c.tela;
            return 0;
        });
        dlg->limpar();
        EXPECT_TRUE(abrirTela(QString::fromLatin1(c.tela)));
        EXPECT_EQ(ajudas, c.ajudas) << c.tela;
        EXPECT_EQ(TELA_ORIGEM, "CADASTRO CLIENTE") << c.tela;
        descarregarTelas();
    }
}

TEST_P(Supervisor, ListasDeErroFiltramOrdenamEImprimem) {
    erro("S003004", "BTAVANÇAR_Click", "2026-03-02");
    erro("S104002", "GRAVAR_CONFIGURACAO", "2026-03-01");
    SIS_FRMSUPERVISOR &s = tela<SIS_FRMSUPERVISOR>();
    ASSERT_EQ(s.GRIDERRO->Rows(), 3);
    EXPECT_EQ(s.LBLITG->text(), "2");
    // By day of first occurrence; the process padded with its catalogue text.
    EXPECT_EQ(s.GRIDERRO->TextMatrix(1, 2), "GRAVAR_CONFIGURACAO");
    EXPECT_EQ(s.GRIDERRO->TextMatrix(1, 3), "01/03/2026");
    EXPECT_EQ(s.GRIDERRO->TextMatrix(1, 8), u"1870-ALTERAR CONFIGURAÇÃO GERAL"_s);
    EXPECT_EQ(s.GRIDERRO->TextMatrix(1, 7), "SIS_FRMCONFGERAL");
    // The error-text filter compares the routine's name.
    s.TXTCODIGOERRO->setText("S104002");
    dlg->limpar();
    s.BTPESQUISAR_Click();
    EXPECT_EQ(dlg->textos(), QStringList({u"Não ocorreu Seleção de Dados !"_s}));
    s.TXTCODIGOERRO->setText("GRAVAR_CONFIGURACAO");
    s.CMBUSUARIO->setCurrentText("ANA");
    s.CMBUSUARIO_Click();
    s.BTERRO_Click();
    ASSERT_EQ(s.GRIDERRO->Rows(), 2);
    EXPECT_EQ(s.GRIDERRO->TextMatrix(1, 6), QString::number(ana) + "-ANA");
    // Printed on the recording device, titled with the firm the main panel
    // shows, whatever the global settings record holds by then.
    setContextoPainel([] { return RotulosSessao{{}, {}, {}, {}, QStringLiteral("MUREN LTDA")}; });
    CONFIGURACAO_SISTEMA.EMPRESA = QStringLiteral("OUTRA FIRMA");
    s.BTIMPRIMIR_Click();
    setContextoPainel(nullptr);
    EXPECT_TRUE(impressora->linhaImpressa(1, 1).startsWith(u"MUREN LTDA"_s)) << impressora->linhaImpressa(1, 1).toStdString();
    EXPECT_EQ(s.CHAVE_RELATORIO, "+USUARIO");
    EXPECT_EQ(impressora->documentos, 1);
    EXPECT_TRUE(impressora->paisagem());
    QStringList linhas;
    for (int l = 1; l <= 60; ++l) linhas << impressora->linhaImpressa(1, l);
    EXPECT_TRUE(linhas.join('\n').contains("CONSULTA DE ERROS -SISTEMA KORVANDE"));
    EXPECT_TRUE(linhas.join('\n').contains("GRAVAR_CONFIGURACAO"));
    EXPECT_TRUE(linhas.join('\n').contains("0051-RDPDFISCALRSNF"));
    EXPECT_EQ(dlg->textos().last(), "DPS-DOCUMENTO IMPRESSO COM SUCESSO !!!!");
    EXPECT_FALSE(s.BTIMPRIMIR->isVisibleTo(&s));
    // An impossible date is refused before any query.
    s.MSKDATAEMISSAO->setMaskText("31022026");
    s.BTPESQUISAR_Click();
    EXPECT_EQ(dlg->textos().last(), "DATA INVALIDA !");
}

// The catalogue context of each list: the general list reaches everything
// through the error's process, the detailed one takes the procedure recorded
// with the error and keeps the occurrences of a purged error with empty
// cells. A query kind the console does not know loads nothing.
TEST_P(Supervisor, ListasAlcancamOCatalogoPorCaminhosProprios) {
    const qint64 nr = erro("S104002", "GRAVAR_CONFIGURACAO", "2026-03-01");
    sql("UPDATE KORVANDE_ERRO SET PSE = 99999, PRC = 104 WHERE NR_ERRO = ?", {nr});
    SIS_FRMSUPERVISOR &s = tela<SIS_FRMSUPERVISOR>();
    ASSERT_EQ(s.GRIDERRO->Rows(), 2);
    EXPECT_EQ(s.GRIDERRO->TextMatrix(1, 6), "PAINEL CONTROLE");
    for (int c = 7; c <= 11; ++c) EXPECT_EQ(s.GRIDERRO->TextMatrix(1, c), "") << c;
    s.CMBCONSUTA->setCurrentText("DETALHADO");
    s.CMBCONSUTA_Click();
    ASSERT_EQ(s.GRIDERRO->Rows(), 2);
    EXPECT_EQ(s.GRIDERRO->TextMatrix(1, 3), "SIS_FRMCONFGERAL");
    EXPECT_EQ(s.GRIDERRO->TextMatrix(1, 8), "");
    EXPECT_EQ(s.GRIDERRO->TextMatrix(1, 9), u"104-CONFIGURAÇÃO GERAL DO SISTEMA"_s);
    sql("DELETE FROM KORVANDE_ERRO");
    s.BTPESQUISAR_Click();
    ASSERT_EQ(s.GRIDERRO->Rows(), 2);
    EXPECT_EQ(s.GRIDERRO->TextMatrix(1, 6), QString::number(ana) + "-ANA");
    EXPECT_EQ(s.GRIDERRO->TextMatrix(1, 7), "PC1");
    for (int c : {3, 4, 5, 8, 9, 10, 11, 12}) EXPECT_EQ(s.GRIDERRO->TextMatrix(1, c), "") << c;
    s.CMBCONSUTA->setCurrentText("OUTRA");
    dlg->limpar();
    s.BTPESQUISAR_Click();
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(s.GRIDERRO->Rows(), 2);
}

// A process code in the general list takes the four-digit number pattern
// (a sign before the zeros, five digits whole); the detailed list writes it
// as it is.
TEST_P(Supervisor, CodigoDoProcessoNoPadraoDeQuatroDigitos) {
    struct Caso {
        int pse;
        const char *geral, *detalhado;
    };
    static const Caso casos[] = {{42, "0042-P", "42-P"},           {0, "0000-P", "0-P"},
                                 {12345, "12345-P", "12345-P"},    {-5, "-0005-P", "-5-P"},
                                 {-12345, "-12345-P", "-12345-P"}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.pse);
        sql("DELETE FROM KORVANDE_ERRO_RELDETALHE");
        sql("DELETE FROM KORVANDE_ERRO");
        sql("DELETE FROM korvande_doc_pse_processo WHERE PSE = ?", {k.pse});
        sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, IDPSE, SIT_REG) VALUES (?, 104, 'P', 1, 'E')",
            {k.pse});
        const qint64 nr = erro("S104002", "GRAVAR_CONFIGURACAO", "2026-03-01");
        sql("UPDATE KORVANDE_ERRO SET PSE = ? WHERE NR_ERRO = ?", {k.pse, nr});
        SIS_FRMSUPERVISOR &s = tela<SIS_FRMSUPERVISOR>();
        s.CMBCONSUTA->setCurrentText("GERAL");
        s.CMBCONSUTA_Click();
        ASSERT_EQ(s.GRIDERRO->Rows(), 2);
        EXPECT_EQ(s.GRIDERRO->TextMatrix(1, 8), k.geral);
        s.CMBCONSUTA->setCurrentText("DETALHADO");
        s.CMBCONSUTA_Click();
        ASSERT_EQ(s.GRIDERRO->Rows(), 2);
        EXPECT_EQ(s.GRIDERRO->TextMatrix(1, 8), k.detalhado);
    }
}

// The session list: an emptied kind filters on the empty kind and finds
// nothing, keeping the last count; a "No" to the release still resets the
// filters, reloads and hides the button.
TEST_P(Supervisor, ListaDeSessoesTipoVazioENaoAoLiberar) {
    sessao(ana, "KORVANDE");
    SIS_FRMSUPERVISOR &s = tela<SIS_FRMSUPERVISOR>();
    s.BTLOGADO_Click();
    ASSERT_EQ(s.GRIDERRO->Rows(), 2);
    EXPECT_EQ(s.CMBTIPOLOG->itemText(s.CMBTIPOLOG->count() - 1), "TODOS OS TIPOS");
    s.CMBTIPOLOG->setCurrentText(QString());
    dlg->limpar();
    s.BTPESQUISAR_Click();
    EXPECT_EQ(dlg->textos(), QStringList({u"Não ocorreu Seleção de Dados !"_s}));
    EXPECT_FALSE(s.GRIDERRO->isVisibleTo(&s));
    EXPECT_EQ(s.LBLITG->text(), "1");
    s.CMBTIPOLOG->setCurrentText("TODOS OS TIPOS");
    s.BTPESQUISAR_Click();
    s.GRIDERRO->setRow(1);
    s.GRIDERRO_Click();
    EXPECT_EQ(s.CMBCOMPUTADOR->currentText(), "PC1");
    EXPECT_TRUE(s.BTFECHARLOG->isVisibleTo(&s));
    dlg->responder(Resposta::Nao);
    s.BTFECHARLOG_Click();
    EXPECT_EQ(s.CMBCOMPUTADOR->currentText(), "");
    EXPECT_EQ(s.CMBUSUARIO->currentText(), "");
    EXPECT_EQ(s.CMBTIPOLOG->currentText(), "TODOS OS TIPOS");
    EXPECT_FALSE(s.BTFECHARLOG->isVisibleTo(&s));
    EXPECT_EQ(s.GRIDERRO->Rows(), 2);
    EXPECT_EQ(contar("KORVANDE_LOG", "SIT_REG = 'E'"), 1);
    // "TODOS OS TIPOS" goes as the kind itself: no row of that kind, nothing
    // closed, and the release says it was done all the same.
    s.GRIDERRO->setRow(1);
    s.GRIDERRO_Click();
    s.CMBTIPOLOG->setCurrentText("TODOS OS TIPOS");
    dlg->limpar();
    dlg->responder(Resposta::Sim);
    s.BTFECHARLOG_Click();
    EXPECT_EQ(dlg->textos(), QStringList({u"DESEJA REALMENTE LIBERAR O BLOQUEIO DE SEGURANÇA ?"_s,
                                          u"LIBERADO COM SUCESSO!!!!!!"_s}));
    EXPECT_EQ(contar("KORVANDE_LOG", "SIT_REG = 'E'"), 1);
}

TEST_P(Supervisor, LiberaReseteiaEApagaSoComSupervisor) {
    sessao(ana, "KORVANDE");
    sessao(9999, "FISCAL");
    sessao(ana, "FISCAL");
    erro("S003004", "BTAVANÇAR_Click", "2026-03-02");
    SIS_FRMSUPERVISOR &s = tela<SIS_FRMSUPERVISOR>();
    s.BTLOGADO_Click();
    ASSERT_EQ(s.GRIDERRO->Rows(), 4);
    EXPECT_EQ(s.GRIDERRO->TextMatrix(1, 0), "ANA");
    EXPECT_EQ(s.GRIDERRO->TextMatrix(1, 5), "LOGADO");
    // The fixed release closes the rows of user 9999 only.
    dlg->responder(Resposta::Sim);
    s.BTLIBERARFISCAL_Click();
    EXPECT_EQ(contar("KORVANDE_LOG", "TIPO_LOG = 'FISCAL' AND SIT_REG = 'E'"), 1);
    // A row click releases that row's user and kind.
    s.GRIDERRO->setRow(1);
    s.GRIDERRO_Click();
    EXPECT_EQ(s.CMBTIPOLOG->currentText(), "KORVANDE");
    dlg->responder(Resposta::Sim);
    s.BTFECHARLOG_Click();
    EXPECT_EQ(contar("KORVANDE_LOG", "CUS = ? AND TIPO_LOG = 'KORVANDE' AND SIT_REG = 'F'", {ana}), 1);
    // A user who is no longer supervisor is refused at the purge and the reset.
    sql("UPDATE SISINI_ACESSO SET NA_SHA = 1 WHERE CUS = ?", {sup});
    dlg->limpar();
    s.BTDELETAR_Click();
    s.BTRESET_Click();
    EXPECT_EQ(dlg->textos().size(), 2);
    EXPECT_EQ(contar("KORVANDE_ERRO"), 1);
    EXPECT_EQ(contar("KORVANDE_LOG", "SIT_REG = 'E'"), 1);
    sql("UPDATE SISINI_ACESSO SET NA_SHA = 4 WHERE CUS = ?", {sup});
    s.BTRESET_Click();
    EXPECT_EQ(contar("KORVANDE_LOG", "SIT_REG = 'E'"), 0);
    s.BTDELETAR_Click();
    EXPECT_EQ(contar("KORVANDE_ERRO"), 0);
    EXPECT_EQ(contar("KORVANDE_ERRO_RELDETALHE"), 1);
    EXPECT_FALSE(s.GRIDERRO->isVisibleTo(&s));
}

// The reset closes the open rows it read one by one, each with the
// session date and the time it is written, whatever user or kind; a row
// already closed keeps its closing. With no session date the closing date
// stays empty. A failure midway leaves the rows written before closed.
TEST_P(Supervisor, ResetFechaLinhaALinhaComADataDaSessao) {
    sessao(ana, "KORVANDE");
    sessao(9999, "FISCAL");
    sql("INSERT INTO KORVANDE_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, DT_FECHA, HR_FECHA, SIT_REG) "
        "VALUES (?, 1, 'PC1', 'XML', '2026-01-01', '08:00:00', '2026-01-02', '09:00:00', 'F')",
        {ana});
    SIS_FRMSUPERVISOR &s = tela<SIS_FRMSUPERVISOR>();
    const QString antes = DATA_SISTEMA_SQL;
    DATA_SISTEMA_SQL = QStringLiteral("2026-05-04");
    dlg->limpar();
    s.BTRESET_Click();
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(contar("KORVANDE_LOG", "SIT_REG = 'E'"), 0);
    EXPECT_EQ(contar("KORVANDE_LOG", "SIT_REG = 'F' AND DT_FECHA = '2026-05-04' AND HR_FECHA IS NOT NULL"), 2);
    EXPECT_EQ(contar("KORVANDE_LOG", "TIPO_LOG = 'XML' AND DT_FECHA = '2026-01-02' AND HR_FECHA = '09:00:00'"), 1);

    // No session date: the closing date is left empty, not taken from the clock.
    DATA_SISTEMA_SQL.clear();
    sessao(ana, "PRENOTA");
    s.BTRESET_Click();
    EXPECT_EQ(contar("KORVANDE_LOG", "TIPO_LOG = 'PRENOTA' AND SIT_REG = 'F' AND DT_FECHA IS NULL"), 1);
    DATA_SISTEMA_SQL = antes;

    // A row the database refuses to close ends the program; the rows closed
    // before it stay closed.
    if (motor() == Motor::SQLite) {
        sessao(ana, "KORVANDE");
        sessao(ana, "OS");
        Conexao &c = banco(QStringLiteral("KORVANDE_LOG"));
        c.executar(QStringLiteral("CREATE TEMP TRIGGER RECUSA_OS BEFORE UPDATE ON KORVANDE_LOG "
                                  "WHEN OLD.TIPO_LOG = 'OS' BEGIN SELECT RAISE(ABORT, 'recusada'); END"));
        LOCAL_ERRO.clear();
        EXPECT_THROW(s.BTRESET_Click(), ProgramaEncerrado);
        EXPECT_EQ(LOCAL_ERRO, "S113032");
        banco(QStringLiteral("KORVANDE_LOG")).executar(QStringLiteral("DROP TRIGGER temp.RECUSA_OS"));
        EXPECT_EQ(contar("KORVANDE_LOG", "SIT_REG = 'E'"), 1);
        EXPECT_EQ(contar("KORVANDE_LOG", "TIPO_LOG = 'OS' AND SIT_REG = 'E'"), 1);
    }
}

// The release acts on the user of the row clicked, also after the list was
// searched again or another mode shown; and the user filter follows the
// name the click put into the user box.
TEST_P(Supervisor, LiberacaoDaLinhaClicadaFicaComOUsuarioDaLinha) {
    sessao(sup, "KORVANDE");
    sessao(ana, "KORVANDE");
    SIS_FRMSUPERVISOR &s = tela<SIS_FRMSUPERVISOR>();
    s.BTLOGADO_Click();
    ASSERT_EQ(s.GRIDERRO->Rows(), 3);
    const int linhaAna = s.GRIDERRO->TextMatrix(1, 0) == u"ANA" ? 1 : 2;
    // A user picked earlier stays no filter once a row names another one.
    s.CMBUSUARIO->setCurrentText("CHEFE");
    s.CMBUSUARIO_Click();
    ASSERT_EQ(s.LBLCODUSUARIO, QString::number(sup));
    s.BTPESQUISAR_Click();
    ASSERT_EQ(s.GRIDERRO->Rows(), 2);
    s.LBLMUSSUARIO_Click();
    s.BTPESQUISAR_Click();
    ASSERT_EQ(s.GRIDERRO->Rows(), 3);
    // A name typed over the one picked, the box then left.
    s.CMBUSUARIO->lineEdit()->setText("ANA");
    emit s.CMBUSUARIO->lineEdit()->editingFinished();
    EXPECT_EQ(s.LBLCODUSUARIO, QString::number(ana));
    s.CMBUSUARIO->lineEdit()->setText("NINGUEM");
    emit s.CMBUSUARIO->lineEdit()->editingFinished();
    EXPECT_EQ(s.LBLCODUSUARIO, "");
    s.CMBUSUARIO->setCurrentText("CHEFE");
    s.CMBUSUARIO_Click();
    s.GRIDERRO->setRow(linhaAna);
    s.GRIDERRO_Click();
    EXPECT_EQ(s.CMBUSUARIO->currentText(), "ANA");
    EXPECT_EQ(s.LBLCODUSUARIO, QString::number(ana));
    // The list searched again and the errors mode shown before the release.
    s.BTPESQUISAR_Click();
    s.BTERRO_Click();
    dlg->responder(Resposta::Sim);
    s.BTFECHARLOG_Click();
    EXPECT_EQ(contar("KORVANDE_LOG", "CUS = ? AND SIT_REG = 'F'", {ana}), 1);
    EXPECT_EQ(contar("KORVANDE_LOG", "CUS = ? AND SIT_REG = 'E'", {sup}), 1);
    EXPECT_EQ(s.LBLCODUSUARIO, "");
}

// A form name typed over the one picked gives the form filter its own number.
TEST_P(Supervisor, FormularioDigitadoSobreOEscolhidoDaSeuNumero) {
    sql("INSERT INTO korvande18_formulario (CFS, FORMULARIO, CMS, SIT_REG) VALUES (9101, 'FORM UM', 1, 'E')");
    sql("INSERT INTO korvande18_formulario (CFS, FORMULARIO, CMS, SIT_REG) VALUES (9102, 'FORM DOIS', 1, 'E')");
    SIS_FRMSUPERVISOR &s = tela<SIS_FRMSUPERVISOR>();
    s.CMBFORMULARIO->setCurrentText("FORM UM");
    s.CMBFORMULARIO_Click();
    ASSERT_EQ(s.LBLCODCFS, "9101");
    s.CMBFORMULARIO->lineEdit()->setText("FORM DOIS");
    emit s.CMBFORMULARIO->lineEdit()->editingFinished();
    EXPECT_EQ(s.LBLCODCFS, "9102");
}

// The module and form filters follow what their boxes show: a module typed
// over the one picked gives its own code, and a box emptied by typing
// filters on nothing, as the list's count shows.
TEST_P(Supervisor, FiltrosDeModuloEFormularioSeguemSuasCaixas) {
    erro("S104002", "GRAVAR_CONFIGURACAO", "2026-03-01");
    sql("INSERT INTO korvande18_formulario (CFS, FORMULARIO, CMS, SIT_REG) VALUES (9101, 'FORM UM', 2, 'E')");
    SIS_FRMSUPERVISOR &s = tela<SIS_FRMSUPERVISOR>();
    s.CMBMODULOKORVANDE->setCurrentText("ESTOQUE");
    s.CMBMODULOKORVANDE_Click();
    s.CMBFORMULARIO->setCurrentText("FORM UM");
    s.CMBFORMULARIO_Click();
    ASSERT_EQ(s.LBLCODCMS, "2");
    ASSERT_EQ(s.LBLCODCFS, "9101");
    struct Caso {
        QComboBox *caixa;
        const char *texto;
        const char *cms, *cfs;
        bool acha;  // the list finds the error (else the empty-list message)
    };
    const Caso casos[] = {
        {s.CMBFORMULARIO, "", "2", "", false},
        {s.CMBMODULOKORVANDE, "PAINEL CONTROLE", "1", "", true},
        {s.CMBMODULOKORVANDE, "", "", "", true},
    };
    for (const Caso &c : casos) {
        c.caixa->lineEdit()->setText(QString::fromUtf8(c.texto));
        emit c.caixa->lineEdit()->editingFinished();
        EXPECT_EQ(s.LBLCODCMS, c.cms) << c.caixa->objectName().toStdString() << " " << c.texto;
        EXPECT_EQ(s.LBLCODCFS, c.cfs) << c.caixa->objectName().toStdString() << " " << c.texto;
        dlg->limpar();
        s.CMBCONSUTA->setCurrentText("GERAL");
        s.BTPESQUISAR_Click();
        EXPECT_EQ(dlg->textos().isEmpty(), c.acha) << c.texto;
    }
    // Leaving the module box with the name picked there keeps the form picked.
    s.CMBMODULOKORVANDE->setCurrentIndex(s.CMBMODULOKORVANDE->findText("ESTOQUE"));
    s.CMBMODULOKORVANDE_Click();
    s.CMBFORMULARIO->setCurrentIndex(s.CMBFORMULARIO->findText("FORM UM"));
    s.CMBFORMULARIO_Click();
    emit s.CMBMODULOKORVANDE->lineEdit()->editingFinished();
    EXPECT_EQ(s.LBLCODCFS, "9101");
    EXPECT_EQ(s.CMBFORMULARIO->currentText(), "FORM UM");
}

// Two users of one name: each item of the user box gives its own user's code.
TEST_P(Supervisor, UsuariosDeMesmoNomeDaoCadaUmSeuCodigo) {
    sql("INSERT INTO SIS_SRS_USUARIO (NOME, SPS, SIT_REG) VALUES ('ANA', 856, 'E')");
    const qint32 ana2 = qint32(db().ultimoId());
    SIS_FRMSUPERVISOR &s = tela<SIS_FRMSUPERVISOR>();
    QSet<QString> codigos;
    for (int i = 0; i < s.CMBUSUARIO->count(); ++i) {
        if (s.CMBUSUARIO->itemText(i) != u"ANA") continue;
        s.CMBUSUARIO->setCurrentIndex(i);
        s.CMBUSUARIO_Click();
        codigos.insert(s.LBLCODUSUARIO);
    }
    EXPECT_EQ(codigos, QSet<QString>({QString::number(ana), QString::number(ana2)}));
    // A session row's user stays the box's choice when the box is left.
    sessao(ana2, "KORVANDE");
    s.CMBUSUARIO->setCurrentIndex(s.CMBUSUARIO->findText("ANA"));
    s.CMBUSUARIO_Click();
    s.LBLMUSSUARIO_Click();
    s.BTLOGADO_Click();
    s.GRIDERRO->setRow(1);
    s.GRIDERRO_Click();
    s.CMBUSUARIO_Click();
    EXPECT_EQ(s.LBLCODUSUARIO, QString::number(ana2));
}

// The session list's days and times read the same on both engines: the
// day as dd/MM/yyyy, the time as stored, an open session's closing empty.
TEST_P(Supervisor, ListaDeSessoesMostraDiasEHorasIguaisNosDoisMotores) {
    sql("INSERT INTO KORVANDE_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, DT_FECHA, HR_FECHA, SIT_REG) "
        "VALUES (?, 1, 'PC1', 'KORVANDE', '2026-03-01', '00:00:00', '2026-12-31', '23:59:59', 'F')",
        {ana});
    sql("INSERT INTO KORVANDE_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, SIT_REG) "
        "VALUES (?, 1, 'PC2', 'FISCAL', '2000-02-29', '08:05:09', 'E')",
        {ana});
    SIS_FRMSUPERVISOR &s = tela<SIS_FRMSUPERVISOR>();
    s.OPTTODOS->setChecked(true);
    s.BTLOGADO_Click();
    ASSERT_EQ(s.GRIDERRO->Rows(), 3);
    const QStringList esperadas[] = {
        {"ANA", "01/03/2026", "00:00:00", "PC1", "KORVANDE", "FECHADO", "31/12/2026", "23:59:59"},
        {"ANA", "29/02/2000", "08:05:09", "PC2", "FISCAL", "LOGADO", "", ""},
    };
    for (int r = 0; r < 2; ++r) {
        QStringList lida;
        for (int col = 0; col < 8; ++col) lida << s.GRIDERRO->TextMatrix(r + 1, col);
        EXPECT_EQ(lida, esperadas[r]) << r;
    }
    // The list's stepping leaves its last row current.
    EXPECT_EQ(s.GRIDERRO->Row(), 2);
    // The rows come in the order the server gives them: the statement sets none.
    EXPECT_FALSE(TEXTO_SQL.contains(u"ORDER BY"_s, Qt::CaseInsensitive)) << TEXTO_SQL.toStdString();
    // It reads every column of the log.
    EXPECT_TRUE(TEXTO_SQL.startsWith(u"SELECT * FROM KORVANDE_LOG WHERE "_s)) << TEXTO_SQL.toStdString();
    // "TODOS OS ARQUIVOS" lists every state but a deleted row's, and any
    // state other than open shows "FECHADO"; the other options one state each.
    sql("INSERT INTO KORVANDE_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, SIT_REG) "
        "VALUES (?, 1, 'PC3', 'OS', '2026-03-02', '09:00:00', 'Z'), (?, 1, 'PC4', 'OS', '2026-03-02', '09:00:00', 'X')",
        {ana, ana});
    s.BTPESQUISAR_Click();
    ASSERT_EQ(s.GRIDERRO->Rows(), 4);
    QStringList estados;
    for (int r = 1; r < 4; ++r) estados << s.GRIDERRO->TextMatrix(r, 3) + u'=' + s.GRIDERRO->TextMatrix(r, 5);
    estados.sort();
    EXPECT_EQ(estados, QStringList({u"PC1=FECHADO"_s, u"PC2=LOGADO"_s, u"PC3=FECHADO"_s}));
    EXPECT_EQ(s.LBLITG->text(), "3");
    const struct {
        QRadioButton *opcao;
        int linhas;
    } opcoes[] = {{s.OPTABERTO, 1}, {s.OPTFECHADO, 1}};
    for (const auto &o : opcoes) {
        o.opcao->setChecked(true);
        s.BTPESQUISAR_Click();
        EXPECT_EQ(s.GRIDERRO->Rows(), o.linhas + 1) << o.opcao->objectName().toStdString();
    }
}

// A session log longer than a 16-bit count lists every row and counts them
// all, where such a count would have ended the program.
TEST_P(Supervisor, ListaDeSessoesMaiorQue32767Linhas) {
    const int total = 32768;
    for (int feitas = 0; feitas < total; feitas += 1024) {
        QStringList linhas;
        for (int i = 0; i < 1024; ++i) linhas << QStringLiteral("(?, 1, 'PC1', 'KORVANDE', '2026-03-01', '08:00:00', 'E')");
        QVariantList v;
        for (int i = 0; i < 1024; ++i) v << ana;
        sql(QStringLiteral("INSERT INTO KORVANDE_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, SIT_REG) VALUES ") +
                linhas.join(u','),
            v);
    }
    SIS_FRMSUPERVISOR &s = tela<SIS_FRMSUPERVISOR>();
    dlg->limpar();
    s.BTLOGADO_Click();
    EXPECT_EQ(s.GRIDERRO->Rows(), total + 1);
    EXPECT_EQ(s.LBLITG->text(), QString::number(total));
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'\n').toStdString();
}

// A text typed into a filter box is only its text: Enter neither adds it to
// the box's list nor takes it as a pick, so the query kind typed loads no list.
TEST_P(Supervisor, TextoDigitadoNosFiltrosNaoEEscolha) {
    erro("S003004", "BTAVANÇAR_Click", "2026-03-02");
    SIS_FRMSUPERVISOR &s = tela<SIS_FRMSUPERVISOR>();
    s.show();
    ASSERT_EQ(s.GRIDERRO->TextMatrix(0, 1), "CODIGO");
    for (QComboBox *c : {s.CMBCONSUTA, s.CMBORDENAR, s.CMBUSUARIO, s.CMBCOMPUTADOR, s.CMBMODULOKORVANDE,
                         s.CMBFORMULARIO, s.CMBTIPOLOG}) {
        SCOPED_TRACE(c->objectName().toStdString());
        const int n = c->count();
        c->lineEdit()->setFocus();
        c->lineEdit()->setText(QStringLiteral("NOVO TEXTO"));
        QTest::keyClick(c->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(c->count(), n);
        EXPECT_EQ(c->currentText(), "NOVO TEXTO");
    }
    s.CMBCONSUTA->lineEdit()->setText(QStringLiteral("DETALHADO"));
    QTest::keyClick(s.CMBCONSUTA->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(s.GRIDERRO->TextMatrix(0, 1), "CODIGO");
    // A pick from the list loads the list it names.
    s.CMBCONSUTA->setCurrentIndex(s.CMBCONSUTA->findText(QStringLiteral("DETALHADO")));
    emit s.CMBCONSUTA->activated(s.CMBCONSUTA->currentIndex());
    EXPECT_EQ(s.GRIDERRO->TextMatrix(0, 1), u"DATA EMISSÃO"_s);
}

TEST_P(Supervisor, ListaImpressaQuebraAPaginaNaLinha39) {
    SIS_FRMSUPERVISOR &s = tela<SIS_FRMSUPERVISOR>();
    QVector<QVector<QString>> linhas;
    for (int i = 1; i <= 39; ++i)
        // Row 5 has no code: it prints nothing but still takes its line.
        linhas.append({QString::number(i), i == 5 ? QString() : "S00" + QString::number(i),
                       "ROTINA_" + QString::number(i), "", "", "", "", "", "", "", "", "", ""});
    s.GRIDERRO->setCols(13);
    s.GRIDERRO->setLinhas(linhas);
    s.BTIMPRIMIR_Click();
    EXPECT_EQ(s.CHAVE_RELATORIO, "GERAL");
    auto pagina = [&](int p) {
        QStringList l;
        for (int i = 1; i <= 60; ++i) l << impressora->linhaImpressa(p, i);
        return l.join('\n');
    };
    // 38 rows on the first page, its footer, then the heading and row 39.
    EXPECT_TRUE(pagina(1).contains("ROTINA_38"));
    EXPECT_FALSE(pagina(1).contains(QRegularExpression(u"ROTINA_5\\b"_s)));
    EXPECT_FALSE(pagina(1).contains("ROTINA_39"));
    EXPECT_TRUE(pagina(1).contains(u"Pág .: 1"_s) || pagina(1).contains(u"Pág .:1"_s)) << pagina(1).toStdString();
    EXPECT_TRUE(pagina(2).contains("ROTINA_39"));
    EXPECT_TRUE(pagina(2).contains("PROCESSO"));
    // The title lines are not repeated on the later pages.
    EXPECT_FALSE(pagina(2).contains("CONSULTA DE ERROS -SISTEMA KORVANDE"));
    EXPECT_FALSE(pagina(2).contains("KORVANDE18"));
    // The footer's rule follows the last row's line at once.
    const QStringList primeira = pagina(1).split('\n');
    const qsizetype ultima = primeira.indexOf(QRegularExpression(QStringLiteral(".*ROTINA_38.*")));
    ASSERT_GE(ultima, 0);
    EXPECT_TRUE(primeira.value(ultima + 1).trimmed().startsWith('-')) << pagina(1).toStdString();
}

// On a computer without a printer the list goes into a PDF, and the success
// message says where the file is.
TEST_P(Supervisor, ListaImpressaEmPdfDizOndeEstaOArquivo) {
    QTemporaryDir pasta;
    setPastaDocumentos(pasta.path());
    setAbridorArquivos([](const QString &) { return true; });
    setListaImpressoras([] { return QStringList{}; });
    setImpressoraAtual(nullptr);
    erro("S104002", "GRAVAR_CONFIGURACAO", "2026-03-01");
    SIS_FRMSUPERVISOR &s = tela<SIS_FRMSUPERVISOR>();
    dlg->limpar();
    s.BTIMPRIMIR_Click();
    const QStringList pdfs = QDir(pasta.path()).entryList({"KORVANDE_*.pdf"}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1);
    ASSERT_EQ(dlg->textos().size(), 1);
    const QString msg = dlg->textos()[0];
    EXPECT_TRUE(msg.startsWith("DPS-DOCUMENTO IMPRESSO COM SUCESSO !!!!")) << msg.toStdString();
    EXPECT_TRUE(msg.contains(QDir::toNativeSeparators(pasta.filePath(pdfs[0])))) << msg.toStdString();
    setImpressoraAtual(nullptr);
    setListaImpressoras(nullptr);
    setAbridorArquivos(nullptr);
    setPastaDocumentos(QString());
}

}  // namespace

KORV_NOS_DOIS_MOTORES(Supervisor);

// Each mode button sets its captions and frames and loads its own list,
// whatever the query kind reads; the search then reloads the mode's list
// (the corrections mode always the general one, the errors mode the one
// the query kind names).
TEST_P(Supervisor, BotoesDeModoMostramECarregamSuaLista) {
    erro("S104002", "GRAVAR_CONFIGURACAO", "2026-03-01");
    sessao(ana, "KORVANDE");
    SIS_FRMSUPERVISOR &s = tela<SIS_FRMSUPERVISOR>();
    const struct {
        void (SIS_FRMSUPERVISOR::*botao)();
        const char *consulta, *operacao, *mensagem;
        bool erros;
        const char *titulo;     // the list's second column header
        const char *pesquisa;   // the same after a search
    } casos[] = {
        {&SIS_FRMSUPERVISOR::BTERRO_Click, "GERAL", "CONTROLE DE ERROS DO SISTENA KORVANDE",
         "ERROS APRESENTADOS SISTEMA KORVANDE", true, "DATA EMISSÃO", "CODIGO"},
        {&SIS_FRMSUPERVISOR::BTCORRECAO_Click, "DETALHADO", "CONTROLE DE CORREÇOES DO SISTEMA KORVANDE",
         "CORREÇOES A REPARAR DO SISTEMA KORVANDE", true, "CODIGO", "CODIGO"},
        {&SIS_FRMSUPERVISOR::BTLOGADO_Click, "DETALHADO", "CONTROLE DE LOG DE USARIOS",
         "USUARIOS LOGADOS NO SISTEMA KORVANDE", false, "DT.ABERTURA", "DT.ABERTURA"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.operacao);
        s.CMBCONSUTA->setCurrentText(QString::fromUtf8(c.consulta));
        (s.*c.botao)();
        EXPECT_EQ(s.LBLOPERACAO->text(), QString::fromUtf8(c.operacao));
        EXPECT_EQ(s.LBLMENSAGEM->text(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(s.FRAPESQUISA_ERROS->isHidden(), !c.erros);
        EXPECT_EQ(s.FRAPESQUISA_LOG->isHidden(), c.erros);
        EXPECT_FALSE(s.BTFECHAR->isHidden());
        EXPECT_EQ(s.GRIDERRO->TextMatrix(0, 1), QString::fromUtf8(c.titulo));
        // Closing the list keeps the mode: the search reloads its list, and
        // the close button stays hidden until a mode button.
        s.BTFECHAR_Click();
        EXPECT_TRUE(s.GRIDERRO->isHidden());
        EXPECT_TRUE(s.BTFECHAR->isHidden());
        EXPECT_TRUE(s.BTDELETAR->isHidden());
        EXPECT_TRUE(s.BTIMPRIMIR->isHidden());
        EXPECT_EQ(s.LBLOPERACAO->text(), QString::fromUtf8(c.operacao));
        s.GRIDERRO->Clear();
        s.BTPESQUISAR_Click();
        EXPECT_EQ(s.GRIDERRO->TextMatrix(0, 1), QString::fromUtf8(c.pesquisa));
        EXPECT_FALSE(s.GRIDERRO->isHidden());
        EXPECT_TRUE(s.BTFECHAR->isHidden());
    }
}

// The three fixed releases: each asks its own question under "Atenção",
// closes on "Sim" only the open rows of its kind under the user code 9999
// and says so even when none matched; "Não" changes nothing. Neither answer
// touches the console.
TEST_P(Supervisor, LiberacoesFixasFechamSoSeuTipoDoUsuario9999) {
    const struct {
        void (SIS_FRMSUPERVISOR::*botao)();
        const char *tipo, *pergunta;
    } casos[] = {
        {&SIS_FRMSUPERVISOR::BTLIBERARFISCAL_Click, "FISCAL",
         "DESEJA REALMENTE LIBERAR O BLOQUEIO DE SEGURANÇA DA EMISSÃO DE NOTA ?"},
        {&SIS_FRMSUPERVISOR::BTLIBERARPRNF_Click, "PRENOTA", "DESEJA REALMENTE LIBERAR O BLOQUEIO DE SEGURANÇA DA PRENOTA ?"},
        {&SIS_FRMSUPERVISOR::BTLIBERARXML_Click, "XML",
         "DESEJA REALMENTE LIBERAR O BLOQUEIO DE SEGURANÇA DA IMPORTAÇÃO DO ARQUIVO XML ?"},
    };
    for (const auto &c : casos) {
        sessao(9999, QString::fromLatin1(c.tipo));
        sessao(ana, QString::fromLatin1(c.tipo));
    }
    sessao(9999, "KORVANDE");
    SIS_FRMSUPERVISOR &s = tela<SIS_FRMSUPERVISOR>();
    s.BTLOGADO_Click();
    const QString operacao = s.LBLOPERACAO->text();
    const int linhas = s.GRIDERRO->Rows();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        const QVariantList tipo{QString::fromLatin1(c.tipo)};
        dlg->limpar();
        dlg->responder(Resposta::Nao);
        (s.*c.botao)();
        ASSERT_EQ(dlg->registros.size(), 1);
        EXPECT_EQ(dlg->registros[0].mensagem.texto, QString::fromUtf8(c.pergunta));
        EXPECT_EQ(dlg->registros[0].mensagem.titulo, u"Atenção"_s);
        EXPECT_EQ(dlg->registros[0].mensagem.botoes, Botoes::SimNao);
        EXPECT_EQ(contar("KORVANDE_LOG", "TIPO_LOG = ? AND SIT_REG = 'E'", tipo), 2);
        for (int vez = 0; vez < 2; ++vez) {
            dlg->limpar();
            dlg->responder(Resposta::Sim);
            (s.*c.botao)();
            EXPECT_EQ(dlg->textos(), QStringList({QString::fromUtf8(c.pergunta), u"LIBERADO COM SUCESSO!!!!!!"_s}));
            EXPECT_EQ(dlg->registros.last().mensagem.titulo, QString());
            EXPECT_EQ(contar("KORVANDE_LOG", "TIPO_LOG = ? AND SIT_REG = 'E' AND CUS = 9999", tipo), 0);
            EXPECT_EQ(contar("KORVANDE_LOG", "TIPO_LOG = ? AND SIT_REG = 'E'", tipo), 1);
        }
        EXPECT_EQ(s.LBLOPERACAO->text(), operacao);
        EXPECT_EQ(s.GRIDERRO->Rows(), linhas);
    }
    EXPECT_EQ(contar("KORVANDE_LOG", "TIPO_LOG = 'KORVANDE' AND SIT_REG = 'E'"), 1);
}

// A release or reset the log refuses ends the program under the button's
// own code and name.
TEST_P(Supervisor, LiberacaoRecusadaRegistraCodigoDoBotao) {
    if (motor() != Motor::SQLite) GTEST_SKIP() << "the refusal is a trigger of the embedded engine";
    sessao(9999, "FISCAL");
    sessao(9999, "PRENOTA");
    sessao(9999, "XML");
    sessao(ana, "KORVANDE");
    SIS_FRMSUPERVISOR &s = tela<SIS_FRMSUPERVISOR>();
    s.BTLOGADO_Click();
    s.GRIDERRO->setRow(1);
    s.GRIDERRO_Click();
    banco(QStringLiteral("KORVANDE_LOG"))
        .executar(QStringLiteral("CREATE TEMP TRIGGER RECUSA BEFORE UPDATE ON KORVANDE_LOG "
                                 "BEGIN SELECT RAISE(ABORT, 'recusada'); END"));
    const struct {
        void (SIS_FRMSUPERVISOR::*botao)();
        const char *codigo, *rotina;
    } casos[] = {
        {&SIS_FRMSUPERVISOR::BTFECHARLOG_Click, "S113019", "BTFECHARLOG_Click"},
        {&SIS_FRMSUPERVISOR::BTLIBERARFISCAL_Click, "S113025", "BTLIBERARFISCAL_Click"},
        {&SIS_FRMSUPERVISOR::BTLIBERARPRNF_Click, "S113026", "BTLIBERARPRNF_Click"},
        {&SIS_FRMSUPERVISOR::BTLIBERARXML_Click, "S113027", "BTLIBERARXML_Click"},
        {&SIS_FRMSUPERVISOR::BTRESET_Click, "S113032", "BTRESET_Click"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.rotina);
        LOCAL_ERRO.clear();
        ROTINA_ERRO.clear();
        dlg->responder(Resposta::Sim);
        EXPECT_THROW((s.*c.botao)(), ProgramaEncerrado);
        EXPECT_EQ(LOCAL_ERRO, QString::fromLatin1(c.codigo));
        EXPECT_EQ(ROTINA_ERRO, QString::fromLatin1(c.rotina));
    }
    banco(QStringLiteral("KORVANDE_LOG")).executar(QStringLiteral("DROP TRIGGER temp.RECUSA"));
    EXPECT_EQ(contar("KORVANDE_LOG", "SIT_REG = 'E'"), 4);
    // Recorded with the panel's procedure and no process of its own.
    EXPECT_EQ(contar("KORVANDE_ERRO", "COD_ERRO = 'S113019' AND PSE = 1 AND PRC = ?", {s.LBLPRC.toInt()}), 1);
}

// The printed columns: with only the module filter set the code and form
// stand at 7 and 105, otherwise at 6 and 106; each text is cut to its width,
// columns 5 and 12 are never printed, a row without a code prints nothing,
// and the chosen module's name stands under the banner in 14 points bold.
TEST_P(Supervisor, ListaImpressaColunasCortesELinhaDoModulo) {
    SIS_FRMSUPERVISOR &s = tela<SIS_FRMSUPERVISOR>();
    const struct {
        const char *modulo, *cms, *cfs, *chave;
        int codigo, formulario;
    } casos[] = {
        {"PAINEL CONTROLE", "1", "", "+MODULO", 7, 105},
        {"", "", "", "GERAL", 6, 106},
        {"PAINEL CONTROLE", "1", "9101", "+MODULO+FORMULARIO", 6, 106},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.chave);
        s.GRIDERRO->setCols(13);
        s.GRIDERRO->setLinhas({{"7", "S113019", QString(40, u'E'), "01/03/2026", "10:00:00", "COL5", QString(30, u'M'),
                                QString(50, u'F'), QString(50, u'P'), "12345", "67890", "ABCDE", "COL12"},
                               {"8", "", "SEM CODIGO", "", "", "", "", "", "", "", "", "", ""}});
        s.CMBMODULOKORVANDE->setCurrentText(QString::fromUtf8(c.modulo));
        s.LBLCODCMS = QString::fromLatin1(c.cms);
        s.LBLCODCFS = QString::fromLatin1(c.cfs);
        s.LBLCODUSUARIO.clear();
        impressora->itens.clear();
        s.BTIMPRIMIR_Click();
        EXPECT_EQ(s.CHAVE_RELATORIO, QString::fromLatin1(c.chave));
        auto item = [&](const QString &t) -> const ImpressoraGravadora::Item * {
            for (const auto &i : impressora->itens)
                if (i.texto == t) return &i;
            return nullptr;
        };
        ASSERT_TRUE(item("CODIGO") && item("S113019"));
        EXPECT_EQ(item("CODIGO")->coluna(), c.codigo);
        EXPECT_EQ(item("S113019")->coluna(), c.codigo);
        EXPECT_EQ(item("FORMULARIO")->coluna(), c.formulario);
        ASSERT_TRUE(item(QString(40, u'F')));
        EXPECT_EQ(item(QString(40, u'F'))->coluna(), c.formulario);
        EXPECT_TRUE(item(QString(30, u'E')));
        EXPECT_TRUE(item(QString(25, u'M')));
        EXPECT_TRUE(item(QString(40, u'P')));
        for (const char *t : {"1234", "6789", "ABCD"}) EXPECT_TRUE(item(QString::fromLatin1(t))) << t;
        for (const char *t : {"COL5", "COL12", "SEM CODIGO"}) EXPECT_FALSE(item(QString::fromLatin1(t))) << t;
        const auto *m = item(u"PAINEL CONTROLE"_s);
        EXPECT_EQ(m != nullptr, *c.modulo != 0);
        if (m) {
            EXPECT_EQ(m->coluna(), 1);
            EXPECT_EQ(m->pontos, 14);
            EXPECT_TRUE(m->negrito);
        }
    }
    s.LBLCODCMS.clear();
    s.LBLCODCFS.clear();
}
