// The request table of the postal-code hand-back and the typed receiver.
#include "address/endereco_cep.h"
#include "address/receptor_cep.h"
#include "support/banco_teste.h"
#include "ui/registro_telas.h"

using namespace korv;

namespace {

struct ReceptorTeste : ReceptorCep {
    QString LBLIDcep, LBLIDcep_EE, LBLIDcep_EF, MSKCEP;
    QStringList chamadas;
    // Whatever is neither Principal nor Entrega falls to the billing field; a new address kind
    // would land there unless this chain is extended too.
    QString idCep(EnderecoCep e) const override {
        return e == EnderecoCep::Principal ? LBLIDcep : e == EnderecoCep::Entrega ? LBLIDcep_EE : LBLIDcep_EF;
    }
    // All three operands are QString variables, so the conditional yields the chosen field itself
    // and the assignment writes into it.
    void definirIdCep(EnderecoCep e, const QString &id) override {
        (e == EnderecoCep::Principal ? LBLIDcep : e == EnderecoCep::Entrega ? LBLIDcep_EE : LBLIDcep_EF) = id;
    }
    void definirTextoCep(const QString &cep) override { MSKCEP = cep; }
    void MOSTRAR_CEP() override { chamadas << QStringLiteral("MOSTRAR_CEP"); }
    void MOSTRAR_CEP_EE() override { chamadas << QStringLiteral("MOSTRAR_CEP_EE"); }
    void MOSTRAR_CEP_EF() override { chamadas << QStringLiteral("MOSTRAR_CEP_EF"); }
};

// Each request name gives the receiver to look for, the address to fill, and whether the code's
// text is handed back instead of its id. Of these cases only CONFIGURACAO asks for the text.
TEST(PedidoCep, TabelaDeRequisicoes) {
    struct Caso {
        const char *requisicao;
        const char *receptor;
        EnderecoCep endereco;
        bool texto;
    } casos[] = {
        {"CADASTRO CLIENTE-PRINCIPAL", "CADASTRO CLIENTE", EnderecoCep::Principal, false},
        {"CADASTRO CLIENTE-ENTREGA", "CADASTRO CLIENTE", EnderecoCep::Entrega, false},
        {"CADASTRO CLIENTE-FATURA", "CADASTRO CLIENTE", EnderecoCep::Fatura, false},
        {"CADASTRO EMPRESA-FATURA", "CADASTRO EMPRESA", EnderecoCep::Fatura, false},
        {"CADASTRO FORNECEDOR", "CADASTRO FORNECEDOR", EnderecoCep::Principal, false},
        {"CADASTRO PS PUBLICO", "CADASTRO PS PUBLICO", EnderecoCep::Principal, false},
        {"CONFIGURACAO", "CONFIGURACAO", EnderecoCep::Principal, true},
    };
    for (const Caso &c : casos) {
        auto p = pedidoCep(QString::fromLatin1(c.requisicao));
        // Stops the test before an empty result is dereferenced.
        ASSERT_TRUE(p) << c.requisicao;
        EXPECT_EQ(p->receptor, QString::fromLatin1(c.receptor));
        EXPECT_EQ(p->endereco, c.endereco);
        EXPECT_EQ(p->texto, c.texto);
    }
    // Names match exactly: another letter case, a trailing blank or an empty name finds nothing.
    for (const char *fora : {"CADASTRO CONDOMINIO", "cadastro cliente-principal", "CADASTRO CLIENTE-PRINCIPAL ",
                             "CAD.CEP", ""})
        EXPECT_FALSE(pedidoCep(QString::fromLatin1(fora))) << fora;
}

// A request name outside the table gets nothing back, even where a register
// that receives codes is loaded under that very name: the trade union, the
// condominium and the other registers the table does not name, and the
// supplier's delivery and pickup addresses.
TEST(PedidoCep, NomeForaDaTabelaNaoRecebeMesmoComReceptor) {
    const char *fora[] = {"CADASTRO SINDICATO",          "CADASTRO CONDOMINIO",        "CADASTRO AGENTE IMOBILIARIO",
                          "CADASTRO ORGAOPUBLICO",       "CADASTRO IGREJA",            "CADASTRO FUNDACAO",
                          "CADASTRO CARTORIO",           "CADASTRO ONG",               "CADASTRO SEGURADORA",
                          "CADASTRO SOCIO",              "CADASTRO ARMAZEM",           "CADASTRO PSSERVICO",
                          "CADASTRO FOR DIA DIA",        "CADASTRO FORNECEDOR-ENTREGA", "CADASTRO FORNECEDOR-RETIRA"};
    // Kept in the order of the names, so that index i pairs a receiver with the name it was
    // registered under.
    QList<ReceptorTeste *> receptores;
    for (const char *nome : fora) {
        auto *r = new ReceptorTeste;
        receptores << r;
        Receptores<ReceptorCep>::registrar(QString::fromUtf8(nome), r);
    }
    // An expectation that fails here lets the test go on, so the clean-up below is still reached.
    for (const char *nome : fora) EXPECT_FALSE(pedidoCep(QString::fromUtf8(nome))) << nome;
    for (int i = 0; i < receptores.size(); ++i) {
        // Unregistered before it is deleted; otherwise the registry, which outlives this test,
        // would keep a pointer to a destroyed receiver.
        Receptores<ReceptorCep>::remover(QString::fromUtf8(fora[i]), receptores[i]);
        delete receptores[i];
    }
}

TEST(PedidoCep, EntregaEscreveSoOCampoDoEnderecoEChamaSuaRotina) {
    ReceptorTeste r;
    // A main id set beforehand shows that a delivery address leaves it alone: it stays 1 while 42
    // goes to LBLIDcep_EE.
    r.LBLIDcep = QStringLiteral("1");
    entregarCep(r, *pedidoCep(QStringLiteral("CADASTRO CLIENTE-ENTREGA")), QStringLiteral("42"),
                QStringLiteral("01001-000"));
    EXPECT_EQ(r.LBLIDcep, u"1"_s);
    EXPECT_EQ(r.LBLIDcep_EE, u"42"_s);
    EXPECT_TRUE(r.LBLIDcep_EF.isEmpty());
    // Comparing the whole log also proves that no other display routine ran.
    EXPECT_EQ(r.chamadas, QStringList{u"MOSTRAR_CEP_EE"_s});

    ReceptorTeste w;
    // In text mode 01001-000 goes to the masked field, the main id stays empty, and the main
    // display routine is still called.
    entregarCep(w, *pedidoCep(QStringLiteral("CONFIGURACAO")), QStringLiteral("42"), QStringLiteral("01001-000"));
    EXPECT_EQ(w.MSKCEP, u"01001-000"_s);
    EXPECT_TRUE(w.LBLIDcep.isEmpty());
    EXPECT_EQ(w.chamadas, QStringList{u"MOSTRAR_CEP"_s});
}

TEST(PedidoCep, BuscaDoRegistroETextosDeHomologacao) {
    EXPECT_EQ(enderecoDaBusca(QStringLiteral("CEP")), EnderecoCep::Principal);
    EXPECT_EQ(enderecoDaBusca(QStringLiteral("CEP-ENTREGA")), EnderecoCep::Entrega);
    EXPECT_EQ(enderecoDaBusca(QStringLiteral("CEP-FATURA")), EnderecoCep::Fatura);
    // A trailing blank is enough to make the search name unknown.
    EXPECT_FALSE(enderecoDaBusca(QStringLiteral("CEP ")));
    // With the flag set, an empty status reads like status E. An unknown status such as X gives an
    // empty text, not a default message.
    EXPECT_EQ(textoHomologacao(QString(), true), u"CEP CADASTRADO SEM HOMOLOGAÇÃO"_s);
    EXPECT_EQ(textoHomologacao(QStringLiteral("E")), u"CEP CADASTRADO SEM HOMOLOGAÇÃO"_s);
    EXPECT_EQ(textoHomologacao(QStringLiteral("U")), u"CEP HOMOLOGADO POR USUARIO"_s);
    EXPECT_EQ(textoHomologacao(QStringLiteral("H")), u"CEP HOMOLOGADO SISTEMA KORVANDE 18.0"_s);
    EXPECT_TRUE(textoHomologacao(QStringLiteral("X")).isEmpty());
}

}  // namespace
