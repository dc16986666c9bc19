#pragma once
// A spreadsheet workbook of one sheet ("Plan1") written with libxlsxwriter:
// text, number and date cells. No cell is ever a formula.
#include <QDate>
#include <QString>
#include <memory>

namespace korv {

class Planilha {
public:
    enum class Estilo {
        Normal,
        Titulo,         // Verdana, bold
        Cabecalho,      // bold, ruled above and below
        Corpo,          // plain
        CorpoUltima,    // plain, ruled below (last row of a table)
    };

    // Creates the workbook that salvar() writes to `arquivo`.
    explicit Planilha(const QString &arquivo);
    ~Planilha();
    Planilha(const Planilha &) = delete;
    Planilha &operator=(const Planilha &) = delete;

    // Row and column from 0. Always a text cell.
    void texto(int linha, int coluna, const QString &valor, Estilo estilo = Estilo::Normal);
    // A number cell shown with `decimais` decimals, grouped in thousands
    // when `agrupado` (a whole number of 12 digits or more with all its
    // digits, not in its exponent form).
    void numero(int linha, int coluna, double valor, int decimais, bool agrupado, Estilo estilo = Estilo::Normal);
    // A date cell, shown as dd/mm/yyyy.
    void data(int linha, int coluna, const QDate &dia, Estilo estilo = Estilo::Normal);
    // Column width in characters.
    void largura(int coluna, double caracteres);
    // Writes the file; throws std::runtime_error when it cannot.
    void salvar();

    // A number as the program's grids and a Brazilian spreadsheet write it:
    // an optional sign, digits with an optional decimal comma ("-12",
    // "10,50"), digits grouped by dots in threes ("1.234.567,8", "1.234,5"),
    // or one plain decimal point as the database gives it ("1234.5", and
    // "1.234" too: one point with no comma is a decimal point). A code with
    // a leading zero ("002", "01001") and a whole number of more than 15
    // digits (a document or an access key) are not numbers here: made
    // numbers they would lose their zeros or digits. Blanks around it are
    // allowed. `decimais` and `agrupado` tell how it was written.
    static bool lerNumero(const QString &texto, double *numero, int *decimais = nullptr, bool *agrupado = nullptr);
    // A day as the program's grids write it, dd/mm/yyyy, that is a calendar
    // date (blanks around it allowed).
    static bool lerData(const QString &texto, QDate *dia = nullptr);

private:
    struct Dados;
    std::unique_ptr<Dados> d;
};

}  // namespace korv
