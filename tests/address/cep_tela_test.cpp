// The postal-code screen: its two ways of opening, the search, the record
// (include, alter, delete of each kind), the import of a typed code and the
// hand-back to the opener.
#include "address/cep_tela.h"
#include "address/componentes_endereco.h"
#include "cep_fixture.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "core/transacao_repetida.h"
#include "support/impasse.h"
#include "support/ordem_tab.h"
#include "ui/painel_pesquisa.h"
#include "ui/registro_telas.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

using namespace korv;
using namespace korv::teste;

namespace {

// Answers as the scripted boxes do, and first takes the focus from a box of
// the screen as a message box does on a desktop.
struct DialogsQueTomamOFoco : DialogsRoteirizados {
    explicit DialogsQueTomamOFoco(QWidget *w) : caixa(w) {}
    Resposta mensagem(const Mensagem &m) override {
        // A box shown over another one finds the focus gone already.
        const bool tomou = !fora;
        if (tomou) {
            fora = true;
            QFocusEvent saida(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QCoreApplication::sendEvent(caixa, &saida);
        }
        const Resposta r = DialogsRoteirizados::mensagem(m);
        if (tomou) fora = false;
        return r;
    }
    QWidget *caixa;
    bool fora = false;
};

class TelaCep : public CepTeste {
protected:
    void TearDown() override {
        fecharTela<SIS_FRMCEP>();
        CepTeste::TearDown();
    }
    SIS_FRMCEP &abrir(const QString &requisicao) {
        fecharTela<SIS_FRMCEP>();
        CHAMADOR_CEP = requisicao;
        return tela<SIS_FRMCEP>();
    }
    // Maintenance way, one operation chosen.
    SIS_FRMCEP &operacao(const QString &sel) {
        SIS_FRMCEP &t = abrir(QStringLiteral("CAD.CEP"));
        EXPECT_TRUE(escolherItem(t.CMBSEL, sel)) << sel.toStdString();
        return t;
    }
    static QStringList visiveis(SIS_FRMCEP &t) {
        QStringList l;
        for (QPushButton *b : {t.BTCARREGAR, t.BTALTERAR, t.BtSalvar, t.BtExcluir, t.BTCANCELAR, t.BTSAIR, t.BTAJUDA,
                               t.BtImp, t.BTPESQUISAR})
            if (!b->isHidden()) l << b->objectName();
        return l;
    }
    static QStringList coluna(SIS_FRMCEP &t, int c) {
        QStringList l;
        for (int r = 1; r < t.GRIDDADOS->Rows(); ++r) l << t.GRIDDADOS->TextMatrix(r, c);
        return l;
    }
    static void pesquisar(SIS_FRMCEP &t, const QString &texto) {
        t.FRAGRID->TXTPESQUISA->setText(texto);
        QTest::keyClick(t.FRAGRID->TXTPESQUISA, Qt::Key_Return);
    }
    static bool escolherLinha(SIS_FRMCEP &t, qint64 id) {
        for (int r = 1; r < t.GRIDDADOS->Rows(); ++r)
            if (t.GRIDDADOS->TextMatrix(r, 16) == QString::number(id)) {
                t.GRIDDADOS->setRow(r);
                t.GRIDDADOS_Click();
                return true;
            }
        return false;
    }
    // Fills the record of an include: kind, code, address.
    void preencher(SIS_FRMCEP &t, const QString &tipo, const QString &cep, const QString &endereco,
                   const QString &bairroNome = QStringLiteral("CENTRO")) {
        ASSERT_TRUE(escolherItem(t.CMBTIPOCEP, tipo)) << tipo.toStdString();
        t.MSKCEP->setMaskText(cep);
        ASSERT_TRUE(escolherItem(t.CMBESTADO, u"SÃO PAULO"_s));
        ASSERT_TRUE(escolherItem(t.CMBCIDADE, u"SÃO PAULO"_s));
        ASSERT_TRUE(escolherItem(t.CMBBAIRRO, bairroNome));
        t.TXTENDERECO->setText(endereco);
    }
};

TEST_P(TelaCep, AberturaDeManutencaoEDeEscolha) {
    SIS_FRMCEP &m = abrir(QStringLiteral("CAD.CEP"));
    EXPECT_EQ(m.windowTitle(), u"CADASTRO CEP"_s);
    EXPECT_EQ(m.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_FALSE(m.FRAINFO->isHidden());
    EXPECT_TRUE(m.CMBSEL->isEnabled());
    EXPECT_EQ(m.CMBSEL->count(), 3);
    EXPECT_EQ(visiveis(m), (QStringList{u"BTSAIR"_s, u"BTAJUDA"_s}));
    EXPECT_EQ(m.MSKCEP->Text(), u"_____-___"_s);
    // State, city and neighbourhood boxes hold their names whole, list empty or not.
    for (QComboBox *c : {m.CMBESTADO, m.CMBCIDADE, m.CMBBAIRRO})
        for (const QString &nome : {u"SÃO PAULO"_s, u"BELA VISTA"_s})
            EXPECT_GT(c->minimumSizeHint().width(), c->fontMetrics().horizontalAdvance(nome)) << c->objectName().toStdString();

    SIS_FRMCEP &e = abrir(QStringLiteral("CADASTRO CLIENTE-PRINCIPAL"));
    EXPECT_EQ(e.windowTitle(), u"CADASTRO CEP-CADASTRO CLIENTE-PRINCIPAL"_s);
    EXPECT_EQ(e.LBLPROCESSO, u"INFORMAR"_s);
    EXPECT_EQ(e.LBLPSE, u"17"_s);
    EXPECT_FALSE(e.CMBSEL->isEnabled());
    EXPECT_EQ(e.CMBSEL->currentText(), u"CCEP-CONSULTAR CEP"_s);
    EXPECT_FALSE(e.FRACONSULTAR->isHidden());
    EXPECT_EQ(e.FRAGRID->title(), u"GRID DIRETO -DIGITE  DADOS -TECLE ENTER"_s);
    EXPECT_EQ(e.GRIDDADOS->Cols(), 18);
    EXPECT_EQ(e.GRIDDADOS->TextMatrix(0, 17), u"SITUAÇÃO DO CADASTRO"_s);
    // Cancel in the pick way lands in the search again.
    e.BTCANCELAR_Click();
    EXPECT_EQ(e.LBLPROCESSO, u"INFORMAR"_s);
    EXPECT_TRUE(dlg->textos().isEmpty());
}

// An option of another process leaves the mode as it was and draws it again;
// Cancel empties the found-code flag and shows the empty code box.
TEST_P(TelaCep, OpcaoDeOutroProcessoECancelar) {
    sql(QStringLiteral("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, IDPSE, SIT_REG) "
                       "VALUES (987654, 134, 'XCEP-OUTRA', 1, 'E')"));
    SIS_FRMCEP &t = abrir(QStringLiteral("CAD.CEP"));
    ASSERT_TRUE(escolherItem(t.CMBSEL, u"XCEP-OUTRA"_s));
    EXPECT_EQ(t.LBLPSE, u"987654"_s);
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_FALSE(t.FRAINFO->isHidden());
    EXPECT_TRUE(t.CMBSEL->isEnabled());
    EXPECT_EQ(visiveis(t), (QStringList{u"BTSAIR"_s, u"BTAJUDA"_s}));
    ASSERT_TRUE(escolherItem(t.CMBSEL, u"ICEP-CADASTRAR CEP"_s));
    ASSERT_EQ(t.LBLPROCESSO, u"INCLUIR"_s);
    t.MSKCEP->setMaskText(QStringLiteral("01310-100"));
    CEP_LOCALIZADO = QStringLiteral("S");
    t.BTCANCELAR_Click();
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_TRUE(CEP_LOCALIZADO.isEmpty());
    EXPECT_EQ(t.MSKCEP->Text(), u"_____-___"_s);
    EXPECT_EQ(CEP_INFORMADO, u"_____-___"_s);
}

// The screen's help button does nothing: no help screen opens, whichever
// way the screen was opened.
TEST_P(TelaCep, AjudaNaoAbreNada) {
    int ajudas = 0;
    registrarTela(QStringLiteral("SIS_FRMAJUDA"), [&] { ++ajudas; });
    for (const QString &req : {u"CAD.CEP"_s, u"CADASTRO CLIENTE-PRINCIPAL"_s}) {
        SCOPED_TRACE(req.toStdString());
        SIS_FRMCEP &t = abrir(req);
        t.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
        const QString modo = t.LBLPROCESSO;
        t.BTAJUDA->click();
        EXPECT_EQ(ajudas, 0);
        EXPECT_EQ(t.LBLPROCESSO, modo);
        t.hide();
    }
    registrarTela(QStringLiteral("SIS_FRMAJUDA"), [] {});
}

// The information paragraphs, wrapped, each get the height their text needs
// at the width they were given, and none lies over another, from the first
// show of the window on (before it was ever widened).
TEST_P(TelaCep, ParagrafosDeInformacaoInteirosAoAbrir) {
    SIS_FRMCEP &t = abrir(QStringLiteral("CAD.CEP"));
    auto conferir = [&](const char *quando) {
        QCoreApplication::processEvents();
        t.layout()->activate();
        QList<QRect> ocupados;
        for (QLabel *l : {t.LBLMSGA, t.LBLMSG1, t.LBLMSG2}) {
            ASSERT_TRUE(l->isVisible()) << quando;
            EXPECT_GE(l->height(), l->heightForWidth(l->width()))
                << quando << " " << l->objectName().toStdString() << " " << l->width() << "x" << l->height()
                << " in " << t.width() << "x" << t.height();
            const QRect r(l->mapTo(&t, QPoint(0, 0)), l->size());
            for (const QRect &o : ocupados)
                EXPECT_FALSE(r.intersects(o)) << quando << " " << l->objectName().toStdString();
            ocupados << r;
        }
        EXPECT_LE(t.frameGeometry().height(), 768) << quando;
    };
    t.show();
    conferir("ao abrir");
    // Back from a search, in the window sized by it.
    ASSERT_TRUE(escolherItem(t.CMBSEL, u"CCEP-CONSULTAR CEP"_s));
    t.BTCANCELAR_Click();
    conferir("depois de cancelar");
    t.hide();
}

// Each event that runs the search is a routine of its own, known under its
// own location code; a failure of the search's statement is reported by the
// search itself.
TEST_P(TelaCep, CadaEventoDaPesquisaComSeuCodigo) {
    codigo("01305-000", "AUGUSTA", centro);
    SIS_FRMCEP &t = operacao(u"CCEP-CONSULTAR CEP"_s);
    PainelPesquisa *p = t.FRAGRID;
    struct Caso {
        const char *rotina, *local;
        std::function<void()> evento;
    } casos[] = {
        {"TXTPESQUISA_KeyPress", "S-0134-00035", [&] { pesquisar(t, QStringLiteral("AUG")); }},
        {"OPTFIM_Click", "S-0134-00047", [&] { p->OPTFIM->click(); }},
        {"OPTQQPARTE_Click", "S-0134-00048", [&] { p->OPTQQPARTE->click(); }},
        {"OPTCOMECA_Click", "S-0134-00049", [&] { p->OPTCOMECA->click(); }},
        {"TXTPESQUISA_Change", "S-0134-00034", [&] {
             p->alternarModo();
             QTest::keyClicks(p->TXTPESQUISA, QStringLiteral("U"));
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.rotina);
        c.evento();
        EXPECT_EQ(QString::fromLatin1(p->origem()), QString::fromLatin1(c.rotina));
        EXPECT_EQ(t.localDaRotina(QString::fromLatin1(c.rotina)), QString::fromLatin1(c.local));
    }
    EXPECT_EQ(t.localDaRotina(u"LBLMNOMEPRODUTO_Click"_s), u"S-0134-00046"_s);
    EXPECT_EQ(t.localDaRotina(u"LBLLIMPARPESQUISA_Click"_s), u"S-0134-00050"_s);

    if (motor() != Motor::SQLite) return;  // a file database closed under the screen
    derrubarConexoes(pasta.path());
    EXPECT_THROW(pesquisar(t, QStringLiteral("AUG")), ProgramaEncerrado);
    EXPECT_EQ(LOCAL_ERRO, u"S-0134-00036"_s);
    EXPECT_EQ(ROTINA_ERRO, u"CARREGAR_GRIDCEP"_s);
}

// The operation's look-up failing (its catalogue connection lost) is
// reported under the operation combo's code.
TEST_P(TelaCep, FalhaAoEscolherAOperacaoComOCodigoDoCombo) {
    if (motor() != Motor::SQLite) GTEST_SKIP() << "a file database closed under the screen";
    SIS_FRMCEP &t = abrir(QStringLiteral("CAD.CEP"));
    const int i = t.CMBSEL->findText(u"ICEP-CADASTRAR CEP"_s);
    ASSERT_GE(i, 0);
    derrubarConexoes(pasta.path());
    t.CMBSEL->setCurrentIndex(i);
    EXPECT_THROW(emit t.CMBSEL->activated(i), ProgramaEncerrado);
    EXPECT_EQ(LOCAL_ERRO, u"S-0134-00009"_s);
    EXPECT_EQ(ROTINA_ERRO, u"CMBSEL_Click"_s);
}

// A failure of the address cascade's own read is reported under the code
// of the box that was chosen, in the record and in the search's filters.
TEST_P(TelaCep, FalhaDaCascataComOCodigoDaCaixa) {
    if (motor() != Motor::SQLite) GTEST_SKIP() << "a file database closed under the screen";
    codigo("01305-000", "AUGUSTA", centro);
    struct Caso {
        const char *rotina, *local;
        int passos;  // the boxes chosen before the one that fails
        bool pesquisa;
    } casos[] = {{"CMBESTADO_Click", "S-0134-00014", 0, false},
                 {"CMBCIDADE_Click", "S-0134-00013", 1, false},
                 {"CMBBAIRRO_Click", "S-0134-00012", 2, false},
                 {"CMBESTADO_CST_Click", "S-0134-00001", 0, true},
                 {"CMBCIDADE_CST_Click", "S-0134-00002", 1, true},
                 {"CMBBAIRRO_CST_Click", "S-0134-00021", 2, true}};
    const QDir d(pasta.path());
    QHash<QString, QByteArray> ini;
    for (const QString &n : d.entryList({QStringLiteral("*.INI")})) {
        QFile f(d.filePath(n));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ini.insert(n, f.readAll());
    }
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.rotina);
        SIS_FRMCEP &t = operacao(c.pesquisa ? u"CCEP-CONSULTAR CEP"_s : u"ICEP-CADASTRAR CEP"_s);
        QComboBox *caixas[] = {c.pesquisa ? t.CMBESTADO_CST : t.CMBESTADO, c.pesquisa ? t.CMBCIDADE_CST : t.CMBCIDADE,
                               c.pesquisa ? t.CMBBAIRRO_CST : t.CMBBAIRRO};
        const QString nomes[] = {u"SÃO PAULO"_s, u"SÃO PAULO"_s, u"CENTRO"_s};
        for (int i = 0; i < c.passos; ++i) ASSERT_TRUE(escolherItem(caixas[i], nomes[i]));
        QComboBox *cx = caixas[c.passos];
        const int i = cx->findText(nomes[c.passos]);
        ASSERT_GE(i, 0);
        derrubarConexoes(pasta.path());
        cx->setCurrentIndex(i);
        EXPECT_THROW(emit cx->activated(i), ProgramaEncerrado);
        EXPECT_EQ(LOCAL_ERRO, QString::fromLatin1(c.local));
        EXPECT_EQ(ROTINA_ERRO, QString::fromLatin1(c.rotina));
        for (auto it = ini.cbegin(); it != ini.cend(); ++it) {
            QFile f(d.filePath(it.key()));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(it.value());
        }
        reiniciarConexoes();
    }
}

// The help line keeps the height of its longest text: a search that writes
// its shorter text does not move the filters and boxes under the pointer.
TEST_P(TelaCep, AjudaDaPesquisaNaoMoveAsCaixas) {
    codigo("01305-000", "AUGUSTA", centro);
    SIS_FRMCEP &t = operacao(u"CCEP-CONSULTAR CEP"_s);
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    auto onde = [&](QWidget *w) {
        QCoreApplication::processEvents();
        t.layout()->activate();
        return w->mapTo(&t, QPoint(0, 0));
    };
    const QPoint caixa = onde(t.MSKCEPCST), texto = onde(t.FRAGRID->TXTPESQUISA);
    pesquisar(t, QStringLiteral("AUG"));
    ASSERT_EQ(t.LBLAJUDA->text(), u"SELECIONE UM ITEM ,DANDO UM DUPLO CLICK NA LINHA DA GRID SELECIONADA"_s);
    EXPECT_EQ(onde(t.MSKCEPCST), caixa);
    EXPECT_EQ(onde(t.FRAGRID->TXTPESQUISA), texto);
    t.hide();
}

TEST_P(TelaCep, CatalogoSemConsultaParaNaTelaInicialComMensagem) {
    sql(QStringLiteral("DELETE FROM korvande_doc_pse_processo WHERE PSE = 17"));
    SIS_FRMCEP &t = abrir(QStringLiteral("CADASTRO FORNECEDOR"));
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
    EXPECT_EQ(visiveis(t), (QStringList{u"BTSAIR"_s, u"BTAJUDA"_s}));
}

TEST_P(TelaCep, PesquisaPorRuaComOsTresModosEOsFiltros) {
    const qint64 augusta = codigo("01305-000", "AUGUSTA", centro);
    const qint64 bela = codigo("01306-000", "BELA AUGUSTA", jardins, 1, 2, "U");
    const qint64 augusto = codigo("01307-000", "AUGUSTO ALVES", centro, 4, 1, "H");
    const qint64 rio = codigo("22010-000", "AUGUSTA RIO", copacabana);
    codigo("01308-000", "PAULISTA", centro);
    SIS_FRMCEP &t = operacao(u"CCEP-CONSULTAR CEP"_s);
    ASSERT_EQ(t.LBLPROCESSO, u"INFORMAR"_s);

    struct Caso {
        QRadioButton *opcao;
        QList<qint64> ids;  // in street order
    } casos[] = {{t.FRAGRID->OPTQQPARTE, {augusta, rio, augusto, bela}},
                 {t.FRAGRID->OPTCOMECA, {augusta, rio, augusto}},
                 {t.FRAGRID->OPTFIM, {augusta, bela}}};
    for (const Caso &c : casos) {
        c.opcao->setChecked(true);
        pesquisar(t, QStringLiteral("AUGUST") + (c.opcao == t.FRAGRID->OPTFIM ? QStringLiteral("A") : QString()));
        QStringList esperado;
        for (qint64 id : c.ids) esperado << QString::number(id);
        EXPECT_EQ(coluna(t, 16), esperado) << c.opcao->text().toStdString();
        EXPECT_EQ(t.FRAGRID->LBLITG->text(), QString::number(c.ids.size()) + u" ITENS SELECIONADOS"_s);
    }

    // The row's columns: state, kind, city-wide flag, homologation text.
    t.FRAGRID->OPTQQPARTE->setChecked(true);
    pesquisar(t, QStringLiteral("AUGUSTO"));
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), u"SP-SÃO PAULO"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 9), u"4-CEP UNICO DE CIDADE"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 10), u"SIM"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 17), u"CEP HOMOLOGADO SISTEMA KORVANDE 18.0"_s);

    // State, city, neighbourhood and street-kind filters.
    pesquisar(t, QStringLiteral("AUGUST"));
    ASSERT_TRUE(escolherItem(t.CMBESTADO_CST, u"SÃO PAULO"_s));
    EXPECT_TRUE(t.CMBCIDADE_CST->isEnabled());
    pesquisar(t, QStringLiteral("AUGUST"));
    EXPECT_EQ(coluna(t, 16).size(), 3);
    ASSERT_TRUE(escolherItem(t.CMBCIDADE_CST, u"SÃO PAULO"_s));
    ASSERT_TRUE(escolherItem(t.CMBBAIRRO_CST, u"JARDINS"_s));
    t.BTPESQUISAR_Click();
    EXPECT_EQ(coluna(t, 16), QStringList{QString::number(bela)});
    // A new state choice drops the city's and neighbourhood's codes; the
    // neighbourhood box keeps its list and text.
    const int bairros = t.CMBBAIRRO_CST->count();
    ASSERT_GT(bairros, 0);
    ASSERT_TRUE(escolherItem(t.CMBESTADO_CST, u"SÃO PAULO"_s));
    EXPECT_TRUE(t.LBLCODBAIRRO.isEmpty());
    EXPECT_TRUE(t.LBLCMUN.isEmpty());
    EXPECT_EQ(t.CMBBAIRRO_CST->currentText(), u"JARDINS"_s);
    EXPECT_EQ(t.CMBBAIRRO_CST->count(), bairros);
    pesquisar(t, QStringLiteral("AUGUST"));
    EXPECT_EQ(coluna(t, 16).size(), 3);
    ASSERT_TRUE(escolherItem(t.CMBCIDADE_CST, u"SÃO PAULO"_s));
    ASSERT_TRUE(escolherItem(t.CMBBAIRRO_CST, u"JARDINS"_s));
    t.BTLIMPARPESQUISA_Click();
    ASSERT_TRUE(escolherItem(t.CMBLOGRADOURO_CST, u"AVENIDA"_s));
    pesquisar(t, QStringLiteral("AUGUST"));
    EXPECT_EQ(coluna(t, 16), QStringList{QString::number(bela)});
    ASSERT_TRUE(escolherItem(t.CMBLOGRADOURO_CST, u"TODOS"_s));
    t.MSKCEPCST->setMaskText(QStringLiteral("22010-000"));
    QTest::keyClick(t.MSKCEPCST, Qt::Key_Return);
    EXPECT_EQ(coluna(t, 16), QStringList{QString::number(rio)});
    // Enter there changes the mode word only: the search stays on the screen.
    EXPECT_EQ(t.LBLPROCESSO, u"SEL"_s);
    EXPECT_FALSE(t.FRACONSULTAR->isHidden());
    EXPECT_TRUE(t.FRADADOS->isHidden());
    // A code without a live row is refused by the code box.
    t.MSKCEPCST->setMaskText(QStringLiteral("99999-999"));
    QTest::keyClick(t.MSKCEPCST, Qt::Key_Return);
    EXPECT_TRUE(dlg->textos().last().startsWith(u"O NUMERO DIGITADO NÃO FOI LOCALIZADO"_s));

    // A row click shows the code read-only; in consult there is no change.
    t.MSKCEPCST->setMaskText(QString());
    pesquisar(t, QStringLiteral("BELA"));
    ASSERT_TRUE(escolherLinha(t, bela));
    EXPECT_EQ(t.LBLPROCESSO, u"SEL"_s);
    EXPECT_EQ(t.MSKCEP->Text(), u"01306-000"_s);
    EXPECT_EQ(t.CMBBAIRRO->currentText(), u"JARDINS"_s);
    EXPECT_EQ(t.LBLUF->text(), u"SP"_s);
    EXPECT_EQ(t.LBLPAIS->text(), u"BRASIL"_s);
    EXPECT_EQ(t.CHKHOMOLOGADO->text(), u"CEP HOMOLOGADO POR USUARIO"_s);
    EXPECT_TRUE(t.CHKHOMOLOGADO->isChecked());
    EXPECT_FALSE(t.FRADADOS->isEnabled());
    EXPECT_EQ(visiveis(t), (QStringList{u"BTCANCELAR"_s, u"BTSAIR"_s, u"BTAJUDA"_s}));

    // Starting over empties the filters of the lists, not the code
    // filter: the next search still compares the code that the box shows.
    t.MSKCEPCST->setMaskText(QStringLiteral("22010-000"));
    t.BTCANCELAR_Click();
    ASSERT_TRUE(escolherItem(t.CMBSEL, u"CCEP-CONSULTAR CEP"_s));
    EXPECT_EQ(t.MSKCEPCST->Text(), u"22010-000"_s);
    pesquisar(t, QStringLiteral("AUGUST"));
    EXPECT_EQ(coluna(t, 16), QStringList{QString::number(rio)});
    t.MSKCEPCST->setMaskText(QString());
    pesquisar(t, QStringLiteral("AUGUST"));
    EXPECT_EQ(coluna(t, 16).size(), 4);
}

TEST_P(TelaCep, PesquisaParaEm300Linhas) {
    // Exactly 300 rows reach the limit as well.
    for (int n : {299, 300, 301}) {
        sql(QStringLiteral("DELETE FROM ZTR_CEP"));
        for (int i = 0; i < n; ++i)
            codigo(QStringLiteral("02%1-000").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("RUA %1").arg(i, 3, 10, QLatin1Char('0')),
                   centro);
        SIS_FRMCEP &t = operacao(u"CCEP-CONSULTAR CEP"_s);
        dlg->limpar();
        pesquisar(t, QStringLiteral("RUA"));
        const int listadas = std::min(n, 300);
        EXPECT_EQ(t.GRIDDADOS->Rows(), listadas + 1);
        EXPECT_EQ(t.FRAGRID->LBLITG->text(), QString::number(listadas) + u" ITENS SELECIONADOS"_s);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(listadas, 4), QStringLiteral("RUA %1").arg(listadas - 1, 3, 10, QLatin1Char('0')));
        if (n >= 300)
            EXPECT_TRUE(dlg->textos().value(0).startsWith(u"POR FAVOR ESPECIFIQUE MAIS DETALHADAMENTE A PESQUISA"_s));
        else
            EXPECT_TRUE(dlg->textos().isEmpty());
    }
}

// The result grid of the search shows a dozen rows at once in the window
// as shown, in either way of opening, not the two or three that the window's
// first size leaves below the filters.
TEST_P(TelaCep, GradeDaPesquisaMostraUmaDuziaDeLinhas) {
    for (int i = 0; i < 20; ++i) codigo(QStringLiteral("03%1-000").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("RUA %1").arg(i), centro);
    for (const QString &requisicao : {u"CAD.CEP"_s, u"CADASTRO CLIENTE-PRINCIPAL"_s}) {
        SIS_FRMCEP &t = abrir(requisicao);
        t.show();
        QCoreApplication::processEvents();
        if (requisicao == u"CAD.CEP"_s) ASSERT_TRUE(escolherItem(t.CMBSEL, u"CCEP-CONSULTAR CEP"_s));
        pesquisar(t, QStringLiteral("RUA"));
        QCoreApplication::processEvents();
        ASSERT_EQ(t.GRIDDADOS->Rows(), 21);
        const int linha = t.GRIDDADOS->rowHeight(1);
        EXPECT_GE(t.GRIDDADOS->viewport()->height(), 12 * linha) << requisicao.toStdString();
        EXPECT_FALSE(t.GRIDDADOS->visibleRegion().isEmpty());
        t.hide();
    }
}

TEST_P(TelaCep, IncluiCadaTipoComSuaLinhaDeDetalhe) {
    struct Caso {
        const char *tipo;
        const char *cep;
        const char *detalhe;  // table that receives a row, or none
    } casos[] = {{"CEP LOGRADOURO", "01310-100", nullptr},
                 {"CEP LADO PAR", "01310-200", "ZTR_CEP_LADO"},
                 // The odd side's code keeps no detail row: its frame has no
                 // range boxes, and the range is the number-range kind's.
                 {"CEP LADO IMPAR", "01310-300", nullptr},
                 {"CEP UNICO DE CIDADE", "01310-400", nullptr},
                 {"CEP GRANDE USUARIO", "01310-901", "ZTR_CEP_GDUSER"},
                 {"CEP FAIXA DE NUMERACAO", "01310-600", "ZTR_CEP_FAIXANR"}};
    for (const Caso &c : casos) {
        SIS_FRMCEP &t = operacao(u"ICEP-CADASTRAR CEP"_s);
        ASSERT_EQ(t.LBLPROCESSO, u"INCLUIR"_s);
        EXPECT_EQ(t.CMBLOGRADOURO->currentText(), u"RUA"_s);
        EXPECT_EQ(t.LBLCLG, u"1"_s);
        preencher(t, QString::fromUtf8(c.tipo), QString::fromLatin1(c.cep), QStringLiteral("NOVA"));
        if (QByteArray(c.tipo) == "CEP GRANDE USUARIO") {
            EXPECT_FALSE(t.FRACEPESPECIAL->isHidden());
            t.TXTUSUARIO->setText(QStringLiteral("BANCO CENTRAL"));
            t.TXTNUMERO->setText(QStringLiteral("100"));
            ASSERT_TRUE(escolherItem(t.CMBCOMPLEMENTO, QStringLiteral("ANDAR")));
            t.TXTCOMPLEMENTO->setText(QStringLiteral("5"));
            t.CHKHOMOLOGADO->setChecked(true);
        }
        if (QByteArray(c.tipo) == "CEP FAIXA DE NUMERACAO") {
            EXPECT_FALSE(t.FRANUMERO->isHidden());
            t.TXTNRI->setText(QStringLiteral("10"));
            t.TXTNRF->setText(QStringLiteral("90"));
        }
        dlg->limpar();
        t.BtSalvar_Click();
        EXPECT_TRUE(dlg->textos().isEmpty()) << c.tipo << ": " << dlg->textos().join('|').toStdString();
        EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
        EXPECT_EQ(RETORNO_CEP, u"OK"_s);
        const QVariant id = valor(QStringLiteral("SELECT IDcep FROM ZTR_CEP WHERE CEP = ?"), {QString::fromLatin1(c.cep)});
        ASSERT_TRUE(id.isValid()) << c.tipo;
        EXPECT_EQ(valor(QStringLiteral("SELECT cBAIRRO FROM ZTR_CEP WHERE IDcep = ?"), {id}).toLongLong(), centro);
        for (const char *tabela : {"ZTR_CEP_LADO", "ZTR_CEP_GDUSER", "ZTR_CEP_FAIXANR"})
            EXPECT_EQ(contar(QString::fromLatin1(tabela), QStringLiteral("IDCEP = ?"), {id}),
                      c.detalhe && QByteArray(c.detalhe) == tabela ? 1 : 0)
                << c.tipo << " " << tabela;
    }
    const auto idDe = [&](const char *cep) {
        return valor(QStringLiteral("SELECT IDcep FROM ZTR_CEP WHERE CEP = ?"), {QString::fromLatin1(cep)});
    };
    EXPECT_EQ(valor(QStringLiteral("SELECT CEP_LADO FROM ZTR_CEP_LADO WHERE IDCEP = ?"), {idDe("01310-200")}).toString(), u"P"_s);
    QSqlQuery g = sql(QStringLiteral("SELECT USUARIO, NUMERO, COMPLEMENTO, CCE, SIT_REG FROM ZTR_CEP_GDUSER WHERE IDCEP = ?"),
                      {idDe("01310-901")});
    ASSERT_TRUE(g.next());
    EXPECT_EQ(g.value(0).toString(), u"BANCO CENTRAL"_s);
    EXPECT_EQ(g.value(1).toString(), u"100"_s);
    EXPECT_EQ(g.value(2).toString(), u"5"_s);
    EXPECT_EQ(g.value(3).toInt(), 6);
    EXPECT_EQ(g.value(4).toString(), u"U"_s);
    EXPECT_EQ(valor(QStringLiteral("SELECT SIT_REG FROM ZTR_CEP WHERE CEP = '01310-901'")).toString(), u"U"_s);
    QSqlQuery f = sql(QStringLiteral("SELECT NR_MAIORQ, NR_MENORQ, NR_MAIORQMENORQ FROM ZTR_CEP_FAIXANR WHERE IDCEP = ?"),
                      {idDe("01310-600")});
    ASSERT_TRUE(f.next());
    EXPECT_EQ(f.value(0).toInt(), 10);
    EXPECT_EQ(f.value(1).toInt(), 90);
    EXPECT_EQ(f.value(2).toInt(), 10);
}

// The complement-kind combo of a large-user code shows its name whole,
// once the screen is laid out, in the include and in the display.
TEST_P(TelaCep, ComplementoDoGrandeUsuarioMostradoInteiro) {
    const qint64 id = codigo("01313-901", "GRANDE", centro, 5);
    sql(QStringLiteral("INSERT INTO ZTR_CEP_GDUSER (IDCEP, USUARIO, NUMERO, CCE, SIT_REG) VALUES (?, 'BANCO', '10', 1, 'E')"),
        {id});
    auto inteiro = [](SIS_FRMCEP &t) {
        t.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
        for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        ASSERT_FALSE(t.FRACEPESPECIAL->isHidden());
        const QString nome = t.CMBCOMPLEMENTO->currentText();
        ASSERT_FALSE(nome.isEmpty());
        EXPECT_GE(t.CMBCOMPLEMENTO->lineEdit()->width(), t.CMBCOMPLEMENTO->fontMetrics().horizontalAdvance(nome))
            << nome.toStdString();
        t.hide();
    };
    SIS_FRMCEP &c = abrir(u"CADASTRO CLIENTE-PRINCIPAL"_s);
    pesquisar(c, QStringLiteral("GRANDE"));
    ASSERT_TRUE(escolherLinha(c, id));
    inteiro(c);
    SIS_FRMCEP &t = operacao(u"ICEP-CADASTRAR CEP"_s);
    ASSERT_TRUE(escolherItem(t.CMBTIPOCEP, u"CEP GRANDE USUARIO"_s));
    inteiro(t);
}

// The large user's boxes take no more than their columns hold: a longer
// text would make the save fail on a server.
TEST_P(TelaCep, GrandeUsuarioCabeNasColunas) {
    SIS_FRMCEP &t = operacao(u"ICEP-CADASTRAR CEP"_s);
    preencher(t, u"CEP GRANDE USUARIO"_s, QStringLiteral("01319-901"), QStringLiteral("LONGA"));
    ASSERT_TRUE(escolherItem(t.CMBCOMPLEMENTO, QStringLiteral("ANDAR")));
    const QString longo(200, u'A');
    for (QLineEdit *e : {t.TXTUSUARIO, t.TXTNUMERO, t.TXTCOMPLEMENTO, t.TXTENDERECO}) e->setText(longo);
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('|').toStdString();
    QSqlQuery g = sql(QStringLiteral("SELECT G.USUARIO, G.NUMERO, G.COMPLEMENTO, C.ENDERECO FROM ZTR_CEP_GDUSER G "
                                     "JOIN ZTR_CEP C ON C.IDcep = G.IDCEP WHERE C.CEP = '01319-901'"));
    ASSERT_TRUE(g.next());
    EXPECT_EQ(g.value(0).toString(), longo.left(150));
    EXPECT_EQ(g.value(1).toString(), longo.left(20));
    EXPECT_EQ(g.value(2).toString(), longo.left(100));
    EXPECT_EQ(g.value(3).toString(), longo.left(150));
}

TEST_P(TelaCep, ChecagensDaInclusao) {
    codigo("01311-000", "EXISTENTE", centro);
    SIS_FRMCEP &t = operacao(u"ICEP-CADASTRAR CEP"_s);
    // Nothing filled, and then with only the kind: the code first.
    for (const bool comTipo : {false, true}) {
        SCOPED_TRACE(comTipo);
        if (comTipo) ASSERT_TRUE(escolherItem(t.CMBTIPOCEP, u"CEP LOGRADOURO"_s));
        dlg->limpar();
        t.BtSalvar_Click();
        EXPECT_EQ(dlg->textos(), QStringList{u"FAVOR INFORMAR O CEP!"_s});
        EXPECT_EQ(dlg->ultima()->titulo, u"ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO"_s);
        EXPECT_EQ(dlg->ultima()->icone, Icone::Informacao);
        EXPECT_EQ(FLAG_CONSISTE, u"VER"_s);
    }
    // A state choice resets the city and neighbourhood.
    preencher(t, u"CEP LOGRADOURO"_s, QStringLiteral("01312-000"), QStringLiteral("X"));
    ASSERT_TRUE(escolherItem(t.CMBCIDADE, u"CAMPINAS"_s));
    EXPECT_TRUE(t.LBLCODBAIRRO.isEmpty());
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_EQ(dlg->textos(), QStringList{u"FAVOR INFORMAR O BAIRRO!"_s});
    // Kind 1 needs a suffix of 900 or less.
    ASSERT_TRUE(escolherItem(t.CMBBAIRRO, u"CAMBUI"_s));
    t.MSKCEP->setMaskText(QStringLiteral("13025-950"));
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_EQ(dlg->textos(), QStringList{u"O SUFIXO DO CEP INFORMADO NÃO E VALIDO"_s});
    // A live kind-1 code is refused on Enter and on leaving the box, each
    // with its one message: the box that shows it takes the focus from the
    // code box, as on a desktop, and that is not the user leaving the box.
    dlg.reset();
    dlg = std::make_unique<DialogsQueTomamOFoco>(t.MSKCEP);
    t.MSKCEP->setMaskText(QStringLiteral("01311-000"));
    QTest::keyClick(t.MSKCEP, Qt::Key_Return);
    ASSERT_EQ(dlg->textos().size(), 1) << dlg->textos().join(u'|').toStdString();
    EXPECT_TRUE(dlg->textos().value(0).startsWith(u"O CEP INFORMADO JA POSSUI CADASTRO - HOMOLOGADO PELO USUARIO"_s));
    EXPECT_EQ(t.MSKCEP->Text(), u"_____-___"_s);
    t.MSKCEP->setMaskText(QStringLiteral("01311-000"));
    dlg->limpar();
    t.MSKCEP_LostFocus();
    ASSERT_EQ(dlg->textos().size(), 1) << dlg->textos().join(u'|').toStdString();
    EXPECT_TRUE(dlg->textos().value(0).startsWith(u"ESTE CEP JA POSSUI CADASTRO ,POR FAVOR VERIFICAR O CEP DIGITADO"_s));
    EXPECT_EQ(t.MSKCEP->Text(), u"_____-___"_s);
    EXPECT_EQ(contar(QStringLiteral("ZTR_CEP")), 1);
}

// A city-wide code may repeat: the code box keeps a code that another
// city-wide row has, and the save refuses it only for the same
// neighbourhood, street kind and street name.
TEST_P(TelaCep, CodigoDeCidadeRepetidoSoRecusadoNaMesmaRua) {
    codigo("13000-000", "DAS FLORES", centro, 4);
    SIS_FRMCEP &t = operacao(u"ICEP-CADASTRAR CEP"_s);
    ASSERT_TRUE(escolherItem(t.CMBTIPOCEP, u"CEP UNICO DE CIDADE"_s));
    t.MSKCEP->setMaskText(QStringLiteral("13000-000"));
    dlg->limpar();
    t.MSKCEP_LostFocus();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
    EXPECT_EQ(t.MSKCEP->Text(), u"13000-000"_s);
    preencher(t, u"CEP UNICO DE CIDADE"_s, QStringLiteral("13000-000"), QStringLiteral("DAS FLORES"));
    dlg->limpar();
    t.BtSalvar_Click();
    ASSERT_EQ(dlg->textos().size(), 1);
    EXPECT_TRUE(dlg->textos().value(0).startsWith(u"O CEP INFORMADO JA POSSUI CADASTRO FAVOR VERIFICAR"_s));
    EXPECT_EQ(contar(QStringLiteral("ZTR_CEP"), QStringLiteral("CEP = '13000-000'")), 1);
    t.TXTENDERECO->setText(QStringLiteral("DOS CRAVOS"));
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
    EXPECT_EQ(contar(QStringLiteral("ZTR_CEP"), QStringLiteral("CEP = '13000-000' AND IDtCEP = 4")), 2);
}

// The checks of a save ask for no kind: the code box refuses a code
// before a kind is chosen, and a code that reaches the save without one is
// written with no kind.
TEST_P(TelaCep, SalvarSemTipoGravaOTipoNulo) {
    SIS_FRMCEP &t = operacao(u"ICEP-CADASTRAR CEP"_s);
    t.MSKCEP->setMaskText(QStringLiteral("01315-000"));
    ASSERT_TRUE(escolherItem(t.CMBESTADO, u"SÃO PAULO"_s));
    ASSERT_TRUE(escolherItem(t.CMBCIDADE, u"SÃO PAULO"_s));
    ASSERT_TRUE(escolherItem(t.CMBBAIRRO, u"CENTRO"_s));
    t.TXTENDERECO->setText(QStringLiteral("SEM TIPO"));
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
    EXPECT_EQ(contar(QStringLiteral("ZTR_CEP"), QStringLiteral("CEP = '01315-000' AND IDtCEP IS NULL")), 1);
}

// An include after a code shown starts with the homologation box as that
// code left it, ticked and with its caption, as the user sees it.
TEST_P(TelaCep, InclusaoAposCodigoMostradoMantemACaixaDeHomologacao) {
    const qint64 id = codigo("01316-000", "HOMOLOGADO", centro, 1, 1, "U");
    SIS_FRMCEP &t = operacao(u"CCEP-CONSULTAR CEP"_s);
    pesquisar(t, QStringLiteral("HOMOLOGADO"));
    ASSERT_TRUE(escolherLinha(t, id));
    t.BTCANCELAR_Click();
    ASSERT_TRUE(escolherItem(t.CMBSEL, u"ICEP-CADASTRAR CEP"_s));
    ASSERT_EQ(t.LBLPROCESSO, u"INCLUIR"_s);
    EXPECT_TRUE(t.CHKHOMOLOGADO->isChecked());
    EXPECT_EQ(t.CHKHOMOLOGADO->text(), u"CEP HOMOLOGADO POR USUARIO"_s);
}

// The search puts its text first in the tab order, in both ways of
// opening; the include puts the code box there. A check that fails on the
// state, the city or the neighbourhood sends that combo to the head of the
// tab order and leaves the focus where it was; the street name takes the
// focus.
TEST_P(TelaCep, PrimeirosNaOrdemDeTab) {
    EXPECT_TRUE(primeiroNaOrdemDaJanela(abrir(u"CADASTRO CLIENTE-PRINCIPAL"_s).FRAGRID->TXTPESQUISA));
    EXPECT_TRUE(primeiroNaOrdemDaJanela(operacao(u"CCEP-CONSULTAR CEP"_s).FRAGRID->TXTPESQUISA));
    SIS_FRMCEP &t = operacao(u"ICEP-CADASTRAR CEP"_s);
    EXPECT_TRUE(primeiroNaOrdemDaJanela(t.MSKCEP));
    ASSERT_TRUE(escolherItem(t.CMBTIPOCEP, u"CEP LOGRADOURO"_s));
    t.MSKCEP->setMaskText(QStringLiteral("01312-000"));
    struct Caso {
        const char *mensagem;
        QComboBox *combo;
        QString escolha;
    };
    for (const Caso &c : {Caso{"FAVOR INFORMAR O ESTADO!", t.CMBESTADO, u"SÃO PAULO"_s},
                          Caso{"FAVOR INFORMAR A CIDADE!", t.CMBCIDADE, u"SÃO PAULO"_s},
                          Caso{"FAVOR INFORMAR O BAIRRO!", t.CMBBAIRRO, u"CENTRO"_s}}) {
        SCOPED_TRACE(c.mensagem);
        t.TXTENDERECO->setFocus();
        dlg->limpar();
        t.BtSalvar_Click();
        EXPECT_EQ(dlg->textos(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(FLAG_CONSISTE, u"VER"_s);
        EXPECT_TRUE(primeiroNaOrdemDaJanela(c.combo));
        EXPECT_EQ(t.focusWidget(), t.TXTENDERECO);
        ASSERT_TRUE(escolherItem(c.combo, c.escolha));
    }
    t.MSKCEP->setFocus();
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_EQ(dlg->textos(), QStringList{u"FAVOR INFORMAR O ENDEREÇO!"_s});
    EXPECT_EQ(t.focusWidget(), t.TXTENDERECO);
    EXPECT_TRUE(primeiroNaOrdemDaJanela(t.CMBBAIRRO));
    EXPECT_EQ(contar(QStringLiteral("ZTR_CEP")), 0);
}

// Enter in the record's code box only checks the code; leaving the box
// looks it up, and imports it when the local tables lack it.
TEST_P(TelaCep, CodigoDaBaseNacionalImportadoAoDeixarACaixa) {
    QStringList pedidos;
    cep::definirImportadorCep([&](const QString &c) {
        pedidos << c;
        if (c != QLatin1String("01001-000")) return false;
        codigo(c, QStringLiteral("DA SE"), centro);
        return true;
    });
    SIS_FRMCEP &t = operacao(u"ICEP-CADASTRAR CEP"_s);
    // The message box takes the focus from the code box, which then holds
    // the code just imported: still only the one message.
    dlg.reset();
    dlg = std::make_unique<DialogsQueTomamOFoco>(t.MSKCEP);
    ASSERT_TRUE(escolherItem(t.CMBTIPOCEP, u"CEP LOGRADOURO"_s));
    QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
    t.MSKCEP->setMaskText(QStringLiteral("01001-000"));
    QTest::keyClick(t.MSKCEP, Qt::Key_Return);
    EXPECT_TRUE(pedidos.isEmpty());
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(t.MSKCEP->Text(), u"01001-000"_s);
    QCoreApplication::sendEvent(t.MSKCEP, &saida);
    EXPECT_EQ(pedidos, QStringList{u"01001-000"_s});
    EXPECT_EQ(dlg->textos(),
              QStringList{u"O CEP INFORMADO JA FOI TRANSFERIDO DA BASE DE DADOS DO CEP PARA A BASE ATUAL ,POR FAVOR VERIFIQUE O CEP NA CONSULTA "_s});
    EXPECT_EQ(t.MSKCEP->Text(), u"_____-___"_s);
    EXPECT_EQ(valor(QStringLiteral("SELECT IDtCEP FROM ZTR_CEP WHERE CEP = '01001-000'")).toInt(), 1);
    // A code the national database lacks stays to be registered by hand.
    dlg->limpar();
    t.MSKCEP->setMaskText(QStringLiteral("01002-000"));
    QCoreApplication::sendEvent(t.MSKCEP, &saida);
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(t.MSKCEP->Text(), u"01002-000"_s);
    EXPECT_TRUE(t.LBLIDcep.isEmpty());
}

// A code that the import refuses (a city-wide code of the national
// database, which the import reports itself): Enter looks nothing up, and
// each time the box is left with it, it is looked up again.
TEST_P(TelaCep, CodigoRecusadoPelaImportacaoProcuradoAoDeixarACaixa) {
    int pedidos = 0;
    cep::definirImportadorCep([&](const QString &) {
        ++pedidos;
        MsgBox(u"ESTE CEP TRATA SE DE UM CEP ESPECIFICO DE CIDADE "_s);
        return false;
    });
    SIS_FRMCEP &t = operacao(u"ICEP-CADASTRAR CEP"_s);
    ASSERT_TRUE(escolherItem(t.CMBTIPOCEP, u"CEP LOGRADOURO"_s));
    t.MSKCEP->setMaskText(QStringLiteral("13000-000"));
    QTest::keyClick(t.MSKCEP, Qt::Key_Return);
    EXPECT_EQ(pedidos, 0);
    QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(t.MSKCEP, &saida);
    EXPECT_EQ(pedidos, 1);
    EXPECT_EQ(dlg->textos().size(), 1);
    EXPECT_EQ(t.MSKCEP->Text(), u"13000-000"_s);
    QCoreApplication::sendEvent(t.MSKCEP, &saida);
    EXPECT_EQ(pedidos, 2);
}

TEST_P(TelaCep, AlteraTipoReescreveDetalheEMantemOCodigo) {
    const qint64 id = codigo("01313-901", "GRANDE", centro, 5);
    sql(QStringLiteral("INSERT INTO ZTR_CEP_GDUSER (IDCEP, USUARIO, CCE, SIT_REG) VALUES (?, 'ANTIGO', 1, 'E')"), {id});
    SIS_FRMCEP &t = operacao(u"ECEP-MANUTENÇÃO CEP"_s);
    pesquisar(t, QStringLiteral("GRANDE"));
    ASSERT_TRUE(escolherLinha(t, id));
    EXPECT_EQ(t.TXTUSUARIO->text(), u"ANTIGO"_s);
    EXPECT_EQ(visiveis(t), (QStringList{u"BTALTERAR"_s, u"BtExcluir"_s, u"BTCANCELAR"_s, u"BTSAIR"_s, u"BTAJUDA"_s}));
    t.BTALTERAR_Click();
    EXPECT_EQ(t.LBLPROCESSO, u"ALTERAR"_s);
    EXPECT_TRUE(t.FRADADOS->isEnabled());
    ASSERT_TRUE(escolherItem(t.CMBTIPOCEP, u"CEP FAIXA DE NUMERACAO"_s));
    t.TXTNRI->setText(QStringLiteral("1"));
    t.TXTNRF->setText(QStringLiteral("99"));
    ASSERT_TRUE(escolherItem(t.CMBBAIRRO, u"JARDINS"_s));
    t.TXTENDERECO->setText(QStringLiteral("GRANDE NOVA"));
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('|').toStdString();
    QSqlQuery q = sql(QStringLiteral("SELECT CEP, IDtCEP, ENDERECO, cBAIRRO, SIT_REG FROM ZTR_CEP WHERE IDcep = ?"), {id});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), u"01313-901"_s);
    EXPECT_EQ(q.value(1).toInt(), 6);
    EXPECT_EQ(q.value(2).toString(), u"GRANDE NOVA"_s);
    EXPECT_EQ(q.value(3).toLongLong(), jardins);
    EXPECT_EQ(contar(QStringLiteral("ZTR_CEP_GDUSER"), QStringLiteral("IDCEP = ?"), {id}), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT NR_MENORQ FROM ZTR_CEP_FAIXANR WHERE IDCEP = ?"), {id}).toInt(), 99);
    EXPECT_EQ(contar(QStringLiteral("ZTR_CEP")), 1);
}

// Back in the start state the kind of the code shown before is gone, so an
// include with no kind chosen does not store it; the other boxes the start
// state does not clear keep their text.
TEST_P(TelaCep, InicioEsvaziaOTipoDoCepMostradoAntes) {
    const qint64 id = codigo("01313-901", "GRANDE", centro, 5);
    sql(QStringLiteral("INSERT INTO ZTR_CEP_GDUSER (IDCEP, USUARIO, COMPLEMENTO, CCE, SIT_REG) "
                       "VALUES (?, 'ANTIGO', 'SALA 2', 1, 'E')"),
        {id});
    SIS_FRMCEP &t = operacao(u"ECEP-MANUTENÇÃO CEP"_s);
    pesquisar(t, QStringLiteral("GRANDE"));
    ASSERT_TRUE(escolherLinha(t, id));
    ASSERT_EQ(t.LBLIDtCEP, u"5"_s);
    t.BTCANCELAR_Click();
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_TRUE(t.LBLIDtCEP.isEmpty());
    EXPECT_TRUE(t.CMBTIPOCEP->currentText().isEmpty());
    EXPECT_EQ(t.TXTUSUARIO->text(), u"ANTIGO"_s);
    EXPECT_EQ(t.TXTCOMPLEMENTO->text(), u"SALA 2"_s);
    EXPECT_TRUE(t.TXTNUMERO->text().isEmpty());
}

// The change mode refills the neighbourhood list of the code's city, keeping
// the neighbourhood shown, and no other list.
TEST_P(TelaCep, AlteracaoRecarregaSoOsBairrosDaCidade) {
    const qint64 id = codigo("01315-000", "REFEITO", centro, 1);
    SIS_FRMCEP &t = operacao(u"ECEP-MANUTENÇÃO CEP"_s);
    pesquisar(t, QStringLiteral("REFEITO"));
    ASSERT_TRUE(escolherLinha(t, id));
    const QString bairro = t.CMBBAIRRO->currentText();
    ASSERT_FALSE(bairro.isEmpty());
    const int estados = t.CMBESTADO->count(), logradouros = t.CMBLOGRADOURO->count(),
              complementos = t.CMBCOMPLEMENTO->count(), cidades = t.CMBCIDADE->count();
    t.BTALTERAR_Click();
    EXPECT_EQ(t.CMBBAIRRO->currentText(), bairro);
    EXPECT_GE(t.CMBBAIRRO->findText(u"JARDINS"_s), 0);
    EXPECT_EQ(t.CMBESTADO->count(), estados);
    EXPECT_EQ(t.CMBCIDADE->count(), cidades);
    EXPECT_EQ(t.CMBLOGRADOURO->count(), logradouros);
    EXPECT_EQ(t.CMBCOMPLEMENTO->count(), complementos);
    EXPECT_EQ(t.CMBESTADO->currentText(), u"SÃO PAULO"_s);
    EXPECT_EQ(t.CMBCIDADE->currentText(), u"SÃO PAULO"_s);
}

// An alteration that keeps the kind keeps the code's delivered side rows:
// only a change of kind writes them again.
TEST_P(TelaCep, AlteracaoSemMudarOTipoMantemAsLinhasDeLado) {
    const qint64 id = codigo("01310-100", "PAULISTA", centro, 1);
    sql(QStringLiteral("INSERT INTO ZTR_CEP_LADO (IDCEP, CEP_LADO, SIT_REG) VALUES (?, 'A', 'H')"), {id});
    SIS_FRMCEP &t = operacao(u"ECEP-MANUTENÇÃO CEP"_s);
    pesquisar(t, QStringLiteral("PAULISTA"));
    ASSERT_TRUE(escolherLinha(t, id));
    t.BTALTERAR_Click();
    t.TXTENDERECO->setText(QStringLiteral("PAULISTA NOVA"));
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('|').toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT ENDERECO FROM ZTR_CEP WHERE IDcep = ?"), {id}).toString(), u"PAULISTA NOVA"_s);
    EXPECT_EQ(valor(QStringLiteral("SELECT CEP_LADO FROM ZTR_CEP_LADO WHERE IDCEP = ?"), {id}).toString(), u"A"_s);
}

// A change of kind replaces the old kind's own detail row with the new
// kind's; the side rows delivered with the reference data in the other
// tables stay.
TEST_P(TelaCep, MudancaDeTipoMantemAsLinhasDeLadoDeOutroTipo) {
    struct Caso {
        const char *cep;
        int tipo;
        const char *novoTipo;
        int gduser;  // large-user rows after the save
    } casos[] = {{"01330-950", 1, "CEP GRANDE USUARIO", 1}, {"01331-950", 5, "CEP LOGRADOURO", 0},
                 {"01332-950", 1, "CEP UNICO DE CIDADE", 0}, {"01333-950", 1, "CEP LADO IMPAR", 0}};
    for (const Caso &c : casos) {
        const qint64 id = codigo(QString::fromLatin1(c.cep), QStringLiteral("TROCA"), centro, c.tipo);
        sql(QStringLiteral("INSERT INTO ZTR_CEP_LADO (IDCEP, CEP_LADO, SIT_REG) VALUES (?, 'A', 'H')"), {id});
        if (c.tipo == 5)
            sql(QStringLiteral("INSERT INTO ZTR_CEP_GDUSER (IDCEP, USUARIO, CCE, SIT_REG) VALUES (?, 'ANTIGO', 1, 'E')"), {id});
        SIS_FRMCEP &t = operacao(u"ECEP-MANUTENÇÃO CEP"_s);
        pesquisar(t, QStringLiteral("TROCA"));
        ASSERT_TRUE(escolherLinha(t, id)) << c.cep;
        t.BTALTERAR_Click();
        ASSERT_TRUE(escolherItem(t.CMBTIPOCEP, QString::fromLatin1(c.novoTipo))) << c.novoTipo;
        dlg->limpar();
        t.BtSalvar_Click();
        EXPECT_TRUE(dlg->textos().isEmpty()) << c.cep << ": " << dlg->textos().join('|').toStdString();
        EXPECT_EQ(valor(QStringLiteral("SELECT CEP_LADO FROM ZTR_CEP_LADO WHERE IDCEP = ?"), {id}).toString(), u"A"_s)
            << c.cep;
        EXPECT_EQ(contar(QStringLiteral("ZTR_CEP_GDUSER"), QStringLiteral("IDCEP = ?"), {id}), c.gduser) << c.cep;
        sql(QStringLiteral("UPDATE ZTR_CEP SET ENDERECO = 'FEITO' WHERE IDcep = ?"), {id});
    }
}

// An include that follows a code shown (and altered, or not) in the same
// opening starts as the first one: the code box takes a code and no kind's
// detail frame shows before a kind is chosen.
TEST_P(TelaCep, InclusaoAposCodigoMostradoComecaComoAPrimeira) {
    const qint64 id = codigo("01314-000", "MOSTRADO", centro, 6);
    sql(QStringLiteral("INSERT INTO ZTR_CEP_FAIXANR (IDCEP, NR_MAIORQ, NR_MENORQ, SIT_REG) VALUES (?, 1, 9, 'E')"), {id});
    SIS_FRMCEP &t = operacao(u"ECEP-MANUTENÇÃO CEP"_s);
    pesquisar(t, QStringLiteral("MOSTRADO"));
    ASSERT_TRUE(escolherLinha(t, id));
    t.BTALTERAR_Click();
    t.BTCANCELAR_Click();
    ASSERT_TRUE(escolherItem(t.CMBSEL, u"ICEP-CADASTRAR CEP"_s));
    ASSERT_EQ(t.LBLPROCESSO, u"INCLUIR"_s);
    EXPECT_TRUE(t.MSKCEP->isEnabled());
    for (QGroupBox *f : {t.FRALADO_PAR, t.FRALADO_IMPAR, t.FRANUMERO, t.FRACEPESPECIAL})
        EXPECT_TRUE(f->isHidden()) << f->objectName().toStdString();
    // And a code shown after that include shows its whole address, as the
    // first one did.
    t.BTCANCELAR_Click();
    ASSERT_TRUE(escolherItem(t.CMBSEL, u"CCEP-CONSULTAR CEP"_s));
    pesquisar(t, QStringLiteral("MOSTRADO"));
    ASSERT_TRUE(escolherLinha(t, id));
    EXPECT_EQ(t.CMBCIDADE->currentText(), u"SÃO PAULO"_s);
    for (QWidget *w : std::initializer_list<QWidget *>{t.LBLMCIDADE, t.CMBCIDADE, t.CMBBAIRRO, t.LBLMREGIAO, t.LBLREGIAOCID})
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
    // The start state leaves the complement kind's box as it was: a kind
    // picked in a cancelled include is shown with its own code, and what a
    // code altered to the large-user kind shows is what its save stores.
    t.BTCANCELAR_Click();
    ASSERT_TRUE(escolherItem(t.CMBSEL, u"ICEP-CADASTRAR CEP"_s));
    ASSERT_TRUE(escolherItem(t.CMBCOMPLEMENTO, QStringLiteral("ANDAR")));
    t.BTCANCELAR_Click();
    ASSERT_TRUE(escolherItem(t.CMBSEL, u"ECEP-MANUTENÇÃO CEP"_s));
    pesquisar(t, QStringLiteral("MOSTRADO"));
    ASSERT_TRUE(escolherLinha(t, id));
    t.BTALTERAR_Click();
    ASSERT_TRUE(escolherItem(t.CMBTIPOCEP, u"CEP GRANDE USUARIO"_s));
    EXPECT_EQ(t.CMBCOMPLEMENTO->currentText(), QStringLiteral("ANDAR"));
    EXPECT_EQ(t.LBLCCE, QStringLiteral("6"));
    t.TXTUSUARIO->setText(QStringLiteral("USUARIO NOVO"));
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('|').toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT CCE FROM ZTR_CEP_GDUSER WHERE IDCEP = ?"), {id}).toInt(), 6);
}

TEST_P(TelaCep, ExclusaoRecusadaEmUsoOuHomologadaESenaoRemove) {
    const qint64 usado = codigo("01320-000", "USADO", centro);
    const qint64 entrega = codigo("01321-000", "ENTREGA", centro);
    const qint64 sistema = codigo("01322-000", "SISTEMA", centro, 1, 1, "H");
    const qint64 livre = codigo("01323-000", "LIVRE", centro, 2);
    sql(QStringLiteral("INSERT INTO ZTR_CEP_LADO (IDCEP, CEP_LADO, SIT_REG) VALUES (?, 'P', 'E')"), {livre});
    sql(QStringLiteral("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDcep, SIT_REG) VALUES ('CLIENTE DO CEP', ?, 'E')"), {usado});
    sql(QStringLiteral("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, SIT_REG) VALUES ('CLIENTE DA ENTREGA', 'E')"));
    const qint64 crs = db().ultimoIdDe(QStringLiteral("SIS_RS_CLIENTE"));
    sql(QStringLiteral("INSERT INTO sis_rs_cliente_ENTREGA (CRS, IDcep) VALUES (?, ?)"), {crs, entrega});

    SIS_FRMCEP &t = operacao(u"ECEP-MANUTENÇÃO CEP"_s);
    struct Caso {
        qint64 id;
        QString mensagem;
    } recusas[] = {
        {usado, u"O CEP INFORMADO NÃO PODE SER EXCLUIDO ,POIS O MESMO ESTA SENDO UTILIDADO EM CADASTRADO DE RAZAO SOCIAL-> CLIENTE DO CEP"_s},
        {entrega, u"O CEP INFORMADO NÃO PODE SER EXCLUIDO ,POIS O MESMO ESTA SENDO UTILIDADO EM CADASTRADO DE RAZAO SOCIAL-> CLIENTE DA ENTREGA"_s},
    };
    for (const Caso &c : recusas) {
        t.BTCANCELAR_Click();
        ASSERT_TRUE(escolherItem(t.CMBSEL, u"ECEP-MANUTENÇÃO CEP"_s));
        pesquisar(t, QString());
        t.BTPESQUISAR_Click();
        ASSERT_TRUE(escolherLinha(t, c.id));
        dlg->limpar();
        dlg->responder(Resposta::Sim);
        t.BtExcluir_Click();
        EXPECT_EQ(dlg->textos().value(1), c.mensagem);
        EXPECT_EQ(t.LBLPROCESSO, u"EXCLUIR"_s);
        EXPECT_EQ(contar(QStringLiteral("ZTR_CEP"), QStringLiteral("IDcep = ?"), {c.id}), 1);
    }

    // A code of the system's own data offers the maintenance buttons as any
    // other; its deletion is refused, and saving it unchanged in the box
    // stores it as homologated by the user.
    t.BTCANCELAR_Click();
    ASSERT_TRUE(escolherItem(t.CMBSEL, u"ECEP-MANUTENÇÃO CEP"_s));
    pesquisar(t, QStringLiteral("SISTEMA"));
    ASSERT_TRUE(escolherLinha(t, sistema));
    EXPECT_EQ(visiveis(t), (QStringList{u"BTALTERAR"_s, u"BtExcluir"_s, u"BTCANCELAR"_s, u"BTSAIR"_s, u"BTAJUDA"_s}));
    EXPECT_EQ(t.LBLAJUDA->text(),
              u"TECLE CANCELAR PARA CANCELAR A OPERAÇÃO ,TECLE SAIR PARA SAIR DA TELA DE CEP,TECLE AJUDA PARA MAIORES INFORMAÇOES"_s);
    EXPECT_EQ(t.CHKHOMOLOGADO->text(), u"CEP HOMOLOGADO SISTEMA KORVANDE 18.0"_s);
    EXPECT_TRUE(t.CHKHOMOLOGADO->isChecked());
    dlg->limpar();
    dlg->responder(Resposta::Sim);
    t.BtExcluir_Click();
    EXPECT_TRUE(dlg->textos().value(1).startsWith(u"O CEP INFORMADO NÃO PODE SER EXCLUIDO ,POIS TRATA SE DE CEP HOMOLOGADO"_s));
    EXPECT_EQ(contar(QStringLiteral("ZTR_CEP"), QStringLiteral("IDcep = ?"), {sistema}), 1);
    t.BTCANCELAR_Click();
    ASSERT_TRUE(escolherItem(t.CMBSEL, u"ECEP-MANUTENÇÃO CEP"_s));
    pesquisar(t, QStringLiteral("SISTEMA"));
    ASSERT_TRUE(escolherLinha(t, sistema));
    t.BTALTERAR_Click();
    EXPECT_EQ(t.LBLPROCESSO, u"ALTERAR"_s);
    t.TXTENDERECO->setText(QStringLiteral("SISTEMA NOVA"));
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('|').toStdString();
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    QSqlQuery h = sql(QStringLiteral("SELECT CEP, ENDERECO, SIT_REG FROM ZTR_CEP WHERE IDcep = ?"), {sistema});
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toString(), u"01322-000"_s);
    EXPECT_EQ(h.value(1).toString(), u"SISTEMA NOVA"_s);
    EXPECT_EQ(h.value(2).toString(), u"U"_s);

    // Not confirmed: nothing; confirmed: the code and its detail rows go.
    t.BTCANCELAR_Click();
    ASSERT_TRUE(escolherItem(t.CMBSEL, u"ECEP-MANUTENÇÃO CEP"_s));
    pesquisar(t, QStringLiteral("LIVRE"));
    ASSERT_TRUE(escolherLinha(t, livre));
    dlg->responder(Resposta::Nao);
    t.BtExcluir_Click();
    EXPECT_EQ(contar(QStringLiteral("ZTR_CEP"), QStringLiteral("IDcep = ?"), {livre}), 1);
    dlg->limpar();
    dlg->responder(Resposta::Sim);
    t.BtExcluir_Click();
    EXPECT_EQ(dlg->textos(), QStringList{u"DESEJA REALMENTE EXCLUIR ESTE CEP ?"_s});
    EXPECT_EQ(contar(QStringLiteral("ZTR_CEP"), QStringLiteral("IDcep = ?"), {livre}), 0);
    EXPECT_EQ(contar(QStringLiteral("ZTR_CEP_LADO"), QStringLiteral("IDCEP = ?"), {livre}), 0);
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
}

TEST_P(TelaCep, CodigoEscolhidoVoltaAoReceptorDaRequisicao) {
    const qint64 id = codigo("01330-000", "ENTREGUE", centro);
    ReceptorTeste cliente;
    Receptores<ReceptorCep>::registrar(QStringLiteral("CADASTRO CLIENTE"), &cliente);
    ReceptorTeste assistente;
    Receptores<ReceptorCep>::registrar(QStringLiteral("CONFIGURACAO"), &assistente);

    struct Caso {
        const char *requisicao;
        ReceptorTeste *r;
    } casos[] = {{"CADASTRO CLIENTE-ENTREGA", &cliente}, {"CONFIGURACAO", &assistente}, {"CADASTRO CONDOMINIO", nullptr}};
    for (const Caso &c : casos) {
        fecharTela<SIS_FRMCEP>();
        abrirTelaCep(QString::fromLatin1(c.requisicao));
        ASSERT_TRUE(Global<SIS_FRMCEP>::existe());
        SIS_FRMCEP &t = tela<SIS_FRMCEP>();
        pesquisar(t, QStringLiteral("ENTREGUE"));
        ASSERT_TRUE(escolherLinha(t, id));
        EXPECT_EQ(CEP_INFORMADO, u"01330-000"_s);
        // Cancel empties the code shown and the one the opener would read.
        t.BTCANCELAR_Click();
        EXPECT_EQ(t.LBLPROCESSO, u"INFORMAR"_s);
        EXPECT_EQ(t.MSKCEP->Text(), u"_____-___"_s);
        EXPECT_EQ(CEP_INFORMADO, u"_____-___"_s);
        pesquisar(t, QStringLiteral("ENTREGUE"));
        ASSERT_TRUE(escolherLinha(t, id));
        EXPECT_EQ(visiveis(t), (QStringList{u"BTCARREGAR"_s, u"BTCANCELAR"_s, u"BTSAIR"_s, u"BTAJUDA"_s}));
        t.BTCARREGAR_Click();
        EXPECT_EQ(CEP_INFORMADO, u"01330-000"_s);
        EXPECT_EQ(RETORNO_CEP, u"O"_s);
        EXPECT_EQ(TELA_ATUAL, QString::fromLatin1(c.requisicao));
        EXPECT_TRUE(CEP_LOCALIZADO.isEmpty());
    }
    EXPECT_EQ(cliente.LBLIDcep_EE, QString::number(id));
    EXPECT_TRUE(cliente.LBLIDcep.isEmpty());
    EXPECT_EQ(cliente.chamadas, QStringList{u"MOSTRAR_CEP_EE"_s});
    EXPECT_EQ(assistente.MSKCEP, u"01330-000"_s);
    EXPECT_EQ(assistente.chamadas, QStringList{u"MOSTRAR_CEP"_s});
    Receptores<ReceptorCep>::remover(QStringLiteral("CADASTRO CLIENTE"), &cliente);
    Receptores<ReceptorCep>::remover(QStringLiteral("CONFIGURACAO"), &assistente);
}

TEST_P(TelaCep, BotaoBairroEMenuDeReferenciaAbremOsCadastros) {
    QStringList abertas;
    QString contexto;
    for (const char *nome : {"SIS_SUBFRMCADASTRO_CIDADE", "SIS_SUBFRMCADASTRO_ESTADO", "SIS_SUBFRMCADASTRO_PAIS"})
        registrarTela(QString::fromLatin1(nome), [&abertas, nome] { abertas << QString::fromLatin1(nome); });
    // The neighbourhood register adds a neighbourhood of the screen's city
    // and hands the city's list back.
    OrigemCepBairro::Local local;
    registrarTela(QStringLiteral("SIS_SUBFRMCADASTRO_BAIRRO"), [&] {
        abertas << u"SIS_SUBFRMCADASTRO_BAIRRO"_s;
        contexto = TELA_CHAMADORA;
        if (TELA_CHAMADORA != QLatin1String("CAD.CEP")) return;
        OrigemCepBairro *o = Receptores<OrigemCepBairro>::buscar(QStringLiteral("CAD.CEP"));
        ASSERT_TRUE(o);
        local = o->localDoCep();
        bairro(QStringLiteral("VILA NOVA"), local.cmun.toLongLong(), 3);
        o->mostrarBairros({u"CENTRO"_s, u"JARDINS"_s, u"VILA NOVA"_s});
    });
    SIS_FRMCEP &t = operacao(u"ICEP-CADASTRAR CEP"_s);
    EXPECT_TRUE(t.CMBCIDADE->isHidden());
    ASSERT_TRUE(escolherItem(t.CMBESTADO, u"SÃO PAULO"_s));
    EXPECT_FALSE(t.CMBCIDADE->isHidden());
    EXPECT_TRUE(t.CMBBAIRRO->isHidden());
    EXPECT_EQ(t.LBLUF->text(), u"SP"_s);
    ASSERT_TRUE(escolherItem(t.CMBCIDADE, u"SÃO PAULO"_s));
    EXPECT_FALSE(t.BTBAIRRO->isHidden());
    EXPECT_EQ(t.CMBBAIRRO->findText(u"VILA NOVA"_s), -1);
    // A neighbourhood chosen before the button is no longer chosen after it.
    ASSERT_TRUE(escolherItem(t.CMBBAIRRO, u"CENTRO"_s));
    t.BTBAIRRO_Click();
    EXPECT_EQ(contexto, u"CAD.CEP"_s);
    EXPECT_EQ(local.estado, u"SÃO PAULO"_s);
    EXPECT_EQ(local.uf, u"SP"_s);
    EXPECT_EQ(local.cuf, u"35"_s);
    EXPECT_EQ(local.cidade, u"SÃO PAULO"_s);
    EXPECT_EQ(local.cmun, u"3550308"_s);
    EXPECT_EQ(MODO_TELA_SALVO, u"INCLUIR"_s);
    EXPECT_EQ(RESULTADO_CEP.CIDADE, u"SÃO PAULO"_s);
    EXPECT_GE(t.CMBBAIRRO->findText(u"VILA NOVA"_s), 0);
    EXPECT_TRUE(t.CMBBAIRRO->currentText().isEmpty());
    EXPECT_TRUE(t.LBLCODBAIRRO.isEmpty());
    EXPECT_TRUE(t.LBLREGIAOCID->text().isEmpty());
    ASSERT_TRUE(escolherItem(t.CMBTIPOCEP, u"CEP LOGRADOURO"_s));
    t.MSKCEP->setMaskText(QStringLiteral("01318-000"));
    t.TXTENDERECO->setText(QStringLiteral("NOVA"));
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_EQ(dlg->textos(), QStringList{u"FAVOR INFORMAR O BAIRRO!"_s});
    ASSERT_TRUE(escolherItem(t.CMBBAIRRO, u"VILA NOVA"_s));
    EXPECT_EQ(t.LBLREGIAOCID->text(), u"SUDESTE"_s);

    // The reference menu, from a right click in any mode.
    t.show();
    QTest::mouseClick(&t, Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_TRUE(t.MNU_FRMCADCEP->isVisible());
    t.MNU_FRMCADCEP->hide();
    // Over a frame or a label the form gets no click of its own: no menu.
    ASSERT_EQ(t.childAt(QPoint(2, 2)), nullptr);
    for (QWidget *w : {static_cast<QWidget *>(t.LBLAJUDA), static_cast<QWidget *>(t.FRAOPCAO)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        QTest::mouseRelease(w, Qt::RightButton, {}, QPoint(2, 2));
        EXPECT_FALSE(t.MNU_FRMCADCEP->isVisible());
        t.MNU_FRMCADCEP->hide();
    }
    for (const char *item : {"MNU_CADCEP_BAIRRO", "MNU_CADCEP_CIDADE", "MNU_CADCEPUF", "MNU_CADCEPPAIS",
                             "MNU_CADCEP_LOGRA", "MNU_CADCEP_COMPLEMENTO", "MNU_CADCEPFAIXACIDADE"}) {
        QAction *a = t.MNU_FRMCADCEP->findChild<QAction *>(QString::fromLatin1(item));
        ASSERT_TRUE(a) << item;
        a->trigger();
    }
    EXPECT_EQ(abertas, (QStringList{u"SIS_SUBFRMCADASTRO_BAIRRO"_s, u"SIS_SUBFRMCADASTRO_BAIRRO"_s,
                                    u"SIS_SUBFRMCADASTRO_CIDADE"_s, u"SIS_SUBFRMCADASTRO_ESTADO"_s,
                                    u"SIS_SUBFRMCADASTRO_PAIS"_s}));
    EXPECT_EQ(contexto, u"CADASTRO BAIRRO"_s);
}

TEST_P(TelaCep, ImportacaoDaBaseNacionalDeVerdade) {
    SIS_FRMCEP &t = operacao(u"ICEP-CADASTRAR CEP"_s);
    ASSERT_TRUE(escolherItem(t.CMBTIPOCEP, u"CEP LOGRADOURO"_s));
    t.MSKCEP->setMaskText(QStringLiteral("01310-100"));
    t.MSKCEP_LostFocus();
    EXPECT_EQ(dlg->textos().value(0),
              u"O CEP INFORMADO JA FOI TRANSFERIDO DA BASE DE DADOS DO CEP PARA A BASE ATUAL ,POR FAVOR VERIFIQUE O CEP NA CONSULTA "_s);
    QSqlQuery q = sql(QStringLiteral("SELECT IDtCEP, SIT_REG, cBAIRRO FROM ZTR_CEP WHERE CEP = '01310-100'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toString(), u"E"_s);
    EXPECT_FALSE(q.value(2).isNull());
}


KORV_NOS_DOIS_MOTORES(TelaCep);

// A deadlock in the middle of an include (the server undid this station's
// transaction to let another go on; made here at the range row, after the
// code's): the whole include runs again at once, and stores one code with
// one range row under its key, with no box.
class TelaCepImpasse : public TelaCep {
protected:
    bool bancoProprio() const override { return true; }
};

TEST_P(TelaCepImpasse, ImpasseNaInclusaoRodaDeNovoEGravaTudoUmaVez) {
    const qint64 codigos = contar(QStringLiteral("ZTR_CEP"));
    SIS_FRMCEP &t = operacao(u"ICEP-CADASTRAR CEP"_s);
    preencher(t, u"CEP FAIXA DE NUMERACAO"_s, u"01310-600"_s, QStringLiteral("NOVA"));
    t.TXTNRI->setText(QStringLiteral("10"));
    t.TXTNRF->setText(QStringLiteral("90"));
    const quint64 antes = transacoesRepetidas();
    {
        teste::ImpasseUmaVez impasse({u"INSERT INTO ZTR_CEP_FAIXANR"_s});
        dlg->limpar();
        t.BtSalvar_Click();
        EXPECT_EQ(impasse.feitos(), 1);
    }
    EXPECT_EQ(transacoesRepetidas() - antes, 1u);
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('|').toStdString();
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_EQ(contar(QStringLiteral("ZTR_CEP")), codigos + 1);
    const QVariant id = valor(QStringLiteral("SELECT IDcep FROM ZTR_CEP WHERE CEP = '01310-600'"));
    ASSERT_TRUE(id.isValid());
    EXPECT_EQ(contar(QStringLiteral("ZTR_CEP_FAIXANR"), QStringLiteral("NR_MENORQ = 90")), 1);
    EXPECT_EQ(contar(QStringLiteral("ZTR_CEP_FAIXANR"), QStringLiteral("IDCEP = ? AND NR_MENORQ = 90"), {id}), 1);
}

KORV_NOS_DOIS_MOTORES(TelaCepImpasse);

}  // namespace
