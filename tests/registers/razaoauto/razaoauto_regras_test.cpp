// Rules the authorised entity and the condominium state for themselves, as
// one table over the two members: the document boxes' Enter, the postal
// code's complement kind and hand-back, the order combo, the class shown,
// the label kept by neither, the window's size, the contacts' opener and the
// lists a deletion in a sub-screen leaves as they were.
#include "registers/razaoauto/razaoauto_condominio_teste.h"
#include "support/ordem_tab.h"
#include "ui/kit.h"

#include <QTabWidget>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

class AutorizadosRegras : public Autorizados {};

// Enter in the document boxes that have no key rule of their own leaves the
// focus where it is (no move to the next box or to the address page).
TEST_P(AutorizadosRegras, EnterNosDocumentosSemRegraFicaNaCaixa) {
    struct Caso {
        std::function<TelaEntidade &()> abrir;
        QString incluir;
        QStringList caixas;
    };
    const QList<Caso> casos{
        {[]() -> TelaEntidade & { return abrir<SIS_FRMCADASTRO_RAZAOAUTO>(); }, u"IRS14-CADASTRAR RAZAO AUTORIZADO"_s,
         {u"MSKCPF"_s, u"TXTRG"_s, u"TXTIE"_s}},
        {[]() -> TelaEntidade & { return abrir<SIS_FRMCADASTRO_CONDOMINIO>(); }, u"IRS09-CADASTRAR CONDOMINIO"_s,
         {u"TXTIE"_s}},
    };
    for (const Caso &c : casos) {
        TelaEntidade &t = c.abrir();
        SCOPED_TRACE(t.perfil().classeTela.toStdString());
        escolherOperacao(t, c.incluir);
        for (const QString &nome : c.caixas) {
            SCOPED_TRACE(nome.toStdString());
            auto *w = t.findChild<QLineEdit *>(nome);
            ASSERT_TRUE(w);
            w->setEnabled(true);
            w->show();
            t.TABGERAL->setTab(0);
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Return);
            EXPECT_EQ(t.focusWidget(), w);
            EXPECT_EQ(t.TABGERAL->Tab(), 0);
        }
        fecharTelas();
    }
}

// A postal code without a complement kind of its own reads "S/COMPLEMENTO"
// with its complement box hidden and emptied; the kind's code of both
// members becomes that of "S/COMPLEMENTO".
TEST_P(AutorizadosRegras, CepSemComplementoTomaOCodigoDeSemComplemento) {
    struct Caso {
        std::function<TelaEntidade &()> abrir;
        QString incluir;
        const char *codigo;  // the kind's code after the postal code with no kind
    };
    // Both take the code of "S/COMPLEMENTO": the kind kept would have the
    // save ask for the complement in the box the display hid.
    const QList<Caso> casos{
        {[]() -> TelaEntidade & { return abrir<SIS_FRMCADASTRO_RAZAOAUTO>(); }, u"IRS14-CADASTRAR RAZAO AUTORIZADO"_s, "1"},
        {[]() -> TelaEntidade & { return abrir<SIS_FRMCADASTRO_CONDOMINIO>(); }, u"IRS09-CADASTRAR CONDOMINIO"_s, "1"},
    };
    for (const Caso &c : casos) {
        TelaEntidade &t = c.abrir();
        SCOPED_TRACE(t.perfil().classeTela.toStdString());
        escolherOperacao(t, c.incluir);
        BlocoEndereco *e = t.endPrincipal;
        cep(e, QStringLiteral("01310-100"));
        escolher(e->CMBCOMPLEMENTO, QStringLiteral("APTO"));
        ASSERT_EQ(e->LBLCCE, "2");
        e->TXTCOMPLEMENTO->setText(QStringLiteral("12"));
        cep(e, QStringLiteral("01001-000"));
        ASSERT_EQ(e->LBLIDcep, "9003");
        EXPECT_EQ(e->CMBCOMPLEMENTO->currentText(), "S/COMPLEMENTO");
        EXPECT_TRUE(e->TXTCOMPLEMENTO->isHidden());
        EXPECT_TRUE(e->TXTCOMPLEMENTO->text().isEmpty());
        EXPECT_EQ(e->LBLCCE, c.codigo);
        fecharTelas();
    }
}

// The authorised entity's display of a street code leads on to the number
// under the include, also when the code comes back from the postal-code
// screen; outside the include it only puts the number first. The
// condominium's display moves no focus.
TEST_P(AutorizadosRegras, CepDevolvidoLevaAoNumeroComoOEnter) {
    struct Caso {
        std::function<TelaEntidade &()> abrir;
        QString operacao;
        bool numero;  // the focus goes to the number
    };
    const QList<Caso> casos{
        {[]() -> TelaEntidade & { return abrir<SIS_FRMCADASTRO_RAZAOAUTO>(); }, u"IRS14-CADASTRAR RAZAO AUTORIZADO"_s, true},
        {[]() -> TelaEntidade & { return abrir<SIS_FRMCADASTRO_CONDOMINIO>(); }, u"IRS09-CADASTRAR CONDOMINIO"_s, false},
    };
    for (const Caso &c : casos) {
        TelaEntidade &t = c.abrir();
        SCOPED_TRACE(t.perfil().classeTela.toStdString());
        escolherOperacao(t, c.operacao);
        t.TABGERAL->setTab(1);
        t.BtSalvar->setFocus();
        // The condominium is served no code: its display of a code runs the
        // same step when Enter found it.
        const auto pedido = pedidoCep(t.perfil().chamadorCep);
        ASSERT_EQ(pedido.has_value(), c.numero);
        ReceptorCep *r = pedido ? Receptores<ReceptorCep>::buscar(pedido->receptor) : static_cast<ReceptorCep *>(&t);
        ASSERT_EQ(r, static_cast<ReceptorCep *>(&t));
        r->definirIdCep(EnderecoCep::Principal, QStringLiteral("9002"));
        r->MOSTRAR_CEP();
        EXPECT_EQ(t.endPrincipal->MSKCEP->Text(), "20040-002");
        EXPECT_EQ(t.focusWidget(), c.numero ? static_cast<QWidget *>(t.endPrincipal->TXTNUMERO) : t.BtSalvar);
        fecharTelas();
    }
}

// The order combo and the direct search's name-column combo of both members
// take a typed text, kept as typed: it picks no entry and joins no list.
TEST_P(AutorizadosRegras, OrdemEColunaDaPesquisaTomamOTextoDigitado) {
    const QList<std::pair<std::function<TelaEntidade &()>, QString>> casos{
        {[]() -> TelaEntidade & { return abrir<SIS_FRMCADASTRO_RAZAOAUTO>(); }, u"CRS14-CONSULTAR RAZAO AUTORIZADO"_s},
        {[]() -> TelaEntidade & { return abrir<SIS_FRMCADASTRO_CONDOMINIO>(); }, u"CRS09-CONSULTAR CONDOMINIO"_s},
    };
    for (const auto &[abrirTela, consultar] : casos) {
        TelaEntidade &t = abrirTela();
        SCOPED_TRACE(t.perfil().classeTela.toStdString());
        escolherOperacao(t, consultar);
        QComboBox *o = t.pesquisa->CMBORDENAR;
        ASSERT_EQ(o->currentText(), "NOME");
        QComboBox *por = t.pesquisa->CMBPESQUISARPOR;
        ASSERT_EQ(por->currentText(), "RAZAO SOCIAL");
        for (QComboBox *c : {o, por}) {
            SCOPED_TRACE(c->objectName().toStdString());
            const int itens = c->count();
            c->setCurrentIndex(-1);
            c->setFocus();
            // The first letter of an entry, which a pick-only list would take as that entry.
            QTest::keyClicks(c, QStringLiteral("F"));
            EXPECT_EQ(c->currentText(), "F");
            EXPECT_EQ(c->count(), itens);
        }
        fecharTelas();
    }
}

// The display ends in the class switch: a person shown has its CPF first in
// the tab order, a company its captions "CNPJ:" and "I.E:".
TEST_P(AutorizadosRegras, ExibicaoRefazAClasseDoAutorizado) {
    sql("INSERT INTO SIS_RS_RAZAOAUTO (IDcRS, IDtRS, cTauto, RAZAO_SOCIAL, FANTASIA, CLASSE, CPF, RG, SIT_REG) "
        "VALUES (1, 12, 1, 'JOSE PESSOA', 'JOSE P', 'F', '111.444.777-35', '123', 'E')");
    auto &t = abrir<SIS_FRMCADASTRO_RAZAOAUTO>();
    primeiroNaOrdem(t.TXTFANTASIA);
    mostrar(t, u"CRS14-CONSULTAR RAZAO AUTORIZADO"_s, QStringLiteral("JOSE P"));
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA FISICA");
    EXPECT_EQ(t.MSKCPF->Text(), "111.444.777-35");
    EXPECT_EQ(t.LBLMCPFCNPJ->text(), "CPF:");
    EXPECT_EQ(t.LBLMRGIE->text(), "R.G.:");
    EXPECT_TRUE(primeiroNaOrdemDaJanela(t.MSKCPF));
}

// A stored type code whose type row is gone shows neither a name nor a code,
// on both members: the code label takes the type table's code, as the name does.
TEST_P(AutorizadosRegras, TipoSemLinhaNaTabelaNaoMostraCodigo) {
    sql("INSERT INTO SIS_RS_RAZAOAUTO (IDcRS, IDtRS, cTauto, RAZAO_SOCIAL, FANTASIA, CLASSE, CNPJ, IE, SIT_REG) "
        "VALUES (1, 12, 1, 'EMPRESA A', 'EMP A', 'J', '11.222.333/0001-81', '123', 'E')");
    sql("INSERT INTO SIS_RS_RAZAOAUTO (IDcRS, IDtRS, cTauto, RAZAO_SOCIAL, FANTASIA, CLASSE, CPF, SIT_REG) "
        "VALUES (1, 12, 99, 'PESSOA B', 'PES B', 'F', '111.444.777-35', 'E')");
    sql("INSERT INTO SIS_RS_CONDOMINIO (IDcRS, IDtRS, cRSCOND, RAZAO_SOCIAL, FANTASIA, CNPJ, IE, SIT_REG) "
        "VALUES (1, 15, 1, 'EDIFICIO A', 'EMP A', '11.222.333/0001-81', '123', 'E')");
    sql("INSERT INTO SIS_RS_CONDOMINIO (IDcRS, IDtRS, cRSCOND, RAZAO_SOCIAL, FANTASIA, CNPJ, SIT_REG) "
        "VALUES (1, 15, 99, 'EDIFICIO B', 'PES B', '11.444.777/0001-61', 'E')");
    struct Caso {
        std::function<TelaEntidade &()> abrir;
        QString consultar, tabela, coluna;
        std::function<QString(TelaEntidade &)> codigo;
    };
    const QList<Caso> casos{
        {[]() -> TelaEntidade & { return abrir<SIS_FRMCADASTRO_RAZAOAUTO>(); }, u"CRS14-CONSULTAR RAZAO AUTORIZADO"_s,
         u"SIS_RS_RAZAOAUTO"_s, u"cTauto"_s,
         [](TelaEntidade &t) { return static_cast<SIS_FRMCADASTRO_RAZAOAUTO &>(t).LBLcTauto(); }},
        {[]() -> TelaEntidade & { return abrir<SIS_FRMCADASTRO_CONDOMINIO>(); }, u"CRS09-CONSULTAR CONDOMINIO"_s,
         u"SIS_RS_CONDOMINIO"_s, u"cRSCOND"_s,
         [](TelaEntidade &t) { return static_cast<SIS_FRMCADASTRO_CONDOMINIO &>(t).LBLcRSCOND(); }},
    };
    for (const Caso &c : casos) {
        TelaEntidade &t = c.abrir();
        SCOPED_TRACE(t.perfil().classeTela.toStdString());
        mostrar(t, c.consultar, QStringLiteral("EMP A"));
        EXPECT_FALSE(t.CMBCADASTRO->currentText().isEmpty());
        EXPECT_EQ(c.codigo(t), "1");
        mostrar(t, c.consultar, QStringLiteral("PES B"));
        EXPECT_EQ(t.CMBCADASTRO->currentText(), "");
        EXPECT_EQ(c.codigo(t), "");
        // The stored code stays as it was.
        EXPECT_EQ(valor(QStringLiteral("SELECT %1 FROM %2 WHERE FANTASIA = 'PES B'").arg(c.coluna, c.tabela)).toInt(), 99);
        fecharTelas();
    }
}

// A fax or phone another row carries, a deleted one too, is told when the
// box is left and stops nothing; under "ALTERAR" the record's own number is
// not told. An e-mail that is no address is emptied silently.
TEST_P(AutorizadosRegras, FoneEFaxRepetidosSoAvisam) {
    sql("INSERT INTO SIS_RS_RAZAOAUTO (IDcRS, IDtRS, cTauto, RAZAO_SOCIAL, FANTASIA, CLASSE, CPF, TELEFONE, FAX, SIT_REG) "
        "VALUES (1, 12, 1, 'APAGADA', 'APAG', 'F', '111.444.777-35', '3333-0001', '3333-0002', 'X')");
    auto &t = abrir<SIS_FRMCADASTRO_RAZAOAUTO>();
    escolherOperacao(t, u"IRS14-CADASTRAR RAZAO AUTORIZADO"_s);
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    t.findChild<QTabWidget *>(u"TABGERAL"_s)->setCurrentIndex(2);
    const struct {
        MaskEdBox *caixa;
        const char *numero, *mensagem;
    } casos[] = {{t.MSKFAX, "3333-0002", "O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRO RAZAOAUTO"},
                 {t.MSKTELEFONE, "3333-0001", "O NUMERO DO TELEFONE INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem);
        c.caixa->setFocus();
        c.caixa->setMaskText(QString::fromLatin1(c.numero));
        dlg->limpar();
        t.TXTEMAIL->setFocus();
        EXPECT_EQ(dlg->textos(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(c.caixa->Text(), QString::fromLatin1(c.numero));
        EXPECT_EQ(t.focusWidget(), t.TXTEMAIL);
        // An empty box asks nothing.
        c.caixa->setFocus();
        c.caixa->setMaskText(c.caixa->textoVazio());
        dlg->limpar();
        t.TXTEMAIL->setFocus();
        EXPECT_TRUE(dlg->textos().isEmpty());
    }
    // An e-mail that is no address is emptied without a word.
    for (const auto &[email, fica] : {std::pair{"a@b.c", false}, {"abc.com.br", false}, {"a@@b.com.br", false},
                                      {"0000", false}, {"joao@firma.com.br", true}}) {
        t.TXTEMAIL->setFocus();
        t.TXTEMAIL->setText(QString::fromLatin1(email));
        dlg->limpar();
        t.TXTSITE->setFocus();
        EXPECT_EQ(t.TXTEMAIL->text(), fica ? QString::fromLatin1(email) : QString()) << email;
        EXPECT_TRUE(dlg->textos().isEmpty()) << email;
    }
    // The record's own numbers under "ALTERAR".
    t.LBLCRS = valor(u"SELECT CRS FROM SIS_RS_RAZAOAUTO WHERE RAZAO_SOCIAL = 'APAGADA'"_s).toString();
    t.LBLPROCESSO = QStringLiteral("ALTERAR");
    for (const auto &c : casos) {
        c.caixa->setFocus();
        c.caixa->setMaskText(QString::fromLatin1(c.numero));
        dlg->limpar();
        t.TXTEMAIL->setFocus();
        EXPECT_TRUE(dlg->textos().isEmpty()) << c.mensagem;
    }
}

// No save writes a head-office key: the type chosen again during an
// alteration leaves CMZ as stored.
TEST_P(AutorizadosRegras, AlteracaoNaoGravaMatriz) {
    {
        SCOPED_TRACE("razaoauto");
        auto &t = abrir<SIS_FRMCADASTRO_RAZAOAUTO>();
        const qint64 crs = incluirAutorizado(t, QStringLiteral("EMPRESA ALFA"), CNPJ_A);
        ASSERT_GT(crs, 0);
        EXPECT_TRUE(valor(u"SELECT CMZ FROM SIS_RS_RAZAOAUTO WHERE CRS = ?"_s, {crs}).isNull());
        mostrar(t, u"ERS14-MANUTENÇÃO RAZAO AUTORIZADO"_s, QStringLiteral("EMPRESA AL"));
        t.BTALTERAR->click();
        escolher(t.CMBCADASTRO, QStringLiteral("AUTORIZADO A COMPRAR"));
        escolher(t.CMBCLASSE, QStringLiteral("PESSOA JURIDICA"));
        dlg->limpar();
        t.BtSalvar->click();
        ASSERT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_TRUE(valor(u"SELECT CMZ FROM SIS_RS_RAZAOAUTO WHERE CRS = ?"_s, {crs}).isNull());
        EXPECT_EQ(valor(u"SELECT CLASSE FROM SIS_RS_RAZAOAUTO WHERE CRS = ?"_s, {crs}).toString(), "J");
    }
    {
        // The condominium's alteration writes the type chosen again, and a
        // head-office key another program stored stays.
        SCOPED_TRACE("condominio");
        auto &t = abrir<SIS_FRMCADASTRO_CONDOMINIO>();
        const qint64 crs = incluirCondominio(t, QStringLiteral("EDIFICIO MATRIZ"), CNPJ_B, QStringLiteral("3131-0001"));
        ASSERT_GT(crs, 0) << dlg->textos().join(u'|').toStdString();
        sql("UPDATE SIS_RS_CONDOMINIO SET CMZ = 77 WHERE CRS = ?", {crs});
        mostrar(t, u"ERS09-MANUTENÇÃO CONDOMINIO"_s, QStringLiteral("EDIFICIO M"));
        t.BTALTERAR->click();
        escolher(t.CMBTIPOCONDOMINIO, QStringLiteral("COMERCIAL"));
        dlg->limpar();
        t.BtSalvar->click();
        ASSERT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_EQ(valor(u"SELECT cRSCOND FROM SIS_RS_CONDOMINIO WHERE CRS = ?"_s, {crs}).toInt(), 2);
        EXPECT_EQ(valor(u"SELECT CMZ FROM SIS_RS_CONDOMINIO WHERE CRS = ?"_s, {crs}).toInt(), 77);
    }
}

// Neither member keeps a label: its box is not on the data page, and a save
// writes no ETIQUETA (the direct search still offers the column).
TEST_P(AutorizadosRegras, SemEtiquetaNaTelaNemNaGravacao) {
    struct Caso {
        std::function<TelaEntidade &()> abrir;
        QString incluir;
        std::function<qint64(TelaEntidade &)> gravar;
    };
    const QList<Caso> casos{
        {[]() -> TelaEntidade & { return abrir<SIS_FRMCADASTRO_RAZAOAUTO>(); }, u"IRS14-CADASTRAR RAZAO AUTORIZADO"_s,
         [this](TelaEntidade &t) {
             return incluirAutorizado(static_cast<SIS_FRMCADASTRO_RAZAOAUTO &>(t), QStringLiteral("SEM ETIQUETA"), CNPJ_A);
         }},
        {[]() -> TelaEntidade & { return abrir<SIS_FRMCADASTRO_CONDOMINIO>(); }, u"IRS09-CADASTRAR CONDOMINIO"_s,
         [this](TelaEntidade &t) {
             return incluirCondominio(static_cast<SIS_FRMCADASTRO_CONDOMINIO &>(t), QStringLiteral("SEM ETIQUETA"), CNPJ_A,
                                      QStringLiteral("3333-4444"));
         }},
    };
    for (const Caso &c : casos) {
        TelaEntidade &t = c.abrir();
        SCOPED_TRACE(t.perfil().classeTela.toStdString());
        escolherOperacao(t, c.incluir);
        EXPECT_FALSE(t.TXTETIQUETA->isVisibleTo(&t));
        for (QLabel *l : t.FRACLIENTE->findChildren<QLabel *>())
            if (l->text().startsWith(QStringLiteral("ETIQUETA"))) EXPECT_FALSE(l->isVisibleTo(&t));
        t.BTCancel->click();
        t.TXTETIQUETA->setText(QStringLiteral("ETQ"));
        const qint64 crs = c.gravar(t);
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(coluna(t, "ETIQUETA", crs).isNull());
        escolherOperacao(t, t.perfil().operacoes.textoConsultar);
        QStringList colunas;
        for (int i = 0; i < t.pesquisa->CMBPESQUISARPOR->count(); ++i) colunas << t.pesquisa->CMBPESQUISARPOR->itemText(i);
        EXPECT_EQ(colunas, (QStringList{"RAZAO SOCIAL", "FANTASIA", "ETIQUETA"}));
        fecharTelas();
    }
}
// The window keeps its 12000 by 9000 twips (800 by 600 pixels) height in
// every mode and on every page, the record's lists included: the reference
// point and the dates stand in the data frame. The condominium keeps its
// width too.
TEST_P(AutorizadosRegras, JanelaGuardaOTamanhoEmCadaModo) {
    auto conferir = [](QWidget &w, bool largura, const char *onde) {
        SCOPED_TRACE(onde);
        w.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(w.frameGeometry().height(), kit::px(9000));
        if (largura) EXPECT_EQ(w.frameGeometry().width(), kit::px(12000));
    };
    {
        auto &t = abrir<SIS_FRMCADASTRO_RAZAOAUTO>();
        ASSERT_GT(incluirAutorizado(t, QStringLiteral("NORTE LTDA"), CNPJ_A), 0);
        mostrar(t, u"ERS14-MANUTENÇÃO RAZAO AUTORIZADO"_s, QStringLiteral("NORTE LTDA"));
        for (int i = 0; i < 3; ++i) {
            t.TABGERAL->setTab(i);
            conferir(t, false, "SEL");
        }
        t.BTALTERAR->click();
        t.TABGERAL->setTab(2);
        conferir(t, false, "ALTERAR");
        fecharTelas();
    }
    auto &c = abrir<SIS_FRMCADASTRO_CONDOMINIO>();
    ASSERT_GT(incluirCondominio(c, QStringLiteral("COND LTDA"), CNPJ_A, QStringLiteral("3333-4444")), 0);
    escolherOperacao(c, u"CRS09-CONSULTAR CONDOMINIO"_s);
    conferir(c, true, "CONSULTAR");
    c.BTCancel->click();
    mostrar(c, u"ERS09-MANUTENÇÃO CONDOMINIO"_s, QStringLiteral("COND LTDA"));
    c.BTALTERAR->click();
    for (int i = 0; i < 4; ++i) {
        c.TABGERAL->setTab(i);
        conferir(c, true, "ALTERAR");
    }
}

// The contacts button hands the contact register the caller's name, type and
// key, and writes no saved mode.
TEST_P(AutorizadosRegras, ContatosAbertosSemModoSalvo) {
    struct Caso {
        std::function<TelaEntidade &()> abrir;
        std::function<qint64(TelaEntidade &)> incluir;
        QString manter;
    };
    const QList<Caso> casos{
        {[]() -> TelaEntidade & { return abrir<SIS_FRMCADASTRO_RAZAOAUTO>(); },
         [this](TelaEntidade &t) {
             return incluirAutorizado(static_cast<SIS_FRMCADASTRO_RAZAOAUTO &>(t), QStringLiteral("CONTATO LTDA"), CNPJ_A);
         },
         u"ERS14-MANUTENÇÃO RAZAO AUTORIZADO"_s},
        {[]() -> TelaEntidade & { return abrir<SIS_FRMCADASTRO_CONDOMINIO>(); },
         [this](TelaEntidade &t) {
             return incluirCondominio(static_cast<SIS_FRMCADASTRO_CONDOMINIO &>(t), QStringLiteral("CONTATO LTDA"), CNPJ_A,
                                      QStringLiteral("3333-4444"));
         },
         u"ERS09-MANUTENÇÃO CONDOMINIO"_s},
    };
    for (const Caso &c : casos) {
        TelaEntidade &t = c.abrir();
        SCOPED_TRACE(t.perfil().classeTela.toStdString());
        ASSERT_GT(c.incluir(t), 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        mostrar(t, c.manter, QStringLiteral("CONTATO LT"));
        t.BTALTERAR->click();
        MODO_TELA_SALVO = QStringLiteral("ANTES");
        QString chamadora;
        aoAbrir<SIS_FRMCADASTRO_CONTATO>(*dlg, "SIS_FRMCADASTRO_CONTATO", [&](SIS_FRMCADASTRO_CONTATO &k) {
            chamadora = k.LBLOUTROFORM;
            k.descarregar();
        });
        t.listas->BTCONTATO->click();
        descarregarPendentes();
        EXPECT_EQ(chamadora, t.perfil().nomeTela);
        EXPECT_EQ(TELA_CHAMADORA, t.perfil().nomeTela);
        EXPECT_EQ(MODO_TELA_SALVO, "ANTES");
        fecharTelas();
    }
}

// A phone or channel deleted in its sub-screen, or a contact deleted in the
// contact register, calls neither member back: its list keeps the row until
// the next load.
TEST_P(AutorizadosRegras, ExclusaoNasSubtelasNaoRecarregaAsListas) {
    struct Caso {
        std::function<TelaEntidade &()> abrir;
        std::function<qint64(TelaEntidade &)> incluir;
        QString manter, tipo;
    };
    const QList<Caso> casos{
        {[]() -> TelaEntidade & { return abrir<SIS_FRMCADASTRO_RAZAOAUTO>(); },
         [this](TelaEntidade &t) {
             return incluirAutorizado(static_cast<SIS_FRMCADASTRO_RAZAOAUTO &>(t), QStringLiteral("LISTAS LTDA"), CNPJ_A);
         },
         u"ERS14-MANUTENÇÃO RAZAO AUTORIZADO"_s, QStringLiteral("12")},
        {[]() -> TelaEntidade & { return abrir<SIS_FRMCADASTRO_CONDOMINIO>(); },
         [this](TelaEntidade &t) {
             return incluirCondominio(static_cast<SIS_FRMCADASTRO_CONDOMINIO &>(t), QStringLiteral("LISTAS LTDA"), CNPJ_A,
                                      QStringLiteral("3333-4444"));
         },
         u"ERS09-MANUTENÇÃO CONDOMINIO"_s, QStringLiteral("15")},
    };
    for (const Caso &c : casos) {
        TelaEntidade &t = c.abrir();
        SCOPED_TRACE(t.perfil().classeTela.toStdString());
        const qint64 crs = c.incluir(t);
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        sql("INSERT INTO SIS_RS_IDFONE (CRS, IDtRS, FONE, SIT_REG) VALUES (?, ?, '3232-0000', 'E')", {crs, c.tipo});
        sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('ANA', ?, ?, 'E')", {crs, c.tipo});
        sql("INSERT INTO SIS_RS_IDCOM (CRS, IDtRS, COMUNICACAO, SIT_REG) VALUES (?, ?, 'ANA@ALFA.COM', 'E')", {crs, c.tipo});
        mostrar(t, c.manter, QStringLiteral("LISTAS LTD"));
        t.BTALTERAR->click();
        ASSERT_EQ(t.listas->GRIDFONE->Rows(), 2);
        ASSERT_EQ(t.listas->GRIDCONTATO->Rows(), 2);
        ASSERT_EQ(t.listas->GRIDCOM->Rows(), 2);
        aoAbrir<SIS_SUBFRMCADASTRO_IDFONE>(*dlg, "SIS_SUBFRMCADASTRO_IDFONE", [&](SIS_SUBFRMCADASTRO_IDFONE &f) {
            ASSERT_EQ(f.GRID->Rows(), 2);
            f.GRID->setRow(1);
            f.GRIDFONE_Click();
            dlg->responder(Resposta::Sim);
            f.BtExcluir_Click();
            f.BTSAIR_Click();
        });
        t.listas->BTTELEFONE->click();
        descarregarPendentes();
        EXPECT_EQ(contar("SIS_RS_IDFONE", "CRS = ? AND IDtRS = ? AND SIT_REG = 'X'", {crs, c.tipo}), 1);
        EXPECT_EQ(t.listas->GRIDFONE->Rows(), 2);
        aoAbrir<SIS_SUBFRMCADASTRO_IDCOM>(*dlg, "SIS_SUBFRMCADASTRO_IDCOM", [&](SIS_SUBFRMCADASTRO_IDCOM &m) {
            ASSERT_EQ(m.GRID->Rows(), 2);
            m.GRID->setRow(1);
            m.GRIDCOM_Click();
            dlg->responder(Resposta::Sim);
            m.BtExcluir_Click();
            m.BTSAIR_Click();
        });
        t.listas->BTCOMUNICACAO->click();
        descarregarPendentes();
        EXPECT_EQ(contar("SIS_RS_IDCOM", "CRS = ? AND IDtRS = ? AND SIT_REG = 'X'", {crs, c.tipo}), 1);
        EXPECT_EQ(t.listas->GRIDCOM->Rows(), 2);
        const QString ctato =
            valor("SELECT CTATO FROM SIS_RS_CONTATO WHERE CRS = ? AND IDtRS = ?", {crs, c.tipo}).toString();
        aoAbrir<SIS_FRMCADASTRO_CONTATO>(*dlg, "SIS_FRMCADASTRO_CONTATO", [&](SIS_FRMCADASTRO_CONTATO &k) {
            k.LBLCODCTATO = ctato;
            dlg->responder(Resposta::Sim);
            k.BtExcluir_Click();
            k.descarregar();
        });
        t.listas->BTCONTATO->click();
        descarregarPendentes();
        EXPECT_EQ(contar("SIS_RS_CONTATO", "CRS = ? AND IDtRS = ? AND SIT_REG = 'X'", {crs, c.tipo}), 1);
        EXPECT_EQ(t.listas->GRIDCONTATO->Rows(), 2);
        fecharTelas();
    }
}

KORV_NOS_DOIS_MOTORES(AutorizadosRegras);

}  // namespace

