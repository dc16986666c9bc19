#include "core/embaralhar.h"
#include "core/texto.h"

namespace korv {

namespace {
// Position mask: a value from 1 to 31 for each position. Only the low five
// bits change, so a character keeps its block of 32 codes and every code
// stays within 0 to 255 (and printable ASCII stays within 32 to 127).
unsigned mascara(int posicao) { return unsigned((posicao * 11 + 7) % 31) + 1; }

// The settings file trims the stored value, so a blank must never stand at
// either end of it. At those two positions the codes of the blank and of
// U+0080 trade places before the mask is applied: the character that the
// mask would turn into a blank comes out as a control code (U+0081 to
// U+009F) that no typed password scrambles to, so the files written before
// read back as they always did. The trade is its own inverse, as the mask
// is.
constexpr char16_t TROCA_PONTA = u' ' ^ 0x80;
}  // namespace

QString EMBARALHAR_SENHA(QString &texto) {
    texto = aparar(texto);
    return embaralharInteira(texto);
}

QString embaralharInteira(const QString &texto) {
    QString r;
    r.reserve(texto.size());
    for (int i = 0; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        if (c > 255) {
            r += texto[i];  // outside the 8-bit code page: kept as it is
            continue;
        }
        const unsigned m = mascara(i + 1);
        const bool ponta = i == 0 || i == texto.size() - 1;
        char16_t e = char16_t(c ^ m);
        const auto trocado = [](char16_t x) { return x == u' ' || x == char16_t(u' ' ^ TROCA_PONTA); };
        if (ponta && (trocado(c) || trocado(e))) e = char16_t(c ^ TROCA_PONTA);
        r += QChar(e);
    }
    return r;
}

QString EMBARALHAR_SENHA(const QString &texto) {
    QString copia = texto;
    return EMBARALHAR_SENHA(copia);
}

}  // namespace korv
