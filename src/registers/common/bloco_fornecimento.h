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

class BlocoFornecimento : public QObject, public BlocoCadastro {
    Q_OBJECT
public:
    // Places its rows under the screen's data frame; the save names the
    // supplier-type register in use (CADASTRO_FORNECEDOR_ATUAL).
    explicit BlocoFornecimento(TelaEntidade &tela);

    QGroupBox *FRAATUA;
    QCheckBox *CHKCONSUMO, *CHKSERVICO, *CHKPRODUTO;

    void blocoLimpar() override;
    void blocoDoRegistro(const RegistroEntidade &r) override;
    void blocoParaRegistro(RegistroEntidade &r) override;

private:
    TelaEntidade &m_tela;
};

}  // namespace korv
