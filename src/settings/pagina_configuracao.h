#pragma once
// The settings screens' family: the operation combo with its six-button
// strip, the description panel and the tab strip, the buttons shown per
// mode, and the advance and abort buttons of the installation chain.
#include "ui/tela.h"

#include <QMargins>

class QFrame;
class QLabel;
class QPushButton;

namespace korv {

class TabStrip;

// What sets one settings screen apart.
struct PerfilPagina {
    const char *classe;         // class name (screen registry, chain)
    const char *titulo;         // window caption
    const char *tituloDados;    // first line of the description panel
    const char *primeiraLinha;  // its "1-..." line
    const char *pseAlterar;     // process that offers ALTERAR in mode "SEL" ("": none)
    const char *codigoSair, *rotinaSair, *codigoAbortar;
    // Description lines 2 to 7 of the panel (nullptr: those of the fiscal
    // settings pages).
    const char *const *linhas = nullptr;
    // Location code of the operation combo's choice ("": none of its own).
    const char *codigoCmbsel = "";
    const char *rotinaAbortar = "BtAbortar_Click";  // name the abandon's handler records
    // The compact fiscal band: the procedure's name in bold above the
    // operation combo, and the buttons AVANÇAR, APLICAR, Cancelar, ALTERAR
    // and SAIR from the left, ABORTAR in SAIR's place.
    bool bandaCompacta = false;
    // The strip's six buttons from the left, by name (nullptr: Cancelar,
    // APLICAR, ABORTAR, SAIR, ALTERAR, AVANÇAR). Not used on the compact band.
    const char *const *ordemBotoes = nullptr;
    // The procedure's name in the operation frame, above the operation combo
    // (the compact band always shows it; otherwise it is a hidden label).
    bool mostraSelecao = false;
    const char *nomeCancelar = "BTCancel";  // object name of the cancel button
    // The description panel's title in large bold type above its lines (the
    // compact fiscal screens); otherwise in the lines' own type.
    bool tituloDestacado = false;
    // The operation frame stays shown in every mode, also in one with no
    // settings to show (otherwise only in the start, consult, edit and
    // installation modes).
    bool opcaoEmTodoModo = false;
    // The description panel's title and its seven lines by their elements
    // of the label array LBL (nullptr: not numbered).
    const int *elementosDados = nullptr;
    // A picture on each of the strip's six buttons (the compact band always
    // has them).
    bool botoesComFigura = false;
    // Where the description panel and the tab strip stand, in twips: left,
    // top and height (0: by the page's layout, under the operation frame).
    int dadosEsquerda = 0, dadosTopo = 0, dadosAltura = 0;
    // The window keeps its outside width: the operation combo, widened to its
    // longest option, gives way where the band would not fit.
    bool larguraDaJanelaFixa = false;
    // The screen's own catalogue option for editing, where its edit process
    // above belongs to another screen's procedure and so is never among this
    // screen's options (nullptr: none).
    const char *pseAlterarProprio = nullptr;
};

// The location codes of a screen's start routines, for the screens that
// name them one by one ("": none of its own).
struct LocaisDoCiclo {
    const char *iniciar, *identificar, *combo = "", *objetos = "";
};
QString localNoCiclo(const LocaisDoCiclo &l, const QString &rotina);

class PaginaConfiguracao : public TelaCiclo {
    Q_OBJECT
public:
    QFrame *FRAOPCAO, *FRADADOS;
    QLabel *ROTULOSELECAO = nullptr;  // shows LBLSELECAO where the profile shows it
    QPushButton *BTCancel, *BTAPLICAR, *BTABORTAR, *BTSAIR, *BTALTERAR, *BTAVANCAR;
    TabStrip *TABGERAL;

    void BTSAIR_Click();
    virtual void BtAbortar_Click();
    virtual void BTAVANCAR_Click() = 0;

    QString localDaRotina(const QString &rotina) const override {
        return rotina == QLatin1String("CMBSEL_Click") ? QString::fromLatin1(m_perfil.codigoCmbsel) : QString();
    }

protected:
    explicit PaginaConfiguracao(const PerfilPagina &perfil);
    // Mode of the page: "INICIAR", or the chain's mode word when it is a page
    // of the installation chain.
    QString modoInicial() const;
    bool emCadeia() const;
    // Opens the page in its mode and starts it: a page of the installation
    // chain knows its catalogue identity at once (the start reads it only in
    // "INICIAR").
    void abrirNoModo();
    // The modes that show the settings row: "SEL", "REPARAR" and the chain's.
    bool modoComDados() const;
    void mostrarDadosDoModo() override;
    // The identity is read under its own handler, whatever the start's guard.
    void identificar() override;
    void ajustarLarguraOperacoes();
    // The buttons of the mode: "INICIAR" exit; "SEL" exit, cancel and, for
    // the edit process, alter; "ALTERAR" apply and exit; the chain's mode
    // abort and advance.
    void botoesDoModo();
    // The description panel in "INICIAR"; the tabs, their frames disabled
    // in "SEL", enabled in "ALTERAR" and in the chain.
    void objetosDoModo(const QList<QWidget *> &quadros);

    void resizeEvent(QResizeEvent *e) override;
    bool event(QEvent *e) override;

    const PerfilPagina &m_perfil;

private:
    void colocarDados();
    // The operation combo takes the width its longest option needs as far
    // as the window's outside width leaves room for it.
    void limitarLarguraOperacoes();
    int m_larguraOperacoes = 0;
    QMargins m_molduraOperacoes;
    bool m_limitando = false;
};

}  // namespace korv
