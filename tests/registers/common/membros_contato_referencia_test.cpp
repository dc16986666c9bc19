// The main contact and the address's reference point, as one table over the
// members whose screen offers the boxes and whose row has the columns: what
// is typed into them is stored by the include and by an alteration, and the
// record shown brings it back.
#include "core/catalogo.h"
#include "core/esquema.h"
#include "registers/common/membro_juridico_teste.h"
#include "registers/common/tela_membro_teste.h"
#include "registers/agenteimobiliario/ligar.h"
#include "registers/armazem/ligar.h"
#include "registers/common/tela_entidade.h"
#include "registers/pspublico/ligar.h"
#include "registers/psservico/ligar.h"
#include "registers/seguradora/ligar.h"
#include "registers/sindicato/ligar.h"
#include "ui/registro_telas.h"

#include <QApplication>
#include <QPointer>

using namespace korv;
using namespace korv::teste;

namespace {

const QString IE_SP = QStringLiteral("110042490114");

void endereco(TelaEntidade &t) {
    t.endPrincipal->MSKCEP->setMaskText(QStringLiteral("01310-100"));
    QTest::keyClick(t.endPrincipal->MSKCEP, Qt::Key_Return);
    t.endPrincipal->TXTNUMERO->setText(QStringLiteral("500"));
    t.MSKTELEFONE->setMaskText(QStringLiteral("3333-4444"));
}

// What each member asks of a new company beside its name, trade name and CNPJ.
void seguradora(TelaEntidade &t) {
    escolherTexto(t.CMBESPECIE, QStringLiteral("RESSEGURADORA"));
    escolherTexto(t.CMBINDICADORIE, QStringLiteral("1-CONTRIBUINTE DO ICMS"));
    t.TXTIE->setText(IE_SP);
    endereco(t);
}

void segundoLayout(TelaEntidade &te, const QString &especie) {
    auto &t = static_cast<TelaJuridica &>(te);
    escolherTexto(t.CMBESPECIE, especie);
    t.OPTIE->setChecked(true);
    t.OPTIE_Click();
    t.TXTIE->setText(QStringLiteral("ISENTO"));
    if (t.CMBINDICADORIE->isEnabled() && t.CMBINDICADORIE->findText(u"2-CONTRIBUINTE ISENTO DO ICMS"_s) >= 0)
        escolherTexto(t.CMBINDICADORIE, u"2-CONTRIBUINTE ISENTO DO ICMS"_s);
    endereco(t);
}

void sindicato(TelaEntidade &t) { segundoLayout(t, QStringLiteral("SINDICATO PATRONAL")); }
void corretor(TelaEntidade &t) { segundoLayout(t, QStringLiteral("IMOBILIARIA")); }

void pspublico(TelaEntidade &te) {
    auto &t = static_cast<TelaJuridica &>(te);
    escolherTexto(t.CMBESPECIE, QStringLiteral("CONCESSIONARIA"));
    t.OPTISENTO->click();
    endereco(t);
}

void psservico(TelaEntidade &t) {
    escolherTexto(t.CMBINDICADORIE, u"1-CONTRIBUINTE DO ICMS"_s);
    t.TXTIE->setText(IE_SP);
    escolherTexto(t.CMBATUACAO, QStringLiteral("INDUSTRIA"));
    escolherTexto(t.CMBATIVIDADE, QStringLiteral("METALURGICA"));
    endereco(t);
}

void armazem(TelaEntidade &t) {
    escolherTexto(t.CMBCADASTRO, QStringLiteral("MATRIZ"));
    escolherTexto(t.CMBINDICADORIE, u"1-CONTRIBUINTE DO ICMS"_s);
    t.TXTIE->setText(IE_SP);
    endereco(t);
}

struct Caso {
    const char *classe;
    bool contato;  // the screen offers the main-contact box (else it hides it)
    void (*preencher)(TelaEntidade &);
};

const Caso CASOS[] = {
    {"SIS_FRMCADASTRO_SEGURADORA", true, seguradora},
    {"SIS_FRMCADASTRO_SINDICATO", false, sindicato},
    {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", true, corretor},
    {"SIS_FRMCADASTRO_PSPUBLICO", false, pspublico},
    {"SIS_FRMCADASTRO_PSSERVICO", true, psservico},
    {"SIS_FRMCADASTRO_ARMAZEM", true, armazem},
};

class ContatoEReferencia : public JuridicaTeste {
protected:
    void SetUp() override {
        ligar();
        BancoTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        semearCatalogoNoServidor();
        semearReferencias();
    }
    void ligar() override {
        ligarSeguradora();
        ligarSindicato();
        ligarAgenteImobiliario();
        ligarPsPublico();
        ligarPsServico();
        ligarArmazem();
    }
    void fecharTelas() override {
        if (m_tela) m_tela->descarregar();
        descarregarPendentes();
    }
    TelaEntidade &abrir(const char *classe) {
        if (!abrirMembro(classe, m_tela)) throw std::runtime_error(classe);
        return *m_tela;
    }
    // The option text of the member's operation of process `pse`.
    static QString operacao(const TelaEntidade &t, qint32 pse) {
        const OperacoesCadastro &o = t.perfil().operacoes;
        const QString texto = pse == o.incluir ? o.textoIncluir : pse == o.consultar ? o.textoConsultar : QString();
        return texto.isEmpty() ? BUSCAR_SEL_PROCESSO(pse) : texto;
    }
    QPointer<TelaEntidade> m_tela;
};

// Typed on the include and changed on an alteration, the main contact and
// the several lines of the reference point are in the row and on the screen
// when the record is shown again. A member whose screen hides the contact
// box leaves its column alone.
TEST_P(ContatoEReferencia, OQueSeDigitaEGuardadoEMostrado) {
    for (const Caso &c : CASOS) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        const PerfilCadastro &p = t.perfil();
        escolherOperacao(t, operacao(t, p.operacoes.incluir));
        ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
        c.preencher(t);
        t.TXTNOMECLIENTE->setText(QStringLiteral("PONTO CERTO LTDA"));
        t.TXTFANTASIA->setText(QStringLiteral("PONTO CERTO"));
        t.TXTETIQUETA->setText(QStringLiteral("PONTO"));
        t.MSKCNPJ->setMaskText(CNPJ_A);
        // The boxes are on the screen and take input.
        EXPECT_FALSE(t.TXTREFERENCIALOCALEND->isHidden());
        EXPECT_TRUE(t.TXTREFERENCIALOCALEND->isEnabled());
        EXPECT_EQ(t.TXTCONTATOPRINCIPAL->isHidden(), !c.contato);
        if (c.contato) {
            EXPECT_TRUE(t.TXTCONTATOPRINCIPAL->isEnabled());
            t.TXTCONTATOPRINCIPAL->setText(QStringLiteral("PEDRO"));
        }
        t.TXTREFERENCIALOCALEND->setText(u"AO LADO\nDA PRACA"_s);
        const qint64 crs = salvar(t);
        ASSERT_GT(crs, 0) << dlg->textos().join(u'|').toStdString();
        EXPECT_EQ(coluna(t, "LOCAL_REFERENCIA", crs).toString(), u"AO LADO\nDA PRACA"_s);
        if (c.contato) EXPECT_EQ(coluna(t, "CONTATO_PRINCIPAL", crs).toString(), "PEDRO");
        else EXPECT_TRUE(coluna(t, "CONTATO_PRINCIPAL", crs).isNull());

        // Shown under the maintenance, altered and saved again.
        t.TXTREFERENCIALOCALEND->setText(QString());
        t.TXTCONTATOPRINCIPAL->setText(QString());
        mostrar(t, operacao(t, p.operacoes.reparar), QStringLiteral("PONTO CERTO"));
        EXPECT_EQ(t.TXTREFERENCIALOCALEND->text(), u"AO LADO\nDA PRACA"_s);
        if (c.contato) EXPECT_EQ(t.TXTCONTATOPRINCIPAL->text(), "PEDRO");
        t.BTALTERAR->click();
        ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
        EXPECT_TRUE(t.TXTREFERENCIALOCALEND->isEnabled());
        t.TXTREFERENCIALOCALEND->setText(QStringLiteral("EM FRENTE AO METRO"));
        if (c.contato) t.TXTCONTATOPRINCIPAL->setText(QStringLiteral("JOAO"));
        dlg->limpar();
        t.BtSalvar->click();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR") << dlg->textos().join(u'|').toStdString();
        EXPECT_EQ(coluna(t, "LOCAL_REFERENCIA", crs).toString(), "EM FRENTE AO METRO");
        if (c.contato) EXPECT_EQ(coluna(t, "CONTATO_PRINCIPAL", crs).toString(), "JOAO");

        // Shown again, from another record's screen content.
        t.TXTREFERENCIALOCALEND->setText(QStringLiteral("OUTRA"));
        t.TXTCONTATOPRINCIPAL->setText(QStringLiteral("OUTRO"));
        mostrar(t, operacao(t, p.operacoes.consultar), QStringLiteral("PONTO CERTO"));
        EXPECT_EQ(t.TXTREFERENCIALOCALEND->text(), "EM FRENTE AO METRO");
        if (c.contato) EXPECT_EQ(t.TXTCONTATOPRINCIPAL->text(), "JOAO");
    }
}

}  // namespace

KORV_NOS_DOIS_MOTORES(ContatoEReferencia);
