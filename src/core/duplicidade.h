#pragma once
// Refuses a CNPJ or CPF that another record of the same register holds.
#include <QString>
#include <memory>

namespace korv {

class Conexao;
class TravaNomeada;
struct DocumentoGuardado;

// True when no other row of the register of the entity type holds the
// document (CNPJ for "PESSOA JURIDICA", CPF for any other person kind), so
// the caller may save. False when one does: its key and legal name have
// been shown in the type's message. The document is looked for as typed,
// punctuation included, by the database's equality of text, and a deleted
// row counts as any other. For the client types (1, 2) the first row found
// decides: the record's own row (crs) lets it through under the repair
// (process 45) only. Every other type leaves the record's own row out. A
// pair of type and person kind whose register keeps no such document, or a
// document without letters or digits, is not searched. Register kind,
// city, second document and state are taken for the callers' sake and not
// used.
bool VERIFICAR_CNPJ_CPF_DUPLICADO(qint16 pse, qint64 crs, const QString &idtrs, qint16 idcrs, qint64 cmun,
                                  const QString &classe, const QString &documento, const QString &documento2,
                                  const QString &uf);

// Two stations saving the same document at once both pass the check above.
// So the save checks again, as one step with its writing: a GuardaDocumento
// made before the save's transaction takes the lock of the document that
// the last check let pass (a named lock on MariaDB; on SQLite the write
// lock that the transaction takes at its start), and conferir(), inside the
// transaction and before any write, searches again; a second save of the
// same document waits for the first to end and then finds its row. The
// lock is let go when the guard goes, after the transaction.
class GuardaDocumento {
public:
    explicit GuardaDocumento(Conexao &c);
    ~GuardaDocumento();
    // "" when the document is still free (or no check let one pass), else
    // the type's message naming the row that now holds it. The checked
    // document is forgotten either way, but the guard keeps it: a
    // transaction run again (core/transacao_repetida.h) searches again.
    QString conferir();

private:
    Conexao &m_c;
    std::unique_ptr<DocumentoGuardado> m_doc;  // the document guarded
    std::unique_ptr<TravaNomeada> m_trava;
};
// Forgets the document the last check let pass (a save that goes no
// further than its checks).
void esquecerDocumentoVerificado();

}  // namespace korv
