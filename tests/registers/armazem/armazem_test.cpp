// The warehouse driven offscreen on both engines: its head office and
// branch, its classes and its status flags. The steps it shares with the
// accounting firm are in the accounting firm's tests.
#include "registers/contador/contador_armazem_teste.h"

#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// ---- The warehouse ----------------------------------------------------------

// A head office points to itself; a new warehouse shows status 833, and
// every save, include or repair, writes 844, whose flags the display paints;
// a branch keeps its own name, and hangs on the head office shown before it.
TEST_P(ContabilidadeArmazem, ArmazemMatrizFilialEStatus) {
    const Membro &m = membros().at(1);
    TelaEntidade &t = m.abrir();
    EXPECT_EQ(t.LBLCFS, "478");
    // The first include of the screen: no kind chosen, the company class
    // preset among the three.
    escolherOperacao(t, m.incluir);
    EXPECT_TRUE(t.CMBCADASTRO->currentText().isEmpty());
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA JURIDICA");
    EXPECT_EQ(t.CMBCLASSE->count(), 3);
    EXPECT_FALSE(t.MSKCNPJ->isHidden());
    EXPECT_EQ(t.LBLSPS, "833");
    EXPECT_EQ(t.FRAMOSTRA->LBLSTATUSKORVANDE->text(), "CADASTRO FISCAL");
    // The supplier's own rows are not there.
    EXPECT_EQ(t.findChild<QWidget *>("FRAATUA"), nullptr);
    EXPECT_EQ(t.CHKEND_ENTREGAIGUAL, nullptr);
    EXPECT_EQ(t.endEntrega, nullptr);
    EXPECT_FALSE(t.CMBATUACAO->isVisible());
    QStringList kinds;
    for (int i = 0; i < t.CMBCADASTRO->count(); ++i) kinds << t.CMBCADASTRO->itemText(i);
    EXPECT_EQ(kinds, (QStringList{"FILIAL", "MATRIZ", "RAZAO"}));

    escolher(t.CMBCADASTRO, QStringLiteral("MATRIZ"));
    EXPECT_FALSE(t.CMBCLASSE->isEnabled());
    preencherArmazem(t, QStringLiteral("DEPOSITO CENTRAL"), CNPJ_A);
    CADASTRO_FORNECEDOR_ATUAL.clear();
    const qint64 matriz = salvar(t);
    ASSERT_GT(matriz, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(CADASTRO_FORNECEDOR_ATUAL, "CADASTRO ARMAZEM");
    EXPECT_EQ(coluna(t, "IDcRS", matriz).toInt(), 3);
    EXPECT_EQ(coluna(t, "CMZ", matriz).toLongLong(), matriz);
    EXPECT_EQ(coluna(t, "SPS", matriz).toInt(), 844);
    EXPECT_EQ(coluna(t, "CLASSE", matriz).toString(), "J");
    EXPECT_EQ(coluna(t, "indIEDest", matriz).toInt(), 1);
    EXPECT_TRUE(coluna(t, "NOME_FILIAL", matriz).isNull());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM SIS_RS_PARTICIPANTE WHERE IDtRS = 16").toInt(), 0);

    // A branch: its caption and mode, no selector; its name stored as the branch's too.
    escolherOperacao(t, m.incluir);
    escolher(t.CMBCADASTRO, QStringLiteral("FILIAL"));
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR_FILIAL");
    EXPECT_EQ(t.LBLMRAZAO->text(), "INFORME O NOME DA FILIAL");
    EXPECT_TRUE(t.FRAMATRIZ->isVisible());
    preencherArmazem(t, QStringLiteral("DEPOSITO LESTE"), CNPJ_B);
    const qint64 filial = salvar(t);
    ASSERT_GT(filial, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna(t, "IDcRS", filial).toInt(), 4);
    EXPECT_EQ(coluna(t, "NOME_FILIAL", filial).toString(), "DEPOSITO LESTE");
    EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", filial).toString(), "DEPOSITO LESTE");

    // A person: CPF and RG, exempt indicator.
    escolherOperacao(t, m.incluir);
    escolher(t.CMBCADASTRO, QStringLiteral("RAZAO"));
    escolher(t.CMBCLASSE, QStringLiteral("PESSOA FISICA"));
    EXPECT_EQ(t.LBLCODIDIE, "2");
    t.TXTNOMECLIENTE->setText(QStringLiteral("JOSE GUARDA"));
    t.TXTFANTASIA->setText(QStringLiteral("JOSE"));
    t.TXTETIQUETA->setText(QStringLiteral("JOSE"));
    t.MSKCPF->setMaskText(CPF_B);
    t.TXTRG->setText(QStringLiteral("998877"));
    cepPrincipal(t);
    const qint64 pessoa = salvar(t);
    ASSERT_GT(pessoa, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna(t, "CLASSE", pessoa).toString(), "F");
    EXPECT_EQ(coluna(t, "CPF", pessoa).toString(), CPF_B);
    EXPECT_TRUE(coluna(t, "CNPJ", pessoa).isNull());
    EXPECT_EQ(coluna(t, "indIEDest", pessoa).toInt(), 2);

    // The head office shown: status 833's flags, the kind and its own key as head office.
    sql("UPDATE SIS_RS_ARMAZEM SET SPS = 833 WHERE CRS = ?", {matriz});
    mostrar(t, m.manutencao, QStringLiteral("CENTRAL"));
    EXPECT_EQ(t.CMBCADASTRO->currentText(), "MATRIZ");
    EXPECT_EQ(t.LBLCMZ, QString::number(matriz));
    // The display ends in the class switch: a company's documents read as on include.
    EXPECT_EQ(t.LBLMCPFCNPJ->text(), "CNPJ:");
    EXPECT_EQ(t.LBLMRGIE->text(), "I.E:");
    const int verde = 49152, laranja = 33023, vermelho = 255;
    QVector<int> cores;
    for (QLabel *c : t.FRAMOSTRA->caixas) cores << PainelStatus::corDe(c);
    EXPECT_EQ(cores, (QVector<int>{verde, verde, laranja, vermelho, vermelho, vermelho}));
    EXPECT_EQ(t.FRAMOSTRA->LBLSTATUSPARADO->text(), "CADASTRO FISCAL");
    // Status 840: every area active; a repair then writes 844, every area red.
    sql("UPDATE SIS_RS_ARMAZEM SET SPS = 840 WHERE CRS = ?", {matriz});
    mostrar(t, m.manutencao, QStringLiteral("CENTRAL"));
    cores.clear();
    for (QLabel *c : t.FRAMOSTRA->caixas) cores << PainelStatus::corDe(c);
    EXPECT_EQ(cores, QVector<int>(6, verde));
    t.BTALTERAR->click();
    EXPECT_FALSE(t.BTSAIR->isVisible());
    t.TXTFANTASIA->setText(QStringLiteral("CENTRAL DE DEPOSITOS DO NORTE"));
    t.BtSalvar->click();
    EXPECT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna(t, "SPS", matriz).toInt(), 844);
    EXPECT_EQ(coluna(t, "FANTASIA", matriz).toString(), "CENTRAL DE DEPOSITOS DO NORTE");
    mostrar(t, m.manutencao, QStringLiteral("CENTRAL"));
    cores.clear();
    for (QLabel *c : t.FRAMOSTRA->caixas) cores << PainelStatus::corDe(c);
    EXPECT_EQ(cores, QVector<int>(6, vermelho));
    EXPECT_EQ(t.FRAMOSTRA->LBLSTATUSPARADO->text(), "");
    EXPECT_EQ(coluna(t, "CMZ", matriz).toLongLong(), matriz);

    // The start keeps the head-office key of the record shown: a branch
    // included next shows it in its head-office frame and hangs on it.
    t.BTCancel->click();
    escolherOperacao(t, m.incluir);
    escolher(t.CMBCADASTRO, QStringLiteral("FILIAL"));
    EXPECT_EQ(t.LBLCMZV->text(), QString::number(matriz));
    preencherArmazem(t, QStringLiteral("DEPOSITO OESTE"), CNPJ_C);
    const qint64 outra = salvar(t);
    ASSERT_GT(outra, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna(t, "CMZ", outra).toLongLong(), matriz);
}

// A foreign warehouse: no document and no IE indicator shown or asked for,
// stored as class 'E' in the company's document columns; the include stamps the session date as its change and
// last contact, an update keeps the stamps.
TEST_P(ContabilidadeArmazem, ArmazemEstrangeiroECarimbos) {
    const Membro &m = membros().at(1);
    TelaEntidade &t = m.abrir();
    escolherOperacao(t, m.incluir);
    escolher(t.CMBCADASTRO, QStringLiteral("RAZAO"));
    escolher(t.CMBCLASSE, QStringLiteral("ESTRANGEIRO"));
    // No document box and no IE indicator: the save asks for neither.
    EXPECT_FALSE(t.MSKCNPJ->isVisible());
    EXPECT_FALSE(t.MSKCPF->isVisible());
    EXPECT_FALSE(t.CMBINDICADORIE->isVisible());
    t.TXTNOMECLIENTE->setText(QStringLiteral("WAREHOUSE INC"));
    t.TXTFANTASIA->setText(QStringLiteral("WAREHOUSE"));
    t.TXTETIQUETA->setText(QStringLiteral("WHI"));
    cepPrincipal(t);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna(t, "CLASSE", crs).toString(), "E");
    // A foreign warehouse keeps the company's columns: the CNPJ box as it
    // reads (its bare mask) and the IE box, here left empty.
    EXPECT_EQ(coluna(t, "CNPJ", crs).toString(), "__.___.___/____-__");
    EXPECT_TRUE(coluna(t, "IE", crs).isNull());
    EXPECT_TRUE(coluna(t, "CPF", crs).isNull());
    EXPECT_TRUE(coluna(t, "RG", crs).isNull());
    EXPECT_TRUE(coluna(t, "indIEDest", crs).isNull());
    EXPECT_EQ(coluna(t, "DT_ATUA", crs).toString().left(10), DATA_SISTEMA_SQL);
    EXPECT_EQ(coluna(t, "DT_UCTO", crs).toString().left(10), DATA_SISTEMA_SQL);
    sql("UPDATE SIS_RS_ARMAZEM SET DT_ATUA = '2026-01-05', DT_UCTO = '2026-01-06' WHERE CRS = ?", {crs});
    mostrar(t, m.manutencao, QStringLiteral("WAREHOUSE"));
    EXPECT_EQ(t.CMBCLASSE->currentText(), "ESTRANGEIRO");
    t.BTALTERAR->click();
    t.TXTFANTASIA->setText(QStringLiteral("WAREHOUSE NORTH"));
    t.BtSalvar->click();
    EXPECT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna(t, "FANTASIA", crs).toString(), "WAREHOUSE NORTH");
    EXPECT_EQ(coluna(t, "DT_ATUA", crs).toString().left(10), "2026-01-05");
    EXPECT_EQ(coluna(t, "DT_UCTO", crs).toString().left(10), "2026-01-06");
}

// The display writes what each stored value holds: the exemption or the
// number of the state registration, an empty fax beside a phone, an
// indicator the combo does not list, the anniversary by day first.
TEST_P(ContabilidadeArmazem, ArmazemExibeValoresGuardados) {
    const Membro &m = membros().at(1);
    TelaEntidade &t = m.abrir();
    escolherOperacao(t, m.incluir);
    escolher(t.CMBCADASTRO, QStringLiteral("RAZAO"));
    escolher(t.CMBCLASSE, QStringLiteral("PESSOA JURIDICA"));
    preencherArmazem(t, QStringLiteral("DEPOSITO SUL"), CNPJ_A);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();

    sql("UPDATE SIS_RS_ARMAZEM SET IE = 'ISENTO', FAX = NULL, indIEDest = 3, DT_NIVER = '1980-12-25', "
        "LOCAL_REFERENCIA = 'PORTAO 2' WHERE CRS = ?", {crs});
    t.TXTIE->setText(QStringLiteral("999"));
    mostrar(t, m.manutencao, QStringLiteral("DEPOSITO SUL"));
    // The place reference another program stored is shown, and an
    // alteration stores what the box then holds.
    EXPECT_EQ(t.TXTREFERENCIALOCALEND->text(), "PORTAO 2");
    EXPECT_EQ(t.TXTIE->text(), "ISENTO");
    EXPECT_TRUE(t.OPTISENTO->isChecked());
    EXPECT_EQ(t.MSKTELEFONE->Text(), "3333-4444");
    EXPECT_EQ(t.MSKFAX->Text(), "____-____");
    EXPECT_EQ(t.LBLCODIDIE, "3");
    EXPECT_EQ(t.MSKNIVER->Text(), "25/12/1980");
    t.BTALTERAR->click();
    t.TXTREFERENCIALOCALEND->setText(QStringLiteral("DOCA 5"));
    t.BtSalvar->click();
    EXPECT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna(t, "LOCAL_REFERENCIA", crs).toString(), "DOCA 5");
    mostrar(t, m.manutencao, QStringLiteral("DEPOSITO SUL"));

    sql("UPDATE SIS_RS_ARMAZEM SET IE = '110042490114', FAX = '5555-6666', indIEDest = 9, DT_NIVER = NULL WHERE CRS = ?", {crs});
    mostrar(t, m.manutencao, QStringLiteral("DEPOSITO SUL"));
    EXPECT_EQ(t.TXTIE->text(), "110042490114");
    EXPECT_TRUE(t.OPTIE->isChecked());
    EXPECT_EQ(t.MSKFAX->Text(), "5555-6666");
    EXPECT_EQ(t.LBLCODIDIE, "9");
    EXPECT_EQ(t.CMBINDICADORIE->currentText(), u"9-NÃO CONTRIBUINTE - PODE OU NAO TER IE"_s);
    EXPECT_EQ(t.MSKNIVER->Text(), "__/__/____");

    // A postal-code id that leads to no address row, shown after a
    // warehouse with a street: the empty mask and empty address labels, the
    // street line included.
    escolherOperacao(t, m.incluir);
    escolher(t.CMBCADASTRO, QStringLiteral("RAZAO"));
    escolher(t.CMBCLASSE, QStringLiteral("PESSOA JURIDICA"));
    preencherArmazem(t, QStringLiteral("DEPOSITO NORTE"), CNPJ_B);
    const qint64 semCep = salvar(t);
    ASSERT_GT(semCep, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    sql("UPDATE SIS_RS_ARMAZEM SET IDcep = 999999 WHERE CRS = ?", {semCep});
    mostrar(t, m.manutencao, QStringLiteral("DEPOSITO SUL"));
    ASSERT_FALSE(t.endPrincipal->LBLENDERECO->text().isEmpty());
    mostrar(t, m.manutencao, QStringLiteral("DEPOSITO NORTE"));
    EXPECT_EQ(t.endPrincipal->MSKCEP->Text(), "_____-___");
    EXPECT_EQ(t.endPrincipal->LBLCIDADE->text(), "");
    EXPECT_EQ(t.endPrincipal->LBLENDERECO->text(), "");

    // A register kind the kind list does not offer (stored by another
    // program) still shows its name.
    sql("UPDATE SIS_RS_ARMAZEM SET IDcRS = 2 WHERE CRS = ?", {semCep});
    mostrar(t, m.manutencao, QStringLiteral("DEPOSITO SUL"));
    mostrar(t, m.manutencao, QStringLiteral("DEPOSITO NORTE"));
    EXPECT_EQ(t.LBLIDcRS, "2");
    EXPECT_EQ(t.CMBCADASTRO->currentText(), "SUBCLIENTE");

    // A row stored with no class (or an unknown one) shows no class and no
    // document box: not the class, CNPJ and IE of the warehouse shown before.
    for (const char *classe : {"NULL", "'X'"}) {
        sql(QStringLiteral("UPDATE SIS_RS_ARMAZEM SET CLASSE = %1 WHERE CRS = ?").arg(QLatin1String(classe)), {semCep});
        mostrar(t, m.manutencao, QStringLiteral("DEPOSITO SUL"));
        mostrar(t, m.manutencao, QStringLiteral("DEPOSITO NORTE"));
        EXPECT_EQ(t.CMBCLASSE->currentText(), "") << classe;
        EXPECT_TRUE(t.MSKCNPJ->isHidden()) << classe;
        EXPECT_TRUE(t.TXTIE->isHidden()) << classe;
    }
}

// Leaving the label, trade-name or e-mail box warns of a value another
// warehouse carries, a deleted one included, and blocks nothing; a malformed
// e-mail is emptied without a word; under alteration the record's own values
// draw no warning.
TEST_P(ContabilidadeArmazem, ArmazemAvisosAoSairDasCaixas) {
    sql("INSERT INTO SIS_RS_ARMAZEM (IDtRS, RAZAO_SOCIAL, FANTASIA, ETIQUETA, EMAIL, SIT_REG) "
        "VALUES (16, 'APAGADO', 'REPETIDA', 'REP', 'rep@mail.com', 'X')");
    const Membro &m = membros().at(1);
    TelaEntidade &t = m.abrir();
    escolherOperacao(t, m.incluir);
    escolher(t.CMBCADASTRO, QStringLiteral("RAZAO"));
    escolher(t.CMBCLASSE, QStringLiteral("PESSOA JURIDICA"));
    preencherArmazem(t, QStringLiteral("DEPOSITO OESTE"), CNPJ_A);
    t.TXTFANTASIA->setText(QStringLiteral("REPETIDA"));
    t.TXTETIQUETA->setText(QStringLiteral("REP"));
    t.TXTEMAIL->setText(QStringLiteral("rep@mail.com"));
    const auto sair = [](QWidget *w) {
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w, &e);
    };
    dlg->limpar();
    for (QWidget *w : std::initializer_list<QWidget *>{t.TXTFANTASIA, t.TXTETIQUETA, t.TXTEMAIL}) sair(w);
    EXPECT_EQ(dlg->textos(), (QStringList{u"O NOME FANTASIA DIGITADO , INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE"_s,
                                          u"A ETIQUETA DIGITADO , INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE"_s,
                                          u"O NUMERO DO EMAIL INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE"_s}));
    for (const char *ruim : {"0000", "a@b.c", "a@@mail.com", "semarroba.com"}) {
        SCOPED_TRACE(ruim);
        dlg->limpar();
        t.TXTEMAIL->setText(QString::fromLatin1(ruim));
        sair(t.TXTEMAIL);
        EXPECT_EQ(t.TXTEMAIL->text(), "");
        EXPECT_TRUE(dlg->textos().isEmpty());
    }
    t.TXTFANTASIA->setText(QStringLiteral("OESTE"));
    t.TXTETIQUETA->setText(QStringLiteral("OESTE"));
    t.TXTEMAIL->setText(QStringLiteral("oeste@mail.com"));
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    mostrar(t, m.manutencao, QStringLiteral("OESTE"));
    t.BTALTERAR->click();
    dlg->limpar();
    for (QWidget *w : std::initializer_list<QWidget *>{t.TXTFANTASIA, t.TXTETIQUETA, t.TXTEMAIL}) sair(w);
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(QLatin1Char('|')).toStdString();
}

KORV_NOS_DOIS_MOTORES(ContabilidadeArmazem);

}  // namespace
