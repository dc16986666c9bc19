#include "registers/corretor/ligar.h"

#include "core/entidades.h"
#include "registers/corretor/corretor.h"
#include "registers/juridica/ligar_membro.h"

namespace korv {

void ligarCorretor() {
    ligarMembroJuridico<perfilCorretor>(membroCorretor());
    // A person's CPF is looked for too, beside a company's CNPJ.
    if (const EntidadeTipo *e = entidade(perfilCorretor().idtRS); e && !e->cpf) {
        EntidadeTipo t = *e;
        t.cpf = true;
        registrarEntidade(t);
    }
}

}  // namespace korv
