/*
 * Runs a small screen that stores new job titles, steered by the mode word in LBLPROCESSO. The
 * operation combo and the buttons set that word and then call INICIAR_TELA, which lays the screen
 * out for it; the layout steps read the word through modo(), so it must change before the call. A
 * save goes through CONSISTE and then GRAVAR_BAIRRO, and both report a refusal to BtSalvar_Click
 * by setting FLAG_CONSISTE to "VER".
 */
#include "registers/common/cargo_cadastro.h"

#include "core/banco.h"
#include "registers/common/cargo_cadastro_dados.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "ui/kit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korv {

namespace {
const QString KORVANDE = QStringLiteral("KORVANDE");
const QString NOME_TELA = QStringLiteral("CADASTRO CARGO");
const QString TITULO_AVISO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO");

}  // namespace

// Form_Load has to stay the last step, because INICIAR_TELA shows, hides and fills the controls
// created here. CMBSEL is inherited, so it is only placed in the frame.
SIS_SUBFRMCADCARGO::SIS_SUBFRMCADCARGO() {
    setObjectName(QStringLiteral("SIS_SUBFRMCADCARGO"));
    setWindowTitle(QStringLiteral("CADASTRO CARGOS"));
    auto *raiz = new QVBoxLayout(this);

    FRAOPCAO = new QGroupBox(this);
    FRAOPCAO->setObjectName(QStringLiteral("FRAOPCAO"));
    (new QHBoxLayout(FRAOPCAO))->addWidget(CMBSEL);
    raiz->addWidget(FRAOPCAO);
    // The operations are fixed texts, not catalogue rows.
    disconnect(CMBSEL, &QComboBox::activated, this, nullptr);
    // Must follow the disconnect, which would otherwise drop this handler too. The activated
    // signal comes from the user's choice alone, so refilling the combo in CARREGAR_COMBO does not
    // run CMBSEL_Click again.
    connect(CMBSEL, &QComboBox::activated, this, [this](int) { CMBSEL_Click(); });

    FRADADOS = new QGroupBox(QStringLiteral("CARGO"), this);
    FRADADOS->setObjectName(QStringLiteral("FRADADOS"));
    auto *hd = new QHBoxLayout(FRADADOS);
    TXTBAIRRO = new QLineEdit(FRADADOS);
    TXTBAIRRO->setObjectName(QStringLiteral("TXTBAIRRO"));
    TXTBAIRRO->setMaxLength(60);
    LBLcCARGO = new QLabel(FRADADOS);
    LBLcCARGO->setObjectName(QStringLiteral("LBLcCARGO"));
    hd->addWidget(new QLabel(QStringLiteral("CARGO.:"), FRADADOS));
    hd->addWidget(TXTBAIRRO, 1);
    hd->addWidget(LBLcCARGO);
    raiz->addWidget(FRADADOS);

    FRAPESQUISA = new QGroupBox(this);
    FRAPESQUISA->setObjectName(QStringLiteral("FRAPESQUISA"));
    CMBPESQUISA = new QComboBox(FRAPESQUISA);
    CMBPESQUISA->setObjectName(QStringLiteral("CMBPESQUISA"));
    (new QHBoxLayout(FRAPESQUISA))->addWidget(CMBPESQUISA);
    raiz->addWidget(FRAPESQUISA);
    FRAPESQUISA->hide();

    GRIDDADOS = new FlexGrid(this);
    GRIDDADOS->setObjectName(QStringLiteral("GRIDDADOS"));
    raiz->addWidget(GRIDDADOS);

    auto *hb = new QHBoxLayout;
    BtSalvar = kit::botao(this, "BtSalvar", QStringLiteral("&Salvar"));
    BTCancel = kit::botao(this, "BTCancel", QStringLiteral("&Cancelar"));
    BTALTERAR = kit::botao(this, "BTALTERAR", QStringLiteral("&Alterar"));
    BtExcluir = kit::botao(this, "BtExcluir", QStringLiteral("&Excluir"));
    BtImp = kit::botao(this, "BtImp", QStringLiteral("&Imprimir"));
    BTSAIR = kit::botao(this, "BTSAIR", QStringLiteral("&Sair"));
    for (auto *b : {BtSalvar, BTCancel, BTALTERAR, BtExcluir, BtImp, BTSAIR}) hb->addWidget(b);
    raiz->addLayout(hb);
    connect(BtSalvar, &QPushButton::clicked, this, [this] { BtSalvar_Click(); });
    connect(BTCancel, &QPushButton::clicked, this, [this] { BTCancel_Click(); });
    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });

    Form_Load();
}

// Sets the starting mode and remembers the calling screen in TELA_ORIGEM, which BTSAIR_Click later
// puts back.
void SIS_SUBFRMCADCARGO::Form_Load() {
    tratar("S476000", "Form_Load", [&] {
        LBLPROCESSO = QStringLiteral("INICIAR");
        LBLFORMULARIO = NOME_TELA;
        TELA_ATUAL = NOME_TELA;
        TELA_ORIGEM = TELA_CHAMADORA;
        // The saved mode is kept only when another screen is the origin; if this screen is its own
        // origin, the mode is cleared.
        if (TELA_ORIGEM != TELA_ATUAL) MODO_TELA_ORIGEM = MODO_TELA_SALVO;
        else MODO_TELA_ORIGEM.clear();
        INICIAR_TELA();
    });
}

void SIS_SUBFRMCADCARGO::INICIAR_TELA() {
    tratar("S476010", "INICIAR_TELA", [&] {
        // The way back after a save or a cancel as well as the first layout: the entry is emptied
        // and the operation combo returns to no choice.
        if (modo("INICIAR")) {
            TELA_ATUAL = NOME_TELA;
            LIMPAR_CAMPOS();
            CARREGAR_COMBO();
            MOSTRAR_BOTOES();
            GRIDDADOS->hide();
            FRAPESQUISA->hide();
            FRADADOS->show();
            FRADADOS->setEnabled(true);
        } else if (modo("INCLUIR")) {
            // The fields are not cleared here: the entry frame is already open in the INICIAR
            // mode, so a name typed before choosing CADASTRAR is kept.
            GRIDDADOS->hide();
            FRAPESQUISA->hide();
            FRADADOS->show();
            FRADADOS->setEnabled(true);
            MOSTRAR_BOTOES();
        } else if (modo("CONSULTAR") || modo("REPARAR")) {
            // Here the search criterion takes the place of the entry frame, and a name typed
            // earlier is dropped.
            LIMPAR_CAMPOS();
            FRADADOS->hide();
            MOSTRAR_BOTOES();
            CARREGAR_COMBO();
            FRAPESQUISA->show();
        }
    });
}

void SIS_SUBFRMCADCARGO::LIMPAR_CAMPOS() {
    tratar("S476011", "LIMPAR_CAMPOS", [&] {
        TXTBAIRRO->clear();
        LBLcCARGO->clear();
    });
}

void SIS_SUBFRMCADCARGO::CARREGAR_COMBO() {
    tratar("S476012", "CARREGAR_COMBO", [&] {
        if (modo("INICIAR")) {
            CMBSEL->clear();
            CMBSEL->addItems({QStringLiteral("CADASTRAR"), QStringLiteral("CONSULTAR"), QStringLiteral("MANUTENÇÃO")});
            // No operation is preselected; the empty text this leaves is what CMBSEL_Click returns
            // on.
            CMBSEL->setCurrentIndex(-1);
        } else if (modo("CONSULTAR") || modo("REPARAR")) {
            CMBPESQUISA->clear();
            CMBPESQUISA->addItems({QStringLiteral("NOME"), QStringLiteral("CODIGO"), QStringLiteral("TODOS")});
            CMBPESQUISA->setCurrentIndex(2);
        }
    });
}

void SIS_SUBFRMCADCARGO::MOSTRAR_BOTOES() {
    tratar("S476019", "MOSTRAR_BOTOES", [&] {
        BTSAIR->show();
        // Hidden in every mode; the branches below decide only on the save and cancel buttons.
        for (auto *b : {BTALTERAR, BtExcluir, BtImp}) b->hide();
        if (modo("INICIAR")) {
            BtSalvar->hide();
            BTCancel->hide();
        } else if (modo("INCLUIR")) {
            BtSalvar->show();
            BTCancel->show();
        } else if (modo("CONSULTAR") || modo("REPARAR")) {
            BtSalvar->hide();
        }
    });
}

void SIS_SUBFRMCADCARGO::CMBSEL_Click() {
    tratar("S476009", "CMBSEL_Click", [&] {
        const QString t = CMBSEL->currentText();
        if (t.isEmpty()) return;
        // These texts must match the items added in CARREGAR_COMBO; MANUTENÇÃO, for example,
        // becomes REPARAR. That one is compared as a QStringLiteral because its accented letters
        // take more than one byte in UTF-8 and QLatin1String would read each byte as a character.
        if (t == QLatin1String("CADASTRAR")) LBLPROCESSO = QStringLiteral("INCLUIR");
        else if (t == QLatin1String("CONSULTAR")) LBLPROCESSO = QStringLiteral("CONSULTAR");
        else if (t == QStringLiteral("MANUTENÇÃO")) LBLPROCESSO = QStringLiteral("REPARAR");
        INICIAR_TELA();
    });
}

void SIS_SUBFRMCADCARGO::CONSISTE() {
    tratar("S476013", "CONSISTE", [&] {
        // Cleared first, so that a refusal from an earlier attempt does not block this one.
        FLAG_CONSISTE.clear();
        if (TXTBAIRRO->text().isEmpty()) {
            MsgBox(QStringLiteral("FAVOR INFORMAR O CARGO!"), Botoes::Ok, Icone::Informacao, TITULO_AVISO);
            FLAG_CONSISTE = QStringLiteral("VER");
            TXTBAIRRO->setFocus();
            // Leaves only the lambda, not BtSalvar_Click, which is why the refusal travels in
            // FLAG_CONSISTE.
            return;
        }
        // An early answer for the user; the insert tests the name again, since another station may
        // store it in between.
        if (cargoExiste(banco(KORVANDE), TXTBAIRRO->text())) {
            MsgBox(QStringLiteral("ESSE CARGO JA ESTA CADASTRADO !"), Botoes::Ok, Icone::Informacao, TITULO_AVISO);
            FLAG_CONSISTE = QStringLiteral("VER");
        }
    });
}

// A new job title gets its code from the database and is stored live, so
// that the contact register offers it at once.
void SIS_SUBFRMCADCARGO::GRAVAR_BAIRRO() {
    tratar("S476014", "GRAVAR_BAIRRO", [&] {
        const qint64 codigo = incluirCargo(banco(KORVANDE), TXTBAIRRO->text());
        // Zero means that no row was inserted.
        if (codigo == 0) {
            // Another station stored the name after this one's check.
            MsgBox(QStringLiteral("ESSE CARGO JA ESTA CADASTRADO !"), Botoes::Ok, Icone::Informacao, TITULO_AVISO);
            // Makes BtSalvar_Click stop before its reset, so the typed name stays on screen to be
            // corrected.
            FLAG_CONSISTE = QStringLiteral("VER");
            return;
        }
        LBLcCARGO->setText(QString::number(codigo));
    });
}

// The flag is read after each step: first so that a refused name is not written, then so that a
// duplicate found by the insert does not end as a finished save.
void SIS_SUBFRMCADCARGO::BtSalvar_Click() {
    tratar("S476007", "BtSalvar_Click", [&] {
        CONSISTE();
        if (FLAG_CONSISTE == QLatin1String("VER")) return;
        GRAVAR_BAIRRO();
        if (FLAG_CONSISTE == QLatin1String("VER")) return;
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

// Discards the typed name through the INICIAR layout; nothing has to be undone, as only
// GRAVAR_BAIRRO writes.
void SIS_SUBFRMCADCARGO::BTCancel_Click() {
    tratar("S476003", "BTCANCEL_Click ", [&] {
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void SIS_SUBFRMCADCARGO::BTSAIR_Click() {
    tratar("S476006", "BtSair_Click ", [&] {
        // Handed back before the screen is unloaded.
        TELA_ATUAL = TELA_ORIGEM;
        descarregar();
    });
}

}  // namespace korv
