/*
 * Runs the computer register screen as a set of states. LBLPROCESSO holds the state (INICIAR,
 * INFORMAR, SEL, INCLUIR, ALTERAR) and pse() the chosen operation; handlers set the state and call
 * INICIAR_TELA, and the loading and display methods branch on the pair. A grid click puts the key
 * in LBLcCUDRU, and MOSTRAR_DADOS keeps the rows as read in m_lidas and the control values as
 * shown in m_mostrados, against which an alteration is compared. Inclusions and alterations go
 * through gravarTudo, where a writer that sets m_recusada has the whole transaction undone.
 */
#include "settings/computador_tela.h"
#include "settings/computador_tela_dados.h"

#include "core/banco.h"
#include "core/combos.h"
#include "core/contexto.h"
#include "core/globais.h"
#include "core/transacao_repetida.h"
#include "core/verificacoes.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/impressora.h"
#include "platform/sistema.h"
#include "platform/tabstrip.h"
#include "session/acesso_supervisor.h"
#include "session/fluxo_trabalho.h"
#include "session/login_teclas.h"
#include "session/usuario_lista.h"
#include "ui/gravar_alteracao.h"

#include <QCheckBox>
#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>
#include <QVBoxLayout>

namespace korv {

using namespace computador;

namespace {

const QString KORVANDE = QStringLiteral("KORVANDE");

// The values must stay consecutive from ALTERAR to LIBERAR: MOSTRAR_OBJETOS tests them as a range
// and uses the distance from ALTERAR as an index.
enum Processo { INCLUIR = 2025, ALTERAR = 2026, CONSULTAR = 2027, BLOQUEAR = 2028, LIBERAR = 2029 };
// The two statuses go into SPS on inclusion, release and block, and also decide which computers
// CARREGAR_GRIDUSUARIO lists.
constexpr int EM_USO = 862;
constexpr int BLOQUEADO = 863;

// Only a full tick counts as "S"; a partially checked box gives "N".
QString sn(const QCheckBox *c) { return c->checkState() == Qt::Checked ? QStringLiteral("S") : QStringLiteral("N"); }

}  // namespace

void SIS_FRMCADASTRO_COMPUTADOR::Form_Load() {
    tratar("S481000", "Form_Load", [&] {
        move(0, 0);
        tamanhoExterno(12000, 9000);
        TELA_PRONTA = QStringLiteral("NAO");
        TELA_ATUAL = QStringLiteral("CADASTRO COMPUTADOR");
        // The state has to be set before INICIAR_TELA, because what is loaded and shown depends on
        // it.
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void SIS_FRMCADASTRO_COMPUTADOR::aposIdentificar() { ROTULO_SELECAO->setText(LBLSELECAO); }

void SIS_FRMCADASTRO_COMPUTADOR::aoEscolherOperacao(qint32 p) {
    tratar("S481012", "CMBSEL_Click", [&] {
        // Operations on a stored computer pass through the search first, while an inclusion opens
        // the form at once. Any other code leaves the state unchanged and just redraws the screen.
        if (p == ALTERAR || p == CONSULTAR || p == BLOQUEAR || p == LIBERAR)
            LBLPROCESSO = QStringLiteral("INFORMAR");
        else if (p == INCLUIR)
            LBLPROCESSO = QStringLiteral("INCLUIR");
        INICIAR_TELA();
    });
}

// INICIAR and ALTERAR match no branch here. For ALTERAR that matters: the lists, codes and names
// loaded while the computer was shown must survive into the editing state, or the save would start
// from blanks.
void SIS_FRMCADASTRO_COMPUTADOR::CARREGAR_COMBO() {
    tratar("S481003", "CARREGAR_COMBO", [&] {
        const QString m = LBLPROCESSO;
        // These lists are needed to pick another user or department. An inclusion gets them later,
        // from CMBTIPOUSOPC_Click, once a type of use is chosen.
        if (m == QLatin1String("SEL") && (pse() == ALTERAR || pse() == CONSULTAR)) {
            korv::CARREGAR_COMBO(CMBTIPOUSOPC, QStringLiteral("korvande_computador_idtipo"), QStringLiteral("TIPO_USO"));
            semEscolha(CMBTIPOUSOPC);
            korv::CARREGAR_COMBO(CMBUSUARIO, QStringLiteral("SIS_SRS_USUARIO"), QStringLiteral("NOME"), QStringLiteral("CUS"));
            semEscolha(CMBUSUARIO);
            korv::CARREGAR_COMBO(CMBDEPTO, QStringLiteral("sis_rs_empresa_diretoria_depto"),
                                 QStringLiteral("NOME_DEPTO"), QStringLiteral("DOE"));
            semEscolha(CMBDEPTO);
        }
        if (m == QLatin1String("SEL") || m == QLatin1String("INCLUIR")) {
            // A new computer, or one about to be shown, starts with nobody
            // permitted: the codes of the computer shown before never reach
            // its rows (the display sets those of the kind it shows).
            LBLCUS.clear();
            LBLDOE.clear();
            LBLSETOR.clear();
            m_nomeCUS.clear();
            m_nomeDOE.clear();
            m_nomeSETOR.clear();
            const QStringList instaladas = impressorasInstaladas();
            for (QComboBox *c : {CMBIMPR_ETIQUETA, CMBIMPR_RELATORIO, CMBIMPR_CUPOM, CMBIMPR_DANFE}) {
                c->clear();
                c->addItems(instaladas);
                // addItems makes the first printer current in an empty combo box. The choice is
                // taken back here, or a save would store a printer nobody picked.
                c->setCurrentIndex(-1);
                c->setCurrentText(QString());
            }
            korv::CARREGAR_COMBO(CMBTIPOUSOPC, QStringLiteral("korvande_computador_idtipo"), QStringLiteral("TIPO_USO"));
            semEscolha(CMBTIPOUSOPC);
            // Text and code are set together, because the frames and GRAVAR_PERMITIDO go by the
            // code in LBLIDtCUDRU and not by the text of the list.
            CMBTIPOUSOPC->setCurrentText(QStringLiteral("4-LIVRE"));
            LBLIDtCUDRU = QStringLiteral("4");
        } else if (m == QLatin1String("INFORMAR")) {
            CMBORDENAR->clear();
            CMBORDENAR->addItems({QStringLiteral("NOME"), QStringLiteral("CODIGO")});
            CMBORDENAR->setCurrentText(QStringLiteral("NOME"));
            CMBOPCAO->clear();
            // CARREGAR_GRIDUSUARIO compares this exact text before it applies the search pattern,
            // so the two must stay equal.
            CMBOPCAO->addItem(QStringLiteral("DIRETO GRID"));
            CMBOPCAO->setCurrentText(QStringLiteral("DIRETO GRID"));
        }
    });
}

// Hides the buttons first and then shows those of the state, so nothing is left over from the
// state before. BTSAIR stays visible in every state.
void SIS_FRMCADASTRO_COMPUTADOR::MOSTRAR_BOTOES() {
    tratar("S481004", "MOSTRAR_BOTOES", [&] {
        for (QPushButton *b : {BtSalvar, BTAJUDA, BTCANCELAR, BTALTERAR, BtExcluir, BTBLOQUEAR, BTLIBERAR}) b->hide();
        BTSAIR->show();
        const QString m = LBLPROCESSO;
        if (m == QLatin1String("INICIAR")) {
            BTAJUDA->show();
        } else if (m == QLatin1String("INFORMAR")) {
            BTCANCELAR->show();
        } else if (m == QLatin1String("INCLUIR") || m == QLatin1String("ALTERAR")) {
            BtSalvar->show();
            BTCANCELAR->show();
        } else if (m == QLatin1String("SEL")) {
            // The action button follows the operation. CONSULTAR matches none of the tests below
            // and so offers only cancel and exit.
            BTCANCELAR->show();
            if (pse() == ALTERAR) {
                BTALTERAR->show();
                BtExcluir->show();
            } else if (pse() == BLOQUEAR) {
                BTBLOQUEAR->show();
            } else if (pse() == LIBERAR) {
                BTLIBERAR->show();
            }
        }
    });
}

// Shows the frame of the kind of access in LBLIDtCUDRU: 1 a user, 2 a department, 3 a department
// with its sector, 4 free. Types 2 and 3 share one frame and differ in its title and in the sector
// list. An empty code shows no frame.
void SIS_FRMCADASTRO_COMPUTADOR::mostrarQuadroTipo() {
    for (QWidget *w : std::initializer_list<QWidget *>{FRAUSUARIO, FRADEPTO_SETOR, FRALIVRE, LBLMSETOR, CMBSETOR})
        w->hide();
    if (LBLIDtCUDRU == QLatin1String("1")) {
        FRAUSUARIO->show();
    } else if (LBLIDtCUDRU == QLatin1String("2")) {
        FRADEPTO_SETOR->setTitle(QStringLiteral("DEPTO"));
        FRADEPTO_SETOR->show();
    } else if (LBLIDtCUDRU == QLatin1String("3")) {
        FRADEPTO_SETOR->setTitle(QStringLiteral("DEPTO/SETOR"));
        FRADEPTO_SETOR->show();
        LBLMSETOR->show();
        CMBSETOR->show();
    } else if (LBLIDtCUDRU == QLatin1String("4")) {
        FRALIVRE->show();
    }
}

// Starts from everything hidden and shows what the state needs, so a new control has to be added
// both to the hiding list and to the branches where it belongs.
void SIS_FRMCADASTRO_COMPUTADOR::MOSTRAR_OBJETOS() {
    tratar("S481005", "MOSTRAR_OBJETOS", [&] {
        MOSTRAR_BOTOES();
        // Hiding a page moves the strip to another; the alteration keeps the
        // page the user was on.
        const int paginaAntes = TABGERAL->Tab();
        for (QWidget *w : std::initializer_list<QWidget *>{
                 FRAOPCAO, LBLAJUDA, CMBOPCAO, FRAGRID, TABGERAL, FRAPC_COMPUTADOR, FRACOMPUTADOR_AJUDA, FRAUSUARIO,
                 FRADEPTO_SETOR, FRALIVRE, FRAPC_PERMISSAO, FRAFIN_ACESSO, FRAPC_MODULO, LBLMSETOR, CMBSETOR,
                 GRIDDADOS})
            w->hide();
        for (int i = 0; i < 3; ++i) TABGERAL->setTabVisible(i, false);
        // The finance frame follows the ticked box in a view and an
        // alteration; an include leaves it hidden until the box is clicked.
        auto paginas = [&](bool habilitadas, bool quadroFinanceiro = true) {
            for (int i = 0; i < 3; ++i) TABGERAL->setTabVisible(i, true);
            for (QGroupBox *q : {FRAPC_COMPUTADOR, FRAPC_PERMISSAO, FRAPC_MODULO}) {
                q->show();
                // In the SEL state the frames are visible but disabled, so the user can read the
                // values but must press the alter button before changing them.
                q->setEnabled(habilitadas);
            }
            mostrarQuadroTipo();
            if (quadroFinanceiro && CHKFIN->isChecked()) FRAFIN_ACESSO->show();
        };
        const QString m = LBLPROCESSO;
        FRAOPCAO->show();
        FRAOPCAO->setEnabled(true);
        if (m == QLatin1String("INICIAR")) {
            GRIDDADOS->show();
            LBLAJUDA->show();
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES - SIGA O AJUDA"));
            // The grid now holds the workflow, not computers. With the flag off, GRIDDADOS_Click
            // ignores its rows instead of taking their first cell as a computer's key.
            m_listaComputadores = false;
            tratar("S481014", "CARREGAR_GRIDFLUXO_TRABALHO", [&] {
                tratar("S481013", "AJUSTAR_GRIDFLUXO_TRABALHO", [&] { AJUSTAR_GRIDFLUXO_TRABALHO(GRIDDADOS); });
                CARREGAR_GRIDFLUXO_TRABALHO(GRIDDADOS);
            });
        } else if (m == QLatin1String("INFORMAR")) {
            FRAGRID->show();
            TXTPESQUISA->clear();
            GRIDDADOS->show();
            // The grid goes back to the workflow layout until a search fills it, so clicks stay
            // without effect here too.
            m_listaComputadores = false;
            tratar("S481013", "AJUSTAR_GRIDFLUXO_TRABALHO", [&] { AJUSTAR_GRIDFLUXO_TRABALHO(GRIDDADOS); });
        } else if (m == QLatin1String("SEL")) {
            TABGERAL->show();
            // This range test also guards the index into textos below.
            if (pse() >= ALTERAR && pse() <= LIBERAR) {
                paginas(false);
                TABGERAL->setTab(0);
                LBLAJUDA->show();
                const char *textos[] = {
                    "A TELA MOSTRA O COMPUTADOR SELECIONADO-REALIZE AS ALTERAÇOES DESEJADA E TECLE SALVAR PARA EFETIVAR",
                    "A TELA MOSTRA O COMPUTADOR SELECIONADO",
                    "A TELA MOSTRA O COMPUTADOR SELECIONADO TECLE BLOQUEAR PARA BLOQUEAR O ACESSO DESTE PC AO SISTEMA",
                    "A TELA MOSTRA O COMPUTADOR SELECIONADO TECLE LIBERAR PARA LIBERAR ESTE PC AO USO NO SISTEMA"};
                // The texts stand in the order of the operations: BLOQUEAR gives 2028 - 2026 = 2,
                // the third text.
                LBLAJUDA->setText(QString::fromUtf8(textos[pse() - ALTERAR]));
            }
        } else if (m == QLatin1String("ALTERAR")) {
            TABGERAL->show();
            if (pse() == ALTERAR) {
                paginas(true);
                TABGERAL->setTab(paginaAntes);
                FRACOMPUTADOR_AJUDA->show();
                LBLAJUDA->show();
                LBLAJUDA->setText(QStringLiteral("ALTERE OS DADOS E TECLE SALVAR PARA EFETIVAR "));
            }
        } else if (m == QLatin1String("INCLUIR")) {
            TABGERAL->show();
            paginas(true, false);
            // The include opens on the permissions page.
            TABGERAL->setTab(2);
            FRACOMPUTADOR_AJUDA->show();
            auto painel = contextoPainel();
            // The name is not typed by the user: it comes from the panel when there is one and
            // otherwise from NOME_COMPUTADOR().
            LBLCOMPUTADOR->setText(painel ? painel->LBLCOMPUTADOR : NOME_COMPUTADOR());
            LBLAJUDA->show();
            LBLAJUDA->setText(QStringLiteral(
                "CADASTRO DO PC-ESTA OPÇÃO E PARA CADASTRAR UNICA E EXCLUSIVAMENTE O COMPUTADOR A QUAL O SISTEMA ESTA "
                "CONECTADO"));
        }
    });
}

// Empties only the three texts. The permitted codes, the printers and the type of use are reset by
// CARREGAR_COMBO.
void SIS_FRMCADASTRO_COMPUTADOR::LIMPAR_CAMPOS() {
    tratar("S481006", "LIMPAR_CAMPOS", [&] {
        LBLCOMPUTADOR->clear();
        TXTDESCRICAO_LOCAL->clear();
        TXTDESCRICAO_TECNICA->clear();
    });
}

// The answer is left in FLAG_CONSISTE: empty means the save may go on, "VER" means it was refused.
// BtSalvar_Click reads it right after the call. Outside an inclusion or alteration nothing is
// checked and the flag stays empty.
void SIS_FRMCADASTRO_COMPUTADOR::CONSISTE() {
    tratar("S481007", "CONSISTE", [&] {
        FLAG_CONSISTE.clear();
        if (LBLPROCESSO != QLatin1String("INCLUIR") && LBLPROCESSO != QLatin1String("ALTERAR")) return;
        if (pse() != INCLUIR && pse() != ALTERAR) return;
        auto falha = [&](QWidget *w, const QString &texto) {
            MsgBox(texto, Botoes::Ok, Icone::Exclamacao, QStringLiteral("ATENÇÂO"));
            // The refused box's page comes to the front with it.
            focarCampo(w);
            FLAG_CONSISTE = QStringLiteral("VER");
        };
        // Returning falha's empty result ends the checks at the first refusal, so the user gets
        // one message at a time.
        if (TXTDESCRICAO_LOCAL->text().isEmpty())
            return falha(TXTDESCRICAO_LOCAL, QStringLiteral("FAVOR INFORMAR DESCRIÇÃO DO LOCAL DO COMPUTADOR !"));
        if (TXTDESCRICAO_TECNICA->text().isEmpty())
            return falha(TXTDESCRICAO_TECNICA, QStringLiteral("FAVOR INFORMAR A DESCRIÇÃO TECNICA DO COMPUTADOR !"));
        // Runs last, once both descriptions are filled. Its refusal only sets the flag, without
        // the message and focus of falha.
        if (!VERIFICAR_COMPUTADOR_CADASTRADO(qint16(pse()), LBLCOMPUTADOR->text()))
            FLAG_CONSISTE = QStringLiteral("VER");
    });
}

// The order counts: the form is checked first, then the supervisor is asked for, then the codes
// and the status that the writers use are settled, and only then does the transaction begin.
void SIS_FRMCADASTRO_COMPUTADOR::BtSalvar_Click() {
    tratar("S481009", "BtSalvar_Click", [&] {
        CONSISTE();
        if (FLAG_CONSISTE == QLatin1String("VER")) return;
        if (!exigirSupervisor()) return;
        // Names typed by hand are resolved before the transaction, because codigoDoSetor calls
        // FECHAR_CONEXAO and must not do so between the writes.
        if (pse() == INCLUIR || pse() == ALTERAR) CONFERIR_PERMITIDO();
        ATUALIZAR_STATUS_KORVANDE();
        // The computer and its child rows are saved together or not at all.
        const bool feito = gravarTudo([&](Conexao &c) {
            // The computer's row comes first: on an inclusion it yields the key in LBLcCUDRU that
            // the child rows are written with.
            GRAVAR_KORVANDE_COMPUTADOR(c);
            // After a refusal the remaining writers are skipped, and gravarTudo then undoes what
            // was already written.
            if (m_recusada) return;
            GRAVAR_KORVANDE_COMPUTADOR_PRINTER(c);
            if (m_recusada || (pse() != INCLUIR && pse() != ALTERAR)) return;
            GRAVAR_KORVANDE_COMPUTADOR_MODULO(c);
            if (m_recusada) return;
            GRAVAR_KORVANDE_COMPUTADOR_PERMISSAO(c);
            if (m_recusada) return;
            GRAVAR_PERMITIDO(c, LBLIDtCUDRU.toInt());
        });
        // When the save did not go through, the state stays as gravarTudo left it, so the user is
        // not sent back to the start as if it had been stored.
        if (!feito) return;
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

// Runs the writers in one transaction on KORVANDE and returns whether they were saved. The writers
// report a refusal through m_recusada rather than a return value, so they can be plain methods
// called in sequence.
bool SIS_FRMCADASTRO_COMPUTADOR::gravarTudo(const std::function<void(Conexao &)> &escritores) {
    Conexao &c = banco(KORVANDE);
    // A run undone by a deadlock is made again whole from the screen: the
    // key an include took in it went with it.
    const QString chaveAntes = LBLcCUDRU;
    const bool feito = gravarOuRecarregar(
        [&] {
            emTransacao(c, [&] {
                // Reset in every run of the body: a refusal left from an undone run would
                // otherwise refuse the repeated one as well.
                m_recusada = false;
                LBLcCUDRU = chaveAntes;
                escritores(c);
                // The flag alone undoes nothing. This exception leaves the transaction body, which
                // takes back the rows written so far and tells gravarOuRecarregar of the refusal.
                if (m_recusada) throw AlteracaoRecusada({});
            });
        },
        [&] {
            // Goes back to the state that shows a stored computer, instead of leaving the user in
            // the form with the refused values.
            LBLPROCESSO = QStringLiteral("SEL");
            INICIAR_TELA();
        });
    FECHAR_CONEXAO();
    return feito;
}

// Hands over three sets of values for one table: the row as read, the controls as first shown and
// the new ones. The table name is also the key of m_lidas and m_mostrados, and those keys are case
// sensitive, so it must be spelled as in MOSTRAR_DADOS, including the lower case of
// korvande_computador_printer.
void SIS_FRMCADASTRO_COMPUTADOR::alterarLinha(Conexao &c, const QString &tabela, const QMap<QString, QVariant> &novos) {
    if (!alterarLinhaComputador(c, tabela, LBLcCUDRU.toLongLong(), m_lidas.value(tabela), m_mostrados.value(tabela), novos))
        m_recusada = true;
}

// What the controls give the columns of one of the computer's tables, as an alteration writes them.
QMap<QString, QVariant> SIS_FRMCADASTRO_COMPUTADOR::valoresDaTela(const QString &tabela) const {
    // MOSTRAR_DADOS calls this for the values as shown and the writers call it for the new ones.
    // Because both pass through the same conversions, a control nobody touched gives the same
    // value twice and is not taken for a change. A table not listed here gives an empty map.
    QMap<QString, QVariant> v;
    if (tabela == QLatin1String("KORVANDE_COMPUTADOR")) {
        v = {{QStringLiteral("COMPUTADOR"), nuloOuTexto(LBLCOMPUTADOR->text())},
             {QStringLiteral("DESCRICAO_LOCAL"), nuloOuTexto(TXTDESCRICAO_LOCAL->text())},
             {QStringLiteral("IDtCUDRU"), nuloOuNumero(LBLIDtCUDRU)},
             {QStringLiteral("DESCRICAO_TECNICA"), nuloOuTexto(TXTDESCRICAO_TECNICA->text())}};
    } else if (tabela == QLatin1String("KORVANDE_COMPUTADOR_PERMISSAO")) {
        const QString fin = sn(CHKFIN);
        // The three finance details count only under a ticked FIN. Unticking it merely hides their
        // boxes, which may still be checked, so they are forced to "N" here.
        auto sub = [&](QCheckBox *b) { return fin == QLatin1String("S") ? sn(b) : QStringLiteral("N"); };
        v = {{QStringLiteral("INCLUIR"), sn(CHKINCLUIR)},   {QStringLiteral("EDITAR"), sn(CHKEDITAR)},
             {QStringLiteral("EXCLUIR"), sn(CHKEXCLUIR)},   {QStringLiteral("CONSULTAR"), sn(CHKCONSULTAR)},
             {QStringLiteral("ESTORNAR"), sn(CHKESTORNAR)}, {QStringLiteral("FIN"), fin},
             {QStringLiteral("FIN_OP"), sub(CHKFIN_OP)},    {QStringLiteral("FIN_CST"), sub(CHKFIN_CST)},
             {QStringLiteral("FIN_AT"), sub(CHKFIN_AT)},    {QStringLiteral("FISCAL"), sn(CHKFISCAL)}};
    } else if (tabela == QLatin1String("KORVANDE_COMPUTADOR_MODULO")) {
        // The number is padded to two digits: index 0 gives CMS01 and index 17 gives CMS18.
        for (int i = 0; i < 18; ++i) v.insert(QStringLiteral("CMS%1").arg(i + 1, 2, 10, QLatin1Char('0')), sn(CHKCMS[i]));
    } else if (tabela == QLatin1String("korvande_computador_printer")) {
        v = {{QStringLiteral("DEVICE_ETIQUETA"), nuloOuTexto(CMBIMPR_ETIQUETA->currentText())},
             {QStringLiteral("DEVICE_RELATORIO"), nuloOuTexto(CMBIMPR_RELATORIO->currentText())},
             {QStringLiteral("DEVICE_CUPOM"), nuloOuTexto(CMBIMPR_CUPOM->currentText())},
             {QStringLiteral("DEVICE_DANFE"), nuloOuTexto(CMBIMPR_DANFE->currentText())}};
    }
    return v;
}

void SIS_FRMCADASTRO_COMPUTADOR::BTCANCELAR_Click() {
    tratar("S481010", "BTCANCELAR_Click", [&] {
        // Leaves the edited values unsaved and returns to the start. trocarStatus also ends this
        // way after a successful change.
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void SIS_FRMCADASTRO_COMPUTADOR::BtSair_Click() {
    tratar("S481011", "BtSair_Click", [&] { descarregar(); });
}

// Must run before gravarTudo, since the writers take the status from LBLSPS_NEW. An inclusion or a
// release puts "862" there and a block "863".
void SIS_FRMCADASTRO_COMPUTADOR::ATUALIZAR_STATUS_KORVANDE() {
    tratar("S481020", "ATUALIZAR_STATUS_KORVANDE", [&] {
        if (pse() == INCLUIR || pse() == LIBERAR)
            LBLSPS_NEW = QString::number(EM_USO);
        else if (pse() == BLOQUEAR)
            LBLSPS_NEW = QString::number(BLOQUEADO);
    });
}

void SIS_FRMCADASTRO_COMPUTADOR::GRAVAR_KORVANDE_COMPUTADOR(Conexao &c) {
    tratar("S481021", "GRAVAR_KORVANDE_COMPUTADOR", [&] {
        if (pse() == INCLUIR) {
            // The new key replaces LBLcCUDRU at once, because the child writers called after this
            // one read it from there.
            LBLcCUDRU = QString::number(incluirComputador(c, LBLCOMPUTADOR->text(), TXTDESCRICAO_LOCAL->text(),
                                                          LBLIDtCUDRU, TXTDESCRICAO_TECNICA->text(), LBLSPS_NEW));
        } else if (pse() == BLOQUEAR || pse() == LIBERAR) {
            // A block or a release touches SPS alone, so the descriptions and the type of use stay
            // as stored.
            alterarLinha(c, QStringLiteral("KORVANDE_COMPUTADOR"), {{QStringLiteral("SPS"), nuloOuNumero(LBLSPS_NEW)}});
        } else {
            alterarLinha(c, QStringLiteral("KORVANDE_COMPUTADOR"), valoresDaTela(QStringLiteral("KORVANDE_COMPUTADOR")));
        }
    });
}

void SIS_FRMCADASTRO_COMPUTADOR::GRAVAR_KORVANDE_COMPUTADOR_PERMISSAO(Conexao &c) {
    tratar("S481019", "GRAVAR_KORVANDE_COMPUTADOR_PERMISSAO", [&] {
        const QString fin = sn(CHKFIN);
        auto sub = [&](QCheckBox *b) { return fin == QLatin1String("S") ? sn(b) : QStringLiteral("N"); };
        // An inclusion passes the flags by position, so their order is part of the agreement with
        // incluirPermissaoComputador. An alteration passes them by column name instead.
        const QVariantList flags{sn(CHKINCLUIR), sn(CHKEDITAR),    sn(CHKEXCLUIR),     sn(CHKCONSULTAR),
                                 sn(CHKESTORNAR), fin,             sub(CHKFIN_OP),     sub(CHKFIN_CST),
                                 sub(CHKFIN_AT),  sn(CHKFISCAL)};
        if (pse() == INCLUIR) {
            incluirPermissaoComputador(c, LBLcCUDRU, flags);
        } else {
            QMap<QString, QVariant> novos = valoresDaTela(QStringLiteral("KORVANDE_COMPUTADOR_PERMISSAO"));
            // SIT_REG belongs to no control, so valoresDaTela does not supply it and it is added
            // here to mark the row as live.
            novos.insert(QStringLiteral("SIT_REG"), QStringLiteral("E"));
            alterarLinha(c, QStringLiteral("KORVANDE_COMPUTADOR_PERMISSAO"), novos);
        }
    });
}

void SIS_FRMCADASTRO_COMPUTADOR::GRAVAR_KORVANDE_COMPUTADOR_MODULO(Conexao &c) {
    tratar("S481022", "GRAVAR_KORVANDE_COMPUTADOR_MODULO", [&] {
        QVariantList v;
        // Position i stands for column CMS i + 1, the same numbering valoresDaTela uses for an
        // alteration.
        for (int i = 0; i < 18; ++i) v << sn(CHKCMS[i]);
        if (pse() == INCLUIR) {
            incluirModulosComputador(c, LBLcCUDRU, v);
        } else {
            alterarLinha(c, QStringLiteral("KORVANDE_COMPUTADOR_MODULO"), valoresDaTela(QStringLiteral("KORVANDE_COMPUTADOR_MODULO")));
        }
    });
}

void SIS_FRMCADASTRO_COMPUTADOR::GRAVAR_KORVANDE_COMPUTADOR_PRINTER(Conexao &c) {
    tratar("S481023", "GRAVAR_KORVANDE_COMPUTADOR_PRINTER", [&] {
        // The order is label, report, coupon, DANFE, as in valoresDaTela. A list left blank goes
        // through nuloOuTexto like the other optional texts.
        const QVariantList devices{nuloOuTexto(CMBIMPR_ETIQUETA->currentText()),
                                   nuloOuTexto(CMBIMPR_RELATORIO->currentText()),
                                   nuloOuTexto(CMBIMPR_CUPOM->currentText()), nuloOuTexto(CMBIMPR_DANFE->currentText())};
        if (pse() == INCLUIR) {
            incluirImpressorasComputador(c, LBLcCUDRU, devices);
        } else {
            alterarLinha(c, QStringLiteral("korvande_computador_printer"), valoresDaTela(QStringLiteral("korvande_computador_printer")));
        }
    });
}

// Records who may use the computer, in the table that belongs to the kind of access. There are
// three cases: no row yet, so one is inserted; a row that was read with the screen, so it is
// altered; and a row that appeared after the screen was loaded.
void SIS_FRMCADASTRO_COMPUTADOR::GRAVAR_PERMITIDO(Conexao &c, int tipo) {
    const Permitido *p = permitidoDoTipo(tipo);
    if (!p) return;  // free access: nobody to record
    static const char *const ROTINAS[] = {"GRAVAR_KORVANDE_COMPUTADOR_PERMISSAO_USUARIO",
                                          "GRAVAR_KORVANDE_COMPUTADOR_PERMISSAO_DEPTO",
                                          "GRAVAR_KORVANDE_COMPUTADOR_PERMISSAO_DEPTO_SETOR"};
    static const char *const LOCAIS[] = {"S481024", "S481025", "S481026"};
    // tipo - 1 indexes both arrays, so they hold entries for types 1 to 3 only. Type 3 takes
    // "S481026" and the department and sector routine. A new kind in permitidoDoTipo needs an
    // entry in each.
    tratar(LOCAIS[tipo - 1], ROTINAS[tipo - 1], [&] {
        const QString tabela = QString::fromLatin1(p->tabela);
        const QString coluna = QString::fromLatin1(p->coluna);
        // The code was settled by the list handlers or by CONFERIR_PERMITIDO before the
        // transaction began.
        const QString &escolhido = tipo == 1 ? LBLCUS : tipo == 2 ? LBLDOE : LBLSETOR;
        if (!temPermitido(c, *p, LBLcCUDRU.toLongLong())) {
            // The additional value depends on the kind: a user's row receives the new status, a
            // department's or sector's row the session's user.
            const QVariant extra = tipo == 1 ? nuloOuNumero(LBLSPS_NEW) : usuarioSessao();
            incluirPermitido(c, *p, LBLcCUDRU, escolhido, extra);
        } else if (m_lidas.contains(tabela)) {
            // m_mostrados has no entry for this table, so the comparison gets the row as read and
            // an empty set of shown values.
            alterarLinha(c, tabela, {{coluna, nuloOuNumero(escolhido)}});
        } else {
            // The screen showed nobody and another station has given the
            // computer to someone since: a choice made here refuses the save.
            if (!alterarLinhaComputador(c, tabela, LBLcCUDRU.toLongLong(), {{coluna, QVariant()}}, {},
                                        {{coluna, nuloOuNumero(escolhido)}}))
                m_recusada = true;
        }
    });
}

void SIS_FRMCADASTRO_COMPUTADOR::CMBTIPOUSOPC_Click() {
    tratar("S481018", "CMBTIPOUSOPC_Click", [&] {
        if (CMBTIPOUSOPC->currentText().isEmpty()) return;
        for (QWidget *w : std::initializer_list<QWidget *>{FRALIVRE, FRADEPTO_SETOR, FRAUSUARIO, CMBSETOR, LBLMSETOR})
            w->hide();
        // Everything below goes by this code and not by the text, including the frame that a later
        // MOSTRAR_OBJETOS shows again.
        LBLIDtCUDRU = QString::number(BUSCAR_CODIGO(CMBTIPOUSOPC->currentText(),
                                                    QStringLiteral("korvande_computador_idtipo"),
                                                    QStringLiteral("TIPO_USO"), QStringLiteral("IDtCUDRU")));
        // A list refilled shows no choice: the code picked from it before
        // goes with it, so a save stores what the screen shows.
        if (LBLIDtCUDRU == QLatin1String("1")) {
            FRAUSUARIO->show();
            // During an inclusion this is where the user list is filled, since CARREGAR_COMBO
            // loads it only for an alteration or a view.
            korv::CARREGAR_COMBO(CMBUSUARIO, QStringLiteral("SIS_SRS_USUARIO"), QStringLiteral("NOME"), QStringLiteral("CUS"));
            semEscolha(CMBUSUARIO);
            LBLCUS.clear();
            m_nomeCUS.clear();
        } else if (LBLIDtCUDRU == QLatin1String("2") || LBLIDtCUDRU == QLatin1String("3")) {
            LBLDOE.clear();
            LBLSETOR.clear();
            m_nomeDOE.clear();
            m_nomeSETOR.clear();
            // The sector list waits for a department: what it held names nobody now.
            CMBSETOR->clear();
            semEscolha(CMBSETOR);
            FRADEPTO_SETOR->setTitle(LBLIDtCUDRU == QLatin1String("2") ? QStringLiteral("DEPTO")
                                                                       : QStringLiteral("DEPTO/SETOR"));
            FRADEPTO_SETOR->show();
            korv::CARREGAR_COMBO(CMBDEPTO, QStringLiteral("sis_rs_empresa_diretoria_depto"),
                                 QStringLiteral("NOME_DEPTO"), QStringLiteral("DOE"));
            semEscolha(CMBDEPTO);
        } else {
            // Any code other than 1, 2 or 3 shows the free frame here, while mostrarQuadroTipo
            // shows it for "4" alone.
            FRALIVRE->show();
        }
    });
}

QString SIS_FRMCADASTRO_COMPUTADOR::codigoDoSetor() {
    // Two sectors of one department may share a name: the item picked keeps its own code.
    const QVariant escolhido = codigoDaEscolha(CMBSETOR);
    if (escolhido.isValid()) return QString::number(escolhido.toInt());
    // A typed name carries no code of its own, so it is searched within the department in LBLDOE,
    // which must already be set.
    const qint32 setor = setorDoDepartamento(banco(KORVANDE), CMBSETOR->currentText(), nuloOuNumero(LBLDOE));
    // The connection is closed here, so this method has to be called outside gravarTudo.
    FECHAR_CONEXAO();
    return QString::number(setor);
}

void SIS_FRMCADASTRO_COMPUTADOR::CONFERIR_PERMITIDO() {
    // The code saved is that of the name the list shows: a name typed over
    // the one picked (or shown) is looked up as a pick would look it up, and
    // an emptied list names nobody.
    tratar("S481038", "CONFERIR_PERMITIDO", [&] {
        auto conferir = [](QComboBox *lista, QString &codigo, QString &nome, const std::function<QString()> &buscar) {
            const QString texto = lista->currentText();
            // An unchanged name keeps its code without a new search. With two users of the same
            // name, codes 7 and 12, a pick of 12 stays 12, where a search by name could return 7.
            if (texto == nome) return;
            // An emptied list clears the code without asking the database.
            codigo = texto.isEmpty() ? QString() : buscar();
            nome = texto;
        };
        // Only the list of the current kind is examined, because GRAVAR_PERMITIDO stores just the
        // code of that kind.
        if (LBLIDtCUDRU == QLatin1String("1")) {
            conferir(CMBUSUARIO, LBLCUS, m_nomeCUS, [&] {
                return QString::number(codigoEscolhidoOuPorNome(CMBUSUARIO, QStringLiteral("SIS_SRS_USUARIO"),
                                                                QStringLiteral("NOME"), QStringLiteral("CUS")));
            });
        } else if (LBLIDtCUDRU == QLatin1String("2")) {
            conferir(CMBDEPTO, LBLDOE, m_nomeDOE, [&] {
                return QString::number(codigoEscolhidoOuPorNome(CMBDEPTO, QStringLiteral("sis_rs_empresa_diretoria_depto"),
                                                                QStringLiteral("NOME_DEPTO"), QStringLiteral("DOE")));
            });
        } else if (LBLIDtCUDRU == QLatin1String("3")) {
            conferir(CMBSETOR, LBLSETOR, m_nomeSETOR, [&] { return codigoDoSetor(); });
        }
    });
}

void SIS_FRMCADASTRO_COMPUTADOR::CMBUSUARIO_Click() {
    tratar("S481027", "CMBUSUARIO_Click", [&] {
        if (CMBUSUARIO->currentText().isEmpty()) {
            CMBUSUARIO->setFocus();
            return;
        }
        // Two users may share a name: the item picked keeps its own code.
        LBLCUS = QString::number(codigoEscolhidoOuPorNome(CMBUSUARIO, QStringLiteral("SIS_SRS_USUARIO"),
                                                          QStringLiteral("NOME"), QStringLiteral("CUS")));
        // The name is kept beside the code so that CONFERIR_PERMITIDO can tell, at the save,
        // whether the text was changed after the pick.
        m_nomeCUS = CMBUSUARIO->currentText();
    });
}

void SIS_FRMCADASTRO_COMPUTADOR::CMBDEPTO_Click() {
    tratar("S481028", "CMBDEPTO_Click", [&] {
        if (CMBDEPTO->currentText().isEmpty()) return;
        // The sector list is hidden first and comes back only for type 3, once it has been filled
        // for the new department.
        CMBSETOR->hide();
        LBLMSETOR->hide();
        LBLDOE = QString::number(codigoEscolhidoOuPorNome(CMBDEPTO, QStringLiteral("sis_rs_empresa_diretoria_depto"),
                                                          QStringLiteral("NOME_DEPTO"), QStringLiteral("DOE")));
        m_nomeDOE = CMBDEPTO->currentText();
        if (LBLIDtCUDRU == QLatin1String("3")) {
            CMBSETOR->show();
            LBLMSETOR->show();
            // The filter uses the LBLDOE set just above. Loading the list before that would offer
            // the sectors of the former department.
            CARREGAR_COMBO_FILTRO(CMBSETOR, QStringLiteral("sis_rs_empresa_diretoria_depto_setor"),
                                  QStringLiteral("NOME_SETOR"), QStringLiteral("DOE"), LBLDOE, QStringLiteral("SETOR"));
            semEscolha(CMBSETOR);
            // The sector picked under the former department goes with its list.
            LBLSETOR.clear();
            m_nomeSETOR.clear();
        }
    });
}

void SIS_FRMCADASTRO_COMPUTADOR::CMBSETOR_Click() {
    tratar("S481029", "CMBSETOR_Click", [&] {
        if (CMBSETOR->currentText().isEmpty()) return;
        // Without a picked item the search uses LBLDOE, so the department has to be chosen before
        // the sector.
        LBLSETOR = codigoDoSetor();
        m_nomeSETOR = CMBSETOR->currentText();
    });
}

void SIS_FRMCADASTRO_COMPUTADOR::CHKFIN_Click() {
    tratar("S481032", "CHKFIN_Click", [&] {
        if (CHKFIN->isChecked()) {
            FRAFIN_ACESSO->show();
            // Each new tick starts with the three details unchecked, so permissions left in the
            // hidden frame do not come back unnoticed. MOSTRAR_DADOS has to set them after this
            // box for the same reason.
            for (QCheckBox *c : {CHKFIN_OP, CHKFIN_AT, CHKFIN_CST}) c->setChecked(false);
        } else {
            FRAFIN_ACESSO->hide();
        }
    });
}

void SIS_FRMCADASTRO_COMPUTADOR::BTBLOQUEAR_Click() {
    tratar("S481033", "BTBLOQUEAR_Click", [&] { trocarStatus(QStringLiteral("BLOQUEAR")); });
}

void SIS_FRMCADASTRO_COMPUTADOR::BTLIBERAR_Click() {
    tratar("S481034", "BTLIBERAR_Click", [&] { trocarStatus(QStringLiteral("LIBERAR")); });
}

// Shared by block and release, which differ in the verb shown and in the status that pse()
// selects. A "no" to the question or a refused supervisor ends it before anything is written.
void SIS_FRMCADASTRO_COMPUTADOR::trocarStatus(const QString &verbo) {
    if (MsgBox(QStringLiteral("Deseja Realmente ") + verbo + QStringLiteral(" ESTE COMPUTADOR  ?"), Botoes::SimNao,
               Icone::Nenhum, QStringLiteral("ATENÇÃO !")) != Resposta::Sim)
        return;
    if (!exigirSupervisor()) return;
    ATUALIZAR_STATUS_KORVANDE();
    // Only the computer's own row is written, so its modules, permissions and printers remain as
    // they are while it is blocked.
    if (!gravarTudo([&](Conexao &c) { GRAVAR_KORVANDE_COMPUTADOR(c); })) return;
    BTCANCELAR_Click();
}

void SIS_FRMCADASTRO_COMPUTADOR::BtAlterar_Click() {
    tratar("S481035", "BtAlterar_Click", [&] {
        // The values on the screen are not loaded again by CARREGAR_COMBO in this state, so the
        // edit starts from the computer being shown.
        LBLPROCESSO = QStringLiteral("ALTERAR");
        INICIAR_TELA();
    });
}

void SIS_FRMCADASTRO_COMPUTADOR::BtExcluir_Click() {
    tratar("S481036", "BtExcluir_Click", [&] {
        if (MsgBox(QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE COMPUTADOR ?"), Botoes::SimNao, Icone::Nenhum,
                   QStringLiteral("ATENÇÃO !")) != Resposta::Sim)
            return;
        // Both the question and the supervisor come before the deletion, and either one can stop
        // it.
        if (!exigirSupervisor()) return;
        excluirComputador(LBLcCUDRU.toLongLong());
    });
}

void SIS_FRMCADASTRO_COMPUTADOR::MOSTRAR_DADOS() {
    tratar("S481008", "MOSTRAR_DADOS", [&] {
        const ComputadorLido rs = lerComputador(LBLcCUDRU.toLongLong());
        // Replaced even when no computer is found, so the rows of the one shown before cannot
        // serve as the basis of a later alteration.
        m_lidas = rs.lidas;
        if (rs.achado) {
            auto t = [&](const char *col) { return rs.texto(QString::fromLatin1(col)); };
            auto marcar = [&](QCheckBox *b, const char *col) {
                // Only "S" ticks the box; any other content unticks it, so no mark remains from
                // the computer shown before.
                b->setChecked(t(col) == QLatin1String("S"));
            };
            LBLCOMPUTADOR->setText(t("COMPUTADOR"));
            // A computer without a type also loses the "4-LIVRE" that CARREGAR_COMBO puts in as
            // the default, or a save would give it free access it never had.
            if (rs.nulo(QStringLiteral("IDtCUDRU"))) {
                CMBTIPOUSOPC->setCurrentText(QString());
                LBLIDtCUDRU.clear();
            } else {
                LBLIDtCUDRU = t("IDtCUDRU");
                CMBTIPOUSOPC->setCurrentText(t("TIPO_USO"));
            }
            if (LBLIDtCUDRU == QLatin1String("1")) {
                LBLCUS = t("CUS");
                CMBUSUARIO->setCurrentText(t("NOME"));
                // The name is taken from the control and not from the row, because
                // CONFERIR_PERMITIDO compares it with the control's text. Any difference between
                // the two would set off a search at the save.
                m_nomeCUS = CMBUSUARIO->currentText();
            } else if (LBLIDtCUDRU == QLatin1String("2")) {
                LBLDOE = t("DOE");
                CMBDEPTO->setCurrentText(t("NOME_DEPTO"));
                m_nomeDOE = CMBDEPTO->currentText();
            } else if (LBLIDtCUDRU == QLatin1String("3")) {
                // One read carries both kinds of department: DOE and NOME_DEPTO belong to type 2,
                // DOE1 and DEPTO to type 3. Mixing them up would show the wrong department.
                LBLDOE = t("DOE1");
                CMBDEPTO->setCurrentText(t("DEPTO"));
                LBLSETOR = t("SETOR");
                CMBSETOR->setCurrentText(t("NOME_SETOR"));
                m_nomeDOE = CMBDEPTO->currentText();
                m_nomeSETOR = CMBSETOR->currentText();
            }
            TXTDESCRICAO_LOCAL->setText(t("DESCRICAO_LOCAL"));
            TXTDESCRICAO_TECNICA->setText(t("DESCRICAO_TECNICA"));
            // The bytes of the column name are a temporary that lives until the call ends, which
            // is enough because marcar uses the pointer only during the call.
            for (int i = 0; i < 18; ++i)
                marcar(CHKCMS[i], QStringLiteral("CMS%1").arg(i + 1, 2, 10, QLatin1Char('0')).toLatin1().constData());
            marcar(CHKINCLUIR, "INCLUIR");
            marcar(CHKEDITAR, "EDITAR");
            marcar(CHKEXCLUIR, "EXCLUIR");
            marcar(CHKCONSULTAR, "CONSULTAR");
            marcar(CHKESTORNAR, "ESTORNAR");
            // The financial box first: ticking it clears the three below.
            marcar(CHKFIN, "FIN");
            marcar(CHKFIN_OP, "FIN_OP");
            marcar(CHKFIN_CST, "FIN_CST");
            marcar(CHKFIN_AT, "FIN_AT");
            marcar(CHKFISCAL, "FISCAL");
            CMBIMPR_ETIQUETA->setCurrentText(t("DEVICE_ETIQUETA"));
            CMBIMPR_RELATORIO->setCurrentText(t("DEVICE_RELATORIO"));
            CMBIMPR_CUPOM->setCurrentText(t("DEVICE_CUPOM"));
            CMBIMPR_DANFE->setCurrentText(t("DEVICE_DANFE"));
            // What the controls give for the rows as shown: the user's changes are what differs from them.
            m_mostrados.clear();
            for (const char *tabela : {"KORVANDE_COMPUTADOR", "KORVANDE_COMPUTADOR_PERMISSAO", "KORVANDE_COMPUTADOR_MODULO",
                                       "korvande_computador_printer"}) {
                // Has to come after every control is set. Taken earlier, it would record
                // half-filled controls, and fields the user never touched would then look like
                // changes.
                const QMap<QString, QVariant> v = valoresDaTela(QString::fromLatin1(tabela));
                QHash<QString, QVariant> &m = m_mostrados[QString::fromLatin1(tabela)];
                for (auto it = v.cbegin(); it != v.cend(); ++it) m.insert(it.key(), it.value());
            }
        }
    });
}

void SIS_FRMCADASTRO_COMPUTADOR::AJUSTAR_GRIDUSUARIO() {
    tratar("S481031", "AJUSTAR_GRIDUSUARIO", [&] {
        // The same grid also shows the workflow, so it is emptied and cut to a single cell before
        // it grows to six columns, and nothing of the former layout remains.
        GRIDDADOS->Clear();
        GRIDDADOS->setCols(1);
        GRIDDADOS->setRows(1);
        GRIDDADOS->setCols(6);
        GRIDDADOS->setRow(0);
        struct Coluna {
            const char16_t *titulo;
            int largura;
            Alinhamento al;
        };
        // Must follow the column list of CARREGAR_GRIDUSUARIO. The code has to stay in column 0,
        // where GRIDDADOS_Click reads the computer's key.
        const Coluna colunas[] = {{u"CODIGO", 1200, Alinhamento::Centro},
                                  {u"NOME DO COMPUTADOR", 4000, Alinhamento::Esquerda},
                                  {u"TIPO DE ACESSO", 3000, Alinhamento::Esquerda},
                                  {u"DESCRIÇÃO DO LOCAL", 4000, Alinhamento::Esquerda},
                                  {u"DESCRIÇÃO TECNICA", 4000, Alinhamento::Esquerda},
                                  {u"STATUS DO PROCESSO KORVANDE", 10000, Alinhamento::Esquerda}};
        for (int col = 0; col < 6; ++col) {
            GRIDDADOS->setTextMatrix(0, col, QString::fromUtf16(colunas[col].titulo));
            GRIDDADOS->setColWidth(col, colunas[col].largura);
            GRIDDADOS->setColAlignment(col, colunas[col].al);
        }
    });
}

void SIS_FRMCADASTRO_COMPUTADOR::CARREGAR_GRIDUSUARIO() {
    tratar("S481030", "CARREGAR_GRIDUSUARIO", [&] {
        AJUSTAR_GRIDUSUARIO();
        // From here on a click on a row opens a computer. The flag goes off again when
        // MOSTRAR_OBJETOS returns the grid to the workflow.
        m_listaComputadores = true;
        FiltroListaComputadores filtro;
        // A release lists the blocked computers (863); the other operations list those in use
        // (862), so a blocked computer must be released before it can be altered here.
        filtro.sps = pse() == LIBERAR ? BLOQUEADO : EM_USO;
        if (CMBOPCAO->currentText() == QLatin1String("DIRETO GRID"))
            filtro.padrao = padraoDaPesquisa();
        filtro.ordenar = CMBORDENAR->currentText();
        Conexao &c = banco(KORVANDE);
        Recordset rs = abrirListaComputadores(c, filtro);
        // Each row read once, straight into the grid (the columns found once).
        QList<int> colunas;
        for (const char *col : {"cCUDRU", "COMPUTADOR", "TIPO_USO", "DESCRICAO_LOCAL", "DESCRICAO_TECNICA", "STATUS"}) {
            colunas << rs.indice(QLatin1String(col));
            // A missing column stops the load before any row is read, instead of failing on a
            // negative index inside the loop.
            if (colunas.back() < 0) throw ErroBanco(QStringLiteral("coluna inexistente: ") + QLatin1String(col));
        }
        int n = 0;
        {
            PreenchimentoGrade linhas(GRIDDADOS);
            for (; !rs.EOF_(); rs.MoveNext()) {
                linhas.linha();
                for (int i : colunas) linhas << rs.valor(i);
            }
            // The count is copied out inside the block because the filler ends with it, before the
            // recordset is closed and the grid is used again.
            n = linhas.linhas();
        }
        rs.Close();
        FECHAR_CONEXAO();
        // Returns before a row is selected, since with no computers the last row would be the
        // heading.
        if (n == 0) {
            MsgBox(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"));
            return;
        }
        // Rows() counts the heading too: with Rows() at 6, the selection goes to row 5, the last
        // computer listed.
        GRIDDADOS->setRow(GRIDDADOS->Rows() - 1);
        GRIDDADOS->show();
        GRIDDADOS->setEnabled(true);
    });
}

void SIS_FRMCADASTRO_COMPUTADOR::LBLMNOMECLIENTE_Click() {
    tratar("S481037", "LBLMNOMECLIENTE_Click", [&] { alternarBusca(); });
}

void SIS_FRMCADASTRO_COMPUTADOR::GRIDDADOS_Click() {
    tratar("S481017", "GRIDDADOS_Click", [&] {
        // Only a row of the computer list opens a computer.
        if (!m_listaComputadores || GRIDDADOS->Row() < 1 || GRIDDADOS->Row() >= GRIDDADOS->Rows()) return;
        const QString codigo = GRIDDADOS->TextMatrix(GRIDDADOS->Row(), 0);
        // A row without a code names no computer, so the click is ignored and the current key is
        // kept.
        if (codigo.isEmpty()) return;
        // The key goes in before INICIAR_TELA, because MOSTRAR_DADOS reads the computer by
        // LBLcCUDRU.
        LBLcCUDRU = codigo;
        LBLPROCESSO = QStringLiteral("SEL");
        INICIAR_TELA();
    });
}

}  // namespace korv
