#pragma once
// Fixture of the repair routines' tests: a session user of the level asked
// for, and a routine run through the runner with its question answered.
#include "core/contexto.h"
#include "core/globais.h"
#include "devtools/repair/executor.h"
#include "devtools/repair/registro.h"
#include "support/banco_teste.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace korv::teste {

class ReparoTeste : public BancoTeste {
protected:
    void TearDown() override {
        definirGanchoComando(nullptr);
        for (const QString &n : proprias) devtools::repair::remover(n);
        setContextoPainel(nullptr);
        BancoTeste::TearDown();
        if (outra.isValid()) {
            outra.close();
            outra = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("korv_outra_estacao"));
        }
        if (!bancoProprio.isEmpty()) apagarBancoMysqlProprio(bancoProprio);
    }
    // On the server, a database of the test's own outside the rolled-back
    // transaction, so that another station's connection sees and changes
    // what this station commits.
    void usarBancoProprio(const QString &prefixo) {
        if (motor() != Motor::MySQL) return;
        reiniciarConexoes();
        bancoProprio = nomeBancoProprio(prefixo);
        criarBancoMysqlProprio(bancoProprio);
        escreverConfiguracao(pasta.path(), Motor::MySQL, bancoProprio);
    }
    // Another station's connection, which runs `mudanca` once, just before
    // this station's first statement that starts with `antes` (on the
    // embedded engine this station's write lock may refuse it: `somou`).
    void mudarAntesDe(const QString &antes, const QString &mudanca) {
        outra = QSqlDatabase::cloneDatabase(db().db(), QStringLiteral("korv_outra_estacao"));
        if (motor() == Motor::SQLite) outra.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=200"));
        ASSERT_TRUE(outra.open());
        definirGanchoComando([this, antes, mudanca](Conexao &, const QString &texto) {
            if (tentou || !texto.startsWith(antes)) return;
            tentou = true;
            somou = QSqlQuery(outra).exec(mudanca);
        });
    }
    // The other station's hook removed and its connection closed; it
    // tried its change, and on the server the change was made.
    void conferirOutraEstacao() {
        definirGanchoComando(nullptr);
        outra.close();
        EXPECT_TRUE(tentou);
        if (motor() == Motor::MySQL) EXPECT_TRUE(somou);
    }
    // A live user with an access row of that level, logged in on the panel;
    // its code is the one given, or the next one when none is.
    qint32 entrar(int nivel, qint32 codigo = 0) {
        if (codigo)
            sql("INSERT INTO SIS_SRS_USUARIO (CUS, NOME, SIT_REG) VALUES (?, 'DEV', 'E')", {codigo});
        else
            sql("INSERT INTO SIS_SRS_USUARIO (NOME, SIT_REG) VALUES ('DEV', 'E')");
        const qint32 cus = codigo ? codigo : qint32(db().ultimoId());
        sql("INSERT INTO SISINI_ACESSO (CUS, USUARIO, NA_SHA, SIT_REG) VALUES (?, 'dev', ?, 'E')", {cus, nivel});
        USUARIO_ATUAL = cus;
        setContextoPainel([cus] { return RotulosSessao{QString::number(cus), "1", "1", "PC"}; });
        return cus;
    }
    // A routine of the test's own, forgotten at its end.
    void registrar(devtools::repair::Rotina r) {
        proprias << r.nome;
        devtools::repair::registrar(std::move(r));
    }
    // Runs a routine, answering its question with "Sim" (or the answer given).
    devtools::repair::Resultado rodar(const QString &nome, Resposta resposta = Resposta::Sim) {
        dlg->responder(resposta);
        return devtools::repair::executarRotina(nome);
    }
    QStringList proprias;
    QString bancoProprio;
    QSqlDatabase outra;
    bool tentou = false, somou = false;
};

}  // namespace korv::teste
