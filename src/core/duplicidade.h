#pragma once
// Refuses a CNPJ or CPF that another live record of the same register holds.
#include <QString>

namespace korv {

// True when no other live row of the register of the entity type holds the
// document (CNPJ for "PESSOA JURIDICA", CPF for any other person kind), so
// the caller may save. False when one does: its key and legal name have
// been shown in the type's message. Documents are compared by their digits
// alone, the record's own row (crs) and deleted rows are never counted, and
// a pair of type and person kind whose register keeps no such document, or
// a document without digits, is not searched. Process code, register kind,
// city, second document and state are taken for the callers' sake and not
// used.
bool VERIFICAR_CNPJ_CPF_DUPLICADO(qint16 pse, qint64 crs, const QString &idtrs, qint16 idcrs, qint64 cmun,
                                  const QString &classe, const QString &documento, const QString &documento2,
                                  const QString &uf);

}  // namespace korv
