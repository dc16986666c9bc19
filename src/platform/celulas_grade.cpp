// The packed cells of a grid (CelulasGrade) and the pages that hold them
// (PaginasCelulas).
#include "platform/flexgrid.h"
#include "platform/numero_texto.h"

#include <QDate>
#include <QTime>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace korv {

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

}  // namespace korv
