#pragma once
// The carrier: the legal-entity template with the person or company class,
// the carrier type in the register combo and its own block of freight and
// transport data (freight kind by carrier type, transport mode, RNTC,
// regions served, freight billing and receipt).
#include "registers/common/tela_juridica.h"

namespace korv {

const PerfilCadastro &perfilTransportadora();

class BlocoTransportadora : public QObject, public BlocoCadastro {
    Q_OBJECT
public:
    explicit BlocoTransportadora(TelaEntidade &tela);

    QLabel *LBLMFRETE;
    QComboBox *CMBNOME_FRETE, *CMBMODAL_TRANSPORTE, *CMBFATURAFRETE;
    QLineEdit *TXTRNTC;
    QPlainTextEdit *TXTREGIAO;
    QCheckBox *CHKCOMPROVANTE;
    // Codes of the carrier type, freight kind and transport mode chosen.
    QString LBLIDtTransp, LBLcFRETE, LBLcMTransp;

    void CMBCADASTRO_Click();
    void CMBNOME_FRETE_Click();
    void CMBMODAL_TRANSPORTE_Click();

    void blocoLimpar() override;
    void blocoCarregarCombos() override;
    void blocoMostrarObjetos() override;
    QString blocoSelecao() const override;
    QString blocoJuncoes() const override;
    void blocoMostrarDados(const Recordset &rs) override;
    void blocoParaRegistro(RegistroEntidade &r) override;

private:
    // The freight kinds offered to a carrier type (1, 2 or 3).
    void CARREGAR_FRETES();
    TelaEntidade &m_tela;
};

using SIS_FRMCADASTRO_TRANSPORTADORA = TelaMembroJuridico<perfilTransportadora>;

}  // namespace korv
