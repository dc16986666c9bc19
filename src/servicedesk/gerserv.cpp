/*
 * Runs the internal message screen, where a user writes messages to other users and lists, reads,
 * archives, deletes or prints his own. LBLPROCESSO holds the mode as a word: handlers set it, then
 * call INICIAR_TELA or GRAVAR_GERSERV, and the loading, layout and saving methods branch on it. A
 * double click in the list stores the message number in NR_GERSERV_ATUAL and its listed status in
 * m_spsLido; the read, archive and delete buttons then act on that message, not on the grid's
 * current row.
 */
#include "servicedesk/gerserv.h"

#include "core/banco.h"
#include "core/combos.h"
#include "core/data_br.h"
#include "core/globais.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "servicedesk/gerserv_dados.h"
#include "servicedesk/sessao_dados.h"
#include "ui/gravar_alteracao.h"
#include "servicedesk/grade.h"
#include "ui/kit.h"
#include "ui/registro_telas.h"

#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace korv {

namespace {

// CMBACAO_Click shows this for SERVIÇO INTERNO and for OUTROS. It is a plain char string with
// accented letters, so it has to be decoded with fromUtf8.
const char *const INSTRUCAO = "INFORME A TAREFA A SER EXECUTADA E DEPOIS DESCREVA DETALHES ,CASO A TAREFA NÃO ESTEJA "
                              "CADASTRADA ,UTILIZE O BOTAO TAREFA";

}  // namespace

// The task menu and every signal of the screen.
void SIS_FRMGERSERV::ligarSinais() {
    MNU_FRMCADTAREFA = new QMenu(QStringLiteral("CADTAREFA"), this);
    MNU_FRMCADTAREFA->addAction(QStringLiteral("CADASTRAR TAREFAS"), this, [this] {
        tratar("S-0222-00016", "MNUCAD_TAREFA_GERSERV_Click", [&] { BTTAREFA_Click(); });
    });

    connect(BTGERENTE, &QPushButton::clicked, this, [this] { BTGERENTE_Click(); });
    connect(BTANOTAR, &QPushButton::clicked, this, [this] { BTANOTAR_Click(); });
    connect(BTALTERAR, &QPushButton::clicked, this, [this] { BTALTERAR_Click(); });
    connect(BTENVIAR, &QPushButton::clicked, this, [this] { BTENVIAR_Click(); });
    connect(BTCANCELAR, &QPushButton::clicked, this, [this] { BTCANCELAR_Click(); });
    connect(BTARQUIVAR, &QPushButton::clicked, this, [this] { BTARQUIVAR_Click(); });
    connect(BTEXCLUIR, &QPushButton::clicked, this, [this] { BTEXCLUIR_Click(); });
    connect(BTLER, &QPushButton::clicked, this, [this] { BTLER_Click(); });
    connect(BtImp, &QPushButton::clicked, this, [this] {
        tratar("S-0222-00008", "BtImp_Click", [&] { IMPRESSAO(); });
    });
    connect(BtSair, &QPushButton::clicked, this, [this] { BtSair_Click(); });
    // The help button has no action of its own.
    connect(BTAJUDA, &QPushButton::clicked, this, [this] { tratar("S-0222-00100", "BTAJUDA_Click ", [] {}); });
    // BTTAREFA_Click has no tratar of its own, so the button and the menu entry above each wrap it
    // under their own code.
    connect(BTTAREFA, &QPushButton::clicked, this, [this] {
        tratar("S-0222-00037", "BTTAREFA_Click", [&] { BTTAREFA_Click(); });
    });
    // The screen context is set before the register opens, so that code running during the opening
    // already finds GERSERV as the caller.
    connect(BtCliente, &QPushButton::clicked, this, [this] {
        tratar("S-0222-00004", "BtCliente_Click ", [&] {
            TELA_ATUAL = QStringLiteral("GERSERV");
            TELA_CHAMADORA = TELA_ATUAL;
            MODO_TELA_SALVO.clear();
            abrirTela(QStringLiteral("SIS_FRMCADASTRO_CLIENTE"));
        });
    });
    connect(BTFORNECEDOR, &QPushButton::clicked, this, [this] {
        tratar("S-0222-00007", "BTFORNECEDOR_Click ", [&] {
            TELA_ATUAL = QStringLiteral("GERSERV");
            TELA_CHAMADORA = TELA_ATUAL;
            MODO_TELA_SALVO.clear();
            abrirTela(QStringLiteral("SIS_FRMCADASTRO_FORNECEDOR"));
        });
    });
    connect(BTFABRICANTE, &QPushButton::clicked, this, [this] {
        // The system keeps no manufacturer register: only the context is set.
        tratar("S-0222-00006", "BTFABRICANTE_Click", [&] {
            TELA_ATUAL = QStringLiteral("GERSERV");
            TELA_CHAMADORA = TELA_ATUAL;
            MODO_TELA_SALVO.clear();
        });
    });
    // Only a pick from a list runs its routine.
    for (QComboBox *c : {CMBOPCAO, CMBORDENAR, CMBDESTINATARIO, CMBTIPOSERVICO, CMBACAO, CMBSERVSEL, CMBTAREFA, CMBCIDADE})
        escolhaSoPelaLista(c);
    // The activated signal comes from a pick by the user, even of the entry already shown, and not
    // from setCurrentIndex or setEditText. The methods below can therefore fill and preset the
    // lists without running these handlers; where a handler is wanted after a change from code, it
    // has to be called directly, as CMBSERVSEL_Click does.
    connect(CMBOPCAO, &QComboBox::activated, this, [this] { CMBOPCAO_Click(); });
    connect(GRIDGERSERV, &FlexGrid::DblClick, this, [this] { GRIDGERSERV_DblClick(); });
    connect(CMBDESTINATARIO, &QComboBox::activated, this, [this] { CMBDESTINATARIO_Click(); });
    connect(CMBTIPOSERVICO, &QComboBox::activated, this, [this] { CMBTIPOSERVICO_Click(); });
    connect(CMBACAO, &QComboBox::activated, this, [this] { CMBACAO_Click(); });
    connect(CMBSERVSEL, &QComboBox::activated, this, [this] { CMBSERVSEL_Click(); });
    connect(CMBTAREFA, &QComboBox::activated, this, [this] { CMBTAREFA_Click(); });
    // The picked entry's code goes along with the city name because names repeat. State and area
    // code are written separately, and whichever the lookup doesn't return leaves its field as it
    // was.
    connect(CMBCIDADE, &QComboBox::activated, this, [this] {
        tratar("S-0222-00029", "CMBCIDADE_Click", [&] {
            const CidadeGerserv cidade = lerCidadeGerserv(CMBCIDADE->currentText(), codigoDaEscolha(CMBCIDADE));
            if (cidade.uf) LBLUF->setText(*cidade.uf);
            if (cidade.ddd) TXTDDD->setText(*cidade.ddd);
        });
    });
}

// Takes this screen out of the receivers of task lists, so that the register doesn't keep a
// pointer to a destroyed object.
SIS_FRMGERSERV::~SIS_FRMGERSERV() { Receptores<ReceptorTarefas>::remover(QStringLiteral("SIS_FRMGERSERV"), this); }

// The names come back from the task register as a plain list: no task is
// shown until the user picks one, so a message is never saved under a task
// shown and not chosen (whose code the pick alone would set). Each entry
// gets its own task's code, the n-th entry of a name the n-th task of that
// name, so two tasks of one name stay two.
void SIS_FRMGERSERV::recarregarTarefas(const QStringList &nomes) {
    // The codes are queued by name in the order of tarefasGerserv. With tasks A=5, B=7 and A=9 the
    // queue for A is 5, 9: the first A in `nomes` takes 5 and the second takes 9.
    QHash<QString, QList<qint64>> codigos;
    for (const TarefaGerserv &t : tarefasGerserv()) codigos[t.nome] << t.codigo;
    CMBTAREFA->clear();
    for (const QString &n : nomes) {
        // A name that isn't in the register gets an empty queue here, and its entry is added
        // without a code.
        QList<qint64> &c = codigos[n];
        CMBTAREFA->addItem(n, c.isEmpty() ? QVariant() : QVariant(c.takeFirst()));
    }
    CMBTAREFA->setCurrentIndex(-1);
}

// Clears the chosen party's name, code and address labels. CMBTIPO stays as it is; LIMPAR_CAMPOS,
// which calls this first, resets it.
void SIS_FRMGERSERV::LIMPAR_RAZAO() {
    tratar("S-0222-00017", "LIMPAR_RAZAO", [&] {
        CMBRAZAOSOCIAL->setEditText(QString());
        for (QLabel *l : {LBLBAIRRO, LBLCELULAR, LBLCIDADE, LBLCEP, LblCodCLIFOR, LBLCOMPL, LBLDDD, LBLEMAIL, LBLENDERECO,
                          LBLFAX, LBLFONE, LBLNR, LBLUF1})
            l->clear();
    });
}

// Looks the party up by the type, code and name now on the screen, so a caller has to put those
// three in place first, as MOSTRAR_DADOS does. When nothing is found the labels are left
// untouched.
void SIS_FRMGERSERV::MOSTRAR_RAZAO() {
    tratar("S-0222-00024", "MOSTRAR_RAZAO", [&] {
        const auto e = lerEnderecoParteGerserv(CMBTIPO->currentText(), LblCodCLIFOR->text(), CMBRAZAOSOCIAL->currentText());
        if (!e) return;
        LBLENDERECO->setText(e->endereco);
        LBLNR->setText(e->numero);
        LBLCOMPL->setText(e->complemento);
        LBLBAIRRO->setText(e->bairro);
        LBLFAX->setText(e->fax);
        LBLCIDADE->setText(e->cidade);
        LBLFONE->setText(e->fone);
        // The mobile number is written only when the lookup reports having read one; otherwise the
        // label keeps its text.
        if (e->celularLido) LBLCELULAR->setText(e->celular);
        LBLUF1->setText(e->uf);
        LBLEMAIL->setText(e->email);
        LBLDDD->setText(e->ddd);
        LBLCEP->setText(e->cep);
    });
}

// Empties the party, the hand-typed contact, the message text and the header labels. The
// addressee's name and his code in LBLCODUSER go together, since a send needs both. The service
// type, action, task, task code and urgency are not touched here, so a caller that wants them
// reset has to do it itself.
void SIS_FRMGERSERV::LIMPAR_CAMPOS() {
    tratar("S-0222-00003", "LIMPAR_CAMPOS", [&] {
        LIMPAR_RAZAO();
        for (QLineEdit *e : {TXTBAIRRO, TXTCOMPLEMENTO, TXTCONTATO, TXTDDD, TXTEMAIL, TXTENDERECO, TXTNUMERO, TXTREDACAO,
                             TXTASSUNTO})
            e->clear();
        // Only the text is emptied; the list entries stay, so the cities and addressees need no
        // new query.
        for (QComboBox *c : {CMBCIDADE, CMBDESTINATARIO}) c->setEditText(QString());
        for (QComboBox *c : {CMBOPCAO, CMBTIPO}) c->setCurrentIndex(-1);
        for (QLabel *l : {LBLESPECIE, LBLAJUDA, LBLCODUSER, LBLASSUNTO, LBLDATA, LBLDESTINATARIO, LBLEMITENTE, LBLHORA,
                          LBLREDATOR, LBLTELA, LBLUF})
            l->clear();
        MSKCEP->setMaskText(QString());
        for (MaskEdBox *m : {MSKTEL, MSKFAX, MSKCEL}) m->setMaskText(QString());
    });
}

// Stores the task code as the data of its entry. MOSTRAR_DADOS finds a message's task by that
// data, which tells apart two tasks with one name. Index -1 leaves no task chosen.
void SIS_FRMGERSERV::CARREGAR_TAREFAS() {
    CMBTAREFA->clear();
    for (const TarefaGerserv &t : tarefasGerserv()) CMBTAREFA->addItem(t.nome, t.codigo);
    CMBTAREFA->setCurrentIndex(-1);
}

// Gives the code of the task shown in the list; the table and column names are there so that a
// name can be resolved when no entry was picked. The result is always number text and never an
// empty string, so testing it for emptiness says nothing about whether a task was found.
QString SIS_FRMGERSERV::codigoTarefaMostrada() {
    return QString::number(codigoEscolhidoOuPorNome(CMBTAREFA, QStringLiteral("SIS_TAREFA"), QStringLiteral("NOME_TAREFA"),
                                                    QStringLiteral("CODIGO_TAREFA")));
}

void SIS_FRMGERSERV::CARREGAR_DESTINATARIOS() {
    // The addressees are the system's active users, each entry with its own
    // user's code: two users may share a name.
    korv::CARREGAR_COMBO(CMBDESTINATARIO, QStringLiteral("SIS_SRS_USUARIO"), QStringLiteral("NOME"), QStringLiteral("CUS"));
    CMBDESTINATARIO->setCurrentIndex(-1);
}

// Fills the lists that the current mode needs and leaves the others alone; a mode without a branch
// changes nothing. This member hides the free function of the same name, which is why calls to
// that one are written with korv::.
void SIS_FRMGERSERV::CARREGAR_COMBO() {
    tratar("S-0222-00004", "CARREGAR_COMBO", [&] {
        const QString m = LBLPROCESSO;
        if (m == QStringLiteral("INFORMAR")) {
            CMBOPCAO->clear();
            CMBOPCAO->addItems({QStringLiteral("SERVIÇO NOVO"), QStringLiteral("SERVIÇO LIDOS"),
                                QStringLiteral("SERVIÇO ARQUIVADO"), QStringLiteral("SERVIÇO ANDAMENTO"),
                                QStringLiteral("SERVIÇO PENDENTE")});
            // Counting from 0, index 4 is SERVIÇO PENDENTE, so the list opens on the pending
            // messages. An entry added before it would move this default. CMBOPCAO_Click does not
            // run, as the change comes from code.
            CMBOPCAO->setCurrentIndex(4);
            CMBPRESTA->clear();
            CMBPRESTA->addItems({QStringLiteral("FUNCIONARIO"), QStringLiteral("PRESTADOR SERVIÇO"),
                                 QStringLiteral("TRANSPORTADORA")});
            CMBPRESTA->setCurrentIndex(0);
            CMBTIPOSERVICO->clear();
            CMBTIPOSERVICO->addItems({QStringLiteral("INTERNO"), QStringLiteral("EXTERNO")});
            CMBTIPOSERVICO->setCurrentIndex(-1);
            CMBORDENAR->clear();
            CMBORDENAR->addItems({QStringLiteral("NOME"), QStringLiteral("EMITENTE"), QStringLiteral("EMISSÃO")});
            CMBORDENAR->setCurrentIndex(0);
        } else if (m == QStringLiteral("GERENTE")) {
            // The manager's options alone: the other lists keep what they hold.
            CMBOPGER->clear();
            CMBOPGER->addItems({QStringLiteral("FECHAR SERVIÇO"), QStringLiteral("CONSULTAR TAREFAS EMITIDAS"),
                                QStringLiteral("CONSULTAR TAREFAS ATRIBUIDAS")});
        } else if (m == QStringLiteral("ANOTAR")) {
            // The party types are the words that MOSTRAR_DADOS looks for with findText and that
            // CMBSERVSEL_Click sets by name, so a change of wording here has to be made there too.
            CMBTIPO->clear();
            CMBTIPO->addItems({QStringLiteral("CLIENTE"), QStringLiteral("FORNECEDOR"), QStringLiteral("FABRICANTE"),
                               QStringLiteral("FUNCIONARIO")});
            CMBTIPO->setCurrentIndex(-1);
            // Each city with its own code: names repeat across the states.
            korv::CARREGAR_COMBO(CMBCIDADE, QStringLiteral("ZTR_CIDADE"), QStringLiteral("CIDADE"), QStringLiteral("cMun"));
            CMBCIDADE->setCurrentIndex(-1);
            CARREGAR_TAREFAS();
            // A new message needs the service types and the addressees as well.
            CMBTIPOSERVICO->clear();
            CMBTIPOSERVICO->addItems({QStringLiteral("INTERNO"), QStringLiteral("EXTERNO")});
            CMBTIPOSERVICO->setCurrentIndex(-1);
            CMBPRESTA->clear();
            CMBPRESTA->addItems({QStringLiteral("FUNCIONARIO"), QStringLiteral("PRESTADOR SERVIÇO"),
                                 QStringLiteral("TRANSPORTADORA")});
            CMBPRESTA->setCurrentIndex(0);
            // The refill ends with no addressee selected, so the name shown is kept aside and put
            // back as text. Its code in LBLCODUSER isn't touched by the refill, and the two still
            // belong together afterwards.
            const QString destino = CMBDESTINATARIO->currentText();
            CARREGAR_DESTINATARIOS();
            CMBDESTINATARIO->setEditText(destino);
        }
    });
}

// Hides the action buttons first and then shows those of the mode. INFORMAR has no branch: there
// the buttons come back as they become useful, BtImp when CARREGAR_GRIDGERSERV finds rows and the
// message buttons on a double click.
void SIS_FRMGERSERV::MOSTRAR_BOTOES() {
    tratar("S-0222-00005", "MOSTRAR_BOTOES", [&] {
        for (QPushButton *b : {BTALTERAR, BtImp, BTANOTAR, BTEXCLUIR, BTARQUIVAR, BTLER, BtSair, BTENVIAR, BTGERENTE})
            b->hide();
        const QString m = LBLPROCESSO;
        if (m == QStringLiteral("INICIAR")) {
            BtSair->show();
            // A new message is written from the start.
            BTANOTAR->show();
        } else if (m == QStringLiteral("ANOTAR") || m == QStringLiteral("GERENTE")) {
            BTENVIAR->show();
            BTCANCELAR->show();
        }
    });
}

// Brings the screen to the state of the current mode by hiding the changeable parts and showing
// what the mode uses, so it doesn't depend on the mode that came before.
void SIS_FRMGERSERV::MOSTRAR_OBJETOS() {
    tratar("S-0222-00006", "MOSTRAR_OBJETOS", [&] {
        // Must come before the list is loaded below: it hides BtImp, which CARREGAR_GRIDGERSERV
        // shows again when there are messages.
        MOSTRAR_BOTOES();
        FRAOPCAO->hide();
        CMBOPCAO->hide();
        CMBORDENAR->hide();
        LBLAJUDA->hide();
        GRIDDADOS->hide();
        TABGERAL->hide();
        const QString m = LBLPROCESSO;
        if (m == QStringLiteral("INICIAR")) {
            FRAOPCAO->show();
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
            LBLAJUDA->show();
            GRIDDADOS->show();
        } else if (m == QStringLiteral("INFORMAR")) {
            // The list of the user's messages, with its status and sort lists.
            FRAOPCAO->show();
            CMBOPCAO->show();
            CMBORDENAR->show();
            TABGERAL->show();
            // Page 2 holds the list and is the only page open in this mode.
            for (int i = 0; i < 3; ++i) TABGERAL->setTabVisible(i, i == 2);
            FRAGERENTE->hide();
            // BTLER_Click hides the grid to show a message, so it has to be shown again here. Its
            // hidden state also decides what GRAVAR_IMPRGERSERV prints.
            GRIDGERSERV->show();
            TABGERAL->setTab(2);
            CARREGAR_GRIDGERSERV();
        } else if (m == QStringLiteral("ANOTAR") || m == QStringLiteral("GERENTE")) {
            TABGERAL->show();
            // ANOTAR opens pages 0 and 1, where a message is written; GERENTE opens page 2 as
            // well.
            for (int i = 0; i < 3; ++i) TABGERAL->setTabVisible(i, i < 2 || m == QStringLiteral("GERENTE"));
            // MOSTRAR_DADOS disables these three frames to make a stored message read-only, and
            // without this a new message could not be typed after one had been read.
            for (QWidget *w : std::initializer_list<QWidget *>{FRAASSUNTO, FRAANOTAR, FRAREDACAO})
                w->setEnabled(true);
            FRAMSG->hide();
            FRAGERENTE->setVisible(m == QStringLiteral("GERENTE"));
            // The task list keeps the state a service item left it in: only
            // the check before a save frees it.
            // The display opens these two to show any stored text; a new
            // message takes only what their lists offer (the columns are short).
            CMBTIPOSERVICO->setEditable(false);
            CMBACAO->setEditable(false);
            TABGERAL->setTab(m == QStringLiteral("GERENTE") ? 2 : 1);
        }
    });
}

void SIS_FRMGERSERV::aoEscolherOperacao(qint32) {
    // This screen keeps no process of its own: its process label stays empty.
    LBLPSE.clear();
    // Every operation of the screen opens the user's message list.
    tratar("S-0222-00009", "CMBSEL_Click", [&] {
        // The mode has to be set before INICIAR_TELA, because the methods that fill and arrange
        // the screen read it.
        LBLPROCESSO = QStringLiteral("INFORMAR");
        INICIAR_TELA();
    });
}

// A right click on the bare surface opens the task menu. The event goes on to the base class in
// either case.
void SIS_FRMGERSERV::mouseReleaseEvent(QMouseEvent *e) {
    // Only the screen's own surface: a click on a control that the control
    // leaves unhandled reaches the screen too.
    if (e->button() == Qt::RightButton && !childAt(e->position().toPoint()))
        MNU_FRMCADTAREFA->popup(e->globalPosition().toPoint());
    Tela::mouseReleaseEvent(e);
}

// Checks a message before it is sent and reports through FLAG_CONSISTE: empty means it may go, VER
// means a field is missing. The checks form one chain, so the user gets one message at a time, for
// the first field that fails, and the focus moves there. A caller has to test the flag, as nothing
// is returned.
void SIS_FRMGERSERV::CONSISTE() {
    tratar("S-0222-00007", "CONSISTE", [&] {
        FLAG_CONSISTE.clear();
        const QString titulo = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO");
        if (CMBDESTINATARIO->currentText().isEmpty()) {
            MsgBox(QStringLiteral("FAVOR INFORMAR O DESTINATARIO"));
            FLAG_CONSISTE = QStringLiteral("VER");
            CMBDESTINATARIO->setFocus();
        } else if (LBLCODUSER->text().isEmpty()) {
            // A name is shown but no user code belongs to it. BTENVIAR_Click leads here on purpose
            // by clearing the code when the name no longer matches it.
            MsgBox(QStringLiteral("FAVOR INFORMAR O DESTINATARIO,SEU CODIGO SELECIONE O NO COMBO"));
            FLAG_CONSISTE = QStringLiteral("VER");
            CMBDESTINATARIO->setFocus();
        } else if (CMBTAREFA->currentText().isEmpty()) {
            MsgBox(QStringLiteral("FAVOR INFORMAR A TAREFA  !"), Botoes::Ok, Icone::Informacao, titulo);
            FLAG_CONSISTE = QStringLiteral("VER");
            // CMBSERVSEL_Click may have locked the task list, and a disabled control can't take
            // the focus.
            CMBTAREFA->setEnabled(true);
            CMBTAREFA->setFocus();
        } else if (TXTASSUNTO->text().isEmpty()) {
            MsgBox(QStringLiteral("FAVOR INFORMAR A MENSAGEM  !"), Botoes::Ok, Icone::Informacao, titulo);
            FLAG_CONSISTE = QStringLiteral("VER");
            TXTASSUNTO->setFocus();
        }
    });
}

// Returns the urgency as the word that is stored with the message; MOSTRAR_DADOS compares the same
// three words to set the option again. With no option chosen the text is empty.
QString SIS_FRMGERSERV::urgencia() const {
    if (OPTSTATUSI->isChecked()) return QStringLiteral("IMEDIATO");
    if (OPTSTATUSN->isChecked()) return QStringLiteral("NORMAL");
    if (OPTSTATUSU->isChecked()) return QStringLiteral("URGENTE");
    return {};
}

// Writes what the mode asks for: INCLUIR inserts a message, LER and ARQUIVAR change the status of
// the current one, and any other mode writes nothing. The result turns false when the status
// change is refused. By then the list has been reloaded and the screen sent back to its start, so
// the caller should just stop.
bool SIS_FRMGERSERV::GRAVAR_GERSERV() {
    bool feito = true;
    tratar("S-0222-00028", "GRAVAR_GERSERV ", [&] {
        const qint64 usuario = qint64(usuarioSessao());
        if (LBLPROCESSO == QStringLiteral("INCLUIR")) {
            // The task is the one the list shows: a name typed there, not
            // picked, would otherwise go out under the code an earlier
            // message left beside the list.
            LBLCODTAREFA->setText(codigoTarefaMostrada());
            // The new message's number becomes the current one, replacing whichever message was
            // chosen in the list.
            NR_GERSERV_ATUAL = incluirMensagemGerserv(
                usuario, {urgencia(), LBLCODUSER->text(), CMBTIPOSERVICO->currentText(), CMBACAO->currentText(),
                          LBLCODTAREFA->text(), TXTASSUNTO->text(), CMBDESTINATARIO->currentText()});
            // Leaves the lambda and not the method, so an insert ends with `feito` still true.
            return;
        }
        // LER gives 851 and ARQUIVAR gives 852; 0 stands for no status to write and ends the save
        // on the next line.
        const int sps = LBLPROCESSO == QStringLiteral("LER") ? 851 : LBLPROCESSO == QStringLiteral("ARQUIVAR") ? 852 : 0;
        if (!sps) return;
        // Only while the message still has the status it was listed with;
        // refused, the list is read again.
        feito = gravarOuRecarregar([&] { marcarMensagemGerserv(NR_GERSERV_ATUAL, usuario, sps, m_spsLido); },
                                   [&] {
                                       CARREGAR_GRIDGERSERV();
                                       BTCANCELAR_Click();
                                   });
        // Keeps the known status in step with what was just written. A message listed as 850
        // becomes 851 when read, and archiving it next must then compare with 851; with the old
        // 850 that second change would be refused. A status that was unknown stays unknown.
        if (feito && m_spsLido) m_spsLido = QVariant(sps);
    });
    return feito;
}

// Puts the current message on the writing page, read-only, and shows the buttons that act on it.
// If the message can't be read the fields keep their content, but the page and the buttons are
// arranged all the same.
void SIS_FRMGERSERV::MOSTRAR_DADOS() {
    tratar("S-0222-00012", "MOSTRAR_DADOS", [&] {
        // VER shows the message it has just marked read, the one the double
        // click chose: the list may have been reloaded under another status
        // since, its current row on another message.
        const int r = GRIDGERSERV->Row();
        // Row 0 is the heading, so a message row starts at 1. Column 7, the last one, carries the
        // message number.
        if (LBLPROCESSO != QStringLiteral("LER") && r >= 1 && r < GRIDGERSERV->Rows())
            NR_GERSERV_ATUAL = GRIDGERSERV->TextMatrix(r, 7).toLongLong();
        if (const auto msg = lerMensagemGerserv(NR_GERSERV_ATUAL, qint64(usuarioSessao()))) {
            const QString &st = msg->status;
            // Any other value chooses none: the options, exclusive, are
            // released one by one, or the urgency of the message shown
            // before would stay chosen and go out with this one's print.
            for (QRadioButton *o : {OPTSTATUSI, OPTSTATUSN, OPTSTATUSU}) kit::desmarcar(o);
            if (st == QStringLiteral("IMEDIATO")) OPTSTATUSI->setChecked(true);
            else if (st == QStringLiteral("NORMAL")) OPTSTATUSN->setChecked(true);
            else if (st == QStringLiteral("URGENTE")) OPTSTATUSU->setChecked(true);
            LBLREDATOR->setText(msg->redator);
            LBLEMITENTE->setText(msg->emitente);
            // Turns the stored year-month-day text into day/month/year. Text that isn't such a
            // date parses to an invalid QDate, which prints as an empty string.
            LBLDATA->setText(QDate::fromString(msg->dtEm, QStringLiteral("yyyy-MM-dd")).toString(QStringLiteral("dd/MM/yyyy")));
            LBLHORA->setText(msg->hora);
            LBLCODUSER->setText(msg->cf);
            CMBDESTINATARIO->setEditText(msg->destinatario);
            // The list must be editable before the text is set, since setEditText does nothing on
            // a fixed list. MOSTRAR_OBJETOS makes both lists fixed again for a new message.
            CMBTIPOSERVICO->setEditable(true);
            CMBTIPOSERVICO->setEditText(msg->tipoServico);
            CMBACAO->setEditable(true);
            CMBACAO->setEditText(msg->acao);
            // The subject label carries the action, as it does in the summary that the double
            // click fills from column 4.
            LBLASSUNTO->setText(msg->acao);
            LBLCODTAREFA->setText(msg->codigoTarefa);
            if (msg->nomeTarefa) {
                // The entry of the message's own task, where the list holds it.
                const int i = CMBTAREFA->findData(msg->codigoTarefa.toLongLong());
                if (i >= 0) CMBTAREFA->setCurrentIndex(i);
                else CMBTAREFA->setEditText(*msg->nomeTarefa);
            }
            if (!msg->texto.isEmpty()) TXTASSUNTO->setText(msg->texto);
            // Turns a null column into empty text, so that the fields set through it don't keep
            // the value of the message shown before.
            auto t = [](const std::optional<QString> &v) { return v.value_or(QString()); };
            // The type decides where the party's data go: NOVO or null fills the hand-typed
            // contact fields, and any other type names a registered party whose address is read
            // from its register.
            if (msg->tipoRs && *msg->tipoRs != QStringLiteral("NOVO")) {
                // A party of the registers.
                CMBTIPO->setCurrentIndex(CMBTIPO->findText(*msg->tipoRs));
                // findText gives -1 for a type that the list doesn't offer, which leaves the box
                // blank. It is then made editable so that the stored word can still be shown.
                if (CMBTIPO->currentText() != *msg->tipoRs) {
                    CMBTIPO->setEditable(true);
                    CMBTIPO->setEditText(*msg->tipoRs);
                }
                LBLESPECIE->setText(t(msg->especieRs));
                // The name and the code have to be in place, like the type above, before
                // MOSTRAR_RAZAO, because it reads all three from the screen.
                CMBRAZAOSOCIAL->setEditText(t(msg->razaoSocial));
                LblCodCLIFOR->setText(t(msg->crs));
                MOSTRAR_RAZAO();
            } else {
                // A new contact typed by hand.
                if (msg->razaoSocial) TXTCONTATO->setText(*msg->razaoSocial);
                TXTENDERECO->setText(t(msg->endereco));
                TXTNUMERO->setText(t(msg->numero));
                TXTCOMPLEMENTO->setText(t(msg->complemento));
                TXTBAIRRO->setText(t(msg->bairro));
                if (msg->fax) MSKFAX->setMaskText(*msg->fax);
                CMBCIDADE->setEditText(t(msg->cidade));
                if (msg->fone) MSKTEL->setMaskText(*msg->fone);
                LBLUF->setText(t(msg->uf));
                TXTEMAIL->setText(t(msg->email));
                TXTDDD->setText(t(msg->ddd));
                if (msg->cep) MSKCEP->setMaskText(*msg->cep);
            }
        }
        TABGERAL->show();
        // Opens the two message pages and closes the list page, the reverse of the INFORMAR
        // layout.
        for (int i = 0; i < 3; ++i) TABGERAL->setTabVisible(i, i < 2);
        // The message itself takes the page: the list's summary goes.
        FRAMSG->hide();
        FRAHELP->show();
        // The frames are shown but disabled, so the stored text can be read and not changed;
        // MOSTRAR_OBJETOS enables them again.
        for (QWidget *w : std::initializer_list<QWidget *>{FRAANOTAR, FRAREDACAO, FRAASSUNTO}) {
            w->show();
            w->setEnabled(false);
        }
        FRAMSG->setEnabled(false);
        TABGERAL->setTab(1);
        // Its callers settle the bar after it: VER hides SALVAR and VER
        // again, the mode's own buttons follow a display under "SEL".
        BTENVIAR->show();
        BTCANCELAR->show();
        BTALTERAR->hide();
        BTLER->show();
        BTEXCLUIR->show();
        // A message taken from the archived list isn't offered for archiving again.
        BTARQUIVAR->setVisible(CMBOPCAO->currentText() != QStringLiteral("SERVIÇO ARQUIVADO"));
        BTANOTAR->hide();
    });
}

// Sets up the eight columns of the message list and hides the print button until rows are loaded.
// The column order is a contract: CARREGAR_GRIDGERSERV writes its cells in this order, and
// GRIDGERSERV_DblClick and MOSTRAR_DADOS read them back by number, so a column moved here has to
// be moved there too.
void SIS_FRMGERSERV::AJUSTAR_GRIDGERSERV() {
    tratar("S-0222-00027", "AJUSTAR_GRIDGERSERV", [&] {
        BtImp->hide();
        const auto C = Alinhamento::Centro;
        montarGrade(GRIDGERSERV, {{"STATUS", 1000, C},
                                  {"EMITENTE", 4000, C},
                                  {"DATA EMISSÃO", 1500, C},
                                  {"HORA", 1000, C},
                                  {"AÇÃO", 2000, C},
                                  {"SITUACÃO", 2500, C},
                                  {"REDATOR", 2500, C},
                                  {"TAREFA", 2500, C}});
        // The status column stays in view as the grid scrolls sideways.
        GRIDGERSERV->setFixedCols(1);
        GRIDGERSERV->show();
    });
}

// Reads the user's messages for the chosen option and sort order into the grid, then sets the
// caption and its colour by whether any were found. It works from the texts of CMBOPCAO and
// CMBORDENAR, so both lists have to be filled and set before the call.
void SIS_FRMGERSERV::CARREGAR_GRIDGERSERV() {
    tratar("S-0222-00026", "CARREGAR_GRIDGERSERV", [&] {
        // More than the heading row means that an earlier load left messages here; the layout is
        // then made anew so that old and new rows don't mix. An empty grid that already has eight
        // columns is used as it stands.
        if (GRIDGERSERV->Rows() > 1 || GRIDGERSERV->Cols() != 8) AJUSTAR_GRIDGERSERV();
        const QString op = CMBOPCAO->currentText();
        Recordset rs;
        abrirListaGerserv(rs, op, CMBORDENAR->currentText(), qint64(usuarioSessao()));
        // Each row read once, straight into the grid (the columns found once).
        auto col = [&](const char *nome) {
            const int i = rs.indice(QLatin1String(nome));
            // A column that the query lacks stops the load with its name in the error, before any
            // row is written, instead of a cell being read at index -1.
            if (i < 0) throw ErroBanco(QStringLiteral("coluna inexistente: ") + QLatin1String(nome));
            return i;
        };
        const int STATUS = col("STATUS"), NOME_EMITENTE = col("NOME_EMITENTE"), DT_EM = col("DT_EM"), HORA = col("HORA"),
                  ACAO = col("ACAO"), SPS = col("SPS"), NOME_REDATOR = col("NOME_REDATOR"), NR_GERSERV = col("NR_GERSERV");
        int n = 0;
        {
            // The filler lives just for this block, so it is finished before the recordset closes
            // and the grid is used again. That is why the row count is copied to `n` inside the
            // block.
            PreenchimentoGrade linhas(GRIDGERSERV);
            QString dia;
            for (; !rs.EOF_(); rs.MoveNext()) {
                linhas.linha();
                linhas << rs.valor(STATUS) << rs.valor(NOME_EMITENTE);
                dataBrDoValor(rs.valor(DT_EM), dia);
                linhas << dia << rs.valor(HORA) << rs.valor(ACAO);
                // 850 is shown as NOVA MENSAGEM and 851 as MSG LIDA; any other status, such as
                // 852, leaves the cell blank. GRIDGERSERV_DblClick turns these two texts back into
                // their codes, so the wording has to stay the same in both places.
                const QString sps = textoValor(rs.valor(SPS));
                linhas << (sps == QLatin1String("850")   ? QLatin1StringView("NOVA MENSAGEM")
                           : sps == QLatin1String("851") ? QLatin1StringView("MSG LIDA")
                                                         : QLatin1StringView());
                linhas << rs.valor(NOME_REDATOR) << rs.valor(NR_GERSERV);
            }
            n = linhas.linhas();
        }
        rs.Close();
        FECHAR_CONEXAO();
        const bool achou = n > 0;
        // For each option, the caption when messages were found and the one when there were none.
        // It is built once and kept. SERVIÇO ANDAMENTO has no entry, so under that option the
        // caption stays as it was and only the colour changes.
        static const QHash<QString, QPair<QString, QString>> CAPTIONS = {
            {QStringLiteral("SERVIÇO NOVO"),
             {QStringLiteral("TEM MENSAGEM NOVAS PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER"),
              QStringLiteral("GERSERV INTERNO - NÃO EXISTE SERVIÇO NOVO NO MOMENTO")}},
            {QStringLiteral("SERVIÇO LIDOS"),
             {QStringLiteral("TEM MENSAGEM LIDAS PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER"),
              QStringLiteral("GERSERV INTERNO - NÃO EXISTE SERVIÇO LIDAS DISPONIVEL NO MOMENTO")}},
            {QStringLiteral("SERVIÇO ARQUIVADO"),
             {QStringLiteral("TEM MENSAGEM ARQUIVADAS PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER"),
              QStringLiteral("GERSERV INTERNO - NÃO EXISTE SERVIÇO ARQUIVADO NO MOMENTO")}},
            {QStringLiteral("SERVIÇO PENDENTE"),
             {QStringLiteral("TEM MENSAGEM PENDENTE PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER"),
              QStringLiteral("GERSERV INTERNO - NÃO EXISTE SERVIÇO PENDENTE NO MOMENTO")}},
        };
        QPalette p = LBLTELA->palette();
        // Light green when the list holds messages, light red when it is empty.
        p.setColor(QPalette::Window, achou ? QColor(192, 255, 192) : QColor(255, 192, 192));
        LBLTELA->setPalette(p);
        if (CAPTIONS.contains(op)) LBLTELA->setText(achou ? CAPTIONS[op].first : CAPTIONS[op].second);
        if (achou) {
            GRIDGERSERV->show();
            BtImp->show();
        }
    });
}

void SIS_FRMGERSERV::CMBOPCAO_Click() {
    tratar("S-0222-00014", "CMBOPCAO_Click", [&] {
        if (CMBOPCAO->currentText().isEmpty()) return;
        // Clears the rows of the previous option. The load that follows then finds just the
        // heading row and doesn't lay the grid out a second time.
        if (GRIDGERSERV->Rows() > 1) AJUSTAR_GRIDGERSERV();
        CARREGAR_GRIDGERSERV();
    });
}

// Makes the row under the cursor the current message: it keeps the number and the listed status
// for the later actions, fills the summary from the cells without a query, and shows the buttons
// that suit the list. The message isn't marked as read until BTLER_Click.
void SIS_FRMGERSERV::GRIDGERSERV_DblClick() {
    tratar("S-0222-00032", "GRIDGERSERV_DblClick", [&] {
        if (GRIDGERSERV->Rows() <= 1) return;
        const int r = GRIDGERSERV->Row();
        // Row 0 is the heading and holds no message number.
        if (r < 1) return;
        FRAMSG->show();
        NR_GERSERV_ATUAL = GRIDGERSERV->TextMatrix(r, 7).toLongLong();
        LBLEMITENTE->setText(GRIDGERSERV->TextMatrix(r, 1));
        LBLASSUNTO->setText(GRIDGERSERV->TextMatrix(r, 4));
        LBLDATA->setText(GRIDGERSERV->TextMatrix(r, 2));
        LBLHORA->setText(GRIDGERSERV->TextMatrix(r, 3));
        LBLREDATOR->setText(GRIDGERSERV->TextMatrix(r, 6));
        const QString op = CMBOPCAO->currentText();
        // The status the message was listed with: its column, or the list's option.
        const QString situacao = GRIDGERSERV->TextMatrix(r, 5);
        // Cleared first, or the status of the message chosen before would be compared with this
        // one.
        m_spsLido.reset();
        // The cell or the list option can each settle the status. MSG LIDA under SERVIÇO PENDENTE
        // gives 851; an archived message has a blank cell and gets 852 from the option. When
        // neither tells, the status stays unset.
        if (situacao == QStringLiteral("NOVA MENSAGEM") || op == QStringLiteral("SERVIÇO NOVO")) m_spsLido = QVariant(850);
        else if (situacao == QStringLiteral("MSG LIDA") || op == QStringLiteral("SERVIÇO LIDOS")) m_spsLido = QVariant(851);
        else if (op == QStringLiteral("SERVIÇO ARQUIVADO")) m_spsLido = QVariant(852);
        BTLER->show();
        // An archived message can be deleted but not archived again. For one from the new list
        // this adds neither button, just the read button above.
        if (op == QStringLiteral("SERVIÇO ARQUIVADO")) {
            BTEXCLUIR->show();
            BTARQUIVAR->hide();
        } else if (op != QStringLiteral("SERVIÇO NOVO")) {
            BTEXCLUIR->show();
            BTARQUIVAR->show();
        }
        BTANOTAR->hide();
    });
}

void SIS_FRMGERSERV::abrirNovaMensagem() {
    LBLPROCESSO = QStringLiteral("ANOTAR");
    INICIAR_TELA();
}

void SIS_FRMGERSERV::BTANOTAR_Click() {
    tratar("S-0222-00025", "BTANOTAR_Click", [&] {
        abrirNovaMensagem();
    });
}

void SIS_FRMGERSERV::BTGERENTE_Click() {
    tratar("S-0222-00035", "BTGERENTE_Click", [&] {
        LBLPROCESSO = QStringLiteral("GERENTE");
        INICIAR_TELA();
    });
}

void SIS_FRMGERSERV::BTALTERAR_Click() {
    tratar("S-0222-00104", "BtAlterar_Click", [&] {
        LBLPROCESSO = QStringLiteral("ALTERAR");
        INICIAR_TELA();
    });
}

// Sends the message on the screen as a new one and returns to the start. When a check fails it
// stops before the save, with the fields left as typed so that the user can complete them and send
// again.
void SIS_FRMGERSERV::BTENVIAR_Click() {
    tratar("S-0222-00030", "BTENVIAR_Click", [&] {
        LBLPROCESSO = QStringLiteral("INCLUIR");
        // The addressee's code is the code of the name shown: a name typed
        // over an earlier pick would otherwise go out under that pick's
        // code, so the check asks for the name to be picked from the list.
        if (!LBLCODUSER->text().isEmpty() &&
            nomeUsuario(LBLCODUSER->text().toInt()).compare(CMBDESTINATARIO->currentText(), Qt::CaseInsensitive) != 0)
            LBLCODUSER->clear();
        // Has to follow the comparison above: a code of 12 beside a name that isn't user 12's has
        // been cleared by now, and the second check then asks for a pick. Letter case alone
        // doesn't count as a difference.
        CONSISTE();
        if (FLAG_CONSISTE == QStringLiteral("VER")) return;
        GRAVAR_GERSERV();
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

// Marks the message as read and then displays it. The mark comes first because a refused one means
// that the message changed since it was listed, and there is then nothing to show. LER must still
// be the mode when MOSTRAR_DADOS runs, since that is what keeps it on the chosen message.
void SIS_FRMGERSERV::BTLER_Click() {
    tratar("S-0222-00011", "BTLER_Click ", [&] {
        LBLPROCESSO = QStringLiteral("LER");
        if (!GRAVAR_GERSERV()) return;
        MOSTRAR_DADOS();
        // Besides clearing the view, the hidden grid tells GRAVAR_IMPRGERSERV to print this
        // message and not the list.
        GRIDGERSERV->hide();
        BTEXCLUIR->show();
        BtImp->show();
        // These calls come after MOSTRAR_DADOS because it sets the same buttons itself; called
        // earlier, they would be undone.
        BTARQUIVAR->show();
        BTALTERAR->hide();
        BTCANCELAR->show();
        BTLER->hide();
        BTENVIAR->hide();
    });
}

void SIS_FRMGERSERV::BTARQUIVAR_Click() {
    tratar("S-0222-00002", "BTARQUIVAR_Click", [&] {
        LBLPROCESSO = QStringLiteral("ARQUIVAR");
        // A refusal has already reloaded the list and gone back to the start inside
        // GRAVAR_GERSERV, so repeating the two steps below is not needed.
        if (!GRAVAR_GERSERV()) return;
        CARREGAR_GRIDGERSERV();
        BTCANCELAR_Click();
    });
}

// Deletes the current message by its number and the session user, once confirmed. The list is
// reloaded and the screen returns to its start after a No as well.
void SIS_FRMGERSERV::BTEXCLUIR_Click() {
    tratar("S-0222-00105", "BTEXCLUIR_Click", [&] {
        if (MsgBox(QStringLiteral("CONFIRMA A EXCLUSÃO DESSA MENSAGEM?"), Botoes::SimNao, Icone::Nenhum,
                   QStringLiteral("ATENÇÃO")) == Resposta::Sim) {
            excluirMensagemGerserv(NR_GERSERV_ATUAL, qint64(usuarioSessao()));
        }
        CARREGAR_GRIDGERSERV();
        BTCANCELAR_Click();
    });
}

void SIS_FRMGERSERV::BTCANCELAR_Click() { voltarAoInicio("BTCancelar_Click"); }

void SIS_FRMGERSERV::BtSair_Click() { sair("BtSair_Click"); }

void SIS_FRMGERSERV::BTTAREFA_Click() {
    // The register refills CMBTAREFA when it closes.
    abrirTela(QStringLiteral("SIS_FRMCADASTRO_TAREFA"));
}

// Stores the addressee's user code beside his name. The code of the picked entry comes first, as
// names may repeat, and the lookup by name serves text without one. If neither gives a code the
// old one stays, and the comparison in BTENVIAR_Click catches it should it belong to someone else.
void SIS_FRMGERSERV::CMBDESTINATARIO_Click() {
    tratar("S-0222-00021", "CmbDestinatario_Click", [&] {
        if (CMBDESTINATARIO->currentText().isEmpty()) return;
        // The addressee's user code, the one his message list looks for: an
        // employee's code is another numbering and would hand the message to
        // whichever user carries that number, or to nobody.
        if (const QVariant escolhido = codigoDaEscolha(CMBDESTINATARIO); escolhido.isValid())
            LBLCODUSER->setText(QString::number(escolhido.toLongLong()));
        else if (const auto cus = codigoDestinatarioGerserv(CMBDESTINATARIO->currentText()))
            LBLCODUSER->setText(*cus);
        LBLTELA->setText(QStringLiteral("SELECIONE O TIPO DE SERVIÇO -INTERNO OU EXTERNO"));
    });
}

// Offers the actions that belong to the service type; OUTROS closes the list for both.
// CMBACAO_Click compares these texts exactly, including the space at the end of "ENTRAR CONTATO ",
// so a text changed here has to be changed there as well.
void SIS_FRMGERSERV::CMBTIPOSERVICO_Click() {
    tratar("S-0222-00042", "CMBTIPOSERVIÇO_Click", [&] {
        const QString t = CMBTIPOSERVICO->currentText();
        if (t.isEmpty()) return;
        CMBACAO->clear();
        if (t == QStringLiteral("INTERNO"))
            CMBACAO->addItems({QStringLiteral("SERVIÇO INTERNO"), QStringLiteral("ENTRAR CONTATO ")});
        else if (t == QStringLiteral("EXTERNO"))
            CMBACAO->addItems({QStringLiteral("RETIRAR PEDIDO DE COMPRA"), QStringLiteral("ENTREGAR/RETIRAR RMA")});
        CMBACAO->addItem(QStringLiteral("OUTROS"));
        CMBACAO->setCurrentIndex(-1);
        FRAREDACAO->show();
        LBLTELA->setText(QStringLiteral("SELECIONE A AÇÃO A EXECUTAR"));
    });
}

// Shows the frames that the chosen action needs, after hiding those of any earlier choice. The
// action is read together with the service type, so it relies on CMBTIPOSERVICO_Click having
// filled the list.
void SIS_FRMGERSERV::CMBACAO_Click() {
    tratar("S-0222-00039", "CMBAÇÃO_Click", [&] {
        const QString a = CMBACAO->currentText();
        if (a.isEmpty()) return;
        for (QWidget *w : std::initializer_list<QWidget *>{FRARAZAOSOCIAL, FRACONTATO, FRAASSUNTO, CMBSERVSEL, FRAPEDIDO,
                                                           FRASERVICOINTERNO})
            w->hide();
        const QString t = CMBTIPOSERVICO->currentText();
        if (t == QStringLiteral("INTERNO")) {
            if (a == QStringLiteral("SERVIÇO INTERNO")) {
                FRASERVICOINTERNO->setTitle(QStringLiteral("SERVIÇO INTERNO"));
                LBLINTERNO->setText(QString::fromUtf8(INSTRUCAO));
                FRAASSUNTO->show();
                FRASERVICOINTERNO->show();
            } else if (a == QStringLiteral("ENTRAR CONTATO ")) {
                FRARAZAOSOCIAL->show();
                FRAASSUNTO->show();
            }
        } else if (t == QStringLiteral("EXTERNO")) {
            CMBSERVSEL->show();
            // The first entry depends on the action, PEDIDO COMPRA or RMA; supplier and
            // manufacturer are common to both. CMBSERVSEL_Click tests the same words.
            CMBSERVSEL->clear();
            if (a == QStringLiteral("RETIRAR PEDIDO DE COMPRA"))
                CMBSERVSEL->addItems({QStringLiteral("PEDIDO COMPRA"), QStringLiteral("FORNECEDOR"), QStringLiteral("FABRICANTE")});
            else if (a == QStringLiteral("ENTREGAR/RETIRAR RMA"))
                CMBSERVSEL->addItems({QStringLiteral("RMA"), QStringLiteral("FORNECEDOR"), QStringLiteral("FABRICANTE")});
            CMBSERVSEL->setCurrentIndex(-1);
        }
        // Tested apart from the service type because both types offer it. Under EXTERNO the branch
        // above has just shown CMBSERVSEL with no entries, so it has to be hidden again here.
        if (a == QStringLiteral("OUTROS")) {
            CMBSERVSEL->hide();
            FRASERVICOINTERNO->setTitle(QStringLiteral("OUTROS"));
            FRASERVICOINTERNO->show();
            LBLINTERNO->setText(QString::fromUtf8(INSTRUCAO));
            FRAASSUNTO->show();
        }
        FRAREDACAO->show();
        LBLTELA->setText(QStringLiteral("SELECIONE A TAREFA A EXECUTAR"));
    });
}

// Takes the action as the task and opens either the order number or the party, depending on the
// item. The order number and the three frames are reset first, so nothing stays from an earlier
// item.
void SIS_FRMGERSERV::CMBSERVSEL_Click() {
    tratar("S-0222-00040", "CMBSERVSEL_Click ", [&] {
        const QString item = CMBSERVSEL->currentText();
        if (item.isEmpty()) return;
        TXTPEDIDO->clear();
        FRARAZAOSOCIAL->hide();
        FRAASSUNTO->hide();
        FRAPEDIDO->hide();
        // The task is named after the action, for example RETIRAR PEDIDO DE COMPRA. Setting text
        // from code raises no activated signal, so CMBTAREFA_Click is called directly to store the
        // code, and the list is locked afterwards so that the task stays tied to the action.
        CMBTAREFA->setEditText(CMBACAO->currentText());
        CMBTAREFA_Click();
        CMBTAREFA->setEnabled(false);
        const QString a = CMBACAO->currentText();
        const bool pedidoOuRma = a == QStringLiteral("RETIRAR PEDIDO DE COMPRA") || a == QStringLiteral("ENTREGAR/RETIRAR RMA");
        if ((a == QStringLiteral("RETIRAR PEDIDO DE COMPRA") && item == QStringLiteral("PEDIDO COMPRA")) ||
            (a == QStringLiteral("ENTREGAR/RETIRAR RMA") && item == QStringLiteral("RMA"))) {
            FRAPEDIDO->show();
            // The message text stays at hand: a message is not saved without it.
            FRAASSUNTO->show();
            TXTPEDIDO->setFocus();
        } else if (pedidoOuRma && (item == QStringLiteral("FORNECEDOR") || item == QStringLiteral("FABRICANTE"))) {
            FRARAZAOSOCIAL->show();
            // The items FORNECEDOR and FABRICANTE are spelled like the party types, so the item
            // itself selects the type.
            CMBTIPO->setCurrentText(item);
            FRAASSUNTO->show();
        }
    });
}

// Keeps LBLCODTAREFA in line with the task shown; an empty text leaves the stored code alone.
// GRAVAR_GERSERV works the code out again before an insert.
void SIS_FRMGERSERV::CMBTAREFA_Click() {
    tratar("S-0222-00041", "CMBTAREFA_Click", [&] {
        if (CMBTAREFA->currentText().isEmpty()) return;
        LBLCODTAREFA->setText(codigoTarefaMostrada());
    });
}

void SIS_FRMGERSERV::IMPRESSAO() {
    tratar("S-0222-00009", "IMPRESSAO", [&] {
        const Resposta r = MsgBox(QStringLiteral("DESEJA A IMPRESSÃO DOS FORMULÁRIOS ?"), Botoes::SimNao, Icone::Nenhum,
                                  QStringLiteral("Atenção"));
        // Hidden whatever the answer is; it comes back with the next list that has rows or the
        // next message read.
        BtImp->hide();
        if (r == Resposta::Sim) GRAVAR_IMPRGERSERV();
    });
}

// Records a print of what the user is looking at: the whole list while the grid is shown, or the
// single message once BTLER_Click has hidden it. At most one of `lista` and `mensagem` is filled,
// and a grid with just its heading leaves both empty.
void SIS_FRMGERSERV::GRAVAR_IMPRGERSERV() {
    tratar("S-0222-00010", "GRAVAR_IMPRGERSERV ", [&] {
        const qint64 usuario = qint64(usuarioSessao());
        QVector<QStringList> lista;
        std::optional<ImpressaoGerserv> mensagem;
        // isHidden tells whether the grid itself was hidden by a call; it stays false when merely
        // its page is out of view.
        if (!GRIDGERSERV->isHidden()) {
            // Starts at 1 to skip the heading, and copies the eight cells in column order.
            for (int r = 1; r < GRIDGERSERV->Rows(); ++r) {
                QStringList cells;
                for (int col = 0; col < 8; ++col) cells << GRIDGERSERV->TextMatrix(r, col);
                lista << cells;
            }
        } else {
            // Built from the fields on the screen and not read again, so it prints what
            // MOSTRAR_DADOS left there.
            mensagem = ImpressaoGerserv{NR_GERSERV_ATUAL, urgencia(), CMBACAO->currentText(), LBLCODUSER->text(),
                                        TXTASSUNTO->text(), CMBDESTINATARIO->currentText()};
        }
        gravarImpressaoGerserv(usuario, lista, mensagem);
    });
}

}  // namespace korv
