#pragma once
// Memory of its own for the large arrays of a grid (cells and texts that
// can reach hundreds of megabytes).
#include <cstddef>

namespace korv {

// A piece of zeroed memory. A size that is a whole number of `GRANDE`
// comes aligned on it and, where the system offers it (Linux), advised for
// the kernel's huge pages: its first write then costs one page fault for
// every 2 MB instead of one for every 4 KB (a fault cost 20 to 40 µs on
// the virtual machines measured, so a grid of 100 MB took seconds of
// faults). Such a piece takes its whole size of memory as soon as it is
// written, so only arrays already larger than it should ask for one.
// Other sizes come from the C library.
class MemoriaBloco {
public:
    static constexpr size_t GRANDE = size_t(2) << 20;

    MemoriaBloco() = default;
    explicit MemoriaBloco(size_t bytes);
    ~MemoriaBloco() { soltar(); }
    MemoriaBloco(MemoriaBloco &&o) noexcept : m_p(o.m_p), m_n(o.m_n), m_mapeada(o.m_mapeada) { o.m_p = nullptr; o.m_n = 0; }
    MemoriaBloco &operator=(MemoriaBloco &&o) noexcept;
    MemoriaBloco(const MemoriaBloco &) = delete;
    MemoriaBloco &operator=(const MemoriaBloco &) = delete;

    char *dados() const { return m_p; }
    size_t tamanho() const { return m_n; }

private:
    void soltar() noexcept;
    char *m_p = nullptr;
    size_t m_n = 0;
    bool m_mapeada = false;
};

}  // namespace korv
