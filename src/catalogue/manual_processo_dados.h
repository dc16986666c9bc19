#pragma once
// What the process manual reads from the documentation database.
#include <QString>
#include <QList>
#include <QStringList>
#include <array>
#include <optional>

namespace korv::catalogo {

// The reports attached to the process, name and key (null names left out);
// none when the process has no report row.
struct RelatorioAnexado {
    QString nome;
    qint64 cREL = 0;
};
std::optional<QList<RelatorioAnexado>> relatoriosDoProcesso(qint64 pse);

// A report chosen by name, or by its key when the pick knows it (names
// repeat among reports): its code (none when no active report has the name
// or key) and, for a code other than zero, the print codes of its active layouts.
struct RelatorioDoManual {
    std::optional<QString> cREL;
    bool leuImpressoes = false;
    QStringList impressoes;
};
RelatorioDoManual lerRelatorioDoManual(const QString &relatorio, std::optional<qint64> crel = std::nullopt);

// The dRS of the first active printed list with this print code, whatever its
// report; none when no active list has it.
std::optional<QString> dRSDaImpressao(const QString &print);

// Active forms counted by module 1 to 18, all and those marked "OK" in REV19.
struct ContagemFormularios {
    std::array<qint64, 18> formularios{}, marcados{};
};
ContagemFormularios contarFormularios();

}  // namespace korv::catalogo
