// The report screen's layout: the button bar, the option and information
// frames, the search page with its frames, the members' extra pages, the
// grouping and result pages, and the events of their controls.
#include "reports/common/tela_relatorio.h"

#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "ui/painel_pesquisa.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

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

QComboBox *combo(const char *nome, QWidget *pai, bool digitavel = true) {
    return comboFiltro(QString::fromLatin1(nome), pai, !digitavel);
}

QLabel *rotulo(const QString &texto, QWidget *pai, const char *nome = nullptr) {
    auto *l = new QLabel(texto, pai);
    if (nome) l->setObjectName(QString::fromLatin1(nome));
    return l;
}

QGroupBox *quadro(const QString &legenda, const char *nome, QWidget *pai) {
    auto *g = new QGroupBox(legenda, pai);
    g->setObjectName(QString::fromLatin1(nome));
    return g;
}

QPushButton *botao(QWidget *pai, const QString &texto, const QString &nome, const QString &dica = QString()) {
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    b->setMinimumSize(72, 40);
    if (!dica.isEmpty()) b->setToolTip(dica);
    return b;
}

QCheckBox *chk(const char *texto, const char *nome, QWidget *pai) {
    auto *c = new QCheckBox(QString::fromUtf8(texto), pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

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
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
    w->hide();
}

}  // namespace

QComboBox *comboFiltro(const QString &nome, QWidget *pai, bool soEscolha) {
    auto *c = new QComboBox(pai);
    c->setObjectName(nome);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    // A combo that takes no typing: its text is one of its items or empty.
    if (soEscolha) {
        c->lineEdit()->setReadOnly(true);
        c->lineEdit()->installEventFilter(new AbrirLista(c));
    }
    return c;
}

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

    auto *raiz = new QVBoxLayout(this);
    raiz->addLayout(barra);
    raiz->addWidget(FRAOPCAO);
    raiz->addWidget(FRADADOS, 1);
    raiz->addWidget(TABGERAL, 1);
    // At the top left of the desktop.
    move(0, 0);
    resize(1000, 680);

    ligarEventos();
    for (auto it = m_p.legendas.cbegin(); it != m_p.legendas.cend(); ++it) {
        QObject *o = findChild<QObject *>(it.key());
        if (auto *g = qobject_cast<QGroupBox *>(o)) g->setTitle(it.value());
        else if (auto *l = qobject_cast<QLabel *>(o)) l->setText(it.value());
        else if (auto *b = qobject_cast<QAbstractButton *>(o)) b->setText(it.value());
    }
}

// The bar: a member's extra buttons at the left, the six of every member at
// the right.
QHBoxLayout *TelaRelatorio::montarBarra() {
    BTCANCELAR = botao(this, u("&Cancelar"), QStringLiteral("BTCANCELAR"), u("CANCELA TODA A OPERAÇÃO EM ANDAMENTO"));
    BTPESQUISAR = botao(this, QStringLiteral("&Pesquisar"), QStringLiteral("BTPESQUISAR"));
    BTEXCEL = botao(this, QStringLiteral("&Exportar"), QStringLiteral("BTEXCEL"));
    BtImp = botao(this, QStringLiteral("&Imprimir"), QStringLiteral("BtImp"));
    BTAJUDA = botao(this, QStringLiteral("&Ajuda"), QStringLiteral("BTAJUDA"));
    if (!m_p.ajuda) BTAJUDA->setProperty("semAjuda", true);
    BtSair = botao(this, QStringLiteral("&Sair"), QStringLiteral("BtSair"));
    auto *barra = new QHBoxLayout;
    for (const BotaoExtra &e : m_p.botoesExtras) {
        auto *b = botao(this, e.legenda, e.nome);
        extras << b;
        barra->addWidget(b);
        const QString nome = e.nome;
        connect(b, &QPushButton::clicked, this, [this, nome] { botaoExtra(nome); });
    }
    barra->addStretch();
    for (QPushButton *b : {BTCANCELAR, BTPESQUISAR, BTEXCEL, BtImp, BTAJUDA, BtSair}) barra->addWidget(b);
    return barra;
}

// The option frame: the operation combo, the report combo and the help line.
void TelaRelatorio::montarQuadroOpcao() {
    FRAOPCAO = quadro(QStringLiteral("SELECIONE"), "FRAOPCAO", this);
    LBLSELECAOVISIVEL = rotulo(QString(), FRAOPCAO, "LBLSELECAO");
    CMBSEL->setParent(FRAOPCAO);
    CMBOPCAO = combo("CMBOPCAO", FRAOPCAO, false);
    LBLAJUDA = rotulo(QString(), FRAOPCAO, "LBLAJUDA");
    LBLAJUDA->setWordWrap(true);
    QFont fa = LBLAJUDA->font();
    fa.setBold(true);
    LBLAJUDA->setFont(fa);
    auto *lo = new QGridLayout(FRAOPCAO);
    lo->addWidget(LBLSELECAOVISIVEL, 0, 0);
    lo->addWidget(CMBSEL, 1, 0);
    lo->addWidget(CMBOPCAO, 2, 0);
    lo->addWidget(LBLAJUDA, 0, 1, 3, 1);
    for (QComboBox *c : {CMBSEL, CMBOPCAO}) c->setMinimumWidth(340);
    lo->setColumnStretch(1, 1);
    QSizePolicy sp = CMBOPCAO->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    CMBOPCAO->setSizePolicy(sp);
}

// The information frame: the heading and the numbered lines of the profile.
void TelaRelatorio::montarQuadroDados() {
    FRADADOS = quadro(QString(), "FRADADOS", this);
    auto *ld = new QVBoxLayout(FRADADOS);
    auto *titulo = rotulo(m_p.tituloDados, FRADADOS);
    QFont ft = titulo->font();
    ft.setBold(true);
    ft.setPointSize(ft.pointSize() + 2);
    titulo->setFont(ft);
    ld->addWidget(titulo);
    for (const QString &l : m_p.linhasDados) ld->addWidget(rotulo(l, FRADADOS));
    ld->addStretch();
}

// The search page: a member's panels at the top, then the entity picker and
// the user, the name search, the address, the period with the region and
// the view options.
void TelaRelatorio::montarPaginaPesquisa() {
    auto *pagina0 = new QWidget;
    auto *lp0 = new QVBoxLayout(pagina0);
    lp0->setContentsMargins(4, 4, 4, 4);
    FRAPESQUISA_FISCAL = quadro(QString(), "FRAPESQUISA_FISCAL", pagina0);
    FRAPESQUISA_FISCAL->setObjectName(m_p.quadroPesquisa);
    lp0->addWidget(FRAPESQUISA_FISCAL);
    auto *lpf = new QGridLayout(FRAPESQUISA_FISCAL);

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
    if (m_p.seletorEntidade) {
        lpf->addWidget(FRARAZAOSOCIAL, linha, 0);
        lpf->addWidget(FRAMOSTRARRS, linha, 0);
        lpf->addWidget(FRAUSUARIO, linha++, 1);
    }
    if (m_p.pesquisaPorNome) lpf->addWidget(montarQuadroNome(), linha++, 0, 1, 2);
    if (m_p.seletorEntidade) {
        lpf->addWidget(FRACIDADEBAIRRO, linha++, 0, 1, 2);
        if (m_p.recuoQuadros > 0) lpf->addItem(new QSpacerItem(0, m_p.recuoQuadros), linha++, 0);
        lpf->addWidget(FRADATAS, linha, 0);
        lpf->addWidget(regiao, linha++, 1);
        lpf->addWidget(FRARELATORIO, linha++, 0);
    } else {
        // Without the entity picker the frames of the picker, the user, the
        // address and the region are not on the page.
        for (QWidget *w : {static_cast<QWidget *>(FRARAZAOSOCIAL), static_cast<QWidget *>(FRAMOSTRARRS),
                           static_cast<QWidget *>(FRAUSUARIO), static_cast<QWidget *>(FRACIDADEBAIRRO), regiao})
            w->setVisible(false);
        lpf->addWidget(FRADATAS, linha, 0);
        lpf->addWidget(FRARELATORIO, linha++, 1);
    }
    lpf->setRowStretch(linha, 1);
    lpf->setColumnStretch(0, 3);
    lpf->setColumnStretch(1, 2);
    TABGERAL->addTab(rolavel(pagina0), m_p.abas.value(0, QStringLiteral("PESQUISA")));
}

// The entity picker (kind and name) and, in its place once chosen, the
// entity chosen.
void TelaRelatorio::montarQuadroRazao() {
    FRARAZAOSOCIAL = quadro(u("SELECIONE A RAZÃO SOCIAL"), "FRARAZAOSOCIAL", FRAPESQUISA_FISCAL);
    LBLTIPORS = new RotuloClicavel(QStringLiteral("TIPO RS :"), FRARAZAOSOCIAL);
    LBLTIPORS->setObjectName(QStringLiteral("LBLTIPORS"));
    CMBTIPORAZAO = combo("CMBTIPORAZAO", FRARAZAOSOCIAL, false);
    CMBRAZAOSOCIAL = combo("CMBRAZAOSOCIAL", FRARAZAOSOCIAL);
    auto *lr = new QGridLayout(FRARAZAOSOCIAL);
    lr->addWidget(LBLTIPORS, 0, 0);
    lr->addWidget(CMBTIPORAZAO, 0, 1);
    lr->addWidget(CMBRAZAOSOCIAL, 1, 0, 1, 2);
    lr->setColumnStretch(1, 1);
    FRAMOSTRARRS = quadro(QStringLiteral("RAZAO SOCIAL SELECIONADA"), "FRAMOSTRARRS", FRAPESQUISA_FISCAL);
    LBLRAZAOSOCIAL = new RotuloClicavel(QString(), FRAMOSTRARRS);
    LBLRAZAOSOCIAL->setObjectName(QStringLiteral("LBLRAZAOSOCIAL"));
    LBLRAZAOSOCIAL->setWordWrap(true);
    (new QVBoxLayout(FRAMOSTRARRS))->addWidget(LBLRAZAOSOCIAL);
}

// The user frame (nothing fills it).
void TelaRelatorio::montarQuadroUsuario() {
    FRAUSUARIO = quadro(QStringLiteral("USUARIO"), "FRAUSUARIO", FRAPESQUISA_FISCAL);
    CMBUSUARIO = combo("CMBUSUARIO", FRAUSUARIO);
    auto *lu = new QVBoxLayout(FRAUSUARIO);
    lu->addWidget(rotulo(QStringLiteral("NOME DO USUSARIO-SISTEMA"), FRAUSUARIO, "Label1"));
    lu->addWidget(CMBUSUARIO);
}

// The address frame: state, city, district and street, and the button that
// clears them.
void TelaRelatorio::montarQuadroEndereco() {
    FRACIDADEBAIRRO = quadro(QString(), "FRACIDADEBAIRRO", FRAPESQUISA_FISCAL);
    CMBESTADO_CST = combo("CMBESTADO_CST", FRACIDADEBAIRRO);
    CMBCIDADE_CST = combo("CMBCIDADE_CST", FRACIDADEBAIRRO);
    CMBBAIRRO_CST = combo("CMBBAIRRO_CST", FRACIDADEBAIRRO);
    CMBLOGRADOURO_CST = combo("CMBLOGRADOURO_CST", FRACIDADEBAIRRO);
    BTLIMPARPESQUISA = new QPushButton(QStringLiteral("X"), FRACIDADEBAIRRO);
    BTLIMPARPESQUISA->setObjectName(QStringLiteral("BTLIMPARPESQUISA"));
    BTLIMPARPESQUISA->setToolTip(QStringLiteral("PERMITE LIMPAR A PESQUISA"));
    BTLIMPARPESQUISA->setAutoDefault(false);
    BTLIMPARPESQUISA->setFixedWidth(32);
    auto *le = new QGridLayout(FRACIDADEBAIRRO);
    le->addWidget(rotulo(QStringLiteral("ESTADO.:"), FRACIDADEBAIRRO), 0, 0);
    le->addWidget(CMBESTADO_CST, 0, 1);
    le->addWidget(rotulo(QStringLiteral("LOGRADOURO.:"), FRACIDADEBAIRRO), 0, 2);
    le->addWidget(CMBLOGRADOURO_CST, 0, 3);
    le->addWidget(BTLIMPARPESQUISA, 0, 4);
    le->addWidget(rotulo(QStringLiteral("CIDADE.:"), FRACIDADEBAIRRO), 1, 0);
    le->addWidget(CMBCIDADE_CST, 1, 1);
    le->addWidget(rotulo(QStringLiteral("BAIRRO.:"), FRACIDADEBAIRRO), 1, 2);
    le->addWidget(CMBBAIRRO_CST, 1, 3, 1, 2);
    le->setColumnStretch(1, 1);
    le->setColumnStretch(3, 1);
}

// The period frame: the date basis, the kind of period and the inputs of
// every kind, hidden until a kind is chosen.
void TelaRelatorio::montarQuadroDatas() {
    FRADATAS = quadro(QStringLiteral("Tempo"), "FRADATAS", FRAPESQUISA_FISCAL);
    CMBFILTRO = combo("CMBFILTRO", FRADATAS);
    CMBDATA = combo("CMBDATA", FRADATAS, false);
    // Wide enough for the longest date basis and period kind.
    CMBFILTRO->setMinimumWidth(150);
    CMBDATA->setMinimumWidth(130);
    LBLMDATA = rotulo(QStringLiteral("DATA"), FRADATAS, "LBLMDATA");
    MSKDATA = new MaskEdBox(FRADATAS);
    MSKDATA->setObjectName(QStringLiteral("MSKDATA"));
    MSKDATA->setMask(QStringLiteral("##/##/####"));
    LBLINICIO = rotulo(QStringLiteral("INICIO:"), FRADATAS, "LBLINICIO");
    MSKDATAINICIO = new MaskEdBox(FRADATAS);
    MSKDATAINICIO->setObjectName(QStringLiteral("MSKDATAINICIO"));
    MSKDATAINICIO->setMask(QStringLiteral("##/##/####"));
    LBLFIM = rotulo(QStringLiteral("FIM.:"), FRADATAS, "LBLFIM");
    MSKDATAFIM = new MaskEdBox(FRADATAS);
    MSKDATAFIM->setObjectName(QStringLiteral("MSKDATAFIM"));
    MSKDATAFIM->setMask(QStringLiteral("##/##/####"));
    CMBPB = combo("CMBPB", FRADATAS);
    CMBANO = combo("CMBANO", FRADATAS);
    auto *lt = new QGridLayout(FRADATAS);
    lt->addWidget(rotulo(QStringLiteral("Filtrar Por Data"), FRADATAS, "LBLMFILTRAR"), 0, 0);
    LBLMSELFILTRO = new RotuloClicavel(QStringLiteral("Opcoes de Filtro "), FRADATAS);
    LBLMSELFILTRO->setObjectName(QStringLiteral("LBLMSEL"));
    lt->addWidget(LBLMSELFILTRO, 0, 1);
    lt->addWidget(CMBFILTRO, 1, 0);
    lt->addWidget(CMBDATA, 1, 1);
    lt->addWidget(LBLMDATA, 0, 2);
    lt->addWidget(MSKDATA, 1, 2);
    lt->addWidget(CMBPB, 1, 3);
    lt->addWidget(CMBANO, 1, 4);
    lt->addWidget(LBLINICIO, 0, 3);
    lt->addWidget(MSKDATAINICIO, 0, 4);
    lt->addWidget(LBLFIM, 1, 3);
    lt->addWidget(MSKDATAFIM, 1, 4);
    for (QWidget *w : {static_cast<QWidget *>(MSKDATA), static_cast<QWidget *>(MSKDATAINICIO),
                       static_cast<QWidget *>(MSKDATAFIM), static_cast<QWidget *>(LBLMDATA),
                       static_cast<QWidget *>(LBLINICIO), static_cast<QWidget *>(LBLFIM), static_cast<QWidget *>(CMBPB),
                       static_cast<QWidget *>(CMBANO)})
        esconderComEspaco(w);
}

// The region beside the period frame.
QWidget *TelaRelatorio::montarRegiao() {
    auto *regiao = new QWidget(FRAPESQUISA_FISCAL);
    auto *lrg = new QVBoxLayout(regiao);
    lrg->setContentsMargins(0, 0, 0, 0);
    LBLMSETSERV = new RotuloClicavel(QStringLiteral("REGIAO PAIS"), regiao);
    LBLMSETSERV->setObjectName(QStringLiteral("LBLMSETSERV"));
    CMBREGIAO = combo("CMBREGIAO", regiao);
    lrg->addWidget(LBLMSETSERV);
    lrg->addWidget(CMBREGIAO);
    lrg->addStretch();
    return regiao;
}

// The view options: analytic or synthetic, the variant, the grid kind and
// the ordering.
void TelaRelatorio::montarQuadroRelatorio() {
    FRARELATORIO = quadro(u("Opçoes de Relatorio"), "FRARELATORIO", FRAPESQUISA_FISCAL);
    OPTANALITICO = new QRadioButton(QStringLiteral("Analitico"), FRARELATORIO);
    OPTANALITICO->setObjectName(QStringLiteral("OPTANALITICO"));
    OPTANALITICO->setChecked(true);
    OPTSINTETICO = new QRadioButton(QStringLiteral("Sintetico"), FRARELATORIO);
    OPTSINTETICO->setObjectName(QStringLiteral("OPTSINTETICO"));
    CMBORDENAR = combo("CMBORDENAR", FRARELATORIO, false);
    CMBRELATORIO = combo("CMBRELATORIO", FRARELATORIO);
    CMBGRID = combo("CMBGRID", FRARELATORIO);
    auto *lv = new QGridLayout(FRARELATORIO);
    lv->addWidget(OPTANALITICO, 0, 0);
    lv->addWidget(OPTSINTETICO, 1, 0);
    lv->addWidget(rotulo(QStringLiteral("Relatorio"), FRARELATORIO, "LBLMRELATORIO"), 0, 1);
    lv->addWidget(CMBRELATORIO, 0, 2);
    lv->addWidget(rotulo(QStringLiteral("Grid"), FRARELATORIO), 1, 1);
    lv->addWidget(CMBGRID, 1, 2);
    lv->addWidget(rotulo(QStringLiteral("Ordenar Por.:"), FRARELATORIO, "LBLMORDENAR"), 2, 1);
    lv->addWidget(CMBORDENAR, 2, 2);
    lv->setColumnStretch(2, 1);
}

// The name search: the text and where it must stand in the name.
QGroupBox *TelaRelatorio::montarQuadroNome() {
    FRAGRID = quadro(QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER"), "FRAGRID", FRAPESQUISA_FISCAL);
    TXTPESQUISA = new QLineEdit(FRAGRID);
    TXTPESQUISA->setObjectName(QStringLiteral("TXTPESQUISA"));
    OPTQQPARTE = new QRadioButton(QStringLiteral("Q.Q PARTE"), FRAGRID);
    OPTQQPARTE->setObjectName(QStringLiteral("OPTQQPARTE"));
    OPTQQPARTE->setChecked(true);
    OPTCOMECA = new QRadioButton(u("COMEÇO"), FRAGRID);
    OPTCOMECA->setObjectName(QStringLiteral("OPTCOMECA"));
    OPTFIM = new QRadioButton(QStringLiteral("FIM"), FRAGRID);
    OPTFIM->setObjectName(QStringLiteral("OPTFIM"));
    auto *lg = new QGridLayout(FRAGRID);
    lg->addWidget(rotulo(QStringLiteral("NOME DO PRODUTO"), FRAGRID, "LBLMNOME"), 0, 0);
    lg->addWidget(TXTPESQUISA, 1, 0, 1, 4);
    lg->addWidget(OPTQQPARTE, 2, 0);
    lg->addWidget(OPTCOMECA, 2, 1);
    lg->addWidget(OPTFIM, 2, 2);
    lg->addWidget(rotulo(QStringLiteral("LIMPAR PESQUISA"), FRAGRID, "LBLLIMPARPESQUISA"), 2, 3);
    return FRAGRID;
}

// The grouping page; a screen of two pages keeps its boxes off the screen.
void TelaRelatorio::montarPaginaAgrupamento() {
    auto *pagina1 = new QWidget;
    auto *lp1 = new QVBoxLayout(pagina1);
    FRAAGRUPAMENTO = quadro(u("OPÇOES DE AGRUPAMENTO"), "FRAAGRUPAMENTO", pagina1);
    CHKAGRP_RAZAO = chk("RAZÃO SOCIAL", "CHKAGRP_RAZAO", FRAAGRUPAMENTO);
    CHKAGRP_UF = chk("UF", "CHKAGRP_UF", FRAAGRUPAMENTO);
    CHKAGRP_CIDADE = chk("CIDADE", "CHKAGRP_CIDADE", FRAAGRUPAMENTO);
    CHKAGRP_BAIRRO = chk("BAIRRO", "CHKAGRP_BAIRRO", FRAAGRUPAMENTO);
    CHKAGRP_REGIAO = chk("REGIAO", "CHKAGRP_REGIAO", FRAAGRUPAMENTO);
    CHKAGRP_STATUS = chk("STATUS DO PROCESSO KORVANDE", "CHKAGRP_STATUS", FRAAGRUPAMENTO);
    LBLAJUDASINTETICO = rotulo(u(AJUDA_SINTETICO), FRAAGRUPAMENTO, "LBLAJUDASINTETICO");
    LBLAJUDASINTETICO->setWordWrap(true);
    montarGrupos();
    lp1->addWidget(FRAAGRUPAMENTO);
    lp1->addStretch();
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
    auto *lp2 = new QVBoxLayout(pagina2);
    FRARESULTADO = quadro(QString(), "FRARESULTADO", pagina2);
    GRIDDADOS = new FlexGrid(FRARESULTADO);
    GRIDDADOS->setObjectName(QStringLiteral("GRIDDADOS"));
    LBLITENSELECIONADOS = rotulo(QString(), FRARESULTADO, "LBLITENSELECIONADOS");
    LBLQTDE_REG = rotulo(QString(), FRARESULTADO, "LBLQTDE_REG");
    auto *lres = new QVBoxLayout(FRARESULTADO);
    lres->addWidget(GRIDDADOS, 1);
    auto *contagem = new QHBoxLayout;
    contagem->addWidget(LBLITENSELECIONADOS);
    contagem->addStretch();
    contagem->addWidget(LBLQTDE_REG);
    lres->addLayout(contagem);
    lp2->addWidget(FRARESULTADO);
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
    // Another view asks for a new search before printing or exporting.
    connect(OPTANALITICO, &QRadioButton::clicked, this, [this] {
        OPTANALITICO_Click();
        ATUALIZAR_PESQUISA();
    });
    connect(OPTSINTETICO, &QRadioButton::clicked, this, [this] {
        OPTSINTETICO_Click();
        ATUALIZAR_PESQUISA();
    });
    connect(CMBTIPORAZAO, &QComboBox::activated, this, [this](int) { CMBTIPORAZAO_Click(); });
    connect(CMBRAZAOSOCIAL, &QComboBox::activated, this, [this](int) { CMBRAZAOSOCIAL_Click(); });
    connect(LBLRAZAOSOCIAL, &RotuloClicavel::clicado, this, [this] { LBLRAZAOSOCIAL_Click(); });
    connect(LBLTIPORS, &RotuloClicavel::clicado, this, [this] { LBLTIPORS_Click(); });
    if (m_p.limparPeriodoNoRotulo)
        connect(LBLMSELFILTRO, &RotuloClicavel::clicado, this, [this] { LBLMSELFILTRO_Click(); });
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
                auto *q = new QGroupBox(sub);
                q->setObjectName(sp.quadro);
                ls->addWidget(q);
                ls->addStretch();
                m_quadrosExtras << q;
                t->addTab(rolavel(sub), sp.legenda);
            }
            m_abasExtras << t;
            lp->addWidget(t);
        } else {
            auto *q = new QGroupBox(pagina);
            q->setObjectName(pg.quadro);
            m_quadrosExtras << q;
            lp->addWidget(q);
            lp->addStretch();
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
    auto *la = new QGridLayout(FRAAGRUPAMENTO);
    int n = 0;
    for (const GrupoAgrupamento &g : m_p.grupos.isEmpty() ? padrao : m_p.grupos) {
        QCheckBox *c = nullptr;
        for (QCheckBox *p : proprios)
            if (p->objectName() == g.nome) c = p;
        if (!c) {
            c = new QCheckBox(FRAAGRUPAMENTO);
            c->setObjectName(g.nome);
        }
        c->setText(g.legenda);
        c->setVisible(true);
        m_grupos << c;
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

QCheckBox *TelaRelatorio::grupo(const QString &nome) const {
    for (QCheckBox *c : m_grupos)
        if (c->objectName() == nome) return c;
    return nullptr;
}


}  // namespace korv
