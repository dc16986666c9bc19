#pragma once
// What a member's save stamps on its row: the dates of entry, of the last
// contact and of the last change, and the status, on include and on update.
// The session's date is moved away from the computer's, so that the two
// sources can be told apart.
#include "core/banco.h"
#include "core/globais.h"
#include "registers/common/cadastro_perfil.h"
#include "registers/common/registro_entidade.h"

#include <QDate>
#include <gtest/gtest.h>

namespace korv::teste {

struct Carimbos {
    const char *membro;
    bool relogio;            // the dates come from the computer's clock (else the session's)
    bool entrada;            // an include stamps DT_EM (else it stays null)
    bool ultimoContato;      // an include stamps DT_UCTO
    bool atualizaNaInclusao; // an include stamps DT_ATUA
    bool atualizaNaAlteracao;
    bool status;             // the member writes SPS (else an include leaves it null, an update as stored)
};

// Includes `r` under the member's include, then changes its name under the
// maintenance after another program stored a status and a date of change.
inline void conferirCarimbos(const PerfilCadastro &p, RegistroEntidade r, const Carimbos &c) {
    SCOPED_TRACE(c.membro);
    const QString sessao = QStringLiteral("2020-01-02"), antes = DATA_SISTEMA_SQL;
    DATA_SISTEMA_SQL = sessao;
    const QString data = c.relogio ? QDate::currentDate().toString(Qt::ISODate) : sessao;
    Conexao &db = banco(QStringLiteral("KORVANDE"));
    auto col = [&](const char *nome) {
        const QVariant v =
            db.escalar(QStringLiteral("SELECT %1 FROM %2 WHERE CRS = ?").arg(QLatin1String(nome), p.tabela), {r.crs});
        return v.isNull() ? QString() : textoValor(v).left(10);
    };
    auto se = [&](bool escreve) { return escreve ? data : QString(); };

    ASSERT_EQ(r.gravar(p, p.operacoes.incluir), QString());
    ASSERT_GT(r.crs, 0);
    EXPECT_EQ(col("DT_EM"), se(c.entrada));
    EXPECT_EQ(col("DT_UCTO"), se(c.ultimoContato));
    EXPECT_EQ(col("DT_ATUA"), se(c.atualizaNaInclusao));
    if (!c.status) EXPECT_EQ(col("SPS"), QString());

    db.executar(QStringLiteral("UPDATE %1 SET SPS = 5, DT_ATUA = '2019-05-06' WHERE CRS = ?").arg(p.tabela), {r.crs});
    RegistroEntidade m;
    ASSERT_TRUE(m.carregar(p, r.crs));
    m.definir(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("NOME ALTERADO"));
    ASSERT_EQ(m.gravar(p, p.operacoes.reparar), QString());
    EXPECT_EQ(db.escalar(QStringLiteral("SELECT RAZAO_SOCIAL FROM %1 WHERE CRS = ?").arg(p.tabela), {r.crs}).toString(),
              QStringLiteral("NOME ALTERADO"));
    EXPECT_EQ(col("DT_ATUA"), c.atualizaNaAlteracao ? data : QStringLiteral("2019-05-06"));
    if (!c.status) EXPECT_EQ(col("SPS"), QStringLiteral("5"));
    EXPECT_EQ(col("DT_EM"), se(c.entrada));
    DATA_SISTEMA_SQL = antes;
}

}  // namespace korv::teste
