#pragma once
// A spreadsheet workbook of one sheet written with libxlsxwriter. Every
// cell is written as text, never as a formula or a number.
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

    // Row and column from 0.
    void texto(int linha, int coluna, const QString &valor, Estilo estilo = Estilo::Normal);
    // Column width in characters.
    void largura(int coluna, double caracteres);
    // Writes the file; throws std::runtime_error when it cannot.
    void salvar();

private:
    struct Dados;
    std::unique_ptr<Dados> d;
};

}  // namespace korv
