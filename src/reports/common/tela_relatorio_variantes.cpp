// The routines a report or query screen carries as variants of the
// pending-items module, run on the screen by name.
#include "reports/common/tela_relatorio.h"

#include "core/banco.h"
#include "core/globais.h"
#include "reports/common/pendencias.h"

namespace korv {

bool TelaRelatorio::executarVariante(const QString &variante, const QString &rotina) {
    const VariantePendencias *v = variantePendencias(m_p, variante);
    if (!v || !v->rotina(rotina)) return false;
    PedidoVariante p;
    p.cus = qint32(USUARIO_ATUAL);
    p.execucao = novaExecucao();
    p.grade = GRIDDADOS;
    p.pse = LBLPSE;
    p.prc = LBLPRC;
    korv::executarVariante(banco(QStringLiteral("KORVANDE")), m_p, variante, rotina, p);
    FECHAR_CONEXAO();
    return true;
}

}  // namespace korv
