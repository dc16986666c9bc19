/*
 * Builds and runs a maintenance console open to users of level 5 only. The constructor creates
 * every page and frame, many stacked on the same spot, wires the signals and ends in Form_Load,
 * which refuses other levels or starts the screen. The mode text in LBLPROCESSO drives the rest:
 * choosing an option usually sets it and calls INICIAR_TELA, CARREGAR_COMBO fills the lists that
 * mode needs, and MOSTRAR_OBJETOS hides everything and then shows that mode's page. Saving runs
 * the checks, reads the level again, calls the writer for the option still selected in CMBSEL and
 * returns to the start mode. Failures pass through wrappers that record the routine name and
 * report it.
 */
#include "devtools/programador_tela.h"

#include "core/banco.h"
#include "core/contador_geral.h"
#include "core/contexto.h"
#include "core/globais.h"
#include "core/selo.h"
#include "devtools/login_ftp.h"
#include "devtools/pagina_ftp.h"
#include "devtools/pagina_reparos.h"
#include "devtools/programador_dados.h"
#include "devtools/repair/executor.h"
#include "devtools/repair/registro.h"
#include "platform/area_trabalho.h"
#include "platform/dialogs.h"
#include "session/acesso_rotinas.h"
#include "ui/kit.h"
#include "ui/registro_telas.h"

#include <QDate>
#include <QFile>
#include <QKeyEvent>
#include <QStyle>
#include <QUrl>

namespace korv {

using namespace devtools;
using namespace kit;

namespace {

const QString KORVANDE = QStringLiteral("KORVANDE");

// The caller's text goes in unchanged, trailing spaces included: "AJUSTAR_GRIDDADOS " gives
// "...PROGRAMADOR -AJUSTAR_GRIDDADOS  INFORME AO SUPERVISOR !", with two spaces before INFORME.
QString erroProgramador(const char *meio) {
    return QStringLiteral("ERRO DE SISTEMA  ATENÇÃO !! ANOTE O ERRO PROGRAMADOR -") + QString::fromUtf8(meio) +
           QStringLiteral(" INFORME AO SUPERVISOR !");
}

// Exact comparison, so case and accents count: "CORRECAO" does not equal "CORREÇÃO". The option
// texts tested with it must be spelled just as the lists show them.
bool eh(const QString &texto, const char16_t *fixo) { return texto == QStringView(fixo); }

// Replaces the items and leaves nothing chosen. Adding items to an empty combo makes Qt select the
// first one, so without the -1 a list would open with a choice that nobody made, and the checks
// for an empty text would pass.
void encher(QComboBox *c, const QStringList &itens) {
    c->clear();
    c->addItems(itens);
    c->setCurrentIndex(-1);
    if (c->isEditable()) c->setEditText(QString());
}

// Drops the choice but keeps the items. On an editable combo only the text is cleared and the
// current index may stay where it was, so callers must read currentText() and not the index.
void esvaziar(QComboBox *c) {
    if (c->isEditable()) c->setEditText(QString());
    else c->setCurrentIndex(-1);
}

}  // namespace

// Kept apart from the table in CMBSEL_Click_Opcao, which compares against it after the table has
// found no match.
const QString SIS_FRMAJUDA_PROGRAMADOR::OPCAO_ATUALIZACAO = QStringLiteral("ATUALIZAÇÃO DO SISTEMA");

SIS_FRMAJUDA_PROGRAMADOR::SIS_FRMAJUDA_PROGRAMADOR() {
    setObjectName(QStringLiteral("SIS_FRMAJUDA_PROGRAMADOR"));
    setWindowTitle(QStringLiteral("ACESSO AO PROGRAMA"));

    // The file transfer page lies beneath the tab strip and the grid.
    m_ftp = new PaginaFtp(this);

    BTCMER = botao(this, "BTCMER", QStringLiteral("Relatorio\nCMER"), 5400, 0, 1000, 1000);
    // The caption holds a line break, so the accessible name gives the same words on one line.
    // BTPROJETO gets one for the same reason.
    BTCMER->setAccessibleName(QStringLiteral("Relatorio CMER"));
    BTIMPRIMIR = botao(this, "BTIMPRIMIR", QStringLiteral("Im&primir"), 6480, 0, 1000, 1000);
    // This button and the next four share one position, so at most one of them should be visible
    // at a time. MOSTRAR_BOTOES hides all five before a mode shows what it needs.
    BtExcluir = botao(this, "BtExcluir", QStringLiteral("&Excluir"), 7560, 0, 1000, 1000);
    BtAlterar = botao(this, "BtAlterar", QStringLiteral("&Alterar"), 7560, 0, 1000, 1000);
    BtLocal = botao(this, "BtLocal", QStringLiteral("&Localizar"), 7560, 0, 1000, 1000);
    BTPROJETO = botao(this, "BTPROJETO", QStringLiteral("NEW\nPROJETO"), 7560, 0, 1000, 1000);
    BTPROJETO->setAccessibleName(QStringLiteral("NEW PROJETO"));
    BTATUA = botao(this, "BTATUA", QStringLiteral("ATUA"), 7560, 0, 1000, 1000);
    BtSalvar = botao(this, "BtSalvar", QStringLiteral("&Salvar"), 8640, 0, 1000, 1000);
    // Same place as BtSair: the start mode shows BtSair, and mostrarPaginas shows BtCancelar in
    // the other modes.
    BtCancelar = botao(this, "BtCancelar", QStringLiteral("&Cancelar"), 9720, 0, 1000, 1000);
    BtSair = botao(this, "BtSair", QStringLiteral("&Sair"), 9720, 0, 1000, 1000);
    BTAJUDA = botao(this, "BTAJUDA", QStringLiteral("AJUDA"), 10800, 0, 1000, 1000);
    // Its own routine: the screens' shared help sets the context first.
    BTAJUDA->setProperty("semAjuda", true);

    FRAOPCAO = quadro(this, "FRAOPCAO", QStringLiteral("SELECIONE"), 120, 1080, 11685, 1440);
    // The option list already exists at this point and is only moved into the frame. From here on
    // its position counts from the frame's corner, and it is hidden and shown together with the
    // frame.
    CMBSEL->setParent(FRAOPCAO);
    colocar(CMBSEL, 240, 360, 5400, 375);
    LBLAJUDA = rotulo(FRAOPCAO, "LBLAJUDA", QString(), 5880, 360, 5600, 375);
    // This combo and the two widgets after it lie over the area of FRAOPCAO, and CMBFILTROFORM and
    // FRAVERSAO start at the same x. They rely on mostrarPaginas to keep the wrong ones out of
    // view.
    CMBOPCAO = combo(this, "CMBOPCAO", 240, 1200, 4500, 375);
    CMBFILTROFORM = combo(this, "CMBFILTROFORM", 4920, 1200, 4500, 375);
    FRAVERSAO = quadro(this, "FRAVERSAO", QString(), 4920, 1080, 6885, 600);
    rotulo(FRAVERSAO, nullptr, QStringLiteral("VERSÃO:"), 120, 180, 1000, 300);
    LBLVERBCO = rotulo(FRAVERSAO, "LBLVERBCO", QString(), 1200, 180, 1800, 300);
    rotulo(FRAVERSAO, nullptr, QStringLiteral("DATA:_"), 3240, 180, 900, 300);
    LBLDATABCO = rotulo(FRAVERSAO, "LBLDATABCO", QString(), 4200, 180, 1800, 300);

    TABGERAL = new TabStrip(this);
    TABGERAL->setObjectName(QStringLiteral("TABGERAL"));
    colocar(TABGERAL, 120, 2640, 11685, 5895);
    QWidget *atualizacao = new QWidget, *bancoDados = new QWidget, *cadastros = new QWidget;
    // The order of these calls fixes the numbers that mostrarAbaGeral receives: 0 for ATUALIZAÇÃO,
    // 1 for BANCO DE DADOS and 2 for CADASTROS. A tab inserted before another shifts them.
    TABGERAL->addTab(atualizacao, QStringLiteral("ATUALIZAÇÃO"));
    TABGERAL->addTab(bancoDados, QStringLiteral("BANCO DE DADOS"));
    TABGERAL->addTab(cadastros, QStringLiteral("CADASTROS"));
    // The page gets a function and not the two texts, so it reads LBLPSE and LBLPRC as they are
    // when it asks, not as they were during construction.
    m_reparos = new PaginaReparos(atualizacao, [this] { return std::pair<QString, QString>(LBLPSE, LBLPRC); });

    // Change log entry.
    FRABANCODADOS = quadro(bancoDados, "FRABANCODADOS", QStringLiteral("BANCO DE DADOS"), 120, 120, 11300, 5100);
    FRAACAO = quadro(FRABANCODADOS, "FRAACAO", QStringLiteral("AÇÃO"), 120, 300, 5400, 1200);
    rotulo(FRAACAO, nullptr, QStringLiteral("AÇÃO"), 120, 300, 1000, 300);
    CMBACAO = combo(FRAACAO, "CMBAÇÃO", 1200, 240, 4050, 375);
    rotulo(FRAACAO, nullptr, QStringLiteral("MODULO"), 120, 720, 1000, 300);
    CMBMODULO = combo(FRAACAO, "CMBMODULO", 1200, 660, 2400, 375, {.editavel = true});
    FRATABELAEXIST = quadro(FRABANCODADOS, "FRATABELAEXIST", QStringLiteral("TABELAS"), 5640, 300, 5520, 1200);
    CMBTABELA = combo(FRATABELAEXIST, "CMBTABELA", 120, 360, 5250, 375, {.editavel = true});
    // The two options one above the other: side by side their captions do
    // not fit the frame at the screen font. The frame is shown only for a
    // new table, when the changes frame beneath it is hidden.
    FRANOVATABELA = quadro(FRABANCODADOS, "FRANOVATABELA", QStringLiteral("INFORME O NOME DA NOVA TABELA"), 5640, 300,
                           5520, 1500);
    TXTNOVATABELA = caixa(FRANOVATABELA, "TXTNOVATABELA", 120, 300, 5250, 375);
    OPTS = opcao(FRANOVATABELA, "OPTS", QStringLiteral("PERMITE DELETAR A TABELA"), 120, 750, 5250, 315);
    // Starts checked so that a new entry means "no delete" until the user says otherwise.
    // LIMPAR_CAMPOS puts it back to this state.
    OPTN = opcao(FRANOVATABELA, "OPTN", QStringLiteral("NÃO PERMITE DELETAR TABELA"), 120, 1095, 5250, 315,
                 {.marcada = true});
    FRAMUDANCA = quadro(FRABANCODADOS, "FRAMUDANCA", QStringLiteral("MUDANÇAS NA TABELA"), 120, 1620, 11040, 1500);
    TXTRESUMO = new QPlainTextEdit(FRAMUDANCA);
    TXTRESUMO->setObjectName(QStringLiteral("TXTRESUMO"));
    colocar(TXTRESUMO, 120, 300, 10800, 1080);
    rotulo(FRABANCODADOS, nullptr, QStringLiteral("DETALHES"), 120, 3240, 1500, 300);
    TXTDETALHES = new QPlainTextEdit(FRABANCODADOS);
    TXTDETALHES->setObjectName(QStringLiteral("TXTDETALHES"));
    colocar(TXTDETALHES, 120, 3540, 11040, 1400);

    // Service-order lists.
    FRADELETAR = quadro(bancoDados, "FRADELETAR", QString(), 120, 120, 11300, 1000);
    rotulo(FRADELETAR, nullptr, QStringLiteral("PARTNUMBER"), 120, 360, 1400, 300);
    TXTPARTNUMBER = caixa(FRADELETAR, "TXTPARTNUMBER", 1560, 300, 3000, 375);
    rotulo(FRADELETAR, nullptr, QStringLiteral("CTRLINTERNO"), 4800, 360, 1500, 300);
    TXTCTRLI = caixa(FRADELETAR, "TXTCTRLI", 6360, 300, 2400, 375);
    BTINCLUIRIT = botao(FRADELETAR, "BTINCLUIRIT", QString(), 9000, 240, 600, 495);
    BTINCLUIRIT->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    // eventFilter sees this field's keys first: it can drop a character, treats Enter as a command
    // and notices when the focus leaves.
    TXTCTRLI->installEventFilter(this);

    // Correction entry.
    FRACORRECAO = quadro(cadastros, "FRACORRECAO", QStringLiteral("CORREÇÃO DE FORMULARIO"), 120, 120, 11300, 5100);
    FRAMOD1 = quadro(FRACORRECAO, "FRAMOD1", QStringLiteral("MODULO"), 120, 300, 5400, 900);
    CMBMOD1 = combo(FRAMOD1, "CMBMOD1", 120, 300, 4200, 375, {.editavel = true});
    LBLMOD1 = rotulo(FRAMOD1, "LBLMOD1", QString(), 4440, 330, 840, 300);
    FRAFORM1 = quadro(FRACORRECAO, "FRAFORM1", QStringLiteral("FORMULARIO"), 5640, 300, 5520, 900);
    CMBFORM1 = combo(FRAFORM1, "CMBFORM1", 120, 300, 4320, 375, {.editavel = true});
    LBLFORM1 = rotulo(FRAFORM1, "LBLFORM1", QString(), 4560, 330, 840, 300);
    rotulo(FRACORRECAO, nullptr, QStringLiteral("DEFEITOS MAIS COMUN"), 120, 1380, 2400, 300);
    CMBERROC = combo(FRACORRECAO, "CMBERROC", 2520, 1320, 5000, 375, {.editavel = true});
    Label8 = rotulo(FRACORRECAO, "Label8", QStringLiteral("DATA REVISÃO"), 7800, 1380, 3000, 300);
    Label8->setCursor(Qt::PointingHandCursor);
    // A label has no clicked signal, so the event filter turns a mouse release on it into
    // Label8_Click. The hand cursor tells the user that it reacts.
    Label8->installEventFilter(this);
    TXTCORRECAO = new QPlainTextEdit(FRACORRECAO);
    TXTCORRECAO->setObjectName(QStringLiteral("TXTCORRECAO"));
    colocar(TXTCORRECAO, 120, 1800, 11040, 3100);

    // Form register.
    FRAFORMULARIO = quadro(cadastros, "FRAFORMULARIO", QStringLiteral("CADASTRO DE FORMULARIOS"), 120, 120, 11300, 2400);
    rotulo(FRAFORMULARIO, nullptr, QStringLiteral("NOME DO FORMULARIO"), 120, 360, 2600, 300);
    TXTNOMEFORM = caixa(FRAFORMULARIO, "TXTNOMEFORM", 120, 660, 6000, 375);
    rotulo(FRAFORMULARIO, nullptr, QStringLiteral("NOME DO MODULO"), 120, 1200, 2600, 300);
    CMBMODULO2 = combo(FRAFORMULARIO, "CMBMODULO2", 120, 1500, 6000, 375, {.editavel = true});
    rotulo(FRAFORMULARIO, nullptr, QStringLiteral("CODIGO"), 6480, 360, 1500, 300);
    LBLCODFFORM1 = rotulo(FRAFORMULARIO, "LBLCODFFORM1", QString(), 6480, 720, 1500, 300);
    LBLCODMOD2 = rotulo(FRAFORMULARIO, "LBLCODMOD2", QString(), 6480, 1560, 1500, 300);

    GRIDDADOS = grade(this, "GRIDDADOS", 120, 2640, 11685, 5655);

    FRADETALHE = quadro(this, "FRADETALHE", QStringLiteral("CORREÇÃO ESCOLHIDA"), 120, 1680, 11685, 1620);
    LBLDETFORM = rotulo(FRADETALHE, "LBLDETFORM", QString(), 120, 300, 11400, 300);
    LBLDETERRO = rotulo(FRADETALHE, "LBLDETERRO", QString(), 120, 660, 11400, 900);
    LBLDETERRO->setWordWrap(true);
    LBLDETERRO->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    FRAESTATISTICA = quadro(this, "FRAESTATISTICA", QStringLiteral("ESTATISTICA"), 120, 7860, 8400, 660);
    rotulo(FRAESTATISTICA, nullptr, QStringLiteral("QTE ERRO"), 120, 300, 1200, 300);
    LBLQTDERRO = rotulo(FRAESTATISTICA, "LBLQTDERRO", QString(), 1380, 300, 1000, 300);
    rotulo(FRAESTATISTICA, nullptr, QStringLiteral("QTE IMPL"), 2640, 300, 1200, 300);
    LBLQTDIMPL = rotulo(FRAESTATISTICA, "LBLQTDIMPL", QString(), 3900, 300, 1000, 300);
    rotulo(FRAESTATISTICA, nullptr, QStringLiteral("QTE P/CORRIGIR"), 5160, 300, 1900, 300);
    LBLQTDCORRE = rotulo(FRAESTATISTICA, "LBLQTDCORRE", QString(), 7080, 300, 1000, 300);

    // The casts give the braced list a single element type. Without them the range-for could not
    // deduce one from the different widget classes.
    for (QWidget *w : {static_cast<QWidget *>(FRAESTATISTICA), static_cast<QWidget *>(FRADETALHE),
                       static_cast<QWidget *>(CMBFILTROFORM), static_cast<QWidget *>(FRAVERSAO)})
        w->hide();

    // The combos use activated, which Qt emits only for a choice made by the user. Filling or
    // emptying a list in code therefore starts no handler; with currentIndexChanged, encher and
    // esvaziar would trigger them.
    connect(CMBOPCAO, &QComboBox::activated, this, [this](int) { CMBOPCAO_Click(); });
    connect(CMBFILTROFORM, &QComboBox::activated, this, [this](int) { CMBFILTROFORM_Click(); });
    connect(BtSalvar, &QPushButton::clicked, this, [this] { BtSalvar_Click(); });
    connect(BtCancelar, &QPushButton::clicked, this, [this] { BTCANCELAR_Click(); });
    connect(BtSair, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });
    connect(BTATUA, &QPushButton::clicked, this, [this] { BTATUA_Click(); });
    connect(BTAJUDA, &QPushButton::clicked, this, [this] { BTAJUDA_Click(); });
    connect(BTCMER, &QPushButton::clicked, this, [this] { BTCMER_Click(); });
    connect(BtExcluir, &QPushButton::clicked, this, [this] { BtExcluir_Click(); });
    connect(BTIMPRIMIR, &QPushButton::clicked, this, [this] { BTIMPRIMIR_Click(); });
    connect(GRIDDADOS, &FlexGrid::Click, this, [this] { GRIDDADOS_Click(); });
    connect(CMBERROC, &QComboBox::activated, this, [this](int) { CMBERROC_Click(); });
    connect(CMBMOD1, &QComboBox::activated, this, [this](int) { CMBMOD1_Click(); });
    connect(CMBFORM1, &QComboBox::activated, this, [this](int) { CMBFORM1_Click(); });
    connect(CMBMODULO2, &QComboBox::activated, this, [this](int) { CMBMODULO2_Click(); });
    connect(CMBACAO, &QComboBox::activated, this, [this](int) { CMBACAO_Click(); });
    connect(BTINCLUIRIT, &QPushButton::clicked, this, [this] { BTINCLUIRIT_Click(); });

    // Must stay last: it leads to INICIAR_TELA and the page switching, which touch the widgets
    // created above.
    Form_Load();
}

SIS_FRMAJUDA_PROGRAMADOR::~SIS_FRMAJUDA_PROGRAMADOR() = default;

// ---- Failure handlers ------------------------------------------------------------

QString SIS_FRMAJUDA_PROGRAMADOR::localDe(const QString &rotina) const {
    // Only these two routines bring a location code of their own. For another name the answer is
    // LOCAL_ERRO as it stands, so the code may come from a routine that ran earlier.
    if (rotina == QLatin1String("INICIAR_TELA")) return QStringLiteral("PRG001");
    if (rotina == QLatin1String("IDENTIFICAR_FORMULARIO")) return QStringLiteral("S092001");
    return LOCAL_ERRO;  // the location code keeps its last value
}

QString SIS_FRMAJUDA_PROGRAMADOR::nomeRecordado(const QString &rotina) const {
    // A failure in MOSTRAR_OBJETOS is recorded under INICIAR_TELA; other names pass unchanged.
    // MOSTRAR_BOTOES passes that same name itself, so both steps show up as one routine in a
    // report.
    return rotina == QLatin1String("MOSTRAR_OBJETOS") ? QStringLiteral("INICIAR_TELA") : rotina;
}

QString SIS_FRMAJUDA_PROGRAMADOR::localDaRotina(const QString &rotina) const { return localDe(rotina); }

// Runs a body and reports what it throws, without touching LOCAL_ERRO. The exception ends here, so
// the caller goes on after the call as if the body had returned.
void SIS_FRMAJUDA_PROGRAMADOR::semLocal(const char *rotina, const std::function<void()> &f) {
    try {
        f();
    } catch (const ProgramaEncerrado &) {
        // ProgramaEncerrado must pass through. The catch-all below would otherwise swallow it and
        // report it as an ordinary error.
        throw;
    } catch (...) {
        ROTINA_ERRO = QString::fromUtf8(rotina);
        TRATAR_ERRO(LBLPSE, LBLPRC);
    }
}

// Works like semLocal but first shows the routine's own message, so the user sees that text before
// TRATAR_ERRO does its part.
void SIS_FRMAJUDA_PROGRAMADOR::comAviso(const char *rotina, const QString &mensagem, const std::function<void()> &f) {
    try {
        f();
    } catch (const ProgramaEncerrado &) {
        throw;
    } catch (...) {
        MsgBox(mensagem, Botoes::Ok, Icone::Critico, QStringLiteral("ATENÇÃO"));
        ROTINA_ERRO = QString::fromUtf8(rotina);
        TRATAR_ERRO(LBLPSE, LBLPRC);
    }
}

// Reads the user code and its level afresh on each call and stores nothing, so Form_Load and
// BtSalvar_Click each judge the state of that moment.
bool SIS_FRMAJUDA_PROGRAMADOR::nivelCinco() const {
    const auto ctx = contextoPainel();
    bool ok = false;
    // The user code as the console's opener reads it (32-bit).
    const qint32 cus = ctx ? ctx->LBLCUS.toInt(&ok) : 0;
    // ok stays false when there is no context or the code is not a 32-bit number, for example an
    // empty text or "3000000000". The && then skips the level lookup, and the answer is no.
    return ok && BUSCAR_NIVEL_SENHA(cus) == 5;
}

// ---- Life cycle ------------------------------------------------------------------------

void SIS_FRMAJUDA_PROGRAMADOR::Form_Load() {
    tratar("S005000", "Form_Load", [this] {
        move(0, 0);
        tamanhoExterno(12000, 9000);
        // Level 5 only: another level closes the console at once.
        if (!nivelCinco()) {
            // This runs inside the constructor, before the window is shown, so the refusal is also
            // remembered in m_negado for showEvent. INICIAR_TELA is skipped, and no page is
            // prepared.
            m_negado = true;
            descarregar();
            return;
        }
        // Both texts are set before INICIAR_TELA because the screen routines pick lists, buttons
        // and pages from LBLPROCESSO.
        LBLFORMULARIO = QStringLiteral("PROGRAMADOR");
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void SIS_FRMAJUDA_PROGRAMADOR::showEvent(QShowEvent *e) {
    TelaCiclo::showEvent(e);
    // The reject is queued, not called directly, so it runs once the show event has finished and
    // the event loop is turning. A dialog closed before it is shown could still appear afterwards.
    if (m_negado) QMetaObject::invokeMethod(this, [this] { reject(); }, Qt::QueuedConnection);
}

// The options are offered with no option chosen.
void SIS_FRMAJUDA_PROGRAMADOR::aposIdentificar() { CMBSEL->setCurrentIndex(-1); }

void SIS_FRMAJUDA_PROGRAMADOR::LIMPAR_CAMPOS() {
    comAviso("LIMPAR_CAMPOS",
             QStringLiteral("ERRO DE SISTEMA  ATENÇÃO !! ANOTE O ERRO PROGRAMADOR -LIMPAR_CAMPOS INFORME AO SUPERVISOR !"),
             [this] {
                 TXTCORRECAO->clear();
                 TXTNOVATABELA->clear();
                 TXTRESUMO->clear();
                 // esvaziar keeps the items, so these lists can be used again without another read
                 // of the database.
                 for (QComboBox *c : {CMBERROC, CMBFORM1, CMBMOD1, CMBMODULO, CMBMODULO2, CMBSEL, CMBACAO}) esvaziar(c);
                 for (QLabel *l : {LBLCODFFORM1, LBLCODMOD2, LBLFORM1, LBLMOD1, LBLQTDERRO, LBLQTDIMPL}) l->clear();
                 // Every entry of the change log records the "permits delete"
                 // choice, also where its frame is hidden: it goes back to "no"
                 // so that no later entry carries an earlier, unseen choice.
                 OPTN->setChecked(true);
             });
}

// Fills the lists of the current mode only. The mode is tested before banco() is called, so a mode
// without lists, such as REPARO, does not ask for the database here.
void SIS_FRMAJUDA_PROGRAMADOR::CARREGAR_COMBO() {
    const QString m = LBLPROCESSO;
    if (m == QLatin1String("INICIAR")) return;
    if (m == QLatin1String("ATUALIZACAO")) {
        encher(CMBOPCAO, {QStringLiteral("RAZAO SOCIAL"), QStringLiteral("CORRIGIR OS")});
        return;
    }
    const bool leBanco = m == QLatin1String("BCODADOS") || m == QLatin1String("CORRECAO") ||
                         m == QLatin1String("FORMULARIO") || m == QLatin1String("CAD_FORM") ||
                         m == QLatin1String("CAD_CORRECAO");
    if (!leBanco) return;
    Conexao &c = banco(KORVANDE);
    if (m == QLatin1String("BCODADOS")) {
        encher(CMBOPCAO, {QStringLiteral("MANUTENÇÃO"), QStringLiteral("CONSULTA")});
        encher(CMBTABELA, tabelasExistentes(c));
        encher(CMBACAO, {QStringLiteral("INCLUIR UMA NOVA TABELA"), QStringLiteral("INCLUIR UM CAMPO NA TABELA"),
                         QStringLiteral("ALTERAR A PROPRIEDADE DE UM CAMPO"), QStringLiteral("EXCLUIR UMA TABELA")});
        encher(CMBMODULO, {QStringLiteral("CAMPO"), QStringLiteral("PROPRIEDADE")});
    } else if (m == QLatin1String("CORRECAO")) {
        encher(CMBOPCAO, nomesModulos(c, RegistroModulos::Catalogo) << QStringLiteral("TODOS"));
    } else if (m == QLatin1String("FORMULARIO")) {
        encher(CMBOPCAO, nomesModulos(c, RegistroModulos::Catalogo));
    } else if (m == QLatin1String("CAD_FORM")) {
        encher(CMBMODULO2, nomesModulos(c, RegistroModulos::Formularios));
    } else {
        // Only CAD_CORRECAO can reach this branch, because leBanco has already turned away the
        // modes not named above. A mode added to leBanco without a branch of its own would land
        // here by mistake.
        encher(CMBMOD1, nomesModulos(c, RegistroModulos::Correcoes));
        encher(CMBERROC, {QStringLiteral("IMPLANTAR RELATORIOS"), QStringLiteral("IMPLANTAR CODIGO ERRO"),
                          QStringLiteral("IMPLANTAR MOSTRAR DADOS")});
    }
}

void SIS_FRMAJUDA_PROGRAMADOR::MOSTRAR_BOTOES() {
    tratar("PRG001", "INICIAR_TELA", [this] {
        // Every mode starts from this hidden state, so no button is left over from the previous
        // one. BTCMER is not in the list, and its visibility is not changed here.
        for (QPushButton *b :
             {BtSair, BtCancelar, BtSalvar, BtAlterar, BtExcluir, BTIMPRIMIR, BTINCLUIRIT, BtLocal, BTPROJETO, BTATUA})
            b->hide();
        BTAJUDA->show();
        if (LBLPROCESSO == QLatin1String("INICIAR")) BtSair->show();
    });
}

void SIS_FRMAJUDA_PROGRAMADOR::MOSTRAR_OBJETOS() {
    // The buttons go first because mostrarPaginas then shows BtCancelar or BtSalvar on top of that
    // clean state. In the opposite order they would be hidden again at once.
    MOSTRAR_BOTOES();
    mostrarPaginas();
}

// The tab strip of the registers and the database, on one of its tabs. The
// file transfer page beneath it goes out of view (its tabs would show beside
// the strip's own).
void SIS_FRMAJUDA_PROGRAMADOR::mostrarAbaGeral(int aba) {
    TABGERAL->show();
    TABGERAL->setTab(aba);
    m_ftp->TABFTP->hide();
}

void SIS_FRMAJUDA_PROGRAMADOR::mostrarPaginas() {
    // The base state is the file transfer page visible and all the rest hidden. A mode with no
    // branch below, such as "TROCAR FAT", stays like this and only gains BtCancelar.
    m_ftp->TABFTP->show();
    for (QWidget *w : {static_cast<QWidget *>(FRAOPCAO), static_cast<QWidget *>(LBLAJUDA),
                       static_cast<QWidget *>(CMBOPCAO), static_cast<QWidget *>(GRIDDADOS),
                       static_cast<QWidget *>(TABGERAL), static_cast<QWidget *>(CMBFILTROFORM),
                       static_cast<QWidget *>(FRADETALHE), static_cast<QWidget *>(FRAESTATISTICA),
                       static_cast<QWidget *>(FRAVERSAO)})
        w->hide();
    const QString m = LBLPROCESSO;
    if (m == QLatin1String("INICIAR")) {
        FRAOPCAO->show();
        // The label was hidden by its own call above, so showing its frame is not enough: Qt keeps
        // an explicitly hidden child hidden until it is shown itself.
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE AS OPÇOES E SIGA A TELA DE AJUDA"));
        GRIDDADOS->show();
        // Puts the grid back to the place and size given in the constructor, whatever they were
        // before. There it covers the file transfer page, which is still shown underneath.
        colocar(GRIDDADOS, 120, 2640, 11685, 5655);
        AJUSTAR_GRIDOS();
        // Leaves before BtCancelar is shown, since MOSTRAR_BOTOES has already put BtSair in that
        // place for this mode.
        return;
    }
    // A working mode brings its page into view: the tab that holds its
    // frames, the second-level choice where it has one, and the buttons
    // that its page uses.
    BtCancelar->show();
    if (m == QLatin1String("CORRECAO") || m == QLatin1String("FORMULARIO") || m == QLatin1String("ATUALIZACAO")) {
        CMBOPCAO->show();
    } else if (m == QLatin1String("BCODADOS")) {
        CMBOPCAO->show();
        FRAVERSAO->show();
        mostrarAbaGeral(1);
        FRABANCODADOS->hide();
        FRADELETAR->hide();
    } else if (m == QLatin1String("REPARO")) {
        mostrarAbaGeral(0);
        // The repair list is loaded on each entry into this mode, not once at construction.
        m_reparos->CARREGAR_GRIDREPARO();
    } else if (m == QLatin1String("DELETAR OS")) {
        mostrarAbaGeral(1);
        FRABANCODADOS->hide();
        FRADELETAR->show();
    } else if (m == QLatin1String("CAD_CORRECAO") || m == QLatin1String("CAD_FORM")) {
        const bool correcao = m == QLatin1String("CAD_CORRECAO");
        mostrarAbaGeral(2);
        FRACORRECAO->setVisible(correcao);
        // The form choice stays hidden at first in both modes, even where the correction frame
        // around it is visible.
        FRAFORM1->hide();
        FRAFORMULARIO->setVisible(!correcao);
        BtSalvar->show();
    }
}

void SIS_FRMAJUDA_PROGRAMADOR::AJUSTAR_GRIDOS() {
    // Failures here are recorded as AJUSTAR_GRIDDADOS, not under the method's name; search for
    // that text when tracing a report.
    comAviso("AJUSTAR_GRIDDADOS", erroProgramador("AJUSTAR_GRIDDADOS "), [this] {
        GRIDDADOS->definirColunas({{"OS", 900, Alinhamento::Centro},
                                   {"PATNUMBER", 1800, Alinhamento::Esquerda},
                                   {"CTRL INETRNO", 1800, Alinhamento::Geral},
                                   {"RAZAO SOCIAL", 5000, Alinhamento::Esquerda},
                                   {"NFE", 1000, Alinhamento::Esquerda},
                                   {"SSERV", 1200, Alinhamento::Esquerda}});
        BTIMPRIMIR->hide();
    });
}

// ---- Options ---------------------------------------------------------------------------

void SIS_FRMAJUDA_PROGRAMADOR::aoEscolherOperacao(qint32) { CMBSEL_Click_Opcao(); }

void SIS_FRMAJUDA_PROGRAMADOR::CMBSEL_Click_Opcao() {
    const QString t = CMBSEL->currentText();
    if (t.isEmpty()) return;
    // Links each option text to its mode. Two options may share one: DELETAR REGISTROS OS and
    // REVERTER INVENTARIO both give "DELETAR OS", so from then on only CMBSEL tells them apart.
    // With nullptr the screen is rebuilt in the mode it already had: RELATORIOS chosen at the
    // start shows the start page again.
    static const struct {
        const char16_t *texto;
        const char *modo;  // nullptr: the mode stays
    } opcoes[] = {
        {u"CORREÇÃO KORVANDE", "CORRECAO"},      {u"IMPLANTAR CORRECAO", "CAD_CORRECAO"},
        {u"MANUTENÇÃO FORMULARIOS", "FORMULARIO"}, {u"BANCO DADOS", "BCODADOS"},
        {u"CADASTRAR FORMULARIOS", "CAD_FORM"},  {u"CADASTRAR MODULOS", nullptr},
        {u"RELATORIOS", nullptr},                {u"DELETAR REGISTROS OS", "DELETAR OS"},
        {u"REVERTER INVENTARIO", "DELETAR OS"},  {u"NOVOS PROJETOS", nullptr},
        {u"TROCAR NR FATURAMENTO", "TROCAR FAT"}, {u"ROTINAS DE REPARO", "REPARO"},
    };
    for (const auto &o : opcoes)
        if (eh(t, o.texto)) {
            if (o.modo) LBLPROCESSO = QString::fromLatin1(o.modo);
            INICIAR_TELA();
            return;
        }
    // The system update runs from its own option only.
    if (t == OPCAO_ATUALIZACAO) {
        LBLPROCESSO = QStringLiteral("ATUALIZACAO");
        // Goes straight to the confirmation and the update, without the INICIAR_TELA call that the
        // table's options make.
        BTATUA_Click();
        return;
    }
    // A text that is neither in the table nor the update option leads to the file transfer page.
    lerLoginLembrado();
}

// Fills the login fields from the stored file. If the file exists but cannot be read, the fields
// keep what they had. If there is none, an empty one is created, so the next call takes the first
// branch.
void SIS_FRMAJUDA_PROGRAMADOR::lerLoginLembrado() {
    LoginFtp l;
    if (QFile::exists(arquivoLoginFtp())) {
        if (lerLoginFtp(&l)) {
            m_ftp->TXTDOMINIO->setText(l.dominio);
            m_ftp->TXTUSUARIO->setText(l.usuario);
            m_ftp->TXTSENHA->setText(l.senha);
            m_ftp->CHKLEMBRAR_SENHA->setChecked(l.lembrar);
        }
    } else {
        QFile f(arquivoLoginFtp());
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.close();
        // Applied while the file is still empty, so before any login is stored in it.
        somenteDono(f.fileName());
        INICIAR_TELA();
    }
    // The file transfer page comes into view.
    GRIDDADOS->hide();
    TABGERAL->hide();
    m_ftp->TABFTP->show();
    m_ftp->TABFTP->setTab(0);
}

void SIS_FRMAJUDA_PROGRAMADOR::CMBOPCAO_Click() {
    if (CMBOPCAO->currentText().isEmpty()) return;
    const QString m = LBLPROCESSO;
    // The correction and form modes share one handler; the method called has to look at the mode
    // itself if it must tell them apart.
    if (m == QLatin1String("CORRECAO") || m == QLatin1String("FORMULARIO")) escolhaCorrecao();
    else if (m == QLatin1String("BCODADOS")) escolhaBanco();
}

// Leaves its verdict in FLAG_CONSISTE: "VER" means that a field was refused, empty means that the
// checks passed. An option without a list of its own passes with nothing checked.
void SIS_FRMAJUDA_PROGRAMADOR::CONSISTE() {
    semLocal("CONSISTE", [this] {
        // Cleared first, otherwise a refusal from an earlier attempt would block a save whose
        // fields have since been corrected.
        FLAG_CONSISTE.clear();
        struct Checagem {
            bool falha;
            const char16_t *mensagem;
            QWidget *foco;
        };
        QVector<Checagem> lista;
        const QString opcao = CMBSEL->currentText();
        const QString acao = CMBACAO->currentText();
        if (eh(opcao, u"CADASTRAR FORMULARIOS")) {
            lista = {{TXTNOMEFORM->text().isEmpty(), u"FAVOR INFORMAR O NOME DO FORMULARIO ", TXTNOMEFORM},
                     {CMBMODULO2->currentText().isEmpty(), u"FAVOR INFORMAR O MODULO DO FORMULARIO ", CMBMODULO2}};
        } else if (eh(opcao, u"IMPLANTAR CORRECAO")) {
            lista = {{CMBMOD1->currentText().isEmpty(), u"FAVOR INFORMAR O MODULO DO FORMULARIO ", CMBMOD1},
                     {CMBFORM1->currentText().isEmpty(), u"FAVOR INFORMAR  FORMULARIO ", CMBFORM1},
                     {TXTCORRECAO->toPlainText().isEmpty(), u"FAVOR INFORMAR A CORREÇÃO PARA O FORMULARIO INFORMADO ",
                      TXTCORRECAO}};
        } else if (eh(opcao, u"BANCO DADOS")) {
            // True means that the table name is missing, not that one was given.
            const bool tabela = CMBTABELA->currentText().isEmpty();
            // Order matters, as the first failure wins. With "INCLUIR UM CAMPO NA TABELA" chosen
            // and no table, the first two entries are false and the third is true, so the user is
            // asked for the table and the focus goes to CMBTABELA.
            lista = {{acao.isEmpty(), u"FAVOR INFORMAR A OPÇÃO ", CMBACAO},
                     {eh(acao, u"INCLUIR UMA NOVA TABELA") && TXTNOVATABELA->text().isEmpty(),
                      u"FAVOR INFORMAR O NOME DA NOVA TABELA ", TXTNOVATABELA},
                     {eh(acao, u"INCLUIR UM CAMPO NA TABELA") && tabela, u"FAVOR INFORMAR O NOME DA TABELA ", CMBTABELA},
                     {eh(acao, u"ALTERAR A PROPRIEDADE DE UM CAMPO") && tabela, u"FAVOR INFORMAR O NOME DA TABELA ",
                      CMBTABELA},
                     {eh(acao, u"ALTERAR A PROPRIEDADE DE UM CAMPO") && CMBMODULO->currentText().isEmpty(),
                      u"FAVOR INFORMAR O MODULO ", CMBMODULO},
                     {eh(acao, u"EXCLUIR UMA TABELA") && tabela, u"FAVOR INFORMAR O NOME DA TABELA ", CMBTABELA}};
        }
        for (const Checagem &c : lista)
            if (c.falha) {
                MsgBox(QString::fromUtf16(c.mensagem));
                FLAG_CONSISTE = QStringLiteral("VER");
                focarCampo(c.foco);
                // One message per attempt: the remaining checks wait until this field is filled
                // and the user saves again.
                return;
            }
    });
}

// Save: the checks, then the writer of the chosen option in one
// transaction, then back to the start.
void SIS_FRMAJUDA_PROGRAMADOR::BtSalvar_Click() {
    semLocal("BTSALVAR_Click", [this] {
        CONSISTE();
        if (FLAG_CONSISTE == QLatin1String("VER")) return;
        // The level is read again at the moment of saving, although Form_Load has already tested
        // it. A refusal ends silently and leaves the typed fields as they are.
        if (!nivelCinco()) return;
        // The writer is chosen by the option and not by LBLPROCESSO, because that text is
        // overwritten with INCLUIR below. A second attempt after a failure still finds the right
        // branch.
        const QString opcao = CMBSEL->currentText();
        if (eh(opcao, u"IMPLANTAR CORRECAO")) {
            // The entry frame's save is an include.
            LBLPROCESSO = QStringLiteral("INCLUIR");
            GRAVAR_CORRECAO();
        }
        else if (eh(opcao, u"CADASTRAR FORMULARIOS")) {
            // The register frame's save is an include.
            LBLPROCESSO = QStringLiteral("INCLUIR");
            GRAVAR_FORMULARIO();
        }
        else if (eh(opcao, u"BANCO DADOS")) GRAVAR_RELTABBCODADOS();
        // Reached after a writer returns, and also for an option without a writer. An exception
        // that leaves the writer skips it, so the screen is not reset and semLocal reports the
        // error.
        BTCANCELAR_Click();
    });
}

void SIS_FRMAJUDA_PROGRAMADOR::BTCANCELAR_Click() {
    comAviso("BtCancelar_Click", erroProgramador("BtCancelar_Click  "), [this] {
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void SIS_FRMAJUDA_PROGRAMADOR::BTSAIR_Click() {
    semLocal("BTSAIR_Click", [this] { descarregar(); });
}

void SIS_FRMAJUDA_PROGRAMADOR::BTATUA_Click() {
    // Anything but a clear Sim ends here. The button and the option in CMBSEL both come through
    // this question.
    if (MsgBox(QStringLiteral("ATUALIZAÇÃO DO SISTEMA ----- ************************* VERIFIQUE SE E ESTA OPÇÃO ?"),
               Botoes::SimNao, Icone::Nenhum, QStringLiteral("Atenção")) != Resposta::Sim)
        return;
    // The runner checks the level, shows what the update selects and asks
    // again; a refusal, a "Não" or a failure (rolled back and told) ends
    // here.
    if (repair::executarRotina(QString::fromLatin1(repair::ROTINA_ATUALIZACAO_SISTEMA), {LBLPSE, LBLPRC}) !=
        repair::Resultado::Feito)
        return;
    MsgBox(QStringLiteral("FIM DA ATUALIZAÇÃO"));
}

void SIS_FRMAJUDA_PROGRAMADOR::BTAJUDA_Click() { abrirTela(QStringLiteral("SIS_FRMAJUDA")); }

void SIS_FRMAJUDA_PROGRAMADOR::BTCMER_Click() {
    tratar("S005000", "BTCMER_Click", [] { abrirTela(QStringLiteral("SIS_FRMRELATORIO_CADASTRO_CMER")); });
}

void SIS_FRMAJUDA_PROGRAMADOR::Label8_Click() {
    const QString site = enderecoWebInstalacao(banco(QStringLiteral("CONFDRU")));
    if (site.isEmpty()) return;
    // fromUserInput completes what was typed: a bare host name gets the http scheme, while an
    // absolute file path becomes a file address and is turned away by the check below. Only http
    // and https with a host are opened.
    const QUrl u = QUrl::fromUserInput(site);
    const QString esquema = u.scheme().toLower();
    if (!u.isValid() || u.host().isEmpty() || (esquema != QLatin1String("http") && esquema != QLatin1String("https")))
        return;
    abrirEnderecoWeb(u.toString());
}

bool SIS_FRMAJUDA_PROGRAMADOR::eventFilter(QObject *o, QEvent *e) {
    if (o == TXTCTRLI && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        // Zero means that the key has no text, as with the arrows, and the handler is then not
        // called. Otherwise it is the first character's code: typing "7" gives 55, and both Enter
        // keys give 13.
        int codigo = 0;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) codigo = 13;
        else if (!k->text().isEmpty()) codigo = k->text().at(0).unicode();
        // Enter runs an entry's lookups and insert: a failure there reaches
        // the error report, as it does from the button.
        bool aceita = true;
        if (codigo)
            executarProtegido(this, QStringLiteral("TXTCTRLI_KeyPress"),
                              [&] { aceita = TXTCTRLI_KeyPress(codigo); });
        // Returning true stops the key before the field sees it. That drops refused characters,
        // and it always stops Enter, which would otherwise go on to the dialog and could press its
        // default button. If the handler throws, aceita is still true and a normal character is
        // let through.
        if (!aceita || codigo == 13) return true;
    } else if (o == TXTCTRLI && e->type() == QEvent::FocusOut) {
        // The event is not consumed: it falls through to the return at the end, so the field still
        // does its own focus-out work.
        TXTCTRLI_LostFocus();
    } else if (o == Label8 && e->type() == QEvent::MouseButtonRelease) {
        // Only the event type is tested, so the release of any mouse button counts as a click.
        executarProtegido(this, QStringLiteral("Label8_Click"), [this] { Label8_Click(); });
        return true;
    }
    return TelaCiclo::eventFilter(o, e);
}

// ---- Worked examples and routines over other modules' data -----------------------

void SIS_FRMAJUDA_PROGRAMADOR::PESQUISAR_CLIENTE_EXEMPLO() { devtools::PESQUISAR_CLIENTE_EXEMPLO(EXEMPLO); }

// The devtools:: prefix is needed here and in the neighbours: inside the class the bare name would
// find this method itself, not the free function.
void SIS_FRMAJUDA_PROGRAMADOR::GRAVAR_CLIENTE_EXEMPLO() { devtools::GRAVAR_CLIENTE_EXEMPLO(EXEMPLO); }

void SIS_FRMAJUDA_PROGRAMADOR::ADODB_EXEMPLO_MostraDadosCliente() {
    devtools::ADODB_EXEMPLO_MostraDadosCliente(EXEMPLO);
}

void SIS_FRMAJUDA_PROGRAMADOR::MOSTRAR_PROPRIEDADES_MAPI() { devtools::MOSTRAR_PROPRIEDADES_MAPI(EXEMPLO); }

// The two placeholder statements run on the shared connection.
void SIS_FRMAJUDA_PROGRAMADOR::EXECUTAR_UPDATE_EXEMPLO() { devtools::EXECUTAR_UPDATE_EXEMPLO(conexao()); }

// Runs on the connection from conexao(), unlike the example routines above, which work on EXEMPLO.
void SIS_FRMAJUDA_PROGRAMADOR::EXECUTAR_INSERT_EXEMPLO() { devtools::EXECUTAR_INSERT_EXEMPLO(conexao()); }

void SIS_FRMAJUDA_PROGRAMADOR::CARREGAR_COMBO_BANCO_CENTRAL() {
    devtools::CARREGAR_COMBO_BANCO_CENTRAL(OUTROS_MODULOS);
}

void SIS_FRMAJUDA_PROGRAMADOR::CONSISTE_LINHAS() {
    // The text names FATURAMENTO and not PROGRAMADOR, so it is written out here and not built with
    // erroProgramador.
    comAviso("CONSISTE_LINHAS",
             QStringLiteral("ERRO DE SISTEMA  ATENÇÃO !! ANOTE O ERRO - FATURAMENTO - CONSISTE_LINHAS  INFORME AO "
                            "SUPERVISOR !"),
             [this] { devtools::CONSISTE_LINHAS(OUTROS_MODULOS); });
}

// Walks the rows of the list grid and counts nothing: what stays is the
// value the walk leaves in the shared loop counter.
void SIS_FRMAJUDA_PROGRAMADOR::CONTAR_GRIDDADOS() {
    CONTADOR_IMPRESSAO = GRIDDADOS->Rows() - 1;
    // The limit is copied because the loop reuses the shared counter that held it. With Rows() at
    // 11 the limit is 10 and the counter ends at 11; with one row or none the loop does not run
    // and the counter ends at 1.
    const qint32 ultima = CONTADOR_IMPRESSAO;
    for (CONTADOR_IMPRESSAO = 1; CONTADOR_IMPRESSAO <= ultima; ++CONTADOR_IMPRESSAO) {
        // The inner count has no upper bound, so it never runs.
    }
}

void SIS_FRMAJUDA_PROGRAMADOR::SELECIONAR_COLUNAS() { devtools::SELECIONAR_COLUNAS(OUTROS_MODULOS); }

void SIS_FRMAJUDA_PROGRAMADOR::IMPRIMIR_RELATORIO() {}

void SIS_FRMAJUDA_PROGRAMADOR::IMPRIMIR_LISTAGEM() {}

}  // namespace korv
