/*
 * Shows the program's version, update times, access type and running times on a four-page
 * information screen. The constructor builds the labels, records how long that took and calls
 * Form_Load, which sets the mode to INICIAR and starts the lifecycle of the base class. Within it,
 * identificar has to come before MOSTRAR_DADOS, which reads the LBLCMS set there. The texts in the
 * settings group "Reg" are written by setRegistroPrograma and read back when the data is shown.
 */
#include "session/painel_info.h"

#include "core/banco.h"
#include "core/catalogo.h"
#include "core/configuracoes.h"
#include "core/contexto.h"
#include "core/globais.h"
#include "platform/tabstrip.h"
#include "session/acesso_rotinas.h"
#include "session/login_versao.h"
#include "session/painel_info_dados.h"
#include "ui/kit.h"
#include "ui/registro_telas.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTime>

namespace korv {

namespace {

// Started when the program is loaded: the running time of the program.
QElapsedTimer &inicioPrograma() {
    // A function-local static is initialised on the first call only, so later calls return the
    // same running timer.
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t;
}
// Initialising this constant makes the first call to inicioPrograma during loading. Without it the
// clock would start when the screen first asks for it, and the running time would begin near zero.
const bool g_inicio = (inicioPrograma(), true);

// Whole days are dropped because QTime holds a single day: 90061 seconds leave 3661 and read
// "01:01:01".
QString duracao(qint64 segundos) { return QTime(0, 0).addSecs(int(segundos % 86400)).toString(QStringLiteral("hh:mm:ss")); }

// Seconds since the computer was started (0 when unknown).
qint64 tempoLigado() {
    QFile f(QStringLiteral("/proc/uptime"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    return qint64(f.readAll().split(' ').value(0).toDouble());
}

// Writer and reader both open the store through here, so they cannot drift apart in its
// organisation and application names.
QSettings registro() { return QSettings(QStringLiteral("KORVANDE 18"), QStringLiteral("KORVANDE 18")); }

}  // namespace

// A null string removes its key, while an empty but non-null one is stored as an empty value. Each
// argument is handled on its own, so passing null for one does not keep its old value.
void setRegistroPrograma(const QString &progName, const QString &versao) {
    QSettings s = registro();
    s.beginGroup(QStringLiteral("Reg"));
    if (progName.isNull()) s.remove(QStringLiteral("ProgName")); else s.setValue(QStringLiteral("ProgName"), progName);
    if (versao.isNull()) s.remove(QStringLiteral("Version")); else s.setValue(QStringLiteral("Version"), versao);
}

SIS_FRMINFO::SIS_FRMINFO() {
    // Started before any widget exists, so that the time covers the whole construction of the
    // screen.
    QElapsedTimer carga;
    carga.start();
    setObjectName(QStringLiteral("SIS_FRMINFO"));
    setWindowTitle(QStringLiteral("INFORMAÇOES DO SISTEMA KORVANDE"));
    setFixedSize(kit::px(6075), kit::px(3930));
    CMBSEL->hide();
    LBLSELECAO_ = kit::rotulo(this, "LBLSELECAO", QString(), 0, 0, 6015, 315);
    TABINFO = new TabStrip(this);
    TABINFO->setObjectName(QStringLiteral("TABINFO"));
    TABINFO->setGeometry(0, kit::px(360), kit::px(6015), kit::px(3495));
    // A page of the strip, with its caption in bold when it has one.
    auto quadro = [&](const char *nome, const char *aba, const char *legenda) {
        // The cast is unchecked: it holds only while kit::pagina creates a QFrame for a page with
        // moldura set.
        auto *q = static_cast<QFrame *>(kit::pagina(TABINFO, nome, QString::fromUtf8(aba), {.moldura = true}));
        if (legenda)
            kit::rotulo(q, nullptr, QString::fromUtf8(legenda), 60, 0, 3000, 240)
                ->setStyleSheet(QStringLiteral("font-weight: bold"));
        return q;
    };

    QFrame *dados = quadro("FRADADOS", "KORVANDE18", nullptr);
    LBLMAJUDA = kit::rotulo(dados, "LBLMAJUDA", QStringLiteral("Versão do Sistema "), 120, 120, 1935, 255);
    // A QLabel has no clicked signal, so eventFilter watches for the mouse release instead. The
    // member is assigned before the filter is installed because the filter compares against it.
    LBLMAJUDA->installEventFilter(this);
    LBLMAJUDA->setCursor(Qt::PointingHandCursor);
    QFont grande = font();
    grande.setPointSize(18);
    grande.setBold(true);
    LBLMAJOR = kit::rotulo(dados, "LBLMAJOR", QString(), 120, 360, 495, 495);
    LBLMINOR = kit::rotulo(dados, "LBLMINOR", QString(), 600, 360, 375, 495);
    LBLREVISION = kit::rotulo(dados, "LBLREVISION", QString(), 960, 360, 1095, 495);
    for (QLabel *l : {LBLMAJOR, LBLMINOR, LBLREVISION}) l->setFont(grande);
    kit::rotulo(dados, nullptr, QStringLiteral("  Banco Dados -MYSQL"), 2040, 120, 2175, 255);
    kit::rotulo(dados, nullptr, QStringLiteral("5.5-025"), 2040, 360, 2175, 495)->setFont(grande);
    kit::rotulo(dados, nullptr, QStringLiteral("Relatorios "), 4200, 120, 1455, 255);
    kit::rotulo(dados, nullptr, QStringLiteral("30"), 4200, 360, 1455, 495)->setFont(grande);
    LBLDATAKORVANDE = kit::rotulo(dados, "LBLDATAKORVANDE", QStringLiteral("ATUALIZAÇÃO DO SISTEMA"), 120, 960, 3615, 255);
    LBLINFOSISTEMA = kit::rotulo(dados, "LBLINFOSISTEMA", QString(), 120, 1200, 3615, 255);
    kit::rotulo(dados, nullptr, QStringLiteral("ACESSO"), 3840, 960, 1455, 255);
    LBLTIPO = kit::rotulo(dados, "LBLTIPO", QString(), 3840, 1200, 1455, 255);
    kit::rotulo(dados, "LBL", QStringLiteral("UTC"), 120, 1560, 975, 375);
    LBLUTC = kit::rotulo(dados, "LBLUTC", QString(), 1080, 1560, 4215, 375);
    BTOK = kit::botao(dados, "BTOK", QStringLiteral("OK"), 3720, 2280, 1695, 435, {.autoDefault = std::nullopt});
    connect(BTOK, &QPushButton::clicked, this, [this] { BTOK_Click(); });

    QFrame *sisop = quadro("FRASISOP", "Sis Operacional", "Sistema Operacional");
    const char *titulos[] = {"Sistema Operacional", "VERSAOSIS", "USUARIO", "COMPANY"};
    // The three arrays run in parallel, and the pointers to members let the loop store each new
    // label in its own field. An entry added to one array needs its partner in the others and a
    // higher loop bound. Each value sits 240 below its caption: for i = 2 they are at 1560 and
    // 1800.
    QLabel **valores[] = {&LBLSISTEMAOPERACIONAL, &LBLVERSAOSIS, &LBLUSUARIOPC, &LBLCOMPANY};
    const char *nomes[] = {"LBLSISTEMAOPERACIONAL", "LBLVERSAOSIS", "LBLUSUARIOPC", "LBLCOMPANY"};
    for (int i = 0; i < 4; ++i) {
        kit::rotulo(sisop, nullptr, QString::fromUtf8(titulos[i]), 120, 360 + 600 * i, 3615, 255);
        *valores[i] = kit::rotulo(sisop, nomes[i], QString(), 120, 600 + 600 * i, 3615, 255);
    }

    QFrame *atual = quadro("FRAATUALIZACAO", "Atualização", "Atualização do Sistema");
    const char *grupos[] = {"DATA E HORA DA ATUALIZAÇÃO-SISTEMA", "DATA E HORA DA ATUALIZAÇÃO-BANCO DE DADOS",
                            "DATA E HORA DA ATUALIZAÇÃO-RELATORIOS"};
    // Two entries per group, first the SISTEMA line and then the COMPUTADOR line, in the order of
    // grupos. Group g takes entries 2g and 2g + 1: for g = 1 the heading is at 1080, and
    // LBLDATAHORA_ATUALIZACAO_BCO and LBLDATAHORA_ATUALIZACAO_BCOPC follow at 1320 and 1560.
    QLabel **linhas[] = {&LBLDATAHORA_ATUALIZACAO_SISTEMA, &LBLDATAHORA_ATUALIZACAO_SISTEMA_PC,
                         &LBLDATAHORA_ATUALIZACAO_BCO,     &LBLDATAHORA_ATUALIZACAO_BCOPC,
                         &LBLDATAHORA_ATUALIZACAO_RELATORIO, &LBLDATAHORA_ATUALIZACAO_RELATORIOPC};
    const char *nomesLinhas[] = {"LBLDATAHORA_ATUALIZACAO_SISTEMA", "LBLDATAHORA_ATUALIZACAO_SISTEMA_PC",
                                 "LBLDATAHORA_ATUALIZACAO_BCO",     "LBLDATAHORA_ATUALIZACAO_BCOPC",
                                 "LBLDATAHORA_ATUALIZACAO_RELATORIO", "LBLDATAHORA_ATUALIZACAO_RELATORIOPC"};
    for (int g = 0; g < 3; ++g) {
        const int topo = 240 + 840 * g;
        kit::rotulo(atual, nullptr, QString::fromUtf8(grupos[g]), 120, topo, 5000, 255);
        kit::rotulo(atual, nullptr, QStringLiteral("SISTEMA"), 240, topo + 240, 1600, 255);
        kit::rotulo(atual, nullptr, QStringLiteral("COMPUTADOR"), 240, topo + 480, 1600, 255);
        *linhas[2 * g] = kit::rotulo(atual, nomesLinhas[2 * g], QString(), 1920, topo + 240, 3400, 255);
        *linhas[2 * g + 1] = kit::rotulo(atual, nomesLinhas[2 * g + 1], QString(), 1920, topo + 480, 3400, 255);
    }
    kit::rotulo(atual, nullptr, QStringLiteral("Para Mais Informaçoes - Consulte o Painel de AJUDA "), 120, 2640, 5000, 255);

    QFrame *det = quadro("FRADETALHES", "+Detalhes", nullptr);
    kit::rotulo(det, nullptr, QStringLiteral("COMPUTADOR"), 120, 120, 5415, 255)->setAlignment(Qt::AlignCenter);
    LBLCOMPUTADOR = kit::rotulo(det, "LBLCOMPUTADOR", QString(), 120, 360, 5415, 255);
    LBLCOMPUTADOR->setAlignment(Qt::AlignCenter);
    const char *detalhes[] = {"RAM", "PC TIME", "SysTime", "Total Registro", "Total Log", "LoadTime"};
    // Same parallel scheme as on the operating-system page, but with caption and value side by
    // side and rows 360 apart; the last row, LoadTime, is at 2520.
    QLabel **valDet[] = {&LBLRAM, &LBLPcTime, &LBLSysTime, &LBLTotalRegs, &LBLTotalLogs, &LBLLoadTime};
    const char *nomesDet[] = {"LBLRAM", "LBLPcTime", "LBLSysTime", "LBLTotalRegs", "LBLTotalLogs", "LBLLoadTime"};
    for (int i = 0; i < 6; ++i) {
        kit::rotulo(det, nullptr, QString::fromLatin1(detalhes[i]), 120, 720 + 360 * i, 1300, 255);
        *valDet[i] = kit::rotulo(det, nomesDet[i], QString(), 1440, 720 + 360 * i, 4000, 255);
    }
    // The four tabs stand whole in the strip, in a smaller face where this
    // computer's font is wider.
    if (auto *abas = TABINFO->findChild<QTabBar *>()) {
        QFont f = abas->font();
        // The size hint is read again on each pass because it changes with the font. The first
        // pass sets the current size, the next ones go down by half a point, and the loop gives up
        // below 6 points even if the tabs are still too wide. A font sized in pixels reports -1
        // here and is left alone.
        for (qreal pt = f.pointSizeF(); pt >= 6 && abas->sizeHint().width() > TABINFO->width(); pt -= 0.5) {
            f.setPointSizeF(pt);
            abas->setFont(f);
        }
    }
    // Taken before Form_Load, so that the lifecycle it starts finds the load time already set.
    m_carga = carga.elapsed();
    Form_Load();
}

void SIS_FRMINFO::Form_Load() {
    tratar("S565000", "Form_Load", [&] {
        TELA_ATUAL = QStringLiteral("INFO");
        // The mode must be set before INICIAR_TELA, since MOSTRAR_OBJETOS does nothing under
        // another one.
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

// Maps a lifecycle step to its error location. A routine that is not in the table gives an empty
// string; MOSTRAR_DADOS and the click handlers pass their codes straight to tratar instead.
QString SIS_FRMINFO::localDe(const QString &rotina) const {
    static const QHash<QString, QString> locais{{QStringLiteral("IDENTIFICAR_FORMULARIO"), QStringLiteral("S565001")},
                                                {QStringLiteral("INICIAR_TELA"), QStringLiteral("S565002")},
                                                {QStringLiteral("MOSTRAR_OBJETOS"), QStringLiteral("S565003")}};
    return locais.value(rotina);
}

void SIS_FRMINFO::identificar() {
    passoDoCiclo("IDENTIFICAR_FORMULARIO", [&] {
        LBLCFS = QString::number(numeroFormulario());
        // MOSTRAR_DADOS turns this text back into a number for both update-time lookups.
        LBLCMS = QStringLiteral("1");
        const IdentidadeFormulario id = BUSCAR_IDENTIDADE_FORMULARIO(numeroFormulario());
        // LBLSELECAO is the text and LBLSELECAO_ the visible label, so a new name has to be copied
        // across to appear.
        LBLSELECAO = id.nomeProcedimento;
        LBLPRC = QString::number(id.prc);
        LBLSELECAO_->setText(LBLSELECAO);
    });
}

void SIS_FRMINFO::MOSTRAR_DADOS() {
    tratar("S565005", "MOSTRAR_DADOS", [&] {
        // Date and time come from one reading; two separate readings could fall on either side of
        // midnight and show a wrong day.
        const QDateTime agora = QDateTime::currentDateTime();
        LBLUTC->setText(FORMATAR_DATAHORA_UTC(agora.date().toString(QStringLiteral("dd/MM/yyyy")),
                                              agora.time().toString(QStringLiteral("HH:mm:ss"))));
        // Without a panel context a default RotulosSessao stands in, so the page is still filled.
        const RotulosSessao painel = contextoPainel().value_or(RotulosSessao{});
        LBLCOMPUTADOR->setText(painel.LBLCOMPUTADOR);
        const Versao v = versaoPrograma();
        LBLMAJOR->setText(QString::number(v.maior));
        LBLMINOR->setText(QString::number(v.menor));
        LBLREVISION->setText(QString::number(v.rev));
        LBLINFOSISTEMA->setText(QStringLiteral("KORVANDE 18 - ") + v.texto());
        QSettings s = registro();
        s.beginGroup(QStringLiteral("Reg"));
        // A missing key reads as an empty string, which leaves just the fixed text between the two
        // values.
        LBLVERSAOSIS->setText(s.value(QStringLiteral("ProgName")).toString() + QStringLiteral("Versão KORVANDE18") +
                              s.value(QStringLiteral("Version")).toString());
        // Both running times are computed at this moment and stay as they are until MOSTRAR_DADOS
        // runs again.
        LBLPcTime->setText(QStringLiteral("Computador ligado há: ") + duracao(tempoLigado()));
        LBLSysTime->setText(QStringLiteral("Programa executando há: ") + duracao(inicioPrograma().elapsed() / 1000));
        LBLLoadTime->setText(QStringLiteral("Tempo de carregamento: ") + QString::number(m_carga) + QStringLiteral("ts"));

        // The first lookup goes by version and LBLCMS alone; the second also takes the panel's
        // LBLcCUDRU, to narrow it to this computer.
        LBLDATAHORA_ATUALIZACAO_SISTEMA->setText(atualizacaoVersaoModulo(v.maior, v.menor, v.rev, LBLCMS.toInt()));
        LBLDATAHORA_ATUALIZACAO_SISTEMA_PC->setText(
            atualizacaoVersaoComputador(v.maior, v.menor, v.rev, LBLCMS.toInt(), painel.LBLcCUDRU.toInt()));
    });
}

void SIS_FRMINFO::MOSTRAR_OBJETOS() {
    if (LBLPROCESSO != QLatin1String("INICIAR")) return;
    TABINFO->setTab(0);
    // Any value other than exactly "S", an empty one included, is shown as LOCAL.
    LBLTIPO->setText(CONFIGURACAO_SISTEMA.ACESSO == QLatin1String("S") ? QStringLiteral("REDE")
                                                                      : QStringLiteral("LOCAL"));
}

void SIS_FRMINFO::BTOK_Click() {
    tratar("S565004", "BTOK_Click", [&] { descarregar(); });
}

void SIS_FRMINFO::LBLMAJUDA_Click() {
    tratar("S565005", "LBLMAJUDA_Click ", [&] {
        // The level is looked up at each click, not kept from when the screen was built. The test
        // is for equality, so a level above 5 is turned away like one below it, and in that case
        // the click does nothing visible.
        const RotulosSessao painel = contextoPainel().value_or(RotulosSessao{});
        // The developer console is for level 5 only (the console checks again).
        if (BUSCAR_NIVEL_SENHA(painel.LBLCUS.toInt()) == 5) abrirTela(QStringLiteral("SIS_FRMAJUDA_PROGRAMADOR"));
    });
}

bool SIS_FRMINFO::eventFilter(QObject *o, QEvent *e) {
    // The type is tested but not the button, so a release of any mouse button counts. Returning
    // true ends the event here; everything else goes on to the base class.
    if (o == LBLMAJUDA && e->type() == QEvent::MouseButtonRelease) {
        LBLMAJUDA_Click();
        return true;
    }
    return Tela::eventFilter(o, e);
}

}  // namespace korv
