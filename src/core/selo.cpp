/*
 * Seals short texts with libsodium's secret box and opens them again, using a key kept in the file
 * the caller names. A sealed text is the Base64 of the nonce followed by the cipher, and opening
 * splits it at that same length. Sealing may create the key, while opening only reads it. A
 * failure in either direction comes back as an empty string.
 */
#include "core/selo.h"

#include <QByteArray>
#include <QFile>

#include <sodium.h>

namespace korv {

namespace {

// Calling it again is harmless: sodium_init gives 1 once the library is ready and -1 on failure.
bool iniciarSodium() { return sodium_init() >= 0; }

// The key: created once, owner-only.
QByteArray chave(const QString &arquivo, bool criar) {
    QFile f(arquivo);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray k = QByteArray::fromBase64(f.readAll().trimmed());
        if (k.size() == crypto_secretbox_KEYBYTES) return k;
    }
    // Opening stops here, since a new key could not open what another one sealed.
    if (!criar) return {};
    QByteArray k(crypto_secretbox_KEYBYTES, 0);
    randombytes_buf(k.data(), k.size());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    somenteDono(f.fileName());
    f.write(k.toBase64());
    f.close();
    somenteDono(f.fileName());
    return k;
}

}  // namespace

void somenteDono(const QString &caminho) {
    QFile::setPermissions(caminho, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QString selarTexto(const QString &texto, const QString &arquivoChave) {
    if (texto.isEmpty() || !iniciarSodium()) return QString();
    const QByteArray k = chave(arquivoChave, true);
    if (k.isEmpty()) return QString();
    const QByteArray m = texto.toUtf8();
    // A fresh nonce for each text, because repeating one under the same key would break the
    // secrecy.
    QByteArray nonce(crypto_secretbox_NONCEBYTES, 0);
    randombytes_buf(nonce.data(), nonce.size());
    QByteArray c(m.size() + crypto_secretbox_MACBYTES, 0);
    crypto_secretbox_easy(reinterpret_cast<unsigned char *>(c.data()), reinterpret_cast<const unsigned char *>(m.data()),
                          m.size(), reinterpret_cast<const unsigned char *>(nonce.data()),
                          reinterpret_cast<const unsigned char *>(k.data()));
    // Ten bytes of text give 24 + 16 + 10 = 50 bytes, or 68 Base64 characters.
    return QString::fromLatin1((nonce + c).toBase64());
}

QString abrirSelado(const QString &selado, const QString &arquivoChave) {
    if (selado.isEmpty() || !iniciarSodium()) return QString();
    const QByteArray k = chave(arquivoChave, false);
    const QByteArray b = QByteArray::fromBase64(selado.toLatin1());
    // At least 40 bytes are needed, so the size computed for the text below cannot be negative.
    if (k.isEmpty() || b.size() < int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)) return QString();
    const QByteArray nonce = b.left(crypto_secretbox_NONCEBYTES);
    const QByteArray c = b.mid(crypto_secretbox_NONCEBYTES);
    QByteArray m(c.size() - crypto_secretbox_MACBYTES, 0);
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(m.data()),
                                   reinterpret_cast<const unsigned char *>(c.data()), c.size(),
                                   reinterpret_cast<const unsigned char *>(nonce.data()),
                                   reinterpret_cast<const unsigned char *>(k.data())) != 0)
        return QString();
    return QString::fromUtf8(m);
}

}  // namespace korv
