/*
 * Builds one SELECT over the register table named in the filter, runs it and writes the rows into
 * the grid as they are read. The table's own columns are looked up first, and a listed column it
 * lacks goes into the statement as NULL. The text grows in the shared TEXTO_SQL while its values
 * gather in a separate list, so both must be extended in the same order. The cells of a row follow
 * the order of the column list, and a change to one needs the other.
 */
#include "reports/relatorio_razao_dados.h"

#include "core/banco.h"
#include "core/busca_nomes.h"
#include "core/globais.h"

#include <QSet>

namespace korv {

namespace {

// The columns of a table (upper case). The registers differ in what they
// keep: a column a table lacks reads as null.
QSet<QString> colunasDe(Conexao &c, const QString &tabela) {
    QSet<QString> r;
    // The table name goes in as text because an identifier cannot be a bound value.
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
    // The postal code and the documents are text in a workbook.
    constexpr auto T = TipoColuna::Texto;
    static const QVector<ColunaGrade> c = {
        {"CODIGO", 900, C},       {u"RAZÃO SOCIAL", 5000, E}, {"FANTASIA", 5000, E},  {"ESTADO", 2000, E},
        {"CIDADE", 3000, E},      {"BAIRRO", 2500, E},        {"CEP", 1000, C, T},    {u"ENDEREÇO", 5000, E},
        {"CNPJ/CPF", 3000, E, T}, {"IE/RG", 3000, E, T},      {"STATUS DO PROCESSO", 10000, E},
    };
    return c;
}

int carregarCadastro(Conexao &c, const FiltroCadastro &f, PreenchimentoGrade &g) {
    const QSet<QString> tem = colunasDe(c, f.tabela);
    // Gives "A.CNPJ" where the table has that column and "NULL" where it has not, so the seventeen
    // result fields keep their positions for every register.
    auto a = [&tem](const char *col) {
        const QString n = QString::fromLatin1(col);
        return tem.contains(n.toUpper()) ? QStringLiteral("A.") + n : QStringLiteral("NULL");
    };
    // One value for each question mark, in order. filtroNome fills it first, so its condition must
    // stay ahead of the others in the WHERE clause.
    QVariantList v;
    QString dica, nome;
    // As the register searches do (the column's index or the name index).
    if (f.nome) nome = filtroNome(c, f.tabela, QStringLiteral("A.RAZAO_SOCIAL"), QStringLiteral("A.CRS"), f.padraoNome, v, dica);
    // The loop below reads these fields by position: 3 and 4 are UF and state, 8 to 10 the
    // address, 11 the class, 12 to 15 CNPJ, CPF, IE and RG. The second arg call fills the markers
    // left over, %10 and %11.
    TEXTO_SQL = QStringLiteral("SELECT %1, %2, %3, F.UF, F.ESTADO, S.CIDADE, B.BAIRRO, C.CEP, C.ENDERECO, %4, %5, %6, "
                               "%7, %8, %9, %10, Z.STATUS FROM %11 A")
                    .arg(a("CRS"), a("RAZAO_SOCIAL"), a("FANTASIA"), a("NUMERO"), a("COMPLEMENTO"), a("CLASSE"),
                         a("CNPJ"), a("CPF"), a("IE"))
                    .arg(a("RG"), f.tabela);
    TEXTO_SQL += dica;
    TEXTO_SQL += QStringLiteral(" LEFT JOIN ZTR_CEP C ON C.IDcep = %1").arg(a("IDcep"));
    TEXTO_SQL += QStringLiteral(
        " LEFT JOIN ZTR_BAIRRO B ON B.cBAIRRO = C.cBAIRRO"
        " LEFT JOIN ZTR_CIDADE S ON B.cMun = S.cMun"
        " LEFT JOIN ZTR_UF F ON F.cUF = S.cUF"
        " LEFT JOIN ZTR_LOGRADOURO W ON C.CLG = W.CLG");
    TEXTO_SQL += QStringLiteral(" LEFT JOIN ZTR_STATUS Z ON Z.SPS = %1").arg(a("SPS"));
    TEXTO_SQL += QStringLiteral(" WHERE A.SIT_REG = 'E'") + nome;
    const struct {
        const QString &codigo;
        const char *condicao;
    } endereco[] = {{f.cuf, " AND F.cUF = ?"}, {f.cmun, " AND S.cMun = ?"}, {f.cbairro, " AND B.cBAIRRO = ?"},
                    {f.clg, " AND W.CLG = ?"}};
    // A chosen code also drops the rows without an address, since the joined column is then NULL
    // and equals nothing.
    for (const auto &e : endereco) {
        if (e.codigo.isEmpty()) continue;
        TEXTO_SQL += QLatin1String(e.condicao);
        v << e.codigo.trimmed().toLongLong();
    }
    // Both end dates are included. On a table without the period column the test becomes NULL
    // BETWEEN, which matches no row.
    if (!f.colunaPeriodo.isEmpty() && !f.inicio.isEmpty()) {
        TEXTO_SQL += QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(a(f.colunaPeriodo.toLatin1().constData()));
        v << f.inicio << f.fim;
    }
    // The head office wins: crs is looked at only when cmz is empty.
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
    // Kept for an empty or unknown word. "UF" gives "F.UF, A.CRS", where the code settles the
    // order within a state.
    QString ordem = QStringLiteral("A.CRS");
    for (const auto &o : ordens)
        if (f.ordem == QString::fromUtf8(o.palavra)) ordem = QLatin1String(o.coluna) + QStringLiteral(", A.CRS");
    TEXTO_SQL += QStringLiteral(" ORDER BY ") + ordem;

    // Each row read once, straight into the grid; the composed cells made
    // in one buffer.
    Recordset rs(&c, TEXTO_SQL, v, Leitura::Fluxo);
    QString celula;
    int linhas = 0;
    for (; !rs.EOF_(); rs.MoveNext()) {
        g.linha();
        g << rs.valor(0) << rs.valor(1) << rs.valor(2);
        celula.truncate(0);
        if (!rs.valor(4).isNull()) {
            acrescentarValor(celula, rs.valor(3));
            celula += QLatin1Char('-');
            acrescentarValor(celula, rs.valor(4));
        }
        g << celula << rs.valor(5) << rs.valor(6) << rs.valor(7);
        celula.truncate(0);
        // Street and number must both be present, or the cell stays empty; the complement is
        // optional. "RUA A", "10" and "FUNDOS" give "RUA A 10 FUNDOS".
        if (!rs.valor(8).isNull() && !rs.valor(9).isNull()) {
            acrescentarValor(celula, rs.valor(8));
            celula += QLatin1Char(' ');
            acrescentarValor(celula, rs.valor(9));
            if (!rs.valor(10).isNull()) {
                celula += QLatin1Char(' ');
                acrescentarValor(celula, rs.valor(10));
            }
        }
        g << celula;
        // The documents of the row's class; a register of persons only keeps
        // no class, and its rows are persons all the same.
        const ValorCampo classe = rs.valor(11);
        if (!classe.isNull() || f.pessoas) {
            bool pessoa = true;
            // A UTF-8 value is compared by its single byte, which spares making a string for each
            // row.
            if (!classe.isNull())
                pessoa = classe.forma() == ValorCampo::Forma::Utf8 ? classe.tamanho() == 1 && classe.bytes()[0] == 'F'
                                                                   : textoValor(classe) == QLatin1String("F");
            // Class "F" shows CPF and RG; another class, such as "J", shows CNPJ and IE.
            g << rs.valor(pessoa ? 13 : 12) << rs.valor(pessoa ? 15 : 14);
        } else {
            // Two empty cells keep the status in the eleventh column.
            g << QStringView() << QStringView();
        }
        g << rs.valor(16);
        ++linhas;
    }
    rs.Close();
    return linhas;
}

}  // namespace korv
