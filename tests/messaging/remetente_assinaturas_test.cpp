// The sender chosen from a register and the event-message subscriptions.
#include "mensagens_fixture.h"
#include "messaging/assinaturas.h"
#include "messaging/remetente.h"

using namespace korv;

namespace {

class Remetente : public teste::MensagensTeste {};

TEST_P(Remetente, PesquisaEMostraPeloCadastro) {
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDtRS, CLASSE, CNPJ, IE, TELEFONE, EMAIL, SIT_REG) VALUES "
        "('SILVA E FILHOS', 1, 'J', '11.222.333/0001-81', NULL, '3333.4444', 'sf@x.com', 'E')");
    const qint32 crs = qint32(db().ultimoId());
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDtRS, CLASSE, CPF, SIT_REG) VALUES "
        "('JOAO SILVA', 1, 'F', '123.456.789-09', 'E'), ('SILVANA', 1, NULL, NULL, 'X')");
    struct Caso {
        int casamento;
        QStringList nomes;
    } casos[] = {{0, {"JOAO SILVA", "SILVA E FILHOS"}}, {1, {"SILVA E FILHOS"}}, {2, {"JOAO SILVA"}}};
    for (const Caso &c : casos) {
        FiltroRazao f;
        f.texto = "SILVA";
        f.casamento = c.casamento;
        QStringList nomes;
        for (const QStringList &l : pesquisarRazao(1, f)) nomes << l[1];
        EXPECT_EQ(nomes, c.nomes) << c.casamento;
    }
    FiltroRazao doc;
    doc.busca = BuscaRazao::Documento;
    doc.documento = "CNPJ";
    doc.texto = "11.222.333/0001-81";
    const auto linhas = pesquisarRazao(1, doc);
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0][0], QString::number(crs));
    EXPECT_EQ(linhas[0][3], "3333.4444");
    EXPECT_EQ(linhas[0][7], "CNPJ -> 11.222.333/0001-81-IE -> ");
    FiltroRazao fone;
    fone.busca = BuscaRazao::Fone;
    fone.texto = "3333.4444";
    EXPECT_EQ(pesquisarRazao(1, fone).size(), 1);
    // A typed pattern is a value, never SQL.
    FiltroRazao mal;
    mal.texto = "' OR 1=1 --";
    EXPECT_TRUE(pesquisarRazao(1, mal).isEmpty());

    const auto m = mostrarRazao(1, crs);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->razaoSocial, "SILVA E FILHOS");
    EXPECT_EQ(m->email, "sf@x.com");
    EXPECT_EQ(m->cnpjCpf, "11.222.333/0001-81");
    EXPECT_FALSE(mostrarRazao(1, crs + 100));
    // A type without a register table reads nothing.
    EXPECT_TRUE(pesquisarRazao(0, FiltroRazao{}).isEmpty());
    EXPECT_FALSE(mostrarRazao(99, crs));
    // Suppliers come from their own table.
    sql("INSERT INTO SIS_RS_FORNECEDOR (RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES ('SILVA PECAS', 4, 'E')");
    FiltroRazao f;
    f.texto = "PECAS";
    EXPECT_EQ(pesquisarRazao(4, f).value(0).value(1), "SILVA PECAS");
}

// The pad's phone box reads "####.####" (or "#.####.####"), where the
// registers store the phone as their own box shows it ("####-####" or
// "#####-####"): the search finds the register's row by its number typed in
// either form, eight digits or nine, and a row stored in the pad's form still.
TEST_P(Remetente, FoneDoCadastroPelaCaixaDoCorreio) {
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDtRS, TELEFONE, SIT_REG) VALUES ('FIXO', 1, '3333-4444', 'E'), "
        "('CELULAR', 1, '98765-4321', 'E'), ('NO CORREIO', 1, '5555.6666', 'E'), ('OUTRO', 1, '3333-4445', 'E')");
    const struct {
        const char *digitado, *achado;
    } casos[] = {{"3333.4444", "FIXO"}, {"9.8765.4321", "CELULAR"}, {"5555.6666", "NO CORREIO"}, {"7777.8888", nullptr}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        FiltroRazao f;
        f.busca = BuscaRazao::Fone;
        f.texto = QString::fromLatin1(c.digitado);
        QStringList nomes;
        for (const QStringList &l : pesquisarRazao(1, f)) nomes << l[1];
        EXPECT_EQ(nomes, c.achado ? QStringList{QString::fromLatin1(c.achado)} : QStringList());
    }
}

TEST_P(Remetente, AssinaturaSoPeloSupervisor) {
    const qint32 chefe = usuario("CHEFE", 3), ana = usuario("ANA", 1);
    entrar(ana);
    EXPECT_FALSE(gravarAssinaturas(QString::number(ana), "ANA", {2, 8}));
    EXPECT_EQ(contar("sis_correio_sistema_usuario"), 0);
    ASSERT_EQ(dlg->textos().size(), 1);
    EXPECT_TRUE(dlg->textos()[0].startsWith("ACESSO PERMITIDO SOMENTE AO SUPERVISOR"));
    entrar(chefe);
    EXPECT_TRUE(gravarAssinaturas(QString::number(ana), "D'AVILA", {2, 3, 8}));
    EXPECT_EQ(contar("sis_correio_sistema_usuario", "cUS_Dest = ? AND SIT_REG = 'E'", {QString::number(ana)}), 2);
    EXPECT_EQ(contar("sis_correio_sistema_usuario", "IDtAS = '3'"), 0);  // event 3 is not saved
    EXPECT_EQ(contar("sis_correio_sistema_usuario", "DESTINATARIO = 'D''AVILA'"), 2);
    // A name not found keeps its code "0"; only an empty code is null.
    EXPECT_TRUE(gravarAssinaturas(u"0"_s, "SEM CADASTRO", {9}));
    EXPECT_EQ(contar("sis_correio_sistema_usuario", "cUS_Dest = '0' AND IDtAS = '9'"), 1);
    EXPECT_TRUE(gravarAssinaturas(QString(), "", {10}));
    EXPECT_EQ(contar("sis_correio_sistema_usuario", "cUS_Dest IS NULL AND DESTINATARIO IS NULL AND IDtAS = '10'"), 1);
}

KORV_NOS_DOIS_MOTORES(Remetente);

}  // namespace
