// The message store: written, listed, read, archived and deleted by its
// addressee only; the read log; the sender entity kept with its key.
#include "core/verificacoes.h"
#include "mensagens_fixture.h"
#include "messaging/correio_dados.h"

using namespace korv;

namespace {

class CorreioDados : public teste::MensagensTeste {
protected:
    qint32 enviar(qint32 de, qint32 para, const QString &assunto, int sMsg = 1) {
        NovaMensagem m;
        m.cusDestino = para;
        m.nomeDestino = "BETO";
        m.nomeRedator = "ANA";
        m.cusRedator = de;
        m.idtRemetente = 1;
        m.assunto = assunto;
        m.texto = "TEXTO D'AGUA";
        m.sMsg = sMsg;
        return gravarMensagemNova(m);
    }
};

TEST_P(CorreioDados, CicloDaMensagemSoDoDestinatario) {
    DATA_SISTEMA_SQL = "2026-12-17";
    const qint32 ana = usuario("ANA"), beto = usuario("BETO");
    const qint32 nr = enviar(ana, beto, "REUNIAO");
    ASSERT_GT(nr, 0);
    EXPECT_EQ(valor("SELECT SPS FROM SIS_CORREIO WHERE NR_MSG = ?", {nr}).toInt(), 925);
    EXPECT_EQ(valor("SELECT TEXTO FROM SIS_CORREIO WHERE NR_MSG = ?", {nr}).toString(), "TEXTO D'AGUA");
    EXPECT_TRUE(VERIFICAR_CORREIO_NOVO(beto));
    EXPECT_FALSE(VERIFICAR_CORREIO_NOVO(ana));

    // Listed for the addressee only.
    auto lista = listarMensagens(beto, "MENSAGEM MOVAS", "NOME");
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista[0], (QStringList{"1-NORMAL", "ANA", "17/12/2026", lista[0][3], "REUNIAO", "MSG NOVA", "BETO",
                                     QString::number(nr)}));
    EXPECT_TRUE(listarMensagens(ana, "TODAS MENSAGEM", "NOME").isEmpty());
    EXPECT_FALSE(lerMensagem(nr, ana).has_value());
    ASSERT_TRUE(lerMensagem(nr, beto).has_value());
    EXPECT_TRUE(lerMensagem(nr, beto)->emissao.startsWith("ANA-17/12/2026-"));

    // Another user can neither read, archive nor delete it.
    for (AcaoMensagem a : {AcaoMensagem::Ler, AcaoMensagem::Arquivar, AcaoMensagem::Excluir})
        EXPECT_FALSE(mudarMensagem(nr, ana, a));
    EXPECT_EQ(valor("SELECT SPS FROM SIS_CORREIO WHERE NR_MSG = ?", {nr}).toInt(), 925);
    EXPECT_EQ(contar("SIS_CORREIO_ARQPOSICAO"), 0);

    // Read twice: one log row with the first read.
    ASSERT_TRUE(mudarMensagem(nr, beto, AcaoMensagem::Ler));
    ASSERT_TRUE(mudarMensagem(nr, beto, AcaoMensagem::Ler));
    EXPECT_EQ(valor("SELECT SPS FROM SIS_CORREIO WHERE NR_MSG = ?", {nr}).toInt(), 926);
    EXPECT_EQ(contar("SIS_CORREIO_ARQPOSICAO", "NR_MSG = ? AND DT_ARQ IS NULL", {nr}), 1);
    EXPECT_EQ(listarMensagens(beto, "MENSAGEM LIDAS", "NOME").value(0).value(5), "MSG LIDA");
    EXPECT_FALSE(VERIFICAR_CORREIO_NOVO(beto));

    // Archive: status and archive date on the same log row.
    ASSERT_TRUE(mudarMensagem(nr, beto, AcaoMensagem::Arquivar));
    EXPECT_EQ(listarMensagens(beto, "MENSAGEM ARQUIVADAS", "NOME").size(), 1);
    EXPECT_TRUE(listarMensagens(beto, "MENSAGEM PENDENTE", "NOME").isEmpty());
    EXPECT_EQ(contar("SIS_CORREIO_ARQPOSICAO", "NR_MSG = ? AND DT_ARQ = '2026-12-17'", {nr}), 1);

    // Delete: gone from every list; a second delete changes nothing.
    ASSERT_TRUE(mudarMensagem(nr, beto, AcaoMensagem::Excluir));
    EXPECT_TRUE(listarMensagens(beto, "TODAS MENSAGEM", "NOME").isEmpty());
    EXPECT_FALSE(mudarMensagem(nr, beto, AcaoMensagem::Excluir));
    EXPECT_EQ(valor("SELECT SIT_REG FROM SIS_CORREIO WHERE NR_MSG = ?", {nr}).toString(), "X");

    // A delete also writes the status it is handed; none, the status stays.
    const qint32 outra = enviar(ana, beto, "OUTRA"), mais = enviar(ana, beto, "MAIS");
    ASSERT_TRUE(mudarMensagem(outra, beto, AcaoMensagem::Excluir, std::nullopt, QStringLiteral("926")));
    ASSERT_TRUE(mudarMensagem(mais, beto, AcaoMensagem::Excluir, std::nullopt, QString()));
    EXPECT_EQ(contar("SIS_CORREIO", "NR_MSG = ? AND SPS = 926 AND SIT_REG = 'X'", {outra}), 1);
    EXPECT_EQ(contar("SIS_CORREIO", "NR_MSG = ? AND SPS = 925 AND SIT_REG = 'X'", {mais}), 1);
}

TEST_P(CorreioDados, FiltrosEOrdens) {
    const qint32 ana = usuario("ANA"), beto = usuario("BETO");
    sql("INSERT INTO SIS_CORREIO (cUS_Dest, NOME_REDATOR, NOME_EMITENTE, ASSUNTO, DT_EM, SPS, SIT_REG) VALUES "
        "(?, 'ZECA', 'AAA', 'A', '2026-01-03', 925, 'E'), (?, 'ANA', 'CCC', 'B', '2026-01-01', 926, 'E'), "
        "(?, 'MARIA', 'BBB', 'C', '2026-01-02', 928, 'E'), (?, 'X', 'X', 'D', '2026-01-02', 925, 'E')",
        {beto, beto, beto, ana});
    auto assuntos = [&](const QString &filtro, const QString &ordem) {
        QStringList r;
        for (const QStringList &l : listarMensagens(beto, filtro, ordem)) r << l[4];
        return r;
    };
    EXPECT_EQ(assuntos("TODAS MENSAGEM", "NOME"), (QStringList{"A", "C", "B"}));
    EXPECT_EQ(assuntos("TODAS MENSAGEM", "EMITENTE"), (QStringList{"B", "C", "A"}));
    EXPECT_EQ(assuntos(u"SELECIONAR MENSAGEM"_s, u"EMISSÃO"_s), (QStringList{"B", "C", "A"}));
    EXPECT_EQ(assuntos("MENSAGEM PENDENTE", "NOME"), (QStringList{"A", "B"}));
    EXPECT_EQ(assuntos("MENSAGEM MOVAS", "NOME"), (QStringList{"A"}));
}

// Each kind of value the list holds, null ones too, shown as the engine
// stored it: read as a stream, cell by cell the text of the stored row.
TEST_P(CorreioDados, ListaMostraCadaValorComoGuardado) {
    const qint32 ana = usuario("ANA"), beto = usuario("BETO");
    // Ordered by day and time (no day first).
    sql(u"INSERT INTO SIS_CORREIO (cUS_Dest, CUS, NOME_REDATOR, NOME_EMITENTE, ASSUNTO, DT_EM, HR_EM, sMSG, SPS, "
        u"SIT_REG) VALUES "
        u"(?, ?, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'E'), "
        u"(?, ?, 'JOÃO ÁVILA', 'BETO', 'AÇÃO ÚNICA — Ω', '2026-01-02', '09:05:07', 2, 925, 'E'), "
        u"(?, ?, 'ANA', 'Zé', 'LIDA', '2026-01-03', '23:59:59', 3, 926, 'E'), "
        u"(?, ?, 'ANA', 'ZÉ', 'ARQUIVADA', '2026-01-04', '00:00:00', 1, 928, 'E'), "
        // A time with a fraction: its time of day only.
        u"(?, ?, 'ANA', 'BETO', 'FRACAO', '2026-01-05', '10:00:00.500', 1, 925, 'E')"_s,
        {beto, ana, beto, ana, beto, ana, beto, ana, beto, ana});
    QStringList nrs;
    for (QSqlQuery q = sql("SELECT NR_MSG FROM SIS_CORREIO ORDER BY NR_MSG"); q.next();) nrs << q.value(0).toString();
    ASSERT_EQ(nrs.size(), 5);
    const QList<QStringList> esperadas{
        {"", "", "", "", "", "", "", nrs[0]},
        {"2-URGENTE", u"JOÃO ÁVILA"_s, "02/01/2026", "09:05:07", u"AÇÃO ÚNICA — Ω"_s, "MSG NOVA", "BETO",
         nrs[1]},
        {"3-SUPER URGENTE", "ANA", "03/01/2026", "23:59:59", "LIDA", "MSG LIDA", u"Zé"_s, nrs[2]},
        {"1-NORMAL", "ANA", "04/01/2026", "00:00:00", "ARQUIVADA", "MSG LIDA", u"ZÉ"_s, nrs[3]},
        {"1-NORMAL", "ANA", "05/01/2026", "10:00:00", "FRACAO", "MSG NOVA", "BETO", nrs[4]},
    };
    const auto lista = listarMensagens(beto, "TODAS MENSAGEM", u"EMISSÃO"_s);
    ASSERT_EQ(lista.size(), esperadas.size());
    for (qsizetype i = 0; i < esperadas.size(); ++i) EXPECT_EQ(lista[i], esperadas[i]) << "linha " << i;
    // Narrowed to one message, the same row.
    EXPECT_EQ(listarMensagens(beto, "TODAS MENSAGEM", "NOME", nrs[1].toInt()), (QVector<QStringList>{esperadas[1]}));
}

TEST_P(CorreioDados, RemetenteDoCadastroGuardadoComAChave) {
    const qint32 ana = usuario("ANA"), beto = usuario("BETO");
    NovaMensagem m;
    m.cusDestino = beto;
    m.cusRedator = ana;
    m.idtRemetente = codigoTipoRemetente(u"RAZÃO SOCIAL"_s);
    m.idtRsRemetente = 4;
    m.crsRemetente = 77;
    m.assunto = "COBRANCA";
    m.texto = "T";
    const qint32 nr = gravarMensagemNova(m);
    const auto lida = lerMensagem(nr, beto);
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->idtRemetente, "2");
    EXPECT_EQ(lida->idtRsRemetente, 4);
    EXPECT_EQ(lida->crsRemetente, 77);
    EXPECT_EQ(codigoTipoRemetente("OUTRO"), 0);
}

// A message shown with null columns: the codes read "0", the texts empty,
// and the issue line stops at the first part it lacks.
TEST_P(CorreioDados, MensagemMostradaComColunasNulas) {
    const qint32 ana = usuario("ANA"), beto = usuario("BETO");
    const struct {
        QVariant dt, hr;
        const char *emissao;
    } casos[] = {{QVariant("2026-01-02"), QVariant("09:05:07"), "ANA-02/01/2026-09:05:07"},
                 {QVariant("2026-01-02"), QVariant(), "ANA-02/01/2026"},
                 {QVariant(), QVariant("09:05:07"), "ANA"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.emissao);
        sql("INSERT INTO SIS_CORREIO (cUS_Dest, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES (?, ?, ?, ?, 925, 'E')",
            {beto, ana, c.dt, c.hr});
        const auto m = lerMensagem(valor("SELECT MAX(NR_MSG) FROM SIS_CORREIO").toInt(), beto);
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(m->emissao, c.emissao);
        EXPECT_EQ(m->idtRemetente, "0");
        EXPECT_EQ(m->tipoRemetente, "");
        EXPECT_EQ(m->sMsg, "0");
        EXPECT_EQ(m->statusMsg, "");
        EXPECT_EQ(m->assunto, "");
        EXPECT_EQ(m->idCep, "");
    }
    // A writer not among the users: no issue line at all.
    sql("INSERT INTO SIS_CORREIO (cUS_Dest, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES (?, 9999, '2026-01-02', "
        "'09:05:07', 925, 'E')",
        {beto});
    EXPECT_EQ(lerMensagem(valor("SELECT MAX(NR_MSG) FROM SIS_CORREIO").toInt(), beto)->emissao, "");
}

KORV_NOS_DOIS_MOTORES(CorreioDados);

}  // namespace
