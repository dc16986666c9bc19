// The system update that the console's update option runs.
#include "devtools/repair/registro.h"
#include "devtools/repair/rotinas.h"

namespace korv::devtools::repair {

void registrarRotinasSistema() {
    // The equipment of each contract product copied into client 82's open
    // service orders, with head office 75. Every order with a contract row
    // is counted; a contract row without equipment writes nothing (its order
    // keeps what it had: there is no equipment to copy). An order without
    // its number stops the run at its update.
    registrar({
        .nome = QString::fromLatin1(ROTINA_ATUALIZACAO_SISTEMA),
        .descricao = QStringLiteral("COPIA O EQP DO PRODUTO DE CONTRATO (sis_produto_ctrato_dranel) PARA AS OS "
                                    "ATIVAS DO CLIENTE CRS 82 (os_disponivel) E GRAVA NELAS A MATRIZ CMZ 75"),
        .leitura = QStringLiteral("SELECT NR_OS, CODPROD FROM os_disponivel WHERE SIT_REG = 'E' AND CRS = 82"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                if (l.nulo(QStringLiteral("CODPROD"))) return;
                const auto contrato = ex.primeira(
                    QStringLiteral("SELECT CODPROD, EQP FROM sis_produto_ctrato_dranel WHERE SIT_REG = 'E' AND "
                                   "CODPROD = ?"),
                    {l.valor(QStringLiteral("CODPROD"))});
                if (!contrato) return;
                ++ex.contador;
                if (contrato->nulo(QStringLiteral("EQP"))) return;
                ex.executar(QStringLiteral("UPDATE os_disponivel SET EQP = ?, CMZ = 75 WHERE NR_OS = ?"),
                            {contrato->valor(QStringLiteral("EQP")), l.inteiro(QStringLiteral("NR_OS"))});
            },
        .contagem = Contagem::Forma,
    });
}

}  // namespace korv::devtools::repair
