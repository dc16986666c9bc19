#pragma once
// What a member's RG, IE, label and main-contact boxes keep of a typed text,
// and which of the IE, CPF and e-mail checks run when the box is left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <optional>

#include "platform/scripted_dialogs.h"
#include "registers/common/tela_entidade.h"

namespace korv::teste {

using namespace Qt::StringLiterals;

// The box takes input as under an include: it and the frames it lies in
// enabled.
inline void liberar(QWidget *w, QWidget *tela) {
    for (; w && w != tela; w = w->parentWidget()) w->setEnabled(true);
}

// The text "1A,.2" typed into each box: what it keeps (null: the member
// does not use the box); and whether leaving the IE, the CPF and the e-mail
// is checked.
struct RegrasCaixas {
    const char *rg, *ie, *etiqueta, *contato;
    // Checks on leaving the box (nullopt: the member does not show it).
    std::optional<bool> ieAoSair, cpfAoSair, emailAoSair;
};

inline void sairDaCaixa(QWidget *w) {
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
}

inline void verificarRegrasCaixas(TelaEntidade &t, DialogsRoteirizados &dlg, const RegrasCaixas &r,
                                  const char *membro) {
    SCOPED_TRACE(membro);
    const struct {
        QLineEdit *caixa;
        const char *esperado;
    } caixas[] = {{t.TXTRG, r.rg}, {t.TXTIE, r.ie}, {t.TXTETIQUETA, r.etiqueta}, {t.TXTCONTATOPRINCIPAL, r.contato}};
    for (const auto &c : caixas) {
        if (!c.esperado) continue;
        liberar(c.caixa, &t);
        c.caixa->clear();
        c.caixa->setFocus();
        QTest::keyClicks(c.caixa, QStringLiteral("1A,.2"));
        EXPECT_EQ(c.caixa->text(), QString::fromLatin1(c.esperado)) << c.caixa->objectName().toStdString();
        c.caixa->clear();
    }

    // A state registration the state's rule refuses, for a company with its city.
    if (r.ieAoSair) {
        if (t.CMBCLASSE->findText(QStringLiteral("PESSOA JURIDICA")) < 0)
            t.CMBCLASSE->addItem(QStringLiteral("PESSOA JURIDICA"));
        t.CMBCLASSE->setCurrentText(QStringLiteral("PESSOA JURIDICA"));
        t.endPrincipal->LBLUF->setText(QStringLiteral("SP"));
        t.endPrincipal->LBLCMUN = QStringLiteral("3550308");
        liberar(t.TXTIE, &t);
        t.TXTIE->setText(QStringLiteral("123"));
        dlg.limpar();
        sairDaCaixa(t.TXTIE);
        EXPECT_EQ(dlg.textos().contains(
                      u"INSCRIÇÃO ESTADUAL INFORMADA NÃO E VALIDA!-POR FAVOR VERIFIQUE O NUMERO DIGITADO"_s),
                  *r.ieAoSair);
        EXPECT_EQ(t.TXTIE->text(), "123");

        // An exempt firm's "ISENTO" passes, also where the state's rule reads
        // leading digits that a word cannot have.
        t.endPrincipal->LBLUF->setText(QStringLiteral("AC"));
        t.endPrincipal->LBLCMUN = QStringLiteral("1200401");
        t.TXTIE->setText(QStringLiteral("ISENTO"));
        dlg.limpar();
        sairDaCaixa(t.TXTIE);
        EXPECT_TRUE(dlg.textos().isEmpty()) << dlg.textos().join(u'|').toStdString();
        EXPECT_EQ(t.TXTIE->text(), "ISENTO");
    }

    // A CPF with wrong check digits: refused and emptied, or left for the save.
    if (r.cpfAoSair) {
        const QString cpf = QStringLiteral("111.444.777-00");
        liberar(t.MSKCPF, &t);
        t.MSKCPF->setMaskText(cpf);
        dlg.limpar();
        sairDaCaixa(t.MSKCPF);
        EXPECT_EQ(dlg.textos().contains(u"O CPF INFORMADO NÃO E VALIDO DE ACORDO COM AS REGRAS DA RECEITA FEDERAL - POR FAVOR VERIFIQUE O NUMERO "
                                        u"INFORMADO"_s),
                  *r.cpfAoSair);
        EXPECT_EQ(t.MSKCPF->Text() == cpf, !*r.cpfAoSair);
    }

    // An e-mail without "@": emptied, or kept as typed.
    if (r.emailAoSair) {
        liberar(t.TXTEMAIL, &t);
        t.TXTEMAIL->setText(QStringLiteral("SEMARROBA"));
        sairDaCaixa(t.TXTEMAIL);
        EXPECT_EQ(t.TXTEMAIL->text().isEmpty(), *r.emailAoSair) << t.TXTEMAIL->text().toStdString();
        t.TXTEMAIL->clear();
    }
}

}  // namespace korv::teste
