/*
 * Builds a four-level tree browser, a revision dashboard and a label page in one window, and
 * switches between them by the text in LBLPROCESSO. A pick in CMBSEL becomes a code in LBLPSE, the
 * code selects the mode, and INICIAR_TELA() runs once the mode is set; MOSTRAR_OBJETOS() turns the
 * mode into visible widgets. Inside the tree, aposEscolher() reveals the print buttons level by
 * level and, at the last level, the reports of the chosen process. The dashboard labels sit in
 * arrays of 18 that share one zero-based module index with the counts from contarFormularios().
 * Handler bodies mostly run as lambdas inside tratar(), so a return in them leaves the lambda and
 * goes back to tratar().
 */
#include "catalogue/manual_processo.h"

#include "catalogue/comum.h"
#include "catalogue/manual_processo_dados.h"
#include "core/banco.h"
#include "core/catalogo.h"
#include "core/combos.h"
#include "core/contexto.h"
#include "core/numeros.h"

namespace korv {

using namespace catalogo;

namespace {

// Position is the module number minus one: module 1 is MODULOS[0] and module 18 is MODULOS[17].
// The constructor reads a caption by the same index it uses for the count labels, so reordering
// this table would put names beside the wrong figures.
const char *const MODULOS[18] = {"1-SISTEMA", "2-ESTOQUE",   "3-FINANCEIRO", "4-COMERCIO",   "5-ADM",
                                 "6-FISCAL",  "7-CTRLQP",    "8-SGI",        "9-COMPRA",     "10-DEREC",
                                 "11-SERVINFO", "12-SPED",   "13-SRC-RETAG", "14-SFR-NFCe",  "15-CTRLQ",
                                 "16-FAT-LOG", "17-GWS-SEFAZ", "18-CONTAB"};

struct ColunaFluxo {
    const char *titulo;
    int largura;
    Alinhamento alinhamento;
};
// The order here is the column order of GRIDDADOS. CARREGAR_GRIDFLUXO_TRABALHO() hands the rows of
// fluxoDasOrdens() to the grid without remapping them, so a column moved or added here needs the
// same change in those rows. The count of 10 is repeated in AJUSTAR_GRIDFLUXO_TRABALHO().
const ColunaFluxo FLUXO[10] = {
    {"NR OS", 900, Alinhamento::Esquerda},       {"PN CLIENTE", 1800, Alinhamento::Esquerda},
    {"PRODUTO", 5000, Alinhamento::Esquerda},    {"CTRLI", 850, Alinhamento::Esquerda},
    {"SERIE/MATRICULA", 1600, Alinhamento::Centro}, {"TECNICO", 3500, Alinhamento::Esquerda},
    {"COMENTARIO", 5000, Alinhamento::Esquerda}, {"RAZAO SOCIAL", 5000, Alinhamento::Esquerda},
    {"NOTA ENTRADA", 2000, Alinhamento::Esquerda}, {"STATUS DO PROCESSO KORVANDE", 7000, Alinhamento::Esquerda},
};

// The status boxes: bold MS Sans Serif (the nearest sans face where the
// station lacks it) of 9.75 points, on their colour when they have one.
void pintarCaixa(QLabel *r, QColor fundo) {
    // The labels passed in are created with quebrar = true; wrapping is turned off again here so
    // that a caption stays on one line in its low box.
    r->setWordWrap(false);
    QFont f = r->font();
    f.setFamilies({QStringLiteral("MS Sans Serif")});
    f.setStyleHint(QFont::SansSerif);
    f.setBold(true);
    f.setPointSizeF(9.75);
    r->setFont(f);
    // A default-constructed QColor is invalid and means "no box": the label then gets the font but
    // neither background nor border. The module names and the column titles use this.
    if (fundo.isValid()) {
        r->setAutoFillBackground(true);
        // name() yields the #rrggbb form that style sheets accept, for example #ffff00 for
        // QColor(255, 255, 0).
        r->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray").arg(fundo.name()));
    }
}

// A column title of the status frames: its text in the highlight colour.
void pintarDestaque(QLabel *r) {
    // Passing no colour matters here: without a style sheet on the label, the palette set below
    // decides its text colour.
    pintarCaixa(r, QColor());
    QPalette p = r->palette();
    // The highlight colour is read once, when the label is built; a palette change made afterwards
    // does not reach this text.
    p.setColor(QPalette::WindowText, p.color(QPalette::Highlight));
    r->setPalette(p);
}

}  // namespace

// The position of a caption is its page index in TABGERAL. The constructor and MOSTRAR_OBJETOS()
// address the pages by the literals 0, 1 and 2, so a change of order has to be carried into both.
const char *const ABAS_MANUAL[3] = {"PROCESSOS", "FORMULARIOS", "CADASTRO"};

// The base constructor must have built TABGERAL and the tree frames before this body starts,
// because the body adds widgets to them. The pages are filled next, then the signals are
// connected, and carregar() runs last, when the widgets of this screen exist and their handlers
// are attached.
SIS_FRMAJUDA_MANUAL_PROCESSO::SIS_FRMAJUDA_MANUAL_PROCESSO()
    : TelaArvore({"SIS_FRMAJUDA_MANUAL_PROCESSO", "MANUAL DO USUARIO DO SISTEMA KORVANDE VERSÃO 18.0", 145,
                  "AJUDA M.PROCESSO", true, "S-0145-"},
                 ABAS_MANUAL, "FRADADOS", 2295, "LBLPSE", QPoint(240, 360)) {
    // The top bar: each button with its picture and its caption under it.
    BTCANCELAR = kit::botaoDaBarra(this, "BTCANCELAR", QStringLiteral("&Cancelar"), 5760, QStyle::SP_DialogCancelButton);
    BTSAIR = kit::botaoDaBarra(this, "BTSAIR", QStringLiteral("SAIR"), 10800, QStyle::SP_DialogCloseButton);
    colocar(LBLAJUDA, 5640, 240, 5895, 1005);
    GRIDDADOS = kit::grade(this, "GRIDDADOS", 120, 2520, 11655, 5775);

    QWidget *pag1 = TABGERAL->widget(1);
    QWidget *pag2 = TABGERAL->widget(2);

    // Page "PROCESSOS": the print buttons of the tree and the reports of a process.
    FRADADOS = FRADADOS_ARVORE;
    // Each pair of print buttons is a child of the frame of its own tree level, so it also
    // disappears when that frame is hidden. The AST pair sits directly on FRADADOS.
    BTimprAST = kit::botao(FRADADOS, "BTimprAST", QStringLiteral("AST"), 6840, 360, 855, 375);
    BTimprTABAST = kit::botao(FRADADOS, "BTimprTABAST", QStringLiteral("----"), 7920, 360, 855, 375);
    BTimprTOP = kit::botao(FRATOPICO, "BTimprTOP", QStringLiteral("TOP"), 8880, 360, 975, 375);
    BTimprTABTOP = kit::botao(FRATOPICO, "BTimprTABTOP", QStringLiteral("----"), 10080, 360, 735, 375);
    BTimprPRC = kit::botao(FRAPROCEDIMENTO, "BTimprPRC", QStringLiteral("PRC"), 8880, 240, 975, 375);
    BTimprTABPRC = kit::botao(FRAPROCEDIMENTO, "BTimprTABPRC", QStringLiteral("----"), 9960, 240, 735, 375);
    BTimprPSE = kit::botao(FRAPROCESSOS, "BTimprPSE", QStringLiteral("PSE"), 9000, 240, 975, 375);
    BTimprTABPSE = kit::botao(FRAPROCESSOS, "BTimprTABPSE", QStringLiteral("----"), 10080, 240, 735, 375);
    LBLDETALHE_PSE = kit::rotulo(FRAPROCESSOS, "LBLDETALHE_PSE", QString(), 120, 720, 10815, 525, {.quebrar = true});
    FRARELATORIO = kit::quadro(FRAPROCESSOS, "FRARELATORIO", QStringLiteral("RELATORIOS"), 120, 1200, 10695, 975);
    CMBRELATORIO = kit::combo(FRARELATORIO, "CMBRELATORIO", 120, 240, 8895, 315, {.editavel = true});
    LBLcREL = kit::rotulo(FRARELATORIO, "LBLcREL", QString(), 9000, 240, 615, 360, {.quebrar = true});
    BTRELATORIO = kit::botao(FRARELATORIO, "BTRELATORIO", QStringLiteral("Relatorios"), 9600, 240, 975, 375);
    CMBRPS = kit::combo(FRARELATORIO, "CMBRPS", 120, 600, 8895, 315, {.editavel = true});
    LBLIDprint = kit::rotulo(FRARELATORIO, "LBLIDprint", QString(), 9000, 600, 615, 360, {.quebrar = true});
    BTRPS = kit::botao(FRARELATORIO, "BTRPS", QStringLiteral("RPS"), 9600, 600, 975, 375);
    // The two combos are left out because they are children of FRARELATORIO and stay invisible
    // while it is hidden; mostrarRelatorios() sets their own state later.
    for (QWidget *w : std::initializer_list<QWidget *>{FRARELATORIO, LBLcREL, BTRELATORIO, LBLIDprint, BTRPS}) w->hide();
    const struct {
        QPushButton *b;
        const char *dica;
    } dicas[] = {{BTimprAST, "IMPRIME A CAPA DO ASSUNTO SELECIONADO"},
                 {BTimprTABAST, "IMPRIME A TABELA ASSUNTO"},
                 {BTimprTOP, "IMPRIME A CAPA DO TOPICO SELECIONADO"},
                 {BTimprTABTOP, "IMPRIME A TABELA DE TOPICOS"},
                 {BTimprPRC, "IMPRIME A CAPA DO PROCEDIMENTO SELECIONADO"},
                 {BTimprTABPRC, "IMPRIME A TABELA DE PROCEDIMENTOS"},
                 {BTimprPSE, "IMPRIME A CAPA DO PROCESSO SELECIONADO"},
                 {BTimprTABPSE, "IMPRIME A TABELA DE PROCESSO"}};
    // Each level's print buttons show once that level is chosen.
    for (const auto &d : dicas) {
        d.b->setToolTip(QString::fromUtf8(d.dica));
        d.b->hide();
    }

    // Page "FORMULARIOS": the revision dashboard.
    TABFORMULARIO = new TabStrip(pag1);
    TABFORMULARIO->setObjectName(QStringLiteral("TABFORMULARIO"));
    colocar(TABFORMULARIO, 120, 480, 11415, 4935);
    colocarNaAba(TABGERAL, pag1, TABFORMULARIO, QPoint(120, 480));
    QWidget *f0 = kit::pagina(TABFORMULARIO, nullptr, QStringLiteral("STATUS"));
    QWidget *f1 = kit::pagina(TABFORMULARIO, nullptr, QStringLiteral("1-10"));
    QWidget *f2 = kit::pagina(TABFORMULARIO, nullptr, QStringLiteral("11-20"));
    FRAFORMULARIO_STATUS = kit::quadro(f0, "FRAFORMULARIO_STATUS", QString(), 120, 360, 11175, 4455);
    colocarNaAba(TABFORMULARIO, f0, FRAFORMULARIO_STATUS, QPoint(120, 360));
    FRAFORMULARIO_STATUS110 =
        kit::quadro(f1, "FRAFORMULARIO_STATUS110", QStringLiteral("NIVEL DE ATUALIZAÇÃO DO KORVANDE 18"), 60, 60, 11175, 4455);
    FRAFORMULARIO_STATUS1120 = kit::quadro(f2, "FRAFORMULARIO_STATUS1120", QString(), 60, 60, 11175, 4455);
    // Totals line.
    pintarDestaque(kit::rotulo(FRAFORMULARIO_STATUS, nullptr, QString::fromUtf8("MODULO TOTAL FORMULARIO       "), 360, 600, 3495, 240, {.quebrar = true}));
    pintarDestaque(kit::rotulo(FRAFORMULARIO_STATUS, nullptr, QString::fromUtf8("REV19OK      "), 3840, 600, 1815, 240, {.quebrar = true}));
    pintarDestaque(kit::rotulo(FRAFORMULARIO_STATUS, nullptr, QString::fromUtf8("REV20OK      "), 5640, 600, 1815, 240, {.quebrar = true}));
    const QColor amarelo(255, 255, 0), oliva(192, 192, 0);
    pintarCaixa(kit::rotulo(FRAFORMULARIO_STATUS, nullptr, QStringLiteral("TOTAL>>>>>>>"), 360, 840, 1695, 300, {.quebrar = true}), amarelo);
    // The assignment inside the argument stores the label in its member and passes the same
    // pointer on to be painted. The members are needed later, when MOSTRAR_KORVANDE18() writes the
    // figures.
    pintarCaixa(LBLTOTALFORMULARIO = kit::rotulo(FRAFORMULARIO_STATUS, QStringLiteral("LBLTOTALFORMULARIO"), QString(), 2040, 840, 735, 300, {.quebrar = true}), amarelo);
    // The total is the base of the shares, so its own share is a fixed caption that
    // MOSTRAR_KORVANDE18() does not rewrite.
    pintarCaixa(LBLpTOTALFORN = kit::rotulo(FRAFORMULARIO_STATUS, QStringLiteral("LBLpTOTALFORN"), QStringLiteral("100 %"), 2760, 840, 1095, 300, {.quebrar = true}), amarelo);
    pintarCaixa(LBLTOTALREV18 = kit::rotulo(FRAFORMULARIO_STATUS, QStringLiteral("LBLTOTALREV18"), QString(), 3840, 840, 735, 300, {.quebrar = true}), oliva);
    pintarCaixa(LBLpTOTALREV18 = kit::rotulo(FRAFORMULARIO_STATUS, QStringLiteral("LBLpTOTALREV18"), QString(), 4560, 840, 1095, 300, {.quebrar = true}), oliva);
    pintarCaixa(LBLTOTALREV20 = kit::rotulo(FRAFORMULARIO_STATUS, QStringLiteral("LBLTOTALREV20"), QString(), 5640, 840, 735, 300, {.quebrar = true}), oliva);
    pintarCaixa(LBLpTOTALREV20 = kit::rotulo(FRAFORMULARIO_STATUS, QStringLiteral("LBLpTOTALREV20"), QString(), 6360, 840, 1095, 300, {.quebrar = true}), oliva);
    pintarDestaque(kit::rotulo(FRAFORMULARIO_STATUS, nullptr, QString::fromUtf8("MODULO %    "), 7440, 840, 1095, 300, {.quebrar = true}));
    // Module lines.
    for (QGroupBox *q : {FRAFORMULARIO_STATUS110, FRAFORMULARIO_STATUS1120}) {
        // The headings are 240 high and end exactly where the first module line starts: 360 + 240
        // = 600 on the first page, 600 + 240 = 840 on the second. Moving one means moving the
        // matching base in the loop below.
        const int topo = q == FRAFORMULARIO_STATUS110 ? 360 : 600;
        pintarDestaque(kit::rotulo(q, nullptr, QString::fromUtf8("MODULO TOTAL FORMULARIO       "), 120, topo, 3495, 240, {.quebrar = true}));
        pintarDestaque(kit::rotulo(q, nullptr, QString::fromUtf8("REV19OK      "), 3600, topo, 1815, 240, {.quebrar = true}));
        pintarDestaque(kit::rotulo(q, nullptr, QString::fromUtf8("REV20OK      "), 5400, topo, 1815, 240, {.quebrar = true}));
        pintarDestaque(kit::rotulo(q, nullptr, QString::fromUtf8("MODULO %    "), 7200, topo, 1095, 240, {.quebrar = true}));
    }
    for (int m = 1; m <= 18; ++m) {
        // Modules 1 to 10 go to the first page and 11 to 18 to the second, and the row position
        // below splits at the same number.
        QGroupBox *q = m <= 10 ? FRAFORMULARIO_STATUS110 : FRAFORMULARIO_STATUS1120;
        // Rows are 360 apart and restart on the second page: module 10 lies at 600 + 360 * 9 =
        // 3840, module 11 at 840 and module 18 at 840 + 360 * 7 = 3360.
        const int topo = m <= 10 ? 600 + 360 * (m - 1) : 840 + 360 * (m - 11);
        const bool impar = m % 2 == 1;
        // Odd modules are shaded green and even ones yellow so that neighbouring lines stay apart.
        // Within a line the tone deepens from the form counts (c23) through the revision columns
        // (c47) to the module percentage (c8).
        const QColor c23 = impar ? QColor(192, 255, 192) : QColor(255, 255, 128);
        const QColor c47 = impar ? QColor(128, 255, 128) : QColor(255, 255, 0);
        const QColor c8 = impar ? QColor(0, 255, 0) : QColor(192, 192, 0);
        // The arrays count from zero while the object names count from one: LBLFORN[0] is the
        // label named LBLFORN_1.
        const int i = m - 1;
        pintarCaixa(kit::rotulo(q, nullptr, QString::fromUtf8(MODULOS[i]), 120, topo, 1695, 300, {.quebrar = true}), QColor());
        pintarCaixa(LBLFORN[i] = kit::rotulo(q, QStringLiteral("LBLFORN_%1").arg(m), QString(), 1800, topo, 735, 315, {.quebrar = true}), c23);
        pintarCaixa(LBLpFORN[i] = kit::rotulo(q, QStringLiteral("LBLpFORN_%1").arg(m), QString(), 2520, topo, 1095, 315, {.quebrar = true}), c23);
        pintarCaixa(LBLREV18[i] = kit::rotulo(q, QStringLiteral("LBLREV18_%1").arg(m), QString(), 3600, topo, 735, 315, {.quebrar = true}), c47);
        pintarCaixa(LBLpREV18[i] = kit::rotulo(q, QStringLiteral("LBLpREV18_%1").arg(m), QString(), 4320, topo, 1095, 315, {.quebrar = true}), c47);
        pintarCaixa(LBLREV19[i] = kit::rotulo(q, QStringLiteral("LBLREV19_%1").arg(m), QString(), 5400, topo, 735, 315, {.quebrar = true}), c47);
        pintarCaixa(LBLpREV19[i] = kit::rotulo(q, QStringLiteral("LBLpREV19_%1").arg(m), QString(), 6120, topo, 1095, 315, {.quebrar = true}), c47);
        // This object name has no underscore before the number, unlike the other columns; a lookup
        // by name has to respect that.
        pintarCaixa(LBLpMODULO[i] = kit::rotulo(q, QStringLiteral("LBLpMODULO%1").arg(m), QString(), 7200, topo, 1095, 315, {.quebrar = true}), c8);
    }

    // Page "CADASTRO": labels and the update frame.
    auto *frame1 = kit::quadro(pag2, "Frame1", QStringLiteral("ETIQUETAS DE PASTA"), 3360, 480, 2415, 4095);
    BTETIQUETA = kit::botao(frame1, "BTETIQUETA", QStringLiteral("ETQ PASTA"), 360, 240, 1815, 375);
    kit::rotulo(frame1, nullptr, QStringLiteral("PASTA"), 360, 720, 1815, 300, {.quebrar = true});
    // The label boxes' own face: MS Sans Serif (the nearest sans face where
    // the station lacks it), 13.5 points, bold.
    QFont grande = font();
    grande.setFamilies({QStringLiteral("MS Sans Serif")});
    grande.setStyleHint(QFont::SansSerif);
    grande.setPointSizeF(13.5);
    grande.setBold(true);
    // The label boxes keep what is typed as typed.
    auto texto = [&](QLineEdit *e) {
        manterComoDigitado(e);
        // Handing the same pointer back lets the call wrap kit::caixa() directly in the
        // assignments below.
        return e;
    };
    TXTPASTA = texto(kit::caixa(frame1, "TXTPASTA", 360, 960, 1815, 495, {.maximo = 4, .fonte = grande}));
    OPTQTDE = kit::opcao(frame1, nullptr, QStringLiteral("QTDE"), 360, 1680, 1815, 255, {.marcada = true});
    OPTUNICA = kit::opcao(frame1, nullptr, QStringLiteral("INDIVIDUAL"), 360, 2040, 1695, 195);
    kit::rotulo(frame1, nullptr, QStringLiteral("QTD/SEQ  "), 360, 2520, 1695, 300, {.quebrar = true});
    TXTQTDPASTA = texto(kit::caixa(frame1, "TXTQTDPASTA", 360, 2760, 1695, 495, {.fonte = grande}));
    auto *frame2 = kit::quadro(pag2, "Frame2", QStringLiteral("ETIQUETAS DE ASF"), 5880, 480, 5535, 4095);
    BTETQASF = kit::botao(frame2, "BTETQASF", QStringLiteral("ETQ ASF"), 360, 240, 1815, 375);
    kit::rotulo(frame2, nullptr, QStringLiteral("ASF"), 360, 720, 3375, 300, {.quebrar = true});
    TXTASF = texto(kit::caixa(frame2, "TXTASF", 360, 960, 3375, 495, {.maximo = 10, .fonte = grande}));
    kit::rotulo(frame2, nullptr, QStringLiteral("NOME ASF "), 240, 1680, 5175, 300, {.quebrar = true});
    TXTNOME_ASF = texto(kit::caixa(frame2, "TXTNOME_ASF", 240, 1920, 5175, 495, {.fonte = grande}));
    kit::rotulo(frame2, nullptr, QStringLiteral("DETALHE"), 240, 2520, 5175, 300, {.quebrar = true});
    TXTDETALHEAFS = texto(kit::caixa(frame2, "TXTDETALHEAFS", 240, 2760, 5175, 495, {.fonte = grande}));
    auto *atualizacao = kit::quadro(pag2, "FRAATUALIZACAO", QStringLiteral("CADASTRO DE ATUALIZAÇÃO"), 120, 480, 3135, 4095);
    BTREV18OK = kit::botao(atualizacao, "BTREV18OK", QStringLiteral("&REV18OK"), 240, 240, 1815, 375);
    kit::combo(atualizacao, "CMBMODULOATUALIZACAO", 240, 840, 2655, 315, {.editavel = true});
    kit::combo(atualizacao, "CMBFORMULARIOATUALIZACAO", 240, 1320, 2655, 315, {.editavel = true});

    // Only a pick from a list runs its routine.
    for (QComboBox *c : {CMBRELATORIO, CMBRPS}) escolhaSoPelaLista(c);
    // activated is emitted for a choice made by the user, not when code changes the index, so
    // filling a combo does not start its routine. It is also emitted when the current entry is
    // picked again, which repeats the lookup.
    connect(CMBSEL, &QComboBox::activated, this, [this](int) { CMBSEL_Click(); });
    connect(CMBRELATORIO, &QComboBox::activated, this, [this](int) { CMBRELATORIO_Click(); });
    connect(CMBRPS, &QComboBox::activated, this, [this](int) { CMBRPS_Click(); });
    connect(BTCANCELAR, &QPushButton::clicked, this, [this] { BTCANCELAR_Click(); });
    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });
    // The print, report and label buttons share one handler signature, so a table of button and
    // member function replaces a connect line for each. A button added here needs a handler
    // without parameters that returns void.
    const struct {
        QPushButton *b;
        void (SIS_FRMAJUDA_MANUAL_PROCESSO::*f)();
    } prints[] = {{BTimprAST, &SIS_FRMAJUDA_MANUAL_PROCESSO::BTimprAST_Click},
                  {BTimprTOP, &SIS_FRMAJUDA_MANUAL_PROCESSO::BTimprTOP_Click},
                  {BTimprPRC, &SIS_FRMAJUDA_MANUAL_PROCESSO::BTimprPRC_Click},
                  {BTimprPSE, &SIS_FRMAJUDA_MANUAL_PROCESSO::BTimprPSE_Click},
                  {BTimprTABAST, &SIS_FRMAJUDA_MANUAL_PROCESSO::BTimprTABAST_Click},
                  {BTimprTABTOP, &SIS_FRMAJUDA_MANUAL_PROCESSO::BTimprTABTOP_Click},
                  {BTimprTABPRC, &SIS_FRMAJUDA_MANUAL_PROCESSO::BTimprTABPRC_Click},
                  {BTimprTABPSE, &SIS_FRMAJUDA_MANUAL_PROCESSO::BTimprTABPSE_Click},
                  {BTRELATORIO, &SIS_FRMAJUDA_MANUAL_PROCESSO::BTRELATORIO_Click},
                  {BTRPS, &SIS_FRMAJUDA_MANUAL_PROCESSO::BTRPS_Click},
                  {BTETIQUETA, &SIS_FRMAJUDA_MANUAL_PROCESSO::BTETIQUETA_Click},
                  {BTETQASF, &SIS_FRMAJUDA_MANUAL_PROCESSO::BTETQASF_Click}};
    // The member pointer is copied into the lambda because p refers to an element of a local table
    // that no longer exists when the button is clicked.
    for (const auto &p : prints) connect(p.b, &QPushButton::clicked, this, [this, f = p.f] { (this->*f)(); });
    carregar();
}

// Sets the process code in both places that hold it: LBLPSE, which the code reads, and
// LBLPSE_ARVORE, which the tree displays. A pick in the tree goes the other way, from the label
// into LBLPSE, in aposEscolher().
void SIS_FRMAJUDA_MANUAL_PROCESSO::definirPse(const QString &v) {
    LBLPSE = v;
    LBLPSE_ARVORE->setText(v);
}

// LBLPRC holds the text and LBLPRC_ is the label showing it; the label follows a change of the
// text only through a copy such as this one.
void SIS_FRMAJUDA_MANUAL_PROCESSO::aposIdentificar() { LBLPRC_->setText(LBLPRC); }

void SIS_FRMAJUDA_MANUAL_PROCESSO::CARREGAR_COMBO() {
    tratar("S-0145-00004", "CARREGAR_COMBO", [this] {
        // The subjects are filled only in the tree mode, so LBLPROCESSO has to be set before this
        // runs. In another mode the list and the buttons stay as they are.
        if (LBLPROCESSO != QLatin1String("IDENTIFICAR")) return;
        encherAssuntos();
        // The subjects come back with no choice: the subject's prints wait
        // for one, as the lower levels' do.
        BTimprAST->hide();
        BTimprTABAST->hide();
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::MOSTRAR_BOTOES() {
    tratar("S-0145-00005", "MOSTRAR_BOTOES", [this] {
        BTSAIR->show();
        BTCANCELAR->show();
    });
}

// Hides the widgets that depend on the mode and then shows those of the current one, so a branch
// never has to undo the previous mode. A text that matches no branch leaves just the buttons and
// whatever is outside the hide list.
void SIS_FRMAJUDA_MANUAL_PROCESSO::MOSTRAR_OBJETOS() {
    tratar("S-0145-00006", "MOSTRAR_OBJETOS", [this] {
        // The exit and cancel buttons belong to all modes, so they are shown before the mode is
        // looked at.
        MOSTRAR_BOTOES();
        // A widget that a branch shows for one mode only must also be listed here, or it would
        // remain on screen after the next change of mode.
        for (QWidget *w : std::initializer_list<QWidget *>{FRAOPCAO, FRADADOS, FRATOPICO, FRAPROCEDIMENTO, FRAPROCESSOS,
                                                           CMBDOC_TOPICO, CMBDOC_PROCEDIMENTO, GRIDDADOS, FRARELATORIO,
                                                           TABGERAL, TABFORMULARIO, FRAFORMULARIO_STATUS,
                                                           FRAFORMULARIO_STATUS110, FRAFORMULARIO_STATUS1120})
            w->hide();
        // One loop serves both tab strips because each has three pages; a page added to either one
        // breaks that match.
        for (int i = 0; i < 3; ++i) {
            TABGERAL->setTabVisible(i, false);
            TABFORMULARIO->setTabVisible(i, false);
        }
        const QString &modo = LBLPROCESSO;
        if (modo == QLatin1String("INICIAR")) {
            FRAOPCAO->show();
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E TECLE ENTER"));
            // The grid starts lower than it was built but keeps its bottom edge: 2520 + 5775 and
            // 2640 + 5655 both give 8295.
            colocar(GRIDDADOS, 120, 2640, 11655, 5655);
            GRIDDADOS->show();
            CMBSEL->setEnabled(true);
            // Leaves only the column titles in the grid, so going back to this mode also discards
            // rows from an earlier fill.
            AJUSTAR_GRIDFLUXO_TRABALHO();
        } else if (modo == QLatin1String("IDENTIFICAR")) {
            FRAOPCAO->show();
            CMBSEL->show();
            TABGERAL->show();
            TABGERAL->setTabVisible(0, true);
            FRADADOS->show();
            CMBDOC_AST->show();
            TABGERAL->setTab(0);
        } else if (modo == QLatin1String("VERDRU18")) {
            FRAOPCAO->show();
            CMBSEL->show();
            // The forms are counted anew on each entry into this mode, and the labels are filled
            // before the page appears.
            MOSTRAR_KORVANDE18();
            TABGERAL->show();
            TABGERAL->setTabVisible(1, true);
            TABFORMULARIO->show();
            for (int i = 0; i < 3; ++i) TABFORMULARIO->setTabVisible(i, true);
            // In Qt, showing a parent does not bring back a child that was hidden explicitly. The
            // loop at the top hid these frames one by one, so each needs its own show().
            for (QWidget *w : {FRAFORMULARIO_STATUS, FRAFORMULARIO_STATUS110, FRAFORMULARIO_STATUS1120}) w->show();
            TABGERAL->setTab(1);
            TABFORMULARIO->setTab(0);
        } else if (modo == QLatin1String("SUPORTE")) {
            FRAOPCAO->show();
            CMBSEL->show();
            TABGERAL->show();
            TABGERAL->setTabVisible(2, true);
            TABGERAL->setTab(2);
        }
    });
}

// Turns the chosen text into a code and the code into a mode: 9991 opens the tree, 9992 the
// revision dashboard and 9990 the label page. With another code LBLPROCESSO keeps its value and
// the screen is started again in that mode. An empty text changes nothing.
void SIS_FRMAJUDA_MANUAL_PROCESSO::CMBSEL_Click() {
    tratar("S-0145-00006", "CMBSEL_Click", [this] {
        if (CMBSEL->currentText().isEmpty()) return;
        // The code has to be stored first, since the comparisons below read it back from LBLPSE as
        // text.
        definirPse(QString::number(BUSCAR_PSE(CMBSEL->currentText())));
        if (LBLPSE == QLatin1String("9991"))
            LBLPROCESSO = QStringLiteral("IDENTIFICAR");
        else if (LBLPSE == QLatin1String("9992"))
            LBLPROCESSO = QStringLiteral("VERDRU18");
        else if (LBLPSE == QLatin1String("9990"))
            LBLPROCESSO = QStringLiteral("SUPORTE");
        // INICIAR_TELA() comes after the mode is settled; called earlier, it would still find the
        // previous mode in LBLPROCESSO.
        INICIAR_TELA();
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::BTCANCELAR_Click() {
    tratar("S-0145-00002", "BTCANCELAR_Click", [this] {
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::BTSAIR_Click() {
    tratar("S-0145-00023", "BtSair_Click", [this] { descarregar(); });
}

// ---- The tree -------------------------------------------------------------------

void SIS_FRMAJUDA_MANUAL_PROCESSO::aposEscolher(int nivel) {
    // The attached reports belong to the process chosen before, so a pick at any level takes them
    // away. Only the last level brings them back, through mostrarRelatorios().
    FRARELATORIO->hide();
    // The levels below keep their codes until they are picked again: their
    // prints wait for that pick, so that no cover mixes two branches.
    QPushButton *const abaixo[][2] = {{BTimprTOP, BTimprTABTOP}, {BTimprPRC, BTimprTABPRC}, {BTimprPSE, BTimprTABPSE}};
    // Entry i - 1 holds the buttons of level i + 1. A pick at level 2 runs i = 2 and 3 and hides
    // the PRC and PSE pairs, level 1 hides all three pairs, and level 4 hides none. nivel must be
    // at least 1, or the index would fall before the table.
    for (int i = nivel; i < 4; ++i)
        for (QPushButton *b : abaixo[i - 1]) b->hide();
    switch (nivel) {
    case 1:
        BTimprAST->show();
        BTimprTABAST->show();
        break;
    case 2:
        BTimprTOP->show();
        BTimprTABTOP->show();
        break;
    case 3:
        // A newly picked procedure has no process yet, so the displayed code is emptied. LBLPSE is
        // not touched here and takes its new value with the pick at the last level.
        LBLPSE_ARVORE->clear();
        BTimprPRC->show();
        BTimprTABPRC->show();
        break;
    default:
        // Must precede mostrarRelatorios(), which looks the reports up by LBLPSE.
        LBLPSE = LBLPSE_ARVORE->text();
        BTimprPSE->show();
        BTimprTABPSE->show();
        mostrarRelatorios();
    }
}

// The reports attached to the chosen process.
void SIS_FRMAJUDA_MANUAL_PROCESSO::mostrarRelatorios() {
    {
        CMBRELATORIO->hide();
        CMBRPS->hide();
        // Text that is not a number converts to 0, so the lookup is then made with 0.
        const std::optional<QList<RelatorioAnexado>> nomes = relatoriosDoProcesso(LBLPSE.toLongLong());
        // No value and an empty list are different answers: without a value the whole frame
        // disappears, while an empty list still shows the frame with nothing to choose.
        if (!nomes) {
            for (QWidget *w : std::initializer_list<QWidget *>{FRARELATORIO, CMBRELATORIO, CMBRPS, BTRELATORIO, BTRPS})
                w->hide();
            return;
        }
        FRARELATORIO->show();
        CMBRELATORIO->show();
        BTRELATORIO->show();
        // The second row depends on a report, so it waits until CMBRELATORIO_Click() has found
        // one.
        CMBRPS->hide();
        BTRPS->hide();
        // Each name keeps its report's key: names repeat among reports.
        encher(CMBRELATORIO, [&] {
            for (const RelatorioAnexado &r : *nomes) CMBRELATORIO->addItem(r.nome, r.cREL);
        });
    }
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::CMBRELATORIO_Click() {
    tratar("S-0145-00027", "CMBRELATORIO_Click", [this] {
        if (CMBRELATORIO->currentText().isEmpty()) return;
        // The print number shown belongs to the report picked before, so it is removed before the
        // new report is read.
        LBLIDprint->clear();
        LBLIDprint->hide();
        BTRPS->hide();
        // The key stored with the list entry tells apart reports of the same name. If the choice
        // carries no key, the lookup gets nullopt and has only the text to go by.
        const QVariant escolhido = codigoDaEscolha(CMBRELATORIO);
        const RelatorioDoManual r =
            lerRelatorioDoManual(CMBRELATORIO->currentText(),
                                 escolhido.isValid() ? std::optional<qint64>(escolhido.toLongLong()) : std::nullopt);
        // Without a key the report counts as not found: LBLcREL gets the text 0 but stays hidden,
        // and the row of prints is hidden with it.
        if (!r.cREL) {
            LBLcREL->setText(QStringLiteral("0"));
            LBLcREL->hide();
            CMBRPS->hide();
        } else {
            LBLcREL->setText(*r.cREL);
            LBLcREL->show();
            CMBRPS->show();
            BTRPS->show();
        }
        // leuImpressoes separates "prints were read and there are none" from "prints were not
        // read". In the second case this block is skipped and the visibility chosen above stands.
        if (r.leuImpressoes) {
            CMBRPS->clear();
            // A report that was found but has no prints had its second row shown a moment ago; it
            // is hidden again here.
            if (r.impressoes.isEmpty()) {
                CMBRPS->hide();
                BTRPS->hide();
            } else {
                CMBRPS->show();
                BTRPS->show();
                encher(CMBRPS, [&] { CMBRPS->addItems(r.impressoes); });
            }
        }
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::CMBRPS_Click() {
    tratar("S-0145-00027", "CMBRPS_Click", [this] {
        if (CMBRELATORIO->currentText().isEmpty()) return;
        // A print that is not found leaves the text 0 in the hidden label, the same convention
        // that LBLcREL follows for a report.
        if (const std::optional<QString> d = dRSDaImpressao(CMBRPS->currentText())) {
            LBLIDprint->setText(*d);
            LBLIDprint->show();
        } else {
            LBLIDprint->setText(QStringLiteral("0"));
            LBLIDprint->hide();
        }
    });
}

// ---- Revision dashboard -------------------------------------------------------------

void SIS_FRMAJUDA_MANUAL_PROCESSO::MOSTRAR_KORVANDE18() {
    tratar("S-0145-00010", "MOSTRAR_KORVANDE18", [this] {
        const auto [formularios, marcados] = contarFormularios();
        qint64 total = 0, totalMarcados = 0;
        // Both totals are summed before any percentage is written, because the shares of every
        // module are taken from the grand total.
        for (int i = 0; i < 18; ++i) {
            total += formularios[i];
            totalMarcados += marcados[i];
        }
        LBLTOTALFORMULARIO->setText(QString::number(total));
        for (int i = 0; i < 18; ++i) LBLFORN[i]->setText(QString::number(formularios[i]));
        LBLTOTALREV18->setText(QString::number(totalMarcados));
        for (int i = 0; i < 18; ++i) LBLREV18[i]->setText(QString::number(marcados[i]));
        // Shares of all counted forms (none counted: zero); the update level
        // is taken within the module. Module 18 shows whole numbers.
        auto parte = [](qint64 n, qint64 d) { return d == 0 ? 0.0 : double(n) * 100.0 / double(d); };
        auto texto = [](int i, double v) { return percentual(i == 17 ? double(arredondarPar(v)) : v); };
        // With 200 forms in all, a module with 50 forms of which 20 are marked shows 25 here, 10
        // in LBLpREV18 (20 of 200) and 40 in LBLpMODULO (20 of 50). The factor 100.0 makes the
        // calculation floating point, so 1 of 3 does not drop to a whole 33.
        for (int i = 0; i < 18; ++i) LBLpFORN[i]->setText(texto(i, parte(formularios[i], total)));
        LBLpTOTALREV18->setText(percentual(parte(totalMarcados, total)));
        for (int i = 0; i < 18; ++i) LBLpREV18[i]->setText(texto(i, parte(marcados[i], total)));
        // A module without forms is divided by 1 instead of 0, so with nothing marked it shows
        // zero.
        for (int i = 0; i < 18; ++i)
            LBLpMODULO[i]->setText(texto(i, parte(marcados[i], formularios[i] == 0 ? 1 : formularios[i])));
    });
}

// ---- Workflow grid ------------------------------------------------------------------

void SIS_FRMAJUDA_MANUAL_PROCESSO::AJUSTAR_GRIDFLUXO_TRABALHO() {
    tratar("S-0145-00013", "AJUSTAR_GRIDFLUXO_TRABALHO", [this] {
        // Shrinking to a single cell before widening drops the rows and columns of an earlier
        // fill; the one row left becomes the title row.
        GRIDDADOS->setCols(1);
        GRIDDADOS->setRows(1);
        GRIDDADOS->setCols(10);
        GRIDDADOS->setRows(1);
        for (int c = 0; c < 10; ++c) {
            // fromLatin1 is enough while the titles are plain ASCII. An accented title, stored as
            // UTF-8 like the other captions, would come out garbled and need fromUtf8.
            GRIDDADOS->setTextMatrix(0, c, QString::fromLatin1(FLUXO[c].titulo));
            GRIDDADOS->setColWidth(c, FLUXO[c].largura);
            GRIDDADOS->setColAlignment(c, FLUXO[c].alinhamento);
        }
        GRIDDADOS->setRow(0);
        GRIDDADOS->setCol(0);
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::CARREGAR_GRIDFLUXO_TRABALHO() {
    tratar("S-0145-00014", "CARREGAR_GRIDFLUXO_TRABALHO", [this] {
        // The grid is cleared before the query, so a search without results ends with the titles
        // alone instead of the previous rows.
        AJUSTAR_GRIDFLUXO_TRABALHO();
        // The user of the panel; without one (or with a code that is no
        // number) the comparison holds for no row.
        const auto ctx = contextoPainel();
        // toLongLong() returns 0 both for the text 0 and for text it cannot convert; only these
        // flags tell the two apart. Without a panel context okCus simply stays false.
        bool okCus = false, okPse = false;
        const qint64 cus = ctx ? ctx->LBLCUS.trimmed().toLongLong(&okCus) : 0;
        const qint64 pse = LBLPSE.trimmed().toLongLong(&okPse);
        // A null that still carries the 64-bit integer type, unlike a plain 0, which would be
        // compared as a real code and could match rows.
        const QVariant nulo(QMetaType(QMetaType::LongLong));
        const QVector<QVector<QString>> linhas =
            fluxoDasOrdens(okCus ? QVariant(cus) : nulo, okPse ? QVariant(pse) : nulo);
        if (linhas.isEmpty()) return;
        GRIDDADOS->setLinhas(linhas);
        // Makes the last row current, which is possible only after setLinhas() has set the number
        // of rows.
        GRIDDADOS->setRow(GRIDDADOS->Rows() - 1);
        GRIDDADOS->show();
    });
}

}  // namespace korv
