#pragma once
// How a screen picks an address through the postal-code screen SIS_FRMCEP
// and gets the chosen code back.
//
// A register that receives addresses implements ReceptorCep and registers
// itself once, under its display name, while it is loaded:
//
//     Receptores<ReceptorCep>::registrar(QStringLiteral("CADASTRO CLIENTE"), this);
//     // and in its destructor: Receptores<ReceptorCep>::remover(..., this);
//
// Its postal-code button then calls abrirTelaCep("CADASTRO CLIENTE-PRINCIPAL")
// (or "-ENTREGA", "-FATURA"). When the user loads a code, the screen looks the
// request name up in its request table (pedidoCep), finds the receiver by the
// table's display name, writes the code's IDcep into the hidden field of that
// address (definirIdCep) and calls the matching MOSTRAR_CEP routine, all
// before abrirTelaCep returns. A request name outside the table, or one whose
// receiver is not registered, gets nothing back, whatever is registered under
// that name: such a register takes its address by the code typed and Enter.
//
// On Enter in a postal-code box a register resolves the code itself; when
// the code is city-wide (kind 4) the client and supplier registers open the
// city pick list with abrirListaCepCidade(display name), which reads
// buscaCep(), cepDigitado() and idCep() of the receiver and on confirmation
// writes the chosen IDcep with definirIdCep(); the register then calls its
// own MOSTRAR_CEP routine.
#include "ui/registro_telas.h"

#include <QString>
#include <optional>

namespace korv {

// Which address of a register a request or a look-up is about.
enum class EnderecoCep {
    Principal,  // LBLIDcep, MOSTRAR_CEP; LBLBUSCACEP "CEP"
    Entrega,    // LBLIDcep_EE, MOSTRAR_CEP_EE; LBLBUSCACEP "CEP-ENTREGA"
    Fatura,     // LBLIDcep_EF, MOSTRAR_CEP_EF; LBLBUSCACEP "CEP-FATURA"
};

class ReceptorCep {
public:
    virtual ~ReceptorCep() = default;

    // The hidden id field of an address (LBLIDcep, LBLIDcep_EE, LBLIDcep_EF),
    // the IDcep as decimal text.
    virtual QString idCep(EnderecoCep endereco) const = 0;
    virtual void definirIdCep(EnderecoCep endereco, const QString &idCep) = 0;

    // Public routines: read the id of the matching field, read the code with
    // its address chain (lerEnderecoCep) and fill the address fields; when no
    // row has the id they set CEP_LOCALIZADO to "N".
    virtual void MOSTRAR_CEP() = 0;
    virtual void MOSTRAR_CEP_EE() {}
    virtual void MOSTRAR_CEP_EF() {}

    // Read by the city pick list: the address being looked up (the text of
    // LBLBUSCACEP: "CEP", "CEP-ENTREGA" or "CEP-FATURA") and the code typed
    // into that address's box, as the masked box holds it ("#####-###").
    virtual QString buscaCep() const { return {}; }
    virtual QString cepDigitado() const { return {}; }

    // Receivers that take the code's text instead of its id (the
    // installation wizard's code box MSKCEP).
    virtual void definirTextoCep(const QString &cep) { Q_UNUSED(cep); }
};

// The address a value of LBLBUSCACEP names; nothing for any other text.
std::optional<EnderecoCep> enderecoDaBusca(const QString &lblBuscaCep);

// One row of the request table.
struct PedidoCep {
    QString receptor;      // display name the receiver is registered under
    EnderecoCep endereco;  // field written and routine called
    bool texto = false;    // true: the code's text goes to definirTextoCep
};
// The row whose request name equals `requisicao` exactly (case and blanks
// count); nothing for a name outside the table.
std::optional<PedidoCep> pedidoCep(const QString &requisicao);

// Writes the value into the receiver's field and calls its routine for the
// address (what the load button does for a request).
void entregarCep(ReceptorCep &r, const PedidoCep &pedido, const QString &idCep, const QString &cep);

// ---- Globals of the postal-code contract -------------------------------------

// Request name of the opener; read only by the postal-code screen's load.
extern QString CHAMADOR_CEP;
// Postal code as masked-box text ("#####-###" or "_____-___").
extern QString CEP_INFORMADO;
// "N": a register's MOSTRAR_CEP found no row for its id; emptied by the
// postal-code screen.
extern QString CEP_LOCALIZADO;
// "OK": a code was saved and the screen is still open; "O": left by its exit.
extern QString RETORNO_CEP;
// "S" makes the agenda skip its own look-up; the save empties it.
extern QString CEP_CONFIRMADO;

// Address parts for screens that fill an address from globals.
struct ResultadoCep {
    QString CIDADE;
    QString ENDERECO;
    QString BAIRRO;
    QString DDD;
    QString UF;
};
extern ResultadoCep RESULTADO_CEP;

// Request name of the maintenance way.
inline const char *const CAD_CEP = "CAD.CEP";

// ---- Opening the screens -------------------------------------------------------

// Opens the postal-code screen to pick a code for the request: CHAMADOR_CEP =
// requisicao, then the screen is shown modally. The hand-back, if any, has
// happened when it returns.
void abrirTelaCep(const QString &requisicao);
// Opens the postal-code screen without naming a request: it serves the
// request name the previous opener left in CHAMADOR_CEP.
void mostrarTelaCep();
// The maintenance way of the panel's and the registers' postal-code menu
// items: CHAMADOR_CEP "CAD.CEP", TELA_PRONTA "NAO", modal show.
void abrirCadastroCep();
// The city pick list SIS_SUBFRMCEP for a register (its display name goes into
// TELA_CHAMADORA); shown modally. It serves "CADASTRO CLIENTE" and
// "CADASTRO FORNECEDOR".
void abrirListaCepCidade(const QString &nomeTela);

}  // namespace korv
