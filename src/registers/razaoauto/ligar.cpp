/*
 * Wires the authorised entity register into the program: one shared profile gives the modal screen
 * its name and the catalogue seeder its form number and texts.
 */
#include "registers/razaoauto/ligar.h"

#include "core/esquema.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/common/ligar_membro.h"
#include "registers/razaoauto/razaoauto.h"
#include "ui/registro_telas.h"

namespace korv {

void ligarRazaoAuto() {
    const PerfilCadastro &p = perfilRazaoAuto();
    registrarModal<SIS_FRMCADASTRO_RAZAOAUTO>(p.classeTela);
    // The template's register table with the member's own columns.
    registrarTabelas(QStringLiteral("RAZAOAUTO"), Base::Principal, [] {
        // CPF is not among the columns created here, so the index on it has to follow the
        // template's statements.
        return QStringList{QStringLiteral("CREATE TABLE IF NOT EXISTS SIS_RS_RAZAOAUTO "
                                          "(CRS %PK%, cTauto INT, REFERENCIA_RAZAOAUTO VARCHAR(255))")}
               << tabelaDoModelo(QStringLiteral("SIS_RS_RAZAOAUTO"))
               << QStringLiteral("CREATE INDEX IF NOT EXISTS IX_SIS_RS_RAZAOAUTO_CPF ON SIS_RS_RAZAOAUTO (CPF)");
    });
    // The captured reference outlives this call because the profile is a function-local static.
    registrarSemeador(QStringLiteral("CATALOGO_RAZAOAUTO"), Base::Principal, [&p](Conexao &c) {
        servicos::semearCatalogoRegistro(c, p.cfs, p.classeTela, p.nomeTela, processosRazaoAuto());
    });
}

}  // namespace korv
