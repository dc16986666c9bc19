#pragma once
// The print buffer of the geography screens (IMPRSIS), kept per user.
#include <QStringList>
#include <QVector>

namespace korv {

class Conexao;

// Replaces the user's rows of the buffer with `linhas` (address, system
// name, sub-name and value; an empty text is stored as null), in one
// transaction: a copy touches only the rows of the user who copies.
void gravarImprsis(Conexao &c, qint64 cus, const QVector<QStringList> &linhas);

}  // namespace korv
