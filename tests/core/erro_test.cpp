#include "core/contexto.h"
#include "core/erro.h"
#include "core/globais.h"
#include "core/transacao_repetida.h"
#include "platform/encerrar.h"
#include "support/banco_teste.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace korv;
using korv::teste::BancoTeste;

namespace {

class TratarErro : public BancoTeste {
protected:
    // Runs the report and returns the number the first box told.
    QString falhar(const QString &local, const QString &rotina, const QString &pse, const QString &prc) {
        LOCAL_ERRO = local;
        ROTINA_ERRO = rotina;
        dlg->limpar();
        EXPECT_THROW(TRATAR_ERRO(pse, prc), ProgramaEncerrado);
        const QStringList t = dlg->textos();
        EXPECT_EQ(t.size(), 2);
        if (t.size() < 2) return {};
        const QString a = t[0];
        const int i = a.indexOf(">> ") + 3;
        return a.mid(i, a.indexOf(' ', i) - i);
    }
    void painel(const QString &cus, const QString &cudru, const QString &computador) {
        setContextoPainel([=] { return RotulosSessao{cus, "1", cudru, computador}; });
    }
};

TEST_P(TratarErro, MesmoCodigoContaNaMesmaLinhaEmostraAsCaixas) {
    painel("", "", "");
    const QString n1 = falhar("S186048", "CMDSALVAR_Click", "19", "5");
    const QString n2 = falhar("S186048", "CMDSALVAR_Click", "19", "5");
    const QString n3 = falhar("S186048", "CMDSALVAR_Click", "19", "5");
    EXPECT_EQ(n1, n2);
    EXPECT_EQ(n2, n3);
    EXPECT_EQ(contar("KORVANDE_ERRO", "COD_ERRO = 'S186048'"), 1);
    EXPECT_EQ(valor("SELECT QTDE FROM KORVANDE_ERRO WHERE NR_ERRO = ?", {n1.toLongLong()}).toInt(), 3);
    EXPECT_EQ(contar("KORVANDE_ERRO_RELDETALHE", "NR_ERRO = ?", {n1.toLongLong()}), 3);
    const Mensagem *m = dlg->ultima();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->icone, Icone::Critico);
    EXPECT_EQ(m->titulo, u"CIS->0002<-ATENÇÃO - MENSAGEM DE AJUDA DO SISTEMA KORVANDE"_s);
    EXPECT_EQ(m->texto, textoErro2(n1.toLongLong(), "S186048", "CMDSALVAR_Click"));
    EXPECT_EQ(dlg->registros[0].mensagem.titulo, u"CIS->9999<- ATENÇÃO-ERRO DE SISTEMA KORVANDE"_s);
    EXPECT_TRUE(dlg->registros[0].mensagem.texto.startsWith(
        u"ERRO DE SISTEMA ATENÇÃO !! ANOTE O ERRO -NR >> "_s + n1 + " CODIGO S186048 -CMDSALVAR_Click####"));

    // Once the desk moves the row on, the same code opens a new one.
    sql("UPDATE KORVANDE_ERRO SET SPS = 976 WHERE NR_ERRO = ?", {n1.toLongLong()});
    const QString n4 = falhar("S186048", "CMDSALVAR_Click", "19", "5");
    EXPECT_NE(n4, n1);
    EXPECT_EQ(valor("SELECT QTDE FROM KORVANDE_ERRO WHERE NR_ERRO = ?", {n4.toLongLong()}).toInt(), 1);
}

TEST_P(TratarErro, SemCodigoCadaFalhaTemSuaLinhaERotulosVazios) {
    painel("", "", "");
    for (int i = 0; i < 3; ++i) falhar("", "ROTINA_X", "", "");
    EXPECT_EQ(contar("KORVANDE_ERRO", "COD_ERRO = '999999' AND QTDE = 1 AND PSE = 1 AND PRC = 1"), 3);
    EXPECT_EQ(contar("KORVANDE_ERRO_RELDETALHE", u"USUARIO = 'USUARIO-NAO ID' AND COMPUTADOR = 'NÃO IDENTIFICADO' "
                                                 "AND cCUDRU = 0 AND CUS = 0"_s),
              3);
    EXPECT_TRUE(dlg->textos()[0].contains(" CODIGO 999999 -ROTINA_X"));
}

TEST_P(TratarErro, ContextoDoLoginPelaFaixaDeProcedimentos) {
    setContextoLogin([] { return RotulosSessao{"", "", "3", "ESTACAO7"}; });
    painel("12", "4", "PAINEL");
    sql("INSERT INTO KORVANDE_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, SIT_REG) VALUES (12, 1, 'PAINEL', 'KORVANDE', 'E')");
    const QString n = falhar("S-0130-00001", "CMDOK_Click", "9907", "99715");
    EXPECT_EQ(valor("SELECT CMS FROM KORVANDE_ERRO WHERE NR_ERRO = ?", {n.toLongLong()}).toInt(), 15);
    EXPECT_EQ(valor("SELECT USUARIO FROM KORVANDE_ERRO_RELDETALHE WHERE NR_ERRO = ?", {n.toLongLong()}).toString(),
              "SENHA-NAO ID");
    EXPECT_EQ(valor("SELECT COMPUTADOR FROM KORVANDE_ERRO_RELDETALHE WHERE NR_ERRO = ?", {n.toLongLong()}).toString(),
              "ESTACAO7");
    EXPECT_EQ(contar("KORVANDE_LOG", "SIT_REG = 'E'"), 1);  // the login context closes no panel session

    // Not even once the login knows its user: the road's failure leaves his sessions open.
    setContextoLogin([] { return RotulosSessao{"12", "", "3", "ESTACAO7"}; });
    const QString k = falhar("S-0130-00001", "CMDOK_Click", "9907", "99701");
    EXPECT_EQ(valor("SELECT CUS FROM KORVANDE_ERRO_RELDETALHE WHERE NR_ERRO = ? ORDER BY NR_ERRO_DET DESC",
                    {k.toLongLong()}).toInt(),
              12);
    EXPECT_EQ(contar("KORVANDE_LOG", "SIT_REG = 'E'"), 1);

    // "99721" and " 99701" belong to the panel: its user's session is closed.
    const QString m = falhar("S-0130-00001", "CMDOK_Click", "9907", " 99701");
    EXPECT_EQ(valor("SELECT CUS FROM KORVANDE_ERRO_RELDETALHE WHERE NR_ERRO = ? ORDER BY NR_ERRO_DET DESC",
                    {m.toLongLong()}).toInt(),
              12);
    EXPECT_EQ(contar("KORVANDE_LOG", "SIT_REG = 'F' AND CUS = 12"), 1);
}

// User and computer codes run past 32 767 (the registers number them from
// the inserting connection): the report stores them whole and closes that
// user's session, where reading them into a 16-bit number would make the
// report itself fail and record nothing.
TEST_P(TratarErro, CodigosDeUsuarioEComputadorAlemDe16Bits) {
    painel("40000", "40001", "PC40");
    sql("INSERT INTO KORVANDE_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, SIT_REG) VALUES (40000, 1, 'PC40', 'KORVANDE', 'E')");
    const QString n = falhar("S186048", "CMDSALVAR_Click", "19", "5");
    EXPECT_EQ(valor("SELECT CUS FROM KORVANDE_ERRO WHERE NR_ERRO = ?", {n.toLongLong()}).toInt(), 40000);
    EXPECT_EQ(contar("KORVANDE_ERRO_RELDETALHE", "NR_ERRO = ? AND CUS = 40000 AND cCUDRU = 40001", {n.toLongLong()}),
              1);
    EXPECT_EQ(contar("KORVANDE_LOG", "SIT_REG = 'F' AND CUS = 40000"), 1);
}

TEST_P(TratarErro, ApostrofoGuardadoComoEhEContagemNaoTransborda) {
    painel("", "", "");
    const QString n = falhar("S'01", "O'BRIEN_Click", "1", "1");
    EXPECT_EQ(valor("SELECT ERRO FROM KORVANDE_ERRO WHERE NR_ERRO = ?", {n.toLongLong()}).toString(), "O'BRIEN_Click");
    sql("UPDATE KORVANDE_ERRO SET QTDE = 32767 WHERE NR_ERRO = ?", {n.toLongLong()});
    falhar("S'01", "O'BRIEN_Click", "1", "1");
    EXPECT_EQ(valor("SELECT QTDE FROM KORVANDE_ERRO WHERE NR_ERRO = ?", {n.toLongLong()}).toInt(), 32767);
}

// What the report records of an occurrence is where it happened and who met
// it, nothing of the failure itself: a failure of the database and any
// other write the same detail row, its eight columns beside its key, and the
// database's own text is kept nowhere.
TEST_P(TratarErro, OcorrenciaGuardaOndeEQuemENadaDaPropriaFalha) {
    painel("7", "3", "PC01");
    const auto noManipulador = [&](const std::function<void()> &rotina) -> qint64 {
        dlg->limpar();
        try {
            rotina();
        } catch (...) {
            LOCAL_ERRO = "S720168";
            ROTINA_ERRO = "CARREGAR_GRIDPDCIA_FISCAL";
            EXPECT_THROW(TRATAR_ERRO("2804", "5"), ProgramaEncerrado);
        }
        return valor("SELECT MAX(NR_ERRO_DET) FROM KORVANDE_ERRO_RELDETALHE").toLongLong();
    };
    static QStringList avisos;
    avisos.clear();
    const auto anterior = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        avisos << m;
    });
    const qint64 banco = noManipulador([&] { db().executar("SELECT COLUNA FROM TABELA_QUE_NAO_EXISTE"); });
    const qint64 outra = noManipulador([] { throw std::runtime_error("outra falha"); });
    qInstallMessageHandler(anterior);
    EXPECT_GT(outra, banco);
    // Nor does the station's log get anything of the failure.
    for (const QString &a : avisos)
        EXPECT_FALSE(a.contains("TABELA_QUE_NAO_EXISTE", Qt::CaseInsensitive) || a.contains("outra falha"))
            << a.toStdString();
    for (const qint64 det : {banco, outra}) {
        SCOPED_TRACE(det);
        QSqlQuery q = sql("SELECT * FROM KORVANDE_ERRO_RELDETALHE WHERE NR_ERRO_DET = ?", {det});
        ASSERT_TRUE(q.next());
        QStringList colunas;
        for (int i = 0; i < q.record().count(); ++i) {
            colunas << q.record().fieldName(i).toUpper();
            const QString v = q.value(i).toString();
            EXPECT_FALSE(v.contains("TABELA_QUE_NAO_EXISTE", Qt::CaseInsensitive) || v.contains("outra falha"))
                << q.record().fieldName(i).toStdString() << ": " << v.toStdString();
        }
        EXPECT_EQ(colunas, (QStringList{"NR_ERRO_DET", "NR_ERRO", "CCUDRU", "COMPUTADOR", "CUS", "USUARIO", "DT_EM",
                                        "HR_EM", "SIT_REG"}));
        EXPECT_EQ(q.value("COMPUTADOR").toString(), "PC01");
        EXPECT_EQ(q.value("SIT_REG").toString(), "E");
    }
    // The code is counted on its one row, the routine's name its text.
    EXPECT_EQ(valor("SELECT ERRO FROM KORVANDE_ERRO WHERE COD_ERRO = 'S720168'").toString(), "CARREGAR_GRIDPDCIA_FISCAL");
    EXPECT_EQ(valor("SELECT QTDE FROM KORVANDE_ERRO WHERE COD_ERRO = 'S720168'").toInt(), 2);
}

// A failure handled while a save's transaction is open: the program ends
// at once, so what the report stores must already stand when it ends, and
// nothing of the half-done save with it.
TEST_P(TratarErro, FalhaDentroDeUmaTransacaoAbertaGuardaORegistroAoEncerrar) {
    painel("7", "3", "PC01");
    sql("INSERT INTO KORVANDE_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, SIT_REG) VALUES (7, 1, 'PC01', 'KORVANDE', 'E')");
    struct Visto {
        bool aberta = true;
        qint64 erros = -1, salvos = -1, sessoesAbertas = -1;
    } visto;
    setEncerrarHook([&](int c) {
        visto.aberta = db().emTransacaoAcimaDoPiso();
        visto.erros = contar("KORVANDE_ERRO", "COD_ERRO = 'S186048'");
        visto.salvos = contar("KORVANDE_LOG", "COMPUTADOR = 'METADE'");
        visto.sessoesAbertas = contar("KORVANDE_LOG", "CUS = 7 AND SIT_REG = 'E'");
        throw ProgramaEncerrado(c);
    });
    dlg->limpar();
    try {
        emTransacao(db(), [&] {
            emTransacao(db(), [&] {
                sql("INSERT INTO KORVANDE_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, SIT_REG) "
                    "VALUES (8, 1, 'METADE', 'KORVANDE', 'E')");
                try {
                    db().executar("SELECT COLUNA FROM TABELA_QUE_NAO_EXISTE");
                } catch (...) {
                    LOCAL_ERRO = "S186048";
                    ROTINA_ERRO = "CMDSALVAR_Click";
                    TRATAR_ERRO("19", "5");
                }
            });
        });
        ADD_FAILURE() << "the program went on";
    } catch (const ProgramaEncerrado &) {
    }
    setEncerrarHook([](int c) { throw ProgramaEncerrado(c); });
    EXPECT_FALSE(visto.aberta);
    EXPECT_EQ(visto.erros, 1);
    EXPECT_EQ(visto.salvos, 0);
    EXPECT_EQ(visto.sessoesAbertas, 0);
    EXPECT_EQ(dlg->textos().size(), 2);
}

KORV_NOS_DOIS_MOTORES(TratarErro);

TEST(TratarErroSemBanco, AindaMostraAsCaixasComNumeroZeroEEncerra) {
    DialogsRoteirizados d;
    setEncerrarHook([](int c) { throw ProgramaEncerrado(c); });
    qputenv("KORVANDE_DIR", "/nonexistent/korvande");
    reiniciarConexoes();
    LOCAL_ERRO = "S001001";
    ROTINA_ERRO = "Form_Load";
    EXPECT_THROW(TRATAR_ERRO("", ""), ProgramaEncerrado);
    ASSERT_EQ(d.textos().size(), 2);
    EXPECT_TRUE(d.textos()[0].contains("-NR >> 0 CODIGO S001001 -Form_Load"));
    // Nothing was recorded, and the help box says so.
    EXPECT_FALSE(d.textos()[1].contains(u"JA FOI REGISTRADA"_s)) << d.textos()[1].toStdString();
    EXPECT_TRUE(d.textos()[1].contains(u"-NR >> 0 CODIGO S001001 -Form_Load- ESTA INFORMAÇÃO NÃO PÔDE SER REGISTRADA"_s))
        << d.textos()[1].toStdString();
    qunsetenv("KORVANDE_DIR");
}

}  // namespace
