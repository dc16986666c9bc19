#pragma once
// The process-tree picker: subject, topic, procedure and process of the
// catalogue in four cascading combos, each choice putting its key into a
// key label and filling the next level with that key's children. A name
// picked in a list keeps the key of its own row (names repeat in other
// branches); a text typed with no pick is looked up by name. The desk,
// the support request screen and the session-log release screen each place
// one, with their own profile.
#include <QGroupBox>
#include <functional>

class QComboBox;
class QLabel;

namespace korv {

class Tela;

class ArvoreProcessos : public QGroupBox {
    Q_OBJECT
public:
    struct Perfil {
        const char *tituloTopico;
        // Error-location codes of the subject, topic, procedure and process clicks.
        const char *codigos[4];
        // A typed process text is looked up through the main database,
        // without the status filter (the request screen), else in the
        // catalogue.
        bool processoPeloPrincipal = false;
        bool mostrarChaveProcesso = false;
        // The subject's key label is shown once a subject is chosen (the
        // session-log release screen leaves it as it stands).
        bool mostrarChaveAssunto = true;
    };

    ArvoreProcessos(Tela *tela, const Perfil &perfil, QWidget *parent = nullptr);

    QGroupBox *FRAASSUNTO, *FRATOPICO, *FRAPROCEDIMENTO, *FRAPROCESSOS;
    QComboBox *CMBDOC_AST, *CMBDOC_TOPICO, *CMBDOC_PROCEDIMENTO, *CMBPROCESSOS;
    QLabel *LBLAST, *LBLTOP, *LBLPRC, *LBLPSE;

    // Called after each level's own steps (0 subject .. 3 process).
    std::function<void(int nivel)> depois;

    // First fill of the subjects (no message when there is none).
    void carregarAssuntos();
    // Empties the four combos' texts and the key labels.
    void limpar();

    void CMBDOC_AST_Click();
    void CMBDOC_TOPICO_Click();
    void CMBDOC_PROCEDIMENTO_Click();
    void CMBPROCESSOS_Click();

private:
    Tela *m_tela;
    Perfil m_perfil;
};

}  // namespace korv
