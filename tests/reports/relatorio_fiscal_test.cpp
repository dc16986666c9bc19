// The fiscal and management reports' print road and export, as a table
// over the two: the report printer of the computer (or "INDISPONIVEL"), the
// keys, the printer dialog with its copies; neither screen has a printed
// listing, so nothing prints, no success is claimed, and the print button
// goes once the dialog is accepted. A computer code that is no 16-bit
// number ends in the print button's handler. The export of a grid with only
// its title row writes nothing and hides its button.
#include "core/contexto.h"
#include "platform/flexgrid.h"
#include "relatorios_fixture.h"
#include "reports/relatorio_fiscal.h"
#include "reports/relatorio_ger.h"

#include <QPushButton>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// A member: its form, its screen, and the code its print handler records.
struct Membro {
    int cfs;
    TelaRelatorio &(*tela)();
    void (*fechar)();
    const char *codigoImpressao;
};

template <class T>
Membro membro(int cfs, const char *codigo) {
    return {cfs, []() -> TelaRelatorio & { return tela<T>(); }, &fecharTela<T>, codigo};
}

const Membro membros[] = {
    membro<SIS_FRMRELATORIO_CADASTRO_FISCAL>(718, " CODIGO S-0718-00040 -BtImp_Click#"),
    membro<SIS_FRMRELATORIO_CADASTRO_GER>(721, " CODIGO S721040 -BtImp_Click#"),
};

class RelatorioFiscal : public RelatoriosTeste {
protected:
    void TearDown() override {
        for (const Membro &m : membros) m.fechar();
        RelatoriosTeste::TearDown();
    }
    TelaRelatorio &relatorio(const Membro &m) {
        sql("UPDATE korvande_doc_pse_processo SET PRC = (SELECT PRC FROM korvande_doc_ast_procedimento "
            "WHERE CFS = ?) WHERE PSE = 2804",
            {m.cfs});
        m.fechar();
        auto &t = m.tela();
        t.show();
        escolher(t.CMBSEL, u"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO"_s);
        escolher(t.CMBOPCAO, u"46-PENDENCIAS FISCAIS"_s);
        t.BtImp->show();
        t.BTEXCEL->show();
        return t;
    }
    void computador(const char *codigo) {
        const QString c = QString::fromLatin1(codigo);
        setContextoPainel([c] { return RotulosSessao{u"7"_s, u"1"_s, c, u"PC01"_s}; });
    }
    int dialogosDeImpressora() const {
        int n = 0;
        for (const auto &r : dlg->registros) n += r.tipo == QLatin1String("printer");
        return n;
    }
};

TEST_P(RelatorioFiscal, APrintAsksForThePrinterAndPrintsNothing) {
    const struct {
        const char *computador, *dispositivo;
    } casos[] = {{"3", "HP"}, {"9", "INDISPONIVEL"}};
    for (const Membro &m : membros)
    for (const auto &c : casos) {
        SCOPED_TRACE(std::to_string(m.cfs) + " " + c.computador);
        computador(c.computador);
        auto &t = relatorio(m);
        dlg->copias = 3;
        dlg->limpar();
        QTest::mouseClick(t.BtImp, Qt::LeftButton);
        EXPECT_EQ(t.LBLPRINT, QString::fromLatin1(c.dispositivo));
        EXPECT_EQ(dialogosDeImpressora(), 1) << "the dialog opens also with no printer row";
        EXPECT_EQ(t.CHAVE_RELATORIO, u"GERAL"_s);
        EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u"|"_s).toStdString();
        // The dialog accepted, the button goes though nothing was printed.
        EXPECT_FALSE(t.BtImp->isVisible());
        EXPECT_TRUE(impressora->itens.isEmpty());
        EXPECT_EQ(impressora->documentos, 0);
    }
}

TEST_P(RelatorioFiscal, AComputerCodeThatIsNoNumberEndsThePrintInItsHandler) {
    for (const Membro &m : membros)
    for (const char *codigo : {"PC", "70000", ""}) {
        SCOPED_TRACE(std::to_string(m.cfs) + " " + codigo);
        computador(codigo);
        auto &t = relatorio(m);
        dlg->limpar();
        EXPECT_THROW(t.BtImp_Click(), ProgramaEncerrado);
        EXPECT_EQ(dialogosDeImpressora(), 0);
        ASSERT_EQ(dlg->textos().size(), 2);
        EXPECT_TRUE(dlg->textos()[0].contains(QString::fromLatin1(m.codigoImpressao)))
            << dlg->textos()[0].toStdString();
    }
}

TEST_P(RelatorioFiscal, TheExportOfATitleRowAloneHidesItsButton) {
    for (const Membro &m : membros) {
        SCOPED_TRACE(m.cfs);
        auto &t = relatorio(m);
        t.GRIDDADOS->setRows(1);
        dlg->limpar();
        QTest::mouseClick(t.BTEXCEL, Qt::LeftButton);
        EXPECT_FALSE(t.BTEXCEL->isVisible());
        EXPECT_TRUE(dlg->textos().isEmpty());
    }
}

KORV_NOS_DOIS_MOTORES(RelatorioFiscal);

}  // namespace
