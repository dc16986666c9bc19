#include "registers/transportadora/ligar.h"

#include "registers/common/ligar_membro.h"
#include "registers/transportadora/transportadora.h"

namespace korv {

void ligarTransportadora() {
    MembroJuridico m{perfilTransportadora,
                     {},
                     {{21, QStringLiteral("IRS03-CADASTRAR TRANSPORTADORA")},
                      {34, QStringLiteral("CRS03-CONSULTAR TRANSPORTADORA")},
                      {47, QStringLiteral("ERS03-MANUTENÇÃO TRANSPORTADORA")}},
                     QStringLiteral("ESTA TRANSPORTADORA")};
    // The carrier's row: the template's columns with its freight and transport data.
    m.colunas = QStringLiteral("IDtTransp INT, cFRETE INT, RNTC VARCHAR(20), EMAIL VARCHAR(100), FFRETE CHAR(1), "
                               "REGIOES TEXT, ECM CHAR(1), cMTransp INT");
    // A carrier may be a person: the duplicate check searches its CPF too.
    m.cpf = true;
    ligarMembroJuridico<perfilTransportadora>(m);
}

}  // namespace korv
