// The supplier's record loaded, checked and saved with no screen open.
#include "core/alteracao.h"
#include "fixture_fornecedor.h"

using namespace korv;
using namespace korv::teste;

namespace {

class FornecedorRegistro : public FornecedorTeste {
protected:
    const PerfilCadastro &p = perfilFornecedor();
    // A company with its own pickup address and its kinds of supply.
    RegistroEntidade empresa(const QString &nome, const QString &cnpj) {
        RegistroEntidade r = registroEmpresa(p, nome, cnpj);
        for (const char *c : {"TF_S", "TF_C"}) r.definir(QString::fromLatin1(c), u"S"_s);
        r.definir(u"TF_P"_s, u"N"_s);
        r.definir(u"cATUA"_s, 1);
        EnderecoRegistro &e = r.extra(1);
        e = {u"9003"_s, u"7"_s, u"GALPAO"_s, u"2"_s, cnpj, u"ISENTO"_s};
        e.igual = false;
        RegistroEntidade::completarEndereco(e);
        return r;
    }
    QVariant col(const char *c, qint64 crs, const char *t = "SIS_RS_FORNECEDOR") {
        return valor(QStringLiteral("SELECT %1 FROM %2 WHERE CRS = ?").arg(QLatin1String(c), QLatin1String(t)), {crs});
    }
};

// The NF-e import's handlers record their own locations and names.
TEST_P(FornecedorRegistro, ImportacaoNfeTemSeusLocais) {
    const struct {
        const char *rotina, *local, *nome;
    } casos[] = {{"BTVER_Click", "S-0093-00095", "BTVER"},
                 {"DIRARQUIVONFE_Change", "S-0093-00096", "DIRARQUIVONFE_Change"},
                 {"File1_Click", "S-0093-00102", "File1_Click"},
                 {"BTCADASTRAR_Click", "S-0093-00108", "GRAVAR_XMLCADASTRO"}};
    for (const auto &c : casos) {
        EXPECT_EQ(p.local(QString::fromLatin1(c.rotina)), QLatin1String(c.local)) << c.rotina;
        EXPECT_EQ(p.nomeRecordado(QString::fromLatin1(c.rotina)), QLatin1String(c.nome)) << c.rotina;
    }
}

// A street line or neighbourhood longer than the participant row's columns
// (the postal chain allows longer names) is stored cut to them: the save
// goes through on every engine.
TEST_P(FornecedorRegistro, ParticipanteCortaOEnderecoAsSuasColunas) {
    RegistroEntidade r = empresa(u"FORNECE RUA LONGA LTDA"_s, CNPJ_A);
    r.principal.endereco = QStringLiteral("AVENIDA ") + QString(140, QLatin1Char('R'));
    r.principal.bairro = QString(90, QLatin1Char('B'));
    ASSERT_FALSE(r.consistir(p, 20));
    ASSERT_EQ(r.gravar(p, 20), "");
    ASSERT_GT(r.crs, 0);
    const QString onde = QStringLiteral(" FROM SIS_RS_PARTICIPANTE WHERE CRS = ? AND IDtRS = 4");
    EXPECT_EQ(valor(QStringLiteral("SELECT `END`") + onde, {r.crs}).toString(), r.principal.endereco.left(120));
    EXPECT_EQ(valor(QStringLiteral("SELECT BAIRRO") + onde, {r.crs}).toString(), r.principal.bairro.left(60));
}

TEST_P(FornecedorRegistro, IncluiEmpresaPessoaEEstrangeiroSemTela) {
    RegistroEntidade r = empresa(u"FORNECE SEM TELA LTDA"_s, CNPJ_A);
    ASSERT_FALSE(r.consistir(p, 20));
    r.gravar(p, 20);
    ASSERT_GT(r.crs, 0);
    EXPECT_EQ(col("TF_S", r.crs).toString(), "S");
    EXPECT_EQ(col("cATUA", r.crs).toInt(), 1);
    EXPECT_EQ(col("CE_R", r.crs).toString(), "N");
    EXPECT_EQ(col("SPS", r.crs).toInt(), p.status.novo);
    EXPECT_EQ(col("COMPLEMENTO", r.crs, "SIS_RS_FORNECEDOR_RETIRA").toString(), "GALPAO");
    EXPECT_EQ(contar("SIS_RS_FORNECEDOR_ENTREGA"), 0);
    EXPECT_EQ(valor(u"SELECT NOME FROM SIS_RS_PARTICIPANTE WHERE CRS = ? AND IDtRS = 4"_s, {r.crs}).toString(),
              "FORNECE SEM TELA LTDA");
    // The supplier's participant row records no state.
    EXPECT_TRUE(valor(u"SELECT UF FROM SIS_RS_PARTICIPANTE WHERE CRS = ? AND IDtRS = 4"_s, {r.crs}).isNull());
    EXPECT_EQ(valor(u"SELECT COD_MUN FROM SIS_RS_PARTICIPANTE WHERE CRS = ? AND IDtRS = 4"_s, {r.crs}).toInt(), 9100001);
    RegistroEntidade lido;
    ASSERT_TRUE(lido.carregar(p, r.crs));
    EXPECT_EQ(lido.texto(u"TF_C"_s), "S");
    EXPECT_FALSE(lido.extras[1].igual);
    EXPECT_EQ(lido.extras[1].ie, "ISENTO");
    EXPECT_EQ(lido.extras[1].nomeComplemento, "APTO");

    // A person and a foreign supplier: the foreign one carries no document and passes.
    RegistroEntidade pf = registroEmpresa(p, u"JOAO FORNECEDOR"_s, {});
    pf.definir(u"CLASSE"_s, u"F"_s);
    pf.definir(u"CPF"_s, CPF_A);
    pf.definir(u"RG"_s, u"998877"_s);
    ASSERT_FALSE(pf.consistir(p, 20));
    pf.gravar(p, 20);
    EXPECT_EQ(col("CPF", pf.crs).toString(), CPF_A);
    EXPECT_TRUE(col("IE", pf.crs).isNull());  // a person keeps no company document
    RegistroEntidade ex = registroEmpresa(p, u"FOREIGN SUPPLY CO"_s, {});
    ex.definir(u"CLASSE"_s, u"E"_s);
    ASSERT_FALSE(ex.consistir(p, 20));
    ex.gravar(p, 20);
    EXPECT_GT(ex.crs, pf.crs);
    EXPECT_TRUE(col("CNPJ", ex.crs).isNull());
}

TEST_P(FornecedorRegistro, RecusasEDuplicadoNaManutencao) {
    RegistroEntidade semCnpj = empresa(u"RETIRA SEM CNPJ LTDA"_s, CNPJ_A);
    semCnpj.extra(1).cnpj = u"__.___.___/____-__"_s;
    FalhaRegistro f = semCnpj.consistir(p, 20);
    ASSERT_TRUE(f);
    EXPECT_EQ(f.mensagem, "POR FAVOR INFORMAR O CNPJ - ENEDEREÇO DE RETIRA");
    EXPECT_EQ(f.estilo, FalhaRegistro::Estilo::Simples);
    EXPECT_EQ(f.campo, "MSKCNPJ");
    EXPECT_EQ(f.endereco, 2);
    EXPECT_EQ(f.subAba, 2);

    // The second supplier's CNPJ changed to the first's is refused under the maintenance.
    RegistroEntidade a = empresa(u"PRIMEIRO LTDA"_s, CNPJ_A), b = empresa(u"SEGUNDO LTDA"_s, CNPJ_B);
    a.gravar(p, 20);
    b.gravar(p, 20);
    RegistroEntidade m;
    ASSERT_TRUE(m.carregar(p, b.crs));
    EXPECT_FALSE(m.consistir(p, 46));  // unchanged: no document check
    m.definir(u"CNPJ"_s, CNPJ_A);
    dlg->limpar();
    f = m.consistir(p, 46);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f.documento);
    EXPECT_EQ(dlg->textos().size(), 1);
    EXPECT_EQ(col("CNPJ", b.crs).toString(), CNPJ_B);
}

TEST_P(FornecedorRegistro, AlteracaoNaoApagaOQueNaoCarregou) {
    RegistroEntidade r = empresa(u"MANTIDO LTDA"_s, CNPJ_A);
    r.gravar(p, 20);
    RegistroEntidade so;
    so.crs = r.crs;
    so.definir(u"TF_P"_s, u"S"_s);
    so.gravar(p, 46);
    EXPECT_EQ(col("TF_P", r.crs).toString(), "S");
    EXPECT_EQ(col("TF_S", r.crs).toString(), "S");
    EXPECT_EQ(col("cATUA", r.crs).toInt(), 1);
    EXPECT_EQ(col("CE_R", r.crs).toString(), "N");
    EXPECT_EQ(col("IDcep", r.crs).toInt(), 9001);
    EXPECT_EQ(col("IE", r.crs, "SIS_RS_FORNECEDOR_RETIRA").toString(), "ISENTO");
    EXPECT_EQ(col("IDtRS", r.crs).toInt(), 4);
    // A failed writer leaves the record and the tables as they were.
    RegistroEntidade errado;
    errado.crs = r.crs;
    errado.definir(u"COLUNA_QUE_NAO_EXISTE"_s, 1);
    EXPECT_ANY_THROW(errado.gravar(p, 46));
    EXPECT_EQ(col("TF_P", r.crs).toString(), "S");
}

// A document that another station saved between the check and the save is
// found again under its lock: its message, nothing written.
TEST_P(FornecedorRegistro, DocumentoSalvoEntreAVerificacaoEAGravacao) {
    RegistroEntidade r = empresa(u"ATRASADO LTDA"_s, CNPJ_B);
    ASSERT_FALSE(r.consistir(p, 20));
    sql("INSERT INTO SIS_RS_FORNECEDOR (RAZAO_SOCIAL, CLASSE, CNPJ, IDtRS, SIT_REG) VALUES ('OUTRA ESTACAO', 'J', ?, 4, 'E')",
        {CNPJ_B});
    const qint64 antes = contar("SIS_RS_FORNECEDOR");
    const QString msg = r.gravar(p, 20);
    EXPECT_TRUE(msg.contains(u"OUTRA ESTACAO"_s)) << msg.toStdString();
    EXPECT_EQ(r.crs, 0);
    EXPECT_EQ(contar("SIS_RS_FORNECEDOR"), antes);
    EXPECT_EQ(contar("SIS_RS_PARTICIPANTE"), 0);
}

// Two stations load one supplier and alter it: what each changed is
// written; where both changed one column, the later save is refused whole.
TEST_P(FornecedorRegistro, DuasEstacoesAlteramOMesmoRegistro) {
    RegistroEntidade r = empresa(u"DUAS ESTACOES LTDA"_s, CNPJ_A);
    ASSERT_EQ(r.gravar(p, 20), "");
    RegistroEntidade um, dois;
    ASSERT_TRUE(um.carregar(p, r.crs));
    ASSERT_TRUE(dois.carregar(p, r.crs));
    um.definir(u"FANTASIA"_s, u"FANTASIA UM"_s);
    um.definir(u"ETIQUETA"_s, u"ETQ UM"_s);
    ASSERT_EQ(um.gravar(p, 46), "");
    dois.definir(u"RAZAO_SOCIAL"_s, u"DUAS ESTACOES SA"_s);
    dois.extra(1).numero = u"99"_s;
    ASSERT_EQ(dois.gravar(p, 46), "");
    EXPECT_EQ(col("FANTASIA", r.crs).toString(), "FANTASIA UM");
    EXPECT_EQ(col("ETIQUETA", r.crs).toString(), "ETQ UM");
    EXPECT_EQ(col("RAZAO_SOCIAL", r.crs).toString(), "DUAS ESTACOES SA");
    EXPECT_EQ(col("NUMERO", r.crs, "SIS_RS_FORNECEDOR_RETIRA").toString(), "99");

    // Both change the trade name; the second also the label and the pickup address.
    RegistroEntidade tres, quatro;
    ASSERT_TRUE(tres.carregar(p, r.crs));
    ASSERT_TRUE(quatro.carregar(p, r.crs));
    tres.definir(u"FANTASIA"_s, u"FANTASIA TRES"_s);
    ASSERT_EQ(tres.gravar(p, 46), "");
    quatro.definir(u"FANTASIA"_s, u"FANTASIA QUATRO"_s);
    quatro.definir(u"ETIQUETA"_s, u"ETQ 4"_s);
    quatro.extra(1).numero = u"44"_s;
    EXPECT_EQ(quatro.gravar(p, 46), MENSAGEM_REGISTRO_ALTERADO);
    EXPECT_EQ(col("FANTASIA", r.crs).toString(), "FANTASIA TRES");
    EXPECT_EQ(col("ETIQUETA", r.crs).toString(), "ETQ UM");
    EXPECT_EQ(col("NUMERO", r.crs, "SIS_RS_FORNECEDOR_RETIRA").toString(), "99");
    // The same on an extra address alone.
    RegistroEntidade cinco, seis;
    ASSERT_TRUE(cinco.carregar(p, r.crs));
    ASSERT_TRUE(seis.carregar(p, r.crs));
    cinco.extra(1).numero = u"55"_s;
    ASSERT_EQ(cinco.gravar(p, 46), "");
    seis.extra(1).numero = u"66"_s;
    EXPECT_EQ(seis.gravar(p, 46), MENSAGEM_REGISTRO_ALTERADO);
    EXPECT_EQ(col("NUMERO", r.crs, "SIS_RS_FORNECEDOR_RETIRA").toString(), "55");

    // Both showed the delivery address equal to the main one (no row) and
    // both give it an address of its own: the first one's row stands, the
    // second is refused unless it gives the same address.
    auto entrega = [](RegistroEntidade &e, const QString &numero) {
        EnderecoRegistro &d = e.extra(0);
        d = {u"9003"_s, numero, u""_s, u"1"_s, CNPJ_A, u"ISENTO"_s};
        d.igual = false;
        RegistroEntidade::completarEndereco(d);
    };
    const struct {
        const char *segundo;  // the second station's number (null: it leaves the delivery address alone)
        bool recusada;
    } casos[] = {{"20", true}, {"10", false}, {nullptr, false}};
    for (const auto &k : casos) {
        SCOPED_TRACE(k.segundo ? k.segundo : "(alone)");
        sql("DELETE FROM SIS_RS_FORNECEDOR_ENTREGA WHERE CRS = ?", {r.crs});
        sql("UPDATE SIS_RS_FORNECEDOR SET CE_E = 'S' WHERE CRS = ?", {r.crs});
        RegistroEntidade sete, oito;
        ASSERT_TRUE(sete.carregar(p, r.crs));
        ASSERT_TRUE(oito.carregar(p, r.crs));
        ASSERT_TRUE(oito.extra(0).igual);
        entrega(sete, u"10"_s);
        ASSERT_EQ(sete.gravar(p, 46), "");
        if (k.segundo) entrega(oito, QString::fromLatin1(k.segundo));
        else oito.definir(u"ETIQUETA"_s, u"ETQ 8"_s);
        EXPECT_EQ(oito.gravar(p, 46), k.recusada ? MENSAGEM_REGISTRO_ALTERADO : QString());
        EXPECT_EQ(col("NUMERO", r.crs, "SIS_RS_FORNECEDOR_ENTREGA").toString(), "10");
        EXPECT_EQ(col("CE_E", r.crs).toString(), "N");
        EXPECT_EQ(valor("SELECT COUNT(*) FROM SIS_RS_FORNECEDOR_ENTREGA WHERE CRS = ?", {r.crs}).toInt(), 1);
    }
}

// A record another station deleted since this one loaded it: the
// alteration is refused whole (the row stays deleted and unchanged), as for
// a column another station changed.
TEST_P(FornecedorRegistro, AlteracaoDeUmRegistroExcluidoNoutraEstacao) {
    RegistroEntidade r = empresa(u"EXCLUIDO LTDA"_s, CNPJ_A);
    ASSERT_EQ(r.gravar(p, 20), "");
    RegistroEntidade aberto;
    ASSERT_TRUE(aberto.carregar(p, r.crs));
    sql("UPDATE SIS_RS_FORNECEDOR SET SIT_REG = 'X' WHERE CRS = ?", {r.crs});
    aberto.definir(u"ETIQUETA"_s, u"ETQ NOVA"_s);
    EXPECT_EQ(aberto.gravar(p, 46), MENSAGEM_REGISTRO_ALTERADO);
    EXPECT_EQ(col("ETIQUETA", r.crs).toString(), r.texto(u"ETIQUETA"_s));
    EXPECT_EQ(col("SIT_REG", r.crs).toString(), "X");
}

// A member's own check given as profile data runs under its operations only.
TEST_P(FornecedorRegistro, VerificacaoDoPerfilSoNasSuasOperacoes) {
    PerfilCadastro q = p;
    q.verificacoes.append({[](const RegistroEntidade &r) {
                               for (const char *c : {"TF_S", "TF_P", "TF_C"})
                                   if (r.texto(QString::fromLatin1(c)) == QLatin1String("S")) return false;
                               return true;
                           },
                           u"INFORME O TIPO DE FORNECIMENTO"_s, EstiloAviso::Simples, 0, -1, u"CHKSERVICO"_s, -1, {20}});
    RegistroEntidade r = empresa(u"SEM TIPO LTDA"_s, CNPJ_A);
    for (const char *c : {"TF_S", "TF_P", "TF_C"}) r.definir(QString::fromLatin1(c), u"N"_s);
    const FalhaRegistro f = r.consistir(q, 20);
    ASSERT_TRUE(f);
    EXPECT_EQ(f.mensagem, "INFORME O TIPO DE FORNECIMENTO");
    EXPECT_EQ(f.campo, "CHKSERVICO");
    EXPECT_FALSE(r.consistir(q, 46));  // not under the maintenance
    EXPECT_FALSE(r.consistir(p, 20));  // nor in the profile without it
    r.definir(u"TF_P"_s, u"S"_s);
    EXPECT_FALSE(r.consistir(q, 20));
}

KORV_NOS_DOIS_MOTORES(FornecedorRegistro);

}  // namespace
