// The main panel: its start-up, clock, banner, automatic exit and end of run.
#include "core/banco.h"
#include "core/contexto.h"
#include "core/sessao_log.h"
#include "session/login_abertura_senha.h"
#include "painel_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>

using namespace korv;
using korv::teste::PainelTeste;

namespace {

class PainelCarga : public PainelTeste {};

TEST_P(PainelCarga, MontaOContextoDaSessaoEGravaALinhaDeSessao) {
    ABERTURA &p = painel();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    ASSERT_TRUE(p.carregado());
    EXPECT_EQ(p.windowTitle(), "KORVANDE 18 - PAINEL CONTROLE -- FIRMA TESTE LTDA");
    EXPECT_EQ(p.LBLCMS, "1");
    EXPECT_EQ(p.LBLCFS, "1");
    EXPECT_EQ(p.LBLPRC, "9999");
    EXPECT_EQ(p.LBLPSE, "9999");
    EXPECT_EQ(p.LBLcRSS, QString::number(cRSS));
    EXPECT_EQ(p.LBLEMPRESA, "FIRMA TESTE LTDA");
    EXPECT_EQ(p.LBLREDE, "N");
    EXPECT_EQ(p.LBLCUS->text(), QString::number(cus));
    EXPECT_EQ(p.LBLUSUARIO->text(), "FULANO DE TAL");
    EXPECT_EQ(p.LBLCOMPUTADOR->text(), "PC-PAINEL");
    EXPECT_EQ(p.LBLcCUDRU, "0");
    EXPECT_EQ(p.LBLDATA->text(), "17/03/2026");
    EXPECT_EQ(p.LBLHORA->text(), "14:05");
    EXPECT_EQ(DATA_SISTEMA, "17/03/2026");
    EXPECT_EQ(DATA_SISTEMA_SQL, "2026-03-17");
    EXPECT_EQ(TELA_PRONTA, "SIM");
    EXPECT_EQ(TELA_ATUAL, "ABERTURA SISTEMA");
    EXPECT_EQ(CFS_ATUAL, 1);
    EXPECT_EQ(CONFIGURACAO_SISTEMA.CODIGO_E, "77");
    EXPECT_EQ(CONFIGURACAO_SISTEMA.SUPERVISOR, "CHEFE");
    EXPECT_EQ(CONFIGURACAO_SISTEMA.PAIS, "BRASIL");
    EXPECT_EQ(CONFIGURACAO_SISTEMA.MOEDAPADRAO, "REAL");
    EXPECT_EQ(CONFIGURACAO_SISTEMA.IDIOMA, u"PORTUGUÊS"_s);
    EXPECT_EQ(contar("KORVANDE_LOG", "CUS = ? AND CMS = 1 AND COMPUTADOR = 'PC-PAINEL' AND TIPO_LOG = 'KORVANDE' "
                                     "AND SIT_REG = 'E' AND DT_ABRE IS NOT NULL AND HR_ABRE IS NOT NULL",
                     {cus}),
              1);
    // The labels reach the error report and the other screens.
    const auto ctx = contextoPainel();
    ASSERT_TRUE(ctx.has_value());
    EXPECT_EQ(ctx->LBLCUS, QString::number(cus));
    EXPECT_EQ(ctx->LBLCOMPUTADOR, "PC-PAINEL");
    EXPECT_EQ(ctx->LBLEMPRESA, "FIRMA TESTE LTDA");
}

// The opening takes what the login read (installation, computer code, the
// user's name) and runs few statements; a hand-over for another user is
// not used.
TEST_P(PainelCarga, AberturaReaproveitaOQueOLoginLeu) {
    entregaLogin() = EntregaLogin{cus, QString::number(cRSS), QStringLiteral("5"), QStringLiteral("PC-PAINEL"),
                                  QStringLiteral("NOME DA ENTREGA")};
    const quint64 antes = comandosExecutados();
    ABERTURA &p = painel();
    const quint64 feitos = comandosExecutados() - antes;
    ASSERT_TRUE(p.carregado());
    EXPECT_LE(feitos, 6u);
    EXPECT_FALSE(entregaLogin().has_value());
    EXPECT_EQ(p.LBLcRSS, QString::number(cRSS));
    EXPECT_EQ(p.LBLcCUDRU, "5");
    EXPECT_EQ(p.LBLUSUARIO->text(), "NOME DA ENTREGA");
    EXPECT_EQ(sessoesAbertas(), 1);
    descarregarTelas();

    entregaLogin() = EntregaLogin{cus + 1, QStringLiteral("999"), QStringLiteral("5"), QStringLiteral("PC-PAINEL"),
                                  QStringLiteral("OUTRO")};
    const quint64 antes2 = comandosExecutados();
    ABERTURA &q = painel();
    EXPECT_GT(comandosExecutados() - antes2, feitos);
    EXPECT_EQ(q.LBLcRSS, QString::number(cRSS));
    EXPECT_EQ(q.LBLcCUDRU, "0");
    EXPECT_EQ(q.LBLUSUARIO->text(), "FULANO DE TAL");
}

TEST_P(PainelCarga, TitulosDosMenusEDoBotaoDeVersaoCabemInteiros) {
    ABERTURA &p = painel();
    ASSERT_TRUE(p.carregado());
    // A title pushed out of the bar would only be reached through its overflow arrow.
    for (QAction *a : p.menuBar->actions()) {
        const QRect r = p.menuBar->actionGeometry(a);
        EXPECT_FALSE(r.isEmpty()) << a->text().toStdString();
        EXPECT_LE(r.right(), p.menuBar->width()) << a->text().toStdString();
    }
    QAbstractButton *versao = p.findChild<QAbstractButton *>(QStringLiteral("BTVERSAO"));
    ASSERT_NE(versao, nullptr);
    EXPECT_LE(versao->fontMetrics().horizontalAdvance(versao->text()), versao->width() - 8);
}

TEST_P(PainelCarga, ComputadorCadastradoDaSeuCodigo) {
    sql("INSERT INTO KORVANDE_COMPUTADOR (COMPUTADOR, SIT_REG) VALUES ('PC-PAINEL', 'E')");
    const qint64 codigo = db().ultimoId();
    EXPECT_EQ(painel().LBLcCUDRU, QString::number(codigo));
}

// The computer's code is the register row of its name: a live row first, and
// a row no longer live when it is the only one of that name.
TEST_P(PainelCarga, CodigoDoComputadorPeloNome) {
    sql("INSERT INTO KORVANDE_COMPUTADOR (COMPUTADOR, SIT_REG) VALUES ('PC-PAINEL', 'X')");
    const qint64 bloqueado = db().ultimoId();
    EXPECT_EQ(painel().LBLcCUDRU, QString::number(bloqueado));
    descarregarTelas();

    sql("INSERT INTO KORVANDE_COMPUTADOR (COMPUTADOR, SIT_REG) VALUES ('PC-PAINEL', 'E')");
    const qint64 vivo = db().ultimoId();
    EXPECT_EQ(painel().LBLcCUDRU, QString::number(vivo));
}

// The load adds its own session row and nothing else: rows the user has open
// elsewhere, or a row of the same computer and module, are the login's
// check's and the closes' to settle.
TEST_P(PainelCarga, CargaAcrescentaUmaLinhaDeSessaoENadaMais) {
    sql("INSERT INTO KORVANDE_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, SIT_REG) "
        "VALUES (?, 1, 'PC-OUTRO', 'KORVANDE', '2026-03-17', '08:00:00', 'E')",
        {cus});
    sql("INSERT INTO KORVANDE_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, SIT_REG) "
        "VALUES (?, 1, 'PC-PAINEL', 'KORVANDE', '2026-03-17', '09:00:00', 'E')",
        {cus});
    const qint64 antes = valor("SELECT MAX(NR_LOG) FROM KORVANDE_LOG").toLongLong();
    ASSERT_TRUE(painel().carregado());
    EXPECT_EQ(sessoesAbertas(), 3);
    EXPECT_EQ(contar("KORVANDE_LOG", "NR_LOG > ?", {antes}), 1);
    EXPECT_EQ(contar("KORVANDE_LOG",
                     "NR_LOG > ? AND CUS = ? AND CMS = 1 AND COMPUTADOR = 'PC-PAINEL' AND TIPO_LOG = 'KORVANDE' "
                     "AND DT_ABRE IS NOT NULL AND HR_ABRE IS NOT NULL AND SIT_REG = 'E' AND DT_FECHA IS NULL",
                     {antes, cus}),
              1);
}

TEST_P(PainelCarga, UsuarioSemCadastroNaoIdentificado) {
    sql("DELETE FROM SIS_SRS_USUARIO WHERE CUS = ?", {cus});
    EXPECT_EQ(painel().LBLUSUARIO->text(), u"NÃO IDENTIFICADO"_s);
}

// A null column ends the reading with its message; what was read stays.
TEST_P(PainelCarga, RegistroIncompletoAvisaEContinua) {
    struct Caso {
        const char *sql;  // completed by the key of the row
        QString mensagem;
        QString titulo;
    };
    const QString m = u"O ARQUIVO CONSFAT ENCONTRA SE AVALIADO FAVOR VERIFICAR O CAMPO "_s;
    const Caso casos[] = {
        {"UPDATE KORVANDE_REGCLI SET EMPRESA = NULL WHERE cRSS = ?", m + "EMPRESA",
         "KORVANDE 18 - PAINEL CONTROLE -- "},
        {"UPDATE KORVANDE_REGCLI SET cPAIS = NULL WHERE cRSS = ?", m + "PAIS",
         "KORVANDE 18 - PAINEL CONTROLE -- FIRMA TESTE LTDA"},
        {"UPDATE KORVANDE_INFOSISTEMA SET SIT_MESGER = NULL WHERE NR_INFO = ?", m + "SIT_MENSAGER",
         "KORVANDE 18 - PAINEL CONTROLE -- FIRMA TESTE LTDA"},
        // The banner is built all the same, with the text held before (none).
        {"UPDATE KORVANDE_INFOSISTEMA SET SIT_MESGER = 'S', MENSAGER = NULL WHERE NR_INFO = ?", m + "MENSAGER",
         ">>>>>14:05:33.....14:05>>>>>"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.sql);
        sql("UPDATE KORVANDE_REGCLI SET EMPRESA = 'FIRMA TESTE LTDA', cPAIS = 1058 WHERE cRSS = ?", {cRSS});
        info("SIT_MESGER", "N");
        info("REDE", "S");
        sql(c.sql, {QString(c.sql).contains("INFOSISTEMA") ? QVariant(nrInfo) : QVariant(cRSS)});
        CONFIGURACAO_SISTEMA = ConfiguracaoSistema{};
        dlg->limpar();
        ABERTURA &p = painel();
        EXPECT_EQ(dlg->textos(), QStringList{c.mensagem});
        EXPECT_EQ(p.windowTitle(), c.titulo);
        // The network flag was not read: the local clock gives the date.
        EXPECT_EQ(p.LBLREDE, "");
        EXPECT_EQ(DATA_SISTEMA, "17/03/2026");
        EXPECT_EQ(sessoesAbertas(), 1);
        descarregarTelas();
    }
}

TEST_P(PainelCarga, ServidorDeHoraDaADataDaSessao) {
    info("REDE", "S");
    sql("INSERT INTO KORVANDE_SERVIDOR_HORA (cRSS, SERVIDOR, SIT_REG) VALUES (?, 'HORA.LOCAL', 'E')", {cRSS});
    QString pedido;
    const QDateTime servidor(QDate(2026, 3, 18), QTime(0, 2, 0));
    setConsultaHora([&](const QString &s) {
        pedido = s;
        return RespostaSntp{true, servidor.toUTC(), {}};
    });
    ABERTURA &p = painel();
    EXPECT_EQ(pedido, "\\\\HORA.LOCAL");
    EXPECT_TRUE(dlg->textos().isEmpty());
    // The shown date is the server's day; the date the statements use stays
    // the local clock's.
    EXPECT_EQ(DATA_SISTEMA, "18/03/2026");
    EXPECT_EQ(DATA_SISTEMA_SQL, "2026-03-17");
    EXPECT_EQ(p.LBLDATA->text(), "18/03/2026");
    EXPECT_EQ(p.LBLHORA->text(), "00:02");
}

TEST_P(PainelCarga, ServidorDeHoraMudoAvisaEUsaORelogioLocal) {
    info("REDE", "S");
    setConsultaHora([](const QString &) { return RespostaSntp{false, {}, QStringLiteral("tempo esgotado")}; });
    ABERTURA &p = painel();
    EXPECT_EQ(dlg->textos(), QStringList{u"Não foi possivel obter a hora do servidor"_s});
    EXPECT_EQ(DATA_SISTEMA, "17/03/2026");
    EXPECT_EQ(DATA_SISTEMA_SQL, "2026-03-17");
    EXPECT_EQ(p.LBLHORA->text(), "14:05");
    EXPECT_TRUE(p.carregado());
}

TEST_P(PainelCarga, MensagensNovasAbremOBlocoDeRecados) {
    sql("INSERT INTO SIS_CORREIO (CUS, cUS_Dest, SPS, SIT_REG) VALUES (1, ?, 925, 'E')", {cus});
    QString chamadora, pronta;
    qint64 sessoes = -1;
    registrarTela("SIS_FRMCORREIO", [&] {
        chamadora = TELA_CHAMADORA;
        pronta = TELA_PRONTA;
        sessoes = sessoesAbertas();
    });
    painel();
    EXPECT_EQ(chamadora, "ABERTURA");
    EXPECT_EQ(pronta, "SIM");
    EXPECT_EQ(sessoes, 1);
    EXPECT_EQ(TELA_ATUAL, "ABERTURA");
}

// No installation row, or one whose registered firm is not active (the
// company code is then "0"): the installation wizard is shown, and when it
// returns the panel unloads itself, whatever the wizard recorded; the next
// run's panel finds the installation.
TEST_P(PainelCarga, SemRegistroDeInstalacaoOfereceAPrimeiraExecucao) {
    const struct {
        const char *sql, *desfazer;  // both take the firm's key, else the installation row's
        bool firma;
        QString cRSS;
    } casos[] = {{"UPDATE KORVANDE_REGCLI SET SIT_REG = 'X' WHERE cRSS = ?",
                  "UPDATE KORVANDE_REGCLI SET SIT_REG = 'E' WHERE cRSS = ?", true, "0"},
                 {"DELETE FROM KORVANDE_INFOSISTEMA WHERE NR_INFO = ?", nullptr, false, QString::number(cRSS)}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.sql);
        const QVariantList chave{c.firma ? QVariant(cRSS) : QVariant(nrInfo)};
        sql(c.sql, chave);
        DATA_SISTEMA.clear();
        for (const bool grava : {false, true}) {
            SCOPED_TRACE(grava ? "the wizard records the installation" : "the wizard records nothing");
            DATA_SISTEMA.clear();
            int assistente = 0;
            registrarTela("SIS_FRMCONFIGURACAO", [&] {
                ++assistente;
                if (!grava) return;
                if (c.desfazer) {
                    sql(c.desfazer, chave);
                } else {
                    sql("INSERT INTO KORVANDE_INFOSISTEMA (cRSS, REDE, SIT_MESGER, SIT_REG) VALUES (?, 'N', 'N', 'E')",
                        {cRSS});
                    nrInfo = db().ultimoId();
                }
            });
            ABERTURA &p = painel();
            registrarTela("SIS_FRMCONFIGURACAO", [] {});
            EXPECT_EQ(assistente, 1);
            EXPECT_EQ(p.LBLcRSS, c.cRSS);
            // The panel unloads itself and writes no session row.
            EXPECT_FALSE(p.carregado());
            EXPECT_EQ(sessoesAbertas(), 0);
            EXPECT_TRUE(DATA_SISTEMA.isEmpty());
            descarregarTelas();
        }
        // The next run's panel finds the installation the wizard recorded.
        EXPECT_TRUE(painel().carregado());
        descarregarTelas();
        FECHAR_KORVANDE_LOG("KORVANDE", cus);
    }
}

KORV_NOS_DOIS_MOTORES(PainelCarga);

class PainelRelogio : public PainelTeste {};

TEST_P(PainelRelogio, RelogioDozeHorasComDesignador) {
    ABERTURA &p = painel();
    EXPECT_TRUE(p.Timer1->isActive());
    EXPECT_EQ(p.Timer1->interval(), 210);
    EXPECT_TRUE(p.TIM_A->isActive());
    EXPECT_EQ(p.TIM_A->interval(), 60000);
    p.Timer1_Timer();
    EXPECT_EQ(p.LBLHORA->text(), "02:05:33 " + QLocale::system().pmText().toUpper());
    // Without the messenger flag the caption does not move.
    EXPECT_EQ(p.windowTitle(), "KORVANDE 18 - PAINEL CONTROLE -- FIRMA TESTE LTDA");
    // Midnight and noon on the 12-hour clock.
    const struct {
        QTime hora;
        QString texto;
    } horas[] = {{QTime(0, 0, 7), "12:00:07 " + QLocale::system().amText().toUpper()},
                 {QTime(12, 30, 0), "12:30:00 " + QLocale::system().pmText().toUpper()},
                 {QTime(9, 4, 5), "09:04:05 " + QLocale::system().amText().toUpper()}};
    for (const auto &h : horas) {
        agora.setTime(h.hora);
        p.Timer1_Timer();
        EXPECT_EQ(p.LBLHORA->text(), h.texto);
    }
    // A flag turned on later (a settings screen read the general settings):
    // the caption as it stands scrolls from the next tick.
    CONFIGURACAO_SISTEMA.SIT_MESGER = "S";
    p.Timer1_Timer();
    EXPECT_EQ(p.windowTitle(), "ORVANDE 18 - PAINEL CONTROLE -- FIRMA TESTE LTDAK");
}

TEST_P(PainelRelogio, FaixaDoMensageiroRolaNoTitulo) {
    info("SIT_MESGER", "S");
    info("MENSAGER", "BOM DIA");
    ABERTURA &p = painel();
    const QString faixa = ">>>>>14:05:33.....BOM DIA14:05>>>>>";
    ASSERT_EQ(p.windowTitle(), faixa);
    p.Timer1_Timer();
    EXPECT_EQ(p.windowTitle(), faixa.mid(1) + faixa.left(1));
    for (int i = 1; i < faixa.size(); ++i) p.Timer1_Timer();
    EXPECT_EQ(p.windowTitle(), faixa);
    QString um = "X";
    EXPECT_EQ(ABERTURA::ScrollText(um), "X");
}

TEST_P(PainelRelogio, SaidaAutomaticaNoQuintoTiqueProntoFechaASessao) {
    ABERTURA &p = painel();
    ASSERT_EQ(sessoesAbertas(), 1);
    p.TIM_A_Timer();
    p.TIM_A_Timer();
    // Ticks while another screen holds the panel do not count.
    TELA_PRONTA = "NAO";
    for (int i = 0; i < 10; ++i) p.TIM_A_Timer();
    EXPECT_EQ(p.contadorOcioso(), 2);
    TELA_PRONTA = "SIM";
    p.TIM_A_Timer();
    p.TIM_A_Timer();
    EXPECT_EQ(sessoesAbertas(), 1);
    esperaFim([&] { p.TIM_A_Timer(); });
    EXPECT_EQ(p.contadorOcioso(), 99);
    EXPECT_EQ(sessoesAbertas(), 0);
    EXPECT_EQ(contar("KORVANDE_LOG", "CUS = ? AND SIT_REG = 'F' AND DT_FECHA IS NOT NULL", {cus}), 1);
}

// A screen that leaves the panel "ready" (the supervisor panel does) while
// its user works in it: the typing and clicking there start the count again,
// and the run does not end under them.
TEST_P(PainelRelogio, TrabalhoEmOutraTelaNaoEOcioso) {
    ABERTURA &p = painel();
    QDialog outra;
    auto *campo = new QLineEdit(&outra);
    outra.show();
    for (int i = 0; i < 4; ++i) p.TIM_A_Timer();
    EXPECT_EQ(p.contadorOcioso(), 4);
    QTest::keyClick(campo, Qt::Key_A);
    EXPECT_EQ(p.contadorOcioso(), 0);
    for (int i = 0; i < 4; ++i) p.TIM_A_Timer();
    QTest::mouseClick(campo, Qt::LeftButton);
    p.TIM_A_Timer();
    EXPECT_EQ(p.contadorOcioso(), 1);
    EXPECT_EQ(sessoesAbertas(), 1);
}

TEST_P(PainelRelogio, ATUALIZAR_TELAABERTAZeraOContador) {
    ABERTURA &p = painel();
    p.TIM_A_Timer();
    p.TIM_A_Timer();
    TELA_PRONTA = "NAO";
    p.ATUALIZAR_TELAABERTA();
    EXPECT_EQ(TELA_PRONTA, "SIM");
    EXPECT_EQ(p.contadorOcioso(), 0);
}

TEST_P(PainelRelogio, SairEFimFecham) {
    {
        ABERTURA &p = painel();
        esperaFim([&] { p.botoes["BtSair"]->click(); });
        EXPECT_EQ(sessoesAbertas(), 0);
        descarregarTelas();
    }
    {
        ABERTURA &p = painel();
        ASSERT_EQ(sessoesAbertas(), 1);
        ASSERT_TRUE(p.itens["Fim"]->isEnabled());
        esperaFim([&] { p.itens["Fim"]->trigger(); });
        EXPECT_EQ(sessoesAbertas(), 0);
        descarregarTelas();
    }
    // Closing the window unloads the panel, which closes the row without
    // ending the program.
    ABERTURA &p = painel();
    ASSERT_EQ(sessoesAbertas(), 1);
    p.close();
    EXPECT_EQ(sessoesAbertas(), 0);
}

// The session log does not answer when the run ends: the failure is the
// exit's own (the menu item and the automatic exit run the exit button's
// routine, whose code the report carries), or the unload's, and the user's
// session row stays open for the next login to meet.
TEST_P(PainelRelogio, RegistroDeSessaoMudoNaSaidaVaiAoRelatorio) {
    struct Caso {
        const char *saida, *codigo;
        std::function<void(ABERTURA &)> sair;
    };
    const Caso casos[] = {
        {"&Sair", " CODIGO T472008 -BTSAIR_Click#", [](ABERTURA &p) { p.botoes["BtSair"]->click(); }},
        {"&FIM", " CODIGO T472008 -BTSAIR_Click#", [](ABERTURA &p) { p.itens["Fim"]->trigger(); }},
        {"TIM_A", " CODIGO T472008 -BTSAIR_Click#",
         [](ABERTURA &p) {
             for (int i = 0; i < 5; ++i) p.TIM_A_Timer();
         }},
        {"close", " CODIGO S001036 -Form_Unload#", [](ABERTURA &p) { p.close(); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.saida);
        ABERTURA &p = painel();
        ASSERT_EQ(sessoesAbertas(), 1);
        definirGanchoComando([](Conexao &, const QString &sql) {
            if (sql.startsWith(QLatin1String("UPDATE KORVANDE_LOG"), Qt::CaseInsensitive))
                throw ErroBanco(QStringLiteral("falha de teste"));
        });
        dlg->limpar();
        EXPECT_THROW(c.sair(p), ProgramaEncerrado);
        definirGanchoComando({});
        ASSERT_EQ(dlg->textos().size(), 2);
        EXPECT_TRUE(dlg->textos()[0].contains(QString::fromLatin1(c.codigo))) << dlg->textos()[0].toStdString();
        EXPECT_EQ(sessoesAbertas(), 1);
        // The ended run's row, as the next login's release would.
        FECHAR_KORVANDE_LOG(QStringLiteral("KORVANDE"), cus);
        descarregarTelas();
    }
}

// The database server does not answer when the user leaves: the run ends
// all the same (the exit, the menu item and the automatic exit) or the
// window closes, with no box, and the session row stays open for the next
// login on this computer to close.
TEST_P(PainelRelogio, ServidorSemRespostaNaSaidaEncerraMesmoAssim) {
    struct Caso {
        const char *saida;
        bool encerra;
        std::function<void(ABERTURA &)> sair;
    };
    const Caso casos[] = {
        {"&Sair", true, [](ABERTURA &p) { p.botoes["BtSair"]->click(); }},
        {"&FIM", true, [](ABERTURA &p) { p.itens["Fim"]->trigger(); }},
        {"TIM_A", true,
         [](ABERTURA &p) {
             for (int i = 0; i < 5; ++i) p.TIM_A_Timer();
         }},
        {"close", false, [](ABERTURA &p) { p.close(); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.saida);
        ABERTURA &p = painel();
        ASSERT_EQ(sessoesAbertas(), 1);
        definirGanchoComando([](Conexao &, const QString &sql) {
            if (sql.startsWith(QLatin1String("UPDATE KORVANDE_LOG"), Qt::CaseInsensitive))
                throw ErroSemResposta(QStringLiteral("o servidor não responde"));
        });
        dlg->limpar();
        int codigo = -1;
        try {
            c.sair(p);
        } catch (const ProgramaEncerrado &e) {
            codigo = e.codigo;
        }
        definirGanchoComando({});
        EXPECT_EQ(codigo, c.encerra ? 0 : -1);
        EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
        EXPECT_EQ(sessoesAbertas(), 1);
        FECHAR_KORVANDE_LOG(QStringLiteral("KORVANDE"), cus);
        descarregarTelas();
    }
}

TEST_P(PainelRelogio, CalculadoraNaoFazNada) {
    ABERTURA &p = painel();
    dlg->limpar();
    p.botoes["BTCALCULADORA"]->click();
    // The menu item with no handler does nothing either.
    p.itens["MNU_CADCONSFINAL"]->trigger();
    EXPECT_TRUE(dlg->registros.isEmpty());
    EXPECT_EQ(sessoesAbertas(), 1);
}

KORV_NOS_DOIS_MOTORES(PainelRelogio);

}  // namespace
