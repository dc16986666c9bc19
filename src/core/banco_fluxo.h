#pragma once
// A result read row by row (Leitura::Fluxo) on the connection the Qt
// driver opened, through a prepared statement of the engine's own library:
// every value bound as the driver binds it, the rows never kept whole here,
// each value offered as the engine holds it (ValorCampo). Used by Recordset
// and Conexao only.
#include "core/banco.h"
#include "platform/valor_campo.h"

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

// What both engines' streams offer.
class Fluxo {
public:
    virtual ~Fluxo() = default;
    const QStringList &nomes() const { return m_nomes; }
    // Steps to the next row: false past the last one. A failure, the
    // session lost included, throws ErroBanco: a stream never ends early
    // as if its rows were all read.
    virtual bool proxima() = 0;
    // The value of a column of the current row, as the Qt driver gives it.
    virtual QVariant valor(int i) const = 0;
    // The same value as the engine holds it, valid until the next row.
    virtual ValorCampo vista(int i) const = 0;
    // The rest of the result read into memory now (another statement is
    // about to run on the connection); stepping goes on from there.
    virtual void guardar() = 0;
    // Ends the read; the connection is free for the next statement.
    virtual void fechar() = 0;
    // Ends the read for a connection that closes or opens again; a row
    // asked for after this fails.
    virtual void soltar() = 0;

protected:
    QStringList m_nomes;
};

class FluxoServidor : public Fluxo {
public:
    // Prepares, binds and runs `sql` (already in the engine's dialect) on
    // the connection. Throws ErroBanco when the statement fails.
    FluxoServidor(Conexao &c, const QString &sql, const QVariantList &valores);
    // The result of a read sent ahead, already run and kept whole in this
    // process (the stream takes the statement and closes it).
    FluxoServidor(Conexao &c, st_mysql_stmt *executado);
    ~FluxoServidor() override;
    FluxoServidor(const FluxoServidor &) = delete;
    FluxoServidor &operator=(const FluxoServidor &) = delete;

    bool proxima() override;
    QVariant valor(int i) const override;
    ValorCampo vista(int i) const override;
    void guardar() override;
    void fechar() override;
    void soltar() override;
    // A result of the driver on the connection of `driver` is about to be
    // let go, and the client library would read the rest of an open stream
    // off the connection with it: that stream is kept in memory first. A
    // failure here reaches the stream's own reader at its next row.
    static void guardarAntesDeLiberar(const QSqlDriver *driver) noexcept;
    // A result of the driver on the connection of `driver` is about to be
    // stepped: reads sent ahead on that connection are waited for first.
    static void esperarAntecipadas(const QSqlDriver *driver) noexcept;

private:
    // The result's columns bound for the rows to come.
    void ligarColunas();
    struct Dados;
    std::unique_ptr<Dados> d;
    Conexao *m_c = nullptr;
};

// The embedded engine's stream: SQLite's own statement on the connection's
// handle, so the collation and LIKE registered on it apply. Other work on
// the connection mid-stream first reads the rest into memory, as on the
// server.
class FluxoSqlite : public Fluxo {
public:
    FluxoSqlite(Conexao &c, const QString &sql, const QVariantList &valores);
    ~FluxoSqlite() override;
    FluxoSqlite(const FluxoSqlite &) = delete;
    FluxoSqlite &operator=(const FluxoSqlite &) = delete;

    bool proxima() override;
    QVariant valor(int i) const override;
    ValorCampo vista(int i) const override;
    void guardar() override;
    void fechar() override;
    void soltar() override;

private:
    struct Dados;
    std::unique_ptr<Dados> d;
    Conexao *m_c = nullptr;
};

}  // namespace korv
