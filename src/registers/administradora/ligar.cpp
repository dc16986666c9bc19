#include "registers/administradora/ligar.h"

#include "core/esquema.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/administradora/administradora.h"
#include "ui/registro_telas.h"

namespace korv {

void ligarAdministradora() {
    const PerfilCadastro &p = perfilAdministradora();
    registrarModal<SIS_FRMCADASTRO_ADMINISTRADORA>(p.classeTela);
    // The administrator's row: the template's columns with its type code.
    registrarTabelas(QStringLiteral("ADMINISTRADORA"), Base::Principal, [] {
        return QStringList{QStringLiteral(
            "CREATE TABLE IF NOT EXISTS SIS_RS_ADMINISTRADORA (CRS %PK%, CMZ INT, IDcRS SMALLINT, IDtRS SMALLINT, "
            "cRSADM INT, RAZAO_SOCIAL VARCHAR(150), FANTASIA VARCHAR(150), NOME_FILIAL VARCHAR(150), "
            "ETIQUETA VARCHAR(10), IDcep INT, NUMERO VARCHAR(6), COMPLEMENTO VARCHAR(9), CCE INT, CLASSE CHAR(1), "
            "CNPJ VARCHAR(20), CPF VARCHAR(20), IE VARCHAR(20), RG VARCHAR(20), indIEDest SMALLINT, "
            "TELEFONE VARCHAR(9), FAX VARCHAR(9), EMAIL VARCHAR(30), SITE VARCHAR(30), CONTATO_PRINCIPAL VARCHAR(30), "
            "LOCAL_REFERENCIA VARCHAR(255), IDeRS INT, COND INT, cATUA INT, cATCOM INT, DT_UCTO DATE, DT_NIVER DATE, "
            "SPS INT, CUS INT, DT_EM DATE, HR_EM TIME, DT_ATUA DATE, SIT_REG CHAR(1))")};
    });
    registrarSemeador(QStringLiteral("ADMINISTRADORA"), Base::Principal, [](Conexao &c) {
        servicos::semearCatalogoRegistro(c, 209, "SIS_FRMCADASTRO_ADMINISTRADORA", "CADASTRO ADMINISTRADORA",
                                         {{30, "IRS12-CADASTRAR ADMINISTRADORA"},
                                          {43, "CRS12-CONSULTAR ADMINISTRADORA"},
                                          {56, "ERS12-MANUTENÇÃO ADMINISTRADORA"}});
    });
}

}  // namespace korv
