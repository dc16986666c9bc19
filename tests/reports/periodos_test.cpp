// The period frame's table of kinds, driven on a member's screen: the
// inputs each of the fourteen kinds shows, its check with an empty input
// (message and focus), a value that passes and one that its validator
// refuses; the years of the parts of the year; the range's order.
#include "platform/maskedit.h"
#include "relatorios_fixture.h"
#include "reports/relatorio_fin.h"

#include <QLabel>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

class Periodos : public RelatoriosTeste {
protected:
    void TearDown() override {
        fecharTela<SIS_FRMRELATORIO_CADASTRO_FIN>();
        RelatoriosTeste::TearDown();
    }
    SIS_FRMRELATORIO_CADASTRO_FIN &abrir() {
        fecharTela<SIS_FRMRELATORIO_CADASTRO_FIN>();
        auto &t = tela<SIS_FRMRELATORIO_CADASTRO_FIN>();
        t.show();
        t.activateWindow();
        escolher(t.CMBSEL, u"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO"_s);
        escolher(t.CMBOPCAO, u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s);
        return t;
    }
    // The kind as the kind box holds it, also one the filter does not offer.
    static void tipo(TelaRelatorio &t, const QString &texto) {
        if (t.CMBDATA->findText(texto) < 0) t.CMBDATA->addItem(texto);
        escolher(t.CMBDATA, texto);
    }
    // The period check's one message ("" when it passed).
    QString checar(TelaRelatorio &t) {
        dlg->limpar();
        t.CONSISTE_TEMPO();
        EXPECT_EQ(FLAG_CONSISTE.isEmpty(), dlg->textos().isEmpty());
        return dlg->textos().value(0);
    }
    // The control the screen's focus stands in (the window need not be active).
    static bool foco(TelaRelatorio &t, QWidget *w) { return t.focusWidget() == w || w->isAncestorOf(t.focusWidget()); }
};

TEST_P(Periodos, EachOfTheFourteenKindsShowsItsInputsAndIsCheckedByItsOwnRule) {
    auto &t = abrir();
    EXPECT_EQ(itens(t.CMBDATA), (QStringList{"DIA/MES/ANO", "MES/ANO", "PERIODO"})) << "the three offered";
    EXPECT_EQ(tiposPeriodo().size(), 14);

    const QString data = u"FAVOR INFORMAR A DATA A SER PESQUISADO"_s;
    const QString diaMes = u"FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO"_s;
    const QString diaInvalido = u"O DIA INFORMADO NÃO E VALIDO "_s;
    const QString diaDaData = u"O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"_s;
    const QString mesInvalido = u"O MES INFORMADO NÃO E VALIDO "_s;
    const QString semAno = u"NÃO EXISTE DADOS NO BANCO DE DADOS COM O ANO INFORMADO"_s;
    // The single box: caption, empty text, the empty message, a value that
    // passes, and one refused with the validator's message ("" none).
    const struct {
        const char *tipo, *legenda, *vazio;
        QString mensagem;
        const char *valido, *recusado;
        QString recusa;
    } caixas[] = {
        {"DIA/MES/ANO", "DATA(DIA)", "__/__/____", data, "05032020", "31042020", diaDaData},
        {"APOS A DATA", "DATA > QUE", "__/__/____", data, "05032020", "01012099", semAno},
        {"ANTES DA DATA", "DATA < QUE", "__/__/____", data, "05032020", "30022020", diaDaData},
        {"PARTIR DATA", "DATA <= QUE", "__/__/____", data, "05032020", "32012020", diaInvalido},
        {"PARTIR ANTES DATA", "DATA >= QUE", "__/__/____", data, "05032020", "01132020", mesInvalido},
        {"DIA/MES", "DIA/MES", "__/__", diaMes, "3112", "3104", diaDaData},
        {"DIA/ANO", "DIA/ANO)", "__/____", diaMes, "312020", "322020", diaInvalido},
        {"DIA", "DIA", "__", u"FAVOR INFORMAR O DIA A SER PESQUISADO"_s, "99", "", {}},
        {"MES/ANO", "MES/ANO", "__/____", u"FAVOR INFORMAR A DATA E O ANO A SER PESQUISADO"_s, "022020", "132020",
         mesInvalido},
        {"ANO", "ANO", "____", u"FAVOR INFORMAR O ANO DA PESQUISA"_s, "2020", "0000", u"O ANO INFORMADO NÃO E VALIDO "_s},
    };
    for (const auto &c : caixas) {
        SCOPED_TRACE(c.tipo);
        tipo(t, QString::fromLatin1(c.tipo));
        EXPECT_EQ(t.LBLMDATA->text(), QString::fromLatin1(c.legenda));
        EXPECT_TRUE(t.LBLMDATA->isVisible() && t.MSKDATA->isVisible());
        EXPECT_FALSE(t.MSKDATAINICIO->isVisible() || t.CMBPB->isVisible() || t.CMBANO->isVisible());
        EXPECT_EQ(t.MSKDATA->Text(), QString::fromLatin1(c.vazio));
        EXPECT_EQ(checar(t), c.mensagem);
        EXPECT_TRUE(foco(t, t.MSKDATA));
        QTest::keyClicks(t.MSKDATA, QString::fromLatin1(c.valido));
        EXPECT_EQ(checar(t), QString());
        // Choosing the kind again empties the box.
        tipo(t, QString::fromLatin1(c.tipo));
        EXPECT_EQ(t.MSKDATA->Text(), QString::fromLatin1(c.vazio));
        if (!*c.recusado) continue;
        QTest::keyClicks(t.MSKDATA, QString::fromLatin1(c.recusado));
        EXPECT_EQ(checar(t), c.recusa);
    }

    // The parts of the year: the part, then its year from the years of the data.
    const struct {
        const char *tipo;
        QStringList partes;
        QString mensagem;
    } partes[] = {
        {"BIMESTRE", {"1", "2", "3", "4"}, u"FAVOR INFORMAR O BIMESTRE"_s},
        {"TRIMESTRE", {"1", "2", "3"}, u"FAVOR INFORMAR O TRIMESTRE"_s},
        {"SEMESTRE", {"1", "2"}, u"FAVOR INFORMAR O SEMESTRE"_s},
    };
    sql("DELETE FROM KORVANDE_ANOS WHERE ANO > '2002'");
    for (const auto &c : partes) {
        SCOPED_TRACE(c.tipo);
        tipo(t, QString::fromLatin1(c.tipo));
        EXPECT_EQ(t.LBLMDATA->text(), QString::fromLatin1(c.tipo));
        EXPECT_TRUE(t.CMBPB->isVisible() && t.CMBANO->isVisible());
        EXPECT_FALSE(t.MSKDATA->isVisible() || t.MSKDATAINICIO->isVisible());
        EXPECT_EQ(itens(t.CMBPB), c.partes);
        EXPECT_EQ(itens(t.CMBANO), (QStringList{"2000", "2001", "2002"}));
        EXPECT_TRUE(t.CMBPB->currentText().isEmpty() && t.CMBANO->currentText().isEmpty());
        EXPECT_EQ(checar(t), c.mensagem);
        EXPECT_TRUE(foco(t, t.CMBPB));
        escolher(t.CMBPB, u"2"_s);
        t.MSKDATA->setFocus();
        EXPECT_EQ(checar(t), u"FAVOR INFORMAR O ANO"_s);
        EXPECT_TRUE(foco(t, t.CMBPB));
        escolher(t.CMBANO, u"2001"_s);
        EXPECT_EQ(checar(t), QString());
    }
    // With no year in the data the year can never be given.
    sql("DELETE FROM KORVANDE_ANOS");
    tipo(t, u"SEMESTRE"_s);
    EXPECT_TRUE(itens(t.CMBANO).isEmpty());
    escolher(t.CMBPB, u"1"_s);
    EXPECT_EQ(checar(t), u"FAVOR INFORMAR O ANO"_s);

    // A text that is none of the kinds passes.
    t.CMBDATA->setEditText(u"QUINZENA"_s);
    EXPECT_EQ(checar(t), QString());
}

TEST_P(Periodos, ARangeNeedsBothDaysAndAnEndThatIsNotBeforeItsStart) {
    auto &t = abrir();
    tipo(t, u"PERIODO"_s);
    EXPECT_FALSE(t.LBLMDATA->isVisible() || t.MSKDATA->isVisible());
    EXPECT_EQ(t.MSKDATAINICIO->Text(), u"__/__/____"_s);
    EXPECT_EQ(t.MSKDATAFIM->Text(), u"__/__/____"_s);
    QTest::keyClicks(t.MSKDATAFIM, u"01012020"_s);
    EXPECT_EQ(checar(t), u"FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO"_s) << "whatever the end holds";
    EXPECT_TRUE(foco(t, t.MSKDATAINICIO));
    tipo(t, u"PERIODO"_s);
    EXPECT_EQ(t.MSKDATAFIM->Text(), u"__/__/____"_s) << "choosing it again empties both";
    QTest::keyClicks(t.MSKDATAINICIO, u"10052020"_s);
    EXPECT_EQ(checar(t), u"FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO"_s);
    EXPECT_TRUE(foco(t, t.MSKDATAFIM));
    const struct {
        const char *inicio, *fim;
        QString mensagem;
    } casos[] = {
        {"10052020", "20042020",
         u"O PERIODO INFORMADO NÃO E VALIDO, MES DA DATA FINAL INFORMADO NÃO E VALIDO,O MES INICIAL E MAIOR QUE O MES FINAL "_s},
        {"20052020", "10052020", u"O DIA INFORMADO NÃO E VALIDO,O DIA FINAL E MENOR QUE O INICIAL "_s},
        {"01012020", "01122019", u"O PERIODO INFORMADO ,NÃO E  VALIDO O ANO FINAL E MENOR QUE O INICIAL "_s},
        {"10052020", "10052020", {}},
    };
    for (const auto &c : casos) {
        tipo(t, u"PERIODO"_s);
        QTest::keyClicks(t.MSKDATAINICIO, QString::fromLatin1(c.inicio));
        QTest::keyClicks(t.MSKDATAFIM, QString::fromLatin1(c.fim));
        EXPECT_EQ(checar(t), c.mensagem) << c.inicio << " " << c.fim;
    }
}

KORV_NOS_DOIS_MOTORES(Periodos);

}  // namespace
