/*
 * Lists the workflow entries of a range of processes on a screen with fixed positions, and opens
 * the managerial register from a right-click menu. The constructor places the controls and hands
 * carregar the shared variables to set; what is visible afterwards follows from LBLPROCESSO.
 * MOSTRAR_OBJETOS first hides the buttons, the frame and the grid, then brings back those of the
 * INICIAR state and fills the grid. Steps run through tratar, which is given a code and a routine
 * name for each.
 */
#include "servicedesk/gestor.h"

#include "core/globais.h"
#include "platform/flexgrid.h"
#include "session/fluxo_trabalho.h"
#include "servicedesk/grade.h"
#include "ui/kit.h"
#include "ui/registro_telas.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace korv {

SIS_FRMGESTOR::SIS_FRMGESTOR()
    : TelaAtendimento(223, {{"Form_Load", QStringLiteral("S223000")},
                            {"IDENTIFICAR_FORMULARIO", QStringLiteral("S223001")},
                            {"INICIAR_TELA", QStringLiteral("S223003")},
                            {"CMBSEL_Click", QStringLiteral("S223009")},
                            {"BtSair_Click ", QStringLiteral("S223008")}}) {
    setObjectName(QStringLiteral("SIS_FRMGESTOR"));
    setWindowTitle(QStringLiteral("GESTOR DE SITEMA"));
    // Every control at its place, in twips, inside the 12000 by 9000 window.
    BtSalvar = kit::botao(this, "BtSalvar", QStringLiteral("&Salvar"), 4320, 0, 1000, 1000,
                          {.dica = QStringLiteral("PERMITI GRAVAR OS DADOS CADASTRADOS")});
    BTCancel = kit::botao(this, "BTCancel", QStringLiteral("&Cancelar"), 5400, 0, 1000, 1000,
                          {.dica = QStringLiteral("CANCELA A OPERAÇAO DE MOMENTTO")});
    BTALTERAR = kit::botao(this, "BTALTERAR", QStringLiteral("&Alterar"), 6480, 0, 1000, 1000,
                           {.dica = QStringLiteral("ALTERA O ITEN SELECIONADO")});
    BtExcluir = kit::botao(this, "BtExcluir", QStringLiteral("&Excluir"), 7560, 0, 1000, 1000,
                           {.dica = QStringLiteral("EXCLUI O ITEM SELECIONADO")});
    BtImp = kit::botao(this, "BtImp", QStringLiteral("Im&primir"), 8640, 0, 1000, 1000,
                       {.dica = QStringLiteral("IMPRIMI OS DADOS DO FORNECEDOR SELECIONADO")});
    BTAJUDA = kit::botao(this, "BTAJUDA", QStringLiteral("AJUDA"), 9720, 0, 1000, 1000,
                         {.dica = QStringLiteral("ACESSA A TELA DE AJUDA DO SISTEMA ")});
    BTAJUDA->setProperty("semAjuda", true);  // shown, with no action, as the cancel button
    BTSAIR = kit::botao(this, "BTSAIR", QStringLiteral("&Sair"), 10800, 0, 1000, 1000,
                        {.dica = QStringLiteral("PERMITI SAIR DA TELA")});

    FRAOPCAO = kit::quadro(this, "FRAOPCAO", QStringLiteral("SELECIONE"), 120, 1200, 11895, 1335);
    // LBLSELECAO_ is not declared by this class: the screen makes the label and sets the pointer.
    // The object name has no trailing underscore.
    LBLSELECAO_ = kit::rotulo(FRAOPCAO, "LBLSELECAO", QString(), 120, 240, 5655, 315);
    // The combo already exists and moves into the frame here. The new parent must come first,
    // since the position set next is relative to it.
    CMBSEL->setParent(FRAOPCAO);
    CMBSEL->move(kit::px(120), kit::px(600));
    // The height is the combo's own size hint and not a twip value, so the text fits whatever the
    // font and style.
    CMBSEL->resize(kit::px(5655), CMBSEL->sizeHint().height());
    CMBOPCAO = kit::combo(FRAOPCAO, "CMBOPCAO", 120, 960, 2295, 315);
    CMBOPCAO->hide();
    LBLAJUDA = kit::rotulo(FRAOPCAO, "LBLAJUDA", QString(), 5880, 240, 5895, 1005);
    LBLAJUDA->setWordWrap(true);
    LBLAJUDA->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    GRIDDADOS = new FlexGrid(this);
    GRIDDADOS->setObjectName(QStringLiteral("GRIDDADOS"));
    GRIDDADOS->setGeometry(kit::px(120), kit::px(2640), kit::px(11655), kit::px(5655));

    MNU_GESTOR = new QMenu(QStringLiteral("MENU"), this);
    MNU_GESTOR->addAction(QStringLiteral("CADASTRAR GERENTE"), this, [this] { MNU_GESTOR_GER_Click(); });
    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });
    carregar([] {
        TELA_ATUAL = QStringLiteral("GESTOR SISTEMA");
        TELA_PRONTA = QStringLiteral("NÃO");
        TELA_ORIGEM = TELA_CHAMADORA;
        MODO_TELA_ORIGEM = MODO_TELA_SALVO;
    });
}

void SIS_FRMGESTOR::MOSTRAR_BOTOES() {
    tratar("S223005", "MOSTRAR_BOTOES", [&] {
        // All seven are hidden before the state is tested, so no button of a former state stays
        // behind. INICIAR brings back three; any other state leaves the row empty.
        for (QPushButton *b : {BTAJUDA, BTCancel, BTSAIR, BtImp, BtSalvar, BtExcluir, BTALTERAR}) b->hide();
        if (LBLPROCESSO == QStringLiteral("INICIAR"))
            for (QPushButton *b : {BTAJUDA, BTCancel, BTSAIR}) b->show();
    });
}

void SIS_FRMGESTOR::MOSTRAR_OBJETOS() {
    tratar("S223006", "MOSTRAR_OBJETOS", [&] {
        MOSTRAR_BOTOES();
        FRAOPCAO->hide();
        CMBOPCAO->hide();
        GRIDDADOS->hide();
        if (LBLPROCESSO == QStringLiteral("INICIAR")) {
            FRAOPCAO->show();
            LBLAJUDA->setText(QStringLiteral("SELECIONE AS OPCOES E SIGA A TELA DE AJUDA"));
            LBLAJUDA->show();
            // Restores the top and height given in the constructor and keeps the current left edge
            // and width.
            GRIDDADOS->setGeometry(GRIDDADOS->x(), kit::px(2640), GRIDDADOS->width(), kit::px(5655));
            GRIDDADOS->show();
            // Columns are set up before the rows are loaded into them. Each step runs in its own
            // tratar, under its own code and name instead of those of MOSTRAR_OBJETOS.
            tratar("S223009", "AJUSTAR_GRIDFLUXO_TRABALHO", [&] { AJUSTAR_GRIDFLUXO_TRABALHO(GRIDDADOS); });
            tratar("S223010", "CARREGAR_GRIDFLUXO_TRABALHO", [&] { CARREGAR_GRIDFLUXO_TRABALHO(GRIDDADOS, 100, 110); });
        }
    });
}

void SIS_FRMGESTOR::aoEscolherOperacao(qint32) {
    // The chosen process stays in LBLPSE; the screen does nothing more with it.
}

void SIS_FRMGESTOR::mouseReleaseEvent(QMouseEvent *e) {
    // Only the screen's own surface: a click on a control that the control
    // leaves unhandled reaches the screen too.
    if (e->button() == Qt::RightButton && !childAt(e->position().toPoint()))
        MNU_GESTOR->popup(e->globalPosition().toPoint());
    // The base class gets the event in either case, also after the menu opened, because popup
    // returns at once without waiting for a choice.
    Tela::mouseReleaseEvent(e);
}

void SIS_FRMGESTOR::MNU_GESTOR_GER_Click() {
    // The register is opened by its name, so this file needs no header of that screen; the text
    // must match the name it is registered under.
    tratar("S223011", "MNU_GESTOR_GER_Click", [&] { abrirTela(QStringLiteral("SIS_SUBFRMCADASTRO_GERENCIAL")); });
}

// The trailing space belongs to the name: the constructor's table has the same key with the same
// space, so change both or neither.
void SIS_FRMGESTOR::BTSAIR_Click() { sair("BtSair_Click "); }

}  // namespace korv
