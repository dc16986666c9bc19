// Two steps of the include, one table over the members each: Enter on a
// postal code (the id and the kind from the one row found first, the import
// from the national database where the member imports), and the register
// kind "FILIAL" (whether it opens the head office and branch selector).
#include "apoio_teste.h"
#include "cep_nacional_teste.h"
#include "fixture_entidade.h"
#include "ligar_membros_teste.h"
#include "tela_membro_teste.h"
#include "registers/common/cadastro_endereco.h"
#include "registers/common/filial_seletor.h"
#include "registers/common/tela_entidade.h"

using namespace korv;
using namespace korv::teste;

namespace {

// The members in the family's order, one row of each table for each.
const auto &MEMBROS = MEMBROS_DA_FAMILIA;

class CepEFilialDosMembros : public TelaDeMembroTeste {
protected:
    void SetUp() override {
        ligarMembrosDaFamilia();
        EntidadeTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        semearCatalogoNoServidor();
        semearReferencias();
    }
    // The member's screen under its include.
    TelaEntidade &incluir(const char *classe) {
        TelaEntidade &t = abrir(classe);
        EXPECT_TRUE(operacao(t, t.perfil().operacoes.incluir)) << classe;
        return t;
    }
};

// Enter on a postal code in the main address: 'i' the member imports a code
// the table lacks from the national database and opens the city's pick list
// for a city-wide code, 't' it looks in the table alone and reports the code
// missing; either way the id and the kind come from the one row found first.
// Null: the member's address is typed, with no postal-code lookup.
TEST_P(CepEFilialDosMembros, EnterNoCepDoEnderecoPrincipal) {
    const struct {
        const char *classe, *cep;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", "i"},       {"SIS_FRMCADASTRO_FORNECEDOR", "i"},
        {"SIS_FRMCADASTRO_EMPRESA", "i"},       {"SIS_FRMCADASTRO_FUNCIONARIO", "i"},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", nullptr}, {"SIS_FRMCADASTRO_ORGAOPUBLICO", "i"},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", "i"},  {"SIS_FRMCADASTRO_FUNDACAO", "i"},
        {"SIS_FRMCADASTRO_CARTORIO", "i"},      {"SIS_FRMCADASTRO_ONG", "i"},
        {"SIS_FRMCADASTRO_PSPUBLICO", "i"},     {"SIS_FRMCADASTRO_SINDICATO", "i"},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", "i"}, {"SIS_FRMCADASTRO_SEGURADORA", "i"},
        {"SIS_FRMCADASTRO_BANCO", "i"},         {"SIS_FRMCADASTRO_ADMINISTRADORA", "i"},
        // The carrier reads the id alone and takes the kind from the row its
        // display of the code reads; it imports nothing.
        {"SIS_FRMCADASTRO_TRANSPORTADORA", "t"}, {"SIS_FRMCADASTRO_CONVIDADO", "i"},
        // The partner-shareholder reads once and imports nothing.
        {"SIS_FRMCADASTRO_SOCIO", "t"},         {"SIS_FRMCADASTRO_RAZAOAUTO", "i"},
        {"SIS_FRMCADASTRO_CONDOMINIO", "i"},    {"SIS_FRMCADASTRO_CONTADOR", "i"},
        {"SIS_FRMCADASTRO_ARMAZEM", "i"},       {"SIS_FRMCADASTRO_PSSERVICO", "i"},
        {"SIS_FRMCADASTRO_RENDA_GANHO", "i"},   {"SIS_FRMCADASTRO_FORDIADIA", "i"},
    };
    ASSERT_EQ(std::size(casos), std::size(MEMBROS));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = incluir(c.classe);
        EXPECT_EQ(c.cep == nullptr, t.perfil().enderecoDigitado);
        if (!c.cep) continue;
        t.TABGERAL->setTab(1);
        conferirCepBaseNacional(t, *dlg, *c.cep == 'i', c.classe);
        t.descarregar();
        descarregarPendentes();
    }
}

// The register kind "FILIAL" picked under the include: 's' it opens the head
// office and branch selector, '-' the kind is offered and opens none, 't'
// the member's list holds types of its own, and a type of that name opens
// none either. Null: the member's kind list offers no "FILIAL" (its species,
// or a kind of its own).
TEST_P(CepEFilialDosMembros, KindFilialAbreOSeletor) {
    const struct {
        const char *classe, *filial;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", "s"},
        // The supplier's Part leaves the head office's choice open: the
        // family's selector stays.
        {"SIS_FRMCADASTRO_FORNECEDOR", "s"},
        // The company hangs every branch on its one head office.
        {"SIS_FRMCADASTRO_EMPRESA", "-"},       {"SIS_FRMCADASTRO_FUNCIONARIO", nullptr},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", "-"}, {"SIS_FRMCADASTRO_ORGAOPUBLICO", nullptr},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", nullptr}, {"SIS_FRMCADASTRO_FUNDACAO", nullptr},
        {"SIS_FRMCADASTRO_CARTORIO", nullptr},  {"SIS_FRMCADASTRO_ONG", nullptr},
        {"SIS_FRMCADASTRO_PSPUBLICO", nullptr}, {"SIS_FRMCADASTRO_SINDICATO", nullptr},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", nullptr}, {"SIS_FRMCADASTRO_SEGURADORA", nullptr},
        // The bank, the administrator, the carrier, the authorised entity and
        // the condominium are none of the selector's callers.
        {"SIS_FRMCADASTRO_BANCO", "t"},         {"SIS_FRMCADASTRO_ADMINISTRADORA", "t"},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", "t"}, {"SIS_FRMCADASTRO_CONVIDADO", nullptr},
        {"SIS_FRMCADASTRO_SOCIO", nullptr},     {"SIS_FRMCADASTRO_RAZAOAUTO", "t"},
        {"SIS_FRMCADASTRO_CONDOMINIO", "t"},    {"SIS_FRMCADASTRO_CONTADOR", nullptr},
        {"SIS_FRMCADASTRO_ARMAZEM", "-"},       {"SIS_FRMCADASTRO_PSSERVICO", "-"},
        {"SIS_FRMCADASTRO_RENDA_GANHO", nullptr}, {"SIS_FRMCADASTRO_FORDIADIA", nullptr},
    };
    ASSERT_EQ(std::size(casos), std::size(MEMBROS));
    int aberturas = 0;
    QString tipoRecebido;
    aoAbrir<SIS_SUBFRMFILIAL>(*dlg, "SIS_SUBFRMFILIAL", [&](SIS_SUBFRMFILIAL &s) {
        ++aberturas;
        tipoRecebido = s.LBLIDtRS;
        s.BtCancela_Click();
    });
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = incluir(c.classe);
        const bool oferece = t.CMBCADASTRO->findText(QStringLiteral("FILIAL")) >= 0;
        EXPECT_EQ(oferece, c.filial != nullptr && *c.filial != 't');
        if (!c.filial) continue;
        // A type of that name in the member's own list of types.
        if (!oferece) t.CMBCADASTRO->addItem(QStringLiteral("FILIAL"));
        aberturas = 0;
        tipoRecebido.clear();
        escolher(t.CMBCADASTRO, QStringLiteral("FILIAL"));
        descarregarPendentes();
        EXPECT_EQ(aberturas, *c.filial == 's' ? 1 : 0);
        // The selector is handed the register's own entity type: the
        // client's "1", the supplier's "4".
        if (*c.filial == 's')
            EXPECT_EQ(tipoRecebido, QString::fromLatin1(c.classe) == QLatin1String("SIS_FRMCADASTRO_CLIENTE") ? "1" : "4");
        t.descarregar();
        descarregarPendentes();
    }
}

// The branch's mode word "INCLUIR_FILIAL" that the kind "FILIAL" sets is
// copied into LBLNIVELATUAL and MODO_TELA_SALVO, where the member's Part
// copies it (the supplier, the company, the foreign supplier, the
// warehouse); the others leave LBLNIVELATUAL as it was. Only the members
// whose list offers "FILIAL".
TEST_P(CepEFilialDosMembros, FilialCopiaOModoNoNivel) {
    const struct {
        const char *classe;
        bool nivel;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", false},       {"SIS_FRMCADASTRO_FORNECEDOR", true},
        {"SIS_FRMCADASTRO_EMPRESA", true},        {"SIS_FRMCADASTRO_FORESTRANGEIRO", true},
        {"SIS_FRMCADASTRO_ARMAZEM", true},        {"SIS_FRMCADASTRO_PSSERVICO", false},
    };
    aoAbrir<SIS_SUBFRMFILIAL>(*dlg, "SIS_SUBFRMFILIAL", [&](SIS_SUBFRMFILIAL &s) { s.BtCancela_Click(); });
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = incluir(c.classe);
        ASSERT_GE(t.CMBCADASTRO->findText(QStringLiteral("FILIAL")), 0);
        t.LBLNIVELATUAL = QStringLiteral("ANTES");
        escolher(t.CMBCADASTRO, QStringLiteral("FILIAL"));
        descarregarPendentes();
        if (c.nivel) EXPECT_EQ(t.LBLPROCESSO, "INCLUIR_FILIAL");
        EXPECT_EQ(t.LBLNIVELATUAL, c.nivel ? u"INCLUIR_FILIAL"_s : u"ANTES"_s);
        if (c.nivel) EXPECT_EQ(MODO_TELA_SALVO, "INCLUIR_FILIAL");
        t.descarregar();
        descarregarPendentes();
    }
}

// A stored record with no complement kind (the supervisor's employee row
// the installation writes has none) altered, and Enter on a postal code with
// no complement of its own: the kind box reads "S/COMPLEMENTO", and the save
// reads that kind too, not the none the record held, which it would refuse
// at every press while the box shows a kind.
TEST_P(CepEFilialDosMembros, CepSemComplementoEmRegistroSemTipo) {
    for (const char *classe : MEMBROS) {
        SCOPED_TRACE(classe);
        TelaEntidade &t = abrir(classe);
        TELA_ORIGEM = t.LBLFORMULARIO;
        const PerfilCadastro &p = t.perfil();
        if (p.enderecoDigitado) continue;
        RegistroEntidade r = registroEmpresa(p, QStringLiteral("SEM TIPO DE COMPLEMENTO"), CNPJ_A);
        if (p.semDocumentos())
            for (const char *c : {"CLASSE", "CNPJ", "IE", "indIEDest"}) r.colunas.remove(QString::fromLatin1(c));
        r.principal.cce.clear();
        ASSERT_TRUE(r.gravar(p, p.operacoes.incluir).isEmpty());
        ASSERT_TRUE(valor(QStringLiteral("SELECT CCE FROM %1 WHERE CRS = ?").arg(p.tabela), {r.crs}).isNull());
        ASSERT_TRUE(operacao(t, p.operacoes.reparar));
        t.LBLPROCESSO = QStringLiteral("SEL");
        t.LBLCRS = QString::number(r.crs);
        t.INICIAR_TELA();
        if (!t.BTALTERAR->isVisible()) continue;
        t.BTALTERAR->click();
        ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
        BlocoEndereco *e = t.endPrincipal;
        ASSERT_TRUE(e->LBLCCE.isEmpty());
        t.TABGERAL->setTab(1);
        cep(e, QStringLiteral("01001-000"));
        ASSERT_EQ(e->LBLIDcep, "9003");
        EXPECT_EQ(e->CMBCOMPLEMENTO->currentText(), "S/COMPLEMENTO");
        EXPECT_EQ(e->LBLCCE, "1");
        EXPECT_EQ(t.paraRegistro().principal.cce, "1");
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(p.tabela), {r.crs});
    }
}

KORV_NOS_DOIS_MOTORES(CepEFilialDosMembros);

}  // namespace
