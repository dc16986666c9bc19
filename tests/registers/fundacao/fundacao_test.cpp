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

// An alteration leaves the branch name and the head-office key another
// program stored: the screen writes neither.
TEST_P(Fundacao, AlteracaoMantemNomeDeFilialEMatriz) {
    TelaJuridica &t = abrirMembroJuridico<perfilFundacao>();
    const PerfilCadastro &p = t.perfil();
    const qint64 ideRS = valor(QStringLiteral("SELECT MIN(IDeRS) FROM %1").arg(p.tabelaEspecie)).toLongLong();
    sql(QStringLiteral("INSERT INTO %1 (IDtRS, IDcRS, IDeRS, RAZAO_SOCIAL, FANTASIA, NOME_FILIAL, CMZ, CNPJ, IDcep, "
                       "NUMERO, CCE, IE, TELEFONE, FAX, SIT_REG) VALUES (?, 1, ?, 'ANTIGA', 'ANTIGA', 'FILIAL X', 5, ?, "
                       "9001, '10', 1, 'ISENTO', '____-____', '____-____', 'E')")
            .arg(p.tabela),
        {p.idtRS, ideRS, CNPJ_B});
    const qint64 crs = valor(QStringLiteral("SELECT MAX(CRS) FROM %1").arg(p.tabela)).toLongLong();
    mostrar(t, texto(membroFundacao(), p.operacoes.reparar), QStringLiteral("ANTIGA"));
    t.BTALTERAR->click();
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    t.TXTNOMECLIENTE->setText(QStringLiteral("NOVA"));
    dlg->limpar();
    t.BtSalvar->click();
    ASSERT_EQ(coluna(t, "RAZAO_SOCIAL", crs).toString(), "NOVA") << dlg->textos().join(u'|').toStdString();
    EXPECT_EQ(coluna(t, "NOME_FILIAL", crs).toString(), "FILIAL X");
    EXPECT_EQ(coluna(t, "CMZ", crs).toInt(), 5);
}

KORV_NOS_DOIS_MOTORES(Fundacao);

}  // namespace
