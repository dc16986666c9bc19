#include "core/banco.h"
#include "core/razao.h"
#include "support/banco_teste.h"

#include <QComboBox>
#include <QLineEdit>

using namespace korv;
using korv::teste::BancoTeste;

namespace {

const QString NAO_LOCALIZADO = u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s;
const QString TIPO_NAO_LOCALIZADO = u"TIPO DE RAZAO SOCIAL NÃO LOCALIZADO!"_s;
const QString RAZAO_NAO = u"NÃO LOCALIZADO NO CADASTRO DE RAZAO"_s;

QStringList itens(const QComboBox &c) {
    QStringList l;
    for (int i = 0; i < c.count(); ++i) l << c.itemText(i);
    return l;
}

class Razao : public BancoTeste {
protected:
    qint32 linha(const QString &tabela, int tipo, int idc, const QVariant &razao, const QVariant &fantasia = {},
                 const char *sit = "E", const QVariant &filial = {}, const QVariant &cmz = {}) {
        sql(QStringLiteral("INSERT INTO %1 (IDtRS, IDcRS, RAZAO_SOCIAL, FANTASIA, NOME_FILIAL, CMZ, SIT_REG) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)")
                .arg(tabela),
            {tipo, idc, razao, fantasia, filial, cmz, QString::fromLatin1(sit)});
        return qint32(db().ultimoId());
    }
};

TEST_P(Razao, FreshInstallationKnowsEveryEntityType) {
    // The overview's 27 types, the foreign supplier's 28 and the income sources' 29.
    EXPECT_EQ(contar("SIS_RS_IDTIPO", "SIT_REG = 'E'"), 29);
    for (const char *t : {"CLIENTE", "SUBCLIENTE", "FUNCIONARIO", "FORNECEDOR", "TRANSPORTADORA", "SOCIO", "BANCO",
                          "EMPRESA", "CONTABILIDADE", "CONVIDADO", "ARMAZEM", "PS PUBLICO", "PRESTADOR SERVICO",
                          "FORDIADIA", "FORESTRANGEIRO", "RENDA GANHO"}) {
        EXPECT_EQ(contar("SIS_RS_IDTIPO", "TIPO_RS = ?", {QString(t)}), 1) << t;
    }
}

TEST_P(Razao, NameLookupsFindKeyHeadOfficeAndKind) {
    const qint32 matriz = linha("SIS_RS_CLIENTE", 1, 3, "ACME LTDA");
    const qint32 filial = linha("SIS_RS_CLIENTE", 2, 4, "ACME FILIAL", {}, "X", "LOJA 2", matriz);
    QComboBox nome;
    nome.addItem("ACME FILIAL");
    EXPECT_EQ(BUSCAR_CRS_RAZAO("CLIENTE", &nome), filial);  // deleted and of type 2: found all the same
    EXPECT_EQ(BUSCAR_CMZ_RAZAO("CLIENTE", &nome), matriz);
    EXPECT_EQ(BUSCAR_IDCRS_RAZAO("CLIENTE", &nome), 4);
    EXPECT_EQ(BUSCAR_CMZ_RAZAO("CLIENTE", QString("ACME LTDA")), 0);  // empty head office
    EXPECT_EQ(BUSCAR_CRS_RAZAO("CLIENTE", QString("NINGUEM")), 0);
    EXPECT_EQ(BUSCAR_CRS_RAZAO("CLIENTE", QString()), 0);
    // A name given anew after its row was deleted: the live row, the one the
    // name combo listed, is the one found.
    linha("SIS_RS_CLIENTE", 1, 3, "D'OURO LTDA", {}, "X", {}, 11);
    const qint32 viva = linha("SIS_RS_CLIENTE", 1, 1, "D'OURO LTDA", {}, "E", {}, 12);
    EXPECT_EQ(BUSCAR_CRS_RAZAO("CLIENTE", QString("D'OURO LTDA")), viva);
    EXPECT_EQ(BUSCAR_CMZ_RAZAO("CLIENTE", QString("D'OURO LTDA")), 12);
    EXPECT_EQ(BUSCAR_IDCRS_RAZAO("CLIENTE", QString("D'OURO LTDA")), 1);
    EXPECT_TRUE(dlg->textos().isEmpty());

    // Types 7 and 12 read the tables their registers write.
    const qint32 socio = linha("SIS_RS_SOCIO", 7, 1, "JOSE SOCIO");
    const qint32 auto12 = linha("SIS_RS_RAZAOAUTO", 12, 1, "AUTORIZADA SA");
    EXPECT_EQ(BUSCAR_CRS_RAZAO("SOCIO", QString("JOSE SOCIO")), socio);
    EXPECT_EQ(BUSCAR_CRS_RAZAO("RAZAO AUTO", QString("AUTORIZADA SA")), auto12);
    // Types the lookups name no table for answer as if nothing was found.
    linha("SIS_RS_ARMAZEM", 16, 1, "DEPOSITO");
    EXPECT_EQ(BUSCAR_CRS_RAZAO("ARMAZEM", QString("DEPOSITO")), 0);
    EXPECT_TRUE(dlg->textos().isEmpty());

    EXPECT_EQ(BUSCAR_CRS_RAZAO("MARCIANO", QString("ACME LTDA")), 0);
    EXPECT_EQ(dlg->textos(), QStringList{TIPO_NAO_LOCALIZADO});
}

TEST_P(Razao, CompanyIsFoundByTheTradeNameItsComboShows) {
    const qint32 emp = linha("SIS_RS_EMPRESA", 10, 3, "EMPRESA RAZAO LTDA", "LOJAS BOAS");
    QComboBox c;
    CARREGAR_COMBO_RAZAO(&c, "EMPRESA");
    ASSERT_EQ(itens(c), QStringList{"LOJAS BOAS"});
    c.setCurrentIndex(0);
    EXPECT_EQ(BUSCAR_CRS_RAZAO("EMPRESA", &c), emp);
    EXPECT_EQ(BUSCAR_IDCRS_RAZAO("EMPRESA", &c), 3);
}

TEST_P(Razao, ComboListsLiveRowsOfTheTypeWithoutBranchesWhereAsked) {
    linha("SIS_RS_CLIENTE", 1, 3, "ZETA");
    linha("SIS_RS_CLIENTE", 1, 4, "ZETA FILIAL");  // branch of a client: left out
    linha("SIS_RS_CLIENTE", 1, 1, "ALFA");
    linha("SIS_RS_CLIENTE", 1, 1, "APAGADO", {}, "X");
    linha("SIS_RS_CLIENTE", 2, 1, "SUB");  // type 2 has its own list
    linha("SIS_RS_CLIENTE", 1, 1, "");
    linha("SIS_RS_TRANSPORTADORA", 6, 4, "TRANSP FILIAL");  // branches shown for carriers
    linha("SIS_RS_EMPRESA", 10, 1, "B RAZAO", "A FANTASIA");
    linha("SIS_RS_EMPRESA", 10, 1, "A RAZAO", "Z FANTASIA");
    sql("INSERT INTO SIS_RS_EMPRESA (IDtRS, IDcRS, RAZAO_SOCIAL, FANTASIA, EaSis, SIT_REG) "
        "VALUES (10, 1, 'SISTEMA', 'SISTEMA', 'S', 'E')");
    QComboBox c;
    CARREGAR_COMBO_RAZAO(&c, "CLIENTE");
    EXPECT_EQ(itens(c), (QStringList{"ALFA", "ZETA"}));
    // No name is chosen for the user: the lookups of an unchosen box find nothing.
    EXPECT_EQ(c.currentIndex(), -1);
    EXPECT_EQ(BUSCAR_CRS_RAZAO("CLIENTE", &c), 0);
    CARREGAR_COMBO_RAZAO(&c, "SUBCLIENTE");
    EXPECT_EQ(itens(c), QStringList{"SUB"});
    CARREGAR_COMBO_RAZAO(&c, "TRANSPORTADORA");
    EXPECT_EQ(itens(c), QStringList{"TRANSP FILIAL"});
    CARREGAR_COMBO_RAZAO(&c, "EMPRESA");
    EXPECT_EQ(itens(c), (QStringList{"Z FANTASIA", "A FANTASIA"}));  // ordered by legal name
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_FALSE(RS_DADOS.aberto());
    EXPECT_FALSE(RS_COMBO.aberto());

    linha("SIS_RS_CONVIDADO", 13, 1, "");  // rows whose names are empty add nothing, and no message
    CARREGAR_COMBO_RAZAO(&c, "CONVIDADO");
    EXPECT_EQ(c.count(), 0);
    EXPECT_TRUE(dlg->textos().isEmpty());

    CARREGAR_COMBO_RAZAO(&c, "IGREJA");  // no table for churches: as no row
    EXPECT_EQ(c.count(), 0);
    CARREGAR_COMBO_RAZAO(&c, "FORNECEDOR");
    sql("UPDATE SIS_RS_IDTIPO SET SIT_REG = 'X' WHERE IDtRS = 1");
    CARREGAR_COMBO_RAZAO(&c, "CLIENTE");
    EXPECT_EQ(c.count(), 0);
    EXPECT_EQ(dlg->textos(), (QStringList{NAO_LOCALIZADO, NAO_LOCALIZADO, TIPO_NAO_LOCALIZADO}));

    // A box that takes typing loses what it held also when nothing is listed
    // (a type not found, a type with no table, a type with no rows): an
    // earlier record's name would otherwise be looked up as this one's.
    QComboBox digitavel;
    digitavel.setEditable(true);
    for (const char *tipo : {"CLIENTE", "IGREJA", "FORNECEDOR"}) {
        digitavel.setEditText("DO REGISTRO ANTERIOR");
        CARREGAR_COMBO_RAZAO(&digitavel, tipo);
        EXPECT_EQ(digitavel.currentText(), "") << tipo;
    }
}

TEST_P(Razao, NameByKey) {
    const qint32 m = linha("SIS_RS_FORNECEDOR", 4, 3, "FORN MATRIZ", {}, "X");
    const qint32 f = linha("SIS_RS_FORNECEDOR", 4, 4, "FORN", {}, "E", "FILIAL CENTRO");
    const qint32 semFilial = linha("SIS_RS_FORNECEDOR", 4, 4, "FORN", {}, "E", "");
    const qint32 semKind = linha("SIS_RS_FORNECEDOR", 4, 1, "SEM TIPO");
    sql("UPDATE SIS_RS_FORNECEDOR SET IDcRS = NULL WHERE CRS = ?", {semKind});
    const qint32 igreja = linha("SIS_RS_IGREJA", 19, 1, "IGREJA DO BAIRRO");
    const qint32 socio = linha("SIS_RS_SOCIO", 7, 1, "SOCIO UM");
    EXPECT_EQ(BUSCAR_RAZAO_FILIAL(4, m), "FORN MATRIZ");
    EXPECT_EQ(BUSCAR_RAZAO_FILIAL(4, f), "FILIAL CENTRO");
    EXPECT_EQ(BUSCAR_RAZAO_FILIAL(4, semFilial), RAZAO_NAO);
    EXPECT_EQ(BUSCAR_RAZAO_FILIAL(4, semKind), RAZAO_NAO);
    EXPECT_EQ(BUSCAR_RAZAO_FILIAL(4, 999999), RAZAO_NAO);
    EXPECT_EQ(BUSCAR_RAZAO_FILIAL(19, igreja), "IGREJA DO BAIRRO");
    EXPECT_EQ(BUSCAR_RAZAO_FILIAL(7, socio), "SOCIO UM");
    EXPECT_EQ(BUSCAR_RAZAO_FILIAL(26, 1), RAZAO_NAO);
    EXPECT_EQ(BUSCAR_RAZAO_FILIAL(99, 1), RAZAO_NAO);
}

TEST_P(Razao, ClientStatusAndNameUnchangedCheck) {
    const qint32 vivo = linha("SIS_RS_CLIENTE", 1, 1, "CLIENTE VIVO");
    sql("UPDATE SIS_RS_CLIENTE SET SPS = 824 WHERE CRS = ?", {vivo});
    const qint32 morto = linha("SIS_RS_CLIENTE", 1, 1, "CLIENTE MORTO", {}, "X");
    sql("UPDATE SIS_RS_CLIENTE SET SPS = 832 WHERE CRS = ?", {morto});
    const qint32 semSps = linha("SIS_RS_CLIENTE", 1, 1, "SEM STATUS");
    EXPECT_EQ(BUSCAR_SPS_CLIENTE(vivo), 824);
    EXPECT_EQ(BUSCAR_SPS_CLIENTE(morto), 0);
    EXPECT_EQ(BUSCAR_SPS_CLIENTE(semSps), 0);

    const qint32 arm = linha("SIS_RS_ARMAZEM", 16, 1, "DEPOSITO CENTRAL");
    const qint32 ps = linha("SIS_RS_PSSERVICO", 26, 1, "PRESTADORA X");
    struct Caso {
        const char *tipo;
        QString nome;
        qint32 crs;
        QString esperado;
    };
    const Caso casos[] = {
        {"CLIENTE", "CLIENTE VIVO", vivo, u"NÃO"_s},
        {"CLIENTE", "OUTRO NOME", vivo, "SIM"},
        {"CLIENTE", "CLIENTE MORTO", morto, u"NÃO"_s},  // deleted rows still compared
        {"CLIENTE", "CLIENTE VIVO", 999999, "SIM"},
        // Words the check does not map answer as if the name had changed.
        {"ARMAZEM", "DEPOSITO CENTRAL", arm, "SIM"},
        {"ARMAZEM", "DEPOSITO NOVO", arm, "SIM"},
        {"PSSERVICO", "PRESTADORA X", ps, "SIM"},
        {"cliente", "CLIENTE VIVO", vivo, "SIM"},  // kind words compared exactly
        {"IGREJA", "QUALQUER", 1, "SIM"},
    };
    for (const auto &c : casos) EXPECT_EQ(CONFERIR_RAZAO_CRS(c.tipo, c.nome, c.crs), c.esperado) << c.tipo;
}

KORV_NOS_DOIS_MOTORES(Razao);

}  // namespace
