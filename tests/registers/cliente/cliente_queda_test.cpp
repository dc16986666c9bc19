// The client register's save when the server ends the connection's session
// in the middle of it (KILL from a second connection, before each step of
// the save in turn: its lock, transaction start, statements and commit).
// Every run leaves the company with all its rows and the save's message, or
// nothing and the message that the server did not answer; never a message
// without the record, never a row without its company, and the program
// never ends for it. The case commits, so it runs on
// a database of its own.
#include "core/erro.h"
#include "fixture_cliente.h"
#include "platform/encerrar.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlError>
#include <QThread>
#include <atomic>
#include <mutex>
#include <thread>

using namespace korv;
using namespace korv::teste;

namespace {

// The client's own tables beside the main row.
const char *const FILHAS[] = {"sis_rs_cliente_ENTREGA", "sis_rs_cliente_FATURA", "sis_rs_cliente_MARKETING"};
const QString MSG_INCLUIDO = QStringLiteral("POR PADRAO O SISTEMA GRAVA");

QString ambiente(const char *nome) { return QString::fromLocal8Bit(qgetenv(nome)); }

class ClienteQueda : public ClienteTeste {
protected:
    void SetUp() override {
        ligarCliente();
        BancoTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Out of the program's shared database and its case transaction.
        teste::sairDaTransacaoDoCaso();
        nome = nomeBancoProprio(QStringLiteral("korv_queda"));
        criarBancoMysqlProprio(nome);
        escreverConfiguracao(pasta.path(), Motor::MySQL, nome);
        adm = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("korv_queda_adm"));
        adm.setUserName(QStringLiteral("root"));
        adm.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + ambiente("KORVANDE_TEST_MYSQL_SOCKET"));
        ASSERT_TRUE(adm.open()) << adm.lastError().text().toStdString();
        semearReferencias();
        TELA_CHAMADORA = QStringLiteral("CADASTRO CLIENTE");
    }
    void TearDown() override {
        definirGanchoComando({});
        ClienteTeste::TearDown();
        adm.close();
        if (!nome.isEmpty()) apagarBancoMysqlProprio(nome);
        adm = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("korv_queda_adm"));
    }

    // The save of one company with its own delivery and billing addresses.
    struct Desfecho {
        bool relatado = false;     // the failure reached the error report
        bool mensagem = false;     // the save's message was shown
        bool semResposta = false;  // the user was told the server did not answer
        bool gravado = false;      // ... right after the save was stored
        bool incerto = false;      // ... at the commit, whose outcome is unknown
    };
    Desfecho salvarEmpresa(const std::function<void(Conexao &, const QString &)> &gancho) {
        auto &t = abrir();
        preencherEmpresa(t, QStringLiteral("METALURGICA BOA VISTA LTDA"), CNPJ_A, true, true);
        dlg->limpar();
        Desfecho d;
        definirGanchoComando(gancho);
        try {
            t.BtSalvar->click();
        } catch (const ProgramaEncerrado &) {
            d.relatado = true;
        }
        definirGanchoComando({});
        for (const QString &m : dlg->textos()) {
            d.mensagem = d.mensagem || m.startsWith(MSG_INCLUIDO);
            d.semResposta = d.semResposta || m == textoSemResposta(SemResposta::NadaGravado);
            d.gravado = d.gravado || m == textoSemResposta(SemResposta::Gravado);
            d.incerto = d.incerto || m == textoSemResposta(SemResposta::Incerto);
        }
        Global<SIS_FRMCADASTRO_CLIENTE>::descarregar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return d;
    }
    // Read and cleared through the second connection, which no drop touches.
    qint64 contarAdm(const QString &tabela, const QString &onde = QString()) {
        QSqlQuery q(adm);
        q.exec(QStringLiteral("SELECT COUNT(*) FROM %1.%2%3").arg(nome, tabela, onde.isEmpty() ? QString() : " WHERE " + onde));
        return q.next() ? q.value(0).toLongLong() : -1;
    }
    qint64 empresas() { return contarAdm("SIS_RS_CLIENTE"); }
    // Rows of the client's own tables without their company, and companies
    // missing one of them.
    qint64 incompletos() {
        qint64 n = 0;
        const QString c = nome + ".SIS_RS_CLIENTE C";
        for (const char *f : FILHAS) {
            const QString filha = nome + QLatin1Char('.') + QLatin1String(f);
            n += contarAdm(QLatin1String(f) + " F", "NOT EXISTS (SELECT 1 FROM " + c + " WHERE C.CRS = F.CRS)");
            n += contarAdm("SIS_RS_CLIENTE C", "NOT EXISTS (SELECT 1 FROM " + filha + " F WHERE F.CRS = C.CRS)");
        }
        n += contarAdm("SIS_RS_PARTICIPANTE P", "P.IDtRS = 1 AND NOT EXISTS (SELECT 1 FROM " + c + " WHERE C.CRS = P.CRS)");
        n += contarAdm("SIS_RS_CLIENTE C", "NOT EXISTS (SELECT 1 FROM " + nome +
                                               ".SIS_RS_PARTICIPANTE P WHERE P.IDtRS = 1 AND P.CRS = C.CRS)");
        return n;
    }
    void apagarClientes() {
        QSqlQuery q(adm);
        for (const char *f : FILHAS) q.exec(QStringLiteral("DELETE FROM %1.%2").arg(nome, QLatin1String(f)));
        q.exec(QStringLiteral("DELETE FROM %1.SIS_RS_PARTICIPANTE").arg(nome));
        q.exec(QStringLiteral("DELETE FROM %1.SIS_RS_CLIENTE").arg(nome));
    }
    qint64 sessao(Conexao &c) { return c.escalar(QStringLiteral("SELECT CONNECTION_ID()")).toLongLong(); }
    void matar(qint64 id) { QSqlQuery(adm).exec(QStringLiteral("KILL %1").arg(id)); }

    QString nome;
    QSqlDatabase adm;
};

TEST_P(ClienteQueda, SessaoEncerradaEmCadaPassoDaGravacao) {
    Conexao &alvo = db();
    // The steps of one whole save, counted on a run without a drop.
    int passos = 0;
    const Desfecho limpo = salvarEmpresa([&](Conexao &c, const QString &) {
        if (&c == &alvo) ++passos;
    });
    ASSERT_FALSE(limpo.relatado) << dlg->textos().join('\n').toStdString();
    ASSERT_TRUE(limpo.mensagem);
    ASSERT_EQ(empresas(), 1);
    ASSERT_EQ(incompletos(), 0);
    ASSERT_GT(passos, 5);
    apagarClientes();

    int falhas = 0, salvos = 0;
    for (int k = 1; k <= passos; ++k) {
        SCOPED_TRACE("sessão encerrada antes do passo " + std::to_string(k));
        const qint64 id = sessao(alvo);
        int passo = 0;
        QString onde;
        const Desfecho d = salvarEmpresa([&](Conexao &c, const QString &sql) {
            if (&c == &alvo && ++passo == k) {
                onde = sql;
                matar(id);
            }
        });
        SCOPED_TRACE(onde.toStdString());
        const qint64 n = empresas();
        EXPECT_EQ(incompletos(), 0);
        // A session the server ended is no fault of the program.
        EXPECT_FALSE(d.relatado) << dlg->textos().join('\n').toStdString();
        if (d.semResposta) {
            // Failed: nothing of it stored, no success shown, the user told
            // in the one box.
            ++falhas;
            EXPECT_EQ(n, 0);
            EXPECT_FALSE(d.mensagem);
            EXPECT_EQ(dlg->textos().size(), 1) << dlg->textos().join('\n').toStdString();
        } else {
            ++salvos;
            EXPECT_EQ(n, 1);
            EXPECT_TRUE(d.mensagem);
        }
        apagarClientes();
    }
    // The session ended inside the save's lock and transaction fails it; ended
    // before the save began (between operations) it is opened again.
    EXPECT_GT(falhas, 0);
    EXPECT_GT(salvos, 0);
}

// Many saves while another thread ends the connection's session at a random
// moment inside each save (from the click to the screen's reset). Run by
// hand, it is slow: KORV_QUEDA_SAVES sets the number of saves (1000). Prints
// the saves reported as done, the companies stored and the incomplete ones.
TEST_P(ClienteQueda, DISABLED_QuedasAoAcaso) {
    const int total = ambiente("KORV_QUEDA_SAVES").isEmpty() ? 1000 : ambiente("KORV_QUEDA_SAVES").toInt();
    // How long a save takes, to spread the drops over it.
    QElapsedTimer relogio;
    relogio.start();
    salvarEmpresa({});
    const qint64 duracao = std::max<qint64>(relogio.nsecsElapsed() / 1000, 1000);
    apagarClientes();

    // One drop at most per save, at a random moment of it; the drop and the
    // end of the save take turns.
    std::atomic<bool> fim{false}, salvando{false}, feito{false};
    std::mutex trava;
    std::atomic<int> quedas{0};
    const QString socket = ambiente("KORVANDE_TEST_MYSQL_SOCKET");
    const QString base = nome;
    std::thread matador([&] {
        {
            QSqlDatabase m = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("korv_queda_matador"));
            m.setUserName(QStringLiteral("root"));
            m.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + socket);
            if (m.open()) {
                QRandomGenerator acaso(20261218);
                while (!fim) {
                    if (!salvando || feito) {
                        QThread::usleep(50);
                        continue;
                    }
                    QThread::usleep(acaso.bounded(qint64(duracao * 12 / 10)));
                    std::lock_guard<std::mutex> vez(trava);
                    if (salvando) {
                        QSqlQuery q(m);
                        q.exec(QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST WHERE DB = '%1'").arg(base));
                        while (q.next()) {
                            QSqlQuery(m).exec(QStringLiteral("KILL %1").arg(q.value(0).toLongLong()));
                            ++quedas;
                        }
                    }
                    feito = true;
                }
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("korv_queda_matador"));
    });
    int relatados = 0, semResposta = 0, incertos = 0, feitos = 0, guardados = 0, feitoSemRegistro = 0;
    int registroSemFeito = 0, quebrados = 0;
    for (int i = 0; i < total; ++i) {
        // The document check needs no other station's record: each stored
        // company is counted and removed before the next save.
        feito = false;
        const Desfecho d = salvarEmpresa([&](Conexao &, const QString &) { salvando = true; });
        {
            std::lock_guard<std::mutex> vez(trava);
            salvando = false;
        }
        const qint64 n = empresas();
        // Told as done: the save's message, or the box that the server
        // stopped right after the save was stored.
        const bool feitoDito = d.mensagem || d.gravado;
        relatados += d.relatado;
        semResposta += d.semResposta;
        incertos += d.incerto;
        feitos += feitoDito;
        guardados += int(n);
        feitoSemRegistro += feitoDito && n == 0;
        registroSemFeito += !feitoDito && !d.incerto && n > 0;
        quebrados += int(incompletos());
        apagarClientes();
    }
    fim = true;
    matador.join();
    std::printf("saves %d, sessões encerradas %d, falhas relatadas %d, sem resposta %d, incertos %d, "
                "relatados como feitos %d, empresas gravadas %d, feito sem registro %d, registro sem feito %d, "
                "incompletos %d\n",
                total, quedas.load(), relatados, semResposta, incertos, feitos, guardados, feitoSemRegistro,
                registroSemFeito, quebrados);
    EXPECT_EQ(relatados, 0);
    EXPECT_EQ(feitoSemRegistro, 0);
    EXPECT_EQ(registroSemFeito, 0);
    EXPECT_EQ(quebrados, 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, ClienteQueda, ::testing::Values(korv::Motor::MySQL), korv::teste::nomeMotor);

}  // namespace
