#include "registers/juridica/ligar.h"

#include "core/banco.h"
#include "core/entidades.h"
#include "core/esquema.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/juridica/membros.h"
#include "ui/registro_telas.h"

namespace korv {

namespace {

// One member: its screen under its class name, its tables, its entity type
// known to the duplicate-document check, and its species and catalogue rows
// (added when missing).
template <const PerfilCadastro &(*P)()>
void ligarMembro(const MembroJuridico &m) {
    const PerfilCadastro &p = P();
    registrarModal<TelaMembroJuridico<P>>(p.classeTela);
    registrarTabelas(QStringLiteral("JURIDICA_") + p.classeTela, Base::Principal, [&p] { return tabelasDoModelo(p); });
    if (const EntidadeTipo *e = entidade(p.idtRS); e && !e->cnpj) {
        EntidadeTipo t = *e;
        t.cnpj = true;
        t.substantivo = m.substantivo;
        t.mensagemDuplicado =
            m.substantivo + QStringLiteral(" JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS ");
        registrarEntidade(t);
    }
    registrarSemeador(QStringLiteral("JURIDICA_") + p.classeTela, Base::Principal, [m, &p](Conexao &c) {
        for (const QString &especie : m.especies)
            if (!c.escalar(QStringLiteral("SELECT IDeRS FROM %1 WHERE ESPECIE_RS = ?").arg(p.tabelaEspecie), {especie})
                     .isValid())
                c.executar(QStringLiteral("INSERT INTO %1 (ESPECIE_RS, SIT_REG) VALUES (?, 'E')").arg(p.tabelaEspecie),
                           {especie});
        servicos::semearCatalogoRegistro(c, p.cfs, p.classeTela, p.nomeTela, m.processos);
    });
}

}  // namespace

void ligarJuridica() {
    ligarMembro<perfilOrgaoPublico>(membroOrgaoPublico());
    ligarMembro<perfilIgreja>(membroIgreja());
    ligarMembro<perfilCartorio>(membroCartorio());
    ligarMembro<perfilFundacao>(membroFundacao());
    ligarMembro<perfilOng>(membroOng());
}

}  // namespace korv
