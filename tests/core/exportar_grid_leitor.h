/*
 * Loads a whole workbook into memory and turns its first sheet into a table of cells that can be
 * looked up by reference. The constructor does all the work: it unpacks the zip entries by name
 * with zlib, then parses the shared strings, the styles and, last, the sheet. That order matters,
 * because a cell holds only indexes into the string and style lists, which must be filled before
 * it is read.
 */
#pragma once
// Reads back the first sheet of an .xlsx file written by the export: the
// text of every cell and whether its font is bold, and its font name.
#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <zlib.h>

namespace korv::teste {

struct CelulaLida {
    QString texto;
    QString tipo;  // "s" shared string, "inlineStr", "str" formula result, "" number
    bool negrito = false;
    QString fonte;
    bool formula = false;
    QString formato;  // the number format's code ("General", "0", "0.00", "@")
};

class LeitorXlsx {
public:
    // When the file cannot be opened or unpacked, ok stays false and celulas stays empty, so check
    // ok first.
    explicit LeitorXlsx(const QString &arquivo) {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly)) return;
        m_zip = f.readAll();
        ok = lerZip();
        if (!ok) return;
        lerTextos();
        lerEstilos();
        lerFolha();
    }
    bool ok = false;
    // By reference such as "B1".
    QHash<QString, CelulaLida> celulas;
    // Both maxima count every cell element present in the sheet, even one without text, and stay 0
    // when there is none.
    int maiorLinha = 0;
    int maiorColuna = 0;  // from 1

    // Gives an empty string both for a missing cell and for an empty one; celulas.contains() tells
    // them apart. Unlike celulas[ref], it does not insert the cell it looks for.
    QString texto(const QString &ref) const { return celulas.value(ref).texto; }
    // A part of the package as stored ("xl/workbook.xml").
    QByteArray parte(const QString &nome) const { return m_arquivos.value(nome); }

private:
    QByteArray m_zip;
    QHash<QString, QByteArray> m_arquivos;
    QStringList m_textos;
    struct Fonte {
        bool negrito = false;
        QString nome;
    };
    // Kept in file order, since a fontId is a position in this list.
    QList<Fonte> m_fontes;
    // Parallel to m_xfFormato: entry s of both lists belongs to the cell style a cell names in its
    // "s" attribute.
    QList<int> m_xfFonte;
    QList<int> m_xfFormato;
    // Built-in formats, which a workbook uses by id without declaring them; lerEstilos adds the
    // declared ones.
    QHash<int, QString> m_formatos{{0, QStringLiteral("General")}, {1, QStringLiteral("0")},
                                   {2, QStringLiteral("0.00")},    {3, QStringLiteral("#,##0")},
                                   {4, QStringLiteral("#,##0.00")}, {49, QStringLiteral("@")}};

    // Little-endian. The quint8 casts keep a byte of 0x80 or more from being sign-extended, and
    // the top byte is widened before its shift so it cannot overflow an int.
    static quint32 u32(const QByteArray &b, int i) {
        return quint8(b[i]) | quint8(b[i + 1]) << 8 | quint8(b[i + 2]) << 16 | quint32(quint8(b[i + 3])) << 24;
    }
    static quint16 u16(const QByteArray &b, int i) { return quint16(quint8(b[i]) | quint8(b[i + 1]) << 8); }

    bool lerZip() {
        int fim = -1;
        // The end record takes 22 bytes and may be followed by a comment, so the search runs
        // backwards from the last place it fits.
        for (int i = m_zip.size() - 22; i >= 0; --i)
            if (u32(m_zip, i) == 0x06054b50) {
                fim = i;
                break;
            }
        if (fim < 0) return false;
        const int n = u16(m_zip, fim + 10);
        int p = int(u32(m_zip, fim + 16));
        for (int k = 0; k < n; ++k) {
            if (u32(m_zip, p) != 0x02014b50) return false;
            const int metodo = u16(m_zip, p + 10);
            // Sizes come from the central directory because a local header may leave them at zero.
            const quint32 comprimido = u32(m_zip, p + 20), tamanho = u32(m_zip, p + 24);
            const int ln = u16(m_zip, p + 28), le = u16(m_zip, p + 30), lc = u16(m_zip, p + 32);
            const int local = int(u32(m_zip, p + 42));
            const QString nome = QString::fromUtf8(m_zip.mid(p + 46, ln));
            // The local header has its own name and extra lengths, and its extra field may differ
            // from the central one. With local 0, a 24-byte name and no extra, the data starts at
            // 54.
            const int dados = local + 30 + u16(m_zip, local + 26) + u16(m_zip, local + 28);
            const QByteArray bruto = m_zip.mid(dados, int(comprimido));
            if (metodo == 0) {
                m_arquivos[nome] = bruto;
            } else {
                QByteArray saida(int(tamanho), 0);
                z_stream z{};
                z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bruto.data()));
                z.avail_in = uInt(bruto.size());
                z.next_out = reinterpret_cast<Bytef *>(saida.data());
                z.avail_out = uInt(saida.size());
                // Negative window bits select raw deflate: zip entries carry no zlib header.
                if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return false;
                // One call must finish the stream, as the output buffer already has the full size;
                // the state is released before the result is judged.
                const int r = inflate(&z, Z_FINISH);
                inflateEnd(&z);
                if (r != Z_STREAM_END) return false;
                m_arquivos[nome] = saida;
            }
            p += 46 + ln + le + lc;
        }
        return m_arquivos.contains(QStringLiteral("xl/worksheets/sheet1.xml"));
    }

    // Each si adds one entry, even an empty one, so positions keep matching the indexes in the
    // cells. Rich text splits a string into several t runs, which are joined.
    void lerTextos() {
        QXmlStreamReader x(m_arquivos.value(QStringLiteral("xl/sharedStrings.xml")));
        QString atual;
        bool dentro = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("si")) {
                dentro = true;
                atual.clear();
            } else if (x.isStartElement() && x.name() == QLatin1String("t") && dentro) {
                atual += x.readElementText();
            } else if (x.isEndElement() && x.name() == QLatin1String("si")) {
                m_textos << atual;
                dentro = false;
            }
        }
    }

    void lerEstilos() {
        QXmlStreamReader x(m_arquivos.value(QStringLiteral("xl/styles.xml")));
        // Font and xf elements also occur in other sections of the styles; counting those would
        // shift the indexes, hence the two flags.
        bool emFontes = false, emXfs = false;
        while (!x.atEnd()) {
            x.readNext();
            const auto n = x.name();
            if (x.isStartElement()) {
                if (n == QLatin1String("fonts")) emFontes = true;
                else if (n == QLatin1String("cellXfs")) emXfs = true;
                else if (emFontes && n == QLatin1String("font")) m_fontes << Fonte{};
                else if (emFontes && n == QLatin1String("b")) m_fontes.last().negrito = true;
                else if (emFontes && n == QLatin1String("name"))
                    m_fontes.last().nome = x.attributes().value(QLatin1String("val")).toString();
                else if (n == QLatin1String("numFmt"))
                    m_formatos.insert(x.attributes().value(QLatin1String("numFmtId")).toInt(),
                                      x.attributes().value(QLatin1String("formatCode")).toString());
                else if (emXfs && n == QLatin1String("xf")) {
                    m_xfFonte << x.attributes().value(QLatin1String("fontId")).toInt();
                    m_xfFormato << x.attributes().value(QLatin1String("numFmtId")).toInt();
                }
            } else if (x.isEndElement()) {
                if (n == QLatin1String("fonts")) emFontes = false;
                else if (n == QLatin1String("cellXfs")) emXfs = false;
            }
        }
    }

    void lerFolha() {
        QXmlStreamReader x(m_arquivos.value(QStringLiteral("xl/worksheets/sheet1.xml")));
        QString ref;
        CelulaLida c;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("c")) {
                ref = x.attributes().value(QLatin1String("r")).toString();
                // Starts afresh so that nothing from the previous cell carries over.
                c = CelulaLida{};
                c.tipo = x.attributes().value(QLatin1String("t")).toString();
                const int s = x.attributes().value(QLatin1String("s")).toInt();
                // A cell without "s" reads as style 0, and an index past the list falls back to
                // font 0.
                const int fonte = s < m_xfFonte.size() ? m_xfFonte[s] : 0;
                if (fonte < m_fontes.size()) {
                    c.negrito = m_fontes[fonte].negrito;
                    c.fonte = m_fontes[fonte].nome;
                }
                c.formato = m_formatos.value(s < m_xfFormato.size() ? m_xfFormato[s] : 0);
            } else if (x.isStartElement() && x.name() == QLatin1String("f")) {
                c.formula = true;
            } else if (x.isStartElement() && x.name() == QLatin1String("v")) {
                const QString v = x.readElementText();
                c.texto = c.tipo == QLatin1String("s") ? m_textos.value(v.toInt()) : v;
            } else if (x.isStartElement() && x.name() == QLatin1String("t")) {
                // Inline text has no v element; its runs are appended here.
                c.texto += x.readElementText();
            } else if (x.isEndElement() && x.name() == QLatin1String("c")) {
                celulas[ref] = c;
                // Letters count in base 26 with A as 1: "AB12" gives 1 * 26 + 2 = 28, and the rest
                // gives row 12.
                int col = 0, i = 0;
                while (i < ref.size() && ref[i].isLetter()) col = col * 26 + (ref[i++].unicode() - 'A' + 1);
                maiorColuna = std::max(maiorColuna, col);
                maiorLinha = std::max(maiorLinha, ref.mid(i).toInt());
            }
        }
    }
};

}  // namespace korv::teste
