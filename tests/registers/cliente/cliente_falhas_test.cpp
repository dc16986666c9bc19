// The client register under a dropped connection and under a second
// station saving the same document between the checks and the save.
#include "core/duplicidade.h"
#include "fixture_cliente.h"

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
    sql("UPDATE SIS_RS_CLIENTE SET SIT_REG = 'X' WHERE CRS = ?", {outra});
    dlg->limpar();
    EXPECT_GT(salvar(t), 0);
    EXPECT_EQ(contar("SIS_RS_CLIENTE", "CNPJ = ? AND SIT_REG = 'E'", {CNPJ_A}), 1);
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
    EXPECT_TRUE(dlg->textos()[0].contains(" CODIGO S-0092-00105 -")) << dlg->textos()[0].toStdString();
}

// Closing the file database stands for the dropped connection (the server's
// ends in the same failed statement).
INSTANTIATE_TEST_SUITE_P(Motores, ClienteConexaoCaida, ::testing::Values(korv::Motor::SQLite), korv::teste::nomeMotor);

}  // namespace
