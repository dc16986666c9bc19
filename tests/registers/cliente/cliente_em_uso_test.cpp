// The client register of a station that meets what another station holds:
// the row of the client being altered, locked by another station's open
// transaction (SELECT ... FOR UPDATE on the server), the document guard of
// a new client that another station is saving (its named lock), or, on the
// embedded engine, the database's write lock (BEGIN IMMEDIATE). The press
// waits the station's wait for it (one second here, from the settings
// files), with the busy cursor, and then tells the user in one box; the
// screen keeps everything typed, nothing is stored, nothing is recorded as
// a fault, the user's session stays open and the program goes on; once the
// other station lets go, the same press stores the whole change. A client
// that the other station does not hold saves meanwhile with no wait. The
// saves commit, so on MariaDB each case runs on a database of its own.
#include "core/contexto.h"
#include "core/transacao_repetida.h"
#include "fixture_cliente.h"
#include "support/indice_nomes_teste.h"
#include "support/outra_estacao.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>

using namespace korv;
using namespace korv::teste;

namespace {

const QString NOME = QStringLiteral("METALURGICA BOA VISTA LTDA");
const QString OUTRO = QStringLiteral("FUNDICAO SERRA AZUL LTDA");
const QString MSG_EM_USO =
    u"ESTE REGISTRO ESTÁ SENDO GRAVADO OU ALTERADO EM OUTRO COMPUTADOR. NADA FOI GRAVADO E O QUE VOCÊ DIGITOU "
    u"CONTINUA NA TELA: TENTE DE NOVO DAQUI A POUCO."_s;
const QString TITULO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO");
const QString MSG_INCLUIDO = QStringLiteral("POR PADRAO O SISTEMA GRAVA");
// The station's wait for another's lock, in seconds, and how much longer
// than it the box may take to show on a loaded machine.
constexpr int ESPERA = 1;
constexpr qint64 FOLGA_MS = 2500;

class ClienteEmUso : public ClienteTeste {
protected:
    bool bancoProprio() const override { return true; }
    int esperaTravas() const override { return ESPERA; }
    void SetUp() override {
        ClienteTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The user's open session on the panel, which a fault would close.
        setContextoPainel([] { return RotulosSessao{u"7"_s, u"1"_s, u"1"_s, u"PC01"_s}; });
        sql("INSERT INTO KORVANDE_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, SIT_REG) "
            "VALUES (7, 1, 'PC01', 'KORVANDE', '2026-12-17', '08:00:00', 'E')");
        FECHAR_CONEXAO();
        outra = std::make_unique<OutraEstacao>(motor(), pasta.path(), nomeBanco);
    }
    void TearDown() override {
        definirGanchoComando({});
        outra.reset();
        setContextoPainel(nullptr);
        ClienteTeste::TearDown();
    }
    qint64 contarDireto(const QString &tabela, const QString &onde = QString(), const QVariantList &v = {}) {
        return outra->contar(tabela, onde, v);
    }
    qint64 crsDe(const QString &cnpj) { return valor("SELECT CRS FROM SIS_RS_CLIENTE WHERE CNPJ = ?", {cnpj}).toLongLong(); }

    // Presses the button; the time to the end of the press, in ms, and
    // whether the busy cursor showed when the save's transaction began.
    qint64 pressionar(QAbstractButton *b, bool *cursor = nullptr) {
        bool visto = false;
        definirGanchoComando([&](Conexao &, const QString &sql) {
            if (sql == QLatin1String("START TRANSACTION") && !visto) {
                visto = true;
                const QCursor *c = QGuiApplication::overrideCursor();
                if (cursor) *cursor = c && c->shape() == Qt::WaitCursor;
            }
        });
        dlg->limpar();
        QElapsedTimer relogio;
        relogio.start();
        b->click();
        const qint64 ms = relogio.elapsed();
        definirGanchoComando({});
        return ms;
    }
    // No fault of the program: nothing recorded, the session open, no
    // cursor left busy.
    void semFalhaDoPrograma() {
        EXPECT_EQ(contarDireto(QStringLiteral("KORVANDE_ERRO")), 0);
        EXPECT_EQ(contarDireto(QStringLiteral("KORVANDE_LOG"), QStringLiteral("CUS = 7 AND SIT_REG = 'E'")), 1);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }

    std::unique_ptr<OutraEstacao> outra;
};

// A client whose row another station holds: the alteration waits the
// station's wait, then says so; everything typed stays, nothing is stored,
// and once the row is free the same press stores the whole change. On the
// server another client saves meanwhile with no wait (the embedded engine
// has one write lock for the whole database).
TEST_P(ClienteEmUso, AlteracaoDeClienteSeguroEmOutraEstacao) {
    auto &t = abrir();
    preencherEmpresa(t, NOME, CNPJ_A, true, true);
    ASSERT_GT(salvar(t), 0);
    preencherEmpresa(t, OUTRO, CNPJ_B, false, false);
    ASSERT_GT(salvar(t), 0);
    const qint64 crs = crsDe(CNPJ_A);
    outra->segurar(QStringLiteral("SELECT CRS FROM SIS_RS_CLIENTE WHERE CRS = ? FOR UPDATE"), {crs});
    if (HasFatalFailure()) return;

    if (motor() == Motor::MySQL) {
        selecionar(t, u"ERS01-MANUTENÇÃO CLIENTE"_s, QStringLiteral("FUNDICAO"));
        t.BTALTERAR->click();
        t.TXTFANTASIA->setText(QStringLiteral("SERRA"));
        const qint64 ms = pressionar(t.BtSalvar);
        EXPECT_LT(ms, ESPERA * 1000 - 200);
        EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
        EXPECT_EQ(contarDireto(QStringLiteral("SIS_RS_CLIENTE"), QStringLiteral("FANTASIA = 'SERRA'")), 1);
    }

    selecionar(t, u"ERS01-MANUTENÇÃO CLIENTE"_s, QStringLiteral("METALURGICA"));
    t.BTALTERAR->click();
    t.TXTFANTASIA->setText(QStringLiteral("BOA VISTA"));
    t.TXTETIQUETA->setText(QStringLiteral("BVIST"));
    t.endEntrega->TXTNUMERO->setText(QStringLiteral("99"));
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        bool cursor = false;
        qint64 ms = 0;
        ASSERT_NO_THROW(ms = pressionar(t.BtSalvar, &cursor));
        EXPECT_EQ(dlg->textos(), QStringList{MSG_EM_USO});
        if (!dlg->textos().isEmpty()) EXPECT_EQ(dlg->ultima()->titulo, TITULO);
        EXPECT_GE(ms, ESPERA * 1000 - 100);
        EXPECT_LT(ms, ESPERA * 1000 + FOLGA_MS);
        EXPECT_TRUE(cursor);
        EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
        EXPECT_EQ(t.TXTFANTASIA->text(), "BOA VISTA");
        EXPECT_EQ(t.TXTETIQUETA->text(), "BVIST");
        EXPECT_EQ(t.endEntrega->TXTNUMERO->text(), "99");
        EXPECT_EQ(contarDireto(QStringLiteral("SIS_RS_CLIENTE"), QStringLiteral("FANTASIA = 'BOA VISTA'")), 0);
        EXPECT_EQ(contarDireto(QStringLiteral("sis_rs_cliente_ENTREGA"), QStringLiteral("NUMERO = '99'")), 0);
        semFalhaDoPrograma();
    }

    outra->soltar();
    pressionar(t.BtSalvar);
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    EXPECT_EQ(contarDireto(QStringLiteral("SIS_RS_CLIENTE"),
                           QStringLiteral("CRS = ? AND FANTASIA = 'BOA VISTA' AND ETIQUETA = 'BVIST'"), {crs}),
              1);
    EXPECT_EQ(contarDireto(QStringLiteral("sis_rs_cliente_ENTREGA"), QStringLiteral("CRS = ? AND NUMERO = '99'"), {crs}),
              1);
    semFalhaDoPrograma();
}

// A new client whose CNPJ another station is saving (its document guard
// held; on the embedded engine the database's write lock): the same, with
// all three pages of what was typed kept, and the company stored once, with
// its addresses, once the other station is done.
TEST_P(ClienteEmUso, InclusaoDeDocumentoQueOutraEstacaoGrava) {
    auto &t = abrir();
    preencherEmpresa(t, NOME, CNPJ_A, true, true);
    outra->segurarTrava(QStringLiteral("korvande_doc:sis_rs_cliente:CNPJ:11.222.333/0001-81"));
    if (HasFatalFailure()) return;
    qint64 ms = 0;
    ASSERT_NO_THROW(ms = pressionar(t.BtSalvar));
    EXPECT_EQ(dlg->textos(), QStringList{MSG_EM_USO});
    EXPECT_GE(ms, ESPERA * 1000 - 100);
    EXPECT_LT(ms, ESPERA * 1000 + FOLGA_MS);
    empresaNaTela(t, NOME, CNPJ_A);
    EXPECT_EQ(contarDireto(QStringLiteral("SIS_RS_CLIENTE")), 0);
    semFalhaDoPrograma();

    outra->soltar();
    pressionar(t.BtSalvar);
    ASSERT_EQ(dlg->textos().size(), 1) << dlg->textos().join('\n').toStdString();
    EXPECT_TRUE(dlg->textos()[0].startsWith(MSG_INCLUIDO));
    EXPECT_EQ(contarDireto(QStringLiteral("SIS_RS_CLIENTE"), QStringLiteral("CNPJ = ?"), {CNPJ_A}), 1);
    qint64 enderecos = 0;
    for (const char *f : {"sis_rs_cliente_ENTREGA", "sis_rs_cliente_FATURA", "sis_rs_cliente_MARKETING"})
        enderecos += contarDireto(QString::fromLatin1(f));
    EXPECT_EQ(enderecos, 3);
    semFalhaDoPrograma();
}

// A deadlock in the middle of the save (the server undid this station's
// transaction to let another go on; made here to fail the write of the
// delivery address as the server would, after the main row's): the whole
// save runs again at once, from the record as the screen holds it, and
// stores everything once: an include its company with each of its rows
// under the second run's own key, an alteration every change (none taken
// for written by the run that was undone). Nothing is told but what the
// save tells.
TEST_P(ClienteEmUso, ImpasseNaGravacaoRodaDeNovoEGravaTudoUmaVez) {
    auto &t = abrir();
    int impasses = 0;
    const auto impasseNaEntrega = [&] {
        impasses = 0;
        definirGanchoComando([&](Conexao &, const QString &sql) {
            const bool entrega = sql.startsWith(QLatin1String("INSERT INTO sis_rs_cliente_ENTREGA"), Qt::CaseInsensitive) ||
                                 sql.startsWith(QLatin1String("UPDATE sis_rs_cliente_ENTREGA"), Qt::CaseInsensitive);
            if (impasses == 0 && entrega) {
                ++impasses;
                throw ErroConflitoTravas(QStringLiteral("Deadlock found when trying to get lock; try restarting transaction"));
            }
        });
    };

    preencherEmpresa(t, NOME, CNPJ_A, true, true);
    impasseNaEntrega();
    quint64 antes = transacoesRepetidas();
    dlg->limpar();
    ASSERT_NO_THROW(t.BtSalvar->click());
    definirGanchoComando({});
    EXPECT_EQ(impasses, 1);
    EXPECT_EQ(transacoesRepetidas() - antes, 1u);
    ASSERT_EQ(dlg->textos().size(), 1) << dlg->textos().join('\n').toStdString();
    EXPECT_TRUE(dlg->textos()[0].startsWith(MSG_INCLUIDO));
    EXPECT_EQ(contarDireto(QStringLiteral("SIS_RS_CLIENTE")), 1);
    const qint64 crs = crsDe(CNPJ_A);
    for (const char *f : {"sis_rs_cliente_ENTREGA", "sis_rs_cliente_FATURA", "sis_rs_cliente_MARKETING"}) {
        EXPECT_EQ(contarDireto(QString::fromLatin1(f)), 1) << f;
        EXPECT_EQ(contarDireto(QString::fromLatin1(f), QStringLiteral("CRS = ?"), {crs}), 1) << f;
    }
    // The name index holds the names of the run that was saved, nothing of
    // the one undone (on the server a row written by the undone run's
    // insert would stay under its key).
    EXPECT_EQ(linhasDoIndiceSemRegistro(db(), QStringLiteral("SIS_RS_CLIENTE")), 0);
    EXPECT_EQ(diferencaDoIndiceNomes(db(), QStringLiteral("SIS_RS_CLIENTE")), QString());

    selecionar(t, u"ERS01-MANUTENÇÃO CLIENTE"_s, QStringLiteral("METALURGICA"));
    t.BTALTERAR->click();
    t.TXTFANTASIA->setText(QStringLiteral("BOA VISTA"));
    t.endEntrega->TXTNUMERO->setText(QStringLiteral("99"));
    impasseNaEntrega();
    antes = transacoesRepetidas();
    dlg->limpar();
    ASSERT_NO_THROW(t.BtSalvar->click());
    definirGanchoComando({});
    EXPECT_EQ(impasses, 1);
    EXPECT_EQ(transacoesRepetidas() - antes, 1u);
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    EXPECT_EQ(contarDireto(QStringLiteral("SIS_RS_CLIENTE"), QStringLiteral("CRS = ? AND FANTASIA = 'BOA VISTA'"), {crs}), 1);
    EXPECT_EQ(contarDireto(QStringLiteral("sis_rs_cliente_ENTREGA"), QStringLiteral("CRS = ? AND NUMERO = '99'"), {crs}), 1);
    EXPECT_EQ(diferencaDoIndiceNomes(db(), QStringLiteral("SIS_RS_CLIENTE")), QString());
    semFalhaDoPrograma();
}

KORV_NOS_DOIS_MOTORES(ClienteEmUso);

}  // namespace
