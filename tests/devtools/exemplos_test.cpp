// The console's worked examples over a small client table, and its routines
// over other modules' data, run with the inputs the console has no control
// for, on both engines.
#include "core/contador_geral.h"
#include "console_fixture.h"
#include "platform/encerrar.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>

using namespace korv;

namespace {

// Every test starts from the same four clients, all in SANTOS, so 4 is the row count that later
// checks take to mean that nothing was written. The tests fill the console's fields by hand, call
// one routine, then read back the grid, the recorded dialogs or the table.
class Exemplos : public teste::ConsoleTeste {
protected:
    void SetUp() override {
        ConsoleTeste::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this check
        // the inserts would still run.
        if (IsSkipped()) return;
        // The phone is 55 followed by the length of the name, which lets a test tell the clients
        // apart: ANA gets 553, BRUNO and ANDRE 555, D'AVILA 557. The name with an apostrophe is
        // there for the search and is bound as a parameter, so it needs no escaping here.
        for (const char *nome : {"BRUNO", "ANA", "D'AVILA", "ANDRE"})
            sql("INSERT INTO CadCliente (Nome, Telefone, Cidade) VALUES (?, ?, 'SANTOS')",
                {QString::fromUtf8(nome), QStringLiteral("55%1").arg(qstrlen(nome))});
    }
    // Reads the code the database gave to a seeded client, so that expectations do not depend on
    // where the numbering starts on each engine.
    qint64 codigo(const char *nome) {
        return valor("SELECT CodCliente FROM CadCliente WHERE Nome = ?", {QString::fromUtf8(nome)}).toLongLong();
    }
    // The console with its examples on the test's connection and a grid of
    // a header row and one empty row.
    SIS_FRMAJUDA_PROGRAMADOR &preparado() {
        SIS_FRMAJUDA_PROGRAMADOR &t = console();
        t.EXEMPLO.conexao = &db();
        grade.setCols(3);
        grade.setRows(2);
        t.EXEMPLO.GRIDCLIENTE = &grade;
        // Drops whatever was recorded before this point, so a test that expects no dialog, or
        // exactly one, counts only its own.
        dlg->limpar();
        return t;
    }
    // Flattens the grid to one text per row, header included, so that a single comparison covers
    // the row count, the order and the first three columns.
    QStringList linhas() const {
        QStringList r;
        for (int i = 0; i < grade.Rows(); ++i)
            r << grade.TextMatrix(i, 0) + QLatin1Char('|') + grade.TextMatrix(i, 1) + QLatin1Char('|') +
                     grade.TextMatrix(i, 2);
        return r;
    }
    // The console keeps only a pointer to this grid. The framework builds a new fixture object for
    // each test, so no cell passes from one test to the next.
    FlexGrid grade;
};

// The search matches the start of the name: AN finds ANA and ANDRE in that order and leaves BRUNO
// out. The text D' carries a quote that must reach the database as data, not end the SQL string.
TEST_P(Exemplos, PesquisaPeloInicioDoNome) {
    SIS_FRMAJUDA_PROGRAMADOR &t = preparado();
    const QString ana = QString::number(codigo("ANA")), andre = QString::number(codigo("ANDRE"));
    struct Caso {
        const char *texto;
        QStringList esperado;
    } casos[] = {
        {"AN", {"CodCliente|Telefone|Nome", ana + "|553|ANA", andre + "|555|ANDRE"}},
        {"D'", {"CodCliente|Telefone|Nome", QString::number(codigo("D'AVILA")) + "|557|D'AVILA"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        // Back to a header and one empty row. The AN case leaves three rows, and the next case
        // expects two.
        grade.setRows(2);
        grade.setTextMatrix(1, 0, QString());
        t.EXEMPLO.TXTPESQUISA = QString::fromUtf8(c.texto);
        t.PESQUISAR_CLIENTE_EXEMPLO();
        EXPECT_EQ(linhas(), c.esperado);
        EXPECT_TRUE(dlg->textos().isEmpty());
    }
}

TEST_P(Exemplos, PesquisaSemClienteAvisaEEsvaziaAPrimeiraLinha) {
    SIS_FRMAJUDA_PROGRAMADOR &t = preparado();
    // Old text in columns 0 and 2 of the first data row must be gone after a search that finds
    // nothing, which the expected row of two bare separators shows.
    grade.setTextMatrix(1, 0, "X");
    grade.setTextMatrix(1, 2, "Y");
    t.EXEMPLO.TXTPESQUISA = "ZZ";
    t.PESQUISAR_CLIENTE_EXEMPLO();
    ASSERT_EQ(dlg->registros.size(), 1u);
    EXPECT_EQ(dlg->registros[0].mensagem.texto, u"Registro não encontrado"_s);
    EXPECT_EQ(dlg->registros[0].mensagem.icone, Icone::Exclamacao);
    EXPECT_EQ(dlg->registros[0].mensagem.titulo, u"Atenção"_s);
    EXPECT_EQ(linhas(), QStringList({"CodCliente|Telefone|Nome", "||"}));
    // Without a connection the reading is skipped, as every step after it.
    t.EXEMPLO.conexao = nullptr;
    // Clears the message of the first search. The second gives the same text, so a leftover would
    // be taken for it or counted twice.
    dlg->limpar();
    t.PESQUISAR_CLIENTE_EXEMPLO();
    EXPECT_EQ(dlg->textos(), QStringList({u"Registro não encontrado"_s}));
    // Without a grid the routine fails back to its caller.
    t.EXEMPLO.GRIDCLIENTE = nullptr;
    EXPECT_ANY_THROW(t.PESQUISAR_CLIENTE_EXEMPLO());
}

// Three calls on the same filled form: not validated, refused, then accepted. The order matters
// because only the last may add a row, taking the count from 4 to 5.
TEST_P(Exemplos, GravaUmNovoClienteDepoisDaPergunta) {
    SIS_FRMAJUDA_PROGRAMADOR &t = preparado();
    t.EXEMPLO.TXTNOME = "CARLA";
    t.EXEMPLO.TXTENDERECO = "RUA A";
    t.EXEMPLO.TXTBAIRRO = "CENTRO";
    t.EXEMPLO.TXTCIDADE = u"SÃO PAULO"_s;
    t.EXEMPLO.TXTESTADO = "SP";
    t.EXEMPLO.TXTCEP = "01000-000";
    t.EXEMPLO.TXTTELEFONE = "3333-4444";
    t.EXEMPLO.TXTOBS = "CLIENTE NOVO";
    // Not validated: no question, nothing written.
    t.GRAVAR_CLIENTE_EXEMPLO();
    EXPECT_TRUE(dlg->registros.empty());
    t.EXEMPLO.validado = true;
    // "Não" ends it.
    dlg->responder(Resposta::Nao);
    t.GRAVAR_CLIENTE_EXEMPLO();
    ASSERT_EQ(dlg->registros.size(), 1u);
    EXPECT_EQ(dlg->registros[0].mensagem.texto, u"Confirma Gravação de CARLA em Cadastro de Cliente ?"_s);
    EXPECT_EQ(dlg->registros[0].mensagem.botoes, Botoes::SimNao);
    EXPECT_EQ(dlg->registros[0].mensagem.icone, Icone::Pergunta);
    EXPECT_EQ(dlg->registros[0].mensagem.titulo, "Salvar Dados");
    EXPECT_EQ(contar("CadCliente"), 4);
    // "Sim" with no code: a new client entered today.
    dlg->responder(Resposta::Sim);
    t.GRAVAR_CLIENTE_EXEMPLO();
    EXPECT_EQ(contar("CadCliente"), 5);
    QSqlQuery q = sql("SELECT Nome, Endereco, Bairro, Cidade, Estado, Cep, Telefone, Obs, DataCad FROM CadCliente "
                      "WHERE Nome = 'CARLA'");
    ASSERT_TRUE(q.next());
    QStringList lido;
    // The first eight columns are compared as text. The ninth, the entry date, is read as a date
    // below, since its text form may differ between engines.
    for (int i = 0; i < 8; ++i) lido << q.value(i).toString();
    EXPECT_EQ(lido, QStringList({"CARLA", "RUA A", "CENTRO", u"SÃO PAULO"_s, "SP", "01000-000", "3333-4444",
                                 "CLIENTE NOVO"}));
    EXPECT_EQ(q.value(8).toDate(), QDate::currentDate());
}

// The form is validated and the answer is Sim, so neither of these can be what stops the write.
// Each case must throw and leave the four seeded rows as they were.
TEST_P(Exemplos, GravacaoQueNaoPodeSerFeitaVoltaAQuemChamouSemGravar) {
    SIS_FRMAJUDA_PROGRAMADOR &t = preparado();
    t.EXEMPLO.validado = true;
    struct Caso {
        const char *nome;
        QString codigo, campoNome, cidade;
    } casos[] = {
        {"cliente ja cadastrado: nao ha comando", "2", "ANA", "SANTOS"},
        {"codigo que nao e numero", "DOIS", "ANA", "SANTOS"},
        {"nome acima de 30", "", QString(31, QLatin1Char('N')), "SANTOS"},
        {"cidade acima de 20", "0", "ANA", QString(21, QLatin1Char('C'))},
    };
    // The long values are one past the limit in the case's name: 31 letters against 30 for the
    // name, 21 against 20 for the city. The other fields of those cases stay short, so the long
    // one is the only cause of the failure.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        t.EXEMPLO.TXTCODIGO = c.codigo;
        t.EXEMPLO.TXTNOME = c.campoNome;
        t.EXEMPLO.TXTCIDADE = c.cidade;
        dlg->responder(Resposta::Sim);
        EXPECT_ANY_THROW(t.GRAVAR_CLIENTE_EXEMPLO());
        EXPECT_EQ(contar("CadCliente"), 4);
    }
}

TEST_P(Exemplos, MostraDadosLeOClienteDoCodigo) {
    SIS_FRMAJUDA_PROGRAMADOR &t = preparado();
    // Fills columns the seed leaves out, so that the fields read back cannot match by being empty.
    // The expected phone, 555, is the seeded one.
    sql("UPDATE CadCliente SET Endereco = 'RUA B', Estado = 'SP', Obs = 'OBS' WHERE Nome = 'BRUNO'");
    t.EXEMPLO.TXTCODIGO = QString::number(codigo("BRUNO"));
    t.ADODB_EXEMPLO_MostraDadosCliente();
    EXPECT_EQ(t.EXEMPLO.lido.Nome, "BRUNO");
    EXPECT_EQ(t.EXEMPLO.lido.Endereco, "RUA B");
    EXPECT_EQ(t.EXEMPLO.lido.Cidade, "SANTOS");
    EXPECT_EQ(t.EXEMPLO.lido.Estado, "SP");
    EXPECT_EQ(t.EXEMPLO.lido.Telefone, "555");
    EXPECT_EQ(t.EXEMPLO.lido.Obs, "OBS");
    // A code without a client reads nothing, and shows nothing.
    t.EXEMPLO.TXTCODIGO = "99999";
    t.ADODB_EXEMPLO_MostraDadosCliente();
    // The record read by the previous call stays in place when no client is found; it is not
    // blanked.
    EXPECT_EQ(t.EXEMPLO.lido.Nome, "BRUNO");
    EXPECT_TRUE(dlg->registros.empty());
    // A code that is not a number goes back to the caller.
    t.EXEMPLO.TXTCODIGO = "X1";
    EXPECT_ANY_THROW(t.ADODB_EXEMPLO_MostraDadosCliente());
}

TEST_P(Exemplos, ComandosDeExemploFalhamParaQuemChamou) {
    SIS_FRMAJUDA_PROGRAMADOR &t = preparado();
    // These commands run on the shared connection, not on the one preparado() hands to the
    // examples, so it is opened here and closed below for the second half.
    CONECTAR_BANCO(QStringLiteral("KORVANDE"));
    ASSERT_TRUE(CONEXAO_ABERTA);
    EXPECT_THROW(t.EXECUTAR_UPDATE_EXEMPLO(), ErroBanco);
    EXPECT_THROW(t.EXECUTAR_INSERT_EXEMPLO(), ErroBanco);
    // Without a shared connection they open none: the failure goes back too.
    FECHAR_CONEXAO();
    EXPECT_THROW(t.EXECUTAR_UPDATE_EXEMPLO(), ErroBanco);
    // Nothing recorded as an error, nothing shown.
    EXPECT_TRUE(dlg->registros.empty());
    EXPECT_EQ(contar("KORVANDE_ERRO"), 0);
}

// A plain test, run once, because the list needs no database. Its 51 entries are also the number
// the label test ends on.
TEST(ExemploMensagens, MembrosEmOrdemAlfabeticaDeActionATag) {
    const QStringList &m = devtools::membrosMensagens();
    EXPECT_EQ(m.size(), 51);
    EXPECT_EQ(m.first(), "Action");
    EXPECT_EQ(m.last(), "Tag");
    // A repeated name is part of the list, so it must not be turned into a set.
    EXPECT_EQ(m.count("Fetch"), 2);
    QStringList ordem = m;
    // Sorts a copy without regard to case and expects no change. The two Fetch entries are equal
    // strings, so their order after the sort makes no difference.
    std::sort(ordem.begin(), ordem.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(ordem, m);
}

TEST_P(Exemplos, MembrosDaMensagemUmAposOutroNoRotulo) {
    SIS_FRMAJUDA_PROGRAMADOR &t = preparado();
    struct Gravador : devtools::ObjetoMensagens {
        QStringList lidos;
        QVariant membro(const QString &nome) override {
            // The name is recorded before the value is built, so the number counts from 1: the
            // first answer is Action=1.
            lidos << nome;
            return nome + QStringLiteral("=") + QString::number(lidos.size());
        }
    } objeto;
    QLabel rotulo;
    t.EXEMPLO.MAPIMessages = &objeto;
    t.EXEMPLO.LBLMAPI = &rotulo;
    t.MOSTRAR_PROPRIEDADES_MAPI();
    EXPECT_EQ(objeto.lidos, devtools::membrosMensagens());
    // Each value replaces the one before it in the label, so only the 51st read remains.
    EXPECT_EQ(rotulo.text(), "Tag=51");
}

// ---- Routines over other modules' data ----------------------------------------

TEST_P(Exemplos, ComboDosBancosDoBancoCentral) {
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    QComboBox combo;
    // An old item that must not survive the load.
    combo.addItem("VELHO");
    t.OUTROS_MODULOS.CMBBANCO = &combo;
    t.CARREGAR_COMBO_BANCO_CENTRAL();
    QStringList esperado;
    // The expected order comes from the same engine, so its own rules for accents and case apply
    // to both lists.
    QSqlQuery q = sql("SELECT FANTASIA_BANCO FROM FINZTR_BANCO_CENTRAL ORDER BY FANTASIA_BANCO");
    while (q.next()) esperado << q.value(0).toString();
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(esperado.isEmpty());
    QStringList itens;
    for (int i = 0; i < combo.count(); ++i) itens << combo.itemText(i);
    EXPECT_EQ(itens, esperado);
}

// The combo is emptied before the reading: one that fails leaves it empty.
TEST_P(Exemplos, ComboDosBancosEsvaziadoAntesDaLeitura) {
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    QComboBox combo;
    combo.addItem("VELHO");
    t.OUTROS_MODULOS.CMBBANCO = &combo;
    // The DDL ends the case's own transaction on MariaDB, and the table would
    // stay dropped for the cases after it.
    if (motor() == Motor::MySQL) GTEST_SKIP() << "DDL inside the case's transaction";
    sql("DROP TABLE FINZTR_BANCO_CENTRAL");
    EXPECT_ANY_THROW(t.CARREGAR_COMBO_BANCO_CENTRAL());
    EXPECT_EQ(combo.count(), 0);
}

// The limit is 3 lines. Order 70 has exactly 3 and passes; order 71 has 4 and is refused. The
// single line of order 72 is in neither grid row and must not be counted.
TEST_P(Exemplos, LinhasDoPedidoCabemNaNota) {
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    for (int i = 0; i < 3; ++i) sql("INSERT INTO RELPEDIDO (nVDA) VALUES (70)");
    for (int i = 0; i < 4; ++i) sql("INSERT INTO RELPEDIDO (nVDA) VALUES (71)");
    sql("INSERT INTO RELPEDIDO (nVDA) VALUES (72)");
    CONFIGURACAO_SISTEMA.NLNFA1 = 3;
    FlexGrid pedidos;
    pedidos.setCols(2);
    pedidos.setRows(3);
    pedidos.setTextMatrix(1, 0, "X");
    pedidos.setTextMatrix(1, 1, "70");
    pedidos.setTextMatrix(2, 0, "X");
    pedidos.setTextMatrix(2, 1, "71");
    t.OUTROS_MODULOS.GRIDPEDIDO = &pedidos;
    dlg->limpar();
    struct Caso {
        int linha;
        bool passa;
    } casos[] = {{1, true}, {2, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.linha);
        // The flag is global and a refusal sets it to VER, so each case starts with it empty.
        FLAG_CONSISTE.clear();
        dlg->limpar();
        // The routine checks the grid's current row. A refusal also erases the mark in column 0 of
        // that row.
        pedidos.setRow(c.linha);
        t.CONSISTE_LINHAS();
        EXPECT_EQ(FLAG_CONSISTE, c.passa ? "" : "VER");
        EXPECT_EQ(pedidos.TextMatrix(c.linha, 0), c.passa ? "X" : "");
        EXPECT_EQ(dlg->textos(), c.passa ? QStringList()
                                         : QStringList({"O NUMERO DE LINHAS DOS PEDIDOS SUPERAM O NUMERO DE "
                                                        "LINHAS DA NOTA FISCAL"}));
        if (!c.passa) EXPECT_TRUE(dlg->registros[0].mensagem.titulo.isEmpty());
    }
    // The limit is global and outlives the test. A failed EXPECT does not return, so this line is
    // still reached after one.
    CONFIGURACAO_SISTEMA.NLNFA1 = 0;
}

TEST_P(Exemplos, FalhaDaChecagemDeLinhasAvisaEVaiAoRelatorioDeErros) {
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    dlg->limpar();
    // The missing grid makes the check fail. Here the failure does not go back as a plain error:
    // the user is warned, the routine's name is recorded and the program is ended, seen in the
    // test as an exception.
    t.OUTROS_MODULOS.GRIDPEDIDO = nullptr;
    EXPECT_THROW(t.CONSISTE_LINHAS(), ProgramaEncerrado);
    ASSERT_FALSE(dlg->registros.empty());
    EXPECT_EQ(dlg->registros[0].mensagem.texto,
              u"ERRO DE SISTEMA  ATENÇÃO !! ANOTE O ERRO - FATURAMENTO - CONSISTE_LINHAS  INFORME AO SUPERVISOR !"_s);
    EXPECT_EQ(dlg->registros[0].mensagem.icone, Icone::Critico);
    EXPECT_EQ(dlg->registros[0].mensagem.titulo, u"ATENÇÃO"_s);
    EXPECT_EQ(ROTINA_ERRO, "CONSISTE_LINHAS");
}

TEST_P(Exemplos, ContagemDaGradeSoDeixaOContador) {
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    struct Caso {
        int linhas, contador;
    } casos[] = {{0, 1}, {1, 1}, {2, 2}, {6, 6}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.linhas);
        t.GRIDDADOS->setRows(c.linhas);
        const QStringList antes = dlg->textos();
        // The walk runs in the shared counter of the printing loops.
        CONTADOR_IMPRESSAO = -7;
        t.CONTAR_GRIDDADOS();
        EXPECT_EQ(CONTADOR_IMPRESSAO, c.contador);
        EXPECT_EQ(t.GRIDDADOS->Rows(), c.linhas);
        EXPECT_EQ(dlg->textos(), antes);
    }
}

TEST_P(Exemplos, SelecaoChegaAUltimaColunaEImpressoesNadaFazem) {
    SIS_FRMAJUDA_PROGRAMADOR &t = console();
    FlexGrid g;
    g.setCols(5);
    g.setRows(3);
    g.setRow(1);
    g.setCol(1);
    t.OUTROS_MODULOS.GRIDSELECAO = &g;
    t.SELECIONAR_COLUNAS();
    // Five columns make 4 the last index. The selection starts at cell (1, 1) and must stay in its
    // row, so the same column of row 2 is checked as not selected.
    EXPECT_TRUE(g.selectionModel()->isSelected(g.model()->index(1, 4)));
    EXPECT_FALSE(g.selectionModel()->isSelected(g.model()->index(2, 4)));
    // Taken after the selection, so the comparison covers only the two print routines, which must
    // send no command and show no dialog.
    const quint64 antes = comandosExecutados();
    dlg->limpar();
    t.IMPRIMIR_RELATORIO();
    t.IMPRIMIR_LISTAGEM();
    EXPECT_EQ(comandosExecutados(), antes);
    EXPECT_TRUE(dlg->registros.empty());
}

// Parameterised tests run only once instantiated, so this line is what makes the cases above run
// on each engine.
KORV_NOS_DOIS_MOTORES(Exemplos);

}  // namespace
