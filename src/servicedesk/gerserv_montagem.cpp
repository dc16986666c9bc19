// The layout of the service manager: its toolbar, the operation frame and
// the three pages of its tab strip.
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
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace korv {

// Build order matters here: montarQuadroOpcao creates TABGERAL, which the three page builders add
// to and the loop below walks. The pages get the indexes 0, 1 and 2 from the order of these calls,
// so swapping two of them would swap the tabs. The signals are wired last, when the widgets exist.
SIS_FRMGERSERV::SIS_FRMGERSERV()
    : TelaAtendimento(222, {{"Form_Load", QStringLiteral("S-0222-00000")},
                            {"IDENTIFICAR_FORMULARIO", QStringLiteral("S-0222-00001")},
                            {"INICIAR_TELA", QStringLiteral("S-0222-00002")},
                            {"BTCancelar_Click", QStringLiteral("S-0222-00101")},
                            {"BtSair_Click", QStringLiteral("S-0222-00102")}}) {
    setObjectName(QStringLiteral("SIS_FRMGERSERV"));
    setWindowTitle(QStringLiteral("GERENCIAMENTO DE SERVIÇOS"));
    montarBarra();
    montarQuadroOpcao();
    montarPagina0();
    montarPagina1();
    montarPagina2();
    // The work area is 5895 twips high: the pages' frames keep their rows
    // close so that every page fits it whole.
    for (int i = 0; i < TABGERAL->count(); ++i)
        for (QLayout *l : TABGERAL->widget(i)->findChildren<QLayout *>()) {
            // findChildren descends through the frames and the nested layouts, so inner layouts
            // are tightened too and their margins add up: the address grid inside FRARAZAOSOCIAL
            // starts 4 + 4 = 8 pixels from the frame's left edge. A layout added to a page after
            // this loop would keep the style's default spacing.
            l->setSpacing(2);
            l->setContentsMargins(4, 2, 4, 2);
        }
    ligarSinais();
    Receptores<ReceptorTarefas>::registrar(QStringLiteral("SIS_FRMGERSERV"), this);
    // The lambda captures nothing, as it writes shared session variables and no member. The
    // caller's name and mode are kept in the ORIGEM pair, and TELA_ATUAL then names this screen.
    carregar([] {
        TELA_ORIGEM = TELA_CHAMADORA;
        MODO_TELA_ORIGEM = MODO_TELA_SALVO;
        TELA_ATUAL = QStringLiteral("GERSERV");
    });
}

// The toolbar: each button 1000 twips square, one every 1080 from the left edge.
void SIS_FRMGERSERV::montarBarra() {
    // Running left edge, advanced by the lambda through its reference capture, so the order of the
    // calls below is the order on the screen. The eleventh button, BtSair, lands at 10 x 1080 =
    // 10800 and ends at 11800; taking out a call moves the later buttons left.
    int l = 0;
    auto botao = [&](const char *nome, const QString &texto, const kit::OpBotao &op = {}) {
        auto *b = kit::botao(this, nome, texto, l, 0, 1000, 1000, op);
        l += 1080;
        return b;
    };
    BTGERENTE = botao("BTGERENTE", QStringLiteral("GERENTE"));
    BTANOTAR = botao("BTANOTAR", QStringLiteral("ANOTAR"));
    BTALTERAR = botao("BTALTERAR", QStringLiteral("ALTERAR"));
    BTENVIAR = botao("BTENVIAR", QStringLiteral("SALVAR"));
    BTCANCELAR = botao("BTCANCELAR", QStringLiteral("CANCELAR"));
    BTARQUIVAR = botao("BTARQUIVAR", QStringLiteral("ARQUIVAR"));
    BTEXCLUIR = botao("BTEXCLUIR", QStringLiteral("EXCLUIR"));
    BTLER = botao("BTLER", QStringLiteral("VER"));
    BtImp = botao("BtImp", QStringLiteral("Im&primir"));
    // Left unnamed: the screens' shared help wiring must not reach it, since
    // this screen's help button does nothing.
    BTAJUDA = botao(nullptr, QStringLiteral("AJUDA"), {.dica = QStringLiteral("PERMITI ACESSO A AJUDA DO SISTEMA ")});
    BtSair = botao("BtSair", QStringLiteral("&Sair"));
}

// The operations frame, and the work area under it, where the start grid and
// the tab strip share one place.
void SIS_FRMGERSERV::montarQuadroOpcao() {
    // The frame ends at 1200 + 1335 = 2535 twips, which leaves 105 before the work area at 2640. A
    // taller frame needs both GRIDDADOS and TABGERAL moved down with it.
    FRAOPCAO = kit::quadro(this, "FRAOPCAO", QStringLiteral("SELECIONE"), 120, 1200, 11655, 1335);
    auto *lo = new QGridLayout(FRAOPCAO);
    CMBOPCAO = kit::combo(FRAOPCAO, nullptr);
    CMBORDENAR = kit::combo(FRAOPCAO, nullptr);
    LBLAJUDA = new QLabel(FRAOPCAO);
    LBLAJUDA->setWordWrap(true);
    // CMBSEL is not created here. Adding it to this layout makes FRAOPCAO its parent, so it is
    // shown, hidden and enabled together with the frame.
    lo->addWidget(CMBSEL, 0, 0, 1, 2);
    lo->addWidget(CMBOPCAO, 1, 0);
    lo->addWidget(CMBORDENAR, 1, 1);
    lo->addWidget(LBLAJUDA, 0, 2, 2, 1);
    GRIDDADOS = new FlexGrid(this);
    kit::colocar(GRIDDADOS, 120, 2640, 11655, 5895);
    // Made after GRIDDADOS and therefore stacked above it: with both visible, the strip covers the
    // grid. Code that shows one of them should hide the other.
    TABGERAL = new TabStrip(this);
    kit::colocar(TABGERAL, 120, 2640, 11775, 5895);
}

// Tab 0: the task, the internal service, the party and a new contact.
void SIS_FRMGERSERV::montarPagina0() {
    // The page has no parent until addTab at the end of this method hands it to TABGERAL. The
    // frames below are children of the page and go with it.
    auto *p0 = new QWidget;
    auto *l0 = new QGridLayout(p0);
    FRAASSUNTO = new QGroupBox(QStringLiteral("DESCRIÇÃO DO SERVIÇO"), p0);
    TXTASSUNTO = new QLineEdit(FRAASSUNTO);
    TXTASSUNTO->setMaxLength(255);
    CMBTAREFA = kit::combo(FRAASSUNTO, nullptr, {.editavel = true});
    BTTAREFA = new QPushButton(QStringLiteral("TAREFA "), FRAASSUNTO);
    // In a dialog, an auto-default button can take the Enter pressed in a text box; turning this
    // off keeps Enter in the description or the task from pressing TAREFA.
    BTTAREFA->setAutoDefault(false);
    LBLCODTAREFA = new QLabel(FRAASSUNTO);
    auto *la = new QGridLayout(FRAASSUNTO);
    la->addWidget(TXTASSUNTO, 0, 0, 1, 3);
    la->addWidget(CMBTAREFA, 1, 0);
    la->addWidget(BTTAREFA, 1, 1);
    la->addWidget(LBLCODTAREFA, 1, 2);
    FRASERVICOINTERNO = new QGroupBox(QStringLiteral("SERVIÇO INTERNO"), p0);
    LBLINTERNO = new QLabel(QStringLiteral("SERVIÇO INTERNO - SELECIONE A TAREFA A SER EXECUTADA ,CASO ESTA TAREFA NÃO "
                                           "ESTEJA CADASTRADA APERTE O BOTAO TAREFA  E INCLUAR PARA DEPOIS EXECUTAR"),
                            FRASERVICOINTERNO);
    LBLINTERNO->setWordWrap(true);
    (new QVBoxLayout(FRASERVICOINTERNO))->addWidget(LBLINTERNO);
    FRARAZAOSOCIAL = new QGroupBox(QStringLiteral("RAZAO SOCIAL"), p0);
    CMBTIPO = kit::combo(FRARAZAOSOCIAL, nullptr);
    CMBRAZAOSOCIAL = kit::combo(FRARAZAOSOCIAL, nullptr, {.editavel = true});
    BTFABRICANTE = new QPushButton(QStringLiteral("FABRICANTE"), FRARAZAOSOCIAL);
    BTFORNECEDOR = new QPushButton(QStringLiteral("FORNECEDOR"), FRARAZAOSOCIAL);
    BtCliente = new QPushButton(QStringLiteral("C L I E N T E"), FRARAZAOSOCIAL);
    // This label and LBLESPECIE start empty and have no caption beside them, so the row shows
    // nothing there until their texts are set.
    LblCodCLIFOR = new QLabel(FRARAZAOSOCIAL);
    LBLESPECIE = new QLabel(FRARAZAOSOCIAL);
    auto *lr = new QGridLayout(FRARAZAOSOCIAL);
    lr->addWidget(CMBTIPO, 0, 0);
    lr->addWidget(CMBRAZAOSOCIAL, 0, 1, 1, 2);
    lr->addWidget(LblCodCLIFOR, 0, 3);
    lr->addWidget(LBLESPECIE, 0, 4);
    lr->addWidget(BtCliente, 1, 0);
    lr->addWidget(BTFORNECEDOR, 1, 1);
    lr->addWidget(BTFABRICANTE, 1, 2);
    // The party's address, as its register keeps it, two items a row.
    auto *endereco = new QGridLayout;
    // Number of address items placed so far. Two items share a row and each takes two columns,
    // caption then value: FAX is item 9, so it goes to row 9 / 2 = 4, with its caption in column 2
    // and its value in column 3.
    int item = 0;
    // Returns the value label alone, as the caption never changes afterwards. Both labels name
    // FRARAZAOSOCIAL as parent because the grid they enter has no owner yet.
    auto rotulo = [&](const char *legenda) {
        auto *l = new QLabel(FRARAZAOSOCIAL);
        endereco->addWidget(new QLabel(QString::fromUtf8(legenda), FRARAZAOSOCIAL), item / 2, (item % 2) * 2);
        endereco->addWidget(l, item / 2, (item % 2) * 2 + 1);
        ++item;
        return l;
    };
    LBLENDERECO = rotulo("ENDEREÇO");
    LBLNR = rotulo("NR");
    LBLCOMPL = rotulo("COMPL");
    LBLBAIRRO = rotulo("BAIRRO");
    LBLCIDADE = rotulo("CIDADE");
    // State of the registered party. The new contact's state is another label, LBLUF, further
    // down; the two are easily mixed up.
    LBLUF1 = rotulo("UF");
    LBLCEP = rotulo("CEP");
    LBLDDD = rotulo("DDD");
    LBLFONE = rotulo("FONE");
    LBLFAX = rotulo("FAX");
    LBLCELULAR = rotulo("CELULAR");
    LBLEMAIL = rotulo("EMAIL");
    // Gives the address grid to the frame's layout, across its five columns and under the row of
    // register buttons.
    lr->addLayout(endereco, 2, 0, 1, 5);
    FRACONTATO = new QGroupBox(QStringLiteral("NOVO CONTATO"), p0);
    auto *lc = new QFormLayout(FRACONTATO);
    TXTCONTATO = new QLineEdit(FRACONTATO);
    TXTENDERECO = new QLineEdit(FRACONTATO);
    TXTNUMERO = new QLineEdit(FRACONTATO);
    TXTCOMPLEMENTO = new QLineEdit(FRACONTATO);
    TXTBAIRRO = new QLineEdit(FRACONTATO);
    CMBCIDADE = kit::combo(FRACONTATO, nullptr, {.editavel = true});
    // A label and not a box: the user reads the contact's state but cannot type it, while the area
    // code just below stays editable. lerCidadeGerserv returns both values for a city.
    LBLUF = new QLabel(FRACONTATO);
    TXTDDD = new QLineEdit(FRACONTATO);
    TXTEMAIL = new QLineEdit(FRACONTATO);
    manterMinusculas(TXTEMAIL);
    MSKCEP = new MaskEdBox(FRACONTATO);
    // Eight digits with a fixed hyphen: 12345678 shows as 12345-678.
    MSKCEP->setMask(QStringLiteral("#####-###"));
    // The three numbers of the contact share one mask constant, so a change of format reaches the
    // phone, the fax and the mobile together.
    MSKTEL = kit::fone(FRACONTATO, "MSKTEL", {.mascara = QLatin1String(MASCARA_FONE_PONTO)});
    MSKFAX = kit::fone(FRACONTATO, "MSKFAX", {.mascara = QLatin1String(MASCARA_FONE_PONTO)});
    MSKCEL = kit::fone(FRACONTATO, "MSKCEL", {.mascara = QLatin1String(MASCARA_FONE_PONTO)});
    lc->addRow(QStringLiteral("CONTATO"), TXTCONTATO);
    lc->addRow(QStringLiteral("ENDEREÇO"), TXTENDERECO);
    lc->addRow(QStringLiteral("NUMERO"), TXTNUMERO);
    lc->addRow(QStringLiteral("COMPLEMENTO"), TXTCOMPLEMENTO);
    lc->addRow(QStringLiteral("BAIRRO"), TXTBAIRRO);
    BTCIDADE = kit::botao(FRACONTATO, "BTCIDADE", QStringLiteral("CIDADE"), {.autoDefault = false});
    auto *cidade = new QHBoxLayout;
    cidade->addWidget(BTCIDADE);
    cidade->addWidget(CMBCIDADE, 1);
    // A row given as one layout spans both form columns; the button stands where the other rows
    // have their caption and the combo takes the remaining width.
    lc->addRow(cidade);
    lc->addRow(QStringLiteral("UF"), LBLUF);
    lc->addRow(QStringLiteral("DDD"), TXTDDD);
    lc->addRow(QStringLiteral("CEP"), MSKCEP);
    lc->addRow(QStringLiteral("FONE"), MSKTEL);
    lc->addRow(QStringLiteral("FAX"), MSKFAX);
    lc->addRow(QStringLiteral("CELULAR"), MSKCEL);
    lc->addRow(QStringLiteral("EMAIL"), TXTEMAIL);
    l0->addWidget(FRAASSUNTO, 0, 0);
    l0->addWidget(FRASERVICOINTERNO, 1, 0);
    l0->addWidget(FRARAZAOSOCIAL, 2, 0);
    // The contact form takes the second column over all three rows, beside the description,
    // internal service and party frames.
    l0->addWidget(FRACONTATO, 0, 1, 3, 1);
    TABGERAL->addTab(p0, QStringLiteral("Tab 0"));
}

// Tab 1: the new service and the message selected.
void SIS_FRMGERSERV::montarPagina1() {
    auto *p1 = new QWidget;
    auto *l1 = new QGridLayout(p1);
    FRAANOTAR = new QGroupBox(QStringLiteral("NOVO SERVIÇO"), p1);
    FRASTATUS = new QGroupBox(QStringLiteral("STATUS"), FRAANOTAR);
    // The three options exclude one another because they share FRASTATUS as parent. None is
    // checked here, so code that reads the urgency has to allow for no choice.
    OPTSTATUSN = new QRadioButton(QStringLiteral("NORMAL"), FRASTATUS);
    OPTSTATUSI = new QRadioButton(QStringLiteral("IMEDIATO"), FRASTATUS);
    OPTSTATUSU = new QRadioButton(QStringLiteral("URGENTE"), FRASTATUS);
    auto *ls = new QHBoxLayout(FRASTATUS);
    for (QRadioButton *o : {OPTSTATUSN, OPTSTATUSI, OPTSTATUSU}) ls->addWidget(o);
    FRATIPOSERVICO = new QGroupBox(QStringLiteral("TIPO DE SERVIÇO"), FRAANOTAR);
    CMBTIPOSERVICO = kit::combo(FRATIPOSERVICO, nullptr);
    (new QVBoxLayout(FRATIPOSERVICO))->addWidget(CMBTIPOSERVICO);
    CMBDESTINATARIO = kit::combo(FRAANOTAR, nullptr, {.editavel = true});
    CMBPRESTA = kit::combo(FRAANOTAR, nullptr);
    LBLCODUSER = new QLabel(FRAANOTAR);
    // The urgency and the kind side by side, so that the page fits the work
    // area's height.
    auto *ln = new QFormLayout(FRAANOTAR);
    auto *lt = new QHBoxLayout;
    lt->addWidget(FRASTATUS);
    lt->addWidget(FRATIPOSERVICO);
    // A single form row holds both frames; with no caption it spans the two columns.
    ln->addRow(lt);
    ln->addRow(QStringLiteral("DESTINATARIO"), CMBDESTINATARIO);
    ln->addRow(QStringLiteral("CODIGO"), LBLCODUSER);
    ln->addRow(QStringLiteral("PRESTADOR"), CMBPRESTA);
    FRAMSG = new QGroupBox(QStringLiteral("MENSAGEM SELECIONADA"), p1);
    // The five value labels of this frame start empty. They display the selected message and take
    // no input.
    LBLEMITENTE = new QLabel(FRAMSG);
    LBLASSUNTO = new QLabel(FRAMSG);
    LBLREDATOR = new QLabel(FRAMSG);
    LBLDATA = new QLabel(FRAMSG);
    LBLHORA = new QLabel(FRAMSG);
    auto *lm = new QFormLayout(FRAMSG);
    lm->addRow(QStringLiteral("EMITENTE "), LBLEMITENTE);
    lm->addRow(QStringLiteral("ASSUNTO"), LBLASSUNTO);
    lm->addRow(QStringLiteral("REDATOR"), LBLREDATOR);
    lm->addRow(QStringLiteral("DATA"), LBLDATA);
    lm->addRow(QStringLiteral("HORA"), LBLHORA);
    FRAREDACAO = new QGroupBox(QStringLiteral("SERVIÇO A SER EXECUTADO"), p1);
    TXTREDACAO = new QLineEdit(FRAREDACAO);
    CMBACAO = kit::combo(FRAREDACAO, nullptr);
    // Nested in FRAREDACAO, so the order number can be hidden by itself but can never be visible
    // while the outer frame is hidden.
    FRAPEDIDO = new QGroupBox(QStringLiteral("INFORME O NR DO PEDIDO"), FRAREDACAO);
    TXTPEDIDO = new QLineEdit(FRAPEDIDO);
    (new QVBoxLayout(FRAPEDIDO))->addWidget(TXTPEDIDO);
    CMBSERVSEL = kit::combo(FRAREDACAO, nullptr);
    auto *lx = new QFormLayout(FRAREDACAO);
    lx->addRow(TXTREDACAO);
    lx->addRow(QStringLiteral("AÇÃO A EXECUTAR"), CMBACAO);
    // Placed without a caption, so the combo uses the full width of the frame, like the text box
    // in the first row.
    lx->addRow(CMBSERVSEL);
    lx->addRow(FRAPEDIDO);
    l1->addWidget(FRAANOTAR, 0, 0);
    l1->addWidget(FRAMSG, 0, 1);
    l1->addWidget(FRAREDACAO, 1, 0, 1, 2);
    TABGERAL->addTab(p1, QStringLiteral("Tab 1"));
}

// Tab 2: the message list.
void SIS_FRMGERSERV::montarPagina2() {
    auto *p2 = new QWidget;
    auto *l2 = new QGridLayout(p2);
    FRAGERENTE = new QGroupBox(QStringLiteral("SELECIONE A OPÇÃO"), p2);
    CMBOPGER = kit::combo(FRAGERENTE, nullptr);
    auto *lg = new QFormLayout(FRAGERENTE);
    lg->addRow(QStringLiteral("OPÇÃO"), CMBOPGER);
    // The message list of this page, distinct from GRIDDADOS, which belongs to the window and lies
    // under the tab strip.
    GRIDGERSERV = new FlexGrid(p2);
    GRIDGERSERV->setToolTip(QStringLiteral("DE UM DUPLO CLICK NA MENSAGEM PARA SELECIONAR "));
    FRAAJUDA = new QGroupBox(QStringLiteral("MENSAGEM"), p2);
    LBLTELA = new QLabel(FRAAJUDA);
    LBLTELA->setWordWrap(true);
    // A label does not paint its own background by default; with this set, a background colour
    // given through its palette becomes visible.
    LBLTELA->setAutoFillBackground(true);
    LBLDESTINATARIO = new QLabel(FRAAJUDA);
    LBLCARGO = new QLabel(FRAAJUDA);
    auto *lj = new QFormLayout(FRAAJUDA);
    lj->addRow(LBLTELA);
    lj->addRow(QStringLiteral("SERVIÇO P/"), LBLDESTINATARIO);
    lj->addRow(QStringLiteral("CARGO"), LBLCARGO);
    FRAHELP = new QGroupBox(QStringLiteral("REDAÇÃO"), p2);
    LBLREDACAO = new QLabel(FRAHELP);
    (new QVBoxLayout(FRAHELP))->addWidget(LBLREDACAO);
    l2->addWidget(FRAAJUDA, 0, 0);
    l2->addWidget(FRAGERENTE, 0, 1);
    l2->addWidget(GRIDGERSERV, 1, 0, 1, 2);
    l2->addWidget(FRAHELP, 2, 0, 1, 2);
    // Spare height goes to row 1, the message grid. The frames above and below it keep the height
    // their contents need.
    l2->setRowStretch(1, 1);
    TABGERAL->addTab(p2, QStringLiteral("Tab 2"));
}

}  // namespace korv
