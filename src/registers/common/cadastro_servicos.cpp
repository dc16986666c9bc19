#include "registers/common/cadastro_servicos.h"

#include "core/banco.h"
#include "platform/dialogs.h"

namespace korv::servicos {

void semearCatalogoRegistro(Conexao &c, int cfs, const char *formulario, const char *procedimento,
                            std::initializer_list<ProcessoCatalogo> processos) {
    QVector<QPair<qint32, QString>> lista;
    for (const ProcessoCatalogo &p : processos) lista.append({p.pse, QString::fromUtf8(p.sel)});
    semearCatalogoRegistro(c, cfs, QString::fromLatin1(formulario), QString::fromUtf8(procedimento), lista);
}

void semearCatalogoRegistro(Conexao &c, int cfs, const QString &formulario, const QString &procedimento,
                            const QVector<QPair<qint32, QString>> &processos) {
    c.executar(QStringLiteral("INSERT IGNORE INTO korvande18_formulario (CFS, FORMULARIO, SIT_REG) VALUES (?, ?, 'E')"),
               {cfs, formulario});
    c.executar(QStringLiteral("INSERT IGNORE INTO korvande_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) "
                              "VALUES (?, ?, ?, 'E')"),
               {cfs, procedimento, cfs});
    for (const auto &p : processos)
        c.executar(QStringLiteral("INSERT IGNORE INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (?, ?, ?, 'E')"),
                   {p.first, cfs, p.second});
}

}  // namespace korv::servicos
