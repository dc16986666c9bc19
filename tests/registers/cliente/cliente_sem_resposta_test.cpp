// The client register of a station whose database server stops answering
// while the user works: the press finds no server, the user is told so, and
// what was typed stays on the screen until the server is back; a commit
// that took effect is a save done, whatever fails after it. On MariaDB the
// station reaches the test server through a socket of its own, which the
// case stops and starts again as the server would stop (every connection
// cut, no new one taken); the embedded engine, which has no server, is made
// to behave as one that stops answering. The saves commit, so on MariaDB
// the cases run on a database of their own.
#include "core/erro.h"
#include "fixture_cliente.h"
#include "platform/encerrar.h"
#include "support/outra_estacao.h"
#include "support/servidor_intermediario.h"

#include <QCoreApplication>

using namespace korv;
using namespace korv::teste;

namespace {

const QString NOME = QStringLiteral("METALURGICA BOA VISTA LTDA");
const QString MSG_INCLUIDO = QStringLiteral("POR PADRAO O SISTEMA GRAVA");

class ClienteSemResposta : public ClienteTeste {
protected:
    using Corte = ServidorIntermediario::Corte;

    void SetUp() override {
        ligarCliente();
        BancoTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        if (motor() == Motor::MySQL) {
            // Out of the program's shared database and its case transaction,
            // on a database the cases of the suite share, emptied of clients
            // before each one.
            teste::sairDaTransacaoDoCaso();
            const bool novo = s_nome.isEmpty();
            if (novo) {
                s_nome = nomeBancoProprio(QStringLiteral("korv_sem_resposta"));
                criarBancoMysqlProprio(s_nome);
            }
            nome = s_nome;
            intermediario = std::make_unique<ServidorIntermediario>(socketMysql());
            escreverConfiguracao(pasta.path(), Motor::MySQL, nome, intermediario->caminho());
            if (!novo) {
                apagarClientes();
                for (const char *t : {"KORVANDE_ERRO_RELDETALHE", "KORVANDE_ERRO"})
                    sql(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
                DATA_SISTEMA = QStringLiteral("17/12/2026");
                DATA_SISTEMA_SQL = QStringLiteral("2026-12-17");
                USUARIO_ATUAL = 7;
                TELA_CHAMADORA = QStringLiteral("CADASTRO CLIENTE");
                return;
            }
        }
        semearReferencias();
        TELA_CHAMADORA = QStringLiteral("CADASTRO CLIENTE");
    }
    void TearDown() override {
        definirGanchoComando({});
        simularServidorFora(false);
        if (intermediario) intermediario->voltar();
        ClienteTeste::TearDown();
        intermediario.reset();
    }
    static void TearDownTestSuite() {
        if (!s_nome.isEmpty()) apagarBancoMysqlProprio(s_nome);
        s_nome.clear();
    }
    void apagarClientes() {
        for (const char *f : {"sis_rs_cliente_ENTREGA", "sis_rs_cliente_FATURA", "sis_rs_cliente_MARKETING"})
            sql(QStringLiteral("DELETE FROM %1 WHERE CRS IN (SELECT CRS FROM SIS_RS_CLIENTE)").arg(QLatin1String(f)));
        sql("DELETE FROM SIS_RS_PARTICIPANTE WHERE IDtRS = 1 AND CRS IN (SELECT CRS FROM SIS_RS_CLIENTE)");
        sql("DELETE FROM SIS_RS_CLIENTE");
    }

    void pararServidor() {
        if (intermediario) intermediario->parar();
        else simularServidorFora(true);
    }
    void voltarServidor() {
        if (intermediario) intermediario->voltar();
        else simularServidorFora(false);
    }
    // The connection of the station is cut at its next commit, before the
    // commit reaches the server or after the server answered it; with
    // `parar` the server then stops.
    void cortarNaConfirmacao(Corte corte, bool parar = false) {
        if (intermediario) {
            intermediario->cortarNaConfirmacao(corte, parar);
            return;
        }
        if (corte == Corte::DepoisDaResposta) {
            simularRespostaDaConfirmacaoPerdida(parar);
            return;
        }
        // Only the commit's session ends: the server goes on answering.
        definirGanchoComando([this, parar, visto = false](Conexao &, const QString &sql) mutable {
            if (sql == QLatin1String("COMMIT") && !visto) {
                visto = true;
                simularServidorFora(true);
            } else if (visto && !parar) {
                simularServidorFora(false);
            }
        });
    }
    // Counted on a connection of the case's own, which no stop touches.
    qint64 contarDireto(const QString &tabela, const QString &onde = QString(), const QVariantList &v = {}) {
        return OutraEstacao(motor(), pasta.path(), nome).contar(tabela, onde, v);
    }
    qint64 empresas() { return contarDireto(QStringLiteral("SIS_RS_CLIENTE"), QStringLiteral("CNPJ = ?"), {CNPJ_A}); }
    // The company's rows in its own tables beside the main one.
    qint64 linhasDaEmpresa() {
        qint64 n = 0;
        for (const char *f : {"sis_rs_cliente_ENTREGA", "sis_rs_cliente_FATURA", "sis_rs_cliente_MARKETING"})
            n += contarDireto(QString::fromLatin1(f), QStringLiteral("CRS IN (SELECT CRS FROM SIS_RS_CLIENTE WHERE CNPJ = ?)"),
                              {CNPJ_A});
        return n;
    }
    // What the user typed, as the screen shows it.
    void digitadoNaTela(SIS_FRMCADASTRO_CLIENTE &t) { empresaNaTela(t, NOME, CNPJ_A); }

    static inline QString s_nome;  // the suite's database on MariaDB
    QString nome;
    std::unique_ptr<ServidorIntermediario> intermediario;
};

// The server stops while the user types a new company: the press is told
// the server did not answer, nothing is written, nothing ends, and every
// field keeps what was typed; once the server is back the same press saves
// the company, once.
TEST_P(ClienteSemResposta, ServidorParadoAntesDeSalvarNadaSePerde) {
    auto &t = abrir();
    preencherEmpresa(t, NOME, CNPJ_A, true, true);
    pararServidor();
    dlg->limpar();
    ASSERT_NO_THROW(t.BtSalvar->click());
    EXPECT_EQ(dlg->textos(), QStringList{textoSemResposta(SemResposta::NadaGravado)});
    EXPECT_EQ(dlg->ultima()->titulo, TITULO_SEM_RESPOSTA);
    digitadoNaTela(t);
    EXPECT_EQ(contarDireto(QStringLiteral("SIS_RS_CLIENTE")), 0);
    // No fault of the program: the error report has nothing of it.
    EXPECT_EQ(contarDireto(QStringLiteral("KORVANDE_ERRO")), 0);

    // A second press while the server is still stopped: the same.
    dlg->limpar();
    ASSERT_NO_THROW(t.BtSalvar->click());
    EXPECT_EQ(dlg->textos(), QStringList{textoSemResposta(SemResposta::NadaGravado)});
    digitadoNaTela(t);

    voltarServidor();
    dlg->limpar();
    ASSERT_NO_THROW(t.BtSalvar->click());
    ASSERT_EQ(dlg->textos().size(), 1) << dlg->textos().join('\n').toStdString();
    EXPECT_TRUE(dlg->textos()[0].startsWith(MSG_INCLUIDO));
    EXPECT_EQ(empresas(), 1);
    EXPECT_EQ(linhasDaEmpresa(), 3);
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
}

// A write of the action that is not the save (the session log's own, say)
// took effect just before the save's transaction, which finds the server
// stopped: the save is not told as stored, and what was typed stays.
TEST_P(ClienteSemResposta, EscritaAntesDaTransacaoNaoEhAGravacao) {
    auto &t = abrir();
    preencherEmpresa(t, NOME, CNPJ_A, true, true);
    bool feito = false;
    definirGanchoComando([&](Conexao &c, const QString &sql) {
        if (feito || sql != QLatin1String("START TRANSACTION")) return;
        feito = true;
        c.executar(QStringLiteral("UPDATE KORVANDE_LOG SET SIT_REG = 'F' WHERE NR_LOG = 0"));
        pararServidor();
    });
    dlg->limpar();
    ASSERT_NO_THROW(t.BtSalvar->click());
    definirGanchoComando({});
    ASSERT_TRUE(feito);
    EXPECT_EQ(dlg->textos(), QStringList{textoSemResposta(SemResposta::NadaGravado)});
    digitadoNaTela(t);
    EXPECT_EQ(contarDireto(QStringLiteral("SIS_RS_CLIENTE")), 0);
}

// The same for a read: the search text stays, and once the server is back
// the same key finds the company.
TEST_P(ClienteSemResposta, ServidorParadoNaPesquisa) {
    auto &t = abrir();
    preencherEmpresa(t, NOME, CNPJ_A, false, false);
    ASSERT_GT(salvar(t), 0);
    operacao(t, u"CRS01-CONSULTAR CLIENTE"_s);
    t.pesquisa->TXTPESQUISA->setText(QStringLiteral("METALURGICA"));
    pararServidor();
    dlg->limpar();
    ASSERT_NO_THROW(QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return));
    EXPECT_EQ(dlg->textos(), QStringList{textoSemResposta(SemResposta::NadaGravado)});
    EXPECT_EQ(t.pesquisa->TXTPESQUISA->text(), "METALURGICA");

    voltarServidor();
    dlg->limpar();
    ASSERT_NO_THROW(QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return));
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    bool achou = false;
    for (int c = 0; c < t.GRIDDADOS->Cols(); ++c) achou = achou || t.GRIDDADOS->TextMatrix(1, c) == NOME;
    EXPECT_TRUE(achou);
}

// The server stops right after the save's commit, before the screen reads
// its form again for the next record: the save is told as done (the
// include's notice, which follows the screen's reset, is not reached), the
// company stored once, and nothing ends. So too for an alteration, which
// has no message of its own.
TEST_P(ClienteSemResposta, ServidorParadoLogoDepoisDaConfirmacao) {
    const QString gravado = textoSemResposta(SemResposta::Gravado);
    // Stops the server at the first statement after the commit.
    const auto pararDepoisDaConfirmacao = [this] {
        definirGanchoComando([this, confirmado = false, parado = false](Conexao &, const QString &sql) mutable {
            if (parado) return;
            if (sql == QLatin1String("COMMIT")) {
                confirmado = true;
            } else if (confirmado) {
                parado = true;
                pararServidor();
            }
        });
    };
    auto &t = abrir();
    preencherEmpresa(t, NOME, CNPJ_A, true, true);
    pararDepoisDaConfirmacao();
    dlg->limpar();
    ASSERT_NO_THROW(t.BtSalvar->click());
    EXPECT_EQ(dlg->textos(), QStringList{gravado});
    EXPECT_EQ(empresas(), 1);
    EXPECT_EQ(linhasDaEmpresa(), 3);
    EXPECT_EQ(contarDireto(QStringLiteral("KORVANDE_ERRO")), 0);

    // Back, the station goes on: the company's trade name changed.
    voltarServidor();
    selecionar(t, u"ERS01-MANUTENÇÃO CLIENTE"_s, QStringLiteral("METALURGICA"));
    t.BTALTERAR->click();
    t.TXTFANTASIA->setText(QStringLiteral("BOA VISTA"));
    pararDepoisDaConfirmacao();
    dlg->limpar();
    ASSERT_NO_THROW(t.BtSalvar->click());
    EXPECT_EQ(dlg->textos(), QStringList{gravado});
    EXPECT_EQ(contarDireto(QStringLiteral("SIS_RS_CLIENTE"), QStringLiteral("FANTASIA = 'BOA VISTA'")), 1);
    EXPECT_EQ(empresas(), 1);
}

// The connection is lost at the commit itself. Before the commit reached
// the server nothing was stored: the user is told so, what was typed
// stays, and the next press saves. After the server answered it, a new
// session finds the company stored: the save is done, stored once. When no
// new session opens (the server stopped at once) the outcome is unknown,
// and the user is told to look the record up before saving again: the
// company is there, once.
TEST_P(ClienteSemResposta, ConexaoPerdidaNaConfirmacao) {
    struct Caso {
        const char *nome;
        Corte corte;
        bool parar;
        const char *aviso;  // the box about the server, "" for none
        qint64 gravadas;
    } casos[] = {
        {"antes de a confirmação chegar ao servidor", Corte::AntesDaConfirmacao, false, "nada", 0},
        {"depois da resposta do servidor", Corte::DepoisDaResposta, false, "", 1},
        {"depois da resposta, e o servidor parou", Corte::DepoisDaResposta, true, "incerto", 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        auto &t = abrir();
        preencherEmpresa(t, NOME, CNPJ_A, true, true);
        cortarNaConfirmacao(c.corte, c.parar);
        dlg->limpar();
        ASSERT_NO_THROW(t.BtSalvar->click());
        definirGanchoComando({});
        if (intermediario) EXPECT_TRUE(intermediario->cortou());
        const QStringList textos = dlg->textos();
        EXPECT_EQ(empresas(), c.gravadas);
        EXPECT_EQ(linhasDaEmpresa(), 3 * c.gravadas);
        if (QByteArray(c.aviso).isEmpty()) {
            ASSERT_EQ(textos.size(), 1) << textos.join('\n').toStdString();
            EXPECT_TRUE(textos[0].startsWith(MSG_INCLUIDO));
        } else {
            const SemResposta s = QByteArray(c.aviso) == "nada" ? SemResposta::NadaGravado : SemResposta::Incerto;
            EXPECT_EQ(textos, QStringList{textoSemResposta(s)});
            digitadoNaTela(t);
            voltarServidor();
            dlg->limpar();
            ASSERT_NO_THROW(t.BtSalvar->click());
            EXPECT_EQ(empresas(), 1);
            EXPECT_EQ(linhasDaEmpresa(), 3);
            // Saved once: a company stored already is refused as such.
            if (c.gravadas) EXPECT_TRUE(dlg->textos().value(0).startsWith(u"ESTE CLIENTE JA POSSUI CADASTRO"_s))
                << dlg->textos().join('\n').toStdString();
        }
        voltarServidor();
        Global<SIS_FRMCADASTRO_CLIENTE>::descarregar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        apagarClientes();
    }
}

KORV_NOS_DOIS_MOTORES(ClienteSemResposta);

}  // namespace
