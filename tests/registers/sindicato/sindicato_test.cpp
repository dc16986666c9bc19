// The trade union and the estate agent driven offscreen: the steps they
// share, as one table over the two on both engines. The estate agent's own
// tests are in its folder.
#include "registers/sindicato/sindicato_agenteimobiliario_teste.h"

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
