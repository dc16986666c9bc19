// The notary office register: what its saves write into a notary office's row and
// what they leave as another program stored it, on both engines.
#include "registers/common/membro_juridico_teste.h"
#include "registers/cartorio/cartorio.h"
#include "registers/cartorio/ligar.h"

using namespace korv;
using namespace korv::teste;

namespace {

class Cartorio : public JuridicaTeste {
protected:
    void ligar() override { ligarCartorio(); }
    void fecharTelas() override { fecharMembroJuridico<perfilCartorio>(); }
    using JuridicaTeste::texto;
};

// A new notary office, never a head office nor a branch, gets no head-office key.
TEST_P(Cartorio, InclusaoSemMatriz) {
    const PerfilCadastro &p = perfilCartorio();
    RegistroEntidade r = registroEmpresa(p, QStringLiteral("CARTORIO SEM MATRIZ"), CNPJ_A);
    ASSERT_EQ(r.gravar(p, p.operacoes.incluir), QString());
    ASSERT_GT(r.crs, 0);
    const QVariant cmz = valor(QStringLiteral("SELECT CMZ FROM %1 WHERE CRS = ?").arg(p.tabela), {r.crs});
    EXPECT_TRUE(cmz.isNull()) << cmz.toString().toStdString();
}

KORV_NOS_DOIS_MOTORES(Cartorio);

}  // namespace
