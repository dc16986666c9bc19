#include "app/inicio.h"
#include "core/banco.h"
#include "support/banco_teste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace korv;

TEST(Instalacao, PrimeiroInicioCriaPadraoEmbutidoComEsquema) {
    korv::DialogsRoteirizados dlg;
    QTemporaryDir tmp;
    const QString pasta = tmp.path() + "/conf";
    qputenv("KORVANDE_DIR", pasta.toLocal8Bit());
    reiniciarConexoes();
    ligarAreas();
    ASSERT_TRUE(prepararInstalacao());
    EXPECT_TRUE(dlg.textos().isEmpty());
    QDir d(pasta);
    EXPECT_EQ(d.entryList({"*.INI"}, QDir::Files).size(), 9);
    for (const QString &f : d.entryList({"*.INI"}, QDir::Files))
        EXPECT_EQ(QFile::permissions(d.filePath(f)) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0) << f.toStdString();
    EXPECT_TRUE(QFile::exists(d.filePath("korvande.db")));
    EXPECT_TRUE(QFile::exists(d.filePath("korvande18_cep.db")));
    EXPECT_GT(banco("KORVANDE_LOG").escalar("SELECT COUNT(*) FROM KORVANDE_LOG_TIPOS").toInt(), 0);
    // A second start finds everything in place.
    reiniciarConexoes();
    ASSERT_TRUE(prepararInstalacao());
    reiniciarConexoes();
    qunsetenv("KORVANDE_DIR");
}
