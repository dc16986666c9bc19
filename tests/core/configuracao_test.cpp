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

// The scramble as files were written before: the position mask alone.
QString embaralharAntigo(const QString &senha) {
    QString r;
    for (int i = 0; i < senha.size(); ++i) {
        const char16_t c = senha[i].unicode();
        r += c > 255 ? senha[i] : QChar(char16_t(c ^ (unsigned((i + 1) * 11 + 7) % 31 + 1)));
    }
    return r;
}

// Every character a user can type (printable ASCII and the printable half
// of Latin-1), at every position of passwords of one to nine characters.
TEST_F(Configuracao, SenhaVoltaComoDigitadaEmQualquerPosicao) {
    QList<QChar> tipaveis;
    for (char16_t c = 0x20; c <= 0x7E; ++c) tipaveis << QChar(c);
    for (char16_t c = 0xA0; c <= 0xFF; ++c) tipaveis << QChar(c);
    const QString caminho = QDir(dir.path()).filePath("KORVANDE18.INI");
    int falhas = 0;
    for (int tamanho = 1; tamanho <= 9; ++tamanho)
        for (int pos = 0; pos < tamanho; ++pos)
            for (QChar c : tipaveis) {
                const bool ponta = pos == 0 || pos == tamanho - 1;
                if (c == QLatin1Char(' ') && ponta) continue;  // the routine trims the ends
                QString senha(tamanho, QLatin1Char('k'));
                senha[pos] = c;
                const QString e = EMBARALHAR_SENHA(senha);
                if (e.startsWith(' ') || e.endsWith(' ') || EMBARALHAR_SENHA(e) != senha) ++falhas;
            }
    EXPECT_EQ(falhas, 0);

    // Through the file: passwords that start with "3" or end with "0".
    for (const QString senha : {u"3segredo"_s, u"abc30"_s, u"3"_s, u"ª º§ 3"_s, u"\"'=;#3"_s}) {
        ValoresConexao v, lido;
        v.servidor = "localhost";
        v.senha = senha;
        ASSERT_TRUE(gravarArquivoConfiguracao(caminho, v));
        ASSERT_TRUE(lerArquivoConfiguracao(caminho, lido));
        EXPECT_EQ(lido.senha, senha);
    }
}

TEST_F(Configuracao, ArquivosGravadosAntesLemComoAntes) {
    // Every password whose old scramble has no blank at its ends read back
    // right before; it must still read the same.
    int falhas = 0, lidos = 0;
    for (int tamanho = 1; tamanho <= 9; ++tamanho)
        for (int pos = 0; pos < tamanho; ++pos)
            for (char16_t c = 0x21; c <= 0xFF; ++c) {
                if (c >= 0x7F && c < 0xA0) continue;
                QString senha(tamanho, QLatin1Char('k'));
                senha[pos] = QChar(c);
                const QString antigo = embaralharAntigo(senha);
                if (antigo.startsWith(' ') || antigo.endsWith(' ')) continue;
                ++lidos;
                if (EMBARALHAR_SENHA(antigo) != senha) ++falhas;
            }
    EXPECT_EQ(falhas, 0);
    EXPECT_GT(lidos, 8000);
    const QString caminho = escrever("KORVANDE18.INI", ("[KORVANDE]\r\nServidor = h\r\nSenha = " +
                                                        embaralharAntigo(u"ação9"_s) + "\r\n").toUtf8());
    ValoresConexao lido;
    ASSERT_TRUE(lerArquivoConfiguracao(caminho, lido));
    EXPECT_EQ(lido.senha, u"ação9"_s);
}

TEST_F(Configuracao, SqliteSemArquivoERecusadoComMensagemQueNomeiaOArquivo) {
    const QString caminho =
        escrever("KORVANDE18.INI", "[KORVANDE]\r\nServidor = localhost\r\nBanco = korvande\r\nusuario=\r\n"
                                   "Senha = \r\nDriver = QSQLITE\r\n");
    ValoresConexao v;
    QString motivo;
    EXPECT_FALSE(lerArquivoConfiguracao(caminho, v, &motivo));
    EXPECT_TRUE(motivo.contains(QDir::toNativeSeparators(caminho))) << motivo.toStdString();
    EXPECT_TRUE(motivo.contains("\"Arquivo")) << motivo.toStdString();
    // No throwaway database in memory: the key does not connect.
    CONECTAR_BANCO("KORVANDE");
    EXPECT_FALSE(CONEXAO_ABERTA);
    EXPECT_EQ(motivoUltimaFalhaConexao(), motivo);
    try {
        banco("KORVANDE");
        ADD_FAILURE() << "conectou sem arquivo";
    } catch (const ErroBanco &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QDir::toNativeSeparators(caminho)));
    }
    // The other unreadable files are named too.
    EXPECT_FALSE(lerArquivoConfiguracao(QDir(dir.path()).filePath("NADA.INI"), v, &motivo));
    EXPECT_TRUE(motivo.contains("NADA.INI")) << motivo.toStdString();
    escrever("KORVANDE18.INI", "Banco\r\n");
    EXPECT_FALSE(lerArquivoConfiguracao(caminho, v, &motivo));
    EXPECT_TRUE(motivo.contains("KORVANDE18.INI") && motivo.contains("Banco")) << motivo.toStdString();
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
