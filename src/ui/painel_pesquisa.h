#pragma once
// The generic search panel of the screens (match mode, Enter or live
// search, clear, order, count) and the clickable caption it uses.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace korv {

// A label that reports clicks (the system's clickable captions).
class RotuloClicavel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicado();

protected:
    void mousePressEvent(QMouseEvent *e) override;
};

// The search frame FRAGRID. Its caption is the search mode:
//  - Enter mode: only Enter in the search box runs the search;
//  - live mode: every change that leaves a non-empty text runs it.
// The mode label (LBLMOSTRAR) switches them. "," and "." cannot be typed,
// unless the screen gives its own refused keys.
// The panel emits pesquisar(); the screen runs its query with padrao() and
// calls mostrarQuantidade() with the rows it listed.
class PainelPesquisa : public QGroupBox {
    Q_OBJECT
public:
    // `rotuloModo`: the text of the mode label ("NOME DO LOGRADOURO" ...).
    // `enterPrimeiro`: the caption the panel starts with.
    explicit PainelPesquisa(const QString &rotuloModo, bool enterPrimeiro = true, QWidget *parent = nullptr);

    static QString legendaEnter();     // "GRID DIRETO -DIGITE  DADOS -TECLE ENTER"
    static QString legendaDetalhada(); // "GRID DIRETO - DIGITE -BUSCA DETALHADA"

    QRadioButton *OPTQQPARTE;  // "Q.Q PARTE", selected at start
    QRadioButton *OPTCOMECA;   // "COMEÇO"
    QRadioButton *OPTFIM;      // "FIM"
    QLineEdit *TXTPESQUISA;
    RotuloClicavel *LBLMOSTRAR;         // switches the mode
    RotuloClicavel *LBLLIMPARPESQUISA;  // "LIMPAR PESQUISA": empties the text
    QComboBox *CMBORDENAR;              // "ORDENAR POR:"
    QLabel *LBLITG;                     // "<n> ITENS SELECIONADOS"

    bool modoEnter() const { return title() == legendaEnter(); }
    // The mode label's click: Enter <-> live; any other caption stays.
    void alternarModo();
    // The LIKE pattern of the search text under the chosen match option
    // ("%" and "_" typed by the user keep their meaning; bind it as a value).
    QString padrao() const;
    // Order items, the chosen one as the box's text.
    void definirOrdens(const QStringList &itens, const QString &atual);
    void mostrarQuantidade(int n);
    void esconderQuantidade();
    // Whether a change of the match option runs the search at once.
    void setPesquisarAoMudarOpcao(bool s) { m_pesquisarOpcao = s; }
    // Off: a change of the text never runs the search, whatever the caption.
    void setPesquisaViva(bool v) { m_viva = v; }
    // The characters the search box refuses (",." unless set).
    void setTeclasRecusadas(const QString &t) { m_recusadas = t; }
    // The routine whose event ran the last search: "TXTPESQUISA_KeyPress"
    // (Enter), "TXTPESQUISA_Change" (live mode) or the option's own click
    // ("OPTQQPARTE_Click", "OPTCOMECA_Click", "OPTFIM_Click").
    const char *origem() const { return m_origem; }

signals:
    // Enter with a non-empty text (either mode), a change leaving a
    // non-empty text in live mode, or an option click with a non-empty text
    // (when enabled).
    void pesquisar();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    bool m_pesquisarOpcao = true;
    bool m_viva = true;
    QString m_recusadas = QStringLiteral(",.");
    const char *m_origem = "TXTPESQUISA_KeyPress";
};

}  // namespace korv
