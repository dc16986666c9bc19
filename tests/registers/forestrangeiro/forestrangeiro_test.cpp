// The foreign supplier register driven offscreen: the typed address with its
// country, the participant row with the state "EX", the checks and warnings,
// the searches, the display with its lists, alteration and delete.
#include "core/entidades.h"
#include "registers/common/fixture_entidade.h"
#include "registers/common/receptores.h"
#include "registers/common/tela_entidade.h"
#include "registers/forestrangeiro/ligar.h"
#include "registers/forestrangeiro/forestrangeiro.h"
#include "ui/registro_telas.h"
#include "registers/common/listas_teste.h"

#include <QFocusEvent>

using namespace korv;
using namespace korv::teste;

namespace {

const QString INCLUIR = u"IRS28-CADASTRAR FORESTRANGEIRO"_s;
const QString MANUTENCAO = u"ERS28-MANUTENÇÃO FORESTRANGEIRO"_s;
const QString CONSULTAR = u"CRS28-CONSULTAR FORESTRANGEIRO"_s;

class ForEstrangeiro : public MembroTeste<SIS_FRMCADASTRO_FORESTRANGEIRO> {
protected:
    ForEstrangeiro() : MembroTeste(ligarForEstrangeiro, "SIS_RS_FORESTRANGEIRO") {}
    // A supplier from abroad with every field the checks ask for.
    void preencher(Tela &t, const QString &nome, const QString &fantasia) {
        operacao(t, INCLUIR);
        BlocoEndereco *e = t.endPrincipal;
        t.TXTNOMECLIENTE->setText(nome);
        t.TXTFANTASIA->setText(fantasia);
        t.TXTETIQUETA->setText(fantasia.left(6));
        e->TXTZIPCODE->setText(QStringLiteral("SW1A 1AA"));
        e->TXTENDERECO->setText(QStringLiteral("DOWNING STREET"));
        e->TXTNUMERO->setText(QStringLiteral("10"));
        e->TXTBAIRRO->setText(QStringLiteral("WESTMINSTER"));
        e->TXTCIDADE->setText(QStringLiteral("LONDON"));
        escolher(e->CMBPAIS, u"ARGENTINA"_s);
        t.TXTCONTATOPRINCIPAL->setText(QStringLiteral("JOHN"));
    }
    static void sair(QWidget *w) {
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w, &e);
    }
};

TEST_P(ForEstrangeiro, AberturaEInclusao) {
    ASSERT_TRUE(telaRegistrada(u"SIS_FRMCADASTRO_FORESTRANGEIRO"_s));
    EXPECT_EQ(valor("SELECT TIPO_RS FROM SIS_RS_IDTIPO WHERE IDtRS = 28").toString(), "FORESTRANGEIRO");
    ASSERT_NE(entidade(28), nullptr);
    EXPECT_EQ(entidade(28)->tabela, "SIS_RS_FORESTRANGEIRO");
    auto &t = abrir();
    EXPECT_EQ(t.windowTitle(), "CADASTRO DE FORESTRANGEIRO");
    EXPECT_EQ(t.LBLFORMULARIO, "CADASTRO FORESTRANGEIRO");
    EXPECT_EQ(t.LBLCFS, "553");
    EXPECT_EQ(TELA_PRONTA, "NAO");
    EXPECT_EQ(t.CMBSEL->count(), 3);
    EXPECT_TRUE(t.LBLAJUDA->text().startsWith(u"CADASTRO DO FORESTRANGEIRO - SELECIONE OPÇÃO DESEJADA"_s));
    EXPECT_TRUE(t.BTSAIR->isVisible());
    EXPECT_FALSE(t.BtSalvar->isVisible());
    // The screen has no popup menu: a right click on it does nothing.
    EXPECT_TRUE(t.menu->actions().isEmpty());

    operacao(t, INCLUIR);
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    EXPECT_EQ(t.CMBCADASTRO->currentText(), "RAZAO");
    EXPECT_EQ(t.LBLIDtRS, "28");
    EXPECT_EQ(t.LBLSPS, "833");
    EXPECT_EQ(t.FRAMOSTRA->LBLSTATUSKORVANDE->text(), "CADASTRO FISCAL");
    EXPECT_EQ(t.endPrincipal->CMBCOMPLEMENTO->currentText(), "S/COMPLEMENTO");
    EXPECT_FALSE(t.endPrincipal->TXTCOMPLEMENTO->isVisibleTo(&t));
    EXPECT_FALSE(t.CMBSEL->isEnabled());
    // No class, no document, no postal-code box: the address is typed.
    for (QWidget *w : std::initializer_list<QWidget *>{t.CMBCLASSE, t.CMBINDICADORIE, t.MSKCNPJ, t.MSKCPF, t.TXTIE,
                                                       t.endPrincipal->MSKCEP, t.endPrincipal->BTCEP})
        EXPECT_FALSE(w->isVisibleTo(&t)) << w->objectName().toStdString();
    EXPECT_EQ(t.TABGERAL->tabText(0), "&Dados do Fornecedor");
    EXPECT_EQ(t.TABGERAL->tabText(1), u"Endereço For Estrangeiro"_s);
    EXPECT_EQ(t.TABGERAL->tabText(2), u"Informaçoes"_s);
    EXPECT_GT(t.endPrincipal->CMBPAIS->count(), 1);
    EXPECT_EQ(t.LblDtCadastro->text(), "17/12/2026");
    for (QPushButton *b : {t.BtSalvar, t.BTCancel, t.BTSAIR}) EXPECT_TRUE(b->isVisible());
    EXPECT_FALSE(t.BTALTERAR->isVisible());

    preencher(t, QStringLiteral("BRITISH TOOLS LIMITED"), QStringLiteral("BRITISH TOOLS UNITED KG"));
    t.fornecimento->CHKPRODUTO->setChecked(true);
    escolher(t.CMBATUACAO, u"INDUSTRIA"_s);
    escolher(t.CMBATIVIDADE, u"METALURGICA"_s);
    escolher(t.CMBESPECIE, t.CMBESPECIE->count() ? t.CMBESPECIE->itemText(0) : QString());
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(CADASTRO_FORNECEDOR_ATUAL, "CADASTRO FORESTRANGEIRO");
    conferirLinha(crs, {{"IDcRS", 1},
                        {"IDtRS", 28},
                        {"CMZ", 0},
                        {"RAZAO_SOCIAL", "BRITISH TOOLS LIMITED"},
                        {"NOME_FILIAL", QVariant()},
                        // The trade name is stored whole.
                        {"FANTASIA", "BRITISH TOOLS UNITED KG"},
                        {"ETIQUETA", "BRITIS"},
                        {"ZIP_CODE", "SW1A 1AA"},
                        {"ENDERECO", "DOWNING STREET"},
                        {"NUMERO", "10"},
                        {"BAIRRO", "WESTMINSTER"},
                        {"CIDADE", "LONDON"},
                        {"cPAIS", 639},
                        {"CCE", 1},
                        {"COMPLEMENTO", QVariant()},
                        {"TELEFONE", "____-____"},
                        {"FAX", "____-____"},
                        {"DT_NIVER", QVariant()},
                        {"CONTATO_PRINCIPAL", "JOHN"},
                        {"TF_P", "S"},
                        {"TF_S", "N"},
                        {"TF_C", "N"},
                        {"cATUA", 1},
                        {"cATCOM", 10},
                        {"SPS", 833},
                        {"CUS", 7},
                        {"SIT_REG", "E"}});
    EXPECT_EQ(coluna("DT_EM", crs).toDate(), QDate(2026, 12, 17));
    // Its fiscal participant row: the foreign state "EX", no document, no city code.
    EXPECT_EQ(contar("SIS_RS_PARTICIPANTE"), 1);
    const QString part = QStringLiteral("SELECT %1 FROM SIS_RS_PARTICIPANTE WHERE IDtRS = 28 AND CRS = ?");
    auto participante = [&](const char *c) { return valor(part.arg(QLatin1String(c)), {crs}); };
    EXPECT_EQ(participante("UF").toString(), "EX");
    EXPECT_EQ(participante("NOME").toString(), "BRITISH TOOLS LIMITED");
    EXPECT_EQ(participante("COD_PAIS").toInt(), 639);
    EXPECT_EQ(participante("`END`").toString(), "DOWNING STREET");
    EXPECT_EQ(participante("NUM").toString(), "10");
    EXPECT_EQ(participante("BAIRRO").toString(), "WESTMINSTER");
    for (const char *c : {"CNPJ", "CPF", "IE", "COD_MUN", "SUFRAMA", "COMPL"}) EXPECT_TRUE(participante(c).isNull()) << c;

}

// The activity belongs to its field: a new field of activity lets go of the
// activity picked under the one before (the save wrote it, though the list
// no longer showed it); the same field picked again keeps it.
TEST_P(ForEstrangeiro, AtividadeSoDoCampoEscolhido) {
    sql("INSERT INTO SIS_RS_ATUA (cATUA, NOME_ATUACAO, SIT_REG) VALUES (2, 'COMERCIO', 'E')");
    auto &t = abrir();
    struct Caso {
        const char *nome, *segundoCampo;
        int atua;
        QVariant atcom;
    };
    for (const Caso &c : {Caso{"outro campo", "COMERCIO", 2, QVariant()}, Caso{"mesmo campo", "INDUSTRIA", 1, 10}}) {
        SCOPED_TRACE(c.nome);
        preencher(t, QString::fromLatin1(c.nome).toUpper() + QStringLiteral(" LTD"), QString::fromLatin1(c.nome).toUpper());
        escolher(t.CMBATUACAO, u"INDUSTRIA"_s);
        escolher(t.CMBATIVIDADE, u"METALURGICA"_s);
        ASSERT_EQ(t.LBLcATCOM, "10");
        escolher(t.CMBATUACAO, QString::fromLatin1(c.segundoCampo));
        const qint64 crs = salvar(t);
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        conferirLinha(crs, {{"cATUA", c.atua}, {"cATCOM", c.atcom}});
    }
    // An activity name that two fields share: the one of the field chosen.
    sql("INSERT INTO SIS_RS_ATUA_ATIVIDADE (cATCOM, cATUA, NOME_ATIVIDADE, SIT_REG) VALUES (11, 2, 'OUTROS', 'E')");
    sql("INSERT INTO SIS_RS_ATUA_ATIVIDADE (cATCOM, cATUA, NOME_ATIVIDADE, SIT_REG) VALUES (12, 1, 'OUTROS', 'E')");
    preencher(t, QStringLiteral("OUTRA ATIVIDADE LTD"), QStringLiteral("OUTRA"));
    escolher(t.CMBATUACAO, u"INDUSTRIA"_s);
    escolher(t.CMBATIVIDADE, u"OUTROS"_s);
    EXPECT_EQ(t.LBLcATCOM, "12");
}

// Typed keys: letters in upper case, the e-mail's too; a comma in the
// e-mail, a point or comma in the trade name are refused.
TEST_P(ForEstrangeiro, Teclas) {
    auto &t = abrir();
    operacao(t, INCLUIR);
    QTest::keyClicks(t.TXTEMAIL, QStringLiteral("sales,@uk.com"));
    EXPECT_EQ(t.TXTEMAIL->text(), "SALES@UK.COM");
    QTest::keyClicks(t.TXTFANTASIA, QStringLiteral("a.b,c"));
    EXPECT_EQ(t.TXTFANTASIA->text(), "ABC");
    QTest::keyClicks(t.endPrincipal->TXTCIDADE, QStringLiteral("new york"));
    EXPECT_EQ(t.endPrincipal->TXTCIDADE->text(), "NEW YORK");
}

// The look-up lists take typed text, which runs no pick: the code of the
// name last picked from the list stays in its label.
TEST_P(ForEstrangeiro, ListasAceitamTextoDigitado) {
    auto &t = abrir();
    preencher(t, QStringLiteral("DIGITADA LTD"), QStringLiteral("DIGITADA"));
    escolher(t.CMBATUACAO, u"INDUSTRIA"_s);
    escolher(t.CMBATIVIDADE, u"METALURGICA"_s);
    struct Caso {
        QComboBox *lista;
        const QString *codigo;
    };
    const Caso casos[] = {{t.CMBCADASTRO, &t.LBLIDcRS},
                          {t.CMBESPECIE, &t.LBLIDeRS},
                          {t.CMBATUACAO, &t.LBLcATUA},
                          {t.CMBATIVIDADE, &t.LBLcATCOM},
                          {t.endPrincipal->CMBPAIS, &t.endPrincipal->LBLCPAIS}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.lista->objectName().toStdString());
        const QString antes = *c.codigo;
        ASSERT_TRUE(c.lista->isEditable());
        c.lista->setEditText(QString());
        QTest::keyClicks(c.lista, QStringLiteral("zz"));
        QTest::keyClick(c.lista, Qt::Key_Return);
        EXPECT_EQ(c.lista->currentText(), "ZZ");
        EXPECT_EQ(*c.codigo, antes);
    }
    // The search's criterion, value and order lists take typed text too.
    operacao(t, CONSULTAR);
    escolher(t.pesquisa->CMBOPCAO, u"OUTROS"_s);
    for (QComboBox *c : {t.pesquisa->CMBSELPESQUISA, t.pesquisa->CMBPESQUISA, t.pesquisa->CMBORDENAR}) {
        SCOPED_TRACE(c->objectName().toStdString());
        EXPECT_TRUE(c->isEditable());
    }
}

// What each box of the data tabs and of the search takes, and where Enter leaves the focus.
TEST_P(ForEstrangeiro, RegrasDasCaixas) {
    auto &t = abrir();
    operacao(t, INCLUIR);
    QComboBox *compl_ = t.endPrincipal->CMBCOMPLEMENTO;
    // The complement box shows for a kind other than "S/COMPLEMENTO".
    escolher(compl_, u"APTO"_s);
    struct Caso {
        const char *nome;
        QWidget *caixa;
        const char *digitado, *esperado;
        QWidget *aposEnter;  // where Enter leaves the focus (null: not checked)
        int aba;             // the page that holds the box
    };
    const Caso casos[] = {
        {"razao social", t.TXTNOMECLIENTE, "a.b,c", "AB,C", t.TXTFANTASIA, 0},
        {"fantasia", t.TXTFANTASIA, "a.b,c", "ABC", t.TXTETIQUETA, 0},
        {"etiqueta", t.TXTETIQUETA, "a.b,c", "AB,C", t.TXTETIQUETA, 0},
        {"email", t.TXTEMAIL, "a.b,c", "A.BC", nullptr, 0},
        // The house number and the complement take every key; Enter stays.
        {"numero", t.endPrincipal->TXTNUMERO, "1a.b,c", "1A.B,C", t.endPrincipal->TXTNUMERO, 1},
        {"complemento", t.endPrincipal->TXTCOMPLEMENTO, "a.b,c", "A.B,C", t.endPrincipal->TXTCOMPLEMENTO, 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        t.TABGERAL->setTab(c.aba);
        auto *l = qobject_cast<QLineEdit *>(c.caixa);
        ASSERT_NE(l, nullptr);
        l->clear();
        QTest::keyClicks(l, QString::fromLatin1(c.digitado));
        EXPECT_EQ(l->text(), QString::fromLatin1(c.esperado));
        QTest::keyClick(l, Qt::Key_Backspace);
        EXPECT_EQ(l->text().size(), qsizetype(qstrlen(c.esperado)) - 1);
        if (c.aposEnter) {
            l->setFocus();
            QTest::keyClick(l, Qt::Key_Return);
            EXPECT_EQ(t.focusWidget(), c.aposEnter);
            EXPECT_EQ(t.TABGERAL->Tab(), c.aba);
        }
    }
    // The complement kind is chosen from its list only.
    const QString kind = compl_->currentText();
    QTest::keyClicks(compl_, QStringLiteral("x1"));
    QTest::keyClick(compl_, Qt::Key_Return);
    EXPECT_EQ(compl_->currentText(), kind);

    // The search: the way is picked from the list, the name box refuses the
    // comma, the code box the comma and the point.
    operacao(t, CONSULTAR);
    auto *p = t.pesquisa;
    const QString via = p->CMBOPCAO->currentText();
    QTest::keyClicks(p->CMBOPCAO, QStringLiteral("zz"));
    EXPECT_EQ(p->CMBOPCAO->currentText(), via);
    QTest::keyClicks(p->TXTPESQUISA, QStringLiteral("a,b.c"));
    EXPECT_EQ(p->TXTPESQUISA->text(), "AB.C");
    criterioOutros(t, QStringLiteral("CODIGO"));
    QTest::keyClicks(p->TXTOPCAO, QStringLiteral("1,2.3"));
    EXPECT_EQ(p->TXTOPCAO->text(), "123");
    EXPECT_EQ(p->TXTOPCAO->maxLength(), 20);
    // The search-mode label switches the direct search's caption and back.
    escolher(p->CMBOPCAO, u"DIRETO GRID"_s);
    EXPECT_EQ(p->FRAGRID->title(), "GRID DIRETO -DIGITE  DADOS -TECLE ENTER");
    p->FRAGRID->alternarModo();
    EXPECT_EQ(p->FRAGRID->title(), "GRID DIRETO - DIGITE -BUSCA DETALHADA");
    p->FRAGRID->alternarModo();
    EXPECT_EQ(p->FRAGRID->title(), "GRID DIRETO -DIGITE  DADOS -TECLE ENTER");
}

// A head office is its own; a branch's head office is not chosen on this
// screen: no selector opens and the branch keeps the head-office code 0.
TEST_P(ForEstrangeiro, MatrizEFilial) {
    auto &t = abrir();
    preencher(t, QStringLiteral("MATRIZ GMBH"), QStringLiteral("MATRIZ"));
    escolher(t.CMBCADASTRO, u"MATRIZ"_s);
    EXPECT_EQ(t.LBLIDtRS, "28");
    const qint64 matriz = salvar(t);
    ASSERT_GT(matriz, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna("CMZ", matriz).toLongLong(), matriz);
    EXPECT_EQ(coluna("IDcRS", matriz).toInt(), 3);

    preencher(t, QStringLiteral("FILIAL HAMBURG"), QStringLiteral("HAMBURG"));
    bool seletorAberto = false;
    dlg->aoAbrir(u"SIS_SUBFRMFILIAL"_s, [&](QDialog *) {
        seletorAberto = true;
        return 0;
    });
    escolher(t.CMBCADASTRO, u"FILIAL"_s);
    EXPECT_FALSE(seletorAberto);
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR_FILIAL");
    EXPECT_EQ(t.LBLMRAZAO->text(), "INFORME O NOME DA FILIAL");
    EXPECT_TRUE(t.FRAMATRIZ->isVisibleTo(&t));
    const qint64 filial = salvar(t);
    ASSERT_GT(filial, matriz) << dlg->textos().join(QLatin1Char('|')).toStdString();
    conferirLinha(filial, {{"CMZ", 0}, {"IDcRS", 4}, {"IDtRS", 28}, {"NOME_FILIAL", "FILIAL HAMBURG"}});
    EXPECT_EQ(contar("SIS_RS_PARTICIPANTE"), 2);
}

TEST_P(ForEstrangeiro, RecusasNadaGravam) {
    struct Caso {
        const char *nome;
        std::function<void(Tela &)> estragar;
        QString mensagem;
        const char *foco;
        int aba;  // the page in front after the refusal
    };
    const QList<Caso> casos{
        // A kind in the combo without its code is no kind.
        {"tipo sem codigo", [](auto &t) { t.LBLIDcRS.clear(); }, u"É OBRIGARIO INFORMAR O TIPO DE CADASTRO !"_s,
         "CMBCADASTRO", 0},
        {"nome", [](auto &t) { t.TXTNOMECLIENTE->clear(); }, u"É Obrigatório Informar o Nome do FORESTRANGEIRO !"_s,
         "TXTNOMECLIENTE", 0},
        {"fantasia", [](auto &t) { t.TXTFANTASIA->clear(); }, u"É Obrigatório Informar o Nome do FANTASIA !"_s,
         "TXTFANTASIA", 0},
        {"etiqueta", [](auto &t) { t.TXTETIQUETA->clear(); }, u"É Obrigatório Informar A ETIQUETA DO FORESTRANGEIRO !"_s,
         "TXTETIQUETA", 0},
        // The address refusals bring the address page forward, so the focus is where the user can type.
        {"pais", [](auto &t) { t.endPrincipal->CMBPAIS->setCurrentIndex(-1); t.endPrincipal->LBLCPAIS.clear(); },
         u"É OBRIGATORIO INFORMAR O PAIS DO FORESTRANGEIRO !"_s, "CMBPAIS", 1},
        {"numero", [](auto &t) { t.endPrincipal->TXTNUMERO->clear(); },
         u"É Obrigatório Informar O NUMERO DO ENDEREÇO DO FORESTRANGEIRO !"_s, "TXTNUMERO", 1},
        {"complemento", [](auto &t) { escolher(t.endPrincipal->CMBCOMPLEMENTO, u"APTO"_s); },
         u"É OBRIGATORIO INFORMAR O COMPLEMENTO DO APTO!!!!"_s, "TXTCOMPLEMENTO", 1},
    };
    auto &t = abrir();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        preencher(t, QStringLiteral("RECUSADA LTD"), QStringLiteral("RECUSADA"));
        t.TABGERAL->setTab(0);
        dlg->limpar();
        c.estragar(t);
        EXPECT_EQ(salvar(t), 0);
        EXPECT_EQ(FLAG_CONSISTE, "VER");
        EXPECT_EQ(dlg->textos(), QStringList{c.mensagem});
        EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
        EXPECT_EQ(t.TABGERAL->Tab(), c.aba);
        ASSERT_NE(t.focusWidget(), nullptr);
        EXPECT_EQ(t.focusWidget()->objectName(), QString::fromLatin1(c.foco));
        t.BTCancel->click();
    }
    EXPECT_EQ(contar("SIS_RS_FORESTRANGEIRO"), 0);
    EXPECT_EQ(contar("SIS_RS_PARTICIPANTE"), 0);
    // The complement typed passes.
    preencher(t, QStringLiteral("APTO LTD"), QStringLiteral("APTO"));
    escolher(t.endPrincipal->CMBCOMPLEMENTO, u"APTO"_s);
    t.endPrincipal->TXTCOMPLEMENTO->setText(QStringLiteral("FLAT 2"));
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna("COMPLEMENTO", crs).toString(), "FLAT 2");
    EXPECT_EQ(coluna("CCE", crs).toInt(), 2);
}

// The duplicate trade name, label and e-mail warn and block nothing; the
// record's own values under alteration draw no warning.
TEST_P(ForEstrangeiro, AvisosDeRepetidos) {
    sql("INSERT INTO SIS_RS_FORESTRANGEIRO (IDtRS, RAZAO_SOCIAL, FANTASIA, ETIQUETA, EMAIL, SIT_REG) "
        "VALUES (28, 'APAGADA', 'REPETIDA', 'REP', 'rep@mail.com', 'X')");
    auto &t = abrir();
    preencher(t, QStringLiteral("NOVA INC"), QStringLiteral("REPETIDA"));
    t.TXTETIQUETA->setText(QStringLiteral("REP"));
    t.TXTEMAIL->setText(QStringLiteral("rep@mail.com"));
    dlg->limpar();
    for (QWidget *w : std::initializer_list<QWidget *>{t.TXTFANTASIA, t.TXTETIQUETA, t.TXTEMAIL}) sair(w);
    EXPECT_EQ(dlg->textos(), (QStringList{u"O NOME FANTASIA DIGITADO , INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE"_s,
                                          u"A ETIQUETA DIGITADO , INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE"_s,
                                          u"O NUMERO DO EMAIL INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE"_s}));
    // A malformed e-mail is emptied without a message.
    dlg->limpar();
    t.TXTEMAIL->setText(QStringLiteral("a@b.c"));
    sair(t.TXTEMAIL);
    EXPECT_EQ(t.TXTEMAIL->text(), "");
    EXPECT_TRUE(dlg->textos().isEmpty());
    t.TXTEMAIL->setText(QStringLiteral("rep@mail.com"));
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    selecionar(t, MANUTENCAO, "NOVA");
    t.BTALTERAR->click();
    dlg->limpar();
    // Only the deleted row repeats these values: its own row is left out, the deleted one is not.
    sql("UPDATE SIS_RS_FORESTRANGEIRO SET FANTASIA = 'OUTRA', ETIQUETA = 'OUT', EMAIL = 'out@mail.com' WHERE SIT_REG = 'X'");
    for (QWidget *w : std::initializer_list<QWidget *>{t.TXTFANTASIA, t.TXTETIQUETA, t.TXTEMAIL}) sair(w);
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(QLatin1Char('|')).toStdString();
}

TEST_P(ForEstrangeiro, Pesquisas) {
    auto &t = abrir();
    preencher(t, QStringLiteral("ANA EXPORT"), QStringLiteral("ALFA"));
    t.MSKTELEFONE->setMaskText(QStringLiteral("1234-5678"));
    escolher(t.CMBATUACAO, u"INDUSTRIA"_s);
    const qint64 alfa = salvar(t);
    preencher(t, QStringLiteral("BANANA TRADE"), QStringLiteral("BETA"));
    t.endPrincipal->TXTENDERECO->setText(QStringLiteral("RUE DE RIVOLI"));
    const qint64 beta = salvar(t);
    preencher(t, QStringLiteral("APAGADA ANA"), QStringLiteral("GAMA"));
    const qint64 gama = salvar(t);
    ASSERT_GT(alfa, 0);
    ASSERT_GT(beta, alfa);
    ASSERT_GT(gama, beta);
    sql("UPDATE SIS_RS_FORESTRANGEIRO SET SIT_REG = 'X' WHERE CRS = ?", {gama});
    auto *p = t.pesquisa;
    const QString a = QString::number(alfa), b = QString::number(beta);
    // Both keys as the search lists compare them: sorted as text.
    QStringList ab{a, b};
    ab.sort();
    auto direta = [&](const char *por, QRadioButton *modo, const char *texto) {
        return [=, &t] {
            escolher(p->CMBOPCAO, u"DIRETO GRID"_s);
            escolher(p->CMBPESQUISARPOR, QString::fromLatin1(por));
            modo->setChecked(true);
            p->TXTPESQUISA->setText(QString::fromLatin1(texto));
            QTest::keyClick(p->TXTPESQUISA, Qt::Key_Return);
        };
    };
    auto outros = [&](const char *criterio, std::function<void()> valor) {
        return [=, &t] {
            criterioOutros(t, QString::fromUtf8(criterio));
            valor();
            t.BTPESQUISAR->click();
        };
    };
    operacao(t, CONSULTAR);
    // The search ways offered: no place of the postal-code chain.
    EXPECT_EQ(p->CMBOPCAO->count(), 2);
    EXPECT_EQ(p->CMBOPCAO->itemText(1), "OUTROS");
    const QList<CasoPesquisa> casos{
        {"razao qualquer parte", direta("RAZAO SOCIAL", p->OPTQQPARTE, "ANA"), ab},
        {"razao comeco", direta("RAZAO SOCIAL", p->OPTCOMECA, "ANA"), {a}},
        {"razao fim", direta("RAZAO SOCIAL", p->OPTFIM, "TRADE"), {b}},
        {"fantasia", direta("FANTASIA", p->OPTQQPARTE, "ETA"), {b}},
        {"etiqueta", direta("ETIQUETA", p->OPTCOMECA, "ALF"), {a}},
        {"codigo", outros("CODIGO", [&] { p->TXTOPCAO->setText(b); }), {b}},
        {"fone", outros("FONE", [&] { p->MSKFONE_PESQUISA->setMaskText(QStringLiteral("1234-5678")); }), {a}},
        {"fone vazio", outros("FONE", [] {}), ab},
        {"rua", outros("ENDEREÇO_RUA", [&] { p->TXTOPCAO->setText(QStringLiteral("RUE DE RIVOLI")); }), {b}},
        {"atuacao", outros("ATUAÇÃO", [&] { escolher(p->CMBPESQUISA, u"INDUSTRIA"_s); }), {a}},
        // No marketing record: the criterion narrows nothing.
        {"propaganda", outros("PROPAGANDA", [&] { escolher(p->CMBPESQUISA, u"RADIO"_s); }), ab},
    };
    conferirPesquisas(t, casos);
    // A text typed into the field combo picks no field: every active row is listed.
    escolher(p->CMBOPCAO, u"DIRETO GRID"_s);
    p->CMBPESQUISARPOR->setCurrentIndex(-1);
    QTest::keyClicks(p->CMBPESQUISARPOR, QStringLiteral("X"));
    EXPECT_EQ(p->CMBPESQUISARPOR->currentText(), "X");
    p->TXTPESQUISA->setText(QStringLiteral("ANA"));
    QTest::keyClick(p->TXTPESQUISA, Qt::Key_Return);
    EXPECT_EQ(t.GRIDDADOS->Rows(), 3);
    // The other criteria start with none chosen: no input shows and the grid
    // keeps the rows found.
    escolher(p->CMBOPCAO, u"OUTROS"_s);
    EXPECT_EQ(p->CMBSELPESQUISA->count(), 12);
    EXPECT_EQ(p->CMBSELPESQUISA->currentText(), "");
    EXPECT_TRUE(p->CMBPESQUISA->isHidden());
    EXPECT_EQ(t.GRIDDADOS->Rows(), 3);
    // The grid shows the entity type's name and the typed city.
    direta("RAZAO SOCIAL", p->OPTCOMECA, "ANA")();
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 2), "FORESTRANGEIRO");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), "1234-5678");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 5), "LONDON");
    // A supplier saved without a phone holds the blank mask, and the list
    // shows it as stored.
    direta("RAZAO SOCIAL", p->OPTCOMECA, "BANANA")();
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(valor("SELECT TELEFONE FROM SIS_RS_FORESTRANGEIRO WHERE CRS = ?", {beta}).toString(), "____-____");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), "____-____");
    // A code that is not a whole number runs no statement.
    dlg->limpar();
    outros("CODIGO", [&] { p->TXTOPCAO->setText(QStringLiteral("1 OR 1=1")); })();
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"_s});
}

TEST_P(ForEstrangeiro, ExibicaoComListas) {
    auto &t = abrir();
    preencher(t, QStringLiteral("LISTAS SARL"), QStringLiteral("LISTAS"));
    t.fornecimento->CHKSERVICO->setChecked(true);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, DDD, FONE, SIT_REG) VALUES (28, ?, 999, '44', '5555-0001', 'E')", {crs});
    sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, DDD, FONE, SIT_REG) VALUES (28, ?, '44', '5555-0002', 'X')", {crs});
    sql("INSERT INTO SIS_RS_IDCOM (IDtRS, CRS, COMUNICACAO, SIT_REG) VALUES (28, ?, 'sales@listas.fr', 'E')", {crs});
    // Stored after the others, listed first: phones by number, channels by their text.
    sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, DDD, FONE, SIT_REG) VALUES (28, ?, '44', '5555-0000', 'E')", {crs});
    sql("INSERT INTO SIS_RS_IDCOM (IDtRS, CRS, COMUNICACAO, SIT_REG) VALUES (28, ?, 'info@listas.fr', 'E')", {crs});
    sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('PIERRE', ?, 28, 'E')", {crs});
    // The same key under the supplier's type is another record's.
    sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('OUTRO', ?, 4, 'E')", {crs});
    selecionar(t, CONSULTAR, "LISTAS");
    ASSERT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_EQ(t.LBLCRS, QString::number(crs));
    EXPECT_EQ(t.LBLIDtRS, "28");
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "LISTAS SARL");
    EXPECT_EQ(t.CMBCADASTRO->currentText(), "RAZAO");
    EXPECT_EQ(t.endPrincipal->TXTZIPCODE->text(), "SW1A 1AA");
    EXPECT_EQ(t.endPrincipal->TXTENDERECO->text(), "DOWNING STREET");
    EXPECT_EQ(t.endPrincipal->TXTCIDADE->text(), "LONDON");
    EXPECT_EQ(t.endPrincipal->TXTBAIRRO->text(), "WESTMINSTER");
    EXPECT_EQ(t.endPrincipal->CMBPAIS->currentText(), "ARGENTINA");
    EXPECT_EQ(t.endPrincipal->LBLCPAIS, "639");
    EXPECT_EQ(t.endPrincipal->CMBCOMPLEMENTO->currentText(), "S/COMPLEMENTO");
    EXPECT_TRUE(t.fornecimento->CHKSERVICO->isChecked());
    EXPECT_FALSE(t.fornecimento->CHKPRODUTO->isChecked());
    EXPECT_EQ(t.MSKTELEFONE->Text(), "____-____");
    EXPECT_EQ(t.MSKNIVER->Text(), "__/__/____");
    EXPECT_FALSE(t.FRACLIENTE->isEnabled());
    // Consult: no alteration nor delete.
    EXPECT_FALSE(t.BTALTERAR->isVisible());
    EXPECT_FALSE(t.BtExcluir->isVisible());
    // Status 833: restrictions and basic register green, fiscal orange, the rest red.
    const int E = 255, A = 49152, L = 33023;
    QVector<int> cores;
    for (QLabel *l : t.FRAMOSTRA->caixas) cores << PainelStatus::corDe(l);
    EXPECT_EQ(cores, (QVector<int>{A, A, L, E, E, E}));
    EXPECT_EQ(t.FRAMOSTRA->LBLSTATUSPARADO->text(), "CADASTRO FISCAL");
    // The lists of its key and type, active rows only.
    ASSERT_EQ(t.listas->GRIDFONE->Rows(), 3);
    EXPECT_EQ(t.listas->GRIDFONE->TextMatrix(1, 4), "5555-0000");
    EXPECT_EQ(t.listas->GRIDFONE->TextMatrix(2, 4), "5555-0001");
    ASSERT_EQ(t.listas->GRIDCOM->Rows(), 3);
    EXPECT_EQ(t.listas->GRIDCOM->TextMatrix(1, 2), "info@listas.fr");
    EXPECT_EQ(t.listas->GRIDCOM->TextMatrix(2, 2), "sales@listas.fr");
    ASSERT_EQ(t.listas->GRIDCONTATO->Rows(), 2);
    EXPECT_EQ(t.listas->GRIDCONTATO->TextMatrix(1, 1), "PIERRE");
    EXPECT_EQ(t.listas->LBLITGFONE->text(), "2 ITENS SELECIONADOS");
    EXPECT_EQ(t.listas->LBLITGCONTATO->text(), "1 ITENS SELECIONADOS");
}

// A row another program wrote: a branch's name, a fax of its own, its dates, and a status whose name is long enough to shrink its caption.
TEST_P(ForEstrangeiro, ExibicaoDeLinhaExterna) {
    auto &t = abrir();
    sql("INSERT INTO SIS_RS_FORESTRANGEIRO (IDcRS, IDtRS, RAZAO_SOCIAL, NOME_FILIAL, FANTASIA, TELEFONE, FAX, "
        "TF_S, DT_NIVER, DT_UCTO, SPS, SIT_REG) VALUES (4, 28, 'EXTERNA SA', 'EXTERNA PORTO', 'EXT', '1111-2222', "
        "'3333-4444', NULL, '1980-03-09', '2026-05-06', 836, 'E')");
    selecionar(t, CONSULTAR, "EXTERNA");
    ASSERT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_EQ(t.CMBCADASTRO->currentText(), "FILIAL");
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "EXTERNA PORTO");
    EXPECT_EQ(t.MSKTELEFONE->Text(), "1111-2222");
    EXPECT_EQ(t.MSKFAX->Text(), "3333-4444");
    EXPECT_EQ(t.MSKNIVER->Text(), "09/03/1980");
    EXPECT_EQ(t.LBLDTULTIMOCONTATO->text(), "06/05/2026");
    EXPECT_EQ(t.LBLSPS, "836");
    EXPECT_EQ(t.FRAMOSTRA->LBLSTATUSPARADO->text(), u"RESTRIÇÃO FINANCEIRO"_s);
    EXPECT_EQ(t.FRAMOSTRA->LBLSTATUSPARADO->font().pointSize(), 8);
    const int E = 255, L = 33023;
    QVector<int> cores;
    for (QLabel *l : t.FRAMOSTRA->caixas) cores << PainelStatus::corDe(l);
    EXPECT_EQ(cores, (QVector<int>{L, E, E, E, E, E}));
}

// The reference point typed into the address's several-line box is stored
// by the include and by an alteration, and shown with the record.
TEST_P(ForEstrangeiro, ReferenciaDigitadaEGuardada) {
    auto &t = abrir();
    preencher(t, QStringLiteral("PARK LLC"), QStringLiteral("PARK"));
    t.TXTREFERENCIALOCALEND->setText(QStringLiteral("NEXT TO THE BANK"));
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    conferirLinha(crs, {{"LOCAL_REFERENCIA", "NEXT TO THE BANK"}});
    selecionar(t, MANUTENCAO, "PARK");
    EXPECT_EQ(t.TXTREFERENCIALOCALEND->text(), "NEXT TO THE BANK");
    t.BTALTERAR->click();
    t.TXTREFERENCIALOCALEND->setText(QStringLiteral("BEHIND THE SCHOOL"));
    t.BtSalvar->click();
    ASSERT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
    conferirLinha(crs, {{"LOCAL_REFERENCIA", "BEHIND THE SCHOOL"}});
}

// The alteration writes the typed address (postal code and street included)
// and keeps the stamps, the kind, the type and what the display did not load.
TEST_P(ForEstrangeiro, AlteracaoMantemEndereco) {
    auto &t = abrir();
    preencher(t, QStringLiteral("ALTERA LLC"), QStringLiteral("ALTERA"));
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    sql("UPDATE SIS_RS_FORESTRANGEIRO SET LOCAL_REFERENCIA = 'NEAR THE PARK', SPS = 840, DT_ATUA = '2026-01-02' "
        "WHERE CRS = ?", {crs});
    selecionar(t, MANUTENCAO, "ALTERA");
    EXPECT_TRUE(t.BTALTERAR->isVisible());
    EXPECT_TRUE(t.BtExcluir->isVisible());
    t.BTALTERAR->click();
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    EXPECT_TRUE(t.FRACLIENTE->isEnabled());
    // An alteration is left by saving or cancelling: no exit button.
    EXPECT_FALSE(t.BTSAIR->isVisible());
    EXPECT_TRUE(t.BTCancel->isVisible());
    t.TXTFANTASIA->setText(QStringLiteral("ALTERA TWENTY FIVE CHARS"));
    t.endPrincipal->TXTCIDADE->setText(QStringLiteral("MANCHESTER"));
    t.BtSalvar->click();
    EXPECT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    conferirLinha(crs, {{"FANTASIA", "ALTERA TWENTY FIVE CHARS"},
                        {"CIDADE", "MANCHESTER"},
                        {"ZIP_CODE", "SW1A 1AA"},
                        {"ENDERECO", "DOWNING STREET"},
                        {"BAIRRO", "WESTMINSTER"},
                        {"cPAIS", 639},
                        {"IDtRS", 28},
                        {"IDcRS", 1},
                        {"LOCAL_REFERENCIA", "NEAR THE PARK"},
                        {"SPS", 833},
                        {"CUS", 7}});
    EXPECT_EQ(coluna("DT_ATUA", crs).toDate(), QDate(2026, 1, 2));
    EXPECT_EQ(coluna("DT_EM", crs).toDate(), QDate(2026, 12, 17));
    // An alteration adds no participant row.
    EXPECT_EQ(contar("SIS_RS_PARTICIPANTE"), 1);

    // A changed postal code and street are written too, and a refused alteration writes nothing.
    selecionar(t, MANUTENCAO, "ALTERA");
    t.BTALTERAR->click();
    t.endPrincipal->TXTZIPCODE->setText(QStringLiteral("12345-6789"));
    t.endPrincipal->TXTENDERECO->setText(QStringLiteral("MAIN STREET"));
    t.TXTETIQUETA->clear();
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList{u"É Obrigatório Informar A ETIQUETA DO FORESTRANGEIRO !"_s});
    EXPECT_EQ(coluna("ZIP_CODE", crs).toString(), "SW1A 1AA");
    t.TXTETIQUETA->setText(QStringLiteral("ALT"));
    t.BtSalvar->click();
    EXPECT_EQ(coluna("ZIP_CODE", crs).toString(), "12345-6789");
    EXPECT_EQ(coluna("ENDERECO", crs).toString(), "MAIN STREET");

    // Cancelling an alteration returns to the start, where the screen can be left.
    selecionar(t, MANUTENCAO, "ALTERA");
    t.BTALTERAR->click();
    t.BTCancel->click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_TRUE(t.BTSAIR->isVisible());
    t.BTSAIR->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Global<Tela>::existe());
}

TEST_P(ForEstrangeiro, ExclusaoMarcaSoOCadastro) {
    auto &t = abrir();
    preencher(t, QStringLiteral("EXCLUI SA"), QStringLiteral("EXCLUI"));
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, FONE, SIT_REG) VALUES (28, ?, '5555-0001', 'E')", {crs});
    selecionar(t, MANUTENCAO, "EXCLUI");
    dlg->responder(Resposta::Nao);
    t.BtExcluir->click();
    EXPECT_EQ(t.LBLPROCESSO, "EXCLUIR");
    ASSERT_NE(dlg->ultima(), nullptr);
    EXPECT_EQ(dlg->ultima()->texto, "DESEJA REALMENTE EXCLUIR ESTE FORESTRANGEIRO DO CADASTRO ?");
    EXPECT_EQ(dlg->ultima()->titulo, u"ATENÇÃO !"_s);
    EXPECT_EQ(coluna("SIT_REG", crs).toString(), "E");
    EXPECT_TRUE(t.BTALTERAR->isVisible());
    dlg->responder(Resposta::Sim);
    t.BtExcluir->click();
    EXPECT_EQ(coluna("SIT_REG", crs).toString(), "X");
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(contar("SIS_RS_PARTICIPANTE"), 1);
    EXPECT_EQ(valor("SELECT SIT_REG FROM SIS_RS_IDFONE WHERE CRS = ?", {crs}).toString(), "E");
}


// A row another program stored with no entity type: its lists take every
// row of its key, whatever their type; a kind or carrier with no name gives
// an empty cell; no channel leaves the header and hides the count. The
// buttons hand the sub-screens the display name, the mode, key, type and name.
TEST_P(ForEstrangeiro, ListasDeUmaLinhaSemTipo) {
    auto &t = abrir();
    sql("INSERT INTO SIS_RS_FORESTRANGEIRO (IDcRS, IDtRS, RAZAO_SOCIAL, FANTASIA, SPS, SIT_REG) "
        "VALUES (1, NULL, 'SEMTIPO SA', 'SEMTIPO', 833, 'E')");
    const qint64 crs = valor("SELECT CRS FROM SIS_RS_FORESTRANGEIRO WHERE FANTASIA = 'SEMTIPO'").toLongLong();
    sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, cIDFoneop, DDD, FONE, SIT_REG) "
        "VALUES (4, ?, 999, 999, '44', '5555-0009', 'E')", {crs});
    sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, DDD, FONE, SIT_REG) VALUES (28, ?, '44', '5555-0001', 'E')", {crs});
    sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('ANA', ?, 4, 'E')", {crs});
    selecionar(t, CONSULTAR, "SEMTIPO");
    ASSERT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_EQ(t.LBLIDtRS, "");
    ASSERT_EQ(t.listas->GRIDFONE->Rows(), 3);
    EXPECT_EQ(colunaDaLista(t.listas->GRIDFONE, 4), (QStringList{"5555-0001", "5555-0009"}));
    EXPECT_EQ(t.listas->GRIDFONE->TextMatrix(2, 1), "");
    EXPECT_EQ(t.listas->GRIDFONE->TextMatrix(2, 2), "");
    EXPECT_EQ(t.listas->LBLITGFONE->text(), "2 ITENS SELECIONADOS");
    EXPECT_EQ(t.listas->GRIDCOM->Rows(), 1);
    EXPECT_EQ(t.listas->GRIDCOM->TextMatrix(0, 1), "TIPO DE COM");
    EXPECT_TRUE(t.listas->LBLITGMEIOS->isHidden());
    ASSERT_EQ(t.listas->GRIDCONTATO->Rows(), 2);
    EXPECT_EQ(t.listas->GRIDCONTATO->TextMatrix(1, 5), "");
    MODO_TELA_SALVO = QStringLiteral("ANTES");
    QStringList vistos;
    aoAbrir<SIS_SUBFRMCADASTRO_IDFONE>(*dlg, "SIS_SUBFRMCADASTRO_IDFONE", [&](SIS_SUBFRMCADASTRO_IDFONE &s) {
        vistos << s.LBLPROCESSO << s.LBLOUTROFORM << s.LBLIDtRS << s.LBLCRS << s.LBLRAZAOSOCIAL;
    });
    t.listas->BTTELEFONE->click();
    descarregarPendentes();
    aoAbrir<SIS_SUBFRMCADASTRO_IDCOM>(*dlg, "SIS_SUBFRMCADASTRO_IDCOM", [&](SIS_SUBFRMCADASTRO_IDCOM &s) {
        vistos << s.LBLPROCESSO << s.LBLOUTROFORM << s.LBLIDtRS << s.LBLCRS << s.LBLRAZAOSOCIAL;
    });
    t.listas->BTCOMUNICACAO->click();
    descarregarPendentes();
    const QString k = QString::number(crs);
    EXPECT_EQ(vistos, (QStringList{"INICIAR", "CADASTRO FORESTRANGEIRO", "", k, "SEMTIPO SA",
                                   "INICIAR", "CADASTRO FORESTRANGEIRO", "", k, "SEMTIPO SA"}));
    EXPECT_EQ(TELA_CHAMADORA, "CADASTRO FORESTRANGEIRO");
    EXPECT_EQ(MODO_TELA_SALVO, "ANTES");
}

KORV_NOS_DOIS_MOTORES(ForEstrangeiro);

}  // namespace

// The moves between modes: an option the catalogue no longer knows keeps the
// mode, a refused delete keeps the record's buttons, and an alteration opens
// the lists' buttons and frames and the operation list again.
TEST_P(ForEstrangeiro, ModosEBotoes) {
    auto &t = abrir();
    EXPECT_EQ(TELA_ATUAL, "CADASTRO FORESTRANGEIRO");
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_FALSE(t.BTAJUDA->isHidden());
    for (QPushButton *b : {t.BtSalvar, t.BTCancel, t.BTALTERAR, t.BtExcluir, t.BTPESQUISAR})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    // Help names the register in AJUDA_CADASTRO and shows the help screen.
    int ajudas = 0;
    AJUDA_CADASTRO.clear();
    registrarTela(QStringLiteral("SIS_FRMAJUDA"), [&] { ++ajudas; });
    t.BTAJUDA->click();
    registrarTela(QStringLiteral("SIS_FRMAJUDA"), [] {});
    EXPECT_EQ(ajudas, 1);
    EXPECT_EQ(AJUDA_CADASTRO, "CADASTRO FORESTRANGEIRO");
    operacao(t, INCLUIR);
    EXPECT_FALSE(t.listas->BTCONTATO->isHidden());
    EXPECT_TRUE(t.listas->BTTELEFONE->isHidden());
    EXPECT_FALSE(t.FRACONTATOS_MSGCAD->isHidden());
    EXPECT_TRUE(t.FRACONTATOS_OUTROS->isHidden());
    EXPECT_EQ(t.LBLDTULTIMOCONTATO->text(), "17/12/2026");
    EXPECT_EQ(t.LblDtAtualizacao->text(), "17/12/2026");
    t.BTCancel->click();
    t.CMBSEL->setEditable(true);
    t.CMBSEL->setEditText(QStringLiteral("XYZ"));
    t.CMBSEL_Click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(t.LBLPSE, "0");
    t.CMBSEL->setEditable(false);
    operacao(t, CONSULTAR);
    EXPECT_EQ(t.pesquisa->CMBOPCAO->currentText(), "DIRETO GRID");
    EXPECT_TRUE(t.CMBSEL->isEnabled());
    // From the search another operation switches at once.
    operacao(t, INCLUIR);
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    preencher(t, QStringLiteral("ESTADOS LTD"), QStringLiteral("ESTADOS"));
    ASSERT_GT(salvar(t), 0);
    selecionar(t, MANUTENCAO, "ESTADOS");
    ASSERT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_FALSE(t.CMBSEL->isEnabled());
    EXPECT_FALSE(t.FRACONTATOS_PRINCIPAL->isEnabled());
    EXPECT_FALSE(t.FRAOUTROS->isEnabled());
    dlg->responder(Resposta::Nao);
    t.BtExcluir->click();
    EXPECT_EQ(t.LBLPROCESSO, "EXCLUIR");
    EXPECT_FALSE(t.BTALTERAR->isHidden());
    EXPECT_FALSE(t.BtExcluir->isHidden());
    t.BTALTERAR->click();
    EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
    EXPECT_TRUE(t.CMBSEL->isEnabled());
    for (QPushButton *b : {t.listas->BTCONTATO, t.listas->BTTELEFONE, t.listas->BTCOMUNICACAO, t.BtSalvar, t.BTCancel})
        EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_TRUE(t.FRACONTATOS_OUTROS->isEnabled());
    EXPECT_TRUE(t.FRAOUTROS->isEnabled());
}

// A row another program wrote under a register kind the supplier's list does
// not offer: the kind's name still stands as the combo's text, its code in
// the label.
TEST_P(ForEstrangeiro, KindForaDaListaMostraONome) {
    auto &t = abrir();
    sql("INSERT INTO SIS_RS_FORESTRANGEIRO (IDcRS, IDtRS, RAZAO_SOCIAL, FANTASIA, SPS, SIT_REG) "
        "VALUES (2, 28, 'FORA SA', 'FORA', 833, 'E')");
    selecionar(t, CONSULTAR, "FORA");
    ASSERT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_EQ(t.CMBCADASTRO->findText(u"SUBCLIENTE"_s), -1);
    EXPECT_EQ(t.CMBCADASTRO->currentText(), "SUBCLIENTE");
    EXPECT_EQ(t.LBLIDcRS, "2");
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "FORA SA");
}

// The save's status step puts 833 into LBLSPS_NEW under the include and the
// maintenance; a failure in it is recorded under its own location code.
TEST_P(ForEstrangeiro, PassoDoStatusNovo) {
    auto &t = abrir();
    preencher(t, QStringLiteral("STATUS LLC"), QStringLiteral("STATUS"));
    t.LBLSPS_NEW.clear();
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    EXPECT_EQ(t.LBLSPS_NEW, "833");
    sql("UPDATE SIS_RS_FORESTRANGEIRO SET SPS = 840 WHERE CRS = ?", {crs});
    selecionar(t, MANUTENCAO, "STATUS");
    t.BTALTERAR->click();
    t.LBLSPS_NEW.clear();
    t.BtSalvar->click();
    ASSERT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(t.LBLSPS_NEW, "833");
    conferirLinha(crs, {{"SPS", "833"}});
    LOCAL_ERRO.clear();
    ROTINA_ERRO.clear();
    EXPECT_THROW(t.rotina("DEFINIR_STATUS_NOVO", [] { throw std::runtime_error("falha"); }), ProgramaEncerrado);
    EXPECT_EQ(LOCAL_ERRO, "S-0553-00008");
    EXPECT_EQ(ROTINA_ERRO, "MOSTRAR_STATUS_CLIENTE");
}
