// The time server query: a local UDP server answers (or stays silent).
#include "platform/sntp.h"

#include <QElapsedTimer>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace korv;

namespace {

// A one-shot SNTP server on 127.0.0.1; `responder` builds the answer from
// the request (empty: no answer).
class ServidorLocal {
public:
    // Port 0 from the zeroed address lets the system pick a free port, which getsockname reads
    // back for endereco(). The socket is bound before the thread starts, so a query sent right
    // after construction waits in its queue.
    explicit ServidorLocal(std::function<QByteArray(const QByteArray &)> responder) {
        fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
        socklen_t n = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &n);
        porta = ntohs(a.sin_port);
        // Ends the wait after two seconds when no query comes; otherwise the join in the
        // destructor would hang.
        timeval espera{2, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &espera, sizeof espera);
        // The responder is captured by copy because the thread outlives the constructor's
        // argument.
        t = std::thread([this, responder] {
            char buf[512];
            sockaddr_in de{};
            socklen_t n = sizeof de;
            const auto r = ::recvfrom(fd, buf, sizeof buf, 0, reinterpret_cast<sockaddr *>(&de), &n);
            if (r <= 0) return;
            // Kept before the answer goes out, so a test that has its answer can look at the
            // request.
            pedido = QByteArray(buf, int(r));
            const QByteArray resp = responder(pedido);
            if (!resp.isEmpty())
                ::sendto(fd, resp.constData(), resp.size(), 0, reinterpret_cast<sockaddr *>(&de), n);
        });
    }
    ~ServidorLocal() {
        t.join();
        ::close(fd);
    }
    QString endereco() const { return QStringLiteral("\\\\127.0.0.1:%1").arg(porta); }
    int fd;
    quint16 porta = 0;
    QByteArray pedido;
    std::thread t;
};

// Builds a 48-byte answer with only the mode, stratum and transmit time filled in; the defaults
// make one the reader accepts.
QByteArray resposta(const QDateTime &utc, int modo = 4, int estrato = 2) {
    QByteArray p(48, '\0');
    // Leap 0, version 4 and mode 4 give 32 + 4 = 0x24; mode 3 gives 0x23.
    p[0] = char((0 << 6) | (4 << 3) | modo);
    p[1] = char(estrato);
    // NTP counts seconds from 1900, Unix from 1970.
    const quint64 s = quint64(utc.toSecsSinceEpoch()) + 2208988800ULL;
    // Big-endian: i = 0 puts the top byte at 40, i = 3 the lowest at 43.
    for (int i = 0; i < 4; ++i) p[40 + i] = char((s >> (24 - 8 * i)) & 0xff);
    // The top bit of the 32-bit fraction, hence the 500 ms the tests add to MOMENTO.
    p[44] = char(0x80);  // half a second
    return p;
}

const QDateTime MOMENTO(QDate(2024, 5, 6), QTime(7, 8, 9), QTimeZone::utc());

}  // namespace

TEST(Sntp, LeAHoraDoServidorNaRespostaAoPedidoDeCliente) {
    ServidorLocal s([](const QByteArray &) { return resposta(MOMENTO); });
    const RespostaSntp r = consultarSntp(s.endereco(), 2000);
    ASSERT_TRUE(r.ok) << r.erro.toStdString();
    EXPECT_EQ(r.utc, MOMENTO.addMSecs(500));
    ASSERT_EQ(s.pedido.size(), 48);
    EXPECT_EQ(quint8(s.pedido[0]) & 0x7, 3);         // client mode
    EXPECT_EQ((quint8(s.pedido[0]) >> 3) & 0x7, 4);  // version 4
}

TEST(Sntp, ServidorMudoEsgotaOTempoLimite) {
    ServidorLocal s([](const QByteArray &) { return QByteArray(); });
    QElapsedTimer relogio;
    relogio.start();
    const RespostaSntp r = consultarSntp(s.endereco(), 200);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.erro, QStringLiteral("tempo esgotado"));
    // Well above the 200 ms limit to allow for a slow machine.
    EXPECT_LT(relogio.elapsed(), 1500);
}

TEST(Sntp, RespostasQueNaoSaoDeServidorSincronizadoSaoRecusadas) {
    EXPECT_FALSE(lerRespostaSntp(resposta(MOMENTO, 3)).isValid());     // another client
    EXPECT_FALSE(lerRespostaSntp(resposta(MOMENTO, 4, 0)).isValid());  // kiss of death
    EXPECT_FALSE(lerRespostaSntp(resposta(MOMENTO).left(47)).isValid());
    // The unaltered answer is read, so each refusal above comes from the one thing changed in it.
    EXPECT_EQ(lerRespostaSntp(resposta(MOMENTO)), MOMENTO.addMSecs(500));
    EXPECT_FALSE(consultarSntp(QStringLiteral("\\\\"), 100).ok);
}

TEST(Sntp, ConsultaPodeSerTrocadaPorTestes) {
    QString pedido;
    setConsultaHora([&](const QString &s) {
        pedido = s;
        return RespostaSntp{true, MOMENTO, {}};
    });
    EXPECT_EQ(consultarHoraServidor(QStringLiteral("\\\\SERVIDOR")).utc, MOMENTO);
    EXPECT_EQ(pedido, QStringLiteral("\\\\SERVIDOR"));
    // The replacement holds a reference to the local pedido and must not outlive this test. EXPECT
    // carries on after a failure, so this line is still reached.
    setConsultaHora(nullptr);
}
