#pragma once
// The employee register: the legal-entity register of persons only, with one
// address, the work documents, profession, admission and birth dates on the
// data page, the contract page (status, dates of the record, reference of
// the address) and the dismissal that ends the employee's system users.
#include "registers/common/desligamento.h"
#include "registers/common/lista_codigo.h"

namespace korv {

const PerfilCadastro &perfilFuncionario();

class SIS_FRMCADASTRO_FUNCIONARIO : public TelaEntidade, public BlocoCadastro {
    Q_OBJECT
public:
    SIS_FRMCADASTRO_FUNCIONARIO();

    // Work documents, on the data page.
    QComboBox *CMBPROFISSAO;
    QLineEdit *TXTCPROF, *TXTPIS;
    MaskEdBox *MSKDTADM;
    MaskEdBox *&MSKNSCIMENTO = MSKNIVER;  // the birth date
    // Bank data: on the form, never offered.
    QGroupBox *FRACONTA;
    QComboBox *CMBBANCO;
    QLineEdit *TXTAGENCIA, *TXTCONTA;
    QString LBLcPROF, LBLOUTROFORM;
    QString LBLCBCO;  // code of the bank chosen in CMBBANCO (kept nowhere)
    // The profession's list and the dismissal, with its page and button.
    BlocoListaCodigo *profissao;
    BlocoDesligamento *desligamento;
    QGroupBox *FRADESLIGAMENTO;
    MaskEdBox *MSKDESLIG;
    QPushButton *BTDESLIGAR;

    void CMBBANCO_Click();
    // The dismissal checks its date alone and writes its own two tables.
    void CONSISTE() override;
    void GRAVAR() override;

    // FRAOUTROS stays on the contract page.
    void montarRelacionamento() override;

    void blocoLimpar() override;
    void blocoCarregarCombos() override;
    void blocoMostrarObjetos() override;
    void blocoDoRegistro(const RegistroEntidade &r) override;
    void blocoParaRegistro(RegistroEntidade &r) override;
};

}  // namespace korv
