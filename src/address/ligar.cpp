/*
 * Binds screen names to callbacks that show the address screens modally, and registers the
 * geography seeder for the main database. Registering shows nothing: a callback asks tela for its
 * screen only when it runs. The names act as lookup keys, so a renamed one must change wherever it
 * is opened.
 */
#include "address/cep_cidade.h"
#include "address/cep_tela.h"
#include "address/geo_bairro.h"
#include "address/geo_consulta.h"
#include "address/semeador_ibge.h"
#include "address/ligar.h"
#include "core/esquema.h"
#include "ui/registro_telas.h"

namespace korv {

// Screens and seeders of the postal codes and geography.
void ligarEnderecos() {
    registrarSemeador(QStringLiteral("GEOGRAFIA_IBGE"), Base::Principal, semearGeografia);
    // Geography registers.
    registrarTela(QStringLiteral("SIS_SUBFRMCADASTRO_PAIS"), [] { mostrarModal(&tela<SIS_SUBFRMCADASTRO_PAIS>()); });
    registrarTela(QStringLiteral("SIS_SUBFRMCADASTRO_ESTADO"), [] { mostrarModal(&tela<SIS_SUBFRMCADASTRO_ESTADO>()); });
    registrarTela(QStringLiteral("SIS_SUBFRMCADASTRO_CIDADE"), [] { mostrarModal(&tela<SIS_SUBFRMCADASTRO_CIDADE>()); });
    registrarTela(QStringLiteral("SIS_SUBFRMCADASTRO_BAIRRO"), [] { mostrarModal(&tela<SIS_SUBFRMCADASTRO_BAIRRO>()); });
    registrarTela(QStringLiteral("SIS_SUBFRMCADASTRO_GERENCIAL"),
                  [] { mostrarModal(&tela<SIS_SUBFRMCADASTRO_GERENCIAL>()); });
    // Postal codes.
    registrarTela(QStringLiteral("SIS_FRMCEP"), [] { mostrarModal(&tela<SIS_FRMCEP>()); });
    // abrirListaCepCidade opens this entry by the same literal, after putting the register's
    // display name in TELA_CHAMADORA.
    registrarTela(QStringLiteral("SIS_SUBFRMCEP"), [] { mostrarModal(&tela<SIS_SUBFRMCEP>()); });
}

}  // namespace korv
