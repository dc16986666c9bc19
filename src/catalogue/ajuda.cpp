/*
 * Builds the help screen and drives it by the text in LBLPROCESSO: INICIAR shows the caption of
 * the opening screen and the doors to other screens, SPS shows the status lookup. A pick in CMBSEL
 * can change the state to SPS and runs INICIAR_TELA again. In the lookup, a type fills the list of
 * statuses, and a picked status or a typed code ends in mostrarStatus. That method puts the code
 * in LBLSPS, from where MOSTRAR_DADOS takes it for its query, so the label must be set first.
 */
#include "catalogue/ajuda.h"

#include "catalogue/comum.h"
#include "core/banco.h"
#include "core/catalogo.h"
#include "core/combos.h"
#include "core/contexto.h"
#include "core/verificacoes.h"
#include "platform/dialogs.h"
#include "ui/registro_telas.h"

#include <QKeyEvent>

namespace korv {

using namespace catalogo;

namespace {

// Help captions by the opener's context, first match wins.
const char *const CAPTIONS[][2] = {
    {"CONTAS A PAGAR", " AJUDA CONTAS A PAGAR "},
    {"DEREC", "AJUDA DEREC "},
    {"TERCERIZACAO", "AJUDA TERCERIZAÇÃO  "},
    {"ORÇAMENTO", "AJUDA ORÇAMENTO"},
    {"CONTROLE DESPESA", "AJUDA CONTROLE DESPESA"},
    {"CONTA CORRENTE", "AJUDA CONTA CORRENTE"},
    {"RECEITAS", "AJUDA CONTROLE RECEITA"},
    {"CONSULTA FISCAL", "AJUDA CONSULTA FISCAL"},
    {"CADASTRO CLIENTE", "AJUDA CADASTRO CLIENTE"},
};

// Name and code range of each area, stored as UTF-8 because of the accents. The constructor reads
// 14 entries and sets them in two columns of seven, so a new entry also needs its loop and its
// places changed.
const char *const AREAS[][2] = {
    {"01-RECEBIMENTO", "001-049"}, {"02-ORDEM PRODUÇÃO", "050-099"}, {"03-ESTOQUE", "100-140"},
    {"04-COMPRA", "141-174"},      {"05-COMERCIO", "175-199"},       {"06-SERVIÇO", "200-299"},
    {"07-CTRLP", "300-399"},       {"08-CTRLQ", "400-450"},          {"09-EMBALAGEM", "451-499"},
    {"10-EXPEDIÇÃO", "500-549"},   {"11-FISCAL", "550-699"},         {"12-FINANCEIRO", "700-799"},
    {"13-ADM", "800-898"},         {"14-SISTEMA", "900-998"},
};

// The access level of the user of the panel (0 without a panel or user).
qint16 nivelDoUsuario() {
    // Without a panel nothing is parsed and ok stays false, so the level is 0. The same happens
    // when LBLCUS is empty, is not a number or does not fit 16 bits, such as 40000.
    // BUSCAR_NIVEL_SENHA_B is asked only about a code that was really read.
    const auto ctx = contextoPainel();
    bool ok = false;
    const qint16 cus = ctx ? ctx->LBLCUS.toShort(&ok) : 0;
    return ok ? BUSCAR_NIVEL_SENHA_B(cus) : 0;
}

}  // namespace

// Creates the widgets, connects their signals and only then loads the screen. Several widgets
// share one place: GRIDDADOS and FRADADOS on the screen, FRASPS and FRAMOSTRAR inside FRADADOS.
// MOSTRAR_OBJETOS and the click routines must therefore hide one before they show the other.
// Places and sizes are in twips, 15 to a pixel.
SIS_FRMAJUDA::SIS_FRMAJUDA()
    : TelaAjuda({"SIS_FRMAJUDA", "AJUDA SISTEMA KORVANDE 18.0", 12, "AJUDA KORVANDE", false, "S-0012-"}) {
    // The top bar: each button with its picture and its caption under it.
    BTMANUALOPERACAO = kit::botaoDaBarra(this, "BTMANUALOPERACAO", QStringLiteral("Manual Operaçâo"), 0,
                                         QStyle::SP_FileDialogContentsView);
    BTMANUALCONSULTARAPIDA = kit::botaoDaBarra(this, "BTMANUALCONSULTARAPIDA", QStringLiteral("Consulta Rapida"),
                                               1080, QStyle::SP_FileDialogDetailedView);
    BTSUPORTETECNICO = kit::botaoDaBarra(this, "BTSUPORTETECNICO", QStringLiteral("Suporte Técnico"), 2160,
                                         QStyle::SP_MessageBoxInformation);
    BTDSIC = kit::botaoDaBarra(this, "BTDSIC", QStringLiteral("DSIC"), 3240, QStyle::SP_ComputerIcon);
    BTCANCELAR = kit::botaoDaBarra(this, "BTCANCELAR", QStringLiteral("CANCELAR"), 6480, QStyle::SP_DialogCancelButton);
    BTSUGESTAO = kit::botaoDaBarra(this, "BTSUGESTAO", QStringLiteral("E  agora o que faço"), 7560,
                                   QStyle::SP_MessageBoxQuestion);
    BTOQISTO = kit::botaoDaBarra(this, "BTOQISTO", QStringLiteral("O QUE E ISTO?"), 8640, QStyle::SP_TitleBarContextHelpButton);
    BTFALECONOSCO = kit::botaoDaBarra(this, "BTFALECONOSCO", QStringLiteral("Fale Conosco"), 9720,
                                      QStyle::SP_DialogHelpButton);
    BTSAIR = kit::botaoDaBarra(this, "BTSAIR", QStringLiteral("SAIR"), 10800, QStyle::SP_DialogCloseButton);

    colocar(LBLAJUDA, 5400, 240, 6135, 885);

    GRIDDADOS = kit::grade(this, "GRIDDADOS", 120, 2640, 11655, 5775);

    FRADADOS = kit::quadro(this, "FRADADOS", QStringLiteral("SPS-STATUS DO PROCESSO KORVANDE"), 120, 2640, 11655, 5775);
    kit::rotulo(FRADADOS, nullptr, QStringLiteral("TIPO DE STATUS"), 120, 240, 2100, 315, {.quebrar = true});
    CMBTIPODESPS = kit::combo(FRADADOS, "CMBTIPODESPS", 2280, 240, 4935, 315, {.editavel = true});
    kit::rotulo(FRADADOS, nullptr, QStringLiteral("STATUS-SPS"), 7440, 240, 2200, 315, {.quebrar = true});
    TXTNUMERO = kit::caixa(FRADADOS, "TXTNUMERO", 9720, 240, 1695, 375);
    CMBSTATUS = kit::combo(FRADADOS, "CMBSTATUS", 120, 720, 10335, 315, {.editavel = true});

    FRASPS = kit::quadro(FRADADOS, "FRASPS", QStringLiteral("SPS-STATUS DO PROCESSO KORVANDE"), 120, 1080, 11295, 4575);
    LBLSPS = kit::rotulo(FRASPS, "LBLSPS", QString(), 240, 240, 855, 315, {.quebrar = true});
    LBLSTATUS = kit::rotulo(FRASPS, "LBLSTATUS", QString(), 240, 600, 10935, 1005, {.quebrar = true});
    LBLDETALHE = kit::rotulo(FRASPS, "LBLDETALHE", QString(), 240, 1680, 10935, 2445, {.quebrar = true});
    // Keeps a short detail at the top of this tall box, where reading starts, and not halfway
    // down.
    LBLDETALHE->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    kit::rotulo(FRASPS, nullptr, QStringLiteral("OUT PSE->"), 240, 4200, 1455, 300, {.quebrar = true});
    LBLOUTPSE = kit::rotulo(FRASPS, "LBLOUTPSE", QString(), 1680, 4200, 855, 315, {.quebrar = true});
    LBLPROCESSOPSE = kit::rotulo(FRASPS, "LBLPROCESSOPSE", QString(), 2520, 4200, 8655, 315, {.quebrar = true});

    FRAMOSTRAR = kit::quadro(FRADADOS, "FRAMOSTRAR", QStringLiteral("SPS-STATUS DO PROCESSO KORVANDE"), 120, 1080, 11295, 4575);
    for (int i = 0; i < 14; ++i) {
        const int coluna = i / 7, linha = i % 7;
        const int topo = 240 + 480 * linha;
        kit::rotulo(FRAMOSTRAR, nullptr, QString::fromUtf8(AREAS[i][0]), coluna ? 5760 : 120, topo, 4215, 435, {.quebrar = true});
        kit::rotulo(FRAMOSTRAR, nullptr, QString::fromUtf8(AREAS[i][1]), coluna ? 9960 : 4320, topo, 1215, 435, {.quebrar = true});
    }
    // Codes 899 and 999 belong to no range of the table, as area 13 ends at 898 and area 14 at
    // 998. They get lines of their own below the columns, whose last line starts at 240 + 480 * 6
    // = 3120 and ends at 3555.
    kit::rotulo(FRAMOSTRAR, nullptr, QStringLiteral("899-PROCESSO ESTORNADO"), 120, 3600, 9855, 435, {.quebrar = true});
    kit::rotulo(FRAMOSTRAR, nullptr, QStringLiteral("999-PROCESSO ENCERRADO"), 120, 4080, 9855, 435, {.quebrar = true});

    for (QWidget *w : {static_cast<QWidget *>(BTSUGESTAO), static_cast<QWidget *>(BTOQISTO)}) w->hide();

    // Only a pick from a list runs its routine.
    for (QComboBox *c : {CMBTIPODESPS, CMBSTATUS}) escolhaSoPelaLista(c);
    // The activated signal comes from the user's pick, not from a change made by code. The boxes
    // can thus be filled and cleared by the routines below without starting one another.
    connect(CMBSEL, &QComboBox::activated, this, [this](int) { CMBSEL_Click(); });
    connect(CMBTIPODESPS, &QComboBox::activated, this, [this](int) { CMBTIPODESPS_Click(); });
    connect(CMBSTATUS, &QComboBox::activated, this, [this](int) { CMBSTATUS_Click(); });
    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });
    connect(BTMANUALCONSULTARAPIDA, &QPushButton::clicked, this, [this] { BTMANUALCONSULTARAPIDA_Click(); });
    connect(BTMANUALOPERACAO, &QPushButton::clicked, this, [this] { BTMANUALOPERACAO_Click(); });
    connect(BTSUPORTETECNICO, &QPushButton::clicked, this, [this] { BTSUPORTETECNICO_Click(); });
    connect(BTDSIC, &QPushButton::clicked, this, [this] { BTDSIC_Click(); });
    // Must stay the last step: the methods of this class work on the widgets above, and their
    // pointers have no value until the widgets are created.
    carregar();
}

void SIS_FRMAJUDA::LIMPAR_CAMPOS() {
    tratar("S-0012-00003", "LIMPAR_CAMPOS", [this] { LBLSPS->clear(); });
}

// Keeps the level as text because MOSTRAR_BOTOES compares it with "5". Without a user it reads
// "0", and the DSIC button stays hidden.
void SIS_FRMAJUDA::aposIdentificar() { LBLSHNA = QString::number(nivelDoUsuario()); }

void SIS_FRMAJUDA::CARREGAR_COMBO() {
    tratar("S-0012-00004", "CARREGAR_COMBO", [this] {
        // The types are needed only in the SPS state, the one that shows FRADADOS, so the other
        // states do not query them.
        if (LBLPROCESSO != QLatin1String("SPS")) return;
        // The filler names korv::CARREGAR_COMBO in full, because inside this class the plain name
        // finds the method itself, which takes no arguments.
        encher(CMBTIPODESPS, [this] {
            korv::CARREGAR_COMBO(CMBTIPODESPS, QStringLiteral("ztr_status_IDTIPO"), QStringLiteral("NOME_TIPO"));
        });
    });
}

// Hides the whole bar first and then shows the buttons of the current state, so that no button of
// the state before stays behind. A state other than INICIAR and SPS leaves the bar empty.
void SIS_FRMAJUDA::MOSTRAR_BOTOES() {
    tratar("S-0012-00005", "MOSTRAR_BOTOES", [this] {
        for (QPushButton *b : {BTMANUALOPERACAO, BTMANUALCONSULTARAPIDA, BTSUPORTETECNICO, BTDSIC, BTCANCELAR,
                               BTSUGESTAO, BTOQISTO, BTFALECONOSCO, BTSAIR})
            b->hide();
        if (LBLPROCESSO == QLatin1String("INICIAR")) {
            for (QPushButton *b : {BTFALECONOSCO, BTMANUALCONSULTARAPIDA, BTMANUALOPERACAO, BTSAIR, BTSUPORTETECNICO})
                b->show();
            // Follows the level stored by aposIdentificar, which may be old by the time of the
            // click. BTDSIC_Click therefore reads the level again.
            BTDSIC->setVisible(LBLSHNA == QLatin1String("5"));
        } else if (LBLPROCESSO == QLatin1String("SPS")) {
            BTCANCELAR->show();
            BTSAIR->show();
        }
    });
}

void SIS_FRMAJUDA::MOSTRAR_OBJETOS() {
    tratar("S-0012-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        // CMBSTATUS and LBLSPS are hidden on their own, not just through their frames: showing
        // FRADADOS or FRASPS alone does not bring them back. CMBSTATUS returns with the choice of
        // a type, and LBLSPS with the status shown by mostrarStatus.
        for (QWidget *w : std::initializer_list<QWidget *>{FRAOPCAO, LBLAJUDA, FRADADOS, CMBSTATUS, LBLSPS, FRASPS,
                                                           FRAMOSTRAR, GRIDDADOS})
            w->hide();
        if (LBLPROCESSO == QLatin1String("INICIAR")) {
            FRAOPCAO->show();
            LBLAJUDA->show();
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES DE AJUDA E SIGA A TELA DE AJUDA-PARA MAIORES INFORMAÇOES"));
            // The general text set just before stays when no entry matches. TELA_ORIGEM has to
            // equal the first column in full, accents included: "ORÇAMENTO" gets its caption,
            // while a longer text that merely contains it does not.
            for (const auto &c : CAPTIONS) {
                if (TELA_ORIGEM == QString::fromUtf8(c[0])) {
                    LBLAJUDA->setText(QString::fromUtf8(c[1]));
                    break;
                }
            }
            colocar(GRIDDADOS, 120, 2640, 11655, 5655);
            GRIDDADOS->show();
        } else if (LBLPROCESSO == QLatin1String("SPS")) {
            FRAOPCAO->show();
            LBLAJUDA->show();
            LBLAJUDA->setText(QStringLiteral("SELECIONE O TIPO DE STATUS O INFORME O STATUS E TECLE ENTER "));
            FRADADOS->show();
            // The table of areas is what the user sees before a status is chosen. FRASPS, which
            // has the same place, stays hidden until mostrarStatus swaps the two.
            FRAMOSTRAR->show();
        }
    });
}

// Finds the code of the chosen operation and starts the screen again. An empty text is left alone,
// as there is no name to look up.
void SIS_FRMAJUDA::CMBSEL_Click() {
    tratar("S-0012-00009", "CMBSEL_Click", [this] {
        if (CMBSEL->currentText().isEmpty()) return;
        LBLPSE = QString::number(BUSCAR_PSE(CMBSEL->currentText()));
        // Only the operation with PSE 9989 changes the state. After any other one INICIAR_TELA
        // runs with LBLPROCESSO as it was.
        if (LBLPSE == QLatin1String("9989")) LBLPROCESSO = QStringLiteral("SPS");
        INICIAR_TELA();
    });
}

// Starts a new lookup inside the chosen type. The code and the number of the status seen before
// are dropped, and the table of areas takes the place of the old detail, so that nothing on the
// screen belongs to another type.
void SIS_FRMAJUDA::CMBTIPODESPS_Click() {
    tratar("S-0012-00013", "CMBTIPODESPS_Click", [this] {
        if (CMBTIPODESPS->currentText().isEmpty()) return;
        CMBSTATUS->show();
        LBLSPS->hide();
        LBLSPS->clear();
        TXTNUMERO->clear();
        FRAMOSTRAR->show();
        FRASPS->hide();
        // The code of the type must be found before the list is filled, since LBLIDsps is the
        // value that the filter on IDsps below uses.
        LBLIDsps = QString::number(BUSCAR_CODIGO(CMBTIPODESPS->currentText(), QStringLiteral("ztr_status_IDTIPO"),
                                                 QStringLiteral("NOME_TIPO"), QStringLiteral("IDsps")));
        // SPS goes along as the code column of the rows. CMBSTATUS_Click names the same column
        // when it asks for the code of the picked row, so the two must agree.
        encher(CMBSTATUS, [this] {
            CARREGAR_COMBO_FILTRO(CMBSTATUS, QStringLiteral("ZTR_STATUS"), QStringLiteral("STATUS"), QStringLiteral("IDsps"),
                                  LBLIDsps, QStringLiteral("SPS"));
        });
    });
}

// Runs on a pick in the list, and also from TXTNUMERO_KeyPress when the typed number could not be
// read or has no status name. Both cases end in mostrarStatus.
void SIS_FRMAJUDA::CMBSTATUS_Click() {
    tratar("S-0012-00014", "CMBSTATUS_Click", [this] {
        // Names repeat in the dictionary, also across types: a status picked in the list
        // of its type shows the code of its own row; a text not in the list goes by name.
        mostrarStatus(codigoEscolhidoOuPorNome(CMBSTATUS, QStringLiteral("ZTR_STATUS"), QStringLiteral("STATUS"),
                                               QStringLiteral("SPS")));
    });
}

// Second half of the choice of a status, under the same routine name as CMBSTATUS_Click. The code
// goes to LBLSPS before MOSTRAR_DADOS runs, because the query takes it from that label. The name
// comes from the box at first and is replaced by the name in the row when the query finds one.
void SIS_FRMAJUDA::mostrarStatus(qint64 sps) {
    tratar("S-0012-00014", "CMBSTATUS_Click", [this, sps] {
        LBLSPS->setText(QString::number(sps));
        LBLSTATUS->setText(CMBSTATUS->currentText());
        // FRAMOSTRAR and FRASPS fill the same rectangle, so the table of areas must go before the
        // detail can be seen.
        FRAMOSTRAR->hide();
        FRASPS->show();
        LBLSPS->show();
        MOSTRAR_DADOS();
    });
}

// Decides on one character, given as its code, and answers whether the box may take it. Digits and
// backspace pass. Enter is not passed on to the box but starts the lookup, and the remaining
// characters are dropped. The answer is set inside the handled block, so it stays false unless the
// first branch is reached.
bool SIS_FRMAJUDA::TXTNUMERO_KeyPress(int codigo) {
    bool passa = false;
    tratar("S-0012-00015", "TXTNUMERO_KeyPress", [&] {
        // Code 8 is backspace. It has to pass with the digits, or a wrong digit could not be
        // deleted.
        if (codigo == 8 || (codigo >= '0' && codigo <= '9')) {
            passa = true;
            return;
        }
        // Past this line the key is Enter and the box holds a text. Enter in an empty box does
        // nothing, and a letter such as "A", code 65, stops here too.
        if (codigo != 13 || TXTNUMERO->text().isEmpty()) return;
        // Read as a decimal: a number too long for a whole number is above 999 as well.
        if (TXTNUMERO->text().toDouble() > 999) MsgBox(QStringLiteral("O NUMERO INFORMADO E INVALIDO"));
        const QString nome = BUSCAR_CAMPO_TEXTO(TXTNUMERO->text(), QStringLiteral("ZTR_STATUS"), QStringLiteral("SPS"),
                                                QStringLiteral("STATUS"));
        // The name is written before the choice below, because both branches read the status from
        // this box: CMBSTATUS_Click to find the code, mostrarStatus to show the name.
        CMBSTATUS->setEditText(nome);
        // Status names repeat in the dictionary (several codes read "CADASTRO ATIVO"), so a code
        // that exists shows its own detail; finding it again by name would show the first code of
        // that name. A code that does not exist goes the way of a name picked in the list.
        bool numero = false;
        // The conversion fails for a number beyond 64 bits, such as twenty nines in a row. numero
        // is then false, and the lookup goes by name, without a code.
        const qint64 sps = TXTNUMERO->text().toLongLong(&numero);
        if (!numero || nome == QStringLiteral("NÃO OBTIDO-STR"))
            CMBSTATUS_Click();
        else
            mostrarStatus(sps);
    });
    return passa;
}

// Fills the detail from the dictionary row whose code is in LBLSPS. The caller has to set that
// label first, as mostrarStatus does.
void SIS_FRMAJUDA::MOSTRAR_DADOS() {
    tratar("S-0012-00012", "MOSTRAR_DADOS", [this] {
        CONECTAR_BANCO(QStringLiteral("KORVANDE"));
        // The LEFT JOIN keeps a status whose OUT_PSE has no process in korvande_doc_pse_processo;
        // an inner join would lose its detail along with the missing process name. The code is
        // bound to the question mark and is not written into the text.
        TEXTO_SQL = QStringLiteral(
            "Select S.SPS,S.STATUS,S.IDsps,S.DETALHE,S.OUT_PSE,B.PROCESSO  from ZTR_STATUS  S"
            " LEFT JOIN korvande_doc_pse_processo B ON B.PSE=S.OUT_PSE WHERE S.SPS = ?");
        Recordset rs(CONEXAO_BANCO, TEXTO_SQL, {LBLSPS->text().toLongLong()});
        if (!rs.EOF_()) {
            LBLSPS->setText(rs.texto(QStringLiteral("SPS")));
            LBLSTATUS->setText(rs.texto(QStringLiteral("STATUS")));
            LBLDETALHE->setText(rs.texto(QStringLiteral("DETALHE")));
            LBLOUTPSE->setText(rs.texto(QStringLiteral("OUT_PSE")));
            LBLPROCESSOPSE->setText(rs.texto(QStringLiteral("PROCESSO")));
        }
        // The recordset reads through the connection, so it is closed first.
        rs.Close();
        FECHAR_CONEXAO();
    });
}

void SIS_FRMAJUDA::BTSAIR_Click() {
    tratar("S-0012-00004", "BtSair_Click", [this] { descarregar(); });
}

// The three doors and the DSIC button open a screen by its name, so this code needs no include of
// the other screens' classes. The text has to match the name under which the screen is registered.
void SIS_FRMAJUDA::BTMANUALCONSULTARAPIDA_Click() {
    tratar("S-0012-00002", "BTMANUALCONSULTARAPIDA_Click",
           [] { abrirTela(QStringLiteral("SIS_FRMAJUDA_CSTA_PSEPRC")); });
}

void SIS_FRMAJUDA::BTMANUALOPERACAO_Click() {
    tratar("S-0012-00003", "BTMANUALOPERACAO_Click",
           [] { abrirTela(QStringLiteral("SIS_FRMAJUDA_MANUAL_PROCESSO")); });
}

void SIS_FRMAJUDA::BTSUPORTETECNICO_Click() {
    tratar("S-0012-00015", "BTSUPORTETECNICO_Click", [] { abrirTela(QStringLiteral("SIS_FRMRCFI")); });
}

void SIS_FRMAJUDA::BTDSIC_Click() {
    tratar("S-0012-00015", "BTDSIC_Click", [] {
        // The desk is for level 5 only: the level is read again before it opens.
        if (nivelDoUsuario() != 5) return;
        abrirTela(QStringLiteral("SIS_FRMDSIC"));
    });
}

// Turns a key pressed in TXTNUMERO into the character code that TXTNUMERO_KeyPress expects, and
// stops the event when that method refuses the key. Events of other widgets, and keys that type no
// character, go on to Tela as usual.
bool SIS_FRMAJUDA::eventFilter(QObject *o, QEvent *e) {
    if (o == TXTNUMERO && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        int codigo = 0;
        // Return and the Enter of the number pad are two keys for Qt. Both become 13, so that
        // either one starts the lookup.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            codigo = 13;
        else if (k->key() == Qt::Key_Backspace)
            codigo = 8;
        else if (!k->text().isEmpty() && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab)
            codigo = k->text().at(0).unicode();
        else
            return Tela::eventFilter(o, e);  // cursor keys, Tab and other keys without a character
        // The answer is turned round, as a Qt event filter returns true to stop an event. For "7",
        // code 55, the method says true, the filter says false and the box gets the digit. For "A"
        // it is the reverse and the box never sees the key.
        return !TXTNUMERO_KeyPress(codigo);
    }
    return Tela::eventFilter(o, e);
}

}  // namespace korv
