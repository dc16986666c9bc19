#pragma once
// The client register: the legal-entity register with its own marketing
// record (how the client came, who indicated it, e-mail marketing), the
// sub-client choice and the reference of its address.
#include "registers/common/tela_entidade.h"

namespace korv {

const PerfilCadastro &perfilCliente();
// The record-level block of the client's marketing record.
const BlocoRegistro &registroMarketingCliente();

class SIS_FRMCADASTRO_CLIENTE : public TelaEntidade, public BlocoCadastro {
    Q_OBJECT
public:
    SIS_FRMCADASTRO_CLIENTE();

    // Marketing page.
    TabStrip *TABOUTROS;
    QGroupBox *FRAINDICADO, *FRAINDICACAO;
    QComboBox *CMBINFOCONHECER, *CMBINDICADOR;
    QLineEdit *TXTINDICADOR;
    QCheckBox *CHKMPE;
    QString LBLcINDICADOR, LBLcRSI, LBLcPpgda;

    void CMBINFOCONHECER_Click();
    void CMBINDICADOR_Click();

    // The marketing block.
    void blocoLimpar() override;
    void blocoCarregarCombos() override;
    void blocoMostrarObjetos() override;
    QString blocoSelecao() const override;
    QString blocoJuncoes() const override;
    void blocoMostrarDados(const Recordset &rs) override;
    void blocoParaRegistro(RegistroEntidade &r) override;

protected:
    void montarRelacionamento() override;

private:
    // The record shown named who indicated it: the display left the
    // advertising medium's code as it was, and a save keeps the stored one
    // until an indication is picked.
    bool m_midiaNaoMostrada = false;
};

}  // namespace korv
