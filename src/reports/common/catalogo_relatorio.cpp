/*
 * Seeds the database catalogue behind a report profile: the register's own entries first, then a
 * row for each report and its link to a PSE.
 */
#include "core/banco.h"
#include "registers/common/cadastro_servicos.h"
#include "reports/common/relatorio_perfil.h"

namespace korv {

void semearCatalogoRelatorio(Conexao &c, const PerfilRelatorio &p) {
    servicos::semearCatalogoRegistro(c, p.cfs, p.classe, p.procedimento, p.processos);
    for (const RelatorioCatalogo &r : p.relatorios) {
        c.executar(QStringLiteral("INSERT IGNORE INTO korvande_doc_relatorio (cREL, RELATORIO, SIT_REG) VALUES (?, ?, 'E')"),
                   {r.crel, r.nome});
        // Counted first, so a PSE and cREL pair already linked gets no second row.
        const QVariant ligado = c.escalar(
            QStringLiteral("SELECT COUNT(*) FROM korvande_doc_relatorio_pse WHERE PSE = ? AND cREL = ?"), {r.pse, r.crel});
        if (ligado.toLongLong() == 0)
            c.executar(QStringLiteral("INSERT INTO korvande_doc_relatorio_pse (PSE, cREL, SIT_REG) VALUES (?, ?, 'E')"),
                       {r.pse, r.crel});
    }
}

}  // namespace korv
