#include "core/banco.h"
#include "core/embaralhar.h"
#include "support/banco_teste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace korv;

namespace {

class Configuracao : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        qputenv("KORVANDE_DIR", dir.path().toLocal8Bit());
        reiniciarConexoes();
    }
    void TearDown() override {
        reiniciarConexoes();
        qunsetenv("KORVANDE_DIR");
    }
    QString escrever(const QString &nome, const QByteArray &conteudo) {
        const QString c = QDir(dir.path()).filePath(nome);
        QFile f(c);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return c;
    }
    QTemporaryDir dir;
};

TEST_F(Configuracao, ChavesEscolhemArquivoPeloTextoExato) {
    EXPECT_EQ(arquivoDaChave("KORVANDE"), "KORVANDE18.INI");
    EXPECT_EQ(arquivoDaChave("korvande"), "");
    EXPECT_EQ(arquivoDaChave("CEP"), arquivoDaChave("KORVANDE18_CEP"));
    EXPECT_EQ(arquivoDaChave("IMPRESSAO"), "KORVANDE18_IMPR.INI");
    EXPECT_EQ(arquivoDaChave("CONFDRU"), arquivoDaChave("KORVANDE_CONFDRU"));
    EXPECT_EQ(arquivoDaChave("FINANCEIRO"), "FINANCEIRO.INI");
    EXPECT_EQ(chavesConhecidas().size(), 12);
}

TEST_F(Configuracao, LinhasLidasDePosicoesFixas) {
    const QString senha = EMBARALHAR_SENHA(QStringLiteral("s3gr3d0"));
    const QString c = escrever("A.INI", "[x]\r\nServidor = srv01\r\nBanco = base \r\nusuario=joao\r\nSenha = " +
                                            senha.toLatin1() + "\r\nSENHA = outra\r\nComentario = nada\r\n");
    ValoresConexao v;
    ASSERT_TRUE(lerArquivoConfiguracao(c, v));
    EXPECT_EQ(v.servidor, "srv01");
    EXPECT_EQ(v.banco, "base");
    EXPECT_EQ(v.usuario, "joao");
    EXPECT_EQ(v.senha, "s3gr3d0");
}

TEST_F(Configuracao, UsuarioComBrancoAntesDoIgualGuardaOIgual) {
    ValoresConexao v;
    ASSERT_TRUE(lerArquivoConfiguracao(escrever("B.INI", "usuario = maria\n"), v));
    EXPECT_EQ(v.usuario, "= maria");
}

TEST_F(Configuracao, ValoresPassamDeArquivoParaArquivoEUltimaLinhaVence) {
    ValoresConexao v;
    ASSERT_TRUE(lerArquivoConfiguracao(escrever("C.INI", "Banco = primeira\nServidor = a\nServidor = b\n"), v));
    EXPECT_EQ(v.servidor, "b");
    ASSERT_TRUE(lerArquivoConfiguracao(escrever("D.INI", "Servidor = c\n"), v));
    EXPECT_EQ(v.banco, "primeira");
    EXPECT_EQ(v.servidor, "c");
}

TEST_F(Configuracao, LinhaBancoCurtaFalhaMasComIgualDaNomeVazio) {
    ValoresConexao v;
    EXPECT_FALSE(lerArquivoConfiguracao(escrever("E.INI", "Servidor = x\nBanco\n"), v));
    EXPECT_EQ(v.servidor, "x");  // what came before the short line stays
    ValoresConexao w;
    w.banco = "antes";
    EXPECT_TRUE(lerArquivoConfiguracao(escrever("F.INI", "Banco =\n"), w));
    EXPECT_EQ(w.banco, "");
}

TEST_F(Configuracao, ChaveDesconhecidaOuArquivoAusenteSoBaixaABandeira) {
    CONECTAR_BANCO("korvande");
    EXPECT_FALSE(CONEXAO_ABERTA);
    CONECTAR_BANCO("KORVANDE");  // no file in the folder
    EXPECT_FALSE(CONEXAO_ABERTA);
    // A good file after a failed call connects.
    ValoresConexao v;
    v.driver = "QSQLITE";
    v.arquivo = QDir(dir.path()).filePath("k.db");
    ASSERT_TRUE(gravarArquivoConfiguracao(QDir(dir.path()).filePath("KORVANDE18.INI"), v));
    CONECTAR_BANCO("KORVANDE");
    EXPECT_TRUE(CONEXAO_ABERTA);
    ASSERT_NE(CONEXAO_BANCO, nullptr);
    EXPECT_EQ(CONEXAO_BANCO->motor(), Motor::SQLite);
}

TEST_F(Configuracao, ConexaoReaproveitadaPorChaveEPorBancoFisico) {
    ASSERT_TRUE(garantirPadraoEmbutido());
    CONECTAR_BANCO("KORVANDE");
    Conexao *a = CONEXAO_BANCO;
    CONECTAR_BANCO("KORVANDE_DOC");
    EXPECT_EQ(CONEXAO_BANCO, a);  // same physical database
    CONECTAR_BANCO("KORVANDE18_CEP");
    EXPECT_NE(CONEXAO_BANCO, a);  // the postal-code database is its own
    CONECTAR_BANCO("KORVANDE");
    EXPECT_EQ(CONEXAO_BANCO, a);
}

TEST_F(Configuracao, PadraoEmbutidoCriaNoveArquivosSoDoDono) {
    ASSERT_TRUE(garantirPadraoEmbutido());
    QDir d(dir.path());
    EXPECT_EQ(d.entryList({"*.INI"}, QDir::Files).size(), 9);
    EXPECT_TRUE(arquivosExpostos().isEmpty());
    QFile::setPermissions(d.filePath("KORVANDE18.INI"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    EXPECT_EQ(arquivosExpostos().size(), 1);
    ValoresConexao v, cep;
    ASSERT_TRUE(lerArquivoConfiguracao(d.filePath("KORVANDE18_DOC.INI"), v));
    ASSERT_TRUE(lerArquivoConfiguracao(d.filePath("KORVANDE18_CEP.INI"), cep));
    EXPECT_EQ(v.driver, "QSQLITE");
    EXPECT_NE(v.arquivo, cep.arquivo);
}

TEST(Embaralhar, ReversivelAparaEDiferenciaCaixa) {
    for (const QString s : {QStringLiteral("abc123"), QStringLiteral("SENHA FORTE"), QStringLiteral("çãõ!#")}) {
        const QString e = EMBARALHAR_SENHA(s);
        EXPECT_EQ(e.size(), s.size());
        if (!e.startsWith(' ') && !e.endsWith(' ')) EXPECT_EQ(EMBARALHAR_SENHA(e), s);
    }
    QString com = QStringLiteral("  segredo  ");
    EXPECT_EQ(EMBARALHAR_SENHA(com), EMBARALHAR_SENHA(QStringLiteral("segredo")));
    EXPECT_EQ(com, "segredo");
    EXPECT_NE(EMBARALHAR_SENHA(QStringLiteral("a")), EMBARALHAR_SENHA(QStringLiteral("A")));
    EXPECT_EQ(EMBARALHAR_SENHA(QStringLiteral("   ")), "");
}

}  // namespace
