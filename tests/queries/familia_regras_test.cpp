// Rules of the report and query family, each one table over the twenty-six
// members, each row the value that member's own screen gives.
#include "familia_membros.h"
#include "platform/area_trabalho.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "queries/ligar.h"
#include "reports/common/painel_produto.h"
#include "reports/relatorios_fixture.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <algorithm>
#include <functional>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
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
    // Each member opened afresh by its class name, `f` run on its screen,
    // then closed.
    void emCadaMembro(const std::function<void(const QString &, TelaRelatorio &)> &f) {
        for (const QString &classe : classesDaFamilia()) {
            SCOPED_TRACE(classe.toStdString());
            TelaRelatorio *t = abrirMembro(classe);
            ASSERT_NE(t, nullptr);
            f(classe, *t);
            fecharMembro(t);
        }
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

// A rule's row for each of the twenty-six: `comum` for every member but
// those named with their own value.
template <class Caso>
QHash<QString, Caso> porMembro(Caso comum, std::initializer_list<std::pair<QString, Caso>> proprios) {
    QHash<QString, Caso> casos;
    for (const QString &c : classesDaFamilia()) casos.insert(c, comum);
    for (const auto &[classe, caso] : proprios) casos[classe] = caso;
    return casos;
}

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

// A place in twips: left, top, width, height.
struct Twips {
    int l = 0, t = 0, w = 0, h = 0;
};
QRect emPixels(const Twips &c) { return {c.l / 15, c.t / 15, c.w / 15, c.h / 15}; }

// The information frame's title and six lines, one every 720 twips, on
// every member; the search frame of 11415 by 5295 twips with the period
// frame, the report options, the caption and box beside the period frame,
// the address frame, the name search and the product block where each
// member's screen draws them, and a search page that needs no scrolling to
// reach the report options; the frames and captions of a member's own at
// their places on the search frame. A member whose search page holds panels
// of its own that its screen does not place lays it out in rows.
TEST_P(RegrasDaFamilia, TheInformationLinesAndTheSearchPageStandWhereEachScreenDrawsThem) {
    struct Forma {
        bool emTwips;
        Twips datas, relatorio, rotulo, caixa;
        // The address frame; the name search and the product block (none
        // when empty); no address, user or region frame on the page.
        Twips endereco{120, 1560, 11175, 975}, nome{}, produto{};
        int esquerdaCidade = 1080;
        bool semEndereco = false;
        // The member's own controls, by name, at their places on the search
        // frame (the caption beside the period among them stands there).
        QVector<QPair<QString, Twips>> proprios{};
        // The date basis's caption in the period frame: as high as the other
        // controls of the frame on the report screens, as the period kind's
        // caption on the queries.
        int alturaFiltrar = 315;
    };
    const Twips regiaoRotulo{6360, 2880, 1935, 255}, regiaoCaixa{6360, 3120, 1935, 315};
    const Forma modelo{true, {120, 2520, 6015, 975}, {120, 3600, 4935, 1455}, regiaoRotulo, regiaoCaixa};
    const Forma abaixo{true, {120, 2640, 6015, 975}, {120, 3720, 4935, 1455}, regiaoRotulo, regiaoCaixa};
    Forma consulta{true, {120, 2760, 6135, 975}, {120, 3840, 6135, 1335}, regiaoRotulo, regiaoCaixa};
    Forma semVisoes{true, {120, 2760, 6135, 975}, {120, 3840, 6135, 1095}, regiaoRotulo, regiaoCaixa};
    Forma status{true, {120, 2760, 6135, 975}, {120, 3840, 6135, 1335}, {6360, 2880, 4455, 255},
                 {6360, 3120, 4575, 315}};
    const Forma emLinhas{false, {}, {}, {}, {}};
    // The register listing: the name search where the template has the
    // address, the address under it, the period and the report options side
    // by side below, the region under the period.
    const Forma razao{true,          {120, 3720, 6015, 975},    {6240, 3720, 4935, 1455}, {120, 4800, 1335, 315},
                      {1560, 4800, 1935, 315}, {120, 2640, 11175, 975}, {120, 1560, 11175, 975}, {}, 960};
    // The stock listing: the product block at the top, the name search under
    // it, the period and the report options where the template has them.
    const Forma estoque{true, {120, 2520, 6015, 975}, {120, 3600, 4935, 1455}, regiaoRotulo, regiaoCaixa,
                        {},   {120, 1320, 11175, 975}, {120, 120, 11175, 1095}, 1080, true};
    // The services query: the product block at the top, the product's
    // formation on the left under it, the department and the codes on the
    // right, the period and the report options side by side at the bottom.
    Forma consultaServico{true, {120, 3840, 6255, 1335}, {6480, 3840, 4815, 1335}, {}, {}, {}, {},
                                {120, 120, 11175, 1095}, 1080, true,
                                {{u"Frame1"_s, {120, 1200, 6735, 2535}},
                                 {u"FRASETOR"_s, {6960, 1320, 4335, 735}},
                                 {u"FRAFORMACODIGO"_s, {6960, 2040, 4335, 1695}}}};
    // The stock query: the product block at the top, the fiscal situation
    // and the status under it, the period and the report options of the
    // queries.
    Forma consultaEstoque{true, {120, 2760, 6135, 975}, {120, 3840, 6135, 1335}, {}, {}, {}, {},
                                {120, 120, 11175, 1095}, 1080, true,
                                {{u"LBLMSETSERV"_s, {120, 1680, 2295, 315}},
                                 {u"CMBREGIAO"_s, {2400, 1680, 1935, 315}},
                                 {u"LBLMSTATUS"_s, {120, 2160, 2295, 315}},
                                 {u"CMBSTATUS"_s, {120, 2400, 11175, 315}}}};
    for (Forma *f : {&consulta, &semVisoes, &status, &consultaServico, &consultaEstoque}) f->alturaFiltrar = 255;
    // The service listing: the product block at the top, its filters under
    // it, the period and the report options along the frame's foot; no
    // entity picker, address, user or region frame.
    const Forma servico{true, {120, 3720, 6255, 1455}, {6480, 3720, 4815, 1455}, regiaoRotulo, regiaoCaixa,
                        {},   {},                      {120, 120, 11175, 1095},  1080,         true};
    const QHash<QString, Forma> casos = {
        {u"SIS_FRMRELATORIO_CADASTRO_FIN"_s, modelo},      {u"SIS_FRMRELATORIO_CADASTRO_RAZAO"_s, razao},
        {u"SIS_FRMRELATORIO_CADASTRO_ESTOQUE"_s, estoque},  {u"SIS_FRMRELATORIO_CADASTRO_SERVICO"_s, servico},
        {u"SIS_FRMRELATORIO_CADASTRO_ADM"_s, modelo},      {u"SIS_FRMRELATORIO_CADASTRO_COMERCIO"_s, abaixo},
        {u"SIS_FRMRELATORIO_CADASTRO_COMPRA"_s, abaixo},   {u"SIS_FRMRELATORIO_CADASTRO_CONTAB"_s, modelo},
        {u"SIS_FRMRELATORIO_CADASTRO_GER"_s, modelo},      {u"SIS_FRMRELATORIO_CADASTRO_CEP"_s, modelo},
        {u"SIS_FRMRELATORIO_CADASTRO_FISCAL"_s, modelo},   {u"SIS_FRMRELATORIO_CADASTRO_SGI"_s, modelo},
        {u"SIS_FRMRELATORIO_CADASTRO_CMER"_s, abaixo},     {u"SIS_FRMCSTA_CADASTRO_SERVICO"_s, consultaServico},
        {u"SIS_FRMCSTA_CADASTRO_ESTOQUE"_s, consultaEstoque},     {u"SIS_FRMCSTA_CADASTRO_ADM"_s, consulta},
        {u"SIS_FRMCSTA_CADASTRO_COMERCIO"_s, consulta},    {u"SIS_FRMCSTA_CADASTRO_COMPRA"_s, consulta},
        {u"SIS_FRMCSTA_CADASTRO_CONTAB"_s, consulta},      {u"SIS_FRMCSTA_CADASTRO_GER"_s, status},
        {u"SIS_FRMCSTA_CADASTRO_RAZAO"_s, semVisoes},      {u"SIS_FRMCSTA_CADASTRO_CEP"_s, semVisoes},
        {u"SIS_FRMCSTA_CADASTRO_FISCAL"_s, consulta},      {u"SIS_FRMCSTA_CADASTRO_FIN"_s, consulta},
        {u"SIS_FRMCSTA_CADASTRO_CMER"_s, consulta},        {u"SIS_FRMCSTA_CADASTRO_SGI"_s, consulta},
    };
    ASSERT_EQ(casos.size(), classesDaFamilia().size());
    emCadaMembro([&](const QString &classe, TelaRelatorio &t) {
        const Forma f = casos.value(classe);
        const QList<QLabel *> linhas = t.FRADADOS->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(linhas.size(), 7);
        for (int i = 0; i < linhas.size(); ++i)
            EXPECT_EQ(linhas[i]->geometry(), emPixels({120, 240 + 720 * i, 11415, i == 6 ? 1095 : 615})) << i;
        if (!f.emTwips) return;
        EXPECT_EQ(t.FRAPESQUISA_FISCAL->size(), QSize(11415 / 15, 5295 / 15));
        EXPECT_EQ(t.FRADATAS->geometry(), emPixels(f.datas));
        EXPECT_EQ(t.FRARELATORIO->geometry(), emPixels(f.relatorio));
        // The date basis's caption under the name the screen gives it.
        const auto filtrar = t.perfil().elementosLBL.constFind(u"filtrar"_s);
        const QString nomeFiltrar =
            filtrar == t.perfil().elementosLBL.cend() ? u"LBLMFILTRAR"_s : u"LBL_%1"_s.arg(*filtrar);
        const QLabel *legendaFiltrar = t.FRADATAS->findChild<QLabel *>(nomeFiltrar);
        ASSERT_NE(legendaFiltrar, nullptr) << nomeFiltrar.toStdString();
        EXPECT_EQ(legendaFiltrar->geometry(), emPixels({120, 240, 1815, f.alturaFiltrar}));
        QWidget *caixa = t.CMBSTATUS ? static_cast<QWidget *>(t.CMBSTATUS) : t.CMBREGIAO;
        auto proprio = [&f](const QWidget *w) {
            for (const auto &[nome, lugar] : f.proprios)
                if (nome == w->objectName()) return true;
            return false;
        };
        if (f.semEndereco) {
            for (QWidget *w : {static_cast<QWidget *>(t.FRACIDADEBAIRRO), static_cast<QWidget *>(t.FRAUSUARIO),
                               static_cast<QWidget *>(t.FRARAZAOSOCIAL), static_cast<QWidget *>(t.LBLMSETSERV), caixa})
                if (!proprio(w)) EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
        } else {
            EXPECT_EQ(t.LBLMSETSERV->geometry(), emPixels(f.rotulo));
            EXPECT_EQ(caixa->geometry(), emPixels(f.caixa));
            EXPECT_EQ(t.FRACIDADEBAIRRO->geometry(), emPixels(f.endereco));
            EXPECT_EQ(t.CMBCIDADE_CST->geometry(), emPixels({f.esquerdaCidade, 600, 4335, 315}));
        }
        if (f.nome.w > 0) {
            ASSERT_NE(t.FRAGRID, nullptr);
            EXPECT_EQ(t.FRAGRID->geometry(), emPixels(f.nome));
        }
        for (const auto &[nome, lugar] : f.proprios) {
            SCOPED_TRACE(nome.toStdString());
            const QList<QWidget *> achados = t.FRAPESQUISA_FISCAL->findChildren<QWidget *>(nome);
            ASSERT_EQ(achados.size(), 1);
            QWidget *w = achados[0];
            EXPECT_FALSE(w->isHidden());
            EXPECT_EQ(QRect(w->mapTo(t.FRAPESQUISA_FISCAL, QPoint(0, 0)), w->size()), emPixels(lugar));
        }

        // The search page as the report mode shows it, whole in its tab.
        const PerfilRelatorio &p = t.perfil();
        escolher(t.CMBSEL, p.processos.value(0).second);
        if (t.LBLPROCESSO == u"INFORMAR"_s) {
            escolher(t.CMBOPCAO, p.relatorios.value(0).nome);
            EXPECT_EQ(t.LBLPROCESSO, u"RELATORIO"_s);
            QCoreApplication::processEvents();
            auto *pagina = qobject_cast<QScrollArea *>(t.TABGERAL->widget(0));
            ASSERT_NE(pagina, nullptr);
            EXPECT_TRUE(t.FRAPESQUISA_FISCAL->isVisible());
            EXPECT_EQ(pagina->verticalScrollBar()->maximum(), 0);
            EXPECT_EQ(pagina->horizontalScrollBar()->maximum(), 0);
            // The product block's search frame, which the report mode shows.
            if (f.produto.w > 0) {
                auto *bloco = t.FRAPESQUISA_FISCAL->findChild<QGroupBox *>(u"FRAPRODUTO"_s);
                ASSERT_NE(bloco, nullptr);
                EXPECT_EQ(QRect(bloco->mapTo(t.FRAPESQUISA_FISCAL, QPoint(0, 0)), bloco->size()), emPixels(f.produto));
            }
        }
    });
}

// The grouping page as the screens draw it: the frame of 11295 by 5295
// twips with the six boxes at 360 twips from its left edge, one every 360
// twips from 720, the status box apart at 4560, and the help text beside
// them; the frame 120 twips in from the tab strip's edge, 240 on the
// services and stock queries. The stock listing has grouping boxes of its
// own; the register and postal-code queries have no grouping page.
TEST_P(RegrasDaFamilia, TheGroupingPageStandsWhereEachScreenDrawsIt) {
    enum Caso { Modelo, Proprios, EmLinhas, SemPagina };
    const QSet<QString> maisDentro = {u"SIS_FRMCSTA_CADASTRO_SERVICO"_s, u"SIS_FRMCSTA_CADASTRO_ESTOQUE"_s};
    const QHash<QString, Caso> casos = {
        {u"SIS_FRMRELATORIO_CADASTRO_FIN"_s, Modelo},       {u"SIS_FRMRELATORIO_CADASTRO_RAZAO"_s, Modelo},
        {u"SIS_FRMRELATORIO_CADASTRO_ESTOQUE"_s, Proprios}, {u"SIS_FRMRELATORIO_CADASTRO_SERVICO"_s, Modelo},
        {u"SIS_FRMRELATORIO_CADASTRO_ADM"_s, Modelo},       {u"SIS_FRMRELATORIO_CADASTRO_COMERCIO"_s, Modelo},
        {u"SIS_FRMRELATORIO_CADASTRO_COMPRA"_s, Modelo},    {u"SIS_FRMRELATORIO_CADASTRO_CONTAB"_s, Modelo},
        {u"SIS_FRMRELATORIO_CADASTRO_GER"_s, Modelo},       {u"SIS_FRMRELATORIO_CADASTRO_CEP"_s, Modelo},
        {u"SIS_FRMRELATORIO_CADASTRO_FISCAL"_s, Modelo},    {u"SIS_FRMRELATORIO_CADASTRO_SGI"_s, Modelo},
        {u"SIS_FRMRELATORIO_CADASTRO_CMER"_s, Modelo},      {u"SIS_FRMCSTA_CADASTRO_SERVICO"_s, Modelo},
        {u"SIS_FRMCSTA_CADASTRO_ESTOQUE"_s, Modelo},        {u"SIS_FRMCSTA_CADASTRO_ADM"_s, Modelo},
        {u"SIS_FRMCSTA_CADASTRO_COMERCIO"_s, Modelo},       {u"SIS_FRMCSTA_CADASTRO_COMPRA"_s, Modelo},
        {u"SIS_FRMCSTA_CADASTRO_CONTAB"_s, Modelo},         {u"SIS_FRMCSTA_CADASTRO_GER"_s, Modelo},
        {u"SIS_FRMCSTA_CADASTRO_RAZAO"_s, SemPagina},       {u"SIS_FRMCSTA_CADASTRO_CEP"_s, SemPagina},
        {u"SIS_FRMCSTA_CADASTRO_FISCAL"_s, Modelo},         {u"SIS_FRMCSTA_CADASTRO_FIN"_s, Modelo},
        {u"SIS_FRMCSTA_CADASTRO_CMER"_s, Modelo},           {u"SIS_FRMCSTA_CADASTRO_SGI"_s, Modelo},
    };
    ASSERT_EQ(casos.size(), classesDaFamilia().size());
    emCadaMembro([&](const QString &classe, TelaRelatorio &t) {
        if (casos.value(classe) != Modelo) return;
        EXPECT_EQ(t.FRAAGRUPAMENTO->geometry(),
                  QRect((maisDentro.contains(classe) ? 240 : 120) / 15 - 2, 0, 11295 / 15, 5295 / 15));
        const struct {
            QWidget *w;
            Twips lugar;
        } lugares[] = {
            {t.CHKAGRP_RAZAO, {360, 720, 2535, 240}},  {t.CHKAGRP_UF, {360, 1080, 1575, 240}},
            {t.CHKAGRP_CIDADE, {360, 1440, 2535, 240}}, {t.CHKAGRP_BAIRRO, {360, 1800, 3855, 240}},
            {t.CHKAGRP_REGIAO, {360, 2160, 3015, 240}}, {t.CHKAGRP_STATUS, {360, 4560, 4095, 240}},
            {t.LBLAJUDASINTETICO, {4680, 480, 6495, 4485}},
        };
        for (const auto &l : lugares) {
            SCOPED_TRACE(l.w->objectName().toStdString());
            EXPECT_EQ(l.w->parentWidget(), t.FRAAGRUPAMENTO);
            EXPECT_EQ(l.w->geometry(), emPixels(l.lugar));
        }
        // The help text whole in its place.
        const QRect texto = t.LBLAJUDASINTETICO->fontMetrics().boundingRect(
            t.LBLAJUDASINTETICO->contentsRect(), Qt::TextWordWrap, t.LBLAJUDASINTETICO->text());
        EXPECT_LE(texto.height(), t.LBLAJUDASINTETICO->contentsRect().height());
        // The longest caption whole beside its mark.
        EXPECT_LE(t.CHKAGRP_STATUS->sizeHint().width(), t.CHKAGRP_STATUS->width());
    });
}

// The help line in regular type of 8.25 points on every member: the
// commerce and purchasing listings (their screen's texts in 8.25 points,
// the help line not among the bold captions) and the integrated-management
// and commercial-area listings ("everything else ... regular 8.25 points")
// give it; the other screens leave the help line's type to the family.
TEST_P(RegrasDaFamilia, TheHelpLineIsInRegularTypeOfEightPointTwentyFive) {
    struct Fonte {
        bool negrito;
        qreal pontos;
    };
    const QHash<QString, Fonte> casos = porMembro(Fonte{false, 8.25}, {});
    ASSERT_EQ(casos.size(), classesDaFamilia().size());
    emCadaMembro([&](const QString &classe, TelaRelatorio &t) {
        const Fonte f = casos.value(classe);
        EXPECT_EQ(t.LBLAJUDA->font().bold(), f.negrito);
        EXPECT_DOUBLE_EQ(t.LBLAJUDA->font().pointSizeF(), f.pontos);
        // Every text of the mode whole in its place.
        for (const QString &texto : {u"RELATORIO CADASTRO RAZAO - SELECIONE UMA DAS OPÇOES DE RELATORIO"_s,
                                     u"SELECIONE OS PARAMETROS DE PESQUISA E TECLE PESQUISAR"_s}) {
            const QRect r = t.LBLAJUDA->fontMetrics().boundingRect(t.LBLAJUDA->contentsRect(), Qt::TextWordWrap, texto);
            EXPECT_LE(r.height(), t.LBLAJUDA->contentsRect().height());
        }
    });
}

// The report options at the sizes the screens give: the views 195 twips
// high, the analytic one 1335 and the synthetic one 1815 wide where the
// report screens arrange them (the commerce, purchasing, integrated-
// management and commercial-area listings give it, the others leave it to
// the family), both 3015 wide where the queries set them side by side (the
// commercial-area queries give it, the commerce, purchasing and fiscal
// queries give only their places), the synthetic view lying over the end of
// the analytic one; the caption "Relatorio" 315 high over its list, which
// covers the caption's foot. A view whose caption in the screen's type
// needs more room takes the least that shows its mark and caption whole:
// no view caption fits in 195 twips at the screen font, and a caption wider
// than its place widens up to the next view. The register and postal-code
// queries have no views; the services query and the side-by-side
// arrangement have no caption over the variant list.
TEST_P(RegrasDaFamilia, TheReportOptionsTakeTheSizesEachScreenGives) {
    struct Opcoes {
        Twips analitico, sintetico, legenda;  // a width of 0: none
    };
    const Twips analitico{120, 240, 1335, 195}, sintetico{2640, 240, 1815, 195};
    const Opcoes relatorio{analitico, sintetico, {120, 840, 2295, 315}};
    const Opcoes semLegenda{analitico, sintetico, {}};
    const Opcoes ladoALado{{120, 240, 3015, 195}, {3000, 240, 3015, 195}, {}};
    const Opcoes semVisoes{};
    const QHash<QString, Opcoes> casos =
        porMembro(relatorio, {{u"SIS_FRMCSTA_CADASTRO_SERVICO"_s, semLegenda},
                              {u"SIS_FRMCSTA_CADASTRO_ESTOQUE"_s, ladoALado},
                              {u"SIS_FRMCSTA_CADASTRO_ADM"_s, ladoALado},
                              {u"SIS_FRMCSTA_CADASTRO_COMERCIO"_s, ladoALado},
                              {u"SIS_FRMCSTA_CADASTRO_COMPRA"_s, ladoALado},
                              {u"SIS_FRMCSTA_CADASTRO_CONTAB"_s, ladoALado},
                              {u"SIS_FRMCSTA_CADASTRO_GER"_s, ladoALado},
                              {u"SIS_FRMCSTA_CADASTRO_RAZAO"_s, semVisoes},
                              {u"SIS_FRMCSTA_CADASTRO_CEP"_s, semVisoes},
                              {u"SIS_FRMCSTA_CADASTRO_FISCAL"_s, ladoALado},
                              {u"SIS_FRMCSTA_CADASTRO_FIN"_s, ladoALado},
                              {u"SIS_FRMCSTA_CADASTRO_CMER"_s, ladoALado},
                              {u"SIS_FRMCSTA_CADASTRO_SGI"_s, ladoALado}});
    ASSERT_EQ(casos.size(), classesDaFamilia().size());
    emCadaMembro([&](const QString &classe, TelaRelatorio &t) {
        const Opcoes o = casos.value(classe);
        auto *legenda = t.FRARELATORIO->findChild<QLabel *>(u"LBLMRELATORIO"_s);
        ASSERT_NE(legenda, nullptr);
        if (o.analitico.w == 0) {
            EXPECT_TRUE(t.OPTANALITICO->isHidden());
            EXPECT_TRUE(t.OPTSINTETICO->isHidden());
        }
        for (const auto &[w, lugar] : {std::pair{t.OPTANALITICO, o.analitico}, std::pair{t.OPTSINTETICO, o.sintetico}}) {
            if (lugar.w == 0) break;
            SCOPED_TRACE(w->objectName().toStdString());
            EXPECT_EQ(w->parentWidget(), t.FRARELATORIO);
            // The mark and the caption's line whole.
            const int precisa = std::max(w->fontMetrics().height(),
                                         w->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, w));
            const int alto = std::max(lugar.h / 15, precisa);
            int largo = lugar.w / 15;
            if (w == t.OPTANALITICO) largo = std::max(largo, std::min(w->sizeHint().width(), (o.sintetico.l - lugar.l) / 15));
            EXPECT_EQ(w->geometry(), QRect(lugar.l / 15, lugar.t / 15 + (lugar.h / 15 - alto) / 2, largo, alto));
        }
        if (o.analitico.w > 0) {
            // The analytic caption ends before the synthetic view, which
            // lies over the analytic view where the two meet.
            EXPECT_LE(t.OPTANALITICO->x() + t.OPTANALITICO->sizeHint().width(), t.OPTSINTETICO->x());
            const QPoint encontro(t.OPTSINTETICO->x() + 1, t.OPTSINTETICO->y() + t.OPTSINTETICO->height() / 2);
            if (t.OPTANALITICO->geometry().contains(encontro))
                EXPECT_EQ(t.FRARELATORIO->childAt(encontro), t.OPTSINTETICO);
        }
        if (o.legenda.w == 0) {
            EXPECT_TRUE(legenda->isHidden());
            return;
        }
        EXPECT_FALSE(legenda->isHidden());
        EXPECT_EQ(legenda->geometry(), emPixels(o.legenda));
        // Its text whole above the list that lies over the caption's foot.
        const QRect texto = legenda->fontMetrics().boundingRect(legenda->contentsRect(), int(legenda->alignment()),
                                                                 legenda->text());
        EXPECT_LE(legenda->y() + texto.bottom(), t.CMBRELATORIO->y() - 1);
        EXPECT_GE(texto.top(), 0);
    });
}

// The window carries the help button's picture as its icon on every member
// (the integrated-management and commercial-area screens give it; the
// others leave the window's icon open).
TEST_P(RegrasDaFamilia, TheWindowCarriesTheHelpButtonsPicture) {
    emCadaMembro([&](const QString &, TelaRelatorio &t) {
        ASSERT_FALSE(t.windowIcon().isNull());
        EXPECT_EQ(t.windowIcon().pixmap(32, 32).toImage(), t.BTAJUDA->icon().pixmap(32, 32).toImage());
    });
}

// The start mode's clearing: the entity choice alone (its name and kind
// texts, LBLCMZ, LBLCRS, LBLTIPOCST_RS, LBLNIVELATUAL) on the members whose
// screens clear only that, the pending-items report and the register
// listing among them; nothing at all on the stock and service listings and
// the services and stock queries, whose clearing changes no control.
TEST_P(RegrasDaFamilia, TheStartModesClearingEmptiesWhatEachScreenClears) {
    const QSet<QString> nada = {u"SIS_FRMRELATORIO_CADASTRO_ESTOQUE"_s, u"SIS_FRMRELATORIO_CADASTRO_SERVICO"_s,
                                u"SIS_FRMCSTA_CADASTRO_SERVICO"_s, u"SIS_FRMCSTA_CADASTRO_ESTOQUE"_s};
    emCadaMembro([&](const QString &classe, TelaRelatorio &t) {
        deixarEscolhaDeEntidade(t);
        t.LIMPAR_CAMPOS();
        if (nada.contains(classe)) {
            EXPECT_EQ(t.CMBRAZAOSOCIAL->currentText(), u"CLIENTE UM"_s);
            EXPECT_EQ(t.CMBTIPORAZAO->currentText(), u"CLIENTE"_s);
            EXPECT_EQ((QStringList{t.LBLCRS, t.LBLCMZ, t.LBLTIPOCST_RS, t.LBLNIVELATUAL}),
                      (QStringList{u"1"_s, u"1"_s, u"MATRIZ + FILIAL"_s, u"2"_s}));
            EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), u"CLIENTE UM"_s);
        } else {
            conferirSoAEscolhaLimpa(t);
        }
    });
}

// The load's handler stores neither a location code nor a routine name on
// any member: a failure while a screen loads is recorded under the error
// report's own code for an empty one.
TEST_P(RegrasDaFamilia, TheLoadRecordsNoCodeAndNoNameOfItsOwn) {
    emCadaMembro([&](const QString &, TelaRelatorio &t) {
        const PerfilRelatorio &p = t.perfil();
        EXPECT_TRUE(p.conhece(u"Form_Load"_s));
        EXPECT_EQ(p.local(u"Form_Load"_s), QString());
        EXPECT_EQ(p.nomeRecordado(u"Form_Load"_s), QString());
    });
}

// The entity grouping box losing the focus while an entity is chosen: on
// the members whose screens have that routine, a warning and the box
// unticked; on the others nothing happens.
TEST_P(RegrasDaFamilia, TheEntityGroupingBoxWarnsOnLosingTheFocusWhereTheScreenHasThatRoutine) {
    const QSet<QString> avisam = {
        u"SIS_FRMRELATORIO_CADASTRO_FIN"_s,      u"SIS_FRMRELATORIO_CADASTRO_RAZAO"_s,
        u"SIS_FRMRELATORIO_CADASTRO_ADM"_s,      u"SIS_FRMRELATORIO_CADASTRO_COMERCIO"_s,
        u"SIS_FRMRELATORIO_CADASTRO_COMPRA"_s,   u"SIS_FRMRELATORIO_CADASTRO_CONTAB"_s,
        u"SIS_FRMRELATORIO_CADASTRO_CEP"_s,      u"SIS_FRMCSTA_CADASTRO_ADM"_s,
        u"SIS_FRMCSTA_CADASTRO_COMERCIO"_s,      u"SIS_FRMCSTA_CADASTRO_COMPRA"_s,
        u"SIS_FRMCSTA_CADASTRO_CONTAB"_s,
    };
    emCadaMembro([&](const QString &classe, TelaRelatorio &t) {
        const bool aviso = avisam.contains(classe);
        t.LBLCRS = u"1"_s;
        t.CHKAGRP_RAZAO->setChecked(true);
        dlg->limpar();
        QFocusEvent saida(QEvent::FocusOut);
        QCoreApplication::sendEvent(t.CHKAGRP_RAZAO, &saida);
        EXPECT_EQ(dlg->textos().size(), aviso ? 1 : 0) << dlg->textos().join(u"|"_s).toStdString();
        EXPECT_EQ(t.CHKAGRP_RAZAO->isChecked(), !aviso);
    });
}

// A click on the caption beside the period frame empties the sector label
// on the members whose screens handle that click; on the others it changes
// nothing.
TEST_P(RegrasDaFamilia, AClickOnTheCaptionBesideThePeriodClearsTheSectorWhereTheScreenHandlesIt) {
    const QSet<QString> limpam = {
        u"SIS_FRMRELATORIO_CADASTRO_FIN"_s,      u"SIS_FRMRELATORIO_CADASTRO_RAZAO"_s,
    };
    emCadaMembro([&](const QString &classe, TelaRelatorio &t) {
        t.LBLSETserv = u"5"_s;
        emit t.LBLMSETSERV->clicado();
        EXPECT_EQ(t.LBLSETserv.isEmpty(), limpam.contains(classe));
    });
}

// The part-of-the-year and year lists of the period frame: on the members
// whose screens show them at design they stand in the frame, empty, until
// the first choice of a date basis hides them with the other period inputs;
// on the others they are hidden from the start.
TEST_P(RegrasDaFamilia, ThePartOfTheYearListsStandInThePeriodFrameUntilTheFirstDateBasisWhereTheScreenShowsThem) {
    const QSet<QString> ate = {
        u"SIS_FRMRELATORIO_CADASTRO_COMERCIO"_s, u"SIS_FRMRELATORIO_CADASTRO_COMPRA"_s,
        u"SIS_FRMRELATORIO_CADASTRO_SGI"_s,      u"SIS_FRMRELATORIO_CADASTRO_CMER"_s,
        u"SIS_FRMCSTA_CADASTRO_COMERCIO"_s,      u"SIS_FRMCSTA_CADASTRO_COMPRA"_s,
        u"SIS_FRMCSTA_CADASTRO_CONTAB"_s,        u"SIS_FRMCSTA_CADASTRO_GER"_s,
        u"SIS_FRMCSTA_CADASTRO_RAZAO"_s,         u"SIS_FRMCSTA_CADASTRO_FISCAL"_s,
        u"SIS_FRMCSTA_CADASTRO_FIN"_s,           u"SIS_FRMCSTA_CADASTRO_CMER"_s,
        u"SIS_FRMCSTA_CADASTRO_SGI"_s,
    };
    // The commerce and purchasing screens show the three date boxes, empty
    // and without their captions, the same way.
    const QSet<QString> datas = {u"SIS_FRMRELATORIO_CADASTRO_COMERCIO"_s, u"SIS_FRMRELATORIO_CADASTRO_COMPRA"_s};
    emCadaMembro([&](const QString &classe, TelaRelatorio &t) {
        const bool mostra = ate.contains(classe);
        EXPECT_EQ(!t.CMBPB->isHidden(), mostra);
        EXPECT_EQ(!t.CMBANO->isHidden(), mostra);
        EXPECT_TRUE(t.CMBPB->currentText().isEmpty() && t.CMBANO->currentText().isEmpty());
        for (MaskEdBox *m : {t.MSKDATA, t.MSKDATAINICIO, t.MSKDATAFIM}) {
            EXPECT_EQ(!m->isHidden(), datas.contains(classe)) << m->objectName().toStdString();
            EXPECT_EQ(m->Text(), m->textoVazio());
        }
        EXPECT_TRUE(t.LBLMDATA->isHidden() && t.LBLINICIO->isHidden() && t.LBLFIM->isHidden());
        t.CMBFILTRO->addItem(u"EMISSÃO"_s);
        t.CMBFILTRO->setCurrentIndex(t.CMBFILTRO->count() - 1);
        t.CMBFILTRO_Click();
        EXPECT_TRUE(t.CMBPB->isHidden() && t.CMBANO->isHidden());
        EXPECT_TRUE(t.MSKDATA->isHidden() && t.MSKDATAINICIO->isHidden() && t.MSKDATAFIM->isHidden());
    });
}

// The help button: on the members whose screens leave its click open it
// opens the help screen (the screen's name its context); on those whose
// screens give it no action a click does nothing.
TEST_P(RegrasDaFamilia, TheHelpButtonOpensTheHelpScreenOnlyWhereTheScreenLeavesItOpen) {
    const QSet<QString> abrem = {u"SIS_FRMRELATORIO_CADASTRO_FIN"_s, u"SIS_FRMRELATORIO_CADASTRO_ESTOQUE"_s};
    emCadaMembro([&](const QString &classe, TelaRelatorio &t) {
        TELA_ORIGEM.clear();
        dlg->limpar();
        t.BTAJUDA->click();
        EXPECT_EQ(TELA_ORIGEM, abrem.contains(classe) ? t.perfil().nomeTela : QString());
        EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    });
}

// A view chosen by the user after a search: on the pending-items report,
// whose two views fill the grid with rows of two different layouts, it asks
// for a new search (the search button back, print, export and the result
// page gone), so the grouped rows are never printed as the detailed list;
// on the other members the view options leave the search's buttons as they
// were (both views of the register and stock listings list the same rows).
TEST_P(RegrasDaFamilia, AViewChosenAfterASearchAsksForANewSearchOnlyWhereTheViewsDiffer) {
    const QSet<QString> pedem = {u"SIS_FRMRELATORIO_CADASTRO_FIN"_s};
    emCadaMembro([&](const QString &classe, TelaRelatorio &t) {
        const PerfilRelatorio &p = t.perfil();
        escolher(t.CMBSEL, p.processos.value(0).second);
        if (t.LBLPROCESSO != u"INFORMAR"_s) return;
        escolher(t.CMBOPCAO, p.relatorios.value(0).nome);
        if (!t.OPTSINTETICO->isVisible()) return;
        // As a search that found rows leaves them.
        t.BTPESQUISAR->hide();
        t.BtImp->show();
        t.BTEXCEL->show();
        t.TABGERAL->setTabVisible(p.paginaResultado, true);
        QTest::mouseClick(t.OPTSINTETICO, Qt::LeftButton);
        ASSERT_TRUE(t.OPTSINTETICO->isChecked());
        const bool pede = pedem.contains(classe);
        EXPECT_EQ(t.BTPESQUISAR->isVisible(), pede);
        EXPECT_EQ(t.BtImp->isVisible(), !pede);
        EXPECT_EQ(t.BTEXCEL->isVisible(), !pede);
        EXPECT_EQ(t.TABGERAL->isTabVisible(p.paginaResultado), !pede);
    });
}

// A click on the period kind's caption ("OPÇÃO DE FILTRO") on the members
// whose screens handle it: no kind of period any more (none chosen in the
// list either), its inputs hidden and the search offered again; on the
// others it changes nothing.
TEST_P(RegrasDaFamilia, AClickOnThePeriodKindsCaptionClearsTheKindWhereTheScreenHandlesIt) {
    const QSet<QString> limpam = {u"SIS_FRMCSTA_CADASTRO_SERVICO"_s, u"SIS_FRMCSTA_CADASTRO_ESTOQUE"_s,
                                  u"SIS_FRMCSTA_CADASTRO_RAZAO"_s};
    emCadaMembro([&](const QString &classe, TelaRelatorio &t) {
        t.CMBDATA->clear();
        t.CMBDATA->addItems({u"DIA/MES/ANO"_s, u"MES/ANO"_s, u"PERIODO"_s});
        t.CMBDATA->setCurrentIndex(2);
        t.MSKDATAINICIO->show();
        t.BTPESQUISAR->hide();
        QTest::mouseClick(t.LBLMSELFILTRO, Qt::LeftButton);
        const bool limpa = limpam.contains(classe);
        EXPECT_EQ(t.CMBDATA->currentText(), limpa ? QString() : u"PERIODO"_s);
        EXPECT_EQ(t.CMBDATA->count(), 3) << "the list stays";
        EXPECT_EQ(t.MSKDATAINICIO->isHidden(), limpa);
        EXPECT_EQ(t.BTPESQUISAR->isHidden(), !limpa);
        if (!limpa) return;
        // No kind is chosen: a first Down arrow picks the first kind.
        EXPECT_EQ(t.CMBDATA->currentIndex(), -1);
        QTest::keyClick(t.CMBDATA, Qt::Key_Down);
        EXPECT_EQ(t.CMBDATA->currentText(), u"DIA/MES/ANO"_s);
    });
}

// A product look-up of the product block that finds nothing: the message
// and the search inputs; the product found before stays in the labels on
// the members whose screens keep it, and goes on the stock listing, whose
// statement reads the product the block no longer shows. The members
// without a product block have none.
TEST_P(RegrasDaFamilia, AProductNotFoundKeepsTheProductFoundBeforeWhereTheScreenKeepsIt) {
    enum Caso { SemBloco, Mantem, Descarta };
    QHash<QString, Caso> casos;
    for (const QString &c : classesDaFamilia()) casos.insert(c, SemBloco);
    casos.insert(u"SIS_FRMRELATORIO_CADASTRO_ESTOQUE"_s, Descarta);
    for (const char *c : {"SIS_FRMRELATORIO_CADASTRO_SERVICO", "SIS_FRMCSTA_CADASTRO_SERVICO", "SIS_FRMCSTA_CADASTRO_ESTOQUE"})
        casos.insert(QString::fromLatin1(c), Mantem);
    sql("INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES (801, 8001, 'CABO USB', 'E', 'E')");
    emCadaMembro([&](const QString &classe, TelaRelatorio &t) {
        const Caso caso = casos.value(classe);
        PainelProduto *b = t.findChild<PainelProduto *>();
        ASSERT_EQ(b != nullptr, caso != SemBloco);
        if (!b) return;
        b->OPTBUSCA_CODIGO_Click();
        b->OPTTIPO_COMERCIO_Click();
        b->TXTCODPECA->setText(u"8001"_s);
        b->EXIBIR_TELA_PRODUTO();
        ASSERT_EQ(b->LBLCODPROD, u"801"_s);
        dlg->limpar();
        b->TXTCODPECA->setText(u"9999"_s);
        b->EXIBIR_TELA_PRODUTO();
        EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS"_s});
        EXPECT_FALSE(b->FRAPRODUTO->isHidden());
        EXPECT_TRUE(b->FRAPRODUTO_SELECIONADO->isHidden());
        const bool mantem = caso == Mantem;
        EXPECT_EQ(b->LBLCODPROD, mantem ? u"801"_s : QString());
        EXPECT_EQ(b->LBLCODIGO->text(), mantem ? u"8001"_s : QString());
        EXPECT_EQ(b->LBLPRODUTO->text(), mantem ? u"CABO USB"_s : QString());
    });
}

// A kind picked, or the kinds laid out afresh by a new report, with an
// entity chosen: the name list is filled again for the kind, and only the
// pending-items report then ends the choice (its print heads with the chosen
// name and key, which the emptied name box no longer filters by); every
// other member keeps the chosen entity's labels until the next lookup or
// clear. The postal-code report has no routine on the kind list.
TEST_P(RegrasDaFamilia, AKindPickedEndsTheEntityChoiceOnlyWhereTheScreenSaysSo) {
    enum Caso { Termina, Mantem, SemRotina };
    const QHash<QString, Caso> casos = porMembro(Mantem, {{u"SIS_FRMRELATORIO_CADASTRO_FIN"_s, Termina},
                                                          {u"SIS_FRMRELATORIO_CADASTRO_CEP"_s, SemRotina}});
    emCadaMembro([&](const QString &classe, TelaRelatorio &t) {
        const Caso caso = casos.value(classe);
        if (caso == SemRotina) return;
        auto escolhido = [&t] {
            t.LBLCRS = u"1"_s;
            t.LBLIDtRS = u"1"_s;
            t.LBLTIPOCST_RS = u"MATRIZ + FILIAL"_s;
            t.LBLRAZAOSOCIAL->setText(u"CLIENTE UM"_s);
        };
        // The register listing sets the entity type from the kind.
        const bool tipoDoTipo = t.perfil().tipoDefineIdtRS;
        auto conferir = [&t, caso, tipoDoTipo](const char *como) {
            SCOPED_TRACE(como);
            const bool mantem = caso == Mantem;
            EXPECT_TRUE(t.CMBRAZAOSOCIAL->currentText().isEmpty());
            EXPECT_EQ(t.LBLCRS, mantem ? u"1"_s : QString());
            if (!tipoDoTipo) EXPECT_EQ(t.LBLIDtRS, u"1"_s);
            EXPECT_EQ(t.LBLTIPOCST_RS, mantem ? u"MATRIZ + FILIAL"_s : QString());
            EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), mantem ? u"CLIENTE UM"_s : QString());
        };
        const PerfilRelatorio &p = t.perfil();
        escolher(t.CMBSEL, p.processos.value(0).second);
        if (t.LBLPROCESSO == u"INFORMAR"_s && !p.relatorios.isEmpty()) escolher(t.CMBOPCAO, p.relatorios.value(0).nome);
        // The kind picked from its list (the members that offer none have
        // it put there).
        if (t.CMBTIPORAZAO->count() == 0) t.CMBTIPORAZAO->addItem(u"CLIENTE"_s);
        t.CMBTIPORAZAO->setCurrentIndex(0);
        escolhido();
        t.CMBTIPORAZAO_Click();
        conferir("kind picked");
        // The kinds laid out afresh by another report, where the screen
        // offers kinds.
        if (p.tiposRazao.isEmpty() || t.LBLPROCESSO != u"RELATORIO"_s || p.relatorios.size() < 2) return;
        escolhido();
        escolher(t.CMBOPCAO, p.relatorios.value(1).nome);
        ASSERT_EQ(t.LBLPROCESSO, u"RELATORIO"_s);
        conferir("kinds laid out afresh");
    });
}

// A date filter chosen lists the period kinds again with none chosen: the
// kind box shows no text and a first Down arrow picks the first kind. The
// administration query's own filter choice leaves the kind's text as it was.
TEST_P(RegrasDaFamilia, AFilterChosenListsThePeriodKindsWithNoneChosenOrKeepsTheKindsText) {
    enum Caso { NenhumTipo, MantemTexto };
    const QHash<QString, Caso> casos = porMembro(NenhumTipo, {{u"SIS_FRMCSTA_CADASTRO_ADM"_s, MantemTexto}});
    emCadaMembro([&](const QString &classe, TelaRelatorio &t) {
        const Caso caso = casos.value(classe);
        const QString primeiro = t.perfil().periodos.value(0).texto, segundo = t.perfil().periodos.value(1).texto;
        ASSERT_FALSE(primeiro.isEmpty());
        t.CMBFILTRO->clear();
        t.CMBFILTRO->addItem(u"EMISSÃO"_s);
        t.CMBFILTRO->setEditText(u"EMISSÃO"_s);
        t.CMBDATA->clear();
        t.CMBDATA->addItems({primeiro, segundo});
        t.CMBDATA->setCurrentIndex(1);
        t.CMBFILTRO_Click();
        ASSERT_EQ(t.CMBDATA->count(), t.perfil().periodos.size());
        if (caso == MantemTexto) {
            EXPECT_EQ(t.CMBDATA->currentText(), segundo);
            return;
        }
        EXPECT_TRUE(t.CMBDATA->currentText().isEmpty());
        EXPECT_EQ(t.CMBDATA->currentIndex(), -1);
        QTest::keyClick(t.CMBDATA, Qt::Key_Down);
        EXPECT_EQ(t.CMBDATA->currentText(), primeiro);
    });
}

// The administration query under the pending-items process: the kind
// chosen stays through a change of view (whose lists choose the date filter
// again), and the search's period check reads it.
TEST_P(RegrasDaFamilia, TheAdministrationQueryKeepsThePeriodKindThroughAChangeOfView) {
    TelaRelatorio *t = abrirMembro(u"SIS_FRMCSTA_CADASTRO_ADM"_s);
    ASSERT_NE(t, nullptr);
    prenotasEPendencias(*t);
    t->BTCANCELAR_Click();
    escolher(t->CMBSEL, QString::fromUtf8(PENDENCIAS));
    escolher(t->CMBOPCAO, u"46-PENDENCIAS FISCAIS"_s);
    escolher(t->CMBDATA, u"DIA/MES/ANO"_s);
    QTest::mouseClick(t->OPTSINTETICO, Qt::LeftButton);
    EXPECT_EQ(t->CMBDATA->currentText(), u"DIA/MES/ANO"_s);
    t->CHKAGRP_RAZAO->setChecked(true);
    dlg->limpar();
    t->BTPESQUISAR_Click();
    EXPECT_EQ(dlg->textos(), QStringList{u"FAVOR INFORMAR A DATA A SER PESQUISADO"_s});
    fecharMembro(t);
}

// The view lists laid out for a report of the pending-items process show
// their ordering text as the chosen entry of the list: opening the list
// shows it marked, and a first Down arrow picks the entry after it. The
// ordering text each screen gives ("" where the screen lays no list out
// for that report); the report picked again lays the lists out anew.
TEST_P(RegrasDaFamilia, TheOrderingTextLaidOutIsTheChosenEntryOfItsList) {
    const QHash<QString, QString> casos = porMembro(u"TEMPO"_s, {
        {u"SIS_FRMRELATORIO_CADASTRO_RAZAO"_s, u"RAZÃO SOCIAL"_s},
        {u"SIS_FRMRELATORIO_CADASTRO_ESTOQUE"_s, QString()},
        {u"SIS_FRMRELATORIO_CADASTRO_SERVICO"_s, QString()},
        {u"SIS_FRMRELATORIO_CADASTRO_CEP"_s, QString()},
        {u"SIS_FRMCSTA_CADASTRO_RAZAO"_s, QString()},
        {u"SIS_FRMCSTA_CADASTRO_CEP"_s, QString()},
    });
    for (const QString &classe : classesDaFamilia()) {
        SCOPED_TRACE(classe.toStdString());
        const QString texto = casos.value(classe);
        if (texto.isEmpty()) continue;
        TelaRelatorio *t = abrirMembro(classe);
        ASSERT_NE(t, nullptr);
        prenotasEPendencias(*t);
        t->BTCANCELAR_Click();
        escolher(t->CMBSEL, QString::fromUtf8(PENDENCIAS));
        escolher(t->CMBOPCAO, u"46-PENDENCIAS FISCAIS"_s);
        for (int vez = 0; vez < 2; ++vez) {
            SCOPED_TRACE(vez ? "the report picked again" : "on entering the report");
            if (vez) escolher(t->CMBOPCAO, u"46-PENDENCIAS FISCAIS"_s);
            const int i = t->CMBORDENAR->findText(texto);
            ASSERT_GE(i, 0);
            ASSERT_LT(i + 1, t->CMBORDENAR->count());
            EXPECT_EQ(t->CMBORDENAR->currentText(), texto);
            EXPECT_EQ(t->CMBORDENAR->currentIndex(), i);
            QTest::keyClick(t->CMBORDENAR, Qt::Key_Down);
            EXPECT_EQ(t->CMBORDENAR->currentText(), t->CMBORDENAR->itemText(i + 1));
        }
        fecharMembro(t);
    }
}

// The result grid takes the screen's type face, but on the stock listing,
// whose grid keeps the control's own: MS Sans Serif of 8.25 points (the
// nearest sans face where the station lacks it).
TEST_P(RegrasDaFamilia, TheResultGridTakesTheTypeFaceEachScreenGivesIt) {
    const QHash<QString, double> casos = porMembro(0.0, {{u"SIS_FRMRELATORIO_CADASTRO_ESTOQUE"_s, 8.25}});
    emCadaMembro([&](const QString &classe, TelaRelatorio &t) {
        const double pontos = casos.value(classe);
        if (pontos == 0.0) {
            EXPECT_EQ(t.GRIDDADOS->font(), t.FRARESULTADO->font());
        } else {
            EXPECT_DOUBLE_EQ(t.GRIDDADOS->font().pointSizeF(), pontos);
            EXPECT_EQ(t.GRIDDADOS->font().families().value(0), u"MS Sans Serif"_s);
            EXPECT_FALSE(t.GRIDDADOS->font().bold());
        }
    });
}

// The screens whose result grid has a stated place in the result frame
// (11175 by 4815 twips), one row per member: 360 twips down the frame, or
// 480 on the registers and postal-code queries. Their counters stand at
// their places above the grid where the screen draws them (3135 by 255),
// in a row under it otherwise. The management, registers and postal-code
// queries draw the frame itself at 120, 360, 11415 by 5295 twips on its
// page, where the search frame stands.
TEST_P(RegrasDaFamilia, TheResultGridAndItsCountersStandWhereEachScreenDrawsThem) {
    struct Caso {
        const char *classe;
        int topo;
        Twips contagem, total;  // no width: in a row under the grid
        bool quadroNoLugar;
    };
    const Twips alto{120, 120, 3135, 255}, total{7920, 120, 3135, 255};
    const Caso casos[] = {
        {"SIS_FRMCSTA_CADASTRO_FISCAL", 360, {}, {}, false},
        {"SIS_FRMCSTA_CADASTRO_CMER", 360, {}, {}, false},
        {"SIS_FRMCSTA_CADASTRO_SGI", 360, {}, {}, false},
        {"SIS_FRMCSTA_CADASTRO_SERVICO", 360, {}, {}, false},
        {"SIS_FRMCSTA_CADASTRO_ESTOQUE", 360, {}, {}, false},
        {"SIS_FRMCSTA_CADASTRO_GER", 360, {}, {}, true},
        {"SIS_FRMCSTA_CADASTRO_RAZAO", 480, alto, {8040, 120, 3135, 255}, true},
        {"SIS_FRMCSTA_CADASTRO_CEP", 480, {}, {}, true},
        {"SIS_FRMCSTA_CADASTRO_COMERCIO", 360, alto, total, true},
        {"SIS_FRMCSTA_CADASTRO_COMPRA", 360, alto, total, true},
        {"SIS_FRMRELATORIO_CADASTRO_SGI", 360, alto, total, false},
        {"SIS_FRMRELATORIO_CADASTRO_CMER", 360, alto, total, false},
        {"SIS_FRMRELATORIO_CADASTRO_COMERCIO", 360, alto, total, false},
        {"SIS_FRMRELATORIO_CADASTRO_COMPRA", 360, alto, total, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaRelatorio *t = abrirMembro(QString::fromLatin1(c.classe));
        ASSERT_NE(t, nullptr);
        const int resultado = t->perfil().paginaResultado;
        t->TABGERAL->show();
        t->TABGERAL->setTabVisible(resultado, true);
        t->TABGERAL->setTab(resultado);
        t->FRARESULTADO->show();
        t->GRIDDADOS->show();
        t->LBLITENSELECIONADOS->show();
        t->LBLQTDE_REG->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(t->GRIDDADOS->geometry(), emPixels({120, c.topo, 11175, 4815}));
        if (c.quadroNoLugar) EXPECT_EQ(t->FRARESULTADO->geometry(), t->FRAPESQUISA_FISCAL->geometry());
        if (c.contagem.w) {
            EXPECT_EQ(t->LBLITENSELECIONADOS->geometry(), emPixels(c.contagem));
            EXPECT_EQ(t->LBLQTDE_REG->geometry(), emPixels(c.total));
        } else {
            EXPECT_GE(t->LBLITENSELECIONADOS->geometry().top(), t->GRIDDADOS->geometry().bottom());
            EXPECT_LE(t->LBLITENSELECIONADOS->geometry().bottom(), t->FRARESULTADO->height());
        }
        fecharMembro(t);
    }
}

// The stock listing's and the stock query's inner tab strips stand where
// each screen draws them in their tab, under the row of tabs.
TEST_P(RegrasDaFamilia, TheInnerTabStripsStandWhereEachStockScreenDrawsThem) {
    struct Caso {
        const char *classe, *abas;
        Twips lugar;  // in the tab, its top under the row of tabs
    };
    const Caso casos[] = {
        {"SIS_FRMRELATORIO_CADASTRO_ESTOQUE", "TABFISCAL", {120, 0, 11565, 5295}},
        {"SIS_FRMRELATORIO_CADASTRO_ESTOQUE", "TABPRODUTO", {120, 0, 11535, 5175}},
        {"SIS_FRMCSTA_CADASTRO_ESTOQUE", "TABFISCAL", {120, 120, 11565, 5175}},
        {"SIS_FRMCSTA_CADASTRO_ESTOQUE", "TABPRODUTO", {120, 0, 11535, 5175}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.classe) + " " + c.abas);
        TelaRelatorio *t = abrirMembro(QString::fromLatin1(c.classe));
        ASSERT_NE(t, nullptr);
        auto *abas = t->findChild<QWidget *>(QString::fromLatin1(c.abas));
        ASSERT_NE(abas, nullptr);
        EXPECT_EQ(abas->geometry(), QRect(c.lugar.l / 15 - 2, c.lugar.t / 15, c.lugar.w / 15, c.lugar.h / 15));
        fecharMembro(t);
    }
}

// The stock screens' attribute frame holds its rows where the screen draws
// them: each caption at 120 (1815 wide), its list and, to the right, its
// code label, all 315 high; the OEM manufacturer inside its own frame,
// after its two kinds.
TEST_P(RegrasDaFamilia, TheStockAttributeRowsStandWhereTheScreenDrawsThem) {
    struct Caso {
        const char *nome;
        Twips lugar;
    };
    const Caso casos[] = {
        {"LBLMESTOQUE", {120, 240, 1815, 315}},      {"CMBESTOQUE", {1800, 240, 8655, 315}},
        {"LBLCODESTQ", {10440, 240, 735, 315}},      {"FRATIPOFABR", {120, 600, 10815, 495}},
        {"LBLMFABRICANTE", {120, 1320, 1815, 315}},  {"CMBFABRICANTE", {1920, 1320, 8535, 315}},
        {"LBLcFABR", {10440, 1320, 735, 315}},       {"LBLMMARCA", {120, 1920, 1815, 315}},
        {"CMBMARCA", {1920, 1920, 6735, 315}},       {"LBLcMAR", {8640, 1920, 735, 315}},
        {"LBLMMODELO", {120, 2640, 1815, 315}},      {"CMBMODELO", {1920, 2640, 6015, 315}},
        {"LBLcMODE", {7920, 2640, 735, 315}},        {"LBLMCATEGORIA", {120, 3120, 1815, 315}},
        {"CMBCATEGORIA", {1920, 3120, 8295, 315}},   {"LBLcCATEG", {10200, 3120, 855, 315}},
        {"LBLMGRUPO", {120, 3720, 1815, 315}},       {"CMBGRUPO", {1800, 3720, 8415, 315}},
        {"LBLcGRP", {10200, 3720, 855, 315}},        {"LBLMTITULO", {120, 4320, 1815, 315}},
        {"CMBTITULO", {1800, 4320, 8415, 315}},      {"LBLcTIT", {10200, 4320, 855, 315}},
        {"OPTFABR_NORMAL", {120, 240, 0, 0}},        {"OPTFABR_OEM", {1200, 240, 0, 0}},
        {"CMBFABRICANTE_OEM", {2280, 120, 6015, 315}}, {"LBLcFABR_OEM", {8280, 120, 735, 315}},
    };
    for (const char *classe : {"SIS_FRMRELATORIO_CADASTRO_ESTOQUE", "SIS_FRMCSTA_CADASTRO_ESTOQUE"}) {
        SCOPED_TRACE(classe);
        TelaRelatorio *t = abrirMembro(QString::fromLatin1(classe));
        ASSERT_NE(t, nullptr);
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.nome);
            auto *w = t->findChild<QWidget *>(QString::fromLatin1(c.nome));
            ASSERT_NE(w, nullptr);
            // No size stated: only the corner.
            if (c.lugar.w) EXPECT_EQ(w->geometry(), emPixels(c.lugar));
            else EXPECT_EQ(w->pos(), emPixels(c.lugar).topLeft());
        }
        fecharMembro(t);
    }
}

// The export button has no error handler of its own: a workbook that cannot
// be written, even at the export's second try, ends the export quietly on
// every member; the failure never reaches the event loop, which would end
// the program. The button is hidden as after an export, but on the stock
// listing, whose button goes only after a completed export.
TEST_P(RegrasDaFamilia, AnExportThatCannotWriteItsWorkbookEndsQuietly) {
    QTemporaryDir pasta;
    QFile bloqueio(QDir(pasta.path()).filePath(u"arquivo"_s));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    setPastaDocumentos(QDir(pasta.path()).filePath(u"arquivo/pasta"_s));
    const QStringList mantem = {u"SIS_FRMRELATORIO_CADASTRO_ESTOQUE"_s};
    emCadaMembro([&](const QString &classe, TelaRelatorio &t) {
        t.GRIDDADOS->setRows(2);
        t.GRIDDADOS->setCols(2);
        t.GRIDDADOS->setTextMatrix(0, 1, u"A"_s);
        t.GRIDDADOS->setTextMatrix(1, 1, u"UM"_s);
        t.BTEXCEL->show();
        dlg->limpar();
        EXPECT_NO_THROW(t.BTEXCEL_Click());
        EXPECT_EQ(t.BTEXCEL->isHidden(), !mantem.contains(classe));
        EXPECT_TRUE(dlg->textos().isEmpty());
    });
    setPastaDocumentos(QString());
}

KORV_NOS_DOIS_MOTORES(RegrasDaFamilia);

}  // namespace

namespace {

// The layout of every mode starts by hiding the search frame with the other
// frames of the work area; only the report mode shows it again.
TEST_P(RegrasDaFamilia, EveryModesLayoutStartsWithTheSearchFrameHidden) {
    emCadaMembro([&](const QString &, TelaRelatorio &t) {
        t.FRAPESQUISA_FISCAL->show();
        for (const char *modo : {"INICIAR", "INFORMAR"}) {
            t.LBLPROCESSO = QString::fromLatin1(modo);
            t.MOSTRAR_OBJETOS();
            EXPECT_TRUE(t.FRAPESQUISA_FISCAL->isHidden()) << modo;
        }
    });
}

}  // namespace

// The result page's two counters as each screen draws them: hidden until a
// loader shows them, but on the management report, whose design leaves both
// labels visible with their captions (the layouts hide the count before a
// load; an analytic load leaves the total's caption as it was).
TEST_P(RegrasDaFamilia, TheResultCountersStartAsEachScreenDrawsThem) {
    const QHash<QString, bool> casos = porMembro(false, {{u"SIS_FRMRELATORIO_CADASTRO_GER"_s, true}});
    emCadaMembro([&](const QString &classe, TelaRelatorio &t) {
        EXPECT_EQ(!t.LBLQTDE_REG->isHidden(), casos.value(classe)) << classe.toStdString();
        EXPECT_EQ(!t.LBLITENSELECIONADOS->isHidden(), casos.value(classe)) << classe.toStdString();
        EXPECT_EQ(t.LBLQTDE_REG->text(), u"QTDE  TOTAL"_s);
        EXPECT_EQ(t.LBLITENSELECIONADOS->text(), u"FORAM SELECIONADOS ITEMS"_s);
    });
}

// The labels the design counts in the array `LBL` carry their element
// numbers where the screen's design gives them; elsewhere they have no name.
TEST_P(RegrasDaFamilia, TheLabelsOfTheArrayCarryTheElementNumbersEachScreenGives) {
    using Rotulos = QList<std::pair<QString, QString>>;
    const auto sgiOuCmer = [](const QString &titulo, const QString &grid = u"LBL_14"_s) {
        return Rotulos{{grid, u"Grid"_s},
                       {u"LBL_3"_s, u"ESTADO.:"_s},
                       {u"LBL_49"_s, u"CIDADE.:"_s},
                       {u"LBL_24"_s, u"LOGRADOURO.:"_s},
                       {u"LBL_2"_s, u"BAIRRO.:"_s},
                       {u"LBL_43"_s, titulo},
                       {u"LBL_18"_s, u"1-PERMITE CONSULTAR O CADASTRO DE RAZAO SOCIAL E OBTER RELATORIOS PARA CONSULTA"_s},
                       {u"LBL_17"_s, u"2-POR UF -ESTADO"_s},
                       {u"LBL_16"_s, u"3-POR CIDADE"_s},
                       {u"LBL_39"_s, u"4-BAIRRO"_s},
                       {u"LBL_41"_s, u"5-POR REGIAO"_s},
                       {u"LBL_42"_s, u"6-POR USUARIO QUE CADASTROU"_s}};
    };
    const auto consultaCadastro = [&sgiOuCmer](const QString &titulo) {
        return sgiOuCmer(titulo, u"LBL_8"_s)
               << std::pair{u"LBL_1"_s, u"FILTRAR POR DATA"_s} << std::pair{u"LBL_6"_s, u"ORDENAR POR"_s};
    };
    const QHash<QString, Rotulos> casos =
        porMembro(Rotulos{}, {{u"SIS_FRMRELATORIO_CADASTRO_SGI"_s, sgiOuCmer(u"RELATORIOS CADASTRO SGI"_s)},
                              {u"SIS_FRMRELATORIO_CADASTRO_CMER"_s, sgiOuCmer(u"RELATORIOS CADASTRO CMER"_s)},
                              {u"SIS_FRMRELATORIO_CADASTRO_COMERCIO"_s, sgiOuCmer(u"RELATORIOS CADASTRO COMERCIO"_s)},
                              {u"SIS_FRMRELATORIO_CADASTRO_COMPRA"_s, sgiOuCmer(u"RELATORIOS CADASTRO COMPRA"_s)},
                              // The commerce and purchasing queries count "Grid" as element 8 and
                              // the date basis's and the ordering's captions as 1 and 6.
                              {u"SIS_FRMCSTA_CADASTRO_COMERCIO"_s, consultaCadastro(u"CONSULTA CADASTRO COMERCIO"_s)},
                              {u"SIS_FRMCSTA_CADASTRO_COMPRA"_s, consultaCadastro(u"CONSULTA DO CADASTRO COMPRA"_s)}});
    emCadaMembro([&](const QString &classe, TelaRelatorio &t) {
        const Rotulos &esperados = casos.value(classe);
        int nomeados = 0;
        for (QLabel *l : t.findChildren<QLabel *>())
            if (l->objectName().startsWith(u"LBL_"_s)) ++nomeados;
        EXPECT_EQ(nomeados, esperados.size());
        for (const auto &[nome, legenda] : esperados) {
            auto *l = t.findChild<QLabel *>(nome);
            ASSERT_NE(l, nullptr) << nome.toStdString();
            EXPECT_EQ(l->text(), legenda) << nome.toStdString();
        }
    });
}
