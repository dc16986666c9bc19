// The client register under a dropped connection and under a second
// station saving the same document between the checks and the save.
#include "core/duplicidade.h"
#include "core/erro.h"
#include "fixture_cliente.h"
#include "platform/encerrar.h"
#include "ui/registro_telas.h"

#include <QFile>

using namespace korv;
using namespace korv::teste;

namespace {

class ClienteFalhas : public ClienteTeste {};

TEST_P(ClienteFalhas, CnpjGravadoPorOutraEstacaoDepoisDaVerificacaoNaoSalvaDeNovo) {
    auto &t = abrir();
    preencherEmpresa(t, QStringLiteral("METALURGICA BOA VISTA LTDA"), CNPJ_A, false, false);
    const qint64 marketing = contar("sis_rs_cliente_MARKETING");
    FLAG_CONSISTE.clear();
    esquecerDocumentoVerificado();
    t.CONSISTE();
    ASSERT_NE(FLAG_CONSISTE, "VER") << dlg->textos().join('\n').toStdString();
    // Another station saves the same company meanwhile.
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, CNPJ, IDtRS, SIT_REG) VALUES ('OUTRA ESTACAO', ?, 1, 'E')", {CNPJ_A});
    const qint64 outra = valor("SELECT MAX(CRS) FROM SIS_RS_CLIENTE").toLongLong();
    dlg->limpar();
    t.GRAVAR();
    EXPECT_EQ(FLAG_CONSISTE, "VER");
    EXPECT_EQ(dlg->textos(), QStringList{u"ESTE CLIENTE JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "_s +
                                         QString::number(outra) + "-OUTRA ESTACAO"});
    EXPECT_EQ(contar("SIS_RS_CLIENTE", "CNPJ = ?", {CNPJ_A}), 1);
    EXPECT_EQ(contar("sis_rs_cliente_MARKETING"), marketing);

    // With the other row gone the same record saves, once.
    sql("DELETE FROM SIS_RS_CLIENTE WHERE CRS = ?", {outra});
    dlg->limpar();
    EXPECT_GT(salvar(t), 0);
    EXPECT_EQ(contar("SIS_RS_CLIENTE", "CNPJ = ? AND SIT_REG = 'E'", {CNPJ_A}), 1);
}

// A step of the save that fails is recorded under its own routine name and
// location code, as the register names them (the name outlives the writer
// that gave it).
TEST_P(ClienteFalhas, EtapaQueFalhaRegistradaComSeuNome) {
    struct Caso {
        const char *tabela;
        const char *rotina;
        const char *local;
    } casos[] = {
        {"sis_rs_cliente_ENTREGA", "GRAVAR_SIS_RS_CLIENTE_ENTREGA", "S-0092-00014"},
        {"sis_rs_cliente_FATURA", "GRAVAR_SIS_RS_CLIENTE_FATURA", "S-0092-00088"},
        {"sis_rs_cliente_MARKETING", "GRAVAR_SIS_RS_CLIENTE_MARKETING", "S-0092-00017"},
    };
    const qint64 clientes = contar("SIS_RS_CLIENTE");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tabela);
        auto &t = abrir();
        preencherEmpresa(t, QStringLiteral("METALURGICA BOA VISTA LTDA"), CNPJ_A, true, true);
        const QString alvo = QStringLiteral("INSERT INTO ") + QString::fromLatin1(c.tabela);
        definirGanchoComando([&](Conexao &, const QString &sql) {
            if (sql.startsWith(alvo, Qt::CaseInsensitive)) throw ErroBanco(QStringLiteral("falha de teste"));
        });
        dlg->limpar();
        EXPECT_THROW(t.BtSalvar->click(), ProgramaEncerrado);
        definirGanchoComando({});
        ASSERT_EQ(dlg->textos().size(), 2);
        EXPECT_TRUE(dlg->textos()[0].contains(u" CODIGO "_s + QString::fromLatin1(c.local) + u" -"_s +
                                              QString::fromLatin1(c.rotina) + u"#"_s))
            << dlg->textos()[0].toStdString();
        EXPECT_EQ(banco("KORVANDE_DOC")
                      .escalar("SELECT ERRO FROM KORVANDE_ERRO WHERE COD_ERRO = ?", {QString::fromLatin1(c.local)})
                      .toString(),
                  QString::fromLatin1(c.rotina));
        EXPECT_EQ(contar("SIS_RS_CLIENTE"), clientes);
        Global<SIS_FRMCADASTRO_CLIENTE>::descarregar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A maintenance save whose read of the stored status fails: recorded under
// the status rule's own routine, before the client row is written.
TEST_P(ClienteFalhas, LeituraDoStatusQueFalhaRegistradaComSeuNome) {
    auto &t = abrir();
    preencherEmpresa(t, QStringLiteral("METALURGICA BOA VISTA LTDA"), CNPJ_A, false, false);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    selecionar(t, u"ERS01-MANUTENÇÃO CLIENTE"_s, "METALURGICA");
    t.BTALTERAR->click();
    t.TXTFANTASIA->setText(QStringLiteral("BOA VISTA"));
    definirGanchoComando([&](Conexao &, const QString &sql) {
        if (sql.startsWith(QLatin1String("SELECT SPS FROM"), Qt::CaseInsensitive))
            throw ErroBanco(QStringLiteral("falha de teste"));
    });
    dlg->limpar();
    EXPECT_THROW(t.BtSalvar->click(), ProgramaEncerrado);
    definirGanchoComando({});
    ASSERT_EQ(dlg->textos().size(), 2) << dlg->textos().join('\n').toStdString();
    EXPECT_TRUE(dlg->textos()[0].contains(u" CODIGO S-0092-00138 -ATUALIZAR_STATUS_KORVANDE#"_s))
        << dlg->textos()[0].toStdString();
    EXPECT_EQ(valor("SELECT FANTASIA FROM SIS_RS_CLIENTE WHERE CRS = ?", {crs}).toString(), "METALURGIC");
}

// The include's notice comes once the screen is laid out for the start
// again: the start read the catalogue before any box was shown.
TEST_P(ClienteFalhas, AvisoDaInclusaoDepoisDoInicio) {
    auto &t = abrir();
    preencherEmpresa(t, QStringLiteral("METALURGICA BOA VISTA LTDA"), CNPJ_A, true, true);
    bool gravado = false;
    qsizetype mostrados = -1;
    definirGanchoComando([&](Conexao &, const QString &sql) {
        if (sql.startsWith(QLatin1String("INSERT INTO SIS_RS_CLIENTE ("), Qt::CaseInsensitive)) gravado = true;
        else if (gravado && mostrados < 0 && sql.contains(QLatin1String("korvande_doc_ast_procedimento")))
            mostrados = dlg->textos().size();
    });
    dlg->limpar();
    t.BtSalvar->click();
    definirGanchoComando({});
    EXPECT_EQ(mostrados, 0);
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    ASSERT_EQ(dlg->textos().size(), 1) << dlg->textos().join('\n').toStdString();
    EXPECT_TRUE(dlg->textos()[0].startsWith(u"POR PADRAO O SISTEMA GRAVA"_s));
}

// The record is committed and then the screen's reset fails: the failure
// is reported under the reset's own routine, never under the save's, and
// after the report the user is told that the change is stored and need not
// be saved again; the include's notice, which follows the reset, is not
// reached.
TEST_P(ClienteFalhas, FalhaDepoisDaConfirmacaoNaoEhFalhaDaGravacao) {
    auto &t = abrir();
    preencherEmpresa(t, QStringLiteral("METALURGICA BOA VISTA LTDA"), CNPJ_A, true, true);
    // The reset's first read of the catalogue, after the record's rows
    // (the save's transaction is over by then), fails.
    bool gravado = false, falhou = false;
    definirGanchoComando([&](Conexao &, const QString &sql) {
        if (sql.startsWith(QLatin1String("INSERT INTO SIS_RS_CLIENTE ("), Qt::CaseInsensitive)) gravado = true;
        else if (gravado && !falhou && sql.contains(QLatin1String("korvande_doc_ast_procedimento"))) {
            falhou = true;
            throw ErroBanco(QStringLiteral("falha de teste"));
        }
    });
    dlg->limpar();
    EXPECT_THROW(t.BtSalvar->click(), ProgramaEncerrado);
    definirGanchoComando({});
    ASSERT_TRUE(falhou);
    EXPECT_EQ(contar("SIS_RS_CLIENTE", "CNPJ = ? AND SIT_REG = 'E'", {CNPJ_A}), 1);
    const QStringList textos = dlg->textos();
    ASSERT_EQ(textos.size(), 3) << textos.join('\n').toStdString();
    EXPECT_TRUE(textos[0].startsWith(u"ERRO DE SISTEMA"_s)) << textos[0].toStdString();
    EXPECT_EQ(textos[2], MENSAGEM_GRAVADO_ANTES_DO_ERRO);
    const QString rotina =
        banco("KORVANDE_DOC").escalar("SELECT ERRO FROM KORVANDE_ERRO ORDER BY NR_ERRO DESC").toString();
    EXPECT_FALSE(rotina.contains(u"GRAVAR"_s) || rotina.contains(u"SALVAR"_s, Qt::CaseInsensitive)) << rotina.toStdString();
    EXPECT_TRUE(textos[0].contains(u" -"_s + rotina + u"#"_s)) << textos[0].toStdString();
}

// The direct search run by Enter, by a change of the text in the detailed
// mode and by each match option: a failing search statement is recorded
// under the list loader's own routine and code, whichever event ran it.
TEST_P(ClienteFalhas, PesquisaQueFalhaRegistradaPelaCargaDaLista) {
    const std::function<void(SIS_FRMCADASTRO_CLIENTE &)> disparos[] = {
        [](SIS_FRMCADASTRO_CLIENTE &t) { QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return); },
        [](SIS_FRMCADASTRO_CLIENTE &t) {
            t.pesquisa->FRAGRID->alternarModo();
            QTest::keyClicks(t.pesquisa->TXTPESQUISA, QStringLiteral("B"));
        },
        [](SIS_FRMCADASTRO_CLIENTE &t) { t.pesquisa->OPTFIM->click(); },
        [](SIS_FRMCADASTRO_CLIENTE &t) { t.pesquisa->OPTCOMECA->click(); },
        [](SIS_FRMCADASTRO_CLIENTE &t) {
            t.pesquisa->OPTFIM->setChecked(true);
            t.pesquisa->OPTQQPARTE->click();
        },
        [](SIS_FRMCADASTRO_CLIENTE &t) { t.BTPESQUISAR->click(); },
    };
    int i = 0;
    for (const auto &disparar : disparos) {
        SCOPED_TRACE(i++);
        auto &t = abrir();
        operacao(t, u"CRS01-CONSULTAR CLIENTE"_s);
        t.pesquisa->TXTPESQUISA->setText(QStringLiteral("ALFA"));
        definirGanchoComando([&](Conexao &, const QString &sql) {
            if (sql.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) && sql.contains(QLatin1String("LIKE")))
                throw ErroBanco(QStringLiteral("falha de teste"));
        });
        dlg->limpar();
        EXPECT_THROW(disparar(t), ProgramaEncerrado);
        definirGanchoComando({});
        ASSERT_EQ(dlg->textos().size(), 2) << dlg->textos().join('\n').toStdString();
        EXPECT_TRUE(dlg->textos()[0].contains(u" CODIGO S-0092-00086 -CARREGAR_GRIDSELRAZAO#"_s))
            << dlg->textos()[0].toStdString();
        Global<SIS_FRMCADASTRO_CLIENTE>::descarregar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The status display and the NF-e import keep no location code nor routine
// name of their own: their failures are recorded under "999999" with an
// empty routine name.
TEST_P(ClienteFalhas, StatusENotaSemCodigoNemNome) {
    auto esperar = [&] {
        ASSERT_EQ(dlg->textos().size(), 2) << dlg->textos().join('\n').toStdString();
        EXPECT_TRUE(dlg->textos()[0].contains(u" CODIGO 999999 -#"_s)) << dlg->textos()[0].toStdString();
    };
    {
        SCOPED_TRACE("MOSTRAR_STATUS_CLIENTE");
        auto &t = abrir();
        preencherEmpresa(t, QStringLiteral("METALURGICA BOA VISTA LTDA"), CNPJ_A, false, false);
        ASSERT_GT(salvar(t), 0);
        operacao(t, u"CRS01-CONSULTAR CLIENTE"_s);
        t.pesquisa->TXTPESQUISA->setText(QStringLiteral("METALURGICA"));
        QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        definirGanchoComando([&](Conexao &, const QString &sql) {
            if (sql.contains(QLatin1String("FROM ztr_status"), Qt::CaseInsensitive))
                throw ErroBanco(QStringLiteral("falha de teste"));
        });
        dlg->limpar();
        t.GRIDDADOS->setRow(1);
        EXPECT_THROW(t.GRIDDADOS_Click(), ProgramaEncerrado);
        definirGanchoComando({});
        esperar();
        Global<SIS_FRMCADASTRO_CLIENTE>::descarregar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    {
        SCOPED_TRACE("File1_Click");
        auto &t = abrir();
        operacao(t, u"IRS01-CADASTRAR CLIENTE XML NFE"_s);
        definirGanchoComando([&](Conexao &, const QString &sql) {
            if (sql.contains(QLatin1String("WHERE CNPJ = ?"), Qt::CaseInsensitive))
                throw ErroBanco(QStringLiteral("falha de teste"));
        });
        t.File1->addItem(QStringLiteral("35261211444777000161550010000012341123456784-procNFe.xml"));
        dlg->limpar();
        EXPECT_THROW(emit t.File1->itemClicked(t.File1->item(0)), ProgramaEncerrado);
        definirGanchoComando({});
        esperar();
    }
}

KORV_NOS_DOIS_MOTORES(ClienteFalhas);

class ClienteConexaoCaida : public ClienteTeste {};

TEST_P(ClienteConexaoCaida, EscolhaDoComplementoVaiAoRelatorioDeErro) {
    auto &t = abrir();
    operacao(t, u"IRS01-CADASTRAR CLIENTE"_s);
    ASSERT_GE(t.endEntrega->CMBCOMPLEMENTO->findText("APTO"), 0);
    derrubarBancoPrincipal();
    dlg->limpar();
    EXPECT_THROW(escolher(t.endPrincipal->CMBCOMPLEMENTO, "APTO"), ProgramaEncerrado);
    ASSERT_EQ(dlg->textos().size(), 2);
    EXPECT_TRUE(dlg->textos()[0].contains(" CODIGO S-0092-00022 -CMBCOMPLEMENTO_Click#")) << dlg->textos()[0].toStdString();
    EXPECT_EQ(banco("KORVANDE_DOC")
                  .escalar("SELECT COUNT(*) FROM KORVANDE_ERRO WHERE COD_ERRO = 'S-0092-00022' AND "
                           "ERRO = 'CMBCOMPLEMENTO_Click'")
                  .toInt(),
              1);
    dlg->limpar();
    EXPECT_THROW(escolher(t.endEntrega->CMBCOMPLEMENTO, "APTO"), ProgramaEncerrado);
    ASSERT_EQ(dlg->textos().size(), 2);
    // Code 105 is also the delete button's: the record names the routine.
    EXPECT_TRUE(dlg->textos()[0].contains(" CODIGO S-0092-00105 -CMBCOMPLEMENTO_EE_Click#")) << dlg->textos()[0].toStdString();
    dlg->limpar();
    EXPECT_THROW(escolher(t.endFatura->CMBCOMPLEMENTO, "APTO"), ProgramaEncerrado);
    ASSERT_EQ(dlg->textos().size(), 2);
    EXPECT_TRUE(dlg->textos()[0].contains(" CODIGO S-0092-00106 -CMBCOMPLEMENTO_EF_Click#")) << dlg->textos()[0].toStdString();
}

// Enter on a city-wide code: the connection drops while the city's pick
// list is open, so the display that follows fails; the failure is the
// display's, recorded under its own code, not the key handler's.
TEST_P(ClienteConexaoCaida, FalhaAoMostrarOCepDoEnterTemOLocalDaExibicao) {
    sql("INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) "
        "VALUES (9004, '01399-000', 4, 1, 'GERAL', 90501, 'E')");
    auto &t = abrir();
    operacao(t, u"IRS01-CADASTRAR CLIENTE"_s);
    registrarTela(QStringLiteral("SIS_SUBFRMCEP"), [this] { derrubarBancoPrincipal(); });
    t.endPrincipal->MSKCEP->setMaskText(QStringLiteral("01399-000"));
    dlg->limpar();
    EXPECT_THROW(QTest::keyClick(t.endPrincipal->MSKCEP, Qt::Key_Return), ProgramaEncerrado);
    registrarTela(QStringLiteral("SIS_SUBFRMCEP"), [] {});
    ASSERT_EQ(dlg->textos().size(), 2);
    EXPECT_TRUE(dlg->textos()[0].contains(" CODIGO S-0092-00039 -MOSTRAR_CEP#")) << dlg->textos()[0].toStdString();
}

// Closing the file database stands for the dropped connection (the server's
// ends in the same failed statement).
INSTANTIATE_TEST_SUITE_P(Motores, ClienteConexaoCaida, ::testing::Values(korv::Motor::SQLite), korv::teste::nomeMotor);

}  // namespace
