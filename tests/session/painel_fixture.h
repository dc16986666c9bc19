#pragma once
// Fixture of the main panel's tests: a registered firm with its
// installation record, a logged-in user, this computer, a clock the test
// sets, and every screen unloaded at the end.
#include "core/globais.h"
#include "platform/encerrar.h"
#include "platform/sistema.h"
#include "platform/sntp.h"
#include "session/acesso_rotinas.h"
#include "session/login_abertura_senha.h"
#include "session/painel_abertura.h"
#include "support/banco_teste.h"
#include "ui/registro_telas.h"

#include <QApplication>
#include <QDate>
#include <QDialog>

namespace korv::teste {

class PainelTeste : public BancoTeste {
protected:
    void SetUp() override {
        BancoTeste::SetUp();
        if (IsSkipped()) return;
        reiniciarGlobais();
        // A login of an earlier test hands over nothing to this panel.
        entregaLogin().reset();
        setNomeComputador(QStringLiteral("PC-PAINEL"));
        agora = QDateTime(QDate(2026, 3, 17), QTime(14, 5, 33));
        setRelogioPainel([this] { return agora; });
        if (!instalada()) return;
        sql("INSERT INTO KORVANDE_REGCLI (CE, EMPRESA, SUPERVISOR, cPAIS, cMO, cIDIOMA, SIT_REG) "
            "VALUES ('77', 'FIRMA TESTE LTDA', 'CHEFE', 1058, 986, 1, 'E')");
        cRSS = valor("SELECT MIN(cRSS) FROM KORVANDE_REGCLI WHERE SIT_REG = 'E'").toInt();
        sql("INSERT INTO KORVANDE_INFOSISTEMA (cRSS, REDE, SIT_MESGER, SIT_REG) VALUES (?, 'N', 'N', 'E')", {cRSS});
        nrInfo = db().ultimoId();
        sql("INSERT INTO SIS_SRS_USUARIO (NOME, SPS, SIT_REG) VALUES ('FULANO DE TAL', 856, 'E')");
        cus = qint32(db().ultimoId());
        sql("INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, SIT_REG) VALUES (?, 'fulano', ?, 2, 'E')",
            {cus, GERAR_HASH_SENHA(QStringLiteral("Forte#1"))});
        USUARIO_ATUAL = cus;
    }
    void TearDown() override {
        descarregarTelas();
        setRelogioPainel(nullptr);
        setConsultaHora(nullptr);
        setNomeComputador(QString());
        reiniciarGlobais();
        BancoTeste::TearDown();
    }
    static void descarregarTelas() {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QDialog *>(w)) {
                d->close();
                d->deleteLater();
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ABERTURA &painel() { return tela<ABERTURA>(); }
    // False for a fixture that starts from an installation without firm and users.
    virtual bool instalada() const { return true; }
    void info(const QString &coluna, const QVariant &v) {
        sql(QStringLiteral("UPDATE KORVANDE_INFOSISTEMA SET %1 = ? WHERE NR_INFO = ?").arg(coluna), {v, nrInfo});
    }
    qint64 sessoesAbertas() {
        return contar("KORVANDE_LOG", "CUS = ? AND TIPO_LOG = 'KORVANDE' AND SIT_REG = 'E'", {cus});
    }
    // Runs f and expects it to end the program.
    template <class F>
    void esperaFim(F f) {
        EXPECT_THROW(f(), ProgramaEncerrado);
    }

    QDateTime agora;
    int cRSS = 0;
    qint64 nrInfo = 0;
    qint32 cus = 0;
};

}  // namespace korv::teste
