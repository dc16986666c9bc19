#include "core/alteracao.h"
#include "fixture_cliente.h"
#include "support/ordem_tab.h"

using namespace korv;
using korv::teste::ClienteTeste;
using namespace korv::teste;

namespace {

const QString MSG_INCLUIR =
    u"POR PADRAO O SISTEMA GRAVA O ENDEREÇO DE FATURAMENTO E ENTREGA IGUAL AO ENDEREÇO DO CLIENTE ,CASO OS ENDEREÇOS NÃO "
    "SEJAM OS MESMO FAVOR ENTRAR EM MANUTENÇÃO E ALTERAR OS DADOS  NA FICHA DE CADASTRO"_s;

class Cliente : public ClienteTeste {};

TEST_P(Cliente, AberturaPeloPainel) {
    // The load leaves the screen the opener named current as it was.
    TELA_ATUAL = QStringLiteral("ABERTURA");
    auto &t = abrir();
    EXPECT_EQ(TELA_ATUAL, "ABERTURA");
    EXPECT_EQ(t.windowTitle(), "CADASTRO DE CLIENTE");
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(t.LBLSELECAO, "CADASTRO CLIENTE");
    EXPECT_EQ(t.CMBSEL->count(), 4);
    EXPECT_TRUE(t.BTSAIR->isVisible());
    EXPECT_FALSE(t.BtSalvar->isVisible());
    EXPECT_FALSE(t.TABGERAL->isVisible());
    EXPECT_EQ(TELA_PRONTA, u"NÃO"_s);
    t.BTSAIR->click();
    EXPECT_EQ(TELA_PRONTA, "SIM");
}

// A window closed other than by its exit button leaves the panel's flag as
// the load set it; the last process chosen outlives a cancel; typed letters
// reach the fields in upper case, accented ones too.
TEST_P(Cliente, FechamentoCancelamentoEMaiusculas) {
    auto &t = abrir();
    operacao(t, u"IRS01-CADASTRAR CLIENTE"_s);
    EXPECT_EQ(t.LBLPSE, "19");
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    t.TXTNOMECLIENTE->setFocus();
    for (const QChar c : u"joão ç1-"_s) {
        QKeyEvent e(QEvent::KeyPress, c.isLetter() ? Qt::Key_A : int(c.unicode()), Qt::NoModifier, QString(c));
        QApplication::sendEvent(t.TXTNOMECLIENTE, &e);
    }
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), u"JOÃO Ç1-"_s);
    t.BTCancel->click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(t.LBLPSE, "19");
    EXPECT_TRUE(t.TXTNOMECLIENTE->text().isEmpty());
    t.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TELA_PRONTA, u"NÃO"_s);
}

// The help texts of the status captions and of the three dates.
TEST_P(Cliente, DicasDoStatusEDasDatas) {
    auto &t = abrir();
    auto rotulo = [](QWidget *dentro, const QString &texto) -> QLabel * {
        for (QLabel *l : dentro->findChildren<QLabel *>())
            if (l->text() == texto) return l;
        return nullptr;
    };
    const QString basico = u"STATUS DO CADASTRO BASICO -VERDE INFORMA QUE O CADASTRO BASICO JA FOI EFETIVADO"_s;
    const struct {
        const char *legenda;
        QString dica;
    } status[] = {
        {"RESTRIÇÃO", basico},
        {"CADASTRO BASICO", basico},
        {" FISCAL", u"STATUS FISCAL -DEFINE O STATUS FISCAL -VERDE NO PRIMEIRO QUADRO DEFINE O CADASTRO COMO EFETIVADO E "
                    "NO SEGUNDO QUADRO VERDE -ATIVO VERMELHO -COM RESTRIÇÃO FISCAL - NESTA SITUAÇÃO O SISTEMA NÃO GERA "
                    "DOCUMENTO FISCAL PARA ESTE CLIENTE"_s},
        {" FINANCEIRO", u"STATUS FINANCEIRO - 1QUADRO DEFINE SE O CADASTRO JA FOI EFETIVADO 2 QUADRO  DEFINE SE O CADASTRO "
                        "ESTA EM ANALISE OU NAO -3 QUADRO DEFINE A POSIÇÃO SE E APROVADO OU NAO "_s},
        {"SERVICO", u"STATUS DO SERVIÇO -  DEFINE SE O CADASTRO DE INFORMAÇOES DE SERVIÇO -TIPO SUPERVISOR DA EMPRESA NA "
                    "AREA SERVIÇO  ESTA CADASTRADO"_s},
        {"COMERCIO", u"STATUS DO COMERCIO -  DEFINE SE O CADASTRO DE INFORMAÇOES COMERCIAIS -TIPO VENDEDOR ,GERENTE DA "
                     "EMPRESA NA AREA COMERCIAL ESTA CADASTRADO"_s},
        {" MARKETING", u"STATUS DE MARKETING "_s},
        {"RELACIONAMENTO", u"STATUS DE RELACIONAMENTO -MOSTRA A SITUAÇÃO DO RELACIONAMENTO DO CLIENTE -TIPO DE 1 A 5 "
                           "ESTRELAS  -ATIVO ULTIMOS 30 DIAS =5 VERDES,ATIVO ULTIMOS 30 -90 4 ESTRELAS ATIVO NOS ULTIMOS "
                           "90-120 TRES ESTRELAS ATIVO 120 -180 -DUAS ESTRELAS ATIVO -180 A 360 DIAS 1 ESTRELA  "_s},
    };
    for (const auto &c : status) {
        SCOPED_TRACE(c.legenda);
        QLabel *l = rotulo(t.FRAMOSTRA, QString::fromUtf8(c.legenda));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->toolTip(), c.dica);
    }
    const struct {
        const char *legenda;
        QLabel *valor;
        QString dica;
    } datas[] = {
        {"DATA DE CADASTRO", t.LblDtCadastro, u"DATA DE CADASTRO -DATA DA EFETIVAÇÃO DO CADASTRO DO CLIENTE"_s},
        {"DATA ATUALIZAÇÃO", t.LblDtAtualizacao, u"DATA DE ATUALIZAÇÃO - DATA DE ATUALIZAÇÃO DO CADASTRO"_s},
        {"ULTIMO CONTATO", t.LBLDTULTIMOCONTATO, u"DATA DO ULTIMO CONTATO DA RAZAO SOCIAL"_s},
    };
    for (const auto &c : datas) {
        SCOPED_TRACE(c.legenda);
        QLabel *l = rotulo(t.FRAOUTROS, QString::fromUtf8(c.legenda));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->toolTip(), c.dica);
        EXPECT_EQ(c.valor->toolTip(), c.dica);
    }
}

TEST_P(Cliente, IncluiEmpresaComTresEnderecosNumaTransacao) {
    auto &t = abrir();
    preencherEmpresa(t, QStringLiteral("METALURGICA BOA VISTA LTDA"), CNPJ_A, true, true);
    EXPECT_EQ(t.endPrincipal->LBLENDERECO->text(), "AVENIDA PAULISTA");
    EXPECT_EQ(t.endPrincipal->LBLCIDADE->text(), "CIDADE ALFA");
    t.TXTFANTASIA->setText(QStringLiteral("BOA VISTA METAIS E FERRAGENS"));  // 28 characters: kept whole
    t.TXTREFERENCIALOCALEND->setText(QStringLiteral("AO LADO DO METRO"));
    t.CHKMPE->setChecked(true);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    EXPECT_EQ(dlg->textos(), QStringList{MSG_INCLUIR});
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");  // opened from the panel: back to the start

    Recordset rs(&db(), "SELECT * FROM SIS_RS_CLIENTE WHERE CRS = ?", {crs});
    ASSERT_FALSE(rs.EOF_());
    EXPECT_EQ(rs.texto("RAZAO_SOCIAL"), "METALURGICA BOA VISTA LTDA");
    EXPECT_EQ(rs.texto("FANTASIA"), "BOA VISTA METAIS E FERRAGENS");
    EXPECT_EQ(rs.texto("CNPJ"), CNPJ_A);
    EXPECT_TRUE(rs.nulo("CPF"));
    EXPECT_EQ(rs.texto("CLASSE"), "J");
    EXPECT_EQ(rs.numero("IDcRS"), 1);
    EXPECT_EQ(rs.numero("IDtRS"), 1);
    EXPECT_EQ(rs.numero("CMZ"), 0);
    EXPECT_EQ(rs.numero("IDcep"), 9001);
    EXPECT_EQ(rs.texto("CE_E"), "N");
    EXPECT_EQ(rs.texto("CE_F"), "N");
    EXPECT_EQ(rs.texto("TELEFONE"), "____-____");
    EXPECT_TRUE(rs.nulo("EMAIL"));
    EXPECT_TRUE(rs.nulo("DT_NIVER"));
    EXPECT_EQ(rs.numero("SPS"), 820);
    EXPECT_EQ(rs.numero("indIEDest"), 1);
    EXPECT_EQ(rs.texto("DT_EM"), "2026-12-17");
    EXPECT_EQ(rs.numero("CUS"), 7);
    EXPECT_EQ(rs.texto("SIT_REG"), "E");
    EXPECT_EQ(valor("SELECT IDcep FROM sis_rs_cliente_ENTREGA WHERE CRS = ?", {crs}).toInt(), 9002);
    EXPECT_EQ(valor("SELECT CNPJ FROM sis_rs_cliente_ENTREGA WHERE CRS = ?", {crs}).toString(), CNPJ_C);
    EXPECT_EQ(valor("SELECT IE FROM sis_rs_cliente_FATURA WHERE CRS = ?", {crs}).toString(), "ISENTO");
    EXPECT_EQ(valor("SELECT COMPLEMENTO FROM sis_rs_cliente_FATURA WHERE CRS = ?", {crs}).toString(), "12B");
    EXPECT_EQ(valor("SELECT MEP FROM sis_rs_cliente_MARKETING WHERE CRS = ?", {crs}).toString(), "S");
    EXPECT_EQ(valor("SELECT NOME FROM SIS_RS_PARTICIPANTE WHERE CRS = ? AND IDtRS = 1", {crs}).toString(),
              "METALURGICA BOA VISTA LTDA");
    EXPECT_EQ(valor("SELECT COD_MUN FROM SIS_RS_PARTICIPANTE WHERE CRS = ?", {crs}).toInt(), 9100001);
    EXPECT_EQ(valor("SELECT `END` FROM SIS_RS_PARTICIPANTE WHERE CRS = ?", {crs}).toString(), "AVENIDA PAULISTA");
}

TEST_P(Cliente, IncluiPessoaSemLinhasDeEndereco) {
    auto &t = abrir();
    preencherPessoa(t, QStringLiteral("JOAO DA SILVA"), CPF_A);
    EXPECT_EQ(t.LBLCODIDIE, "2");
    EXPECT_FALSE(t.CMBINDICADORIE->isEnabled());
    EXPECT_EQ(t.TXTCONTATOPRINCIPAL->text(), QString());  // the name came after the class
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    EXPECT_EQ(valor("SELECT CPF FROM SIS_RS_CLIENTE WHERE CRS = ?", {crs}).toString(), CPF_A);
    EXPECT_TRUE(valor("SELECT CNPJ FROM SIS_RS_CLIENTE WHERE CRS = ?", {crs}).isNull());
    EXPECT_EQ(valor("SELECT CLASSE FROM SIS_RS_CLIENTE WHERE CRS = ?", {crs}).toString(), "F");
    EXPECT_EQ(contar("sis_rs_cliente_ENTREGA"), 0);
    EXPECT_EQ(contar("sis_rs_cliente_FATURA"), 0);
    EXPECT_EQ(valor("SELECT CPF FROM SIS_RS_PARTICIPANTE WHERE CRS = ?", {crs}).toString(), CPF_A);
    EXPECT_TRUE(valor("SELECT CNPJ FROM SIS_RS_PARTICIPANTE WHERE CRS = ?", {crs}).isNull());
}

// The columns a new plain client gets (no branch name, no principal, the
// stamps of its entry, its participant row), and what a maintenance save
// leaves of them.
TEST_P(Cliente, ColunasDaInclusaoEDaManutencao) {
    auto &t = abrir();
    preencherPessoa(t, QStringLiteral("ZETA DA SILVA"), CPF_A);
    t.TXTCONTATOPRINCIPAL->setText(QStringLiteral("ZETA"));
    t.TXTETIQUETA->setText(QStringLiteral("ZETA1"));
    t.MSKNIVER->setMaskText(QStringLiteral("25/12/1990"));
    t.MSKFAX->setMaskText(QStringLiteral("3333-4444"));
    const QString uf = t.endPrincipal->LBLUF->text(), bairro = t.endPrincipal->LBLBAIRRO->text();
    ASSERT_FALSE(uf.isEmpty());
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    auto col = [&](const char *c) {
        return valor(QStringLiteral("SELECT %1 FROM SIS_RS_CLIENTE WHERE CRS = ?").arg(QLatin1String(c)), {crs});
    };
    auto part = [&](const char *c) {
        return valor(QStringLiteral("SELECT %1 FROM SIS_RS_PARTICIPANTE WHERE CRS = ?").arg(QLatin1String(c)), {crs});
    };
    EXPECT_EQ(col("CLISUB").toInt(), 0);
    EXPECT_EQ(col("CMZ").toInt(), 0);
    EXPECT_TRUE(col("NOME_FILIAL").isNull());
    EXPECT_TRUE(col("IE").isNull());
    EXPECT_EQ(col("RG").toString(), "123456789");
    EXPECT_EQ(col("ETIQUETA").toString(), "ZETA1");
    EXPECT_EQ(col("CONTATO_PRINCIPAL").toString(), "ZETA");
    EXPECT_EQ(col("FAX").toString(), "3333-4444");
    EXPECT_EQ(col("DT_NIVER").toString().left(10), "1990-12-25");
    EXPECT_EQ(col("DT_UCTO").toString().left(10), "2026-12-17");
    EXPECT_EQ(col("DT_ATUA").toString().left(10), "2026-12-17");
    EXPECT_TRUE(QTime::fromString(col("HR_EM").toString().left(8), QStringLiteral("HH:mm:ss")).isValid())
        << col("HR_EM").toString().toStdString();
    EXPECT_TRUE(valor("SELECT DT_NIVER FROM sis_rs_cliente_MARKETING WHERE CRS = ?", {crs}).isNull());
    EXPECT_EQ(part("IDtRS").toInt(), 1);
    EXPECT_TRUE(part("IE").isNull());
    EXPECT_TRUE(part("SUFRAMA").isNull());
    EXPECT_EQ(part("NUM").toString(), "12");
    EXPECT_EQ(part("UF").toString(), uf);
    EXPECT_EQ(part("BAIRRO").toString(), bairro);
    EXPECT_FALSE(part("COD_PAIS").isNull());
    EXPECT_EQ(part("SIT_REG").toString(), "E");

    // A maintenance save a day later: the entry's stamps stay, the update's date moves.
    sql("UPDATE SIS_RS_CLIENTE SET DT_UCTO = '2026-01-02', DT_EM = '2026-01-02', HR_EM = '08:00:00', CUS = 3 WHERE CRS = ?",
        {crs});
    DATA_SISTEMA = QStringLiteral("18/12/2026");
    DATA_SISTEMA_SQL = QStringLiteral("2026-12-18");
    selecionar(t, u"ERS01-MANUTENÇÃO CLIENTE"_s, "ZETA");
    EXPECT_EQ(t.MSKNIVER->Text(), "25/12/1990");
    t.BTALTERAR->click();
    t.TXTNOMECLIENTE->setText(QStringLiteral("ZETA DA SILVA SOUZA"));
    t.BtSalvar->click();
    EXPECT_EQ(col("RAZAO_SOCIAL").toString(), "ZETA DA SILVA SOUZA");
    EXPECT_EQ(col("DT_UCTO").toString().left(10), "2026-01-02");
    EXPECT_EQ(col("DT_EM").toString().left(10), "2026-01-02");
    EXPECT_EQ(col("HR_EM").toString().left(8), "08:00:00");
    EXPECT_EQ(col("CUS").toInt(), 3);
    EXPECT_EQ(col("DT_ATUA").toString().left(10), "2026-12-18");
    EXPECT_EQ(col("DT_NIVER").toString().left(10), "1990-12-25");
    EXPECT_EQ(contar("SIS_RS_PARTICIPANTE", "CRS = ?", {crs}), 1);
    EXPECT_EQ(part("NOME").toString(), "ZETA DA SILVA");
}

// A company's own delivery address, then the box "equal to the main one"
// ticked in maintenance: the flag turns, the stored row stays as it was, and
// the next display shows the box ticked with the delivery page hidden. A
// billing address given later in maintenance gets its row.
TEST_P(Cliente, CaixaDeEnderecoIgualNaManutencao) {
    auto &t = abrir();
    preencherEmpresa(t, QStringLiteral("TETA COMERCIO LTDA"), CNPJ_A, true, false);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    auto col = [&](const char *c) {
        return valor(QStringLiteral("SELECT %1 FROM SIS_RS_CLIENTE WHERE CRS = ?").arg(QLatin1String(c)), {crs});
    };
    ASSERT_EQ(col("CE_E").toString(), "N");
    ASSERT_EQ(col("CE_F").toString(), "S");
    EXPECT_EQ(contar("sis_rs_cliente_FATURA", "CRS = ?", {crs}), 0);

    selecionar(t, u"ERS01-MANUTENÇÃO CLIENTE"_s, "TETA");
    EXPECT_FALSE(t.CHKEND_ENTREGAIGUAL->isChecked());
    EXPECT_TRUE(t.CHKEND_FATIGUAL->isChecked());
    EXPECT_TRUE(t.TABCADENDERECO->isTabVisible(1));
    EXPECT_FALSE(t.TABCADENDERECO->isTabVisible(2));
    t.BTALTERAR->click();
    t.CHKEND_ENTREGAIGUAL->setChecked(true);
    EXPECT_FALSE(t.TABCADENDERECO->isTabVisible(1));
    t.CHKEND_FATIGUAL->setChecked(false);
    EXPECT_TRUE(t.TABCADENDERECO->isTabVisible(2));
    cep(t.endFatura, QStringLiteral("01001-000"));
    // The address was the main one: its kind's code is picked as the code shows none.
    semComplemento(t.endFatura);
    t.endFatura->TXTNUMERO->setText(QStringLiteral("9"));
    t.endFatura->MSKCNPJ->setMaskText(CNPJ_A);
    t.endFatura->TXTIE->setText(QStringLiteral("110042490114"));
    dlg->limpar();
    t.BtSalvar->click();
    ASSERT_NE(FLAG_CONSISTE, "VER") << dlg->textos().join(u'|').toStdString();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
    EXPECT_EQ(col("CE_E").toString(), "S");
    EXPECT_EQ(col("CE_F").toString(), "N");
    EXPECT_EQ(valor("SELECT IDcep FROM sis_rs_cliente_ENTREGA WHERE CRS = ?", {crs}).toInt(), 9002);
    EXPECT_EQ(valor("SELECT NUMERO FROM sis_rs_cliente_FATURA WHERE CRS = ?", {crs}).toString(), "9");
    EXPECT_TRUE(valor("SELECT COMPLEMENTO FROM sis_rs_cliente_FATURA WHERE CRS = ?", {crs}).isNull());

    selecionar(t, u"ERS01-MANUTENÇÃO CLIENTE"_s, "TETA");
    EXPECT_TRUE(t.CHKEND_ENTREGAIGUAL->isChecked());
    EXPECT_FALSE(t.TABCADENDERECO->isTabVisible(1));
    EXPECT_FALSE(t.CHKEND_FATIGUAL->isChecked());
    EXPECT_TRUE(t.TABCADENDERECO->isTabVisible(2));
    EXPECT_EQ(t.endFatura->TXTNUMERO->text(), "9");
}

TEST_P(Cliente, MatrizApontaParaSiMesma) {
    auto &t = abrir();
    preencherEmpresa(t, QStringLiteral("GRUPO MATRIZ SA"), CNPJ_A, false, false);
    escolher(t.CMBCADASTRO, "MATRIZ");
    EXPECT_FALSE(t.CMBCLASSE->isEnabled());
    t.CHKEND_ENTREGAIGUAL->setChecked(true);
    t.CHKEND_FATIGUAL->setChecked(true);
    escolher(t.CMBINDICADORIE, u"1-CONTRIBUINTE DO ICMS"_s);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    EXPECT_EQ(valor("SELECT CMZ FROM SIS_RS_CLIENTE WHERE CRS = ?", {crs}).toLongLong(), crs);
    EXPECT_EQ(valor("SELECT IDcRS FROM SIS_RS_CLIENTE WHERE CRS = ?", {crs}).toInt(), 3);
    EXPECT_EQ(contar("sis_rs_cliente_ENTREGA"), 0);
}

// The refusals of the check: message, tab and focus, nothing written.
TEST_P(Cliente, RecusasDaValidacao) {
    struct Caso {
        const char *nome;
        std::function<void(SIS_FRMCADASTRO_CLIENTE &)> estragar;
        QString mensagem;  // empty: refused without a message
        const char *foco;
    };
    const QList<Caso> casos{
        {"nome", [](auto &t) { t.TXTNOMECLIENTE->clear(); }, u"É Obrigatório Informar o Nome do Cliente !"_s,
         "TXTNOMECLIENTE"},
        {"etiqueta", [](auto &t) { t.TXTETIQUETA->clear(); }, u"É Obrigatório Informar A ETIQUETA DO CLIENTE !"_s,
         "TXTETIQUETA"},
        {"cnpj vazio", [](auto &t) { t.MSKCNPJ->setMaskText(t.MSKCNPJ->textoVazio()); }, u"POR FAVOR INFORMAR O CNPJ"_s,
         "MSKCNPJ"},
        {"cnpj invalido", [](auto &t) { t.MSKCNPJ->setMaskText("11.222.333/0001-82"); }, QString(), "MSKCNPJ"},
        {"ie", [](auto &t) { t.TXTIE->clear(); }, u"POR FAVOR INFORMAR O NUMERO DA INSCRIÇÃO ESTADUAL"_s, "TXTIE"},
        {"indicador", [](auto &t) { t.LBLCODIDIE.clear(); }, u"POR FAVOR INFORMAR O INDICADOR DE IE"_s, "CMBINDICADORIE"},
        {"cep", [](auto &t) { t.endPrincipal->LBLIDcep.clear(); }, u"É OBRIGATORIO INFORMAR O CEP DO CLIENTE !"_s, "MSKCEP"},
        {"complemento", [](auto &t) { escolher(t.endPrincipal->CMBCOMPLEMENTO, "APTO"); },
         u"É OBRIGATORIO INFORMAR O COMPLEMENTO DO APTO!!!!"_s, "TXTCOMPLEMENTO"},
        {"cep entrega", [](auto &t) { t.endEntrega->LBLIDcep.clear(); },
         u"É OBRIGATORIO INFORMAR O CEP DO CLIENTE - ENDEREÇO DE ENTREGA!"_s, "MSKCEP_ENTREGA"},
        {"ie fatura", [](auto &t) { t.endFatura->OPTIE->click(); },
         u"POR FAVOR INFORMAR O NUMERO DA INSCRIÇÃO ESTADUAL - ENDEREÇO DE FATURAMENTO"_s, "TXTIE_EF"},
        {"tipo de cadastro", [](auto &t) { t.CMBCADASTRO->setCurrentIndex(-1); },
         u"É OBRIGARIO INFORMAR O TIPO DE CADASTRO !"_s, "CMBCADASTRO"},
        {"fantasia", [](auto &t) { t.TXTFANTASIA->clear(); }, u"É Obrigatório Informar o Nome do FANTASIA !"_s,
         "TXTFANTASIA"},
        // The floor (code 6) needs no text in the main address only.
        {"andar na entrega", [](auto &t) { escolher(t.endPrincipal->CMBCOMPLEMENTO, "ANDAR"); escolher(t.endEntrega->CMBCOMPLEMENTO, "ANDAR"); },
         u"É OBRIGATORIO INFORMAR O COMPLEMENTO DO ANDAR DO ENDEREÇO DE ENTREGA !!!!"_s, "TXTCOMPLEMENTO_EE"},
        {"complemento fatura", [](auto &t) { t.endFatura->TXTCOMPLEMENTO->clear(); },
         u"É OBRIGATORIO INFORMAR O COMPLEMENTO DO APTODO ENDEREÇO DE FATURAMENTO!!!!"_s, "TXTCOMPLEMENTO_EF"},
        {"cnpj entrega vazio", [](auto &t) { t.endEntrega->MSKCNPJ->setMaskText(t.endEntrega->MSKCNPJ->textoVazio()); },
         u"POR FAVOR INFORMAR O CNPJ - ENDEREÇO DE ENTREGA"_s, "MSKCNPJ_EE"},
        {"cnpj fatura invalido", [](auto &t) { t.endFatura->MSKCNPJ->setMaskText("11.222.333/0001-82"); }, QString(),
         "MSKCNPJ_EF"},
    };
    auto &t = abrir();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        preencherEmpresa(t, QStringLiteral("EMPRESA RECUSADA LTDA"), CNPJ_B, true, true);
        dlg->limpar();
        c.estragar(t);
        EXPECT_EQ(salvar(t), 0);
        EXPECT_EQ(FLAG_CONSISTE, "VER");
        EXPECT_EQ(dlg->textos(), c.mensagem.isEmpty() ? QStringList{} : QStringList{c.mensagem});
        ASSERT_NE(t.focusWidget(), nullptr);
        EXPECT_EQ(t.focusWidget()->objectName(), QString::fromLatin1(c.foco));
        EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
        t.BTCancel->click();
    }
    // A person's documents: the CPF and the identity card.
    const QList<Caso> pessoa{
        {"cpf vazio", [](auto &t) { t.MSKCPF->setMaskText(t.MSKCPF->textoVazio()); }, u"POR FAVOR INFORMAR O CPF"_s,
         "MSKCPF"},
        {"cpf invalido", [](auto &t) { t.MSKCPF->setMaskText("529.982.247-26"); }, QString(), "MSKCPF"},
        {"rg", [](auto &t) { t.TXTRG->clear(); }, u"POR FAVOR INFORMAR O NUMERO DO RG"_s, "TXTRG"},
    };
    for (const Caso &c : pessoa) {
        SCOPED_TRACE(c.nome);
        preencherPessoa(t, QStringLiteral("PESSOA RECUSADA"), CPF_A);
        dlg->limpar();
        c.estragar(t);
        EXPECT_EQ(salvar(t), 0);
        EXPECT_EQ(FLAG_CONSISTE, "VER");
        EXPECT_EQ(dlg->textos(), c.mensagem.isEmpty() ? QStringList{} : QStringList{c.mensagem});
        ASSERT_NE(t.focusWidget(), nullptr);
        EXPECT_EQ(t.focusWidget()->objectName(), QString::fromLatin1(c.foco));
        t.BTCancel->click();
    }
    EXPECT_EQ(contar("SIS_RS_CLIENTE"), 0);
}

// A save that finds the main address's number empty says so, opens the box
// and puts it first in the tab order; the focus stays where the user was.
TEST_P(Cliente, NumeroVazioVaiAFrenteDaOrdemSemLevarOFoco) {
    auto &t = abrir();
    preencherEmpresa(t, QStringLiteral("EMPRESA SEM NUMERO LTDA"), CNPJ_B, false, false);
    QLineEdit *numero = t.endPrincipal->TXTNUMERO;
    numero->clear();
    numero->setEnabled(false);
    t.TABGERAL->setTab(0);
    t.TXTNOMECLIENTE->setFocus();
    dlg->limpar();
    EXPECT_EQ(salvar(t), 0);
    EXPECT_EQ(FLAG_CONSISTE, "VER");
    EXPECT_EQ(dlg->textos(), QStringList{u"É Obrigatório Informar O NUMERO DO ENDEREÇO DO CLIENTE !"_s});
    EXPECT_TRUE(numero->isEnabled());
    EXPECT_TRUE(primeiroNaOrdemDaJanela(numero));
    EXPECT_EQ(t.focusWidget(), t.TXTNOMECLIENTE);
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    EXPECT_EQ(contar("SIS_RS_CLIENTE"), 0);
}

TEST_P(Cliente, RecusaDocumentoDuplicadoETambemNaManutencao) {
    auto &t = abrir();
    preencherEmpresa(t, QStringLiteral("PRIMEIRA LTDA"), CNPJ_A, false, false);
    const qint64 primeiro = salvar(t);
    ASSERT_GT(primeiro, 0);
    preencherEmpresa(t, QStringLiteral("SEGUNDA LTDA"), CNPJ_A, false, false);
    dlg->limpar();
    EXPECT_EQ(salvar(t), 0);
    EXPECT_EQ(dlg->textos(),
              QStringList{u"ESTE CLIENTE JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "_s +
                          QString::number(primeiro) + "-PRIMEIRA LTDA"});
    EXPECT_EQ(t.focusWidget()->objectName(), "MSKCNPJ");
    // The check keyed the new record "0", and CODIGO shows it.
    EXPECT_EQ(t.LBLCRS, "0");
    EXPECT_EQ(t.LBLCRSVISIVEL->text(), "0");

    // A second client, then its CNPJ changed to the first one's in maintenance with the name unchanged.
    t.MSKCNPJ->setMaskText(CNPJ_B);
    const qint64 segundo = salvar(t);
    ASSERT_GT(segundo, 0);
    selecionar(t, u"ERS01-MANUTENÇÃO CLIENTE"_s, "SEGUNDA");
    t.BTALTERAR->click();
    t.MSKCNPJ->setMaskText(CNPJ_A);
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(FLAG_CONSISTE, "VER");
    EXPECT_EQ(valor("SELECT CNPJ FROM SIS_RS_CLIENTE WHERE CRS = ?", {segundo}).toString(), CNPJ_B);
    // Its own document does not count as a duplicate.
    t.MSKCNPJ->setMaskText(CNPJ_B);
    t.TXTNOMECLIENTE->setText("SEGUNDA RENOMEADA LTDA");
    t.BtSalvar->click();
    EXPECT_EQ(FLAG_CONSISTE, "");
    EXPECT_EQ(valor("SELECT RAZAO_SOCIAL FROM SIS_RS_CLIENTE WHERE CRS = ?", {segundo}).toString(), "SEGUNDA RENOMEADA LTDA");
}

// A firm registered with an alphanumeric CNPJ: typed, saved as typed,
// found by a CNPJ search and refused when another client brings it again.
TEST_P(Cliente, CnpjAlfanumerico) {
    const QString alfa = QStringLiteral("12.ABC.345/01DE-35");
    auto &t = abrir();
    preencherEmpresa(t, QStringLiteral("ALFA DIGITAL LTDA"), CNPJ_A, false, false);
    t.MSKCNPJ->setMaskText(t.MSKCNPJ->textoVazio());
    t.MSKCNPJ->setFocus();
    t.MSKCNPJ->setCursorPosition(0);
    QTest::keyClicks(t.MSKCNPJ, QStringLiteral("12abc34501de35"));
    ASSERT_EQ(t.MSKCNPJ->Text(), alfa);
    const qint64 primeiro = salvar(t);
    ASSERT_GT(primeiro, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(valor("SELECT CNPJ FROM SIS_RS_CLIENTE WHERE CRS = ?", {primeiro}).toString(), alfa);
    // Another firm whose CNPJ differs by a letter only is another firm.
    preencherEmpresa(t, QStringLiteral("ALFA OUTRA LTDA"), QStringLiteral("12.ABD.345/01DE-50"), false, false);
    const qint64 outro = salvar(t);
    ASSERT_GT(outro, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();

    // The CNPJ search, typed in lower case.
    operacao(t, u"CRS01-CONSULTAR CLIENTE"_s);
    escolher(t.pesquisa->CMBOPCAO, "OUTROS");
    escolher(t.pesquisa->CMBSELPESQUISA, "CNPJ");
    t.pesquisa->MSKCNPJ_PESQUISA->setFocus();
    t.pesquisa->MSKCNPJ_PESQUISA->setCursorPosition(0);
    QTest::keyClicks(t.pesquisa->MSKCNPJ_PESQUISA, QStringLiteral("12abc34501de35"));
    EXPECT_EQ(t.pesquisa->MSKCNPJ_PESQUISA->Text(), alfa);
    t.BTPESQUISAR_Click();
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), QString::number(primeiro));
    // In the client's search, Enter in the phone box empties the list first,
    // as in the CPF box, and shows the search button.
    escolher(t.pesquisa->CMBSELPESQUISA, "FONE");
    t.GRIDDADOS->setRows(3);
    t.GRIDDADOS->setTextMatrix(1, 0, QString::number(primeiro));
    t.BTPESQUISAR->hide();
    t.pesquisa->MSKFONE_PESQUISA->setFocus();
    QTest::keyClick(t.pesquisa->MSKFONE_PESQUISA, Qt::Key_Return);
    EXPECT_NE(t.GRIDDADOS->Rows(), 3);
    EXPECT_FALSE(t.BTPESQUISAR->isHidden());
    t.BTCancel->click();

    // Saved again under another client: refused, naming the first.
    preencherEmpresa(t, QStringLiteral("ALFA REPETIDA LTDA"), alfa, false, false);
    dlg->limpar();
    EXPECT_EQ(salvar(t), 0);
    EXPECT_EQ(dlg->textos(),
              QStringList{u"ESTE CLIENTE JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "_s +
                          QString::number(primeiro) + "-ALFA DIGITAL LTDA"});
    EXPECT_EQ(t.focusWidget()->objectName(), "MSKCNPJ");
    // A wrong check digit or a letter in the check digits is refused before any search.
    for (const char *errado : {"12.ABC.345/01DE-36", "12.ABC.345/01DE-3_"}) {
        t.MSKCNPJ->setMaskText(QString::fromLatin1(errado));
        dlg->limpar();
        EXPECT_EQ(salvar(t), 0) << errado;
        EXPECT_EQ(FLAG_CONSISTE, "VER");
    }
}

TEST_P(Cliente, IsentoDeEmpresaSalva) {
    auto &t = abrir();
    preencherEmpresa(t, QStringLiteral("ISENTA LTDA"), CNPJ_A, false, false);
    t.OPTISENTO->click();
    EXPECT_EQ(t.TXTIE->text(), "ISENTO");
    EXPECT_FALSE(t.TXTIE->isEnabled());
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    EXPECT_EQ(valor("SELECT IE FROM SIS_RS_CLIENTE WHERE CRS = ?", {crs}).toString(), "ISENTO");
}

TEST_P(Cliente, ManutencaoNaoPerdeDadosNemHerdaDoAnterior) {
    auto &t = abrir();
    // The person first: the start leaves the company's activity, reference
    // and marketing in their boxes for an include that follows.
    preencherPessoa(t, QStringLiteral("BETA DA SILVA"), CPF_A);
    const qint64 beta = salvar(t);
    preencherEmpresa(t, QStringLiteral("ALFA COMERCIO LTDA"), CNPJ_A, true, false);
    t.TXTREFERENCIALOCALEND->setText("PERTO DA PRACA");
    t.CHKMPE->setChecked(true);
    escolher(t.CMBATUACAO, "INDUSTRIA");
    escolher(t.CMBATIVIDADE, "METALURGICA");
    const qint64 alfa = salvar(t);
    ASSERT_GT(alfa, 0);
    ASSERT_GT(beta, 0);

    selecionar(t, u"ERS01-MANUTENÇÃO CLIENTE"_s, "ALFA");
    EXPECT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_TRUE(t.BTALTERAR->isVisible());
    EXPECT_EQ(t.TXTREFERENCIALOCALEND->text(), "PERTO DA PRACA");
    EXPECT_TRUE(t.CHKMPE->isChecked());
    EXPECT_FALSE(t.CHKEND_ENTREGAIGUAL->isChecked());
    EXPECT_EQ(t.endEntrega->LBLENDERECO->text(), "RUA PRIMEIRO DE MARCO");
    EXPECT_EQ(t.LBLcATCOM, "10");
    // Now the person: nothing of the company stays on screen.
    t.BTCancel->click();
    selecionar(t, u"ERS01-MANUTENÇÃO CLIENTE"_s, "BETA");
    EXPECT_EQ(t.endEntrega->LBLIDcep, "");
    EXPECT_EQ(t.LBLcATCOM, "");
    EXPECT_EQ(t.MSKCNPJ->Text(), "__.___.___/____-__");
    t.BTALTERAR->click();
    t.BtSalvar->click();
    EXPECT_EQ(contar("sis_rs_cliente_ENTREGA", "CRS = ?", {beta}), 0);
    EXPECT_TRUE(valor("SELECT cATCOM FROM sis_rs_cliente_MARKETING WHERE CRS = ?", {beta}).isNull());

    // Alter the company: the reference text and the consent stay as stored.
    selecionar(t, u"ERS01-MANUTENÇÃO CLIENTE"_s, "ALFA");
    t.BTALTERAR->click();
    t.TXTFANTASIA->setText("ALFA NOVA");
    t.BtSalvar->click();
    EXPECT_EQ(valor("SELECT FANTASIA FROM SIS_RS_CLIENTE WHERE CRS = ?", {alfa}).toString(), "ALFA NOVA");
    EXPECT_EQ(valor("SELECT LOCAL_REFERENCIA FROM SIS_RS_CLIENTE WHERE CRS = ?", {alfa}).toString(), "PERTO DA PRACA");
    EXPECT_EQ(valor("SELECT MEP FROM sis_rs_cliente_MARKETING WHERE CRS = ?", {alfa}).toString(), "S");
    EXPECT_EQ(valor("SELECT cATCOM FROM sis_rs_cliente_MARKETING WHERE CRS = ?", {alfa}).toInt(), 10);
    EXPECT_EQ(valor("SELECT IDcep FROM sis_rs_cliente_ENTREGA WHERE CRS = ?", {alfa}).toInt(), 9002);
    EXPECT_EQ(valor("SELECT DT_EM FROM SIS_RS_CLIENTE WHERE CRS = ?", {alfa}).toString(), "2026-12-17");
}

// Another station sets the client's origin while this screen, which changes
// only the trade name, has the client open: the origin stays. Where both
// change the activity, the later save is refused with the message and
// writes nothing, its trade name included.
TEST_P(Cliente, OutraEstacaoMudaOMarketingDoClienteAberto) {
    sql("INSERT INTO SIS_RS_ATUA_ATIVIDADE (cATCOM, cATUA, NOME_ATIVIDADE, SIT_REG) VALUES (11, 1, 'FUNDICAO', 'E')");
    sql("INSERT INTO SIS_RS_ATUA_ATIVIDADE (cATCOM, cATUA, NOME_ATIVIDADE, SIT_REG) VALUES (12, 1, 'USINAGEM', 'E')");
    auto &t = abrir();
    preencherEmpresa(t, QStringLiteral("GAMA COMERCIO LTDA"), CNPJ_A, true, false);
    escolher(t.CMBATUACAO, "INDUSTRIA");
    escolher(t.CMBATIVIDADE, "METALURGICA");
    const qint64 gama = salvar(t);
    ASSERT_GT(gama, 0);
    auto marketing = [&](const char *c) {
        return valor(QStringLiteral("SELECT %1 FROM sis_rs_cliente_MARKETING WHERE CRS = ?").arg(QLatin1String(c)), {gama});
    };
    auto fantasia = [&] { return valor("SELECT FANTASIA FROM SIS_RS_CLIENTE WHERE CRS = ?", {gama}).toString(); };

    selecionar(t, u"ERS01-MANUTENÇÃO CLIENTE"_s, "GAMA");
    t.BTALTERAR->click();
    sql("UPDATE sis_rs_cliente_MARKETING SET cINDICADOR = 4 WHERE CRS = ?", {gama});
    t.TXTFANTASIA->setText("GAMA NOVA");
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_FALSE(dlg->textos().contains(MENSAGEM_REGISTRO_ALTERADO));
    EXPECT_EQ(fantasia(), "GAMA NOVA");
    EXPECT_EQ(marketing("cINDICADOR").toInt(), 4);
    EXPECT_EQ(marketing("cATCOM").toInt(), 10);

    selecionar(t, u"ERS01-MANUTENÇÃO CLIENTE"_s, "GAMA");
    t.BTALTERAR->click();
    sql("UPDATE sis_rs_cliente_MARKETING SET cATCOM = 12 WHERE CRS = ?", {gama});
    escolher(t.CMBATUACAO, "INDUSTRIA");
    escolher(t.CMBATIVIDADE, "FUNDICAO");
    t.TXTFANTASIA->setText("GAMA TERCEIRA");
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_TRUE(dlg->textos().contains(MENSAGEM_REGISTRO_ALTERADO)) << dlg->textos().join("|").toStdString();
    EXPECT_EQ(marketing("cATCOM").toInt(), 12);
    EXPECT_EQ(fantasia(), "GAMA NOVA");
    EXPECT_EQ(marketing("cINDICADOR").toInt(), 4);

    // A client stored without its marketing row: another station's save
    // writes one while this screen shows the client without it. Changing
    // only the trade name here leaves that row as the other wrote it;
    // choosing another activity too refuses the save.
    for (const bool atividade : {false, true}) {
        SCOPED_TRACE(atividade ? "activity chosen" : "trade name only");
        sql("DELETE FROM sis_rs_cliente_MARKETING WHERE CRS = ?", {gama});
        selecionar(t, u"ERS01-MANUTENÇÃO CLIENTE"_s, "GAMA");
        t.BTALTERAR->click();
        sql("INSERT INTO sis_rs_cliente_MARKETING (CRS, MEP, cINDICADOR, cATUA, cATCOM) VALUES (?, 'S', 4, 1, 12)", {gama});
        if (atividade) {
            escolher(t.CMBATUACAO, "INDUSTRIA");
            escolher(t.CMBATIVIDADE, "FUNDICAO");
        }
        t.TXTFANTASIA->setText(atividade ? "GAMA QUINTA" : "GAMA QUARTA");
        dlg->limpar();
        t.BtSalvar->click();
        EXPECT_EQ(dlg->textos().contains(MENSAGEM_REGISTRO_ALTERADO), atividade) << dlg->textos().join("|").toStdString();
        EXPECT_EQ(fantasia(), "GAMA QUARTA");
        EXPECT_EQ(marketing("MEP").toString(), "S");
        EXPECT_EQ(marketing("cINDICADOR").toInt(), 4);
        EXPECT_EQ(marketing("cATCOM").toInt(), 12);
    }
}

// The delivery and billing state registrations as stored, one client after
// another: "ISENTO" selects the delivery's exempt option, a number is shown
// as it is also after an exempt client.
// A complement stored with an address comes back into its box on every
// address; the display shows or hides the box of the delivery address only,
// so the main and billing boxes stay as the layout left them (hidden under
// "S/COMPLEMENTO") until a kind is picked.
TEST_P(Cliente, ComplementoGravadoReapareceNaConsulta) {
    auto &t = abrir();
    preencherEmpresa(t, QStringLiteral("OMEGA LTDA"), CNPJ_A, true, true);  // billing: APTO 12B
    escolher(t.endPrincipal->CMBCOMPLEMENTO, u"APTO"_s);
    t.endPrincipal->TXTCOMPLEMENTO->setText(QStringLiteral("3A"));
    ASSERT_GT(salvar(t), 0);
    selecionar(t, u"CRS01-CONSULTAR CLIENTE"_s, "OMEGA");
    EXPECT_EQ(t.endPrincipal->CMBCOMPLEMENTO->currentText(), "APTO");
    EXPECT_EQ(t.endPrincipal->TXTCOMPLEMENTO->text(), "3A");
    EXPECT_TRUE(t.endPrincipal->TXTCOMPLEMENTO->isHidden());
    EXPECT_EQ(t.endFatura->TXTCOMPLEMENTO->text(), "12B");
    EXPECT_TRUE(t.endFatura->TXTCOMPLEMENTO->isHidden());
}

// The marketing page is drawn only when its tab is in front: a record shown
// while the other relationship page is in front does not paint it over that
// page, on include nor on display.
TEST_P(Cliente, PaginaDeMarketingSoQuandoNaFrente) {
    auto &t = abrir();
    t.TABOUTROS->setTab(1);
    preencherEmpresa(t, QStringLiteral("RO LTDA"), CNPJ_A, true, true);
    EXPECT_TRUE(t.FRAINDICADO->isHidden());
    ASSERT_GT(salvar(t), 0);
    selecionar(t, u"CRS01-CONSULTAR CLIENTE"_s, "RO LTDA");
    ASSERT_EQ(t.TABOUTROS->Tab(), 1);
    EXPECT_TRUE(t.FRAINDICADO->isHidden());
    EXPECT_FALSE(t.FRAOUTROS->isHidden());
    t.TABOUTROS->setTab(0);
    EXPECT_FALSE(t.FRAINDICADO->isHidden());
    EXPECT_TRUE(t.FRAOUTROS->isHidden());
}

// The address pages' frames go by their own names; the main address's
// condominium frame is there and no mode shows it.
TEST_P(Cliente, QuadrosDosEnderecosECondominioOculto) {
    auto &t = abrir();
    const struct {
        QWidget *pagina;
        const char *nome;
    } paginas[] = {{t.endPrincipal, "FRAENDERECO_PRINCIPAL"},
                   {t.endEntrega, "FRAENDERECO_PRINCIPAL_ENTREGA"},
                   {t.endFatura, "FRAENDERECO_PRINCIPAL_FATURA"}};
    for (const auto &p : paginas) {
        SCOPED_TRACE(p.nome);
        const QString nome = QString::fromLatin1(p.nome);
        if (p.pagina != t.endPrincipal) EXPECT_EQ(p.pagina->objectName(), nome);
        EXPECT_TRUE(p.pagina->findChild<QGroupBox *>(nome + u"_CAD"_s));
        EXPECT_TRUE(p.pagina->findChild<QGroupBox *>(nome + u"_AJUDA"_s));
    }
    auto *cad = t.endPrincipal->findChild<QGroupBox *>(u"FRAENDERECO_PRINCIPAL_CAD"_s);
    ASSERT_TRUE(cad);
    auto *condominio = cad->findChild<QGroupBox *>(u"FRACONDOMINIO"_s);
    ASSERT_TRUE(condominio);
    EXPECT_EQ(condominio->title(), "CONDOMINIO");
    EXPECT_TRUE(condominio->findChild<QLabel *>(u"LBLCONDOMINIO"_s));
    EXPECT_TRUE(condominio->isHidden());
    preencherEmpresa(t, QStringLiteral("CONDO LTDA"), CNPJ_A, false, false);
    EXPECT_TRUE(condominio->isHidden());
    ASSERT_GT(salvar(t), 0);
    selecionar(t, u"ERS01-MANUTENÇÃO CLIENTE"_s, "CONDO");
    EXPECT_TRUE(condominio->isHidden());
    t.BTALTERAR->click();
    EXPECT_TRUE(condominio->isHidden());
}

TEST_P(Cliente, InscricoesDosEnderecosExibidas) {
    auto &t = abrir();
    preencherEmpresa(t, QStringLiteral("KAPA LTDA"), CNPJ_A, true, true);  // billing exempt
    t.endEntrega->OPTISENTO->click();
    ASSERT_GT(salvar(t), 0);
    preencherEmpresa(t, QStringLiteral("LAMBDA LTDA"), CNPJ_B, true, true);
    t.endFatura->OPTIE->click();
    t.endFatura->TXTIE->setText(QStringLiteral("110042490114"));
    ASSERT_GT(salvar(t), 0);

    selecionar(t, u"ERS01-MANUTENÇÃO CLIENTE"_s, "KAPA");
    t.BTALTERAR->click();
    EXPECT_EQ(t.endEntrega->TXTIE->text(), "ISENTO");
    EXPECT_TRUE(t.endEntrega->OPTISENTO->isChecked());
    EXPECT_FALSE(t.endEntrega->TXTIE->isEnabled());
    EXPECT_EQ(t.endFatura->TXTIE->text(), "ISENTO");
    t.BTCancel->click();
    selecionar(t, u"ERS01-MANUTENÇÃO CLIENTE"_s, "LAMBDA");
    t.BTALTERAR->click();
    EXPECT_EQ(t.endEntrega->TXTIE->text(), "77452443");
    EXPECT_TRUE(t.endEntrega->TXTIE->isEnabled());
    EXPECT_EQ(t.endFatura->TXTIE->text(), "110042490114");
    // Saved back unchanged.
    t.BtSalvar->click();
    EXPECT_EQ(FLAG_CONSISTE, "");
    EXPECT_EQ(valor("SELECT IE FROM sis_rs_cliente_ENTREGA WHERE CRS = (SELECT CRS FROM SIS_RS_CLIENTE WHERE "
                    "RAZAO_SOCIAL = 'LAMBDA LTDA')").toString(),
              "77452443");
}

TEST_P(Cliente, StatusNaManutencao) {
    auto &t = abrir();
    preencherPessoa(t, QStringLiteral("GAMA DA SILVA"), CPF_B);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    struct Caso {
        int guardado, salvo;
    };
    // 0: a row with no status.
    for (const Caso c : {Caso{823, 820}, Caso{832, 832}, Caso{831, 831}, Caso{0, 820}}) {
        sql("UPDATE SIS_RS_CLIENTE SET SPS = ? WHERE CRS = ?", {c.guardado ? QVariant(c.guardado) : QVariant(), crs});
        selecionar(t, u"ERS01-MANUTENÇÃO CLIENTE"_s, "GAMA");
        t.BTALTERAR->click();
        t.BtSalvar->click();
        EXPECT_EQ(valor("SELECT SPS FROM SIS_RS_CLIENTE WHERE CRS = ?", {crs}).toInt(), c.salvo) << c.guardado;
    }
}

TEST_P(Cliente, ExclusaoSoMarcaORegistro) {
    auto &t = abrir();
    preencherPessoa(t, QStringLiteral("DELTA DA SILVA"), CPF_A);
    const qint64 crs = salvar(t);
    selecionar(t, u"ERS01-MANUTENÇÃO CLIENTE"_s, "DELTA");
    dlg->responder(Resposta::Nao);
    t.BtExcluir->click();
    EXPECT_EQ(valor("SELECT SIT_REG FROM SIS_RS_CLIENTE WHERE CRS = ?", {crs}).toString(), "E");
    dlg->responder(Resposta::Sim);
    t.BtExcluir->click();
    ASSERT_NE(dlg->ultima(), nullptr);
    EXPECT_EQ(dlg->ultima()->texto, "Deseja Realmente Excluir esse cliente ?");
    EXPECT_EQ(dlg->ultima()->titulo, u"ATENÇÃO !"_s);
    EXPECT_EQ(valor("SELECT SIT_REG FROM SIS_RS_CLIENTE WHERE CRS = ?", {crs}).toString(), "X");
    EXPECT_EQ(contar("sis_rs_cliente_MARKETING", "CRS = ?", {crs}), 1);
    EXPECT_EQ(t.LBLPROCESSO, "SEL");
}

TEST_P(Cliente, ConsultaNaoMostraBotoesDeManutencao) {
    auto &t = abrir();
    preencherPessoa(t, QStringLiteral("EPSILON DA SILVA"), CPF_A);
    salvar(t);
    selecionar(t, u"CRS01-CONSULTAR CLIENTE"_s, "EPSILON");
    EXPECT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_FALSE(t.BTALTERAR->isVisible());
    EXPECT_FALSE(t.BtExcluir->isVisible());
    EXPECT_FALSE(t.FRACLIENTE->isEnabled());
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "EPSILON DA SILVA");
}

// The caption follows the opener's context; the help button makes the
// screen its own opener: the next start shows the panel's caption and a save
// then returns to the start instead of closing.
TEST_P(Cliente, AjudaTornaATelaSuaPropriaChamadora) {
    const struct {
        const char *contexto, *titulo;
    } casos[] = {{"CADASTRO CLIENTE", "CADASTRO DE CLIENTE"}, {"SUPERVISOR", "CADASTRO DE CLIENTE SUPERVISOR"},
                 {"CORREIO", "CADASTRO DE CLIENTE CORREIO"}, {"VENDEDOR", "CADASTRO DE CLIENTE VENDEDOR"},
                 {"GERSERV", "CADASTRO DE CLIENTES"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.contexto);
        TELA_CHAMADORA = QString::fromLatin1(c.contexto);
        EXPECT_EQ(abrir().windowTitle(), QString::fromLatin1(c.titulo));
        Global<SIS_FRMCADASTRO_CLIENTE>::descarregar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TELA_CHAMADORA = QStringLiteral("SUPERVISOR");
    auto &t = abrir();
    t.BTAJUDA->click();
    EXPECT_EQ(TELA_ATUAL, "CADASTRO CLIENTE");
    EXPECT_EQ(TELA_ORIGEM, "CADASTRO CLIENTE");
    t.BTCancel->click();
    EXPECT_EQ(t.windowTitle(), "CADASTRO DE CLIENTE");
    preencherPessoa(t, QStringLiteral("ETA DA SILVA"), CPF_A);
    ASSERT_GT(salvar(t), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(Global<SIS_FRMCADASTRO_CLIENTE>::existe());
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
}

// An alteration stays an alteration when another option of the catalogue is
// picked meanwhile: its save goes through the maintenance checks all the same.
TEST_P(Cliente, AlteracaoSobOutraOpcaoPassaPelasVerificacoes) {
    sql(u"INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (999, 92, 'RRS01-RELATORIO CLIENTE', 'E')"_s);
    auto &t = abrir();
    preencherPessoa(t, QStringLiteral("IOTA DA SILVA"), CPF_A);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    selecionar(t, u"ERS01-MANUTENÇÃO CLIENTE"_s, "IOTA");
    t.BTALTERAR->click();
    operacao(t, u"RRS01-RELATORIO CLIENTE"_s);
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    t.TXTNOMECLIENTE->clear();
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(FLAG_CONSISTE, "VER");
    EXPECT_EQ(dlg->textos(), QStringList{u"É Obrigatório Informar o Nome do Cliente !"_s});
    EXPECT_EQ(valor("SELECT RAZAO_SOCIAL FROM SIS_RS_CLIENTE WHERE CRS = ?", {crs}).toString(), "IOTA DA SILVA");
}

TEST_P(Cliente, AbertoPorOutraTelaFechaAposSalvar) {
    TELA_CHAMADORA = QStringLiteral("SUPERVISOR");
    auto &t = abrir();
    EXPECT_EQ(t.windowTitle(), "CADASTRO DE CLIENTE SUPERVISOR");
    preencherPessoa(t, QStringLiteral("ZETA DA SILVA"), CPF_A);
    ASSERT_GT(salvar(t), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Global<SIS_FRMCADASTRO_CLIENTE>::existe());
    EXPECT_EQ(TELA_PRONTA, "SIM");
}

// Where a control stands in its window once the pending layouts have run.
QRect lugarNaJanela(QWidget *w) {
    for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return {w->mapTo(w->window(), QPoint(0, 0)), w->size()};
}
// The operation combo stays where it stood when an operation is chosen, and
// the help text beside it stays shown.
TEST_P(Cliente, ComboDaOperacaoNaoSeMoveAoEscolherInclusao) {
    auto &t = abrir();
    const QRect antes = lugarNaJanela(t.CMBSEL);
    operacao(t, u"IRS01-CADASTRAR CLIENTE"_s);
    ASSERT_TRUE(t.TABGERAL->isVisible());
    EXPECT_EQ(lugarNaJanela(t.CMBSEL).topLeft(), antes.topLeft());
    EXPECT_TRUE(t.LBLAJUDA->isVisible());
    EXPECT_TRUE(t.LBLAJUDA->text().startsWith(u"CADASTRO DO CLIENTE - SELECIONE"_s));
}

// A search operation hands the focus to the search box (a space on the
// first button, where the locked operation combo would leave it, cancelled
// the search); another search kind hands it to its own first input.
TEST_P(Cliente, PesquisaComecaNaCaixaDeTexto) {
    auto &t = abrir();
    t.activateWindow();
    for (const QString &op : {u"CRS01-CONSULTAR CLIENTE"_s, u"ERS01-MANUTENÇÃO CLIENTE"_s}) {
        operacao(t, op);
        ASSERT_EQ(t.focusWidget(), t.pesquisa->TXTPESQUISA) << op.toStdString();
        QTest::keyClicks(t.focusWidget(), QStringLiteral("ALFA "));
        EXPECT_EQ(t.pesquisa->TXTPESQUISA->text(), "ALFA ");
        EXPECT_NE(t.LBLPROCESSO, "INICIAR");
        // Picking a search kind leaves the focus on the kind's list; only
        // "OUTROS" hands it to its postal-code box.
        for (const QString &tipo : {u"CIDADE/BAIRRO"_s, u"DIRETO GRID"_s}) {
            t.pesquisa->CMBOPCAO->setFocus();
            escolher(t.pesquisa->CMBOPCAO, tipo);
            EXPECT_EQ(t.focusWidget(), t.pesquisa->CMBOPCAO) << tipo.toStdString();
        }
        escolher(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
        EXPECT_EQ(t.focusWidget(), t.pesquisa->MSKCEP_PESQUISA);
        t.BTCancel->click();
    }
}

// The opening help line takes the operation row's free width and the height
// its lines need; pressing "Alterar" (which hides itself) hands the focus to
// the name, not on to "AJUDA" where a space opened the help.
TEST_P(Cliente, AjudaNaLinhaInteiraEAlteracaoComecaNoNome) {
    auto &t = abrir();
    t.resize(1000, 700);
    t.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(t.LBLAJUDA->isVisible());
    EXPECT_GE(t.LBLAJUDA->geometry().right() + 20, t.FRAOPCAO->contentsRect().right());
    EXPECT_GE(t.LBLAJUDA->height(), t.LBLAJUDA->heightForWidth(t.LBLAJUDA->width()));

    preencherEmpresa(t, QStringLiteral("ALFA COMERCIO LTDA"), CNPJ_A, false, false);
    ASSERT_GT(salvar(t), 0);
    selecionar(t, u"ERS01-MANUTENÇÃO CLIENTE"_s, QStringLiteral("ALFA COMERCIO"));
    ASSERT_EQ(t.LBLPROCESSO, "SEL");
    t.TABGERAL->setTab(0);
    t.BTALTERAR->setFocus();
    t.BTALTERAR->click();
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    EXPECT_EQ(t.focusWidget(), t.TXTNOMECLIENTE);
    QTest::keyClicks(t.focusWidget(), QStringLiteral(" SA"));
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "ALFA COMERCIO LTDA SA");
}

KORV_NOS_DOIS_MOTORES(Cliente);

}  // namespace

// A legal or trade name stored longer than its box (another program's row)
// shows cut: a maintenance that changes another field leaves it whole, and
// one that changes the name writes what the box holds.
TEST_P(Cliente, NomeMaisLongoQueACaixaFicaInteiro) {
    auto &t = abrir();
    preencherEmpresa(t, QStringLiteral("LONGO COMERCIO LTDA"), CNPJ_A, true, false);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    const QString nome = u"LONGO COMERCIO LTDA "_s + QString(70, QLatin1Char('X'));
    const QString fantasia = QString(55, QLatin1Char('F'));
    auto coluna = [&](const char *c) {
        return valor(QStringLiteral("SELECT %1 FROM SIS_RS_CLIENTE WHERE CRS = ?").arg(QLatin1String(c)), {crs}).toString();
    };
    const struct {
        const char *contato, *novoNome;
    } casos[] = {{"OUTRO", nullptr}, {"TERCEIRO", "LONGO COMERCIO NOVO"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.contato);
        sql("UPDATE SIS_RS_CLIENTE SET RAZAO_SOCIAL = ?, FANTASIA = ? WHERE CRS = ?", {nome, fantasia, crs});
        selecionar(t, u"ERS01-MANUTENÇÃO CLIENTE"_s, "LONGO");
        t.BTALTERAR->click();
        EXPECT_EQ(t.TXTNOMECLIENTE->text(), nome.left(60));
        t.TXTCONTATOPRINCIPAL->setText(QString::fromLatin1(c.contato));
        if (c.novoNome) t.TXTNOMECLIENTE->setText(QString::fromLatin1(c.novoNome));
        t.BtSalvar->click();
        EXPECT_EQ(coluna("CONTATO_PRINCIPAL"), c.contato);
        EXPECT_EQ(coluna("RAZAO_SOCIAL"), c.novoNome ? QString::fromLatin1(c.novoNome) : nome);
        EXPECT_EQ(coluna("FANTASIA"), fantasia);
    }
}
