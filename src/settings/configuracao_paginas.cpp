/*
 * Builds two pages of the installation chain and a separate screen with a parts and prices grid.
 * Each chain page hands a constant profile to PaginaConfiguracao, adds its tabs and only then
 * opens through abrirNoModo. From there a handler sets LBLPROCESSO and calls INICIAR_TELA, and
 * MOSTRAR_OBJETOS decides what is visible. The grid screen follows the same mode cycle but places
 * its own widgets. Handlers run inside tratar, which gets a location code and a routine name.
 */
#include "settings/configuracao_paginas.h"

#include "core/globais.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/tabstrip.h"
#include "settings/cadeia_instalacao.h"
#include "ui/kit.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <utility>

namespace korv {

namespace {

// S100013 appears again in aoEscolherOperacao, as codigoCmbsel does here, so the two must change
// together. Members not named keep their defaults; ordemBotoes is one of them.
const PerfilPagina PERFIL_ESTATISTICA = {.classe = "SIS_FRMCONFESTATISTICA", .titulo = "CONFIGURANDO ESTATISTICA",
                                         .tituloDados = "PAINEL DE CONTROLE-ESTATISTICA",
                                         .primeiraLinha = "1-PERMITE CONFIGURAR DADOS DE COMPRA", .pseAlterar = "1830",
                                         .codigoSair = "S100014", .rotinaSair = "BTSAIR_Click",
                                         .codigoAbortar = "S100009", .codigoCmbsel = "S100013",
                                         .botoesComFigura = true, .dadosEsquerda = 120, .dadosTopo = 1560,
                                         .dadosAltura = 6855, .larguraDaJanelaFixa = true};
// Defined ahead of PERFIL_BANCO, which refers to it; being static, it lives as long as the profile
// does.
const char *const BOTOES_BANCO[6] = {"BTCancel", "BTAPLICAR", "BTALTERAR", "BTABORTAR", "BTSAIR", "BTAVANCAR"};

// Sets no codigoCmbsel: the constructor of this page disconnects the operation combo.
const PerfilPagina PERFIL_BANCO = {.classe = "SIS_FRMCONFBANCODADOS",
                                   .titulo = "CONFIGURANDO O UTILITARIO DE BANCO DE DADOS",
                                   .tituloDados = "UTILITARIO DO BANCO DE DADOS",
                                   .primeiraLinha = "1-PERMITE CONFIGURAR DADOS DE COMPRA", .pseAlterar = "",
                                   .codigoSair = "S099010", .rotinaSair = "BtSair_Click", .codigoAbortar = "S099008",
                                   .ordemBotoes = BOTOES_BANCO, .larguraDaJanelaFixa = true};

}  // namespace

// ---- Statistics settings ------------------------------------------------------------

SIS_FRMCONFESTATISTICA::SIS_FRMCONFESTATISTICA()
    : PaginaConfiguracao(PERFIL_ESTATISTICA) {
    FRAGERAL = new QGroupBox(QStringLiteral("ESTATISTICA DO SISTEMA"));
    FRAGERAL->setObjectName(QStringLiteral("FRAGERAL"));
    auto *g = new QGridLayout(FRAGERAL);
    CHKESTATISTICAUSERDEF = new QCheckBox(QStringLiteral("ESTATISTICA ESPECIFICA AO USUARIO"), FRAGERAL);
    CHKESTATISTICAUSERDEF->setObjectName(QStringLiteral("CHKESTATISTICAUSERDEF"));
    CHKESTATISTICADEFAULT = new QCheckBox(QStringLiteral("ESTATISTICA PADRÃO DO SISTEMA"), FRAGERAL);
    CHKESTATISTICADEFAULT->setObjectName(QStringLiteral("CHKESTATISTICADEFAULT"));
    CHKESTATISTICADEFAULT->setChecked(true);
    g->addWidget(CHKESTATISTICAUSERDEF, 0, 0);
    g->addWidget(CHKESTATISTICADEFAULT, 0, 1);
    // Builds one framed column of check boxes in row 1 of the grid, under the two general boxes.
    // `caixas` points at the first element of a member array, which needs room for every entry of
    // `textos`, as no size is checked here.
    auto tabela = [&](int coluna, const char *frame, const char *titulo, const char *rotulo, const char *cabeca,
                      const char *prefixo,
                      QCheckBox **caixas, std::initializer_list<const char *> textos) {
        auto *q = kit::quadro(FRAGERAL, frame, QString::fromUtf8(titulo));
        auto *v = new QVBoxLayout(q);
        v->addWidget(kit::rotulo(q, rotulo, QString::fromUtf8(cabeca)));
        int i = 0;
        for (const char *t : textos) {
            // Array indexes start at 0 and object names at 1: with the prefix CHKGASTO, i = 0
            // fills CHKGASTO[0] and names it CHKGASTO1, and the eighth text gives CHKGASTO8.
            caixas[i] = kit::marca(q, QString(QLatin1String(prefixo) + QString::number(i + 1)), QString::fromUtf8(t),
                                   {.marcada = true});
            // The index moves on only here, after the name and the array slot above have used it.
            v->addWidget(caixas[i++]);
        }
        // Takes up the spare height, so the five boxes of the receipts column stay at the top
        // beside columns of eight.
        v->addStretch(1);
        g->addWidget(q, 1, coluna);
    };
    tabela(0, "FRAGASTO", "ESTATISTICA DESPESA", "Label3", "TABELA GASTO", "CHKGASTO", CHKGASTO,
           {"CODIGO 01  VENDA", "CODIGO 02 SERVIÇO", "CODIGO 03 DIRETORIA", "CODIGO 04 INVESTIMENTO",
            "CODIGO 05 MANUTENÇÃO", "CODIGO 06 OUTROS", "CODIGO 07 COMPRAS", "CODIGO 08 ADMINISTRATIVO"});
    tabela(1, "FRAARRECADACAO", "ESTATISTICA RECEITA", "Label2", "TABELA ARRECADAÇÃO", "CHKARRECAD", CHKARRECAD,
           {"CODIGO 01  VENDA", "CODIGO 02 SERVIÇO", "CODIGO 03 SERVIÇO INTERNO", "CODIGO 04 INVESTIMENTO",
            "CODIGO 05 MANUTENÇÃO"});
    // The texts look like those of the expense table but the codes differ: 06 is ADMINISTRAÇÃO
    // here and OUTROS there, 08 the reverse. One list cannot serve both.
    tabela(2, "FRACCUSTO", "CENTRO DE CUSTO", "LBLCCUSTO", "TABELA CENTRO DE CUSTO", "CHKCCUSTO", CHKCCUSTO,
           {"CODIGO 01  VENDA", "CODIGO 02 SERVIÇO", "CODIGO 03 DIRETORIA", "CODIGO 04 INVESTIMENTO",
            "CODIGO 05 MANUTENÇÃO", "CODIGO 06 ADMINISTRAÇÃO", "CODIGO 07 COMPRAS", "CODIGO 08 OUTROS"});
    // The order of the addTab calls matters: MOSTRAR_OBJETOS fetches the tabs by index, with GERAL
    // as 0, ADM as 1 and OUTRAS as 2.
    TABGERAL->addTab(FRAGERAL, QStringLiteral("GERAL"));
    // The other two tabs hold empty frames.
    for (const auto &[nome, aba] : {std::pair{"FRAADM", "ADM"}, std::pair{"FRAOUTRAS", "OUTRAS"}}) {
        auto *q = new QWidget;
        q->setObjectName(QLatin1String(nome));
        TABGERAL->addTab(q, QLatin1String(aba));
    }
    connect(BTALTERAR, &QPushButton::clicked, this, [this] { BTALTERAR_Click(); });
    connect(BTAPLICAR, &QPushButton::clicked, this, [this] { BTAPLICAR_Click(); });
    // Opening is the last step, when the widgets and tabs exist. It also has to be in this
    // constructor: a virtual call made while the base is being built would not reach the overrides
    // of this class.
    tratar("S100000", "Form_Load", [&] {
        LBLFORMULARIO = QStringLiteral("CONFIG_ESTATISTICA");
        abrirNoModo();
    });
}

void SIS_FRMCONFESTATISTICA::MOSTRAR_OBJETOS() {
    // The buttons have their own tratar, so they carry the code and name of MOSTRAR_BOTOES rather
    // than those of the caller.
    tratar("S100003", "MOSTRAR_BOTOES", [&] { botoesDoModo(); });
    objetosDoModo({TABGERAL->widget(0), TABGERAL->widget(1), TABGERAL->widget(2)});
}

// The chosen operation is ignored: whatever the combo gives, the page goes to the SEL mode.
void SIS_FRMCONFESTATISTICA::aoEscolherOperacao(qint32) {
    tratar("S100013", "CMBSEL_Click", [&] {
        LBLPROCESSO = QStringLiteral("SEL");
        INICIAR_TELA();
    });
}

void SIS_FRMCONFESTATISTICA::BTALTERAR_Click() {
    tratar("S100006", "BtAlterar_Click", [&] {
        // The mode is set before INICIAR_TELA, which runs the screen for the mode it finds.
        LBLPROCESSO = QStringLiteral("ALTERAR");
        INICIAR_TELA();
    });
}

void SIS_FRMCONFESTATISTICA::BTAPLICAR_Click() {
    tratar("S100007", "BTAPLICAR_Click", [&] {
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void SIS_FRMCONFESTATISTICA::BTAVANCAR_Click() {
    tratar("S100008", "BTAVANÇAR_Click", [&] {
        // Step 7 comes just before the database page's 8. The chain is advanced first and the page
        // unloaded last, so nothing here runs on an unloaded page.
        CadeiaInstalacao::avancar(7);
        descarregar();
    });
}

// ---- Database utility page ---------------------------------------------------------

SIS_FRMCONFBANCODADOS::SIS_FRMCONFBANCODADOS()
    : PaginaConfiguracao(PERFIL_BANCO) {
    // Three empty pages; MOSTRAR_OBJETOS hides the strip that holds them.
    for (const char *t : {"Tab 0", "Tab 1", "Tab 2"}) TABGERAL->addTab(new QWidget, QLatin1String(t));
    // Its operation combo has no action: a choice reads nothing and changes nothing.
    disconnect(CMBSEL, &QComboBox::activated, this, nullptr);
    // Its routines each carry their own handler.
    guardaDoCiclo(Guarda::Ciclo);
    // Comes after the guard is chosen, so the first pass of the cycle already runs under it.
    tratar("S099000", "Form_Load", [&] {
        LBLFORMULARIO = QStringLiteral("CONFIG_BCODADOS");
        abrirNoModo();
    });
}

void SIS_FRMCONFBANCODADOS::MOSTRAR_OBJETOS() {
    // The page holds no setting: its description panel in every mode.
    tratar("S099005", "MOSTRAR_BOTOES", [&] { botoesDoModo(); });
    // objetosDoModo is not called, so these three lines hold whatever LBLPROCESSO says.
    TABGERAL->hide();
    FRAOPCAO->show();
    FRADADOS->show();
}

void SIS_FRMCONFBANCODADOS::BTAVANCAR_Click() {
    tratar("S099002", "BTAVANÇAR_Click", [&] {
        // The last step of the chain.
        CadeiaInstalacao::avancar(8);
        descarregar();
    });
}

// ---- Register statistics ------------------------------------------------------------

SIS_FRMESTATISTICA_CADASTRO::SIS_FRMESTATISTICA_CADASTRO() {
    setObjectName(QStringLiteral("SIS_FRMESTATISTICA_CADASTRO"));
    setWindowTitle(QStringLiteral("ESTATISTICA DE CADASTRO"));
    tamanhoExterno(12000, 9000, true);
    BTCANCELAR = kit::botaoDaBarra(this, "BTCANCELAR", "&Cancelar", 5400, QStyle::SP_DialogCancelButton);
    BTCANCELAR->setToolTip(QStringLiteral("CANCELA A OPERAÇAO DE MOMENTTO"));
    BTAJUDA = kit::botaoDaBarra(this, "BTAJUDA", "AJUDA", 9840, QStyle::SP_DialogHelpButton);
    BTAJUDA->setProperty("semAjuda", true);  // the screen's help does nothing
    BTSAIR = kit::botaoDaBarra(this, "BTSAIR", "&Sair", 10920, QStyle::SP_DialogCloseButton);
    FRAOPCAO = new QGroupBox(QStringLiteral("SELECIONE"), this);
    FRAOPCAO->setObjectName(QStringLiteral("FRAOPCAO"));
    // The frame ends at 1200 + 1335 = 2535 and the grid starts at 2640, so a taller frame means
    // moving the grid down as well.
    kit::colocar(FRAOPCAO, 120, 1200, 11655, 1335);
    // Must come before the placing: Qt moves a reparented widget to the origin of its new parent,
    // and the coordinates below count from the frame. The combo now also hides and shows with
    // FRAOPCAO.
    CMBSEL->setParent(FRAOPCAO);
    kit::colocar(CMBSEL, 120, 600, 3855, 315);
    manterComoDigitado(CMBSEL);  // the screen turns no typed letter to upper case
    CMBOPCAO = new QComboBox(FRAOPCAO);
    CMBOPCAO->setObjectName(QStringLiteral("CMBOPCAO"));
    kit::colocar(CMBOPCAO, 120, 960, 2775, 315);
    LBLAJUDA = new QLabel(FRAOPCAO);
    LBLAJUDA->setObjectName(QStringLiteral("LBLAJUDA"));
    LBLAJUDA->setWordWrap(true);
    kit::colocar(LBLAJUDA, 4080, 240, 7455, 1005);
    GRIDDADOS = new FlexGrid(this);
    GRIDDADOS->setObjectName(QStringLiteral("GRIDDADOS"));
    kit::colocar(GRIDDADOS, 120, 2640, 11655, 5655);
    connect(BTCANCELAR, &QPushButton::clicked, this, [this] { BTCANCELAR_Click(); });
    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });
    tratar("S734000", "Form_Load", [&] {
        move(0, 0);
        LBLFORMULARIO = QStringLiteral("ESTATISTICA DE VENDA");
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

// Hides everything but the exit button first, then shows again what the INICIAR mode uses, so
// nothing stays over from the previous mode.
void SIS_FRMESTATISTICA_CADASTRO::MOSTRAR_OBJETOS() {
    BTCANCELAR->setVisible(LBLPROCESSO != QLatin1String("INICIAR"));
    BTSAIR->show();
    FRAOPCAO->hide();
    CMBOPCAO->hide();
    LBLAJUDA->hide();
    GRIDDADOS->hide();
    // In other modes the screen stops here, with just the cancel and exit buttons showing.
    if (LBLPROCESSO != QLatin1String("INICIAR")) return;
    FRAOPCAO->show();
    LBLAJUDA->show();
    LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
    // The grid is cleared and given its headings while still hidden.
    AJUSTAR_GRIDDADOS();
    GRIDDADOS->show();
}

void SIS_FRMESTATISTICA_CADASTRO::AJUSTAR_GRIDDADOS() {
    tratar("S734013", "AJUSTAR_GRIDDADOS", [&] {
        GRIDDADOS->Clear();
        // One row, the headings; rows and columns are set before the loop writes to any cell.
        GRIDDADOS->setRows(1);
        GRIDDADOS->setCols(6);
        // Keeps what belongs to one column together, so a single index serves all three settings:
        // c = 1 gives DESCRIÇÃO DA PEÇA, width 5500, aligned left.
        struct Coluna {
            const char *titulo;
            int largura;
            Alinhamento a;
        };
        static const Coluna colunas[] = {{"CÓDIGO", 900, Alinhamento::Centro},
                                         {"DESCRIÇÃO DA PEÇA", 5500, Alinhamento::Esquerda},
                                         {"uCOM", 900, Alinhamento::Centro},
                                         {"VALOR VENDA", 1500, Alinhamento::Esquerda},
                                         {"VALOR REVENDA", 1500, Alinhamento::Esquerda},
                                         {"MOEDA", 1500, Alinhamento::Centro}};
        // The 6 here, the 6 in setCols and the number of entries in `colunas` must agree; with a
        // higher bound the loop would read past the table.
        for (int c = 0; c < 6; ++c) {
            GRIDDADOS->setTextMatrix(0, c, QString::fromUtf8(colunas[c].titulo));
            GRIDDADOS->setColWidth(c, colunas[c].largura);
            GRIDDADOS->setColAlignment(c, colunas[c].a);
        }
    });
}

// Returns to the INICIAR mode, in which MOSTRAR_OBJETOS hides the cancel button itself.
void SIS_FRMESTATISTICA_CADASTRO::BTCANCELAR_Click() {
    tratar("S734009", "BTCancelar_Click", [&] {
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void SIS_FRMESTATISTICA_CADASTRO::BTSAIR_Click() {
    // Leaves directly, from any mode, without another pass through INICIAR_TELA.
    tratar("S734010", "BTSAIR_Click", [&] { descarregar(); });
}

}  // namespace korv
