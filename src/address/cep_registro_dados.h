#pragma once
// The rows of a postal code: ZTR_CEP and the detail row of its kind
// (ZTR_CEP_LADO, ZTR_CEP_FAIXANR, ZTR_CEP_GDUSER). The caller runs the
// transaction that writes a code and its detail together.
#include "core/alteracao.h"

#include <QString>

namespace korv {

class Conexao;

// The values of the record as the screen holds them: codes are decimal
// text, empty when not chosen (stored as null).
struct CepRegistro {
    QString IDtCEP, CEP, cBAIRRO, CLG, ENDERECO;
    QString SIT_REG;  // "U" homologated by the user, "E" otherwise
};

// Inserts the code; returns its key, from this connection.
qint64 inserirCep(Conexao &c, const CepRegistro &r);

// The code's rows as the screen loaded them: ZTR_CEP and the detail row of
// each kind (empty where the code has none).
struct CepCarregado {
    LinhaCarregada cep, lado, faixa, grandeUsuario;
};
CepCarregado carregarCepRegistro(Conexao &c, qint64 idCep);
// The columns an alteration writes, by name.
QMap<QString, QVariant> colunasCep(const CepRegistro &r);
QMap<QString, QVariant> colunasCepLado(const QString &sitReg);
QMap<QString, QVariant> colunasCepFaixa(const QString &nrInicial, const QString &nrFinal, const QString &sitReg);
QMap<QString, QVariant> colunasCepGrandeUsuario(const QString &usuario, const QString &numero, const QString &complemento,
                                                const QString &cce, const QString &sitReg);
// Inside the caller's transaction, the code with its detail row of kind
// `r.IDtCEP` (`detalhe`, from one of the colunasCep… above): only what
// differs from what `lida` loaded, while another station changed none of
// it, nor the code's kind, nor removed the code (else AlteracaoRecusada,
// nothing written). A change of kind replaces the old kind's detail row with the new kind's
// and leaves the code's rows in the other side tables.
void alterarCep(Conexao &c, const CepCarregado &lida, const CepRegistro &r, const QMap<QString, QVariant> &detalhe);

// Removes the detail rows of every kind of the code.
void apagarDetalhesCep(Conexao &c, qint64 idCep);
// The side of kind 2 (even, "P").
void gravarCepLado(Conexao &c, qint64 idCep, const QString &sitReg);
// The number range of kind 6.
void gravarCepFaixa(Conexao &c, qint64 idCep, const QString &nrInicial, const QString &nrFinal,
                    const QString &sitReg);
// The large user of kind 5.
void gravarCepGrandeUsuario(Conexao &c, qint64 idCep, const QString &usuario, const QString &numero,
                            const QString &complemento, const QString &cce, const QString &sitReg);

// Deletes the code and its detail rows, in one transaction.
void excluirCep(Conexao &c, qint64 idCep);

}  // namespace korv
