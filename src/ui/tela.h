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

    // The help button: puts the screen's display name (LBLFORMULARIO, or its
    // class name when it has none) into TELA_ATUAL and TELA_ORIGEM and shows
    // the help hub. Every button of the screen named "BTAJUDA" is wired to it
    // when the screen is first shown, but one whose "semAjuda" property is true.
    void abrirAjuda();

signals:
    void operacaoEscolhida(qint32 pse);

protected:
    virtual void aoEscolherOperacao(qint32 pse) { Q_UNUSED(pse); }
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QSet<QWidget *> m_minusculas;
    QSet<QWidget *> m_livres;
    bool m_preenchendo = false;
    bool m_ajudaLigada = false;
    void ligarAjuda();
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

}  // namespace korv
