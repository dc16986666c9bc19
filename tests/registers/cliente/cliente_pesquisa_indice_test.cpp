// The direct search by name with and without the name index (the trigram
// table on SQLite, the side table and the index hint on MariaDB): the same
// rows in the same order for every kind of text, also after the index was
// built and the names changed.
#include "core/busca_nomes.h"
#include "fixture_cliente.h"
#include "support/indice_nomes_teste.h"

using namespace korv;
using namespace korv::teste;

namespace {

class ClientePesquisaIndice : public ClienteTeste {
protected:
    void TearDown() override {
        usarIndiceTrigrama(true);
        ClienteTeste::TearDown();
    }
    qint64 inserir(const QString &razao, const QString &fantasia, const QString &sit = QStringLiteral("E")) {
        sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, FANTASIA, ETIQUETA, IDtRS, CLASSE, SIT_REG) "
            "VALUES (?, ?, ?, 1, 'J', ?)",
            {razao, fantasia, fantasia.left(10), sit});
        return valor("SELECT MAX(CRS) FROM SIS_RS_CLIENTE").toLongLong();
    }
    // The grid's codes and names after a search, or empty when none.
    QStringList grade(SIS_FRMCADASTRO_CLIENTE &t) {
        QStringList l;
        for (int r = 1; r < t.GRIDDADOS->Rows(); ++r)
            l << t.GRIDDADOS->TextMatrix(r, 0) + QLatin1Char(' ') + t.GRIDDADOS->TextMatrix(r, 1);
        return l;
    }
    QStringList buscar(SIS_FRMCADASTRO_CLIENTE &t, const QString &por, QRadioButton *modo, const QString &texto,
                       bool indice) {
        usarIndiceTrigrama(indice);
        escolher(t.pesquisa->CMBPESQUISARPOR, por);
        modo->setChecked(true);
        t.pesquisa->TXTPESQUISA->setText(texto);
        t.GRIDDADOS->setRows(1);
        QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
        usarIndiceTrigrama(true);
        return grade(t);
    }
    // Searches with the index and without it, and checks they agree.
    QStringList comparar(SIS_FRMCADASTRO_CLIENTE &t, const QString &por, QRadioButton *modo, const QString &texto) {
        const QStringList com = buscar(t, por, modo, texto, true);
        const QStringList sem = buscar(t, por, modo, texto, false);
        EXPECT_EQ(com, sem) << por.toStdString() << " / " << texto.toStdString();
        return com;
    }
    static QStringList nomes(const QStringList &linhas) {
        QStringList r;
        for (const QString &l : linhas) r << l.section(QLatin1Char(' '), 1);
        return r;
    }
};

TEST_P(ClientePesquisaIndice, ComESemIndiceAsMesmasLinhasNaMesmaOrdem) {
    const qint64 a = inserir(u"CONSTRUÇÃO SILVA LTDA"_s, u"SILVA OBRAS"_s);
    const qint64 b = inserir(u"construcao silva ltda"_s, u"Silva Obras"_s);  // the same name, folded
    inserir(u"PADARIA SÃO JOÃO"_s, u"PÃO QUENTE"_s);
    inserir(u"AUTO PEÇAS 100% NOVAS"_s, u"PEÇAS_JÁ"_s);
    inserir(u"MERCADO SILVANA"_s, u"SILVANA"_s);
    inserir(u"SILVA APAGADA"_s, u"SILVA"_s, QStringLiteral("X"));
    auto &t = abrir();
    operacao(t, u"CRS01-CONSULTAR CLIENTE"_s);
    auto *qq = t.pesquisa->OPTQQPARTE, *fim = t.pesquisa->OPTFIM, *comeca = t.pesquisa->OPTCOMECA;

    const struct {
        const char *por;
        QRadioButton *modo;
        QString texto;
        QStringList esperados;
    } casos[] = {
        {"RAZAO SOCIAL", qq, u"construção"_s, {u"CONSTRUÇÃO SILVA LTDA"_s, u"construcao silva ltda"_s}},
        {"RAZAO SOCIAL", qq, u"SÃO joão"_s, {u"PADARIA SÃO JOÃO"_s}},
        {"RAZAO SOCIAL", fim, u"JOAO"_s, {u"PADARIA SÃO JOÃO"_s}},
        {"RAZAO SOCIAL", qq, u"silva"_s,
         {u"CONSTRUÇÃO SILVA LTDA"_s, u"construcao silva ltda"_s, u"MERCADO SILVANA"_s}},
        {"RAZAO SOCIAL", fim, u"SILVA"_s, {}},
        {"RAZAO SOCIAL", qq, u"100%NOV"_s, {u"AUTO PEÇAS 100% NOVAS"_s}},       // typed '%'
        {"RAZAO SOCIAL", qq, u"CONS_RUC%LTDA"_s, {u"CONSTRUÇÃO SILVA LTDA"_s, u"construcao silva ltda"_s}},
        {"RAZAO SOCIAL", qq, u"SI"_s, {u"CONSTRUÇÃO SILVA LTDA"_s, u"construcao silva ltda"_s, u"MERCADO SILVANA"_s}},
        {"RAZAO SOCIAL", qq, QString(), {}},  // an empty text searches nothing
        {"RAZAO SOCIAL", comeca, u"constru"_s, {u"CONSTRUÇÃO SILVA LTDA"_s, u"construcao silva ltda"_s}},
        {"RAZAO SOCIAL", comeca, u"MERC%NA"_s, {u"MERCADO SILVANA"_s}},
        {"FANTASIA", qq, u"pao q"_s, {u"PADARIA SÃO JOÃO"_s}},
        {"FANTASIA", fim, u"S_JA"_s, {u"AUTO PEÇAS 100% NOVAS"_s}},
        {"ETIQUETA", qq, u"obra"_s, {u"CONSTRUÇÃO SILVA LTDA"_s, u"construcao silva ltda"_s}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(nomes(comparar(t, QString::fromLatin1(c.por), c.modo, c.texto)), c.esperados)
            << c.por << " / " << c.texto.toStdString();
    // Equal names keep the order of their keys.
    EXPECT_EQ(comparar(t, u"RAZAO SOCIAL"_s, qq, u"construcao"_s),
              (QStringList{QString::number(a) + u" CONSTRUÇÃO SILVA LTDA"_s,
                           QString::number(b) + u" construcao silva ltda"_s}));

    // The index is really asked: the trigram table on SQLite, the side
    // table on MariaDB for a search by any part, the name column's index on
    // MariaDB for one by the beginning.
    QVariantList v;
    buscar(t, u"RAZAO SOCIAL"_s, qq, u"construção"_s, true);
    EXPECT_EQ(t.pesquisa->montarSql(v).contains(u"MATCH ?"_s), motor() == Motor::SQLite);
    EXPECT_EQ(t.pesquisa->montarSql(v).contains(u"SIS_RS_CLIENTE_NOMES WHERE COLUNA = 1 AND (TRECHO LIKE ?"_s),
              motor() == Motor::MySQL);
    buscar(t, u"RAZAO SOCIAL"_s, comeca, u"constru"_s, true);
    EXPECT_EQ(t.pesquisa->montarSql(v).contains(u"FORCE INDEX (IX_SIS_RS_CLIENTE_RAZAO)"_s, Qt::CaseInsensitive),
              motor() == Motor::MySQL);

    // A name changed and a record deleted after the index was built.
    sql("UPDATE SIS_RS_CLIENTE SET RAZAO_SOCIAL = ? WHERE CRS = ?", {u"ÓTICA CENTRAL"_s, a});
    sql("DELETE FROM SIS_RS_CLIENTE WHERE CRS = ?", {b});
    EXPECT_EQ(nomes(comparar(t, u"RAZAO SOCIAL"_s, qq, u"construção"_s)), QStringList{});
    EXPECT_EQ(nomes(comparar(t, u"RAZAO SOCIAL"_s, fim, u"tica central"_s)), QStringList{u"ÓTICA CENTRAL"_s});
    EXPECT_EQ(nomes(comparar(t, u"FANTASIA"_s, qq, u"silva ob"_s)), QStringList{u"ÓTICA CENTRAL"_s});
}

// A change or a delete that was undone leaves the index as the names the
// records really hold, and the records found by them.
TEST_P(ClientePesquisaIndice, AlteracaoDesfeitaNaoEscondeONomeGravado) {
    const qint64 a = inserir(u"CONSTRUÇÃO SILVA LTDA"_s, u"SILVA OBRAS"_s);
    const qint64 b = inserir(u"PADARIA SÃO JOÃO"_s, u"PÃO QUENTE"_s);
    // Each undone twice: the second time finds what the first one left.
    for (int vez = 0; vez < 2; ++vez) {
        {
            Transacao desfeita(db());
            sql("UPDATE SIS_RS_CLIENTE SET RAZAO_SOCIAL = ?, FANTASIA = ? WHERE CRS = ?",
                {u"ÓTICA CENTRAL"_s, u"ÓTICA"_s, a});
            // A second change in the same transaction, undone with the first.
            sql("UPDATE SIS_RS_CLIENTE SET RAZAO_SOCIAL = ? WHERE CRS = ?", {u"ÓTICA DO NORTE"_s, a});
            sql("DELETE FROM SIS_RS_CLIENTE WHERE CRS = ?", {b});
        }
        EXPECT_EQ(diferencaDoIndiceNomes(db(), u"SIS_RS_CLIENTE"_s), QString()) << vez;
    }
    auto &t = abrir();
    operacao(t, u"CRS01-CONSULTAR CLIENTE"_s);
    auto *qq = t.pesquisa->OPTQQPARTE, *fim = t.pesquisa->OPTFIM;
    EXPECT_EQ(nomes(comparar(t, u"RAZAO SOCIAL"_s, qq, u"construção"_s)), QStringList{u"CONSTRUÇÃO SILVA LTDA"_s});
    EXPECT_EQ(nomes(comparar(t, u"RAZAO SOCIAL"_s, fim, u"silva ltda"_s)), QStringList{u"CONSTRUÇÃO SILVA LTDA"_s});
    EXPECT_EQ(nomes(comparar(t, u"FANTASIA"_s, qq, u"silva ob"_s)), QStringList{u"CONSTRUÇÃO SILVA LTDA"_s});
    EXPECT_EQ(nomes(comparar(t, u"RAZAO SOCIAL"_s, qq, u"são joão"_s)), QStringList{u"PADARIA SÃO JOÃO"_s});
    EXPECT_EQ(nomes(comparar(t, u"RAZAO SOCIAL"_s, qq, u"tica central"_s)), QStringList{});
    // Saved at last: found by the new name once, no longer by the old one.
    sql("UPDATE SIS_RS_CLIENTE SET RAZAO_SOCIAL = ? WHERE CRS = ?", {u"ÓTICA CENTRAL"_s, a});
    EXPECT_EQ(nomes(comparar(t, u"RAZAO SOCIAL"_s, qq, u"tica central"_s)), QStringList{u"ÓTICA CENTRAL"_s});
    EXPECT_EQ(nomes(comparar(t, u"RAZAO SOCIAL"_s, qq, u"construção"_s)), QStringList{});
    EXPECT_EQ(diferencaDoIndiceNomes(db(), u"SIS_RS_CLIENTE"_s), QString());
}

KORV_NOS_DOIS_MOTORES(ClientePesquisaIndice);

}  // namespace
