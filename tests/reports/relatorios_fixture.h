#pragma once
// The report screens on both engines: the catalogue rows that the screens
// seed, a small set of pending items with their service orders, products,
// clients, control and fiscal documents and statuses, a recording printer
// and the session's date, user and computer.
#include "core/contexto.h"
#include "core/globais.h"
#include "platform/area_trabalho.h"
#include "platform/maskedit.h"
#include "platform/impressora.h"
#include "registers/common/filial_seletor.h"
#include "registers/common/ligar.h"
#include "registers/forestrangeiro/ligar.h"
#include "reports/common/tela_relatorio.h"
#include "reports/ligar.h"
#include "ui/painel_pesquisa.h"
#include "support/banco_teste.h"
#include "ui/tela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace korv::teste {

template <class T>
void fecharTela() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete Global<T>::se_existe();
}

inline void escolher(QComboBox *c, const QString &texto) {
    const int i = c->findText(texto);
    ASSERT_GE(i, 0) << texto.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
}

inline QStringList itens(const QComboBox *c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
}

// On a screen under the pending-items process with report 48 chosen, a
// click on either view, after a date basis, a period with its start date,
// an ordering and a variant were chosen, empties each list and fills it
// again: the date basis back to "EMISSÃO" with no period kind and its
// inputs hidden, the variant "PADRÃO" and the ordering "TEMPO". `tipo`: the
// period kind's text where the screen's filter choice leaves it as it was.
inline void visoesRefazemAsListas(TelaRelatorio &t, const QString &tipo = QString()) {
    for (QRadioButton *visao : {t.OPTSINTETICO, t.OPTANALITICO}) {
        SCOPED_TRACE(visao->objectName().toStdString());
        escolher(t.CMBFILTRO, QStringLiteral("NF ENTRADA"));
        escolher(t.CMBDATA, QStringLiteral("PERIODO"));
        t.MSKDATAINICIO->setText(QStringLiteral("01/03/2020"));
        ASSERT_FALSE(t.MSKDATAINICIO->isHidden());
        escolher(t.CMBRELATORIO, QStringLiteral("SAIDA"));
        escolher(t.CMBORDENAR, QStringLiteral("PRODUTO"));
        QTest::mouseClick(visao, Qt::LeftButton);
        ASSERT_TRUE(visao->isChecked());
        EXPECT_EQ(itens(t.CMBFILTRO), (QStringList{QStringLiteral("EMISSÃO"), QStringLiteral("NF ENTRADA")}));
        EXPECT_EQ(t.CMBFILTRO->currentText(), QStringLiteral("EMISSÃO"));
        EXPECT_EQ(itens(t.CMBDATA),
                  (QStringList{QStringLiteral("DIA/MES/ANO"), QStringLiteral("MES/ANO"), QStringLiteral("PERIODO")}));
        EXPECT_EQ(t.CMBDATA->currentText(), tipo);
        EXPECT_TRUE(t.MSKDATAINICIO->isHidden() && t.MSKDATAFIM->isHidden() && t.MSKDATA->isHidden());
        EXPECT_FALSE(t.LBLINICIO->isVisible());
        EXPECT_EQ(itens(t.CMBRELATORIO), (QStringList{QStringLiteral("PADRÃO"), QStringLiteral("SAIDA")}));
        EXPECT_EQ(t.CMBRELATORIO->currentText(), QStringLiteral("PADRÃO"));
        EXPECT_EQ(t.CMBORDENAR->currentText(), QStringLiteral("TEMPO"));
    }
}

// Answers the branch selector, each time it opens, with "MATRIZ E FILIAIS"
// chosen and confirmed; `aberturas` counts its openings.
inline void confirmarMatrizEFiliais(DialogsRoteirizados &dlg, int &aberturas) {
    dlg.aoAbrir(QStringLiteral("SIS_SUBFRMFILIAL"), [&aberturas](QDialog *d) {
        ++aberturas;
        auto *s = static_cast<SIS_SUBFRMFILIAL *>(d);
        s->OPTMATRIZFILIAL->setChecked(true);
        s->OPTMATRIZFILIAL_Click();
        s->BtConfirma_Click();
        return 0;
    });
}

// The texts of a report screen's bar buttons on view, left to right.
// An entity choice left on the screen, as a pick and the address cascade
// leave it: the kind and name texts, the keys, the scope, the shown name
// (its grouping box hidden) and the address codes.
inline void deixarEscolhaDeEntidade(TelaRelatorio &t) {
    t.CMBRAZAOSOCIAL->setEditText(QStringLiteral("CLIENTE UM"));
    t.CMBTIPORAZAO->setEditText(QStringLiteral("CLIENTE"));
    t.LBLCRS = QStringLiteral("1");
    t.LBLCMZ = QStringLiteral("1");
    t.LBLTIPOCST_RS = QStringLiteral("MATRIZ + FILIAL");
    t.LBLNIVELATUAL = QStringLiteral("2");
    t.LBLRAZAOSOCIAL->setText(QStringLiteral("CLIENTE UM"));
    t.CHKAGRP_RAZAO->hide();
    t.LBLCUF = QStringLiteral("35");
    t.LBLUF = QStringLiteral("SP");
    t.LBLCMUN = QStringLiteral("3550308");
    t.LBLcBAIRRO = QStringLiteral("7");
    t.LBLCLG = QStringLiteral("9");
}

// After the start mode's clearing on a copy that clears the entity choice
// only: the choice is gone; the shown name, its hidden grouping box and the
// address codes stay as deixarEscolhaDeEntidade left them.
inline void conferirSoAEscolhaLimpa(const TelaRelatorio &t) {
    EXPECT_TRUE(t.CMBRAZAOSOCIAL->currentText().isEmpty());
    EXPECT_TRUE(t.CMBTIPORAZAO->currentText().isEmpty());
    EXPECT_TRUE(t.LBLCRS.isEmpty() && t.LBLCMZ.isEmpty() && t.LBLTIPOCST_RS.isEmpty());
    EXPECT_TRUE(t.LBLNIVELATUAL.isEmpty());
    EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), QStringLiteral("CLIENTE UM"));
    EXPECT_TRUE(t.CHKAGRP_RAZAO->isHidden());
    EXPECT_EQ(QStringList({t.LBLCUF, t.LBLUF, t.LBLCMUN, t.LBLcBAIRRO, t.LBLCLG}),
              QStringList({QStringLiteral("35"), QStringLiteral("SP"), QStringLiteral("3550308"), QStringLiteral("7"),
                           QStringLiteral("9")}));
}

// The bar of the family: the six buttons squares of 1000 twips with their
// pictures, the first 5400 twips from the window's left edge, one every
// 1080 twips, along the window's top.
inline void conferirBarraDaFamilia(TelaRelatorio &t) {
    t.layout()->activate();
    const QVector<QPushButton *> barra = {t.BTCANCELAR, t.BTPESQUISAR, t.BTEXCEL, t.BtImp, t.BTAJUDA, t.BtSair};
    for (int i = 0; i < barra.size(); ++i) {
        SCOPED_TRACE(i);
        const QRect g = barra[i]->geometry();
        EXPECT_EQ(g.size(), QSize(1000 / 15, 1000 / 15));
        EXPECT_EQ(g.x(), (5400 + 1080 * i) / 15);
        EXPECT_EQ(g.y(), t.layout()->contentsMargins().top());
        EXPECT_FALSE(barra[i]->icon().isNull());
    }
}

inline QStringList botoesVisiveis(const TelaRelatorio &t) {
    QStringList l;
    for (const QPushButton *b : {t.BTCANCELAR, t.BTPESQUISAR, t.BTEXCEL, t.BtImp, t.BTAJUDA, t.BtSair})
        if (b->isVisible()) l << b->text();
    return l;
}

// An export as the user starts it, with a temporary documents folder and
// the desktop's opening of the workbook recorded; both are the program's own
// again once it goes.
struct ExportacaoDeTeste {
    explicit ExportacaoDeTeste(QPushButton *exportar) {
        setPastaDocumentos(pasta.path());
        setAbridorArquivos([this](const QString &f) {
            abertos << f;
            return true;
        });
        QTest::mouseClick(exportar, Qt::LeftButton);
    }
    ~ExportacaoDeTeste() {
        setAbridorArquivos(nullptr);
        setPastaDocumentos(QString());
    }
    ExportacaoDeTeste(const ExportacaoDeTeste &) = delete;
    ExportacaoDeTeste &operator=(const ExportacaoDeTeste &) = delete;
    QTemporaryDir pasta;
    QStringList abertos;
};

class RelatoriosTeste : public BancoTeste {
protected:
    void SetUp() override {
        // As the program wires them: the report screens, the branch selector
        // and the foreign supplier's entity type.
        ligarRelatorios();
        ligarSubcadastros();
        ligarForEstrangeiro();
        BancoTeste::SetUp();
        if (IsSkipped()) return;
        auto g = std::make_unique<ImpressoraGravadora>(240, 60);
        impressora = g.get();
        setImpressoraAtual(std::move(g));
        setListaImpressoras([] { return QStringList{QStringLiteral("HP"), QStringLiteral("ZEBRA")}; });
        setContextoPainel([] {
            return RotulosSessao{QStringLiteral("7"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("PC01"),
                                 QStringLiteral("MUREN LTDA")};
        });
        CONFIGURACAO_SISTEMA.EMPRESA = QStringLiteral("MUREN LTDA");
        DATA_SISTEMA = QStringLiteral("10/03/2020");
        USUARIO_ATUAL = 7;
        dlg->impressora = QStringLiteral("HP");

        sql("DELETE FROM korvande_computador_printer WHERE cCUDRU = 3");
        sql("INSERT INTO korvande_computador_printer (cCUDRU, DEVICE_RELATORIO, SIT_REG) VALUES (3, 'HP', 'E')");
        sql("DELETE FROM ZTR_STATUS WHERE SPS IN (500, 550, 980)");
        sql("INSERT INTO ZTR_STATUS (SPS, STATUS, SIT_REG) VALUES (500, 'EM REPARO', 'E')");
        sql("INSERT INTO ZTR_STATUS (SPS, STATUS, SIT_REG) VALUES (550, 'AGUARDA NOTA', 'E')");
        sql("INSERT INTO ZTR_STATUS (SPS, STATUS, SIT_REG) VALUES (980, 'ENCERRADO', 'E')");
        // Clients: ALFA, a head office BETA with its branch.
        sql("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, FANTASIA, IDtRS, IDcRS, CMZ, SIT_REG) "
            "VALUES (1, 'ALFA LTDA', 'ALFA', 1, 1, NULL, 'E')");
        sql("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, FANTASIA, IDtRS, IDcRS, CMZ, SIT_REG) "
            "VALUES (2, 'BETA SA', 'BETA', 1, 3, 2, 'E')");
        // Service orders, their positions, dispatch and receiving records.
        sql("INSERT INTO OS (NR_OS, DT_EM, SIT_REG) VALUES (100, '2020-03-01', 'E')");
        sql("INSERT INTO OS (NR_OS, DT_EM, SIT_REG) VALUES (101, '2020-02-10', 'E')");
        sql("INSERT INTO OS (NR_OS, DT_EM, SIT_REG) VALUES (102, '2019-12-31', 'E')");
        sql("INSERT INTO os_arquivo_posicao (NR_OS, SPS, SIT_REG) VALUES (100, 200, 'E')");
        sql("INSERT INTO os_arquivo_posicao (NR_OS, SPS, SIT_REG) VALUES (101, 300, 'E')");
        sql("INSERT INTO derec_rmx_reldados (OS_UTIL, RMX, SIT_REG) VALUES (100, 77, 'E')");
        sql("INSERT INTO derec_rme_reldados (OS_UTIL, RME, SIT_REG) VALUES (100, 88, 'E')");
        sql("INSERT INTO derec_rme_reldados (OS_UTIL, RME, SIT_REG) VALUES (101, 89, 'E')");
        // Products.
        sql("INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, cSetor, SETSERV, SIT_REG) "
            "VALUES (1, 11, 'PLACA MAE', 5, 5, 'E')");
        sql("INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, SIT_REG) VALUES (2, 22, 'FONTE', 'E')");
        sql("INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) VALUES (1, 'PN-A', 'E')");
        // Product 1's company sector is also its service sector.
        sql("INSERT INTO sis_rs_empresa_diretoria_depto_setor (cSetor, SETSERV, SETOR_SERVICO, SIT_REG) "
            "VALUES (5, 5, 'BANCADA', 'E')");
        // A control document with its protocol, and the firm's own invoice.
        sql("INSERT INTO derec_ctrls_idtipo (IDtCTRLS, TIPO_CTRLS, SIT_REG) VALUES (1, 'PROTOCOLO', 'E')");
        sql("INSERT INTO derec_ctrls_protocolo (NR_ERM, DT_FIN, SIT_REG) VALUES (5, '2020-03-05', 'E')");
        sql("INSERT INTO derec_ctrls (NR_CTRLS, IDtCTRLS, NR_ERM, SIT_REG) VALUES (1, 1, 5, 'E')");
        sql("INSERT INTO derec_ctrls_arqpedido (NR_FISCAL, NR_CTRLS, SIT_REG) VALUES (900, 1, 'E')");
        sql("INSERT INTO FISCAL_ARQLF_NFe_PROPRIO (NR_FISCAL, NR_DF, DT_EM, SIT_REG) VALUES (900, 4567, '2020-03-06', 'E')");
        // Pending items: four live, one deleted.
        const char *itens[] = {
            "(1, 100, 1, 1, NULL, 1, 500, 123, '2020-03-02', 900, 10, 'E')",
            "(2, 101, 1, 1, NULL, 2, 550, 124, '2020-02-15', NULL, 11, 'E')",
            "(3, 102, 1, 2, 2, 1, 500, NULL, NULL, NULL, 12, 'E')",
            "(4, 100, NULL, NULL, NULL, 1, 980, NULL, '2020-01-05', NULL, 13, 'E')",
            "(5, 100, 1, 1, NULL, 1, 500, NULL, NULL, NULL, 14, 'X')",
        };
        for (const char *i : itens)
            sql(QStringLiteral("INSERT INTO fiscal_lfrelretorno (IDRNF, NR_OS, IDtRS, CRS, CMZ, CODPROD, SPS, NR_NFE, "
                               "DT_NFE, NR_FISCAL, RMR, SIT_REG) VALUES ") +
                QLatin1String(i));
    }
    void TearDown() override {
        setImpressoraAtual(nullptr);
        setListaImpressoras(nullptr);
        setContextoPainel(nullptr);
        BancoTeste::TearDown();
    }
    // The lines of the printed pages, page 1 first.
    QStringList paginas() const {
        QStringList l;
        int ultimaPagina = 0;
        for (const auto &i : impressora->itens) ultimaPagina = std::max(ultimaPagina, i.pagina);
        for (int pg = 1; pg <= ultimaPagina; ++pg) {
            int ultima = 0;
            for (const auto &i : impressora->itens)
                if (i.pagina == pg) ultima = std::max(ultima, i.linha());
            for (int n = 1; n <= ultima; ++n) l << impressora->linhaImpressa(pg, n).trimmed();
        }
        return l;
    }
    ImpressoraGravadora *impressora = nullptr;
};

}  // namespace korv::teste
