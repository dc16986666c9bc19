#pragma once
// The installation's security row (CONFDRU_SEGURANCA) as the security
// settings screen reads it.
#include "core/alteracao.h"

#include <QHash>
#include <QMap>
#include <QStringList>
#include <QVariant>

namespace korv {

class Conexao;

// Key of the installation's live security row, created when missing.
qint64 linhaSeguranca();

// The columns of the security row `id`, in the order given, as text (null is
// empty); `lidos` gets each column's stored value. Empty when there is no row.
QStringList lerSeguranca(qint64 id, const QStringList &colunas, QHash<QString, QVariant> &lidos);

// Writes, in one transaction, the switches of `novos` that differ from the
// row as shown (`lida`); AlteracaoRecusada when another station changed one
// of them meanwhile.
void gravarSeguranca(Conexao &c, const LinhaCarregada &lida, const QMap<QString, QVariant> &novos);

}  // namespace korv
