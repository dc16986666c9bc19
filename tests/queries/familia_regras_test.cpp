// Rules of the report and query family, each one table over the twenty-six
// members, each row the value that member's own screen gives.
#include "familia_membros.h"
#include "platform/tabstrip.h"
#include "queries/ligar.h"
#include "reports/relatorios_fixture.h"

#include <QRadioButton>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

class RegrasDaFamilia : public RelatoriosTeste {
protected:
    void SetUp() override {
        ligarConsultas();
        RelatoriosTeste::SetUp();
    }
    void TearDown() override {
        for (const QString &c : classesDaFamilia()) fecharMembro(telaAberta(c));
        RelatoriosTeste::TearDown();
    }
    // The procedure of the member's form.
    QVariant procedimento(const TelaRelatorio &t) {
        QSqlQuery q = sql("SELECT PRC FROM korvande_doc_ast_procedimento WHERE CFS = ?", {t.perfil().cfs});
        return q.next() ? q.value(0) : QVariant();
    }
    // The pre-invoice process with its report of issued pre-invoices, and the
    // pending-items process, both under the member's procedure.
    void prenotasEPendencias(const TelaRelatorio &t) {
        const QVariant prc = procedimento(t);
        sql("DELETE FROM korvande_doc_pse_processo WHERE PSE = 2801");
        sql("INSERT INTO korvande_doc_pse_processo (PSE, SEL, PRC, SIT_REG) VALUES (2801, 'A-PRENOTA', ?, 'E')", {prc});
        sql("DELETE FROM korvande_doc_relatorio WHERE cREL = 901");
        sql("INSERT INTO korvande_doc_relatorio (cREL, RELATORIO, SIT_REG) VALUES (901, "
            "'A05-PRENOTAS EMITIDAS-ANALITICO', 'E')");
        sql("DELETE FROM korvande_doc_relatorio_pse WHERE cREL = 901");
        sql("INSERT INTO korvande_doc_relatorio_pse (PSE, cREL, SIT_REG) VALUES (2801, 901, 'E')");
        sql("UPDATE korvande_doc_pse_processo SET PRC = ? WHERE PSE = 2804", {prc});
    }
};

const char *const PENDENCIAS = "PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO";

// The report of issued pre-invoices fixes the date basis to "DATA EMISSÃO"
// and locks the box. Nothing enables it again while the screen stays open:
// not the pending-items process's lists laid out afresh by the report mode
// or by the user's change of view, not a cancel and a new report; the next
// opening finds it open. A member whose screen has no such report, or that
// never leaves its start mode, leaves the box open.
TEST_P(RegrasDaFamilia, ADateBasisLockedByAReportStaysLockedUntilTheScreenOpensAgain) {
    enum Caso { Trava, SemTrava, SoInicio };
    const QHash<QString, Caso> casos = {
        {u"SIS_FRMRELATORIO_CADASTRO_FIN"_s, Trava},      {u"SIS_FRMRELATORIO_CADASTRO_RAZAO"_s, SemTrava},
        {u"SIS_FRMRELATORIO_CADASTRO_ESTOQUE"_s, SemTrava}, {u"SIS_FRMRELATORIO_CADASTRO_SERVICO"_s, SemTrava},
        {u"SIS_FRMRELATORIO_CADASTRO_ADM"_s, Trava},      {u"SIS_FRMRELATORIO_CADASTRO_COMERCIO"_s, Trava},
        {u"SIS_FRMRELATORIO_CADASTRO_COMPRA"_s, Trava},   {u"SIS_FRMRELATORIO_CADASTRO_CONTAB"_s, Trava},
        {u"SIS_FRMRELATORIO_CADASTRO_GER"_s, Trava},      {u"SIS_FRMRELATORIO_CADASTRO_CEP"_s, SoInicio},
        {u"SIS_FRMRELATORIO_CADASTRO_FISCAL"_s, Trava},   {u"SIS_FRMRELATORIO_CADASTRO_SGI"_s, Trava},
        {u"SIS_FRMRELATORIO_CADASTRO_CMER"_s, Trava},     {u"SIS_FRMCSTA_CADASTRO_SERVICO"_s, Trava},
        {u"SIS_FRMCSTA_CADASTRO_ESTOQUE"_s, Trava},       {u"SIS_FRMCSTA_CADASTRO_ADM"_s, Trava},
        {u"SIS_FRMCSTA_CADASTRO_COMERCIO"_s, Trava},      {u"SIS_FRMCSTA_CADASTRO_COMPRA"_s, Trava},
        {u"SIS_FRMCSTA_CADASTRO_CONTAB"_s, Trava},        {u"SIS_FRMCSTA_CADASTRO_GER"_s, Trava},
        {u"SIS_FRMCSTA_CADASTRO_RAZAO"_s, Trava},         {u"SIS_FRMCSTA_CADASTRO_CEP"_s, SoInicio},
        {u"SIS_FRMCSTA_CADASTRO_FISCAL"_s, Trava},        {u"SIS_FRMCSTA_CADASTRO_FIN"_s, Trava},
        {u"SIS_FRMCSTA_CADASTRO_CMER"_s, Trava},          {u"SIS_FRMCSTA_CADASTRO_SGI"_s, Trava},
    };
    ASSERT_EQ(casos.size(), classesDaFamilia().size());
    for (const QString &classe : classesDaFamilia()) {
        SCOPED_TRACE(classe.toStdString());
        const Caso trava = casos.value(classe);
        TelaRelatorio *t = abrirMembro(classe);
        ASSERT_NE(t, nullptr);
        prenotasEPendencias(*t);
        t->BTCANCELAR_Click();
        escolher(t->CMBSEL, u"A-PRENOTA"_s);
        if (trava == SoInicio) {
            EXPECT_EQ(t->LBLPROCESSO, u"INICIAR"_s);
            EXPECT_TRUE(t->CMBFILTRO->isEnabled());
            fecharMembro(t);
            continue;
        }
        escolher(t->CMBOPCAO, u"A05-PRENOTAS EMITIDAS-ANALITICO"_s);
        if (trava == SemTrava) {
            EXPECT_TRUE(t->CMBFILTRO->isEnabled());
            fecharMembro(t);
            continue;
        }
        EXPECT_EQ(itens(t->CMBFILTRO), QStringList{u"DATA EMISSÃO"_s});
        EXPECT_FALSE(t->CMBFILTRO->isEnabled());

        escolher(t->CMBSEL, QString::fromUtf8(PENDENCIAS));
        escolher(t->CMBOPCAO, u"46-PENDENCIAS FISCAIS"_s);
        EXPECT_FALSE(t->CMBFILTRO->isEnabled()) << "the report mode's lists";
        if (t->OPTSINTETICO->isVisible()) {
            QTest::mouseClick(t->OPTSINTETICO, Qt::LeftButton);
            QTest::mouseClick(t->OPTANALITICO, Qt::LeftButton);
            EXPECT_FALSE(t->CMBFILTRO->isEnabled()) << "the user's change of view";
        }
        t->BTCANCELAR_Click();
        escolher(t->CMBSEL, QString::fromUtf8(PENDENCIAS));
        escolher(t->CMBOPCAO, u"46-PENDENCIAS FISCAIS"_s);
        EXPECT_FALSE(t->CMBFILTRO->isEnabled()) << "a cancel and a new report";

        fecharMembro(t);
        t = abrirMembro(classe);
        ASSERT_NE(t, nullptr);
        escolher(t->CMBSEL, QString::fromUtf8(PENDENCIAS));
        escolher(t->CMBOPCAO, u"46-PENDENCIAS FISCAIS"_s);
        EXPECT_TRUE(t->CMBFILTRO->isEnabled()) << "a new opening";
        fecharMembro(t);
    }
}

KORV_NOS_DOIS_MOTORES(RegrasDaFamilia);

}  // namespace
