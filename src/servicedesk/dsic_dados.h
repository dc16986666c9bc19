#pragma once
// The desk's statements: the error search, the protocol record (DSIC), its
// positions and the process status. No widget.
#include "core/alteracao.h"

#include <QString>
#include <optional>

namespace korv {

class Recordset;

// The search filters of the desk (empty: not filtered) and its order
// ("DATA EMISSAO", "ERRO", "USUARIO", "FORMULARIO").
struct FiltroErrosDsic {
    QString cus, codigoErro, cms, cfs, ordenar;
    QString diaEmissao;  // yyyy-MM-dd; counts only for the occurrences
};
// Opens on `rs`, as a stream, the errors still open under the filters.
void abrirErrosDsic(Recordset &rs, const FiltroErrosDsic &f);
// Opens on `rs`, as a stream, the occurrences under the filters, or those
// of one error (every occurrence when `nrErro` is empty).
void abrirOcorrenciasDsic(Recordset &rs, const FiltroErrosDsic &f);
void abrirOcorrenciasErro(Recordset &rs, const QString &nrErro);

// A protocol's number and kind.
struct TipoDsic {
    QString nrDsic, idtDsic;
};
std::optional<TipoDsic> lerTipoDsic(const QString &numero);
// The first live protocol of that kind on the process (empty when none).
QString dsicDoProcesso(const QString &pse, const QString &idtDsic);

// The user who issued a protocol: found or not, and his name when not null.
struct EmissorDsic {
    bool achou = false;
    std::optional<QString> nome;
};
EmissorDsic lerEmissorDsic(const QString &cus);

// A protocol with its catalogue; each column's text, none when null.
struct ProtocoloDsic {
    std::optional<QString> cms, tituloDsic, descricaoDsic, cus, dtEm, hrEm, pse, prc, sps, nrErro, nomeModulo, sel,
        idpse, nomeProcedimento, cfs, formulario, top, nomeTopico, ast, assunto, statusProcesso, status;
    LinhaCarregada lida;  // the protocol row as loaded, read before what is shown
};
std::optional<ProtocoloDsic> lerProtocoloDsic(const QString &nrDsic);

// An error row with its catalogue; each column's text, none when null.
struct ErroDsic {
    std::optional<QString> codErro, erro, qtde, cus, dtEm, hrEm, pse, sel, prc, nomeProcedimento, cfs, formulario, top,
        nomeTopico, ast, assunto, status;
    LinhaCarregada lida;  // the error's protocol mark as loaded, read before what is shown
};
std::optional<ErroDsic> lerErroDsic(const QString &nrErro);

// A new protocol by the session's user; returns its number.
struct NovoDsic {
    QString idtDsic, pse, prc, cms, titulo, detalhe;
    int sps = 946;
};
qint64 incluirDsic(const NovoDsic &d);
// The protocol's conclusion: its detail when given, and by the position
// chosen ("ADICIONAR POSIÇÃO DSIC": the priority `sps`; "ENCERRAR POSIÇÃO
// DSIC": closed). With `lida` (the protocol as the screen loaded it) only
// what differs from it is written, inside the caller's transaction, and
// the conclusion is refused whole (AlteracaoRecusada) when another station
// changed one of those columns, or deleted the protocol, since.
QMap<QString, QVariant> colunasConclusaoDsic(const QString &detalhe, const QString &posicao, int sps);
void concluirDsic(const QString &nrDsic, const QString &detalhe, const QString &posicao, int sps,
                  const LinhaCarregada *lida = nullptr);
// The error tied to a new protocol and waiting for diagnosis; at the
// conclusion, closed when `encerrar`. With `lida` (the error as the screen
// loaded it) the mark is written inside the caller's transaction and refused
// (AlteracaoRecusada, nothing written) when another station gave the error
// a protocol or a status since.
void marcarErroDsic(const QString &nrDsic, const QString &nrErro, const LinhaCarregada *lida = nullptr);
// With `lida`, the closing is refused (AlteracaoRecusada, nothing written)
// when the error no longer holds the protocol it was shown with.
void concluirErroDsic(const QString &nrErro, bool encerrar, const LinhaCarregada *lida = nullptr);
// A position of the protocol, by the session's user.
void incluirPosicaoDsic(const QString &nrDsic, const QString &posicao);
// The process's status and protocol. With `idpseLido` (the status the
// screen showed for the process), the status is written only where the
// screen changed it, inside the caller's transaction, and refused
// (AlteracaoRecusada, nothing written) when another station changed it too.
void gravarProcessoDsic(const QString &idpse, const QString &nrDsic, const QString &pse,
                        const std::optional<QString> &idpseLido = std::nullopt);
// The key of a process status (none when not found).
std::optional<QString> idpseDoStatus(const QString &status);

}  // namespace korv
