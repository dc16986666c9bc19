#pragma once
#include <charconv>
#include <cmath>

namespace korv {

// Writes a double in its shortest text, never in powers of ten ("1000000",
// not the "1e+06" of a QVariant's text; "12.5", "0.000125"), with no "-0".
// Returns the end of the text, or nullptr when the number is not finite or
// does not fit between inicio and fim.
inline char *escreverNumeroCurto(char *inicio, char *fim, double d) {
    if (!std::isfinite(d)) return nullptr;
    if (d == 0) d = 0;
    const auto escrito = std::to_chars(inicio, fim, d, std::chars_format::fixed);
    return escrito.ec == std::errc() ? escrito.ptr : nullptr;
}

}  // namespace korv
