#pragma once
// Small conversions shared by the lookups.
#include <QString>
#include <QVariant>

namespace korv {

class Conexao;
class Recordset;

// A key typed or held as text, read as a number as the system's conversion
// does (blanks around it allowed, a fraction rounded); an empty or
// non-numeric text throws ErroBanco.
qint64 numeroDoTexto(const QString &texto);
// A column as a 32-bit integer: null gives 0; a value that is not a whole
// number or does not fit 32 bits throws ErroBanco.
qint32 inteiro32(const Recordset &rs, const QString &coluna);
// The same for a value already read.
qint32 inteiro32(const QVariant &v, const QString &coluna);
// For a lookup that reads deleted rows as well and takes the first row that
// matches: " ORDER BY" the live rows ('E') first, when the table has a row
// status; empty otherwise. A name or text given anew after its row was
// deleted then answers with the live row, the one its combo listed. The
// postal codes (ZTR_CEP), whose status is their homologation, keep their order.
QString vivasPrimeiro(Conexao &c, const QString &tabela);

}  // namespace korv
