// The accounting query's own rules beyond the tables over the queries: what
// its start mode clears and what stays for the next report.
#include "queries/consulta_contab.h"
#include "queries/ligar.h"
#include "reports/relatorios_fixture.h"
#include "ui/painel_pesquisa.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

struct Membro {
    const PerfilRelatorio &(*perfil)();
    TelaRelatorio *(*instancia)();
    // The start mode's clearing empties the entity choice only: the shown
    // name and the entity grouping box stay as the choice left them.
    bool limpaSoEscolha;
};

template <class T>
TelaRelatorio *aberta() {
    return Global<T>::se_existe();
}

const Membro membros[] = {
    {perfilConsultaContab, aberta<SIS_FRMCSTA_CADASTRO_CONTAB>, true},
};

class ConsultasContab : public RelatoriosTeste {
protected:
    void SetUp() override {
        ligarConsultas();
        RelatoriosTeste::SetUp();
    }
    void TearDown() override {
        fecharTela<SIS_FRMCSTA_CADASTRO_CONTAB>();
        RelatoriosTeste::TearDown();
    }
};

// A client chosen (the kind offered by hand: the query itself offers none),
// then a cancel: the name and kind texts, the entity and head-office keys go;
// the shown name, the entity grouping box hidden by the choice and the row's
// type, kind and corporate name stay, and the next report shows the picker.
TEST_P(ConsultasContab, TheStartModeClearsTheEntityChoiceAsTheQuerySays) {
    for (const Membro &m : membros) {
        const PerfilRelatorio &p = m.perfil();
        SCOPED_TRACE(p.classe.toStdString());
        ASSERT_TRUE(abrirTela(p.classe));
        TelaRelatorio &t = *m.instancia();
        escolher(t.CMBSEL, p.processos.value(0).second);
        escolher(t.CMBOPCAO, u"46-PENDENCIAS FISCAIS"_s);
        t.CMBTIPORAZAO->addItem(u"CLIENTE"_s);
        escolher(t.CMBTIPORAZAO, u"CLIENTE"_s);
        escolher(t.CMBRAZAOSOCIAL, u"ALFA LTDA"_s);
        ASSERT_EQ(t.LBLCRS, u"1"_s);
        ASSERT_TRUE(t.CHKAGRP_RAZAO->isHidden());
        t.LBLCMZ = u"1"_s;

        QTest::mouseClick(t.BTCANCELAR, Qt::LeftButton);
        EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
        EXPECT_TRUE(t.CMBRAZAOSOCIAL->currentText().isEmpty());
        EXPECT_TRUE(t.CMBTIPORAZAO->currentText().isEmpty());
        EXPECT_TRUE(t.LBLCRS.isEmpty() && t.LBLCMZ.isEmpty() && t.LBLTIPOCST_RS.isEmpty());
        EXPECT_EQ(QStringList({t.LBLIDtRS, t.LBLIDcRS, t.LBLMATRIZ}), QStringList({u"1"_s, u"1"_s, u"ALFA LTDA"_s}));
        EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), m.limpaSoEscolha ? u"ALFA LTDA"_s : QString());
        EXPECT_EQ(t.CHKAGRP_RAZAO->isHidden(), m.limpaSoEscolha);

        escolher(t.CMBSEL, p.processos.value(0).second);
        escolher(t.CMBOPCAO, u"46-PENDENCIAS FISCAIS"_s);
        EXPECT_TRUE(t.FRARAZAOSOCIAL->isVisibleTo(&t));
        EXPECT_FALSE(t.FRAMOSTRARRS->isVisibleTo(&t));
        EXPECT_EQ(t.CHKAGRP_RAZAO->isHidden(), m.limpaSoEscolha);
        t.BtSair_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

KORV_NOS_DOIS_MOTORES(ConsultasContab);

}  // namespace
