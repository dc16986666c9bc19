#pragma once
// The print buffer of the purchasing relations (IMPRESTOQUE), kept per user.
#include <QStringList>
#include <QVector>

namespace korv {

class Conexao;

// Replaces the user's rows of the buffer with `linhas` (relation key,
// manufacturer, brand, supplier key; an empty text is stored as null), each
// row with the firm's name and company data (the global settings' EMPRESA
// and DADOS_EMPRESA), in one transaction: a list touches only the rows of
// the user who prints.
void gravarImprestoque(Conexao &c, qint64 cus, const QVector<QStringList> &linhas);

}  // namespace korv
