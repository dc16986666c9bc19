/*
 * Helpers that work on widgets and values passed in by a screen. They run no query themselves; the
 * one thing they change beyond their arguments is CEP_INFORMADO, set when an address is shown.
 */
#include "address/cep_campos.h"

#include "address/receptor_cep.h"
#include "platform/maskedit.h"
#include "ui/painel_pesquisa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace korv {

void ajustarGradeCep(FlexGrid *grade, PainelPesquisa *painel, const QVector<ColunaGrade> &colunas) {
    const int n = int(colunas.size());
    grade->hide();
    grade->setRows(0);
    grade->setCols(n);
    grade->setRows(1);
    grade->setFixedRows(1);
    // Titles are written after this call, since clearing later would wipe them.
    grade->Clear();
    grade->show();
    grade->setEnabled(true);
    painel->esconderQuantidade();
    for (int c = 0; c < n; ++c) {
        grade->setTextMatrix(0, c, colunas[c].titulo);
        grade->setColWidth(c, colunas[c].largura);
        grade->setColAlignment(c, colunas[c].alinhamento);
    }
}

QString ordemDaListaCep(const QString &ordem) {
    // IDcep breaks ties, so addresses sharing a code keep a fixed order. The leading space lets
    // the clause be appended directly to a WHERE.
    if (ordem == QLatin1String("CEP")) return QStringLiteral(" ORDER BY C.CEP, C.IDcep");
    if (ordem == QLatin1String("ENDERECO")) return QStringLiteral(" ORDER BY C.ENDERECO, C.IDcep");
    return QString();
}

void mostrarEnderecoCep(const CamposEnderecoCep &c, const EnderecoCepLido &e) {
    c.MSKCEP->setMaskText(e.CEP);
    CEP_INFORMADO = e.CEP;
    // An empty country keeps the one already shown; the other fields are overwritten even with
    // empty text.
    if (!e.PAIS.isEmpty()) c.LBLPAIS->setText(e.PAIS);
    c.LBLUF->setText(e.UF);
    c.CMBESTADO->setEditText(e.ESTADO);
    c.CMBCIDADE->setEditText(e.CIDADE);
    c.CMBBAIRRO->setEditText(e.BAIRRO);
    *c.LBLCODBAIRRO = e.cBAIRRO;
    c.LBLREGIAOCID->setText(e.REGIAO);
    *c.LBLCLG = e.CLG;
    c.CMBLOGRADOURO->setEditText(e.LOGRADOURO);
    c.TXTENDERECO->setText(e.ENDERECO);
}

void mostrarHomologacao(QCheckBox *caixa, const QString &sitReg, bool nulo) {
    // A non-null value other than E, H or U leaves the box untouched.
    if (nulo || sitReg == QLatin1String("E")) {
        caixa->setText(textoHomologacao(sitReg, nulo));
        caixa->setChecked(false);
    } else if (sitReg == QLatin1String("H") || sitReg == QLatin1String("U")) {
        caixa->setText(textoHomologacao(sitReg));
        caixa->setChecked(true);
    }
}

}  // namespace korv
