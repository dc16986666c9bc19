// The installation wizard on the test Galera cluster
// (support/cluster_teste.h): two stations, one on node 1 and one on node 2,
// run the wizard at once on databases without users
// (AssistenteEstacao.DISABLED_Instalar, instalacao_estacoes_test.cpp).
// Without the cluster the case skips.
#include "core/banco.h"
#include "support/banco_teste.h"
#include "support/cluster_teste.h"

#include <QCoreApplication>

using namespace korv;

namespace {

class AssistenteCluster : public ::testing::Test {
protected:
    void SetUp() override {
        reiniciarConexoes();
        if (teste::pastaCluster().isEmpty()) GTEST_SKIP() << "sem o cluster Galera de teste (KORVANDE_TEST_GALERA)";
        nome = QStringLiteral("korv_assistente_cluster_%1").arg(QCoreApplication::applicationPid());
        const QString relato = teste::criarBancoCluster(nome);
        ASSERT_TRUE(relato.isEmpty()) << relato.toStdString();
    }
    void TearDown() override {
        reiniciarConexoes();
        if (!nome.isEmpty()) teste::apagarBancoCluster(nome);
    }
    QString nome;
};

// One supervisor and one installation are stored, the same on every node;
// the other station is told that the installation has a user, as on one
// server.
TEST_F(AssistenteCluster, DoisAssistentesEmNosDiferentesGravamUmSoSupervisor) {
    const QStringList r = teste::rodarNosNos(QStringLiteral("AssistenteEstacao.DISABLED_Instalar"), nome, {1, 2});
    EXPECT_EQ(r.count(QStringLiteral("instalado")), 1) << r.join('\n').toStdString();
    EXPECT_EQ(r.count(u"ESTA INSTALAÇÃO JA POSSUI USUARIO CADASTRADO ,ACESSE O SISTEMA COM O SEU USUARIO E SENHA"_s), 1)
        << r.join('\n').toStdString();
    for (const char *tabela : {"SISINI_ACESSO", "SIS_SRS_USUARIO", "SIS_RS_FUNCIONARIO", "SIS_RS_EMPRESA",
                               "CONFDRU_GERAL", "KORVANDE_PARAMETROS", "KORVANDE_REGCLI", "KORVANDE_INFOSISTEMA",
                               "CONFDRU_SEGURANCA"})
        EXPECT_EQ(teste::contarEmCadaNo(QStringLiteral("SELECT COUNT(*) FROM %1.%2").arg(nome, QLatin1String(tabela))),
                  (QList<int>{1, 1, 1}))
            << tabela;
}

}  // namespace
