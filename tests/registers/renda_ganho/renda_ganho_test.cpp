// The income source register driven offscreen: an
// include straight after opening the screen, the search and display of the
// record, its alteration and delete.
#include "registers/common/fixture_entidade.h"
#include "registers/renda_ganho/ligar.h"
#include "registers/renda_ganho/renda_ganho.h"

#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// The income source.
class RendaGanho : public MembroTeste<SIS_FRMCADASTRO_RENDA_GANHO> {
protected:
    RendaGanho() : MembroTeste(ligarRendaGanho, "SIS_RS_RENDA_GANHO") {}
    void preencher(Tela &t, const QString &nome) {
        operacao(t, u"IRS02-CADASTRAR RENDA GANHO"_s);
        escolher(t.CMBESPECIE, QStringLiteral("ALUGUEL"));
        t.TXTNOMECLIENTE->setText(nome);
        t.TXTFANTASIA->setText(nome.left(10));
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("12"));
        t.MSKTELEFONE->setMaskText(QStringLiteral("3232-1010"));
    }
};

TEST_P(RendaGanho, InclusaoLogoAoAbrir) {
    TELA_PRONTA = QStringLiteral("SIM");
    auto &t = abrir();
    EXPECT_EQ(TELA_PRONTA, "NAO");
    EXPECT_EQ(t.windowTitle(), "CADASTRO DE RENDA GANHO  DIA & DIA");
    EXPECT_EQ(t.LBLFORMULARIO, "CADASTRO FOR DIA DIA");
    EXPECT_EQ(t.CMBSEL->count(), 3);
    operacao(t, u"IRS02-CADASTRAR RENDA GANHO"_s);
    // The include opens the address on its boxes, not on the help text.
    EXPECT_FALSE(t.endPrincipal->FRA_CAD->isHidden());
    EXPECT_TRUE(t.endPrincipal->FRA_AJUDA->isHidden());
    EXPECT_EQ(t.CMBCADASTRO->currentText(), "RENDA GANHO");
    EXPECT_FALSE(t.CMBCADASTRO->isEnabled());
    EXPECT_EQ(t.LBLIDtRS, "29");
    EXPECT_EQ(t.LBLIDcRS, "1");
    EXPECT_FALSE(t.CMBCLASSE->isVisible());
    EXPECT_FALSE(t.TXTETIQUETA->isVisible());
    EXPECT_FALSE(t.MSKCNPJ->isVisible());
    EXPECT_GE(t.CMBESPECIE->findText("SALARIO"), 0);
    // No address found: the country is missing.
    t.TXTNOMECLIENTE->setText(QStringLiteral("ALUGUEL LOJA"));
    t.TXTFANTASIA->setText(QStringLiteral("LOJA"));
    EXPECT_EQ(salvar(t), 0);
    EXPECT_EQ(dlg->textos().value(0), u"É OBRIGATORIO INFORMAR O PAIS DO RENDA_GANHO !"_s);
    t.BTCancel->click();
    preencher(t, QStringLiteral("ALUGUEL DA LOJA CENTRO"));
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    conferirLinha(crs, {{"IDtRS", 29}, {"IDcRS", 1}, {"IDeRS", 2}, {"CMZ", 0}, {"SPS", 833}, {"IDcep", 9001},
                        {"NUMERO", "12"}, {"CCE", 1}, {"CLASSE", QVariant()}, {"CNPJ", QVariant()},
                        {"TELEFONE", "3232-1010"}, {"SIT_REG", "E"}, {"CUS", 7}});
    EXPECT_EQ(valor("SELECT COUNT(*) FROM SIS_RS_PARTICIPANTE").toLongLong(), 0);
}

TEST_P(RendaGanho, PesquisaExibicaoAlteracaoEExclusao) {
    auto &t = abrir();
    preencher(t, QStringLiteral("ALUGUEL DA LOJA CENTRO"));
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('PEDRO', ?, 29, 'E')", {crs});
    // Searching shows the save button too; with no record chosen its click
    // writes nothing and says nothing.
    operacao(t, u"CRS02-CONSULTAR RENDA GANHO"_s);
    EXPECT_TRUE(t.BTSAIR->isVisible());
    ASSERT_TRUE(t.BtSalvar->isVisible());
    const auto linhas = valor("SELECT COUNT(*) FROM SIS_RS_RENDA_GANHO").toLongLong();
    const auto avisos = dlg->textos().size();
    t.BtSalvar->click();
    EXPECT_EQ(valor("SELECT COUNT(*) FROM SIS_RS_RENDA_GANHO").toLongLong(), linhas);
    EXPECT_EQ(dlg->textos().size(), avisos);
    EXPECT_EQ(t.LBLPROCESSO, "CONSULTAR");
    selecionar(t, u"ERS02-MANUTENÇÃO RENDA GANHO"_s, "LOJA");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 2), "RENDA GANHO");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 5), "CIDADE ALFA");
    ASSERT_EQ(t.LBLCRS, QString::number(crs));
    EXPECT_EQ(t.CMBESPECIE->currentText(), "ALUGUEL");
    EXPECT_EQ(t.endPrincipal->LBLIDcep, "9001");
    EXPECT_EQ(t.endPrincipal->LBLPAIS->text(), "BRASIL");
    EXPECT_EQ(t.LBLDTULTIMOCONTATO->text(), "17/12/2026");
    // An income source keeps no contacts: a contact row under its key is not listed.
    EXPECT_TRUE(t.FRACONTATOS_OUTROS->isHidden());
    for (int r = 0; r < t.listas->GRIDCONTATO->Rows(); ++r)
        for (int k = 0; k < t.listas->GRIDCONTATO->Cols(); ++k) EXPECT_NE(t.listas->GRIDCONTATO->TextMatrix(r, k), "PEDRO");
    t.BTALTERAR->click();
    escolher(t.CMBESPECIE, QStringLiteral("OUTRAS RENDAS"));
    t.TXTFANTASIA->setText(QStringLiteral("LOJA DO CENTRO DA CIDADE"));
    t.BtSalvar->click();
    EXPECT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
    conferirLinha(crs, {{"IDeRS", 5}, {"FANTASIA", "LOJA DO CENTRO DA CIDADE"}, {"IDtRS", 29}, {"SPS", 833},
                        {"DT_EM", "2026-12-17"}});
    selecionar(t, u"ERS02-MANUTENÇÃO RENDA GANHO"_s, "LOJA");
    dlg->responder(Resposta::Sim);
    t.BtExcluir->click();
    EXPECT_EQ(dlg->ultima()->texto, "DESEJA REALMENTE EXCLUIR ESTE RENDA_GANHO DO CADASTRO ?");
    EXPECT_EQ(coluna("SIT_REG", crs).toString(), "X");
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
}

// The installation's catalogue words the operations as it likes: the
// maintenance is told by its process number, which narrows the search and
// offers the alteration and the delete of the record found.
TEST_P(RendaGanho, ManutencaoPeloNumeroDoProcesso) {
    sql("UPDATE korvande_doc_pse_processo SET SEL = 'ERS02-MANUT. DAS RENDAS' WHERE PSE = 976");
    auto &t = abrir();
    preencher(t, QStringLiteral("ALUGUEL DA LOJA CENTRO"));
    ASSERT_GT(salvar(t), 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    preencher(t, QStringLiteral("JUROS DA APLICACAO"));
    ASSERT_GT(salvar(t), 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    selecionar(t, u"ERS02-MANUT. DAS RENDAS"_s, "LOJA");
    EXPECT_EQ(t.LBLPSE, "976");
    EXPECT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_TRUE(t.BTALTERAR->isVisible());
    EXPECT_TRUE(t.BtExcluir->isVisible());
}

// An alteration that empties the e-mail, or whose postal code was not found,
// leaves the stored e-mail and postal code; the other fields are written as
// they stand, an emptied complement as null.
TEST_P(RendaGanho, AlteracaoMantemEmailECepVazios) {
    auto &t = abrir();
    preencher(t, QStringLiteral("ALUGUEL DA LOJA CENTRO"));
    t.TXTEMAIL->setText(QStringLiteral("LOJA@RENDA.COM.BR"));
    escolher(t.endPrincipal->CMBCOMPLEMENTO, QStringLiteral("SALA"));
    t.endPrincipal->TXTCOMPLEMENTO->setText(QStringLiteral("12"));
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    selecionar(t, u"ERS02-MANUTENÇÃO RENDA GANHO"_s, "LOJA");
    t.BTALTERAR->click();
    t.TXTEMAIL->clear();
    cep(t.endPrincipal, QStringLiteral("99999-999"));
    EXPECT_EQ(t.endPrincipal->LBLIDcep, "");
    escolher(t.endPrincipal->CMBCOMPLEMENTO, QStringLiteral("S/COMPLEMENTO"));
    t.endPrincipal->TXTCOMPLEMENTO->clear();
    t.TXTCONTATOPRINCIPAL->setText(QStringLiteral("MARIA"));
    t.BtSalvar->click();
    EXPECT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
    conferirLinha(crs, {{"EMAIL", "LOJA@RENDA.COM.BR"}, {"IDcep", 9001}, {"CONTATO_PRINCIPAL", "MARIA"},
                        {"COMPLEMENTO", QVariant()}, {"CCE", 1}});
}

// The direct search offers the pair's three fields; the label, which an
// income source does not keep, compares nothing and lists every record.
TEST_P(RendaGanho, PesquisaDiretaPelaEtiquetaListaTodos) {
    auto &t = abrir();
    preencher(t, QStringLiteral("ALUGUEL DA LOJA CENTRO"));
    const qint64 a = salvar(t);
    preencher(t, QStringLiteral("JUROS DA APLICACAO"));
    const qint64 b = salvar(t);
    ASSERT_GT(b, a) << dlg->textos().join(QLatin1Char('|')).toStdString();
    // Saved with the phone box left blank, as the screen stores it.
    sql("UPDATE SIS_RS_RENDA_GANHO SET TELEFONE = '____-____' WHERE CRS = ?", {b});
    operacao(t, u"CRS02-CONSULTAR RENDA GANHO"_s);
    ASSERT_EQ(t.pesquisa->CMBPESQUISARPOR->count(), 3);
    EXPECT_EQ(t.pesquisa->CMBPESQUISARPOR->itemText(2), "ETIQUETA");
    conferirPesquisas(t, {
        {"etiqueta", [&] { escolher(t.pesquisa->CMBPESQUISARPOR, "ETIQUETA"); t.pesquisa->TXTPESQUISA->setText("XYZ");
                           QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return); }, {QString::number(a), QString::number(b)}},
        {"fantasia", [&] { escolher(t.pesquisa->CMBPESQUISARPOR, "FANTASIA"); t.pesquisa->TXTPESQUISA->setText("JUROS");
                           QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return); }, {QString::number(b)}},
    });
    // The blank phone is listed as stored.
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), u"____-____"_s);
    // The other criteria start with none chosen: no input shows, and the
    // grid keeps the rows found.
    escolher(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
    EXPECT_EQ(t.pesquisa->CMBSELPESQUISA->count(), 12);
    EXPECT_EQ(t.pesquisa->CMBSELPESQUISA->currentText(), "");
    EXPECT_TRUE(t.pesquisa->CMBPESQUISA->isHidden());
    EXPECT_EQ(t.GRIDDADOS->Rows(), 2);
    // The criterion, its value list and the direct search's field take a
    // typed text, which runs none of their pick rules.
    auto *p = t.pesquisa;
    QTest::keyClicks(p->CMBSELPESQUISA, QStringLiteral("FAX"));
    EXPECT_EQ(p->CMBSELPESQUISA->currentText(), "FAX");
    EXPECT_TRUE(p->CMBPESQUISA->isHidden());
    EXPECT_EQ(t.GRIDDADOS->Rows(), 2);
    escolher(p->CMBSELPESQUISA, u"ATUAÇÃO"_s);
    ASSERT_FALSE(p->CMBPESQUISA->isHidden());
    p->CMBPESQUISA->setCurrentIndex(-1);
    QTest::keyClicks(p->CMBPESQUISA, QStringLiteral("OUTRA"));
    EXPECT_EQ(p->CMBPESQUISA->currentText(), "OUTRA");
    escolher(p->CMBOPCAO, QStringLiteral("DIRETO GRID"));
    p->CMBPESQUISARPOR->setCurrentIndex(-1);
    QTest::keyClicks(p->CMBPESQUISARPOR, QStringLiteral("X"));
    EXPECT_EQ(p->CMBPESQUISARPOR->currentText(), "X");
    p->TXTPESQUISA->setText(QStringLiteral("JUROS"));
    QTest::keyClick(p->TXTPESQUISA, Qt::Key_Return);
    EXPECT_EQ(t.GRIDDADOS->Rows(), 3);  // no field picked: every record
}

// The kind's box names the income source from the load on, and again at
// every return to the start, with its type and kind in their labels.
TEST_P(RendaGanho, CadastroNomeadoNaCargaENoInicio) {
    auto &t = abrir();
    EXPECT_EQ(t.CMBCADASTRO->currentText(), "RENDA GANHO");
    EXPECT_EQ(t.LBLIDtRS, "29");
    EXPECT_EQ(t.LBLIDcRS, "1");
    preencher(t, QStringLiteral("ALUGUEL LOJA"));
    t.CMBCADASTRO->setCurrentIndex(-1);
    t.LBLIDtRS = QStringLiteral("77");
    t.LBLIDcRS = QStringLiteral("4");
    t.BTCancel->click();
    ASSERT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(t.CMBCADASTRO->currentText(), "RENDA GANHO");
    EXPECT_EQ(t.LBLIDtRS, "29");
    EXPECT_EQ(t.LBLIDcRS, "1");
}

TEST_P(RendaGanho, AjudaComOContextoDaCarga) { conferirAjudaComContextoDaCarga("S554065"); }

KORV_NOS_DOIS_MOTORES(RendaGanho);

}  // namespace
