// The services and stock queries' frames as their screens draw them: the
// period inputs of one kind at a time sharing their places, so the services
// search page fits its window without scrolling sideways; the stock query's
// tab strip set in from the left, and its information pages with the
// frames and boxes the screen puts there.
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "queries/consulta_estoque.h"
#include "queries/consulta_servico.h"
#include "queries/ligar.h"
#include "reports/common/filtros_estoque.h"
#include "reports/common/painel_produto.h"
#include "ui/painel_pesquisa.h"
#include "reports/relatorios_fixture.h"
#include "ui/kit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace korv;
using namespace korv::teste;

namespace {

class ConsultasProdutoQuadros : public RelatoriosTeste {
protected:
    void SetUp() override {
        ligarConsultas();
        RelatoriosTeste::SetUp();
    }
    void TearDown() override {
        fecharTela<SIS_FRMCSTA_CADASTRO_SERVICO>();
        fecharTela<SIS_FRMCSTA_CADASTRO_ESTOQUE>();
        RelatoriosTeste::TearDown();
    }
    // The query in report mode, under the pending-items process moved into
    // the query's procedure, shown at its own size.
    TelaRelatorio &relatorio(const PerfilRelatorio &p, const QString &nome) {
        sql("UPDATE korvande_doc_pse_processo SET PRC = ? WHERE PSE = 2804", {p.cfs});
        fecharTela<SIS_FRMCSTA_CADASTRO_SERVICO>();
        fecharTela<SIS_FRMCSTA_CADASTRO_ESTOQUE>();
        EXPECT_TRUE(abrirTela(p.classe));
        TelaRelatorio *t = &p == &perfilConsultaEstoque()
                               ? static_cast<TelaRelatorio *>(Global<SIS_FRMCSTA_CADASTRO_ESTOQUE>::se_existe())
                               : Global<SIS_FRMCSTA_CADASTRO_SERVICO>::se_existe();
        escolher(t->CMBSEL, u"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO"_s);
        escolher(t->CMBOPCAO, nome);
        t->show();
        QCoreApplication::processEvents();
        return *t;
    }
    static int xEm(QWidget *w, QWidget *quadro) { return w->mapTo(quadro, QPoint(0, 0)).x(); }
};

// In the period frame the single value, the part of the year and the
// range's captions stand in one place right of the period kind, the year
// and the range's boxes further right; only one kind's inputs show at a
// time. So the services search page, with the period frame beside the
// report options, fits its 800 by 600 window for every kind.
TEST_P(ConsultasProdutoQuadros, ThePeriodInputsShareTheirPlacesAndTheServicesPageDoesNotScrollSideways) {
    for (const PerfilRelatorio *p : {&perfilConsultaServico(), &perfilConsultaEstoque()}) {
        SCOPED_TRACE(p->nomeTela.toStdString());
        TelaRelatorio &t = relatorio(*p, u"46-PENDENCIAS FISCAIS"_s);
        QWidget *f = t.FRADATAS;
        const int primeiro = xEm(t.MSKDATA, f);
        EXPECT_GT(primeiro, t.CMBDATA->geometry().right());
        for (QWidget *w : {static_cast<QWidget *>(t.LBLMDATA), static_cast<QWidget *>(t.CMBPB),
                           static_cast<QWidget *>(t.LBLINICIO), static_cast<QWidget *>(t.LBLFIM)})
            EXPECT_EQ(xEm(w, f), primeiro) << w->objectName().toStdString();
        EXPECT_GT(xEm(t.CMBANO, f), primeiro);
        const int segundo = xEm(t.MSKDATAINICIO, f);
        EXPECT_GT(segundo, primeiro);
        EXPECT_EQ(xEm(t.MSKDATAFIM, f), segundo);
        // A date box shows its whole date.
        for (MaskEdBox *m : {t.MSKDATA, t.MSKDATAINICIO, t.MSKDATAFIM})
            EXPECT_GE(m->width(), m->fontMetrics().horizontalAdvance(u"00/00/0000"_s)) << m->objectName().toStdString();
        if (p != &perfilConsultaServico()) continue;
        // The services frame is no wider than its 6255 twips.
        EXPECT_LE(f->minimumSizeHint().width(), kit::px(6255));
        auto *pagina = qobject_cast<QScrollArea *>(t.TABGERAL->widget(0));
        ASSERT_NE(pagina, nullptr);
        for (const char *tipo : {"DIA/MES/ANO", "MES/ANO", "PERIODO"}) {
            SCOPED_TRACE(tipo);
            escolher(t.CMBFILTRO, u"EMISSÃO"_s);
            escolher(t.CMBDATA, QString::fromUtf8(tipo));
            QCoreApplication::processEvents();
            EXPECT_EQ(t.frameGeometry().size(), QSize(800, 600));
            EXPECT_EQ(pagina->horizontalScrollBar()->maximum(), 0);
        }
    }
}

// The stock query's tab strip stands 240 twips from the window's left edge,
// the services query's where the window's margin puts it, as the other
// members' do.
TEST_P(ConsultasProdutoQuadros, TheStockQuerysTabStripStandsFurtherIn) {
    TelaRelatorio &servico = relatorio(perfilConsultaServico(), u"46-PENDENCIAS FISCAIS"_s);
    const int margem = servico.FRAOPCAO->x();
    EXPECT_EQ(servico.TABGERAL->x(), margem);
    TelaRelatorio &estoque = relatorio(perfilConsultaEstoque(), u"46-PENDENCIAS FISCAIS"_s);
    EXPECT_EQ(estoque.TABGERAL->x(), kit::px(240));
    EXPECT_EQ(estoque.FRAOPCAO->x(), margem);
    // Its search page still fits without scrolling sideways.
    auto *pagina = qobject_cast<QScrollArea *>(estoque.TABGERAL->widget(0));
    ASSERT_NE(pagina, nullptr);
    EXPECT_EQ(pagina->horizontalScrollBar()->maximum(), 0);
}

// The stock query's "Informacoes" pages: the two bar codes under their
// captions on "DADOS DO PRODUTO", the sale-type frame on "CONTROLE DO
// PRODUTO"; nothing fills or reads them.
TEST_P(ConsultasProdutoQuadros, TheStockQueryPutsTheBarCodesAndTheSaleTypeOnItsInformationPages) {
    TelaRelatorio &t = relatorio(perfilConsultaEstoque(), u"46-PENDENCIAS FISCAIS"_s);
    FiltrosEstoque *f = Global<SIS_FRMCSTA_CADASTRO_ESTOQUE>::se_existe()->filtros;
    QGroupBox *dados = t.quadroDaTela(u"FRADADOSPROD"_s), *controle = t.quadroDaTela(u"FRACTRLPROD"_s);
    ASSERT_TRUE(dados && controle);
    const struct {
        const char *caixa, *legenda;
    } codigos[] = {{"TXTcEAM", "cEAM"}, {"TXTcEAMTrib", "cEAMTrib"}};
    for (const auto &c : codigos) {
        SCOPED_TRACE(c.caixa);
        auto *caixa = f->controle<QLineEdit>(QString::fromLatin1(c.caixa));
        ASSERT_NE(caixa, nullptr);
        EXPECT_TRUE(dados->isAncestorOf(caixa));
        EXPECT_TRUE(caixa->isVisibleTo(dados));
        EXPECT_TRUE(caixa->text().isEmpty());
        QLabel *legenda = f->legenda(QString::fromLatin1(c.caixa));
        ASSERT_NE(legenda, nullptr);
        EXPECT_TRUE(dados->isAncestorOf(legenda));
        EXPECT_TRUE(legenda->isVisibleTo(dados));
        EXPECT_EQ(legenda->text(), QString::fromLatin1(c.legenda));
    }
    auto *venda = f->controle<QGroupBox>(u"FRATIPOVENDA"_s);
    ASSERT_NE(venda, nullptr);
    EXPECT_TRUE(controle->isAncestorOf(venda));
    EXPECT_TRUE(venda->isVisibleTo(controle));
    EXPECT_EQ(venda->title(), u"TIPO DE VENDA"_s);
    // Only what the pages list: no code label beside a list, and of the
    // typed boxes only the bar codes.
    QStringList aMais;
    for (const CampoFiltro &c : f->campos())
        if (QLabel *r = f->rotuloVisivel(c.rotulo); r && (r->isVisibleTo(dados) || r->isVisibleTo(controle)))
            aMais << c.rotulo;
    for (QLineEdit *e : dados->findChildren<QLineEdit *>())
        if (!qobject_cast<QComboBox *>(e->parentWidget()) && e->isVisibleTo(dados) && !e->objectName().startsWith(u"TXTcEAM"_s))
            aMais << e->objectName();
    EXPECT_TRUE(aMais.isEmpty()) << aMais.join(u' ').toStdString();
    // Not on "Busca e Pesquisa".
    QGroupBox *cadastro = t.quadroDaTela(u"FRACADASTRO"_s);
    for (QWidget *w : {static_cast<QWidget *>(venda), static_cast<QWidget *>(f->controle<QLineEdit>(u"TXTcEAM"_s))})
        EXPECT_FALSE(cadastro->isAncestorOf(w)) << w->objectName().toStdString();
}

// The services query's sector frame carries its sector's code label beside
// the list, empty: nothing fills the list.
TEST_P(ConsultasProdutoQuadros, TheServicesSectorFrameCarriesItsCodeLabel) {
    TelaRelatorio &t = relatorio(perfilConsultaServico(), u"46-PENDENCIAS FISCAIS"_s);
    QGroupBox *setor = t.findChild<QGroupBox *>(u"FRASETOR"_s);
    ASSERT_NE(setor, nullptr);
    auto *codigo = setor->findChild<QLabel *>(u"LBLCODIGOSETOR"_s);
    ASSERT_NE(codigo, nullptr);
    EXPECT_TRUE(codigo->isVisibleTo(setor));
    EXPECT_TRUE(codigo->text().isEmpty());
    EXPECT_GT(codigo->x(), setor->findChild<QComboBox *>(u"CMBSETOR"_s)->geometry().right());
}

// The stock query's Label1 stands, without a caption, in the sector frame of
// the fiscal page's product-status frame.
TEST_P(ConsultasProdutoQuadros, TheStockQuerysLabel1StandsCaptionlessInTheFiscalSectorFrame) {
    TelaRelatorio &t = relatorio(perfilConsultaEstoque(), u"46-PENDENCIAS FISCAIS"_s);
    QGroupBox *status = t.findChild<QGroupBox *>(u"FRAFISCAL_STATUS"_s);
    ASSERT_NE(status, nullptr);
    auto *setor = status->findChild<QGroupBox *>(u"FRASETOR"_s);
    ASSERT_NE(setor, nullptr);
    auto *label = setor->findChild<QLabel *>(u"Label1"_s, Qt::FindDirectChildrenOnly);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->text().isEmpty());
}

// The services and stock queries' pages each hold one frame at the place
// its screen draws it: under the row of tabs, 120 twips in (240 on the
// services information page and on both grouping pages), at the frame's own
// size.
TEST_P(ConsultasProdutoQuadros, TheProductQueriesPagesHoldTheirFramesAtTheirPlacesAndSizes) {
    struct Caso {
        const char *quadro;
        int aba, esquerda, largura, altura;
    };
    const struct {
        const PerfilRelatorio &perfil;
        QVector<Caso> casos;
    } membros[] = {
        {perfilConsultaServico(),
         {{"FRAPESQUISA_FISCAL", 0, 120, 11415, 5295},
          {"FRAFILTRAR_DETALHES", 1, 120, 11415, 5295},
          {"FRADETALHE", 3, 240, 11415, 5175},
          {"FRAAGRUPAMENTO", 4, 240, 11295, 5295}}},
        {perfilConsultaEstoque(),
         {{"FRAPESQUISA_FISCAL", 0, 120, 11415, 5295},
          {"FRACADASTRO", 1, 120, 11415, 5175},
          {"FRAAGRUPAMENTO", 4, 240, 11295, 5295}}},
    };
    for (const auto &m : membros) {
        SCOPED_TRACE(m.perfil.classe.toStdString());
        TelaRelatorio &t = relatorio(m.perfil, u"46-PENDENCIAS FISCAIS"_s);
        QGroupBox *pesquisa = t.FRAPESQUISA_FISCAL;
        const QPoint origem = pesquisa->parentWidget()->mapTo(t.TABGERAL, QPoint(0, 0));
        for (const Caso &c : m.casos) {
            SCOPED_TRACE(c.quadro);
            t.TABGERAL->setTab(c.aba);
            QCoreApplication::processEvents();
            auto *q = t.findChild<QGroupBox *>(QString::fromLatin1(c.quadro));
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->parentWidget()->mapTo(t.TABGERAL, QPoint(0, 0)), origem);
            EXPECT_EQ(q->geometry(), QRect(kit::px(c.esquerda) - 2, 0, kit::px(c.largura), kit::px(c.altura)));
        }
    }
}

// The listing options as both product queries draw them: the date column's
// list under "FILTRAR POR DATA", the ordering's list under "ORDENAR POR",
// the grid kind's list beside "Grid", each whole inside its frame.
TEST_P(ConsultasProdutoQuadros, TheListingOptionsStandUnderOrBesideTheirCaptions) {
    enum Lado { Sob, Ao };
    const struct {
        const char *quadro, *legenda, *lista;
        Lado lado;
    } casos[] = {
        {"FRADATAS", "FILTRAR POR DATA", "CMBFILTRO", Sob},
        {"FRARELATORIO", "ORDENAR POR", "CMBORDENAR", Sob},
        {"FRARELATORIO", "Grid", "CMBGRID", Ao},
    };
    for (const PerfilRelatorio *p : {&perfilConsultaServico(), &perfilConsultaEstoque()}) {
        SCOPED_TRACE(p->classe.toStdString());
        TelaRelatorio &t = relatorio(*p, u"48-PENDENCIAS DO CLIENTE"_s);
        for (const auto &c : casos) {
            SCOPED_TRACE(c.lista);
            auto *quadro = t.findChild<QGroupBox *>(QString::fromLatin1(c.quadro));
            ASSERT_NE(quadro, nullptr);
            QLabel *legenda = nullptr;
            for (QLabel *l : quadro->findChildren<QLabel *>())
                if (l->text() == QString::fromUtf8(c.legenda)) legenda = l;
            auto *lista = quadro->findChild<QComboBox *>(QString::fromLatin1(c.lista));
            ASSERT_NE(legenda, nullptr);
            ASSERT_NE(lista, nullptr);
            const QRect l(legenda->mapTo(quadro, QPoint(0, 0)), legenda->size());
            const QRect b(lista->mapTo(quadro, QPoint(0, 0)), lista->size());
            if (c.lado == Sob) {
                EXPECT_GE(b.top(), l.bottom()) << "the list below its caption";
                EXPECT_LT(qAbs(b.left() - l.left()), kit::px(240)) << "and starting where it starts";
            } else {
                EXPECT_GE(b.left(), l.left() + l.width() / 2) << "the list right of its caption";
                EXPECT_LT(qAbs(b.top() - l.top()), kit::px(120)) << "on its row";
            }
            EXPECT_TRUE(quadro->rect().contains(b)) << "whole in its frame";
            for (QWidget *w : quadro->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (w != lista && w->isVisible() && !w->isHidden() && w != legenda)
                    EXPECT_FALSE(QRect(w->mapTo(quadro, QPoint(0, 0)), w->size()).intersects(b))
                        << w->objectName().toStdString() << " over the list";
        }
    }
}

// The status filter's list stands under its caption on both product
// queries: on the services query's information page under "STATUS DO
// SISTEMA KORVANDE-STATUS DEREC", on the stock query's search page under
// "STATUS KORVANDE".
TEST_P(ConsultasProdutoQuadros, TheStatusListStandsUnderItsCaption) {
    const struct {
        const PerfilRelatorio *perfil;
        const char *legenda;
    } casos[] = {
        {&perfilConsultaServico(), "STATUS DO SISTEMA KORVANDE-STATUS DEREC"},
        {&perfilConsultaEstoque(), "STATUS KORVANDE"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.perfil->classe.toStdString());
        TelaRelatorio &t = relatorio(*c.perfil, u"48-PENDENCIAS DO CLIENTE"_s);
        // The status list and caption the screen shows (the stock listing's
        // own pair stays hidden there).
        QComboBox *lista = nullptr;
        QLabel *legenda = nullptr;
        for (QComboBox *w : t.findChildren<QComboBox *>(QStringLiteral("CMBSTATUS")))
            if (!w->isHidden()) lista = w;
        for (QLabel *w : t.findChildren<QLabel *>(QStringLiteral("LBLMSTATUS")))
            if (!w->isHidden()) legenda = w;
        ASSERT_NE(lista, nullptr);
        ASSERT_NE(legenda, nullptr);
        EXPECT_EQ(legenda->text(), QString::fromUtf8(c.legenda));
        QWidget *pai = lista->parentWidget();
        ASSERT_EQ(legenda->parentWidget(), pai);
        // Laid out as when its page is brought forward.
        if (pai->layout()) pai->layout()->activate();
        const QRect l(legenda->mapTo(pai, QPoint(0, 0)), legenda->size());
        const QRect b(lista->mapTo(pai, QPoint(0, 0)), lista->size());
        EXPECT_GT(b.top(), l.center().y()) << "the list below its caption";
        EXPECT_LT(qAbs(b.left() - l.left()), kit::px(240)) << "and starting where it starts";
    }
}

// Each report of the stock query selects the service type while the period
// and report-option frames still wait hidden: the screen's layout turns to
// the product frame before it shows those frames and runs the analytic
// view's handler.
TEST_P(ConsultasProdutoQuadros, TheStockQuerySelectsTheServiceTypeBeforeThePeriodAndOptionFrames) {
    auto &t = static_cast<SIS_FRMCSTA_CADASTRO_ESTOQUE &>(relatorio(perfilConsultaEstoque(), u"46-PENDENCIAS FISCAIS"_s));
    t.produto->OPTTIPO_COMERCIO->setChecked(true);
    bool visto = false, datasOcultas = false, opcoesOcultas = false;
    QObject::connect(t.produto->OPTTIPO_SERVICO, &QRadioButton::toggled, &t, [&](bool marcado) {
        if (!marcado) return;
        visto = true;
        datasOcultas = t.FRADATAS->isHidden();
        opcoesOcultas = t.FRARELATORIO->isHidden();
    });
    escolher(t.CMBOPCAO, u"46-PENDENCIAS FISCAIS"_s);
    ASSERT_TRUE(visto);
    EXPECT_TRUE(datasOcultas);
    EXPECT_TRUE(opcoesOcultas);
    EXPECT_TRUE(t.produto->OPTTIPO_SERVICO->isChecked());
    EXPECT_FALSE(t.FRADATAS->isHidden());
}

KORV_NOS_DOIS_MOTORES(ConsultasProdutoQuadros);

}  // namespace
