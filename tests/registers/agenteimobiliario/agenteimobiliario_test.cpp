// The estate agent driven offscreen on both engines: a person or a company
// chosen by its species and its "INFORMAR" listing. The steps it shares
// with the trade union are in the trade union's tests.
#include "registers/sindicato/sindicato_agenteimobiliario_teste.h"

#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// ---- The estate agent's own differences -----------------------------------

class Corretor : public Sindicato {
protected:
    const Membro &agente() const { return membros().at(1); }
    SIS_FRMCADASTRO_AGENTEIMOBILIARIO &abrirAgente() {
        return static_cast<SIS_FRMCADASTRO_AGENTEIMOBILIARIO &>(agente().abrir());
    }
    // A person under the include; returns its key (0: not saved).
    qint64 incluirPessoa(TelaJuridica &t, const QString &nome, const QString &fantasia, const QString &cpf,
                         const QString &rg) {
        escolherOperacao(t, texto(agente(), 930));
        preencher(t, QStringLiteral("CORRETOR DE IMOVEIS"), nome, fantasia);
        t.MSKCPF->setMaskText(cpf);
        t.TXTRG->setText(rg);
        return salvar(t);
    }
    void conferirLinha(qint64 crs, std::initializer_list<ColunaEsperada> linha) {
        for (const ColunaEsperada &c : linha) {
            const QVariant v = valor(
                QStringLiteral("SELECT %1 FROM %2 WHERE CRS = ?").arg(QLatin1String(c.coluna), perfilCorretor().tabela), {crs});
            if (c.esperado.isNull()) EXPECT_TRUE(v.isNull()) << c.coluna;
            else EXPECT_EQ(v.toString(), c.esperado.toString()) << c.coluna;
        }
    }
};

// A species other than 1 and 3 makes a person: CPF and RG, locked class,
// indicator 2; the company's documents are not saved.
TEST_P(Corretor, PessoaComCpfERg) {
    auto &t = abrirAgente();
    escolherOperacao(t, texto(agente(), 930));
    // A new record starts as the default species' company.
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA JURIDICA");
    EXPECT_FALSE(t.CMBCLASSE->isEnabled());
    especie(t, QStringLiteral("CORRETOR DE IMOVEIS"));
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA FISICA");
    EXPECT_FALSE(t.CMBCLASSE->isEnabled());
    EXPECT_FALSE(t.MSKCPF->isHidden());
    EXPECT_FALSE(t.TXTRG->isHidden());
    EXPECT_TRUE(t.MSKCNPJ->isHidden());
    EXPECT_TRUE(t.TXTIE->isHidden());
    EXPECT_TRUE(t.OPTIE->isHidden());
    EXPECT_EQ(t.LBLMCPFCNPJ->text(), "CPF:");
    EXPECT_EQ(t.LBLMRGIE->text(), "R.G.:");
    EXPECT_EQ(t.CMBINDICADORIE->currentText(), "2-CONTRIBUINTE ISENTO DO ICMS");
    EXPECT_EQ(t.LBLCODIDIE, "2");
    // Enter in the trade name goes to the CPF a person has in place of the CNPJ.
    t.TXTFANTASIA->setFocus();
    QTest::keyClick(t.TXTFANTASIA, Qt::Key_Return);
    EXPECT_EQ(t.focusWidget(), t.MSKCPF);
    // A company's CNPJ typed before the species changed stays out of the row.
    t.MSKCNPJ->setMaskText(CNPJ_C);
    preencher(t, QStringLiteral("CORRETOR DE IMOVEIS"), QStringLiteral("JOAO DA SILVA"), QStringLiteral("JOAO"));
    const struct {
        const char *caso;
        QString cpf, rg;
        QStringList mensagens;
    } recusas[] = {{"sem CPF", QString(), QStringLiteral("123"), {u"POR FAVOR INFORMAR O CPF"_s}},
                   {"CPF invalido", QStringLiteral("111.444.777-36"), QStringLiteral("123"), {}},
                   {"sem RG", CPF_A, QString(), {u"POR FAVOR INFORMAR O NUMERO DO RG"_s}}};
    for (const auto &r : recusas) {
        SCOPED_TRACE(r.caso);
        t.MSKCPF->setMaskText(r.cpf.isEmpty() ? t.MSKCPF->textoVazio() : r.cpf);
        t.TXTRG->setText(r.rg);
        dlg->limpar();
        EXPECT_EQ(salvar(t), 0);
        EXPECT_EQ(dlg->textos(), r.mensagens);
        EXPECT_EQ(FLAG_CONSISTE, "VER");
    }
    t.MSKCPF->setMaskText(CPF_A);
    t.TXTRG->setText(QStringLiteral("12345678"));
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    conferirLinha(crs, {{"CLASSE", "F"}, {"CPF", CPF_A}, {"RG", "12345678"}, {"CNPJ", {}}, {"IE", {}}, {"indIEDest", 2},
                        {"IDeRS", 2}});
    // The same CPF again is refused, naming the record that has it.
    dlg->limpar();
    EXPECT_EQ(incluirPessoa(t, QStringLiteral("OUTRO"), QStringLiteral("OUTRO"), CPF_A, QStringLiteral("9")), 0);
    EXPECT_EQ(dlg->textos(), QStringList{u"ESTE AGENTE IMOBILIARIO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O "
                                         u"CADASTRO >> CRS "_s + QString::number(crs) + QStringLiteral("-JOAO DA SILVA")});
}

// A change of species from person to company and back switches the class;
// the row keeps only the documents of its class.
TEST_P(Corretor, TrocaDeClasseEsvaziaOsDocumentosDaOutra) {
    auto &t = abrirAgente();
    const qint64 crs = incluirPessoa(t, QStringLiteral("MARIA SOUZA"), QStringLiteral("MARIA"), CPF_A,
                                     QStringLiteral("11223344"));
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    const QString manutencao = texto(agente(), 932);

    // Person to company.
    mostrar(t, manutencao, QStringLiteral("MARIA"));
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA FISICA");
    EXPECT_EQ(t.MSKCPF->Text(), CPF_A);
    EXPECT_EQ(t.TXTRG->text(), "11223344");
    EXPECT_TRUE(t.MSKCNPJ->isHidden());
    t.BTALTERAR->click();
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    EXPECT_FALSE(t.CMBCLASSE->isEnabled());
    especie(t, QStringLiteral("IMOBILIARIA"));
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA JURIDICA");
    EXPECT_FALSE(t.MSKCNPJ->isHidden());
    EXPECT_TRUE(t.MSKCPF->isHidden());
    t.MSKCNPJ->setMaskText(CNPJ_A);
    t.OPTISENTO->click();
    EXPECT_EQ(t.TXTIE->text(), "ISENTO");
    // The person's indicator 2 is not kept for the company, nor is one
    // asked for: a company saved before its indicator is picked stores none.
    EXPECT_TRUE(t.LBLCODIDIE.isEmpty());
    dlg->limpar();
    t.BtSalvar->click();
    ASSERT_EQ(t.LBLPROCESSO, "INICIAR") << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dlg->textos().isEmpty());
    conferirLinha(crs, {{"CLASSE", "J"}, {"CNPJ", CNPJ_A}, {"IE", "ISENTO"}, {"CPF", {}}, {"RG", {}}, {"indIEDest", {}},
                        {"IDeRS", 1}});
    mostrar(t, manutencao, QStringLiteral("MARIA"));
    EXPECT_TRUE(t.CMBINDICADORIE->currentText().isEmpty());
    t.BTALTERAR->click();
    escolher(t.CMBINDICADORIE, u"9-NÃO CONTRIBUINTE - PODE OU NAO TER IE"_s);
    dlg->limpar();
    t.BtSalvar->click();
    ASSERT_EQ(t.LBLPROCESSO, "INICIAR") << dlg->textos().join(QLatin1Char('|')).toStdString();
    conferirLinha(crs, {{"CLASSE", "J"}, {"indIEDest", 9}});

    // Company to person: the CNPJ and the state registration go.
    mostrar(t, manutencao, QStringLiteral("MARIA"));
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA JURIDICA");
    EXPECT_EQ(t.MSKCNPJ->Text(), CNPJ_A);
    EXPECT_EQ(t.CMBINDICADORIE->currentText(), u"9-NÃO CONTRIBUINTE - PODE OU NAO TER IE"_s);
    t.BTALTERAR->click();
    especie(t, QStringLiteral("AVALIADOR DE IMOVEIS"));
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA FISICA");
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList{u"POR FAVOR INFORMAR O CPF"_s});
    t.MSKCPF->setMaskText(CPF_B);
    t.TXTRG->setText(QStringLiteral("5566"));
    t.BtSalvar->click();
    ASSERT_EQ(t.LBLPROCESSO, "INICIAR") << dlg->textos().join(QLatin1Char('|')).toStdString();
    conferirLinha(crs, {{"CLASSE", "F"}, {"CPF", CPF_B}, {"RG", "5566"}, {"CNPJ", {}}, {"IE", {}}, {"indIEDest", 2},
                        {"IDeRS", 4}});
}

// The indicator has no key rule of its own: it takes a typed text, which
// runs no click rule (the code in LBLCODIDIE and the focus stay), Enter on
// an entry typed in full included; only a pick sets the code. The class
// combo takes no key.
TEST_P(Corretor, IndicadorTomaTeclas) {
    auto &t = abrirAgente();
    escolherOperacao(t, texto(agente(), 930));
    ASSERT_EQ(t.CMBCLASSE->currentText(), "PESSOA JURIDICA");
    ASSERT_TRUE(t.CMBINDICADORIE->isEnabled());
    const QString codigo = t.LBLCODIDIE;
    t.CMBINDICADORIE->setFocus();
    QTest::keyClick(t.CMBINDICADORIE, Qt::Key_9);
    EXPECT_EQ(t.CMBINDICADORIE->currentText(), "9");
    EXPECT_EQ(t.LBLCODIDIE, codigo);
    EXPECT_EQ(t.focusWidget(), t.CMBINDICADORIE);
    ASSERT_NE(t.CMBINDICADORIE->lineEdit(), nullptr);
    t.CMBINDICADORIE->lineEdit()->selectAll();
    QTest::keyClicks(t.CMBINDICADORIE, u"9-NÃO CONTRIBUINTE - PODE OU NAO TER IE"_s);
    QTest::keyClick(t.CMBINDICADORIE, Qt::Key_Return);
    EXPECT_EQ(t.CMBINDICADORIE->currentText(), u"9-NÃO CONTRIBUINTE - PODE OU NAO TER IE"_s);
    EXPECT_EQ(t.LBLCODIDIE, codigo);
    EXPECT_EQ(t.CMBINDICADORIE->count(), 3);
    escolher(t.CMBINDICADORIE, u"9-NÃO CONTRIBUINTE - PODE OU NAO TER IE"_s);
    EXPECT_EQ(t.LBLCODIDIE, "9");
    EXPECT_EQ(t.focusWidget(), t.MSKCNPJ);
    const QString classe = t.CMBCLASSE->currentText();
    t.CMBCLASSE->setEnabled(true);
    t.CMBCLASSE->setFocus();
    QTest::keyClick(t.CMBCLASSE, Qt::Key_P);
    EXPECT_EQ(t.CMBCLASSE->currentText(), classe);
}

// Every operation but the include lists in "INFORMAR"; the criteria of the
// search apply, and only the maintenance offers alter and delete.
TEST_P(Corretor, InformarLista) {
    auto &t = abrirAgente();
    const qint64 pessoa =
        incluirPessoa(t, QStringLiteral("PEDRO LIMA"), QStringLiteral("PEDRO"), CPF_A, QStringLiteral("777"));
    ASSERT_GT(pessoa, 0);
    ASSERT_GT(incluirEmpresa(agente(), t, QStringLiteral("IMOBILIARIA NORTE"), QStringLiteral("NORTE"), CNPJ_A), 0);
    for (qint32 op : {931, 932}) {
        SCOPED_TRACE(op);
        escolherOperacao(t, texto(agente(), op));
        EXPECT_EQ(t.LBLPROCESSO, "INFORMAR");
        EXPECT_FALSE(t.GRIDDADOS->isHidden());
        EXPECT_FALSE(t.pesquisa->CMBOPCAO->isHidden());
        EXPECT_EQ(t.pesquisa->CMBOPCAO->count(), 2);
        EXPECT_FALSE(t.BTCancel->isHidden());
        // The name search lists one of the two.
        t.pesquisa->TXTPESQUISA->setText(QStringLiteral("NORTE"));
        QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), "IMOBILIARIA NORTE");
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), "IMOBILIARIA");
        // The RG search finds the person; the list has no CPF search.
        escolher(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
        EXPECT_EQ(t.pesquisa->CMBSELPESQUISA->count(), 13);
        EXPECT_LT(t.pesquisa->CMBSELPESQUISA->findText(QStringLiteral("CPF")), 0);
        escolher(t.pesquisa->CMBSELPESQUISA, QStringLiteral("RG"));
        t.pesquisa->TXTOPCAO->setText(QStringLiteral("777"));
        t.BTPESQUISAR_Click();
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), QString::number(pessoa));
        t.GRIDDADOS->setRow(1);
        t.GRIDDADOS_Click();
        ASSERT_EQ(t.LBLPROCESSO, "SEL");
        EXPECT_EQ(t.TXTNOMECLIENTE->text(), "PEDRO LIMA");
        EXPECT_EQ(t.BTALTERAR->isHidden(), op != 932);
        EXPECT_EQ(t.BtExcluir->isHidden(), op != 932);
        t.BTCancel->click();
    }
}

// A person shown: its indicator reads as stored (none: an empty indicator);
// one that is none of the three keeps the exempt text the person's layout
// wrote, its number in LBLCODIDIE.
TEST_P(Corretor, IndicadorDaPessoaExibida) {
    auto &t = abrirAgente();
    const struct {
        const char *fantasia;
        QVariant indicador;
        const char *texto, *codigo;
    } casos[] = {
        {"NOVE", 9, "9-NÃO CONTRIBUINTE - PODE OU NAO TER IE", "9"},
        {"NENHUM", QVariant(), "", ""},
        {"CINCO", 5, "2-CONTRIBUINTE ISENTO DO ICMS", "5"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.fantasia);
        sql(QStringLiteral("INSERT INTO %1 (IDtRS, IDcRS, IDeRS, RAZAO_SOCIAL, FANTASIA, CLASSE, CPF, RG, indIEDest, "
                           "SIT_REG) VALUES (24, 1, 2, 'PESSOA', ?, 'F', ?, '123', ?, 'E')")
                .arg(perfilCorretor().tabela),
            {QString::fromLatin1(c.fantasia), CPF_A, c.indicador});
        mostrar(t, texto(agente(), 931), QString::fromLatin1(c.fantasia));
        EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA FISICA");
        EXPECT_EQ(t.CMBINDICADORIE->currentText(), QString::fromUtf8(c.texto));
        EXPECT_EQ(t.LBLCODIDIE, QString::fromLatin1(c.codigo));
        t.BTCancel->click();
    }
}

KORV_NOS_DOIS_MOTORES(Corretor);

}  // namespace
