#include "platform/flexgrid.h"
#include "platform/numero_texto.h"

#include <QApplication>
#include <QBrush>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QDate>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <charconv>
#include <cstring>
#include <limits>
#include <vector>
#include <QFont>
#include <QFontMetrics>
#include <QStyle>
#include <QHash>
#include <QHeaderView>
#include <QPalette>
#include <QScrollBar>
#include <QWheelEvent>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

namespace korv {

QVariant FlexGridModel::data(const QModelIndex &i, int role) const {
    if (!i.isValid() || i.row() >= m_celulas.linhas() || i.column() >= m_celulas.colunas()) return {};
    const bool fixa = i.row() < m_fixedRows || i.column() < m_fixedCols;
    switch (role) {
    case Qt::DisplayRole:
        return m_celulas.texto(i.row(), i.column());
    case Qt::BackgroundRole:
        if (i.row() < m_backColor.size() && i.column() < m_backColor[i.row()].size() &&
            m_backColor[i.row()][i.column()].isValid())
            return m_backColor[i.row()][i.column()];
        if (i.row() < m_corLinha.size() && m_corLinha[i.row()]) return QBrush(m_coresLinha[m_corLinha[i.row()] - 1]);
        if (fixa) return QBrush(QColor(212, 208, 200));
        return {};
    case Qt::FontRole:
        if (fixa) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::TextAlignmentRole: {
        Alinhamento a = i.column() < m_align.size() ? m_align[i.column()] : Alinhamento::Geral;
        switch (a) {
        case Alinhamento::Centro: return int(Qt::AlignCenter);
        case Alinhamento::Direita: return int(Qt::AlignRight | Qt::AlignVCenter);
        case Alinhamento::EsquerdaBaixo: return int(Qt::AlignLeft | Qt::AlignBottom);
        default: return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    default: return {};
    }
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex &i) const {
    if (!i.isValid()) return Qt::NoItemFlags;
    if (i.row() < m_fixedRows || i.column() < m_fixedCols) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

namespace {

// The width of a text as the sum of its letters' advances at a font, each
// letter measured once. Shaping never makes such a text wider (it only
// brings some pairs closer), so a text whose sum fits a width surely fits
// it. Letters that shaping may join or move (controls, combining marks,
// the f of a ligature, anything past Latin) are not summed: the text must
// be shaped.
class SomaDeLetras {
public:
    explicit SomaDeLetras(const QFont &f = QFont()) : m_fonte(f), m_letras(f) {}
    void usar(const QFont &f) {
        if (f == m_fonte) return;
        m_fonte = f;
        m_letras = QFontMetricsF(f);
        m_avanco.assign(m_avanco.size(), -1);
    }
    // The sum, or infinity for a text that must be shaped.
    qreal largura(const QString &t) {
        qreal soma = 0;
        for (const QChar ch : t) {
            const ushort u = ch.unicode();
            if (u >= m_avanco.size() || u < 0x20 || u == 'f') return std::numeric_limits<qreal>::infinity();
            qreal &a = m_avanco[u];
            if (a < 0) a = m_letras.horizontalAdvance(ch);
            soma += a;
        }
        return soma;
    }

private:
    QFont m_fonte;
    QFontMetricsF m_letras;
    std::vector<qreal> m_avanco = std::vector<qreal>(0x250, -1);
};

// A cell is painted as the style paints a view item (its panel, its text in
// the margins of a focus frame, elided when too long, and the focus frame),
// but its single line of text is laid out once: the style's own item lays
// it out again to measure it and to elide it.
class DelegadoCelula : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override {
        QStyleOptionViewItem opt = o;
        initStyleOption(&opt, i);
        const QWidget *w = opt.widget;
        const QStyle *st = w ? w->style() : QApplication::style();
        st->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, p, w);
        if (!opt.text.isEmpty()) {
            QPalette::ColorGroup cg = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
            if (cg == QPalette::Normal && !(opt.state & QStyle::State_Active)) cg = QPalette::Inactive;
            p->save();
            p->setPen(opt.palette.color(cg, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
            const int margem = st->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
            const QRect r = opt.rect.adjusted(margem, 0, -margem, 0);
            QTextOption modo;
            modo.setWrapMode(QTextOption::ManualWrap);
            modo.setTextDirection(opt.direction);
            modo.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
            // Laid out once: the line drawn is the line measured (a text
            // that surely fits is not measured at all).
            auto dispor = [&](QTextLayout &l) {
                l.setTextOption(modo);
                l.beginLayout();
                QTextLine linha = l.createLine();
                linha.setLineWidth(r.width());
                l.endLayout();
                return linha;
            };
            QTextLayout texto(opt.text, opt.font);
            QTextLine linha = dispor(texto);
            m_letras.usar(opt.font);
            if (m_letras.largura(opt.text) + 1 > r.width() && linha.naturalTextWidth() > r.width()) {
                texto.setText(QFontMetrics(opt.font).elidedText(opt.text, opt.textElideMode, r.width()));
                linha = dispor(texto);
            }
            qreal y = r.top();
            if (opt.displayAlignment & Qt::AlignVCenter) y += std::floor((r.height() - linha.height()) / 2);
            else if (opt.displayAlignment & Qt::AlignBottom) y += r.height() - linha.height();
            texto.draw(p, QPointF(r.left(), y));
            p->restore();
        }
        if (opt.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect f;
            f.QStyleOption::operator=(opt);
            f.rect = st->subElementRect(QStyle::SE_ItemViewItemFocusRect, &opt, w);
            f.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            const QPalette::ColorGroup cg = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
            f.backgroundColor = opt.palette.color(cg, opt.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
            st->drawPrimitive(QStyle::PE_FrameFocusRect, &f, p, w);
        }
    }

private:
    mutable SomaDeLetras m_letras;
};

}  // namespace


// ---- Packed cells ------------------------------------------------------------------

namespace {

// A cell is 0 (empty), a long text's place among the long texts (the top
// bit set), or where its text lies in the blocks: the block in the next ten
// bits, the offset in the low 21. There the text starts with a head of one
// byte (its kind in the top bit, UTF-16 or Latin-1, and its length in
// letters when under 127) or of four (127, then the length in three bytes),
// its letters following. The first byte of the first block is never used,
// so no text lies at 0.
constexpr quint32 GRANDE = quint32(1) << 31;
constexpr int BLOCO = 21;
constexpr quint32 MASCARA_DESLOCAMENTO = (quint32(1) << BLOCO) - 1;
constexpr qsizetype MENOR_BLOCO = 4 * 1024;
// The largest blocks take huge pages of the system (MemoriaBloco).
constexpr qsizetype MAIOR_BLOCO = qsizetype(MemoriaBloco::GRANDE);
static_assert(MAIOR_BLOCO - 1 <= qsizetype(MASCARA_DESLOCAMENTO));
// A text of more bytes keeps its own string.
constexpr qsizetype MAIOR_TEXTO = 16 * 1024;
constexpr quint8 UTF16 = 0x80;
constexpr quint8 LONGO = 0x7F;

qsizetype cabecalho(qsizetype letras) { return letras < LONGO ? 1 : 4; }

void escreverCabecalho(char *p, qsizetype letras, bool utf16) {
    const quint8 tipo = utf16 ? UTF16 : 0;
    if (letras < LONGO) {
        p[0] = char(tipo | quint8(letras));
        return;
    }
    p[0] = char(tipo | LONGO);
    p[1] = char(letras & 0xFF);
    p[2] = char((letras >> 8) & 0xFF);
    p[3] = char((letras >> 16) & 0xFF);
}

// The text a head starts: its letters, its kind and where they begin.
struct TextoGuardado {
    const char *letras;
    qsizetype n;
    bool utf16;
    qsizetype bytes() const { return (letras - inicio) + (utf16 ? 2 * n : n); }
    const char *inicio;
};

TextoGuardado lerCabecalho(const char *p) {
    const auto *u = reinterpret_cast<const uchar *>(p);
    const bool utf16 = u[0] & UTF16;
    if ((u[0] & LONGO) != LONGO) return {p + 1, qsizetype(u[0] & LONGO), utf16, p};
    return {p + 4, qsizetype(u[1]) | (qsizetype(u[2]) << 8) | (qsizetype(u[3]) << 16), utf16, p};
}

}  // namespace

void PaginasCelulas::resize(size_t n) {
    if (n < m_tamanho) {
        // The cells given up read zero again when the cells grow back: the
        // pages dropped from a piece still held, and the rest of the last page.
        const size_t antes = m_paginas.size();
        const size_t paginas = (n + MASCARA) >> BITS;
        const size_t ficam = pecas(paginas);
        const size_t nasPecas = ficam <= PROPRIAS ? ficam : PROPRIAS + (ficam - PROPRIAS) * POR_PECA;
        for (size_t k = paginas; k < std::min(antes, nasPecas); ++k) std::fill(m_paginas[k], m_paginas[k] + PAGINA, Celula(0));
        m_paginas.resize(paginas);
        m_memoria.resize(ficam);
        if (paginas == 0) m_primeira = 0;
        const size_t fim = paginas == 1 ? m_primeira : PAGINA;
        if (n & MASCARA) std::fill(m_paginas.back() + (n & MASCARA), m_paginas.back() + fim, Celula(0));
    } else if (n > m_tamanho) {
        // The first page grows from a few cells (a small grid stays small),
        // the others are whole.
        if (m_paginas.empty() || (m_paginas.size() == 1 && m_primeira < std::min(n, PAGINA))) {
            size_t c = std::max<size_t>(m_primeira, 64);
            while (c < std::min(n, PAGINA)) c *= 2;
            c = std::min(c, PAGINA);
            MemoriaBloco m(c * sizeof(Celula));
            Celula *p = reinterpret_cast<Celula *>(m.dados());
            if (!m_paginas.empty()) {
                std::copy(m_paginas[0], m_paginas[0] + m_tamanho, p);
            } else {
                m_paginas.emplace_back();
                m_memoria.emplace_back();
            }
            m_paginas[0] = p;
            m_memoria[0] = std::move(m);
            m_primeira = c;
        }
        while ((m_paginas.size() << BITS) < n) {
            const size_t k = m_paginas.size();
            if (k < PROPRIAS) {
                m_memoria.emplace_back(PAGINA * sizeof(Celula));
                m_paginas.push_back(reinterpret_cast<Celula *>(m_memoria.back().dados()));
            } else {
                const size_t j = (k - PROPRIAS) % POR_PECA;
                if (j == 0) m_memoria.emplace_back(MemoriaBloco::GRANDE);
                m_paginas.push_back(reinterpret_cast<Celula *>(m_memoria.back().dados()) + j * PAGINA);
            }
        }
    }
    m_tamanho = n;
}

void PaginasCelulas::erase(size_t de, size_t n) {
    if (n == 0) return;
    for (size_t i = de; i + n < m_tamanho; ++i) (*this)[i] = (*this)[i + n];
    resize(m_tamanho - n);
}

void PaginasCelulas::zerar() {
    for (size_t k = 0; k < m_paginas.size(); ++k)
        std::fill(m_paginas[k], m_paginas[k] + (k == 0 ? m_primeira : PAGINA), Celula(0));
}

CelulasGrade::CelulasGrade(int blocos) : m_maisBlocos(std::clamp(blocos, 1, MAIS_BLOCOS)) {}

const char *CelulasGrade::lugar(Celula x) const {
    return m_blocos[size_t(x >> BLOCO)].dados() + (x & MASCARA_DESLOCAMENTO);
}

qsizetype CelulasGrade::bytesDe(Celula x) const {
    if (x == 0 || (x & GRANDE)) return 0;
    return lerCabecalho(lugar(x)).bytes();
}

QString CelulasGrade::texto(int r, int c) const {
    const Celula x = m_cel[size_t(r) * size_t(m_colunas) + size_t(c)];
    if (x == 0) return QString();
    if (x & GRANDE) return m_grandes[qsizetype(x & ~GRANDE)];
    const TextoGuardado t = lerCabecalho(lugar(x));
    if (t.utf16) {
        QString s(t.n, Qt::Uninitialized);
        std::memcpy(s.data(), t.letras, size_t(t.n) * 2);
        return s;
    }
    return QString::fromLatin1(t.letras, t.n);
}

char *CelulasGrade::espaco(qsizetype bytes, Celula &lugar) {
    qsizetype inicio = m_usado;
    if (m_blocos.empty() || inicio + bytes > m_tamanhos.back()) {
        // Blocks grow from a few kilobytes (a grid of a few rows stays
        // small) to the largest size, which spare blocks are kept of; past
        // the most blocks a cell can name, there is no room.
        if (qsizetype(m_blocos.size()) >= m_maisBlocos) return nullptr;
        qsizetype tamanho = m_tamanhos.empty() ? MENOR_BLOCO : std::min(MAIOR_BLOCO, m_tamanhos.back() * 2);
        while (tamanho < bytes + 1) tamanho *= 2;
        if (tamanho == MAIOR_BLOCO && !m_reserva.empty()) {
            m_blocos.push_back(std::move(m_reserva.back()));
            m_reserva.pop_back();
        } else {
            m_blocos.emplace_back(size_t(tamanho));
        }
        m_tamanhos.push_back(tamanho);
        m_escritos += m_tamanhos.size() > 1 ? m_tamanhos[m_tamanhos.size() - 2] - m_usado : 0;
        m_usado = 0;
        inicio = m_blocos.size() == 1 ? 1 : 0;
    }
    m_escritos += inicio - m_usado + bytes;
    m_usado = inicio + bytes;
    m_vivos += bytes;
    lugar = (Celula(m_blocos.size() - 1) << BLOCO) | Celula(inicio);
    return m_blocos.back().dados() + inicio;
}

CelulasGrade::Celula CelulasGrade::guardarGrande(QString t) {
    m_grandes.append(std::move(t));
    ++m_grandesVivos;
    return GRANDE | Celula(m_grandes.size() - 1);
}

CelulasGrade::Celula CelulasGrade::guardar(QStringView t) {
    const qsizetype n = t.size();
    if (n == 0) return 0;
    if (2 * n > MAIOR_TEXTO) return guardarGrande(t.toString());
    const char16_t *u = t.utf16();
    const qsizetype h = cabecalho(n);
    Celula x = 0;
    // Written as Latin-1 while every letter allows, else again as UTF-16.
    const qsizetype usado = m_usado, escritos = m_escritos, vivos = m_vivos, blocos = qsizetype(m_blocos.size());
    char *p = espaco(h + n, x);
    if (!p) return guardarGrande(t.toString());
    escreverCabecalho(p, n, false);
    qsizetype k = 0;
    for (; k < n && u[k] < 0x100; ++k) p[h + k] = char(u[k]);
    if (k == n) return x;
    if (qsizetype(m_blocos.size()) == blocos) {
        m_usado = usado;
        m_escritos = escritos;
        m_vivos = vivos;
    } else {
        m_vivos -= h + n;  // the new block keeps the unused bytes as written
    }
    p = espaco(h + 2 * n, x);
    if (!p) return guardarGrande(t.toString());
    escreverCabecalho(p, n, true);
    std::memcpy(p + h, u, size_t(n) * 2);
    return x;
}

CelulasGrade::Celula CelulasGrade::guardarLatin1(const char *p, qsizetype n) {
    if (n == 0) return 0;
    if (n > MAIOR_TEXTO) return guardarGrande(QString::fromLatin1(p, n));
    const qsizetype h = cabecalho(n);
    Celula x = 0;
    char *d = espaco(h + n, x);
    if (!d) return guardarGrande(QString::fromLatin1(p, n));
    escreverCabecalho(d, n, false);
    std::memcpy(d + h, p, size_t(n));
    return x;
}

void CelulasGrade::soltar(Celula c) {
    if (c & GRANDE) {
        m_grandes[qsizetype(c & ~GRANDE)] = QString();
        --m_grandesVivos;
    } else {
        m_vivos -= bytesDe(c);
    }
}

// The cells from `inicio` on are let go. Where they are more than those
// kept (a result cut to its title row before the next one), the bytes
// still pointed at are counted again over the cells kept, and of those
// let go only the long texts are touched: taking each one's bytes away
// would read the head of every text of the result.
void CelulasGrade::soltarDesde(size_t inicio) {
    const size_t fim = m_cel.size();
    if (fim - inicio <= inicio) {
        for (size_t i = inicio; i < fim; ++i) soltar(m_cel[i]);
        return;
    }
    for (size_t i = inicio; i < fim; ++i)
        if (m_cel[i] & GRANDE) soltar(m_cel[i]);
    qsizetype vivos = 0;
    for (size_t i = 0; i < inicio; ++i) vivos += bytesDe(m_cel[i]);
    m_vivos = vivos;
}

// A text equal to the one above it in its column is kept once: both cells
// point at it (columns of a result repeat their texts row after row). The
// text is `n` letters of `u`, or of `latin1`.
bool CelulasGrade::igualAcima(int r, int c, qsizetype n, const char16_t *u, const char *latin1) {
    if (r == 0 || n == 0) return false;
    const Celula y = celula(r - 1, c);
    if (y == 0 || (y & GRANDE)) return false;
    const TextoGuardado t = lerCabecalho(lugar(y));
    if (t.n != n) return false;
    if (t.utf16) return u && std::memcmp(t.letras, u, size_t(n) * 2) == 0;
    if (latin1) return std::memcmp(t.letras, latin1, size_t(n)) == 0;
    for (qsizetype k = 0; k < n; ++k)
        if (u[k] != char16_t(uchar(t.letras[k]))) return false;
    return true;
}

void CelulasGrade::repetirAcima(int r, int c) {
    celula(r, c) = celula(r - 1, c);
    m_vivos += bytesDe(celula(r, c));
}

void CelulasGrade::definir(int r, int c, QStringView t) {
    soltar(celula(r, c));
    celula(r, c) = 0;
    if (igualAcima(r, c, t.size(), t.utf16(), nullptr)) repetirAcima(r, c);
    else celula(r, c) = guardar(t);
    compactarSePreciso();
}

void CelulasGrade::definirLatin1(int r, int c, const char *p, qsizetype n) {
    soltar(celula(r, c));
    celula(r, c) = 0;
    if (igualAcima(r, c, n, nullptr, p)) repetirAcima(r, c);
    else celula(r, c) = guardarLatin1(p, n);
    compactarSePreciso();
}

void CelulasGrade::definirValor(int r, int c, const QVariant &v) {
    char t[24];
    auto latin1 = [&](const char *fim) { definirLatin1(r, c, t, fim - t); };
    auto doisAlgarismos = [](char *p, int n) {
        p[0] = char('0' + n / 10);
        p[1] = char('0' + n % 10);
    };
    if (v.isNull()) {
        definir(r, c, QStringView());
        return;
    }
    switch (v.typeId()) {
    case QMetaType::QString: definir(r, c, *static_cast<const QString *>(v.constData())); return;
    case QMetaType::Int:
    case QMetaType::LongLong: latin1(std::to_chars(t, t + sizeof t, v.toLongLong()).ptr); return;
    case QMetaType::UInt:
    case QMetaType::ULongLong: latin1(std::to_chars(t, t + sizeof t, v.toULongLong()).ptr); return;
    case QMetaType::Double: {
        // A number in its shortest text, never in powers of ten: the server
        // gives a column of decimals as a double, whose QVariant text writes
        // a whole million "1e+06", where the embedded engine gives the whole
        // number "1000000". Both engines show "1000000", which the export
        // reads as the number it is.
        if (const char *fim = escreverNumeroCurto(t, t + sizeof t, v.toDouble())) {
            latin1(fim);
            return;
        }
        definir(r, c, v.toString());  // beyond the cell's digits: as QVariant writes it
        return;
    }
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        if (d.isValid() && d.year() >= 1000 && d.year() <= 9999) {
            doisAlgarismos(t, d.year() / 100);
            doisAlgarismos(t + 2, d.year() % 100);
            t[4] = '-';
            doisAlgarismos(t + 5, d.month());
            t[7] = '-';
            doisAlgarismos(t + 8, d.day());
            latin1(t + 10);
            return;
        }
        definir(r, c, d.toString(QStringLiteral("yyyy-MM-dd")));
        return;
    }
    case QMetaType::QTime: {
        const QTime h = v.toTime();
        if (h.isValid()) {
            doisAlgarismos(t, h.hour());
            t[2] = ':';
            doisAlgarismos(t + 3, h.minute());
            t[5] = ':';
            doisAlgarismos(t + 6, h.second());
            latin1(t + 8);
            return;
        }
        definir(r, c, QStringView());
        return;
    }
    case QMetaType::QDateTime: definir(r, c, v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))); return;
    default: definir(r, c, v.toString());
    }
}

void CelulasGrade::definirUtf8(int r, int c, const char *p, qsizetype n) {
    const auto *u = reinterpret_cast<const uchar *>(p);
    // Plain ASCII is Latin-1 as it stands (eight bytes at a time).
    qsizetype k = 0;
    for (; k + 8 <= n; k += 8) {
        quint64 oito;
        std::memcpy(&oito, u + k, 8);
        if (oito & 0x8080808080808080ULL) break;
    }
    while (k < n && u[k] < 0x80) ++k;
    if (k == n) {
        definirLatin1(r, c, p, n);
        return;
    }
    // Letters of two bytes up to U+00FF are one Latin-1 byte; anything else
    // (beyond Latin-1, or bytes that are no UTF-8) goes the QString way.
    if (m_latin1.size() < size_t(n)) m_latin1.resize(size_t(n));
    char *o = m_latin1.data();
    std::memcpy(o, p, size_t(k));
    qsizetype m = k;
    while (k < n) {
        const uchar b = u[k];
        if (b < 0x80) {
            o[m++] = char(b);
            ++k;
        } else if ((b == 0xC2 || b == 0xC3) && k + 1 < n && (u[k + 1] & 0xC0) == 0x80) {
            o[m++] = char(((b & 0x03) << 6) | (u[k + 1] & 0x3F));
            k += 2;
        } else {
            definir(r, c, QString::fromUtf8(p, n));
            return;
        }
    }
    definirLatin1(r, c, o, m);
}

void CelulasGrade::definirValor(int r, int c, const ValorCampo &v) {
    switch (v.forma()) {
    case ValorCampo::Forma::Variante: definirValor(r, c, v.variante()); return;
    case ValorCampo::Forma::Nulo: definir(r, c, QStringView()); return;
    case ValorCampo::Forma::Utf8:
        if (v.tamanho() == 0) definir(r, c, QStringView());
        else definirUtf8(r, c, v.bytes(), v.tamanho());
        return;
    case ValorCampo::Forma::Inteiro:
    case ValorCampo::Forma::SemSinal: {
        char t[24];
        const char *fim = v.forma() == ValorCampo::Forma::Inteiro ? std::to_chars(t, t + sizeof t, v.inteiro()).ptr
                                                                  : std::to_chars(t, t + sizeof t, v.semSinal()).ptr;
        definirLatin1(r, c, t, fim - t);
        return;
    }
    case ValorCampo::Forma::Data:
        if (v.ano() >= 1000 && v.ano() <= 9999 && QDate::isValid(v.ano(), v.mes(), v.dia())) {
            char t[10];
            auto dois = [](char *p, int x) {
                p[0] = char('0' + x / 10);
                p[1] = char('0' + x % 10);
            };
            dois(t, v.ano() / 100);
            dois(t + 2, v.ano() % 100);
            t[4] = '-';
            dois(t + 5, v.mes());
            t[7] = '-';
            dois(t + 8, v.dia());
            definirLatin1(r, c, t, 10);
            return;
        }
        break;
    default: break;
    }
    definirValor(r, c, v.paraVariante());
}

void CelulasGrade::compactarSePreciso() {
    if (m_escritos > 2 * m_vivos + MAIOR_BLOCO || m_grandes.size() > 2 * m_grandesVivos + 64) compactar();
}

// Writes the texts that cells still point at into new blocks; the old
// blocks of the largest size are kept for what comes next.
void CelulasGrade::compactar() {
    std::vector<MemoriaBloco> blocos;
    std::vector<qsizetype> tamanhos;
    blocos.swap(m_blocos);
    tamanhos.swap(m_tamanhos);
    QVector<QString> grandes;
    grandes.swap(m_grandes);
    m_usado = m_escritos = m_vivos = 0;
    m_grandesVivos = 0;
    // The spare blocks are not written while the old ones are read.
    std::vector<MemoriaBloco> reserva;
    reserva.swap(m_reserva);
    // Cells that shared a text share its new place.
    QHash<Celula, Celula> novas;
    for (size_t i = 0; i < m_cel.size(); ++i) {
        Celula &x = m_cel[i];
        if (x == 0) continue;
        const Celula antes = x;
        if (antes & GRANDE) {
            x = guardarGrande(std::move(grandes[qsizetype(antes & ~GRANDE)]));
            continue;
        }
        const auto it = novas.constFind(antes);
        if (it != novas.constEnd()) {
            x = *it;
            m_vivos += bytesDe(x);
            continue;
        }
        // The text as it lies, its head and letters in one copy.
        const TextoGuardado t = lerCabecalho(blocos[size_t(antes >> BLOCO)].dados() + (antes & MASCARA_DESLOCAMENTO));
        Celula y = 0;
        if (char *d = espaco(t.bytes(), y)) {
            std::memcpy(d, t.inicio, size_t(t.bytes()));
        } else if (t.utf16) {
            QString s(t.n, Qt::Uninitialized);
            std::memcpy(s.data(), t.letras, size_t(t.n) * 2);
            y = guardarGrande(std::move(s));
        } else {
            y = guardarGrande(QString::fromLatin1(t.letras, t.n));
        }
        x = y;
        if (!(y & GRANDE)) novas.insert(antes, y);
    }
    m_reserva.swap(reserva);
    for (size_t b = 0; b < blocos.size(); ++b)
        if (tamanhos[b] == MAIOR_BLOCO) m_reserva.push_back(std::move(blocos[b]));
}

void CelulasGrade::redimensionar(int linhas, int colunas) {
    linhas = std::max(0, linhas);
    colunas = std::max(0, colunas);
    if (colunas == m_colunas) {
        const size_t manter = size_t(linhas) * size_t(colunas);
        if (manter < m_cel.size()) soltarDesde(manter);
        m_cel.resize(manter);
    } else {
        PaginasCelulas novas;
        novas.resize(size_t(linhas) * size_t(colunas));
        for (int r = 0; r < m_linhas; ++r)
            for (int c = 0; c < m_colunas; ++c) {
                const Celula x = m_cel[size_t(r) * size_t(m_colunas) + size_t(c)];
                if (r < linhas && c < colunas) novas[size_t(r) * size_t(colunas) + size_t(c)] = x;
                else soltar(x);
            }
        m_cel.swap(novas);
    }
    m_linhas = linhas;
    m_colunas = colunas;
    if (m_cel.empty()) {
        // Nothing left: the blocks go at once (the largest to the spares).
        compactar();
        m_grandes.clear();
    } else {
        compactarSePreciso();
    }
}

void CelulasGrade::acrescentarLinha() {
    m_cel.resize(m_cel.size() + size_t(m_colunas));
    ++m_linhas;
}

void CelulasGrade::removerLinha(int r) {
    const size_t inicio = size_t(r) * size_t(m_colunas);
    for (size_t i = inicio; i < inicio + size_t(m_colunas); ++i) soltar(m_cel[i]);
    m_cel.erase(inicio, size_t(m_colunas));
    --m_linhas;
    compactarSePreciso();
}

void CelulasGrade::reservar(qsizetype) {
    // Pages are added as the rows come: nothing to reserve.
}

void CelulasGrade::esvaziar() {
    m_cel.zerar();
    compactar();
    m_grandes.clear();
}

// ---- The fixed rows kept in view ---------------------------------------------------

ModeloLinhasFixas::ModeloLinhasFixas(FlexGridModel *grade, QObject *parent)
    : QAbstractTableModel(parent), m_grade(grade) {
    connect(grade, &QAbstractItemModel::modelReset, this, &ModeloLinhasFixas::refazer);
    connect(grade, &QAbstractItemModel::layoutChanged, this, &ModeloLinhasFixas::refazer);
    connect(grade, &QAbstractItemModel::columnsInserted, this, &ModeloLinhasFixas::refazer);
    connect(grade, &QAbstractItemModel::columnsRemoved, this, &ModeloLinhasFixas::refazer);
    // Rows added or removed below the fixed rows leave them as they are.
    auto linhas = [this](const QModelIndex &, int primeira, int) {
        if (primeira < m_grade->m_fixedRows) refazer();
    };
    connect(grade, &QAbstractItemModel::rowsInserted, this, linhas);
    connect(grade, &QAbstractItemModel::rowsRemoved, this, linhas);
    connect(grade, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &a, const QModelIndex &b) {
        const int n = rowCount();
        if (a.row() >= n || columnCount() == 0) return;
        emit dataChanged(index(a.row(), a.column()), index(std::min(b.row(), n - 1), b.column()));
    });
}

int ModeloLinhasFixas::rowCount(const QModelIndex &p) const {
    return p.isValid() ? 0 : std::min(m_grade->m_fixedRows, m_grade->rowCount());
}

int ModeloLinhasFixas::columnCount(const QModelIndex &p) const { return p.isValid() ? 0 : m_grade->columnCount(); }

QVariant ModeloLinhasFixas::data(const QModelIndex &i, int role) const {
    if (!i.isValid()) return {};
    return m_grade->data(m_grade->index(i.row(), i.column()), role);
}

Qt::ItemFlags ModeloLinhasFixas::flags(const QModelIndex &i) const {
    return i.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void ModeloLinhasFixas::refazer() {
    beginResetModel();
    endResetModel();
}

// ---- The grid --------------------------------------------------------------------

FlexGrid::FlexGrid(QWidget *parent) : QTableView(parent), m_model(new FlexGridModel(this)) {
    setModel(m_model);
    // A cell holds one line (a text too long for it is elided, not wrapped).
    setWordWrap(false);
    setItemDelegate(new DelegadoCelula(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(18);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setRows(2);
    setCols(2);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex &) { emit Click(); });
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex &) { emit DblClick(); });
    // The titles stay in view while the rows scroll under them, as a flex
    // grid's fixed rows do: a strip over the top of the rows, with the
    // grid's columns, widths and horizontal place, shown once the first
    // row has scrolled away (made then: most grids never scroll past their
    // titles, and a second view is as dear to make as the grid). A click
    // on it is a click on the grid's fixed cells (the current row stays);
    // its wheel scrolls the grid.
    m_modeloFixas = new ModeloLinhasFixas(m_model, this);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int largura) {
        if (m_fixas) m_fixas->setColumnWidth(c, largura);
        if (c >= FixedCols()) return;
        for (QTableView *v : {m_colunas, m_canto})
            if (v) v->setColumnWidth(c, largura);
        posicionarColunas();
    });
    // The fixed columns stay at the left while the others scroll under
    // them, as a flex grid's do; made when the grid first scrolls right.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::posicionarColunas);
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int r, int, int) {
        if (r < m_modeloFixas->rowCount()) posicionarFixas();
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::posicionarFixas);
}

QTableView *FlexGrid::novaFaixa(QAbstractItemModel *modelo) {
    auto *v = new QTableView(this);
    v->setModel(modelo);
    v->setWordWrap(false);
    v->setItemDelegate(new DelegadoCelula(v));
    v->horizontalHeader()->hide();
    v->verticalHeader()->hide();
    v->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    v->setFrameShape(QFrame::NoFrame);
    v->setFocusPolicy(Qt::NoFocus);
    v->setSelectionMode(QAbstractItemView::NoSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setHorizontalScrollMode(horizontalScrollMode());
    v->setVerticalScrollMode(verticalScrollMode());
    v->hide();
    v->viewport()->installEventFilter(this);
    // A click on a strip is a click on the grid's fixed cells: on a fixed
    // row the current row stays; on a row's key (a strip of the rows' own
    // model) that row becomes current, the columns left where they were
    // scrolled.
    auto celula = [this, v](const QModelIndex &i) {
        if (v->model() != m_model || i.row() < FixedRows()) return;
        const bool rolava = hasAutoScroll();
        setAutoScroll(false);
        setCurrentIndex(m_model->index(i.row(), i.column()));
        setAutoScroll(rolava);
    };
    connect(v, &QTableView::clicked, this, [this, celula](const QModelIndex &i) {
        celula(i);
        emit Click();
    });
    connect(v, &QTableView::doubleClicked, this, [this, celula](const QModelIndex &i) {
        celula(i);
        emit DblClick();
    });
    return v;
}

void FlexGrid::criarFixas() {
    m_fixas = novaFaixa(m_modeloFixas);
    igualarLarguras();
    connect(m_modeloFixas, &QAbstractItemModel::modelReset, this, &FlexGrid::copiarLarguras);
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, m_fixas->horizontalScrollBar(), &QScrollBar::setRange);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_fixas->horizontalScrollBar(), &QScrollBar::setValue);
}

void FlexGrid::igualarLarguras() {
    for (int c = 0; c < Cols(); ++c) m_fixas->setColumnWidth(c, isColumnHidden(c) ? 0 : columnWidth(c));
}

void FlexGrid::copiarLarguras() {
    if (!m_fixas) return;
    igualarLarguras();
    posicionarFixas();
}

int FlexGrid::alturaFixas() const {
    int altura = 0;
    for (int r = 0; r < m_modeloFixas->rowCount(); ++r) altura += isRowHidden(r) ? 0 : rowHeight(r);
    return altura;
}

void FlexGrid::posicionarFixas() {
    const int n = m_modeloFixas->rowCount();
    const int altura = alturaFixas();
    const bool mostrar = n > 0 && altura > 0 && Rows() > n && rowAt(0) > 0;
    if (!m_fixas) {
        if (!mostrar) return posicionarColunas();
        criarFixas();
    }
    for (int r = 0; r < n; ++r) {
        const int h = isRowHidden(r) ? 0 : rowHeight(r);
        if (m_fixas->rowHeight(r) != h) m_fixas->setRowHeight(r, h);
    }
    const QRect v = viewport()->geometry();
    m_fixas->setGeometry(v.x(), v.y(), v.width(), std::min(altura, v.height()));
    // The grid's scroll bar moves the strip as it moves; here the strip is
    // put back in place after its own layout (its model read again).
    m_fixas->horizontalScrollBar()->setRange(horizontalScrollBar()->minimum(), horizontalScrollBar()->maximum());
    m_fixas->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    if (m_fixas->isVisible() != mostrar) m_fixas->setVisible(mostrar);
    posicionarColunas();
}

int FlexGrid::larguraFixas() const {
    int largura = 0;
    for (int c = 0; c < std::min(FixedCols(), Cols()); ++c) largura += isColumnHidden(c) ? 0 : columnWidth(c);
    return largura;
}

void FlexGrid::igualarColunas(QTableView *v) {
    const int n = FixedCols();
    for (int c = 0; c < Cols(); ++c) {
        v->setColumnHidden(c, c >= n || isColumnHidden(c));
        if (c < n && !isColumnHidden(c)) v->setColumnWidth(c, columnWidth(c));
    }
}

void FlexGrid::posicionarColunas() {
    const int largura = larguraFixas();
    const bool mostrar = FixedCols() > 0 && Cols() > FixedCols() && largura > 0 && horizontalOffset() > 0;
    if (!m_colunas) {
        if (!mostrar) return;
        // The rows' own model, every column but the fixed ones hidden; the
        // grid's vertical scroll bar moves it as it moves the rows.
        m_colunas = novaFaixa(m_model);
        igualarColunas(m_colunas);
        connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
            igualarColunas(m_colunas);
            if (m_canto) igualarColunas(m_canto);
        });
        connect(verticalScrollBar(), &QScrollBar::valueChanged, m_colunas->verticalScrollBar(), &QScrollBar::setValue);
    }
    const QRect v = viewport()->geometry();
    m_colunas->setGeometry(v.x(), v.y(), std::min(largura, v.width()), v.height());
    m_colunas->verticalScrollBar()->setRange(verticalScrollBar()->minimum(), verticalScrollBar()->maximum());
    m_colunas->verticalScrollBar()->setValue(verticalScrollBar()->value());
    if (m_colunas->isVisible() != mostrar) m_colunas->setVisible(mostrar);
    if (mostrar) m_colunas->raise();
    // Where both show, the fixed rows' cells of the fixed columns.
    const bool canto = mostrar && m_fixas && m_fixas->isVisible();
    if (!m_canto) {
        if (!canto) return;
        m_canto = novaFaixa(m_modeloFixas);
        igualarColunas(m_canto);
        connect(m_modeloFixas, &QAbstractItemModel::modelReset, this, [this] { igualarColunas(m_canto); });
    }
    if (canto) {
        for (int r = 0; r < m_modeloFixas->rowCount(); ++r)
            if (m_canto->rowHeight(r) != m_fixas->rowHeight(r)) m_canto->setRowHeight(r, m_fixas->rowHeight(r));
        m_canto->setGeometry(v.x(), v.y(), std::min(largura, v.width()), m_fixas->height());
        m_canto->raise();
    }
    if (m_canto->isVisible() != canto) m_canto->setVisible(canto);
}

void FlexGrid::updateGeometries() {
    QTableView::updateGeometries();
    if (m_modeloFixas) posicionarFixas();
}

void FlexGrid::scrollTo(const QModelIndex &i, ScrollHint dica) {
    QTableView::scrollTo(i, dica);
    if (!m_modeloFixas || !i.isValid()) return;
    // A cell brought in from the left would lie under the fixed columns:
    // the grid scrolls back until it shows beside them.
    if (i.column() >= FixedCols() && horizontalScrollMode() == QAbstractItemView::ScrollPerPixel &&
        horizontalOffset() > 0) {
        const int largura = larguraFixas(), esquerda = visualRect(i).left();
        QScrollBar *h = horizontalScrollBar();
        if (esquerda < largura) h->setValue(std::max(h->minimum(), h->value() - (largura - esquerda)));
    }
    const int n = m_modeloFixas->rowCount();
    if (i.row() < n || rowAt(0) <= 0) return;
    // A row brought to the top would lie under the fixed rows: the grid
    // scrolls back until it shows below them.
    const int altura = alturaFixas();
    const int topo = visualRect(i).top();
    if (topo >= altura) return;
    QScrollBar *b = verticalScrollBar();
    if (verticalScrollMode() == QAbstractItemView::ScrollPerPixel) {
        b->setValue(std::max(b->minimum(), b->value() - (altura - topo)));
        return;
    }
    int recuo = 0;
    for (int r = i.row() - 1, cobertos = 0; r >= 0 && cobertos < altura - topo; --r) {
        if (isRowHidden(r)) continue;
        cobertos += rowHeight(r);
        ++recuo;
    }
    b->setValue(std::max(b->minimum(), b->value() - recuo));
}

bool FlexGrid::eventFilter(QObject *o, QEvent *e) {
    const auto daFaixa = [o](const QTableView *v) { return v && o == v->viewport(); };
    if (e->type() == QEvent::Wheel && (daFaixa(m_fixas) || daFaixa(m_colunas) || daFaixa(m_canto))) {
        wheelEvent(static_cast<QWheelEvent *>(e));
        return true;
    }
    return QTableView::eventFilter(o, e);
}

void FlexGrid::setRows(int n) {
    n = std::max(0, n);
    m_model->beginResetModel();
    m_model->m_celulas.redimensionar(n, Cols());
    if (m_model->m_backColor.size() > n) m_model->m_backColor.resize(n);
    if (m_model->m_corLinha.size() > n) m_model->m_corLinha.resize(n);
    m_model->endResetModel();
    reaplicarLarguras();
}

void FlexGrid::setCols(int n) {
    n = std::max(0, n);
    m_model->beginResetModel();
    m_model->m_celulas.redimensionar(Rows(), n);
    m_model->m_align.resize(n);
    m_twips.resize(n, -1);
    m_model->endResetModel();
    reaplicarLarguras();
}

void FlexGrid::setFixedRows(int n) {
    m_model->beginResetModel();
    m_model->m_fixedRows = n;
    m_model->endResetModel();
}

void FlexGrid::setFixedCols(int n) {
    m_model->beginResetModel();
    m_model->m_fixedCols = n;
    m_model->endResetModel();
    // Under fixed columns the others scroll by the pixel: scrolled by whole
    // columns, the first one beside them would always lie partly under them.
    const auto modo = n > 0 ? QAbstractItemView::ScrollPerPixel : QAbstractItemView::ScrollPerItem;
    setHorizontalScrollMode(modo);
    for (QTableView *v : {m_fixas, m_colunas, m_canto})
        if (v) v->setHorizontalScrollMode(modo);
    posicionarFixas();
}

QString FlexGrid::TextMatrix(int r, int c) const {
    if (r < 0 || r >= Rows() || c < 0 || c >= Cols())
        throw std::out_of_range("FlexGrid::TextMatrix: subscrito fora do intervalo");
    return m_model->m_celulas.texto(r, c);
}

void FlexGrid::setTextMatrix(int r, int c, const QString &t) {
    if (r < 0 || r >= Rows() || c < 0 || c >= Cols())
        throw std::out_of_range("FlexGrid::TextMatrix: subscrito fora do intervalo");
    m_model->m_celulas.definir(r, c, t);
    QModelIndex i = m_model->index(r, c);
    emit m_model->dataChanged(i, i);
    alargarPara(r, c, t);
}

int FlexGrid::larguraTexto(int r, const QString &t) const {
    if (t.isEmpty()) return 0;
    QFont f = font();
    if (r < FixedRows()) f.setBold(true);
    // The cell's margins and the grid line.
    return QFontMetrics(f).horizontalAdvance(t) + 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 8;
}

void FlexGrid::alargarPara(int r, int c, const QString &t) {
    if (c >= m_twips.size() || m_twips[c] == 0 || isColumnHidden(c)) return;
    const int w = larguraTexto(r, t);
    if (w > columnWidth(c)) setColumnWidth(c, w);
}

int FlexGrid::Row() const {
    QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : (Rows() > FixedRows() ? FixedRows() : 0);
}

// Moving the current cell from the program does not scroll the grid, as
// on the flex grid: a result filled and left on its last row still opens
// at its first rows. The keyboard and the mouse scroll as ever.
static void moverSemRolar(FlexGrid *g, const QModelIndex &i) {
    const bool rolava = g->hasAutoScroll();
    g->setAutoScroll(false);
    g->setCurrentIndex(i);
    g->setAutoScroll(rolava);
}

void FlexGrid::setRow(int r) { moverSemRolar(this, m_model->index(r, std::max(0, Col()))); }

int FlexGrid::Col() const {
    QModelIndex i = currentIndex();
    return i.isValid() ? i.column() : FixedCols();
}

void FlexGrid::setCol(int c) { moverSemRolar(this, m_model->index(Row(), c)); }

int FlexGrid::ColWidth(int c) const {
    if (c < 0 || c >= m_twips.size()) return 0;
    return m_twips[c] < 0 ? columnWidth(c) * 15 : m_twips[c];
}

void FlexGrid::setColWidth(int c, int twips) {
    if (c < 0 || c >= Cols()) return;
    m_twips[c] = twips;
    reaplicarLarguras();
}

Alinhamento FlexGrid::ColAlignment(int c) const {
    return c >= 0 && c < m_model->m_align.size() ? m_model->m_align[c] : Alinhamento::Geral;
}

void FlexGrid::setColAlignment(int c, Alinhamento a) {
    if (c < 0 || c >= Cols()) return;
    m_model->m_align[c] = a;
}

void FlexGrid::setCellBackColor(int r, int c, const QColor &cor) {
    if (r < 0 || r >= Rows() || c < 0 || c >= Cols()) return;
    auto &bc = m_model->m_backColor;
    if (bc.size() <= r) bc.resize(r + 1);
    if (bc[r].size() <= c) bc[r].resize(Cols());
    bc[r][c] = QBrush(cor);
    emit m_model->dataChanged(m_model->index(r, c), m_model->index(r, c));
}

void FlexGrid::reaplicarLarguras() {
    // Titles and texts whole: the first rows give the measure (a large
    // result is not read through for it). The fonts are measured once and
    // a text repeated down a column once.
    const int limite = std::min(Rows(), FixedRows() + 500);
    QFont negrito = font();
    negrito.setBold(true);
    const QFontMetrics normal(font()), titulo(negrito);
    const int margem = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 8;
    QSet<QString> medidos;
    // A text whose letters' sum fits the column with two pixels to spare
    // cannot widen it: only texts near the edge are shaped.
    SomaDeLetras letras(font());
    const auto teto = [&](const QString &t) -> qreal { return letras.largura(t) + 2 + margem; };
    for (int c = 0; c < m_twips.size(); ++c) {
        if (m_twips[c] == 0) {
            setColumnHidden(c, true);
            continue;
        }
        if (isColumnHidden(c)) setColumnHidden(c, false);
        // The width is set once, when it changes: a search that gives the
        // columns the widths they had lays nothing out again.
        int largura = m_twips[c] > 0 ? m_twips[c] / 15 : columnWidth(c);
        medidos.clear();
        for (int r = 0; r < limite; ++r) {
            if (m_model->m_celulas.vazia(r, c)) continue;
            const QString t = m_model->m_celulas.texto(r, c);
            const bool fixa = r < FixedRows();
            if (!fixa) {
                if (teto(t) <= largura) continue;
                const qsizetype antes = medidos.size();
                medidos.insert(t);
                if (medidos.size() == antes) continue;
            }
            largura = std::max(largura, (fixa ? titulo : normal).horizontalAdvance(t) + margem);
        }
        if (largura != columnWidth(c)) setColumnWidth(c, largura);
    }
}

void FlexGrid::AddItem(const QString &tabSeparated) {
    QStringList parts = tabSeparated.split(QLatin1Char('\t'));
    QVector<QString> row(Cols());
    for (int c = 0; c < Cols() && c < parts.size(); ++c) row[c] = parts[c];
    int r = Rows();
    m_model->beginInsertRows({}, r, r);
    m_model->m_celulas.acrescentarLinha();
    for (int c = 0; c < Cols(); ++c) m_model->m_celulas.definir(r, c, row[c]);
    m_model->endInsertRows();
    for (int c = 0; c < Cols(); ++c) alargarPara(r, c, row[c]);
}

void FlexGrid::RemoveItem(int r) {
    if (r < 0 || r >= Rows()) return;
    m_model->beginRemoveRows({}, r, r);
    m_model->m_celulas.removerLinha(r);
    if (r < m_model->m_backColor.size()) m_model->m_backColor.removeAt(r);
    if (r < m_model->m_corLinha.size()) m_model->m_corLinha.removeAt(r);
    m_model->endRemoveRows();
}

void FlexGrid::definirColunas(const QVector<ColunaGrade> &colunas) {
    // The rows of an earlier result go at once, not cell by cell.
    m_model->beginResetModel();
    descartarLinhas(1);
    m_model->endResetModel();
    Clear();
    setCols(int(colunas.size()));
    setRows(1);
    setRow(0);
    setCol(0);
    for (int c = 0; c < colunas.size(); ++c) {
        m_model->m_celulas.definir(0, c, colunas[c].titulo);
        m_twips[c] = colunas[c].largura;
        m_model->m_align[c] = colunas[c].alinhamento;
    }
    if (!colunas.isEmpty()) emit m_model->dataChanged(m_model->index(0, 0), m_model->index(0, Cols() - 1));
    reaplicarLarguras();
}

void FlexGrid::Clear() {
    m_model->beginResetModel();
    m_model->m_celulas.esvaziar();
    m_model->limparCores();
    m_model->endResetModel();
}

void FlexGrid::setLinhas(QVector<QVector<QString>> linhas) {
    PreenchimentoGrade p(this, 0, linhas.size());
    for (const auto &l : linhas) {
        p.linha();
        for (const QString &t : l) p << t;
    }
}

// Cuts the rows to the first `manter`. The blocks of a large result are
// kept spare for a result loaded next (a search clears its grid and then
// fills it); those it does not take go when the screen is next idle.
void FlexGrid::descartarLinhas(int manter) {
    if (Rows() <= manter) return;
    m_model->m_celulas.redimensionar(manter, Cols());
    if (m_model->m_backColor.size() > manter) m_model->m_backColor.resize(manter);
    if (m_model->m_corLinha.size() > manter) m_model->m_corLinha.resize(manter);
    QTimer::singleShot(0, this, [this] { m_model->m_celulas.liberarReserva(); });
}

void FlexGrid::iniciarPreenchimento(qsizetype previstas) {
    m_model->beginResetModel();
    descartarLinhas(FixedRows());
    m_model->limparCores();
    if (previstas > 0) m_model->m_celulas.reservar(Rows() + previstas);
}

void FlexGrid::concluirPreenchimento() {
    m_model->endResetModel();
    reaplicarLarguras();
}

PreenchimentoGrade::PreenchimentoGrade(FlexGrid *g, int primeiraColuna, qsizetype previstas)
    : m_g(g), m_primeira(primeiraColuna) {
    m_g->iniciarPreenchimento(previstas);
}

void PreenchimentoGrade::linha() {
    m_g->m_model->m_celulas.acrescentarLinha();
    m_coluna = m_primeira;
    ++m_linhas;
}

PreenchimentoGrade &PreenchimentoGrade::operator<<(QStringView t) {
    if (m_linhas > 0 && m_coluna < m_g->Cols()) {
        if (!t.isEmpty()) m_g->m_model->m_celulas.definir(m_g->Rows() - 1, m_coluna, t);
        ++m_coluna;
    }
    return *this;
}

PreenchimentoGrade &PreenchimentoGrade::operator<<(QLatin1StringView t) {
    if (m_linhas > 0 && m_coluna < m_g->Cols()) {
        if (!t.isEmpty()) m_g->m_model->m_celulas.definirLatin1(m_g->Rows() - 1, m_coluna, t.data(), t.size());
        ++m_coluna;
    }
    return *this;
}

PreenchimentoGrade &PreenchimentoGrade::operator<<(const QVariant &v) {
    if (m_linhas > 0 && m_coluna < m_g->Cols()) {
        if (!v.isNull()) m_g->m_model->m_celulas.definirValor(m_g->Rows() - 1, m_coluna, v);
        ++m_coluna;
    }
    return *this;
}

PreenchimentoGrade &PreenchimentoGrade::operator<<(const ValorCampo &v) {
    if (m_linhas > 0 && m_coluna < m_g->Cols()) {
        if (!v.isNull()) m_g->m_model->m_celulas.definirValor(m_g->Rows() - 1, m_coluna, v);
        ++m_coluna;
    }
    return *this;
}

void PreenchimentoGrade::cor(const QColor &c) {
    if (m_linhas == 0) return;
    FlexGridModel &m = *m_g->m_model;
    const int r = m_g->Rows() - 1;
    // One number a row: the colours of a list are few, each kept once.
    qsizetype k = m.m_coresLinha.indexOf(c);
    if (k < 0) {
        m.m_coresLinha.append(c);
        k = m.m_coresLinha.size() - 1;
    }
    if (m.m_corLinha.size() <= r) m.m_corLinha.resize(r + 1);
    m.m_corLinha[r] = quint32(k + 1);
    // The row's colour covers colours given to its cells before.
    if (r < m.m_backColor.size()) m.m_backColor[r].clear();
}

void PreenchimentoGrade::concluir() {
    if (!m_aberto) return;
    m_aberto = false;
    m_g->concluirPreenchimento();
}

void FlexGrid::carregar(QSqlQuery &q, int primeiraColuna) {
    // The rows go straight into the grid's cells, each value once.
    const int n = std::clamp(q.record().count(), 0, std::max(0, Cols() - primeiraColuna));
    PreenchimentoGrade p(this, primeiraColuna, std::max(0, q.size()));
    CelulasGrade &celulas = m_model->m_celulas;
    char algarismos[24];
    while (q.next()) {
        p.linha();
        const int r = Rows() - 1;
        for (int f = 0; f < n; ++f) {
            const int c = primeiraColuna + f;
            const QVariant v = q.value(f);
            switch (v.typeId()) {
            case QMetaType::QString: {
                const QString &t = *static_cast<const QString *>(v.constData());
                if (!t.isEmpty()) celulas.definir(r, c, t);
                break;
            }
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::ULongLong: {
                // Whole numbers as QVariant::toString writes them.
                if (v.isNull()) break;
                const auto fim = v.typeId() == QMetaType::ULongLong || v.typeId() == QMetaType::UInt
                                     ? std::to_chars(algarismos, algarismos + sizeof algarismos, v.toULongLong())
                                     : std::to_chars(algarismos, algarismos + sizeof algarismos, v.toLongLong());
                celulas.definirLatin1(r, c, algarismos, fim.ptr - algarismos);
                break;
            }
            case QMetaType::Double:
                if (!v.isNull()) celulas.definirValor(r, c, v);
                break;
            case QMetaType::QDate: celulas.definir(r, c, v.toDate().toString(QStringLiteral("dd/MM/yyyy"))); break;
            case QMetaType::QTime: celulas.definir(r, c, v.toTime().toString(QStringLiteral("HH:mm:ss"))); break;
            default:
                if (!v.isNull()) celulas.definir(r, c, v.toString());
            }
        }
    }
}

}  // namespace korv
