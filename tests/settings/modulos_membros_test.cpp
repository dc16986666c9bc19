// The module and fiscal settings screens, member by member: the lists whose
// choice runs a routine, and the fields each member clears on its return to
// the opening panel.
#include "configuracoes_em_arquivo.h"
#include "modulos_fixture.h"
#include "core/banco.h"
#include "platform/encerrar.h"
#include "platform/scripted_dialogs.h"
#include "platform/tabstrip.h"
#include "settings/fiscal_telas.h"
#include "settings/modulo_telas.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QWheelEvent>

using namespace korv;
using namespace korv::modulos;
using korv::teste::ModulosTeste;

namespace {

class ModulosMembros : public ModulosTeste {
protected:
    static QList<const PerfilModulo *> todos() {
        QList<const PerfilModulo *> r;
        int n = 0;
        const PerfilModulo *ps = perfis(&n);
        for (int i = 0; i < n; ++i) r << &ps[i];
        ps = perfisFiscais(&n);
        for (int i = 0; i < n; ++i) r << &ps[i];
        r << &perfilFiscalCompleto();
        return r;
    }
    // The control within reach: its page forward, its frames on.
    static void aoAlcance(ModuloConfiguracao &t, QWidget *c) {
        for (QWidget *w = c; w && w != &t; w = w->parentWidget()) {
            w->setEnabled(true);
            w->show();
            if (auto *pilha = qobject_cast<QStackedWidget *>(w->parentWidget())) pilha->setCurrentWidget(w);
        }
    }
};

// A list whose choice sets a code or shows a frame acts only on an item
// picked from it: a listed name typed and confirmed with Enter, typed and
// left, or the wheel over the closed list, changes no code and no frame.
TEST_P(ModulosMembros, SoOItemEscolhidoNaListaMudaOCodigo) {
    int listas = 0;
    for (const PerfilModulo *p : todos()) {
        SCOPED_TRACE(p->pagina.classe);
        ModuloConfiguracao &t = abrir(p->pagina.classe);
        escolher(t, opcao(p->cfs, "ALTERAR"));
        t.BTALTERAR_Click();
        for (int i = 0; i < p->nLigacoes; ++i) {
            const Ligacao &l = p->ligacoes[i];
            if (!(l.tipo == Liga::Codigo || (l.tipo == Liga::ComboValor && l.rotulo))) continue;
            // A list whose choice runs nothing on this member.
            if (QString::fromLatin1(p->semRotina).split(u'|').contains(QLatin1String(l.controle))) continue;
            SCOPED_TRACE(l.controle);
            auto *cb = t.c<QComboBox>(l.controle);
            auto *r = t.c<QLabel>(l.rotulo);
            ASSERT_TRUE(cb && r);
            if (cb->count() < 2) continue;
            ++listas;
            aoAlcance(t, cb);
            cb->setCurrentIndex(-1);
            cb->setEditText(QString());
            r->setText(u"77"_s);
            cb->setFocus();
            cb->lineEdit()->insert(cb->itemText(1));
            QTest::keyClick(cb->lineEdit(), Qt::Key_Return);
            EXPECT_EQ(r->text(), u"77"_s) << "Enter";
            QTest::keyClick(cb->lineEdit(), Qt::Key_Tab);
            EXPECT_EQ(r->text(), u"77"_s) << "left";
            QWheelEvent roda(QPointF(5, 5), cb->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(cb, &roda);
            EXPECT_EQ(r->text(), u"77"_s) << "wheel";
            // A pick still sets the code.
            cb->setCurrentIndex(1);
            emit cb->activated(1);
            EXPECT_NE(r->text(), u"77"_s) << "pick";
        }
        t.descarregar();
        descarregarTelas();
    }
    EXPECT_GE(listas, 4);

    // The commission switch of the technical service: "NÃO" typed shows the
    // commission frame still; picked, it hides it.
    ModuloConfiguracao &t = abrir("SIS_FRMCONFIGURACAO_SERVAT");
    escolher(t, opcao(105, "ALTERAR"));
    t.BTALTERAR_Click();
    auto *cb = t.c<QComboBox>("CMBCMVSERV");
    QWidget *quadro = t.controles.value(u"FRACOMISSAO"_s);
    aoAlcance(t, cb);
    cb->setCurrentIndex(0);
    emit cb->activated(0);
    ASSERT_TRUE(quadro->isVisibleTo(&t));
    cb->setFocus();
    cb->setEditText(QString());
    cb->lineEdit()->insert(u"NÃO"_s);
    QTest::keyClick(cb->lineEdit(), Qt::Key_Return);
    QTest::keyClick(cb->lineEdit(), Qt::Key_Tab);
    EXPECT_TRUE(quadro->isVisibleTo(&t));
    cb->setCurrentIndex(1);
    emit cb->activated(1);
    EXPECT_FALSE(quadro->isVisibleTo(&t));
    t.descarregar();
}

// The return to the opening panel empties the fields each member's routine
// lists (text boxes, the texts of lists and the code labels); every other
// field keeps what the last view showed, as on the members that clear
// nothing.
TEST_P(ModulosMembros, VoltaAoInicioLimpaOsCamposDoMembro) {
    const struct {
        const char *classe;
        int cfs;
        const char *limpa;  // "" for none
    } casos[] = {
        {"SIS_FRMCONFVENDAS", 106,
         "TXTDVLP|TXTPEDIDOCLIENTE|TXTPRAZODEVMERC|TXTPRAZOENTREGA|TXTQTDPEDIDOCST|CMBGV|CMBRETIRA|CMBCSTESTOQUE|"
         "CMBTPPRECO|CMBESTOQUE|CMBPRODUCAO"},
        {"SIS_FRMCONFIGURACAO_SERVAT", 105,
         "TXTHMAX|TXTLUCROSERV|TXTpCS_STEC|TXTpCS_TEC|TXTPRAZOSERVN|TXTQTDE_OS|TXTTMM|TXTVLHORATECNICA|LBLIDhtc|"
         "LBLMCCS"},
        {"SIS_FRMCONFESTOQUE", 101, ""},
        {"SIS_FRMCONFCOMPRA", 217, ""},
        {"SIS_FRMCONFFINANCEIRO", 102, ""},
        {"SIS_FRMCONFFATURAMENTO", 488, ""},
        {"SIS_FRMCONFDEREC", 219, ""},
        {"SIS_FRMCONFCTRLQ", 378, ""},
        {"SIS_FRMCONFCTRLP", 379, ""},
        {"SIS_FRMCONFADM", 380, ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        const QStringList limpa = QString::fromLatin1(c.limpa).split(u'|', Qt::SkipEmptyParts);
        ModuloConfiguracao &t = abrir(c.classe);
        escolher(t, opcao(c.cfs, "CONSULTAR"));
        ASSERT_EQ(t.LBLPROCESSO, "SEL");
        // Every field and code label holds a value, as a view leaves them.
        QStringList campos;
        for (auto it = t.controles.begin(); it != t.controles.end(); ++it) {
            if (auto *e = qobject_cast<QLineEdit *>(it.value())) e->setText(u"9"_s);
            else if (auto *cb = qobject_cast<QComboBox *>(it.value())) cb->setEditText(u"9"_s);
            else if (auto *r = qobject_cast<QLabel *>(it.value()); r && it.key().startsWith(u"LBL") &&
                                                                  it.key() != u"LBLREGISTRO")
                r->setText(u"9"_s);
            else continue;
            campos << it.key();
        }
        for (const QString &n : limpa) EXPECT_TRUE(campos.contains(n)) << n.toStdString();
        t.BTCancel_Click();
        ASSERT_EQ(t.LBLPROCESSO, "INICIAR");
        for (const QString &n : campos) {
            QWidget *w = t.controles.value(n);
            QString texto;
            if (auto *e = qobject_cast<QLineEdit *>(w)) texto = e->text();
            else if (auto *cb = qobject_cast<QComboBox *>(w)) texto = cb->currentText();
            else texto = qobject_cast<QLabel *>(w)->text();
            EXPECT_EQ(texto, limpa.contains(n) ? QString() : u"9"_s) << n.toStdString();
        }
        t.descarregar();
        descarregarTelas();
    }

    // On the sales screen a stored null leaves its box as it is: after the
    // return to the opening panel, that is the emptied box.
    sql("INSERT INTO CONFDRU_VENDAS (CRS, DVLP, ML_VENDA) VALUES (?, 5, 2.5)", {cRSS});
    ModuloConfiguracao &t = abrir("SIS_FRMCONFVENDAS");
    escolher(t, opcao(106, "CONSULTAR"));
    EXPECT_EQ(t.c<QLineEdit>("TXTDVLP")->text(), "5");
    t.BTCancel_Click();
    sql("UPDATE CONFDRU_VENDAS SET DVLP = NULL, ML_VENDA = NULL WHERE CRS = ?", {cRSS});
    escolher(t, opcao(106, "CONSULTAR"));
    EXPECT_EQ(t.c<QLineEdit>("TXTDVLP")->text(), "");
    EXPECT_EQ(t.c<QLineEdit>("TXTLUCROVDA")->text(), "2,5");  // the margins are not cleared
    t.descarregar();
}

// A statement that fails ends the program from the routine that ran it,
// under that routine's own location code and name: the finance and billing
// screens' display, lists, save and operation kinds, and the currency's
// lookup. (A table renamed ends the case's transaction on MariaDB.)
TEST_P(ModulosMembros, FalhaDeCadaRotinaRegistraSeuLocal) {
    if (motor() != Motor::SQLite) GTEST_SKIP();
    const struct {
        const char *classe;
        int cfs;
        const char *tabela;
        const char *quando;  // "VER": on choosing the operation; "APLICAR": on the apply; "PICK": the list's pick
        const char *local, *rotina;
    } casos[] = {
        {"SIS_FRMCONFFINANCEIRO", 102, "CONFDRU_FINANCEIRO", "VER", "S102015", "MOSTRAR_DADOS"},
        {"SIS_FRMCONFFINANCEIRO", 102, "FINZTR_OPFI", "VER", "S102015", "MOSTRAR_DADOS"},
        {"SIS_FRMCONFFINANCEIRO", 102, "FIN_MOEDA", "VER", "S102010", "CARREGAR_COMBO"},
        {"SIS_FRMCONFFINANCEIRO", 102, "CONFDRU_FINANCEIRO", "APLICAR", "S102006", "GRAVAR_CONFDRU_FINANCEIRO"},
        {"SIS_FRMCONFFINANCEIRO", 102, "FINZTR_OPFI", "APLICAR", "S102018", "GRAVAR_FINZTR_OPFI"},
        {"SIS_FRMCONFFINANCEIRO", 102, "FIN_MOEDA", "PICK", "S102005", "CMBMOEDA_ORIGINAL_Click"},
        {"SIS_FRMCONFFATURAMENTO", 488, "CONFDRU_FINANCEIRO", "VER", "S488017", "MOSTRAR_DADOS"},
        {"SIS_FRMCONFFATURAMENTO", 488, "CONFDRU_FINANCEIRO", "APLICAR", "S488007", "GRAVAR_CONFIGURACAO"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.classe) + " " + c.tabela + " " + c.quando);
        ModuloConfiguracao &t = abrir(c.classe);
        const QString quando = QString::fromLatin1(c.quando);
        auto apagar = [&] { sql(u"ALTER TABLE %1 RENAME TO fora_%1"_s.arg(QLatin1String(c.tabela))); };
        LOCAL_ERRO.clear();
        ROTINA_ERRO.clear();
        if (quando == u"VER") {
            apagar();
            EXPECT_THROW(escolher(t, opcao(c.cfs, "ALTERAR")), ProgramaEncerrado);
        } else {
            escolher(t, opcao(c.cfs, "ALTERAR"));
            t.BTALTERAR_Click();
            for (const char *n : {"TXTTAXAJRMIN", "TXTTAXAJRMAX", "TXTTAXAJR", "TXTPAR_MAX", "TXTPAR_MIN", "TXTTAR_CADE"})
                if (auto *e = t.c<QLineEdit>(n)) e->setText(u"2"_s);
            if (auto *d = t.c<QComboBox>("CMBDIAS")) d->setEditText(u"3"_s);
            for (const char *n : {"CMBLANCACARTAO", "CMBLANCACH"})
                if (auto *cb = t.c<QComboBox>(n)) cb->setEditText(u"MANUAL"_s);
            // A change of each table the save writes.
            if (auto *k = t.c<QCheckBox>("CHKOPFI_1")) k->setChecked(!k->isChecked());
            if (auto *o = t.c<QRadioButton>("OPTVDASIM")) o->setChecked(true);
            apagar();
            if (quando == u"APLICAR") {
                dlg->limpar();
                EXPECT_THROW(t.BTAPLICAR_Click(), ProgramaEncerrado) << dlg->textos().join(u'|').toStdString();
            } else {
                auto *cb = t.c<QComboBox>("CMBMOEDA_ORIGINAL");
                ASSERT_GT(cb->count(), 0);
                cb->setCurrentIndex(0);
                EXPECT_THROW(emit cb->activated(0), ProgramaEncerrado);
            }
        }
        EXPECT_EQ(LOCAL_ERRO, QLatin1String(c.local));
        EXPECT_EQ(ROTINA_ERRO, QLatin1String(c.rotina));
        descarregarTelas();
        sql(u"ALTER TABLE fora_%1 RENAME TO %1"_s.arg(QLatin1String(c.tabela)));
    }
}

// A refused check puts the focus on its field, whatever page lies in front:
// the field's pages come forward (finance: the rates on the general page's
// own tab strip; billing: the entry lists on the income pages).
TEST_P(ModulosMembros, RecusaPoeOFocoNoCampo) {
    const struct {
        const char *classe;
        int cfs;
        const char *campo, *mensagem;
    } casos[] = {
        {"SIS_FRMCONFFINANCEIRO", 102, "TXTTAXAJRMIN", "FAVOR INFORMAR O  JR MINIMO NO PARAMETRO  !"},
        {"SIS_FRMCONFFINANCEIRO", 102, "CMBDIAS", "FAVOR INFORMAR OS DIAS DE ATRASO PARA IR PARA O DCC !"},
        {"SIS_FRMCONFFATURAMENTO", 488, "CMBLANCACARTAO",
         "FAVOR INFORMAR A FORMA QUE SERA LANÇADO OS CARTAOES DE CREDITO E DEBITO !"},
        {"SIS_FRMCONFFATURAMENTO", 488, "CMBLANCACH", "FAVOR INFORMAR SE UTILIZA OU NAO CMC7 PARA LANÇAR CHEQUE !"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.campo);
        ModuloConfiguracao &t = abrir(c.classe);
        QApplication::setActiveWindow(&t);
        escolher(t, opcao(c.cfs, "ALTERAR"));
        t.BTALTERAR_Click();
        // Every field before it filled, the field itself empty.
        for (const char *n : {"TXTTAXAJRMIN", "TXTTAXAJRMAX", "TXTTAXAJR", "TXTPAR_MAX", "TXTPAR_MIN", "TXTTAR_CADE"})
            if (auto *e = t.c<QLineEdit>(n)) e->setText(u"2"_s);
        if (auto *e = t.c<QLineEdit>(c.campo)) e->clear();
        if (auto *cb = t.c<QComboBox>(c.campo)) cb->setEditText(QString());
        t.TABGERAL->setTab(1);
        dlg->limpar();
        t.BTAPLICAR_Click();
        EXPECT_EQ(dlg->textos(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(FLAG_CONSISTE, "VER");
        EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
        QWidget *campo = t.controles.value(QString::fromLatin1(c.campo));
        EXPECT_TRUE(campo->isVisible());
        QWidget *f = t.focusWidget();
        EXPECT_TRUE(f == campo || campo->isAncestorOf(f)) << (f ? f->objectName().toStdString() : "none");
        t.descarregar();
        descarregarTelas();
    }
}

// A name picked from a list of the main database takes its code from the
// main database too (the finance currency, the sales commission type), also
// where the settings database is one of its own.
TEST_P(ModulosMembros, CodigoEscolhidoVemDoBancoPrincipal) {
    if (motor() != Motor::SQLite) GTEST_SKIP() << "a settings database apart is set up on SQLite";
    const struct {
        const char *classe;
        int cfs;
        const char *abre;  // the switch that fills the list ("" for none)
        const char *combo, *rotulo, *nome, *codigo, *criar, *inserir;
    } casos[] = {
        {"SIS_FRMCONFFINANCEIRO", 102, "", "CMBMOEDA_ORIGINAL", "LBLcMO", "EURO", "978",
         "CREATE TABLE FIN_MOEDA (cMO INTEGER, MOEDA_ORIGINAL TEXT, SIT_REG TEXT)",
         "INSERT INTO FIN_MOEDA VALUES (5, 'EURO', 'E')"},
        {"SIS_FRMCONFVENDAS", 106, "OPTCOMVDA_SIM", "CMBCOMVDA", "LBLIDcomVDA", "SOBRE O LUCRO DA VENDA", "2",
         "CREATE TABLE vendaztr_tipocomvda (IDcomVDA INTEGER, TIPO_COMVDA TEXT, SIT_REG TEXT)",
         "INSERT INTO vendaztr_tipocomvda VALUES (9, 'SOBRE O LUCRO DA VENDA', 'E')"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        ModuloConfiguracao &t = abrir(c.classe);
        escolher(t, opcao(c.cfs, "ALTERAR"));
        t.BTALTERAR_Click();
        if (*c.abre) t.c<QAbstractButton>(c.abre)->click();
        auto *cb = t.c<QComboBox>(c.combo);
        const int i = cb->findText(QString::fromUtf8(c.nome));
        ASSERT_GE(i, 0);
        // From here on the settings database is a file of its own, whose
        // table gives another code for the same name.
        teste::ConfiguracoesEmArquivo arquivo(pasta.path(), c.cfs);
        ASSERT_TRUE(arquivo.ok());
        arquivo.executar({QString::fromLatin1(c.criar), QString::fromLatin1(c.inserir)});
        cb->setCurrentIndex(i);
        emit cb->activated(i);
        EXPECT_EQ(t.c<QLabel>(c.rotulo)->text(), QLatin1String(c.codigo));
        t.descarregar();
        descarregarTelas();
    }
}

// The days of delay are the number the list's text starts with ("3 DIAS",
// "3"); a typed text that starts with none is refused as any number field
// that holds no number, the stored days left as they are.
TEST_P(ModulosMembros, DiasDeAtrasoSemNumeroSaoRecusados) {
    sql("INSERT INTO CONFDRU_FINANCEIRO (cRSS, DIASATRASO, SIT_REG) VALUES (?, 10, 'E')", {cRSS});
    const struct {
        const char *texto;
        int guardado;
        bool recusado;
    } casos[] = {{"TRES DIAS", 10, true}, {" 3 DIAS", 3, false}, {"7", 7, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        ModuloConfiguracao &t = abrir("SIS_FRMCONFFINANCEIRO");
        escolher(t, opcao(102, "ALTERAR"));
        t.BTALTERAR_Click();
        for (const char *n : {"TXTTAXAJRMIN", "TXTTAXAJRMAX", "TXTTAXAJR", "TXTPAR_MAX", "TXTPAR_MIN", "TXTTAR_CADE"})
            t.c<QLineEdit>(n)->setText(u"2"_s);
        t.c<QComboBox>("CMBDIAS")->setEditText(QString::fromLatin1(c.texto));
        dlg->limpar();
        t.BTAPLICAR_Click();
        EXPECT_EQ(dlg->textos(), c.recusado ? QStringList{u"FAVOR INFORMAR UM VALOR NUMERICO VALIDO !"_s} : QStringList{});
        EXPECT_EQ(t.LBLPROCESSO, c.recusado ? "ALTERAR" : "INICIAR");
        EXPECT_EQ(valor("SELECT DIASATRASO FROM CONFDRU_FINANCEIRO WHERE cRSS = ?", {cRSS}).toInt(), c.guardado);
        t.descarregar();
        descarregarTelas();
    }
}

// The billing screen shows the central cash desk's type only while the
// central cash desk is stored in use: the 'N' stored beside "not used" is
// no type, and its list shows none.
TEST_P(ModulosMembros, FaturamentoMostraOTipoDoCaixaCentralSoEmUso) {
    const struct {
        const char *usa, *tipo, *mostrado;
    } casos[] = {{"N", "N", ""}, {"S", "MULTIPLO", "MULTIPLO"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.usa);
        sql("DELETE FROM CONFDRU_FINANCEIRO");
        sql("INSERT INTO CONFDRU_FINANCEIRO (cRSS, CXCTRAL, CXCTRAL_TP, LANCA_CC, LANCA_CH, SIT_REG) "
            "VALUES (?, ?, ?, 'MANUAL', 'MANUAL', 'E')",
            {cRSS, QString::fromLatin1(c.usa), QString::fromLatin1(c.tipo)});
        ModuloConfiguracao &t = abrir("SIS_FRMCONFFATURAMENTO");
        escolher(t, opcao(488, "CONSULTAR"));
        EXPECT_EQ(t.c<QComboBox>("CMBCAIXACENTRAL")->currentText(), QString::fromLatin1(c.mostrado));
        t.descarregar();
        descarregarTelas();
    }
}

// The captions of a box, member by member, as the Part lays them out: the
// caption before it and the label after it on its line (a unit such as "%").
TEST_P(ModulosMembros, LegendasAntesEDepoisDaCaixa) {
    const struct {
        const char *classe, *caixa, *antes, *depois;
    } casos[] = {
        {"SIS_FRMCONFVENDAS", "TXTpVDDOR", "VENDEDOR PERMITIR DESCONTO DE ATE", "%"},
        {"SIS_FRMCONFVENDAS", "TXTpDSUP", "SUPERVISOR PERMITIR DESCONTO DE ATE", "%"},
        {"SIS_FRMCONFVENDAS", "TXTpDESCGEST", "GESTOR CONTROLAR DESCONTO A PARTIR DE  %", "%"},
        {"SIS_FRMCONFVENDAS", "Text1", "", "%"},
        {"SIS_FRMCONFVENDAS", "Text2", "", "%"},
        {"SIS_FRMCONFVENDAS", "TXTLUCROVDA", " VENDA", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.classe) + " " + c.caixa);
        ASSERT_TRUE(abrirTela(QLatin1String(c.classe)));
        ModuloConfiguracao *t = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(c.classe)) t = qobject_cast<ModuloConfiguracao *>(w);
        ASSERT_TRUE(t);
        QWidget *caixa = t->controles.value(QLatin1String(c.caixa));
        ASSERT_TRUE(caixa);
        QLayout *linha = caixa->parentWidget()->layout();
        QStringList antes, depois;
        bool passou = false;
        for (int i = 0; i < linha->count(); ++i) {
            QWidget *w = linha->itemAt(i)->widget();
            if (w == caixa) passou = true;
            else if (auto *r = qobject_cast<QLabel *>(w)) (passou ? depois : antes) << r->text();
        }
        EXPECT_EQ(antes.join(u'|'), QString::fromUtf8(c.antes));
        EXPECT_EQ(depois.join(u'|'), QString::fromUtf8(c.depois));
        t->descarregar();
        QApplication::processEvents();
    }
}

// The operation kinds: a kind whose state is neither 'E' nor 'I' (deleted,
// or null) shows clear, and a save writes the box's state over it; a kind
// numbered outside 1 to 27 is neither shown nor written.
TEST_P(ModulosMembros, TiposDeOperacaoForaDeEEIRecebemOEstadoDaCaixa) {
    sql(u"UPDATE FINZTR_OPFI SET SIT_REG = 'X' WHERE OPFI = 5"_s);
    sql(u"UPDATE FINZTR_OPFI SET SIT_REG = NULL WHERE OPFI = 19"_s);
    sql(u"INSERT INTO FINZTR_OPFI (OPFI, OPERACAO_FINANCEIRA, SIT_REG) VALUES (28, 'OUTRA', 'X')"_s);
    ModuloConfiguracao &t = abrir("SIS_FRMCONFFINANCEIRO");
    escolher(t, opcao(102, "ALTERAR"));
    EXPECT_FALSE(t.c<QCheckBox>("CHKOPFI_5")->isChecked());
    EXPECT_FALSE(t.c<QCheckBox>("CHKOPFI_19")->isChecked());
    t.BTALTERAR_Click();
    for (const char *c : {"TXTTAXAJRMIN", "TXTTAXAJRMAX", "TXTTAXAJR", "TXTPAR_MAX", "TXTPAR_MIN", "TXTTAR_CADE"})
        t.c<QLineEdit>(c)->setText(u"2"_s);
    t.c<QComboBox>("CMBDIAS")->setEditText(u"3"_s);
    t.c<QCheckBox>("CHKOPFI_19")->setChecked(true);
    t.BTAPLICAR_Click();
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_EQ(valor(u"SELECT SIT_REG FROM FINZTR_OPFI WHERE OPFI = 5"_s).toString(), u"I"_s);
    EXPECT_EQ(valor(u"SELECT SIT_REG FROM FINZTR_OPFI WHERE OPFI = 19"_s).toString(), u"E"_s);
    EXPECT_EQ(valor(u"SELECT SIT_REG FROM FINZTR_OPFI WHERE OPFI = 28"_s).toString(), u"X"_s);
    t.descarregar();
}

// An empty table of operation kinds: the boxes keep their designed state,
// and the save writes the settings row, adds no kind and reports nothing.
TEST_P(ModulosMembros, SemTiposDeOperacaoASalvaNaoCriaNenhum) {
    sql(u"DELETE FROM FINZTR_OPFI"_s);
    ModuloConfiguracao &t = abrir("SIS_FRMCONFFINANCEIRO");
    escolher(t, opcao(102, "ALTERAR"));
    EXPECT_TRUE(t.c<QCheckBox>("CHKOPFI_1")->isChecked());
    EXPECT_FALSE(t.c<QCheckBox>("CHKOPFI_27")->isChecked());
    t.BTALTERAR_Click();
    for (const char *c : {"TXTTAXAJRMIN", "TXTTAXAJRMAX", "TXTTAXAJR", "TXTPAR_MAX", "TXTPAR_MIN", "TXTTAR_CADE"})
        t.c<QLineEdit>(c)->setText(u"2"_s);
    t.c<QComboBox>("CMBDIAS")->setEditText(u"3"_s);
    dlg->limpar();
    t.BTAPLICAR_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u' ').toStdString();
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_EQ(contar("FINZTR_OPFI"), 0);
    EXPECT_EQ(contar("CONFDRU_FINANCEIRO", "DIASATRASO = 3"), 1);
    t.descarregar();
}

// The frame's returns, on each module screen: "&Cancelar" goes back to the
// opening panel with the operations listed again and none chosen, LBLPSE
// keeping the last process; an operation chosen while editing leaves the
// edit unsaved; an option the catalogue does not know gives process "0",
// shown read-only; a form with no procedure in the catalogue lists nothing.
TEST_P(ModulosMembros, RetornosDaMolduraEmCadaTela) {
    int n = 0;
    const PerfilModulo *ps = perfis(&n);
    for (int i = 0; i < n; ++i) {
        const PerfilModulo &p = ps[i];
        SCOPED_TRACE(p.pagina.classe);
        ModuloConfiguracao &t = abrir(p.pagina.classe);
        const int opcoes = t.CMBSEL->count();
        EXPECT_GT(opcoes, 0);
        const QString alterar = opcao(p.cfs, "ALTERAR");
        escolher(t, alterar);
        const QString pse = t.LBLPSE;
        t.BTCancel_Click();
        EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
        EXPECT_EQ(t.CMBSEL->count(), opcoes);
        EXPECT_TRUE(t.CMBSEL->currentText().isEmpty());
        EXPECT_EQ(t.LBLPSE, pse);
        EXPECT_TRUE(t.FRADADOS->isVisible() && !t.TABGERAL->isVisible());
        escolher(t, alterar);
        t.BTALTERAR_Click();
        escolher(t, alterar);
        EXPECT_EQ(t.LBLPROCESSO, u"SEL"_s);
        if (p.tabela) EXPECT_EQ(contar(QLatin1String(p.tabela)), 0);
        // A typed option the catalogue does not know.
        t.CMBSEL->setEditText(u"OPCAO QUE NAO EXISTE"_s);
        t.CMBSEL_Click();
        EXPECT_EQ(t.LBLPSE, u"0"_s);
        EXPECT_EQ(t.LBLPROCESSO, u"SEL"_s);
        EXPECT_FALSE(t.BTALTERAR->isVisible());
        t.descarregar();
        QApplication::processEvents();
    }
    // No procedure points to the form: LBLPRC "0", no operation, one message.
    sql(u"UPDATE korvande_doc_ast_procedimento SET SIT_REG = 'X' WHERE CFS = 101"_s);
    dlg->limpar();
    ModuloConfiguracao &t = abrir("SIS_FRMCONFESTOQUE");
    EXPECT_EQ(t.LBLPRC, u"0"_s);
    EXPECT_EQ(t.CMBSEL->count(), 0);
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
    EXPECT_TRUE(t.BTSAIR->isVisible());
    t.descarregar();
}

// The stock settings as stored, shown in turn on one screen: the order
// conference by CS_ESTQ ('S' SEPARAR, 'C' SEPARAR/CONFERIR, anything else
// off, its options left as they were, its frames hidden), the check list by
// CHKLIST (null leaves it, 'V' clears both, any other but 'C' "NÃO FAZER"),
// the STP quantity shown only with the module on.
TEST_P(ModulosMembros, EstoqueMostraCadaValorGuardado) {
    sql(u"INSERT INTO CONFDRU_ESTOQUE (CRS, CS_ESTQ, CBARRA, IDCE, CHKLIST, PSTP, QTD_LSTP) "
        "VALUES (?, 'S', 'S', 10, 'C', 'SIM', NULL)"_s,
        {cRSS});
    const struct {
        const char *cs, *chklist, *pstp;
        bool conferir, separar, sepconf, fazer, naoFazer, stp, quantidade;
    } casos[] = {
        {"S", "C", "SIM", true, true, false, true, false, true, true},
        {"N", nullptr, "NAO", false, true, false, true, false, false, false},
        {"C", "V", "SIM", true, false, true, false, false, true, true},
        {"X", "N", "SIM", false, false, true, false, true, true, true},
        {"C", "Z", "X", true, false, true, false, true, false, false},
    };
    ModuloConfiguracao &t = abrir("SIS_FRMCONFESTOQUE");
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.cs) + " " + (c.chklist ? c.chklist : "null") + " " + c.pstp);
        sql(u"UPDATE CONFDRU_ESTOQUE SET CS_ESTQ = ?, CHKLIST = ?, PSTP = ?"_s,
            {QString::fromLatin1(c.cs), c.chklist ? QVariant(QString::fromLatin1(c.chklist)) : QVariant(),
             QString::fromLatin1(c.pstp)});
        escolher(t, opcao(101, "CONSULTAR"));
        EXPECT_EQ(t.c<QCheckBox>("CHKCONFPED")->isChecked(), c.conferir);
        EXPECT_EQ(!t.controles.value(u"FRACONFSEP"_s)->isHidden(), c.conferir);
        EXPECT_EQ(!t.controles.value(u"FRACHECKLIST"_s)->isHidden(), c.conferir);
        EXPECT_EQ(t.c<QRadioButton>("OPTSEPARAR")->isChecked(), c.separar);
        EXPECT_EQ(t.c<QRadioButton>("OPTSEPCONF")->isChecked(), c.sepconf);
        EXPECT_EQ(t.c<QRadioButton>("OPTCHKSCPRA")->isChecked(), c.fazer);
        EXPECT_EQ(t.c<QRadioButton>("OPTCHKN")->isChecked(), c.naoFazer);
        EXPECT_EQ(t.c<QCheckBox>("CHKSTP")->isChecked(), c.stp);
        EXPECT_EQ(!t.controles.value(u"TXTQTDMAX"_s)->isHidden(), c.quantidade);
        EXPECT_EQ(!t.controles.value(u"LBLMQTDMAX"_s)->isHidden(), c.quantidade);
        EXPECT_EQ(t.c<QLineEdit>("TXTCUSTO")->text(), u"10"_s);
        EXPECT_FALSE(t.controles.value(u"FRAGERAL"_s)->isEnabled());
    }
    // The module on with no quantity: 0 in the stored row.
    escolher(t, opcao(101, "ALTERAR"));
    t.BTALTERAR_Click();
    t.c<QCheckBox>("CHKSTP")->setChecked(true);
    t.c<QLineEdit>("TXTQTDMAX")->clear();
    t.BTAPLICAR_Click();
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_EQ(valor(u"SELECT PSTP FROM CONFDRU_ESTOQUE"_s).toString(), u"SIM"_s);
    EXPECT_EQ(valor(u"SELECT QTD_LSTP FROM CONFDRU_ESTOQUE"_s).toString(), u"0"_s);
    t.descarregar();
}

// The purchasing screen: no field. Its edit shows the three empty pages
// enabled and APLICAR, with no message, writes nothing and goes back to the
// opening panel; another operation shows them disabled with SAIR and
// "&Cancelar".
TEST_P(ModulosMembros, CompraSemCamposNaoGravaNada) {
    ModuloConfiguracao &t = abrir("SIS_FRMCONFCOMPRA");
    EXPECT_EQ(t.windowTitle(), u"CONFIGURAÇAO DE COMPRA"_s);
    escolher(t, opcao(217, "CONSULTAR"));
    EXPECT_TRUE(t.BTSAIR->isVisible() && t.BTCancel->isVisible());
    EXPECT_FALSE(t.BTALTERAR->isVisible());
    QStringList paginas;
    for (int i = 0; i < t.TABGERAL->Tabs(); ++i) paginas << t.TABGERAL->tabText(i);
    EXPECT_EQ(paginas, (QStringList{u"GERAL"_s, u"COMPRADOR"_s, u"SUPERVISOR"_s}));
    for (const char *q : {"FRAGERAL", "FRACOMPRADOR", "FRASUPERVISOR"})
        EXPECT_FALSE(t.controles.value(QLatin1String(q))->isEnabled()) << q;
    escolher(t, opcao(217, "ALTERAR"));
    EXPECT_EQ(t.LBLPSE, u"1201"_s);
    t.BTALTERAR_Click();
    for (const char *q : {"FRAGERAL", "FRACOMPRADOR", "FRASUPERVISOR"})
        EXPECT_TRUE(t.controles.value(QLatin1String(q))->isEnabled()) << q;
    dlg->limpar();
    t.BTAPLICAR_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u' ').toStdString();
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_EQ(contar("CONFDRU_COMPRA"), 0);
    t.descarregar();
}

// The sales screen: the pages "COTAÇÃO" and "GESTOR" stay editable in the
// view, so a margin typed there is saved by the ALTERAR and APLICAR that
// follow; the return to the opening panel empties the listed fields only.
TEST_P(ModulosMembros, VendasMargemDaConsultaEGravadaEOInicioLimpaSoALista) {
    sql(u"INSERT INTO CONFDRU_VENDAS (CRS, MODOVENDA, SELVDAAUTO, VENDA_TIPOPRECO, VENDA_PRODUCAO, VENDA_ESTOQUE, "
        "VENDA_TIPOGARANTIA, VENDA_PEDIDOCLIENTE, VENDA_PRAZOENTREGA, VENDA_ENTREGA, MOEDA_VENDA, VENDA_SELORDEM, "
        "QTPEDIDOCONSULTA, DVLP, PRAZODEVMERC, ML_VENDA, ML_REVENDA, CTRLCP) VALUES (?, 'GERAL', 'A', 'VENDA', 'B', "
        "'GERAL', 'LOCAL', 'P1', '3 DIAS', 'ENTREGA', 'COMPRA', 'PREÇO', 20, 10, 5, 12.5, 15, 'N')"_s,
        {cRSS});
    ModuloConfiguracao &t = abrir("SIS_FRMCONFVENDAS");
    escolher(t, opcao(106, "ALTERAR"));
    EXPECT_FALSE(t.controles.value(u"FRAVENDEDOR"_s)->isEnabled());
    auto *margem = t.c<QLineEdit>("TXTLUCROVDA");
    EXPECT_TRUE(margem->isEnabled());
    EXPECT_TRUE(t.c<QRadioButton>("OPTMCOMPRA")->isChecked());
    EXPECT_FALSE(t.c<QRadioButton>("OPTCTRLCONFPED")->isChecked());  // 'N' clears it
    margem->setText(u"20"_s);
    t.BTALTERAR_Click();
    t.BTAPLICAR_Click();
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_DOUBLE_EQ(valor(u"SELECT ML_VENDA FROM CONFDRU_VENDAS"_s).toDouble(), 20.0);
    for (const char *c : {"TXTDVLP", "TXTPEDIDOCLIENTE", "TXTPRAZODEVMERC", "TXTPRAZOENTREGA", "TXTQTDPEDIDOCST"})
        EXPECT_TRUE(t.c<QLineEdit>(c)->text().isEmpty()) << c;
    for (const char *c : {"CMBGV", "CMBRETIRA", "CMBCSTESTOQUE", "CMBTPPRECO", "CMBESTOQUE", "CMBPRODUCAO"})
        EXPECT_TRUE(t.c<QComboBox>(c)->currentText().isEmpty()) << c;
    EXPECT_EQ(margem->text(), u"20"_s);
    EXPECT_EQ(t.c<QLineEdit>("TXTLUCROREVDA")->text(), u"15"_s);
    EXPECT_EQ(t.c<QComboBox>("CMBORDEM")->currentText(), u"PREÇO"_s);
    EXPECT_TRUE(t.c<QRadioButton>("OPTMCOMPRA")->isChecked());
    t.descarregar();
}

// The sales row's option columns as shown and saved back: "ESPECIFICA"
// selects the own-portfolio option and any other value clears it, "S" the
// documents option and any other value clears it (the partner option is
// left as it was, so after a display of the other word neither may be
// chosen); "PADRÃO" and any other value choose one currency option each.
// A save writes the fixed word of what is shown; a text typed into a list
// is stored as typed.
TEST_P(ModulosMembros, VendasOpcoesGuardadasEListaDigitada) {
    sql(u"INSERT INTO CONFDRU_VENDAS (CRS, MODOVENDA, SELVDAAUTO, VENDA_TIPOPRECO, VENDA_PRODUCAO, VENDA_ESTOQUE, "
        "VENDA_TIPOGARANTIA, VENDA_PEDIDOCLIENTE, VENDA_PRAZOENTREGA, VENDA_ENTREGA, MOEDA_VENDA, "
        "QTPEDIDOCONSULTA, DVLP, PRAZODEVMERC, ML_VENDA, ML_REVENDA, CTRLCP) VALUES (?, 'GERAL', 'A', 'VENDA', 'B', "
        "'GERAL', 'LOCAL', 'P1', '3 DIAS', 'ENTREGA', 'PADRÃO', 20, 10, 5, 12.5, 15, 'S')"_s,
        {cRSS});
    const struct {
        const char *modo, *moeda, *ctrlcp;
        bool especifica, todos, padrao, documentos, cliente;
        const char *modoGravado, *moedaGravada, *ctrlcpGravado;
    } casos[] = {
        {"GERAL", "PADRÃO", "S", false, true, true, true, false, "GERAL", "PADRÃO", "S"},
        {"ESPECIFICA", "COMPRA", "N", true, false, false, false, false, "ESPECIFICA", "COMPRA", "N"},
        {"X", "X", "X", false, false, false, false, false, "GERAL", "COMPRA", "N"},
        {"ESPECIFICA", "PADRÃO", "S", true, false, true, true, false, "ESPECIFICA", "PADRÃO", "S"},
        {"GERAL", "COMPRA", "N", false, false, false, false, false, "GERAL", "COMPRA", "N"},
    };
    ModuloConfiguracao &t = abrir("SIS_FRMCONFVENDAS");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.modo);
        sql(u"UPDATE CONFDRU_VENDAS SET MODOVENDA = ?, MOEDA_VENDA = ?, CTRLCP = ?"_s,
            {QString::fromUtf8(c.modo), QString::fromUtf8(c.moeda), QString::fromUtf8(c.ctrlcp)});
        escolher(t, opcao(106, "ALTERAR"));
        EXPECT_EQ(t.c<QRadioButton>("OPMODOVDACLICPRADOR")->isChecked(), c.especifica);
        EXPECT_EQ(t.c<QRadioButton>("OPMODOVDATCLI")->isChecked(), c.todos);
        EXPECT_EQ(t.c<QRadioButton>("OPTMPADRAO")->isChecked(), c.padrao);
        EXPECT_EQ(t.c<QRadioButton>("OPTMCOMPRA")->isChecked(), !c.padrao);
        EXPECT_EQ(t.c<QRadioButton>("OPTCTRLCONFPED")->isChecked(), c.documentos);
        EXPECT_EQ(t.c<QRadioButton>("OPTCONFCLIENTE")->isChecked(), c.cliente);
        t.BTALTERAR_Click();
        t.c<QComboBox>("CMBTPPRECO")->setEditText(u"PRECO DIGITADO"_s);
        t.BTAPLICAR_Click();
        EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
        EXPECT_EQ(valor(u"SELECT MODOVENDA FROM CONFDRU_VENDAS"_s).toString(), QString::fromUtf8(c.modoGravado));
        EXPECT_EQ(valor(u"SELECT MOEDA_VENDA FROM CONFDRU_VENDAS"_s).toString(), QString::fromUtf8(c.moedaGravada));
        EXPECT_EQ(valor(u"SELECT CTRLCP FROM CONFDRU_VENDAS"_s).toString(), QString::fromUtf8(c.ctrlcpGravado));
        EXPECT_EQ(valor(u"SELECT VENDA_TIPOPRECO FROM CONFDRU_VENDAS"_s).toString(), u"PRECO DIGITADO"_s);
        EXPECT_DOUBLE_EQ(valor(u"SELECT ML_REVENDA FROM CONFDRU_VENDAS"_s).toDouble(), 15.0);
    }
    t.descarregar();
}

// Finance: the days of delay as a number at the start of the list's text
// ("10 DIAS" 10, "1 DIA" 1, a shown "10" 10); a rate with the decimal comma
// stored with a point, and one typed with a point, which is no decimal
// separator here, refused rather than stored as 1.5.
TEST_P(ModulosMembros, FinanceiroDiasETaxaComPonto) {
    sql(u"INSERT INTO CONFDRU_FINANCEIRO (cRSS, DIASATRASO, SIT_REG) VALUES (?, 10, 'E')"_s, {cRSS});
    ModuloConfiguracao &t = abrir("SIS_FRMCONFFINANCEIRO");
    const struct {
        const char *dias;
        int gravado;
    } casos[] = {{nullptr, 10}, {"1 DIA", 1}, {"10 DIAS", 10}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.dias ? c.dias : "as shown");
        escolher(t, opcao(102, "ALTERAR"));
        EXPECT_EQ(t.c<QComboBox>("CMBDIAS")->currentText(), u"10"_s);
        t.BTALTERAR_Click();
        for (const char *n : {"TXTTAXAJRMIN", "TXTTAXAJRMAX", "TXTPAR_MAX", "TXTPAR_MIN", "TXTTAR_CADE"})
            t.c<QLineEdit>(n)->setText(u"2"_s);
        t.c<QLineEdit>("TXTTAXAJR")->setText(u"1,5"_s);
        auto *dias = t.c<QComboBox>("CMBDIAS");
        if (c.dias) {
            dias->setCurrentIndex(dias->findText(QString::fromLatin1(c.dias)));
            emit dias->activated(dias->currentIndex());
        }
        dlg->limpar();
        t.BTAPLICAR_Click();
        EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s) << dlg->textos().join(u'|').toStdString();
        EXPECT_EQ(valor(u"SELECT DIASATRASO FROM CONFDRU_FINANCEIRO"_s).toInt(), c.gravado);
        EXPECT_DOUBLE_EQ(valor(u"SELECT TAXAJR FROM CONFDRU_FINANCEIRO"_s).toDouble(), 1.5);
        sql(u"UPDATE CONFDRU_FINANCEIRO SET DIASATRASO = 10"_s);
    }
    escolher(t, opcao(102, "ALTERAR"));
    t.BTALTERAR_Click();
    t.c<QLineEdit>("TXTTAXAJR")->setText(u"2.5"_s);
    dlg->limpar();
    t.BTAPLICAR_Click();
    EXPECT_EQ(dlg->textos(), QStringList{u"FAVOR INFORMAR UM VALOR NUMERICO VALIDO !"_s});
    EXPECT_EQ(t.LBLPROCESSO, u"ALTERAR"_s);
    EXPECT_DOUBLE_EQ(valor(u"SELECT TAXAJR FROM CONFDRU_FINANCEIRO"_s).toDouble(), 1.5);
    t.descarregar();
}

// A box the layout puts beside an option, on the option's line: finance's
// time box beside "3-HABILITA DETERMINADO HORARIO ...".
TEST_P(ModulosMembros, CaixaAoLadoDaOpcao) {
    ModuloConfiguracao &t = abrir("SIS_FRMCONFFINANCEIRO");
    QWidget *caixa = t.controles.value(u"TXTDHRMO"_s);
    QWidget *opcao3 = t.controles.value(u"OPTELAMOEDA3"_s);
    ASSERT_TRUE(caixa && opcao3);
    EXPECT_EQ(caixa->parentWidget(), opcao3->parentWidget());
    QLayout *linha = caixa->parentWidget()->layout();
    ASSERT_TRUE(linha);
    EXPECT_EQ(linha->indexOf(opcao3) + 1, linha->indexOf(caixa));
    t.descarregar();
}

}  // namespace

KORV_NOS_DOIS_MOTORES(ModulosMembros);
