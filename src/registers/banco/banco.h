#pragma once
// The bank: a member of the legal-entity template with a block of its own
// (institution type, species, the central bank's list with the bank number,
// agency, its check digit and the manager). The institution type chosen is
// kept in its own column: the record keeps its entity type 8.
#include "registers/common/tela_juridica.h"
#include "registers/common/tipo_proprio.h"

namespace korv {

const PerfilCadastro &perfilBanco();
MembroJuridico membroBanco();

class SIS_FRMCADASTRO_BANCO : public TelaJuridica {
    Q_OBJECT
public:
    SIS_FRMCADASTRO_BANCO();

    // The institution type is the template's register combo, listing the
    // types (its code in the column IDtIF); the species is the template's species combo.
    QComboBox *CMBTIPO_RS, *CMBESPECIE_RS, *CMBBANCO;
    QLabel *LBLNR_BCOV;
    QLineEdit *TXTAGENCIA, *TXTDV_AGENCIA, *TXTGERENTE;
    // Hidden label: the central bank's number.
    QString LBLNR_BCO;
    BlocoTipoProprio tipo;

    void CMBBANCO_Click();

    void blocoLimpar() override;
    void blocoCarregarCombos() override;
    void blocoMostrarObjetos() override;
    void blocoDoRegistro(const RegistroEntidade &r) override;
    void blocoParaRegistro(RegistroEntidade &r) override;

private:
    void ocultarLinha(QWidget *w);
};

}  // namespace korv
