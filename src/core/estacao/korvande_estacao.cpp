// Writes a station's nine connection settings files for a shared server,
// with the program's own writer (the password scrambled as the program
// reads it, each file readable by its owner only). Run by
// scripts/configurar_estacao.sh, which asks the administrator for the
// values; they come on standard input, one "name=value" a line, so that the
// password never stands on a command line.
//
//   korvande_estacao <settings folder>
//   servidor=<host>  porta=<port>  opcoes=<driver options>  usuario=<user>
//   senha=<password, blanks kept>  banco=<main database>  banco_cep=<postal-code database>
//   espera_travas=<seconds a save waits for a record in use at another station; empty: the program's>
#include "core/banco.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTextStream>
#include <cstdio>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTextStream erro(stderr);
    if (argc != 2) {
        erro << "uso: korvande_estacao <pasta das configurações>  (valores pela entrada padrão)\n";
        return 2;
    }
    QHash<QString, QString> valores;
    QFile entrada;
    if (!entrada.open(stdin, QIODevice::ReadOnly)) return 2;
    while (!entrada.atEnd()) {
        QString linha = QString::fromUtf8(entrada.readLine());
        if (linha.endsWith(QLatin1Char('\n'))) linha.chop(1);
        const int igual = linha.indexOf(QLatin1Char('='));
        if (igual > 0) valores.insert(linha.left(igual), linha.mid(igual + 1));
    }
    const QString pasta = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(pasta)) {
        erro << "não foi possível criar a pasta " << pasta << "\n";
        return 1;
    }
    QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QStringList feitos;
    for (const QString &chave : korv::chavesConhecidas()) {
        const QString nome = korv::arquivoDaChave(chave);
        if (feitos.contains(nome)) continue;
        feitos << nome;
        korv::ValoresConexao v;
        v.servidor = valores.value(QStringLiteral("servidor"));
        v.porta = valores.value(QStringLiteral("porta")).toInt();
        v.opcoes = valores.value(QStringLiteral("opcoes"));
        v.usuario = valores.value(QStringLiteral("usuario"));
        v.senha = valores.value(QStringLiteral("senha"));
        v.esperaTravas = valores.value(QStringLiteral("espera_travas")).toInt();
        v.banco = nome == QLatin1String("KORVANDE18_CEP.INI") ? valores.value(QStringLiteral("banco_cep"))
                                                              : valores.value(QStringLiteral("banco"));
        const QString caminho = QDir(pasta).filePath(nome);
        if (!korv::gravarArquivoConfiguracao(caminho, v)) {
            erro << "não foi possível gravar " << caminho << "\n";
            return 1;
        }
        QTextStream(stdout) << caminho << "\n";
    }
    return 0;
}
