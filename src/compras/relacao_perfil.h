#pragma once
// The purchasing relation screens as data: a relation is a pair of codes
// picked from two or three lists (supplier and category, supplier and
// brand of a manufacturer, distributor and category, supplier and
// distributor), stored in its own table with the stamps of its entry, and
// found again through a search list. One profile per screen gives its
// identity, tables, lists, captions, messages, processes and error codes.
#include "platform/flexgrid.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <QVector>

namespace korv {

// One list of the relation frame and the party it picks.
struct MembroRelacao {
    QString combo;          // the list ("CMBRAZAOSOCIAL")
    QString titulo;         // its caption ("FORNECEDOR")
    QString rotuloCodigo;   // the code box beside it ("LBLCRS")
    QString tabela;         // the party's table ("SIS_RS_FORNECEDOR")
    QString colunaNome;     // its name column ("RAZAO_SOCIAL")
    QString colunaCodigo;   // its code column ("CRS")
    QString colunaRelacao;  // the relation table's column of the code ("cFOR")
    QString mensagemVazio;  // the check's message when the list is empty
    // In the relation view: the expressions of the party's code and name.
    QString exprCodigo, exprNome;
    // The list is filled from the pick of another list (the brands of the
    // manufacturer picked), not when the frame opens; -1: filled at once.
    int filtradoPor = -1;
    // Part of the pair that must be unique.
    bool noPar = true;
    // The clearing of the screen leaves the list's text and code as they were.
    bool mantidoAoLimpar = false;
};

// The supplier-category screen's search lists parties, not relations: the
// suppliers or categories whose name contains the text; a party picked
// shows the relations it takes part in (a cross list), and a relation
// picked there is shown in the relation frame.
struct ListaCruzada {
    QString sqlPartes;                  // code and name of the matching parties (one "LIKE ?")
    QVector<ColunaGrade> colunasPartes; // the search list's layout
    int membro = 0;                     // the party's list in the relation frame
    QString quadro, grade, aba, legenda, titulo;  // frame, grid, tab, frame caption, heading
    QString rotuloCodigo, rotuloNome;   // labels of the party picked ("" code: the member's code box, none shown in the frame)
    QVector<ColunaGrade> colunas;       // the cross list (expressions on the relation view)
    QString semRelacao;                 // message (followed by the party's name) when it has none
};

// A kind of search: the text of the search-kind box and what it filters.
struct TipoPesquisa {
    QString texto;       // "FORNECEDOR"
    QString exprNome;    // the relation view's name searched ("C.RAZAO_SOCIAL")
    ListaCruzada cruzada;  // used when the profile lists parties
};

struct PerfilRelacao {
    QString classe;        // class name, opened by it from the menus
    int cfs = 0;           // form number
    QString nomeTela;      // display name (TELA_ATUAL, LBLFORMULARIO)
    QString legenda;       // window caption
    QString legendaQuadro; // caption of the relation frame
    QString quadro = QStringLiteral("FRACADSTRO");  // the relation frame's name
    QString abaDados;      // caption of the relation frame's tab ("": no tab strip)
    QVector<QString> abasCruzadas;  // further tabs between the data tab and "Resultado"
    bool listasEmNegrito = false;   // the lists in 12-point bold type
    bool abreNoResultado = false;   // the strip opens on "Resultado" (false: on its first tab)

    // Relation table.
    QString tabela, colunaChave, rotuloChave;
    QString visao;         // FROM ... of the relation view, relation aliased A
    QVector<MembroRelacao> membros;
    QVector<int> ordemConsiste;  // the lists in the order the check reports them
    QVector<int> ordemGravacao;  // the code columns of the insert, in order
    int membroExclusao = 1;      // the code that the delete names beside the key
    int membroSalvar = 1;        // the pick of this list shows the save button
    QString rotinaGravar;        // the insert's routine name
    QString perguntaExclusao;
    QString dicaExcluir;         // tooltip of the delete button ("" none)
    // Object names of the help and exit buttons.
    QString nomeAjuda = QStringLiteral("BTAJUDA"), nomeSair = QStringLiteral("BTSAIR");

    // Processes of the operations.
    qint32 pseIncluir = 0, pseConsultar = 0, pseReparar = 0;
    // One search mode ("INFORMAR") for every operation but the include.
    bool umModoPesquisa = false;

    // Search.
    QVector<TipoPesquisa> pesquisas;
    int pesquisaInicial = 0;
    bool listaPartes = false;             // the search lists parties (ListaCruzada)
    QVector<ColunaGrade> colunasResultado;  // the relation list (expressions on the view)

    // Help texts, by mode ("" keeps the text the help line had).
    QString ajudaConsultar, ajudaReparar, ajudaSelReparar;

    // The brand list of the older screen: every brand of the manufacturer,
    // in the database's order, and a message when it has none.
    bool marcasSemFiltro = false;
    // The older screen: its print list, and its identity read once, at its load.
    bool impressao = false;
    // The start mode's lists fill the operations from the catalogue again,
    // after the identity did (an empty catalogue is told twice).
    bool operacoesDeNovoNoInicio = false;
    // The help button opens the help hub (false: it has no handler).
    bool ajuda = true;
    // The codes of the parties picked are held out of sight (false: shown
    // beside their lists).
    bool codigosOcultos = false;
    // The search frame offers "LIMPAR PESQUISA" (false: its frame has none).
    bool limparPesquisa = true;

    // Error-location codes: prefix and digits of the routine number
    // ("P-0367-" and 5, or "P38" and 3), the number of every routine and
    // the names recorded where they differ from the routine's.
    QString prefixoErro;
    int digitosErro = 5;
    QHash<QString, int> rotinas;
    QHash<QString, QString> nomesRecordados;

    QString local(const QString &rotina) const {
        return prefixoErro + QStringLiteral("%1").arg(rotinas.value(rotina, 0), digitosErro, 10, QLatin1Char('0'));
    }
    QString nomeRecordado(const QString &rotina) const { return nomesRecordados.value(rotina, rotina); }

    // The relation search matches the text anywhere in the name, whichever
    // match option the search frame shows.
    bool pesquisaSempreContem = false;
};

// The profiles, by screen.
const PerfilRelacao &perfilFornecedorCategoria();       // COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELCATEG (367)
const PerfilRelacao &perfilFornecedorMarca();           // COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELFABRMARCA (368)
const PerfilRelacao &perfilFornecedorMarcaImpressao();  // COMPRA_FRMCADASTRO_RELFORFABRMARCA (the older 368)
const PerfilRelacao &perfilDistribuidorCategoria();     // COMPRA_FRMCADASTRO_DISTRIBUIDOR_RELCATEG (369)
const PerfilRelacao &perfilFornecedorDistribuidor();    // COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELDISTR (371)

// Message of a pair already stored.
inline const char *const RELACAO_JA_EXISTE = "POR FAVOR VERIFICAR JA EXISTE ESTA RELACAO  CADASTRADA !";

}  // namespace korv
