#pragma once
// Scripts the contact register that a register opens from its contact
// button: it must be handed the owner's key, entity type and caption (an
// empty caption is not compared), then it saves one commercial contact (a
// manager) of the name given and leaves.
#include "../common/apoio_teste.h"
#include "platform/maskedit.h"
#include "registers/common/contato_cadastro.h"

#include <gtest/gtest.h>
#include <functional>

namespace korv::teste {

// `conferir`: what a case checks further on the contact register.
inline void contatoPelaTela(DialogsRoteirizados &dlg, const QString &crs, const QString &idtRS, const QString &titulo,
                            const QString &nome, const std::function<void(SIS_FRMCADASTRO_CONTATO &)> &conferir = {}) {
    aoAbrir<SIS_FRMCADASTRO_CONTATO>(dlg, "SIS_FRMCADASTRO_CONTATO", [=](SIS_FRMCADASTRO_CONTATO &c) {
        EXPECT_EQ(c.LBLCRS, crs);
        EXPECT_EQ(c.LBLIDtRS, idtRS);
        if (!titulo.isEmpty()) EXPECT_EQ(c.windowTitle(), titulo);
        if (conferir) conferir(c);
        c.CMBSEL->setCurrentIndex(c.CMBSEL->findText(QStringLiteral("IRS98-CADASTRAR CONTATO")));
        c.CMBSEL_Click();
        c.CMBCONTATO->setCurrentIndex(c.CMBCONTATO->findText(QStringLiteral("COMERCIAL")));
        c.CMBCONTATO_Click();
        c.CMBCARGO->setCurrentIndex(c.CMBCARGO->findText(QStringLiteral("GERENTE")));
        c.CMBCARGO_Click();
        c.TXTCONTATO->setText(nome);
        c.MSKTELEFONE->setMaskText(QStringLiteral("3333.4444"));
        c.BtSalvar_Click();
        c.BTSAIR_Click();
    });
}

}  // namespace korv::teste
