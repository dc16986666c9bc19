#pragma once
// Pure check-digit, date and address-text rules: no screen, no message, no
// database. The VALIDAR_* routines (validar.h) wrap them with the system's
// messages; everything here is cheap enough to run over millions of rows.
#include <QString>
#include <QStringView>

namespace korv::digitos {

// The text without the mask characters '.', ',', '/', '-' and ':'; the
// blank eight-position mask "____-____" gives the empty text.
QString retirarMascara(QStringView texto);

// Value of the character at a 1-based position: '0'..'9' give their value,
// any other character and a position past the end give 0.
inline int digito(QStringView s, int pos) {
    if (pos < 1 || pos > s.size()) return 0;
    const char16_t c = s[pos - 1].unicode();
    return c >= u'0' && c <= u'9' ? int(c - u'0') : 0;
}

// Number read from the start of a field as the system reads it: blanks
// skipped, digits up to the first other character; 0 when none.
qint64 numeroInicial(QStringView campo);

// CNPJ and CPF check digits (modulus 11) over an unmasked text, read
// position by position: a digit is its value, any other character and a
// position past the end read as 0, and what follows the fourteenth (CNPJ)
// or eleventh (CPF) position is not read. Length, repeated digits and the
// empty text are not judged. The CNPJ's first twelve positions may also hold
// capital letters (the alphanumeric CNPJ), each valued by its code less 48.
bool cnpjValido(QStringView semMascara);
bool cpfValido(QStringView semMascara);

// ---- State registration --------------------------------------------------

// What a failed state-registration check shows.
enum class FalhaIE {
    Nenhuma,     // passed
    Generica,    // "... TESTE DE VALIDADE DO IE "
    AL,          // "... DO IE -AL"
    AP,          // "... DO IE -AP"
    AM,          // "... DO IE -AM"
    SP,          // "... DO IE -SP"
    Quantidade,  // "A QTDE DE DIGITOS INFORMADOS E DIFERENTE DO PADRAO" (MT), no icon; accepted
    Silenciosa,  // refused without a message
};

// Judges an unmasked registration under the rule of its state. The
// municipality code (seven-digit IBGE) is read by the MG rule only.
// An unknown state and a length that is none of the state's counted forms
// (BA, PE, RO) pass unchecked; Mato Grosso's wrong length passes with its
// notice of a wrong number of digits. No word is exempt: "ISENTO" reads as
// zeros like any text (the registers let an exempt firm's through).
FalhaIE avaliarInscricaoEstadual(QStringView uf, QStringView semMascara, qint64 cmun);

// ---- Dates -----------------------------------------------------------------

enum class FalhaData {
    Nenhuma,
    Dia,          // "O DIA INFORMADO NÃO E VALIDO "
    Mes,          // "O MES INFORMADO NÃO E VALIDO "
    DiaDoMes,     // "O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"
    Ano,          // "O ANO INFORMADO NÃO E VALIDO "
    AnoEmBranco,  // "POR FAVOR INFORMAR O ANO"
};

bool anoBissexto(int ano);

// Tests of the masked date texts before their year is looked up.
FalhaData conferirData(QStringView ddmmaaaa);
FalhaData conferirMesAno(QStringView mmaaaa);
FalhaData conferirDiaMes(QStringView ddmm);
FalhaData conferirAno(QStringView aaaa);
FalhaData conferirDiaAno(QStringView ddaaaa);

// The year text that the year lookup of each shape reads.
inline QStringView anoDaData(QStringView s) { return s.size() >= 7 ? s.mid(6, qMin<qsizetype>(4, s.size() - 6)) : QStringView(); }
inline QStringView anoDoMesAno(QStringView s) { return s.size() >= 4 ? s.mid(3, qMin<qsizetype>(4, s.size() - 3)) : QStringView(); }

enum class FalhaPeriodo { Nenhuma, Ano, Mes, Dia };
// Order of the two dates of a period (dd/mm/yyyy each).
FalhaPeriodo conferirPeriodo(QStringView inicio, QStringView fim);

// ---- E-mail and postal code -------------------------------------------------

// Not "0000", at least six characters, exactly one at sign.
bool emailValido(QStringView email);

// A complete postal code as the box holds it: five digits, a hyphen, three digits.
bool cepCompleto(QStringView cep);

}  // namespace korv::digitos
