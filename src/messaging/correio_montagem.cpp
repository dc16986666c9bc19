// The message pad's layout: the button bar, the frames above the tabs and
// one function per tab page (the pages other than the message list are
// made when the pad first needs them, see garantirPaginas).
#include "messaging/correio_tela.h"
#include "messaging/correio_textos.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "ui/kit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace korv {

// The button bar.
void SIS_FRMCORREIO::montarBotoes(QHBoxLayout *barra) {
    // No button is pressed by an Enter typed in a box.
    const kit::OpBotao op{.em = barra};
    // The buttons get no addWidget of their own: the bar travels to the kit in `op`, so the order
    // of these calls is the order of the buttons on the screen.
    BTENVIAR = kit::botao(nullptr, "BTENVIAR", QStringLiteral("SALVAR"), op);
    BTLER = kit::botao(nullptr, "BTLER", QStringLiteral("Ler Msg"), op);
    BTARQUIVAR = kit::botao(nullptr, "BTARQUIVAR", QStringLiteral("Arquivar"), op);
    BtExcluir = kit::botao(nullptr, "BtExcluir", QStringLiteral("Excluir"), op);
    // The ampersand marks the next letter as the keyboard mnemonic in Qt, so this button answers
    // to Alt+P and "&Sair" below to Alt+S. Two captions of the bar should not share a letter.
    BtImp = kit::botao(nullptr, "BtImp", QStringLiteral("Im&primir"), op);
    BTCANCELAR = kit::botao(nullptr, "BTCANCELAR", QStringLiteral("Cancelar"), op);
    BTAJUDA = kit::botao(nullptr, "BTAJUDA", QStringLiteral("Ajuda"), op);
    // Its own handler opens the help, naming no caller.
    BTAJUDA->setProperty("semAjuda", true);
    BTSAIR = kit::botao(nullptr, "BTSAIR", QStringLiteral("&Sair"), op);
    // The stretch comes after the last button, so spare width gathers on the right and the buttons
    // stay together on the left when the window grows.
    barra->addStretch();
}

// The operation frame.
void SIS_FRMCORREIO::montarQuadroOpcao() {
    FRAOPCAO = kit::quadro(nullptr, "FRAOPCAO", QStringLiteral("CORREIO INTERNO"));
    // The layout is installed on the frame itself. Widgets made with a null parent become children
    // of the frame when they are added to it, and are deleted with it.
    auto *lo = new QHBoxLayout(FRAOPCAO);
    CMBOPCAO = kit::combo(nullptr, "CMBOPCAO");
    LBLAJUDA = kit::rotulo(nullptr, "LBLAJUDA");
    LBLAJUDA->setWordWrap(true);
    // CMBSEL is not made here, unlike CMBOPCAO beside it: it must already exist when this runs,
    // and the layout then moves it into the frame.
    CMBSEL->setMinimumWidth(260);
    CMBOPCAO->setMinimumWidth(200);
    lo->addWidget(CMBSEL);
    lo->addWidget(CMBOPCAO);
    // The stretch factor hands the help label the width the two combos leave. With word wrap on, a
    // long instruction then runs over several lines instead of widening the window.
    lo->addWidget(LBLAJUDA, 1);
}

// The title shown before an operation is chosen.
void SIS_FRMCORREIO::montarQuadroDados() {
    FRADADOS = kit::quadro(nullptr, "FRADADOS", QString());
    auto *ld = new QVBoxLayout(FRADADOS);
    // No code looks this label up again, so it gets no object name and stays a local. The layout
    // gives it to FRADADOS, which owns it from then on.
    auto *tit = kit::rotulo(nullptr, nullptr, QStringLiteral("CORREIO INTERNO KORVANDE"));
    QFont f = tit->font();
    // The size is relative to the label's own font: a font of 9 points gives a title of 18.
    f.setPointSize(f.pointSize() * 2);
    f.setBold(true);
    tit->setFont(f);
    tit->setAlignment(Qt::AlignCenter);
    ld->addWidget(tit);
}

// Tab 0: the selected message.
void SIS_FRMCORREIO::montarPaginaSelecionada() {
    // FRACORREIO is already a tab page, made empty by the constructor, and gets its layout here.
    // Qt refuses a second layout on a widget that has one, so this must run once, which
    // garantirPaginas sees to.
    auto *g = new QGridLayout(FRACORREIO);
    // The two labels ending in _V are what the user sees. LBLNR_MSG and LBLPOSICAO_MSG without the
    // suffix are plain texts holding the chosen message, and MOSTRAR_DADOS copies them into these
    // labels. Both labels carry the object name without the suffix.
    LBLNR_MSG_V = kit::rotulo(nullptr, "LBLNR_MSG");
    LBLPOSICAO_MSG_V = kit::rotulo(nullptr, "LBLPOSICAO_MSG");
    LBLTIPO_REMETENTE = kit::rotulo(nullptr, "LBLTIPO_REMETENTE");
    LBLSTATUS_MSG = kit::rotulo(nullptr, "LBLSTATUS_MSG");
    LBLFCEMISSAO_CORREIO = kit::rotulo(nullptr, "LBLFCEMISSAO_CORREIO");
    LBLNOME_EMITENTE = kit::rotulo(nullptr, "LBLNOME_EMITENTE");
    LBLNOME_REDATOR = kit::rotulo(nullptr, "LBLNOME_REDATOR");
    LBLASSUNTO = kit::rotulo(nullptr, "LBLASSUNTO");
    // Each field of the message: its caption above its value. Each caption
    // names what its label holds: the writer is the message's sender, the
    // stored addressee's name its addressee.
    const struct {
        // A position in units of a caption with its value, not a grid row: the loop below turns
        // one `linha` into two rows of the grid.
        int linha, coluna;
        const char16_t *titulo;
        QLabel *valor;
    } campos[] = {{0, 0, u"NR MSG", LBLNR_MSG_V},
                  {0, 1, u" POSIÇÃO MSG", LBLPOSICAO_MSG_V},
                  {0, 2, u"TIPO DE REMETENTE", LBLTIPO_REMETENTE},
                  {0, 3, u"STATUS DA MENSAGEM", LBLSTATUS_MSG},
                  {1, 0, u"EMITIDO POR - DATA E HORA", LBLFCEMISSAO_CORREIO},
                  {1, 1, u"EMITENTE", LBLNOME_REDATOR},
                  {1, 2, u"DESTINATARIO", LBLNOME_EMITENTE}};
    // The caption goes to grid row 2 x linha and the value to the row under it. EMITENTE, at linha
    // 1 and coluna 1, has its caption in grid row 2 and its label in row 3.
    for (const auto &c : campos) {
        g->addWidget(kit::rotulo(nullptr, nullptr, QString::fromUtf16(c.titulo)), c.linha * 2, c.coluna);
        c.valor->setMinimumWidth(120);
        c.valor->setFrameShape(QFrame::Panel);
        c.valor->setFrameShadow(QFrame::Sunken);
        g->addWidget(c.valor, c.linha * 2 + 1, c.coluna);
    }
    // The table above fills grid rows 0 to 3, so the subject starts at row 4 and spans the four
    // columns. A third `linha` in the table would land on these rows, which would then have to
    // move down.
    g->addWidget(kit::rotulo(nullptr, nullptr, QStringLiteral("ASSUNTO DA MENSAGEM")), 4, 0, 1, 4);
    LBLASSUNTO->setFrameShape(QFrame::Panel);
    g->addWidget(LBLASSUNTO, 5, 0, 1, 4);
    // Row 6 is empty and takes the spare height, which keeps the fields packed at the top of the
    // page.
    g->setRowStretch(6, 1);
}

// Tab 1: a register entity as sender.
void SIS_FRMCORREIO::montarPaginaRazao() {
    auto *v = new QVBoxLayout(FRARAZAOSOCIAL);
    FRAOPCSTRAZAO = kit::quadro(nullptr, "FRAOPCSTRAZAO", QStringLiteral("OPÇOES  CONSUTA"));
    auto *o = new QGridLayout(FRAOPCSTRAZAO);
    CMBTIPORAZAO = kit::combo(nullptr, "CMBTIPORAZAO");
    OPTPESQ_NOME = kit::opcao(nullptr, "OPTPESQ_NOME", QStringLiteral("NOME"));
    OPTPESQFONE = kit::opcao(nullptr, "OPTPESQFONE", QStringLiteral("FONE"));
    OPTPESQ_DOCUMENTO = kit::opcao(nullptr, "OPTPESQ_DOCUMENTO", QStringLiteral("DOCUMENTO"));
    // The name search is the starting choice. SELECIONAR_OPCAO_PESQUISA, CARREGAR_GRIDSELRAZAO and
    // CONSISTE_CADASTRO all read which of these three buttons is checked, so there is no separate
    // variable to keep in step.
    OPTPESQ_NOME->setChecked(true);
    o->addWidget(CMBTIPORAZAO, 0, 0);
    o->addWidget(OPTPESQ_NOME, 0, 1);
    o->addWidget(OPTPESQFONE, 0, 2);
    o->addWidget(OPTPESQ_DOCUMENTO, 0, 3);
    // The title of this frame is also its state. With CAPTION_ENTER the name search waits for the
    // Enter key, and with CAPTION_DIGITANDO it runs at each change of the text. The code compares
    // the title with these constants, so another wording set here would stop both.
    FRAGRID = kit::quadro(nullptr, "FRAGRID", QString::fromUtf8(CAPTION_ENTER));
    auto *gg = new QHBoxLayout(FRAGRID);
    LBLMNOMECLIENTE = kit::rotulo(nullptr, "LBLMNOMECLIENTE", QStringLiteral("RAZÃO SOCIAL"));
    TXTPESQUISA = kit::caixa(nullptr, "TXTPESQUISA");
    // Qt radio buttons exclude each other among children of the same parent. The three match
    // options have this widget as theirs, so checking one of them leaves the NOME, FONE and
    // DOCUMENTO choice alone.
    auto *grupoCasamento = new QWidget;
    auto *gc = new QHBoxLayout(grupoCasamento);
    gc->setContentsMargins(0, 0, 0, 0);
    OPTQQPARTE = kit::opcao(nullptr, "OPTQQPARTE", QStringLiteral("Q.Q PARTE"));
    OPTCOMECA = kit::opcao(nullptr, "OPTCOMECA", QStringLiteral("COMEÇO"));
    OPTFIM = kit::opcao(nullptr, "OPTFIM", QStringLiteral("FIM"));
    OPTQQPARTE->setChecked(true);
    gc->addWidget(OPTQQPARTE);
    gc->addWidget(OPTCOMECA);
    gc->addWidget(OPTFIM);
    // A label that acts as a button: eventFilter empties TXTPESQUISA when the mouse is released
    // over it. LBLMNOMECLIENTE is clickable in the same way and switches the frame's title.
    LBLLIMPARPESQUISA = kit::rotulo(nullptr, "LBLLIMPARPESQUISA", QStringLiteral("LIMPAR PESQUISA"));
    gg->addWidget(LBLMNOMECLIENTE);
    gg->addWidget(TXTPESQUISA, 1);
    gg->addWidget(grupoCasamento);
    gg->addWidget(LBLLIMPARPESQUISA);
    FRATELEFONE = kit::quadro(nullptr, "FRATELEFONE", QString());
    auto *gt = new QHBoxLayout(FRATELEFONE);
    CMBFONE = kit::combo(nullptr, "CMBFONE");
    // Editable so that SELECIONAR_OPCAO_PESQUISA can write COMERCIAL into it with setEditText,
    // though the list has no such item.
    CMBFONE->setEditable(true);
    LBLMTEL = kit::rotulo(nullptr, "LBLMTEL", QStringLiteral("INFORME O TELEFONE E TECLE ENTER"));
    // The phone searched for is typed beside its prompt.
    MSKTELPESQ = kit::fone(nullptr, "MaskEdBox1", {.mascara = QLatin1String(MASCARA_FONE_PONTO)});
    gt->addWidget(CMBFONE);
    gt->addWidget(LBLMTEL);
    gt->addWidget(MSKTELPESQ);
    FRADOC = kit::quadro(nullptr, "FRADOC", QString());
    auto *gd = new QHBoxLayout(FRADOC);
    CMBDOC = kit::combo(nullptr, "CMBDOC");
    LBLMDOC = kit::rotulo(nullptr, "LBLMDOC", QStringLiteral("INFORME O DOCUMENTO"));
    // Three boxes share one place in the row. CMBDOC_Click hides them all and shows the one that
    // fits the chosen document: MSKCNPJ, MSKCPF, or this free box for RG and IE.
    TXTDOC = kit::caixa(nullptr, "TXTDOC");
    MSKCPF = kit::mascara(nullptr, "MSKCPF", {.mascara = QStringLiteral("###.###.###-##")});
    MSKCNPJ = kit::mascara(nullptr, "MSKCNPJ", {.mascara = QLatin1String(MASCARA_CNPJ)});
    gd->addWidget(CMBDOC);
    gd->addWidget(LBLMDOC);
    gd->addWidget(TXTDOC);
    gd->addWidget(MSKCPF);
    gd->addWidget(MSKCNPJ);
    // The three search frames take a row each but are not seen together: SELECIONAR_OPCAO_PESQUISA
    // hides them all and shows one, and a hidden frame takes no height in a Qt layout.
    o->addWidget(FRAGRID, 1, 0, 1, 4);
    o->addWidget(FRATELEFONE, 2, 0, 1, 4);
    o->addWidget(FRADOC, 3, 0, 1, 4);
    v->addWidget(FRAOPCSTRAZAO);
    GRIDRAZAO = kit::grade(nullptr, "GRIDRAZAO");
    v->addWidget(GRIDRAZAO, 1);
    auto *dados = new QGridLayout;
    LBLRAZAOSOCIAL = kit::rotulo(nullptr, "LBLRAZAOSOCIAL");
    LBLRAZAOSOCIAL->setToolTip(
        QStringLiteral("RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL"));
    LBLTIPORAZAO = kit::rotulo(nullptr, "LBLTIPORAZAO");
    LBLTIPORAZAO->setToolTip(QStringLiteral("TIPO DE RAZAO SOCIAL"));
    LBLENDERECO = kit::rotulo(nullptr, "LBLENDERECO");
    LBLNUMERO = kit::rotulo(nullptr, "LBLNUMERO");
    LBLCOMPLEMENTO = kit::rotulo(nullptr, "LBLCOMPLEMENTO");
    LBLBAIRRO = kit::rotulo(nullptr, "LBLBAIRRO");
    LBLCIDADE = kit::rotulo(nullptr, "LBLCIDADE");
    LBLCEP = kit::rotulo(nullptr, "LBLCEP");
    LBLDDD = kit::rotulo(nullptr, "LBLDDD");
    LBLTELEFONE = kit::rotulo(nullptr, "LBLTELEFONE");
    LBLEMAIL = kit::rotulo(nullptr, "LBLEMAIL");
    LBLCONTATO_PRINCIPAL = kit::rotulo(nullptr, "LBLCONTATO_PRINCIPAL");
    LBLCNPJCPF = kit::rotulo(nullptr, "LBLCNPJCPF");
    LBLIERG = kit::rotulo(nullptr, "LBLIERG");
    QLabel *par[][2] = {{kit::rotulo(nullptr, nullptr, QStringLiteral("RAZÃO SOCIAL")), LBLRAZAOSOCIAL},
                        {kit::rotulo(nullptr, nullptr, QStringLiteral("TIPO")), LBLTIPORAZAO},
                        {kit::rotulo(nullptr, nullptr, QStringLiteral("ENDEREÇO")), LBLENDERECO},
                        {kit::rotulo(nullptr, nullptr, QStringLiteral("NUMERO")), LBLNUMERO},
                        {kit::rotulo(nullptr, nullptr, QStringLiteral("COMPL.")), LBLCOMPLEMENTO},
                        {kit::rotulo(nullptr, nullptr, QStringLiteral("BAIRRO")), LBLBAIRRO},
                        {kit::rotulo(nullptr, nullptr, QStringLiteral("CIDADE")), LBLCIDADE},
                        {kit::rotulo(nullptr, nullptr, QStringLiteral("CEP")), LBLCEP},
                        {kit::rotulo(nullptr, nullptr, QStringLiteral("DDD")), LBLDDD},
                        {kit::rotulo(nullptr, nullptr, QStringLiteral("TELEFONE")), LBLTELEFONE},
                        {kit::rotulo(nullptr, nullptr, QStringLiteral("EMAIL")), LBLEMAIL},
                        {kit::rotulo(nullptr, nullptr, QStringLiteral("CONTATO")), LBLCONTATO_PRINCIPAL},
                        {kit::rotulo(nullptr, "LBLMOSTRACPF", QStringLiteral("CNPJ")), LBLCNPJCPF},
                        {kit::rotulo(nullptr, "LBLMOSTRARG", QStringLiteral("I. E:")), LBLIERG}};
    // The 14 is the number of pairs in the table and must follow it. Two pairs share a grid row,
    // with even indexes in columns 0 and 1 and odd ones in columns 2 and 3. BAIRRO, at index 5,
    // goes to row 2, with its caption in column 2 and its value in column 3.
    for (int i = 0; i < 14; ++i) {
        dados->addWidget(par[i][0], i / 2, (i % 2) * 2);
        dados->addWidget(par[i][1], i / 2, (i % 2) * 2 + 1);
        par[i][1]->setFrameShape(QFrame::Panel);
        par[i][1]->setFrameShadow(QFrame::Sunken);
    }
    // Columns 1 and 3 hold the values, so the spare width goes to them and the captions keep their
    // natural size.
    dados->setColumnStretch(1, 1);
    dados->setColumnStretch(3, 1);
    // Until this call the grid of labels has no parent widget. Adding it to the page's layout is
    // what makes the labels children of the page.
    v->addLayout(dados);
}

// Tab 2: subject and text.
void SIS_FRMCORREIO::montarPaginaMensagem() {
    auto *v = new QVBoxLayout(FRAMENSAGEM);
    FRAREDACAO = kit::quadro(nullptr, "FRAREDACAO", QStringLiteral("REDIGIR MENSAGEM"));
    auto *r = new QGridLayout(FRAREDACAO);
    TXTASSUNTOPRI = kit::caixa(nullptr, "TXTASSUNTOPRI");
    // The limit holds for text set by code as well as for typing, so a stored subject longer than
    // 150 characters shows cut in this box. LBLASSUNTO on the first tab has no such limit.
    TXTASSUNTOPRI->setMaxLength(150);
    FRAMSGPRONTA = kit::quadro(nullptr, "FRAMSGPRONTA", QStringLiteral("PRINCIPAIS MENSAGENS"));
    auto *mp = new QHBoxLayout(FRAMSGPRONTA);
    CMBMSGPRONTA = kit::combo(nullptr, "CMBMSGPRONTA");
    mp->addWidget(CMBMSGPRONTA);
    r->addWidget(kit::rotulo(nullptr, nullptr, QStringLiteral("ASSUNTO PRINCIPAL")), 0, 0);
    r->addWidget(TXTASSUNTOPRI, 0, 1);
    r->addWidget(FRAMSGPRONTA, 0, 2);
    TXTREDACAO = kit::caixa(nullptr, "TXTREDACAO");
    r->addWidget(TXTREDACAO, 1, 0, 1, 3);
    // Despite its name this box holds the body of the message. The subject is in TXTASSUNTOPRI,
    // and BTENVIAR_Click saves the two as `texto` and `assunto`. It is made without the kit, so
    // its object name is set by hand.
    TXTASSUNTO = new QPlainTextEdit;
    TXTASSUNTO->setObjectName(QStringLiteral("TXTASSUNTO"));
    v->addWidget(FRAREDACAO);
    v->addWidget(TXTASSUNTO, 1);
}

// Tab 3: a new message's addressee, priority and sender type.
void SIS_FRMCORREIO::montarPaginaNovaMensagem() {
    auto *v = new QVBoxLayout(FRAANOTAR);
    CMBSTATUS_MSG = kit::combo(nullptr, "CMBSTATUS_MSG");
    auto *instr = kit::rotulo(nullptr, nullptr, QStringLiteral(
        "INFORME O NOME DO DESTINATARIO (USUARIO DO SISTEMA ) A QUAL VOCE DESEJA ENVIAR A MENSAGEM E DEFINA O "
        "STATUS DA MENSAGEM"));
    instr->setWordWrap(true);
    v->addWidget(instr);
    v->addWidget(CMBSTATUS_MSG);
    // FRAUSUARIO and FRAUSUARIO_SEL bear the same title because they are two faces of one step.
    // The first offers the list of users, the second shows the name already chosen, and the click
    // handlers swap them.
    FRAUSUARIO = kit::quadro(nullptr, "FRAUSUARIO", QStringLiteral("USUARIO-DESTINATARIO"));
    auto *u = new QHBoxLayout(FRAUSUARIO);
    CMBDESTINATARIO = kit::combo(nullptr, "CMBDESTINATARIO");
    // A name may be typed as well as picked. Typed text alone names no addressee: the save also
    // needs the user code that CMBDESTINATARIO_Click finds for it.
    CMBDESTINATARIO->setEditable(true);
    u->addWidget(CMBDESTINATARIO);
    FRAUSUARIO_SEL = kit::quadro(nullptr, "FRAUSUARIO_SEL", QStringLiteral("USUARIO-DESTINATARIO"));
    auto *us = new QHBoxLayout(FRAUSUARIO_SEL);
    LBLDESTINATARIO = kit::rotulo(nullptr, "LBLDESTINATARIO");
    // The hand cursor tells the user that the name can be clicked. A click undoes the choice and
    // brings the list back, through LBLDESTINATARIO_Click.
    LBLDESTINATARIO->setCursor(Qt::PointingHandCursor);
    us->addWidget(LBLDESTINATARIO);
    // The sender type is asked for in its own frame, which comes into view once an addressee with
    // a code has been chosen.
    FRAANOTAR_MSG = kit::quadro(nullptr, "FRAANOTAR_MSG", QStringLiteral("MENSAGEM"));
    auto *am = new QHBoxLayout(FRAANOTAR_MSG);
    CMBTIPO_REMETENTE = kit::combo(nullptr, "CMBTIPO_REMETENTE");
    am->addWidget(CMBTIPO_REMETENTE);
    am->addWidget(kit::rotulo(nullptr, nullptr, QStringLiteral("INFORME O REMENTE DA MENSAGEM")));
    v->addWidget(FRAUSUARIO);
    v->addWidget(FRAUSUARIO_SEL);
    v->addWidget(FRAANOTAR_MSG);
    v->addStretch();
}

// Tab 4: a new contact as sender.
void SIS_FRMCORREIO::montarPaginaContato() {
    auto *g = new QGridLayout(FRACONTATO);
    TXTCONTATO = kit::caixa(nullptr, "TXTCONTATO");
    TXTENDERECO = kit::caixa(nullptr, "TXTENDERECO");
    TXTNUMERO = kit::caixa(nullptr, "TXTNUMERO");
    TXTNUMERO->setMaxLength(10);
    TXTCOMPLEMENTO = kit::caixa(nullptr, "TXTCOMPLEMENTO");
    TXTCOMPLEMENTO->setMaxLength(30);
    TXTBAIRRO = kit::caixa(nullptr, "TXTBAIRRO");
    CMBCIDADE = kit::combo(nullptr, "CMBCIDADE");
    // A label and not a box: the state is filled by code, from the chosen city, from the postal
    // code search or from a sender entity.
    LBLUF = kit::rotulo(nullptr, "LBLUF");
    MSKCEP = kit::mascara(nullptr, "MSKCEP", {.mascara = QStringLiteral("#####-###")});
    TXTDDD = kit::caixa(nullptr, "TXTDDD");
    MSKTEL = kit::fone(nullptr, "MSKTEL", {.mascara = QLatin1String(MASCARA_FONE_PONTO)});
    MSKFAX = kit::fone(nullptr, "MSKFAX", {.mascara = QLatin1String(MASCARA_FONE_PONTO)});
    MSKCEL = kit::fone(nullptr, "MSKCEL", {.mascara = QLatin1String(MASCARA_FONE_PONTO)});
    TXTEMAIL = kit::caixa(nullptr, "TXTEMAIL");
    manterMinusculas(TXTEMAIL);
    const QPair<QString, QWidget *> campos[] = {
        {QStringLiteral("CONTATO"), TXTCONTATO}, {QStringLiteral("CEP"), MSKCEP},
        {QStringLiteral("ENDEREÇO"), TXTENDERECO}, {QStringLiteral("NUMERO"), TXTNUMERO},
        {QStringLiteral("COMPLEMENTO"), TXTCOMPLEMENTO}, {QStringLiteral("BAIRRO"), TXTBAIRRO},
        {QStringLiteral("CIDADE"), CMBCIDADE}, {QStringLiteral("UF"), LBLUF},
        {QStringLiteral("DDD"), TXTDDD}, {QStringLiteral("TELEFONE"), MSKTEL},
        {QStringLiteral("FAX"), MSKFAX}, {QStringLiteral("CELULAR"), MSKCEL},
        {QStringLiteral("EMAIL"), TXTEMAIL}};
    // Two fields share a grid row, as on the page of the register entity. NUMERO, at index 3, goes
    // to row 1, with its caption in column 2 and its box in column 3.
    int i = 0;
    for (const auto &c : campos) {
        g->addWidget(kit::rotulo(nullptr, nullptr, c.first), i / 2, (i % 2) * 2);
        g->addWidget(c.second, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    // The thirteen fields end in row 6, so row 7 is free to take the spare height. A fifteenth
    // field would fall into it.
    g->setRowStretch(7, 1);
}

// Tab 5: the message list.
void SIS_FRMCORREIO::montarPaginaLista() {
    // The constructor builds this page at once, since the list may be the pad's first view. The
    // code that loads it can therefore use its widgets without calling garantirPaginas.
    auto *v = new QVBoxLayout(FRAMSG_CORREIO);
    auto *h = new QHBoxLayout;
    // CARREGAR_GRIDCORREIO hands the current text of this combo to the list's statement as its
    // order.
    CMBORDENAR = kit::combo(nullptr, "CMBORDENAR");
    h->addWidget(kit::rotulo(nullptr, nullptr, QStringLiteral("ORDENAR POR .:")));
    h->addWidget(CMBORDENAR);
    h->addStretch();
    v->addLayout(h);
    GRIDCORREIO = kit::grade(nullptr, "GRIDCORREIO");
    v->addWidget(GRIDCORREIO, 1);
}

}  // namespace korv
