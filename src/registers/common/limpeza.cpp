/*
 * Builds the lists of field names that a Limpeza can point to through `nomes`, one list for each
 * family of members. A field missing from the list keeps its content at the start. Limpeza
 * compares names without regard to case, so the mixed spellings here do no harm. Each call returns
 * a new list and Limpeza holds only a pointer, so the caller must keep the list alive while the
 * Limpeza is in use.
 */
#include "registers/common/limpeza.h"

namespace korv {

// The search text is not named, so `nomeia` answers false for it and it stays as typed.
QStringList limpezaDoCliente() {
    return {QStringLiteral("LBLCRS"),          QStringLiteral("CMBSEL"),         QStringLiteral("CMBOPCAO"),
            QStringLiteral("CMBCADASTRO"),     QStringLiteral("MSKNIVER"),       QStringLiteral("MSKCEP"),
            QStringLiteral("MSKCNPJ"),         QStringLiteral("MSKCPF"),         QStringLiteral("TXTNOMECLIENTE"),
            QStringLiteral("TXTFANTASIA"),     QStringLiteral("TXTIE"),          QStringLiteral("TXTRG"),
            QStringLiteral("TXTNUMERO"),       QStringLiteral("TXTCOMPLEMENTO"), QStringLiteral("CMBCLASSE"),
            QStringLiteral("CMBESPECIE"),      QStringLiteral("LBLENDERECO"),    QStringLiteral("LBLBAIRRO"),
            QStringLiteral("LBLCIDADE"),       QStringLiteral("LBLUF"),          QStringLiteral("LBLREGIAOCIDADE"),
            QStringLiteral("LblDtCadastro"),   QStringLiteral("LblDtAtualizacao"), QStringLiteral("LBLDTULTIMOCONTATO")};
}

// TXTPESQUISA is named here, which makes `nomeia` true for it. CPF, IE and RG are not, so they
// outlast this clearing.
QStringList limpezaDoModelo() {
    return {QStringLiteral("LBLCRS"),       QStringLiteral("CMBSEL"),          QStringLiteral("CMBOPCAO"),
            QStringLiteral("CMBCADASTRO"),  QStringLiteral("TXTPESQUISA"),     QStringLiteral("TXTCOMPLEMENTO"),
            QStringLiteral("TXTFANTASIA"),  QStringLiteral("TXTNOMECLIENTE"),  QStringLiteral("TXTNUMERO"),
            QStringLiteral("LBLBAIRRO"),    QStringLiteral("LBLENDERECO"),     QStringLiteral("LblDtAtualizacao"),
            QStringLiteral("LblDtCadastro"), QStringLiteral("LBLUF"),          QStringLiteral("LBLCIDADE"),
            QStringLiteral("LBLREGIAOCIDADE"), QStringLiteral("MSKCEP"),       QStringLiteral("MSKCNPJ")};
}

// Of the address labels only the state and the country are named; street, district and city keep
// their text.
QStringList limpezaDeFornecedor() {
    return {QStringLiteral("LBLCRS"),         QStringLiteral("LBLPAIS"),     QStringLiteral("LblDtCadastro"),
            QStringLiteral("LblDtAtualizacao"), QStringLiteral("LBLUF"),     QStringLiteral("TXTCOMPLEMENTO"),
            QStringLiteral("TXTIE"),          QStringLiteral("TXTNOMECLIENTE"), QStringLiteral("TXTNUMERO"),
            QStringLiteral("TXTETIQUETA"),    QStringLiteral("TXTFANTASIA"), QStringLiteral("TXTRG"),
            QStringLiteral("MSKCEP"),         QStringLiteral("MSKTELEFONE"), QStringLiteral("MSKFAX"),
            QStringLiteral("MSKCNPJ"),        QStringLiteral("MSKCPF"),      QStringLiteral("CMBOPCAO"),
            QStringLiteral("CMBSEL")};
}

// The postal code, the CNPJ and every address label stay as they were.
QStringList limpezaDiaDia() {
    return {QStringLiteral("LBLCRS"),         QStringLiteral("LblDtCadastro"), QStringLiteral("LblDtAtualizacao"),
            QStringLiteral("TXTCOMPLEMENTO"), QStringLiteral("TXTNOMECLIENTE"), QStringLiteral("TXTNUMERO"),
            QStringLiteral("TXTFANTASIA"),    QStringLiteral("CMBSEL")};
}

}  // namespace korv
