// The postal-code record: its frame, display, checks, save and deletion,
// the postal-code boxes, the address cascade of the record and the kinds
// with their detail rows.
#include "address/cep_registro_dados.h"
#include "address/cep_campos.h"
#include "address/cep_servicos.h"
#include "address/cep_tela.h"
#include "address/componentes_endereco.h"
#include "address/endereco_cep.h"
#include "address/receptor_cep.h"
#include "core/banco.h"
#include "core/combos.h"
#include "core/transacao_repetida.h"
#include "core/validar_cep.h"
#include "platform/dialogs.h"
#include "platform/maskedit.h"
#include "ui/gravar_alteracao.h"
#include "ui/kit.h"
#include "ui/registro_telas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korv {

namespace {

const char *const TITULO_ATENCAO = "ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO";
// What a box with the mask "#####-###" reads when nothing is typed. It must follow any change of
// that mask, or an empty box would pass for a typed code in CONSISTE and MSKCEP_LostFocus.
const char *const VAZIO = "_____-___";


// Accepts the main Enter key and the one on the number pad. The type is tested first because the
// cast to QKeyEvent is valid for key events alone.
bool ehEnter(QEvent *e) {
    if (e->type() != QEvent::KeyPress) return false;
    const int k = static_cast<QKeyEvent *>(e)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

}  // namespace

void SIS_FRMCEP::montarRegistro(QWidget *pai) {
    FRADADOS = new QGroupBox(QString(), pai);
    FRADADOS->setObjectName(QStringLiteral("FRADADOS"));
    auto *g = new QGridLayout(FRADADOS);

    FRATIPO = new QGroupBox(QStringLiteral("TIPO DE CEP"), FRADADOS);
    FRATIPO->setObjectName(QStringLiteral("FRATIPO"));
    CMBTIPOCEP = kit::combo(FRATIPO, "CMBTIPOCEP", {.editavel = true});
    MSKCEP = new MaskEdBox(FRATIPO);
    MSKCEP->setObjectName(QStringLiteral("MSKCEP"));
    MSKCEP->setMask(QStringLiteral("#####-###"));
    LBLMIDCEP = kit::rotulo(FRATIPO, "LBLMIDCEP", QStringLiteral("ID CEP:"));
    // This label shares its object name with the string member LBLIDcep, but they are separate:
    // the save, the deletion and the display take the key from the string.
    LBLIDCEP_VALOR = kit::rotulo(FRATIPO, "LBLIDcep", QString());
    {
        auto *l = new QGridLayout(FRATIPO);
        l->addWidget(CMBTIPOCEP, 0, 0, 1, 2);
        l->addWidget(new QLabel(QStringLiteral("CEP:"), FRATIPO), 1, 0);
        l->addWidget(MSKCEP, 1, 1);
        l->addWidget(LBLMIDCEP, 2, 0);
        l->addWidget(LBLIDCEP_VALOR, 2, 1);
    }
    g->addWidget(FRATIPO, 0, 0, 1, 4);

    CHKHOMOLOGADO = new QCheckBox(QStringLiteral("HOMOLOGAR A INFORMAÇÃO COM BASE DO CEP DO CORREIO"), FRADADOS);
    CHKHOMOLOGADO->setObjectName(QStringLiteral("CHKHOMOLOGADO"));
    g->addWidget(CHKHOMOLOGADO, 1, 0, 1, 4);

    CMBLOGRADOURO = kit::combo(FRADADOS, "CMBLOGRADOURO", {.editavel = true});
    TXTENDERECO = kit::caixa(FRADADOS, "TXTENDERECO");
    TXTENDERECO->setMaxLength(150);
    TXTENDERECO->setMinimumWidth(TXTENDERECO->fontMetrics().averageCharWidth() * 30);
    g->addWidget(new QLabel(QStringLiteral("LOGRADOURO .:"), FRADADOS), 2, 0);
    g->addWidget(CMBLOGRADOURO, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("ENDEREÇO .:"), FRADADOS), 2, 2);
    g->addWidget(TXTENDERECO, 2, 3);

    CMBESTADO = kit::combo(FRADADOS, "CMBESTADO", {.editavel = true, .letras = LETRAS_NOME, .ajustarAoMinimo = true});
    LBLUF = kit::rotulo(FRADADOS, "LBLUF", QString());
    g->addWidget(new QLabel(QStringLiteral("UF/ESTADO.:"), FRADADOS), 3, 0);
    g->addWidget(CMBESTADO, 3, 1);
    g->addWidget(LBLUF, 3, 2);
    LBLMCIDADE = kit::rotulo(FRADADOS, "LBLMCIDADE", QStringLiteral("CIDADE/MUNICIPIO.:"));
    CMBCIDADE = kit::combo(FRADADOS, "CMBCIDADE", {.editavel = true, .letras = LETRAS_NOME, .ajustarAoMinimo = true});
    g->addWidget(LBLMCIDADE, 4, 0);
    g->addWidget(CMBCIDADE, 4, 1);
    CMBBAIRRO = kit::combo(FRADADOS, "CMBBAIRRO", {.editavel = true, .letras = LETRAS_NOME, .ajustarAoMinimo = true});
    BTBAIRRO = new QPushButton(QStringLiteral("BAIRRO"), FRADADOS);
    BTBAIRRO->setObjectName(QStringLiteral("BTBAIRRO"));
    BTBAIRRO->setAutoDefault(false);
    g->addWidget(BTBAIRRO, 5, 0);
    g->addWidget(CMBBAIRRO, 5, 1);
    LBLMREGIAO = kit::rotulo(FRADADOS, "LBLMREGIAO", QStringLiteral("REGIÃO BAIRRO.:"));
    LBLREGIAOCID = kit::rotulo(FRADADOS, "LBLREGIAOCID", QString());
    g->addWidget(LBLMREGIAO, 5, 2);
    g->addWidget(LBLREGIAOCID, 5, 3);
    LBLPAIS = kit::rotulo(FRADADOS, "LBLPAIS", QString());
    g->addWidget(new QLabel(QStringLiteral("PAÍS.:"), FRADADOS), 6, 0);
    g->addWidget(LBLPAIS, 6, 1);

    // Kind detail frames.
    FRALADO_PAR = new QGroupBox(QStringLiteral("ESTE CEP SOMENTE ABRANGE NUMEROS PAR"), FRADADOS);
    FRALADO_PAR->setObjectName(QStringLiteral("FRALADO_PAR"));
    (new QVBoxLayout(FRALADO_PAR))->addWidget(new QLabel(QStringLiteral("SOMENTE NUMEROS PAR"), FRALADO_PAR));
    FRALADO_IMPAR = new QGroupBox(QString(), FRADADOS);
    FRALADO_IMPAR->setObjectName(QStringLiteral("FRALADO_IMPAR"));
    (new QVBoxLayout(FRALADO_IMPAR))->addWidget(new QLabel(QStringLiteral("SOMENTE NUMEROS IMPAR"), FRALADO_IMPAR));
    FRANUMERO = new QGroupBox(QStringLiteral("NUMERO"), FRADADOS);
    FRANUMERO->setObjectName(QStringLiteral("FRANUMERO"));
    TXTNRI = kit::caixa(FRANUMERO, "TXTNRI");
    TXTNRF = kit::caixa(FRANUMERO, "TXTNRF");
    // The validator limits typing to whole numbers from 0 to 999999. An empty box is still
    // possible, and text set by the program is not checked. Each box owns its validator.
    for (QLineEdit *e : {TXTNRI, TXTNRF}) e->setValidator(new QIntValidator(0, 999999, e));
    LBLMLADO = kit::rotulo(FRANUMERO, "LBLMLADO", QStringLiteral("LADO PAR"));
    {
        auto *l = new QGridLayout(FRANUMERO);
        l->addWidget(new QLabel(QStringLiteral("NUMERO INICIAL"), FRANUMERO), 0, 0);
        l->addWidget(TXTNRI, 0, 1);
        l->addWidget(new QLabel(QStringLiteral("NUMERO  FINAL"), FRANUMERO), 1, 0);
        l->addWidget(TXTNRF, 1, 1);
        l->addWidget(LBLMLADO, 2, 0, 1, 2);
    }
    FRACEPESPECIAL = new QGroupBox(QStringLiteral("CODIGO POSTAL ESPECIAL"), FRADADOS);
    FRACEPESPECIAL->setObjectName(QStringLiteral("FRACEPESPECIAL"));
    // The boxes hold what their columns of ZTR_CEP_GDUSER hold.
    TXTUSUARIO = kit::caixa(FRACEPESPECIAL, "TXTUSUARIO", {.maximo = 150});
    TXTNUMERO = kit::caixa(FRACEPESPECIAL, "TXTNUMERO", {.maximo = 20});
    // Room for a complement kind's whole name ("S/COMPLEMENTO").
    CMBCOMPLEMENTO = kit::combo(FRACEPESPECIAL, "CMBCOMPLEMENTO", {.editavel = true, .letras = 16, .ajustarAoMinimo = true});
    TXTCOMPLEMENTO = kit::caixa(FRACEPESPECIAL, "TXTCOMPLEMENTO", {.maximo = 100});
    TXTCOMPL = kit::caixa(FRACEPESPECIAL, "TXTCOMPL");
    // This box is created hidden and is not placed in the frame's layout; the complement text that
    // is saved comes from TXTCOMPLEMENTO.
    TXTCOMPL->hide();
    {
        auto *l = new QGridLayout(FRACEPESPECIAL);
        l->addWidget(new QLabel(QStringLiteral("USUARIO .:"), FRACEPESPECIAL), 0, 0);
        l->addWidget(TXTUSUARIO, 0, 1, 1, 3);
        l->addWidget(new QLabel(QStringLiteral("NUMERO .:"), FRACEPESPECIAL), 1, 0);
        l->addWidget(TXTNUMERO, 1, 1);
        l->addWidget(CMBCOMPLEMENTO, 1, 2);
        l->addWidget(new QLabel(QStringLiteral("COMPLEMENTO .:"), FRACEPESPECIAL), 2, 0);
        l->addWidget(TXTCOMPLEMENTO, 2, 1, 1, 3);
    }
    // Hidden from the start because the kind decides which one applies; CMBTIPOCEP_Click shows the
    // matching frame.
    for (QGroupBox *f : {FRALADO_PAR, FRALADO_IMPAR, FRANUMERO, FRACEPESPECIAL}) f->hide();
    g->addWidget(FRALADO_PAR, 7, 0, 1, 4);
    g->addWidget(FRALADO_IMPAR, 8, 0, 1, 4);
    g->addWidget(FRANUMERO, 9, 0, 1, 4);
    g->addWidget(FRACEPESPECIAL, 10, 0, 1, 4);
    // The cast is unchecked, so the screen must already have its vertical layout when this is
    // called.
    static_cast<QVBoxLayout *>(layout())->addWidget(FRADADOS);

    // The record has a cascade of its own, apart from that of the search, so choosing a state in
    // one does not disturb the other's codes.
    m_cascata = new CascataEndereco(CMBESTADO, CMBCIDADE, CMBBAIRRO, this);
    // The cascade runs its own step first; the screen then shows the next
    // box and copies the codes.
    connect(m_cascata, &CascataEndereco::estadoEscolhido, this, [this] { CMBESTADO_Click(); });
    connect(m_cascata, &CascataEndereco::cidadeEscolhida, this, [this] { CMBCIDADE_Click(); });
    connect(m_cascata, &CascataEndereco::bairroEscolhido, this, [this] { CMBBAIRRO_Click(); });
    // These three combos react to activated, which the user's choice sends and setEditText does
    // not. Showing a record in MOSTRAR_DADOS therefore does not run their handlers, and the codes
    // must be set there directly.
    connect(CMBLOGRADOURO, &QComboBox::activated, this, [this](int) { CMBLOGRADOURO_Click(); });
    connect(CMBCOMPLEMENTO, &QComboBox::activated, this, [this](int) { CMBCOMPLEMENTO_Click(); });
    connect(CMBTIPOCEP, &QComboBox::activated, this, [this](int) { CMBTIPOCEP_Click(); });
    connect(BTBAIRRO, &QPushButton::clicked, this, [this] { BTBAIRRO_Click(); });
    // Enter and the loss of focus of the boxes reach eventFilter through
    // the screen's key preview, which sees every event of the program.
}

// Routes Enter and the loss of focus to the routine of the box concerned. Enter is swallowed once
// handled, so the same key press does not go on to the box or to the base screen. The help label's
// resize and the loss of focus are passed on, since Qt's own handling is still needed.
bool SIS_FRMCEP::eventFilter(QObject *o, QEvent *e) {
    if (o == LBLAJUDA && e->type() == QEvent::Resize) reservarAjuda();
    if (o == MSKCEP && ehEnter(e)) {
        MSKCEP_Enter();
        return true;
    }
    if (o == MSKCEP && e->type() == QEvent::FocusOut) {
        // A message box or a list taking the focus is not the user leaving
        // the box: the box's own messages would otherwise run it again.
        const Qt::FocusReason r = static_cast<QFocusEvent *>(e)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) MSKCEP_LostFocus();
    }
    if (o == MSKCEPCST && ehEnter(e)) {
        MSKCEPCST_Enter();
        return true;
    }
    if (o == TXTENDERECO && ehEnter(e)) {
        TXTENDERECO_Enter();
        return true;
    }
    return Tela::eventFilter(o, e);
}

// ---- Display ------------------------------------------------------------------------

void SIS_FRMCEP::MOSTRAR_DADOS() {
    tratar("S-0134-00012", "MOSTRAR_DADOS", [this] {
        // What a later alteration compares with, read first: a change saved
        // between the two reads is then shown, and stands unless the user changes it.
        m_lido = carregarCepRegistro(banco(QStringLiteral("KORVANDE")), LBLIDcep.toLongLong());
        const auto lido = lerEnderecoCep(LBLIDcep);
        // When the key finds no record the boxes keep what they showed.
        if (!lido) return;
        const EnderecoCepLido &e = *lido;
        // The boxes go in as pointers, together with the addresses of the neighbourhood and
        // street-kind strings, so one call fills both the visible texts and those two codes. The
        // remaining codes are copied below.
        mostrarEnderecoCep({MSKCEP, LBLPAIS, LBLUF, CMBESTADO, CMBCIDADE, CMBBAIRRO, &LBLCODBAIRRO, LBLREGIAOCID,
                            &LBLCLG, CMBLOGRADOURO, TXTENDERECO},
                           e);
        LBLIDtCEP = e.IDtCEP;
        CMBTIPOCEP->setEditText(e.IDtCEP.isEmpty() ? QString() : e.TIPO_CEP);
        // The state and city codes as well, so that a change can choose
        // another neighbourhood of the same city.
        LBLCUF = e.cUF;
        LBLCMUN = e.cMun;
        LBLCPAIS = e.cPAIS;
        // Two kinds have detail boxes to fill: 5 its user, number and complement, 6 its number
        // range. For the other kinds these boxes are left alone, and detalheDaTela does not read
        // them.
        if (e.IDtCEP == QLatin1String("5")) {
            TXTUSUARIO->setText(e.USUARIO);
            TXTNUMERO->setText(e.NUMERO);
            CMBCOMPLEMENTO->setEditText(e.NOME_CCE);
            LBLCCE = e.CCE;
            TXTCOMPLEMENTO->setText(e.COMPLEMENTO);
        } else if (e.IDtCEP == QLatin1String("6")) {
            // The names read the wrong way round at first sight: NR_MAIORQ is the bound the
            // numbers are greater than, so it is the initial number, and NR_MENORQ is the final
            // one. A row with 100 and 500 shows 100 as initial and 500 as final.
            TXTNRI->setText(e.NR_MAIORQ);
            TXTNRF->setText(e.NR_MENORQ);
        }
        mostrarHomologacao(CHKHOMOLOGADO, e.SIT_REG, e.SIT_REG.isEmpty());
        // Must follow the copying of the codes above; run earlier, it would hand the cascade those
        // of the record shown before.
        sincronizarCascata();
        // What an alteration compares with to find the user's changes.
        auto mostrar = [](LinhaCarregada &l, const QMap<QString, QVariant> &v) {
            for (auto it = v.cbegin(); it != v.cend(); ++it) l.mostrados.insert(it.key(), it.value());
        };
        // The values are read back from the screen through the same registroCep that the save
        // uses. Whatever a box does to a text on display is then the same on both sides and does
        // not count as a change by the user. For this reason it has to come after every box is
        // filled.
        mostrar(m_lido.cep, colunasCep(registroCep()));
        const QMap<QString, QVariant> detalhe = detalheDaTela();
        // The detail values of the displayed kind are noted in all three detail rows; for a kind
        // without a detail the map is empty and nothing is added.
        for (LinhaCarregada *l : {&m_lido.lado, &m_lido.faixa, &m_lido.grandeUsuario}) mostrar(*l, detalhe);
    });
}

// The cascade works on its own copy of the codes: the display and the
// clearing set them on the screen and hand them over.
void SIS_FRMCEP::sincronizarCascata() {
    m_cascata->LBLCUF = LBLCUF;
    m_cascata->LBLUF = LBLUF->text();
    m_cascata->LBLCMUN = LBLCMUN;
    m_cascata->LBLCODBAIRRO = LBLCODBAIRRO;
}

// ---- Checks --------------------------------------------------------------------------

void SIS_FRMCEP::CONSISTE() {
    // Checks the screen for the current mode and answers through FLAG_CONSISTE: empty means go on,
    // "VER" means stop. The flag is cleared first, so a refusal from an earlier attempt does not
    // block this one. Callers must set LBLPROCESSO beforehand, as it chooses the checks, and read
    // the flag straight after.
    tratar("S-0134-00007", "CONSISTE", [this] {
        FLAG_CONSISTE.clear();
        const QString &m = LBLPROCESSO;
        const bool incluir = m == QLatin1String("INCLUIR");
        if (incluir || m == QLatin1String("ALTERAR")) {
            // The user is sent to the field: the focus goes into it, or an
            // address combo moves to the head of the tab order, the focus
            // staying where it was.
            auto falha = [this](const char *texto, QWidget *campo, bool primeiro = false) {
                MsgBox(QString::fromUtf8(texto), Botoes::Ok, Icone::Informacao, QString::fromUtf8(TITULO_ATENCAO));
                FLAG_CONSISTE = QStringLiteral("VER");
                if (primeiro)
                    primeiroNaOrdem(campo);
                else
                    campo->setFocus();
            };
            if (MSKCEP->Text() == QLatin1String(VAZIO)) return falha("FAVOR INFORMAR O CEP!", MSKCEP);
            if (CMBESTADO->currentText().isEmpty() && LBLCUF.isEmpty())
                return falha("FAVOR INFORMAR O ESTADO!", CMBESTADO, true);
            // An include needs the city's code. An alteration also accepts a city shown by text
            // alone: with an empty code and "CAMPINAS" in the box the first is refused and the
            // second passes. The street kind below follows the same rule.
            if (LBLCMUN.isEmpty() && (incluir || CMBCIDADE->currentText().isEmpty()))
                return falha("FAVOR INFORMAR A CIDADE!", CMBCIDADE, true);
            // The neighbourhood must have its code in both modes, whatever the box shows. The
            // handlers that empty the code after a new state or city rely on this to make the user
            // choose again.
            if (LBLCODBAIRRO.isEmpty()) return falha("FAVOR INFORMAR O BAIRRO!", CMBBAIRRO, true);
            if (LBLCLG.isEmpty() && (incluir || CMBLOGRADOURO->currentText().isEmpty()))
                return falha("FAVOR INFORMAR O LOGRADOURO!", CMBLOGRADOURO);
            if (TXTENDERECO->text().isEmpty()) return falha("FAVOR INFORMAR O ENDEREÇO!", TXTENDERECO);
            // Run last, when the fields above are known to be filled, and for a new code only. A
            // kind not yet chosen arrives here as 0, since toInt gives 0 for an empty text.
            if (incluir &&
                !VALIDAR_CEP_CADASTRO(LBLPSE.toInt(), LBLIDtCEP.toInt(), LBLCMUN.toInt(), LBLCODBAIRRO.toInt(),
                                      LBLCLG.toInt(), MSKCEP->Text(), TXTENDERECO->text()))
                FLAG_CONSISTE = QStringLiteral("VER");
        } else if (m == QLatin1String("SEL")) {
            // In this mode the code checked is the one in the search box, MSKCEPCST, not the
            // record's MSKCEP.
            if (!VERIFICAR_CEP_EXISTENTE(MSKCEPCST->Text(), LBLPSE.toInt())) FLAG_CONSISTE = QStringLiteral("VER");
        } else if (m == QLatin1String("EXCLUIR")) {
            if (!VERIFICAR_EXCLUSAO_CEP(LBLIDcep.toInt())) FLAG_CONSISTE = QStringLiteral("VER");
        }
    });
}

// ---- Save -------------------------------------------------------------------------------

void SIS_FRMCEP::BtSalvar_Click() {
    tratar("S-0134-00103", "BtSalvar_Click", [this] {
        // CONSISTE returns nothing, so its flag must be read before any writing starts.
        CONSISTE();
        if (FLAG_CONSISTE == QLatin1String("VER")) return;
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        // The code and its detail row are written together or not at all.
        // One transaction, made again whole from the screen when a deadlock
        // undid it (an include takes its new key again).
        if (LBLPSE == QLatin1String("16")) {
            // The body may run more than once, so it takes everything from the screen and keeps
            // nothing between attempts. The order matters: gravarCep puts the new key in LBLIDcep
            // and gravarDetalhe reads it from there. A repeated attempt overwrites the key of the
            // one undone.
            emTransacao(c, [&] {
                gravarCep(c);
                gravarDetalhe(c);
            });
        } else {
            // An alteration writes only what the user changed; refused (another
            // station changed the same since), the code is shown as it now stands.
            const bool feito = gravarOuRecarregar(
                [&] {
                    emTransacao(c, [&] {
                        // The refusal is caught inside tratar and thrown again outside it. It thus
                        // passes by the routine's error handling and leaves the transaction body
                        // as an exception, which gravarOuRecarregar is there to receive.
                        bool recusada = false;
                        tratar("S-0134-00026", "GRAVAR_ZTR_CEP", [&] {
                            try {
                                alterarCep(c, m_lido, registroCep(), detalheDaTela());
                            } catch (const AlteracaoRecusada &) {
                                recusada = true;
                            }
                        });
                        if (recusada) throw AlteracaoRecusada({});
                    });
                },
                [&] {
                    // The record is read again in display mode, which also renews m_lido, so the
                    // next save compares with the values now stored. The mode then goes back to
                    // "ALTERAR" and the user can carry on with the change.
                    LBLPROCESSO = QStringLiteral("SEL");
                    MOSTRAR_DADOS();
                    LBLPROCESSO = QStringLiteral("ALTERAR");
                });
            // After a refusal the screen stays open on the reloaded record, and the result fields
            // below are not set.
            if (!feito) return;
        }
        // Reached when the include or the alteration has been written. The result is set before
        // BTCANCELAR_Click, through which a finished save leaves the record just as a cancelled
        // one does.
        RETORNO_CEP = QStringLiteral("OK");
        CEP_CONFIRMADO.clear();
        CEP_LOCALIZADO.clear();
        BTCANCELAR_Click();
    });
}

// Gathers the record from the codes in the strings and the texts in the boxes. It serves both the
// save and the snapshot in MOSTRAR_DADOS; a field converted differently for one of them would look
// like a change made by the user.
CepRegistro SIS_FRMCEP::registroCep() const {
    return CepRegistro{LBLIDtCEP, MSKCEP->Text(), LBLCODBAIRRO, LBLCLG, TXTENDERECO->text(),
                       CHKHOMOLOGADO->isChecked() ? QStringLiteral("U") : QStringLiteral("E")};
}

// A new code (an alteration goes through alterarCep).
void SIS_FRMCEP::gravarCep(Conexao &c) {
    tratar("S-0134-00026", "GRAVAR_ZTR_CEP", [&] {
        // The key is kept on the screen because gravarDetalhe ties its row to it within the same
        // transaction.
        LBLIDcep = QString::number(inserirCep(c, registroCep()));
    });
}

// Gives the detail columns for the chosen kind as they would be stored: a side for kind 2, a
// number range for 6, a large user for 5. Any other kind, 3 included, gives an empty map. It must
// choose by kind as gravarDetalhe does, since one serves alterations and the other includes.
QMap<QString, QVariant> SIS_FRMCEP::detalheDaTela() const {
    const QString sit = CHKHOMOLOGADO->isChecked() ? QStringLiteral("U") : QStringLiteral("E");
    const QString &k = LBLIDtCEP;
    if (k == QLatin1String("2")) return colunasCepLado(sit);
    if (k == QLatin1String("6")) return colunasCepFaixa(TXTNRI->text(), TXTNRF->text(), sit);
    if (k == QLatin1String("5"))
        return colunasCepGrandeUsuario(TXTUSUARIO->text(), TXTNUMERO->text(), TXTCOMPLEMENTO->text(), LBLCCE, sit);
    return {};
}

// The detail row of the kind: the rows of the code are written again, so
// that a change of kind leaves only the new kind's row.
void SIS_FRMCEP::gravarDetalhe(Conexao &c) {
    // Read after gravarCep has run; before that the string does not yet hold the new code's key.
    const qint64 id = LBLIDcep.toLongLong();
    const QString sit = CHKHOMOLOGADO->isChecked() ? QStringLiteral("U") : QStringLiteral("E");
    const QString &k = LBLIDtCEP;
    if (LBLPSE != QLatin1String("16")) apagarDetalhesCep(c, id);
    // The even side's code records its side; the odd side's keeps none.
    if (k == QLatin1String("2")) {
        tratar("S-0134-00055", "GRAVAR_CEP_LADO", [&] { gravarCepLado(c, id, sit); });
    } else if (k == QLatin1String("6")) {
        tratar("S-0134-00054", "GRAVAR_CEPFAIXANR", [&] { gravarCepFaixa(c, id, TXTNRI->text(), TXTNRF->text(), sit); });
    } else if (k == QLatin1String("5")) {
        tratar("S-0134-00052", "GRAVAR_CEP_GDUSER", [&] {
            gravarCepGrandeUsuario(c, id, TXTUSUARIO->text(), TXTNUMERO->text(), TXTCOMPLEMENTO->text(), LBLCCE, sit);
        });
    }
}

// ---- Deletion -----------------------------------------------------------------------------

void SIS_FRMCEP::BtExcluir_Click() {
    tratar("S-0134-00105", "BtExcluir_Click", [this] {
        // Set ahead of CONSISTE, which picks the deletion check by this word.
        LBLPROCESSO = QStringLiteral("EXCLUIR");
        if (MsgBox(QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE CEP ?"), Botoes::SimNao, Icone::Nenhum,
                   QStringLiteral("ATENÇÃO !")) != Resposta::Sim)
            return;
        CONSISTE();
        if (FLAG_CONSISTE == QLatin1String("VER")) return;
        // The key is taken from the string, so this has to come before BTCANCELAR_Click closes the
        // record.
        excluirCep(banco(QStringLiteral("KORVANDE")), LBLIDcep.toLongLong());
        BTCANCELAR_Click();
    });
}

// ---- Postal-code boxes ----------------------------------------------------------------------

void SIS_FRMCEP::esvaziarCep() {
    // Refusing a typed code both empties the box and marks the check as failed. The mark does not
    // last: CONSISTE clears it at its next run, and the emptied box is then what stops the save.
    FLAG_CONSISTE = QStringLiteral("VER");
    MSKCEP->setMaskText(QString());
}

void SIS_FRMCEP::MSKCEP_Enter() {
    tratar("S-0134-00029", "MSKCEP_KeyPress", [this] {
        // The kind comes first because it decides whether a code may repeat, as MSKCEP_LostFocus
        // shows for kind 4.
        if (LBLIDtCEP.isEmpty()) {
            MsgBox(QStringLiteral("POR FAVOR INFORME PRIMEIRO O TIPO DE CEP"));
            esvaziarCep();
            return;
        }
        // A code that passes changes nothing here: it is looked up (and
        // imported when the local tables lack it) when the box is left.
        if (!VERIFICAR_CEP_EXISTENTE(MSKCEP->Text(), LBLPSE.toInt())) esvaziarCep();
    });
}

void SIS_FRMCEP::MSKCEP_LostFocus() {
    tratar("S-0134-00030", "MSKCEP_LostFocus", [this] {
        // Only an include looks the code up. In an alteration the record would find itself and be
        // refused as a duplicate.
        if (!MSKCEP->isEnabled() || !FRADADOS->isEnabled() || LBLPROCESSO != QLatin1String("INCLUIR")) return;
        const QString cepTexto = MSKCEP->Text();
        if (cepTexto == QLatin1String(VAZIO)) return;
        if (LBLIDtCEP.isEmpty()) {
            MsgBox(QStringLiteral("POR FAVOR INFORME PRIMEIRO O TIPO DE CEP"));
            esvaziarCep();
            return;
        }
        // Looks the code up in the local table, with 0 meaning not found. Four outcomes follow:
        // found with a kind other than 4 is a duplicate; found with kind 4 goes to a further
        // check; not found and not imported is left for the user to fill in; imported sends the
        // user to the search.
        const qint32 id = BUSCAR_CODIGO(cepTexto, QStringLiteral("ZTR_CEP"), QStringLiteral("CEP"), QStringLiteral("IDcep"));
        LBLIDcep = QString::number(id);
        if (id != 0 && LBLIDtCEP != QLatin1String("4")) {
            MsgBox(QStringLiteral("ESTE CEP JA POSSUI CADASTRO ,POR FAVOR VERIFICAR O CEP DIGITADO >> ERRO 10 << "
                                  "-INFORMAÇÃO DE AJUDA-TENTATIVA DE GERAR UM REGISTRO JA EXISTENTE"),
                   Botoes::Ok, Icone::Informacao);
            esvaziarCep();
        } else if (id != 0) {
            // A city-wide code may repeat.
            if (!VERIFICAR_CEP_EXISTENTE(cepTexto, LBLPSE.toInt())) esvaziarCep();
        } else if (!cep::importarCep(cepTexto)) {
            // LBLIDcep holds "0" from the lookup above; it is emptied so that the new record does
            // not carry a key that belongs to nothing.
            LBLIDcep.clear();  // registered by hand
        } else {
            // The import has just created the row, so the same lookup that gave 0 is repeated to
            // get its key.
            LBLIDcep = QString::number(
                BUSCAR_CODIGO(cepTexto, QStringLiteral("ZTR_CEP"), QStringLiteral("CEP"), QStringLiteral("IDcep")));
            MsgBox(QStringLiteral("O CEP INFORMADO JA FOI TRANSFERIDO DA BASE DE DADOS DO CEP PARA A BASE ATUAL ,POR "
                                  "FAVOR VERIFIQUE O CEP NA CONSULTA "));
            // The code now exists, so going on with the include would register it twice; the box
            // is emptied and the message points to the search.
            esvaziarCep();
        }
    });
}

void SIS_FRMCEP::MSKCEPCST_Enter() {
    tratar("S-0134-00028", "MSKCEPCST_KeyPress", [this] {
        // The mode word changes, the screen is not laid out again: the
        // search frame stays on the screen.
        LBLPROCESSO = QStringLiteral("SEL");
        // With the mode word just set to "SEL", the check takes the branch that looks at
        // MSKCEPCST, and the search runs only if that code is accepted.
        CONSISTE();
        if (FLAG_CONSISTE != QLatin1String("VER")) CARREGAR_GRIDCEP();
    });
}

void SIS_FRMCEP::TXTENDERECO_Enter() {
    tratar("S-0134-00031", "TXTENDERECO_KeyPress", [this] {
        // The test is on the displayed text, so this literal must stay equal to the combo's item,
        // character by character.
        if (CMBSEL->currentText() != QLatin1String("CCEP-CONSULTAR CEP")) return;
        if (LBLPROCESSO != QLatin1String("INCLUIR") && LBLPROCESSO != QLatin1String("ALTERAR")) return;
        if (TXTENDERECO->text().isEmpty()) return;
        const qint32 id = BUSCAR_CODIGO(TXTENDERECO->text(), QStringLiteral("ZTR_CEP"), QStringLiteral("ENDERECO"),
                                        QStringLiteral("IDcep"));
        // No record has this address, so the user simply goes on typing the new one.
        if (id == 0) return;
        // The street's code, shown read-only.
        LBLIDcep = QString::number(id);
        // The change of mode ends the include or alteration under way: the screen restarts to
        // display the record found. The key above has to be set first.
        LBLPROCESSO = QStringLiteral("SEL");
        INICIAR_TELA();
    });
}

// ---- Cascade of the record ---------------------------------------------------------------

void SIS_FRMCEP::CMBESTADO_Click() {
    tratar("S-0134-00014", "CMBESTADO_Click", [this] {
        // The cascade has finished its own step when this runs, so its codes are already those of
        // the new state.
        LBLCUF = m_cascata->LBLCUF;
        LBLUF->setText(m_cascata->LBLUF);
        LBLMCIDADE->show();
        CMBCIDADE->show();
        CMBBAIRRO->setEditText(QString());
        // The neighbourhood and its region depend on a city, so they stay out of sight until
        // CMBCIDADE_Click and CMBBAIRRO_Click show them again.
        for (QWidget *w : {static_cast<QWidget *>(BTBAIRRO), static_cast<QWidget *>(CMBBAIRRO),
                           static_cast<QWidget *>(LBLMREGIAO), static_cast<QWidget *>(LBLREGIAOCID)})
            w->hide();
        // Emptying the codes, and not just the texts, is what counts: CONSISTE and registroCep
        // read the strings, and the old neighbourhood would otherwise be saved under the new
        // state.
        LBLCODBAIRRO.clear();
        LBLCMUN.clear();
        LBLREGIAOCID->clear();
    });
}

void SIS_FRMCEP::CMBCIDADE_Click() {
    tratar("S-0134-00013", "CMBCIDADE_Click", [this] {
        LBLCMUN = m_cascata->LBLCMUN;
        LBLCUF = m_cascata->LBLCUF;
        // The former city's neighbourhood is dropped, so CONSISTE refuses the save until one of
        // this city is chosen.
        LBLCODBAIRRO.clear();
        LBLREGIAOCID->clear();
        LBLMREGIAO->hide();
        LBLREGIAOCID->hide();
        CMBBAIRRO->show();
        BTBAIRRO->show();
    });
}

void SIS_FRMCEP::CMBBAIRRO_Click() {
    tratar("S-0134-00012", "CMBBAIRRO_Click", [this] {
        LBLCODBAIRRO = m_cascata->LBLCODBAIRRO;
        // The region comes with the chosen neighbourhood from the cascade and is shown for
        // information; registroCep does not include it.
        LBLREGIAOCID->setText(m_cascata->REGIAO);
        LBLMREGIAO->show();
        LBLREGIAOCID->show();
        TXTENDERECO->setFocus();
    });
}

void SIS_FRMCEP::CMBLOGRADOURO_Click() {
    tratar("S-0134-00016", "CMBLOGRADOURO_Click", [this] {
        // Choosing an empty item keeps the code chosen before instead of looking up an empty name.
        if (CMBLOGRADOURO->currentText().isEmpty()) return;
        LBLCLG = QString::number(BUSCAR_CODIGO(CMBLOGRADOURO->currentText(), QStringLiteral("ZTR_LOGRADOURO"),
                                               QStringLiteral("LOGRADOURO"), QStringLiteral("CLG")));
    });
}

void SIS_FRMCEP::CMBCOMPLEMENTO_Click() {
    tratar("S-0134-00038", "CMBCOMPLEMENTO_Click", [this] {
        if (CMBCOMPLEMENTO->currentText().isEmpty()) return;
        // The kind "S/COMPLEMENTO" has no text to type, so its box is hidden. Its code is still
        // looked up below, because the kind itself is stored with the detail row.
        TXTCOMPLEMENTO->setVisible(CMBCOMPLEMENTO->currentText() != QLatin1String("S/COMPLEMENTO"));
        LBLCCE = QString::number(BUSCAR_CODIGO(CMBCOMPLEMENTO->currentText(), QStringLiteral("ZTR_COMPLEMENTO"),
                                               QStringLiteral("NOME_CCE"), QStringLiteral("CCE")));
    });
}

void SIS_FRMCEP::BTBAIRRO_Click() {
    tratar("S-0134-00006", "BTBAIRRO_Click", [this] {
        // The city, the calling form and the current mode are noted before the other screen opens,
        // as they describe the state at the moment of the call.
        RESULTADO_CEP.CIDADE = CMBCIDADE->currentText();
        TELA_CHAMADORA = LBLFORMULARIO;
        MODO_TELA_SALVO = LBLPROCESSO;
        // The register includes a neighbourhood in this screen's state and
        // city (localDoCep) and refills the list after its save (mostrarBairros).
        abrirTela(QStringLiteral("SIS_SUBFRMCADASTRO_BAIRRO"));
    });
}

// Read from the screen at each call, so the answer follows the current choice. Codes and texts go
// together, and a code is empty while its choice has not been made.
OrigemCepBairro::Local SIS_FRMCEP::localDoCep() const {
    return Local{CMBESTADO->currentText(), LBLUF->text(), LBLCUF, CMBCIDADE->currentText(), LBLCMUN};
}

void SIS_FRMCEP::mostrarBairros(const QStringList &bairros) {
    // Outside an include or alteration the record is not being edited, and refilling the list
    // would wipe the neighbourhood on display.
    if (LBLPROCESSO != QLatin1String("INCLUIR") && LBLPROCESSO != QLatin1String("ALTERAR")) return;
    // The new neighbourhood is in the list but not chosen.
    CMBBAIRRO->clear();
    CMBBAIRRO->addItems(bairros);
    // Filling an empty combo makes its first item current, so the choice is removed again after
    // the items are added.
    CMBBAIRRO->setCurrentIndex(-1);
    CMBBAIRRO->setEditText(QString());
    CMBBAIRRO->show();
    // The box emptied, so is its code: a neighbourhood chosen before the
    // button would otherwise be saved while the box shows none.
    LBLCODBAIRRO.clear();
    // The cascade's copy goes as well, or the two would disagree about which neighbourhood is
    // chosen.
    m_cascata->LBLCODBAIRRO.clear();
    LBLREGIAOCID->clear();
}

// ---- Kinds ------------------------------------------------------------------------------------

void SIS_FRMCEP::CMBTIPOCEP_Click() {
    tratar("S-0134-00051", "CMBTIPOCEP_Click", [this] {
        if (CMBTIPOCEP->currentText().isEmpty()) return;
        // The number found here steers the rest of the record: the repetition rule in
        // MSKCEP_LostFocus, the detail columns and the detail row written on save.
        LBLIDtCEP = QString::number(BUSCAR_CODIGO(CMBTIPOCEP->currentText(), QStringLiteral("ZTR_CEP_IDTIPO"),
                                                  QStringLiteral("TIPO_CEP"), QStringLiteral("IDtCEP")));
        // All four are hidden before one is shown, so a change from kind 5 to 6 leaves just the
        // number range visible. A kind without a frame, such as 4, ends with none.
        for (QGroupBox *f : {FRACEPESPECIAL, FRANUMERO, FRALADO_IMPAR, FRALADO_PAR}) f->hide();
        if (LBLIDtCEP == QLatin1String("2"))
            FRALADO_PAR->show();
        else if (LBLIDtCEP == QLatin1String("3"))
            FRALADO_IMPAR->show();
        else if (LBLIDtCEP == QLatin1String("5"))
            FRACEPESPECIAL->show();
        else if (LBLIDtCEP == QLatin1String("6"))
            FRANUMERO->show();
    });
}

}  // namespace korv
