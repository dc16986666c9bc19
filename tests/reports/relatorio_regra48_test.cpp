// Report 48 of the pending-items process with an entity chosen: the fiscal
// report still asks for the output variant's invoice and for a period, the
// integrated-management and commercial-area reports ask for the entity only.
// The commerce, purchasing and accounting reports ask as the fiscal one does.
#include "relatorios_fixture.h"
#include "reports/relatorio_comercio.h"
#include "reports/relatorio_compra.h"
#include "reports/relatorio_contab.h"
#include "reports/relatorio_fiscal.h"
#include "reports/relatorio_sgi.h"

using namespace korv;
using namespace korv::teste;

namespace {

// Runs the same search on six report screens and compares the first message each one shows with a
// table. For each screen the test points one process row at that screen's key, picks operation and
// option 48, sets an entity key, then searches once per output variant. The screens are shared
// objects fetched through tela, so the fixture closes them after each test.
class Regra48 : public RelatoriosTeste {
protected:
    // The screens go before the base fixture's own teardown. A screen added to the table of cases
    // needs its line here too.
    void TearDown() override {
        fecharTela<SIS_FRMRELATORIO_CADASTRO_FISCAL>();
        fecharTela<SIS_FRMRELATORIO_CADASTRO_SGI>();
        fecharTela<SIS_FRMRELATORIO_CADASTRO_CMER>();
        fecharTela<SIS_FRMRELATORIO_CADASTRO_COMERCIO>();
        fecharTela<SIS_FRMRELATORIO_CADASTRO_COMPRA>();
        fecharTela<SIS_FRMRELATORIO_CADASTRO_CONTAB>();
        RelatoriosTeste::TearDown();
    }
};

TEST_P(Regra48, WithAnEntityTheFiscalReportAsksMoreThanTheIntegratedManagementReports) {
    const QString saida = u"NESTE TIPO DE RELATORIO DE SAIDA E OBRIGATORIO INFORMAR A RAZAO SOCIAL E A NOTA FISCAL , "
                          u"PARA REALIZAR A PESQUISA"_s;
    const QString periodo = u"SELECIONE O PERIODO QUE DEJESA PESQUISAR ,PRODUTO OU NOTA FISCAL PARA REALIZAR A PESQUISA"_s;
    const struct {
        // A plain function pointer, so building the table opens no screen; each opens when its
        // turn in the loop comes.
        TelaRelatorio &(*abrir)();
        QString padrao, comSaida;
    } casos[] = {
        {[]() -> TelaRelatorio & { return tela<SIS_FRMRELATORIO_CADASTRO_FISCAL>(); }, periodo, saida},
        {[]() -> TelaRelatorio & { return tela<SIS_FRMRELATORIO_CADASTRO_SGI>(); }, QString(), QString()},
        {[]() -> TelaRelatorio & { return tela<SIS_FRMRELATORIO_CADASTRO_CMER>(); }, QString(), QString()},
        {[]() -> TelaRelatorio & { return tela<SIS_FRMRELATORIO_CADASTRO_COMERCIO>(); }, periodo, saida},
        {[]() -> TelaRelatorio & { return tela<SIS_FRMRELATORIO_CADASTRO_COMPRA>(); }, periodo, saida},
        {[]() -> TelaRelatorio & { return tela<SIS_FRMRELATORIO_CADASTRO_CONTAB>(); }, periodo, saida},
    };
    for (const auto &c : casos) {
        TelaRelatorio *t = &c.abrir();
        SCOPED_TRACE(t->perfil().classe.toStdString());
        t->show();
        // Rewritten on every pass, since the row would otherwise keep the key of the screen
        // before.
        sql("UPDATE korvande_doc_pse_processo SET PRC = ? WHERE PSE = 2804", {t->perfil().cfs});
        t->BTCANCELAR_Click();
        escolher(t->CMBSEL, u"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO"_s);
        escolher(t->CMBOPCAO, u"48-PENDENCIAS DO CLIENTE"_s);
        t->LBLCRS = u"1"_s;
        for (const QString &variante : {u"PADRÃO"_s, u"SAIDA"_s}) {
            escolher(t->CMBRELATORIO, variante);
            // Drops messages left by the picks or the previous variant, so that entry 0 belongs to
            // this search.
            dlg->limpar();
            t->BTPESQUISAR_Click();
            // With no message, value(0) yields an empty string, which is how the QString() rows
            // expect silence.
            EXPECT_EQ(dlg->textos().value(0), variante == u"SAIDA"_s ? c.comSaida : c.padrao) << variante.toStdString();
        }
    }
}

KORV_NOS_DOIS_MOTORES(Regra48);

}  // namespace
