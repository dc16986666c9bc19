// The trade union and the estate agent driven offscreen: the steps they
// share, as one table over the two on both engines. The estate agent's own
// tests are in its folder.
#include "registers/sindicato/sindicato_agenteimobiliario_teste.h"

#include <QSqlRecord>
#include <QStackedWidget>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// Include, duplicate refused, search, contact attached and listed, alter
// and delete, over both members.
TEST_P(Sindicato, PassosComuns) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        EXPECT_EQ(t.windowTitle(), p.tituloDesenho);
        EXPECT_EQ(t.LBLFORMULARIO, p.nomeTela);
        EXPECT_EQ(t.CMBSEL->count(), 3);
        EXPECT_EQ(t.LBLAJUDA->text(), p.textos.ajudaIniciar);
        // The panel's menu item opens the screen by its class name.
        EXPECT_TRUE(telaRegistrada(p.classeTela));

        // The kind is "RAZAO", locked; the species beside it. Only a member of
        // persons and companies shows the class and the indicator.
        escolherOperacao(t, texto(m, p.operacoes.incluir));
        EXPECT_EQ(t.CMBCADASTRO->currentText(), "RAZAO");
        EXPECT_FALSE(t.CMBCADASTRO->isEnabled());
        EXPECT_FALSE(t.CMBESPECIE->isHidden());
        EXPECT_EQ(t.CMBCLASSE->isHidden(), !m.pessoaOuEmpresa);
        EXPECT_EQ(t.CMBINDICADORIE->isHidden(), !m.pessoaOuEmpresa);
        EXPECT_FALSE(t.OPTISENTO->isHidden());
        t.BTCancel->click();
        const qint64 crs = incluirEmpresa(m, t, QStringLiteral("UNIAO D'ALVA"), QStringLiteral("ALVA"), CNPJ_A);
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_EQ(coluna(t, "IDtRS", crs).toInt(), p.idtRS);
        EXPECT_EQ(coluna(t, "IDcRS", crs).toInt(), 1);
        EXPECT_EQ(coluna(t, "IDeRS", crs).toInt(),
                  valor(QStringLiteral("SELECT IDeRS FROM %1 WHERE ESPECIE_RS = ?").arg(p.tabelaEspecie),
                        {QString::fromUtf8(m.especieEmpresa)})
                      .toInt());
        EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", crs).toString(), "UNIAO D'ALVA");
        EXPECT_EQ(coluna(t, "CLASSE", crs).toString(), "J");
        EXPECT_EQ(coluna(t, "CNPJ", crs).toString(), CNPJ_A);
        EXPECT_EQ(coluna(t, "IE", crs).toString(), "ISENTO");
        EXPECT_TRUE(coluna(t, "CPF", crs).isNull());
        EXPECT_TRUE(coluna(t, "RG", crs).isNull());
        // A company only keeps no IE indicator.
        EXPECT_EQ(coluna(t, "indIEDest", crs).isNull(), !m.pessoaOuEmpresa);
        EXPECT_EQ(coluna(t, "IDcep", crs).toInt(), 9001);
        EXPECT_EQ(coluna(t, "SITE", crs).toString(), "WWW.EXEMPLO.ORG");
        EXPECT_EQ(coluna(t, "SIT_REG", crs).toString(), "E");
        EXPECT_EQ(coluna(t, "DT_EM", crs).toString().left(10), QDate::currentDate().toString(Qt::ISODate));  // the clock
        EXPECT_EQ(coluna(t, "CUS", crs).toInt(), 7);
        EXPECT_TRUE(coluna(t, "DT_ATUA", crs).isNull());
        // Never a head office nor a branch: no head-office key.
        EXPECT_TRUE(coluna(t, "CMZ", crs).isNull());

        // The same CNPJ again is refused, naming the record that has it.
        dlg->limpar();
        EXPECT_EQ(incluirEmpresa(m, t, QStringLiteral("OUTRA"), QStringLiteral("OUTRA"), CNPJ_A), 0);
        EXPECT_EQ(FLAG_CONSISTE, "VER");
        EXPECT_EQ(dlg->textos(), QStringList{entidade(p.idtRS)->mensagemDuplicado + QString::number(crs) +
                                             QStringLiteral("-UNIAO D'ALVA")});
        t.BTCancel->click();
        ASSERT_GT(incluirEmpresa(m, t, QStringLiteral("UNIAO SUL"), QStringLiteral("SUL"), CNPJ_B), 0);

        sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, DDD, FONE, SIT_REG) VALUES (?, ?, 1, '11', '5555-0001', 'E')",
            {p.idtRS, crs});
        sql("INSERT INTO SIS_RS_IDCOM (IDtRS, CRS, COMUNICACAO, SIT_REG) VALUES (?, ?, 'alva@uniao.org', 'E')",
            {p.idtRS, crs});
        // A contact of another type under the same key stays out.
        sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('OUTRO', ?, 1, 'E')", {crs});

        // Consult: one row of the two, shown read-only with its lists, no alter or delete.
        mostrar(t, texto(m, p.operacoes.consultar), QStringLiteral("ALVA"));
        EXPECT_EQ(t.LBLPROCESSO, "SEL");
        EXPECT_EQ(t.LBLCRS, QString::number(crs));
        EXPECT_EQ(t.TXTNOMECLIENTE->text(), "UNIAO D'ALVA");
        EXPECT_EQ(t.MSKCNPJ->Text(), CNPJ_A);
        EXPECT_TRUE(t.OPTISENTO->isChecked());
        EXPECT_FALSE(t.FRACLIENTE->isEnabled());
        EXPECT_TRUE(t.BTALTERAR->isHidden());
        EXPECT_TRUE(t.BtExcluir->isHidden());
        ASSERT_EQ(t.listas->GRIDFONE->Rows(), 2);
        EXPECT_EQ(t.listas->GRIDFONE->TextMatrix(1, 4), "5555-0001");
        ASSERT_EQ(t.listas->GRIDCOM->Rows(), 2);
        EXPECT_EQ(t.listas->GRIDCONTATO->Rows(), 1);
        t.BTCancel->click();

        // Maintenance: the row offers alter and delete; a contact attached is
        // not called back into the list: it lists once the list is read again.
        mostrar(t, texto(m, p.operacoes.reparar), QStringLiteral("ALVA"));
        EXPECT_FALSE(t.BTALTERAR->isHidden());
        EXPECT_FALSE(t.BtExcluir->isHidden());
        t.BTALTERAR->click();
        ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
        anexarContato(t, crs, QStringLiteral("BRUNO"));
        EXPECT_EQ(t.listas->GRIDCONTATO->Rows(), 1);
        t.listas->CARREGAR_GRIDCONTATO();
        ASSERT_EQ(t.listas->GRIDCONTATO->Rows(), 2);
        EXPECT_EQ(t.listas->GRIDCONTATO->TextMatrix(1, 1), "BRUNO");

        // A change that takes the other record's CNPJ is refused; the right one saves.
        t.MSKCNPJ->setMaskText(CNPJ_B);
        dlg->limpar();
        t.BtSalvar->click();
        ASSERT_EQ(dlg->textos().size(), 1);
        EXPECT_TRUE(dlg->textos().at(0).startsWith(entidade(p.idtRS)->mensagemDuplicado));
        t.MSKCNPJ->setMaskText(CNPJ_A);
        t.TXTNOMECLIENTE->setText(QStringLiteral("UNIAO D'ALVA II"));
        t.BtSalvar->click();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", crs).toString(), "UNIAO D'ALVA II");
        EXPECT_TRUE(coluna(t, "DT_ATUA", crs).isNull());
        EXPECT_EQ(coluna(t, "CNPJ", crs).toString(), CNPJ_A);

        // The delete marks the row only; it is no longer listed.
        mostrar(t, texto(m, p.operacoes.reparar), QStringLiteral("ALVA"));
        excluirConfirmado(t, crs);
        escolherOperacao(t, texto(m, p.operacoes.consultar));
        dlg->limpar();
        t.pesquisa->TXTPESQUISA->setText(QStringLiteral("UNIAO"));
        QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), "UNIAO SUL");
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), QString::fromUtf8(m.especieEmpresa));
        // The thirteen fields of the other searches, the same on both; the
        // code searched is the key of the record's postal code.
        const qint64 sul = t.GRIDDADOS->TextMatrix(1, 0).toLongLong();
        escolher(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
        QStringList campos;
        for (int i = 0; i < t.pesquisa->CMBSELPESQUISA->count(); ++i) campos << t.pesquisa->CMBSELPESQUISA->itemText(i);
        EXPECT_EQ(campos, (QStringList{u"CEP"_s, u"CNPJ"_s, u"CODIGO"_s, u"ENDEREÇO_RUA"_s, u"ENDEREÇO_NR"_s,
                                       u"ENDEREÇO_COMPL"_s, u"FONE"_s, u"INDICAÇÃO"_s, u"INSCR.ESTADUAL"_s,
                                       u"NOME-RAZAO SOCIAL"_s, u"NOME-FANTASIA"_s, u"NOME-ETIQUETA"_s, u"RG"_s}));
        EXPECT_EQ(t.pesquisa->CMBSELPESQUISA->currentText(), "CEP");
        // The RG of a trade union finds nothing; the referrer compares nothing.
        escolher(t.pesquisa->CMBSELPESQUISA, QStringLiteral("RG"));
        t.pesquisa->TXTOPCAO->setText(QStringLiteral("123"));
        dlg->limpar();
        t.BTPESQUISAR_Click();
        EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
        EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"_s});
        escolher(t.pesquisa->CMBSELPESQUISA, u"INDICAÇÃO"_s);
        t.BTPESQUISAR_Click();
        EXPECT_EQ(t.GRIDDADOS->Rows(), 2);
        escolher(t.pesquisa->CMBSELPESQUISA, QStringLiteral("CODIGO"));
        const QString idCep =
            valor(QStringLiteral("SELECT IDcep FROM %1 WHERE CRS = ?").arg(p.tabela), {sul}).toString();
        ASSERT_NE(idCep, QString::number(sul));
        t.pesquisa->TXTOPCAO->setText(idCep);
        t.BTPESQUISAR_Click();
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), "UNIAO SUL");
        // The record's own key is no postal code's.
        t.pesquisa->TXTOPCAO->setText(QString::number(sul));
        dlg->limpar();
        t.BTPESQUISAR_Click();
        EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
        m.fechar();
    }
}

// The include stamps the computer's date as the entry date only; no save writes a status.
// Two species of one name: each item picked gives the code of the first row
// the name finds.
TEST_P(Sindicato, EspeciesDeMesmoNome) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        const QString nome = QString::fromUtf8(m.especieEmpresa);
        const int antigo =
            valor(QStringLiteral("SELECT IDeRS FROM %1 WHERE ESPECIE_RS = ?").arg(p.tabelaEspecie), {nome}).toInt();
        sql(QStringLiteral("INSERT INTO %1 (IDeRS, ESPECIE_RS, SIT_REG) VALUES (90, ?, 'E')").arg(p.tabelaEspecie), {nome});
        escolherOperacao(t, texto(m, p.operacoes.incluir));
        QSet<QString> codigos;
        for (int i = 0; i < t.CMBESPECIE->count(); ++i) {
            if (t.CMBESPECIE->itemText(i) != nome) continue;
            t.CMBESPECIE->setCurrentIndex(i);
            emit t.CMBESPECIE->activated(i);
            codigos.insert(t.LBLIDeRS);
        }
        EXPECT_EQ(codigos, (QSet<QString>{QString::number(antigo)}));
        t.BTCancel->click();
        m.fechar();
    }
}

TEST_P(Sindicato, CarimbosDaGravacao) {
    conferirCarimbos(perfilSindicato(), registroEmpresa(perfilSindicato(), QStringLiteral("SINDICATO ALFA"), CNPJ_A),
                     {"sindicato", true, true, false, false, false, false});
    conferirCarimbos(perfilCorretor(), registroEmpresa(perfilCorretor(), QStringLiteral("IMOBILIARIA ALFA"), CNPJ_B),
                     {"corretor", true, true, false, false, false, false});
}

// The pop-up menu, the contact pages' captions, the channels list and the
// help button's location code of each member.
// The contact routines record the names their error reports have always had.
TEST_P(Sindicato, MenuLegendasEAjuda) {
    const QList<AparenciaMembro> casos{
        {"sindicato", abrirMembroJuridico<perfilSindicato>, fecharMembroJuridico<perfilSindicato>,
         {QStringLiteral("CADASTRO CEP")}, QStringLiteral("Contatos"), abasMaiusculas(), 5, "S519011"},
        {"agente imobiliario", abrirMembroJuridico<perfilCorretor>, fecharMembroJuridico<perfilCorretor>,
         {QStringLiteral("CADASTRO CEP")}, QStringLiteral("Contatos"), abasMaiusculas(), 5, "S506011"},
    };
    for (const AparenciaMembro &c : casos) conferirAparencia(c);
    for (const PerfilCadastro *p : {&perfilSindicato(), &perfilCorretor()}) {
        EXPECT_EQ(p->nomeRecordado(QStringLiteral("BTCONTATO_Click")), "BTCONTATO_Click ");
        EXPECT_EQ(p->nomeRecordado(QStringLiteral("CARREGAR_GRIDCONTATO")), "CARREGA_GRIDCONTATO");
    }
}

// The direct search's field combo takes typed text, which picks no field:
// a search under it compares no name and lists every active row.
TEST_P(Sindicato, CampoDaPesquisaDiretaDigitavel) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        ASSERT_GT(incluirEmpresa(m, t, QStringLiteral("UNIAO NORTE"), QStringLiteral("NORTE"), CNPJ_A), 0);
        ASSERT_GT(incluirEmpresa(m, t, QStringLiteral("UNIAO SUL"), QStringLiteral("SUL"), CNPJ_B), 0);
        escolherOperacao(t, texto(m, t.perfil().operacoes.consultar));
        QComboBox *por = t.pesquisa->CMBPESQUISARPOR;
        ASSERT_EQ(por->currentText(), "RAZAO SOCIAL");
        ASSERT_NE(por->lineEdit(), nullptr);
        por->lineEdit()->selectAll();
        QTest::keyClicks(por, QStringLiteral("FANT"));
        EXPECT_EQ(por->currentText(), "FANT");
        EXPECT_EQ(por->count(), 3);
        t.pesquisa->TXTPESQUISA->setText(QStringLiteral("NORTE"));
        QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
        EXPECT_EQ(t.GRIDDADOS->Rows(), 3);
        m.fechar();
    }
}

// Types over what a combo shows, on the page that holds it; `enter`: then Enter.
void digitar(TelaJuridica &t, QComboBox *c, const QString &teclas, bool enter = false) {
    for (QWidget *p = c; p && p != &t; p = p->parentWidget())
        if (auto *pilha = qobject_cast<QStackedWidget *>(p->parentWidget())) pilha->setCurrentWidget(p);
    c->setFocus();
    if (c->lineEdit()) c->lineEdit()->selectAll();
    QTest::keyClicks(c, teclas);
    if (enter) QTest::keyClick(c, Qt::Key_Return);
}

// An entry of the list other than the one given.
QString outraEntrada(const QComboBox *c, const QString &nao) {
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i) != nao) return c->itemText(i);
    return {};
}

// The species takes typed text, upper-cased by the screen, which runs no
// click rule: the species code and the class stay, also on Enter after an
// entry typed in full; the species has no key rule, so the focus stays in it.
TEST_P(Sindicato, EspecieTomaTextoDigitado) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        t.show();
        escolherOperacao(t, texto(m, t.perfil().operacoes.incluir));
        especie(t, QString::fromUtf8(m.especieEmpresa));
        const QString ideRS = t.LBLIDeRS, classe = t.CMBCLASSE->currentText();
        ASSERT_FALSE(ideRS.isEmpty());
        digitar(t, t.CMBESPECIE, QStringLiteral("xyz"));
        EXPECT_EQ(t.CMBESPECIE->currentText(), "XYZ");
        EXPECT_EQ(t.LBLIDeRS, ideRS);
        const QString outra = outraEntrada(t.CMBESPECIE, QString::fromUtf8(m.especieEmpresa));
        ASSERT_FALSE(outra.isEmpty());
        digitar(t, t.CMBESPECIE, outra, true);
        EXPECT_EQ(t.CMBESPECIE->currentText(), outra);
        EXPECT_EQ(t.LBLIDeRS, ideRS);
        EXPECT_EQ(t.CMBCLASSE->currentText(), classe);
        EXPECT_EQ(t.focusWidget(), t.CMBESPECIE);
        EXPECT_EQ(t.CMBESPECIE->findText(QStringLiteral("XYZ")), -1);
        m.fechar();
    }
}

// The complement kind takes typed text, upper-cased by the screen, which
// runs no click rule: the kind's code and the complement box stay as they
// were, also on Enter after an entry typed in full.
TEST_P(Sindicato, ComplementoTomaTextoDigitado) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        t.show();
        escolherOperacao(t, texto(m, t.perfil().operacoes.incluir));
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        BlocoEndereco *e = t.endPrincipal;
        ASSERT_EQ(e->CMBCOMPLEMENTO->currentText(), "S/COMPLEMENTO");
        const QString cce = e->LBLCCE;
        ASSERT_FALSE(e->TXTCOMPLEMENTO->isVisibleTo(&t));
        digitar(t, e->CMBCOMPLEMENTO, QStringLiteral("ap"));
        EXPECT_EQ(e->CMBCOMPLEMENTO->currentText(), "AP");
        EXPECT_EQ(e->LBLCCE, cce);
        EXPECT_FALSE(e->TXTCOMPLEMENTO->isVisibleTo(&t));
        const QString tipo = outraEntrada(e->CMBCOMPLEMENTO, QStringLiteral("S/COMPLEMENTO"));
        ASSERT_FALSE(tipo.isEmpty());
        digitar(t, e->CMBCOMPLEMENTO, tipo, true);
        EXPECT_EQ(e->CMBCOMPLEMENTO->currentText(), tipo);
        EXPECT_EQ(e->LBLCCE, cce);
        EXPECT_FALSE(e->TXTCOMPLEMENTO->isVisibleTo(&t));
        escolher(e->CMBCOMPLEMENTO, tipo);
        EXPECT_TRUE(e->TXTCOMPLEMENTO->isVisibleTo(&t));
        m.fechar();
    }
}

// The search kind and the sort take typed text, which rearranges nothing
// (Enter on a kind typed in full neither); the field list takes no key.
TEST_P(Sindicato, PesquisaTomaTextoDigitado) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        t.show();
        escolherOperacao(t, texto(m, t.perfil().operacoes.consultar));
        PesquisaCadastro *p = t.pesquisa;
        ASSERT_EQ(p->CMBOPCAO->currentText(), "DIRETO GRID");
        digitar(t, p->CMBOPCAO, QStringLiteral("outros"), true);
        EXPECT_EQ(p->CMBOPCAO->currentText(), "OUTROS");
        EXPECT_TRUE(p->FRAGRID->isVisibleTo(&t));
        EXPECT_FALSE(p->FRAPESQUISAR->isVisibleTo(&t));
        escolher(p->CMBOPCAO, QStringLiteral("OUTROS"));
        ASSERT_TRUE(p->FRAPESQUISAR->isVisibleTo(&t));
        digitar(t, p->CMBORDENAR, QStringLiteral("c"));
        EXPECT_EQ(p->CMBORDENAR->currentText(), "C");
        EXPECT_EQ(p->CMBORDENAR->count(), 2);
        ASSERT_EQ(p->CMBSELPESQUISA->currentText(), "CEP");
        digitar(t, p->CMBSELPESQUISA, QStringLiteral("r"));
        EXPECT_EQ(p->CMBSELPESQUISA->currentText(), "CEP");
        EXPECT_TRUE(p->MSKCEP_PESQUISA->isVisibleTo(&t));
        m.fechar();
    }
}

// The row of command buttons, left to right, as the screens give it: delete,
// cancel, alter, save, search, then help and exit at the right.
TEST_P(Sindicato, OrdemDosBotoes) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        QLayout *barra = t.layout()->itemAt(0)->layout();
        ASSERT_TRUE(barra);
        QStringList ordem;
        for (int i = 0; i < barra->count(); ++i)
            if (QWidget *w = barra->itemAt(i)->widget())
                if (QStringList{u"BtExcluir"_s, u"BTCancel"_s, u"BTALTERAR"_s, u"BtSalvar"_s, u"BTPESQUISAR"_s, u"BTAJUDA"_s,
                                u"BTSAIR"_s}
                        .contains(w->objectName()))
                    ordem << w->objectName();
        EXPECT_EQ(ordem, (QStringList{u"BtExcluir"_s, u"BTCancel"_s, u"BTALTERAR"_s, u"BtSalvar"_s, u"BTPESQUISAR"_s,
                                      u"BTAJUDA"_s, u"BTSAIR"_s}));
        m.fechar();
    }
}

// The captions each member gives its boxes: the trade name, the label and
// the main contact, and the documents' labels on include and on display
// (the estate agent's class switch and display write theirs; the trade
// union, which has no class switch, keeps its design captions).
TEST_P(Sindicato, LegendasDosCampos) {
    struct Caso {
        QStringList legendas;
        QString cnpjIncluir, ieIncluir, cnpjMostrar, ieMostrar;
    };
    const Caso casos[] = {
        {{u"NOME FANTASIA - 40 caracteres"_s, u"ETIQUETA 10 caracteres"_s}, "CNPJ", "IE", "CNPJ", "IE"},
        {{u"NOME FANTASIA - 40 caracteres"_s, u"ETIQUETA 10 caracteres"_s, u"CONTATO PRINCIPAL :"_s},
         "CNPJ:", "I.E:", "CNPJ:", "I.ESTADUAL:"},
    };
    auto mostrada = [](TelaJuridica &t, const QString &texto) {
        for (QLabel *l : t.findChildren<QLabel *>())
            if (l->text() == texto && !l->isHidden()) return true;
        return false;
    };
    for (int i = 0; i < membros().size(); ++i) {
        const Membro &m = membros().at(i);
        const Caso &c = casos[i];
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        for (const QString &l : c.legendas) EXPECT_TRUE(mostrada(t, l)) << l.toStdString();
        const qint64 crs = incluirEmpresa(m, t, QStringLiteral("NORTE S.A"), QStringLiteral("NORTE"), CNPJ_A);
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        escolherOperacao(t, texto(m, t.perfil().operacoes.incluir));
        EXPECT_EQ(t.LBLMCPFCNPJ->text(), c.cnpjIncluir);
        EXPECT_EQ(t.LBLMRGIE->text(), c.ieIncluir);
        t.BTCancel->click();
        mostrar(t, texto(m, t.perfil().operacoes.reparar), QStringLiteral("NORTE"));
        EXPECT_EQ(t.LBLMCPFCNPJ->text(), c.cnpjMostrar);
        EXPECT_EQ(t.LBLMRGIE->text(), c.ieMostrar);
        t.BTCancel->click();
        m.fechar();
    }
}

// A new record shows the session's date as its entry, change and last
// contact dates, the last contact among the dates of the information page.
TEST_P(Sindicato, DatasDaInclusao) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        escolherOperacao(t, texto(m, t.perfil().operacoes.incluir));
        ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
        EXPECT_FALSE(t.LBLDTULTIMOCONTATO->isHidden());
        EXPECT_EQ(t.LBLDTULTIMOCONTATO->text(), DATA_SISTEMA);
        EXPECT_EQ(t.LblDtCadastro->text(), DATA_SISTEMA);
        EXPECT_EQ(t.LblDtAtualizacao->text(), DATA_SISTEMA);
        m.fechar();
    }
}

// The search grid shows each cell as stored: a phone saved blank keeps the
// blank mask the box saved with it; a row without city or species shows
// those cells empty.
TEST_P(Sindicato, GradeMostraOGuardado) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        sql(QStringLiteral("INSERT INTO %1 (IDcRS, IDtRS, RAZAO_SOCIAL, FANTASIA, TELEFONE, SIT_REG) VALUES "
                           "(1, ?, 'SEM FONE', 'SEMFONE', '____-____', 'E')")
                .arg(p.tabela),
            {p.idtRS});
        escolherOperacao(t, texto(m, p.operacoes.consultar));
        escolher(t.pesquisa->CMBPESQUISARPOR, QStringLiteral("FANTASIA"));
        t.pesquisa->TXTPESQUISA->setText(QStringLiteral("SEMFONE"));
        QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), "SEM FONE");
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), QString());
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 4), "____-____");
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 5), QString());
        m.fechar();
    }
}

// A row another program wrote in full, shown under the maintenance and
// saved with its name changed: the update writes only its own columns, so
// whatever it never writes (stamps, status, kind and type, head office,
// the other class's documents of a company-only member) stays as stored.
TEST_P(Sindicato, AlteracaoSoEscreveAsSuasColunas) {
    const QStringList nuncaEscritas{u"CMZ"_s,    u"IDcRS"_s, u"IDtRS"_s,  u"NOME_FILIAL"_s, u"COND"_s, u"cATUA"_s,
                                    u"cATCOM"_s, u"DT_UCTO"_s, u"DT_NIVER"_s, u"SPS"_s,     u"CUS"_s,  u"DT_EM"_s,
                                    u"HR_EM"_s,  u"DT_ATUA"_s, u"SIT_REG"_s};
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        const QVariant especie = valor(QStringLiteral("SELECT IDeRS FROM %1 WHERE ESPECIE_RS = ?").arg(p.tabelaEspecie),
                                       {QString::fromUtf8(m.especieEmpresa)});
        sql(QStringLiteral("INSERT INTO %1 (CMZ, IDcRS, IDtRS, IDeRS, RAZAO_SOCIAL, FANTASIA, NOME_FILIAL, ETIQUETA, IDcep, "
                           "NUMERO, COMPLEMENTO, CCE, COND, CLASSE, CNPJ, CPF, IE, RG, indIEDest, TELEFONE, FAX, EMAIL, SITE, "
                           "cATUA, cATCOM, DT_UCTO, DT_NIVER, SPS, CUS, DT_EM, HR_EM, DT_ATUA, SIT_REG) VALUES (77, 1, ?, ?, "
                           "'OUTRO PROGRAMA', 'PROGRAMA', 'FILIAL X', 'ETQ', 9001, '10', NULL, 1, 5, 'J', ?, "
                           "'111.444.777-35', 'ISENTO', '998877', 2, '3333-1111', '3333-2222', 'A@B.COM', 'WWW.A.COM', 3, "
                           "4, '2020-01-02', '2019-03-04', 856, 42, '2018-05-06', '07:08:09', '2021-10-11', 'E')")
                .arg(p.tabela),
            {p.idtRS, especie, CNPJ_A});
        const qint64 crs = valor(QStringLiteral("SELECT MAX(CRS) FROM %1").arg(p.tabela)).toLongLong();
        auto linha = [&] {
            QMap<QString, QString> l;
            QSqlQuery q = sql(QStringLiteral("SELECT * FROM %1 WHERE CRS = ?").arg(p.tabela), {crs});
            if (q.next())
                for (int i = 0; i < q.record().count(); ++i)
                    l.insert(q.record().fieldName(i).toUpper(), q.value(i).isNull() ? u"<null>"_s : q.value(i).toString());
            return l;
        };
        const QMap<QString, QString> antes = linha();
        mostrar(t, texto(m, p.operacoes.reparar), QStringLiteral("PROGRAMA"));
        t.BTALTERAR->click();
        ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
        t.TXTNOMECLIENTE->setText(QStringLiteral("OUTRO PROGRAMA II"));
        if (t.CMBINDICADORIE->isVisibleTo(&t) && t.CMBINDICADORIE->currentText().isEmpty())
            escolher(t.CMBINDICADORIE, u"2-CONTRIBUINTE ISENTO DO ICMS"_s);
        dlg->limpar();
        t.BtSalvar->click();
        ASSERT_EQ(t.LBLPROCESSO, "INICIAR") << dlg->textos().join(QLatin1Char('|')).toStdString();
        const QMap<QString, QString> depois = linha();
        EXPECT_EQ(depois.value(u"RAZAO_SOCIAL"_s), "OUTRO PROGRAMA II");
        QStringList mantidas = nuncaEscritas;
        // A company-only member has no box for a person's documents.
        if (!m.pessoaOuEmpresa) mantidas << u"CPF"_s << u"RG"_s << u"INDIEDEST"_s;
        for (const QString &c : mantidas)
            EXPECT_EQ(c + u'=' + depois.value(c.toUpper()), c + u'=' + antes.value(c.toUpper()));
        m.fechar();
    }
}

// Both rows keep the address's reference point and the estate agent's the
// main contact too: the save writes the boxes, the display fills them from
// the row, and an alteration stores what the screen then holds. The trade
// union's screen has no main-contact box: its row's contact, stored by
// another program, stays as it is.
TEST_P(Sindicato, ContatoEReferenciaGuardados) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        const bool contato = p.contatoPrincipal;
        EXPECT_EQ(t.TXTCONTATOPRINCIPAL->isHidden(), !contato);
        escolherOperacao(t, texto(m, p.operacoes.incluir));
        ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
        preencher(t, QString::fromUtf8(m.especieEmpresa), QStringLiteral("UNIAO LESTE"), QStringLiteral("LESTE"));
        t.MSKCNPJ->setMaskText(CNPJ_A);
        t.OPTIE->setChecked(true);
        t.OPTIE_Click();
        t.TXTIE->setText(QStringLiteral("ISENTO"));
        t.TXTCONTATOPRINCIPAL->setText(QStringLiteral("PEDRO"));
        t.TXTREFERENCIALOCALEND->setText(QStringLiteral("AO LADO DA PRACA"));
        const qint64 crs = salvar(t);
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        if (contato) EXPECT_EQ(coluna(t, "CONTATO_PRINCIPAL", crs).toString(), "PEDRO");
        else EXPECT_TRUE(coluna(t, "CONTATO_PRINCIPAL", crs).isNull());
        EXPECT_EQ(coluna(t, "LOCAL_REFERENCIA", crs).toString(), "AO LADO DA PRACA");
        sql(QStringLiteral("UPDATE %1 SET CONTATO_PRINCIPAL = 'ANA', LOCAL_REFERENCIA = 'ESQUINA' WHERE CRS = ?").arg(p.tabela),
            {crs});
        t.TXTCONTATOPRINCIPAL->clear();
        mostrar(t, texto(m, p.operacoes.reparar), QStringLiteral("LESTE"));
        EXPECT_EQ(t.TXTCONTATOPRINCIPAL->text(), contato ? "ANA" : "");
        EXPECT_EQ(t.TXTREFERENCIALOCALEND->text(), "ESQUINA");
        t.BTALTERAR->click();
        ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
        t.TXTCONTATOPRINCIPAL->setText(QStringLiteral("JOAO"));
        t.TXTREFERENCIALOCALEND->setText(QStringLiteral("EM FRENTE"));
        t.TXTNOMECLIENTE->setText(QStringLiteral("UNIAO LESTE II"));
        t.BtSalvar->click();
        ASSERT_EQ(coluna(t, "RAZAO_SOCIAL", crs).toString(), "UNIAO LESTE II") << dlg->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(coluna(t, "CONTATO_PRINCIPAL", crs).toString(), contato ? "JOAO" : "ANA");
        EXPECT_EQ(coluna(t, "LOCAL_REFERENCIA", crs).toString(), "EM FRENTE");
        m.fechar();
    }
}

// A street's postal code found with Enter leads to the house number under
// the include, a number already typed or not; under an alteration the focus
// stays in the postal-code box, the number empty or not.
TEST_P(Sindicato, FocoAposOCep) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        auto enter = [&](const QString &numero) { return focoAposCepComEnter(t, numero); };
        escolherOperacao(t, texto(m, p.operacoes.incluir));
        ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
        EXPECT_EQ(enter(QStringLiteral("12")), t.endPrincipal->TXTNUMERO);
        t.BTCancel->click();
        const qint64 crs = incluirEmpresa(m, t, QStringLiteral("UNIAO OESTE"), QStringLiteral("OESTE"), CNPJ_B);
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        mostrar(t, texto(m, p.operacoes.reparar), QStringLiteral("OESTE"));
        t.BTALTERAR->click();
        ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
        EXPECT_EQ(enter(QString()), t.endPrincipal->MSKCEP);
        EXPECT_EQ(enter(QStringLiteral("12")), t.endPrincipal->MSKCEP);
        m.fechar();
    }
}

// A postal code found shows, beside the city's and the country's names,
// their codes; a cleared screen shows none.
TEST_P(Sindicato, CodigosDaCidadeEDoPais) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        escolherOperacao(t, texto(m, t.perfil().operacoes.incluir));
        ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        EXPECT_TRUE(codigosDaCidadeEDoPaisAVista(*t.endPrincipal));
        auto *cmun = t.endPrincipal->FRA_CAD->findChild<QLabel *>(u"LBLCMUN"_s);
        ASSERT_TRUE(cmun);
        t.BTCancel->click();
        EXPECT_EQ(cmun->text(), "");
        m.fechar();
    }
}

// Every routine of the two screens records, when it fails, its own location
// code ("S" and the form number, then the routine's three digits) and the
// name its error reports have always carried.
TEST_P(Sindicato, FalhaRegistraOLocalEONomeDaRotina) {
    struct Rotina {
        const char *rotina;
        int numero;
        const char *nome;
    };
    const Rotina comuns[] = {
        {"Form_Load", 0, "Form_Load"},
        {"IDENTIFICAR_FORMULARIO", 1, "IDENTIFICAR_FORMULARIO"},
        {"BTPESQUISAR_Click", 2, "BTPESQUISAR_Click"},
        {"MOSTRAR_OBJETOS", 6, "MOSTRAR_OBJETOS"},
        {"INICIAR_TELA", 8, "INICIAR_TELA"},
        {"CARREGAR_COMBO", 9, "CARREGAR_COMBO"},
        {"LIMPAR_CAMPOS", 10, "LIMPAR_CAMPOS"},
        {"BTAJUDA_Click", 11, "BTAJUDA_Click"},
        {"BTCancel_Click", 12, "BTCancel_Click"},
        {"BTCEP_Click", 13, "BTCEP_Click"},
        {"BtAlterar_Click", 14, "BtAlterar_Click"},
        {"BTCONTATO_Click", 16, "BTCONTATO_Click "},
        {"btexcluir_Click", 17, "BtExcluir_Click"},
        {"BTSAIR_Click", 19, "BTSAIR_Click"},
        {"CONSISTE", 20, "CONSISTE"},
        {"BTSALVAR_Click", 21, "BTSALVAR_Click"},
        {"CARREGAR_DADOS", 22, "CARREGAR_DADOS"},
        {"CMBCOMPLEMENTO_Click", 23, "CMBCOMPLEMENTO_Click"},
        {"CmbOpcao_Click", 24, "CmbOpcao_Click"},
        {"CMBSEL_Click", 25, "CMBSEL_Click"},
        {"CMBCADASTRO_Click", 26, "CMBCADASTRO_Click"},
        {"MOSTRAR_DADOS", 28, "MOSTRAR_DADOS"},
        {"GRIDDADOS_Click", 32, "GRIDDADOS_Click"},
        {"MNU_CEP_Click", 33, "MNU_FRMCACCLI_CEP_Click"},
        {"MSKCEP_KeyPress", 35, "MSKCEP_KeyPress"},
        {"MOSTRAR_CEP", 36, "MOSTRAR_CEP"},
        {"MSKFAX_LostFocus", 39, "MSKFAX_LostFocus"},
        {"MSKTELEFONE_LostFocus", 41, "MSKTELEFONE_LostFocus"},
        {"LBLMNOMEPRODUTO_Click", 42, "LBLMNOMEPRODUTO_Click"},
        {"OPTFIM_Click", 43, "OPTFIM_Click"},
        {"OPTQQPARTE_Click", 44, "OPTQQPARTE_Click"},
        {"OPTCOMECA_Click", 45, "OPTCOMECA_Click"},
        {"LBLLIMPARPESQUISA_Click", 46, "LBLLIMPARPESQUISA_Click"},
        {"OPTIE_Click", 47, "OPTIE_Click"},
        {"OPTISENTO_Click", 48, "OPTISENTO_Click"},
        {"TXTEMAIL_LostFocus", 52, "TXTEMAIL_LostFocus"},
        {"MSKCNPJ_LostFocus", 57, "MSKCNPJ_LostFocus"},
        {"AJUSTAR_GRIDCONTATO", 58, "AJUSTAR_GRIDCONTATO"},
        {"CARREGAR_GRIDCONTATO", 59, "CARREGA_GRIDCONTATO"},
        {"MOSTRAR_BOTOES", 60, "MOSTRAR_BOTOES"},
        {"TXTPESQUISA_Change", 63, "TXTPESQUISA_Change"},
        {"TXTPESQUISA_KeyPress", 64, "TXTPESQUISA_KeyPress"},
        {"AJUSTAR_GRIDSELRAZAO", 65, "AJUSTAR_GRIDDADOS"},
        {"CARREGAR_GRIDSELRAZAO", 66, "CARREGAR_GRIDDADOS"},
        {"AJUSTAR_GRIDFONE", 68, "AJUSTAR_GRIDFONE"},
        {"CARREGAR_GRIDFONE", 69, "CARREGAR_GRIDFONE"},
        {"AJUSTAR_GRIDCOM", 70, "AJUSTAR_GRIDCOM"},
        {"CARREGAR_GRIDCOM", 71, "CARREGAR_GRIDCOM"},
        {"BTCOMUNICAÇÃO_Click", 72, "BTCOMUNICAÇÃO_Click"},
        {"BTTELEFONE_Click", 73, "BTTELEFONE_Click"},
        {"CMBPESQUISA_Click", 74, "CMBPESQUISA_Click"},
        {"CMBSELPESQUISA_Click", 75, "CMBSELPESQUISA_Click"},
        {"MSKCEP_PESQUISA_KeyPress", 80, "MSKCEP_PESQUISA_KeyPress"},
        {"CMBESPECIE_Click", 81, "CMBESPECIE_Click "},
        // The key handlers and the hidden consult button, under their own
        // codes; the three pick-only lists' handlers record no name.
        {"CMBCADASTRO_KeyPress", 3, ""},
        {"CMBPESQUISA_KeyPress", 4, ""},
        {"CMBSELPESQUISA_KeyPress", 5, ""},
        {"BTCONSULTA_Click", 15, "BTCONSULTA_Click"},
        {"TXTOPCAO_KeyPress", 30, "TXTOPCAO_KeyPress"},
        {"MSKCNPJ_KeyPress", 37, "MSKCNPJ_KeyPress"},
        {"MSKFAX_KeyPress", 38, "MSKFAX_KeyPress"},
        {"MSKTELEFONE_KeyPress", 40, "MSKTELEFONE_KeyPress"},
        {"TXTCOMPLEMENTO_KeyPress", 49, "TXTCOMPLEMENTO_KeyPress"},
        {"TXTEMAIL_KeyPress", 51, "TXTEMAIL_KeyPress"},
        {"TXTNUMERO_KeyPress", 53, "TXTNUMERO_KeyPress"},
        {"TXTFANTASIA_KeyPress", 55, "TXTFANTASIA_KeyPress"},
        {"TXTNOMECLIENTE_KeyPress", 56, "TXTNOMECLIENTE_KeyPress"},
        {"TXTSITE_KeyPress", 77, "TXTSITE_KeyPress"},
        {"MSKFONE_PESQUISA_KeyPress", 78, "MSKFONE_PESQUISA_KeyPress"},
        {"MSKCNPJ_PESQUISA_KeyPress", 79, "MSKCNPJ_PESQUISA_KeyPress "},
    };
    const struct {
        const char *classe, *prefixo, *gravar;
        std::vector<Rotina> proprias;
    } casos[] = {
        {"SIS_FRMCADASTRO_SINDICATO", "S519", "GRAVAR_SIS_RS_SINDICATO", {}},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", "S506", "GRAVAR_SIS_RS_AGIMOBILIARIO",
         {{"CmbClasse_Click", 82, "CmbClasse_Click"}, {"CMBINDICADORIE_Click", 84, "CMBINDICADORIE_Click"},
          {"TXTCONTATOPRINCIPAL_KeyPress", 50, "TXTCONTATOPRINCIPAL_KeyPress"},
          {"CMBCLASSE_KeyPress", 83, "CmbClasse_KeyPress"},
          {"TXTETIQUETA_KeyPress", 85, "TXTETIQUETA_KeyPress"}}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        const Membro &m = membros().at(&c == casos ? 0 : 1);
        TelaEntidade &t = m.abrir();
        std::vector<Rotina> rotinas(std::begin(comuns), std::end(comuns));
        rotinas.insert(rotinas.end(), c.proprias.begin(), c.proprias.end());
        for (const Rotina &r : rotinas) {
            SCOPED_TRACE(r.rotina);
            LOCAL_ERRO.clear();
            ROTINA_ERRO.clear();
            EXPECT_THROW(t.rotina(r.rotina, [] { throw std::runtime_error("falha"); }), ProgramaEncerrado);
            EXPECT_EQ(LOCAL_ERRO, QString::fromLatin1(c.prefixo) + QString::number(r.numero).rightJustified(3, u'0'));
            EXPECT_EQ(ROTINA_ERRO, QString::fromUtf8(r.nome));
        }
        // The writer records the name of the table it writes.
        EXPECT_EQ(t.perfil().localErro(t.perfil().numero(QStringLiteral("GRAVAR"))), QString::fromLatin1(c.prefixo) + u"076"_s);
        EXPECT_EQ(t.perfil().nomeRecordado(QStringLiteral("GRAVAR")), QString::fromLatin1(c.gravar));
        m.fechar();
    }
}

// Enter in the boxes that have no key rule of their own leaves the focus in
// them, on the page they are on; every key reaches them (a masked box takes
// what its mask allows).
TEST_P(Sindicato, EnterNasCaixasSemRegraPropria) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        escolherOperacao(t, texto(m, t.perfil().operacoes.incluir));
        t.OPTIE->click();
        auto conferir = [&](const QList<QLineEdit *> &caixas) {
            for (QLineEdit *w : caixas) {
                SCOPED_TRACE(w->objectName().toStdString());
                for (QWidget *p = w; p && p != &t; p = p->parentWidget())
                    if (auto *pilha = qobject_cast<QStackedWidget *>(p->parentWidget())) pilha->setCurrentWidget(p);
                const int aba = t.TABGERAL->Tab();
                ASSERT_TRUE(w->isEnabled());
                w->setFocus();
                QTest::keyClick(w, Qt::Key_Return);
                EXPECT_EQ(t.focusWidget(), w);
                EXPECT_EQ(t.TABGERAL->Tab(), aba);
            }
        };
        conferir({t.TXTIE, t.TXTETIQUETA, t.TXTSITE});
        // A person's documents (the estate agent).
        if (m.pessoaOuEmpresa) {
            especie(t, QStringLiteral("CORRETOR DE IMOVEIS"));
            ASSERT_EQ(t.CMBCLASSE->currentText(), "PESSOA FISICA");
            conferir({t.MSKCPF, t.TXTRG});
        }
        // The RG takes every key, upper-cased by the screen.
        if (m.pessoaOuEmpresa) {
            t.TXTRG->clear();
            t.TXTRG->setFocus();
            QTest::keyClicks(t.TXTRG, QStringLiteral("mg-1,2.3"));
            EXPECT_EQ(t.TXTRG->text(), "MG-1,2.3");
        }
        m.fechar();
    }
}

KORV_NOS_DOIS_MOTORES(Sindicato);

}  // namespace

// The key rules of the RG, IE, label and main-contact boxes and the checks on
// leaving the IE, the CPF and the e-mail, member by member.
TEST_P(Sindicato, RegrasDasCaixasESaidas) {
    using R = RegrasCaixas;
    const R regras[] = {
        // The trade union: no main contact; no IE check on leaving.
        {nullptr, "1A,.2", "1A,.2", nullptr, false, std::nullopt, true},
        // The estate agent: any RG; a comma refused in the label and the main
        // contact; neither the IE nor the CPF checked on leaving.
        {"1A,.2", "1A,.2", "1A.2", "1A.2", false, false, true},
    };
    for (int i = 0; i < membros().size(); ++i) verificarRegrasCaixas(membros()[i].abrir(), *dlg, regras[i], membros()[i].nome);
}

// The search panel's "OUTROS" inputs: the postal code first, a code not
// found told; each field's box with its limit ("INSCR.ESTADUAL" keeps the
// last one) and its keys; Enter offers the search button; a name field
// shows no input. "DIRETO GRID" again empties the text and resets the
// name column and the order but keeps the match option, and a click on an
// option with text in place searches at once.
TEST_P(Sindicato, EntradasDaPesquisa) {
    const Membro &m = membros().at(0);
    TelaJuridica &t = m.abrir();
    const PerfilCadastro &p = t.perfil();
    ASSERT_GT(incluirEmpresa(m, t, QStringLiteral("UNIAO ABC"), QStringLiteral("ABC"), CNPJ_A), 0);
    escolherOperacao(t, texto(m, p.operacoes.consultar));
    auto *s = t.pesquisa;
    s->OPTFIM->setChecked(true);
    s->TXTPESQUISA->setText("ABC");
    escolher(s->CMBOPCAO, QStringLiteral("OUTROS"));
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(s->CMBSELPESQUISA->currentText(), "CEP");
    EXPECT_FALSE(s->MSKCEP_PESQUISA->isHidden());
    EXPECT_EQ(s->MSKCEP_PESQUISA->Text(), "_____-___");
    EXPECT_TRUE(s->CMBPESQUISA->isHidden());
    dlg->limpar();
    s->MSKCEP_PESQUISA->setFocus();
    QTest::keyClick(s->MSKCEP_PESQUISA, Qt::Key_Return);
    EXPECT_EQ(dlg->textos(), QStringList{u"CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL !"_s});
    EXPECT_EQ(s->LBLCODPESQUISA, "");
    // A code found for one postal code filters no search once the box shows
    // another one not confirmed with Enter: that code is not confirmed, and
    // adds no condition (the row at 01310-100 is listed, not "none at
    // 20040-002").
    s->MSKCEP_PESQUISA->setMaskText(QStringLiteral("20040-002"));
    QTest::keyClick(s->MSKCEP_PESQUISA, Qt::Key_Return);
    EXPECT_EQ(s->LBLCODPESQUISA, "9002");
    s->MSKCEP_PESQUISA->setMaskText(QStringLiteral("01310-100"));
    dlg->limpar();
    t.BTPESQUISAR->click();
    EXPECT_EQ(dlg->textos(), QStringList());
    EXPECT_EQ(t.GRIDDADOS->Rows(), 2);
    const struct { const char *campo; int max; const char *teclas; const char *fica; } casos[] = {
        {"RG", 20, "1A,.2", "12"},
        {"CODIGO", 20, "1A,.", "1A"},
        {"ENDEREÇO_NR", 6, "12B,.", "12B"},
        {"ENDEREÇO_RUA", 36, "RUA,.", "RUA"},
        {"INSCR.ESTADUAL", 36, "1A,.", "1"},
        {"ENDEREÇO_COMPL", 9, "X.", "X"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.campo);
        escolher(s->CMBSELPESQUISA, QString::fromUtf8(c.campo));
        EXPECT_FALSE(s->TXTOPCAO->isHidden());
        EXPECT_EQ(s->TXTOPCAO->maxLength(), c.max);
        s->TXTOPCAO->setFocus();
        QTest::keyClicks(s->TXTOPCAO, QString::fromLatin1(c.teclas));
        EXPECT_EQ(s->TXTOPCAO->text(), QString::fromUtf8(c.fica));
    }
    QTest::keyClick(s->TXTOPCAO, Qt::Key_Return);
    EXPECT_FALSE(t.BTPESQUISAR->isHidden());
    escolher(s->CMBSELPESQUISA, u"NOME-FANTASIA"_s);
    EXPECT_TRUE(s->TXTOPCAO->isHidden());
    EXPECT_TRUE(s->MSKCEP_PESQUISA->isHidden());
    escolher(s->CMBOPCAO, QStringLiteral("DIRETO GRID"));
    EXPECT_EQ(s->TXTPESQUISA->text(), "");
    EXPECT_EQ(s->CMBPESQUISARPOR->currentText(), "RAZAO SOCIAL");
    EXPECT_EQ(s->CMBORDENAR->currentText(), "NOME");
    EXPECT_TRUE(s->OPTFIM->isChecked());
    escolher(s->CMBPESQUISARPOR, QStringLiteral("FANTASIA"));
    s->TXTPESQUISA->setText("AB");
    s->OPTCOMECA->click();
    EXPECT_EQ(t.GRIDDADOS->Rows(), 2);
    s->OPTFIM->click();
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    m.fechar();
}
