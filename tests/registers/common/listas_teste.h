#pragma once
// Shared steps of the registers' tests.
//
// A phone and a channel saved through the sub-screens opened by the lists'
// buttons of the record being altered: the sub-screen's save calls the
// register back, and its phone and channel lists show the new rows at once
// (no loader called by the test).
#include "../common/apoio_teste.h"
#include "registers/common/cadastro_listas.h"
#include "registers/common/subcadastro_filho.h"
#include "registers/common/tela_entidade.h"
#include "ui/registro_telas.h"
#include "ui/tela.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace korv::teste {

inline QStringList colunaDaLista(FlexGrid *g, int col) {
    QStringList r;
    for (int i = 1; i < g->Rows(); ++i) r << g->TextMatrix(i, col);
    return r;
}

inline void escolherNaSubtela(QComboBox *cb, const QString &texto) {
    cb->setCurrentIndex(cb->findText(texto));
    ASSERT_GE(cb->currentIndex(), 0) << texto.toStdString();
}

// `fone`: eight digits as typed.
inline void telefoneECanalPelasSubtelas(DialogsRoteirizados &dlg, TelaEntidade &t, const QString &fone,
                                        const QString &canal) {
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    const int fones = t.listas->GRIDFONE->Rows(), canais = t.listas->GRIDCOM->Rows();
    aoAbrir<SIS_SUBFRMCADASTRO_IDFONE>(dlg, "SIS_SUBFRMCADASTRO_IDFONE", [&](SIS_SUBFRMCADASTRO_IDFONE &s) {
        // Opened from an alteration, the sub-screen lists the owner's rows; a new one is its include.
        s.BTINCLUIR_Click();
        escolherNaSubtela(s.CMBTIPO, QStringLiteral("COMERCIAL"));
        s.CMBTIPO_Click();
        escolherNaSubtela(s.CMBOPERADORA, QStringLiteral("VIVO"));
        s.CMBOPERADORA_Click();
        s.MSKFONE->setMaskText(fone.left(4) + QLatin1Char('.') + fone.mid(4));
        s.BtSalvar_Click();
    });
    t.listas->BTTELEFONE->click();
    descarregarPendentes();
    // A member whose lists are not called back shows the row once its list loads again.
    const bool chamada = t.perfil().listasAposGravar.fones;
    if (!chamada) {
        EXPECT_EQ(t.listas->GRIDFONE->Rows(), fones);
        t.listas->CARREGAR_GRIDFONE();
    }
    ASSERT_EQ(t.listas->GRIDFONE->Rows(), std::max(fones, 1) + 1) << dlg.textos().join(QLatin1Char('|')).toStdString();
    QStringList digitos = colunaDaLista(t.listas->GRIDFONE, 4);
    for (QString &d : digitos) d.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    EXPECT_TRUE(digitos.contains(fone)) << digitos.join(QLatin1Char('|')).toStdString();

    aoAbrir<SIS_SUBFRMCADASTRO_IDCOM>(dlg, "SIS_SUBFRMCADASTRO_IDCOM", [&](SIS_SUBFRMCADASTRO_IDCOM &s) {
        s.BTINCLUIR_Click();
        escolherNaSubtela(s.CMBTIPO, QStringLiteral("EMAIL"));
        s.CMBTIPO_Click();
        s.TXTCOMUNICA->setText(canal);
        s.BtSalvar_Click();
    });
    t.listas->BTCOMUNICACAO->click();
    descarregarPendentes();
    if (!t.perfil().listasAposGravar.comunicacoes) {
        EXPECT_EQ(t.listas->GRIDCOM->Rows(), canais);
        t.listas->CARREGAR_GRIDCOM();
    }
    ASSERT_EQ(t.listas->GRIDCOM->Rows(), std::max(canais, 1) + 1) << dlg.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(colunaDaLista(t.listas->GRIDCOM, 2).contains(canal));
    // The record stays under alteration.
    EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
}

// The panel's entry (its menu item or button names the screen's class)
// opens the member's own screen, modally, and nothing else.
template <class T>
void conferirEntradaDoPainel(DialogsRoteirizados &dlg, const char *classe) {
    SCOPED_TRACE(classe);
    dlg.limpar();
    ASSERT_TRUE(::korv::abrirTela(QString::fromLatin1(classe)));
    ASSERT_TRUE(Global<T>::existe());
    EXPECT_TRUE(tela<T>().isVisible());
    ASSERT_EQ(dlg.registros.size(), 1);
    EXPECT_EQ(dlg.registros.at(0).tipo, "modal");
    EXPECT_EQ(dlg.registros.at(0).mensagem.texto, tela<T>().objectName());
    Global<T>::descarregar();
    descarregarPendentes();
}

}  // namespace korv::teste
