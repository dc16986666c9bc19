// The program on a MariaDB Galera cluster of three nodes
// (scripts/cluster_galera.sh, started by scripts/testar.sh, which names its
// folder in KORVANDE_TEST_GALERA): two stations on different nodes saving
// one document at once store one record and the other is told as on one
// server; two stations reporting one error at once count on one row; two
// schema commands at once on two nodes take turns and leave the schema whole
// on every node; a node cut off from the others is a server that did not
// answer; a station whose node does not serve goes on on the next node of
// its list; the name index holds on every node exactly the names stored,
// whichever node saved them. Without the cluster every case skips. (The guards of the
// installation wizard and of the service desk's protocol are tested on the
// cluster by the programs of their areas.)
#include "core/banco.h"
#include "core/duplicidade.h"
#include "core/erro.h"
#include "core/esquema.h"
#include "core/globais.h"
#include "core/transacao_repetida.h"
#include "support/banco_teste.h"
#include "support/cluster_teste.h"
#include "support/indice_nomes_teste.h"
#include "platform/encerrar.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <memory>

using namespace korv;

namespace {

using teste::comoRoot;
using teste::pastaCluster;
using teste::portaNo;
using teste::separar;
using teste::socketNo;

QString g_banco;  // the suite's database on the cluster

class Cluster : public teste::TelaTeste {
protected:
    static void SetUpTestSuite() {
        if (pastaCluster().isEmpty() || teste::ehEstacaoCluster()) return;
        g_banco = QStringLiteral("korv_cluster_%1").arg(QCoreApplication::applicationPid());
        // The administrator's command, on node 1.
        const QString relato = teste::criarBancoCluster(g_banco);
        if (!relato.isEmpty()) {
            ADD_FAILURE() << relato.toStdString();
            g_banco.clear();
        }
    }
    static void TearDownTestSuite() {
        if (g_banco.isEmpty() || teste::ehEstacaoCluster()) return;
        teste::apagarBancoCluster(g_banco);
    }
    void SetUp() override {
        teste::TelaTeste::SetUp();
        if (pastaCluster().isEmpty()) GTEST_SKIP() << "sem o cluster Galera de teste (KORVANDE_TEST_GALERA)";
        if (teste::ehEstacaoCluster()) {
            g_banco = qEnvironmentVariable("KORV_CLUSTER_BANCO");
            teste::usarConfiguracaoDaEstacao();
        } else {
            ASSERT_FALSE(g_banco.isEmpty());
            reiniciarConexoes();
        }
    }
    void TearDown() override {
        reiniciarConexoes();
        qunsetenv("KORVANDE_DIR");
        teste::TelaTeste::TearDown();
    }

    // A station's settings folder: node `no` by its socket (0: a port of
    // 127.0.0.1 where nothing listens), then the nodes of `outros`.
    QString estacao(const QString &nome, int no, const QStringList &outros = {}) {
        const QString p = pasta.filePath(nome);
        teste::configurarEstacaoCluster(p, g_banco, no, outros);
        return p;
    }
    void usar(const QString &p) {
        qputenv("KORVANDE_DIR", p.toLocal8Bit());
        reiniciarConexoes();
    }
    // The count of `onde` on every node: `select` names the suite's
    // database as %1.
    QList<int> emCadaNo(const QString &select) { return teste::contarEmCadaNo(select.arg(g_banco)); }

    QTemporaryDir pasta;
};

// One station of the case below, a process of its own on the node of its
// settings: the check of the screen's save, then, at the same moment as
// the other, the save's transaction with its second look.
TEST_F(Cluster, DISABLED_Estacao) {
    const QString eu = teste::numeroDaEstacao();
    const QString cnpj = qEnvironmentVariable("KORV_CNPJ");
    QString resultado;
    if (!VERIFICAR_CNPJ_CPF_DUPLICADO(44, 0, QStringLiteral("1"), 3, 3550308, QStringLiteral("PESSOA JURIDICA"), cnpj,
                                      QStringLiteral("ISENTO"), QStringLiteral("SP"))) {
        resultado = QStringLiteral("RECUSADO NA VERIFICAÇÃO");
    } else {
        // Both stations past their check: the saves start together.
        teste::barreiraEstacoes(QStringLiteral("pronto"));
        // The station named in KORV_ATRASO reads its guard's row and then,
        // before it writes it, waits until its node has applied the other's
        // save, which commits only once this one has read.
        if (qEnvironmentVariableIsSet("KORV_ATRASO")) {
            const QString leu = qEnvironmentVariable("KORV_CLUSTER_BASE") + QStringLiteral("/leu_guarda");
            auto feito = std::make_shared<bool>(false);
            if (qEnvironmentVariable("KORV_ATRASO") == eu) {
                const int no = qEnvironmentVariableIntValue("KORV_NO_ATRASO");
                definirGanchoComando([feito, no, cnpj, leu](Conexao &, const QString &sql) {
                    if (*feito || !sql.startsWith(QLatin1String("INSERT INTO KORVANDE_GUARDA"))) return;
                    *feito = true;
                    QFile(leu).open(QIODevice::WriteOnly);
                    const QString conta =
                        QStringLiteral("SELECT COUNT(*) FROM %1.SIS_RS_CLIENTE WHERE CNPJ = '%2'").arg(g_banco, cnpj);
                    QDeadlineTimer prazo(10000);
                    while (comoRoot(no, {conta}).value(0).toInt() == 0 && !prazo.hasExpired()) QThread::msleep(10);
                });
            } else {
                definirGanchoComando([feito, leu](Conexao &, const QString &sql) {
                    if (*feito || sql != QLatin1String("COMMIT")) return;
                    *feito = true;
                    QDeadlineTimer prazo(10000);
                    while (!QFile::exists(leu) && !prazo.hasExpired()) QThread::msleep(2);
                });
            }
        }
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        GuardaDocumento guarda(c);
        resultado = emTransacao(c, [&] {
            const QString outro = guarda.conferir();
            if (!outro.isEmpty()) return outro;
            c.executar(QStringLiteral("INSERT INTO SIS_RS_CLIENTE (IDtRS, IDcRS, RAZAO_SOCIAL, CNPJ, SIT_REG) "
                                      "VALUES (1, 3, ?, ?, 'E')"),
                       {QStringLiteral("ESTACAO ") + eu, cnpj});
            return QStringLiteral("INCLUIDO");
        });
        definirGanchoComando({});
    }
    teste::resultadoDaEstacao(resultado);
}

// Two stations on two nodes save a client of one CNPJ at the same moment:
// one record is stored on every node, and the other station is told that
// the document has a record, naming it, as on one server. Three rounds
// (KORV_CLUSTER_VOLTAS sets how many, for a longer run by hand).
TEST_F(Cluster, DuasEstacoesEmNosDiferentesGravamUmSoDocumento) {
    const int voltas = qEnvironmentVariableIsSet("KORV_CLUSTER_VOLTAS") ? qEnvironmentVariableIntValue("KORV_CLUSTER_VOLTAS") : 3;
    for (int volta = 0; volta < voltas; ++volta) {
        SCOPED_TRACE(volta);
        const QString cnpj = QStringLiteral("11.222.%1/0001-81").arg(volta, 3, 10, QLatin1Char('0'));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KORV_CNPJ"), cnpj);
        QStringList r = teste::rodarNosNos(QStringLiteral("Cluster.DISABLED_Estacao"), g_banco, {1, 2}, env);
        std::sort(r.begin(), r.end());
        ASSERT_EQ(r.size(), 2);
        EXPECT_EQ(r.value(1), u"INCLUIDO"_s) << r.join(u" | ").toStdString();
        EXPECT_TRUE(r.value(0).startsWith(u"ESTE CLIENTE JA POSSUI CADASTRO NO SISTEMA"_s)) << r.join(u" | ").toStdString();
        EXPECT_EQ(emCadaNo(QStringLiteral("SELECT COUNT(*) FROM %1.SIS_RS_CLIENTE WHERE CNPJ = '") + cnpj + u"'"_s),
                  (QList<int>{1, 1, 1}));
    }
}

// The first save of a document reaches the other station's node after that
// station's guard read the guard's row (absent then) and before it wrote
// it: the other station's transaction, whose reads do not see the first
// record, runs again and finds it, as on one server.
TEST_F(Cluster, GravacaoDoOutroNoEntreALeituraEAEscritaDaGuardaFazEstaRodarDeNovo) {
    const QString cnpj = QStringLiteral("22.333.444/0001-81");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KORV_CNPJ"), cnpj);
    env.insert(QStringLiteral("KORV_ATRASO"), QStringLiteral("1"));
    env.insert(QStringLiteral("KORV_NO_ATRASO"), QStringLiteral("2"));
    const QStringList r = teste::rodarNosNos(QStringLiteral("Cluster.DISABLED_Estacao"), g_banco, {1, 2}, env);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0], u"INCLUIDO"_s) << r.join(u" | ").toStdString();
    EXPECT_TRUE(r[1].startsWith(u"ESTE CLIENTE JA POSSUI CADASTRO NO SISTEMA"_s)) << r.join(u" | ").toStdString();
    EXPECT_EQ(emCadaNo(QStringLiteral("SELECT COUNT(*) FROM %1.SIS_RS_CLIENTE WHERE CNPJ = '") + cnpj + u"'"_s),
              (QList<int>{1, 1, 1}));
}

constexpr int RELATOS_POR_ESTACAO = 5;

// One station of the case below: the same failure reported a few times, as
// a save routine reports it, starting at the same moment as the other; the
// error numbers its boxes told.
TEST_F(Cluster, DISABLED_EstacaoErro) {
    // The first reports of the two stations count at the same moment.
    teste::barreiraNaTransacaoGuardada(QStringLiteral("erro"));
    QStringList numeros;
    for (int i = 0; i < RELATOS_POR_ESTACAO; ++i) {
        LOCAL_ERRO = QStringLiteral("S186050");
        ROTINA_ERRO = QStringLiteral("BtSalvar_Click");
        dlg->limpar();
        EXPECT_THROW(TRATAR_ERRO(QStringLiteral("19"), QStringLiteral("5")), ProgramaEncerrado);
        const QString t = dlg->textos().value(0);
        const qsizetype ini = t.indexOf(QStringLiteral(">> ")) + 3;
        numeros << t.mid(ini, t.indexOf(QLatin1Char(' '), ini) - ini);
    }
    definirGanchoComando({});
    numeros.removeDuplicates();
    teste::resultadoDaEstacao(numeros.join(QLatin1Char(',')));
}

// Two stations on two nodes report one error at the same moment: both are
// told one number, and every node holds one open row of the code that
// counts every report, with a detail row for each, as on one server.
TEST_F(Cluster, MesmoErroDeDuasEstacoesEmNosDiferentesContaNumaLinha) {
    const QStringList r = teste::rodarNosNos(QStringLiteral("Cluster.DISABLED_EstacaoErro"), g_banco, {1, 2});
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0], r[1]);
    EXPECT_GT(r[0].toLongLong(), 0) << r.join(u" | ").toStdString();
    const QString linha = QStringLiteral("FROM %1.KORVANDE_ERRO WHERE COD_ERRO = 'S186050' AND SIT_REG = 'E'");
    EXPECT_EQ(emCadaNo(QStringLiteral("SELECT COUNT(*) ") + linha), (QList<int>{1, 1, 1}));
    EXPECT_EQ(emCadaNo(QStringLiteral("SELECT MAX(QTDE) ") + linha),
              (QList<int>(3, 2 * RELATOS_POR_ESTACAO)));
    EXPECT_EQ(emCadaNo(QStringLiteral("SELECT COUNT(*) FROM %1.KORVANDE_ERRO_RELDETALHE WHERE NR_ERRO = ") + r[0]),
              (QList<int>(3, 2 * RELATOS_POR_ESTACAO)));
}

// One administrator of the case below: the schema command, on the node of
// its settings, at the same moment as the other's; its exit status and
// report.
TEST_F(Cluster, DISABLED_EstacaoEsquema) {
    teste::barreiraEstacoes(QStringLiteral("esquema"));
    QString relato;
    QTextStream saida(&relato);
    const int codigo = atualizarBancos(saida);
    teste::resultadoDaEstacao(QString::number(codigo) + QLatin1Char('\n') + relato);
}

// The schema command run at once on two nodes on empty databases: one makes
// the schema, the other waits for it and then finds it made, as on one
// server; both end well, and every node holds the tables, triggers,
// indexes, seed rows and stamps of a pass made alone (the suite's
// databases), with no turn left taken.
TEST_F(Cluster, DoisComandosDoEsquemaEmNosDiferentesTomamVez) {
    const QString nome = g_banco + QStringLiteral("_e");
    teste::criarBancoVazioCluster(nome);
    const auto apagar = qScopeGuard([&] { teste::apagarBancoCluster(nome); });
    const QStringList r = teste::rodarNosNos(QStringLiteral("Cluster.DISABLED_EstacaoEsquema"), nome, {1, 2});
    ASSERT_EQ(r.size(), 2);
    EXPECT_TRUE(r[0].startsWith(u"0\n"_s)) << r[0].toStdString();
    EXPECT_TRUE(r[1].startsWith(u"0\n"_s)) << r[1].toStdString();
    EXPECT_EQ(r[0].contains(u"CRIADO: TABELA"_s) + r[1].contains(u"CRIADO: TABELA"_s), 1) << r.join(u"\n----\n").toStdString();
    const QStringList contagens = {
        QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = '%1'"),
        QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = '%1_cep'"),
        QStringLiteral("SELECT COUNT(*) FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = '%1'"),
        QStringLiteral("SELECT COUNT(*) FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = '%1'"),
        QStringLiteral("SELECT COUNT(*) FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = '%1'"),
        QStringLiteral("SELECT COUNT(*) FROM %1.SIS_RS_IDTIPO"),
        QStringLiteral("SELECT COUNT(*) FROM %1_cep.ZTR_CIDADE"),
    };
    for (const QString &q : contagens) {
        SCOPED_TRACE(q.toStdString());
        const QList<int> sozinha = emCadaNo(q);
        EXPECT_GT(sozinha.value(0), 0);
        EXPECT_EQ(teste::contarEmCadaNo(q.arg(nome)), sozinha);
    }
    for (const char *b : {"", "_cep"}) {
        const QString base = nome + QLatin1String(b), modelo = g_banco + QLatin1String(b);
        EXPECT_EQ(teste::contarEmCadaNo(QStringLiteral("SELECT COUNT(*) FROM %1.KORVANDE_ESQUEMA e JOIN %2.KORVANDE_ESQUEMA s "
                                                       "ON e.BASE = s.BASE AND e.CARIMBO = s.CARIMBO")
                                            .arg(base, modelo)),
                  (QList<int>{1, 1, 1}))
            << b;
        EXPECT_EQ(teste::contarEmCadaNo(
                      QStringLiteral("SELECT COUNT(*) FROM %1.KORVANDE_GUARDA WHERE NOME = 'korvande_esquema'").arg(base)),
                  (QList<int>{0, 0, 0}))
            << b;
    }
}

// A node cut off from the others: a save on a session it opened fails as
// a server that did not answer, nothing stored; a start on it is told the
// server did not answer, never that the database must be updated; a
// station whose settings list another node goes on there, as one whose own
// server does not answer at all.
TEST_F(Cluster, NoSeparadoNaoRespondeEAEstacaoSegueNoProximoNo) {
    const QString so3 = estacao(QStringLiteral("so3"), 3);
    usar(so3);
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    EXPECT_TRUE(c.emCluster());
    separar(3, true);
    const auto religar = qScopeGuard([] { separar(3, false); });
    EXPECT_THROW(
        {
            Transacao t(c);
            c.executar(QStringLiteral("INSERT INTO SIS_RS_CLIENTE (IDtRS, IDcRS, RAZAO_SOCIAL, SIT_REG) VALUES (1, 3, 'NO SEPARADO', 'E')"));
            t.confirmar();
        },
        ErroSemResposta);
    usar(so3);
    try {
        prepararBancos();
        ADD_FAILURE() << "partiu num nó separado";
    } catch (const ErroBanco &e) {
        const QString m = QString::fromUtf8(e.what());
        EXPECT_FALSE(m.contains(u"NÃO ESTÁ ATUALIZADO"_s)) << m.toStdString();
        EXPECT_TRUE(m.contains(u"WSREP"_s)) << m.toStdString();
    }
    // The next node of the list.
    usar(estacao(QStringLiteral("3e1"), 3, {QStringLiteral("127.0.0.1:%1").arg(portaNo(1))}));
    ASSERT_NO_THROW(prepararBancos());
    EXPECT_EQ(banco(QStringLiteral("KORVANDE")).escalar(QStringLiteral("SELECT @@wsrep_node_name")).toString(), u"n1"_s);
    // A server that does not answer at all, then a node by its socket.
    usar(estacao(QStringLiteral("fora2"), 0, {socketNo(2)}));
    ASSERT_NO_THROW(prepararBancos());
    EXPECT_EQ(banco(QStringLiteral("KORVANDE")).escalar(QStringLiteral("SELECT @@wsrep_node_name")).toString(), u"n2"_s);
    EXPECT_EQ(comoRoot(1, {QStringLiteral("SELECT COUNT(*) FROM %1.SIS_RS_CLIENTE WHERE RAZAO_SOCIAL = 'NO SEPARADO'").arg(g_banco)})
                  .value(0),
              u"0"_s);
}

// Saves on two nodes, one of them undone after its statements ran, a
// change of name and a delete: every node's name index holds exactly the
// names its register stores, and a name saved on one node is found
// through the index of another.
TEST_F(Cluster, IndiceDeNomesIgualAosNomesGuardadosEmCadaNo) {
    const auto incluir = [](Conexao &c, const QString &nome) {
        return emTransacao(c, [&] {
            c.executar(QStringLiteral("INSERT INTO SIS_RS_CLIENTE (IDtRS, IDcRS, RAZAO_SOCIAL, FANTASIA, ETIQUETA, SIT_REG) "
                                      "VALUES (1, 3, ?, ?, 'IDX', 'E')"),
                       {nome, nome.left(12)});
            return c.escalar(QStringLiteral("SELECT MAX(CRS) FROM SIS_RS_CLIENTE WHERE RAZAO_SOCIAL = ?"), {nome}).toLongLong();
        });
    };
    usar(estacao(QStringLiteral("i1"), 1));
    Conexao &c1 = banco(QStringLiteral("KORVANDE"));
    const qint64 a = incluir(c1, QStringLiteral("PADARIA SÃO JOÃO DO NÓ UM LTDA"));
    const qint64 b = incluir(c1, QStringLiteral("MERCEARIA QUE SERÁ APAGADA"));
    // Undone after its statements ran: nothing of it may stay in the index.
    EXPECT_THROW(emTransacao(c1,
                             [&] {
                                 c1.executar(QStringLiteral("INSERT INTO SIS_RS_CLIENTE (IDtRS, IDcRS, RAZAO_SOCIAL, SIT_REG) "
                                                            "VALUES (1, 3, 'DESFEITA NO MEIO', 'E')"));
                                 c1.executar(QStringLiteral("UPDATE SIS_RS_CLIENTE SET RAZAO_SOCIAL = 'NOME DESFEITO' WHERE CRS = ?"),
                                             {a});
                                 throw std::runtime_error("desfeita");
                                 return 0;
                             }),
                 std::runtime_error);
    usar(estacao(QStringLiteral("i2"), 2));
    Conexao &c2 = banco(QStringLiteral("KORVANDE"));
    c2.executar(QStringLiteral("SET SESSION wsrep_sync_wait = 1"));
    const qint64 d = incluir(c2, QStringLiteral("DISTRIBUIDORA DO NÓ DOIS"));
    emTransacao(c2, [&] {
        c2.executar(QStringLiteral("UPDATE SIS_RS_CLIENTE SET RAZAO_SOCIAL = 'PADARIA RENOMEADA NO NÓ DOIS' WHERE CRS = ?"), {a});
        c2.executar(QStringLiteral("DELETE FROM SIS_RS_CLIENTE WHERE CRS = ?"), {b});
        return 0;
    });
    for (int no = 1; no <= 3; ++no) {
        SCOPED_TRACE(no);
        usar(estacao(QStringLiteral("v%1").arg(no), no));
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        c.executar(QStringLiteral("SET SESSION wsrep_sync_wait = 1"));
        EXPECT_EQ(teste::diferencaDoIndiceNomes(c, QStringLiteral("SIS_RS_CLIENTE")), QString());
        EXPECT_EQ(teste::linhasDoIndiceSemRegistro(c, QStringLiteral("SIS_RS_CLIENTE")), 0);
        // Through the index: a part of each name, whichever node saved it.
        for (const auto &[trecho, crs] : {std::pair{QStringLiteral("RENOMEADA NO N"), a}, std::pair{QStringLiteral("DO NÓ DOIS"), d}})
            EXPECT_EQ(c.escalar(QStringLiteral("SELECT MIN(CRS) FROM SIS_RS_CLIENTE_NOMES WHERE COLUNA = 1 AND TRECHO LIKE ?"),
                                {u'%' + trecho + u'%'})
                          .toLongLong(),
                      crs)
                << trecho.toStdString();
        EXPECT_EQ(c.escalar(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_CLIENTE_NOMES WHERE CRS = ?"), {b}).toInt(), 0);
    }
}

}  // namespace
