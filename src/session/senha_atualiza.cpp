/*
 * Renews a user's login and password in two steps whose frames share one place on the screen.
 * BTOK_Click has the current password checked, keeps the access row in m_lida and opens the second
 * frame. BTATUALIZAR_Click then runs CONSISTE, which answers through FLAG_CONSISTE, and
 * GRAVAR_SISINI_ACESSO, which writes on the basis of m_lida and returns to the first step if the
 * write is refused. Cancelling, leaving and a successful change all end the program through
 * BTSAIR_Click.
 */
#include "session/senha_atualiza.h"

#include "core/banco.h"
#include "core/catalogo.h"
#include "core/combos.h"
#include "core/globais.h"
#include "core/texto.h"
#include "platform/dialogs.h"
#include "platform/encerrar.h"
#include "session/acesso_rotinas.h"
#include "session/login_teclas.h"
#include "session/senha_atualiza_dados.h"
#include "ui/gravar_alteracao.h"
#include "ui/kit.h"

#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace korv {

// Form_Load comes last because MOSTRAR_OBJETOS, which belongs to the start, hides and shows the
// frames made here.
SIS_FRMATUALIZA_SENHA::SIS_FRMATUALIZA_SENHA() {
    setObjectName(QStringLiteral("SIS_FRMATUALIZA_SENHA"));
    setWindowTitle(QStringLiteral("CADASTRO DE SENHA -KORVANDE 18"));
    guardaDoCiclo(Guarda::Ciclo);
    CMBSEL->hide();
    auto *raiz = new QVBoxLayout(this);
    BTSAIR = new QPushButton(QStringLiteral("&Sair"), this);
    auto *topo = new QHBoxLayout;
    topo->addStretch();
    topo->addWidget(BTSAIR);
    raiz->addLayout(topo);

    FRAOPCAO = new QGroupBox(QStringLiteral("SELECIONE"), this);
    LBLMSELECAO = new QLabel(FRAOPCAO);
    LBLMSEL = new QLabel(FRAOPCAO);
    LBLAJUDA = new QLabel(FRAOPCAO);
    auto *lo = new QVBoxLayout(FRAOPCAO);
    lo->addWidget(LBLMSELECAO);
    lo->addWidget(LBLMSEL);
    lo->addWidget(LBLAJUDA);
    raiz->addWidget(FRAOPCAO);

    // Both steps' frames stand in one place, at one size; only one shows.
    auto *passos = new QWidget(this);
    auto *lugar = new QGridLayout(passos);
    lugar->setContentsMargins(0, 0, 0, 0);
    FRASENHATUAL = new QGroupBox(passos);
    TXTUSUARIO = new QLineEdit(FRASENHATUAL);
    TXTSENHA = new QLineEdit(FRASENHATUAL);
    kit::caixaDeSenha(TXTSENHA);
    // The buttons of both steps are pictures without a caption.
    auto figura = [this](QWidget *pai, QStyle::StandardPixmap f) {
        auto *b = new QPushButton(pai);
        b->setIcon(style()->standardIcon(f));
        b->setIconSize(QSize(32, 32));
        b->setMinimumHeight(kit::px(600));
        return b;
    };
    BTOK = figura(FRASENHATUAL, QStyle::SP_DialogOkButton);
    BTCancel = figura(FRASENHATUAL, QStyle::SP_DialogCancelButton);
    BTCancel->setToolTip(QStringLiteral("CANCELA TODA A OPERAÇÃO EM ANDAMENTO"));
    auto *fa = new QFormLayout(FRASENHATUAL);
    fa->addRow(new QLabel(QStringLiteral("SEGURANÇA DO SISTEMA KORVANDE"), FRASENHATUAL));
    auto *aviso = new QLabel(
        QStringLiteral("POR QUESTOES DE SEGURANÇA O KORVANDE SOLICITA A ALTERAÇÃO DE SENHA DENTRO DE UM DETERMINADO "
                       "PERIODO DE USO,PORTANTO INFORME A NOVA SENHA ,SE NÃO DESEJAR EFETUAR ESTE PROCESSO AGORA AO "
                       "SAIR DESTA TELA VOCE PODE TER SEU ACESSO BLOQUEADO PELO SISTEMA"),
        FRASENHATUAL);
    aviso->setWordWrap(true);
    fa->addRow(aviso);
    fa->addRow(new QLabel(QStringLiteral("INFORME A SUA SENHA ATUAL"), FRASENHATUAL));
    fa->addRow(QStringLiteral("USUARIO"), TXTUSUARIO);
    fa->addRow(QStringLiteral("SENHA"), TXTSENHA);
    auto *ba = new QHBoxLayout;
    ba->addWidget(BTOK);
    ba->addWidget(BTCancel);
    fa->addRow(ba);
    lugar->addWidget(FRASENHATUAL, 0, 0);

    FRASENHA = new QGroupBox(QStringLiteral("CADASTRO DE SENHA:"), passos);
    LBLNOME_USUARIO = new QLabel(FRASENHA);
    TXTUSUARIO_NOVO = new QLineEdit(FRASENHA);
    // The box itself enforces the upper limit that dica quotes.
    TXTUSUARIO_NOVO->setMaxLength(20);
    TXTSENHA_NOVA = new QLineEdit(FRASENHA);
    kit::caixaDeSenha(TXTSENHA_NOVA);
    TXTCONFIRMA = new QLineEdit(FRASENHA);
    kit::caixaDeSenha(TXTCONFIRMA);
    // Copied from the box, so that only size and weight change and the font family stays; the name
    // label gets the same treatment below.
    QFont grande = TXTUSUARIO_NOVO->font();
    grande.setPointSize(24);
    grande.setBold(true);
    for (QLineEdit *e : {TXTUSUARIO_NOVO, TXTSENHA_NOVA, TXTCONFIRMA}) e->setFont(grande);
    QFont nome = LBLNOME_USUARIO->font();
    nome.setPointSize(18);
    nome.setBold(true);
    LBLNOME_USUARIO->setFont(nome);
    BTATUALIZAR = figura(FRASENHA, QStyle::SP_DialogSaveButton);
    BTCANCELAR = figura(FRASENHA, QStyle::SP_DialogCancelButton);
    BTCANCELAR->setToolTip(QStringLiteral("CANCELA TODA A OPERAÇÃO EM ANDAMENTO"));
    auto *fn = new QFormLayout(FRASENHA);
    const QString dica = QStringLiteral("MINIMO DE 3 CARACTERES MAXIMO DE 20 CARATERES");
    fn->addRow(QStringLiteral("NOME DO USUARIO"), LBLNOME_USUARIO);
    fn->addRow(QStringLiteral("USUARIO"), kit::comDica(TXTUSUARIO_NOVO, dica, FRASENHA));
    fn->addRow(QStringLiteral(" SENHA  "), kit::comDica(TXTSENHA_NOVA, dica, FRASENHA));
    fn->addRow(QStringLiteral("CONFIRME"), TXTCONFIRMA);
    auto *bn = new QHBoxLayout;
    bn->addWidget(BTATUALIZAR);
    bn->addWidget(BTCANCELAR);
    fn->addRow(bn);
    lugar->addWidget(FRASENHA, 0, 0);
    raiz->addWidget(passos, 1);

    // Enter belongs to the key filters set up below; in a dialog an auto-default button could
    // answer it as well.
    for (QPushButton *b : {BTSAIR, BTOK, BTCancel, BTATUALIZAR, BTCANCELAR}) b->setAutoDefault(false);
    // This screen takes every letter as typed; "." never reaches a box.
    struct Proximo {
        QLineEdit *box;
        std::function<void()> enter;
        const char *local;
        const char *rotina;
    };
    // One row per box, in the order in which they are filled in. Enter moves on to the next box,
    // and in the last box of a step it does what that step's button does.
    const Proximo boxes[] = {
        {TXTUSUARIO, [this] { TXTSENHA->setFocus(); }, "S-0482-00010", "TXTUSUARIO_KeyPress"},
        {TXTSENHA, [this] { BTOK_Click(); }, "S-0482-00008", "TXTSENHA_KeyPress"},
        {TXTUSUARIO_NOVO, [this] { TXTSENHA_NOVA->setFocus(); }, "S-0482-00011", "TXTUSUARIO_NOVO_KeyPress"},
        {TXTSENHA_NOVA, [this] { TXTCONFIRMA->setFocus(); }, "S-0482-00009", "TXTSENHA_NOVA_KeyPress"},
        {TXTCONFIRMA, [this] { BTATUALIZAR_Click(); }, "S-0482-00007", "TXTCONFIRMA_KeyPress"},
    };
    for (const Proximo &p : boxes) {
        manterComoDigitado(p.box);
        // The result tells whether the key is used up: true for "." and Enter, false for the rest,
        // which go on to the box. The row is captured by copy because the table ends with the
        // constructor, before a key can arrive.
        new FiltroTeclas(p.box, [this, p](QKeyEvent *k) {
            if (ehTecla(k, QLatin1Char('.'))) return true;
            if (!ehEnter(k)) return false;
            // Runs the row's action under the box's own code, so a failure in moving the focus is
            // told apart from one in the button's routine, which has a tratar of its own.
            tratar(p.local, p.rotina, p.enter);
            return true;
        });
    }
    connect(BTOK, &QPushButton::clicked, this, [this] { BTOK_Click(); });
    connect(BTATUALIZAR, &QPushButton::clicked, this, [this] { BTATUALIZAR_Click(); });
    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });
    // BTCancel belongs to the first step and BTCANCELAR to the second; the two names differ only
    // in case. Both lead to BTSAIR_Click, each under its own code.
    connect(BTCancel, &QPushButton::clicked, this,
            [this] { tratar("S-0482-00014", "BTCancel_Click", [&] { BTSAIR_Click(); }); });
    connect(BTCANCELAR, &QPushButton::clicked, this,
            [this] { tratar("S-0482-00100", "BTCANCELAR_Click", [&] { BTSAIR_Click(); }); });
    Form_Load();
}

// LBLPROCESSO must be "INICIAR" before INICIAR_TELA is called, because MOSTRAR_OBJETOS shows the
// first step only for that value.
void SIS_FRMATUALIZA_SENHA::Form_Load() {
    tratar("S-0482-00000", "Form_Load", [&] {
        move(0, 0);
        tamanhoExterno(12000, 9000);
        TELA_PRONTA = QStringLiteral("NAO");
        TELA_ORIGEM = TELA_CHAMADORA;
        TELA_ATUAL = QStringLiteral("CADASTRO SENHA");
        LBLFORMULARIO = TELA_ATUAL;
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

// Each routine carries its own handler: the start as a whole runs under its code.
QString SIS_FRMATUALIZA_SENHA::localDe(const QString &rotina) const {
    return rotina == QLatin1String("INICIAR_TELA") ? QStringLiteral("S-0482-00004") : QString();
}

// Forgets the confirmed user along with the texts. An empty LBLCUS reads as 0 in CONSISTE, so
// BTOK_Click has to run again before a save; m_lida and the visible frame are not touched.
void SIS_FRMATUALIZA_SENHA::LIMPAR_CAMPOS() {
    tratar("S-0482-00006", "LIMPAR_CAMPOS", [&] {
        for (QLineEdit *e : {TXTSENHA, TXTCONFIRMA, TXTUSUARIO, TXTSENHA_NOVA, TXTUSUARIO_NOVO}) e->clear();
        LBLCUS.clear();
        LBLNOME_USUARIO->clear();
    });
}

// The name is fetched before LBLPRC, which is searched by it. LBLSELECAO and LBLSEL are the texts
// the screen holds, LBLMSELECAO and LBLMSEL the labels that show them, so the copy comes at the
// end.
void SIS_FRMATUALIZA_SENHA::IDENTIFICAR_FORMULARIO_SENHA() {
    tratar("S-0482-00001", "IDENTIFICAR_FORMULARIO", [&] {
        LBLCFS = QStringLiteral("482");
        LBLSELECAO = BUSCAR_NOME_PROCEDIMENTO(482);
        LBLPRC = QString::number(BUSCAR_PRC(LBLSELECAO));
        LBLPSE = QStringLiteral("2033");
        LBLSEL = BUSCAR_SEL_PROCESSO(2033);
        LBLMSELECAO->setText(LBLSELECAO);
        LBLMSEL->setText(LBLSEL);
    });
}

// Hides both steps and opens only the first. The second is never shown from here: BTOK_Click does
// that once the current password is accepted.
void SIS_FRMATUALIZA_SENHA::MOSTRAR_OBJETOS() {
    tratar("S-0482-00005", "MOSTRAR_OBJETOS", [&] {
        FRAOPCAO->hide();
        LBLAJUDA->hide();
        FRASENHA->hide();
        FRASENHATUAL->hide();
        if (LBLPROCESSO == QStringLiteral("INICIAR")) {
            FRAOPCAO->show();
            FRASENHATUAL->show();
            LBLAJUDA->setText(QStringLiteral(
                "INFORME A SENHA ATUAL PARA DAR INICIO A ATUALIZAÇÃO DE SUA SENHA JUNTO AO SISTEMA"));
            LBLAJUDA->show();
            // First in the tab order, so that the cursor starts there.
            primeiroNaOrdem(TXTUSUARIO);
            TXTUSUARIO->setFocus();
        }
    });
}

// The checks for empty boxes come first, so VALIDAR_ACESSO is called only with something typed in
// both. Each of them leaves the lambda after its message, with nothing changed.
void SIS_FRMATUALIZA_SENHA::BTOK_Click() {
    tratar("S-0482-00014", "BTOK_Click", [&] {
        if (TXTUSUARIO->text().isEmpty()) {
            MsgBox(QStringLiteral("POR FAVOR INFORME O USUARIO DE ACESSO AO SISTEMA KORVANDE"));
            return;
        }
        if (TXTSENHA->text().isEmpty()) {
            MsgBox(QStringLiteral("POR FAVOR INFORME A SENHA DE ACESSO AO SISTEMA KORVANDE"));
            return;
        }
        LBLCMS = QStringLiteral("2033");
        // A copy of the text: whatever the call does with it, the box keeps what was typed.
        QString senha = TXTSENHA->text();
        // LBLCMS was set to "2033" just above, which fits a qint16 (at most 32767), so the cast
        // loses nothing.
        const qint32 cus = VALIDAR_ACESSO(TXTUSUARIO->text(), senha, qint16(LBLCMS.toInt()));
        LBLCUS = QString::number(cus);
        // 0 means that the access was not accepted. The login stays in its box, only the password
        // is asked again, and the second step remains closed.
        if (cus == 0) {
            TXTSENHA->clear();
            TXTSENHA->setFocus();
            return;
        }
        USUARIO_ATUAL = cus;
        // Read at the moment the password is confirmed and kept until the save. Reading it again
        // just before writing would hide a change made in between.
        m_lida = lerAcessoParaRenovar(cus);
        // Searches by LBLCUS, which therefore has to be set before this point.
        LBLNOME_USUARIO->setText(BUSCAR_CAMPO_TEXTO(LBLCUS, QStringLiteral("SIS_SRS_USUARIO"), QStringLiteral("CUS"),
                                                  QStringLiteral("NOME")));
        // The new login starts as the current one, so a user who wants only another password can
        // leave this box alone.
        TXTUSUARIO_NOVO->setText(TXTUSUARIO->text());
        FRASENHATUAL->hide();
        FRASENHA->show();
        TXTSENHA_NOVA->setFocus();
    });
}

// Answers through FLAG_CONSISTE: empty lets the save go on, "VER" stops it. The checks end at the
// first failure, so the user gets one message at a time from here, with the cursor in the box
// concerned.
void SIS_FRMATUALIZA_SENHA::CONSISTE() {
    tratar("S-0482-00015", "CONSISTE", [&] {
        // Cleared on each run; otherwise the "VER" of an earlier attempt would still stand after
        // the entries were put right.
        FLAG_CONSISTE.clear();
        auto falha = [&](QLineEdit *e, const QString &m) {
            MsgBox(m, Botoes::Ok, Icone::Exclamacao, QStringLiteral("ATENÇÂO"));
            e->setFocus();
            FLAG_CONSISTE = QStringLiteral("VER");
        };
        // falha returns nothing, so returning its call both reports the problem and leaves the
        // lambda.
        if (TXTSENHA_NOVA->text().isEmpty()) return falha(TXTSENHA_NOVA, QStringLiteral("FAVOR INFORMAR A SENHA !"));
        if (TXTCONFIRMA->text().isEmpty()) return falha(TXTCONFIRMA, QStringLiteral("FAVOR CONFIRMAR A SENHA !"));
        // The comparison is exact, so "Abc" and "abc" do not match; the boxes keep the case as
        // typed.
        if (TXTCONFIRMA->text() != TXTSENHA_NOVA->text())
            return falha(TXTCONFIRMA, QStringLiteral("A SENHA DIGITADA NAO CONFERE !"));
        QString senha = TXTSENHA_NOVA->text();
        // Comes last, when the password is known to be filled in and confirmed. It also receives
        // the login from TXTUSUARIO_NOVO, which may differ from the one used in the first step.
        if (!VALIDAR_SENHA_USUARIO(2033, senha, TXTUSUARIO_NOVO->text(), LBLCUS.toInt(), 3))
            FLAG_CONSISTE = QStringLiteral("VER");
    });
}

// False tells BTATUALIZAR_Click to stay on the screen, because the write was refused and the first
// step is showing again.
bool SIS_FRMATUALIZA_SENHA::GRAVAR_SISINI_ACESSO() {
    bool feito = true;
    tratar("S-0482-00012", "GRAVAR_SISINI_ACESSO", [&] {
        // The hash is made from the text after aparar, and the hash, not the typed password, is
        // what goes to renovarSenhaAcesso.
        const QString hash = GERAR_HASH_SENHA(aparar(TXTSENHA_NOVA->text()));
        // The change restarts the password's validity. Refused (the login or
        // the password changed on another station since the current one was
        // confirmed), the current password is asked again.
        feito = gravarOuRecarregar([&] { renovarSenhaAcesso(m_lida, hash, TXTUSUARIO_NOVO->text()); },
                                   [&] {
                                       // TXTUSUARIO keeps its text. Confirming again runs
                                       // BTOK_Click, which reads m_lida afresh, so the next save
                                       // is based on the row as it then stands.
                                       for (QLineEdit *e : {TXTSENHA, TXTSENHA_NOVA, TXTCONFIRMA}) e->clear();
                                       FRASENHA->hide();
                                       FRASENHATUAL->show();
                                       TXTSENHA->setFocus();
                                   });
    });
    return feito;
}

void SIS_FRMATUALIZA_SENHA::BTATUALIZAR_Click() {
    tratar("S-0482-00013", "BTATUALIZAR_Click", [&] {
        // CONSISTE returns no value, so the flag is read right after it, before another routine
        // can change it.
        CONSISTE();
        if (FLAG_CONSISTE == QStringLiteral("VER")) return;
        // The user row is left as it is: a deleted or blocked user does not
        // revive himself here.
        if (!GRAVAR_SISINI_ACESSO()) return;
        // A successful change ends the program as well; the new password serves from the next
        // start on.
        BTSAIR_Click();
    });
}

// The common way out for the exit button, both cancel buttons and a finished change. Leaving
// before BTATUALIZAR_Click has saved keeps the old password in force.
void SIS_FRMATUALIZA_SENHA::BTSAIR_Click() {
    tratar("S-0482-00102", "BTSAIR_Click", [&] { ENCERRAR_PROGRAMA(0); });
}

}  // namespace korv
