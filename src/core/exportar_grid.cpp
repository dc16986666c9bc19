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

void escrever(const FlexGrid &grid, const QString &titulo, const QString &legenda, const QString &arquivo) {
    const int linhas = grid.Rows();
    QVector<int> colunas;  // the grid columns shown, in order
    for (int c = 0; c < grid.Cols(); ++c)
        if (grid.ColWidth(c) > 0) colunas << c;

    Planilha p(arquivo);
    QVector<int> larguras(colunas.size(), 0);
    for (int i = 0; i < linhas; ++i) {
        const Planilha::Estilo estilo = i == 0                ? Planilha::Estilo::Cabecalho
                                        : i == linhas - 1     ? Planilha::Estilo::CorpoUltima
                                                              : Planilha::Estilo::Corpo;
        for (int k = 0; k < colunas.size(); ++k) {
            const QString t = textoCelula(grid.TextMatrix(i, colunas[k]));
            p.valor(2 + i, k, t, estilo);
            larguras[k] = std::max(larguras[k], int(t.size()));
        }
    }
    for (int k = 0; k < colunas.size(); ++k) p.largura(k, std::min(std::max(larguras[k], 4) + 2, 80));
    if (!legenda.isEmpty()) p.texto(linhas + 3, 0, legenda);
    p.texto(0, 1, titulo, Planilha::Estilo::Titulo);
    p.salvar();
}

}  // namespace

QString EXPORTAR_GRID_EXCEL(const FlexGrid &grid, QString titulo, const QString &legenda) {
    if (grid.Rows() <= 1) return QString();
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
    return arquivo;
}

}  // namespace korv
