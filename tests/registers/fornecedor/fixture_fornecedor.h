#pragma once
// Driving the supplier register offscreen, over the reference rows shared
// by the legal-entity registers' tests.
#include "registers/common/fixture_entidade.h"
#include "registers/fornecedor/ligar.h"
#include "registers/fornecedor/fornecedor.h"

namespace korv::teste {

class FornecedorTeste : public EntidadeTeste {
protected:
    using Tela = SIS_FRMCADASTRO_FORNECEDOR;
    void SetUp() override {
        ligarFornecedor();  // the register's screen and catalogue seeder
        BancoTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        semearReferencias();
        TELA_CHAMADORA = QStringLiteral("CADASTRO FORNECEDOR");
    }
    void TearDown() override {
        if (Global<Tela>::existe()) Global<Tela>::descarregar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BancoTeste::TearDown();
    }
    // A save the check refused: nothing written, the check's flag left at
    // "VER", the messages shown, the focus on the box to mend, on its page
    // and address page (-1: not checked); then the screen cancelled.
    void conferirRecusa(Tela &t, const QStringList &mensagens, const char *foco, int aba, int subAba) {
        EXPECT_EQ(salvar(t), 0);
        EXPECT_EQ(FLAG_CONSISTE, "VER");
        EXPECT_EQ(dlg->textos(), mensagens);
        ASSERT_NE(t.focusWidget(), nullptr);
        EXPECT_EQ(t.focusWidget()->objectName(), QString::fromLatin1(foco));
        if (aba >= 0) EXPECT_EQ(t.TABGERAL->currentIndex(), aba);
        if (subAba >= 0) EXPECT_EQ(t.TABCADENDERECO->currentIndex(), subAba);
        t.BTCancel->click();
    }
    Tela &abrirFornecedor() {
        auto &t = tela<Tela>();
        t.show();
        return t;
    }
    static void endereco(BlocoEndereco *b, const QString &cepTexto, const QString &numero, const QString &cnpj,
                         const QString &ie) {
        cep(b, cepTexto);
        semComplemento(b);
        b->TXTNUMERO->setText(numero);
        if (!cnpj.isEmpty()) b->MSKCNPJ->setMaskText(cnpj);
        if (ie == QLatin1String("ISENTO")) b->OPTISENTO->click();
        else b->TXTIE->setText(ie);
    }
    // A company with every field the check asks for; own delivery and pickup addresses as given.
    void preencherEmpresa(Tela &t, const QString &nome, const QString &cnpj, bool entrega, bool retira) {
        operacao(t, u"IRS02-CADASTRAR FORNECEDOR"_s);
        t.TXTNOMECLIENTE->setText(nome);
        t.TXTFANTASIA->setText(nome.left(12));
        t.TXTETIQUETA->setText(nome.left(6));
        t.MSKCNPJ->setMaskText(cnpj);
        t.TXTIE->setText(QStringLiteral("110042490114"));
        escolher(t.CMBINDICADORIE, u"1-CONTRIBUINTE DO ICMS"_s);
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("500"));
        t.CHKEND_ENTREGAIGUAL->setChecked(!entrega);
        t.CHKEND_RETIGUAL->setChecked(!retira);
        if (entrega) endereco(t.endEntrega, QStringLiteral("20040-002"), QStringLiteral("15"), CNPJ_C, QStringLiteral("77452443"));
        if (retira) {
            endereco(t.endFatura, QStringLiteral("01001-000"), QStringLiteral("7"), cnpj, QStringLiteral("ISENTO"));
            escolher(t.endFatura->CMBCOMPLEMENTO, u"APTO"_s);
            t.endFatura->TXTCOMPLEMENTO->setText(QStringLiteral("GALPAO"));
        }
    }
    void preencherPessoa(Tela &t, const QString &nome, const QString &classe) {
        operacao(t, u"IRS02-CADASTRAR FORNECEDOR"_s);
        escolher(t.CMBCLASSE, classe);
        t.TXTNOMECLIENTE->setText(nome);
        t.TXTFANTASIA->setText(nome.left(12));
        t.TXTETIQUETA->setText(nome.left(6));
        // A foreign supplier shows no document and no IE indicator.
        if (classe == QLatin1String("PESSOA FISICA")) {
            t.MSKCPF->setMaskText(CPF_A);
            t.TXTRG->setText(QStringLiteral("998877"));
        }
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("12"));
    }
    QVariant coluna(const char *col, qint64 crs, const char *tabela = "SIS_RS_FORNECEDOR") {
        return valor(QStringLiteral("SELECT %1 FROM %2 WHERE CRS = ?").arg(QLatin1String(col), QLatin1String(tabela)), {crs});
    }
};

}  // namespace korv::teste
