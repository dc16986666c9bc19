#include "platform/aplicacao.h"
#include "platform/area_trabalho.h"

#include <QApplication>
#include <gtest/gtest.h>

#include "support/grafia_nomes.h"

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // The screens run as in the program: its locale, texts and wheel.
    korv::prepararAplicacao();
    // Windows are laid out for the desktop the program is made for.
    korv::setAreaDaTela(QRect(0, 0, 1366, 768));
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (the build does, to register them with ctest) runs
    // none: the spelling's databases are not made for it.
    if (!GTEST_FLAG_GET(list_tests)) korv::teste::verificarGrafiaDosComandos();
    return RUN_ALL_TESTS();
}
