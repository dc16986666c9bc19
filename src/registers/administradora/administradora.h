#pragma once
// The card administrator: the legal-entity template for a company only, its
// state registration by the option pair, the administrator type in the
// register combo (kept in its own column; the entity type stays 9), its
// dates and reference point on the extra page "OUTROS", and its pop-up menu.
#include "registers/common/tela_juridica.h"

namespace korv {

const PerfilCadastro &perfilAdministradora();

class BlocoAdministradora : public QObject, public BlocoCadastro {
    Q_OBJECT
public:
    explicit BlocoAdministradora(TelaEntidade &tela);

    // Code of the administrator type chosen in the register combo.
    QString LBLcRSADM;
    // The neighbourhood code of the main address: this screen's name for
    // the address block's code label.
    QString &LBLCBS;

    void CMBCADASTRO_Click();

    // The administrator type's code goes with the register combo that lists the types.
    void blocoLimpar() override {
        if (m_tela.limpeza().limpa(QStringLiteral("LBLcRSADM"), QStringLiteral("CMBCADASTRO"))) LBLcRSADM.clear();
    }
    void blocoCarregarCombos() override;
    void blocoMostrarObjetos() override;
    QString blocoSelecao() const override;
    QString blocoJuncoes() const override;
    void blocoMostrarDados(const Recordset &rs) override;
    void blocoParaRegistro(RegistroEntidade &r) override;

private:
    // Under another screen's context than its own, the start state turns
    // into the include (or, for the general query, the consult) operation.
    void preselecionar();
    TelaEntidade &m_tela;
    bool m_preselecionando = false;  // the preselected choice is running
};

using SIS_FRMCADASTRO_ADMINISTRADORA = TelaMembroJuridico<perfilAdministradora>;

}  // namespace korv
