// Mail through a local SMTP and POP3 server started by the test on the
// loopback address; the account file keeps the password sealed.
#include "core/banco.h"
#include "messaging/email.h"
#include "servidor_correio.h"
#include "support/banco_teste.h"

#include <QFile>
#include <QTemporaryDir>

using namespace korv;

namespace {

// Googletest builds a new fixture for each test, so each one starts with an empty mailbox, freshly
// chosen ports and its own temporary folder.
class Email : public teste::TelaTeste {
protected:
    void SetUp() override {
        TelaTeste::SetUp();
        // Set before a test touches the account file, so that the file and its key land in the
        // temporary folder.
        qputenv("KORVANDE_DIR", pasta.path().toLocal8Bit());
        conta.usuario = "loja@exemplo.com.br";
        conta.senha = "s3gredo";
        conta.servidorSmtp = "127.0.0.1";
        // The ports are already known here: the server binds them in its constructor, and members
        // are built before SetUp runs.
        conta.portaSmtp = servidor.portaSmtp;
        conta.servidorEntrada = "127.0.0.1";
        conta.portaEntrada = servidor.portaPop3;
        conta.protocoloEntrada = "POP3";
    }
    void TearDown() override {
        // The variable belongs to the whole process; left set, it would point later tests at a
        // folder that QTemporaryDir deletes with this fixture.
        qunsetenv("KORVANDE_DIR");
        TelaTeste::TearDown();
    }
    QTemporaryDir pasta;
    teste::ServidorCorreio servidor;
    ContaEmail conta;
};

TEST_F(Email, EnviaComAnexoERecebeDeVolta) {
    const QString anexo = pasta.filePath("pedido.txt");
    {
        // The inner block closes the file, and so flushes it, before enviarEmail reads it.
        QFile f(anexo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("PEDIDO 123\n.linha com ponto\n");
    }
    EmailSaida m;
    m.para = {"cliente@exemplo.com"};
    m.copia = {"copia@exemplo.com"};
    m.assunto = u"PEDIDO DE VENDA Nº 1"_s;
    // The middle line is a lone dot, which ends a message in SMTP. Sent raw, it would make the
    // server stop there and the closing line would never reach the mailbox.
    m.texto = u"SEGUE EM ANEXO A COPIA DO PEDIDO DE VENDA\n.\nAté logo"_s;
    m.anexo = anexo;
    QString erro;
    ASSERT_TRUE(enviarEmail(conta, m, &erro)) << erro.toStdString();
    EXPECT_EQ(servidor.destinatarios(), (QList<QByteArray>{"<cliente@exemplo.com>", "<copia@exemplo.com>"}));
    // AUTH PLAIN joins an empty identity, the user and the password with NUL bytes: 1 + 19 + 1 + 7
    // = 28. The length is passed because the text begins with a NUL and would otherwise be read as
    // empty.
    EXPECT_EQ(servidor.autenticacao(), QByteArray("\0loja@exemplo.com.br\0s3gredo", 28));

    QVector<EmailRecebido> caixa;
    ASSERT_TRUE(receberEmails(conta, &caixa, &erro)) << erro.toStdString();
    ASSERT_EQ(caixa.size(), 1);
    EXPECT_EQ(servidor.senhaPop(), "s3gredo");
    EXPECT_EQ(caixa[0].de, "<loja@exemplo.com.br>");
    EXPECT_EQ(caixa[0].assunto, m.assunto);
    EXPECT_EQ(caixa[0].texto, m.texto);
    EXPECT_EQ(caixa[0].anexos, QStringList{"pedido.txt"});
    // Twenty base64 characters stand for the first 15 bytes, "PEDIDO 123", the line feed and
    // ".lin". A short prefix matches even if the encoded attachment is wrapped into lines further
    // on.
    EXPECT_TRUE(caixa[0].bruto.contains(QByteArray("PEDIDO 123\n.linha com ponto\n").toBase64().left(20)));
}

TEST_F(Email, RecebePorImap) {
    EmailSaida m;
    m.para = {"cliente@exemplo.com"};
    m.assunto = "NOTA";
    m.texto = "CORPO";
    QString erro;
    ASSERT_TRUE(enviarEmail(conta, m, &erro)) << erro.toStdString();
    m.assunto = "LIDA";
    ASSERT_TRUE(enviarEmail(conta, m, &erro)) << erro.toStdString();
    // The index counts from 0, so this flags the second message, "LIDA", and leaves "NOTA" unread.
    servidor.marcarLida(1);
    conta.protocoloEntrada = "IMAP";
    conta.portaEntrada = servidor.portaImap;
    QVector<EmailRecebido> caixa;
    ASSERT_TRUE(receberEmails(conta, &caixa, &erro)) << erro.toStdString();
    ASSERT_EQ(caixa.size(), 2);
    EXPECT_EQ(caixa[0].assunto, "NOTA");
    EXPECT_EQ(caixa[0].texto, "CORPO");
    // The server's read flag, as it stood before the fetch.
    EXPECT_FALSE(caixa[0].lida);
    EXPECT_EQ(caixa[1].assunto, "LIDA");
    EXPECT_TRUE(caixa[1].lida);
    EXPECT_EQ(servidor.senhaImap(), "s3gredo");
}

TEST_F(Email, RecusasAntesDeEnviar) {
    struct Caso {
        QStringList para;
        QString anexo;
        // Null where only the refusal matters and the wording is not compared.
        const char *erro;
    } casos[] = {
        {{}, {}, "FAVOR INFORMAR O DESTINATARIO"},
        {{"sem-arroba"}, {}, "ENDEREÇO DE EMAIL INVALIDO: sem-arroba"},
        {{"a@b.com\r\nBcc: x@y.com"}, {}, nullptr},
        {{"a@b.com>, <x@y.com"}, {}, nullptr},
        {{"ok@b.com", "a@b.com\n"}, {}, "ENDEREÇO DE EMAIL INVALIDO: a@b.com\n"},
        {{"a@b.com"}, "/nao/existe.pdf", "ANEXO NÃO ENCONTRADO: /nao/existe.pdf"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.para.join(",").toStdString());
        EmailSaida m;
        m.para = c.para;
        m.anexo = c.anexo;
        m.assunto = "X";
        QString erro;
        EXPECT_FALSE(enviarEmail(conta, m, &erro));
        if (c.erro) EXPECT_EQ(erro, QString::fromUtf8(c.erro));
    }
    // Only a DATA command fills the mailbox, so one check after the loop covers all the cases.
    EXPECT_TRUE(servidor.caixa().isEmpty());
    EXPECT_TRUE(enderecoEmailValido("nome.sobrenome+tag@sub.exemplo.com.br"));
    EXPECT_FALSE(enderecoEmailValido("a b@c.com"));
}

// The check takes the whole text as the address: a line feed at its end
// (which the pattern's end of text would let through) or any other control
// character anywhere is refused.
TEST_F(Email, EnderecoInteiroSemCaractereDeControle) {
    // U+0085 and NUL are appended as QChar: a lone 0x85 byte is not valid UTF-8 in a literal, and
    // a NUL would end the literal early.
    const QString casos[] = {
        "a@b.com\n", "a@b.com\r\n", "a@b.com\r", "\na@b.com", "a@b.com\t", "a\x01@b.com",
        "a@b\x7f.com", QString("a@b.com") + QChar(0x85), "a@b.com\n\n", QString("a@b.com") + QChar(0),
    };
    for (const QString &e : casos) {
        // Traced in hex because the characters that tell these cases apart do not print.
        SCOPED_TRACE(e.toUtf8().toHex().toStdString());
        EXPECT_FALSE(enderecoEmailValido(e));
    }
    EXPECT_TRUE(enderecoEmailValido("a@b.com"));
    EXPECT_TRUE(enderecoEmailValido("x_y-z@mail.exemplo.org"));
}

TEST_F(Email, ContaGuardadaSemSenhaEmClaro) {
    ASSERT_TRUE(gravarContaEmail(conta));
    QFile f(arquivoContaEmail());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray texto = f.readAll();
    EXPECT_FALSE(texto.contains("s3gredo"));
    EXPECT_TRUE(texto.contains("loja@exemplo.com.br"));
    // Masks the two read bits and expects neither, so group and others cannot read the file.
    EXPECT_EQ(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    const ContaEmail lida = lerContaEmail();
    EXPECT_EQ(lida.senha, "s3gredo");
    EXPECT_EQ(lida.portaSmtp, conta.portaSmtp);
    // Without its key the sealed password opens to nothing.
    QFile::remove(pasta.filePath("KORVANDE18_EMAIL.CHAVE"));
    EXPECT_EQ(lerContaEmail().senha, "");
}

}  // namespace
