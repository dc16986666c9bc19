// The company register: the shared legal-entity screen with the company's
// municipal and SUFRAMA registrations on the data page and its web site
// beside the main contact.
#include "registers/empresa/empresa.h"

#include "core/banco.h"

#include <QFormLayout>

namespace korv {

SIS_FRMCADASTRO_EMPRESA::SIS_FRMCADASTRO_EMPRESA() : TelaEntidade(perfilEmpresa()) {
    auto caixa = [](QWidget *pai, const char *nome, int max) {
        auto *t = new QLineEdit(pai);
        t->setObjectName(QString::fromLatin1(nome));
        t->setMaxLength(max);
        return t;
    };
    int r = gradeDados->rowCount();
    TXTCCM = caixa(FRACLIENTE, "TXTCCM", 30);
    TXTSUFRAMA = caixa(FRACLIENTE, "TXTSUFRAMA", 30);
    gradeDados->addWidget(new QLabel(QStringLiteral("C.C.M.:"), FRACLIENTE), r, 0);
    gradeDados->addWidget(TXTCCM, r, 1);
    gradeDados->addWidget(new QLabel(QStringLiteral("SUFRAMA:"), FRACLIENTE), r, 2);
    gradeDados->addWidget(TXTSUFRAMA, r++, 3);
    gradeDados->setRowStretch(r, 1);
    TXTSITE = caixa(FRACONTATOS_PRINCIPAL, "TXTSITE", 60);
    if (auto *f = qobject_cast<QFormLayout *>(FRACONTATOS_PRINCIPAL->layout()))
        f->addRow(QStringLiteral("SITE:"), TXTSITE);
    adicionarBloco(this);
    iniciar();
}

void SIS_FRMCADASTRO_EMPRESA::blocoLimpar() {
    for (QLineEdit *t : {TXTCCM, TXTSUFRAMA, TXTSITE}) t->clear();
}

void SIS_FRMCADASTRO_EMPRESA::blocoDoRegistro(const RegistroEntidade &r) {
    TXTCCM->setText(r.texto(QStringLiteral("CCM")));
    TXTSUFRAMA->setText(r.texto(QStringLiteral("SUFRAMA")));
    TXTSITE->setText(r.texto(QStringLiteral("SITE")));
}

// Written by the include and by an alteration alike, so a change typed
// into them is kept.
void SIS_FRMCADASTRO_EMPRESA::blocoParaRegistro(RegistroEntidade &r) {
    r.definir(QStringLiteral("CCM"), textoOuNulo(TXTCCM->text()));
    r.definir(QStringLiteral("SUFRAMA"), textoOuNulo(TXTSUFRAMA->text()));
    r.definir(QStringLiteral("SITE"), textoOuNulo(TXTSITE->text()));
}

}  // namespace korv
