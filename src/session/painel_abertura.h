#pragma once
// The main panel ABERTURA: the window the user works from after logging
// in. Its load puts the session context together (installation, firm,
// session date, user, computer, session row); its clock and banner run on
// a fast timer, its automatic exit on a slow one; its menus and buttons
// open every other screen.
#include "session/login_abertura_senha.h"
#include "ui/tela.h"

#include <QDateTime>
#include <QHash>
#include <functional>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QAbstractButton;
class QPushButton;
class QTimer;

namespace korv {

// The local clock the panel reads (tests drive it; nullptr restores the
// system clock).
void setRelogioPainel(std::function<QDateTime()> f);
QDateTime agoraPainel();

class ABERTURA : public Tela {
    Q_OBJECT
public:
    ABERTURA();
    ~ABERTURA() override;

    // Session labels; the visible ones are widgets.
    QString LBLcRSS;
    QString LBLEMPRESA;
    QString LBLREDE;
    QString LBLcCUDRU;
    QLabel *LBLCUS;
    QLabel *LBLUSUARIO;
    QLabel *LBLCOMPUTADOR;
    QLabel *LBLDATA;
    QLabel *LBLHORA;

    QMenuBar *menuBar;
    QFrame *PCTLOGO;
    QFrame *Picture1;
    QFrame *PCTFUNCIONARIO;
    QFrame *FRAESPECIAL;
    QTimer *Timer1;
    QTimer *TIM_A;

    // Menu items and buttons by control name.
    QHash<QString, QAction *> itens;
    QHash<QString, QAbstractButton *> botoes;

    // Public operations.
    QDateTime HoraServidor(const QString &servidor);
    static QString ScrollText(QString &texto);
    void BTCORREIO_Click();
    void ATUALIZAR_TELAABERTA();

    // Handlers.
    void Timer1_Timer();
    void TIM_A_Timer();
    void BTSAIR_Click();
    void Fim_Click();
    void BTCALCULADORA_Click();
    // Runs the opener of a menu item or button.
    void abrir(const QString &controle);

    // False when the load ended without an installation record and the
    // panel unloaded itself.
    bool carregado() const { return m_carregado; }
    qint16 contadorOcioso() const { return m_ocioso; }

protected:
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void montarTela();
    void montarMenus();
    void montarBotoes();
    void Form_Load();
    void IDENTIFICAR_FORMULARIO();
    bool ATUALIZAR_INFOSISTEMA();
    void DATA_SESSAO();
    void ATUALIZAR_ABERTURA();
    void GRAVAR_KORVANDE_LOG();
    void Form_Unload();
    QString servidorHora() const;

    qint16 m_ocioso = 0;
    QString m_estadoInicio;
    bool m_carregado = false;
    bool m_descarregado = false;
    // What the login read (installation, computer code, user's name), when
    // it handed this user over.
    std::optional<EntregaLogin> m_entrega;
};

// Shows the main panel modally (the login road's hand-over); the run ends
// when it closes.
void abrirPainel();

}  // namespace korv
