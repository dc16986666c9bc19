// The supervisor panel's layout: its launcher tabs and buttons, and the
// console of logs, errors and corrections with its filters and lists.
#include "settings/supervisor_painel.h"

#include "address/receptor_cep.h"
#include "core/globais.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "ui/kit.h"
#include "ui/registro_telas.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace korv {

using kit::botaoDaBarra;

namespace {

// One launcher button: tab, group, control, caption, the screen it opens
// (class name; empty: none), what it writes first, its location code, and
// the handler's recorded name where it differs from the control's (an
// accent the control's name drops).
struct Lancador {
    // Index of the tab, in the order the constructor adds them: 0 is "Dados Gerais", 4 is
    // "Cadastros". Moving a tab there means renumbering the rows here.
    int aba;
    // Title of the group box the button stands in. It is looked at for tab 4 only; an empty one
    // there puts the button above the groups.
    const char *grupo;
    // Object name of the button and its key in `m_botoes`, so it has to be unique across this
    // table and `ESPECIFICOS`. Null marks a row that makes a group without a button.
    const char *controle;
    const char *legenda;
    const char *tela;
    // Handed to `tratar` together with the routine name when the button is clicked.
    const char *codigo;
    // Null stands for the control's name followed by "_Click".
    const char *rotina = nullptr;
};

// The order of the rows is the order on the screen: buttons are placed as they are read, and a
// group box appears where its title first occurs. The same screen may be listed twice under
// different codes, as SIS_FRMCONFGERAL is for BTGERAL (S113034) and BTSISTEMA (S113075).
const Lancador LANCADORES[] = {
    {.aba = 0, .grupo = "", .controle = "BTSEGURANCA", .legenda = "SEGURANÇA", .tela = "SIS_FRMCONFSEGURANCA",
     .codigo = "S113035"},
    {.aba = 0, .grupo = "", .controle = "BTCONFIG_CORREIO", .legenda = "CORREIO ELETRONICO",
     .tela = "SIS_FRMCONFCORREIO", .codigo = "S113074"},
    {.aba = 0, .grupo = "", .controle = "BTGERAL", .legenda = "GERAL", .tela = "SIS_FRMCONFGERAL", .codigo = "S113034"},
    {.aba = 0, .grupo = "", .controle = "BTTABCLI", .legenda = "BACKUP", .tela = "SIS_FRMBKPSISTEMA",
     .codigo = "S113067"},
    {.aba = 0, .grupo = "", .controle = "BTPAINEL_INICIO", .legenda = "PAINEL INICIO", .tela = "SIS_FRMCONF_INICIO",
     .codigo = "S113071"},
    {.aba = 0, .grupo = "", .controle = "BTPERIODICO", .legenda = "PERIODICO", .tela = "SIS_FRMCONF_PERIODICO",
     .codigo = "S113072"},
    {.aba = 0, .grupo = "", .controle = "BTBANCO", .legenda = "BANCO DE DADOS", .tela = "SIS_FRMCONFBANCODADOS",
     .codigo = "S113004"},
    {.aba = 0, .grupo = "", .controle = "BTCONFIGUSER", .legenda = "CONFIG USUARIO", .tela = "SIS_FRMCONFUSUARIO",
     .codigo = "S113070"},
    {.aba = 1, .grupo = "", .controle = "BTSISTEMA", .legenda = "01-SISTEMA", .tela = "SIS_FRMCONFGERAL",
     .codigo = "S113075"},
    {.aba = 1, .grupo = "", .controle = "BTESTOQUE", .legenda = "02-ESTOQUE", .tela = "SIS_FRMCONFESTOQUE",
     .codigo = "S113017"},
    {.aba = 1, .grupo = "", .controle = "BTFINANCEIRO", .legenda = "03-FINANCEIRO", .tela = "SIS_FRMCONFFINANCEIRO",
     .codigo = "S113020"},
    {.aba = 1, .grupo = "", .controle = "BTVENDAS", .legenda = "04-COMERCIO", .tela = "SIS_FRMCONFVENDAS",
     .codigo = "S113040"},
    {.aba = 1, .grupo = "", .controle = "BTADM", .legenda = "05-ADM", .tela = "SIS_FRMCONFADM", .codigo = "S113066"},
    {.aba = 1, .grupo = "", .controle = "BTFISCAL", .legenda = "06-FISCAL", .tela = "SIS_FRMCONFIGURACAO_FISCAL",
     .codigo = "S113021"},
    {.aba = 1, .grupo = "", .controle = "BTCTRLP", .legenda = "07-CTRLP", .tela = "SIS_FRMCONFCTRLP",
     .codigo = "S113065"},
    {.aba = 1, .grupo = "", .controle = "BTSGI", .legenda = "08-SGI", .tela = "SIS_FRMCONF_SGI", .codigo = "S113076"},
    {.aba = 1, .grupo = "", .controle = "BTCOMPRA", .legenda = "09-COMPRA", .tela = "SIS_FRMCONFCOMPRA",
     .codigo = "S113008"},
    {.aba = 1, .grupo = "", .controle = "BTDEREC", .legenda = "10-DEREC", .tela = "SIS_FRMCONFDEREC",
     .codigo = "S113015"},
    {.aba = 1, .grupo = "", .controle = "BTSERVICO", .legenda = "11-SERVIÇO", .tela = "SIS_FRMCONFIGURACAO_SERVAT",
     .codigo = "S113036", .rotina = "BTSERVIÇO_Click"},
    {.aba = 1, .grupo = "", .controle = "BTSPED", .legenda = "12-SPED", .tela = "SIS_FRMCONF_SPED",
     .codigo = "S113077"},
    {.aba = 1, .grupo = "", .controle = "BTCSMORET", .legenda = "13-CSMO-RET", .tela = "SIS_FRMCONF_CSMIDOR_RET",
     .codigo = "S113078"},
    {.aba = 1, .grupo = "", .controle = "BTCSMOFRTCX", .legenda = "14-CSMO-CX", .tela = "SIS_FRMCONF_CSMIDOR_FRTCX",
     .codigo = "S113079"},
    {.aba = 1, .grupo = "", .controle = "BTCTRLQ", .legenda = "15-CTRLQ", .tela = "SIS_FRMCONFCTRLQ",
     .codigo = "S113064"},
    {.aba = 1, .grupo = "", .controle = "BTFATLOG", .legenda = "16-FATLOG", .tela = "SIS_FRMCONFFATURAMENTO",
     .codigo = "S113080"},
    {.aba = 1, .grupo = "", .controle = "BTGWSSEFAZ", .legenda = "17-GWS-SEFAZ", .tela = "SIS_FRMCONF_GWEBSEFAZ",
     .codigo = "S113081"},
    {.aba = 1, .grupo = "", .controle = "BTCONTAB", .legenda = "18-CONTAB", .tela = "SIS_FRMCONF_CONTAB",
     .codigo = "S113082"},
    {.aba = 1, .grupo = "", .controle = "BTFERRAMENTARIA", .legenda = "19-Ferramentaria",
     .tela = "SIS_FRMCONF_FERRAMENTARIA", .codigo = "S113083"},
    {.aba = 1, .grupo = "", .controle = "BTCHAOFABRICA", .legenda = "20-CHAO DE FABRICA",
     .tela = "SIS_FRMCONF_CHAOFABR", .codigo = "S113084"},
    {.aba = 3, .grupo = "", .controle = "BTCADUSUARIO", .legenda = "CADASTRO USUARIO",
     .tela = "SIS_FRMCADASTRO_USUARIO", .codigo = "S113068"},
    {.aba = 3, .grupo = "", .controle = "BTCADSENHA", .legenda = "CADASTRO DE SENHA", .tela = "SIS_FRMCADASTRO_SENHA",
     .codigo = "S113069"},
    {.aba = 4, .grupo = "", .controle = "BTESTCAD", .legenda = "ESTATISTICA CADASTRO",
     .tela = "SIS_FRMESTATISTICA_CADASTRO", .codigo = "S113085"},
    {.aba = 4, .grupo = "GERAL", .controle = "BTBAIRRO", .legenda = "BAIRRO", .tela = "", .codigo = "S113003"},
    {.aba = 4, .grupo = "GERAL", .controle = "BTCLIENTE", .legenda = "CLIENTE", .tela = "SIS_FRMCADASTRO_CLIENTE",
     .codigo = "S113006"},
    {.aba = 4, .grupo = "GERAL", .controle = "BTCEP", .legenda = "CEP", .tela = "SIS_FRMCEP", .codigo = "S113005"},
    {.aba = 4, .grupo = "GERAL", .controle = "BTDEPTO", .legenda = "DEPTO", .tela = "SIS_SUBFRMDEPTO",
     .codigo = "S113013"},
    {.aba = 4, .grupo = "GERAL", .controle = "BTFUNCIONARIO", .legenda = "FUNCIONARIO",
     .tela = "SIS_FRMCADASTRO_FUNCIONARIO", .codigo = "S113022"},
    {.aba = 4, .grupo = "GERAL", .controle = "BTRAMAL", .legenda = "RAMAL", .tela = "SIS_SUBFRMRAMAL",
     .codigo = "S113031"},
    {.aba = 4, .grupo = "GERAL", .controle = "BTUSUARIO", .legenda = "TIPO RAZAO", .tela = "", .codigo = ""},
    {.aba = 4, .grupo = "Financeiro", .controle = "BTMOEDA", .legenda = "MOEDA", .tela = "", .codigo = ""},
    {.aba = 4, .grupo = "Financeiro", .controle = "BTCTACC", .legenda = "CTA CORRENTE", .tela = "", .codigo = ""},
    {.aba = 4, .grupo = "Financeiro", .controle = "BTINDICE", .legenda = "INDICE FATURA", .tela = "", .codigo = ""},
    {.aba = 4, .grupo = "Financeiro", .controle = "BTTPCOBRANCA", .legenda = "TIPO COBRANÇA", .tela = "", .codigo = ""},
    {.aba = 4, .grupo = "Financeiro", .controle = "BTTPPAGAMENTO", .legenda = "TIPO PAGAMENTO", .tela = "",
     .codigo = ""},
    {.aba = 4, .grupo = "Vendas", .controle = "BTCLIFUNC", .legenda = "CLI/FUNC", .tela = "", .codigo = ""},
    {.aba = 4, .grupo = "Fiscal", .controle = "BTCONTADOR", .legenda = "CONTADOR", .tela = "SIS_FRMCADASTRO_CONTADOR",
     .codigo = "S113009"},
    {.aba = 4, .grupo = "Estoque", .controle = nullptr, .legenda = nullptr, .tela = nullptr, .codigo = nullptr},
    {.aba = 4, .grupo = "SERVINFO", .controle = "BTCONTRATO", .legenda = "CONTRATO", .tela = "", .codigo = ""},
    {.aba = 4, .grupo = "SERVINFO", .controle = "BTTABSERVICO", .legenda = "TABELA SERVIÇO", .tela = "", .codigo = ""},
    {.aba = 4, .grupo = "SERVINFO", .controle = "BTRESTRICAO", .legenda = "RESTRIÇÃO", .tela = "", .codigo = ""},
};

// Tooltips by control name. Each name has to exist in `LANCADORES`, because the loop that sets
// them uses the button it looks up without testing for null.
const std::pair<const char *, const char *> DICAS[] = {
    {"BTFUNCIONARIO", "CADASTRA OS FUNCIONARIOS DO SISTEMA"},
    {"BTDEPTO", "CADASTRA O DEPTO DO SISTEMA"},
    {"BTRAMAL", "CADASTRA OS RAMAIS DA EMPRESA"},
    {"BTCEP", "CADASTRA O CEPS DO SISTEMA"},
    {"BTBAIRRO", "CADASTRA OS BAIRROS DO SISTEMA"},
    {"BTMOEDA", "CADASTRA AS MOEDAS DO SISTEMA"},
    {"BTCTACC", "CADASTRA AS CONTAS CORRENTE DO SISTEMA"},
    {"BTINDICE", "CADASTRA O INDICE DE FATURAMENTO DO SISTEMA"},
    {"BTCLIFUNC", "CADASTRA A RELAÇÃO ENTRE CLIENTE E VENDEDOR"},
};

// Control name and caption of the "Modulos Especificos" buttons. The position in this list decides
// the grid cell, so a row inserted in the middle shifts the ones after it, and some of them change
// column.
const std::pair<const char *, const char *> ESPECIFICOS[] = {
    {"BTTRANSPORTE", "30-TRANSPORTE"},       {"BTESTETICA", "31-ESTETICA & BELEZA"},
    {"BTESCRITORIOCONTABIL", "32-ESCRITORIO CONTABIL"}, {"BTPOSTO", "33-AUTO POSTO"},
    {"BTENSINO", "34-ENSINO"},               {"BTHOSPITAL", "35-HOSPITAL"},
    {"BTCLINICA", "36-CLINICA"},             {"BTPARK", "37-PARK -ESTACIONAMENTO"},
    {"BTCONSTR", "38-CONSTRUCAO ELETRICA HIDRAULICA"}, {"BTADVOGADO", "39-ADVOGADO"},
    {"BTRISTORANTE", "40-RISTORANTE"},       {"BTFACTORING", "41-FACTORING"},
    {"BTCABELELEIRO", "42-HAIR CENTER"},     {"BTAVDA", "43-AVDA-IMOB"},
    {"BTAUTO", "44-AUTO & VEICULO"},         {"BTLAVSAPT", "45-LAVANDERIA & SAPATARIA"},
    {"BTWEBRELATORIO", "46-WEB RELATORIO"},  {"Command21", "47-RH-ADM"},
    {"BTRHFOLHA", "48-RH-FOLHA"},            {"BTDELIVERY", "49-DELIVERY"},
    {"BTDELIVRET", "50-DELIVERY RETAG"},     {"BTDIADIA", "98-DIA&DIA"},
    {"BTATVERSAO", "99-ATVERSAO"},
};

// The caption stands whole on a module button of fixed size (it has no
// figure). One wider than the button goes on two lines, broken at the blank
// nearest its middle, as a caption wraps on such a button; only a word
// still wider than the button gets a smaller face.
void ajustarLegenda(QPushButton *b) {
    // The button needs its fixed size before this call, since the width is read here and not when
    // the layout runs. Eight pixels are kept free for the borders.
    const int largura = b->width() - 8;
    // Measures each line of the caption on its own, without the "&" mark. It reads the text from
    // the button at every call, so after the break below it measures the two shorter lines.
    auto cabe = [&](const QFont &f) {
        const QFontMetrics m(f);
        for (const QString &linha : QString(b->text()).remove(u'&').split(u'\n'))
            if (m.horizontalAdvance(linha) > largura) return false;
        return true;
    };
    QString t = b->text();
    // The line break replaces a blank, so the caption keeps its length. If "20-CHAO DE FABRICA" is
    // too wide, its blanks are at 7 and 10 in 18 characters; the one at 10 is nearer the middle
    // and gives "20-CHAO DE" over "FABRICA". A caption without a blank, such as
    // "19-Ferramentaria", goes straight to the smaller face.
    if (!cabe(b->font()) && t.contains(u' ')) {
        t[kit::brancoDoMeio(t)] = u'\n';
        b->setText(t);
    }
    // The size drops by half a point until the widest line fits, for example 9, 8.5, 8, and the
    // loop ends at 5 even if the text is still too wide. A font set in pixels reports a point size
    // of -1 and is left as it is.
    QFont f = b->font();
    while (f.pointSizeF() > 5 && !cabe(f)) f.setPointSizeF(f.pointSizeF() - 0.5);
    b->setFont(f);
}

}  // namespace

// The order of the steps matters: the bar comes first, then the empty tabs, then their contents,
// which reach the tabs by index. `Form_Load` runs last, when every control the class points to has
// been created and connected.
SIS_FRMSUPERVISOR::SIS_FRMSUPERVISOR() {
    setObjectName(QStringLiteral("SIS_FRMSUPERVISOR"));
    setWindowTitle(QStringLiteral("SUPERVISOR GERAL"));
    tamanhoExterno(12000, 9000, true);
    CMBSEL->hide();
    // The number is the button's place on the bar, in steps of 1080. These three take places 0 to
    // 2 and the four further down take places 7 to 10, which leaves the stretch between them
    // empty.
    BTCANCELAR = botaoDaBarra(this, "BTCANCELAR", "CANCELAR", 0, QStyle::SP_DialogCancelButton);
    BTALTERAR = botaoDaBarra(this, "BTALTERAR", "ALTERAR", 1080, QStyle::SP_FileDialogDetailedView);
    BTSALVAR = botaoDaBarra(this, "BTSALVAR", "SALVAR", 2160, QStyle::SP_DialogSaveButton);
    // The three buttons without an action are not shown.
    for (QPushButton *b : {BTCANCELAR, BTALTERAR, BTSALVAR}) b->hide();
    BTFECHARLOG = botaoDaBarra(this, "BTFECHARLOG", "Fechar", 7560, QStyle::SP_DialogDiscardButton);
    BTIMPRIMIR = botaoDaBarra(this, "BTIMPRIMIR", "Im&primir", 8640, QStyle::SP_FileDialogListView);
    BTAJUDA = botaoDaBarra(this, "BTAJUDA", "AJUDA", 9720, QStyle::SP_DialogHelpButton);
    BTSAIR = botaoDaBarra(this, "BTSAIR", "SAIR", 10800, QStyle::SP_DialogCloseButton);
    // The bar's own fitting already sets each caption under its figure.
    BTFECHARLOG->hide();
    // Hidden at the start like `BTFECHARLOG`; both are connected below all the same, so showing
    // them later is enough to make them work.
    BTIMPRIMIR->hide();
    // Help can be asked for only when its screen is registered; otherwise the button is shown
    // disabled.
    BTAJUDA->setEnabled(telaRegistrada(QStringLiteral("SIS_FRMAJUDA")));
    // Its own handler opens the help, naming no caller.
    BTAJUDA->setProperty("semAjuda", true);

    TABGERAL = new TabStrip(this);
    TABGERAL->setObjectName(QStringLiteral("TABGERAL"));
    kit::colocar(TABGERAL, 60, 1080, 11850, 7800);
    // Tab caption and, where the tab is one frame, the frame's name.
    const std::pair<const char *, const char *> abas[] = {
        {"Dados Gerais", "FRAGERAL"}, {"Modulos Basicos", nullptr},  {"Suporte Sistema", nullptr},
        {"Senha de Acesso", nullptr}, {"Cadastros", "FRACADASTRO"}, {"Modulos Especificos", "FRAMODULO_ESPECIFICO"},
    };
    // The order of insertion gives each tab the index used by `Lancador::aba` and by the calls to
    // `widget`. A tab with a frame name gets a `QFrame` that carries it, the others a plain
    // widget.
    for (const auto &[t, quadro] : abas) {
        QWidget *w = quadro ? new QFrame : new QWidget;
        if (quadro) w->setObjectName(QLatin1String(quadro));
        TABGERAL->addTab(w, QString::fromUtf8(t));
    }
    // Both calls need the tabs above to exist already; tab 2, "Suporte Sistema", is the console's.
    montarLancadores();
    montarConsole(TABGERAL->widget(2));

    connect(BTFECHARLOG, &QPushButton::clicked, this, [this] { BTFECHARLOG_Click(); });
    connect(BTIMPRIMIR, &QPushButton::clicked, this, [this] { BTIMPRIMIR_Click(); });
    connect(BTAJUDA, &QPushButton::clicked, this, [this] { BTAJUDA_Click(); });
    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });
    // Its routines each carry their own handler.
    guardaDoCiclo(Guarda::Ciclo);
    Form_Load();
}

// Finds launchers and specific module buttons alike. An unknown name gives a null pointer, so a
// caller that is not sure of the name has to test the result.
QPushButton *SIS_FRMSUPERVISOR::botao(const QString &nome) const { return m_botoes.value(nome); }

// Goes through `LANCADORES` once: each row makes its group if needed, then its button, places it
// by tab and connects it. What has to stand after the buttons, such as stretches, the selection
// label and the row of groups, is added once the loop is over. The buttons of `ESPECIFICOS` come
// last, from their own table.
void SIS_FRMSUPERVISOR::montarLancadores() {
    // Dados Gerais: the two picture buttons, the column of general settings
    // and the procedure's name.
    auto *dados = TABGERAL->widget(0);
    // Row 0 holds the two picture buttons, row 1 the column of settings across both, and row 2 the
    // selection label.
    auto *gd = new QGridLayout(dados);
    auto *colunaGeral = new QVBoxLayout;
    // Cadastros: the statistics button over six titled groups.
    auto *cad = TABGERAL->widget(4);
    auto *vc = new QVBoxLayout(cad);
    auto *gruposCad = new QHBoxLayout;
    QHash<QString, QVBoxLayout *> grupos;
    auto *basicos = new QGridLayout(TABGERAL->widget(1));
    auto *senhas = new QVBoxLayout(TABGERAL->widget(3));
    // Counts the buttons of tab 1 alone, so rows of other tabs between them would leave no gap in
    // its grid.
    int nBasico = 0;
    for (const Lancador &l : LANCADORES) {
        const QString grupo = QString::fromUtf8(l.grupo);
        // The first row that names a group creates its box, and later rows find it in `grupos`.
        // The boxes therefore stand from left to right as they first occur: GERAL, Financeiro,
        // Vendas, Fiscal, Estoque, SERVINFO.
        if (l.aba == 4 && !grupo.isEmpty() && !grupos.contains(grupo)) {
            auto *g = new QGroupBox(grupo, cad);
            auto *v = new QVBoxLayout(g);
            grupos.insert(grupo, v);
            gruposCad->addWidget(g);
        }
        // A row without a control, as "Estoque" has, leaves an empty box with its title. It has to
        // be skipped here because its other texts are null too and the code below builds strings
        // from them.
        if (!l.controle) {
            grupos.value(grupo)->addStretch(1);
            continue;
        }
        // The button is a child of its tab's page; adding it to a group's layout later moves it
        // under the group box.
        auto *b = kit::botao(TABGERAL->widget(l.aba), l.controle, QString::fromUtf8(l.legenda));
        m_botoes.insert(QLatin1String(l.controle), b);
        switch (l.aba) {
        case 0:
            if (QLatin1String(l.controle) == QLatin1String("BTSEGURANCA") ||
                QLatin1String(l.controle) == QLatin1String("BTCONFIG_CORREIO")) {
                // Only these two buttons carry colour and icon. They stand side by side in row 0,
                // security in column 0 and mail in column 1, while the rest of the tab goes into
                // the column under them.
                b->setStyleSheet(QStringLiteral("background-color: #c8f0c8"));
                b->setIcon(style()->standardIcon(QLatin1String(l.controle) == QLatin1String("BTSEGURANCA")
                                                     ? QStyle::SP_ComputerIcon
                                                     : QStyle::SP_FileDialogInfoView));
                b->setMinimumSize(kit::px(1800), kit::px(1000));
                gd->addWidget(b, 0, QLatin1String(l.controle) == QLatin1String("BTSEGURANCA") ? 0 : 1);
            } else {
                b->setMinimumSize(kit::px(2400), kit::px(500));
                colunaGeral->addWidget(b);
            }
            break;
        case 1: {
            // The size has to be fixed before `ajustarLegenda`, which fits the caption to the
            // width it finds.
            b->setFixedSize(kit::px(1335), kit::px(1215));
            ajustarLegenda(b);
            // Eight buttons to a row: the tenth, BTDEREC, has `nBasico` 9 and goes to row 1,
            // column 1.
            basicos->addWidget(b, nBasico / 8, nBasico % 8);
            ++nBasico;
            break;
        }
        case 3: senhas->addWidget(b); break;
        case 4:
            // The button without a group goes straight into the tab's column. The row of groups
            // joins that column after the loop, which is why it ends up underneath.
            if (grupo.isEmpty()) {
                b->setStyleSheet(QStringLiteral("background-color: #fafac8"));
                vc->addWidget(b);
            } else {
                grupos.value(grupo)->addWidget(b);
            }
            break;
        }
        // The click handler outlives this loop, so it takes its own copies of the strings.
        // `codigo` can stay a plain pointer because it points to a literal in the static table.
        const QString tela = QString::fromUtf8(l.tela);
        const QString controle = QString::fromLatin1(l.controle);
        const char *codigo = l.codigo;
        // BTSEGURANCA gives "BTSEGURANCA_Click", while BTSERVICO has its own name in the table,
        // "BTSERVIÇO_Click". A `std::string` is kept so that the text behind `c_str()` is still
        // there when the button is clicked.
        const std::string rotina = l.rotina ? std::string(l.rotina) : std::string(l.controle) + "_Click";
        if (!tela.isEmpty()) {
            // A screen that is not part of the program yet: its button stays disabled.
            b->setEnabled(telaRegistrada(tela));
            connect(b, &QPushButton::clicked, this, [this, tela, controle, codigo, rotina] {
                tratar(codigo, rotina.c_str(), [&] {
                    // The marks for the client and postal code screens are globals, so they are
                    // written before the screen opens and can be read while it loads.
                    if (controle == QLatin1String("BTCLIENTE")) TELA_CHAMADORA = QStringLiteral("SUPERVISOR");
                    if (controle == QLatin1String("BTCEP")) CHAMADOR_CEP = QString::fromLatin1(CAD_CEP);
                    abrirTela(tela);
                });
            });
        } else if (controle == QLatin1String("BTBAIRRO")) {
            connect(b, &QPushButton::clicked, this, [this] {
                tratar("S113003", "BTBAIRRO_Click", [&] { TELA_CHAMADORA = QStringLiteral("CADASTRO BAIRRO"); });
            });
        }
    }
    // These two are hidden after the loop but stay in `m_botoes`, so `botao` still finds them.
    // Both names have to remain in the table, since the result is used without a test.
    m_botoes.value(QStringLiteral("BTBANCO"))->hide();
    m_botoes.value(QStringLiteral("BTCONFIGUSER"))->hide();
    for (const auto &[nome, dica] : DICAS) m_botoes.value(QLatin1String(nome))->setToolTip(QString::fromUtf8(dica));

    LBLSELECAO_ = new QLabel(dados);
    LBLSELECAO_->setObjectName(QStringLiteral("LBLSELECAO"));
    LBLSELECAO_->setStyleSheet(QStringLiteral("font-weight: bold; background-color: #c8f0c8"));
    colunaGeral->addStretch(1);
    gd->addLayout(colunaGeral, 1, 0, 1, 2);
    gd->addWidget(LBLSELECAO_, 2, 0, 1, 2);
    // Column 2 holds nothing and takes the spare width, which keeps the buttons together on the
    // left.
    gd->setColumnStretch(2, 1);
    // Twenty buttons in rows of eight fill rows 0 to 2; the empty row 3 takes the spare height.
    // With more than 24 buttons, row 3 would be in use and the stretch would have to move down.
    basicos->setRowStretch(3, 1);
    senhas->addStretch(1);
    // Added after the last button of each group, so the buttons gather at the top of boxes that
    // share one height.
    for (QVBoxLayout *g : std::as_const(grupos)) g->addStretch(1);
    vc->addLayout(gruposCad, 1);

    // Modulos Especificos: buttons without an action.
    auto *esp = TABGERAL->widget(5);
    auto *ge = new QGridLayout(esp);
    int i = 0;
    for (const auto &[nome, texto] : ESPECIFICOS) {
        // Their "&" is a letter of the caption, not a shortcut mark.
        auto *b = kit::botao(esp, nome,
                               QString::fromUtf8(texto).replace(QLatin1Char('&'), QStringLiteral("&&")) +
                                   QStringLiteral("  "));
        m_botoes.insert(QLatin1String(nome), b);
        // The first twelve buttons fill column 0 and the next nine column 1, starting again at row
        // 0. The last two go to column 3: with `i` at 21 BTDIADIA takes row 10, and BTATVERSAO
        // follows in row 11, level with the end of the first column.
        if (i < 12) ge->addWidget(b, i, 0);
        else if (i < 21) ge->addWidget(b, i - 12, 1);
        else ge->addWidget(b, 10 + (i - 21), 3);
        ++i;
    }
    // Column 2 is left empty and stretches, which pushes the last two buttons to the right edge.
    ge->setColumnStretch(2, 1);
}

// Builds the console from left to right and from top to bottom, with one helper for each frame.
// The helpers fill the member pointers, so hiding and connecting the controls has to wait until
// all of them have run.
void SIS_FRMSUPERVISOR::montarConsole(QWidget *aba) {
    auto *h = new QHBoxLayout(aba);
    montarQuadroModos(aba, h);

    auto *FRAERRO = new QFrame(aba);
    FRAERRO->setObjectName(QStringLiteral("FRAERRO"));
    auto *v = new QVBoxLayout(FRAERRO);
    // The frame adds no margin of its own to that of the tab's layout.
    v->setContentsMargins(0, 0, 0, 0);
    LBLOPERACAO = new QLabel(FRAERRO);
    LBLOPERACAO->setObjectName(QStringLiteral("LBLOPERACAO"));
    LBLOPERACAO->setStyleSheet(QStringLiteral("font-weight: bold"));
    LBLMENSAGEM = new QLabel(FRAERRO);
    LBLMENSAGEM->setObjectName(QStringLiteral("LBLMENSAGEM"));
    v->addWidget(LBLOPERACAO);
    v->addWidget(LBLMENSAGEM);

    montarQuadroFiltros(FRAERRO, v);
    montarQuadroPesquisaErros(FRAERRO);
    // The helper creates the box and this routine places it, so the order of the filter frames in
    // the column is decided here.
    v->addWidget(FRAPESQUISA_ERROS);
    montarQuadroPesquisaLog(FRAERRO);
    v->addWidget(FRAPESQUISA_LOG);
    // The error and log filters sit one under the other, and a hidden box takes no room in the
    // layout. Showing one and hiding the other makes them appear to share one place.
    FRAPESQUISA_LOG->hide();

    GRIDERRO = new FlexGrid(FRAERRO);
    GRIDERRO->setObjectName(QStringLiteral("GRIDERRO"));
    // The list is the only item of this column with a stretch, so it takes the height the filters
    // leave free.
    v->addWidget(GRIDERRO, 1);
    auto *rodape = new QHBoxLayout;
    // The stretch before the label keeps it at the right end of the line under the list.
    rodape->addStretch(1);
    LBLITG = new QLabel(FRAERRO);
    LBLITG->setObjectName(QStringLiteral("LBLITG"));
    rodape->addWidget(LBLITG);
    v->addLayout(rodape);
    h->addWidget(FRAERRO, 1);
    // Before the first mode button: the general list under the error
    // filters, with the purge at hand.
    BTFECHAR->hide();
    LBLITG->hide();

    // Only a pick from these lists runs their routine: Enter on a typed text
    // leaves it a text.
    for (QComboBox *c : {CMBCONSUTA, CMBMODULOKORVANDE, CMBFORMULARIO, CMBUSUARIO}) escolhaSoPelaLista(c);
    connect(BTERRO, &QPushButton::clicked, this, [this] { BTERRO_Click(); });
    connect(BTCORRECAO, &QPushButton::clicked, this, [this] { BTCORRECAO_Click(); });
    connect(BTLOGADO, &QPushButton::clicked, this, [this] { BTLOGADO_Click(); });
    connect(BTPESQUISAR, &QPushButton::clicked, this, [this] { BTPESQUISAR_Click(); });
    // `activated` comes from a choice by the user, not from code that fills the list or sets its
    // index, so loading the filters does not run this routine. It also comes when the same entry
    // is picked again.
    connect(CMBCONSUTA, &QComboBox::activated, this, [this](int) { CMBCONSUTA_Click(); });
    connect(CMBMODULOKORVANDE, &QComboBox::activated, this, [this](int) { CMBMODULOKORVANDE_Click(); });
    // A module name typed over the one picked, or the box emptied, gives the
    // filter what the box shows; a box left as it was keeps its form.
    connect(CMBMODULOKORVANDE->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        // `editingFinished` also comes when the box merely loses the focus. Without the
        // comparison, passing through an unchanged box would look the module up again.
        if (CMBMODULOKORVANDE->currentText() != moduloDoCodigo) CMBMODULOKORVANDE_Click();
    });
    connect(CMBFORMULARIO, &QComboBox::activated, this, [this](int) { CMBFORMULARIO_Click(); });
    // A form name typed over the one picked gives its own number, as a picked one does.
    connect(CMBFORMULARIO->lineEdit(), &QLineEdit::editingFinished, this, [this] { CMBFORMULARIO_Click(); });
    connect(CMBUSUARIO, &QComboBox::activated, this, [this](int) { CMBUSUARIO_Click(); });
    // A name typed over the one picked gives its own code as a picked one
    // does, so the filter never keeps the user named before.
    connect(CMBUSUARIO->lineEdit(), &QLineEdit::editingFinished, this, [this] { CMBUSUARIO_Click(); });
    connect(LBLMMODKORVANDE, &QPushButton::clicked, this, [this] { LBLMMODKORVANDE_Click(); });
    connect(LBLMFORMULARIOKORVA, &QPushButton::clicked, this, [this] { LBLMFORMULARIOKORVA_Click(); });
    connect(LBLMUSSUARIO, &QPushButton::clicked, this, [this] { LBLMUSSUARIO_Click(); });
    connect(BTAPAGADOR, &QPushButton::clicked, this, [this] { BTAPAGADOR_Click(); });
    connect(GRIDERRO, &FlexGrid::Click, this, [this] { GRIDERRO_Click(); });
    connect(BTLIBERARFISCAL, &QPushButton::clicked, this, [this] { BTLIBERARFISCAL_Click(); });
    connect(BTLIBERARPRNF, &QPushButton::clicked, this, [this] { BTLIBERARPRNF_Click(); });
    connect(BTLIBERARXML, &QPushButton::clicked, this, [this] { BTLIBERARXML_Click(); });
    connect(BTRESET, &QPushButton::clicked, this, [this] { BTRESET_Click(); });
    connect(BTDELETAR, &QPushButton::clicked, this, [this] { BTDELETAR_Click(); });
    connect(BTFECHAR, &QPushButton::clicked, this, [this] { BTFECHAR_Click(); });
}

// The mode buttons in their frame, the reset under them.
void SIS_FRMSUPERVISOR::montarQuadroModos(QWidget *aba, QBoxLayout *h) {
    // The column is added to `h` at the end of this routine, before the caller adds the console's
    // main frame, and so stands to its left.
    auto *lado = new QVBoxLayout;
    auto *PICTGERAL = new QFrame(aba);
    PICTGERAL->setObjectName(QStringLiteral("PICTGERAL"));
    PICTGERAL->setFrameShape(QFrame::Box);
    auto *vp = new QVBoxLayout(PICTGERAL);
    // Creates a button inside the frame and appends it at once, so the order of the calls below is
    // the order on the screen. The pointer is returned for the member that keeps it.
    auto lb = [&](const char *nome, const char *texto) {
        auto *b = kit::botao(PICTGERAL, nome, QString::fromUtf8(texto));
        vp->addWidget(b);
        return b;
    };
    BTERRO = lb("BTERRO", "ERRO SISTEMA");
    BTCORRECAO = lb("BTCORRECAO", "CORREÇOES");
    BTLOGADO = lb("BTLOGADO", "USUARIOS LOGADOS");
    BTLIBERARXML = lb("BTLIBERARXML", "LIBERAR XML");
    BTLIBERARFISCAL = lb("BTLIBERARFISCAL", "LIBERAR FISCAL");
    BTLIBERARPRNF = lb("BTLIBERARPRNF", "LIBERAR PRNF");
    BTFECHAR = lb("BTFECHAR", "FECHAR");
    BTDELETAR = lb("BTDELETAR", "DELETAR");
    // Takes the height left over, which holds the mode buttons at the top of the frame.
    vp->addStretch(1);
    lado->addWidget(PICTGERAL, 1);
    // Its parent is the tab and not the frame, so it stands below the frame's border, apart from
    // the mode buttons.
    BTRESET = kit::botao(aba, "BTRESET", QStringLiteral("RESETAR   ACESSO"));
    lado->addWidget(BTRESET);
    h->addLayout(lado);
}

// The filters every list shares, with the search button.
void SIS_FRMSUPERVISOR::montarQuadroFiltros(QFrame *FRAERRO, QBoxLayout *v) {
    auto *filtros = new QGridLayout;
    // The combos have to be editable: `montarConsole` connects to the line edit of some of them,
    // and `lineEdit()` is null for a combo that is not.
    CMBCONSUTA = kit::combo(FRAERRO, "CMBCONSUTA", {.editavel = true});
    CMBORDENAR = kit::combo(FRAERRO, "CMBORDENAR", {.editavel = true});
    CMBSTATUS = kit::combo(FRAERRO, "CMBSTATUS", {.editavel = true});
    CMBUSUARIO = kit::combo(FRAERRO, "CMBUSUARIO", {.editavel = true});
    CMBCOMPUTADOR = kit::combo(FRAERRO, "CMBCOMPUTADOR", {.editavel = true});
    MSKDATAEMISSAO = new MaskEdBox(FRAERRO);
    MSKDATAEMISSAO->setObjectName(QStringLiteral("MSKDATAEMISSAO"));
    // Each "#" takes one digit, and the bars are fixed by the mask.
    MSKDATAEMISSAO->setMask(QStringLiteral("##/##/####"));
    LBLMUSSUARIO = kit::botao(FRAERRO, "LBLMUSSUARIO", QStringLiteral("USUARIO"));
    // Drawn flat, the button looks like the captions beside it, but it can be clicked and has its
    // own routine.
    LBLMUSSUARIO->setFlat(true);
    BTPESQUISAR = kit::botao(FRAERRO, "BTPESQUISAR", QStringLiteral("PESQUISAR"));
    for (QComboBox *c : {CMBCONSUTA, CMBORDENAR, CMBSTATUS, CMBUSUARIO, CMBCOMPUTADOR})
        c->setMinimumWidth(kit::px(1900));
    filtros->addWidget(kit::rotulo(FRAERRO, nullptr, QString::fromUtf8("CONSULTA")), 0, 0);
    filtros->addWidget(CMBCONSUTA, 0, 1);
    filtros->addWidget(kit::rotulo(FRAERRO, nullptr, QString::fromUtf8("ORDERNAR POR")), 0, 2);
    filtros->addWidget(CMBORDENAR, 0, 3);
    filtros->addWidget(LBLMUSSUARIO, 1, 0);
    filtros->addWidget(CMBUSUARIO, 1, 1);
    filtros->addWidget(kit::rotulo(FRAERRO, nullptr, QString::fromUtf8("COMPUTADOR")), 1, 2);
    filtros->addWidget(CMBCOMPUTADOR, 1, 3);
    filtros->addWidget(kit::rotulo(FRAERRO, nullptr, QString::fromUtf8("SPS")), 2, 0);
    filtros->addWidget(CMBSTATUS, 2, 1);
    filtros->addWidget(kit::rotulo(FRAERRO, nullptr, QString::fromUtf8("EMISSAO")), 2, 2);
    filtros->addWidget(MSKDATAEMISSAO, 2, 3);
    // Stands in column 4 beside the filters and spans their three rows.
    filtros->addWidget(BTPESQUISAR, 0, 4, 3, 1);
    // Extra width is shared by the two columns of fields, while the captions keep their own size.
    filtros->setColumnStretch(1, 1);
    filtros->setColumnStretch(3, 1);
    // The caller has already put the mode and message labels in `v`, and it adds the error and log
    // boxes after this call, so these filters stand between them.
    v->addLayout(filtros);
}

// The filters of the error lists.
void SIS_FRMSUPERVISOR::montarQuadroPesquisaErros(QFrame *FRAERRO) {
    FRAPESQUISA_ERROS = new QGroupBox(FRAERRO);
    FRAPESQUISA_ERROS->setObjectName(QStringLiteral("FRAPESQUISA_ERROS"));
    auto *g = new QGridLayout(FRAPESQUISA_ERROS);
    // These two captions are buttons as well, flat like the user's, and each runs a routine of its
    // own when clicked.
    LBLMMODKORVANDE = kit::botao(FRAPESQUISA_ERROS, "LBLMMODKORVANDE", QStringLiteral("MODULO KORVANDE"));
    LBLMFORMULARIOKORVA =
        kit::botao(FRAPESQUISA_ERROS, "LBLMFORMULARIOKORVA", QStringLiteral("FORMULARIO KORVANDE"));
    LBLMMODKORVANDE->setFlat(true);
    LBLMFORMULARIOKORVA->setFlat(true);
    CMBMODULOKORVANDE = kit::combo(FRAPESQUISA_ERROS, "CMBMODULOKORVANDE", {.editavel = true});
    CMBFORMULARIO = kit::combo(FRAPESQUISA_ERROS, "CMBFORMULARIO", {.editavel = true});
    TXTCODIGOERRO = new QLineEdit(FRAPESQUISA_ERROS);
    TXTCODIGOERRO->setObjectName(QStringLiteral("TXTCODIGOERRO"));
    // Has no caption; the icon set next is all it shows.
    BTAPAGADOR = kit::botao(FRAPESQUISA_ERROS, "BTAPAGADOR", QString());
    BTAPAGADOR->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    CMBMODULOKORVANDE->setMinimumWidth(kit::px(1900));
    CMBFORMULARIO->setMinimumWidth(kit::px(1900));
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->addWidget(LBLMMODKORVANDE, 0, 0);
    g->addWidget(CMBMODULOKORVANDE, 0, 1);
    g->addWidget(LBLMFORMULARIOKORVA, 0, 2);
    g->addWidget(CMBFORMULARIO, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("CODIGO ERRO"), FRAPESQUISA_ERROS), 1, 0);
    g->addWidget(TXTCODIGOERRO, 1, 1);
    // Kept at the right end of its cell, under the form list, instead of filling the width.
    g->addWidget(BTAPAGADOR, 1, 3, Qt::AlignRight);
}

// The filters of the session list.
void SIS_FRMSUPERVISOR::montarQuadroPesquisaLog(QFrame *FRAERRO) {
    FRAPESQUISA_LOG = new QGroupBox(FRAERRO);
    FRAPESQUISA_LOG->setObjectName(QStringLiteral("FRAPESQUISA_LOG"));
    auto *g = new QGridLayout(FRAPESQUISA_LOG);
    // The three options share the box as their parent, which makes them exclude one another:
    // checking one clears the other two.
    OPTABERTO = new QRadioButton(QStringLiteral("SOMENTE ARQUIVOS ABERTOS"), FRAPESQUISA_LOG);
    OPTABERTO->setObjectName(QStringLiteral("OPTABERTO"));
    OPTFECHADO = new QRadioButton(QStringLiteral("SOMENTE ARQUIVOS FECHADOS"), FRAPESQUISA_LOG);
    OPTFECHADO->setObjectName(QStringLiteral("OPTFECHADO"));
    OPTTODOS = new QRadioButton(QStringLiteral("TODOS OS ARQUIVOS"), FRAPESQUISA_LOG);
    OPTTODOS->setObjectName(QStringLiteral("OPTTODOS"));
    // One option is checked from the start, so there is a state to filter by before the user picks
    // any. It is the one for open rows.
    OPTABERTO->setChecked(true);
    CMBTIPOLOG = kit::combo(FRAPESQUISA_LOG, "CMBTIPOLOG", {.editavel = true});
    g->addWidget(OPTABERTO, 0, 0);
    g->addWidget(OPTFECHADO, 0, 1);
    g->addWidget(OPTTODOS, 1, 0);
    // Caption and list share the one cell left in the two by two grid, beside `OPTTODOS`; the
    // stretch gives the list the width the caption leaves.
    auto *tipo = new QHBoxLayout;
    tipo->addWidget(new QLabel(QStringLiteral("TIPO DE LOG"), FRAPESQUISA_LOG));
    tipo->addWidget(CMBTIPOLOG, 1);
    g->addLayout(tipo, 1, 1);
}

}  // namespace korv
