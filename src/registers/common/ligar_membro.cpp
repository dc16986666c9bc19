// The tables and seed rows that the wiring of a legal-entity member adds.
#include "registers/common/ligar_membro.h"

namespace korv {

// Each `arg` call puts the table's name in every %1 of its statement; %PK% has no digit after the
// percent sign, so it passes through unchanged. The index names carry the table's name, which
// keeps those of two members apart.
QStringList tabelaDoModelo(const QString &tabela) {
    return {QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (CRS %PK%, CMZ INT, IDcRS SMALLINT, IDtRS SMALLINT, IDeRS INT, "
                           "RAZAO_SOCIAL VARCHAR(150), FANTASIA VARCHAR(150), NOME_FILIAL VARCHAR(150), ETIQUETA VARCHAR(10), "
                           "IDcep INT, NUMERO VARCHAR(6), COMPLEMENTO VARCHAR(9), CCE INT, COND INT, CLASSE CHAR(1), "
                           "CNPJ VARCHAR(20), CPF VARCHAR(20), IE VARCHAR(20), RG VARCHAR(20), indIEDest SMALLINT, "
                           "TELEFONE VARCHAR(10), FAX VARCHAR(10), EMAIL VARCHAR(30), SITE VARCHAR(30), "
                           "CONTATO_PRINCIPAL VARCHAR(30), LOCAL_REFERENCIA VARCHAR(255), cATUA INT, cATCOM INT, "
                           "DT_UCTO DATE, DT_NIVER DATE, SPS INT, CUS INT, DT_EM DATE, HR_EM TIME, DT_ATUA DATE, "
                           "SIT_REG CHAR(1))")
                .arg(tabela),
            QStringLiteral("CREATE INDEX IF NOT EXISTS IX_%1_CNPJ ON %1 (CNPJ)").arg(tabela),
            QStringLiteral("CREATE INDEX IF NOT EXISTS IX_%1_FANTASIA ON %1 (FANTASIA)").arg(tabela)};
}

QStringList tabelasDoMembro(const PerfilCadastro &p, bool comTipos) {
    QStringList t = tabelaDoModelo(p.tabela);
    // A member without species (the person layout) has no species table.
    if (!p.tabelaEspecie.isEmpty())
        t << QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (IDeRS %PK%, ESPECIE_RS VARCHAR(40), SIT_REG CHAR(1))")
                 .arg(p.tabelaEspecie);
    // The `_TIPO` suffix is written out again in the seeder of ligarMembroJuridico, so both have
    // to change together.
    if (comTipos)
        t << QStringLiteral("CREATE TABLE IF NOT EXISTS %1_TIPO (cRSorgP %PK%, TIPO_RSorgP VARCHAR(40), SIT_REG CHAR(1))")
                 .arg(p.tabela);
    return t;
}

// The table and column names become part of the SQL text, so they must be trusted identifiers,
// while the name itself is bound. The lookup ignores SIT_REG, so a row with another status still
// counts as present and is not added again. It runs anew for each name, so one listed twice is
// inserted once.
void semearNomes(Conexao &c, const QString &tabela, const QString &coluna, const QStringList &nomes) {
    for (const QString &nome : nomes)
        if (!c.escalar(QStringLiteral("SELECT %2 FROM %1 WHERE %2 = ?").arg(tabela, coluna), {nome}).isValid())
            c.executar(QStringLiteral("INSERT INTO %1 (%2, SIT_REG) VALUES (?, 'E')").arg(tabela, coluna), {nome});
}

}  // namespace korv
