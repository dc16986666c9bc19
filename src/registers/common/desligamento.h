#pragma once
// The dismissal of a record, for a member whose operations offer one
// (OperacoesCadastro::desligar, its texts in PerfilCadastro::desligamento):
// the page of the end date, the button that opens it for the record picked
// under the dismissal, the check of the date alone and the write of the end
// with the end of the record's system users.
#include "registers/common/tela_entidade.h"

#include <QDate>

namespace korv {

// The dismissal of the record `lido` (as the screen loaded it) of the member
// `p`, inside the caller's transaction: its end date and the dismissed
// status, written only while another station changed neither since it was
// loaded (else AlteracaoRecusada, nothing written), then the end of its
// system users.
void desligarRegistro(Conexao &c, const PerfilCadastro &p, const RegistroEntidade &lido, const QDate &fim,
                      const std::function<void(int, const char *)> &etapa = {});

class BlocoDesligamento : public QObject, public BlocoCadastro {
    Q_OBJECT
public:
    // Its page goes into TABGERAL at `pagina`; its button into the toolbar
    // after the save button.
    BlocoDesligamento(TelaEntidade &tela, int pagina);

    QGroupBox *FRADESLIGAMENTO;
    MaskEdBox *MSKDESLIG;
    QPushButton *BTDESLIGAR;

    // The operation chosen is the dismissal.
    bool desligando() const;
    void BTDESLIGAR_Click();
    // The check and the write of a save under the dismissal.
    void CONSISTE();
    void GRAVAR();

    void blocoLimpar() override;
    void blocoMostrarObjetos() override;
    void blocoDoRegistro(const RegistroEntidade &r) override;

private:
    TelaEntidade &m_tela;
    int m_pagina;
};

}  // namespace korv
