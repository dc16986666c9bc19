// The schema's stamp: a start on a database that holds the stamp it
// expects applies nothing; a changed schema is applied by the embedded
// engine itself and, on a server, by the administrator's command, never by
// a station; a name index that cannot be made is reported.
#include "core/banco.h"
#include "core/busca_nomes.h"
#include "core/esquema.h"
#include "support/banco_teste.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

using namespace korv;
using korv::teste::BancoTeste;

namespace {

// On databases of the case's own: on MariaDB a stamped copy of the run's
// ready databases, since the cases change the schema and its stamp.
class CarimboEsquema : public BancoTeste {
protected:
    void SetUp() override {
        BancoTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        if (motor() == Motor::MySQL) {
            teste::sairDaTransacaoDoCaso();
            nome = teste::nomeBancoProprio(QStringLiteral("korv_carimbo"));
            teste::criarBancoMysqlProprio(nome);
            teste::escreverConfiguracao(pasta.path(), Motor::MySQL, nome);
        }
        reiniciarConexoes();
    }
    void TearDown() override {
        definirPastaEsquema(Base::Principal, QString());
        capturarComandos({});
        definirGanchoComando({});
        BancoTeste::TearDown();
        if (!nome.isEmpty()) {
            if (!conta.isEmpty()) root({QStringLiteral("DROP USER IF EXISTS '%1'@'localhost'").arg(conta)});
            teste::apagarBancoMysqlProprio(nome);
        }
    }

    // Statements as the server's administrator.
    void root(const QStringList &comandos) {
        {
            QSqlDatabase adm = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("korv_carimbo_adm"));
            adm.setUserName(QStringLiteral("root"));
            adm.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + QString::fromLocal8Bit(qgetenv("KORVANDE_TEST_MYSQL_SOCKET")));
            ASSERT_TRUE(adm.open()) << adm.lastError().text().toStdString();
            QSqlQuery q(adm);
            for (const QString &c : comandos) ASSERT_TRUE(q.exec(c)) << q.lastError().text().toStdString() << " -- " << c.toStdString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("korv_carimbo_adm"));
    }

    // The settings files name an account of the case's own with `direitos`
    // on both databases.
    void usarConta(const QString &direitos) {
        conta = QStringLiteral("korv_c%1").arg(QCoreApplication::applicationPid());
        root({QStringLiteral("DROP USER IF EXISTS '%1'@'localhost'").arg(conta),
              QStringLiteral("CREATE USER '%1'@'localhost'").arg(conta),
              QStringLiteral("GRANT %1 ON %2.* TO '%3'@'localhost'").arg(direitos, nome, conta),
              QStringLiteral("GRANT %1 ON %2_cep.* TO '%3'@'localhost'").arg(direitos, nome, conta)});
        for (const QString &arq : QDir(pasta.path()).entryList({QStringLiteral("*.INI")}, QDir::Files)) {
            ValoresConexao v;
            ASSERT_TRUE(lerArquivoConfiguracao(pasta.filePath(arq), v));
            v.usuario = conta;
            ASSERT_TRUE(gravarArquivoConfiguracao(pasta.filePath(arq), v));
        }
        reiniciarConexoes();
    }

    QString carimboNoBanco() {
        QString r;
        comoRoot([&](Conexao &c) { r = carimboGravado(c, Base::Principal); });
        return r;
    }
    // The case's database read apart from the account under test.
    void comoRoot(const std::function<void(Conexao &)> &f) {
        if (motor() == Motor::SQLite || conta.isEmpty()) {
            f(db());
            reiniciarConexoes();
            return;
        }
        QTemporaryDir d;
        teste::escreverConfiguracao(d.path(), Motor::MySQL, nome);
        const QByteArray antes = qgetenv("KORVANDE_DIR");
        qputenv("KORVANDE_DIR", d.path().toLocal8Bit());
        reiniciarConexoes();
        f(db());
        reiniciarConexoes();
        qputenv("KORVANDE_DIR", antes);
    }

    // Changes of the structure made by this connection so far: the
    // server's counters of its session, the embedded file's schema version.
    qint64 ddlDaSessao(Conexao &c, const QString &chave) {
        if (c.motor() == Motor::SQLite) return banco(chave).escalar(QStringLiteral("PRAGMA schema_version")).toLongLong();
        QSqlQuery q = banco(chave).executar(
            QStringLiteral("SHOW SESSION STATUS WHERE Variable_name IN ('Com_create_table', 'Com_alter_table', "
                           "'Com_drop_table', 'Com_create_index', 'Com_drop_index', 'Com_create_trigger', "
                           "'Com_drop_trigger', 'Com_create_db')"));
        qint64 n = 0;
        while (q.next()) n += q.value(1).toLongLong();
        return n;
    }

    bool tabelaExiste(const QString &t) {
        bool r = false;
        comoRoot([&](Conexao &c) {
            r = c.escalar(c.motor() == Motor::SQLite
                              ? QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?")
                              : QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                                               "AND TABLE_NAME = ?"),
                          {c.motor() == Motor::SQLite ? t : t.toLower()})
                    .toInt() > 0;
        });
        return r;
    }

    QString nome;   // MariaDB database of the case
    QString conta;  // MariaDB account of the case
};

const QRegularExpression &mudaAlgo() {
    static const QRegularExpression r(
        QStringLiteral("^\\s*(CREATE|ALTER|DROP|INSERT|REPLACE|UPDATE|DELETE|TRUNCATE|RENAME)\\b|GET_LOCK"),
        QRegularExpression::CaseInsensitiveOption);
    return r;
}

TEST_P(CarimboEsquema, PartidaComOCarimboEsperadoNaoMudaNadaNoBanco) {
    ASSERT_EQ(carimboNoBanco(), carimboEsquema(Base::Principal));
    CONECTAR_BANCO(QStringLiteral("KORVANDE"));
    Conexao &principal = *CONEXAO_BANCO;
    CONECTAR_BANCO(QStringLiteral("KORVANDE18_CEP"));
    Conexao &cep = *CONEXAO_BANCO;
    const qint64 antes = ddlDaSessao(principal, QStringLiteral("KORVANDE")),
                 antesCep = ddlDaSessao(cep, QStringLiteral("KORVANDE18_CEP"));
    QStringList vistos;
    capturarComandos([&](Conexao &, const QString &s, const QVariantList &) { vistos << s; });
    prepararBancos();
    capturarComandos({});
    EXPECT_EQ(ddlDaSessao(principal, QStringLiteral("KORVANDE")), antes);
    EXPECT_EQ(ddlDaSessao(cep, QStringLiteral("KORVANDE18_CEP")), antesCep);
    EXPECT_LE(vistos.size(), 4) << vistos.join(QLatin1Char('\n')).toStdString();
    for (const QString &s : vistos) EXPECT_FALSE(mudaAlgo().match(s).hasMatch()) << s.toStdString();
}

// The schema's files copied to a folder where the case changes them.
void copiarFontes(const QString &destino) {
    for (const char *parte : {"schema", "seed"}) {
        const QString de = QStringLiteral(":/db/") + QLatin1String(parte);
        const QString para = QDir(destino).filePath(QLatin1String(parte));
        ASSERT_TRUE(QDir().mkpath(para));
        for (const QString &n : QDir(de).entryList({QStringLiteral("*.sql")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(de + QLatin1Char('/') + n, QDir(para).filePath(n)));
    }
}

void acrescentar(const QString &arquivo, const QByteArray &texto) {
    QFile f(arquivo);
    QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(texto);
}

// A change to a schema file changes the stamp. The embedded engine applies
// it at the next start; on a server the station refuses, changing nothing,
// and the administrator's command applies it and says what it made.
TEST_P(CarimboEsquema, ArquivoDoEsquemaMudadoMudaOCarimboEOPassoOAplica) {
    const QString original = carimboEsquema(Base::Principal);
    QTemporaryDir fontes;
    copiarFontes(fontes.path());
    if (HasFatalFailure()) return;
    definirPastaEsquema(Base::Principal, fontes.path());
    EXPECT_EQ(carimboEsquema(Base::Principal), original);  // the same files, the same stamp
    const QStringList arquivos = QDir(fontes.filePath(QStringLiteral("schema"))).entryList({QStringLiteral("*.sql")}, QDir::Files);
    ASSERT_FALSE(arquivos.isEmpty());
    const QString ultimo = fontes.filePath(QStringLiteral("schema/") + arquivos.last());

    struct Passo {
        const char *acrescimo;
        const char *relatado;
        const char *coluna;
    };
    const Passo passos[] = {
        {"\nCREATE TABLE IF NOT EXISTS KORV_TABELA_NOVA (CRS %PK%, NOME VARCHAR(30));\n", "CRIADO: TABELA KORV_TABELA_NOVA", "NOME"},
        {"\nCREATE TABLE IF NOT EXISTS KORV_TABELA_NOVA (CRS %PK%, NOME VARCHAR(30), OBS VARCHAR(10));\n",
         "ALTERADO: COLUNA KORV_TABELA_NOVA.OBS ACRESCENTADA", "OBS"},
    };
    QString anterior = original;
    for (const Passo &p : passos) {
        SCOPED_TRACE(p.relatado);
        acrescentar(ultimo, p.acrescimo);
        const QString novo = carimboEsquema(Base::Principal);
        EXPECT_NE(novo, anterior);
        if (motor() == Motor::MySQL) {
            try {
                prepararBancos();
                ADD_FAILURE() << "a estação aplicou o esquema no servidor";
            } catch (const ErroBanco &e) {
                const QString m = QString::fromUtf8(e.what());
                EXPECT_TRUE(m.contains(u"NÃO ESTÁ ATUALIZADO"_s) && m.contains(u"NADA FOI ALTERADO"_s) &&
                            m.contains(u"ADMINISTRADOR"_s) && m.contains(u"korvande --atualizar-banco"_s) && m.contains(nome))
                    << m.toStdString();
            }
            reiniciarConexoes();
            EXPECT_EQ(carimboNoBanco(), anterior);
            QString relato;
            QTextStream saida(&relato);
            EXPECT_EQ(atualizarBancos(saida), 0) << relato.toStdString();
            EXPECT_TRUE(relato.contains(QLatin1String(p.relatado))) << relato.toStdString();
            EXPECT_TRUE(relato.contains(u"ATUALIZADO PARA ESTA VERSÃO"_s)) << relato.toStdString();
        }
        reiniciarConexoes();
        prepararBancos();  // the embedded engine applies it here; the server's is already applied
        EXPECT_EQ(carimboNoBanco(), novo);
        EXPECT_TRUE(tabelaExiste(QStringLiteral("KORV_TABELA_NOVA")));
        comoRoot([&](Conexao &c) {
            EXPECT_NO_THROW(c.executar(QStringLiteral("SELECT %1 FROM KORV_TABELA_NOVA").arg(QLatin1String(p.coluna))));
        });
        anterior = novo;
    }
}

// A station's account with data rights only starts on a database that
// holds the stamp it expects; on an older one it is told that the
// administrator must update it, and nothing changes. The command run with
// that account cannot update it and says so.
TEST_P(CarimboEsquema, ContaSemDireitosDeEstruturaParteComOCarimboEOuveDoAdministrador) {
    if (motor() == Motor::SQLite) GTEST_SKIP() << "o banco embutido não tem contas";
    usarConta(QStringLiteral("SELECT, INSERT, UPDATE, DELETE"));
    if (HasFatalFailure()) return;
    EXPECT_NO_THROW(prepararBancos());
    {
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        TravaNomeada vez(c, QStringLiteral("korv_carimbo_teste"));
        Transacao t(c);
        c.executar(QStringLiteral("INSERT INTO SIS_SRS_USUARIO (NOME, SIT_REG) VALUES ('ESTACAO', 'E')"));
        EXPECT_EQ(c.escalar(QStringLiteral("SELECT COUNT(*) FROM SIS_SRS_USUARIO WHERE NOME = 'ESTACAO'")).toInt(), 1);
    }
    reiniciarConexoes();
    root({QStringLiteral("UPDATE %1.KORVANDE_ESQUEMA SET CARIMBO = 'antigo'").arg(nome)});
    try {
        prepararBancos();
        ADD_FAILURE() << "partiu num banco desatualizado";
    } catch (const ErroBanco &e) {
        const QString m = QString::fromUtf8(e.what());
        EXPECT_TRUE(m.contains(u"O BANCO DE DADOS "_s + nome) && m.contains(u"NÃO ESTÁ ATUALIZADO"_s) &&
                    m.contains(u"NADA FOI ALTERADO"_s) && m.contains(u"O ADMINISTRADOR DO BANCO DEVE ATUALIZÁ-LO"_s) &&
                    m.contains(u"korvande --atualizar-banco"_s))
            << m.toStdString();
    }
    reiniciarConexoes();
    QString relato;
    QTextStream saida(&relato);
    EXPECT_EQ(atualizarBancos(saida), 1);
    EXPECT_TRUE(relato.contains(u"NÃO FOI POSSÍVEL ATUALIZAR ESTE BANCO"_s)) << relato.toStdString();
    EXPECT_EQ(carimboNoBanco(), u"antigo"_s);
}

// A name index that cannot be made is named in the administrator's
// report; the rest is applied and stamped, and that register's searches
// read the table. On the server: an account without the right to drop
// tables and make triggers. On the embedded engine: a step that fails.
TEST_P(CarimboEsquema, IndiceDeNomesQueNaoSeFazEInformado) {
    const QString t = QStringLiteral("SIS_RS_FORNECEDOR");
    if (motor() == Motor::MySQL) {
        root({QStringLiteral("DROP TRIGGER %1.sis_rs_fornecedor_nomes_ai").arg(nome),
              QStringLiteral("UPDATE %1.KORVANDE_ESQUEMA SET CARIMBO = 'antigo'").arg(nome)});
        usarConta(QStringLiteral("SELECT, INSERT, UPDATE, DELETE, CREATE, ALTER, INDEX"));
        if (HasFatalFailure()) return;
    } else {
        db().executar(QStringLiteral("DROP TRIGGER %1_TRIGRAMA_AI").arg(t));
        reiniciarConexoes();
        definirGanchoComando([](Conexao &, const QString &sql) {
            if (sql.startsWith(QStringLiteral("CREATE TRIGGER IF NOT EXISTS SIS_RS_FORNECEDOR_TRIGRAMA_AU")))
                throw ErroBanco(QStringLiteral("recusado pelo teste"));
        });
    }
    QString relato;
    QTextStream saida(&relato);
    EXPECT_EQ(atualizarBancos(saida), 2) << relato.toStdString();
    definirGanchoComando({});
    EXPECT_TRUE(relato.contains(u"NÃO FOI POSSÍVEL: ÍNDICE DE PESQUISA POR NOME NÃO CRIADO (AS PESQUISAS LERÃO A TABELA) "_s + t))
        << relato.toStdString();
    EXPECT_EQ(relato.count(u"NÃO FOI POSSÍVEL"_s), 1) << relato.toStdString();
    EXPECT_EQ(carimboNoBanco(), carimboEsquema(Base::Principal));
    reiniciarConexoes();
    EXPECT_NO_THROW(prepararBancos());
    QVariantList valores;
    EXPECT_EQ(filtroTrigrama(banco(QStringLiteral("KORVANDE")), t, QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CRS"),
                             QStringLiteral("%SILVA%"), valores),
              QString());
    // Another register keeps its index.
    EXPECT_NE(filtroTrigrama(banco(QStringLiteral("KORVANDE")), QStringLiteral("SIS_RS_CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
                             QStringLiteral("CRS"), QStringLiteral("%SILVA%"), valores),
              QString());
}

// The server's InnoDB tables of the connection's databases (the main one and
// its postal codes) that have no index named PRIMARY, their primary key. One
// database is named at a time: the catalogue then reads that database's
// tables alone, where a join of two of its views reads every table of every
// database on the server.
QStringList tabelasSemChave(Conexao &c) {
    QStringList r;
    const QString base = c.escalar(QStringLiteral("SELECT DATABASE()")).toString();
    for (const QString &b : {base, base + QStringLiteral("_cep")}) {
        QSqlQuery q = c.executar(QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? "
                                                "AND ENGINE = 'InnoDB' AND TABLE_NAME NOT IN (SELECT TABLE_NAME FROM "
                                                "information_schema.STATISTICS WHERE TABLE_SCHEMA = ? AND INDEX_NAME = 'PRIMARY')"),
                                 {b, b});
        while (q.next()) r << b + QLatin1Char('.') + q.value(0).toString();
    }
    r.sort();
    return r;
}

// Every table of the server's databases has a primary key (the replication
// of a Galera cluster needs it). The two tables that an older schema made
// without one get a key column from the administrator's command, their rows
// kept and numbered; the columns the screens read are as they were. The
// embedded engine's tables keep their row number and are left as they are.
TEST_P(CarimboEsquema, TodaTabelaDoServidorTemChavePrimaria) {
    struct Tabela {
        const char *nome, *antiga, *colunas, *linha;
    } tabelas[] = {
        {"KORVANDE_ERRO_REPARAR",
         "NR_ERRO INT, FORMULARIO VARCHAR(120), CORRECAO TEXT, DT_IMPL DATE, IMPLANTAR TEXT, CFS INT, CMS INT",
         "NR_ERRO, FORMULARIO, CFS, CMS", "7, 'FRMTESTE', 3, 4"},
        {"sis_correio_sistema_usuario", "IDtAS VARCHAR(5), cUS_Dest VARCHAR(10), DESTINATARIO VARCHAR(100), SIT_REG CHAR(1)",
         "IDtAS, cUS_Dest, DESTINATARIO, SIT_REG", "'A1', '12', 'FULANO', 'E'"},
    };
    comoRoot([&](Conexao &c) {
        for (const Tabela &t : tabelas) {
            c.executar(QStringLiteral("DROP TABLE %1").arg(QLatin1String(t.nome)));
            c.executar(QStringLiteral("CREATE TABLE %1 (%2)").arg(QLatin1String(t.nome), QLatin1String(t.antiga)));
            for (int i = 0; i < 2; ++i)
                c.executar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(QLatin1String(t.nome), QLatin1String(t.colunas), QLatin1String(t.linha)));
        }
        c.executar(QStringLiteral("UPDATE KORVANDE_ESQUEMA SET CARIMBO = 'antigo'"));
        // The check finds the tables made without a key.
        if (motor() == Motor::MySQL)
            EXPECT_EQ(tabelasSemChave(c), QStringList({nome.toLower() + u".korvande_erro_reparar"_s,
                                                       nome.toLower() + u".sis_correio_sistema_usuario"_s}));
    });
    reiniciarConexoes();
    QString relato;
    QTextStream saida(&relato);
    EXPECT_EQ(atualizarBancos(saida), 0) << relato.toStdString();
    comoRoot([&](Conexao &c) {
        for (const Tabela &t : tabelas) {
            SCOPED_TRACE(t.nome);
            const bool acrescentada = relato.contains(QStringLiteral("ALTERADO: COLUNA %1.ID ACRESCENTADA").arg(QLatin1String(t.nome)));
            EXPECT_EQ(acrescentada, motor() == Motor::MySQL) << relato.toStdString();
            QSqlQuery q = c.executar(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(t.colunas), QLatin1String(t.nome)));
            int linhas = 0;
            while (q.next()) ++linhas;
            EXPECT_EQ(linhas, 2);
            if (motor() == Motor::MySQL)
                EXPECT_EQ(c.escalar(QStringLiteral("SELECT COUNT(DISTINCT ID) FROM %1").arg(QLatin1String(t.nome))).toInt(), 2);
        }
        if (motor() == Motor::SQLite) return;
        const QStringList semChave = tabelasSemChave(c);
        EXPECT_TRUE(semChave.isEmpty()) << semChave.join(u' ').toStdString();
    });
}

KORV_NOS_DOIS_MOTORES(CarimboEsquema);

}  // namespace
