// The login road, step by step.
#include "core/comandos_observados.h"
#include "core/sessao_log.h"
#include "support/grafia_nomes.h"
#include "login_fixture.h"
#include "session/login_abertura_senha.h"
#include "session/rcfi_log.h"
#include "session/senha_atualiza.h"

#include <QDir>
#include <QSqlQuery>
#include <QSqlRecord>
#include <stdexcept>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace korv;
using korv::teste::LoginTeste;

namespace {

// Drives the login screen from the typed user and password to the panel, through the checks on the
// way: access, computer, module version, open session and password age. Most tests seed rows, call
// entrar and read the outcome from the dialog texts, from painelAberto and from the tables. The
// panel is a stub that just counts its openings, so a count that stays the same means the login
// stopped earlier. A successful login closes the screen, and descarregarTelas clears what is left
// before the next round. This constant is the one text shared by the refusals of the access check.
const QString NEGADO = u"ACESSO NEGADO!!!!!!. CERTIFIQUE SE COM O SUPERVISOR O SEU ACESSO.  !"_s;

class Login : public LoginTeste {
protected:
    // Clears the recorded texts just before the click, so what a test reads afterwards belongs to
    // this attempt alone. The returned reference is good only while the login stays open, that is
    // after a refusal; a login that goes through destroys the screen.
    ABERTURA_SENHA &entrar(const QString &u, const QString &s) {
        ABERTURA_SENHA &t = tela<ABERTURA_SENHA>();
        t.TXTUSUARIO->setText(u);
        t.TXTSENHA->setText(s);
        dlg->limpar();
        t.BTOK_Click();
        return t;
    }
    // A screen closed with deleteLater exists until its deferred delete is delivered, so those
    // events are flushed first. The question goes through existe() because tela() is the call the
    // tests use to bring the screen up.
    bool loginAberto() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Global<ABERTURA_SENHA>::existe();
    }
};

TEST_P(Login, CamposVaziosSoPedemOPrimeiroQueFalta) {
    entrar("", "");
    EXPECT_EQ(dlg->textos(), QStringList{"POR FAVOR INFORME O USUARIO DE ACESSO AO SISTEMA KORVANDE"});
    // The same screen serves again after the first refusal; with the user filled in, the check
    // moves on to the password.
    entrar("JOAO", "");
    EXPECT_EQ(dlg->textos(), QStringList{"POR FAVOR INFORME A SENHA DE ACESSO AO SISTEMA KORVANDE"});
    EXPECT_TRUE(loginAberto());
    EXPECT_EQ(painelAberto, 0);
}

TEST_P(Login, TeclasDigitadasComoSaoEEnterNaSenhaEntra) {
    // A comma is a character the password screens store, so the login takes it.
    usuario("maria", "Segre,do9");
    ABERTURA_SENHA &t = tela<ABERTURA_SENHA>();
    t.show();
    dlg->limpar();
    // Enter in an empty user box does nothing.
    QTest::keyClick(t.TXTUSUARIO, Qt::Key_Return);
    EXPECT_TRUE(dlg->registros.isEmpty());
    QTest::keyClicks(t.TXTUSUARIO, "maria");
    // The full stop is dropped while typing and the comma is kept: "Se.gre,do9" becomes
    // "Segre,do9", nine characters and so nine asterisks.
    QTest::keyClicks(t.TXTSENHA, "Se.gre,do9");
    EXPECT_EQ(t.TXTUSUARIO->text(), "maria");
    EXPECT_EQ(t.TXTSENHA->text(), "Segre,do9");
    EXPECT_EQ(t.TXTSENHA->displayText(), "*********");
    QTest::keyClick(t.TXTSENHA, Qt::Key_Return);
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    EXPECT_EQ(painelAberto, 1);
}

TEST_P(Login, RecusasDoAcessoTemAMesmaMensagemEEsvaziamASenha) {
    const qint32 bloqueado = usuario("bloq", "abc123");
    // 858 is the blocked state; the fixture creates users with 856. The login itself sets 858 when
    // a password is past its term.
    sql("UPDATE SIS_SRS_USUARIO SET SPS = 858 WHERE CUS = ?", {bloqueado});
    const qint32 excluido = usuario("excl", "abc123");
    sql("UPDATE SIS_SRS_USUARIO SET SIT_REG = 'X' WHERE CUS = ?", {excluido});
    const qint32 semAcesso = usuario("semacesso", "abc123");
    sql("UPDATE SISINI_ACESSO SET SIT_REG = 'X' WHERE CUS = ?", {semAcesso});
    usuario("joao", "Segredo9");
    // Two cases use joao's real account, one with a wrong password and one with the right letters
    // in the wrong case. The other four have no such login, a blocked user, a removed user and a
    // removed access row. The user must not be able to tell these apart from the message.
    struct Caso {
        const char *u, *s;
    } casos[] = {{"ninguem", "abc123"}, {"joao", "errada"}, {"joao", "SEGREDO9"},
                 {"bloq", "abc123"},    {"excl", "abc123"}, {"semacesso", "abc123"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.u);
        ABERTURA_SENHA &t = entrar(c.u, c.s);
        ASSERT_EQ(dlg->textos(), QStringList{NEGADO});
        EXPECT_EQ(dlg->ultima()->icone, Icone::Exclamacao);
        EXPECT_EQ(dlg->ultima()->titulo, u"ATENÇÃO"_s);
        // The user code on the screen must go back to 0, so that a refused attempt leaves no
        // identity behind for a later step.
        EXPECT_EQ(t.LBLCUS, "0");
        EXPECT_TRUE(t.TXTSENHA->text().isEmpty());
        EXPECT_EQ(t.TXTUSUARIO->text(), QString::fromLatin1(c.u));
    }
    EXPECT_EQ(painelAberto, 0);
    EXPECT_EQ(USUARIO_ATUAL, 0);
}

TEST_P(Login, SenhaCertaComBrancosEntraNoPainelEFechaSessaoDeOutroComputador) {
    const qint32 cus = usuario("Maria", "Segredo9");
    sql("INSERT INTO KORVANDE_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, SIT_REG) VALUES (?, 1, 'OUTRO-PC', 'KORVANDE', 'E')",
        {cus});
    // The login name matches regardless of case ("maria" finds "Maria") and blanks around the
    // password are trimmed, though its letters must match exactly.
    entrar("maria", "  Segredo9 ");
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    EXPECT_EQ(painelAberto, 1);
    EXPECT_EQ(USUARIO_ATUAL, cus);
    EXPECT_FALSE(loginAberto());
    // The session on the other computer was closed rather than blocking the login. No new row
    // appears because the real panel, which would add one, is replaced by the stub.
    EXPECT_EQ(contar("KORVANDE_LOG", "SIT_REG = 'E'"), 0);
}

// A user code past 16 bits is the user's own all along the road: it never
// turns into another user's code (2 * 65536 + 1 would read as user 1).
TEST_P(Login, CodigoDeUsuarioAlemDe16BitsChegaInteiroAoPainel) {
    const qint32 cus = 2 * 65536 + 1;
    // The key is given explicitly, which usuario() cannot do because it takes the code the
    // database generates.
    sql("INSERT INTO SIS_SRS_USUARIO (CUS, NOME, SPS, DT_EM, SIT_REG) VALUES (?, 'GRANDE', 856, '2020-03-05', 'E')",
        {cus});
    sql("INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, P_SIS, DT_ATUA, SIT_REG) "
        "VALUES (?, 'grande', ?, 1, 'S', ?, 'E')",
        {cus, GERAR_HASH_SENHA(u"Segredo9"_s), QDate::currentDate().addDays(-31).toString("yyyy-MM-dd")});
    QString s = u"Segredo9"_s;
    // Checks the access routine alone first, so a cut code shows up here and not just somewhere
    // along the road.
    EXPECT_EQ(VALIDAR_ACESSO(u"grande"_s, s, 1), cus);
    entrar("grande", "Segredo9");
    EXPECT_EQ(painelAberto, 1);
    EXPECT_EQ(USUARIO_ATUAL, cus);
    ASSERT_TRUE(entregaLogin().has_value());
    EXPECT_EQ(entregaLogin()->cus, cus);
    descarregarTelas();
    // The expiry counts from this user's own password date (31 days old).
    seguranca("N", "S", 30);
    // With a term of 30 days, a password 31 days old blocks the user: the panel count stays at 1
    // and the state becomes 858. The first login passed with the same date because no security row
    // existed yet.
    entrar("grande", "Segredo9");
    EXPECT_EQ(painelAberto, 1);
    EXPECT_EQ(valor("SELECT SPS FROM SIS_SRS_USUARIO WHERE CUS = ?", {cus}).toInt(), 858);
    sql("DELETE FROM SISINI_ACESSO WHERE CUS = ?", {cus});
    sql("DELETE FROM SIS_SRS_USUARIO WHERE CUS = ?", {cus});
}

TEST_P(Login, SemDireitoAoPainelRecusaComTextoDoModulo) {
    const qint32 cus = usuario("ana", "abc123");
    // The password is still right, so the refusal comes from the module flag and carries the
    // module's own text instead of the general one.
    sql("UPDATE SISINI_ACESSO SET P_SIS = 'N' WHERE CUS = ?", {cus});
    entrar("ana", "abc123");
    EXPECT_EQ(dlg->textos(), QStringList{u" ACESSO NÃO PERMITIDO AO MODULO DE PAINEL DE CONTROLE-VERIFIQUE O SEU "
                                         u"MODELO DE ACESSO COM O SUPERVISOR DO SISTEMA"_s});
    EXPECT_EQ(painelAberto, 0);
}

TEST_P(Login, ChecagemDoComputador) {
    const qint32 cus = usuario("ana", "abc123");
    const QString naoLocalizado =
        u"Este Computador Não Foi Localizado ,Pelo Sistema ,Verifique Com o Supervisor Do Sistema O Acesso Deste "
        u"PC,CADADSTRO NÃO LOCALIZADO"_s;
    // Check off: an unregistered computer does not matter.
    entrar("ana", "abc123");
    EXPECT_EQ(painelAberto, 1);
    descarregarTelas();

    // Turns on the computer check and leaves password expiry off, so that the steps below can stop
    // only at the computer.
    seguranca("S", "N", 0);
    // On: an unregistered computer is refused.
    ABERTURA_SENHA &t = entrar("ana", "abc123");
    EXPECT_EQ(dlg->textos(), QStringList{naoLocalizado});
    EXPECT_TRUE(t.TXTSENHA->text().isEmpty());
    EXPECT_EQ(painelAberto, 1);

    // Blocked computer: refused as well.
    const qint32 bloqueado = computador("PC-TESTE", 0, "X");
    entrar("ana", "abc123");
    EXPECT_EQ(dlg->textos(), QStringList{naoLocalizado});
    // Removed so that the computer's name has a single row when the live one is added next.
    sql("DELETE FROM KORVANDE_COMPUTADOR WHERE cCUDRU = ?", {bloqueado});

    // Reserved to users: every listed user is compared.
    const qint32 pc = computador("PC-TESTE", 1);
    entrar("ana", "abc123");
    // An empty list admits nobody, and this refusal alone comes without a message; the panel count
    // has to stay at 1.
    EXPECT_TRUE(dlg->textos().isEmpty()) << "lista vazia recusa sem mensagem";
    EXPECT_EQ(painelAberto, 1);
    sql("INSERT INTO KORVANDE_COMPUTADOR_PERMISSAO_USUARIO (cCUDRU, CUS) VALUES (?, ?)", {pc, cus + 100});
    entrar("ana", "abc123");
    EXPECT_EQ(dlg->textos(),
              QStringList{u"POR MOTIVO DE SEGURANCA - CTRL PC - O SEU USUARIO , -USUARIO- NÃO ESTA HABILITADO A USAR "
                          u"ESTE PC ,VERIFIQUE A SUA CONFIGURAÇÃO DE SEGURANÇA PARA PODER ACESSAR ESTE PC"_s});
    // The first listed user still does not match. The login passes because one match anywhere in
    // the list is enough.
    sql("INSERT INTO KORVANDE_COMPUTADOR_PERMISSAO_USUARIO (cCUDRU, CUS) VALUES (?, ?)", {pc, cus});
    entrar("ana", "abc123");
    EXPECT_EQ(painelAberto, 2);
    descarregarTelas();

    // Reserved to sectors: a user who is not an employee has sector 0.
    sql("UPDATE KORVANDE_COMPUTADOR SET IDtCUDRU = 3 WHERE cCUDRU = ?", {pc});
    sql("INSERT INTO KORVANDE_COMPUTADOR_PERMISSAO_DEPTO_SETOR (cCUDRU, SETOR) VALUES (?, 7)", {pc});
    // Sector 0 is not in the list, which holds only 7, so the user is refused until the employee
    // link below gives him a sector.
    entrar("ana", "abc123");
    EXPECT_TRUE(dlg->textos().value(0).contains("SETOR DO USUARIO"));
    // The sector is reached in two steps: the user row leads to employee 55, and the employee's
    // row leads to sector 7. Both rows are needed.
    sql("UPDATE SIS_SRS_USUARIO SET IDtRS = 3, cRS = 55 WHERE CUS = ?", {cus});
    sql("INSERT INTO SIS_RS_FUNCIONARIO_SETOR (cRS, SETOR, SIT_REG) VALUES (55, 7, 'E')");
    entrar("ana", "abc123");
    EXPECT_EQ(painelAberto, 3);
    descarregarTelas();

    // Reserved to departments: the department of the user's sector.
    sql("UPDATE KORVANDE_COMPUTADOR SET IDtCUDRU = 2 WHERE cCUDRU = ?", {pc});
    sql("INSERT INTO KORVANDE_COMPUTADOR_PERMISSAO_DEPTO (cCUDRU, DOE) VALUES (?, 3)", {pc});
    // The user already has sector 7, but nothing ties that sector to a department yet, so
    // department 3 cannot match. The row added below supplies the link.
    entrar("ana", "abc123");
    EXPECT_EQ(dlg->textos(),
              QStringList{u"POR MOTIVO DE SEGURANCA - CTRL PC - O SEU USUARIO , DEPTO DO USUARIO NÃO ESTA HABILITADO A "
                          u"USAR ESTE PC ,VERIFIQUE A SUA CONFIGURAÇÃO DE SEGURANÇA PARA PODER ACESSAR ESTE PC"_s});
    sql("INSERT INTO sis_rs_empresa_diretoria_depto_setor (SETOR, DOE, SIT_REG) VALUES (7, 3, 'E')");
    entrar("ana", "abc123");
    EXPECT_EQ(painelAberto, 4);
    descarregarTelas();

    // Use kind 4: no restriction.
    sql("UPDATE KORVANDE_COMPUTADOR SET IDtCUDRU = 4 WHERE cCUDRU = ?", {pc});
    // Takes the employee link away again, so that neither sector nor department could admit the
    // user and the pass is due to kind 4 alone.
    sql("UPDATE SIS_SRS_USUARIO SET IDtRS = NULL, cRS = NULL WHERE CUS = ?", {cus});
    entrar("ana", "abc123");
    EXPECT_EQ(painelAberto, 5);
}

// The screen's computer code is the code field lookup's of the computer's
// name: a computer row in any state, the live one first.
TEST_P(Login, CodigoDoComputadorPeloNomeEmQualquerSituacao) {
    EXPECT_EQ(tela<ABERTURA_SENHA>().LBLcCUDRU, "0");
    // The screen has to be unloaded before each new lookup; otherwise tela would hand back the
    // open one with its old code.
    descarregarTelas();
    const qint32 removido = computador("PC-TESTE", 4, "X");
    EXPECT_EQ(tela<ABERTURA_SENHA>().LBLcCUDRU, QString::number(removido));
    descarregarTelas();
    // Has a higher key than the removed row of the same name, which stays in the table, so both
    // candidates are present when the live one is chosen.
    const qint32 vivo = computador("PC-TESTE", 4);
    EXPECT_EQ(tela<ABERTURA_SENHA>().LBLcCUDRU, QString::number(vivo));
}

TEST_P(Login, VersaoIgualOuMaisAntigaNoBancoSegueONovaAtualiza) {
    const qint32 cus = usuario("ana", "abc123");
    entrar("ana", "abc123");
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(painelAberto, 1);
    descarregarTelas();

    // The database knows an older program: its row rises, with history.
    versaoModulo(18, 5, 2);
    entrar("ana", "abc123");
    EXPECT_EQ(dlg->textos(), QStringList{u"SISTEMA FOI ATUALIZADO A SUA VERSAO NO BANCO DE DADOS - KORVANDE18 Versão "
                                         u"Anterior >> 18.5.2 Nova Versao 18.5.3"_s});
    EXPECT_EQ(painelAberto, 2);
    EXPECT_EQ(valor("SELECT REV FROM korvande18_modulo_atversao WHERE CMS = 1 AND SIT_REG = 'E'").toInt(), 3);
    // The raise also records who caused it: the code of the user who was logging in.
    EXPECT_EQ(valor("SELECT CF_ATUA FROM korvande18_modulo_atversao WHERE CMS = 1").toInt(), cus);
    EXPECT_EQ(contar("korvande18_modulo_atversao_atualizacao", "MENOR = 5 AND REV = 3"), 1);
    descarregarTelas();

    // Another major version, even an older one, is never raised to: the
    // update road runs, and without a source the user is told and goes on.
    versaoModulo(17, 9, 9);
    entrar("ana", "abc123");
    ASSERT_EQ(dlg->textos().size(), 2);
    EXPECT_TRUE(dlg->textos()[0].startsWith("O Sistema Korvande Tem Novidades"));
    // The row keeps 17.9.9. Compared by number alone, 18.5.3 would be higher and would have raised
    // it.
    EXPECT_EQ(versaoDoModulo(1).texto(), "17.9.9");
    EXPECT_EQ(painelAberto, 3);
    descarregarTelas();

    // Newer: the update runs; without a source the user is told and goes on.
    versaoModulo(18, 6, 0);
    entrar("ana", "abc123");
    ASSERT_EQ(dlg->textos().size(), 2);
    EXPECT_TRUE(dlg->textos()[0].startsWith("O Sistema Korvande Tem Novidades"));
    EXPECT_TRUE(dlg->textos()[1].startsWith(u"NÃO FOI POSSIVEL ATUALIZAR"_s));
    EXPECT_EQ(painelAberto, 4);
    // A computer is recorded as updated only after a copy has succeeded, and here nothing was
    // copied.
    EXPECT_EQ(contar("korvande_computador_atversao"), 0);
}

TEST_P(Login, AtualizacaoCopiaSoDaPastaDeAtualizacaoEEncerra) {
    usuario("ana", "abc123");
    QTemporaryDir d;
    const QString origem = d.filePath("ATUALIZA"), destino = d.filePath("NOVO");
    QDir().mkpath(origem);
    // Two files, to show that the program is copied and the text file beside it is not. Each QFile
    // closes at the end of its pass, which writes its content out.
    for (const char *n : {"KORVANDE18.exe", "LEIAME.txt"}) {
        QFile f(QDir(origem).filePath(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("novo");
    }
    // A destination and folder of the row are never used as they stand.
    QDir().mkpath(d.filePath("fora"));
    QFile fora(d.filePath("fora/KORVANDE18.exe"));
    ASSERT_TRUE(fora.open(QIODevice::WriteOnly));
    fora.write("fora");
    fora.close();
    setPastasAtualizacao(origem, destino);
    // The row points at the decoy folder and at another destination. The contents differ, "novo"
    // against "fora", so the copied file itself tells which folder it came from.
    sql("INSERT INTO korvande18_atversao (ORIGEM, DESTINO, TipoAT, SIT_REG) VALUES (?, ?, 'LOCAL', 'E')",
        {d.filePath("fora/*.exe"), d.filePath("alvo")});
    versaoModulo(18, 6, 1);
    ABERTURA_SENHA &t = tela<ABERTURA_SENHA>();
    t.TXTUSUARIO->setText("ana");
    t.TXTSENHA->setText("abc123");
    // A successful copy ends the program from inside the click, so the panel is not reached and
    // the count below stays at 0.
    EXPECT_THROW(t.BTOK_Click(), ProgramaEncerrado);
    QFile novo(QDir(destino).filePath("KORVANDE18.exe"));
    ASSERT_TRUE(novo.open(QIODevice::ReadOnly));
    EXPECT_EQ(novo.readAll(), "novo");
    EXPECT_FALSE(QFile::exists(QDir(destino).filePath("LEIAME.txt")));
    EXPECT_FALSE(QDir(d.filePath("alvo")).exists());
    // The recorded version is the one the database asked for, 18.6.1, not the 18.5.3 of the
    // running program.
    EXPECT_EQ(contar("korvande_computador_atversao", "MAIOR = 18 AND MENOR = 6 AND REV = 1"), 1);
    EXPECT_EQ(painelAberto, 0);
}

TEST_P(Login, SessaoAbertaNoMesmoComputadorLevaALiberacao) {
    const qint32 cus = usuario("ana", "abc123", "ANA");
    const qint32 outro = usuario("beto", "abc123", "BETO");
    // Another user's open session on this computer does not block.
    sql("INSERT INTO KORVANDE_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, SIT_REG) VALUES (?, 1, 'PC-TESTE', 'KORVANDE', 'E')",
        {outro});
    sql("INSERT INTO KORVANDE_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, SIT_REG) VALUES (?, 1, 'PC-TESTE', 'KORVANDE', 'E')",
        {cus});
    entrar("ana", "abc123");
    ASSERT_EQ(dlg->textos().size(), 1);
    EXPECT_TRUE(dlg->textos()[0].startsWith(u"POR MOTIVO DE SEGURANÇA SEU ACESSO AO SISTEMA  FOI BLOQUEADO"_s));
    EXPECT_TRUE(dlg->textos()[0].contains(u"->>>>> PC-TESTE >>>>>"_s));
    // The password was accepted before the block, so the user is already known; the release screen
    // gets his code and the module from there.
    EXPECT_EQ(USUARIO_ATUAL, cus);
    EXPECT_EQ(painelAberto, 0);
    EXPECT_FALSE(loginAberto());
    // Must stop the test when the screen is missing, because the next lines dereference the
    // pointer se_existe returns.
    ASSERT_TRUE(Global<SIS_FRMRCFI_LOG>::existe());
    EXPECT_EQ(Global<SIS_FRMRCFI_LOG>::se_existe()->LBLCUS, QString::number(cus));
    EXPECT_EQ(Global<SIS_FRMRCFI_LOG>::se_existe()->LBLCMS, "1");
    EXPECT_EQ(dlg->registros.last().tipo, "show");
    // Being blocked closes nothing: both rows stay open until the release screen has done its
    // work.
    EXPECT_EQ(contar("KORVANDE_LOG", "SIT_REG = 'E'"), 2);
}

// The row an earlier run on this computer left open (a power cut, or the
// database down when it ended) blocks the user's next login here as a run
// still going on does: the message, then the release screen, which closes
// it once the user has told what happened; the rows of other users stay.
TEST_P(Login, SessaoDeixadaAbertaPorExecucaoAnteriorLevaALiberacao) {
    const qint32 cus = usuario("ana", "abc123", "ANA");
    const qint32 outro = usuario("beto", "abc123", "BETO");
    sql("INSERT INTO KORVANDE_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, SIT_REG) VALUES (?, 1, 'PC-TESTE', 'KORVANDE', 'E')",
        {outro});
    sql("INSERT INTO KORVANDE_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, SIT_REG) VALUES (?, 1, 'PC-TESTE', 'KORVANDE', 'E')",
        {cus});
    // The highest key is ana's row, since hers was inserted last.
    const qint64 antiga = valor("SELECT MAX(NR_LOG) FROM KORVANDE_LOG").toLongLong();
    entrar("ana", "abc123");
    ASSERT_EQ(dlg->textos().size(), 1);
    EXPECT_TRUE(dlg->textos()[0].startsWith(u"POR MOTIVO DE SEGURANÇA SEU ACESSO AO SISTEMA  FOI BLOQUEADO"_s));
    EXPECT_EQ(painelAberto, 0);
    EXPECT_TRUE(Global<SIS_FRMRCFI_LOG>::existe());
    EXPECT_EQ(valor("SELECT SIT_REG FROM KORVANDE_LOG WHERE NR_LOG = ?", {antiga}).toString(), "E");
    EXPECT_EQ(contar("KORVANDE_LOG", "CUS = ? AND SIT_REG = 'E'", {outro}), 1);
    EXPECT_EQ(contar("KORVANDE_LOG"), 2);
}

TEST_P(Login, ValidadeDaSenhaNosLimitesDoPrazo) {
    const qint32 cus = usuario("ana", "abc123");
    // With a term of 30 days the ages below give: 27 days, no question; 28 and 29, a question with
    // 2 and 1 days left; 30, a change without asking; 31, blocked. The days left are the term
    // minus the age.
    seguranca("N", "S", 30);
    auto idade = [&](int dias) {
        sql("UPDATE SISINI_ACESSO SET DT_ATUA = ? WHERE CUS = ?",
            {QDate::currentDate().addDays(-dias).toString("yyyy-MM-dd"), cus});
    };
    const QString pergunta = u"FALTA MENOS DE %1 DIAS PARA SUA SENHA VENCER ,DESEJA ATUALIZAR A SENHA AGORA  ?"_s;
    int troca = 0;
    // Stays registered for the rest of the test and counts how often the change screen opens. It
    // returns 0, as if the user had left without changing the password.
    dlg->aoAbrir("SIS_FRMATUALIZA_SENHA", [&](QDialog *) {
        ++troca;
        EXPECT_EQ(TELA_CHAMADORA, "ATUALIZAR SENHA");
        return 0;
    });

    idade(27);
    entrar("ana", "abc123");
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(painelAberto, 1);
    descarregarTelas();

    idade(28);
    // Queued before entrar, since the question is asked inside the click. Saying no goes on to the
    // panel.
    dlg->responder(Resposta::Nao);
    entrar("ana", "abc123");
    EXPECT_EQ(dlg->textos(), QStringList{pergunta.arg(2)});
    EXPECT_EQ(dlg->ultima()->titulo, u"ATENÇÃO !"_s);
    EXPECT_EQ(dlg->ultima()->botoes, Botoes::SimNao);
    EXPECT_EQ(painelAberto, 2);
    descarregarTelas();

    idade(29);
    // Saying yes opens the change screen, and because it is left without a change the panel count
    // stays at 2.
    dlg->responder(Resposta::Sim);
    entrar("ana", "abc123");
    EXPECT_EQ(dlg->textos(), QStringList{pergunta.arg(1)});
    EXPECT_EQ(troca, 1);
    EXPECT_EQ(painelAberto, 2);
    descarregarTelas();

    idade(30);
    entrar("ana", "abc123");
    EXPECT_TRUE(dlg->textos().isEmpty());
    // On the last day the change screen opens without the question, which is why the texts are
    // empty while the count goes up.
    EXPECT_EQ(troca, 2);
    descarregarTelas();

    // Past the term the user is blocked with no message, and the login stays
    // as it was: the user name and the password in their boxes.
    idade(31);
    ABERTURA_SENHA &t = entrar("ana", "abc123");
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    EXPECT_EQ(valor("SELECT SPS FROM SIS_SRS_USUARIO WHERE CUS = ?", {cus}).toInt(), 858);
    EXPECT_TRUE(loginAberto());
    EXPECT_EQ(t.TXTUSUARIO->text(), "ana");
    EXPECT_EQ(t.TXTSENHA->text(), "abc123");
    EXPECT_EQ(painelAberto, 2);
    // Blocked now: the next attempt is refused at the access check.
    entrar("ana", "abc123");
    EXPECT_EQ(dlg->textos(), QStringList{NEGADO});
}

TEST_P(Login, PrazoVazioMandaTrocarQuemTrocouHoje) {
    const qint32 cus = usuario("ana", "abc123");
    // An empty term counts as 0 days. A password changed today has age 0 and so stands on its last
    // day, which forces a change; one from yesterday is already past the term and blocks the user.
    seguranca("N", "S", QVariant());
    int troca = 0;
    // Returns 1 here where the other test returns 0, and the panel still does not open: the count
    // at the end is 0.
    dlg->aoAbrir("SIS_FRMATUALIZA_SENHA", [&](QDialog *) { return ++troca; });
    entrar("ana", "abc123");
    EXPECT_EQ(troca, 1);
    descarregarTelas();
    sql("UPDATE SISINI_ACESSO SET DT_ATUA = ? WHERE CUS = ?",
        {QDate::currentDate().addDays(-1).toString("yyyy-MM-dd"), cus});
    entrar("ana", "abc123");
    EXPECT_EQ(valor("SELECT SPS FROM SIS_SRS_USUARIO WHERE CUS = ?", {cus}).toInt(), 858);
    EXPECT_EQ(painelAberto, 0);
}


TEST_P(Login, VersaoComparadaPorNumeroEmCadaParte) {
    const qint32 cus = usuario("ana", "abc123");
    // The result has three values: ATUALIZADO-OK when equal, ATUALIZAR when the program is newer
    // within the same major, SIM when the program itself needs an update. The last two cases catch
    // a comparison as text, which would put 10 before 9: program 18.9.0 against 18.10.0 must give
    // SIM, and 18.10.0 against 18.9.9 must give ATUALIZAR.
    struct Caso {
        int prog[3], banco[3];
        const char *resultado;
    } casos[] = {
        {{18, 5, 3}, {18, 5, 3}, "ATUALIZADO-OK"}, {{18, 5, 3}, {18, 5, 2}, "ATUALIZAR"},
        {{18, 5, 3}, {18, 4, 9}, "ATUALIZAR"},     {{18, 5, 3}, {17, 9, 9}, "SIM"},
        {{18, 5, 3}, {18, 5, 4}, "SIM"},           {{18, 5, 3}, {18, 6, 0}, "SIM"},
        {{18, 5, 3}, {19, 0, 0}, "SIM"},           {{18, 9, 0}, {18, 10, 0}, "SIM"},
        {{18, 10, 0}, {18, 9, 9}, "ATUALIZAR"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1.%2.%3 x %4.%5.%6")
                         .arg(c.prog[0]).arg(c.prog[1]).arg(c.prog[2])
                         .arg(c.banco[0]).arg(c.banco[1]).arg(c.banco[2]).toStdString());
        setVersaoPrograma({c.prog[0], c.prog[1], c.prog[2]});
        versaoModulo(c.banco[0], c.banco[1], c.banco[2]);
        dlg->limpar();
        EXPECT_EQ(VERIFICAR_VERSAO_MODULO("1", cus), QString::fromLatin1(c.resultado));
        const bool subiu = QString::fromLatin1(c.resultado) == "ATUALIZAR";
        // Only a raise tells the user something at this point; the SIM result is silent here, and
        // its messages belong to the login that acts on it.
        EXPECT_EQ(dlg->textos().size(), subiu ? 1 : 0);
        // Only a newer program of the same major raises the row; a newer row,
        // or one of another major, is left as it is.
        const Versao v = versaoDoModulo(1);
        const int *esperado = subiu ? c.prog : c.banco;
        EXPECT_EQ(v.texto(), QStringLiteral("%1.%2.%3").arg(esperado[0]).arg(esperado[1]).arg(esperado[2]));
    }
    // A module without a version row learns this program's version.
    setVersaoPrograma({18, 5, 3});
    dlg->limpar();
    // Without a row the previous version reads as 0.0.0. Its major differs from 18, yet the result
    // is ATUALIZAR and not SIM, so a missing row is a case of its own.
    EXPECT_EQ(VERIFICAR_VERSAO_MODULO("41", cus), "ATUALIZAR");
    EXPECT_EQ(dlg->textos(), QStringList{u"SISTEMA FOI ATUALIZADO A SUA VERSAO NO BANCO DE DADOS - KORVANDE18 Versão "
                                         u"Anterior >> 0.0.0 Nova Versao 18.5.3"_s});
    EXPECT_EQ(contar("korvande18_modulo_atversao", "CMS = 41 AND MAIOR = 18 AND MENOR = 5 AND REV = 3 AND SIT_REG = 'E'"),
              1);
    // The first call stored the row, so the same question now finds equal versions.
    EXPECT_EQ(VERIFICAR_VERSAO_MODULO("41", cus), "ATUALIZADO-OK");
}

// Another station raises or removes the module's version row between this
// login's reading of it and its raise: the raise is decided again from what
// is stored then, so a newer version is never brought down.
TEST_P(Login, VersaoMudadaPorOutraEstacaoAntesDaSubidaEDecididaDeNovo) {
    const qint32 cus = usuario("ana", "abc123");
    struct Caso {
        const char *outraEstacao;
        const char *resultado;
        const char *versaoFinal;
        int historico;
    } casos[] = {
        {"UPDATE korvande18_modulo_atversao SET MENOR = 6, REV = 0 WHERE CMS = 1", "SIM", "18.6.0", 0},
        {"DELETE FROM korvande18_modulo_atversao WHERE CMS = 1", "ATUALIZAR", "18.5.3", 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.outraEstacao);
        sql("DELETE FROM korvande18_modulo_atversao_atualizacao");
        sql("DELETE FROM korvande18_modulo_atversao");
        // Tells versaoModulo to insert a new row. With the old key it would update a row that was
        // just deleted, and the module would have no version.
        nrVersao = 0;
        versaoModulo(18, 5, 2);
        dlg->limpar();
        // Lets the hook act once. It is set before the other station's command runs, because that
        // command can start with the same text and would otherwise set the hook off again; it also
        // leaves the routine's own second attempt alone.
        bool feito = false;
        // Steps in between the read of 18.5.2 and the raise to 18.5.3. In the first case the row
        // has become 18.6.0 and the new decision is SIM, without history or message. In the second
        // the row is gone, so it is created with 18.5.3 and one history row. The hook holds
        // references to locals of this pass and must not be used after it.
        observarComandos([&](const Conexao &, const QString &texto) {
            if (feito || !texto.startsWith(u"UPDATE korvande18_modulo_atversao SET"_s)) return;
            feito = true;
            sql(QString::fromLatin1(c.outraEstacao));
        });
        const QString r = VERIFICAR_VERSAO_MODULO("1", cus);
        teste::verificarGrafiaDosComandos();
        // Without this the test could pass with no interference at all, for instance if the text
        // of the raise command changed and the prefix no longer matched.
        EXPECT_TRUE(feito);
        EXPECT_EQ(r, QString::fromLatin1(c.resultado));
        EXPECT_EQ(versaoDoModulo(1).texto(), QString::fromLatin1(c.versaoFinal));
        EXPECT_EQ(contar("korvande18_modulo_atversao", "CMS = 1 AND SIT_REG = 'E'"), 1);
        EXPECT_EQ(contar("korvande18_modulo_atversao_atualizacao"), c.historico);
        EXPECT_EQ(dlg->textos().size(), c.historico);
    }
}

TEST_P(Login, TiposDeOrigemDaAtualizacao) {
    usuario("ana", "abc123");
    QTemporaryDir d;
    const QString origem = d.filePath("ATUALIZA"), destino = d.filePath("NOVO");
    QDir().mkpath(origem);
    QFile f(QDir(origem).filePath("KORVANDE18.exe"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("novo");
    f.close();
    setPastasAtualizacao(origem, destino);
    // Gives the FTP kind a server entry to work with, so its case gets past a missing
    // configuration and fails at the transfer.
    sql("INSERT INTO CONFDRU_ARQUIVO_ACESSO (cRSS, DOMINIO, USUARIO, LOCAL_VERSAO, SIT_REG) "
        "VALUES (?, 'ftp.exemplo', 'atualiza', '/versao', 'E')",
        {cRSS});
    versaoModulo(18, 6, 0);
    // A transfer source that fetches nothing, or an unknown kind: the user is
    // told and the login goes on with this program.
    int painel = 0;
    for (const char *tipo : {"FTP", "DISQUETE"}) {
        SCOPED_TRACE(tipo);
        sql("DELETE FROM korvande18_atversao");
        sql("INSERT INTO korvande18_atversao (ORIGEM, DESTINO, TipoAT, SIT_REG) VALUES ('*.exe', '', ?, 'E')",
            {QString::fromLatin1(tipo)});
        entrar("ana", "abc123");
        ASSERT_EQ(dlg->textos().size(), 2);
        EXPECT_TRUE(dlg->textos()[1].startsWith(u"NÃO FOI POSSIVEL ATUALIZAR"_s));
        // Both kinds must let the login through, so the panel count rises by one on each pass.
        EXPECT_EQ(painelAberto, ++painel);
        // A failed update must not even create the destination folder.
        EXPECT_FALSE(QDir(destino).exists());
        descarregarTelas();
    }
    // The local network kinds take every program of the update folder,
    // whatever the row names.
    sql("DELETE FROM korvande18_atversao");
    // Source and destination of the row are paths that must not be touched; the file has to arrive
    // in the folder given to setPastasAtualizacao.
    sql("INSERT INTO korvande18_atversao (ORIGEM, DESTINO, TipoAT, SIT_REG) VALUES ('/etc/*', '/tmp', 'REDE LOCAL', "
        "'E')");
    ABERTURA_SENHA &t = tela<ABERTURA_SENHA>();
    t.TXTUSUARIO->setText("ana");
    t.TXTSENHA->setText("abc123");
    EXPECT_THROW(t.BTOK_Click(), ProgramaEncerrado);
    EXPECT_TRUE(QFile::exists(QDir(destino).filePath("KORVANDE18.exe")));
    EXPECT_EQ(contar("korvande_computador_atversao", "MAIOR = 18 AND MENOR = 6 AND REV = 0"), 1);
}

TEST_P(Login, NenhumaSenhaOuHashNoRegistroDeErroNemNasMensagens) {
    // An unusual text, so that finding it in a message or column can only mean that the password
    // leaked.
    const QString senha = u"Sigilo#77"_s;
    const qint32 cus = usuario("ana", senha);
    const QString hash = valor("SELECT ACESSO FROM SISINI_ACESSO WHERE CUS = ?", {cus}).toString();
    // The hand-over fails after the password was accepted.
    registrarTela(QStringLiteral("ABERTURA"), [] { throw std::runtime_error("falha ao abrir"); });
    ABERTURA_SENHA &t = tela<ABERTURA_SENHA>();
    t.TXTUSUARIO->setText("ana");
    t.TXTSENHA->setText(senha);
    // The runtime_error of the stub does not come out as such: the click catches it, logs it under
    // S130003 with the user's code and ends the program.
    EXPECT_THROW(t.BTOK_Click(), ProgramaEncerrado);
    ASSERT_EQ(contar("KORVANDE_ERRO", "COD_ERRO = 'S130003'"), 1);
    EXPECT_EQ(valor("SELECT CUS FROM KORVANDE_ERRO WHERE COD_ERRO = 'S130003'").toInt(), cus);
    QStringList vistos = dlg->textos();
    for (const char *tabela : {"KORVANDE_ERRO", "KORVANDE_ERRO_RELDETALHE"}) {
        // Reads whole rows instead of chosen columns, so a column added later is searched too.
        QSqlQuery q = sql(QStringLiteral("SELECT * FROM %1").arg(QString::fromLatin1(tabela)));
        while (q.next())
            for (int i = 0; i < q.record().count(); ++i) vistos << q.value(i).toString();
    }
    // These globals hold the last SQL text and the place of the error, where a bound or pasted
    // password could remain after the tables are written.
    vistos << TEXTO_SQL << ROTINA_ERRO << LOCAL_ERRO;
    ASSERT_FALSE(vistos.isEmpty());
    for (const QString &v : vistos) {
        EXPECT_FALSE(v.contains(senha)) << v.toStdString();
        EXPECT_FALSE(v.contains(hash)) << v.toStdString();
        // Catches any hash of this format, not just the one stored for ana, such as one computed
        // again during the login.
        EXPECT_FALSE(v.contains(u"$argon2"_s)) << v.toStdString();
    }
}

}  // namespace

KORV_NOS_DOIS_MOTORES(Login);
