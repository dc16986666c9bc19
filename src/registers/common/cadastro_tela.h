#pragma once
// The register screen shared by the legal-entity registers: identity from
// the process catalogue, the mode word and its state machine, the toolbar,
// the operation frame with the search panel and result grid, the record
// tab strip, the save and soft-delete road. A register derives from it,
// gives its profile and fills the record tabs with its blocks.
#include "platform/flexgrid.h"
#include "platform/tabstrip.h"
#include "registers/common/cadastro_perfil.h"
#include "registers/common/cadastro_pesquisa.h"
#include "ui/tela.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <functional>

namespace korv {

class Conexao;

// The frame a command button of the register screens shows while it holds
// the keyboard focus.
QColor corFocoBotao();
// The shared name of a command button, whatever object name the member's
// screen gives it.
QString chaveDoBotao(const QPushButton *b);

class TelaCadastro : public TelaCiclo {
    Q_OBJECT
public:
    explicit TelaCadastro(const PerfilCadastro &perfil, QWidget *parent = nullptr);

    const PerfilCadastro &perfil() const { return m_perfil; }
    // A button of the member's own in the toolbar, right after `depois`.
    void porNaBarra(QPushButton *b, QPushButton *depois);

    // Toolbar.
    QPushButton *BtExcluir, *BTALTERAR, *BTCancel, *BTVER, *BtSalvar, *BTPESQUISAR, *BTCADASTRAR, *BTAJUDA, *BTSAIR;
    // Operation frame.
    QGroupBox *FRAOPCAO;
    QLabel *LBLSELECAOVISIVEL;  // shows LBLSELECAO
    QLabel *LBLAJUDA;
    PesquisaCadastro *pesquisa;
    FlexGrid *GRIDDADOS;
    TabStrip *TABGERAL;
    QMenu *menu;

    // Runs a routine of this screen under its failure handler, with the
    // register's error-location code for `rotina`.
    void rotina(int codigo, const char *nome, const std::function<void()> &f);
    // A routine by its name. A shared step that the member's own routines
    // do not name (its table has no code for it), run by another routine,
    // is part of that caller: it runs unwrapped, so a failure there is
    // recorded at the caller's location and under the caller's name.
    void rotina(const char *nome, const std::function<void()> &f);
    void rotina(const char *local, const char *nome, const std::function<void()> &f);
    // The same by routine name alone: its number comes from the profile's table.
    using TelaCiclo::rotina;

    void Form_Load();
    void MOSTRAR_BOTOES();
    void DEFINIR_FORMULARIO();
    void BTCancel_Click();
    void BTSAIR_Click();
    void BTALTERAR_Click();
    void BTPESQUISAR_Click();
    void BTAJUDA_Click();
    void GRIDDADOS_Click();
    void BtSalvar_Click();
    void BtExcluir_Click();

    // What a register fills in.
    void MOSTRAR_OBJETOS() override;
    virtual void CONSISTE() {}
    // Writes the record (all its tables, in one transaction).
    virtual void GRAVAR() {}
    // Names the writer under way: its routine number and name.
    using EtapaGravacao = std::function<void(int rotina, const char *nome)>;
    // Runs the writers of one save in one transaction on `c` (run again
    // whole on a deadlock, so `escrever` keeps nothing of a run before:
    // core/transacao_repetida.h), after the
    // document that CONSISTE let pass is checked again in it under its lock
    // (a duplicate saved meanwhile by another station: its message, nothing
    // written, FLAG_CONSISTE "VER", false); an alteration refused because
    // another station changed what it writes shows its message and the
    // record again as it now stands (FLAG_CONSISTE "VER", false). `escrever`
    // calls `etapa` before each writer; a failure undoes the transaction and
    // is then reported under the routine of the writer under way, so the
    // error record, written on the same database, is kept; `desfeito` runs
    // between the two (to put back what the writers changed on screen).
    // Returns true when the save was confirmed.
    bool gravarNumaTransacao(Conexao &c, int rotinaInicial, const char *nomeInicial,
                             const std::function<void(const EtapaGravacao &etapa)> &escrever,
                             const std::function<void()> &desfeito = {});
    // The message after an include, if any.
    virtual QString mensagemAposIncluir() const { return {}; }

    bool modoEh(std::initializer_list<const char *> modos) const;

    // The routines run by name whose member's table gives them no location
    // code ("class:routine"): the failure would be recorded under code 0.
    static QSet<QString> &rotinasSemCodigo();

    // The generic handler of a slot records the profile's code of the routine, when it has one.
    QString localDaRotina(const QString &rotina) const override {
        return m_perfil.rotinas.contains(rotina) || m_perfil.locaisProprios.contains(rotina) ? m_perfil.local(rotina)
                                                                                           : QString();
    }

protected:
    int numeroFormulario() const override { return m_perfil.cfs; }
    QString localDe(const QString &rotina) const override {
        if (!m_perfil.rotinas.contains(rotina) && !m_perfil.locaisProprios.contains(rotina))
            rotinasSemCodigo().insert(m_perfil.classeTela + QLatin1Char(':') + rotina);
        return m_perfil.local(rotina);
    }
    QString nomeRecordado(const QString &rotina) const override { return m_perfil.nomeRecordado(rotina); }

    // The operation box starts empty: an operation is chosen, never preselected.
    void aposIdentificar() override {
        LBLSELECAOVISIVEL->setText(LBLSELECAO);
        CMBSEL->setCurrentIndex(-1);
    }
    void aoEscolherOperacao(qint32 pse) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    // Places the record tab strip and other work-area widgets.
    QWidget *areaTrabalho() const { return m_area; }
    // True while the screen is laid out for an operation just chosen: the
    // focus the operation combo handed on (to whatever box came next in the
    // tab order) is not the user's.
    bool operacaoRecemEscolhida() const { return m_operacaoNova; }

private:
    const PerfilCadastro &m_perfil;
    QWidget *m_area;
    bool m_operacaoNova = false;
};

}  // namespace korv
