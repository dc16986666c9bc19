// The foundation register: what its saves write into a foundation's row and
// what they leave as another program stored it, on both engines.
#include "registers/common/membro_juridico_teste.h"
#include "registers/fundacao/fundacao.h"
#include "registers/fundacao/ligar.h"

using namespace korv;
using namespace korv::teste;

namespace {

class Fundacao : public JuridicaTeste {
protected:
    void ligar() override { ligarFundacao(); }
    void fecharTelas() override { fecharMembroJuridico<perfilFundacao>(); }
    using JuridicaTeste::texto;
};

// A new foundation, never a head office nor a branch, gets no head-office key.
TEST_P(Fundacao, InclusaoSemMatriz) {
    const PerfilCadastro &p = perfilFundacao();
    RegistroEntidade r = registroEmpresa(p, QStringLiteral("FUNDACAO SEM MATRIZ"), CNPJ_A);
    ASSERT_EQ(r.gravar(p, p.operacoes.incluir), QString());
    ASSERT_GT(r.crs, 0);
    const QVariant cmz = valor(QStringLiteral("SELECT CMZ FROM %1 WHERE CRS = ?").arg(p.tabela), {r.crs});
    EXPECT_TRUE(cmz.isNull()) << cmz.toString().toStdString();
}

KORV_NOS_DOIS_MOTORES(Fundacao);

}  // namespace
