#pragma once
// The login screen the program starts with, and its login road.
#include "session/codigo_instalacao.h"
#include "ui/tela.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace korv {

class ABERTURA_SENHA : public Tela {
    Q_OBJECT
public:
    ABERTURA_SENHA();
    ~ABERTURA_SENHA() override;

    QLineEdit *TXTUSUARIO;
    QLineEdit *TXTSENHA;
    QPushButton *BTOK;
    QPushButton *BTCANCELAR;
    QLabel *LBLMUSUARIO;
    QLabel *LBLMSENHA;
    QLabel *LBLSENHA;

    // Hidden labels of the login's context.
    QString LBLcRSS;
    QString LBLCOMPUTADOR;
    QString LBLcCUDRU;
    QString LBLUSUARIO;
    QString LBLCUS;
    QString LBLSETOR;
    QString LBLDOE;
    QString LBLDTVAL;
    QString LBLDIAS;
    QString LBLMAJOR;
    QString LBLMINOR;
    QString LBLREVISION;

    void BTOK_Click();
    void BTCANCELAR_Click();
    // Copies the files of the update folder that match the file-name pattern
    // of an update source into the staging folder (created when missing),
    // replacing files of the same name. Returns the names copied; empty
    // when nothing could be copied.
    QStringList CopiaArquivo(const QString &origem);
    // On an installation without any active user, offers the first-run
    // set-up (the supervisor, the firm and the installation record).
    void VERIFICAR_PRIMEIRA_EXECUCAO();

private:
    void Form_Load();
    void IDENTIFICAR_FORMULARIO_LOGIN();
    void ATUALIZAR_SISTEMA();
    void ATUALIZAR_VIA_FTP();
    void LBLMSENHA_Click();
    void GRAVAR_KORVANDE18_COMPUTADOR_ATVERSAO();
    void abrirAtualizaSenha();
    void entregarAoPainel();
};

// Opens the main panel (or, while no panel is registered, a placeholder)
// modally; the run ends when it closes.
void abrirPainelPrincipal();

// What the login read and hands to the main panel, so that the panel's
// opening does not read it again: the user let in, the installation, this
// computer and its code, and the user's name.
struct EntregaLogin {
    qint32 cus = 0;
    QString cRSS, cCUDRU, computador, nome;
};
// Set by the login as it opens the panel; the panel takes it (once).
std::optional<EntregaLogin> &entregaLogin();
// Ends the event loop when no screen is left open (the run is over).
void encerrarSeNadaAberto();

}  // namespace korv
