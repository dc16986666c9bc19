#pragma once
// A result read from a MariaDB or MySQL server row by row (Leitura::Fluxo),
// on the connection the Qt driver opened, through a prepared statement of
// the client library: every value bound, the rows never kept whole here.
// Used by Recordset and Conexao only.
#include "core/banco.h"

#include <QSqlDriver>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace korv {

// The statement did not reach the server (a lost session is found at the
// first statement after it ended): with nothing of the session open here
// it runs again in a new one, as Conexao::executar does.
struct ErroPreparoFluxo : ErroBanco {
    using ErroBanco::ErroBanco;
};

class FluxoServidor {
public:
    // Prepares, binds and runs `sql` (already in the engine's dialect) on
    // the connection. Throws ErroBanco when the statement fails.
    FluxoServidor(Conexao &c, const QString &sql, const QVariantList &valores);
    ~FluxoServidor();
    FluxoServidor(const FluxoServidor &) = delete;
    FluxoServidor &operator=(const FluxoServidor &) = delete;

    const QStringList &nomes() const { return m_nomes; }
    // Steps to the next row: false past the last one. A failure, the
    // session lost included, throws ErroBanco: a stream never ends early
    // as if its rows were all read.
    bool proxima();
    // The value of a column of the current row, as the Qt driver gives it.
    QVariant valor(int i) const;
    // The rest of the result read into memory now (another statement is
    // about to run on the connection); stepping goes on from there.
    void guardar();
    // Ends the read; the connection is free for the next statement.
    void fechar();
    // Ends the read for a connection that closes or opens again; a row
    // asked for after this fails.
    void soltar();
    // A result of the driver on the connection of `driver` is about to be
    // let go, and the client library would read the rest of an open stream
    // off the connection with it: that stream is kept in memory first. A
    // failure here reaches the stream's own reader at its next row.
    static void guardarAntesDeLiberar(const QSqlDriver *driver) noexcept;

private:
    struct Dados;
    std::unique_ptr<Dados> d;
    QStringList m_nomes;
    Conexao *m_c = nullptr;
};

}  // namespace korv
