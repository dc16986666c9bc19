#pragma once
// The pending items of the receiving and repair department, as the report
// and query screens read them: the detailed list (one row per pending item
// with its service order, product, client, control and fiscal documents and
// status), the grouped view through the work table zxtemp_relderec (one row
// per group, each run keyed by its user and run), and the printed listing.
// What the screens vary (the sector column, the ordering words, the entity
// condition) is a parameter. No widget here: the screens move the values.
#include "platform/flexgrid.h"
#include "reports/common/relatorio_perfil.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <limits>
#include <optional>

namespace korv {

class Conexao;

// What one ordering word orders in each of the three statements ("" none).
struct OrdemPendencias {
    QString palavra;
    QString detalhada, carga, leitura;
};
// The ordering words of the screens so far.
const QVector<OrdemPendencias> &ordensPendencias();

struct FiltroPendencias {
    QString relatorio;       // report code: the status ceiling (45 to 48)
    QString colunaPeriodo;   // "B.DT_EM" or "A.DT_NFE"; "" no period
    QString inicio, fim;     // yyyy-mm-dd, both included
    bool entidade = false;   // an entity is chosen
    QString idtrs, crs, cmz;
    bool matrizFilial = false;  // the head office with its branches (cmz)
    QString ordem;           // ordering word
    QString colunaSetor = QStringLiteral("S.SETOR_SERVICO");
    // What a variant reads beyond these (see VariantePendencias): the date
    // basis and the period kind with the single box as typed (the range of
    // "PERIODO" in inicio and fim), the entity's kind (LBLIDcRS) and the
    // sector label (LBLSETserv).
    QString base, tipoPeriodo, valorPeriodo;
    QString idcrs, setor;
    QString produto;  // the product label (LBLCODPROD)
    QString status;   // the status label (LBLSPS)
};

// The date a basis of the period filters ("" for any other basis).
QString colunaDaBase(const QString &base);

// The 28 columns of the detailed list.
const QVector<ColunaGrade> &colunasPendencias();
// The detailed list: the grid rows of the pending items that pass the
// filter, each day count taken to `hoje`.
QVector<QVector<QString>> carregarPendencias(Conexao &c, const FiltroPendencias &f, const QDate &hoje);
// The same rows read as a stream straight into the grid's data rows (the
// grid's columns laid out before); returns how many.
qint32 carregarPendencias(Conexao &c, const FiltroPendencias &f, const QDate &hoje, FlexGrid &grade);

// Grouping levels of the grouped view.
struct NiveisAgrupamento {
    bool razao = false;   // by entity (CRS)
    bool status = false;  // by service status (the position's SPS)
};
// The columns of the grouped grid.
const QVector<ColunaGrade> &colunasGrupos();
// A new run's key for the work table, for the user `cus` on this station:
// the database server's time in 8 hexadecimal digits, 48 random bits in
// 12, and 8 of a digest of the computer's name, with points between
// ("6791a3f0.3be1c2d4a5f6.9c1f20ab"). It differs from the keys of the
// user's other runs alive at the same time, and says when and where its
// run began. The first key of a user on this station since it started
// removes the runs that were left behind (descartarExecucoesAbandonadas).
QString novaExecucao(Conexao &c, qint32 cus);
// Removes the work table's rows of the runs left behind: those that the
// user `cus` began on this station (`estacao`) before it started again,
// which no running program can hold (a user is logged in on a computer by
// one run at a time), and those of any user and station begun more than a
// day before `agora` (the server's time, seconds since 1970). Another
// user's run, and the user's run on another station, are kept while they
// are younger; keys that novaExecucao did not make are never removed.
void descartarExecucoesAbandonadas(Conexao &c, qint32 cus, const QString &estacao, qint64 agora);
// Folds the pending items into the work table under the run's key (user
// and run), in one transaction; a null level value forms its own group.
// Returns the number of groups.
qint32 agruparPendencias(Conexao &c, const FiltroPendencias &f, NiveisAgrupamento n, qint32 cus,
                         const QString &execucao);
// The fill's source: the pending items with every table joined and the
// conditions chosen, from " FROM" on, their values appended to `v`.
QString origemDosGrupos(const FiltroPendencias &f, QVariantList &v);

// The client's address chain that the grouped fills join after the client.
extern const char *const JUNCOES_ENDERECO_CLIENTE;
// The groups of a statement's rows made by the engine and written under the
// run's key in one statement, in one transaction run again whole on a lock
// conflict: `valores` are the twelve values of the work table's order
// (CODPROD, RAZAO_SOCIAL, CRS, PN_CLIENTE, NOME_PRODUTO, NR_NFE, DT_NFE,
// CCSP, SIT_ITEM, the sector, UF, SPS), each an expression of the pending item
// (A), its product (P) and client part number (P1), its client (R) and the
// client's state (UF), and its service order's position (B1); `origem` the
// statement's FROM (the pending items as A, joined to P1 and B1 among the
// others) and WHERE with `parametros`, `chave` the expressions
// whose values make a group (a null its own value, a text compared
// exactly; none: one group), `ordem` what orders the rows ("" none; ties
// broken by A.IDRNF), `setor` the work table's column of the sector value
// (cSetor or SETSERV). A group keeps its first row's values, the count of
// its rows (QTDE) and its number (ITEM) in the order of its first row. The
// run's key is new, so nothing is removed first. Returns the number of
// groups.
struct ChaveGrupo {
    QString expressao;
    bool texto = false;
};
qint32 encherGrupos(Conexao &c, qint32 cus, const QString &execucao, const QStringList &valores, const QString &origem,
                    const QVariantList &parametros, const QVector<ChaveGrupo> &chave, const QString &ordem,
                    const QString &setor = QStringLiteral("cSetor"));
// The groups of the run as grid rows, in the order of the ordering word,
// and the total of their counts.
QVector<QVector<QString>> lerGrupos(Conexao &c, qint32 cus, const QString &execucao, const QString &ordem,
                                    qint64 *total);
// The same rows read as a stream straight into the grid's data rows;
// returns how many.
qint32 lerGrupos(Conexao &c, qint32 cus, const QString &execucao, const QString &ordem, qint64 *total, FlexGrid &grade);
// Removes the run's rows.
void descartarGrupos(Conexao &c, qint32 cus, const QString &execucao);

// The printed listing of the detailed list.
LayoutListagem listagemPendencias();

// What every screen of the pending items shares: its tabs, the reports that
// search at once, the lists that process 2804 fills, the two reports whose
// date basis is fixed, the report-48 rule and the grouping boxes that count.
void telaPendencias(PerfilRelatorio &p);
// The four pending-items reports, linked to a process.
QVector<RelatorioCatalogo> relatoriosPendencias(int pse);
// The rows and names common to the copies of the pending-items screen that
// only check their choices: the six lines of the information frame, the
// routine numbers and no entity kinds.
void copiaPendencias(PerfilRelatorio &p);

// ---- Variants ---------------------------------------------------------------
// The routines that the report and query screens carry besides their
// search (detailed list, grid layouts, work-table fill, grouped list,
// printed lists) are variants of the routines above: a variant is data,
// listed in a member's profile and run by name through executarVariante.

// A part of the key of the work-table fill, in the order of the synthetic key.
enum class ParteGrupo { Razao, Produto, Nota, Setor, SitItem, Ccsp, Status };
// The synthetic key of the parts chosen ("+RAZAO+PRODUTO…+STATUS").
QString chaveSintetica(const QVector<ParteGrupo> &partes);

// What a routine of a variant does.
enum class AcaoVariante { ListaDetalhada, GradeDetalhada, Carga, ListaAgrupada, GradeAgrupada, Impressao };
struct RotinaVariante {
    QString rotina;          // the routine's name ("CARREGAR_GRIDPDCIA_FISCAL")
    AcaoVariante acao = AcaoVariante::ListaDetalhada;
    QString local;           // its error-location code ("S714168")
    QString nome;            // the name it records ("'CARREGAR_GRIDPDCIA_FISCAL")
    QString layout;          // a print: the code of its layout ("0057-RDPDREPARO")
};
// A status ceiling by report code.
struct TetoPendencias {
    QString relatorio, coluna;  // "45", "B1.SPS"
    int teto = 0;
};
// What an ordering word orders by ("" none).
struct OrdemVariante {
    QString palavra, coluna;
};
// A period kind that a variant reads, the date column it compares under
// the emission basis, and its empty box.
struct PeriodoVariante {
    QString tipo, colunaEmissao, vazio;
};
// The grouped grid of a synthetic key (matriz: -1 any scope, 0 not the head
// office with its branches, 1 that scope): the column headers after
// "ITEM", "QTDE" and, for a key beginning with "+PRODUTO", the product's three.
struct LayoutAgrupado {
    QString chave;
    int matriz = -1;
    QStringList colunas;
};
// A printed list of a variant: its layout and the lines in large type under
// the title block (the chosen entity, then the invoice).
struct ImpressaoVariante {
    LayoutListagem layout;
    bool linhaEntidade = false;
    bool linhaNota = false;
    bool notaComTraco = false;  // "-" after the number also without a date
};

struct VariantePendencias {
    QString nome;
    QVector<RotinaVariante> rotinas;
    // The columns in which the variant differs: the product's sector column
    // it joins, filters on and writes to the work table ("cSetor", the
    // company sector, or "SETSERV", the service sector), the sector's name
    // it shows ("SETOR_SERVICO" or
    // "NOME_SETOR") and the name a group keeps under the head office with
    // its branches ("" the legal name, "FANTASIA" the trade name).
    QString setorProduto = QStringLiteral("cSetor");
    QString nomeSetor = QStringLiteral("SETOR_SERVICO");
    QString nomeMatriz;
    // The fill takes the head office with its branches; an entity of kind
    // "1" or "2" (LBLIDcRS) is then taken by its own key.
    bool matrizNaCarga = false;
    bool entidadePorTipo = false;
    // The sector label filters the product's sector; the product label the
    // item's product; the fill takes the chosen entity.
    bool filtroSetor = false;
    bool filtroProduto = false;
    // The fill keeps the items whose service order's position stands at
    // the status label's status.
    bool filtroStatus = false;
    bool entidadeNaCarga = true;
    QVector<TetoPendencias> tetos;
    QVector<OrdemVariante> ordemDetalhada, ordemCarga, ordemLeitura;
    QVector<PeriodoVariante> periodos;
    // The period kinds of the fill (empty: those of the detailed list).
    QVector<PeriodoVariante> periodosCarga;
    // The key parts the fill honours, and the grouped grids by key (a key
    // not listed shows no column beyond the product's).
    QVector<ParteGrupo> partes;
    QVector<LayoutAgrupado> layouts;
    // A key that does not begin with "+PRODUTO" shows the group's name (in
    // column 6, the columns between empty); a grid of the name alone shows
    // it so under every key.
    bool nomeSemProduto = false;
    bool gradeSoNome = false;
    // The heading of the group's name ("FILIAL"; "RAZÃO SOCIAL" as the
    // pending-items screen's own grid heads it).
    QString tituloNome = QStringLiteral("FILIAL");
    // The grouped grid's layout has the report identified first
    // (IDENTIFICAR_RELATORIO), which builds the screen's grouping key.
    bool gradeIdentifica = true;
    // The grouped grid's layout titles only the group's number and its
    // quantity, over the grid as it finds it (its column count kept); the
    // grouped list then lays the grid out for the columns it writes.
    bool layoutSoItemQtde = false;
    QVector<ImpressaoVariante> impressoes;

    const RotinaVariante *rotina(const QString &nome) const;
    const ImpressaoVariante *impressao(const QString &codigo) const;
};
// The ceilings, ordering words and period kinds shared by the variants.
QVector<TetoPendencias> tetosPendencias();
QVector<PeriodoVariante> periodosTres();
QVector<PeriodoVariante> periodosSete();
// The detailed list's orders by the entity's key ("NOME") and the item's
// entry date ("EMISSÃO"), which the copies add to the shared ones.
QVector<OrdemVariante> ordensNomeEEmissao();
// The grouped grids by key of the copies of the pending-items screen.
QVector<LayoutAgrupado> layoutsAgrupados();
// The routines of the detailed and grouped lists under an error prefix
// ("S714"): 061, 062 and 168, with the names they record.
QVector<RotinaVariante> rotinasListas(const QString &prefixo, const QString &nomeDetalhada,
                                      const QString &nomeAjusteSintetico);
// The two printed lists under an error prefix, with their layouts.
QVector<RotinaVariante> rotinasImpressao(const QString &prefixo);
// Gives a routine of the variant the name it records.
void nomearRotina(VariantePendencias &v, const QString &rotina, const QString &nome);
QVector<ImpressaoVariante> impressoesPendencias();
// What the copies of the pending-items screen share: the ceilings, the
// seven key parts, the grouped grids by key, the trade name under the head
// office with its branches, the entity kind's rule of the fill, and the
// ordering words of the fill and of the grouped read ("NOME", "EMISSÃO",
// "PRODUTO", "STATUS"; "TEMPO" the work rows' order) and of the detailed
// list ("TEMPO", "PRODUTO"). Routines, sector columns and periods are the
// member's.
VariantePendencias variantePendenciasCopia(const QString &nome);
// What the administration and stock queries share: the fill keyed by
// entity and status alone, ordered by "PRODUTO" and "STATUS", and the
// grouped grid of the group's name under every key.
VariantePendencias variantePendenciasConsulta(const QString &nome);

// The texts of the screen that a printed list shows.
struct TextosImpressao {
    QString empresa;
    QString operacao;   // CMBOPCAO, in the report name block
    QString processo;   // CMBSEL
    QString relatorio;  // CMBRELATORIO
    QString chave;      // the report key
    QString ordem;      // CMBORDENAR
    QString itens;      // LBLITENSELECIONADOS
    QString base, tipoPeriodo, valorPeriodo, inicio, fim;  // as the boxes show them
    QString razao;      // LBLRAZAOSOCIAL
    QString nota, dataNota = QStringLiteral("__/__/____");  // the invoice inputs
};
// Prints the listing of a grid: title block with `titulo` in large type,
// filter and report lines, heading block on every page, one line per row,
// the footer at each break and at the end. Returns the last page number;
// `item`, when given, holds the running item number as the rows are printed.
qint32 imprimirListagemPendencias(const LayoutListagem &l, const QStringList &titulo, const TextosImpressao &t,
                                  const FlexGrid &grade, qint32 *item = nullptr);

// One run of a variant's routine: the screen's choices as values.
struct PedidoVariante {
    FiltroPendencias filtro;
    QVector<ParteGrupo> grupos;   // the key parts chosen
    bool matrizFilial = false;    // LBLTIPOCST_RS reads "MATRIZ + FILIAL"
    qint32 cus = 0;
    QString execucao;             // the run's key
    QDate hoje;
    TextosImpressao textos;
    const FlexGrid *grade = nullptr;  // what a print reads
    QString pse, prc;             // handed to TRATAR_ERRO
    // The grid the lists write their rows straight into (its columns laid
    // out before) instead of returning them.
    FlexGrid *destino = nullptr;
    // The grouping key the grouped grid is laid out by (the screen's); none:
    // the key of the parts chosen.
    std::optional<QString> chave;
    // The most rows a list counts: a further row is a failure of the list.
    qint32 limite = std::numeric_limits<qint32>::max();
};
struct ResultadoVariante {
    QVector<ColunaGrade> colunas;
    QVector<QVector<QString>> linhas;
    qint32 linhasGrade = 0;  // the rows written into the destination grid
    // Of a detailed list: the last rows (from 1) that had a PRNFE, an RMR
    // and an entry invoice's date (0: none).
    qint32 ultimaPrnfe = 0, ultimaRmr = 0, ultimaDtNfe = 0;
    qint32 grupos = 0;
    qint64 total = 0;
    qint32 paginas = 0;
};
// The variant of that name among a profile's (null when it has none).
const VariantePendencias *variantePendencias(const PerfilRelatorio &p, const QString &nome);
// The steps of a variant's routines, each failure rising to the caller: the
// detailed list; the work-table fill under the run's key (the number of
// groups); the grouped grid of a key; the grouped list read from the run's
// groups, which are then removed.
ResultadoVariante listarVariante(Conexao &c, const VariantePendencias &v, const PedidoVariante &p);
qint32 encherVariante(Conexao &c, const VariantePendencias &v, const PedidoVariante &p);
// The fill's source: the pending items with every table joined and the
// conditions chosen, from " FROM" on, their values appended to `vals`.
QString origemDaCarga(Conexao &c, const VariantePendencias &v, const PedidoVariante &p, QVariantList &vals);
QVector<ColunaGrade> gradeAgrupada(const VariantePendencias &v, const QString &chave, bool matriz);
ResultadoVariante lerVariante(Conexao &c, const VariantePendencias &v, const PedidoVariante &p);
// The printed list of a print routine of the variant from the grid, on the
// printer in use; its last page (0: the variant has no such layout).
qint32 imprimirVariante(const VariantePendencias &v, const RotinaVariante &r, const TextosImpressao &t,
                        const FlexGrid &g, qint32 *item = nullptr);
// The key the grouped grid of a run is laid out by.
QString chaveDoPedido(const PedidoVariante &p);
// The routine of a variant that does `acao` (null when it has none).
const RotinaVariante *rotinaDaAcao(const VariantePendencias &v, AcaoVariante acao);
// Runs a routine of a member's variant; a failure records the routine's
// code and name and ends in TRATAR_ERRO. The grouped list fills the work
// table under the run's key, reads it back and removes the run's rows.
ResultadoVariante executarVariante(Conexao &c, const PerfilRelatorio &p, const QString &variante,
                                   const QString &rotina, const PedidoVariante &pedido);

}  // namespace korv
