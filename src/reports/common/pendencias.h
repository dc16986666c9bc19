#pragma once
// The pending items of the receiving and repair department, as the report
// and query screens read them: the detailed list (one row per pending item
// with its service order, product, client, control and fiscal documents and
// status), the grouped view through the work table zxtemp_relderec (one row
// per group, each run keyed by its user and run), and the printed listing.
// What the screens vary (the sector column, the ordering words, the entity
// condition) is a parameter. No widget here: the screens move the values.
#include "platform/flexgrid.h"
#include "reports/common/relatorio_perfil.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace korv {

class Conexao;

// What one ordering word orders in each of the three statements ("" none).
struct OrdemPendencias {
    QString palavra;
    QString detalhada, carga, leitura;
};
// The ordering words of the screens so far.
const QVector<OrdemPendencias> &ordensPendencias();

struct FiltroPendencias {
    QString relatorio;       // report code: the status ceiling (45 to 48)
    QString colunaPeriodo;   // "B.DT_EM" or "A.DT_NFE"; "" no period
    QString inicio, fim;     // yyyy-mm-dd, both included
    bool entidade = false;   // an entity is chosen
    QString idtrs, crs, cmz;
    bool matrizFilial = false;  // the head office with its branches (cmz)
    QString ordem;           // ordering word
    QString colunaSetor = QStringLiteral("S.SETOR_SERVICO");
};

// The date a basis of the period filters ("" for any other basis).
QString colunaDaBase(const QString &base);

// The 28 columns of the detailed list.
const QVector<ColunaGrade> &colunasPendencias();
// The detailed list: the grid rows of the pending items that pass the
// filter, each day count taken to `hoje`.
QVector<QVector<QString>> carregarPendencias(Conexao &c, const FiltroPendencias &f, const QDate &hoje);

// Grouping levels of the grouped view.
struct NiveisAgrupamento {
    bool razao = false;   // by entity (CRS)
    bool status = false;  // by service status (the position's SPS)
};
// The columns of the grouped grid.
const QVector<ColunaGrade> &colunasGrupos();
// Folds the pending items into the work table under the run's key (user
// and run), in one transaction; a null level value forms its own group.
// Returns the number of groups.
qint32 agruparPendencias(Conexao &c, const FiltroPendencias &f, NiveisAgrupamento n, qint32 cus,
                         const QString &execucao);
// The groups of the run as grid rows, in the order of the ordering word,
// and the total of their counts.
QVector<QVector<QString>> lerGrupos(Conexao &c, qint32 cus, const QString &execucao, const QString &ordem,
                                    qint64 *total);
// Removes the run's rows.
void descartarGrupos(Conexao &c, qint32 cus, const QString &execucao);

// The printed listing of the detailed list.
LayoutListagem listagemPendencias();

// What every screen of the pending items shares: its tabs, the reports that
// search at once, the lists that process 2804 fills, the two reports whose
// date basis is fixed, the report-48 rule and the grouping boxes that count.
void telaPendencias(PerfilRelatorio &p);
// The four pending-items reports, linked to a process.
QVector<RelatorioCatalogo> relatoriosPendencias(int pse);
// The rows and names common to the copies of the pending-items screen that
// only check their choices: the six lines of the information frame, the
// routine numbers and no entity kinds.
void copiaPendencias(PerfilRelatorio &p);

}  // namespace korv
