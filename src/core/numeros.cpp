/*
 * Turns text into numbers and numbers into text, in two styles. The lenient readers never report
 * failure: lerNumero copies the part that forms a number into a plain ASCII string for strtod, and
 * CONVERTER_VALOR only swaps commas before calling it. The strict reader, lerDecimalBR, must match
 * the whole text and returns false otherwise, so a caller can tell a typed zero from a bad entry.
 */
#include "core/numeros.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace korv {

namespace {

bool digito(char c) { return c >= '0' && c <= '9'; }

// Gives -1 for a digit outside the base too, so an 8 ends an octal number: "&O18" reads as 1.
int valorBase(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    return v >= 0 && v < base ? v : -1;
}

// "&H" and "&O" numbers: up to the width of a 16-bit integer they are read
// as one (so &HFFFF is -1), up to that of a 32-bit integer as one.
double lerPrefixado(const std::string &s, size_t i, int base) {
    quint64 v = 0;
    int n = 0;
    for (; i < s.size(); ++i) {
        const int d = valorBase(s[i], base);
        if (d < 0) break;
        // Checked before multiplying: beyond this bound another hexadecimal digit would overflow
        // 64 bits, and the whole number then reads as 0.
        if (v > (std::numeric_limits<quint64>::max() >> 4)) return 0;
        v = v * quint64(base) + quint64(d);
        ++n;
    }
    if (n == 0) return 0;
    // The value decides the width, not the digits typed: &H8000 gives -32768, while &H10000 gives
    // 65536.
    if (v <= 0xFFFFu) return double(qint16(quint16(v)));
    if (v <= 0xFFFFFFFFu) return double(qint32(quint32(v)));
    return double(v);
}

}  // namespace

double lerNumero(const QString &texto) {
    std::string s;
    s.reserve(size_t(texto.size()));
    for (QChar c : texto) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')) continue;
        // Anything outside ASCII ends the number where it stands.
        s += c.unicode() < 128 ? char(c.unicode()) : '\x7f';
    }
    size_t i = 0;
    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h') return lerPrefixado(s, 2, 16);
        if (s[1] == 'O' || s[1] == 'o') return lerPrefixado(s, 2, 8);
        return 0;
    }
    std::string n;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) n += s[i++];
    bool algum = false;
    while (i < s.size() && digito(s[i])) {
        n += s[i++];
        algum = true;
    }
    if (i < s.size() && s[i] == '.') {
        n += s[i++];
        while (i < s.size() && digito(s[i])) {
            n += s[i++];
            algum = true;
        }
    }
    if (!algum) return 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        size_t j = i + 1;
        // The exponent is built apart and joined only once it has a digit, so "5E+" still reads as
        // 5. Writing "e" also turns a D, which strtod does not take, into one it does: "1D3" gives
        // 1000.
        std::string e = "e";
        if (j < s.size() && (s[j] == '-' || s[j] == '+')) e += s[j++];
        bool temExpoente = false;
        while (j < s.size() && digito(s[j])) {
            e += s[j++];
            temExpoente = true;
        }
        if (temExpoente) n += e;
    }
    // A number too large for a double, such as 1E999, comes back infinite and is returned as 0.
    const double v = std::strtod(n.c_str(), nullptr);
    return std::isfinite(v) ? v : 0;
}

double CONVERTER_VALOR(const QString &texto) {
    QString t = texto;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return lerNumero(t);
}

qint64 arredondarPar(double v) {
    if (!std::isfinite(v)) return 0;
    const double r = std::nearbyint(v);  // the default rounding mode rounds half to even
    // The limits sit just inside the 64-bit range, because casting a double beyond it is
    // undefined.
    if (r >= 9.2e18) return std::numeric_limits<qint64>::max();
    if (r <= -9.2e18) return std::numeric_limits<qint64>::min();
    return qint64(r);
}

QString formatarDecimalBR(double v) {
    static const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    return br.toString(v, 'f', 2);
}

bool lerDecimalBR(const QString &texto, double *v) {
    // Points must split the whole part into full groups: "1.234,56" becomes "1234.56", while
    // "1.23", "12," and ",5" are refused.
    static const QRegularExpression forma(
        QStringLiteral("^\\s*([+-]?)(\\d{1,3}(?:\\.\\d{3})+|\\d+)(?:,(\\d+))?\\s*$"));
    const QRegularExpressionMatch m = forma.match(texto);
    if (!m.hasMatch()) return false;
    QString inteira = m.captured(2);
    inteira.remove(QLatin1Char('.'));
    QString s = m.captured(1) + inteira;
    if (!m.captured(3).isEmpty()) s += QLatin1Char('.') + m.captured(3);
    bool ok = false;
    const double r = s.toDouble(&ok);
    if (!ok || !std::isfinite(r)) return false;
    // Written only on success, so a failed read leaves the caller's value alone; a null pointer
    // just tests the text.
    if (v) *v = r;
    return true;
}

}  // namespace korv
