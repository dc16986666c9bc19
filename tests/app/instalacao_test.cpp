/*
 * Starts the program's installation step against a configuration folder that does not exist yet,
 * inside a temporary directory named through KORVANDE_DIR. Each case sets the variable, resets the
 * connections and wires the areas before it calls the preparation. One case expects the embedded
 * default to be created without a message, the other a refusal with exactly one.
 */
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
    // Masking leaves only the group and other read bits: owner-only 0600 gives 0, while 0644 would
    // leave both and fail.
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

// A settings file naming the embedded engine without its database file
// would open a throwaway database in memory: the start refuses it, naming
// the file and the missing line.
TEST(Instalacao, ArquivoSqliteSemLinhaArquivoERecusadoNaPartida) {
    korv::DialogsRoteirizados dlg;
    QTemporaryDir tmp;
    const QString pasta = tmp.path() + "/conf";
    qputenv("KORVANDE_DIR", pasta.toLocal8Bit());
    reiniciarConexoes();
    ligarAreas();
    // Creates the folder and its settings first, since opening a file for writing does not create
    // a missing directory.
    ASSERT_TRUE(garantirPadraoEmbutido());
    const QString ini = QDir(pasta).filePath("KORVANDE18.INI");
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[KORVANDE]\r\nServidor = localhost\r\nBanco = korvande\r\nusuario=\r\nSenha = \r\nDriver = QSQLITE\r\n");
    f.close();
    EXPECT_FALSE(prepararInstalacao());
    // An assertion that stops the case, because the next line indexes the first message.
    ASSERT_EQ(dlg.textos().size(), 1);
    const QString m = dlg.textos()[0];
    EXPECT_TRUE(m.contains(QDir::toNativeSeparators(ini))) << m.toStdString();
    EXPECT_TRUE(m.contains("SEM A LINHA \"Arquivo")) << m.toStdString();
    EXPECT_EQ(dlg.ultima()->icone, Icone::Critico);
    reiniciarConexoes();
    qunsetenv("KORVANDE_DIR");
}
