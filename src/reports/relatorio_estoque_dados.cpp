/*
 * Holds the definition of the stock listing and runs its query. Each grid column carries its
 * title, layout and SQL expression, and each condition ties a screen control to a piece of SQL
 * with one parameter. carregarEstoque builds one statement from both lists, binds the values in
 * the order their conditions were added, and writes every row to the grid as it is read. Columns,
 * conditions and joins share fixed table aliases, with C for the product itself, so renaming an
 * alias touches all three.
 */
#include "reports/relatorio_estoque_dados.h"

#include "core/banco.h"
#include "core/busca_nomes.h"
#include "core/globais.h"
#include "core/numeros.h"
#include "core/texto.h"

#include <charconv>

namespace korv {

// The order of this list is the order of the grid, and some positions are used as numbers
// elsewhere: 56 and 57 for the days in carregarEstoque, and 2, 3, 30 and 32 for the print in the
// screen's profile. A column with an empty expression stays in the grid but out of the query, and
// its cells are blank, except ITEM, which gets the row number.
const QVector<ColunaGrade> &colunasEstoque() {
    constexpr auto C = Alinhamento::Centro;
    constexpr auto E = Alinhamento::Esquerda;
    // Codes and documents are text in a workbook, measures numbers, days dates.
    constexpr auto T = TipoColuna::Texto, N = TipoColuna::Numero, D = TipoColuna::Data;
    // Titles are read as UTF-8 because some have accents; the expressions are plain ASCII, so
    // Latin-1 is enough for them.
    auto k = [](const char *titulo, int largura, Alinhamento a, const char *expressao,
                TipoColuna tipo = TipoColuna::Automatico) {
        return ColunaGrade(QString::fromUtf8(titulo), largura, a, QString::fromLatin1(expressao), tipo);
    };
    static const QVector<ColunaGrade> c = {
        k("ITEM", 900, C, ""),
        k("CODPROD", 1000, C, "C.CODPROD"),
        k("CODIGO", 1000, E, "C.CODIGO", T),
        k("DESCRICAO PRODUTO", 5000, E, "C.NOME_PRODUTO"),
        k("PN CLIENTE", 2500, E, "", T),
        k("PARTNUMBER", 2500, E, "S.PARTNUMBER", T),
        k("cEAN", 1500, E, "C.cEAN", T),
        k("cEANTrib", 1500, E, "C.cEANTRIB", T),
        k("FAMILIA", 2500, E, ""),
        k("cFABR", 1000, C, "F.cFABR"),
        k("NOME FABRICANTE", 5000, C, "F.FABRICANTE"),
        k("TIPO DE FABRICANTE", 2000, C, "F1.TIPO_FABRICANTE"),
        k("FABRICANTE OEM", 5000, E, "F2.FABRICANTE"),
        k("cMar", 900, C, "M.cMAR"),
        k("MARCA", 3000, C, "M.MARCA"),
        k("cMOD", 900, C, "C.cMODE"),
        k("MODELO", 5000, C, "G.NOME_MODELO"),
        k("cGRP", 1000, C, "E.cGRP"),
        k("GRUPO", 5000, C, "E.NOME_GRUPO"),
        k("cTIT", 900, C, "K.cTIT"),
        k("TITULO", 5000, C, "K.NOME_TITULO"),
        k("uCom", 900, C, "COM.uCOM"),
        k("uTrib", 900, C, "TRIB.uTRIB"),
        k("MOEDA VENDA", 2500, C, ""),
        k("PRODUÇÃO", 2000, C, "N.NOME_PRODUCAO"),
        k("GARANTIA", 2000, C, "V.GARANTIA"),
        k("TIPO DE ESTOQUE", 5000, C, "Q.NOME_ESTOQUE"),
        k("SETOR DE VENDAS", 2000, C, "STC.SETOR_COMERCIO"),
        k("STATUS DO PRODUTO", 3000, C, ""),
        k("SETOR DE SERVIÇO", 1500, C, "STS.NOME_SETOR"),
        k("TIPO DE ITEM", 2000, C, "T.TIPO_ITEM"),
        k("GENERO", 1200, C, "C.GENERO", T),
        k("NCM", 1200, C, "C.NCM", T),
        k("EX TIPI", 1200, C, "C.EXTIPI", T),
        k("MVE", 1200, C, "C.NVE", T),
        k("CEST", 1200, C, "C.CEST", T),
        k("indEscala", 1500, C, "C.indEscala"),
        k("CNPJFab", 1800, C, "C.CNPJFab", T),
        k("cBenef", 900, C, "C.cBenef", T),
        k("Rastro", 900, C, "C.Rastro"),
        k("Orig", 800, C, "C.ORIG", T),
        k("ORIGEM DA MERCADORIA", 10000, C, "H.ORIGEM_MERCADORIA"),
        k("POSE DA MERCADORIA", 5000, C, "P.NOME_POSSE"),
        k("IE POSE", 1800, C, "C.IE_POSSE", T),
        k("UF POSE", 1000, C, "C.uf_POSSE", T),
        k("cCX", 900, C, "J.CCX"),
        k("CAIXA EMBALAGEM", 5000, C, "J.NOME_EMBALAGEM"),
        k("PESO LIQUIDO", 2000, C, "C.PESO_LIQUIDO", N),
        k("PESO BRUTO", 2000, C, "C.PESO_BRUTO", N),
        k("ALTURA", 2000, C, "C.ALTURA", N),
        k("LARGURA", 2000, C, "C.LARGURA", N),
        k("COMPRIMENTO", 2000, C, "C.COMPRIMENTO", N),
        k("COR", 2000, C, "COR.COR"),
        k("CHK", 600, C, "C.CHK"),
        k("ROHS", 600, C, "C.ROHS"),
        k("TIPO PRODUTO", 1800, C, "ID.TIPO_PRODUTO"),
        k("VALIDADE", 1300, C, "C.DT_VAL", D),
        k("DT CADE", 1200, E, "C.DT_EM", D),
        k("CADASTRADO POR", 5000, C, "U.NOME"),
        // The fiscal situation only of a product that has one.
        k("STATUS FISCAL", 5000, E, "CASE WHEN C.sFRP IS NULL THEN NULL ELSE B2.SITUACAO_FISCAL END"),
        k("STATUS DO PROCESSO", 10000, E, "Z.STATUS"),
    };
    return c;
}

// Each condition needs exactly one question mark, because the load binds one value for it. The
// text must begin with a blank and AND, as it is appended to a WHERE already open. The load also
// compares the beginning with the alias C to tell whether the product table alone can answer it;
// S.cGRP or F.cFABR cannot be answered that way.
const QVector<CondicaoEstoque> &condicoesEstoque() {
    using V = CondicaoEstoque::Valor;
    static const QVector<CondicaoEstoque> c = {
        {"LBLCODPROD", " AND C.CODPROD = ?", V::Codigo},
        {"TXTPESQUISA", " AND C.NOME_PRODUTO LIKE ?", V::Nome},
        {"LBLIDtPROD", " AND C.IDtprod = ?", V::Codigo},
        {"TXTcEAM", " AND C.cEAN = ?", V::Texto},
        {"TXTcEAMTrib", " AND C.cEANTRIB = ?", V::Texto},
        {"LBLcFABR", " AND F.cFABR = ?", V::Codigo},
        {"LBLcFABR_OEM", " AND C.CFABR_OEM = ?", V::Codigo},
        {"LBLcMAR", " AND C.cMAR = ?", V::Codigo},
        {"LBLcMODE", " AND C.cMODE = ?", V::Codigo},
        {"LBLSETCOM", " AND C.SETCOM = ?", V::Codigo},
        {"LBLcSetor", " AND C.cSetor = ?", V::Codigo},
        {"LBLIDCOM", " AND C.IduCOM = ?", V::Codigo},
        {"LBLIDTRIB", " AND C.IduTRIB = ?", V::Codigo},
        {"LBLcGRP", " AND S.cGRP = ?", V::Codigo},
        {"LBLcTIT", " AND S.cTIT = ?", V::Codigo},
        {"LBLTIPOITEM", " AND C.IdTITEN = ?", V::Codigo},
        {"TXTIE_POSSE", " AND C.IE_POSSE = ?", V::Texto},
        {"TXTUF_POSSE", " AND C.uf_POSSE = ?", V::Texto},
        {"LBLCLASSEFISCAL", " AND C.NCM = ?", V::Texto},
        {"LBLORIG", " AND C.ORIG = ?", V::Codigo},
        {"TXTPESOLIQUIDO", " AND C.PESO_LIQUIDO = ?", V::Medida},
        {"TXTPESOBRUTO", " AND C.PESO_BRUTO = ?", V::Medida},
        {"TXTALTURA", " AND C.ALTURA = ?", V::Medida},
        {"TXTLARGURA", " AND C.LARGURA = ?", V::Medida},
        {"TXTCOMPRIMENTO", " AND C.COMPRIMENTO = ?", V::Medida},
        {"LBLSFRP", " AND C.sFRP = ?", V::Codigo},
        {"LBLSPS", " AND C.SPS = ?", V::Codigo},
        {"LBLSPE", " AND S.SPE = ?", V::Codigo},
    };
    return c;
}

namespace {

// The product's stock row and the tables its codes point to. The client
// part numbers are not joined: the listing shows none of them, and a
// product is listed once.
const char *const JUNCOES =
    " LEFT JOIN SIS_PRODUTO_ESTOQUE S ON C.CODPROD = S.CODPROD"
    " LEFT JOIN sis_produto_idtipo ID ON ID.IDtprod = C.IDtprod"
    " LEFT JOIN SIS_PRODUTO_FABR F ON C.cFABR = F.cFABR"
    " LEFT JOIN sis_produto_fabr_idtipo F1 ON F1.idtFABR = C.idtFABR"
    " LEFT JOIN SIS_PRODUTO_FABR F2 ON F2.cFABR = C.CFABR_OEM"
    " LEFT JOIN SIS_PRODUTO_FABR_MARCA M ON C.cMAR = M.cMAR"
    " LEFT JOIN sis_produto_estoque_cad_categoria CATG ON CATG.cCATEG = S.cCATEG"
    " LEFT JOIN SIS_PRODUTO_ESTOQUE_CAD_GRUPO E ON S.cGRP = E.cGRP"
    " LEFT JOIN SIS_PRODUTO_ESTOQUE_CAD_TITULO K ON S.cTIT = K.cTIT"
    " LEFT JOIN SIS_PRODUTO_FABR_MARCA_MODE G ON C.cMODE = G.cMODE"
    " LEFT JOIN sis_produto_estoqueztr_producao N ON S.CPE = N.CPE"
    " LEFT JOIN SIS_PRODUTO_ESTOQUEZTR_GARANTIA V ON V.CG = S.CG"
    " LEFT JOIN FISCALZTR_ORIGEM H ON C.ORIG = H.ORIG"
    " LEFT JOIN derec_embalagem_produto J ON C.CCX = J.CCX"
    " LEFT JOIN ESTOQUEZTR_TIPO Q ON S.TE = Q.TE"
    " LEFT JOIN sis_produto_estoque_ppp A ON A.IDppp = S.idppp"
    " LEFT JOIN sis_produto_estoque_eprod B ON B.idEprod = S.idEprod"
    " LEFT JOIN estoqueztr_sfrp B2 ON B2.sFRP = C.sFRP"
    " LEFT JOIN fiscal_rf_beneficio B3 ON B3.cBenef = C.cBenef"
    " LEFT JOIN FISCALZTR_SPED_TIPOITEM T ON T.IdTITEN = C.IdTITEN"
    " LEFT JOIN FISCALZTR_SPED_CODPOSSE P ON P.CPOSSE = C.CPOSSE"
    " LEFT JOIN fiscalztr_unidade_comercial COM ON COM.IduCOM = C.IduCOM"
    " LEFT JOIN fiscalztr_unidade_tributaria TRIB ON TRIB.IduTRIB = C.IduTRIB"
    " LEFT JOIN sis_rs_empresa_diretoria_depto_setor STS ON STS.cSetor = C.cSetor"
    " LEFT JOIN sis_rs_empresa_diretoria_depto_setor STC ON STC.SETCOM = C.SETCOM"
    " LEFT JOIN SIS_PRODUTO_ESTOQUEZTR_SPE D ON S.SPE = D.SPE"
    " LEFT JOIN ZTR_COR COR ON COR.COR = C.COR"
    " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = C.CUS"
    " LEFT JOIN ZTR_STATUS Z ON Z.SPS = C.SPS";

// A day as the grid shows it (dd/mm/yyyy), from the value's own bytes or
// fields: a date, or a text or a date and time that begins with one; any
// other value as it stands.
void escreverDia(PreenchimentoGrade &g, const ValorCampo &v, QString &celula) {
    // The value is tried as it stands first. If that gives no day, a longer text is cut to its
    // first ten characters, so yyyy-mm-dd hh:mm:ss is tried again as yyyy-mm-dd, and a date with a
    // time is tried again without the time.
    bool dia = dataBrDoValor(v, celula);
    if (!dia && v.forma() == ValorCampo::Forma::Utf8 && v.tamanho() > 10)
        dia = dataBrDoValor(ValorCampo::utf8(v.bytes(), 10), celula);
    else if (!dia && v.forma() == ValorCampo::Forma::DataHora)
        dia = dataBrDoValor(ValorCampo::data(v.ano(), v.mes(), v.dia()), celula);
    else if (!dia && v.forma() == ValorCampo::Forma::Variante && v.typeId() == QMetaType::QDateTime)
        dia = dataBrDoValor(ValorCampo(QVariant(v.variante().toDate())), celula);
    // Writes exactly one cell in either case, which keeps the rest of the row under its own
    // titles.
    if (dia) g << celula;
    else g << v;
}

}  // namespace

// Expects a grid already laid out with colunasEstoque. Returns the number of rows written and
// whether the limit cut the listing.
ListagemEstoque carregarEstoque(Conexao &c, const FiltroEstoque &f, PreenchimentoGrade &g) {
    const QVector<ColunaGrade> &cols = colunasEstoque();
    QStringList campos;
    // The place of each grid column in the SELECT, or -1 for a column that is not queried: ITEM is
    // -1, CODPROD 0, CODIGO 1, DESCRICAO PRODUTO 2, PN CLIENTE -1 and PARTNUMBER 3.
    QVector<int> posicao(cols.size(), -1);
    for (int i = 0; i < cols.size(); ++i) {
        if (cols[i].expressao.isEmpty()) continue;
        posicao[i] = int(campos.size());
        campos << cols[i].expressao;
    }
    // A condition that is always there opens the WHERE, so the optional ones can all begin with
    // AND.
    QString filtro = QStringLiteral(" WHERE C.SIT_REG = 'E'");
    // Whether every condition and the order read the product's own columns.
    bool doProduto = true;
    // Values in the order of the question marks. A condition added without its value, or before
    // another one's, would shift the values that follow.
    QVariantList v;
    for (const CondicaoEstoque &cond : condicoesEstoque()) {
        const QString controle = QString::fromLatin1(cond.controle);
        const QString valor = cond.valor == CondicaoEstoque::Valor::Nome ? f.padraoNome : f.valores.value(controle);
        // An empty control sets no condition; it does not search for empty values.
        if (valor.isEmpty()) continue;
        filtro += QLatin1String(cond.condicao);
        // One condition outside the product table clears the flag for the whole search, because
        // the inner query below sees only SIS_PRODUTO.
        doProduto = doProduto && QLatin1String(cond.condicao).startsWith(QLatin1String(" AND C."));
        switch (cond.valor) {
        case CondicaoEstoque::Valor::Codigo:
            v << numeroOuNulo(valor);  // not a number: matches nothing
            break;
        case CondicaoEstoque::Valor::Medida: {
            double d = 0;
            // Bound as a number, not as typed. Text that cannot be read as a decimal is bound as
            // null, and an equality with null matches no row.
            v << (lerDecimalBR(valor, &d) ? QVariant(d) : QVariant());
            break;
        }
        case CondicaoEstoque::Valor::Texto:
        case CondicaoEstoque::Valor::Nome:
            v << valor;
            break;
        }
    }
    // BETWEEN includes both days. A column name cannot be bound, so it goes into the text;
    // filtroDaTela supplies DT_EM or DT_ATUA, both columns of the product, and the flag therefore
    // stays as it is.
    if (!f.colunaPeriodo.isEmpty() && !f.inicio.isEmpty()) {
        filtro += QStringLiteral(" AND C.%1 BETWEEN ? AND ?").arg(f.colunaPeriodo);
        v << f.inicio << f.fim;
    }
    static const struct {
        const char *palavra, *coluna;
    } ordens[] = {{"PRODUTO", "C.NOME_PRODUTO"}, {"CODIGO", "C.CODIGO"}, {"EMISSAO", "C.DT_EM"},
                  {"CADASTRO", "C.CODPROD"},    {"STATUS", "Z.STATUS"}};
    // The product code is the order for an unknown word and the tie-breaker for the known ones:
    // CODIGO gives C.CODIGO, C.CODPROD. Without it, products with equal values could change places
    // between searches and the limit could cut different ones.
    QString ordem = QStringLiteral("C.CODPROD");
    for (const auto &o : ordens)
        if (f.ordem == QLatin1String(o.palavra)) ordem = QLatin1String(o.coluna) + QStringLiteral(", C.CODPROD");
    // STATUS sorts by Z.STATUS, which exists only after the joins, so that order also needs the
    // plain query.
    doProduto = doProduto && ordem.startsWith(QLatin1String("C."));
    const QString ordenar = QStringLiteral(" ORDER BY ") + ordem;
    // One row past the limit tells that the listing was cut.
    const QString limite = QStringLiteral(" LIMIT %1").arg(LIMITE_ESTOQUE + 1);
    // The products within the limit first, read in their order by its
    // index, and only they joined: the engines otherwise join and sort
    // every product before the limit. A product's rows all fall within it,
    // so the listing is the same. With no condition MariaDB is told to read
    // that index (it would scan and sort the whole table); a condition is
    // left to pick its own.
    const QString dica = doProduto && v.isEmpty()
                             ? dicaIndiceNome(c, QStringLiteral("SIS_PRODUTO"), ordem.section(u',', 0, 0))
                             : QString();
    TEXTO_SQL = QStringLiteral("SELECT ") + campos.join(QStringLiteral(", "));
    if (doProduto) {
        // The inner result is named C again, so the joins and the column expressions apply to it
        // unchanged. The order is repeated outside because a join need not keep the order of the
        // rows it starts from.
        TEXTO_SQL += QStringLiteral(" FROM (SELECT C.* FROM SIS_PRODUTO C") + dica + filtro + ordenar + limite +
                     QStringLiteral(") C") + QLatin1String(JUNCOES) + ordenar + limite;
    } else {
        // The limit comes after the joins here, since the conditions or the order may name S, F or
        // Z.
        TEXTO_SQL += QStringLiteral(" FROM SIS_PRODUTO C") + QLatin1String(JUNCOES) + filtro + ordenar + limite;
    }

    // Each row read once, straight into the grid, each value as the engine
    // holds it.
    Recordset rs(&c, TEXTO_SQL, v, Leitura::Fluxo);
    ListagemEstoque r;
    // Positions of VALIDADE and DT CADE, counted from ITEM as 0. They must move with any column
    // inserted before them, or the day format is applied to the wrong cells.
    const int dtVal = 56, dtEm = 57;
    const int *const coluna = posicao.constData();  // read only: no detach check a value
    QString celula;
    for (; !rs.EOF_(); rs.MoveNext()) {
        // Tested before a row is written, so the extra row only sets the flag. Were the limit 500,
        // a row 501 would mark the listing as cut, while exactly 500 rows would end the loop
        // unmarked.
        if (r.linhas == LIMITE_ESTOQUE) {
            r.limitada = true;
            break;
        }
        g.linha();
        char numero[16];
        // to_chars writes no terminating zero, so the view below takes its length from the
        // returned end.
        const char *fim = std::to_chars(numero, numero + sizeof numero, r.linhas + 1).ptr;
        g << QLatin1StringView(numero, fim - numero);
        // Starts at 1 because the number above has filled ITEM. Columns without a query field
        // still get an empty cell, or the later values would move to the left.
        for (int i = 1; i < cols.size(); ++i) {
            if (coluna[i] < 0) g << QStringView();
            else if (i == dtVal || i == dtEm) escreverDia(g, rs.valor(coluna[i]), celula);
            else g << rs.valor(coluna[i]);
        }
        // Counted once the row is complete; the next item number is this count plus one.
        ++r.linhas;
    }
    // Closed here because the caller closes the connection soon after the return.
    rs.Close();
    return r;
}

}  // namespace korv
