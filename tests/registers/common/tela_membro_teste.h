#pragma once
// A fixture for tables over the members of the register family: each case
// opens a member's screen by its class name, as the panel opens it, and the
// screen open last is unloaded before the next one and at the end.
#include "apoio_teste.h"
#include "fixture_entidade.h"
#include "core/catalogo.h"
#include "registers/common/tela_entidade.h"
#include "ui/registro_telas.h"

#include <QApplication>
#include <QPointer>
#include <stdexcept>

namespace korv::teste {

// The member's screen of class `classe`, opened as the panel opens it (the
// screen open last unloaded first); null when none opened.
inline TelaEntidade *abrirMembro(const char *classe, QPointer<TelaEntidade> &aberta) {
    if (aberta) aberta->descarregar();
    descarregarPendentes();
    aberta = nullptr;
    EXPECT_TRUE(korv::abrirTela(QString::fromLatin1(classe))) << classe;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<TelaEntidade *>(w); t && t->perfil().classeTela == QLatin1String(classe)) aberta = t;
    return aberta;
}

class TelaDeMembroTeste : public EntidadeTeste {
protected:
    void TearDown() override {
        if (m_tela) m_tela->descarregar();
        descarregarPendentes();
        EntidadeTeste::TearDown();
    }
    // The member's screen of class `classe`, opened as the panel opens it.
    TelaEntidade &abrir(const char *classe) {
        if (!abrirMembro(classe, m_tela)) throw std::runtime_error(classe);
        return *m_tela;
    }
    // Picks the member's operation of process `pse` from the operation list,
    // as the catalogue numbers its options (`focar`: the list takes the focus
    // first); false when it offers none.
    static bool operacao(TelaEntidade &t, qint32 pse, bool focar = false) {
        for (int i = 0; i < t.CMBSEL->count(); ++i) {
            if (BUSCAR_PSE(t.CMBSEL->itemText(i)) != pse) continue;
            if (focar) t.CMBSEL->setFocus();
            t.CMBSEL->setCurrentIndex(i);
            emit t.CMBSEL->activated(i);
            QCoreApplication::processEvents();
            return true;
        }
        return false;
    }
    // Chooses the member's operation of process `pse`, by the option text
    // where the member knows its operations by their texts; false when its
    // list does not offer it.
    bool escolherOperacao(TelaEntidade &t, qint32 pse) {
        const OperacoesCadastro &o = t.perfil().operacoes;
        QString texto = pse == o.incluir ? o.textoIncluir : pse == o.consultar ? o.textoConsultar : QString();
        if (texto.isEmpty())
            texto = valor("SELECT SEL FROM korvande_doc_pse_processo WHERE PSE = ?", {pse}).toString();
        const int i = t.CMBSEL->findText(texto);
        if (i < 0) return false;
        t.CMBSEL->setCurrentIndex(i);
        emit t.CMBSEL->activated(i);
        return true;
    }
    // The screen open last (cleared should it be deleted meanwhile).
    QPointer<TelaEntidade> m_tela;
};

// The same, the screen made the active window as it opens.
class TelaAtivaDeMembroTeste : public TelaDeMembroTeste {
protected:
    TelaEntidade &abrir(const char *classe) {
        TelaEntidade &t = TelaDeMembroTeste::abrir(classe);
        t.activateWindow();
        QApplication::setActiveWindow(&t);
        QCoreApplication::processEvents();
        return t;
    }
};

}  // namespace korv::teste
