// The phone boxes of every member of the register family, as one table over
// the members: a mobile's ninth digit typed into any of them is kept, stored
// and shown again whole; an eight-digit number keeps the form it always had.
#include "apoio_teste.h"
#include "fixture_entidade.h"
#include "ligar_membros_teste.h"
#include "tela_membro_teste.h"
#include "core/catalogo.h"
#include "platform/maskedit.h"
#include "registers/common/tela_entidade.h"

#include <QSqlQuery>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// A member and its phone boxes on the contact page, each with the column it
// is stored in ("box=COLUMN", apart by blanks), as the member's own page
// lays them out: the phone and the fax ("CELULAR:" on the employee's), or the
// phone and the mobile of the partner-shareholder, who keeps no fax.
struct FonesDoMembro {
    const char *classe;
    const char *caixas;
};

#define FONE_E_FAX "MSKTELEFONE=TELEFONE MSKFAX=FAX"
const FonesDoMembro MEMBROS[] = {
    {"SIS_FRMCADASTRO_CLIENTE", FONE_E_FAX},
    {"SIS_FRMCADASTRO_FORNECEDOR", FONE_E_FAX},
    {"SIS_FRMCADASTRO_EMPRESA", FONE_E_FAX},
    {"SIS_FRMCADASTRO_FUNCIONARIO", FONE_E_FAX},
    {"SIS_FRMCADASTRO_FORESTRANGEIRO", FONE_E_FAX},
    {"SIS_FRMCADASTRO_ORGAOPUBLICO", FONE_E_FAX},
    {"SIS_FRMCADASTRO_IGREJA_GERAL", FONE_E_FAX},
    {"SIS_FRMCADASTRO_FUNDACAO", FONE_E_FAX},
    {"SIS_FRMCADASTRO_CARTORIO", FONE_E_FAX},
    {"SIS_FRMCADASTRO_ONG", FONE_E_FAX},
    {"SIS_FRMCADASTRO_PSPUBLICO", FONE_E_FAX},
    {"SIS_FRMCADASTRO_SINDICATO", FONE_E_FAX},
    {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", FONE_E_FAX},
    {"SIS_FRMCADASTRO_SEGURADORA", FONE_E_FAX},
    {"SIS_FRMCADASTRO_BANCO", FONE_E_FAX},
    {"SIS_FRMCADASTRO_ADMINISTRADORA", FONE_E_FAX},
    {"SIS_FRMCADASTRO_TRANSPORTADORA", FONE_E_FAX},
    {"SIS_FRMCADASTRO_CONVIDADO", FONE_E_FAX},
    {"SIS_FRMCADASTRO_SOCIO", "MSKTELEFONE=TELEFONE MSKCELULAR=CELULAR"},
    {"SIS_FRMCADASTRO_RAZAOAUTO", FONE_E_FAX},
    {"SIS_FRMCADASTRO_CONDOMINIO", FONE_E_FAX},
    {"SIS_FRMCADASTRO_CONTADOR", FONE_E_FAX},
    {"SIS_FRMCADASTRO_ARMAZEM", FONE_E_FAX},
    {"SIS_FRMCADASTRO_PSSERVICO", FONE_E_FAX},
    {"SIS_FRMCADASTRO_RENDA_GANHO", FONE_E_FAX},
    {"SIS_FRMCADASTRO_FORDIADIA", FONE_E_FAX},
};
#undef FONE_E_FAX

class FonesDosMembros : public TelaDeMembroTeste {
protected:
    void SetUp() override {
        ligarMembrosDaFamilia();
        EntidadeTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        semearCatalogoNoServidor();
        semearReferencias();
    }
};

// Typed into each box of the member's record shown for a change, saved and
// shown again: nine digits in the register's nine-digit form, then eight in
// the eight-digit one.
TEST_P(FonesDosMembros, NonoDigitoDigitadoGuardadoEMostrado) {
    const struct {
        const char *digitos, *texto;
    } numeros[] = {{"987654321", "98765-4321"}, {"33334444", "3333-4444"}};
    for (const FonesDoMembro &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        const PerfilCadastro &p = t.perfil();
        RegistroEntidade r = registroEmpresa(p, QStringLiteral("FONES LTDA"), CNPJ_A);
        if (p.semDocumentos())
            for (const char *c : {"CLASSE", "CNPJ", "IE", "indIEDest"}) r.colunas.remove(QString::fromLatin1(c));
        if (p.inscricao == PoliticaInscricao::IsentoFixo) r.definir(QStringLiteral("indIEDest"), 2);
        ASSERT_TRUE(r.gravar(p, p.operacoes.incluir).isEmpty());
        // The record is shown under the maintenance, whose option the list shows.
        operacao(t, p.operacoes.reparar);
        auto mostrar = [&] {
            t.LBLPROCESSO = QStringLiteral("SEL");
            t.LBLCRS = QString::number(r.crs);
            t.INICIAR_TELA();
        };
        for (const auto &n : numeros) {
            SCOPED_TRACE(n.digitos);
            mostrar();
            t.BTALTERAR->click();
            t.LBLPSE = QString::number(p.operacoes.reparar);
            const QStringList caixas = QString::fromLatin1(m.caixas).split(QLatin1Char(' '));
            for (const QString &c : caixas) {
                auto *caixa = t.findChild<MaskEdBox *>(c.section(QLatin1Char('='), 0, 0));
                ASSERT_TRUE(caixa) << c.toStdString();
                ASSERT_TRUE(caixa->isEnabled()) << c.toStdString();
                caixa->setMaskText(caixa->textoVazio());
                caixa->setFocus();
                caixa->setCursorPosition(0);
                QTest::keyClicks(caixa, QString::fromLatin1(n.digitos));
                EXPECT_EQ(caixa->Text(), n.texto) << c.toStdString();
            }
            t.GRAVAR();
            for (const QString &c : caixas)
                EXPECT_EQ(valor(QStringLiteral("SELECT %1 FROM %2 WHERE CRS = ?").arg(c.section(QLatin1Char('='), 1), p.tabela),
                                {r.crs})
                              .toString(),
                          n.texto)
                    << c.toStdString();
            mostrar();
            for (const QString &c : caixas)
                EXPECT_EQ(t.findChild<MaskEdBox *>(c.section(QLatin1Char('='), 0, 0))->Text(), n.texto) << c.toStdString();
        }
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(p.tabela), {r.crs});
    }
}

KORV_NOS_DOIS_MOTORES(FonesDosMembros);

}  // namespace
