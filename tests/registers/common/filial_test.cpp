#include "registers/common/filial_seletor.h"

#include "apoio_teste.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

class SeletorFilial : public BancoTeste {
protected:
    void SetUp() override {
        BancoTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Head office 20 with a live branch, a deleted one (still offered:
        // the selector reads rows whatever their state), and a branch of
        // another head office; a supplier head office with its branch.
        const QString c = "INSERT INTO SIS_RS_CLIENTE (CRS, CMZ, IDtRS, IDcRS, RAZAO_SOCIAL, NOME_FILIAL, CNPJ, SIT_REG) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?)";
        sql(c, {20, 20, 1, 3, "MATRIZ SA", QVariant(), "100", "E"});
        sql(c, {21, 20, 1, 4, "MATRIZ SA", "FILIAL NORTE", "101", "E"});
        sql(c, {22, 20, 1, 4, "MATRIZ SA", "FILIAL SUL", "102", "X"});
        sql(c, {23, 30, 1, 4, "OUTRA SA", "FILIAL OUTRA", "301", "E"});
        sql("INSERT INTO SIS_RS_FORNECEDOR (CRS, CMZ, IDtRS, IDcRS, RAZAO_SOCIAL, NOME_FILIAL, SIT_REG) "
            "VALUES (40, 40, 4, 3, 'FORN MATRIZ', NULL, 'E'), (41, 40, 4, 4, 'FORN MATRIZ', 'FORN FILIAL', 'E')");
    }
    void TearDown() override {
        descarregarPendentes();
        BancoTeste::TearDown();
    }
    static QStringList itens(QComboBox *cb) {
        QStringList l;
        for (int i = 0; i < cb->count(); ++i) l << cb->itemText(i);
        return l;
    }
    void aoAbrirSeletor(std::function<void(SIS_SUBFRMFILIAL &)> f) {
        aoAbrir<SIS_SUBFRMFILIAL>(*dlg, "SIS_SUBFRMFILIAL", f);
    }
};

TEST_P(SeletorFilial, EntregaFilialOuMatrizComAChaveDaMatriz) {
    RegistroTeste cliente(u"CADASTRO CLIENTE"_s);

    // A branch picked from the list: its key, its head office and CNPJ.
    aoAbrirSeletor([&](SIS_SUBFRMFILIAL &t) {
        EXPECT_EQ(t.windowTitle(), "FILIAL");
        EXPECT_EQ(t.LBLCFS, "184");
        EXPECT_EQ(t.LBLOUTROFORM, "CADASTRO CLIENTE");
        EXPECT_EQ(MODO_TELA_ORIGEM, "INCLUIR_FILIAL");
        EXPECT_TRUE(t.OPTFILIAL->isChecked());
        EXPECT_EQ(t.FRAFILIAL->title(), "SELECIONE A FILIAL");
        EXPECT_TRUE(t.BtConfirma->isHidden());
        EXPECT_EQ(itens(t.CMBRAZAO), (QStringList{"FILIAL NORTE", "FILIAL SUL"}));  // branches of this head office only
        // A name typed in full and Enter pressed looks nothing up.
        t.CMBRAZAO->setCurrentIndex(-1);
        QTest::keyClicks(t.CMBRAZAO, u"FILIAL NORTE"_s);
        QTest::keyClick(t.CMBRAZAO, Qt::Key_Return);
        EXPECT_TRUE(t.BtConfirma->isHidden());
        EXPECT_EQ(t.LBLCRS, "");
        t.CMBRAZAO->setCurrentIndex(0);
        t.CMBRAZAO_Click();
        EXPECT_FALSE(t.BtConfirma->isHidden());
        EXPECT_EQ(t.LBLCRS, "21");
        t.BtConfirma_Click();
    });
    abrirSeletorFilial(u"CADASTRO CLIENTE"_s, "INCLUIR_FILIAL", {"1", "20", "MATRIZ SA"});
    descarregarPendentes();
    EXPECT_FALSE(Global<SIS_SUBFRMFILIAL>::existe());
    ASSERT_EQ(cliente.escolhas.size(), 1);
    EscolhaFilial e = cliente.escolhas.last();
    EXPECT_EQ(e.opcao, OpcaoFilial::Filial);
    EXPECT_EQ(e.crs, "21");
    EXPECT_EQ(e.cmz, "20");
    EXPECT_EQ(e.idtrs, "1");
    EXPECT_EQ(e.nome, "FILIAL NORTE");
    EXPECT_EQ(e.cnpj, "101");

    // The head office alone.
    aoAbrirSeletor([&](SIS_SUBFRMFILIAL &t) {
        t.OPTMATRIZ->setChecked(true);
        t.OPTMATRIZ_Click();
        EXPECT_FALSE(t.CMBRAZAO->isEnabled());
        EXPECT_EQ(t.CMBRAZAO->currentText(), "MATRIZ SA - MATRIZ");
        t.BtConfirma_Click();
    });
    abrirSeletorFilial(u"CADASTRO CLIENTE"_s, "", {"1", "20", "MATRIZ SA"});
    descarregarPendentes();
    ASSERT_EQ(cliente.escolhas.size(), 2);
    e = cliente.escolhas.last();
    EXPECT_EQ(e.opcao, OpcaoFilial::Matriz);
    EXPECT_EQ(e.crs, "20");
    EXPECT_EQ(e.cmz, "20");
    EXPECT_EQ(e.nome, "MATRIZ SA - MATRIZ");
    EXPECT_TRUE(e.cnpj.isEmpty());

    // The head office with its branches, its name read from its row.
    aoAbrirSeletor([&](SIS_SUBFRMFILIAL &t) {
        t.OPTMATRIZFILIAL->setChecked(true);
        t.OPTMATRIZFILIAL_Click();
        EXPECT_EQ(t.FRAFILIAL->title(), "MATRIZ E SUAS FILIAIS");
        EXPECT_EQ(t.CMBRAZAO->currentText(), "MATRIZ SA - MATRIZ E FILIAIS");
        // Back to "FILIAL": the list again, nothing chosen.
        t.OPTFILIAL->setChecked(true);
        t.OPTFILIAL_Click();
        EXPECT_TRUE(t.BtConfirma->isHidden());
        EXPECT_TRUE(t.LBLCRS.isEmpty());
        t.OPTMATRIZFILIAL->setChecked(true);
        t.OPTMATRIZFILIAL_Click();
        t.BtConfirma_Click();
    });
    abrirSeletorFilial(u"CADASTRO CLIENTE"_s, "", {"1", "20", ""});
    descarregarPendentes();
    ASSERT_EQ(cliente.escolhas.size(), 3);
    e = cliente.escolhas.last();
    EXPECT_EQ(e.opcao, OpcaoFilial::MatrizEFiliais);
    EXPECT_EQ(e.crs, "20");
    EXPECT_EQ(e.nome, "MATRIZ SA - MATRIZ E FILIAIS");

    // Cancel hands nothing back, whatever was picked; the deleted branch is
    // found like any other.
    aoAbrirSeletor([&](SIS_SUBFRMFILIAL &t) {
        t.CMBRAZAO->setCurrentIndex(1);
        t.CMBRAZAO_Click();
        EXPECT_EQ(t.LBLCRS, "22");
        t.BtCancela_Click();
    });
    abrirSeletorFilial(u"CADASTRO CLIENTE"_s, "", {"1", "20", "MATRIZ SA"});
    descarregarPendentes();
    EXPECT_EQ(cliente.escolhas.size(), 3);
}

// Two branches of one name under one head office: the pick hands back the
// row of the item taken, not the first row of that name.
TEST_P(SeletorFilial, FilialDeNomeRepetidoEntregaALinhaEscolhida) {
    RegistroTeste cliente(u"CADASTRO CLIENTE"_s);
    sql("INSERT INTO SIS_RS_CLIENTE (CRS, CMZ, IDtRS, IDcRS, RAZAO_SOCIAL, NOME_FILIAL, CNPJ, SIT_REG) "
        "VALUES (25, 20, 1, 4, 'MATRIZ SA', 'FILIAL NORTE', '105', 'E')");
    aoAbrirSeletor([&](SIS_SUBFRMFILIAL &t) {
        ASSERT_EQ(itens(t.CMBRAZAO), (QStringList{"FILIAL NORTE", "FILIAL NORTE", "FILIAL SUL"}));
        t.CMBRAZAO->setCurrentIndex(1);
        t.CMBRAZAO_Click();
        EXPECT_EQ(t.LBLCRS, "25");
        EXPECT_EQ(t.LBLCNPJ, "105");
        t.BtConfirma_Click();
    });
    abrirSeletorFilial(u"CADASTRO CLIENTE"_s, "INCLUIR_FILIAL", {"1", "20", "MATRIZ SA"});
    descarregarPendentes();
    ASSERT_EQ(cliente.escolhas.size(), 1);
    EXPECT_EQ(cliente.escolhas.last().crs, "25");
    EXPECT_EQ(cliente.escolhas.last().cnpj, "105");
}

TEST_P(SeletorFilial, ListaSemMatrizTabelaPorTipoERegistroSumido) {
    RegistroTeste fornecedor(u"CADASTRO FORNECEDOR"_s);
    // A record with no key yet: every branch of the type; a pick sets the
    // head office from the branch's row.
    aoAbrirSeletor([&](SIS_SUBFRMFILIAL &t) {
        EXPECT_EQ(itens(t.CMBRAZAO), (QStringList{"FILIAL NORTE", "FILIAL OUTRA", "FILIAL SUL"}));
        t.CMBRAZAO->setCurrentIndex(1);
        t.CMBRAZAO_Click();
        EXPECT_EQ(t.LBLCMZ, "30");
        // The row is gone before the next pick: the user is told, nothing changes.
        sql("DELETE FROM SIS_RS_CLIENTE WHERE CRS = 21");
        t.CMBRAZAO->setCurrentIndex(0);
        dlg->limpar();
        t.CMBRAZAO_Click();
        EXPECT_EQ(dlg->textos(), QStringList{u"REGISTRO NÃO LOCALIZADO !"_s});
        EXPECT_EQ(t.LBLCRS, "23");
        t.BtCancela_Click();
    });
    abrirSeletorFilial(u"CADASTRO CLIENTE"_s, "INCLUIR_FILIAL", {"1", "", ""});
    descarregarPendentes();

    // A key "0" (a record whose check found no key) is a key as any other:
    // the branches stored under head office 0, and no head office of that key.
    sql("INSERT INTO SIS_RS_CLIENTE (CRS, CMZ, IDtRS, IDcRS, RAZAO_SOCIAL, NOME_FILIAL, CNPJ, SIT_REG) "
        "VALUES (24, 0, 1, 4, 'SEM MATRIZ SA', 'FILIAL AVULSA', '401', 'E')");
    aoAbrirSeletor([&](SIS_SUBFRMFILIAL &t) {
        EXPECT_EQ(t.LBLCMZ, "0");
        EXPECT_EQ(itens(t.CMBRAZAO), QStringList{"FILIAL AVULSA"});
        t.OPTMATRIZFILIAL->setChecked(true);
        t.OPTMATRIZFILIAL_Click();
        EXPECT_TRUE(t.CMBRAZAO->currentText().isEmpty());
        EXPECT_EQ(t.LBLCRS, "0");
        t.BtCancela_Click();
    });
    abrirSeletorFilial(u"CADASTRO CLIENTE"_s, "INCLUIR_FILIAL", {"1", "0", ""});
    descarregarPendentes();
    sql("DELETE FROM SIS_RS_CLIENTE WHERE CRS = 24");

    // "MATRIZ E FILIAIS" for a record not saved yet hands back the key of
    // the head office whose name it shows, so the new branch is saved under
    // it and not under no head office at all.
    RegistroTeste cliente(u"CADASTRO CLIENTE"_s);
    aoAbrirSeletor([&](SIS_SUBFRMFILIAL &t) {
        t.OPTMATRIZFILIAL->setChecked(true);
        t.OPTMATRIZFILIAL_Click();
        EXPECT_EQ(t.CMBRAZAO->currentText(), "MATRIZ SA - MATRIZ E FILIAIS");
        EXPECT_EQ(t.LBLCRS, "20");
        t.BtConfirma_Click();
    });
    abrirSeletorFilial(u"CADASTRO CLIENTE"_s, "INCLUIR_FILIAL", {"1", "", ""});
    descarregarPendentes();
    ASSERT_EQ(cliente.escolhas.size(), 1);
    EXPECT_EQ(cliente.escolhas[0].crs, "20");
    EXPECT_EQ(cliente.escolhas[0].cmz, "20");
    EXPECT_EQ(cliente.escolhas[0].nome, "MATRIZ SA - MATRIZ E FILIAIS");

    // A supplier head office lists the supplier's branches.
    aoAbrirSeletor([&](SIS_SUBFRMFILIAL &t) {
        EXPECT_EQ(itens(t.CMBRAZAO), QStringList{"FORN FILIAL"});
        t.CMBRAZAO->setCurrentIndex(0);
        t.CMBRAZAO_Click();
        t.BtConfirma_Click();
    });
    abrirSeletorFilial(u"CADASTRO FORNECEDOR"_s, "", {"4", "40", "FORN MATRIZ"});
    descarregarPendentes();
    ASSERT_EQ(fornecedor.escolhas.size(), 1);
    EXPECT_EQ(fornecedor.escolhas[0].crs, "41");
    EXPECT_EQ(fornecedor.escolhas[0].cmz, "40");

    // A caller that hands no entity and registered nothing: an empty list,
    // " - MATRIZ", and no hand-back.
    aoAbrirSeletor([&](SIS_SUBFRMFILIAL &t) {
        EXPECT_EQ(t.CMBRAZAO->count(), 0);
        EXPECT_TRUE(t.CMBRAZAO->isEnabled());
        t.OPTMATRIZFILIAL->setChecked(true);
        t.OPTMATRIZFILIAL_Click();
        EXPECT_TRUE(t.CMBRAZAO->currentText().isEmpty());
        t.OPTMATRIZ->setChecked(true);
        t.OPTMATRIZ_Click();
        EXPECT_EQ(t.CMBRAZAO->currentText(), " - MATRIZ");
        t.BtConfirma_Click();
    });
    abrirSeletorFilial(u"RELATORIO CADRAZAO"_s, "SEL", {});
    descarregarPendentes();
    EXPECT_FALSE(Global<SIS_SUBFRMFILIAL>::existe());
    EXPECT_EQ(fornecedor.escolhas.size(), 1);
}

KORV_NOS_DOIS_MOTORES(SeletorFilial);

}  // namespace
