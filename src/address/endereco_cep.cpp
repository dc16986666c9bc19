/*
 * Reads postal codes from the KORVANDE database, either as a full address by key or as key and
 * kind by code text. consultaEnderecoCep holds the joins, and lerEnderecoCep adds the key filter
 * and copies the first row into a struct of texts. textoHomologacao turns the status letter of
 * such a row into the caption shown.
 */
#include "address/endereco_cep.h"

#include "core/banco.h"

namespace korv {

// The joins form a chain: city hangs on neighbourhood, state on city, country on state. A code
// without cBAIRRO therefore has no city, state, country or region either. The complement kind
// likewise depends on the large-user row.
QString consultaEnderecoCep() {
    return QStringLiteral(
        "SELECT C.IDcep, C.CEP, C.ENDERECO, C.IDtCEP, C.SIT_REG, C1.NUMERO, C1.COMPLEMENTO, C1.USUARIO, "
        "C2.NR_MAIORQ, C2.NR_MENORQ, C2.NR_MAIORQMENORQ, C3.CEP_LADO, CT.TIPO_CEP, B.cBAIRRO, B.BAIRRO, "
        "S.cMun, S.CIDADE, F.cUF, F.UF, F.ESTADO, P.cPAIS, P.PAIS, D.CCE, D.NOME_CCE, R.cREGIAO, R.REGIAO, "
        "Z.CLG, Z.LOGRADOURO "
        "FROM ZTR_CEP C "
        "LEFT JOIN ZTR_CEP_GDUSER C1 ON C1.IDCEP = C.IDcep "
        "LEFT JOIN ZTR_CEP_FAIXANR C2 ON C2.IDCEP = C.IDcep "
        "LEFT JOIN ZTR_CEP_LADO C3 ON C3.IDCEP = C.IDcep "
        "LEFT JOIN ZTR_CEP_IDTIPO CT ON CT.IDtCEP = C.IDtCEP "
        "LEFT JOIN ZTR_BAIRRO B ON C.cBAIRRO = B.cBAIRRO "
        "LEFT JOIN ZTR_CIDADE S ON B.cMun = S.cMun "
        "LEFT JOIN ZTR_UF F ON F.cUF = S.cUF "
        "LEFT JOIN ZTR_PAIS P ON F.cPAIS = P.cPAIS "
        "LEFT JOIN ZTR_COMPLEMENTO D ON D.CCE = C1.CCE "
        "LEFT JOIN ZTR_REGIAO R ON R.cREGIAO = B.cREGIAO "
        "LEFT JOIN ZTR_LOGRADOURO Z ON C.CLG = Z.CLG ");
}

std::optional<EnderecoCepLido> lerEnderecoCep(const QString &idCep) {
    bool ok = false;
    // Surrounding blanks are accepted, so " 123 " reads key 123, while "" or "12A" clears ok and
    // returns before the database is touched.
    const qint64 id = idCep.trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    Recordset rs(&c, consultaEnderecoCep() + QStringLiteral(" WHERE C.IDcep = ?"), {id});
    if (rs.EOF_()) return std::nullopt;
    EnderecoCepLido e;
    // Reads the current row by column name, so each name used below must be in the SELECT list of
    // consultaEnderecoCep.
    auto t = [&](const char *col) { return rs.texto(QString::fromLatin1(col)); };
    e.IDcep = t("IDcep");
    e.CEP = t("CEP");
    e.ENDERECO = t("ENDERECO");
    e.IDtCEP = t("IDtCEP");
    e.SIT_REG = t("SIT_REG");
    e.NUMERO = t("NUMERO");
    e.COMPLEMENTO = t("COMPLEMENTO");
    e.USUARIO = t("USUARIO");
    e.NR_MAIORQ = t("NR_MAIORQ");
    e.NR_MENORQ = t("NR_MENORQ");
    e.NR_MAIORQMENORQ = t("NR_MAIORQMENORQ");
    e.CEP_LADO = t("CEP_LADO");
    e.TIPO_CEP = t("TIPO_CEP");
    e.cBAIRRO = t("cBAIRRO");
    e.BAIRRO = t("BAIRRO");
    e.cMun = t("cMun");
    e.CIDADE = t("CIDADE");
    e.cUF = t("cUF");
    e.UF = t("UF");
    e.ESTADO = t("ESTADO");
    e.cPAIS = t("cPAIS");
    e.PAIS = t("PAIS");
    e.CCE = t("CCE");
    e.NOME_CCE = t("NOME_CCE");
    e.cREGIAO = t("cREGIAO");
    e.REGIAO = t("REGIAO");
    e.CLG = t("CLG");
    e.LOGRADOURO = t("LOGRADOURO");
    return e;
}

CepDoCodigo cepDoCodigo(const QString &cep) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    // The order makes the choice repeatable: if rows 40 and 75 share a code, row 40 gives both the
    // id and the kind.
    Recordset rs(&c, QStringLiteral("SELECT IDcep, IDtCEP FROM ZTR_CEP WHERE CEP = ? ORDER BY IDcep"), {cep});
    CepDoCodigo r;
    if (rs.EOF_()) return r;
    r.id = rs.texto(QStringLiteral("IDcep")).toLongLong();
    r.tipo = rs.texto(QStringLiteral("IDtCEP")).toInt();
    return r;
}

qint64 idDoCep(const QString &cep) { return cepDoCodigo(cep).id; }

// An empty status counts as null, because EnderecoCepLido holds a null column as "". A caller
// passing its SIT_REG needs no `nulo` flag.
QString textoHomologacao(const QString &sitReg, bool nulo) {
    if (nulo || sitReg.isEmpty() || sitReg == QLatin1String("E"))
        return QStringLiteral("CEP CADASTRADO SEM HOMOLOGAÇÃO");
    if (sitReg == QLatin1String("U")) return QStringLiteral("CEP HOMOLOGADO POR USUARIO");
    if (sitReg == QLatin1String("H")) return QStringLiteral("CEP HOMOLOGADO SISTEMA KORVANDE 18.0");
    return {};
}

}  // namespace korv
