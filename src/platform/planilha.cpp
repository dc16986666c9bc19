#include "platform/planilha.h"

#include <stdexcept>
#include <xlsxwriter.h>

namespace korv {

struct Planilha::Dados {
    QByteArray arquivo;
    lxw_workbook *livro = nullptr;
    lxw_worksheet *folha = nullptr;
    lxw_format *titulo = nullptr, *cabecalho = nullptr, *ultima = nullptr, *texto = nullptr;
    bool fechado = false;
};

Planilha::Planilha(const QString &arquivo) : d(std::make_unique<Dados>()) {
    d->arquivo = arquivo.toLocal8Bit();
    d->livro = workbook_new(d->arquivo.constData());
    if (!d->livro) throw std::runtime_error("não foi possível criar a planilha");
    d->folha = workbook_add_worksheet(d->livro, nullptr);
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

void Planilha::largura(int coluna, double caracteres) {
    worksheet_set_column(d->folha, lxw_col_t(coluna), lxw_col_t(coluna), caracteres, nullptr);
}

void Planilha::salvar() {
    d->fechado = true;
    const lxw_error e = workbook_close(d->livro);
    d->livro = nullptr;
    if (e != LXW_NO_ERROR) throw std::runtime_error(lxw_strerror(e));
}

}  // namespace korv
