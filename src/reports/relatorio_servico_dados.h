#pragma once
// The service listing's statement: the active service products with their
// service row, manufacturer, brand, equipment kind, class, client part
// numbers, department and sector, narrowed by the attribute codes, a period
// and an order. No widget here.
#include "platform/flexgrid.h"

#include <QHash>
#include <QString>
#include <QVector>

namespace korv {

class Conexao;

// The twelve columns of the listing, each with the expression it shows.
const QVector<ColunaGrade> &colunasServico();

// The attribute conditions: the code label and its condition.
struct CondicaoServico {
    const char *rotulo;
    const char *condicao;
};
const QVector<CondicaoServico> &condicoesServico();

struct FiltroServico {
    QHash<QString, QString> codigos;  // code label -> code ("" none)
    QString colunaPeriodo;            // "DT_EM" or "DT_ATUA"; "" no period
    QString inicio, fim;              // yyyy-mm-dd
    QString ordem;                    // ordering text
};

QVector<QVector<QString>> carregarServico(Conexao &c, const FiltroServico &f);

}  // namespace korv
