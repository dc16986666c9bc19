/*
 * Asks a time server for the time with one UDP exchange and decodes the answer.
 * consultarHoraServidor() uses the installed query if there is one, otherwise consultarSntp(),
 * which resolves the name, sends a 48-byte request, waits for one datagram and hands it to
 * lerRespostaSntp(). Failures come back as text in erro with ok false.
 */
#include "platform/sntp.h"

#include <QByteArray>
#include <QTimeZone>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace korv {

namespace {

// Seconds from 1900-01-01 (NTP era 0) to 1970-01-01.
constexpr quint64 DESLOCAMENTO_NTP = 2208988800ULL;

ConsultaHora &consulta() {
    static ConsultaHora f;
    return f;
}

quint32 lerU32(const unsigned char *p) {
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

struct Soquete {
    int fd = -1;
    ~Soquete() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

QDateTime lerRespostaSntp(const QByteArray &pacote) {
    if (pacote.size() < 48) return {};
    const auto *p = reinterpret_cast<const unsigned char *>(pacote.constData());
    // The first byte packs the leap indicator in two bits, the version in three and the mode in
    // the lowest three: 0x24 is leap 0, version 4, mode 4.
    const int modo = p[0] & 0x7;
    const int li = (p[0] >> 6) & 0x3;
    const int estrato = p[1];
    // Mode 4 (server) or 5 (broadcast); leap indicator 3 and stratum 0 are
    // an unsynchronised server or a kiss-of-death answer.
    if ((modo != 4 && modo != 5) || li == 3 || estrato == 0) return {};
    const quint64 segundos = lerU32(p + 40);
    const quint64 fracao = lerU32(p + 44);
    if (segundos == 0) return {};
    // Era 0 ends in 2036; a timestamp below 1970 belongs to era 1.
    qint64 desde1970 = qint64(segundos) - qint64(DESLOCAMENTO_NTP);
    // Seconds 1000 gives -2208987800 here; adding 2^32 makes it 2085979496, in February 2036.
    if (desde1970 < 0) desde1970 += qint64(1) << 32;
    // The fraction counts 1/2^32 of a second: 0x80000000 gives 500 ms.
    const qint64 ms = desde1970 * 1000 + qint64((fracao * 1000) >> 32);
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc());
}

RespostaSntp consultarSntp(const QString &servidor, int tempoLimiteMs) {
    RespostaSntp r;
    QString nome = servidor.trimmed();
    while (nome.startsWith(QLatin1Char('\\'))) nome.remove(0, 1);
    QString porta = QStringLiteral("123");
    const int doisPontos = nome.lastIndexOf(QLatin1Char(':'));
    // Only a single colon marks a port: "ntp:1123" is split, while an IPv6 address such as
    // "fe80::1" stays whole and uses port 123.
    if (doisPontos > 0 && nome.count(QLatin1Char(':')) == 1) {
        porta = nome.mid(doisPontos + 1);
        nome.truncate(doisPontos);
    }
    if (nome.isEmpty()) {
        r.erro = QStringLiteral("servidor de hora não informado");
        return r;
    }

    addrinfo dica{};
    dica.ai_family = AF_UNSPEC;
    dica.ai_socktype = SOCK_DGRAM;
    addrinfo *enderecos = nullptr;
    const QByteArray host = nome.toUtf8();
    const QByteArray servico = porta.toLatin1();
    if (const int e = ::getaddrinfo(host.constData(), servico.constData(), &dica, &enderecos); e != 0) {
        r.erro = QString::fromLocal8Bit(::gai_strerror(e));
        return r;
    }
    const addrinfo *a = enderecos;
    Soquete s;
    s.fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
    // On a UDP socket connect() sends nothing; it fixes the peer, so send() needs no address and
    // recv() takes datagrams from that peer only.
    if (s.fd < 0 || ::connect(s.fd, a->ai_addr, a->ai_addrlen) != 0) {
        // errno is read before freeaddrinfo(), which may change it.
        r.erro = QString::fromLocal8Bit(std::strerror(errno));
        ::freeaddrinfo(enderecos);
        return r;
    }
    ::freeaddrinfo(enderecos);

    unsigned char pedido[48] = {};
    pedido[0] = (0 << 6) | (4 << 3) | 3;  // no leap warning, version 4, client
    if (::send(s.fd, pedido, sizeof pedido, 0) != qint64(sizeof pedido)) {
        r.erro = QString::fromLocal8Bit(std::strerror(errno));
        return r;
    }
    pollfd espera{s.fd, POLLIN, 0};
    // The limit covers this wait alone, not the name lookup above. Zero means time ran out, a
    // negative result an error.
    const int pronto = ::poll(&espera, 1, tempoLimiteMs);
    if (pronto <= 0) {
        r.erro = pronto == 0 ? QStringLiteral("tempo esgotado") : QString::fromLocal8Bit(std::strerror(errno));
        return r;
    }
    QByteArray resposta(512, '\0');
    const auto n = ::recv(s.fd, resposta.data(), resposta.size(), 0);
    if (n < 0) {
        r.erro = QString::fromLocal8Bit(std::strerror(errno));
        return r;
    }
    // Cut to the bytes received, so that a short answer fails the 48-byte check instead of being
    // read with its zero padding.
    resposta.truncate(int(n));
    r.utc = lerRespostaSntp(resposta);
    r.ok = r.utc.isValid();
    if (!r.ok) r.erro = QStringLiteral("resposta inválida do servidor de hora");
    return r;
}

void setConsultaHora(ConsultaHora f) { consulta() = std::move(f); }

RespostaSntp consultarHoraServidor(const QString &servidor) {
    if (consulta()) return consulta()(servidor);
    return consultarSntp(servidor);
}

}  // namespace korv
