#include "core/exportar_grid.h"

#include "platform/area_trabalho.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/planilha.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QVector>
#include <algorithm>

namespace korv {

namespace {

// The grids mark yes and cancelled with the check-box font's characters.
QString textoCelula(const QString &t) {
    if (t == QString(QChar(0x00FC))) return QStringLiteral("Sim");
    if (t == QString(QChar(0x00FD))) return QStringLiteral("Cancelado");
    return t;
}

// A column of the sheet: the grid's column, its kind and, for numbers, the
// decimals and grouping every cell is shown with (the most any cell has).
struct ColunaPlanilha {
    int grade = 0;
    TipoColuna tipo = TipoColuna::Texto;
    int decimais = 0;
    bool agrupado = false;
};

ColunaPlanilha colunaPlanilha(const FlexGrid &grid, int c) {
    ColunaPlanilha k{c, grid.ColTipo(c)};
    bool datas = true, numeros = true, alguma = false;
    for (int i = 1; i < grid.Rows(); ++i) {
        const QString t = textoCelula(grid.TextMatrix(i, c));
        if (t.trimmed().isEmpty()) continue;
        alguma = true;
        int decimais = 0;
        bool agrupado = false;
        if (Planilha::lerNumero(t, nullptr, &decimais, &agrupado)) {
            k.decimais = std::max(k.decimais, decimais);
            k.agrupado = k.agrupado || agrupado;
        } else {
            numeros = false;
        }
        if (!Planilha::lerData(t)) datas = false;
    }
    if (k.tipo == TipoColuna::Automatico)
        k.tipo = alguma && datas ? TipoColuna::Data : alguma && numeros ? TipoColuna::Numero : TipoColuna::Texto;
    return k;
}

void escrever(const FlexGrid &grid, const QString &titulo, const QString &legenda, const QString &arquivo) {
    const int linhas = grid.Rows();
    QVector<ColunaPlanilha> colunas;  // the grid columns shown, in order
    for (int c = 0; c < grid.Cols(); ++c)
        if (grid.ColWidth(c) > 0) colunas << colunaPlanilha(grid, c);

    Planilha p(arquivo);
    QVector<int> larguras(colunas.size(), 0);
    for (int i = 0; i < linhas; ++i) {
        const Planilha::Estilo estilo = i == 0                ? Planilha::Estilo::Cabecalho
                                        : i == linhas - 1     ? Planilha::Estilo::CorpoUltima
                                                              : Planilha::Estilo::Corpo;
        for (int k = 0; k < colunas.size(); ++k) {
            const ColunaPlanilha &col = colunas[k];
            const QString t = textoCelula(grid.TextMatrix(i, col.grade));
            larguras[k] = std::max(larguras[k], int(t.size()));
            double numero = 0;
            QDate dia;
            if (i > 0 && col.tipo == TipoColuna::Numero && Planilha::lerNumero(t, &numero))
                p.numero(2 + i, k, numero, col.decimais, col.agrupado, estilo);
            else if (i > 0 && col.tipo == TipoColuna::Data && Planilha::lerData(t, &dia))
                p.data(2 + i, k, dia, estilo);
            else
                p.texto(2 + i, k, t, estilo);
        }
    }
    for (int k = 0; k < colunas.size(); ++k) p.largura(k, std::min(std::max(larguras[k], 4) + 2, 80));
    if (!legenda.isEmpty()) p.texto(linhas + 3, 0, legenda);
    p.texto(0, 1, titulo, Planilha::Estilo::Titulo);
    p.salvar();
}

}  // namespace

void EXPORTAR_GRID_EXCEL(const FlexGrid &grid, QString titulo, const QString &legenda) {
    if (grid.Rows() <= 1) return;
    // A name of its own: a second export of the same title within the same
    // second would otherwise write over the workbook the first one opened.
    const QString base = QDir(pastaDocumentos())
                             .filePath(nomeArquivoSeguro(titulo) + QLatin1Char('_') +
                                       QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")));
    QString arquivo = base + QStringLiteral(".xlsx");
    for (int n = 2; QFileInfo::exists(arquivo); ++n) arquivo = base + QStringLiteral("_%1.xlsx").arg(n);
    // A failed step is tried once more; a second failure rises to the caller.
    try {
        escrever(grid, titulo, legenda, arquivo);
    } catch (...) {
        escrever(grid, titulo, legenda, arquivo);
    }
    // The spreadsheet program that would show the workbook may be missing on
    // this computer: the user is told where the file is.
    if (!abrirNoProgramaPadrao(arquivo))
        MsgBox(QStringLiteral("A PLANILHA FOI GRAVADA EM:\n%1\n\nNÃO FOI POSSÍVEL ABRI-LA NESTE COMPUTADOR; "
                              "ABRA O ARQUIVO COM O PROGRAMA DE PLANILHAS.")
                   .arg(QDir::toNativeSeparators(arquivo)),
               Botoes::Ok, Icone::Informacao);
}

}  // namespace korv
