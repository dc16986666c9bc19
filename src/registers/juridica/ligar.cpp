#include "registers/juridica/ligar.h"

#include "core/banco.h"
#include "core/entidades.h"
#include "core/esquema.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/juridica/membros.h"
#include "ui/registro_telas.h"

namespace korv {

namespace {

// The register table of a member, with every column the template reads
// and writes, and its species table.
QStringList tabelasDoMembro(const PerfilCadastro &p) {
    return {QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (CRS %PK%, CMZ INT, IDcRS SMALLINT, IDtRS SMALLINT, IDeRS INT, "
                           "RAZAO_SOCIAL VARCHAR(150), FANTASIA VARCHAR(150), NOME_FILIAL VARCHAR(150), ETIQUETA VARCHAR(10), "
                           "IDcep INT, NUMERO VARCHAR(6), COMPLEMENTO VARCHAR(9), CCE INT, COND INT, CLASSE CHAR(1), "
                           "CNPJ VARCHAR(20), CPF VARCHAR(20), IE VARCHAR(20), RG VARCHAR(20), indIEDest SMALLINT, "
                           "TELEFONE VARCHAR(9), FAX VARCHAR(9), EMAIL VARCHAR(30), SITE VARCHAR(30), "
                           "CONTATO_PRINCIPAL VARCHAR(30), LOCAL_REFERENCIA VARCHAR(255), cATUA INT, cATCOM INT, "
                           "DT_UCTO DATE, DT_NIVER DATE, SPS INT, CUS INT, DT_EM DATE, HR_EM TIME, DT_ATUA DATE, "
                           "SIT_REG CHAR(1))")
                .arg(p.tabela),
            QStringLiteral("CREATE INDEX IF NOT EXISTS IX_%1_CNPJ ON %1 (CNPJ)").arg(p.tabela),
            QStringLiteral("CREATE INDEX IF NOT EXISTS IX_%1_FANTASIA ON %1 (FANTASIA)").arg(p.tabela),
            QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (IDeRS %PK%, ESPECIE_RS VARCHAR(40), SIT_REG CHAR(1))")
                .arg(p.tabelaEspecie)};
}

}  // namespace

// Its tables, its entity type known to the duplicate-document check, and its
// species and catalogue rows (added when missing).
void ligarDadosDoMembro(const PerfilCadastro &p, const MembroJuridico &m) {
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

void ligarJuridica() {
    ligarMembroJuridico<perfilOrgaoPublico>(membroOrgaoPublico());
    ligarMembroJuridico<perfilIgreja>(membroIgreja());
    ligarMembroJuridico<perfilCartorio>(membroCartorio());
    ligarMembroJuridico<perfilFundacao>(membroFundacao());
    ligarMembroJuridico<perfilOng>(membroOng());
}

}  // namespace korv
