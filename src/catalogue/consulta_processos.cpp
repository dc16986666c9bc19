/*
 * Runs the process query: the choices become a filter, the search fills the grid, and the grid can
 * be exported or printed. LBLPROCESSO holds the state, INICIAR for the introduction and INFORMAR
 * for the tabs with the filters. A choice is kept twice, its text in a box and its code in a label
 * or string, and filtroPesquisa takes the code only while the box has text. A pick in the tree, of
 * a module or of a form passes through CONSISTE_TEMPO, which hides the old result. Printing first
 * builds TEXTO_AUX, then picks the list by that key.
 */
#include "catalogue/consulta_processos.h"

#include "catalogue/consulta_processos_dados.h"
#include "catalogue/relatorios_processos.h"
#include "core/banco.h"
#include "core/catalogo.h"
#include "core/combos.h"
#include "core/exportar_grid.h"
#include "core/imprimir_copias.h"
#include "platform/dialogs.h"
#include "platform/impressora.h"
#include "core/impressao.h"

namespace korv {

using namespace catalogo;

namespace {

// Text of the INICIAR state, one label for each entry. The constructor runs over 7 entries, 600
// twips apart, so a new line also needs its loop changed.
const char *const TEXTOS_INICIO[] = {
    "CONSULTAS -PSE-PRC-DETALHADO",
    "1-PERMITE CONSULTAR PENDENCIA FISCAL DO CLIENTE-MOSTRANDO OS ITEMS PENDENTE DE DEVOLUÇÃO FISCAL",
    "2-GERENCIA FISCAL - PERMITE CONSULTAR A SITUAÇÃO DO DOCUMENTO FISCAL ,DETALHANDO OS ITEMS ENVIADOS E OS ITEMS PENDENTE",
    "3-CONSULTA DETALHADA POR PERIODO DE TEMPO",
    "4-CONSULTA DETALHADA POR RAZAO SOCIAL",
    "5-PERMITE CONSULTA DETALAHAD POR PRODUTO",
    "6-PERMITE CONSULTA DETALHADA POR ITEMS ESPECIFICOS CCSP ,SIT_ITEM ,DOCUMENTO FISCAL E DEMAIS DETALHES DO PROCESSO",
};

// One column of the result grid: how it looks and which field of the search fills it. Keeping both
// in one row of the table lets the titles and the fields read follow the same order.
struct ColunaGrid {
    const char *titulo;
    int largura;
    Alinhamento alinhamento;
    const char *campo;
};
// The order of this table is the order of the grid and of the fields asked from the search. The
// revision date is recognised by its position, column 10, and the loops run to 16, so moving or
// adding a column means changing CARREGAR_GRIDPROCESSO and AJUSTAR_GRIDPROCESSO as well.
const ColunaGrid COLUNAS[16] = {
    {"PSE", 1000, Alinhamento::Centro, "PSE"},
    {"PROCESSO", 6000, Alinhamento::Esquerda, "SEL"},
    {"PRC", 1000, Alinhamento::Esquerda, "PRC"},
    {"PROCEDIMENTO", 6000, Alinhamento::Esquerda, "NOME_PROCEDIMENTO"},
    {"TOP", 1000, Alinhamento::Esquerda, "TOP"},
    {"TOPICO", 6000, Alinhamento::Esquerda, "NOME_TOPICO"},
    {"AST", 1000, Alinhamento::Centro, "AST"},
    {"ASSUNTO", 6000, Alinhamento::Esquerda, "ASSUNTO"},
    {"CFS", 1000, Alinhamento::Centro, "CFS"},
    {"FORMULARIO", 6000, Alinhamento::Esquerda, "FORMULARIO"},
    {"REVISÃO", 1500, Alinhamento::Centro, "DATA_REVISAO"},
    {"CMS", 1000, Alinhamento::Centro, "CMS"},
    {"MODULO", 6000, Alinhamento::Esquerda, "NOME_MODULO"},
    {"SPSE", 1000, Alinhamento::Esquerda, "IDPSE"},
    {"DSIC", 1000, Alinhamento::Esquerda, "NR_DSIC"},
    {"STATUS DO PROCESSO", 8000, Alinhamento::Esquerda, "STATUS_PROCESSO"},
};

// Writes the revision date as day, month and year. A value that does not convert by itself is
// tried again by its first ten characters, which drops a time that follows the date. A text that
// is still no date is shown as it came, and a null gives an empty cell.
QString dataRevisao(const QVariant &v) {
    if (v.isNull()) return QString();
    QDate d = v.toDate();
    if (!d.isValid()) d = QDate::fromString(v.toString().left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : v.toString();
}

}  // namespace

// The tabs are used by their position: 0 is the tree, 1 the detail filters and 2 the result.
// Changing the order here means changing the numbers given to setTabVisible, setTab and widget.
const char *const ABAS_CONSULTA[3] = {"PROCESSOS", "FILTRAR DETALHES", "RESULTADO PESQUISA"};

// Adds the report options, the detail filters, the statistics and the result grid to the tabs and
// the tree made by TelaArvore. The signals are connected next, and the screen is loaded at the
// end, once the widgets that its methods use exist.
SIS_FRMAJUDA_CSTA_PSEPRC::SIS_FRMAJUDA_CSTA_PSEPRC()
    : TelaArvore({"SIS_FRMAJUDA_CSTA_PSEPRC", "CONSULTA DOS PROCESSOS -SISTEMA KORVANDE", 679, "AJUDA M.PROCESSO", true,
                  "S-0679-"},
                 ABAS_CONSULTA, "FRADADOS_GERAIS", 1215, "LBLPSE_CSTA") {
    // The top bar: each button with its picture and its caption under it.
    BTCANCELAR = kit::botaoDaBarra(this, "BTCANCELAR", QStringLiteral("&Cancelar"), 3720, QStyle::SP_DialogCancelButton);
    BTPESQUISAR =
        kit::botaoDaBarra(this, "BTPESQUISAR", QStringLiteral("&Pesquisar"), 7560, QStyle::SP_FileDialogContentsView);
    BTEXCEL = kit::botaoDaBarra(this, "BTEXCEL", QStringLiteral("&Exportar"), 8640, QStyle::SP_DialogSaveButton);
    BtImp = kit::botaoDaBarra(this, "BtImp", QStringLiteral("&Imprimir"), 9720, QStyle::SP_FileDialogListView);
    BTSAIR = kit::botaoDaBarra(this, "BTSAIR", QStringLiteral("SAIR"), 10800, QStyle::SP_DialogCloseButton);
    kit::moldura(this, nullptr, 0, 1080, 11880, 30, {.forma = QFrame::HLine});

    // The label has a name ending in an underscore because LBLSELECAO itself is the text.
    // aposIdentificar copies the text into the label, and does the same for LBLPRC.
    LBLSELECAO_ = kit::rotulo(FRAOPCAO, "LBLSELECAO", QString(), 120, 240, 5055, 315, {.quebrar = true});
    QFont negrito = LBLSELECAO_->font();
    negrito.setBold(true);
    LBLSELECAO_->setFont(negrito);
    colocar(CMBSEL, 120, 600, 5055, 315);

    FRADADOS = kit::quadro(this, "FRADADOS", QString(), 120, 2640, 11655, 5895);
    for (int i = 0; i < 7; ++i) kit::rotulo(FRADADOS, nullptr, QString::fromUtf8(TEXTOS_INICIO[i]), 240, 360 + 600 * i, 11175, 500, {.quebrar = true});

    // FRADADOS_GERAIS and LBLPSE_CSTA are second names for widgets that TelaArvore has made. Both
    // names lead to the same object, so clearing LBLPSE_CSTA clears the tree's own label.
    FRADADOS_GERAIS = FRADADOS_ARVORE;
    LBLPSE_CSTA = LBLPSE_ARVORE;
    // The subject's code shows once a subject is picked.
    LBLLAST->hide();
    BTAPAGAR_AST = kit::botao(FRADADOS_GERAIS, "BTAPAGAR_AST", QStringLiteral("LIMPAR"), 6840, 480, 975, 315);
    QWidget *tab1 = TABGERAL->widget(1);
    QWidget *tab2 = TABGERAL->widget(2);
    FRARELATORIO = kit::quadro(FRADADOS_GERAIS, "FRARELATORIO", QStringLiteral("OPÇOES RELATORIO"), 120, 4200, 11055, 975);
    CMBRELATORIO = kit::combo(FRARELATORIO, "CMBRELATORIO", 120, 480, 2400, 315, {.editavel = true});
    kit::rotulo(FRARELATORIO, nullptr, QStringLiteral("ORDENAR POR"), 2640, 240, 2000, 240, {.quebrar = true});
    CMBORDENAR = kit::combo(FRARELATORIO, "CMBORDENAR", 2640, 480, 2000, 315, {.editavel = true});
    kit::rotulo(FRARELATORIO, nullptr, QStringLiteral("Grid"), 4800, 240, 1500, 240, {.quebrar = true});
    CMBGRID = kit::combo(FRARELATORIO, "CMBGRID", 4800, 480, 1500, 315, {.editavel = true});
    auto *agrupar = kit::quadro(FRARELATORIO, "FRAAGRUPAR", QStringLiteral("AGRUPAR"), 6420, 120, 2000, 780);
    CMBAGRUPAR = kit::combo(agrupar, "CMBAGRUPAR", 120, 360, 1760, 315, {.editavel = true});
    kit::opcao(FRARELATORIO, nullptr, QStringLiteral("RELATORIO ANALITICO"), 8520, 240, 2400, 300);
    kit::opcao(FRARELATORIO, nullptr, QStringLiteral("RELATORIO SINTETICO"), 8520, 600, 2400, 300);

    FRAFILTRAR_DETALHES = kit::quadro(tab1, "FRAFILTRAR_DETALHES", QString(), 60, 60, 11415, 5295);
    FRAPESQUISA_ERROS = kit::quadro(FRAFILTRAR_DETALHES, "FRAPESQUISA_ERROS", QString(), 120, 120, 11175, 1095);
    LBLMMODKORVANDE = kit::rotulo(FRAPESQUISA_ERROS, "LBLMMODKORVANDE", QStringLiteral("MODULO KORVANDE"), 120, 120, 3600, 240, {.quebrar = true});
    CMBMODULOKORVANDE = kit::combo(FRAPESQUISA_ERROS, "CMBMODULOKORVANDE", 120, 360, 3600, 315, {.editavel = true});
    LBLCODCMS = kit::rotulo(FRAPESQUISA_ERROS, "LBLCODCMS", QString(), 3840, 360, 615, 315, {.quebrar = true});
    LBLMFORMULARIOKORVA =
        kit::rotulo(FRAPESQUISA_ERROS, "LBLMFORMULARIOKORVA", QStringLiteral("FORMULARIO KORVANDE"), 4560, 120, 4200, 240, {.quebrar = true});
    CMBFORMULARIO = kit::combo(FRAPESQUISA_ERROS, "CMBFORMULARIO", 4560, 360, 4200, 315, {.editavel = true});
    LBLCODCFS = kit::rotulo(FRAPESQUISA_ERROS, "LBLCODCFS", QString(), 8880, 360, 735, 315, {.quebrar = true});
    BTAPAGADOR = kit::botao(FRAPESQUISA_ERROS, "BTAPAGADOR", QStringLiteral("LIMPAR"), 9720, 360, 1335, 375);

    FRASTATUS_PSE = kit::quadro(FRAFILTRAR_DETALHES, "FRASTATUS_PSE", QStringLiteral("STATUS DO PROCESSOS-SPSE- ESTATISTICA GERAL"),
                           120, 1260, 11175, 3960);
    CMBSTATUS_PROCESSO = kit::combo(FRASTATUS_PSE, "CMBSTATUS_PROCESSO", 120, 240, 6000, 315, {.editavel = true});
    LBLSTATUS_PSE = kit::rotulo(FRASTATUS_PSE, "LBLSTATUS_PSE", QString(), 6240, 240, 615, 315, {.quebrar = true});
    BTAPAGASTUSPSE = kit::botao(FRASTATUS_PSE, "BTAPAGASTUSPSE", QStringLiteral("LIMPAR"), 6960, 240, 1335, 315);
    LBLTOTAL_PSE = kit::rotulo(FRASTATUS_PSE, "LBLTOTAL_PSE", QString(), 8400, 240, 975, 360, {.quebrar = true});
    kit::rotulo(FRASTATUS_PSE, "LBLpTOTALFORN", QStringLiteral("100 %"), 9360, 240, 735, 360, {.quebrar = true});
    // One line for each status, 240 twips apart, the last at 600 + 240 * 10 = 3000, above the line
    // without status at 3480. The object names count from 1 and the arrays from 0: LBLTOTAL[0] is
    // named LBLTOTAL_1 and belongs to status 1.
    for (int i = 0; i < 11; ++i) {
        const int topo = 600 + 240 * i;
        kit::rotulo(FRASTATUS_PSE, "LBLAJUDAPSE", QString::fromUtf8(LEGENDA_STATUS[i]), 120, topo, 8295, 255, {.quebrar = true});
        LBLTOTAL[i] = kit::rotulo(FRASTATUS_PSE, nullptr, QString(), 8400, topo, 975, 240, {.quebrar = true});
        LBLTOTAL[i]->setObjectName(QStringLiteral("LBLTOTAL_%1").arg(i + 1));
        LBLPER[i] = kit::rotulo(FRASTATUS_PSE, nullptr, QString(), 9360, topo, 735, 240, {.quebrar = true});
        LBLPER[i]->setObjectName(QStringLiteral("LBLPER_%1").arg(i + 1));
    }
    kit::rotulo(FRASTATUS_PSE, "LBLAJUDAPSE", QString::fromUtf8(LEGENDA_SEM_STATUS), 120, 3480, 8295, 255, {.quebrar = true});
    LBLTOTAL_SS = kit::rotulo(FRASTATUS_PSE, "LBLTOTAL_SS", QString(), 8400, 3480, 975, 240, {.quebrar = true});
    LBLPER_SS = kit::rotulo(FRASTATUS_PSE, "LBLPER_SS", QString(), 9360, 3480, 735, 240, {.quebrar = true});

    FRARESULTADO = kit::quadro(tab2, "FRARESULTADO", QString(), 60, 60, 11415, 5295);
    GRIDDADOS = kit::grade(FRARESULTADO, "GRIDDADOS", 120, 240, 11175, 4575);
    LBLITENSELECIONADOS =
        kit::rotulo(FRARESULTADO, "LBLITENSELECIONADOS", QStringLiteral("FORAM SELECIONADOS ITEMS"), 120, 4900, 6000, 300, {.quebrar = true});
    LBLITENSELECIONADOS->hide();

    // The screen has no keyboard handling: typed letters stay as typed.
    for (QComboBox *c : findChildren<QComboBox *>()) manterComoDigitado(c);
    // Only a pick from a list runs its routine.
    for (QComboBox *c : {CMBMODULOKORVANDE, CMBFORMULARIO, CMBSTATUS_PROCESSO}) escolhaSoPelaLista(c);
    // Only a pick by the user sends activated. The routines can empty and refill the boxes without
    // setting off one another.
    connect(CMBSEL, &QComboBox::activated, this, [this](int) { CMBSEL_Click(); });
    connect(CMBMODULOKORVANDE, &QComboBox::activated, this, [this](int) { CMBMODULOKORVANDE_Click(); });
    connect(CMBFORMULARIO, &QComboBox::activated, this, [this](int) { CMBFORMULARIO_Click(); });
    connect(CMBSTATUS_PROCESSO, &QComboBox::activated, this, [this](int) { CMBSTATUS_PROCESSO_Click(); });
    connect(BTAPAGADOR, &QPushButton::clicked, this, [this] { BTAPAGADOR_Click(); });
    connect(BTAPAGASTUSPSE, &QPushButton::clicked, this, [this] { BTAPAGASTUSPSE_Click(); });
    connect(BTAPAGAR_AST, &QPushButton::clicked, this, [this] { BTAPAGAR_AST_Click(); });
    connect(BTPESQUISAR, &QPushButton::clicked, this, [this] { BTPESQUISAR_Click(); });
    connect(BTEXCEL, &QPushButton::clicked, this, [this] { BTEXCEL_Click(); });
    connect(BTCANCELAR, &QPushButton::clicked, this, [this] { BTCANCELAR_Click(); });
    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });
    connect(BtImp, &QPushButton::clicked, this, [this] { BtImp_Click(); });
    carregar();
}

// Empties the status choice as a pair, text and code, so that the label never holds the code of a
// status that the box no longer shows.
void SIS_FRMAJUDA_CSTA_PSEPRC::LIMPAR_CAMPOS() {
    tratar("S-0679-00003", "LIMPAR_CAMPOS", [this] {
        CMBSTATUS_PROCESSO->setEditText(QString());
        LBLSTATUS_PSE->clear();
    });
}

void SIS_FRMAJUDA_CSTA_PSEPRC::aposIdentificar() {
    LBLSELECAO_->setText(LBLSELECAO);
    LBLPRC_->setText(LBLPRC);
}

void SIS_FRMAJUDA_CSTA_PSEPRC::CARREGAR_COMBO() {
    tratar("S-0679-00004", "CARREGAR_COMBO", [this] {
        // The lists are loaded when the query starts, not while the introduction is on the screen.
        if (LBLPROCESSO != QLatin1String("INFORMAR")) return;
        // A query that starts again (a new pick of the operation, also after a cancel)
        // drops every choice of the one before: the form box and the lower tree levels
        // are not refilled and their frames are hidden, and a choice or code kept there
        // would filter the next search and set the printed layout unseen.
        for (QComboBox *c : {CMBDOC_TOPICO, CMBDOC_PROCEDIMENTO, CMBPROCESSOS, CMBFORMULARIO}) c->setEditText(QString());
        for (QLabel *l : {LBLLAST, LBLTOP, LBLPSE_CSTA, LBLCODCMS, LBLCODCFS, LBLSTATUS_PSE}) l->clear();
        encherAssuntos();
        encher(CMBMODULOKORVANDE, [this] { CARREGAR_COMBO_MODULO(CMBMODULOKORVANDE); });
        encher(CMBSTATUS_PROCESSO, [this] { CARREGAR_COMBO_STATUS_PROCESSO(CMBSTATUS_PROCESSO); });
        // This runs each time an operation is picked, so the fixed lists are emptied first or
        // their items would pile up. The first item is chosen at once: PADRÃO is the layout that
        // IMPRESSAO accepts for every list, and CODIGO leaves porNome false in the filter.
        CMBRELATORIO->clear();
        CMBRELATORIO->addItems({QStringLiteral("PADRÃO"), QStringLiteral("ESTATISTICA")});
        CMBRELATORIO->setCurrentIndex(0);
        CMBORDENAR->clear();
        CMBORDENAR->addItems({QStringLiteral("CODIGO"), QStringLiteral("NOME")});
        CMBORDENAR->setCurrentIndex(0);
    });
}

// Only the exit and, outside INICIAR, the cancel button come back here. The search button waits
// for a choice, and print and export wait for a search that finds rows.
void SIS_FRMAJUDA_CSTA_PSEPRC::MOSTRAR_BOTOES() {
    tratar("S-0679-00005", "MOSTRAR_BOTOES", [this] {
        for (QPushButton *b : {BTSAIR, BTCANCELAR, BTPESQUISAR, BtImp, BTEXCEL}) b->hide();
        BTSAIR->show();
        BTCANCELAR->setVisible(LBLPROCESSO != QLatin1String("INICIAR"));
    });
}

void SIS_FRMAJUDA_CSTA_PSEPRC::MOSTRAR_OBJETOS() {
    tratar("S-0679-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        // The form's box, its caption and its code are hidden one by one, although their frame is
        // shown in INFORMAR. They appear when a module is picked, since the list of forms depends
        // on it, or when the module choice is cleared.
        for (QWidget *w : std::initializer_list<QWidget *>{FRAOPCAO, FRADADOS, FRATOPICO, FRAPROCEDIMENTO, FRAPROCESSOS,
                                                           CMBDOC_TOPICO, CMBDOC_PROCEDIMENTO, TABGERAL, FRADADOS_GERAIS,
                                                           FRAFILTRAR_DETALHES, LBLMFORMULARIOKORVA, LBLCODCFS, CMBFORMULARIO})
            w->hide();
        // The result tab stays hidden in both states. Only CARREGAR_GRIDPROCESSO shows it, once
        // there are rows to see.
        for (int i = 0; i < 3; ++i) TABGERAL->setTabVisible(i, false);
        if (LBLPROCESSO == QLatin1String("INICIAR")) {
            FRAOPCAO->show();
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E TECLE ENTER"));
            FRADADOS->show();
            CMBSEL->setEnabled(true);
        } else if (LBLPROCESSO == QLatin1String("INFORMAR")) {
            FRAOPCAO->show();
            CMBSEL->show();
            TABGERAL->show();
            TABGERAL->setTabVisible(0, true);
            FRADADOS_GERAIS->show();
            CMBDOC_AST->show();
            TABGERAL->setTabVisible(1, true);
            FRAFILTRAR_DETALHES->show();
            // At the start of a query the figures cover all active processes. A search that finds
            // rows later overwrites them with the figures of its own result.
            CARREGAR_ESTATISTICA_PSE();
            TABGERAL->setTab(0);
        }
    });
}

void SIS_FRMAJUDA_CSTA_PSEPRC::CONSISTE() {
    tratar("S-0679-00007", "CONSISTE", [] { FLAG_CONSISTE.clear(); });
}

// Moves from the introduction to the filters, whichever operation was picked. An empty text is
// ignored, as there is no name to look up.
void SIS_FRMAJUDA_CSTA_PSEPRC::CMBSEL_Click() {
    tratar("S-0679-00006", "CMBSEL_Click", [this] {
        if (CMBSEL->currentText().isEmpty()) return;
        // LBLPSE holds the code of the operation. The code of a process picked in the tree is kept
        // apart in LBLPSE_CSTA, and that is the one the filter takes.
        LBLPSE = QString::number(BUSCAR_PSE(CMBSEL->currentText()));
        // The state must change before INICIAR_TELA, since the methods that fill and show this
        // screen choose by LBLPROCESSO.
        LBLPROCESSO = QStringLiteral("INFORMAR");
        INICIAR_TELA();
    });
}

// A pick in the tree drops the choices below it, so that a search never
// filters by a topic, procedure or process of another subject; and asks for
// a new search.
void SIS_FRMAJUDA_CSTA_PSEPRC::aposEscolher(int nivel) {
    // nivel counts from 1, the subject. The loop starts at nivel - 1: after a subject all three
    // boxes are emptied, after a topic (2) the procedure and the process, after a procedure (3)
    // only the process, and after a process (4) none. A nivel below 1 would read before the array.
    QComboBox *const abaixo[] = {CMBDOC_TOPICO, CMBDOC_PROCEDIMENTO, CMBPROCESSOS};
    // The procedure has no label in this list, because its code is the string LBLPRC. The null
    // pointer keeps the two arrays in step. The code left in LBLPRC does not reach the filter
    // while the procedure's box is empty.
    QLabel *const codigos[] = {LBLTOP, nullptr, LBLPSE_CSTA};
    for (int i = nivel - 1; i < 3; ++i) {
        abaixo[i]->setEditText(QString());
        if (codigos[i]) codigos[i]->clear();
    }
    CONSISTE_TEMPO();
}

// Opens the choice of a form for the picked module. Refilling the list also empties the text of
// the form's box, so the form of the module before goes with it.
void SIS_FRMAJUDA_CSTA_PSEPRC::CMBMODULOKORVANDE_Click() {
    tratar("S113043", "CMBMODULOKORVANDE_Click", [this] {
        if (CMBMODULOKORVANDE->currentText().isEmpty()) return;
        for (QWidget *w : std::initializer_list<QWidget *>{LBLMFORMULARIOKORVA, LBLCODCFS, CMBFORMULARIO}) w->show();
        // The code shown belongs to a form of the module before. Left here, it would still count
        // when IDENTIFICAR_RELATORIO looks at the label.
        LBLCODCFS->clear();
        // The module's code has to be in the label before CARREGAR_FORMULARIO runs, as that method
        // filters the forms by it.
        LBLCODCMS->setText(BUSCAR_CMS_MODULO(CMBMODULOKORVANDE->currentText()).toString());
        CARREGAR_FORMULARIO();
        CONSISTE_TEMPO();
    });
}

void SIS_FRMAJUDA_CSTA_PSEPRC::CARREGAR_FORMULARIO() {
    tratar("S113050", "CARREGAR_FORMULARIO", [this] {
        encher(CMBFORMULARIO, [this] {
            // With a module code the list holds only the forms whose CMS equals it. Without a code
            // it holds the forms of the whole table.
            if (!LBLCODCMS->text().isEmpty())
                CARREGAR_COMBO_DOC(CMBFORMULARIO, QStringLiteral("korvande18_formulario"), QStringLiteral("FORMULARIO"),
                                   QStringLiteral("CMS"), LBLCODCMS->text());
            else
                korv::CARREGAR_COMBO(CMBFORMULARIO, QStringLiteral("korvande18_formulario"), QStringLiteral("FORMULARIO"));
        });
    });
}

void SIS_FRMAJUDA_CSTA_PSEPRC::CMBFORMULARIO_Click() {
    tratar("S113042", "CMBFORMULARIO_Click", [this] {
        if (CMBFORMULARIO->currentText().isEmpty()) return;
        // The form is found by its name, and its code goes to the label from which the filter and
        // the print key take it.
        LBLCODCFS->setText(BUSCAR_CFS_FORMULARIO(CMBFORMULARIO->currentText()).toString());
        CONSISTE_TEMPO();
    });
}

void SIS_FRMAJUDA_CSTA_PSEPRC::CMBSTATUS_PROCESSO_Click() {
    tratar("S113044", "CMBSTATUS_PROCESSO_Click", [this] {
        if (CMBSTATUS_PROCESSO->currentText().isEmpty()) return;
        LBLSTATUS_PSE->setText(QString::number(BUSCAR_IDPSE(CMBSTATUS_PROCESSO->currentText())));
        // A status alone is enough for a search, so the button appears even if nothing else was
        // chosen.
        BTPESQUISAR->show();
    });
}

// Drops module and form together, texts and codes. As the boxes are changed by code, their pick
// routines do not run.
void SIS_FRMAJUDA_CSTA_PSEPRC::BTAPAGADOR_Click() {
    tratar("S113043", "BTAPAGADOR_Click ", [this] {
        CMBFORMULARIO->setEditText(QString());
        CMBMODULOKORVANDE->setEditText(QString());
        LBLCODCFS->clear();
        LBLCODCMS->clear();
        for (QWidget *w : std::initializer_list<QWidget *>{LBLMFORMULARIOKORVA, LBLCODCFS, CMBFORMULARIO}) w->show();
    });
}

void SIS_FRMAJUDA_CSTA_PSEPRC::BTAPAGASTUSPSE_Click() {
    tratar("S113044", "BTAPAGASTUSPSE_Click ", [this] {
        CMBSTATUS_PROCESSO->setEditText(QString());
        // The code has to go with the text. filtroPesquisa would ignore a leftover code, but
        // IDENTIFICAR_RELATORIO tests this label alone and would add "+SPSE" to the print key.
        LBLSTATUS_PSE->clear();
    });
}

// Undoes the whole path of the tree. Without a subject the lower levels have nothing to belong to,
// so their frames are hidden until a subject is picked again.
void SIS_FRMAJUDA_CSTA_PSEPRC::BTAPAGAR_AST_Click() {
    tratar("D147145", "BTAPAGAR_AST_Click", [this] {
        for (QWidget *w : std::initializer_list<QWidget *>{FRATOPICO, FRAPROCEDIMENTO, FRAPROCESSOS}) w->hide();
        LBLLAST->clear();
        CMBDOC_AST->setEditText(QString());
        LBLTOP->clear();
        CMBDOC_TOPICO->setEditText(QString());
        // The levels leave the filter in different ways. The procedure goes by its empty box,
        // since its code is the string LBLPRC, and the process goes by its emptied code in
        // LBLPSE_CSTA. filtroPesquisa needs both a text and a code.
        CMBDOC_PROCEDIMENTO->setEditText(QString());
        LBLPSE_CSTA->clear();
    });
}

void SIS_FRMAJUDA_CSTA_PSEPRC::BTPESQUISAR_Click() {
    tratar("S113044", "BTPESQUISAR_Click", [this] {
        CONSISTE();
        if (FLAG_CONSISTE != QLatin1String("VER")) CARREGAR_GRIDPROCESSO();
    });
}

void SIS_FRMAJUDA_CSTA_PSEPRC::BTEXCEL_Click() {
    tratar("D147153", "BTEXCEL_Click", [this] {
        EXPORTAR_GRID_EXCEL(*GRIDDADOS, QStringLiteral("RELATORIO DEREC"), QString());
        // The button goes after the export. The next search that finds rows shows it again.
        BTEXCEL->hide();
    });
}

void SIS_FRMAJUDA_CSTA_PSEPRC::BTCANCELAR_Click() {
    tratar("S-0679-00101", "BTCANCELAR_Click", [this] {
        // Only the state goes back here. The old choices are dropped when the next operation is
        // picked, in the INFORMAR branch of CARREGAR_COMBO.
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void SIS_FRMAJUDA_CSTA_PSEPRC::BTSAIR_Click() {
    tratar("S-0679-00102", "BtSair_Click", [this] { descarregar(); });
}

// ---- Statistics ---------------------------------------------------------------

void SIS_FRMAJUDA_CSTA_PSEPRC::escreverEstatistica(const ContagemStatus &c) {
    // The general count and the result of a search both come through here, so the labels show
    // whichever was written last. Each share is taken of the total, which includes the processes
    // without status: with 8 processes and one of them in status 3, LBLTOTAL[2] reads 1 and
    // LBLPER[2] shows 12.5 with two decimals.
    LBLTOTAL_PSE->setText(QString::number(c.total));
    LBLTOTAL_SS->setText(QString::number(c.semStatus));
    for (int i = 0; i < 11; ++i) LBLTOTAL[i]->setText(QString::number(c.porStatus[i]));
    for (int i = 0; i < 11; ++i) LBLPER[i]->setText(percentual(c.porStatus[i], c.total));
    LBLPER_SS->setText(percentual(c.semStatus, c.total));
}

void SIS_FRMAJUDA_CSTA_PSEPRC::CARREGAR_ESTATISTICA_PSE() {
    escreverEstatistica(contarProcessosAtivos());
}

// ---- Search -------------------------------------------------------------------

// A code counts only while its box shows a choice.
FiltroProcessos SIS_FRMAJUDA_CSTA_PSEPRC::filtroPesquisa() const {
    // Gives an empty code when the box is empty, even if the label still holds a number. A user
    // who deletes the text of an editable box sends no activated signal, so the code stays in
    // place and only this test keeps it out of the search.
    auto escolhido = [](const QComboBox *combo, const QString &codigo) {
        return combo->currentText().isEmpty() ? QString() : codigo;
    };
    FiltroProcessos f;
    f.ast = escolhido(CMBDOC_AST, LBLLAST->text());
    f.top = escolhido(CMBDOC_TOPICO, LBLTOP->text());
    // The one code here that comes from a string and not from a label. It can outlive the choice,
    // as aposEscolher does not clear it, so the test on the box matters most on this line.
    f.prc = escolhido(CMBDOC_PROCEDIMENTO, LBLPRC);
    f.pse = escolhido(CMBPROCESSOS, LBLPSE_CSTA->text());
    f.cfs = escolhido(CMBFORMULARIO, LBLCODCFS->text());
    f.cms = escolhido(CMBMODULOKORVANDE, LBLCODCMS->text());
    f.idpse = escolhido(CMBSTATUS_PROCESSO, LBLSTATUS_PSE->text());
    // Only the exact text NOME asks for the order by name. CODIGO, or another text typed in this
    // editable box, leaves the flag false.
    f.porNome = CMBORDENAR->currentText() == QLatin1String("NOME");
    return f;
}

// Brings the grid back to its title row and the count to zero. A search calls it before it counts
// rows in QTDE_ITENS, or the new rows would be added to the number of the search before.
void SIS_FRMAJUDA_CSTA_PSEPRC::AJUSTAR_GRIDPROCESSO() {
    tratar("D147062", "AJUSTAR_GRIDPROCESSO", [this] {
        QTDE_ITENS = 0;
        LBLITENSELECIONADOS->hide();
        GRIDDADOS->Clear();
        BtImp->hide();
        GRIDDADOS->setCols(16);
        // One row is left, row 0, which carries the titles. The rows found come later, through
        // setLinhas.
        GRIDDADOS->setRows(1);
        for (int c = 0; c < 16; ++c) {
            GRIDDADOS->setTextMatrix(0, c, QString::fromUtf8(COLUNAS[c].titulo));
            GRIDDADOS->setColWidth(c, COLUNAS[c].largura);
            GRIDDADOS->setColAlignment(c, COLUNAS[c].alinhamento);
        }
        GRIDDADOS->setRow(0);
        GRIDDADOS->setCol(0);
    });
}

// Searches with the current filter and turns the rows into text for the grid, counting the
// statuses on the way. The grid is emptied first, so a search that fails or finds nothing does not
// leave the rows of an earlier one.
void SIS_FRMAJUDA_CSTA_PSEPRC::CARREGAR_GRIDPROCESSO() {
    tratar("D147061", "CARREGAR_GRIDPROCESSO", [this] {
        AJUSTAR_GRIDPROCESSO();
        ContagemStatus c;
        // IDPSE is asked for once more in front of the columns, for the statistics. The value of
        // grid column n is therefore at position n + 1 of the row read: the revision date, column
        // 10, is at position 11.
        QStringList campos{QStringLiteral("IDPSE")};
        for (const ColunaGrid &col : COLUNAS) campos << QString::fromLatin1(col.campo);
        const QVector<QVector<QVariant>> lidas = pesquisarProcessos(filtroPesquisa(), campos);
        // With no rows the user gets a message, and the result tab is hidden with its buttons. The
        // return comes before the statistics are written, so the figures on the filter tab stay as
        // they were.
        if (lidas.isEmpty()) {
            MsgBox(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"), Botoes::Ok,
                   Icone::Exclamacao, QStringLiteral("ATENÇÃO"));
            BtImp->hide();
            BTEXCEL->hide();
            LBLITENSELECIONADOS->hide();
            AJUSTAR_GRIDPROCESSO();
            TABGERAL->setTabVisible(2, false);
            FRARESULTADO->hide();
            GRIDDADOS->hide();
            return;
        }
        // The rows are gathered as text and handed to the grid in one call after the loop. If a
        // row throws on the way, the grid still has only its titles.
        QVector<QVector<QString>> linhas;
        for (const QVector<QVariant> &lida : lidas) {
            c.contar(lida[0]);
            // The count stops at 32767. The row after that throws before the count is raised, so a
            // larger result is not shown in part.
            if (QTDE_ITENS == 32767) throw ErroBanco(QStringLiteral("QTDE_ITENS"));
            ++QTDE_ITENS;
            QVector<QString> linha(16);
            for (int col = 0; col < 16; ++col)
                linha[col] = col == 10 ? dataRevisao(lida[col + 1]) : textoValor(lida[col + 1]);
            linhas << linha;
        }
        GRIDDADOS->setLinhas(linhas);
        // Print and export appear only now, when the grid holds the rows they work on.
        BtImp->show();
        BTEXCEL->show();
        LBLITENSELECIONADOS->setText(QStringLiteral("Foram selecionados >> %1 Items").arg(QTDE_ITENS));
        LBLITENSELECIONADOS->show();
        // The tab was hidden up to here. It is made visible before it is selected at the end of
        // this step.
        TABGERAL->setTabVisible(2, true);
        FRARESULTADO->show();
        GRIDDADOS->show();
        TABGERAL->setTab(2);
        // From here the figures describe the rows found, not all active processes.
        escreverEstatistica(c);
    });
}

// ---- Print selection ------------------------------------------------------------

void SIS_FRMAJUDA_CSTA_PSEPRC::IDENTIFICAR_RELATORIO() {
    tratar("C326020", "IDENTIFICAR_RELATORIO", [this] {
        // The key is built level by level and stops at the first one missing, so a procedure
        // counts only under a topic, and a topic only under a subject. Subject, topic, module and
        // status together give "AST+TOP+CMS+SPSE".
        TEXTO_AUX.clear();
        if (!LBLLAST->text().isEmpty()) {
            TEXTO_AUX = QStringLiteral("AST");
            if (!CMBDOC_TOPICO->currentText().isEmpty()) {
                TEXTO_AUX = QStringLiteral("AST+TOP");
                if (!CMBDOC_PROCEDIMENTO->currentText().isEmpty()) {
                    TEXTO_AUX = QStringLiteral("AST+TOP+PRC");
                    if (!CMBPROCESSOS->currentText().isEmpty()) TEXTO_AUX = QStringLiteral("AST+TOP+PRC+PSE");
                }
            }
        }
        if (!LBLCODCMS->text().isEmpty()) {
            // The plus sign is written even when the key is still empty: a module without a
            // subject gives "+CMS", and a status alone "+SPSE". listaDaChave receives the key in
            // that form. A form counts only together with its module.
            TEXTO_AUX += QStringLiteral("+CMS");
            if (!LBLCODCFS->text().isEmpty()) TEXTO_AUX += QStringLiteral("+CFS");
        }
        if (!LBLSTATUS_PSE->text().isEmpty()) TEXTO_AUX += QStringLiteral("+SPSE");
    });
}

// Prints the list that belongs to the key in TEXTO_AUX and answers whether it got as far as
// printing. The key must already be built, which BtImp_Click does before it asks for copies.
bool SIS_FRMAJUDA_CSTA_PSEPRC::IMPRESSAO() {
    bool impresso = false;
    tratar("C326019", "IMPRESSAO", [&] {
        const bool padrao = CMBRELATORIO->currentText() == QStringLiteral("PADRÃO");
        const ListaProcessos lista = listaDaChave(TEXTO_AUX);
        // Only Geral and GeralEstreita can be printed in a layout other than PADRÃO. For the other
        // lists the method leaves here, and the answer stays false.
        if (lista != ListaProcessos::Geral && lista != ListaProcessos::GeralEstreita && !padrao) return;
        // The printing runs in a second handled block under the routine name of the chosen list,
        // so each list goes by its own name there.
        tratar("D147145", rotinaDaLista(lista), [&] {
            // The choices are handed over as they stand at the moment of printing, while the rows
            // come from the grid of the last search. The named fields must keep the order in which
            // the structure declares them, or the code does not compile.
            imprimirListaProcessos({.grade = *GRIDDADOS,
                                    .pagina = PAGINA,
                                    .selecao = CMBSEL->currentText(),
                                    .codAssunto = LBLLAST->text(),
                                    .assunto = CMBDOC_AST->currentText(),
                                    .codModulo = LBLCODCMS->text(),
                                    .modulo = CMBMODULOKORVANDE->currentText(),
                                    .codTopico = LBLTOP->text(),
                                    .topico = CMBDOC_TOPICO->currentText(),
                                    .codProcedimento = LBLPRC,
                                    .procedimento = CMBDOC_PROCEDIMENTO->currentText(),
                                    .codProcesso = LBLPSE_CSTA->text(),
                                    .processo = CMBPROCESSOS->currentText(),
                                    .formulario = CMBFORMULARIO->currentText(),
                                    .status = CMBSTATUS_PROCESSO->currentText(),
                                    .relatorio = CMBRELATORIO->currentText(),
                                    .ordem = CMBORDENAR->currentText(),
                                    .itens = LBLITENSELECIONADOS->text()},
                                   lista);
        });
        impresso = true;
    });
    return impresso;
}

void SIS_FRMAJUDA_CSTA_PSEPRC::BtImp_Click() {
    tratar("C326018", "BtImp_Click", [this] {
        // The key has to be ready before the copies start, because IMPRESSAO, passed on as the
        // routine that prints, reads it from TEXTO_AUX.
        IDENTIFICAR_RELATORIO();
        // The printer dialog accepted, the button goes, also when the layout
        // chosen had nothing to print; a cancel leaves it.
        bool aceito = false;
        imprimirCopias([this] { return IMPRESSAO(); }, &aceito);
        if (aceito) BtImp->hide();
    });
}

// Called when a choice changes and the grid no longer answers to it. Print, export and the result
// tab are hidden, since they would still work on the old rows, and the search button is offered.
// The rows themselves stay in the grid until the next search empties it.
void SIS_FRMAJUDA_CSTA_PSEPRC::CONSISTE_TEMPO() {
    tratar("C326061", "CONSISTE_TEMPO", [this] {
        BTPESQUISAR->show();
        BtImp->hide();
        BTEXCEL->hide();
        TABGERAL->setTabVisible(2, false);
    });
}

// Prints the cover with the four levels of the tree's path, by the method that TelaArvore
// provides, and not the rows of the grid.
void SIS_FRMAJUDA_CSTA_PSEPRC::RELATORIO_PSE() {
    rotina(24, "RELATORIO_PSE", [this] { imprimirCapaProcesso(); });
}

}  // namespace korv
