#pragma once
// The FTP client of the file transfer page: an address and a login, one
// operation at a time run in the background, a busy flag, the server's
// answer read in pieces and state notifications. It speaks FTP through
// libcurl and asks for TLS wherever the server offers it.
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <mutex>
#include <thread>

namespace korv::devtools {

class ClienteFtp : public QObject {
    Q_OBJECT
public:
    // The states that the client reports.
    enum Estado { Conectando = 3, Conectado = 4, Completado = 12, Erro = 11 };
    enum class Operacao { Listar, CriarPasta, Excluir, Renomear, Baixar, Enviar, Fechar };

    explicit ClienteFtp(QObject *parent = nullptr);
    ~ClienteFtp() override;

    // The server ("ftp://host[:port][/folder]") and the login; the address
    // stays empty (not connected) when it is not an FTP address.
    void definir(const QString &url, const QString &usuario, const QString &senha);
    QString url() const { return m_url; }

    // Hands one operation to the background (a, b: its names or paths:
    // rename a to b, download remote a into local file b, upload local a as
    // remote b). After every operation the remote folder is listed again.
    // False, with the error state, when the client is not connected, is
    // busy, or a name holds a line break. "Fechar" stops the running one.
    bool Execute(Operacao op, const QString &a = QString(), const QString &b = QString());
    bool StillExecuting() const { return m_ocupado; }
    // The next piece of the last answer (at most `tamanho` characters); ""
    // when it is exhausted.
    QString GetChunk(int tamanho);
    // The remote folder's names, from the last listing.
    QStringList arquivos() const;
    // The last failure as libcurl told it ("" after a success).
    QString ultimoErro() const;
    // Waits, processing events, until the running operation ends (tests);
    // false on time-out.
    bool aguardar(int ms = 10000);

signals:
    void StateChanged(int estado);

private:
    void executar(Operacao op, QString a, QString b);
    void avisar(int estado);
    QString m_url, m_usuario, m_senha;
    std::atomic<bool> m_ocupado{false};
    std::atomic<bool> m_parar{false};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    QString m_resposta;
    int m_lido = 0;
    QStringList m_arquivos;
    QString m_erro;
};

}  // namespace korv::devtools
