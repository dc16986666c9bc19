// The variants of the pending-items routines: the statements built from a
// variant's data (sector columns, ceilings, ordering maps, period kinds,
// entity rules), the detailed list, the work-table fill and the grouped
// list by key, the printed lists, and the runner that reaches a member's
// variant by name.
#include "core/banco.h"
#include "core/contador_geral.h"
#include "core/erro.h"
#include "core/globais.h"
#include "core/impressao.h"
#include "platform/encerrar.h"
#include "platform/impressora.h"
#include "reports/common/pendencias.h"
#include "reports/common/pendencias_linhas.h"

#include <QHash>

#include <stdexcept>

namespace korv {

namespace {

constexpr auto C = Alinhamento::Centro;
constexpr auto E = Alinhamento::Esquerda;

// The product's sector column the variant reads, joins its sector by and
// writes to the work table: the company sector cSetor or the service
// sector SETSERV.
const QString &setorDoProduto(const VariantePendencias &v) { return v.setorProduto; }

// The joins of the pending items: the detailed list with the dispatch and
// receiving records, the fill with the client's whole address chain and the
// outgoing fiscal link.
QString juncoes(const VariantePendencias &v, bool carga) {
    const QString s = setorDoProduto(v);
    QString j = QStringLiteral(
                    " LEFT JOIN OS AS B ON B.NR_OS = A.NR_OS"
                    " LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD"
                    " LEFT JOIN SIS_PRODUTO_PNCLIENTE AS P1 ON P1.CODPROD = A.CODPROD"
                    " LEFT JOIN sis_rs_empresa_diretoria_depto_setor AS S ON S.%1 = P.%1"
                    " LEFT JOIN SIS_RS_CLIENTE AS R ON R.CRS = A.CRS")
                    .arg(s);
    if (carga) j += QLatin1String(JUNCOES_ENDERECO_CLIENTE);
    j += QStringLiteral(" LEFT JOIN OSZTR_CONTA AS K ON K.cCSP = A.cCSP"
                        " LEFT JOIN fin_occ AS M ON M.NR_OCC = A.NR_OCC"
                        " LEFT JOIN os_arquivo_posicao AS B1 ON B1.NR_OS = A.NR_OS");
    if (!carga)
        j += QStringLiteral(" LEFT JOIN derec_rmx_reldados AS B2 ON B2.OS_UTIL = A.NR_OS"
                            " LEFT JOIN derec_rme_reldados AS B3 ON B3.OS_UTIL = A.NR_OS");
    j += QStringLiteral(" LEFT JOIN derec_ctrls_arqpedido AS B4 ON B4.NR_FISCAL = A.NR_FISCAL"
                        " LEFT JOIN derec_ctrls AS B5 ON B5.NR_CTRLS = B4.NR_CTRLS"
                        " LEFT JOIN derec_ctrls_idtipo AS B6 ON B6.IDtCTRLS = B5.IDtCTRLS"
                        " LEFT JOIN derec_ctrls_protocolo AS B7 ON B7.NR_ERM = B5.NR_ERM"
                        " LEFT JOIN FISCAL_ARQLF_ARQENTRADA AS F1 ON F1.RMR = A.RMR");
    if (carga) j += QStringLiteral(" LEFT JOIN fiscal_arqlf_arqsaida AS F2 ON F2.NR_FISCAL = A.NR_FISCAL");
    j += QStringLiteral(" LEFT JOIN FISCAL_ARQLF_NFe_PROPRIO AS F3 ON F3.NR_FISCAL = A.NR_FISCAL"
                        " LEFT JOIN ZTR_STATUS AS Z ON Z.SPS = A.SPS");
    return j;
}

// The day or month of a date column, as the engine writes it.
QString parte(Motor m, const char *qual, const QString &coluna) {
    if (m == Motor::SQLite)
        return QStringLiteral("CAST(strftime('%1', %2) AS INTEGER)")
            .arg(QLatin1String(qstrcmp(qual, "DAY") == 0 ? "%d" : "%m"), coluna);
    return QStringLiteral("%1(%2)").arg(QLatin1String(qual), coluna);
}

QString iso(const QString &ddmmaaaa) {
    const QDate d = QDate::fromString(ddmmaaaa, QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : ddmmaaaa;
}

QString primeiro(int ano, int mes) { return QDate(ano, mes, 1).toString(QStringLiteral("yyyy-MM-dd")); }
QString ultimo(int ano, int mes) {
    return QDate(ano, mes, 1).addMonths(1).addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));
}

// The period of a variant's kinds: the kind as the single box was typed,
// the emission basis on the kind's own date column.
QString periodo(const QVector<PeriodoVariante> &periodos, const FiltroPendencias &f, Motor m, QVariantList &vals) {
    if (!f.colunaPeriodo.isEmpty()) {
        if (f.inicio.isEmpty()) return {};
        vals << f.inicio << f.fim;
        return QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(f.colunaPeriodo);
    }
    const PeriodoVariante *k = nullptr;
    for (const PeriodoVariante &p : periodos)
        if (p.tipo == f.tipoPeriodo) k = &p;
    if (!k) return {};
    QString col;
    if (f.base == QStringLiteral("EMISSÃO")) col = k->colunaEmissao;
    else if (f.base == QLatin1String("NF ENTRADA")) col = QStringLiteral("A.DT_NFE");
    if (col.isEmpty()) return {};
    const QString &t = f.valorPeriodo;
    if (k->tipo != QLatin1String("PERIODO") && (t.isEmpty() || t == k->vazio)) return {};
    auto num = [&t](int de, int n) { return t.mid(de, n).toInt(); };
    QString s;
    if (k->tipo == QLatin1String("DIA/MES/ANO")) {
        // A box that does not hold a day of the calendar (typed in part, or a
        // day its month does not have) matches no stored date; the server
        // would refuse its text in a statement that writes.
        if (!QDate::fromString(t, QStringLiteral("dd/MM/yyyy")).isValid()) return QStringLiteral(" AND 1 = 0");
        s = QStringLiteral(" AND %1 = ?").arg(col);
        vals << iso(t);
    } else if (k->tipo == QLatin1String("MES/ANO")) {
        s = QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(col);
        vals << primeiro(num(3, 4), num(0, 2)) << ultimo(num(3, 4), num(0, 2));
    } else if (k->tipo == QLatin1String("ANO")) {
        s = QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(col);
        vals << primeiro(num(0, 4), 1) << ultimo(num(0, 4), 12);
    } else if (k->tipo == QLatin1String("DIA")) {
        s = QStringLiteral(" AND %1 = ?").arg(parte(m, "DAY", col));
        vals << num(0, 2);
    } else if (k->tipo == QLatin1String("DIA/ANO")) {
        s = QStringLiteral(" AND %1 = ? AND %2 BETWEEN ? AND ?").arg(parte(m, "DAY", col), col);
        vals << num(0, 2) << primeiro(num(3, 4), 1) << ultimo(num(3, 4), 12);
    } else if (k->tipo == QLatin1String("DIA/MES")) {
        s = QStringLiteral(" AND %1 = ? AND %2 = ?").arg(parte(m, "DAY", col), parte(m, "MONTH", col));
        vals << num(0, 2) << num(3, 2);
    } else if (k->tipo == QLatin1String("PERIODO")) {
        // The range always restricts: boxes that do not hold two days of the
        // calendar (the mask, or a day typed in part) match no stored date.
        if (f.inicio.isEmpty() || f.fim.isEmpty()) return QStringLiteral(" AND 1 = 0");
        s = QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(col);
        vals << f.inicio << f.fim;
    }
    return s;
}

QVariant numero(const QString &t) { return t.trimmed().toLongLong(); }

// Report ceiling, period, entity and sector, with their values.
QString condicoes(const VariantePendencias &v, const FiltroPendencias &f, bool carga, Motor m, QVariantList &vals) {
    QString s = QStringLiteral(" WHERE A.SIT_REG = 'E'");
    for (const TetoPendencias &t : v.tetos)
        if (f.relatorio == t.relatorio) {
            s += QStringLiteral(" AND %1 <= ?").arg(t.coluna);
            vals << t.teto;
            break;
        }
    s += periodo(carga && !v.periodosCarga.isEmpty() ? v.periodosCarga : v.periodos, f, m, vals);
    if (f.entidade && (!carga || v.entidadeNaCarga)) {
        if (!f.idtrs.isEmpty()) {
            s += QStringLiteral(" AND A.IDtRS = ?");
            vals << numero(f.idtrs);
        }
        const bool porTipo = carga && v.entidadePorTipo && (f.idcrs == QLatin1String("1") || f.idcrs == QLatin1String("2"));
        const bool matriz = f.matrizFilial && (!carga || v.matrizNaCarga) && !porTipo;
        if (matriz) {
            if (!f.cmz.isEmpty()) {
                s += QStringLiteral(" AND A.CMZ = ?");
                vals << numero(f.cmz);
            }
        } else if (!f.crs.isEmpty()) {
            s += QStringLiteral(" AND A.CRS = ?");
            vals << numero(f.crs);
        }
    }
    if (v.filtroProduto && !f.produto.isEmpty()) {
        s += QStringLiteral(" AND A.CODPROD = ?");
        vals << numero(f.produto);
    }
    if (v.filtroSetor && !f.setor.isEmpty()) {
        s += QStringLiteral(" AND P.%1 = ?").arg(setorDoProduto(v));
        vals << numero(f.setor);
    }
    if (carga && v.filtroStatus && !f.status.isEmpty()) {
        s += QStringLiteral(" AND B1.SPS = ?");
        vals << numero(f.status);
    }
    return s;
}

QString ordem(const QVector<OrdemVariante> &mapa, const QString &palavra, const char *desempate) {
    for (const OrdemVariante &o : mapa)
        if (o.palavra == palavra && !o.coluna.isEmpty())
            return QStringLiteral(" ORDER BY %1, %2").arg(o.coluna, QLatin1String(desempate));
    return QStringLiteral(" ORDER BY %1").arg(QLatin1String(desempate));
}

// What an ordering word orders by in a map ("" none).
QString colunaDaOrdem(const QVector<OrdemVariante> &mapa, const QString &palavra) {
    for (const OrdemVariante &o : mapa)
        if (o.palavra == palavra && !o.coluna.isEmpty()) return o.coluna;
    return {};
}

// The items in the order of their service orders read through the index
// that holds them in that order: on the server the rows then come as they
// are joined, the first at once, where a sort of every item would come
// first (the server sends nothing until it ends, and a connection's read
// time-out can run out before it does on a large, busy server).
QString ordemPorIndice(Motor m, const QString &coluna) {
    if (m != Motor::MySQL || coluna != QLatin1String("A.NR_OS")) return {};
    return QStringLiteral(" FORCE INDEX FOR ORDER BY (IX_FISCAL_LFRELRETORNO_SIT_OS)");
}

// The fin report's own data: the module's ordering words in each statement.
const VariantePendencias &variantePadrao() {
    static const VariantePendencias v = [] {
        VariantePendencias x;
        x.tetos = tetosPendencias();
        for (const OrdemPendencias &o : ordensPendencias()) {
            x.ordemDetalhada << OrdemVariante{o.palavra, o.detalhada};
            x.ordemCarga << OrdemVariante{o.palavra, o.carga};
            x.ordemLeitura << OrdemVariante{o.palavra, o.leitura};
        }
        return x;
    }();
    return v;
}

// The detailed list read as a stream, each row written into `saida` (a
// grid fill, or rows of texts) as it comes: values handed over as the
// engine holds them, the composed cells and the days made from their
// bytes in one buffer kept from row to row.
// A list's row beyond the most it counts: a failure of the list.
void contarLinha(qint32 feitas, qint32 limite) {
    if (feitas >= limite) throw std::overflow_error("linhas demais para o contador da lista");
}

// The last rows (from 1) of a detailed list that had a PRNFE, an RMR and an
// entry invoice's date (0: none).
struct Ultimas {
    qint32 prnfe = 0, rmr = 0, dtNfe = 0;
};

template <class Saida>
qint32 listaDetalhada(Conexao &c, const VariantePendencias &v, const FiltroPendencias &f, const QDate &hoje,
                      Saida &saida, qint32 limite = std::numeric_limits<qint32>::max(), Ultimas *ultimas = nullptr) {
    using namespace pendencias;
    QVariantList vals;
    // The 46 columns of the pending items, of which the list shows 29.
    TEXTO_SQL = QStringLiteral(
                    "SELECT A.IDRNF, A.RMR, A.IDpRNF, A.ITEM, A.SUBITEM, A.NR_OS, A.IDtRS, A.CRS, A.CMZ, A.NR_NFE, "
                    "A.DT_NFE, A.vNFE, A.CFOP, A.CCSP, A.CODPROD, A.CTRL_INTERNO, A.SERIE_PECA, A.DM, A.SIT_ITEM, "
                    "A.NR_OCC, A.SPS, A.NR_FISCAL, B.DT_EM, P.CODIGO, P.NOME_PRODUTO, P.%2, P1.PN_CLIENTE, S.%1, "
                    "R.RAZAO_SOCIAL, K.NOME_CCSP, M.OCC, B1.SPS AS SSERV, B2.RMX, B2.OS_UTIL, B3.RME, B3.OS_UTIL, "
                    "B4.NR_CTRLS, B5.IDtCTRLS, B6.TIPO_CTRLS, B7.NR_ERM, B7.DT_FIN, B7.HR_FIN, F1.NR_FISCAL AS PRNFE, "
                    "F3.NR_DF, F3.DT_EM AS DT_DF, Z.STATUS"
                    " FROM fiscal_lfrelretorno AS A")
                    .arg(v.nomeSetor, setorDoProduto(v)) +
                ordemPorIndice(c.motor(), colunaDaOrdem(v.ordemDetalhada, f.ordem)) + juncoes(v, false) +
                condicoes(v, f, false, c.motor(), vals) + ordem(v.ordemDetalhada, f.ordem, "A.IDRNF");
    // The statement's column behind each value the list reads, in the
    // order the list reads them.
    static constexpr int C[] = {0,  5,  23, 24, 26, 16, 15, 42, 1,  9,  10, 28, 13, 17, 18,
                                30, 27, 31, 22, 32, 34, 21, 43, 44, 38, 36, 39, 40, 45};
    Recordset rs(&c, TEXTO_SQL, vals, Leitura::Fluxo);
    const qint64 dia0 = hoje.toJulianDay();
    QString celula;
    auto composta = [&saida, &celula] {
        saida << celula;
        celula.truncate(0);
    };
    for (; !rs.EOF_(); rs.MoveNext()) {
        contarLinha(saida.linhas(), limite);
        saida.linha();
        if (ultimas) {
            const qint32 n = saida.linhas();
            if (!rs.valor(C[7]).isNull()) ultimas->prnfe = n;
            if (!rs.valor(C[8]).isNull()) ultimas->rmr = n;
            if (!rs.valor(C[10]).isNull()) ultimas->dtNfe = n;
        }
        for (int i = 0; i <= 8; ++i) saida << rs.valor(C[i]);
        if (!rs.valor(C[10]).isNull()) {
            acrescentarNove(celula, rs.valor(C[9]));
            celula += QLatin1StringView(" - ");
            acrescentarDia(celula, rs.valor(C[10]));
        }
        composta();
        for (int i = 11; i <= 17; ++i) saida << rs.valor(C[i]);
        const qint64 em = diaJuliano(rs.valor(C[18]));
        if (em) celula.setNum(dia0 - em);
        composta();
        if (!rs.valor(C[19]).isNull()) {
            celula += QLatin1StringView("RMX -> ");
            acrescentarValor(celula, rs.valor(C[19]));
        } else if (!rs.valor(C[20]).isNull()) {
            celula += QLatin1StringView("RME -> ");
            acrescentarValor(celula, rs.valor(C[20]));
        }
        composta();
        saida << rs.valor(C[21]);
        if (!rs.valor(C[22]).isNull()) {
            acrescentarNove(celula, rs.valor(C[22]));
            celula += u'-';
            acrescentarDia(celula, rs.valor(C[23]));
        }
        composta();
        saida << rs.valor(C[24]) << rs.valor(C[25]) << rs.valor(C[26]);
        acrescentarDia(celula, rs.valor(C[27]));
        composta();
        acrescentarDia(celula, rs.valor(C[18]));
        composta();
        const qint64 fim = diaJuliano(rs.valor(C[27]));
        if (em && fim) celula.setNum(fim - em);
        composta();
        saida << rs.valor(C[28]);
    }
    rs.Close();
    return saida.linhas();
}

QVector<QVector<QString>> listaDetalhada(Conexao &c, const VariantePendencias &v, const FiltroPendencias &f,
                                         const QDate &hoje) {
    pendencias::LinhasTexto l;
    listaDetalhada(c, v, f, hoje, l);
    return l.tomar();
}

// The fill: the pending items folded by the chosen key parts that the
// variant honours, a null value its own group; written under the run's key
// in one transaction. Returns the number of groups.
qint32 carga(Conexao &c, const VariantePendencias &v, const PedidoVariante &p) {
    QVariantList vals;
    FiltroPendencias f = p.filtro;
    f.matrizFilial = p.matrizFilial;
    const QString setor = QStringLiteral("P.") + setorDoProduto(v);
    const QString origem = origemDaCarga(c, v, p, vals);
    const bool fantasia = p.matrizFilial && v.nomeMatriz == QLatin1String("FANTASIA");
    const QStringList valores = {
        QStringLiteral("A.CODPROD"),     fantasia ? QStringLiteral("R.FANTASIA") : QStringLiteral("R.RAZAO_SOCIAL"),
        QStringLiteral("A.CRS"),         QStringLiteral("P1.PN_CLIENTE"),
        QStringLiteral("P.NOME_PRODUTO"), QStringLiteral("A.NR_NFE"),
        QStringLiteral("A.DT_NFE"),      QStringLiteral("A.CCSP"),
        QStringLiteral("A.SIT_ITEM"),    setor,
        QStringLiteral("UF.UF"),         QStringLiteral("B1.SPS")};
    // The expression of each key part.
    auto expressao = [&setor](ParteGrupo g) -> ChaveGrupo {
        switch (g) {
        case ParteGrupo::Razao: return {QStringLiteral("A.CRS")};
        case ParteGrupo::Produto: return {QStringLiteral("A.CODPROD")};
        case ParteGrupo::Nota: return {QStringLiteral("A.NR_NFE")};
        case ParteGrupo::Setor: return {setor};
        case ParteGrupo::SitItem: return {QStringLiteral("A.SIT_ITEM"), true};
        case ParteGrupo::Ccsp: return {QStringLiteral("A.CCSP")};
        case ParteGrupo::Status: return {QStringLiteral("B1.SPS")};
        }
        return {};
    };
    QVector<ChaveGrupo> chave;
    for (ParteGrupo g : v.partes)
        if (p.grupos.contains(g)) chave << expressao(g);
    return encherGrupos(c, p.cus, p.execucao, valores, origem, vals, chave, colunaDaOrdem(v.ordemCarga, f.ordem),
                        setorDoProduto(v));
}

// The column catalogue of the grouped grids.
const QVector<ColunaGrade> &catalogoAgrupado() {
    // In a workbook the count is a number, the codes text.
    constexpr auto T = TipoColuna::Texto;
    static const QVector<ColunaGrade> c = {
        {"ITEM", 900, C},           {"QTDE", 1000, C, TipoColuna::Numero}, {"CODIGO", 1000, E, T},
        {"DESCRICAO PRODUTO", 8000, E}, {"PN CLIENTE", 1500, E, T},          {"STATUS DO PROCESSO", 10000, E},
        {"NOTA ENTRADA", 2000, C, T}, {"CCSP", 700, C, T},                   {"UF", 800, C, T},
        {"FILIAL", 3000, C},        {"SETOR", 900, C},                       {u"SITUAÇÃO DO ITEM", 1800, C},
        {u"RAZÃO SOCIAL", 5000, E},
    };
    return c;
}

const LayoutAgrupado *layoutDe(const VariantePendencias &v, const QString &chave, bool matriz) {
    for (const LayoutAgrupado &l : v.layouts)
        if (l.chave == chave && (l.matriz < 0 || l.matriz == int(matriz))) return &l;
    return nullptr;
}

// The headers of the grouped grid of a key. A grid of the group's name
// shows it in column 6, the columns between empty and untitled ("").
QStringList titulosAgrupados(const VariantePendencias &v, const QString &chave, bool matriz) {
    QStringList t = {QStringLiteral("ITEM"), QStringLiteral("QTDE")};
    const bool produto = chave.startsWith(QLatin1String("+PRODUTO"));
    if (v.gradeSoNome || (!produto && v.nomeSemProduto)) {
        t << QString() << QString() << QString() << QString() << v.tituloNome;
    } else if (produto) {
        t << QStringLiteral("CODIGO") << QStringLiteral("DESCRICAO PRODUTO") << QStringLiteral("PN CLIENTE");
        if (const LayoutAgrupado *l = layoutDe(v, chave, matriz)) t << l->colunas;
    }
    return t;
}

// What a cell of the grouped grid shows, by its column's title.
enum class CampoAgrupado { Item, Qtde, Codigo, Produto, Pn, Status, Nota, Ccsp, Uf, Filial, Setor, SitItem, Nada };

CampoAgrupado campoDe(const QString &titulo) {
    static const QHash<QString, CampoAgrupado> campos = {
        {QStringLiteral("ITEM"), CampoAgrupado::Item},
        {QStringLiteral("QTDE"), CampoAgrupado::Qtde},
        {QStringLiteral("CODIGO"), CampoAgrupado::Codigo},
        {QStringLiteral("DESCRICAO PRODUTO"), CampoAgrupado::Produto},
        {QStringLiteral("PN CLIENTE"), CampoAgrupado::Pn},
        {QStringLiteral("STATUS DO PROCESSO"), CampoAgrupado::Status},
        {QStringLiteral("NOTA ENTRADA"), CampoAgrupado::Nota},
        {QStringLiteral("CCSP"), CampoAgrupado::Ccsp},
        {QStringLiteral("UF"), CampoAgrupado::Uf},
        {QStringLiteral("FILIAL"), CampoAgrupado::Filial},
        {QStringLiteral("RAZÃO SOCIAL"), CampoAgrupado::Filial},
        {QStringLiteral("SETOR"), CampoAgrupado::Setor},
        {QStringLiteral("SITUAÇÃO DO ITEM"), CampoAgrupado::SitItem},
    };
    return campos.value(titulo, CampoAgrupado::Nada);
}

// The grouped list of the run read from the work table into `saida`, in
// the columns of the run's key; `total` the sum of the groups' counts.
template <class Saida>
qint32 gruposDaVariante(Conexao &c, const VariantePendencias &v, const PedidoVariante &p,
                        const QVector<ColunaGrade> &colunas, Saida &saida, qint64 &total) {
    using namespace pendencias;
    // The work table's 19 columns with the product's and the sector's, of
    // which the grid shows 13. One line per group: of a product's client
    // part numbers, and of a sector code's rows, the first by its key.
    TEXTO_SQL = QStringLiteral(
                    "SELECT A.QTDE, A.idTerd, A.ITEM, A.CRS, A.NR_NFE, A.DT_NFE, A.CCSP, A.CODPROD, A.RAZAO_SOCIAL, "
                    "A.SIT_ITEM, A.UF, A.SPS, P.CODIGO, P.NOME_PRODUTO, P.%2, P1.PN_CLIENTE, S.%1, K.NOME_CCSP, "
                    "Z.STATUS FROM zxtemp_relderec AS A"
                    " LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD"
                    " LEFT JOIN SIS_PRODUTO_PNCLIENTE AS P1 ON P1.cPNCLIENTE = (SELECT MIN(Q1.cPNCLIENTE) FROM "
                    "SIS_PRODUTO_PNCLIENTE AS Q1 WHERE Q1.CODPROD = A.CODPROD)"
                    " LEFT JOIN sis_rs_empresa_diretoria_depto_setor AS S ON S.ID = (SELECT MIN(Q2.ID) FROM "
                    "sis_rs_empresa_diretoria_depto_setor AS Q2 WHERE Q2.%2 = P.%2)"
                    " LEFT JOIN OSZTR_CONTA AS K ON K.cCSP = A.CCSP"
                    " LEFT JOIN ZTR_STATUS AS Z ON Z.SPS = A.SPS"
                    " WHERE A.SIT_REG = 'E' AND A.CUS = ? AND A.EXECUCAO = ?")
                    .arg(v.nomeSetor, setorDoProduto(v)) +
                ordem(v.ordemLeitura, p.filtro.ordem, "A.ITEM");
    const bool soNumero = chaveDoPedido(p) == QLatin1String("+PRODUTO+NOTA") && p.matrizFilial;
    QVector<CampoAgrupado> campos;
    for (const ColunaGrade &g : colunas) campos << campoDe(g.titulo);
    Recordset rs(&c, TEXTO_SQL, {p.cus, p.execucao}, Leitura::Fluxo);
    QString nota;
    total = 0;
    for (; !rs.EOF_(); rs.MoveNext()) {
        contarLinha(saida.linhas(), p.limite);
        saida.linha();
        for (CampoAgrupado k : campos) {
            switch (k) {
            case CampoAgrupado::Item: saida << rs.valor(2); break;
            case CampoAgrupado::Qtde: saida << rs.valor(0); break;
            case CampoAgrupado::Codigo: saida << rs.valor(12); break;
            case CampoAgrupado::Produto: saida << rs.valor(13); break;
            case CampoAgrupado::Pn: saida << rs.valor(15); break;
            case CampoAgrupado::Status: saida << rs.valor(18); break;
            case CampoAgrupado::Nota:
                // The invoice's number and date; the number alone under the
                // head office with its branches; nothing without a date.
                nota.truncate(0);
                if (!rs.valor(5).isNull()) {
                    acrescentarNove(nota, rs.valor(4));
                    if (!soNumero) {
                        nota += QLatin1StringView(" - ");
                        acrescentarDia(nota, rs.valor(5));
                    }
                }
                saida << nota;
                break;
            case CampoAgrupado::Ccsp: saida << rs.valor(6); break;
            case CampoAgrupado::Uf: saida << rs.valor(10); break;
            case CampoAgrupado::Filial: saida << rs.valor(8); break;
            case CampoAgrupado::Setor: saida << rs.valor(16); break;
            case CampoAgrupado::SitItem: saida << rs.valor(9); break;
            case CampoAgrupado::Nada: saida << QString(); break;
            }
        }
        total += rs.valor(0).toLongLong();
    }
    rs.Close();
    return saida.linhas();
}

QStringList linhasTitulo(const ImpressaoVariante &i, const TextosImpressao &t) {
    QStringList l;
    if (i.linhaEntidade) l << QStringLiteral("RAZAO SOCIAL .:") + t.razao;
    if (!i.linhaNota) return l;
    QString nota = QStringLiteral("NOTA FISCAL .:") + t.nota;
    if (t.dataNota != QLatin1String("__/__/____")) nota += QLatin1Char('-') + t.dataNota;
    else if (i.notaComTraco) nota += QLatin1Char('-');
    return l << nota;
}

}  // namespace

QVector<QVector<QString>> carregarPendencias(Conexao &c, const FiltroPendencias &f, const QDate &hoje) {
    if (f.colunaSetor == QLatin1String("S.SETOR_SERVICO")) return listaDetalhada(c, variantePadrao(), f, hoje);
    VariantePendencias v = variantePadrao();
    v.nomeSetor = f.colunaSetor.mid(f.colunaSetor.indexOf(QLatin1Char('.')) + 1);
    return listaDetalhada(c, v, f, hoje);
}

qint32 carregarPendencias(Conexao &c, const FiltroPendencias &f, const QDate &hoje, FlexGrid &grade) {
    PreenchimentoGrade linhas(&grade);
    if (f.colunaSetor == QLatin1String("S.SETOR_SERVICO")) return listaDetalhada(c, variantePadrao(), f, hoje, linhas);
    VariantePendencias v = variantePadrao();
    v.nomeSetor = f.colunaSetor.mid(f.colunaSetor.indexOf(QLatin1Char('.')) + 1);
    return listaDetalhada(c, v, f, hoje, linhas);
}

QString chaveSintetica(const QVector<ParteGrupo> &partes) {
    static const QVector<QPair<ParteGrupo, const char *>> ordem = {
        {ParteGrupo::Razao, "+RAZAO"}, {ParteGrupo::Produto, "+PRODUTO"}, {ParteGrupo::Nota, "+NOTA"},
        {ParteGrupo::Setor, "+SETOR"}, {ParteGrupo::SitItem, "+SITITEM"}, {ParteGrupo::Ccsp, "+CCSP"},
        {ParteGrupo::Status, "+STATUS"}};
    QString k;
    for (const auto &[g, t] : ordem)
        if (partes.contains(g)) k += QLatin1String(t);
    return k;
}

const RotinaVariante *VariantePendencias::rotina(const QString &n) const {
    for (const RotinaVariante &r : rotinas)
        if (r.rotina == n) return &r;
    return nullptr;
}

const ImpressaoVariante *VariantePendencias::impressao(const QString &codigo) const {
    for (const ImpressaoVariante &i : impressoes)
        if (i.layout.codigo == codigo) return &i;
    return nullptr;
}

QVector<TetoPendencias> tetosPendencias() {
    return {{QStringLiteral("45"), QStringLiteral("B1.SPS"), 250},
            {QStringLiteral("46"), QStringLiteral("A.SPS"), 515},
            {QStringLiteral("47"), QStringLiteral("A.SPS"), 590},
            {QStringLiteral("48"), QStringLiteral("A.SPS"), 999}};
}

QVector<PeriodoVariante> periodosTres() {
    const QString b = QStringLiteral("B.DT_EM");
    return {{QStringLiteral("DIA/MES/ANO"), b, QStringLiteral("__/__/____")},
            {QStringLiteral("MES/ANO"), b, QStringLiteral("__/____")},
            {QStringLiteral("PERIODO"), b, QString()}};
}

QVector<OrdemVariante> ordensNomeEEmissao() {
    return {{QStringLiteral("NOME"), QStringLiteral("A.CRS")}, {QStringLiteral("EMISSÃO"), QStringLiteral("A.DT_EM")}};
}

QVector<PeriodoVariante> periodosSete() {
    const QString b = QStringLiteral("B.DT_EM");
    return {{QStringLiteral("DIA/MES/ANO"), b, QStringLiteral("__/__/____")},
            {QStringLiteral("MES/ANO"), b, QStringLiteral("__/____")},
            // The year kind compares the pending item's own entry date.
            {QStringLiteral("ANO"), QStringLiteral("A.DT_EM"), QStringLiteral("____")},
            {QStringLiteral("DIA"), b, QStringLiteral("__")},
            {QStringLiteral("DIA/ANO"), b, QStringLiteral("__/____")},
            {QStringLiteral("DIA/MES"), b, QStringLiteral("__/__")},
            {QStringLiteral("PERIODO"), b, QString()}};
}

QVector<LayoutAgrupado> layoutsAgrupados() {
    const QString st = QStringLiteral("STATUS DO PROCESSO"), nf = QStringLiteral("NOTA ENTRADA"),
                  cc = QStringLiteral("CCSP"), se = QStringLiteral("SETOR"), si = QStringLiteral("SITUAÇÃO DO ITEM");
    return {
        {QStringLiteral("+PRODUTO"), -1, {}},
        {QStringLiteral("+PRODUTO+STATUS"), -1, {st}},
        {QStringLiteral("+PRODUTO+NOTA+STATUS"), -1, {st, nf}},
        {QStringLiteral("+PRODUTO+NOTA+CCSP+STATUS"), -1, {st, nf, cc}},
        {QStringLiteral("+PRODUTO+NOTA"), 0, {nf}},
        {QStringLiteral("+PRODUTO+NOTA"), 1, {nf, QStringLiteral("UF"), QStringLiteral("FILIAL")}},
        {QStringLiteral("+PRODUTO+SITITEM"), -1, {si}},
        {QStringLiteral("+PRODUTO+SETOR+SITITEM"), -1, {se, si}},
        {QStringLiteral("+PRODUTO+SETOR+SITITEM+CCSP"), -1, {se, si, cc}},
        {QStringLiteral("+PRODUTO+SETOR+SITITEM+CCSP+STATUS"), -1, {se, si, cc, st}},
        {QStringLiteral("+PRODUTO+NOTA+SETOR+CCSP+STATUS"), -1, {nf, se, cc, st}},
        {QStringLiteral("+PRODUTO+NOTA+SETOR+SITITEM+CCSP+STATUS"), -1, {nf, se, si, cc, st}},
    };
}

QVector<RotinaVariante> rotinasListas(const QString &prefixo, const QString &nomeDetalhada,
                                      const QString &ajusteSintetico) {
    using A = AcaoVariante;
    return {
        {QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_DETALHADA"), A::ListaDetalhada, prefixo + QStringLiteral("061"),
         nomeDetalhada, QString()},
        {QStringLiteral("AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA"), A::GradeDetalhada, prefixo + QStringLiteral("062"),
         QStringLiteral("AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA"), QString()},
        {QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL"), A::Carga, prefixo + QStringLiteral("168"),
         QStringLiteral("'CARREGAR_GRIDPDCIA_FISCAL"), QString()},
        {QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"), A::ListaAgrupada, prefixo + QStringLiteral("168"),
         QStringLiteral("'CARREGAR_GRIDPDCIA_FISCAL_SINTETICA "), QString()},
        {QStringLiteral("AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA"), A::GradeAgrupada, prefixo + QStringLiteral("062"),
         ajusteSintetico, QString()},
    };
}

QVector<RotinaVariante> rotinasImpressao(const QString &prefixo) {
    return {{QStringLiteral("RELATORIO_PDCIAREPARO"), AcaoVariante::Impressao, prefixo + QStringLiteral("142"),
             QStringLiteral("RELATORIO_PDCIAREPARO"), QStringLiteral("0057-RDPDREPARO")},
            {QStringLiteral("RELATORIO_PDCIAFISCALSAIDA_RSNF"), AcaoVariante::Impressao, prefixo + QStringLiteral("173"),
             QStringLiteral("RELATORIO_PDCIAFISCALSAIDA_RSNF"), QStringLiteral("0051-RDPDFISCALRSNF")}};
}

VariantePendencias variantePendenciasCopia(const QString &nome) {
    VariantePendencias v;
    v.nome = nome;
    v.nomeMatriz = QStringLiteral("FANTASIA");
    v.matrizNaCarga = true;
    v.entidadePorTipo = true;
    v.tetos = tetosPendencias();
    const QString tempo = QStringLiteral("TEMPO"), nomeW = QStringLiteral("NOME"), emissao = QStringLiteral("EMISSÃO"),
                  produto = QStringLiteral("PRODUTO"), status = QStringLiteral("STATUS");
    v.ordemDetalhada = {{tempo, QStringLiteral("A.NR_OS")}, {produto, QStringLiteral("P.NOME_PRODUTO")}};
    v.ordemCarga = {{nomeW, QStringLiteral("A.CRS")},
                    {emissao, QStringLiteral("A.DT_EM")},
                    {produto, QStringLiteral("P.NOME_PRODUTO")},
                    {status, QStringLiteral("A.SPS")}};
    v.ordemLeitura = {{tempo, QStringLiteral("A.ITEM")},
                      {nomeW, QStringLiteral("A.CRS")},
                      {produto, QStringLiteral("P.NOME_PRODUTO")},
                      {status, QStringLiteral("A.SPS")}};
    v.periodos = periodosTres();
    v.partes = {ParteGrupo::Produto, ParteGrupo::Nota, ParteGrupo::Razao, ParteGrupo::Ccsp,
                ParteGrupo::SitItem, ParteGrupo::Setor, ParteGrupo::Status};
    v.layouts = layoutsAgrupados();
    v.impressoes = impressoesPendencias();
    return v;
}

VariantePendencias variantePendenciasConsulta(const QString &nome) {
    VariantePendencias v = variantePendenciasCopia(nome);
    const QString produto = QStringLiteral("PRODUTO"), status = QStringLiteral("STATUS");
    v.ordemCarga = {{produto, QStringLiteral("P.NOME_PRODUTO")}, {status, QStringLiteral("A.SPS")}};
    v.ordemLeitura = {{QStringLiteral("TEMPO"), QStringLiteral("A.ITEM")},
                      {produto, QStringLiteral("P.NOME_PRODUTO")},
                      {status, QStringLiteral("A.SPS")}};
    v.partes = {ParteGrupo::Razao, ParteGrupo::Status};
    v.layouts.clear();
    v.gradeSoNome = true;
    return v;
}

void nomearRotina(VariantePendencias &v, const QString &rotina, const QString &nome) {
    for (RotinaVariante &r : v.rotinas)
        if (r.rotina == rotina) r.nome = nome;
}

QVector<ImpressaoVariante> impressoesPendencias() {
    ImpressaoVariante reparo;
    using V = ColunaListagem::Valor;
    auto col = [](int tab, const char *t, int coluna, int limite = 0, V valor = V::Texto) {
        return ColunaListagem{tab, QString::fromUtf8(t), tab, coluna, limite, valor};
    };
    reparo.layout.colunas = {
        col(0, "Item", 0, 0, V::Item), col(9, "OS", 1, 0, V::Numero6), col(18, "Nome do Produto", 3, 28),
        col(58, "PN CLIENTE", 4, 20), col(79, "CLIENTE", 10, 35), col(125, "DM", 12), col(131, "RMR", 8),
        col(141, "CTRLI", 6), col(151, "NR SERIE", 5, 159), col(171, "CCSP", 11), col(177, "SETOR", 15, 7),
        col(187, "Sit Item", 13, 10), col(203, "SPS", 16), col(209, "DIAS", 17),
    };
    reparo.layout.codigo = QStringLiteral("0057-RDPDREPARO");
    ImpressaoVariante fiscal;
    fiscal.layout = listagemPendencias();
    fiscal.linhaEntidade = true;
    fiscal.linhaNota = true;
    // Both pages hold grid rows, however many lines a row takes, and print
    // the item number as the runtime prints a number.
    for (ImpressaoVariante *i : {&reparo, &fiscal}) {
        i->layout.contaLinhasQuebradas = false;
        i->layout.itemComoNumero = true;
    }
    return {reparo, fiscal};
}

qint32 imprimirListagemPendencias(const LayoutListagem &l, const QStringList &titulo, const TextosImpressao &t,
                                  const FlexGrid &g, qint32 *numeroItem) {
    Impressora &p = impressoraAtual();
    auto fonte = [&p](int pontos, bool negrito) {
        QFont f = p.fonte();
        f.setFamily(QStringLiteral("Arial"));
        f.setPointSize(pontos);
        if (negrito) f.setBold(true);
        p.setFonte(f);
    };
    auto linha = [&p](const QString &s) {
        p.Print(s);
        p.NovaLinha();
    };
    auto cabecalhos = [&] {
        IMPRIMIR_LINHA(QStringLiteral("-.-"));
        for (const ColunaListagem &c : l.colunas) {
            p.Tab(c.tabTitulo);
            p.Print(c.titulo);
        }
        p.NovaLinha();
        IMPRIMIR_LINHA(QStringLiteral("-.-"));
    };
    p.setPaisagem(true);
    fonte(10, false);
    qint32 pagina = 0;
    IMPRIMIR_TITULO_DATAHORA(t.empresa);
    p.NovaLinha();
    fonte(18, true);
    const QString asteriscos(129, QLatin1Char('*'));
    linha(asteriscos);
    p.Tab(15);
    linha(t.operacao);
    linha(asteriscos);
    fonte(14, true);
    for (const QString &s : titulo) linha(s);
    fonte(l.fonteCorpo, true);
    const QString base = QStringLiteral("Filtro.: ") + t.base;
    if (t.tipoPeriodo == QLatin1String("PERIODO"))
        linha(base + QStringLiteral(" Periodo-Inicio ") + t.inicio + QStringLiteral(" Fin ") + t.fim);
    else if (t.tipoPeriodo == QLatin1String("DIA/MES/ANO") || t.tipoPeriodo == QLatin1String("MES/ANO"))
        linha(base + QLatin1Char(' ') + t.tipoPeriodo + QLatin1Char(' ') + t.valorPeriodo);
    p.Tab(0);
    const QString rotulo = QStringLiteral("    Relatorio .: ");
    p.Print((l.rotuloAntesDaOperacao ? rotulo + t.processo : t.processo + rotulo) + t.relatorio + QLatin1Char('-') +
            t.chave + QStringLiteral(" - Ordenadas Por .: ") + t.ordem);
    p.Tab(175);
    p.Print(t.itens);
    p.NovaLinha();
    cabecalhos();
    qint32 proprio = 0;
    qint32 &item = numeroItem ? *numeroItem : proprio;
    item = 0;
    qint32 linhas = 15;
    // The rows run in the shared counter of the printing loops.
    for (CONTADOR_IMPRESSAO = 1; CONTADOR_IMPRESSAO < g.Rows(); ++CONTADOR_IMPRESSAO) {
        const int r = CONTADOR_IMPRESSAO;
        ++item;
        ++linhas;
        auto quebrar = [&] {
            ++pagina;
            p.NovaLinha();
            linhas = IMPRIMIR_CABECALHO(l.codigo, l.versao, QStringLiteral("NORMAL"), qint16(pagina));
            p.NewPage();
            cabecalhos();
        };
        if (linhas > l.limiteLinhas) quebrar();
        if (g.TextMatrix(r, l.colunaObrigatoria).isEmpty()) continue;
        QStringList valores;
        for (const ColunaListagem &c : l.colunas) {
            QString v;
            switch (c.valor) {
            case ColunaListagem::Valor::Item:
                // Printed as a number, a blank in place of its sign (and one
                // after it where the layout prints it as the runtime does).
                v = QLatin1Char(' ') + QString::number(item);
                if (l.itemComoNumero) v += QLatin1Char(' ');
                break;
            case ColunaListagem::Valor::Numero6: {
                bool ok = false;
                const qlonglong n = g.TextMatrix(r, c.coluna).trimmed().toLongLong(&ok);
                v = ok ? QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')) : g.TextMatrix(r, c.coluna);
                break;
            }
            case ColunaListagem::Valor::Texto:
                v = g.TextMatrix(r, c.coluna);
                break;
            }
            if (c.limite > 0) v = v.left(c.limite);
            valores << v;
        }
        // The lines the row takes (a value wider than its room sends the rest
        // of the row to the next line): when they and the page's closing
        // block would run past what the sheet holds (at the scale its lines
        // are printed), the page closes first, so no sheet is begun by the
        // printer alone, without captions or number.
        if (p.TextHeight() > 0) {
            int tomadas = 1;
            double x = 0;
            for (int i = 0; i < l.colunas.size(); ++i) {
                const double tab = (qMax(l.colunas[i].tabValor, 1) - 1) * p.larguraColuna();
                if (i > 0 && x > tab + 1e-6) ++tomadas;
                x = tab + p.TextWidth(valores[i]);
            }
            const int fechamento = 3;  // the rule, an empty line and the form code
            if (p.CurrentY + (tomadas + fechamento + 1) * p.TextHeight() > p.alturaDaPagina() + 1e-6) quebrar();
        }
        const double inicio = p.CurrentY;
        const int paginaInicio = p.Page();
        for (int i = 0; i < l.colunas.size(); ++i) {
            p.Tab(l.colunas[i].tabValor);
            p.Print(valores[i]);
        }
        // A value wider than the room before the next column sends the
        // rest of the row to the line below: where the layout says so, the
        // page budget counts that line too, so the page breaks before the
        // sheet runs out and each page keeps its captions and its number.
        if (l.contaLinhasQuebradas && p.Page() == paginaInicio && p.TextHeight() > 0)
            linhas += qMax(0, qRound((p.CurrentY - inicio) / p.TextHeight()) - 1);
    }
    p.NovaLinha();
    ++pagina;
    IMPRIMIR_CABECALHO(l.codigo, l.versao, QStringLiteral("NORMAL"), qint16(pagina));
    p.EndDoc();
    return pagina;
}

const VariantePendencias *variantePendencias(const PerfilRelatorio &p, const QString &nome) {
    for (const auto &v : p.variantes)
        if (v && v->nome == nome) return v.get();
    return nullptr;
}

QString chaveDoPedido(const PedidoVariante &p) { return p.chave ? *p.chave : chaveSintetica(p.grupos); }

const RotinaVariante *rotinaDaAcao(const VariantePendencias &v, AcaoVariante acao) {
    for (const RotinaVariante &r : v.rotinas)
        if (r.acao == acao) return &r;
    return nullptr;
}

QVector<ColunaGrade> gradeAgrupada(const VariantePendencias &v, const QString &chave, bool matriz) {
    // The widths of the four untitled columns before the name.
    static const QVector<ColunaGrade> vazias = {{"", 1000, C}, {"", 700, C}, {"", 600, C}, {"", 4000, E}};
    QVector<ColunaGrade> g;
    for (const QString &t : titulosAgrupados(v, chave, matriz)) {
        if (t.isEmpty()) {
            g << vazias.value(g.size() - 2, vazias.first());
            continue;
        }
        for (const ColunaGrade &c : catalogoAgrupado())
            if (c.titulo == t) g << c;
    }
    return g;
}

ResultadoVariante listarVariante(Conexao &c, const VariantePendencias &v, const PedidoVariante &p) {
    ResultadoVariante r;
    r.colunas = colunasPendencias();
    Ultimas u;
    if (p.destino) {
        PreenchimentoGrade linhas(p.destino);
        r.linhasGrade = listaDetalhada(c, v, p.filtro, p.hoje, linhas, p.limite, &u);
    } else {
        pendencias::LinhasTexto linhas;
        listaDetalhada(c, v, p.filtro, p.hoje, linhas, p.limite, &u);
        r.linhas = linhas.tomar();
    }
    r.ultimaPrnfe = u.prnfe;
    r.ultimaRmr = u.rmr;
    r.ultimaDtNfe = u.dtNfe;
    return r;
}

qint32 encherVariante(Conexao &c, const VariantePendencias &v, const PedidoVariante &p) { return carga(c, v, p); }

QString origemDaCarga(Conexao &c, const VariantePendencias &v, const PedidoVariante &p, QVariantList &vals) {
    FiltroPendencias f = p.filtro;
    f.matrizFilial = p.matrizFilial;
    return QStringLiteral(" FROM fiscal_lfrelretorno AS A") + juncoes(v, true) + condicoes(v, f, true, c.motor(), vals);
}

ResultadoVariante lerVariante(Conexao &c, const VariantePendencias &v, const PedidoVariante &p) {
    ResultadoVariante r;
    r.colunas = gradeAgrupada(v, chaveDoPedido(p), p.matrizFilial);
    if (p.destino) {
        PreenchimentoGrade linhas(p.destino);
        r.linhasGrade = gruposDaVariante(c, v, p, r.colunas, linhas, r.total);
    } else {
        pendencias::LinhasTexto linhas;
        gruposDaVariante(c, v, p, r.colunas, linhas, r.total);
        r.linhas = linhas.tomar();
    }
    descartarGrupos(c, p.cus, p.execucao);
    return r;
}

qint32 imprimirVariante(const VariantePendencias &v, const RotinaVariante &r, const TextosImpressao &t,
                        const FlexGrid &g, qint32 *item) {
    const ImpressaoVariante *i = v.impressao(r.layout);
    return i ? imprimirListagemPendencias(i->layout, linhasTitulo(*i, t), t, g, item) : 0;
}

ResultadoVariante executarVariante(Conexao &c, const PerfilRelatorio &perfil, const QString &variante,
                                   const QString &rotina, const PedidoVariante &p) {
    ResultadoVariante r;
    const VariantePendencias *v = variantePendencias(perfil, variante);
    const RotinaVariante *rv = v ? v->rotina(rotina) : nullptr;
    if (!rv) return r;
    // The routine whose handler a failure reaches: the grouped list's first
    // step is the fill, which records its failures under its own code.
    const RotinaVariante *em = rv;
    try {
        switch (rv->acao) {
        case AcaoVariante::GradeDetalhada:
            r.colunas = colunasPendencias();
            break;
        case AcaoVariante::ListaDetalhada:
            r = listarVariante(c, *v, p);
            break;
        case AcaoVariante::Carga:
            r.grupos = encherVariante(c, *v, p);
            break;
        case AcaoVariante::GradeAgrupada:
            r.colunas = gradeAgrupada(*v, chaveDoPedido(p), p.matrizFilial);
            break;
        case AcaoVariante::ListaAgrupada: {
            if (const RotinaVariante *f = rotinaDaAcao(*v, AcaoVariante::Carga)) em = f;
            const qint32 grupos = encherVariante(c, *v, p);
            em = rv;
            r = lerVariante(c, *v, p);
            r.grupos = grupos;
            break;
        }
        case AcaoVariante::Impressao:
            if (p.grade) r.paginas = imprimirVariante(*v, *rv, p.textos, *p.grade);
            break;
        }
    } catch (const ProgramaEncerrado &) {
        throw;
    } catch (...) {
        LOCAL_ERRO = em->local;
        ROTINA_ERRO = em->nome;
        TRATAR_ERRO(p.pse, p.prc);
    }
    return r;
}

}  // namespace korv
