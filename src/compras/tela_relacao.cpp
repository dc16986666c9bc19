// The purchasing relation screen, one implementation for every profile.
#include "compras/tela_relacao.h"

#include "compras/tela_relacao_dados.h"
#include "core/banco.h"
#include "core/catalogo.h"
#include "core/combos.h"
#include "core/globais.h"
#include "core/texto.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/tabstrip.h"
#include "ui/kit.h"
#include "ui/painel_pesquisa.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace korv {

namespace {

const char *const TITULO_AVISO = "ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO";
const char *const AJUDA_INICIAR = "SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA";
const char *const AJUDA_INCLUIR =
    "INFORME OS DADOS E TECLE SALVAR PARA CADASTRAR O ITEM ,OU TECLE CANCELAR PARA CANCELAR A OPERAÇÃO";
const char *const SEM_ARQUIVO = "NÃO FOI LOCALIZADO NENHUM ARQUIVO";
const char *const SEM_MARCAS =
    "POR FAVOR CADASTRE MARCAS RELACIONADAS A ESTE FABRICANTE EM CADASTRO DE FABRICANTES MARCA";

// The narrow literals above hold UTF-8 bytes, so their accented letters reach the screen intact
// only when they pass through this conversion.
QString u(const char *t) { return QString::fromUtf8(t); }

// A code box: bordered, white, blue text.
const kit::OpRotulo CAIXA_CODIGO{.moldura = QFrame::Box,
                                 .minLargura = 90,
                                 .fundo = true,
                                 .estilo = QStringLiteral("QLabel { background: white; color: blue; }")};

// Builds the select list in the grid's own column order, so two columns with expressions A and B
// give "A, B". The order matters beyond looks: the click handlers take the relation's key from
// column 0, so a relation grid must list its key expression first.
QString expressoes(const QVector<ColunaGrade> &colunas) {
    QStringList e;
    for (const ColunaGrade &c : colunas) e << c.expressao;
    return e.join(QStringLiteral(", "));
}

}  // namespace

// The builders run before the layout because it places the frames and the grid they create, and
// ligarSinais comes after them because it connects to those widgets. The start mode is entered
// last, when its mode changes can show and hide finished controls.
TelaRelacao::TelaRelacao(const PerfilRelacao &perfil) : m_p(perfil) {
    setObjectName(m_p.classe);
    setWindowTitle(m_p.legenda);
    // Qt deletes the screen when it closes, so it must be created with new, and a pointer to it
    // must not be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    LBLCFS = QString::number(m_p.cfs);

    QHBoxLayout *barra = montarBarra();
    auto *linha = kit::moldura(this, nullptr, {.forma = QFrame::HLine});
    montarQuadroOpcao();
    montarQuadroRelacao();
    // Created before the layout branch: the flat layout puts the grid on the window, while
    // montarAbas moves it into the result page.
    GRIDDADOS = kit::grade(this, "GRIDDADOS");

    auto *raiz = new QVBoxLayout(this);
    raiz->addLayout(barra);
    raiz->addWidget(linha);
    raiz->addWidget(FRAOPCAO);
    if (m_p.abaDados.isEmpty()) {
        // The older screen: the relation frame and the list lie on the window.
        raiz->addWidget(FRACADSTRO);
        raiz->addWidget(GRIDDADOS, 1);
    } else {
        montarAbas(raiz);
    }
    resize(1000, 640);
    // The lists are connected through activated, which Qt emits for a user's choice and not for
    // setCurrentIndex, so the fills done during the load do not run the click handlers.
    ligarSinais();

    // Load: the display name, then the start mode.
    rotina("Form_Load", [this] {
        // The identity has to be known before INICIAR_TELA, since filling the operations list in
        // the start mode reads the procedure number from LBLPRC.
        if (m_p.impressao) identificarNaCarga();
        TELA_ATUAL = m_p.nomeTela;
        LBLFORMULARIO = m_p.nomeTela;
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

QHBoxLayout *TelaRelacao::montarBarra() {
    BtExcluir = kit::botao(this, "BtExcluir", QStringLiteral("&Excluir"), {.dica = m_p.dicaExcluir});
    BTCANCELAR = kit::botao(this, "BTCANCELAR", QStringLiteral("&Cancelar"), {.dica = u("CANCELA A OPERAÇÃO EM ANDAMENTO")});
    BtSalvar = kit::botao(this, "BtSalvar", QStringLiteral("&Salvar"),
                          {.dica = u("PERMITE SALVAR AS INFORMAÇOES DA TELA NO BANCO DE DADOS")});
    // The print button exists only in a profile with impressao; elsewhere the pointer stays null,
    // which is why later uses test it first.
    if (m_p.impressao) BtImp = kit::botao(this, "BtImp", QStringLiteral("Im&primir"));
    BTAJUDA = kit::botao(this, "BTAJUDA", QStringLiteral("AJUDA"),
                         {.dica = QStringLiteral("ACESSA O FORMULARIO DE AJUDA DO SISTEMA KORVANDE")});
    BTSAIR = kit::botao(this, "BTSAIR", QStringLiteral("&Sair"), {.dica = QStringLiteral("PERMITI SAIR DO FORMULARIO")});
    auto *barra = new QHBoxLayout;
    for (QPushButton *b : {BtExcluir, BTCANCELAR, BtSalvar}) barra->addWidget(b);
    if (BtImp) barra->addWidget(BtImp);
    // These two buttons trade the names they were built with for the profile's own, so a lookup by
    // object name has to use nomeAjuda and nomeSair.
    BTAJUDA->setObjectName(m_p.nomeAjuda);
    BTSAIR->setObjectName(m_p.nomeSair);
    barra->addWidget(BTAJUDA);
    barra->addWidget(BTSAIR);
    barra->addStretch();
    return barra;
}

// Operation frame: procedure, operations and search kind on the left;
// the help line or the search frame on the right.
void TelaRelacao::montarQuadroOpcao() {
    FRAOPCAO = kit::quadro(this, "FRAOPCAO", QStringLiteral("SELECIONE"));
    LBLSELECAOVISIVEL = kit::rotulo(FRAOPCAO, "LBLSELECAO");
    // The operations list already exists here; it is moved into the frame so that the grid layout
    // below can manage it beside the other controls.
    CMBSEL->setParent(FRAOPCAO);
    CMBOPCAO = kit::combo(FRAOPCAO, "CMBOPCAO", {.editavel = true, .guardarDigitado = true});
    LBLAJUDA = kit::rotulo(FRAOPCAO, "LBLAJUDA", {}, {.quebrar = true});
    QFont fa = LBLAJUDA->font();
    fa.setBold(true);
    LBLAJUDA->setFont(fa);
    FRAGRID = new PainelPesquisa(QStringLiteral("RAZÃO SOCIAL"), true, FRAOPCAO);
    FRAGRID->setPesquisarAoMudarOpcao(false);
    // The caption names the searched field; a click on it changes nothing.
    LBLMNOMECLIENTE = FRAGRID->LBLMOSTRAR;
    LBLMNOMECLIENTE->setObjectName(QStringLiteral("LBLMNOMECLIENTE"));
    LBLMNOMECLIENTE->setCursor(Qt::ArrowCursor);
    // With a null slot, this drops every connection from the caption's click to the search panel.
    // Connections from the same signal to other receivers would remain.
    QObject::disconnect(FRAGRID->LBLMOSTRAR, &RotuloClicavel::clicado, FRAGRID, nullptr);
    FRAGRID->CMBORDENAR->hide();
    if (!m_p.limparPesquisa) FRAGRID->LBLLIMPARPESQUISA->hide();
    // The caption of the hidden sort box has no member to reach it by, so it is found by its
    // displayed text. The match is exact: the text here must change together with the panel's.
    for (QLabel *l : FRAGRID->findChildren<QLabel *>())
        if (l->text() == QLatin1String("ORDENAR POR:")) l->hide();
    auto *lo = new QGridLayout(FRAOPCAO);
    lo->addWidget(LBLSELECAOVISIVEL, 0, 0);
    lo->addWidget(CMBSEL, 1, 0);
    lo->addWidget(CMBOPCAO, 2, 0);
    // The help line and the search frame occupy the same cells, column 1 over four rows.
    // MOSTRAR_OBJETOS must therefore show one and hide the other, or they would be drawn over each
    // other.
    lo->addWidget(LBLAJUDA, 0, 1, 4, 1);
    lo->addWidget(FRAGRID, 0, 1, 4, 1);
    LBLAJUDA->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lo->setColumnStretch(1, 1);
    lo->setRowStretch(3, 1);
    for (QComboBox *c : {CMBSEL, CMBOPCAO}) c->setMinimumWidth(330);
    // The help line keeps the search frame's height, and the search-kind
    // box its line while hidden: the frame does not grow nor move the
    // controls below it when a search mode shows them.
    LBLAJUDA->setMinimumHeight(FRAGRID->sizeHint().height());
    kit::manterLugar(CMBOPCAO);
}

// The relation frame: each list with its caption above and its code box beside.
void TelaRelacao::montarQuadroRelacao() {
    FRACADSTRO = kit::quadro(this, m_p.quadro, m_p.legendaQuadro);
    auto *lr = new QGridLayout(FRACADSTRO);
    // The index of a member is also the index of its list, its code box and its entry in
    // m_escolhido. These sequences must keep the same order and length, because the rest of the
    // class passes this one number around.
    for (int i = 0; i < m_p.membros.size(); ++i) {
        const MembroRelacao &m = m_p.membros[i];
        auto *titulo = kit::rotulo(FRACADSTRO, nullptr, m.titulo);
        auto *cb = kit::combo(FRACADSTRO, m.combo, {.editavel = true, .minLargura = 420});
        if (m_p.listasEmNegrito) {
            QFont f = cb->font();
            f.setPointSize(12);
            f.setBold(true);
            cb->setFont(f);
        }
        QLabel *cod = kit::rotulo(FRACADSTRO, m.rotuloCodigo, {}, CAIXA_CODIGO);
        if (m_p.codigosOcultos) cod->hide();
        // Each member takes two grid rows: member 0 has its caption in row 0 and its list in row
        // 1, member 1 uses rows 2 and 3. The row after the last member, 2 * size, takes the spare
        // height.
        lr->addWidget(titulo, 2 * i, 0);
        lr->addWidget(cb, 2 * i + 1, 0);
        lr->addWidget(cod, 2 * i + 1, 1);
        listas << cb;
        codigos << cod;
        // The index is captured by value, as the loop variable is gone by the time the user picks
        // something.
        connect(cb, &QComboBox::activated, this, [this, i](int) { listaClick(i); });
    }
    lr->setColumnStretch(2, 1);
    lr->setRowStretch(2 * m_p.membros.size(), 1);
    // One remembered name per member, empty at first. It records which text the code box belongs
    // to, so that CONSISTE can notice a name changed after the pick.
    m_escolhido.resize(m_p.membros.size());
}

// The newer screen: the relation frame, the cross lists and the result on pages.
void TelaRelacao::montarAbas(QVBoxLayout *raiz) {
    TABGERAL = new TabStrip(this);
    TABGERAL->setObjectName(QStringLiteral("TABGERAL"));
    // The page's layout takes over the relation frame that was first created on the window. The
    // stretch below it keeps the frame at the top of the page.
    QWidget *aba = kit::pagina(TABGERAL, nullptr, m_p.abaDados);
    auto *la = new QVBoxLayout(aba);
    la->addWidget(FRACADSTRO);
    la->addStretch();
    if (m_p.listaPartes)
        for (int k = 0; k < m_p.pesquisas.size(); ++k) montarPaginaCruzada(k);
    auto *resultado = new QGroupBox;
    resultado->setObjectName(QStringLiteral("FRARESULTADO"));
    auto *lres = new QVBoxLayout(resultado);
    lres->addWidget(GRIDDADOS);
    // The result page must be added last, because the opening choice below selects it as the last
    // tab: with four tabs, index 3.
    TABGERAL->addTab(resultado, QStringLiteral("Resultado"));
    // Where the screen opens on the result; from then on only the user
    // switches tabs.
    if (m_p.abreNoResultado) TABGERAL->setTab(TABGERAL->Tabs() - 1);
    raiz->addWidget(TABGERAL, 1);
}

// Builds the page for search kind k. It must be called once for each kind in ascending order,
// since the page is appended to cruzadas and later found there by the same k.
void TelaRelacao::montarPaginaCruzada(int k) {
    const ListaCruzada &lc = m_p.pesquisas[k].cruzada;
    auto *pagina = new QWidget;
    auto *lp = new QVBoxLayout(pagina);
    Cruzada c;
    c.quadro = kit::quadro(pagina, lc.quadro, lc.legenda);
    auto *lq = new QGridLayout(c.quadro);
    auto *titulo = kit::rotulo(c.quadro, nullptr, lc.titulo);
    QFont ft = titulo->font();
    ft.setBold(true);
    // Without a label name in the profile, the name is made from the grid's, so a grid called G
    // gives G_CODIGO. The label is still needed when hidden, because carregarCruzada reads the
    // party's code from it.
    titulo->setFont(ft);
    c.codigo = kit::rotulo(c.quadro, lc.rotuloCodigo.isEmpty() ? lc.grade + QStringLiteral("_CODIGO") : lc.rotuloCodigo, {},
                           CAIXA_CODIGO);
    // A frame without a code label of its own keeps the code out of sight:
    // the party's code is shown in the relation frame's box.
    if (lc.rotuloCodigo.isEmpty()) c.codigo->hide();
    c.nome = kit::rotulo(c.quadro, lc.rotuloNome, {}, {.fonte = ft});
    c.grade = kit::grade(c.quadro, lc.grade);
    lq->addWidget(titulo, 0, 0, 1, 2);
    lq->addWidget(c.codigo, 1, 0);
    lq->addWidget(c.nome, 1, 1);
    lq->addWidget(c.grade, 2, 0, 1, 2);
    lq->setColumnStretch(1, 1);
    lq->setRowStretch(2, 1);
    lp->addWidget(c.quadro);
    TABGERAL->addTab(pagina, lc.aba);
    // The stored entry is a small copy of pointers. The widgets themselves belong to their Qt
    // parents, so nothing has to be freed through cruzadas.
    cruzadas << c;
    connect(c.grade, &FlexGrid::Click, this, [this, k] { cruzadaClick(k); });
}

void TelaRelacao::ligarSinais() {
    connect(GRIDDADOS, &FlexGrid::Click, this, [this] { GRIDDADOS_Click(); });
    connect(CMBOPCAO, &QComboBox::activated, this, [this](int) { CMBOPCAO_Click(); });
    // A search refills the list and then puts the relation frame away, so that a relation shown
    // earlier does not stay beside the new results.
    connect(FRAGRID, &PainelPesquisa::pesquisar, this, [this] {
        rotina("TXTPESQUISA_KeyPress", [this] {
            CARREGAR_GRIDDADOS();
            FRACADSTRO->hide();
        });
    });
    connect(BtSalvar, &QPushButton::clicked, this, [this] { BtSalvar_Click(); });
    connect(BtExcluir, &QPushButton::clicked, this, [this] { BtExcluir_Click(); });
    connect(BTCANCELAR, &QPushButton::clicked, this, [this] { BTCANCELAR_Click(); });
    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });
    if (BtImp) connect(BtImp, &QPushButton::clicked, this, [this] { BtImp_Click(); });
    // The help button opens the help hub under this screen's own error code.
    BTAJUDA->setProperty("semAjuda", true);
    if (m_p.ajuda)
        connect(BTAJUDA, &QPushButton::clicked, this, [this] { rotina("BTAJUDA_Click", [this] { abrirAjuda(); }); });
}

// The name is compared with the object name given by the profile, case included. The result is
// null when no list carries it, so the caller has to test it; codigo() works the same way for the
// code boxes.
QComboBox *TelaRelacao::lista(const QString &nome) const {
    for (QComboBox *c : listas)
        if (c->objectName() == nome) return c;
    return nullptr;
}

QLabel *TelaRelacao::codigo(const QString &nome) const {
    for (QLabel *c : codigos)
        if (c->objectName() == nome) return c;
    return nullptr;
}

// ---- Start and identity ------------------------------------------------------------

// The older screen read its identity once, at its load.
void TelaRelacao::identificar() {
    if (!m_p.impressao) TelaCiclo::identificar();
}

void TelaRelacao::aposIdentificar() {
    LBLSELECAOVISIVEL->setText(LBLSELECAO);
    // Index -1 leaves the list without a chosen operation, so the user has to pick one even if
    // there is a single entry.
    CMBSEL->setCurrentIndex(-1);
}

// The older screen reads its identity once, at its load, from the process
// catalogue as its twin does (the catalogue may be a database of its own).
void TelaRelacao::identificarNaCarga() {
    LBLCFS = QString::number(m_p.cfs);
    const IdentidadeFormulario id = BUSCAR_IDENTIDADE_FORMULARIO(m_p.cfs);
    LBLSELECAO = id.nomeProcedimento;
    LBLPRC = QString::number(id.prc);
    LBLSELECAOVISIVEL->setText(LBLSELECAO);
}

void TelaRelacao::LIMPAR_CAMPOS() {
    rotina("LIMPAR_CAMPOS", [this] {
        FRAGRID->TXTPESQUISA->clear();
        for (int i = 0; i < listas.size(); ++i) {
            // A kept member keeps its text, code and remembered name together. For the others all
            // three are cleared together, since a remembered name left behind could later vouch
            // for a code that is no longer there.
            if (m_p.membros[i].mantidoAoLimpar) continue;
            listas[i]->setEditText(QString());
            codigos[i]->clear();
            m_escolhido[i].clear();
        }
    });
}

// The order of the tests decides the mode. Inclusion is tested first; with a single search mode,
// whatever else was picked becomes INFORMAR. The tests on pse != 0 keep an operation number left
// at 0 in the profile from matching an unset choice. When nothing matches, the current mode stays
// and the screen is started again in it.
void TelaRelacao::aoEscolherOperacao(qint32 pse) {
    if (pse != 0 && pse == m_p.pseIncluir) LBLPROCESSO = QStringLiteral("INCLUIR");
    else if (m_p.umModoPesquisa) LBLPROCESSO = QStringLiteral("INFORMAR");
    else if (pse != 0 && pse == m_p.pseConsultar) LBLPROCESSO = QStringLiteral("CONSULTAR");
    else if (pse != 0 && pse == m_p.pseReparar) LBLPROCESSO = QStringLiteral("REPARAR");
    INICIAR_TELA();
}

// The three search modes share one layout and one way of loading; they differ in the help text and
// in what a relation opened from them allows.
bool TelaRelacao::modoPesquisa() const {
    return LBLPROCESSO == QLatin1String("INFORMAR") || LBLPROCESSO == QLatin1String("CONSULTAR") ||
           LBLPROCESSO == QLatin1String("REPARAR");
}

// What is filled depends on the mode: the party lists for inclusion and for a selected relation,
// the search kinds for a search mode, the operations for the start. A mode or profile outside
// these branches leaves the lists untouched.
void TelaRelacao::CARREGAR_COMBO() {
    if (LBLPROCESSO == QLatin1String("INCLUIR") || LBLPROCESSO == QLatin1String("SEL")) {
        for (int i = 0; i < m_p.membros.size(); ++i) {
            const MembroRelacao &m = m_p.membros[i];
            // A chained list is filled by the pick of its parent alone: the
            // fill leaves it, its text and its code as they stand.
            if (m.filtradoPor >= 0) continue;
            // The namespace is spelled out because this method hides the free function of the same
            // name; without it the call would not compile.
            korv::CARREGAR_COMBO(listas[i], m.tabela, m.colunaNome, m.colunaCodigo);
            // Refilled, a list shows no name until one is picked.
            listas[i]->setCurrentIndex(-1);
        }
    } else if (modoPesquisa()) {
        CMBOPCAO->clear();
        for (const TipoPesquisa &t : m_p.pesquisas) CMBOPCAO->addItem(t.texto);
        // Setting the index by code does not emit activated, so the columns and the caption of the
        // initial kind are set by the direct call to CMBOPCAO_Click in MOSTRAR_OBJETOS.
        CMBOPCAO->setCurrentIndex(m_p.pesquisaInicial);
    } else if (LBLPROCESSO == QLatin1String("INICIAR") && m_p.operacoesDeNovoNoInicio && !LBLPRC.isEmpty()) {
        // This branch comes before the one for impressao, so it wins when a profile has both flags
        // and LBLPRC is filled.
        CARREGAR_COMBO_DOC(CMBSEL, QStringLiteral("korvande_doc_pse_processo"), QStringLiteral("SEL"),
                           QStringLiteral("PRC"), LBLPRC, QStringLiteral("PSE"));
        CMBSEL->setCurrentIndex(-1);
    } else if (LBLPROCESSO == QLatin1String("INICIAR") && m_p.impressao) {
        // The operations, without a message when the procedure has none.
        CMBSEL->clear();
        CMBSEL->addItems(listarOperacoesDoProcedimento(banco(QStringLiteral("KORVANDE_DOC")), numeroOuNulo(LBLPRC)));
        FECHAR_CONEXAO();
        CMBSEL->setCurrentIndex(-1);
    }
}

// ---- Layout by mode ------------------------------------------------------------------

void TelaRelacao::MOSTRAR_BOTOES() {
    // Starts from all buttons hidden and adds back those of the mode. Save and print are not shown
    // here: save appears once the list named by membroSalvar is picked, print once a search has
    // brought at least one row.
    rotina("MOSTRAR_BOTOES", [this] {
        for (QPushButton *b : {BtSalvar, BtExcluir, BTCANCELAR, BTSAIR}) b->hide();
        if (BtImp) BtImp->hide();
        BTSAIR->show();
        if (LBLPROCESSO != QLatin1String("INICIAR")) BTCANCELAR->show();
        // Deleting is offered only for a relation opened under the repair operation. The mode
        // alone cannot tell, since a relation opened for consultation is also in SEL, so the
        // operation number in LBLPSE is compared as text.
        if (LBLPROCESSO == QLatin1String("SEL") && LBLPSE == QString::number(m_p.pseReparar)) BtExcluir->show();
    });
}

// Everything is hidden first and each mode then shows its own set, so a change of mode does not
// depend on what the former one left visible. A new widget that varies by mode has to join the
// hidden list as well.
void TelaRelacao::MOSTRAR_OBJETOS() {
    MOSTRAR_BOTOES();
    for (QWidget *w : {static_cast<QWidget *>(FRAOPCAO), static_cast<QWidget *>(CMBOPCAO),
                       static_cast<QWidget *>(LBLAJUDA), static_cast<QWidget *>(FRAGRID),
                       static_cast<QWidget *>(FRACADSTRO), static_cast<QWidget *>(GRIDDADOS)})
        w->hide();
    for (const Cruzada &c : cruzadas) c.quadro->hide();
    FRAOPCAO->show();
    if (LBLPROCESSO == QLatin1String("INICIAR")) {
        LBLAJUDA->setText(u(AJUDA_INICIAR));
        LBLAJUDA->show();
        AJUSTAR_GRIDDADOS();
        GRIDDADOS->show();
    } else if (LBLPROCESSO == QLatin1String("INCLUIR")) {
        LBLAJUDA->setText(u(AJUDA_INCLUIR));
        LBLAJUDA->show();
        // Undoes the disabling done in SEL; without it, an inclusion that follows a viewed
        // relation would open with a dead frame.
        FRACADSTRO->setEnabled(true);
        FRACADSTRO->show();
    } else if (modoPesquisa()) {
        // The search frame takes the help line's place.
        if (LBLPROCESSO == QLatin1String("CONSULTAR") && !m_p.ajudaConsultar.isEmpty())
            LBLAJUDA->setText(m_p.ajudaConsultar);
        // The label is hidden in a search mode, yet its text is set here because SEL shows the
        // same label again and, unless it has a repair text of its own, keeps these words.
        if (LBLPROCESSO == QLatin1String("REPARAR") && !m_p.ajudaReparar.isEmpty()) LBLAJUDA->setText(m_p.ajudaReparar);
        CMBOPCAO->show();
        FRAGRID->show();
        GRIDDADOS->show();
        // Called directly to bring columns, caption and search text into line with the kind now
        // selected.
        CMBOPCAO_Click();
    } else if (LBLPROCESSO == QLatin1String("SEL")) {
        if (LBLPSE == QString::number(m_p.pseReparar) && !m_p.ajudaSelReparar.isEmpty())
            LBLAJUDA->setText(m_p.ajudaSelReparar);
        LBLAJUDA->show();
        // A selected relation is shown for reading: the disabled frame keeps its lists from being
        // changed or picked.
        FRACADSTRO->setEnabled(false);
        FRACADSTRO->show();
    }
}

// ---- Search ---------------------------------------------------------------------------

int TelaRelacao::indiceTipoPesquisa() const {
    // The kind is found by its text and not by the box's index, because the box is editable and
    // may hold typed words. The comparison is exact, the first match wins, and a text that fits no
    // kind, an empty one included, gives -1.
    for (int i = 0; i < m_p.pesquisas.size(); ++i)
        if (m_p.pesquisas[i].texto == CMBOPCAO->currentText()) return i;
    return -1;
}

// The pointer leads into the profile's own list, so it holds only while that list is unchanged. It
// is null for a text that names no kind.
const TipoPesquisa *TelaRelacao::tipoPesquisa() const {
    const int i = indiceTipoPesquisa();
    return i < 0 ? nullptr : &m_p.pesquisas[i];
}

void TelaRelacao::AJUSTAR_GRIDDADOS() {
    rotina("AJUSTAR_GRIDDADOS", [this] {
        if (!m_p.listaPartes) {
            GRIDDADOS->definirColunas(m_p.colunasResultado);
            return;
        }
        // The parties' list of the search kind; any other kind: the last kind's.
        const TipoPesquisa *t = tipoPesquisa();
        // The fallback needs at least one search kind in a profile with listaPartes. It is used at
        // the start, when the search-kind box is still empty and indiceTipoPesquisa gives -1.
        GRIDDADOS->definirColunas((t ? *t : m_p.pesquisas.last()).cruzada.colunasPartes);
    });
}

void TelaRelacao::CMBOPCAO_Click() {
    rotina("CMBOPCAO_Click", [this] {
        AJUSTAR_GRIDDADOS();
        GRIDDADOS->show();
        FRAGRID->TXTPESQUISA->clear();
        FRAGRID->show();
        LBLMNOMECLIENTE->setText(CMBOPCAO->currentText());
    });
}

// Takes one of two paths: with listaPartes the list holds parties, and a relation is reached
// through a cross list; otherwise it holds the relations themselves. GRIDDADOS_Click makes the
// same distinction and must agree with it.
void TelaRelacao::CARREGAR_GRIDDADOS() {
    rotina("CARREGAR_GRIDDADOS", [this] {
        const TipoPesquisa *t = tipoPesquisa();
        if (m_p.listaPartes) {
            // A search kind of neither side has no list.
            if (!t) return;
            carregarPartes(*t);
            return;
        }
        AJUSTAR_GRIDDADOS();
        // Any other search kind lists every live relation.
        QSqlQuery q = consultarRelacoes(banco(QStringLiteral("KORVANDE")), expressoes(m_p.colunasResultado), m_p.visao,
                                        t ? t->exprNome : QString(), t ? padraoPesquisa() : QString());
        GRIDDADOS->carregar(q);
        // The query is finished before the connection is closed, so that no active statement still
        // holds on to it.
        q.finish();
        FECHAR_CONEXAO();
        // Row 0 is the heading, so more than one row means there is data. With three relations
        // Rows() is 4 and row 3, the last relation, becomes current.
        if (GRIDDADOS->Rows() > 1) {
            GRIDDADOS->setRow(GRIDDADOS->Rows() - 1);
            if (BtImp) BtImp->show();
        }
        GRIDDADOS->show();
    });
}

// With pesquisaSempreContem the text may stand anywhere in the name: SILVA becomes %SILVA%, and an
// empty box becomes %%, which puts no limit on the text. Otherwise the panel's own pattern is
// used.
QString TelaRelacao::padraoPesquisa() const {
    if (m_p.pesquisaSempreContem) return QStringLiteral("%") + FRAGRID->TXTPESQUISA->text() + QStringLiteral("%");
    return FRAGRID->padrao();
}

void TelaRelacao::carregarPartes(const TipoPesquisa &t) {
    AJUSTAR_GRIDDADOS();
    QSqlQuery q = consultarPartes(banco(QStringLiteral("KORVANDE")), t.cruzada.sqlPartes, FRAGRID->padrao());
    GRIDDADOS->carregar(q);
    q.finish();
    FECHAR_CONEXAO();
    // A party click hides this list behind its cross list; a new search that finds parties
    // reverses that, showing the list and putting the cross frames away.
    if (GRIDDADOS->Rows() > 1) {
        GRIDDADOS->setRow(GRIDDADOS->Rows() - 1);
        GRIDDADOS->show();
        for (const Cruzada &cz : cruzadas) cz.quadro->hide();
    }
}

void TelaRelacao::GRIDDADOS_Click() {
    rotina("GRIDDADOS_Click", [this] {
        const int r = GRIDDADOS->Row();
        // A click on the heading or outside the rows has no record behind it and is ignored.
        if (r <= 0 || r >= GRIDDADOS->Rows()) return;
        if (!m_p.listaPartes) {
            // The key must be stored before the mode changes, since MOSTRAR_DADOS reads the
            // relation to show from LBLCHAVE.
            LBLCHAVE = GRIDDADOS->TextMatrix(r, 0);
            LBLPROCESSO = QStringLiteral("SEL");
            INICIAR_TELA();
            return;
        }
        const int k = indiceTipoPesquisa();
        if (k < 0) return;
        const ListaCruzada &lc = m_p.pesquisas[k].cruzada;
        // The parties' query must return the code in column 0 and the name in column 1. Both
        // labels are filled before carregarCruzada runs, because that method takes the code from
        // the label and not from this row.
        const QString cod = GRIDDADOS->TextMatrix(r, 0);
        cruzadas[k].codigo->setText(cod);
        cruzadas[k].nome->setText(GRIDDADOS->TextMatrix(r, 1));
        // The party's code goes where the cross list reads it.
        if (lc.rotuloCodigo.isEmpty()) codigos[lc.membro]->setText(cod);
        // A party without relations is told so over the search list, before
        // its (empty) cross list comes forward.
        carregarCruzada(k);
        if (cruzadas[k].grade->Rows() <= 1) MsgBox(lc.semRelacao + cruzadas[k].nome->text());
        cruzadas[k].quadro->show();
        GRIDDADOS->hide();
    });
}

void TelaRelacao::carregarCruzada(int k) {
    const ListaCruzada &lc = m_p.pesquisas[k].cruzada;
    FlexGrid *g = cruzadas[k].grade;
    // The temporary bytes behind constData live until the end of the whole call, so the routine
    // name stays valid while the body runs. The body captures by reference and likewise relies on
    // running before rotina returns.
    rotina(("AJUSTAR_" + lc.grade).toUtf8().constData(), [&] { g->definirColunas(lc.colunas); });
    rotina(("CARREGAR_" + lc.grade).toUtf8().constData(), [&] {
        const QVariant cod = numeroOuNulo(cruzadas[k].codigo->text());
        // Without a numeric code there is no party to filter by, so the query is skipped.
        if (cod.isNull()) return;
        // The same view serves each side of the relation; the side is chosen by the relation
        // column of the member that the cross list names.
        QSqlQuery q = consultarCruzada(banco(QStringLiteral("KORVANDE")), expressoes(lc.colunas), m_p.visao,
                                       m_p.membros[lc.membro].colunaRelacao, cod);
        g->carregar(q);
        q.finish();
        FECHAR_CONEXAO();
        if (g->Rows() > 1) g->setRow(g->Rows() - 1);
        g->show();
    });
}

// The second step of a search by party: the row picked here is a relation, so its key in column 0
// opens it in the same way as a direct search does.
void TelaRelacao::cruzadaClick(int k) {
    const ListaCruzada &lc = m_p.pesquisas[k].cruzada;
    rotina((lc.grade + QStringLiteral("_Click")).toUtf8().constData(), [&] {
        FlexGrid *g = cruzadas[k].grade;
        const int r = g->Row();
        if (r <= 0 || r >= g->Rows()) return;
        LBLCHAVE = g->TextMatrix(r, 0);
        LBLPROCESSO = QStringLiteral("SEL");
        INICIAR_TELA();
    });
}

// ---- The relation on display ------------------------------------------------------------

void TelaRelacao::MOSTRAR_DADOS() {
    rotina("MOSTRAR_DADOS", [this] {
        // No key means that no relation was chosen, which is not an error, so nothing is read and
        // no message appears.
        if (LBLCHAVE.isEmpty()) return;
        const QVariant chave = numeroOuNulo(LBLCHAVE);
        QStringList e;
        // Code and name are requested in pairs, so member i is read back at 2 * i and 2 * i + 1:
        // member 0 at 0 and 1, member 1 at 2 and 3. Changing the order here means changing both
        // reads below.
        for (const MembroRelacao &m : m_p.membros) e << m.exprCodigo << m.exprNome;
        const auto lido = lerRelacao(banco(QStringLiteral("KORVANDE")), e, m_p.visao, m_p.colunaChave, chave);
        FECHAR_CONEXAO();
        if (!lido) {
            MsgBox(u(SEM_ARQUIVO), Botoes::Ok, Icone::Informacao);
            return;
        }
        for (int i = 0; i < m_p.membros.size(); ++i) {
            codigos[i]->setText(lido->at(2 * i));
            const QString nome = lido->at(2 * i + 1);
            // Only the text is set, with no item chosen, so the stored name appears even if the
            // list does not contain it.
            listas[i]->setEditText(nome);
            m_escolhido[i] = nome;
        }
    });
}

// ---- Picking the parties ----------------------------------------------------------------

void TelaRelacao::listaClick(int i) {
    const MembroRelacao &m = m_p.membros[i];
    rotina((m.combo + QStringLiteral("_Click")).toUtf8().constData(), [&] {
        // An emptied list has no name to resolve, so its code box and the lists that depend on it
        // stay as they are.
        if (listas[i]->currentText().isEmpty()) return;
        resolverCodigo(i);
        // The parent's code is resolved first because each dependent list is filtered by the text
        // of that code box. One parent may have several dependent lists, hence the full pass.
        for (int j = 0; j < m_p.membros.size(); ++j)
            if (m_p.membros[j].filtradoPor == i && !codigos[i]->text().isEmpty()) encherMarcas(j);
        if (i == m_p.membroSalvar) BtSalvar->show();
    });
}

// The code of the name in list `i` into its code box: the item picked
// keeps its own row's code (two rows may carry one name); a name typed is
// looked up, that of a chained list among the rows of its parent's code.
// False (and code 0) when no row carries the name.
bool TelaRelacao::resolverCodigo(int i) {
    const MembroRelacao &m = m_p.membros[i];
    const QString nome = listas[i]->currentText();
    qint32 cod = 0;
    // A valid value means the text belongs to an item of the list, and its code needs no query.
    // This is what keeps two rows with one name apart.
    if (const QVariant escolhido = codigoDaEscolha(listas[i]); escolhido.isValid()) {
        cod = escolhido.toInt();
    } else if (m.filtradoPor >= 0 && !numeroOuNulo(codigos[m.filtradoPor]->text()).isNull()) {
        const QVariant v = codigoDoFilho(banco(QStringLiteral("KORVANDE")), m.colunaCodigo, m.tabela, m.colunaNome,
                                         m_p.membros[m.filtradoPor].colunaCodigo, nome,
                                         numeroOuNulo(codigos[m.filtradoPor]->text()));
        FECHAR_CONEXAO();
        cod = v.isNull() ? 0 : v.toInt();
    } else {
        cod = BUSCAR_CODIGO(nome, m.tabela, m.colunaNome, m.colunaCodigo);
    }
    codigos[i]->setText(QString::number(cod));
    // The name is remembered even when the code came out as 0. CONSISTE therefore tests the code
    // as well as the name before it accepts the pair.
    m_escolhido[i] = nome;
    return cod != 0;
}

// Refills list j from its parent's code box. It may be called only for a member whose filtradoPor
// is not negative, since that index is used at once to reach the parent.
void TelaRelacao::encherMarcas(int j) {
    const MembroRelacao &m = m_p.membros[j];
    const MembroRelacao &pai = m_p.membros[m.filtradoPor];
    QComboBox *cb = listas[j];
    cb->clear();
    // The pick made under the former parent goes with its list: a name
    // typed again is looked up under the parent now chosen.
    codigos[j]->clear();
    m_escolhido[j].clear();
    if (!m_p.marcasSemFiltro) {
        // The filter uses the parent's code column by name within the child's table, so that
        // column has to be called the same in both tables.
        CARREGAR_COMBO_FILTRO(cb, m.tabela, m.colunaNome, pai.colunaCodigo, codigos[m.filtradoPor]->text(),
                              m.colunaCodigo);
        cb->setCurrentIndex(-1);
        return;
    }
    // Every row of the parent, deleted ones too, in the database's order.
    const QVector<NomeCodigo> itens = nomesDoPai(banco(QStringLiteral("KORVANDE")), m.colunaNome, m.colunaCodigo,
                                                 m.tabela, pai.colunaCodigo,
                                                 numeroOuNulo(codigos[m.filtradoPor]->text()));
    FECHAR_CONEXAO();
    if (itens.isEmpty()) {
        MsgBox(u(SEM_MARCAS));
        return;
    }
    // The code travels with its item, so a later pick can use it without searching by name. Adding
    // the first item to an empty box makes Qt select it, which is why the index is reset
    // afterwards.
    for (const NomeCodigo &n : itens) cb->addItem(n.first, n.second);
    cb->setCurrentIndex(-1);
}

// ---- Check, save and delete -----------------------------------------------------------------

void TelaRelacao::CONSISTE() {
    // Reports through FLAG_CONSISTE: empty lets the save go on, VER stops it. The first refusal
    // ends the check, so the user sees one message at a time.
    rotina("CONSISTE", [this] {
        FLAG_CONSISTE.clear();
        if (LBLPROCESSO != QLatin1String("INCLUIR")) return;
        auto recusar = [this](const QString &texto, QWidget *foco) {
            MsgBox(texto, Botoes::Ok, Icone::Informacao, u(TITULO_AVISO));
            FLAG_CONSISTE = QStringLiteral("VER");
            if (foco) foco->setFocus();
        };
        // All the lists are checked for emptiness before a name is looked up, so an incomplete
        // form costs no query. The profile sets the order, and with it which message comes first.
        for (int i : m_p.ordemConsiste)
            if (listas[i]->currentText().isEmpty()) return recusar(m_p.membros[i].mensagemVazio, listas[i]);
        // A name typed instead of picked (or over a pick) is looked up; one
        // that no row carries is refused as an empty list, so the pair is
        // never checked nor stored under an empty or stale code.
        for (int i : m_p.ordemConsiste) {
            // Code 12 with the text still equal to the remembered name is accepted without a
            // query. An empty code, a code of 0 or an edited text goes to resolverCodigo instead.
            const bool valido = !numeroOuNulo(codigos[i]->text()).isNull() && codigos[i]->text() != QLatin1String("0");
            if (valido && listas[i]->currentText() == m_escolhido[i]) continue;
            if (!resolverCodigo(i)) return recusar(m_p.membros[i].mensagemVazio, listas[i]);
        }
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        const bool existe = parExiste(c);
        FECHAR_CONEXAO();
        if (existe) recusar(u(RELACAO_JA_EXISTE), nullptr);
    });
}

// Only the members marked noPar make up the pair, so a relation that differs in another member
// alone still counts as existing.
bool TelaRelacao::parExiste(Conexao &c) {
    QVector<ColunaValor> par;
    for (int i = 0; i < m_p.membros.size(); ++i)
        if (m_p.membros[i].noPar) par << ColunaValor{m_p.membros[i].colunaRelacao, numeroOuNulo(codigos[i]->text())};
    return relacaoExiste(c, m_p.tabela, par);
}

void TelaRelacao::BtSalvar_Click() {
    rotina("BtSalvar_Click", [this] {
        CONSISTE();
        // The flag is tested after the check and again after the write, because GRAVAR can refuse
        // too. In both cases the form keeps what was entered; otherwise the screen returns to its
        // start.
        if (FLAG_CONSISTE == QLatin1String("VER")) return;
        GRAVAR();
        if (FLAG_CONSISTE == QLatin1String("VER")) return;
        BTCANCELAR_Click();
    });
}

void TelaRelacao::GRAVAR() {
    rotina("GRAVAR", [this] {
        QVector<ColunaValor> cods;
        for (int i : m_p.ordemGravacao) cods << ColunaValor{m_p.membros[i].colunaRelacao, numeroOuNulo(codigos[i]->text())};
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        // The failure alone does not say why the insert was refused, so the pair is looked up
        // again on the same connection, before it is closed. If the pair is there, the user gets
        // the usual message; if not, the original error is thrown on.
        try {
            incluirRelacao(c, m_p.tabela, cods);
        } catch (const ErroBanco &) {
            // The unique key on the pair refused it: another station stored
            // the same pair after this one's check.
            if (!parExiste(c)) throw;
            FECHAR_CONEXAO();
            MsgBox(u(RELACAO_JA_EXISTE), Botoes::Ok, Icone::Informacao, u(TITULO_AVISO));
            FLAG_CONSISTE = QStringLiteral("VER");
            return;
        }
        FECHAR_CONEXAO();
    });
}

void TelaRelacao::BtExcluir_Click() {
    rotina("BtExcluir_Click", [this] {
        if (MsgBox(m_p.perguntaExclusao, Botoes::SimNao, Icone::Nenhum, u("ATENÇÃO !")) == Resposta::Sim) {
            const QVariant chave = numeroOuNulo(LBLCHAVE);
            const QVariant cod = numeroOuNulo(codigos[m_p.membroExclusao]->text());
            // The row is addressed by its key and by the code of one member together, so nothing
            // is deleted unless both are numbers.
            if (!chave.isNull() && !cod.isNull()) {
                excluirRelacao(banco(QStringLiteral("KORVANDE")), m_p.tabela,
                               m_p.membros[m_p.membroExclusao].colunaRelacao, m_p.colunaChave, cod, chave);
                FECHAR_CONEXAO();
            }
        }
        // Reached after a refusal as well: answering no also leaves the relation and returns to
        // the start mode.
        BTCANCELAR_Click();
    });
}

void TelaRelacao::BTCANCELAR_Click() {
    rotina("BTCANCELAR_Click", [this] {
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void TelaRelacao::BTSAIR_Click() {
    rotina("BTSAIR_Click", [this] { descarregar(); });
}

}  // namespace korv
