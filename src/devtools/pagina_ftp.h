#pragma once
// The file transfer page of the developer console: the login to an FTP
// server (remembered on this computer when asked), the five file operations
// along the console's top edge, the browsers of the computer's own folders
// and the list of the server's files.
#include "devtools/cliente_ftp.h"
#include "platform/tabstrip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QObject>
#include <QPushButton>
#include <QTimer>

namespace korv {
class Tela;
}

namespace korv::devtools {

// A drive list, a folder list and a file list kept in step, with the labels
// of the selection's path and name.
struct NavegadorArquivos {
    QComboBox *drive = nullptr;
    QListWidget *pastas = nullptr;
    QListWidget *arquivos = nullptr;
    QLabel *caminho = nullptr, *nome = nullptr;
    QString pasta;  // the folder shown
    void irPara(const QString &p);
    // The file list read again from the folder shown.
    void lerArquivos();
    // The selected file's name ("" when none).
    QString selecionado() const;
};

class PaginaFtp : public QObject {
    Q_OBJECT
public:
    explicit PaginaFtp(Tela *console);

    TabStrip *TABFTP;
    QPushButton *BTCRIAPASTA, *BTDELETARARQUIVO, *BTRENOMEAR, *BTDOWNLOAD, *BTUPLOAD;
    QGroupBox *FRAATUALIZA, *FRALOCAL, *FRAFTP;
    QLineEdit *TXTDOMINIO, *TXTUSUARIO, *TXTSENHA;
    QCheckBox *CHKLEMBRAR_SENHA;
    QPushButton *BTCONECTAR;
    QLabel *LBLSTATUS;
    QComboBox *Combo1;
    QTimer *TimWorkin;
    NavegadorArquivos LOCAL, FTP;
    QListWidget *LSTREMOTO;  // the server's files

    ClienteFtp cliente;
    QString MENSAGEM_FTP, RESPOSTA_FTP;

    // The folder where downloads go (a folder of the user's own).
    static QString pastaDownload();

    void BTCONECTAR_Click();
    void BTCRIAPASTA_Click();
    void BTDELETARARQUIVO_Click();
    void BTRENOMEAR_Click();
    void BTDOWNLOAD_Click();
    void BTUPLOAD_Click();
    void MOSTRAR_ESTADO_FTP(int estado);
    void TimWorkin_Timer();
    void DriveLOCAL_Change();
    void DirLOCAL_Change(const QString &pasta);
    void DirLOCAL_LostFocus();
    void FileLOCAL_Click();
    void DriveFTP_Change();
    void DirFTP_Change(const QString &pasta);
    void FileFTP_Click();
    // The remember toggle, which nothing on the page starts: writes the
    // remembered login when it is ticked, deletes it when not.
    void GRAVAR_LOGIN_FTP();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // The connection test of the remote operations.
    bool conectado();
    void montarNavegador(NavegadorArquivos &n, QWidget *pai, const char *sufixo);
    Tela *m_console;
};

}  // namespace korv::devtools
