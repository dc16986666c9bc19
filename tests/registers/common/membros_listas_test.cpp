// Which of a member's lists the phone and channel sub-screens and the contact
// register reload after a save and after a delete, as one table over the
// members; whether the postal-code screen hands a code back to the member;
// and that the contact register, once its own phone screen was opened, no
// longer reloads the member's contact list when it saves.
#include "apoio_teste.h"
#include "fixture_entidade.h"
#include "ligar_membros_teste.h"
#include "listas_teste.h"
#include "tela_membro_teste.h"
#include "address/receptor_cep.h"
#include "platform/maskedit.h"
#include "registers/common/contato_cadastro.h"
#include "registers/common/subcadastro_filho.h"
#include "registers/common/tela_entidade.h"

using namespace korv;
using namespace korv::teste;

namespace {

// A member and the lists reloaded after a save and after a delete in the
// sub-screens: 'f' the phones, 'c' the channels, 'k' the contacts, '-' that
// list stays as it was (null: the member opens no sub-screen); `cep`: the
// postal-code screen hands a code back to it.
struct Recarga {
    const char *classe;
    const char *aposGravar, *aposExcluir;
    bool cep;
};

const Recarga MEMBROS[] = {
    {"SIS_FRMCADASTRO_CLIENTE", "fck", "fck", true},
    // The supplier's channel and contact lists keep a deleted row until the next load.
    {"SIS_FRMCADASTRO_FORNECEDOR", "fck", "f--", true},
    {"SIS_FRMCADASTRO_EMPRESA", "fck", "fc-", true},
    {"SIS_FRMCADASTRO_FUNCIONARIO", "fck", "---", true},
    // The foreign supplier's lists are read again only when a record is shown.
    {"SIS_FRMCADASTRO_FORESTRANGEIRO", "---", "---", false},
    // The public body's channel list keeps a deleted channel until the next load.
    {"SIS_FRMCADASTRO_ORGAOPUBLICO", "fck", "f--", false},
    // The phone and channel screens call none of the church, foundation,
    // notary office, trade union and estate agent registers back, nor does
    // the contact register's save: their lists change at the next load.
    {"SIS_FRMCADASTRO_IGREJA_GERAL", "---", "--k", false},
    {"SIS_FRMCADASTRO_FUNDACAO", "---", "---", false},
    {"SIS_FRMCADASTRO_CARTORIO", "---", "---", false},
    {"SIS_FRMCADASTRO_ONG", "---", "---", false},
    // The public service provider: its contacts after a save only.
    {"SIS_FRMCADASTRO_PSPUBLICO", "--k", "---", true},
    {"SIS_FRMCADASTRO_SINDICATO", "---", "--k", false},
    {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", "---", "--k", false},
    {"SIS_FRMCADASTRO_SEGURADORA", "---", "---", false},
    {"SIS_FRMCADASTRO_BANCO", "fck", "---", true},
    {"SIS_FRMCADASTRO_ADMINISTRADORA", "fck", "---", true},
    {"SIS_FRMCADASTRO_TRANSPORTADORA", "fck", "---", true},
    {"SIS_FRMCADASTRO_CONVIDADO", "fck", "---", true},
    {"SIS_FRMCADASTRO_SOCIO", "fck", "---", false},
    {"SIS_FRMCADASTRO_RAZAOAUTO", "fck", "---", true},
    {"SIS_FRMCADASTRO_CONDOMINIO", "fck", "---", false},
    {"SIS_FRMCADASTRO_CONTADOR", "fck", "---", true},
    {"SIS_FRMCADASTRO_ARMAZEM", "---", "---", false},
    // No screen calls the service provider back; its contact list is read
    // again as the contact register closes.
    {"SIS_FRMCADASTRO_PSSERVICO", "---", "---", false},
    // The income source keeps no lists; the everyday supplier shows them
    // with no button that opens a sub-screen. Neither opens the postal-code screen.
    {"SIS_FRMCADASTRO_RENDA_GANHO", nullptr, nullptr, false},
    {"SIS_FRMCADASTRO_FORDIADIA", nullptr, nullptr, false},
};

class ListasDosMembros : public TelaDeMembroTeste {
protected:
    void SetUp() override {
        ligarMembrosDaFamilia();
        EntidadeTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        semearCatalogoNoServidor();
        DATA_SISTEMA = QStringLiteral("17/12/2026");
        DATA_SISTEMA_SQL = QStringLiteral("2026-12-17");
        USUARIO_ATUAL = 7;
    }
    static void operacaoDoContato(SIS_FRMCADASTRO_CONTATO &k, const QString &texto) {
        k.CMBSEL->setCurrentIndex(k.CMBSEL->findText(texto));
        ASSERT_GE(k.CMBSEL->currentIndex(), 0) << texto.toStdString();
        k.CMBSEL_Click();
    }
    // The contact register's first contact chosen for maintenance.
    static void escolherContato(SIS_FRMCADASTRO_CONTATO &k) {
        operacaoDoContato(k, u"ERS98-MANUTENÇÃO DO CONTATO"_s);
        k.BTPESQUISAR_Click();
        ASSERT_EQ(k.GRIDCONTATO->Rows(), 2);
        k.GRIDCONTATO->setRow(1);
        k.GRIDCONTATO_Click();
    }
};

TEST_P(ListasDosMembros, RecargaAposGravarEExcluir) {
    ASSERT_EQ(std::size(MEMBROS), 26u);
    for (const Recarga &c : MEMBROS) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        const PerfilCadastro &p = t.perfil();
        // The postal-code screen's load button for the member's request.
        const auto pedido = pedidoCep(p.chamadorCep);
        ReceptorCep *r = pedido ? Receptores<ReceptorCep>::buscar(pedido->receptor) : nullptr;
        EXPECT_EQ(r == static_cast<ReceptorCep *>(&t), c.cep);
        if (!c.aposGravar) continue;
        auto recarrega = [](const char *listas, char lista) { return std::strchr(listas, lista) != nullptr; };
        t.LBLCRS = QStringLiteral("4242");
        t.LBLIDtRS = QString::number(p.idtRS);
        t.TXTNOMECLIENTE->setText(QStringLiteral("DONO"));
        const auto dono = DonoSubcadastro::entidade(t.LBLIDtRS, t.LBLCRS, QStringLiteral("DONO"));
        t.listas->CARREGAR_GRIDFONE();
        t.listas->CARREGAR_GRIDCOM();
        t.listas->CARREGAR_GRIDCONTATO();

        // A phone, a channel and a contact saved.
        aoAbrir<SIS_SUBFRMCADASTRO_IDFONE>(*dlg, "SIS_SUBFRMCADASTRO_IDFONE", [&](SIS_SUBFRMCADASTRO_IDFONE &s) {
            escolherNaSubtela(s.CMBTIPO, QStringLiteral("COMERCIAL"));
            s.CMBTIPO_Click();
            escolherNaSubtela(s.CMBOPERADORA, QStringLiteral("VIVO"));
            s.CMBOPERADORA_Click();
            s.MSKFONE->setMaskText(QStringLiteral("5555.0001"));
            s.BtSalvar_Click();
        });
        abrirTelefones(p.nomeTela, dono, u"IRS96-CADASTRAR IDFONE"_s, QStringLiteral("INCLUIR"));
        descarregarPendentes();
        aoAbrir<SIS_SUBFRMCADASTRO_IDCOM>(*dlg, "SIS_SUBFRMCADASTRO_IDCOM", [&](SIS_SUBFRMCADASTRO_IDCOM &s) {
            escolherNaSubtela(s.CMBTIPO, QStringLiteral("EMAIL"));
            s.CMBTIPO_Click();
            s.TXTCOMUNICA->setText(QStringLiteral("dono@exemplo.com"));
            s.BtSalvar_Click();
        });
        abrirComunicacoes(p.nomeTela, dono, u"IRS97-CADASTRAR IDCOM"_s, QStringLiteral("INCLUIR"));
        descarregarPendentes();
        aoAbrir<SIS_FRMCADASTRO_CONTATO>(*dlg, "SIS_FRMCADASTRO_CONTATO", [&](SIS_FRMCADASTRO_CONTATO &k) {
            operacaoDoContato(k, u"IRS98-CADASTRAR CONTATO"_s);
            k.CMBCONTATO->setCurrentIndex(0);
            k.CMBCONTATO_Click();
            k.CMBCARGO->setCurrentIndex(0);
            k.CMBCARGO_Click();
            k.TXTCONTATO->setText(QStringLiteral("BRUNO"));
            k.MSKTELEFONE->setMaskText(QStringLiteral("3333.4444"));
            k.BtSalvar_Click();
            EXPECT_EQ(t.listas->GRIDCONTATO->Rows(), recarrega(c.aposGravar, 'k') ? 2 : 1);
            k.BTSAIR_Click();
        });
        t.BTCONTATO_Click();
        descarregarPendentes();
        ASSERT_EQ(contar("SIS_RS_IDFONE", QStringLiteral("CRS = 4242 AND SIT_REG = 'E'")), 1)
            << dlg->textos().join('|').toStdString();
        ASSERT_EQ(contar("SIS_RS_IDCOM", QStringLiteral("CRS = 4242 AND SIT_REG = 'E'")), 1);
        ASSERT_EQ(contar("SIS_RS_CONTATO", QStringLiteral("CRS = 4242 AND SIT_REG = 'E'")), 1);
        EXPECT_EQ(t.listas->GRIDFONE->Rows(), recarrega(c.aposGravar, 'f') ? 2 : 1);
        EXPECT_EQ(t.listas->GRIDCOM->Rows(), recarrega(c.aposGravar, 'c') ? 2 : 1);

        // The contact changed after its own phone screen was opened: the
        // contact register then saves with its own name as the caller's, and
        // the member's list stays as it was (the client's, which the contact
        // register's exit reads again, is looked at before it).
        t.listas->CARREGAR_GRIDCONTATO();
        aoAbrir<SIS_SUBFRMCADASTRO_IDFONE>(*dlg, "SIS_SUBFRMCADASTRO_IDFONE",
                                           [&](SIS_SUBFRMCADASTRO_IDFONE &s) { s.BTSAIR_Click(); });
        aoAbrir<SIS_FRMCADASTRO_CONTATO>(*dlg, "SIS_FRMCADASTRO_CONTATO", [&](SIS_FRMCADASTRO_CONTATO &k) {
            escolherContato(k);
            k.BTTELEFONE_Click();
            descarregarPendentes();
            k.BtAlterar_Click();
            k.TXTCONTATO->setText(QStringLiteral("BRUNO II"));
            k.BtSalvar_Click();
            EXPECT_EQ(valor("SELECT NOME_CONTATO FROM SIS_RS_CONTATO WHERE CRS = 4242").toString(), "BRUNO II");
            EXPECT_EQ(t.listas->GRIDCONTATO->TextMatrix(1, 1), "BRUNO");
            k.BTSAIR_Click();
        });
        t.BTCONTATO_Click();
        descarregarPendentes();

        // The phone, the channel and the contact deleted, the lists shown again first.
        t.listas->CARREGAR_GRIDFONE();
        t.listas->CARREGAR_GRIDCOM();
        t.listas->CARREGAR_GRIDCONTATO();
        aoAbrir<SIS_SUBFRMCADASTRO_IDFONE>(*dlg, "SIS_SUBFRMCADASTRO_IDFONE", [&](SIS_SUBFRMCADASTRO_IDFONE &s) {
            s.GRID->setRow(1);
            s.GRIDFONE_Click();
            dlg->responder(Resposta::Sim);
            s.BtExcluir_Click();
            s.BTSAIR_Click();
        });
        abrirTelefones(p.nomeTela, dono);
        descarregarPendentes();
        aoAbrir<SIS_SUBFRMCADASTRO_IDCOM>(*dlg, "SIS_SUBFRMCADASTRO_IDCOM", [&](SIS_SUBFRMCADASTRO_IDCOM &s) {
            s.GRID->setRow(1);
            s.GRIDCOM_Click();
            dlg->responder(Resposta::Sim);
            s.BtExcluir_Click();
            s.BTSAIR_Click();
        });
        abrirComunicacoes(p.nomeTela, dono);
        descarregarPendentes();
        aoAbrir<SIS_FRMCADASTRO_CONTATO>(*dlg, "SIS_FRMCADASTRO_CONTATO", [&](SIS_FRMCADASTRO_CONTATO &k) {
            escolherContato(k);
            dlg->responder(Resposta::Sim);
            k.BtExcluir_Click();
            EXPECT_EQ(t.listas->GRIDCONTATO->Rows(), recarrega(c.aposExcluir, 'k') ? 1 : 2);
            k.BTSAIR_Click();
        });
        t.BTCONTATO_Click();
        descarregarPendentes();
        ASSERT_EQ(contar("SIS_RS_IDFONE", QStringLiteral("CRS = 4242 AND SIT_REG = 'E'")), 0);
        ASSERT_EQ(contar("SIS_RS_IDCOM", QStringLiteral("CRS = 4242 AND SIT_REG = 'E'")), 0);
        ASSERT_EQ(contar("SIS_RS_CONTATO", QStringLiteral("CRS = 4242 AND SIT_REG = 'E'")), 0);
        EXPECT_EQ(t.listas->GRIDFONE->Rows(), recarrega(c.aposExcluir, 'f') ? 1 : 2);
        EXPECT_EQ(t.listas->GRIDCOM->Rows(), recarrega(c.aposExcluir, 'c') ? 1 : 2);
        sql("DELETE FROM SIS_RS_IDFONE");
        sql("DELETE FROM SIS_RS_IDCOM");
        sql("DELETE FROM SIS_RS_CONTATO");
    }
}

KORV_NOS_DOIS_MOTORES(ListasDosMembros);

}  // namespace
