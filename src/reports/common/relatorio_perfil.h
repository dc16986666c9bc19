#pragma once
// The report and query screens as data: one profile per screen gives its
// identity, error codes, layout, the lists its view options fill, the
// checks before a search, what a search does, its printed listing and its
// catalogue rows. The screen (TelaRelatorio) runs every member from it.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

namespace korv {

struct VariantePendencias;

// A period kind of the period frame: the text of the kind box, the inputs
// it shows, how its inputs are checked and how it becomes a date range.
struct TipoPeriodo {
    // The single masked box, the start and end boxes, or the number of a
    // part of the year (CMBPB) with its year (CMBANO).
    enum class Forma { Dia, MesAno, Intervalo, Caixa, SubAno };
    // The validator that a filled single box goes to.
    enum class Validador { Nenhum, Data, MesAno, DiaMes, DiaAno, Ano };
    QString texto;         // "DIA/MES/ANO"
    Forma forma = Forma::Dia;
    QString legenda;       // caption beside the single box ("DATA(DIA)")
    QString mascara;       // mask of the single box ("##/##/####")
    QString vazio;         // the box nobody typed into ("__/__/____")
    QString mensagemVazio; // the check's message for an empty box (or part)
    // Of the range: the message for an empty last day; of a part of the
    // year: the message for an empty year.
    QString mensagemFimVazio;
    Validador validador = Validador::Data;
    int partes = 0;            // parts of the year offered ("1" to partes)
    bool focoNoAno = false;    // an empty year puts the focus in CMBANO (else CMBPB)
};
// The fourteen kinds that the period frame knows.
const QVector<TipoPeriodo> &tiposPeriodo();
// The kind of that text among the fourteen (null for another text).
const TipoPeriodo *tipoPeriodoDe(const QString &texto);
// The three kinds that the filter choice offers: "DIA/MES/ANO", "MES/ANO"
// and "PERIODO".
const QVector<TipoPeriodo> &periodosPadrao();

// What the view options put into the search tab's lists, for the process
// and report codes named (empty: any).
struct PresetVisao {
    QString pse;              // "" any process
    QStringList relatorios;   // "" any report code
    QStringList filtros;      // date bases ("EMISSÃO", "NF ENTRADA")
    QStringList grids;        // grid kinds ("NORMAL")
    QStringList variantes;    // report variants ("PADRÃO", "SAIDA")
    QStringList ordenacoes;   // ordering words
    QString ordemInicial;     // text of the ordering box
    // The view the preset belongs to (both by default).
    enum class Modo { Ambos, Analitico, Sintetico };
    Modo modo = Modo::Ambos;
};

// A place in twips within its container: left, top, width and height.
struct Lugar {
    int esquerda = 0, topo = 0, largura = 0, altura = 0;
};

// A page of the tab strip beyond the search page: one frame, or an inner
// tab strip with a frame per inner tab. Members lay their controls out in
// the frames, which the screen finds by name.
struct SubpaginaRelatorio {
    QString legenda, quadro;
};
struct PaginaRelatorio {
    QString legenda;
    QString quadro;                         // the page's frame ("" with inner tabs)
    QString abas;                           // name of the inner tab strip ("" none)
    QVector<SubpaginaRelatorio> subpaginas; // the inner tabs and their frames
    QString pse;                            // shown only for this process ("" any)
    bool oculta = false;                    // never shown (its controls exist, nothing shows them)
    // The frame's (or the inner tab strip's) place on a page drawn in twips,
    // under the row of tabs (no width: it fills the page's layout).
    Lugar lugar = {};
};

// A grouping check box of the grouping page.
struct GrupoAgrupamento {
    QString nome, legenda;
};

// A report whose date basis is fixed to one entry and locked.
struct BaseFixa {
    QString pse;            // process that must match ("" any)
    QString pseDiferente;   // process that must not match ("" none)
    QString operacao;       // operation text that must match ("" any)
    QString relatorio;      // report name
    QString base;           // the single basis ("DATA EMISSÃO")
};

// One column of a printed listing: heading at its tab, value of a grid
// column at its own tab, cut to a number of characters.
struct ColunaListagem {
    enum class Valor { Texto, Item, Numero6 };
    int tabTitulo = 0;
    QString titulo;
    int tabValor = 0;
    int coluna = 0;      // grid column (unused for Item)
    int limite = 0;      // first characters only (0: whole)
    Valor valor = Valor::Texto;
};

// The landscape listing of the result grid.
struct LayoutListagem {
    QVector<ColunaListagem> colunas;
    int colunaObrigatoria = 1;   // a row whose cell here is empty is not printed
    bool linhaEntidadeSempre = true;  // the entity line also without an entity
    QString codigo;              // footer title ("0051-RDPDFISCALRSNF")
    QString versao = QStringLiteral("1.01");
    int limiteLinhas = 53;
    int fonteCorpo = 8;          // points of the report line, heads and rows
    // The page's budget counts the lines a row takes beyond its first (a
    // value running past the next column's place); off, it counts grid rows.
    bool contaLinhasQuebradas = true;
    // The item number printed as a number is printed: a blank for its sign
    // and one after it (off: the blank for its sign only).
    bool itemComoNumero = false;
    // The report line begins with "    Relatorio .: ", the operation after
    // it (off: the operation, then "    Relatorio .: ").
    bool rotuloAntesDaOperacao = false;
};

// The search page as the screen draws it: the search frame (11415 by 5295
// twips) with its frames at their places, in twips. The period frame, the
// report options, the caption and box beside the period frame, the address
// frame, the name search and a member's panels stand where the member draws
// them; the picker and the user frames stand where every member draws them.
// Off, the page is laid out in rows (the members whose page holds panels of
// their own that they do not place) and scrolls when it is taller than its
// tab.
struct FormaPesquisa {
    bool emTwips = true;
    Lugar datas{120, 2520, 6015, 975};
    Lugar relatorio{120, 3600, 4935, 1455};
    Lugar rotuloRegiao{6360, 2880, 1935, 255};
    Lugar regiao{6360, 3120, 1935, 315};
    Lugar endereco{120, 1560, 11175, 975};
    int esquerdaCidade = 1080;  // the city list's left edge in the address frame
    // The name-search frame (FRAGRID) and the member's panels (width 0:
    // not on the page).
    Lugar nome{};
    Lugar topo{};
    // The height of the date basis's caption in the period frame.
    int alturaFiltrar = 315;
    // The result grid's place in the result frame, its counters under it
    // (width 0: the grid fills the frame above its counters).
    Lugar grade{};
    // The count's and the total's places in the result frame (width 0: in
    // a row under the grid).
    Lugar contagem{};
    Lugar total{};
    // The result frame's place on its page, as the search frame's: 360
    // twips down is the top under the row of tabs (width 0: the frame fills
    // the page).
    Lugar resultado{};
    // The grouping frame's left edge on its page, in twips from the tab
    // strip's.
    int esquerdaAgrupamento = 120;
};
// The query screens' search page: the period frame and the report options
// lower and wider than the report screens' and the date basis's caption as
// high as the period kind's (the options laid out side by
// side, `opcoesLadoALado`).
FormaPesquisa formaConsulta();

// A button of a member beyond the six of the bar.
struct BotaoExtra {
    QString nome, legenda;
};

// A report of the catalogue and the process it is linked to.
struct RelatorioCatalogo {
    int crel = 0;
    QString nome;
    int pse = 0;
};

struct PerfilRelatorio {
    // Identity.
    QString classe;        // class name; the panel opens it by this name
    QString legenda;       // window caption
    QString tituloDados;   // heading of the information frame
    QStringList linhasDados;  // its numbered lines
    // The ruled line Line1 stands in the information frame, under its
    // heading (and goes with the frame), instead of under the button row.
    bool linhaNosDados = false;
    QString nomeTela;      // display name (TELA_ATUAL, LBLFORMULARIO)
    // The help line of the start mode.
    QString ajudaInicio = QString::fromUtf8("RELATORIO CADASTRO RAZAO - SELECIONE UMA DAS OPÇOES DE RELATORIO");
    int cfs = 0;           // form number

    // Error codes: prefix and digits of the routine number ("S720" and 3,
    // "S-0712-" and 5), the number of each routine, the full codes of the
    // routines that depart from the prefix, and recorded names that differ
    // from the routine's.
    QString prefixoErro;
    int digitosErro = 3;
    QHash<QString, int> rotinas;
    QHash<QString, QString> locaisFixos;
    QHash<QString, QString> nomesRecordados;

    // A choice in the operation combo: the process number is looked up and
    // the report list offered. Off, the combo has no handler: the screen
    // keeps no process number and stays in its start mode.
    bool tratarOperacao = true;
    // The help button opens the help hub. Off, the screen has no handler
    // for it: the button shows in every mode and a click does nothing.
    bool ajuda = true;

    // Layout: the tab captions (search, grouping, result) and whether the
    // report mode shows the grouping page at once.
    QStringList abas;
    int paginaAgrupamento = 1;
    int paginaResultado = 2;
    bool agrupamentoAoEntrar = true;
    // The analytic option hides the grouping page and frame; the synthetic
    // option refills the lists as the analytic one does.
    bool analiticoEscondeAgrupamento = false;
    // The result page's counters (the count and the total) are drawn
    // visible with their captions; off, both wait hidden for a loader.
    bool contadoresVisiveis = false;
    // The result grid's own type face in points, MS Sans Serif (0: the
    // screen's).
    double pontosGrade = 0;
    // The element numbers of the label array `LBL` where the screen's
    // design names its captionless-named labels so, by the label's part:
    // "Grid", "ESTADO.:", "CIDADE.:", "BAIRRO.:", "LOGRADOURO.:", "titulo"
    // (the information frame's heading) and "linha1" onwards (its lines).
    // A label whose part is not listed keeps no name. "filtrar" and
    // "ordenar", the date basis's and the ordering's captions, name the
    // labels otherwise named LBLMFILTRAR and LBLMORDENAR.
    QHash<QString, int> elementosLBL;
    // The page whose tab the two views hide and show, when it is not the
    // grouping page (which then shows with the report mode): the report
    // mode shows its frames and leaves its tab to the views.
    int paginaDasVisoes = -1;
    int paginaVisoes() const { return paginaDasVisoes < 0 ? paginaAgrupamento : paginaDasVisoes; }
    // The report mode shows the result page (empty until a load), and a
    // change of the filters hides this page instead (-1: the result page).
    bool resultadoAoEntrar = false;
    int paginaDaAtualizacao = -1;
    bool sinteticoRefazListas = true;
    // The user's click on a view option keeps what was chosen in a list that
    // it would fill again with the same items (the date basis with its
    // period, the grid kind, the variant, the ordering): the other view
    // searches the same items.
    bool visaoMantemEscolhas = false;
    bool pesquisaPorNome = false;   // the name-search frame (FRAGRID)
    bool cascataEndereco = false;   // the address combos act
    QVector<BotaoExtra> botoesExtras;   // at the left end of the button bar
    // The bar's buttons as squares of barraLado twips with a picture over
    // the caption, one every barraPasso twips: the six of every member from
    // barraEsquerda twips from the window's left edge, a member's own from
    // the left end (barraLado 0: buttons of the kit's size, the six at the
    // right end).
    int barraEsquerda = 5400, barraPasso = 1080, barraLado = 1000;
    // The procedure's name shows over the operation list (off: it stays
    // among the option frame's hidden labels).
    bool selecaoVisivel = true;
    // The exit button's object name on the member's screen.
    QString nomeSair = QStringLiteral("BtSair");
    // The tab strip's left edge, in twips from the window's (0: where the
    // window's margin puts it, with the frames above it).
    int esquerdaAbas = 0;
    // The pages between the search page and the grouping page, and the name
    // of the search page's frame.
    QVector<PaginaRelatorio> paginasExtras;
    QString quadroPesquisa = QStringLiteral("FRAPESQUISA_FISCAL");
    // Where the search page's frames stand.
    FormaPesquisa forma;
    // The entity picker, user, address and region frames of the search page.
    bool seletorEntidade = true;
    // The grouping check boxes, top to bottom (empty: the template's six).
    QVector<GrupoAgrupamento> grupos;

    // Entity picker: the kinds offered on entering the report mode (a
    // member may offer its own through a hook), and whether the kind sets
    // the entity type at once.
    QStringList tiposRazao;
    bool tipoDefineIdtRS = false;

    // Search button: shown at once for these report codes (empty list and
    // `pesquisarSempre`: for every report).
    QStringList pesquisaImediata;
    bool pesquisarSempre = false;

    // View options and the fixed bases of particular reports.
    QVector<PresetVisao> visoes;
    QVector<BaseFixa> basesFixas;
    // The kinds the filter choice offers; a kind outside them that the
    // kind box holds is still handled as the fourteen give it.
    QVector<TipoPeriodo> periodos = periodosPadrao();
    // The filter choice lists the kinds again and leaves the kind box's text
    // as it was (else no kind is chosen: no text and no item selected).
    bool filtroMantemTipo = false;

    // Check before a search: the report-48 rule of a process, and the
    // grouping boxes that count for the synthetic view.
    QString pseRegra48;
    // The report-48 rule asks only for an entity (no variant or period check).
    bool regra48SoEntidade = false;
    // The report-48 rule asks for the product of the screen's product block
    // (its LBLCODPROD) instead of an entity, with no variant or period check.
    bool regra48Produto = false;
    QStringList gruposContados;
    // Grouping key: computed only by members with a grouped view.
    bool chaveAgrupamento = true;
    // The report key names a service sector held in LBLSETserv ("+SETOR").
    bool chaveSetor = false;
    // The entity grouping box warns and unticks itself when it loses the
    // focus with an entity chosen.
    bool avisoAgrupamentoRazao = true;

    // Search: validate only, or run the member's loader.
    bool validaApenas = false;
    // What a search that finds nothing shows: the text, and whether it is a
    // plain box (no icon, no title of its own) instead of the titled warning.
    QString nadaLocalizado = QString::fromUtf8("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !");
    bool nadaLocalizadoSimples = false;

    // Print and export.
    LayoutListagem listagem;
    QString pseImpressao;  // the listing prints only under this process ("" any)
    QString tituloExportacao = QStringLiteral("RELATORIO DEREC");
    // An export that could not write its workbook hides the button as a
    // completed one does; false: the button stays for another try.
    bool exportacaoFalhaEsconde = true;

    // Catalogue rows seeded for the member: its procedure, processes and reports.
    QString procedimento;
    QVector<QPair<int, QString>> processos;
    QVector<RelatorioCatalogo> relatorios;

    // Query screens of two pages (search and result): no grouping page, and
    // the report-options frame with its view handlers may stay off.
    bool duasPaginas = false;
    bool opcoesRelatorio = true;
    // Whether the branch selector hands its choice back to this screen.
    bool recebeFilial = true;
    // Captions of the member's own, by object name (frames, labels, options).
    QHash<QString, QString> legendas;
    // The analytic option hides the grouping frame (its page stays); the
    // synthetic option leaves the current page as it is.
    bool analiticoEscondeQuadro = false;
    bool sinteticoMudaPagina = true;
    // A click on the period kind's caption ("OPÇÃO DE FILTRO") clears the
    // kind and hides its inputs (LBLMSELFILTRO_Click).
    bool limparPeriodoNoRotulo = false;
    // A click on the sector caption (LBLMSETSERV) clears the sector label
    // LBLSETserv (LBLMSETSERV_Click). Off, the caption handles no click.
    bool limparSetorNoRotulo = true;

    // The routines the screen carries that no control starts: variants of
    // the pending-items module, run by name (executarVariante).
    QVector<std::shared_ptr<const VariantePendencias>> variantes;
    // A part of the year given without its year puts the focus in CMBANO
    // for every kind (else where the kind puts it).
    bool anoVazioFocaAno = false;

    // The combo beside LBLMSETSERV is the status choice (CMBSTATUS, caption
    // "STATUS") instead of the region box: a choice unticks and hides the
    // status grouping box and refreshes the search (CMBSTATUS_Click).
    bool comboStatus = false;

    // The entity picker runs its routines: the kind and name choices, a
    // click on "TIPO RS :" and on the chosen name. Off, its frame shows but
    // nothing on it acts (the member has none of those routines).
    bool seletorAtivo = true;
    // A view chosen by the user asks for a new search (the search button
    // shows, print, export and the result page go). Off, the view options
    // leave the search button as it was.
    bool visaoPedePesquisa = true;
    // The order in which Tab walks the screen's controls, by object name;
    // the first of them on view takes the focus when the screen opens
    // (empty: the order in which the controls are made).
    QStringList ordemFoco;
    // The part-of-the-year and year lists (CMBPB, CMBANO) stand empty in the
    // period frame until the first choice of a date basis or a period kind
    // hides them (else hidden from the start).
    bool parteAnoAteEscolha = false;
    // The same for the three date boxes (MSKDATA, MSKDATAINICIO, MSKDATAFIM),
    // shown empty without their captions until that first choice.
    bool datasAteEscolha = false;
    // The start mode's clearing is empty: it clears nothing at all (else it
    // empties only the entity choice: the name and kind texts, LBLCMZ,
    // LBLCRS, LBLTIPOCST_RS, and LBLNIVELATUAL, which nothing writes; the
    // chosen name's label, the entity grouping box and the address labels
    // stay as they were).
    bool limpezaVazia = false;
    // The name list filled again for a kind (a kind picked, or the kinds laid
    // out afresh by a new report) ends the entity chosen before: its key,
    // scope and shown name go, and the entity grouping box is offered again.
    // Off, the chosen entity's labels stay until the next lookup or clear.
    bool tipoEncerraEscolha = false;
    // The search page holds the user, address and region frames beside the
    // entity picker (off: the picker, the period and the report options only).
    bool quadrosUsuarioEndereco = true;
    // The report-options frame as the query screens lay it out: the two
    // views side by side, the variant list under them and "Grid" with its
    // list below it, the ordering list under its caption on the right (no
    // caption beside the variant list).
    bool opcoesLadoALado = false;
    // In the report screens' arrangement, the ordering list under its
    // caption on the left, the variant list and the grid kind on the right.
    bool ordemSobLegenda = false;
    // The name of the period kind's caption (the query screens name it
    // LBLMSELFILTRO).
    QString nomeSelFiltro = QStringLiteral("LBLMSEL");

    // The load's handler stores neither a code nor a name of its own on any
    // member, unless a member's table gives it one.
    static bool carga(const QString &rotina) { return rotina == QLatin1String("Form_Load"); }
    QString local(const QString &rotina) const {
        if (locaisFixos.contains(rotina)) return locaisFixos.value(rotina);
        if (carga(rotina) && !rotinas.contains(rotina)) return QString();
        return prefixoErro + QStringLiteral("%1").arg(rotinas.value(rotina, 0), digitosErro, 10, QLatin1Char('0'));
    }
    bool conhece(const QString &rotina) const {
        return rotinas.contains(rotina) || locaisFixos.contains(rotina) || carga(rotina);
    }
    QString nomeRecordado(const QString &rotina) const {
        return nomesRecordados.value(rotina, carga(rotina) && !rotinas.contains(rotina) ? QString() : rotina);
    }
};

// The routine numbers that every member of the report screen shares.
QHash<QString, int> rotinasPadrao();

// The result page and label array that the commerce, purchasing and SGI
// report screens share: the grid at 120, 360 with the count and the total
// above it, and the element numbers of `LBL` (the address frame's and grid
// kind's captions, the start page's title and its six lines).
void resultadoEElementosDoCadastro(PerfilRelatorio &p);

class Conexao;
// The member's rows of the process catalogue, added when missing: its form,
// procedure and processes, its reports and their links to the processes.
void semearCatalogoRelatorio(Conexao &c, const PerfilRelatorio &p);

}  // namespace korv
