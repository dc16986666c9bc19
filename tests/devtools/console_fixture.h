#pragma once
// Fixture of the developer console's tests: users with access rows, the
// panel's session, and the console opened as the information screen opens
// it, shown offscreen.
#include "core/contexto.h"
#include "core/globais.h"
#include "devtools/ligar.h"
#include "devtools/programador_tela.h"
#include "platform/area_trabalho.h"
#include "support/banco_teste.h"
#include "ui/registro_telas.h"

#include <QApplication>
#include <QDialog>

namespace korv::teste {

class ConsoleTeste : public BancoTeste {
protected:
    void SetUp() override {
        BancoTeste::SetUp();
        ligarDevtools();
        setPastaDocumentos(pasta.filePath(QStringLiteral("documentos")));
    }
    void TearDown() override {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QDialog *>(w)) {
                d->close();
                d->deleteLater();
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setPastaDocumentos(QString());
        setAbridorEnderecos(nullptr);
        setContextoPainel(nullptr);
        BancoTeste::TearDown();
    }
    // A live user; with an access row of the level unless `semAcesso`. Its
    // code is the one given, or the next one when none is.
    qint32 usuario(const QString &nome, int nivel, bool semAcesso = false, qint32 codigo = 0) {
        if (codigo)
            sql("INSERT INTO SIS_SRS_USUARIO (CUS, NOME, SIT_REG) VALUES (?, ?, 'E')", {codigo, nome});
        else
            sql("INSERT INTO SIS_SRS_USUARIO (NOME, SIT_REG) VALUES (?, 'E')", {nome});
        const qint32 cus = codigo ? codigo : qint32(db().ultimoId());
        if (!semAcesso)
            sql("INSERT INTO SISINI_ACESSO (CUS, USUARIO, NA_SHA, SIT_REG) VALUES (?, ?, ?, 'E')",
                {cus, nome.toLower(), nivel});
        return cus;
    }
    void entrar(qint32 cus) {
        USUARIO_ATUAL = cus;
        setContextoPainel([cus] { return RotulosSessao{QString::number(cus), "1", "1", "PC"}; });
    }
    // The console of a level-5 user, shown offscreen.
    SIS_FRMAJUDA_PROGRAMADOR &console() {
        entrar(usuario("DEV", 5));
        abrirTela(QStringLiteral("SIS_FRMAJUDA_PROGRAMADOR"));
        EXPECT_TRUE(Global<SIS_FRMAJUDA_PROGRAMADOR>::existe());
        SIS_FRMAJUDA_PROGRAMADOR &t = tela<SIS_FRMAJUDA_PROGRAMADOR>();
        t.show();
        return t;
    }
    // Chooses an option of the console by its text.
    static void opcao(SIS_FRMAJUDA_PROGRAMADOR &t, const QString &texto) {
        const int i = t.CMBSEL->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        t.CMBSEL->setCurrentIndex(i);
        t.CMBSEL_Click();
    }
    // Picks an item of a combo and runs its click routine.
    template <class F>
    static void escolher(QComboBox *c, const QString &texto, F clique) {
        const int i = c->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        c->setCurrentIndex(i);
        clique();
    }
};

}  // namespace korv::teste
