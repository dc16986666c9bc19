// The supplier's, the company's and the employee's routines: each records,
// when it fails, the location code and the name its own screen gives it,
// as one table over the three members. A routine missing from a member's
// table would record the screen's code 0. And the address block's own
// routines, under each member's code and name.
#include "apoio_teste.h"
#include "fixture_entidade.h"
#include "tela_membro_teste.h"
#include "registers/cliente/ligar.h"
#include "registers/common/cadastro_endereco.h"
#include "registers/common/tela_entidade.h"
#include "registers/empresa/ligar.h"
#include "registers/forestrangeiro/ligar.h"
#include "registers/fornecedor/ligar.h"
#include "registers/funcionario/ligar.h"
#include "ui/registro_telas.h"

#include <QApplication>
#include <QComboBox>

using namespace korv;
using namespace korv::teste;

namespace {

class RotinasDosMembros : public TelaDeMembroTeste {
protected:
    void SetUp() override {
        ligarFornecedor();
        ligarEmpresa();
        ligarFuncionario();
        ligarCliente();
        ligarForEstrangeiro();
        EntidadeTeste::SetUp();
    }
};

struct Rotina {
    const char *rotina, *local, *nome;
};
struct Membro {
    const char *classe;
    std::vector<Rotina> rotinas;
};

const Membro MEMBROS[] = {
    {"SIS_FRMCADASTRO_FORNECEDOR",
     {{"MOSTRAR_CEP", "S-0093-00045", "MOSTRAR_CEP"},
      {"MOSTRAR_CEP_EE", "S-0093-00086", "MOSTRAR_CEP_EE"},
      {"MOSTRAR_CEP_EF", "S-0093-00087", "MOSTRAR_CEP_EF"},
      {"AJUSTAR_GRIDFONE", "S-0093-00077", "AJUSTAR_GRIDFONE"},
      {"AJUSTAR_GRIDCOM", "S-0093-00079", "AJUSTAR_GRIDCOM"},
      {"AJUSTAR_GRIDCONTATO", "S-0093-00082", "AJUSTAR_GRIDCONTATO"},
      {"CARREGAR_GRIDCONTATO", "S-0093-00083", "CARREGA_GRIDCONTATO"},
      {"BTCONTATO_Click", "S-0093-00008", "BTCONTATO_Click "},
      {"MSKFONE_PESQUISA_KeyPress", "S-0093-00088", "MSKFONE_PESQUISA_KeyPress"},
      {"TXTPESQUISA_Change", "S-0093-00071", "TXTPESQUISA_Change"},
      {"OPTQQPARTE_Click", "S-0093-00053", "OPTQQPARTE_Click"},
      {"LBLLIMPARPESQUISA_Click", "S-0093-00055", "LBLLIMPARPESQUISA_Click"},
      {"CMBOPCAO_KeyPress", "S-0093-00036", "CMBOPCAO_KeyPress"},
      {"CMBSEL_KeyPress", "S-0093-00011", "CMBSEL_KeyPress"},
      {"CMBCLASSE_KeyPress", "S-0093-00023", "CmbClasse_Click"},
      {"CMBINDICADORIE_KeyPress", "S-0093-00035", "CMBINDICADORIE_KeyPress"},
      {"BTCEP_Click", "S-0093-00005", "BTCEP_Click"},
      {"CMBCOMPLEMENTO_KeyPress", "S-0093-00029", "CMBCOMPLEMENTO_KeyPress"},
      {"TXTNOMECLIENTE_KeyPress", "S-0093-00070", "TXTNOMECLIENTE_KeyPress"},
      {"TXTEMAIL_KeyPress", "S-0093-00056", "TXTEMAIL_KeyPress"},
      {"CMBCIDADE_CST_Click", "S19030", "CMBCIDADE_CST_Click"}}},
    {"SIS_FRMCADASTRO_EMPRESA",
     {{"MOSTRAR_DADOS", "S-0110-00012", "MOSTRAR_DADOS"},
      {"MOSTRAR_CEP", "S-0110-00002", "MOSTRAR_CEP"},
      {"MSKCEP_KeyPress", "S-0110-00042", "MSKCEP_KeyPress"},
      {"MSKCEP_ENTREGA_KeyPress", "S-0110-00040", "MSKCEP_ENTREGA_KeyPress"},
      {"BTCEP_Click", "S-0110-00007", "BTCEP_Click"},
      {"CHKEND_ENTREGAIGUAL_Click", "S-0110-00018", "CHKEND_ENTREGAIGUAL_Click"},
      {"CHKEND_FATIGUAL_Click", "S-0110-00019", "CHKEND_FATIGUAL_Click"},
      {"BTPESQUISAR_Click", "S-0110-00013", "BTPESQUISAR_Click"},
      {"GRIDDADOS_Click", "S-0110-00039", "GRIDDADOS_Click"},
      {"CMBSELPESQUISA_Click", "S-0110-00034", "CMBSELPESQUISA_Click"},
      {"CMBPESQUISA_Click", "S-0110-00031", "CMBPESQUISA_Click"},
      {"TXTPESQUISA_KeyPress", "S-0110-00049", "TXTPESQUISA_KeyPress"},
      {"MSKCPF_PESQUISA_KeyPress", "S-0110-00070", "MSKCPF_PESQUISA_KeyPress"},
      {"BTCOMUNICAÇÃO_Click", "S-0110-00010", "BTCOMUNICAÇÃO_Click"},
      {"BTCONTATO_Click", "S-0110-00011", "BTCONTATO_Click "},
      {"BTTELEFONE_Click", "S-0110-00017", "BTTELEFONE_Click"},
      {"CARREGAR_GRIDCOM", "S-0110-00058", "CARREGAR_GRIDCOM"},
      {"CARREGAR_GRIDCONTATO", "S-0110-00060", "CARREGA_GRIDCONTATO"},
      {"CARREGAR_GRIDFONE", "S-0110-00062", "CARREGAR_GRIDFONE"},
      {"AJUSTAR_GRIDFONE", "S-0110-00061", "AJUSTAR_GRIDFONE"}}},
    {"SIS_FRMCADASTRO_FUNCIONARIO",
     {{"MSKCEP_KeyPress", "S-0094-00040", "MSKCEP_KeyPress"},
      {"BTCEP_Click", "S-0094-00029", "BTCEP_Click"},
      {"CMBBANCO_Click", "S-0094-00020", "CMBBANCO_Click"},
      {"CMBPROFISSAO_Click", "S-0094-00023", "CMBPROFISSAO_Click"},
      {"TXTPESQUISA_KeyPress", "S-0094-00063", "TXTPESQUISA_KeyPress"},
      {"MSKFONE_PESQUISA_KeyPress", "S-0094-00064", "MSKFONE_PESQUISA_KeyPress"},
      {"MSKCEP_PESQUISA_KeyPress", "S-0094-00067", "MSKCEP_PESQUISA_KeyPress"},
      {"TXTNOMECLIENTE_KeyPress", "S-0094-00061", "TXTNOMECLIENTE_KeyPress"},
      {"TXTCPROF_KeyPress", "S-0094-00053", "TXTCPROF_KeyPress "},
      {"BTCOMUNICAÇÃO_Click", "S-0094-00002", "BTCOMUNICAÇÃO_Click"},
      {"BTCONTATO_Click", "S-0094-00003", "BTCONTATO_Click "},
      {"BTTELEFONE_Click", "S-0094-00004", "BTTELEFONE_Click"},
      {"CARREGAR_GRIDCONTATO", "S-0094-00013", "CARREGA_GRIDCONTATO"},
      {"CARREGAR_GRIDFONE", "S-0094-00015", "CARREGAR_GRIDFONE"},
      {"AJUSTAR_GRIDCOM", "S-0094-00016", "AJUSTAR_GRIDCOM"},
      {"CARREGAR_GRIDCOM", "S-0094-00017", "CARREGAR_GRIDCOM"}}},
};

// A failure inside each routine, run by itself, goes to the error report
// under the routine's own location and recorded name.
TEST_P(RotinasDosMembros, FalhaRegistraOLocalEONomeDaRotina) {
    for (const Membro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        for (const Rotina &r : m.rotinas) {
            SCOPED_TRACE(r.rotina);
            LOCAL_ERRO.clear();
            ROTINA_ERRO.clear();
            EXPECT_THROW(t.rotina(r.rotina, [] { throw std::runtime_error("falha"); }), ProgramaEncerrado);
            EXPECT_EQ(LOCAL_ERRO, QString::fromUtf8(r.local));
            EXPECT_EQ(ROTINA_ERRO, QString::fromUtf8(r.nome));
        }
    }
}

// The address block's own routines, picked by the user, run under the
// location code and the name each member's screen gives them: the
// complement kind of the delivery and billing addresses of the client, the
// supplier and the company, and the country of the foreign supplier's typed
// address. (No other member has an extra address or a country box.)
TEST_P(RotinasDosMembros, RotinasDoBlocoDeEndereco) {
    const struct {
        const char *classe;
        int endereco;  // 0 the main address, 1 the delivery's, 2 the billing's
        const char *caixa, *local, *nome;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", 1, "CMBCOMPLEMENTO", "S-0092-00105", "CMBCOMPLEMENTO_EE_Click"},
        {"SIS_FRMCADASTRO_CLIENTE", 2, "CMBCOMPLEMENTO", "S-0092-00106", "CMBCOMPLEMENTO_EF_Click"},
        {"SIS_FRMCADASTRO_FORNECEDOR", 1, "CMBCOMPLEMENTO", "S-0093-00025", "CMBCOMPLEMENTO_EE_Click"},
        {"SIS_FRMCADASTRO_FORNECEDOR", 2, "CMBCOMPLEMENTO", "S-0093-00027", "CMBCOMPLEMENTO_EF_Click"},
        {"SIS_FRMCADASTRO_EMPRESA", 1, "CMBCOMPLEMENTO", "S-0110-00025", "CMBCOMPLEMENTO_EE_Click"},
        {"SIS_FRMCADASTRO_EMPRESA", 2, "CMBCOMPLEMENTO", "S-0110-00026", "CMBCOMPLEMENTO_EF_Click"},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", 0, "CMBPAIS", "S-0553-00066", "CMBPAIS_Click "},
    };
    sql("INSERT INTO ZTR_PAIS (cPAIS, PAIS, SIT_REG) VALUES (9058, 'PAIS ALFA', 'E')");
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.classe) + " " + c.nome);
        TelaEntidade &t = abrir(c.classe);
        ASSERT_TRUE(operacao(t, t.perfil().operacoes.incluir));
        BlocoEndereco *b = c.endereco == 0 ? t.endPrincipal : c.endereco == 1 ? t.endEntrega : t.endFatura;
        ASSERT_TRUE(b);
        QComboBox *caixa = qstrcmp(c.caixa, "CMBPAIS") == 0 ? b->CMBPAIS : b->CMBCOMPLEMENTO;
        ASSERT_TRUE(caixa);
        if (caixa->count() == 0) caixa->addItem(QStringLiteral("PAIS ALFA"));
        QStringList vistos;
        const auto tratar = b->tratar;
        b->tratar = [&](const char *local, const char *nome, std::function<void()> f) {
            vistos << QString::fromUtf8(local) + QLatin1Char('|') + QString::fromUtf8(nome);
            tratar(local, nome, std::move(f));
        };
        caixa->setCurrentIndex(caixa->count() - 1);
        emit caixa->activated(caixa->count() - 1);
        b->tratar = tratar;
        EXPECT_EQ(vistos, QStringList{QString::fromUtf8(c.local) + QLatin1Char('|') + QString::fromUtf8(c.nome)});
    }
}

// No data is read or written: one engine is enough.
INSTANTIATE_TEST_SUITE_P(Motores, RotinasDosMembros, ::testing::Values(korv::Motor::SQLite), korv::teste::nomeMotor);

}  // namespace
