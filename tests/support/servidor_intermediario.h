#pragma once
// A socket of its own in front of the MariaDB test server, for the cases
// where the server stops answering while a station works. The station's
// settings name this socket; every byte goes through to the server and back
// until the test stops it: then every connection through it is cut, as
// when the server stops, and a new one finds no server on the socket until
// the test brings it back. It can also cut one connection at a commit,
// before the commit reaches the server or after the server answered it (the
// answer never reaching the station), which is how a commit's outcome is
// lost with the connection.
#include <QString>
#include <memory>

namespace korv::teste {

class ServidorIntermediario {
public:
    // `destino`: the server's own socket.
    explicit ServidorIntermediario(const QString &destino);
    ~ServidorIntermediario();
    ServidorIntermediario(const ServidorIntermediario &) = delete;
    ServidorIntermediario &operator=(const ServidorIntermediario &) = delete;

    // The socket the stations connect to.
    QString caminho() const;
    // Every connection cut and none taken until voltar(); returns once done.
    void parar();
    void voltar();
    // The next commit that goes through is cut: before it reaches the
    // server, or after the server answered it; with `pararEmSeguida` the
    // server then stops (as parar()).
    enum class Corte { AntesDaConfirmacao, DepoisDaResposta };
    void cortarNaConfirmacao(Corte corte, bool pararEmSeguida = false);
    // Whether the cut asked for was made.
    bool cortou() const;

private:
    struct Dados;
    std::unique_ptr<Dados> d;
};

}  // namespace korv::teste
