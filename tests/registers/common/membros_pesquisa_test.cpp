// The search of every member of the register family, as tables over the
// members on both engines: what the criterion "CODIGO" compares, whether the
// list follows the sort chosen and whether that box takes typed keys, how a
// phone saved blank shows in the list, what a click on an empty list's title
// row does, the caption of the place search's city list, the state
// registration's box after another criterion, the postal code typed over
// the one found, and the criterion under an operation whose option text the
// catalogue names otherwise.
#include "apoio_teste.h"
#include "fixture_entidade.h"
#include "tela_membro_teste.h"
#include "ligar_membros_teste.h"
#include "core/catalogo.h"
#include "registers/common/cadastro_pesquisa.h"
#include "registers/common/tela_entidade.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// What each member's search does, as its own screen gives it.
struct PesquisaDoMembro {
    const char *classe;
    // "CODIGO" compares the record's key (false: the key of its postal code).
    bool codigoPelaChave;
    // The list follows "ORDENAR POR" (false: the box is read by no routine).
    bool ordenada;
    // A key typed into "ORDENAR POR" is dropped.
    bool ordemSoDaLista;
    // A phone saved blank shows in the list as stored, "____-____".
    bool foneComMascara;
    // A click on the title row of an empty list takes "CODIGO" as the key.
    bool tituloSeleciona;
    // The caption of the place search's city list.
    const char *rotuloCidade;
    // The state registration's box after "ENDEREÇO_NR" (6 characters; after
    // "CODIGO", 20, where the member has no number criterion): 0 keeps the
    // length the criterion before left, another number its own, -1 the
    // member has no such criterion.
    int limiteIE;
    // What the "CEP" criterion compares: 'E' the code Enter in its box found
    // while the box still shows it, 'V' the code the box shows (looked up
    // at the search), '-' the member has no such criterion.
    char cep;
};

const PesquisaDoMembro MEMBROS[] = {
    {"SIS_FRMCADASTRO_CLIENTE", true, true, false, false, true, "CIDADE.:", 0, 'E'},
    {"SIS_FRMCADASTRO_FORNECEDOR", false, true, false, true, false, "CIDADADE.:", 0, 'V'},
    {"SIS_FRMCADASTRO_EMPRESA", false, true, false, true, true, "CIDADE.:", 0, 'V'},
    {"SIS_FRMCADASTRO_FUNCIONARIO", true, true, false, true, false, "CIDADE.:", -1, 'V'},
    {"SIS_FRMCADASTRO_FORESTRANGEIRO", true, true, false, true, false, "CIDADE.:", -1, '-'},
    {"SIS_FRMCADASTRO_ORGAOPUBLICO", true, true, false, true, false, "CIDADE.:", 0, 'V'},
    {"SIS_FRMCADASTRO_IGREJA_GERAL", true, true, false, true, false, "CIDADE.:", 0, 'V'},
    // The foundation's list statement has no ordering clause.
    {"SIS_FRMCADASTRO_FUNDACAO", true, false, false, true, false, "CIDADE.:", 0, 'V'},
    {"SIS_FRMCADASTRO_CARTORIO", true, true, false, true, false, "CIDADE.:", 0, 'V'},
    {"SIS_FRMCADASTRO_ONG", true, true, false, true, false, "CIDADE.:", 0, 'V'},
    {"SIS_FRMCADASTRO_PSPUBLICO", true, true, false, true, false, "CIDADE.:", 0, 'V'},
    {"SIS_FRMCADASTRO_SINDICATO", false, false, false, true, false, "CIDADE.:", 0, 'E'},
    {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", false, false, false, true, false, "CIDADE.:", 0, 'E'},
    {"SIS_FRMCADASTRO_SEGURADORA", true, true, false, true, false, "CIDADE.:", 0, 'V'},
    {"SIS_FRMCADASTRO_BANCO", true, true, false, true, false, "CIDADE.:", 0, 'V'},
    {"SIS_FRMCADASTRO_ADMINISTRADORA", true, false, true, true, false, "CIDADE.:", 0, 'V'},
    {"SIS_FRMCADASTRO_TRANSPORTADORA", true, false, false, true, false, "CIDADE.:", 0, 'V'},
    {"SIS_FRMCADASTRO_CONVIDADO", false, false, false, true, false, "CIDADE.:", -1, 'V'},
    // The partner's state registration: a length of its own, the Part
    // leaving it open; its list comes in the server's order.
    {"SIS_FRMCADASTRO_SOCIO", false, false, false, true, false, "CIDADE.:", 20, 'V'},
    {"SIS_FRMCADASTRO_RAZAOAUTO", true, true, false, true, false, "CIDADE.:", 0, 'V'},
    {"SIS_FRMCADASTRO_CONDOMINIO", true, true, false, true, false, "CIDADE.:", 0, 'V'},
    {"SIS_FRMCADASTRO_CONTADOR", false, false, true, true, false, "CIDADE.:", 0, 'V'},
    {"SIS_FRMCADASTRO_ARMAZEM", false, true, false, true, false, "CIDADE.:", 0, 'V'},
    {"SIS_FRMCADASTRO_PSSERVICO", true, true, false, true, false, "CIDADE.:", 0, 'V'},
    {"SIS_FRMCADASTRO_RENDA_GANHO", true, true, false, true, false, "CIDADE.:", -1, '-'},
    {"SIS_FRMCADASTRO_FORDIADIA", true, true, false, true, false, "CIDADADE.:", -1, '-'},
};

class PesquisaDosMembros : public TelaDeMembroTeste {
protected:
    void SetUp() override {
        ligarMembrosDaFamilia();
        EntidadeTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        semearCatalogoNoServidor();
        semearReferencias();
    }
    // An active row of the member, with its key, name, postal code (where
    // the member keeps one) and phone as given.
    void gravar(const PerfilCadastro &p, qint64 crs, const QString &nome, int idCep,
                const QString &fone = QStringLiteral("3333-4444")) {
        if (p.enderecoLivre())
            sql(QStringLiteral("INSERT INTO %1 (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, TELEFONE, SIT_REG) "
                               "VALUES (?, ?, 1, ?, ?, 'E')")
                    .arg(p.tabela),
                {crs, p.idtRS, nome, fone});
        else
            sql(QStringLiteral("INSERT INTO %1 (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, TELEFONE, IDcep, SIT_REG) "
                               "VALUES (?, ?, 1, ?, ?, ?, 'E')")
                    .arg(p.tabela),
                {crs, p.idtRS, nome, fone, idCep});
    }
    // The member's consult chosen.
    bool consultar(TelaEntidade &t) { return operacao(t, t.perfil().operacoes.consultar); }
    // The keys the list holds, in its order.
    static QStringList chaves(TelaEntidade &t) {
        QStringList k;
        for (int r = 1; r < t.GRIDDADOS->Rows(); ++r) k << t.GRIDDADOS->TextMatrix(r, 0);
        return k;
    }
    // The "OUTROS" criterion `criterio` with `valor` typed, searched with the button.
    void pesquisarPor(TelaEntidade &t, const QString &criterio, const QString &valor) {
        escolher(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
        escolher(t.pesquisa->CMBSELPESQUISA, criterio);
        t.pesquisa->TXTOPCAO->setText(valor);
        t.BTPESQUISAR->show();
        t.BTPESQUISAR->click();
    }
    // The direct search of the names that begin with `texto`, with `ordem` in "ORDENAR POR".
    void pesquisarNomes(TelaEntidade &t, const QString &texto, const QString &ordem) {
        escolher(t.pesquisa->CMBOPCAO, QStringLiteral("DIRETO GRID"));
        t.pesquisa->CMBORDENAR->setCurrentText(ordem);
        t.pesquisa->OPTCOMECA->setChecked(true);
        t.pesquisa->TXTPESQUISA->setText(texto);
        QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
    }
    static int coluna(TelaEntidade &t, const QString &titulo) {
        for (int c = 0; c < t.GRIDDADOS->Cols(); ++c)
            if (t.GRIDDADOS->TextMatrix(0, c) == titulo) return c;
        return -1;
    }
};

const QString NENHUM = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA");

// "CODIGO" with a number lists the record whose key it is, or, where the
// member compares its postal code's key, the records at that postal code;
// a text that is not a whole number runs no statement and lists nothing.
TEST_P(PesquisaDosMembros, OQueOCodigoCompara) {
    for (const PesquisaDoMembro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        const PerfilCadastro &p = t.perfil();
        // The key of the one is the postal code of the other.
        gravar(p, 9002, QStringLiteral("PELA CHAVE"), 9003);
        gravar(p, 9003, QStringLiteral("PELO CEP"), 9002);
        ASSERT_TRUE(consultar(t));
        pesquisarPor(t, QStringLiteral("CODIGO"), QStringLiteral("9002"));
        EXPECT_EQ(chaves(t), QStringList{m.codigoPelaChave ? u"9002"_s : u"9003"_s});
        dlg->limpar();
        pesquisarPor(t, QStringLiteral("CODIGO"), QStringLiteral("9002A"));
        EXPECT_EQ(dlg->textos(), QStringList{NENHUM});
        EXPECT_TRUE(chaves(t).isEmpty());
        t.BTCancel->click();
    }
}

// The names found listed by name or by key as "ORDENAR POR" says, where the
// member's list follows it; elsewhere the same list whatever it says. A key
// typed into the box is dropped on the members whose box takes a pick only.
TEST_P(PesquisaDosMembros, OrdemDaLista) {
    for (const PesquisaDoMembro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        const PerfilCadastro &p = t.perfil();
        gravar(p, 9002, QStringLiteral("ORDEM BETA"), 9001);
        gravar(p, 9003, QStringLiteral("ORDEM ALFA"), 9001);
        ASSERT_TRUE(consultar(t));
        pesquisarNomes(t, QStringLiteral("ORDEM"), QStringLiteral("NOME"));
        const QStringList porNome = chaves(t);
        pesquisarNomes(t, QStringLiteral("ORDEM"), QStringLiteral("CODIGO"));
        const QStringList porCodigo = chaves(t);
        if (m.ordenada) {
            EXPECT_EQ(porNome, (QStringList{u"9003"_s, u"9002"_s}));
            EXPECT_EQ(porCodigo, (QStringList{u"9002"_s, u"9003"_s}));
        } else {
            EXPECT_EQ(porNome.size(), 2);
            EXPECT_EQ(porNome, porCodigo);
        }
        QComboBox *ordem = t.pesquisa->CMBORDENAR;
        ordem->setCurrentText(QStringLiteral("NOME"));
        ordem->setFocus();
        QTest::keyClick(ordem, Qt::Key_C);
        if (m.ordemSoDaLista) EXPECT_EQ(ordem->currentText(), "NOME");
        else EXPECT_NE(ordem->currentText(), "NOME");
        t.BTCancel->click();
    }
}

// A phone saved blank holds the box's blank mask: the list shows it as
// stored, or empty on the members whose list shows no blank mask.
TEST_P(PesquisaDosMembros, FoneEmBrancoNaLista) {
    for (const PesquisaDoMembro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        gravar(t.perfil(), 9002, QStringLiteral("SEM FONE"), 9001, QStringLiteral("____-____"));
        ASSERT_TRUE(consultar(t));
        pesquisarNomes(t, QStringLiteral("SEM FONE"), QStringLiteral("NOME"));
        ASSERT_EQ(chaves(t), QStringList{u"9002"_s});
        const int fone = coluna(t, QStringLiteral("TELEFONE"));
        ASSERT_GE(fone, 0);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, fone), m.foneComMascara ? u"____-____"_s : QString());
        t.BTCancel->click();
    }
}

// A click on the list while it holds no record: its title row is current,
// and where the member takes the title "CODIGO" as the key it shows the
// mode "SEL" with nothing found; elsewhere the search stays as it was.
TEST_P(PesquisaDosMembros, CliqueNoTituloDaListaVazia) {
    for (const PesquisaDoMembro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        ASSERT_TRUE(consultar(t));
        ASSERT_EQ(t.GRIDDADOS->Rows(), 1);
        const QString modo = t.LBLPROCESSO;
        t.GRIDDADOS->setRow(0);
        LOCAL_ERRO.clear();
        t.GRIDDADOS_Click();
        EXPECT_TRUE(LOCAL_ERRO.isEmpty()) << LOCAL_ERRO.toStdString();
        if (m.tituloSeleciona) {
            EXPECT_EQ(t.LBLPROCESSO, "SEL");
            EXPECT_EQ(t.LBLCRS, "CODIGO");
        } else {
            EXPECT_EQ(t.LBLPROCESSO, modo);
        }
        t.BTCancel->click();
    }
}

// A postal code found with Enter in the "CEP" box, then another typed over
// it and not confirmed: the search compares the code the box shows, or,
// where the member compares the code Enter found while the box shows it,
// nothing (every record is listed).
TEST_P(PesquisaDosMembros, CepDigitadoSobreOEncontrado) {
    for (const PesquisaDoMembro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        if (m.cep == '-') {
            EXPECT_FALSE(t.perfil().criterio(QStringLiteral("CEP")));
            continue;
        }
        gravar(t.perfil(), 9002, QStringLiteral("NA PAULISTA"), 9001);
        gravar(t.perfil(), 9003, QStringLiteral("NO CENTRO"), 9002);
        ASSERT_TRUE(consultar(t));
        escolher(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
        escolher(t.pesquisa->CMBSELPESQUISA, QStringLiteral("CEP"));
        t.pesquisa->MSKCEP_PESQUISA->setMaskText(QStringLiteral("01310-100"));
        QTest::keyClick(t.pesquisa->MSKCEP_PESQUISA, Qt::Key_Return);
        ASSERT_TRUE(t.BTPESQUISAR->isVisible());
        t.BTPESQUISAR->click();
        EXPECT_EQ(chaves(t), QStringList{u"9002"_s});
        t.pesquisa->MSKCEP_PESQUISA->setMaskText(QStringLiteral("20040-002"));
        t.BTPESQUISAR->show();
        t.BTPESQUISAR->click();
        QStringList k = chaves(t);
        k.sort();
        EXPECT_EQ(k, m.cep == 'V' ? QStringList{u"9003"_s} : (QStringList{u"9002"_s, u"9003"_s}));
        t.BTCancel->click();
    }
}

// The caption over the place search's city list, and the state
// registration's box after another criterion: its length kept, or its own.
TEST_P(PesquisaDosMembros, RotuloDaCidadeELimiteDaInscricao) {
    for (const PesquisaDoMembro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        QStringList rotulos;
        for (QLabel *l : t.pesquisa->FRACIDADEBAIRRO->findChildren<QLabel *>()) rotulos << l->text();
        EXPECT_TRUE(rotulos.contains(QString::fromUtf8(m.rotuloCidade))) << rotulos.join(u' ').toStdString();
        ASSERT_TRUE(consultar(t));
        if (m.limiteIE < 0) {
            EXPECT_FALSE(t.perfil().criterio(QStringLiteral("INSCR.ESTADUAL")));
            continue;
        }
        escolher(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
        const bool numero = t.pesquisa->CMBSELPESQUISA->findText(QStringLiteral("ENDEREÇO_NR")) >= 0;
        escolher(t.pesquisa->CMBSELPESQUISA, numero ? QStringLiteral("ENDEREÇO_NR") : QStringLiteral("CODIGO"));
        escolher(t.pesquisa->CMBSELPESQUISA, QStringLiteral("INSCR.ESTADUAL"));
        EXPECT_EQ(t.pesquisa->TXTOPCAO->maxLength(), m.limiteIE ? m.limiteIE : (numero ? 6 : 20));
        t.BTCancel->click();
    }
}

// The criterion under the consult and the maintenance the catalogue names
// with other option texts: the members whose search goes by the process
// number (or by no operation at all) still narrow the list; those whose
// search compares the option texts their screens give list every record.
// (The other members' Parts give the same catalogue texts the screens'
// catalogue rows hold, so text and number agree on them.)
TEST_P(PesquisaDosMembros, CriterioSobOutroTextoDaOperacao) {
    const struct {
        const char *classe;
        bool filtra;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", false},     {"SIS_FRMCADASTRO_EMPRESA", false},
        {"SIS_FRMCADASTRO_FUNCIONARIO", true},  {"SIS_FRMCADASTRO_FORESTRANGEIRO", true},
        {"SIS_FRMCADASTRO_FUNDACAO", true},     {"SIS_FRMCADASTRO_ONG", true},
        {"SIS_FRMCADASTRO_PSPUBLICO", true},    {"SIS_FRMCADASTRO_SINDICATO", true},
        {"SIS_FRMCADASTRO_ADMINISTRADORA", false}, {"SIS_FRMCADASTRO_TRANSPORTADORA", false},
        {"SIS_FRMCADASTRO_ARMAZEM", false},     {"SIS_FRMCADASTRO_PSSERVICO", false},
        {"SIS_FRMCADASTRO_RENDA_GANHO", true},  {"SIS_FRMCADASTRO_FORDIADIA", true},
        {"SIS_FRMCADASTRO_SOCIO", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t0 = abrir(c.classe);
        const PerfilCadastro &p = t0.perfil();
        // "CODIGO" 9002 finds the one by its key or by its postal code.
        gravar(p, 9002, QStringLiteral("UM"), 9002);
        gravar(p, 9003, QStringLiteral("OUTRO"), 9001);
        for (const qint32 pse : {p.operacoes.consultar, p.operacoes.reparar})
            sql("UPDATE korvande_doc_pse_processo SET SEL = ? WHERE PSE = ?",
                {QStringLiteral("XRS%1-OUTRO TEXTO").arg(pse), pse});
        for (const qint32 pse : {p.operacoes.consultar, p.operacoes.reparar}) {
            SCOPED_TRACE(pse);
            TelaEntidade &t = abrir(c.classe);
            ASSERT_TRUE(operacao(t, pse));
            ASSERT_TRUE(t.pesquisa->CMBOPCAO->isVisibleTo(&t)) << t.LBLPROCESSO.toStdString();
            pesquisarPor(t, QStringLiteral("CODIGO"), QStringLiteral("9002"));
            QStringList k = chaves(t);
            k.sort();
            EXPECT_EQ(k, c.filtra ? QStringList{u"9002"_s} : (QStringList{u"9002"_s, u"9003"_s}));
        }
        descarregarPendentes();
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS IN (9002, 9003)").arg(p.tabela));
    }
}

KORV_NOS_DOIS_MOTORES(PesquisaDosMembros);

}  // namespace
