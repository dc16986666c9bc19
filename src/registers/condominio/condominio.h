#pragma once
// The condominium (type 15): the legal-entity template with its condominium
// type in the register combo, always a company, its floors, units, their
// details and the reference point of its address on a page of their own, and
// a phone already known, here or in the older condominium table, asked about.
#include "registers/common/tela_juridica.h"
#include "registers/common/tipo_proprio.h"

namespace korv {

const PerfilCadastro &perfilCondominio();
// The option texts of its operations in the catalogue.
QVector<QPair<qint32, QString>> processosCondominio();

class SIS_FRMCADASTRO_CONDOMINIO : public TelaJuridica {
public:
    SIS_FRMCADASTRO_CONDOMINIO();

    QComboBox *CMBTIPOCONDOMINIO;  // the register combo, listing the condominium types
    // The condominium type's code (LBLcRSCOND).
    const QString &LBLcRSCOND() const { return m_tipo.codigo; }
    // The neighbourhood code of the main address: this screen's name for
    // the address block's code label.
    QString &LBLCBS;
    // The syndic's and the caretaker's frames, in FRAOUTROS on the page "OUTROS".
    QGroupBox *FRASINDICO, *FRAZELADOR;
    QLineEdit *TXTANDARES, *TXTCJTOANDAR, *TXTDETALHE_CJTO;

    // A phone another condominium has: the older table on Enter, this
    // register's own table on leaving the box.
    void MSKTELEFONE_KeyPress();
    void MSKTELEFONE_LostFocus();


private:
    // Shows the warning and asks whether to go on; No empties the phone.
    void telefoneRepetido(const QString &tabela, const QString &coluna, const QString &chave, bool pergunta);
    BlocoTipoProprio m_tipo;
};

}  // namespace korv
