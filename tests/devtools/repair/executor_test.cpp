// The runner of the repair routines: level, reading before the question,
// "Não" as the default, one transaction per run, the failure of a later
// row, the keys carried between statements, the registry's list.
#include "devtools/repair/reparo_fixture.h"

#include "core/erro.h"
#include "core/transacao_repetida.h"
#include "platform/encerrar.h"
#include "support/impasse.h"

#include <QSet>

namespace korv::teste {

using namespace devtools::repair;

namespace {

// Marks each row of client 82's open service orders with the head office
// 75; fails at the row whose order number is `falharEm`.
Rotina marcadora(const QString &nome, qint64 falharEm = 0) {
    Rotina r;
    r.nome = nome;
    r.descricao = QStringLiteral("MARCA AS OS DO CLIENTE CRS 82");
    r.leitura = QStringLiteral("SELECT NR_OS FROM os_disponivel WHERE SIT_REG = 'E' AND CRS = 82 ORDER BY NR_OS");
    r.porLinha = [falharEm](Execucao &ex, const Linha &l) {
        if (l.inteiro(QStringLiteral("NR_OS")) == falharEm) throw ErroBanco(QStringLiteral("falha de teste"));
        ex.executar(QStringLiteral("UPDATE os_disponivel SET CMZ = 75 WHERE NR_OS = ?"), {l.valor(QStringLiteral("NR_OS"))});
        ++ex.contador;
    };
    r.contagem = Contagem::Forma;
    return r;
}

}  // namespace

class Executor : public ReparoTeste {
protected:
    void SetUp() override {
        ReparoTeste::SetUp();
        if (IsSkipped()) return;
        sql("INSERT INTO os_disponivel (NR_OS, CRS, CMZ, SIT_REG) VALUES (1, 82, 1, 'E'), (2, 82, 1, 'E'), "
            "(3, 82, 1, 'E'), (4, 83, 1, 'E'), (5, 82, 1, 'X')");
    }
    qint64 marcadas() { return contar("os_disponivel", "CMZ = 75"); }
};

TEST_P(Executor, RegistroListaCadaRotinaPeloNome) {
    QSet<QString> nomes;
    for (const Rotina *r : rotinas()) {
        EXPECT_FALSE(r->descricao.isEmpty()) << r->nome.toStdString();
        EXPECT_TRUE(r->porLinha) << r->nome.toStdString();
        nomes << r->nome;
    }
    for (const char *n :
         {"ATUALIZAR_OS_DISPONIVEL_EQP", "ATUALIZAR_FIN_OCC_PENDENTES", "RECALCULAR_ESTOQUE_GERAL",
          "IMPORTAR_PRODUTO_ESTOQUE", "GRAVAR_ESTOQUE_PARTN", "CORRIGIR_BAIRRO_CEP_SP", "GRAVAR_FISCAL_ARQLF_TERCEIRO",
          "CORRIGIR_CODPROD_LFENTRADA", "CORRIGIR_DATA_NFE_PROPRIO", "CORRIGIR_OCC_RETORNO_RMR",
          "CORRIGIR_OCC_RETORNO_CLIENTE", "NUMERAR_REGISTRO_RETORNO", "GRAVAR_DEREC_RMX_PEDIDO",
          "RECALCULAR_ESTOQUE_RESERVA", "ATUALIZAR_VCTO_RESERVA", "ATUALIZAR_SPS_OSVDA", "ATUALIZAR_FATURA_RECEITA",
          "ATUALIZAR_PNCLIENTE_NFFATURA"})
        EXPECT_TRUE(nomes.contains(QString::fromLatin1(n))) << n;
    EXPECT_EQ(rotina(QStringLiteral("NAO_EXISTE")), nullptr);
}

TEST_P(Executor, UsuarioDeNivelQuatroEhRecusado) {
    entrar(4);
    registrar(marcadora("MARCAR"));
    EXPECT_EQ(executarRotina("MARCAR"), Resultado::Recusado);
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(marcadas(), 0);
}

// A level-5 user whose code does not fit in 16 bits runs the routine.
TEST_P(Executor, UsuarioDeNivelCincoComCodigoAltoExecuta) {
    entrar(5, 40000);
    registrar(marcadora("MARCAR"));
    EXPECT_EQ(rodar("MARCAR"), Resultado::Feito);
    EXPECT_EQ(marcadas(), 3);
}

TEST_P(Executor, ContagemDaPerguntaEhAsLinhasTratadasENaoNadaGrava) {
    entrar(5);
    registrar(marcadora("MARCAR"));
    EXPECT_EQ(rodar("MARCAR", Resposta::Nao), Resultado::Cancelado);
    ASSERT_EQ(dlg->textos().size(), 1);
    const Mensagem &pergunta = dlg->registros.front().mensagem;
    EXPECT_EQ(pergunta.texto, textoPergunta("MARCAR", "MARCA AS OS DO CLIENTE CRS 82", 3));
    EXPECT_EQ(pergunta.botoes, Botoes::SimNao);
    EXPECT_EQ(respostaPadrao(pergunta), Resposta::Nao);
    EXPECT_EQ(marcadas(), 0);

    dlg->limpar();
    EXPECT_EQ(rodar("MARCAR"), Resultado::Feito);
    EXPECT_TRUE(dlg->textos().value(0).contains("LINHAS SELECIONADAS: 3"));
    EXPECT_EQ(dlg->textos().value(1), "FORMA ATUALIZADOS 3");
    EXPECT_EQ(marcadas(), 3);
}

TEST_P(Executor, FalhaNumaLinhaPosteriorNaoDeixaNadaGravado) {
    entrar(5);
    registrar(marcadora("MARCAR", 2));
    EXPECT_EQ(rodar("MARCAR"), Resultado::Falhou);
    EXPECT_EQ(marcadas(), 0);
    const QStringList t = dlg->textos();
    ASSERT_EQ(t.size(), 2);
    EXPECT_TRUE(t[1].contains("A ROTINA MARCAR FALHOU NA LINHA 2 DE 3")) << t[1].toStdString();
    EXPECT_EQ(dlg->registros.last().mensagem.icone, Icone::Critico);

    // The connection is usable again: the next run commits.
    remover("MARCAR");
    registrar(marcadora("MARCAR"));
    dlg->limpar();
    EXPECT_EQ(rodar("MARCAR"), Resultado::Feito);
    EXPECT_EQ(marcadas(), 3);
}

TEST_P(Executor, RotinaComTratadorProprioVaiAoRelatorioDeErros) {
    entrar(5);
    Rotina r = marcadora("MARCAR_COM_TRATADOR", 3);
    r.tratador = Tratador{"Q999001", "MARCAR_COM_TRATADOR", QString()};
    registrar(r);
    dlg->responder(Resposta::Sim);
    EXPECT_THROW(executarRotina("MARCAR_COM_TRATADOR", {"1", "2"}), ProgramaEncerrado);
    EXPECT_EQ(LOCAL_ERRO, "Q999001");
    EXPECT_EQ(ROTINA_ERRO, "MARCAR_COM_TRATADOR");
    EXPECT_EQ(marcadas(), 0);
}

TEST_P(Executor, ChaveLevadaValeSoParaALinhaEAExecucao) {
    entrar(5);
    sql("INSERT INTO sis_produto_ctrato_dranel (CODPROD, EQP, SIT_REG) VALUES (1, 900, 'E'), (3, 903, 'E')");
    // Keeps the contract's equipment in a label between its lookup and its
    // update, as the console did; the update runs only with a key of the row.
    QStringList vistas;
    Rotina r;
    r.nome = QStringLiteral("LEVAR_CHAVE");
    r.descricao = QStringLiteral("TESTE");
    r.leitura = QStringLiteral("SELECT NR_OS FROM os_disponivel WHERE CRS = 82 AND SIT_REG = 'E' ORDER BY NR_OS");
    r.porLinha = [&vistas](Execucao &ex, const Linha &l) {
        vistas << ex.chave("LBLNR_OCF").toString();
        if (const auto c = ex.primeira("SELECT EQP FROM sis_produto_ctrato_dranel WHERE CODPROD = ?",
                                       {l.valor("NR_OS")}))
            ex.guardar("LBLNR_OCF", c->valor("EQP"));
        if (!ex.temChave("LBLNR_OCF")) return;
        ex.executar("UPDATE os_disponivel SET EQP = ? WHERE NR_OS = ?", {ex.chave("LBLNR_OCF"), l.valor("NR_OS")});
    };
    registrar(r);
    EXPECT_EQ(rodar("LEVAR_CHAVE"), Resultado::Feito);
    EXPECT_EQ(valor("SELECT EQP FROM os_disponivel WHERE NR_OS = 1").toInt(), 900);
    EXPECT_TRUE(valor("SELECT EQP FROM os_disponivel WHERE NR_OS = 2").isNull());
    EXPECT_EQ(valor("SELECT EQP FROM os_disponivel WHERE NR_OS = 3").toInt(), 903);
    // No row saw the key of the row before, nor the next run the last one's.
    EXPECT_EQ(vistas, QStringList({"", "", ""}));
    EXPECT_EQ(rodar("LEVAR_CHAVE"), Resultado::Feito);
    EXPECT_EQ(vistas.size(), 6);
    EXPECT_EQ(vistas.value(3), "");
}

TEST_P(Executor, EntradasPerguntadasEPassadasAoComando) {
    entrar(5);
    Rotina r = marcadora("MARCAR_CLIENTE");
    r.leitura = QStringLiteral("SELECT NR_OS FROM os_disponivel WHERE SIT_REG = 'E' AND CRS = ? ORDER BY NR_OS");
    r.entradas = {{"CRS", "CLIENTE (CRS)", TipoEntrada::Inteiro}};
    r.valoresLeitura = [](Execucao &ex) { return QVariantList{ex.entrada("CRS")}; };
    registrar(r);
    // A text that is not a number stops before anything is read.
    dlg->digitar("82 OR 1=1");
    EXPECT_EQ(executarRotina("MARCAR_CLIENTE"), Resultado::Cancelado);
    EXPECT_EQ(marcadas(), 0);
    // A cancelled input stops too.
    dlg->digitar(QString());
    EXPECT_EQ(executarRotina("MARCAR_CLIENTE"), Resultado::Cancelado);
    dlg->limpar();
    dlg->digitar("83");
    EXPECT_EQ(rodar("MARCAR_CLIENTE"), Resultado::Feito);
    EXPECT_TRUE(dlg->textos().value(0).contains("LINHAS SELECIONADAS: 1"));
    EXPECT_EQ(marcadas(), 1);
    EXPECT_EQ(valor("SELECT CMZ FROM os_disponivel WHERE NR_OS = 4").toInt(), 75);
}

KORV_NOS_DOIS_MOTORES(Executor);

// A deadlock in the middle of a run (the server undid this station's
// transaction to let another go on; made here at the first row of the
// routine that follows): the whole run goes again at once, each routine
// with its reading taken again, and stores every row once; each count is
// told once, after the run.
class ExecutorImpasse : public Executor {
protected:
    bool bancoProprio() const override { return true; }
};

TEST_P(ExecutorImpasse, ImpasseNaExecucaoRodaDeNovoTudoUmaVez) {
    entrar(5);
    Rotina r = marcadora("MARCAR");
    r.seguinte = QStringLiteral("MARCAR_OUTRO");
    registrar(r);
    Rotina outro;
    outro.nome = QStringLiteral("MARCAR_OUTRO");
    outro.descricao = QStringLiteral("MARCA AS OS DO CLIENTE CRS 83");
    outro.leitura = QStringLiteral("SELECT NR_OS FROM os_disponivel WHERE SIT_REG = 'E' AND CRS = 83 ORDER BY NR_OS");
    outro.porLinha = [](Execucao &ex, const Linha &l) {
        ex.executar(QStringLiteral("UPDATE os_disponivel SET CMZ = 76 WHERE NR_OS = ?"), {l.valor(QStringLiteral("NR_OS"))});
        ++ex.contador;
    };
    outro.contagem = Contagem::Forma;
    registrar(outro);
    const quint64 antes = transacoesRepetidas();
    {
        ImpasseUmaVez impasse({QStringLiteral("UPDATE os_disponivel SET CMZ = 76")});
        EXPECT_EQ(rodar("MARCAR"), Resultado::Feito);
        EXPECT_EQ(impasse.feitos(), 1);
    }
    EXPECT_EQ(transacoesRepetidas() - antes, 1u);
    const QStringList t = dlg->textos();
    ASSERT_EQ(t.size(), 3) << t.join('|').toStdString();
    EXPECT_EQ(t[1], "FORMA ATUALIZADOS 3");
    EXPECT_EQ(t[2], "FORMA ATUALIZADOS 1");
    EXPECT_EQ(marcadas(), 3);
    EXPECT_EQ(contar("os_disponivel", "CMZ = 75 AND CRS = 82"), 3);
    EXPECT_EQ(contar("os_disponivel", "CMZ = 76 AND NR_OS = 4"), 1);
}

KORV_NOS_DOIS_MOTORES(ExecutorImpasse);

}  // namespace korv::teste
