// The installation chain through the stock page: the stock page stays open
// beneath the pages that follow it, comes to the front again when one of
// them abandons the installation, and closes with the chain's end.
#include "modulos_fixture.h"
#include "platform/scripted_dialogs.h"
#include "settings/cadeia_instalacao.h"
#include "settings/configuracao_paginas.h"
#include "settings/ligar.h"
#include "settings/modulo_telas.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace korv;
using korv::teste::ModulosTeste;

namespace {

class CadeiaPaginas : public ModulosTeste {
protected:
    void SetUp() override {
        ModulosTeste::SetUp();
        if (IsSkipped()) return;
        ligarInstalacao();
        OPCOES_INSTALACAO = OpcoesInstalacao{};
        OPCOES_INSTALACAO.ESTOQUE = "S";
        OPCOES_INSTALACAO.ESTATISTICA = "S";
        OPCOES_INSTALACAO.BANCO = "S";
    }
    void TearDown() override {
        OPCOES_INSTALACAO = OpcoesInstalacao{};
        ModulosTeste::TearDown();
    }
    // The stock page as the chain shows it, its cost index typed.
    ModuloConfiguracao &estoque(QDialog *d) {
        auto &t = *static_cast<ModuloConfiguracao *>(d);
        t.show();
        t.c<QLineEdit>("TXTCUSTO")->setText("8");
        return t;
    }
    static bool emCadeia(ModuloConfiguracao &t) {
        return t.isVisible() && t.LBLPROCESSO == CadeiaInstalacao::modo() && t.BTAVANCAR->isVisibleTo(&t) &&
               t.BTABORTAR->isVisibleTo(&t);
    }
    QPointer<QDialog> paginaEstoque;
    QStringList vistas;
};

// A later page abandons the installation: the stock page is in front again,
// still a page of the chain; its AVANÇAR saves again and goes on from the
// sales step once more, and the chain's end closes it.
TEST_P(CadeiaPaginas, EstoqueFicaSobAsPaginasSeguintesEVoltaQuandoUmaAbandona) {
    bool voltou = false;
    dlg->aoAbrir("SIS_FRMCONFESTOQUE", [&](QDialog *d) {
        ModuloConfiguracao &t = estoque(d);
        paginaEstoque = d;
        t.BTAVANCAR_Click();
        voltou = emCadeia(t);
        EXPECT_EQ(vistas, QStringList{"SIS_FRMCONFESTATISTICA"});
        t.c<QLineEdit>("TXTCUSTO")->setText("9");
        dlg->limpar();
        t.BTAVANCAR_Click();
        EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u' ').toStdString();
        EXPECT_FALSE(t.isVisible());
        return 1;
    });
    dlg->aoAbrir("SIS_FRMCONFESTATISTICA", [&](QDialog *d) {
        vistas << d->objectName();
        EXPECT_TRUE(paginaEstoque && paginaEstoque->isVisible()) << "the stock page beneath";
        auto *p = static_cast<SIS_FRMCONFESTATISTICA *>(d);
        if (vistas.size() == 1) {
            dlg->responder(Resposta::Sim);
            p->BtAbortar_Click();
        } else {
            p->BTAVANCAR_Click();
        }
        return 0;
    });
    dlg->aoAbrir("SIS_FRMCONFBANCODADOS", [&](QDialog *d) {
        vistas << d->objectName();
        EXPECT_TRUE(paginaEstoque && paginaEstoque->isVisible()) << "the stock page beneath";
        static_cast<SIS_FRMCONFBANCODADOS *>(d)->BTAVANCAR_Click();
        return 0;
    });
    EXPECT_TRUE(CadeiaInstalacao::executar(2, false));
    EXPECT_TRUE(voltou) << "the stock page is not in front again as a page of the chain";
    EXPECT_EQ(vistas, (QStringList{"SIS_FRMCONFESTATISTICA", "SIS_FRMCONFESTATISTICA", "SIS_FRMCONFBANCODADOS"}));
    EXPECT_EQ(contar("CONFDRU_ESTOQUE"), 1);
    EXPECT_EQ(contar("CONFDRU_ESTOQUE", "CRS = ? AND IDCE = 9", {cRSS}), 1);
}

// Back in front after a later page abandoned, the stock page's own ABORTAR
// ends the chain: nothing further is shown.
TEST_P(CadeiaPaginas, AbandonoDoEstoqueDepoisDeUmaPaginaAbandonadaEncerraACadeia) {
    dlg->aoAbrir("SIS_FRMCONFESTOQUE", [&](QDialog *d) {
        ModuloConfiguracao &t = estoque(d);
        t.BTAVANCAR_Click();
        EXPECT_TRUE(emCadeia(t));
        dlg->responder(Resposta::Sim);
        t.BtAbortar_Click();
        EXPECT_FALSE(t.isVisible());
        return 0;
    });
    dlg->aoAbrir("SIS_FRMCONFESTATISTICA", [&](QDialog *d) {
        vistas << d->objectName();
        dlg->responder(Resposta::Sim);
        static_cast<SIS_FRMCONFESTATISTICA *>(d)->BtAbortar_Click();
        return 0;
    });
    dlg->aoAbrir("SIS_FRMCONFBANCODADOS", [&](QDialog *d) {
        vistas << d->objectName();
        return 0;
    });
    EXPECT_FALSE(CadeiaInstalacao::executar(2, false));
    EXPECT_EQ(vistas, QStringList{"SIS_FRMCONFESTATISTICA"});
}

// A later page closed without advancing (its window's close button, Escape)
// brings the stock page to the front again, as an abandon does; in front, the
// stock page's own close ends the chain.
TEST_P(CadeiaPaginas, PaginaFechadaSemAvancarTrazOEstoqueDeVolta) {
    bool voltou = false;
    dlg->aoAbrir("SIS_FRMCONFESTOQUE", [&](QDialog *d) {
        ModuloConfiguracao &t = estoque(d);
        t.BTAVANCAR_Click();
        voltou = emCadeia(t);
        t.close();
        return 0;
    });
    dlg->aoAbrir("SIS_FRMCONFESTATISTICA", [&](QDialog *d) {
        vistas << d->objectName();
        d->close();
        return 0;
    });
    dlg->aoAbrir("SIS_FRMCONFBANCODADOS", [&](QDialog *d) {
        vistas << d->objectName();
        return 0;
    });
    CadeiaInstalacao::executar(2, false);
    EXPECT_TRUE(voltou) << "the stock page is not in front again as a page of the chain";
    EXPECT_EQ(vistas, QStringList{"SIS_FRMCONFESTATISTICA"});
}

// A module page's AVANÇAR tests its own options in order (the stock page:
// sales, fiscal notes, finance, statistics) and then the end step: the
// database page when it was chosen; otherwise, for a resale and
// technical-service firm, the technical-service settings before the main
// panel. The technical-service page's own AVANÇAR goes to the main panel at
// once, and the statistics page (not a module page) ends with the main panel
// whatever the firm's activity.
TEST_P(CadeiaPaginas, FimDaPaginaDeModuloPassaPeloServicoTecnico) {
    for (const char *p : {"SIS_FRMCONFVENDAS", "SIS_FRMCONFFINANCEIRO", "SIS_FRMCONFIGURACAO_FISCAL"})
        dlg->aoAbrir(p, [&](QDialog *d) {
            vistas << d->objectName();
            return 0;
        });
    dlg->aoAbrir("SIS_FRMCONFIGURACAO_SERVAT", [&](QDialog *d) {
        vistas << d->objectName();
        static_cast<ModuloConfiguracao *>(d)->BTAVANCAR_Click();
        return 0;
    });
    dlg->aoAbrir("SIS_FRMCONFESTATISTICA", [&](QDialog *d) {
        vistas << d->objectName();
        static_cast<SIS_FRMCONFESTATISTICA *>(d)->BTAVANCAR_Click();
        return 0;
    });
    dlg->aoAbrir("SIS_FRMCONFBANCODADOS", [&](QDialog *d) {
        vistas << d->objectName();
        static_cast<SIS_FRMCONFBANCODADOS *>(d)->BTAVANCAR_Click();
        return 0;
    });
    dlg->aoAbrir("SIS_FRMCONFESTOQUE", [&](QDialog *d) {
        ModuloConfiguracao &t = estoque(d);
        vistas << d->objectName();
        t.BTAVANCAR_Click();
        return 0;
    });
    const struct {
        const char *estoque, *nota, *estatistica, *banco, *sistema;
        int passo;
        QStringList vistas;
    } casos[] = {
        {"S", "N", "N", "N", "REVSERVINFO", 2, {"SIS_FRMCONFESTOQUE", "SIS_FRMCONFIGURACAO_SERVAT"}},
        {"S", "N", "N", "S", "REVSERVINFO", 2, {"SIS_FRMCONFESTOQUE", "SIS_FRMCONFBANCODADOS"}},
        {"S", "N", "N", "N", "COMERCIO GERAL", 2, {"SIS_FRMCONFESTOQUE"}},
        // The fiscal settings are the page of the fiscal-notes option.
        {"S", "S", "N", "N", "COMERCIO GERAL", 2, {"SIS_FRMCONFESTOQUE", "SIS_FRMCONFIGURACAO_FISCAL"}},
        {"N", "N", "S", "N", "REVSERVINFO", 2, {"SIS_FRMCONFESTATISTICA"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.sistema) + " stock " + c.estoque + " fiscal " + c.nota + " database " + c.banco);
        OPCOES_INSTALACAO = OpcoesInstalacao{};
        OPCOES_INSTALACAO.ESTOQUE = QString::fromLatin1(c.estoque);
        OPCOES_INSTALACAO.VENDAS = u"N"_s;
        OPCOES_INSTALACAO.NOTA = QString::fromLatin1(c.nota);
        OPCOES_INSTALACAO.FINANCEIRO = u"N"_s;
        OPCOES_INSTALACAO.ESTATISTICA = QString::fromLatin1(c.estatistica);
        OPCOES_INSTALACAO.BANCO = QString::fromLatin1(c.banco);
        OPCOES_INSTALACAO.SISTEMA = QString::fromLatin1(c.sistema);
        vistas.clear();
        CadeiaInstalacao::executar(c.passo, false);
        EXPECT_EQ(vistas, c.vistas);
        descarregarTelas();
    }
}

// The chain's list of steps, the same for every page: from the step a page
// goes on from, the first page whose install option is "S", in the order
// security (the general page's switch), stock, sales, fiscal notes (the
// fiscal settings page), finance, statistics, the database page; past them
// the main panel. Pages that close without advancing let the chain go on as
// its own list (not a module page's end step): a resale and technical-service
// firm without the database page ends as any other. The statistics page goes on from the database step, the database
// page to the end.
TEST_P(CadeiaPaginas, CadaPassoSegueAListaDaCadeia) {
    ligarComputadorSeguranca();
    for (const char *p : {"SIS_FRMCONFSEGURANCA", "SIS_FRMCONFESTOQUE", "SIS_FRMCONFVENDAS",
                          "SIS_FRMCONFIGURACAO_FISCAL", "SIS_FRMCONFFINANCEIRO", "SIS_FRMCONFIGURACAO_SERVAT"})
        dlg->aoAbrir(p, [&](QDialog *d) {
            vistas << d->objectName();
            return 0;  // closed without advancing: the chain goes on after its step
        });
    dlg->aoAbrir("SIS_FRMCONFESTATISTICA", [&](QDialog *d) {
        vistas << d->objectName();
        static_cast<SIS_FRMCONFESTATISTICA *>(d)->BTAVANCAR_Click();
        return 0;
    });
    dlg->aoAbrir("SIS_FRMCONFBANCODADOS", [&](QDialog *d) {
        vistas << d->objectName();
        static_cast<SIS_FRMCONFBANCODADOS *>(d)->BTAVANCAR_Click();
        return 0;
    });
    const QString todos = u"SVNFEB"_s;  // stock, sales, fiscal notes, finance, statistics, database page
    const struct {
        const char *opcoes;  // the install options chosen, by their letters
        const char *sistema;
        int passo;
        bool seguranca;
        QStringList vistas;
    } casos[] = {
        {"SVNFEB", "REVSERVINFO", 1, true,
         {"SIS_FRMCONFSEGURANCA", "SIS_FRMCONFESTOQUE", "SIS_FRMCONFVENDAS", "SIS_FRMCONFIGURACAO_FISCAL",
          "SIS_FRMCONFFINANCEIRO", "SIS_FRMCONFESTATISTICA", "SIS_FRMCONFBANCODADOS"}},
        {"SVNFE", "REVSERVINFO", 2, false,
         {"SIS_FRMCONFESTOQUE", "SIS_FRMCONFVENDAS", "SIS_FRMCONFIGURACAO_FISCAL", "SIS_FRMCONFFINANCEIRO",
          "SIS_FRMCONFESTATISTICA"}},
        {"SF", "REVSERVINFO", 3, false, {"SIS_FRMCONFFINANCEIRO"}},
        {"N", "REVSERVINFO", 2, false, {"SIS_FRMCONFIGURACAO_FISCAL"}},
        {"NFB", "COMERCIO GERAL", 5, false, {"SIS_FRMCONFFINANCEIRO", "SIS_FRMCONFBANCODADOS"}},
        {"EB", "REVSERVINFO", 6, false, {"SIS_FRMCONFESTATISTICA", "SIS_FRMCONFBANCODADOS"}},
        {"E", "REVSERVINFO", 7, false, {}},
        {"", "REVSERVINFO", 1, false, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.opcoes) + " from " + std::to_string(c.passo));
        OPCOES_INSTALACAO = OpcoesInstalacao{};
        OpcoesInstalacao &o = OPCOES_INSTALACAO;
        QString *campos[] = {&o.ESTOQUE, &o.VENDAS, &o.NOTA, &o.FINANCEIRO, &o.ESTATISTICA, &o.BANCO};
        for (int i = 0; i < todos.size(); ++i)
            *campos[i] = QString::fromLatin1(c.opcoes).contains(todos[i]) ? u"S"_s : u"N"_s;
        o.SISTEMA = QString::fromUtf8(c.sistema);
        vistas.clear();
        EXPECT_TRUE(CadeiaInstalacao::executar(c.passo, c.seguranca));
        EXPECT_EQ(vistas, c.vistas);
        descarregarTelas();
    }
}

KORV_NOS_DOIS_MOTORES(CadeiaPaginas);

}  // namespace
