#include "registers/armazem/ligar.h"

#include "core/banco.h"
#include "core/entidades.h"
#include "core/esquema.h"
#include "registers/armazem/sis_frmcadastro_armazem.h"
#include "registers/common/cadastro_servicos.h"
#include "ui/registro_telas.h"

namespace korv {

namespace {

// Form 478, its procedure and its operations (896 include, 898 consult, 897 maintenance).
void semearCatalogoArmazem(Conexao &c) {
    servicos::semearCatalogoRegistro(c, 478, "SIS_FRMCADASTRO_ARMAZEM", "CADASTRO ARMAZEM",
                                     {{896, "IRS02-CADASTRAR ARMAZEM"},
                                      {898, "CRS02-CONSULTAR ARMAZEM"},
                                      {897, "ERS02-MANUTENÇÃO ARMAZEM"}});
}

}  // namespace

void ligarArmazem() {
    registrarModal<SIS_FRMCADASTRO_ARMAZEM>(QStringLiteral("SIS_FRMCADASTRO_ARMAZEM"));
    registrarSemeador(QStringLiteral("CATALOGO_ARMAZEM"), Base::Principal, semearCatalogoArmazem);
    // The duplicate-document check searches the warehouses by CNPJ and by CPF.
    if (const EntidadeTipo *e = entidade(16); e && e->mensagemDuplicado.isEmpty()) {
        EntidadeTipo t = *e;
        t.cnpj = t.cpf = true;
        t.substantivo = QStringLiteral("ESTE ARMAZEM");
        t.mensagemDuplicado =
            t.substantivo + QStringLiteral(" JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS ");
        registrarEntidade(t);
    }
}

}  // namespace korv
