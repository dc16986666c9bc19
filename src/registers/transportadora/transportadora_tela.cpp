// The carrier: its profile on the legal-entity template and its own block.
#include "registers/transportadora/transportadora.h"

#include "core/banco.h"
#include "core/combos.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/common/cadastro_teclas.h"
#include "ui/kit.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace korv {

namespace {

const QString kTipos = QStringLiteral("sis_transporte_frete_idtipo");
const QString kFretes = QStringLiteral("sis_transporte_frete");
const QString kModais = QStringLiteral("sis_transporte_modal");

// The column that offers a freight kind to carrier type 1, 2 or 3 ("" for any other).
QString colunaDoTipo(const QString &tipo) {
    switch (tipo.toInt()) {
    case 1: return QStringLiteral("SEL_P");
    case 2: return QStringLiteral("SEL_T");
    case 3: return QStringLiteral("SEL_C");
    default: return {};
    }
}

// A row of the data frame: its caption, and the field over the other three columns.
void linha(QGridLayout *g, QLabel *rotulo, QWidget *w) {
    const int r = g->rowCount();
    g->addWidget(rotulo, r, 0);
    g->addWidget(w, r, 1, 1, 3);
}

// The field `campo` of a row with `outros` beside it, over the three field
// columns; each of `outros` leaves its own row, caption included.
QHBoxLayout *aoLado(QGridLayout *g, QWidget *campo, std::initializer_list<QWidget *> outros) {
    int r, c, rs, cs;
    g->getItemPosition(g->indexOf(campo), &r, &c, &rs, &cs);
    g->removeWidget(campo);
    auto *h = new QHBoxLayout;
    h->setSpacing(6);
    h->addWidget(campo, 1);
    for (QWidget *w : outros) {
        g->removeWidget(w);
        h->addWidget(w, qobject_cast<QLabel *>(w) ? 0 : 1);
    }
    g->addLayout(h, r, 1, 1, 3);
    return h;
}

// The caption in column 0 of the row that holds `campo`.
QWidget *rotuloDe(QGridLayout *g, QWidget *campo) {
    int r, c, rs, cs;
    g->getItemPosition(g->indexOf(campo), &r, &c, &rs, &cs);
    QLayoutItem *i = g->itemAtPosition(r, 0);
    return i ? i->widget() : nullptr;
}

}  // namespace

BlocoTransportadora::BlocoTransportadora(TelaEntidade &tela) : QObject(&tela), m_tela(tela) {
    setObjectName(QStringLiteral("BlocoTransportadora"));
    QWidget *quadro = tela.FRACLIENTE;
    QGridLayout *g = tela.gradeDados;
    // The data page holds many rows: pairs of short fields share a row, so
    // the page keeps within the window's 12000 by 9000 twips in every mode;
    // the long caption of the name takes two lines, which leaves the pairs
    // their width.
    tela.LBLMRAZAO->setWordWrap(true);
    LBLMFRETE = kit::rotulo(quadro, "LBLMFRETE", QStringLiteral("CODIGO DO FRETE"));
    CMBNOME_FRETE = kit::combo(quadro, "CMBNOME_FRETE");
    aoLado(g, tela.CMBCADASTRO, {LBLMFRETE, CMBNOME_FRETE});
    // The IE indicator's options are long; the label takes 10 characters.
    aoLado(g, tela.CMBCLASSE, {rotuloDe(g, tela.CMBINDICADORIE), tela.CMBINDICADORIE})->setStretchFactor(tela.CMBINDICADORIE, 2);
    aoLado(g, tela.TXTFANTASIA, {rotuloDe(g, tela.TXTETIQUETA), tela.TXTETIQUETA})->setStretchFactor(tela.TXTFANTASIA, 3);
    TXTRNTC = kit::caixa(quadro, "TXTRNTC", {.maximo = 20});
    linha(g, new QLabel(QStringLiteral("RNTC"), quadro), TXTRNTC);
    CMBMODAL_TRANSPORTE = kit::combo(quadro, "CMBMODAL_TRANSPORTE");
    aoLado(g, TXTRNTC, {new QLabel(QStringLiteral("Modal Transporte .:"), quadro), CMBMODAL_TRANSPORTE});
    TXTREGIAO = new QPlainTextEdit(quadro);
    TXTREGIAO->setObjectName(QStringLiteral("TXTREGIAO"));
    TXTREGIAO->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TXTREGIAO->setMaximumHeight(48);
    // Enter starts a new line of regions; Tab leaves the box as from any other.
    TXTREGIAO->setTabChangesFocus(true);
    linha(g, new QLabel(QStringLiteral("REGIOES ATENDIDAS"), quadro), TXTREGIAO);
    CMBFATURAFRETE = kit::combo(quadro, "CMBFATURAFRETE");
    CHKCOMPROVANTE = kit::marca(quadro, "CHKCOMPROVANTE", QStringLiteral("EMITE COMPROVANTE"));
    linha(g, new QLabel(QStringLiteral("FATURA FRETE .:"), quadro), CMBFATURAFRETE);
    aoLado(g, CMBFATURAFRETE, {CHKCOMPROVANTE});
    // The reference point and the dates (last contact included) sit on the carrier's own page.
    g->addWidget(tela.FRAOUTROS, g->rowCount(), 0, 1, 4);
    tela.LBLDTULTIMOCONTATO->show();
    if (auto *go = qobject_cast<QGridLayout *>(tela.FRAOUTROS->layout()))
        if (QLayoutItem *i = go->itemAtPosition(5, 0); i && i->widget()) {
            // The last contact beside the other two dates, in their row.
            QWidget *legenda = i->widget();
            legenda->show();
            go->removeWidget(legenda);
            go->removeWidget(tela.LBLDTULTIMOCONTATO);
            go->addWidget(legenda, 4, 4);
            go->addWidget(tela.LBLDTULTIMOCONTATO, 4, 5);
            go->removeWidget(tela.TXTREFERENCIALOCALEND);
            go->addWidget(tela.TXTREFERENCIALOCALEND, 2, 1, 1, 5);
        }
    // Rows a little closer than the family's, for the many rows of the page.
    g->setVerticalSpacing(4);
    tela.TXTEMAIL->setMaxLength(100);
    // The state registration beside its option pair keeps room for a
    // registration's 14 digits.
    tela.TXTIE->setMinimumWidth(140);
    regraTeclas(CMBFATURAFRETE, nenhuma);
    // The freight kind and the transport mode drop every key, unless the
    // member lets them take typed text (the register's rules then give them
    // theirs).
    for (QComboBox *c : {CMBNOME_FRETE, CMBMODAL_TRANSPORTE})
        if (!tela.perfil().listaDigitavel(c->objectName())) regraTeclas(c, nenhuma);
    auto clique = [this](QComboBox *c, const char *rotina, void (BlocoTransportadora::*m)()) {
        connect(c, &QComboBox::activated, this, [=, this](int) { m_tela.rotina(rotina, [=, this] { (this->*m)(); }); });
    };
    clique(tela.CMBCADASTRO, "CMBCADASTRO_Click", &BlocoTransportadora::CMBCADASTRO_Click);
    clique(CMBNOME_FRETE, "CMBNOME_FRETE_Click", &BlocoTransportadora::CMBNOME_FRETE_Click);
    clique(CMBMODAL_TRANSPORTE, "CMBMODAL_TRANSPORTE_Click", &BlocoTransportadora::CMBMODAL_TRANSPORTE_Click);
}

void BlocoTransportadora::CMBCADASTRO_Click() {
    const QString tipo = m_tela.CMBCADASTRO->currentText();
    if (tipo.isEmpty()) return;
    LBLMFRETE->show();
    CMBNOME_FRETE->show();
    LBLIDtTransp = QString::number(servicos::BUSCAR_CODIGO(tipo, kTipos, QStringLiteral("TIPO_TRANSP"),
                                                           QStringLiteral("IDtTransp")));
    CARREGAR_FRETES();
    m_tela.TXTNOMECLIENTE->setFocus();
}

void BlocoTransportadora::CARREGAR_FRETES() {
    const QString coluna = colunaDoTipo(LBLIDtTransp);
    if (coluna.isEmpty()) return;
    servicos::CARREGAR_COMBO_FILTRO_TEXTO(CMBNOME_FRETE, kFretes, QStringLiteral("NOME_FRETE"), coluna,
                                          QStringLiteral("S"));
    // The list changed: no freight kind of the former type stays chosen unseen.
    CMBNOME_FRETE->setCurrentIndex(-1);
    LBLcFRETE.clear();
}

void BlocoTransportadora::CMBNOME_FRETE_Click() {
    const QString t = CMBNOME_FRETE->currentText();
    if (t.isEmpty()) return;
    LBLcFRETE = QString::number(servicos::BUSCAR_CODIGO(t, kFretes, QStringLiteral("NOME_FRETE"), QStringLiteral("cFRETE")));
}

void BlocoTransportadora::CMBMODAL_TRANSPORTE_Click() {
    const QString t = CMBMODAL_TRANSPORTE->currentText();
    if (t.isEmpty()) return;
    LBLcMTransp = QString::number(
        servicos::BUSCAR_CODIGO(t, kModais, QStringLiteral("MODAL_TRANSPORTE"), QStringLiteral("cMTransp")));
}

void BlocoTransportadora::blocoLimpar() {
    const Limpeza &l = m_tela.limpeza();
    if (l.limpa(QStringLiteral("TXTRNTC"))) TXTRNTC->clear();
    if (l.limpa(QStringLiteral("TXTREGIAO"))) TXTREGIAO->clear();
    if (l.limpa(QStringLiteral("CHKCOMPROVANTE"))) CHKCOMPROVANTE->setChecked(false);
    // Each list with the code of its pick; the carrier type is the register combo's.
    if (l.limpa(QStringLiteral("CMBNOME_FRETE"))) {
        CMBNOME_FRETE->clear();
        LBLcFRETE.clear();
    }
    if (l.limpa(QStringLiteral("CMBMODAL_TRANSPORTE"))) {
        CMBMODAL_TRANSPORTE->setCurrentIndex(-1);
        LBLcMTransp.clear();
    }
    if (l.limpa(QStringLiteral("CMBFATURAFRETE"))) CMBFATURAFRETE->setCurrentIndex(-1);
    if (l.limpa(QStringLiteral("LBLIDtTransp"), QStringLiteral("CMBCADASTRO"))) LBLIDtTransp.clear();
    if (l.limpa(QStringLiteral("LBLcFRETE"))) LBLcFRETE.clear();
    if (l.limpa(QStringLiteral("LBLcMTransp"))) LBLcMTransp.clear();
}

void BlocoTransportadora::blocoCarregarCombos() {
    // The carrier types in the register combo, the classes, the freight billing and the transport modes.
    servicos::CARREGAR_COMBO(m_tela.CMBCADASTRO, kTipos, QStringLiteral("TIPO_TRANSP"));
    m_tela.CMBCADASTRO->setCurrentIndex(-1);
    m_tela.CMBCLASSE->clear();
    m_tela.CMBCLASSE->addItems(m_tela.perfil().classes);
    m_tela.CMBCLASSE->setCurrentIndex(-1);
    CMBFATURAFRETE->clear();
    CMBFATURAFRETE->addItems({QStringLiteral("SIM"), QStringLiteral("NÃO")});
    CMBFATURAFRETE->setCurrentIndex(-1);
    servicos::CARREGAR_COMBO(CMBMODAL_TRANSPORTE, kModais, QStringLiteral("MODAL_TRANSPORTE"));
    CMBMODAL_TRANSPORTE->setCurrentIndex(-1);
    // The lists refilled choose nothing: no code stays behind a box that
    // shows none (an include picked while a carrier is altered); a record
    // shown next sets its own.
    LBLIDtTransp.clear();
    LBLcMTransp.clear();
}

void BlocoTransportadora::blocoMostrarObjetos() {
    // The include offers the freight kinds once a carrier type is chosen;
    // the other modes leave them as they stand.
    if (m_tela.modoEh({"INCLUIR"})) {
        LBLMFRETE->hide();
        CMBNOME_FRETE->hide();
    }
}

QString BlocoTransportadora::blocoSelecao() const {
    return QStringLiteral(", TT.TIPO_TRANSP AS TIPO_TRANSP, TF.NOME_FRETE AS NOME_FRETE, "
                          "TM.MODAL_TRANSPORTE AS MODAL_TRANSPORTE");
}

QString BlocoTransportadora::blocoJuncoes() const {
    return QStringLiteral(" LEFT JOIN %1 TT ON TT.IDtTransp = A.IDtTransp LEFT JOIN %2 TF ON TF.cFRETE = A.cFRETE "
                          "LEFT JOIN %3 TM ON TM.cMTransp = A.cMTransp")
        .arg(kTipos, kFretes, kModais);
}

void BlocoTransportadora::blocoMostrarDados(const Recordset &rs) {
    const RegistroEntidade &r = m_tela.registro();
    // A code whose row is missing from its table shows as empty. The carrier
    // type and the freight kind are written as texts: the freight kinds'
    // list is not refilled for the type shown (it holds what the last type
    // picked gave it).
    if (!rs.nulo(QStringLiteral("TIPO_TRANSP"))) {
        LBLIDtTransp = r.texto(QStringLiteral("IDtTransp"));
        m_tela.CMBCADASTRO->setCurrentText(rs.texto(QStringLiteral("TIPO_TRANSP")));
    }
    if (!rs.nulo(QStringLiteral("NOME_FRETE"))) {
        const QString frete = rs.texto(QStringLiteral("NOME_FRETE"));
        if (const int i = CMBNOME_FRETE->findText(frete); i >= 0) {
            CMBNOME_FRETE->setCurrentIndex(i);
        } else if (CMBNOME_FRETE->isEditable()) {
            CMBNOME_FRETE->setCurrentIndex(-1);
            CMBNOME_FRETE->setEditText(frete);
        } else {
            CMBNOME_FRETE->addItem(frete);
            CMBNOME_FRETE->setCurrentText(frete);
        }
        LBLcFRETE = r.texto(QStringLiteral("cFRETE"));
    } else {
        // No freight kind of that code: the combo is emptied.
        CMBNOME_FRETE->setCurrentIndex(-1);
        if (CMBNOME_FRETE->isEditable()) CMBNOME_FRETE->setEditText(QString());
    }
    if (!rs.nulo(QStringLiteral("MODAL_TRANSPORTE"))) {
        CMBMODAL_TRANSPORTE->setCurrentText(rs.texto(QStringLiteral("MODAL_TRANSPORTE")));
        LBLcMTransp = r.texto(QStringLiteral("cMTransp"));
    }
    TXTRNTC->setText(r.texto(QStringLiteral("RNTC")));
    TXTREGIAO->setPlainText(r.texto(QStringLiteral("REGIOES")));
    CHKCOMPROVANTE->setChecked(r.texto(QStringLiteral("ECM")) == QLatin1String("S"));
    const QVariant fatura = r.valor(QStringLiteral("FFRETE"));
    if (fatura.isNull()) CMBFATURAFRETE->setCurrentIndex(-1);
    else CMBFATURAFRETE->setCurrentText(fatura.toString() == QLatin1String("S") ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
}

void BlocoTransportadora::blocoParaRegistro(RegistroEntidade &r) {
    r.definir(QStringLiteral("IDtTransp"), numeroOuNulo(LBLIDtTransp));
    r.definir(QStringLiteral("cFRETE"), numeroOuNulo(LBLcFRETE));
    r.definir(QStringLiteral("RNTC"), textoOuNulo(TXTRNTC->text()));
    const QString fatura = CMBFATURAFRETE->currentText();
    r.definir(QStringLiteral("FFRETE"), fatura.isEmpty() ? QVariant()
                                                         : QVariant(fatura == QLatin1String("SIM") ? QStringLiteral("S")
                                                                                                   : QStringLiteral("N")));
    r.definir(QStringLiteral("REGIOES"), textoOuNulo(TXTREGIAO->toPlainText()));
    r.definir(QStringLiteral("ECM"), CHKCOMPROVANTE->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    r.definir(QStringLiteral("cMTransp"), numeroOuNulo(LBLcMTransp));
}

}  // namespace korv
