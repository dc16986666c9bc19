#pragma once
// The settings database moved into a file of its own for as long as the
// object lives, so that its lookup tables can give other codes for the same
// names than the main database's; the one database comes back at its end.
#include "core/banco.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace korv::teste {

class ConfiguracoesEmArquivo {
public:
    ConfiguracoesEmArquivo(const QString &pasta, int cfs)
        : m_ini(QDir(pasta).filePath(QStringLiteral("KORVANDE18_CONFDRU.INI"))) {
        FECHAR_CONEXAO();
        QFile arquivo(m_ini);
        if (!arquivo.open(QIODevice::ReadOnly)) return;
        m_original = arquivo.readAll();
        arquivo.close();
        ValoresConexao v;
        v.servidor = QStringLiteral("localhost");
        v.driver = QStringLiteral("QSQLITE");
        v.banco = QStringLiteral("configuracoes");
        v.arquivo = QDir(pasta).filePath(QStringLiteral("configuracoes-%1.db").arg(cfs));
        m_ok = gravarArquivoConfiguracao(m_ini, v);
        reiniciarConexoes();
    }
    ~ConfiguracoesEmArquivo() {
        if (m_original.isEmpty()) return;
        QFile arquivo(m_ini);
        if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            arquivo.write(m_original);
            arquivo.close();
        }
        reiniciarConexoes();
    }
    ConfiguracoesEmArquivo(const ConfiguracoesEmArquivo &) = delete;
    ConfiguracoesEmArquivo &operator=(const ConfiguracoesEmArquivo &) = delete;

    bool ok() const { return m_ok; }
    // Runs the statements on the settings file and closes the connection.
    void executar(const QStringList &comandos) const {
        Conexao &conf = banco(QStringLiteral("CONFDRU"));
        for (const QString &c : comandos) conf.executar(c);
        FECHAR_CONEXAO();
    }

private:
    QString m_ini;
    QByteArray m_original;
    bool m_ok = false;
};

}  // namespace korv::teste
