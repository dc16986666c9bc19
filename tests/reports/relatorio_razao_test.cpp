// The register listing: the register of every report code, the name search,
// the address cascade, the period, entity and order, and print and export.
#include "core/banco.h"
#include "core/busca_nomes.h"
#include "core/entidades.h"
#include "ui/painel_pesquisa.h"
#include "core/exportar_grid_leitor.h"
#include "platform/area_trabalho.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "relatorios_fixture.h"
#include "reports/common/tela_relatorio_dados.h"
#include "reports/relatorio_razao.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

class Listagem : public RelatoriosTeste {
protected:
    void SetUp() override {
        RelatoriosTeste::SetUp();
        if (IsSkipped()) return;
        sql("DELETE FROM ZTR_UF WHERE cUF IN (90, 91)");
        sql("INSERT INTO ZTR_UF (cUF, UF, ESTADO, SIT_REG) VALUES (90, 'ZZ', 'TERRA NOVA', 'E')");
        sql("INSERT INTO ZTR_UF (cUF, UF, ESTADO, SIT_REG) VALUES (91, 'YY', 'MAR AZUL', 'E')");
        // Two cities of one name in two states, each with a district of one name.
        sql("INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (9101, 'CENTRO', 91, 'E')");
        sql("INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (9001, 'CENTRO', 90, 'E')");
        sql("INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, SIT_REG) VALUES (9102, 'VILA', 9101, 'E')");
        sql("INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, SIT_REG) VALUES (9002, 'VILA', 9001, 'E')");
        sql("INSERT INTO ZTR_CEP (IDcep, CEP, ENDERECO, cBAIRRO, SIT_REG) VALUES (9001, '11111-000', 'RUA A', 9002, 'E')");
        sql("INSERT INTO ZTR_CEP (IDcep, CEP, ENDERECO, cBAIRRO, SIT_REG) VALUES (9101, '22222-000', 'RUA B', 9102, 'E')");
        sql("UPDATE SIS_RS_CLIENTE SET IDcep = 9001, NUMERO = '10', CLASSE = 'J', CNPJ = '11.111.111/0001-11', "
            "IE = 'ISENTO', DT_EM = '2020-02-10', DT_ATUA = '2020-03-01' WHERE CRS = 1");
        sql("UPDATE SIS_RS_CLIENTE SET IDcep = 9101, NUMERO = '5', COMPLEMENTO = 'FUNDOS', CLASSE = 'F', "
            "CPF = '111.111.111-11', RG = '12345', DT_EM = '2020-03-05' WHERE CRS = 2");
        sql("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES (3, 'D''AVILA ME', 1, 1, 'E')");
        sql("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES (4, 'APAGADO', 1, 1, 'X')");
        // The head office's branch selector closes at once.
        dlg->aoAbrir("SIS_SUBFRMFILIAL", [](QDialog *) { return 0; });
    }
    void TearDown() override {
        fecharTela<SIS_FRMRELATORIO_CADASTRO_RAZAO>();
        RelatoriosTeste::TearDown();
    }
    SIS_FRMRELATORIO_CADASTRO_RAZAO &relatorio(int crel) {
        fecharTela<SIS_FRMRELATORIO_CADASTRO_RAZAO>();
        auto &t = tela<SIS_FRMRELATORIO_CADASTRO_RAZAO>();
        t.show();
        escolher(t.CMBSEL, u"LRS-LISTAGEM DO CADASTRO DE RAZAO SOCIAL"_s);
        escolher(t.CMBOPCAO, u"%1-CADASTRO %2"_s.arg(crel).arg(tipoDoRelatorio(QString::number(crel))));
        return t;
    }
    static QStringList codigos(SIS_FRMRELATORIO_CADASTRO_RAZAO &t) {
        QStringList l;
        for (int r = 1; r < t.GRIDDADOS->Rows(); ++r) l << t.GRIDDADOS->TextMatrix(r, 0);
        return l;
    }
    QStringList pesquisar(SIS_FRMRELATORIO_CADASTRO_RAZAO &t) {
        dlg->limpar();
        t.BTPESQUISAR_Click();
        return t.TABGERAL->TabVisible(2) ? codigos(t) : QStringList();
    }
};

// The screen through its modes: what opening shows, the report mode's
// search tab, the two views and their lists, a second report, a code
// outside the kind table, the report key and the cancel.
TEST_P(Listagem, ModesViewsAndReportKeyOfTheListingScreen) {
    fecharTela<SIS_FRMRELATORIO_CADASTRO_RAZAO>();
    auto &a = tela<SIS_FRMRELATORIO_CADASTRO_RAZAO>();
    a.show();
    EXPECT_EQ(a.windowTitle(), u"RELATORIOS CADASTRO RAZÃO"_s);
    EXPECT_EQ(TELA_ATUAL, u"RELATORIO CADRAZAO"_s);
    EXPECT_EQ(a.LBLFORMULARIO, u"RELATORIO CADRAZAO"_s);
    EXPECT_EQ(a.LBLCFS, u"710"_s);
    EXPECT_EQ(a.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_TRUE(a.BtSair->isVisible() && a.BTAJUDA->isVisible());
    for (QPushButton *b : {a.BTCANCELAR, a.BTPESQUISAR, a.BtImp, a.BTEXCEL})
        EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
    EXPECT_EQ(a.LBLAJUDA->text(), u"RELATORIO CADASTRO RAZAO - SELECIONE UMA DAS OPÇOES DE RELATORIO"_s);
    EXPECT_TRUE(a.FRADADOS->isVisible());
    QStringList dados;
    for (const QLabel *l : a.FRADADOS->findChildren<QLabel *>()) dados << l->text();
    EXPECT_EQ(dados, (QStringList{u"RELATORIOS CADASTRO RAZAO SOCIAL"_s,
                                  u"1-PERMITE CONSULTAR O CADASTRO DE RAZAO SOCIAL E OBTER RELATORIOS PARA CONSULTA"_s,
                                  u"2-POR UF -ESTADO"_s, u"3-POR CIDADE"_s, u"4-BAIRRO"_s, u"5-POR REGIAO"_s,
                                  u"6-POR USUARIO QUE CADASTROU"_s}));
    EXPECT_FALSE(a.CMBOPCAO->isVisible());
    EXPECT_FALSE(a.TABGERAL->isVisible());
    escolher(a.CMBSEL, u"LRS-LISTAGEM DO CADASTRO DE RAZAO SOCIAL"_s);
    EXPECT_EQ(a.LBLPROCESSO, u"INFORMAR"_s);
    EXPECT_EQ(a.LBLAJUDA->text(), u"SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS"_s);
    EXPECT_TRUE(a.CMBOPCAO->isVisible() && a.BTCANCELAR->isVisible() && !a.BTPESQUISAR->isVisible());
    EXPECT_EQ(a.CMBOPCAO->count(), 28);

    auto &t = relatorio(201);
    EXPECT_EQ(t.LBLPROCESSO, u"RELATORIO"_s);
    EXPECT_EQ(t.LBLcREL, u"201"_s);
    EXPECT_EQ(t.LBLAJUDA->text(), u"SELECIONE OS PARAMETROS DE PESQUISA E TECLE PESQUISAR"_s);
    EXPECT_TRUE(t.BtSair->isVisible() && t.BTCANCELAR->isVisible() && t.BTPESQUISAR->isVisible());
    EXPECT_TRUE(t.TABGERAL->TabVisible(0));
    EXPECT_FALSE(t.TABGERAL->TabVisible(1) || t.TABGERAL->TabVisible(2));
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    EXPECT_TRUE(t.OPTANALITICO->isChecked() && !t.OPTSINTETICO->isChecked());
    EXPECT_EQ(t.FRAGRID->title(), u"GRID DIRETO -DIGITE  DADOS -TECLE ENTER"_s);
    EXPECT_TRUE(t.OPTQQPARTE->isChecked());
    EXPECT_EQ(t.OPTQQPARTE->text(), u"Q.Q PARTE"_s);
    EXPECT_EQ(t.OPTCOMECA->text(), u"COMEÇO"_s);
    EXPECT_EQ(t.OPTFIM->text(), u"FIM"_s);
    const QStringList grupos{t.CHKAGRP_UF->text(),     t.CHKAGRP_RAZAO->text(),  t.CHKAGRP_CIDADE->text(),
                             t.CHKAGRP_STATUS->text(), t.CHKAGRP_BAIRRO->text(), t.CHKAGRP_REGIAO->text()};
    EXPECT_EQ(grupos, (QStringList{"UF", u"RAZÃO SOCIAL"_s, "CIDADE", "STATUS DO PROCESSO KORVANDE", "BAIRRO", "REGIAO"}));
    EXPECT_EQ(t.CMBGRID->currentText(), u"NORMAL"_s);
    EXPECT_EQ(t.CMBRELATORIO->currentText(), u"PADRÃO"_s);
    EXPECT_EQ(itens(t.CMBORDENAR), (QStringList{u"RAZÃO SOCIAL"_s, "UF", "CIDADE", "BAIRRO"}));
    EXPECT_GE(t.CMBESTADO_CST->findText(u"TERRA NOVA"_s), 0);
    EXPECT_TRUE(t.CMBCIDADE_CST->isVisible() && !t.CMBCIDADE_CST->isEnabled());
    EXPECT_TRUE(t.CMBBAIRRO_CST->isVisible() && !t.CMBBAIRRO_CST->isEnabled());
    // Enter in the name box runs nothing.
    QTest::keyClicks(t.TXTPESQUISA, "ALFA");
    QTest::keyClick(t.TXTPESQUISA, Qt::Key_Return);
    EXPECT_FALSE(t.TABGERAL->TabVisible(2));
    // The synthetic view adds its page and keeps the lists; the analytic one
    // removes it and lays the four lists out again.
    escolher(t.CMBORDENAR, u"UF"_s);
    escolher(t.CMBFILTRO, u"ATUALIZAÇÃO"_s);
    QTest::mouseClick(t.OPTSINTETICO, Qt::LeftButton);
    EXPECT_TRUE(t.TABGERAL->TabVisible(1) && !t.FRAAGRUPAMENTO->isHidden());
    EXPECT_EQ(t.CMBORDENAR->currentText(), u"UF"_s);
    EXPECT_EQ(t.CMBFILTRO->currentText(), u"ATUALIZAÇÃO"_s);
    QTest::mouseClick(t.OPTANALITICO, Qt::LeftButton);
    EXPECT_FALSE(t.TABGERAL->TabVisible(1));
    EXPECT_TRUE(t.FRAAGRUPAMENTO->isHidden());
    EXPECT_EQ(t.CMBORDENAR->currentText(), u"RAZÃO SOCIAL"_s);
    EXPECT_EQ(t.CMBFILTRO->currentText(), u"EMISSÃO"_s);
    // The report key: the entity only, whatever the grouping boxes.
    t.IDENTIFICAR_RELATORIO();
    EXPECT_EQ(t.CHAVE_RELATORIO, u"GERAL"_s);
    t.CHKAGRP_STATUS->setChecked(true);
    t.LBLCRS = u"1"_s;
    t.IDENTIFICAR_RELATORIO();
    EXPECT_EQ(t.CHAVE_RELATORIO, u"+RAZAO"_s);
    QTest::mouseClick(t.OPTSINTETICO, Qt::LeftButton);
    t.IDENTIFICAR_RELATORIO();
    EXPECT_EQ(t.CHAVE_RELATORIO, u"+RAZAO"_s);
    t.LBLCRS.clear();
    // The synthetic view with a grouping box ticked lists the same rows as
    // the analytic one.
    t.TXTPESQUISA->clear();
    const QStringList sintetico = pesquisar(t);
    EXPECT_EQ(t.GRIDDADOS->Cols(), 11);
    QTest::mouseClick(t.OPTANALITICO, Qt::LeftButton);
    EXPECT_EQ(pesquisar(t), sintetico);
    EXPECT_EQ(sintetico, (QStringList{"1", "2", "3"}));
    t.TXTPESQUISA->setText(u"ALFA"_s);
    t.CHKAGRP_STATUS->setChecked(false);
    // A second report: its kind, the name text kept, the analytic view back.
    QTest::mouseClick(t.OPTSINTETICO, Qt::LeftButton);
    escolher(t.CMBOPCAO, u"229-CADASTRO CLIEXPORTA"_s);
    EXPECT_EQ(itens(t.CMBTIPORAZAO), QStringList{u"CLIEXPORTA"_s});
    EXPECT_EQ(t.TXTPESQUISA->text(), u"ALFA"_s);
    EXPECT_TRUE(t.OPTANALITICO->isChecked());
    EXPECT_FALSE(t.CMBCIDADE_CST->isEnabled());
    // A code outside the table: no kind, the states still listed.
    t.LBLcREL = u"202"_s;
    t.INICIAR_TELA();
    EXPECT_EQ(t.CMBTIPORAZAO->count(), 0);
    EXPECT_TRUE(t.CMBTIPORAZAO->currentText().isEmpty());
    EXPECT_GE(t.CMBESTADO_CST->findText(u"TERRA NOVA"_s), 0);
    // Help does nothing; cancel goes back to the start.
    dlg->limpar();
    QTest::mouseClick(t.BTAJUDA, Qt::LeftButton);
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(t.LBLPROCESSO, u"RELATORIO"_s);
    QTest::mouseClick(t.BTCANCELAR, Qt::LeftButton);
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_TRUE(t.CMBTIPORAZAO->currentText().isEmpty() && t.CMBRAZAOSOCIAL->currentText().isEmpty());
    EXPECT_EQ(itens(t.CMBSEL), QStringList{u"LRS-LISTAGEM DO CADASTRO DE RAZAO SOCIAL"_s});
}

TEST_P(Listagem, EachReportCodeListsTheTableOfItsKindOrIsRefusedBeforeAnyStatement) {
    auto &t = relatorio(201);
    EXPECT_EQ(itens(t.CMBTIPORAZAO), QStringList{u"CLIENTE"_s});
    EXPECT_EQ(t.LBLIDtRS, u"1"_s);
    EXPECT_EQ(t.CMBORDENAR->currentText(), u"RAZÃO SOCIAL"_s);
    EXPECT_EQ(itens(t.CMBFILTRO), (QStringList{u"EMISSÃO"_s, u"ATUALIZAÇÃO"_s}));
    EXPECT_TRUE(t.BTPESQUISAR->isVisible());
    EXPECT_FALSE(t.TABGERAL->TabVisible(1));
    EXPECT_FALSE(t.CMBCIDADE_CST->isEnabled());
    // Every code of the kind table, the missing 202 and one past the end.
    for (int crel = 201; crel <= 230; ++crel) {
        t.LBLcREL = QString::number(crel);
        const QString tipo = tipoDoRelatorio(t.LBLcREL);
        const EntidadeTipo *e = entidadePorTipo(tipo);
        TEXTO_SQL.clear();
        dlg->limpar();
        const quint64 antes = comandosExecutados();
        t.CARREGAR_GRIDDADOS();
        if (!e) {
            EXPECT_TRUE(crel == 202 || crel == 229 || crel == 230) << crel;
            EXPECT_EQ(comandosExecutados(), antes) << crel;
            EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"_s}) << crel;
            continue;
        }
        EXPECT_TRUE(TEXTO_SQL.contains(u" FROM %1 A "_s.arg(e->tabela))) << crel << " " << TEXTO_SQL.toStdString();
        EXPECT_EQ(t.TABGERAL->TabVisible(2), crel == 201) << crel;
    }
    EXPECT_EQ(entidadePorTipo(u"BANCO"_s)->tabela, u"sis_rs_instituicao_financeira"_s);
    EXPECT_EQ(entidadePorTipo(u"FORESTRANGEIRO"_s)->idtRS, 28);
}

// The listing's cells and counters at their edges: a null number leaves the
// address empty, a null state name the state; a search that finds nothing
// says so under "ATENÇÃO" and withdraws the result; the synthetic view's
// total label keeps its caption over later analytic searches.
TEST_P(Listagem, EmptyCellsNothingFoundAndTheTotalLabel) {
    sql("UPDATE SIS_RS_CLIENTE SET NUMERO = NULL WHERE CRS = 1");
    sql("UPDATE ZTR_UF SET ESTADO = NULL WHERE cUF = 91");
    auto &t = relatorio(201);
    EXPECT_EQ(pesquisar(t), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 7), QString());
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), u"ZZ-TERRA NOVA"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(2, 3), QString());
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(2, 4), u"CENTRO"_s);
    EXPECT_EQ(t.GRIDDADOS->Rows(), 4);
    EXPECT_EQ(t.TABGERAL->Tab(), 2);

    QTest::mouseClick(t.OPTSINTETICO, Qt::LeftButton);
    t.CHKAGRP_STATUS->setChecked(true);
    EXPECT_EQ(pesquisar(t).size(), 3);
    EXPECT_TRUE(t.LBLQTDE_REG->isVisible());
    EXPECT_TRUE(t.LBLQTDE_REG->text().startsWith(u"Qtde Total de Registros >> "_s)) << t.LBLQTDE_REG->text().toStdString();
    QTest::mouseClick(t.OPTANALITICO, Qt::LeftButton);
    const QString total = t.LBLQTDE_REG->text();
    EXPECT_EQ(pesquisar(t).size(), 3);
    EXPECT_TRUE(t.LBLQTDE_REG->isVisible());
    EXPECT_EQ(t.LBLQTDE_REG->text(), total);

    t.TXTPESQUISA->setText(u"NINGUEM"_s);
    EXPECT_EQ(pesquisar(t), QStringList());
    ASSERT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"_s});
    EXPECT_EQ(dlg->ultima()->titulo, u"ATENÇÃO"_s);
    EXPECT_EQ(dlg->ultima()->icone, Icone::Exclamacao);
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(t.GRIDDADOS->Cols(), 11);
    for (QWidget *w : {static_cast<QWidget *>(t.BtImp), static_cast<QWidget *>(t.BTEXCEL),
                       static_cast<QWidget *>(t.LBLITENSELECIONADOS), static_cast<QWidget *>(t.LBLQTDE_REG),
                       static_cast<QWidget *>(t.FRARESULTADO), static_cast<QWidget *>(t.GRIDDADOS)})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(t.TABGERAL->TabVisible(2));
}

TEST_P(Listagem, NameSearchModesKeepTheirWildcardsAndTakeAnApostropheAsText) {
    auto &t = relatorio(201);
    EXPECT_EQ(pesquisar(t), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), u"ZZ-TERRA NOVA"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 7), u"RUA A 10"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 8), u"11.111.111/0001-11"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 9), u"ISENTO"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(2, 7), u"RUA B 5 FUNDOS"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(2, 8), u"111.111.111-11"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(2, 9), u"12345"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(3, 3), QString());
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(3, 8), QString());
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), u"Foram selecionados >> 3 Items"_s);
    // The total label is hidden from the start; only the synthetic view shows it.
    EXPECT_TRUE(t.LBLITENSELECIONADOS->isVisible());
    EXPECT_FALSE(t.LBLQTDE_REG->isVisible());
    const struct {
        QRadioButton *opcao;
        const char *texto;
        QStringList esperados;
    } casos[] = {
        {t.OPTQQPARTE, "LT", {"1"}},     {t.OPTCOMECA, "BE", {"2"}},   {t.OPTCOMECA, "SA", {}},
        {t.OPTFIM, "SA", {"2"}},         {t.OPTQQPARTE, "D'A", {"3"}}, {t.OPTQQPARTE, "V_L", {"3"}},
        {t.OPTQQPARTE, "ALFA%", {"1"}},
    };
    for (const auto &c : casos) {
        c.opcao->setChecked(true);
        t.TXTPESQUISA->setText(QString::fromUtf8(c.texto));
        EXPECT_EQ(pesquisar(t), c.esperados) << c.texto;
    }
}

// A name typed with a pasted control character (a NUL, a tab, a line
// break, an escape, DEL, a C1 control, CHAR(1)) lists what the name lists
// without it, in every mode and every listing: each engine's full-text
// parser stopped at a NUL and the program ended.
TEST_P(Listagem, ControlCharactersOfTheNameCountAsNeverTyped) {
    const QChar controles[] = {QChar(0), QChar(u'\t'), QChar(u'\n'), QChar(0x1b), QChar(0x7f), QChar(0x85), QChar(1)};
    for (const int crel : {201, 203, 204, 205}) {
        auto &t = relatorio(crel);
        const struct {
            QRadioButton *opcao;
            QString texto;
        } casos[] = {{t.OPTQQPARTE, u"LFA"_s}, {t.OPTCOMECA, u"ALF"_s}, {t.OPTFIM, u"LTDA"_s}, {t.OPTQQPARTE, u"D'AV"_s}};
        for (const auto &c : casos) {
            c.opcao->setChecked(true);
            t.TXTPESQUISA->setText(c.texto);
            const QStringList esperados = pesquisar(t);
            if (crel == 201) EXPECT_FALSE(esperados.isEmpty()) << c.texto.toStdString();
            for (const QChar ch : controles)
                for (const qsizetype onde : {qsizetype(0), c.texto.size() / 2, c.texto.size()}) {
                    QString texto = c.texto;
                    texto.insert(onde, ch);
                    SCOPED_TRACE(u"%1 %2 U+%3 em %4"_s.arg(crel).arg(c.texto).arg(int(ch.unicode()), 4, 16, QLatin1Char('0')).arg(qlonglong(onde)).toStdString());
                    t.TXTPESQUISA->setText(texto);
                    QStringList achados;
                    EXPECT_NO_THROW(achados = pesquisar(t));
                    EXPECT_EQ(achados, esperados);
                    for (const QString &m : dlg->textos()) EXPECT_FALSE(m.contains(u"ERRO"_s)) << m.toStdString();
                }
        }
    }
}

TEST_P(Listagem, AddressCascadeLooksACityUpWithinItsStateAndClears) {
    auto &t = relatorio(201);
    escolher(t.CMBESTADO_CST, u"TERRA NOVA"_s);
    EXPECT_EQ(t.LBLCUF, u"90"_s);
    EXPECT_EQ(t.LBLUF, u"ZZ"_s);
    EXPECT_EQ(itens(t.CMBCIDADE_CST), QStringList{u"CENTRO"_s});
    EXPECT_TRUE(t.CMBCIDADE_CST->isEnabled());
    escolher(t.CMBCIDADE_CST, u"CENTRO"_s);
    EXPECT_EQ(t.LBLCMUN, u"9001"_s);
    EXPECT_EQ(itens(t.CMBBAIRRO_CST), QStringList{u"VILA"_s});
    escolher(t.CMBBAIRRO_CST, u"VILA"_s);
    EXPECT_EQ(t.LBLcBAIRRO, u"9002"_s);
    EXPECT_EQ(pesquisar(t), QStringList{"1"});
    // Another state empties the lower codes.
    escolher(t.CMBESTADO_CST, u"MAR AZUL"_s);
    EXPECT_TRUE(t.LBLCMUN.isEmpty() && t.LBLcBAIRRO.isEmpty());
    EXPECT_FALSE(t.TABGERAL->TabVisible(2));
    EXPECT_EQ(pesquisar(t), QStringList{"2"});
    QTest::mouseClick(t.BTLIMPARPESQUISA, Qt::LeftButton);
    EXPECT_TRUE(t.LBLCUF.isEmpty() && t.LBLCMUN.isEmpty() && t.LBLcBAIRRO.isEmpty() && t.LBLCLG.isEmpty());
    EXPECT_EQ(t.CMBLOGRADOURO_CST->currentText(), u"TODOS"_s);
    EXPECT_FALSE(t.CMBCIDADE_CST->isEnabled());
    // No state, city or district stays chosen in its list: a first Down
    // arrow in the state box picks the first state.
    for (QComboBox *c : {t.CMBESTADO_CST, t.CMBCIDADE_CST, t.CMBBAIRRO_CST}) {
        EXPECT_TRUE(c->currentText().isEmpty()) << c->objectName().toStdString();
        EXPECT_EQ(c->currentIndex(), -1) << c->objectName().toStdString();
    }
    t.CMBESTADO_CST->setFocus();
    QTest::keyClick(t.CMBESTADO_CST, Qt::Key_Down);
    EXPECT_EQ(t.CMBESTADO_CST->currentText(), t.CMBESTADO_CST->itemText(0));
    EXPECT_EQ(t.LBLCUF, u"91"_s) << "the first state, MAR AZUL, chosen";
    // A new report choice starts without an address.
    escolher(t.CMBESTADO_CST, u"TERRA NOVA"_s);
    escolher(t.CMBOPCAO, u"201-CADASTRO CLIENTE"_s);
    EXPECT_TRUE(t.LBLCUF.isEmpty());
    EXPECT_EQ(pesquisar(t).size(), 3);
}

// The city and district look-ups take the first row the database returns
// for the name within its state or city: they ask for no order.
TEST_P(Listagem, TheCityAndDistrictLookUpsAskForNoOrder) {
    auto &t = relatorio(201);
    escolher(t.CMBESTADO_CST, u"TERRA NOVA"_s);
    EXPECT_EQ(textoValor(codigoDaCidade(db(), u"CENTRO"_s, 90)), u"9001"_s);
    EXPECT_FALSE(TEXTO_SQL.contains(u"ORDER BY"_s, Qt::CaseInsensitive)) << TEXTO_SQL.toStdString();
    escolher(t.CMBCIDADE_CST, u"CENTRO"_s);
    escolher(t.CMBBAIRRO_CST, u"VILA"_s);
    EXPECT_EQ(t.LBLcBAIRRO, u"9002"_s);
    EXPECT_FALSE(TEXTO_SQL.contains(u"ORDER BY"_s, Qt::CaseInsensitive)) << TEXTO_SQL.toStdString();
}

// A state chosen again empties the city code but leaves the district list
// of the last city chosen on offer: a district picked from it gives its own
// code, and the search lists that district's registers.
TEST_P(Listagem, ADistrictPickedAfterTheStateTakesTheCodeOfTheListedCitysDistrict) {
    auto &t = relatorio(201);
    escolher(t.CMBESTADO_CST, u"TERRA NOVA"_s);
    escolher(t.CMBCIDADE_CST, u"CENTRO"_s);
    escolher(t.CMBESTADO_CST, u"TERRA NOVA"_s);
    ASSERT_TRUE(t.LBLCMUN.isEmpty());
    ASSERT_EQ(itens(t.CMBBAIRRO_CST), QStringList{u"VILA"_s});
    escolher(t.CMBBAIRRO_CST, u"VILA"_s);
    EXPECT_EQ(t.LBLcBAIRRO, u"9002"_s);
    EXPECT_EQ(pesquisar(t), QStringList{"1"});
    // From the other state's list, the other state's district.
    escolher(t.CMBESTADO_CST, u"MAR AZUL"_s);
    escolher(t.CMBCIDADE_CST, u"CENTRO"_s);
    escolher(t.CMBESTADO_CST, u"TERRA NOVA"_s);
    escolher(t.CMBBAIRRO_CST, u"VILA"_s);
    EXPECT_EQ(t.LBLcBAIRRO, u"9102"_s);
    EXPECT_EQ(pesquisar(t), QStringList());
}

// What each address choice leaves of an earlier result, and the codes that
// the street kind and a name not found give the search.
TEST_P(Listagem, AddressChoicesKeepOrDropTheResultAndFilterOnTheirCodes) {
    sql("UPDATE ZTR_CEP SET CLG = 2 WHERE IDcep = 9001");
    auto &t = relatorio(201);
    escolher(t.CMBESTADO_CST, u"TERRA NOVA"_s);
    escolher(t.CMBCIDADE_CST, u"CENTRO"_s);
    ASSERT_EQ(pesquisar(t), QStringList{"1"});
    ASSERT_TRUE(t.BtImp->isVisible());
    // A district shows the search again and leaves the result to print.
    escolher(t.CMBBAIRRO_CST, u"VILA"_s);
    EXPECT_TRUE(t.BTPESQUISAR->isVisible());
    EXPECT_TRUE(t.BtImp->isVisible() && t.BTEXCEL->isVisible());
    EXPECT_TRUE(t.TABGERAL->TabVisible(2));
    // The street kind (its list is given by no routine) writes its code
    // and nothing else.
    ASSERT_EQ(pesquisar(t), QStringList{"1"});
    t.CMBLOGRADOURO_CST->setEditText(u"AVENIDA"_s);
    t.CMBLOGRADOURO_CST_Click();
    EXPECT_EQ(t.LBLCLG, u"2"_s);
    EXPECT_TRUE(t.BtImp->isVisible());
    EXPECT_EQ(pesquisar(t), QStringList{"1"});
    t.CMBLOGRADOURO_CST->setEditText(u"SEM ESSE NOME"_s);
    t.CMBLOGRADOURO_CST_Click();
    EXPECT_EQ(t.LBLCLG, u"0"_s);
    EXPECT_EQ(pesquisar(t), QStringList());
    // A city no row carries: code 0, no district to offer, nothing listed;
    // the street kind stays as chosen.
    t.CMBLOGRADOURO_CST->setEditText(u"AVENIDA"_s);
    t.CMBLOGRADOURO_CST_Click();
    ASSERT_EQ(pesquisar(t), QStringList{"1"});
    t.CMBCIDADE_CST->setEditText(u"NENHUMA"_s);
    t.CMBCIDADE_CST_Click();
    EXPECT_EQ(t.LBLCMUN, u"0"_s);
    EXPECT_TRUE(t.LBLcBAIRRO.isEmpty());
    EXPECT_EQ(t.LBLCLG, u"2"_s);
    EXPECT_EQ(t.CMBBAIRRO_CST->count(), 0);
    EXPECT_FALSE(t.BtImp->isVisible() || t.BTEXCEL->isVisible() || t.TABGERAL->TabVisible(2));
    EXPECT_EQ(pesquisar(t), QStringList());
}

// The entity grouping box leaving the focus: only an empty register key
// means none is chosen, and the warning comes each time, ticked or not.
TEST_P(Listagem, TheEntityGroupingBoxWarnsEachTimeARegisterIsChosen) {
    auto &t = relatorio(201);
    QTest::mouseClick(t.OPTSINTETICO, Qt::LeftButton);
    const QString aviso = u"Não Tem Sentido ,Realizar a Busca SINTETIZADA ,ao Selecionar Esta Opção"_s;
    const struct {
        const char *crs;
        bool marcado;
        bool avisa;
    } casos[] = {
        {"", true, false}, {"", false, false}, {" ", true, true}, {"2", false, true}, {"2", true, true}, {"2", false, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string("[") + c.crs + "] " + (c.marcado ? "ticked" : "clear"));
        t.LBLCRS = QString::fromLatin1(c.crs);
        t.CHKAGRP_RAZAO->setChecked(c.marcado);
        dlg->limpar();
        QFocusEvent saida(QEvent::FocusOut);
        QCoreApplication::sendEvent(t.CHKAGRP_RAZAO, &saida);
        EXPECT_EQ(dlg->textos(), c.avisa ? QStringList{aviso} : QStringList());
        EXPECT_EQ(t.CHKAGRP_RAZAO->isChecked(), c.marcado && !c.avisa);
        EXPECT_TRUE(t.OPTSINTETICO->isChecked());
        EXPECT_FALSE(t.CHKAGRP_RAZAO->isHidden());
    }
    // Another window or a popup taking the focus is no leaving of the box.
    for (const Qt::FocusReason motivo : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        t.LBLCRS = u"2"_s;
        t.CHKAGRP_RAZAO->setChecked(true);
        dlg->limpar();
        QFocusEvent saida(QEvent::FocusOut, motivo);
        QCoreApplication::sendEvent(t.CHKAGRP_RAZAO, &saida);
        EXPECT_TRUE(dlg->textos().isEmpty()) << motivo;
        EXPECT_TRUE(t.CHKAGRP_RAZAO->isChecked()) << motivo;
    }
}

TEST_P(Listagem, PeriodEntityAndOrderAreApplied) {
    auto &t = relatorio(201);
    escolher(t.CMBORDENAR, u"UF"_s);
    EXPECT_EQ(pesquisar(t), (QStringList{"3", "2", "1"}));  // no state, YY, ZZ
    escolher(t.CMBDATA, u"MES/ANO"_s);
    QTest::keyClicks(t.MSKDATA, "032020");
    EXPECT_EQ(pesquisar(t), QStringList{"2"});  // registered in March
    escolher(t.CMBFILTRO, u"ATUALIZAÇÃO"_s);
    escolher(t.CMBDATA, u"MES/ANO"_s);
    QTest::keyClicks(t.MSKDATA, "032020");
    EXPECT_EQ(pesquisar(t), QStringList{"1"});  // updated in March
    // A new basis drops the period kind.
    escolher(t.CMBFILTRO, u"EMISSÃO"_s);
    escolher(t.CMBRAZAOSOCIAL, u"BETA SA"_s);
    EXPECT_EQ(t.LBLCRS, u"2"_s);
    EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), u"BETA SA"_s);
    EXPECT_EQ(pesquisar(t), QStringList{"2"});
    // The grouping by entity makes no sense with one entity chosen.
    dlg->limpar();
    t.CHKAGRP_RAZAO_LostFocus();
    EXPECT_EQ(dlg->textos(), QStringList{u"Não Tem Sentido ,Realizar a Busca SINTETIZADA ,ao Selecionar Esta Opção"_s});
    t.LBLRAZAOSOCIAL_Click();
    EXPECT_TRUE(t.LBLCRS.isEmpty());
    EXPECT_EQ(pesquisar(t).size(), 3);
}

TEST_P(Listagem, PrintsTheListingColumnsAndExportsElevenColumns) {
    auto &t = relatorio(201);
    pesquisar(t);
    QTest::mouseClick(t.BtImp, Qt::LeftButton);
    EXPECT_EQ(dlg->textos(), QStringList{u"Relatorios Impressos Com Sucesso !!!!"_s});
    const QString texto = paginas().join('\n');
    EXPECT_FALSE(texto.contains(u"RAZAO SOCIAL .:"_s));
    EXPECT_TRUE(texto.contains(u"Relatorio .: PADRÃO-GERAL - Ordenadas Por .: RAZÃO SOCIAL"_s));
    bool uf = false;
    for (const auto &i : impressora->itens)
        if (i.texto == u"ZZ"_s) uf = i.coluna() == 65;
    EXPECT_TRUE(uf);
    EXPECT_TRUE(texto.contains(u"0051-RDPDFISCALRSNF"_s));

    {
        const ExportacaoDeTeste exportacao(t.BTEXCEL);
        const QStringList &abertos = exportacao.abertos;
        ASSERT_EQ(abertos.size(), 1);
        LeitorXlsx x(abertos[0]);
        ASSERT_TRUE(x.ok);
        EXPECT_EQ(x.texto("B1"), u"RELATORIO DEREC"_s);
        EXPECT_EQ(x.texto("K3"), u"STATUS DO PROCESSO"_s);
        EXPECT_EQ(x.texto("B4"), u"ALFA LTDA"_s);
        EXPECT_EQ(x.maiorColuna, 11);
    }

    // The cuts of the columns, and a row without a name: no line, but its
    // place on the page (39 rows: the last one on page 2).
    QVector<QVector<QString>> linhas;
    for (int i = 1; i <= 39; ++i) {
        QVector<QString> l(11);
        l[0] = QString::number(i);
        l[1] = u"CLIENTE %1"_s.arg(i);
        linhas << l;
    }
    linhas[0][0] = u"123456789"_s;
    linhas[0][1] = QString(55, u'N');
    linhas[0][3] = u"MG-MINAS GERAIS"_s;
    linhas[1][1].clear();
    t.GRIDDADOS->setLinhas(linhas);
    impressora->itens.clear();
    dlg->limpar();
    t.BtImp_Click();
    EXPECT_EQ(dlg->textos(), QStringList{u"Relatorios Impressos Com Sucesso !!!!"_s});
    QStringList primeira;
    int pagina39 = 0;
    for (const auto &i : impressora->itens) {
        EXPECT_FALSE(i.texto == u"2"_s && i.coluna() == 1) << "the row without a name was printed";
        if (i.texto == u"CLIENTE 39"_s) pagina39 = i.pagina;
        if (i.texto == u"1234567"_s || i.texto == QString(40, u'N') || i.texto == u"MG"_s)
            primeira << u"%1@%2"_s.arg(i.texto.left(7)).arg(i.coluna());
    }
    EXPECT_EQ(primeira, (QStringList{"1234567@1", "NNNNNNN@7", "MG@65"}));
    EXPECT_EQ(pagina39, 2);
}

// The printed listing's head with an entity and a period chosen, its fonts,
// its footers, two copies each paged from 1, and the export button hidden
// after the export.
TEST_P(Listagem, PrintHeadFontsFootersAndCopies) {
    auto &t = relatorio(201);
    escolher(t.CMBRAZAOSOCIAL, u"BETA SA"_s);
    escolher(t.CMBDATA, u"PERIODO"_s);
    QTest::keyClicks(t.MSKDATAINICIO, "01012020");
    QTest::keyClicks(t.MSKDATAFIM, "31122020");
    escolher(t.CMBORDENAR, u"CIDADE"_s);
    ASSERT_EQ(pesquisar(t), QStringList{"2"});
    impressora->itens.clear();
    dlg->limpar();
    dlg->copias = 2;
    QTest::mouseClick(t.BtImp, Qt::LeftButton);
    EXPECT_EQ(dlg->textos(), QStringList{u"Relatorios Impressos Com Sucesso !!!!"_s});
    EXPECT_FALSE(t.BtImp->isVisible());
    const QStringList linhas = paginas();
    const QString texto = linhas.join('\n');
    EXPECT_EQ(impressora->documentos, 2);
    EXPECT_EQ(linhas.count(u"RAZAO SOCIAL .:BETA SA"_s), 1) << texto.toStdString();
    EXPECT_EQ(linhas.count(u"Filtro.: EMISSÃO Periodo-Inicio 01/01/2020 Fin 31/12/2020"_s), 1) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"LRS-LISTAGEM DO CADASTRO DE RAZAO SOCIAL    Relatorio .: PADRÃO-+RAZAO - Ordenadas Por .: CIDADE"_s))
        << texto.toStdString();
    // Fonts: the firm's line at 10, the asterisks and the report at 18 bold,
    // the entity at 14, the rest at 8, bold kept.
    const struct {
        QString texto;
        int pontos;
        bool negrito;
    } fontes[] = {{u"MUREN LTDA"_s, 10, false},
                  {QString(129, u'*'), 18, true},
                  {u"201-CADASTRO CLIENTE"_s, 18, true},
                  {u"RAZAO SOCIAL .:BETA SA"_s, 14, true},
                  {u"BETA SA"_s, 8, true}};
    for (const auto &f : fontes) {
        bool visto = false;
        for (const auto &i : impressora->itens)
            if (i.texto == f.texto && !visto) {
                visto = true;
                EXPECT_EQ(i.pontos, f.pontos) << f.texto.toStdString();
                EXPECT_EQ(i.negrito, f.negrito) << f.texto.toStdString();
            }
        EXPECT_TRUE(visto) << f.texto.toStdString();
    }
    // Each copy one page, closed by its footer with page 1.
    int rodapes = 0;
    for (const auto &i : impressora->itens) {
        if (i.texto == u"0051-RDPDFISCALRSNF"_s) ++rodapes;
        EXPECT_EQ(i.pagina, 1) << i.texto.toStdString();
        EXPECT_NE(i.texto, u"REIMPRESSÃO"_s);
    }
    EXPECT_EQ(rodapes, 2);
    for (const QString &l : linhas.filter(u"0051-RDPDFISCALRSNF"_s)) {
        EXPECT_TRUE(l.contains(u"Versão.:1.01"_s)) << l.toStdString();
        EXPECT_TRUE(l.endsWith(u"Pág .: 1"_s)) << l.toStdString();
    }
    // No period kind: no period line.
    escolher(t.CMBFILTRO, u"EMISSÃO"_s);
    ASSERT_EQ(pesquisar(t), QStringList{"2"});
    impressora->itens.clear();
    dlg->copias = 1;
    QTest::mouseClick(t.BtImp, Qt::LeftButton);
    EXPECT_TRUE(paginas().filter(u"Filtro.:"_s).isEmpty());
    {
        const ExportacaoDeTeste exportacao(t.BTEXCEL);
        EXPECT_EQ(exportacao.abertos.size(), 1);
    }
    EXPECT_FALSE(t.BTEXCEL->isVisible());
}

// The whole grid of each filter, with the name index and without it (the
// plain LIKE): the same rows, cells and order; case and accents folded.
TEST_P(Listagem, EveryFilterListsTheSameRowsWithAndWithoutTheNameIndex) {
    sql("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, IDcep, CLASSE, CNPJ, SIT_REG) "
        "VALUES (5, 'Construção Ágil Ltda', 1, 1, 9101, 'J', '22.222.222/0001-22', 'E')");
    sql("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES (6, 'CONSTRUCAO AGIL SA', 1, 1, 'E')");
    sql("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES (7, 'agil construções', 1, 1, 'E')");
    sql("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES (8, 'CONSTRUÇÃO APAGADA', 1, 1, 'X')");
    auto &t = relatorio(201);
    auto grade = [&] {
        dlg->limpar();
        t.BTPESQUISAR_Click();
        QStringList l;
        if (!t.TABGERAL->TabVisible(2)) return l;
        for (int r = 1; r < t.GRIDDADOS->Rows(); ++r) {
            QStringList celulas;
            for (int c = 0; c < t.GRIDDADOS->Cols(); ++c) celulas << t.GRIDDADOS->TextMatrix(r, c);
            l << celulas.join(u'|');
        }
        return l;
    };
    const struct {
        QRadioButton *opcao;
        const char *texto;
        const char *ordem;
        QStringList codigos;
    } casos[] = {
        {t.OPTQQPARTE, "construcao agil", "RAZÃO SOCIAL", {"5", "6"}},
        {t.OPTQQPARTE, "ÁGIL CONSTRU", "RAZÃO SOCIAL", {"7"}},
        {t.OPTQQPARTE, "CONSTRU", "RAZÃO SOCIAL", {"7", "5", "6"}},
        {t.OPTQQPARTE, "constru", "CIDADE", {"6", "7", "5"}},
        {t.OPTQQPARTE, "ões", "BAIRRO", {"7"}},
        {t.OPTQQPARTE, "AG_L%LTDA", "RAZÃO SOCIAL", {"5"}},
        {t.OPTQQPARTE, "LT", "RAZÃO SOCIAL", {"1", "5"}},
        {t.OPTQQPARTE, "", "UF", {"3", "6", "7", "2", "5", "1"}},
        {t.OPTFIM, "agil sa", "RAZÃO SOCIAL", {"6"}},
        {t.OPTFIM, "ltda", "RAZÃO SOCIAL", {"1", "5"}},
        {t.OPTCOMECA, "construc", "RAZÃO SOCIAL", {"5", "6"}},
        {t.OPTQQPARTE, "NADA ASSIM", "RAZÃO SOCIAL", {}},
    };
    for (const auto &c : casos) {
        c.opcao->setChecked(true);
        t.TXTPESQUISA->setText(QString::fromUtf8(c.texto));
        escolher(t.CMBORDENAR, QString::fromUtf8(c.ordem));
        usarIndiceTrigrama(true);
        const QStringList com = grade();
        usarIndiceTrigrama(false);
        const QStringList sem = grade();
        usarIndiceTrigrama(true);
        QStringList codigos;
        for (const QString &l : com) codigos << l.section(u'|', 0, 0);
        EXPECT_EQ(codigos, c.codigos) << c.texto;
        EXPECT_EQ(com, sem) << c.texto;
    }
    // Every cell of a row with an address, documents and status.
    t.OPTQQPARTE->setChecked(true);
    t.TXTPESQUISA->setText(u"ágil"_s);
    escolher(t.CMBORDENAR, u"RAZÃO SOCIAL"_s);
    const QStringList l = grade();
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[1], u"5|Construção Ágil Ltda||YY-MAR AZUL|CENTRO|VILA|22222-000||22.222.222/0001-22||"_s);
}

// The documents' columns follow the row's class: CPF and RG for a person
// ("F"), CNPJ and IE for another class, nothing for a class left empty,
// but for the registers whose records are all persons, which keep no class:
// their rows show the CPF and the RG, on the screen and in the workbook.
TEST_P(Listagem, DocumentosSeguemAClasseEPessoasSemClasseMostramCpfERg) {
    sql("INSERT INTO SIS_RS_FUNCIONARIO (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CPF, RG, SIT_REG) "
        "VALUES (9501, 'ANA FUNCIONARIA', 3, 1, '111.444.777-35', '12.345.678-9', 'E')");
    sql("INSERT INTO SIS_RS_FUNCIONARIO (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, IE, CPF, SIT_REG) "
        "VALUES (9502, 'BETO DE OUTRO PROGRAMA', 3, 1, 'J', '11.111.111/0001-11', 'ISENTO', '529.982.247-25', 'E')");
    sql("INSERT INTO SIS_RS_CONVIDADO (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CPF, SIT_REG) "
        "VALUES (9503, 'CAIO CONVIDADO', 13, 1, '529.982.247-25', 'E')");
    sql("INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CNPJ, CPF, SIT_REG) "
        "VALUES (9504, 'DORA SEM CLASSE', 4, 1, '22.222.222/0001-22', '111.444.777-35', 'E')");
    const struct {
        int crel;
        const char *crs, *documento, *segundo;
    } casos[] = {
        {201, "1", "11.111.111/0001-11", "ISENTO"}, {201, "2", "111.111.111-11", "12345"}, {201, "3", "", ""},
        {203, "9501", "111.444.777-35", "12.345.678-9"}, {203, "9502", "11.111.111/0001-11", "ISENTO"},
        {213, "9503", "529.982.247-25", ""},           {204, "9504", "", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.crs);
        auto &t = relatorio(c.crel);
        pesquisar(t);
        int linha = 0;
        for (int r = 1; r < t.GRIDDADOS->Rows(); ++r)
            if (t.GRIDDADOS->TextMatrix(r, 0) == QLatin1String(c.crs)) linha = r;
        ASSERT_GT(linha, 0);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(linha, 8), QString::fromUtf8(c.documento));
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(linha, 9), QString::fromUtf8(c.segundo));
    }
    auto &t = relatorio(203);
    pesquisar(t);
    const ExportacaoDeTeste exportacao(t.BTEXCEL);
    ASSERT_EQ(exportacao.abertos.size(), 1);
    LeitorXlsx x(exportacao.abertos[0]);
    ASSERT_TRUE(x.ok);
    QStringList documentos;
    for (int r = 4; r <= 5; ++r) documentos << x.texto(QStringLiteral("I%1").arg(r)) + u'/' + x.texto(QStringLiteral("J%1").arg(r));
    EXPECT_TRUE(documentos.contains(u"111.444.777-35/12.345.678-9"_s)) << documentos.join(u' ').toStdString();
    QTest::mouseClick(t.BtImp, Qt::LeftButton);
    const QString impresso = paginas().join('\n');
    EXPECT_TRUE(impresso.contains(u"111.444.777-35"_s) && impresso.contains(u"12.345.678-9"_s));
}

KORV_NOS_DOIS_MOTORES(Listagem);

}  // namespace
