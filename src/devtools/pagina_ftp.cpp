/*
 * Builds the file transfer page on the console window and turns its buttons into operations of
 * ClienteFtp. A button handler checks its input, calls Execute and, if the client took the work,
 * leaves a success text in MENSAGEM_FTP. The outcome comes back later through StateChanged to
 * MOSTRAR_ESTADO_FTP, which shows the state, reads the answer and refills LSTREMOTO. Both file
 * browsers, LOCAL and FTP, walk this computer's folders; the server's names appear only in
 * LSTREMOTO. Folder and file clicks run inside the console's tratar with a code and the handler's
 * name.
 */
#include "devtools/pagina_ftp.h"

#include "core/globais.h"
#include "devtools/login_ftp.h"
#include "platform/area_trabalho.h"
#include "platform/dialogs.h"
#include "ui/kit.h"
#include "ui/tela.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>

namespace korv::devtools {

using namespace kit;

namespace {

// Indexed by the state number minus one, so the order is fixed: state 3 shows the third text.
// ClienteFtp reports 3, 11 and 12.
const char *const TEXTOS_ESTADO[12] = {
    "O controle está procurando o endereço IP do computador host especificado. (icHostResolvingHost)",
    "O controle encontrou o endereço IP do computador host especificado. (icHostResolved)",
    "O controle esta se conectando com o computador host. (icConnecting)",
    "O controle se conectou ao computador host. (icConnected)",
    "O controle esta enviando uma solicitação para o computador host. (icRequesting)",
    "O controle enviou cum requisição com sucesso. (icRequestSent)",
    "O controle está recebendo uma resposta do computador host. (icReceivingResponse)",
    "O controle recebu com com êxito uma resposta do computador host. (icResponseReceived)",
    "O controle esta desconectando do computador host. (icDisconnecting)",
    "O controle desconectou com êxito do computador host. (icDisconnected)",
    "Ocorreu um erro na comunicação com o computador host. (icError)",
    "Status : Você esta Conectado. (icResponseCompleted) - ",
};

// The last part of a remote name: a file of the download folder, never a
// path out of it.
QString ultimaParte(const QString &nome) {
    // Backslashes become slashes first, so both count as separators: "pub\\x/a.txt" gives "a.txt".
    // A name ending in a separator, "." and ".." give an empty text.
    QString n = nome;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    n = n.section(QLatin1Char('/'), -1);
    return (n == QLatin1String(".") || n == QLatin1String("..")) ? QString() : n;
}

}  // namespace

void NavegadorArquivos::irPara(const QString &p) {
    QDir d(p);
    // Thrown before anything is changed, so after a failed move the browser still shows its old
    // folder and lists.
    if (!d.exists()) throw std::runtime_error("pasta inexistente");
    // absolutePath also resolves the ".." entry: activating it in /srv/dados passes
    // "/srv/dados/.." and arrives at /srv. At a root the entry is left out, as there is nowhere to
    // go up.
    pasta = d.absolutePath();
    pastas->clear();
    if (!d.isRoot()) pastas->addItem(QStringLiteral(".."));
    pastas->addItems(d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    lerArquivos();
}

void NavegadorArquivos::lerArquivos() {
    // Reads the files of pasta only, so pasta must already be set; irPara sets it before calling
    // here.
    arquivos->clear();
    arquivos->addItems(QDir(pasta).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

QString NavegadorArquivos::selecionado() const {
    const QListWidgetItem *i = arquivos->currentItem();
    // A list can have a current item that is not selected, so both are tested; an empty text means
    // that no file is chosen.
    return i && i->isSelected() ? i->text() : QString();
}

// Builds the widgets first, then connects them, and fills the browsers last. The console is the
// parent, so the page is destroyed with it.
PaginaFtp::PaginaFtp(Tela *console) : QObject(console), m_console(console) {
    TABFTP = new TabStrip(console);
    TABFTP->setObjectName(QStringLiteral("TABFTP"));
    colocar(TABFTP, 120, 2640, 11685, 5655);
    QWidget *conexao = new QWidget, *local = new QWidget, *remoto = new QWidget;
    TABFTP->addTab(conexao, QStringLiteral("CONEXAO"));
    TABFTP->addTab(local, QStringLiteral("LOCAL"));
    TABFTP->addTab(remoto, QStringLiteral("FTP"));
    TABFTP->addTab(new QWidget, QStringLiteral("PROCESSOS"));
    TABFTP->addTab(new QWidget, QStringLiteral("DIAGNOSTICO"));
    TABFTP->addTab(new QWidget, QStringLiteral("SOLUÇÃO"));

    FRAATUALIZA = quadro(conexao, "FRAATUALIZA", QStringLiteral("ATUALIAÇÃO"), 120, 120, 11300, 5000);
    rotulo(FRAATUALIZA, nullptr, QStringLiteral("FTP Dominio :"), 240, 420, 1500, 300);
    TXTDOMINIO = caixa(FRAATUALIZA, "TXTDOMINIO", 1800, 360, 5000, 375);
    rotulo(FRAATUALIZA, nullptr, QStringLiteral("FTP Usuario :"), 240, 900, 1500, 300);
    TXTUSUARIO = caixa(FRAATUALIZA, "TXTUSUARIO", 1800, 840, 3000, 375);
    rotulo(FRAATUALIZA, nullptr, QStringLiteral("FTP Senha::"), 240, 1380, 1500, 300);
    TXTSENHA = caixa(FRAATUALIZA, "TXTSENHA", 1800, 1320, 3000, 375);
    TXTSENHA->setEchoMode(QLineEdit::Password);
    CHKLEMBRAR_SENHA =
        marca(FRAATUALIZA, "CHKLEMBRAR_SENHA", QStringLiteral("Lembrar-me neste computador"), 1800, 1800, 4500, 315);
    BTCONECTAR = botao(FRAATUALIZA, "BTCONECTAR", QStringLiteral("Conectar"), 1800, 2280, 1500, 450);
    rotulo(FRAATUALIZA, nullptr, QStringLiteral("STATUS CONEXAO"), 240, 2940, 3000, 300);
    LBLSTATUS = rotulo(FRAATUALIZA, "LBLSTATUS", QStringLiteral("Status : Nao Conectado"), 240, 3300, 10800, 900);
    LBLSTATUS->setWordWrap(true);
    LBLSTATUS->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    rotulo(FRAATUALIZA, nullptr, QStringLiteral("NOME DA CONEXÃO EXISTENTE"), 7200, 420, 3900, 300);
    Combo1 = combo(FRAATUALIZA, "Combo1", 7200, 780, 3900, 375);
    // Created stopped; MOSTRAR_ESTADO_FTP starts it at each state and TimWorkin_Timer stops it
    // once the client is idle.
    TimWorkin = new QTimer(this);
    TimWorkin->setObjectName(QStringLiteral("TimWorkin"));
    TimWorkin->setInterval(200);

    FRALOCAL = quadro(local, "FRALOCAL", QString(), 120, 120, 11300, 5100);
    // Must come before the placing loop and the connections below, which use the pointers it fills
    // in.
    montarNavegador(LOCAL, FRALOCAL, "LOCAL");
    FRAFTP = quadro(remoto, "FRAFTP", QStringLiteral("FTP"), 120, 120, 11300, 5100);
    montarNavegador(FTP, FRAFTP, "FTP");
    // Both browsers get the same places first; the local file list is then widened below, as its
    // tab has no server list beside it.
    for (auto *n : {&LOCAL, &FTP}) {
        colocar(n->drive, 240, 360, 3000, 375);
        colocar(n->pastas, 240, 840, 3000, 3480);
        colocar(n->arquivos, 3360, 360, 3600, 3960);
    }
    colocar(LOCAL.arquivos, 3360, 360, 7700, 3960);
    rotulo(FRAFTP, nullptr, QStringLiteral("ARQUIVOS DO SERVIDOR"), 7080, 360, 4000, 300);
    LSTREMOTO = new QListWidget(FRAFTP);
    LSTREMOTO->setObjectName(QStringLiteral("LSTREMOTO"));
    colocar(LSTREMOTO, 7080, 660, 4000, 3660);

    // The five file buttons of the top edge, each with its picture.
    BTCRIAPASTA = botaoDaBarra(console, "BTCRIAPASTA", QStringLiteral("Criar Nova Pasta"), 0, QStyle::SP_FileDialogNewFolder);
    BTDELETARARQUIVO =
        botaoDaBarra(console, "BTDELETARARQUIVO", QStringLiteral("Deletar Arquivo"), 1080, QStyle::SP_TrashIcon);
    BTRENOMEAR =
        botaoDaBarra(console, "BTRENOMEAR", QStringLiteral("Renomear Arquivo"), 2160, QStyle::SP_FileDialogDetailedView);
    BTDOWNLOAD = botaoDaBarra(console, "BTDOWNLOAD", QStringLiteral("Donload Arquivo"), 3240, QStyle::SP_ArrowDown);
    BTUPLOAD = botaoDaBarra(console, "BTUPLOAD", QStringLiteral("UP Load Arquivo"), 4320, QStyle::SP_ArrowUp);

    // The login's texts are kept as typed: an address, a user name and a
    // password are not turned to capitals.
    for (QLineEdit *e : {TXTDOMINIO, TXTUSUARIO, TXTSENHA}) {
        console->manterComoDigitado(e);
        // The filter sends these three boxes through eventFilter, which decides what is selected
        // when they take the focus.
        e->installEventFilter(this);
    }

    ligar(console, BTCONECTAR, &QPushButton::clicked, this, [this] { BTCONECTAR_Click(); });
    ligar(console, BTCRIAPASTA, &QPushButton::clicked, this, [this] { BTCRIAPASTA_Click(); });
    ligar(console, BTDELETARARQUIVO, &QPushButton::clicked, this, [this] { BTDELETARARQUIVO_Click(); });
    ligar(console, BTRENOMEAR, &QPushButton::clicked, this, [this] { BTRENOMEAR_Click(); });
    ligar(console, BTDOWNLOAD, &QPushButton::clicked, this, [this] { BTDOWNLOAD_Click(); });
    ligar(console, BTUPLOAD, &QPushButton::clicked, this, [this] { BTUPLOAD_Click(); });
    ligar(console, TimWorkin, &QTimer::timeout, this, [this] { TimWorkin_Timer(); });
    // The client queues its states to its own thread, so this handler may touch the widgets
    // directly.
    ligar(console, &cliente, &ClienteFtp::StateChanged, this, [this](int e) { MOSTRAR_ESTADO_FTP(e); });
    // activated is emitted for a choice by the user, not for changes made in code, so filling the
    // drive boxes below does not run the change handlers.
    ligar(console, LOCAL.drive, &QComboBox::activated, this, [this](int) { DriveLOCAL_Change(); });
    // The list holds bare folder names, so the path is built from the browser's present folder;
    // ".." goes the same way.
    ligar(console, LOCAL.pastas, &QListWidget::itemActivated, this,
          [this](QListWidgetItem *i) { DirLOCAL_Change(QDir(LOCAL.pasta).absoluteFilePath(i->text())); });
    ligar(console, LOCAL.arquivos, &QListWidget::itemClicked, this, [this](QListWidgetItem *) { FileLOCAL_Click(); });
    ligar(console, FTP.drive, &QComboBox::activated, this, [this](int) { DriveFTP_Change(); });
    ligar(console, FTP.pastas, &QListWidget::itemActivated, this,
          [this](QListWidgetItem *i) { DirFTP_Change(QDir(FTP.pasta).absoluteFilePath(i->text())); });
    ligar(console, FTP.arquivos, &QListWidget::itemClicked, this, [this](QListWidgetItem *) { FileFTP_Click(); });

    // Only the local folder list is watched, for the loss of focus that refreshes its files.
    LOCAL.pastas->installEventFilter(this);
    for (auto *n : {&LOCAL, &FTP}) {
        for (const QFileInfo &d : QDir::drives()) n->drive->addItem(d.absoluteFilePath());
        n->drive->setCurrentIndex(0);
        // Both browsers start in the program's current folder, whatever entry the drive box shows.
        n->irPara(QDir::currentPath());
    }
}

// Creates one browser's widgets under pai and names them with the suffix, as in DriveLOCAL,
// DirLOCAL and FileLOCAL. Only the labels get their places here; the constructor places the drive
// box and the two lists.
void PaginaFtp::montarNavegador(NavegadorArquivos &n, QWidget *pai, const char *sufixo) {
    const QByteArray s(sufixo);
    n.drive = combo(pai, QString::fromLatin1("Drive" + s));
    n.pastas = new QListWidget(pai);
    n.pastas->setObjectName(QString::fromLatin1("Dir" + s));
    n.arquivos = new QListWidget(pai);
    n.arquivos->setObjectName(QString::fromLatin1("File" + s));
    n.caminho = rotulo(pai, ("LBLLOCALFILE_" + s).constData(), QString(), 240, 4440, 10800, 255);
    rotulo(pai, nullptr, QStringLiteral("NOME DO ARQUIVO.:"), 240, 4740, 2400, 255);
    n.nome = rotulo(pai, ("LBLNOMEFILE_" + s).constData(), QString(), 2700, 4740, 8300, 255);
}

QString PaginaFtp::pastaDownload() {
    const QString p = QDir(pastaDocumentos()).filePath(QStringLiteral("KORVANDE FTP"));
    // mkpath creates what is missing and accepts a folder that exists, so this can run before each
    // download.
    QDir().mkpath(p);
    return p;
}

void PaginaFtp::BTCONECTAR_Click() {
    // Checked in this order, user, password, address; the first empty box gives its message, takes
    // the focus and ends the click.
    const struct {
        QLineEdit *campo;
        const char *mensagem;
    } exigidos[] = {{TXTUSUARIO, "Por Favor Informe o USUARIO"},
                    {TXTSENHA, "Por Favor Informe a SENHA"},
                    {TXTDOMINIO, "Por Favor Informe o DOMINIO"}};
    for (const auto &e : exigidos)
        if (e.campo->text().isEmpty()) {
            MsgBox(QString::fromUtf8(e.mensagem));
            FLAG_CONSISTE = QStringLiteral("VER");
            e.campo->setFocus();
            return;
        }
    if (TXTDOMINIO->text().left(6).toLower() != QLatin1String("ftp://")) {
        QApplication::beep();
        LBLSTATUS->setText(QStringLiteral("Tenha certeza de que o seu servidor ftp remoto inicie com ( ftp:// ) prefix"));
        return;
    }
    // Saved before the connection is tried, so the file holds what was typed, whether or not the
    // server accepts it. An unticked box leaves an existing file alone here; GRAVAR_LOGIN_FTP is
    // what removes it.
    if (CHKLEMBRAR_SENHA->checkState() == Qt::Checked)
        gravarLoginFtp({TXTDOMINIO->text(), TXTUSUARIO->text(), TXTSENHA->text(), true});
    // The client takes the login and lists the server's folder.
    cliente.definir(TXTDOMINIO->text(), TXTUSUARIO->text(), TXTSENHA->text());
    if (!cliente.url().isEmpty()) cliente.Execute(ClienteFtp::Operacao::Listar);
}

// Brings the saved login into line with the tick box: ticked writes the present values, unticked
// deletes the file if there is one. Only the address is required.
void PaginaFtp::GRAVAR_LOGIN_FTP() {
    if (TXTDOMINIO->text().isEmpty()) {
        LBLSTATUS->setText(QStringLiteral("Status : Informe o ftp remoto ftp:// server"));
        TXTDOMINIO->setFocus();
        return;
    }
    LBLSTATUS->setText(QStringLiteral("Status : ..............."));
    if (CHKLEMBRAR_SENHA->checkState() == Qt::Checked)
        gravarLoginFtp({TXTDOMINIO->text(), TXTUSUARIO->text(), TXTSENHA->text(), true});
    else if (QFile::exists(arquivoLoginFtp()))
        QFile::remove(arquivoLoginFtp());
}

bool PaginaFtp::conectado() {
    // Connected means here that definir accepted an address. It does not ask the server, so a
    // wrong login shows up only as the error state of an operation.
    if (!cliente.url().isEmpty()) return true;
    QApplication::beep();
    LBLSTATUS->setText(QStringLiteral("Status : Nao Conectado"));
    return false;
}

void PaginaFtp::BTCRIAPASTA_Click() {
    if (!conectado()) return;
    const QString nome = InputBox(QStringLiteral("Informe um novo nome para a pasta selecionada"));
    if (nome.isEmpty()) {
        QApplication::beep();
        LBLSTATUS->setText(QStringLiteral("Não deixe o nome da pasta em branco"));
        return;
    }
    // The success message is that of an operation the client took: one it
    // refused (busy, a line break in the name) leaves none behind.
    if (cliente.Execute(ClienteFtp::Operacao::CriarPasta, nome.trimmed()))
        MENSAGEM_FTP = QStringLiteral("Nova Pasta criada com sucesso");
}

void PaginaFtp::BTDELETARARQUIVO_Click() {
    if (!conectado()) return;
    const QListWidgetItem *i = LSTREMOTO->currentItem();
    // The selection is tested too, because the current item alone may be one the user has not
    // marked. The name in the list goes to the server as the one to delete.
    if (!i || !i->isSelected()) {
        LBLSTATUS->setText(QStringLiteral("Nenhum arquivo para deletar, Selecione um arquivo..."));
        return;
    }
    // Setting the text after Execute is early enough: the states are queued, so the handler that
    // shows it cannot run before this click returns to the event loop.
    if (cliente.Execute(ClienteFtp::Operacao::Excluir, i->text().trimmed()))
        MENSAGEM_FTP = QStringLiteral("Deletado com sucesso");
}

void PaginaFtp::BTRENOMEAR_Click() {
    if (!conectado()) return;
    const QString novo = InputBox(QStringLiteral("Informe um novo nome para o arquivo selecionado"));
    if (novo.isEmpty()) {
        QApplication::beep();
        LBLSTATUS->setText(QStringLiteral("Não deixa o nome em branco (Novo Nome)"));
        return;
    }
    // Read after the input box has closed, so the file renamed is the one selected at that moment.
    const QListWidgetItem *i = LSTREMOTO->currentItem();
    if (!i || !i->isSelected()) {
        QApplication::beep();
        LBLSTATUS->setText(QStringLiteral("Nenhum arquivo selecionado para renomear"));
        return;
    }
    if (cliente.Execute(ClienteFtp::Operacao::Renomear, i->text().trimmed(), novo.trimmed()))
        MENSAGEM_FTP = QStringLiteral("Renomeado com sucesso");
}

void PaginaFtp::BTDOWNLOAD_Click() {
    if (!conectado()) return;
    const QString pasta = pastaDownload();
    const QListWidgetItem *i = LSTREMOTO->currentItem();
    // With nothing selected the name is empty; the path below is then the folder itself, which the
    // client cannot open as a file, and the error state follows.
    const QString remoto = i && i->isSelected() ? i->text() : QString();
    // Only the name's last part is written, inside the download folder:
    // the folder, a separator and the name (with no name, the folder itself,
    // which is no file already there).
    const QString local = pasta + QLatin1Char('/') + ultimaParte(remoto);
    // The client refuses an existing local file as well; testing here gives the user the file's
    // name instead of a general error.
    if (const QFileInfo f(local); f.exists() && !f.isDir()) {
        LBLSTATUS->setText(QStringLiteral("Status : Arquivo ") + remoto + QStringLiteral(" Ja existe"));
        // Fechar only asks the running operation to stop; its final state still arrives later and
        // replaces this text.
        if (cliente.StillExecuting()) cliente.Execute(ClienteFtp::Operacao::Fechar);
        return;
    }
    // A refused download returns before the message is set, so the text of an earlier operation
    // that is still running is not overwritten.
    if (!cliente.Execute(ClienteFtp::Operacao::Baixar, remoto, local)) return;
    MENSAGEM_FTP = QStringLiteral("Baixado com sucesso @ (") + QDir::toNativeSeparators(pasta + QLatin1Char('/')) +
                   QStringLiteral(")");
}

void PaginaFtp::BTUPLOAD_Click() {
    // The file comes from the LOCAL browser, not from the one on the FTP tab.
    const QString nome = LOCAL.selecionado();
    if (nome.isEmpty()) {
        QApplication::beep();
        LBLSTATUS->setText(QStringLiteral("Escolha um arquivo para enviar"));
        return;
    }
    // The client gets the full local path and, as the remote name, the bare file name. Without a
    // connection Execute itself refuses and reports the error state, so conectado is not asked
    // here.
    if (cliente.Execute(ClienteFtp::Operacao::Enviar, QDir(LOCAL.pasta).filePath(nome), nome))
        MENSAGEM_FTP = QStringLiteral("Enviado com sucesso");
}

void PaginaFtp::MOSTRAR_ESTADO_FTP(int estado) {
    // Each state restarts the timer, which looks after the wait cursor until the client is idle.
    TimWorkin->start();
    LBLSTATUS->setText(QStringLiteral("Trabalhando na última requisição"));
    // The range test guards the table: 12 reads its last entry, while 0 or 13 would fall outside
    // and keep the general text above.
    if (estado >= 1 && estado <= 12) LBLSTATUS->setText(QString::fromUtf8(TEXTOS_ESTADO[estado - 1]));
    if (estado == 12) {
        // Only the completed state carries the operation's own message, added behind the state
        // text.
        LBLSTATUS->setText(LBLSTATUS->text() + MENSAGEM_FTP);
        // Emptied before the loop so that it ends up holding this answer alone. An answer of 2500
        // characters arrives as 1024, 1024 and 452; the empty piece after them ends the loop.
        RESPOSTA_FTP.clear();
        // The events waiting meanwhile run between two pieces.
        for (QString p = cliente.GetChunk(1024); !p.isEmpty(); p = cliente.GetChunk(1024)) {
            RESPOSTA_FTP += p;
            QApplication::processEvents();
        }
        // The list is rebuilt after each completed operation, so any selection is lost and the
        // next delete, rename or download needs a new one.
        LSTREMOTO->clear();
        LSTREMOTO->addItems(cliente.arquivos());
    }
}

void PaginaFtp::TimWorkin_Timer() {
    // Polls every 200 ms. An operation that is over by the first tick never shows the wait cursor;
    // a longer one shows it until the first tick that finds the client idle.
    if (!cliente.StillExecuting()) {
        TimWorkin->stop();
        m_console->unsetCursor();
    } else {
        m_console->setCursor(Qt::WaitCursor);
    }
}

void PaginaFtp::DriveLOCAL_Change() {
    // If irPara throws, the two lines after it do not run, so the labels keep describing the
    // folder still shown.
    m_console->tratar("S103013", "DriveLOCAL_Change", [this] {
        LOCAL.irPara(LOCAL.drive->currentText());
        LOCAL.nome->clear();
        LOCAL.caminho->clear();
    });
}

void PaginaFtp::DirLOCAL_Change(const QString &pasta) {
    m_console->tratar("S103010", "DirLOCAL_Change", [&] {
        LOCAL.irPara(pasta);
        // Reads LOCAL.pasta after the move, not the argument, so the label shows the resolved path
        // without "..".
        LOCAL.caminho->setText(QDir::toNativeSeparators(LOCAL.pasta));
        LOCAL.nome->clear();
    });
}

// Files may have changed on disk while the user was in the folder list; leaving it reads them
// again. The rebuilt list has no selection.
void PaginaFtp::DirLOCAL_LostFocus() { LOCAL.lerArquivos(); }

void PaginaFtp::FileLOCAL_Click() {
    m_console->tratar("S103013", "FileLOCAL_Click", [this] {
        // With no file selected the label shows the folder with a slash at its end, and the name
        // stays empty.
        LOCAL.caminho->setText(QDir::toNativeSeparators(LOCAL.pasta) + QLatin1Char('/') + LOCAL.selecionado());
        LOCAL.nome->setText(LOCAL.selecionado());
    });
}

// The drive change of the FTP tab's browser. It moves through this computer's drives and sends
// nothing to the server.
void PaginaFtp::DriveFTP_Change() {
    m_console->tratar("S103013", "DriveFTP_Change", [this] {
        FTP.irPara(FTP.drive->currentText());
        FTP.nome->clear();
        FTP.caminho->clear();
    });
}

void PaginaFtp::DirFTP_Change(const QString &pasta) {
    m_console->tratar("S103010", "DirFTP_Change", [&] {
        FTP.irPara(pasta);
        // As on the local side, the path comes from the browser after the move and the old file
        // name is cleared, since it belonged to the folder just left.
        FTP.caminho->setText(QDir::toNativeSeparators(FTP.pasta));
        FTP.nome->clear();
    });
}

// Only fills the two labels of the FTP tab; neither the upload nor the download reads this
// selection.
void PaginaFtp::FileFTP_Click() {
    m_console->tratar("S103013", "FileFTP_Click", [this] {
        FTP.caminho->setText(QDir::toNativeSeparators(FTP.pasta) + QLatin1Char('/') + FTP.selecionado());
        FTP.nome->setText(FTP.selecionado());
    });
}

bool PaginaFtp::eventFilter(QObject *o, QEvent *e) {
    // The box's whole length is selected from where its cursor stands. The
    // box takes its focus first, so that a Tab does not select all of it
    // when its cursor stands at the end.
    if (e->type() == QEvent::FocusIn)
        if (auto *le = qobject_cast<QLineEdit *>(o)) {
            // Taken before the box handles the event, because focus by Tab can select everything
            // and move the cursor to the end.
            const int inicio = le->cursorPosition();
            static_cast<QObject *>(le)->event(e);
            // The length is more than needed and is cut at the end of the text: with 6 characters
            // and the cursor at 2, the last 4 are selected; with the cursor at the end, none.
            le->setSelection(inicio, int(le->text().size()));
            // The box has already had this event through the direct call above; returning true
            // keeps Qt from delivering it a second time.
            return true;
        }
    // Not consumed: the call below lets the event go on, so the list still handles its own loss of
    // focus.
    if (o == LOCAL.pastas && e->type() == QEvent::FocusOut) DirLOCAL_LostFocus();
    return QObject::eventFilter(o, e);
}

}  // namespace korv::devtools
