#include "core/alteracao.h"
#include "fixture_fornecedor.h"
#include "ui/kit.h"
#include "../common/regras_caixas_teste.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace korv;
using namespace korv::teste;

namespace {

const QString INCLUIR = u"IRS02-CADASTRAR FORNECEDOR"_s;
const QString MANUTENCAO = u"ERS02-MANUTENÇÃO FORNECEDOR"_s;
const QString CONSULTAR = u"CRS02-CONSULTAR FORNECEDOR"_s;
const QString PASTA = QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + QStringLiteral("/nfe");

class Fornecedor : public FornecedorTeste {};

TEST_P(Fornecedor, AberturaComSuasOperacoes) {
    TELA_PRONTA = QStringLiteral("SIM");
    auto &t = abrirFornecedor();
    EXPECT_EQ(t.windowTitle(), "CADASTRO DE FORNECEDORES");
    EXPECT_EQ(t.LBLFORMULARIO, "CADASTRO FORNECEDOR");
    // The load pauses the panel's idle exit with the word its menu item writes.
    EXPECT_EQ(TELA_PRONTA, "NAO");
    EXPECT_EQ(TELA_ORIGEM, "CADASTRO FORNECEDOR");
    EXPECT_EQ(t.CMBSEL->count(), 4);
    EXPECT_TRUE(t.LBLAJUDA->text().startsWith(u"CADASTRO DO FORNECEDOR - SELECIONE OPÇÃO DESEJADA"_s));
    EXPECT_EQ(t.GRIDDADOS->Cols(), 6);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 5), "CIDADE");
    operacao(t, INCLUIR);
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    // Only the supplier kinds, and the foreign class beside the two others.
    EXPECT_EQ(t.CMBCADASTRO->findText("SUBCLIENTE"), -1);
    EXPECT_GE(t.CMBCADASTRO->findText("FILIAL"), 0);
    EXPECT_EQ(t.CMBCLASSE->count(), 3);
    EXPECT_EQ(t.LBLIDtRS, "4");
    EXPECT_EQ(t.LBLSPS, "833");
    EXPECT_EQ(t.LBLDTULTIMOCONTATO->text(), "17/12/2026");
    EXPECT_EQ(t.TABCADENDERECO->tabText(2), "Retira");
    EXPECT_EQ(t.CHKEND_RETIGUAL->objectName(), "CHKEND_RETIGUAL");
}

// The include chosen with the arrow keys left the focus where the locked
// operation combo handed it: on "ESPECIE RAZÃO" at the bottom, where the
// typed name chose an item. The first box of the include takes it.
TEST_P(Fornecedor, InclusaoEscolhidaPeloTecladoComecaNoPrimeiroCampo) {
    auto &t = abrirFornecedor();
    t.activateWindow();
    t.CMBSEL->setFocus();
    for (int i = 0; i < t.CMBSEL->count() && t.CMBSEL->currentText() != INCLUIR; ++i)
        QTest::keyClick(t.CMBSEL, Qt::Key_Down);
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    QWidget *f = t.focusWidget();
    ASSERT_NE(f, nullptr);
    EXPECT_NE(f, t.CMBESPECIE);
    EXPECT_TRUE(f == t.CMBCADASTRO || f == t.CMBCLASSE || f == t.TXTNOMECLIENTE) << f->objectName().toStdString();
    const QString especie = t.CMBESPECIE->currentText();
    QTest::keyClicks(f, "DIS");
    EXPECT_EQ(t.CMBESPECIE->currentText(), especie);
}

// The identity boxes drop the punctuation their own rule refuses: the name
// the full stop, the trade name both, the label the full stop, the e-mail
// the comma.
TEST_P(Fornecedor, PontuacaoRecusadaPorCaixa) {
    auto &t = abrirFornecedor();
    operacao(t, INCLUIR);
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    const struct {
        QLineEdit *caixa;
        const char *esperado;
    } casos[] = {
        {t.TXTNOMECLIENTE, "12,3"},
        {t.TXTFANTASIA, "123"},
        {t.TXTETIQUETA, "12,3"},
        {t.TXTEMAIL, "1.23"},
        // The state registrations of the delivery and pickup addresses have
        // no key rule of their own: every key reaches them.
        {t.endEntrega->TXTIE, "1.2,3"},
        {t.endFatura->TXTIE, "1.2,3"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caixa->objectName().toStdString());
        c.caixa->clear();
        QTest::keyClicks(c.caixa, QStringLiteral("1.2,3"));
        EXPECT_EQ(c.caixa->text(), QString::fromLatin1(c.esperado));
    }
    // So "ISENTO" can be typed where the address is exempt.
    t.endFatura->TXTIE->clear();
    QTest::keyClicks(t.endFatura->TXTIE, QStringLiteral("isento"));
    EXPECT_EQ(t.endFatura->TXTIE->text(), "ISENTO");
}

TEST_P(Fornecedor, IncluiEmpresaComEntregaERetiradaEParticipante) {
    auto &t = abrirFornecedor();
    preencherEmpresa(t, QStringLiteral("PARAFUSOS DO SUL LTDA"), CNPJ_A, true, true);
    t.CHKPRODUTO->setChecked(true);
    escolher(t.CMBATUACAO, "INDUSTRIA");
    escolher(t.CMBATIVIDADE, "METALURGICA");
    escolher(t.CMBESPECIE, "DISTRIBUIDOR");
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dlg->textos().isEmpty());  // no message confirms the save
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(CADASTRO_FORNECEDOR_ATUAL, "CADASTRO FORNECEDOR");
    const struct {
        const char *coluna;
        QVariant esperado;
    } linha[] = {{"CLASSE", "J"},     {"CNPJ", CNPJ_A},  {"IE", "110042490114"}, {"CPF", QVariant()},
                 {"CE_E", "N"},       {"CE_R", "N"},     {"TF_P", "S"},          {"TF_S", "N"},
                 {"SPS", 833},        {"IDtRS", 4},      {"IDcRS", 1},           {"cATUA", 1},
                 {"cATCOM", 10},      {"IDeRS", 2},      {"CUS", 7},             {"SIT_REG", "E"},
                 {"FANTASIA", "PARAFUSOS DO"}, {"IDcep", 9001}};
    for (const auto &c : linha) {
        const QVariant v = coluna(c.coluna, crs);
        if (c.esperado.isNull()) EXPECT_TRUE(v.isNull()) << c.coluna;
        else EXPECT_EQ(v.toString(), c.esperado.toString()) << c.coluna;
    }
    EXPECT_EQ(coluna("IDcep", crs, "SIS_RS_FORNECEDOR_ENTREGA").toInt(), 9002);
    EXPECT_EQ(coluna("IE", crs, "SIS_RS_FORNECEDOR_ENTREGA").toString(), "77452443");
    EXPECT_EQ(coluna("IDcep", crs, "SIS_RS_FORNECEDOR_RETIRA").toInt(), 9003);
    EXPECT_EQ(coluna("IE", crs, "SIS_RS_FORNECEDOR_RETIRA").toString(), "ISENTO");
    EXPECT_EQ(coluna("COMPLEMENTO", crs, "SIS_RS_FORNECEDOR_RETIRA").toString(), "GALPAO");
    EXPECT_EQ(contar("SIS_RS_PARTICIPANTE", "IDtRS = 4 AND CRS = ?", {crs}), 1);
    EXPECT_EQ(valor("SELECT CNPJ FROM SIS_RS_PARTICIPANTE WHERE IDtRS = 4 AND CRS = ?", {crs}).toString(), CNPJ_A);
}

TEST_P(Fornecedor, PessoaEEstrangeiro) {
    auto &t = abrirFornecedor();
    preencherPessoa(t, QStringLiteral("JOAO FERREIRO"), u"PESSOA FISICA"_s);
    EXPECT_EQ(t.LBLCODIDIE, "2");
    const qint64 pessoa = salvar(t);
    ASSERT_GT(pessoa, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna("CLASSE", pessoa).toString(), "F");
    EXPECT_EQ(coluna("CPF", pessoa).toString(), CPF_A);
    EXPECT_EQ(coluna("RG", pessoa).toString(), "998877");
    EXPECT_TRUE(coluna("CNPJ", pessoa).isNull());
    // The "equal address" boxes a person's class hides stay unticked: the
    // delivery and pickup rows are written as any class's, from the empty
    // address blocks.
    EXPECT_FALSE(t.CHKEND_ENTREGAIGUAL->isChecked());
    EXPECT_EQ(contar("SIS_RS_FORNECEDOR_ENTREGA", "CRS = ? AND IDcep IS NULL", {pessoa}), 1);
    EXPECT_EQ(contar("SIS_RS_FORNECEDOR_RETIRA", "CRS = ? AND IDcep IS NULL", {pessoa}), 1);

    // A foreign supplier shows no document and needs none; its row and its
    // participant follow the company's: the CNPJ box as it stands, the IE
    // empty, no CPF or RG.
    preencherPessoa(t, QStringLiteral("ACME EXPORT INC"), u"ESTRANGEIRO"_s);
    EXPECT_FALSE(t.MSKCNPJ->isVisible());
    EXPECT_FALSE(t.MSKCPF->isVisible());
    EXPECT_FALSE(t.CHKEND_ENTREGAIGUAL->isVisible());
    const qint64 fora = salvar(t);
    ASSERT_GT(fora, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna("CLASSE", fora).toString(), "E");
    EXPECT_EQ(coluna("CNPJ", fora).toString(), "__.___.___/____-__");
    for (const char *c : {"CPF", "IE", "RG"}) EXPECT_TRUE(coluna(c, fora).isNull()) << c;
    EXPECT_EQ(contar("SIS_RS_PARTICIPANTE", "IDtRS = 4"), 2);
    EXPECT_EQ(valor("SELECT CNPJ FROM SIS_RS_PARTICIPANTE WHERE IDtRS = 4 AND CRS = ?", {fora}).toString(),
              "__.___.___/____-__");
    for (const char *c : {"CPF", "IE"})
        EXPECT_TRUE(valor(QStringLiteral("SELECT %1 FROM SIS_RS_PARTICIPANTE WHERE IDtRS = 4 AND CRS = ?").arg(QLatin1String(c)),
                          {fora})
                        .isNull())
            << c;
}

// A person or a foreign supplier shown after a company with its own delivery
// and pickup addresses: no "equal address" boxes, no delivery or pickup
// tab; a person's IE indicator stays locked when it is altered.
TEST_P(Fornecedor, PessoaExibidaDepoisDeEmpresaSemEnderecosExtras) {
    auto &t = abrirFornecedor();
    preencherEmpresa(t, QStringLiteral("ALFA LTDA"), CNPJ_A, true, true);
    ASSERT_GT(salvar(t), 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    preencherPessoa(t, QStringLiteral("JOAO FERREIRO"), u"PESSOA FISICA"_s);
    ASSERT_GT(salvar(t), 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    preencherPessoa(t, QStringLiteral("ACME EXPORT INC"), u"ESTRANGEIRO"_s);
    ASSERT_GT(salvar(t), 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    for (const char *nome : {"JOAO", "ACME"}) {
        SCOPED_TRACE(nome);
        selecionar(t, MANUTENCAO, "ALFA");
        ASSERT_TRUE(t.TABCADENDERECO->isTabVisible(1));
        ASSERT_TRUE(t.TABCADENDERECO->isTabVisible(2));
        t.BTCancel->click();
        selecionar(t, MANUTENCAO, QString::fromLatin1(nome));
        EXPECT_TRUE(t.CHKEND_ENTREGAIGUAL->isHidden());
        EXPECT_TRUE(t.CHKEND_RETIGUAL->isHidden());
        EXPECT_FALSE(t.TABCADENDERECO->isTabVisible(1));
        EXPECT_FALSE(t.TABCADENDERECO->isTabVisible(2));
        t.BTALTERAR->click();
        EXPECT_TRUE(t.CHKEND_ENTREGAIGUAL->isHidden());
        EXPECT_FALSE(t.TABCADENDERECO->isTabVisible(1));
        if (QByteArray(nome) == "JOAO") {
            EXPECT_EQ(t.CMBINDICADORIE->currentText(), u"2-CONTRIBUINTE ISENTO DO ICMS"_s);
            EXPECT_FALSE(t.CMBINDICADORIE->isEnabled());
        }
        t.BTCancel->click();
    }
}

// The refusals of the check: message, page and focus, nothing written.
TEST_P(Fornecedor, RecusasDaValidacao) {
    struct Caso {
        const char *nome;
        std::function<void(Tela &)> estragar;
        QString mensagem;  // empty: refused without a message
        const char *foco;
        int aba, subAba;
    };
    const QList<Caso> casos{
        {"nome", [](auto &t) { t.TXTNOMECLIENTE->clear(); }, u"É Obrigatório Informar o Nome do FORNECEDOR !"_s,
         "TXTNOMECLIENTE", 0, -1},
        {"etiqueta", [](auto &t) { t.TXTETIQUETA->clear(); }, u"É Obrigatório Informar A ETIQUETA DO FORNECEDOR !"_s,
         "TXTETIQUETA", 0, -1},
        {"cnpj invalido", [](auto &t) { t.MSKCNPJ->setMaskText("11.222.333/0001-82"); }, QString(), "MSKCNPJ", 0, -1},
        {"cep", [](auto &t) { t.endPrincipal->LBLIDcep.clear(); }, u"É OBRIGATORIO INFORMAR O CEP DO FORNECEDOR !"_s,
         "MSKCEP", -1, -1},
        {"numero", [](auto &t) { t.endPrincipal->TXTNUMERO->clear(); },
         u"É Obrigatório Informar O NUMERO DO ENDEREÇO DO FORNECEDOR !"_s, "TXTNUMERO", -1, -1},
        {"cep entrega", [](auto &t) { t.endEntrega->LBLIDcep.clear(); },
         u"É OBRIGATORIO INFORMAR O CEP DO FORNECEDOR-ENDEREÇO DE ENTREGA !"_s, "MSKCEP_ENTREGA", 1, 1},
        {"cnpj entrega", [](auto &t) { t.endEntrega->MSKCNPJ->setMaskText("11.222.333/0001-82"); },
         u"O CNPJ DO ENDEREÇO DE ENTREGA - INFORMADO NÃO E VALIDO DE ACORDO COM AS REGRAS DA RECEITA FEDERAL"_s,
         "MSKCNPJ_EE", 1, 1},
        {"complemento retira", [](auto &t) { t.endFatura->TXTCOMPLEMENTO->clear(); },
         u"É OBRIGATORIO INFORMAR O COMPLEMENTO DO APTO- ENEDEREÇO DE RETIRA!!!!"_s, "TXTCOMPLEMENTO_EF", 1, 2},
        {"ie retira", [](auto &t) { t.endFatura->OPTIE->click(); },
         u"POR FAVOR INFORMAR O NUMERO DA INSCRIÇÃO ESTADUAL - ENEDEREÇO DE RETIRA"_s, "TXTIE_EF", 1, 2},
    };
    auto &t = abrirFornecedor();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        preencherEmpresa(t, QStringLiteral("RECUSADO LTDA"), CNPJ_B, true, true);
        t.TABGERAL->setTab(2);
        dlg->limpar();
        c.estragar(t);
        conferirRecusa(t, c.mensagem.isEmpty() ? QStringList{} : QStringList{c.mensagem}, c.foco, c.aba, c.subAba);
    }
    EXPECT_EQ(contar("SIS_RS_FORNECEDOR"), 0);
}

TEST_P(Fornecedor, DocumentoDuplicadoRecusadoNaInclusaoENaManutencao) {
    auto &t = abrirFornecedor();
    preencherEmpresa(t, QStringLiteral("PRIMEIRO LTDA"), CNPJ_A, false, false);
    const qint64 primeiro = salvar(t);
    ASSERT_GT(primeiro, 0);
    preencherEmpresa(t, QStringLiteral("SEGUNDO LTDA"), CNPJ_A, false, false);
    dlg->limpar();
    EXPECT_EQ(salvar(t), 0);
    EXPECT_EQ(dlg->textos(),
              QStringList{u"ESTE FORNECEDOR JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "_s +
                          QString::number(primeiro) + "-PRIMEIRO LTDA"});
    EXPECT_EQ(t.LBLCRS, "0");
    t.MSKCNPJ->setMaskText(CNPJ_B);
    const qint64 segundo = salvar(t);
    ASSERT_GT(segundo, 0);
    // In maintenance, the second's CNPJ changed to the first's is refused too.
    selecionar(t, MANUTENCAO, "SEGUNDO");
    t.BTALTERAR->click();
    t.MSKCNPJ->setMaskText(CNPJ_A);
    t.BtSalvar->click();
    EXPECT_EQ(FLAG_CONSISTE, "VER");
    EXPECT_EQ(coluna("CNPJ", segundo).toString(), CNPJ_B);
}

// An operation of the catalogue that switches no mode, 1319, chosen while a
// supplier is altered: the save checks and writes as the maintenance, and
// inserts the supplier's fiscal participant row where it has none; one it
// has already stays as it is, once.
TEST_P(Fornecedor, Operacao1319GravaOParticipante) {
    sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (1319, 93, 'XRS02-FORNECEDOR 1319', 'E')");
    auto &t = abrirFornecedor();
    preencherEmpresa(t, QStringLiteral("PARTICIPANTE LTDA"), CNPJ_A, false, false);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    sql("DELETE FROM SIS_RS_PARTICIPANTE WHERE IDtRS = 4 AND CRS = ?", {crs});
    for (const char *nome : {"PARTICIPANTE NOVO LTDA", "PARTICIPANTE OUTRO LTDA"}) {
        SCOPED_TRACE(nome);
        selecionar(t, MANUTENCAO, "PARTICIPANTE");
        t.BTALTERAR->click();
        ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
        operacao(t, u"XRS02-FORNECEDOR 1319"_s);
        ASSERT_EQ(t.LBLPSE, "1319");
        ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
        t.TXTNOMECLIENTE->setText(QString::fromLatin1(nome));
        dlg->limpar();
        t.BtSalvar->click();
        EXPECT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(coluna("RAZAO_SOCIAL", crs).toString(), QString::fromLatin1(nome));
        EXPECT_EQ(contar("SIS_RS_PARTICIPANTE", "IDtRS = 4 AND CRS = ?", {crs}), 1);
        EXPECT_EQ(valor("SELECT NOME FROM SIS_RS_PARTICIPANTE WHERE IDtRS = 4 AND CRS = ?", {crs}).toString(),
                  "PARTICIPANTE NOVO LTDA");
        t.BTCancel->click();
    }
    // Checked as the maintenance: an empty name is refused under it too.
    selecionar(t, MANUTENCAO, "PARTICIPANTE");
    t.BTALTERAR->click();
    operacao(t, u"XRS02-FORNECEDOR 1319"_s);
    t.TXTNOMECLIENTE->clear();
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(FLAG_CONSISTE, "VER");
    EXPECT_EQ(coluna("RAZAO_SOCIAL", crs).toString(), "PARTICIPANTE OUTRO LTDA");
}

// A supplier with an alphanumeric CNPJ: saved, found by a CNPJ search of
// its own box and of its pickup address, and refused as a second supplier.
TEST_P(Fornecedor, CnpjAlfanumerico) {
    const QString alfa = QStringLiteral("AB.1CD.2EF/3GH4-90");
    auto &t = abrirFornecedor();
    preencherEmpresa(t, QStringLiteral("GAMA IMPORTADORA LTDA"), alfa, false, true);
    const qint64 primeiro = salvar(t);
    ASSERT_GT(primeiro, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna("CNPJ", primeiro).toString(), alfa);
    preencherEmpresa(t, QStringLiteral("DELTA LTDA"), CNPJ_B, false, false);
    ASSERT_GT(salvar(t), 0);

    auto *p = t.pesquisa;
    for (const char *criterio : {"CNPJ", "CNPJ-END.FATURA"}) {
        SCOPED_TRACE(criterio);
        operacao(t, CONSULTAR);
        escolher(p->CMBOPCAO, "OUTROS");
        escolher(p->CMBSELPESQUISA, QString::fromLatin1(criterio));
        p->MSKCNPJ_PESQUISA->setMaskText(alfa);
        t.BTPESQUISAR_Click();
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), "GAMA IMPORTADORA LTDA");
        t.BTCancel->click();
    }

    preencherEmpresa(t, QStringLiteral("GAMA REPETIDA LTDA"), alfa, false, false);
    dlg->limpar();
    EXPECT_EQ(salvar(t), 0);
    EXPECT_EQ(dlg->textos(),
              QStringList{u"ESTE FORNECEDOR JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "_s +
                          QString::number(primeiro) + "-GAMA IMPORTADORA LTDA"});
}

// The criterion inputs' key rules: the document criteria take digits only,
// the others letters too, the comma and the point never; the number of the
// address keeps its length limit for the next criterion; the name search
// drops the comma and keeps the point.
TEST_P(Fornecedor, TeclasDosCriteriosDePesquisa) {
    auto &t = abrirFornecedor();
    operacao(t, CONSULTAR);
    auto *p = t.pesquisa;
    const struct {
        const char *criterio, *esperado;
    } casos[] = {
        {"RG", "12"},
        {"INSCR.ESTADUAL", "12"},
        {"CODIGO", "1AB2"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.criterio);
        escolher(p->CMBOPCAO, "OUTROS");
        escolher(p->CMBSELPESQUISA, QString::fromUtf8(c.criterio));
        ASSERT_TRUE(p->TXTOPCAO->isVisible());
        p->TXTOPCAO->clear();
        QTest::keyClicks(p->TXTOPCAO, QStringLiteral("1a,.b2"));
        EXPECT_EQ(p->TXTOPCAO->text(), QString::fromLatin1(c.esperado));
    }
    escolher(p->CMBSELPESQUISA, u"ENDEREÇO_NR"_s);
    EXPECT_EQ(p->TXTOPCAO->maxLength(), 6);
    escolher(p->CMBSELPESQUISA, u"INSCR.ESTADUAL"_s);
    EXPECT_EQ(p->TXTOPCAO->maxLength(), 6);
    escolher(p->CMBOPCAO, "DIRETO GRID");
    QTest::keyClicks(p->TXTPESQUISA, QStringLiteral("A,B.C"));
    EXPECT_EQ(p->TXTPESQUISA->text(), "AB.C");
}

// Every search list finds the supplier it should.
TEST_P(Fornecedor, CadaListaDePesquisa) {
    auto &t = abrirFornecedor();
    preencherEmpresa(t, QStringLiteral("ALFA PECAS LTDA"), CNPJ_A, true, true);
    escolher(t.CMBATUACAO, "INDUSTRIA");
    const qint64 alfa = salvar(t);
    preencherEmpresa(t, QStringLiteral("BETA SERVICOS LTDA"), CNPJ_B, false, false);
    const qint64 beta = salvar(t);
    ASSERT_GT(alfa, 0);
    ASSERT_GT(beta, 0);
    auto *p = t.pesquisa;
    struct Caso {
        const char *nome;
        std::function<void()> preparar;
        QStringList achados;
    };
    auto criterio = [&](const QString &c) {
        escolher(p->CMBOPCAO, "OUTROS");
        escolher(p->CMBSELPESQUISA, c);
    };
    const QList<Caso> casos{
        {"nome", [&] {
             escolher(p->CMBOPCAO, "DIRETO GRID");
             p->TXTPESQUISA->setText("BETA");
             QTest::keyClick(p->TXTPESQUISA, Qt::Key_Return);
         }, {"BETA SERVICOS LTDA"}},
        {"fantasia pelo comeco", [&] {
             escolher(p->CMBOPCAO, "DIRETO GRID");
             escolher(p->CMBPESQUISARPOR, "FANTASIA");
             p->OPTCOMECA->setChecked(true);
             p->TXTPESQUISA->setText("ALFA");
             QTest::keyClick(p->TXTPESQUISA, Qt::Key_Return);
         }, {"ALFA PECAS LTDA"}},
        {"cnpj", [&] {
             criterio("CNPJ");
             p->MSKCNPJ_PESQUISA->setMaskText(CNPJ_B);
             t.BTPESQUISAR_Click();
         }, {"BETA SERVICOS LTDA"}},
        {"cnpj da retirada", [&] {
             criterio("CNPJ-END.FATURA");
             p->MSKCNPJ_PESQUISA->setMaskText(CNPJ_A);
             t.BTPESQUISAR_Click();
         }, {"ALFA PECAS LTDA"}},
        {"ie da entrega", [&] {
             criterio("IE END.ENTREGA");
             p->TXTOPCAO->setText("77452443");
             t.BTPESQUISAR_Click();
         }, {"ALFA PECAS LTDA"}},
        // The code compares the main address's postal-code row, not the
        // supplier's key.
        {"codigo da linha do cep", [&] {
             criterio("CODIGO");
             p->TXTOPCAO->setText(QStringLiteral("9001"));
             t.BTPESQUISAR_Click();
         }, {"ALFA PECAS LTDA", "BETA SERVICOS LTDA"}},
        {"codigo do fornecedor nao comparado", [&] {
             criterio("CODIGO");
             p->TXTOPCAO->setText(QString::number(beta));
             t.BTPESQUISAR_Click();
         }, {}},
        // The delivery and pickup postal-code criteria compare the main
        // address's code too.
        {"cep da entrega pelo endereco principal", [&] {
             criterio("CEP-END.ENTREGA");
             p->MSKCEP_PESQUISA->setMaskText(QStringLiteral("01310-100"));
             QTest::keyClick(p->MSKCEP_PESQUISA, Qt::Key_Return);
             t.BTPESQUISAR_Click();
         }, {"ALFA PECAS LTDA", "BETA SERVICOS LTDA"}},
        {"cep da retirada pelo endereco principal", [&] {
             criterio("CEP-END.FATURA");
             p->MSKCEP_PESQUISA->setMaskText(QStringLiteral("01001-000"));
             QTest::keyClick(p->MSKCEP_PESQUISA, Qt::Key_Return);
             t.BTPESQUISAR_Click();
         }, {}},
        {"atuacao na linha do fornecedor", [&] {
             criterio(u"ATUAÇÃO"_s);
             escolher(p->CMBPESQUISA, "INDUSTRIA");
             t.BTPESQUISAR_Click();
         }, {"ALFA PECAS LTDA"}},
        // Another criterion after a pick: its list shows no pick, and the
        // code of the pick before compares nothing of it.
        {"atividade depois de uma atuacao", [&] {
             criterio(u"ATUAÇÃO"_s);
             escolher(p->CMBPESQUISA, "INDUSTRIA");
             escolher(p->CMBSELPESQUISA, "ATIVIDADE");
             EXPECT_EQ(p->CMBPESQUISA->currentText(), "");
             t.BTPESQUISAR_Click();
         }, {"ALFA PECAS LTDA", "BETA SERVICOS LTDA"}},
        {"cidade", [&] {
             escolher(p->CMBOPCAO, "CIDADE/BAIRRO");
             escolher(p->CMBESTADO_CST, "ESTADO ALFA");
             escolher(p->CMBCIDADE_CST, "CIDADE ALFA");
             t.BTPESQUISAR_Click();
         }, {"ALFA PECAS LTDA", "BETA SERVICOS LTDA"}},
        // Another city after a neighbourhood of the first: the list of
        // neighbourhoods shows none, and none of the first city filters.
        {"outra cidade depois de um bairro", [&] {
             sql("INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (9100002, 'CIDADE GAMA', 91, 'E')");
             sql("INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, cREGIAO, SIT_REG) "
                 "VALUES (90503, 'JARDIM', 9100002, 90, 'E')");
             sql("INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) "
                 "VALUES (9004, '04000-000', 1, 1, 'GAMA', 90503, 'E')");
             sql("UPDATE SIS_RS_FORNECEDOR SET IDcep = 9004 WHERE CRS = ?", {beta});
             escolher(p->CMBOPCAO, "CIDADE/BAIRRO");
             escolher(p->CMBESTADO_CST, "ESTADO ALFA");
             escolher(p->CMBCIDADE_CST, "CIDADE ALFA");
             escolher(p->CMBBAIRRO_CST, "BELA VISTA");
             escolher(p->CMBCIDADE_CST, "CIDADE GAMA");
             EXPECT_EQ(p->CMBBAIRRO_CST->currentText(), "");
             t.BTPESQUISAR_Click();
         }, {"BETA SERVICOS LTDA"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        operacao(t, CONSULTAR);
        dlg->limpar();
        c.preparar();
        QStringList nomes;
        for (int r = 1; r < t.GRIDDADOS->Rows(); ++r) nomes << t.GRIDDADOS->TextMatrix(r, 1);
        EXPECT_EQ(nomes, c.achados) << dlg->textos().join(QLatin1Char('|')).toStdString();
        t.BTCancel->click();
    }
    // A phone saved untouched holds the box's blank mask, and its cell shows it.
    EXPECT_EQ(coluna("TELEFONE", beta), "____-____");
    operacao(t, CONSULTAR);
    escolher(p->CMBOPCAO, "DIRETO GRID");
    p->TXTPESQUISA->setText("BETA");
    QTest::keyClick(p->TXTPESQUISA, Qt::Key_Return);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), "____-____");
    t.BTCancel->click();
    // A code that is not a whole number finds nothing.
    operacao(t, CONSULTAR);
    criterio("CODIGO");
    p->TXTOPCAO->setText(QString::number(beta) + "A");
    dlg->limpar();
    t.BTPESQUISAR_Click();
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"_s});
    // Two activities of one name in two fields: each item of the list finds
    // the suppliers of its own activity.
    sql("INSERT INTO SIS_RS_ATUA (cATUA, NOME_ATUACAO, SIT_REG) VALUES (2, 'COMERCIO', 'E')");
    sql("INSERT INTO SIS_RS_ATUA_ATIVIDADE (cATCOM, cATUA, NOME_ATIVIDADE, SIT_REG) VALUES (21, 2, 'METALURGICA', 'E')");
    sql("UPDATE SIS_RS_FORNECEDOR SET cATCOM = 10 WHERE CRS = ?", {alfa});
    sql("UPDATE SIS_RS_FORNECEDOR SET cATCOM = 21 WHERE CRS = ?", {beta});
    QStringList porItem;
    for (int i = 0; i < 2; ++i) {
        operacao(t, CONSULTAR);
        criterio(QStringLiteral("ATIVIDADE"));
        ASSERT_EQ(p->CMBPESQUISA->count(), 2);
        p->CMBPESQUISA->setCurrentIndex(i);
        emit p->CMBPESQUISA->activated(i);
        t.BTPESQUISAR_Click();
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2) << i;
        porItem << t.GRIDDADOS->TextMatrix(1, 1);
        t.BTCancel->click();
    }
    porItem.sort();
    EXPECT_EQ(porItem, (QStringList{"ALFA PECAS LTDA", "BETA SERVICOS LTDA"}));
}

// The reference point typed into the address's several-line box is stored
// by the include and by an alteration, and shown with the record.
TEST_P(Fornecedor, ReferenciaDigitadaEGuardada) {
    auto &t = abrirFornecedor();
    preencherEmpresa(t, QStringLiteral("DELTA TINTAS LTDA"), CNPJ_A, false, false);
    t.TXTREFERENCIALOCALEND->setText(QStringLiteral("FRENTE A PRACA\nPORTAO AZUL"));
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    EXPECT_EQ(coluna("LOCAL_REFERENCIA", crs).toString(), "FRENTE A PRACA\nPORTAO AZUL");
    selecionar(t, MANUTENCAO, "DELTA");
    EXPECT_EQ(t.TXTREFERENCIALOCALEND->text(), "FRENTE A PRACA\nPORTAO AZUL");
    t.BTALTERAR->click();
    t.TXTREFERENCIALOCALEND->setText(QStringLiteral("FUNDOS"));
    t.BtSalvar->click();
    ASSERT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna("LOCAL_REFERENCIA", crs).toString(), "FUNDOS");
}

TEST_P(Fornecedor, AlterarNaoApagaOQueNaoFoiExibidoEExcluir) {
    auto &t = abrirFornecedor();
    preencherEmpresa(t, QStringLiteral("GAMA FERRAGENS LTDA"), CNPJ_A, true, true);
    t.CHKSERVICO->setChecked(true);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    sql("UPDATE SIS_RS_FORNECEDOR SET LOCAL_REFERENCIA = 'AO LADO DO PORTO', DT_EM = '2020-01-02' WHERE CRS = ?", {crs});
    selecionar(t, MANUTENCAO, "GAMA");
    EXPECT_TRUE(t.CHKSERVICO->isChecked());
    EXPECT_TRUE(t.BTALTERAR->isVisible());
    EXPECT_EQ(t.endFatura->TXTCOMPLEMENTO->text(), "GALPAO");
    // The boxes "equal to the main address" are locked with the main
    // address while the record is only shown, and free again to alter it.
    for (QCheckBox *c : {t.CHKEND_ENTREGAIGUAL, t.CHKEND_RETIGUAL}) {
        EXPECT_FALSE(c->isHidden()) << c->objectName().toStdString();
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    }
    t.BTALTERAR->click();
    for (QCheckBox *c : {t.CHKEND_ENTREGAIGUAL, t.CHKEND_RETIGUAL})
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    t.TXTFANTASIA->setText("GAMA NOVA");
    t.BtSalvar->click();
    ASSERT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna("FANTASIA", crs).toString(), "GAMA NOVA");
    EXPECT_EQ(coluna("LOCAL_REFERENCIA", crs).toString(), "AO LADO DO PORTO");
    EXPECT_EQ(coluna("DT_EM", crs).toDate(), QDate(2020, 1, 2));
    EXPECT_EQ(coluna("TF_S", crs).toString(), "S");
    EXPECT_EQ(coluna("IE", crs, "SIS_RS_FORNECEDOR_RETIRA").toString(), "ISENTO");
    EXPECT_EQ(coluna("CNPJ", crs, "SIS_RS_FORNECEDOR_ENTREGA").toString(), CNPJ_C);
    EXPECT_EQ(contar("SIS_RS_PARTICIPANTE"), 1);

    // Delete: No keeps the record, Yes marks it and starts the screen again.
    selecionar(t, MANUTENCAO, "GAMA");
    dlg->responder(Resposta::Nao);
    t.BtExcluir->click();
    EXPECT_EQ(t.LBLPROCESSO, "EXCLUIR");
    EXPECT_EQ(coluna("SIT_REG", crs).toString(), "E");
    ASSERT_NE(dlg->ultima(), nullptr);
    EXPECT_EQ(dlg->ultima()->texto, "DESEJA REALMENTE EXCLUIR ESTE FORNECEDOR DO CADASTRO ?");
    t.BTCancel->click();
    selecionar(t, MANUTENCAO, "GAMA");
    dlg->responder(Resposta::Sim);
    t.BtExcluir->click();
    EXPECT_EQ(coluna("SIT_REG", crs).toString(), "X");
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(contar("SIS_RS_FORNECEDOR_RETIRA"), 1);
}

// Another station saves the supplier while this one alters it: a change to
// another column stands beside this one's; a change to the same column
// refuses this save with its message and shows the record as it now stands.
TEST_P(Fornecedor, AlteracaoDeOutraEstacao) {
    auto &t = abrirFornecedor();
    preencherEmpresa(t, QStringLiteral("DELTA PECAS LTDA"), CNPJ_A, false, false);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    selecionar(t, MANUTENCAO, "DELTA");
    t.BTALTERAR->click();
    sql("UPDATE SIS_RS_FORNECEDOR SET ETIQUETA = 'OUTRA' WHERE CRS = ?", {crs});
    t.TXTFANTASIA->setText("DELTA NOVA");
    dlg->limpar();
    t.BtSalvar->click();
    ASSERT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna("FANTASIA", crs).toString(), "DELTA NOVA");
    EXPECT_EQ(coluna("ETIQUETA", crs).toString(), "OUTRA");

    selecionar(t, MANUTENCAO, "DELTA");
    t.BTALTERAR->click();
    sql("UPDATE SIS_RS_FORNECEDOR SET FANTASIA = 'DA OUTRA' WHERE CRS = ?", {crs});
    t.TXTFANTASIA->setText("DESTA");
    t.TXTETIQUETA->setText("DESTA");
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(FLAG_CONSISTE, "VER");
    EXPECT_EQ(dlg->textos(), QStringList{MENSAGEM_REGISTRO_ALTERADO});
    EXPECT_EQ(coluna("FANTASIA", crs).toString(), "DA OUTRA");
    EXPECT_EQ(coluna("ETIQUETA", crs).toString(), "OUTRA");
    // The record as it now stands, ready to be altered again.
    EXPECT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_EQ(t.LBLCRS, QString::number(crs));
    EXPECT_EQ(t.TXTFANTASIA->text(), "DA OUTRA");
    EXPECT_EQ(t.TXTETIQUETA->text(), "OUTRA");
    EXPECT_TRUE(t.BTALTERAR->isVisible());
    t.BTALTERAR->click();
    t.TXTFANTASIA->setText("DESTA");
    t.BtSalvar->click();
    ASSERT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna("FANTASIA", crs).toString(), "DESTA");
}

// A supplier that another station deleted after the search listed it: its
// row picked shows nothing of it, and a save from that screen neither
// brings it back nor writes over it.
TEST_P(Fornecedor, ExcluidoPorOutraEstacaoNaoAparece) {
    auto &t = abrirFornecedor();
    preencherEmpresa(t, QStringLiteral("OMEGA PECAS LTDA"), CNPJ_A, false, false);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    operacao(t, MANUTENCAO);
    t.pesquisa->TXTPESQUISA->setText(QStringLiteral("OMEGA"));
    QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
    ASSERT_GE(t.GRIDDADOS->Rows(), 2);
    sql("UPDATE SIS_RS_FORNECEDOR SET SIT_REG = 'X' WHERE CRS = ?", {crs});
    t.GRIDDADOS->setRow(1);
    t.GRIDDADOS_Click();
    EXPECT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "");
    EXPECT_EQ(t.TXTFANTASIA->text(), "");
    EXPECT_EQ(t.MSKCNPJ->Text(), "__.___.___/____-__");
    EXPECT_EQ(t.endPrincipal->MSKCEP->Text(), "_____-___");

    // Every field typed again, as an alteration that passes every check.
    t.BTALTERAR->click();
    escolher(t.CMBCADASTRO, u"RAZAO"_s);
    escolher(t.CMBCLASSE, u"PESSOA JURIDICA"_s);
    t.TXTNOMECLIENTE->setText(QStringLiteral("OMEGA DE VOLTA LTDA"));
    t.TXTFANTASIA->setText(QStringLiteral("OMEGA VOLTA"));
    t.TXTETIQUETA->setText(QStringLiteral("OMEGAV"));
    t.MSKCNPJ->setMaskText(CNPJ_B);
    t.TXTIE->setText(QStringLiteral("110042490114"));
    escolher(t.CMBINDICADORIE, u"1-CONTRIBUINTE DO ICMS"_s);
    cep(t.endPrincipal, QStringLiteral("01310-100"));
    t.endPrincipal->TXTNUMERO->setText(QStringLiteral("500"));
    escolher(t.endPrincipal->CMBCOMPLEMENTO, u"S/COMPLEMENTO"_s);
    t.CHKEND_ENTREGAIGUAL->setChecked(true);
    t.CHKEND_RETIGUAL->setChecked(true);
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(FLAG_CONSISTE, "VER");
    EXPECT_EQ(dlg->textos(), QStringList{MENSAGEM_REGISTRO_ALTERADO});
    EXPECT_EQ(coluna("SIT_REG", crs).toString(), "X");
    EXPECT_EQ(coluna("RAZAO_SOCIAL", crs).toString(), "OMEGA PECAS LTDA");
    EXPECT_EQ(contar("SIS_RS_FORNECEDOR"), 1);
}

TEST_P(Fornecedor, FilialComAChaveDaMatriz) {
    auto &t = abrirFornecedor();
    preencherEmpresa(t, "MATRIZ FORNECE SA", CNPJ_A, false, false);
    escolher(t.CMBCADASTRO, "MATRIZ");
    escolher(t.CMBINDICADORIE, u"1-CONTRIBUINTE DO ICMS"_s);
    t.CHKEND_ENTREGAIGUAL->setChecked(true);
    t.CHKEND_RETIGUAL->setChecked(true);
    const qint64 matriz = salvar(t);
    ASSERT_GT(matriz, 0);
    EXPECT_EQ(coluna("CMZ", matriz).toLongLong(), matriz);

    preencherEmpresa(t, "FILIAL SANTOS", CNPJ_B, false, false);
    escolher(t.CMBCADASTRO, "FILIAL");
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR_FILIAL");
    EXPECT_EQ(t.LBLMRAZAO->text(), "INFORME O NOME DA FILIAL");
    EscolhaFilial e;
    e.opcao = OpcaoFilial::Matriz;
    e.crs = e.cmz = QString::number(matriz);
    e.idtrs = "4";
    e.nome = "MATRIZ FORNECE SA - MATRIZ";
    auto *receptor = Receptores<ReceptorFilial>::buscar("CADASTRO FORNECEDOR");
    ASSERT_NE(receptor, nullptr);
    receptor->receberFilial(e);
    t.TXTIE->setText("110042490114");
    escolher(t.CMBINDICADORIE, u"1-CONTRIBUINTE DO ICMS"_s);
    t.CHKEND_ENTREGAIGUAL->setChecked(true);
    t.CHKEND_RETIGUAL->setChecked(true);
    const qint64 filial = salvar(t);
    ASSERT_GT(filial, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna("CMZ", filial).toLongLong(), matriz);
    EXPECT_EQ(coluna("NOME_FILIAL", filial).toString(), "FILIAL SANTOS");
    EXPECT_EQ(coluna("IDcRS", filial).toInt(), 4);
}

TEST_P(Fornecedor, PainelDeStatus) {
    auto &t = abrirFornecedor();
    preencherPessoa(t, "STATUS FERREIRA", u"PESSOA FISICA"_s);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    ASSERT_EQ(t.FRAMOSTRA->caixas.size(), 6);
    EXPECT_EQ(t.FRAMOSTRA->caixas[4]->objectName(), "LBLMS_COMPRA");
    const int E = 255, A = 49152, L = 33023;
    struct Caso {
        int sps;
        QVector<int> cores;
        QString nome;
    };
    const QList<Caso> casos{{833, {A, A, L, E, E, E}, "CADASTRO FISCAL"},
                            {836, {L, E, E, E, E, E}, u"RESTRIÇÃO FINANCEIRO"_s},
                            {835, {A, A, A, A, L, E}, "CADASTRO COMPRA"},
                            {842, {A, E, E, E, E, E}, "DESATIVADO"}};
    for (const Caso &c : casos) {
        sql("UPDATE SIS_RS_FORNECEDOR SET SPS = ? WHERE CRS = ?", {c.sps, crs});
        t.BTCancel->click();
        selecionar(t, CONSULTAR, "STATUS");
        QVector<int> cores;
        for (QLabel *l : t.FRAMOSTRA->caixas) cores << PainelStatus::corDe(l);
        EXPECT_EQ(cores, c.cores) << c.sps;
        EXPECT_EQ(t.FRAMOSTRA->LBLSTATUSPARADO->text(), c.nome);
        EXPECT_FALSE(t.BTALTERAR->isVisible());
    }
    // A repair brings the status back to 833.
    t.BTCancel->click();
    selecionar(t, MANUTENCAO, "STATUS");
    t.BTALTERAR->click();
    t.BtSalvar->click();
    EXPECT_EQ(coluna("SPS", crs).toInt(), 833);
}

// The status frame's three rows at their places inside the frame (twips):
// the captions (bold, 8.25 points) over their boxes (bold, 9.75 points) with
// the same left edge and width, then the "SPS" caption on light yellow and
// the two status texts (bold).
TEST_P(Fornecedor, LugaresDoPainelDeStatus) {
    auto &t = abrirFornecedor();
    const struct {
        const char *caixa, *legenda;
        int esquerda, largura;
    } lugares[] = {{"LBLMS_RESTRICAO", "RESTRIÇOES", 120, 1935}, {"LBLMS_BASICO", "CADASTRO BASICO", 2040, 1935},
                   {"LBLMS_FISCAL", " FISCAL", 3960, 1575},       {"LBLMS_FIN", " FINANCEIRO", 5520, 1695},
                   {"LBLMS_COMPRA", "COMPRAS", 7200, 1335},       {"LBLMS_RELACIONAMENTO", "RELACIONAMENTO", 8520, 1935}};
    ASSERT_EQ(t.FRAMOSTRA->caixas.size(), 6);
    auto rotulo = [&](const QString &texto) -> QLabel * {
        for (QLabel *c : t.FRAMOSTRA->findChildren<QLabel *>())
            if (c->text() == texto) return c;
        return nullptr;
    };
    auto lugar = [](QWidget *w, int esquerda, int topo, int largura, int alto) {
        QWidget medida;
        kit::colocar(&medida, esquerda, topo, largura, alto);
        EXPECT_EQ(w->geometry(), medida.geometry()) << w->objectName().toStdString();
    };
    for (int i = 0; i < 6; ++i) {
        const auto &l = lugares[i];
        SCOPED_TRACE(l.caixa);
        QLabel *b = t.FRAMOSTRA->caixas[i];
        EXPECT_EQ(b->objectName(), QString::fromLatin1(l.caixa));
        lugar(b, l.esquerda, 480, l.largura, 285);
        EXPECT_TRUE(b->font().bold());
        EXPECT_DOUBLE_EQ(b->font().pointSizeF(), 9.75);
        QLabel *legenda = rotulo(QString::fromUtf8(l.legenda));
        ASSERT_TRUE(legenda);
        lugar(legenda, l.esquerda, 240, l.largura, 315);
        EXPECT_TRUE(legenda->font().bold());
        EXPECT_DOUBLE_EQ(legenda->font().pointSizeF(), 8.25);
    }
    QLabel *sps = rotulo(QStringLiteral("SPS"));
    ASSERT_TRUE(sps);
    lugar(sps, 120, 720, 495, 285);
    EXPECT_TRUE(sps->styleSheet().contains(QStringLiteral("#ffffc0"))) << sps->styleSheet().toStdString();
    lugar(t.FRAMOSTRA->LBLSTATUSKORVANDE, 600, 720, 7095, 285);
    lugar(t.FRAMOSTRA->LBLSTATUSPARADO, 7680, 720, 2775, 285);
    for (QLabel *l : {t.FRAMOSTRA->LBLSTATUSKORVANDE, t.FRAMOSTRA->LBLSTATUSPARADO}) {
        EXPECT_TRUE(l->font().bold());
        EXPECT_DOUBLE_EQ(l->font().pointSizeF(), 9.75);
    }
}

TEST_P(Fornecedor, ListasRecarregadasPelasSubtelasEMenuDeRelacoes) {
    auto &t = abrirFornecedor();
    preencherEmpresa(t, "LISTAS FORNECE LTDA", CNPJ_A, false, false);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    selecionar(t, MANUTENCAO, "LISTAS");
    EXPECT_EQ(t.listas->GRIDFONE->Rows(), 1);
    sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, DDD, FONE, SIT_REG) VALUES (4, ?, 1, '11', '5555-0004', 'E')", {crs});
    sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, DDD, FONE, SIT_REG) VALUES (1, ?, 1, '11', '5555-0001', 'E')", {crs});
    sql("INSERT INTO SIS_RS_IDCOM (IDtRS, CRS, COMUNICACAO, SIT_REG) VALUES (4, ?, 'compras@listas.com', 'E')", {crs});
    sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('JOANA', ?, 4, 'E')", {crs});
    Receptores<ListaFones>::buscar("CADASTRO FORNECEDOR")->CARREGAR_GRIDFONE();
    Receptores<ListaComunicacoes>::buscar("CADASTRO FORNECEDOR")->CARREGAR_GRIDCOM();
    Receptores<ListaContatos>::buscar("CADASTRO FORNECEDOR")->CARREGAR_GRIDCONTATO();
    ASSERT_EQ(t.listas->GRIDFONE->Rows(), 2);  // the client's phone of the same key is not the supplier's
    EXPECT_EQ(t.listas->GRIDFONE->TextMatrix(1, 4), "5555-0004");
    EXPECT_EQ(t.listas->GRIDCOM->TextMatrix(1, 2), "compras@listas.com");
    EXPECT_EQ(t.listas->GRIDCONTATO->TextMatrix(1, 1), "JOANA");

    // The relation screens are not registered in this program: the items do nothing and the screen stays as it was.
    for (QAction *a : {t.MNU_FRMCADFORRELCATEG, t.MNU_FRMFORMARCAFABR, t.MNU_FRMFORMARCADISTR}) a->trigger();
    EXPECT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_EQ(t.LBLCRS, QString::number(crs));
    EXPECT_EQ(t.menu->objectName(), "MNU_FRMCADFOR");
    // The menu holds the three relations alone: no postal-code or contact item.
    EXPECT_EQ(t.menu->actions(), (QList<QAction *>{t.MNU_FRMCADFORRELCATEG, t.MNU_FRMFORMARCAFABR, t.MNU_FRMFORMARCADISTR}));
}

TEST_P(Fornecedor, IncluiDoEmitenteDeUmaNfe) {
    const QString arquivo = QStringLiteral("NFe35261245723174000110550010000007771987654325.xml");
    auto &t = abrirFornecedor();
    operacao(t, u"IRS02-CADASTRAR FORNECEDOR XML NFE"_s);
    ASSERT_EQ(t.LBLPROCESSO, "VISUALIZAR");
    // The file type box offers its two types and shows the XML one.
    QStringList tipos;
    for (int i = 0; i < t.CMBTIPODEARQUIVO->count(); ++i) tipos << t.CMBTIPODEARQUIVO->itemText(i);
    EXPECT_EQ(tipos, (QStringList{"TODOS", "*.XML"}));
    EXPECT_EQ(t.CMBTIPODEARQUIVO->currentText(), "*.XML");
    dlg->arquivo(PASTA + QLatin1Char('/') + arquivo);
    t.DIRARQUIVONFE->click();
    ASSERT_EQ(t.File1->findItems(arquivo, Qt::MatchExactly).size(), 1);
    t.File1_Click(arquivo);
    EXPECT_EQ(t.LBLCNPJ->text(), "45723174000110");
    EXPECT_EQ(t.LBLTIPORAZAO->text(), u"NÃO CADASTRADO"_s);
    t.BTVER->click();
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "DISTRIBUIDORA DE PARAFUSOS GUANABARA LTDA");
    EXPECT_EQ(t.MSKCNPJ->Text(), CNPJ_C);
    ASSERT_TRUE(t.BTCADASTRAR->isVisible());
    EXPECT_EQ(t.BTCADASTRAR->text(), "&Cadastrar Fornecedor");
    t.BTCADASTRAR->click();
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    EXPECT_EQ(t.endPrincipal->LBLIDcep, "9002");
    t.TXTETIQUETA->setText("GUANAB");
    escolher(t.CMBINDICADORIE, u"1-CONTRIBUINTE DO ICMS"_s);
    t.CHKEND_ENTREGAIGUAL->setChecked(true);
    t.CHKEND_RETIGUAL->setChecked(true);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna("CNPJ", crs).toString(), CNPJ_C);
    EXPECT_EQ(coluna("IE", crs).toString(), "77452443");
    EXPECT_EQ(coluna("SPS", crs).toInt(), 833);
    EXPECT_EQ(contar("SIS_RS_PARTICIPANTE", "IDtRS = 4 AND CRS = ?", {crs}), 1);

    // The same issuer again is already a supplier: shown, not offered for registration.
    operacao(t, u"IRS02-CADASTRAR FORNECEDOR XML NFE"_s);
    dlg->arquivo(PASTA + QLatin1Char('/') + arquivo);
    t.DIRARQUIVONFE->click();
    t.File1_Click(arquivo);
    EXPECT_EQ(t.LBLTIPORAZAO->text(), "FORNECEDOR");
    t.BTVER->click();
    EXPECT_FALSE(t.BTCADASTRAR->isVisible());
}

// An update rewrites the descriptive columns only: the stamps of the
// include stay. A pickup address first given in maintenance is inserted,
// then updated; a delivery address marked equal to the main one keeps its
// stored row as it was.
TEST_P(Fornecedor, AlteracaoMantemCarimbosEEnderecosExtras) {
    auto &t = abrirFornecedor();
    preencherEmpresa(t, QStringLiteral("CARIMBOS LTDA"), CNPJ_A, true, false);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    const struct {
        const char *coluna;
        QVariant esperado;
    } inclusao[] = {{"TELEFONE", "____-____"}, {"FAX", "____-____"}, {"DT_NIVER", QVariant()}, {"NOME_FILIAL", QVariant()},
                    {"CE_E", "N"},             {"CE_R", "S"},        {"DT_ATUA", "2026-12-17"},  {"DT_UCTO", "2026-12-17"}};
    for (const auto &c : inclusao) {
        const QVariant v = coluna(c.coluna, crs);
        if (c.esperado.isNull()) EXPECT_TRUE(v.isNull()) << c.coluna;
        else EXPECT_EQ(v.toString().left(10), c.esperado.toString()) << c.coluna;
    }
    EXPECT_EQ(contar("SIS_RS_FORNECEDOR_RETIRA"), 0);
    sql("UPDATE SIS_RS_FORNECEDOR SET DT_ATUA = '2021-03-04', DT_UCTO = '2021-03-05', CUS = 99, HR_EM = '01:02:03' "
        "WHERE CRS = ?",
        {crs});

    auto alterar = [&](const std::function<void()> &mudar) {
        selecionar(t, MANUTENCAO, "CARIMBOS");
        t.BTALTERAR->click();
        mudar();
        t.BtSalvar->click();
        ASSERT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
    };
    alterar([&] {
        t.CHKEND_ENTREGAIGUAL->setChecked(true);
        t.CHKEND_RETIGUAL->setChecked(false);
        endereco(t.endFatura, QStringLiteral("01001-000"), QStringLiteral("7"), CNPJ_A, QStringLiteral("ISENTO"));
    });
    EXPECT_EQ(coluna("CE_E", crs).toString(), "S");
    EXPECT_EQ(coluna("CE_R", crs).toString(), "N");
    EXPECT_EQ(coluna("NUMERO", crs, "SIS_RS_FORNECEDOR_RETIRA").toString(), "7");
    EXPECT_EQ(coluna("NUMERO", crs, "SIS_RS_FORNECEDOR_ENTREGA").toString(), "15");
    alterar([&] { t.endFatura->TXTNUMERO->setText(QStringLiteral("8")); });
    EXPECT_EQ(contar("SIS_RS_FORNECEDOR_RETIRA", "CRS = ?", {crs}), 1);
    EXPECT_EQ(coluna("NUMERO", crs, "SIS_RS_FORNECEDOR_RETIRA").toString(), "8");
    EXPECT_EQ(coluna("DT_ATUA", crs).toString().left(10), "2021-03-04");
    EXPECT_EQ(coluna("DT_UCTO", crs).toString().left(10), "2021-03-05");
    EXPECT_EQ(coluna("CUS", crs).toInt(), 99);
    EXPECT_EQ(coluna("HR_EM", crs).toString().left(8), "01:02:03");
    EXPECT_EQ(coluna("SIT_REG", crs).toString(), "E");
    EXPECT_EQ(contar("SIS_RS_PARTICIPANTE", "IDtRS = 4 AND CRS = ?", {crs}), 1);
}

// Enter in the identity boxes moves on: the name to the trade name, the
// trade name to the label, the label to the class.
TEST_P(Fornecedor, EnterDasCaixasDaIdentidade) {
    auto &t = abrirFornecedor();
    operacao(t, INCLUIR);
    t.activateWindow();
    const struct {
        QWidget *caixa, *proxima;
    } casos[] = {{t.TXTNOMECLIENTE, t.TXTFANTASIA}, {t.TXTFANTASIA, t.TXTETIQUETA}, {t.TXTETIQUETA, t.CMBCLASSE}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caixa->objectName().toStdString());
        t.TABGERAL->setTab(0);
        c.caixa->setFocus();
        QTest::keyClick(c.caixa, Qt::Key_Return);
        ASSERT_NE(t.focusWidget(), nullptr);
        EXPECT_EQ(t.focusWidget()->objectName(), c.proxima->objectName());
    }
}

// The three buttons that act on the record, with their captions and tips.
TEST_P(Fornecedor, BotoesDoRegistroComSuasDicas) {
    auto &t = abrirFornecedor();
    const struct {
        QPushButton *botao;
        const char *legenda;
        QString dica;
    } casos[] = {{t.BtSalvar, "&Salvar", u"PERMITI GRAVAR OS DADOS CADASTRADOS"_s},
                 {t.BTALTERAR, "&Alterar", u"ALTERA O ITEN SELECIONADO"_s},
                 {t.BtExcluir, "&Excluir", u"EXCLUI O ITEM SELECIONADO"_s}};
    for (const auto &c : casos) {
        EXPECT_EQ(c.botao->text(), c.legenda);
        EXPECT_EQ(c.botao->toolTip(), c.dica);
    }
}

// Each postal-code box takes digits only and fills its own block: Enter in
// the delivery box names that block for the pick list, shows its address
// and empties its number (a code with no large-user row); Enter in the main
// box keeps the typed number. A code found nowhere empties the block's id,
// shows its message and leaves the block as it was. The pickup tab goes
// with its same-address box.
TEST_P(Fornecedor, CepDeCadaEnderecoNoSeuBloco) {
    auto &t = abrirFornecedor();
    preencherEmpresa(t, QStringLiteral("CEPS LTDA"), CNPJ_A, true, true);
    BlocoEndereco *p = t.endPrincipal, *e = t.endEntrega, *f = t.endFatura;
    e->MSKCEP->setMaskText(e->MSKCEP->textoVazio());
    e->MSKCEP->setFocus();
    e->MSKCEP->setCursorPosition(0);
    QTest::keyClicks(e->MSKCEP, QStringLiteral("2a,.0"));
    EXPECT_EQ(e->MSKCEP->Text(), "20___-___");

    e->TXTNUMERO->setText(QStringLiteral("99"));
    cep(e, QStringLiteral("01310-100"));
    EXPECT_EQ(t.LBLBUSCACEP, "CEP-ENTREGA");
    EXPECT_EQ(e->LBLIDcep, "9001");
    EXPECT_EQ(p->LBLIDcep, "9001");
    EXPECT_EQ(e->TXTNUMERO->text(), "");
    EXPECT_EQ(e->LBLENDERECO->text(), "AVENIDA PAULISTA");
    EXPECT_EQ(e->LBLBAIRRO->text(), "BELA VISTA");
    EXPECT_EQ(e->CMBCOMPLEMENTO->currentText(), "S/COMPLEMENTO");
    EXPECT_EQ(p->TXTNUMERO->text(), "500");
    cep(p, QStringLiteral("20040-002"));
    EXPECT_EQ(t.LBLBUSCACEP, "CEP");
    EXPECT_EQ(p->LBLIDcep, "9002");
    EXPECT_EQ(p->TXTNUMERO->text(), "500");
    EXPECT_TRUE(p->TXTCOMPLEMENTO->isHidden());
    EXPECT_EQ(e->LBLIDcep, "9001");

    const QString antes = f->LBLENDERECO->text();
    dlg->limpar();
    cep(f, QStringLiteral("99999-999"));
    EXPECT_EQ(t.LBLBUSCACEP, "CEP-FATURA");
    EXPECT_TRUE(f->LBLIDcep.isEmpty());
    EXPECT_TRUE(dlg->textos().contains(u"CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL ,VERIQUE O CEP NA PAGINA DO CORREIOS E "
                                       u"ATUALIZE O CADASTRO -PARA ACESSAR O CADASTRO TECLE O BOTAO CEP !"_s))
        << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(f->LBLENDERECO->text(), antes);
    EXPECT_EQ(p->LBLIDcep, "9002");

    t.CHKEND_RETIGUAL->setChecked(true);
    EXPECT_FALSE(t.TABCADENDERECO->isTabVisible(2));
    EXPECT_TRUE(t.TABCADENDERECO->isTabVisible(0));
    t.CHKEND_RETIGUAL->setChecked(false);
    EXPECT_TRUE(t.TABCADENDERECO->isTabVisible(2));
}

// The rest of the check chain, one case per check: its messages (the
// validator's own first where it has one), the field that takes the focus
// and the page and address tab brought forward (-1: not compared).
TEST_P(Fornecedor, CadaVerificacaoComSuaMensagem) {
    struct Caso {
        const char *nome;
        bool pessoa;
        std::function<void(Tela &)> estragar;
        QStringList mensagens;
        const char *foco;
        int aba, subAba;
    };
    auto vazia = [](MaskEdBox *m) { m->setMaskText(m->textoVazio()); };
    auto semTipo = [](BlocoEndereco *b) { b->CMBCOMPLEMENTO->setCurrentIndex(-1); };
    auto semTexto = [](BlocoEndereco *b) {
        escolher(b->CMBCOMPLEMENTO, u"APTO"_s);
        b->TXTCOMPLEMENTO->clear();
    };
    const QList<Caso> casos{
        {"fantasia", false, [](auto &t) { t.TXTFANTASIA->clear(); }, {u"É Obrigatório Informar o Nome do FANTASIA !"_s},
         "TXTFANTASIA", 0, -1},
        {"classe", false, [](auto &t) { t.CMBCLASSE->setCurrentIndex(-1); }, {u"FAVOR INFORMAR A CLASSE DO FORNECEDOR !"_s},
         "CMBCLASSE", 0, -1},
        {"cpf", true, [&](auto &t) { vazia(t.MSKCPF); }, {u"POR FAVOR INFORMAR O CPF"_s}, "MSKCPF", 0, -1},
        {"rg", true, [](auto &t) { t.TXTRG->clear(); }, {u"POR FAVOR INFORMAR O NUMERO DO RG"_s}, "TXTRG", 0, -1},
        {"cnpj", false, [&](auto &t) { vazia(t.MSKCNPJ); }, {u"POR FAVOR INFORMAR O CNPJ"_s}, "MSKCNPJ", 0, -1},
        {"ie", false, [](auto &t) { t.TXTIE->clear(); }, {u"POR FAVOR INFORMAR O NUMERO DA INSCRIÇÃO ESTADUAL"_s}, "TXTIE", 0,
         -1},
        {"indicador", false,
         [](auto &t) {
             t.CMBINDICADORIE->setCurrentIndex(-1);
             t.LBLCODIDIE.clear();
         },
         {u"POR FAVOR INFORMAR O INDICADOR DE IE"_s}, "CMBINDICADORIE", -1, -1},
        {"tipo de complemento", false, [&](auto &t) { semTipo(t.endPrincipal); },
         {u"É Obrigatório Informar O TIPO DE COMPLEMENTO DO ENDEREÇO !"_s}, "CMBCOMPLEMENTO", 1, 0},
        {"complemento", false, [&](auto &t) { semTexto(t.endPrincipal); },
         {u"É OBRIGATORIO INFORMAR O COMPLEMENTO DO APTO!!!!"_s}, "TXTCOMPLEMENTO", 1, 0},
        {"numero entrega", false, [](auto &t) { t.endEntrega->TXTNUMERO->clear(); },
         {u"É Obrigatório Informar O NUMERO DO ENDEREÇO DO FORNECEDOR -ENDEREÇO DE ENTREGA !"_s}, "TXTNUMERO_EE", 1, 1},
        {"tipo entrega", false, [&](auto &t) { semTipo(t.endEntrega); },
         {u"É Obrigatório Informar O TIPO DE COMPLEMENTO DO ENDEREÇO -ENDEREÇO DE ENTREGA!"_s}, "CMBCOMPLEMENTO_EE", 1, 1},
        {"codigo do tipo entrega", false, [](auto &t) { t.endEntrega->LBLCCE.clear(); },
         {u"É Obrigatório Informar O TIPO DE COMPLEMENTO DO ENDEREÇO- ENDEREÇO DE ENTREGA  !"_s}, "CMBCOMPLEMENTO_EE", 1, 1},
        {"complemento entrega", false, [&](auto &t) { semTexto(t.endEntrega); },
         {u"É OBRIGATORIO INFORMAR O COMPLEMENTO DO APTOENDEREÇO DE ENTREGA !!!!"_s}, "TXTCOMPLEMENTO_EE", 1, 1},
        {"cnpj entrega", false, [&](auto &t) { vazia(t.endEntrega->MSKCNPJ); },
         {u"POR FAVOR INFORMAR O CNPJ DO ENDEREÇO DE ENTREGA"_s}, "MSKCNPJ_EE", 1, 1},
        {"ie entrega", false, [](auto &t) { t.endEntrega->TXTIE->clear(); },
         {u"POR FAVOR INFORMAR O NUMERO DA INSCRIÇÃO ESTADUAL - ENDEREÇO DE ENTREGA"_s}, "TXTIE_EE", 1, 1},
        {"cep retira", false, [](auto &t) { t.endFatura->LBLIDcep.clear(); },
         {u"É OBRIGATORIO INFORMAR O CEP DO FORNECEDOR - ENEDEREÇO DE RETIRA!"_s}, "MSKCEP_FATURA", 1, 2},
        {"numero retira", false, [](auto &t) { t.endFatura->TXTNUMERO->clear(); },
         {u"É Obrigatório Informar O NUMERO DO ENDEREÇO DO FORNECEDOR - ENEDEREÇO DE RETIRA!"_s}, "TXTNUMERO_EF", 1, 2},
        {"tipo retira", false, [&](auto &t) { semTipo(t.endFatura); },
         {u"É Obrigatório Informar O TIPO DE COMPLEMENTO DO ENDEREÇO - ENEDEREÇO DE RETIRA!"_s}, "CMBCOMPLEMENTO_EF", 1, 2},
        {"codigo do tipo retira", false, [](auto &t) { t.endFatura->LBLCCE.clear(); },
         {u"É Obrigatório Informar O TIPO DE COMPLEMENTO DO ENDEREÇO- ENEDEREÇO DE RETIRA !"_s}, "CMBCOMPLEMENTO_EF", 1, 2},
        {"cnpj retira", false, [&](auto &t) { vazia(t.endFatura->MSKCNPJ); },
         {u"POR FAVOR INFORMAR O CNPJ - ENEDEREÇO DE RETIRA"_s}, "MSKCNPJ_EF", 1, 2},
        {"cnpj invalido retira", false, [](auto &t) { t.endFatura->MSKCNPJ->setMaskText("11.222.333/0001-82"); },
         {u"O CNPJ - ENEDEREÇO DE RETIRA -NÃO E VALIDO DE ACORDO COM AS REGRAS DA RECEITA FEDERAL"_s}, "MSKCNPJ_EF", 1, 2},
        {"ie do estado", false, [](auto &t) { t.TXTIE->setText(QStringLiteral("123")); },
         {u"A INSCRIÇÃO ESTADUAL INFORMADA NÃO PASSOU PELO TESTE DE VALIDADE DO IE -SP"_s,
          u"Inscrição Estadual Invalida-Verifique a Incrição se Esta Digitada Corretanente - o se O cep esta correto ,por "
          u"favor verifique"_s},
         "TXTIE", 0, -1},
    };
    auto &t = abrirFornecedor();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.pessoa) preencherPessoa(t, QStringLiteral("RECUSADO SILVA"), u"PESSOA FISICA"_s);
        else preencherEmpresa(t, QStringLiteral("RECUSADO LTDA"), CNPJ_B, true, true);
        t.TABGERAL->setTab(2);
        c.estragar(t);
        dlg->limpar();
        conferirRecusa(t, c.mensagens, c.foco, c.aba, c.subAba);
    }
    EXPECT_EQ(contar("SIS_RS_FORNECEDOR"), 0);
}

// The exempt option only marks the company as exempt: a click writes nothing
// into the IE box and leaves it open. An empty IE is refused while
// "I.ESTADUAL" is chosen; with "ISENTO" chosen it passes that check and goes
// to the state's rule, which lets the empty text of this state through, so
// the supplier is saved with no IE.
TEST_P(Fornecedor, IsentoEscolhidoDispensaAInscricaoDigitada) {
    auto &t = abrirFornecedor();
    preencherEmpresa(t, QStringLiteral("ISENTA LTDA"), CNPJ_A, false, false);
    t.TXTIE->setText(QStringLiteral("123"));
    t.OPTISENTO->click();
    EXPECT_EQ(t.TXTIE->text(), "123");
    EXPECT_TRUE(t.TXTIE->isEnabled());
    t.OPTIE->click();
    EXPECT_EQ(t.TXTIE->text(), "123");
    t.TXTIE->clear();
    dlg->limpar();
    EXPECT_EQ(salvar(t), 0);
    EXPECT_EQ(dlg->textos(), QStringList{u"POR FAVOR INFORMAR O NUMERO DA INSCRIÇÃO ESTADUAL"_s});
    EXPECT_EQ(t.focusWidget(), t.TXTIE);
    t.OPTISENTO->click();
    dlg->limpar();
    const qint64 crs = salvar(t);
    EXPECT_EQ(dlg->textos(), QStringList{});
    ASSERT_NE(crs, 0);
    EXPECT_TRUE(coluna("IE", crs).isNull());
}

// A postal code's display from its chain: with a large-user row, the row's
// complement kind and text in every block and its number in the delivery
// block only; without one, "S/COMPLEMENTO" with its own code, the main
// complement box hidden and emptied, the delivery number emptied.
// A code with no neighbourhood shows its street (one blank for the missing
// street kind) and no place. The pickup display leaves the main block alone.
TEST_P(Fornecedor, CepComGrandeUsuarioESemBairro) {
    sql("INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) "
        "VALUES (9004, '02000-000', 1, NULL, 'SEM BAIRRO', NULL, 'E')");
    sql("INSERT INTO ZTR_CEP_GDUSER (IDCEP, USUARIO, NUMERO, COMPLEMENTO, CCE, SIT_REG) "
        "VALUES (9003, 'GRANDE', '77', 'BLOCO B', 2, 'E')");
    auto &t = abrirFornecedor();
    operacao(t, INCLUIR);
    escolher(t.CMBCLASSE, u"PESSOA JURIDICA"_s);
    BlocoEndereco *p = t.endPrincipal, *e = t.endEntrega, *f = t.endFatura;
    p->TXTNUMERO->setText(QStringLiteral("500"));
    cep(p, QStringLiteral("02000-000"));
    EXPECT_EQ(p->LBLENDERECO->text(), " SEM BAIRRO");
    for (QLabel *l : {p->LBLBAIRRO, p->LBLCIDADE, p->LBLUF, p->LBLPAIS, p->LBLREGIAOCIDADE}) EXPECT_EQ(l->text(), "");
    EXPECT_TRUE(p->LBLCMUN.isEmpty());
    cep(p, QStringLiteral("01001-000"));
    EXPECT_EQ(p->CMBCOMPLEMENTO->currentText(), "APTO");
    EXPECT_EQ(p->LBLCCE, "2");
    EXPECT_EQ(p->TXTCOMPLEMENTO->text(), "BLOCO B");
    EXPECT_FALSE(p->TXTCOMPLEMENTO->isHidden());
    EXPECT_EQ(p->TXTNUMERO->text(), "500");
    cep(p, QStringLiteral("01310-100"));
    EXPECT_EQ(p->CMBCOMPLEMENTO->currentText(), "S/COMPLEMENTO");
    EXPECT_EQ(p->LBLCCE, "1");
    EXPECT_EQ(p->TXTCOMPLEMENTO->text(), "");
    EXPECT_TRUE(p->TXTCOMPLEMENTO->isHidden());
    cep(e, QStringLiteral("01001-000"));
    EXPECT_EQ(e->TXTNUMERO->text(), "77");
    EXPECT_EQ(e->TXTCOMPLEMENTO->text(), "BLOCO B");
    EXPECT_EQ(e->LBLCCE, "2");
    EXPECT_TRUE(e->TXTCOMPLEMENTO->isHidden());
    cep(f, QStringLiteral("20040-002"));
    EXPECT_EQ(f->LBLCIDADE->text(), "CIDADE BETA");
    EXPECT_EQ(p->LBLIDcep, "9001");
    EXPECT_EQ(p->LBLCIDADE->text(), "CIDADE ALFA");
    EXPECT_EQ(p->TXTNUMERO->text(), "500");
}

// An id the postal codes lack: the block shows its help frame and keeps what
// it showed, the shared flag says the code was not found, and the delivery
// and pickup blocks open the postal-code screen (the main block does not).
TEST_P(Fornecedor, CepSemLinhaMostraAAjuda) {
    QStringList abertas;
    registrarTela(QStringLiteral("SIS_FRMCEP"), [&] { abertas << CHAMADOR_CEP; });
    auto &t = abrirFornecedor();
    operacao(t, INCLUIR);
    escolher(t.CMBCLASSE, u"PESSOA JURIDICA"_s);
    const struct {
        BlocoEndereco *bloco;
        void (Tela::*mostrar)();
        const char *pedido;  // null: the screen is not opened
    } casos[] = {{t.endPrincipal, &Tela::MOSTRAR_CEP, nullptr},
                 {t.endEntrega, &Tela::MOSTRAR_CEP_EE, "CADASTRO FORNECEDOR-ENTREGA"},
                 {t.endFatura, &Tela::MOSTRAR_CEP_EF, "CADASTRO FORNECEDOR-RETIRA"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.bloco->MSKCEP->objectName().toStdString());
        cep(c.bloco, QStringLiteral("01310-100"));
        abertas.clear();
        CEP_LOCALIZADO.clear();
        c.bloco->LBLIDcep = QStringLiteral("123456");
        (t.*c.mostrar)();
        EXPECT_EQ(CEP_LOCALIZADO, "N");
        EXPECT_TRUE(c.bloco->FRA_CAD->isHidden());
        EXPECT_FALSE(c.bloco->FRA_AJUDA->isHidden());
        EXPECT_EQ(c.bloco->LBLENDERECO->text(), "AVENIDA PAULISTA");
        EXPECT_EQ(abertas, c.pedido ? QStringList{QString::fromLatin1(c.pedido)} : QStringList{});
    }
}

// Three suppliers found: rows 1 to 3 filled in the order asked ("NOME" by
// company name, "CODIGO" by key), the current row on the last one and the
// grid shown; a supplier with no phone or contact shows those cells empty.
// Nothing found: the message, the title row alone.
TEST_P(Fornecedor, ResultadoEmOrdemComALinhaAtualNoFim) {
    auto &t = abrirFornecedor();
    const char *nomes[] = {"CARLOS LTDA", "ANA LTDA", "BRUNO LTDA"};
    const QString cnpjs[] = {CNPJ_A, CNPJ_B, CNPJ_C};
    for (int i = 0; i < 3; ++i) {
        preencherEmpresa(t, QString::fromLatin1(nomes[i]), cnpjs[i], false, false);
        ASSERT_GT(salvar(t), 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    }
    sql("UPDATE SIS_RS_FORNECEDOR SET TELEFONE = NULL, CONTATO_PRINCIPAL = NULL WHERE RAZAO_SOCIAL = 'ANA LTDA'");
    operacao(t, CONSULTAR);
    auto *p = t.pesquisa;
    const struct {
        const char *ordem;
        QStringList nomes;
    } casos[] = {{"NOME", {"ANA LTDA", "BRUNO LTDA", "CARLOS LTDA"}}, {"CODIGO", {"CARLOS LTDA", "ANA LTDA", "BRUNO LTDA"}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ordem);
        escolher(p->CMBORDENAR, QString::fromLatin1(c.ordem));
        p->TXTPESQUISA->setText(QStringLiteral("LTDA"));
        dlg->limpar();
        QTest::keyClick(p->TXTPESQUISA, Qt::Key_Return);
        EXPECT_TRUE(dlg->textos().isEmpty());
        ASSERT_EQ(t.GRIDDADOS->Rows(), 4);
        EXPECT_EQ(t.GRIDDADOS->Row(), 3);
        EXPECT_TRUE(t.GRIDDADOS->isVisible());
        QStringList achados;
        for (int r = 1; r < 4; ++r) achados << t.GRIDDADOS->TextMatrix(r, 1);
        EXPECT_EQ(achados, c.nomes);
        const int ana = int(achados.indexOf(QStringLiteral("ANA LTDA"))) + 1;
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(ana, 3), "");
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(ana, 4), "");
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(ana, 5), "CIDADE ALFA");
    }
    p->TXTPESQUISA->setText(QStringLiteral("ZZZ"));
    dlg->limpar();
    QTest::keyClick(p->TXTPESQUISA, Qt::Key_Return);
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"_s});
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
}

// The phone list of a supplier shown: its active phones of its own type, in
// the order of the number, a phone with no kind or carrier with those cells
// empty, the count under the list; a cancel leaves the list as it is, and
// the next supplier, with no phone, shows the title row alone and no count.
TEST_P(Fornecedor, ListaDeFonesEmOrdemComSuaContagem) {
    auto &t = abrirFornecedor();
    preencherEmpresa(t, QStringLiteral("ALFA PECAS LTDA"), CNPJ_A, false, false);
    const qint64 a = salvar(t);
    preencherEmpresa(t, QStringLiteral("BETA LTDA"), CNPJ_B, false, false);
    ASSERT_GT(salvar(t), 0);
    ASSERT_GT(a, 0);
    for (const char *f : {"3333-0003", "3333-0001", "3333-0002"})
        sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, cIDFoneop, DDD, FONE, SIT_REG) VALUES (4, ?, 999, 999, '11', ?, 'E')",
            {a, QString::fromLatin1(f)});
    sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, DDD, FONE, SIT_REG) VALUES (4, ?, '11', '3333-0000', 'X')", {a});
    sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, DDD, FONE, SIT_REG) VALUES (1, ?, '11', '3333-0009', 'E')", {a});
    ListasContato *l = t.listas;
    EXPECT_EQ(l->LBLITGFONE->text(), "QTDE DE ITENS SELECIONADOS");
    selecionar(t, MANUTENCAO, QStringLiteral("ALFA PECAS LTDA"));
    ASSERT_EQ(l->GRIDFONE->Rows(), 4);
    QStringList numeros;
    for (int r = 1; r < 4; ++r) {
        numeros << l->GRIDFONE->TextMatrix(r, 4);
        EXPECT_EQ(l->GRIDFONE->TextMatrix(r, 1), "");
        EXPECT_EQ(l->GRIDFONE->TextMatrix(r, 2), "");
    }
    EXPECT_EQ(numeros, (QStringList{"3333-0001", "3333-0002", "3333-0003"}));
    EXPECT_EQ(l->LBLITGFONE->text(), "3 ITENS SELECIONADOS");
    EXPECT_FALSE(l->LBLITGFONE->isHidden());
    EXPECT_TRUE(l->LBLITGCONTATO->isHidden());
    EXPECT_EQ(l->GRIDCONTATO->Rows(), 1);
    EXPECT_FALSE(l->GRIDCONTATO->isHidden());
    t.BTCancel->click();
    EXPECT_EQ(l->GRIDFONE->Rows(), 4);
    selecionar(t, MANUTENCAO, QStringLiteral("BETA LTDA"));
    EXPECT_EQ(l->GRIDFONE->Rows(), 1);
    EXPECT_TRUE(l->LBLITGFONE->isHidden());
}

// The NF-e file frame as the screen places it (twips inside the frame): the
// file list, the pink file name (hidden until a file is chosen), the type
// box, the folder shown and the key and issuer values in bold 13.5 points
// under their captions; the preview frame the same size, its viewer inside.
// One button, where the drive list stands, opens the platform's file
// dialog in place of the drive and folder lists.
TEST_P(Fornecedor, QuadroDoArquivoNfeNosSeusLugares) {
    auto &t = abrirFornecedor();
    auto lugar = [](QWidget *w, int esquerda, int topo, int largura, int alto) {
        QWidget medida;
        kit::colocar(&medida, esquerda, topo, largura, alto);
        EXPECT_EQ(w->geometry(), medida.geometry()) << w->objectName().toStdString();
    };
    for (QGroupBox *f : {t.FRAARQUIVO, t.FRAVISUALIZAR}) {
        EXPECT_EQ(f->height(), kit::px(5775));
        EXPECT_LE(f->maximumWidth(), kit::px(11655));
        EXPECT_GE(f->minimumWidth(), kit::px(11535));
    }
    lugar(t.DIRARQUIVONFE, 240, 240, 3975, 315);
    lugar(t.File1, 4320, 720, 7095, 2820);
    lugar(t.LBLARQUIVOV, 4320, 240, 7095, 375);
    EXPECT_TRUE(t.LBLARQUIVOV->isHidden());
    EXPECT_TRUE(t.LBLARQUIVOV->styleSheet().contains(QStringLiteral("#ffc0ff"))) << t.LBLARQUIVOV->styleSheet().toStdString();
    lugar(t.CMBTIPODEARQUIVO, 5880, 3600, 5415, 315);
    lugar(t.LBLARQUIVONFE, 1800, 3960, 9615, 435);
    const struct {
        QWidget *valor;
        int esquerda, topo, largura;
    } valores[] = {{t.LBLUF_XML, 240, 4680, 615},     {t.LBLMESANO, 840, 4680, 855},      {t.LBLCHAVEACESSO, 1680, 4680, 7695},
                   {t.LBLNOTAFISCAL, 9360, 4680, 2175}, {t.LBLCNPJ, 240, 5280, 2415},     {t.LBLTIPORAZAO, 2640, 5280, 2175},
                   {t.LBLRAZAOSOCIAL, 4800, 5280, 6735}};
    for (const auto &v : valores) {
        lugar(v.valor, v.esquerda, v.topo, v.largura, 375);
        EXPECT_TRUE(v.valor->font().bold()) << v.valor->objectName().toStdString();
        EXPECT_DOUBLE_EQ(v.valor->font().pointSizeF(), 13.5) << v.valor->objectName().toStdString();
    }
    EXPECT_TRUE(t.LBLARQUIVONFE->font().bold());
    EXPECT_DOUBLE_EQ(t.LBLARQUIVONFE->font().pointSizeF(), 13.5);
    const struct {
        const char *legenda;
        int esquerda, topo;
    } legendas[] = {{"TIPO DE ARQUIVO", 4320, 3600}, {"DIRETORIO:", 240, 3960}, {"UF", 240, 4440},
                    {"AAMM", 840, 4440},            {"CHAVE DE ACESSO", 1680, 4440}, {"NOTA FISCAL", 9360, 4440},
                    {"CNPJ", 240, 5040},            {"TIPO DE RAZAO", 2640, 5040},   {"RAZAO SOCIAL DO EMITENTE", 4800, 5040}};
    for (const auto &l : legendas) {
        QLabel *achada = nullptr;
        for (QLabel *c : t.FRAARQUIVO->findChildren<QLabel *>())
            if (c->text() == QString::fromLatin1(l.legenda)) achada = c;
        ASSERT_TRUE(achada) << l.legenda;
        EXPECT_EQ(achada->pos(), QPoint(kit::px(l.esquerda), kit::px(l.topo))) << l.legenda;
    }
    lugar(t.webTarget, 120, 240, 11415, 5355);
}

// Leaving a box checks only what the supplier's own rules check: the CNPJ
// and CPF by their check digits (refused, the box reset to its mask). The
// state registrations and the delivery and pickup documents are left as
// typed for the save's check.
TEST_P(Fornecedor, SaidaSoDasCaixasComVerificacao) {
    auto &t = abrirFornecedor();
    preencherEmpresa(t, QStringLiteral("SAIDAS LTDA"), CNPJ_A, true, true);
    const QString cnpjRuim = QStringLiteral("11.222.333/0001-82");
    const QString msgCnpj =
        u"O CNPJ INFORMADO NÃO E VALIDO DE ACORDO COM AS REGRAS DA RECEITA FEDERAL - POR FAVOR VERIFIQUE O NUMERO INFORMADO"_s;
    const struct {
        QWidget *caixa;
        QString texto, mensagem, fica;  // mensagem empty: nothing shown
    } casos[] = {
        {t.TXTIE, QStringLiteral("123"), QString(), QStringLiteral("123")},
        {t.endEntrega->MSKCNPJ, cnpjRuim, QString(), cnpjRuim},
        {t.endEntrega->TXTIE, QStringLiteral("123"), QString(), QStringLiteral("123")},
        {t.endFatura->MSKCNPJ, cnpjRuim, QString(), cnpjRuim},
        {t.endFatura->TXTIE, QStringLiteral("123"), QString(), QStringLiteral("123")},
        {t.MSKCNPJ, cnpjRuim, msgCnpj, QStringLiteral("__.___.___/____-__")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caixa->objectName().toStdString());
        auto *m = qobject_cast<MaskEdBox *>(c.caixa);
        auto *l = qobject_cast<QLineEdit *>(c.caixa);
        if (m) m->setMaskText(c.texto);
        else l->setText(c.texto);
        dlg->limpar();
        sairDaCaixa(c.caixa);
        EXPECT_EQ(dlg->textos(), c.mensagem.isEmpty() ? QStringList{} : QStringList{c.mensagem});
        EXPECT_EQ(m ? m->Text() : l->text(), c.fica);
    }
}

// Choosing a complement kind shows or hides the complement box and takes
// the kind's code; what was typed in the box stays, hidden or shown, in
// each of the three addresses.
TEST_P(Fornecedor, EscolhaDoComplementoGuardaOTexto) {
    auto &t = abrirFornecedor();
    preencherEmpresa(t, QStringLiteral("COMPLEMENTOS LTDA"), CNPJ_A, true, true);
    for (BlocoEndereco *b : {t.endPrincipal, t.endEntrega, t.endFatura}) {
        SCOPED_TRACE(b->CMBCOMPLEMENTO->objectName().toStdString());
        escolher(b->CMBCOMPLEMENTO, u"APTO"_s);
        b->TXTCOMPLEMENTO->setText(QStringLiteral("SALA 3"));
        escolher(b->CMBCOMPLEMENTO, u"S/COMPLEMENTO"_s);
        EXPECT_TRUE(b->TXTCOMPLEMENTO->isHidden());
        EXPECT_EQ(b->TXTCOMPLEMENTO->text(), "SALA 3");
        EXPECT_EQ(b->LBLCCE, "1");
        escolher(b->CMBCOMPLEMENTO, u"APTO"_s);
        EXPECT_FALSE(b->TXTCOMPLEMENTO->isHidden());
        EXPECT_EQ(b->TXTCOMPLEMENTO->text(), "SALA 3");
        EXPECT_EQ(b->LBLCCE, "2");
    }
}

// A name with an apostrophe is searched as typed; the match mode and the
// order act at once; the place panel's clear button keeps the neighbourhood
// and street-kind codes; a picked supplier lists only its own type's phones.
TEST_P(Fornecedor, PesquisaPorNomeLimpezaDoLugarEListasDoTipo) {
    sql("INSERT INTO SIS_RS_FORNECEDOR (IDcRS, IDtRS, RAZAO_SOCIAL, FANTASIA, CLASSE, IDcep, SPS, SIT_REG) "
        "VALUES (1, 4, 'D''AVILA PECAS', 'PECAS AB', 'J', 9001, 833, 'E')");
    sql("INSERT INTO SIS_RS_FORNECEDOR (IDcRS, IDtRS, RAZAO_SOCIAL, FANTASIA, CLASSE, IDcep, SPS, SIT_REG) "
        "VALUES (1, 4, 'ALFA', 'AB PECAS', 'J', 9002, 834, 'E')");
    const qint64 a = valor("SELECT MIN(CRS) FROM SIS_RS_FORNECEDOR").toLongLong();
    sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, DDD, FONE, SIT_REG) VALUES (4, ?, '11', '5555-0002', 'E')", {a});
    sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, DDD, FONE, SIT_REG) VALUES (1, ?, '11', '5555-0003', 'E')", {a});
    auto &t = abrirFornecedor();
    operacao(t, CONSULTAR);
    auto *p = t.pesquisa;
    auto nomes = [&] {
        QStringList l;
        for (int r = 1; r < t.GRIDDADOS->Rows(); ++r) l << t.GRIDDADOS->TextMatrix(r, 1);
        return l;
    };
    p->TXTPESQUISA->setText("D'AVILA");
    QTest::keyClick(p->TXTPESQUISA, Qt::Key_Return);
    EXPECT_EQ(nomes(), QStringList{"D'AVILA PECAS"});
    escolher(p->CMBPESQUISARPOR, "FANTASIA");
    p->TXTPESQUISA->setText("AB");
    p->OPTFIM->click();
    EXPECT_EQ(nomes(), QStringList{"D'AVILA PECAS"});
    p->OPTQQPARTE->click();
    EXPECT_EQ(nomes(), (QStringList{"ALFA", "D'AVILA PECAS"}));
    EXPECT_EQ(t.GRIDDADOS->Row(), 2);
    escolher(p->CMBORDENAR, "CODIGO");
    p->OPTQQPARTE->click();
    EXPECT_EQ(nomes(), (QStringList{"D'AVILA PECAS", "ALFA"}));

    // Enter in the phone box shows the button and keeps the list.
    escolher(p->CMBOPCAO, "OUTROS");
    escolher(p->CMBSELPESQUISA, "FONE");
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    t.BTPESQUISAR_Click();
    ASSERT_EQ(t.GRIDDADOS->Rows(), 3);
    QTest::keyClick(p->MSKFONE_PESQUISA, Qt::Key_Return);
    EXPECT_EQ(t.GRIDDADOS->Rows(), 3);
    EXPECT_TRUE(t.BTPESQUISAR->isVisible());

    escolher(p->CMBOPCAO, "CIDADE/BAIRRO");
    escolher(p->CMBESTADO_CST, "ESTADO ALFA");
    escolher(p->CMBCIDADE_CST, "CIDADE ALFA");
    escolher(p->CMBBAIRRO_CST, "BELA VISTA");
    escolher(p->CMBLOGRADOURO_CST, "AVENIDA");
    const QString clg = *p->LBLCLG;
    p->BTLIMPARPESQUISA->click();
    EXPECT_EQ(*p->LBLcBAIRRO, "90501");
    EXPECT_EQ(*p->LBLCLG, clg);
    EXPECT_TRUE(p->LBLCMUN->isEmpty());
    EXPECT_TRUE(p->LBLCUF->isEmpty());
    EXPECT_FALSE(t.BTPESQUISAR->isVisible());
    EXPECT_FALSE(p->CMBCIDADE_CST->isEnabled());

    operacao(t, CONSULTAR);
    p->TXTPESQUISA->setText("D'AVILA");
    QTest::keyClick(p->TXTPESQUISA, Qt::Key_Return);
    t.GRIDDADOS->setRow(1);
    t.GRIDDADOS_Click();
    EXPECT_EQ(t.LBLPROCESSO, "SEL");
    ASSERT_EQ(t.listas->GRIDFONE->Rows(), 2);
    EXPECT_EQ(t.listas->GRIDFONE->TextMatrix(1, 4), "5555-0002");
    EXPECT_EQ(t.listas->LBLITGFONE->text(), "1 ITENS SELECIONADOS");
}

// A new state in the place search empties the city, neighbourhood and
// street-kind codes; the neighbourhood box keeps its list and text until a
// city is chosen.
TEST_P(Fornecedor, EstadoNovoDeixaOBairroComoEsta) {
    auto &t = abrirFornecedor();
    operacao(t, CONSULTAR);
    auto *p = t.pesquisa;
    escolher(p->CMBOPCAO, "CIDADE/BAIRRO");
    escolher(p->CMBESTADO_CST, "ESTADO ALFA");
    escolher(p->CMBCIDADE_CST, "CIDADE ALFA");
    escolher(p->CMBBAIRRO_CST, "BELA VISTA");
    escolher(p->CMBLOGRADOURO_CST, "RUA");
    const int bairros = p->CMBBAIRRO_CST->count();
    ASSERT_GT(bairros, 0);
    ASSERT_FALSE(p->LBLcBAIRRO->isEmpty());
    escolher(p->CMBESTADO_CST, "ESTADO BETA");
    EXPECT_TRUE(p->LBLCMUN->isEmpty());
    EXPECT_TRUE(p->LBLcBAIRRO->isEmpty());
    EXPECT_TRUE(p->LBLCLG->isEmpty());
    EXPECT_EQ(p->CMBBAIRRO_CST->count(), bairros);
    EXPECT_EQ(p->CMBBAIRRO_CST->currentText(), "BELA VISTA");
    // Picked before any city, the neighbourhood is found by its name.
    escolher(p->CMBBAIRRO_CST, "BELA VISTA");
    EXPECT_EQ(*p->LBLcBAIRRO, "90501");
    EXPECT_TRUE(t.BTPESQUISAR->isVisible());
}

// Leaving the e-mail, trade-name and label boxes warns of a value that any
// supplier row carries, a deleted one too, and keeps it; an e-mail the
// validator refuses is emptied without a word.
TEST_P(Fornecedor, AvisosAoSairContamRegistrosExcluidos) {
    sql("INSERT INTO SIS_RS_FORNECEDOR (IDcRS, IDtRS, RAZAO_SOCIAL, FANTASIA, ETIQUETA, EMAIL, CLASSE, SIT_REG) "
        "VALUES (1, 4, 'APAGADO', 'FANT X', 'ETQ X', 'a@b.com.br', 'J', 'X')");
    auto &t = abrirFornecedor();
    operacao(t, INCLUIR);
    const struct {
        QLineEdit *caixa;
        QString texto, mensagem, fica;  // mensagem empty: nothing shown
    } casos[] = {
        {t.TXTEMAIL, "a@b.com.br", u"O NUMERO DO EMAIL INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE"_s, "a@b.com.br"},
        {t.TXTEMAIL, "a@b.c", {}, ""},
        {t.TXTEMAIL, "0000", {}, ""},
        {t.TXTEMAIL, "a@@bcdef", {}, ""},
        {t.TXTEMAIL, "abcdefg", {}, ""},
        {t.TXTFANTASIA, "FANT X", u"O NOME FANTASIA DIGITADO , INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE"_s, "FANT X"},
        {t.TXTETIQUETA, "ETQ X", u"A ETIQUETA DIGITADO , INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE"_s, "ETQ X"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        c.caixa->setText(c.texto);
        dlg->limpar();
        sairDaCaixa(c.caixa);
        EXPECT_EQ(dlg->textos(), c.mensagem.isEmpty() ? QStringList{} : QStringList{c.mensagem});
        EXPECT_EQ(c.caixa->text(), c.fica);
    }
    // Keys: the e-mail turns letters to lower case and drops the comma.
    t.TXTEMAIL->clear();
    t.TXTEMAIL->setFocus();
    QTest::keyClicks(t.TXTEMAIL, "Ab,C");
    EXPECT_EQ(t.TXTEMAIL->text(), "abc");
}

// The display of a foreign supplier shows its class: left as it stood, the
// box would show none (or the class of the supplier shown before) and the
// screen would be laid out for it. A delivery address whose postal code is
// gone shows no city code, not "0".
TEST_P(Fornecedor, ExibicaoDeEstrangeiroECidadeDaEntregaNula) {
    auto &t = abrirFornecedor();
    preencherPessoa(t, QStringLiteral("ACME EXPORT INC"), u"ESTRANGEIRO"_s);
    const qint64 fora = salvar(t);
    ASSERT_GT(fora, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    selecionar(t, MANUTENCAO, "ACME");
    EXPECT_EQ(t.CMBCLASSE->currentText(), "ESTRANGEIRO");
    t.BTCancel->click();
    preencherEmpresa(t, QStringLiteral("ALFA LTDA"), CNPJ_A, true, true);
    const qint64 alfa = salvar(t);
    ASSERT_GT(alfa, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    sql("UPDATE SIS_RS_FORNECEDOR_ENTREGA SET IDcep = NULL WHERE CRS = ?", {alfa});
    selecionar(t, MANUTENCAO, "ALFA");
    ASSERT_EQ(t.LBLCADASTROENTREGA, "N");
    EXPECT_EQ(t.endEntrega->LBLCMUN, "");
}

// The issuer of an invoice is looked up by its CNPJ alone: a supplier whose
// CPF the key carries is not found, and the copy is offered. An invoice whose
// elements carry a namespace prefix ("nfe:CNPJ") copies nothing of them.
TEST_P(Fornecedor, EmitentePeloCnpjENomesComPrefixo) {
    auto &t = abrirFornecedor();
    preencherPessoa(t, QStringLiteral("JOAO FERREIRO"), u"PESSOA FISICA"_s);
    const qint64 pessoa = salvar(t);
    ASSERT_GT(pessoa, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    QString digitos = coluna("CPF", pessoa).toString();
    digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    ASSERT_EQ(digitos.size(), 11);
    QFile modelo(PASTA + QStringLiteral("/NFe35261245723174000110550010000007771987654325.xml"));
    ASSERT_TRUE(modelo.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(modelo.readAll());
    QTemporaryDir pasta;
    const QString porCpf = QStringLiteral("NFe352612000") + digitos + QStringLiteral("550010000007771987654325.xml");
    QString prefixado = texto;
    prefixado.replace(QRegularExpression(QStringLiteral("<(/?)([A-Za-z])")), QStringLiteral("<\\1nfe:\\2"));
    prefixado.replace(QStringLiteral("xmlns="), QStringLiteral("xmlns:nfe="));
    const QString comPrefixo = QStringLiteral("NFe35261245723174000110550010000007771987654325.xml");
    for (const auto &[nome, conteudo] : {std::pair{porCpf, texto}, std::pair{comPrefixo, prefixado}}) {
        QFile f(pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo.toUtf8());
    }
    for (const QString &arquivo : {porCpf, comPrefixo}) {
        SCOPED_TRACE(arquivo.toStdString());
        operacao(t, u"IRS02-CADASTRAR FORNECEDOR XML NFE"_s);
        ASSERT_EQ(t.LBLPROCESSO, "VISUALIZAR");
        dlg->arquivo(pasta.filePath(arquivo));
        t.DIRARQUIVONFE->click();
        ASSERT_EQ(t.File1->findItems(arquivo, Qt::MatchExactly).size(), 1);
        t.File1_Click(arquivo);
        EXPECT_EQ(t.LBLTIPORAZAO->text(), u"NÃO CADASTRADO"_s);
        EXPECT_EQ(t.LBLCRS, "0");
        t.BTVER->click();
        EXPECT_TRUE(t.BTCADASTRAR->isVisible());
        if (arquivo == comPrefixo) {
            EXPECT_EQ(t.TXTNOMECLIENTE->text(), "");
            EXPECT_EQ(t.MSKCNPJ->Text(), t.MSKCNPJ->textoVazio());
        } else {
            EXPECT_EQ(t.TXTNOMECLIENTE->text(), "DISTRIBUIDORA DE PARAFUSOS GUANABARA LTDA");
        }
        t.BTCancel->click();
    }
}

KORV_NOS_DOIS_MOTORES(Fornecedor);

// The connection dropped under a routine of the screen: the failure is
// recorded under the routine's own code and name.
class FornecedorConexaoCaida : public FornecedorTeste {};

// The delivery and pickup complement kinds record their own routines; the
// label's leave check only stores its code and name, and the screen goes
// on (the trade name's, beside it, is reported and ends the program).
// A field of activity chosen after an activity of another one: the
// activity list is refilled empty of a choice, and the save keeps no
// activity of the field left; choosing the same field again keeps it.
TEST_P(Fornecedor, OutraAtuacaoNaoGuardaAAtividadeDaAnterior) {
    sql("INSERT INTO SIS_RS_ATUA (cATUA, NOME_ATUACAO, SIT_REG) VALUES (2, 'COMERCIO', 'E')");
    sql("INSERT INTO SIS_RS_ATUA_ATIVIDADE (cATCOM, cATUA, NOME_ATIVIDADE, SIT_REG) VALUES (20, 2, 'VAREJO', 'E')");
    auto &t = abrirFornecedor();
    const struct {
        const char *segunda;
        QVariant cAtcom;
    } casos[] = {{"COMERCIO", QVariant()}, {"INDUSTRIA", 10}};
    const QString cnpjs[] = {CNPJ_A, CNPJ_B};
    for (int i = 0; i < 2; ++i) {
        const auto &c = casos[i];
        SCOPED_TRACE(c.segunda);
        preencherEmpresa(t, QStringLiteral("ATUA %1 LTDA").arg(i), cnpjs[i], false, false);
        escolher(t.CMBATUACAO, "INDUSTRIA");
        escolher(t.CMBATIVIDADE, "METALURGICA");
        ASSERT_EQ(t.LBLcATCOM, "10");
        escolher(t.CMBATUACAO, QString::fromLatin1(c.segunda));
        EXPECT_EQ(t.CMBATIVIDADE->currentText(), "");
        const qint64 crs = salvar(t);
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(coluna("cATCOM", crs).isNull(), !c.cAtcom.isValid());
        if (c.cAtcom.isValid()) EXPECT_EQ(coluna("cATCOM", crs).toInt(), c.cAtcom.toInt());
    }
}

// The activity frame appears once a field of activity is picked and no
// layout hides it again: after a cancel it stays in sight for the next
// include and for a record shown without a field. A record shown on a
// screen where no field was picked yet leaves it hidden.
TEST_P(Fornecedor, QuadroDaAtividadeSoPelaEscolhaDoCampo) {
    auto &t = abrirFornecedor();
    preencherEmpresa(t, QStringLiteral("SEM ATUACAO LTDA"), CNPJ_A, false, false);
    const qint64 semCampo = salvar(t);
    ASSERT_GT(semCampo, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    preencherEmpresa(t, QStringLiteral("COM ATUACAO LTDA"), CNPJ_B, false, false);
    escolher(t.CMBATUACAO, "INDUSTRIA");
    escolher(t.CMBATIVIDADE, "METALURGICA");
    ASSERT_GT(salvar(t), 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    Global<Tela>::descarregar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    auto &u = abrirFornecedor();
    selecionar(u, CONSULTAR, "COM ATUACAO");
    EXPECT_EQ(u.CMBATIVIDADE->currentText(), "METALURGICA");
    EXPECT_TRUE(u.FRAATIVIDADE->isHidden());
    u.BTCancel->click();
    operacao(u, INCLUIR);
    EXPECT_TRUE(u.FRAATIVIDADE->isHidden());
    escolher(u.CMBATUACAO, "INDUSTRIA");
    EXPECT_FALSE(u.FRAATIVIDADE->isHidden());
    u.BTCancel->click();
    operacao(u, INCLUIR);
    EXPECT_FALSE(u.FRAATIVIDADE->isHidden());
    u.BTCancel->click();
    selecionar(u, CONSULTAR, "SEM ATUACAO");
    EXPECT_FALSE(u.FRAATIVIDADE->isHidden());
}

// Two species, or two fields of activity, of one name: the pick takes the
// code of the first row of that name, and the activity list is that
// field's. (An activity keeps its own row: see below.)
TEST_P(Fornecedor, EspecieECampoDeNomeRepetidoPeloPrimeiroDoNome) {
    sql("INSERT INTO SIS_RS_FORNECEDOR_ESPECIE (IDeRS, ESPECIE_RS, SIT_REG) VALUES (9, 'FABRICANTE', 'E')");
    sql("INSERT INTO SIS_RS_ATUA (cATUA, NOME_ATUACAO, SIT_REG) VALUES (5, 'INDUSTRIA', 'E')");
    sql("INSERT INTO SIS_RS_ATUA_ATIVIDADE (cATCOM, cATUA, NOME_ATIVIDADE, SIT_REG) VALUES (50, 5, 'TEXTIL', 'E')");
    auto &t = abrirFornecedor();
    operacao(t, INCLUIR);
    auto escolherPeloCodigo = [](QComboBox *c, int codigo) {
        const int i = c->findData(codigo);
        ASSERT_GE(i, 0) << codigo;
        c->setCurrentIndex(i);
        emit c->activated(i);
    };
    escolherPeloCodigo(t.CMBESPECIE, 9);
    EXPECT_EQ(t.LBLIDeRS, "1");
    escolherPeloCodigo(t.CMBATUACAO, 5);
    EXPECT_EQ(t.LBLcATUA, "1");
    ASSERT_EQ(t.CMBATIVIDADE->count(), 1);
    EXPECT_EQ(t.CMBATIVIDADE->itemText(0), "METALURGICA");
}

// An activity named as one of another field of activity: the pick keeps
// the row of the field chosen, on screen and in the stored record.
TEST_P(Fornecedor, AtividadeDeNomeRepetidoGuardaADoCampoEscolhido) {
    sql("INSERT INTO SIS_RS_ATUA (cATUA, NOME_ATUACAO, SIT_REG) VALUES (2, 'COMERCIO', 'E')");
    sql("INSERT INTO SIS_RS_ATUA_ATIVIDADE (cATCOM, cATUA, NOME_ATIVIDADE, SIT_REG) VALUES (21, 2, 'METALURGICA', 'E')");
    auto &t = abrirFornecedor();
    preencherEmpresa(t, QStringLiteral("ATIVIDADE REPETIDA LTDA"), CNPJ_A, false, false);
    escolher(t.CMBATUACAO, "COMERCIO");
    escolher(t.CMBATIVIDADE, "METALURGICA");
    EXPECT_EQ(t.LBLcATCOM, "21");
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna("cATUA", crs).toInt(), 2);
    EXPECT_EQ(coluna("cATCOM", crs).toInt(), 21);
}

// Rows another program stored, shown under the maintenance: the indicator
// by its code (one off the list keeps the person's default text), the CNPJ
// box's blank mask for an empty CNPJ, the exempt option, each supply box
// by its flag, the delivery complement box hidden for the plain kind, the
// pickup's postal code left last in the shared value, a branch by its
// branch name; a consult offers no alter or delete.
TEST_P(Fornecedor, ExibicaoDeLinhasDeOutroPrograma) {
    auto &t = abrirFornecedor();
    sql("INSERT INTO SIS_RS_FORNECEDOR (CRS, IDcRS, IDtRS, RAZAO_SOCIAL, CLASSE, CNPJ, IE, indIEDest, IDcep, NUMERO, "
        "CCE, CE_E, CE_R, TF_S, TF_P, TF_C, cATUA, DT_UCTO, SPS, SIT_REG) VALUES (501, 1, 4, 'EMPRESA J', 'J', '', "
        "'ISENTO', 9, 9001, '5', 1, 'N', 'N', 'N', 'S', NULL, 1, '2026-03-05', 833, 'E')");
    sql("INSERT INTO SIS_RS_FORNECEDOR_ENTREGA (CRS, IDcep, NUMERO, CCE, IE) VALUES (501, 9002, '1', 1, 'ISENTO')");
    sql("INSERT INTO SIS_RS_FORNECEDOR_RETIRA (CRS, IDcep, NUMERO, CCE, COMPLEMENTO) VALUES (501, 9003, '2', 2, 'X1')");
    sql("INSERT INTO SIS_RS_FORNECEDOR (CRS, IDcRS, IDtRS, RAZAO_SOCIAL, CLASSE, CPF, indIEDest, IDcep, SPS, SIT_REG) "
        "VALUES (503, 1, 4, 'PESSOA CINCO', 'F', '111.444.777-35', 5, 9001, 833, 'E')");
    sql("INSERT INTO SIS_RS_FORNECEDOR (CRS, IDcRS, IDtRS, RAZAO_SOCIAL, NOME_FILIAL, CMZ, CLASSE, IDcep, SPS, SIT_REG) "
        "VALUES (504, 4, 4, 'RAZAO Y', 'FILIAL X', 501, 'J', 9001, 833, 'E')");
    CEP_INFORMADO = QStringLiteral("zz");
    selecionar(t, MANUTENCAO, "EMPRESA J");
    EXPECT_EQ(t.CMBINDICADORIE->currentText(), u"9-NÃO CONTRIBUINTE - PODE OU NAO TER IE"_s);
    EXPECT_EQ(t.LBLCODIDIE, "9");
    EXPECT_EQ(t.MSKCNPJ->Text(), "__.___.___/____-__");
    EXPECT_EQ(t.TXTIE->text(), "ISENTO");
    EXPECT_TRUE(t.OPTISENTO->isChecked());
    EXPECT_FALSE(t.CHKSERVICO->isChecked());
    EXPECT_TRUE(t.CHKPRODUTO->isChecked());
    EXPECT_EQ(t.LBLDTULTIMOCONTATO->text(), "05/03/2026");
    EXPECT_EQ(t.MSKNIVER->Text(), "__/__/____");
    EXPECT_EQ(t.MSKFAX->Text(), "____-____");
    EXPECT_EQ(t.LBLcATUA, "1");
    EXPECT_EQ(t.CMBATUACAO->currentText(), "INDUSTRIA");
    EXPECT_EQ(t.LBLcATCOM, "");
    EXPECT_TRUE(t.endEntrega->TXTCOMPLEMENTO->isHidden());
    // The pickup address's box keeps the visibility the layout gave it.
    EXPECT_TRUE(t.endFatura->TXTCOMPLEMENTO->isHidden());
    EXPECT_EQ(t.endFatura->TXTCOMPLEMENTO->text(), "X1");
    // The delivery's state registration is its text alone: no option is
    // chosen for "ISENTO" and the box is not locked.
    EXPECT_EQ(t.endEntrega->TXTIE->text(), "ISENTO");
    EXPECT_FALSE(t.endEntrega->OPTISENTO->isChecked());
    EXPECT_FALSE(t.endEntrega->TXTIE->testAttribute(Qt::WA_ForceDisabled));
    EXPECT_EQ(CEP_INFORMADO, "01001-000");
    EXPECT_EQ(t.LBLCADASTROENTREGA, "N");
    EXPECT_FALSE(t.CHKEND_ENTREGAIGUAL->isChecked());
    // Altered: save and cancel, no exit; the operation box open.
    t.BTALTERAR->click();
    EXPECT_FALSE(t.BtSalvar->isHidden());
    EXPECT_FALSE(t.BTCancel->isHidden());
    EXPECT_TRUE(t.BTSAIR->isHidden());
    EXPECT_TRUE(t.CMBSEL->isEnabled());
    t.BTCancel->click();
    selecionar(t, MANUTENCAO, "PESSOA CINCO");
    EXPECT_EQ(t.CMBINDICADORIE->currentText(), u"2-CONTRIBUINTE ISENTO DO ICMS"_s);
    EXPECT_EQ(t.LBLCODIDIE, "5");
    t.BTCancel->click();
    selecionar(t, CONSULTAR, "RAZAO Y");
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "FILIAL X");
    EXPECT_EQ(t.LBLCMZ, "501");
    EXPECT_TRUE(t.BTALTERAR->isHidden());
    EXPECT_TRUE(t.BtExcluir->isHidden());
}

// The choices of the classification: a kind other than "RAZAO" locks the
// company class, "RAZAO" gives the three classes back; a person copies
// the name into the principal contact and takes the exempt indicator,
// locked; a company opens the indicator empty and keeps the code; a
// foreign supplier shows no document and no delivery or pickup tab.
TEST_P(Fornecedor, EscolhasDaClassificacao) {
    auto &t = abrirFornecedor();
    operacao(t, INCLUIR);
    EXPECT_EQ(t.CMBCADASTRO->currentText(), "RAZAO");
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA JURIDICA");
    EXPECT_EQ(t.LBLIDcRS, "1");
    EXPECT_FALSE(t.CMBSEL->isEnabled());
    for (QPushButton *b : {t.BTSAIR, t.BtSalvar, t.BTCancel}) EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
    escolher(t.CMBCADASTRO, "MATRIZ");
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA JURIDICA");
    EXPECT_FALSE(t.CMBCLASSE->isEnabled());
    escolher(t.CMBCADASTRO, "RAZAO");
    EXPECT_EQ(t.CMBCLASSE->count(), 3);
    EXPECT_TRUE(t.CMBCLASSE->isEnabled());
    t.TXTNOMECLIENTE->setText("FULANO");
    escolher(t.CMBCLASSE, "PESSOA FISICA");
    EXPECT_EQ(t.TXTCONTATOPRINCIPAL->text(), "FULANO");
    EXPECT_EQ(t.LBLCODIDIE, "2");
    EXPECT_FALSE(t.CMBINDICADORIE->isEnabled());
    EXPECT_EQ(t.LBLMCPFCNPJ->text(), "CPF:");
    EXPECT_EQ(t.LBLMRGIE->text(), "R.G.:");
    escolher(t.CMBCLASSE, "PESSOA JURIDICA");
    EXPECT_EQ(t.CMBINDICADORIE->currentText(), "");
    EXPECT_TRUE(t.CMBINDICADORIE->isEnabled());
    EXPECT_EQ(t.CMBINDICADORIE->count(), 3);
    EXPECT_EQ(t.LBLCODIDIE, "2");
    EXPECT_EQ(t.LBLMCPFCNPJ->text(), "CNPJ:");
    EXPECT_EQ(t.LBLMRGIE->text(), "I.E:");
    escolher(t.CMBCLASSE, "ESTRANGEIRO");
    for (QWidget *w : std::initializer_list<QWidget *>{t.MSKCNPJ, t.MSKCPF, t.TXTIE, t.TXTRG, t.OPTIE, t.OPTISENTO,
                                                       t.CMBINDICADORIE, t.CHKEND_ENTREGAIGUAL, t.CHKEND_RETIGUAL})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(t.TABCADENDERECO->isTabVisible(1));
    EXPECT_FALSE(t.TABCADENDERECO->isTabVisible(2));
}



TEST_P(FornecedorConexaoCaida, ComplementosEEtiquetaComSuasRotinas) {
    auto &t = abrirFornecedor();
    preencherEmpresa(t, QStringLiteral("QUEDA LTDA"), CNPJ_A, true, true);
    derrubarBancoPrincipal();
    const struct {
        BlocoEndereco *bloco;
        const char *registro;
    } complementos[] = {{t.endEntrega, " CODIGO S-0093-00025 -CMBCOMPLEMENTO_EE_Click#"},
                        {t.endFatura, " CODIGO S-0093-00027 -CMBCOMPLEMENTO_EF_Click#"}};
    for (const auto &c : complementos) {
        SCOPED_TRACE(c.registro);
        dlg->limpar();
        EXPECT_THROW(escolher(c.bloco->CMBCOMPLEMENTO, u"APTO"_s), ProgramaEncerrado);
        ASSERT_EQ(dlg->textos().size(), 2);
        EXPECT_TRUE(dlg->textos()[0].contains(QString::fromLatin1(c.registro))) << dlg->textos()[0].toStdString();
    }
    LOCAL_ERRO.clear();
    ROTINA_ERRO.clear();
    dlg->limpar();
    EXPECT_NO_THROW(sairDaCaixa(t.TXTETIQUETA));
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(LOCAL_ERRO, "S-0093-00059");
    EXPECT_EQ(ROTINA_ERRO, "TXTETIQUETA_LostFocus");
    EXPECT_THROW(sairDaCaixa(t.TXTFANTASIA), ProgramaEncerrado);
    ASSERT_EQ(dlg->textos().size(), 2);
    EXPECT_TRUE(dlg->textos()[0].contains(" CODIGO S-0093-00061 -TXTFANTASIA_LostFocus#")) << dlg->textos()[0].toStdString();
}

// The NF-e import's inner routines record their own codes and names: the
// issuer's lookup under the file's pick, the copy of the issuer's postal
// code under the preview.
TEST_P(FornecedorConexaoCaida, ImportacaoDaNfeComSuasRotinas) {
    const QString arquivo = QStringLiteral("NFe35261245723174000110550010000007771987654325.xml");
    auto &t = abrirFornecedor();
    operacao(t, u"IRS02-CADASTRAR FORNECEDOR XML NFE"_s);
    dlg->arquivo(PASTA + QLatin1Char('/') + arquivo);
    t.DIRARQUIVONFE->click();
    const QList<QListWidgetItem *> itens = t.File1->findItems(arquivo, Qt::MatchExactly);
    ASSERT_EQ(itens.size(), 1);
    derrubarBancoPrincipal();
    dlg->limpar();
    EXPECT_THROW(emit t.File1->itemClicked(itens[0]), ProgramaEncerrado);
    ASSERT_EQ(dlg->textos().size(), 2);
    EXPECT_TRUE(dlg->textos()[0].contains(" CODIGO S-0093-00103 -VERIFICAR_RAZAO#")) << dlg->textos()[0].toStdString();
    t.BTVER->show();
    dlg->limpar();
    EXPECT_THROW(t.BTVER->click(), ProgramaEncerrado);
    ASSERT_EQ(dlg->textos().size(), 2);
    EXPECT_TRUE(dlg->textos()[0].contains(" CODIGO S-0093-00107 -GRAVAR_XMLCADASTRO#")) << dlg->textos()[0].toStdString();
}

// Closing the file database stands for the dropped connection.
INSTANTIATE_TEST_SUITE_P(Motores, FornecedorConexaoCaida, ::testing::Values(korv::Motor::SQLite), korv::teste::nomeMotor);

}  // namespace

