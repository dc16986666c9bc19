// The company register: the shared legal-entity screen with the company's
// municipal and SUFRAMA registrations on the data page and its web site
// beside the main contact.
#include "registers/empresa/empresa.h"

#include "core/banco.h"
#include "ui/kit.h"

#include <QFormLayout>
#include <QGridLayout>

namespace korv {

SIS_FRMCADASTRO_EMPRESA::SIS_FRMCADASTRO_EMPRESA() : TelaEntidade(perfilEmpresa()) {
    int r = gradeDados->rowCount();
    TXTCCM = kit::caixa(FRACLIENTE, "TXTCCM", {.maximo = 30});
    TXTSUFRAMA = kit::caixa(FRACLIENTE, "TXTSUFRAMA", {.maximo = 30});
    gradeDados->addWidget(new QLabel(QStringLiteral("C.C.M.:"), FRACLIENTE), r, 0);
    gradeDados->addWidget(TXTCCM, r, 1);
    gradeDados->addWidget(new QLabel(QStringLiteral("SUFRAMA:"), FRACLIENTE), r, 2);
    gradeDados->addWidget(TXTSUFRAMA, r++, 3);
    gradeDados->setRowStretch(r, 1);
    TXTSITE = kit::caixa(FRACONTATOS_PRINCIPAL, "TXTSITE", {.maximo = 60});
    if (auto *f = qobject_cast<QFormLayout *>(FRACONTATOS_PRINCIPAL->layout()))
        f->addRow(QStringLiteral("SITE:"), TXTSITE);
    // Its "Outros" page holds the record's dates alone: the company's screen
    // has no status panel, no reference point and no birthday.
    FRAMOSTRA->hide();
    if (auto *g = qobject_cast<QGridLayout *>(FRAOUTROS->layout()))
        for (QWidget *caixa : std::initializer_list<QWidget *>{TXTREFERENCIALOCALEND, MSKNIVER}) {
            int linha, coluna, linhas, colunas;
            g->getItemPosition(g->indexOf(caixa), &linha, &coluna, &linhas, &colunas);
            if (QLayoutItem *legenda = g->itemAtPosition(linha, 0); legenda && legenda->widget())
                legenda->widget()->hide();
            caixa->hide();
        }
    adicionarBloco(this);
    iniciar();
}

void SIS_FRMCADASTRO_EMPRESA::blocoLimpar() {
    for (QLineEdit *t : {TXTCCM, TXTSUFRAMA, TXTSITE})
        if (limpeza().limpa(t->objectName())) t->clear();
}

void SIS_FRMCADASTRO_EMPRESA::blocoDoRegistro(const RegistroEntidade &r) {
    TXTCCM->setText(r.texto(QStringLiteral("CCM")));
    TXTSUFRAMA->setText(r.texto(QStringLiteral("SUFRAMA")));
    TXTSITE->setText(r.texto(QStringLiteral("SITE")));
}

// The registrations are the include's (an alteration leaves them as stored):
// shown for an alteration their boxes take no typing, so nothing typed there
// is dropped unseen.
void SIS_FRMCADASTRO_EMPRESA::blocoMostrarObjetos() {
    const bool alterar = modoEh({"ALTERAR"});
    TXTCCM->setReadOnly(alterar);
    TXTSUFRAMA->setReadOnly(alterar);
}

void SIS_FRMCADASTRO_EMPRESA::blocoParaRegistro(RegistroEntidade &r) {
    r.definir(QStringLiteral("CCM"), textoOuNulo(TXTCCM->text()));
    r.definir(QStringLiteral("SUFRAMA"), textoOuNulo(TXTSUFRAMA->text()));
    r.definir(QStringLiteral("SITE"), textoOuNulo(TXTSITE->text()));
}

}  // namespace korv
