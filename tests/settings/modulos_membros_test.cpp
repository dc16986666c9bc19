// The module and fiscal settings screens, member by member: the lists whose
// choice runs a routine, and the fields each member clears on its return to
// the opening panel.
#include "modulos_fixture.h"
#include "platform/scripted_dialogs.h"
#include "platform/tabstrip.h"
#include "settings/fiscal_telas.h"
#include "settings/modulo_telas.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QWheelEvent>

using namespace korv;
using namespace korv::modulos;
using korv::teste::ModulosTeste;

namespace {

class ModulosMembros : public ModulosTeste {
protected:
    static QList<const PerfilModulo *> todos() {
        QList<const PerfilModulo *> r;
        int n = 0;
        const PerfilModulo *ps = perfis(&n);
        for (int i = 0; i < n; ++i) r << &ps[i];
        ps = perfisFiscais(&n);
        for (int i = 0; i < n; ++i) r << &ps[i];
        r << &perfilFiscalCompleto();
        return r;
    }
    // The control within reach: its page forward, its frames on.
    static void aoAlcance(ModuloConfiguracao &t, QWidget *c) {
        for (QWidget *w = c; w && w != &t; w = w->parentWidget()) {
            w->setEnabled(true);
            w->show();
            if (auto *pilha = qobject_cast<QStackedWidget *>(w->parentWidget())) pilha->setCurrentWidget(w);
        }
    }
};

// A list whose choice sets a code or shows a frame acts only on an item
// picked from it: a listed name typed and confirmed with Enter, typed and
// left, or the wheel over the closed list, changes no code and no frame.
TEST_P(ModulosMembros, SoOItemEscolhidoNaListaMudaOCodigo) {
    int listas = 0;
    for (const PerfilModulo *p : todos()) {
        SCOPED_TRACE(p->pagina.classe);
        ModuloConfiguracao &t = abrir(p->pagina.classe);
        escolher(t, opcao(p->cfs, "ALTERAR"));
        t.BTALTERAR_Click();
        for (int i = 0; i < p->nLigacoes; ++i) {
            const Ligacao &l = p->ligacoes[i];
            if (!(l.tipo == Liga::Codigo || (l.tipo == Liga::ComboValor && l.rotulo))) continue;
            // A list whose choice runs nothing on this member.
            if (QString::fromLatin1(p->semRotina).split(u'|').contains(QLatin1String(l.controle))) continue;
            SCOPED_TRACE(l.controle);
            auto *cb = t.c<QComboBox>(l.controle);
            auto *r = t.c<QLabel>(l.rotulo);
            ASSERT_TRUE(cb && r);
            if (cb->count() < 2) continue;
            ++listas;
            aoAlcance(t, cb);
            cb->setCurrentIndex(-1);
            cb->setEditText(QString());
            r->setText(u"77"_s);
            cb->setFocus();
            cb->lineEdit()->insert(cb->itemText(1));
            QTest::keyClick(cb->lineEdit(), Qt::Key_Return);
            EXPECT_EQ(r->text(), u"77"_s) << "Enter";
            QTest::keyClick(cb->lineEdit(), Qt::Key_Tab);
            EXPECT_EQ(r->text(), u"77"_s) << "left";
            QWheelEvent roda(QPointF(5, 5), cb->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(cb, &roda);
            EXPECT_EQ(r->text(), u"77"_s) << "wheel";
            // A pick still sets the code.
            cb->setCurrentIndex(1);
            emit cb->activated(1);
            EXPECT_NE(r->text(), u"77"_s) << "pick";
        }
        t.descarregar();
        descarregarTelas();
    }
    EXPECT_GE(listas, 4);

    // The commission switch of the technical service: "NÃO" typed shows the
    // commission frame still; picked, it hides it.
    ModuloConfiguracao &t = abrir("SIS_FRMCONFIGURACAO_SERVAT");
    escolher(t, opcao(105, "ALTERAR"));
    t.BTALTERAR_Click();
    auto *cb = t.c<QComboBox>("CMBCMVSERV");
    QWidget *quadro = t.controles.value(u"FRACOMISSAO"_s);
    aoAlcance(t, cb);
    cb->setCurrentIndex(0);
    emit cb->activated(0);
    ASSERT_TRUE(quadro->isVisibleTo(&t));
    cb->setFocus();
    cb->setEditText(QString());
    cb->lineEdit()->insert(u"NÃO"_s);
    QTest::keyClick(cb->lineEdit(), Qt::Key_Return);
    QTest::keyClick(cb->lineEdit(), Qt::Key_Tab);
    EXPECT_TRUE(quadro->isVisibleTo(&t));
    cb->setCurrentIndex(1);
    emit cb->activated(1);
    EXPECT_FALSE(quadro->isVisibleTo(&t));
    t.descarregar();
}

}  // namespace

KORV_NOS_DOIS_MOTORES(ModulosMembros);
