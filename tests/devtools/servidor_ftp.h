/*
 * One service thread takes control connections one after another and answers their command lines
 * until QUIT or until no further line can be read. A passive command opens a listener for a single
 * data connection; the next listing, download or upload accepts on it, moves the bytes and closes
 * the connection, which tells the other side that the data ended. The stored files, folders and
 * commands sit behind one mutex, so a test can seed them and take copies while a session runs.
 */
#pragma once
// A tiny FTP responder on 127.0.0.1 for the file transfer tests: one login,
// files kept in memory by name, extended and plain passive data
// connections, and the commands it received. It refuses TLS (the client
// then goes on in plain FTP, as it does with a server that offers none).
// Sessions have read time-outs; it stops with the test.
#include <QByteArray>
#include <QList>
#include <QMap>

#include <arpa/inet.h>
#include <atomic>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace korv::teste {

class ServidorFtp {
public:
    // The listener is bound before the thread starts, so the port is known when the constructor
    // returns, and a client that connects before the first accept waits in the backlog. Starting
    // the thread in the body also means that the mutex and containers declared further down
    // already exist.
    explicit ServidorFtp(QByteArray usuario = "dev", QByteArray senha = "Segredo1")
        : m_usuario(std::move(usuario)), m_senha(std::move(senha)) {
        m_escuta = escutar(&porta);
        m_thread = std::thread([this] { servir(); });
    }
    // The flag goes first, then the shutdown wakes a thread blocked in accept. A session still
    // open is not cut: the join waits for it, up to ten seconds for a client that has gone silent.
    ~ServidorFtp() {
        m_parar = true;
        ::shutdown(m_escuta, SHUT_RDWR);
        ::close(m_escuta);
        m_thread.join();
    }

    int porta = 0;

    // The name is the whole key, folders included: after "CWD docs", "RETR a.txt" looks up
    // "docs/a.txt".
    void colocar(const QByteArray &nome, const QByteArray &conteudo) {
        std::lock_guard<std::mutex> g(m_mutex);
        m_arquivos[nome] = conteudo;
    }
    QMap<QByteArray, QByteArray> arquivos() {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_arquivos;
    }
    // Names appear as MKD sent them, without the session's current folder in front.
    QList<QByteArray> pastas() {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_pastas;
    }
    // Lines from all sessions in order of arrival, refused commands included.
    QList<QByteArray> comandos() {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_comandos;
    }

private:
    static int escutar(int *p) {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        int um = 1;
        ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
        // The port stays zero, which asks the system for a free one; getsockname then reads the
        // one it chose.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a);
        ::listen(s, 4);
        socklen_t n = sizeof a;
        ::getsockname(s, reinterpret_cast<sockaddr *>(&a), &n);
        *p = ntohs(a.sin_port);
        return s;
    }
    // Without MSG_NOSIGNAL, writing to a connection the client has closed would raise SIGPIPE and
    // end the test process.
    static void enviar(int c, const QByteArray &b) { (void)::send(c, b.constData(), size_t(b.size()), MSG_NOSIGNAL); }
    // The buffer must survive between calls, since one read may bring several commands or part of
    // one: "USER dev\r\nPA" yields "USER dev" and keeps "PA" for the next call.
    static bool linha(int c, QByteArray &buf, QByteArray *saida) {
        for (;;) {
            const qsizetype p = buf.indexOf("\r\n");
            if (p >= 0) {
                *saida = buf.left(p);
                buf.remove(0, p + 2);
                return true;
            }
            if (buf.size() > (1 << 20)) return false;
            char tmp[4096];
            const ssize_t n = ::recv(c, tmp, sizeof tmp, 0);
            // Zero is a closed connection; a negative result includes the read time-out. Both end
            // the session.
            if (n <= 0) return false;
            buf.append(tmp, qsizetype(n));
        }
    }
    // The data connection of the last passive command.
    int aceitarDados() {
        if (m_dados < 0) return -1;
        timeval tv{10, 0};
        ::setsockopt(m_dados, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        const int d = ::accept(m_dados, nullptr, nullptr);
        ::close(m_dados);
        // Forgetting the closed listener keeps servir from closing the same descriptor number
        // again, and makes each transfer need its own passive command.
        m_dados = -1;
        if (d >= 0) ::setsockopt(d, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        return d;
    }

    void servir() {
        for (int sessao = 0; sessao < 64 && !m_parar; ++sessao) {
            const int c = ::accept(m_escuta, nullptr, nullptr);
            if (c < 0) return;
            timeval tv{10, 0};
            ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
            sessaoFtp(c);
            ::close(c);
            // A passive command that no transfer followed leaves its listener open; it must not
            // pass to the next session.
            if (m_dados >= 0) {
                ::close(m_dados);
                m_dados = -1;
            }
        }
    }

    void sessaoFtp(int c) {
        // Login, current folder and rename source belong to one session, so a new connection
        // starts at the root, logged out.
        QByteArray buf, l, usuario, deNome, pasta;
        bool dentro = false;
        enviar(c, "220 teste FTP\r\n");
        while (linha(c, buf, &l)) {
            const qsizetype esp = l.indexOf(' ');
            const QByteArray cmd = (esp < 0 ? l : l.left(esp)).toUpper();
            // Everything after the first space is the argument, so "MKD NOVA PASTA" keeps its
            // inner space.
            QByteArray arg = esp < 0 ? QByteArray() : l.mid(esp + 1);
            // Names are kept whole, folders included, as the client asked
            // for them (a ".." stays part of the name).
            if (cmd == "SIZE" || cmd == "RETR" || cmd == "STOR" || cmd == "DELE" || cmd == "RNFR" || cmd == "RNTO")
                arg = pasta.isEmpty() ? arg : pasta + "/" + arg;
            {
                // This block releases the mutex before the branches below lock it again;
                // std::mutex is not recursive.
                std::lock_guard<std::mutex> g(m_mutex);
                m_comandos << (cmd == "PASS" ? QByteArray("PASS ***") : l);
            }
            if (cmd == "AUTH") enviar(c, "502 sem TLS\r\n");
            else if (cmd == "USER") {
                usuario = arg;
                enviar(c, "331 senha\r\n");
            } else if (cmd == "PASS") {
                dentro = usuario == m_usuario && arg == m_senha;
                enviar(c, dentro ? "230 ok\r\n" : "530 login recusado\r\n");
            } else if (cmd == "QUIT") {
                enviar(c, "221 tchau\r\n");
                return;
            } else if (!dentro) enviar(c, "530 entre antes\r\n");
            else if (cmd == "PWD") enviar(c, "257 \"/\"\r\n");
            else if (cmd == "CWD") {
                // "/" returns to the root and other names are appended: "pasta" then "sub" gives
                // "pasta/sub". No folder is checked for existence.
                pasta = arg == "/" ? QByteArray() : pasta.isEmpty() ? arg : pasta + "/" + arg;
                enviar(c, "250 ok\r\n");
            }
            else if (cmd == "TYPE") enviar(c, "200 ok\r\n");
            else if (cmd == "EPSV" || cmd == "PASV") {
                int p = 0;
                m_dados = escutar(&p);
                // The plain reply splits the port into two bytes: 50000 goes out as 195,80, since
                // 195 * 256 + 80 = 50000.
                enviar(c, cmd == "EPSV" ? QByteArray("229 passivo (|||") + QByteArray::number(p) + "|)\r\n"
                                        : QByteArray("227 passivo (127,0,0,1,") + QByteArray::number(p / 256) + "," +
                                              QByteArray::number(p % 256) + ")\r\n");
            } else if (cmd == "SIZE") {
                std::lock_guard<std::mutex> g(m_mutex);
                enviar(c, m_arquivos.contains(arg) ? "213 " + QByteArray::number(m_arquivos[arg].size()) + "\r\n"
                                                   : QByteArray("550 nao\r\n"));
            } else if (cmd == "MDTM") enviar(c, "550 nao\r\n");
            else if (cmd == "NLST" || cmd == "LIST") {
                enviar(c, "150 lista\r\n");
                const int d = aceitarDados();
                QByteArray lista;
                {
                    std::lock_guard<std::mutex> g(m_mutex);
                    // Every stored name is listed in key order, whatever the current folder or the
                    // argument.
                    for (auto it = m_arquivos.cbegin(); it != m_arquivos.cend(); ++it) lista += it.key() + "\r\n";
                }
                if (d >= 0) {
                    enviar(d, lista);
                    ::close(d);
                }
                enviar(c, "226 fim\r\n");
            } else if (cmd == "RETR") {
                QByteArray conteudo;
                bool existe;
                {
                    // The content is copied out under the lock and sent without it, so a slow
                    // client does not block the test's getters.
                    std::lock_guard<std::mutex> g(m_mutex);
                    existe = m_arquivos.contains(arg);
                    conteudo = m_arquivos.value(arg);
                }
                if (!existe) {
                    enviar(c, "550 nao existe\r\n");
                    continue;
                }
                enviar(c, "150 envio\r\n");
                const int d = aceitarDados();
                if (d >= 0) {
                    enviar(d, conteudo);
                    ::close(d);
                }
                enviar(c, "226 fim\r\n");
            } else if (cmd == "STOR") {
                enviar(c, "150 recebo\r\n");
                const int d = aceitarDados();
                QByteArray conteudo;
                char tmp[4096];
                ssize_t n;
                while (d >= 0 && (n = ::recv(d, tmp, sizeof tmp, 0)) > 0) conteudo.append(tmp, qsizetype(n));
                if (d >= 0) ::close(d);
                {
                    // Stored before the 226 reply, so a client that has seen the reply finds the
                    // file in arquivos().
                    std::lock_guard<std::mutex> g(m_mutex);
                    m_arquivos[arg] = conteudo;
                }
                enviar(c, "226 fim\r\n");
            } else if (cmd == "MKD") {
                std::lock_guard<std::mutex> g(m_mutex);
                m_pastas << arg;
                enviar(c, "257 criada\r\n");
            } else if (cmd == "DELE") {
                std::lock_guard<std::mutex> g(m_mutex);
                enviar(c, m_arquivos.remove(arg) ? "250 apagado\r\n" : "550 nao existe\r\n");
            } else if (cmd == "RNFR") {
                // The source is only noted here; whether it exists is decided at RNTO.
                deNome = arg;
                enviar(c, "350 pronto\r\n");
            } else if (cmd == "RNTO") {
                std::lock_guard<std::mutex> g(m_mutex);
                if (m_arquivos.contains(deNome)) {
                    // A file already under the new name is replaced.
                    m_arquivos[arg] = m_arquivos.take(deNome);
                    enviar(c, "250 renomeado\r\n");
                } else {
                    enviar(c, "550 nao existe\r\n");
                }
            } else enviar(c, "502 nao\r\n");
        }
    }

    QByteArray m_usuario, m_senha;
    int m_escuta = -1;
    // The pending passive listener, or -1 for none; only the service thread uses it, so it needs
    // no lock.
    int m_dados = -1;
    std::atomic<bool> m_parar{false};
    std::thread m_thread;
    std::mutex m_mutex;
    QMap<QByteArray, QByteArray> m_arquivos;
    QList<QByteArray> m_pastas;
    QList<QByteArray> m_comandos;
};

}  // namespace korv::teste
