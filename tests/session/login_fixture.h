#pragma once
// Fixture of the login tests: a registered firm, users with access rows,
// security settings, the module's version and the screens unloaded at the end.
#include "core/globais.h"
#include "platform/sistema.h"
#include "session/acesso_rotinas.h"
#include "session/login_versao.h"
#include "support/banco_teste.h"
#include "ui/registro_telas.h"

#include <QCoreApplication>
#include <QDate>
#include <QDialog>

namespace korv::teste {

class LoginTeste : public BancoTeste {
protected:
    void SetUp() override {
        BancoTeste::SetUp();
        if (IsSkipped()) return;
        setNomeComputador(QStringLiteral("PC-TESTE"));
        setVersaoPrograma({18, 5, 3});
        setPastasAtualizacao(QString(), QString());
        painelAberto = 0;
        registrarTela(QStringLiteral("ABERTURA"), [this] { ++painelAberto; });
        if (!instalada()) return;
        sql("INSERT INTO KORVANDE_REGCLI (EMPRESA, SUPERVISOR, SIT_REG) VALUES ('FIRMA TESTE', 'SUP', 'E')");
        cRSS = valor("SELECT MIN(cRSS) FROM KORVANDE_REGCLI WHERE SIT_REG = 'E'").toInt();
        versaoModulo(18, 5, 3);
    }
    void TearDown() override {
        descarregarTelas();
        setNomeComputador(QString());
        setVersaoPrograma({18, 5, 3});
        setPastasAtualizacao(QString(), QString());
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

    // A user with its access row; returns the user code.
    qint32 usuario(const QString &login, const QString &senha, const QString &nome = QStringLiteral("FULANO"),
                   int nivel = 1, int sps = 856) {
        sql("INSERT INTO SIS_SRS_USUARIO (NOME, SPS, DT_EM, SIT_REG) VALUES (?, ?, '2020-03-05', 'E')", {nome, sps});
        const qint32 cus = qint32(db().ultimoId());
        sql("INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, P_SIS, DT_ATUA, SIT_REG) "
            "VALUES (?, ?, ?, ?, 'S', ?, 'E')",
            {cus, login, GERAR_HASH_SENHA(senha), nivel, QDate::currentDate().toString("yyyy-MM-dd")});
        return cus;
    }
    void seguranca(const QString &ctrlPc, const QString &ctrlVs, const QVariant &prazo) {
        sql("INSERT INTO CONFDRU_SEGURANCA (cRSS, CTRL_PC, CTRL_VS, PRZ_VS, SIT_REG) VALUES (?, ?, ?, ?, 'E')",
            {cRSS, ctrlPc, ctrlVs, prazo});
    }
    // The test's own version row (rows are changed by key only, so that
    // tests running at the same time on one server do not wait on each other).
    void versaoModulo(int a, int b, int c) {
        if (nrVersao == 0) {
            sql("INSERT INTO korvande18_modulo_atversao (CMS, MAIOR, MENOR, REV, SIT_REG) VALUES (1, ?, ?, ?, 'E')",
                {a, b, c});
            nrVersao = db().ultimoId();
        } else {
            sql("UPDATE korvande18_modulo_atversao SET MAIOR = ?, MENOR = ?, REV = ? WHERE NR_ATVERSAO = ?",
                {a, b, c, nrVersao});
        }
    }
    // False for a fixture that starts from an installation without firm and version.
    virtual bool instalada() const { return true; }
    qint64 nrVersao = 0;
    qint32 computador(const QString &nome, int tipo, const QString &sit = QStringLiteral("E")) {
        sql("INSERT INTO KORVANDE_COMPUTADOR (COMPUTADOR, IDtCUDRU, SIT_REG) VALUES (?, ?, ?)", {nome, tipo, sit});
        return qint32(db().ultimoId());
    }

    int painelAberto = 0;
    int cRSS = 0;
};

}  // namespace korv::teste
