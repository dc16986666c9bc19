#pragma once
// Fixture of the repair routines' tests: a session user of the level asked
// for, and a routine run through the runner with its question answered.
#include "core/contexto.h"
#include "core/globais.h"
#include "devtools/repair/executor.h"
#include "devtools/repair/registro.h"
#include "support/banco_teste.h"

namespace korv::teste {

class ReparoTeste : public BancoTeste {
protected:
    void TearDown() override {
        for (const QString &n : proprias) devtools::repair::remover(n);
        setContextoPainel(nullptr);
        BancoTeste::TearDown();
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
};

}  // namespace korv::teste
