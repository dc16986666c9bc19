/*
 * Leads the user through three tabs and ends the program at the close. Picking a process in the
 * tree opens the request tab, typing the detail opens the declaration tab, and clicking the
 * declaration shows BTCONFIRMAR. Confirming stores the request, shows its number, closes the
 * user's log rows and ends the run, while BtSair_Click ends it with nothing written. That order is
 * kept by what is visible, so each handler opens just the next step.
 */
#include "session/rcfi_log.h"

#include "core/banco.h"
#include "core/catalogo.h"
#include "core/globais.h"
#include "platform/dialogs.h"
#include "platform/encerrar.h"
#include "platform/tabstrip.h"
#include "ui/arvore_processos.h"
#include "ui/kit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace korv {

namespace {

// Subject, topic, procedure and process clicks.
const ArvoreProcessos::Perfil PERFIL_ARVORE{.tituloTopico = "TOPICOS -TOP",
                                            .codigos = {"S-0483-00021", "S-0483-00020", "S-0483-00019", "S-0483-00022"},
                                            .processoPeloPrincipal = false,
                                            .mostrarChaveProcesso = true,
                                            .mostrarChaveAssunto = false};

}  // namespace

// The constructor takes no arguments, so the hand-over fields such as LBLCUS are still empty while
// Form_Load runs at its end; code added to the start cannot count on them.
SIS_FRMRCFI_LOG::SIS_FRMRCFI_LOG() {
    setObjectName(QStringLiteral("SIS_FRMRCFI_LOG"));
    setWindowTitle(QStringLiteral("RELATORIO COMUNICACAO FUNCIONARIO INTERNO -COM O SISTEMA KORVANDE"));
    guardaDoCiclo(Guarda::Ciclo);
    CMBSEL->hide();
    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(QStringLiteral("LIBERAÇÃO DE LOG DO SISTEMA KORVANDE"), this));
    auto *botoes = new QHBoxLayout;
    BTSAIR = new QPushButton(QStringLiteral("&Sair"), this);
    BTCONFIRMAR = new QPushButton(QStringLiteral("Confirmar"), this);
    // In a dialog an auto-default button answers Enter pressed in another control, and here either
    // button leads to the end of the program.
    BTSAIR->setAutoDefault(false);
    BTCONFIRMAR->setAutoDefault(false);
    botoes->addWidget(BTCONFIRMAR);
    botoes->addStretch();
    botoes->addWidget(BTSAIR);
    raiz->addLayout(botoes);

    FRAOPCAO = new QGroupBox(QStringLiteral("SELECIONE"), this);
    LBLAJUDA = new QLabel(FRAOPCAO);
    (new QVBoxLayout(FRAOPCAO))->addWidget(LBLAJUDA);
    raiz->addWidget(FRAOPCAO);

    // The pages are addressed by position further down: 0 the tree, 1 the request, 2 the
    // declaration. Adding or moving a tab means changing those numbers in ARVORE->depois,
    // TXTDETALHE_ASSUNTO_Change and MOSTRAR_OBJETOS.
    TABGERAL = new TabStrip(this);
    // Page "RCFI": the process tree, one level after the other.
    FRADADOS = new QGroupBox(QStringLiteral("ARVORE DOS PROCESSOS -KORVANDE 18"));
    FRAPESQUISA_RCFI = new QGroupBox(FRADADOS);
    FRAPESQUISA_RCFI->setFlat(true);
    ARVORE = new ArvoreProcessos(this, PERFIL_ARVORE, FRAPESQUISA_RCFI);
    ARVORE->setTitle(QString());
    ARVORE->setFlat(true);
    (new QVBoxLayout(FRAPESQUISA_RCFI))->addWidget(ARVORE);
    (new QVBoxLayout(FRADADOS))->addWidget(FRAPESQUISA_RCFI);
    // These four point at the tree's own boxes; no second set is made, so a change through either
    // name shows in both.
    CMBDOC_AST = ARVORE->CMBDOC_AST;
    CMBDOC_TOPICO = ARVORE->CMBDOC_TOPICO;
    CMBDOC_PROCEDIMENTO = ARVORE->CMBDOC_PROCEDIMENTO;
    CMBPROCESSOS = ARVORE->CMBPROCESSOS;
    TABGERAL->addTab(FRADADOS, QStringLiteral("RCFI"));

    FRASOLICITA = new QGroupBox(QStringLiteral("SOLICITAÇÃO"));
    TXTDETALHE_ASSUNTO = new QPlainTextEdit(FRASOLICITA);
    // Every box keeps the case typed: the request's detail and the picker's lists.
    manterComoDigitado(TXTDETALHE_ASSUNTO);
    for (QComboBox *c : {CMBDOC_AST, CMBDOC_TOPICO, CMBDOC_PROCEDIMENTO, CMBPROCESSOS}) manterComoDigitado(c);
    LBLMRCFI = new QLabel(FRASOLICITA);
    OPTPRI_SUPERALTA = new QRadioButton(QStringLiteral("SUPER ALTA"));
    OPTPRI_ALTA = new QRadioButton(QStringLiteral("ALTA"));
    OPTPRI_MEDIA = new QRadioButton(QStringLiteral("MEDIA"));
    OPTPRI_BAIXA = new QRadioButton(QStringLiteral("BAIXA"));
    auto *pri = new QGroupBox(QStringLiteral("PRIORIDADE"), FRASOLICITA);
    auto *lp = new QHBoxLayout(pri);
    // Adding the buttons to this layout gives them the one parent pri, and radio buttons with the
    // same parent exclude each other: checking ALTA clears BAIXA.
    for (QRadioButton *o : {OPTPRI_SUPERALTA, OPTPRI_ALTA, OPTPRI_MEDIA, OPTPRI_BAIXA}) lp->addWidget(o);
    // One option is checked from the start, which matches prioridadeRcfi: it receives the three
    // higher options and falls back to "BAIXA" when none of them is set.
    OPTPRI_BAIXA->setChecked(true);
    auto *fs = new QFormLayout(FRASOLICITA);
    fs->addRow(QStringLiteral("DETALHES DO ASSUNTO 256caracters"), TXTDETALHE_ASSUNTO);
    fs->addRow(QStringLiteral("PROTOCOLO"), LBLMRCFI);
    fs->addRow(pri);
    TABGERAL->addTab(FRASOLICITA, QStringLiteral("DIAGNOSTICO"));

    FRASOLUCAO = new QGroupBox;
    LBLMSGSOLUCAO = new QLabel(QStringLiteral(
        "O FATO DE VOCE ESTAR NESTA TELA E QUE POR ALGUM MOTIVO DE FALHA  DO SISTEMA ERRO DE EXECUÇÃO DE ALGUM "
        "PROCESSO,OU DO HARDWARE ,COMO RESET DO PC , OU DESLIGAMENTO POR QUEDA DE ENERGIA ,PODE VIR A TER "
        "INTERROMPIDO ALGUM PROCESSO EM ANDAMENTO ,DEVIDO A ESTE ERRO AS INFORMAÇOES DO BANCO DE DADOS ESTARAO EM "
        "DESACORDO COM O PROCESSO ,PODENDO ACARRETAR ERROS NO SISTEMA E AO SISTEMA DE INFORMAÇOES .PARA QUE ESTE "
        "ERRO NAO INTERFIRA NO BOM ANDAMENTO DO SISTEMA E MUITO IMPORTANTE QUE AS INFORMAÇOES AQUI INFORMADAS "
        "ESTEJAM CORRETAS ."), FRASOLUCAO);
    LBLMSGSOLUCAO->setWordWrap(true);
    CHKVER = new QCheckBox(QStringLiteral("Declaro ser verdade todas as informaçoes aqui declaradas"), FRASOLUCAO);
    auto *fl = new QVBoxLayout(FRASOLUCAO);
    fl->addWidget(LBLMSGSOLUCAO);
    fl->addWidget(CHKVER);
    TABGERAL->addTab(FRASOLUCAO, QStringLiteral("SOLUÇÃO"));
    raiz->addWidget(TABGERAL);

    connect(BTSAIR, &QPushButton::clicked, this, [this] { BtSair_Click(); });
    connect(BTCONFIRMAR, &QPushButton::clicked, this, [this] { BTCONFIRMAR_Click(); });
    // The signal clicked, unlike toggled, is not emitted by setChecked. The resets in
    // MOSTRAR_OBJETOS and TXTDETALHE_ASSUNTO_Change therefore do not bring BTCONFIRMAR back.
    connect(CHKVER, &QCheckBox::clicked, this, [this] { CHKVER_Click(); });
    limitarTexto(TXTDETALHE_ASSUNTO, 255);
    // textChanged also fires when code sets the text, so filling or clearing the box from the
    // program would open the declaration tab as well.
    connect(TXTDETALHE_ASSUNTO, &QPlainTextEdit::textChanged, this, [this] { TXTDETALHE_ASSUNTO_Change(); });
    // The picker: a new subject hides the diagnosis page; the chosen
    // process is the screen's own process from then on, and opens the page.
    ARVORE->depois = [this](int nivel) {
        if (nivel == 0) TABGERAL->setTabVisible(1, false);
        // A new procedure voids the process chosen before it; LBLPSE stays empty until level 3
        // fills it again. Level 1, the topic, changes nothing here.
        if (nivel == 2) LBLPSE.clear();
        if (nivel == 3) {
            LBLPSE = ARVORE->LBLPSE->text();
            TABGERAL->setTabVisible(1, true);
            // MOSTRAR_OBJETOS hid the page's frame as well as its tab, so both have to be shown
            // again before the page is selected.
            FRASOLICITA->setVisible(true);
            TABGERAL->setTab(1);
        }
    };
    Form_Load();
}

void SIS_FRMRCFI_LOG::Form_Load() {
    tratar("S-0483-00000", "Form_Load", [&] {
        TELA_PRONTA = QStringLiteral("NÃO");
        move(0, 0);
        tamanhoExterno(12000, 9000);
        LBLFORMULARIO = QStringLiteral("RCFI LOG");
        LBLPROCESSO = QStringLiteral("INICIAR");
        // "NOVO" stands for the protocol until GRAVAR_RCFI puts the database number in its place,
        // in the text and in the label.
        LBLRCFI = QStringLiteral("NOVO");
        LBLMRCFI->setText(LBLRCFI);
        INICIAR_TELA();
    });
}

// Each routine carries its own handler: the start as a whole runs under its code.
QString SIS_FRMRCFI_LOG::localDe(const QString &rotina) const {
    return rotina == QLatin1String("INICIAR_TELA") ? QStringLiteral("S-0483-00002") : QString();
}

// Process 2023 is the starting value of LBLPSE and gives way to the process picked in the tree.
// LBLCFS is the code that GRAVAR_RCFI stores with the request.
void SIS_FRMRCFI_LOG::IDENTIFICAR_FORMULARIO_LOG() {
    tratar("S-0483-00001", "IDENTIFICAR_FORMULARIO", [&] {
        LBLCFS = QStringLiteral("483");
        LBLSELECAO = BUSCAR_NOME_PROCEDIMENTO(483);
        // BUSCAR_PRC searches by the name just fetched, so the name must be read first.
        LBLPRC = QString::number(BUSCAR_PRC(LBLSELECAO));
        LBLPSE = QStringLiteral("2023");
        LBLSEL = BUSCAR_SEL_PROCESSO(2023);
    });
}

void SIS_FRMRCFI_LOG::CARREGAR_COMBO() {
    tratar("S-0483-00004", "CARREGAR_COMBO", [&] { ARVORE->carregarAssuntos(); });
}

// Hides both buttons and then shows what the step allows; with LBLPROCESSO other than "INICIAR"
// neither appears. BTCONFIRMAR is left to CHKVER_Click.
void SIS_FRMRCFI_LOG::MOSTRAR_BOTOES() {
    tratar("S-0483-00005", "MOSTRAR_BOTOES", [&] {
        BTSAIR->hide();
        BTCONFIRMAR->hide();
        if (LBLPROCESSO == QStringLiteral("INICIAR")) BTSAIR->show();
    });
}

// Starts from everything hidden and opens only the tree page, so the result does not depend on
// which tabs were open before.
void SIS_FRMRCFI_LOG::MOSTRAR_OBJETOS() {
    tratar("S-0483-00006", "MOSTRAR_OBJETOS", [&] {
        MOSTRAR_BOTOES();
        for (QWidget *w : std::initializer_list<QWidget *>{FRAOPCAO, LBLAJUDA, FRASOLICITA, TABGERAL, FRADADOS,
                                                           FRAPESQUISA_RCFI, ARVORE->FRAASSUNTO, ARVORE->FRATOPICO,
                                                           ARVORE->FRAPROCEDIMENTO, ARVORE->FRAPROCESSOS, FRASOLUCAO})
            w->hide();
        // Hiding the frames does not take away their tabs, so these are hidden one by one; the
        // loop goes by Tabs(), so a page added later starts hidden too.
        for (int i = 0; i < TABGERAL->Tabs(); ++i) TABGERAL->setTabVisible(i, false);
        CHKVER->setChecked(false);
        if (LBLPROCESSO == QStringLiteral("INICIAR")) {
            FRAOPCAO->show();
            LBLAJUDA->setText(QStringLiteral("AJUDA DO LOG -ABERTURA DE RCFI - LOG ABERTO "));
            LBLAJUDA->show();
            TABGERAL->show();
            TABGERAL->setTabVisible(0, true);
            // The topic, procedure and process levels open as the picker reaches them.
            for (QWidget *w : std::initializer_list<QWidget *>{FRADADOS, FRAPESQUISA_RCFI, ARVORE->FRAASSUNTO}) w->show();
            TABGERAL->setTab(0);
        }
    });
}

// Each edit withdraws the declaration: BTCONFIRMAR goes and CHKVER is cleared, so that the user
// declares again for the text as it now stands.
void SIS_FRMRCFI_LOG::TXTDETALHE_ASSUNTO_Change() {
    tratar("S-0483-00022", "TXTDETALHE_ASSUNTO_Change", [&] {
        // The page in view is noted before the declaration is opened, so that mostrarPagina can
        // bring it back afterwards.
        const int atual = TABGERAL->Tab();
        TABGERAL->setTabVisible(2, true);
        BTCONFIRMAR->hide();
        FRASOLUCAO->show();
        // The declaration waits behind its tab: shown by hand it would be
        // drawn over the detail being typed.
        TABGERAL->mostrarPagina(atual);
        CHKVER->setChecked(false);
    });
}

void SIS_FRMRCFI_LOG::CHKVER_Click() {
    tratar("S-0483-00021", "CHKVER_Click", [&] { BTCONFIRMAR->show(); });
}

void SIS_FRMRCFI_LOG::GRAVAR_RCFI() {
    tratar("S-0483-00004", "GRAVAR_RCFI", [&] {
        // The values follow the field order of PedidoRcfi: cms, cfs, prioridade, assunto, detalhe,
        // cus, data. All seven are QString, so a swapped pair would still compile.
        LBLRCFI = QString::number(gravarPedidoRcfi(
            {LBLCMS, LBLCFS, prioridadeRcfi(OPTPRI_SUPERALTA->isChecked(), OPTPRI_ALTA->isChecked(), OPTPRI_MEDIA->isChecked()), QStringLiteral("LOG ABERTO"),
             TXTDETALHE_ASSUNTO->toPlainText(), LBLCUS, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))}));
        LBLMRCFI->setText(LBLRCFI);
    });
}

// The request is stored before the message because the message quotes LBLRCFI, the number given by
// the insert. The log rows are closed before ENCERRAR_PROGRAMA, which ends the run.
void SIS_FRMRCFI_LOG::BTCONFIRMAR_Click() {
    tratar("S-0483-00003", "BTCONFIRMAR_Click", [&] {
        tratar("S-0483-00007", "CONSISTE", [&] { FLAG_CONSISTE.clear(); });
        GRAVAR_RCFI();
        MsgBox(QStringLiteral("MUITO OBRIGADO POR UTILIZAR O RCFI , A SUA OPINIÃO E MUITO IMPORTANTE,ANOTE O NR DO SEU "
                              "PROTOCOLO >>> ") +
                   LBLRCFI +
                   QStringLiteral("- A SUA SOLICITAÇÃO SERA ENCAMINHADA A EQUIPE DE SUPORTE TECNICO DO KORVANDE"),
               Botoes::Ok, Icone::Informacao,
               QStringLiteral("CIS< 002 > ATENÇÃO MENSAGEM DE AJUDA DO SISTEMA KORVANDE"));
        // LBLCUS must hold the user's number by now, since toInt turns other text into 0.
        fecharSessoesLog(LBLCUS.toInt());
        ENCERRAR_PROGRAMA(0);
    });
}

// Leaves the user's log rows open; only the confirmed path closes them.
void SIS_FRMRCFI_LOG::BtSair_Click() {
    tratar("S-0483-00102", "BtSair_Click", [&] { ENCERRAR_PROGRAMA(0); });
}

}  // namespace korv
