#include "reports/common/pendencias.h"
#include "reports/common/pendencias_grupos.h"
#include "reports/common/pendencias_linhas.h"

#include "core/banco.h"
#include "core/globais.h"
#include "core/leitura_confirmada.h"
#include "core/sqlite_linhas.h"
#include "core/transacao_repetida.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <string>
#include <vector>

namespace korv {

// The client's address chain as the grouped fills join it: postal code,
// complement, street, neighbourhood, region, city, state and country.
const char *const JUNCOES_ENDERECO_CLIENTE =
    " LEFT JOIN ZTR_CEP C ON C.IDcep = R.IDcep"
    " LEFT JOIN ZTR_COMPLEMENTO D ON D.CCE = R.CCE"
    " LEFT JOIN ZTR_LOGRADOURO W ON W.CLG = C.CLG"
    " LEFT JOIN ZTR_BAIRRO Br ON Br.cBAIRRO = C.cBAIRRO"
    " LEFT JOIN ZTR_REGIAO RG ON RG.cREGIAO = Br.cREGIAO"
    " LEFT JOIN ZTR_CIDADE SC ON SC.cMun = Br.cMun"
    " LEFT JOIN ZTR_UF UF ON UF.cUF = SC.cUF"
    " LEFT JOIN ZTR_PAIS PZ ON PZ.cPAIS = UF.cPAIS";

namespace {

constexpr auto C = Alinhamento::Centro;
constexpr auto E = Alinhamento::Esquerda;

// The joins of the pending items' grouped fill, in the order of its
// tables: the client with the whole chain of its address.
const QString JUNCOES = QStringLiteral(
                            " LEFT JOIN OS AS B ON B.NR_OS = A.NR_OS"
                            " LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD"
                            " LEFT JOIN SIS_PRODUTO_PNCLIENTE AS P1 ON P1.CODPROD = A.CODPROD"
                            " LEFT JOIN sis_rs_empresa_diretoria_depto_setor AS S ON S.cSetor = P.cSetor"
                            " LEFT JOIN SIS_RS_CLIENTE AS R ON R.CRS = A.CRS") +
                        QLatin1String(JUNCOES_ENDERECO_CLIENTE) +
                        QStringLiteral(
                            " LEFT JOIN OSZTR_CONTA AS K ON K.cCSP = A.cCSP"
                            " LEFT JOIN fin_occ AS M ON M.NR_OCC = A.NR_OCC"
                            " LEFT JOIN os_arquivo_posicao AS B1 ON B1.NR_OS = A.NR_OS"
                            " LEFT JOIN derec_ctrls_arqpedido AS B4 ON B4.NR_FISCAL = A.NR_FISCAL"
                            " LEFT JOIN derec_ctrls AS B5 ON B5.NR_CTRLS = B4.NR_CTRLS"
                            " LEFT JOIN derec_ctrls_idtipo AS B6 ON B6.IDtCTRLS = B5.IDtCTRLS"
                            " LEFT JOIN derec_ctrls_protocolo AS B7 ON B7.NR_ERM = B5.NR_ERM"
                            " LEFT JOIN FISCAL_ARQLF_ARQENTRADA AS F1 ON F1.RMR = A.RMR"
                            " LEFT JOIN fiscal_arqlf_arqsaida AS F2 ON F2.NR_FISCAL = A.NR_FISCAL"
                            " LEFT JOIN FISCAL_ARQLF_NFe_PROPRIO AS F3 ON F3.NR_FISCAL = A.NR_FISCAL"
                            " LEFT JOIN ZTR_STATUS AS Z ON Z.SPS = A.SPS");

// The conditions of the report, period and entity, with their values.
QString condicoes(const FiltroPendencias &f, bool comMatriz, QVariantList &v) {
    QString s = QStringLiteral(" WHERE A.SIT_REG = 'E'");
    static const struct {
        const char *rel, *cond;
        int teto;
    } tetos[] = {{"45", " AND B1.SPS <= ?", 250}, {"46", " AND A.SPS <= ?", 515},
                 {"47", " AND A.SPS <= ?", 590},  {"48", " AND A.SPS <= ?", 999}};
    for (const auto &t : tetos)
        if (f.relatorio == QLatin1String(t.rel)) {
            s += QLatin1String(t.cond);
            v << t.teto;
        }
    if (!f.colunaPeriodo.isEmpty() && !f.inicio.isEmpty()) {
        s += QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(f.colunaPeriodo);
        v << f.inicio << f.fim;
    }
    if (f.entidade) {
        auto numero = [](const QString &t) { return t.trimmed().toLongLong(); };
        if (!f.idtrs.isEmpty()) {
            s += QStringLiteral(" AND A.IDtRS = ?");
            v << numero(f.idtrs);
        }
        if (comMatriz && f.matrizFilial) {
            if (!f.cmz.isEmpty()) {
                s += QStringLiteral(" AND A.CMZ = ?");
                v << numero(f.cmz);
            }
        } else if (!f.crs.isEmpty()) {
            s += QStringLiteral(" AND A.CRS = ?");
            v << numero(f.crs);
        }
    }
    return s;
}

const OrdemPendencias *ordem(const QString &palavra) {
    for (const OrdemPendencias &o : ordensPendencias())
        if (o.palavra == palavra) return &o;
    return nullptr;
}

// On SQLite the fill's commit copies no log into the database: the
// connection's automatic copy (the checkpoint, which writes each page the
// log holds into the database and waits for the disk) is held off for the
// fill's transaction and comes back after, so that the next commit, the
// removal of the run's rows that the screen makes once it has read them,
// copies the pages of both at once: the work table's pages, written by the
// fill and changed again by the removal, go into the database once, not
// twice. Nor does the fill's commit wait for its log to reach the disk
// (the connection's synchronous setting at NORMAL for the fill, then back
// to its own): with the log, a commit the disk has not got yet can be lost
// at a power cut but never leaves the database broken, and what the fill
// writes are a run's work rows, which the screen reads at once and removes
// after; the next commit that waits takes them to the disk with its own.
class SemCopiaDoLog {
public:
    explicit SemCopiaDoLog(Conexao &c) : m_c(c) {
        if (c.motor() != Motor::SQLite) return;
        m_antes = c.escalar(QStringLiteral("PRAGMA wal_autocheckpoint")).toInt();
        m_sinc = c.escalar(QStringLiteral("PRAGMA synchronous")).toInt();
        c.executar(QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
        c.executar(QStringLiteral("PRAGMA synchronous = NORMAL"));
    }
    ~SemCopiaDoLog() {
        if (m_sinc < 0) return;
        try {
            m_c.executar(QStringLiteral("PRAGMA synchronous = %1").arg(m_sinc));
            if (m_antes > 0) m_c.executar(QStringLiteral("PRAGMA wal_autocheckpoint = %1").arg(m_antes));
        } catch (...) {
            // The setting is the connection's own: one that cannot take it
            // back keeps it only while it lives, and a new one starts at the
            // engine's value.
        }
    }
    SemCopiaDoLog(const SemCopiaDoLog &) = delete;
    SemCopiaDoLog &operator=(const SemCopiaDoLog &) = delete;

private:
    Conexao &m_c;
    int m_antes = 0;
    int m_sinc = -1;
};

// A text compared exactly in a group's key (the columns compare ignoring
// case and accents).
QString exato(Motor m, const QString &expressao) {
    return m == Motor::SQLite ? expressao + QStringLiteral(" COLLATE BINARY")
                              : QStringLiteral("CAST(%1 AS BINARY)").arg(expressao);
}

}  // namespace

const QVector<OrdemPendencias> &ordensPendencias() {
    static const QVector<OrdemPendencias> o = {
        {QStringLiteral("TEMPO"), QStringLiteral("A.NR_OS"), QString(), QStringLiteral("A.ITEM")},
        {QStringLiteral("PRODUTO"), QStringLiteral("P.NOME_PRODUTO"), QStringLiteral("P.NOME_PRODUTO"),
         QStringLiteral("P.NOME_PRODUTO")},
        {QStringLiteral("STATUS"), QString(), QStringLiteral("A.SPS"), QStringLiteral("A.SPS")},
        {QStringLiteral("NOME"), QStringLiteral("A.CRS"), QStringLiteral("A.CRS"), QStringLiteral("A.CRS")},
        // The screen's "RAZÃO SOCIAL" and "DT EMISSÃO" order neither the
        // grouped fill nor its read: the groups as the items come.
        {QStringLiteral("RAZÃO SOCIAL"), QStringLiteral("A.CRS"), QString(), QString()},
        {QStringLiteral("EMISSÃO"), QStringLiteral("A.DT_EM"), QStringLiteral("A.DT_EM"), QString()},
        {QStringLiteral("DT EMISSÃO"), QStringLiteral("A.DT_EM"), QString(), QString()},
        // "DT ENTRADA" names no ordering of any statement: the rows as they come.
    };
    return o;
}

QString colunaDaBase(const QString &base) {
    if (base == QStringLiteral("EMISSÃO") || base == QStringLiteral("DATA EMISSÃO")) return QStringLiteral("B.DT_EM");
    if (base == QLatin1String("NF ENTRADA")) return QStringLiteral("A.DT_NFE");
    return {};
}

const QVector<ColunaGrade> &colunasPendencias() {
    // In a workbook: codes, part numbers, serials and the invoices' texts
    // as text, the days as numbers, the dates as dates.
    constexpr auto B = Alinhamento::EsquerdaBaixo;  // left, at the bottom of the cell
    constexpr auto T = TipoColuna::Texto, N = TipoColuna::Numero, D = TipoColuna::Data;
    static const QVector<ColunaGrade> c = {
        {"ID", 900, C},              {"OS", 1000, C},             {"CODIGO", 1000, E, T},       {"DESCRICAO PRODUTO", 5000, E},
        {"PN CLIENTE", 1500, E, T},  {"SERIE", 2500, B, T},       {"CTRLI", 1000, C, T},        {"PRNFE", 1000, C},
        {"RMR", 1000, C},            {"NOTA ENTRADA", 2000, C, T}, {u"RAZÃO SOCIAL", 5000, E},  {"CCSP", 700, C, T},
        {"DM", 600, C, T},           {u"SITUAÇÃO DO ITEM", 1800, C}, {"ORDEM COMPRA", 1800, C, T}, {"SETOR", 900, C},
        {"SServ", 700, C},           {"DIAS", 700, C, N},         {"RMX/RME", 1200, C, T},      {"NR FISCAL", 900, C},
        {"NF.SAIDA", 2000, C, T},    {"TIPO CTRLS", 2000, C},     {"NR_CTRLS", 1200, C},        {"NR_ERM", 1000, C},
        {"DT_ERM", 1200, C, D},      {"DT EM", 1200, E, D},       {"SLA", 1200, E},             {"STATUS DO PROCESSO", 10000, E},
    };
    return c;
}

// The detailed list is the fin variant of the variants' detailed list
// (pendencias_variantes.cpp).

const QVector<ColunaGrade> &colunasGrupos() {
    static const QVector<ColunaGrade> c = {
        // A group shows its first item, its count and its entity's name;
        // the columns between stay empty and untitled.
        {"ITEM", 900, C}, {"QTDE", 1000, C, TipoColuna::Numero}, {"", 1000, C}, {"", 700, C},
        {"", 600, C},     {"", 4000, E},     {u"RAZÃO SOCIAL", 5000, E},
    };
    return c;
}

QString origemDosGrupos(const FiltroPendencias &f, QVariantList &v) {
    return QStringLiteral(" FROM fiscal_lfrelretorno AS A") + JUNCOES + condicoes(f, false, v);
}

qint32 agruparPendencias(Conexao &c, const FiltroPendencias &f, NiveisAgrupamento n, qint32 cus,
                         const QString &execucao) {
    QVariantList v;
    const QString origem = origemDosGrupos(f, v);
    static const QStringList valores = {
        QStringLiteral("A.CODPROD"),     QStringLiteral("R.RAZAO_SOCIAL"), QStringLiteral("A.CRS"),
        QStringLiteral("P1.PN_CLIENTE"), QStringLiteral("P.NOME_PRODUTO"), QStringLiteral("A.NR_NFE"),
        QStringLiteral("A.DT_NFE"),      QStringLiteral("A.CCSP"),         QStringLiteral("A.SIT_ITEM"),
        QStringLiteral("P.cSetor"),      QStringLiteral("UF.UF"),          QStringLiteral("B1.SPS")};
    QVector<ChaveGrupo> chave;
    if (n.razao) chave << ChaveGrupo{QStringLiteral("A.CRS")};
    if (n.status) chave << ChaveGrupo{QStringLiteral("B1.SPS")};
    const OrdemPendencias *o = ordem(f.ordem);
    return encherGrupos(c, cus, execucao, valores, origem, v, chave, o ? o->carga : QString());
}

namespace {

// The tables a text names through their aliases ("P.cSetor" names P).
QSet<QString> nomeados(const QString &texto) {
    static const QRegularExpression nome(QStringLiteral("\\b([A-Za-z][A-Za-z0-9]*)\\.[A-Za-z_]"));
    QSet<QString> s;
    for (auto m = nome.globalMatch(texto); m.hasNext();) s.insert(m.next().captured(1));
    return s;
}

// A join of the pending items: its text, its alias, the aliases its ON
// names, and whether it gives at most one row an item (joined by its
// table's key).
struct Juncao {
    QString texto, alias;
    QSet<QString> usa;
    bool umPorItem = false;
    bool desconhecida = false;  // a form not read here: always joined
};

// The joins of a statement's FROM, as the pending items' statements write
// them (" LEFT JOIN <table> [AS] <alias> ON <alias>.<column> = ...").
QVector<Juncao> juncoesDe(const QString &de) {
    static const QSet<QString> chaves = {
        QStringLiteral("os.nr_os"),          QStringLiteral("sis_produto.codprod"),
        QStringLiteral("sis_rs_cliente.crs"), QStringLiteral("osztr_conta.ccsp"),
        QStringLiteral("fin_occ.nr_occ"),     QStringLiteral("derec_ctrls.nr_ctrls"),
        QStringLiteral("derec_ctrls_idtipo.idtctrls"), QStringLiteral("derec_ctrls_protocolo.nr_erm"),
        QStringLiteral("ztr_status.sps"),     QStringLiteral("ztr_cep.idcep"),
        QStringLiteral("ztr_bairro.cbairro"), QStringLiteral("ztr_cidade.cmun"),
        QStringLiteral("ztr_uf.cuf")};
    static const QRegularExpression juncao(QStringLiteral(
        "^\\s*(\\w+)\\s+(?:AS\\s+)?(\\w+)\\s+ON\\s+(\\w+)\\.(\\w+)\\s*=(.*)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QVector<Juncao> j;
    const QStringList partes = de.split(QStringLiteral(" LEFT JOIN "));
    for (qsizetype i = 1; i < partes.size(); ++i) {
        const auto m = juncao.match(partes[i]);
        Juncao x;
        x.texto = QStringLiteral(" LEFT JOIN ") + partes[i];
        if (!m.hasMatch()) {
            x.desconhecida = true;
            x.usa = nomeados(partes[i]);
        } else {
            x.alias = m.captured(2);
            x.usa = nomeados(m.captured(5));
            x.umPorItem = m.captured(3) == x.alias &&
                          chaves.contains((m.captured(1) + u'.' + m.captured(4)).toLower());
        }
        j << x;
    }
    return j;
}

// A group key's value appended to `k` as the engine's grouping tells
// values apart (a whole number and a real of the same value alike, a text
// and a blob apart, nulls together); false for a text of a key that is not
// compared exactly.
bool juntarChave(std::string &k, const ValorCampo &x, bool texto) {
    auto inteiro = [&k](qint64 n) {
        k.push_back('\1');
        k.append(reinterpret_cast<const char *>(&n), sizeof n);
    };
    auto bytes = [&k](char tipo, const char *p, qsizetype n) {
        const quint32 t = quint32(n);
        k.push_back(tipo);
        k.append(reinterpret_cast<const char *>(&t), sizeof t);
        k.append(p, size_t(n));
    };
    if (x.isNull()) {
        k.push_back('\0');
        return true;
    }
    switch (x.forma()) {
    case ValorCampo::Forma::Inteiro: inteiro(x.inteiro()); return true;
    case ValorCampo::Forma::Utf8:
        if (!texto) return false;
        bytes('\3', x.bytes(), x.tamanho());
        return true;
    case ValorCampo::Forma::Variante: {
        const QVariant &v = x.variante();
        if (v.typeId() == QMetaType::Double) {
            const double d = v.toDouble();
            if (d >= -9.2e18 && d <= 9.2e18 && double(qint64(d)) == d) {
                inteiro(qint64(d));
            } else {
                k.push_back('\2');
                k.append(reinterpret_cast<const char *>(&d), sizeof d);
            }
            return true;
        }
        if (v.typeId() == QMetaType::QByteArray) {
            const QByteArray b = v.toByteArray();
            bytes('\4', b.constData(), b.size());
            return true;
        }
        return false;
    }
    default: return false;
    }
}

// The narrow rows of `leitura` (the item's key, two of its whole numbers,
// then the key's parts, in the rows' order) grouped as they come: a group's
// row holds its number (C0), its first item (C1), its count of items (C2)
// and the first item's two numbers (C3, C4). `repetidos`: an item can come
// in several rows, and only its first one counts. False where the rows
// hold what only the engine's grouping compares (see juntarChave), or a
// number that is not a whole one.
bool agruparLidos(Conexao &c, const QString &leitura, const QVariantList &parametros,
                  const QVector<ChaveGrupo> &chave, bool repetidos, std::vector<LinhaInteiros> &grupos) {
    Recordset rs(&c, leitura, parametros, Leitura::Fluxo);
    pendencias::GruposPorChave porChave;
    pendencias::InteirosVistos vistos;
    std::string k;
    bool certo = true;
    for (; certo && !rs.EOF_(); rs.MoveNext()) {
        const qint64 id = rs.valor(0).toLongLong();
        if (repetidos && !vistos.inserir(id)) continue;
        k.clear();
        for (int i = 0; certo && i < chave.size(); ++i) certo = juntarChave(k, rs.valor(3 + i), chave[i].texto);
        if (!certo) break;
        const auto [onde, novo] = porChave.inserir(k);
        if (!novo) {
            ++grupos[onde].valores[2];
            continue;
        }
        LinhaInteiros l;
        l.definir(0, qint64(grupos.size()) + 1);
        l.definir(1, id);
        l.definir(2, 1);
        for (int i = 1; certo && i < 3; ++i) {
            const ValorCampo x = rs.valor(i);
            if (x.isNull()) continue;
            if (x.forma() != ValorCampo::Forma::Inteiro) certo = false;
            else l.definir(2 + i, x.inteiro());
        }
        grupos.push_back(l);
    }
    rs.Close();
    if (!certo) grupos.clear();
    return certo;
}

}  // namespace

qint32 encherGrupos(Conexao &c, qint32 cus, const QString &execucao, const QStringList &valores, const QString &origem,
                    const QVariantList &parametros, const QVector<ChaveGrupo> &chave, const QString &ordem,
                    const QString &setor) {
    // First the rows, narrow: each pending item once, joined only to what
    // its conditions, its order and the group's key name (a left join that
    // none of them names changes neither which items there are nor their
    // values). Where they name the product's part numbers (P1) or the
    // service order's positions (B1), those join too and the item's first
    // row stands, and with it what tells its rows apart; otherwise the
    // first row's part number and position are the item's lowest ones,
    // found for each group (below). Then each group's first row and its
    // count (below: on SQLite grouped here as the rows are read, over a
    // window of the rows on the server); then the first rows numbered in
    // their order, and their values read again through joins that give one
    // row each.
    // The run's key is new: there is nothing of it to remove first (a
    // removal would lock the key's gap in the index, where another run's
    // rows go in at the same time).
    QStringList partes, grupo;
    QString nomes = ordem;
    for (int i = 0; i < chave.size(); ++i) {
        const ChaveGrupo &k = chave[i];
        partes << (k.texto ? exato(c.motor(), k.expressao) : k.expressao) + QStringLiteral(" AS K%1").arg(i);
        grupo << QStringLiteral("Y.K%1").arg(i);
        nomes += u' ' + k.expressao;
    }
    const qsizetype onde = origem.indexOf(QStringLiteral(" WHERE "));
    const QString de = onde < 0 ? origem : origem.left(onde);
    const QString condicao = onde < 0 ? QString() : origem.mid(onde);
    const qsizetype primeira = de.indexOf(QStringLiteral(" LEFT JOIN "));
    const QString base = primeira < 0 ? de : de.left(primeira);
    const QVector<Juncao> todas = juncoesDe(de);
    QSet<QString> precisa = nomeados(condicao + u' ' + nomes);
    for (bool mais = true; mais;) {  // what the joins needed name in turn
        mais = false;
        for (const Juncao &j : todas)
            if (j.desconhecida || precisa.contains(j.alias))
                for (const QString &a : j.usa)
                    if (!precisa.contains(a)) {
                        precisa.insert(a);
                        mais = true;
                    }
    }
    const bool linhasDoItem = precisa.contains(QStringLiteral("P1")) || precisa.contains(QStringLiteral("B1"));
    if (linhasDoItem) {
        precisa.insert(QStringLiteral("P1"));
        precisa.insert(QStringLiteral("B1"));
    }
    QString estreita = base;
    bool umaLinha = true;
    for (const Juncao &j : todas)
        if (j.desconhecida || precisa.contains(j.alias)) {
            estreita += j.texto;
            umaLinha = umaLinha && j.umPorItem;
        }
    estreita += condicao;
    const QString particao = grupo.isEmpty() ? QString() : QStringLiteral("PARTITION BY ") + grupo.join(u',');
    const QString porOrdem = ordem.isEmpty() ? QStringLiteral("A.IDRNF") : ordem + QStringLiteral(", A.IDRNF");
    const QString chaves = partes.isEmpty() ? QString() : QStringLiteral(", ") + partes.join(QStringLiteral(", "));
    const QString valorOrdem = ordem.isEmpty() ? QStringLiteral("NULL") : ordem;
    const bool servidor = c.motor() == Motor::MySQL;
    QString itens, filtro, linhasItem;
    if (linhasDoItem) {
        itens = QStringLiteral("SELECT %1 AS O, A.IDRNF AS ID, P1.cPNCLIENTE AS P1ID, B1.ID AS B1ID%2, "
                               "ROW_NUMBER() OVER (PARTITION BY A.IDRNF ORDER BY %3, P1.cPNCLIENTE, B1.ID) AS RI")
                    .arg(valorOrdem, chaves, porOrdem);
        filtro = QStringLiteral(" WHERE Y.RI = 1");
        linhasItem = QStringLiteral("Y.P1ID, Y.B1ID");
    } else {
        // The server finds a group's lowest part number through the item it
        // reads again (below), and needs no product in the narrow rows.
        itens = QStringLiteral("SELECT %1 AS O, A.IDRNF AS ID, %2A.NR_OS AS OS%3")
                    .arg(valorOrdem, servidor ? QString() : QStringLiteral("A.CODPROD AS CP, "), chaves);
        if (!umaLinha) {
            itens += QStringLiteral(", ROW_NUMBER() OVER (PARTITION BY A.IDRNF ORDER BY %1) AS RI").arg(porOrdem);
            filtro = QStringLiteral(" WHERE Y.RI = 1");
        }
        linhasItem = servidor ? QStringLiteral("Y.OS") : QStringLiteral("Y.CP, Y.OS");
    }
    // Each group's first row (the lowest in the rows' order, then by key),
    // its count, and then the groups numbered in the order of their first
    // rows. On the server: the item's number in its group and the group's
    // count over one window. On SQLite, where the program cannot group the
    // rows (below), the engine groups instead (its windows cost more than
    // its grouping): first by the group's key and the ordering value, each
    // with its lowest key and its count (one row for every ordering value
    // of the group, the other columns taken from the row of that lowest
    // key); then the group's lowest ordering value with the columns of its
    // row (SQLite's rule for a lone MIN or MAX). A null ordering value
    // comes first in the rows' order but MIN passes it over, so a group's
    // row without one is taken before its lowest value, and the counts of
    // both are added. A grouping with no rows gives one row of nulls, which
    // the key's condition drops.
    QString com, primeiras;
    if (!servidor && ordem.isEmpty()) {
        // With no ordering value a group's first row is its lowest key: one
        // grouping gives it, its count and the other columns of its row.
        com = QStringLiteral(" WITH ZG_PRIMEIRAS AS (SELECT NULL AS O, MIN(Y.ID) AS ID, %1, COUNT(*) AS N FROM (")
                  .arg(linhasItem) +
              itens + estreita + QStringLiteral(") Y") + filtro +
              (grupo.isEmpty() ? QString() : QStringLiteral(" GROUP BY ") + grupo.join(QStringLiteral(", "))) +
              u')';
        primeiras = QStringLiteral("ZG_PRIMEIRAS X");
    } else if (servidor) {
        primeiras = QStringLiteral("(SELECT Y.O, Y.ID, %2, ROW_NUMBER() OVER (%1 ORDER BY Y.O, Y.ID) AS RN, "
                                   "COUNT(*) OVER (%1 ORDER BY Y.O, Y.ID ROWS BETWEEN UNBOUNDED PRECEDING AND "
                                   "UNBOUNDED FOLLOWING) AS N FROM (")
                        .arg(particao, linhasItem) +
                    itens + estreita + QStringLiteral(") Y") + filtro + QStringLiteral(") X");
    } else {
        QStringList k, deY;
        for (int i = 0; i < chave.size(); ++i) {
            k << QStringLiteral("K%1").arg(i);
            deY << QStringLiteral("Y.K%1 AS K%1, ").arg(i);
        }
        const QString ks = k.isEmpty() ? QString() : k.join(QStringLiteral(", ")) + QStringLiteral(", ");
        const QString porChave =
            k.isEmpty() ? QString() : QStringLiteral(" GROUP BY ") + k.join(QStringLiteral(", "));
        const QString colunas = QString(linhasItem).remove(QStringLiteral("Y."));
        com = QStringLiteral(" WITH ZG_ORDEM AS MATERIALIZED (SELECT %1Y.O AS O, MIN(Y.ID) AS ID, %2, COUNT(*) AS C "
                             "FROM (")
                  .arg(deY.join(QString()), linhasItem) +
              itens + estreita + QStringLiteral(") Y") + filtro + QStringLiteral(" GROUP BY ") +
              (grupo + QStringList{QStringLiteral("Y.O")}).join(QStringLiteral(", ")) +
              QStringLiteral("), ZG_UNIAO AS (SELECT %1O, ID, %2, C AS N FROM ZG_ORDEM WHERE O IS NULL UNION ALL "
                             "SELECT %1O, ID, %2, N FROM (SELECT %1MIN(O) AS MO, O, ID, %2, SUM(C) AS N FROM "
                             "ZG_ORDEM WHERE O IS NOT NULL%3) WHERE ID IS NOT NULL), ZG_PRIMEIRAS AS (SELECT "
                             "MAX(O IS NULL) AS NULO, O, ID, %2, SUM(N) AS N FROM ZG_UNIAO%3)")
                  .arg(ks, colunas, porChave);
        primeiras = QStringLiteral("ZG_PRIMEIRAS X");
    }
    // The lowest part number of each product and position of each service
    // order, each looked up by its key in the index of its product or order
    // (neither is grouped: a grouping reads every product of the catalogue
    // and every order, however few groups the run has). Where the item's
    // own rows are not joined, each value of them is read for the item read
    // again as that of the first entry of its product or order in an index
    // that holds it: one lookup in the index, where a lowest key found and
    // then joined costs a second read (and on the server the part number
    // two runs of its subquery a group, the join's key and its condition).
    const bool porItem = !linhasDoItem;
    const QString menoresDoItem = linhasDoItem ? QStringLiteral(", X.P1ID, X.B1ID") : QString();
    // The group's product read by its key; only the products of the run's
    // groups are read, whatever the size of the catalogue.
    const QString produtoDoGrupo =
        QStringLiteral(" LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD") +
        (porItem ? QString()
                 : QStringLiteral(" LEFT JOIN SIS_PRODUTO_PNCLIENTE AS P1 ON P1.cPNCLIENTE = G.P1ID"));
    const QString posicaoDoGrupo =
        porItem ? QString() : QStringLiteral(" LEFT JOIN os_arquivo_posicao AS B1 ON B1.ID = G.B1ID");
    QStringList deGrupo = valores;
    if (porItem) {
        static const QRegularExpression daParte(QStringLiteral("\\bP1\\.(\\w+)")),
            daPosicao(QStringLiteral("\\bB1\\.(\\w+)"));
        for (QString &t : deGrupo) {
            t.replace(daParte, QStringLiteral("(SELECT Q1.\\1 FROM SIS_PRODUTO_PNCLIENTE AS Q1 WHERE Q1.CODPROD = "
                                              "A.CODPROD ORDER BY Q1.cPNCLIENTE LIMIT 1)"));
            t.replace(daPosicao, QStringLiteral("(SELECT Q2.\\1 FROM os_arquivo_posicao AS Q2 WHERE Q2.NR_OS = "
                                                "A.NR_OS ORDER BY Q2.ID LIMIT 1)"));
        }
    }
    // On the server the windows' work tables and sorts are given room for a
    // million items in memory for this statement alone: with the session's
    // defaults (16 MB, 2 MB) they spill to disk tables and file merges at
    // that size, and the fill grows faster than its rows.
    const QString espaco = servidor ? QStringLiteral("SET STATEMENT sort_buffer_size = 33554432, tmp_table_size = "
                                                     "134217728, max_heap_table_size = 134217728 FOR ")
                                    : QString();
    // The insert of the groups' rows: `numero` numbers the first rows X,
    // read from `primeiras` (with `onde` their condition), after `antes`.
    auto insercao = [&](const QString &antes, const QString &numero, const QString &dePrimeiras,
                        const QString &onde) {
        return espaco +
               QStringLiteral(
                   "INSERT INTO zxtemp_relderec (CUS, EXECUCAO, ITEM, CODPROD, RAZAO_SOCIAL, CRS, PN_CLIENTE, "
                   "NOME_PRODUTO, NR_NFE, DT_NFE, QTDE, CCSP, SIT_ITEM, %1, UF, SPS, SIT_REG)")
                   .arg(setor) +
               antes +
               QStringLiteral(" SELECT ?, ?, G.ITEM, %1, %2, %3, %4, %5, %6, %7, G.N, %8, %9, %10, %11, %12, 'E' "
                              "FROM (SELECT %13 AS ITEM, X.ID%14, X.N FROM ")
                   .arg(deGrupo[0], deGrupo[1], deGrupo[2], deGrupo[3], deGrupo[4], deGrupo[5], deGrupo[6],
                        deGrupo[7], deGrupo[8])
                   .arg(deGrupo[9], deGrupo[10], deGrupo[11], numero, menoresDoItem) +
               dePrimeiras + onde +
               QStringLiteral(
                   ") G"
                   " JOIN fiscal_lfrelretorno AS A ON A.IDRNF = G.ID") +
               produtoDoGrupo +
               QStringLiteral(
                   " LEFT JOIN SIS_RS_CLIENTE AS R ON R.CRS = A.CRS"
                   " LEFT JOIN ZTR_CEP C ON C.IDcep = R.IDcep"
                   " LEFT JOIN ZTR_BAIRRO Br ON Br.cBAIRRO = C.cBAIRRO"
                   " LEFT JOIN ZTR_CIDADE SC ON SC.cMun = Br.cMun"
                   " LEFT JOIN ZTR_UF UF ON UF.cUF = SC.cUF") +
               posicaoDoGrupo;
    };
    const QString porGrupos =
        insercao(com, QStringLiteral("ROW_NUMBER() OVER (ORDER BY X.O, X.ID)"), primeiras,
                 servidor ? QStringLiteral(" WHERE X.RN = 1") : QStringLiteral(" WHERE X.ID IS NOT NULL"));
    // The conditions' values stand where their statement does: on SQLite
    // before the run's key, in the statement's first part.
    QVariantList v;
    if (servidor) v << cus << execucao << parametros;
    else v << parametros << cus << execucao;
    // In READ COMMITTED on the server: the read of the pending items is then
    // a consistent read that locks none of their rows (under REPEATABLE READ
    // an INSERT ... SELECT locks every row it reads, and other stations'
    // changes to them would wait on the fill).
    LeituraConfirmada nivel(c);
    // The work table is the listing's own: filling it saves nothing of the
    // user's.
    const TrabalhoSemGravacao trabalho;
    if (servidor) {
        TEXTO_SQL = porGrupos;
        return emTransacao(c, [&] { return qint32(c.executar(TEXTO_SQL, v).numRowsAffected()); });
    }
    // On SQLite the narrow rows are read once in their order and grouped
    // here as they come (each group's first row is the first one read, its
    // number the order in which the groups first appear), and the groups go
    // back to the engine through the program's rows: its grouping and its
    // window numbering the groups sort the rows twice and cost more than
    // the rest of the fill. Where a key that is not a text gives a text
    // (compared by its column's collation, which only the engine applies),
    // the engine groups instead.
    const QString leitura =
        (linhasDoItem ? QStringLiteral("SELECT A.IDRNF AS ID, P1.cPNCLIENTE AS P1ID, B1.ID AS B1ID")
                      : QStringLiteral("SELECT A.IDRNF AS ID, A.CODPROD AS CP, A.NR_OS AS OS")) +
        chaves + estreita + QStringLiteral(" ORDER BY ") + porOrdem +
        (linhasDoItem ? QStringLiteral(", P1.cPNCLIENTE, B1.ID") : QString());
    const QString lidos = insercao(
        QString(), QStringLiteral("X.ITEM"),
        QStringLiteral("(SELECT C0 AS ITEM, C1 AS ID, C2 AS N, C3 AS CP, C4 AS OS, C3 AS P1ID, C4 AS B1ID FROM "
                       "korv_linhas) X"),
        QString());
    const SemCopiaDoLog semCopia(c);
    return emTransacao(c, [&] {
        std::vector<LinhaInteiros> g;
        TEXTO_SQL = leitura;  // what an error record names, should the read fail
        if (agruparLidos(c, leitura, parametros, chave, linhasDoItem || !umaLinha, g)) {
            const LinhasEntregues entregues(g);
            TEXTO_SQL = lidos;
            return qint32(c.executar(TEXTO_SQL, {cus, execucao}).numRowsAffected());
        }
        TEXTO_SQL = porGrupos;
        return qint32(c.executar(TEXTO_SQL, v).numRowsAffected());
    });
}

namespace {

// The groups of the run read as a stream into `saida`, in the order of the
// ordering word, and the total of their counts. `chaves` false: the group's
// key, status and state are left out (the grid's columns 2 to 5 stay empty).
template <class Saida>
qint32 gruposLidos(Conexao &c, qint32 cus, const QString &execucao, const QString &palavra, qint64 *total,
                   Saida &saida, bool chaves = true) {
    // Beside each group its product, the product's client part number and
    // sector row, and the group's account; one line per group: of a
    // product's part numbers, and of a sector code's rows, the first by key.
    TEXTO_SQL = QStringLiteral(
        "SELECT A.ITEM, A.QTDE, A.CRS, A.SPS, A.UF, Z.STATUS, A.RAZAO_SOCIAL FROM zxtemp_relderec AS A"
        " LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD"
        " LEFT JOIN SIS_PRODUTO_PNCLIENTE AS P1 ON P1.cPNCLIENTE = (SELECT MIN(Q1.cPNCLIENTE) FROM "
        "SIS_PRODUTO_PNCLIENTE AS Q1 WHERE Q1.CODPROD = A.CODPROD)"
        " LEFT JOIN sis_rs_empresa_diretoria_depto_setor AS S ON S.ID = (SELECT MIN(Q2.ID) FROM "
        "sis_rs_empresa_diretoria_depto_setor AS Q2 WHERE Q2.cSetor = P.cSetor)"
        " LEFT JOIN OSZTR_CONTA AS K ON K.cCSP = A.cCSP"
        " LEFT JOIN ZTR_STATUS AS Z ON Z.SPS = A.SPS"
        " WHERE A.SIT_REG = 'E' AND A.CUS = ? AND A.EXECUCAO = ?");
    const OrdemPendencias *o = ordem(palavra);
    TEXTO_SQL += (o && !o->leitura.isEmpty()) ? QStringLiteral(" ORDER BY %1, A.ITEM").arg(o->leitura)
                                              : QStringLiteral(" ORDER BY A.ITEM");
    Recordset rs(&c, TEXTO_SQL, {cus, execucao}, Leitura::Fluxo);
    qint64 soma = 0;
    for (; !rs.EOF_(); rs.MoveNext()) {
        saida.linha();
        const ValorCampo qtde = rs.valor(1);
        soma += qtde.toLongLong();
        saida << rs.valor(0) << qtde;
        for (int i = 2; i < 6; ++i) {
            if (chaves) saida << rs.valor(i);
            else saida << QString();
        }
        saida << rs.valor(6);
    }
    rs.Close();
    if (total) *total = soma;
    return saida.linhas();
}

}  // namespace

QVector<QVector<QString>> lerGrupos(Conexao &c, qint32 cus, const QString &execucao, const QString &palavra,
                                    qint64 *total) {
    pendencias::LinhasTexto l;
    gruposLidos(c, cus, execucao, palavra, total, l);
    return l.tomar();
}

qint32 lerGrupos(Conexao &c, qint32 cus, const QString &execucao, const QString &palavra, qint64 *total,
                 FlexGrid &grade) {
    PreenchimentoGrade linhas(&grade);
    return gruposLidos(c, cus, execucao, palavra, total, linhas, false);
}

void descartarGrupos(Conexao &c, qint32 cus, const QString &execucao) {
    // By the run's key, in READ COMMITTED on the server: only the run's own
    // rows are locked, never the gaps beside them where other runs fill.
    LeituraConfirmada nivel(c);
    const TrabalhoSemGravacao trabalho;
    emTransacao(c, [&] {
        c.executar(QStringLiteral("DELETE FROM zxtemp_relderec WHERE CUS = ? AND EXECUCAO = ?"), {cus, execucao});
    });
}

LayoutListagem listagemPendencias() {
    using V = ColunaListagem::Valor;
    LayoutListagem l;
    l.colunas = {
        {0, QStringLiteral("Item"), 0, 0, 0, V::Item},
        {6, QStringLiteral("OS"), 6, 1, 0, V::Numero6},
        {15, QStringLiteral("Nome do Produto"), 15, 3, 35},
        {55, QStringLiteral("PN CLIENTE"), 55, 4, 25},
        {76, QStringLiteral("DM"), 76, 12},
        {80, QStringLiteral("PRNFE"), 80, 7},
        {90, QStringLiteral("RMR"), 90, 8},
        {100, QStringLiteral("CTRLI"), 100, 6},
        {110, QStringLiteral("NR SERIE"), 110, 5, 10},
        {123, QStringLiteral("NFE"), 123, 9, 9},
        {136, QStringLiteral("CCSP"), 138, 11},
        {143, QStringLiteral("SETOR"), 143, 15, 7},
        {153, QStringLiteral("OCC"), 153, 14},
        {170, QStringLiteral("RME/RMX"), 170, 18},
        {186, QStringLiteral("Sit Item"), 186, 13, 10},
        {203, QStringLiteral("SPS"), 203, 16},
        {208, QStringLiteral("DIAS"), 208, 17},
    };
    l.colunaObrigatoria = 1;
    l.linhaEntidadeSempre = true;
    l.codigo = QStringLiteral("0051-RDPDFISCALRSNF");
    return l;
}

void telaPendencias(PerfilRelatorio &p) {
    const QString pendencias = QStringLiteral("2804");
    p.abas = {QStringLiteral("PESQUISA"), QStringLiteral("Relatorio Sintético"), QStringLiteral("RESULTADO PESQUISA")};
    p.pesquisaImediata = {QStringLiteral("45"), QStringLiteral("37")};
    const QStringList bases = {QStringLiteral("EMISSÃO"), QStringLiteral("NF ENTRADA")};
    const QStringList ordens = {QStringLiteral("PRODUTO"),    QStringLiteral("TEMPO"),      QStringLiteral("DT ENTRADA"),
                                QStringLiteral("STATUS"),     QStringLiteral("DT EMISSÃO"), QStringLiteral("RAZÃO SOCIAL")};
    const QStringList normal = {QStringLiteral("NORMAL")};
    const QString padrao = QStringLiteral("PADRÃO");
    p.visoes = {
        {pendencias, {QStringLiteral("48")}, bases, normal, {padrao, QStringLiteral("SAIDA")}, ordens, QStringLiteral("TEMPO")},
        {pendencias, {QStringLiteral("46")}, bases, normal, {padrao}, ordens, QStringLiteral("TEMPO")},
        {pendencias, {}, bases, normal, {padrao}, {}, QStringLiteral("TEMPO")},
    };
    p.basesFixas = {
        {QStringLiteral("2801"), QString(), QString(), QStringLiteral("A05-PRENOTAS EMITIDAS-ANALITICO"),
         QStringLiteral("DATA EMISSÃO")},
        {QString(), QStringLiteral("2801"), QStringLiteral("B-EMBALAGEM"), QStringLiteral("B05-CONTROLE DE RME"),
         QStringLiteral("DATA EMISSÃO")},
    };
    p.pseRegra48 = pendencias;
    p.gruposContados = {QStringLiteral("CHKAGRP_RAZAO"), QStringLiteral("CHKAGRP_STATUS")};
}

QVector<RelatorioCatalogo> relatoriosPendencias(int pse) {
    return {{45, QStringLiteral("45-PENDENCIAS COM O SERVIÇO"), pse},
            {46, QStringLiteral("46-PENDENCIAS FISCAIS"), pse},
            {47, QStringLiteral("47-PENDENCIAS ATE A EXPEDIÇÃO"), pse},
            {48, QStringLiteral("48-PENDENCIAS DO CLIENTE"), pse}};
}

void copiaPendencias(PerfilRelatorio &p) {
    telaPendencias(p);
    p.linhasDados = {QStringLiteral("1-PERMITE CONSULTAR O CADASTRO DE RAZAO SOCIAL E OBTER RELATORIOS PARA CONSULTA"),
                     QStringLiteral("2-POR UF -ESTADO"), QStringLiteral("3-POR CIDADE"), QStringLiteral("4-BAIRRO"),
                     QStringLiteral("5-POR REGIAO"), QStringLiteral("6-POR USUARIO QUE CADASTROU")};
    p.digitosErro = 3;
    p.rotinas = rotinasPadrao();
    // The report list filler records the name of the report choice.
    p.nomesRecordados = {{QStringLiteral("PREPARAR_RELATORIO"), QStringLiteral("CMBOPCAO_Click")}};
    p.tiposRazao.clear();
    p.validaApenas = true;
}

}  // namespace korv
