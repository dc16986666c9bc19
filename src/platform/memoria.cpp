#include "platform/memoria.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace korv {

namespace {

#if defined(__linux__)
// An anonymous mapping of `n` bytes (a multiple of GRANDE) aligned on
// GRANDE, advised for huge pages; null when the system refuses it. Fresh
// mappings read zero.
char *mapearAlinhada(size_t n) {
    const size_t total = n + MemoriaBloco::GRANDE;
    void *p = mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    const auto inicio = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t alinhado = (inicio + MemoriaBloco::GRANDE - 1) & ~std::uintptr_t(MemoriaBloco::GRANDE - 1);
    // The ends outside the aligned piece go back at once.
    if (alinhado > inicio) munmap(p, alinhado - inicio);
    const std::uintptr_t fim = alinhado + n;
    if (inicio + total > fim) munmap(reinterpret_cast<void *>(fim), inicio + total - fim);
    char *a = reinterpret_cast<char *>(alinhado);
    // Only advice: a kernel without huge pages keeps its small ones.
    madvise(a, n, MADV_HUGEPAGE);
    return a;
}
#endif

}  // namespace

MemoriaBloco::MemoriaBloco(size_t bytes) : m_n(bytes) {
    if (bytes == 0) return;
#if defined(__linux__)
    if (bytes % GRANDE == 0) {
        m_p = mapearAlinhada(bytes);
        if (m_p) {
            m_mapeada = true;
            return;
        }
    }
#endif
    m_p = static_cast<char *>(std::calloc(bytes, 1));
    if (!m_p) {
        m_n = 0;
        throw std::bad_alloc();
    }
}

MemoriaBloco &MemoriaBloco::operator=(MemoriaBloco &&o) noexcept {
    if (this != &o) {
        soltar();
        m_p = o.m_p;
        m_n = o.m_n;
        m_mapeada = o.m_mapeada;
        o.m_p = nullptr;
        o.m_n = 0;
    }
    return *this;
}

void MemoriaBloco::soltar() noexcept {
    if (!m_p) return;
#if defined(__linux__)
    if (m_mapeada) {
        munmap(m_p, m_n);
        m_p = nullptr;
        return;
    }
#endif
    std::free(m_p);
    m_p = nullptr;
}

}  // namespace korv
