// Several stations start the installation wizard together on an empty
// database: copies of this program started with KORV_FILHO set run the
// disabled case AssistenteEstacao.DISABLED_Instalar, each a station that
// fills the wizard and meets the others at a barrier (files in a shared
// folder) just before the step that records the supervisor. One of them
// installs; the others are told the installation has a user. The same
// station runs on the test cluster, one on each of two nodes
// (instalacao_cluster_test.cpp).
#include "app/areas.h"
#include "core/banco.h"
#include "core/globais.h"
#include "platform/encerrar.h"
#include "settings/configuracao_geral.h"
#include "settings/configuracao_paginas.h"
#include "settings/instalacao_assistente.h"
#include "support/banco_teste.h"
#include "support/cluster_teste.h"
#include "support/estacoes.h"
#include "ui/registro_telas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QThread>
#include "platform/maskedit.h"

using namespace korv;

namespace {

constexpr int ESTACOES = 6;

QString ambiente(const char *nome) { return QString::fromLocal8Bit(qgetenv(nome)); }

// Waits until every station reached the barrier `etapa` (or the time is up).
void barreira(const QString &etapa, int ms = 60000) {
    const QDir d(ambiente("KORV_BARREIRA"));
    QFile marca(d.filePath(etapa + QLatin1Char('.') + ambiente("KORV_FILHO")));
    marca.open(QIODevice::WriteOnly);
    marca.close();
    const int n = ambiente("KORV_FILHOS").toInt();
    QDeadlineTimer prazo(ms);
    while (d.entryList({etapa + QStringLiteral(".*")}, QDir::Files).size() < n && !prazo.hasExpired())
        QThread::msleep(2);
}

// One station: the wizard from its first step, the chain's pages advanced.
TEST(AssistenteEstacao, DISABLED_Instalar) {
    if (ambiente("KORV_FILHO").isEmpty()) GTEST_SKIP();
    DialogsRoteirizados dlg;
    setEncerrarHook([](int c) { throw ProgramaEncerrado(c); });
    reiniciarGlobais();
    // On the cluster each station has the settings of its own node.
    if (teste::ehEstacaoCluster()) teste::usarConfiguracaoDaEstacao();
    reiniciarConexoes();
    ligarInstalacao();
    // The stations meet again at the first step the supervisor's record takes
    // on the database (its turn, or its transaction), after the password's
    // slow hash, so that their checks for users start together.
    static bool armado = false;
    definirGanchoComando([](Conexao &, const QString &sql) {
        if (armado && (sql == QLatin1String("START TRANSACTION") || sql.startsWith(QLatin1String("SELECT GET_LOCK")))) {
            armado = false;
            barreira(QStringLiteral("verificacao"));
        }
    });
    dlg.aoAbrir("SIS_FRMCONFIGURACAO", [](QDialog *d) {
        auto *t = static_cast<SIS_FRMCONFIGURACAO *>(d);
        t->TXTEMPRESA->setText("MINHA FIRMA");
        t->TXTSUPERVISOR->setText("Chefe");
        t->TXTSHASUPERVISOR->setText("Forte#1");
        t->TXTSHASUPERVISOR1->setText("Forte#1");
        t->CMBATIVIDADE->setCurrentText("MULTI AUTO");
        barreira(QStringLiteral("acesso"));
        armado = true;
        t->BTAVANCAR_Click();
        if (t->LBLPROCESSO != "GRAVAR_EMPRESA") return 0;
        t->TXTNOME->setText("MINHA FIRMA LTDA");
        t->TXTFANTASIA->setText("MINHA");
        t->MSKCEP->setMaskText("01001000");
        t->TXTENDERECO->setText("PRACA DA SE");
        t->TXTNUMERO->setText("1");
        t->CMBCIDADE->setCurrentText("SÃO PAULO");
        t->LBLUF->setText("SP");
        t->TXTDDD->setText("11");
        t->MSKTEL->setMaskText("12345678");
        t->MSKFAX->setMaskText("87654321");
        t->MSKCNPJ->setMaskText("11222333000181");
        t->TXTIE->setText("ISENTO");
        t->BTAVANCAR_Click();
        t->BTAVANCAR_Click();
        t->CHKFINANCEIRO->setChecked(false);
        t->BTAVANCAR_Click();
        return 1;
    });
    dlg.aoAbrir("SIS_FRMCONFGERAL", [](QDialog *d) {
        auto *g = static_cast<SIS_FRMCONFGERAL *>(d);
        g->CHKSSEG->setChecked(false);
        g->OPTMENSAGERN->setChecked(true);
        g->BTAVANCAR_Click();
        return 1;
    });
    dlg.aoAbrir("SIS_FRMCONFESTATISTICA", [](QDialog *d) {
        static_cast<SIS_FRMCONFESTATISTICA *>(d)->BTAVANCAR_Click();
        return 1;
    });
    dlg.aoAbrir("SIS_FRMCONFBANCODADOS", [](QDialog *d) {
        static_cast<SIS_FRMCONFBANCODADOS *>(d)->BTAVANCAR_Click();
        return 1;
    });
    const bool instalado = executarInstalacao();
    definirGanchoComando({});
    QFile f(QDir(ambiente("KORV_BARREIRA")).filePath(QStringLiteral("resultado.") + ambiente("KORV_FILHO")));
    f.open(QIODevice::WriteOnly);
    f.write(instalado ? QByteArray("instalado") : dlg.textos().join(QLatin1Char('|')).toUtf8());
}

class AssistenteEstacoes : public ::testing::Test {
protected:
    void SetUp() override {
        reiniciarConexoes();
        if (!teste::mysqlDisponivel()) GTEST_SKIP() << "sem servidor MariaDB de teste";
        ASSERT_TRUE(pasta.isValid());
        ASSERT_TRUE(QDir().mkpath(barreiras()));
        ASSERT_TRUE(QDir().mkpath(configuracao()));
        // An installation without users: the schema and its seed rows only.
        nome = teste::nomeBancoProprio(QStringLiteral("korv_assistente"));
        teste::criarBancoMysqlProprio(nome);
        teste::escreverConfiguracao(configuracao(), Motor::MySQL, nome);
        qputenv("KORVANDE_DIR", configuracao().toLocal8Bit());
    }
    void TearDown() override {
        reiniciarConexoes();
        qunsetenv("KORVANDE_DIR");
        if (!nome.isEmpty()) teste::apagarBancoMysqlProprio(nome);
    }
    QString barreiras() const { return pasta.filePath(QStringLiteral("barreiras")); }
    QString configuracao() const { return pasta.filePath(QStringLiteral("conf")); }

    QStringList rodar() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KORVANDE_DIR"), configuracao());
        env.insert(QStringLiteral("KORV_BARREIRA"), barreiras());
        env.insert(QStringLiteral("KORV_FILHOS"), QString::number(ESTACOES));
        QStringList r = teste::rodarEstacoes(env, ESTACOES, QStringLiteral("AssistenteEstacao.DISABLED_Instalar"), barreiras());
        reiniciarConexoes();
        return r;
    }

    QTemporaryDir pasta;
    QString nome;
};

TEST_F(AssistenteEstacoes, SoUmaInstalaNumBancoVazio) {
    const QStringList r = rodar();
    EXPECT_EQ(r.count(QStringLiteral("instalado")), 1) << r.join('\n').toStdString();
    EXPECT_EQ(r.count(u"ESTA INSTALAÇÃO JA POSSUI USUARIO CADASTRADO ,ACESSE O SISTEMA COM O SEU USUARIO E SENHA"_s),
              ESTACOES - 1)
        << r.join('\n').toStdString();
    // One supervisor, one firm and one row of each setting the wizard writes.
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    for (const char *tabela : {"SISINI_ACESSO", "SIS_SRS_USUARIO", "SIS_RS_FUNCIONARIO", "SIS_RS_EMPRESA",
                               "CONFDRU_GERAL", "KORVANDE_PARAMETROS", "KORVANDE_REGCLI", "KORVANDE_INFOSISTEMA",
                               "CONFDRU_SEGURANCA"})
        EXPECT_EQ(c.escalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabela)).toInt(), 1) << tabela;
}

}  // namespace
