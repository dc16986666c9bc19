#include "core/texto_pesquisa.h"

namespace korv {

namespace {

bool controle(QChar ch) { return ch.category() == QChar::Other_Control; }

bool pesquisaDe(const QVariant &v) { return v.typeId() == QMetaType::QString && temControle(v.toString()); }

// Whether the placeholder at `i` follows the word LIKE (NOT LIKE included).
bool depoisDeLike(const QString &sql, qsizetype i) {
    qsizetype j = i - 1;
    while (j >= 0 && sql[j].isSpace()) --j;
    if (j < 3 || sql.sliced(j - 3, 4).compare(QLatin1String("LIKE"), Qt::CaseInsensitive) != 0) return false;
    return j == 3 || !(sql[j - 4].isLetterOrNumber() || sql[j - 4] == u'_');
}

}  // namespace

bool temControle(const QString &texto) {
    for (const QChar ch : texto)
        if (controle(ch)) return true;
    return false;
}

QString textoSemControles(const QString &texto) {
    if (!temControle(texto)) return texto;
    QString r;
    r.reserve(texto.size());
    for (const QChar ch : texto)
        if (!controle(ch)) r += ch;
    return r;
}

QVariantList valoresSemControles(const QString &sql, const QVariantList &valores) {
    // Most statements bind no text with a control character: nothing is read.
    bool algum = false;
    for (const QVariant &v : valores)
        if (pesquisaDe(v)) {
            algum = true;
            break;
        }
    if (!algum || !sql.contains(QLatin1String("LIKE"), Qt::CaseInsensitive)) return valores;
    QVariantList r = valores;
    qsizetype n = 0;
    QChar aspas;  // the quote of the literal being read, if any
    for (qsizetype i = 0; i < sql.size() && n < r.size(); ++i) {
        const QChar ch = sql[i];
        if (!aspas.isNull()) {
            if (ch == aspas) aspas = QChar();
            continue;
        }
        if (ch == u'\'' || ch == u'"' || ch == u'`') {
            aspas = ch;
            continue;
        }
        if (ch != u'?') continue;
        if (depoisDeLike(sql, i) && pesquisaDe(r[n])) r[n] = textoSemControles(r[n].toString());
        ++n;
    }
    return r;
}

}  // namespace korv
