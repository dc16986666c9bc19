// With every area wired as the program wires them, each register's
// operation combo offers its own include, consult and maintenance: the
// catalogue rows of one register never take the process numbers of another.
#include "app/inicio.h"
#include "core/catalogo.h"
#include "core/globais.h"
#include "platform/encerrar.h"
#include "registers/common/cadastro_tela.h"
#include "support/banco_teste.h"
#include "ui/registro_telas.h"

#include <QApplication>
#include <QDialog>

using namespace korv;
using korv::teste::BancoTeste;

namespace {

// Opens real screens over the test database. Windows are closed before the globals are reset and
// the base fixture is torn down, so no dialog outlives the state it was opened with.
class OperacoesDosCadastros : public BancoTeste {
protected:
    void SetUp() override {
        ligarAreas();
        BancoTeste::SetUp();
        // A skip raised in the base SetUp returns only from that function, so it has to be checked
        // here.
        if (IsSkipped()) return;
        reiniciarGlobais();
    }
    void TearDown() override {
        fecharTudo();
        reiniciarGlobais();
        BancoTeste::TearDown();
    }
    static void fecharTudo() {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QDialog *>(w)) {
                d->close();
                // The deletion is only queued here; sending the DeferredDelete events below
                // carries it out at once, so the next screen's search does not meet this window.
                d->deleteLater();
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_P(OperacoesDosCadastros, CadaCadastroListaAsSuasOperacoes) {
    QStringList vistos, faltas;
    for (const QString &nome : telasRegistradas()) {
        dlg->limpar();
        try {
            abrirTela(nome);
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *t = qobject_cast<TelaCadastro *>(w);
                // Other dialogs may be open too; only the register whose profile carries the
                // requested name is checked.
                if (!t || t->perfil().classeTela != nome) continue;
                vistos << nome;
                QList<qint32> listados;
                for (int i = 0; i < t->CMBSEL->count(); ++i) listados << BUSCAR_PSE(t->CMBSEL->itemText(i));
                const OperacoesCadastro &o = t->perfil().operacoes;
                // A zero number means the register has no such operation. With 12, 0 and 15
                // against a combo listing only 12, the 0 is skipped and 15 is reported.
                for (qint32 n : {o.incluir, o.consultar, o.reparar})
                    if (n && !listados.contains(n)) faltas << nome + QLatin1Char(' ') + QString::number(n);
            }
        } catch (const ProgramaEncerrado &) {
        }
        fecharTudo();
    }
    // Guards against an empty pass: had no register opened, the list of missing operations would
    // be empty too.
    EXPECT_TRUE(vistos.contains(u"SIS_FRMCADASTRO_FORDIADIA"_s));
    EXPECT_TRUE(vistos.contains(u"SIS_FRMCADASTRO_FORESTRANGEIRO"_s));
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString();
}

// Only the catalogue is read: one engine is enough.
INSTANTIATE_TEST_SUITE_P(Motores, OperacoesDosCadastros, ::testing::Values(Motor::SQLite), korv::teste::nomeMotor);

}  // namespace
