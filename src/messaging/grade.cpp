#include "messaging/grade.h"

namespace korv {

void montarGrade(FlexGrid *g, std::initializer_list<ColunaGrade> colunas, int linhas) {
    // Titles, widths and alignments in one pass: the widths laid out once,
    // not again for every column.
    g->definirColunas(QVector<ColunaGrade>(colunas));
    if (linhas != g->Rows()) {
        g->setRows(linhas);
        g->setRow(0);
        g->setCol(0);
    }
}

bool encherGrade(FlexGrid *g, const QVector<QStringList> &linhas) {
    if (linhas.isEmpty()) return false;
    QVector<QVector<QString>> m;
    m.reserve(linhas.size());
    for (const QStringList &l : linhas) m.push_back(QVector<QString>(l.begin(), l.end()));
    g->setLinhas(m);
    g->setRow(1);
    return true;
}

}  // namespace korv
