// The client's record loaded, checked and saved with no screen open.
#include "fixture_cliente.h"

using namespace korv;
using namespace korv::teste;

namespace {

// Works on RegistroEntidade directly, driven by the client's profile. The cases mostly read the
// tables back with plain SQL instead of through the record, so a mistake shared by its save and
// its load cannot hide itself.
class ClienteRegistro : public ClienteTeste {
protected:
    const PerfilCadastro &p = perfilCliente();
    // A company with its own delivery address and marketing values, saved under the include.
    qint64 incluir(const QString &nome, const QString &cnpj) {
        RegistroEntidade r = registroEmpresa(p, nome, cnpj);
        r.definir(QStringLiteral("LOCAL_REFERENCIA"), QStringLiteral("AO LADO DO MERCADO"));
        // Extra address 0 is the delivery one, stored in sis_rs_cliente_ENTREGA; 1 is the billing
        // one, left equal to the main address here.
        EnderecoRegistro &e = r.extra(0);
        e = {QStringLiteral("9002"), QStringLiteral("15"), {}, QStringLiteral("1"), CNPJ_C, QStringLiteral("77452443")};
        // Set after the assignment above, which replaces the whole address and would overwrite the
        // flag.
        e.igual = false;
        RegistroEntidade::completarEndereco(e);
        r.proprios = {{QStringLiteral("MEP"), QStringLiteral("S")}, {QStringLiteral("cINDICADOR"), 6},
                      {QStringLiteral("cPpgda"), 3}, {QStringLiteral("cATUA"), 1}};
        // 19 is the include operation. The result is true when a check failed; the second call in
        // the message runs only in that case. A function that returns a value cannot use ASSERT,
        // so a refused record still goes on to the save.
        EXPECT_FALSE(r.consistir(p, 19)) << r.consistir(p, 19).mensagem.toStdString();
        r.gravar(p, 19);
        // The record starts without a key and holds the new one after the save; callers that
        // depend on it assert that it is above zero.
        return r.crs;
    }
};

// The client's NF-e import stores no code of its own: "999999"; its phone
// search box has its own code.
TEST_P(ClienteRegistro, LocaisDaImportacaoEDaPesquisaPorFone) {
    for (const char *r : {"BTVER_Click", "DIRARQUIVONFE_Change", "File1_Click", "BTCADASTRAR_Click"})
        EXPECT_EQ(p.local(QString::fromLatin1(r)), "999999") << r;
    EXPECT_EQ(p.local(u"MSKFONE_PESQUISA_KeyPress"_s), "S-0092-00052");
    EXPECT_TRUE(p.foneEsvaziaGrade);
}

TEST_P(ClienteRegistro, IncluiECarregaSemTela) {
    const qint64 crs = incluir(QStringLiteral("REGISTRO SEM TELA LTDA"), CNPJ_A);
    ASSERT_GT(crs, 0);
    EXPECT_EQ(valor(u"SELECT SPS FROM SIS_RS_CLIENTE WHERE CRS = ?"_s, {crs}).toInt(), p.status.novo);
    EXPECT_EQ(valor(u"SELECT CUS FROM SIS_RS_CLIENTE WHERE CRS = ?"_s, {crs}).toInt(), 7);
    // "N" goes with `igual` false: the delivery address is the company's own and has its own row.
    EXPECT_EQ(valor(u"SELECT CE_E FROM SIS_RS_CLIENTE WHERE CRS = ?"_s, {crs}).toString(), "N");
    EXPECT_EQ(valor(u"SELECT IE FROM sis_rs_cliente_ENTREGA WHERE CRS = ?"_s, {crs}).toString(), "77452443");
    EXPECT_EQ(contar("sis_rs_cliente_FATURA"), 0);  // equal to the main address: not stored apart
    EXPECT_EQ(valor(u"SELECT MEP FROM sis_rs_cliente_MARKETING WHERE CRS = ?"_s, {crs}).toString(), "S");
    // SP belongs to the main address; the delivery address is in RJ, so a mix-up of the two would
    // show here.
    EXPECT_EQ(valor(u"SELECT UF FROM SIS_RS_PARTICIPANTE WHERE CRS = ? AND IDtRS = 1"_s, {crs}).toString(), "SP");

    // A fresh record, so that every value checked below comes from the load and not from what the
    // save left in memory.
    RegistroEntidade r;
    ASSERT_TRUE(r.carregar(p, crs));
    EXPECT_EQ(r.nome(), "REGISTRO SEM TELA LTDA");
    EXPECT_EQ(r.texto(u"LOCAL_REFERENCIA"_s), "AO LADO DO MERCADO");
    EXPECT_EQ(r.principal.idCep, "9001");
    EXPECT_EQ(r.principal.cMun, "9100001");
    // Both extra addresses come back although only delivery has a row; the missing billing row is
    // read as equal to the main address.
    ASSERT_EQ(r.extras.size(), 2);
    EXPECT_FALSE(r.extras[0].igual);
    EXPECT_EQ(r.extras[0].uf, "RJ");
    EXPECT_TRUE(r.extras[1].igual);
    EXPECT_EQ(r.proprios.value(u"cPpgda"_s).toInt(), 3);
    EXPECT_EQ(r.docGuardado, CNPJ_A);
    // Checked again as loaded, under the maintenance, it passes.
    EXPECT_FALSE(r.consistir(p, 45));
    EXPECT_FALSE(RegistroEntidade().carregar(p, crs + 1000));
}

// The check chain on the record: the first failing check, its message, page and field.
TEST_P(ClienteRegistro, RecusasDaVerificacao) {
    // One refusal: `mudar` spoils a company that is otherwise accepted, `pse` is the operation,
    // and the rest is the expected failure.
    struct Caso {
        const char *nome;
        std::function<void(RegistroEntidade &)> mudar;
        qint32 pse;
        QString mensagem, campo;
        // -1 means that the failure names no such place. `endereco` counts from the main address,
        // so it is one more than the index in extra(): the delivery address is extra(0) but 1
        // here.
        int aba, subAba, endereco;
    };
    const Caso casos[] = {
        {"sem nome", [](RegistroEntidade &r) { r.definir(u"RAZAO_SOCIAL"_s, {}); }, 19,
         u"É Obrigatório Informar o Nome do Cliente !"_s, u"TXTNOMECLIENTE"_s, 0, -1, -1},
        {"sem nome na manutenção", [](RegistroEntidade &r) { r.definir(u"RAZAO_SOCIAL"_s, {}); }, 45,
         u"É Obrigatório Informar o Nome do Cliente !"_s, u"TXTNOMECLIENTE"_s, 0, -1, -1},
        {"sem CEP", [](RegistroEntidade &r) { r.principal.idCep.clear(); }, 19,
         u"É OBRIGATORIO INFORMAR O CEP DO CLIENTE !"_s, u"MSKCEP"_s, -1, -1, 0},
        {"apartamento sem complemento",
         [](RegistroEntidade &r) {
             r.principal.cce = u"2"_s;
             // Completed again after the kind of address changes, as the check is to see a
             // finished address that lacks only its complement.
             RegistroEntidade::completarEndereco(r.principal);
         },
         19, u"É OBRIGATORIO INFORMAR O COMPLEMENTO DO APTO!!!!"_s, u"TXTCOMPLEMENTO"_s, 1, 0, 0},
        {"entrega sem número",
         [](RegistroEntidade &r) {
             // The second value, the number, is left empty; the other codes are given so that the
             // chain gets as far as the number.
             r.extra(0) = {u"9002"_s, {}, {}, u"1"_s, CNPJ_C, u"77452443"_s};
             r.extra(0).igual = false;
             RegistroEntidade::completarEndereco(r.extra(0));
         },
         19, u"É Obrigatório Informar O NUMERO DO ENDEREÇO DO CLIENTE - ENDEREÇO DE ENTREGA!"_s, u"TXTNUMERO"_s, 1, 1, 1},
        {"pessoa sem RG",
         [](RegistroEntidade &r) {
             r.definir(u"CLASSE"_s, u"F"_s);
             // The person gets a CPF so that the missing RG is the first failure found.
             r.definir(u"CPF"_s, CPF_A);
         },
         19, u"POR FAVOR INFORMAR O NUMERO DO RG"_s, u"TXTRG"_s, 0, -1, -1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Built anew for each case, so no change carries over; nothing is saved in the loop, so
        // CNPJ_B can repeat.
        RegistroEntidade r = registroEmpresa(p, u"RECUSADO LTDA"_s, CNPJ_B);
        c.mudar(r);
        const FalhaRegistro f = r.consistir(p, c.pse);
        ASSERT_TRUE(f);
        EXPECT_EQ(f.mensagem, c.mensagem);
        EXPECT_EQ(f.campo, c.campo);
        EXPECT_EQ(f.aba, c.aba);
        EXPECT_EQ(f.subAba, c.subAba);
        EXPECT_EQ(f.endereco, c.endereco);
        EXPECT_FALSE(f.documento);
    }
    // The consult operation runs no check.
    RegistroEntidade vazio;
    EXPECT_FALSE(vazio.consistir(p, 32));
    // A document already stored is refused on include, by the database check, with its message.
    incluir(u"PRIMEIRO LTDA"_s, CNPJ_A);
    // Empties the list of boxes, so the single one counted below is the duplicate's refusal.
    dlg->limpar();
    RegistroEntidade dup = registroEmpresa(p, u"SEGUNDO LTDA"_s, CNPJ_A);
    const FalhaRegistro f = dup.consistir(p, 19);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f.documento);
    EXPECT_EQ(f.campo, "MSKCNPJ");
    // Unlike the field checks, which hand their text back in `mensagem`, this check shows its own
    // box, naming the company that holds the document.
    ASSERT_EQ(dlg->textos().size(), 1);
    EXPECT_TRUE(dlg->textos().first().contains(u"PRIMEIRO LTDA"_s));
    EXPECT_EQ(contar("SIS_RS_CLIENTE", "RAZAO_SOCIAL = 'SEGUNDO LTDA'"), 0);
}

// An update writes what the record loaded or was given, never what it did not hold.
TEST_P(ClienteRegistro, AlteracaoNaoApagaOQueNaoCarregou) {
    const qint64 crs = incluir(QStringLiteral("ALTERADO LTDA"), CNPJ_A);
    ASSERT_GT(crs, 0);
    // Values that a new save would not produce: the status must survive the update, while the old
    // date must give way to the current one.
    sql("UPDATE SIS_RS_CLIENTE SET SPS = 831, DT_ATUA = '2020-01-01' WHERE CRS = ?", {crs});
    RegistroEntidade r;
    ASSERT_TRUE(r.carregar(p, crs));
    r.definir(u"FANTASIA"_s, u"NOVA FANTASIA"_s);
    r.gravar(p, 45);
    auto col = [&](const char *c, const char *t = "SIS_RS_CLIENTE") {
        return valor(QStringLiteral("SELECT %1 FROM %2 WHERE CRS = ?").arg(QLatin1String(c), QLatin1String(t)), {crs});
    };
    EXPECT_EQ(col("FANTASIA").toString(), "NOVA FANTASIA");
    EXPECT_EQ(col("SPS").toInt(), 831);  // a repair keeps a deactivated status
    EXPECT_EQ(col("DT_ATUA").toString(), "2026-12-17");
    EXPECT_EQ(col("LOCAL_REFERENCIA").toString(), "AO LADO DO MERCADO");
    EXPECT_EQ(col("IE", "sis_rs_cliente_ENTREGA").toString(), "77452443");
    EXPECT_EQ(col("cPpgda", "sis_rs_cliente_MARKETING").toInt(), 3);
    EXPECT_EQ(contar("SIS_RS_PARTICIPANTE"), 1);  // the maintenance adds no participant row

    // A record given only its key and one column changes that column alone.
    RegistroEntidade so;
    // The key is set by hand and nothing is loaded, so addresses and marketing values are empty in
    // memory. If the save wrote them anyway, IDcep, CE_E, CNPJ and the marketing row checked below
    // would lose their contents.
    so.crs = crs;
    so.definir(u"ETIQUETA"_s, u"NOVA"_s);
    so.gravar(p, 45);
    EXPECT_EQ(col("ETIQUETA").toString(), "NOVA");
    EXPECT_EQ(col("FANTASIA").toString(), "NOVA FANTASIA");
    EXPECT_EQ(col("RAZAO_SOCIAL").toString(), "ALTERADO LTDA");
    EXPECT_EQ(col("IDcep").toInt(), 9001);
    EXPECT_EQ(col("CE_E").toString(), "N");
    EXPECT_EQ(col("CNPJ").toString(), CNPJ_A);
    EXPECT_EQ(col("MEP", "sis_rs_cliente_MARKETING").toString(), "S");
    EXPECT_EQ(col("cPpgda", "sis_rs_cliente_MARKETING").toInt(), 3);
}

// The screen shows a record saved without it through its bindings, and
// its save writes back the fields it binds, keeping the rest.
TEST_P(ClienteRegistro, TelaMostraEGravaPelasLigacoes) {
    RegistroEntidade r = registroEmpresa(p, u"LIGADO LTDA"_s, CNPJ_A);
    r.definir(u"EMAIL"_s, u"COMPRAS@LIGADO.COM"_s);
    r.definir(u"DT_NIVER"_s, QDate(1990, 5, 4));
    r.definir(u"CONTATO_PRINCIPAL"_s, u"MARIA"_s);
    r.proprios = {{u"MEP"_s, u"S"_s}, {u"cPpgda"_s, 3}, {u"cINDICADOR"_s, 6}};
    r.gravar(p, 19);
    ASSERT_GT(r.crs, 0);
    auto &t = abrir();
    selecionar(t, u"ERS01-MANUTENÇÃO CLIENTE"_s, u"LIGADO"_s);
    // The screen's own record carries the key of the selected company, so its save changes that
    // row.
    EXPECT_EQ(t.registro().crs, r.crs);
    EXPECT_EQ(t.TXTFANTASIA->text(), "LIGADO LTDA");
    EXPECT_EQ(t.MSKTELEFONE->Text(), "3333-4444");
    EXPECT_EQ(t.TXTEMAIL->text(), "COMPRAS@LIGADO.COM");
    // The date stored as 1990-05-04 is shown day first.
    EXPECT_EQ(t.MSKNIVER->Text(), "04/05/1990");
    EXPECT_TRUE(t.CHKMPE->isChecked());
    t.BTALTERAR->click();
    // The only field edited; the other values checked after the save must come through unchanged.
    t.TXTCONTATOPRINCIPAL->setText(u"JOSE"_s);
    t.BtSalvar->click();
    auto col = [&](const char *c, const char *tab = "SIS_RS_CLIENTE") {
        return valor(QStringLiteral("SELECT %1 FROM %2 WHERE CRS = ?").arg(QLatin1String(c), QLatin1String(tab)), {r.crs});
    };
    EXPECT_EQ(col("CONTATO_PRINCIPAL").toString(), "JOSE");
    EXPECT_EQ(col("EMAIL").toString(), "COMPRAS@LIGADO.COM");
    // Only the first ten characters are compared, so a time after the date makes no difference.
    EXPECT_EQ(textoValor(col("DT_NIVER")).left(10), "1990-05-04");
    EXPECT_EQ(col("cPpgda", "sis_rs_cliente_MARKETING").toInt(), 3);
    EXPECT_EQ(col("IDtRS").toInt(), 1);
}

// Runs the cases on both database engines, so SQL added to them must be valid on each.
KORV_NOS_DOIS_MOTORES(ClienteRegistro);

}  // namespace
