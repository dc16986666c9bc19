#pragma once
// Reading the issuer of an NF-e XML file (published layout 4.00). The
// parser refuses a document type declaration (so no entity is ever
// expanded or fetched), and reads the issuer's fields only inside its own
// block "emit". Its work is bounded before it starts: only a regular file
// is read, at most up to the size limit, and a file is refused whole when
// an element holds more attributes, or the elements nest deeper, or the
// lines are more or one runs longer than an invoice ever needs (each bound
// with its message).
#include <QString>

namespace korv {

struct EmitenteNfe {
    QString CNPJ, CPF, xNome, xFant, nro, xCpl, CEP, fone, IE;
};

struct LeituraNfe {
    bool ok = false;
    QString erro;      // the parser's reason text when not ok
    QString texto;     // the file as plain text in its declared encoding, for the preview, with a
                       // line break between two tags that stand side by side
    QString chave;     // the invoice's own access key, whole with its check digit: its "infNFe Id",
                       // else the "chNFe" of its protocol "protNFe" ("" when it has neither)
    QString chaveErrada;  // a key the invoice states with a wrong check digit ("" when none)
    EmitenteNfe emitente;
};

// Largest file read (bytes).
inline constexpr qint64 TAMANHO_MAXIMO_NFE = 4 * 1024 * 1024;
// Most attributes of one element, deepest nesting of elements, most lines
// and longest line (a line ends at a line break and where a tag follows
// another, as the preview shows the file) of a file read: a real invoice
// has a few attributes an element, some twelve levels, at most 990 items
// of some dozens of lines each, and no value longer than some thousand
// characters (its certificate, its additional information).
inline constexpr int ATRIBUTOS_MAXIMOS_NFE = 64;
inline constexpr int NIVEIS_MAXIMOS_NFE = 64;
inline constexpr int LINHAS_MAXIMAS_NFE = 200000;
inline constexpr int LINHA_MAXIMA_NFE = 20000;

LeituraNfe lerNfe(const QString &caminho);
// The 44-digit access key that stands alone anywhere in a file name, with no
// digit right before or after it ("" when none): an event file's name holds
// the key between an event code and a sequence number, which is no key.
QString chaveDoNome(const QString &nomeArquivo);
// Whether a text is a whole NF-e access key: 44 characters, the CNPJ's
// twelve first of them digits or capitals, the others digits, and the last
// one the modulus-11 check digit of the 43 before it (each character valued
// by its code less 48, weights 2 to 9 from the right).
bool chaveNfeValida(const QString &chave);
// Places digits into a mask from the right ('@' takes one character).
QString formatarDireita(const QString &texto, const QString &mascara);

}  // namespace korv
