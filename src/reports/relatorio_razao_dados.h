#pragma once
// The register listing's statement: the live rows of one register table
// with their resolved address, documents and status. No widget here.
#include "platform/flexgrid.h"

#include <QString>
#include <QVector>

namespace korv {

class Conexao;

struct FiltroCadastro {
    QString tabela;            // the register table of the kind
    bool nome = false;         // a name condition
    QString padraoNome;        // its LIKE pattern
    QString cuf, cmun, cbairro, clg;  // address codes ("" not chosen)
    QString colunaPeriodo;     // "DT_EM" or "DT_ATUA"; "" no period
    QString inicio, fim;       // yyyy-mm-dd
    QString crs;               // the entity chosen ("" none)
    QString cmz;               // the head office with its branches ("" none)
    QString ordem;             // ordering word
    bool pessoas = false;      // every record a person: a row without class shows CPF and RG
};

// The eleven columns of the listing.
const QVector<ColunaGrade> &colunasCadastro();
// The listing's rows written into the grid as they are read; how many.
int carregarCadastro(Conexao &c, const FiltroCadastro &f, PreenchimentoGrade &g);

}  // namespace korv
