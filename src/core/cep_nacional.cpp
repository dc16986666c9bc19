#include "core/cep_nacional.h"

#include "core/banco.h"
#include "core/transacao_repetida.h"
#include "core/consulta.h"
#include "core/digitos.h"
#include "platform/dialogs.h"

namespace korv {

namespace {

const QString CEP_NACIONAL = QStringLiteral("KORVANDE18_CEP");
const QString KORVANDE = QStringLiteral("KORVANDE");

// First row's column of a read, or an invalid value when there is no row.
QVariant primeiro(Conexao &c, const QString &sql, const QVariantList &valores, const QString &coluna) {
    TEXTO_SQL = sql;
    Recordset rs(&c, TEXTO_SQL, valores);
    QVariant v = rs.EOF_() ? QVariant() : rs.Fields(coluna);
    rs.Close();
    return v;
}

// Text of a value, "N" when the national row leaves it empty (null).
QString ouN(const QVariant &v) { return v.isNull() ? QStringLiteral("N") : textoValor(v); }

// A city-wide code: tells the user to register it through the postal-code
// register. Always false.
bool cepDeCidade(const QString &cep) {
    Conexao &n = banco(CEP_NACIONAL);
    const QVariant nome =
        primeiro(n, QStringLiteral("SELECT NOME FROM cep_unico WHERE cep = ?"), {cep}, QStringLiteral("NOME"));
    FECHAR_CONEXAO();
    if (nome.isValid())
        MsgBox(QStringLiteral("ESTE CEP TRATA SE DE UM CEP ESPECIFICO DE CIDADE ") + textoValor(nome) +
               QStringLiteral(" Por Favor Utilizise do Processo de Cadastro de Cep ,antes cadastre o Bairro da "
                              "Cidade e Faca o cadastro do CEP"));
    return false;
}

}  // namespace

QString tabelaEstadoCep(const QString &uf) {
    static const char *const tabelas[][2] = {
        {"ac", "AC"}, {"al", "AL"}, {"am", "AM"}, {"ap", "AP"}, {"ba", "BA"}, {"ce", "CE"}, {"df", "DF"},
        {"es", "ES"}, {"go", "gO"}, {"ma", "MA"}, {"mg", "MG"}, {"ms", "MS"}, {"mt", "MT"}, {"pa", "PA"},
        {"pb", "PB"}, {"pe", "PE"}, {"pi", "PI"}, {"pr", "PR"}, {"rj", "RJ"}, {"rn", "RN"}, {"ro", "RO"},
        {"rr", "RR"}, {"rs", "RS"}, {"sc", "SC"}, {"se", "SE"}, {"sp", "SP"}, {"to", "tocantins"},
    };
    for (const auto &t : tabelas)
        if (uf == QLatin1String(t[0])) return QString::fromLatin1(t[1]);
    return {};
}

bool BUSCAR_CEP(const QString &cep) {
    // A partly typed code is never looked up.
    if (!digitos::cepCompleto(cep)) return false;

    Conexao &n = banco(CEP_NACIONAL);
    const QVariant uf = primeiro(n, QStringLiteral("SELECT uf FROM cep_log_index WHERE cep5 = ?"),
                                 {cep.left(5).toInt()}, QStringLiteral("uf"));
    // A state code outside the 27 has no table: the code is not found there.
    const QString tabela = uf.isNull() ? QString() : tabelaEstadoCep(uf.toString());
    if (tabela.isEmpty()) {
        FECHAR_CONEXAO();
        return cepDeCidade(cep);
    }
    TEXTO_SQL = QStringLiteral("SELECT LOGRADOURO, Tp_Logradouro, cidade, BAIRRO FROM %1 WHERE cep = ?").arg(tabela);
    Recordset rs(&n, TEXTO_SQL, {cep});
    if (rs.EOF_()) {
        rs.Close();
        FECHAR_CONEXAO();
        return cepDeCidade(cep);
    }
    const QString endereco = ouN(rs.Fields(QStringLiteral("LOGRADOURO")));
    const QString bairro = ouN(rs.Fields(QStringLiteral("BAIRRO")));
    const QVariant tipo = rs.Fields(QStringLiteral("Tp_Logradouro"));
    const QVariant cidade = rs.Fields(QStringLiteral("cidade"));
    rs.Close();
    const QVariant clg = primeiro(n, QStringLiteral("SELECT cLG FROM ZTR_logradouro WHERE logradouro = ?"), {tipo},
                                  QStringLiteral("cLG"));
    // City names repeat between states (Palmas of Tocantins and of Paraná):
    // the city of the code's own state comes first.
    const QVariant cmun = primeiro(
        n,
        QStringLiteral(
            "SELECT cMun FROM ZTR_CIDADE WHERE MUNICIPIO = ? ORDER BY CASE WHEN UPPER(UF) = ? THEN 0 ELSE 1 END"),
        {cidade, uf.toString().toUpper()}, QStringLiteral("cMun"));
    const qint32 codLogradouro = clg.isValid() && !clg.isNull() ? inteiro32(clg, QStringLiteral("cLG")) : 0;
    const qint32 codCidade = cmun.isValid() && !cmun.isNull() ? inteiro32(cmun, QStringLiteral("cMun")) : 0;
    FECHAR_CONEXAO();

    // The neighbourhood and the code are written together or not at all.
    Conexao &c = banco(KORVANDE);
    emTransacao(c, [&] {
        // Another station may have imported the same code a moment ago.
        if (primeiro(c, QStringLiteral("SELECT IDcep FROM ZTR_CEP WHERE CEP = ? AND SIT_REG = 'E'"), {cep},
                     QStringLiteral("IDcep"))
                .isValid())
            return;
        // A neighbourhood deleted and registered again keeps its old row:
        // the live one is taken.
        const QVariant existente =
            primeiro(c,
                     QStringLiteral("SELECT cBAIRRO FROM ZTR_BAIRRO WHERE BAIRRO = ? AND cMun = ? "
                                    "ORDER BY CASE WHEN SIT_REG = 'E' THEN 0 ELSE 1 END, cBAIRRO"),
                     {bairro, codCidade}, QStringLiteral("cBAIRRO"));
        qint64 cbairro = existente.isValid() && !existente.isNull() ? existente.toLongLong() : 0;
        if (cbairro == 0) {
            TEXTO_SQL = QStringLiteral("INSERT INTO ZTR_BAIRRO (cMun, BAIRRO, RHS, SIT_REG) VALUES (?, ?, 'E', 'E')");
            c.executar(TEXTO_SQL, {codCidade, bairro});
            cbairro = c.ultimoIdDe(QStringLiteral("ZTR_BAIRRO"));
        }
        TEXTO_SQL = QStringLiteral(
            "INSERT INTO ZTR_CEP (CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES (?, 1, ?, ?, ?, 'E')");
        c.executar(TEXTO_SQL, {cep, codLogradouro, endereco, cbairro});
    });
    FECHAR_CONEXAO();
    return true;
}

}  // namespace korv
