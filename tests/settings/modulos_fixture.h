#pragma once
// Fixture of the module settings screens' tests: the screens wired, a firm
// name, and the opening of a screen and the choice of its operations.
#include "configuracoes_fixture.h"
#include "core/globais.h"
#include "settings/modulo_configuracao.h"

#include <QApplication>
#include <QComboBox>

namespace korv::teste {

class ModulosTeste : public ConfiguracoesTeste {
protected:
    void SetUp() override {
        ConfiguracoesTeste::SetUp();
        if (IsSkipped()) return;
        ligarModulos();
        CONFIGURACAO_SISTEMA.EMPRESA = QStringLiteral("FIRMA TESTE");
    }
    ModuloConfiguracao &abrir(const char *classe) {
        EXPECT_TRUE(abrirTela(QLatin1String(classe))) << classe;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(classe))
                if (auto *m = qobject_cast<ModuloConfiguracao *>(w)) {
                    m->show();
                    return *m;
                }
        ADD_FAILURE() << "screen not open: " << classe;
        std::abort();
    }
    // The catalogue option of a form whose text begins with `verbo`.
    QString opcao(int cfs, const char *verbo) {
        return valor(QStringLiteral("SELECT SEL FROM korvande_doc_pse_processo WHERE PRC = ? AND SEL LIKE ?"),
                     {cfs, QString::fromLatin1(verbo) + u'%'})
            .toString();
    }
    void escolher(ModuloConfiguracao &t, const QString &sel) {
        ASSERT_TRUE(escolherItem(t.CMBSEL, sel)) << sel.toStdString();
        t.CMBSEL_Click();
    }
};

}  // namespace korv::teste
