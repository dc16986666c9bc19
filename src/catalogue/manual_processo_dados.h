#pragma once
// What the process manual reads from the documentation database.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace korv::catalogo {

// The names of the reports attached to the process (null names left out);
// none when the process has no report row.
std::optional<QStringList> relatoriosDoProcesso(qint64 pse);

// A report chosen by name: its code (none when no report has the name) and,
// for a code other than zero, the print codes of its active layouts.
struct RelatorioDoManual {
    std::optional<QString> cREL;
    bool leuImpressoes = false;
    QStringList impressoes;
};
RelatorioDoManual lerRelatorioDoManual(const QString &relatorio);

// The layout's dRS by its print code; none when no active layout has it.
std::optional<QString> dRSDaImpressao(const QString &print);

// Active forms counted by module 1 to 18, all and those marked "OK" in REV19.
struct ContagemFormularios {
    std::array<qint64, 18> formularios{}, marcados{};
};
ContagemFormularios contarFormularios();

}  // namespace korv::catalogo
