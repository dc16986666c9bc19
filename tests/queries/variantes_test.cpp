// The routines that the report and query screens carry with no control to start
// them, run by name from each member's profile over the pending-items
// fixture: the detailed list and the sector column it names, the work-table
// fill and the grouped list (groups and counts, two users at once), and
// the printed lists on the recording device.
#include "core/banco.h"
#include "platform/acao_usuario.h"
#include "platform/flexgrid.h"
#include "queries/consulta_adm.h"
#include "queries/consulta_comercio.h"
#include "queries/consulta_compra.h"
#include "queries/consulta_estoque.h"
#include "queries/consulta_fiscal.h"
#include "queries/consulta_servico.h"
#include "queries/ligar.h"
#include "reports/common/pendencias.h"
#include "reports/relatorios_fixture.h"
#include "reports/relatorio_comercio.h"
#include "reports/relatorio_compra.h"
#include "reports/relatorio_contab.h"
#include "reports/relatorio_cep.h"
#include "reports/relatorio_estoque.h"
#include "reports/relatorio_fiscal.h"
#include "reports/relatorio_ger.h"

#include <QRegularExpression>

using namespace korv;
using namespace korv::teste;

namespace {

using G = ParteGrupo;

// One member's variant and what tells it from the others.
struct Caso {
    const char *membro;
    const PerfilRelatorio &(*perfil)();
    const char *variante;
    const char *setor;          // the sector of item 1 in the lists
    const char *nomeDetalhada;  // the name the detailed loader records ("" no detailed list)
    const char *localCarga;     // the code of the work-table fill
    int colunasSemProduto;      // the grouped grid of a key without the product (7: the name in column 6)
    bool impressao;             // the two printed lists
    bool seteTipos;             // the seven period kinds and the sector label
};

const Caso casos[] = {
    {"comercio", perfilRelatorioComercio, "PDCIA_FISCAL", "BANCADA COMERCIO", "'CARREGAR_GRIDPENDENCIA", "S714168", 7,
     true, false},
    {"compra", perfilRelatorioCompra, "PDCIA_FISCAL", "BANCADA COMERCIO", "'CARREGAR_GRIDPENDENCIA", "S715168", 7, true,
     false},
    {"contab", perfilRelatorioContab, "PDCIA_FISCAL", "BANCADA", "CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", "S710168", 7,
     true, true},
    {"ger", perfilRelatorioGer, "PDCIA_FISCAL", "BANCADA", "CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", "S721168", 7, true,
     true},
    {"fiscal", perfilRelatorioFiscal, "PDCIA_FISCAL", "BANCADA COMERCIO", "'CARREGAR_GRIDPENDENCIA", "S-0718-00168", 7,
     true, true},
    {"cep", perfilRelatorioCep, "PDCIA_FISCAL", "BANCADA", "CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", "S710168", 7, true,
     true},
    {"estoque", perfilRelatorioEstoque, "PDCIA_FISCAL", "BANCADA COMERCIO", "", "S-0711-00168", 2, false, false},
    {"consulta adm", perfilConsultaAdm, "PDCIA_FISCAL", "BANCADA", "CARREGAR_GRIDPENDENCIA", "S713168", 7, true,
     false},
    {"consulta comercio", perfilConsultaComercio, "PDCIA_FISCAL", "BANCADA", "CARREGAR_GRIDPDCIA_FISCAL_DETALHADA",
     "S714168", 7, true, true},
    {"consulta compra", perfilConsultaCompra, "PDCIA_FISCAL", "BANCADA", "CARREGAR_GRIDPDCIA_FISCAL_DETALHADA",
     "S715168", 7, true, true},
    {"consulta fin", perfilConsultaFin, "PDCIA_FISCAL", "BANCADA", "CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", "S720168", 7,
     true, true},
    {"consulta fiscal", perfilConsultaFiscal, "PDCIA_FISCAL", "BANCADA", "CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", "S710168",
     7, true, true},
    {"consulta estoque", perfilConsultaEstoque, "PDCIA_FISCAL", "BANCADA COMERCIO", "'CARREGAR_GRIDPENDENCIA", "S723168",
     7, true, true},
    {"consulta servico", perfilConsultaServico, "PDCIA_FISCAL", "BANCADA COMERCIO", "'CARREGAR_GRIDPENDENCIA", "S712168",
     7, true, true},
};

// How the members' printed lists print the item number: with the blank of
// its sign, and with one after it where they print it in the runtime's
// number form.
struct FormaDoItem {
    const char *membro;
    bool brancoDepois;
};
const FormaDoItem formasDoItem[] = {
    {"comercio", true},        {"compra", true},           {"contab", true},          {"ger", false},
    {"fiscal", true},          {"cep", false},             {"consulta adm", true},    {"consulta fin", true},
    {"consulta fiscal", true}, {"consulta estoque", true}, {"consulta servico", true},
    {"consulta comercio", false}, {"consulta compra", false},
};
QString itemUm(const char *membro) {
    for (const FormaDoItem &f : formasDoItem)
        if (qstrcmp(f.membro, membro) == 0) return f.brancoDepois ? u" 1 "_s : u" 1"_s;
    return {};
}

// The members whose fill keys by the entity and status boxes alone.
bool soNome(const Caso &c) { return QString::fromUtf8(c.membro).startsWith(u"consulta"_s); }

class Variantes : public RelatoriosTeste {
protected:
    void SetUp() override {
        // Wired as this program's other cases are: the first case to run on
        // the server seeds the program's database with what is wired.
        ligarConsultas();
        RelatoriosTeste::SetUp();
        if (IsSkipped()) return;
        // The sector's two names, the items' own entry dates.
        sql("UPDATE sis_rs_empresa_diretoria_depto_setor SET NOME_SETOR = 'BANCADA COMERCIO' WHERE cSetor = 5");
        sql("UPDATE fiscal_lfrelretorno SET DT_EM = '2019-05-05' WHERE IDRNF = 1");
        sql("UPDATE fiscal_lfrelretorno SET DT_EM = '2020-02-02' WHERE IDRNF <> 1");
    }
    // Run as the screens run it: within a user action of its own, so that
    // what the case wrote to prepare it is not that action's save.
    ResultadoVariante rodar(const Caso &c, const char *rotina, const PedidoVariante &p) {
        const TratadorEmCurso acao;
        return executarVariante(db(), c.perfil(), QString::fromUtf8(c.variante), QString::fromUtf8(rotina), p);
    }
    static PedidoVariante pedido(qint32 cus = 7, const char *execucao = "A") {
        PedidoVariante p;
        p.filtro.ordem = QStringLiteral("TEMPO");
        p.cus = cus;
        p.execucao = QString::fromUtf8(execucao);
        p.hoje = QDate(2020, 3, 10);
        return p;
    }
    static QStringList coluna(const ResultadoVariante &r, int i) {
        QStringList l;
        for (const auto &x : r.linhas) l << x[i];
        return l;
    }
};

TEST_P(Variantes, EachDetailedListNamesItsOwnSectorColumnUnderTheFamilyFilters) {
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.membro);
        const VariantePendencias *v = variantePendencias(c.perfil(), QString::fromUtf8(c.variante));
        ASSERT_TRUE(v);
        EXPECT_EQ(v->rotina("CARREGAR_GRIDPDCIA_FISCAL")->local, QString::fromUtf8(c.localCarga));
        if (!*c.nomeDetalhada) {
            EXPECT_FALSE(v->rotina("CARREGAR_GRIDPDCIA_FISCAL_DETALHADA"));
            continue;
        }
        EXPECT_EQ(v->rotina("CARREGAR_GRIDPDCIA_FISCAL_DETALHADA")->nome, QString::fromUtf8(c.nomeDetalhada));

        EXPECT_EQ(rodar(c, "AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA", pedido()).colunas.size(), 28);
        const ResultadoVariante r = rodar(c, "CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", pedido());
        // The statement selects the pending items' 46 columns in their
        // order; the list shows 29 of them.
        {
            const qsizetype de = TEXTO_SQL.indexOf(u"SELECT "_s), ate = TEXTO_SQL.indexOf(u" FROM fiscal_lfrelretorno"_s);
            ASSERT_TRUE(de >= 0 && ate > de) << TEXTO_SQL.toStdString();
            const QStringList sel = TEXTO_SQL.mid(de + 7, ate - de - 7).split(u", "_s);
            ASSERT_EQ(sel.size(), 46) << TEXTO_SQL.toStdString();
            EXPECT_EQ(sel.mid(0, 25).join(u","_s),
                      u"A.IDRNF,A.RMR,A.IDpRNF,A.ITEM,A.SUBITEM,A.NR_OS,A.IDtRS,A.CRS,A.CMZ,A.NR_NFE,A.DT_NFE,A.vNFE,"
                      "A.CFOP,A.CCSP,A.CODPROD,A.CTRL_INTERNO,A.SERIE_PECA,A.DM,A.SIT_ITEM,A.NR_OCC,A.SPS,A.NR_FISCAL,"
                      "B.DT_EM,P.CODIGO,P.NOME_PRODUTO"_s);
            EXPECT_EQ(sel.mid(26, 1).join(u","_s), u"P1.PN_CLIENTE"_s);
            EXPECT_EQ(sel.mid(28).join(u","_s),
                      u"R.RAZAO_SOCIAL,K.NOME_CCSP,M.OCC,B1.SPS AS SSERV,B2.RMX,B2.OS_UTIL,B3.RME,B3.OS_UTIL,B4.NR_CTRLS,"
                      "B5.IDtCTRLS,B6.TIPO_CTRLS,B7.NR_ERM,B7.DT_FIN,B7.HR_FIN,F1.NR_FISCAL AS PRNFE,F3.NR_DF,"
                      "F3.DT_EM AS DT_DF,Z.STATUS"_s);
            EXPECT_TRUE(sel[25].startsWith(u"P."_s) && sel[27].startsWith(u"S."_s)) << sel[25].toStdString();
        }
        ASSERT_EQ(r.linhas.size(), 4);
        EXPECT_EQ(r.linhas[0].size(), 28);
        EXPECT_EQ(coluna(r, 0), (QStringList{"1", "4", "2", "3"})) << "TEMPO orders by service order";
        EXPECT_EQ(r.linhas[0][15], QString::fromUtf8(c.setor));
        EXPECT_EQ(r.linhas[0][9], "000000123 - 02/03/2020");
        EXPECT_EQ(r.linhas[0][18], "RMX -> 77");

        // Ceiling, period on the service order's date, one entity.
        PedidoVariante p = pedido();
        p.filtro.relatorio = "45";
        EXPECT_EQ(coluna(rodar(c, "CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", p), 0), (QStringList{"1", "4"}));
        p = pedido();
        p.filtro.base = u"EMISSÃO"_s;
        p.filtro.tipoPeriodo = "MES/ANO";
        p.filtro.valorPeriodo = "02/2020";
        EXPECT_EQ(coluna(rodar(c, "CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", p), 0), (QStringList{"2"}));
        p.filtro.valorPeriodo = "__/____";
        EXPECT_EQ(rodar(c, "CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", p).linhas.size(), 4) << "an untouched box";
        p = pedido();
        p.filtro.entidade = true;
        p.filtro.crs = "1";
        EXPECT_EQ(coluna(rodar(c, "CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", p), 0), (QStringList{"1", "2"}));
    }
}

TEST_P(Variantes, TheFillGroupsEachUsersRunApartAndTheGroupedListLaysOutItsKey) {
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.membro);
        // Two users fill at once: the entity groups of one, the status groups of the other.
        PedidoVariante a = pedido(7, "A");
        a.grupos = {G::Razao};
        PedidoVariante b = pedido(8, "B");
        b.grupos = {G::Status};
        EXPECT_EQ(rodar(c, "CARREGAR_GRIDPDCIA_FISCAL", a).grupos, 3);
        EXPECT_EQ(rodar(c, "CARREGAR_GRIDPDCIA_FISCAL", b).grupos, 3);
        EXPECT_EQ(contar("zxtemp_relderec"), 6);
        a.execucao = "A2";
        const ResultadoVariante g = rodar(c, "CARREGAR_GRIDPDCIA_FISCAL_SINTETICA", a);
        // The read of the work table selects its 19 columns in their order,
        // the product's sector and the sector's name those of the member.
        {
            const qsizetype de = TEXTO_SQL.indexOf(u"SELECT "_s), ate = TEXTO_SQL.indexOf(u" FROM zxtemp_relderec"_s);
            ASSERT_TRUE(de >= 0 && ate > de) << TEXTO_SQL.toStdString();
            const QStringList sel = TEXTO_SQL.mid(de + 7, ate - de - 7).split(u", "_s);
            ASSERT_EQ(sel.size(), 19) << TEXTO_SQL.toStdString();
            EXPECT_EQ(sel.mid(0, 14).join(u","_s),
                      u"A.QTDE,A.idTerd,A.ITEM,A.CRS,A.NR_NFE,A.DT_NFE,A.CCSP,A.CODPROD,A.RAZAO_SOCIAL,A.SIT_ITEM,A.UF,"
                      "A.SPS,P.CODIGO,P.NOME_PRODUTO"_s);
            EXPECT_EQ(sel[15], u"P1.PN_CLIENTE"_s);
            EXPECT_EQ(sel.mid(17).join(u","_s), u"K.NOME_CCSP,Z.STATUS"_s);
            EXPECT_TRUE(sel[14].startsWith(u"P."_s) && sel[16].startsWith(u"S."_s)) << sel[14].toStdString();
        }
        EXPECT_EQ(g.colunas.size(), c.colunasSemProduto);
        if (c.colunasSemProduto == 7) {
            // Item, count and the group's name in column 6; the columns between empty and untitled.
            QStringList titulos;
            for (const auto &t : g.colunas) titulos << t.titulo;
            EXPECT_EQ(titulos, (QStringList{"ITEM", "QTDE", "", "", "", "", "FILIAL"}));
            ASSERT_EQ(g.linhas.size(), 3);
            QStringList nomes = coluna(g, 6);
            nomes.sort();
            EXPECT_EQ(nomes, (QStringList{"", "ALFA LTDA", "BETA SA"}));
            for (int i = 2; i <= 5; ++i) EXPECT_EQ(coluna(g, i), (QStringList{"", "", ""}));
        }
        EXPECT_EQ(contar("zxtemp_relderec"), 6) << "another run's rows stay";
        descartarGrupos(db(), 7, "A");
        descartarGrupos(db(), 8, "B");

        if (soNome(c)) {
            // Keyed by entity alone, whatever else is chosen; the group's name under every key.
            PedidoVariante p = pedido(7, "C");
            p.grupos = {G::Produto, G::Razao};
            p.matrizFilial = true;
            const ResultadoVariante r = rodar(c, "CARREGAR_GRIDPDCIA_FISCAL_SINTETICA", p);
            ASSERT_EQ(r.colunas.size(), 7);
            EXPECT_EQ(r.colunas[6].titulo, "FILIAL");
            EXPECT_EQ(coluna(r, 1), (QStringList{"2", "1", "1"}));
            const bool estoque = QString::fromUtf8(c.membro) == "consulta estoque";
            EXPECT_EQ(coluna(r, 6), (QStringList{estoque ? "ALFA LTDA" : "ALFA", estoque ? "BETA SA" : "BETA", ""}));
            // The stock query takes the chosen product, never the entity;
            // the services query both (no item is of entity 2 and product 2,
            // item 2 is of entity 1 and product 2).
            const bool servico = QString::fromUtf8(c.membro) == "consulta servico";
            p = pedido(7, "E");
            p.filtro.entidade = true;
            p.filtro.crs = "2";
            p.filtro.produto = "2";
            const ResultadoVariante e = rodar(c, "CARREGAR_GRIDPDCIA_FISCAL_SINTETICA", p);
            EXPECT_EQ(coluna(e, 6), servico   ? QStringList{}
                                    : estoque ? QStringList{"ALFA LTDA"}
                                              : QStringList{"BETA SA"});
            if (servico) {
                p.execucao = "F";
                p.filtro.crs = "1";
                EXPECT_EQ(coluna(rodar(c, "CARREGAR_GRIDPDCIA_FISCAL_SINTETICA", p), 6), QStringList{"ALFA LTDA"});
            }
            continue;
        }
        // The grouped list of a key of the product: fill, read, remove.
        PedidoVariante p = pedido(7, "C");
        p.grupos = {G::Produto, G::Setor, G::SitItem};
        sql("UPDATE fiscal_lfrelretorno SET SIT_ITEM = 'NOVO' WHERE IDRNF IN (1, 3)");
        const ResultadoVariante r = rodar(c, "CARREGAR_GRIDPDCIA_FISCAL_SINTETICA", p);
        sql("UPDATE fiscal_lfrelretorno SET SIT_ITEM = NULL");
        QStringList titulos;
        for (const auto &g : r.colunas) titulos << g.titulo;
        EXPECT_EQ(titulos, (QStringList{"ITEM", "QTDE", "CODIGO", "DESCRICAO PRODUTO", "PN CLIENTE", "SETOR",
                                        u"SITUAÇÃO DO ITEM"_s}));
        // Items 1 and 3 share product and situation; item 4 has no situation: a group of its own.
        ASSERT_EQ(r.linhas.size(), 3);
        EXPECT_EQ(r.linhas[0], (QVector<QString>{"1", "2", "11", "PLACA MAE", "PN-A", QString::fromUtf8(c.setor), "NOVO"}));
        EXPECT_EQ(coluna(r, 1), (QStringList{"2", "1", "1"}));
        EXPECT_EQ(r.total, 4);
        EXPECT_EQ(contar("zxtemp_relderec"), 0) << "the run's rows are removed";

        // The trade name under the head office with its branches; the invoice number alone.
        p = pedido(7, "D");
        p.grupos = {G::Produto, G::Nota};
        p.matrizFilial = true;
        const ResultadoVariante m = rodar(c, "CARREGAR_GRIDPDCIA_FISCAL_SINTETICA", p);
        ASSERT_EQ(m.colunas.size(), 8);
        EXPECT_EQ(m.linhas[0][5], "000000123");
        EXPECT_EQ(m.linhas[0][7], "ALFA");
        p.matrizFilial = false;
        const char *ajuste = QString::fromUtf8(c.membro) == "estoque" ? "AJUSTAR_GRIDCADESTOQUE_SINTETICA"
                                                                       : "AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA";
        EXPECT_EQ(rodar(c, ajuste, p).colunas.size(), 6);
    }
}

// The fill reads the client's state through its address and the city of
// its neighbourhood, and no dispatch or receiving record multiplies an item.
TEST_P(Variantes, TheFillTakesTheClientsStateFromItsAddressAndCountsEachItemOnce) {
    sql("INSERT INTO ZTR_UF (cUF, UF, ESTADO, SIT_REG) VALUES (97, 'XZ', 'ESTADO TESTE', 'E')");
    sql("INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (9797001, 'CIDADE TESTE', 97, 'E')");
    sql("INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, SIT_REG) VALUES (979701, 'BAIRRO TESTE', 9797001, 'E')");
    sql("INSERT INTO ZTR_CEP (IDcep, CEP, cBAIRRO, SIT_REG) VALUES (979701, '97970-001', 979701, 'E')");
    sql("UPDATE SIS_RS_CLIENTE SET IDcep = 979701 WHERE CRS = 1");
    sql("INSERT INTO derec_rmx_reldados (OS_UTIL, RMX, SIT_REG) VALUES (100, 78, 'E')");
    sql("INSERT INTO derec_rmx_reldados (OS_UTIL, RMX, SIT_REG) VALUES (101, 79, 'E')");
    sql("INSERT INTO derec_rme_reldados (OS_UTIL, RME, SIT_REG) VALUES (100, 90, 'E')");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.membro);
        PedidoVariante p = pedido(7, "U");
        p.grupos = {G::Razao};
        EXPECT_EQ(rodar(c, "CARREGAR_GRIDPDCIA_FISCAL", p).grupos, 3);
        const QString onde = u" FROM zxtemp_relderec WHERE CUS = 7 AND EXECUCAO = 'U' AND CRS = 1"_s;
        EXPECT_EQ(valor(u"SELECT QTDE"_s + onde).toInt(), 2) << "items 1 and 2, once each";
        EXPECT_EQ(valor(u"SELECT UF"_s + onde).toString(), u"XZ"_s);
        EXPECT_TRUE(valor(u"SELECT UF FROM zxtemp_relderec WHERE CUS = 7 AND EXECUCAO = 'U' AND CRS = 2"_s).isNull());
        descartarGrupos(db(), 7, "U");
    }
}

// The fill's source joins, in their order, every table the members' fills
// name: the product, its part numbers and sector, the client with the whole
// chain of its address (postal code, complement, street, neighbourhood,
// region, city, state, country), the account, the purchase order, the
// position, the dispatch records and the fiscal links; and it runs on the
// engine over the items it keeps.
TEST_P(Variantes, TheFillsSourceJoinsTheClientsWholeAddressChain) {
    const QStringList tabelas = {
        "OS",          "SIS_PRODUTO",           "SIS_PRODUTO_PNCLIENTE",   "sis_rs_empresa_diretoria_depto_setor",
        "SIS_RS_CLIENTE", "ZTR_CEP",            "ZTR_COMPLEMENTO",         "ZTR_LOGRADOURO",
        "ZTR_BAIRRO",  "ZTR_REGIAO",            "ZTR_CIDADE",              "ZTR_UF",
        "ZTR_PAIS",    "OSZTR_CONTA",           "FIN_OCC",                 "os_arquivo_posicao",
        "derec_ctrls_arqpedido", "derec_ctrls", "derec_ctrls_idtipo",      "derec_ctrls_protocolo",
        "fiscal_arqlf_arqentrada", "fiscal_arqlf_arqsaida", "fiscal_arqlf_nfe_proprio", "ZTR_STATUS"};
    static const QRegularExpression juncao(u"LEFT JOIN (\\w+)"_s);
    const qint64 itens = valor(u"SELECT COUNT(*) FROM fiscal_lfrelretorno WHERE SIT_REG = 'E'"_s).toLongLong();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.membro);
        const VariantePendencias *v = variantePendencias(c.perfil(), QString::fromUtf8(c.variante));
        ASSERT_TRUE(v);
        QVariantList vals;
        const QString origem = origemDaCarga(db(), *v, pedido(), vals);
        QStringList juntas;
        for (auto m = juncao.globalMatch(origem); m.hasNext();) juntas << m.next().captured(1);
        ASSERT_EQ(juntas.size(), tabelas.size()) << origem.toStdString();
        for (int i = 0; i < tabelas.size(); ++i) EXPECT_EQ(juntas[i].compare(tabelas[i], Qt::CaseInsensitive), 0) << i;
        EXPECT_EQ(db().escalar(u"SELECT COUNT(*)"_s + origem, vals).toLongLong(), itens);
    }
}

// One line per group, on every member, whatever the rows joined beside it:
// a product with two client part numbers, or a sector code with two rows,
// shows its group once, beside its first part number, and the total is the
// sum of the groups' counts; the entity word orders by the entity's key.
TEST_P(Variantes, TheGroupedListShowsEachGroupOnceWhateverTheRowsJoinedBesideIt) {
    sql("INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) VALUES (1, 'PN-B', 'E')");
    sql("INSERT INTO sis_rs_empresa_diretoria_depto_setor (cSetor, NOME_SETOR, SETOR_SERVICO, SIT_REG) "
        "VALUES (5, 'OUTRA LINHA', 'OUTRA LINHA', 'E')");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.membro);
        PedidoVariante p = pedido(7, "P");
        p.grupos = {G::Produto};
        p.filtro.ordem = QStringLiteral("PRODUTO");
        // The groups the fill leaves in the work table, then the grouped list.
        rodar(c, "CARREGAR_GRIDPDCIA_FISCAL", p);
        const qint64 grupos = valor("SELECT COUNT(*) FROM zxtemp_relderec WHERE CUS = 7 AND EXECUCAO = 'P'").toLongLong();
        const qint64 itens = valor("SELECT SUM(QTDE) FROM zxtemp_relderec WHERE CUS = 7 AND EXECUCAO = 'P'").toLongLong();
        ASSERT_GT(grupos, 0);
        descartarGrupos(db(), 7, QStringLiteral("P"));
        const ResultadoVariante r = rodar(c, "CARREGAR_GRIDPDCIA_FISCAL_SINTETICA", p);
        EXPECT_EQ(qint64(r.linhas.size()), grupos);
        EXPECT_EQ(r.total, itens);
    }
    const Caso &c = casos[2];
    ASSERT_STREQ(c.membro, "contab");
    PedidoVariante p = pedido(7, "P");
    p.grupos = {G::Produto};
    p.filtro.ordem = QStringLiteral("PRODUTO");
    const ResultadoVariante r = rodar(c, "CARREGAR_GRIDPDCIA_FISCAL_SINTETICA", p);
    ASSERT_EQ(r.colunas.size(), 5);
    EXPECT_EQ(coluna(r, 3), (QStringList{"FONTE", "PLACA MAE"}));
    EXPECT_EQ(coluna(r, 1), (QStringList{"1", "3"}));
    EXPECT_EQ(coluna(r, 4).mid(1), (QStringList{"PN-A"}));
    EXPECT_EQ(r.total, 4);
    sql("DELETE FROM SIS_PRODUTO_PNCLIENTE WHERE PN_CLIENTE = 'PN-B'");
    p = pedido(7, "N");
    p.grupos = {G::Razao};
    p.filtro.ordem = QStringLiteral("NOME");
    const ResultadoVariante n = rodar(c, "CARREGAR_GRIDPDCIA_FISCAL_SINTETICA", p);
    ASSERT_EQ(n.linhas.size(), 3);
    EXPECT_EQ(coluna(n, 6).mid(1), (QStringList{"ALFA LTDA", "BETA SA"})) << "after the item with no entity";
}

// The accounting and management screens read the product's service sector
// SETSERV (its name joined by the sector's own SETSERV), filter on it and
// write it to the work table's SETSERV; the others read the company sector
// cSetor and write it to cSetor.
TEST_P(Variantes, TheServiceSectorIsReadFilteredAndStoredWhereTheVariantNamesIt) {
    sql("UPDATE SIS_PRODUTO SET SETSERV = 8 WHERE CODPROD = 1");
    sql("INSERT INTO sis_rs_empresa_diretoria_depto_setor (SETSERV, SETOR_SERVICO, SIT_REG) VALUES (8, 'OFICINA', 'E')");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.membro);
        const bool servico = QString::fromUtf8(c.membro) == "contab" || QString::fromUtf8(c.membro) == "ger";
        if (*c.nomeDetalhada) {
            const ResultadoVariante r = rodar(c, "CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", pedido());
            ASSERT_EQ(coluna(r, 0).value(0), u"1"_s);
            EXPECT_EQ(r.linhas[0][15], servico ? u"OFICINA"_s : QString::fromUtf8(c.setor));
            if (servico) {
                PedidoVariante p = pedido();
                p.filtro.setor = "8";
                EXPECT_EQ(coluna(rodar(c, "CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", p), 0), (QStringList{"1", "4", "3"}))
                    << "the items of product 1";
            }
        }
        PedidoVariante p = pedido(7, "V");
        p.grupos = {G::Razao};
        rodar(c, "CARREGAR_GRIDPDCIA_FISCAL", p);
        const QString onde = u" FROM zxtemp_relderec WHERE CUS = 7 AND EXECUCAO = 'V' AND CRS = 1"_s;
        const QVariant servicoGravado = valor(u"SELECT SETSERV"_s + onde), setorGravado = valor(u"SELECT cSetor"_s + onde);
        EXPECT_EQ(servicoGravado.isNull(), !servico) << "item 1 opens the group";
        EXPECT_EQ(setorGravado.isNull(), servico);
        EXPECT_EQ((servico ? servicoGravado : setorGravado).toInt(), servico ? 8 : 5);
        descartarGrupos(db(), 7, "V");
    }
}

TEST_P(Variantes, TheYearKindReadsTheItemsOwnDateAndTheSectorLabelFiltersWhereTheVariantSaysSo) {
    for (const Caso &c : casos) {
        if (!*c.nomeDetalhada) continue;
        SCOPED_TRACE(c.membro);
        PedidoVariante p = pedido();
        p.filtro.base = u"EMISSÃO"_s;
        p.filtro.tipoPeriodo = "ANO";
        p.filtro.valorPeriodo = "2019";
        // Item 1's own entry date is of 2019; its service order is of 2020.
        const QStringList ano = c.seteTipos ? QStringList{"1"} : QStringList{"1", "4", "2", "3"};
        EXPECT_EQ(coluna(rodar(c, "CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", p), 0), ano);
        p.filtro.tipoPeriodo = "DIA";
        p.filtro.valorPeriodo = "31";
        const QStringList dia = c.seteTipos ? QStringList{"3"} : QStringList{"1", "4", "2", "3"};
        EXPECT_EQ(coluna(rodar(c, "CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", p), 0), dia);
        p = pedido();
        p.filtro.setor = "5";
        const bool filtra = QString::fromUtf8(c.membro) == "contab" || QString::fromUtf8(c.membro) == "ger";
        EXPECT_EQ(rodar(c, "CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", p).linhas.size(), filtra ? 3 : 4);
        p.grupos = {G::Status};
        p.execucao = "S";
        EXPECT_EQ(rodar(c, "CARREGAR_GRIDPDCIA_FISCAL", p).grupos, filtra ? 2 : 3);
        descartarGrupos(db(), 7, "S");
    }
}

// A range whose boxes do not hold two days of the calendar (left as the
// mask, or typed in part) matches no stored date: the lists and the fill
// find nothing, where a single box left as its mask adds no condition.
TEST_P(Variantes, ARangeWithoutTwoDaysFindsNothing) {
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.membro);
        PedidoVariante p = pedido();
        p.filtro.base = u"EMISSÃO"_s;
        p.filtro.tipoPeriodo = u"PERIODO"_s;
        if (*c.nomeDetalhada) EXPECT_TRUE(rodar(c, "CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", p).linhas.isEmpty());
        p.execucao = "P";
        EXPECT_EQ(rodar(c, "CARREGAR_GRIDPDCIA_FISCAL", p).grupos, 0);
        descartarGrupos(db(), 7, "P");
        p.filtro.tipoPeriodo = u"DIA/MES/ANO"_s;
        p.filtro.valorPeriodo = u"__/__/____"_s;
        if (*c.nomeDetalhada) EXPECT_EQ(rodar(c, "CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", p).linhas.size(), 4);
    }
}

// A single day that is not a day of the calendar (typed in part, or a day
// the month does not have), or a month and year typed in part (prompt
// characters left in it), matches no stored date: every member's fill and
// detailed list find nothing on both engines, where the text would stand in
// the statement as a value the server cannot read and the program would end.
TEST_P(Variantes, APeriodOfNoCalendarFindsNothing) {
    const struct {
        const char *tipo, *base, *execucao;
        std::initializer_list<const char *> valores;
    } periodos[] = {
        {"DIA/MES/ANO", "EMISSÃO", "N", {"31/02/2020", "1_/02/2020"}},
        {"MES/ANO", "NF ENTRADA", "M", {"1_/2020", "03/20__", "__/2020"}},
    };
    for (const auto &k : periodos)
        for (const Caso &c : casos)
            for (const char *valor : k.valores) {
                SCOPED_TRACE(std::string(c.membro) + " " + valor);
                PedidoVariante p = pedido(7, k.execucao);
                p.grupos = {G::Razao};
                p.filtro.base = QString::fromUtf8(k.base);
                p.filtro.tipoPeriodo = QString::fromUtf8(k.tipo);
                p.filtro.valorPeriodo = QString::fromUtf8(valor);
                EXPECT_EQ(rodar(c, "CARREGAR_GRIDPDCIA_FISCAL", p).grupos, 0);
                descartarGrupos(db(), 7, QString::fromUtf8(k.execucao));
                if (*c.nomeDetalhada)
                    EXPECT_TRUE(rodar(c, "CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", p).linhas.isEmpty());
            }
}

// The detailed lists of the administration, commerce, purchasing, services
// and stock queries order by the service order, the entity's key, the
// item's own entry date and the product; any other word leaves the items as
// entered.
TEST_P(Variantes, TheRegisterQueriesDetailedListsOrderByTheirFourWords) {
    sql("UPDATE fiscal_lfrelretorno SET DT_EM = '2020-03-03' WHERE IDRNF = 1");
    sql("UPDATE fiscal_lfrelretorno SET DT_EM = '2020-01-01' WHERE IDRNF = 2");
    sql("UPDATE fiscal_lfrelretorno SET DT_EM = '2020-02-02' WHERE IDRNF = 3");
    sql("UPDATE fiscal_lfrelretorno SET DT_EM = '2019-12-12' WHERE IDRNF = 4");
    const struct {
        const char *palavra;
        QStringList itens;
    } ordens[] = {
        {"TEMPO", {"1", "4", "2", "3"}},       {"NOME", {"4", "1", "2", "3"}},
        {"EMISSÃO", {"4", "2", "3", "1"}},     {"PRODUTO", {"2", "1", "3", "4"}},
        {"DT EMISSÃO", {"1", "2", "3", "4"}}, {"STATUS", {"1", "2", "3", "4"}},
    };
    for (const Caso &c : casos) {
        const QString membro = QString::fromUtf8(c.membro);
        if (!QStringList{"consulta adm", "consulta comercio", "consulta compra", "consulta servico", "consulta estoque"}
                 .contains(membro))
            continue;
        for (const auto &o : ordens) {
            SCOPED_TRACE(std::string(c.membro) + " " + o.palavra);
            PedidoVariante p = pedido();
            p.filtro.ordem = QString::fromUtf8(o.palavra);
            EXPECT_EQ(coluna(rodar(c, "CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", p), 0), o.itens);
        }
    }
}

// The stock query's fill knows only the three period kinds of its screen:
// any other kind adds no condition, while its detailed list keeps seven.
TEST_P(Variantes, TheStockQuerysFillAppliesOnlyTheThreeKindsOfItsScreen) {
    const Caso &c = casos[12];
    ASSERT_STREQ(c.membro, "consulta estoque");
    const struct {
        const char *tipo, *valor;
        int grupos;
    } tipos[] = {
        {"ANO", "2019", 3}, {"DIA", "31", 3}, {"DIA/ANO", "31/2019", 3}, {"DIA/MES", "31/12", 3},
        {"MES/ANO", "02/2020", 1}, {"DIA/MES/ANO", "31/12/2019", 1},
    };
    for (const auto &t : tipos) {
        SCOPED_TRACE(t.tipo);
        PedidoVariante p = pedido(7, "T");
        p.grupos = {G::Razao};
        p.filtro.base = u"EMISSÃO"_s;
        p.filtro.tipoPeriodo = QString::fromUtf8(t.tipo);
        p.filtro.valorPeriodo = QString::fromUtf8(t.valor);
        EXPECT_EQ(rodar(c, "CARREGAR_GRIDPDCIA_FISCAL", p).grupos, t.grupos);
        descartarGrupos(db(), 7, "T");
    }
}

// The status label on the fill of each query that carries one: the
// services query keeps the items whose service order stands at the chosen
// status (its position's status); the stock query's fill takes no status.
// Neither detailed list takes the status.
TEST_P(Variantes, TheQueriesFillsTakeTheChosenStatusWhereTheScreenAsks) {
    const struct {
        const char *membro;
        int caso;
        bool status;  // the fill keeps the chosen status's items
    } membros_[] = {{"consulta estoque", 12, false}, {"consulta servico", 13, true}};
    const struct {
        const char *status;
        int grupos;  // with the status kept
    } casos_[] = {{"", 3}, {"200", 2}, {"300", 1}, {"999", 0}};
    for (const auto &m : membros_) {
        const Caso &c = casos[m.caso];
        ASSERT_STREQ(c.membro, m.membro);
        for (const auto &k : casos_) {
            SCOPED_TRACE(std::string(m.membro) + " " + k.status);
            PedidoVariante p = pedido(7, "S");
            p.grupos = {G::Razao};
            p.filtro.status = QString::fromUtf8(k.status);
            EXPECT_EQ(rodar(c, "CARREGAR_GRIDPDCIA_FISCAL", p).grupos, m.status ? k.grupos : 3);
            descartarGrupos(db(), 7, "S");
            EXPECT_EQ(rodar(c, "CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", p).linhas.size(), 4);
        }
    }
    // On the screens, the status their status choice left in LBLSPS.
    auto naTela = [this](TelaRelatorio &t, QString &sps) {
        t.OPTSINTETICO->setChecked(true);
        t.CHKAGRP_RAZAO->setChecked(true);
        t.CMBORDENAR->setEditText(u"TEMPO"_s);
        sps = u"300"_s;
        const TratadorEmCurso acao;
        EXPECT_TRUE(t.executarVariante(u"PDCIA_FISCAL"_s, u"CARREGAR_GRIDPDCIA_FISCAL"_s));
        const qint64 n = contar("zxtemp_relderec");
        sql("DELETE FROM zxtemp_relderec");
        delete &t;
        return n;
    };
    auto &servico = tela<SIS_FRMCSTA_CADASTRO_SERVICO>();
    EXPECT_EQ(naTela(servico, servico.LBLSPS), 1);
    auto &estoque = tela<SIS_FRMCSTA_CADASTRO_ESTOQUE>();
    EXPECT_EQ(naTela(estoque, estoque.LBLSPS), 3);
}

// The purchasing screen's detailed list is the commerce screen's, with its
// three period kinds; its fill is the accounting screen's, with seven.
TEST_P(Variantes, ThePurchasingFillReadsSevenPeriodKindsWhereItsDetailedListReadsThree) {
    const Caso &c = casos[1];
    ASSERT_STREQ(c.membro, "compra");
    const struct {
        const char *tipo, *valor;
        int linhas, grupos;
    } tipos[] = {
        {"ANO", "2019", 4, 1}, {"DIA", "31", 4, 1}, {"DIA/ANO", "31/2019", 4, 1}, {"DIA/MES", "31/12", 4, 1},
        {"MES/ANO", "02/2020", 1, 1},
    };
    for (const auto &t : tipos) {
        SCOPED_TRACE(t.tipo);
        PedidoVariante p = pedido(7, "K");
        p.grupos = {G::Razao};
        p.filtro.base = u"EMISSÃO"_s;
        p.filtro.tipoPeriodo = QString::fromUtf8(t.tipo);
        p.filtro.valorPeriodo = QString::fromUtf8(t.valor);
        EXPECT_EQ(rodar(c, "CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", p).linhas.size(), t.linhas);
        EXPECT_EQ(rodar(c, "CARREGAR_GRIDPDCIA_FISCAL", p).grupos, t.grupos);
        descartarGrupos(db(), 7, "K");
    }
}

TEST_P(Variantes, ThePrintedListsBreakTheirPagesUnderTheirOwnLayout) {
    FlexGrid grade;
    grade.definirColunas(colunasPendencias());
    QVector<QVector<QString>> linhas;
    for (int i = 1; i <= 39; ++i) {
        QVector<QString> l(28);
        l[1] = QString::number(i);
        l[3] = u"PRODUTO DE NOME MUITO COMPRIDO PARA A COLUNA %1"_s.arg(i);
        linhas << l;
    }
    grade.setLinhas(linhas);
    const struct {
        const char *rotina, *codigo;
        int nomeCortado;
        bool linhaNota;
    } listas[] = {
        {"RELATORIO_PDCIAREPARO", "0057-RDPDREPARO", 28, false},
        {"RELATORIO_PDCIAFISCALSAIDA_RSNF", "0051-RDPDFISCALRSNF", 35, true},
    };
    for (const Caso &c : casos) {
        if (!c.impressao) continue;
        for (const auto &l : listas) {
            SCOPED_TRACE(std::string(c.membro) + " " + l.rotina);
            impressora->itens.clear();
            impressora->documentos = 0;
            PedidoVariante p = pedido();
            p.grade = &grade;
            p.textos.razao = "ALFA LTDA";
            p.textos.nota = "123";
            EXPECT_EQ(rodar(c, l.rotina, p).paginas, 2);
            EXPECT_EQ(impressora->documentos, 1);
            const QString texto = paginas().join('\n');
            EXPECT_EQ(texto.count(QString::fromUtf8(l.codigo)), 2) << "a footer at the break and at the end";
            // The accounting screen's fiscal list names the entity without the invoice.
            EXPECT_EQ(texto.contains(u"RAZAO SOCIAL .:ALFA LTDA"_s), l.linhaNota);
            EXPECT_EQ(texto.contains(u"NOTA FISCAL .:123"_s), l.linhaNota && QString::fromUtf8(c.membro) != "contab");
            // The finance and fiscal queries end the invoice line with "-" also without a date.
            const bool traco = QString::fromUtf8(c.membro).startsWith(u"consulta f"_s);
            EXPECT_EQ(texto.contains(u"NOTA FISCAL .:123-"_s), l.linhaNota && traco);
            int pagina38 = 0, pagina39 = 0;
            QString item1;
            for (const auto &i : impressora->itens) {
                if (i.coluna() == 1 && i.texto.trimmed() == u"1"_s) item1 = i.texto;
                if (i.texto == "000038") pagina38 = i.pagina;
                if (i.texto == "000039") pagina39 = i.pagina;
                if (i.texto.startsWith(u"PRODUTO DE NOME"_s)) EXPECT_EQ(i.texto.size(), l.nomeCortado);
            }
            EXPECT_EQ(pagina38, 1) << "the first page takes 38 rows";
            EXPECT_EQ(pagina39, 2);
            if (const QString forma = itemUm(c.membro); !forma.isNull())
                EXPECT_EQ(item1, forma) << "the item number prints as a number: a blank for its sign";
        }
    }
}

// A page printed smaller to hold its widest line holds more lines than
// its unscaled height: on such a sheet, 52 lines high unscaled but holding
// 70 at the scale its lines are printed, the pages break where the budget
// of grid rows says, 38 rows on the first and 54 on each further one.
class GravadoraReduzida : public ImpressoraGravadora {
public:
    GravadoraReduzida() : ImpressoraGravadora(240, 52) {}

protected:
    double alturaDaPagina() const override { return 70; }
};

TEST_P(Variantes, APagePrintedSmallerBreaksWhereTheBudgetSays) {
    FlexGrid grade;
    grade.definirColunas(colunasPendencias());
    QVector<QVector<QString>> linhas;
    for (int i = 1; i <= 200; ++i) {
        QVector<QString> l(28);
        l[1] = QString::number(i);
        linhas << l;
    }
    grade.setLinhas(linhas);
    for (const Caso &c : casos) {
        if (!c.impressao) continue;
        for (const char *rotina : {"RELATORIO_PDCIAREPARO", "RELATORIO_PDCIAFISCALSAIDA_RSNF"}) {
            SCOPED_TRACE(std::string(c.membro) + " " + rotina);
            auto g = std::make_unique<GravadoraReduzida>();
            ImpressoraGravadora *reduzida = g.get();
            setImpressoraAtual(std::move(g));
            PedidoVariante p = pedido();
            p.grade = &grade;
            EXPECT_EQ(rodar(c, rotina, p).paginas, 4);
            QMap<QString, int> pagina;
            for (const auto &i : reduzida->itens)
                if (QRegularExpression(u"^\\d{6}$"_s).match(i.texto).hasMatch()) pagina[i.texto] = i.pagina;
            EXPECT_EQ(pagina.value(u"000038"_s), 1);
            EXPECT_EQ(pagina.value(u"000039"_s), 2);
            EXPECT_EQ(pagina.value(u"000092"_s), 2);
            EXPECT_EQ(pagina.value(u"000093"_s), 3);
            EXPECT_EQ(pagina.value(u"000146"_s), 3);
            EXPECT_EQ(pagina.value(u"000147"_s), 4);
            EXPECT_EQ(pagina.value(u"000200"_s), 4);
        }
    }
}

// The report line of each member's two printed lists: the operation, then
// "    Relatorio .: " and the variant, on every member but the services and
// stock queries, whose lists begin the line with "    Relatorio .: " and
// then the operation and the variant.
TEST_P(Variantes, ThePrintedListsReportLineJoinsItsTextsInTheMembersOrder) {
    FlexGrid grade;
    grade.definirColunas(colunasPendencias());
    QVector<QVector<QString>> linhas(1, QVector<QString>(28));
    linhas[0][1] = u"17"_s;
    grade.setLinhas(linhas);
    const QString operacao = u"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO"_s;
    const QString resto = u"PADRÃO-GERAL - Ordenadas Por .: TEMPO"_s;
    const struct {
        const char *membro;
        bool rotuloPrimeiro;
    } ordens[] = {
        {"comercio", false},          {"compra", false},          {"contab", false},
        {"ger", false},               {"fiscal", false},          {"cep", false},
        {"consulta adm", false},      {"consulta comercio", false}, {"consulta compra", false},
        {"consulta fin", false},      {"consulta fiscal", false}, {"consulta estoque", true},
        {"consulta servico", true},
    };
    std::size_t n = 0;
    for (const Caso &c : casos) {
        if (!c.impressao) continue;
        ASSERT_LT(n, std::size(ordens));
        const auto &o = ordens[n++];
        ASSERT_STREQ(o.membro, c.membro);
        for (const char *rotina : {"RELATORIO_PDCIAREPARO", "RELATORIO_PDCIAFISCALSAIDA_RSNF"}) {
            SCOPED_TRACE(std::string(c.membro) + " " + rotina);
            impressora->itens.clear();
            PedidoVariante p = pedido();
            p.grade = &grade;
            p.textos.operacao = u"48-PENDENCIAS DO CLIENTE"_s;
            p.textos.processo = operacao;
            p.textos.relatorio = u"PADRÃO"_s;
            p.textos.chave = u"GERAL"_s;
            p.textos.ordem = u"TEMPO"_s;
            rodar(c, rotina, p);
            QString linha;
            for (const auto &i : impressora->itens)
                if (i.texto.contains(u"Relatorio .: "_s)) linha = i.texto;
            EXPECT_EQ(linha, o.rotuloPrimeiro ? u"    Relatorio .: "_s + operacao + resto
                                              : operacao + u"    Relatorio .: "_s + resto);
        }
    }
    EXPECT_EQ(n, std::size(ordens));
}

// The title block, filter line and report line of the commerce, purchasing
// and accounting screens' printed lists, their headings and values at their
// columns, and a row without its order number left out with its item number.
TEST_P(Variantes, ThePrintedListsHeadTheirFirstPageAndPlaceEachColumn) {
    FlexGrid grade;
    grade.definirColunas(colunasPendencias());
    QVector<QVector<QString>> linhas(3, QVector<QString>(28));
    linhas[0][1] = u"17"_s;
    linhas[0][10] = u"CLIENTE DE NOME COMPRIDO DEMAIS PARA A LISTA"_s;
    linhas[0][11] = u"44"_s;
    linhas[2][1] = u"18"_s;
    grade.setLinhas(linhas);
    const struct {
        const char *rotina;
        int cliente;  // column of the client's name (0: not printed)
        int ccspTitulo, ccspValor;
    } listas[] = {{"RELATORIO_PDCIAREPARO", 79, 171, 171}, {"RELATORIO_PDCIAFISCALSAIDA_RSNF", 0, 136, 138}};
    for (const Caso &c : casos) {
        const QString membro = QString::fromUtf8(c.membro);
        if (membro != u"comercio"_s && membro != u"compra"_s && membro != u"contab"_s) continue;
        for (const auto &l : listas) {
            SCOPED_TRACE(std::string(c.membro) + " " + l.rotina);
            impressora->itens.clear();
            PedidoVariante p = pedido();
            p.grade = &grade;
            p.textos.operacao = u"48-PENDENCIAS DO CLIENTE"_s;
            p.textos.processo = u"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO"_s;
            p.textos.relatorio = u"PADRÃO"_s;
            p.textos.chave = u"GERAL"_s;
            p.textos.ordem = u"TEMPO"_s;
            p.textos.itens = u"Foram selecionados >> 3 Items"_s;
            p.textos.base = u"EMISSÃO"_s;
            p.textos.tipoPeriodo = u"PERIODO"_s;
            p.textos.inicio = u"01/01/2020"_s;
            p.textos.fim = u"31/01/2020"_s;
            p.textos.razao = u"ALFA LTDA"_s;
            p.textos.nota = u"123"_s;
            p.textos.dataNota = u"02/03/2020"_s;
            EXPECT_EQ(rodar(c, l.rotina, p).paginas, 1);
            const QStringList texto = paginas();
            const qsizetype asteriscos = texto.indexOf(QString(129, u'*'));
            ASSERT_GE(asteriscos, 0);
            EXPECT_EQ(texto.value(asteriscos + 1), u"48-PENDENCIAS DO CLIENTE"_s);
            EXPECT_EQ(texto.value(asteriscos + 2), QString(129, u'*'));
            const bool fiscal = l.cliente == 0;
            QStringList titulo;
            if (fiscal) titulo << u"RAZAO SOCIAL .:ALFA LTDA"_s;
            if (fiscal && membro != u"contab"_s) titulo << u"NOTA FISCAL .:123-02/03/2020"_s;
            EXPECT_EQ(texto.mid(asteriscos + 3, titulo.size()), titulo);
            EXPECT_EQ(texto.value(asteriscos + 3 + titulo.size()),
                      u"Filtro.: EMISSÃO Periodo-Inicio 01/01/2020 Fin 31/01/2020"_s);
            const QString relatorio = texto.value(asteriscos + 4 + titulo.size());
            EXPECT_TRUE(relatorio.startsWith(
                u"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO    Relatorio .: PADRÃO-GERAL - Ordenadas Por .: TEMPO"_s))
                << relatorio.toStdString();
            int itens = 0, ccspTitulo = 0, ccspValor = 0, cliente = 0;
            QStringList numeros;
            for (const auto &i : impressora->itens) {
                if (i.texto == u"Foram selecionados >> 3 Items"_s) itens = i.coluna();
                if (i.texto == u"CCSP"_s) ccspTitulo = i.coluna();
                if (i.texto == u"44"_s) ccspValor = i.coluna();
                if (i.texto.startsWith(u"CLIENTE DE NOME"_s)) {
                    cliente = i.coluna();
                    EXPECT_EQ(i.texto.size(), 35);
                }
                if (i.coluna() == 1 && i.pontos == 8 && QRegularExpression(u"^ \\d+ $"_s).match(i.texto).hasMatch())
                    numeros << i.texto.trimmed();
                if (i.texto.startsWith(u"0000"_s)) numeros << i.texto;
            }
            EXPECT_EQ(itens, 175);
            EXPECT_EQ(ccspTitulo, l.ccspTitulo);
            EXPECT_EQ(ccspValor, l.ccspValor);
            EXPECT_EQ(cliente, l.cliente);
            EXPECT_EQ(numeros, (QStringList{u"1"_s, u"000017"_s, u"3"_s, u"000018"_s}))
                << "the row without its order number prints nothing and keeps its item number";
        }
    }
}

// The item number prints with a blank in place of its sign and, on the
// members whose lists print it in the runtime's number form, a blank after
// it: from item 1000 on, that blank sends the fiscal list's order number, six
// columns on, to column 6 of the next line by the column rule, while the
// repair list's, nine columns on, keeps its line. Without it both keep
// their line.
TEST_P(Variantes, TheItemNumbersBlanksFollowTheMembersPrintFormAndTheColumnRuleMovesWhatFollowsIt) {
    FlexGrid grade;
    grade.definirColunas(colunasPendencias());
    QVector<QVector<QString>> linhas;
    for (int i = 1; i <= 1000; ++i) {
        QVector<QString> l(28);
        l[1] = QString::number(i);
        linhas << l;
    }
    grade.setLinhas(linhas);
    for (const FormaDoItem &f : formasDoItem) {
        const Caso *c = nullptr;
        for (const Caso &x : casos)
            if (qstrcmp(x.membro, f.membro) == 0) c = &x;
        ASSERT_TRUE(c) << f.membro;
        for (const char *rotina : {"RELATORIO_PDCIAFISCALSAIDA_RSNF", "RELATORIO_PDCIAREPARO"}) {
            SCOPED_TRACE(std::string(f.membro) + " " + rotina);
            impressora->itens.clear();
            PedidoVariante p = pedido();
            p.grade = &grade;
            rodar(*c, rotina, p);
            const QString numero = f.brancoDepois ? u" 1000 "_s : u" 1000"_s;
            const ImpressoraGravadora::Item *item = nullptr, *os = nullptr;
            for (const auto &i : impressora->itens) {
                if (i.texto == numero && i.coluna() == 1) item = &i;
                if (i.texto == u"001000"_s) os = &i;
            }
            ASSERT_TRUE(item && os);
            const bool fiscal = qstrcmp(rotina, "RELATORIO_PDCIAFISCALSAIDA_RSNF") == 0;
            EXPECT_EQ(os->linha(), fiscal && f.brancoDepois ? item->linha() + 1 : item->linha());
            EXPECT_EQ(os->coluna(), fiscal ? 6 : 9);
        }
    }
}

// A statement that fails ends in the error report under the variant's code and name.
TEST_P(Variantes, AFailedRunIsRecordedUnderTheVariantsCodeAndName) {
    if (motor() != Motor::SQLite) GTEST_SKIP() << "a dropped table ends the case's transaction on MariaDB";
    sql("DROP TABLE fiscal_lfrelretorno");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.membro);
        const VariantePendencias *v = variantePendencias(c.perfil(), QString::fromUtf8(c.variante));
        for (const char *rotina : {"CARREGAR_GRIDPDCIA_FISCAL", "CARREGAR_GRIDPDCIA_FISCAL_DETALHADA"}) {
            const RotinaVariante *r = v->rotina(QString::fromUtf8(rotina));
            if (!r) continue;
            dlg->limpar();
            EXPECT_THROW(rodar(c, rotina, pedido()), ProgramaEncerrado);
            ASSERT_EQ(dlg->textos().size(), 2);
            EXPECT_TRUE(dlg->textos()[0].contains(QStringLiteral(" CODIGO %1 -%2#").arg(r->local, r->nome)))
                << dlg->textos()[0].toStdString();
        }
        // The grouped list's first step is the fill, whose own handler
        // records the failure under the fill's code and name.
        const RotinaVariante *carga = v->rotina(QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL"));
        if (!carga || !v->rotina(QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"))) continue;
        dlg->limpar();
        EXPECT_THROW(rodar(c, "CARREGAR_GRIDPDCIA_FISCAL_SINTETICA", pedido()), ProgramaEncerrado);
        ASSERT_EQ(dlg->textos().size(), 2);
        EXPECT_TRUE(dlg->textos()[0].contains(QStringLiteral(" CODIGO %1 -%2#").arg(carga->local, carga->nome)))
            << dlg->textos()[0].toStdString();
    }
}

// A list counts its rows in a 32-bit counter: a row past its range is a
// failure of the list, recorded under the list's code and name (a range of
// as many rows as the list has, or one fewer, stands for the counter's).
TEST_P(Variantes, ARowPastTheCountersRangeEndsTheListInItsHandler) {
    const struct {
        const char *rotina;
        QVector<ParteGrupo> grupos;
        int linhas;  // four items; three groups by the service status
    } listas[] = {{"CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", {}, 4},
                  {"CARREGAR_GRIDPDCIA_FISCAL_SINTETICA", {G::Status}, 3}};
    for (const Caso &c : casos) {
        const VariantePendencias *v = variantePendencias(c.perfil(), QString::fromUtf8(c.variante));
        for (const auto &l : listas) {
            const RotinaVariante *r = v->rotina(QString::fromUtf8(l.rotina));
            if (!r) continue;
            SCOPED_TRACE(std::string(c.membro) + " " + l.rotina);
            PedidoVariante p = pedido(7, "L");
            p.grupos = l.grupos;
            p.limite = l.linhas;
            EXPECT_EQ(rodar(c, l.rotina, p).linhas.size(), l.linhas);
            dlg->limpar();
            p.execucao = "M";
            p.limite = l.linhas - 1;
            EXPECT_THROW(rodar(c, l.rotina, p), ProgramaEncerrado);
            ASSERT_EQ(dlg->textos().size(), 2);
            EXPECT_TRUE(dlg->textos()[0].contains(QStringLiteral(" CODIGO %1 -%2#").arg(r->local, r->nome)))
                << dlg->textos()[0].toStdString();
        }
    }
}

KORV_NOS_DOIS_MOTORES(Variantes);

}  // namespace
