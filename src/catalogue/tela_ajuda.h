#pragma once
// What the help screens share: their load (top left, 12000 by 9000 twips,
// the opener's context kept, the screen's own name in TELA_ATUAL, start
// mode), the start routine, the option frame with the operations combo and
// the instruction; and, for the manual and the process query, the
// catalogue tree of four cascading combos with their code labels.
#include "platform/tabstrip.h"
#include "ui/tela.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <array>
#include <optional>

namespace korv {

class TelaAjuda : public TelaCiclo {
    Q_OBJECT
public:
    struct Perfil {
        const char *nome;       // class name
        const char *titulo;     // caption
        int cfs;                // form number
        const char *telaAtual;  // TELA_ATUAL while it acts
        bool prontaNao;         // sets TELA_PRONTA to "NAO" at load
        const char *local;      // error-location prefix, as "S-0145-"
    };
    explicit TelaAjuda(const Perfil &p);

    QGroupBox *FRAOPCAO;
    QLabel *LBLAJUDA;

    void Form_Load();
    void IDENTIFICAR_FORMULARIO();
    void CARREGAR_COMBO() override = 0;
    void MOSTRAR_OBJETOS() override = 0;

    // A routine under the handler with the screen's location prefix and a
    // five-digit routine number.
    template <class F>
    void rotina(int numero, const char *nome, F &&f) {
        const QByteArray local = localDoNumero(numero).toLatin1();
        tratar(local.constData(), nome, std::forward<F>(f));
    }

protected:
    int numeroFormulario() const override { return m_p.cfs; }
    // The location code of a routine number: the prefix and five digits.
    QString localDoNumero(int numero) const {
        return QLatin1String(m_p.local) + QStringLiteral("%1").arg(numero, 5, 10, QLatin1Char('0'));
    }
    QString localDe(const QString &rotina) const override;
    // Its own identity routine, which fills the operations combo and then
    // runs aposIdentificar.
    void identificar() override { IDENTIFICAR_FORMULARIO(); }
    // A help screen shows no record in its start.
    void mostrarDadosDoModo() override {}
    // Starts the screen (the constructor of the final class calls it).
    void carregar();
    const Perfil m_p;
};

// Keeps `quadro`, a frame of `pagina` of the strip `abas`, at `lugar` (twips)
// of the strip itself, as near as the page under the tabs allows.
void colocarNaAba(QTabWidget *abas, QWidget *pagina, QWidget *quadro, QPoint lugar);

// The manual and the process query: the catalogue tree.
class TelaArvore : public TelaAjuda {
    Q_OBJECT
public:
    // The tab strip of three pages (captions given) holds the tree on its first page,
    // at 60, 60 of the page or, where `lugarNaAba` is given, at that place of the
    // strip itself (twips), as near as the page under the tabs allows.
    TelaArvore(const Perfil &p, const char *const abas[3], const char *nomeQuadro, int alturaProcessos,
               const char *nomeLblPse, std::optional<QPoint> lugarNaAba = std::nullopt);

    TabStrip *TABGERAL;
    QGroupBox *FRADADOS_ARVORE, *FRATOPICO, *FRAPROCEDIMENTO, *FRAPROCESSOS;
    QComboBox *CMBDOC_AST, *CMBDOC_TOPICO, *CMBDOC_PROCEDIMENTO, *CMBPROCESSOS;
    QLabel *LBLLAST, *LBLTOP, *LBLPRC_, *LBLPSE_ARVORE;

    void CMBDOC_AST_Click();
    void CMBDOC_TOPICO_Click();
    void CMBDOC_PROCEDIMENTO_Click();
    void CMBPROCESSOS_Click();
    // The subjects into their combo.
    void encherAssuntos();
    // The procedure code, kept in LBLPRC and shown in the procedure frame.
    void definirPrc(const QString &prc);
    // The process cover: the tree's path from the subject down to the
    // process, printed whole on the current printer (no handler of its own).
    void imprimirCapaProcesso();

protected:
    // After a pick at a level (1 subject, 2 topic, 3 procedure, 4 process).
    virtual void aposEscolher(int nivel) = 0;
    // The blocks of the tree from the subject down to a level, each followed
    // by its empty lines (-1: its closing separator stays open); the
    // procedure's name in `tamanhoPrc` points when given.
    void imprimirCaminho(int niveis, const std::array<int, 4> &vazias, int tamanhoPrc = 0);
};

}  // namespace korv
