// Typing into the record: key rules, checks on leaving a field, the
// marketing choices and a sub-client under its principal client.
#include "fixture_cliente.h"
#include "support/ordem_tab.h"

using namespace korv;
using namespace korv::teste;

namespace {

class ClienteEntrada : public ClienteTeste {
protected:
    static QString digitar(QWidget *w, const QString &texto) {
        w->setFocus();
        if (auto *l = qobject_cast<QLineEdit *>(w)) l->setCursorPosition(0);
        QTest::keyClicks(w, texto);
        if (auto *m = qobject_cast<MaskEdBox *>(w)) return m->Text();
        return qobject_cast<QLineEdit *>(w)->text();
    }
};

TEST_P(ClienteEntrada, RegrasDeTecla) {
    auto &t = abrir();
    operacao(t, u"IRS01-CADASTRAR CLIENTE"_s);
    const struct {
        QWidget *campo;
        const char *digitado, *fica;
    } casos[] = {
        {t.TXTNOMECLIENTE, "ACME, S.A", "ACME, SA"},
        {t.TXTFANTASIA, "ACME, S.A", "ACME SA"},
        {t.TXTETIQUETA, "AC,M.E", "AC,ME"},
        {t.TXTIE, "110.042,49X", "110.04249"},
        {t.endPrincipal->TXTNUMERO, "12,3.A", "123A"},
        {t.TXTCONTATOPRINCIPAL, "ANA, M.", "ANA M"},
        {t.TXTRG, "12.3A,4", "1234"},
        {t.TXTEMAIL, "1,2@3.4", "12@3.4"},
        {t.endPrincipal->TXTCOMPLEMENTO, "B,1.2", "B12"},
        {t.endEntrega->TXTNUMERO, "12,3.A", "123A"},
        {t.endFatura->TXTNUMERO, "12,3.A", "123A"},
        {t.endEntrega->TXTIE, "1.2,A", "1.2,A"},  // no rule of its own
        {t.endFatura->TXTIE, "110.042,49X", "110.04249"},
        {t.MSKTELEFONE, "12A3-4567", "1234-567_"},
        {t.MSKFAX, "9.8,7X6", "9876-____"},
        {t.MSKNIVER, "01A/02", "01/02/____"},
        {t.endEntrega->MSKCNPJ, "11.222.333/0001-81", "11.222.333/0001-81"},
        // Postal codes take digits only: letters, blanks, commas and points are dropped.
        {t.endPrincipal->MSKCEP, "0a1 3,1.0-1x00", "01310-100"},
        {t.endEntrega->MSKCEP, "2O0,04.0", "20040-___"},
        {t.endFatura->MSKCEP, "01 001.000", "01001-000"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.campo->objectName().toStdString());
        if (auto *m = qobject_cast<MaskEdBox *>(c.campo)) m->setMaskText(m->textoVazio());
        else qobject_cast<QLineEdit *>(c.campo)->clear();
        EXPECT_EQ(digitar(c.campo, QString::fromUtf8(c.digitado)), QString::fromUtf8(c.fica));
    }
    // The CNPJ box takes capitals in its first twelve places (lower case is
    // turned to capitals) and digits in its last two; other signs never reach it.
    EXPECT_EQ(digitar(t.MSKCNPJ, QStringLiteral("11.222.333/0001-81")), CNPJ_A);
    t.MSKCNPJ->setMaskText(t.MSKCNPJ->textoVazio());
    EXPECT_EQ(digitar(t.MSKCNPJ, u"12abc.345/01de-x35"_s), "12.ABC.345/01DE-35");
    t.MSKCNPJ->setMaskText(t.MSKCNPJ->textoVazio());
    digitar(t.MSKCNPJ, QStringLiteral("12"));
    QKeyEvent cedilha(QEvent::KeyPress, 0, Qt::NoModifier, u"ç"_s);
    QApplication::sendEvent(t.MSKCNPJ, &cedilha);
    EXPECT_EQ(t.MSKCNPJ->Text(), "12.___.___/____-__");
    t.MSKCPF->setMaskText(t.MSKCPF->textoVazio());
    EXPECT_EQ(digitar(t.MSKCPF, QStringLiteral("1a23.456")), "123.456.___-__");
    // Enter moves along the chain; in the state registration it opens the address tab.
    t.TXTNOMECLIENTE->setFocus();
    QTest::keyClick(t.TXTNOMECLIENTE, Qt::Key_Return);
    EXPECT_EQ(t.focusWidget(), t.TXTFANTASIA);
    t.TABGERAL->setTab(0);
    QTest::keyClick(t.TXTIE, Qt::Key_Return);
    EXPECT_EQ(t.TABGERAL->Tab(), 1);
    // The list-only combos take no typing: not the class, the complement
    // kinds, how the client came, the search kind nor the operation.
    for (QComboBox *c : {t.CMBCLASSE, t.endPrincipal->CMBCOMPLEMENTO, t.endEntrega->CMBCOMPLEMENTO,
                         t.endFatura->CMBCOMPLEMENTO, t.CMBINFOCONHECER, t.pesquisa->CMBOPCAO, t.CMBSEL}) {
        SCOPED_TRACE(c->objectName().toStdString());
        const QString antes = c->currentText();
        for (const QString &k : {QStringLiteral("PE"), QStringLiteral("S"), QStringLiteral("C"), QStringLiteral("1")})
            QTest::keyClicks(c, k);
        EXPECT_EQ(c->currentText(), antes);
    }
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    // The IE indicator has no key rule of its own: a key picks the entry it
    // begins, and the pick sets the indicator's code.
    t.CMBINDICADORIE->setFocus();
    QTest::keyClicks(t.CMBINDICADORIE, u"9"_s);
    EXPECT_EQ(t.CMBINDICADORIE->currentText(), u"9-NÃO CONTRIBUINTE - PODE OU NAO TER IE"_s);
    EXPECT_EQ(t.LBLCODIDIE, "9");
    // Exempt and back: the box closes with the word, then opens empty.
    t.OPTISENTO->click();
    EXPECT_EQ(t.TXTIE->text(), "ISENTO");
    EXPECT_FALSE(t.TXTIE->isEnabled());
    EXPECT_TRUE(t.endEntrega->TXTIE->isEnabled());
    t.OPTIE->click();
    EXPECT_TRUE(t.TXTIE->text().isEmpty());
    EXPECT_TRUE(t.TXTIE->isEnabled());
    // Each address's "I.ESTADUAL" puts its own box first in the tab order,
    // the focus staying where it is.
    const struct {
        QRadioButton *ie, *isento;
        QLineEdit *caixa;
    } pares[] = {{t.OPTIE, t.OPTISENTO, t.TXTIE},
                 {t.endEntrega->OPTIE, t.endEntrega->OPTISENTO, t.endEntrega->TXTIE},
                 {t.endFatura->OPTIE, t.endFatura->OPTISENTO, t.endFatura->TXTIE}};
    for (const auto &p : pares) {
        SCOPED_TRACE(p.caixa->objectName().toStdString());
        p.isento->click();
        primeiroNaOrdem(t.TXTNOMECLIENTE);
        t.TXTNOMECLIENTE->setFocus();
        QWidget *foco = QApplication::focusWidget();
        p.ie->click();
        EXPECT_TRUE(teste::primeiroNaOrdemDaJanela(p.caixa));
        EXPECT_EQ(QApplication::focusWidget(), foco);
        EXPECT_TRUE(p.caixa->text().isEmpty());
    }
}

TEST_P(ClienteEntrada, ChecagensAoSairDoCampo) {
    auto &t = abrir();
    preencherEmpresa(t, QStringLiteral("ETA LTDA"), CNPJ_A, false, false);
    ASSERT_GT(salvar(t), 0);
    operacao(t, u"IRS01-CADASTRAR CLIENTE"_s);
    dlg->limpar();
    // A wrong CNPJ is emptied and refocused.
    t.MSKCNPJ->setMaskText(QStringLiteral("11.222.333/0001-82"));
    t.documentoAoSair(t.MSKCNPJ, true);
    EXPECT_EQ(dlg->textos(), QStringList{u"O CNPJ INFORMADO NÃO E VALIDO DE ACORDO COM AS REGRAS DA RECEITA FEDERAL - POR "
                                         "FAVOR VERIFIQUE O NUMERO INFORMADO"_s});
    EXPECT_EQ(t.MSKCNPJ->Text(), t.MSKCNPJ->textoVazio());
    // An untouched box says nothing.
    dlg->limpar();
    t.documentoAoSair(t.MSKCPF, false);
    EXPECT_TRUE(dlg->textos().isEmpty());
    // A name another client holds only warns.
    t.TXTNOMECLIENTE->setText(QStringLiteral("ETA LTDA"));
    t.duplicadoAoSair(t.TXTNOMECLIENTE, QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("JA EXISTE"));
    EXPECT_EQ(dlg->textos(), QStringList{"JA EXISTE"});
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "ETA LTDA");
    // Leaving the e-mail box with a malformed address empties it.
    t.TABGERAL->setTab(2);
    t.TABINFO->setTab(0);
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    t.TXTEMAIL->setFocus();
    t.TXTEMAIL->setText(QStringLiteral("A@B"));
    t.MSKTELEFONE->setFocus();
    EXPECT_TRUE(t.TXTEMAIL->text().isEmpty());
}

// Leaving a field warns of a value another client carries, a deleted one
// and an empty label included; under alteration the record's own values draw
// no warning.
TEST_P(ClienteEntrada, AvisosDeValorRepetidoAoSair) {
    sql("INSERT INTO SIS_RS_CLIENTE (IDcRS, IDtRS, RAZAO_SOCIAL, FANTASIA, ETIQUETA, TELEFONE, FAX, EMAIL, CLASSE, SIT_REG) "
        "VALUES (1, 1, 'APAGADO LTDA', 'APAGADA', '', '3333-4444', '5555-6666', 'rep@mail.com', 'J', 'X')");
    auto &t = abrir();
    operacao(t, u"IRS01-CADASTRAR CLIENTE"_s);
    const auto sair = [](QWidget *w) {
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w, &e);
    };
    const struct {
        QWidget *campo;
        const char *valor;
        const char *aviso;  // null: none
    } casos[] = {
        {t.TXTNOMECLIENTE, "APAGADO LTDA", "O NOME DIGITADO , INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE"},
        {t.TXTNOMECLIENTE, "", nullptr},
        {t.TXTFANTASIA, "APAGADA", "O NOME FANTASIA DIGITADO , INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE"},
        {t.TXTETIQUETA, "", "A ETIQUETA DIGITADO , INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE"},
        {t.MSKTELEFONE, "3333-4444", "O NUMERO DO TELEFONE INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE"},
        {t.MSKTELEFONE, "____-____", nullptr},
        {t.MSKFAX, "5555-6666", "O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE"},
        {t.TXTEMAIL, "rep@mail.com", "O NUMERO DO EMAIL INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.campo->objectName().toStdString() + " " + c.valor);
        if (auto *m = qobject_cast<MaskEdBox *>(c.campo)) m->setMaskText(QString::fromUtf8(c.valor));
        else qobject_cast<QLineEdit *>(c.campo)->setText(QString::fromUtf8(c.valor));
        dlg->limpar();
        sair(c.campo);
        EXPECT_EQ(dlg->textos(), c.aviso ? QStringList{QString::fromUtf8(c.aviso)} : QStringList{});
    }
}

TEST_P(ClienteEntrada, EscolhasDeMarketing) {
    sql("INSERT INTO SIS_RS_CLIENTE (IDcRS, IDtRS, RAZAO_SOCIAL, CLASSE, SIT_REG) VALUES (1, 1, 'QUEM INDICOU LTDA', 'J', 'E')");
    const qint64 indicou = valor("SELECT CRS FROM SIS_RS_CLIENTE WHERE RAZAO_SOCIAL = 'QUEM INDICOU LTDA'").toLongLong();
    auto &t = abrir();
    preencherEmpresa(t, QStringLiteral("MARKETING LTDA"), CNPJ_B, false, false);
    t.TABGERAL->setTab(2);
    escolher(t.CMBINFOCONHECER, u"INDICAÇÃO DE CLIENTE"_s);
    EXPECT_FALSE(t.FRAINDICACAO->isHidden());
    EXPECT_EQ(t.FRAINDICACAO->title(), "INFORME O NOME DO CLIENTE QUE LHE INDICOU");
    escolher(t.CMBINDICADOR, "QUEM INDICOU LTDA");
    EXPECT_EQ(t.LBLcRSI, QString::number(indicou));
    // The name picked shows whole in its box, not cut after a few letters
    // while the 6-character box beside it takes the rest of the row.
    t.show();
    t.TABINFO->setTab(1);
    t.TABOUTROS->setTab(0);
    QCoreApplication::processEvents();
    EXPECT_GT(t.CMBINDICADOR->width(), t.CMBINDICADOR->fontMetrics().horizontalAdvance(u"QUEM INDICOU LTDA"_s) + 20);
    EXPECT_LT(t.TXTINDICADOR->width(), t.CMBINDICADOR->width());
    // Switching to advertising keeps the client's key until a medium is picked.
    escolher(t.CMBINFOCONHECER, "PROPAGANDA");
    EXPECT_EQ(t.FRAINDICACAO->title(), "INFORME O MEIO DE PROPAGANDA");
    EXPECT_EQ(t.LBLcRSI, QString::number(indicou));
    escolher(t.CMBINDICADOR, "RADIO");
    EXPECT_EQ(t.LBLcPpgda, "3");
    EXPECT_TRUE(t.LBLcRSI.isEmpty());
    escolher(t.CMBINFOCONHECER, "VISITA");
    EXPECT_TRUE(t.FRAINDICACAO->isHidden());
    EXPECT_EQ(t.LBLcPpgda, "3");
    escolher(t.CMBINFOCONHECER, "PROPAGANDA");
    escolher(t.CMBATUACAO, "INDUSTRIA");
    EXPECT_FALSE(t.FRAATIVIDADE->isHidden());
    escolher(t.CMBATIVIDADE, "METALURGICA");
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    Recordset rs(&db(), "SELECT * FROM sis_rs_cliente_MARKETING WHERE CRS = ?", {crs});
    ASSERT_FALSE(rs.EOF_());
    EXPECT_EQ(rs.numero("cINDICADOR"), 6);
    EXPECT_EQ(rs.numero("cPpgda"), 3);
    EXPECT_TRUE(rs.nulo("cRSI"));
    EXPECT_EQ(rs.numero("cATUA"), 1);
    EXPECT_EQ(rs.numero("cATCOM"), 10);
    EXPECT_EQ(rs.texto("MEP"), "N");
    EXPECT_TRUE(rs.nulo("DT_NIVER"));
}

// Two rows of one name in a marketing list: each pick keeps the code of its
// own row, the referral's and the activity's of the field chosen alike.
TEST_P(ClienteEntrada, NomesRepetidosGuardamOCodigoDaLinhaEscolhida) {
    for (int i = 0; i < 2; ++i) {
        sql("INSERT INTO SIS_RS_CLIENTE (IDcRS, IDtRS, RAZAO_SOCIAL, CLASSE, SIT_REG) VALUES (1, 1, 'GEMEA LTDA', 'J', 'E')");
        sql("INSERT INTO SIS_RS_FORNECEDOR (IDcRS, IDtRS, RAZAO_SOCIAL, CLASSE, SIT_REG) "
            "VALUES (1, 4, 'GEMEA LTDA', 'J', 'E')");
    }
    sql("INSERT INTO SIS_PRODUTO_FABR (cFABR, FABRICANTE, SIT_REG) VALUES (71, 'GEMEA', 'E'), (72, 'GEMEA', 'E')");
    sql("INSERT INTO ZTR_PROPAGANDA (cPpgda, NOME_PROPAGANDA, SIT_REG) VALUES (81, 'GEMEA', 'E'), (82, 'GEMEA', 'E')");
    sql("INSERT INTO SIS_RS_ATUA (cATUA, NOME_ATUACAO, SIT_REG) VALUES (2, 'COMERCIO', 'E')");
    sql("INSERT INTO SIS_RS_ATUA_ATIVIDADE (cATCOM, cATUA, NOME_ATIVIDADE, SIT_REG) VALUES (91, 1, 'GEMEA', 'E'), "
        "(92, 2, 'GEMEA', 'E')");
    auto chaves = [&](const char *tabela) {
        QStringList v;
        Recordset rs(&db(), QStringLiteral("SELECT CRS FROM %1 WHERE RAZAO_SOCIAL = 'GEMEA LTDA' ORDER BY CRS")
                                .arg(QLatin1String(tabela)));
        for (; !rs.EOF_(); rs.MoveNext()) v << rs.texto(QStringLiteral("CRS"));
        return v;
    };
    auto &t = abrir();
    preencherEmpresa(t, QStringLiteral("MARKETING LTDA"), CNPJ_B, false, false);
    const struct {
        const char *tipo;
        const QString &rotulo;
        QStringList esperados;
    } casos[] = {{"INDICAÇÃO DE CLIENTE", t.LBLcRSI, chaves("SIS_RS_CLIENTE")},
                 {"INDICAÇÃO DE FORNECEDOR", t.LBLcRSI, chaves("SIS_RS_FORNECEDOR")},
                 {"INDICAÇÃO DE FABRICANTE", t.LBLcRSI, {"71", "72"}},
                 {"PROPAGANDA", t.LBLcPpgda, {"81", "82"}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        escolher(t.CMBINFOCONHECER, QString::fromUtf8(c.tipo));
        const int primeiro = t.CMBINDICADOR->findText(u"GEMEA"_s, Qt::MatchStartsWith);
        ASSERT_GE(primeiro, 0);
        QStringList achados;
        for (int i : {primeiro, primeiro + 1}) {
            ASSERT_EQ(t.CMBINDICADOR->itemText(i), t.CMBINDICADOR->itemText(primeiro));
            t.CMBINDICADOR->setCurrentIndex(i);
            emit t.CMBINDICADOR->activated(i);
            achados << c.rotulo;
        }
        std::sort(achados.begin(), achados.end());
        EXPECT_EQ(achados, c.esperados);
    }
    escolher(t.CMBATUACAO, "COMERCIO");
    escolher(t.CMBATIVIDADE, "GEMEA");
    EXPECT_EQ(t.LBLcATCOM, "92");
    const QString midia = t.LBLcPpgda;
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    EXPECT_EQ(valor("SELECT cATCOM FROM sis_rs_cliente_MARKETING WHERE CRS = ?", {crs}).toInt(), 92);
    EXPECT_EQ(valor("SELECT cPpgda FROM sis_rs_cliente_MARKETING WHERE CRS = ?", {crs}).toString(), midia);
}

// The class switch: a person gets the exempt indicator, locked, and no
// delivery or billing page; a company after it gets the three indicators
// back, the person's code kept until one is picked, both boxes unticked.
// The kind locks or frees the class and sets the entity type and keys.
TEST_P(ClienteEntrada, ClasseETipoDeCadastro) {
    auto &t = abrir();
    operacao(t, u"IRS01-CADASTRAR CLIENTE"_s);
    t.TXTNOMECLIENTE->setText(QStringLiteral("ANA DE SOUZA"));
    escolher(t.CMBCLASSE, u"PESSOA FISICA"_s);
    EXPECT_EQ(t.LBLCODIDIE, "2");
    EXPECT_EQ(t.CMBINDICADORIE->currentText(), u"2-CONTRIBUINTE ISENTO DO ICMS"_s);
    EXPECT_FALSE(t.CMBINDICADORIE->isEnabled());
    EXPECT_FALSE(t.TABCADENDERECO->isTabVisible(1));
    EXPECT_FALSE(t.TABCADENDERECO->isTabVisible(2));
    EXPECT_TRUE(t.CHKEND_ENTREGAIGUAL->isHidden());
    EXPECT_EQ(t.TXTCONTATOPRINCIPAL->text(), "ANA DE SOUZA");
    EXPECT_EQ(t.LBLMCPFCNPJ->text(), "CPF:");
    EXPECT_FALSE(t.MSKCPF->isHidden());
    EXPECT_TRUE(t.MSKCNPJ->isHidden());
    t.CHKEND_ENTREGAIGUAL->setChecked(true);
    escolher(t.CMBCLASSE, u"PESSOA JURIDICA"_s);
    EXPECT_EQ(t.CMBINDICADORIE->count(), 3);
    EXPECT_TRUE(t.CMBINDICADORIE->currentText().isEmpty());
    EXPECT_TRUE(t.CMBINDICADORIE->isEnabled());
    EXPECT_EQ(t.LBLCODIDIE, "2");
    EXPECT_FALSE(t.CHKEND_ENTREGAIGUAL->isChecked());
    EXPECT_FALSE(t.CHKEND_FATIGUAL->isChecked());
    EXPECT_TRUE(t.TABCADENDERECO->isTabVisible(1));
    EXPECT_TRUE(t.TABCADENDERECO->isTabVisible(2));
    EXPECT_EQ(t.LBLMRGIE->text(), "I.E:");
    EXPECT_FALSE(t.OPTISENTO->isHidden());

    const struct {
        const char *cadastro, *idt, *cmz;
        bool classeLivre;
    } tipos[] = {{"MATRIZ", "1", "77", false}, {"RAZAO", "1", "0", true}, {"SUBCLIENTE", "2", "0", true}};
    for (const auto &c : tipos) {
        SCOPED_TRACE(c.cadastro);
        t.LBLCMZ = QStringLiteral("77");
        escolher(t.CMBCADASTRO, QString::fromLatin1(c.cadastro));
        EXPECT_EQ(t.LBLIDtRS, c.idt);
        EXPECT_EQ(t.LBLCMZ, c.cmz);
        EXPECT_EQ(t.CMBCLASSE->isEnabled(), c.classeLivre);
        EXPECT_EQ(t.CMBCLASSE->currentText(), c.classeLivre ? QString() : u"PESSOA JURIDICA"_s);
        EXPECT_EQ(t.LBLIDcRS, QString::number(valor("SELECT IDcRS FROM SIS_RS_IDCADASTRO WHERE CADASTRO = ?",
                                                     {QString::fromLatin1(c.cadastro)}).toInt()));
        t.BTCANCELAR_RS->click();
    }
}

TEST_P(ClienteEntrada, SubclienteDeUmClientePrincipal) {
    // A client of the same name registered before, under another head
    // office: the second entry of that name is the principal picked.
    sql("INSERT INTO SIS_RS_CLIENTE (IDcRS, IDtRS, RAZAO_SOCIAL, CMZ, CLASSE, SIT_REG) "
        "VALUES (1, 1, 'PRINCIPAL LTDA', 55, 'J', 'E')");
    auto &t = abrir();
    preencherEmpresa(t, QStringLiteral("PRINCIPAL LTDA"), CNPJ_A, false, false);
    const qint64 principal = salvar(t);
    ASSERT_GT(principal, 0);
    preencherPessoa(t, QStringLiteral("SUB DA SILVA"), CPF_A);
    escolher(t.CMBCADASTRO, "SUBCLIENTE");
    EXPECT_EQ(t.LBLIDtRS, "2");
    EXPECT_FALSE(t.FRASELRAZAO->isHidden());
    // The confirm and cancel buttons of the choice carry a picture, no caption.
    for (QPushButton *b : {t.BTCONFIRMAR_RS, t.BTCANCELAR_RS}) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_EQ(b->text(), QString());
        EXPECT_FALSE(b->icon().isNull());
    }
    EXPECT_EQ(t.CMBTIPORAZAO->currentText(), "CLIENTE");
    const int segundo = t.CMBRAZAOSOCIAL->findText(u"PRINCIPAL LTDA"_s) + 1;
    ASSERT_EQ(t.CMBRAZAOSOCIAL->itemText(segundo), "PRINCIPAL LTDA");
    t.CMBRAZAOSOCIAL->setCurrentIndex(segundo);
    emit t.CMBRAZAOSOCIAL->activated(segundo);
    EXPECT_EQ(t.LBLCRS_PRI, QString::number(principal));
    EXPECT_EQ(t.LBLCMZPRI, "0");
    EXPECT_EQ(t.LBLIDcRSPRI, "1");
    t.BTCONFIRMAR_RS->click();
    EXPECT_FALSE(t.FRACLIENTEPRINCIPAL->isHidden());
    EXPECT_TRUE(t.FRASELRAZAO->isHidden());
    escolher(t.CMBCLASSE, "PESSOA FISICA");
    t.MSKCPF->setMaskText(CPF_A);
    t.TXTRG->setText(QStringLiteral("55"));
    const qint64 sub = salvar(t);
    ASSERT_GT(sub, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(valor("SELECT IDtRS FROM SIS_RS_CLIENTE WHERE CRS = ?", {sub}).toInt(), 2);
    EXPECT_EQ(valor("SELECT IDcRS FROM SIS_RS_CLIENTE WHERE CRS = ?", {sub}).toInt(), 2);
    EXPECT_EQ(valor("SELECT CLISUB FROM SIS_RS_CLIENTE WHERE CRS = ?", {sub}).toLongLong(), principal);
    EXPECT_EQ(valor("SELECT CMZ FROM SIS_RS_CLIENTE WHERE CRS = ?", {sub}).toLongLong(), 0);
    EXPECT_EQ(valor("SELECT IDtRS FROM SIS_RS_PARTICIPANTE WHERE CRS = ?", {sub}).toInt(), 2);
    // Another principal picked and then abandoned (the cancel beside the
    // list) leaves the principal as it was: none ("0") in an include, none shown
    // in a maintenance (the display writes no principal's key), whose save
    // keeps the stored one.
    for (const bool manutencao : {false, true}) {
        SCOPED_TRACE(manutencao ? "maintenance" : "include");
        if (manutencao) {
            selecionar(t, u"ERS01-MANUTENÇÃO CLIENTE"_s, "SUB DA SILVA");
            t.BTALTERAR->click();
        } else {
            preencherPessoa(t, QStringLiteral("OUTRO SUB"), CPF_A);
        }
        const QString antes = t.LBLCRS_PRI;
        EXPECT_EQ(antes, manutencao ? QString() : u"0"_s);
        escolher(t.CMBCADASTRO, "SUBCLIENTE");
        escolher(t.CMBRAZAOSOCIAL, "PRINCIPAL LTDA");
        ASSERT_NE(t.LBLCRS_PRI, antes);
        t.BTCANCELAR_RS->click();
        EXPECT_EQ(t.LBLCRS_PRI, antes);
        EXPECT_TRUE(t.FRASELRAZAO->isHidden());
        if (!manutencao) continue;
        t.TXTCONTATOPRINCIPAL->setText(QStringLiteral("OUTRO"));
        t.BtSalvar->click();
        EXPECT_EQ(valor("SELECT CLISUB FROM SIS_RS_CLIENTE WHERE CRS = ?", {sub}).toLongLong(), principal);
    }
}

// The sub-client's kind shows the principal's key beside its name and opens
// the selection's picture; the plain kind hides the key again, at "0".
TEST_P(ClienteEntrada, ChaveDoPrincipalAVistaNoSubcliente) {
    auto &t = abrir();
    preencherEmpresa(t, QStringLiteral("PRINCIPAL LTDA"), CNPJ_A, false, false);
    const qint64 principal = salvar(t);
    ASSERT_GT(principal, 0);
    preencherPessoa(t, QStringLiteral("SUB DA SILVA"), CPF_A);
    auto *chave = t.FRACLIENTEPRINCIPAL->findChild<QLabel *>(QStringLiteral("LBLCRS_PRI"));
    auto *figura = t.FRASELRAZAO->findChild<QWidget *>(QStringLiteral("PCTSUBRAZAO"));
    ASSERT_TRUE(chave);
    ASSERT_TRUE(figura);
    escolher(t.CMBCADASTRO, "SUBCLIENTE");
    EXPECT_TRUE(chave->isVisibleTo(t.FRACLIENTEPRINCIPAL));
    EXPECT_TRUE(figura->isVisibleTo(t.FRASELRAZAO));
    EXPECT_TRUE(figura->isEnabled());
    escolher(t.CMBRAZAOSOCIAL, "PRINCIPAL LTDA");
    t.BTCONFIRMAR_RS->click();
    EXPECT_EQ(chave->text(), QString::number(principal));
    EXPECT_TRUE(chave->isVisible());
    escolher(t.CMBCADASTRO, "RAZAO");
    EXPECT_FALSE(chave->isVisibleTo(t.FRACLIENTEPRINCIPAL));
    EXPECT_EQ(t.LBLCRS_PRI, "0");
    EXPECT_EQ(chave->text(), "0");
}

// A control dropped onto the data frame asks for the kind of client first,
// only while a client is being included.
TEST_P(ClienteEntrada, ControleSoltoNoQuadroDeDados) {
    auto &t = abrir();
    EXPECT_TRUE(t.FRACLIENTE->acceptDrops());
    const struct {
        const char *operacao;
        QStringList mostra;
    } casos[] = {
        {"IRS01-CADASTRAR CLIENTE", {u"FAVOR INFORMAR PRIMEIRO O TIPO DE CLIENTE"_s}},
        {"CRS01-CONSULTAR CLIENTE", {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.operacao);
        t.BTCancel->click();
        operacao(t, QString::fromUtf8(c.operacao));
        dlg->limpar();
        t.FRACLIENTE_DragDrop();
        EXPECT_EQ(dlg->textos(), c.mostra);
    }
}

KORV_NOS_DOIS_MOTORES(ClienteEntrada);

}  // namespace
