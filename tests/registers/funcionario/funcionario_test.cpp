// The employee register driven offscreen: include and its checks, the
// duplicate CPF, alteration, dismissal with the employee's users, delete,
// the searches and the lists.
#include "registers/common/fixture_entidade.h"
#include "registers/common/receptores.h"
#include "registers/funcionario/ligar.h"
#include "registers/funcionario/funcionario.h"
#include "settings/instalacao_assistente_dados.h"
#include "platform/encerrar.h"
#include "support/ordem_tab.h"

#include <QFormLayout>

using namespace korv;
using namespace korv::teste;

namespace {

const QString INCLUIR = u"IRS04-CADASTRAR FUNCIONARIO"_s;
const QString MANUTENCAO = u"ERS04-MANUTENÇÃO FUNCIONARIO"_s;
const QString CONSULTAR = u"CRS04-CONSULTAR FUNCIONARIO"_s;
const QString DESLIGAR = u"DRS04-DESLIGAR FUNCIONARIO"_s;

class Funcionario : public MembroTeste<SIS_FRMCADASTRO_FUNCIONARIO> {
protected:
    Funcionario() : MembroTeste(ligarFuncionario, "SIS_RS_FUNCIONARIO") {}
    void SetUp() override {
        MembroTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        sql("INSERT INTO ZTR_PROFISSAO (cPROF, NOME_PROFISSAO, SIT_REG) VALUES (5, 'TORNEIRO', 'E')");
    }
    void preencher(Tela &t, const QString &nome, const QString &cpf) {
        operacao(t, INCLUIR);
        t.TXTNOMECLIENTE->setText(nome);
        t.TXTFANTASIA->setText(nome.section(' ', 0, 0));
        t.TXTETIQUETA->setText(nome.left(6));
        t.MSKCPF->setMaskText(cpf);
        t.TXTRG->setText(QStringLiteral("123456"));
        t.TXTCPROF->setText(QStringLiteral("CP77"));
        t.TXTPIS->setText(QStringLiteral("PIS88"));
        t.MSKDTADM->setMaskText(QStringLiteral("01/03/2020"));
        escolher(t.CMBPROFISSAO, "TORNEIRO");
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("12"));
        t.TXTEMAIL->setText(QStringLiteral("ANA@KORV.COM"));
    }
    // Gives a stored employee the fields a save requires, then saves it.
    void completarEGravar(Tela &t, const QString &apelido, const QString &cpf, const QString &rg) {
        t.BTALTERAR->click();
        t.TXTFANTASIA->setText(apelido);
        t.TXTETIQUETA->setText(apelido);
        t.MSKCPF->setMaskText(cpf);
        t.TXTRG->setText(rg);
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        // A row stored with no complement kind keeps none after the code.
        semComplemento(t.endPrincipal);
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("7"));
        dlg->limpar();
        t.BtSalvar->click();
    }
    // Opens a stored employee under an operation through the direct search by name.
    void abrirRegistro(Tela &t, const QString &op, const QString &nome, qint64 crs) {
        operacao(t, op);
        t.pesquisa->TXTPESQUISA->setText(nome);
        QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
        for (int i = 1; i < t.GRIDDADOS->Rows(); ++i)
            if (t.GRIDDADOS->TextMatrix(i, 0) == QString::number(crs)) t.GRIDDADOS->setRow(i);
        t.GRIDDADOS_Click();
        ASSERT_EQ(t.LBLCRS, QString::number(crs));
    }
};

TEST_P(Funcionario, IncluiPessoaComCpfValido) {
    auto &t = abrir();
    EXPECT_EQ(t.windowTitle(), "RH - CADASTRO DE FUNCIONARIO");
    EXPECT_EQ(t.CMBSEL->count(), 4);
    operacao(t, INCLUIR);
    // A person only: no kind, class or indicator to choose.
    EXPECT_FALSE(t.CMBCADASTRO->isVisible());
    EXPECT_FALSE(t.CMBCLASSE->isVisible());
    EXPECT_FALSE(t.CMBINDICADORIE->isVisible());
    EXPECT_TRUE(t.MSKCPF->isVisible());
    EXPECT_FALSE(t.MSKCNPJ->isVisible());
    EXPECT_EQ(t.TABCADENDERECO->isTabVisible(1), false);
    EXPECT_EQ(t.LBLSPS, "860");
    // The work card drops the full stop and Enter goes on to the PIS.
    t.TXTCPROF->setFocus();
    QTest::keyClicks(t.TXTCPROF, "12.3a");
    EXPECT_EQ(t.TXTCPROF->text(), "123A");
    QTest::keyClick(t.TXTCPROF, Qt::Key_Return);
    EXPECT_EQ(t.focusWidget(), t.TXTPIS);
    preencher(t, QStringLiteral("ANA PAULA SOUZA"), CPF_A);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    // The row keeps no class: the register writes none.
    conferirLinha(crs, {{"IDtRS", 3},          {"IDcRS", 1},           {"CLASSE", QVariant()}, {"CPF", CPF_A},
                 {"RG", "123456"},      {"CARTEIRA_PROF", "CP77"}, {"PIS_PASEP", "PIS88"}, {"cPROF", 5},
                 {"SPS", 860},          {"SIT_REG", "E"},       {"CUS", 7},             {"EMAIL", "ana@korv.com"},
                 {"TELEFONE", "____-____"}, {"FAX", "____-____"}, {"DT_NIVER", QVariant()}, {"DT_FIM", QVariant()},
                 {"FANTASIA", "ANA"},   {"IDcep", 9001},        {"indIEDest", QVariant()},
                 {"CMZ", QVariant()}});
    EXPECT_EQ(coluna("DT_EM", crs).toDate(), QDate(2026, 12, 17));
    EXPECT_EQ(coluna("DT_INICIO", crs).toDate(), QDate(2020, 3, 1));
    EXPECT_EQ(contar("SIS_RS_PARTICIPANTE"), 0);

    // Shown back as stored.
    abrirRegistro(t, CONSULTAR, "ANA", crs);
    EXPECT_EQ(t.MSKCPF->Text(), CPF_A);
    EXPECT_EQ(t.TXTCPROF->text(), "CP77");
    EXPECT_EQ(t.MSKDTADM->Text(), "01/03/2020");
    EXPECT_EQ(t.CMBPROFISSAO->currentText(), "TORNEIRO");
    EXPECT_FALSE(t.BTALTERAR->isVisible());
    EXPECT_FALSE(t.BTDESLIGAR->isVisible());
}

// Tab walks the data page's boxes in the order they stand, row by row: the
// identity card goes on to the work card, the profession to the birth date,
// not to the buttons.
TEST_P(Funcionario, TabSegueAsCaixasNaOrdemDaPagina) {
    auto &t = abrir();
    operacao(t, INCLUIR);
    const auto proximo = [](QWidget *w) {
        QWidget *p = w->nextInFocusChain();
        while (p != w && ((p->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || !p->isVisible() || !p->isEnabled()))
            p = p->nextInFocusChain();
        return p;
    };
    QStringList cadeia;
    for (QWidget *w = t.TXTNOMECLIENTE; cadeia.size() < 11; w = proximo(w)) cadeia << w->objectName();
    EXPECT_EQ(cadeia, QStringList({"TXTNOMECLIENTE", "TXTFANTASIA", "TXTETIQUETA", "MSKCPF", "TXTRG", "TXTCPROF", "TXTPIS",
                                   "MSKDTADM", "CMBPROFISSAO", "MSKNIVER", "BTCANCELAR"}));
}

TEST_P(Funcionario, RecusasDaValidacao) {
    struct Caso {
        const char *nome;
        std::function<void(Tela &)> estragar;
        QString mensagem;
        const char *foco;
    };
    const QList<Caso> casos{
        {"nome", [](auto &t) { t.TXTNOMECLIENTE->clear(); }, u"É Obrigatório Informar o Nome do Cliente !"_s, "TXTNOMECLIENTE"},
        {"apelido", [](auto &t) { t.TXTFANTASIA->clear(); }, u"É Obrigatório Informar o Nome do FANTASIA !"_s, "TXTFANTASIA"},
        {"etiqueta", [](auto &t) { t.TXTETIQUETA->clear(); }, u"É Obrigatório Informar A ETIQUETA DO FUNCIONÁRIO !"_s,
         "TXTETIQUETA"},
        {"complemento", [](auto &t) { escolher(t.endPrincipal->CMBCOMPLEMENTO, u"APTO"_s); t.endPrincipal->TXTCOMPLEMENTO->clear(); },
         u"É OBRIGATORIO INFORMAR O COMPLEMENTO DO APTO!!!!"_s, "TXTCOMPLEMENTO"},
        {"cpf vazio", [](auto &t) { t.MSKCPF->setMaskText(t.MSKCPF->textoVazio()); }, u"POR FAVOR INFORMAR O CPF"_s, "MSKCPF"},
        {"cpf invalido", [](auto &t) { t.MSKCPF->setMaskText("111.444.777-36"); }, QString(), "MSKCPF"},
        {"rg", [](auto &t) { t.TXTRG->clear(); }, u"POR FAVOR INFORMAR O NUMERO DO RG"_s, "TXTRG"},
        {"cep", [](auto &t) { t.endPrincipal->LBLIDcep.clear(); }, u"É OBRIGATORIO INFORMAR O CEP DO FUNCIONÁRIO !"_s,
         "MSKCEP"},
        {"numero", [](auto &t) { t.endPrincipal->TXTNUMERO->clear(); },
         u"É Obrigatório Informar O NUMERO DO ENDEREÇO DO FUNCIONÁRIO !"_s, "TXTNUMERO"},
        // An admission date that is no calendar date was stored as none without a word.
        {"admissao impossivel", [](auto &t) { t.MSKDTADM->setMaskText("31/02/2026"); }, u"DATA DE ADMISSÃO INVALIDA !"_s,
         "MSKDTADM"},
        {"admissao incompleta", [](auto &t) { t.MSKDTADM->setMaskText("12/0_/____"); }, u"DATA DE ADMISSÃO INVALIDA !"_s,
         "MSKDTADM"},
    };
    auto &t = abrir();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        preencher(t, QStringLiteral("RECUSADO DA SILVA"), CPF_A);
        dlg->limpar();
        c.estragar(t);
        EXPECT_EQ(salvar(t), 0);
        EXPECT_EQ(FLAG_CONSISTE, "VER");
        EXPECT_EQ(dlg->textos(), c.mensagem.isEmpty() ? QStringList{} : QStringList{c.mensagem});
        ASSERT_NE(t.focusWidget(), nullptr);
        EXPECT_EQ(t.focusWidget()->objectName(), QString::fromLatin1(c.foco));
        EXPECT_TRUE(t.focusWidget()->isVisible());
        t.BTCancel->click();
    }
    EXPECT_EQ(contar("SIS_RS_FUNCIONARIO"), 0);
    // An empty admission date is no fault: stored as none.
    preencher(t, QStringLiteral("SEM ADMISSAO"), CPF_A);
    t.MSKDTADM->setMaskText(t.MSKDTADM->textoVazio());
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(coluna("DT_INICIO", crs).isNull());
}

// The dismissal's search listed every employee whatever was typed: it is
// narrowed by the text as the consult and the maintenance are.
TEST_P(Funcionario, DesligamentoPesquisaPeloTexto) {
    auto &t = abrir();
    preencher(t, QStringLiteral("MARIA SUPERVISORA"), CPF_A);
    const qint64 maria = salvar(t);
    preencher(t, QStringLiteral("JOAO OPERADOR"), CPF_B);
    const qint64 joao = salvar(t);
    ASSERT_GT(maria, 0);
    ASSERT_GT(joao, 0);
    for (const QString &op : {DESLIGAR, CONSULTAR, MANUTENCAO}) {
        SCOPED_TRACE(op.toStdString());
        operacao(t, op);
        t.pesquisa->TXTPESQUISA->setText(QStringLiteral("JOAO"));
        QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), QString::number(joao));
        dlg->limpar();
        t.pesquisa->TXTPESQUISA->setText(QStringLiteral("ZZZZ"));
        QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
        EXPECT_LE(t.GRIDDADOS->Rows(), 1);
        EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"_s});
    }
}

// An employee another station deleted after the search listed him: his row
// picked shows nothing of him, the employee's own fields included.
TEST_P(Funcionario, ExcluidoPorOutraEstacaoNaoAparece) {
    auto &t = abrir();
    preencher(t, QStringLiteral("PEDRO APAGADO"), CPF_A);
    t.TXTPIS->setText(QStringLiteral("12345"));
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    ASSERT_EQ(coluna("PIS_PASEP", crs).toString(), "12345");
    operacao(t, MANUTENCAO);
    t.pesquisa->TXTPESQUISA->setText(QStringLiteral("PEDRO"));
    QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    sql("UPDATE SIS_RS_FUNCIONARIO SET SIT_REG = 'X' WHERE CRS = ?", {crs});
    t.GRIDDADOS->setRow(1);
    t.GRIDDADOS_Click();
    EXPECT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "");
    EXPECT_EQ(t.MSKCPF->Text(), "___.___.___-__");
    EXPECT_EQ(t.TXTPIS->text(), "");
}

TEST_P(Funcionario, CpfDuplicadoNaInclusaoENaAlteracao) {
    auto &t = abrir();
    preencher(t, QStringLiteral("PRIMEIRO SANTOS"), CPF_A);
    const qint64 primeiro = salvar(t);
    ASSERT_GT(primeiro, 0);
    // Even dismissed, the first keeps its CPF.
    sql("UPDATE SIS_RS_FUNCIONARIO SET SPS = 861 WHERE CRS = ?", {primeiro});
    preencher(t, QStringLiteral("SEGUNDO LIMA"), CPF_A);
    dlg->limpar();
    EXPECT_EQ(salvar(t), 0);
    EXPECT_EQ(dlg->textos(),
              QStringList{u"ESTE FUNCIONARIO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "_s +
                          QString::number(primeiro) + "-PRIMEIRO SANTOS"});
    t.MSKCPF->setMaskText(CPF_B);
    const qint64 segundo = salvar(t);
    ASSERT_GT(segundo, 0);
    // The alteration to another employee's CPF is refused too; a change of name is kept.
    abrirRegistro(t, MANUTENCAO, "SEGUNDO", segundo);
    ASSERT_TRUE(t.BTALTERAR->isVisible());
    t.BTALTERAR->click();
    t.MSKCPF->setMaskText(CPF_A);
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(FLAG_CONSISTE, "VER");
    EXPECT_EQ(dlg->textos().size(), 1);
    EXPECT_EQ(coluna("CPF", segundo).toString(), CPF_B);
    t.MSKCPF->setMaskText(CPF_B);
    t.TXTFANTASIA->setText(QStringLiteral("SEGUNDO APELIDO LONGO DE 30 CR"));
    t.BtSalvar->click();
    EXPECT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna("FANTASIA", segundo).toString(), "SEGUNDO APELIDO LONGO DE 30 CR");
    EXPECT_EQ(coluna("CARTEIRA_PROF", segundo).toString(), "CP77");
    EXPECT_EQ(coluna("DT_EM", segundo).toDate(), QDate(2026, 12, 17));
}

TEST_P(Funcionario, DesligamentoEncerraUsuarios) {
    auto &t = abrir();
    preencher(t, QStringLiteral("CARLOS DESLIGADO"), CPF_A);
    const qint64 carlos = salvar(t);
    preencher(t, QStringLiteral("DORA FICA"), CPF_B);
    const qint64 dora = salvar(t);
    ASSERT_GT(carlos, 0);
    ASSERT_GT(dora, 0);
    sql("INSERT INTO SIS_SRS_USUARIO (NOME, IDtRS, cRS, SPS, SIT_REG) VALUES ('CARLOS', 3, ?, 857, 'E')", {carlos});
    sql("INSERT INTO SIS_SRS_USUARIO (NOME, IDtRS, cRS, SPS, SIT_REG) VALUES ('CARLOS2', 3, ?, 857, 'E')", {carlos});
    sql("INSERT INTO SIS_SRS_USUARIO (NOME, IDtRS, cRS, SPS, SIT_REG) VALUES ('DORA', 3, ?, 857, 'E')", {dora});
    // A client under the same key is another entity: untouched.
    sql("INSERT INTO SIS_SRS_USUARIO (NOME, IDtRS, cRS, SPS, SIT_REG) VALUES ('CLIENTE', 1, ?, 857, 'E')", {carlos});

    abrirRegistro(t, DESLIGAR, "CARLOS", carlos);
    EXPECT_TRUE(t.BTDESLIGAR->isVisible());
    EXPECT_FALSE(t.BTALTERAR->isVisible());
    EXPECT_FALSE(t.TABGERAL->isTabVisible(5));
    t.BTDESLIGAR->click();
    EXPECT_EQ(t.LBLPROCESSO, "ENCERRAR_DESLIGAR");
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "CARLOS DESLIGADO");
    EXPECT_TRUE(t.TABGERAL->isTabVisible(5));
    EXPECT_TRUE(t.FRADESLIGAMENTO->isEnabled());
    EXPECT_TRUE(t.BtSalvar->isVisible());
    // Without a date: refused, nothing written.
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList{u"POR FAVOR INFORMAR A DATA DE DESLIGAMENTO DO FUNCIONARIO"_s});
    EXPECT_EQ(coluna("SPS", carlos).toInt(), 860);
    t.MSKDESLIG->setMaskText(QStringLiteral("15/12/2026"));
    t.BtSalvar->click();
    EXPECT_EQ(FLAG_CONSISTE, "");
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(coluna("SPS", carlos).toInt(), 861);
    EXPECT_EQ(coluna("DT_FIM", carlos).toDate(), QDate(2026, 12, 15));
    EXPECT_EQ(coluna("SIT_REG", carlos).toString(), "E");
    EXPECT_EQ(coluna("SPS", dora).toInt(), 860);
    EXPECT_EQ(contar("SIS_SRS_USUARIO", "SIT_REG = 'X'"), 2);
    EXPECT_EQ(contar("SIS_SRS_USUARIO", "SIT_REG = 'X' AND IDtRS = 3 AND cRS = ?", {carlos}), 2);

    // The dismissed employee is still listed, shown with the dismissal page locked;
    // an alteration leaves the dismissal as it was.
    abrirRegistro(t, MANUTENCAO, "CARLOS", carlos);
    EXPECT_TRUE(t.TABGERAL->isTabVisible(5));
    EXPECT_FALSE(t.FRADESLIGAMENTO->isEnabled());
    EXPECT_EQ(t.MSKDESLIG->Text(), "15/12/2026");
    t.BTALTERAR->click();
    EXPECT_FALSE(t.TABGERAL->isTabVisible(5));
    t.TXTPIS->setText(QStringLiteral("PIS99"));
    t.BtSalvar->click();
    EXPECT_EQ(coluna("PIS_PASEP", carlos).toString(), "PIS99");
    EXPECT_EQ(coluna("SPS", carlos).toInt(), 861);
    EXPECT_EQ(coluna("DT_FIM", carlos).toDate(), QDate(2026, 12, 15));
}

// An alteration leaves whatever status the row holds, one another module
// gave it or none at all.
TEST_P(Funcionario, AlteracaoMantemStatusGravado) {
    auto &t = abrir();
    preencher(t, QStringLiteral("GILDA STATUS"), CPF_A);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    for (const QVariant &status : {QVariant(862), QVariant(QMetaType(QMetaType::Int))}) {
        SCOPED_TRACE(status.toString().toStdString());
        sql("UPDATE SIS_RS_FUNCIONARIO SET SPS = ? WHERE CRS = ?", {status, crs});
        abrirRegistro(t, MANUTENCAO, "GILDA", crs);
        t.BTALTERAR->click();
        t.TXTFANTASIA->setText(u"GILDA "_s + status.toString());
        t.BtSalvar->click();
        EXPECT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(coluna("FANTASIA", crs).toString(), u"GILDA "_s + status.toString());
        EXPECT_EQ(coluna("SPS", crs).isNull(), status.isNull());
        EXPECT_EQ(coluna("SPS", crs).toInt(), status.toInt());
        EXPECT_TRUE(coluna("CMZ", crs).isNull());
    }
}

// A row stored with no IE indicator, as every other screen writes an
// employee, is altered like any other: the employee keeps no indicator.
TEST_P(Funcionario, AlteracaoDeLinhaSemIndicador) {
    sql("INSERT INTO SIS_RS_FUNCIONARIO (IDcRS, IDtRS, RAZAO_SOCIAL, FANTASIA, ETIQUETA, IDcep, NUMERO, CCE, CPF, RG, "
        "SPS, SIT_REG) VALUES (1, 3, 'HELIO DE FORA', 'HELIO', 'HELIO', 9001, '30', 1, ?, '998877', 860, 'E')",
        {CPF_A});
    const qint64 crs = valor("SELECT MAX(CRS) FROM SIS_RS_FUNCIONARIO").toLongLong();
    auto &t = abrir();
    abrirRegistro(t, MANUTENCAO, "HELIO", crs);
    t.BTALTERAR->click();
    t.TXTFANTASIA->setText(QStringLiteral("HELINHO"));
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(FLAG_CONSISTE, "");
    EXPECT_EQ(dlg->textos(), QStringList{});
    EXPECT_EQ(coluna("FANTASIA", crs).toString(), "HELINHO");
    EXPECT_TRUE(coluna("indIEDest", crs).isNull());
}

// The supervisor's own employee row, as the installation wizard records it
// (a live row of the employee type, with no register kind), is one the
// register keeps: found, altered and saved like any other.
TEST_P(Funcionario, SupervisorDaInstalacaoAlteradoESalvo) {
    sql("DELETE FROM SISINI_ACESSO");
    const auto s = gravarSupervisor(u"Chefe Geral"_s, u"$argon2id$x"_s, u"2026-12-17"_s, u"09:00:00"_s);
    ASSERT_TRUE(s.has_value());
    conferirLinha(s->funcionario, {{"CF", 1}, {"NOME_FUNCIONARIO", "Chefe Geral"}, {"STATUS", "A"}, {"IDtRS", 3},
                                   {"IDcRS", QVariant()}, {"SIT_REG", "E"}});
    auto &t = abrir();
    abrirRegistro(t, MANUTENCAO, "Chefe", s->funcionario);
    completarEGravar(t, QStringLiteral("CHEFE"), CPF_B, QStringLiteral("445566"));
    EXPECT_EQ(FLAG_CONSISTE, "");
    EXPECT_EQ(dlg->textos(), QStringList{});
    conferirLinha(s->funcionario, {{"CPF", CPF_B}, {"RG", "445566"}, {"FANTASIA", "CHEFE"}, {"IDcep", 9001},
                                   {"IDtRS", 3}, {"CF", 1}, {"STATUS", "A"}});
}

// A row recorded with no register kind (the wizard of an earlier
// installation left it so) is altered all the same: the register's own
// check sets the kind, and the alteration leaves the stored column as it is.
TEST_P(Funcionario, LinhaSemTipoDeCadastroAlteradaMesmoAssim) {
    sql("INSERT INTO SIS_RS_FUNCIONARIO (CF, NOME_FUNCIONARIO, RAZAO_SOCIAL, STATUS, IDtRS, SIT_REG) "
        "VALUES (1, 'Velho Chefe', 'Velho Chefe', 'A', 3, 'E')");
    const qint64 crs = valor("SELECT MAX(CRS) FROM SIS_RS_FUNCIONARIO").toLongLong();
    auto &t = abrir();
    abrirRegistro(t, MANUTENCAO, "Velho", crs);
    completarEGravar(t, QStringLiteral("VELHO"), CPF_A, QStringLiteral("112233"));
    EXPECT_EQ(FLAG_CONSISTE, "");
    EXPECT_EQ(dlg->textos(), QStringList{});
    conferirLinha(crs, {{"CPF", CPF_A}, {"FANTASIA", "VELHO"}, {"IDcRS", QVariant()}, {"IDtRS", 3}});
}

TEST_P(Funcionario, ExclusaoEListas) {
    auto &t = abrir();
    preencher(t, QStringLiteral("EDUARDO SAI"), CPF_A);
    const qint64 eduardo = salvar(t);
    preencher(t, QStringLiteral("FABIO FICA"), CPF_B);
    t.MSKTELEFONE->setMaskText(QStringLiteral("5555-7777"));
    t.endPrincipal->TXTNUMERO->setText(QStringLiteral("99"));
    const qint64 fabio = salvar(t);
    ASSERT_GT(eduardo, 0);
    ASSERT_GT(fabio, 0);
    sql("INSERT INTO SIS_SRS_USUARIO (NOME, IDtRS, cRS, SPS, SIT_REG) VALUES ('EDU', 3, ?, 857, 'E')", {eduardo});
    abrirRegistro(t, MANUTENCAO, "EDUARDO", eduardo);
    dlg->responder(Resposta::Sim);
    t.BtExcluir->click();
    ASSERT_NE(dlg->ultima(), nullptr);
    EXPECT_EQ(dlg->ultima()->texto, "DESEJA REALMENTE EXCLUIR ESTE FUNCIONARIO DO CADASTRO ?");
    EXPECT_EQ(coluna("SIT_REG", eduardo).toString(), "X");
    EXPECT_EQ(contar("SIS_SRS_USUARIO", "SIT_REG = 'E'"), 1);  // a delete leaves the users

    auto *p = t.pesquisa;
    auto criterio = [&](const QString &c) { criterioOutros(t, c); };
    const QString f = QString::number(fabio);
    const QList<CasoPesquisa> casos{
        {"nome: o excluido nao aparece", [&] {
             escolher(p->CMBOPCAO, "DIRETO GRID");
             p->TXTPESQUISA->setText("A");
             QTest::keyClick(p->TXTPESQUISA, Qt::Key_Return);
         }, {f}},
        {"cpf", [&] {
             criterio("CPF");
             p->MSKCPF_PESQUISA->setMaskText(CPF_B);
             QTest::keyClick(p->MSKCPF_PESQUISA, Qt::Key_Return);
             t.BTPESQUISAR->click();
         }, {f}},
        {"cpf do excluido", [&] {
             criterio("CPF");
             p->MSKCPF_PESQUISA->setMaskText(CPF_A);
             QTest::keyClick(p->MSKCPF_PESQUISA, Qt::Key_Return);
             t.BTPESQUISAR->click();
         }, {}},
        {"cep", [&] {
             criterio("CEP");
             p->MSKCEP_PESQUISA->setMaskText("01310-100");
             QTest::keyClick(p->MSKCEP_PESQUISA, Qt::Key_Return);
             t.BTPESQUISAR->click();
         }, {f}},
        // The search compares the postal code the box shows, not one looked up before it was changed.
        {"cep mudado depois de procurado", [&] {
             criterio("CEP");
             p->MSKCEP_PESQUISA->setMaskText("01310-100");
             QTest::keyClick(p->MSKCEP_PESQUISA, Qt::Key_Return);
             p->MSKCEP_PESQUISA->setMaskText("20040-002");
             t.BTPESQUISAR->click();
         }, {}},
        {"codigo", [&] {
             criterio("CODIGO");
             p->TXTOPCAO->setText(f);
             t.BTPESQUISAR->click();
         }, {f}},
        {"fone", [&] {
             criterio("FONE");
             p->MSKFONE_PESQUISA->setMaskText("5555-7777");
             t.BTPESQUISAR->click();
         }, {f}},
        {"numero", [&] {
             criterio("ENDEREÇO_NR");
             p->TXTOPCAO->setText("99");
             t.BTPESQUISAR->click();
         }, {f}},
        {"rg", [&] {
             criterio("RG");
             p->TXTOPCAO->setText("123456");
             t.BTPESQUISAR->click();
         }, {f}},
    };
    operacao(t, CONSULTAR);
    criterio("CPF");
    EXPECT_EQ(t.pesquisa->CMBSELPESQUISA->count(), 12);  // the person's criteria only
    conferirPesquisas(t, casos);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 4), "CONTATO PRINCIPAL");

    // The phone, channel and contact lists called back by the sub-screens.
    abrirRegistro(t, MANUTENCAO, "FABIO", fabio);
    sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, DDD, FONE, SIT_REG) VALUES (3, ?, 999, '11', '5555-0001', 'E')", {fabio});
    sql("INSERT INTO SIS_RS_IDCOM (IDtRS, CRS, COMUNICACAO, SIT_REG) VALUES (3, ?, 'fabio@korv.com', 'E')", {fabio});
    sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('MAE', ?, 3, 'E')", {fabio});
    Receptores<ListaFones>::buscar("CADASTRO FUNCIONARIO")->CARREGAR_GRIDFONE();
    Receptores<ListaComunicacoes>::buscar("CADASTRO FUNCIONARIO")->CARREGAR_GRIDCOM();
    Receptores<ListaContatos>::buscar("CADASTRO FUNCIONARIO")->CARREGAR_GRIDCONTATO();
    ASSERT_EQ(t.listas->GRIDFONE->Rows(), 2);
    EXPECT_EQ(t.listas->GRIDFONE->TextMatrix(1, 4), "5555-0001");
    EXPECT_EQ(t.listas->GRIDCOM->TextMatrix(1, 2), "fabio@korv.com");
    EXPECT_EQ(t.listas->GRIDCONTATO->TextMatrix(1, 1), "MAE");
}

// The employee as a plain record, with no screen open: its own columns
// load and save, and its CPF is checked against the other employees.
TEST_P(Funcionario, RegistroSemTela) {
    const PerfilCadastro &p = perfilFuncionario();
    auto pessoa = [&](const QString &nome, const QString &cpf) {
        RegistroEntidade r = registroEmpresa(p, nome, {});
        for (const char *c : {"IE", "CNPJ"}) r.definir(QString::fromLatin1(c), QVariant());
        r.definir(u"CLASSE"_s, u"F"_s);
        r.definir(u"CPF"_s, cpf);
        r.definir(u"RG"_s, u"445566"_s);
        r.definir(u"CARTEIRA_PROF"_s, u"CP1"_s);
        r.definir(u"DT_INICIO"_s, QDate(2021, 5, 4));
        return r;
    };
    RegistroEntidade r = pessoa(u"GUSTAVO SEM TELA"_s, CPF_A);
    ASSERT_FALSE(r.consistir(p, 22));
    r.gravar(p, 22);
    ASSERT_GT(r.crs, 0);
    RegistroEntidade lido;
    ASSERT_TRUE(lido.carregar(p, r.crs));
    EXPECT_EQ(lido.texto(u"CARTEIRA_PROF"_s), "CP1");
    EXPECT_EQ(lido.valor(u"DT_INICIO"_s).toDate(), QDate(2021, 5, 4));
    EXPECT_EQ(lido.valor(u"SPS"_s).toInt(), 860);
    dlg->limpar();
    const FalhaRegistro f = pessoa(u"HELENA SEM TELA"_s, CPF_A).consistir(p, 22);
    EXPECT_TRUE(f.documento);
}

// A failure in a handler of the screen is recorded under that handler's own
// location code: the profession pick that fails on the database counts on
// its code's row, never under "999999" nor the screen's code 0.
TEST_P(Funcionario, FalhaDeCadaRotinaComSeuProprioCodigo) {
    auto &t = abrir();
    operacao(t, INCLUIR);
    definirGanchoComando([](Conexao &, const QString &sql) {
        if (sql.contains(QLatin1String("ZTR_PROFISSAO"))) throw ErroBanco(QStringLiteral("falha simulada"));
    });
    LOCAL_ERRO.clear();
    // An item without its row's code is looked up by name, on the database.
    t.CMBPROFISSAO->addItem(QStringLiteral("SOLDADOR"));
    const int i = t.CMBPROFISSAO->findText(QStringLiteral("SOLDADOR"));
    ASSERT_GE(i, 0);
    t.CMBPROFISSAO->setCurrentIndex(i);
    EXPECT_THROW(emit t.CMBPROFISSAO->activated(i), ProgramaEncerrado);
    definirGanchoComando({});
    EXPECT_EQ(LOCAL_ERRO, "S-0094-00023");
    EXPECT_EQ(ROTINA_ERRO, "CMBPROFISSAO_Click");
    EXPECT_EQ(contar("KORVANDE_ERRO", "COD_ERRO = 'S-0094-00023' AND ERRO = 'CMBPROFISSAO_Click'"), 1);

    // The screen's handlers with their codes, as the screen records them.
    const struct {
        const char *rotina, *codigo;
    } rotinas[] = {{"MOSTRAR_DADOS", "S-0094-00012"},          {"MOSTRAR_CEP", "S-0094-00024"},
                   {"BTCEP_Click", "S-0094-00029"},            {"CMBBANCO_KeyPress", "S-0094-00005"},
                   {"CMBCOMPLEMENTO_KeyPress", "S-0094-00006"}, {"CMBBANCO_Click", "S-0094-00020"},
                   {"CMBCOMPLEMENTO_Click", "S-0094-00021"},   {"CMBPROFISSAO_Click", "S-0094-00023"},
                   {"MSKCEP_KeyPress", "S-0094-00040"}};
    for (const auto &r : rotinas) EXPECT_EQ(t.localDaRotina(QString::fromLatin1(r.rotina)), r.codigo) << r.rotina;
}

// The bank of the financial data: choosing it puts the bank's code (the
// list's key, not its central-bank number) into LBLCBCO; typing in the combo
// changes nothing; the save and the display leave the bank alone, the row
// has no place for it. A failing pick records its own location.
TEST_P(Funcionario, BancoEscolhidoSoNoRotulo) {
    sql("INSERT INTO FINZTR_BANCO_CENTRAL (cBANCO, NR_BCO, FANTASIA_BANCO, SIT_REG) VALUES (901, 341, 'BANCO KORV', 'E')");
    auto &t = abrir();
    preencher(t, QStringLiteral("CARLA DIAS"), CPF_A);
    escolher(t.CMBBANCO, "BANCO KORV");
    EXPECT_EQ(t.LBLCBCO, "901");
    t.CMBBANCO->setFocus();
    QTest::keyClicks(t.CMBBANCO, "BANE");
    QTest::keyClick(t.CMBBANCO, Qt::Key_Return);
    EXPECT_EQ(t.CMBBANCO->currentText(), "BANCO KORV");
    EXPECT_EQ(t.LBLCBCO, "901");
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    abrirRegistro(t, CONSULTAR, "CARLA", crs);
    EXPECT_EQ(t.CMBBANCO->currentIndex(), -1);
    EXPECT_EQ(t.LBLCBCO, "901");

    operacao(t, INCLUIR);
    definirGanchoComando([](Conexao &, const QString &sql) {
        if (sql.contains(QLatin1String("FINZTR_BANCO_CENTRAL"))) throw ErroBanco(QStringLiteral("falha simulada"));
    });
    LOCAL_ERRO.clear();
    const int i = t.CMBBANCO->findText(QStringLiteral("BANCO KORV"));
    ASSERT_GE(i, 0);
    t.CMBBANCO->setCurrentIndex(i);
    EXPECT_THROW(emit t.CMBBANCO->activated(i), ProgramaEncerrado);
    definirGanchoComando({});
    EXPECT_EQ(LOCAL_ERRO, "S-0094-00020");
    EXPECT_EQ(ROTINA_ERRO, "CMBBANCO_Click");
}

// Two professions of one name: the one picked in the list is the one saved.
TEST_P(Funcionario, ProfissaoDeNomeRepetido) {
    sql("INSERT INTO ZTR_PROFISSAO (cPROF, NOME_PROFISSAO, SIT_REG) VALUES (6, 'TORNEIRO', 'E')");
    auto &t = abrir();
    preencher(t, QStringLiteral("BRUNO TORNO"), CPF_A);
    const int i = t.CMBPROFISSAO->findText(QStringLiteral("TORNEIRO"));
    ASSERT_EQ(t.CMBPROFISSAO->itemText(i + 1), "TORNEIRO");
    t.CMBPROFISSAO->setCurrentIndex(i + 1);
    emit t.CMBPROFISSAO->activated(i + 1);
    EXPECT_EQ(t.LBLcPROF, "6");
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna("cPROF", crs).toInt(), 6);
}

// A stored profession its table lacks is shown as none (the code comes from
// the joined table); an alteration that picks no profession writes the
// stored code back, one that picks a profession writes that one.
TEST_P(Funcionario, ProfissaoQueATabelaNaoTemMostradaVazia) {
    auto &t = abrir();
    preencher(t, QStringLiteral("CARLA ORFA"), CPF_A);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    sql("UPDATE SIS_RS_FUNCIONARIO SET cPROF = 77 WHERE CRS = ?", {crs});
    abrirRegistro(t, MANUTENCAO, "CARLA", crs);
    EXPECT_EQ(t.LBLcPROF, "");
    EXPECT_EQ(t.CMBPROFISSAO->currentText(), "");
    t.BTALTERAR->click();
    t.TXTFANTASIA->setText(QStringLiteral("CARLA O"));
    t.BtSalvar->click();
    ASSERT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna("FANTASIA", crs).toString(), "CARLA O");
    EXPECT_EQ(coluna("cPROF", crs).toInt(), 77);
    abrirRegistro(t, MANUTENCAO, "CARLA", crs);
    t.BTALTERAR->click();
    escolher(t.CMBPROFISSAO, "TORNEIRO");
    t.BtSalvar->click();
    ASSERT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna("cPROF", crs).toInt(), 5);
}

// The screen's own captions and texts: the second phone is the mobile, the
// include's note names the employee, the search offers its two ways and a
// field typed in; an employee saved without a phone is listed with the
// phone as stored, its blank mask; the update date's place shows the
// admission.
TEST_P(Funcionario, LegendasPesquisaEAdmissaoExibida) {
    auto &t = abrir();
    auto *f = qobject_cast<QFormLayout *>(t.FRACONTATOS_PRINCIPAL->layout());
    ASSERT_NE(f, nullptr);
    auto *fax = qobject_cast<QLabel *>(f->labelForField(t.MSKFAX));
    ASSERT_NE(fax, nullptr);
    EXPECT_EQ(fax->text(), "CELULAR:");
    QStringList notas;
    for (QLabel *l : t.FRACONTATOS_MSGCAD->findChildren<QLabel *>()) notas << l->text();
    EXPECT_EQ(notas, QStringList{u"APOS FAZER O CADASTRO INICIAL DO FUNCIONARIO ,VOCE PODE ENTRAR NO CADASTRO NOVAMENTE "
                                 u",ATRAVES DA OPÇÃO DE MANUTENÇÃO , E ACRESCENTAR NOVOS CONTATOS ,TELEFONES E MEIOS DE "
                                 u"COMUNICAÇÃO."_s});
    preencher(t, QStringLiteral("BRUNO LIMA"), CPF_A);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(coluna("TELEFONE", crs).toString(), "____-____");
    // Neither a date of change nor of last contact is stamped.
    EXPECT_TRUE(coluna("DT_ATUA", crs).isNull());
    EXPECT_TRUE(coluna("DT_UCTO", crs).isNull());
    operacao(t, CONSULTAR);
    QStringList modos;
    for (int i = 0; i < t.pesquisa->CMBOPCAO->count(); ++i) modos << t.pesquisa->CMBOPCAO->itemText(i);
    EXPECT_EQ(modos, (QStringList{u"DIRETO GRID"_s, u"OUTROS"_s}));
    EXPECT_TRUE(t.pesquisa->CMBPESQUISARPOR->isEditable());
    t.pesquisa->TXTPESQUISA->setText("BRUNO");
    QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    ASSERT_EQ(t.GRIDDADOS->TextMatrix(0, 3), "TELEFONE");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), "____-____");
    t.GRIDDADOS->setRow(1);
    t.GRIDDADOS_Click();
    ASSERT_EQ(t.LBLCRS, QString::number(crs));
    // The entry and admission dates' labels show the values as they come,
    // unformatted; the admission's box shows it formatted.
    EXPECT_EQ(t.LblDtCadastro->text(), "2026-12-17");
    EXPECT_EQ(t.LblDtAtualizacao->text(), "2020-03-01");
    EXPECT_EQ(t.MSKDTADM->Text(), "01/03/2020");
}

// The employee's own key rules: the CPF and the RG lead on to the work
// card, the RG drops only the full stop, the birth date leads on to the
// profession.
TEST_P(Funcionario, TeclasDosDocumentos) {
    auto &t = abrir();
    operacao(t, INCLUIR);
    const struct {
        QWidget *caixa;
        const char *digitado;
        const char *fica;  // null: not looked at
        QWidget *aposEnter;
    } casos[] = {{t.MSKCPF, nullptr, nullptr, t.TXTCPROF},
                 {t.TXTRG, "12.3a-4", "123A-4", t.TXTCPROF},
                 {t.MSKNSCIMENTO, nullptr, nullptr, t.CMBPROFISSAO}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caixa->objectName().toStdString());
        t.TABGERAL->setCurrentWidget(t.TABGERAL->widget(0));
        for (QWidget *w = c.caixa; w && w != &t; w = w->parentWidget())
            if (auto *abas = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                abas->setCurrentWidget(w);
        c.caixa->setFocus();
        if (c.digitado) {
            QTest::keyClicks(c.caixa, QString::fromLatin1(c.digitado));
            EXPECT_EQ(qobject_cast<QLineEdit *>(c.caixa)->text(), QString::fromLatin1(c.fica));
        }
        QTest::keyClick(c.caixa, Qt::Key_Return);
        EXPECT_EQ(t.focusWidget(), c.aposEnter) << (t.focusWidget() ? t.focusWidget()->objectName().toStdString() : "");
    }
    // A CPF with wrong check digits is refused on leaving its box: the box
    // empties and takes the focus back; a right one stays as typed.
    t.TABGERAL->setTab(0);
    for (const QString &cpf : {u"111.444.777-36"_s, CPF_A}) {
        SCOPED_TRACE(cpf.toStdString());
        const bool valido = cpf == CPF_A;
        dlg->limpar();
        t.MSKCPF->setFocus();
        t.MSKCPF->setMaskText(cpf);
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(t.MSKCPF, &saida);
        EXPECT_EQ(dlg->textos(), valido ? QStringList{}
                                        : QStringList{u"O CPF INFORMADO NÃO E VALIDO DE ACORDO COM AS REGRAS DA RECEITA "
                                                      u"FEDERAL - POR FAVOR VERIFIQUE O NUMERO INFORMADO"_s});
        EXPECT_EQ(t.MSKCPF->Text(), valido ? cpf : u"___.___.___-__"_s);
        if (!valido) EXPECT_EQ(t.focusWidget(), t.MSKCPF);
    }
}

// Leaving the e-mail box checks nothing: what was typed stays, in lower
// case, with no message, and is saved so.
TEST_P(Funcionario, EmailFicaComoDigitadoAoSair) {
    auto &t = abrir();
    preencher(t, QStringLiteral("ANA SEM DOMINIO"), CPF_A);
    digitarEmailESair(t, QStringLiteral("ANA"));
    if (HasFatalFailure()) return;
    EXPECT_EQ(t.TXTEMAIL->text(), "ana");
    EXPECT_EQ(dlg->textos(), QStringList{});
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna("EMAIL", crs).toString(), "ana");
}

// A right click on the screen offers the postal-code register alone.
TEST_P(Funcionario, MenuSoDoCep) {
    auto &t = abrir();
    QStringList itens;
    for (QAction *a : t.menu->actions()) itens << a->text();
    EXPECT_EQ(itens, QStringList{u"CADASTRO CEP"_s});
    EXPECT_EQ(t.menu->title(), "CADASTRO FUNCIONARIO");
}

// The keyboard path of an include: Tab from the label goes on to the CPF
// and then the RG; Enter on a street's postal code opens the number and puts
// it first in the tab order, the focus staying in the postal-code box.
TEST_P(Funcionario, CaminhoDoTecladoNaInclusao) {
    auto &t = abrir();
    t.activateWindow();
    QApplication::setActiveWindow(&t);
    operacao(t, INCLUIR);
    t.TABGERAL->setTab(0);
    t.TXTETIQUETA->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), t.TXTETIQUETA);
    QTest::keyClick(t.TXTETIQUETA, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), t.MSKCPF);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), t.TXTRG);
    t.TABGERAL->setTab(1);
    t.endPrincipal->TXTNUMERO->clear();
    t.endPrincipal->MSKCEP->setFocus();
    t.endPrincipal->MSKCEP->setMaskText(QStringLiteral("01310-100"));
    QTest::keyClick(t.endPrincipal->MSKCEP, Qt::Key_Return);
    ASSERT_EQ(t.endPrincipal->LBLIDcep, "9001");
    EXPECT_EQ(QApplication::focusWidget(), t.endPrincipal->MSKCEP);
    EXPECT_TRUE(t.endPrincipal->TXTNUMERO->isEnabled());
    EXPECT_EQ(t.endPrincipal->MSKCEP->Text(), "01310-100");
    EXPECT_TRUE(primeiroNaOrdemDaJanela(t.endPrincipal->TXTNUMERO));
}

// The installation's catalogue words the maintenance as it likes: a record
// picked under its process number offers the alteration and the delete.
TEST_P(Funcionario, ManutencaoPeloNumeroDoProcesso) {
    sql("UPDATE korvande_doc_pse_processo SET SEL = 'ERS04-MANUTENCAO FUNC' WHERE PSE = 48");
    auto &t = abrir();
    preencher(t, QStringLiteral("IVO NUMERO"), CPF_A);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    abrirRegistro(t, u"ERS04-MANUTENCAO FUNC"_s, "IVO", crs);
    EXPECT_EQ(t.LBLPSE, "48");
    EXPECT_TRUE(t.BTALTERAR->isVisible());
    EXPECT_TRUE(t.BtExcluir->isVisible());
    EXPECT_FALSE(t.BTDESLIGAR->isVisible());
}

// The six pages in their order. The contract page holds the record's other
// data: shown, locked, with a record picked, open in the alteration, off in
// the include, where the birth date is typed on the data page. "Outras
// Informaçoes" is never offered; the dismissal is the last page.
TEST_P(Funcionario, PaginasDoCadastro) {
    auto &t = abrir();
    QStringList abas;
    for (int i = 0; i < t.TABGERAL->count(); ++i) abas << t.TABGERAL->tabText(i);
    EXPECT_EQ(abas, (QStringList{u"Dados -Documentos"_s, u"Endereço"_s, u"Informaçoes"_s, u"Contrato"_s,
                                 u"Outras Informaçoes"_s, u"Desligamento"_s}));
    ASSERT_EQ(t.TABGERAL->count(), 6);
    EXPECT_TRUE(t.TABGERAL->widget(3) == t.FRAOUTROS || t.TABGERAL->widget(3)->isAncestorOf(t.FRAOUTROS));
    EXPECT_TRUE(t.TABGERAL->widget(5)->isAncestorOf(t.FRADESLIGAMENTO));
    preencher(t, QStringLiteral("JOANA CONTRATO"), CPF_A);
    EXPECT_FALSE(t.TABGERAL->isTabVisible(3));
    EXPECT_FALSE(t.TABGERAL->isTabVisible(4));
    EXPECT_FALSE(t.TABGERAL->isTabVisible(5));
    t.TABGERAL->setTab(0);
    EXPECT_TRUE(t.MSKNSCIMENTO->isVisible());
    EXPECT_TRUE(t.MSKNSCIMENTO->isEnabled());
    t.MSKNSCIMENTO->setMaskText(QStringLiteral("02/04/1990"));
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna("DT_NIVER", crs).toDate(), QDate(1990, 4, 2));

    abrirRegistro(t, CONSULTAR, "JOANA", crs);
    EXPECT_TRUE(t.TABGERAL->isTabVisible(3));
    EXPECT_FALSE(t.TABGERAL->isTabVisible(4));
    EXPECT_FALSE(t.TABGERAL->isTabVisible(5));
    EXPECT_FALSE(t.FRAOUTROS->isEnabled());
    EXPECT_EQ(t.TABGERAL->currentIndex(), 0);
    // The contract page stays behind the data page until it is chosen.
    EXPECT_FALSE(t.TABGERAL->widget(3)->isVisible());
    EXPECT_FALSE(t.FRAOUTROS->isVisible());
    EXPECT_EQ(t.MSKNSCIMENTO->Text(), "02/04/1990");
    abrirRegistro(t, MANUTENCAO, "JOANA", crs);
    t.BTALTERAR->click();
    EXPECT_EQ(t.TABGERAL->currentIndex(), 0);
    EXPECT_FALSE(t.FRAOUTROS->isVisible());
    EXPECT_TRUE(t.TABGERAL->isTabVisible(3));
    EXPECT_FALSE(t.TABGERAL->isTabVisible(4));
    EXPECT_TRUE(t.FRAOUTROS->isEnabled());
    t.TABGERAL->setTab(3);
    EXPECT_TRUE(t.FRAOUTROS->isVisible());
}

// The search list: its six columns (captions, widths, alignments) in order,
// each read from its own value: the key, the name, the entity type's name,
// the phone, the nickname under "CONTATO PRINCIPAL" (the row has no main
// contact) and the city of the address.
TEST_P(Funcionario, ColunasDaListaDaPesquisa) {
    auto &t = abrir();
    preencher(t, QStringLiteral("RITA COLUNAS"), CPF_A);
    t.TXTFANTASIA->setText(QStringLiteral("RITINHA"));
    t.MSKTELEFONE->setMaskText(QStringLiteral("3333-4444"));
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    operacao(t, CONSULTAR);
    t.pesquisa->TXTPESQUISA->setText(QStringLiteral("RITA"));
    QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    ASSERT_EQ(t.GRIDDADOS->Cols(), 6);
    const struct {
        const char *titulo;
        int largura;
        Alinhamento alinhamento;
    } colunas[] = {{"CODIGO", 900, Alinhamento::Centro},          {"RAZÃO SOCIAL", 5000, Alinhamento::Esquerda},
                   {"TIPO RAZÃO", 2000, Alinhamento::Centro},     {"TELEFONE", 1100, Alinhamento::Centro},
                   {"CONTATO PRINCIPAL", 2500, Alinhamento::Centro}, {"CIDADE", 2500, Alinhamento::Centro}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, i), QString::fromUtf8(colunas[i].titulo)) << i;
        EXPECT_EQ(t.GRIDDADOS->ColWidth(i), colunas[i].largura) << i;
        EXPECT_EQ(t.GRIDDADOS->ColAlignment(i), colunas[i].alinhamento) << i;
    }
    const QString cidade = valor("SELECT S.CIDADE FROM ZTR_CEP C JOIN ZTR_BAIRRO B ON B.cBAIRRO = C.cBAIRRO "
                                 "JOIN ZTR_CIDADE S ON S.cMun = B.cMun WHERE C.CEP = '01310-100'")
                               .toString();
    ASSERT_FALSE(cidade.isEmpty());
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), QString::number(crs));
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), "RITA COLUNAS");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 2), "FUNCIONARIO");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), "3333-4444");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 4), "RITINHA");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 5), cidade);
}

// A stored employee of the kind "FILIAL" with a branch name (written by no
// routine of the register): the name box shows the employee's name, and an
// alteration writes that name back and leaves the branch name as stored.
TEST_P(Funcionario, FilialGravadaMostraONomeDoFuncionario) {
    auto &t = abrir();
    preencher(t, QStringLiteral("MARIA RAMOS"), CPF_A);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    sql("UPDATE SIS_RS_FUNCIONARIO SET IDcRS = 4, NOME_FILIAL = 'RAMO NORTE' WHERE CRS = ?", {crs});
    abrirRegistro(t, MANUTENCAO, "MARIA", crs);
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "MARIA RAMOS");
    t.BTALTERAR->click();
    t.TXTFANTASIA->setText(QStringLiteral("MARIA R"));
    t.BtSalvar->click();
    ASSERT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna("RAZAO_SOCIAL", crs).toString(), "MARIA RAMOS");
    EXPECT_EQ(coluna("NOME_FILIAL", crs).toString(), "RAMO NORTE");
}

// The species box has no list: the combos of an include and of a record
// shown write "USUARIO" into it, and the record's display, which writes no
// species, leaves it so.
TEST_P(Funcionario, EspecieUsuarioNaInclusaoENaSelecao) {
    auto &t = abrir();
    preencher(t, QStringLiteral("LUIZA ESPECIE"), CPF_A);
    EXPECT_EQ(t.CMBESPECIE->currentText(), "USUARIO");
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    for (const QString &op : {CONSULTAR, MANUTENCAO, DESLIGAR}) {
        abrirRegistro(t, op, "LUIZA", crs);
        EXPECT_EQ(t.LBLPROCESSO, "SEL");
        EXPECT_EQ(t.CMBESPECIE->currentText(), "USUARIO") << op.toStdString();
    }
    t.BTDESLIGAR->click();
    EXPECT_EQ(t.CMBESPECIE->currentText(), "USUARIO");
}

// The search-way box takes typed text. The text "CIDADE/BAIRRO", which its
// list does not hold, searches by the screen's address codes: the city
// shown limits the list.
TEST_P(Funcionario, ModoDaPesquisaDigitadoCidadeBairro) {
    auto &t = abrir();
    preencher(t, QStringLiteral("ANA PAULA SOUZA"), CPF_A);
    const qint64 ana = salvar(t);
    preencher(t, QStringLiteral("BETO CARLOS LIMA"), CPF_B);
    cep(t.endPrincipal, QStringLiteral("20040-002"));
    t.endPrincipal->TXTNUMERO->setText(QStringLiteral("9"));
    const qint64 beto = salvar(t);
    ASSERT_GT(ana, 0);
    ASSERT_GT(beto, ana);
    operacao(t, CONSULTAR);
    QComboBox *modo = t.pesquisa->CMBOPCAO;
    ASSERT_NE(modo->lineEdit(), nullptr);
    modo->lineEdit()->selectAll();
    QTest::keyClicks(modo->lineEdit(), QStringLiteral("cidade/bairro"));
    EXPECT_EQ(modo->currentText(), "CIDADE/BAIRRO");
    t.endPrincipal->LBLCMUN =
        valor("SELECT B.cMun FROM ZTR_CEP C JOIN ZTR_BAIRRO B ON B.cBAIRRO = C.cBAIRRO WHERE C.CEP = '20040-002'").toString();
    ASSERT_FALSE(t.endPrincipal->LBLCMUN.isEmpty());
    t.pesquisa->TXTPESQUISA->setText(QStringLiteral("A"));
    QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), QString::number(beto));
}

KORV_NOS_DOIS_MOTORES(Funcionario);

}  // namespace

// The register keeps no reference point: a text another program stored
// there is not shown (the box keeps what the clearing left), and the saves
// leave the column as stored. The main contact it keeps is shown.
TEST_P(Funcionario, ReferenciaQueORegistroNaoGuardaNaoAparece) {
    auto &t = abrir();
    preencher(t, QStringLiteral("PAULO REFERENCIA"), CPF_A);
    t.TXTREFERENCIALOCALEND->setText(QStringLiteral("DIGITADA"));
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(coluna("LOCAL_REFERENCIA", crs).isNull());
    sql("UPDATE SIS_RS_FUNCIONARIO SET CONTATO_PRINCIPAL = 'ZECA', LOCAL_REFERENCIA = 'PERTO' WHERE CRS = ?", {crs});
    abrirRegistro(t, MANUTENCAO, "PAULO", crs);
    EXPECT_EQ(t.TXTCONTATOPRINCIPAL->text(), "ZECA");
    EXPECT_EQ(t.TXTREFERENCIALOCALEND->text(), "");
    t.BTALTERAR->click();
    t.TXTFANTASIA->setText(QStringLiteral("PAULO R"));
    t.TXTREFERENCIALOCALEND->setText(QStringLiteral("OUTRA"));
    t.BtSalvar->click();
    ASSERT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna("FANTASIA", crs).toString(), "PAULO R");
    EXPECT_EQ(coluna("LOCAL_REFERENCIA", crs).toString(), "PERTO");
}
