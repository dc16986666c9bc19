// The opening of a file in the desktop's program: what the desktop's opener
// answers decides whether the caller is told the file could not be opened.
#include "platform/area_trabalho.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace korv;

namespace {

// PATH holds only a folder with an `xdg-open` of the given body (none when
// the body is empty) for the life of the object.
class OpenerDeTeste {
public:
    explicit OpenerDeTeste(const QByteArray &corpo) : m_path(qgetenv("PATH")) {
        if (!corpo.isEmpty()) {
            QFile f(m_pasta.filePath(QStringLiteral("xdg-open")));
            f.open(QIODevice::WriteOnly);
            f.write("#!/bin/sh\n" + corpo + "\n");
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", m_pasta.path().toLocal8Bit());
    }
    ~OpenerDeTeste() { qputenv("PATH", m_path); }
    QString arquivo() const { return m_pasta.filePath(QStringLiteral("planilha.xlsx")); }

private:
    QTemporaryDir m_pasta;
    QByteArray m_path;
};

}  // namespace

// Drawn offscreen there is no desktop: nothing is run, the caller is told.
TEST(AreaDeTrabalho, WithoutADesktopNoFileIsOpened) {
    OpenerDeTeste o("exit 0");
    EXPECT_FALSE(abrirNoProgramaPadrao(o.arquivo()));
}

TEST(AreaDeTrabalho, OpeningAFileAnswersWhatTheDesktopsOpenerDid) {
    struct Caso {
        const char *nome;
        QByteArray corpo;
        bool abriu;
    };
    const Caso casos[] = {
        {"the opener found no program for it", "exit 3", false},
        {"the opener could not read the file", "exit 2", false},
        {"the desktop launched its program", "exit 0", true},
        // In its generic mode the opener runs the program and waits for it.
        {"the program still showing the file", "exec /bin/sleep 5", true},
        {"no opener on this computer", "", false},
    };
    for (const Caso &c : casos) {
        OpenerDeTeste o(c.corpo);
        QElapsedTimer t;
        t.start();
        EXPECT_EQ(abrirPeloAbridorDoDesktop(o.arquivo()), c.abriu) << c.nome;
        EXPECT_LT(t.elapsed(), 4500) << c.nome << ": the screen is not held while the program shows the file";
    }
}
