// Every screen the program opens by name fits the 1366x768 desktop it is
// made for, at the screen font: a window taller or wider than the area
// scrolls inside itself; one that fits keeps its size. Every screen on the
// shared search panel refuses its own keys in the search box.
#include "app/inicio.h"
#include "core/globais.h"
#include "platform/area_trabalho.h"
#include "platform/encerrar.h"
#include "platform/sistema.h"
#include "registers/common/cadastro_tela.h"
#include "reports/common/tela_relatorio.h"
#include "session/painel_formulario.h"
#include "session/painel_menus.h"
#include "support/banco_teste.h"
#include "ui/registro_telas.h"
#include "ui/painel_pesquisa.h"
#include "ui/kit.h"
#include "ui/tela.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QDialog>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QHBoxLayout>
#include <QFrame>
#include <QPushButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace korv;
using korv::teste::BancoTeste;

namespace {

// The frame a window manager puts around a window (title bar and borders).
constexpr int MOLDURA_LARGURA = 8;
constexpr int MOLDURA_ALTURA = 34;

class TelasNaArea : public BancoTeste {
protected:
    void SetUp() override {
        BancoTeste::SetUp();
        if (IsSkipped()) return;
        reiniciarGlobais();
        setNomeComputador(QStringLiteral("PC-AREA"));
        ligarAreas();
        sql("INSERT INTO KORVANDE_REGCLI (CE, EMPRESA, SUPERVISOR, cPAIS, cMO, cIDIOMA, SIT_REG) "
            "VALUES ('77', 'FIRMA TESTE LTDA', 'CHEFE', 1058, 986, 1, 'E')");
        sql("INSERT INTO SIS_SRS_USUARIO (NOME, SPS, SIT_REG) VALUES ('CHEFE', 856, 'E')");
        const qint32 cus = qint32(db().ultimoId());
        sql("INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, P_SIS, SIT_REG) VALUES (?, 'chefe', 'x', 4, 'S', 'E')",
            {cus});
        USUARIO_ATUAL = cus;
    }
    void TearDown() override {
        fecharTudo();
        setNomeComputador(QString());
        reiniciarGlobais();
        BancoTeste::TearDown();
    }
    static QList<QDialog *> abertas() {
        QList<QDialog *> l;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible()) l << d;
        return l;
    }
    static void fecharTudo() {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QDialog *>(w)) {
                d->close();
                d->deleteLater();
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Each registered screen opened alone, as the panel opens it (one that
    // needs a caller's context does not open), `f` run on each window then
    // open, and everything closed before the next.
    template <class F>
    void emCadaTela(F f) {
        for (const QString &nome : telasRegistradas()) {
            dlg->limpar();
            try {
                abrirTela(nome);
            } catch (const ProgramaEncerrado &) {
            }
            for (QDialog *d : abertas()) f(nome, d);
            fecharTudo();
        }
    }
    // Every window shown, measured with its frame.
    void medir(const QString &quando, QStringList &foraDaArea, QSet<QString> &medidas) {
        for (QDialog *d : abertas()) {
            const QSize s = d->size() + QSize(MOLDURA_LARGURA, MOLDURA_ALTURA);
            const QString nome = d->objectName().isEmpty() ? QString::fromLatin1(d->metaObject()->className())
                                                           : d->objectName();
            medidas.insert(nome);
            if (s.width() > 1366 || s.height() > 768)
                foraDaArea << QStringLiteral("%1 (%2): %3x%4").arg(nome, quando).arg(s.width()).arg(s.height());
        }
    }
};

TEST_P(TelasNaArea, CadaTelaCabeEmMil366Por768) {
    const QStringList nomes = telasRegistradas();
    ASSERT_GT(nomes.size(), 40);
    QStringList foraDaArea, semContexto;
    QSet<QString> medidas;
    for (const QString &nome : nomes) {
        dlg->limpar();
        try {
            abrirTela(nome);
            medir(nome, foraDaArea, medidas);
            // Each operation of a register lays it out for its mode: a mode
            // that shows more frames must not push the window past the area.
            for (QDialog *d : abertas()) {
                auto *t = qobject_cast<TelaCadastro *>(d);
                if (!t || !t->CMBSEL->isVisible()) continue;
                for (int i = 0; i < t->CMBSEL->count() && t->isVisible(); ++i) {
                    t->CMBSEL->setCurrentIndex(i);
                    t->CMBSEL_Click();
                    medir(nome + QLatin1Char('/') + t->CMBSEL->itemText(i), foraDaArea, medidas);
                }
            }
        } catch (const ProgramaEncerrado &) {
            // A screen that needs a caller's context does not open alone.
            semContexto << nome;
        }
        fecharTudo();
    }
    EXPECT_TRUE(foraDaArea.isEmpty()) << foraDaArea.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(medidas.size(), 40) << "not opened alone: " << semContexto.join(QLatin1Char(' ')).toStdString();
}

// A window taller than the area scrolls inside it and is cut to the area;
// one that fits is left as it is.
TEST_P(TelasNaArea, JanelaAltaRolaDentroDaArea) {
    class Alta : public Tela {
    public:
        explicit Alta(int altura) {
            auto *l = new QVBoxLayout(this);
            auto *r = new QLabel(QStringLiteral("ALTA"), this);
            r->setMinimumHeight(altura);
            l->addWidget(r);
        }
    };
    auto *alta = new Alta(918);
    alta->show();
    EXPECT_TRUE(alta->rolando());
    EXPECT_LE(alta->height() + MOLDURA_ALTURA, 768);
    EXPECT_NE(alta->findChild<QScrollArea *>(), nullptr);
    auto *baixa = new Alta(300);
    baixa->show();
    EXPECT_FALSE(baixa->rolando());
    EXPECT_GE(baixa->height(), 300);
    // Contents that grow past the area once shown scroll then.
    baixa->findChild<QLabel *>()->setMinimumHeight(1000);
    baixa->layout()->activate();
    QCoreApplication::processEvents();
    EXPECT_TRUE(baixa->rolando());
    EXPECT_LE(baixa->frameGeometry().height(), 768);
    alta->descarregar();
    baixa->descarregar();
}

// A window that grows where it stands (a mode showing more fields, as a
// register's phone screen opened in its list and then switched to its form)
// and so passes the bottom of the area is moved up as far as the area needs,
// its buttons at the bottom in reach; one that still fits is not moved.
TEST_P(TelasNaArea, JanelaQueCresceOndeEstaVoltaParaDentroDaArea) {
    class Crescente : public Tela {
    public:
        QLabel *campos;
        Crescente() {
            auto *l = new QVBoxLayout(this);
            campos = new QLabel(QStringLiteral("CAMPOS"), this);
            campos->setMinimumSize(600, 400);
            l->addWidget(campos);
            l->addWidget(new QPushButton(QStringLiteral("&Salvar"), this));
        }
        void crescerPara(int altura) {
            campos->setMinimumHeight(altura);
            layout()->activate();
            QCoreApplication::processEvents();
        }
    };
    auto *t = new Crescente;
    t->show();
    t->move(351, 165);
    QCoreApplication::processEvents();
    const QRect area = areaDaTela(t);
    ASSERT_TRUE(area.contains(t->frameGeometry()));
    t->crescerPara(450);
    EXPECT_EQ(t->frameGeometry().topLeft(), QPoint(351, 165));
    t->crescerPara(580);
    EXPECT_GT(t->frameGeometry().height() + 165, area.bottom() + 1);
    EXPECT_TRUE(area.contains(t->frameGeometry())) << t->frameGeometry().y() << "+" << t->frameGeometry().height();
    EXPECT_EQ(t->frameGeometry().left(), 351);
    EXPECT_EQ(t->frameGeometry().bottom(), area.bottom());
    EXPECT_FALSE(t->rolando());
    t->descarregar();
}

// A window that scrolls keeps its button bar out of the scrolling part, and
// a field the program puts the cursor in is scrolled into view.
TEST_P(TelasNaArea, BotoesForaDaRolagemECampoComFocoAVista) {
    class Alta : public Tela {
    public:
        QFrame *barra;
        QLineEdit *fim;
        Alta() {
            auto *l = new QVBoxLayout(this);
            barra = new QFrame(this);
            auto *lb = new QHBoxLayout(barra);
            lb->addWidget(new QPushButton(QStringLiteral("AVANÇAR"), barra));
            l->addWidget(barra);
            manterForaDaRolagem(barra);
            auto *r = new QLabel(QStringLiteral("ALTA"), this);
            r->setMinimumHeight(1400);
            l->addWidget(r);
            fim = new QLineEdit(this);
            l->addWidget(fim);
        }
    };
    auto *alta = new Alta;
    alta->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(alta->rolando());
    auto *area = alta->findChild<QScrollArea *>();
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(area->isAncestorOf(alta->barra));
    EXPECT_TRUE(alta->barra->isVisible());
    EXPECT_LE(alta->barra->geometry().bottom(), area->geometry().top());
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);
    alta->fim->setFocus();
    QCoreApplication::processEvents();
    const QRect naVista(alta->fim->mapTo(area->viewport(), QPoint(0, 0)), alta->fim->size());
    EXPECT_TRUE(area->viewport()->rect().contains(naVista)) << naVista.y();
    alta->descarregar();
}

// What typing "r.u,a" into the shared search panel leaves in each screen's
// search box: the keys the screen refuses ("," only, or "," and ".") and
// whether its letters are upper-cased. Every screen on the panel is in the
// table, so a new one cannot take the panel's default unseen.
TEST_P(TelasNaArea, TeclasDoPainelDePesquisaPorTela) {
    const QString virgula = QStringLiteral("R.UA"), ambas = QStringLiteral("RUA");
    const QHash<QString, QString> esperado{
        // The legal-entity registers and the registers built on their search.
        {u"SIS_FRMCADASTRO_ADMINISTRADORA"_s, virgula},
        {u"SIS_FRMCADASTRO_AGENTEIMOBILIARIO"_s, virgula},
        {u"SIS_FRMCADASTRO_ARMAZEM"_s, virgula},
        {u"SIS_FRMCADASTRO_BANCO"_s, virgula},
        {u"SIS_FRMCADASTRO_CARTORIO"_s, virgula},
        {u"SIS_FRMCADASTRO_CLIENTE"_s, virgula},
        {u"SIS_FRMCADASTRO_CONDOMINIO"_s, virgula},
        {u"SIS_FRMCADASTRO_CONTADOR"_s, virgula},
        {u"SIS_FRMCADASTRO_CONVIDADO"_s, virgula},
        {u"SIS_FRMCADASTRO_EMPRESA"_s, virgula},
        {u"SIS_FRMCADASTRO_FORDIADIA"_s, virgula},
        {u"SIS_FRMCADASTRO_FORESTRANGEIRO"_s, virgula},
        {u"SIS_FRMCADASTRO_FORNECEDOR"_s, virgula},
        {u"SIS_FRMCADASTRO_FUNCIONARIO"_s, virgula},
        {u"SIS_FRMCADASTRO_FUNDACAO"_s, virgula},
        {u"SIS_FRMCADASTRO_IGREJA_GERAL"_s, virgula},
        {u"SIS_FRMCADASTRO_ONG"_s, virgula},
        {u"SIS_FRMCADASTRO_ORGAOPUBLICO"_s, virgula},
        {u"SIS_FRMCADASTRO_PSPUBLICO"_s, virgula},
        {u"SIS_FRMCADASTRO_PSSERVICO"_s, virgula},
        {u"SIS_FRMCADASTRO_RAZAOAUTO"_s, virgula},
        {u"SIS_FRMCADASTRO_RENDA_GANHO"_s, virgula},
        {u"SIS_FRMCADASTRO_SEGURADORA"_s, virgula},
        {u"SIS_FRMCADASTRO_SINDICATO"_s, virgula},
        {u"SIS_FRMCADASTRO_SOCIO"_s, virgula},
        {u"SIS_FRMCADASTRO_TRANSPORTADORA"_s, virgula},
        // The simple registers: partner and agency refuse the comma, the
        // roles screen both keys.
        {u"SIS_FRMCADASTRO_PARCEIRO"_s, virgula},
        {u"SIS_FRMCADASTRO_ORGAORESTRICAO"_s, virgula},
        {u"SIS_FRMCADASTRO_SUBRAZAO"_s, ambas},
        // Product lookup.
        {u"SIS_FRMACESSO_CSTPRODUTO"_s, virgula},
        // Purchasing relations.
        {u"COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELCATEG"_s, ambas},
        {u"COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELFABRMARCA"_s, ambas},
        {u"COMPRA_FRMCADASTRO_RELFORFABRMARCA"_s, ambas},
        {u"COMPRA_FRMCADASTRO_DISTRIBUIDOR_RELCATEG"_s, ambas},
        {u"COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELDISTR"_s, ambas},
        // Postal codes and geography; the city pick list keeps the letters
        // as typed.
        {u"SIS_FRMCEP"_s, ambas},
        {u"SIS_SUBFRMCEP"_s, u"rua"_s},
        {u"SIS_SUBFRMCADASTRO_PAIS"_s, ambas},
        {u"SIS_SUBFRMCADASTRO_ESTADO"_s, ambas},
        {u"SIS_SUBFRMCADASTRO_CIDADE"_s, ambas},
        {u"SIS_SUBFRMCADASTRO_BAIRRO"_s, ambas},
        {u"SIS_SUBFRMCADASTRO_GERENCIAL"_s, ambas},
    };
    QStringList vistas;
    for (const QString &nome : telasRegistradas()) {
        dlg->limpar();
        try {
            abrirTela(nome);
            for (QDialog *d : abertas()) {
                if (d->objectName() != nome && QString::fromLatin1(d->metaObject()->className()) != u"korv::"_s + nome)
                    continue;
                for (PainelPesquisa *p : d->findChildren<PainelPesquisa *>()) {
                    SCOPED_TRACE(nome.toStdString());
                    vistas << nome;
                    for (QWidget *w = p->TXTPESQUISA; w && w != d; w = w->parentWidget()) w->setEnabled(true);
                    p->TXTPESQUISA->clear();
                    QTest::keyClicks(p->TXTPESQUISA, QStringLiteral("r.u,a"));
                    EXPECT_TRUE(esperado.contains(nome)) << "a screen on the search panel missing from the table";
                    EXPECT_EQ(p->TXTPESQUISA->text(), esperado.value(nome));
                }
            }
        } catch (const ProgramaEncerrado &) {
        }
        fecharTudo();
    }
    for (auto it = esperado.cbegin(); it != esperado.cend(); ++it)
        EXPECT_TRUE(vistas.contains(it.key())) << it.key().toStdString() << ": no search panel seen";
}

// A key typed into a screen's operations combo never starts an operation:
// the letter shows in upper case in its text, or is dropped where the
// screen's operation is picked from the list only; Enter and the mouse
// wheel start nothing either. A choice from the list (an arrow key) does.
// Every screen the program opens by name with its operations combo in use is
// in the run (a combo the catalogue left with fewer than two options gets
// options of no process); the table names the screens that drop the keys, and the
// families' screens that must be seen.
TEST_P(TelasNaArea, OperacaoSoPelaLista) {
    const QSet<QString> recusam{
        u"SIS_FRMCADASTRO_ADMINISTRADORA"_s, u"SIS_FRMCADASTRO_ARMAZEM"_s,      u"SIS_FRMCADASTRO_BANCO"_s,
        u"SIS_FRMCADASTRO_CLIENTE"_s,        u"SIS_FRMCADASTRO_CONDOMINIO"_s,   u"SIS_FRMCADASTRO_CONTADOR"_s,
        u"SIS_FRMCADASTRO_CONVIDADO"_s,      u"SIS_FRMCADASTRO_EMPRESA"_s,      u"SIS_FRMCADASTRO_FORDIADIA"_s,
        u"SIS_FRMCADASTRO_FORESTRANGEIRO"_s, u"SIS_FRMCADASTRO_FORNECEDOR"_s,   u"SIS_FRMCADASTRO_FUNCIONARIO"_s,
        u"SIS_FRMCADASTRO_PSSERVICO"_s,      u"SIS_FRMCADASTRO_RAZAOAUTO"_s,    u"SIS_FRMCADASTRO_RENDA_GANHO"_s,
        u"SIS_FRMCADASTRO_SOCIO"_s,          u"SIS_FRMCADASTRO_CONTATO"_s,
    };
    // Screens that keep every letter as typed (the department, extension,
    // register statistics and process query screens have no key handler).
    const QSet<QString> comoDigitado{u"SIS_FRMRCFI"_s, u"SIS_SUBFRMDEPTO"_s, u"SIS_SUBFRMRAMAL"_s,
                                     u"SIS_FRMESTATISTICA_CADASTRO"_s, u"SIS_FRMDIARIO"_s,
                                     u"SIS_FRMAJUDA_CSTA_PSEPRC"_s};
    const QStringList familias{
        // registers that take the typed text
        u"SIS_FRMCADASTRO_ORGAOPUBLICO"_s, u"SIS_FRMCADASTRO_IGREJA_GERAL"_s, u"SIS_FRMCADASTRO_FUNDACAO"_s,
        u"SIS_FRMCADASTRO_CARTORIO"_s, u"SIS_FRMCADASTRO_ONG"_s, u"SIS_FRMCADASTRO_PSPUBLICO"_s,
        u"SIS_FRMCADASTRO_SINDICATO"_s, u"SIS_FRMCADASTRO_AGENTEIMOBILIARIO"_s, u"SIS_FRMCADASTRO_SEGURADORA"_s,
        u"SIS_FRMCADASTRO_TRANSPORTADORA"_s,
        // query and report screens
        u"SIS_FRMCSTA_CADASTRO_SERVICO"_s, u"SIS_FRMCSTA_CADASTRO_ADM"_s, u"SIS_FRMCSTA_CADASTRO_GER"_s,
        u"SIS_FRMCSTA_CADASTRO_CEP"_s, u"SIS_FRMRELATORIO_CADASTRO_FIN"_s,
        // the password and user registers, settings, geography, the help hub
        u"SIS_FRMCADASTRO_SENHA"_s, u"SIS_FRMCADASTRO_USUARIO"_s, u"SIS_FRMCONFGERAL"_s,
        u"SIS_SUBFRMCADASTRO_PAIS"_s, u"SIS_FRMAJUDA"_s,
    };
    QStringList vistas, falhas;
    int nAberturas = 0;
    const AberturaPainel *aberturas = aberturasPainel(&nAberturas);
    for (const QString &nome : telasRegistradas()) {
        dlg->limpar();
        // Opened as the panel's item for it opens it: with the context it writes
        // (the administrator starts an operation under any other).
        TELA_CHAMADORA.clear();
        for (int i = 0; i < nAberturas; ++i)
            if (aberturas[i].tela && nome == QLatin1String(aberturas[i].tela) && aberturas[i].chamadora)
                TELA_CHAMADORA = QString::fromUtf8(aberturas[i].chamadora);
        try {
            abrirTela(nome);
            for (QDialog *d : abertas()) {
                auto *t = qobject_cast<Tela *>(d);
                if (!t || !t->CMBSEL->isVisible() || !t->CMBSEL->isEnabled()) continue;
                const QString tela = t->objectName().isEmpty()
                                         ? QString::fromLatin1(t->metaObject()->className()).section(u"::"_s, -1)
                                         : t->objectName();
                vistas << tela;
                QComboBox *c = t->CMBSEL;
                if (c->count() == 0) c->addItem(u"ALFA-OPERACAO"_s);
                if (c->count() == 1) c->addItem(u"BETA-OPERACAO"_s);
                const bool recusa = recusam.contains(tela);
                if (recusa == (t->digitacaoDaOperacao() == Tela::DigitacaoOperacao::Aceita))
                    falhas << u"%1: the combo takes typed keys against the table"_s.arg(tela);
                if (!recusa) c->setEditText(QString());
                const QString modo = t->LBLPROCESSO, pse = t->LBLPSE, antes = c->currentText();
                const qsizetype janelas = abertas().size();
                QSignalSpy escolhas(c, &QComboBox::activated);
                t->activateWindow();
                c->setFocus();
                const QChar letra = c->itemText(c->count() - 1).at(0).toLower();
                QTest::keyClick(c, letra.toLatin1());
                const QString esperado = recusa                      ? antes
                                         : comoDigitado.contains(tela) ? QString(letra)
                                                                       : QString(letra.toUpper());
                if (c->currentText() != esperado)
                    falhas << u"%1: typed text '%2', expected '%3'"_s.arg(tela, c->currentText(), esperado);
                QTest::keyClick(c, Qt::Key_Return);
                c->setEditText(c->itemText(0));
                QTest::keyClick(c, Qt::Key_Enter);
                QWheelEvent roda(QPointF(5, 5), c->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton,
                                 Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(c, &roda);
                if (!escolhas.isEmpty() || t->LBLPROCESSO != modo || t->LBLPSE != pse || abertas().size() != janelas)
                    falhas << u"%1: a key started an operation (mode %2, process %3)"_s.arg(tela, t->LBLPROCESSO,
                                                                                             t->LBLPSE);
                // An arrow key picks the next option of the list: that is a choice.
                c->setCurrentIndex(0);
                QTest::keyClick(c, Qt::Key_Down);
                if (escolhas.size() != 1) falhas << u"%1: the arrow key chose no operation"_s.arg(tela);
                break;
            }
        } catch (const ProgramaEncerrado &) {
        }
        fecharTudo();
    }
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
    for (const QString &f : familias) EXPECT_TRUE(vistas.contains(f)) << f.toStdString() << ": not seen";
    for (const QString &r : recusam) EXPECT_TRUE(vistas.contains(r)) << r.toStdString() << ": not seen";
}

// Every button of the forms menu that leads to a screen opens one of the
// program's screens: "CONFIGURAÇÃO SERVIÇO" named a screen the program does
// not have, so the button stood disabled.
TEST_P(TelasNaArea, FormulariosAbremTelasDoPrograma) {
    int n = 0;
    const BotaoFormulario *b = botoesFormulario(&n);
    QStringList semTela;
    for (int i = 0; i < n; ++i)
        if (b[i].tela && !telaRegistrada(QString::fromLatin1(b[i].tela))) semTela << QString::fromLatin1(b[i].controle);
    EXPECT_TRUE(semTela.isEmpty()) << semTela.join(QLatin1Char(' ')).toStdString();
    for (int i = 0; i < n; ++i)
        if (QByteArray(b[i].controle) == "BTCONFIG_SERVINFO") EXPECT_STREQ(b[i].tela, "SIS_FRMCONFIGURACAO_SERVAT");
}

// Every menu item and button of the main panel that leads to a screen opens
// one of the program's screens, so none of them stands disabled.
TEST_P(TelasNaArea, PainelAbreTelasDoPrograma) {
    int n = 0;
    const AberturaPainel *a = aberturasPainel(&n);
    QStringList semTela;
    for (int i = 0; i < n; ++i)
        if (a[i].tela && !telaRegistrada(QString::fromUtf8(a[i].tela)))
            semTela << QString::fromUtf8(a[i].controle) + QLatin1Char('=') + QString::fromUtf8(a[i].tela);
    EXPECT_TRUE(semTela.isEmpty()) << semTela.join(QLatin1Char(' ')).toStdString();
}

// Pictures of every screen the program opens by name, for comparing a change
// that must not move a pixel: with KORVANDE_RETRATOS naming a folder, each
// window is saved there as "<screen>.png", each page of its tab controls as
// "<screen>.<tab control>.<page>.png" and each operation of a register as
// "<screen>.op<index>.png". Without it the case does nothing.
TEST_P(TelasNaArea, Retratos) {
    const QString pasta = qEnvironmentVariable("KORVANDE_RETRATOS");
    if (pasta.isEmpty()) GTEST_SKIP() << "KORVANDE_RETRATOS not set";
    QDir().mkpath(pasta);
    const auto gravar = [&](QWidget *w, const QString &nome) {
        QCoreApplication::processEvents();
        w->grab().save(pasta + QLatin1Char('/') + nome + QStringLiteral(".png"));
    };
    const auto gravarJanela = [&](QDialog *d, const QString &nome) {
        gravar(d, nome);
        int n = 0;
        for (QTabWidget *tab : d->findChildren<QTabWidget *>()) {
            if (!tab->isVisible()) continue;
            const QString base = nome + QLatin1Char('.') +
                                 (tab->objectName().isEmpty() ? QString::number(n) : tab->objectName());
            ++n;
            const int antes = tab->currentIndex();
            for (int i = 0; i < tab->count(); ++i) {
                if (!tab->isTabVisible(i) || !tab->isTabEnabled(i)) continue;
                tab->setCurrentIndex(i);
                gravar(d, base + QLatin1Char('.') + QString::number(i));
            }
            tab->setCurrentIndex(antes);
        }
    };
    for (const QString &nome : telasRegistradas()) {
        dlg->limpar();
        try {
            abrirTela(nome);
            for (QDialog *d : abertas()) {
                const QString nomeJanela = d->objectName().isEmpty()
                                               ? QString::fromLatin1(d->metaObject()->className()).remove(u"korv::"_s)
                                               : d->objectName();
                const QString base = nomeJanela == nome ? nome : nome + QLatin1Char('-') + nomeJanela;
                gravarJanela(d, base);
                auto *t = qobject_cast<TelaCadastro *>(d);
                if (!t || !t->CMBSEL->isVisible()) continue;
                for (int i = 0; i < t->CMBSEL->count() && t->isVisible(); ++i) {
                    t->CMBSEL->setCurrentIndex(i);
                    t->CMBSEL_Click();
                    gravarJanela(d, base + QStringLiteral(".op") + QString::number(i));
                }
            }
        } catch (const ProgramaEncerrado &) {
        }
        fecharTudo();
    }
}

// Where each screen's load puts its window: the registers, the report and
// query screens and the settings screens open at the desktop's top left,
// 12000 by 9000 twips, never centred where the dialog would place them. A
// screen whose contents need more room keeps the place and grows only as
// far as they need (and scrolls past the desktop).
TEST_P(TelasNaArea, TelasAbremNoCantoSuperiorEsquerdo) {
    const QSize padrao(kit::px(12000), kit::px(9000));
    // Besides every legal-entity register and every report and query
    // screen, the screens of other families.
    const QSet<QString> outras{
        u"SIS_FRMACESSO_CSTPRODUTO"_s, u"SIS_FRMAGENDA"_s, u"SIS_FRMAJUDA"_s, u"SIS_FRMAJUDA_CSTA_PSEPRC"_s,
        u"SIS_FRMAJUDA_MANUAL_PROCESSO"_s, u"SIS_FRMATUALIZA_SENHA"_s, u"SIS_FRMCADASTRO_COMPUTADOR"_s,
        u"SIS_FRMCADASTRO_SENHA"_s, u"SIS_FRMCALCULADORA"_s, u"SIS_FRMCALENDARIO"_s,
        u"SIS_FRMCONFIGURACAO_SERVAT"_s, u"SIS_FRMCONFVENDAS"_s, u"SIS_FRMCONF_CHAOFABR"_s, u"SIS_FRMCONF_CONTAB"_s,
        u"SIS_FRMCONF_CSMIDOR_FRTCX"_s, u"SIS_FRMCONF_CSMIDOR_RET"_s, u"SIS_FRMCONF_FERRAMENTARIA"_s,
        u"SIS_FRMCONF_GWEBSEFAZ"_s, u"SIS_FRMCONF_SGI"_s, u"SIS_FRMCONF_SPED"_s, u"SIS_FRMCORREIO"_s,
        u"SIS_FRMESTATISTICA_CADASTRO"_s, u"SIS_FRMGERSERV"_s, u"SIS_FRMGESTOR"_s, u"SIS_FRMINICIO"_s,
        u"SIS_FRMRCFI"_s, u"SIS_FRMSUPERVISOR"_s, u"SIS_FRMWEBEMAIL"_s};
    int medidas = 0;
    QStringList foraDoLugar;
    emCadaTela([&](const QString &nome, QDialog *d) {
        if (d->objectName() != nome) return;
        if (!qobject_cast<TelaCadastro *>(d) && !qobject_cast<TelaRelatorio *>(d) && !outras.contains(nome)) return;
        ++medidas;
        // Placed by the load itself, at 12000 by 9000 twips or as far
        // past that as the contents' minimum needs. The size is the
        // window's outside: the frame is part of it.
        const QSize s = d->frameGeometry().size(), moldura = s - d->size();
        const QSize minimo = (d->minimumSizeHint() + moldura).expandedTo(padrao);
        const bool noCanto = d->pos() == QPoint(0, 0) && d->testAttribute(Qt::WA_Moved);
        // The report and query screens open at 12000 by 9000 twips
        // exactly: their search page scrolls inside.
        const bool relatorio = qobject_cast<TelaRelatorio *>(d) != nullptr;
        const bool tamanho = relatorio ? s == padrao
                                       : s.width() >= padrao.width() && s.height() >= padrao.height() &&
                                             s.width() <= minimo.width() && s.height() <= minimo.height();
        if (!noCanto || !tamanho)
            foraDoLugar << QStringLiteral("%1: %2,%3 %4x%5").arg(nome).arg(d->x()).arg(d->y()).arg(s.width()).arg(s.height());
    });
    EXPECT_TRUE(foraDoLugar.isEmpty()) << foraDoLugar.join(QLatin1Char('\n')).toStdString();
    // Every register, report and query screen and every screen listed.
    EXPECT_EQ(medidas, 26 + 26 + int(outras.size()));
}

// Every report and query screen: the ruled line under the button row, the
// procedure's name on light green, the help line on cyan, the start page's
// title on olive and its numbered lines on cyan, the grouping frame on pale
// green and the address prompts on light grey.
TEST_P(TelasNaArea, CadaRelatorioTemALinhaEAsCoresDaFamilia) {
    const auto cor = [](QWidget *w, QPoint p) {
        return QColor(w->grab().toImage().pixel(p));
    };
    // The colour by the bottom right corner, once a first painting has laid
    // the widget out.
    const auto canto = [](QWidget *w) {
        w->grab();
        return QColor(w->grab().toImage().pixel(w->width() - 2, w->height() - 2));
    };
    const QColor verdeClaro(128, 255, 128), ciano(0, 255, 255), oliva(192, 192, 0);
    int medidas = 0;
    QStringList fora;
    emCadaTela([&](const QString &nome, QDialog *d) {
        auto *t = qobject_cast<TelaRelatorio *>(d);
        if (!t || d->objectName() != nome) return;
        ++medidas;
        auto *linha = t->findChild<QFrame *>(u"Line1"_s);
        const int baseBotoes = t->BtSair->mapTo(t, QPoint(0, t->BtSair->height())).y();
        // Under the button row, or in the information frame where the member draws it there.
        if (!linha || linha->frameShape() != QFrame::HLine ||
            (t->perfil().linhaNosDados ? linha->parentWidget() != t->FRADADOS
                                       : linha->y() < baseBotoes || linha->y() > t->FRAOPCAO->y()))
            fora << nome + u": Line1"_s;
        QLabel *sel = t->LBLSELECAOVISIVEL;
        if (cor(sel, {2, sel->height() / 2}) != verdeClaro) fora << nome + u": LBLSELECAO"_s;
        QLabel *ajuda = t->LBLAJUDA;
        if (cor(ajuda, {ajuda->width() - 3, ajuda->height() - 3}) != ciano) fora << nome + u": LBLAJUDA"_s;
        const QList<QLabel *> dados = t->FRADADOS->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
        if (dados.isEmpty() || cor(dados[0], {3, dados[0]->height() / 2}) != oliva ||
            dados[0]->font().pointSize() != 24)
            fora << nome + u": titulo"_s;
        for (int i = 1; i < dados.size(); ++i)
            if (cor(dados[i], {dados[i]->width() - 3, dados[i]->height() / 2}) != ciano)
                fora << nome + u": linha "_s + QString::number(i);
        // The bold captions, and the prompts navy on pale green.
        const auto negrito = [](QWidget *w, qreal pt) { return w->font().bold() && qAbs(w->font().pointSizeF() - pt) < 0.01; };
        const QList<std::pair<const char *, bool>> fontes = {
            {"FRAOPCAO", negrito(t->FRAOPCAO, 9.75)},
            {"CMBSEL", !t->CMBSEL->font().bold()},
            {"OPTANALITICO", negrito(t->OPTANALITICO, 9.75)},
            {"CHKAGRP_UF", negrito(t->CHKAGRP_UF, 9.75)},
            {"LBLAJUDASINTETICO", negrito(t->LBLAJUDASINTETICO, 12)},
            {"FRACIDADEBAIRRO", negrito(t->FRACIDADEBAIRRO->findChildren<QLabel *>().value(0), 8.25)}};
        for (const auto &[campo, certo] : fontes)
            if (!certo) fora << nome + u": fonte de "_s + QString::fromLatin1(campo);
        // The ordering's caption, under the element of the label array where
        // the screen counts it there.
        const auto elemento = t->perfil().elementosLBL.constFind(u"ordenar"_s);
        auto *ordenar = t->findChild<QLabel *>(elemento == t->perfil().elementosLBL.cend() ? u"LBLMORDENAR"_s
                                                                                             : u"LBL_%1"_s.arg(*elemento));
        for (QLabel *l : {ordenar, t->LBLAJUDASINTETICO})
            if (l && l->height() < 4) l->resize(l->sizeHint());
        // A caption wider than its place takes a smaller type to fit it.
        const auto ateNegrito = [](QWidget *w, qreal pt) {
            return w->font().bold() && w->font().pointSizeF() <= pt + 0.01;
        };
        if (!ordenar || !ateNegrito(ordenar, 9.75) ||
            canto(ordenar) != QColor(192, 255, 192))
            fora << nome + u": LBLMORDENAR"_s;
        if (cor(t->LBLAJUDASINTETICO, {2, 2}) != QColor(255, 128, 0)) fora << nome + u": LBLAJUDASINTETICO"_s;
        if (t->BTLIMPARPESQUISA->palette().color(QPalette::Button) != QColor(255, 255, 128))
            fora << nome + u": BTLIMPARPESQUISA"_s;
        // The exit button under the name the screen gives it.
        static const QSet<QString> comBTSAIR = {
            u"SIS_FRMRELATORIO_CADASTRO_CONTAB"_s, u"SIS_FRMRELATORIO_CADASTRO_FISCAL"_s,
            u"SIS_FRMRELATORIO_CADASTRO_GER"_s,    u"SIS_FRMRELATORIO_CADASTRO_CEP"_s,
            u"SIS_FRMRELATORIO_CADASTRO_SGI"_s,    u"SIS_FRMRELATORIO_CADASTRO_CMER"_s,
            u"SIS_FRMCSTA_CADASTRO_COMERCIO"_s,    u"SIS_FRMCSTA_CADASTRO_COMPRA"_s,
            u"SIS_FRMCSTA_CADASTRO_CONTAB"_s,      u"SIS_FRMCSTA_CADASTRO_GER"_s,
            u"SIS_FRMCSTA_CADASTRO_RAZAO"_s,       u"SIS_FRMCSTA_CADASTRO_CMER"_s,
            u"SIS_FRMCSTA_CADASTRO_SGI"_s};
        const QString sair = comBTSAIR.contains(nome) ? u"BTSAIR"_s : u"BtSair"_s;
        if (t->BtSair->objectName() != sair) fora << nome + u": "_s + sair;
        // The period kind's caption under the name the screen gives it.
        const QString nomeSel = nome.startsWith(u"SIS_FRMCSTA"_s) ? u"LBLMSELFILTRO"_s : u"LBLMSEL"_s;
        if (t->LBLMSELFILTRO->objectName() != nomeSel) fora << nome + u": "_s + nomeSel;
        // The template's status box apart from the others.
        if (t->perfil().grupos.isEmpty()) {
            if (QLayout *l = t->FRAAGRUPAMENTO->layout()) l->activate();
            const int passo = t->CHKAGRP_REGIAO->y() - t->CHKAGRP_BAIRRO->y();
            if (t->CHKAGRP_STATUS->y() - t->CHKAGRP_REGIAO->y() < passo + kit::px(1200))
                fora << nome + u": CHKAGRP_STATUS"_s;
        }
        // The grouping frame on pale green, the address prompts on light grey.
        if (t->FRAAGRUPAMENTO->palette().color(QPalette::Window) != QColor(192, 255, 192) ||
            !t->FRAAGRUPAMENTO->autoFillBackground())
            fora << nome + u": FRAAGRUPAMENTO"_s;
        for (QLabel *l : t->FRACIDADEBAIRRO->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            l->resize(l->sizeHint());
            if (cor(l, {l->width() - 2, l->height() - 2}) != QColor(224, 224, 224))
                fora << nome + u": "_s + l->text();
        }
    });
    EXPECT_EQ(medidas, 26);
    EXPECT_TRUE(fora.isEmpty()) << fora.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, TelasNaArea, ::testing::Values(Motor::SQLite), korv::teste::nomeMotor);

}  // namespace
