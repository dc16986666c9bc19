// Where the focus goes as a search starts, as a search kind is picked and as
// an include starts,
// how a person's stored IE indicator shows, and what the return to the start
// leaves on the screen, as tables over the members of the register family.
#include "apoio_teste.h"
#include "fixture_entidade.h"
#include "tela_membro_teste.h"
#include "ligar_membros_teste.h"
#include "core/catalogo.h"
#include "registers/common/cadastro_pesquisa.h"
#include "registers/common/tela_entidade.h"

#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <tuple>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// The members in the family's order, one row of each table for each.
const auto &MEMBROS = MEMBROS_DA_FAMILIA;

class FocoDosMembros : public TelaAtivaDeMembroTeste {
protected:
    void SetUp() override {
        ligarMembrosDaFamilia();
        EntidadeTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        semearCatalogoNoServidor();
        semearReferencias();
    }
    // The operation picked with the focus on the operation list, as the user picks it.
    static bool operacao(TelaEntidade &t, qint32 pse) { return TelaDeMembroTeste::operacao(t, pse, true); }
    static QString foco() {
        QWidget *f = QApplication::focusWidget();
        return f ? f->objectName() : QString();
    }
};

// Where the focus stands once the consult starts, once "OUTROS" is picked
// from the search kinds and once "DIRETO GRID" is picked again, each member
// as its screen gives it: the direct search's box, or the operation list
// where the start moves no focus; the postal-code box of the first
// criterion, or the kinds list where "OUTROS" starts on none; the box
// again, or the kinds list where the pick moves no focus.
TEST_P(FocoDosMembros, FocoAoComecarAPesquisa) {
    const struct {
        const char *classe, *inicio, *outros, *direto;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", "TXTPESQUISA", "MSKCEP_PESQUISA", "CMBOPCAO"},
        {"SIS_FRMCADASTRO_FORNECEDOR", "CMBSEL", "MSKCEP_PESQUISA", "CMBOPCAO"},
        {"SIS_FRMCADASTRO_EMPRESA", "CMBSEL", "MSKCEP_PESQUISA", "CMBOPCAO"},
        {"SIS_FRMCADASTRO_FUNCIONARIO", "CMBSEL", "MSKCEP_PESQUISA", "CMBOPCAO"},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", "CMBSEL", "CMBOPCAO", "CMBOPCAO"},
        {"SIS_FRMCADASTRO_ORGAOPUBLICO", "CMBSEL", "MSKCEP_PESQUISA", "CMBOPCAO"},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", "CMBSEL", "MSKCEP_PESQUISA", "CMBOPCAO"},
        {"SIS_FRMCADASTRO_FUNDACAO", "CMBSEL", "MSKCEP_PESQUISA", "CMBOPCAO"},
        {"SIS_FRMCADASTRO_CARTORIO", "CMBSEL", "MSKCEP_PESQUISA", "CMBOPCAO"},
        {"SIS_FRMCADASTRO_ONG", "CMBSEL", "MSKCEP_PESQUISA", "CMBOPCAO"},
        {"SIS_FRMCADASTRO_PSPUBLICO", "TXTPESQUISA", "MSKCEP_PESQUISA", "TXTPESQUISA"},
        {"SIS_FRMCADASTRO_SINDICATO", "TXTPESQUISA", "MSKCEP_PESQUISA", "TXTPESQUISA"},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", "TXTPESQUISA", "MSKCEP_PESQUISA", "TXTPESQUISA"},
        {"SIS_FRMCADASTRO_SEGURADORA", "TXTPESQUISA", "MSKCEP_PESQUISA", "TXTPESQUISA"},
        {"SIS_FRMCADASTRO_BANCO", "TXTPESQUISA", "MSKCEP_PESQUISA", "TXTPESQUISA"},
        {"SIS_FRMCADASTRO_ADMINISTRADORA", "TXTPESQUISA", "MSKCEP_PESQUISA", "CMBOPCAO"},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", "CMBSEL", "MSKCEP_PESQUISA", "CMBOPCAO"},
        {"SIS_FRMCADASTRO_CONVIDADO", "CMBSEL", "MSKCEP_PESQUISA", "CMBOPCAO"},
        {"SIS_FRMCADASTRO_SOCIO", "CMBSEL", "MSKCEP_PESQUISA", "CMBOPCAO"},
        {"SIS_FRMCADASTRO_RAZAOAUTO", "CMBSEL", "MSKCEP_PESQUISA", "CMBOPCAO"},
        {"SIS_FRMCADASTRO_CONDOMINIO", "CMBSEL", "MSKCEP_PESQUISA", "CMBOPCAO"},
        {"SIS_FRMCADASTRO_CONTADOR", "CMBSEL", "MSKCEP_PESQUISA", "CMBOPCAO"},
        {"SIS_FRMCADASTRO_ARMAZEM", "CMBSEL", "MSKCEP_PESQUISA", "CMBOPCAO"},
        {"SIS_FRMCADASTRO_PSSERVICO", "CMBSEL", "MSKCEP_PESQUISA", "CMBOPCAO"},
        {"SIS_FRMCADASTRO_RENDA_GANHO", "CMBSEL", "CMBOPCAO", "CMBOPCAO"},
        {"SIS_FRMCADASTRO_FORDIADIA", "CMBSEL", "CMBOPCAO", "CMBOPCAO"},
    };
    static_assert(std::size(casos) == std::size(MEMBROS));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        ASSERT_TRUE(operacao(t, t.perfil().operacoes.consultar));
        ASSERT_EQ(t.pesquisa->CMBOPCAO->currentText(), "DIRETO GRID");
        EXPECT_EQ(foco(), c.inicio);
        QComboBox *kinds = t.pesquisa->CMBOPCAO;
        ASSERT_GE(kinds->findText(QStringLiteral("OUTROS")), 0);
        kinds->setFocus();
        escolher(kinds, QStringLiteral("OUTROS"));
        EXPECT_EQ(foco(), c.outros);
        kinds->setFocus();
        escolher(kinds, QStringLiteral("DIRETO GRID"));
        EXPECT_EQ(foco(), c.direto);
    }
}

// A person's stored IE indicator shown, on every member that keeps one for a
// person: 1, 2 and 9 their item text with the code in LBLCODIDIE; a code no
// item holds only in LBLCODIDIE, beside an empty combo or, on the members
// named here, the exempt text the person's layout wrote; none, neither in
// the label, and the combo empty but where the member leaves the exempt text
// there too. The members whose display lays the person's class out again
// leave the indicator locked, as the class switch leaves it. (A member whose
// display shows its own class, whatever the row holds, is not a case; the
// insurer's company-only class box shows a stored person all the same.)
TEST_P(FocoDosMembros, IndicadorDaPessoaGuardadoAparece) {
    const struct {
        const char *classe;
        bool isentoNoCodigoSemItem, isentoSemCodigo, travado;
    } proprios[] = {
        {"SIS_FRMCADASTRO_CLIENTE", true, false, false},
        {"SIS_FRMCADASTRO_FORNECEDOR", true, false, true},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", true, false, false},
        // The carrier's save asks for no indicator: a person with none shows none.
        {"SIS_FRMCADASTRO_TRANSPORTADORA", true, false, true},
        {"SIS_FRMCADASTRO_ARMAZEM", true, false, true},
        {"SIS_FRMCADASTRO_PSSERVICO", true, false, true},
        {"SIS_FRMCADASTRO_SEGURADORA", true, false, false},
    };
    const QString isento = QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS");
    for (const char *classe : MEMBROS) {
        SCOPED_TRACE(classe);
        bool semItem = false, semCodigo = false, travado = false;
        for (const auto &e : proprios)
            if (qstrcmp(e.classe, classe) == 0)
                std::tie(semItem, semCodigo, travado) = std::tie(e.isentoNoCodigoSemItem, e.isentoSemCodigo, e.travado);
        TelaEntidade &t = abrir(classe);
        const PerfilCadastro &p = t.perfil();
        if (!p.indicadorIE || p.semDocumentos() || p.documentos != ModeloDocumento::PorClasse ||
            (!p.classes.contains(QStringLiteral("PESSOA FISICA")) && !p.classeEscritaNaExibicao))
            continue;
        RegistroEntidade r = registroEmpresa(p, QStringLiteral("PESSOA GUARDADA"), CNPJ_A);
        ASSERT_TRUE(r.gravar(p, p.operacoes.incluir).isEmpty());
        sql(QStringLiteral("UPDATE %1 SET CLASSE = 'F', CNPJ = NULL, IE = NULL, CPF = ?, RG = '998877' WHERE CRS = ?")
                .arg(p.tabela),
            {CPF_A, r.crs});
        const struct {
            QVariant codigo;
            QString texto, rotulo;
        } casos[] = {{1, QStringLiteral("1-CONTRIBUINTE DO ICMS"), QStringLiteral("1")},
                     {2, isento, QStringLiteral("2")},
                     {9, QStringLiteral("9-NÃO CONTRIBUINTE - PODE OU NAO TER IE"), QStringLiteral("9")},
                     {5, semItem ? isento : QString(), QStringLiteral("5")},
                     {QVariant(), semCodigo ? isento : QString(), QString()}};
        for (const auto &c : casos) {
            SCOPED_TRACE(c.rotulo.toStdString());
            sql(QStringLiteral("UPDATE %1 SET indIEDest = ? WHERE CRS = ?").arg(p.tabela), {c.codigo, r.crs});
            t.LBLPROCESSO = QStringLiteral("SEL");
            t.LBLCRS = QString::number(r.crs);
            t.INICIAR_TELA();
            if (t.CMBCLASSE->currentText() != QLatin1String("PESSOA FISICA")) break;
            EXPECT_EQ(t.CMBINDICADORIE->currentText(), c.texto);
            EXPECT_EQ(t.LBLCODIDIE, c.rotulo);
            EXPECT_EQ(t.CMBINDICADORIE->testAttribute(Qt::WA_ForceDisabled), travado);
        }
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(p.tabela), {r.crs});
    }
}

// Back at the start (an include cancelled): the name typed is emptied by
// every member but the employee and the accounting firm, whose start leaves
// it; the place reference typed stays on every screen that has one; the
// head-office key of the record shown before stays for a branch included
// next, but on the company's screen, whose start empties it.
TEST_P(FocoDosMembros, InicioLimpaAsCaixas) {
    const struct {
        const char *classe;
        bool nome, referencia, matriz;  // emptied
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", true, false, false},
        {"SIS_FRMCADASTRO_FORNECEDOR", true, false, false},
        {"SIS_FRMCADASTRO_EMPRESA", true, false, true},
        {"SIS_FRMCADASTRO_FUNCIONARIO", false, false, false},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", true, false, false},
        {"SIS_FRMCADASTRO_ORGAOPUBLICO", true, false, false},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", true, false, false},
        {"SIS_FRMCADASTRO_FUNDACAO", true, false, false},
        {"SIS_FRMCADASTRO_CARTORIO", true, false, false},
        {"SIS_FRMCADASTRO_ONG", true, false, false},
        {"SIS_FRMCADASTRO_PSPUBLICO", true, false, false},
        {"SIS_FRMCADASTRO_SINDICATO", true, false, false},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", true, false, false},
        {"SIS_FRMCADASTRO_SEGURADORA", true, false, false},
        {"SIS_FRMCADASTRO_BANCO", true, false, false},
        {"SIS_FRMCADASTRO_ADMINISTRADORA", true, false, false},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", true, false, false},
        {"SIS_FRMCADASTRO_CONVIDADO", true, false, false},
        {"SIS_FRMCADASTRO_SOCIO", true, false, false},
        {"SIS_FRMCADASTRO_RAZAOAUTO", true, false, false},
        {"SIS_FRMCADASTRO_CONDOMINIO", false, false, false},
        {"SIS_FRMCADASTRO_CONTADOR", false, false, false},
        {"SIS_FRMCADASTRO_ARMAZEM", true, false, false},
        {"SIS_FRMCADASTRO_PSSERVICO", true, false, false},
        {"SIS_FRMCADASTRO_RENDA_GANHO", true, false, false},
        {"SIS_FRMCADASTRO_FORDIADIA", true, false, false},
    };
    ASSERT_EQ(std::size(casos), std::size(MEMBROS));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        TELA_ORIGEM = t.LBLFORMULARIO;
        if (!operacao(t, t.perfil().operacoes.incluir)) continue;
        t.TXTNOMECLIENTE->setText(QStringLiteral("TECLADO LTDA"));
        t.TXTREFERENCIALOCALEND->setText(QStringLiteral("ESQUINA"));
        t.LBLCMZ = QStringLiteral("77");
        t.findChild<QPushButton *>(t.perfil().nomeCancelar)->click();
        ASSERT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_EQ(t.TXTNOMECLIENTE->text(), c.nome ? QString() : QStringLiteral("TECLADO LTDA"));
        EXPECT_EQ(t.TXTREFERENCIALOCALEND->text(), c.referencia ? QString() : QStringLiteral("ESQUINA"));
        EXPECT_EQ(t.LBLCMZ, c.matriz ? QString() : QStringLiteral("77"));
    }
}

// The include chosen, and the alteration of a record shown: every member
// puts the focus on the record's first field still to fill, the operations
// combo that held it being locked (the warehouse too, whose include left it
// on the cancel button).
TEST_P(FocoDosMembros, FocoAoIncluirEAlterar) {
    for (const char *classe : MEMBROS) {
        SCOPED_TRACE(classe);
        TelaEntidade &t = abrir(classe);
        TELA_ORIGEM = t.LBLFORMULARIO;
        if (!operacao(t, t.perfil().operacoes.incluir)) continue;
        QWidget *f = QApplication::focusWidget();
        EXPECT_TRUE(f && t.TABGERAL->isAncestorOf(f)) << foco().toStdString();
        // Never on a command button, where a space or Enter would act unseen.
        EXPECT_FALSE(qobject_cast<QPushButton *>(f) && f->parentWidget() == &t) << foco().toStdString();
        t.findChild<QPushButton *>(t.perfil().nomeCancelar)->click();
        const PerfilCadastro &p = t.perfil();
        RegistroEntidade r = registroEmpresa(p, QStringLiteral("FOCO LTDA"), CNPJ_A);
        if (p.semDocumentos())
            for (const char *c : {"CLASSE", "CNPJ", "IE", "indIEDest"}) r.colunas.remove(QString::fromLatin1(c));
        ASSERT_TRUE(r.gravar(p, p.operacoes.incluir).isEmpty());
        if (operacao(t, p.operacoes.reparar)) {
            t.LBLPROCESSO = QStringLiteral("SEL");
            t.LBLCRS = QString::number(r.crs);
            t.INICIAR_TELA();
            if (t.BTALTERAR->isVisible()) {
                t.BTALTERAR->setFocus();
                t.BTALTERAR->click();
                f = QApplication::focusWidget();
                EXPECT_TRUE(f && t.TABGERAL->isAncestorOf(f)) << "alterar " << foco().toStdString();
            }
        }
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(p.tabela), {r.crs});
    }
}

// Enter on a street's postal code (kind 1) found while a record is altered:
// no member's address display moves the focus outside the include (it only
// puts the number first in the tab order, or does nothing), so the focus
// stays in the postal-code box even with the number still empty (null: no
// postal code).
TEST_P(FocoDosMembros, CepNaAlteracaoDeixaOFoco) {
    const char *const CEP = "MSKCEP";
    const struct {
        const char *classe, *foco;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", CEP},        {"SIS_FRMCADASTRO_FORNECEDOR", CEP},
        {"SIS_FRMCADASTRO_EMPRESA", CEP},        {"SIS_FRMCADASTRO_FUNCIONARIO", CEP},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", nullptr},
        {"SIS_FRMCADASTRO_ORGAOPUBLICO", CEP},   {"SIS_FRMCADASTRO_IGREJA_GERAL", CEP},
        {"SIS_FRMCADASTRO_FUNDACAO", CEP},       {"SIS_FRMCADASTRO_CARTORIO", CEP},
        {"SIS_FRMCADASTRO_ONG", CEP},            {"SIS_FRMCADASTRO_PSPUBLICO", CEP},
        {"SIS_FRMCADASTRO_SINDICATO", CEP},      {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", CEP},
        {"SIS_FRMCADASTRO_SEGURADORA", CEP},     {"SIS_FRMCADASTRO_BANCO", CEP},
        {"SIS_FRMCADASTRO_ADMINISTRADORA", CEP}, {"SIS_FRMCADASTRO_TRANSPORTADORA", CEP},
        {"SIS_FRMCADASTRO_CONVIDADO", CEP},      {"SIS_FRMCADASTRO_SOCIO", CEP},
        {"SIS_FRMCADASTRO_RAZAOAUTO", CEP},      {"SIS_FRMCADASTRO_CONDOMINIO", CEP},
        {"SIS_FRMCADASTRO_CONTADOR", CEP},       {"SIS_FRMCADASTRO_ARMAZEM", CEP},
        {"SIS_FRMCADASTRO_PSSERVICO", CEP},      {"SIS_FRMCADASTRO_RENDA_GANHO", CEP},
        {"SIS_FRMCADASTRO_FORDIADIA", CEP},
    };
    static_assert(std::size(casos) == std::size(MEMBROS));
    int vistos = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        if (!c.foco) continue;
        TelaEntidade &t = abrir(c.classe);
        t.activateWindow();
        const PerfilCadastro &p = t.perfil();
        RegistroEntidade r = registroEmpresa(p, QStringLiteral("CEP LTDA"), CNPJ_A);
        if (p.semDocumentos())
            for (const char *col : {"CLASSE", "CNPJ", "IE", "indIEDest"}) r.colunas.remove(QString::fromLatin1(col));
        ASSERT_TRUE(r.gravar(p, p.operacoes.incluir).isEmpty());
        // The record is picked under the maintenance, whose option the list shows.
        operacao(t, p.operacoes.reparar);
        t.LBLPROCESSO = QStringLiteral("SEL");
        t.LBLCRS = QString::number(r.crs);
        t.LBLPSE = QString::number(p.operacoes.reparar);
        t.INICIAR_TELA();
        t.BTALTERAR->click();
        ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
        t.TABGERAL->setCurrentIndex(t.TABGERAL->indexOf(t.TABCADENDERECO));
        BlocoEndereco *e = t.endPrincipal;
        e->TXTNUMERO->clear();
        e->MSKCEP->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), e->MSKCEP);
        e->MSKCEP->setMaskText(QStringLiteral("01310-100"));
        QTest::keyClick(e->MSKCEP, Qt::Key_Return);
        ASSERT_EQ(e->LBLTIPOCEP, "1");
        EXPECT_EQ(foco(), QString::fromLatin1(c.foco));
        ++vistos;
        t.BTCancel->click();
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(p.tabela), {r.crs});
    }
    EXPECT_EQ(vistos, int(std::size(MEMBROS)) - 1);
}

KORV_NOS_DOIS_MOTORES(FocoDosMembros);

}  // namespace
