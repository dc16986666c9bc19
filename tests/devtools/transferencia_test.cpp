// The file transfer page against a small FTP responder on 127.0.0.1.
#include "console_fixture.h"
#include "devtools/login_ftp.h"
#include "devtools/pagina_ftp.h"
#include "platform/area_trabalho.h"
#include "servidor_ftp.h"
#include "ui/kit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <functional>

using namespace korv;
using devtools::PaginaFtp;

namespace {

class Transferencia : public teste::ConsoleTeste {
protected:
    PaginaFtp &pagina(SIS_FRMAJUDA_PROGRAMADOR &t) { return *t.ftp(); }
    void entrarNoServidor(PaginaFtp &p, bool lembrar = false) {
        p.TXTDOMINIO->setText(QStringLiteral("ftp://127.0.0.1:%1").arg(servidor.porta));
        p.TXTUSUARIO->setText("dev");
        p.TXTSENHA->setText("Segredo1");
        p.CHKLEMBRAR_SENHA->setChecked(lembrar);
        p.BTCONECTAR->click();
        ASSERT_TRUE(p.cliente.aguardar());
    }
    static void selecionar(QListWidget *l, const QString &nome) {
        const auto itens = l->findItems(nome, Qt::MatchExactly);
        ASSERT_EQ(itens.size(), 1) << nome.toStdString();
        l->setCurrentItem(itens.first());
    }
    teste::ServidorFtp servidor;
};

TEST_P(Transferencia, EntraCriaPastaEnviaBaixaRenomeiaEApaga) {
    servidor.colocar("leia.txt", "conteudo remoto");
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    PaginaFtp &p = pagina(t);
    dlg->limpar();
    // Nothing goes to a server before the login.
    p.BTCRIAPASTA->click();
    EXPECT_EQ(p.LBLSTATUS->text(), "Status : Nao Conectado");
    EXPECT_TRUE(dlg->registros.isEmpty());

    entrarNoServidor(p);
    EXPECT_FALSE(p.cliente.url().isEmpty());
    EXPECT_TRUE(p.cliente.ultimoErro().isEmpty()) << p.cliente.ultimoErro().toStdString();
    ASSERT_EQ(p.LSTREMOTO->count(), 1);
    EXPECT_TRUE(p.LBLSTATUS->text().startsWith(u"Status : Você esta Conectado."_s));

    dlg->digitar("  NOVA PASTA ");
    p.BTCRIAPASTA->click();
    ASSERT_TRUE(p.cliente.aguardar());
    EXPECT_EQ(servidor.pastas(), QList<QByteArray>{"NOVA PASTA"});
    EXPECT_TRUE(p.LBLSTATUS->text().endsWith("Nova Pasta criada com sucesso"));

    QTemporaryDir local;
    QFile f(local.filePath("envio.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("conteudo local");
    f.close();
    p.LOCAL.irPara(local.path());
    selecionar(p.LOCAL.arquivos, "envio.txt");
    p.BTUPLOAD->click();
    ASSERT_TRUE(p.cliente.aguardar());
    EXPECT_EQ(servidor.arquivos().value("envio.txt"), "conteudo local");
    EXPECT_EQ(p.LSTREMOTO->count(), 2);

    selecionar(p.LSTREMOTO, "leia.txt");
    p.BTDOWNLOAD->click();
    ASSERT_TRUE(p.cliente.aguardar());
    // The download folder is "KORVANDE FTP" in the user's documents, and the
    // message names it.
    const QString pasta = QDir(pastaDocumentos()).filePath(QStringLiteral("KORVANDE FTP"));
    EXPECT_EQ(PaginaFtp::pastaDownload(), pasta);
    EXPECT_EQ(p.MENSAGEM_FTP, u"Baixado com sucesso @ ("_s + QDir::toNativeSeparators(pasta + u'/') + u')');
    QFile baixado(QDir(PaginaFtp::pastaDownload()).filePath("leia.txt"));
    ASSERT_TRUE(baixado.open(QIODevice::ReadOnly));
    EXPECT_EQ(baixado.readAll(), "conteudo remoto");
    // Again: the file is there, nothing is fetched.
    const qsizetype pedidos = servidor.comandos().size();
    selecionar(p.LSTREMOTO, "leia.txt");
    p.BTDOWNLOAD->click();
    EXPECT_EQ(p.LBLSTATUS->text(), "Status : Arquivo leia.txt Ja existe");
    EXPECT_EQ(servidor.comandos().size(), pedidos);

    selecionar(p.LSTREMOTO, "leia.txt");
    dlg->digitar("lido.txt");
    p.BTRENOMEAR->click();
    ASSERT_TRUE(p.cliente.aguardar());
    EXPECT_TRUE(servidor.arquivos().contains("lido.txt"));
    EXPECT_FALSE(servidor.arquivos().contains("leia.txt"));

    selecionar(p.LSTREMOTO, "lido.txt");
    p.BTDELETARARQUIVO->click();
    ASSERT_TRUE(p.cliente.aguardar());
    EXPECT_EQ(servidor.arquivos().keys(), QList<QByteArray>{"envio.txt"});
    EXPECT_TRUE(p.LBLSTATUS->text().endsWith("Deletado com sucesso"));
}

TEST_P(Transferencia, RecusasEONomeRemotoCortadoNaPastaDeDownload) {
    servidor.colocar("pasta/sub/relatorio.txt", "um");
    servidor.colocar("../fora.txt", "dois");
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    PaginaFtp &p = pagina(t);
    entrarNoServidor(p);

    // A name with a line break never reaches the server.
    dlg->digitar("X\r\nDELE pasta/sub/relatorio.txt");
    p.BTCRIAPASTA->click();
    p.cliente.aguardar();
    EXPECT_TRUE(servidor.pastas().isEmpty());
    EXPECT_EQ(servidor.arquivos().size(), 2);
    EXPECT_TRUE(p.LBLSTATUS->text().contains("(icError)"));
    // The refused operation leaves no success message behind for the next
    // completion to show.
    p.MOSTRAR_ESTADO_FTP(12);
    EXPECT_FALSE(p.LBLSTATUS->text().contains("criada")) << p.LBLSTATUS->text().toStdString();

    // An empty answer and a missing selection.
    dlg->digitar("");
    p.BTCRIAPASTA->click();
    EXPECT_EQ(p.LBLSTATUS->text(), u"Não deixe o nome da pasta em branco"_s);
    p.LSTREMOTO->clearSelection();
    p.LSTREMOTO->setCurrentRow(-1);
    dlg->digitar("NOVO");
    p.BTRENOMEAR->click();
    EXPECT_EQ(p.LBLSTATUS->text(), "Nenhum arquivo selecionado para renomear");
    p.BTDELETARARQUIVO->click();
    EXPECT_EQ(p.LBLSTATUS->text(), "Nenhum arquivo para deletar, Selecione um arquivo...");
    p.LOCAL.arquivos->clearSelection();
    p.BTUPLOAD->click();
    EXPECT_EQ(p.LBLSTATUS->text(), "Escolha um arquivo para enviar");

    // A download with nothing chosen goes to the client as an empty name
    // into the download folder itself, which is no file already there: the
    // client has no file to write, fetches nothing and reports its error.
    const qsizetype pedidos = servidor.comandos().size();
    p.BTDOWNLOAD->click();
    EXPECT_NE(p.LBLSTATUS->text(), "Status : Arquivo  Ja existe");
    EXPECT_TRUE(p.MENSAGEM_FTP.startsWith(u"Baixado com sucesso @ ("_s)) << p.MENSAGEM_FTP.toStdString();
    ASSERT_TRUE(p.cliente.aguardar());
    EXPECT_TRUE(p.LBLSTATUS->text().endsWith(u"(icError)"_s)) << p.LBLSTATUS->text().toStdString();
    EXPECT_EQ(servidor.comandos().size(), pedidos) << servidor.comandos().join('|').toStdString();
    EXPECT_TRUE(QDir(PaginaFtp::pastaDownload()).isEmpty());

    const QDir destino(PaginaFtp::pastaDownload());
    for (const char *nome : {"pasta/sub/relatorio.txt", "../fora.txt"}) {
        selecionar(p.LSTREMOTO, QString::fromLatin1(nome));
        p.BTDOWNLOAD->click();
        ASSERT_TRUE(p.cliente.aguardar());
    }
    EXPECT_TRUE(QFile::exists(destino.filePath("relatorio.txt"))) << servidor.comandos().join('|').toStdString();
    EXPECT_TRUE(QFile::exists(destino.filePath("fora.txt")));
    EXPECT_FALSE(QFile::exists(QDir(destino.filePath("..")).filePath("fora.txt")));
    EXPECT_EQ(destino.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);
}

TEST_P(Transferencia, LoginLembradoSemSenhaEmClaro) {
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    PaginaFtp &p = pagina(t);
    // Refusals write nothing.
    p.CHKLEMBRAR_SENHA->setChecked(true);
    p.TXTSENHA->setText("Segredo1");
    p.TXTDOMINIO->setText("ftp://x");
    p.BTCONECTAR->click();
    EXPECT_EQ(dlg->textos(), QStringList{"Por Favor Informe o USUARIO"});
    EXPECT_EQ(t.focusWidget(), p.TXTUSUARIO);
    p.TXTUSUARIO->setText("dev");
    p.TXTDOMINIO->setText("ftp:/127.0.0.1");
    p.BTCONECTAR->click();
    EXPECT_EQ(p.LBLSTATUS->text(), "Tenha certeza de que o seu servidor ftp remoto inicie com ( ftp:// ) prefix");
    EXPECT_FALSE(QFile::exists(devtools::arquivoLoginFtp()));

    // Typed as it is: no capitals forced on the address, user and password.
    p.TXTDOMINIO->setFocus();
    p.TXTDOMINIO->clear();
    QTest::keyClicks(p.TXTDOMINIO, QStringLiteral("FTP://127.0.0.1:%1").arg(servidor.porta));
    EXPECT_EQ(p.TXTDOMINIO->text(), QStringLiteral("FTP://127.0.0.1:%1").arg(servidor.porta));
    p.BTCONECTAR->click();
    ASSERT_TRUE(p.cliente.aguardar());
    EXPECT_TRUE(p.cliente.ultimoErro().isEmpty()) << p.cliente.ultimoErro().toStdString();

    QFile f(devtools::arquivoLoginFtp());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray conteudo = f.readAll();
    EXPECT_EQ(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions{});
    const QList<QByteArray> linhas = conteudo.split('\n');
    ASSERT_EQ(linhas.size(), 5);  // four lines ended by CR LF
    EXPECT_EQ(linhas[1], "dev\r");
    EXPECT_EQ(linhas[3], " 1 \r");
    EXPECT_FALSE(conteudo.contains("Segredo1"));
    f.close();

    // The option of the page reads it back.
    t.BTCANCELAR_Click();
    p.TXTSENHA->clear();
    p.TXTUSUARIO->clear();
    p.CHKLEMBRAR_SENHA->setChecked(false);
    opcao(t, "TRANSFERENCIA DE ARQUIVOS");
    EXPECT_EQ(p.TXTUSUARIO->text(), "dev");
    EXPECT_EQ(p.TXTSENHA->text(), "Segredo1");
    EXPECT_EQ(p.TXTSENHA->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(p.CHKLEMBRAR_SENHA->isChecked());
    EXPECT_TRUE(p.TABFTP->isVisible());
    EXPECT_FALSE(t.GRIDDADOS->isVisible());

    // Unticked, an existing file stays as it was.
    p.CHKLEMBRAR_SENHA->setChecked(false);
    p.TXTUSUARIO->setText("outro");
    p.BTCONECTAR->click();
    p.cliente.aguardar();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), conteudo);
}

// The remember toggle: an address is asked first; ticked it writes the
// login, unticked it deletes the remembered file.
TEST_P(Transferencia, LembrarGravaOuApagaOLogin) {
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    PaginaFtp &p = pagina(t);
    p.TXTUSUARIO->setText("dev");
    p.TXTSENHA->setText("Segredo1");
    p.CHKLEMBRAR_SENHA->setChecked(true);
    p.GRAVAR_LOGIN_FTP();
    EXPECT_EQ(p.LBLSTATUS->text(), "Status : Informe o ftp remoto ftp:// server");
    EXPECT_EQ(t.focusWidget(), p.TXTDOMINIO);
    EXPECT_FALSE(QFile::exists(devtools::arquivoLoginFtp()));

    p.TXTDOMINIO->setText("ftp://127.0.0.1");
    p.GRAVAR_LOGIN_FTP();
    EXPECT_EQ(p.LBLSTATUS->text(), "Status : ...............");
    devtools::LoginFtp l;
    ASSERT_TRUE(devtools::lerLoginFtp(&l));
    EXPECT_EQ(l.dominio, "ftp://127.0.0.1");
    EXPECT_EQ(l.usuario, "dev");
    EXPECT_EQ(l.senha, "Segredo1");
    EXPECT_TRUE(l.lembrar);

    p.CHKLEMBRAR_SENHA->setChecked(false);
    p.GRAVAR_LOGIN_FTP();
    EXPECT_FALSE(QFile::exists(devtools::arquivoLoginFtp()));
    EXPECT_TRUE(dlg->textos().isEmpty());
}

// Without a remembered login the option creates the file empty and rebuilds
// the start screen; an empty file fills nothing and rebuilds nothing.
TEST_P(Transferencia, LoginLembradoAusenteOuVazio) {
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    PaginaFtp &p = pagina(t);
    ASSERT_FALSE(QFile::exists(devtools::arquivoLoginFtp()));
    opcao(t, "TRANSFERENCIA DE ARQUIVOS");
    EXPECT_TRUE(QFile::exists(devtools::arquivoLoginFtp()));
    EXPECT_EQ(QFileInfo(devtools::arquivoLoginFtp()).size(), 0);
    EXPECT_EQ(t.CMBSEL->currentText(), "");  // the start screen made again
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");

    p.TXTUSUARIO->setText("digitado");
    opcao(t, "TRANSFERENCIA DE ARQUIVOS");
    EXPECT_EQ(t.CMBSEL->currentText(), "TRANSFERENCIA DE ARQUIVOS");
    EXPECT_EQ(p.TXTUSUARIO->text(), "digitado");
    EXPECT_EQ(QFileInfo(devtools::arquivoLoginFtp()).size(), 0);
    EXPECT_TRUE(dlg->textos().isEmpty());
}

// A login box that gains the focus selects from where its cursor stands to
// the end of its text: the selection start does not move.
TEST_P(Transferencia, FocoSelecionaDoCursorAteOFim) {
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    PaginaFtp &p = pagina(t);
    for (QLineEdit *e : {p.TXTDOMINIO, p.TXTUSUARIO, p.TXTSENHA}) {
        SCOPED_TRACE(e->objectName().toStdString());
        e->setText("abcdef");
        e->setCursorPosition(2);
        QFocusEvent entrada(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(e, &entrada);
        EXPECT_EQ(e->selectionStart(), 2);
        EXPECT_EQ(e->selectedText(), "cdef");
        e->setCursorPosition(0);
        QCoreApplication::sendEvent(e, &entrada);
        EXPECT_EQ(e->selectedText(), "abcdef");
    }
}

// Tabbing into a login box whose cursor stands at the end of its text
// selects nothing: the selection runs from the cursor, which stays.
TEST_P(Transferencia, TabNaCaixaNaoSelecionaAlemDoCursor) {
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    PaginaFtp &p = pagina(t);
    for (QLineEdit *e : {p.TXTDOMINIO, p.TXTUSUARIO, p.TXTSENHA}) {
        SCOPED_TRACE(e->objectName().toStdString());
        e->setText("abcdef");
        e->setCursorPosition(6);
        QFocusEvent entrada(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(e, &entrada);
        EXPECT_EQ(e->selectedText(), "");
        EXPECT_EQ(e->cursorPosition(), 6);
        e->setCursorPosition(1);
        QCoreApplication::sendEvent(e, &entrada);
        EXPECT_EQ(e->selectedText(), "bcdef");
    }
}

// The five file buttons of the top edge: each a picture button 1000 twips
// square at its column, with its caption whole.
TEST_P(Transferencia, BotoesDeArquivoComFiguraEmSuasColunas) {
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    PaginaFtp &p = pagina(t);
    const struct {
        QPushButton *botao;
        const char *legenda;
        int esquerda;
    } casos[] = {{p.BTCRIAPASTA, "Criar Nova Pasta", 0},
                 {p.BTDELETARARQUIVO, "Deletar Arquivo", 1080},
                 {p.BTRENOMEAR, "Renomear Arquivo", 2160},
                 {p.BTDOWNLOAD, "Donload Arquivo", 3240},
                 {p.BTUPLOAD, "UP Load Arquivo", 4320}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.legenda);
        EXPECT_EQ(c.botao->text(), QString::fromUtf8(c.legenda));
        EXPECT_FALSE(c.botao->icon().isNull());
        EXPECT_EQ(c.botao->geometry(), QRect(kit::px(c.esquerda), 0, kit::px(1000), kit::px(1000)));
        EXPECT_TRUE(c.botao->isVisible());
        EXPECT_TRUE(c.botao->isEnabled());
    }
}

// A login that passes its checks leaves the check flag as it found it:
// only a refusal writes it.
TEST_P(Transferencia, LoginQuePassaNaoMexeNaMarcaDeConsistencia) {
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    PaginaFtp &p = pagina(t);
    p.TXTUSUARIO->setText("dev");
    p.TXTSENHA->setText("Segredo1");
    for (const char *dominio : {"ftp:/x", "ftp://127.0.0.1:1"}) {
        SCOPED_TRACE(dominio);
        FLAG_CONSISTE = QStringLiteral("VER");
        p.TXTDOMINIO->setText(QString::fromLatin1(dominio));
        p.BTCONECTAR->click();
        EXPECT_EQ(FLAG_CONSISTE, "VER");
        p.cliente.aguardar();
    }
    FLAG_CONSISTE.clear();
}

// Each state shown starts the busy poll; a number outside the table leaves
// the working text, and the completion adds the last operation's message.
TEST_P(Transferencia, EstadosMostradosNaLinhaDeStatus) {
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    PaginaFtp &p = pagina(t);
    p.MENSAGEM_FTP = QStringLiteral("Enviado com sucesso");
    const struct {
        int estado;
        const char *texto;
    } casos[] = {{0, "Trabalhando na última requisição"},
                 {13, "Trabalhando na última requisição"},
                 {4, "O controle se conectou ao computador host. (icConnected)"},
                 {11, "Ocorreu um erro na comunicação com o computador host. (icError)"},
                 {12, "Status : Você esta Conectado. (icResponseCompleted) - Enviado com sucesso"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.estado);
        p.TimWorkin->stop();
        p.MOSTRAR_ESTADO_FTP(c.estado);
        EXPECT_EQ(p.LBLSTATUS->text(), QString::fromUtf8(c.texto));
        EXPECT_TRUE(p.TimWorkin->isActive());
    }
    // The client idle, the next tick stops the poll.
    p.TimWorkin_Timer();
    EXPECT_FALSE(p.TimWorkin->isActive());
}

// A long response is read in pieces of 1024 characters, with the events
// that wait run between two pieces.
TEST_P(Transferencia, RespostaLidaEmPedacosComEventosEntreEles) {
    for (int i = 0; i < 80; ++i) servidor.colocar(QStringLiteral("arquivo_remoto_%1.txt").arg(i, 3, 10, QLatin1Char('0')).toUtf8(), "x");
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    PaginaFtp &p = pagina(t);
    entrarNoServidor(p);
    ASSERT_GT(p.RESPOSTA_FTP.size(), 1024);
    // A new listing whose completion waits in the queue, then an event
    // behind it.
    ASSERT_TRUE(p.cliente.Execute(devtools::ClienteFtp::Operacao::Listar));
    while (p.cliente.StillExecuting()) QThread::msleep(5);
    qsizetype lidoAoCorrer = -1;
    QMetaObject::invokeMethod(qApp, [&] { lidoAoCorrer = p.RESPOSTA_FTP.size(); }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    EXPECT_GT(lidoAoCorrer, 0);
    EXPECT_LT(lidoAoCorrer, p.RESPOSTA_FTP.size());
    EXPECT_EQ(lidoAoCorrer % 1024, 0);
}

// Leaving the local folder list reads its folder's files again.
TEST_P(Transferencia, SairDaListaDePastasReleOsArquivos) {
    QTemporaryDir d;
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    PaginaFtp &p = pagina(t);
    p.DirLOCAL_Change(d.path());
    EXPECT_EQ(p.LOCAL.arquivos->count(), 0);
    QFile f(QDir(d.path()).filePath("novo.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QFocusEvent saida(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(p.LOCAL.pastas, &saida);
    ASSERT_EQ(p.LOCAL.arquivos->count(), 1);
    EXPECT_EQ(p.LOCAL.arquivos->item(0)->text(), "novo.txt");
}

// A folder or drive that cannot be read ends the list handlers in the
// error report, the folder handlers under one code, the drive handlers
// under another, each with its own name.
TEST_P(Transferencia, ListasQueFalhamRegistramSeuCodigoENome) {
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    PaginaFtp &p = pagina(t);
    // A drive taken away while the page is open.
    const QString sumida = pasta.filePath(QStringLiteral("sumida"));
    const struct {
        std::function<void()> acao;
        const char *local, *rotina;
    } casos[] = {
        {[&] { p.DirLOCAL_Change(sumida); }, "S103010", "DirLOCAL_Change"},
        {[&] { p.DirFTP_Change(sumida); }, "S103010", "DirFTP_Change"},
        {[&] {
             p.LOCAL.drive->addItem(sumida);
             p.LOCAL.drive->setCurrentIndex(p.LOCAL.drive->count() - 1);
             p.DriveLOCAL_Change();
         },
         "S103013", "DriveLOCAL_Change"},
        {[&] {
             p.FTP.drive->addItem(sumida);
             p.FTP.drive->setCurrentIndex(p.FTP.drive->count() - 1);
             p.DriveFTP_Change();
         },
         "S103013", "DriveFTP_Change"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.rotina);
        LOCAL_ERRO.clear();
        ROTINA_ERRO.clear();
        EXPECT_THROW(c.acao(), ProgramaEncerrado);
        EXPECT_EQ(LOCAL_ERRO, QString::fromLatin1(c.local));
        EXPECT_EQ(ROTINA_ERRO, QString::fromLatin1(c.rotina));
    }
}

// The page is not a data test: one engine is enough.
INSTANTIATE_TEST_SUITE_P(Motores, Transferencia, ::testing::Values(korv::Motor::SQLite), korv::teste::nomeMotor);

}  // namespace
