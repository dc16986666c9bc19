// The bank's screen: the template with the bank's own block on the data
// page, in the rows of the register kind, class and label it has not; the
// register combo lists the institution types.
#include "core/banco.h"
#include "core/combos.h"
#include "core/texto.h"
#include "registers/banco/banco.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/common/cadastro_teclas.h"
#include "ui/kit.h"

#include <QHBoxLayout>

namespace korv {

namespace {
const QString TIPOS = QStringLiteral("SIS_RS_INSTITUICAO_FINANCEIRA_IDTIPO");
const QString BANCOS = QStringLiteral("FINZTR_BANCO_CENTRAL");
}  // namespace

SIS_FRMCADASTRO_BANCO::SIS_FRMCADASTRO_BANCO()
    : TelaJuridica(perfilBanco()),
      tipo(*this, {TIPOS, QStringLiteral("TIPO_RS"), QStringLiteral("IDtRS"), QStringLiteral("IDtIF"), true,
                   QStringLiteral("CMBTIPO_RS")}) {
    setObjectName(perfil().classeTela);
    adicionarBloco(&tipo);
    CMBTIPO_RS = CMBCADASTRO;
    CMBTIPO_RS->setToolTip(QStringLiteral("TIPO RS"));
    // The template's species combo, on this screen beside the type.
    CMBESPECIE_RS = CMBESPECIE;
    CMBESPECIE_RS->setParent(FRACLIENTE);
    CMBESPECIE_RS->setObjectName(QStringLiteral("CMBESPECIE_RS"));
    CMBESPECIE_RS->setToolTip(QStringLiteral("ESPECIE RS"));
    CMBBANCO = new QComboBox(FRACLIENTE);
    CMBBANCO->setObjectName(QStringLiteral("CMBBANCO"));
    CMBBANCO->setToolTip(QStringLiteral("TABELA DE BANCOS -BANCO CENTRAL"));
    LBLNR_BCOV = new QLabel(FRACLIENTE);
    LBLNR_BCOV->setObjectName(QStringLiteral("LBLNR_BCO"));
    LBLNR_BCOV->setStyleSheet(QStringLiteral("background: white; font-weight: bold"));
    LBLNR_BCOV->setMinimumWidth(50);
    LBLNR_BCOV->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    TXTAGENCIA = kit::caixa(FRACLIENTE, "TXTAGENCIA", {.maximo = 7});
    TXTDV_AGENCIA = kit::caixa(FRACLIENTE, "TXTDV_AGENCIA", {.maximo = 2});
    TXTDV_AGENCIA->setMaximumWidth(40);
    TXTGERENTE = kit::caixa(FRACLIENTE, "TXTGERENTE", {.maximo = 20});

    // Three rows of the block over the rows of the kind, the class and the label.
    auto linha = [this](QWidget *lugar, std::initializer_list<QPair<const char *, QWidget *>> campos) {
        int l, c, ls, cs;
        gradeDados->getItemPosition(gradeDados->indexOf(lugar), &l, &c, &ls, &cs);
        ocultarLinha(lugar);
        // The register combo itself moves into the row (it lists the types).
        if (lugar == CMBCADASTRO) gradeDados->removeWidget(lugar);
        auto *w = new QWidget(FRACLIENTE);
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        for (const auto &campo : campos) {
            h->addWidget(new QLabel(QString::fromUtf8(campo.first), w));
            h->addWidget(campo.second, campo.second == TXTDV_AGENCIA || campo.second == LBLNR_BCOV ? 0 : 1);
            campo.second->show();
        }
        gradeDados->addWidget(w, l, 0, 1, 4);
    };
    linha(CMBCADASTRO, {{"TIPO RS", CMBTIPO_RS}, {"ESPECIE RS", CMBESPECIE_RS}});
    linha(CMBCLASSE, {{"TABELA DE BANCOS -BANCO CENTRAL", CMBBANCO}, {"", LBLNR_BCOV}});
    linha(TXTETIQUETA, {{"AGENCIA", TXTAGENCIA}, {"DV", TXTDV_AGENCIA}, {"GERENTE.:", TXTGERENTE}});
    ocultarLinha(CMBINDICADORIE);
    aplicarFontes();

    // The block's own lists take typed text where the profile says so.
    listasTomamTexto();
    connect(CMBBANCO, &QComboBox::activated, this, [this](int) { rotina("CMBBANCO_Click", [this] { CMBBANCO_Click(); }); });
    // After the template's own handler has taken the species' key.
    connect(CMBESPECIE_RS, &QComboBox::activated, this, [this](int) {
        if (!CMBESPECIE_RS->currentText().isEmpty()) CMBBANCO->setFocus();
    });
    regraTeclas(TXTAGENCIA, [this](int k) {
        if (k == 13) {
            TXTNOMECLIENTE->setFocus();
            return k;
        }
        return semPonto(k);
    });
}

// A row of the template that the bank has not: the field and its caption.
void SIS_FRMCADASTRO_BANCO::ocultarLinha(QWidget *w) {
    int l, c, ls, cs;
    gradeDados->getItemPosition(gradeDados->indexOf(w), &l, &c, &ls, &cs);
    w->hide();
    if (QLayoutItem *rotulo = gradeDados->itemAtPosition(l, 0); rotulo && rotulo->widget() != w && rotulo->widget())
        rotulo->widget()->hide();
}

void SIS_FRMCADASTRO_BANCO::CMBBANCO_Click() {
    if (CMBBANCO->currentText().isEmpty()) return;
    // Two banks of the list may share a name: the item picked knows its own number.
    LBLNR_BCO = QString::number(
        codigoEscolhidoOuPorNome(CMBBANCO, BANCOS, QStringLiteral("FANTASIA_BANCO"), QStringLiteral("NR_BCO")));
    LBLNR_BCOV->setText(LBLNR_BCO);
    TXTAGENCIA->setFocus();
}

void SIS_FRMCADASTRO_BANCO::blocoLimpar() {
    TelaJuridica::blocoLimpar();
    const Limpeza &l = limpeza();
    // The bank's number goes with the bank's list.
    if (l.limpa(QStringLiteral("CMBBANCO")) || l.limpa(QStringLiteral("LBLNR_BCO"))) {
        if (l.limpa(QStringLiteral("CMBBANCO"))) CMBBANCO->setCurrentIndex(-1);
        LBLNR_BCOV->clear();
        LBLNR_BCO.clear();
    }
    for (QLineEdit *t : {TXTAGENCIA, TXTDV_AGENCIA, TXTGERENTE})
        if (l.limpa(t->objectName())) t->clear();
}

void SIS_FRMCADASTRO_BANCO::blocoCarregarCombos() {
    servicos::CARREGAR_COMBO(CMBBANCO, BANCOS, QStringLiteral("FANTASIA_BANCO"), QStringLiteral("NR_BCO"));
    CMBBANCO->setCurrentIndex(-1);
    // The list refilled chooses no bank: no number stays behind it (an
    // include picked while a bank is altered); a record shown sets its own.
    LBLNR_BCO.clear();
    LBLNR_BCOV->clear();
}

void SIS_FRMCADASTRO_BANCO::blocoMostrarObjetos() {
    // The display shows the indicator of a record that has one; a bank keeps none.
    ocultarLinha(CMBINDICADORIE);
    if (modoEh({"INCLUIR"}) && CMBESPECIE_RS->isEnabled() && CMBESPECIE_RS->currentText().isEmpty())
        CMBESPECIE_RS->setFocus();
}

void SIS_FRMCADASTRO_BANCO::blocoDoRegistro(const RegistroEntidade &r) {
    TelaJuridica::blocoDoRegistro(r);
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    // A number the central bank's list no longer holds shows neither number nor name.
    const QString nr = r.texto(QStringLiteral("NR_BCO"));
    const QVariant nome = nr.isEmpty() ? QVariant()
                                       : c.escalar(QStringLiteral("SELECT FANTASIA_BANCO FROM %1 WHERE NR_BCO = ?").arg(BANCOS),
                                                   {nr.toLongLong()});
    // The stored number stays for the next save.
    LBLNR_BCO = nr;
    LBLNR_BCOV->setText(nome.isValid() ? nr : QString());
    // The item of the stored number, where two banks of the list share its name.
    int item = -1;
    for (int i = 0; nome.isValid() && item < 0 && i < CMBBANCO->count(); ++i)
        if (CMBBANCO->itemText(i) == nome.toString() && !CMBBANCO->itemData(i).isNull() &&
            CMBBANCO->itemData(i).toLongLong() == nr.toLongLong())
            item = i;
    if (item >= 0) CMBBANCO->setCurrentIndex(item);
    else CMBBANCO->setCurrentText(nome.toString());
    TXTAGENCIA->setText(r.texto(QStringLiteral("AGENCIA")));
    TXTDV_AGENCIA->setText(r.texto(QStringLiteral("DV_AG")));
    TXTGERENTE->setText(r.texto(QStringLiteral("GERENTE")));
}

void SIS_FRMCADASTRO_BANCO::blocoParaRegistro(RegistroEntidade &r) {
    TelaJuridica::blocoParaRegistro(r);
    r.definir(QStringLiteral("NR_BCO"), numeroOuNulo(LBLNR_BCO));
    r.definir(QStringLiteral("AGENCIA"), textoOuNulo(TXTAGENCIA->text()));
    r.definir(QStringLiteral("DV_AG"), textoOuNulo(TXTDV_AGENCIA->text()));
    r.definir(QStringLiteral("GERENTE"), textoOuNulo(TXTGERENTE->text()));
}

}  // namespace korv
