// Several stations at once, as real processes on one database: copies of
// this test program started with KORV_FILHO set run the disabled case
// Filho.DISABLED_Estacao, each a station that starts on an empty database
// and then does its part. The stations meet at barriers (files in a shared
// folder) so that their steps overlap. Counts and times are bounded.
#include "core/alteracao.h"
#include "core/comandos_observados.h"
#include "core/banco.h"
#include "core/duplicidade.h"
#include "core/erro.h"
#include "core/esquema.h"
#include "core/globais.h"
#include "platform/encerrar.h"
#include "support/banco_teste.h"
#include "support/estacoes.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlRecord>
#include <QSqlError>
#include <QThread>

using namespace korv;

namespace {

constexpr int ESTACOES = 6;
constexpr int FALHAS_POR_ESTACAO = 15;
const QString CNPJ = QStringLiteral("11.222.333/0001-81");
const char *const COLUNAS_DISPUTADAS[] = {"FANTASIA", "ETIQUETA", "CONTATO_PRINCIPAL"};

QString ambiente(const char *nome) { return QString::fromLocal8Bit(qgetenv(nome)); }

// Waits until every station reached the barrier `etapa`.
void barreira(const QString &etapa) {
    const QDir d(ambiente("KORV_BARREIRA"));
    QFile marca(d.filePath(etapa + QLatin1Char('.') + ambiente("KORV_FILHO")));
    marca.open(QIODevice::WriteOnly);
    marca.close();
    const int n = ambiente("KORV_FILHOS").toInt();
    QDeadlineTimer prazo(60000);
    while (d.entryList({etapa + QStringLiteral(".*")}, QDir::Files).size() < n && !prazo.hasExpired())
        QThread::msleep(5);
}

void resultado(const QString &texto) {
    QFile f(QDir(ambiente("KORV_BARREIRA")).filePath(QStringLiteral("resultado.") + ambiente("KORV_FILHO")));
    f.open(QIODevice::WriteOnly);
    f.write(texto.toUtf8());
}

// A failure of the code in KORV_CODIGO reported as a save routine does, and
// the error number its first box told.
QString relatarErro(DialogsRoteirizados &dlg) {
    LOCAL_ERRO = ambiente("KORV_CODIGO");
    ROTINA_ERRO = QStringLiteral("BtSalvar_Click");
    dlg.limpar();
    EXPECT_THROW(TRATAR_ERRO(QStringLiteral("19"), QStringLiteral("5")), ProgramaEncerrado);
    const QString t = dlg.textos().value(0);
    const int ini = t.indexOf(QStringLiteral(">> ")) + 3;
    return t.mid(ini, t.indexOf(QLatin1Char(' '), ini) - ini);
}

// One station: starts on the database of the settings folder and does the
// part named in KORV_PAPEL. Its outcome goes to a result file.
TEST(Filho, DISABLED_Estacao) {
    if (ambiente("KORV_FILHO").isEmpty()) GTEST_SKIP();
    DialogsRoteirizados dlg;
    setEncerrarHook([](int c) { throw ProgramaEncerrado(c); });
    reiniciarGlobais();
    reiniciarConexoes();
    barreira(QStringLiteral("inicio"));
    // A first start: the embedded default where the folder has no settings.
    ASSERT_TRUE(garantirPadraoEmbutido());
    prepararBancos();
    const QString papel = ambiente("KORV_PAPEL");
    if (papel == QLatin1String("erro")) {
        barreira(QStringLiteral("esquema"));
        QStringList numeros;
        for (int i = 0; i < FALHAS_POR_ESTACAO; ++i) numeros << relatarErro(dlg);
        numeros.removeDuplicates();
        resultado(numeros.join(QLatin1Char(',')));
    } else if (papel == QLatin1String("cnpj")) {
        // The record's checks, then its save, as a register does them.
        const bool livre = VERIFICAR_CNPJ_CPF_DUPLICADO(0, 0, QStringLiteral("1"), 1, 0,
                                                        QStringLiteral("PESSOA JURIDICA"), CNPJ, QString(), QString());
        barreira(QStringLiteral("verificado"));
        if (!livre) {
            resultado(QStringLiteral("recusado na verificação"));
            return;
        }
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        QString duplicado;
        {
            GuardaDocumento guarda(c);
            Transacao t(c);
            duplicado = guarda.conferir();
            if (duplicado.isEmpty()) {
                c.executar(QStringLiteral("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, CNPJ, IDtRS, SIT_REG) "
                                          "VALUES (?, ?, 1, 'E')"),
                           {QStringLiteral("ESTACAO ") + ambiente("KORV_FILHO"), CNPJ});
                QThread::msleep(100);  // the save's other tables
                t.confirmar();
            }
        }
        resultado(duplicado.isEmpty() ? QStringLiteral("salvo") : QStringLiteral("recusado: ") + duplicado);
    } else if (papel == QLatin1String("alterar")) {
        // Every station opens one supplier, then all save at once: two
        // stations per column, each changing only its own column.
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        const int eu = ambiente("KORV_FILHO").toInt();
        if (eu == 0)
            c.executar(QStringLiteral("INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, FANTASIA, ETIQUETA, CONTATO_PRINCIPAL, "
                                      "SIT_REG) VALUES (1, 'DISPUTADO LTDA', 'F', 'E', 'C', 'E')"));
        barreira(QStringLiteral("linha"));
        LinhaCarregada lida(QStringLiteral("SIS_RS_FORNECEDOR"), {QStringLiteral("CRS")}, {1});
        {
            QSqlQuery q = c.executar(QStringLiteral("SELECT * FROM SIS_RS_FORNECEDOR WHERE CRS = 1"));
            if (q.next()) lida.lerDe(q.record());
        }
        barreira(QStringLiteral("carregado"));
        const QString coluna = QString::fromLatin1(COLUNAS_DISPUTADAS[eu % 3]);
        try {
            Transacao t(c);
            gravarAlteracao(c, lida, {{coluna, QStringLiteral("E%1").arg(eu)}});
            t.confirmar();
            resultado(QStringLiteral("salvo ") + coluna);
        } catch (const AlteracaoRecusada &) {
            resultado(QStringLiteral("recusado ") + coluna);
        }
    } else if (papel == QLatin1String("purga")) {
        // The supervisor panel's purge of the error rows, run from another
        // connection just before a report counts on the open row it found.
        if (ambiente("KORV_FILHO") != QLatin1String("0")) {
            resultado(QStringLiteral("pronto"));
            return;
        }
        const QString antes = relatarErro(dlg);
        Conexao &c = banco(QStringLiteral("KORVANDE_DOC"));
        QSqlDatabase outra = QSqlDatabase::cloneDatabase(c.db(), QStringLiteral("purga"));
        if (c.motor() == Motor::SQLite) outra.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=200"));
        ASSERT_TRUE(outra.open());
        if (c.motor() == Motor::MySQL) QSqlQuery(outra).exec(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
        QString purga = QStringLiteral("nenhuma");
        observarComandos([&](const Conexao &, const QString &sql) {
            if (!sql.startsWith(QLatin1String("UPDATE KORVANDE_ERRO SET QTDE")) || purga != QLatin1String("nenhuma"))
                return;
            QSqlQuery q(outra);
            purga = q.exec(QStringLiteral("DELETE FROM KORVANDE_ERRO")) ? QStringLiteral("apagou") : QStringLiteral("esperou");
        });
        const QString n = relatarErro(dlg);
        observarComandos(nullptr);
        outra.close();
        resultado(antes + QLatin1Char(' ') + n + QLatin1Char(' ') + purga);
    } else {
        resultado(QStringLiteral("pronto"));
    }
}

// A fresh database of the engine for each case: on SQLite an empty one,
// whose schema the stations create themselves; on MariaDB one with the
// schema installed, as its administrator leaves it.
class Estacoes : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override {
        reiniciarConexoes();
        if (GetParam() == Motor::MySQL && !teste::mysqlDisponivel()) GTEST_SKIP() << "sem servidor MariaDB de teste";
        ASSERT_TRUE(pasta.isValid());
        ASSERT_TRUE(QDir().mkpath(barreiras()));
        // A shared server's schema is made by its administrator, never by
        // the stations: theirs is a copy of the run's ready databases,
        // stamped for this program.
        if (GetParam() == Motor::MySQL) {
            nome = teste::nomeBancoProprio(QStringLiteral("korv_estacoes"));
            teste::criarBancoMysqlProprio(nome);
        }
        // The stations of the embedded engine start on an empty folder.
        if (GetParam() == Motor::MySQL) {
            ASSERT_TRUE(QDir().mkpath(configuracao()));
            teste::escreverConfiguracao(configuracao(), GetParam(), nome);
        }
    }
    void TearDown() override {
        reiniciarConexoes();
        qunsetenv("KORVANDE_DIR");
        if (!nome.isEmpty()) teste::apagarBancoMysqlProprio(nome);
    }
    QString barreiras() const { return pasta.filePath(QStringLiteral("barreiras")); }
    QString configuracao() const { return pasta.filePath(QStringLiteral("conf")); }

    // Starts the stations together and returns their results, in order.
    QStringList rodar(const QString &papel, const QString &codigo = QString()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KORVANDE_DIR"), configuracao());
        env.insert(QStringLiteral("KORV_BARREIRA"), barreiras());
        env.insert(QStringLiteral("KORV_FILHOS"), QString::number(ESTACOES));
        env.insert(QStringLiteral("KORV_PAPEL"), papel);
        env.insert(QStringLiteral("KORV_CODIGO"), codigo);
        QStringList r = teste::rodarEstacoes(env, ESTACOES, QStringLiteral("Filho.DISABLED_Estacao"), barreiras());
        qputenv("KORVANDE_DIR", configuracao().toLocal8Bit());
        reiniciarConexoes();
        return r;
    }

    QTemporaryDir pasta;
    QString nome;  // MariaDB database of the case
};

TEST_P(Estacoes, PartidaSimultaneaNumBancoVazio) {
    const QStringList r = rodar(QStringLiteral("partida"));
    EXPECT_EQ(r, QStringList(ESTACOES, QStringLiteral("pronto")));
    // One copy of the seed rows, whoever made them.
    Conexao &c = banco(QStringLiteral("KORVANDE_DOC"));
    EXPECT_EQ(c.escalar(QStringLiteral("SELECT COUNT(*) FROM KORVANDE_ERRO")).toInt(), 0);
    const int seed = c.escalar(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_IDTIPO")).toInt();
    reiniciarConexoes();
    prepararBancos();
    EXPECT_EQ(banco(QStringLiteral("KORVANDE")).escalar(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_IDTIPO")).toInt(), seed);
}

TEST_P(Estacoes, MesmoErroDeVariasEstacoesContaNumaLinha) {
    const QStringList r = rodar(QStringLiteral("erro"), QStringLiteral("S186048"));
    // Every station was told one number, the same one, never 0.
    ASSERT_EQ(r.size(), ESTACOES);
    for (const QString &n : r) {
        EXPECT_EQ(n, r[0]);
        EXPECT_GT(n.toLongLong(), 0) << n.toStdString();
    }
    Conexao &c = banco(QStringLiteral("KORVANDE_DOC"));
    EXPECT_EQ(c.escalar(QStringLiteral("SELECT COUNT(*) FROM KORVANDE_ERRO WHERE COD_ERRO = 'S186048'")).toInt(), 1);
    EXPECT_EQ(c.escalar(QStringLiteral("SELECT QTDE FROM KORVANDE_ERRO WHERE COD_ERRO = 'S186048'")).toInt(),
              ESTACOES * FALHAS_POR_ESTACAO);
    EXPECT_EQ(c.escalar(QStringLiteral("SELECT COUNT(*) FROM KORVANDE_ERRO_RELDETALHE")).toInt(),
              ESTACOES * FALHAS_POR_ESTACAO);
}

// A purge of the error rows from another station while a report counts on
// the open row: the report's count never lands on a row already gone, and
// the number it tells names a row that holds it.
TEST_P(Estacoes, PurgaDosErrosNoMeioDeUmRelatoNaoPerdeAContagem) {
    const QStringList r = rodar(QStringLiteral("purga"), QStringLiteral("S186049"));
    ASSERT_EQ(r.size(), ESTACOES);
    // What station 0 was told by its first and second report, and how the
    // purge went ("apagou": it deleted the row; "esperou": it waited on the
    // report's lock).
    const QStringList partes = r[0].split(QLatin1Char(' '));
    ASSERT_EQ(partes.size(), 3) << r[0].toStdString();
    EXPECT_NE(partes[2], QStringLiteral("nenhuma"));
    const qint64 nr = partes[1].toLongLong();
    ASSERT_GT(nr, 0);
    Conexao &c = banco(QStringLiteral("KORVANDE_DOC"));
    const QVariant qtde = c.escalar(QStringLiteral("SELECT QTDE FROM KORVANDE_ERRO WHERE NR_ERRO = ?"), {nr});
    ASSERT_TRUE(qtde.isValid()) << "the number told names no row; purge: " << partes[2].toStdString();
    EXPECT_EQ(qtde.toInt(),
              c.escalar(QStringLiteral("SELECT COUNT(*) FROM KORVANDE_ERRO_RELDETALHE WHERE NR_ERRO = ?"), {nr}).toInt());
}

TEST_P(Estacoes, MesmoCnpjSalvoAoMesmoTempoFicaUmaVez) {
    const QStringList r = rodar(QStringLiteral("cnpj"));
    EXPECT_EQ(r.count(QStringLiteral("salvo")), 1) << r.join(QLatin1Char('\n')).toStdString();
    for (const QString &x : r)
        if (x != QLatin1String("salvo"))
            EXPECT_TRUE(x.startsWith(QStringLiteral("recusado: ESTE CLIENTE JA POSSUI CADASTRO NO SISTEMA"))) << x.toStdString();
    EXPECT_EQ(banco(QStringLiteral("KORVANDE"))
                  .escalar(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_CLIENTE WHERE CNPJ = ?"), {CNPJ})
                  .toInt(),
              1);
}

// Stations on connections of their own alter one row at once: the changes
// to different columns all stand; of two changes to one column, the later
// is refused and the earlier stays.
TEST_P(Estacoes, AlteracoesSimultaneasDeUmaLinha) {
    const QStringList r = rodar(QStringLiteral("alterar"));
    ASSERT_EQ(r.size(), ESTACOES);
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    for (int k = 0; k < 3; ++k) {
        const QString coluna = QString::fromLatin1(COLUNAS_DISPUTADAS[k]);
        QStringList quem;
        for (int i = k; i < ESTACOES; i += 3)
            if (r[i] == QStringLiteral("salvo ") + coluna) quem << QStringLiteral("E%1").arg(i);
            else EXPECT_EQ(r[i], QStringLiteral("recusado ") + coluna);
        ASSERT_EQ(quem.size(), 1) << r.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(c.escalar(QStringLiteral("SELECT %1 FROM SIS_RS_FORNECEDOR WHERE CRS = 1").arg(coluna)).toString(), quem[0]);
    }
    EXPECT_EQ(c.escalar(QStringLiteral("SELECT RAZAO_SOCIAL FROM SIS_RS_FORNECEDOR WHERE CRS = 1")).toString(),
              "DISPUTADO LTDA");
}

KORV_NOS_DOIS_MOTORES(Estacoes);

}  // namespace
