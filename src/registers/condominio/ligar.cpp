/*
 * Registers the condominium screen under its profile's classeTela, then hands over two callbacks
 * for Base::Principal: one returns the table's SQL, the other seeds the catalogue.
 */
#include "registers/condominio/ligar.h"

#include "core/esquema.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/common/ligar_membro.h"
#include "registers/condominio/condominio.h"
#include "ui/registro_telas.h"

namespace korv {

void ligarCondominio() {
    const PerfilCadastro &p = perfilCondominio();
    registrarModal<SIS_FRMCADASTRO_CONDOMINIO>(p.classeTela);
    // The template's register table with the member's own columns.
    registrarTabelas(QStringLiteral("CONDOMINIO"), Base::Principal, [] {
        // TELEFONE is not among the columns created here, so the index must stay after the
        // template's statements.
        return QStringList{QStringLiteral("CREATE TABLE IF NOT EXISTS SIS_RS_CONDOMINIO (CRS %PK%, cRSCOND INT, "
                                          "ANDARES VARCHAR(4), CJTO_ANDAR VARCHAR(4), DETALHES_CJTO VARCHAR(255))")}
               << tabelaDoModelo(QStringLiteral("SIS_RS_CONDOMINIO"))
               << QStringLiteral("CREATE INDEX IF NOT EXISTS IX_SIS_RS_CONDOMINIO_TELEFONE ON SIS_RS_CONDOMINIO (TELEFONE)");
    });
    // The capture refers to the profile itself, not to a local copy, so that object must outlive
    // every run of the seeder.
    registrarSemeador(QStringLiteral("CATALOGO_CONDOMINIO"), Base::Principal, [&p](Conexao &c) {
        servicos::semearCatalogoRegistro(c, p.cfs, p.classeTela, p.nomeTela, processosCondominio());
    });
}

}  // namespace korv
