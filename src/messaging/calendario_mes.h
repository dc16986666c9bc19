#pragma once
// The month sheet of the calendar: five weeks of seven days, Monday first.
#include <QString>
#include <QStringList>
#include <array>

namespace korv {

// Month names as the calendar lists them, January first.
const QStringList &nomesMeses();
// 1 to 12 by the name's place in the list; 0 when the text is none of them.
int mesDoNome(const QString &nome);
// Years offered: ten years before and after the session year (the current
// year when the session date is not set).
QStringList anosCalendario(const QString &dataSistema);

// Day numbers by [row][column], column 0 Monday; empty cells are 0. A month
// that spans six weeks puts its last days in the free cells of the first
// row, as a desk calendar folds them.
using FolhaMes = std::array<std::array<int, 7>, 5>;
FolhaMes folhaDoMes(int mes, int ano);

}  // namespace korv
