// The partner-shareholder driven offscreen on both engines: its shares with
// a decimal comma, a partner that is a company, its mobile and e-mail. The
// steps it shares with the guest are in the guest's tests.
#include "registers/convidado/convidado_socio_teste.h"

#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// ---- The partner-shareholder's shares ------------------------------------

TEST_P(Pessoas, SocioCotasComVirgulaDecimal) {
    auto &t = static_cast<SIS_FRMCADASTRO_SOCIO &>(membros().at(1).abrir());
    const qint64 crs = incluir(membros().at(1), t, QStringLiteral("FABIO"), QStringLiteral("FABIO"), CPF_A);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_DOUBLE_EQ(coluna(t, "PartSoc", crs).toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(coluna(t, "vCAPSOCIAL", crs).toDouble(), 1234.56);
    EXPECT_EQ(coluna(t, "OC_EP", crs).toString(), "N");
    EXPECT_EQ(coluna(t, "CELULAR", crs).toString(), "____-____");
    EXPECT_EQ(coluna(t, "indIEDest", crs).toInt(), 2);

    // Shown back as the numbers' text, with the decimal comma and no thousands
    // separator (a point the capital's box could not take typed); the
    // alteration keeps them and stores the post.
    sql("UPDATE SIS_RS_SOCIO SET ETIQUETA = 'FABINHO' WHERE CRS = ?", {crs});
    mostrar(t, "ERS06-MANUTENÇÃO SOCIO", QStringLiteral("FABIO"));
    // The display leaves the label box as the clearing left it.
    EXPECT_EQ(t.TXTETIQUETA->text(), "");
    EXPECT_EQ(t.TXTPERCENTUAL->text(), "12,5");
    EXPECT_EQ(t.TXTvCAPSOCIAL->text(), "1234,56");
    EXPECT_FALSE(t.CHKSOCIO->isChecked());
    t.BTALTERAR->click();
    t.CHKSOCIO->setChecked(true);
    t.MSKCELULAR->setMaskText(QStringLiteral("9999-8888"));
    // The label is the include's: one typed here is not stored.
    t.TXTETIQUETA->setText(QStringLiteral("FAB"));
    t.BtSalvar->click();
    EXPECT_EQ(coluna(t, "ETIQUETA", crs).toString(), "FABINHO");
    EXPECT_EQ(coluna(t, "OC_EP", crs).toString(), "S");
    EXPECT_EQ(coluna(t, "CELULAR", crs).toString(), "9999-8888");
    EXPECT_DOUBLE_EQ(coluna(t, "vCAPSOCIAL", crs).toDouble(), 1234.56);

    // Every decimal stored is shown, so an alteration writes the same number back.
    sql("UPDATE SIS_RS_SOCIO SET PartSoc = 33.3333 WHERE CRS = ?", {crs});
    mostrar(t, "ERS06-MANUTENÇÃO SOCIO", QStringLiteral("FABIO"));
    EXPECT_EQ(t.TXTPERCENTUAL->text(), "33,3333");
    t.BTALTERAR->click();
    t.BtSalvar->click();
    EXPECT_DOUBLE_EQ(coluna(t, "PartSoc", crs).toDouble(), 33.3333);

    // A share or a capital that is not a number is refused with a message; nothing is written.
    struct Caso {
        const char *percentual, *capital, *mensagem;
    };
    const Caso casos[] = {
        {"DOZE", "100", "O PERCENTUAL DO SOCIO NA SOCIEDADE INFORMADO NÃO É UM NUMERO VALIDO !"},
        {"12,5,1", "100", "O PERCENTUAL DO SOCIO NA SOCIEDADE INFORMADO NÃO É UM NUMERO VALIDO !"},
        {"10", "1.2.3", "O VALOR DO CAPITAL SOCIAL INFORMADO NÃO É UM NUMERO VALIDO !"},
        {"", "100", "É Obrigatório Informar O PERCENTUAL  DO SOCIO NA SOCIEDADE !"},
        {"10", "", "É Obrigatório Informar O VALOR DO CAPITAL SOCIAL DO SOCIO NA SOCIEDADE !"},
        // Numbers beyond the columns (DECIMAL(9,4), DECIMAL(15,2)), the database refusing them then.
        {"100000", "100", "O PERCENTUAL DO SOCIO NA SOCIEDADE INFORMADO NÃO É UM NUMERO VALIDO !"},
        {"99.999,99995", "100", "O PERCENTUAL DO SOCIO NA SOCIEDADE INFORMADO NÃO É UM NUMERO VALIDO !"},
        {"10", "10.000.000.000.000", "O VALOR DO CAPITAL SOCIAL INFORMADO NÃO É UM NUMERO VALIDO !"},
        {"10", "9999999999999,999", "O VALOR DO CAPITAL SOCIAL INFORMADO NÃO É UM NUMERO VALIDO !"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.percentual);
        mostrar(t, "ERS06-MANUTENÇÃO SOCIO", QStringLiteral("FABIO"));
        t.BTALTERAR->click();
        t.TXTNOMECLIENTE->setText(QStringLiteral("FABIO NOVO"));
        t.TXTPERCENTUAL->setText(QString::fromUtf8(c.percentual));
        t.TXTvCAPSOCIAL->setText(QString::fromUtf8(c.capital));
        t.TABGERAL->setTab(1);
        dlg->limpar();
        t.BtSalvar->click();
        EXPECT_EQ(dlg->textos(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(FLAG_CONSISTE, "VER");
        // A share or capital left empty shows the address page; one that is
        // not a number shows the shares' own page, where the box named stands.
        const bool vazio = QString::fromUtf8(c.mensagem).startsWith(u"É Obrigatório"_s);
        EXPECT_EQ(t.TABGERAL->Tab(), vazio ? 1 : 0);
        EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
        EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", crs).toString(), "FABIO");
        t.BTCancel->click();
    }
    // The largest numbers the columns hold are saved.
    mostrar(t, "ERS06-MANUTENÇÃO SOCIO", QStringLiteral("FABIO"));
    t.BTALTERAR->click();
    t.TXTPERCENTUAL->setText(QStringLiteral("99.999,9999"));
    t.TXTvCAPSOCIAL->setText(QStringLiteral("9.999.999.999.999,99"));
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList());
    EXPECT_DOUBLE_EQ(coluna(t, "PartSoc", crs).toDouble(), 99999.9999);
    EXPECT_DOUBLE_EQ(coluna(t, "vCAPSOCIAL", crs).toDouble(), 9999999999999.99);
    // The capital box takes digits and the comma only.
    escolherOperacao(t, "IRS06-CADASTRAR SOCIO");
    t.TXTvCAPSOCIAL->clear();
    QTest::keyClicks(t.TXTvCAPSOCIAL, QStringLiteral("1.5a0,25"));
    EXPECT_EQ(t.TXTvCAPSOCIAL->text(), "150,25");
}

// A partner may be a company: its CNPJ and IE are kept, its CPF and RG not,
// the indicator starts as a contributor, and a CNPJ another partner has is refused.
TEST_P(Pessoas, SocioEmpresa) {
    const Membro &m = membros().at(1);
    auto &t = static_cast<SIS_FRMCADASTRO_SOCIO &>(m.abrir());
    auto empresa = [&](const QString &nome, const QString &cnpj = CNPJ_A) {
        escolherOperacao(t, m.incluir);
        EXPECT_FALSE(t.CMBCLASSE->isHidden());
        EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA FISICA");
        escolher(t.CMBCLASSE, QStringLiteral("PESSOA JURIDICA"));
        EXPECT_EQ(t.CMBINDICADORIE->currentText(), "1-CONTRIBUINTE DO ICMS");
        EXPECT_EQ(t.LBLCODIDIE, "1");
        EXPECT_FALSE(t.MSKCNPJ->isHidden());
        t.TXTNOMECLIENTE->setText(nome);
        t.MSKCPF->setMaskText(CPF_A);  // hidden: not kept for a company
        t.MSKCNPJ->setMaskText(cnpj);
        // The option buttons have no action: the exemption is typed.
        t.TXTIE->setText(QStringLiteral("ISENTO"));
        t.OPTISENTO->click();
        EXPECT_TRUE(t.TXTIE->isEnabled());
        t.TXTIE->setText(QStringLiteral("ISENTO"));
        t.OPTIE->click();
        EXPECT_EQ(t.TXTIE->text(), "ISENTO");
        EXPECT_TRUE(t.OPTIE->isChecked());
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("10"));
        cotasDoSocio(t);
        const qint64 antes = contar("SIS_RS_SOCIO");
        t.BtSalvar->click();
        return contar("SIS_RS_SOCIO") > antes ? valor("SELECT MAX(CRS) FROM SIS_RS_SOCIO").toLongLong() : 0;
    };
    const qint64 crs = empresa(QStringLiteral("HOLDING ALFA"));
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna(t, "CLASSE", crs).toString(), "J");
    EXPECT_EQ(coluna(t, "CNPJ", crs).toString(), CNPJ_A);
    EXPECT_EQ(coluna(t, "IE", crs).toString(), "ISENTO");
    EXPECT_EQ(coluna(t, "indIEDest", crs).toInt(), 1);
    EXPECT_TRUE(coluna(t, "CPF", crs).isNull());
    EXPECT_TRUE(coluna(t, "FANTASIA", crs).isNull());  // a trade name is not asked for
    // A company partner is looked up by no document, and its CNPJ is
    // checked nowhere: the same CNPJ again, or one with wrong check digits,
    // is saved.
    dlg->limpar();
    const qint64 beta = empresa(QStringLiteral("HOLDING BETA"));
    EXPECT_GT(beta, crs);
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
    const qint64 gama = empresa(QStringLiteral("HOLDING GAMA"), QStringLiteral("11.444.777/0001-00"));
    EXPECT_GT(gama, beta);
    EXPECT_EQ(coluna(t, "CNPJ", gama).toString(), "11.444.777/0001-00");
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
    sql("DELETE FROM SIS_RS_SOCIO WHERE CRS IN (?, ?)", {beta, gama});
    // A company stored without an indicator (by another program) is saved again without one.
    sql("UPDATE SIS_RS_SOCIO SET indIEDest = NULL WHERE CRS = ?", {crs});
    mostrar(t, m.reparar, QStringLiteral("HOLDING ALFA"));
    // The neighbourhood of the stored postal code.
    EXPECT_EQ(t.LBLCBS, "90501");
    t.BTALTERAR->click();
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    ASSERT_TRUE(t.CMBINDICADORIE->currentText().isEmpty());
    t.TXTNOMECLIENTE->setText(QStringLiteral("HOLDING ALFA SA"));
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList{});
    EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", crs).toString(), "HOLDING ALFA SA");
    EXPECT_TRUE(coluna(t, "indIEDest", crs).isNull());
}

// The class is chosen from its list only: every key is dropped, and Enter
// has no action, so the focus stays on the class.
TEST_P(Pessoas, SocioClasseSemTeclas) {
    const Membro &m = membros().at(1);
    auto &t = static_cast<SIS_FRMCADASTRO_SOCIO &>(m.abrir());
    escolherOperacao(t, m.incluir);
    t.TABGERAL->setTab(0);
    t.CMBCLASSE->setFocus();
    ASSERT_EQ(t.focusWidget(), t.CMBCLASSE);
    for (const char *k : {"J", "P", " "}) QTest::keyClicks(t.CMBCLASSE, QString::fromLatin1(k));
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA FISICA");
    QTest::keyClick(t.CMBCLASSE, Qt::Key_Return);
    EXPECT_EQ(t.focusWidget(), t.CMBCLASSE);
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA FISICA");
}

// The class switch and the indicator: a person shows CPF and RG with the
// exempt indicator locked; a company shows CNPJ and IE, its three
// indicators with the first chosen and the focus in the CNPJ; a typed
// indicator text is no choice; the person again takes the name as its main
// contact. The CNPJ and IE boxes have no key rule of their own: Enter
// leaves the focus where it is.
TEST_P(Pessoas, SocioClasseEIndicador) {
    const Membro &m = membros().at(1);
    auto &t = static_cast<SIS_FRMCADASTRO_SOCIO &>(m.abrir());
    escolherOperacao(t, m.incluir);
    t.TABGERAL->setTab(0);
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA FISICA");
    EXPECT_EQ(t.LBLMCPFCNPJ->text(), "CPF:");
    EXPECT_EQ(t.LBLMRGIE->text(), "R.G.:");
    EXPECT_FALSE(t.MSKCPF->isHidden());
    EXPECT_FALSE(t.TXTRG->isHidden());
    for (QWidget *w : std::initializer_list<QWidget *>{t.MSKCNPJ, t.TXTIE, t.OPTIE, t.OPTISENTO}) EXPECT_TRUE(w->isHidden());
    EXPECT_EQ(t.CMBINDICADORIE->currentText(), "2-CONTRIBUINTE ISENTO DO ICMS");
    EXPECT_FALSE(t.CMBINDICADORIE->isEnabled());
    EXPECT_EQ(t.LBLCODIDIE, "2");

    escolher(t.CMBCLASSE, QStringLiteral("PESSOA JURIDICA"));
    EXPECT_EQ(t.LBLMCPFCNPJ->text(), "CNPJ:");
    EXPECT_EQ(t.LBLMRGIE->text(), "I.E:");
    for (QWidget *w : std::initializer_list<QWidget *>{t.MSKCNPJ, t.TXTIE, t.OPTIE, t.OPTISENTO}) EXPECT_FALSE(w->isHidden());
    const QStringList indicadores{u"1-CONTRIBUINTE DO ICMS"_s, u"2-CONTRIBUINTE ISENTO DO ICMS"_s,
                                  u"9-NÃO CONTRIBUINTE - PODE OU NAO TER IE"_s};
    QStringList itens;
    for (int i = 0; i < t.CMBINDICADORIE->count(); ++i) itens << t.CMBINDICADORIE->itemText(i);
    EXPECT_EQ(itens, indicadores);
    EXPECT_EQ(t.LBLCODIDIE, "1");
    EXPECT_EQ(t.focusWidget(), t.MSKCNPJ);
    escolher(t.CMBINDICADORIE, indicadores.at(2));
    EXPECT_EQ(t.LBLCODIDIE, "9");
    EXPECT_EQ(t.focusWidget(), t.MSKCNPJ);
    // Typing into the indicator changes its text, not the code.
    t.CMBINDICADORIE->setFocus();
    t.CMBINDICADORIE->lineEdit()->selectAll();
    QTest::keyClicks(t.CMBINDICADORIE, QStringLiteral("1-CONTRIBUINTE DO ICMS"));
    EXPECT_EQ(t.CMBINDICADORIE->currentText(), "1-CONTRIBUINTE DO ICMS");
    QTest::keyClick(t.CMBINDICADORIE, Qt::Key_Return);
    EXPECT_EQ(t.LBLCODIDIE, "9");
    EXPECT_EQ(t.CMBINDICADORIE->count(), 3);
    // The documents' boxes: Enter stays put.
    for (QWidget *w : std::initializer_list<QWidget *>{t.MSKCNPJ, t.TXTIE}) {
        SCOPED_TRACE(w->objectName().toStdString());
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
        EXPECT_EQ(t.TABGERAL->currentIndex(), 0);
        EXPECT_EQ(t.focusWidget(), w);
    }
    t.TXTIE->setFocus();
    QTest::keyClicks(t.TXTIE, QStringLiteral("12.3a"));
    EXPECT_EQ(t.TXTIE->text(), "12.3A");

    t.TXTNOMECLIENTE->setText(QStringLiteral("MARTA"));
    t.TXTCONTATOPRINCIPAL->setText(QStringLiteral("OUTRO"));
    escolher(t.CMBCLASSE, QStringLiteral("PESSOA FISICA"));
    EXPECT_EQ(t.TXTCONTATOPRINCIPAL->text(), "MARTA");
    EXPECT_EQ(t.LBLCODIDIE, "2");
    EXPECT_FALSE(t.CMBINDICADORIE->isEnabled());
    t.BTCancel->click();
}

// The keys each data box of the partner drops, and where Enter leaves the
// focus (nullptr: where it was); the percentage has no key rule at all.
TEST_P(Pessoas, SocioTeclasDasCaixas) {
    const Membro &m = membros().at(1);
    auto &t = static_cast<SIS_FRMCADASTRO_SOCIO &>(m.abrir());
    escolherOperacao(t, m.incluir);
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    const struct {
        QLineEdit *caixa;
        int pagina;
        const char *digitado, *fica;
        QWidget *enter;
    } casos[] = {
        {t.TXTETIQUETA, 0, "a,b.c", "AB.C", nullptr},
        {t.TXTvCAPSOCIAL, 0, "1.2a,5", "12,5", nullptr},
        {t.TXTPERCENTUAL, 0, "1.2a,5", "1.2A,5", t.TXTPERCENTUAL},
        {t.TXTRG, 0, "12a.3", "123", nullptr},
        // The e-mail drops the comma only: its full stops belong to the address.
        {t.TXTEMAIL, 2, "a,b.c@d.com", "AB.C@D.COM", t.endPrincipal->CMBCOMPLEMENTO},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caixa->objectName().toStdString());
        t.TABGERAL->setTab(c.pagina);
        c.caixa->setFocus();
        ASSERT_EQ(t.focusWidget(), c.caixa);
        QTest::keyClicks(c.caixa, QString::fromLatin1(c.digitado));
        EXPECT_EQ(c.caixa->text(), QString::fromLatin1(c.fica));
        // Enter in the RG takes the address page; the percentage, with no
        // rule of its own, passes Enter on as every such box does.
        if (c.caixa == t.TXTRG || c.enter == c.caixa) continue;
        QTest::keyClick(c.caixa, Qt::Key_Return);
        EXPECT_EQ(t.focusWidget(), c.enter ? c.enter : static_cast<QWidget *>(c.caixa));
    }
    t.BTCancel->click();
}

// The start empties the head office's code label beside the address; the
// share capital, the state registration, the CNPJ, the mobile and the phone
// stay as they were typed.
TEST_P(Pessoas, SocioInicioLimpaOCodigoDaMatriz) {
    const Membro &m = membros().at(1);
    auto &t = static_cast<SIS_FRMCADASTRO_SOCIO &>(m.abrir());
    escolherOperacao(t, m.incluir);
    t.LBLCSTMATRIZ = QStringLiteral("12");
    t.TXTvCAPSOCIAL->setText(QStringLiteral("100"));
    t.MSKCELULAR->setMaskText(QStringLiteral("9999-8888"));
    t.TXTPERCENTUAL->setText(QStringLiteral("5"));
    t.BTCancel->click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(t.LBLCSTMATRIZ, QString());
    EXPECT_EQ(t.TXTPERCENTUAL->text(), QString());
    EXPECT_EQ(t.TXTvCAPSOCIAL->text(), "100");
    EXPECT_EQ(t.MSKCELULAR->Text(), "9999-8888");
    m.fechar();
}

// The display loads every document the row keeps, the other class's too:
// a company partner switched to a person under the alteration shows its
// stored CPF and RG, a person switched to a company its CNPJ and IE.
TEST_P(Pessoas, SocioExibeOsDocumentosDasDuasClasses) {
    const Membro &m = membros().at(1);
    auto &t = static_cast<SIS_FRMCADASTRO_SOCIO &>(m.abrir());
    const qint64 crs = incluir(m, t, QStringLiteral("DUPLO"), QStringLiteral("DUPLO"), CPF_A);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    sql("UPDATE SIS_RS_SOCIO SET CNPJ = '11.222.333/0001-81', IE = '123', RG = '44' WHERE CRS = ?", {crs});
    mostrar(t, m.reparar, QStringLiteral("DUPLO"));
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA FISICA");
    EXPECT_EQ(t.MSKCPF->Text(), CPF_A);
    EXPECT_EQ(t.MSKCNPJ->Text(), "11.222.333/0001-81");
    EXPECT_EQ(t.TXTIE->text(), "123");
    t.BTCancel->click();
    sql("UPDATE SIS_RS_SOCIO SET CLASSE = 'J' WHERE CRS = ?", {crs});
    mostrar(t, m.reparar, QStringLiteral("DUPLO"));
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA JURIDICA");
    EXPECT_EQ(t.MSKCNPJ->Text(), "11.222.333/0001-81");
    EXPECT_EQ(t.MSKCPF->Text(), CPF_A);
    EXPECT_EQ(t.TXTRG->text(), "44");
    t.BTCancel->click();
    m.fechar();
}

// A mobile another partner has (a deleted one too) is warned of on Enter,
// not the partner's own under the alteration; an e-mail that is not one is
// emptied with a message, an empty one passes in silence.
TEST_P(Pessoas, SocioCelularEEmail) {
    const Membro &m = membros().at(1);
    auto &t = static_cast<SIS_FRMCADASTRO_SOCIO &>(m.abrir());
    sql("INSERT INTO SIS_RS_SOCIO (RAZAO_SOCIAL, CELULAR, SIT_REG) VALUES ('ANTIGO', '9999-0000', 'X')");
    const qint64 crs = incluir(m, t, QStringLiteral("GIL"), QStringLiteral("GIL"), CPF_A);
    ASSERT_GT(crs, 0);
    sql("UPDATE SIS_RS_SOCIO SET CELULAR = '9999-1111' WHERE CRS = ?", {crs});
    mostrar(t, m.reparar, QStringLiteral("GIL"));
    t.BTALTERAR->click();
    t.TABGERAL->setTab(2);
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    t.MSKCELULAR->setFocus();
    dlg->limpar();
    QTest::keyClick(t.MSKCELULAR, Qt::Key_Return);
    EXPECT_TRUE(dlg->textos().isEmpty());
    t.MSKCELULAR->setMaskText(QStringLiteral("9999-0000"));
    // Leaving the e-mail box empty, which the Enter had reached, tells it is no address.
    const QString emailInvalido = u"O EMAIL INFORMADO NÃO É VÁLIDO!!!!!!"_s;
    t.MSKCELULAR->setFocus();
    QTest::keyClick(t.MSKCELULAR, Qt::Key_Return);
    EXPECT_EQ(dlg->textos(), (QStringList{emailInvalido, u"O NUMERO DO CELULAR INFORMADO JA EXISTE NO CADASTRO PARA OUTRO SOCIO"_s}));
    EXPECT_EQ(t.MSKCELULAR->Text(), "9999-0000");
    EXPECT_EQ(t.focusWidget(), t.TXTEMAIL);
    dlg->limpar();
    t.MSKCELULAR->setFocus();
    EXPECT_EQ(dlg->textos(), QStringList{emailInvalido});
    dlg->limpar();
    t.TXTEMAIL->setFocus();
    QTest::keyClicks(t.TXTEMAIL, QStringLiteral("SEM-ARROBA"));
    t.MSKCELULAR->setFocus();
    EXPECT_EQ(dlg->textos(), QStringList{emailInvalido});
    EXPECT_EQ(t.TXTEMAIL->text(), "");
}

KORV_NOS_DOIS_MOTORES(Pessoas);

}  // namespace
