#pragma once
// Reading a postal code with its whole address chain: postal code, large
// user, number range, street side, kind, neighbourhood, city, state,
// country, complement kind, region and street kind (all left joins, so a
// code without neighbourhood still reads, with the missing parts empty).
// Registers use lerEnderecoCep in their MOSTRAR_CEP routines.
#include <QString>
#include <optional>

namespace korv {

// Columns of the address query, as text (null gives "").
struct EnderecoCepLido {
    QString IDcep, CEP, ENDERECO, IDtCEP, SIT_REG;
    QString NUMERO, COMPLEMENTO, USUARIO;                 // large-user row
    QString NR_MAIORQ, NR_MENORQ, NR_MAIORQMENORQ;        // number range
    QString CEP_LADO, TIPO_CEP;
    QString cBAIRRO, BAIRRO, cMun, CIDADE, cUF, UF, ESTADO, cPAIS, PAIS;
    QString CCE, NOME_CCE, cREGIAO, REGIAO, CLG, LOGRADOURO;
};

// The address query without filter or order; callers add " WHERE ..." with
// bound values. Aliases: C postal code, C1 large user, C2 number range,
// C3 street side, CT kind, B neighbourhood, S city, F state, P country,
// D complement kind, R region, Z street kind.
QString consultaEnderecoCep();

// The code whose IDcep is `idCep` (decimal text) on the main database;
// nothing when the id is empty, not a number or has no row.
std::optional<EnderecoCepLido> lerEnderecoCep(const QString &idCep);

// The first row with that code text ("#####-###"), in the order of its key:
// its IDcep and its kind IDtCEP (both 0 when there is none). A code may have
// several rows (a city-wide code and its streets): the id and the kind are
// those of the same row.
struct CepDoCodigo {
    qint64 id = 0;
    qint32 tipo = 0;
};
CepDoCodigo cepDoCodigo(const QString &cep);
// IDcep of that row; 0 when none.
qint64 idDoCep(const QString &cep);

// The homologation text of a code's SIT_REG: null or 'E' "CEP CADASTRADO
// SEM HOMOLOGAÇÃO", 'U' "CEP HOMOLOGADO POR USUARIO", 'H' "CEP HOMOLOGADO
// SISTEMA KORVANDE 18.0"; any other letter "".
QString textoHomologacao(const QString &sitReg, bool nulo = false);

}  // namespace korv
