// Tab and Shift+Tab leave every box with a digits-only key rule.
#include "platform/maskedit.h"
#include "registers/common/apoio.h"
#include "registers/common/cadastro_teclas.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace korv;

namespace {

// Runs a masked box and a plain line edit, each given the digits rule by its own call, through the
// same keys, between two neighbours that can take the focus.
TEST(TeclasDigitos, TabEShiftTabSaemDaCaixa) {
    QWidget janela;
    auto *v = new QVBoxLayout(&janela);
    auto *antes = new QLineEdit(&janela);
    auto *regra = new MaskEdBox(&janela);
    regra->setMask(QStringLiteral("#####-###"));
    auto *apoio = new QLineEdit(&janela);
    auto *depois = new QLineEdit(&janela);
    for (QWidget *w : {static_cast<QWidget *>(antes), static_cast<QWidget *>(regra), static_cast<QWidget *>(apoio),
                       static_cast<QWidget *>(depois)})
        v->addWidget(w);
    regraTeclas(regra, soDigitos);
    // The local variable does not hide the namespace here, since lookup before :: ignores
    // variables.
    apoio::soDigitos(apoio);
    janela.show();
    // With no active window focusWidget() is null, and the EXPECT_NE checks would pass without Tab
    // moving anything.
    QApplication::setActiveWindow(&janela);

    for (QWidget *caixa : {static_cast<QWidget *>(regra), static_cast<QWidget *>(apoio)}) {
        caixa->setFocus();
        QTest::keyClick(caixa, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), caixa);
        caixa->setFocus();
        QTest::keyClick(caixa, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_NE(QApplication::focusWidget(), caixa);
        // Letters are still refused.
        caixa->setFocus();
        QTest::keyClicks(caixa, QStringLiteral("1a2"));
    }
    // Of "1a2" the a is dropped, and ClipText leaves out the mask's hyphen and unfilled places.
    EXPECT_EQ(regra->ClipText(), "12");
    EXPECT_EQ(apoio->text(), "12");
}

}  // namespace
