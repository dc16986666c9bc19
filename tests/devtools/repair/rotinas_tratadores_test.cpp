// The routines that report their own failures: a statement refused at a
// later row undoes the run and reaches the error report under the
// routine's own location code and name.
#include "devtools/repair/casos_reparo.h"

#include "platform/encerrar.h"

namespace korv::teste {

class RotinasTratadores : public RotinasReparo {
protected:
    void TearDown() override {
        definirGanchoComando({});
        RotinasReparo::TearDown();
    }
};

TEST_P(RotinasTratadores, FalhaVaiAoRelatorioComOCodigoDaRotina) {
    struct Caso {
        const char *rotina;
        QStringList antes;
        QString escrita;  // the statement made to fail
        int vez;          // at its n-th run
        QString tabela;   // where the rows written before it must not stay
        QString local;    // LOCAL_ERRO expected ("" : kept as it was)
        QStringList entradas;
    };
    const QList<Caso> casos = {
        {"CARREGAR_GRIDPEDIDO",
         {"INSERT INTO fin_occ (NR_OCC, OCC, SIT_REG) VALUES (1, 'P1', 'E')",
          "INSERT INTO fin_occ_arqpedido_detalhe (NR_OCC, ITEM, CODPROD, SPS, SIT_REG) VALUES (1, 1, 100, 1, 'E'), "
          "(1, 2, 100, 1, 'E')"},
         "INSERT INTO fin_occ_arqpedido", 2, "fin_occ_arqpedido", "F237021", {}},
        {"GRAVAR_FISCAL_ARQLF_RELNOTA",
         {"INSERT INTO fiscal_lfentrada_detalhe (RMR, ITEM, CODPROD) VALUES (34657, 1, 100), (34657, 2, 101)"},
         "INSERT INTO fiscal_arqsf_relnota", 2, "FISCAL_ARQLF_RELNOTA", "T039110", {}},
        {"GRAVAR_VARIASTABELAS",
         {"INSERT INTO FIN_RECEITA_RELDADOS (NR_FATURA, nVDA) VALUES (7, 1)",
          "INSERT INTO RELVENDA (nVDA) VALUES (1)",
          "INSERT INTO FIN_COMISSAO (nVDA, VALOR_TotalComissao) VALUES (1, 80)"},
         "UPDATE FIN_COMISSAO", 1, "RELVENDA", "ANTERIOR", {"7", "123", "10", "500"}},
    };
    // The sales are stamped with the session date.
    DATA_SISTEMA = QStringLiteral("18/12/2026");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.rotina);
        Transacao caso(db());
        for (const QString &s : c.antes) sql(s);
        LOCAL_ERRO = QStringLiteral("ANTERIOR");
        int vezes = 0;
        definirGanchoComando([&c, &vezes](Conexao &, const QString &comando) {
            if (comando.startsWith(c.escrita) && ++vezes == c.vez) throw ErroBanco(QStringLiteral("recusado no teste"));
        });
        for (const QString &e : c.entradas) dlg->digitar(e);
        dlg->responder(Resposta::Sim);
        EXPECT_THROW(devtools::repair::executarRotina(QString::fromLatin1(c.rotina)), ProgramaEncerrado);
        definirGanchoComando({});
        EXPECT_EQ(LOCAL_ERRO, c.local);
        EXPECT_EQ(ROTINA_ERRO, QString::fromLatin1(c.rotina));
        // The first row's writes (the order line, the item, the sale's
        // stamps) went with the run.
        EXPECT_EQ(contar(c.tabela, c.tabela == QLatin1String("RELVENDA") ? QStringLiteral("DATA_NF IS NOT NULL")
                                                                          : QString()),
                  0);
    }
    DATA_SISTEMA.clear();
}

KORV_NOS_DOIS_MOTORES(RotinasTratadores);

}  // namespace korv::teste
