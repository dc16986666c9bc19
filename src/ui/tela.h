#pragma once
// The screen framework: every screen is a Tela with one global instance,
// its identity labels, the operations combo filled from the process
// catalogue, the mode word, the key preview that turns letters to upper
// case, and the handler that sends a routine's failure to the error report.
#include "core/erro.h"
#include "core/globais.h"
#include "platform/encerrar.h"

#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QSet>
#include <exception>
#include <functional>

namespace korv {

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

    // The operations combo; screens place it in their layout.
    QComboBox *CMBSEL;

    // Sets the form number, reads the procedure from the catalogue and
    // fills CMBSEL with its operations.
    void IDENTIFICAR_FORMULARIO(int cfs);
    // Maps the chosen operation to its process number and calls
    // aoEscolherOperacao (only when the combo's text is not empty).
    void CMBSEL_Click();

    // Runs a routine under the screen's failure handler: any failure
    // stores the location and routine name and ends in TRATAR_ERRO with
    // this screen's labels. Returns false when the routine failed (only
    // reached when the end of the program is a test hook).
    template <class F>
    bool tratar(const char *localErro, const char *rotina, F &&f) {
        try {
            f();
            return true;
        } catch (const ProgramaEncerrado &) {
            throw;
        } catch (...) {
            LOCAL_ERRO = QString::fromUtf8(localErro);
            ROTINA_ERRO = QString::fromUtf8(rotina);
            TRATAR_ERRO(LBLPSE, LBLPRC);
        }
    }

    // Fields whose typed letters go to lower case (e-mail) or stay as typed.
    void manterMinusculas(QWidget *w) { m_minusculas.insert(w); }
    void manterComoDigitado(QWidget *w) { m_livres.insert(w); }

    // Closes and destroys the screen (Unload).
    void descarregar();

signals:
    void operacaoEscolhida(qint32 pse);

protected:
    virtual void aoEscolherOperacao(qint32 pse) { Q_UNUSED(pse); }
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QSet<QWidget *> m_minusculas;
    QSet<QWidget *> m_livres;
    bool m_preenchendo = false;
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

// The life cycle of a screen, written once for every family: the start
// (clear, identify, fill the lists, show the record, lay the screen out for
// the mode) and the wrapper that runs a routine under the location code of
// its name.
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
    virtual int numeroFormulario() const = 0;
    virtual QString localDe(const QString &rotina) const = 0;
    virtual QString nomeRecordado(const QString &rotina) const { return rotina; }
    // After the identity was read (the screen shows it).
    virtual void aposIdentificar() {}
};

}  // namespace korv

#include "ui/registro_telas.h"

template <class T>
void korv::registrarModal(const QString &nome) {
    registrarTela(nome, [] { mostrarModal(&tela<T>()); });
}
