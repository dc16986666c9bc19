#pragma once
// Wiring of one member of the legal-entity template, for the template's own
// members and for those kept in folders of their own: its screen under its
// class name, its tables, its entity type known to the duplicate-document
// check, and its species, type and catalogue rows (added when missing).
#include "core/banco.h"
#include "core/entidades.h"
#include "core/esquema.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/common/tela_juridica.h"
#include "ui/registro_telas.h"

namespace korv {

// The register table `tabela` with every column the template reads and
// writes, and its indexes.
QStringList tabelaDoModelo(const QString &tabela);

// The register table of a member, with every column the template reads and
// writes, its species table and, for a member with types, its type table.
QStringList tabelasDoMembro(const PerfilCadastro &p, bool comTipos);

// Adds the rows of `nomes` missing from `tabela`'s column `coluna`.
void semearNomes(Conexao &c, const QString &tabela, const QString &coluna, const QStringList &nomes);

// `Tela`: the member's screen class, when it is one of its own.
template <const PerfilCadastro &(*P)(), class Tela = TelaMembroJuridico<P>>
void ligarMembroJuridico(const MembroJuridico &m) {
    const PerfilCadastro &p = P();
    registrarModal<Tela>(p.classeTela);
    const bool comTipos = !m.tipos.isEmpty();
    // The member's own columns first: where one shares a template column's
    // name, the member's own type is the one a new table gets.
    if (!m.tabelasNoEsquema)
        registrarTabelas(QStringLiteral("JURIDICA_") + p.classeTela, Base::Principal, [&p, comTipos, m] {
            QStringList t;
            if (!m.colunas.isEmpty())
                t << QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (CRS %PK%, %2)").arg(p.tabela, m.colunas);
            return t << tabelasDoMembro(p, comTipos);
        });
    if (const EntidadeTipo *e = entidade(p.idtRS); e && (!e->cnpj || (m.cpf && !e->cpf))) {
        EntidadeTipo t = *e;
        if (!t.cnpj) {
            t.cnpj = true;
            t.substantivo = m.substantivo;
            t.mensagemDuplicado =
                m.substantivo + QStringLiteral(" JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS ");
        }
        t.cpf = t.cpf || m.cpf;
        registrarEntidade(t);
    }
    registrarSemeador(QStringLiteral("JURIDICA_") + p.classeTela, Base::Principal, [m, &p](Conexao &c) {
        semearNomes(c, p.tabelaEspecie, QStringLiteral("ESPECIE_RS"), m.especies);
        if (!m.tipos.isEmpty()) semearNomes(c, p.tabela + QStringLiteral("_TIPO"), QStringLiteral("TIPO_RSorgP"), m.tipos);
        servicos::semearCatalogoRegistro(c, p.cfs, p.classeTela, p.nomeTela, m.processos);
    });
}

}  // namespace korv
