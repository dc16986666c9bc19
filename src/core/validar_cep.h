#pragma once
// Checks of the postal-code register: a code may be saved, exists, may be
// deleted. They read the main database and show their own refusals.
#include <QString>
#include <QStringList>

namespace korv {

class Conexao;

// Save check of an included code: a live duplicate (for kinds 4 and 5 also
// with the same neighbourhood, street type and street) is refused under the
// include process 16; kind 1 takes suffixes up to 900, kind 5 from 900.
bool VALIDAR_CEP_CADASTRO(qint16 pse, qint16 idtcep, qint32 cmun, qint32 cbairro, qint16 clg, const QString &cep,
                          const QString &endereco);
// Include (16): a live kind-1 code is refused; existing-code operations
// (17, 18): a code that is not registered is refused. The empty box passes.
bool VERIFICAR_CEP_EXISTENTE(const QString &cep, qint16 pse);
// A code used in an entity's address (SIS_RS: the registers' main and
// further addresses, whatever their status), or homologated by the system,
// may not be deleted; the refusal names the first entity found.
bool VERIFICAR_EXCLUSAO_CEP(qint32 idcep);
// The tables that SIS_RS reads on `c`'s database: the registers whose rows
// keep an address by its IDcep.
QStringList tabelasDeEnderecoPorCep(Conexao &c);

}  // namespace korv
