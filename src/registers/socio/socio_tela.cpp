// The partner-shareholder register: the person layout of the legal-entity
// template, persons or companies, with the shares block.
#include "registers/socio/socio.h"

#include "core/banco.h"
#include "platform/dialogs.h"
#include "registers/common/cadastro_teclas.h"
#include "registers/common/campo_decimal.h"
#include "ui/kit.h"

#include <QFormLayout>
#include <QGridLayout>

namespace korv {

SIS_FRMCADASTRO_SOCIO::SIS_FRMCADASTRO_SOCIO() : TelaJuridica(perfilSocio()), LBLCBS(endPrincipal->LBLcBAIRRO) {
    // The shares block, under the documents.
    TXTPERCENTUAL = new QLineEdit(FRACLIENTE);
    TXTPERCENTUAL->setObjectName(QStringLiteral("TXTPERCENTUAL"));
    TXTPERCENTUAL->setMaxLength(20);
    TXTPERCENTUAL->setToolTip(QStringLiteral("PERCENTUAL DE PARTICIPAÇÃO DO SOCIO NA SOCIEDADE"));
    TXTvCAPSOCIAL = new QLineEdit(FRACLIENTE);
    TXTvCAPSOCIAL->setObjectName(QStringLiteral("TXTvCAPSOCIAL"));
    TXTvCAPSOCIAL->setMaxLength(20);
    TXTvCAPSOCIAL->setToolTip(QStringLiteral("VALOR DO CAPITAL SOCIAL DO SOCIO NA SOCIEDADE"));
    CHKSOCIO = new QCheckBox(QStringLiteral("OCUPA CARGO NA EMPRESA"), FRACLIENTE);
    CHKSOCIO->setObjectName(QStringLiteral("CHKSOCIO"));
    // Its rows go where the template's closing stretch stood, which moves
    // below them; the office box beside the capital keeps the page within
    // the window's 9000 twips.
    const int r = gradeDados->rowCount() - 1;
    gradeDados->setRowStretch(r, 0);
    gradeDados->setRowStretch(r + 2, 1);
    gradeDados->addWidget(new QLabel(QStringLiteral("PERCENTUAL %"), FRACLIENTE), r, 0);
    gradeDados->addWidget(TXTPERCENTUAL, r, 1);
    gradeDados->addWidget(new QLabel(QStringLiteral("CAPITAL SOCIAL R$"), FRACLIENTE), r + 1, 0);
    gradeDados->addWidget(TXTvCAPSOCIAL, r + 1, 1);
    gradeDados->addWidget(CHKSOCIO, r + 1, 2, 1, 2);
    // The mobile beside the main contact; no site, fax or reference here.
    MSKCELULAR = kit::fone(FRACONTATOS_PRINCIPAL, "MSKCELULAR", {.dica = QStringLiteral("CELULAR - TELEFONE CELULAR")});
    if (auto *f = qobject_cast<QFormLayout *>(FRACONTATOS_PRINCIPAL->layout())) {
        f->addRow(QStringLiteral("CELULAR:"), MSKCELULAR);
        f->setRowVisible(TXTSITE, false);
        f->setRowVisible(MSKFAX, false);
    }
    if (auto *g = qobject_cast<QGridLayout *>(FRAOUTROS->layout()))
        for (int c = 0; c < g->columnCount(); ++c)
            if (QLayoutItem *i = g->itemAtPosition(2, c); i && i->widget()) i->widget()->hide();
    // The indicator takes typed text; only a choice from its list sets the code.
    CMBINDICADORIE->setEditable(true);
    CMBINDICADORIE->setInsertPolicy(QComboBox::NoInsert);
    blocoLimpar();
    regraTeclas(TXTvCAPSOCIAL, digitosEVirgula);
    regraTeclas(MSKCELULAR, [this](int k) {
        if (k == 13) {
            rotina("MSKCELULAR_KeyPress", [this] { verificarCelular(); });
            if (TXTEMAIL->isEnabled()) TXTEMAIL->setFocus();
            return k;
        }
        return soDigitos(k);
    });
    // A company starts with the first indicator, a contributor.
    connect(CMBCLASSE, &QComboBox::activated, this, [this](int) {
        if (empresa() && CMBINDICADORIE->currentIndex() < 0 && CMBINDICADORIE->count() > 0) {
            CMBINDICADORIE->setCurrentIndex(0);
            rotina("CMBINDICADORIE_Click", [this] { CMBINDICADORIE_Click(); });
        }
    });
}

void SIS_FRMCADASTRO_SOCIO::blocoLimpar() {
    TelaJuridica::blocoLimpar();
    const Limpeza &l = limpeza();
    for (QLineEdit *t : {TXTPERCENTUAL, TXTvCAPSOCIAL})
        if (l.limpa(t->objectName())) t->clear();
    if (l.limpa(QStringLiteral("LBLCSTMATRIZ"))) LBLCSTMATRIZ.clear();
    if (l.limpa(QStringLiteral("CHKSOCIO"))) CHKSOCIO->setChecked(false);
    if (l.limpa(QStringLiteral("MSKCELULAR"))) MSKCELULAR->setMaskText(MSKCELULAR->textoVazio());
}

void SIS_FRMCADASTRO_SOCIO::blocoDoRegistro(const RegistroEntidade &r) {
    TelaJuridica::blocoDoRegistro(r);
    TXTPERCENTUAL->setText(decimalDoRegistro(r.valor(QStringLiteral("PartSoc"))));
    TXTvCAPSOCIAL->setText(decimalDoRegistro(r.valor(QStringLiteral("vCAPSOCIAL"))));
    const QVariant oc = r.valor(QStringLiteral("OC_EP"));
    if (!oc.isNull()) CHKSOCIO->setChecked(oc.toString() == QLatin1String("S"));
    // Every document the row keeps is loaded, the other class's too: the
    // class switch shows the boxes as they are.
    const QString cnpj = r.texto(QStringLiteral("CNPJ")), cpf = r.texto(QStringLiteral("CPF"));
    MSKCNPJ->setMaskText(cnpj.isEmpty() ? MSKCNPJ->textoVazio() : cnpj);
    TXTIE->setText(r.texto(QStringLiteral("IE")));
    MSKCPF->setMaskText(cpf.isEmpty() ? MSKCPF->textoVazio() : cpf);
    TXTRG->setText(r.texto(QStringLiteral("RG")));
    const QString cel = r.texto(QStringLiteral("CELULAR"));
    MSKCELULAR->setMaskText(cel.isEmpty() ? MSKCELULAR->textoVazio() : cel);
}

void SIS_FRMCADASTRO_SOCIO::blocoParaRegistro(RegistroEntidade &r) {
    TelaJuridica::blocoParaRegistro(r);
    decimalParaRegistro(r, QStringLiteral("PartSoc"), TXTPERCENTUAL->text());
    decimalParaRegistro(r, QStringLiteral("vCAPSOCIAL"), TXTvCAPSOCIAL->text());
    r.definir(QStringLiteral("OC_EP"), CHKSOCIO->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    r.definir(QStringLiteral("CELULAR"), MSKCELULAR->Text());
}

// Another partner (any row, deleted ones too) with the mobile typed: a warning only.
void SIS_FRMCADASTRO_SOCIO::verificarCelular() {
    QString sql = QStringLiteral("SELECT CRS FROM SIS_RS_SOCIO WHERE CELULAR = ?");
    QVariantList v{MSKCELULAR->Text()};
    if (modoEh({"ALTERAR"})) {
        sql += QStringLiteral(" AND CRS <> ?");
        v << LBLCRS.toLongLong();
    }
    if (banco(QStringLiteral("KORVANDE")).escalar(sql, v).isValid())
        MsgBox(QStringLiteral("O NUMERO DO CELULAR INFORMADO JA EXISTE NO CADASTRO PARA OUTRO SOCIO"));
}

}  // namespace korv
