#pragma once
// What the two postal-code screens (the register and the city pick list)
// do alike: the result grid laid out from its column table, the order of a
// listing, and a code's address chain shown in the record fields.
#include "address/endereco_cep.h"
#include "platform/flexgrid.h"

#include <QVector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace korv {

class MaskEdBox;
class PainelPesquisa;

// The result grid emptied to its header row, with the columns' titles,
// widths and alignment; the row count hidden.
void ajustarGradeCep(FlexGrid *grade, PainelPesquisa *painel, const QVector<ColunaGrade> &colunas);

// The ORDER BY of a listing by the order chosen ("CEP" or "ENDERECO"; ""
// for any other).
QString ordemDaListaCep(const QString &ordem);

// The record fields that show a code's address chain, and the hidden codes
// of its neighbourhood and street kind.
struct CamposEnderecoCep {
    MaskEdBox *MSKCEP;
    QLabel *LBLPAIS, *LBLUF;
    QComboBox *CMBESTADO, *CMBCIDADE, *CMBBAIRRO;
    QString *LBLCODBAIRRO;
    QLabel *LBLREGIAOCID;
    QString *LBLCLG;
    QComboBox *CMBLOGRADOURO;
    QLineEdit *TXTENDERECO;
};
// The code, its country, state, city, neighbourhood, region, street kind and
// street into the fields; the code also into CEP_INFORMADO.
void mostrarEnderecoCep(const CamposEnderecoCep &campos, const EnderecoCepLido &e);

// The homologation box of a code's SIT_REG: its text, checked for a code
// homologated (H, U), unchecked for one registered only (null, E).
void mostrarHomologacao(QCheckBox *caixa, const QString &sitReg, bool nulo);

}  // namespace korv
