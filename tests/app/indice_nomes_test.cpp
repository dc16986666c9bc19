// The name index of every register: a search by any part or by the end of a
// name gives the same rows in the same order with the index and without it,
// letter case and accents folded, also after rows were added, changed and
// deleted by plain statements as another program would, and it holds
// exactly the names the rows store. The index is asked on both engines.
#include "app/inicio.h"
#include "core/busca_nomes.h"
#include "core/entidades.h"
#include "support/banco_teste.h"
#include "support/indice_nomes_teste.h"

#include <optional>
#include <utility>

using namespace korv;
using korv::teste::BancoTeste;
using korv::teste::diferencaDoIndiceNomes;

namespace {

class IndiceNomes : public BancoTeste {
protected:
    void SetUp() override {
        ligarAreas();
        BancoTeste::SetUp();
    }
    void TearDown() override {
        usarIndiceTrigrama(true);
        BancoTeste::TearDown();
    }
    QStringList colunas(const QString &tabela) {
        QStringList r;
        QSqlQuery q = sql(motor() == Motor::SQLite ? QStringLiteral("PRAGMA table_info(%1)").arg(tabela)
                                                   : QStringLiteral("SHOW COLUMNS FROM %1").arg(tabela));
        while (q.next()) r << q.value(motor() == Motor::SQLite ? 1 : 0).toString().toUpper();
        return r;
    }
    // Keys and names that the register's search finds, with the index or not.
    QStringList buscar(const QString &tabela, const QString &coluna, const QString &padrao, bool indice,
                       bool *perguntouIndice = nullptr) {
        usarIndiceTrigrama(indice);
        QVariantList v{padrao};
        const QString filtro = filtroTrigrama(db(), tabela, QStringLiteral("A.") + coluna, QStringLiteral("A.CRS"), padrao, v);
        usarIndiceTrigrama(true);
        if (perguntouIndice) *perguntouIndice = !filtro.isEmpty();
        QStringList r;
        QSqlQuery q = sql(QStringLiteral("SELECT A.CRS, A.%2 FROM %1 A WHERE A.%2 LIKE ?%3 ORDER BY A.%2, A.CRS")
                              .arg(tabela, coluna, filtro),
                          v);
        while (q.next()) r << q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString();
        return r;
    }
};

TEST_P(IndiceNomes, CadaCadastroAchaAsMesmasLinhasComESemIndice) {
    const bool indiceEsperado = true;
    const QStringList nomes = {u"CONSTRUÇÃO SILVA LTDA"_s,
                               u"construcao silva ltda"_s,
                               u"PADARIA SÃO JOÃO"_s,
                               u"AUTO PEÇAS 100% NOVAS"_s,
                               u"MERCADO SILVANA"_s,
                               u"Ótica Central 0012"_s,
                               u"COMÉRCIO DE MATERIAIS DE CONSTRUÇÃO SILVA & FILHOS LTDA"_s,
                               u"SILVA"_s,
                               u"Açougue 😀 Bom Preço"_s};
    // Patterns as the direct search builds them: any part and end (and a
    // beginning with a wildcard typed); runs of odd and even length, with
    // blanks inside, first and last, of one word and of several, shorter and
    // longer than the stretches the server's side table keeps, starting on
    // each of its places; a backslash.
    const QStringList padroes = {u"%construção%"_s, u"%SÃO joão%"_s, u"%JOAO"_s,   u"%silva%"_s,
                                 u"%ILVA LT%"_s,    u"%pe_as 100%"_s, u"%tica c%"_s, u"%0012"_s,
                                 u"%a s%"_s,        u"% são%"_s,      u"%silva %"_s, u"%O SILVA LTDA"_s,
                                 u"%materiais de construcao silva & filhos%"_s,
                                 u"%ateriais de construção silva & filhos ltda"_s,
                                 u"%teriais de construção silva & filhos lt%"_s,
                                 u"%silva & filhos%"_s, u"%ILV%"_s, u"%LVA%"_s, u"%silva"_s,
                                 u"co%construção%ltda"_s, u"%😀 bom%"_s, u"%gue 😀%"_s, u"%\\%silva%"_s,
                                 u"%gue%"_s};
    const std::pair<QString, QString> controles[] = {
        {u"%SIL\0VA%"_s, u"%SILVA%"_s},  {u"%construção\0%"_s, u"%construção%"_s}, {u"%\0JOAO"_s, u"%JOAO"_s},
        {u"%silva\r\n%"_s, u"%silva%"_s}, {u"%PE\tÇAS%"_s, u"%PEÇAS%"_s},        {u"%tica\x1b c%"_s, u"%tica c%"_s},
        {u"%00\x7f" u"12"_s, u"%0012"_s},      {u"%a s\x01%"_s, u"%a s%"_s},          {u"%SÃO\u0085 JOÃO%"_s, u"%SÃO JOÃO%"_s},
    };
    QStringList feitas;
    int cadastros = 0;
    for (const EntidadeTipo *e : todasEntidades()) {
        const QString t = e->tabela;
        if (feitas.contains(t.toUpper())) continue;
        feitas << t.toUpper();
        const QStringList existentes = colunas(t);
        QStringList cols;
        for (const QString &c : colunasPesquisaNome())
            if (existentes.contains(c)) cols << c;
        if (cols.isEmpty()) continue;
        SCOPED_TRACE(t.toStdString());
        ++cadastros;
        // Rows written by plain statements, before and after the index.
        auto inserir = [&](const QString &nome) {
            QStringList lista, marcas;
            QVariantList v;
            for (const QString &c : cols) {
                lista << c;
                marcas << QStringLiteral("?");
                v << (c == QLatin1String("RAZAO_SOCIAL") ? nome : nome.left(10));
            }
            sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(t, lista.join(u','), marcas.join(u',')), v);
            return valor(QStringLiteral("SELECT MAX(CRS) FROM %1").arg(t)).toLongLong();
        };
        QList<qint64> chaves;
        for (const QString &n : nomes) chaves << inserir(n);
        auto conferir = [&](const char *quando) {
            for (const QString &c : cols)
                for (const QString &p : padroes) {
                    bool perguntou = false;
                    const QStringList com = buscar(t, c, p, true, &perguntou);
                    EXPECT_EQ(com, buscar(t, c, p, false)) << quando << " " << c.toStdString() << " " << p.toStdString();
                    EXPECT_EQ(perguntou, indiceEsperado) << c.toStdString() << " " << p.toStdString();
                }
        };
        conferir("inseridas");
        EXPECT_EQ(diferencaDoIndiceNomes(db(), t), QString());
        // A pattern with a pasted control character, at which each engine's
        // full-text parser stops, finds what it finds without it.
        for (const QString &c : cols)
            for (const auto &[comControle, limpo] : controles) {
                bool perguntou = false;
                EXPECT_EQ(buscar(t, c, comControle, true, &perguntou), buscar(t, c, limpo, false))
                    << c.toStdString() << " " << QString(limpo).toStdString();
                EXPECT_EQ(perguntou, indiceEsperado) << c.toStdString() << " " << limpo.toStdString();
            }
        const QString col = cols.first();
        EXPECT_EQ(buscar(t, col, u"%construção%"_s, true).size(), col == QLatin1String("RAZAO_SOCIAL") ? 3 : 2);
        const QString otica = u"ÓTICA NORTE"_s;
        sql(QStringLiteral("UPDATE %1 SET %2 = ? WHERE CRS = ?").arg(t, col),
            {col == QLatin1String("RAZAO_SOCIAL") ? otica : otica.left(10), chaves[0]});
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(t), {chaves[1]});
        inserir(u"Construções Silva Ltda"_s);
        // A change and a delete undone: the names the rows still hold are found.
        {
            Transacao desfeita(db());
            sql(QStringLiteral("UPDATE %1 SET %2 = ? WHERE CRS = ?").arg(t, col), {u"FARMÁCIA"_s, chaves[2]});
            sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(t), {chaves[3]});
        }
        conferir("mudadas");
        EXPECT_EQ(diferencaDoIndiceNomes(db(), t), QString());
        EXPECT_EQ(buscar(t, col, u"%construção%"_s, true).size(), col == QLatin1String("RAZAO_SOCIAL") ? 1 : 0);
        EXPECT_EQ(buscar(t, col, u"%otica%"_s, true).size(), 2);
    }
    // Every register of the registry that has a name to search.
    EXPECT_GE(cadastros, 20);
}

// An index built over rows already there (the first start of a database
// that lacks it, or one made before the way it splits the names changed)
// finds what the plain search finds, and so do the rows written after it.
TEST_P(IndiceNomes, IndiceFeitoSobreLinhasExistentesAchaAsMesmasLinhas) {
    const QString t = QStringLiteral("SIS_RS_FORNECEDOR");
    const QStringList nomes = {u"CONSTRUÇÃO SILVA LTDA"_s, u"construcao silva ltda"_s, u"PADARIA SÃO JOÃO"_s,
                               u"MERCADO SILVANA"_s,      u"SILVA SANTOS LTDA 0012"_s, u"Ótica Central 0012"_s};
    const QStringList padroes = {u"%construção%"_s, u"%silva%"_s, u"%a s%"_s, u"%ILVA LT%"_s, u"%0012"_s, u"%são jo%"_s};
    QList<qint64> chaves;
    auto inserir = [&](const QString &nome) {
        sql(QStringLiteral("INSERT INTO %1 (RAZAO_SOCIAL, FANTASIA, ETIQUETA) VALUES (?, ?, ?)").arg(t),
            {nome, nome.left(10), nome.left(10)});
        chaves << valor(QStringLiteral("SELECT MAX(CRS) FROM %1").arg(t)).toLongLong();
    };
    // The case changes the side table's structure on the shared server.
    std::optional<teste::TravaDdlServidor> ddl;
    if (motor() == Motor::MySQL) ddl.emplace();
    // Rows written while the index lacks its insert trigger, as a bulk
    // load does; the next start builds the index from the table.
    sql(motor() == Motor::SQLite ? QStringLiteral("DROP TRIGGER IF EXISTS %1_TRIGRAMA_AI").arg(t)
                                 : QStringLiteral("DROP TRIGGER IF EXISTS %1_nomes_ai").arg(t.toLower()));
    for (const QString &n : nomes) inserir(n);
    EXPECT_EQ(garantirIndicesNomes(db()).falhas, QStringList());
    auto conferir = [&](const char *quando) {
        for (const QString &c : colunasPesquisaNome())
            for (const QString &p : padroes) {
                bool perguntou = false;
                const QStringList com = buscar(t, c, p, true, &perguntou);
                EXPECT_EQ(com, buscar(t, c, p, false)) << quando << " " << c.toStdString() << " " << p.toStdString();
                EXPECT_TRUE(perguntou) << c.toStdString() << " " << p.toStdString();
            }
    };
    conferir("construído");
    EXPECT_EQ(buscar(t, u"RAZAO_SOCIAL"_s, u"%construção%"_s, true).size(), 2);
    EXPECT_EQ(diferencaDoIndiceNomes(db(), t), QString());
    if (motor() == Motor::MySQL) {
        // A side table made another way (an earlier version's, a column a
        // name, in another engine) is made again.
        const QString nomes = t + QStringLiteral("_NOMES");
        sql(QStringLiteral("DROP TABLE %1").arg(nomes));
        sql(QStringLiteral("CREATE TABLE %1 (CRS BIGINT NOT NULL, RAZAO_SOCIAL TEXT, FANTASIA TEXT, ETIQUETA TEXT) "
                           "ENGINE = MyISAM")
                .arg(nomes));
        EXPECT_EQ(garantirIndicesNomes(db()).falhas, QStringList());
        EXPECT_EQ(valor("SELECT UPPER(ENGINE) FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                        "AND TABLE_NAME = ?",
                        {nomes.toLower()})
                      .toString(),
                  u"INNODB"_s);
        conferir("refeito");
        EXPECT_EQ(diferencaDoIndiceNomes(db(), t), QString());
    }
    inserir(u"Construções Silva Ltda"_s);
    sql(QStringLiteral("UPDATE %1 SET RAZAO_SOCIAL = ? WHERE CRS = ?").arg(t), {u"ÓTICA NORTE"_s, chaves[0]});
    sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(t), {chaves[1]});
    conferir("mudadas");
    EXPECT_EQ(diferencaDoIndiceNomes(db(), t), QString());
    EXPECT_EQ(buscar(t, u"RAZAO_SOCIAL"_s, u"%otica%"_s, true).size(), 2);
    // On MariaDB the building statements end the case's transaction: its
    // rows go, so the other cases find the register as it was.
    sql(QStringLiteral("DELETE FROM %1 WHERE CRS >= ?").arg(t), {chaves[0]});
}

KORV_NOS_DOIS_MOTORES(IndiceNomes);

}  // namespace
