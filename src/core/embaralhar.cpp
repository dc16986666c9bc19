#include "core/embaralhar.h"
#include "core/texto.h"

namespace korv {

namespace {
// Position mask: a value from 1 to 31 for each position. Only the low five
// bits change, so a character keeps its block of 32 codes and every code
// stays within 0 to 255 (and printable ASCII stays within 32 to 127).
unsigned mascara(int posicao) { return unsigned((posicao * 11 + 7) % 31) + 1; }
}  // namespace

QString EMBARALHAR_SENHA(QString &texto) {
    texto = aparar(texto);
    QString r;
    r.reserve(texto.size());
    for (int i = 0; i < texto.size(); ++i) {
        char16_t c = texto[i].unicode();
        if (c > 255) {
            r += texto[i];  // outside the 8-bit code page: kept as it is
            continue;
        }
        r += QChar(char16_t(c ^ mascara(i + 1)));
    }
    return r;
}

QString EMBARALHAR_SENHA(const QString &texto) {
    QString copia = texto;
    return EMBARALHAR_SENHA(copia);
}

}  // namespace korv
