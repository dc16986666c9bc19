#pragma once
// The shared validators of typed documents, dates and e-mail addresses.
// Each wraps a pure rule of digitos.h with the system's refusal message;
// the date routines that accept a year also look it up in KORVANDE_ANOS.
#include <QString>

namespace korv {

// The text without the mask characters '.', ',', '/', '-' and ':'.
QString RETIRAR_MASCARA(const QString &texto);

// CNPJ and CPF check digits. The text is replaced by its unmasked form
// whatever the result; no message is shown (the caller shows its own).
bool VALIDAR_CNPJ(QString &cnpj);
bool VALIDAR_CPF(QString &cpf);
inline bool VALIDAR_CNPJ(const QString &cnpj) {
    QString c = cnpj;
    return VALIDAR_CNPJ(c);
}
inline bool VALIDAR_CPF(const QString &cpf) {
    QString c = cpf;
    return VALIDAR_CPF(c);
}

// State registration by the rule of its state; shows the state's message on
// a failure. The registration text is replaced by its unmasked form.
bool VALIDAR_INSCRICAO_ESTADUAL(const QString &uf, QString &ie, qint64 cmun);
inline bool VALIDAR_INSCRICAO_ESTADUAL(const QString &uf, const QString &ie, qint64 cmun) {
    QString c = ie;
    return VALIDAR_INSCRICAO_ESTADUAL(uf, c, cmun);
}

// Dates typed into masked fields: dd/mm/yyyy, mm/yyyy, dd/mm, yyyy, dd/yyyy.
// Each shows its message and returns false on a refusal; all but the
// day-month check also require the year to be listed in KORVANDE_ANOS.
bool VALIDAR_DATA(const QString &data);
bool VALIDAR_MES_ANO(const QString &mesAno);
bool VALIDAR_DIA_MES(const QString &diaMes);
bool VALIDAR_ANO(const QString &ano);
bool VALIDAR_DIA_ANO(const QString &diaAno);
// Order of the two dates of a period; touches no database.
bool VALIDAR_PERIODO(const QString &inicio, const QString &fim);

// An e-mail address: not "0000", six characters or more, one at sign.
bool VALIDAR_EMAIL(const QString &email);

}  // namespace korv
