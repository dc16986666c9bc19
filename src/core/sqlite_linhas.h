#pragma once
// Rows of whole numbers made by the program and read by a statement on the
// embedded engine as the table `korv_linhas` (columns C0 to C7, each null
// where the row leaves it unset): the statements of this thread see the
// rows of the last LinhasEntregues alive, and no rows without one.
#include <QtGlobal>

#include <array>
#include <vector>

struct sqlite3;

namespace korv {

struct LinhaInteiros {
    std::array<qint64, 8> valores{};
    quint8 nulos = 0xFF;  // bit i set: column Ci is null
    void definir(int i, qint64 v) {
        valores[size_t(i)] = v;
        nulos = quint8(nulos & ~(1u << i));
    }
};

// Hands `linhas` to the statements that run on this thread while it lives;
// the vector must outlive it.
class LinhasEntregues {
public:
    explicit LinhasEntregues(const std::vector<LinhaInteiros> &linhas);
    ~LinhasEntregues();
    LinhasEntregues(const LinhasEntregues &) = delete;
    LinhasEntregues &operator=(const LinhasEntregues &) = delete;

private:
    const std::vector<LinhaInteiros> *m_antes;
};

// The rows the statements of this thread see now; null without any (for
// a statement that is to run again later with the same rows).
const std::vector<LinhaInteiros> *linhasEntreguesAgora();

// Registers the table on an SQLite connection; SQLite's result code.
int registrarLinhasSqlite(sqlite3 *s);

}  // namespace korv
