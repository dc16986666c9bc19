#pragma once
// The pending items' groups found by their key's bytes as the rows come,
// and the items already counted, each in one flat table of open addressing
// (a power of two of slots, at most half of them taken): a lookup reads one
// slot where a node-based table reads a bucket and two nodes, which at a
// million rows are each a miss of the processor's cache.
#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korv::pendencias {

class GruposPorChave {
public:
    // The group of key `k` and false; for a key not met before, the next
    // group's number (the count of groups before it) and true.
    std::pair<size_t, bool> inserir(std::string_view k) {
        if ((m_grupos + 1) * 2 > m_vagas.size()) crescer();
        const quint64 h = std::hash<std::string_view>{}(k);
        const size_t mascara = m_vagas.size() - 1;
        for (size_t i = size_t(h) & mascara;; i = (i + 1) & mascara) {
            Vaga &v = m_vagas[i];
            if (v.grupo == 0) {
                if (m_grupos >= 0xFFFFFFFEu) throw std::length_error("grupos demais");
                v.hash = h;
                v.grupo = quint32(m_grupos + 1);
                v.tamanho = quint32(k.size());
                if (k.size() <= sizeof v.curta) {
                    std::memcpy(v.curta, k.data(), k.size());
                } else {
                    const quint64 inicio = m_longas.size();
                    m_longas.append(k);
                    std::memcpy(v.curta, &inicio, sizeof inicio);
                }
                return {m_grupos++, true};
            }
            if (v.hash == h && v.tamanho == k.size() && igual(v, k)) return {size_t(v.grupo) - 1, false};
        }
    }
    size_t tamanho() const { return m_grupos; }

private:
    struct Vaga {
        quint64 hash = 0;
        quint32 grupo = 0;  // the group + 1; 0: a free slot
        quint32 tamanho = 0;
        char curta[16];     // the key, or where it starts in m_longas
    };
    bool igual(const Vaga &v, std::string_view k) const {
        if (k.size() <= sizeof v.curta) return std::memcmp(v.curta, k.data(), k.size()) == 0;
        quint64 inicio;
        std::memcpy(&inicio, v.curta, sizeof inicio);
        return std::memcmp(m_longas.data() + inicio, k.data(), k.size()) == 0;
    }
    void crescer() {
        std::vector<Vaga> antes(std::max<size_t>(1024, m_vagas.size() * 2));
        antes.swap(m_vagas);
        const size_t mascara = m_vagas.size() - 1;
        for (const Vaga &v : antes) {
            if (v.grupo == 0) continue;
            size_t i = size_t(v.hash) & mascara;
            while (m_vagas[i].grupo != 0) i = (i + 1) & mascara;
            m_vagas[i] = v;
        }
    }
    std::vector<Vaga> m_vagas;
    std::string m_longas;
    size_t m_grupos = 0;
};

// A set of whole numbers: true when `n` goes in, false when it was there.
class InteirosVistos {
public:
    bool inserir(qint64 n) {
        if (n == LIVRE) return !std::exchange(m_livreVisto, true);
        if ((m_tamanho + 1) * 2 > m_vagas.size()) crescer();
        const size_t mascara = m_vagas.size() - 1;
        for (size_t i = posicao(n) & mascara;; i = (i + 1) & mascara) {
            if (m_vagas[i] == n) return false;
            if (m_vagas[i] == LIVRE) {
                m_vagas[i] = n;
                ++m_tamanho;
                return true;
            }
        }
    }

private:
    static constexpr qint64 LIVRE = std::numeric_limits<qint64>::min();
    static size_t posicao(qint64 n) { return size_t((quint64(n) * 0x9E3779B97F4A7C15ull) >> 20); }
    void crescer() {
        std::vector<qint64> antes(std::max<size_t>(1024, m_vagas.size() * 2), LIVRE);
        antes.swap(m_vagas);
        const size_t mascara = m_vagas.size() - 1;
        for (const qint64 n : antes) {
            if (n == LIVRE) continue;
            size_t i = posicao(n) & mascara;
            while (m_vagas[i] != LIVRE) i = (i + 1) & mascara;
            m_vagas[i] = n;
        }
    }
    std::vector<qint64> m_vagas;
    size_t m_tamanho = 0;
    bool m_livreVisto = false;
};

}  // namespace korv::pendencias
