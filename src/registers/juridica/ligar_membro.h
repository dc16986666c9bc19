#pragma once
// The wiring of one member of the legal-entity template, for the members
// kept in folders of their own: its screen under its class name, its tables,
// its entity type known to the duplicate-document check, and its species and
// catalogue rows (added when missing).
#include "core/banco.h"
#include "core/entidades.h"
#include "core/esquema.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/juridica/tela_juridica.h"
#include "ui/registro_telas.h"

namespace korv {

// The register table of a member, with every column the template reads
// and writes, and its species table.
QStringList tabelasDoMembro(const PerfilCadastro &p);

// Registers the member's tables and seed rows and, unless the member's
// screen is a class of its own (`Tela`), the template's screen class.
template <const PerfilCadastro &(*P)(), class Tela = TelaMembroJuridico<P>>
void ligarMembro(const MembroJuridico &m) {
    const PerfilCadastro &p = P();
    registrarModal<Tela>(p.classeTela);
    registrarTabelas(QStringLiteral("JURIDICA_") + p.classeTela, Base::Principal, [&p] { return tabelasDoMembro(p); });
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

}  // namespace korv
