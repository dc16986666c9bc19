#include "registers/transportadora/ligar.h"

#include "core/entidades.h"
#include "core/esquema.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/transportadora/transportadora.h"
#include "ui/registro_telas.h"

namespace korv {

void ligarTransportadora() {
    const PerfilCadastro &p = perfilTransportadora();
    registrarModal<SIS_FRMCADASTRO_TRANSPORTADORA>(p.classeTela);
    // The carrier's row: the template's columns with its freight and transport data.
    registrarTabelas(QStringLiteral("TRANSPORTADORA"), Base::Principal, [] {
        return QStringList{QStringLiteral(
            "CREATE TABLE IF NOT EXISTS SIS_RS_TRANSPORTADORA (CRS %PK%, CMZ INT, IDcRS SMALLINT, IDtRS SMALLINT, "
            "IDtTransp INT, cFRETE INT, RAZAO_SOCIAL VARCHAR(150), FANTASIA VARCHAR(150), NOME_FILIAL VARCHAR(150), "
            "ETIQUETA VARCHAR(10), IDcep INT, NUMERO VARCHAR(6), COMPLEMENTO VARCHAR(9), CCE INT, CLASSE CHAR(1), "
            "CNPJ VARCHAR(20), CPF VARCHAR(20), IE VARCHAR(20), RG VARCHAR(20), indIEDest SMALLINT, RNTC VARCHAR(20), "
            "TELEFONE VARCHAR(9), FAX VARCHAR(9), EMAIL VARCHAR(100), SITE VARCHAR(30), CONTATO_PRINCIPAL VARCHAR(30), "
            "LOCAL_REFERENCIA VARCHAR(255), FFRETE CHAR(1), REGIOES TEXT, ECM CHAR(1), cMTransp INT, IDeRS INT, "
            "COND INT, cATUA INT, cATCOM INT, DT_UCTO DATE, DT_NIVER DATE, SPS INT, CUS INT, DT_EM DATE, HR_EM TIME, "
            "DT_ATUA DATE, SIT_REG CHAR(1))")};
    });
    registrarSemeador(QStringLiteral("TRANSPORTADORA"), Base::Principal, [](Conexao &c) {
        servicos::semearCatalogoRegistro(c, 95, "SIS_FRMCADASTRO_TRANSPORTADORA", "CADASTRO TRANSPORTADORA",
                                         {{21, "IRS03-CADASTRAR TRANSPORTADORA"},
                                          {34, "CRS03-CONSULTAR TRANSPORTADORA"},
                                          {47, "ERS03-MANUTENÇÃO TRANSPORTADORA"}});
    });
    // A carrier may be a person: the duplicate check searches its CPF too.
    if (const EntidadeTipo *e = entidade(p.idtRS); e && !e->cpf) {
        EntidadeTipo t = *e;
        t.cpf = true;
        registrarEntidade(t);
    }
}

}  // namespace korv
