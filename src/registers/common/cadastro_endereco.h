#pragma once
// The address block of a register: postal-code box and button, the address
// read from the postal-code chain, number and complement, and (delivery,
// billing, pickup) the CNPJ and state registration of that establishment.
// A register holds one block per address of its address model.
#include "address/receptor_cep.h"
#include "registers/common/limpeza.h"
#include "platform/maskedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace korv {

class Recordset;
struct EnderecoRegistro;

class BlocoEndereco : public QWidget {
    Q_OBJECT
public:
    enum class Tipo { Principal, Entrega, Fatura };
    // `sufixo` names the controls ("" main, "_EE" delivery, "_EF" billing);
    // `chamador` is the caller string handed to the postal-code screen.
    // `textoLivre`: the address is typed (ZIP code, street, district, city
    // and a country from the list), with no postal-code box or chain.
    BlocoEndereco(Tipo tipo, const QString &chamador, QWidget *parent = nullptr, bool textoLivre = false);

    Tipo tipo() const { return m_tipo; }
    QString sufixo() const;
    QString palavraBusca() const;  // "CEP", "CEP-ENTREGA", "CEP-FATURA"

    MaskEdBox *MSKCEP;
    QPushButton *BTCEP;
    QGroupBox *FRA_CAD;    // the address shown
    QGroupBox *FRA_AJUDA;  // the help text, in the same place
    QGroupBox *FRACONDOMINIO = nullptr;  // the main address's condominium, never shown
    QLabel *LBLPAIS, *LBLESTADO, *LBLUF, *LBLCIDADE, *LBLBAIRRO, *LBLREGIAOCIDADE, *LBLENDERECO;
    QLineEdit *TXTNUMERO;
    QComboBox *CMBCOMPLEMENTO;
    QLineEdit *TXTCOMPLEMENTO;
    // Delivery and billing: establishment documents.
    MaskEdBox *MSKCNPJ = nullptr;
    QLineEdit *TXTIE = nullptr;
    QRadioButton *OPTIE = nullptr, *OPTISENTO = nullptr;
    // A free-text address: its boxes and the country list.
    QLineEdit *TXTZIPCODE = nullptr, *TXTENDERECO = nullptr, *TXTBAIRRO = nullptr, *TXTCIDADE = nullptr;
    QComboBox *CMBPAIS = nullptr;
    bool textoLivre() const { return CMBPAIS != nullptr; }

    // Hidden codes.
    QString LBLIDcep, LBLCPAIS, LBLCUF, LBLCMUN, LBLcBAIRRO, LBLcRegiao, LBLCLG, LBLCCE;
    // The city's and the country's codes as labels beside their names, and
    // the state's and the street kind's, hidden unless the register shows
    // them (mostrarCodigos).
    QLabel *LBLCMUNV = nullptr, *LBLCPAISV = nullptr, *LBLCUFV = nullptr, *LBLCLGV = nullptr;
    // Shows the city's and the country's code labels, and with `ufELogradouro`
    // the state's and the street kind's too.
    void mostrarCodigos(bool visiveis, bool ufELogradouro = false);
    // Writes the two codes into their labels.
    void codigosNosRotulos();

    // Shows the address of the id in LBLIDcep (MOSTRAR_CEP). False when
    // the id has no postal-code row.
    bool MOSTRAR_CEP();
    // Enter in the postal-code box: local lookup, import, city-wide pick list, display.
    void enterCep();
    // The display of the Enter road, under the register's code for it.
    bool mostrarComSeuLocal();
    // The CEP button: opens the postal-code screen for this address.
    void BTCEP_Click();
    void CMBCOMPLEMENTO_Click();
    // Before a save: a kind typed over the one the code was set for is
    // taken as picked (its code and its complement box).
    void complementoDigitadoComoEscolha();
    // The complement kind takes a typed text (else every key is dropped);
    // only a pick from its list runs its click.
    void aceitarComplementoDigitado();
    void OPTIE_Click();
    void OPTISENTO_Click();
    // A country chosen: its code into LBLCPAIS.
    void CMBPAIS_Click();
    // Shows a free-text address as the record holds it.
    void mostrarRegistro(const EnderecoRegistro &e);
    // Help state or shown state.
    void mostrarAjuda(bool ajuda);
    // How a record's display writes the address where a register's own
    // display differs: the complement box's visibility (left as it was; shown
    // for a stored kind other than "none" or a stored text; shown for a kind
    // whose name is not "S/COMPLEMENTO", hidden otherwise), and a delivery
    // IE shown as its text alone (no option chosen, the box's state kept).
    struct Exibicao {
        enum Complemento { Intocado, PeloCodigoOuTexto, PeloNome } complemento = PeloCodigoOuTexto;
        bool ieSoTexto = false;
        bool cidadeDaEntregaNulaZero = true;  // a delivery address with no city shows its code "0"
    };
    // Copies this address from a record display row whose columns carry the suffix.
    void preencherDoRegistro(const Recordset &rs, const Exibicao &como);
    // Empties what the clearing names of this address (its suffix on each
    // name), every field and code for the clearing before a display.
    void limpar(const Limpeza &l);

    // Runs a routine under the owning screen's failure handler.
    std::function<void(const char *local, const char *rotina, std::function<void()>)> tratar;
    std::function<void()> antesDeAbrirCep;  // context globals before the postal-code screen
    QString nomeTela;                        // the register's display name (city pick list)
    QString naoLocalizado;                   // the not-found message (empty: the shared one)
    // A missing code is imported from the national database, a city-wide
    // code opens the city's pick list (false: neither).
    bool baseNacional = true;
    // A pick of a complement kind keeps the complement text (false: empties it).
    bool complementoMantido = false;
    // A kind picked takes the code of the first row of its name (false: the
    // code of the row picked, among rows of one name).
    bool complementoPeloNome = false;
    // A postal code with no complement of its own leaves the kind's code as
    // it was (false: it takes the code of "S/COMPLEMENTO").
    bool codigoComplementoMantido = false;
    // A delivery or billing id with no postal-code row opens the postal-code screen.
    bool semLinhaAbreTelaCep = true;
    // The register's error-location code of a routine of the block.
    std::function<QString(const char *rotina)> local;
    // Whether the register keeps a code of its own for a routine of the block.
    std::function<bool(const char *rotina)> temLocal;
    QString LBLTIPOCEP;                      // kind of the last code shown
    // Whether a code just shown opens the number box and leads on to it
    // (unset or false: it leads on only while the number is empty).
    std::function<bool()> levaAoNumero;
    // The name the register's table records for a routine of the block (empty: the block's own).
    std::function<QString(const char *rotina)> recordado;

signals:
    void cepProcurado(const QString &palavra, const QString &cep);
    // A postal code's address was shown.
    void cepMostrado();

private:
    Tipo m_tipo;
    bool m_complementoDigitado = false;
    // The kind's text the code in LBLCCE was set for (a pick, a postal
    // code, the record shown).
    QString m_complementoDoCodigo;
    QString m_chamador;
};

// True while the postal-code screen is open over a register.
extern bool CEP_TELA_ABERTA;

}  // namespace korv
