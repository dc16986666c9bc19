// The embedded database opens in the sqlite3 tool: with the module
// korvande_kci loaded, the tables' comparison (KCI) and the program's
// functions work there as in the program.
#include "support/banco_teste.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <sqlite3.h>

using namespace korv;
using korv::teste::BancoTeste;

namespace {

class FerramentaSqlite : public BancoTeste {
protected:
    // Resolved from the test executable's own directory, so it holds only while the build tree
    // keeps the module at that relative place.
    static QString modulo() {
        return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../src/core/korvande_kci.so"));
    }
    QString arquivo() { return db().db().databaseName(); }
};

TEST_P(FerramentaSqlite, ModuloDaAComparacaoEAsFuncoesSemOPrograma) {
    ASSERT_TRUE(QFileInfo::exists(modulo())) << modulo().toStdString();
    sql(u"INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDcRS, IDtRS, SIT_REG) VALUES ('CONSTRUÇÃO LTDA', 1, 1, 'E')"_s);
    // Counts 1 only if both conditions hold for 'CONSTRUÇÃO LTDA': the equality has to ignore case
    // and accents, and LIKE has to match 'ção' with 'ÇÃO', where SQLite's built-in LIKE folds
    // ASCII letters only.
    const QByteArray consulta =
        u"SELECT COUNT(*) FROM SIS_RS_CLIENTE WHERE RAZAO_SOCIAL = 'construcao ltda' AND RAZAO_SOCIAL LIKE '%ção%'"_s
            .toUtf8();

    sqlite3 *s = nullptr;
    ASSERT_EQ(sqlite3_open_v2(arquivo().toUtf8().constData(), &s, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_stmt *st = nullptr;
    // A bare connection does not know the comparison.
    EXPECT_NE(sqlite3_prepare_v2(s, consulta.constData(), -1, &st, nullptr), SQLITE_OK);
    // The failed prepare left st null, and finalizing null does nothing.
    sqlite3_finalize(st);
    // SQLite refuses sqlite3_load_extension on a connection until this is switched on.
    sqlite3_enable_load_extension(s, 1);
    char *erro = nullptr;
    ASSERT_EQ(sqlite3_load_extension(s, modulo().toUtf8().constData(), nullptr, &erro), SQLITE_OK) << (erro ? erro : "");
    ASSERT_EQ(sqlite3_prepare_v2(s, consulta.constData(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(s);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 1);
    sqlite3_finalize(st);
    // Run with the module loaded, since checking the order of an index needs the comparison that
    // sorted it. A sound file gives the single row "ok".
    ASSERT_EQ(sqlite3_prepare_v2(s, "PRAGMA integrity_check", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)), "ok");
    sqlite3_finalize(st);
    sqlite3_close(s);

    // The command-line tool itself, as the README shows it, where installed.
    const QString ferramenta = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    // Without the tool the case still passes, on the library checks above.
    if (ferramenta.isEmpty()) return;
    QProcess p;
    // chopped(3) drops ".so", as .load adds the platform's suffix itself; -cmd runs before the
    // query, so the comparison is known by then.
    p.start(ferramenta, {QStringLiteral("-cmd"), QStringLiteral(".load ") + modulo().chopped(3), arquivo(),
                         QString::fromUtf8(consulta)});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), "1") << p.readAllStandardError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(SoSQLite, FerramentaSqlite, ::testing::Values(Motor::SQLite), korv::teste::nomeMotor);

}  // namespace
