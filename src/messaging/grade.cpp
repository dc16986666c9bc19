#include "messaging/grade.h"

namespace korv {

void montarGrade(FlexGrid *g, std::initializer_list<ColunaGrade> colunas, int linhas) {
    g->Clear();
    g->setCols(int(colunas.size()));
    g->setRows(linhas);
    g->setRow(0);
    g->setCol(0);
    int c = 0;
    for (const ColunaGrade &k : colunas) {
        g->setTextMatrix(0, c, k.titulo);
        g->setColWidth(c, k.largura);
        g->setColAlignment(c, k.alinhamento);
        ++c;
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
