#include "reports/relatorio_razao_dados.h"

#include "core/banco.h"
#include "core/globais.h"

#include <QSet>

namespace korv {

namespace {

// The columns of a table (upper case). The registers differ in what they
// keep: a column a table lacks reads as null.
QSet<QString> colunasDe(Conexao &c, const QString &tabela) {
    QSet<QString> r;
    QSqlQuery q = c.executar(c.motor() == Motor::SQLite ? QStringLiteral("PRAGMA table_info(%1)").arg(tabela)
                                                        : QStringLiteral("SHOW COLUMNS FROM %1").arg(tabela));
    const int campo = c.motor() == Motor::SQLite ? 1 : 0;
    while (q.next()) r.insert(q.value(campo).toString().toUpper());
    q.finish();
    return r;
}

}  // namespace

const QVector<ColunaGrade> &colunasCadastro() {
    constexpr auto C = Alinhamento::Centro;
    constexpr auto E = Alinhamento::Esquerda;
    static const QVector<ColunaGrade> c = {
        {"CODIGO", 900, C}, {u"RAZÃO SOCIAL", 5000, E}, {"FANTASIA", 5000, E},  {"ESTADO", 2000, E},
        {"CIDADE", 3000, E}, {"BAIRRO", 2500, E},       {"CEP", 1000, C},       {u"ENDEREÇO", 5000, E},
        {"CNPJ/CPF", 3000, E}, {"IE/RG", 3000, E},      {"STATUS DO PROCESSO", 10000, E},
    };
    return c;
}

QVector<QVector<QString>> carregarCadastro(Conexao &c, const FiltroCadastro &f) {
    const QSet<QString> tem = colunasDe(c, f.tabela);
    auto a = [&tem](const char *col) {
        const QString n = QString::fromLatin1(col);
        return tem.contains(n.toUpper()) ? QStringLiteral("A.") + n : QStringLiteral("NULL");
    };
    TEXTO_SQL = QStringLiteral("SELECT %1, %2, %3, F.UF, F.ESTADO, S.CIDADE, B.BAIRRO, C.CEP, C.ENDERECO, %4, %5, %6, "
                               "%7, %8, %9, %10, Z.STATUS FROM %11 A")
                    .arg(a("CRS"), a("RAZAO_SOCIAL"), a("FANTASIA"), a("NUMERO"), a("COMPLEMENTO"), a("CLASSE"),
                         a("CNPJ"), a("CPF"), a("IE"))
                    .arg(a("RG"), f.tabela);
    TEXTO_SQL += QStringLiteral(" LEFT JOIN ZTR_CEP C ON C.IDcep = %1").arg(a("IDcep"));
    TEXTO_SQL += QStringLiteral(
        " LEFT JOIN ZTR_BAIRRO B ON B.cBAIRRO = C.cBAIRRO"
        " LEFT JOIN ZTR_CIDADE S ON B.cMun = S.cMun"
        " LEFT JOIN ZTR_UF F ON F.cUF = S.cUF"
        " LEFT JOIN ZTR_LOGRADOURO W ON C.CLG = W.CLG");
    TEXTO_SQL += QStringLiteral(" LEFT JOIN ZTR_STATUS Z ON Z.SPS = %1").arg(a("SPS"));
    TEXTO_SQL += QStringLiteral(" WHERE A.SIT_REG = 'E'");
    QVariantList v;
    if (f.nome) {
        TEXTO_SQL += QStringLiteral(" AND A.RAZAO_SOCIAL LIKE ?");
        v << f.padraoNome;
    }
    const struct {
        const QString &codigo;
        const char *condicao;
    } endereco[] = {{f.cuf, " AND F.cUF = ?"}, {f.cmun, " AND S.cMun = ?"}, {f.cbairro, " AND B.cBAIRRO = ?"},
                    {f.clg, " AND W.CLG = ?"}};
    for (const auto &e : endereco) {
        if (e.codigo.isEmpty()) continue;
        TEXTO_SQL += QLatin1String(e.condicao);
        v << e.codigo.trimmed().toLongLong();
    }
    if (!f.colunaPeriodo.isEmpty() && !f.inicio.isEmpty()) {
        TEXTO_SQL += QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(a(f.colunaPeriodo.toLatin1().constData()));
        v << f.inicio << f.fim;
    }
    if (!f.cmz.isEmpty()) {
        TEXTO_SQL += QStringLiteral(" AND %1 = ?").arg(a("CMZ"));
        v << f.cmz.trimmed().toLongLong();
    } else if (!f.crs.isEmpty()) {
        TEXTO_SQL += QStringLiteral(" AND A.CRS = ?");
        v << f.crs.trimmed().toLongLong();
    }
    static const struct {
        const char *palavra, *coluna;
    } ordens[] = {{"RAZÃO SOCIAL", "A.RAZAO_SOCIAL"}, {"UF", "F.UF"}, {"CIDADE", "S.CIDADE"}, {"BAIRRO", "B.BAIRRO"}};
    QString ordem = QStringLiteral("A.CRS");
    for (const auto &o : ordens)
        if (f.ordem == QString::fromUtf8(o.palavra)) ordem = QLatin1String(o.coluna) + QStringLiteral(", A.CRS");
    TEXTO_SQL += QStringLiteral(" ORDER BY ") + ordem;

    QSqlQuery q = c.executar(TEXTO_SQL, v);
    QVector<QVector<QString>> linhas;
    while (q.next()) {
        auto t = [&q](int i) { return textoValor(q.value(i)); };
        QVector<QString> l(11);
        l[0] = t(0);
        l[1] = t(1);
        l[2] = t(2);
        if (!q.value(4).isNull()) l[3] = t(3) + QLatin1Char('-') + t(4);
        l[4] = t(5);
        l[5] = t(6);
        l[6] = t(7);
        if (!q.value(8).isNull() && !q.value(9).isNull()) {
            l[7] = t(8) + QLatin1Char(' ') + t(9);
            if (!q.value(10).isNull()) l[7] += QLatin1Char(' ') + t(10);
        }
        if (!q.value(11).isNull()) {
            const bool pessoa = t(11) == QLatin1String("F");
            l[8] = pessoa ? t(13) : t(12);
            l[9] = pessoa ? t(15) : t(14);
        }
        l[10] = t(16);
        linhas << l;
    }
    q.finish();
    return linhas;
}

}  // namespace korv
