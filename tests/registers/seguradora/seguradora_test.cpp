// The insurer and the bank driven offscreen: the steps they share as one
// table over both members on both engines, then the insurer's own
// difference: its state registration driven by the NF-e indicator and its
// "INFORMAR" list. The bank's own tests are in its folder.
#include "registers/seguradora/seguradora_banco_teste.h"

#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

TEST_P(SeguradoraBanco, InclusaoEDuplicado) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        // The panel's entry opens the screen by its class name.
        EXPECT_TRUE(telaRegistrada(p.classeTela));
        EXPECT_EQ(t.windowTitle(), p.tituloDesenho);
        EXPECT_EQ(t.LBLFORMULARIO, p.nomeTela);
        EXPECT_EQ(t.CMBSEL->count(), 3);
        EXPECT_EQ(t.LBLAJUDA->text(), p.textos.ajudaIniciar);
        // The postal-code screen hands its code back to the bank's main
        // address; the insurer's is typed.
        const auto pedido = pedidoCep(p.chamadorCep);
        ASSERT_EQ(pedido.has_value(), p.cepDevolvido);
        if (pedido) EXPECT_EQ(Receptores<ReceptorCep>::buscar(pedido->receptor), static_cast<ReceptorCep *>(&t));
        const QString fantasia = QStringLiteral("ALVA SEGUROS E INVESTIMENTOS LTDA");
        const qint64 crs = incluir(m, t, QStringLiteral("ALVA D'OESTE S.A"), fantasia, CNPJ_A);
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_EQ(coluna(t, "IDtRS", crs).toInt(), p.idtRS);
        EXPECT_EQ(coluna(t, "IDcRS", crs).toInt(), 1);
        EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", crs).toString(), "ALVA D'OESTE S.A");
        EXPECT_EQ(coluna(t, "FANTASIA", crs).toString(), fantasia);
        // The insurer stores its class; a bank's row has none.
        if (p.classeGravada) EXPECT_EQ(coluna(t, "CLASSE", crs).toString(), "J");
        else EXPECT_TRUE(coluna(t, "CLASSE", crs).isNull()) << m.nome;
        EXPECT_EQ(coluna(t, "CNPJ", crs).toString(), CNPJ_A);
        EXPECT_EQ(coluna(t, "IDcep", crs).toInt(), 9001);
        EXPECT_EQ(coluna(t, "SITE", crs).toString(), "WWW.EXEMPLO.COM");
        EXPECT_EQ(coluna(t, "FAX", crs).toString(), "____-____");
        EXPECT_EQ(coluna(t, "CUS", crs).toInt(), 7);
        // The dates of the computer's clock, not the session's.
        EXPECT_EQ(textoValor(coluna(t, "DT_EM", crs)).left(10), QDate::currentDate().toString(Qt::ISODate));
        EXPECT_EQ(coluna(t, "SIT_REG", crs).toString(), "E");
        EXPECT_EQ(coluna(t, "IDeRS", crs).toInt(),
                  valor(QStringLiteral("SELECT IDeRS FROM %1 WHERE ESPECIE_RS = ?").arg(p.tabelaEspecie),
                        {m.dados().especies.value(1)})
                      .toInt());

        // The same CNPJ again: the insurer refuses it, naming the record that
        // has it; the bank looks no CNPJ up (agencies of one bank share it).
        dlg->limpar();
        const qint64 outra = incluir(m, t, QStringLiteral("OUTRA"), QStringLiteral("OUTRA"), CNPJ_A);
        if (p.documentoProcurado) {
            EXPECT_EQ(outra, 0);
            EXPECT_EQ(FLAG_CONSISTE, "VER");
            EXPECT_EQ(dlg->textos(), QStringList{entidade(p.idtRS)->mensagemDuplicado + QString::number(crs) +
                                                 QStringLiteral("-ALVA D'OESTE S.A")});
        } else {
            EXPECT_GT(outra, crs) << m.nome;
            EXPECT_TRUE(dlg->textos().isEmpty()) << m.nome;
        }
        t.BTCancel->click();
        m.fechar();
    }
}

TEST_P(SeguradoraBanco, PesquisaListasAlteracaoEExclusao) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        const qint64 crs = incluir(m, t, QStringLiteral("NORTE S.A"), QStringLiteral("NORTE"), CNPJ_A);
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        ASSERT_GT(incluir(m, t, QStringLiteral("SUL S.A"), QStringLiteral("SUL"), CNPJ_B), 0);
        sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, DDD, FONE, SIT_REG) VALUES (?, ?, 1, '11', '5555-0001', 'E')",
            {p.idtRS, crs});
        sql("INSERT INTO SIS_RS_IDCOM (IDtRS, CRS, COMUNICACAO, SIT_REG) VALUES (?, ?, 'norte@exemplo.com', 'E')",
            {p.idtRS, crs});
        sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('ANA', ?, ?, 'E')", {crs, p.idtRS});
        // Another type's rows under the same key stay out.
        sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('OUTRO', ?, 1, 'E')", {crs});

        // Consult: found by trade name, shown read-only with its three lists, no alter or delete.
        mostrar(t, texto(m, p.operacoes.consultar), QStringLiteral("NORTE"));
        EXPECT_EQ(t.LBLCRS, QString::number(crs));
        EXPECT_EQ(t.TXTNOMECLIENTE->text(), "NORTE S.A");
        EXPECT_EQ(t.MSKCNPJ->Text(), CNPJ_A);
        EXPECT_EQ(t.TXTSITE->text(), "WWW.EXEMPLO.COM");
        EXPECT_EQ(t.endPrincipal->LBLCIDADE->text(), "CIDADE ALFA");
        EXPECT_FALSE(t.FRACLIENTE->isEnabled());
        EXPECT_TRUE(t.BTALTERAR->isHidden());
        EXPECT_TRUE(t.BtExcluir->isHidden());
        ASSERT_EQ(t.listas->GRIDFONE->Rows(), 2);
        EXPECT_EQ(t.listas->GRIDFONE->TextMatrix(1, 4), "5555-0001");
        ASSERT_EQ(t.listas->GRIDCOM->Rows(), 2);
        ASSERT_EQ(t.listas->GRIDCONTATO->Rows(), 2);
        EXPECT_EQ(t.listas->GRIDCONTATO->TextMatrix(1, 1), "ANA");
        t.BTCancel->click();

        // Maintenance: a change that empties the legal name is refused.
        mostrar(t, texto(m, p.operacoes.reparar), QStringLiteral("NORTE"));
        EXPECT_FALSE(t.BTALTERAR->isHidden());
        EXPECT_FALSE(t.BtExcluir->isHidden());
        t.BTALTERAR->click();
        ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
        t.TXTNOMECLIENTE->clear();
        dlg->limpar();
        t.BtSalvar->click();
        EXPECT_EQ(dlg->textos(), QStringList{u"É Obrigatório Informar o Nome do Cliente !"_s});
        EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", crs).toString(), "NORTE S.A");
        // So is, on the insurer, one that takes the other record's CNPJ.
        if (p.documentoProcurado) {
            t.TXTNOMECLIENTE->setText(QStringLiteral("NORTE S.A"));
            t.MSKCNPJ->setMaskText(CNPJ_B);
            dlg->limpar();
            t.BtSalvar->click();
            ASSERT_EQ(dlg->textos().size(), 1);
            EXPECT_TRUE(dlg->textos().at(0).startsWith(entidade(p.idtRS)->mensagemDuplicado));
            t.MSKCNPJ->setMaskText(CNPJ_A);
        } else {
            t.TXTNOMECLIENTE->setText(QStringLiteral("NORTE S.A"));
        }

        // A contact attached from the alteration is listed at once on the
        // bank; on the insurer once the record is shown again.
        // The insurer register keeps the contact register's own caption.
        anexarContato(t, crs, QStringLiteral("BRUNO"),
                      p.nomeTela == QLatin1String("CADASTRO SEGURADORA") ? u"CADASTRO DE CONTATOS "_s : QString());
        EXPECT_EQ(t.listas->GRIDCONTATO->Rows(), p.listasAposGravar.contatos ? 3 : 2);

        // The alteration saves; the delete marks the row only.
        t.TXTNOMECLIENTE->setText(QStringLiteral("NORTE II S.A"));
        t.BtSalvar->click();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", crs).toString(), "NORTE II S.A");
        EXPECT_EQ(coluna(t, "IDtRS", crs).toInt(), p.idtRS);
        mostrar(t, texto(m, p.operacoes.reparar), QStringLiteral("NORTE"));
        excluirConfirmado(t, crs);
        m.fechar();
    }
}

// The window keeps the width it took at load in every mode, so "AJUDA" and
// "Sair" stay where they were: the species beside the register kind leaves
// the data page within that width.
TEST_P(SeguradoraBanco, JanelaDaMesmaLarguraEmCadaModo) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        QCoreApplication::processEvents();
        const int largura = t.frameGeometry().width();
        const int ajuda = t.BTAJUDA->mapTo(&t, QPoint(0, 0)).x(), sair = t.BTSAIR->mapTo(&t, QPoint(0, 0)).x();
        EXPECT_EQ(largura, 800);
        auto conferir = [&](const char *modo) {
            SCOPED_TRACE(modo);
            QCoreApplication::processEvents();
            EXPECT_EQ(t.frameGeometry().width(), largura);
            EXPECT_EQ(t.BTAJUDA->mapTo(&t, QPoint(0, 0)).x(), ajuda);
            EXPECT_EQ(t.BTSAIR->mapTo(&t, QPoint(0, 0)).x(), sair);
        };
        const qint64 crs = incluir(m, t, QStringLiteral("LARGURA S.A"), QStringLiteral("LARGURA"), CNPJ_A);
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        escolherOperacao(t, texto(m, p.operacoes.incluir));
        conferir("incluir");
        t.BTCancel->click();
        mostrar(t, texto(m, p.operacoes.reparar), QStringLiteral("LARGURA"));
        conferir("sel");
        t.BTALTERAR->click();
        conferir("alterar");
        m.fechar();
    }
}

// ---- The insurer's own difference ------------------------------------------

// Both rows keep the main contact and the reference point: the save writes
// both boxes, the display fills both from the row, and an alteration stores
// what the screen then holds.
TEST_P(SeguradoraBanco, ContatoEReferenciaGuardados) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        escolherOperacao(t, texto(m, p.operacoes.incluir));
        ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
        m.preencher(t);
        t.TXTNOMECLIENTE->setText(QStringLiteral("CONTATO S.A"));
        t.TXTFANTASIA->setText(QStringLiteral("CONTATO"));
        t.MSKCNPJ->setMaskText(CNPJ_A);
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("500"));
        t.TXTCONTATOPRINCIPAL->setText(QStringLiteral("PEDRO"));
        t.TXTREFERENCIALOCALEND->setText(QStringLiteral("AO LADO DA PRACA"));
        t.BtSalvar->click();
        ASSERT_EQ(contar(p.tabela), 1) << dlg->textos().join(QLatin1Char('|')).toStdString();
        const qint64 crs = valor(QStringLiteral("SELECT MAX(CRS) FROM %1").arg(p.tabela)).toLongLong();
        EXPECT_EQ(coluna(t, "CONTATO_PRINCIPAL", crs).toString(), "PEDRO");
        EXPECT_EQ(coluna(t, "LOCAL_REFERENCIA", crs).toString(), "AO LADO DA PRACA");
        // Another program stored both.
        sql(QStringLiteral("UPDATE %1 SET CONTATO_PRINCIPAL = 'ANA', LOCAL_REFERENCIA = 'ESQUINA' WHERE CRS = ?").arg(p.tabela),
            {crs});
        mostrar(t, texto(m, p.operacoes.reparar), QStringLiteral("CONTATO"));
        EXPECT_EQ(t.TXTCONTATOPRINCIPAL->text(), "ANA");
        EXPECT_EQ(t.TXTREFERENCIALOCALEND->text(), "ESQUINA");
        // An alteration stores the contact changed and the reference shown.
        t.BTALTERAR->click();
        ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
        t.TXTCONTATOPRINCIPAL->setText(QStringLiteral("JOAO"));
        t.TXTNOMECLIENTE->setText(QStringLiteral("CONTATO II S.A"));
        t.BtSalvar->click();
        ASSERT_EQ(coluna(t, "RAZAO_SOCIAL", crs).toString(), "CONTATO II S.A") << dlg->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(coluna(t, "CONTATO_PRINCIPAL", crs).toString(), "JOAO");
        EXPECT_EQ(coluna(t, "LOCAL_REFERENCIA", crs).toString(), "ESQUINA");
        m.fechar();
    }
}

// The state registration follows the NF-e indicator: exempt puts "ISENTO"
// in a locked box, the others open the box for a number the state's rule
// checks. The class stays a company and no option pair is offered.
TEST_P(SeguradoraBanco, SeguradoraInscricaoPeloIndicador) {
    const Membro &m = membros().at(0);
    auto &t = static_cast<SIS_FRMCADASTRO_SEGURADORA &>(m.abrir());
    escolherOperacao(t, texto(m, 927));
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    // The kind "RAZAO" locked, the species beside it.
    EXPECT_EQ(t.CMBCADASTRO->currentText(), "RAZAO");
    EXPECT_FALSE(t.CMBCADASTRO->isEnabled());
    EXPECT_EQ(t.CMBESPECIE->count(), 4);
    EXPECT_EQ(contar("SIS_RS_SEGURADORA_TIPO"), 4);
    // The species still to be chosen has the focus.
    EXPECT_EQ(t.focusWidget(), t.CMBESPECIE);
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA JURIDICA");
    EXPECT_FALSE(t.CMBCLASSE->isEnabled());
    EXPECT_TRUE(t.OPTIE->isHidden());
    EXPECT_TRUE(t.OPTISENTO->isHidden());
    EXPECT_TRUE(t.CMBINDICADORIE->isEnabled());
    EXPECT_EQ(t.CMBINDICADORIE->count(), 3);
    escolherItem(t.CMBINDICADORIE, QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS"));
    EXPECT_EQ(t.LBLCODIDIE, "2");
    EXPECT_EQ(t.TXTIE->text(), "ISENTO");
    EXPECT_FALSE(t.TXTIE->isEnabled());
    escolherItem(t.CMBINDICADORIE, QStringLiteral("1-CONTRIBUINTE DO ICMS"));
    EXPECT_EQ(t.LBLCODIDIE, "1");
    EXPECT_EQ(t.TXTIE->text(), "");
    EXPECT_TRUE(t.TXTIE->isEnabled());

    // A contributor must give the number, and a number the state's rule accepts.
    escolherItem(t.CMBESPECIE, QStringLiteral("SEGURADORA"));
    t.TXTNOMECLIENTE->setText(QStringLiteral("SEGUROS ALFA S.A"));
    t.TXTFANTASIA->setText(QStringLiteral("ALFA"));
    t.MSKCNPJ->setMaskText(CNPJ_A);
    cep(t.endPrincipal, QStringLiteral("01310-100"));
    t.endPrincipal->TXTNUMERO->setText(QStringLiteral("10"));
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList{u"POR FAVOR INFORMAR O NUMERO DA INSCRIÇÃO ESTADUAL"_s});
    EXPECT_EQ(t.focusWidget(), t.TXTIE);
    t.TXTIE->setText(QStringLiteral("110042490115"));
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(FLAG_CONSISTE, "VER");
    EXPECT_EQ(contar("SIS_RS_SEGURADORA"), 0);
    // A non-contributor with a valid number is saved with indicator 9.
    escolherItem(t.CMBINDICADORIE, QStringLiteral("9-NÃO CONTRIBUINTE - PODE OU NAO TER IE"));
    t.TXTIE->setText(IE_SP);
    t.BtSalvar->click();
    ASSERT_EQ(contar("SIS_RS_SEGURADORA"), 1);
    const qint64 alfa = valor("SELECT MAX(CRS) FROM SIS_RS_SEGURADORA").toLongLong();
    EXPECT_EQ(coluna(t, "indIEDest", alfa).toInt(), 9);
    EXPECT_EQ(coluna(t, "IE", alfa).toString(), IE_SP);

    // An exempt insurer is saved as "ISENTO" with indicator 2.
    escolherOperacao(t, texto(m, 927));
    escolherItem(t.CMBESPECIE, QStringLiteral("SEGURADORA"));
    escolherItem(t.CMBINDICADORIE, QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS"));
    t.TXTNOMECLIENTE->setText(QStringLiteral("SEGUROS BETA S.A"));
    t.TXTFANTASIA->setText(QStringLiteral("BETA"));
    t.MSKCNPJ->setMaskText(CNPJ_B);
    cep(t.endPrincipal, QStringLiteral("01310-100"));
    t.endPrincipal->TXTNUMERO->setText(QStringLiteral("20"));
    t.BtSalvar->click();
    ASSERT_EQ(contar("SIS_RS_SEGURADORA"), 2) << dlg->textos().join(QLatin1Char('|')).toStdString();
    const qint64 beta = valor("SELECT MAX(CRS) FROM SIS_RS_SEGURADORA").toLongLong();
    EXPECT_EQ(coluna(t, "IE", beta).toString(), "ISENTO");
    EXPECT_EQ(coluna(t, "indIEDest", beta).toInt(), 2);

    // Shown and altered: the exempt box stays locked until the indicator changes.
    mostrar(t, texto(m, 929), QStringLiteral("BETA"));
    EXPECT_EQ(t.CMBINDICADORIE->currentText(), "2-CONTRIBUINTE ISENTO DO ICMS");
    EXPECT_EQ(t.TXTIE->text(), "ISENTO");
    t.BTALTERAR->click();
    EXPECT_FALSE(t.TXTIE->isEnabled());
    EXPECT_FALSE(t.CMBCLASSE->isEnabled());
    EXPECT_TRUE(t.OPTISENTO->isHidden());
    escolherItem(t.CMBINDICADORIE, QStringLiteral("1-CONTRIBUINTE DO ICMS"));
    EXPECT_TRUE(t.TXTIE->isEnabled());
    t.TXTIE->setText(IE_SP);
    t.BtSalvar->click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(coluna(t, "IE", beta).toString(), IE_SP);
    EXPECT_EQ(coluna(t, "indIEDest", beta).toInt(), 1);
    // A contributor shown for maintenance keeps its box open.
    mostrar(t, texto(m, 929), QStringLiteral("ALFA"));
    EXPECT_EQ(t.CMBINDICADORIE->currentText(), u"9-NÃO CONTRIBUINTE - PODE OU NAO TER IE"_s);
    t.BTALTERAR->click();
    EXPECT_TRUE(t.TXTIE->isEnabled());
    EXPECT_EQ(t.TXTIE->text(), IE_SP);
}

// Whether the registration box is open is the last indicator pick's alone:
// the class switch and the display write its text, never its state. A fresh
// screen alters an exempt insurer in an open box; after an exempt pick, a
// contributor is altered in the box that pick locked, until an indicator is
// picked again.
TEST_P(SeguradoraBanco, SeguradoraCaixaDoIEFicaComoAUltimaEscolha) {
    const Membro &m = membros().at(0);
    auto &t = static_cast<SIS_FRMCADASTRO_SEGURADORA &>(m.abrir());
    sql("INSERT INTO SIS_RS_SEGURADORA (IDtRS, IDcRS, RAZAO_SOCIAL, FANTASIA, CLASSE, CNPJ, IE, indIEDest, SIT_REG) "
        "VALUES (23, 1, 'ISENTA S.A', 'ISENTA', 'J', ?, 'ISENTO', 2, 'E')",
        {CNPJ_A});
    sql("INSERT INTO SIS_RS_SEGURADORA (IDtRS, IDcRS, RAZAO_SOCIAL, FANTASIA, CLASSE, CNPJ, IE, indIEDest, SIT_REG) "
        "VALUES (23, 1, 'CONTRIBUINTE S.A', 'CONTRIBUINTE', 'J', ?, ?, 1, 'E')",
        {CNPJ_B, IE_SP});
    mostrar(t, texto(m, 929), QStringLiteral("ISENTA"));
    EXPECT_EQ(t.TXTIE->text(), "ISENTO");
    t.BTALTERAR->click();
    EXPECT_TRUE(t.TXTIE->isEnabled());
    escolherItem(t.CMBINDICADORIE, QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS"));
    EXPECT_FALSE(t.TXTIE->isEnabled());
    t.BTCancel->click();
    mostrar(t, texto(m, 929), QStringLiteral("CONTRIBUINTE"));
    EXPECT_EQ(t.TXTIE->text(), IE_SP);
    t.BTALTERAR->click();
    EXPECT_FALSE(t.TXTIE->isEnabled());
    EXPECT_EQ(t.TXTIE->text(), IE_SP);
    escolherItem(t.CMBINDICADORIE, QStringLiteral("1-CONTRIBUINTE DO ICMS"));
    EXPECT_TRUE(t.TXTIE->isEnabled());
}

// Every operation but the include lists the insurers in "INFORMAR": the
// consult shows a record read-only, the maintenance offers alter and delete;
// the grid shows the species and the search offers every field of its list.
TEST_P(SeguradoraBanco, SeguradoraListaEmInformar) {
    const Membro &m = membros().at(0);
    TelaJuridica &t = m.abrir();
    const qint64 norte = incluir(m, t, QStringLiteral("SEGUROS NORTE"), QStringLiteral("NORTE"), CNPJ_A);
    ASSERT_GT(norte, 0);
    ASSERT_GT(incluir(m, t, QStringLiteral("SEGUROS SUL"), QStringLiteral("SUL"), CNPJ_B), 0);
    for (qint32 pse : {928, 929}) {
        SCOPED_TRACE(pse);
        escolherOperacao(t, texto(m, pse));
        EXPECT_EQ(t.LBLPROCESSO, "INFORMAR");
        EXPECT_EQ(t.LBLPSE, QString::number(pse));
        EXPECT_EQ(t.pesquisa->CMBOPCAO->currentText(), "DIRETO GRID");
        EXPECT_FALSE(t.BTCancel->isHidden());
        EXPECT_FALSE(t.BTSAIR->isHidden());
        EXPECT_TRUE(t.BtSalvar->isHidden());
        // "Q.Q PARTE" of the legal name: both; its beginning: one.
        t.pesquisa->TXTPESQUISA->setText(QStringLiteral("SEGUROS"));
        QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
        ASSERT_EQ(t.GRIDDADOS->Rows(), 3);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 3), "ESPECIE");
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), "RESSEGURADORA");
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 2), "SEGURADORA");
        t.pesquisa->TXTPESQUISA->setText(QStringLiteral("SEGUROS N"));
        t.pesquisa->OPTCOMECA->click();
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), QString::number(norte));
        t.pesquisa->OPTQQPARTE->click();
        t.GRIDDADOS->setRow(1);
        t.GRIDDADOS_Click();
        ASSERT_EQ(t.LBLPROCESSO, "SEL");
        EXPECT_EQ(t.BTALTERAR->isHidden(), pse != 929);
        EXPECT_EQ(t.BtExcluir->isHidden(), pse != 929);
        t.BTCancel->click();
    }
    escolherOperacao(t, texto(m, 928));
    escolherItem(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
    QStringList tipos;
    for (int i = 0; i < t.pesquisa->CMBSELPESQUISA->count(); ++i) tipos << t.pesquisa->CMBSELPESQUISA->itemText(i);
    EXPECT_EQ(tipos, (QStringList{"CEP", "CNPJ", "CODIGO", u"ENDEREÇO_RUA"_s, u"ENDEREÇO_NR"_s, u"ENDEREÇO_COMPL"_s, "FONE",
                                  u"INDICAÇÃO"_s, "INSCR.ESTADUAL", "NOME-RAZAO SOCIAL", "NOME-FANTASIA", "NOME-ETIQUETA",
                                  "RG"}));
    // An insurer keeps no RG: a search by one finds none.
    escolherItem(t.pesquisa->CMBSELPESQUISA, QStringLiteral("RG"));
    t.pesquisa->TXTOPCAO->setText(QStringLiteral("123456"));
    dlg->limpar();
    t.BTPESQUISAR_Click();
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"_s});
    escolherItem(t.pesquisa->CMBSELPESQUISA, QStringLiteral("CODIGO"));
    t.pesquisa->TXTOPCAO->setText(QString::number(norte));
    t.BTPESQUISAR_Click();
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), QString::number(norte));
}

// The computer's date on entry and on every change; no last contact, no status.
TEST_P(SeguradoraBanco, CarimbosDaGravacao) {
    for (const PerfilCadastro *p : {&perfilSeguradora(), &perfilBanco()})
        conferirCarimbos(*p, registroEmpresa(*p, QStringLiteral("SEGUROS ALFA SA"), CNPJ_A),
                         {p->nomeTela.toUtf8().constData(), true, true, false, true, true, false});
}

// The pop-up menu, the contact pages' captions, the channels list (with its
// fifth column, untitled and never filled) and the help button's location
// code of each member. The bank has no menu.
TEST_P(SeguradoraBanco, MenuLegendasEAjuda) {
    const QList<AparenciaMembro> casos{
        {"seguradora", abrirTela<SIS_FRMCADASTRO_SEGURADORA>, fecharTela<SIS_FRMCADASTRO_SEGURADORA>,
         {QStringLiteral("CADASTRO CEP")}, QStringLiteral("Contatos"), abasMaiusculas(), 5, "S505011"},
        {"banco", abrirTela<SIS_FRMCADASTRO_BANCO>, fecharTela<SIS_FRMCADASTRO_BANCO>, {}, QStringLiteral("Contatos"),
         abasMaiusculas(), 5, "S042009"},
    };
    for (const AparenciaMembro &c : casos) conferirAparencia(c);
}

// Where each routine's failure is recorded: its location code and the name
// stored with it, member by member, the search's key handlers and the empty
// consult routine included.
TEST_P(SeguradoraBanco, LocaisDasRotinas) {
    struct Local {
        const char *rotina, *codigo, *nome;
    };
    const QList<QPair<const PerfilCadastro *, QList<Local>>> casos{
        {&perfilSeguradora(),
         {{"Form_Load", "S505000", "Form_Load"},
          {"IDENTIFICAR_FORMULARIO", "S505001", "IDENTIFICAR_FORMULARIO"},
          {"BTPESQUISAR_Click", "S505002", "BTPESQUISAR_Click"},
          {"MOSTRAR_OBJETOS", "S505006", "MOSTRAR_OBJETOS"},
          {"INICIAR_TELA", "S505008", "INICIAR_TELA"},
          {"CARREGAR_COMBO", "S505009", "CARREGAR_COMBO"},
          {"LIMPAR_CAMPOS", "S505010", "LIMPAR_CAMPOS"},
          {"BTCancel_Click", "S505012", "BTCancel_Click"},
          {"BTCEP_Click", "S505013", "BTCEP_Click"},
          {"BtAlterar_Click", "S505014", "BtAlterar_Click"},
          {"BTCONTATO_Click", "S505016", "BTCONTATO_Click "},
          {"btexcluir_Click", "S505017", "BtExcluir_Click"},
          {"BTSAIR_Click", "S505019", "BTSAIR_Click"},
          {"CONSISTE", "S505020", "CONSISTE"},
          {"BTSALVAR_Click", "S505021", "BTSALVAR_Click"},
          {"CARREGAR_DADOS", "S505022", "CARREGAR_DADOS"},
          {"CMBCOMPLEMENTO_Click", "S505023", "CMBCOMPLEMENTO_Click"},
          {"CmbOpcao_Click", "S505024", "CmbOpcao_Click"},
          {"CMBSEL_Click", "S505025", "CMBSEL_Click"},
          {"MOSTRAR_DADOS", "S505028", "MOSTRAR_DADOS"},
          {"MSKCPF_PESQUISA_KeyPress", "S505029", "MSKCPF_PESQUISA_KeyPress"},
          {"GRIDDADOS_Click", "S505032", "GRIDDADOS_Click"},
          {"MNU_CEP_Click", "S505033", "MNU_FRMCACCLI_CEP_Click"},
          {"MSKCEP_KeyPress", "S505035", "MSKCEP_KeyPress"},
          {"MOSTRAR_CEP", "S505036", "MOSTRAR_CEP"},
          {"MSKFAX_LostFocus", "S505039", "MSKFAX_LostFocus"},
          {"MSKTELEFONE_LostFocus", "S505041", "MSKTELEFONE_LostFocus"},
          {"LBLMNOMEPRODUTO_Click", "S505042", "LBLMNOMEPRODUTO_Click"},
          {"TXTEMAIL_LostFocus", "S505052", "TXTEMAIL_LostFocus"},
          {"MSKCNPJ_LostFocus", "S505057", "MSKCNPJ_LostFocus"},
          {"AJUSTAR_GRIDCONTATO", "S505058", "AJUSTAR_GRIDCONTATO"},
          {"CARREGAR_GRIDCONTATO", "S505059", "CARREGA_GRIDCONTATO"},
          {"MOSTRAR_BOTOES", "S505060", "MOSTRAR_BOTOES"},
          {"TXTPESQUISA_KeyPress", "S505064", "TXTPESQUISA_KeyPress"},
          {"AJUSTAR_GRIDSELRAZAO", "S505065", "AJUSTAR_GRIDDADOS"},
          {"CARREGAR_GRIDSELRAZAO", "S505066", "CARREGAR_GRIDDADOS"},
          {"CARREGAR_GRIDFONE", "S505069", "CARREGAR_GRIDFONE"},
          {"CARREGAR_GRIDCOM", "S505071", "CARREGAR_GRIDCOM"},
          {"BTCOMUNICAÇÃO_Click", "S505072", "BTCOMUNICAÇÃO_Click"},
          {"BTTELEFONE_Click", "S505073", "BTTELEFONE_Click"},
          {"CMBPESQUISA_Click", "S505074", "CMBPESQUISA_Click"},
          {"CMBSELPESQUISA_Click", "S505075", "CMBSELPESQUISA_Click"},
          {"GRAVAR", "S505076", "GRAVAR_SIS_RS_SEGURADORA"},
          {"MSKFONE_PESQUISA_KeyPress", "S505078", "MSKFONE_PESQUISA_KeyPress"},
          {"MSKCEP_PESQUISA_KeyPress", "S505080", "MSKCEP_PESQUISA_KeyPress"},
          {"CMBESPECIE_Click", "S505081", "CMBESPECIE_Click"},
          {"CmbClasse_Click", "S505082", "CmbClasse_Click"},
          {"CMBINDICADORIE_Click", "S505084", "CMBINDICADORIE_Click"},
          {"CMBCADASTRO_Click", "S505086", "CMBCADASTRO_Click"},
          {"TXTOPCAO_KeyPress", "S505030", "TXTOPCAO_KeyPress"},
          {"OPTFIM_Click", "S505043", "OPTFIM_Click"},
          {"OPTQQPARTE_Click", "S505044", "OPTQQPARTE_Click"},
          {"OPTCOMECA_Click", "S505045", "OPTCOMECA_Click"},
          {"LBLLIMPARPESQUISA_Click", "S505046", "LBLLIMPARPESQUISA_Click"},
          {"TXTPESQUISA_Change", "S505063", "TXTPESQUISA_Change"},
          {"MSKCNPJ_PESQUISA_KeyPress", "S505079", "MSKCNPJ_PESQUISA_KeyPress "}}},
        {&perfilBanco(),
         {{"Form_Load", "S042000", "Form_Load"},
          {"IDENTIFICAR_FORMULARIO", "S042001", "IDENTIFICAR_FORMULARIO"},
          {"MOSTRAR_OBJETOS", "S042002", "MOSTRAR_OBJETOS"},
          {"INICIAR_TELA", "S042004", "INICIAR_TELA"},
          {"CARREGAR_COMBO", "S042005", "CARREGAR_COMBO"},
          {"LIMPAR_CAMPOS", "S042006", "LIMPAR_CAMPOS"},
          {"BTCancel_Click", "S042010", "BTCancel_Click"},
          {"BTCEP_Click", "S042011", "BTCEP_Click"},
          {"BtAlterar_Click", "S042013", "BtAlterar_Click"},
          {"BTCONTATO_Click", "S042015", "BTCONTATO_Click "},
          {"btexcluir_Click", "S042016", "BtExcluir_Click"},
          {"BTSAIR_Click", "S042018", "BTSAIR_Click"},
          {"CONSISTE", "S042019", "CONSISTE"},
          {"BTSALVAR_Click", "S042020", "BTSALVAR_Click"},
          {"CARREGAR_DADOS", "S042021", "CARREGAR_DADOS"},
          {"CMBCOMPLEMENTO_Click", "S042023", "CMBCOMPLEMENTO_Click"},
          {"CmbOpcao_Click", "S042024", "CmbOpcao_Click"},
          {"CMBSEL_Click", "S042025", "CMBSEL_Click"},
          {"CMBESPECIE_Click", "S042026", "CMBESPECIE_RS_Click"},
          {"MOSTRAR_DADOS", "S042027", "MOSTRAR_DADOS"},
          {"GRIDDADOS_Click", "S042029", "GRIDDADOS_Click"},
          {"MSKCEP_KeyPress", "S042032", "MSKCEP_KeyPress"},
          {"MOSTRAR_CEP", "S042033", "MOSTRAR_CEP"},
          {"MSKCEP_PESQUISA_KeyPress", "S042034", "MSKCEP_PESQUISA_KeyPress"},
          {"MSKCPF_PESQUISA_KeyPress", "S042037", "MSKCPF_PESQUISA_KeyPress"},
          {"MSKFAX_LostFocus", "S042039", "MSKFAX_LostFocus"},
          {"MSKFONE_PESQUISA_KeyPress", "S042040", "MSKFONE_PESQUISA_KeyPress"},
          {"MSKTELEFONE_LostFocus", "S042042", "MSKTELEFONE_LostFocus"},
          {"LBLMNOMEPRODUTO_Click", "S042043", "LBLMNOMEPRODUTO_Click"},
          {"OPTIE_Click", "S042048", "OPTIE_Click"},
          {"OPTISENTO_Click", "S042049", "OPTISENTO_Click"},
          {"TXTEMAIL_LostFocus", "S042054", "TXTEMAIL_LostFocus"},
          {"MSKCNPJ_LostFocus", "S042059", "MSKCNPJ_LostFocus"},
          {"AJUSTAR_GRIDCONTATO", "S042060", "AJUSTAR_GRIDCONTATO"},
          {"CARREGAR_GRIDCONTATO", "S042061", "CARREGA_GRIDCONTATO"},
          {"MOSTRAR_BOTOES", "S042062", "MOSTRAR_BOTOES"},
          {"TXTPESQUISA_KeyPress", "S042067", "TXTPESQUISA_KeyPress"},
          {"AJUSTAR_GRIDSELRAZAO", "S042068", "AJUSTAR_GRIDDADOS"},
          {"CARREGAR_GRIDSELRAZAO", "S042069", "CARREGAR_GRIDDADOS"},
          {"CARREGAR_GRIDFONE", "S042072", "CARREGAR_GRIDFONE"},
          {"CARREGAR_GRIDCOM", "S042074", "CARREGAR_GRIDCOM"},
          {"BTCOMUNICAÇÃO_Click", "S042075", "BTCOMUNICAÇÃO_Click"},
          {"BTTELEFONE_Click", "S042076", "BTTELEFONE_Click"},
          {"CMBSELPESQUISA_Click", "S042078", "CMBSELPESQUISA_Click"},
          {"GRAVAR", "S042079", "GRAVAR_SIS_RS_INSTITUICAO_FINANCEIRA"},
          {"CMBCADASTRO_Click", "S042083", "CMBTIPO_RS_Click"},
          {"CMBBANCO_Click", "S042084", "CMBBANCO_Click"},
          // Codes of the series for what the screens leave unnumbered.
          {"BTPESQUISAR_Click", "S042085", "BTPESQUISAR_Click"},
          {"MSKCNPJ_PESQUISA_KeyPress", "S042036", "MSKCNPJ_PESQUISA_KeyPress"},
          {"OPTFIM_Click", "S042044", "OPTFIM_Click"},
          {"OPTQQPARTE_Click", "S042045", "OPTQQPARTE_Click"},
          {"OPTCOMECA_Click", "S042046", "OPTCOMECA_Click"},
          {"LBLLIMPARPESQUISA_Click", "S042047", "LBLLIMPARPESQUISA_Click"},
          {"TXTOPCAO_KeyPress", "S042065", "TXTOPCAO_KeyPress"},
          {"TXTPESQUISA_Change", "S042066", "TXTPESQUISA_Change"}}},
    };
    for (const auto &[p, locais] : casos)
        for (const Local &l : locais) {
            SCOPED_TRACE(p->nomeTela.toStdString() + " " + l.rotina);
            const QString rotina = QString::fromUtf8(l.rotina);
            EXPECT_EQ(p->local(rotina), QString::fromLatin1(l.codigo));
            EXPECT_EQ(p->nomeRecordado(rotina), QString::fromUtf8(l.nome));
        }
}

// A new insurer shows the session's date as its last contact too, on the
// information page, which the return to the start leaves; the bank has no
// such date.
TEST_P(SeguradoraBanco, UltimoContatoDaInclusao) {
    const QList<QPair<int, bool>> casos{{0, true}, {1, false}};
    for (const auto &[i, mostra] : casos) {
        const Membro &m = membros().at(i);
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        escolherOperacao(t, texto(m, t.perfil().operacoes.incluir));
        ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
        EXPECT_EQ(t.LBLDTULTIMOCONTATO->isHidden(), !mostra);
        EXPECT_EQ(t.LBLDTULTIMOCONTATO->text(), mostra ? DATA_SISTEMA : QString());
        EXPECT_EQ(t.LblDtCadastro->text(), DATA_SISTEMA);
        EXPECT_EQ(t.LblDtAtualizacao->text(), DATA_SISTEMA);
        t.BTCancel->click();
        EXPECT_EQ(t.LBLDTULTIMOCONTATO->text(), mostra ? DATA_SISTEMA : QString());
        m.fechar();
    }
}

// An include picked while an insurer is altered refills the species with
// none chosen, and its class empties the indicator: the new insurer takes
// no species and no indicator the screen no longer shows.
TEST_P(SeguradoraBanco, InclusaoDuranteAlteracaoSemEspecieOculta) {
    const Membro &m = membros().at(0);
    TelaJuridica &t = m.abrir();
    const qint64 crs = incluir(m, t, QStringLiteral("ZETA SEGUROS S.A"), QStringLiteral("ZETA"), CNPJ_A);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    ASSERT_FALSE(coluna(t, "IDeRS", crs).isNull());
    mostrar(t, u"ERS08-MANUTENÇÃO SEGURADORA"_s, QStringLiteral("ZETA"));
    t.BTALTERAR->click();
    escolherOperacao(t, u"IRS08-CADASTRAR SEGURADORA"_s);
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    EXPECT_TRUE(t.CMBESPECIE->currentText().isEmpty());
    EXPECT_TRUE(t.CMBINDICADORIE->currentText().isEmpty());
    EXPECT_TRUE(t.LBLCODIDIE.isEmpty());
    escolher(t.CMBINDICADORIE, u"9-NÃO CONTRIBUINTE - PODE OU NAO TER IE"_s);
    // The pick empties the registration: the new insurer's is typed.
    EXPECT_TRUE(t.TXTIE->text().isEmpty());
    t.TXTIE->setText(IE_SP);
    t.TXTNOMECLIENTE->setText(QStringLiteral("ETA SEGUROS S.A"));
    t.TXTFANTASIA->setText(QStringLiteral("ETA"));
    t.MSKCNPJ->setMaskText(CNPJ_B);
    // The include opened with no address of the insurer shown.
    cep(t.endPrincipal, QStringLiteral("01310-100"));
    t.endPrincipal->TXTNUMERO->setText(QStringLiteral("1"));
    t.BtSalvar->click();
    const qint64 novo = valor("SELECT MAX(CRS) FROM SIS_RS_SEGURADORA").toLongLong();
    ASSERT_GT(novo, crs) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(coluna(t, "IDeRS", novo).isNull());
    EXPECT_EQ(coluna(t, "indIEDest", novo).toInt(), 9);
}

// The search's field and value lists change only by a pick: a typed key
// is discarded and runs nothing.
TEST_P(SeguradoraBanco, ListasDaPesquisaSoPorEscolha) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        escolherOperacao(t, texto(m, t.perfil().operacoes.consultar));
        escolherItem(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
        ASSERT_EQ(t.pesquisa->CMBSELPESQUISA->currentText(), "CEP");
        QTest::keyClicks(t.pesquisa->CMBSELPESQUISA, QStringLiteral("FI"));
        EXPECT_EQ(t.pesquisa->CMBSELPESQUISA->currentText(), "CEP");
        EXPECT_FALSE(t.pesquisa->MSKCEP_PESQUISA->isHidden());
        EXPECT_TRUE(t.pesquisa->MSKFONE_PESQUISA->isHidden());
        if (t.pesquisa->CMBSELPESQUISA->findText(u"INDICAÇÃO"_s) >= 0) {
            escolherItem(t.pesquisa->CMBSELPESQUISA, u"INDICAÇÃO"_s);
            ASSERT_GT(t.pesquisa->CMBPESQUISA->count(), 0);
            const QString primeira = t.pesquisa->CMBPESQUISA->itemText(0).left(1);
            t.pesquisa->CMBPESQUISA->setCurrentIndex(-1);
            QTest::keyClicks(t.pesquisa->CMBPESQUISA, primeira);
            EXPECT_EQ(t.pesquisa->CMBPESQUISA->currentText(), "");
            EXPECT_EQ(t.pesquisa->LBLCODPESQUISA, "");
        }
        m.fechar();
    }
}

// The captions each member gives its boxes: the trade name, the label and
// the main contact, and the documents' labels on include and on display
// (the insurer's class switch and display write theirs; the bank, which has
// no class switch, keeps its design captions).
TEST_P(SeguradoraBanco, LegendasDosCampos) {
    struct Caso {
        int membro;
        QStringList legendas;
        QString cnpjIncluir, ieIncluir, cnpjMostrar, ieMostrar;
    };
    const QList<Caso> casos{
        {0,
         {u"NOME FANTASIA - 40 caracteres"_s, u"ETIQUETA 10 caracteres"_s, u"CONTATO PRINCIPAL :"_s},
         "CNPJ:", "I.E:", "CNPJ:", "I.ESTADUAL:"},
        {1, {u"NOME FANTASIA- 40 caracteres"_s, u"CONTATO :"_s}, "CNPJ", "IE", "CNPJ", "IE"},
    };
    auto mostrada = [](TelaJuridica &t, const QString &texto) {
        for (QLabel *l : t.findChildren<QLabel *>())
            if (l->text() == texto && !l->isHidden()) return true;
        return false;
    };
    for (const Caso &c : casos) {
        const Membro &m = membros().at(c.membro);
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        for (const QString &l : c.legendas) EXPECT_TRUE(mostrada(t, l)) << l.toStdString();
        const qint64 crs = incluir(m, t, QStringLiteral("NORTE S.A"), QStringLiteral("NORTE"), CNPJ_A);
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        escolherOperacao(t, texto(m, t.perfil().operacoes.incluir));
        EXPECT_EQ(t.LBLMCPFCNPJ->text(), c.cnpjIncluir);
        EXPECT_EQ(t.LBLMRGIE->text(), c.ieIncluir);
        t.BTCancel->click();
        mostrar(t, texto(m, t.perfil().operacoes.reparar), QStringLiteral("NORTE"));
        EXPECT_EQ(t.LBLMCPFCNPJ->text(), c.cnpjMostrar);
        EXPECT_EQ(t.LBLMRGIE->text(), c.ieMostrar);
        t.BTALTERAR->click();
        EXPECT_EQ(t.LBLMRGIE->text(), c.ieMostrar);
        t.BTCancel->click();
        m.fechar();
    }
}

// A stored row of another class, shown: a person's row reads "PESSOA FISICA"
// in the class box, its CPF and RG boxes in the documents' place and the
// exempt indicator its class writes, which a stored code no item holds
// leaves in place; a row without a class keeps the company's class the list
// fill wrote, its documents hidden. An alteration of the person keeps its class.
TEST_P(SeguradoraBanco, SeguradoraClasseGuardadaAparece) {
    const Membro &m = membros().at(0);
    TelaJuridica &t = m.abrir();
    const PerfilCadastro &p = t.perfil();
    const struct {
        QVariant classe, indicador;
        const char *texto, *indicadorTexto, *codigo;
        bool pessoa;  // CPF and RG shown, the CNPJ and IE hidden
    } casos[] = {
        {u"F"_s, 5, "PESSOA FISICA", "2-CONTRIBUINTE ISENTO DO ICMS", "5", true},
        {u"F"_s, 1, "PESSOA FISICA", "1-CONTRIBUINTE DO ICMS", "1", true},
        {u"F"_s, QVariant(), "PESSOA FISICA", "", "", true},
        {QVariant(), QVariant(), "PESSOA JURIDICA", "", "", false},
        {u"J"_s, 9, "PESSOA JURIDICA", "9-NÃO CONTRIBUINTE - PODE OU NAO TER IE", "9", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe.toString().toStdString() + "/" + c.indicador.toString().toStdString());
        sql("DELETE FROM SIS_RS_SEGURADORA");
        sql("INSERT INTO SIS_RS_SEGURADORA (IDcRS, IDtRS, RAZAO_SOCIAL, FANTASIA, CLASSE, indIEDest, CPF, SIT_REG) "
            "VALUES (1, 23, 'GUARDADA', 'GUARDADA', ?, ?, ?, 'E')",
            {c.classe, c.indicador, CPF_A});
        mostrar(t, texto(m, p.operacoes.consultar), QStringLiteral("GUARDADA"));
        ASSERT_EQ(t.LBLPROCESSO, "SEL");
        EXPECT_EQ(t.CMBCLASSE->currentText(), QString::fromLatin1(c.texto));
        EXPECT_EQ(t.CMBINDICADORIE->currentText(), QString::fromUtf8(c.indicadorTexto));
        EXPECT_EQ(t.LBLCODIDIE, QString::fromLatin1(c.codigo));
        const bool empresa = c.classe.toString() == u"J"_s;
        EXPECT_EQ(!t.MSKCPF->isHidden(), c.pessoa);
        EXPECT_EQ(!t.TXTRG->isHidden(), c.pessoa);
        EXPECT_EQ(!t.MSKCNPJ->isHidden(), empresa);
        EXPECT_EQ(!t.TXTIE->isHidden(), empresa);
        t.BTCancel->click();
    }
    // The person altered under the maintenance keeps its class.
    sql("UPDATE SIS_RS_SEGURADORA SET CLASSE = 'F', indIEDest = 2, IE = 'ISENTO', RG = '998877'");
    const qint64 crs = valor("SELECT CRS FROM SIS_RS_SEGURADORA").toLongLong();
    mostrar(t, texto(m, p.operacoes.reparar), QStringLiteral("GUARDADA"));
    ASSERT_EQ(t.CMBCLASSE->currentText(), "PESSOA FISICA");
    t.BTALTERAR->click();
    t.TXTNOMECLIENTE->setText(QStringLiteral("GUARDADA II"));
    t.endPrincipal->LBLIDcep = QStringLiteral("9001");
    t.endPrincipal->TXTNUMERO->setText(QStringLiteral("10"));
    t.endPrincipal->LBLCCE = QStringLiteral("1");
    t.endPrincipal->CMBCOMPLEMENTO->setCurrentText(QStringLiteral("S/COMPLEMENTO"));
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", crs).toString(), "GUARDADA II") << dlg->textos().join(u'|').toStdString();
    EXPECT_EQ(coluna(t, "CLASSE", crs).toString(), "F");
    m.fechar();
}

// The help button opens the help hub on the client register's help, as both
// screens ask; the screen stays as it was.
TEST_P(SeguradoraBanco, AjudaDoCadastroCliente) {
    QString origem;
    registrarTela(QStringLiteral("SIS_FRMAJUDA"), [&] { origem = TELA_ORIGEM; });
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        origem.clear();
        t.BTAJUDA->click();
        EXPECT_EQ(origem, "CADASTRO CLIENTE");
        EXPECT_EQ(TELA_ATUAL, "CADASTRO CLIENTE");
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        m.fechar();
    }
    registrarTela(QStringLiteral("SIS_FRMAJUDA"), [] {});
}

KORV_NOS_DOIS_MOTORES(SeguradoraBanco);

}  // namespace

// The key rules of the RG, IE, label and main-contact boxes and the checks on
// leaving the IE, the CPF and the e-mail, member by member.
TEST_P(SeguradoraBanco, RegrasDasCaixasESaidas) {
    using R = RegrasCaixas;
    const R regras[] = {
        {"1A,.2", "1A,.2", "1A.2", "1A.2", false, false, true},        // insurer
        {nullptr, "1A,.2", "1A,.2", "1A.2", false, std::nullopt, true},  // bank
    };
    for (int i = 0; i < membros().size(); ++i) verificarRegrasCaixas(membros()[i].abrir(), *dlg, regras[i], membros()[i].nome);
}
