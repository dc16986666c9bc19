// Two stations load one row, change it and write it back: only what each
// changed is written, and a column the other changed meanwhile refuses the
// later save whole.
#include "core/alteracao.h"
#include "core/banco.h"
#include "support/banco_teste.h"

#include <QDate>
#include <QSqlRecord>

using namespace korv;
using korv::teste::BancoTeste;

namespace {

class Alteracao : public BancoTeste {
protected:
    qint64 crs = 0;
    void SetUp() override {
        BancoTeste::SetUp();
        if (IsSkipped()) return;
        sql("INSERT INTO SIS_RS_FORNECEDOR (RAZAO_SOCIAL, FANTASIA, ETIQUETA, CNPJ, cATUA, DT_NIVER, SIT_REG) "
            "VALUES ('ALFA LTDA', 'ALFA', 'ALF', NULL, 3, '2020-05-06', 'E')");
        crs = valor("SELECT MAX(CRS) FROM SIS_RS_FORNECEDOR").toLongLong();
    }
    // A station opens the row.
    LinhaCarregada carregar() {
        LinhaCarregada l{u"SIS_RS_FORNECEDOR"_s, {u"CRS"_s}, {crs}, {}};
        QSqlQuery q = db().executar("SELECT * FROM SIS_RS_FORNECEDOR WHERE CRS = ?", {crs});
        EXPECT_TRUE(q.next());
        l.lerDe(q.record());
        return l;
    }
    // A station saves in a transaction of its own: the columns written, or the refusal.
    QStringList salvar(const LinhaCarregada &l, const QMap<QString, QVariant> &novos,
                       const QMap<QString, QVariant> &carimbos = {}) {
        Transacao t(db());
        const QStringList feitas = gravarAlteracao(db(), l, novos, carimbos);
        t.confirmar();
        return feitas;
    }
    QString col(const char *c) {
        return valor(QStringLiteral("SELECT %1 FROM SIS_RS_FORNECEDOR WHERE CRS = ?").arg(QLatin1String(c)), {crs})
            .toString();
    }
};

TEST_P(Alteracao, ColunasDiferentesAsDuasFicam) {
    const LinhaCarregada um = carregar(), dois = carregar();
    // Station 1 changes the trade name and the label; station 2, which
    // loaded before that save, only the legal name (its other values as it loaded them).
    EXPECT_EQ(salvar(um, {{"FANTASIA", "ALFA NOVA"}, {"ETIQUETA", "NOV"}, {"RAZAO_SOCIAL", "ALFA LTDA"}}),
              QStringList({"ETIQUETA", "FANTASIA"}));
    EXPECT_EQ(salvar(dois, {{"FANTASIA", "ALFA"}, {"ETIQUETA", "ALF"}, {"RAZAO_SOCIAL", "ALFA COMERCIO LTDA"}}),
              QStringList({"RAZAO_SOCIAL"}));
    EXPECT_EQ(col("FANTASIA"), "ALFA NOVA");
    EXPECT_EQ(col("ETIQUETA"), "NOV");
    EXPECT_EQ(col("RAZAO_SOCIAL"), "ALFA COMERCIO LTDA");
}

TEST_P(Alteracao, MesmaColunaASegundaERecusadaSemGravarNada) {
    const LinhaCarregada um = carregar(), dois = carregar();
    salvar(um, {{"FANTASIA", "DO UM"}});
    try {
        salvar(dois, {{"FANTASIA", "DO DOIS"}, {"ETIQUETA", "DOI"}}, {{"DT_ATUA", QDate(2026, 12, 18)}});
        ADD_FAILURE() << "a segunda gravação passou";
    } catch (const AlteracaoRecusada &e) {
        EXPECT_EQ(e.colunas, QStringList({"FANTASIA"}));
        EXPECT_EQ(QString::fromStdString(e.what()), MENSAGEM_REGISTRO_ALTERADO);
    }
    EXPECT_EQ(col("FANTASIA"), "DO UM");
    EXPECT_EQ(col("ETIQUETA"), "ALF");
    EXPECT_EQ(col("DT_ATUA"), "");
    // Loaded again, the row takes the change.
    EXPECT_EQ(salvar(carregar(), {{"FANTASIA", "DO DOIS"}}), QStringList({"FANTASIA"}));
    EXPECT_EQ(col("FANTASIA"), "DO DOIS");
}

TEST_P(Alteracao, CasosDeValorLidoEAtual) {
    // A change of case is a change: the other station's "alfa" is not overwritten unseen.
    {
        const LinhaCarregada um = carregar(), dois = carregar();
        salvar(um, {{"FANTASIA", "alfa"}});
        EXPECT_THROW(salvar(dois, {{"FANTASIA", "BETA"}}), AlteracaoRecusada);
        EXPECT_EQ(col("FANTASIA"), "alfa");
    }
    // Both wrote the same value: nothing to refuse.
    {
        const LinhaCarregada um = carregar(), dois = carregar();
        salvar(um, {{"ETIQUETA", "IGU"}});
        EXPECT_EQ(salvar(dois, {{"ETIQUETA", "IGU"}, {"RAZAO_SOCIAL", "ALFA SA"}}), QStringList({"RAZAO_SOCIAL"}));
        EXPECT_EQ(col("ETIQUETA"), "IGU");
    }
    // Values read back as the screens give them (numbers, dates, an empty
    // box for a null) are no change, and a save of nothing writes nothing.
    {
        const LinhaCarregada l = carregar();
        EXPECT_EQ(salvar(l, {{"cATUA", u"3"_s}, {"DT_NIVER", QDate(2020, 5, 6)}, {"CNPJ", QString()}}), QStringList());
        EXPECT_EQ(salvar(l, {{"cATUA", qint64(3)}, {"CNPJ", QVariant()}}, {{"DT_ATUA", QDate(2026, 12, 18)}}),
                  QStringList({"DT_ATUA"}));
    }
    // The other station wrote only the screen's own form of what both were
    // shown (a null label written "0"): no change of its user's, and this
    // user's change over what he saw is written.
    {
        sql("UPDATE SIS_RS_FORNECEDOR SET ETIQUETA = NULL WHERE CRS = ?", {crs});
        LinhaCarregada um = carregar();
        um.mostrados.insert(u"ETIQUETA"_s, u"0"_s);
        const LinhaCarregada dois = um;
        EXPECT_EQ(salvar(um, {{"ETIQUETA", "0"}, {"FANTASIA", "DO UM"}}), QStringList({"ETIQUETA", "FANTASIA"}));
        EXPECT_EQ(salvar(dois, {{"ETIQUETA", "SET"}}), QStringList({"ETIQUETA"}));
        EXPECT_EQ(col("ETIQUETA"), "SET");
        EXPECT_EQ(col("FANTASIA"), "DO UM");
    }
    // A row another station removed refuses the save.
    {
        const LinhaCarregada l = carregar();
        sql("DELETE FROM SIS_RS_FORNECEDOR WHERE CRS = ?", {crs});
        EXPECT_THROW(salvar(l, {{"FANTASIA", "SUMIU"}}), AlteracaoRecusada);
    }
}

// A column a save only checks (the row's state): changed meanwhile, the
// save is refused whole; as loaded, it goes on; with nothing to write, it
// is not looked at.
TEST_P(Alteracao, ColunaConferidaMudadaRecusaAGravacao) {
    LinhaCarregada l = carregar();
    l.conferidas << u"SIT_REG"_s;
    sql("UPDATE SIS_RS_FORNECEDOR SET SIT_REG = 'X' WHERE CRS = ?", {crs});
    try {
        salvar(l, {{"FANTASIA", "ALFA NOVA"}});
        ADD_FAILURE() << "a gravação passou";
    } catch (const AlteracaoRecusada &e) {
        EXPECT_EQ(e.colunas, QStringList({"SIT_REG"}));
    }
    EXPECT_EQ(col("FANTASIA"), "ALFA");
    EXPECT_EQ(salvar(l, {{"FANTASIA", "ALFA"}}), QStringList());
    sql("UPDATE SIS_RS_FORNECEDOR SET SIT_REG = 'E' WHERE CRS = ?", {crs});
    EXPECT_EQ(salvar(l, {{"FANTASIA", "ALFA NOVA"}}), QStringList({"FANTASIA"}));
    EXPECT_EQ(col("FANTASIA"), "ALFA NOVA");
}

TEST(MesmoValor, ComoGuardado) {
    const struct {
        QVariant a, b;
        bool igual;
    } casos[] = {
        {QVariant(), QString(), true},
        {QVariant(), u""_s, true},
        {QVariant(), u"X"_s, false},
        {12.5, u"12.50"_s, true},
        {qint64(7), u"7"_s, true},
        {u"007"_s, u"7"_s, false},
        {u"abc"_s, u"ABC"_s, false},
        {QDate(2026, 1, 2), u"2026-01-02"_s, true},
        {QDate(2026, 1, 2), QDate(2026, 1, 3), false},
        {u"S"_s, u"N"_s, false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(mesmoValor(c.a, c.b), c.igual) << textoValor(c.a).toStdString() << " / " << textoValor(c.b).toStdString();
}

KORV_NOS_DOIS_MOTORES(Alteracao);

}  // namespace
