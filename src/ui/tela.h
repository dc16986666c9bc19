#pragma once
// The screen framework: every screen is a Tela with one global instance,
// its identity labels, the operations combo filled from the process
// catalogue, the mode word, the key preview that turns letters to upper
// case, and the handler that sends a routine's failure to the error report.
#include "core/erro.h"
#include "core/globais.h"
#include "platform/acao_usuario.h"
#include "platform/encerrar.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QMetaMethod>
#include <QPointer>
#include <QSet>
#include <concepts>
#include <exception>
#include <functional>
#include <type_traits>

class QPlainTextEdit;

namespace korv {

// A multi-line box that takes at most `maximo` characters, as a line box's
// maximum length does: what is typed or pasted past the limit is dropped
// where it went in, and the cursor stays where the typing left it.
void limitarTexto(QPlainTextEdit *caixa, int maximo);

// Puts `w` (with the controls inside it) first in its window's tab order,
// the others keeping theirs, and the focus left where it is. Running it
// twice has the effect of running it once.
void primeiroNaOrdem(QWidget *w);

// ---- Slots under the failure handler ------------------------------------------

// The routine name of a control's event: the control's name, "_" and the
// event ("CMBSEL_Click", "TXTPESQUISA_Change", "Timer1_Timer").
QString rotinaDoSinal(const QObject *emissor, const QMetaMethod &sinal);
// Runs a slot under the failure handler of the screen that holds `dono`
// (the nearest screen among it and its parents): a failure that the slot
// did not handle itself is reported by TRATAR_ERRO as the routine `rotina`,
// under the screen's location code for it.
void executarProtegido(QObject *dono, const QString &rotina, const std::function<void()> &f);

// A functor slot wrapped so that it runs through executarProtegido.
template <class Emissor, class Sinal, class F>
auto slotProtegido(QObject *dono, const Emissor *emissor, Sinal sinal, F &&f) {
    const QString rotina = rotinaDoSinal(emissor, QMetaMethod::fromSignal(sinal));
    return [dono = QPointer<QObject>(dono), rotina, f = std::decay_t<F>(std::forward<F>(f))]<class... X>(X &&...x)
               requires std::invocable<const std::decay_t<F> &, X...>
    { executarProtegido(dono.data(), rotina, [&] { std::invoke(f, std::forward<X>(x)...); }); };
}

// connect() of a functor slot, run under the failure handler of the screen
// that holds `dono`: for the blocks of a screen that are not screens
// themselves (inside a screen, plain connect() already does this).
template <class Emissor, class Sinal, class Contexto, class F>
QMetaObject::Connection ligar(QObject *dono, Emissor *emissor, Sinal sinal, Contexto *contexto, F &&f,
                              Qt::ConnectionType tipo = Qt::AutoConnection) {
    return QObject::connect(emissor, sinal, contexto, slotProtegido(dono, emissor, sinal, std::forward<F>(f)), tipo);
}
template <class Emissor, class Sinal, class F>
QMetaObject::Connection ligar(QObject *dono, Emissor *emissor, Sinal sinal, F &&f) {
    return QObject::connect(emissor, sinal, slotProtegido(dono, emissor, sinal, std::forward<F>(f)));
}

namespace detalhe {
template <class T>
constexpr bool ehObjeto = std::is_pointer_v<std::decay_t<T>> &&
                          std::derived_from<std::remove_cv_t<std::remove_pointer_t<std::decay_t<T>>>, QObject>;
template <class S>
constexpr bool ehSinal = std::is_member_function_pointer_v<std::decay_t<S>>;
template <class F>
constexpr bool ehFuncao = !std::is_member_function_pointer_v<std::decay_t<F>> && !std::is_pointer_v<std::decay_t<F>>;
// connect(emissor, &sinal, contexto, functor [, tipo]) and connect(emissor, &sinal, functor).
template <class... A>
struct SlotFuncional : std::false_type {};
template <class E, class S, class C, class F>
struct SlotFuncional<E, S, C, F> : std::bool_constant<ehObjeto<E> && ehSinal<S> && ehObjeto<C> && ehFuncao<F>> {};
template <class E, class S, class C, class F>
struct SlotFuncional<E, S, C, F, Qt::ConnectionType> : SlotFuncional<E, S, C, F> {};
template <class E, class S, class F>
struct SlotFuncional<E, S, F> : std::bool_constant<ehObjeto<E> && ehSinal<S> && ehFuncao<F>> {};
}  // namespace detalhe

class Tela : public QDialog {
    Q_OBJECT
public:
    explicit Tela(QWidget *parent = nullptr);
    ~Tela() override;

    // Hidden identity labels.
    QString LBLCFS;         // form number
    QString LBLPRC;         // procedure
    QString LBLSELECAO;     // procedure name
    QString LBLPSE;         // process of the chosen operation
    QString LBLPROCESSO;    // mode word
    QString LBLFORMULARIO;  // display name
    QString LBLCRS;         // entity key (registers)
    QString LBLIDtRS;       // entity type (registers)
    QString LBLOUTROFORM;   // caller's display name (sub-screens)
    QString LBLCMS;         // module

    // The operations combo; screens place it in their layout. Only a choice
    // from its list (mouse, arrow keys, the list opened) starts an operation:
    // a typed key, Enter or the mouse wheel never does.
    QComboBox *CMBSEL;
    // What a key typed into CMBSEL does: its text takes it (in upper case,
    // as every box of the screen) or it is dropped, for the screens whose
    // operation is picked from the list only.
    enum class DigitacaoOperacao { Aceita, Recusada };
    void digitacaoDaOperacao(DigitacaoOperacao d);
    DigitacaoOperacao digitacaoDaOperacao() const { return m_digitacaoOperacao; }

    // Sets the form number, reads the procedure from the catalogue and
    // fills CMBSEL with its operations.
    void IDENTIFICAR_FORMULARIO(int cfs);
    // Maps the chosen operation to its process number and calls
    // aoEscolherOperacao (only when the combo's text is not empty).
    void CMBSEL_Click();

    // Runs a routine under the screen's failure handler: any failure
    // stores the location and routine name and ends in TRATAR_ERRO with
    // this screen's labels. A database server that did not answer goes on
    // to the handler that encloses this one in the same user's action, if
    // any; the action's own handler tells the user and returns false (so
    // too a failure when the end of the program is a test hook that returns).
    template <class F>
    bool tratar(const QString &localErro, const QString &rotina, F &&f) {
        try {
            const TratadorEmCurso emCurso;
            f();
            return true;
        } catch (const ProgramaEncerrado &) {
            throw;
        } catch (...) {
            LOCAL_ERRO = localErro;
            ROTINA_ERRO = rotina;
            TRATAR_ERRO(LBLPSE, LBLPRC);
            return false;
        }
    }
    template <class F>
    bool tratar(const char *localErro, const char *rotina, F &&f) {
        return tratar(QString::fromUtf8(localErro), QString::fromUtf8(rotina), std::forward<F>(f));
    }

    // The screen's error-location code of one of its routines, for the
    // failures that reach the generic handler of a slot or of the
    // operations combo ("" when the screen names none).
    // The process number of an option text of the operations combo: the
    // catalogue's, unless the screen reads its catalogue elsewhere.
    virtual qint32 processoDaOpcao(const QString &texto) const;

    virtual QString localDaRotina(const QString &rotina) const {
        Q_UNUSED(rotina);
        return {};
    }

    // Every functor slot connected in a screen runs under its failure
    // handler (executarProtegido); the other forms of connect are Qt's own.
    template <class... A>
    QMetaObject::Connection connect(A &&...a) {
        if constexpr (detalhe::SlotFuncional<A...>::value) return ligar(this, std::forward<A>(a)...);
        else return QObject::connect(std::forward<A>(a)...);
    }

    // Fields whose typed letters go to lower case (e-mail) or stay as typed.
    void manterMinusculas(QWidget *w) { m_minusculas.insert(w); }
    void manterComoDigitado(QWidget *w) { m_livres.insert(w); }
    // A list whose pick starts a routine: only a pick from the list runs it.
    // Enter on a typed or shown text, leaving the list with such a text and
    // the wheel over the closed list pick nothing (Qt's combo would take each
    // as a choice).
    void escolhaSoPelaLista(QComboBox *c) { m_soPelaLista << c; }

    // Closes and destroys the screen (Unload).
    void descarregar();

    // The help button: puts the screen's display name (LBLFORMULARIO, or its
    // class name when it has none) into TELA_ATUAL and TELA_ORIGEM and shows
    // the help hub. Every button of the screen named "BTAJUDA" is wired to it
    // when the screen is first shown, but one whose "semAjuda" property is true.
    void abrirAjuda();

    // A window taller or wider than the desktop's area (its frame included)
    // has its contents put in a scroll area and is cut to the area; a window
    // that fits keeps its size and position. Runs when the screen is shown
    // and whenever its contents make it grow.
    void caberNaArea();
    // A shown window that grew where it stands (a mode showing more fields)
    // and so passes an edge of the area, its frame included, is moved back
    // inside as far as the area needs; one that still fits is not moved.
    void manterNaArea();
    bool rolando() const { return m_rolagem != nullptr; }
    // A part of the window's own layout (its button bar) that stays out of
    // the scrolling part when the window must scroll.
    static void manterForaDaRolagem(QWidget *w);
    void setVisible(bool visivel) override;
    // The size a load gives its window, in twips, as the window's outside:
    // the window manager's frame (title bar and borders) is taken off the
    // inside once the window has one, and again if the frame changes. A
    // fixed window keeps that inside as its only size.
    void tamanhoExterno(int larguraTwips, int alturaTwips, bool fixo = false);

signals:
    void operacaoEscolhida(qint32 pse);

protected:
    virtual void aoEscolherOperacao(qint32 pse) { Q_UNUSED(pse); }
    bool eventFilter(QObject *o, QEvent *e) override;
    // Whether the event on c (or its text) is Enter or the wheel over the
    // closed list, which the combo would take as a choice.
    static bool escolhaForaDaLista(const QComboBox *c, const QObject *o, const QEvent *e);
    // Escape does not close a screen (what was typed would be lost).
    void keyPressEvent(QKeyEvent *e) override;
    bool event(QEvent *e) override;

private:
    QSet<QWidget *> m_minusculas;
    QSet<QWidget *> m_livres;
    QVector<QPointer<QComboBox>> m_soPelaLista;
    bool m_preenchendo = false;
    bool m_ajudaLigada = false;
    DigitacaoOperacao m_digitacaoOperacao = DigitacaoOperacao::Aceita;
    // A key or wheel event on CMBSEL that must not reach it.
    bool barrarNaOperacao(QObject *o, QEvent *e) const;
    QWidget *m_rolagem = nullptr;
    bool m_cabendo = false;
    QSize m_externo;
    bool m_externoFixo = false;
    QMargins m_molduraUsada;
    void aplicarExterno();
    void ligarAjuda();
    // The letter case a field keeps: upper, lower, or as typed (also for
    // what is not one of this screen's text boxes).
    enum class Caixa { Maiuscula, Minuscula, Livre };
    // A delete button never takes the focus by itself nor answers Enter.
    void protegerExclusao();
    // The save button ("Salvar") this screen shows, if any.
    QAbstractButton *botaoSalvar() const;
    Caixa caixaDe(QWidget *w) const;
    void colarNaCaixa(QWidget *w, Caixa c);
    void acompanharColagem(QWidget *w, Caixa c);
};

// One global instance per screen class, created on first use and gone when
// the screen unloads.
template <class T>
class Global {
public:
    static T &instancia() {
        if (!s_p) s_p = new T();
        return *s_p;
    }
    static bool existe() { return !s_p.isNull(); }
    static T *se_existe() { return s_p.data(); }
    static void descarregar() {
        if (s_p) s_p->descarregar();
    }

private:
    static inline QPointer<T> s_p;
};

template <class T>
T &tela() {
    return Global<T>::instancia();
}

// Shows a screen modally through the dialogs seam.
int mostrarModal(QDialog *t);

// Registers a screen class under its name: opening it shows its global
// instance modally.
template <class T>
void registrarModal(const QString &nome);

// The life cycle of a screen, written once for every screen: the start
// (clear, identify, fill the lists, show the record, lay the screen out for
// the mode) and the wrapper that runs a routine under the location code of
// its name. A screen gives its identity, its lists, its record and its
// objects per mode; where its start differs it overrides one step.
class TelaCiclo : public Tela {
    Q_OBJECT
public:
    using Tela::Tela;

    virtual void LIMPAR_CAMPOS() {}
    virtual void CARREGAR_COMBO() {}
    virtual void MOSTRAR_DADOS() {}
    virtual void MOSTRAR_OBJETOS() {}
    // "INICIAR": clear and identify; then the lists; in "SEL" the record;
    // last the layout of the mode.
    void INICIAR_TELA();
    // Runs a routine under the failure handler, with the location code and
    // recorded name that the screen's table gives its name.
    void rotina(const char *nome, const std::function<void()> &f);

protected:
    // What of the start runs under the screen's failure handler: each step
    // under its own location code (the families), only the start as a whole
    // (screens whose routines each carry their own handler), or nothing, a
    // failure reaching whoever started the screen.
    enum class Guarda { Passos, Ciclo, Nenhuma };
    void guardaDoCiclo(Guarda g) { m_guarda = g; }

    virtual int numeroFormulario() const = 0;
    virtual QString localDe(const QString &rotina) const = 0;
    virtual QString nomeRecordado(const QString &rotina) const { return rotina; }
    // The first step of the start: in "INICIAR" the fields cleared and the
    // screen identified.
    virtual void iniciarModo();
    // Reads the screen's procedure and operations from its form number.
    virtual void identificar();
    // After the identity was read (the screen shows it).
    virtual void aposIdentificar() {}
    // The record, in the modes that show one ("SEL").
    virtual void mostrarDadosDoModo();
    // A step of the start: under its own handler where the steps are guarded.
    void passoDoCiclo(const char *nome, const std::function<void()> &f);

private:
    Guarda m_guarda = Guarda::Passos;
    void iniciarTela();
};

}  // namespace korv

#include "ui/registro_telas.h"

template <class T>
void korv::registrarModal(const QString &nome) {
    registrarTela(nome, [] { mostrarModal(&tela<T>()); });
}
