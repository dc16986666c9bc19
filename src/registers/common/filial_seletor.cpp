/*
 * Lets the user pick a branch, a head office, or a head office with its branches, and passes the
 * choice to the screen that opened this one. The caller leaves its head office in a static slot
 * before constructing the form; the load empties that slot into the labels, which then filter each
 * query. The three radio handlers and the combo handler keep LBLCRS, the chosen key, in step with
 * what is displayed, and show the confirm button once there is something to confirm. Confirmation
 * packs the labels into one structure, looks the receiver up by the caller's name and unloads the
 * form.
 */
#include "registers/common/filial_seletor.h"
#include "registers/common/filial_seletor_dados.h"

#include "core/banco.h"
#include "core/entidades.h"
#include "core/catalogo.h"
#include "core/combos.h"
#include "platform/dialogs.h"
#include "registers/common/apoio.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

namespace korv {

namespace {
const QString KORVANDE = QStringLiteral("KORVANDE");
const QString MATRIZ = QStringLiteral(" - MATRIZ");
const QString MATRIZ_E_FILIAIS = QStringLiteral(" - MATRIZ E FILIAIS");

// The slot between caller and form: one per process, created on first use, so it holds a single
// pending hand-over and a second one replaces the first.
MatrizFilial &entrada() {
    static MatrizFilial m;
    return m;
}

// The head-office key the statements filter by: an empty key filters
// nothing; any other, "0" included, is compared as it stands.
QVariant chaveMatriz(const QString &cmz) {
    // A QVariant can be null and still valid when it carries a type. The queries test isValid() to
    // decide whether to filter, so any null is turned into an invalid value here.
    const QVariant v = apoio::chaveOuNulo(cmz);
    return v.isNull() ? QVariant() : v;
}
}  // namespace

// Must be called before the form is constructed, since the constructor itself runs the load that
// reads the slot.
void SIS_SUBFRMFILIAL::definirEntrada(const MatrizFilial &m) { entrada() = m; }

SIS_SUBFRMFILIAL::SIS_SUBFRMFILIAL() {
    setObjectName(QStringLiteral("SIS_SUBFRMFILIAL"));
    setWindowTitle(QStringLiteral("FILIAL"));
    CMBSEL->hide();

    auto *raiz = new QVBoxLayout(this);
    LBLTITULO = new QLabel(this);
    LBLTITULO->setObjectName(QStringLiteral("LBLSELECAO"));
    raiz->addWidget(LBLTITULO);

    FRAFILIAL = new QGroupBox(this);
    FRAFILIAL->setObjectName(QStringLiteral("FRAFILIAL"));
    auto *vf = new QVBoxLayout(FRAFILIAL);
    auto *ho = new QHBoxLayout;
    OPTMATRIZ = new QRadioButton(QStringLiteral("MATRIZ"), FRAFILIAL);
    OPTMATRIZ->setObjectName(QStringLiteral("OPTMATRIZ"));
    OPTFILIAL = new QRadioButton(QStringLiteral("FILIAL"), FRAFILIAL);
    OPTFILIAL->setObjectName(QStringLiteral("OPTFILIAL"));
    OPTMATRIZFILIAL = new QRadioButton(QStringLiteral("MATRIZ E FILIAIS"), FRAFILIAL);
    OPTMATRIZFILIAL->setObjectName(QStringLiteral("OPTMATRIZFILIAL"));
    ho->addWidget(OPTMATRIZ);
    ho->addWidget(OPTFILIAL);
    ho->addWidget(OPTMATRIZFILIAL);
    vf->addLayout(ho);
    CMBRAZAO = new QComboBox(FRAFILIAL);
    CMBRAZAO->setObjectName(QStringLiteral("CMBRAZAO"));
    CMBRAZAO->setEditable(true);
    CMBRAZAO->setInsertPolicy(QComboBox::NoInsert);  // typing adds nothing to the list
    vf->addWidget(CMBRAZAO);
    raiz->addWidget(FRAFILIAL);

    auto *hb = new QHBoxLayout;
    BtConfirma = new QPushButton(QStringLiteral("Confirmar"), this);
    BtConfirma->setObjectName(QStringLiteral("BtConfirma"));
    BtConfirma->setToolTip(QStringLiteral("Carrega o Cliente Selecionado"));
    BtCancela = new QPushButton(QStringLiteral("Cancelar"), this);
    BtCancela->setObjectName(QStringLiteral("BtCancela"));
    BtCancela->setToolTip(QStringLiteral("Cancela a Operação Selecionada"));
    for (auto *b : {BtConfirma, BtCancela}) {
        b->setAutoDefault(false);
        hb->addWidget(b);
    }
    raiz->addLayout(hb);

    // The clicked signal comes from the user's action and not from setChecked(), so code that
    // selects an option has to call its handler itself.
    connect(OPTFILIAL, &QRadioButton::clicked, this, [this] { OPTFILIAL_Click(); });
    connect(OPTMATRIZ, &QRadioButton::clicked, this, [this] { OPTMATRIZ_Click(); });
    connect(OPTMATRIZFILIAL, &QRadioButton::clicked, this, [this] { OPTMATRIZFILIAL_Click(); });
    // Only a name picked from the list is looked up: Enter on a typed name
    // (which Qt's combo would take as a pick) looks nothing up.
    escolhaSoPelaLista(CMBRAZAO);
    // The activated signal is emitted for a user's choice, not when code changes the index, so
    // filling or resetting the list starts no lookup.
    connect(CMBRAZAO, &QComboBox::activated, this, [this](int) { CMBRAZAO_Click(); });
    connect(BtConfirma, &QPushButton::clicked, this, [this] { BtConfirma_Click(); });
    connect(BtCancela, &QPushButton::clicked, this, [this] { BtCancela_Click(); });

    // Comes last because the load writes to the title, the combo and the buttons, which must exist
    // by then.
    Form_Load();
}

void SIS_SUBFRMFILIAL::Form_Load() {
    tratar("S-0184-00000", "Form_Load", [&] {
        TELA_ATUAL = QStringLiteral("SUBRAZAOFILIAL");
        // The caller's name is kept from the moment of loading; BtConfirma_Click uses it to find
        // the receiver.
        LBLOUTROFORM = TELA_CHAMADORA;
        MODO_TELA_ORIGEM = MODO_TELA_SALVO;
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

// The order matters: the labels are filled first, because the branch list loaded by
// OPTFILIAL_Click depends on LBLIDtRS and LBLCMZ.
void SIS_SUBFRMFILIAL::INICIAR_TELA() {
    tratar("S-0184-00002", "INICIAR_TELA", [&] {
        IDENTIFICAR_FORMULARIO();
        if (LBLPROCESSO == QLatin1String("INICIAR")) {
            OPTFILIAL->setChecked(true);
            // Called by hand, as checking the button in code does not emit clicked; without it the
            // form would open with an empty list.
            OPTFILIAL_Click();
        }
        MOSTRAR_OBJETOS();
    });
}

void SIS_SUBFRMFILIAL::IDENTIFICAR_FORMULARIO() {
    tratar("S-0184-00001", "IDENTIFICAR_FORMULARIO", [&] {
        LBLCFS = QStringLiteral("184");
        LBLSELECAO = BUSCAR_NOME_PROCEDIMENTO(184);
        LBLTITULO->setText(LBLSELECAO);
        LBLPRC = QString::number(BUSCAR_PRC(LBLSELECAO));
        CARREGAR_DADOS_OUTROFORM();
    });
}

// The caller's head office, as the caller handed it over; consumed by this
// load so that a later opening starts empty unless its caller hands one.
void SIS_SUBFRMFILIAL::CARREGAR_DADOS_OUTROFORM() {
    tratar("S-0184-00006", "INICIAR_TELA", [&] {
        // Taking the value also resets the slot, so running INICIAR_TELA again without a new
        // definirEntrada blanks these three labels.
        const MatrizFilial m = std::exchange(entrada(), MatrizFilial{});
        LBLMATRIZ = m.matriz;
        LBLCMZ = m.cmz;
        LBLIDtRS = m.idtrs;
    });
}

void SIS_SUBFRMFILIAL::MOSTRAR_OBJETOS() {
    tratar("S-0184-00006", "MOSTRAR_OBJETOS", [&] { MOSTRAR_BOTOES(); });
}

void SIS_SUBFRMFILIAL::MOSTRAR_BOTOES() {
    tratar("S-0184-00005", "MOSTRAR_BOTOES", [&] {
        if (LBLPROCESSO == QLatin1String("INICIAR")) {
            // Nothing is chosen at the start, so only cancelling is offered; the handlers bring
            // this button back.
            BtConfirma->hide();
            BtCancela->show();
        }
    });
}

// Table of the list and of the branch lookup.
QString SIS_SUBFRMFILIAL::tabelaLista() const {
    // Text that is not a number converts to 0. An unknown type, or one without branches, gives an
    // empty name, which the callers take as "run no query".
    const EntidadeTipo *e = entidade(LBLIDtRS.toInt());
    return e && e->filiais ? e->tabela : QString();
}

// Table of "MATRIZ E FILIAIS".
QString SIS_SUBFRMFILIAL::tabelaMatriz() const {
    // Type "10" can still list branches, but its head office is not read from the table:
    // OPTMATRIZFILIAL_Click then works with the key it already has.
    return LBLIDtRS == QLatin1String("10") ? QString() : tabelaLista();
}

void SIS_SUBFRMFILIAL::CARREGAR_COMBO() {
    tratar("S-0184-00004", "CARREGAR_COMBO", [&] {
        // The earlier choice is dropped before the list is rebuilt, so its key cannot outlive the
        // item it came from.
        LBLCRS.clear();
        CMBRAZAO->setEnabled(true);
        CMBRAZAO->clear();
        CMBRAZAO->setEditText(QString());
        const QString tabela = tabelaLista();
        if (tabela.isEmpty()) return;
        // The branches of the type, deleted ones too, of the head office when one is known.
        // Each item keeps its row's key: two branches may share a name.
        for (const FilialDaLista &f :
             filiaisDaMatriz(banco(KORVANDE), tabela, apoio::chaveOuNulo(LBLIDtRS), chaveMatriz(LBLCMZ)))
            CMBRAZAO->addItem(f.nome, f.crs);
        // Qt makes the first item added to an empty combo current; index -1 undoes that, so that
        // no branch looks chosen before the user picks one.
        CMBRAZAO->setCurrentIndex(-1);
        CMBRAZAO->setEditText(QString());
    });
}

void SIS_SUBFRMFILIAL::OPTFILIAL_Click() {
    tratar("S-0184-00010", "OPTFILIAL_Click", [&] {
        FRAFILIAL->setTitle(QStringLiteral("SELECIONE A FILIAL"));
        CARREGAR_COMBO();
        CMBRAZAO->setEnabled(true);
        // Hidden until CMBRAZAO_Click finds the picked branch, as reloading the list has discarded
        // any former choice.
        BtConfirma->hide();
        LBLCRS.clear();
    });
}

// Needs no query: name and key are those the caller handed over. A head office named "ALFA" is
// shown as "ALFA - MATRIZ", and that whole text is what confirmation sends as the name.
void SIS_SUBFRMFILIAL::OPTMATRIZ_Click() {
    tratar("S-0184-00011", "OPTMATRIZ_Click", [&] {
        CMBRAZAO->setEditText(LBLMATRIZ + MATRIZ);
        LBLCRS = LBLCMZ;
        CMBRAZAO->setEnabled(false);
        BtConfirma->show();
    });
}

void SIS_SUBFRMFILIAL::OPTMATRIZFILIAL_Click() {
    tratar("S-0184-00012", "OPTMATRIZFILIAL_Click", [&] {
        FRAFILIAL->setTitle(QStringLiteral("MATRIZ E SUAS FILIAIS"));
        const QString tabela = tabelaMatriz();
        if (!tabela.isEmpty()) {
            if (const auto matriz =
                    lerMatriz(banco(KORVANDE), tabela, apoio::chaveOuNulo(LBLIDtRS), chaveMatriz(LBLCMZ))) {
                CMBRAZAO->setEditText(matriz->nome + MATRIZ_E_FILIAIS);
                // A caller that named no head office (a branch not saved
                // yet) takes the key of the one shown, not none.
                if (!chaveMatriz(LBLCMZ).isValid()) LBLCMZ = matriz->crs;
            }
        }
        // Has to follow the lookup, which may just have filled LBLCMZ: with no head office given
        // and one keyed 12 found, both labels end as 12.
        LBLCRS = LBLCMZ;
        CMBRAZAO->setEnabled(false);
        BtConfirma->show();
    });
}

void SIS_SUBFRMFILIAL::CMBRAZAO_Click() {
    tratar("S-0184-00005", "CMBRAZAO_Click", [&] {
        const QString nome = CMBRAZAO->currentText();
        if (nome.isEmpty()) return;
        const QString tabela = tabelaLista();
        if (tabela.isEmpty()) return;
        // The item's own key is passed beside the name and takes precedence when valid, so two
        // branches sharing a name are told apart.
        const auto filial = lerFilial(banco(KORVANDE), tabela, nome, chaveMatriz(LBLCMZ), codigoDaEscolha(CMBRAZAO));
        if (!filial) {
            MsgBox(QStringLiteral("REGISTRO NÃO LOCALIZADO !"));
            return;
        }
        // The labels change only when a row was found; a failed lookup leaves them as they were.
        // LBLCMZ becomes the head office recorded on the branch, and later list loads filter by
        // it.
        LBLCRS = filial->crs;
        LBLCMZ = filial->cmz;
        LBLCNPJ = filial->cnpj;
        BtConfirma->show();
        BtCancela->show();
    });
}

void SIS_SUBFRMFILIAL::BtConfirma_Click() {
    tratar("S-0184-00004", "BtConfirma_Click", [&] {
        EscolhaFilial e;
        // The branch option is the fallback when neither of the other two buttons is checked.
        e.opcao = OPTMATRIZ->isChecked()         ? OpcaoFilial::Matriz
                  : OPTMATRIZFILIAL->isChecked() ? OpcaoFilial::MatrizEFiliais
                                                 : OpcaoFilial::Filial;
        e.crs = LBLCRS;
        e.cmz = LBLCMZ;
        e.idtrs = LBLIDtRS;
        e.nome = CMBRAZAO->currentText();
        // LBLCNPJ is written only by a branch lookup and may remain from an earlier pick, so it is
        // not sent with the head office options.
        if (e.opcao == OpcaoFilial::Filial) e.cnpj = LBLCNPJ;
        // The caller decides what it writes; a name nothing registered gets nothing.
        if (auto *r = Receptores<ReceptorFilial>::buscar(LBLOUTROFORM)) r->receberFilial(e);
        // Unloading comes after the hand-over, and also happens when no receiver was found.
        descarregar();
    });
}

void SIS_SUBFRMFILIAL::BtCancela_Click() {
    tratar("S-0184-00101", "BtCancela_Click", [&] { descarregar(); });
}

}  // namespace korv
