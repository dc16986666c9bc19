/*
 * Finds which register holds an invoice's issuer, and reads the firm's own CNPJ as bare digits.
 * The issuer's digits are first put back into punctuated form, because that is how they are
 * compared with the CNPJ and CPF columns. One query then runs on the client table, and a second on
 * the supplier table only when the first finds no row.
 */
#include "registers/common/entidade_nfe_dados.h"

#include "core/banco.h"
#include "core/entidades.h"
#include "registers/common/leitura_nfe.h"

namespace korv {

QString cnpjDaEmpresa(Conexao &configuracao) {
    const QVariant v = configuracao.escalar(QStringLiteral("SELECT CNPJ FROM SIS_RS_EMPRESA ORDER BY CRS"));
    QString d;
    // Punctuation is dropped, so "11.222.333/0001-81" becomes "11222333000181"; a null value
    // leaves the result empty.
    for (QChar c : v.toString())
        if (c.isDigit()) d += c;
    return d;
}

EmitenteCadastrado procurarEmitente(Conexao &c, const QString &digitos, bool porCpf) {
    // The masks fill from the right: "11222333000181" becomes "11.222.333/0001-81", while
    // "00012345678909" with porCpf also yields the CPF "123.456.789-09".
    const QString cnpj = formatarDireita(digitos, QStringLiteral("@@.@@@.@@@/@@@@-@@"));
    // An issuer with a CPF carries it in the key's last eleven places.
    const QString cpf = porCpf && digitos.startsWith(QLatin1String("000"))
                            ? formatarDireita(digitos.mid(3), QStringLiteral("@@@.@@@.@@@-@@"))
                            : QString();
    // A null key reads as "0", the same value an unregistered issuer gets.
    auto chave = [](const Recordset &rs, const char *coluna) {
        const QString c = QString::fromLatin1(coluna);
        return rs.nulo(c) ? QStringLiteral("0") : rs.texto(c);
    };
    // An empty CPF is bound as null, which equals nothing in SQL, so only the CNPJ can match then;
    // among several matches the lowest CRS wins.
    Recordset rs(&c, QStringLiteral("SELECT CRS, CMZ, IDcRS, RAZAO_SOCIAL, NOME_FILIAL FROM %1 WHERE CNPJ = ? "
                                    "OR (CPF = ? AND CPF IS NOT NULL) ORDER BY CRS")
                         .arg(tabelaDaEntidade(1)),
                 {cnpj, cpf.isEmpty() ? QVariant() : QVariant(cpf)});
    if (!rs.EOF_())
        return {QStringLiteral("CLIENTE"),
                rs.texto(QStringLiteral("IDcRS")) == QLatin1String("4") ? rs.texto(QStringLiteral("NOME_FILIAL"))
                                                                        : rs.texto(QStringLiteral("RAZAO_SOCIAL")),
                chave(rs, "CRS"), chave(rs, "CMZ")};
    // The same among the suppliers.
    Recordset rf(&c,
                 QStringLiteral("SELECT CRS, CMZ, RAZAO_SOCIAL FROM %1 WHERE CNPJ = ? OR (CPF = ? AND CPF IS NOT NULL) "
                                "ORDER BY CRS")
                     .arg(tabelaDaEntidade(4)),
                 {cnpj, cpf.isEmpty() ? QVariant() : QVariant(cpf)});
    if (!rf.EOF_())
        return {QStringLiteral("FORNECEDOR"), rf.texto(QStringLiteral("RAZAO_SOCIAL")), chave(rf, "CRS"), chave(rf, "CMZ")};
    return {QStringLiteral("NÃO CADASTRADO"), QStringLiteral("NÃO CADASTRADO"), QStringLiteral("0"), QStringLiteral("0")};
}

}  // namespace korv
