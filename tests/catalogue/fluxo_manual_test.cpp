// The user manual's workflow grid: the service-order workflow rows of the
// panel's user under the screen's process, with the order's product, part
// number, serial, client and entry invoice; and the columns those joins
// read added to a database made before them.
#include "catalogue/manual_processo.h"
#include "catalogo_fixture.h"

#include "core/globais.h"
#include "platform/encerrar.h"
#include "core/esquema.h"

#include <algorithm>

using namespace korv;
using namespace korv::teste;

namespace {

class FluxoManual : public CatalogoTeste {
protected:
    void SetUp() override {
        CatalogoTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        cus = QStringLiteral("4107");
        semearFluxo();
    }
    // A case that changes a table's structure works, on the server, on a
    // database of its own (a change of structure ends the case's transaction).
    void usarBancoProprio() {
        if (motor() != Motor::MySQL) return;
        sairDaTransacaoDoCaso();
        proprio = nomeBancoProprio(QStringLiteral("korv_fluxo"));
        criarBancoMysqlProprio(proprio);
        escreverConfiguracao(pasta.path(), Motor::MySQL, proprio);
        semearCatalogo();
        semearFluxo();
    }
    void semearFluxo() {
        sql("INSERT INTO SIS_SRS_USUARIO (CUS, NOME, SIT_REG) VALUES (4107, 'JOAO TECNICO', 'E')");
        sql("INSERT INTO SIS_SRS_USUARIO (CUS, NOME, SIT_REG) VALUES (4108, 'MARIA', 'E')");
        sql("INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, SIT_REG) VALUES (501, 77, 'PLACA MAE', 'E')");
        sql("INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) VALUES (501, 'PN-9', 'E')");
        sql("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, SIT_REG) VALUES (6001, 'OFICINA BOA LTDA', 'E')");
        // Protocol 900 came with invoice 1234 of 5 March 2019; 901 with an
        // undated one.
        sql("INSERT INTO FISCAL_ARQLF (RMR, NR_DF, DT_DF, CRS, SIT_REG) VALUES (900, 1234, '2019-03-05', 6001, 'E')");
        sql("INSERT INTO FISCAL_ARQLF (RMR, NR_DF, DT_DF, CRS, SIT_REG) VALUES (901, 55, NULL, 6001, 'E')");
        sql("INSERT INTO OS (NR_OS, CTRL_INTERNO, SERIE_PECA, CODPROD, RMR, CCSP, SIT_REG) "
            "VALUES (300, 'P000045', 'SN-1', 501, 900, 3, 'E')");
        sql("INSERT INTO OS (NR_OS, CTRL_INTERNO, SERIE_PECA, CODPROD, RMR, CCSP, SIT_REG) "
            "VALUES (301, 'P000046', 'SN-2', 501, 901, 3, 'E')");
        const char *fluxos[] = {
            "('OS', 301, 'SEGUNDA VIA', 'ABERTO', 9991, 4107, NULL, 'E')",
            "('OS', 300, 'TROCAR FONTE', 'ABERTO', 9991, 4107, 975, 'E')",
            "('OS', 999, 'SEM ORDEM', 'FECHADO', 9991, 4107, 976, 'E')",
            // Another user's, another process's, another kind's.
            "('OS', 300, 'DE OUTRO', 'ABERTO', 9991, 4108, 975, 'E')",
            "('OS', 300, 'OUTRO PROCESSO', 'ABERTO', 9992, 4107, 975, 'E')",
            "('SENHA', 300, 'OUTRO CONTROLE', 'ABERTO', 9991, 4107, 975, 'E')",
        };
        for (const char *f : fluxos)
            sql(QStringLiteral("INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, COMENTARIO, STATUS_FLX, PSE, CUS, SPS, SIT_REG) "
                               "VALUES ") + QLatin1String(f));
    }
    void TearDown() override {
        fecharTela<SIS_FRMAJUDA_MANUAL_PROCESSO>();
        CatalogoTeste::TearDown();
        if (!proprio.isEmpty()) apagarBancoMysqlProprio(proprio);
    }
    QString proprio;
    SIS_FRMAJUDA_MANUAL_PROCESSO &abrir() {
        fecharTela<SIS_FRMAJUDA_MANUAL_PROCESSO>();
        auto &t = tela<SIS_FRMAJUDA_MANUAL_PROCESSO>();
        t.show();
        t.LBLPSE = QStringLiteral("9991");
        return t;
    }
    static QStringList linha(const FlexGrid *g, int r) {
        QStringList l;
        for (int c = 0; c < g->Cols(); ++c) l << g->TextMatrix(r, c);
        return l;
    }
};

TEST_P(FluxoManual, FillsOneLinePerServiceOrderRowOfTheUserAndProcess) {
    auto &t = abrir();
    t.GRIDDADOS->hide();
    t.CARREGAR_GRIDFLUXO_TRABALHO();
    FlexGrid *g = t.GRIDDADOS;
    EXPECT_TRUE(g->isVisible());
    ASSERT_EQ(g->Rows(), 4);
    ASSERT_EQ(g->Cols(), 10);
    EXPECT_EQ(linha(g, 0), (QStringList{u"NR OS"_s, u"PN CLIENTE"_s, u"PRODUTO"_s, u"CTRLI"_s, u"SERIE/MATRICULA"_s,
                                        u"TECNICO"_s, u"COMENTARIO"_s, u"RAZAO SOCIAL"_s, u"NOTA ENTRADA"_s,
                                        u"STATUS DO PROCESSO KORVANDE"_s}));
    // The rows come in the order the server returns them (no ordering is
    // asked for). An invoice without its date leaves the cell empty, as a
    // row without a status does; no service order of that number leaves
    // only the workflow row's own cells.
    EXPECT_FALSE(TEXTO_SQL.contains(u"ORDER BY"_s, Qt::CaseInsensitive)) << TEXTO_SQL.toStdString();
    QList<QStringList> linhas{linha(g, 1), linha(g, 2), linha(g, 3)};
    std::sort(linhas.begin(), linhas.end());
    EXPECT_EQ(linhas, (QList<QStringList>{
                          {u"300"_s, u"PN-9"_s, u"PLACA MAE"_s, u"P000045"_s, u"SN-1"_s, u"JOAO TECNICO"_s,
                           u"TROCAR FONTE"_s, u"OFICINA BOA LTDA"_s, u"000001234-05/03/2019"_s,
                           u"AGUARDANDO POSICIONAMENTO"_s},
                          {u"301"_s, u"PN-9"_s, u"PLACA MAE"_s, u"P000046"_s, u"SN-2"_s, u"JOAO TECNICO"_s,
                           u"SEGUNDA VIA"_s, u"OFICINA BOA LTDA"_s, u""_s, u""_s},
                          {u"999"_s, u""_s, u""_s, u""_s, u""_s, u"JOAO TECNICO"_s, u"SEM ORDEM"_s, u""_s, u""_s,
                           u"DSIC ABERTA"_s},
                      }));
    EXPECT_EQ(g->ColWidth(4), 1600);
    EXPECT_EQ(g->ColAlignment(4), Alinhamento::Centro);

    // A second load starts over; the start mode again leaves the header alone.
    t.CARREGAR_GRIDFLUXO_TRABALHO();
    EXPECT_EQ(g->Rows(), 4);
    t.MOSTRAR_OBJETOS();
    t.MOSTRAR_OBJETOS();
    EXPECT_EQ(g->Rows(), 1);
    EXPECT_EQ(g->TextMatrix(0, 0), u"NR OS"_s);
}

// No row for the user and process: the header row only, the grid shown or
// hidden as it was.
TEST_P(FluxoManual, NoRowLeavesTheHeaderAndTheVisibility) {
    auto &t = abrir();
    t.CARREGAR_GRIDFLUXO_TRABALHO();
    ASSERT_EQ(t.GRIDDADOS->Rows(), 4);
    const struct {
        const char *usuario, *processo;
    } casos[] = {{"4107", "9990"}, {"4109", "9991"}, {"", "9991"}, {"4107", ""},
                 // A caption that is no number goes to the statement as a value,
                 // never as a piece of it: it matches no row.
                 {"4107", "9991 OR 1=1"}, {"4107 OR 1=1", "9991"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.usuario) + "/" + c.processo);
        cus = QString::fromLatin1(c.usuario);
        t.LBLPSE = QString::fromLatin1(c.processo);
        t.GRIDDADOS->hide();
        t.CARREGAR_GRIDFLUXO_TRABALHO();
        EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
        EXPECT_EQ(t.GRIDDADOS->Cols(), 10);
        EXPECT_FALSE(t.GRIDDADOS->isVisible());
        t.GRIDDADOS->show();
        t.CARREGAR_GRIDFLUXO_TRABALHO();
        EXPECT_TRUE(t.GRIDDADOS->isVisible());
    }
    // The other user's row is that user's.
    cus = QStringLiteral("4108");
    t.LBLPSE = QStringLiteral("9991");
    t.CARREGAR_GRIDFLUXO_TRABALHO();
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 5), u"MARIA"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 6), u"DE OUTRO"_s);
}

TEST_P(FluxoManual, AFailedLoadIsRecordedUnderItsCode) {
    usarBancoProprio();
    if (HasFatalFailure()) return;
    auto &t = abrir();
    sql("ALTER TABLE FLUXO_TRABALHO RENAME TO FLUXO_TRABALHO_FORA");
    LOCAL_ERRO.clear();
    ROTINA_ERRO.clear();
    EXPECT_THROW(t.CARREGAR_GRIDFLUXO_TRABALHO(), ProgramaEncerrado);
    sql("ALTER TABLE FLUXO_TRABALHO_FORA RENAME TO FLUXO_TRABALHO");
    EXPECT_EQ(LOCAL_ERRO, u"S-0145-00014"_s);
    EXPECT_EQ(ROTINA_ERRO, u"CARREGAR_GRIDFLUXO_TRABALHO"_s);
}

// A database whose service orders and fiscal documents were made before
// the grid read them gets the columns from the schema pass, its rows kept.
TEST_P(FluxoManual, TheSchemaPassAddsTheColumnsToAnOlderDatabase) {
    usarBancoProprio();
    if (HasFatalFailure()) return;
    sql("DROP TABLE OS");
    sql("CREATE TABLE OS (NR_OS INT NOT NULL PRIMARY KEY, DT_EM DATE, PARTNUMBER VARCHAR(60), CTRL_INTERNO "
        "VARCHAR(20), CRS INT, NR_NFE INT, SIT_REG CHAR(1), SERIAL_CLIENTE VARCHAR(60))");
    sql("INSERT INTO OS (NR_OS, CTRL_INTERNO, SIT_REG) VALUES (300, 'P000045', 'E')");
    sql("ALTER TABLE FISCAL_ARQLF DROP COLUMN DT_DF");
    RelatorioEsquema rel;
    CONECTAR_BANCO(QStringLiteral("KORVANDE"));
    aplicarEsquema(*CONEXAO_BANCO, Base::Principal, &rel);
    FECHAR_CONEXAO();
    for (const char *coluna : {"OS.SERIE_PECA", "OS.CODPROD", "OS.RMR", "OS.CCSP", "FISCAL_ARQLF.DT_DF"})
        EXPECT_TRUE(rel.alterados.contains(u"COLUNA "_s + QLatin1String(coluna) + u" ACRESCENTADA"_s))
            << coluna << "\n" << rel.alterados.join(QLatin1Char('\n')).toStdString();
    auto &t = abrir();
    t.CARREGAR_GRIDFLUXO_TRABALHO();
    ASSERT_EQ(t.GRIDDADOS->Rows(), 4);
    EXPECT_EQ(linha(t.GRIDDADOS, 2).mid(0, 5), (QStringList{u"300"_s, u""_s, u""_s, u"P000045"_s, u""_s}));
}

KORV_NOS_DOIS_MOTORES(FluxoManual);

}  // namespace
