#pragma once
// What the process query reads apart from its grid.
#include "catalogue/contagem_status.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace korv::catalogo {

// The active processes of the documentation database counted by
// implementation status.
ContagemStatus contarProcessosAtivos();

// The filters of the search: a code left empty does not narrow it.
struct FiltroProcessos {
    QString ast, top, prc, pse, cfs, cms, idpse;
    bool porNome = false;  // ordered by the process name, else by its number
};

// The statement of the search over the active processes and the values it
// binds (a code that is not a number matches nothing).
QString textoPesquisaProcessos(const FiltroProcessos &f, QVariantList &valores);

// The rows of the search, each the values of `campos` in that order; an
// empty list when nothing matches.
QVector<QVector<QVariant>> pesquisarProcessos(const FiltroProcessos &f, const QStringList &campos);

}  // namespace korv::catalogo
