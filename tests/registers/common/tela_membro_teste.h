#pragma once
// A fixture for tables over the members of the register family: each case
// opens a member's screen by its class name, as the panel opens it, and the
// screen open last is unloaded before the next one and at the end.
#include "apoio_teste.h"
#include "fixture_entidade.h"
#include "registers/common/tela_entidade.h"
#include "ui/registro_telas.h"

#include <QApplication>
#include <QPointer>
#include <stdexcept>

namespace korv::teste {

class TelaDeMembroTeste : public EntidadeTeste {
protected:
    void TearDown() override {
        if (m_tela) m_tela->descarregar();
        descarregarPendentes();
        EntidadeTeste::TearDown();
    }
    // The member's screen of class `classe`, opened as the panel opens it.
    TelaEntidade &abrir(const char *classe) {
        if (m_tela) m_tela->descarregar();
        descarregarPendentes();
        m_tela = nullptr;
        EXPECT_TRUE(abrirTela(QString::fromLatin1(classe))) << classe;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *t = qobject_cast<TelaEntidade *>(w); t && t->perfil().classeTela == QLatin1String(classe))
                m_tela = t;
        if (!m_tela) throw std::runtime_error(classe);
        return *m_tela;
    }
    // The screen open last (cleared should it be deleted meanwhile).
    QPointer<TelaEntidade> m_tela;
};

}  // namespace korv::teste
