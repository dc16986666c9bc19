#include "registers/common/cadastro_servicos.h"

#include "core/banco.h"
#include "platform/dialogs.h"

namespace korv::servicos {

QString BUSCAR_STATUS_CADASTRO_CLIENTE(qint16 sps) {
    switch (sps) {
    case 820: return QStringLiteral("ALEEEEEECADASTRO  NOVO");
    case 821: return QStringLiteral("AAALEEEECADASTRO  NOVO");
    case 822: return QStringLiteral("LEEEEEEERESTRIÇÃO FISCAL");
    case 823: return QStringLiteral("AAAAEEEECADASTRO FINANCEIRO");
    case 824:
    case 826: return QStringLiteral("AAAAAAAACADASTRO ATIVO");
    case 825: return QStringLiteral("AAAAAAEECADASTRO ATIVO");
    case 827:
    case 828:
    case 829:
    case 830: return QStringLiteral("AAAAAAAESEM ATIVIDADE");
    case 831: return QStringLiteral("AEEEEEEEDESATIVADO");
    case 832: return QStringLiteral("AEEEEEEEEXCLUIDO");
    default: return QStringLiteral("EEEEEEEE");
    }
}

void semearCatalogoRegistro(Conexao &c, int cfs, const char *formulario, const char *procedimento,
                            std::initializer_list<ProcessoCatalogo> processos) {
    c.executar(QStringLiteral("INSERT IGNORE INTO korvande18_formulario (CFS, FORMULARIO, SIT_REG) VALUES (?, ?, 'E')"),
               {cfs, QString::fromLatin1(formulario)});
    c.executar(QStringLiteral("INSERT IGNORE INTO korvande_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) "
                              "VALUES (?, ?, ?, 'E')"),
               {cfs, QString::fromUtf8(procedimento), cfs});
    for (const ProcessoCatalogo &p : processos)
        c.executar(QStringLiteral("INSERT IGNORE INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (?, ?, ?, 'E')"),
                   {p.pse, cfs, QString::fromUtf8(p.sel)});
}

}  // namespace korv::servicos
