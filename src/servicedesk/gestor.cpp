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
    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    barra->addStretch();
    BtSalvar = kit::botao(this, "BtSalvar", QStringLiteral("&Salvar"),
                          {.dica = QStringLiteral("PERMITI GRAVAR OS DADOS CADASTRADOS"), .em = barra});
    BTCancel = kit::botao(this, "BTCancel", QStringLiteral("&Cancelar"),
                          {.dica = QStringLiteral("CANCELA A OPERAÇAO DE MOMENTTO"), .em = barra});
    BTALTERAR = kit::botao(this, "BTALTERAR", QStringLiteral("&Alterar"),
                           {.dica = QStringLiteral("ALTERA O ITEN SELECIONADO"), .em = barra});
    BtExcluir = kit::botao(this, "BtExcluir", QStringLiteral("&Excluir"),
                           {.dica = QStringLiteral("EXCLUI O ITEM SELECIONADO"), .em = barra});
    BtImp = kit::botao(this, "BtImp", QStringLiteral("Im&primir"),
                       {.dica = QStringLiteral("IMPRIMI OS DADOS DO FORNECEDOR SELECIONADO"), .em = barra});
    BTAJUDA = kit::botao(this, "BTAJUDA", QStringLiteral("AJUDA"),
                         {.dica = QStringLiteral("ACESSA A TELA DE AJUDA DO SISTEMA "), .em = barra});
    BTAJUDA->setProperty("semAjuda", true);  // shown, with no action, as the cancel button
    BTSAIR = kit::botao(this, "BTSAIR", QStringLiteral("&Sair"),
                        {.dica = QStringLiteral("PERMITI SAIR DA TELA"), .em = barra});
    raiz->addLayout(barra);

    FRAOPCAO = new QGroupBox(QStringLiteral("SELECIONE"), this);
    auto *lo = new QHBoxLayout(FRAOPCAO);
    auto *esq = new QVBoxLayout;
    LBLSELECAO_ = new QLabel(FRAOPCAO);
    CMBOPCAO = new QComboBox(FRAOPCAO);
    CMBOPCAO->hide();
    esq->addWidget(LBLSELECAO_);
    esq->addWidget(CMBSEL);
    esq->addWidget(CMBOPCAO);
    lo->addLayout(esq, 1);
    LBLAJUDA = new QLabel(FRAOPCAO);
    LBLAJUDA->setWordWrap(true);
    lo->addWidget(LBLAJUDA, 1);
    raiz->addWidget(FRAOPCAO);
    GRIDDADOS = new FlexGrid(this);
    GRIDDADOS->setObjectName(QStringLiteral("GRIDDADOS"));
    raiz->addWidget(GRIDDADOS, 1);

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
            GRIDDADOS->show();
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
    Tela::mouseReleaseEvent(e);
}

void SIS_FRMGESTOR::MNU_GESTOR_GER_Click() {
    tratar("S223011", "MNU_GESTOR_GER_Click", [&] { abrirTela(QStringLiteral("SIS_SUBFRMCADASTRO_GERENCIAL")); });
}

void SIS_FRMGESTOR::BTSAIR_Click() { sair("BtSair_Click "); }

}  // namespace korv
