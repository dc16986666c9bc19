#include "core/banco.h"
#include "core/embaralhar.h"
#include "core/esquema.h"
#include "support/banco_teste.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>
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
    // The nine settings files, each naming one database of the server on `socket`.
    void arquivosDoServidor(const QByteArray &socket, const QString &usuario, const QString &senha,
                            const QString &banco) {
        for (const char *n : {"KORVANDE18.INI", "KORVANDE18_LOG.INI", "KORVANDE18_DOC.INI", "KORVANDE18_IMPR.INI",
                              "KORVANDE18_CONFDRU.INI", "KORVANDE18_SPED.INI", "KORVANDE18_ZTR.INI", "FINANCEIRO.INI",
                              "KORVANDE18_CEP.INI"}) {
            ValoresConexao v;
            v.servidor = "localhost";
            v.usuario = usuario;
            v.senha = senha;
            v.banco = banco;
            v.opcoes = "UNIX_SOCKET=" + QString::fromLocal8Bit(socket);
            ASSERT_TRUE(gravarArquivoConfiguracao(QDir(dir.path()).filePath(QLatin1String(n)), v));
        }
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

// Each of the four lines takes its value from a fixed position, whatever
// stands there: a line written in another form than the system's reads what
// that position gives.
TEST_F(Configuracao, CadaLinhaLeDaSuaPosicaoFixa) {
    const QByteArray senha = EMBARALHAR_SENHA(QStringLiteral("s3gr3d0")).toLatin1();
    const struct {
        QByteArray linha;
        QString ValoresConexao::*campo;
        QString esperado;
    } casos[] = {
        {"Servidor = 127.0.0.1", &ValoresConexao::servidor, u"127.0.0.1"_s},
        {"Servidor=127.0.0.1", &ValoresConexao::servidor, u"7.0.0.1"_s},
        {"Servidor   =   127.0.0.1", &ValoresConexao::servidor, u"=   127.0.0.1"_s},
        {"Banco = korv", &ValoresConexao::banco, u"korv"_s},
        {"Banco =korv", &ValoresConexao::banco, u"korv"_s},
        {"Banco=korv", &ValoresConexao::banco, u"orv"_s},
        {"Banco  =  korv ", &ValoresConexao::banco, u"=  korv"_s},
        {"usuario=joao", &ValoresConexao::usuario, u"joao"_s},
        {"usuario = joao", &ValoresConexao::usuario, u"= joao"_s},
        {"usuario =joao", &ValoresConexao::usuario, u"=joao"_s},
        {"Senha = " + senha, &ValoresConexao::senha, u"s3gr3d0"_s},
        {"Senha =" + senha, &ValoresConexao::senha, u"s3gr3d0"_s},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.linha.toStdString());
        ValoresConexao v;
        ASSERT_TRUE(lerArquivoConfiguracao(escrever("B.INI", k.linha + "\r\n"), v));
        EXPECT_EQ(v.*(k.campo), k.esperado);
    }
    // A "Senha" line of six characters is as short as a "Banco" one.
    ValoresConexao v;
    EXPECT_FALSE(lerArquivoConfiguracao(escrever("B.INI", "Senha=\r\n"), v));
    EXPECT_FALSE(lerArquivoConfiguracao(escrever("B.INI", "Banco=\r\n"), v));
}

// A password with blanks at its ends, written by the program, comes back
// whole; the blanks inside it too.
TEST_F(Configuracao, SenhaComBrancosNasPontasVoltaInteira) {
    const QString caminho = QDir(dir.path()).filePath("KORVANDE18.INI");
    for (const QString senha : {u" abc "_s, u"  x y  "_s, u" "_s, u" ção9"_s, u"fim "_s}) {
        ValoresConexao v, lido;
        v.servidor = "localhost";
        v.senha = senha;
        ASSERT_TRUE(gravarArquivoConfiguracao(caminho, v));
        ASSERT_TRUE(lerArquivoConfiguracao(caminho, lido));
        EXPECT_EQ(lido.senha, senha);
    }
}

// Every value the writer accepts reads back exactly as it was given; a
// value that could not (a line break in it, blanks at the ends of a value
// that the reader trims) is refused and the file already there stays as it
// was. A line break can never add a line of its own to the file.
TEST_F(Configuracao, ValorGravadoVoltaIgualOuEhRecusado) {
    const QString caminho = QDir(dir.path()).filePath("KORVANDE18.INI");
    const struct {
        const char *caso;
        QString valor;
        bool aceito;
    } casos[] = {
        {"plain", u"srv01"_s, true},
        {"equals signs", u"a=b==c"_s, true},
        {"only an equals sign", u"="_s, true},
        {"blanks inside", u"minha base 2"_s, true},
        {"accents", u"ção é"_s, true},
        {"backslashes", u"C:\\muren\\k.db"_s, true},
        {"a tab", u"a\tb"_s, true},
        {"a name of another line", u"Senha = x"_s, true},
        {"empty", QString(), true},
        {"trailing blanks", u"srv01  "_s, false},
        {"leading blank", u" srv01"_s, false},
        {"ends in CR", u"srv01\r"_s, false},
        {"CR inside", u"a\rb"_s, false},
        {"LF that would add a line", u"x\nSenha = roubada"_s, false},
        {"ends in CRLF", u"srv01\r\n"_s, false},
        {"a lone CR", u"\r"_s, false},
    };
    using Campo = QString ValoresConexao::*;
    const struct {
        const char *nome;
        Campo campo;
    } campos[] = {{"servidor", &ValoresConexao::servidor}, {"banco", &ValoresConexao::banco},
                  {"usuario", &ValoresConexao::usuario},   {"arquivo", &ValoresConexao::arquivo},
                  {"opcoes", &ValoresConexao::opcoes}};
    for (const auto &campo : campos)
        for (const auto &c : casos) {
            SCOPED_TRACE(std::string(campo.nome) + ": " + c.caso);
            ValoresConexao antes;
            antes.servidor = "anterior";
            ASSERT_TRUE(gravarArquivoConfiguracao(caminho, antes));
            ValoresConexao v;
            v.servidor = "localhost";
            v.senha = "s3gr3d0";
            v.*campo.campo = c.valor;
            EXPECT_EQ(gravarArquivoConfiguracao(caminho, v), c.aceito);
            ValoresConexao lido;
            ASSERT_TRUE(lerArquivoConfiguracao(caminho, lido));
            if (c.aceito) {
                EXPECT_EQ(lido.*campo.campo, c.valor);
                EXPECT_EQ(lido.senha, "s3gr3d0");
            } else {
                EXPECT_EQ(lido.servidor, "anterior");
            }
        }
    // A password is kept as typed, blanks at its ends and control codes
    // included (it is written scrambled); one whose scramble would hold a
    // line break is refused.
    const struct {
        QString senha;
        bool aceita;
    } senhas[] = {{u"a=b"_s, true},   {u" x "_s, true},           {u"fim\r"_s, true},
                  {u"a\nb"_s, true}, {u"\x19" "abc"_s, false}};
    for (const auto &s : senhas) {
        SCOPED_TRACE(s.senha.toStdString());
        ValoresConexao v, lido;
        v.senha = s.senha;
        EXPECT_EQ(gravarArquivoConfiguracao(caminho, v), s.aceita);
        ASSERT_TRUE(lerArquivoConfiguracao(caminho, lido));
        if (s.aceita) EXPECT_EQ(lido.senha, s.senha);
    }
}

// A carriage return that does not end a line belongs to the value, and a
// file's lines end alike with CRLF or LF alone.
TEST_F(Configuracao, RetornoDeCarroNoFimDoValorFicaComEle) {
    const struct {
        const char *caso;
        QByteArray conteudo;
        QString banco;
    } casos[] = {
        {"CRLF", "Banco = korv\r\n", u"korv"_s},
        {"LF", "Banco = korv\n", u"korv"_s},
        {"no end of line", "Banco = korv", u"korv"_s},
        {"a CR before the CRLF", "Banco = korv\r\r\n", u"korv\r"_s},
        {"a CR before the LF", "Banco = korv\r\r\nServidor = s\n", u"korv\r"_s},
        {"a CR that ends the file", "Banco = korv\r", u"korv"_s},
        {"a CR inside", "Banco = ko\rrv\r\n", u"ko\rrv"_s},
    };
    for (const auto &c : casos) {
        ValoresConexao v;
        ASSERT_TRUE(lerArquivoConfiguracao(escrever("R.INI", c.conteudo), v)) << c.caso;
        EXPECT_EQ(v.banco, c.banco) << c.caso;
    }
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

// After a call that failed, no statement runs on the connection an earlier
// call left: connections stay open between calls, so one kept in place
// would take a statement meant for another database.
TEST_F(Configuracao, ChamadaQueFalhaNaoDeixaAConexaoAnterior) {
    ASSERT_TRUE(garantirPadraoEmbutido());
    QFile::remove(QDir(dir.path()).filePath("KORVANDE18_SPED.INI"));
    for (const char *chave : {"korvande", "KORVANDE_SPED"}) {
        SCOPED_TRACE(chave);
        CONECTAR_BANCO("KORVANDE");
        ASSERT_TRUE(CONEXAO_ABERTA);
        ASSERT_NE(CONEXAO_BANCO, nullptr);
        CONECTAR_BANCO(chave);
        EXPECT_FALSE(CONEXAO_ABERTA);
        EXPECT_EQ(CONEXAO_BANCO, nullptr);
        EXPECT_ANY_THROW(conexao().executar(QStringLiteral("SELECT 1")));
    }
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

// A station's lock wait that its file gives as anything but a whole number
// from 1 to 50 is not taken silently: the station's log says which value
// the program uses instead. A value within the range is taken as it stands.
TEST_F(Configuracao, EsperaForaDaFaixaFicaNoRegistroDaEstacaoComOValorUsado) {
    static QStringList avisos;
    const auto anterior = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        avisos << m;
    });
    const struct {
        const char *linha;
        int usada;
        bool anotada;
    } casos[] = {
        {"EsperaTravas = 5", 5, false},   {"EsperaTravas = 1", 1, false},     {"EsperaTravas = 50", 50, false},
        {"EsperaTravas = 12 ", 12, false}, {"EsperaTravas = 99", 50, true},    {"EsperaTravas = 51", 50, true},
        {"EsperaTravas = abc", 5, true},  {"EsperaTravas = 0", 5, true},      {"EsperaTravas = -3", 5, true},
        {"EsperaTravas = 7.5", 5, true},  {"EsperaTravas = 8s", 5, true},     {"EsperaTravas =", 5, true},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.linha);
        avisos.clear();
        const QString c = escrever("ESPERA.INI", QByteArray("Servidor = srv\r\nBanco = b\r\nusuario=u\r\nSenha = x\r\n") +
                                                     k.linha + "\r\n");
        ValoresConexao v;
        ASSERT_TRUE(lerArquivoConfiguracao(c, v));
        EXPECT_EQ(esperaTravas(v), k.usada);
        if (!k.anotada) {
            EXPECT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();
            continue;
        }
        ASSERT_EQ(avisos.size(), 1);
        EXPECT_TRUE(avisos[0].contains("ESPERA.INI")) << avisos[0].toStdString();
        EXPECT_TRUE(avisos[0].contains(QString::fromLatin1(k.linha).mid(15).trimmed())) << avisos[0].toStdString();
        EXPECT_TRUE(avisos[0].contains(QStringLiteral("%1 SEGUNDOS").arg(k.usada))) << avisos[0].toStdString();
    }
    // A file without the line takes the program's own, with nothing to note.
    avisos.clear();
    ValoresConexao v;
    ASSERT_TRUE(lerArquivoConfiguracao(escrever("SEM.INI", "Servidor = srv\r\nBanco = b\r\n"), v));
    EXPECT_EQ(esperaTravas(v), ESPERA_TRAVAS_PADRAO);
    EXPECT_TRUE(avisos.isEmpty());
    qInstallMessageHandler(anterior);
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

namespace {

// A station with only some of its settings files hears of every missing or
// unreadable one in one message, before any database is opened.
TEST_F(Configuracao, TodosOsArquivosQueFaltamNomeadosDeUmaVez) {
    ValoresConexao v;
    v.driver = "QSQLITE";
    v.arquivo = QDir(dir.path()).filePath("korvande.db");
    ASSERT_TRUE(gravarArquivoConfiguracao(QDir(dir.path()).filePath("KORVANDE18.INI"), v));
    ASSERT_TRUE(gravarArquivoConfiguracao(QDir(dir.path()).filePath("KORVANDE18_LOG.INI"), v));
    escrever("KORVANDE18_DOC.INI", "Banco\r\n");  // unreadable: a short line
    try {
        prepararBancos();
        ADD_FAILURE() << "preparou sem os arquivos";
    } catch (const ErroBanco &e) {
        const QString m = QString::fromUtf8(e.what());
        for (const char *nome : {"KORVANDE18_DOC.INI", "KORVANDE18_CONFDRU.INI", "KORVANDE18_CEP.INI",
                                 "KORVANDE18_IMPR.INI", "KORVANDE18_SPED.INI", "KORVANDE18_ZTR.INI", "FINANCEIRO.INI"})
            EXPECT_TRUE(m.contains(QLatin1String(nome))) << nome << "\n" << m.toStdString();
        EXPECT_FALSE(m.contains("KORVANDE18.INI")) << m.toStdString();
        EXPECT_FALSE(m.contains("KORVANDE18_LOG.INI")) << m.toStdString();
        EXPECT_EQ(m.count("KORVANDE18_CONFDRU.INI"), 1) << m.toStdString();  // two keys, one file
    }
    EXPECT_FALSE(QFile::exists(v.arquivo));
}

// A station whose account the server refuses is told the server's own text
// and, in Portuguese, what its administrator checks: the account's name, its
// password and the computer it may connect from. The start-up's road gives
// the same text.
TEST_F(Configuracao, ContaRecusadaPeloServidorDizOQueConferir) {
    const QByteArray socket = qgetenv("KORVANDE_TEST_MYSQL_SOCKET");
    if (socket.isEmpty()) GTEST_SKIP() << "sem servidor MariaDB de teste";
    arquivosDoServidor(socket, u"korv_recusada"_s, u"errada"_s, u"korv_modelo"_s);
    CONECTAR_BANCO("KORVANDE");
    EXPECT_FALSE(CONEXAO_ABERTA);
    const QString motivo = motivoUltimaFalhaConexao();
    EXPECT_TRUE(motivo.contains(u"Access denied for user 'korv_recusada'"_s)) << motivo.toStdString();
    EXPECT_TRUE(motivo.contains(u"KORVANDE18.INI"_s)) << motivo.toStdString();
    EXPECT_TRUE(motivo.contains(u"O SERVIDOR DO BANCO DE DADOS RECUSOU A CONTA"_s) &&
                motivo.contains(u"O NOME DA CONTA"_s) && motivo.contains(u"A SENHA"_s) &&
                motivo.contains(u"(HOST)"_s))
        << motivo.toStdString();
    try {
        prepararBancos();
        ADD_FAILURE() << "preparou com a conta recusada";
    } catch (const ErroBanco &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), motivo);
    }
}

// A server that keeps table names' letter case apart is refused when the
// program connects, with a message that names the setting, and nothing is
// created on it. The test script starts such a server beside the usual one.
TEST_F(Configuracao, ServidorQueDiferenciaCaixaDosNomesERecusado) {
    const QByteArray socket = qgetenv("KORVANDE_TEST_MYSQL_SOCKET_CAIXA");
    if (socket.isEmpty()) GTEST_SKIP() << "sem servidor com lower_case_table_names=0";
    {
        QSqlDatabase raiz = QSqlDatabase::addDatabase("QMYSQL", "raiz_caixa");
        raiz.setConnectOptions("UNIX_SOCKET=" + QString::fromLocal8Bit(socket));
        raiz.setUserName("root");
        ASSERT_TRUE(raiz.open()) << raiz.lastError().text().toStdString();
        QSqlQuery q(raiz);
        ASSERT_TRUE(q.exec("DROP DATABASE IF EXISTS korv_caixa"));
        ASSERT_TRUE(q.exec("CREATE DATABASE korv_caixa CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci"));
        raiz.close();
    }
    QSqlDatabase::removeDatabase("raiz_caixa");
    arquivosDoServidor(socket, u"root"_s, QString(), u"korv_caixa"_s);
    CONECTAR_BANCO("KORVANDE");
    EXPECT_FALSE(CONEXAO_ABERTA);
    const QString motivo = motivoUltimaFalhaConexao();
    EXPECT_TRUE(motivo.contains("lower_case_table_names=0") && motivo.contains("lower_case_table_names=1") &&
                motivo.contains("KORVANDE18.INI"))
        << motivo.toStdString();
    try {
        prepararBancos();
        ADD_FAILURE() << "preparou num servidor que diferencia a caixa";
    } catch (const ErroBanco &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), motivo);
    }
    QSqlDatabase raiz = QSqlDatabase::addDatabase("QMYSQL", "raiz_caixa2");
    raiz.setConnectOptions("UNIX_SOCKET=" + QString::fromLocal8Bit(socket));
    raiz.setUserName("root");
    ASSERT_TRUE(raiz.open());
    {
        QSqlQuery q(raiz);
        ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = 'korv_caixa'"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 0);
        q.exec("DROP DATABASE korv_caixa");
    }
    raiz.close();
    raiz = QSqlDatabase();
    QSqlDatabase::removeDatabase("raiz_caixa2");
}

}  // namespace

namespace {

// The administrator's command writes the nine files of a station: the
// program reads each back with the values typed, the password whole
// (blanks at its ends included), and only their owner can read them.
TEST_F(Configuracao, ComandoDaEstacaoGravaArquivosQueOProgramaLe) {
    const QString pasta = QDir(dir.path()).filePath("estacao1");
    for (const bool soquete : {false, true}) {
        SCOPED_TRACE(soquete ? "soquete" : "tcp");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KORVANDE_ESTACAO", QStringLiteral(KORV_ESTACAO));
        p.setProcessEnvironment(env);
        p.start("bash", {QStringLiteral(KORV_SCRIPTS) + "/configurar_estacao.sh", pasta});
        ASSERT_TRUE(p.waitForStarted());
        // Server, socket, port (TCP only), main and postal-code databases,
        // user, password twice, the wait for a record in use (left out:
        // the program's own).
        QByteArray respostas = "db.firma.local\n";
        respostas += soquete ? "/run/mysqld/mysqld.sock\n" : "\n3307\n";
        respostas += "korv_firma\n\nkorvande\n Se=nh@ ç \n Se=nh@ ç \n";
        if (soquete) respostas += "8\n";
        p.write(respostas);
        p.closeWriteChannel();
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        QDir d(pasta);
        EXPECT_EQ(d.entryList({"*.INI"}, QDir::Files).size(), 9);
        for (const QString &chave : chavesConhecidas()) {
            const QString caminho = d.filePath(arquivoDaChave(chave));
            ValoresConexao v;
            ASSERT_TRUE(lerArquivoConfiguracao(caminho, v)) << caminho.toStdString();
            EXPECT_EQ(v.servidor, "db.firma.local");
            EXPECT_EQ(v.usuario, "korvande");
            EXPECT_EQ(v.senha, u" Se=nh@ ç "_s);
            EXPECT_EQ(v.banco, arquivoDaChave(chave) == "KORVANDE18_CEP.INI" ? "korvande18_cep" : "korv_firma");
            EXPECT_EQ(v.porta, soquete ? 0 : 3307);
            EXPECT_EQ(v.opcoes, soquete ? "UNIX_SOCKET=/run/mysqld/mysqld.sock" : "");
            EXPECT_EQ(v.esperaTravas, soquete ? 8 : 0);
            EXPECT_TRUE(v.driver.isEmpty());
            EXPECT_EQ(QFile::permissions(caminho) & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                                     QFileDevice::WriteGroup | QFileDevice::WriteOther),
                      QFileDevice::Permissions{});
            // The password is not in the file as typed.
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_FALSE(QString::fromUtf8(f.readAll()).contains(u"Se=nh@"_s));
        }
    }
    // Two passwords that differ write nothing.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KORVANDE_ESTACAO", QStringLiteral(KORV_ESTACAO));
    p.setProcessEnvironment(env);
    const QString outra = QDir(dir.path()).filePath("estacao2");
    p.start("bash", {QStringLiteral(KORV_SCRIPTS) + "/configurar_estacao.sh", outra});
    p.write("\n\n\n\n\n\numa\noutra\n");
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_NE(p.exitCode(), 0);
    EXPECT_FALSE(QDir(outra).exists());
}

// The station's wait is asked as whole seconds from 1 to 50 (empty: the
// program's own); anything else is refused and nothing is written.
TEST_F(Configuracao, ComandoDaEstacaoRecusaEsperaQueNaoEhInteiroDe1A50) {
    const struct {
        const char *espera;
        int gravada;  // -1: refused
    } casos[] = {{"1", 1}, {"50", 50}, {"08", 8}, {"", 0},     {"99", -1},  {"51", -1}, {"0", -1},
                 {"abc", -1}, {"-3", -1}, {"7.5", -1}, {" 8", -1}, {"8 ", -1}, {"1e1", -1}};
    int n = 0;
    for (const auto &k : casos) {
        SCOPED_TRACE(k.espera);
        const QString pasta = QDir(dir.path()).filePath(QStringLiteral("estacao_espera%1").arg(++n));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KORVANDE_ESTACAO", QStringLiteral(KORV_ESTACAO));
        p.setProcessEnvironment(env);
        p.start("bash", {QStringLiteral(KORV_SCRIPTS) + "/configurar_estacao.sh", pasta});
        ASSERT_TRUE(p.waitForStarted());
        p.write(QByteArray("db.firma.local\n\n3307\nkorv_firma\n\nkorvande\nsenha\nsenha\n") + k.espera + "\n");
        p.closeWriteChannel();
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString erro = QString::fromUtf8(p.readAllStandardError());
        if (k.gravada < 0) {
            EXPECT_NE(p.exitCode(), 0);
            EXPECT_TRUE(erro.contains("1 a 50")) << erro.toStdString();
            EXPECT_FALSE(QDir(pasta).exists());
            continue;
        }
        ASSERT_EQ(p.exitCode(), 0) << erro.toStdString();
        ValoresConexao v;
        ASSERT_TRUE(lerArquivoConfiguracao(QDir(pasta).filePath("KORVANDE18.INI"), v));
        EXPECT_EQ(v.esperaTravas, k.gravada);
    }
}

}  // namespace
