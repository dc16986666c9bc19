/*
 * Sends a message with an optional attachment through an SMTP server and fetches a whole mailbox
 * over POP3 or IMAP, with libcurl doing the network work. The account comes from an INI file in
 * which the password is kept sealed under a key file of its own. Sending checks its input first,
 * builds the complete MIME text in memory and then uploads it. Receiving asks the server for
 * message ids, downloads each message and hands its raw bytes to the parser, which calls itself
 * for the parts of a multipart body. Both directions share the same connection settings and error
 * reporting.
 */
#include "messaging/email.h"

#include "core/banco.h"
#include "core/selo.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QUuid>

#include <curl/curl.h>

namespace korv {

namespace {

// selar and abrir both take their key from this path, so they must go on agreeing on it: a
// password already in the INI file was sealed with this key.
QString arquivoChave() { return QDir(pastaConfiguracao()).filePath(QStringLiteral("KORVANDE18_EMAIL.CHAVE")); }

void soDono(const QString &caminho) { somenteDono(caminho); }

QString selar(const QString &senha) { return selarTexto(senha, arquivoChave()); }

QString abrir(const QString &selado) { return abrirSelado(selado, arquivoChave()); }

bool loopback(const QString &host) {
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost") || host == QLatin1String("::1");
}

// Owns the handle and the recipient list, so each early return frees both. The handle may be null
// when libcurl can't create one; callers test h before use.
struct Curl {
    CURL *h = curl_easy_init();
    curl_slist *rcpt = nullptr;
    ~Curl() {
        if (rcpt) curl_slist_free_all(rcpt);
        if (h) curl_easy_cleanup(h);
    }
};

// TLS always, but for a server on this machine's loopback address (the
// tests' local server), where the traffic never leaves the host.
void configurarConexao(CURL *h, const ContaEmail &conta, const QString &host, QByteArray &u, QByteArray &s) {
    // The encoded bytes are kept in the caller's buffers, which outlive this function.
    u = conta.usuario.toUtf8();
    s = conta.senha.toUtf8();
    curl_easy_setopt(h, CURLOPT_USERNAME, u.constData());
    curl_easy_setopt(h, CURLOPT_PASSWORD, s.constData());
    // CURLUSESSL_ALL makes the transfer fail when a server won't upgrade a plain connection to
    // TLS, rather than go on unencrypted.
    curl_easy_setopt(h, CURLOPT_USE_SSL, loopback(host) ? long(CURLUSESSL_NONE) : long(CURLUSESSL_ALL));
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, 20L);
    // This limit, in seconds, covers the whole transfer including the connection, so a very large
    // message on a slow line also ends here.
    curl_easy_setopt(h, CURLOPT_TIMEOUT, 120L);
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp,smtps,pop3,pop3s,imap,imaps");
}

// libcurl may call this many times for one answer, so the bytes are appended. Returning a count
// other than the one offered would make it abort the transfer.
size_t escrever(char *p, size_t t, size_t n, void *u) {
    static_cast<QByteArray *>(u)->append(p, qsizetype(t * n));
    return t * n;
}

struct LeituraMensagem {
    QByteArray dados;
    qsizetype pos = 0;
};
// Hands out the message in pieces as large as libcurl's buffer allows. With 100 bytes to send and
// room for 64, the calls return 64, 36 and then 0, and the 0 tells libcurl that the upload is
// complete.
size_t ler(char *p, size_t t, size_t n, void *u) {
    auto *l = static_cast<LeituraMensagem *>(u);
    const qsizetype k = qMin<qsizetype>(qsizetype(t * n), l->dados.size() - l->pos);
    memcpy(p, l->dados.constData() + l->pos, size_t(k));
    l->pos += k;
    return size_t(k);
}

// Line breaks are taken out first, since one inside a subject or file name would start a new
// header line. Plain ASCII then goes as it is, and other text becomes one encoded word: "ação"
// gives "=?UTF-8?B?YcOnw6Nv?=".
QByteArray cabecalhoTexto(const QString &s) {
    QString limpo = s;
    limpo.remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    bool ascii = true;
    for (QChar ch : limpo)
        if (ch.unicode() > 126) ascii = false;
    if (ascii) return limpo.toLatin1();
    return "=?UTF-8?B?" + limpo.toUtf8().toBase64() + "?=";
}

// MIME limits base64 lines to 76 characters. Sixty bytes encode to 80 characters, giving one line
// of 76 and one of 4; empty input gives no line at all.
QByteArray base64Linhas(const QByteArray &b) {
    const QByteArray e = b.toBase64();
    QByteArray r;
    for (qsizetype i = 0; i < e.size(); i += 76) r += e.mid(i, 76) + "\r\n";
    return r;
}

QString urlHost(const QString &esquema, const QString &host, int porta) {
    return QStringLiteral("%1://%2:%3").arg(esquema, host).arg(porta);
}

// Prefers the detailed text libcurl left in the buffer and falls back on the general one for the
// code when the buffer is empty. That is why callers zero the buffer before the transfer.
bool falhou(CURLcode rc, const char *erroBuf, QString *erro) {
    if (rc == CURLE_OK) return false;
    if (erro) *erro = QString::fromUtf8(*erroBuf ? erroBuf : curl_easy_strerror(rc));
    return true;
}

QString decodificarCabecalho(const QByteArray &v) {
    // =?charset?B|Q?...?= words, the rest as it stands.
    static const QRegularExpression re(QStringLiteral("=\\?([^?]+)\\?([BbQq])\\?([^?]*)\\?="));
    const QString s = QString::fromUtf8(v);
    QString r;
    qsizetype ultimo = 0;
    auto it = re.globalMatch(s);
    while (it.hasNext()) {
        const auto m = it.next();
        r += s.mid(ultimo, m.capturedStart() - ultimo);
        const QByteArray dado = m.captured(3).toLatin1();
        QByteArray bytes;
        if (m.captured(2).toUpper() == QLatin1String("B")) {
            bytes = QByteArray::fromBase64(dado);
        } else {
            QByteArray q = dado;
            // In Q encoding an underscore stands for a space. It must be replaced before the "=XX"
            // codes are decoded, or a real underscore sent as "=5F" would turn into a space too.
            // "Jo=C3=A3o_Silva" becomes "João Silva".
            q.replace('_', ' ');
            bytes = QByteArray::fromPercentEncoding(q, '=');
        }
        r += QString::fromUtf8(bytes);
        ultimo = m.capturedEnd();
    }
    r += s.mid(ultimo);
    return r.trimmed();
}

}  // namespace

QString arquivoContaEmail() { return QDir(pastaConfiguracao()).filePath(QStringLiteral("KORVANDE18_EMAIL.INI")); }

ContaEmail lerContaEmail() {
    ContaEmail c;
    QSettings s(arquivoContaEmail(), QSettings::IniFormat);
    s.beginGroup(QStringLiteral("EMAIL"));
    c.usuario = s.value(QStringLiteral("Conta")).toString();
    c.senha = abrir(s.value(QStringLiteral("SenhaSelada")).toString());
    c.servidorSmtp = s.value(QStringLiteral("ServidorSmtp")).toString();
    c.portaSmtp = s.value(QStringLiteral("PortaSmtp"), 587).toInt();
    c.servidorEntrada = s.value(QStringLiteral("ServidorEntrada")).toString();
    c.portaEntrada = s.value(QStringLiteral("PortaEntrada"), 995).toInt();
    // Upper case matters because receberEmails compares with "IMAP" exactly; whatever else is
    // stored here takes the POP3 path.
    c.protocoloEntrada = s.value(QStringLiteral("Protocolo"), QStringLiteral("POP3")).toString().toUpper();
    c.destinoAnaliseRecebimento = s.value(QStringLiteral("DestinoAnaliseRecebimento")).toString();
    c.enderecoExpedicao = s.value(QStringLiteral("EnderecoExpedicao")).toString();
    c.enderecoCompras = s.value(QStringLiteral("EnderecoCompras")).toString();
    return c;
}

bool gravarContaEmail(const ContaEmail &c) {
    const QString arq = arquivoContaEmail();
    {
        QFile f(arq);
        // The file is made empty so that soDono has something to act on before the sealed password
        // and the other settings are written.
        if (!f.exists() && f.open(QIODevice::WriteOnly)) f.close();
        soDono(arq);
    }
    QSettings s(arq, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("EMAIL"));
    s.setValue(QStringLiteral("Conta"), c.usuario);
    s.setValue(QStringLiteral("SenhaSelada"), selar(c.senha));
    s.setValue(QStringLiteral("ServidorSmtp"), c.servidorSmtp);
    s.setValue(QStringLiteral("PortaSmtp"), c.portaSmtp);
    s.setValue(QStringLiteral("ServidorEntrada"), c.servidorEntrada);
    s.setValue(QStringLiteral("PortaEntrada"), c.portaEntrada);
    s.setValue(QStringLiteral("Protocolo"), c.protocoloEntrada);
    s.setValue(QStringLiteral("DestinoAnaliseRecebimento"), c.destinoAnaliseRecebimento);
    s.setValue(QStringLiteral("EnderecoExpedicao"), c.enderecoExpedicao);
    s.setValue(QStringLiteral("EnderecoCompras"), c.enderecoCompras);
    s.endGroup();
    // Forces the write now, so that status() reports its result. QSettings can put a new file in
    // place of the old one when it syncs, hence the second soDono afterwards.
    s.sync();
    soDono(arq);
    return s.status() == QSettings::NoError;
}

bool enderecoEmailValido(const QString &e) {
    // The whole text must be the address: an address goes into the message's
    // headers, where a line break or any other control character would end
    // or change them.
    for (const QChar ch : e)
        if (ch.category() == QChar::Other_Control) return false;
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral(
        "[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]{1,64}@[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?"
        "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)+")));
    return e.size() <= 254 && re.match(e).hasMatch();
}

bool enviarEmail(const ContaEmail &conta, const EmailSaida &m, QString *erro) {
    const QString de = m.de.isEmpty() ? conta.usuario : m.de;
    // Copies belong in this list as well as in the Cc header, because an SMTP server delivers to
    // the envelope recipients and not to those named in the headers.
    QStringList todos = m.para + m.copia;
    if (!enderecoEmailValido(de)) {
        if (erro) *erro = QStringLiteral("EMITENTE INVALIDO: ") + de;
        return false;
    }
    if (m.para.isEmpty()) {
        if (erro) *erro = QStringLiteral("FAVOR INFORMAR O DESTINATARIO");
        return false;
    }
    for (const QString &d : todos)
        if (!enderecoEmailValido(d)) {
            if (erro) *erro = QStringLiteral("ENDEREÇO DE EMAIL INVALIDO: ") + d;
            return false;
        }
    if (conta.servidorSmtp.isEmpty()) {
        if (erro) *erro = QStringLiteral("SERVIDOR DE SAIDA NÃO CONFIGURADO");
        return false;
    }
    // The attachment is read whole before any connection is opened, so a missing file ends the
    // call with nothing sent.
    QByteArray anexo;
    if (!m.anexo.isEmpty()) {
        QFile f(m.anexo);
        if (!QFileInfo(m.anexo).isFile() || !f.open(QIODevice::ReadOnly)) {
            if (erro) *erro = QStringLiteral("ANEXO NÃO ENCONTRADO: ") + m.anexo;
            return false;
        }
        anexo = f.readAll();
    }
    // The text and the attachment are both sent as base64, which has no hyphen, so this marker
    // can't turn up inside a part.
    const QByteArray fronteira = "korv-" + QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray msg;
    msg += "From: <" + de.toLatin1() + ">\r\n";
    msg += "To: " + m.para.join(QStringLiteral(", ")).toLatin1() + "\r\n";
    if (!m.copia.isEmpty()) msg += "Cc: " + m.copia.join(QStringLiteral(", ")).toLatin1() + "\r\n";
    msg += "Subject: " + cabecalhoTexto(m.assunto) + "\r\n";
    // The C locale gives the English day and month names that mail headers require, whatever the
    // user's language.
    msg += "Date: " + QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss t")).toLatin1() + "\r\n";
    msg += "MIME-Version: 1.0\r\n";
    // Carries its own headers and the blank line after them, so the same bytes serve as the rest
    // of a simple message or as the first part of a multipart one.
    const QByteArray corpo = "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
                             base64Linhas(m.texto.toUtf8());
    if (m.anexo.isEmpty()) {
        msg += corpo;
    } else {
        // The name is placed between quotes in the headers, where a quote of its own would end it
        // early.
        const QByteArray nome = cabecalhoTexto(QFileInfo(m.anexo).fileName()).replace('"', '_');
        msg += "Content-Type: multipart/mixed; boundary=\"" + fronteira + "\"\r\n\r\n";
        msg += "--" + fronteira + "\r\n" + corpo;
        msg += "--" + fronteira + "\r\n";
        msg += "Content-Type: application/octet-stream; name=\"" + nome + "\"\r\n";
        msg += "Content-Transfer-Encoding: base64\r\n";
        msg += "Content-Disposition: attachment; filename=\"" + nome + "\"\r\n\r\n";
        msg += base64Linhas(anexo);
        msg += "--" + fronteira + "--\r\n";
    }

    Curl c;
    if (!c.h) return false;
    QByteArray u, s;
    configurarConexao(c.h, conta, conta.servidorSmtp, u, s);
    // Port 465 expects TLS from the first byte. Other ports start as plain SMTP and are upgraded
    // under the rule set in configurarConexao.
    const QByteArray url = urlHost(conta.portaSmtp == 465 ? QStringLiteral("smtps") : QStringLiteral("smtp"),
                                   conta.servidorSmtp, conta.portaSmtp)
                               .toUtf8();
    curl_easy_setopt(c.h, CURLOPT_URL, url.constData());
    const QByteArray remetente = "<" + de.toLatin1() + ">";
    curl_easy_setopt(c.h, CURLOPT_MAIL_FROM, remetente.constData());
    QList<QByteArray> guardar;
    for (const QString &d : todos) {
        guardar << "<" + d.toLatin1() + ">";
        c.rcpt = curl_slist_append(c.rcpt, guardar.last().constData());
    }
    // libcurl keeps the pointer and doesn't copy the list, so c must hold it until the transfer is
    // over.
    curl_easy_setopt(c.h, CURLOPT_MAIL_RCPT, c.rcpt);
    LeituraMensagem l{msg, 0};
    curl_easy_setopt(c.h, CURLOPT_READFUNCTION, ler);
    curl_easy_setopt(c.h, CURLOPT_READDATA, &l);
    // With an SMTP URL, upload mode is what makes libcurl send a mail, drawing its text from ler.
    curl_easy_setopt(c.h, CURLOPT_UPLOAD, 1L);
    char erroBuf[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(c.h, CURLOPT_ERRORBUFFER, erroBuf);
    return !falhou(curl_easy_perform(c.h), erroBuf, erro);
}

namespace {

// Runs one request on a connection and login of its own. A null comando leaves libcurl to do what
// the URL implies, list or download. The answer is appended to saida, so callers pass an empty
// array.
bool buscar(const ContaEmail &conta, const QByteArray &url, const char *comando, QByteArray *saida, QString *erro) {
    Curl c;
    if (!c.h) return false;
    QByteArray u, s;
    configurarConexao(c.h, conta, conta.servidorEntrada, u, s);
    curl_easy_setopt(c.h, CURLOPT_URL, url.constData());
    if (comando) curl_easy_setopt(c.h, CURLOPT_CUSTOMREQUEST, comando);
    curl_easy_setopt(c.h, CURLOPT_WRITEFUNCTION, escrever);
    curl_easy_setopt(c.h, CURLOPT_WRITEDATA, saida);
    char erroBuf[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(c.h, CURLOPT_ERRORBUFFER, erroBuf);
    return !falhou(curl_easy_perform(c.h), erroBuf, erro);
}

}  // namespace

// The box is emptied first and filled as messages arrive. When a later download fails the result
// is false, but the messages fetched before it remain in caixa.
bool receberEmails(const ContaEmail &conta, QVector<EmailRecebido> *caixa, QString *erro) {
    caixa->clear();
    if (conta.servidorEntrada.isEmpty()) {
        if (erro) *erro = QStringLiteral("SERVIDOR DE ENTRADA NÃO CONFIGURADO");
        return false;
    }
    const bool imap = conta.protocoloEntrada == QLatin1String("IMAP");
    // Ports 995 and 993 speak TLS from the start and need the "s" schemes; on other ports the
    // connection begins plain.
    const bool seguro = !loopback(conta.servidorEntrada) && (conta.portaEntrada == 995 || conta.portaEntrada == 993);
    const QString base = urlHost(imap ? (seguro ? QStringLiteral("imaps") : QStringLiteral("imap"))
                                      : (seguro ? QStringLiteral("pop3s") : QStringLiteral("pop3")),
                                 conta.servidorEntrada, conta.portaEntrada);
    QByteArray lista;
    QList<QByteArray> ids, lidas;
    // Collects the ids from an IMAP search answer: "* SEARCH 4 7 9" gives 4, 7 and 9. The trim
    // also removes the carriage return left by splitting at line feeds.
    auto uids = [](const QByteArray &resposta, QList<QByteArray> *saida) {
        for (const QByteArray &linha : resposta.split('\n'))
            if (linha.startsWith("* SEARCH"))
                for (const QByteArray &p : linha.mid(8).trimmed().split(' '))
                    if (!p.isEmpty()) *saida << p;
    };
    if (imap) {
        const QByteArray caixaEntrada = (base + QStringLiteral("/INBOX")).toUtf8();
        if (!buscar(conta, caixaEntrada, "UID SEARCH ALL", &lista, erro)) return false;
        uids(lista, &ids);
        // The read ones, asked before the fetch marks every message read.
        QByteArray vistas;
        // An empty mailbox skips this second search.
        if (!ids.isEmpty() && !buscar(conta, caixaEntrada, "UID SEARCH SEEN", &vistas, erro)) return false;
        uids(vistas, &lidas);
    } else {
        // A POP3 URL without a message number returns the list, one "number size" line per
        // message. From "1 1205" the id "1" is kept, and lines that don't begin with a number are
        // passed over.
        if (!buscar(conta, base.toUtf8() + "/", nullptr, &lista, erro)) return false;
        for (const QByteArray &linha : lista.split('\n')) {
            const QByteArray n = linha.trimmed().split(' ').value(0);
            bool ok = false;
            n.toInt(&ok);
            if (ok) ids << n;
        }
    }
    for (const QByteArray &id : ids) {
        QByteArray bruto;
        const QByteArray url = imap ? (base + QStringLiteral("/INBOX/;UID=")).toUtf8() + id : base.toUtf8() + "/" + id;
        if (!buscar(conta, url, nullptr, &bruto, erro)) return false;
        caixa->push_back(lerMensagemEmail(bruto));
        // The parser can't know this from the message text. For POP3 lidas stays empty, so its
        // messages come out as unread.
        caixa->back().lida = lidas.contains(id);
    }
    return true;
}

EmailRecebido lerMensagemEmail(const QByteArray &bruto) {
    EmailRecebido r;
    r.bruto = bruto;
    QByteArray b = bruto;
    b.replace("\r\n", "\n");
    // The first blank line ends the headers. Without one the whole input is taken as headers and
    // the body is empty.
    const qsizetype fim = b.indexOf("\n\n");
    const QByteArray cab = fim < 0 ? b : b.left(fim);
    const QByteArray corpo = fim < 0 ? QByteArray() : b.mid(fim + 2);
    // Header lines, folded lines joined.
    QList<QPair<QByteArray, QByteArray>> campos;
    for (const QByteArray &linha : cab.split('\n')) {
        if ((linha.startsWith(' ') || linha.startsWith('\t')) && !campos.isEmpty()) {
            campos.last().second += ' ' + linha.trimmed();
        } else {
            // Names are put in lower case for the comparisons below, and lines with no name before
            // a colon are dropped.
            const qsizetype p = linha.indexOf(':');
            if (p > 0) campos.append({linha.left(p).trimmed().toLower(), linha.mid(p + 1).trimmed()});
        }
    }
    QByteArray tipo, codificacao;
    for (const auto &c : campos) {
        if (c.first == "from") r.de = decodificarCabecalho(c.second);
        else if (c.first == "subject") r.assunto = decodificarCabecalho(c.second);
        else if (c.first == "date") r.data = QString::fromLatin1(c.second);
        else if (c.first == "content-type") tipo = c.second;
        else if (c.first == "content-transfer-encoding") codificacao = c.second.toLower();
    }
    // The search uses a lower-case copy, but the value is cut from the original because boundaries
    // are case-sensitive.
    const qsizetype pb = tipo.toLower().indexOf("boundary=");
    if (pb >= 0) {
        QByteArray fronteira = tipo.mid(pb + 9).split(';').value(0).trimmed();
        if (fronteira.startsWith('"')) fronteira = fronteira.mid(1, fronteira.size() - 2);
        QList<QByteArray> partes;
        const QByteArray marca = "--" + fronteira;
        // Cuts the body at each marker; the last pass finds none, adds the remainder and stops.
        // After the closing marker that remainder begins with "--", which the loop below uses to
        // skip it.
        for (qsizetype i = 0;;) {
            const qsizetype j = corpo.indexOf(marca, i);
            partes << corpo.mid(i, j < 0 ? -1 : j - i);
            if (j < 0) break;
            i = j + marca.size();
        }
        for (const QByteArray &parte : partes) {
            if (parte.startsWith("--") || parte.trimmed().isEmpty()) continue;
            const EmailRecebido p = lerMensagemEmail(parte.startsWith('\n') ? parte.mid(1) : parte);
            // Lower-casing keeps the length, so a position found here is valid in parte too. If
            // the part has no blank line, -1 + 1 leaves this empty and no file name is found.
            const QByteArray cabParte = parte.left(parte.indexOf("\n\n") + 1).toLower();
            const qsizetype pn = cabParte.indexOf("filename=");
            if (pn >= 0) {
                // Skips the nine characters of "filename=" and takes the rest of the line, so
                // "a.pdf" in quotes yields a.pdf. Only the name is listed; the content remains
                // within bruto.
                QByteArray n = parte.mid(pn + 9).split('\n').value(0).trimmed();
                if (n.startsWith('"')) n = n.mid(1, n.indexOf('"', 1) - 1);
                r.anexos << decodificarCabecalho(n);
            } else if (r.texto.isEmpty()) {
                // The first part that yields text wins, so of a plain and an HTML version the
                // earlier one is kept.
                r.texto = p.texto;
            }
        }
    } else if (codificacao == "base64") {
        r.texto = QString::fromUtf8(QByteArray::fromBase64(corpo));
    } else {
        r.texto = QString::fromUtf8(corpo);
    }
    return r;
}

}  // namespace korv
