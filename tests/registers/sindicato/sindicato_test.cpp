// The trade union and the estate agent driven offscreen: the steps they
// share, as one table over the two on both engines, then the estate agent's
// person or company chosen by its species and its "INFORMAR" listing.
#include "../common/aparencia_teste.h"
#include "../common/regras_caixas_teste.h"
#include "../common/apoio_teste.h"
#include "../common/carimbos_teste.h"
#include "core/entidades.h"
#include "ligar_membros.h"
#include "registers/common/contato_cadastro.h"
#include "registers/common/membro_juridico_teste.h"
#include "registers/corretor/corretor.h"
#include "registers/corretor/ligar.h"
#include "registers/sindicato/ligar.h"
#include "registers/sindicato/sindicato.h"
#include "ui/registro_telas.h"

#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// One member: how the test opens and unloads its screen, its operations'
// option texts, and the company species the common steps include under.
struct Membro {
    const char *nome;
    MembroJuridico (*dados)();
    TelaJuridica &(*abrir)();
    void (*fechar)();
    const char *especieEmpresa;
    bool pessoaOuEmpresa;  // the species chooses a person or a company (else a company only)
};

const QList<Membro> &membros() {
    static const QList<Membro> m{
        {"sindicato", membroSindicato, abrirMembroJuridico<perfilSindicato>, fecharMembroJuridico<perfilSindicato>,
         "SINDICATO PATRONAL", false},
        {"agente imobiliario", membroCorretor, abrirMembroJuridico<perfilCorretor>, fecharMembroJuridico<perfilCorretor>, "IMOBILIARIA",
         true},
    };
    return m;
}

class Sindicato : public JuridicaTeste {
protected:
    void ligar() override { ligarMembros(); }
    void fecharTelas() override {
        for (const Membro &m : membros()) m.fechar();
    }
    using JuridicaTeste::texto;
    static QString texto(const Membro &m, qint32 pse) { return texto(m.dados(), pse); }
    // The species is picked where the layout shows it.
    static void especie(TelaJuridica &t, const QString &nome) {
        escolher(t.perfil().especieNoCadastro ? t.CMBCADASTRO : t.CMBESPECIE, nome);
    }
    // The fields of a new record but its documents; the species first.
    static void preencher(TelaJuridica &t, const QString &especieNome, const QString &nome, const QString &fantasia) {
        especie(t, especieNome);
        t.TXTNOMECLIENTE->setText(nome);
        t.TXTFANTASIA->setText(fantasia);
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("500"));
        t.MSKTELEFONE->setMaskText(QStringLiteral("3333-4444"));
        t.TXTSITE->setText(QStringLiteral("WWW.EXEMPLO.ORG"));
    }
    // A company with its CNPJ and state registration; returns its key (0: not saved).
    qint64 incluirEmpresa(const Membro &m, TelaJuridica &t, const QString &nome, const QString &fantasia,
                          const QString &cnpj) {
        escolherOperacao(t, texto(m, t.perfil().operacoes.incluir));
        EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
        preencher(t, QString::fromUtf8(m.especieEmpresa), nome, fantasia);
        EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA JURIDICA");
        t.MSKCNPJ->setMaskText(cnpj);
        t.OPTIE->setChecked(true);
        t.OPTIE_Click();
        t.TXTIE->setText(QStringLiteral("ISENTO"));
        if (t.CMBINDICADORIE->isEnabled() && t.CMBINDICADORIE->findText(u"2-CONTRIBUINTE ISENTO DO ICMS"_s) >= 0)
            escolher(t.CMBINDICADORIE, u"2-CONTRIBUINTE ISENTO DO ICMS"_s);
        return salvar(t);
    }
};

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

        // Maintenance: the row offers alter and delete; a contact attached lists at once.
        mostrar(t, texto(m, p.operacoes.reparar), QStringLiteral("ALVA"));
        EXPECT_FALSE(t.BTALTERAR->isHidden());
        EXPECT_FALSE(t.BtExcluir->isHidden());
        t.BTALTERAR->click();
        ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
        anexarContato(t, crs, QStringLiteral("BRUNO"));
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
        // The code searched is the record's key; the RG only where a person may be kept.
        const qint64 sul = t.GRIDDADOS->TextMatrix(1, 0).toLongLong();
        escolher(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
        EXPECT_EQ(t.pesquisa->CMBSELPESQUISA->findText(QStringLiteral("RG")) >= 0, m.pessoaOuEmpresa);
        escolher(t.pesquisa->CMBSELPESQUISA, QStringLiteral("CODIGO"));
        t.pesquisa->TXTOPCAO->setText(QString::number(sul));
        t.BTPESQUISAR_Click();
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), "UNIAO SUL");
        m.fechar();
    }
}

// The include stamps the computer's date as the entry date only; no save writes a status.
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
         {QStringLiteral("CADASTRO CEP")}, QStringLiteral("Contatos"), abasMaiusculas(), 4, "S519011"},
        {"agente imobiliario", abrirMembroJuridico<perfilCorretor>, fecharMembroJuridico<perfilCorretor>,
         {QStringLiteral("CADASTRO CEP")}, QStringLiteral("Contatos"), abasMaiusculas(), 4, "S506011"},
    };
    for (const AparenciaMembro &c : casos) conferirAparencia(c);
    for (const PerfilCadastro *p : {&perfilSindicato(), &perfilCorretor()}) {
        EXPECT_EQ(p->nomeRecordado(QStringLiteral("BTCONTATO_Click")), "BTCONTATO_Click ");
        EXPECT_EQ(p->nomeRecordado(QStringLiteral("CARREGAR_GRIDCONTATO")), "CARREGA_GRIDCONTATO");
    }
}

KORV_NOS_DOIS_MOTORES(Sindicato);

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
    // The person's indicator 2 is not kept for the company: it is asked for.
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList{u"POR FAVOR INFORMAR O INDICADOR DE IE"_s});
    EXPECT_EQ(coluna(t, "CLASSE", crs).toString(), "F");
    escolher(t.CMBINDICADORIE, u"9-NÃO CONTRIBUINTE - PODE OU NAO TER IE"_s);
    dlg->limpar();
    t.BtSalvar->click();
    ASSERT_EQ(t.LBLPROCESSO, "INICIAR") << dlg->textos().join(QLatin1Char('|')).toStdString();
    conferirLinha(crs, {{"CLASSE", "J"}, {"CNPJ", CNPJ_A}, {"IE", "ISENTO"}, {"CPF", {}}, {"RG", {}}, {"indIEDest", 9},
                        {"IDeRS", 1}});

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

KORV_NOS_DOIS_MOTORES(Corretor);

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
