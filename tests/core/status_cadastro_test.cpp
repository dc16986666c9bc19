/*
 * Checks the status strings of client and supplier registrations, then the decision whether a
 * purchase process may go on for a given supplier. The string tests call the lookups directly, as
 * pure functions of the code, and need no database. The purchase tests build a supplier row, and
 * usually its purchase row, in the test database, pass the new key and a process number to the
 * check, and compare both its result and the text left in the recording dialog `dlg`. That dialog
 * keeps what earlier calls showed, so it has to be cleared before its whole list of texts is
 * compared.
 */
#include "core/status_cadastro.h"
#include "support/banco_teste.h"

using namespace korv;
using korv::teste::BancoTeste;

namespace {

// Each result is eight stage letters followed directly by the status text, so 832 reads as
// AEEEEEEE plus EXCLUIDO. The two spaces in the text of 820 are part of the expected value. A code
// of the other register, or 0, gives eight E letters and no text.
TEST(StatusCadastro, ClientStrings) {
    struct Caso {
        qint16 sps;
        QString esperado;
    };
    const Caso casos[] = {
        {820, "ALEEEEEECADASTRO  NOVO"},
        {822, u"LEEEEEEERESTRIÇÃO FISCAL"_s},
        {824, "AAAAAAAACADASTRO ATIVO"},
        {825, "AAAAAAEECADASTRO ATIVO"},
        {826, "AAAAAAAACADASTRO ATIVO"},
        {829, "AAAAAAAESEM ATIVIDADE"},
        {832, "AEEEEEEEEXCLUIDO"},
        {840, "EEEEEEEE"},  // a supplier code
        {0, "EEEEEEEE"},
    };
    for (const auto &c : casos) EXPECT_EQ(BUSCAR_STATUS_CADASTRO_CLIENTE(c.sps), c.esperado) << c.sps;
    // The register shows characters 9 to 48.
    EXPECT_EQ(BUSCAR_STATUS_CADASTRO_CLIENTE(823).mid(8, 40), "CADASTRO FINANCEIRO");
}

// Supplier strings carry six letters where client strings carry eight, so the text starts at the
// seventh character: 841 is AEEEEE plus EXCLUIDO. The client code 824 falls through to six E
// letters.
TEST(StatusCadastro, SupplierStrings) {
    struct Caso {
        qint16 sps;
        QString esperado;
    };
    const Caso casos[] = {
        {833, "AALEEECADASTRO FISCAL"},       {835, "AAAALECADASTRO COMPRA"},
        {836, u"LEEEEERESTRIÇÃO FINANCEIRO"_s}, {837, "LEEEEERESTRICAO CPRA"},
        {840, "AAAAAACADASTRO ATIVO"},        {841, "AEEEEEEXCLUIDO"},
        {842, "AEEEEEDESATIVADO"},            {843, "AEEEEEEXCLUIDO"},
        {824, "EEEEEE"},
    };
    for (const auto &c : casos) EXPECT_EQ(BUSCAR_STATUS_CADASTRO_FORNECEDOR(c.sps), c.esperado) << c.sps;
}

class CompraFornecedor : public BancoTeste {
protected:
    // Returns the key of a new supplier. `sps` is a QVariant so that a case can store NULL, and
    // `sit` marks the supplier row alone: the purchase row is written as 'E' whatever it says.
    qint32 fornecedor(const QVariant &sps, bool comCompra = true, const char *sit = "E") {
        sql("INSERT INTO SIS_RS_FORNECEDOR (RAZAO_SOCIAL, IDtRS, SPS, SIT_REG) VALUES ('F', 4, ?, ?)",
            {sps, QString::fromLatin1(sit)});
        // Read before the purchase row goes in, because after that insert the last id would belong
        // to the other table.
        const qint32 crs = qint32(db().ultimoId());
        if (comCompra) sql("INSERT INTO SIS_RS_FORNECEDOR_CPRA (CRS, SIT_REG) VALUES (?, 'E')", {crs});
        return crs;
    }
};

// The same status can pass one process and stop another: 835 passes 1332 but is refused by 1025
// and 1333. Processes 1333 and 1334 mirror each other, with 837 refused by the first and let
// through by the second, and 840 the other way round.
TEST_P(CompraFornecedor, RulesByProcess) {
    const QString verifique = "POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> ";
    struct Caso {
        QVariant sps;
        qint32 pse;
        bool esperado;
        QString mensagem;
    };
    const Caso casos[] = {
        {840, 1330, false, u"ESTE FORNECEDOR JA POSSUI CADASTRO DE COMPRA,POR FAVOR UTILIZE A OPÇÃO MANUTENÇÃO "_s},
        {835, 1332, true, ""},
        {840, 1332, true, ""},
        {833, 1332, false, verifique + "CADASTRO FISCAL<- INFORME AO SUPERVISOR"},
        {835, 1025, false,
         verifique + u"CADASTRO COMPRA<- INFORME AO SUPERVISOR-FORNECEDOR NÃO ESTA HABILITADO A FORNECER COTAÇÃO."_s},
        {840, 1333, true, ""},
        {837, 1333, false,
         u"ESTE FORNECEDOR NÃO PODE SER NOTIFICADO ,POIS O MESMO JA ESTA NOTIFICADO,POR FAVOR VERIFIQUE O STATUS DO "
         "PROCESSO "_s},
        {835, 1333, false, verifique + "CADASTRO COMPRAE INFORME AO SUPERVISOR"},
        {837, 1334, true, ""},
        {840, 1334, false,
         u"ESTE FORNECEDOR NÃO PODE SER DESNOTIFICADO ,POIS O MESMO NÃO ESTA NOTIFICADO,POR FAVOR VERIFIQUE O STATUS "
         "DO PROCESSO "_s},
        {836, 152, false, verifique + u"RESTRIÇÃO FINANCEIRO<- INFORME AO SUPERVISOR"_s},
        {999, 152, false, verifique + "<- INFORME AO SUPERVISOR"},  // no status text: nothing between the arrows
        {833, 1331, true, ""},
        {QVariant(QMetaType::fromType<int>()), 1025, true, ""},  // an empty code matches no rule
    };
    for (const auto &c : casos) {
        dlg->limpar();
        const qint32 crs = fornecedor(c.sps);
        EXPECT_EQ(VERIFICAR_STATUS_FORNECEDOR_COMPRA(crs, c.pse), c.esperado) << c.pse << " " << c.sps.toInt();
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(dlg->textos().isEmpty());
        } else {
            // The whole list is compared, so a second message after the right one fails too. Being
            // an ASSERT, it ends the test at the first wrong text.
            ASSERT_EQ(dlg->textos(), QStringList{c.mensagem});
        }
    }
    // Information boxes carry their icon and title; the others are plain.
    dlg->limpar();
    // From here on only the latest box is read through `ultima()`, so the second call needs no
    // clearing first.
    VERIFICAR_STATUS_FORNECEDOR_COMPRA(fornecedor(840), 1330);
    EXPECT_EQ(dlg->ultima()->icone, Icone::Informacao);
    EXPECT_EQ(dlg->ultima()->titulo, u"Atenção !"_s);
    VERIFICAR_STATUS_FORNECEDOR_COMPRA(fornecedor(833), 152);
    EXPECT_EQ(dlg->ultima()->icone, Icone::Nenhum);
    EXPECT_TRUE(dlg->ultima()->titulo.isEmpty());
}

// The two suppliers differ in what is absent: the first has no purchase row, the second has one
// but is itself marked 'X'. Both must pass silently.
TEST_P(CompraFornecedor, WithoutPurchaseRecordOrLiveSupplierItGoesOn) {
    EXPECT_TRUE(VERIFICAR_STATUS_FORNECEDOR_COMPRA(fornecedor(833, false), 1330));
    EXPECT_TRUE(VERIFICAR_STATUS_FORNECEDOR_COMPRA(fornecedor(833, true, "X"), 1330));
    EXPECT_TRUE(dlg->textos().isEmpty());
}

KORV_NOS_DOIS_MOTORES(CompraFornecedor);

}  // namespace
