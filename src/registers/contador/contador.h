#pragma once
// The accounting-firm register: the legal-entity template with the
// accountant in charge (name, CPF and professional registration) beside the
// firm's CNPJ. The firm keeps no kind, class, trade name, state
// registration or status of its own.
#include "registers/common/tela_juridica.h"

namespace korv {

const PerfilCadastro &perfilContador();
// Its wiring: form 91's operations (include, consult, maintenance); its
// table comes from the schema files.
MembroJuridico membroContador();

// The accountant in charge on the data page: name, CPF and CRC. The firm's
// CNPJ and the accountant's CPF are both kept, whatever the class.
class BlocoContador : public QObject, public BlocoCadastro {
    Q_OBJECT
public:
    explicit BlocoContador(TelaEntidade &tela);

    QGroupBox *FRACONTADOR;
    QLineEdit *TXTCONTADOR, *TXTCRC;

    void blocoLimpar() override;
    void blocoMostrarObjetos() override;
    void blocoDoRegistro(const RegistroEntidade &r) override;
    void blocoParaRegistro(RegistroEntidade &r) override;

private:
    TelaEntidade &m_tela;
};

class SIS_FRMCADASTRO_CONTADOR : public TelaJuridica {
    Q_OBJECT
public:
    SIS_FRMCADASTRO_CONTADOR();

    BlocoContador *contador;
    QLineEdit *TXTCONTADOR, *TXTCRC;
    // The neighbourhood code of the main address, under this screen's name.
    QString &LBLCBS;
};

}  // namespace korv
