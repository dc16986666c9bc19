// The fiscal settings screens: every compact member opened, showing the
// stored row, edited, saved (its own columns only) and read back; the first
// save of a missing row; the document-kind check; the loader.
#include "configuracoes_fixture.h"
#include "core/globais.h"
#include "platform/tabstrip.h"
#include "session/painel_formulario.h"
#include "settings/fiscal_telas.h"
#include "settings/parametros_sistema.h"
#include "settings/supervisor_painel.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

using namespace korv;
using namespace korv::modulos;
using korv::teste::ConfiguracoesTeste;

namespace {

class Fiscal : public ConfiguracoesTeste {
protected:
    void SetUp() override {
        ConfiguracoesTeste::SetUp();
        if (IsSkipped()) return;
        ligarModulos();
        CONFIGURACAO_SISTEMA.EMPRESA = QStringLiteral("FIRMA TESTE");
    }
    ModuloConfiguracao &abrir(const char *classe) {
        EXPECT_TRUE(abrirTela(QLatin1String(classe))) << classe;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(classe))
                if (auto *m = qobject_cast<ModuloConfiguracao *>(w)) {
                    m->show();
                    return *m;
                }
        ADD_FAILURE() << "screen not open: " << classe;
        std::abort();
    }
    QString opcao(int cfs, const char *verbo) {
        return valor(u"SELECT SEL FROM korvande_doc_pse_processo WHERE PRC = ? AND SEL LIKE ?"_s,
                     {cfs, QString::fromLatin1(verbo) + u'%'})
            .toString();
    }
    void escolher(ModuloConfiguracao &t, const QString &sel) {
        ASSERT_TRUE(escolherItem(t.CMBSEL, sel)) << sel.toStdString();
        t.CMBSEL_Click();
    }
    // Picks a listed name, as the user does.
    static void picar(ModuloConfiguracao &t, const char *combo, const QString &texto) {
        auto *cb = t.c<QComboBox>(combo);
        const int i = cb->findText(texto);
        ASSERT_GE(i, 0) << combo << " " << texto.toStdString();
        cb->setCurrentIndex(i);
        emit cb->activated(i);
    }
    QVariant coluna(const char *col) {
        return valor(u"SELECT %1 FROM CONFDRU_FISCAL WHERE cRSS = ?"_s.arg(QLatin1String(col)), {cRSS});
    }
    // A stored row with values in columns no compact member shows.
    void linhaGuardada() {
        sql("INSERT INTO CONFDRU_FISCAL (cRSS, SIT_REG, cRT, ATPROP, NATPJ, MDF, pSN, pISS, pIRS, LOCAL_NFE, tpImp, "
            "SERIE, CLNF) VALUES (?, 'E', 1, 2, 1, 55, 4.5, 2, 1.25, '/nfe', 1, '7', 'L')",
            {cRSS});
    }
};

// ---- Every compact member ------------------------------------------------------------------

TEST_P(Fiscal, CadaMembroCompactoMostraGravaSuasColunasEPreservaAsOutras) {
    struct Caso {
        const char *classe, *formulario, *titulo, *painel;
        int cfs;
    };
    const Caso casos[] = {
        {"SIS_FRMCONF_SPED", "CONFIG_SPED", "SPED", "PAINEL DE CONTROLE-SPED", 126},
        {"SIS_FRMCONF_CSMIDOR_FRTCX", "CONFIG_CSMIDOR_FRTCX", "SPED", "PAINEL DE CONTROLE-CSMIDOR-FRT CXA", 306},
        {"SIS_FRMCONF_SGI", "CONFIG_SGI", "SPED", "PAINEL DE CONTROLE-SGI", 307},
        {"SIS_FRMCONF_CSMIDOR_RET", "CONFIG_CSMIDOR_RET", "SPED", "PAINEL DE CONTROLE-CSMIDOR-RETAGUARDA", 547},
        {"SIS_FRMCONF_GWEBSEFAZ", "CONFIG_WEBSEFAZ", "WEB SEFAZ", "PAINEL DE CONTROLE-GWEB SEFAZ", 308},
        {"SIS_FRMCONF_CONTAB", "CONFIG_CONTAB", "SPED", "PAINEL DE CONTROLE-CONTAB", 311},
        {"SIS_FRMCONF_FERRAMENTARIA", "CONFIG_FERRAMENTARIA", "FERRAMENTARIA", "PAINEL DE CONTROLE-FERRAMENTARIA",
         262},
        {"SIS_FRMCONF_CHAOFABR", "CONFIG_CHAOFABR", "SPED", "PAINEL DE CONTROLE-CHAO DE FABRICA", 309},
    };
    int n = 0;
    perfisFiscais(&n);
    ASSERT_EQ(n, int(std::size(casos)));
    linhaGuardada();
    int rodada = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.classe);
        // Each member starts from the same stored row.
        sql("UPDATE CONFDRU_FISCAL SET ATPROP = 2, NATPJ = 1, MDF = 55");
        ModuloConfiguracao &t = abrir(c.classe);
        EXPECT_EQ(TELA_ATUAL, QLatin1String(c.formulario));
        EXPECT_EQ(t.LBLFORMULARIO, QLatin1String(c.formulario));
        EXPECT_EQ(TELA_PRONTA, u"NÃO"_s);
        EXPECT_EQ(t.LBLCFS, QString::number(c.cfs));
        EXPECT_EQ(t.windowTitle(), QString::fromUtf8(c.titulo));
        EXPECT_TRUE(t.FRADADOS->isVisible());
        bool achou = false;
        for (QLabel *l : t.FRADADOS->findChildren<QLabel *>()) achou |= l->text() == QString::fromUtf8(c.painel);
        EXPECT_TRUE(achou);
        EXPECT_FALSE(t.TABGERAL->isVisible());
        EXPECT_TRUE(t.BTSAIR->isVisible());
        for (QPushButton *b : {t.BTCancel, t.BTAPLICAR, t.BTABORTAR, t.BTALTERAR, t.BTAVANCAR})
            EXPECT_FALSE(b->isVisible());
        // The member's own options; only its edit option offers ALTERAR.
        EXPECT_EQ(t.CMBSEL->count(), 2);
        escolher(t, opcao(c.cfs, "CONSULTAR"));
        EXPECT_EQ(t.LBLPROCESSO, "SEL");
        EXPECT_FALSE(t.BTALTERAR->isVisible());
        EXPECT_TRUE(t.BTCancel->isVisible());
        EXPECT_FALSE(t.c<QComboBox>("CMBATPROP")->isEnabled());
        // The stored codes shown with their names.
        EXPECT_EQ(t.c<QComboBox>("CMBDOCUMENTOFISCAL")->currentText(), u"Nota Fiscal Eletrônica-Nfe"_s);
        EXPECT_EQ(t.c<QLabel>("LBLMOD")->text(), "55");
        EXPECT_EQ(t.c<QComboBox>("CMBATPROP")->currentText(), u"PRESTADOR DE SERVIÇOS"_s);
        EXPECT_EQ(t.c<QComboBox>("CMBNATPJ")->currentText(), u"SOCIEDADE EMPRESARIA EM GERAL"_s);
        EXPECT_EQ(t.c<QComboBox>("CMBPERFIL")->count(), 3);
        EXPECT_EQ(t.c<QComboBox>("CMBTIPODEATIVIDADE")->count(), 2);
        EXPECT_EQ(t.LBLREGISTRO->text(), "FIRMA TESTE");

        escolher(t, opcao(c.cfs, "ALTERAR"));
        EXPECT_TRUE(t.BTALTERAR->isVisible());
        t.BTALTERAR_Click();
        EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
        EXPECT_TRUE(t.c<QComboBox>("CMBATPROP")->isEnabled());
        picar(t, "CMBATPROP", u"ATIVIDADE IMOBILIARIA"_s);
        EXPECT_EQ(t.c<QLabel>("LBLATPROP")->text(), "4");
        picar(t, "CMBPERFIL", u"PERFIL B"_s);
        EXPECT_EQ(t.c<QLabel>("LBLPERFIL")->text(), "B");
        picar(t, "CMBTIPODEATIVIDADE", u"1 – Outros."_s);
        EXPECT_EQ(t.c<QLabel>("LBLCODATIVIDADE")->text(), "1");
        // Alternate members change the document kind too.
        if (rodada % 2) picar(t, "CMBDOCUMENTOFISCAL", u"MODELO A1"_s);
        dlg->limpar();
        t.BTAPLICAR_Click();
        EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'\n').toStdString();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_EQ(contar("CONFDRU_FISCAL"), 1);
        EXPECT_EQ(coluna("ATPROP").toInt(), 4);
        EXPECT_EQ(coluna("NATPJ").toInt(), 1);
        EXPECT_EQ(coluna("MDF").toInt(), rodada % 2 ? 1 : 55);
        // Columns without a control here are left as they were.
        EXPECT_EQ(coluna("cRT").toInt(), 1);
        EXPECT_DOUBLE_EQ(coluna("pSN").toDouble(), 4.5);
        EXPECT_EQ(coluna("SERIE").toString(), "7");
        EXPECT_EQ(coluna("CLNF").toString(), "L");
        EXPECT_EQ(coluna("LOCAL_NFE").toString(), "/nfe");
        // APLICAR loaded the row into the global record.
        EXPECT_EQ(CONFIGURACAO_SISTEMA.MDF, rodada % 2 ? u"1"_s : u"55"_s);
        EXPECT_DOUBLE_EQ(CONFIGURACAO_SISTEMA.pIRS, 1.25);

        // Read back on a new opening.
        t.BTSAIR_Click();
        descarregarTelas();
        ModuloConfiguracao &t2 = abrir(c.classe);
        escolher(t2, opcao(c.cfs, "CONSULTAR"));
        EXPECT_EQ(t2.c<QComboBox>("CMBATPROP")->currentText(), u"ATIVIDADE IMOBILIARIA"_s);
        EXPECT_EQ(t2.c<QLabel>("LBLATPROP")->text(), "4");
        t2.BTCancel_Click();
        EXPECT_EQ(t2.LBLPROCESSO, "INICIAR");
        EXPECT_TRUE(t2.FRADADOS->isVisible());
        t2.BTSAIR_Click();
        descarregarTelas();
        ++rodada;
    }
}

TEST_P(Fiscal, CompactoExigeOTipoDeNotaEInsereALinhaNaPrimeiraGravacao) {
    ModuloConfiguracao &t = abrir("SIS_FRMCONF_SPED");
    escolher(t, opcao(126, "ALTERAR"));
    // No row: nothing shown.
    EXPECT_EQ(t.c<QComboBox>("CMBDOCUMENTOFISCAL")->currentText(), "");
    t.BTALTERAR_Click();
    dlg->limpar();
    t.BTAPLICAR_Click();
    EXPECT_EQ(dlg->textos(), QStringList{u"FAVOR INFORMAR O TIPO DE EMISSAO DE  NOTA FISCAL !"_s});
    EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
    EXPECT_EQ(contar("CONFDRU_FISCAL"), 0);
    // A typed kind passes the check; an unknown name gives no code.
    t.c<QComboBox>("CMBDOCUMENTOFISCAL")->setEditText(u"NFe"_s);
    dlg->limpar();
    t.BTAPLICAR_Click();
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(contar("CONFDRU_FISCAL", "cRSS = ? AND SIT_REG = 'E'", {cRSS}), 1);
    EXPECT_TRUE(coluna("MDF").isNull());
    // The loader met nulls: the fields take their defaults.
    EXPECT_EQ(CONFIGURACAO_SISTEMA.MDF, "");
    EXPECT_EQ(CONFIGURACAO_SISTEMA.CRT, 0);
}

// ---- The loader ---------------------------------------------------------------------------------

TEST_P(Fiscal, CarregadorLeALinhaDaInstalacao) {
    CONFIGURACAO_SISTEMA.pSN = 9;
    CONFIGURACAO_SISTEMA.LOCAL_NFE = "X";
    // No row leaves the record as it was.
    ATUALIZAR_CONFDRU_FISCAL();
    EXPECT_DOUBLE_EQ(CONFIGURACAO_SISTEMA.pSN, 9);
    EXPECT_EQ(CONFIGURACAO_SISTEMA.LOCAL_NFE, "X");
    linhaGuardada();
    // Another installation's row is not read.
    sql("INSERT INTO CONFDRU_FISCAL (cRSS, SIT_REG, pSN) VALUES (?, 'E', 99)", {cRSS + 1000});
    ATUALIZAR_CONFDRU_FISCAL();
    EXPECT_DOUBLE_EQ(CONFIGURACAO_SISTEMA.pSN, 4.5);
    EXPECT_DOUBLE_EQ(CONFIGURACAO_SISTEMA.pISS, 2);
    EXPECT_DOUBLE_EQ(CONFIGURACAO_SISTEMA.pPIS, 0);  // null
    EXPECT_EQ(CONFIGURACAO_SISTEMA.LOCAL_NFE, "/nfe");
    EXPECT_EQ(CONFIGURACAO_SISTEMA.MDF, "55");
    EXPECT_EQ(CONFIGURACAO_SISTEMA.tpImp, 1);
    EXPECT_EQ(CONFIGURACAO_SISTEMA.CRT, 1);
}

// ---- Openers ----------------------------------------------------------------------------------

TEST_P(Fiscal, PainelDoSupervisorAbreAsTelasFiscais) {
    ligarInstalacao();
    SIS_FRMSUPERVISOR &s = tela<SIS_FRMSUPERVISOR>();
    for (const char *b : {"BTSPED", "BTCSMOFRTCX", "BTSGI", "BTCSMORET", "BTGWSSEFAZ", "BTCONTAB", "BTFERRAMENTARIA",
                          "BTCHAOFABRICA"})
        EXPECT_TRUE(s.botao(QLatin1String(b))->isEnabled()) << b;
    QStringList abertas;
    dlg->aoAbrir("SIS_FRMCONF_CONTAB", [&](QDialog *d) {
        abertas << d->objectName();
        return 0;
    });
    s.botao(u"BTCONTAB"_s)->click();
    descarregarTelas();
    EXPECT_EQ(abertas, QStringList{u"SIS_FRMCONF_CONTAB"_s});
}

KORV_NOS_DOIS_MOTORES(Fiscal);

}  // namespace
