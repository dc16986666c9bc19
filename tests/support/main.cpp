#include <QApplication>
#include <gtest/gtest.h>

#include "support/grafia_nomes.h"

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    korv::teste::verificarGrafiaDosComandos();
    return RUN_ALL_TESTS();
}
