/*
 * Builds and drives one address panel, for the main, delivery or billing address, found by postal
 * code or typed by hand. Enter in the code box runs enterCep, which finds the row's id, keeps it
 * in LBLIDcep and has MOSTRAR_CEP fill the panel from that id. A stored record is shown by
 * preencherDoRegistro or, for a typed address, by mostrarRegistro. Codes live in strings beside
 * the visible names, and codigosNosRotulos copies four of them to labels. Handlers run their work
 * through the tratar callback, with the routine's code and name for reports.
 */
#include "registers/common/cadastro_endereco.h"

#include "address/endereco_cep.h"
#include "core/banco.h"
#include "core/globais.h"
#include "platform/dialogs.h"
#include "registers/common/apoio.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/common/cadastro_teclas.h"
#include "registers/common/registro_entidade.h"
#include "ui/tela.h"
#include "ui/kit.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace korv {

// True while abrirTelaCep runs from one of these blocks. It is shared by all blocks, so a display
// triggered from inside that screen knows not to open it again.
bool CEP_TELA_ABERTA = false;

namespace {
const char *const MSG_CEP_NAO_LOCALIZADO =
    "CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL ,VERIQUE O CEP NA PAGINA DO CORREIOS E ATUALIZE O CADASTRO -PARA "
    "ACESSAR O CADASTRO TECLE O BOTAO CEP !";
const char *const TEXTO_AJUDA =
    "DIGITE O CEP E TECLE ENTER ,OU SE NÃO DESEJA CADASTRAR O CEP TECLE ENTER OU TECLE O BOTAO CEP E FAÇA A BUSCA DO "
    "ENDEREÇO ";

// A value shown in a sunken panel.
const kit::OpRotulo PAINEL{.moldura = QFrame::Panel, .sombra = QFrame::Sunken, .minLargura = 60};

}  // namespace

// The kind of address sets the object names, and most widgets take the suffix: the number box of a
// delivery address is TXTNUMERO_EE. Not every widget exists in every form: the CNPJ and IE boxes
// are made for delivery and billing, the four code labels for looked-up addresses, and the zip,
// street, district, city and country boxes for typed ones. Code shared by the forms has to test
// before using them.
BlocoEndereco::BlocoEndereco(Tipo tipo, const QString &chamador, QWidget *parent, bool textoLivre)
    : QWidget(parent), m_tipo(tipo), m_chamador(chamador) {
    const QString s = sufixo();
    auto *v = new QVBoxLayout(this);
    auto *linhaCep = new QHBoxLayout;
    // Made in both forms, because limpar writes to it without a test. A typed address just hides
    // it and leaves it out of the layout.
    MSKCEP = new MaskEdBox(this);
    MSKCEP->setMask(QStringLiteral("#####-###"));
    // The code box and its button carry a whole word, as in MSKCEP_ENTREGA, and not the _EE or _EF
    // suffix the other widgets take.
    MSKCEP->setObjectName(tipo == Tipo::Principal ? QStringLiteral("MSKCEP")
                                                  : (tipo == Tipo::Entrega ? QStringLiteral("MSKCEP_ENTREGA")
                                                                           : QStringLiteral("MSKCEP_FATURA")));
    BTCEP = new QPushButton(QStringLiteral("CEP"), this);
    BTCEP->setObjectName(tipo == Tipo::Principal ? QStringLiteral("BTCEP")
                                                 : (tipo == Tipo::Entrega ? QStringLiteral("BTCEP_ENTREGA")
                                                                          : QStringLiteral("BTCEP_FATURA")));
    if (tipo != Tipo::Fatura) BTCEP->setToolTip(QStringLiteral("CEP-CODIGO DO ENDEREÇAMENTO POSTAL"));
    if (textoLivre) {
        // No postal-code lookup for a typed address.
        MSKCEP->hide();
        BTCEP->hide();
    } else {
        linhaCep->addWidget(new QLabel(QStringLiteral("CEP"), this));
        linhaCep->addWidget(MSKCEP);
        linhaCep->addWidget(BTCEP);
        linhaCep->addStretch();
        v->addLayout(linhaCep);
    }

    // The frames under the names of their address: the main one's, or the
    // delivery and billing pages' own.
    const QString quadro = tipo == Tipo::Principal ? QStringLiteral("FRAENDERECO_PRINCIPAL")
                                                   : (tipo == Tipo::Entrega ? QStringLiteral("FRAENDERECO_PRINCIPAL_ENTREGA")
                                                                            : QStringLiteral("FRAENDERECO_PRINCIPAL_FATURA"));
    if (tipo != Tipo::Principal) setObjectName(quadro);
    FRA_AJUDA = new QGroupBox(QStringLiteral("AJUDA"), this);
    FRA_AJUDA->setObjectName(quadro + QStringLiteral("_AJUDA"));
    auto *la = new QVBoxLayout(FRA_AJUDA);
    auto *txt = new QLabel(QString::fromUtf8(TEXTO_AJUDA), FRA_AJUDA);
    txt->setWordWrap(true);
    la->addWidget(txt);
    v->addWidget(FRA_AJUDA);

    FRA_CAD = new QGroupBox(this);
    FRA_CAD->setObjectName(quadro + QStringLiteral("_CAD"));
    auto *g = new QGridLayout(FRA_CAD);
    LBLPAIS = kit::rotulo(FRA_CAD, QStringLiteral("LBLPAIS") + s, {}, PAINEL);
    LBLESTADO = kit::rotulo(FRA_CAD, QStringLiteral("LBLESTADO") + s, {}, PAINEL);
    LBLUF = kit::rotulo(FRA_CAD, QStringLiteral("LBLUF") + s, {}, PAINEL);
    LBLCIDADE = kit::rotulo(FRA_CAD, QStringLiteral("LBLCIDADE") + s, {}, PAINEL);
    LBLBAIRRO = kit::rotulo(FRA_CAD, QStringLiteral("LBLBAIRRO") + s, {}, PAINEL);
    LBLREGIAOCIDADE = kit::rotulo(FRA_CAD, QStringLiteral("LBLREGIAOCIDADE") + s, {}, PAINEL);
    LBLENDERECO = kit::rotulo(FRA_CAD, QStringLiteral("LBLENDERECO") + s, {}, PAINEL);
    int r = 0;
    // Puts a caption in column 0, the widget in column 1 and an optional second one in column 2,
    // then moves r to the next free row.
    auto linha = [&](const QString &cap, const QString &dica, QWidget *w, QWidget *w2 = nullptr) {
        g->addWidget(kit::rotulo(FRA_CAD, nullptr, cap, {.dica = dica}), r, 0);
        // A typed address's single boxes take the complement text's column too.
        g->addWidget(w, r, 1, 1, w2 || !textoLivre ? 1 : 2);
        if (w2) g->addWidget(w2, r, 2);
        ++r;
    };
    if (textoLivre) {
        // These labels stay as hidden children of the frame because limpar clears them in both
        // forms.
        for (QLabel *l : {LBLPAIS, LBLESTADO, LBLUF, LBLCIDADE, LBLBAIRRO, LBLREGIAOCIDADE, LBLENDERECO}) l->hide();
        TXTZIPCODE = kit::caixa(FRA_CAD, "TXTZIPCODE", {.maximo = 10});
        TXTENDERECO = kit::caixa(FRA_CAD, "TXTENDERECO", {.maximo = 60});
        linha(QStringLiteral("ZIP CODE"), QStringLiteral("CODIGO POSTAL DO ENDEREÇO NO EXTERIOR"), TXTZIPCODE);
        linha(QStringLiteral("ENDEREÇO"), QStringLiteral("ENDEREÇO"), TXTENDERECO);
    } else {
        LBLCPAISV = kit::rotulo(FRA_CAD, QStringLiteral("LBLCPAIS") + s, {}, PAINEL);
        LBLCMUNV = kit::rotulo(FRA_CAD, QStringLiteral("LBLCMUN") + s, {}, PAINEL);
        LBLCUFV = kit::rotulo(FRA_CAD, QStringLiteral("LBLCUF") + s, {}, PAINEL);
        LBLCLGV = kit::rotulo(FRA_CAD, QStringLiteral("LBLCLG") + s, {}, PAINEL);
        // The codes are hidden until mostrarCodigos shows them, while codigosNosRotulos keeps
        // their text current in the meantime.
        for (QLabel *l : {LBLCPAISV, LBLCMUNV, LBLCUFV, LBLCLGV}) l->hide();
        linha(QStringLiteral("PAIS"), QStringLiteral("NOME DO PAÍS"), LBLPAIS, LBLCPAISV);
        linha(QStringLiteral("ESTADO"), QStringLiteral("NOME DO ESTADO - UF -UNIDADE FEDERATIVA"), LBLESTADO, LBLUF);
        // linha has already moved on, so the state's row is r - 1. The country took row 0 and the
        // state row 1, r is 2, and the code goes to row 1, column 3.
        g->addWidget(LBLCUFV, r - 1, 3);
        linha(QStringLiteral("CIDADE"), QStringLiteral("NOME DA CIDADE"), LBLCIDADE, LBLCMUNV);
        linha(QStringLiteral("BAIRRO"), QStringLiteral("NOME DO BAIRRO"), LBLBAIRRO);
        linha(QStringLiteral("REGIAO"), QStringLiteral("REGIÃO DA CIDADE"), LBLREGIAOCIDADE);
        linha(QStringLiteral("ENDREÇO"),
              tipo == Tipo::Fatura ? QStringLiteral("LOGRADOURO  ENDEREÇO ") : QStringLiteral("ENDEREÇO"), LBLENDERECO,
              LBLCLGV);
    }
    TXTNUMERO = new QLineEdit(FRA_CAD);
    TXTNUMERO->setObjectName(QStringLiteral("TXTNUMERO") + s);
    TXTNUMERO->setMaxLength(6);
    TXTNUMERO->setToolTip(QStringLiteral("NUMERO DO ENDEREÇO"));
    linha(QStringLiteral("NUMERO .:"), QStringLiteral("NUMERO DO ENDEREÇO"), TXTNUMERO);
    CMBCOMPLEMENTO = new QComboBox(FRA_CAD);
    CMBCOMPLEMENTO->setObjectName(QStringLiteral("CMBCOMPLEMENTO") + s);
    TXTCOMPLEMENTO = new QLineEdit(FRA_CAD);
    TXTCOMPLEMENTO->setObjectName(QStringLiteral("TXTCOMPLEMENTO") + s);
    TXTCOMPLEMENTO->setMaxLength(9);
    linha(QStringLiteral("COMPLEMENTO"), QString(), CMBCOMPLEMENTO, TXTCOMPLEMENTO);
    if (textoLivre) {
        TXTBAIRRO = kit::caixa(FRA_CAD, "TXTBAIRRO", {.maximo = 60});
        TXTCIDADE = kit::caixa(FRA_CAD, "TXTCIDADE", {.maximo = 60});
        CMBPAIS = new QComboBox(FRA_CAD);
        CMBPAIS->setObjectName(QStringLiteral("CMBPAIS"));
        linha(QStringLiteral("BAIRRO"), QStringLiteral("NOME DO BAIRRO"), TXTBAIRRO);
        linha(QStringLiteral("CIDADE"), QStringLiteral("NOME DA CIDADE"), TXTCIDADE);
        linha(QStringLiteral("PAIS"), QStringLiteral("NOME DO PAÍS"), CMBPAIS);
        // activated fires when the user picks an item and not when code sets the text. Showing a
        // record therefore does not run the lookup, and mostrarRegistro sets LBLCPAIS itself.
        ligar(this, CMBPAIS, &QComboBox::activated, this, [this](int) { CMBPAIS_Click(); });
    }
    if (tipo != Tipo::Principal) {
        MSKCNPJ = new MaskEdBox(FRA_CAD);
        MSKCNPJ->setMask(QLatin1String(MASCARA_CNPJ));
        MSKCNPJ->setObjectName(QStringLiteral("MSKCNPJ") + s);
        MSKCNPJ->setToolTip(QStringLiteral("CNPJ-CODIGO NACIONAL DA PESSOA JURIDICA"));
        linha(QStringLiteral("CNPJ .:"), QStringLiteral("CNPJ-CODIGO NACIONAL DA PESSOA JURIDICA"), MSKCNPJ);
        TXTIE = new QLineEdit(FRA_CAD);
        TXTIE->setObjectName(QStringLiteral("TXTIE") + s);
        TXTIE->setMaxLength(20);
        OPTIE = new QRadioButton(QStringLiteral("I.ESTADUAL"), FRA_CAD);
        OPTISENTO = new QRadioButton(QStringLiteral("ISENTO"), FRA_CAD);
        OPTIE->setObjectName(QStringLiteral("OPTIE") + s);
        OPTISENTO->setObjectName(QStringLiteral("OPTISENTO") + s);
        OPTIE->setChecked(true);
        // A holder widget lets the IE box and its two options share a single cell of the grid.
        auto *opts = new QWidget(FRA_CAD);
        auto *ho = new QHBoxLayout(opts);
        ho->setContentsMargins(0, 0, 0, 0);
        ho->addWidget(TXTIE);
        ho->addWidget(OPTIE);
        ho->addWidget(OPTISENTO);
        // The options start hidden but still carry a state: OPTIE begins checked, and
        // preencherDoRegistro checks OPTISENTO for an exempt delivery address.
        OPTIE->hide();
        OPTISENTO->hide();
        linha(QStringLiteral("Inscr.Estadual .:"), QStringLiteral("IE-INSCRIÇÃO ESTADUAL"), opts);
        ligar(this, OPTIE, &QRadioButton::clicked, this, [this] { OPTIE_Click(); });
        ligar(this, OPTISENTO, &QRadioButton::clicked, this, [this] { OPTISENTO_Click(); });
    }
    if (tipo == Tipo::Principal && !textoLivre) {
        // The condominium of the main address: a frame no mode shows.
        FRACONDOMINIO = new QGroupBox(QStringLiteral("CONDOMINIO"), FRA_CAD);
        FRACONDOMINIO->setObjectName(QStringLiteral("FRACONDOMINIO"));
        auto *hc = new QHBoxLayout(FRACONDOMINIO);
        hc->addWidget(kit::rotulo(FRACONDOMINIO, "LBLCONDOMINIO"));
        FRACONDOMINIO->hide();
        g->addWidget(FRACONDOMINIO, r++, 0, 1, 3);
    }
    v->addWidget(FRA_CAD);
    v->addStretch();
    // The panel opens on the help text. For a typed address mostrarAjuda turns this into showing
    // the boxes at once.
    mostrarAjuda(true);

    // The rule answers with the key to let through. Enter starts the search and is still passed
    // on, while other keys are left to the digit rule.
    regraTeclas(MSKCEP, [this](int k) {
        if (k == 13) {
            enterCep();
            return k;
        }
        return soDigitos(k);
    });
    // Answering 0 refuses every key, so the kind can be picked but not typed. The flag is read at
    // each key, so a later aceitarComplementoDigitado takes effect without a new rule.
    regraTeclas(CMBCOMPLEMENTO, [this](int k) { return m_complementoDigitado ? k : 0; });
    ligar(this, CMBCOMPLEMENTO, &QComboBox::activated, this, [this](int) { CMBCOMPLEMENTO_Click(); });
    ligar(this, BTCEP, &QPushButton::clicked, this, [this] { BTCEP_Click(); });
}

// The flag has two readers: the key rule of the combo, which then lets keys pass, and
// complementoDigitadoComoEscolha, which does nothing while it is false.
void BlocoEndereco::aceitarComplementoDigitado() {
    m_complementoDigitado = true;
    aceitarDigitacao(CMBCOMPLEMENTO);
}

// This suffix is shared by the widget names, the names tested in limpar and the record's columns.
// Changing one of its values breaks all three together.
QString BlocoEndereco::sufixo() const {
    switch (m_tipo) {
    case Tipo::Principal: return {};
    case Tipo::Entrega: return QStringLiteral("_EE");
    case Tipo::Fatura: return QStringLiteral("_EF");
    }
    return {};
}

// Goes out with cepProcurado so that a listener can tell which of the three addresses is being
// searched.
QString BlocoEndereco::palavraBusca() const {
    switch (m_tipo) {
    case Tipo::Principal: return QStringLiteral("CEP");
    case Tipo::Entrega: return QStringLiteral("CEP-ENTREGA");
    case Tipo::Fatura: return QStringLiteral("CEP-FATURA");
    }
    return {};
}

// Exactly one of the two frames is shown at a time.
void BlocoEndereco::mostrarAjuda(bool ajuda) {
    // A typed address has no help state: its boxes are always there.
    if (textoLivre()) ajuda = false;
    FRA_AJUDA->setVisible(ajuda);
    FRA_CAD->setVisible(!ajuda);
}

void BlocoEndereco::CMBPAIS_Click() {
    // tratar receives plain pointers into these arrays, so both must stay as named variables until
    // the call is over.
    const QByteArray l = local ? local("CMBPAIS_Click").toUtf8() : QByteArray();
    const QString proprio = recordado ? recordado("CMBPAIS_Click") : QString();
    const QByteArray nome = proprio.isEmpty() ? QByteArray("CMBPAIS_Click") : proprio.toUtf8();
    tratar(l.constData(), nome.constData(), [this] {
        // An empty choice leaves the last country code in place.
        if (CMBPAIS->currentText().isEmpty()) return;
        LBLCPAIS = QString::number(servicos::BUSCAR_CODIGO(CMBPAIS->currentText(), QStringLiteral("ZTR_PAIS"),
                                                           QStringLiteral("PAIS"), QStringLiteral("cPAIS")));
    });
}

// Does nothing for an address found by postal code, whose record goes through preencherDoRegistro.
void BlocoEndereco::mostrarRegistro(const EnderecoRegistro &e) {
    if (!textoLivre()) return;
    TXTZIPCODE->setText(e.zip);
    TXTENDERECO->setText(e.endereco);
    TXTBAIRRO->setText(e.bairro);
    TXTCIDADE->setText(e.cidade);
    LBLCPAIS = e.cPais;
    CMBPAIS->setCurrentText(e.pais);
    TXTNUMERO->setText(e.numero);
    LBLCCE = e.cce;
    CMBCOMPLEMENTO->setCurrentText(e.nomeComplemento);
    // Read back from the combo and not from the record: a combo that is not editable ignores a
    // text it has no item for. What counts is the text really shown beside the code.
    m_complementoDoCodigo = CMBCOMPLEMENTO->currentText();
    // With code "1" and no text the box is hidden. Code "3", or a text stored under code "1",
    // shows it.
    TXTCOMPLEMENTO->setText(e.complemento);
    // A complement stored with the record is shown with it.
    TXTCOMPLEMENTO->setVisible(!e.complemento.isEmpty() || (!e.cce.isEmpty() && e.cce != QLatin1String("1")));
}

// Needs LBLIDcep set beforehand. Answers true when the address was found and shown; enterCep goes
// on to the number only in that case.
bool BlocoEndereco::MOSTRAR_CEP() {
    const std::optional<EnderecoCepLido> lido = lerEnderecoCep(LBLIDcep);
    if (!lido) {
        // When nothing is found, only the frames change and CEP_LOCALIZADO becomes "N". The panels
        // and codes behind the help keep their earlier values.
        mostrarAjuda(true);
        CEP_LOCALIZADO = QStringLiteral("N");
        // The delivery and billing addresses ask the postal-code screen,
        // unless that screen is the one asking (it is open already).
        if (m_tipo != Tipo::Principal && semLinhaAbreTelaCep && !CEP_TELA_ABERTA) BTCEP_Click();
        return false;
    }
    const EnderecoCepLido &e = *lido;
    LBLIDcep = e.IDcep;
    MSKCEP->setMaskText(e.CEP);
    // Name and code are cleared or set as a pair, here and for the state and the city below.
    // Otherwise an empty name could be saved with the code of the address shown before.
    if (e.PAIS.isEmpty()) {
        LBLPAIS->clear();
        LBLCPAIS.clear();
    } else {
        LBLPAIS->setText(e.PAIS);
        LBLCPAIS = e.cPAIS;
    }
    if (e.UF.isEmpty()) {
        LBLUF->clear();
        LBLESTADO->clear();
        LBLCUF.clear();
    } else {
        LBLUF->setText(e.UF);
        LBLESTADO->setText(e.ESTADO);
        LBLCUF = e.cUF;
    }
    if (e.CIDADE.isEmpty()) {
        LBLCIDADE->clear();
        LBLCMUN.clear();
    } else {
        LBLCIDADE->setText(e.CIDADE);
        LBLCMUN = e.cMun;
    }
    LBLBAIRRO->setText(e.BAIRRO);
    LBLREGIAOCIDADE->setText(e.REGIAO);
    LBLCLG = e.CLG;
    // Street type and name are joined, so RUA and DAS FLORES show as "RUA DAS FLORES". A type
    // without a name shows nothing.
    if (e.ENDERECO.isEmpty()) LBLENDERECO->clear();
    else LBLENDERECO->setText(e.LOGRADOURO + QLatin1Char(' ') + e.ENDERECO);
    // The main address keeps the number already in its box, and the other two take the one read
    // with the address.
    if (m_tipo != Tipo::Principal) TXTNUMERO->setText(e.NUMERO);
    if (e.NOME_CCE.isEmpty()) {
        CMBCOMPLEMENTO->setCurrentText(QStringLiteral("S/COMPLEMENTO"));
        // The kind shown and its code go together, but in the members whose
        // code stays as it was until a kind is picked: the text the display
        // wrote is no kind typed, which a save would take as picked. Where
        // there was no code to keep (a record stored with no kind), the box
        // would read "S/COMPLEMENTO" while every save refused the address
        // for want of a kind: the code of the kind shown goes with it.
        if (!codigoComplementoMantido || LBLCCE.isEmpty())
            LBLCCE = QString::number(servicos::BUSCAR_CODIGO(QStringLiteral("S/COMPLEMENTO"),
                                                             QStringLiteral("ZTR_COMPLEMENTO"), QStringLiteral("NOME_CCE"),
                                                             QStringLiteral("CCE")));
        if (codigoComplementoMantido) m_complementoDoCodigo = CMBCOMPLEMENTO->currentText();
    } else {
        CMBCOMPLEMENTO->setCurrentText(e.NOME_CCE);
        // Shown for any named kind. The test after this block hides it again when that name is
        // S/COMPLEMENTO, so the order of the two matters. Delivery and billing boxes keep their
        // visibility here.
        if (m_tipo == Tipo::Principal) TXTCOMPLEMENTO->setVisible(true);
        LBLCCE = e.CCE;
        m_complementoDoCodigo = CMBCOMPLEMENTO->currentText();
    }
    if (m_tipo == Tipo::Principal && CMBCOMPLEMENTO->currentText() == QLatin1String("S/COMPLEMENTO"))
        TXTCOMPLEMENTO->setVisible(false);
    TXTCOMPLEMENTO->setText(e.COMPLEMENTO);
    LBLTIPOCEP = e.IDtCEP;
    mostrarAjuda(false);
    // A directly connected listener runs before the codes are copied to their labels, so a code it
    // changes still reaches them.
    emit cepMostrado();
    codigosNosRotulos();
    return true;
}

// Runs the search in a fixed order: announce it, look in the local table, ask the national base if
// allowed, look again, then show the address. A code not found ends with a message and an empty
// LBLIDcep.
void BlocoEndereco::enterCep() {
    const char *rotina = m_tipo == Tipo::Principal ? "MSKCEP_KeyPress"
                                                   : (m_tipo == Tipo::Entrega ? "MSKCEP_ENTREGA_KeyPress" : "MSKCEP_FATURA_KeyPress");
    const QByteArray codigo = local ? local(rotina).toUtf8() : QByteArray();
    tratar(codigo.constData(), rotina,
           [this] {
               emit cepProcurado(palavraBusca(), MSKCEP->Text());
               // Read again after the signal, so a text changed by a directly connected listener
               // is the one searched.
               const QString cep = MSKCEP->Text();
               // The id and the kind of the one row found first: a code's
               // other rows (a city-wide code's streets) do not lend it theirs.
               CepDoCodigo achado;
               auto procurar = [&] {
                   achado = cepDoCodigo(cep);
                   LBLIDcep = QString::number(achado.id);
               };
               procurar();
               // An id of 0 means that no row was found.
               if (LBLIDcep == QLatin1String("0")) {
                   // The national base is asked only where baseNacional allows it. When BUSCAR_CEP
                   // succeeds, the local search is repeated, because the id has to come from
                   // there.
                   if (!baseNacional || !servicos::BUSCAR_CEP(cep)) {
                       // The "0" must not stay behind, since later code would read it as the id of
                       // an address.
                       LBLIDcep.clear();
                       MsgBox(naoLocalizado.isEmpty() ? QString::fromUtf8(MSG_CEP_NAO_LOCALIZADO) : naoLocalizado);
                       return;
                   }
                   procurar();
               }
               if (achado.tipo == 4 && baseNacional) abrirListaCepCidade(nomeTela);
               // With no address shown the focus does not move to the number.
               if (!mostrarComSeuLocal()) return;
               // The member's own step opens the number and leads on to it;
               // otherwise the focus stays where it was.
               if (levaAoNumero && levaAoNumero()) {
                   // The box is enabled first, because a disabled widget does not take the focus.
                   TXTNUMERO->setEnabled(true);
                   TXTNUMERO->setFocus();
               }
           });
}

bool BlocoEndereco::mostrarComSeuLocal() {
    // The display is a routine of the register's own: where the register
    // keeps a code for it, a failure there is reported under that code.
    const char *rotina =
        m_tipo == Tipo::Principal ? "MOSTRAR_CEP" : (m_tipo == Tipo::Entrega ? "MOSTRAR_CEP_EE" : "MOSTRAR_CEP_EF");
    // Without a code of its own the display runs directly, and a failure in it belongs to the
    // caller's routine.
    if (!tratar || !local || !temLocal || !temLocal(rotina)) return MOSTRAR_CEP();
    const QByteArray codigo = local(rotina).toUtf8();
    const QString proprio = recordado ? recordado(rotina) : QString();
    const QByteArray nome = proprio.isEmpty() ? QByteArray(rotina) : proprio.toUtf8();
    // Stays false if the display fails before it answers, so enterCep then stops as it does for an
    // address not found.
    bool achou = false;
    tratar(codigo.constData(), nome.constData(), [&] { achou = MOSTRAR_CEP(); });
    return achou;
}

void BlocoEndereco::BTCEP_Click() {
    if (antesDeAbrirCep) antesDeAbrirCep();
    // The earlier value is put back instead of a plain false. If this opening happens while the
    // screen is already open, the flag stays true until the outer call ends.
    const bool antes = CEP_TELA_ABERTA;
    CEP_TELA_ABERTA = true;
    abrirTelaCep(m_chamador);
    CEP_TELA_ABERTA = antes;
}

// A pick changes four things together: the complement text, the visibility of its box, the code in
// LBLCCE and the remembered text that code stands for.
void BlocoEndereco::CMBCOMPLEMENTO_Click() {
    // The register's own code when it keeps one, else the client's.
    const char *rotina = m_tipo == Tipo::Principal ? "CMBCOMPLEMENTO_Click"
                                                   : (m_tipo == Tipo::Entrega ? "CMBCOMPLEMENTO_EE_Click" : "CMBCOMPLEMENTO_EF_Click");
    const QByteArray codigo =
        temLocal && temLocal(rotina)
            ? local(rotina).toUtf8()
            : QByteArray(m_tipo == Tipo::Principal ? "S-0092-00022" : (m_tipo == Tipo::Entrega ? "S-0092-00105" : "S-0092-00106"));
    // Each address's pick records its own routine's name.
    const QString proprio = recordado ? recordado(rotina) : QString();
    const QByteArray nome = proprio.isEmpty() ? QByteArray(rotina) : proprio.toUtf8();
    tratar(codigo.constData(), nome.constData(), [this] {
               if (CMBCOMPLEMENTO->currentText().isEmpty()) return;
               // The old text belonged to the kind chosen before, so it goes unless the register
               // asks to keep it.
               if (!complementoMantido) TXTCOMPLEMENTO->clear();
               TXTCOMPLEMENTO->setVisible(CMBCOMPLEMENTO->currentText() != QLatin1String("S/COMPLEMENTO"));
               // By name, the code is looked up from the text alone. Otherwise the picked item's
               // own code is preferred, which tells apart two kinds that share a name.
               LBLCCE = QString::number(
                   complementoPeloNome
                       ? servicos::BUSCAR_CODIGO(CMBCOMPLEMENTO->currentText(), QStringLiteral("ZTR_COMPLEMENTO"),
                                                 QStringLiteral("NOME_CCE"), QStringLiteral("CCE"))
                       : apoio::codigoDoNomeEscolhido(CMBCOMPLEMENTO, QStringLiteral("ZTR_COMPLEMENTO"),
                                                      QStringLiteral("NOME_CCE"), QStringLiteral("CCE")));
               // From here on text and code agree, so complementoDigitadoComoEscolha leaves this
               // pick alone.
               m_complementoDoCodigo = CMBCOMPLEMENTO->currentText();
           });
}

// m_complementoDoCodigo holds the text that LBLCCE stands for, and a different text in the combo
// was typed without a pick. If a record shows CASA and APTO is typed over it, LBLCCE still holds
// the code of CASA until this runs the pick for APTO. It therefore has to run before LBLCCE is
// read for a save.
void BlocoEndereco::complementoDigitadoComoEscolha() {
    // An emptied box is refused by the save's checks as it stands.
    if (!m_complementoDigitado || CMBCOMPLEMENTO->currentText().isEmpty() ||
        CMBCOMPLEMENTO->currentText() == m_complementoDoCodigo)
        return;
    CMBCOMPLEMENTO_Click();
}

// Undoes OPTISENTO_Click: the box is opened again and the word ISENTO removed. On the main address
// there is no IE box and nothing happens.
void BlocoEndereco::OPTIE_Click() {
    if (!TXTIE) return;
    TXTIE->setEnabled(true);
    TXTIE->clear();
    primeiroNaOrdem(TXTIE);
}

void BlocoEndereco::OPTISENTO_Click() {
    if (!TXTIE) return;
    // The word itself is the stored value, and preencherDoRegistro recognises an exempt delivery
    // address by it. The box is locked so that the word is not edited.
    TXTIE->setText(QStringLiteral("ISENTO"));
    TXTIE->setEnabled(false);
}

// Fills the panel from the record rs stands on, without a new search by postal code. The columns
// must carry the suffix of the address: a delivery address reads CEP_EE, CIDADE_EE and so on, the
// main one CEP and CIDADE.
void BlocoEndereco::preencherDoRegistro(const Recordset &rs, const Exibicao &como) {
    const QString s = sufixo();
    auto col = [&](const char *c) { return QString::fromLatin1(c) + s; };
    auto t = [&](const char *c) { return rs.texto(col(c)); };
    auto nulo = [&](const char *c) { return rs.nulo(col(c)); };
    if (!nulo("CEP")) {
        MSKCEP->setMaskText(t("CEP"));
        // The code as stored is also kept apart from the box, for delivery and billing only.
        if (m_tipo != Tipo::Principal) CEP_INFORMADO = t("CEP");
    } else if (m_tipo == Tipo::Principal) {
        // No postal code: the box shows its empty mask, whatever it held.
        MSKCEP->setMaskText(MSKCEP->textoVazio());
    }
    LBLIDcep = t("IDcep");
    LBLCPAIS = t("cPAIS");
    LBLPAIS->setText(t("PAIS"));
    LBLCUF = t("cUF");
    LBLUF->setText(t("UF"));
    LBLESTADO->setText(t("ESTADO"));
    // A delivery address with no city gives the code "0" where the register asks for it, and an
    // empty text otherwise.
    LBLCMUN = (m_tipo == Tipo::Entrega && como.cidadeDaEntregaNulaZero && nulo("cMun")) ? QStringLiteral("0") : t("cMun");
    LBLCIDADE->setText(t("CIDADE"));
    codigosNosRotulos();
    LBLcBAIRRO = t("cBAIRRO");
    LBLBAIRRO->setText(t("BAIRRO"));
    if (m_tipo != Tipo::Principal) LBLcRegiao = t("cREGIAO");
    LBLREGIAOCIDADE->setText(t("REGIAO"));
    LBLCLG = t("CLG");
    if (!nulo("LOGRADOURO")) {
        if (nulo("ENDERECO")) LBLENDERECO->clear();
        else LBLENDERECO->setText(t("LOGRADOURO") + QLatin1Char(' ') + t("ENDERECO"));
    }
    TXTNUMERO->setText(t("NUMERO"));
    LBLCCE = t("CCE");
    // Where the register's display shows a stored complement with its box:
    // a kind other than "none" shows it, and so does a stored complement text.
    if (como.complemento == Exibicao::PeloCodigoOuTexto)
        TXTCOMPLEMENTO->setVisible(!nulo("CCE") && t("CCE") != QLatin1String("1"));
    // A kind the complement table does not hold (or none) shows no name;
    // its code stays in LBLCCE.
    if (nulo("NOME_CCE")) CMBCOMPLEMENTO->setCurrentIndex(-1);
    else CMBCOMPLEMENTO->setCurrentText(t("NOME_CCE"));
    // Taken after the combo is set, so a kind typed later is seen as different from the one
    // stored.
    m_complementoDoCodigo = CMBCOMPLEMENTO->currentText();
    TXTCOMPLEMENTO->setText(t("COMPLEMENTO"));
    // Overrules the test by code above: with code "1" and a stored text the box was hidden there
    // and is shown again here.
    if (como.complemento == Exibicao::PeloCodigoOuTexto && !nulo("COMPLEMENTO")) TXTCOMPLEMENTO->setVisible(true);
    // In this mode the name alone decides: no name, or S/COMPLEMENTO, hides the box whatever the
    // stored text.
    if (como.complemento == Exibicao::PeloNome)
        TXTCOMPLEMENTO->setVisible(!nulo("NOME_CCE") && t("NOME_CCE") != QLatin1String("S/COMPLEMENTO"));
    if (MSKCNPJ) {
        const QString cnpj = t("CNPJ");
        // An empty number is written as the blank mask, which also wipes the number of the record
        // shown before.
        if (cnpj.isEmpty()) MSKCNPJ->setMaskText(MSKCNPJ->textoVazio());
        else MSKCNPJ->setMaskText(cnpj);
        const QString ie = t("IE");
        TXTIE->setText(ie);
        if (como.ieSoTexto) {
            // The text alone: no option chosen, the box's state as it was.
        } else if (ie == QLatin1String("ISENTO") && m_tipo == Tipo::Entrega) {
            OPTISENTO->setChecked(true);
            // Setting the option from code does not emit clicked, so its handler is called here to
            // write the word and lock the box.
            OPTISENTO_Click();
        } else if (m_tipo == Tipo::Entrega) {
            // An exempt record shown earlier may have left the box locked.
            TXTIE->setEnabled(true);
        }
    }
}

// ufELogradouro narrows the first flag and cannot widen it: with true and false the city and
// country codes show while the state and street codes stay hidden. The labels do not exist for a
// typed address, hence the tests.
void BlocoEndereco::mostrarCodigos(bool visiveis, bool ufELogradouro) {
    for (QLabel *l : {LBLCMUNV, LBLCPAISV})
        if (l) l->setVisible(visiveis);
    for (QLabel *l : {LBLCUFV, LBLCLGV})
        if (l) l->setVisible(visiveis && ufELogradouro);
}

// The strings are the values and the labels only mirror them, so this has to run after the strings
// change or the labels show old codes.
void BlocoEndereco::codigosNosRotulos() {
    if (LBLCMUNV) LBLCMUNV->setText(LBLCMUN);
    if (LBLCPAISV) LBLCPAISV->setText(LBLCPAIS);
    if (LBLCUFV) LBLCUFV->setText(LBLCUF);
    if (LBLCLGV) LBLCLGV->setText(LBLCLG);
}

// Each item is cleared only if the rules in l name it, and the suffix is added first: on a billing
// address the number is asked for as TXTNUMERO_EF.
void BlocoEndereco::limpar(const Limpeza &l) {
    const QString s = sufixo();
    auto vai = [&](const char *nome) { return l.limpa(QLatin1String(nome) + s); };
    // The postal code takes its key with it; the city and the country their
    // codes, and the complement kind its code.
    if (vai("MSKCEP")) {
        MSKCEP->setMaskText(MSKCEP->textoVazio());
        // The id goes with the code, or the emptied box would still point to the old address.
        LBLIDcep.clear();
    }
    for (auto [r, nome] : {std::pair{LBLPAIS, "LBLPAIS"}, {LBLESTADO, "LBLESTADO"}, {LBLUF, "LBLUF"},
                           {LBLCIDADE, "LBLCIDADE"}, {LBLBAIRRO, "LBLBAIRRO"}, {LBLREGIAOCIDADE, "LBLREGIAOCIDADE"},
                           {LBLENDERECO, "LBLENDERECO"}})
        if (vai(nome)) r->clear();
    if (vai("LBLCIDADE")) LBLCMUN.clear();
    if (vai("LBLPAIS")) LBLCPAIS.clear();
    if (vai("TXTNUMERO")) TXTNUMERO->clear();
    if (vai("TXTCOMPLEMENTO")) TXTCOMPLEMENTO->clear();
    if (l.nomeia(QStringLiteral("CMBCOMPLEMENTO") + s)) {
        CMBCOMPLEMENTO->setCurrentIndex(-1);
        LBLCCE.clear();
    }
    // The street's code: LBLCODLGRA on the extra addresses of the company's screen.
    for (auto [c, nome, outro] :
         {std::tuple<QString *, const char *, const char *>{&LBLIDcep, "LBLIDcep", ""}, {&LBLCPAIS, "LBLCPAIS", ""},
          {&LBLCUF, "LBLCUF", ""}, {&LBLCMUN, "LBLCMUN", ""}, {&LBLcBAIRRO, "LBLcBAIRRO", ""},
          {&LBLcRegiao, "LBLcRegiao", ""}, {&LBLCLG, "LBLCLG", "LBLCODLGRA"}, {&LBLCCE, "LBLCCE", ""}})
        if (vai(nome) || (*outro && vai(outro))) c->clear();
    // With no code left, no text stands for one. Where typing is allowed, a kind still in the
    // combo then counts as typed and is looked up again.
    if (LBLCCE.isEmpty()) m_complementoDoCodigo.clear();
    // Comes after every code above may have been cleared, so the labels empty along with them.
    codigosNosRotulos();
    if (textoLivre()) {
        for (auto [t, nome] : {std::pair{TXTZIPCODE, "TXTZIPCODE"}, {TXTENDERECO, "TXTENDERECO"},
                               {TXTBAIRRO, "TXTBAIRRO"}, {TXTCIDADE, "TXTCIDADE"}})
            if (vai(nome)) t->clear();
        if (vai("CMBPAIS")) {
            CMBPAIS->setCurrentIndex(-1);
            // The code goes with the country, since emptying the combo from code does not run
            // CMBPAIS_Click.
            LBLCPAIS.clear();
        }
    }
    if (MSKCNPJ) {
        if (vai("MSKCNPJ")) MSKCNPJ->setMaskText(MSKCNPJ->textoVazio());
        if (vai("TXTIE")) {
            TXTIE->clear();
            // The box may be locked by ISENTO. Checking OPTIE from code does not run OPTIE_Click,
            // so the clearing and unlocking are done here, and the focus is not touched.
            TXTIE->setEnabled(true);
            OPTIE->setChecked(true);
        }
    }
}

}  // namespace korv
