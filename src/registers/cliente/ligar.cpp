#include "registers/cliente/ligar.h"
#include "core/banco.h"
#include "core/esquema.h"
#include "registers/cliente/sis_frmcadastro_cliente.h"
#include "ui/registro_telas.h"

namespace korv {

namespace {

// The client register's rows of the process catalogue: form 92, its
// procedure and the operations the screen switches on (19 include, 1314
// include from an NF-e file, 32 consult, 45 maintenance).
void semearCatalogoCliente(Conexao &c) {
    c.executar(QStringLiteral("INSERT IGNORE INTO korvande18_formulario (CFS, FORMULARIO, SIT_REG) "
                              "VALUES (92, 'SIS_FRMCADASTRO_CLIENTE', 'E')"));
    c.executar(QStringLiteral("INSERT IGNORE INTO korvande_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) "
                              "VALUES (92, 'CADASTRO CLIENTE', 92, 'E')"));
    const struct {
        int pse;
        const char *sel;
    } processos[] = {{19, "IRS01-CADASTRAR CLIENTE"},
                     {1314, "IRS01-CADASTRAR CLIENTE XML NFE"},
                     {32, "CRS01-CONSULTAR CLIENTE"},
                     {45, "ERS01-MANUTENÇÃO CLIENTE"}};
    for (const auto &p : processos)
        c.executar(QStringLiteral("INSERT IGNORE INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) "
                                  "VALUES (?, 92, ?, 'E')"),
                   {p.pse, QString::fromUtf8(p.sel)});
}

}  // namespace

// Screens and seeders of the client register.
void ligarCliente() {
    registrarModal<SIS_FRMCADASTRO_CLIENTE>(QStringLiteral("SIS_FRMCADASTRO_CLIENTE"));
    registrarSemeador(QStringLiteral("CATALOGO_CLIENTE"), Base::Principal, semearCatalogoCliente);
}

}  // namespace korv
