#pragma once
// The partner-shareholder register: the person layout of the legal-entity
// template that also keeps companies, with the partner's shares block (share
// of the company and share capital typed with a decimal comma, the post in
// the company) and the mobile phone beside the main contact.
#include "registers/common/tela_juridica.h"

#include <QCheckBox>

namespace korv {

const PerfilCadastro &perfilSocio();

class SIS_FRMCADASTRO_SOCIO : public TelaJuridica {
public:
    SIS_FRMCADASTRO_SOCIO();

    // The neighbourhood code of the main address: this screen's name for
    // the address block's code label.
    QString &LBLCBS;
    // The head office's code beside the address, emptied by the start.
    QString LBLCSTMATRIZ;
    QLineEdit *TXTPERCENTUAL, *TXTvCAPSOCIAL;
    QCheckBox *CHKSOCIO;
    MaskEdBox *MSKCELULAR;

    void blocoLimpar() override;
    void blocoDoRegistro(const RegistroEntidade &r) override;
    void blocoParaRegistro(RegistroEntidade &r) override;
    // Enter in the mobile box: warns when another partner has that number.
    void verificarCelular();
};

}  // namespace korv
