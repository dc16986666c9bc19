#pragma once
// A table of the codes and names a report or query member's handlers
// record, and the check of each row against the member's profile.
#include "reports/common/relatorio_perfil.h"

#include <gtest/gtest.h>

#include <string>

namespace korv::teste {

struct CodigoDeRotina {
    const PerfilRelatorio &(*perfil)();
    const char *rotina, *codigo, *nome;
};

// Each routine is known to its member, under its location code and the name
// its handler records.
template <std::size_t N>
void conferirCodigos(const CodigoDeRotina (&casos)[N]) {
    for (const CodigoDeRotina &c : casos) {
        const PerfilRelatorio &p = c.perfil();
        const QString r = QString::fromLatin1(c.rotina);
        SCOPED_TRACE(p.classe.toStdString() + " " + c.rotina);
        EXPECT_TRUE(p.conhece(r));
        EXPECT_EQ(p.local(r).toStdString(), c.codigo);
        EXPECT_EQ(p.nomeRecordado(r).toStdString(), c.nome);
    }
}

}  // namespace korv::teste
