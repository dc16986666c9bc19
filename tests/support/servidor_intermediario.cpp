/*
 * Relays bytes between stations and the server on one background thread, which polls a listening
 * socket and a pair of sockets for each station. The test's thread asks for a stop, a return or
 * the end through pedir(), which waits until the loop has done it; a cut is armed through atomics
 * and carried out when the loop meets the commit. Station bytes are regrouped into whole packets
 * so that a commit can be recognised, while server bytes pass as they come. After construction
 * only the loop touches the pairs and the listening socket.
 */
#include "support/servidor_intermediario.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace korv::teste {

namespace {

// Throws when the path and its closing zero do not fit: with the 108 bytes Linux gives sun_path,
// 107 pass and 108 do not. The zero comes from the cleared structure, as only the path's own bytes
// are copied.
sockaddr_un enderecoDe(const QByteArray &caminho) {
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    if (size_t(caminho.size()) >= sizeof(a.sun_path)) throw std::runtime_error("caminho de socket longo demais");
    std::memcpy(a.sun_path, caminho.constData(), size_t(caminho.size()));
    return a;
}

// send() may take only part of the data, so it is repeated for the rest. MSG_NOSIGNAL turns a
// write to a closed peer into a false result; the signal it would otherwise raise ends the whole
// test program by default.
bool enviarTudo(int fd, const char *p, size_t n) {
    while (n > 0) {
        const ssize_t k = ::send(fd, p, n, MSG_NOSIGNAL);
        if (k <= 0) return false;
        p += k;
        n -= size_t(k);
    }
    return true;
}

// One station's connection: its side and the server's.
struct Par {
    int estacao = -1;
    int servidor = -1;
    QByteArray pendente;         // what the station sent, not yet a whole packet
    bool cortarNaResposta = false;  // the commit went through: its answer is dropped
};

// Closes both sides together and leaves -1 in them, which is the mark by which rodar() removes the
// pair; a second call does nothing.
void fechar(Par &p) {
    if (p.estacao >= 0) ::close(p.estacao);
    if (p.servidor >= 0) ::close(p.servidor);
    p.estacao = p.servidor = -1;
}

}  // namespace

struct ServidorIntermediario::Dados {
    QByteArray destino;
    QTemporaryDir pasta;
    QByteArray caminho;
    int escuta = -1;
    // A pipe that wakes the loop out of poll(): pedir() writes to [1], the loop reads from [0].
    int acordar[2] = {-1, -1};
    std::vector<Par> pares;
    std::thread laco;

    // Requests of the test, done by the loop.
    enum class Pedido { Nenhum, Parar, Voltar, Fim };
    // Guards `pedido`, whose return to Nenhum is also the answer that the request was carried out.
    std::mutex trava;
    std::condition_variable feito;
    Pedido pedido = Pedido::Nenhum;
    std::atomic<int> corte{-1};  // a Corte armed, or -1
    std::atomic<bool> cortou{false};
    std::atomic<bool> pararAposCorte{false};
    bool pararAgora = false;  // the loop's own: a cut asked the stop

    // A path left on disk would make bind() fail, hence the unlink first.
    void escutar() {
        ::unlink(caminho.constData());
        escuta = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un a = enderecoDe(caminho);
        if (escuta < 0 || ::bind(escuta, reinterpret_cast<const sockaddr *>(&a), sizeof(a)) != 0 ||
            ::listen(escuta, 64) != 0)
            throw std::runtime_error("socket intermediário não abriu");
    }
    void pararDeEscutar() {
        if (escuta >= 0) ::close(escuta);
        escuta = -1;
        // No server on the socket: a station's connect fails as on a stopped server.
        ::unlink(caminho.constData());
    }
    void aceitar() {
        const int e = ::accept(escuta, nullptr, nullptr);
        if (e < 0) return;
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un a = enderecoDe(destino);
        if (s < 0 || ::connect(s, reinterpret_cast<const sockaddr *>(&a), sizeof(a)) != 0) {
            ::close(e);
            // The station was already accepted, so with no server behind it its connection is
            // closed at once and no pair is made.
            if (s >= 0) ::close(s);
            return;
        }
        Par p;
        p.estacao = e;
        p.servidor = s;
        pares.push_back(p);
    }
    // Whole packets from the station go on to the server; a commit is cut
    // when a cut is armed. False: the pair is over.
    bool daEstacao(Par &p, const char *dados, size_t n) {
        // One recv() may bring half a packet or several, so bytes wait in `pendente` until a
        // packet is complete.
        p.pendente.append(dados, qsizetype(n));
        while (p.pendente.size() >= 4) {
            const auto b = reinterpret_cast<const unsigned char *>(p.pendente.constData());
            // The header is a length of three bytes, lowest first, and a sequence byte the length
            // leaves out: 07 00 00 gives 7, so the packet takes 4 + 7 = 11 bytes.
            const qsizetype tamanho = qsizetype(b[0] | (b[1] << 8) | (b[2] << 16));
            if (p.pendente.size() < 4 + tamanho) break;
            const QByteArray pacote = p.pendente.left(4 + tamanho);
            p.pendente.remove(0, 4 + tamanho);
            // A text command (COM_QUERY) whose text is COMMIT.
            const bool confirmacao = tamanho >= 7 && b[4] == 0x03 &&
                                     QByteArray(pacote.constData() + 5, 6).toUpper() == "COMMIT";
            const int armado = corte.load();
            // exchange(-1) disarms as it takes the cut, so one arming cuts one commit. Returning
            // before enviarTudo() keeps the packet from the server, which undoes the open
            // transaction when the connection closes.
            if (confirmacao && armado == int(Corte::AntesDaConfirmacao) && corte.exchange(-1) == armado) {
                cortado();
                return false;
            }
            if (confirmacao && armado == int(Corte::DepoisDaResposta) && corte.exchange(-1) == armado)
                p.cortarNaResposta = true;
            if (!enviarTudo(p.servidor, pacote.constData(), size_t(pacote.size()))) return false;
        }
        return true;
    }
    void cortado() {
        // Stopped before the station hears of the cut: a new session of its
        // own finds no server.
        if (pararAposCorte) {
            pararDeEscutar();
            pararAgora = true;
        }
        // Set before rodar() closes the pair, so a test that has just seen its connection fail
        // already reads true from cortou().
        cortou = true;
    }
    bool doServidor(Par &p, const char *dados, size_t n) {
        if (p.cortarNaResposta) {
            // The server answered the commit: the station never hears of it.
            cortado();
            return false;
        }
        return enviarTudo(p.estacao, dados, n);
    }

    void rodar() {
        std::vector<pollfd> fds;
        char buffer[65536];
        for (;;) {
            {
                // The request is carried out with the lock held, so pedir() cannot wake up between
                // the work and its end.
                std::lock_guard<std::mutex> g(trava);
                if (pedido != Pedido::Nenhum) {
                    if (pedido == Pedido::Fim) {
                        for (Par &p : pares) fechar(p);
                        pares.clear();
                        pararDeEscutar();
                        pedido = Pedido::Nenhum;
                        feito.notify_all();
                        return;
                    }
                    if (pedido == Pedido::Parar) {
                        for (Par &p : pares) fechar(p);
                        pares.clear();
                        // Closing the listening socket sets `escuta` to -1, which is what lets a
                        // later Voltar open it again; a Voltar while it is open changes nothing.
                        pararDeEscutar();
                    } else if (escuta < 0) {
                        escutar();
                    }
                    pedido = Pedido::Nenhum;
                    feito.notify_all();
                }
            }
            fds.clear();
            fds.push_back({acordar[0], POLLIN, 0});
            if (escuta >= 0) fds.push_back({escuta, POLLIN, 0});
            // 2 while listening, 1 while stopped. Pair i has its station at base + 2i and its
            // server one further: with base 2, pair 1 is at 4 and 5.
            const size_t base = fds.size();
            for (const Par &p : pares) {
                fds.push_back({p.estacao, POLLIN, 0});
                fds.push_back({p.servidor, POLLIN, 0});
            }
            if (::poll(fds.data(), fds.size(), 200) <= 0) continue;
            if (fds[0].revents & POLLIN) {
                char c[64];
                // Emptied fully, or poll() would keep returning at once. The read end does not
                // block, so the loop ends when the pipe is empty.
                while (::read(acordar[0], c, sizeof(c)) > 0) {
                }
            }
            if (escuta >= 0 && base > 1 && (fds[1].revents & POLLIN)) aceitar();
            // Counts the pairs that were polled, not `pares`: aceitar() may just have added one at
            // the end that has no entry in `fds`.
            for (size_t i = 0; i < (fds.size() - base) / 2; ++i) {
                Par &p = pares[i];
                bool vivo = true;
                for (int lado = 0; lado < 2 && vivo; ++lado) {
                    const pollfd &f = fds[base + 2 * i + size_t(lado)];
                    if (!(f.revents & (POLLIN | POLLHUP | POLLERR))) continue;
                    const ssize_t n = ::recv(f.fd, buffer, sizeof(buffer), 0);
                    if (n <= 0) vivo = false;
                    else vivo = lado == 0 ? daEstacao(p, buffer, size_t(n)) : doServidor(p, buffer, size_t(n));
                }
                // Only closed here, since removing a pair inside the loop would shift the later
                // ones away from their entries in `fds`.
                if (!vivo) fechar(p);
            }
            pares.erase(std::remove_if(pares.begin(), pares.end(), [](const Par &p) { return p.estacao < 0; }),
                        pares.end());
            // Put off until now because cortado() runs while the loop above still holds a
            // reference into `pares`.
            if (pararAgora) {
                pararAgora = false;
                for (Par &p : pares) fechar(p);
                pares.clear();
                pararDeEscutar();
            }
        }
    }

    void pedir(Pedido p) {
        std::unique_lock<std::mutex> g(trava);
        pedido = p;
        const char c = 1;
        [[maybe_unused]] const ssize_t k = ::write(acordar[1], &c, 1);
        // The wait lets go of the lock, which the loop needs to see the request.
        feito.wait(g, [this] { return pedido == Pedido::Nenhum; });
    }
};

ServidorIntermediario::ServidorIntermediario(const QString &destino) : d(std::make_unique<Dados>()) {
    d->destino = destino.toLocal8Bit();
    d->caminho = QDir(d->pasta.path()).filePath(QStringLiteral("sock")).toLocal8Bit();
    if (::pipe(d->acordar) != 0) throw std::runtime_error("pipe");
    ::fcntl(d->acordar[0], F_SETFL, O_NONBLOCK);
    // Listens before the thread starts: a failure is thrown to the test, and stations can connect
    // as soon as the constructor returns.
    d->escutar();
    d->laco = std::thread([this] { d->rodar(); });
}

ServidorIntermediario::~ServidorIntermediario() {
    d->pedir(Dados::Pedido::Fim);
    // The loop uses this object's data and the pipe, so it must have ended before either goes.
    d->laco.join();
    ::close(d->acordar[0]);
    ::close(d->acordar[1]);
}

QString ServidorIntermediario::caminho() const { return QString::fromLocal8Bit(d->caminho); }

void ServidorIntermediario::parar() { d->pedir(Dados::Pedido::Parar); }

void ServidorIntermediario::voltar() { d->pedir(Dados::Pedido::Voltar); }

void ServidorIntermediario::cortarNaConfirmacao(Corte corte, bool pararEmSeguida) {
    d->cortou = false;
    d->pararAposCorte = pararEmSeguida;
    // Armed last: the loop acts on this value, and by then the old result is cleared and the stop
    // choice is in place.
    d->corte = int(corte);
}

bool ServidorIntermediario::cortou() const { return d->cortou; }

}  // namespace korv::teste
