/*
 * Builds and runs the main panel: a menu bar and a button strip, a start-up load, two timers and
 * the way out. The constructor lays out the widgets and calls Form_Load, which takes the login's
 * hand-over, loads the installation settings, fills the labels and writes the session log;
 * abrirPainel shows the panel only if that load got through. Menu and button clicks meet in abrir,
 * which finds the control's opening and runs it. Minutes without input gather in m_ocioso and end
 * in the same exit as the exit button.
 */
#include "session/painel_abertura.h"

#include "core/banco.h"
#include "core/combos.h"
#include "core/configuracoes.h"
#include "core/contexto.h"
#include "core/globais.h"
#include "core/sessao_log.h"
#include "core/usuario.h"
#include "core/verificacoes.h"
#include "platform/dialogs.h"
#include "platform/encerrar.h"
#include "platform/sntp.h"
#include "session/login_abertura_senha.h"
#include "session/login_primeira_execucao.h"
#include "session/painel_abertura_dados.h"
#include "session/painel_menus.h"
#include "ui/kit.h"
#include "ui/registro_telas.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace korv {


namespace {

// An empty function means the real clock; setRelogioPainel puts another one in its place for
// agoraPainel.
std::function<QDateTime()> &relogio() {
    static std::function<QDateTime()> f;
    return f;
}




constexpr const char *SEM_INFOSISTEMA = "O ARQUIVO CONSFAT ENCONTRA SE AVALIADO FAVOR VERIFICAR O CAMPO ";

// Default time server when the installation names none.
constexpr const char *SERVIDOR_HORA_PADRAO = "\\\\pool.ntp.br";

// Watches the user's input in every window of the program: a user typing
// or clicking in any screen is not idle.
class VigiaAtividade : public QObject {
public:
    // As a child of pai the filter is deleted together with the panel, which also takes it off the
    // application.
    VigiaAtividade(QObject *pai, std::function<void()> f) : QObject(pai), m_f(std::move(f)) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            m_f();
            break;
        default: break;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_f;
};

// The user leaves whether or not the server answers: a session row that
// could not be closed now stays open, and the user's next login on this
// computer leads to the release screen, which closes it.
void fecharSessaoNaSaida(qint32 cus) {
    // Only a server that does not answer is absorbed, so that the exit goes on; other exceptions
    // leave for the tratar around the caller.
    try {
        FECHAR_KORVANDE_LOG(QStringLiteral("KORVANDE"), cus);
    } catch (const ErroSemResposta &e) {
        FECHAR_CONEXAO();
        qWarning("registro de sessão não fechado na saída: %s", e.what());
    }
}

}  // namespace

void setRelogioPainel(std::function<QDateTime()> f) { relogio() = std::move(f); }

QDateTime agoraPainel() { return relogio() ? relogio()() : QDateTime::currentDateTime(); }

ABERTURA::ABERTURA() {
    setObjectName(QStringLiteral("ABERTURA"));
    setWindowTitle(QStringLiteral("KORVANDE 18.0 - KORVANDE PAINEL DE CONTROLE"));
    CMBSEL->hide();
    montarTela();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(210);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    TIM_A = new QTimer(this);
    TIM_A->setObjectName(QStringLiteral("TIM_A"));
    TIM_A->setInterval(60000);
    connect(TIM_A, &QTimer::timeout, this, [this] { TIM_A_Timer(); });
    // The automatic exit counts the minutes with no input at all: work in
    // any screen (opened from the panel or not, whatever it leaves in
    // TELA_PRONTA) starts the count again.
    qApp->installEventFilter(new VigiaAtividade(this, [this] { m_ocioso = 0; }));

    // The lambda captures this and reads the labels at each call, so it hands out their current
    // values; the destructor has to clear it, or it would point at a destroyed panel.
    setContextoPainel([this] {
        return RotulosSessao{LBLCUS->text(), LBLCMS, LBLcCUDRU, LBLCOMPUTADOR->text(), LBLEMPRESA, LBLUSUARIO->text()};
    });
    Form_Load();
}

ABERTURA::~ABERTURA() { setContextoPainel(nullptr); }

void ABERTURA::montarTela() {
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    montarMenus();
    menuBar->setGeometry(0, 0, kit::px(12000), menuBar->sizeHint().height());
    // The panel's small face (8 points, smaller when this computer's font is
    // wider), so that every title, "&FIM" included, stands in the bar itself.
    auto cabem = [&] {
        // A title with no place in the bar has an empty rectangle, so both a dropped title and one
        // past the right edge count as not fitting.
        for (QAction *a : menuBar->actions()) {
            const QRect r = menuBar->actionGeometry(a);
            if (r.isEmpty() || r.right() > menuBar->width()) return false;
        }
        return true;
    };
    QFont pequena = menuBar->font();
    // Tries 8, 7 and 6 points and stops at the first size that fits; if none does, 6 stays. The
    // geometry is set again each time because the bar's height hint depends on the font.
    for (int pt = 8; pt >= 6; --pt) {
        pequena.setPointSize(pt);
        menuBar->setFont(pequena);
        menuBar->setGeometry(0, 0, kit::px(12000), menuBar->sizeHint().height());
        if (cabem()) break;
    }
    const int altMenu = menuBar->height();

    PCTLOGO = kit::moldura(this, "PCTLOGO", {.forma = QFrame::Box});
    PCTLOGO->setGeometry(0, altMenu, kit::px(12000) - 8, kit::px(8400));

    Picture1 =
        kit::moldura(PCTLOGO, "Picture1", 9720, 120, 1815, 7815, {.forma = QFrame::Panel, .sombra = QFrame::Raised});

    FRAESPECIAL = kit::moldura(Picture1, "FRAESPECIAL", 240, 1560, 1455, 5295, {.forma = QFrame::StyledPanel});

    kit::rotulo(Picture1, "Label1_0", QStringLiteral("DATA"), 240, 600, 1335, 255);
    LBLDATA = kit::rotulo(Picture1, "LBLDATA", QString(), 240, 840, 1335, 255);
    kit::rotulo(Picture1, "Label1_1", QStringLiteral("HORA"), 240, 1080, 1335, 255);
    LBLHORA = kit::rotulo(Picture1, "LBLHORA", QString(), 240, 1320, 1335, 255);

    PCTFUNCIONARIO = kit::moldura(PCTLOGO, "PCTFUNCIONARIO", 720, 7440, 4575, 375, {.forma = QFrame::StyledPanel});
    LBLCUS = kit::rotulo(PCTFUNCIONARIO, "LBLCUS", QString(), 0, 0, 615, 375);
    LBLUSUARIO = kit::rotulo(PCTFUNCIONARIO, "LBLUSUARIO", QString(), 600, 0, 3975, 375);
    LBLCOMPUTADOR = kit::rotulo(PCTLOGO, "LBLCOMPUTADOR", QString(), 5640, 7440, 3975, 375);
    for (QLabel *l : {LBLCUS, LBLUSUARIO, LBLCOMPUTADOR}) l->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);

    montarBotoes();
    tamanhoExterno(12000, 9000);
}

// Builds the menus from two tables, one of submenus with their parents and one of items. submenu
// creates a menu when it is first asked for, and its parent before it, so the table need not list
// parents first, and a submenu with no item under it is not created. The parent links must not
// form a loop, and each menu an item names must be in the submenu table, because the returned
// pointer is used at once.
void ABERTURA::montarMenus() {
    QHash<QString, QMenu *> submenus;
    int nSub = 0;
    const SubmenuPainel *subs = submenusPainel(&nSub);
    std::function<QMenu *(const QString &)> submenu = [&](const QString &nome) -> QMenu * {
        if (QMenu *m = submenus.value(nome)) return m;
        for (int i = 0; i < nSub; ++i) {
            if (QString::fromUtf8(subs[i].controle) != nome) continue;
            const QString pai = QString::fromUtf8(subs[i].pai);
            QMenu *m = pai.isEmpty() ? menuBar->addMenu(QString::fromUtf8(subs[i].legenda))
                                     : submenu(pai)->addMenu(QString::fromUtf8(subs[i].legenda));
            m->setObjectName(nome);
            m->menuAction()->setObjectName(nome);
            submenus.insert(nome, m);
            return m;
        }
        return nullptr;
    };

    int n = 0;
    const AberturaPainel *abs = aberturasPainel(&n);
    for (int i = 0; i < n; ++i) {
        const AberturaPainel &a = abs[i];
        const QString menu = QString::fromUtf8(a.menu);
        // Rows whose menu is Picture1 are buttons rather than menu items; montarBotoes lays out
        // that strip.
        if (menu == QLatin1String("Picture1")) continue;
        const QString controle = QString::fromUtf8(a.controle);
        QAction *acao = menu.isEmpty() ? menuBar->addAction(QString::fromUtf8(a.legenda))
                                       : submenu(menu)->addAction(QString::fromUtf8(a.legenda));
        acao->setObjectName(controle);
        acao->setEnabled(aberturaDisponivel(a));
        itens.insert(controle, acao);
        // A row without a screen is left unconnected, except Fim, which abrir handles by name.
        if (a.tela || controle == QLatin1String("Fim"))
            connect(acao, &QAction::triggered, this, [this, controle] { abrir(controle); });
    }
}

void ABERTURA::montarBotoes() {
    struct Lugar {
        const char *controle;
        int l, t, w, h;
        // SP_CustomBase stands for no picture: such an entry becomes a plain QPushButton, the
        // others a QToolButton with the icon above its caption.
        QStyle::StandardPixmap figura;
        // True places the button in FRAESPECIAL, false directly on Picture1; l and t count from
        // that parent's corner.
        bool noQuadro;
    };
    const Lugar lugares[] = {
        {"BTVERSAO", 240, 120, 1335, 375, QStyle::SP_CustomBase, false},
        {"BTFORMULARIOS", 120, 240, 1095, 765, QStyle::SP_FileDialogDetailedView, true},
        {"BTCALCULADORA", 120, 1080, 1095, 765, QStyle::SP_ComputerIcon, true},
        {"BTCORREIO", 120, 1920, 1095, 765, QStyle::SP_MessageBoxInformation, true},
        {"BTGERSERV", 120, 2760, 1095, 765, QStyle::SP_FileDialogListView, true},
        {"BTRCFI", 120, 3600, 1095, 765, QStyle::SP_MessageBoxQuestion, true},
        {"BTAGENDA", 120, 4440, 1095, 765, QStyle::SP_FileDialogInfoView, true},
        {"BtSair", 360, 6960, 1095, 765, QStyle::SP_DialogCloseButton, false},
    };
    for (const Lugar &l : lugares) {
        // Each name in the list above needs a row in the openings table, since caption and
        // availability are taken from it.
        const AberturaPainel *a = aberturaPainel(QString::fromUtf8(l.controle));
        QWidget *pai = l.noQuadro ? static_cast<QWidget *>(FRAESPECIAL) : Picture1;
        QAbstractButton *b;
        if (l.figura == QStyle::SP_CustomBase) {
            b = new QPushButton(QString::fromUtf8(a->legenda), pai);
        } else {
            auto *t = new QToolButton(pai);
            t->setText(QString::fromUtf8(a->legenda));
            t->setIcon(style()->standardIcon(l.figura));
            t->setIconSize(QSize(24, 24));
            t->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            b = t;
        }
        const QString controle = QString::fromUtf8(l.controle);
        b->setObjectName(controle);
        kit::colocar(b, l.l, l.t, l.w, l.h);
        // The caption whole on the button, in the panel's small face.
        if (l.figura == QStyle::SP_CustomBase) kit::caberLegenda(b);
        b->setEnabled(aberturaDisponivel(*a));
        // A push button inside a dialog is auto-default, so Enter could otherwise press this one.
        if (auto *p = qobject_cast<QPushButton *>(b)) p->setAutoDefault(false);
        botoes.insert(controle, b);
        connect(b, &QAbstractButton::clicked, this, [this, controle] { abrir(controle); });
    }
    // Tab walks the strip in the screen's own order, not in the order the
    // buttons are laid out.
    const char *ordem[] = {"BtSair",    "BTVERSAO",      "BTRCFI",        "BTAGENDA",
                           "BTGERSERV", "BTFORMULARIOS", "BTCALCULADORA", "BTCORREIO"};
    // Each call puts one button right after the one before it, so the chain is built from first to
    // last.
    for (size_t i = 1; i < std::size(ordem); ++i)
        QWidget::setTabOrder(botoes.value(QString::fromLatin1(ordem[i - 1])),
                             botoes.value(QString::fromLatin1(ordem[i])));
}

// ---- Load --------------------------------------------------------------------

void ABERTURA::Form_Load() {
    tratar("S001000", "Form_Load", [&] {
        LBLPRC = QStringLiteral("98401");
        LBLPSE = QStringLiteral("9941");
        move(0, 0);
        tamanhoExterno(12000, 9000);
        TELA_ATUAL = QStringLiteral("ABERTURA");
        m_ocioso = 0;
        // Takes the hand-over and empties the slot, so that a later panel cannot pick up stale
        // data.
        m_entrega = std::exchange(entregaLogin(), std::nullopt);
        // A hand-over made for a user other than USUARIO_ATUAL is dropped, and its values are
        // looked up afresh below.
        if (m_entrega && m_entrega->cus != USUARIO_ATUAL) m_entrega.reset();
        Timer1->start();
        TIM_A->start();
        IDENTIFICAR_FORMULARIO();
        if (!ATUALIZAR_INFOSISTEMA()) return;
        LBLCUS->setText(QString::number(USUARIO_ATUAL));
        if (!LBLCUS->text().isEmpty())
            LBLUSUARIO->setText(m_entrega ? m_entrega->nome : BUSCAR_NOME_USUARIO(LBLCUS->text().toInt()));
        DATA_SESSAO();
        QString computador;
        OBTER_NOME_COMPUTADOR(computador);
        LBLCOMPUTADOR->setText(computador);
        // The handed-over code is taken only if it belongs to this very computer name; otherwise
        // it is looked up again.
        LBLcCUDRU = m_entrega && m_entrega->computador == computador
                        ? m_entrega->cCUDRU
                        : QString::number(BUSCAR_CODIGO_COMPUTADOR(LBLCOMPUTADOR->text()));
        ATUALIZAR_ABERTURA();
        ATUALIZAR_TELAABERTA();
        setWindowTitle(QStringLiteral("KORVANDE 18 - PAINEL CONTROLE -- ") + CONFIGURACAO_SISTEMA.EMPRESA);
        // With the banner on, this title replaces the one just set, and Timer1 then rotates it so
        // that the text runs through the title bar.
        if (CONFIGURACAO_SISTEMA.SIT_MESGER == QLatin1String("S"))
            setWindowTitle(QStringLiteral(">>>>>") + agoraPainel().time().toString(QStringLiteral("HH:mm:ss")) +
                           QStringLiteral(".....") + CONFIGURACAO_SISTEMA.MENSAGER + LBLHORA->text() +
                           QStringLiteral(">>>>>"));
        GRAVAR_KORVANDE_LOG();
        m_carregado = true;
        if (VERIFICAR_CORREIO_NOVO(LBLCUS->text().toInt())) {
            TELA_ATUAL = QStringLiteral("ABERTURA");
            TELA_CHAMADORA = TELA_ATUAL;
            abrirTela(QStringLiteral("SIS_FRMCORREIO"));
        }
        // Set again after the mail screen, because TIM_A_Timer counts idle minutes only while this
        // is "SIM".
        TELA_PRONTA = QStringLiteral("SIM");
    });
}

void ABERTURA::IDENTIFICAR_FORMULARIO() {
    tratar("S001001", "IDENTIFICAR_FORMULARIO", [&] {
        LBLCMS = QStringLiteral("1");
        LBLCFS = QStringLiteral("1");
        LBLPSE = QStringLiteral("9999");
        LBLPRC = QStringLiteral("9999");
        CFS_ATUAL = LBLCFS.toInt();
        LBLcRSS = m_entrega ? m_entrega->cRSS : codigoInstalacao();
        TELA_ATUAL = QStringLiteral("ABERTURA SISTEMA");
    });
}

// Copies the installation's record into CONFIGURACAO_SISTEMA and tells whether there is one. A
// field without a value brings a message naming it and stops the copying there, yet the result is
// still true and the start-up goes on. With PAIS missing, for example, EMPRESA, CODIGO_E and
// SUPERVISOR are set, while MOEDAPADRAO, IDIOMA and LBLREDE keep what they had.
bool ABERTURA::ATUALIZAR_INFOSISTEMA() {
    bool achou = false;
    tratar("S001037", "ATUALIZAR_INFOSISTEMA", [&] {
        auto ler = [&]() -> bool {
            const std::optional<InfoSistema> info = lerInfoSistema(LBLcRSS.toInt());
            if (!info) return false;
            ConfiguracaoSistema &cfg = CONFIGURACAO_SISTEMA;
            auto campo = [&](const std::optional<QString> &valor, const char *nomeCampo, QString &destino) {
                if (!valor) {
                    MsgBox(QString::fromLatin1(SEM_INFOSISTEMA) + QString::fromLatin1(nomeCampo));
                    return false;
                }
                destino = *valor;
                return true;
            };
            // An inner lambda, so that its return leaves only the copying and not ler, which must
            // still answer true.
            [&] {
                if (!campo(info->empresa, "EMPRESA", cfg.EMPRESA)) return;
                LBLEMPRESA = cfg.EMPRESA;
                if (!campo(info->ce, "cRSS", cfg.CODIGO_E)) return;
                if (!campo(info->supervisor, "SUPERVISOR", cfg.SUPERVISOR)) return;
                if (!campo(info->pais, "PAIS", cfg.PAIS)) return;
                if (!campo(info->moeda, "MOEDAPADRAO", cfg.MOEDAPADRAO)) return;
                if (!campo(info->idioma, "IDIOMA", cfg.IDIOMA)) return;
                if (!campo(info->sitMesger, "SIT_MENSAGER", cfg.SIT_MESGER)) return;
                if (cfg.SIT_MESGER == QLatin1String("S") && !campo(info->mensager, "MENSAGER", cfg.MENSAGER)) return;
                LBLREDE = info->rede;
                // The access type the information screen shows follows the network flag.
                cfg.ACESSO = LBLREDE;
            }();
            return true;
        };
        achou = ler();
        if (achou) return;
        // No installation record: the installation wizard is shown, and when
        // it returns the panel unloads itself, ending the start-up; the next
        // run's panel reads what the wizard recorded.
        abrirPrimeiraExecucao();
        m_descarregado = true;
        descarregar();
    });
    return achou;
}

void ABERTURA::DATA_SESSAO() {
    QDateTime momento;
    // A default QDateTime is invalid, so with the network flag off the check below picks the local
    // clock and no server is asked.
    if (LBLREDE == QLatin1String("S")) momento = HoraServidor(servidorHora());
    // A server that did not answer leaves the local clock in its place.
    if (!momento.isValid()) momento = agoraPainel();
    DATA_SISTEMA = momento.date().toString(QStringLiteral("dd/MM/yyyy"));
    // The statements' date is always the local clock's, also when the
    // server's day is the one shown.
    DATA_SISTEMA_SQL = agoraPainel().date().toString(QStringLiteral("yyyy-MM-dd"));
    LBLHORA->setText(momento.time().toString(QStringLiteral("HH:mm")));
    LBLDATA->setText(DATA_SISTEMA);
}

QString ABERTURA::servidorHora() const {
    const QString s = servidorHoraInstalacao(LBLcRSS.toInt());
    return s.isEmpty() ? QString::fromLatin1(SERVIDOR_HORA_PADRAO) : s;
}

QDateTime ABERTURA::HoraServidor(const QString &servidor) {
    QString nome = servidor;
    // The name is passed on with two leading backslashes: "hora1" becomes "\\hora1", and one that
    // already has them is left alone.
    if (!nome.startsWith(QLatin1String("\\\\"))) nome.prepend(QLatin1String("\\\\"));
    const RespostaSntp r = consultarHoraServidor(nome);
    if (!r.ok) {
        MsgBox(QStringLiteral("Não foi possivel obter a hora do servidor"));
        return {};
    }
    return r.utc.toLocalTime();
}

void ABERTURA::ATUALIZAR_ABERTURA() {
    tratar("S001035", "ATUALIZAR_ABERTURA", [&] {
        banco(QStringLiteral("KORVANDE_LOG"));
        if (OPCOES_INSTALACAO.ESTOQUE == QLatin1String("FULL") && m_estadoInicio == QLatin1String("E"))
            abrirTela(QStringLiteral("SIS_FRMINICIO"));
        FECHAR_CONEXAO();
    });
}

void ABERTURA::ATUALIZAR_TELAABERTA() {
    tratar("S001039", "ATUALIZAR_TELAABERTA", [&] {
        TELA_PRONTA = QStringLiteral("SIM");
        m_ocioso = 0;
    });
}

void ABERTURA::GRAVAR_KORVANDE_LOG() {
    tratar("S001043", "GRAVAR_KORVANDE_LOG",
           [&] { korv::GRAVAR_KORVANDE_LOG(LBLCUS->text(), LBLCMS, LBLCOMPUTADOR->text()); });
}

// ---- Clock, banner, automatic exit and end of run -----------------------------------

QString ABERTURA::ScrollText(QString &texto) {
    // Moves the first character to the end: "ABC" becomes "BCA", and after as many ticks as there
    // are characters the text is back where it began. The caller's string is changed too.
    if (!texto.isEmpty()) texto = texto.mid(1) + texto.left(1);
    return texto;
}

void ABERTURA::Timer1_Timer() {
    tratar("S001034", "Timer1_Timer", [&] {
        if (CONFIGURACAO_SISTEMA.SIT_MESGER == QLatin1String("S")) {
            QString t = windowTitle();
            setWindowTitle(ScrollText(t));
        }
        // From the first tick the label shows the panel's clock with seconds, replacing the hour
        // and minute from DATA_SESSAO even where those came from the server.
        LBLHORA->setText(QLocale::system().toString(agoraPainel().time(), QStringLiteral("hh:mm:ss AP")));
    });
}

// Runs once a minute. Without input m_ocioso goes 1, 2, 3, 4 and then 99, which leaves the
// program. VigiaAtividade sets it back to 0 at any moment between two ticks, so the exit comes
// between four and five minutes after the last key, click or wheel turn.
void ABERTURA::TIM_A_Timer() {
    tratar("S001033", "TIM_A_Timer", [&] {
        // Any other value holds the count where it is; it does not set it back to 0.
        if (TELA_PRONTA != QLatin1String("SIM")) return;
        m_ocioso = m_ocioso >= 0 && m_ocioso <= 3 ? qint16(m_ocioso + 1) : qint16(99);
        if (m_ocioso == 99) BTSAIR_Click();
    });
}

void ABERTURA::BTSAIR_Click() {
    tratar("T472008", "BTSAIR_Click", [&] {
        const qint32 cus = LBLCUS->text().toInt();
        fecharSessaoNaSaida(cus);
        ENCERRAR_PROGRAMA(0);
    });
}

void ABERTURA::Fim_Click() {
    tratar("S001002", "FIM_Click", [&] { BTSAIR_Click(); });
}

void ABERTURA::BTCALCULADORA_Click() {
    tratar("S001009", "BTCALCULADORA_Click", [] {});
}

void ABERTURA::BTCORREIO_Click() { abrir(QStringLiteral("BTCORREIO")); }

// The one entry for menu items and buttons. Three controls with a handler of their own are sorted
// out first; for the rest the openings table gives the screen, and an unknown name or a row
// without a screen does nothing. tratar gets that row's own code and routine name.
void ABERTURA::abrir(const QString &controle) {
    if (controle == QLatin1String("Fim")) return Fim_Click();
    if (controle == QLatin1String("BtSair")) return BTSAIR_Click();
    if (controle == QLatin1String("BTCALCULADORA")) return BTCALCULADORA_Click();
    const AberturaPainel *a = aberturaPainel(controle);
    if (!a || !a->tela) return;
    tratar(a->local, a->rotina, [&] { executarAbertura(*a); });
}

void ABERTURA::Form_Unload() {
    tratar("S001036", "Form_Unload", [&] {
        // An empty label means the load stopped before the user was set, so there is no session to
        // close.
        if (!LBLCUS->text().isEmpty()) fecharSessaoNaSaida(LBLCUS->text().toInt());
        if (CONEXAO_BANCO) FECHAR_CONEXAO();
    });
}

void ABERTURA::closeEvent(QCloseEvent *e) {
    // Both timers stop first, so that no tick, such as the one that starts the automatic exit,
    // comes while the session is being closed.
    Timer1->stop();
    TIM_A->stop();
    Form_Unload();
    QDialog::closeEvent(e);
}

void ABERTURA::keyPressEvent(QKeyEvent *e) {
    // Escape does not close the panel: only its exit and its window's close box do.
    if (e->key() == Qt::Key_Escape) return e->ignore();
    Tela::keyPressEvent(e);
}

void abrirPainel() {
    ABERTURA &p = tela<ABERTURA>();
    // The load runs inside the constructor, so by now carregado tells whether it got through; a
    // panel that unloaded itself is not shown.
    if (!p.carregado()) return;
    mostrarModal(&p);
}

}  // namespace korv
