// The CNPJ boxes of every member of the register family, as one table over
// the members: each takes the letters of an alphanumeric CNPJ as capitals, a
// record stored with one passes the checks, and the search by CNPJ finds it.
#include "apoio_teste.h"
#include "fixture_entidade.h"
#include "ligar_membros_teste.h"
#include "tela_membro_teste.h"
#include "core/catalogo.h"
#include "platform/maskedit.h"
#include "registers/common/cadastro_endereco.h"
#include "registers/common/cadastro_pesquisa.h"
#include "registers/common/tela_entidade.h"

#include <QStackedWidget>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// A member and its CNPJ boxes, as its own pages lay them out for a company:
// 'M' the record's, 'E' and 'F' the delivery and billing (or pickup)
// addresses', 'P' the search's by CNPJ; none for a member that keeps no
// company's document.
struct CnpjDoMembro {
    const char *classe;
    const char *caixas;
};

const CnpjDoMembro MEMBROS[] = {
    {"SIS_FRMCADASTRO_CLIENTE", "MEFP"},
    {"SIS_FRMCADASTRO_FORNECEDOR", "MEFP"},
    {"SIS_FRMCADASTRO_EMPRESA", "MEFP"},
    {"SIS_FRMCADASTRO_FUNCIONARIO", ""},
    {"SIS_FRMCADASTRO_FORESTRANGEIRO", ""},
    {"SIS_FRMCADASTRO_ORGAOPUBLICO", "MP"},
    {"SIS_FRMCADASTRO_IGREJA_GERAL", "MP"},
    {"SIS_FRMCADASTRO_FUNDACAO", "MP"},
    {"SIS_FRMCADASTRO_CARTORIO", "MP"},
    {"SIS_FRMCADASTRO_ONG", "MP"},
    {"SIS_FRMCADASTRO_PSPUBLICO", "MP"},
    {"SIS_FRMCADASTRO_SINDICATO", "MP"},
    {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", "MP"},
    {"SIS_FRMCADASTRO_SEGURADORA", "MP"},
    {"SIS_FRMCADASTRO_BANCO", "MP"},
    {"SIS_FRMCADASTRO_ADMINISTRADORA", "MP"},
    {"SIS_FRMCADASTRO_TRANSPORTADORA", "MP"},
    {"SIS_FRMCADASTRO_CONVIDADO", ""},
    {"SIS_FRMCADASTRO_SOCIO", "MP"},
    {"SIS_FRMCADASTRO_RAZAOAUTO", "MP"},
    {"SIS_FRMCADASTRO_CONDOMINIO", "MP"},
    {"SIS_FRMCADASTRO_CONTADOR", "MP"},
    {"SIS_FRMCADASTRO_ARMAZEM", "MP"},
    {"SIS_FRMCADASTRO_PSSERVICO", "MP"},
    {"SIS_FRMCADASTRO_RENDA_GANHO", ""},
    {"SIS_FRMCADASTRO_FORDIADIA", ""},
};

const QString ALFANUMERICO = QStringLiteral("12.ABC.345/01DE-35");

class CnpjDosMembros : public TelaDeMembroTeste {
protected:
    void SetUp() override {
        ligarMembrosDaFamilia();
        EntidadeTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        semearCatalogoNoServidor();
        semearReferencias();
    }
    static bool escolher(QComboBox *c, const QString &texto) {
        const int i = c->findText(texto);
        if (i < 0) return false;
        c->setCurrentIndex(i);
        emit c->activated(i);
        return true;
    }
    static void digitar(MaskEdBox *b, QWidget *tela) {
        // Its page in front and open to input, as the mode and the class show it.
        for (QWidget *p = b; p && p != tela; p = p->parentWidget()) {
            p->setEnabled(true);
            if (auto *pilha = qobject_cast<QStackedWidget *>(p->parentWidget())) pilha->setCurrentWidget(p);
        }
        b->setMaskText(b->textoVazio());
        b->setFocus();
        b->setCursorPosition(0);
        QTest::keyClicks(b, QStringLiteral("12abc34501de35"));
    }
};

TEST_P(CnpjDosMembros, LetrasMaiusculasGuardadasEPesquisadas) {
    for (const CnpjDoMembro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        const QString caixas = QString::fromLatin1(m.caixas);
        TelaEntidade &t = abrir(m.classe);
        const PerfilCadastro &p = t.perfil();
        const QString incluir = p.operacoes.textoIncluir.isEmpty()
                                    ? valor("SELECT SEL FROM korvande_doc_pse_processo WHERE PSE = ?", {p.operacoes.incluir}).toString()
                                    : p.operacoes.textoIncluir;
        ASSERT_TRUE(escolher(t.CMBSEL, incluir));
        escolher(t.CMBCLASSE, QStringLiteral("PESSOA JURIDICA"));
        EXPECT_EQ(t.MSKCNPJ->isVisibleTo(&t), caixas.contains(QLatin1Char('M')));
        const std::pair<char, MaskEdBox *> doRegistro[] = {
            {'M', t.MSKCNPJ},
            {'E', t.endEntrega ? t.endEntrega->MSKCNPJ : nullptr},
            {'F', t.endFatura ? t.endFatura->MSKCNPJ : nullptr}};
        for (auto [letra, caixa] : doRegistro) {
            if (!caixas.contains(QLatin1Char(letra))) continue;
            SCOPED_TRACE(letra);
            ASSERT_TRUE(caixa);
            digitar(caixa, &t);
            EXPECT_EQ(caixa->Text(), ALFANUMERICO);
        }
        if (!caixas.contains(QLatin1Char('P'))) continue;
        // Stored through the register's checks, then looked up by the CNPJ typed.
        RegistroEntidade r = registroEmpresa(p, QStringLiteral("LETRAS LTDA"), ALFANUMERICO);
        if (p.inscricao == PoliticaInscricao::IsentoFixo) r.definir(QStringLiteral("indIEDest"), 2);
        ASSERT_TRUE(r.gravar(p, p.operacoes.incluir).isEmpty());
        const QString consultar =
            p.operacoes.textoConsultar.isEmpty()
                ? valor("SELECT SEL FROM korvande_doc_pse_processo WHERE PSE = ?", {p.operacoes.consultar}).toString()
                : p.operacoes.textoConsultar;
        ASSERT_TRUE(escolher(t.CMBSEL, consultar));
        PesquisaCadastro &ps = *t.pesquisa;
        ASSERT_TRUE(escolher(ps.CMBOPCAO, QStringLiteral("OUTROS")));
        ASSERT_TRUE(escolher(ps.CMBSELPESQUISA, QStringLiteral("CNPJ")));
        digitar(ps.MSKCNPJ_PESQUISA, &t);
        EXPECT_EQ(ps.MSKCNPJ_PESQUISA->Text(), ALFANUMERICO);
        t.BTPESQUISAR_Click();
        ASSERT_GE(t.GRIDDADOS->Rows(), 2);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), QString::number(r.crs));
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(p.tabela), {r.crs});
    }
}

KORV_NOS_DOIS_MOTORES(CnpjDosMembros);

}  // namespace
