// Every screen the program opens by name fits the 1366x768 desktop it is
// made for, at the screen font: a window taller or wider than the area
// scrolls inside itself; one that fits keeps its size.
#include "app/inicio.h"
#include "core/globais.h"
#include "platform/area_trabalho.h"
#include "platform/encerrar.h"
#include "platform/sistema.h"
#include "registers/common/cadastro_tela.h"
#include "support/banco_teste.h"
#include "ui/registro_telas.h"
#include "ui/tela.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace korv;
using korv::teste::BancoTeste;

namespace {

// The frame a window manager puts around a window (title bar and borders).
constexpr int MOLDURA_LARGURA = 8;
constexpr int MOLDURA_ALTURA = 34;

class TelasNaArea : public BancoTeste {
protected:
    void SetUp() override {
        BancoTeste::SetUp();
        if (IsSkipped()) return;
        reiniciarGlobais();
        setNomeComputador(QStringLiteral("PC-AREA"));
        ligarAreas();
        sql("INSERT INTO KORVANDE_REGCLI (CE, EMPRESA, SUPERVISOR, cPAIS, cMO, cIDIOMA, SIT_REG) "
            "VALUES ('77', 'FIRMA TESTE LTDA', 'CHEFE', 1058, 986, 1, 'E')");
        sql("INSERT INTO SIS_SRS_USUARIO (NOME, SPS, SIT_REG) VALUES ('CHEFE', 856, 'E')");
        const qint32 cus = qint32(db().ultimoId());
        sql("INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, P_SIS, SIT_REG) VALUES (?, 'chefe', 'x', 4, 'S', 'E')",
            {cus});
        USUARIO_ATUAL = cus;
    }
    void TearDown() override {
        fecharTudo();
        setNomeComputador(QString());
        reiniciarGlobais();
        BancoTeste::TearDown();
    }
    static QList<QDialog *> abertas() {
        QList<QDialog *> l;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible()) l << d;
        return l;
    }
    static void fecharTudo() {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QDialog *>(w)) {
                d->close();
                d->deleteLater();
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Every window shown, measured with its frame.
    void medir(const QString &quando, QStringList &foraDaArea, QSet<QString> &medidas) {
        for (QDialog *d : abertas()) {
            const QSize s = d->size() + QSize(MOLDURA_LARGURA, MOLDURA_ALTURA);
            const QString nome = d->objectName().isEmpty() ? QString::fromLatin1(d->metaObject()->className())
                                                           : d->objectName();
            medidas.insert(nome);
            if (s.width() > 1366 || s.height() > 768)
                foraDaArea << QStringLiteral("%1 (%2): %3x%4").arg(nome, quando).arg(s.width()).arg(s.height());
        }
    }
};

TEST_P(TelasNaArea, CadaTelaCabeEmMil366Por768) {
    const QStringList nomes = telasRegistradas();
    ASSERT_GT(nomes.size(), 40);
    QStringList foraDaArea, semContexto;
    QSet<QString> medidas;
    for (const QString &nome : nomes) {
        dlg->limpar();
        try {
            abrirTela(nome);
            medir(nome, foraDaArea, medidas);
            // Each operation of a register lays it out for its mode: a mode
            // that shows more frames must not push the window past the area.
            for (QDialog *d : abertas()) {
                auto *t = qobject_cast<TelaCadastro *>(d);
                if (!t || !t->CMBSEL->isVisible()) continue;
                for (int i = 0; i < t->CMBSEL->count() && t->isVisible(); ++i) {
                    t->CMBSEL->setCurrentIndex(i);
                    t->CMBSEL_Click();
                    medir(nome + QLatin1Char('/') + t->CMBSEL->itemText(i), foraDaArea, medidas);
                }
            }
        } catch (const ProgramaEncerrado &) {
            // A screen that needs a caller's context does not open alone.
            semContexto << nome;
        }
        fecharTudo();
    }
    EXPECT_TRUE(foraDaArea.isEmpty()) << foraDaArea.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(medidas.size(), 40) << "not opened alone: " << semContexto.join(QLatin1Char(' ')).toStdString();
}

// A window taller than the area scrolls inside it and is cut to the area;
// one that fits is left as it is.
TEST_P(TelasNaArea, JanelaAltaRolaDentroDaArea) {
    class Alta : public Tela {
    public:
        explicit Alta(int altura) {
            auto *l = new QVBoxLayout(this);
            auto *r = new QLabel(QStringLiteral("ALTA"), this);
            r->setMinimumHeight(altura);
            l->addWidget(r);
        }
    };
    auto *alta = new Alta(918);
    alta->show();
    EXPECT_TRUE(alta->rolando());
    EXPECT_LE(alta->height() + MOLDURA_ALTURA, 768);
    EXPECT_NE(alta->findChild<QScrollArea *>(), nullptr);
    auto *baixa = new Alta(300);
    baixa->show();
    EXPECT_FALSE(baixa->rolando());
    EXPECT_GE(baixa->height(), 300);
    // Contents that grow past the area once shown scroll then.
    baixa->findChild<QLabel *>()->setMinimumHeight(1000);
    baixa->layout()->activate();
    QCoreApplication::processEvents();
    EXPECT_TRUE(baixa->rolando());
    EXPECT_LE(baixa->frameGeometry().height(), 768);
    alta->descarregar();
    baixa->descarregar();
}

INSTANTIATE_TEST_SUITE_P(Motores, TelasNaArea, ::testing::Values(Motor::SQLite), korv::teste::nomeMotor);

}  // namespace
