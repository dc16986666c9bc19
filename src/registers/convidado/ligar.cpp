/*
 * Registers the guest's screen and its table statements, both under names built from the class
 * name in the guest's profile.
 */
#include "registers/convidado/ligar.h"

#include "registers/convidado/convidado.h"
#include "registers/common/ligar_membro.h"

namespace korv {

void ligarConvidado() {
    const PerfilCadastro &p = perfilConvidado();
    registrarModal<SIS_FRMCADASTRO_CONVIDADO>(p.classeTela);
    // The template's columns and the guest's referrer.
    registrarTabelas(QStringLiteral("JURIDICA_") + p.classeTela, Base::Principal, [&p] {
        // QString::arg replaces %1 alone, so %PK% stays in the statement text; the profile is held
        // by reference and must outlive this lambda.
        return tabelasDoMembro(p, false)
               << QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (CRS %PK%, REFERENCIA_CONVIDADO VARCHAR(255))").arg(p.tabela)
               << QStringLiteral("CREATE INDEX IF NOT EXISTS IX_%1_CPF ON %1 (CPF)").arg(p.tabela);
    });
}

}  // namespace korv
