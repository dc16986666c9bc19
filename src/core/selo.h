#pragma once
// Secrets kept on this computer (the passwords of the mail account and of
// the file transfer login): sealed with a libsodium secret box whose key
// lives in a file of its own in the settings folder, readable by its owner
// only. A sealed text is one line of Base64; it never holds the secret in
// the clear.
#include <QString>

namespace korv {

// Makes a file readable and writable by its owner only.
void somenteDono(const QString &caminho);

// Seals a text with the key of `arquivoChave` (created when missing); ""
// for an empty text or when the key cannot be made.
QString selarTexto(const QString &texto, const QString &arquivoChave);
// Opens a sealed text; "" when it is empty, was not sealed with that key
// or was changed.
QString abrirSelado(const QString &selado, const QString &arquivoChave);

}  // namespace korv
