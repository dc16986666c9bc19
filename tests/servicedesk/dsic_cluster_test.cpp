// The service desk's PDS protocol on the test Galera cluster
// (support/cluster_teste.h): two desks, one on node 1 and one on node 2,
// generate a PDS protocol at the same moment. Without the cluster the cases
// skip.
#include "core/banco.h"
#include "core/contexto.h"
#include "core/globais.h"
#include "platform/impressora.h"
#include "servicedesk/dsic.h"
#include "support/banco_teste.h"
#include "support/cluster_teste.h"
#include "fixture.h"
#include "ui/arvore_processos.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <algorithm>
#include <utility>

using namespace korv;

namespace {

QString g_banco;  // the suite's database on the cluster
qint32 g_chefe = 0;

class DeskCluster : public teste::TelaTeste {
protected:
    // The databases with the catalogue branch of the desk's tests (one
    // procedure, five processes) and a supervisor of the highest level.
    static void SetUpTestSuite() {
        if (teste::pastaCluster().isEmpty() || teste::ehEstacaoCluster()) return;
        g_banco = QStringLiteral("korv_dsic_cluster_%1").arg(QCoreApplication::applicationPid());
        const QString relato = teste::criarBancoCluster(g_banco);
        if (!relato.isEmpty()) {
            ADD_FAILURE() << relato.toStdString();
            g_banco.clear();
            return;
        }
        g_chefe = teste::comoRoot(
                      1, {QStringLiteral("USE %1").arg(g_banco),
                          QStringLiteral("INSERT INTO SIS_SRS_USUARIO (NOME, SIT_REG) VALUES ('CHEFE DO SUPORTE', 'E')"),
                          QStringLiteral("INSERT INTO SISINI_ACESSO (CUS, USUARIO, NA_SHA, SIT_REG) "
                                         "SELECT CUS, NOME, 5, 'E' FROM SIS_SRS_USUARIO WHERE NOME = 'CHEFE DO SUPORTE'"),
                          QStringLiteral("INSERT INTO korvande_doc_pse_processo_status (IDPSE, STATUS_PROCESSO, SIT_REG) "
                                         "VALUES (1, 'PROCESSO IMPLANTADO', 'E'), (2, 'PROCESSO EM DESENVOLVIMENTO', 'E')"),
                          QStringLiteral("INSERT INTO korvande_doc_ast (AST, ASSUNTO, SIT_REG) VALUES (77, 'ASSUNTO S', 'E')"),
                          QStringLiteral("INSERT INTO korvande_doc_ast_topico (TOP, AST, NOME_TOPICO, SIT_REG) "
                                         "VALUES (7701, 77, 'TOPICO T', 'E')"),
                          QStringLiteral("INSERT INTO korvande18_formulario (CFS, FORMULARIO, CMS, SIT_REG) "
                                         "VALUES (700, 'SIS_FRMTESTE', 2, 'E')"),
                          QStringLiteral("INSERT INTO korvande_doc_ast_procedimento (PRC, TOP, NOME_PROCEDIMENTO, CFS, SIT_REG) "
                                         "VALUES (77, 7701, 'XYZ', 700, 'E')"),
                          QStringLiteral("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, IDPSE, SIT_REG) "
                                         "VALUES (7001, 77, 'ABC', 1, 'E'), (7002, 77, 'DEF', 1, 'E'), (7003, 77, 'GHI', 1, 'E'), "
                                         "(7004, 77, 'JKL', 1, 'E'), (7005, 77, 'MNO', 1, 'E')"),
                          QStringLiteral("SELECT CUS FROM SIS_SRS_USUARIO WHERE NOME = 'CHEFE DO SUPORTE'")})
                      .value(0)
                      .toInt();
    }
    static void TearDownTestSuite() {
        if (g_banco.isEmpty() || teste::ehEstacaoCluster()) return;
        teste::apagarBancoCluster(g_banco);
    }
    void SetUp() override {
        teste::TelaTeste::SetUp();
        if (teste::pastaCluster().isEmpty()) GTEST_SKIP() << "sem o cluster Galera de teste (KORVANDE_TEST_GALERA)";
        if (teste::ehEstacaoCluster())
            teste::usarConfiguracaoDaEstacao();
        else
            ASSERT_FALSE(g_banco.isEmpty());
    }
    void TearDown() override {
        teste::fecharTelasDaMesa();
        reiniciarConexoes();
        qunsetenv("KORVANDE_DIR");
        teste::TelaTeste::TearDown();
    }
    // Two desks on nodes 1 and 2, the first on process `a`, the second on
    // `b`; what each was told last, in order.
    QStringList duasMesas(const QString &a, const QString &b) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KORV_PROCESSOS"), a + QLatin1Char(',') + b);
        env.insert(QStringLiteral("KORV_CHEFE"), QString::number(g_chefe));
        return teste::rodarNosNos(QStringLiteral("DeskCluster.DISABLED_Mesa"), g_banco, {1, 2}, env);
    }
    QList<int> emCadaNo(const QString &select) { return teste::contarEmCadaNo(select.arg(g_banco)); }
};

// One desk, a process of its own on the node of its settings: the
// supervisor's session, the PDS road down to its process and status, and
// the save at the same moment as the other desk's.
TEST_F(DeskCluster, DISABLED_Mesa) {
    const qint32 chefe = qint32(qEnvironmentVariableIntValue("KORV_CHEFE"));
    USUARIO_ATUAL = chefe;
    setContextoPainel([chefe] { return RotulosSessao{QString::number(chefe), QStringLiteral("1"), QString(), QString()}; });
    DATA_SISTEMA = QStringLiteral("17/03/2026");
    DATA_SISTEMA_SQL = QStringLiteral("2026-03-17");
    CONFIGURACAO_SISTEMA.EMPRESA = QStringLiteral("FIRMA TESTE LTDA");
    setImpressoraAtual(std::make_unique<ImpressoraGravadora>(240, 60));
    const QString processo =
        qEnvironmentVariable("KORV_PROCESSOS").split(QLatin1Char(',')).value(teste::numeroDaEstacao().toInt());
    SIS_FRMDSIC &d = tela<SIS_FRMDSIC>();
    d.BTGERARDSIC_Click();
    d.CMBDOC_AST->setCurrentText(QStringLiteral("ASSUNTO S"));
    d.ARVORE->CMBDOC_AST_Click();
    d.CMBDOC_TOPICO->setCurrentText(QStringLiteral("TOPICO T"));
    d.ARVORE->CMBDOC_TOPICO_Click();
    d.CMBDOC_PROCEDIMENTO->setCurrentText(QStringLiteral("XYZ"));
    d.ARVORE->CMBDOC_PROCEDIMENTO_Click();
    d.CMBPROCESSOS->setCurrentText(processo);
    d.ARVORE->CMBPROCESSOS_Click();
    ASSERT_FALSE(d.LBLPSE_CSTA->text().isEmpty());
    d.CMBPOSICAO_PDS->setCurrentText(QStringLiteral("PROCESSO EM DESENVOLVIMENTO"));
    d.CMBPOSICAO_PDS_Click();
    d.CHECKDSIC->setChecked(true);
    // Both desks past the screen's check; their saves start together.
    teste::barreiraNaTransacaoGuardada(QStringLiteral("pds"));
    d.BTPDS_Click();
    definirGanchoComando({});
    teste::resultadoDaEstacao(dlg->textos().isEmpty() ? QStringLiteral("nada dito") : dlg->textos().last());
}

// Two desks generate the PDS protocol of one process at once on two nodes:
// one protocol is stored on every node, the process names it, and the other
// desk is told the protocol exists with its number, as on one server. Three
// rounds, a process each (KORV_CLUSTER_VOLTAS sets how many, for a longer
// run by hand: the processes past the third are made for it).
TEST_F(DeskCluster, DuasMesasEmNosDiferentesGeramUmSoProtocoloDoProcesso) {
    QList<std::pair<QString, int>> processos = {{u"ABC"_s, 7001}, {u"JKL"_s, 7004}, {u"MNO"_s, 7005}};
    const int voltas = qEnvironmentVariableIsSet("KORV_CLUSTER_VOLTAS") ? qEnvironmentVariableIntValue("KORV_CLUSTER_VOLTAS") : 3;
    for (int v = 3; v < voltas; ++v) {
        processos.append({QStringLiteral("P%1").arg(8000 + v), 8000 + v});
        teste::comoRoot(1, {QStringLiteral("INSERT INTO %1.korvande_doc_pse_processo (PSE, PRC, SEL, IDPSE, SIT_REG) "
                                           "VALUES (%2, 77, 'P%2', 1, 'E')")
                                .arg(g_banco)
                                .arg(8000 + v)});
    }
    for (int v = 0; v < voltas; ++v) {
        const auto &[sel, pse] = processos.at(v);
        SCOPED_TRACE(sel.toStdString());
        QStringList r = duasMesas(sel, sel);
        ASSERT_EQ(r.size(), 2);
        std::sort(r.begin(), r.end());
        const QStringList nr =
            teste::comoRoot(1, {QStringLiteral("SET SESSION wsrep_sync_wait = 1"),
                                QStringLiteral("SELECT NR_DSIC FROM %1.KORVANDE_DSIC WHERE PSE = %2").arg(g_banco).arg(pse)});
        ASSERT_EQ(nr.size(), 1) << nr.join(u", ").toStdString() << " | " << r.join(u" | ").toStdString();
        EXPECT_EQ(r, (QStringList{u" PROTOCOLO DSIC JA EXITE  NR_DSIC >>> "_s + nr[0], u"DOCUMENTO GERADO COM SUCESSO!!!"_s}));
        EXPECT_EQ(emCadaNo(QStringLiteral("SELECT COUNT(*) FROM %1.KORVANDE_DSIC WHERE PSE = ") + QString::number(pse)),
                  (QList<int>{1, 1, 1}));
        EXPECT_EQ(emCadaNo(QStringLiteral("SELECT COUNT(*) FROM %1.korvande_doc_pse_processo WHERE PSE = %2 AND IDPSE = 2 "
                                          "AND NR_DSIC = %3")
                               .arg(QStringLiteral("%1"), QString::number(pse), nr[0])),
                  (QList<int>{1, 1, 1}));
    }
}

// Two desks generate the PDS protocols of two processes at once on two
// nodes: both are stored, with numbers of their own, each on its process.
TEST_F(DeskCluster, DuasMesasEmNosDiferentesGeramProtocolosDeProcessosDiferentes) {
    const QStringList r = duasMesas(u"DEF"_s, u"GHI"_s);
    EXPECT_EQ(r, QStringList(2, u"DOCUMENTO GERADO COM SUCESSO!!!"_s));
    EXPECT_EQ(emCadaNo(QStringLiteral("SELECT COUNT(DISTINCT NR_DSIC) FROM %1.KORVANDE_DSIC WHERE PSE IN (7002, 7003)")),
              (QList<int>{2, 2, 2}));
    EXPECT_EQ(emCadaNo(QStringLiteral("SELECT COUNT(*) FROM %1.korvande_doc_pse_processo p JOIN %1.KORVANDE_DSIC d "
                                      "ON d.NR_DSIC = p.NR_DSIC AND d.PSE = p.PSE WHERE p.PSE IN (7002, 7003)")),
              (QList<int>{2, 2, 2}));
}

}  // namespace
