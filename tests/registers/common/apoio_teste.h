#pragma once
// A test register that keeps phones, channels and contacts: it counts the
// call-backs it receives and remembers the branch choice handed to it.
#include "registers/common/receptores.h"
#include "support/banco_teste.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

namespace korv::teste {

struct RegistroTeste : ListaFones, ListaComunicacoes, ListaContatos, ReceptorFilial {
    explicit RegistroTeste(const QString &nome) : nome(nome) {
        Receptores<ListaFones>::registrar(nome, this);
        Receptores<ListaComunicacoes>::registrar(nome, this);
        Receptores<ListaContatos>::registrar(nome, this);
        Receptores<ReceptorFilial>::registrar(nome, this);
    }
    ~RegistroTeste() override {
        Receptores<ListaFones>::remover(nome, this);
        Receptores<ListaComunicacoes>::remover(nome, this);
        Receptores<ListaContatos>::remover(nome, this);
        Receptores<ReceptorFilial>::remover(nome, this);
    }
    void CARREGAR_GRIDFONE() override { ++fones; }
    void CARREGAR_GRIDCOM() override { ++coms; }
    void CARREGAR_GRIDCONTATO() override { ++contatos; }
    void receberFilial(const EscolhaFilial &e) override {
        escolhas << e;
    }
    QString nome;
    int fones = 0, coms = 0, contatos = 0;
    QList<EscolhaFilial> escolhas;
};

// Lets screens that unloaded go (deleteLater).
inline void descarregarPendentes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Drives a screen shown modally: `f` runs while it is "open".
template <class T, class F>
void aoAbrir(DialogsRoteirizados &dlg, const char *nome, F f) {
    dlg.aoAbrir(QString::fromLatin1(nome), [f](QDialog *d) {
        f(*static_cast<T *>(d));
        return 0;
    });
}

// A street's postal code typed into the main address and Enter pressed,
// the house number box holding `numero` first: the widget the focus went to.
template <class Tela>
QWidget *focoAposCepComEnter(Tela &t, const QString &numero) {
    t.TABGERAL->setTab(1);
    t.endPrincipal->TXTNUMERO->setText(numero);
    t.endPrincipal->MSKCEP->setFocus();
    t.endPrincipal->MSKCEP->setMaskText(QStringLiteral("01310-100"));
    QTest::keyClick(t.endPrincipal->MSKCEP, Qt::Key_Return);
    return t.focusWidget();
}

}  // namespace korv::teste
