/*
 * Drives the neighbourhood register: include, search, view, change and delete. LBLPROCESSO holds
 * the current step and LBLPSE the chosen operation; handlers change the step and call
 * INICIAR_TELA, or adjust the form directly. One class serves two variants, told apart by
 * m_p.gerencial. A grid click puts the key in LBLcBAIRRO and enters SEL, BTALTERAR unlocks the
 * record, and saving runs CONSISTE before GRAVAR_ZTR_BAIRRO. The codes LBLCUF, LBLCMUN and
 * LBLcRegiao serve both the record and the search filters, so a step that changes the context must
 * clear or replace them.
 */
#include "address/geo_bairro.h"

#include "address/componentes_endereco.h"
#include "address/geo_bairro_dados.h"
#include "core/banco.h"
#include "core/catalogo.h"
#include "core/combos.h"
#include "core/consulta.h"
#include "core/globais.h"
#include "core/verificacoes.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "ui/gravar_alteracao.h"
#include "ui/kit.h"
#include "ui/registro_telas.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

namespace korv {

namespace {
const char *const AJUDA_INICIO_BAIRRO = "SELECIONE UMA DAS OPÇOES - CADASTRO/CONSULTA/MANUTENÇÃO-SIGA A TELA DE AJUDA";
const char *const AJUDA_PESQUISA_BAIRRO =
    "DIGITE O BAIRRO E TECLE ENTER PARA CARREGAR A  GRID COM OS DADOS DO BAIRRO ,LOGO APOS SELECIONE O ITEM DA GRID E "
    "SIGA O AJUDA";
}  // namespace

namespace {

const QString INICIAR = QStringLiteral("INICIAR");
const QString INCLUIR = QStringLiteral("INCLUIR");
const QString INFORMAR = QStringLiteral("INFORMAR");
const QString SEL = QStringLiteral("SEL");
const QString ALTERAR = QStringLiteral("ALTERAR");
const QString CONSULTAR = QStringLiteral("CONSULTAR");
const QString REPARAR = QStringLiteral("REPARAR");
const QString PESQUISAR = QStringLiteral("PESQUISAR");

// Used as a lookup key: incluirAutomatico searches CMBSEL for this exact text and passes it to
// BUSCAR_PSE. If it differs from the catalogue entry, the automatic include ends with the
// not-found message.
const QString OPCAO_INCLUIR = QStringLiteral("ICB00-CADASTRAR BAIRRO");
const QString TITULO_AVISO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO");
// This title and the next also carry state: MOSTRAR_OBJETOS sets one when the postal-code screen
// opened this one, and BtSalvar_Click compares the window title with both to decide whether to
// return there. Changing the title in between would change where a save leads.
const QString LEGENDA_CADASTRAR = QStringLiteral("BAIRRO-CAD.CEP CADASTRAR");
const QString LEGENDA_MANUTENCAO = QStringLiteral("BAIRRO-CAD.CEP MANUTENÇÃO");

// Null is accepted because LIMPAR_CAMPOS passes CMBREGIAO_CST, which the constructor creates for
// the gerencial variant alone. The list of the box stays; its selection and any free text go.
void apagarTexto(QComboBox *c) {
    if (!c) return;
    c->setCurrentIndex(-1);
    if (c->isEditable()) c->setEditText(QString());
}

// The text of a combo as the program sets it (not a choice).
void definirTexto(QComboBox *c, const QString &t) {
    // The default findText match is exact and case-sensitive. Text not in the list goes into the
    // edit field of an editable box, while a fixed list keeps its current selection. Neither path
    // emits activated, so the click handlers do not run and the caller must set the codes itself.
    const int i = c->findText(t);
    if (i >= 0)
        c->setCurrentIndex(i);
    else if (c->isEditable())
        c->setEditText(t);
}

}  // namespace

TelaBairro::TelaBairro(const PerfilBairro &p) : QuadroGeografia(p.cfs, p.codigos, QString::fromUtf8(p.rotuloPesquisa)), m_p(p) {
    setObjectName(QString::fromLatin1(p.classe));
    setWindowTitle(QStringLiteral("CADASTRO DE BAIRRO"));
    // The window's size is fixed.
    tamanhoFixo = p.tamanho;
    resize(p.tamanho);
    textosAjuda << QString::fromUtf8(AJUDA_INICIO_BAIRRO) << QString::fromUtf8(AJUDA_PESQUISA_BAIRRO);
    LBLMSGINFO->setText(QString::fromUtf8(p.tituloInfo));

    // Record frame.
    FRADADOS->setTitle(QStringLiteral("INCLUIR UM NOVO BAIRRO"));
    TXTBAIRRO = new QLineEdit(FRADADOS);
    TXTBAIRRO->setObjectName(QStringLiteral("TXTBAIRRO"));
    TXTBAIRRO->setMaxLength(100);  // what BAIRRO holds
    CMBREGIAO = kit::combo(FRADADOS, "CMBREGIAO", {.editavel = true, .guardarDigitado = true});
    CHKHOMOLOGADO = new QCheckBox(QStringLiteral("HOMOLOGAR A INFORMAÇÃO COM BASE DO CEP DO CORREIO"), FRADADOS);
    CHKHOMOLOGADO->setObjectName(QStringLiteral("CHKHOMOLOGADO"));
    FRACIDADE = new QGroupBox(FRADADOS);
    FRACIDADE->setObjectName(QStringLiteral("FRACIDADE"));
    CMBESTADO = kit::combo(FRACIDADE, "CMBESTADO", {.editavel = true, .guardarDigitado = true});
    LBLUF_ROTULO = new QLabel(FRACIDADE);
    LBLUF_ROTULO->setObjectName(QStringLiteral("LBLUF"));
    CMBCIDADE = kit::combo(FRACIDADE, "CMBCIDADE", {.editavel = true, .guardarDigitado = true});
    auto *fc = new QFormLayout(FRACIDADE);
    auto *linhaUf = new QHBoxLayout;
    linhaUf->addWidget(CMBESTADO, 1);
    linhaUf->addWidget(LBLUF_ROTULO);
    fc->addRow(QStringLiteral("ESTADO/UF.:"), linhaUf);
    fc->addRow(QStringLiteral("CIDADE.:"), CMBCIDADE);
    auto *fd = new QFormLayout(FRADADOS);
    fd->addRow(QStringLiteral("BAIRRO.:"), TXTBAIRRO);
    fd->addRow(QStringLiteral("REGIÃO.:"), CMBREGIAO);
    fd->addRow(CHKHOMOLOGADO);
    fd->addRow(FRACIDADE);

    BtSalvar = new QPushButton(QStringLiteral("&Salvar"), this);
    BtSalvar->setObjectName(QStringLiteral("BtSalvar"));
    BTALTERAR = new QPushButton(QStringLiteral("&Alterar"), this);
    BTALTERAR->setObjectName(QStringLiteral("BTALTERAR"));
    BtExcluir = new QPushButton(QStringLiteral("&Excluir"), this);
    BtExcluir->setObjectName(QStringLiteral("BtExcluir"));
    // The button row is expected to be the last item of the main layout. Inserting at the fixed
    // index 2 pushes the earlier buttons right, so the final order from there is BtExcluir,
    // BTALTERAR, BtSalvar. If that item is not a QHBoxLayout, the buttons are not placed in it.
    if (auto *botoes = qobject_cast<QHBoxLayout *>(layout()->itemAt(layout()->count() - 1)->layout()))
        for (QPushButton *b : {BtSalvar, BTALTERAR, BtExcluir}) botoes->insertWidget(2, b);

    // Search filters.
    FRACST_UFCIDADE = new QGroupBox(FRACONSULTAR);
    FRACST_UFCIDADE->setObjectName(QStringLiteral("FRACST_UFCIDADE"));
    CMBESTADO_CST = kit::combo(FRACST_UFCIDADE, "CMBESTADO_CST", {.editavel = true, .guardarDigitado = true});
    CMBCIDADE_CST = kit::combo(FRACST_UFCIDADE, "CMBCIDADE_CST", {.editavel = true, .guardarDigitado = true});
    auto *fu = new QHBoxLayout(FRACST_UFCIDADE);
    fu->addWidget(new QLabel(QStringLiteral("ESTADO/UF.:"), FRACST_UFCIDADE));
    fu->addWidget(CMBESTADO_CST, 1);
    fu->addWidget(new QLabel(QStringLiteral("CIDADE.:"), FRACST_UFCIDADE));
    fu->addWidget(CMBCIDADE_CST, 1);
    // The casts here and for FRAGRID below are unchecked: the base frame must keep a QVBoxLayout
    // in FRACONSULTAR and a QGridLayout in FRAGRID.
    auto *lc = static_cast<QVBoxLayout *>(FRACONSULTAR->layout());
    lc->insertWidget(0, FRACST_UFCIDADE);
    vistosNaPesquisa << FRACST_UFCIDADE;
    // A filter is chosen from its list only: a name typed there and Enter
    // choose nothing.
    escolhaSoPelaLista(CMBESTADO_CST);
    escolhaSoPelaLista(CMBCIDADE_CST);
    CMBREGIAOCST = kit::combo(FRAGRID, "CMBREGIAOCST");
    auto *lg = static_cast<QGridLayout *>(FRAGRID->layout());
    lg->addWidget(new QLabel(p.gerencial ? QStringLiteral("REGIÃO") : QStringLiteral("REGIAO.:"), FRAGRID), 3, 0);
    lg->addWidget(CMBREGIAOCST, 3, 1);
    // CMBOPCAO, CMBREGIAO_CST and FRALOGRADOURO are created in this branch alone. Code that both
    // variants run must test the variant or the pointer before using them.
    if (p.gerencial) {
        CMBREGIAO_CST = kit::combo(FRACST_UFCIDADE, "CMBREGIAO_CST");
        fu->addWidget(new QLabel(QStringLiteral("REGIÃO.:"), FRACST_UFCIDADE));
        fu->addWidget(CMBREGIAO_CST, 1);
        CMBOPCAO = kit::combo(FRAOPCAO, "CMBOPCAO", {.editavel = true, .guardarDigitado = true});
        m_linhaOperacao->addWidget(CMBOPCAO, 1);
        vistosNaPesquisa << CMBOPCAO;
        // The order and the count serve both kinds of search.
        FRALOGRADOURO = new QGroupBox(FRACONSULTAR);
        FRALOGRADOURO->setObjectName(QStringLiteral("FRALOGRADOURO"));
        auto *fl = new QHBoxLayout(FRALOGRADOURO);
        fl->addWidget(new QLabel(QStringLiteral("ORDENAR POR:"), FRALOGRADOURO));
        // The order's caption in the name search goes with its combo.
        if (QLayoutItem *rotulo = static_cast<QGridLayout *>(FRAGRID->layout())->itemAtPosition(1, 2))
            if (rotulo->widget()) rotulo->widget()->hide();
        // Adding the two widgets here takes them out of the layout of FRAGRID and makes them
        // children of FRALOGRADOURO. They can then stay visible in the state and city search,
        // where FRAGRID is not shown. The FRAGRID members still point to them, so the rest of the
        // code reaches them as before.
        fl->addWidget(FRAGRID->CMBORDENAR, 1);
        fl->addWidget(FRAGRID->LBLITG);
        lc->insertWidget(2, FRALOGRADOURO);
        escolhaSoPelaLista(CMBOPCAO);
        connect(CMBREGIAO_CST, &QComboBox::activated, this, [this](int) { CMBREGIAO_CST_Click(); });
        connect(CMBOPCAO, &QComboBox::activated, this, [this](int) { CMBOPCAO_Click(); });
    }

    // The state -> city cascades of the record and of the search; their
    // steps run through this screen's handlers.
    m_cascRegistro = new CascataEndereco(CMBESTADO, CMBCIDADE, nullptr, this);
    m_cascPesquisa = new CascataEndereco(CMBESTADO_CST, CMBCIDADE_CST, nullptr, this);
    // Connections from these boxes to the cascades are dropped, so a choice reaches the cascade
    // through the handlers below alone. Those handlers copy the codes in before the step and out
    // after it; a direct connection would run the step a second time, without that copying.
    for (QComboBox *c : {CMBESTADO, CMBCIDADE, CMBESTADO_CST, CMBCIDADE_CST}) {
        QObject::disconnect(c, nullptr, m_cascRegistro, nullptr);
        QObject::disconnect(c, nullptr, m_cascPesquisa, nullptr);
    }
    connect(CMBESTADO, &QComboBox::activated, this, [this](int) { CMBESTADO_Click(); });
    connect(CMBCIDADE, &QComboBox::activated, this, [this](int) { CMBCIDADE_Click(); });
    // A city typed over the one picked is no pick: its code goes, and the
    // save asks for a city from the list.
    connect(CMBCIDADE->lineEdit(), &QLineEdit::textEdited, this, [this] { LBLCMUN.clear(); });
    // textEdited comes from typing and not from setText, so a region shown by MOSTRAR_DADOS does
    // not raise the flag. While it is set, LBLcRegiao may not belong to the text in the box;
    // BtSalvar_Click then resolves the name first.
    connect(CMBREGIAO->lineEdit(), &QLineEdit::textEdited, this, [this] { m_regiaoDigitada = true; });
    connect(CMBREGIAO, &QComboBox::activated, this, [this](int) { CMBREGIAO_Click(); });
    connect(CMBESTADO_CST, &QComboBox::activated, this, [this](int) { CMBESTADO_CST_Click(); });
    connect(CMBCIDADE_CST, &QComboBox::activated, this, [this](int) { CMBCIDADE_CST_Click(); });
    connect(CMBREGIAOCST, &QComboBox::activated, this, [this](int) { CMBREGIAOCST_Click(); });
    connect(TXTBAIRRO, &QLineEdit::returnPressed, this, [this] { TXTBAIRRO_KeyPress(); });

    connect(FRAGRID, &PainelPesquisa::pesquisar, this, [this] { CARREGAR_GRIDDADOS(); });
    connect(FRAGRID->CMBORDENAR, &QComboBox::activated, this, [this](int) { CMBORDENAR_Click(); });
    connect(GRIDDADOS, &FlexGrid::Click, this, [this] { GRIDDADOS_Click(); });
    connect(BTPESQUISAR, &QPushButton::clicked, this, [this] { BTPESQUISAR_Click(); });
    connect(BtSalvar, &QPushButton::clicked, this, [this] { BtSalvar_Click(); });
    connect(BTALTERAR, &QPushButton::clicked, this, [this] { BTALTERAR_Click(); });
    connect(BtExcluir, &QPushButton::clicked, this, [this] { BtExcluir_Click(); });
    connect(BTCancel, &QPushButton::clicked, this, [this] { BTCancel_Click(); });
    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });

    // Must come last: it draws the first step, which uses the widgets and cascades created above.
    Form_Load();
}

// Equal names mean that no other screen opened this one. Form_Load sets both before the first
// drawing, which depends on the answer.
bool TelaBairro::avulsa() const { return TELA_ORIGEM == TELA_ATUAL; }

bool TelaBairro::pesquisando() const {
    return LBLPROCESSO == INFORMAR || LBLPROCESSO == PESQUISAR || LBLPROCESSO == CONSULTAR || LBLPROCESSO == REPARAR;
}

// "VER" in FLAG_CONSISTE is what stops BtSalvar_Click. The focus moves after the message has been
// answered, to the field to be filled; null leaves it where it is.
void TelaBairro::aviso(const QString &texto, QWidget *foco) {
    MsgBox(texto, Botoes::Ok, Icone::Informacao, TITULO_AVISO);
    FLAG_CONSISTE = QStringLiteral("VER");
    if (foco) foco->setFocus();
}

// ---- Life cycle ------------------------------------------------------------------

void TelaBairro::Form_Load() {
    rotina("Form_Load", [&] {
        LBLFORMULARIO = QString::fromUtf8(m_p.nomeTela);
        LBLPROCESSO = INICIAR;
        // The gerencial variant takes no part in the hand-over between screens. For the other,
        // TELA_ATUAL and TELA_ORIGEM must both be set before they are compared: when they differ,
        // the mode saved by the caller is used, otherwise INICIAR.
        if (!m_p.gerencial) {
            TELA_ATUAL = LBLFORMULARIO;
            TELA_ORIGEM = TELA_CHAMADORA;
            MODO_TELA_ORIGEM = TELA_ATUAL != TELA_ORIGEM ? MODO_TELA_SALVO : INICIAR;
        }
        INICIAR_TELA();
    });
}

// The gerencial search clears on PESQUISAR too, because choosing another kind of search restarts
// that step. Codes left from the former kind would still narrow the next query in
// CARREGAR_GRIDDADOS.
void TelaBairro::iniciarModo() {
    if (LBLPROCESSO == INICIAR || (m_p.gerencial && LBLPROCESSO == PESQUISAR)) {
        LIMPAR_CAMPOS();
        identificar();
    }
}

void TelaBairro::LIMPAR_CAMPOS() {
    rotina("LIMPAR_CAMPOS", [&] {
        for (QComboBox *c : {CMBSEL, CMBCIDADE, CMBREGIAO, CMBCIDADE_CST, CMBREGIAOCST, CMBREGIAO_CST}) apagarTexto(c);
        TXTBAIRRO->clear();
        m_regiaoDigitada = false;
        // The gerencial variant empties this text in MOSTRAR_OBJETOS instead, when it shows the
        // search by name.
        if (!m_p.gerencial) FRAGRID->TXTPESQUISA->clear();
        LBLcBAIRRO.clear();
        LBLcRegiao.clear();
        LBLCMUN.clear();
        LBLCUF.clear();
        LBLUF.clear();
        LBLUF_ROTULO->clear();
        // The cascades hold their own copies of the codes. They are cleared with the screen's, so
        // that a later step does not start from the state or city of an earlier record.
        for (CascataEndereco *c : {m_cascRegistro, m_cascPesquisa}) {
            c->LBLCUF.clear();
            c->LBLUF.clear();
            c->LBLCMUN.clear();
        }
    });
}

void TelaBairro::CARREGAR_COMBO() {
    rotina("CARREGAR_COMBO", [&] {
        const QString regiao = QStringLiteral("ZTR_REGIAO"), nomeRegiao = QStringLiteral("REGIAO");
        const QStringList ordens{QStringLiteral("CODIGO"), QStringLiteral("BAIRRO")};
        // A record needs its lists when it can be edited: an include (1300), or a row opened for
        // maintenance (1302). A row opened for consultation (1301) skips this branch, and
        // MOSTRAR_DADOS then writes state and region as plain text into the editable boxes.
        if ((LBLPROCESSO == INCLUIR || LBLPROCESSO == SEL) &&
            (LBLPSE == QLatin1String("1300") || LBLPSE == QLatin1String("1302"))) {
            // The record's lists: the states, and the cities of the state
            // chosen (a city is always looked up within its state).
            m_cascRegistro->carregarEstados();
            CMBCIDADE->clear();
            // The qualifier is required: inside the class the member of the same name hides the
            // free function.
            korv::CARREGAR_COMBO(CMBREGIAO, regiao, nomeRegiao);
            // No region is preselected, so CONSISTE can tell that none was chosen.
            apagarTexto(CMBREGIAO);
        } else if (!m_p.gerencial && LBLPROCESSO == INFORMAR) {
            FRAGRID->definirOrdens(ordens, QStringLiteral("BAIRRO"));
            m_cascPesquisa->carregarEstados();
            CMBCIDADE_CST->clear();
            CARREGAR_COMBO_TODOS(CMBREGIAOCST, regiao, nomeRegiao);
        } else if (m_p.gerencial && (LBLPROCESSO == CONSULTAR || LBLPROCESSO == REPARAR)) {
            CMBOPCAO->clear();
            CMBOPCAO->addItems({QString::fromLatin1(OPCAO_ESTADO_CIDADE), QString::fromLatin1(OPCAO_BAIRRO_REGIAO)});
            // setCurrentText does not emit activated, so filling the box starts no search;
            // MOSTRAR_OBJETOS calls CMBOPCAO_Click itself.
            CMBOPCAO->setCurrentText(QString::fromLatin1(OPCAO_BAIRRO_REGIAO));
        } else if (m_p.gerencial && LBLPROCESSO == PESQUISAR) {
            FRAGRID->definirOrdens(ordens, QStringLiteral("BAIRRO"));
            if (CMBOPCAO->currentText() == QLatin1String(OPCAO_ESTADO_CIDADE)) {
                m_cascPesquisa->carregarEstados();
                CMBCIDADE_CST->clear();
                CMBCIDADE_CST->show();
                // The city stays locked until CMBESTADO_CST_Click has filled it for a chosen
                // state.
                CMBCIDADE_CST->setEnabled(false);
                CARREGAR_COMBO_TODOS(CMBREGIAO_CST, regiao, nomeRegiao);
            } else if (CMBOPCAO->currentText() == QLatin1String(OPCAO_BAIRRO_REGIAO)) {
                CARREGAR_COMBO_TODOS(CMBREGIAOCST, regiao, nomeRegiao);
            }
        }
    });
}

// The step depends on the variant: 1302 gives REPARAR in the gerencial one and INFORMAR in the
// other. There 1301 and 1302 share INFORMAR, so later code tells consultation from maintenance by
// LBLPSE. Another code leaves the step unchanged and redraws it.
void TelaBairro::aoEscolherOperacao(qint32 pse) {
    rotina("CMBSEL_Click", [&] {
        if (pse == 1300)
            LBLPROCESSO = INCLUIR;
        else if (pse == 1301)
            LBLPROCESSO = m_p.gerencial ? CONSULTAR : INFORMAR;
        else if (pse == 1302)
            LBLPROCESSO = m_p.gerencial ? REPARAR : INFORMAR;
        INICIAR_TELA();
    });
}

void TelaBairro::MOSTRAR_BOTOES() {
    rotina("MOSTRAR_BOTOES", [&] {
        // All action buttons start hidden and each step shows its own. BTPESQUISAR is in none of
        // the lists below: the filter handlers show it once there is something to search by, so
        // this must run before them.
        for (QPushButton *b : {BTPESQUISAR, BTSAIR, BTALTERAR, BtExcluir, BtImp, BtSalvar, BTCancel}) b->hide();
        QList<QPushButton *> v;
        if (LBLPROCESSO == INICIAR)
            v = {BTSAIR};
        else if (LBLPROCESSO == INCLUIR || LBLPROCESSO == ALTERAR)
            v = {BtSalvar, BTCancel, BTSAIR};
        else if (pesquisando())
            v = {BTSAIR, BTCancel};
        else if (LBLPROCESSO == SEL) {
            v = {BTSAIR, BTCancel};
            // Change and delete are offered for maintenance alone; a row opened with 1301 can be
            // viewed and left.
            if (LBLPSE == QLatin1String("1302")) v << BTALTERAR << BtExcluir;
        }
        for (QPushButton *b : v) b->show();
        BTAJUDA->show();
    });
}

void TelaBairro::MOSTRAR_OBJETOS() {
    rotina("MOSTRAR_OBJETOS", [&] {
        // Buttons and frames are reset first, so each branch below needs to name just what its
        // step shows. A new step without a branch here would leave the frames hidden.
        MOSTRAR_BOTOES();
        esconderQuadros();
        FRACST_UFCIDADE->hide();
        if (CMBOPCAO) CMBOPCAO->hide();
        if (LBLPROCESSO == INICIAR) {
            FRAINFO->show();
            LBLAJUDA->setText(QString::fromUtf8(AJUDA_INICIO_BAIRRO));
            if (m_p.gerencial || avulsa()) {
                if (!m_p.gerencial) setWindowTitle(QStringLiteral("CADASTRO DO BAIRRO"));
                CMBSEL->setEnabled(true);
            } else {
                if (TELA_ORIGEM == QLatin1String(CEP_CONTEXTO)) {
                    if (MODO_TELA_ORIGEM == INCLUIR)
                        setWindowTitle(LEGENDA_CADASTRAR);
                    else if (MODO_TELA_ORIGEM == ALTERAR)
                        setWindowTitle(LEGENDA_MANUTENCAO);
                }
                // This starts the include from inside the drawing of INICIAR, so INICIAR_TELA is
                // entered again before this call returns. By then LBLPROCESSO is normally INCLUIR.
                incluirAutomatico();
            }
        } else if (LBLPROCESSO == SEL) {
            FRADADOS->show();
            // The record is shown locked; BTALTERAR_Click unlocks it.
            FRADADOS->setEnabled(false);
        } else if (LBLPROCESSO == INCLUIR) {
            FRADADOS->show();
            FRADADOS->setEnabled(true);
            FRACIDADE->show();
            FRACIDADE->setEnabled(true);
            CMBSEL->setEnabled(false);
            if (TELA_ATUAL != TELA_ORIGEM && TELA_ORIGEM == QLatin1String(CEP_CONTEXTO)) localDoCep();
        } else if (!m_p.gerencial && LBLPROCESSO == INFORMAR) {
            FRACONSULTAR->show();
            FRACONSULTAR->setEnabled(true);
            FRAGRID->show();
            FRACST_UFCIDADE->show();
            CMBCIDADE_CST->show();
            CMBCIDADE_CST->setEnabled(false);
            CMBSEL->setEnabled(false);
            AJUSTAR_GRIDDADOS();
        } else if (m_p.gerencial && (LBLPROCESSO == CONSULTAR || LBLPROCESSO == REPARAR)) {
            FRACONSULTAR->show();
            FRACONSULTAR->setEnabled(true);
            CMBOPCAO->setCurrentText(QString::fromLatin1(OPCAO_BAIRRO_REGIAO));
            // Moves the step on to PESQUISAR and redraws the screen before returning. CONSULTAR
            // and REPARAR are thus passing steps, and the difference between them survives in
            // LBLPSE.
            CMBOPCAO_Click();
            CMBOPCAO->show();
            CMBSEL->setEnabled(false);
        } else if (m_p.gerencial && LBLPROCESSO == PESQUISAR) {
            FRACONSULTAR->show();
            FRACONSULTAR->setEnabled(true);
            CMBSEL->setEnabled(false);
            if (CMBOPCAO->currentText() == QLatin1String(OPCAO_ESTADO_CIDADE)) {
                FRACST_UFCIDADE->show();
            } else if (CMBOPCAO->currentText() == QLatin1String(OPCAO_BAIRRO_REGIAO)) {
                FRAGRID->show();
                LBLAJUDA->setText(QString::fromUtf8(AJUDA_PESQUISA_BAIRRO));
                FRAGRID->TXTPESQUISA->clear();
                primeiroNaOrdem(FRAGRID->TXTPESQUISA);
                FRAGRID->TXTPESQUISA->setFocus();
            }
            AJUSTAR_GRIDDADOS();
            CMBOPCAO->show();
        }
    });
}

// Opened from another screen: the include starts by itself. A catalogue
// without the include operation stops here with its message.
void TelaBairro::incluirAutomatico() {
    // CMBSEL_Click leads back into the drawing code, which calls this method on INICIAR. The flag
    // makes such a nested call return at once; each exit below must reset it, or a later automatic
    // include would not start.
    if (m_incluindoAuto) return;
    m_incluindoAuto = true;
    const int i = CMBSEL->findText(OPCAO_INCLUIR);
    if (i >= 0) CMBSEL->setCurrentIndex(i);
    if (i < 0 || BUSCAR_PSE(OPCAO_INCLUIR) != 1300) {
        MsgBox(QString::fromUtf8(MSG_NAO_LOCALIZADO));
        CMBSEL->setEnabled(false);
        m_incluindoAuto = false;
        return;
    }
    // setCurrentIndex does not emit activated, so the operation has to be started by hand.
    CMBSEL_Click();
    m_incluindoAuto = false;
}

void TelaBairro::localDoCep() {
    // The postal-code screen registers itself as the receiver under CEP_CONTEXTO. If there is
    // none, the boxes stay as they are and the user chooses state and city.
    OrigemCepBairro *o = Receptores<OrigemCepBairro>::buscar(QString::fromLatin1(CEP_CONTEXTO));
    if (!o) return;
    const OrigemCepBairro::Local l = o->localDoCep();
    mostrarEstadoCidade(l.estado, l.cidade);
    LBLUF = l.uf;
    LBLUF_ROTULO->setText(LBLUF);
    LBLCUF = l.cuf;
    LBLCMUN = l.cmun;
    // The cascade gets the same codes, since the boxes were filled without running its steps and
    // its own copies would otherwise still be those of an earlier choice.
    m_cascRegistro->LBLCUF = LBLCUF;
    m_cascRegistro->LBLUF = LBLUF;
    m_cascRegistro->LBLCMUN = LBLCMUN;
}

// Shows a state and city in the record's boxes, with the cities of that
// state in the city list, without running the boxes' steps.
void TelaBairro::mostrarEstadoCidade(const QString &estado, const QString &cidade) {
    // The list is emptied first, so that cities of another state do not remain, and refilled
    // before the text is set, so that definirTexto can select the city as a list item. With an
    // empty state the list stays empty and the city becomes free text.
    CMBCIDADE->clear();
    if (!estado.isEmpty()) {
        CMBCIDADE->addItems(cidadesDoEstado(banco(QStringLiteral("KORVANDE")), estado));
    }
    definirTexto(CMBESTADO, estado);
    definirTexto(CMBCIDADE, cidade);
}

// ---- Record ---------------------------------------------------------------------

void TelaBairro::CMBESTADO_Click() {
    rotina("CMBESTADO_Click", [&] {
        if (CMBESTADO->currentText().isEmpty()) return;
        // Codes go into the cascade, the step runs, and the results come back, because the
        // screen's own fields are what saving and searching read.
        m_cascRegistro->LBLCUF = LBLCUF;
        m_cascRegistro->LBLUF = LBLUF;
        m_cascRegistro->escolherEstado(CMBESTADO->currentText());
        LBLCUF = m_cascRegistro->LBLCUF;
        LBLUF = m_cascRegistro->LBLUF;
        LBLUF_ROTULO->setText(LBLUF);
        LBLUF_ROTULO->show();
        // The former city belongs to the former state. Without its code CONSISTE refuses the save
        // until a city is picked again.
        LBLCMUN.clear();
    });
}

void TelaBairro::CMBCIDADE_Click() {
    rotina("CMBCIDADE_Click", [&] {
        if (CMBCIDADE->currentText().isEmpty()) return;
        m_cascRegistro->LBLCUF = LBLCUF;
        m_cascRegistro->escolherCidade(CMBCIDADE->currentText());
        // A city that its state does not hold is no city.
        const QString cmun = m_cascRegistro->LBLCMUN;
        if (cmun != QLatin1String("0")) LBLCMUN = cmun;
    });
}

void TelaBairro::CMBREGIAO_Click() {
    rotina("CMBREGIAO_Click", [&] {
        // Lowered before the empty test, so an emptied box does not count as typed text waiting to
        // be resolved. CONSISTE then reports the missing region.
        m_regiaoDigitada = false;
        if (CMBREGIAO->currentText().isEmpty()) return;
        LBLcRegiao = QString::number(BUSCAR_CODIGO(CMBREGIAO, QStringLiteral("ZTR_REGIAO"), QStringLiteral("REGIAO"),
                                                   QStringLiteral("cREGIAO")));
    });
}

void TelaBairro::MOSTRAR_DADOS() {
    rotina("MOSTRAR_DADOS", [&] {
        if (LBLcBAIRRO.isEmpty()) return;
        const auto b = lerBairro(banco(QStringLiteral("KORVANDE")), numeroDoTexto(LBLcBAIRRO));
        // The former row is dropped before the result is tested. If the key has no row, m_lida
        // does not keep the values of another record as the base of a change.
        m_lida = LinhaCarregada();
        if (!b) return;
        m_lida = b->lida;
        TXTBAIRRO->setText(b->bairro);
        definirTexto(CMBREGIAO, b->regiao);
        LBLcRegiao = b->cRegiao;
        m_regiaoDigitada = false;
        LBLCMUN = b->cMun;
        LBLCUF = b->cUF;
        LBLUF = b->UF;
        LBLUF_ROTULO->setText(LBLUF);
        // Either column can mark a system homologation, and that test comes first: status "H" with
        // flag "N" shows the system caption, status "E" with flag "U" the user caption, and status
        // "E" with flag "N" leaves the box unchecked.
        const QString &rhs = b->rhs, &sit = b->sitReg;
        mostrarEstadoCidade(b->estado, b->cidade);
        m_cascRegistro->LBLCUF = LBLCUF;
        m_cascRegistro->LBLUF = LBLUF;
        m_cascRegistro->LBLCMUN = LBLCMUN;
        // Homologated by the system (its status) or by a user (its flag);
        // anything else, rows of the postal-code import included, is not.
        if (sit == QLatin1String("H") || rhs == QLatin1String("H")) {
            CHKHOMOLOGADO->setText(QStringLiteral("CEP HOMOLOGADO SISTEMA KORVANDE 18.0"));
            CHKHOMOLOGADO->setChecked(true);
        } else if (rhs == QLatin1String("U")) {
            CHKHOMOLOGADO->setText(QStringLiteral("CEP HOMOLOGADO POR USUARIO"));
            CHKHOMOLOGADO->setChecked(true);
        } else {
            CHKHOMOLOGADO->setText(QStringLiteral("CEP CADASTRADO SEM HOMOLOGAÇÃO"));
            CHKHOMOLOGADO->setChecked(false);
        }
        // What a save compares with to find the user's changes.
        const QMap<QString, QVariant> mostrados = valoresDaTela();
        // Taken after all fields are set and through the same valoresDaTela that a save uses, so
        // both sides of the comparison are converted alike. A row flagged "H" is shown checked and
        // gives "U" here and again at the save, so an untouched box is no change.
        for (auto it = mostrados.cbegin(); it != mostrados.cend(); ++it) m_lida.mostrados.insert(it.key(), it.value());
    });
}

void TelaBairro::CONSISTE() {
    rotina("CONSISTE", [&] {
        // An empty flag means the checks passed. Each refusal returns through aviso, so the user
        // sees one message at a time, and steps other than INCLUIR and ALTERAR pass unchecked.
        FLAG_CONSISTE.clear();
        if (LBLPROCESSO != INCLUIR && LBLPROCESSO != ALTERAR) return;
        if (TXTBAIRRO->text().isEmpty()) return aviso(QStringLiteral("FAVOR INFORMAR O BAIRRO!"), TXTBAIRRO);
        if (CMBCIDADE->currentText().isEmpty()) return aviso(QStringLiteral("FAVOR INFORMAR A CIDADE!"), CMBCIDADE);
        if (CMBREGIAO->currentText().isEmpty()) return aviso(QStringLiteral("FAVOR INFORMAR A REGIAO!"), CMBREGIAO);
        // The box has text here, but no code stands behind it, as when a city was typed and not
        // picked. Saving it would write a null cMun.
        if (LBLCMUN.isEmpty()) return aviso(QStringLiteral("FAVOR INFORMAR A CIDADE!"), CMBCIDADE);
        // Deleted rows count: a name is never used twice in one city.
        const auto [existe, homologado] =
            bairroNaCidade(banco(QStringLiteral("KORVANDE")), TXTBAIRRO->text(), numeroDoTexto(LBLCMUN));
        if (LBLPROCESSO == INCLUIR && existe) return aviso(QStringLiteral("ESSE BAIRRO JA ESTA CADASTRADO !"), nullptr);
        if (LBLPROCESSO == ALTERAR && homologado)
            return aviso(QStringLiteral("ESSE BAIRRO ESTA HOMOLOGADO PELO SISTEMA KORVANDE - NÃO PODE SER ALTERADO  !"),
                         nullptr);
    });
}

// Builds the column values for include, change and comparison. An empty code becomes a typed null
// and not 0: "" gives null, "35" gives 35. The check box yields "U" or "N", so this screen does
// not write the system flag "H".
QMap<QString, QVariant> TelaBairro::valoresDaTela() const {
    auto numeroOuNulo = [](const QString &t) {
        return t.isEmpty() ? QVariant(QMetaType::fromType<qint64>()) : QVariant(numeroDoTexto(t));
    };
    const QVariant nome = TXTBAIRRO->text().isEmpty() ? QVariant(QMetaType::fromType<QString>())
                                                       : QVariant(TXTBAIRRO->text());
    const QString rhs = CHKHOMOLOGADO->checkState() != Qt::Unchecked ? QStringLiteral("U") : QStringLiteral("N");
    return colunasBairro(nome, numeroOuNulo(LBLCMUN), numeroOuNulo(LBLcRegiao), rhs);
}

bool TelaBairro::GRAVAR_ZTR_BAIRRO() {
    // Starts true because the include branch leaves the lambda with a bare return; the change
    // branch alone stores the result of its write. False tells BtSalvar_Click to stay on the
    // record.
    bool feito = true;
    rotina("GRAVAR_ZTR_BAIRRO", [&] {
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        const QMap<QString, QVariant> v = valoresDaTela();
        if (LBLPROCESSO == INCLUIR) {
            incluirBairro(c, v.value(QStringLiteral("cMun")), v.value(QStringLiteral("BAIRRO")),
                          v.value(QStringLiteral("cREGIAO")), v.value(QStringLiteral("RHS")).toString());
            return;
        }
        // Only what the user changed; refused, the row is shown as it now stands.
        feito = gravarOuRecarregar([&] { alterarBairro(c, m_lida, v); },
                                   [&] {
                                       // The step is put back after the reload, so the user
                                       // remains in ALTERAR. MOSTRAR_DADOS also renews m_lida,
                                       // which makes the next save compare with the row as it now
                                       // stands.
                                       const QString processo = LBLPROCESSO;
                                       MOSTRAR_DADOS();
                                       LBLPROCESSO = processo;
                                   });
    });
    return feito;
}

void TelaBairro::TXTBAIRRO_KeyPress() {
    // Enter in the name field runs the checks and saves nothing; an include thus reports a missing
    // field or a name already used before the save button is pressed.
    rotina("TXTBAIRRO_KeyPress", [&] { CONSISTE(); });
}

void TelaBairro::BtSalvar_Click() {
    rotina("BtSalvar_Click", [&] {
        // A region typed and not picked goes through its name, as a pick does.
        if (m_regiaoDigitada) CMBREGIAO_Click();
        // Must follow the resolving of a typed region and precede the write, since the write reads
        // the codes without checking them again.
        CONSISTE();
        if (FLAG_CONSISTE == QLatin1String("VER")) return;
        if (!GRAVAR_ZTR_BAIRRO()) return;
        if (!m_p.gerencial && (windowTitle() == LEGENDA_CADASTRAR || windowTitle() == LEGENDA_MANUTENCAO)) {
            // Back to the postal-code screen with every neighbourhood of its city.
            if (OrigemCepBairro *o = Receptores<OrigemCepBairro>::buscar(QString::fromLatin1(CEP_CONTEXTO))) {
                // The city is asked from the postal-code screen again, and not taken from this
                // record, whose city the user may have changed. An empty code sends back an empty
                // list.
                const QString cmun = o->localDoCep().cmun;
                QStringList bairros;
                if (!cmun.isEmpty()) bairros = bairrosDaCidade(banco(QStringLiteral("KORVANDE")), numeroDoTexto(cmun));
                o->mostrarBairros(bairros);
            }
            descarregar();
            return;
        }
        LBLPROCESSO = INICIAR;
        INICIAR_TELA();
    });
}

void TelaBairro::BTALTERAR_Click() {
    rotina("BTALTERAR_Click", [&] {
        // INICIAR_TELA is not called, unlike in the other step changes: the record on screen and
        // its m_lida are kept as the base of the change, and just the frames and buttons are
        // switched.
        LBLPROCESSO = ALTERAR;
        FRADADOS->setEnabled(true);
        FRACIDADE->setEnabled(true);
        MOSTRAR_BOTOES();
    });
}

void TelaBairro::BtExcluir_Click() {
    rotina("BtExcluir_Click", [&] {
        const Resposta r = MsgBox(QStringLiteral("DESEJA REALMENTE EXLUIR ESTE BAIRRO ?"), Botoes::SimNao,
                                  Icone::Nenhum, QStringLiteral("ATENÇÃO !"));
        // The key is checked whole (keys pass 32,767 in real data).
        const qint64 chave = numeroDoTexto(LBLcBAIRRO);
        // Tested before the narrowing cast: 40000 passes, while 3000000000 throws. Cast without
        // this test, it could become the key of another row, and the check would then answer for
        // the wrong neighbourhood.
        if (chave > std::numeric_limits<qint32>::max()) throw ErroBanco(QStringLiteral("chave de bairro fora da faixa"));
        const bool livre = VERIFICAR_EXCLUSAO_BAIRRO(static_cast<qint32>(chave));
        // Deletion needs both a passed check and a yes; otherwise the record stays on screen.
        if (!livre || r != Resposta::Sim) return;
        excluirBairro(banco(QStringLiteral("KORVANDE")), chave);
        // Returns to INICIAR, which clears the fields, so the deleted key does not stay in
        // LBLcBAIRRO.
        BTCancel_Click();
    });
}

void TelaBairro::BTCancel_Click() {
    rotina("BTCancel_Click", [&] {
        LBLPROCESSO = INICIAR;
        INICIAR_TELA();
    });
}

void TelaBairro::BTSAIR_Click() {
    rotina("BTSAIR_Click", [&] {
        // Set before closing, so the screen that opened this one is the current one again.
        TELA_ATUAL = TELA_ORIGEM;
        descarregar();
    });
}

// ---- Search ---------------------------------------------------------------------

void TelaBairro::AJUSTAR_GRIDDADOS() {
    rotina("AJUSTAR_GRIDDADOS", [&] {
        // CODIGO must remain the first column: GRIDDADOS_Click takes the key of the record from
        // column 0.
        ajustarGrid({{"CODIGO", 900, Alinhamento::Centro},
                     {"NOME DO BAIRRO", 4000, Alinhamento::Esquerda},
                     {"REGIAO", 1000, Alinhamento::Esquerda},
                     {"CIDADE", 4000, Alinhamento::Esquerda}});
    });
}

void TelaBairro::CARREGAR_GRIDDADOS() {
    rotina("CARREGAR_GRIDDADOS", [&] {
        AJUSTAR_GRIDDADOS();
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        QStringList cond;
        QVariantList v;
        // Adds a filter when its code is not empty. Condition and value are appended together,
        // which keeps the placeholders and the bound list in the same order. With state "35", no
        // city and region "4", it gives S.cUF = ? and B.cREGIAO = ? with 35 and 4. A code of "0"
        // is not empty and does filter.
        auto igual = [&](const char *coluna, const QString &valor) {
            if (valor.isEmpty()) return;
            cond << QString::fromLatin1(coluna) + QStringLiteral(" = ?");
            v << numeroDoTexto(valor);
        };
        // CMBOPCAO is null outside the gerencial variant, so its text may be read in that variant
        // alone.
        const QString tipo = m_p.gerencial ? CMBOPCAO->currentText() : QString();
        if (!m_p.gerencial) {
            // Only active neighbourhoods, by name and every filter chosen.
            cond << QStringLiteral("B.SIT_REG = 'E'") << QStringLiteral("B.BAIRRO LIKE ?");
            v << FRAGRID->padrao();
            igual("S.cUF", LBLCUF);
            igual("B.cMun", LBLCMUN);
            igual("B.cREGIAO", LBLcRegiao);
        } else if (tipo == QLatin1String(OPCAO_BAIRRO_REGIAO)) {
            cond << QStringLiteral("B.BAIRRO LIKE ?");
            v << FRAGRID->padrao();
            igual("B.cREGIAO", LBLcRegiao);
        } else if (tipo == QLatin1String(OPCAO_ESTADO_CIDADE)) {
            // This kind of search uses codes alone, with no name pattern. As in the other
            // gerencial search, no condition on SIT_REG is added here.
            igual("S.cUF", LBLCUF);
            igual("B.cMun", LBLCMUN);
            igual("B.cBAIRRO", LBLcBAIRRO);
            igual("B.cREGIAO", LBLcRegiao);
        }
        QSqlQuery q = listarBairros(c, cond, v, FRAGRID->CMBORDENAR->currentText(), m_p.gerencial);
        encherGrid(q, !m_p.gerencial);
    });
}

void TelaBairro::GRIDDADOS_Click() {
    rotina("GRIDDADOS_Click", [&] {
        // Row 0 holds the headings, so a click there opens nothing; the upper bound covers a row
        // number past the end of the grid.
        if (GRIDDADOS->Row() <= 0 || GRIDDADOS->Row() >= GRIDDADOS->Rows()) return;
        LBLcBAIRRO = GRIDDADOS->TextMatrix(GRIDDADOS->Row(), 0);
        // Set after the key, because the drawing of SEL loads the record by LBLcBAIRRO.
        if (LBLPSE == QLatin1String("1301") || LBLPSE == QLatin1String("1302")) {
            LBLPROCESSO = SEL;
            INICIAR_TELA();
        }
    });
}

void TelaBairro::CMBESTADO_CST_Click() {
    rotina("CMBESTADO_CST_Click", [&] {
        if (CMBESTADO_CST->currentText().isEmpty()) return;
        m_cascPesquisa->LBLCUF = LBLCUF;
        m_cascPesquisa->LBLUF = LBLUF;
        m_cascPesquisa->escolherEstado(CMBESTADO_CST->currentText());
        LBLCUF = m_cascPesquisa->LBLCUF;
        LBLUF = m_cascPesquisa->LBLUF;
        CMBCIDADE_CST->show();
        CMBCIDADE_CST->setEnabled(true);
        // Both codes act as filters in CARREGAR_GRIDDADOS. Left over from the former state, they
        // would be combined with the new one and match nothing.
        LBLcBAIRRO.clear();
        LBLCMUN.clear();
        BTPESQUISAR->show();
    });
}

void TelaBairro::CMBCIDADE_CST_Click() {
    rotina("CMBCIDADE_CST_Click", [&] {
        if (CMBCIDADE_CST->currentText().isEmpty()) return;
        // Within the chosen state: "0" (no such city there) finds nothing.
        m_cascPesquisa->LBLCUF = LBLCUF;
        m_cascPesquisa->escolherCidade(CMBCIDADE_CST->currentText());
        LBLCMUN = m_cascPesquisa->LBLCMUN;
        BTPESQUISAR->show();
    });
}

void TelaBairro::CMBREGIAOCST_Click() {
    rotina("CMBREGIAOCST_Click", [&] {
        if (CMBREGIAOCST->currentText().isEmpty()) return;
        LBLcRegiao = codigoRegiao(CMBREGIAOCST->currentText(), QStringLiteral("ZTR_REGIAO"), QStringLiteral("REGIAO"),
                                  QStringLiteral("cREGIAO"));
        // The new region is applied at once when a name has been typed. With an empty name it just
        // waits in LBLcRegiao for the next search.
        if (!FRAGRID->TXTPESQUISA->text().isEmpty()) BTPESQUISAR_Click();
    });
}

void TelaBairro::CMBREGIAO_CST_Click() {
    rotina("CMBREGIAO_CST_Click", [&] {
        if (!CMBREGIAO_CST || CMBREGIAO_CST->currentText().isEmpty()) return;
        LBLcRegiao = codigoRegiao(CMBREGIAO_CST->currentText(), QStringLiteral("ZTR_REGIAO"), QStringLiteral("REGIAO"),
                                  QStringLiteral("cREGIAO"));
        // In the search by state and city the region reloads the grid once a city is chosen;
        // before that, the user still has to start the search.
        if (!LBLCMUN.isEmpty()) BTPESQUISAR_Click();
    });
}

void TelaBairro::CMBOPCAO_Click() {
    rotina("CMBOPCAO_Click", [&] {
        if (!CMBOPCAO || CMBOPCAO->currentText().isEmpty()) return;
        // Set before the redraw: iniciarModo clears the fields for PESQUISAR, and CARREGAR_COMBO
        // then fills the lists that belong to the chosen kind.
        LBLPROCESSO = PESQUISAR;
        INICIAR_TELA();
    });
}

void TelaBairro::CMBORDENAR_Click() {
    rotina("CMBORDENAR_Click", [&] {
        if (FRAGRID->CMBORDENAR->currentText().isEmpty()) return;
        if (!m_p.gerencial) {
            // The order chosen reloads a grid that holds rows.
            if (GRIDDADOS->Rows() > 1) CARREGAR_GRIDDADOS();
        } else if (CMBOPCAO->currentText() == QLatin1String(OPCAO_BAIRRO_REGIAO)) {
            CARREGAR_GRIDDADOS();
        } else if (CMBOPCAO->currentText() == QLatin1String(OPCAO_ESTADO_CIDADE)) {
            // The order alone starts no query here; the button is offered so the user can finish
            // choosing the filters.
            BTPESQUISAR->show();
        }
    });
}

void TelaBairro::BTPESQUISAR_Click() {
    // Same loader as the search signal of FRAGRID, so the button and the panel apply the same
    // filters and order.
    rotina("BTPESQUISAR_Click", [&] { CARREGAR_GRIDDADOS(); });
}

}  // namespace korv
