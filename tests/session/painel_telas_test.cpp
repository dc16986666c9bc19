// The panel's small screens: forms menu, information screen, start banner,
// progress window, backup screen, file access sub-screen and the skeleton
// module screens.
#include "app/areas.h"
#include "core/banco.h"
#include <QFontMetrics>
#include "painel_fixture.h"
#include "session/login_versao.h"
#include "session/painel_acesso_arquivo.h"
#include "session/painel_arquivos.h"
#include "session/painel_backup.h"
#include "session/painel_esqueleto.h"
#include "session/painel_formulario.h"
#include "session/painel_info.h"
#include "session/painel_inicio.h"

#include "platform/flexgrid.h"
#include "platform/tabstrip.h"

#include <QAbstractButton>
#include <QTimer>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

using namespace korv;
using korv::teste::PainelTeste;

namespace {

class PainelTelas : public PainelTeste {};

// One pass through a skeleton screen: start, choose an option, cancel.
template <class T>
void percorrerEsqueleto(const QString &titulo, const QString &procedimento, const QStringList &opcoes,
                        const QString &pse) {
    SCOPED_TRACE(titulo.toStdString());
    T &t = tela<T>();
    EXPECT_EQ(t.windowTitle(), titulo);
    EXPECT_EQ(t.LBLSELECAO, procedimento);
    EXPECT_EQ(t.LBLSELECAO_->text(), procedimento);
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    QStringList itens;
    for (int i = 0; i < t.CMBSEL->count(); ++i) itens << t.CMBSEL->itemText(i);
    EXPECT_EQ(itens, opcoes);
    // Filled, the operation box shows no option as chosen.
    EXPECT_EQ(t.CMBSEL->currentIndex(), -1);
    EXPECT_EQ(t.CMBSEL->currentText(), "");
    // isHidden() instead of isVisible(): the screen is never shown in this pass, and isVisible()
    // is false for every child of a window that is not on display. isHidden() tells which frames
    // and buttons the mode itself has put away.
    EXPECT_FALSE(t.FRADADOS->isHidden());
    EXPECT_TRUE(t.TABGERAL->isHidden());
    EXPECT_FALSE(t.BTSAIR->isHidden());
    EXPECT_TRUE(t.BTCANCELAR->isHidden());
    EXPECT_TRUE(t.BtSalvar->isHidden());
    EXPECT_EQ(t.LBLAJUDA->text(), "SELECIONE AS OPCOES E SIGA A TELA DE AJUDA");

    // The index is set before the handler is called, since the handler works on the current
    // choice. After it, the selection frame gives way to the tabs and BTCANCELAR appears, while
    // BtSalvar stays hidden in both modes.
    t.CMBSEL->setCurrentIndex(0);
    t.CMBSEL_Click();
    EXPECT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_EQ(t.LBLPSE, pse);
    EXPECT_TRUE(t.FRADADOS->isHidden());
    EXPECT_FALSE(t.TABGERAL->isHidden());
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(t.TABGERAL->TabVisible(i));
    EXPECT_EQ(t.TABGERAL->TabCaption(0), u"SEGURANÇA"_s);
    EXPECT_FALSE(t.BTCANCELAR->isHidden());
    EXPECT_TRUE(t.BtSalvar->isHidden());

    t.BTCANCELAR_Click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    // The count equals the first one, so going back to INICIAR does not add the options a second
    // time: two stay two.
    EXPECT_EQ(t.CMBSEL->count(), opcoes.size());
    EXPECT_EQ(t.CMBSEL->currentIndex(), -1);
    EXPECT_EQ(t.CMBSEL->currentText(), "");
    // Cancelling clears the choice in the box but leaves the last process number in LBLPSE, so a
    // filled LBLPSE does not mean that an option is chosen.
    EXPECT_EQ(t.LBLPSE, pse);
    EXPECT_FALSE(t.FRADADOS->isHidden());
    EXPECT_TRUE(t.BTCANCELAR->isHidden());
    // The reference t dangles once the screen is deleted, so a QPointer, which Qt sets to null on
    // deletion, watches it. The exit only posts the deletion; with no event loop running here, the
    // DeferredDelete events have to be sent by hand.
    QPointer<T> p(&t);
    t.BTSAIR_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p.isNull());
}

TEST_P(PainelTelas, TelasEsqueletoIdentificamSeEAlternamModos) {
    percorrerEsqueleto<SIS_FRMPERIODICO_ONDEMOND>("CONTROLE ON DEMAND", "CONTROLE ON DEMAND",
                                                  {"CONTROLE DE PROCESSOS ON DEMAND"}, "3821");
    percorrerEsqueleto<SIS_FRMGERENCIADOR_SIS>("GERENCIADOR DO SISTEMA", "GERENCIADOR DO SISTEMA",
                                               {"GERENCIAR PROCESSOS DO SISTEMA"}, "3831");
    percorrerEsqueleto<SIS_FRMCONF_INICIO>(u"CONFIGURAÇÃO DO INICIO"_s, u"CONFIGURAÇÃO DO INICIO"_s,
                                           {"CONFIGURAR TELA DE INICIO"}, "1941");
    percorrerEsqueleto<SIS_FRMCONF_PERIODICO>("CONFIGURAÇÃO DOS PROCESSOS PERIODICOS DO SISTEMA",
                                              u"CONFIGURAÇÃO DOS PROCESSOS PERIODICOS"_s,
                                              {"CONFIGURAR PROCESSOS PERIODICOS"}, "2151");
    // The first item listed is process 1082, although the other four screens show a number ending
    // in 1 for their first item. The process therefore has to come from the catalogue and cannot
    // be worked out from the position in the list.
    percorrerEsqueleto<SIS_FRMCONFUSUARIO>(u"CONFIGURAÇÃO DO USUARIO"_s, u"CONFIGURAÇÃO DO USUARIO E CORREIO"_s,
                                           {"CONFIGURAR CORREIO INTERNO", "CONFIGURAR USUARIO"}, "1082");
    EXPECT_TRUE(dlg->textos().isEmpty());
    // The user-settings screen carries a frame on each tab, drawn as the
    // screen's other frames are.
    ASSERT_EQ(tela<SIS_FRMCONFUSUARIO>().quadrosAbas.size(), 3);
    for (QFrame *q : tela<SIS_FRMCONFUSUARIO>().quadrosAbas) EXPECT_EQ(q->frameShape(), QFrame::Box);
    // Shown in "SEL", each frame stands whole on its page, under the tabs.
    {
        SIS_FRMCONFUSUARIO &u = tela<SIS_FRMCONFUSUARIO>();
        u.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&u));
        u.CMBSEL->setCurrentIndex(0);
        u.CMBSEL_Click();
        for (int i = 0; i < 3; ++i) {
            // Only the page of the current tab is visible, so each tab is brought forward first
            // and the pending events are handled before its frame is measured.
            u.TABGERAL->setTab(i);
            QCoreApplication::processEvents();
            QFrame *q = u.quadrosAbas[i];
            EXPECT_TRUE(q->isVisible()) << i;
            EXPECT_TRUE(q->parentWidget()->rect().contains(q->geometry())) << i;
        }
        // This deletes the screen behind u, which is why u lives in a block of its own; the next
        // tela<>() loads a new instance.
        descarregarTelas();
    }
    EXPECT_TRUE(tela<SIS_FRMGERENCIADOR_SIS>().quadrosAbas.isEmpty());
}

// A catalogue with no procedure for the form: the fallback name, procedure
// "0" and an empty list; the catalogue screens say so at every opening, the
// user-settings screen says nothing.
TEST_P(PainelTelas, EsqueletoSemProcedimentoNoCatalogo) {
    struct Caso {
        TelaEsqueleto *(*abrir)();
        int cfs;
        bool mensagem;
    };
    const Caso casos[] = {
        {[]() -> TelaEsqueleto * { return &tela<SIS_FRMPERIODICO_ONDEMOND>(); }, 382, true},
        {[]() -> TelaEsqueleto * { return &tela<SIS_FRMGERENCIADOR_SIS>(); }, 383, true},
        {[]() -> TelaEsqueleto * { return &tela<SIS_FRMCONF_INICIO>(); }, 194, true},
        {[]() -> TelaEsqueleto * { return &tela<SIS_FRMCONF_PERIODICO>(); }, 215, true},
        {[]() -> TelaEsqueleto * { return &tela<SIS_FRMCONFUSUARIO>(); }, 108, false},
    };
    for (const Caso &c : casos) {
        // The procedure is taken out before the screen opens, since the catalogue is read during
        // loading. Only rows of this CFS go, so the other screens of the table keep theirs until
        // their turn.
        sql("DELETE FROM korvande_doc_ast_procedimento WHERE CFS = ?", {c.cfs});
        // Two rounds show that the message belongs to each opening and not just to the first. This
        // holds only if the second round loads a new screen, hence the assertion on p at the end:
        // a surviving screen would be returned again without loading and without a message.
        for (int vez = 0; vez < 2; ++vez) {
            SCOPED_TRACE(std::to_string(c.cfs) + " vez " + std::to_string(vez));
            dlg->limpar();
            TelaEsqueleto &t = *c.abrir();
            EXPECT_EQ(t.LBLSELECAO, u"NÃO OBTIDO-STR"_s);
            EXPECT_EQ(t.LBLSELECAO_->text(), u"NÃO OBTIDO-STR"_s);
            EXPECT_EQ(t.LBLPRC, "0");
            EXPECT_EQ(t.CMBSEL->count(), 0);
            EXPECT_FALSE(t.FRADADOS->isHidden());
            if (c.mensagem) {
                ASSERT_EQ(dlg->textos().size(), 1);
                EXPECT_EQ(dlg->textos()[0], u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s);
            } else {
                EXPECT_TRUE(dlg->textos().isEmpty());
            }
            QPointer<TelaEsqueleto> p(&t);
            t.BTSAIR_Click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_TRUE(p.isNull());
        }
    }
}

// The option's process number is read where each screen reads its
// catalogue: the user-settings screen through the main database alone (no
// status condition), the other four through the catalogue's own lookup.
TEST_P(PainelTelas, ProcessoDaOpcaoLidoNoBancoDeCadaEsqueleto) {
    struct Caso {
        TelaEsqueleto *(*abrir)();
        bool catalogo;
    };
    const Caso casos[] = {
        {[]() -> TelaEsqueleto * { return &tela<SIS_FRMPERIODICO_ONDEMOND>(); }, true},
        {[]() -> TelaEsqueleto * { return &tela<SIS_FRMCONF_INICIO>(); }, true},
        {[]() -> TelaEsqueleto * { return &tela<SIS_FRMCONFUSUARIO>(); }, false},
    };
    for (const Caso &c : casos) {
        TelaEsqueleto &t = *c.abrir();
        SCOPED_TRACE(t.objectName().toStdString());
        QStringList lidos;
        // Installed after the screen has loaded, so the queries that filled the list are not seen.
        // The table name and the start SELECT PSE together pick the lookup of the option; other
        // statements on the same table are not counted.
        definirGanchoComando([&](Conexao &, const QString &sql) {
            if (sql.contains(u"FROM korvande_doc_pse_processo"_s) && sql.startsWith(u"SELECT PSE"_s)) lidos << sql;
        });
        t.CMBSEL->setCurrentIndex(0);
        t.CMBSEL_Click();
        // The hook writes into lidos by reference and lidos ends with this round, so the hook is
        // removed at once, before an assertion can leave the test.
        definirGanchoComando({});
        EXPECT_EQ(t.LBLPROCESSO, "SEL");
        ASSERT_EQ(lidos.size(), 1) << lidos.join(u'|').toStdString();
        EXPECT_EQ(lidos[0].contains(u"WHERE SIT_REG = 'E'"_s), c.catalogo) << lidos[0].toStdString();
    }
}

// The "AJUDA" of the screens laid out for functions still to come, and that
// of the start banner, does nothing: no help hub, no context written.
TEST_P(PainelTelas, AjudaDasTelasSemFuncaoNaoFazNada) {
    int ajudas = 0;
    registrarTela("SIS_FRMAJUDA", [&] { ++ajudas; });
    const std::function<QWidget *()> telas[] = {
        [] { return &tela<SIS_FRMPERIODICO_ONDEMOND>(); }, [] { return &tela<SIS_FRMGERENCIADOR_SIS>(); },
        [] { return &tela<SIS_FRMCONF_INICIO>(); },        [] { return &tela<SIS_FRMCONF_PERIODICO>(); },
        [] { return &tela<SIS_FRMCONFUSUARIO>(); },        [] { return &tela<SIS_FRMINICIO>(); },
    };
    for (const auto &abrir : telas) {
        QWidget *t = abrir();
        SCOPED_TRACE(t->objectName().toStdString());
        t->show();
        auto *ajuda = t->findChild<QAbstractButton *>(QStringLiteral("BTAJUDA"));
        ASSERT_NE(ajuda, nullptr);
        EXPECT_FALSE(ajuda->isHidden());
        // Set after the screen has loaded, because loading writes these globals too: the banner,
        // for one, leaves INICIO in TELA_ATUAL. A value other than ANTES after the click would
        // come from the button.
        TELA_ATUAL = "ANTES";
        TELA_ORIGEM = "ANTES";
        ajuda->click();
        EXPECT_EQ(ajudas, 0);
        EXPECT_EQ(TELA_ATUAL, "ANTES");
        EXPECT_EQ(TELA_ORIGEM, "ANTES");
        descarregarTelas();
    }
}

// The "SELECIONE" caption of the boxed operation frame stands inside the
// border and over no other control of the frame.
TEST_P(PainelTelas, LegendaDoQuadroDentroDaBorda) {
    // ASSERT inside a lambda returns from the lambda only, so a frame without a caption does not
    // keep the next screens from being checked.
    auto confere = [](QFrame *quadro, const char *tela) {
        QLabel *legenda = nullptr;
        // Direct children only: their geometry is in the frame's own coordinates and can be
        // compared with contentsRect(), which leaves out the border. A widget nested deeper would
        // have the coordinates of another parent.
        for (QLabel *l : quadro->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            if (l->text() == QLatin1String("SELECIONE")) legenda = l;
        ASSERT_NE(legenda, nullptr) << tela;
        const QRect dentro = quadro->contentsRect();
        EXPECT_TRUE(dentro.contains(legenda->geometry())) << tela;
        EXPECT_GE(legenda->height(), legenda->sizeHint().height()) << tela;
        for (QWidget *w : quadro->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (w == legenda) continue;
            EXPECT_FALSE(w->geometry().intersects(legenda->geometry())) << tela << " " << qPrintable(w->objectName());
            EXPECT_TRUE(dentro.contains(w->geometry())) << tela << " " << qPrintable(w->objectName());
        }
    };
    confere(tela<SIS_FRMBKPSISTEMA>().FRAOPCAO, "backup");
    confere(tela<SIS_FRMGERENCIADOR_SIS>().FRAOPCAO, "gerenciador");
    confere(tela<SIS_FRMINICIO>().FRAOPCAO, "inicio");
}

// The top bar's buttons cut their captions beside their figures ("CANCELA",
// "Cancela"): the caption stands under the figure, whole.
TEST_P(PainelTelas, LegendasDosBotoesDaBarraInteiras) {
    auto confere = [](QWidget *t) {
        int vistos = 0;
        for (QPushButton *b : t->findChildren<QPushButton *>()) {
            if (b->icon().isNull()) continue;
            ++vistos;
            // text() returns a copy, so the button keeps its caption. The & marks the shortcut key
            // and is not drawn, hence it must not be measured.
            const QString legenda = b->text().remove(QLatin1Char('&'));
            // Six pixels are kept for the edges: a button 60 wide has room for a caption of up to
            // 54.
            EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(legenda), b->width() - 6)
                << qPrintable(t->objectName()) << " " << qPrintable(legenda);
        }
        // Without a minimum, the check would pass on a screen where the loop found no button to
        // measure.
        EXPECT_GE(vistos, 3) << qPrintable(t->objectName());
    };
    confere(&tela<SIS_FRMPERIODICO_ONDEMOND>());
    confere(&tela<SIS_FRMBKPSISTEMA>());
    EXPECT_EQ(tela<SIS_FRMPERIODICO_ONDEMOND>().BTCANCELAR->text(), "CANCELAR");
    EXPECT_EQ(tela<SIS_FRMBKPSISTEMA>().BTCancel->text(), "&Cancelar");
}

TEST_P(PainelTelas, BackupEscolheOpcaoEDepoisAPasta) {
    SIS_FRMBKPSISTEMA &t = tela<SIS_FRMBKPSISTEMA>();
    EXPECT_EQ(t.windowTitle(), "BACK UP DO SISTEMA");
    EXPECT_EQ(t.LBLFORMULARIO, "BACKUP KORVANDE");
    ASSERT_EQ(t.CMBSEL->count(), 3);
    EXPECT_EQ(t.CMBSEL->currentIndex(), -1);
    EXPECT_EQ(t.CMBSEL->currentText(), "");
    EXPECT_EQ(t.LBLAJUDA->text(), u"SELECIONE A OPÇÃO DE BACKUP"_s);
    EXPECT_FALSE(t.GRIDDADOS->isHidden());
    EXPECT_TRUE(t.FRADADOS->isHidden());
    EXPECT_TRUE(t.BTCancel->isHidden());

    t.CMBSEL->setCurrentIndex(1);
    t.CMBSEL_Click();
    EXPECT_EQ(t.LBLPROCESSO, "INFORMAR");
    EXPECT_EQ(t.LBLPSE, "2142");
    EXPECT_EQ(t.LBLAJUDA->text(), "SELECIONE A PASTA OU DIRETORIO");
    EXPECT_FALSE(t.FRADADOS->isHidden());
    EXPECT_TRUE(t.GRIDDADOS->isHidden());
    EXPECT_FALSE(t.BTCancel->isHidden());
    EXPECT_TRUE(t.BtSalvar->isHidden());
    EXPECT_EQ(t.LBLBACKUP->text(), "");
    // The instruction stands in a picture box of the folder frame.
    bool instrucao = false;
    for (QLabel *l : t.FRADADOS->findChildren<QLabel *>())
        if (l->text().startsWith(u"SELECIONE AS OPÇOES DE BACKUP"_s)) {
            instrucao = true;
            EXPECT_NE(l->parentWidget(), t.FRADADOS);
            EXPECT_EQ(l->parentWidget()->parentWidget(), t.FRADADOS);
        }
    EXPECT_TRUE(instrucao);
    QTemporaryDir pasta;
    t.Dir1->setPath(pasta.path());
    EXPECT_EQ(t.LBLBACKUP->text(), QDir(pasta.path()).absolutePath());
    // A change of the drive moves the folder list, and the label follows it.
    QTemporaryDir outra;
    // The drive takes the path with the separators of the platform, while Path() and the label are
    // compared in Qt's form with forward slashes.
    t.Drive1->setDrive(QDir::toNativeSeparators(outra.path()));
    EXPECT_EQ(t.Dir1->Path(), QDir(outra.path()).absolutePath());
    EXPECT_EQ(t.LBLBACKUP->text(), QDir(outra.path()).absolutePath());

    t.BTCancel_Click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(t.CMBSEL->count(), 3);
    EXPECT_EQ(t.CMBSEL->currentIndex(), -1);
    EXPECT_EQ(t.CMBSEL->currentText(), "");
    EXPECT_TRUE(t.FRADADOS->isHidden());
}

TEST_P(PainelTelas, AcessoArquivoListaArquivosENotasXml) {
    QTemporaryDir pasta;
    // One XML name is in small letters and one in capitals, so the filter has to ignore case to
    // reach two files; the text file must drop out.
    for (const char *f : {"nota.xml", "NOTA2.XML", "leia.txt"}) {
        QFile a(pasta.filePath(f));
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    }
    QDir(pasta.path()).mkdir("sub");
    SIS_SUBFRMACESSOARQUIVO &t = tela<SIS_SUBFRMACESSOARQUIVO>();
    QStringList tipos;
    for (int i = 0; i < t.CMBTIPODEARQUIVO->count(); ++i) tipos << t.CMBTIPODEARQUIVO->itemText(i);
    EXPECT_EQ(tipos, (QStringList{"TODOS", "*.XML", "TODOS"}));
    EXPECT_EQ(t.LBLDIRETORIO->text(), "");

    t.DIRARQUIVONFE->setPath(pasta.path());
    EXPECT_EQ(t.LBLDIRETORIO->text(), QDir(pasta.path()).absolutePath());
    // Setting the path lists all three files and leaves out the folder sub. The click on the
    // folder then narrows the list to the XML files, from 3 to 2.
    EXPECT_EQ(t.File1->count(), 3);
    t.DIRARQUIVONFE_Click();
    ASSERT_EQ(t.File1->count(), 2);
    // Row 0 is nota.xml in an order that ignores case, where the dot comes before the 2 of
    // NOTA2.XML. With capitals sorted first, NOTA2.XML would stand here.
    t.File1->setCurrentRow(0);
    t.File1_Click();
    EXPECT_FALSE(t.LBLARQUIVO->isHidden());
    EXPECT_EQ(t.LBLARQUIVO->text(), "nota.xml");
    EXPECT_EQ(t.caminhoArquivo(), QDir(pasta.path()).absoluteFilePath("nota.xml"));
    // A change of the drive lists all the files of its folder and hides the file label.
    t.Drive1->setDrive(QDir::toNativeSeparators(pasta.filePath("sub")));
    EXPECT_EQ(t.LBLDIRETORIO->text(), QDir(pasta.filePath("sub")).absolutePath());
    EXPECT_TRUE(t.LBLARQUIVO->isHidden());
    // Going back and choosing a file makes the label visible again; otherwise the next check would
    // hold even if abrir() hid nothing.
    t.DIRARQUIVONFE->setPath(pasta.path());
    t.File1->setCurrentRow(0);
    t.File1_Click();
    // Opening a folder lists all its files again and hides the file label.
    t.DIRARQUIVONFE->abrir("sub");
    EXPECT_TRUE(t.LBLARQUIVO->isHidden());
    EXPECT_EQ(t.File1->count(), 0);
    EXPECT_TRUE(t.caminhoArquivo().isEmpty());
    t.BTCANCELAR_PRODSERV_Click();
    EXPECT_EQ(t.CMBTIPODEARQUIVO->count(), 3);
    QPointer<SIS_SUBFRMACESSOARQUIVO> p(&t);
    t.BTCONFIRMAR_PRODSEL_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p.isNull());
}

TEST_P(PainelTelas, InicioEBarraDeProgresso) {
    // Given before the load, as the banner moves them on: TELA_CHAMADORA becomes TELA_ORIGEM, here
    // ABERTURA, and TELA_PRONTA turns from SIM to NÃO. That value has the tilde, while the panel's
    // openers write NAO without it, so the two strings are not equal.
    TELA_PRONTA = "SIM";
    TELA_CHAMADORA = "ABERTURA";
    SIS_FRMINICIO &t = tela<SIS_FRMINICIO>();
    EXPECT_EQ(t.windowTitle(), "INICIANDO O SISTEMA");
    EXPECT_EQ(TELA_PRONTA, u"NÃO"_s);
    EXPECT_EQ(TELA_ATUAL, "INICIO");
    EXPECT_EQ(TELA_ORIGEM, "ABERTURA");
    EXPECT_EQ(t.LBLCFS, "116");
    EXPECT_EQ(t.CMBSEL->count(), 1);
    // The option frame stays hidden, with its operations and procedure name.
    EXPECT_TRUE(t.FRAOPCAO->isHidden());
    EXPECT_EQ(t.CMBSEL->parentWidget(), t.FRAOPCAO);
    auto *selecao = t.FRAOPCAO->findChild<QLabel *>("LBLSELECAO");
    ASSERT_NE(selecao, nullptr);
    EXPECT_EQ(selecao->text(), t.LBLSELECAO);
    EXPECT_EQ(t.LBLMSG->text(), "ATUALIZANDO O SISTEMA");
    EXPECT_TRUE(t.LBLMSG->isHidden());
    for (const char *b : {"BtSalvar", "BTIMPRIMIR", "BtCancelar", "BTExcluir", "BtLocal", "BtAlterar"})
        EXPECT_TRUE(t.botoes[b]->isHidden()) << b;
    EXPECT_FALSE(t.botoes["BtSair"]->isHidden());
    // The date and time labels stand empty in the picture box beside their
    // captions; the exit button stands on the screen itself.
    QWidget *picture1 = t.findChild<QWidget *>("Picture1");
    ASSERT_NE(picture1, nullptr);
    for (const char *nome : {"LBLDATA", "Hora"}) {
        auto *l = t.findChild<QLabel *>(nome);
        ASSERT_NE(l, nullptr) << nome;
        EXPECT_EQ(l->parentWidget(), picture1) << nome;
        EXPECT_TRUE(l->text().isEmpty()) << nome;
    }
    EXPECT_EQ(t.botoes["BtSair"]->parentWidget(), &t);
    // Every other button does nothing.
    QPointer<SIS_FRMINICIO> p(&t);
    dlg->limpar();
    // The click goes to each button in the map except the exit. The DeferredDelete events are sent
    // before p is tested, since a screen closed by one of them would still exist until then.
    for (auto it = t.botoes.cbegin(); it != t.botoes.cend(); ++it)
        if (it.key() != "BtSair") it.value()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dlg->registros.isEmpty());
    ASSERT_FALSE(p.isNull());
    t.botoes["BtSair"]->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p.isNull());

    SIS_FRMINICIO_PROGRESSBAR &b = tela<SIS_FRMINICIO_PROGRESSBAR>();
    EXPECT_EQ(b.LBLMSGAJUDA->text(), "POR FAVOR AGUARDE O TERMINO DO PROCESSO");
    // The interval is in milliseconds, so six seconds. The test checks it and then calls
    // Timer1_Timer() itself instead of waiting.
    EXPECT_EQ(b.Timer1->interval(), 6000);
    EXPECT_TRUE(b.Timer1->isActive());
    // Shown, the window stands in the middle of the screen.
    b.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&b));
    // frameGeometry() counts the title bar and borders, which is why the window must be on display
    // first. Both centres are whole numbers, so a difference of up to 2 in total is accepted for
    // rounding.
    const QPoint meio = b.screen()->availableGeometry().center();
    EXPECT_LE((b.frameGeometry().center() - meio).manhattanLength(), 2);
    QPointer<SIS_FRMINICIO_PROGRESSBAR> pb(&b);
    b.Timer1_Timer();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pb.isNull());
}

// A catalogue with no operations for the banner: the one message at the
// load, and the banner opens all the same.
TEST_P(PainelTelas, InicioSemOperacoesNoCatalogo) {
    // The operations leave the lookup by their status while the procedure itself stays. That is
    // why LBLPRC still reads 116 here, where the skeleton screens without a procedure show 0.
    sql("UPDATE korvande_doc_pse_processo SET SIT_REG = 'X' WHERE PRC = 116");
    dlg->limpar();
    SIS_FRMINICIO &t = tela<SIS_FRMINICIO>();
    ASSERT_EQ(dlg->textos().size(), 1);
    EXPECT_EQ(dlg->textos()[0], u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s);
    EXPECT_EQ(t.CMBSEL->count(), 0);
    EXPECT_EQ(t.LBLPRC, "116");
    EXPECT_EQ(t.LBLMSG->text(), "ATUALIZANDO O SISTEMA");
    EXPECT_FALSE(t.botoes["BtSair"]->isHidden());
}

// The captions stand whole: the four tabs of the information screen in its
// strip, and each button of the start banner.
TEST_P(PainelTelas, LegendasInteirasDaInformacaoEDoInicio) {
    painel();
    SIS_FRMINFO &t = tela<SIS_FRMINFO>();
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    QTabBar *abas = t.TABINFO->findChild<QTabBar *>();
    ASSERT_NE(abas, nullptr);
    ASSERT_EQ(abas->count(), 4);
    for (int i = 0; i < abas->count(); ++i) {
        EXPECT_LE(abas->tabRect(i).right(), abas->width()) << i;
        EXPECT_GE(abas->tabRect(i).width(), abas->fontMetrics().horizontalAdvance(abas->tabText(i))) << i;
    }
    SIS_FRMINICIO &b = tela<SIS_FRMINICIO>();
    for (auto it = b.botoes.cbegin(); it != b.botoes.cend(); ++it) {
        QString texto = it.value()->text();
        texto.remove(QLatin1Char('&'));
        EXPECT_LE(it.value()->fontMetrics().horizontalAdvance(texto), it.value()->width() - 8)
            << qPrintable(it.key());
    }
}

TEST_P(PainelTelas, InformacoesDaVersaoEConsoleSoNoNivelCinco) {
    setVersaoPrograma({18, 5, 3});
    setRegistroPrograma(QString(), QString());
    sql("INSERT INTO korvande18_modulo_atversao (CMS, MAIOR, MENOR, REV, DT_ATUA, HR_ATUA, SIT_REG) "
        "VALUES (1, 18, 5, 3, '2026-02-01', '10:20:30', 'E')");
    // This computer was updated to another version only.
    sql("INSERT INTO KORVANDE_COMPUTADOR (COMPUTADOR, SIT_REG) VALUES ('PC-PAINEL', 'E')");
    const qint64 pc = db().ultimoId();
    const char *atualizacaoPc = "INSERT INTO korvande_computador_atversao "
                                "(cCUDRU, CMS, MAIOR, MENOR, REV, DT_ATUA, HR_ATUA, SIT_REG) "
                                "VALUES (?, 1, 18, 5, ?, ?, ?, 'E')";
    // The revision is the second parameter. With 2 against the program's 3 the row does not match,
    // and the label for this computer stays empty.
    sql(atualizacaoPc, {pc, 2, "2026-01-01", "08:00:00"});
    int consoles = 0;
    registrarTela("SIS_FRMAJUDA_PROGRAMADOR", [&] { ++consoles; });
    painel();
    SIS_FRMINFO &t = tela<SIS_FRMINFO>();
    EXPECT_EQ(t.windowTitle(), u"INFORMAÇOES DO SISTEMA KORVANDE"_s);
    EXPECT_EQ(TELA_ATUAL, "INFO");
    EXPECT_EQ(t.LBLCFS, "565");
    EXPECT_EQ(t.LBLSELECAO_->text(), u"INFORMAÇOES DO SISTEMA KORVANDE"_s);
    EXPECT_EQ(t.LBLMAJOR->text() + "." + t.LBLMINOR->text() + "." + t.LBLREVISION->text(), "18.5.3");
    EXPECT_EQ(t.LBLDATAHORA_ATUALIZACAO_SISTEMA->text(), "01/02/2026 - 10:20:30");
    EXPECT_EQ(t.LBLDATAHORA_ATUALIZACAO_SISTEMA_PC->text(), "");
    EXPECT_EQ(t.LBLVERSAOSIS->text(), u"Versão KORVANDE18"_s);
    EXPECT_EQ(t.LBLCOMPUTADOR->text(), "PC-PAINEL");
    EXPECT_EQ(t.LBLTIPO->text(), "LOCAL");
    EXPECT_EQ(t.TABINFO->Tab(), 0);
    // This label follows the real date of the machine; the clock the fixture sets, 17 March 2026,
    // does not reach it.
    EXPECT_TRUE(t.LBLUTC->text().startsWith(QDate::currentDate().toString("yyyy-MM-dd") + "T"));
    EXPECT_TRUE(t.LBLPcTime->text().startsWith(u"Computador ligado há: "_s));
    EXPECT_TRUE(t.LBLLoadTime->text().endsWith("ts"));

    t.LBLMAJUDA_Click();
    EXPECT_EQ(consoles, 0);
    // The fixture gives the user level 2, which opens nothing. The level is raised while the
    // screen stays open, and the next click already opens the console, so it is read at the click
    // and not kept from the load.
    sql("UPDATE SISINI_ACESSO SET NA_SHA = 5 WHERE CUS = ?", {cus});
    t.LBLMAJUDA_Click();
    EXPECT_EQ(consoles, 1);
    // Opened again: this computer's update of the version, and the program's
    // own name and version from the user's settings.
    sql(atualizacaoPc, {pc, 3, "2026-02-03", "09:10:11"});
    setRegistroPrograma("KORV", "18.5");
    // The dates are filled in when the screen loads, so the new row and name show only after it
    // has been closed and destroyed; the assertion on p makes sure the next tela<>() is a fresh
    // load.
    QPointer<SIS_FRMINFO> p(&t);
    t.BTOK_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(p.isNull());
    SIS_FRMINFO &u = tela<SIS_FRMINFO>();
    EXPECT_EQ(u.LBLDATAHORA_ATUALIZACAO_SISTEMA_PC->text(), "03/02/2026 - 09:10:11");
    // The three parts are joined without separators: KORV, then Versão KORVANDE18, then 18.5.
    EXPECT_EQ(u.LBLVERSAOSIS->text(), u"KORVVersão KORVANDE1818.5"_s);
    // A version updated twice on this computer, like the module's, shows the
    // first row that the table gives for it.
    sql(atualizacaoPc, {pc, 3, "2026-02-05", "07:00:00"});
    QPointer<SIS_FRMINFO> q(&u);
    u.BTOK_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(q.isNull());
    EXPECT_EQ(tela<SIS_FRMINFO>().LBLDATAHORA_ATUALIZACAO_SISTEMA_PC->text(), "03/02/2026 - 09:10:11");
    setRegistroPrograma(QString(), QString());
}

TEST_P(PainelTelas, FormulariosEscondemSeEAbremATelaQueVoltaAoPainel) {
    ligarPainel();
    QStringList abertas;
    bool menuVisivel = true;
    // Minus one means the password screen was never opened, a state that a start at 0 could not
    // tell apart from closed sessions.
    qint64 sessoes = -1;
    registrarTela("SIS_FRMCADASTRO_CLIENTE", [&] {
        abertas << "CLIENTE";
        // Read from inside the opened screen: the menu must already be hidden at that moment, not
        // only after the click returns.
        menuVisivel = Global<SIS_FRMFORMULARIO>::se_existe()->isVisible();
    });
    registrarTela("SIS_FRMATUALIZA_SENHA", [&] {
        abertas << "SENHA";
        sessoes = sessoesAbertas();
    });
    ABERTURA &p = painel();
    ASSERT_TRUE(p.botoes["BTFORMULARIOS"]->isEnabled());
    p.botoes["BTFORMULARIOS"]->click();
    // Has to be asked before the next line, because tela<>() would load the menu itself and so
    // cover up a click that did nothing.
    ASSERT_TRUE(Global<SIS_FRMFORMULARIO>::existe());
    SIS_FRMFORMULARIO &f = tela<SIS_FRMFORMULARIO>();
    EXPECT_EQ(TELA_ATUAL, "FORMULARIO SISTEMA");
    EXPECT_EQ(f.windowTitle(), "FORMULARIOS");
    EXPECT_EQ(f.botoes.size(), 21);
    // Every caption whole at the screen's font ("CADASTRO CLIENTE" was cut
    // to "CADAS…IENTE").
    for (QAbstractButton *b : f.botoes) {
        const QFontMetrics m(b->font());
        for (const QString &linha : b->text().split('\n'))
            EXPECT_LE(m.horizontalAdvance(linha), b->width() - 8) << b->objectName().toStdString();
    }
    EXPECT_FALSE(f.botoes["BTCONFIG_CTRLQ"]->isEnabled());
    EXPECT_TRUE(f.botoes["BTCADASTRO_CLIENTE"]->isEnabled());
    EXPECT_EQ(f.botoes["BTSUPERVISOR"]->geometry(), f.botoes["BTLAVANDERIA"]->geometry());

    f.clicar("BTCADASTRO_CLIENTE");
    EXPECT_EQ(abertas, QStringList{"CLIENTE"});
    EXPECT_FALSE(menuVisivel);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(sessoesAbertas(), 1);

    // A second opening shows the same screen without loading it again.
    TELA_ATUAL = "OUTRA";
    p.botoes["BTFORMULARIOS"]->click();
    EXPECT_EQ(&tela<SIS_FRMFORMULARIO>(), &f);
    EXPECT_EQ(TELA_ATUAL, "OUTRA");
    f.botoes["BTLAVANDERIA"]->click();
    EXPECT_EQ(abertas, QStringList{"CLIENTE"});
    // The password change first closes the user's session rows.
    f.clicar("BTATUALIZAR_SHA");
    EXPECT_EQ(abertas, (QStringList{"CLIENTE", "SENHA"}));
    EXPECT_EQ(sessoes, 0);
    // Leaving the menu hides it and keeps the object, unlike the skeleton screens, whose exit
    // destroys them. The next opening therefore finds the same instance.
    f.clicar("BTSAIR");
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(Global<SIS_FRMFORMULARIO>::existe());
}

// A screen of the forms menu that fails to open is reported under the
// button's own code and name (two buttons share one code).
TEST_P(PainelTelas, FormulariosFalhaComOCodigoDoBotao) {
    // Code S332012 belongs to two buttons, so only ROTINA_ERRO tells them apart. The space at the
    // end of BTCADASTRO_CLIENTE_Click is part of the recorded name; trimming it would break the
    // comparison.
    const struct {
        const char *botao, *tela, *local, *nome;
    } casos[] = {
        {"BTCADASTRO_CLIENTE", "SIS_FRMCADASTRO_CLIENTE", "S332002", "BTCADASTRO_CLIENTE_Click "},
        {"BTCADASTRO_FORNECEDOR", "SIS_FRMCADASTRO_FORNECEDOR", "S332012", "BTCADASTRO_FORNECEDOR_Click"},
        {"BTCONFIG_CPRA", "SIS_FRMCONFGERAL", "S332012", "BTCONFIG_CPRA_Click"},
        {"BTCONFIG_CTRLQ", "SIS_FRMCONFCTRLQ", "S332021", "BTCONFIG_CTRLQ_Click"},
        {"BTATUALIZAR_SHA", "SIS_FRMATUALIZA_SENHA", "S332018", "BTATUALIZAR_SHA_Click"},
    };
    painel();
    SIS_FRMFORMULARIO &f = tela<SIS_FRMFORMULARIO>();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.botao);
        // Registered after the menu has loaded, so the click has to look the screen up at that
        // moment.
        registrarTela(QString::fromLatin1(c.tela), [] { throw std::runtime_error("falha"); });
        LOCAL_ERRO.clear();
        ROTINA_ERRO.clear();
        EXPECT_THROW(f.clicar(QString::fromLatin1(c.botao)), ProgramaEncerrado);
        EXPECT_EQ(LOCAL_ERRO, QString::fromLatin1(c.local));
        EXPECT_EQ(ROTINA_ERRO, QString::fromLatin1(c.nome));
        // The menu hides before it opens the screen, so it stays hidden when the opening fails.
        EXPECT_FALSE(f.isVisible());
    }
}

// A screen whose objects of the mode cannot be shown.
template <class T>
class ObjetosEmFalha : public T {
public:
    // Starts false, so building the object runs normally and the failure is switched on just for
    // the call under test.
    bool falhar = false;
    // Takes effect because INICIAR_TELA() calls this method through virtual dispatch; with falhar
    // off, the screen's own version runs.
    void MOSTRAR_OBJETOS() override {
        if (falhar) throw std::runtime_error("falha");
        T::MOSTRAR_OBJETOS();
    }
};

template <class T>
void conferirFalhaDosObjetos(const char *local) {
    SCOPED_TRACE(local);
    // Built directly and not through tela<T>(), which would give a T without the failing override.
    ObjetosEmFalha<T> t;
    t.falhar = true;
    LOCAL_ERRO.clear();
    ROTINA_ERRO.clear();
    EXPECT_THROW(t.INICIAR_TELA(), ProgramaEncerrado);
    EXPECT_EQ(LOCAL_ERRO, QString::fromLatin1(local));
    // The inner step is the one recorded, although the failure arises inside INICIAR_TELA(), a
    // routine with a code of its own; the outer routine must not write its name over the inner
    // one.
    EXPECT_EQ(ROTINA_ERRO, "MOSTRAR_OBJETOS");
}

// A step of the start that fails is reported under the screen's own code
// for that step, and the routines keep the names they are recorded under.
TEST_P(PainelTelas, FalhasDoInicioComOCodigoDeCadaTela) {
    conferirFalhaDosObjetos<SIS_FRMPERIODICO_ONDEMOND>("S382004");
    conferirFalhaDosObjetos<SIS_FRMCONFUSUARIO>("S98006");
    conferirFalhaDosObjetos<SIS_FRMINFO>("S565003");
    conferirFalhaDosObjetos<SIS_FRMBKPSISTEMA>("S214006");
    conferirFalhaDosObjetos<SIS_FRMINICIO>("S116006");

    struct Caso {
        TelaCiclo *tela;
        const char *rotina, *local, *nome;
    };
    // Rows with the same screen share one instance, since tela<>() returns the one already loaded.
    // The user-settings codes begin with S98 although its catalogue number is 108, whereas S382,
    // S194 and S565 do carry the number of their screen, so a code cannot be derived from the CFS.
    const Caso casos[] = {
        {&tela<SIS_FRMCONFUSUARIO>(), "IDENTIFICAR_FORMULARIO", "S98001", "IDENTIFICAR_FORMULARIO"},
        {&tela<SIS_FRMCONFUSUARIO>(), "INICIAR_TELA", "S98002", "INICIAR_TELA"},
        {&tela<SIS_FRMCONFUSUARIO>(), "CARREGAR_COMBO", "S98004", "CARREGAR_COMBO"},
        {&tela<SIS_FRMCONFUSUARIO>(), "MOSTRAR_DADOS", "S98030", "MOSTRAR_DADOS "},
        {&tela<SIS_FRMCONFUSUARIO>(), "BTCANCELAR_Click", "S98010", "BTCANCELAR_Click "},
        {&tela<SIS_FRMCONF_INICIO>(), "BtSair_Click", "S194010", "BtSair_Click"},
        {&tela<SIS_FRMCONF_INICIO>(), "MOSTRAR_DADOS", "S194008", "MOSTRAR_DADOS "},
        {&tela<SIS_FRMINFO>(), "IDENTIFICAR_FORMULARIO", "S565001", "IDENTIFICAR_FORMULARIO"},
        {&tela<SIS_FRMINFO>(), "INICIAR_TELA", "S565002", "INICIAR_TELA"},
        {&tela<SIS_FRMBKPSISTEMA>(), "IDENTIFICAR_FORMULARIO", "S214001", "IDENTIFICAR_FORMULARIO"},
        {&tela<SIS_FRMBKPSISTEMA>(), "INICIAR_TELA", "S214002", "INICIAR_TELA"},
        {&tela<SIS_FRMINICIO>(), "IDENTIFICAR_FORMULARIO", "S116001", "IDENTIFICAR_FORMULARIO"},
        {&tela<SIS_FRMINICIO>(), "INICIAR_TELA", "S116002", "INICIAR_TELA"},
        {&tela<SIS_FRMINICIO>(), "CARREGAR_COMBO", "S116003", "CARREGAR_COMBO"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.local) + " " + c.rotina);
        LOCAL_ERRO.clear();
        ROTINA_ERRO.clear();
        // rotina() runs the given function under the given name; the screen turns that name into
        // its code and into the name it records, which can carry a space at the end, as for
        // MOSTRAR_DADOS.
        EXPECT_THROW(c.tela->rotina(c.rotina, [] { throw std::runtime_error("falha"); }), ProgramaEncerrado);
        EXPECT_EQ(LOCAL_ERRO, QString::fromLatin1(c.local));
        EXPECT_EQ(ROTINA_ERRO, QString::fromLatin1(c.nome));
    }

    // An option whose process cannot be read is reported under the screen's
    // code for the choice. The table is taken away for a moment, on the
    // embedded engine only: the server would commit the case's rows with
    // the change of structure.
    if (motor() != Motor::SQLite) return;
    const struct {
        TelaCiclo *tela;
        const char *local;
    } escolhas[] = {{&tela<SIS_FRMBKPSISTEMA>(), "S214013"},
                    {&tela<SIS_FRMPERIODICO_ONDEMOND>(), "S382007"},
                    {&tela<SIS_FRMCONFUSUARIO>(), "S98011"}};
    for (const auto &e : escolhas) {
        SCOPED_TRACE(e.local);
        ASSERT_GT(e.tela->CMBSEL->count(), 0);
        e.tela->CMBSEL->setCurrentIndex(0);
        sql("ALTER TABLE korvande_doc_pse_processo RENAME TO korvande_doc_pse_processo_fora");
        LOCAL_ERRO.clear();
        ROTINA_ERRO.clear();
        // EXPECT_THROW and not ASSERT_THROW, so that a missing exception still reaches the rename
        // back on the next line; otherwise the test would end with the table under its other name.
        EXPECT_THROW(e.tela->CMBSEL_Click(), ProgramaEncerrado);
        sql("ALTER TABLE korvande_doc_pse_processo_fora RENAME TO korvande_doc_pse_processo");
        EXPECT_EQ(LOCAL_ERRO, QString::fromLatin1(e.local));
        EXPECT_EQ(ROTINA_ERRO, "CMBSEL_Click");
    }
}

KORV_NOS_DOIS_MOTORES(PainelTelas);

}  // namespace
