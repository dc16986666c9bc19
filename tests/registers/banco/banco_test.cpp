// The bank driven offscreen on both engines: its own block and checks, a
// bank outside the central bank's list, the type of its own row and its
// "OUTROS" search. The steps it shares with the insurer are in the insurer's
// tests.
#include "registers/seguradora/seguradora_banco_teste.h"

#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// ---- The bank's own difference ---------------------------------------------

// The bank's own checks come first and in its order (the agency after the
// trade name, before the address); its block is saved in
// its own columns, the institution type apart from the entity type 8, which
// the record and its lists keep.
TEST_P(SeguradoraBanco, BancoBlocoProprioEChecagens) {
    auto &t = static_cast<SIS_FRMCADASTRO_BANCO &>(membros().at(1).abrir());
    escolherOperacao(t, u"IRS13-CADASTRAR BANCO"_s);
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    // No kind, class, indicator or label; the option pair, the species first.
    for (QWidget *w : std::initializer_list<QWidget *>{t.CMBCLASSE, t.CMBINDICADORIE, t.TXTETIQUETA})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(t.OPTIE->isHidden());
    EXPECT_FALSE(t.OPTISENTO->isHidden());
    EXPECT_EQ(t.focusWidget(), t.CMBESPECIE_RS);
    EXPECT_EQ(t.LblDtCadastro->text(), DATA_SISTEMA);
    // The lists from the reference tables: institution types, species and the central bank's list.
    EXPECT_EQ(t.CMBTIPO_RS->count(), 7);
    EXPECT_EQ(t.CMBESPECIE_RS->count(), 4);
    EXPECT_GE(t.CMBBANCO->count(), 20);
    EXPECT_FALSE(t.listas->BTCONTATO->isHidden());
    struct Passo {
        std::function<void()> antes;
        QString mensagem;
        QWidget *foco;
    };
    const QList<Passo> passos{
        {[] {}, u"É OBRIGARIO INFORMAR A ESPECIE DO BANCO !"_s, t.CMBESPECIE_RS},
        {[&] { escolherItem(t.CMBESPECIE_RS, QStringLiteral("BANCO PUBLICO")); }, u"É OBRIGARIO INFORMAR O TIPO DE RAZÃO !"_s,
         t.CMBTIPO_RS},
        {[&] { escolherItem(t.CMBTIPO_RS, QStringLiteral("CAIXA ECONOMICA")); },
         u"É Obrigatório Informar o Nome do Cliente !"_s, t.TXTNOMECLIENTE},
        {[&] { t.TXTNOMECLIENTE->setText(QStringLiteral("CAIXA ECONOMICA FEDERAL")); },
         u"É Obrigatório Informar o Nome do FANTASIA !"_s, t.TXTFANTASIA},
        {[&] { t.TXTFANTASIA->setText(QStringLiteral("CAIXA")); }, u"É Obrigatório Informar o Numero da Agencia !"_s,
         t.TXTAGENCIA},
        {[&] { t.TXTAGENCIA->setText(QStringLiteral("1234")); }, u"É OBRIGATORIO INFORMAR O CEP DO CLIENTE !"_s,
         t.endPrincipal->MSKCEP},
    };
    for (const Passo &p : passos) {
        SCOPED_TRACE(p.mensagem.toStdString());
        p.antes();
        dlg->limpar();
        t.BtSalvar->click();
        EXPECT_EQ(dlg->textos(), QStringList{p.mensagem});
        EXPECT_EQ(t.focusWidget(), p.foco);
        EXPECT_EQ(FLAG_CONSISTE, "VER");
    }
    // The bank chosen shows its number and moves on to the agency; the type leaves the entity type 8.
    escolherItem(t.CMBBANCO, QStringLiteral("CAIXA ECONOMICA FEDERAL"));
    EXPECT_EQ(t.LBLNR_BCOV->text(), "104");
    EXPECT_EQ(t.focusWidget(), t.TXTAGENCIA);
    EXPECT_EQ(t.LBLIDtRS, "8");
    // A CNPJ with wrong check digits is refused without a message; none at all passes.
    cep(t.endPrincipal, QStringLiteral("01310-100"));
    t.endPrincipal->TXTNUMERO->setText(QStringLiteral("1"));
    t.MSKCNPJ->setMaskText(QStringLiteral("11.222.333/0001-82"));
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(FLAG_CONSISTE, "VER");
    t.MSKCNPJ->setMaskText(t.MSKCNPJ->textoVazio());
    t.OPTISENTO->click();
    EXPECT_EQ(t.TXTIE->text(), "ISENTO");
    t.TXTDV_AGENCIA->setText(QStringLiteral("X"));
    t.TXTGERENTE->setText(QStringLiteral("JOAO"));
    t.TXTCONTATOPRINCIPAL->setText(QStringLiteral("PEDRO"));
    t.BtSalvar->click();
    ASSERT_EQ(contar("sis_rs_instituicao_financeira"), 1) << dlg->textos().join(QLatin1Char('|')).toStdString();
    const qint64 crs = valor("SELECT MAX(CRS) FROM sis_rs_instituicao_financeira").toLongLong();
    const qint64 caixa = valor("SELECT IDtRS FROM SIS_RS_INSTITUICAO_FINANCEIRA_IDTIPO WHERE TIPO_RS = 'CAIXA ECONOMICA'").toLongLong();
    EXPECT_EQ(coluna(t, "IDtRS", crs).toInt(), 8);
    EXPECT_EQ(coluna(t, "IDtIF", crs).toLongLong(), caixa);
    EXPECT_EQ(coluna(t, "NR_BCO", crs).toInt(), 104);
    EXPECT_EQ(coluna(t, "AGENCIA", crs).toString(), "1234");
    EXPECT_EQ(coluna(t, "DV_AG", crs).toString(), "X");
    EXPECT_EQ(coluna(t, "GERENTE", crs).toString(), "JOAO");
    EXPECT_EQ(coluna(t, "CONTATO_PRINCIPAL", crs).toString(), "PEDRO");
    EXPECT_EQ(coluna(t, "IE", crs).toString(), "ISENTO");
    // No CNPJ typed: the box's blank mask is stored, as it shows.
    EXPECT_EQ(coluna(t, "CNPJ", crs).toString(), "__.___.___/____-__");
    // A second bank with no CNPJ is no duplicate of the first.
    dlg->limpar();
    const qint64 outro = incluir(membros().at(1), t, QStringLiteral("BANCO SEM CNPJ"), QStringLiteral("SEMCNPJ"),
                                 t.MSKCNPJ->textoVazio());
    ASSERT_GT(outro, crs) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna(t, "CNPJ", outro).toString(), "__.___.___/____-__");

    // Shown: the block as saved; the grid names the institution type.
    escolherOperacao(t, u"ERS13-MANUTENÇÃO BANCO"_s);
    EXPECT_EQ(t.LBLPROCESSO, "REPARAR");
    t.pesquisa->TXTPESQUISA->setText(QStringLiteral("CAIXA"));
    QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 2), "CAIXA ECONOMICA");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 4), "PEDRO");
    t.GRIDDADOS->setRow(1);
    t.GRIDDADOS_Click();
    ASSERT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_EQ(t.CMBTIPO_RS->currentText(), "CAIXA ECONOMICA");
    EXPECT_EQ(t.CMBESPECIE_RS->currentText(), "BANCO PUBLICO");
    EXPECT_EQ(t.CMBBANCO->currentText(), "CAIXA ECONOMICA FEDERAL");
    EXPECT_EQ(t.LBLNR_BCOV->text(), "104");
    EXPECT_EQ(t.TXTAGENCIA->text(), "1234");
    EXPECT_EQ(t.TXTGERENTE->text(), "JOAO");
    EXPECT_TRUE(t.OPTISENTO->isChecked());
    EXPECT_EQ(t.LBLIDtRS, "8");
    // Altered: another type goes to its own column; the exit is withdrawn meanwhile.
    t.BTALTERAR->click();
    EXPECT_TRUE(t.BTSAIR->isHidden());
    escolherItem(t.CMBTIPO_RS, QStringLiteral("BANCO COMERCIAL"));
    EXPECT_EQ(t.LBLIDtRS, "8");
    t.OPTIE->click();
    EXPECT_TRUE(t.TXTIE->isEnabled());
    EXPECT_EQ(t.TXTIE->text(), "");
    t.BtSalvar->click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(coluna(t, "IDtRS", crs).toInt(), 8);
    EXPECT_EQ(coluna(t, "IDtIF", crs).toInt(), 1);
    EXPECT_TRUE(coluna(t, "IE", crs).isNull());
    EXPECT_EQ(coluna(t, "NR_BCO", crs).toInt(), 104);
}

// The bank's lists take a typed text, which selects nothing; a species typed
// over the one picked is still the one saved, as if picked: the code of the
// pick before never goes with another species' name.
TEST_P(SeguradoraBanco, BancoEspecieDigitadaEAGravada) {
    auto &t = static_cast<SIS_FRMCADASTRO_BANCO &>(membros().at(1).abrir());
    t.show();
    escolherOperacao(t, u"IRS13-CADASTRAR BANCO"_s);
    preencherBanco(t);
    const QString nr = t.LBLNR_BCO;
    t.CMBBANCO->setFocus();
    t.CMBBANCO->lineEdit()->selectAll();
    QTest::keyClicks(t.CMBBANCO, QStringLiteral("B"));
    EXPECT_EQ(t.CMBBANCO->currentText(), "B");
    EXPECT_EQ(t.LBLNR_BCO, nr);
    escolherItem(t.CMBBANCO, QStringLiteral("ITAU UNIBANCO"));
    t.TXTNOMECLIENTE->setText(QStringLiteral("BANCO DIGITADO"));
    t.TXTFANTASIA->setText(QStringLiteral("DIGITADO"));
    cep(t.endPrincipal, QStringLiteral("01310-100"));
    t.endPrincipal->TXTNUMERO->setText(QStringLiteral("500"));
    t.CMBESPECIE_RS->setFocus();
    t.CMBESPECIE_RS->lineEdit()->selectAll();
    QTest::keyClicks(t.CMBESPECIE_RS, QStringLiteral("BANCO PUBLICO"));
    ASSERT_EQ(t.CMBESPECIE_RS->currentText(), "BANCO PUBLICO");
    t.BtSalvar->click();
    ASSERT_EQ(contar("sis_rs_instituicao_financeira"), 1) << dlg->textos().join(QLatin1Char('|')).toStdString();
    const qint64 crs = valor("SELECT MAX(CRS) FROM sis_rs_instituicao_financeira").toLongLong();
    EXPECT_EQ(coluna(t, "IDeRS", crs).toString(),
              valor("SELECT IDeRS FROM SIS_RS_INSTITUICAO_FINANCEIRA_IDESPECIE WHERE ESPECIE_RS = 'BANCO PUBLICO'").toString());
}

// A bank whose number left the central bank's list shows no number nor
// name, and a save keeps the number it holds.
TEST_P(SeguradoraBanco, BancoForaDaListaDoBancoCentral) {
    const Membro &m = membros().at(1);
    auto &t = static_cast<SIS_FRMCADASTRO_BANCO &>(m.abrir());
    const qint64 crs = incluir(m, t, QStringLiteral("BANCO ANTIGO S.A"), QStringLiteral("ANTIGO"), CNPJ_A);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    sql("UPDATE sis_rs_instituicao_financeira SET NR_BCO = 999 WHERE CRS = ?", {crs});
    mostrar(t, u"ERS13-MANUTENÇÃO BANCO"_s, QStringLiteral("ANTIGO"));
    EXPECT_EQ(t.LBLNR_BCOV->text(), "");
    EXPECT_EQ(t.CMBBANCO->currentText(), "");
    t.BTALTERAR->click();
    t.TXTGERENTE->setText(QStringLiteral("NOVO GERENTE"));
    t.BtSalvar->click();
    EXPECT_EQ(coluna(t, "GERENTE", crs).toString(), "NOVO GERENTE");
    EXPECT_EQ(coluna(t, "NR_BCO", crs).toInt(), 999);
}

// Two banks of the central bank's list under one name: the one picked is
// the one saved, and the display picks the stored one, which a save keeps.
TEST_P(SeguradoraBanco, BancoNomeRepetidoNoBancoCentral) {
    sql("INSERT INTO FINZTR_BANCO_CENTRAL (cBANCO, NR_BCO, FANTASIA_BANCO, SIT_REG) VALUES (9001, 801, 'BANCO GEMEO', 'E')");
    sql("INSERT INTO FINZTR_BANCO_CENTRAL (cBANCO, NR_BCO, FANTASIA_BANCO, SIT_REG) VALUES (9002, 802, 'BANCO GEMEO', 'E')");
    const Membro &m = membros().at(1);
    auto &t = static_cast<SIS_FRMCADASTRO_BANCO &>(m.abrir());
    const qint64 crs = incluir(m, t, QStringLiteral("BANCO GEMEO S.A"), QStringLiteral("GEMEO"), CNPJ_A);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    mostrar(t, u"ERS13-MANUTENÇÃO BANCO"_s, QStringLiteral("GEMEO"));
    t.BTALTERAR->click();
    const int segundo = t.CMBBANCO->findText(QStringLiteral("BANCO GEMEO")) + 1;
    ASSERT_EQ(t.CMBBANCO->itemText(segundo), "BANCO GEMEO");
    t.CMBBANCO->setCurrentIndex(segundo);
    emit t.CMBBANCO->activated(segundo);
    t.BtSalvar->click();
    // Items of one name stand in the order of their numbers.
    EXPECT_EQ(coluna(t, "NR_BCO", crs).toInt(), 802);
    // Shown again: the item of the number stored, which a pick of the shown item keeps.
    mostrar(t, u"ERS13-MANUTENÇÃO BANCO"_s, QStringLiteral("GEMEO"));
    EXPECT_EQ(t.LBLNR_BCOV->text(), "802");
    EXPECT_EQ(t.CMBBANCO->currentIndex(), segundo);
    t.BTALTERAR->click();
    emit t.CMBBANCO->activated(t.CMBBANCO->currentIndex());
    t.BtSalvar->click();
    EXPECT_EQ(coluna(t, "NR_BCO", crs).toInt(), 802);
    // An include picked while the bank is altered refills the list with none
    // chosen: the new bank takes no number the screen no longer shows.
    mostrar(t, u"ERS13-MANUTENÇÃO BANCO"_s, QStringLiteral("GEMEO"));
    t.BTALTERAR->click();
    escolherOperacao(t, u"IRS13-CADASTRAR BANCO"_s);
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    EXPECT_TRUE(t.CMBBANCO->currentText().isEmpty());
    EXPECT_TRUE(t.LBLNR_BCOV->text().isEmpty());
    escolherItem(t.CMBESPECIE_RS, QStringLiteral("BANCO PRIVADO"));
    escolherItem(t.CMBTIPO_RS, QStringLiteral("BANCO MULTIPLO"));
    t.TXTNOMECLIENTE->setText(QStringLiteral("BANCO SEM LISTA"));
    t.TXTFANTASIA->setText(QStringLiteral("SEMLISTA"));
    t.TXTAGENCIA->setText(QStringLiteral("1"));
    t.MSKCNPJ->setMaskText(t.MSKCNPJ->textoVazio());
    // The include opened with no address of the bank shown.
    cep(t.endPrincipal, QStringLiteral("01310-100"));
    t.endPrincipal->TXTNUMERO->setText(QStringLiteral("1"));
    t.BtSalvar->click();
    const qint64 novo = valor("SELECT MAX(CRS) FROM sis_rs_instituicao_financeira").toLongLong();
    ASSERT_GT(novo, crs) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(coluna(t, "NR_BCO", novo).isNull());
}

// A bank's entity type is its row's own, also where the entity-type table
// has no such type (a row another program saved with its institution type
// there): its phones, channels and contacts are found under it, and a
// change saved keeps it.
TEST_P(SeguradoraBanco, BancoTipoDaPropriaLinha) {
    const Membro &m = membros().at(1);
    auto &t = static_cast<SIS_FRMCADASTRO_BANCO &>(m.abrir());
    const qint64 crs = incluir(m, t, QStringLiteral("BANCO ANTIGO S.A"), QStringLiteral("ANTIGO"), CNPJ_A);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    sql("DELETE FROM SIS_RS_IDTIPO WHERE IDtRS = 77");
    sql("UPDATE sis_rs_instituicao_financeira SET IDtRS = 77 WHERE CRS = ?", {crs});
    sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, DDD, FONE, SIT_REG) VALUES (77, ?, 1, '11', '5555-0077', 'E')", {crs});
    sql("INSERT INTO SIS_RS_IDCOM (IDtRS, CRS, COMUNICACAO, SIT_REG) VALUES (77, ?, 'antigo@exemplo.com', 'E')", {crs});
    sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('ANA', ?, 77, 'E')", {crs});
    mostrar(t, u"ERS13-MANUTENÇÃO BANCO"_s, QStringLiteral("ANTIGO"));
    EXPECT_EQ(t.LBLIDtRS, "77");
    ASSERT_EQ(t.listas->GRIDFONE->Rows(), 2);
    EXPECT_EQ(t.listas->GRIDFONE->TextMatrix(1, 4), "5555-0077");
    EXPECT_EQ(t.listas->GRIDCOM->Rows(), 2);
    EXPECT_EQ(t.listas->GRIDCONTATO->Rows(), 2);
    // The institution type shown is still the one its own column keeps.
    EXPECT_EQ(t.CMBTIPO_RS->currentText(), "BANCO MULTIPLO");
    t.BTALTERAR->click();
    t.TXTGERENTE->setText(QStringLiteral("NOVO GERENTE"));
    t.BtSalvar->click();
    EXPECT_EQ(coluna(t, "GERENTE", crs).toString(), "NOVO GERENTE");
    EXPECT_EQ(coluna(t, "IDtRS", crs).toInt(), 77);
}

// The bank's "OUTROS" search lists by the columns its row keeps; its CPF
// finds none (a bank keeps none).
TEST_P(SeguradoraBanco, BancoPesquisaOutros) {
    const Membro &m = membros().at(1);
    auto &t = static_cast<SIS_FRMCADASTRO_BANCO &>(m.abrir());
    const qint64 norte = incluir(m, t, QStringLiteral("BANCO NORTE S.A"), QStringLiteral("NORTE"), CNPJ_A);
    ASSERT_GT(incluir(m, t, QStringLiteral("BANCO SUL S.A"), QStringLiteral("SUL"), CNPJ_B), 0);
    escolherOperacao(t, u"CRS13-CONSULTAR BANCO"_s);
    EXPECT_EQ(t.LBLPROCESSO, "CONSULTAR");
    escolherItem(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
    QStringList tipos;
    for (int i = 0; i < t.pesquisa->CMBSELPESQUISA->count(); ++i) tipos << t.pesquisa->CMBSELPESQUISA->itemText(i);
    EXPECT_EQ(tipos, (QStringList{"CEP", "CNPJ", "CPF", "CODIGO", "FONE", "INSCR.ESTADUAL"}));
    // The CPF: Enter empties the list and offers the search, which finds no bank (a bank keeps none).
    escolherItem(t.pesquisa->CMBSELPESQUISA, QStringLiteral("CPF"));
    EXPECT_FALSE(t.pesquisa->MSKCPF_PESQUISA->isHidden());
    t.pesquisa->MSKCPF_PESQUISA->setMaskText(CPF_A);
    QTest::keyClick(t.pesquisa->MSKCPF_PESQUISA, Qt::Key_Return);
    EXPECT_FALSE(t.BTPESQUISAR->isHidden());
    dlg->limpar();
    t.BTPESQUISAR_Click();
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"_s});
    escolherItem(t.pesquisa->CMBSELPESQUISA, QStringLiteral("CNPJ"));
    t.pesquisa->MSKCNPJ_PESQUISA->setMaskText(CNPJ_A);
    t.BTPESQUISAR_Click();
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), QString::number(norte));
    // A code that is not a whole number runs no search.
    escolherItem(t.pesquisa->CMBSELPESQUISA, QStringLiteral("CODIGO"));
    t.pesquisa->TXTOPCAO->setText(QStringLiteral("12A"));
    dlg->limpar();
    t.BTPESQUISAR_Click();
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
}

KORV_NOS_DOIS_MOTORES(SeguradoraBanco);

}  // namespace
