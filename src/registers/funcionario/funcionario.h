#pragma once
// The employee register: the legal-entity register of persons only, with one
// address, the work documents, profession, admission and birth dates on the
// data page, the contract page (status, dates of the record, reference of
// the address) and the dismissal that ends the employee's system users.
#include "registers/common/tela_entidade.h"

#include <QDate>

namespace korv {

const PerfilCadastro &perfilFuncionario();

// The dismissal of the employee `lido` (as the screen loaded it), inside the
// caller's transaction: its end date and the dismissed status, written only
// while another station changed neither since it was loaded (else
// AlteracaoRecusada, nothing written), then the end of its system users.
void desligarFuncionario(Conexao &c, const RegistroEntidade &lido, const QDate &fim,
                         const std::function<void(int, const char *)> &etapa = {});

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
    // Dismissal page.
    QGroupBox *FRADESLIGAMENTO;
    MaskEdBox *MSKDESLIG;
    QPushButton *BTDESLIGAR;
    QString LBLcPROF, LBLOUTROFORM;
    QString LBLCBCO;  // code of the bank chosen in CMBBANCO (kept nowhere)

    void BTDESLIGAR_Click();
    void CMBPROFISSAO_Click();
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

private:
    bool desligando() const;

    // The record shown and the stored profession it showed as none, its
    // table lacking the code.
    qint64 m_crsDaProfissao = 0;
    QVariant m_profissaoOculta;
};

}  // namespace korv
