// The everyday supplier register driven offscreen: the label's Enter, an
// include straight after opening the screen with the address as text, the
// search and display of the record, its alteration and delete.
#include "registers/common/fixture_entidade.h"
#include "registers/fordiadia/fordiadia.h"
#include "registers/fordiadia/ligar.h"

#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// The everyday supplier.
class ForDiaDia : public MembroTeste<SIS_FRMCADASTRO_FORDIADIA> {
protected:
    ForDiaDia() : MembroTeste(ligarForDiaDia, "SIS_RS_FORDIADIA") {}
    void preencher(Tela &t, const QString &nome, const QString &cadastro = QStringLiteral("RAZAO")) {
        operacao(t, u"IRS02-CADASTRAR FORDIADIA"_s);
        if (cadastro != t.CMBCADASTRO->currentText()) escolher(t.CMBCADASTRO, cadastro);
        t.TXTNOMECLIENTE->setText(nome);
        t.TXTFANTASIA->setText(nome.left(10));
        t.TXTETIQUETA->setText(nome.left(5));
        escolher(t.CMBESPECIE, QStringLiteral("DISTRIBUIDOR"));
        escolher(t.CMBATUACAO, QStringLiteral("INDUSTRIA"));
        escolher(t.CMBATIVIDADE, QStringLiteral("METALURGICA"));
        t.CHKSERVICO->setChecked(true);
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("900"));
        t.MSKTELEFONE->setMaskText(QStringLiteral("4040-5050"));
        t.MSKNIVER->setMaskText(QStringLiteral("01/02/2003"));
    }
};

// The class box is not on this screen: Enter in the label goes on to the
// next field instead of staying put.
TEST_P(ForDiaDia, EnterNaEtiquetaSegueSemAClasse) {
    auto &t = abrir();
    operacao(t, u"IRS02-CADASTRAR FORDIADIA"_s);
    ASSERT_FALSE(t.CMBCLASSE->isVisibleTo(&t));
    t.TXTETIQUETA->setFocus();
    QTest::keyClick(t.TXTETIQUETA, Qt::Key_Return);
    ASSERT_NE(t.focusWidget(), nullptr);
    EXPECT_NE(t.focusWidget(), t.TXTETIQUETA);
    EXPECT_TRUE(t.focusWidget()->isVisibleTo(&t));
}

TEST_P(ForDiaDia, InclusaoLogoAoAbrirComEnderecoEmTexto) {
    auto &t = abrir();
    EXPECT_EQ(t.windowTitle(), "CADASTRO DE FORNECEDOR DIA & DIA");
    EXPECT_EQ(t.LBLFORMULARIO, "CADASTRO FOR DIA DIA");
    operacao(t, u"IRS02-CADASTRAR FORDIADIA"_s);
    // The kind is chosen by the include's layout: an include needs no record shown first.
    EXPECT_EQ(t.CMBCADASTRO->currentText(), "RAZAO");
    EXPECT_EQ(t.LBLIDcRS, "1");
    EXPECT_EQ(t.LBLIDtRS, "27");
    preencher(t, QStringLiteral("MERCADINHO DA ESQUINA"));
    // The postal code fills the address typed as text, open to correction.
    EXPECT_EQ(t.TXTENDERECO->text(), "AVENIDA PAULISTA");
    EXPECT_EQ(t.TXTBAIRRO->text(), "BELA VISTA");
    EXPECT_EQ(t.TXTCIDADE->text(), "CIDADE ALFA");
    t.TXTBAIRRO->setText(QStringLiteral("JARDINS"));
    CADASTRO_FORNECEDOR_ATUAL.clear();
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(CADASTRO_FORNECEDOR_ATUAL, "CADASTRO FORDIADIA");
    conferirLinha(crs, {{"IDtRS", 27}, {"IDcRS", 1}, {"IDeRS", 2}, {"CMZ", 0}, {"SPS", 833}, {"cPAIS", 1058},
                        {"ENDERECO", "AVENIDA PAULISTA"}, {"BAIRRO", "JARDINS"}, {"CIDADE", "CIDADE ALFA"},
                        {"NUMERO", "900"}, {"CCE", 1}, {"ETIQUETA", "MERCA"}, {"TF_S", "S"}, {"TF_P", "N"},
                        {"TF_C", "N"}, {"cATUA", 1}, {"cATCOM", 10}, {"DT_NIVER", "2003-02-01"},
                        {"NOME_FILIAL", QVariant()}, {"CLASSE", QVariant()}});
    // A head office holds its own key.
    preencher(t, QStringLiteral("ATACADO MATRIZ"), QStringLiteral("MATRIZ"));
    EXPECT_FALSE(t.MSKCNPJ->isVisible());
    const qint64 matriz = salvar(t);
    ASSERT_GT(matriz, crs) << dlg->textos().join(QLatin1Char('|')).toStdString();
    conferirLinha(matriz, {{"IDcRS", 3}, {"CMZ", matriz}});
}

TEST_P(ForDiaDia, PesquisaExibicaoAlteracaoEExclusao) {
    auto &t = abrir();
    preencher(t, QStringLiteral("MERCADINHO DA ESQUINA"));
    const qint64 a = salvar(t);
    preencher(t, QStringLiteral("PADARIA BOM PAO"));
    t.TXTCIDADE->setText(QStringLiteral("CIDADE NOVA"));
    t.MSKTELEFONE->setMaskText(QStringLiteral("4141-5151"));
    const qint64 b = salvar(t);
    ASSERT_GT(b, a);
    sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, DDD, FONE, SIT_REG) VALUES (27, ?, 1, '11', '5555-0002', 'E')", {b});
    sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, DDD, FONE, SIT_REG) VALUES (4, ?, 1, '11', '5555-0003', 'E')", {b});
    operacao(t, u"CRS02-CONSULTAR FORDIADIA"_s);
    EXPECT_EQ(t.LBLPROCESSO, "CONSULTAR");
    const QString sa = QString::number(a), sb = QString::number(b);
    conferirPesquisas(t, {
        {"etiqueta", [&] { escolher(t.pesquisa->CMBPESQUISARPOR, "ETIQUETA"); t.pesquisa->TXTPESQUISA->setText("PADAR");
                           QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return); }, {sb}},
        {"fone", [&] { criterioOutros(t, "FONE"); t.pesquisa->MSKFONE_PESQUISA->setMaskText("4040-5050"); t.BTPESQUISAR_Click(); }, {sa}},
        {"rua", [&] { criterioOutros(t, u"ENDEREÇO_RUA"_s); t.pesquisa->TXTOPCAO->setText("AVENIDA PAULISTA"); t.BTPESQUISAR_Click(); }, {sa, sb}},
        {"codigo", [&] { criterioOutros(t, "CODIGO"); t.pesquisa->TXTOPCAO->setText(sa); t.BTPESQUISAR_Click(); }, {sa}},
    });
    EXPECT_EQ(t.pesquisa->CMBSELPESQUISA->count(), 12);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 2), "FORDIADIA");
    // The record shown: its typed address and country, its own lists under its type.
    t.BTCancel->click();
    selecionar(t, u"ERS02-MANUTENÇÃO FORDIADIA"_s, "PADARIA");
    ASSERT_EQ(t.LBLCRS, sb);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 5), "CIDADE NOVA");
    EXPECT_EQ(t.TXTCIDADE->text(), "CIDADE NOVA");
    EXPECT_EQ(t.TXTENDERECO->text(), "AVENIDA PAULISTA");
    EXPECT_EQ(t.endPrincipal->LBLPAIS->text(), "BRASIL");
    EXPECT_EQ(t.endPrincipal->LBLCPAIS, "1058");
    EXPECT_EQ(t.endPrincipal->TXTNUMERO->text(), "900");
    EXPECT_TRUE(t.CHKSERVICO->isChecked());
    EXPECT_EQ(t.TXTETIQUETA->text(), "PADAR");
    EXPECT_EQ(t.MSKTELEFONE->Text(), "4141-5151");
    EXPECT_EQ(t.MSKNIVER->Text(), "01/02/2003");
    ASSERT_EQ(t.listas->GRIDFONE->Rows(), 2);
    EXPECT_EQ(t.listas->GRIDFONE->TextMatrix(1, 4), "5555-0002");
    // Altered: the new values, the stamps and the typed address kept.
    t.BTALTERAR->click();
    t.CHKPRODUTO->setChecked(true);
    t.TXTFANTASIA->setText(QStringLiteral("PADARIA DO BAIRRO NOVO"));
    t.BtSalvar->click();
    EXPECT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
    conferirLinha(b, {{"FANTASIA", "PADARIA DO BAIRRO NOVO"}, {"TF_P", "S"}, {"TF_S", "S"}, {"CIDADE", "CIDADE NOVA"},
                      {"cPAIS", 1058}, {"IDtRS", 27}, {"SPS", 833}, {"DT_EM", "2026-12-17"}, {"CUS", 7}});
    // Deleted.
    selecionar(t, u"ERS02-MANUTENÇÃO FORDIADIA"_s, "PADARIA");
    dlg->responder(Resposta::Sim);
    t.BtExcluir->click();
    EXPECT_EQ(dlg->ultima()->texto, "DESEJA REALMENTE EXCLUIR ESTE FORDIADIA DO CADASTRO ?");
    EXPECT_EQ(coluna("SIT_REG", b).toString(), "X");
    EXPECT_EQ(coluna("SIT_REG", a).toString(), "E");
}

KORV_NOS_DOIS_MOTORES(ForDiaDia);

}  // namespace
