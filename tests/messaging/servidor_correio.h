/*
 * Runs three loopback listeners, each with its own thread, that share one mailbox in memory. A
 * message accepted over SMTP is stored with its dot-stuffing undone, then listed and returned over
 * POP3 or IMAP, numbered from 1 in order of arrival. The sessions also record the recipients and
 * credentials they were given, which the test reads back through accessors that copy under the
 * same mutex. The ports are valid once the constructor returns, and the destructor stops and joins
 * the threads.
 */
#pragma once
// A tiny SMTP, POP3 and IMAP responder on 127.0.0.1 for the mail tests: what
// the SMTP side receives goes into the mailbox that the other two serve. Each
// side serves a bounded number of sessions with read time-outs and stops
// with the test; nothing leaves the loopback address.
#include <QByteArray>
#include <QList>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <vector>
#include <unistd.h>

namespace korv::teste {

class ServidorCorreio {
public:
    // All three sockets listen before a thread starts, so a client may connect at once and wait in
    // the queue. The threads start in the body, when the mutex and the other members they use are
    // already built.
    ServidorCorreio() {
        m_smtp = escutar(&portaSmtp);
        m_pop = escutar(&portaPop3);
        m_imap = escutar(&portaImap);
        m_tSmtp = std::thread([this] { servir(m_smtp, 0); });
        m_tPop = std::thread([this] { servir(m_pop, 1); });
        m_tImap = std::thread([this] { servir(m_imap, 2); });
    }
    ~ServidorCorreio() {
        // The flag goes first, so that a thread coming out of a session leaves its loop; the
        // shutdown then wakes a thread blocked in accept.
        m_parar = true;
        ::shutdown(m_smtp, SHUT_RDWR);
        ::shutdown(m_pop, SHUT_RDWR);
        ::shutdown(m_imap, SHUT_RDWR);
        ::close(m_smtp);
        ::close(m_pop);
        ::close(m_imap);
        // Joined before the members go away, since the threads use them, and because destroying a
        // joinable std::thread terminates the program.
        m_tSmtp.join();
        m_tPop.join();
        m_tImap.join();
    }

    // Written only by the constructor, before the threads start, so they are read without the
    // mutex.
    int portaSmtp = 0, portaPop3 = 0, portaImap = 0;

    // Returns a copy, so the caller can walk through it while a session adds messages.
    QList<QByteArray> caixa() {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_caixa;
    }
    QList<QByteArray> destinatarios() {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_rcpt;
    }
    // Flags the message at index i (from 0) as read (IMAP \Seen).
    void marcarLida(int i) {
        std::lock_guard<std::mutex> g(m_mutex);
        m_lidas.push_back(i);
    }
    QByteArray autenticacao() {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_auth;
    }
    QByteArray senhaPop() {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_senhaPop;
    }
    QByteArray senhaImap() {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_senhaImap;
    }

private:
    // Returns the listening descriptor, which the destructor closes, and writes the port in host
    // byte order.
    static int escutar(int *porta) {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        int um = 1;
        ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free one, so parallel runs do not collide; getsockname
        // then tells which it was.
        a.sin_port = 0;
        ::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a);
        ::listen(s, 4);
        socklen_t n = sizeof a;
        ::getsockname(s, reinterpret_cast<sockaddr *>(&a), &n);
        *porta = ntohs(a.sin_port);
        return s;
    }

    // MSG_NOSIGNAL makes a send to a client that has already left fail quietly instead of raising
    // SIGPIPE, which would end the test program.
    static void enviar(int c, const QByteArray &b) { (void)::send(c, b.constData(), size_t(b.size()), MSG_NOSIGNAL); }

    // One line (without CRLF); false at the end of the connection.
    static bool linha(int c, QByteArray &buf, QByteArray *saida) {
        // One recv may bring half a line or several. What follows the first CRLF stays in buf for
        // the next call, so a session must keep the same buffer throughout.
        for (;;) {
            const qsizetype p = buf.indexOf("\r\n");
            if (p >= 0) {
                *saida = buf.left(p);
                buf.remove(0, p + 2);
                return true;
            }
            // Gives up when more than 8 MiB (8 << 20 bytes) have gathered without a line end.
            if (buf.size() > (8 << 20)) return false;
            char tmp[4096];
            const ssize_t n = ::recv(c, tmp, sizeof tmp, 0);
            // Zero means that the client closed, negative an error or the read time-out; either
            // way the session ends.
            if (n <= 0) return false;
            buf.append(tmp, qsizetype(n));
        }
    }

    // protocolo is 0 for SMTP, 1 for POP3 and 2 for IMAP. Each side serves one client at a time,
    // and its thread ends after 16 sessions.
    void servir(int s, int protocolo) {
        for (int sessao = 0; sessao < 16 && !m_parar; ++sessao) {
            const int c = ::accept(s, nullptr, nullptr);
            if (c < 0) return;
            // Ten seconds without data end the session, so a silent client cannot hold up the join
            // in the destructor for ever.
            timeval tv{10, 0};
            ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
            if (protocolo == 0) sessaoSmtp(c);
            else if (protocolo == 1) sessaoPop(c);
            else sessaoImap(c);
            ::close(c);
        }
    }

    void sessaoSmtp(int c) {
        QByteArray buf, l;
        enviar(c, "220 teste ESMTP\r\n");
        while (linha(c, buf, &l)) {
            const QByteArray cmd = l.left(4).toUpper();
            if (cmd == "EHLO" || cmd == "HELO") {
                enviar(c, "250-teste\r\n250 AUTH PLAIN\r\n");
            } else if (cmd == "AUTH") {
                // "AUTH PLAIN " takes 11 characters. If nothing follows, the client expects an
                // empty 334 challenge and sends the credentials on the next line.
                QByteArray dado = l.mid(11).trimmed();
                if (dado.isEmpty()) {
                    enviar(c, "334 \r\n");
                    if (!linha(c, buf, &dado)) return;
                }
                std::lock_guard<std::mutex> g(m_mutex);
                m_auth = QByteArray::fromBase64(dado);
                enviar(c, "235 ok\r\n");
            } else if (cmd == "MAIL") {
                enviar(c, "250 ok\r\n");
            } else if (cmd == "RCPT") {
                {
                    std::lock_guard<std::mutex> g(m_mutex);
                    // Skips the 8 characters of "RCPT TO:" and keeps the angle brackets, as the
                    // tests compare them.
                    m_rcpt << l.mid(8).trimmed();
                }
                enviar(c, "250 ok\r\n");
            } else if (cmd == "DATA") {
                enviar(c, "354 go\r\n");
                QByteArray msg;
                while (linha(c, buf, &l) && l != ".") msg += (l.startsWith("..") ? l.mid(1) : l) + "\r\n";
                {
                    std::lock_guard<std::mutex> g(m_mutex);
                    m_caixa << msg;
                }
                enviar(c, "250 queued\r\n");
            } else if (cmd == "QUIT") {
                enviar(c, "221 bye\r\n");
                return;
            } else {
                enviar(c, "250 ok\r\n");
            }
        }
    }

    void sessaoPop(int c) {
        QByteArray buf, l;
        enviar(c, "+OK teste POP3\r\n");
        while (linha(c, buf, &l)) {
            const QByteArray cmd = l.left(4).toUpper();
            // A fresh copy for each command. The accessor has released the mutex by the time PASS
            // locks it again, which matters because std::mutex is not recursive.
            const QList<QByteArray> caixa = this->caixa();
            if (cmd == "CAPA") {
                enviar(c, "+OK\r\nUSER\r\n.\r\n");
            } else if (cmd == "USER") {
                enviar(c, "+OK\r\n");
            } else if (cmd == "PASS") {
                {
                    std::lock_guard<std::mutex> g(m_mutex);
                    // Keeps everything after "PASS " untrimmed, spaces included.
                    m_senhaPop = l.mid(5);
                }
                enviar(c, "+OK\r\n");
            } else if (cmd == "LIST") {
                QByteArray r = "+OK\r\n";
                for (int i = 0; i < caixa.size(); ++i) r += QByteArray::number(i + 1) + " " + QByteArray::number(caixa[i].size()) + "\r\n";
                enviar(c, r + ".\r\n");
            } else if (cmd == "RETR") {
                // Text that is not a number converts to 0 and so to index -1, which gets -ERR.
                const int i = l.mid(5).trimmed().toInt() - 1;
                if (i < 0 || i >= caixa.size()) {
                    enviar(c, "-ERR\r\n");
                    continue;
                }
                QByteArray corpo;
                // Doubles a leading dot, so that a line in the message cannot be taken for the
                // final ".".
                for (const QByteArray &x : caixa[i].split('\n')) {
                    QByteArray y = x;
                    if (y.endsWith('\r')) y.chop(1);
                    corpo += (y.startsWith('.') ? "." + y : y) + "\r\n";
                }
                // A message ending in CRLF leaves an empty last piece in the split, which added
                // one line too many: "a\r\nb\r\n" became "a\r\nb\r\n\r\n", and two bytes come off.
                if (corpo.endsWith("\r\n\r\n")) corpo.chop(2);
                enviar(c, "+OK\r\n" + corpo + ".\r\n");
            } else if (cmd == "QUIT") {
                enviar(c, "+OK\r\n");
                return;
            } else {
                enviar(c, "-ERR\r\n");
            }
        }
    }

    // IMAP: capability, LOGIN, SELECT, UID SEARCH ALL or SEEN and UID FETCH n BODY[].
    void sessaoImap(int c) {
        QByteArray buf, l;
        enviar(c, "* OK teste IMAP4rev1\r\n");
        while (linha(c, buf, &l)) {
            const QList<QByteArray> p = l.split(' ');
            // value() gives an empty array for a missing word, so a short line falls through to
            // BAD.
            const QByteArray tag = p.value(0);
            const QByteArray cmd = p.value(1).toUpper();
            const QList<QByteArray> caixa = this->caixa();
            if (cmd == "CAPABILITY") {
                enviar(c, "* CAPABILITY IMAP4rev1\r\n" + tag + " OK\r\n");
            } else if (cmd == "LOGIN") {
                {
                    std::lock_guard<std::mutex> g(m_mutex);
                    // The words are tag, LOGIN, user, password. The fourth is kept as sent, so the
                    // test password must hold no space and need no quotes.
                    m_senhaImap = p.value(3);
                }
                enviar(c, tag + " OK\r\n");
            } else if (cmd == "SELECT" || cmd == "EXAMINE") {
                enviar(c, "* FLAGS (\\Seen)\r\n* " + QByteArray::number(caixa.size()) +
                              " EXISTS\r\n* OK [UIDVALIDITY 1]\r\n" + tag + " OK [READ-WRITE]\r\n");
            } else if (cmd == "UID" && p.value(2).toUpper() == "SEARCH") {
                // With two messages and index 1 flagged, ALL answers "* SEARCH 1 2" and SEEN
                // answers "* SEARCH 2".
                const bool soLidas = p.value(3).trimmed().toUpper() == "SEEN";
                std::vector<int> lidas;
                {
                    std::lock_guard<std::mutex> g(m_mutex);
                    lidas = m_lidas;
                }
                QByteArray r = "* SEARCH";
                for (int i = 0; i < caixa.size(); ++i)
                    if (!soLidas || std::find(lidas.begin(), lidas.end(), i) != lidas.end())
                        r += " " + QByteArray::number(i + 1);
                enviar(c, r + "\r\n" + tag + " OK\r\n");
            } else if (cmd == "UID" && p.value(2).toUpper() == "FETCH") {
                const int i = p.value(3).toInt() - 1;
                if (i < 0 || i >= caixa.size()) {
                    enviar(c, tag + " NO\r\n");
                    continue;
                }
                // The UID is the index plus 1, stable because messages are only appended. The
                // number in braces must be the exact byte count, since the client reads that many
                // bytes before the ")"; no dots are doubled here. Fetching does not flag the
                // message as read.
                enviar(c, "* " + QByteArray::number(i + 1) + " FETCH (UID " + QByteArray::number(i + 1) + " BODY[] {" +
                              QByteArray::number(caixa[i].size()) + "}\r\n" + caixa[i] + ")\r\n" + tag + " OK\r\n");
            } else if (cmd == "LOGOUT") {
                enviar(c, "* BYE\r\n" + tag + " OK\r\n");
                return;
            } else {
                enviar(c, tag + " BAD\r\n");
            }
        }
    }

    int m_smtp = -1, m_pop = -1, m_imap = -1;
    std::thread m_tSmtp, m_tPop, m_tImap;
    std::atomic<bool> m_parar{false};
    // Guards the mailbox, recipients, credentials and read flags, which the test and the server
    // threads share.
    std::mutex m_mutex;
    QList<QByteArray> m_caixa, m_rcpt;
    QByteArray m_auth, m_senhaPop, m_senhaImap;
    // Indexes into m_caixa from 0; a repeated one changes nothing, as they are only searched.
    std::vector<int> m_lidas;
};

}  // namespace korv::teste
