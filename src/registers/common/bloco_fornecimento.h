#pragma once
// The classification of a supplier on the data page: field of activity and
// activity, species and the kinds of supply (service, consumption,
// product). Every register of suppliers adds it as one of its blocks.
#include "registers/common/tela_entidade.h"

namespace korv {

// What the profiles of the supplier registers share: the data frame and its
// kinds, the species, the status flags (833 to 843, a new record 833), the
// frames' captions, the leave warnings and the result grid, whose city
// column the member's address model gives.
void perfilDeFornecedor(PerfilCadastro &p, const QString &colunaCidade);

// The module status flags of the supplier's registers (restriction, basic,
// fiscal, financial, purchasing, relationship) and their frame's caption.
void statusDeFornecedor(PerfilCadastro &p);

// The part of that profile the service provider shares too: the common
// part below, the kinds offered, the contact frame's caption, the label and
// e-mail leave warnings and the direct search columns.
void perfilDaFamiliaFornecedor(PerfilCadastro &p);

// What every register of the family shares, the everyday pair too: the
// data frame, a new record's status, the data and other frames' captions,
// the name's caption, what a delete and a save do next and the trade
// name's leave warning.
void perfilComumDeFornecedor(PerfilCadastro &p);

// The texts of the family's screens that name the member (`nome`): the
// help at the start, the delete question, and the checks of the name and
// the address number and, with `documentos`, of the label, the class and
// the postal code.
void textosDeFornecedor(TextosCadastro &t, const QString &nome, bool documentos = true);

// The buttons of the family's screens: those the button step hides first,
// and per mode those it shows: exit at the start; cancel, exit and save on
// an include; save and cancel (and exit, with `sairAoAlterar`) on an
// alteration; exit and cancel in `consulta`'s modes; cancel and exit, with
// alter and delete under maintenance, on a selection.
void botoesDeFornecedor(PerfilCadastro &p, const QStringList &consulta, bool sairAoAlterar = false);

// How a register lays the block out; the defaults are the supplier's.
struct ArranjoFornecimento {
    QString tituloQuadro = QStringLiteral("ATUAÇÃO");  // caption of the kinds' frame
    bool especieNoQuadro = true;  // false: the screen places the species itself
    // The species stands on the data grid beside its caption and the field of
    // activity inside the kinds' frame (false: the other way round).
    bool atuacaoNoQuadro = false;
    bool caixasAEsquerda = false;  // the kinds' boxes kept together on the left
    QString cadastroAtual;  // what a save names as the register in use ("" the screen's name)
};

class BlocoFornecimento : public QObject, public BlocoCadastro {
    Q_OBJECT
public:
    // Places its rows under the screen's data frame; the save names the
    // supplier-type register in use (CADASTRO_FORNECEDOR_ATUAL).
    explicit BlocoFornecimento(TelaEntidade &tela, const ArranjoFornecimento &arranjo = {});

    QGroupBox *FRAATUA;
    QCheckBox *CHKCONSUMO, *CHKSERVICO, *CHKPRODUTO;

    void blocoLimpar() override;
    void blocoDoRegistro(const RegistroEntidade &r) override;
    void blocoParaRegistro(RegistroEntidade &r) override;

private:
    TelaEntidade &m_tela;
};

}  // namespace korv
