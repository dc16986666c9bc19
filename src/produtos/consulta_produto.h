#pragma once
// The product lookup as a picker: what a calling screen hands over when it
// opens the lookup, the set-up that the lookup takes from it, and the
// hand-back of the chosen product.
//
// A calling screen opens the lookup with abrirConsultaProduto(), giving its
// display name (what it shows in LBLFORMULARIO) and the state of its own
// commerce option and stock kind. The lookup looks the display name up in
// its table of callers (preparoDoChamador) for the operation text, stock
// kind, product class and lock.
//
// A screen that receives the chosen product implements ReceptorProduto and
// registers itself under its class name while it is loaded:
//
//     Receptores<ReceptorProduto>::registrar(u"SIS_FRMRELATORIO_CADASTRO_ESTOQUE"_s, this);
//     // and when it unloads: Receptores<ReceptorProduto>::remover(..., this);
//
// On "Confirmar" the lookup finds the hand-back row of its operation text
// (devolucaoDaOperacao), which names the receiving screen's class and what it
// receives, and hands the product to the receiver registered under that
// class. An operation without a row, or a receiving screen that is not
// loaded, gets nothing.
#include "ui/registro_telas.h"

#include <QFlags>
#include <QString>
#include <optional>

namespace korv {

// ---------------------------------------------------------------------------
// The caller and its set-up

// What the calling screen hands over.
struct ChamadorProduto {
    QString telaChamadora;  // the caller's display name, compared exactly
    bool comercio = true;   // the caller's option "COMERCIO" is chosen
    QString te;             // the caller's stock kind (its LBLTE), read by a few rows
};

// The set-up of the lookup for one caller.
struct PedidoConsultaProduto {
    // Operation text (LBLOPERACAO); nothing when the row leaves it as it is.
    std::optional<QString> operacao;
    QString te = QStringLiteral("1");   // stock kind (LBLTE); "TP" every kind
    std::optional<bool> comercio;       // product class; nothing: left as it is
    bool travado = false;               // the class cannot be changed
};

// The set-up for a caller; nothing when its display name has no row (the
// lookup then searches commerce products of stock kind 1, with no operation).
std::optional<PedidoConsultaProduto> preparoDoChamador(const ChamadorProduto &c);
// The display names of the table, in the order they are compared.
QStringList telasComPreparo();

// ---------------------------------------------------------------------------
// The hand-back

// The chosen product, as the lookup shows it.
struct ProdutoEscolhido {
    QString codprod;    // LBLCODPROD
    QString codigo;     // LBLCODIGO
    QString produto;    // LBLPRODUTO
    QString pncliente;  // LBLPNCLIENTE
    QString qtdAtual;   // LBLQTD_ATUAL
    QString cpartn;     // LBLcPARTN
    QString ncm, ucom, utrib, situacao, spe;  // LBLNCM, LBLuCOM, LBLuTRIB, LBLSTATUS_SITPECA, LBLSPE
};

// What a hand-back row writes into its receiving screen, in this order.
enum class Escrita : quint32 {
    Codigo = 1u << 0,            // LBLCODIGO
    Codprod = 1u << 1,           // LBLCODPROD
    Produto = 1u << 2,           // LBLPRODUTO
    PnCliente = 1u << 3,         // LBLPNCLIENTE
    CPartn = 1u << 4,            // LBLcPARTN
    Quantidade = 1u << 5,        // LBLQTDE from the current quantity
    DadosFiscais = 1u << 6,      // NCM and the commercial and tax units
    OcultarProduto = 1u << 7,    // frame FRAPRODUTO hidden
    MostrarSelecionado = 1u << 8,  // frame FRAPRODUTO_SELECIONADO shown
    MostrarPesquisar = 1u << 9,  // button BTPESQUISAR shown
    MostrarCarregar = 1u << 10,  // button BTCARREGARPRODUTO shown
    MostrarSalvar = 1u << 11,    // button BtSalvar shown
    MostrarFamilia = 1u << 12,   // frame FRAFAMILIA shown
    BlocoServico = 1u << 13,     // the labels go to the second product block (_SERV)
    CodigoNoTitulo = 1u << 14,   // the product code into the screen's caption
    CodigoNaPesquisa = 1u << 15, // the product code into TXTCODPECA, option OPTBUSCA_CODIGO
    ModoAlterar = 1u << 16,      // the screen's mode word "ALTERAR"
    Situacao = 1u << 17,         // LBLSTATUS_SITPECA, the status text
    CodigoSituacao = 1u << 18,   // LBLSPE, the status code
};
Q_DECLARE_FLAGS(Escritas, Escrita)
Q_DECLARE_OPERATORS_FOR_FLAGS(Escritas)

// One hand-back row.
struct DevolucaoProduto {
    QString chave;      // the operation text (or the context) that selects the row
    bool porContexto = false;  // compared with TELA_CHAMADORA instead of the operation
    QString receptor;   // class name of the receiving screen; "" when it is not in this program
    Escritas escritas;
    QString rotina;     // public routine of the receiver called after the writes ("" none)
};

// The row of an operation text (or of the caller's context), compared
// exactly; nothing when no row matches.
std::optional<DevolucaoProduto> devolucaoDaOperacao(const QString &operacao, const QString &telaChamadora);
// Every row, in table order.
const QList<DevolucaoProduto> &tabelaDevolucao();

// A screen that receives the chosen product.
class ReceptorProduto {
public:
    virtual ~ReceptorProduto() = default;
    // The product and the row's writes; the receiver writes what the row
    // names, in its order, then runs the row's routine.
    virtual void receberProduto(const ProdutoEscolhido &p, const DevolucaoProduto &linha) = 0;
};

// Opens the lookup modally for the caller (its display name also goes into
// TELA_CHAMADORA). Returns when the lookup has closed.
void abrirConsultaProduto(const ChamadorProduto &c);

}  // namespace korv
