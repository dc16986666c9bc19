#pragma once
// The company register: the firm's own head office and branches, with a
// delivery and a billing address, and the municipal, SUFRAMA and web-site
// boxes of its own.
#include "registers/common/tela_entidade.h"

namespace korv {

const PerfilCadastro &perfilEmpresa();

class SIS_FRMCADASTRO_EMPRESA : public TelaEntidade, public BlocoCadastro {
    Q_OBJECT
public:
    SIS_FRMCADASTRO_EMPRESA();

    QLineEdit *TXTCCM, *TXTSUFRAMA, *TXTSITE;

    // The registrations and site block.
    void blocoLimpar() override;
    void blocoDoRegistro(const RegistroEntidade &r) override;
    void blocoMostrarObjetos() override;
    void blocoParaRegistro(RegistroEntidade &r) override;
};

}  // namespace korv
