#pragma once
// The stock listing's statement: the active products with their stock row
// and the names of their coded attributes, narrowed by the filter
// conditions (a table: control, condition, kind of value), a period and an
// order. No widget here.
#include "platform/flexgrid.h"

#include <QHash>
#include <QString>
#include <QVector>

namespace korv {

class Conexao;

// The 61 columns of the listing, each with the expression it shows (""
// for the running number and the columns the listing leaves empty).
const QVector<ColunaGrade> &colunasEstoque();

// One filter condition: the control whose value it reads and the condition
// with one bound value.
struct CondicaoEstoque {
    enum class Valor {
        Codigo,   // a code label: a whole number
        Texto,    // a typed text, compared whole
        Medida,   // a typed measure with a decimal comma, compared as a number
        Nome,     // the product name: a LIKE pattern
    };
    const char *controle;
    const char *condicao;
    Valor valor;
};
// The conditions, in the order they are appended.
const QVector<CondicaoEstoque> &condicoesEstoque();

struct FiltroEstoque {
    QHash<QString, QString> valores;  // control name -> its value ("" or absent: no condition)
    QString padraoNome;               // the name pattern (with its wildcards); "" none
    QString colunaPeriodo;            // "DT_EM" or "DT_ATUA"; "" no period
    QString inicio, fim;              // yyyy-mm-dd
    QString ordem;                    // ordering word
};

// The most rows a listing holds.
constexpr int LIMITE_ESTOQUE = 5736;

struct ListagemEstoque {
    int linhas = 0;         // rows written
    bool limitada = false;  // more rows matched than the listing holds
};
// The listing's rows written into the grid as they are read.
ListagemEstoque carregarEstoque(Conexao &c, const FiltroEstoque &f, PreenchimentoGrade &g);

}  // namespace korv
