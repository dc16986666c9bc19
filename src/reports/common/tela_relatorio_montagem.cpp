// The report screen's layout: the button bar, the option and information
// frames, the search page with its frames, the members' extra pages, the
// grouping and result pages, and the events of their controls.
#include "reports/common/tela_relatorio.h"

#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "ui/kit.h"
#include "ui/painel_pesquisa.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace korv {

namespace {

const char *const AJUDA_SINTETICO =
    "SELECIONE A OPÇÃO DE AGRUPAMENTO ,AO SELECIONAR A OPÇÃO O RELATORIO VAI TER UNICA E EXCLUISIVAMENTE,A "
    "INFORMAÇÃO DE QTDE DE REGISTROS E A INFORMAÇÃO SELECIONADA. QUANDO VOCE SELECIONA UMA DAS OPÇOES DE PESQUISA "
    ",ELA AUTOMATICAMENTE E SUBTRAIDA DA OPÇÃO DE AGRUPAMENTO ,POIS NESTE TIPO DE PESQUISA ELA NÃO E VALIDA,OU SEJA "
    "SE VOCE SELECIONA O CLIENTE ,NÃO TEM COMO AGRUPAR AS INFORMAÇOES POR CLIENTE ,E OBVIO ,NESTE CASO VAI RESULTAR "
    "EM UM UNICO REGISTRO";

QString u(const char *t) { return QString::fromUtf8(t); }

// A click on the text of a combo that takes no typing opens its list, as
// on a plain drop-down list.
class AbrirLista : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) return true;
        if (e->type() != QEvent::MouseButtonRelease) return QObject::eventFilter(o, e);
        static_cast<QComboBox *>(parent())->showPopup();
        return true;
    }
};

// A page taller than the window scrolls inside it.
QScrollArea *rolavel(QWidget *w) {
    auto *r = new QScrollArea;
    r->setWidgetResizable(true);
    r->setFrameShape(QFrame::NoFrame);
    r->setWidget(w);
    return r;
}

// Hidden, keeping its room in the layout.
void esconderComEspaco(QWidget *w) {
    kit::manterLugar(w);
    w->hide();
}

void colocar(QWidget *w, const Lugar &l) { kit::colocar(w, l.esquerda, l.topo, l.largura, l.altura); }

// A caption wider than the place its screen gives it: its type a little
// smaller, until it fits.
void caberNoLugar(QLabel *l) {
    if (l->wordWrap() || l->text().isEmpty() || l->width() <= 0) return;
    QFont f = l->font();
    while (l->fontMetrics().horizontalAdvance(l->text()) + 2 * l->frameWidth() > l->width() &&
           f.pointSizeF() > 6) {
        f.setPointSizeF(f.pointSizeF() - 0.25);
        l->setFont(f);
    }
}

// A grouping box whose caption runs past the place its screen gives it: its
// type a little smaller, until the caption fits beside its mark.
void caberMarca(QCheckBox *c) {
    if (c->width() <= 0) return;
    QFont f = c->font();
    while (c->sizeHint().width() > c->width() && f.pointSizeF() > 6) {
        f.setPointSizeF(f.pointSizeF() - 0.25);
        c->setFont(f);
    }
}

// An option lower than its mark or its caption's line in its own type
// grows to the least height that shows them whole, centred on the row it
// stands on.
void caberOpcao(QWidget *w) {
    const int precisa =
        std::max(w->fontMetrics().height(), w->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, w));
    if (precisa > w->height()) w->setGeometry(w->x(), w->y() + (w->height() - precisa) / 2, w->width(), precisa);
}

}  // namespace

void abrirListaAoClicar(QComboBox *c) { c->lineEdit()->installEventFilter(new AbrirLista(c)); }

void TelaRelatorio::montarTela() {
    QHBoxLayout *barra = montarBarra();
    montarQuadroOpcao();
    montarQuadroDados();
    TABGERAL = new TabStrip(this);
    TABGERAL->setObjectName(QStringLiteral("TABGERAL"));
    montarPaginaPesquisa();
    montarPaginasExtras();
    montarPaginaAgrupamento();
    montarPaginaResultado();

    // The button row along the window's top edge; under it, at their places
    // in twips, the ruled line, the option frame and, in one and the same
    // place, the information frame and the tab strip (a member's strip may
    // stand further in).
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addLayout(barra);
    raiz->addStretch();
    arrumarBarra(barra, 0);
    if (m_p.linhaNosDados) {
        // Between the information frame's heading and its first line.
        QFrame *linha = kit::moldura(FRADADOS, "Line1", {.forma = QFrame::HLine, .sombra = QFrame::Sunken});
        linha->setGeometry(kit::px(120), kit::px(900), kit::px(11415), 2);
    } else {
        QFrame *linha = kit::moldura(this, "Line1", {.forma = QFrame::HLine, .sombra = QFrame::Sunken});
        linha->setGeometry(0, kit::px(1080), kit::px(11880), 2);
    }
    kit::colocar(FRAOPCAO, 120, 1200, 11655, 1335);
    kit::colocar(FRADADOS, 120, 2640, 11655, 5895);
    kit::colocar(TABGERAL, m_p.esquerdaAbas > 0 ? m_p.esquerdaAbas : 120, 2640, 11685, 5775);
    // At the top left of the desktop, 12000 by 9000 twips, as the other
    // screens load; a page taller than that scrolls.
    move(0, 0);
    tamanhoExterno(12000, 9000);

    ligarEventos();
    aplicarAparencia();
    for (auto it = m_p.legendas.cbegin(); it != m_p.legendas.cend(); ++it) {
        QObject *o = findChild<QObject *>(it.key());
        if (auto *g = qobject_cast<QGroupBox *>(o)) g->setTitle(it.value());
        else if (auto *l = qobject_cast<QLabel *>(o)) l->setText(it.value());
        else if (auto *b = qobject_cast<QAbstractButton *>(o)) b->setText(it.value());
    }
    if (m_p.forma.emTwips) {
        for (QLabel *l : FRAPESQUISA_FISCAL->findChildren<QLabel *>()) caberNoLugar(l);
        // The views as high as their captions in the screen's type need; the
        // first view, its caption wider than its place, widens up to the
        // view beside it.
        caberOpcao(OPTANALITICO);
        caberOpcao(OPTSINTETICO);
        if (OPTANALITICO->y() == OPTSINTETICO->y() && OPTANALITICO->x() < OPTSINTETICO->x()) {
            const int largura = std::min(OPTANALITICO->sizeHint().width(), OPTSINTETICO->x() - OPTANALITICO->x());
            if (largura > OPTANALITICO->width()) OPTANALITICO->resize(largura, OPTANALITICO->height());
        }
        if (m_p.grupos.isEmpty())
            for (QCheckBox *c : FRAAGRUPAMENTO->findChildren<QCheckBox *>()) caberMarca(c);
        // A caption that reaches into the box under it lies beneath it, as
        // the screens draw their captions: the box's text shows whole.
        for (QWidget *q : FRAPESQUISA_FISCAL->findChildren<QGroupBox *>())
            for (QWidget *w : q->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (!qobject_cast<QLabel *>(w)) w->raise();
    }
}

// The bar: a member's extra buttons at the left, the six of every member at
// the right.
QHBoxLayout *TelaRelatorio::montarBarra() {
    const bool quadrados = m_p.barraLado > 0;
    auto botao = [this, quadrados](const char *nome, const QString &texto, QStyle::StandardPixmap figura,
                                   const QString &dica = QString()) -> QPushButton * {
        if (!quadrados) return kit::botao(this, nome, texto, {.dica = dica, .minLargura = 72, .minAltura = 40});
        // A square with its picture over the caption.
        QPushButton *b = kit::botaoDaBarra(this, nome, texto, 0, figura);
        b->setFixedSize(kit::px(m_p.barraLado), kit::px(m_p.barraLado));
        if (!dica.isEmpty()) b->setToolTip(dica);
        return b;
    };
    BTCANCELAR = botao("BTCANCELAR", QStringLiteral("&Cancelar"), QStyle::SP_DialogCancelButton,
                       u("CANCELA TODA A OPERAÇÃO EM ANDAMENTO"));
    BTPESQUISAR = botao("BTPESQUISAR", QStringLiteral("&Pesquisar"), QStyle::SP_FileDialogContentsView);
    BTEXCEL = botao("BTEXCEL", QStringLiteral("&Exportar"), QStyle::SP_DialogSaveButton);
    BtImp = botao("BtImp", QStringLiteral("&Imprimir"), QStyle::SP_FileDialogListView);
    BTAJUDA = botao("BTAJUDA", QStringLiteral("&Ajuda"), QStyle::SP_DialogHelpButton);
    if (!m_p.ajuda) BTAJUDA->setProperty("semAjuda", true);
    BtSair = botao("BtSair", QStringLiteral("&Sair"), QStyle::SP_DialogCloseButton);
    // The window's icon is the help button's picture.
    setWindowIcon(BTAJUDA->icon());
    BtSair->setObjectName(m_p.nomeSair);
    for (const BotaoExtra &e : m_p.botoesExtras) {
        // With the search button's picture.
        QPushButton *b = botao(nullptr, e.legenda, QStyle::SP_FileDialogContentsView);
        b->setObjectName(e.nome);
        extras << b;
        const QString nome = e.nome;
        connect(b, &QPushButton::clicked, this, [this, nome] { botaoExtra(nome); });
    }
    return new QHBoxLayout;
}

// The bar's buttons in their places. As squares, a member's own buttons
// stand one step apart from the left end and the six of every member one
// step apart from the member's left edge, in twips from the window's edge
// (a place inside the window's margin goes to the margin); otherwise the
// member's buttons at the left and the six at the right end.
void TelaRelatorio::arrumarBarra(QHBoxLayout *barra, int margem) {
    const QVector<QPushButton *> seis = {BTCANCELAR, BTPESQUISAR, BTEXCEL, BtImp, BTAJUDA, BtSair};
    if (m_p.barraLado <= 0) {
        for (QPushButton *b : extras) barra->addWidget(b);
        barra->addStretch();
        for (QPushButton *b : seis) barra->addWidget(b);
        return;
    }
    barra->setSpacing(0);
    int cursor = margem;
    auto por = [&](QPushButton *b, int twips) {
        const int x = kit::px(twips);
        if (x > cursor) barra->addSpacing(x - cursor);
        barra->addWidget(b);
        cursor = qMax(x, cursor) + b->width();
    };
    for (int i = 0; i < extras.size(); ++i) por(extras[i], m_p.barraPasso * i);
    for (int i = 0; i < seis.size(); ++i) por(seis[i], m_p.barraEsquerda + m_p.barraPasso * i);
    barra->addStretch();
}

// The option frame: the operation combo, the report combo and the help line.
void TelaRelatorio::montarQuadroOpcao() {
    FRAOPCAO = kit::quadro(this, "FRAOPCAO", QStringLiteral("SELECIONE"));
    LBLSELECAOVISIVEL = kit::rotulo(FRAOPCAO, "LBLSELECAO");
    // The procedure's name stands out, centred over the two lists on light
    // green.
    QFont fs = LBLSELECAOVISIVEL->font();
    fs.setBold(true);
    LBLSELECAOVISIVEL->setFont(fs);
    LBLSELECAOVISIVEL->setAlignment(Qt::AlignCenter);
    LBLSELECAOVISIVEL->setStyleSheet(QStringLiteral("background-color: rgb(128, 255, 128); border: 1px solid black"));
    CMBSEL->setParent(FRAOPCAO);
    CMBOPCAO = kit::combo(FRAOPCAO, "CMBOPCAO", {.somenteEscolha = true});
    abrirListaAoClicar(CMBOPCAO);
    // The help line: framed, on cyan.
    LBLAJUDA = kit::rotulo(FRAOPCAO, "LBLAJUDA", {},
                           {.quebrar = true, .estilo = QStringLiteral("background-color: rgb(0, 255, 255); "
                                                                      "border: 1px solid black")});
    // In regular type of 8.25 points, as the screen's plain texts.
    QFont fa = LBLAJUDA->font();
    fa.setBold(false);
    fa.setPointSizeF(8.25);
    LBLAJUDA->setFont(fa);
    kit::colocar(LBLSELECAOVISIVEL, 120, 240, 5175, 315);
    if (!m_p.selecaoVisivel) LBLSELECAOVISIVEL->hide();
    kit::colocar(CMBSEL, 120, 600, 5175, 315);
    kit::colocar(CMBOPCAO, 120, 960, 5175, 315);
    kit::colocar(LBLAJUDA, 5400, 240, 6135, 1005);
}

// The object name of a label the design counts in the array `LBL`: "LBL_"
// and its element number, or no name where the screen gives none.
QString TelaRelatorio::nomeElementoLBL(const QString &parte) const {
    const auto e = m_p.elementosLBL.constFind(parte);
    return e == m_p.elementosLBL.cend() ? QString() : kit::nomeElementoLBL(*e);
}

QString TelaRelatorio::nomeOuElemento(const char *nome, const QString &parte) const {
    const QString e = nomeElementoLBL(parte);
    return e.isEmpty() ? QString::fromLatin1(nome) : e;
}

// The information frame: the heading and the numbered lines of the profile.
void TelaRelatorio::montarQuadroDados() {
    FRADADOS = kit::quadro(this, "FRADADOS", QString());
    // The title in 24 points on olive, the numbered lines on cyan, each
    // framed.
    auto *titulo = kit::rotulo(FRADADOS, nomeElementoLBL(QStringLiteral("titulo")), m_p.tituloDados,
                               {.estilo = QStringLiteral("background-color: rgb(192, 192, 0); border: 1px solid black")});
    QFont ft = titulo->font();
    ft.setBold(true);
    ft.setPointSize(24);
    titulo->setFont(ft);
    titulo->setAlignment(Qt::AlignCenter);
    kit::colocar(titulo, 120, 240, 11415, 615);
    // One line every 720 twips under the title, the last one taller.
    for (int i = 0; i < m_p.linhasDados.size(); ++i) {
        QLabel *l = kit::rotulo(FRADADOS, nomeElementoLBL(QStringLiteral("linha%1").arg(i + 1)), m_p.linhasDados[i],
                                {.estilo = QStringLiteral("background-color: rgb(0, 255, 255); "
                                                          "border: 1px solid black")});
        kit::colocar(l, 120, 960 + 720 * i, 11415, i + 1 == m_p.linhasDados.size() ? 1095 : 615);
    }
}

// The search page: a member's panels at the top, then the entity picker and
// the user, the name search, the address, the period with the region and
// the view options.
void TelaRelatorio::montarPaginaPesquisa() {
    auto *pagina0 = new QWidget;
    FRAPESQUISA_FISCAL = kit::quadro(pagina0, m_p.quadroPesquisa, QString());
    if (m_p.forma.emTwips) return montarPesquisaEmTwips(pagina0);
    auto *lp0 = new QVBoxLayout(pagina0);
    lp0->setContentsMargins(4, 4, 4, 4);
    lp0->addWidget(FRAPESQUISA_FISCAL);
    auto *lpf = new QGridLayout(FRAPESQUISA_FISCAL);
    // The frames stand 120 twips in from the sides of the search frame.
    const QMargins mf = lpf->contentsMargins();
    lpf->setContentsMargins(kit::px(120), mf.top(), kit::px(120), mf.bottom());

    montarQuadroRazao();
    montarQuadroUsuario();
    montarQuadroEndereco();
    montarQuadroDatas();
    QWidget *regiao = montarRegiao();
    montarQuadroRelatorio();

    // A member's panels stand at the top of the page.
    m_topoPesquisa = new QWidget(FRAPESQUISA_FISCAL);
    auto *ltopo = new QVBoxLayout(m_topoPesquisa);
    ltopo->setContentsMargins(0, 0, 0, 0);
    int linha = 0;
    lpf->addWidget(m_topoPesquisa, linha++, 0, 1, 2);
    const bool endereco = m_p.seletorEntidade && m_p.quadrosUsuarioEndereco;
    if (m_p.seletorEntidade) {
        lpf->addWidget(FRARAZAOSOCIAL, linha, 0);
        lpf->addWidget(FRAMOSTRARRS, linha, 0);
        if (endereco) lpf->addWidget(FRAUSUARIO, linha, 1);
        ++linha;
    }
    if (m_p.pesquisaPorNome) {
        montarQuadroNome();
        lpf->addWidget(FRAGRID, linha++, 0, 1, 2);
    }
    if (endereco) {
        lpf->addWidget(FRACIDADEBAIRRO, linha++, 0, 1, 2);
        lpf->addWidget(FRADATAS, linha, 0);
        lpf->addWidget(regiao, linha++, 1);
        lpf->addWidget(FRARELATORIO, linha++, 0);
    } else {
        // Without the entity picker the frames of the picker, the user, the
        // address and the region are not on the page; a picker alone keeps
        // its frames, the period and report options below it as they stand
        // on the other copies.
        QVector<QWidget *> fora = {FRAUSUARIO, FRACIDADEBAIRRO, regiao};
        if (!m_p.seletorEntidade) fora << FRARAZAOSOCIAL << FRAMOSTRARRS;
        for (QWidget *w : fora) w->setVisible(false);
        if (m_p.seletorEntidade) {
            lpf->addWidget(FRADATAS, linha++, 0);
            lpf->addWidget(FRARELATORIO, linha++, 0);
        } else {
            lpf->addWidget(FRADATAS, linha, 0);
            lpf->addWidget(FRARELATORIO, linha++, 1);
        }
    }
    lpf->setRowStretch(linha, 1);
    lpf->setColumnStretch(0, 3);
    lpf->setColumnStretch(1, 2);
    TABGERAL->addTab(rolavel(pagina0), m_p.abas.value(0, QStringLiteral("PESQUISA")));
}

// The search frame at its place on the page and its frames at theirs, the
// page no taller than its tab.
void TelaRelatorio::montarPesquisaEmTwips(QWidget *pagina0) {
    montarQuadroRazao();
    montarQuadroUsuario();
    montarQuadroEndereco();
    montarQuadroDatas();
    montarRegiao();
    montarQuadroRelatorio();
    // The member's panels, at their place on the page (none: not on it).
    m_topoPesquisa = new QWidget(FRAPESQUISA_FISCAL);
    (new QVBoxLayout(m_topoPesquisa))->setContentsMargins(0, 0, 0, 0);
    if (m_p.forma.topo.largura > 0) colocar(m_topoPesquisa, m_p.forma.topo);
    else m_topoPesquisa->hide();
    if (m_p.pesquisaPorNome) montarQuadroNomeEmTwips();

    // 120 twips in from the tab strip's edge and under its row of tabs.
    FRAPESQUISA_FISCAL->setGeometry(kit::px(120) - 2, 0, kit::px(11415), kit::px(5295));
    for (QWidget *q : {FRARAZAOSOCIAL, FRAMOSTRARRS}) kit::colocar(q, 120, 240, 5415, 1215);
    kit::colocar(FRAUSUARIO, 5760, 240, 5535, 1215);
    colocar(FRACIDADEBAIRRO, m_p.forma.endereco);
    colocar(FRADATAS, m_p.forma.datas);
    colocar(FRARELATORIO, m_p.forma.relatorio);
    QWidget *caixa = CMBSTATUS ? static_cast<QWidget *>(CMBSTATUS) : static_cast<QWidget *>(CMBREGIAO);
    if (!m_p.quadrosUsuarioEndereco || !m_p.seletorEntidade)
        for (QWidget *w : {static_cast<QWidget *>(FRAUSUARIO), static_cast<QWidget *>(FRACIDADEBAIRRO),
                           static_cast<QWidget *>(LBLMSETSERV), caixa})
            w->setVisible(false);
    // Without the entity picker its frames are not on the page either.
    if (!m_p.seletorEntidade)
        for (QWidget *w : {FRARAZAOSOCIAL, FRAMOSTRARRS}) w->setVisible(false);
    const QRect r = FRAPESQUISA_FISCAL->geometry();
    pagina0->setMinimumSize(r.right() + 1, r.bottom() + 1);
    TABGERAL->addTab(rolavel(pagina0), m_p.abas.value(0, QStringLiteral("PESQUISA")));
}

// The name search: the text and where it must stand in the name.
void TelaRelatorio::montarQuadroNome() {
    const kit::QuadroNome q = kit::quadroNome(FRAPESQUISA_FISCAL, QStringLiteral("NOME DO PRODUTO"));
    FRAGRID = q.quadro;
    TXTPESQUISA = q.pesquisa;
    OPTQQPARTE = q.qqParte;
    OPTCOMECA = q.comeco;
    OPTFIM = q.fim;
}

// The name search at its place: its caption and text on the first row, where
// the name must stand and the clearing caption on the second.
void TelaRelatorio::montarQuadroNomeEmTwips() {
    montarQuadroNome();
    delete FRAGRID->layout();
    colocar(FRAGRID, m_p.forma.nome);
    kit::colocar(FRAGRID->findChild<QLabel *>(QStringLiteral("LBLMNOME")), 120, 240, 1935, 315);
    kit::colocar(TXTPESQUISA, 2160, 240, 8895, 315);
    kit::colocar(OPTQQPARTE, 2160, 600, 1575, 240);
    kit::colocar(OPTCOMECA, 3840, 600, 1575, 240);
    kit::colocar(OPTFIM, 5520, 600, 1095, 240);
    kit::colocar(FRAGRID->findChild<QLabel *>(QStringLiteral("LBLLIMPARPESQUISA")), 9000, 600, 2055, 255);
}

// The entity picker (kind and name) and, in its place once chosen, the
// entity chosen.
void TelaRelatorio::montarQuadroRazao() {
    FRARAZAOSOCIAL = kit::quadro(FRAPESQUISA_FISCAL, "FRARAZAOSOCIAL", u("SELECIONE A RAZÃO SOCIAL"));
    LBLTIPORS = new RotuloClicavel(QStringLiteral("TIPO RS :"), FRARAZAOSOCIAL);
    LBLTIPORS->setObjectName(QStringLiteral("LBLTIPORS"));
    // The kind is picked from its list; a picker that does not act has no
    // key handler on it, so its text takes what is typed.
    CMBTIPORAZAO = kit::combo(FRARAZAOSOCIAL, "CMBTIPORAZAO",
                              {.editavel = true, .somenteEscolha = m_p.seletorAtivo});
    if (m_p.seletorAtivo) abrirListaAoClicar(CMBTIPORAZAO);
    CMBRAZAOSOCIAL = kit::combo(FRARAZAOSOCIAL, "CMBRAZAOSOCIAL", {.editavel = true});
    FRAMOSTRARRS = kit::quadro(FRAPESQUISA_FISCAL, "FRAMOSTRARRS", QStringLiteral("RAZAO SOCIAL SELECIONADA"));
    LBLRAZAOSOCIAL = new RotuloClicavel(QString(), FRAMOSTRARRS);
    LBLRAZAOSOCIAL->setObjectName(QStringLiteral("LBLRAZAOSOCIAL"));
    LBLRAZAOSOCIAL->setWordWrap(true);
    LBLRAZAOSOCIAL->setToolTip(
        u("RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL"));
    if (m_p.forma.emTwips) {
        kit::colocar(LBLTIPORS, 120, 360, 1095, 315);
        kit::colocar(CMBTIPORAZAO, 1200, 360, 2535, 315);
        kit::colocar(CMBRAZAOSOCIAL, 120, 720, 5055, 315);
        kit::colocar(LBLRAZAOSOCIAL, 120, 360, 5175, 675);
        return;
    }
    auto *lr = new QGridLayout(FRARAZAOSOCIAL);
    lr->addWidget(LBLTIPORS, 0, 0);
    lr->addWidget(CMBTIPORAZAO, 0, 1);
    lr->addWidget(CMBRAZAOSOCIAL, 1, 0, 1, 2);
    lr->setColumnStretch(1, 1);
    // The chosen name is shown in the picker's rectangle: the hidden picker
    // keeps its room, so the frames below do not move up.
    kit::manterLugar(FRARAZAOSOCIAL);
    (new QVBoxLayout(FRAMOSTRARRS))->addWidget(LBLRAZAOSOCIAL);
}

// The user frame (nothing fills it).
void TelaRelatorio::montarQuadroUsuario() {
    FRAUSUARIO = kit::quadro(FRAPESQUISA_FISCAL, "FRAUSUARIO", QStringLiteral("USUARIO"));
    CMBUSUARIO = kit::combo(FRAUSUARIO, "CMBUSUARIO", {.editavel = true});
    QLabel *legenda = kit::rotulo(FRAUSUARIO, "Label1", QStringLiteral("NOME DO USUSARIO-SISTEMA"));
    if (m_p.forma.emTwips) {
        kit::colocar(legenda, 240, 360, 4695, 255);
        kit::colocar(CMBUSUARIO, 240, 600, 4695, 315);
        return;
    }
    auto *lu = new QVBoxLayout(FRAUSUARIO);
    lu->addWidget(legenda);
    lu->addWidget(CMBUSUARIO);
}

// The address frame: state, city, district and street, and the button that
// clears them.
void TelaRelatorio::montarQuadroEndereco() {
    FRACIDADEBAIRRO = kit::quadro(FRAPESQUISA_FISCAL, "FRACIDADEBAIRRO", QString());
    CMBESTADO_CST = kit::combo(FRACIDADEBAIRRO, "CMBESTADO_CST", {.editavel = true});
    CMBCIDADE_CST = kit::combo(FRACIDADEBAIRRO, "CMBCIDADE_CST", {.editavel = true});
    CMBBAIRRO_CST = kit::combo(FRACIDADEBAIRRO, "CMBBAIRRO_CST", {.editavel = true});
    CMBLOGRADOURO_CST = kit::combo(FRACIDADEBAIRRO, "CMBLOGRADOURO_CST", {.editavel = true});
    BTLIMPARPESQUISA = kit::botao(FRACIDADEBAIRRO, "BTLIMPARPESQUISA", QString(),
                                  {.dica = QStringLiteral("PERMITE LIMPAR A PESQUISA"),
                                   .figura = QStyle::SP_LineEditClearButton});
    // The four prompts on light grey.
    const kit::OpRotulo cinza{.estilo = QStringLiteral("background-color: rgb(224, 224, 224)")};
    const auto prompt = [&](const QString &legenda) {
        return kit::rotulo(FRACIDADEBAIRRO, nomeElementoLBL(legenda), legenda, cinza);
    };
    QLabel *estado = prompt(QStringLiteral("ESTADO.:"));
    QLabel *logradouro = prompt(QStringLiteral("LOGRADOURO.:"));
    QLabel *cidade = prompt(QStringLiteral("CIDADE.:"));
    QLabel *bairro = prompt(QStringLiteral("BAIRRO.:"));
    if (m_p.forma.emTwips) {
        kit::colocar(estado, 120, 240, 975, 315);
        kit::colocar(CMBESTADO_CST, 1080, 240, 2775, 315);
        kit::colocar(cidade, 120, 600, 975, 315);
        kit::colocar(CMBCIDADE_CST, m_p.forma.esquerdaCidade, 600, 4335, 315);
        kit::colocar(logradouro, 5400, 240, 1455, 315);
        kit::colocar(CMBLOGRADOURO_CST, 6840, 240, 1935, 315);
        kit::colocar(bairro, 5400, 600, 975, 315);
        kit::colocar(CMBBAIRRO_CST, 6360, 600, 4695, 315);
        kit::colocar(BTLIMPARPESQUISA, 10560, 120, 495, 255);
        return;
    }
    BTLIMPARPESQUISA->setFixedWidth(32);
    auto *le = new QGridLayout(FRACIDADEBAIRRO);
    le->addWidget(estado, 0, 0);
    le->addWidget(CMBESTADO_CST, 0, 1);
    le->addWidget(logradouro, 0, 2);
    le->addWidget(CMBLOGRADOURO_CST, 0, 3);
    le->addWidget(BTLIMPARPESQUISA, 0, 4);
    le->addWidget(cidade, 1, 0);
    le->addWidget(CMBCIDADE_CST, 1, 1);
    le->addWidget(bairro, 1, 2);
    le->addWidget(CMBBAIRRO_CST, 1, 3, 1, 2);
    le->setColumnStretch(1, 1);
    le->setColumnStretch(3, 1);
}

// The period frame: the date basis, the kind of period and the inputs of
// every kind, hidden until a kind is chosen.
void TelaRelatorio::montarQuadroDatas() {
    FRADATAS = kit::quadro(FRAPESQUISA_FISCAL, "FRADATAS", QStringLiteral("Tempo"));
    CMBFILTRO = kit::combo(FRADATAS, "CMBFILTRO", {.editavel = true});
    CMBDATA = kit::combo(FRADATAS, "CMBDATA", {.somenteEscolha = true});
    abrirListaAoClicar(CMBDATA);
    // The date basis as wide as the screens draw it; the period kind as
    // wide as its longest kind with the list's arrow.
    CMBFILTRO->setMinimumWidth(kit::px(1815));
    CMBDATA->setMinimumWidth(CMBDATA->fontMetrics().horizontalAdvance(QStringLiteral("DIA/MES/ANO")) + 40);
    LBLMDATA = kit::rotulo(FRADATAS, "LBLMDATA", QStringLiteral("DATA"));
    MSKDATA = kit::mascara(FRADATAS, "MSKDATA", {.mascara = QStringLiteral("##/##/####")});
    LBLINICIO = kit::rotulo(FRADATAS, "LBLINICIO", QStringLiteral("INICIO:"));
    MSKDATAINICIO = kit::mascara(FRADATAS, "MSKDATAINICIO", {.mascara = QStringLiteral("##/##/####")});
    LBLFIM = kit::rotulo(FRADATAS, "LBLFIM", QStringLiteral("FIM.:"));
    MSKDATAFIM = kit::mascara(FRADATAS, "MSKDATAFIM", {.mascara = QStringLiteral("##/##/####")});
    CMBPB = kit::combo(FRADATAS, "CMBPB", {.editavel = true});
    CMBANO = kit::combo(FRADATAS, "CMBANO", {.editavel = true});
    // The part of the year takes one digit, the year four; a date box is
    // as wide as its date.
    CMBPB->setMinimumWidth(kit::px(495));
    CMBANO->setMinimumWidth(kit::px(855));
    for (MaskEdBox *m : {MSKDATA, MSKDATAINICIO, MSKDATAFIM})
        m->setMinimumWidth(m->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 12);
    QLabel *filtrar = kit::rotulo(FRADATAS, nomeOuElemento("LBLMFILTRAR", QStringLiteral("filtrar")),
                                  QStringLiteral("Filtrar Por Data"));
    LBLMSELFILTRO = new RotuloClicavel(QStringLiteral("Opcoes de Filtro "), FRADATAS);
    LBLMSELFILTRO->setObjectName(m_p.nomeSelFiltro);
    const QVector<QWidget *> entradas = {MSKDATA, MSKDATAINICIO, MSKDATAFIM, LBLMDATA,
                                         LBLINICIO, LBLFIM,        CMBPB,      CMBANO};
    if (m_p.forma.emTwips) {
        // A date box narrower than its date grows to the right.
        kit::colocar(filtrar, 120, 240, 1815, m_p.forma.alturaFiltrar);
        kit::colocar(CMBFILTRO, 120, 480, 1815, 315);
        kit::colocar(LBLMSELFILTRO, 2040, 240, 2175, 255);
        kit::colocar(CMBDATA, 2040, 480, 2175, 315);
        kit::colocar(CMBPB, 4320, 480, 495, 315);
        kit::colocar(CMBANO, 4800, 480, 855, 315);
        kit::colocar(MSKDATA, 4320, 480, 1335, 315);
        kit::colocar(MSKDATAINICIO, 4920, 240, 975, 315);
        kit::colocar(MSKDATAFIM, 4920, 600, 975, 315);
        kit::colocar(LBLMDATA, 4320, 240, 1335, 315);
        kit::colocar(LBLINICIO, 4320, 240, 615, 315);
        kit::colocar(LBLFIM, 4320, 600, 615, 315);
        for (QWidget *w : entradas) w->hide();
    } else {
        auto *lt = new QGridLayout(FRADATAS);
        // The frame is as narrow as the screens draw it.
        const QMargins ml = lt->contentsMargins();
        lt->setContentsMargins(8, ml.top(), 8, ml.bottom());
        lt->setHorizontalSpacing(4);
        lt->addWidget(filtrar, 0, 0);
        lt->addWidget(LBLMSELFILTRO, 0, 1);
        lt->addWidget(CMBFILTRO, 1, 0);
        lt->addWidget(CMBDATA, 1, 1);
        // Right of the period kind the inputs of one kind at a time share one
        // place: the single value under its caption over both columns; the
        // part of the year, the range's captions in the first column, the
        // year and the range's boxes in the second.
        lt->addWidget(LBLMDATA, 0, 2, 1, 2);
        lt->addWidget(MSKDATA, 1, 2, 1, 2);
        lt->addWidget(CMBPB, 1, 2);
        lt->addWidget(CMBANO, 1, 3);
        lt->addWidget(LBLINICIO, 0, 2);
        lt->addWidget(MSKDATAINICIO, 0, 3);
        lt->addWidget(LBLFIM, 1, 2);
        lt->addWidget(MSKDATAFIM, 1, 3);
        for (QWidget *w : entradas) esconderComEspaco(w);
    }
    if (m_p.parteAnoAteEscolha) {
        CMBPB->show();
        CMBANO->show();
    }
    if (m_p.datasAteEscolha)
        for (QWidget *w : {static_cast<QWidget *>(MSKDATA), static_cast<QWidget *>(MSKDATAINICIO),
                           static_cast<QWidget *>(MSKDATAFIM)})
            w->show();
}

// The caption beside the period frame and its box: the region, or the
// status choice on the members that have it.
QWidget *TelaRelatorio::montarRegiao() {
    QWidget *pai = m_p.forma.emTwips ? static_cast<QWidget *>(FRAPESQUISA_FISCAL) : new QWidget(FRAPESQUISA_FISCAL);
    LBLMSETSERV = new RotuloClicavel(m_p.comboStatus ? QStringLiteral("STATUS") : QStringLiteral("REGIAO PAIS"), pai);
    LBLMSETSERV->setObjectName(QStringLiteral("LBLMSETSERV"));
    CMBREGIAO = nullptr;
    if (m_p.comboStatus) CMBSTATUS = kit::combo(pai, "CMBSTATUS", {.editavel = true});
    else CMBREGIAO = kit::combo(pai, "CMBREGIAO", {.editavel = true});
    QWidget *caixa = m_p.comboStatus ? static_cast<QWidget *>(CMBSTATUS) : CMBREGIAO;
    if (m_p.forma.emTwips) {
        colocar(LBLMSETSERV, m_p.forma.rotuloRegiao);
        colocar(caixa, m_p.forma.regiao);
        return nullptr;
    }
    auto *lrg = new QVBoxLayout(pai);
    lrg->setContentsMargins(0, 0, 0, 0);
    lrg->addWidget(LBLMSETSERV);
    lrg->addWidget(caixa);
    lrg->addStretch();
    return pai;
}

// The view options: analytic or synthetic, the variant, the grid kind and
// the ordering.
void TelaRelatorio::montarQuadroRelatorio() {
    FRARELATORIO = kit::quadro(FRAPESQUISA_FISCAL, "FRARELATORIO", u("Opçoes de Relatorio"));
    // The views under the member's captions from the start: their places
    // are taken for those captions.
    OPTANALITICO = kit::opcao(FRARELATORIO, "OPTANALITICO",
                              m_p.legendas.value(QStringLiteral("OPTANALITICO"), QStringLiteral("Analitico")),
                              {.marcada = true});
    OPTSINTETICO = kit::opcao(FRARELATORIO, "OPTSINTETICO",
                              m_p.legendas.value(QStringLiteral("OPTSINTETICO"), QStringLiteral("Sintetico")));
    CMBORDENAR = kit::combo(FRARELATORIO, "CMBORDENAR", {.somenteEscolha = true});
    abrirListaAoClicar(CMBORDENAR);
    CMBRELATORIO = kit::combo(FRARELATORIO, "CMBRELATORIO", {.editavel = true});
    CMBGRID = kit::combo(FRARELATORIO, "CMBGRID", {.editavel = true});
    QLabel *legenda = kit::rotulo(FRARELATORIO, "LBLMRELATORIO", QStringLiteral("Relatorio"));
    QLabel *ordenar = kit::rotulo(FRARELATORIO, nomeOuElemento("LBLMORDENAR", QStringLiteral("ordenar")),
                                  QStringLiteral("Ordenar Por.:"));
    LBLGRID = kit::rotulo(FRARELATORIO, nomeElementoLBL(QStringLiteral("Grid")), QStringLiteral("Grid"));
    // The register queries lay the variant list out without a caption.
    if (m_p.opcoesLadoALado) legenda->hide();
    if (m_p.forma.emTwips) {
        if (m_p.duasPaginas) {
            // No views: the variant and the grid kind on the left, the
            // ordering under its caption on the right.
            kit::colocar(CMBRELATORIO, 120, 240, 2295, 315);
            kit::colocar(LBLGRID, 120, 600, 585, 315);
            kit::colocar(CMBGRID, 720, 600, 1695, 315);
            kit::colocar(ordenar, 2520, 240, 2175, 315);
            kit::colocar(CMBORDENAR, 2520, 600, 2175, 315);
        } else if (m_p.opcoesLadoALado) {
            // The views side by side, the variant list under them and "Grid"
            // with its list below it, the ordering under its caption on the
            // right. The analytic option reaches under the start of the
            // synthetic one, which lies over it; the ordering's caption ends
            // where its list begins.
            kit::colocar(OPTANALITICO, 120, 240, 3015, 195);
            kit::colocar(OPTSINTETICO, 3000, 240, 3015, 195);
            kit::colocar(CMBRELATORIO, 120, 600, 2295, 315);
            kit::colocar(LBLGRID, 120, 960, 585, 315);
            kit::colocar(CMBGRID, 720, 960, 1695, 315);
            kit::colocar(ordenar, 3120, 600, 2175, 240);
            kit::colocar(CMBORDENAR, 3120, 840, 2175, 315);
        } else {
            // The views side by side, the ordering beside its caption under
            // them, the variant under its caption (whose foot the list
            // covers) with the grid kind beside it; a variant list without a
            // caption stands on the grid kind's row.
            kit::colocar(OPTANALITICO, 120, 240, 1335, 195);
            kit::colocar(OPTSINTETICO, 2640, 240, 1815, 195);
            if (m_p.ordemSobLegenda) {
                // The ordering under its caption on the left; the variant
                // list without a caption and the grid kind beside "Grid" on
                // the right.
                legenda->hide();
                kit::colocar(ordenar, 120, 480, 2295, 240);
                kit::colocar(CMBORDENAR, 120, 720, 2295, 315);
                kit::colocar(CMBRELATORIO, 2520, 600, 2175, 315);
                kit::colocar(LBLGRID, 2520, 960, 615, 330);
                kit::colocar(CMBGRID, 3120, 960, 1575, 315);
                return;
            }
            kit::colocar(ordenar, 120, 480, 1455, 315);
            kit::colocar(CMBORDENAR, 1560, 480, 2295, 315);
            if (m_p.legendas.value(QStringLiteral("LBLMRELATORIO"), legenda->text()).isEmpty()) {
                legenda->hide();
                kit::colocar(CMBRELATORIO, 120, 960, 2295, 315);
            } else {
                kit::colocar(legenda, 120, 840, 2295, 315);
                kit::colocar(CMBRELATORIO, 120, 1080, 2295, 315);
            }
            kit::colocar(LBLGRID, 2520, 960, 615, 330);
            kit::colocar(CMBGRID, 3120, 960, 1575, 315);
        }
        return;
    }
    auto *lv = new QGridLayout(FRARELATORIO);
    if (m_p.opcoesLadoALado) {
        // The views side by side, the variant list under them and the grid
        // kind below it, the ordering under its caption on the right.
        lv->addWidget(OPTANALITICO, 0, 0, 1, 2);
        lv->addWidget(OPTSINTETICO, 0, 2);
        lv->addWidget(CMBRELATORIO, 1, 0, 1, 2);
        lv->addWidget(ordenar, 1, 2);
        lv->addWidget(LBLGRID, 2, 0);
        lv->addWidget(CMBGRID, 2, 1);
        lv->addWidget(CMBORDENAR, 2, 2);
        lv->setColumnStretch(1, 1);
        lv->setColumnStretch(2, 1);
        return;
    }
    // The two views side by side, the ordering under them, then the layout's
    // caption over its list with the grid kind beside them.
    lv->addWidget(OPTANALITICO, 0, 0, Qt::AlignLeft);
    lv->addWidget(OPTSINTETICO, 0, 2, 1, 2, Qt::AlignLeft);
    lv->addWidget(ordenar, 1, 0);
    lv->addWidget(CMBORDENAR, 1, 1, 1, 2);
    lv->addWidget(legenda, 2, 0, 1, 2);
    lv->addWidget(CMBRELATORIO, 3, 0, 1, 2);
    lv->addWidget(LBLGRID, 2, 2, 2, 1);
    lv->addWidget(CMBGRID, 2, 3, 2, 1);
    lv->setColumnStretch(1, 1);
    lv->setColumnStretch(3, 1);
}

// The grouping page; a screen of two pages keeps its boxes off the screen.
void TelaRelatorio::montarPaginaAgrupamento() {
    auto *pagina1 = new QWidget;
    FRAAGRUPAMENTO = kit::quadro(pagina1, "FRAAGRUPAMENTO", u("OPÇOES DE AGRUPAMENTO"));
    // The grouping frame and its boxes on pale green.
    QPalette verde = FRAAGRUPAMENTO->palette();
    verde.setColor(QPalette::Window, QColor(192, 255, 192));
    FRAAGRUPAMENTO->setPalette(verde);
    FRAAGRUPAMENTO->setAutoFillBackground(true);
    CHKAGRP_RAZAO = kit::marca(FRAAGRUPAMENTO, "CHKAGRP_RAZAO", u("RAZÃO SOCIAL"));
    CHKAGRP_UF = kit::marca(FRAAGRUPAMENTO, "CHKAGRP_UF", u("UF"));
    CHKAGRP_CIDADE = kit::marca(FRAAGRUPAMENTO, "CHKAGRP_CIDADE", u("CIDADE"));
    CHKAGRP_BAIRRO = kit::marca(FRAAGRUPAMENTO, "CHKAGRP_BAIRRO", u("BAIRRO"));
    CHKAGRP_REGIAO = kit::marca(FRAAGRUPAMENTO, "CHKAGRP_REGIAO", u("REGIAO"));
    CHKAGRP_STATUS = kit::marca(FRAAGRUPAMENTO, "CHKAGRP_STATUS", u("STATUS DO PROCESSO KORVANDE"));
    LBLAJUDASINTETICO = kit::rotulo(FRAAGRUPAMENTO, "LBLAJUDASINTETICO", u(AJUDA_SINTETICO), {.quebrar = true});
    montarGrupos();
    if (m_p.forma.emTwips && m_p.grupos.isEmpty()) {
        // The template's six boxes at their places in twips: the frame 120
        // twips (or the member's) in from the tab strip's edge and under its
        // row of tabs.
        FRAAGRUPAMENTO->setGeometry(kit::px(m_p.forma.esquerdaAgrupamento) - 2, 0, kit::px(11295), kit::px(5295));
        pagina1->setMinimumSize(FRAAGRUPAMENTO->geometry().right() + 1, FRAAGRUPAMENTO->geometry().bottom() + 1);
    } else {
        auto *lp1 = new QVBoxLayout(pagina1);
        lp1->addWidget(FRAAGRUPAMENTO);
        lp1->addStretch();
    }
    if (m_p.duasPaginas) {
        // No grouping page and no views: the boxes stay off the screen.
        pagina1->setParent(this);
        pagina1->hide();
        OPTANALITICO->hide();
        OPTSINTETICO->hide();
    } else {
        TABGERAL->addTab(pagina1, m_p.abas.value(m_p.paginaAgrupamento, u("Relatorio Sintético")));
    }
}

// The result page: the grid and its counters.
void TelaRelatorio::montarPaginaResultado() {
    auto *pagina2 = new QWidget;
    FRARESULTADO = kit::quadro(pagina2, "FRARESULTADO", QString());
    GRIDDADOS = kit::grade(FRARESULTADO, "GRIDDADOS");
    if (m_p.pontosGrade > 0) {
        // The control's own face, or the nearest sans face the station has.
        QFont f = GRIDDADOS->font();
        f.setFamilies({QStringLiteral("MS Sans Serif")});
        f.setStyleHint(QFont::SansSerif);
        f.setBold(false);
        f.setPointSizeF(m_p.pontosGrade);
        GRIDDADOS->setFont(f);
    }
    // As the grid is designed: one fixed row of titles and one fixed column.
    GRIDDADOS->setFixedCols(1);
    LBLITENSELECIONADOS = kit::rotulo(FRARESULTADO, "LBLITENSELECIONADOS", QStringLiteral("FORAM SELECIONADOS ITEMS"));
    LBLQTDE_REG = kit::rotulo(FRARESULTADO, "LBLQTDE_REG", QStringLiteral("QTDE  TOTAL"));
    // Unless the screen draws them visible, both counters wait hidden until
    // a loader writes and shows them.
    if (!m_p.contadoresVisiveis) {
        LBLITENSELECIONADOS->hide();
        LBLQTDE_REG->hide();
    }
    auto *lres = new QVBoxLayout(FRARESULTADO);
    if (const Lugar &g = m_p.forma.grade; g.largura > 0) {
        // The grid at its place; the counters' row under it.
        kit::colocar(GRIDDADOS, g.esquerda, g.topo, g.largura, g.altura);
        const QMargins m = lres->contentsMargins();
        lres->setContentsMargins(m.left(), kit::px(g.topo + g.altura) + m.top(), m.right(), m.bottom());
        lres->addStretch(1);
    } else {
        lres->addWidget(GRIDDADOS, 1);
    }
    if (m_p.forma.contagem.largura > 0) {
        colocar(LBLITENSELECIONADOS, m_p.forma.contagem);
        colocar(LBLQTDE_REG, m_p.forma.total);
    } else {
        auto *contagem = new QHBoxLayout;
        contagem->addWidget(LBLITENSELECIONADOS);
        contagem->addStretch();
        contagem->addWidget(LBLQTDE_REG);
        lres->addLayout(contagem);
    }
    if (const Lugar &r = m_p.forma.resultado; r.largura > 0) {
        // Where the search frame stands on its page.
        FRARESULTADO->setGeometry(kit::px(r.esquerda) - 2, kit::px(r.topo - 360), kit::px(r.largura), kit::px(r.altura));
    } else {
        (new QVBoxLayout(pagina2))->addWidget(FRARESULTADO);
    }
    TABGERAL->addTab(pagina2, m_p.abas.value(m_p.duasPaginas ? 1 : m_p.paginaResultado, QStringLiteral("RESULTADO PESQUISA")));
}

void TelaRelatorio::ligarEventos() {
    connect(CMBOPCAO, &QComboBox::activated, this, [this](int) { CMBOPCAO_Click(); });
    connect(BTPESQUISAR, &QPushButton::clicked, this, [this] { BTPESQUISAR_Click(); });
    connect(BTCANCELAR, &QPushButton::clicked, this, [this] { BTCANCELAR_Click(); });
    connect(BtSair, &QPushButton::clicked, this, [this] { BtSair_Click(); });
    connect(BtImp, &QPushButton::clicked, this, [this] { BtImp_Click(); });
    connect(BTEXCEL, &QPushButton::clicked, this, [this] { BTEXCEL_Click(); });
    connect(CMBFILTRO, &QComboBox::activated, this, [this](int) { CMBFILTRO_Click(); });
    connect(CMBDATA, &QComboBox::activated, this, [this](int) { CMBDATA_Click(); });
    connect(CMBORDENAR, &QComboBox::activated, this, [this](int) { CMBORDENAR_Click(); });
    // Another view asks for a new search before printing or exporting; a
    // member that only checks has nothing loaded to protect, so its search
    // comes back only as its own steps bring it.
    connect(OPTANALITICO, &QRadioButton::clicked, this, [this] {
        m_visaoDoUsuario = true;
        OPTANALITICO_Click();
        m_visaoDoUsuario = false;
        if (m_p.visaoPedePesquisa && !m_p.validaApenas) ATUALIZAR_PESQUISA();
    });
    connect(OPTSINTETICO, &QRadioButton::clicked, this, [this] {
        m_visaoDoUsuario = true;
        OPTSINTETICO_Click();
        m_visaoDoUsuario = false;
        if (m_p.visaoPedePesquisa && !m_p.validaApenas) ATUALIZAR_PESQUISA();
    });
    if (CMBSTATUS) connect(CMBSTATUS, &QComboBox::activated, this, [this](int) { CMBSTATUS_Click(); });
    if (m_p.seletorAtivo) {
        connect(CMBTIPORAZAO, &QComboBox::activated, this, [this](int) { CMBTIPORAZAO_Click(); });
        connect(CMBRAZAOSOCIAL, &QComboBox::activated, this, [this](int) { CMBRAZAOSOCIAL_Click(); });
        connect(LBLRAZAOSOCIAL, &RotuloClicavel::clicado, this, [this] { LBLRAZAOSOCIAL_Click(); });
        connect(LBLTIPORS, &RotuloClicavel::clicado, this, [this] { LBLTIPORS_Click(); });
    }
    if (m_p.limparPeriodoNoRotulo)
        connect(LBLMSELFILTRO, &RotuloClicavel::clicado, this, [this] { LBLMSELFILTRO_Click(); });
    if (m_p.limparSetorNoRotulo)
        connect(LBLMSETSERV, &RotuloClicavel::clicado, this,
                [this] { rotina("LBLMSETSERV_Click", [this] { LBLSETserv.clear(); }); });
    if (m_p.cascataEndereco) {
        connect(CMBESTADO_CST, &QComboBox::activated, this, [this](int) { CMBESTADO_CST_Click(); });
        connect(CMBCIDADE_CST, &QComboBox::activated, this, [this](int) { CMBCIDADE_CST_Click(); });
        connect(CMBBAIRRO_CST, &QComboBox::activated, this, [this](int) { CMBBAIRRO_CST_Click(); });
        connect(CMBLOGRADOURO_CST, &QComboBox::activated, this, [this](int) { CMBLOGRADOURO_CST_Click(); });
        connect(BTLIMPARPESQUISA, &QPushButton::clicked, this, [this] { BTLIMPARPESQUISA_Click(); });
    }
    // The focus leaving the entity grouping box and the keys of the first
    // day reach eventFilter through the screen's filter on the application.
}

// ---- Pages and panels of the members ----------------------------------------------------------

// The extra pages: a frame each, or an inner tab strip with a frame per tab;
// a page taller than the window scrolls inside it.
// A page's frame or inner tab strip at its place under the row of tabs, as
// the search frame stands. A frame widens the page to hold it; an inner
// strip is cut at the page's edges, as the tab control cuts what it holds.
static void colocarSobAsAbas(QWidget *pagina, QWidget *w, const Lugar &l, bool cortar = false) {
    w->setGeometry(kit::px(l.esquerda) - 2, kit::px(l.topo), kit::px(l.largura), kit::px(l.altura));
    if (!cortar) pagina->setMinimumSize(w->geometry().right() + 1, w->geometry().bottom() + 1);
}

void TelaRelatorio::montarPaginasExtras() {
    for (const PaginaRelatorio &pg : m_p.paginasExtras) {
        auto *pagina = new QWidget;
        auto *lp = new QVBoxLayout(pagina);
        lp->setContentsMargins(4, 4, 4, 4);
        if (!pg.abas.isEmpty()) {
            auto *t = new TabStrip(pagina);
            t->setObjectName(pg.abas);
            for (const SubpaginaRelatorio &sp : pg.subpaginas) {
                auto *sub = new QWidget;
                auto *ls = new QVBoxLayout(sub);
                ls->setContentsMargins(4, 4, 4, 4);
                auto *q = kit::quadro(sub, sp.quadro, QString());
                ls->addWidget(q);
                ls->addStretch();
                m_quadrosExtras << q;
                t->addTab(rolavel(sub), sp.legenda);
            }
            m_abasExtras << t;
            if (pg.lugar.largura > 0) colocarSobAsAbas(pagina, t, pg.lugar, true);
            else lp->addWidget(t);
        } else {
            auto *q = kit::quadro(pagina, pg.quadro, QString());
            m_quadrosExtras << q;
            if (pg.lugar.largura > 0) {
                colocarSobAsAbas(pagina, q, pg.lugar);
            } else {
                lp->addWidget(q);
                lp->addStretch();
            }
        }
        TABGERAL->addTab(rolavel(pagina), pg.legenda);
    }
}

// The grouping boxes of the profile, top to bottom; the template's six
// that a profile leaves out are not on the page.
void TelaRelatorio::montarGrupos() {
    const QVector<GrupoAgrupamento> padrao = {
        {QStringLiteral("CHKAGRP_RAZAO"), u("RAZÃO SOCIAL")},
        {QStringLiteral("CHKAGRP_UF"), QStringLiteral("UF")},
        {QStringLiteral("CHKAGRP_CIDADE"), QStringLiteral("CIDADE")},
        {QStringLiteral("CHKAGRP_BAIRRO"), QStringLiteral("BAIRRO")},
        {QStringLiteral("CHKAGRP_REGIAO"), QStringLiteral("REGIAO")},
        {QStringLiteral("CHKAGRP_STATUS"), QStringLiteral("STATUS DO PROCESSO KORVANDE")},
    };
    const QVector<QCheckBox *> proprios = {CHKAGRP_RAZAO, CHKAGRP_UF,     CHKAGRP_CIDADE,
                                           CHKAGRP_BAIRRO, CHKAGRP_REGIAO, CHKAGRP_STATUS};
    for (QCheckBox *c : proprios) c->setVisible(false);
    if (m_p.forma.emTwips && m_p.grupos.isEmpty()) {
        // One box every 360 twips from 720, the status box apart at 4560,
        // the help text beside them.
        const int lugares[][4] = {{360, 720, 2535, 240},  {360, 1080, 1575, 240}, {360, 1440, 2535, 240},
                                  {360, 1800, 3855, 240}, {360, 2160, 3015, 240}, {360, 4560, 4095, 240}};
        for (int i = 0; i < proprios.size(); ++i) {
            QCheckBox *c = proprios[i];
            c->setText(padrao[i].legenda);
            c->setVisible(true);
            m_grupos << c;
            kit::colocar(c, lugares[i][0], lugares[i][1], lugares[i][2], lugares[i][3]);
        }
        kit::colocar(LBLAJUDASINTETICO, 4680, 480, 6495, 4485);
        return;
    }
    auto *la = new QGridLayout(FRAAGRUPAMENTO);
    int n = 0;
    for (const GrupoAgrupamento &g : m_p.grupos.isEmpty() ? padrao : m_p.grupos) {
        QCheckBox *c = nullptr;
        for (QCheckBox *p : proprios)
            if (p->objectName() == g.nome) c = p;
        if (!c) c = kit::marca(FRAAGRUPAMENTO, g.nome, QString());
        c->setText(g.legenda);
        c->setVisible(true);
        m_grupos << c;
        // The template's status box stands apart, low in the frame (4560
        // twips from its top where the others end at 2160), as far as the
        // page's height allows.
        if (m_p.grupos.isEmpty() && c == CHKAGRP_STATUS) {
            la->setRowMinimumHeight(n, kit::px(1200));
            la->setRowStretch(n++, 1);
        }
        la->addWidget(c, n++, 0);
    }
    la->addWidget(LBLAJUDASINTETICO, 0, 1, std::max(n, 1), 1);
    la->setColumnStretch(1, 1);
}

QGroupBox *TelaRelatorio::quadroDaTela(const QString &nome) const {
    if (nome.isEmpty()) return nullptr;
    return findChild<QGroupBox *>(nome);
}

TabStrip *TelaRelatorio::abasInternas(const QString &nome) const {
    for (TabStrip *t : m_abasExtras)
        if (t->objectName() == nome) return t;
    return nullptr;
}

void TelaRelatorio::adicionarNaPesquisa(QWidget *w) { m_topoPesquisa->layout()->addWidget(w); }

void TelaRelatorio::colocarNaPesquisa(QWidget *w, const Lugar &lugar) {
    w->setParent(FRAPESQUISA_FISCAL);
    colocar(w, lugar);
    w->show();
}

QCheckBox *TelaRelatorio::grupo(const QString &nome) const {
    for (QCheckBox *c : m_grupos)
        if (c->objectName() == nome) return c;
    return nullptr;
}


}  // namespace korv
