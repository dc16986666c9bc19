/*
 * Builds a one-sheet xlsx workbook cell by cell, and recognises numbers and dates in displayed
 * text. The constructor opens the workbook, the cell writers add to its sheet, and salvar() ends
 * the workbook's life, so cells and widths must be set before it. Formats for text cells are built
 * in the constructor; those for numbers and dates are made on demand and shared through a cache.
 * lerNumero() also reports decimals and grouping in the form numero() takes, so "1.234,50" can
 * become a number cell that looks the same.
 */
#include "platform/planilha.h"

#include <QHash>
#include <QRegularExpression>
#include <cmath>
#include <stdexcept>
#include <xlsxwriter.h>

namespace korv {

// livro owns folha and the formats, including those in numeros; they die with it and are not freed
// one by one.
struct Planilha::Dados {
    QByteArray arquivo;
    lxw_workbook *livro = nullptr;
    lxw_worksheet *folha = nullptr;
    lxw_format *titulo = nullptr, *cabecalho = nullptr, *ultima = nullptr, *texto = nullptr;
    // Formats by style and number format, made on first use.
    QHash<QString, lxw_format *> numeros;
    bool fechado = false;

    // A whole number of 12 digits or more gets the mask "0" too: the
    // spreadsheet's general format would show it in its exponent form.
    lxw_format *formatoNumero(Planilha::Estilo estilo, int decimais, bool agrupado, bool longo) {
        // Two decimals with grouping give "#,##0.00". The comma and point are mask syntax; the
        // spreadsheet shows the separators of its own locale.
        QByteArray mascara = agrupado ? "#,##0" : "0";
        if (decimais > 0) mascara += '.' + QByteArray(decimais, '0');
        return formato(estilo, decimais > 0 || agrupado || longo ? mascara : QByteArray());
    }

    // The style's format with a number format (none: the general one).
    lxw_format *formato(Planilha::Estilo estilo, const QByteArray &mascara) {
        // The key joins style and mask, "4/0.00" for CorpoUltima with two decimals, so cells that
        // look alike share one format instead of adding one each to the workbook.
        const QString chave = QString::number(int(estilo)) + QLatin1Char('/') + QString::fromLatin1(mascara);
        auto it = numeros.constFind(chave);
        if (it != numeros.constEnd()) return it.value();
        lxw_format *f = workbook_add_format(livro);
        if (!mascara.isEmpty()) format_set_num_format(f, mascara.constData());
        // These looks repeat those the constructor gives the text formats, so a change to a style
        // has to be made in both places.
        switch (estilo) {
        case Planilha::Estilo::Titulo:
            format_set_font_name(f, "Verdana");
            format_set_bold(f);
            break;
        case Planilha::Estilo::Cabecalho:
            format_set_bold(f);
            format_set_top(f, LXW_BORDER_THIN);
            format_set_bottom(f, LXW_BORDER_THIN);
            break;
        case Planilha::Estilo::CorpoUltima: format_set_bottom(f, LXW_BORDER_THIN); break;
        case Planilha::Estilo::Corpo:
        case Planilha::Estilo::Normal: break;
        }
        numeros.insert(chave, f);
        return f;
    }
};

Planilha::Planilha(const QString &arquivo) : d(std::make_unique<Dados>()) {
    d->arquivo = arquivo.toLocal8Bit();
    d->livro = workbook_new(d->arquivo.constData());
    if (!d->livro) throw std::runtime_error("não foi possível criar a planilha");
    d->folha = workbook_add_worksheet(d->livro, "Plan1");
    d->titulo = workbook_add_format(d->livro);
    format_set_font_name(d->titulo, "Verdana");
    format_set_bold(d->titulo);
    d->cabecalho = workbook_add_format(d->livro);
    format_set_bold(d->cabecalho);
    format_set_top(d->cabecalho, LXW_BORDER_THIN);
    format_set_bottom(d->cabecalho, LXW_BORDER_THIN);
    d->ultima = workbook_add_format(d->livro);
    format_set_bottom(d->ultima, LXW_BORDER_THIN);
    d->texto = workbook_add_format(d->livro);
    // "@" is the spreadsheet's text format: a code such as "002" stays text, zeros included, even
    // when the cell is edited there.
    format_set_num_format(d->texto, "@");
    format_set_num_format(d->cabecalho, "@");
    format_set_num_format(d->ultima, "@");
}

Planilha::~Planilha() {
    // A workbook never saved is discarded without a file.
    if (d->livro && !d->fechado) lxw_workbook_free(d->livro);
}

void Planilha::texto(int linha, int coluna, const QString &valor, Estilo estilo) {
    lxw_format *f = nullptr;
    switch (estilo) {
    case Estilo::Titulo: f = d->titulo; break;
    case Estilo::Cabecalho: f = d->cabecalho; break;
    case Estilo::CorpoUltima: f = d->ultima; break;
    case Estilo::Corpo: f = d->texto; break;
    case Estilo::Normal: break;
    }
    const QByteArray u = valor.toUtf8();
    const lxw_error e = worksheet_write_string(d->folha, lxw_row_t(linha), lxw_col_t(coluna), u.constData(), f);
    if (e != LXW_NO_ERROR) throw std::runtime_error(lxw_strerror(e));
}

void Planilha::numero(int linha, int coluna, double valor, int decimais, bool agrupado, Estilo estilo) {
    // 1e11 is the first value of 12 digits: 99999999999 keeps the general format, 100000000000
    // gets the mask "0".
    const bool longo = decimais == 0 && std::abs(valor) >= 1e11;
    const lxw_error e = worksheet_write_number(d->folha, lxw_row_t(linha), lxw_col_t(coluna), valor,
                                               d->formatoNumero(estilo, decimais, agrupado, longo));
    if (e != LXW_NO_ERROR) throw std::runtime_error(lxw_strerror(e));
}

void Planilha::data(int linha, int coluna, const QDate &dia, Estilo estilo) {
    lxw_datetime t{};
    t.year = dia.year();
    t.month = dia.month();
    t.day = dia.day();
    const lxw_error e = worksheet_write_datetime(d->folha, lxw_row_t(linha), lxw_col_t(coluna), &t,
                                                 d->formato(estilo, QByteArrayLiteral("dd/mm/yyyy")));
    if (e != LXW_NO_ERROR) throw std::runtime_error(lxw_strerror(e));
}

bool Planilha::lerData(const QString &texto, QDate *dia) {
    const QString t = texto.trimmed();
    // "1/2/2024" is refused here by its length, "31/02/2024" below because there is no such day;
    // *dia is left untouched in both cases.
    if (t.size() != 10) return false;
    const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) return false;
    if (dia) *dia = d;
    return true;
}

bool Planilha::lerNumero(const QString &texto, double *numero, int *decimais, bool *agrupado) {
    static const QRegularExpression brasileiro(
        QStringLiteral("^([+-]?)(\\d{1,3}(?:\\.\\d{3})+|\\d+)(?:,(\\d+))?$"));
    static const QRegularExpression ponto(QStringLiteral("^([+-]?)(\\d+)\\.(\\d+)$"));
    const QString t = texto.trimmed();
    if (t.isEmpty() || t.size() > 40) return false;
    QRegularExpressionMatch m = brasileiro.match(t);
    bool grupos = false;
    QString inteiro, fracao;
    // The Brazilian reading stands with a decimal comma ("1.234,5"), with no point ("1234") or
    // with several ("1.234.567"). "1.234" matches the pattern too, but its single point sends it
    // to the other branch, where it reads as 1.234 with three decimals.
    if (m.hasMatch() && (m.hasCaptured(3) || m.captured(2).count(QLatin1Char('.')) != 1)) {
        inteiro = m.captured(2);
        fracao = m.captured(3);
        grupos = inteiro.contains(QLatin1Char('.'));
        inteiro.remove(QLatin1Char('.'));
    } else {
        // One point and no comma ("1.234", "0.125") is the decimal point of
        // a value that a grid shows as the database gave it (the shortest
        // text of a decimal column), not a grouping of thousands.
        m = ponto.match(t);
        if (!m.hasMatch()) return false;
        inteiro = m.captured(2);
        fracao = m.captured(3);
    }
    // A leading zero before other digits is a code, not a quantity.
    if (!grupos && inteiro.size() > 1 && inteiro.startsWith(QLatin1Char('0'))) return false;
    // "123456789012345,67" just passes, with 15 whole digits and 17 in all; one more digit on
    // either side is refused.
    if (inteiro.size() > 15 || inteiro.size() + fracao.size() > 17) return false;
    bool ok = false;
    const QString c = m.captured(1) + inteiro + (fracao.isEmpty() ? QString() : QLatin1Char('.') + fracao);
    const double v = c.toDouble(&ok);
    if (!ok) return false;
    // Outputs are written only once the text is accepted. The decimals are counted from the text,
    // so "10,50" gives 10.5 with two decimals.
    if (numero) *numero = v;
    if (decimais) *decimais = int(fracao.size());
    if (agrupado) *agrupado = grupos;
    return true;
}

void Planilha::largura(int coluna, double caracteres) {
    worksheet_set_column(d->folha, lxw_col_t(coluna), lxw_col_t(coluna), caracteres, nullptr);
}

void Planilha::salvar() {
    d->fechado = true;
    // workbook_close() frees the workbook even when it fails, so the pointer is cleared before the
    // throw; otherwise the destructor could reach freed memory.
    const lxw_error e = workbook_close(d->livro);
    d->livro = nullptr;
    if (e != LXW_NO_ERROR) throw std::runtime_error(lxw_strerror(e));
}

}  // namespace korv
