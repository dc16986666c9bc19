// Search modes, the phone, channel and contact lists, a branch under its
// head office and the status panel.
#include "fixture_cliente.h"
#include "ui/kit.h"
#include "address/receptor_cep.h"
#include "registers/common/apoio_teste.h"
#include "registers/common/filial_seletor.h"
#include "registers/common/receptores.h"
#include "support/ordem_tab.h"

using namespace korv;
using namespace korv::teste;

namespace {

class ClienteListas : public ClienteTeste {
protected:
    qint64 empresa(SIS_FRMCADASTRO_CLIENTE &t, const QString &nome, const QString &cnpj) {
        preencherEmpresa(t, nome, cnpj, true, false);
        return salvar(t);
    }
    // A head office saved with its delivery and billing at its own address.
    qint64 matrizDoGrupo(SIS_FRMCADASTRO_CLIENTE &t) {
        preencherEmpresa(t, "MATRIZ DO GRUPO SA", CNPJ_A, false, false);
        escolher(t.CMBCADASTRO, "MATRIZ");
        escolher(t.CMBINDICADORIE, u"1-CONTRIBUINTE DO ICMS"_s);
        t.CHKEND_ENTREGAIGUAL->setChecked(true);
        t.CHKEND_FATIGUAL->setChecked(true);
        return salvar(t);
    }
    QStringList nomesNaGrade(SIS_FRMCADASTRO_CLIENTE &t) {
        QStringList l;
        for (int r = 1; r < t.GRIDDADOS->Rows(); ++r) l << t.GRIDDADOS->TextMatrix(r, 1);
        return l;
    }
};

TEST_P(ClienteListas, PesquisaPorCadaModo) {
    auto &t = abrir();
    const qint64 a = empresa(t, "ACME INDUSTRIA LTDA", CNPJ_A);
    preencherPessoa(t, "BRUNO ACME SOUZA", CPF_A);
    t.MSKTELEFONE->setMaskText("3333-4444");
    const qint64 b = salvar(t);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, CNPJ, CLASSE, SIT_REG) VALUES ('ACME APAGADA', NULL, 'J', 'X')");

    operacao(t, u"CRS01-CONSULTAR CLIENTE"_s);
    EXPECT_EQ(t.pesquisa->CMBOPCAO->currentText(), "DIRETO GRID");
    // Direct search: any part, then beginning, then end.
    t.pesquisa->TXTPESQUISA->setText("ACME");
    QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
    EXPECT_EQ(nomesNaGrade(t), (QStringList{"ACME INDUSTRIA LTDA", "BRUNO ACME SOUZA"}));
    t.pesquisa->OPTCOMECA->click();
    EXPECT_EQ(nomesNaGrade(t), QStringList{"ACME INDUSTRIA LTDA"});
    t.pesquisa->TXTPESQUISA->setText("SOUZA");
    t.pesquisa->OPTFIM->click();
    EXPECT_EQ(nomesNaGrade(t), QStringList{"BRUNO ACME SOUZA"});
    // The grid's cells.
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), QString::number(b));
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 2), "CLIENTE");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), "11-3333-4444");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 5), "CIDADE ALFA - BELA VISTA");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 6), "ESTADO ALFA-SP");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 7), "CPF -> " + CPF_A + "-RG -> 123456789");
    // Nothing found: the message and an empty grid.
    t.pesquisa->TXTPESQUISA->setText("NINGUEM");
    dlg->limpar();
    QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"_s});
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);

    // Criteria: the delivery CNPJ, then the postal code.
    escolher(t.pesquisa->CMBOPCAO, "OUTROS");
    escolher(t.pesquisa->CMBSELPESQUISA, "CNPJ-END.ENTREGA");
    t.pesquisa->MSKCNPJ_PESQUISA->setMaskText(CNPJ_C);
    QTest::keyClick(t.pesquisa->MSKCNPJ_PESQUISA, Qt::Key_Return);
    EXPECT_TRUE(t.BTPESQUISAR->isVisible());
    t.BTPESQUISAR->click();
    EXPECT_EQ(nomesNaGrade(t), QStringList{"ACME INDUSTRIA LTDA"});
    EXPECT_FALSE(t.BTPESQUISAR->isVisible());
    escolher(t.pesquisa->CMBSELPESQUISA, "CEP");
    t.pesquisa->MSKCEP_PESQUISA->setMaskText("01310-100");
    QTest::keyClick(t.pesquisa->MSKCEP_PESQUISA, Qt::Key_Return);
    EXPECT_EQ(t.pesquisa->LBLCODPESQUISA, "9001");
    t.BTPESQUISAR->click();
    EXPECT_EQ(nomesNaGrade(t).size(), 2);

    // Place: state, city, neighbourhood.
    escolher(t.pesquisa->CMBOPCAO, "CIDADE/BAIRRO");
    escolher(t.pesquisa->CMBESTADO_CST, "ESTADO ALFA");
    escolher(t.pesquisa->CMBCIDADE_CST, "CIDADE ALFA");
    escolher(t.pesquisa->CMBBAIRRO_CST, "BELA VISTA");
    // The city and neighbourhood lists, empty when the screen first showed,
    // are wide enough for a city's name, not cut after a few letters.
    QCoreApplication::processEvents();
    for (QComboBox *cb : {t.pesquisa->CMBCIDADE_CST, t.pesquisa->CMBBAIRRO_CST})
        EXPECT_GT(cb->width(), cb->fontMetrics().horizontalAdvance(u"SÃO JOSÉ DOS CAMPOS"_s)) << cb->objectName().toStdString();
    t.BTPESQUISAR->click();
    EXPECT_EQ(nomesNaGrade(t).size(), 2);
    escolher(t.pesquisa->CMBESTADO_CST, "ESTADO BETA");
    escolher(t.pesquisa->CMBCIDADE_CST, "CIDADE BETA");
    dlg->limpar();
    t.BTPESQUISAR->click();
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
}

// A click on the grid while it holds no client: the title of the key
// column becomes the key and the screen goes to "SEL", where the display
// finds no client to show: no field is written and no status painted.
TEST_P(ClienteListas, CliqueNaGradeSemClienteLevaOTituloAoModoSel) {
    auto &t = abrir();
    ASSERT_GT(empresa(t, "ACME INDUSTRIA LTDA", CNPJ_A), 0);
    operacao(t, u"CRS01-CONSULTAR CLIENTE"_s);
    t.pesquisa->TXTPESQUISA->setText("NINGUEM");
    QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 1);
    t.TXTNOMECLIENTE->setText("DIGITADO ANTES");
    t.FRAMOSTRA->LBLSTATUSPARADO->setText("ANTES");
    int lidas = 0;
    definirGanchoComando([&](Conexao &, const QString &sql) {
        if (sql.contains(QLatin1String("FROM SIS_RS_CLIENTE A"), Qt::CaseInsensitive) ||
            sql.contains(QLatin1String("ztr_status"), Qt::CaseInsensitive))
            ++lidas;
    });
    t.GRIDDADOS_Click();
    definirGanchoComando({});
    EXPECT_EQ(t.LBLCRS, "CODIGO");
    EXPECT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_EQ(lidas, 0);
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "DIGITADO ANTES");
    EXPECT_EQ(t.FRAMOSTRA->LBLSTATUSPARADO->text(), "ANTES");
    EXPECT_TRUE(t.TABGERAL->isVisible());
    EXPECT_FALSE(t.GRIDDADOS->isVisible());
    // Back from there, a client row opens its client.
    t.BTCancel->click();
    selecionar(t, u"CRS01-CONSULTAR CLIENTE"_s, "ACME");
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "ACME INDUSTRIA LTDA");
}

// The postal-code criteria compare the code that Enter in the box found,
// while the box still shows it: a code typed and not confirmed with Enter,
// or one the postal codes lack, adds no condition.
TEST_P(ClienteListas, CriterioDeCepComparaOCodigoAchadoPeloEnter) {
    auto &t = abrir();
    ASSERT_GT(empresa(t, "ACME INDUSTRIA LTDA", CNPJ_A), 0);  // main address 01310-100
    preencherPessoa(t, "BRUNO SOUZA", CPF_A);
    cep(t.endPrincipal, QStringLiteral("01001-000"));
    t.endPrincipal->TXTNUMERO->setText(QStringLiteral("12"));
    ASSERT_GT(salvar(t), 0);
    operacao(t, u"CRS01-CONSULTAR CLIENTE"_s);
    escolher(t.pesquisa->CMBOPCAO, "OUTROS");
    ASSERT_EQ(t.pesquisa->CMBSELPESQUISA->currentText(), "CEP");
    auto pesquisar = [&] {
        dlg->limpar();
        t.BTPESQUISAR->click();
        return nomesNaGrade(t);
    };
    const QStringList todos{"ACME INDUSTRIA LTDA", "BRUNO SOUZA"};
    t.pesquisa->MSKCEP_PESQUISA->setMaskText("01001-000");
    EXPECT_EQ(pesquisar(), todos);
    QTest::keyClick(t.pesquisa->MSKCEP_PESQUISA, Qt::Key_Return);
    EXPECT_EQ(t.pesquisa->LBLCODPESQUISA, "9003");
    EXPECT_EQ(pesquisar(), QStringList{"BRUNO SOUZA"});
    // Another code typed over the one found, not confirmed.
    t.pesquisa->MSKCEP_PESQUISA->setMaskText("01310-100");
    EXPECT_EQ(pesquisar(), todos);
    // A code the postal codes lack: its message, and no condition.
    t.pesquisa->MSKCEP_PESQUISA->setMaskText("99999-999");
    dlg->limpar();
    QTest::keyClick(t.pesquisa->MSKCEP_PESQUISA, Qt::Key_Return);
    EXPECT_EQ(dlg->textos(), QStringList{u"CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL !"_s});
    EXPECT_EQ(pesquisar(), todos);
}

// A search by the beginning reads the name index within bounds; letter
// case and accents still do not count, and typed wildcards still work.
TEST_P(ClienteListas, PesquisaPeloComecoIgnoraCaixaEAcentos) {
    for (const char *nome : {"CONSTRUÇÃO ALFA", "CONSTRUTORA BETA", "ALFA CONSTRUÇÃO", "CONSTRUÇÕES"})
        sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, CLASSE, SIT_REG) VALUES (?, 'J', 'E')", {QString::fromUtf8(nome)});
    auto &t = abrir();
    operacao(t, u"CRS01-CONSULTAR CLIENTE"_s);
    t.pesquisa->OPTCOMECA->setChecked(true);
    auto busca = [&](const QString &texto) {
        t.pesquisa->TXTPESQUISA->setText(texto);
        dlg->limpar();
        QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
        return nomesNaGrade(t);
    };
    EXPECT_EQ(busca("CONSTRUCAO"), QStringList{u"CONSTRUÇÃO ALFA"_s});
    EXPECT_EQ(busca("constru"), (QStringList{u"CONSTRUÇÃO ALFA"_s, u"CONSTRUÇÕES"_s, "CONSTRUTORA BETA"}));
    EXPECT_EQ(busca("CONSTRU_ORA"), QStringList{"CONSTRUTORA BETA"});
    EXPECT_EQ(busca("%ALFA"), (QStringList{u"ALFA CONSTRUÇÃO"_s, u"CONSTRUÇÃO ALFA"_s}));
}

TEST_P(ClienteListas, ListasRecarregadasPelasSubtelas) {
    auto &t = abrir();
    const qint64 a = empresa(t, "LISTAS LTDA", CNPJ_A);
    sql("INSERT IGNORE INTO ZTR_IDFONE (cIDFONE, NOME_IDFONE, SIT_REG) VALUES (1, 'COMERCIAL', 'E')");
    const QString tipo1 = valor("SELECT NOME_IDFONE FROM ZTR_IDFONE WHERE cIDFONE = 1").toString();
    sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, DDD, FONE, SIT_REG) VALUES (1, ?, 1, '11', '5555-0002', 'E')", {a});
    sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, DDD, FONE, SIT_REG) VALUES (1, ?, 1, '11', '5555-0009', 'X')", {a});
    selecionar(t, u"ERS01-MANUTENÇÃO CLIENTE"_s, "LISTAS");
    EXPECT_EQ(t.listas->GRIDFONE->Rows(), 2);
    EXPECT_EQ(t.listas->GRIDFONE->TextMatrix(1, 1), tipo1);
    EXPECT_EQ(t.listas->LBLITGFONE->text(), "1 ITENS SELECIONADOS");
    EXPECT_FALSE(t.listas->LBLITGMEIOS->isVisible());

    // What the sub-screens do after a save: a new row and the call-back by display name.
    sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, DDD, FONE, SIT_REG) VALUES (1, ?, 999, '11', '5555-0001', 'E')", {a});
    sql("INSERT INTO SIS_RS_IDCOM (IDtRS, CRS, COMUNICACAO, SIT_REG) VALUES (1, ?, 'vendas@listas.com', 'E')", {a});
    sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('MARIA', ?, 1, 'E')", {a});
    ASSERT_NE(Receptores<ListaFones>::buscar("CADASTRO CLIENTE"), nullptr);
    Receptores<ListaFones>::buscar("CADASTRO CLIENTE")->CARREGAR_GRIDFONE();
    Receptores<ListaComunicacoes>::buscar("CADASTRO CLIENTE")->CARREGAR_GRIDCOM();
    Receptores<ListaContatos>::buscar("CADASTRO CLIENTE")->CARREGAR_GRIDCONTATO();
    ASSERT_EQ(t.listas->GRIDFONE->Rows(), 3);
    EXPECT_EQ(t.listas->GRIDFONE->TextMatrix(1, 4), "5555-0001");  // by number
    EXPECT_EQ(t.listas->GRIDFONE->TextMatrix(1, 1), "");            // kind without a row
    EXPECT_EQ(t.listas->LBLITGFONE->text(), "2 ITENS SELECIONADOS");
    EXPECT_EQ(t.listas->GRIDCOM->TextMatrix(1, 2), "vendas@listas.com");
    EXPECT_EQ(t.listas->GRIDCONTATO->TextMatrix(1, 1), "MARIA");
    EXPECT_EQ(t.listas->LBLITGCONTATO->text(), "1 ITENS SELECIONADOS");
    // Without a client on screen a call-back changes nothing.
    t.LBLCRS = "CODIGO";
    t.CARREGAR_GRIDFONE();
    EXPECT_EQ(t.listas->GRIDFONE->Rows(), 3);
}

TEST_P(ClienteListas, FilialGravadaComAChaveDaMatriz) {
    auto &t = abrir();
    const qint64 matriz = matrizDoGrupo(t);
    ASSERT_GT(matriz, 0);

    preencherEmpresa(t, "FILIAL CAMPINAS", CNPJ_B, false, false);
    // The selector hands its choice back while it is open.
    struct Seletor : ReceptorFilial {
        void receberFilial(const EscolhaFilial &) override {}
    };
    EscolhaFilial e;
    e.opcao = OpcaoFilial::Matriz;
    e.crs = e.cmz = QString::number(matriz);
    e.idtrs = "1";
    e.nome = "MATRIZ DO GRUPO SA - MATRIZ";
    escolher(t.CMBCADASTRO, "FILIAL");
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR_FILIAL");
    Receptores<ReceptorFilial>::buscar("CADASTRO CLIENTE")->receberFilial(e);
    // The head office's frame shows the selector's text as it stood, its
    // option's suffix included; the branch is saved under the head office's
    // key, which the frame shows beside it.
    EXPECT_EQ(t.LBLMATRIZ, "MATRIZ DO GRUPO SA - MATRIZ");
    EXPECT_EQ(t.LBLCMZ, QString::number(matriz));
    EXPECT_FALSE(t.CMBCLASSE->isEnabled());
    EXPECT_TRUE(t.TXTIE->isEnabled());
    // The state registration, opened empty, comes first in the tab order.
    EXPECT_TRUE(t.TXTIE->text().isEmpty());
    EXPECT_TRUE(teste::primeiroNaOrdemDaJanela(t.TXTIE));
    t.TXTIE->setText("110042490114");
    escolher(t.CMBINDICADORIE, u"1-CONTRIBUINTE DO ICMS"_s);
    t.CHKEND_ENTREGAIGUAL->setChecked(true);
    t.CHKEND_FATIGUAL->setChecked(true);
    dlg->limpar();
    const qint64 filial = salvar(t);
    ASSERT_GT(filial, 0);
    // The advice on the addresses follows the include of a plain client only.
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
    EXPECT_EQ(valor("SELECT CMZ FROM SIS_RS_CLIENTE WHERE CRS = ?", {filial}).toLongLong(), matriz);
    EXPECT_EQ(valor("SELECT NOME_FILIAL FROM SIS_RS_CLIENTE WHERE CRS = ?", {filial}).toString(), "FILIAL CAMPINAS");
    EXPECT_EQ(valor("SELECT IDcRS FROM SIS_RS_CLIENTE WHERE CRS = ?", {filial}).toInt(), 4);
    // A branch renamed in maintenance: its branch name follows the name.
    selecionar(t, u"ERS01-MANUTENÇÃO CLIENTE"_s, "FILIAL CAMPINAS");
    EXPECT_EQ(t.CMBCADASTRO->currentText(), "FILIAL");
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "FILIAL CAMPINAS");
    t.BTALTERAR->click();
    t.TXTNOMECLIENTE->setText("FILIAL CAMPINAS CENTRO");
    t.BtSalvar->click();
    EXPECT_EQ(valor("SELECT NOME_FILIAL FROM SIS_RS_CLIENTE WHERE CRS = ?", {filial}).toString(), "FILIAL CAMPINAS CENTRO");
    EXPECT_EQ(valor("SELECT RAZAO_SOCIAL FROM SIS_RS_CLIENTE WHERE CRS = ?", {filial}).toString(), "FILIAL CAMPINAS CENTRO");
    EXPECT_EQ(valor("SELECT CMZ FROM SIS_RS_CLIENTE WHERE CRS = ?", {filial}).toLongLong(), matriz);
}

// Outside a branch's include the selector's choice only clears the kind;
// under repair it also locks the register kind. The mode stays.
TEST_P(ClienteListas, EscolhaDoSeletorForaDaInclusaoDeFilial) {
    auto &t = abrir();
    operacao(t, u"IRS01-CADASTRAR CLIENTE"_s);
    ASSERT_GT(t.CMBESPECIE->count(), 0);
    EscolhaFilial e;
    e.opcao = OpcaoFilial::Matriz;
    e.nome = "MATRIZ DO GRUPO SA - MATRIZ";
    const QString matrizAntes = t.LBLMATRIZ;
    for (const char *modo : {"REPARAR", "INCLUIR"}) {
        SCOPED_TRACE(modo);
        t.LBLPROCESSO = QString::fromLatin1(modo);
        t.CMBCADASTRO->setEnabled(true);
        t.CMBESPECIE->setCurrentIndex(0);
        Receptores<ReceptorFilial>::buscar("CADASTRO CLIENTE")->receberFilial(e);
        EXPECT_TRUE(t.CMBESPECIE->currentText().isEmpty());
        EXPECT_EQ(t.CMBCADASTRO->isEnabled(), QLatin1String(modo) != QLatin1String("REPARAR"));
        EXPECT_EQ(t.LBLPROCESSO, QString::fromLatin1(modo));
        EXPECT_EQ(t.LBLMATRIZ, matrizAntes);
    }
}

// A head office picked as the principal opens the selector on the client
// on screen (its key and entity type), not on the head office picked.
TEST_P(ClienteListas, SeletorDoPrincipalRecebeOClienteNaTela) {
    auto &t = abrir();
    const qint64 matriz = matrizDoGrupo(t);
    ASSERT_GT(matriz, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();

    preencherPessoa(t, "SUB DA SILVA", CPF_A);
    escolher(t.CMBCADASTRO, "SUBCLIENTE");
    // A selector left loaded by an earlier opening goes, so this one loads anew.
    Global<SIS_SUBFRMFILIAL>::descarregar();
    descarregarPendentes();
    bool aberto = false;
    QString cmz = u"-"_s, idtrs = u"-"_s, modo = u"-"_s;
    aoAbrir<SIS_SUBFRMFILIAL>(*dlg, "SIS_SUBFRMFILIAL", [&](SIS_SUBFRMFILIAL &s) {
        aberto = true;
        cmz = s.LBLCMZ;
        idtrs = s.LBLIDtRS;
        modo = MODO_TELA_ORIGEM;
    });
    escolher(t.CMBRAZAOSOCIAL, "MATRIZ DO GRUPO SA");
    ASSERT_TRUE(aberto);
    EXPECT_EQ(t.LBLCRS_PRI, QString::number(matriz));
    EXPECT_EQ(cmz, t.LBLCRS);
    EXPECT_NE(cmz, t.LBLCRS_PRI);
    EXPECT_EQ(idtrs, t.LBLIDtRS);
    EXPECT_EQ(idtrs, "2");
    // On this road too the client hands the selector its own mode word.
    EXPECT_EQ(modo, "INCLUIR");
    EXPECT_EQ(MODO_TELA_SALVO, t.LBLPROCESSO);
}

TEST_P(ClienteListas, PainelDeStatus) {
    auto &t = abrir();
    preencherPessoa(t, "STATUS DA SILVA", CPF_A);
    const qint64 crs = salvar(t);
    const int E = 255, A = 49152, L = 33023;
    struct Caso {
        int sps;
        QVector<int> cores;
        QString nome;
    };
    const QList<Caso> casos{
        {821, {A, A, A, L, E, E, E, E}, "CADASTRO  NOVO"},
        {822, {L, E, E, E, E, E, E, E}, u"RESTRIÇÃO FISCAL"_s},
        {828, {A, A, A, A, A, A, A, E}, "SEM ATIVIDADE"},
        {832, {A, E, E, E, E, E, E, E}, "EXCLUIDO"},
    };
    for (const Caso &c : casos) {
        sql("UPDATE SIS_RS_CLIENTE SET SPS = ? WHERE CRS = ?", {c.sps, crs});
        t.BTCancel->click();
        selecionar(t, u"CRS01-CONSULTAR CLIENTE"_s, "STATUS");
        QVector<int> cores;
        for (QLabel *l : t.FRAMOSTRA->caixas) cores << PainelStatus::corDe(l);
        EXPECT_EQ(cores, c.cores) << c.sps;
        EXPECT_EQ(t.FRAMOSTRA->LBLSTATUSPARADO->text(), c.nome);
        EXPECT_EQ(t.FRAMOSTRA->LBLSTATUSKORVANDE->text(),
                  valor("SELECT STATUS FROM ZTR_STATUS WHERE SPS = ?", {c.sps}).toString());
    }
}

// The eight boxes stand in one row at their own left edges and widths, each
// caption above its box with the same edge and width, and the two status
// texts in the row below.
TEST_P(ClienteListas, LugaresDoPainelDeStatus) {
    auto &t = abrir();
    const struct {
        const char *caixa, *legenda;
        int esquerda, largura;
    } lugares[] = {{"LBLMS_RESTRICAO", "RESTRIÇÃO", 120, 1215},       {"LBLMS_BASICO", "CADASTRO BASICO", 1320, 1935},
                   {"LBLMS_FISCAL", " FISCAL", 3240, 855},            {"LBLMS_FIN", " FINANCEIRO", 4080, 1335},
                   {"LBLMS_SERVICO", "SERVICO", 5400, 855},           {"LBLMS_COMERCIO", "COMERCIO", 6240, 1095},
                   {"LBLMS_MARKETING", " MARKETING", 7320, 1335},     {"LBLMS_RELACIONAMENTO", "RELACIONAMENTO", 8640, 1815}};
    ASSERT_EQ(t.FRAMOSTRA->caixas.size(), 8);
    int topo = -1;
    for (int i = 0; i < 8; ++i) {
        const auto &l = lugares[i];
        SCOPED_TRACE(l.caixa);
        QLabel *b = t.FRAMOSTRA->caixas[i];
        EXPECT_EQ(b->objectName(), QString::fromLatin1(l.caixa));
        EXPECT_EQ(b->geometry().left(), kit::px(l.esquerda));
        EXPECT_EQ(b->width(), kit::px(l.largura));
        EXPECT_EQ(b->height(), kit::px(285));
        if (topo < 0) topo = b->y();
        EXPECT_EQ(b->y(), topo);
        QLabel *legenda = nullptr;
        for (QLabel *c : t.FRAMOSTRA->findChildren<QLabel *>())
            if (c->text() == QString::fromUtf8(l.legenda)) legenda = c;
        ASSERT_TRUE(legenda);
        EXPECT_EQ(legenda->x(), b->x());
        EXPECT_EQ(legenda->width(), b->width());
        EXPECT_LT(legenda->y(), b->y());
    }
    const struct {
        QLabel *rotulo;
        int esquerda, largura;
    } textos[] = {{t.FRAMOSTRA->LBLSTATUSKORVANDE, 600, 7095}, {t.FRAMOSTRA->LBLSTATUSPARADO, 7680, 2775}};
    for (const auto &x : textos) {
        SCOPED_TRACE(x.rotulo->objectName().toStdString());
        EXPECT_EQ(x.rotulo->x(), kit::px(x.esquerda));
        EXPECT_EQ(x.rotulo->width(), kit::px(x.largura));
        EXPECT_GT(x.rotulo->y(), topo);
    }
}

// A nine-digit mobile lost its last digit; a landline keeps its eight-digit
// form; a phone saved blank showed as "11-____-____" in the list, its area
// code before the blank mask.
TEST_P(ClienteListas, CelularFixoEFoneVazioNaLista) {
    auto &t = abrir();
    // The phone box as the user reaches it: its pages in front, typed from its start.
    auto digitar = [&](const char *digitos) {
        t.TABGERAL->setTab(2);
        t.TABINFO->setTab(0);
        t.MSKTELEFONE->setFocus();
        t.MSKTELEFONE->setCursorPosition(0);
        QTest::keyClicks(t.MSKTELEFONE, QString::fromLatin1(digitos));
    };
    preencherPessoa(t, "FONE CELULAR", CPF_A);
    digitar("912345678");
    EXPECT_EQ(t.MSKTELEFONE->Text(), "91234-5678");
    // Erasing a digit brings the eight-digit form back, typing it again the nine.
    QTest::keyClick(t.MSKTELEFONE, Qt::Key_Backspace);
    EXPECT_EQ(t.MSKTELEFONE->Text(), "9123-4567");
    QTest::keyClick(t.MSKTELEFONE, Qt::Key_8);
    EXPECT_EQ(t.MSKTELEFONE->Text(), "91234-5678");
    const qint64 celular = salvar(t);
    // The next include opens with no phone of the client saved before.
    preencherPessoa(t, "FONE FIXO", CPF_B);
    EXPECT_EQ(t.MSKTELEFONE->Text(), t.MSKTELEFONE->textoVazio());
    digitar("33334444");
    EXPECT_EQ(t.MSKTELEFONE->Text(), "3333-4444");
    const qint64 fixo = salvar(t);
    preencherPessoa(t, "FONE VAZIO", QStringLiteral("123.456.789-09"));
    t.MSKTELEFONE->setMaskText(t.MSKTELEFONE->textoVazio());
    const qint64 vazio = salvar(t);
    ASSERT_GT(celular, 0);
    ASSERT_GT(fixo, 0);
    ASSERT_GT(vazio, 0);
    const QString sqlFone = QStringLiteral("SELECT TELEFONE FROM SIS_RS_CLIENTE WHERE CRS = ?");
    EXPECT_EQ(valor(sqlFone, {celular}).toString(), "91234-5678");
    EXPECT_EQ(valor(sqlFone, {fixo}).toString(), "3333-4444");
    EXPECT_EQ(valor(sqlFone, {vazio}).toString(), "____-____");

    operacao(t, u"CRS01-CONSULTAR CLIENTE"_s);
    t.pesquisa->TXTPESQUISA->setText("FONE");
    QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
    ASSERT_EQ(nomesNaGrade(t), (QStringList{"FONE CELULAR", "FONE FIXO", "FONE VAZIO"}));
    ASSERT_EQ(t.GRIDDADOS->TextMatrix(0, 3), "TELEFONE");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), "11-91234-5678");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(2, 3), "11-3333-4444");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(3, 3), "");
    // Shown back whole.
    t.GRIDDADOS->setRow(1);
    t.GRIDDADOS_Click();
    EXPECT_EQ(t.MSKTELEFONE->Text(), "91234-5678");
}

// The composed cells of the result list: a branch shows its branch name, a
// row without a legal name shows none; a missing phone leaves its cell empty
// even where the city has an area code; a document without its second part
// keeps the hyphen and the label. Each text criterion compares its own column.
TEST_P(ClienteListas, CelulasCompostasECriteriosDeTexto) {
    sql("INSERT INTO SIS_RS_CLIENTE (IDcRS, IDtRS, RAZAO_SOCIAL, NOME_FILIAL, CNPJ, CLASSE, IDcep, NUMERO, COMPLEMENTO, "
        "TELEFONE, SIT_REG) VALUES (4, 1, 'MATRIZ X', 'FILIAL Y', '11.222.333/0001-81', 'J', 9002, '12', 'SALA', "
        "'2222-1111', 'E')");
    sql("INSERT INTO SIS_RS_CLIENTE (IDcRS, IDtRS, RAZAO_SOCIAL, NOME_FILIAL, CPF, RG, CLASSE, IDcep, NUMERO, SIT_REG) "
        "VALUES (4, 1, NULL, 'FILIAL Z', '111.444.777-35', '9', 'F', 9001, '7', 'E')");
    auto &t = abrir();
    operacao(t, u"CRS01-CONSULTAR CLIENTE"_s);
    auto *p = t.pesquisa;
    escolher(p->CMBOPCAO, "OUTROS");
    escolher(p->CMBSELPESQUISA, "NOME-FANTASIA");
    escolher(p->CMBORDENAR, "CODIGO");
    t.BTPESQUISAR_Click();
    ASSERT_EQ(t.GRIDDADOS->Rows(), 3);
    const QStringList esperadas[] = {
        {"FILIAL Y", "CLIENTE", "2222-1111", "", "CIDADE BETA - CENTRO", "ESTADO BETA-RJ", "CNPJ -> 11.222.333/0001-81-IE -> "},
        {"", "CLIENTE", "", "", "CIDADE ALFA - BELA VISTA", "ESTADO ALFA-SP", "CPF -> 111.444.777-35-RG -> 9"}};
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c < 8; ++c) EXPECT_EQ(t.GRIDDADOS->TextMatrix(r, c), esperadas[r - 1][c - 1]) << r << "," << c;
    const struct {
        const char *criterio, *valor;
        int linhas;
    } casos[] = {{"ENDEREÇO_RUA", "PRIMEIRO DE MARCO", 1}, {"ENDEREÇO_COMPL", "SALA", 1}, {"ENDEREÇO_NR", "7", 1},
                 {"RG", "9", 1}, {"ENDEREÇO_RUA", "PAULISTA", 1}, {"ENDEREÇO_NR", "99", 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.criterio);
        escolher(p->CMBSELPESQUISA, QString::fromUtf8(c.criterio));
        p->TXTOPCAO->setText(QString::fromUtf8(c.valor));
        dlg->limpar();
        t.BTPESQUISAR_Click();
        EXPECT_EQ(t.GRIDDADOS->Rows(), c.linhas + 1);
    }
    // The street kind narrows a place search; "TODOS" lifts it.
    escolher(p->CMBOPCAO, "CIDADE/BAIRRO");
    escolher(p->CMBESTADO_CST, "ESTADO ALFA");
    escolher(p->CMBCIDADE_CST, "CIDADE ALFA");
    for (const auto &[tipo, linhas] : {std::pair{"AVENIDA", 2}, std::pair{"RUA", 1}, std::pair{"TODOS", 2}}) {
        SCOPED_TRACE(tipo);
        escolher(p->CMBLOGRADOURO_CST, tipo);
        dlg->limpar();
        t.BTPESQUISAR_Click();
        EXPECT_EQ(t.GRIDDADOS->Rows(), linhas);
    }
}

// A direct search run from the button with no text lists every active
// client whose chosen column is not null, whatever the match mode.
TEST_P(ClienteListas, PesquisaDiretaSemTextoDeixaDeForaAColunaNula) {
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, FANTASIA, CLASSE, SIT_REG) VALUES ('UM', 'F1', 'J', 'E')");
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, ETIQUETA, NOME_FILIAL, CLASSE, SIT_REG) VALUES ('DOIS', 'E2', 'FI2', 'J', 'E')");
    sql("INSERT INTO SIS_RS_CLIENTE (FANTASIA, ETIQUETA, CLASSE, SIT_REG) VALUES ('F3', 'E3', 'J', 'E')");
    auto &t = abrir();
    operacao(t, u"CRS01-CONSULTAR CLIENTE"_s);
    auto *p = t.pesquisa;
    const struct {
        const char *coluna;
        QRadioButton *modo;
        int linhas;
    } casos[] = {{"RAZAO SOCIAL", p->OPTQQPARTE, 2}, {"FANTASIA", p->OPTQQPARTE, 2}, {"ETIQUETA", p->OPTQQPARTE, 2},
                 {"FILIAL", p->OPTQQPARTE, 1},       {"FANTASIA", p->OPTCOMECA, 2},   {"ETIQUETA", p->OPTFIM, 2},
                 {"RAZAO SOCIAL", p->OPTCOMECA, 2}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.coluna) + " " + c.modo->objectName().toStdString());
        escolher(p->CMBPESQUISARPOR, c.coluna);
        c.modo->setChecked(true);
        p->TXTPESQUISA->clear();
        dlg->limpar();
        t.BTPESQUISAR_Click();
        EXPECT_EQ(t.GRIDDADOS->Rows(), c.linhas + 1);
    }
}

// A postal code with a large-user row brings that row's complement kind and
// text to every address and its number to the delivery address only; a code
// without one shows no complement and empties the delivery number. A code
// neither local nor importable leaves the address shown as it was.
TEST_P(ClienteListas, CepDeGrandeUsuarioEmCadaEndereco) {
    sql("INSERT INTO ZTR_CEP_GDUSER (IDCEP, USUARIO, NUMERO, COMPLEMENTO, CCE, SIT_REG) "
        "VALUES (9003, 'EDIFICIO', '99', 'BLOCO A', 2, 'E')");
    auto &t = abrir();
    operacao(t, u"IRS01-CADASTRAR CLIENTE"_s);
    auto *m = t.endPrincipal;
    m->TXTNUMERO->setText("5");
    cep(m, "01001-000");
    EXPECT_EQ(m->TXTNUMERO->text(), "5");
    EXPECT_EQ(m->CMBCOMPLEMENTO->currentText(), "APTO");
    EXPECT_FALSE(m->TXTCOMPLEMENTO->isHidden());
    EXPECT_EQ(m->TXTCOMPLEMENTO->text(), "BLOCO A");
    EXPECT_EQ(m->LBLCCE, "2");
    EXPECT_EQ(m->LBLENDERECO->text(), "RUA DIREITA");
    cep(m, "01310-100");
    EXPECT_EQ(m->CMBCOMPLEMENTO->currentText(), "S/COMPLEMENTO");
    EXPECT_TRUE(m->TXTCOMPLEMENTO->isHidden());
    EXPECT_EQ(m->TXTCOMPLEMENTO->text(), "");
    EXPECT_EQ(m->TXTNUMERO->text(), "5");
    auto *e = t.endEntrega;
    e->TXTNUMERO->setText("5");
    cep(e, "01001-000");
    EXPECT_EQ(e->TXTNUMERO->text(), "99");
    EXPECT_EQ(e->TXTCOMPLEMENTO->text(), "BLOCO A");
    cep(e, "01310-100");
    EXPECT_EQ(e->TXTNUMERO->text(), "");
    EXPECT_EQ(t.LBLBUSCACEP, "CEP-ENTREGA");
    EXPECT_EQ(m->LBLENDERECO->text(), "AVENIDA PAULISTA");
    dlg->limpar();
    m->MSKCEP->setMaskText("99999-999");
    m->MSKCEP->setFocus();
    QTest::keyClick(m->MSKCEP, Qt::Key_Return);
    EXPECT_EQ(m->LBLIDcep, "");
    EXPECT_EQ(m->LBLENDERECO->text(), "AVENIDA PAULISTA");
    EXPECT_EQ(dlg->textos(), QStringList{u"CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL ,VERIQUE O CEP NA PAGINA DO CORREIOS "
                                         u"E ATUALIZE O CADASTRO -PARA ACESSAR O CADASTRO TECLE O BOTAO CEP !"_s});
}

// The place search's lists stand in the operation frame at the window's
// width: choosing that search kind does not widen the window, and the city
// and district lists still show a long city name whole.
TEST_P(ClienteListas, BuscaPorLugarCabeNaJanela) {
    auto &t = abrir();
    operacao(t, u"CRS01-CONSULTAR CLIENTE"_s);
    QCoreApplication::processEvents();
    const int largura = t.width();
    escolher(t.pesquisa->CMBOPCAO, "CIDADE/BAIRRO");
    QCoreApplication::processEvents();
    EXPECT_EQ(t.width(), largura);
    for (QComboBox *cb : {t.pesquisa->CMBCIDADE_CST, t.pesquisa->CMBBAIRRO_CST})
        EXPECT_GT(cb->width(), cb->fontMetrics().horizontalAdvance(u"SÃO JOSÉ DOS CAMPOS"_s)) << cb->objectName().toStdString();
    escolher(t.pesquisa->CMBOPCAO, "DIRETO GRID");
    QCoreApplication::processEvents();
    EXPECT_EQ(t.width(), largura);
}

// A stored client's three addresses as the display brings them: a delivery
// flag "N" without a delivery row empties that address (its city code "0",
// its CNPJ box masked, its complement box hidden) and writes the
// condominium code 0; the billing row shows its own values, its exempt IE
// with no option touched, and its complement text in a box that shows; the
// postal code left for the postal-code screen is the billing one.
TEST_P(ClienteListas, EnderecosExibidosComoGuardados) {
    sql("INSERT INTO SIS_RS_CLIENTE (IDcRS, IDtRS, RAZAO_SOCIAL, FANTASIA, ETIQUETA, CLASSE, CNPJ, IE, indIEDest, IDcep, "
        "NUMERO, CCE, COND, CE_E, CE_F, TELEFONE, FAX, SPS, SIT_REG) VALUES (1, 1, 'ENDERECOS GUARDADOS SA', 'GUARDADOS', "
        "'GUARD', 'J', '11.222.333/0001-81', '110042490114', 1, 9001, '500', 1, 0, 'N', 'N', '____-____', '____-____', 820, "
        "'E')");
    const qint64 crs = valor("SELECT MAX(CRS) FROM SIS_RS_CLIENTE").toLongLong();
    sql("INSERT INTO sis_rs_cliente_FATURA (CRS, IDcep, NUMERO, COMPLEMENTO, CCE, CNPJ, IE) "
        "VALUES (?, 9003, '7', 'SALA 3', 1, NULL, 'ISENTO')", {crs});
    auto &t = abrir();
    selecionar(t, u"CRS01-CONSULTAR CLIENTE"_s, "GUARDADOS");
    ASSERT_EQ(t.LBLCRS, QString::number(crs));
    EXPECT_EQ(t.endPrincipal->LBLENDERECO->text(), "AVENIDA PAULISTA");
    EXPECT_EQ(t.endPrincipal->LBLCIDADE->text(), "CIDADE ALFA");
    EXPECT_EQ(t.endPrincipal->TXTNUMERO->text(), "500");
    BlocoEndereco *e = t.endEntrega, *f = t.endFatura;
    EXPECT_TRUE(e->LBLIDcep.isEmpty());
    EXPECT_EQ(e->LBLCMUN, "0");
    EXPECT_EQ(e->MSKCNPJ->Text(), e->MSKCNPJ->textoVazio());
    EXPECT_TRUE(e->TXTCOMPLEMENTO->isHidden());
    EXPECT_EQ(t.LBLCODCONDOMINIO, "0");
    EXPECT_EQ(f->LBLIDcep, "9003");
    EXPECT_EQ(f->MSKCEP->Text(), "01001-000");
    EXPECT_EQ(f->TXTNUMERO->text(), "7");
    EXPECT_EQ(f->TXTCOMPLEMENTO->text(), "SALA 3");
    // The billing address's box keeps the visibility the layout gave it.
    EXPECT_TRUE(f->TXTCOMPLEMENTO->isHidden());
    EXPECT_EQ(f->TXTIE->text(), "ISENTO");
    EXPECT_FALSE(f->OPTISENTO->isChecked());
    EXPECT_EQ(f->MSKCNPJ->Text(), f->MSKCNPJ->textoVazio());
    EXPECT_EQ(CEP_INFORMADO, "01001-000");
    // The layout of "SEL": both own addresses have their tab, both boxes unticked.
    EXPECT_TRUE(t.TABCADENDERECO->isTabVisible(1));
    EXPECT_TRUE(t.TABCADENDERECO->isTabVisible(2));
    EXPECT_FALSE(t.CHKEND_ENTREGAIGUAL->isChecked());
    EXPECT_FALSE(t.CHKEND_FATIGUAL->isChecked());
}

// A new state in the place search empties the city, neighbourhood and
// street-kind codes; the neighbourhood box keeps its list and text until a
// city is chosen.
TEST_P(ClienteListas, EstadoNovoDeixaOBairroComoEsta) {
    auto &t = abrir();
    operacao(t, u"CRS01-CONSULTAR CLIENTE"_s);
    auto *p = t.pesquisa;
    escolher(p->CMBOPCAO, "CIDADE/BAIRRO");
    escolher(p->CMBESTADO_CST, "ESTADO ALFA");
    escolher(p->CMBCIDADE_CST, "CIDADE ALFA");
    escolher(p->CMBBAIRRO_CST, "BELA VISTA");
    escolher(p->CMBLOGRADOURO_CST, "RUA");
    const int bairros = p->CMBBAIRRO_CST->count();
    ASSERT_GT(bairros, 0);
    ASSERT_FALSE(p->LBLcBAIRRO->isEmpty());
    escolher(p->CMBESTADO_CST, "ESTADO BETA");
    EXPECT_TRUE(p->LBLCMUN->isEmpty());
    EXPECT_TRUE(p->LBLcBAIRRO->isEmpty());
    EXPECT_TRUE(p->LBLCLG->isEmpty());
    EXPECT_EQ(p->CMBBAIRRO_CST->count(), bairros);
    EXPECT_EQ(p->CMBBAIRRO_CST->currentText(), "BELA VISTA");
}

// A kind picked on the billing address, then its postal code entered again
// with no large user's kind: the box reads "S/COMPLEMENTO" and its code
// goes with it, so the save stores no kind the screen no longer shows (with
// the kind kept, it asked for a complement of "S/COMPLEMENTO").
TEST_P(ClienteListas, CepSemTipoLevaOCodigoDeSemComplemento) {
    auto &t = abrir();
    preencherEmpresa(t, QStringLiteral("OMEGA LTDA"), CNPJ_A, true, true);  // billing: APTO 12B
    ASSERT_EQ(t.endFatura->LBLCCE, "2");
    cep(t.endFatura, QStringLiteral("01001-000"));
    EXPECT_EQ(t.endFatura->CMBCOMPLEMENTO->currentText(), "S/COMPLEMENTO");
    EXPECT_TRUE(t.endFatura->TXTCOMPLEMENTO->text().isEmpty());
    EXPECT_EQ(t.endFatura->LBLCCE, "1");
    t.endFatura->TXTNUMERO->setText(QStringLiteral("7"));  // the display emptied it
    dlg->limpar();
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(u'|').toStdString();
    EXPECT_EQ(valor("SELECT CCE FROM sis_rs_cliente_FATURA WHERE CRS = ?", {crs}).toInt(), 1);
}

KORV_NOS_DOIS_MOTORES(ClienteListas);

}  // namespace

