#pragma once
#include <QString>

namespace korv {

// Removes blanks (spaces only, as the system's Trim) at both ends.
inline QString aparar(const QString &s) {
    int a = 0, b = s.size();
    while (a < b && s[a] == QLatin1Char(' ')) ++a;
    while (b > a && s[b - 1] == QLatin1Char(' ')) --b;
    return s.mid(a, b - a);
}

}  // namespace korv
