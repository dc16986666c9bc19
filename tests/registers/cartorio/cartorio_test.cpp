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

// An alteration leaves the branch name and the head-office key another
// program stored: the screen writes neither.
TEST_P(Cartorio, AlteracaoMantemNomeDeFilialEMatriz) {
    TelaJuridica &t = abrirMembroJuridico<perfilCartorio>();
    const PerfilCadastro &p = t.perfil();
    const qint64 ideRS = valor(QStringLiteral("SELECT MIN(IDeRS) FROM %1").arg(p.tabelaEspecie)).toLongLong();
    sql(QStringLiteral("INSERT INTO %1 (IDtRS, IDcRS, IDeRS, RAZAO_SOCIAL, FANTASIA, NOME_FILIAL, CMZ, CNPJ, IDcep, "
                       "NUMERO, CCE, IE, TELEFONE, FAX, SIT_REG) VALUES (?, 1, ?, 'ANTIGA', 'ANTIGA', 'FILIAL X', 5, ?, "
                       "9001, '10', 1, 'ISENTO', '____-____', '____-____', 'E')")
            .arg(p.tabela),
        {p.idtRS, ideRS, CNPJ_B});
    const qint64 crs = valor(QStringLiteral("SELECT MAX(CRS) FROM %1").arg(p.tabela)).toLongLong();
    mostrar(t, texto(membroCartorio(), p.operacoes.reparar), QStringLiteral("ANTIGA"));
    t.BTALTERAR->click();
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    t.TXTNOMECLIENTE->setText(QStringLiteral("NOVA"));
    dlg->limpar();
    t.BtSalvar->click();
    ASSERT_EQ(coluna(t, "RAZAO_SOCIAL", crs).toString(), "NOVA") << dlg->textos().join(u'|').toStdString();
    EXPECT_EQ(coluna(t, "NOME_FILIAL", crs).toString(), "FILIAL X");
    EXPECT_EQ(coluna(t, "CMZ", crs).toInt(), 5);
}

KORV_NOS_DOIS_MOTORES(Cartorio);

}  // namespace
