// The warehouse's own rules where they differ from the register family:
// the keys of its data and address boxes, the refused delete, the
// complement kind's pick and the search.
#include "registers/contador/contador_armazem_teste.h"

#include <QStackedWidget>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

class ArmazemRegras : public ContabilidadeArmazem {
protected:
    // An include with the plain kind and the class picked; with no class,
    // the include as it opens: no kind, the company class it presets.
    TelaEntidade &incluindo(const QString &classe) {
        const Membro &m = membros().at(1);
        TelaEntidade &t = m.abrir();
        escolherOperacao(t, m.incluir);
        if (classe.isEmpty()) return t;
        escolher(t.CMBCADASTRO, QStringLiteral("RAZAO"));
        escolher(t.CMBCLASSE, classe);
        return t;
    }
    // Brings the pages that hold the box forward and gives it the focus.
    static void focar(TelaEntidade &t, QWidget *w) {
        for (QWidget *p = w; p && p != &t; p = p->parentWidget())
            if (auto *pilha = qobject_cast<QStackedWidget *>(p->parentWidget())) pilha->setCurrentWidget(p);
        w->setFocus();
    }
};

// What "1A,.2" typed into each box keeps, and where Enter leaves the focus
// (null: on the box itself). Boxes without a key rule of their own take
// every key and do nothing on Enter.
TEST_P(ArmazemRegras, TeclasDasCaixasDeDadosEDoEndereco) {
    struct Caso {
        const char *classe;
        QLineEdit *(*caixa)(TelaEntidade &);
        const char *guarda;
        QWidget *(*enter)(TelaEntidade &);
    };
    const Caso casos[] = {
        {"PESSOA JURIDICA", [](TelaEntidade &t) { return t.TXTNOMECLIENTE; }, "1A,2",
         [](TelaEntidade &t) -> QWidget * { return t.TXTFANTASIA; }},
        {"PESSOA JURIDICA", [](TelaEntidade &t) { return t.TXTFANTASIA; }, "1A2",
         [](TelaEntidade &t) -> QWidget * { return t.TXTETIQUETA; }},
        {"PESSOA JURIDICA", [](TelaEntidade &t) { return t.TXTETIQUETA; }, "1A,2",
         [](TelaEntidade &t) -> QWidget * { return t.CMBCLASSE; }},
        {"PESSOA JURIDICA", [](TelaEntidade &t) { return t.TXTIE; }, "1A,.2", nullptr},
        {"PESSOA JURIDICA", [](TelaEntidade &t) { return t.endPrincipal->TXTNUMERO; }, "1A,.2", nullptr},
        {"PESSOA JURIDICA", [](TelaEntidade &t) { return t.endPrincipal->TXTCOMPLEMENTO; }, "1A,.2", nullptr},
        {"PESSOA JURIDICA", [](TelaEntidade &t) { return t.TXTEMAIL; }, "1A.2", nullptr},
        {"PESSOA FISICA", [](TelaEntidade &t) { return t.TXTRG; }, "1A,.2", nullptr},
        {"PESSOA FISICA", [](TelaEntidade &t) -> QLineEdit * { return t.MSKCPF; }, nullptr, nullptr},
    };
    for (const Caso &c : casos) {
        TelaEntidade &t = incluindo(QString::fromLatin1(c.classe));
        cepPrincipal(t);
        escolher(t.endPrincipal->CMBCOMPLEMENTO, QStringLiteral("SALA"));
        QLineEdit *w = c.caixa(t);
        SCOPED_TRACE(w->objectName().toStdString());
        focar(t, w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(w->isEnabled());
        if (c.guarda) {
            w->clear();
            QTest::keyClicks(w, QStringLiteral("1A,.2"));
            EXPECT_EQ(w->text(), QString::fromLatin1(c.guarda));
        }
        // The e-mail's Enter leads on to the next field (its own target is no tab of the screen).
        if (w == t.TXTEMAIL) continue;
        focar(t, w);
        const int aba = t.TABGERAL->Tab();
        QTest::keyClick(w, Qt::Key_Return);
        if (c.enter) {
            EXPECT_EQ(t.focusWidget(), c.enter(t));
        } else {
            EXPECT_EQ(t.focusWidget(), w);
            EXPECT_EQ(t.TABGERAL->Tab(), aba);
        }
        t.BTCancel->click();
    }
}

// The IE indicator is only picked: the pick stores its code and leaves the
// focus on the list.
TEST_P(ArmazemRegras, IndicadorEscolhidoGuardaOCodigoEFicaNaLista) {
    TelaEntidade &t = incluindo(QStringLiteral("PESSOA JURIDICA"));
    focar(t, t.CMBINDICADORIE);
    QTest::keyClicks(t.CMBINDICADORIE, QStringLiteral("9"));
    EXPECT_EQ(t.CMBINDICADORIE->currentText(), "");
    EXPECT_EQ(t.LBLCODIDIE, "");
    for (const auto &[item, codigo] : {std::pair{"1-CONTRIBUINTE DO ICMS", "1"}, {"2-CONTRIBUINTE ISENTO DO ICMS", "2"},
                                       {"9-NÃO CONTRIBUINTE - PODE OU NAO TER IE", "9"}}) {
        SCOPED_TRACE(item);
        focar(t, t.CMBINDICADORIE);
        escolher(t.CMBINDICADORIE, QString::fromUtf8(item));
        EXPECT_EQ(t.LBLCODIDIE, QString::fromLatin1(codigo));
        EXPECT_EQ(t.focusWidget(), t.CMBINDICADORIE);
    }
}

// No to the delete question leaves the row active, the record on show and
// the mode word "EXCLUIR"; Yes then deletes it.
TEST_P(ArmazemRegras, NaoAExclusaoDeixaOModoExcluir) {
    const Membro &m = membros().at(1);
    TelaEntidade &t = incluindo(QStringLiteral("PESSOA JURIDICA"));
    preencherArmazem(t, QStringLiteral("DEPOSITO NORTE"), CNPJ_A);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    mostrar(t, m.manutencao, QStringLiteral("NORTE"));
    excluirRecusado(t, crs);
    EXPECT_EQ(t.LBLPROCESSO, "EXCLUIR");
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "DEPOSITO NORTE");
    EXPECT_TRUE(t.BTALTERAR->isVisible());
    EXPECT_TRUE(t.BtExcluir->isVisible());
    excluirConfirmado(t, crs);
}

// Picking a complement kind shows or hides the complement box and keeps what
// was typed in it; a postal code without a large-user row empties it.
TEST_P(ArmazemRegras, EscolhaDoComplementoGuardaOTexto) {
    TelaEntidade &t = incluindo(QStringLiteral("PESSOA JURIDICA"));
    cepPrincipal(t);
    BlocoEndereco &e = *t.endPrincipal;
    escolher(e.CMBCOMPLEMENTO, QStringLiteral("SALA"));
    EXPECT_FALSE(e.TXTCOMPLEMENTO->isHidden());
    EXPECT_EQ(e.LBLCCE, "3");
    e.TXTCOMPLEMENTO->setText(QStringLiteral("12"));
    escolher(e.CMBCOMPLEMENTO, QStringLiteral("S/COMPLEMENTO"));
    EXPECT_TRUE(e.TXTCOMPLEMENTO->isHidden());
    EXPECT_EQ(e.TXTCOMPLEMENTO->text(), "12");
    EXPECT_EQ(e.LBLCCE, "1");
    escolher(e.CMBCOMPLEMENTO, QStringLiteral("APTO"));
    EXPECT_FALSE(e.TXTCOMPLEMENTO->isHidden());
    EXPECT_EQ(e.TXTCOMPLEMENTO->text(), "12");
    EXPECT_EQ(e.LBLCCE, "2");
    // The address frame's captions are its seven: none over the complement.
    QStringList legendas;
    for (QLabel *l : e.FRA_CAD->findChildren<QLabel *>())
        if (!l->isHidden() && !l->text().isEmpty() && l->objectName().isEmpty()) legendas << l->text();
    EXPECT_EQ(legendas, (QStringList{u"PAIS"_s, u"ESTADO"_s, u"CIDADE"_s, u"BAIRRO"_s, u"REGIAO"_s, u"ENDREÇO"_s, u"NUMERO .:"_s}));
    // The postal code shown again: no large-user row, no complement.
    QTest::keyClick(e.MSKCEP, Qt::Key_Return);
    EXPECT_EQ(e.CMBCOMPLEMENTO->currentText(), "S/COMPLEMENTO");
    EXPECT_TRUE(e.TXTCOMPLEMENTO->isHidden());
    EXPECT_EQ(e.TXTCOMPLEMENTO->text(), "");
}

// The direct search's field is picked without offering the search button;
// a warehouse saved without a phone is listed with the phone as stored.
TEST_P(ArmazemRegras, PesquisaCampoDiretoEFoneComoGuardado) {
    const Membro &m = membros().at(1);
    TelaEntidade &t = incluindo(QStringLiteral("PESSOA JURIDICA"));
    preencherArmazem(t, QStringLiteral("DEPOSITO LESTE"), CNPJ_A);
    t.MSKTELEFONE->setMaskText(t.MSKTELEFONE->textoVazio());
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna(t, "TELEFONE", crs).toString(), "____-____");

    escolherOperacao(t, m.consultar);
    EXPECT_FALSE(t.BTPESQUISAR->isVisible());
    escolher(t.pesquisa->CMBPESQUISARPOR, QStringLiteral("FANTASIA"));
    EXPECT_FALSE(t.BTPESQUISAR->isVisible());
    t.pesquisa->TXTPESQUISA->setText(QStringLiteral("DEPOSITO"));
    QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), QString::number(crs));
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), "____-____");
    EXPECT_FALSE(t.BTPESQUISAR->isVisible());
}

// The checks of the save, in their order, each over an otherwise complete
// warehouse: the first that fails shows its message in its box (titled,
// plain, or none where the validator refused) with its page and field in
// front, and nothing is written.
TEST_P(ArmazemRegras, CadaVerificacaoDaGravacao) {
    enum Caixa { Titulada, Simples, Nenhuma };
    struct Caso {
        const char *nome, *classe;
        void (*mudar)(TelaEntidade &);
        const char *mensagem;
        Caixa caixa;
        int aba;  // -1: the check names no page (the field's own comes forward with it)
        QWidget *(*foco)(TelaEntidade &);
    };
    const Caso casos[] = {
        // The include presets no kind: a company filled in without one is refused.
        {"tipo nao escolhido", "", [](TelaEntidade &) {},
         "É OBRIGARIO INFORMAR O TIPO DE CADASTRO !", Titulada, 0, [](TelaEntidade &t) -> QWidget * { return t.CMBCADASTRO; }},
        {"codigo do tipo vazio", "PESSOA JURIDICA", [](TelaEntidade &t) { t.LBLIDcRS.clear(); },
         "É OBRIGARIO INFORMAR O TIPO DE CADASTRO !", Titulada, 0, [](TelaEntidade &t) -> QWidget * { return t.CMBCADASTRO; }},
        {"tipo de razao vazio", "PESSOA JURIDICA", [](TelaEntidade &t) { t.LBLIDtRS.clear(); },
         "É OBRIGARIO INFORMAR O TIPO DE RAZÃO !", Titulada, 0, [](TelaEntidade &t) -> QWidget * { return t.CMBCADASTRO; }},
        {"nome e etiqueta vazios", "PESSOA JURIDICA",
         [](TelaEntidade &t) {
             t.TXTNOMECLIENTE->clear();
             t.TXTETIQUETA->clear();
         },
         "É Obrigatório Informar o Nome do ARMAZEM !", Titulada, 0, [](TelaEntidade &t) -> QWidget * { return t.TXTNOMECLIENTE; }},
        {"fantasia vazia", "PESSOA JURIDICA", [](TelaEntidade &t) { t.TXTFANTASIA->clear(); },
         "É Obrigatório Informar o Nome do FANTASIA !", Titulada, 0, [](TelaEntidade &t) -> QWidget * { return t.TXTFANTASIA; }},
        {"etiqueta vazia", "PESSOA JURIDICA", [](TelaEntidade &t) { t.TXTETIQUETA->clear(); },
         "É Obrigatório Informar A ETIQUETA DO ARMAZEM !", Titulada, 0, [](TelaEntidade &t) -> QWidget * { return t.TXTETIQUETA; }},
        {"classe vazia", "PESSOA JURIDICA", [](TelaEntidade &t) { t.CMBCLASSE->setCurrentIndex(-1); },
         "FAVOR INFORMAR A CLASSE DO ARMAZEM !", Simples, 0, [](TelaEntidade &t) -> QWidget * { return t.CMBCLASSE; }},
        {"cnpj vazio", "PESSOA JURIDICA", [](TelaEntidade &t) { t.MSKCNPJ->setMaskText(t.MSKCNPJ->textoVazio()); },
         "POR FAVOR INFORMAR O CNPJ", Simples, 0, [](TelaEntidade &t) -> QWidget * { return t.MSKCNPJ; }},
        {"cnpj invalido", "PESSOA JURIDICA", [](TelaEntidade &t) { t.MSKCNPJ->setMaskText(QStringLiteral("11.222.333/0001-80")); },
         nullptr, Nenhuma, 0, [](TelaEntidade &t) -> QWidget * { return t.MSKCNPJ; }},
        {"ie vazia", "PESSOA JURIDICA", [](TelaEntidade &t) { t.TXTIE->clear(); },
         "POR FAVOR INFORMAR O NUMERO DA INSCRIÇÃO ESTADUAL", Simples, 0, [](TelaEntidade &t) -> QWidget * { return t.TXTIE; }},
        {"cpf vazio", "PESSOA FISICA", [](TelaEntidade &t) { t.MSKCPF->setMaskText(t.MSKCPF->textoVazio()); },
         "POR FAVOR INFORMAR O CPF", Simples, 0, [](TelaEntidade &t) -> QWidget * { return t.MSKCPF; }},
        {"cpf invalido", "PESSOA FISICA", [](TelaEntidade &t) { t.MSKCPF->setMaskText(QStringLiteral("111.444.777-00")); },
         nullptr, Nenhuma, 0, [](TelaEntidade &t) -> QWidget * { return t.MSKCPF; }},
        {"rg vazio", "PESSOA FISICA", [](TelaEntidade &t) { t.TXTRG->clear(); },
         "POR FAVOR INFORMAR O NUMERO DO RG", Simples, 0, [](TelaEntidade &t) -> QWidget * { return t.TXTRG; }},
        {"indicador vazio", "PESSOA JURIDICA", [](TelaEntidade &t) { t.LBLCODIDIE.clear(); },
         "POR FAVOR INFORMAR O INDICADOR DE IE", Simples, -1, [](TelaEntidade &t) -> QWidget * { return t.CMBINDICADORIE; }},
        {"cep vazio", "PESSOA JURIDICA", [](TelaEntidade &t) { t.endPrincipal->LBLIDcep.clear(); },
         "É OBRIGATORIO INFORMAR O CEP DO ARMAZEM !", Titulada, -1,
         [](TelaEntidade &t) -> QWidget * { return t.endPrincipal->MSKCEP; }},
        {"numero vazio", "PESSOA JURIDICA", [](TelaEntidade &t) { t.endPrincipal->TXTNUMERO->clear(); },
         "É Obrigatório Informar O NUMERO DO ENDEREÇO DO ARMAZEM !", Titulada, -1,
         [](TelaEntidade &t) -> QWidget * { return t.endPrincipal->TXTNUMERO; }},
        {"tipo de complemento vazio", "PESSOA JURIDICA", [](TelaEntidade &t) { t.endPrincipal->CMBCOMPLEMENTO->setCurrentIndex(-1); },
         "É Obrigatório Informar O TIPO DE COMPLEMENTO DO ENDEREÇO !", Titulada, 1,
         [](TelaEntidade &t) -> QWidget * { return t.endPrincipal->CMBCOMPLEMENTO; }},
        {"complemento vazio", "PESSOA JURIDICA",
         [](TelaEntidade &t) {
             escolher(t.endPrincipal->CMBCOMPLEMENTO, QStringLiteral("SALA"));
             t.endPrincipal->TXTCOMPLEMENTO->clear();
         },
         "É OBRIGATORIO INFORMAR O COMPLEMENTO DO SALA!!!!", Titulada, 1,
         [](TelaEntidade &t) -> QWidget * { return t.endPrincipal->TXTCOMPLEMENTO; }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TelaEntidade &t = incluindo(QString::fromLatin1(c.classe));
        EXPECT_EQ(t.CMBCLASSE->currentText(), *c.classe ? QString::fromLatin1(c.classe) : u"PESSOA JURIDICA"_s);
        if (t.CMBCLASSE->currentText() == QLatin1String("PESSOA FISICA")) {
            t.TXTNOMECLIENTE->setText(QStringLiteral("JOSE GUARDA"));
            t.TXTFANTASIA->setText(QStringLiteral("JOSE"));
            t.TXTETIQUETA->setText(QStringLiteral("JOSE"));
            t.MSKCPF->setMaskText(CPF_B);
            t.TXTRG->setText(QStringLiteral("998877"));
            cepPrincipal(t);
        } else {
            preencherArmazem(t, QStringLiteral("DEPOSITO CENTRAL"), CNPJ_A);
        }
        c.mudar(t);
        const int antes = valor("SELECT COUNT(*) FROM SIS_RS_ARMAZEM").toInt();
        dlg->limpar();
        t.BtSalvar->click();
        EXPECT_EQ(FLAG_CONSISTE, "VER");
        EXPECT_EQ(valor("SELECT COUNT(*) FROM SIS_RS_ARMAZEM").toInt(), antes);
        EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
        QList<Mensagem> msgs;
        for (const auto &r : dlg->registros)
            if (r.tipo == QLatin1String("msg")) msgs << r.mensagem;
        if (c.caixa == Nenhuma) {
            EXPECT_TRUE(msgs.isEmpty()) << msgs.value(0).texto.toStdString();
        } else {
            ASSERT_EQ(msgs.size(), 1);
            EXPECT_EQ(msgs[0].texto, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(msgs[0].icone, c.caixa == Titulada ? Icone::Informacao : Icone::Nenhum);
            EXPECT_EQ(msgs[0].titulo,
                      c.caixa == Titulada ? u"ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO"_s : QString());
        }
        if (c.aba >= 0) EXPECT_EQ(t.TABGERAL->Tab(), c.aba);
        QWidget *f = t.focusWidget();
        EXPECT_TRUE(f == c.foco(t) || c.foco(t)->isAncestorOf(f)) << (f ? f->objectName().toStdString() : "nenhum");
        t.BTCancel->click();
    }
}

// A repair compares the documents with the other registers whatever the
// kind, a branch included: a CNPJ another warehouse took meanwhile refuses
// the change of a branch's name.
TEST_P(ArmazemRegras, ReparoDaFilialConfereOsDocumentos) {
    const Membro &m = membros().at(1);
    TelaEntidade &t = m.abrir();
    escolherOperacao(t, m.incluir);
    escolher(t.CMBCADASTRO, QStringLiteral("FILIAL"));
    preencherArmazem(t, QStringLiteral("DEPOSITO FILIAL"), CNPJ_A);
    const qint64 filial = salvar(t);
    ASSERT_GT(filial, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    // An include of that CNPJ again: refused after the check's own message, keyed "0".
    escolherOperacao(t, m.incluir);
    escolher(t.CMBCADASTRO, QStringLiteral("RAZAO"));
    escolher(t.CMBCLASSE, QStringLiteral("PESSOA JURIDICA"));
    preencherArmazem(t, QStringLiteral("DEPOSITO REPETIDO"), CNPJ_A);
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(FLAG_CONSISTE, "VER");
    EXPECT_EQ(t.LBLCRS, "0");
    EXPECT_EQ(dlg->textos(), QStringList{entidade(16)->mensagemDuplicado + QString::number(filial) + u"-DEPOSITO FILIAL"_s});
    t.BTCancel->click();
    sql("INSERT INTO SIS_RS_ARMAZEM (IDtRS, IDcRS, RAZAO_SOCIAL, CLASSE, CNPJ, SIT_REG) "
        "VALUES (16, 1, 'OUTRO DEPOSITO', 'J', ?, 'E')",
        {CNPJ_A});
    mostrar(t, m.manutencao, QStringLiteral("DEPOSITO FILIAL"));
    t.BTALTERAR->click();
    t.TXTNOMECLIENTE->setText(QStringLiteral("DEPOSITO FILIAL SUL"));
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(FLAG_CONSISTE, "VER");
    ASSERT_FALSE(dlg->textos().isEmpty());
    EXPECT_TRUE(dlg->textos().last().startsWith(entidade(16)->mensagemDuplicado)) << dlg->textos().last().toStdString();
    EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", filial).toString(), "DEPOSITO FILIAL");
}

// The three lists read the warehouse's own rows: its key and its entity
// type, also where the row shown names no type (another register's phone
// under the same key is never listed).
TEST_P(ArmazemRegras, ListasSoDoTipoDoArmazem) {
    TelaEntidade &t = incluindo(QStringLiteral("PESSOA JURIDICA"));
    preencherArmazem(t, QStringLiteral("DEPOSITO LISTA"), CNPJ_A);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, DDD, FONE, SIT_REG) VALUES (16, ?, '11', '9999-0000', 'E'), "
        "(1, ?, '21', '0000-0000', 'E')", {crs, crs});
    const Membro &m = membros().at(1);
    mostrar(t, m.manutencao, QStringLiteral("DEPOSITO LISTA"));
    EXPECT_EQ(colunaDaLista(t.listas->GRIDFONE, 4), QStringList{u"9999-0000"_s});
    t.BTCancel->click();
    sql("UPDATE SIS_RS_ARMAZEM SET IDtRS = NULL WHERE CRS = ?", {crs});
    mostrar(t, m.manutencao, QStringLiteral("DEPOSITO LISTA"));
    EXPECT_EQ(t.LBLIDtRS, "");
    EXPECT_EQ(colunaDaLista(t.listas->GRIDFONE, 4), QStringList{});
    EXPECT_TRUE(t.listas->LBLITGFONE->isHidden());
}


// A branch renamed under maintenance keeps the new name where its display
// reads it: the update writes the branch name with the name.
TEST_P(ArmazemRegras, FilialRenomeadaMostraONovoNome) {
    TelaEntidade &t = incluindo(QStringLiteral("PESSOA JURIDICA"));
    preencherArmazem(t, QStringLiteral("DEPOSITO RAMO"), CNPJ_A);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    sql("UPDATE SIS_RS_ARMAZEM SET IDcRS = 4, NOME_FILIAL = 'RAMO VELHO' WHERE CRS = ?", {crs});
    const Membro &m = membros().at(1);
    mostrar(t, m.manutencao, QStringLiteral("RAMO"));
    ASSERT_EQ(t.TXTNOMECLIENTE->text(), "RAMO VELHO");
    t.BTALTERAR->click();
    t.TXTNOMECLIENTE->setText(QStringLiteral("RAMO NOVO"));
    t.BtSalvar->click();
    ASSERT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", crs).toString(), "RAMO NOVO");
    EXPECT_EQ(coluna(t, "NOME_FILIAL", crs).toString(), "RAMO NOVO");
    mostrar(t, m.manutencao, QStringLiteral("RAMO"));
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "RAMO NOVO");
}

KORV_NOS_DOIS_MOTORES(ArmazemRegras);

}  // namespace
