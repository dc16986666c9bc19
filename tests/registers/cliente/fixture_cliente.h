/*
 * Sets up a test fixture that opens the client register on a test database and fills it in as a
 * company or as a person. Set-up seeds the reference rows that the fill helpers' postal codes and
 * combo choices rely on, and tear-down unloads the screen before the database fixture ends. A test
 * opens the screen, calls one fill helper, which selects the include operation itself, and can
 * then compare the company's fields with what was typed.
 */
#pragma once
// Helpers for driving the client register offscreen.
#include "app/areas.h"
#include "core/globais.h"
#include "registers/cliente/cliente.h"
#include "registers/common/fixture_entidade.h"

#include <QApplication>
#include <QTest>

namespace korv::teste {

class ClienteTeste : public EntidadeTeste {
protected:
    void SetUp() override {
        ligarCliente();  // the register's screen and catalogue seeder
        BancoTeste::SetUp();
        // A return inside the base SetUp only leaves that function, so a skip or fatal failure
        // there has to be checked here before seeding.
        if (IsSkipped() || HasFatalFailure()) return;
        semearReferencias();
        TELA_CHAMADORA = QStringLiteral("CADASTRO CLIENTE");
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after a skipped or failed SetUp, so the screen may never
        // have been created.
        if (Global<SIS_FRMCADASTRO_CLIENTE>::existe()) Global<SIS_FRMCADASTRO_CLIENTE>::descarregar();
        // Deferred deletes wait for an event loop; flushing them here destroys the unloaded screen
        // while the base fixture is still up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BancoTeste::TearDown();
    }

    SIS_FRMCADASTRO_CLIENTE &abrir() {
        auto &t = tela<SIS_FRMCADASTRO_CLIENTE>();
        t.show();
        return t;
    }
    // A company with every field the check asks for; addresses as given.
    void preencherEmpresa(SIS_FRMCADASTRO_CLIENTE &t, const QString &nome, const QString &cnpj, bool entregaPropria,
                          bool faturaPropria) {
        operacao(t, u"IRS01-CADASTRAR CLIENTE"_s);
        t.TXTNOMECLIENTE->setText(nome);
        // left() returns the whole string when it is shorter, so a name of 4 letters fills all
        // three boxes unchanged.
        t.TXTFANTASIA->setText(nome.left(10));
        t.TXTETIQUETA->setText(nome.left(5));
        t.MSKCNPJ->setMaskText(cnpj);
        t.TXTIE->setText(QStringLiteral("110042490114"));
        escolher(t.CMBINDICADORIE, u"1-CONTRIBUINTE DO ICMS"_s);
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("1000"));
        // The boxes mean "same as the main address", hence the negation: entregaPropria = true
        // unticks the first one and the delivery block below is filled.
        t.CHKEND_ENTREGAIGUAL->setChecked(!entregaPropria);
        t.CHKEND_FATIGUAL->setChecked(!faturaPropria);
        if (entregaPropria) {
            cep(t.endEntrega, QStringLiteral("20040-002"));
            t.endEntrega->TXTNUMERO->setText(QStringLiteral("15"));
            t.endEntrega->MSKCNPJ->setMaskText(CNPJ_C);
            t.endEntrega->TXTIE->setText(QStringLiteral("77452443"));
        }
        if (faturaPropria) {
            cep(t.endFatura, QStringLiteral("01001-000"));
            escolher(t.endFatura->CMBCOMPLEMENTO, u"APTO"_s);
            t.endFatura->TXTCOMPLEMENTO->setText(QStringLiteral("12B"));
            t.endFatura->TXTNUMERO->setText(QStringLiteral("7"));
            t.endFatura->MSKCNPJ->setMaskText(cnpj);
            // click() emits clicked, which setChecked() would not.
            t.endFatura->OPTISENTO->click();
        }
    }
    // What preencherEmpresa typed with both addresses of their own, as the
    // screen shows it under the include.
    static void empresaNaTela(SIS_FRMCADASTRO_CLIENTE &t, const QString &nome, const QString &cnpj) {
        EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
        EXPECT_EQ(t.TXTNOMECLIENTE->text(), nome);
        EXPECT_EQ(t.TXTFANTASIA->text(), nome.left(10));
        EXPECT_EQ(t.MSKCNPJ->Text(), cnpj);
        EXPECT_EQ(t.TXTIE->text(), "110042490114");
        EXPECT_EQ(t.endPrincipal->TXTNUMERO->text(), "1000");
        EXPECT_EQ(t.endEntrega->TXTNUMERO->text(), "15");
        EXPECT_EQ(t.endFatura->TXTCOMPLEMENTO->text(), "12B");
    }
    void preencherPessoa(SIS_FRMCADASTRO_CLIENTE &t, const QString &nome, const QString &cpf) {
        operacao(t, u"IRS01-CADASTRAR CLIENTE"_s);
        escolher(t.CMBCLASSE, u"PESSOA FISICA"_s);
        t.TXTNOMECLIENTE->setText(nome);
        t.TXTFANTASIA->setText(nome.left(10));
        t.TXTETIQUETA->setText(nome.left(5));
        t.MSKCPF->setMaskText(cpf);
        t.TXTRG->setText(QStringLiteral("123456789"));
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("12"));
    }
};

}  // namespace korv::teste
