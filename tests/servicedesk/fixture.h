#pragma once
// Fixture of the service desk tests: three users (a supervisor of the
// highest level and two others), a session date, a recording printer, and
// every screen unloaded at the end.
#include "core/contexto.h"
#include "core/globais.h"
#include "platform/impressora.h"
#include "support/banco_teste.h"

#include <QApplication>
#include <QDialog>

namespace korv::teste {

// What a desk case leaves behind: its screens closed and gone, the print
// recorder and the panel's context taken back.
inline void fecharTelasDaMesa() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<QDialog *>(w)) {
            d->close();
            d->deleteLater();
        }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setImpressoraAtual(nullptr);
    setContextoPainel(nullptr);
}

class DeskTeste : public BancoTeste {
protected:
    void SetUp() override {
        BancoTeste::SetUp();
        if (IsSkipped()) return;
        chefe = usuario("CHEFE DO SUPORTE", 5);
        ana = usuario("ANA", 2);
        beto = usuario("BETO", 2);
        entrar(chefe);
        sql("INSERT INTO korvande_doc_pse_processo_status (IDPSE, STATUS_PROCESSO, SIT_REG) "
            "VALUES (1, 'PROCESSO IMPLANTADO', 'E')");
        sql("INSERT INTO korvande_doc_pse_processo_status (IDPSE, STATUS_PROCESSO, SIT_REG) "
            "VALUES (2, 'PROCESSO EM DESENVOLVIMENTO', 'E')");
        DATA_SISTEMA = QStringLiteral("17/03/2026");
        DATA_SISTEMA_SQL = QStringLiteral("2026-03-17");
        CONFIGURACAO_SISTEMA.EMPRESA = QStringLiteral("FIRMA TESTE LTDA");
        auto g = std::make_unique<ImpressoraGravadora>(240, 60);
        impressora = g.get();
        setImpressoraAtual(std::move(g));
    }
    void TearDown() override {
        fecharTelasDaMesa();
        BancoTeste::TearDown();
    }
    qint32 usuario(const QString &nome, int nivel) {
        sql("INSERT INTO SIS_SRS_USUARIO (NOME, SIT_REG) VALUES (?, 'E')", {nome});
        const auto cus = qint32(db().ultimoId());
        sql("INSERT INTO SISINI_ACESSO (CUS, USUARIO, NA_SHA, SIT_REG) VALUES (?, ?, ?, 'E')", {cus, nome, nivel});
        return cus;
    }
    // The session of a user, as the panel publishes it.
    void entrar(qint32 cus) {
        USUARIO_ATUAL = cus;
        setContextoPainel([cus] { return RotulosSessao{QString::number(cus), QStringLiteral("1"), QString(), QString()}; });
    }
    // All printed text, line by line, of every page.
    QStringList impresso() const {
        QStringList r;
        int ultimaPagina = 0;
        for (const auto &i : impressora->itens) ultimaPagina = std::max(ultimaPagina, i.pagina);
        for (int p = 1; p <= ultimaPagina; ++p)
            for (int l = 1; l <= 60; ++l) {
                const QString t = impressora->linhaImpressa(p, l).trimmed();
                if (!t.isEmpty()) r << t;
            }
        return r;
    }
    bool impressoContem(const QString &t) const {
        for (const QString &l : impresso())
            if (l.contains(t)) return true;
        return false;
    }

    qint32 chefe = 0, ana = 0, beto = 0;
    ImpressoraGravadora *impressora = nullptr;
};

}  // namespace korv::teste
