#pragma once
// What the process manual reads from the documentation database.
#include <QString>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <QVector>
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

// The service-order workflow rows of a user (`cus`) under a process (`pse`)
// from the main database, in the order the server returns them: each row's ten
// cells of the manual's workflow grid (order, client part number, product,
// internal control, serial, technician, comment, client, entry invoice
// "000001234-05/03/2019", status), a missing value an empty cell. A null
// user or process matches no row.
QVector<QVector<QString>> fluxoDasOrdens(const QVariant &cus, const QVariant &pse);

}  // namespace korv::catalogo
