/*
 * Holds the fixed map from role code to table and key column, and answers three questions from it
 * or beside it: which role a code text names, which DDL the role tables need, and which mode a
 * process number stands for. The map is constexpr, so a returned Papel pointer stays valid for the
 * whole run.
 */
#include "subrazao/papeis.h"

#include <array>

namespace korv::subrazao {

namespace {

constexpr std::array<Papel, 16> PAPEIS{{
    {2201, "sis_srs_caixa", "cCXA", false},
    {2202, "sis_srs_vendedor", "CF_VDA", false},
    {2203, "sis_srs_tecnico", "CF_TEC", false},
    {2204, "sis_srs_embalador", "CF_EMB", false},
    {2205, "sis_srs_comprador", "CF_CPRA", false},
    {2206, "sis_srs_motorista", "CF_CV", false},
    {2207, "sis_srs_adm", "CF_ADM", false},
    {2208, "sis_srs_zelador", "CF_ZLD", false},
    {2209, "sis_srs_sindico", "CF_SDC", false},
    {2210, "sis_srs_atendente", "CF_ATDTE", false},
    {2211, "sis_srs_gerente", "CF_GER", false},
    {2212, "SIS_SRS_GESTOR", "CF_GST", true},
    {2213, "SIS_SRS_SUPERVISOR", "CF_SPS", true},
    {2214, "sis_srs_analista", "CF_ADS", false},
    {2215, "sis_srs_ti", "CF_TI", false},
    {2216, "SIS_SRS_PARCEIRO", "cPARCER", false},
}};

// Process numbers of each mode: 82..88 and 1250..1271 in steps of 3 include,
// 90..96 and 1251..1272 alter, 98..104 and 1252..1273 consult (but 1255).
bool naSerie(int pse, int inicio, int fimCurto, int inicioLongo) {
    if (pse >= inicio && pse <= fimCurto) return true;
    // The three long series start one apart and step by 3, so they never share a number: 1256 is
    // 1250 + 6 and includes, while 1257 is 1251 + 6 and alters.
    return pse >= inicioLongo && pse <= inicioLongo + 21 && (pse - inicioLongo) % 3 == 0;
}

}  // namespace

const Papel *papelDoCodigo(const QString &prc) {
    bool ok = false;
    // Blanks around the number are accepted, but an empty or non-numeric text fails here.
    const int codigo = prc.trimmed().toInt(&ok);
    if (!ok) return nullptr;
    for (const Papel &p : PAPEIS)
        if (p.codigo == codigo) return &p;
    return nullptr;
}

QStringList tabelasDosPapeis() {
    QStringList ddl;
    for (const Papel &p : PAPEIS) {
        if (p.codigo == 2216) continue;
        const QString tabela = QString::fromLatin1(p.tabela);
        // QString::arg leaves %PK% in place, as it is no numbered marker. An existing table is not
        // altered by this statement, so a column added here reaches new tables only.
        ddl << QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2 %PK%, IDtRS SMALLINT, cRS INT, NOME VARCHAR(30), "
                              "DT_INI DATE, CUS INT, DT_EM DATE, HR_EM TIME, SPS INT, SIT_REG CHAR(1))")
                   .arg(tabela, QString::fromLatin1(p.chave))
            << QStringLiteral("CREATE INDEX IF NOT EXISTS IX_%1_RS ON %1 (cRS, SIT_REG)").arg(tabela);
    }
    return ddl;
}

QString modoDoProcesso(int pse) {
    if (naSerie(pse, 82, 88, 1250)) return QStringLiteral("INCLUIR");
    if (naSerie(pse, 90, 96, 1251)) return QStringLiteral("ALTERAR");
    // 1255 is 1252 + 3 and would count as consult; shut out here, it yields the empty word.
    if (pse != 1255 && naSerie(pse, 98, 104, 1252)) return QStringLiteral("CONSULTAR");
    return {};
}

}  // namespace korv::subrazao
