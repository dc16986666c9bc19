#pragma once
// Mail: the installation's mail account (kept in a settings file readable
// only by its owner, the password sealed with a key of its own), sending
// over SMTP with TLS and fetching over POP3 or IMAP, through libcurl. No
// shell and no outside program is involved; an attachment is read only
// from the path its caller hands over.
#include <QString>
#include <QStringList>
#include <QVector>

namespace korv {

struct ContaEmail {
    QString usuario;          // the account name, an e-mail address
    QString senha;
    QString servidorSmtp;
    int portaSmtp = 587;
    QString servidorEntrada;
    int portaEntrada = 995;
    QString protocoloEntrada = QStringLiteral("POP3");  // "POP3" or "IMAP"
    // Addresses of the document mails (receiving analysis, dispatch and
    // purchasing signature lines).
    QString destinoAnaliseRecebimento, enderecoExpedicao, enderecoCompras;
};

// The account settings file of the settings folder.
QString arquivoContaEmail();
// Reads the account; the password comes back unsealed (empty when the key
// is missing or does not open it).
ContaEmail lerContaEmail();
// Writes the account, owner-only; the password is sealed, never in clear.
bool gravarContaEmail(const ContaEmail &c);

// A strict address: local part and domain, no blanks, line breaks or
// brackets (nothing that could add a header or a recipient).
bool enderecoEmailValido(const QString &e);

struct EmailSaida {
    QString de;  // empty: the account name
    QStringList para;
    QStringList copia;
    QString assunto;
    QString texto;
    QString anexo;  // path handed over by the caller; empty: none
};

// Sends one mail. False with the reason in *erro (addresses checked first,
// attachment unreadable, server refusal).
bool enviarEmail(const ContaEmail &conta, const EmailSaida &m, QString *erro);

struct EmailRecebido {
    QString de, assunto, data, texto;
    QStringList anexos;  // file names of the attachments
    QByteArray bruto;    // the whole message as received
    bool lida = false;   // read on the server before this fetch (IMAP \Seen; POP3 has no flag)
};
// Fetches the mailbox (POP3 or IMAP, by the account). False with the reason.
bool receberEmails(const ContaEmail &conta, QVector<EmailRecebido> *caixa, QString *erro);

// Parses one message (headers, plain text part, attachment names).
EmailRecebido lerMensagemEmail(const QByteArray &bruto);

}  // namespace korv
