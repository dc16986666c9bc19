/*
 * Builds two windows in code at fixed twip positions: a start screen with a board of buttons, and
 * a small waiting window that closes itself. The start screen's constructor makes its controls and
 * then runs Form_Load, which records the screen's state and enters the cycle of its base class
 * through INICIAR_TELA. The overrides given to that cycle fill the selection label and hide the
 * controls that the start does not use. The waiting window has no such cycle: a timer started in
 * its constructor is what ends it.
 */
#include "session/painel_inicio.h"
#include "session/painel_medidas.h"
#include "ui/kit.h"

#include "core/globais.h"
#include "platform/flexgrid.h"

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace korv {

// Form_Load has to stay the last call. The control pointers have no initial value in the class,
// and the routines of the start use the label, the buttons and Timer1.
SIS_FRMINICIO::SIS_FRMINICIO() {
    setObjectName(QStringLiteral("SIS_FRMINICIO"));
    setWindowTitle(QStringLiteral("INICIANDO O SISTEMA"));
    tamanhoExterno(12000, 9000);

    FRAOPCAO = kit::moldura(this, "FRAOPCAO", 120, 1200, 11775, 1335, {.forma = QFrame::Box});
    // Made without a position, because legendaNoQuadro places it once the other controls are in
    // the frame.
    auto *selecione = kit::rotulo(FRAOPCAO, nullptr, QStringLiteral("SELECIONE"));
    LBLSELECAO_ = kit::rotulo(FRAOPCAO, "LBLSELECAO", QString(), 120, 240, 5655, 315);
    // CMBSEL comes from the base class. With the frame as its parent, its position counts from the
    // frame and legendaNoQuadro moves it together with the others.
    CMBSEL->setParent(FRAOPCAO);
    kit::colocar(CMBSEL, 120, 600, 5655, 315);
    CMBOPCAO = kit::combo(FRAOPCAO, "CMBOPCAO", 120, 960, 2295, 315);
    LBLAJUDA = kit::rotulo(FRAOPCAO, "LBLAJUDA", QString(), 5880, 240, 5775, 1005, {.quebrar = true});
    // Only children that exist by now are moved, so a new control of this frame belongs above this
    // call. If the caption ends at y 24 and the highest control starts at 16, all the others go
    // down by 8.
    painel::legendaNoQuadro(FRAOPCAO, selecione);
    FRAOPCAO->hide();

    QFrame *picture1 = kit::moldura(this, "Picture1", 9720, 120, 1815, 7815, {.forma = QFrame::Panel});
    // Left, top, width and height are in twips and count from pai, so the buttons inside picture1
    // have small offsets.
    struct B {
        const char *nome, *texto;
        QWidget *pai;
        int l, t, w, h;
    };
    const B lista[] = {
        {"BtEmail", "E-&MAIL", picture1, 240, 1560, 1335, 615},
        {"BTAGENDA", "AGENDA", picture1, 240, 2280, 1335, 615},
        {"BTCORREIO", "CORREIO", picture1, 240, 3000, 1335, 615},
        {"BTCALENDARIO", "Calendario", picture1, 240, 3720, 1335, 615},
        {"BTTRABALHO", "Trabalho", this, 120, 120, 1000, 1000},
        {"BTPESSOAL", "Pessoal", this, 1200, 120, 1000, 1000},
        {"BTFINANCEIRO", "Finança", this, 2280, 120, 1000, 1000},
        {"BTMANUTENCAO", "SERVIÇOS", this, 3360, 120, 1000, 1000},
        {"BTFLUXO", "FLUXO CAIXA", this, 4440, 120, 1000, 1000},
        {"BTrelatorio", "Relatorio", this, 5520, 120, 1000, 1000},
        {"BtSalvar", "&Salvar", this, 6600, 120, 1000, 1000},
        {"BtCancelar", "&Cancelar", this, 7680, 120, 1000, 1000},
        {"BTAJUDA", "AJUDA", this, 8760, 120, 1000, 1000},
        {"BTExcluir", "&Excluir", this, 120, 7800, 1000, 735},
        {"BtAlterar", "&Alterar", this, 1200, 7800, 1000, 735},
        {"BtLocal", "&Localizar", this, 2280, 7800, 1000, 735},
        {"BTIMPRIMIR", "Im&primir", this, 3360, 7800, 900, 735},
        {"BtSair", "&Sair", this, 10080, 7080, 1095, 765},
    };
    for (const B &b : lista) {
        QPushButton *botao = kit::botao(b.pai, b.nome, QString::fromUtf8(b.texto), b.l, b.t, b.w, b.h);
        // The caption whole on its button, in a smaller face where needed.
        kit::caberLegenda(botao);
        // The key keeps the exact case of the table, as in "BtSair" but "BTExcluir". A lookup by
        // [] with another spelling would insert a null pointer and hand it back.
        botoes.insert(QString::fromLatin1(b.nome), botao);
    }
    // Of all the buttons only "&Sair" acts: "AJUDA" opens no help either.
    botoes[QStringLiteral("BTAJUDA")]->setProperty("semAjuda", true);
    kit::rotulo(picture1, "Label1", QStringLiteral("DATA"), 240, 600, 1335, 255);
    kit::rotulo(picture1, "LBLDATA", QString(), 240, 840, 1335, 255);
    kit::rotulo(picture1, "Label1", QStringLiteral("HORA"), 240, 1080, 1335, 255);
    kit::rotulo(picture1, "Hora", QString(), 240, 1320, 1335, 255);
    GRIDDADOS = kit::grade(this, "GRIDDADOS", 120, 1200, 9480, 6480);
    LBLMSG = kit::rotulo(this, "LBLMSG", QString(), 4320, 7800, 7095, 735, {.alinhamento = Qt::AlignCenter});
    Timer1 = new QTimer(this);
    Timer1->setInterval(6000);
    connect(botoes[QStringLiteral("BtSair")], &QPushButton::clicked, this, [this] { BTSAIR_Click(); });
    Form_Load();
}

// INICIAR_TELA comes after the assignments, so the cycle starts with the position, the screen
// names and LBLPROCESSO already in place.
void SIS_FRMINICIO::Form_Load() {
    tratar("S116000", "Form_Load", [&] {
        TELA_PRONTA = QStringLiteral("NÃO");
        move(0, 0);
        tamanhoExterno(12000, 9000);
        TELA_ATUAL = QStringLiteral("INICIO");
        LBLPROCESSO = QStringLiteral("INICIAR");
        TELA_ORIGEM = TELA_CHAMADORA;
        MODO_TELA_ORIGEM = MODO_TELA_SALVO;
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

// Gives the error code for routines that do not pass one to tratar themselves; a name that is not
// in the table gives an empty string. The table is static, so it is built once, on the first call.
QString SIS_FRMINICIO::localDe(const QString &rotina) const {
    static const QHash<QString, QString> locais{{QStringLiteral("IDENTIFICAR_FORMULARIO"), QStringLiteral("S116001")},
                                                {QStringLiteral("INICIAR_TELA"), QStringLiteral("S116002")},
                                                {QStringLiteral("CARREGAR_COMBO"), QStringLiteral("S116003")},
                                                {QStringLiteral("MOSTRAR_OBJETOS"), QStringLiteral("S116006")}};
    return locais.value(rotina);
}

// LBLSELECAO is the text held by the base class, LBLSELECAO_ the label that displays it.
void SIS_FRMINICIO::aposIdentificar() { LBLSELECAO_->setText(LBLSELECAO); }

void SIS_FRMINICIO::MOSTRAR_BOTOES() {
    tratar("S116004", "MOSTRAR_BOTOES", [&] {
        for (const char *b : {"BtSalvar", "BTIMPRIMIR", "BtCancelar", "BTExcluir", "BtLocal", "BtAlterar"})
            botoes[QString::fromLatin1(b)]->hide();
    });
}

// Has no tratar of its own: its code S116006 comes from localDe, while the two routines it calls
// carry S116004 and S116008.
void SIS_FRMINICIO::MOSTRAR_OBJETOS() {
    MOSTRAR_BOTOES();
    ATUALIZAR_SISTEMA();
}

void SIS_FRMINICIO::ATUALIZAR_SISTEMA() {
    tratar("S116008", "ATUALIZAR_SISTEMA", [&] {
        LBLMSG->setText(QStringLiteral("ATUALIZANDO O SISTEMA"));
        Timer1->stop();
        LBLMSG->hide();
    });
}

void SIS_FRMINICIO::BTSAIR_Click() {
    tratar("S116009", "BtSair_Click", [&] { descarregar(); });
}

SIS_FRMINICIO_PROGRESSBAR::SIS_FRMINICIO_PROGRESSBAR() {
    setObjectName(QStringLiteral("SIS_FRMINICIO_PROGRESSBAR"));
    setWindowTitle(QStringLiteral("BARRA DE TAREFA"));
    setFixedSize(kit::px(8625), kit::px(1920));
    // The combo comes with the base class and has no use in this window.
    CMBSEL->hide();
    LBLMSGAJUDA = kit::rotulo(this, "LBLMSGAJUDA", QStringLiteral("POR FAVOR AGUARDE O TERMINO DO PROCESSO"), 120, 0, 8055,
                              495, {.alinhamento = Qt::AlignCenter});
    ProgressBar1 = kit::moldura(this, "ProgressBar1", 120, 480, 8415, 495,
                                {.forma = QFrame::Panel, .sombra = QFrame::Sunken});
    LBLMSG = kit::rotulo(this, "LBLMSG", QString(), 120, 1080, 8295, 735, {.alinhamento = Qt::AlignCenter});
    Timer1 = new QTimer(this);
    Timer1->setInterval(6000);
    // The timer fires once, 6000 ms after it is started in the constructor, and that elapsed time
    // alone closes the window. Without the single shot it would go on calling Timer1_Timer every
    // six seconds while the window object exists.
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer1->start();
}

void SIS_FRMINICIO_PROGRESSBAR::Timer1_Timer() { descarregar(); }

}  // namespace korv
