// The report screen, one implementation for every profile.
#include "reports/common/tela_relatorio.h"

#include "core/banco.h"
#include "core/catalogo.h"
#include "core/combos.h"
#include "core/contexto.h"
#include "core/exportar_grid.h"
#include "core/globais.h"
#include "core/impressao.h"
#include "core/imprimir_copias.h"
#include "core/razao.h"
#include "core/entidades.h"
#include "core/texto.h"
#include "core/validar.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/impressora.h"
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "reports/common/painel_produto.h"
#include "reports/common/tela_relatorio_dados.h"
#include "ui/painel_pesquisa.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace korv {

namespace {

const char *const TITULO_AVISO = "ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO";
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

// A filled single box through its kind's validator.
bool validarPeriodo(TipoPeriodo::Validador v, const QString &texto) {
    switch (v) {
    case TipoPeriodo::Validador::Nenhum: return true;
    case TipoPeriodo::Validador::Data: return VALIDAR_DATA(texto);
    case TipoPeriodo::Validador::MesAno: return VALIDAR_MES_ANO(texto);
    case TipoPeriodo::Validador::DiaMes: return VALIDAR_DIA_MES(texto);
    case TipoPeriodo::Validador::DiaAno: return VALIDAR_DIA_ANO(texto);
    case TipoPeriodo::Validador::Ano: return VALIDAR_ANO(texto);
    }
    return true;
}

// Every input of the period kinds hidden.
void esconderPeriodo(TelaRelatorio &t) {
    for (QWidget *w : {static_cast<QWidget *>(t.MSKDATAINICIO), static_cast<QWidget *>(t.MSKDATAFIM),
                       static_cast<QWidget *>(t.MSKDATA), static_cast<QWidget *>(t.LBLINICIO),
                       static_cast<QWidget *>(t.LBLFIM), static_cast<QWidget *>(t.LBLMDATA),
                       static_cast<QWidget *>(t.CMBPB), static_cast<QWidget *>(t.CMBANO)})
        w->hide();
}

// "dd/mm/yyyy" as "yyyy-mm-dd".
QString iso(const QString &d) { return d.mid(6, 4) + QLatin1Char('-') + d.mid(3, 2) + QLatin1Char('-') + d.left(2); }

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

const QVector<TipoPeriodo> &tiposPeriodo() {
    using F = TipoPeriodo::Forma;
    using V = TipoPeriodo::Validador;
    const QString data = QStringLiteral("##/##/####"), dataVazia = QStringLiteral("__/__/____");
    const QString informeData = QStringLiteral("FAVOR INFORMAR A DATA A SER PESQUISADO");
    const QString informeDiaMes = QStringLiteral("FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO");
    const QString informeAno = QStringLiteral("FAVOR INFORMAR O ANO");
    static const QVector<TipoPeriodo> t = {
        {QStringLiteral("DIA/MES/ANO"), F::Dia, QStringLiteral("DATA(DIA)"), data, dataVazia, informeData, {}, V::Data},
        {QStringLiteral("APOS A DATA"), F::Caixa, QStringLiteral("DATA > QUE"), data, dataVazia, informeData, {}, V::Data},
        {QStringLiteral("ANTES DA DATA"), F::Caixa, QStringLiteral("DATA < QUE"), data, dataVazia, informeData, {},
         V::Data},
        {QStringLiteral("PARTIR DATA"), F::Caixa, QStringLiteral("DATA <= QUE"), data, dataVazia, informeData, {},
         V::Data},
        {QStringLiteral("PARTIR ANTES DATA"), F::Caixa, QStringLiteral("DATA >= QUE"), data, dataVazia, informeData, {},
         V::Data},
        {QStringLiteral("DIA/MES"), F::Caixa, QStringLiteral("DIA/MES"), QStringLiteral("##/##"), QStringLiteral("__/__"),
         informeDiaMes, {}, V::DiaMes},
        {QStringLiteral("DIA/ANO"), F::Caixa, QStringLiteral("DIA/ANO)"), QStringLiteral("##/####"),
         QStringLiteral("__/____"), informeDiaMes, {}, V::DiaAno},
        {QStringLiteral("DIA"), F::Caixa, QStringLiteral("DIA"), QStringLiteral("##"), QStringLiteral("__"),
         QStringLiteral("FAVOR INFORMAR O DIA A SER PESQUISADO"), {}, V::Nenhum},
        {QStringLiteral("MES/ANO"), F::MesAno, QStringLiteral("MES/ANO"), QStringLiteral("##/####"),
         QStringLiteral("__/____"), QStringLiteral("FAVOR INFORMAR A DATA E O ANO A SER PESQUISADO"), {}, V::MesAno},
        {QStringLiteral("ANO"), F::Caixa, QStringLiteral("ANO"), QStringLiteral("####"), QStringLiteral("____"),
         QStringLiteral("FAVOR INFORMAR O ANO DA PESQUISA"), {}, V::Ano},
        {QStringLiteral("BIMESTRE"), F::SubAno, QStringLiteral("BIMESTRE"), {}, {},
         QStringLiteral("FAVOR INFORMAR O BIMESTRE"), informeAno, V::Nenhum, 4},
        {QStringLiteral("TRIMESTRE"), F::SubAno, QStringLiteral("TRIMESTRE"), {}, {},
         QStringLiteral("FAVOR INFORMAR O TRIMESTRE"), informeAno, V::Nenhum, 3},
        {QStringLiteral("SEMESTRE"), F::SubAno, QStringLiteral("SEMESTRE"), {}, {},
         QStringLiteral("FAVOR INFORMAR O SEMESTRE"), informeAno, V::Nenhum, 2},
        {QStringLiteral("PERIODO"), F::Intervalo, QString(), data, dataVazia,
         QStringLiteral("FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO"),
         QStringLiteral("FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO"), V::Data},
    };
    return t;
}

const TipoPeriodo *tipoPeriodoDe(const QString &texto) {
    for (const TipoPeriodo &t : tiposPeriodo())
        if (t.texto == texto) return &t;
    return nullptr;
}

const QVector<TipoPeriodo> &periodosPadrao() {
    static const QVector<TipoPeriodo> p = {*tipoPeriodoDe(QStringLiteral("DIA/MES/ANO")),
                                           *tipoPeriodoDe(QStringLiteral("MES/ANO")),
                                           *tipoPeriodoDe(QStringLiteral("PERIODO"))};
    return p;
}

QHash<QString, int> rotinasPadrao() {
    return {{QStringLiteral("IDENTIFICAR_FORMULARIO"), 1}, {QStringLiteral("INICIAR_TELA"), 2},
            {QStringLiteral("LIMPAR_CAMPOS"), 3},          {QStringLiteral("LBLMSETSERV_Click"), 3},
            {QStringLiteral("PREPARAR_RELATORIO"), 4},     {QStringLiteral("MOSTRAR_BOTOES"), 5},
            {QStringLiteral("MOSTRAR_OBJETOS"), 6},        {QStringLiteral("CONSISTE"), 7},
            {QStringLiteral("BTPESQUISAR_Click"), 8},      {QStringLiteral("CMBFILTRO_Click"), 14},
            {QStringLiteral("CMBORDENAR_Click"), 34},      {QStringLiteral("BTCANCELAR_Click"), 39},
            {QStringLiteral("BtImp_Click"), 40},           {QStringLiteral("IMPRESSAO"), 41},
            {QStringLiteral("BtSair_Click"), 42},          {QStringLiteral("CMBOPCAO_Click"), 44},
            {QStringLiteral("CMBDATA_Click"), 104},        {QStringLiteral("LBLTIPORS_Click"), 111},
            {QStringLiteral("CMBRAZAOSOCIAL_Click"), 112}, {QStringLiteral("LBLRAZAOSOCIAL_Click"), 113},
            {QStringLiteral("CMBSEL_Click"), 124},         {QStringLiteral("CONSISTE_TEMPO"), 125},
            {QStringLiteral("CHKAGRP_RAZAO_LostFocus"), 143}, {QStringLiteral("IDENTIFICAR_RELATORIO"), 146},
            {QStringLiteral("OPTANALITICO_Click"), 147},   {QStringLiteral("OPTSINTETICO_Click"), 148},
            {QStringLiteral("ATUALIZAR_PESQUISA"), 152},   {QStringLiteral("RELATORIO_PDCIAFISCALSAIDA_RSNF"), 173}};
}

QVariant codigoRotulo(const QString &t) { return numeroOuNulo(t.trimmed()); }

TelaRelatorio::TelaRelatorio(const PerfilRelatorio &perfil) : m_p(perfil) {
    setObjectName(m_p.classe);
    setWindowTitle(m_p.legenda);
    setAttribute(Qt::WA_DeleteOnClose);
    montarTela();
    // A member without operation handling: the base's handler of the
    // operation combo goes, so a choice sets no process and no mode.
    if (!m_p.tratarOperacao) QObject::disconnect(CMBSEL, &QComboBox::activated, this, nullptr);
    if (m_p.recebeFilial) Receptores<ReceptorFilial>::registrar(m_p.nomeTela, this);

    // Load: the display name, then the start mode.
    rotina("Form_Load", [this] {
        TELA_ATUAL = m_p.nomeTela;
        TELA_PRONTA = QStringLiteral("NAO");
        LBLFORMULARIO = m_p.nomeTela;
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

TelaRelatorio::~TelaRelatorio() {
    if (m_p.recebeFilial) Receptores<ReceptorFilial>::remover(m_p.nomeTela, this);
}

QString TelaRelatorio::localDe(const QString &rotina) const {
    return m_p.local(rotina == QLatin1String("CARREGAR_COMBO") ? QStringLiteral("PREPARAR_RELATORIO") : rotina);
}

QString TelaRelatorio::nomeRecordado(const QString &rotina) const {
    return m_p.nomeRecordado(rotina == QLatin1String("CARREGAR_COMBO") ? QStringLiteral("PREPARAR_RELATORIO") : rotina);
}

// ---- The form --------------------------------------------------------------------

void TelaRelatorio::montarTela() {
    auto botao = [this](const char *texto, const char *nome, const QString &dica = QString()) {
        auto *b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        b->setMinimumSize(72, 40);
        if (!dica.isEmpty()) b->setToolTip(dica);
        return b;
    };
    BTCANCELAR = botao("&Cancelar", "BTCANCELAR", u("CANCELA TODA A OPERAÇÃO EM ANDAMENTO"));
    BTPESQUISAR = botao("&Pesquisar", "BTPESQUISAR");
    BTEXCEL = botao("&Exportar", "BTEXCEL");
    BtImp = botao("&Imprimir", "BtImp");
    BTAJUDA = botao("&Ajuda", "BTAJUDA");
    if (!m_p.ajuda) BTAJUDA->setProperty("semAjuda", true);
    BtSair = botao("&Sair", "BtSair");
    auto *barra = new QHBoxLayout;
    for (const BotaoExtra &e : m_p.botoesExtras) {
        auto *b = new QPushButton(e.legenda, this);
        b->setObjectName(e.nome);
        b->setAutoDefault(false);
        b->setMinimumSize(72, 40);
        extras << b;
        barra->addWidget(b);
        const QString nome = e.nome;
        connect(b, &QPushButton::clicked, this, [this, nome] { botaoExtra(nome); });
    }
    barra->addStretch();
    for (QPushButton *b : {BTCANCELAR, BTPESQUISAR, BTEXCEL, BtImp, BTAJUDA, BtSair}) barra->addWidget(b);

    // Option frame.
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

    // Information frame.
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

    // Tabs.
    TABGERAL = new TabStrip(this);
    TABGERAL->setObjectName(QStringLiteral("TABGERAL"));
    auto *pagina0 = new QWidget;
    auto *lp0 = new QVBoxLayout(pagina0);
    lp0->setContentsMargins(4, 4, 4, 4);
    FRAPESQUISA_FISCAL = quadro(QString(), "FRAPESQUISA_FISCAL", pagina0);
    FRAPESQUISA_FISCAL->setObjectName(m_p.quadroPesquisa);
    lp0->addWidget(FRAPESQUISA_FISCAL);
    auto *lpf = new QGridLayout(FRAPESQUISA_FISCAL);

    // Entity picker and the entity chosen.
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

    // User frame (nothing fills it).
    FRAUSUARIO = quadro(QStringLiteral("USUARIO"), "FRAUSUARIO", FRAPESQUISA_FISCAL);
    CMBUSUARIO = combo("CMBUSUARIO", FRAUSUARIO);
    auto *lu = new QVBoxLayout(FRAUSUARIO);
    lu->addWidget(rotulo(QStringLiteral("NOME DO USUSARIO-SISTEMA"), FRAUSUARIO, "Label1"));
    lu->addWidget(CMBUSUARIO);

    // Address frame.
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

    // Period frame.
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
                       static_cast<QWidget *>(CMBANO)}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
        w->hide();
    }

    // Region.
    auto *regiao = new QWidget(FRAPESQUISA_FISCAL);
    auto *lrg = new QVBoxLayout(regiao);
    lrg->setContentsMargins(0, 0, 0, 0);
    LBLMSETSERV = new RotuloClicavel(QStringLiteral("REGIAO PAIS"), regiao);
    LBLMSETSERV->setObjectName(QStringLiteral("LBLMSETSERV"));
    CMBREGIAO = combo("CMBREGIAO", regiao);
    lrg->addWidget(LBLMSETSERV);
    lrg->addWidget(CMBREGIAO);
    lrg->addStretch();

    // View options.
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
    if (m_p.pesquisaPorNome) {
        // Name search: the text and where it must stand in the name.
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
        lpf->addWidget(FRAGRID, linha++, 0, 1, 2);
    }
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
    // A search page taller than the window scrolls inside it.
    auto *rolagem = new QScrollArea;
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidget(pagina0);
    TABGERAL->addTab(rolagem, m_p.abas.value(0, QStringLiteral("PESQUISA")));
    montarPaginasExtras();

    // Grouping page.
    auto *pagina1 = new QWidget;
    auto *lp1 = new QVBoxLayout(pagina1);
    FRAAGRUPAMENTO = quadro(u("OPÇOES DE AGRUPAMENTO"), "FRAAGRUPAMENTO", pagina1);
    auto chk = [this](const char *texto, const char *nome) {
        auto *c = new QCheckBox(QString::fromUtf8(texto), FRAAGRUPAMENTO);
        c->setObjectName(QString::fromLatin1(nome));
        return c;
    };
    CHKAGRP_RAZAO = chk("RAZÃO SOCIAL", "CHKAGRP_RAZAO");
    CHKAGRP_UF = chk("UF", "CHKAGRP_UF");
    CHKAGRP_CIDADE = chk("CIDADE", "CHKAGRP_CIDADE");
    CHKAGRP_BAIRRO = chk("BAIRRO", "CHKAGRP_BAIRRO");
    CHKAGRP_REGIAO = chk("REGIAO", "CHKAGRP_REGIAO");
    CHKAGRP_STATUS = chk("STATUS DO PROCESSO KORVANDE", "CHKAGRP_STATUS");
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

    // Result page.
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

    auto *raiz = new QVBoxLayout(this);
    raiz->addLayout(barra);
    raiz->addWidget(FRAOPCAO);
    raiz->addWidget(FRADADOS, 1);
    raiz->addWidget(TABGERAL, 1);
    // At the top left of the desktop.
    move(0, 0);
    resize(1000, 680);

    // Events.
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

    for (auto it = m_p.legendas.cbegin(); it != m_p.legendas.cend(); ++it) {
        QObject *o = findChild<QObject *>(it.key());
        if (auto *g = qobject_cast<QGroupBox *>(o)) g->setTitle(it.value());
        else if (auto *l = qobject_cast<QLabel *>(o)) l->setText(it.value());
        else if (auto *b = qobject_cast<QAbstractButton *>(o)) b->setText(it.value());
    }
}

bool TelaRelatorio::eventFilter(QObject *o, QEvent *e) {
    if (o == CHKAGRP_RAZAO && e->type() == QEvent::FocusOut && m_p.avisoAgrupamentoRazao) {
        CHKAGRP_RAZAO_LostFocus();
        return false;
    }
    if (o == MSKDATAINICIO && e->type() == QEvent::KeyPress) {
        // Digits and Backspace pass; Enter also moves on to the last day.
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            MSKDATAFIM->setFocus();
            return true;
        }
        const QString t = k->text();
        if (!t.isEmpty() && t[0].isPrint() && !t[0].isDigit()) return true;
    }
    return Tela::eventFilter(o, e);
}

// ---- Spine -------------------------------------------------------------------------

void TelaRelatorio::aposIdentificar() {
    LBLSELECAOVISIVEL->setText(LBLSELECAO);
    CMBSEL->setCurrentIndex(-1);
}

void TelaRelatorio::LIMPAR_CAMPOS() {
    rotina("LIMPAR_CAMPOS", [this] {
        CMBRAZAOSOCIAL->setEditText(QString());
        CMBTIPORAZAO->setEditText(QString());
        LBLCMZ.clear();
        LBLCRS.clear();
        LBLNIVELATUAL.clear();
        LBLTIPOCST_RS.clear();
        // The address filter of an earlier report does not follow a cancel.
        LBLCUF.clear();
        LBLUF.clear();
        LBLCMUN.clear();
        LBLcBAIRRO.clear();
        LBLCLG.clear();
    });
}

void TelaRelatorio::aoEscolherOperacao(qint32) {
    rotina("CMBSEL_Click", [this] {
        LBLPROCESSO = QStringLiteral("INFORMAR");
        INICIAR_TELA();
    });
}

void TelaRelatorio::CARREGAR_COMBO() { prepararRelatorio(); }

void TelaRelatorio::prepararRelatorio() {
    if (LBLPROCESSO == QLatin1String("INFORMAR")) {
        CARREGAR_COMBO_RELATORIO_PSE(CMBOPCAO, LBLPSE);
        CMBOPCAO->setCurrentIndex(-1);
    } else if (LBLPROCESSO == QLatin1String("RELATORIO")) {
        CMBTIPORAZAO->clear();
        CMBTIPORAZAO->addItems(m_p.tiposRazao);
        CMBTIPORAZAO->setEditText(m_p.tiposRazao.value(0));
        CMBTIPORAZAO_Click();
    }
}

void TelaRelatorio::CMBOPCAO_Click() {
    rotina("CMBOPCAO_Click", [this] {
        if (CMBOPCAO->currentText().isEmpty()) return;
        LBLcREL = QString::number(BUSCAR_CREL(CMBOPCAO->currentText()));
        LBLPROCESSO = QStringLiteral("RELATORIO");
        INICIAR_TELA();
    });
}

void TelaRelatorio::MOSTRAR_BOTOES() {
    rotina("MOSTRAR_BOTOES", [this] {
        for (QPushButton *b : {BtSair, BtImp, BTCANCELAR, BTPESQUISAR, BTEXCEL}) b->hide();
        BTAJUDA->show();
        BtSair->show();
        if (LBLPROCESSO == QLatin1String("INICIAR")) return;
        BTCANCELAR->show();
        if (LBLPROCESSO == QLatin1String("RELATORIO") &&
            (m_p.pesquisarSempre || m_p.pesquisaImediata.contains(LBLcREL)))
            BTPESQUISAR->show();
    });
}

void TelaRelatorio::MOSTRAR_OBJETOS() {
    MOSTRAR_BOTOES();
    for (QWidget *w : {static_cast<QWidget *>(FRAOPCAO), static_cast<QWidget *>(LBLAJUDA),
                       static_cast<QWidget *>(CMBOPCAO), static_cast<QWidget *>(FRADADOS),
                       static_cast<QWidget *>(TABGERAL), static_cast<QWidget *>(FRARAZAOSOCIAL),
                       static_cast<QWidget *>(FRAMOSTRARRS), static_cast<QWidget *>(FRADATAS),
                       static_cast<QWidget *>(FRARELATORIO), static_cast<QWidget *>(FRAAGRUPAMENTO),
                       static_cast<QWidget *>(FRARESULTADO), static_cast<QWidget *>(GRIDDADOS)})
        w->hide();
    for (int i = 0; i < TABGERAL->Tabs(); ++i) TABGERAL->setTabVisible(i, false);
    for (QWidget *w : m_quadrosExtras) w->hide();
    for (TabStrip *t : m_abasExtras) {
        t->hide();
        for (int i = 0; i < t->Tabs(); ++i) t->setTabVisible(i, false);
    }
    FRAOPCAO->setEnabled(true);
    FRAOPCAO->show();
    if (LBLPROCESSO == QLatin1String("INICIAR")) {
        LBLAJUDA->setText(m_p.ajudaInicio);
        LBLAJUDA->show();
        FRADADOS->show();
    } else if (LBLPROCESSO == QLatin1String("INFORMAR")) {
        CMBOPCAO->setEnabled(true);
        CMBOPCAO->show();
        LBLAJUDA->setText(u("SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS"));
        LBLAJUDA->show();
        FRADADOS->show();
    } else if (LBLPROCESSO == QLatin1String("RELATORIO")) {
        LBLAJUDA->setText(QStringLiteral("SELECIONE OS PARAMETROS DE PESQUISA E TECLE PESQUISAR"));
        LBLAJUDA->show();
        CMBOPCAO->show();
        TABGERAL->show();
        TABGERAL->setTabVisible(0, true);
        FRAPESQUISA_FISCAL->setEnabled(true);
        FRAPESQUISA_FISCAL->show();
        if (m_p.seletorEntidade) FRARAZAOSOCIAL->show();
        FRADATAS->show();
        if (m_p.opcoesRelatorio) {
            FRARELATORIO->show();
            OPTANALITICO_Click();
        }
        // The extra pages of the process, with their inner tabs and frames.
        for (int i = 0; i < m_p.paginasExtras.size(); ++i) {
            const PaginaRelatorio &pg = m_p.paginasExtras[i];
            if (pg.oculta || (!pg.pse.isEmpty() && pg.pse != LBLPSE)) continue;
            TABGERAL->setTabVisible(1 + i, true);
            if (auto *q = quadroDaTela(pg.quadro)) q->show();
            if (TabStrip *t = abasInternas(pg.abas)) {
                t->show();
                for (int j = 0; j < t->Tabs(); ++j) t->setTabVisible(j, true);
                for (const SubpaginaRelatorio &sp : pg.subpaginas)
                    if (auto *q = quadroDaTela(sp.quadro)) q->show();
            }
        }
        if (m_p.agrupamentoAoEntrar) TABGERAL->setTabVisible(m_p.paginaAgrupamento, true);
        aoEntrarRelatorio();
        TABGERAL->setTab(0);
        aplicarBaseFixa();
    }
}

// A report whose date basis is fixed: one entry, locked.
void TelaRelatorio::aplicarBaseFixa() {
    for (const BaseFixa &b : m_p.basesFixas) {
        if (!b.pse.isEmpty() && LBLPSE != b.pse) continue;
        if (!b.pseDiferente.isEmpty() && LBLPSE == b.pseDiferente) continue;
        if (!b.operacao.isEmpty() && CMBSEL->currentText() != b.operacao) continue;
        if (CMBOPCAO->currentText() != b.relatorio) continue;
        FRADATAS->show();
        CMBFILTRO->clear();
        CMBFILTRO->addItem(b.base);
        CMBFILTRO->setCurrentIndex(0);
        CMBFILTRO->setEnabled(false);
        CMBFILTRO_Click();
        return;
    }
}

bool TelaRelatorio::grupoMarcado() const {
    for (const QString &nome : m_p.gruposContados) {
        auto *c = findChild<QCheckBox *>(nome);
        if (c && c->isChecked()) return true;
    }
    return false;
}

void TelaRelatorio::CONSISTE() {
    rotina("CONSISTE", [this] {
        FLAG_CONSISTE.clear();
        auto recusar = [](const char *texto) {
            MsgBox(u(texto));
            FLAG_CONSISTE = QStringLiteral("VER");
        };
        if (CMBFILTRO->currentText() != u("NÃO FILTRAR") && !CMBDATA->currentText().isEmpty()) {
            CONSISTE_TEMPO();
            if (FLAG_CONSISTE == QLatin1String("VER")) return;
        }
        if (!m_p.pseRegra48.isEmpty() && LBLPSE == m_p.pseRegra48 && LBLcREL == QLatin1String("48")) {
            const char *semEscolha = "SELECIONE CLIENTE ,PRODUTO OU NOTA FISCAL PARA REALIZAR A PESQUISA";
            if (m_p.regra48Produto) {
                // The product of the screen's product block, the only choice it asks for.
                const PainelProduto *produto = findChild<PainelProduto *>();
                if (!produto || produto->LBLCODPROD.isEmpty()) return recusar(semEscolha);
            } else {
                if (LBLCRS.isEmpty()) return recusar(semEscolha);
                if (!m_p.regra48SoEntidade && CMBRELATORIO->currentText() == QLatin1String("SAIDA"))
                    return recusar("NESTE TIPO DE RELATORIO DE SAIDA E OBRIGATORIO INFORMAR A RAZAO SOCIAL E A NOTA "
                                   "FISCAL , PARA REALIZAR A PESQUISA");
                if (!m_p.regra48SoEntidade && CMBDATA->currentText().isEmpty())
                    return recusar("SELECIONE O PERIODO QUE DEJESA PESQUISAR ,PRODUTO OU NOTA FISCAL PARA REALIZAR A "
                                   "PESQUISA");
            }
        }
        if (OPTSINTETICO->isChecked() && !grupoMarcado())
            recusar("POR FAVOR INFORME PELO MEMOS 1 TIPO DE AGRUPAMENTO AGRUPAMENTO DESEJADO NA PESQUISA ,PRODUTO OU "
                    "NOTA FISCAL OU STATUS DO PROCESSO KORVANDE (SPS), PARA REALIZAR A PESQUISA");
    });
}

const TipoPeriodo *TelaRelatorio::tipoPeriodo() const {
    for (const TipoPeriodo &t : m_p.periodos)
        if (t.texto == CMBDATA->currentText()) return &t;
    return tipoPeriodoDe(CMBDATA->currentText());
}

void TelaRelatorio::CONSISTE_TEMPO() {
    rotina("CONSISTE_TEMPO", [this] {
        FLAG_CONSISTE.clear();
        auto recusar = [](const QString &texto, QWidget *foco) {
            MsgBox(texto, Botoes::Ok, Icone::Informacao, u(TITULO_AVISO));
            if (foco) foco->setFocus();
            FLAG_CONSISTE = QStringLiteral("VER");
        };
        auto falhou = [] { FLAG_CONSISTE = QStringLiteral("VER"); };
        if (CMBFILTRO->currentText().isEmpty())
            return recusar(QStringLiteral("FAVOR INFORMAR A DATA DE FILTRO A SER UTILIZADA NA PESQUISA"), CMBFILTRO);
        if (CMBDATA->currentText().isEmpty()) return;
        const TipoPeriodo *t = tipoPeriodo();
        if (!t) return;
        switch (t->forma) {
        case TipoPeriodo::Forma::Intervalo:
            if (MSKDATAINICIO->Text() == t->vazio) return recusar(t->mensagemVazio, MSKDATAINICIO);
            if (MSKDATAFIM->Text() == t->vazio) return recusar(t->mensagemFimVazio, MSKDATAFIM);
            if (!VALIDAR_DATA(MSKDATAINICIO->Text()) || !VALIDAR_DATA(MSKDATAFIM->Text()) ||
                !VALIDAR_PERIODO(MSKDATAINICIO->Text(), MSKDATAFIM->Text()))
                return falhou();
            break;
        case TipoPeriodo::Forma::SubAno:
            if (CMBPB->currentText().isEmpty()) return recusar(t->mensagemVazio, CMBPB);
            if (CMBANO->currentText().isEmpty()) return recusar(t->mensagemFimVazio, t->focoNoAno ? CMBANO : CMBPB);
            break;
        default:
            if (MSKDATA->Text() == t->vazio) return recusar(t->mensagemVazio, MSKDATA);
            if (!validarPeriodo(t->validador, MSKDATA->Text())) return falhou();
            break;
        }
    });
}

TelaRelatorio::Periodo TelaRelatorio::periodo(const QStringList &bases) const {
    Periodo p;
    const TipoPeriodo *t = tipoPeriodo();
    if (!t || !bases.contains(CMBFILTRO->currentText())) return p;
    switch (t->forma) {
    case TipoPeriodo::Forma::Dia:
        if (MSKDATA->Text() == t->vazio) return p;
        p.inicio = p.fim = iso(MSKDATA->Text());
        break;
    case TipoPeriodo::Forma::MesAno: {
        if (MSKDATA->Text() == t->vazio) return p;
        const QString m = MSKDATA->Text();
        const QDate d(m.mid(3, 4).toInt(), m.left(2).toInt(), 1);
        if (!d.isValid()) return p;
        p.inicio = d.toString(QStringLiteral("yyyy-MM-dd"));
        p.fim = d.addMonths(1).addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));
        break;
    }
    case TipoPeriodo::Forma::Intervalo:
        p.inicio = iso(MSKDATAINICIO->Text());
        p.fim = iso(MSKDATAFIM->Text());
        break;
    case TipoPeriodo::Forma::Caixa:
    case TipoPeriodo::Forma::SubAno:
        // No loader of the family reads these kinds yet.
        return p;
    }
    p.ativo = true;
    return p;
}

void TelaRelatorio::BTPESQUISAR_Click() {
    rotina("BTPESQUISAR_Click", [this] {
        CONSISTE();
        if (FLAG_CONSISTE == QLatin1String("VER")) return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        struct Cursor {
            ~Cursor() { QApplication::restoreOverrideCursor(); }
        } cursor;
        if (!m_p.validaApenas) carregar();
        BTPESQUISAR->hide();
    });
}

void TelaRelatorio::BTCANCELAR_Click() {
    rotina("BTCANCELAR_Click", [this] {
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void TelaRelatorio::BtSair_Click() {
    rotina("BtSair_Click", [this] { descarregar(); });
}

// ---- Filters -------------------------------------------------------------------------

void TelaRelatorio::CMBFILTRO_Click() {
    rotina("CMBFILTRO_Click", [this] {
        if (CMBFILTRO->currentText().isEmpty()) return;
        esconderPeriodo(*this);
        CMBDATA->clear();
        for (const TipoPeriodo &t : m_p.periodos) CMBDATA->addItem(t.texto);
        CMBDATA->setEditText(QString());
    });
}

void TelaRelatorio::CMBDATA_Click() {
    rotina("CMBDATA_Click", [this] {
        esconderPeriodo(*this);
        ATUALIZAR_PESQUISA();
        const TipoPeriodo *t = tipoPeriodo();
        if (!t) {
            BTPESQUISAR->show();
            return;
        }
        if (t->forma == TipoPeriodo::Forma::Intervalo) {
            for (MaskEdBox *m : {MSKDATAINICIO, MSKDATAFIM}) {
                m->setMask(t->mascara);
                m->setMaskText(t->vazio);
                m->setCursorPosition(0);
                m->setEnabled(true);
                m->show();
            }
            LBLINICIO->show();
            LBLFIM->show();
            MSKDATAINICIO->setFocus();
            return;
        }
        LBLMDATA->setText(t->legenda);
        LBLMDATA->show();
        if (t->forma == TipoPeriodo::Forma::SubAno) {
            // The parts of the year and the years of the data, nothing chosen.
            CMBPB->clear();
            for (int i = 1; i <= t->partes; ++i) CMBPB->addItem(QString::number(i));
            CMBANO->clear();
            Conexao &c = banco(QStringLiteral("KORVANDE"));
            const QStringList anos = anosCadastrados(c);
            FECHAR_CONEXAO();
            CMBANO->addItems(anos);
            for (QComboBox *c : {CMBPB, CMBANO}) {
                c->setCurrentIndex(-1);
                c->setEditText(QString());
                c->show();
            }
            return;
        }
        MSKDATA->setMask(t->mascara);
        MSKDATA->setMaskText(t->vazio);
        MSKDATA->setCursorPosition(0);
        MSKDATA->setEnabled(true);
        MSKDATA->show();
        MSKDATA->setFocus();
    });
}

void TelaRelatorio::CMBORDENAR_Click() {
    rotina("CMBORDENAR_Click", [this] {
        if (!CMBORDENAR->currentText().isEmpty()) BTPESQUISAR->show();
    });
}

void TelaRelatorio::encherCombo(QComboBox *c, const QStringList &itens, const QString &texto) {
    c->clear();
    c->addItems(itens);
    c->setEditText(texto);
}

// The lists of the view options, when the profile has them for the
// process and report chosen.
void TelaRelatorio::preencherListas() {
    for (const PresetVisao &v : m_p.visoes) {
        if (!v.pse.isEmpty() && v.pse != LBLPSE) continue;
        if (!v.relatorios.isEmpty() && !v.relatorios.contains(LBLcREL)) continue;
        if (v.modo == PresetVisao::Modo::Analitico && !OPTANALITICO->isChecked()) continue;
        if (v.modo == PresetVisao::Modo::Sintetico && !OPTSINTETICO->isChecked()) continue;
        encherCombo(CMBFILTRO, v.filtros, v.filtros.value(0));
        CMBFILTRO_Click();
        encherCombo(CMBGRID, v.grids, v.grids.value(0));
        encherCombo(CMBRELATORIO, v.variantes, v.variantes.value(0));
        encherCombo(CMBORDENAR, v.ordenacoes, v.ordemInicial);
        return;
    }
}

void TelaRelatorio::OPTANALITICO_Click() {
    rotina("OPTANALITICO_Click", [this] {
        OPTANALITICO->setChecked(true);
        if (m_p.analiticoEscondeAgrupamento) {
            TABGERAL->setTabVisible(m_p.paginaAgrupamento, false);
            FRAAGRUPAMENTO->hide();
        }
        if (m_p.analiticoEscondeQuadro) FRAAGRUPAMENTO->hide();
        preencherListas();
    });
}

void TelaRelatorio::OPTSINTETICO_Click() {
    rotina("OPTSINTETICO_Click", [this] {
        OPTSINTETICO->setChecked(true);
        TABGERAL->setTabVisible(m_p.paginaAgrupamento, true);
        FRAAGRUPAMENTO->show();
        if (!m_p.sinteticoRefazListas) return;
        bool comListas = false;
        for (const PresetVisao &v : m_p.visoes)
            if (v.pse.isEmpty() || v.pse == LBLPSE) comListas = true;
        if (!comListas) return;
        if (m_p.sinteticoMudaPagina) TABGERAL->setTab(m_p.paginaAgrupamento);
        preencherListas();
    });
}

void TelaRelatorio::IDENTIFICAR_RELATORIO() {
    rotina("IDENTIFICAR_RELATORIO", [this] {
        CHAVE_RELATORIO = chaveRelatorio();
        if (CHAVE_RELATORIO.isEmpty()) CHAVE_RELATORIO = QStringLiteral("GERAL");
    });
}

QString TelaRelatorio::chaveRelatorio() {
    if (m_p.chaveAgrupamento && OPTSINTETICO->isChecked()) {
        CHAVE_AGRUPAMENTO.clear();
        if (CHKAGRP_RAZAO->isChecked()) CHAVE_AGRUPAMENTO += QStringLiteral("+RAZAO");
        if (CHKAGRP_STATUS->isChecked()) CHAVE_AGRUPAMENTO += QStringLiteral("+STATUS");
    }
    QString chave = LBLCRS.isEmpty() ? QString() : QStringLiteral("+RAZAO");
    if (m_p.chaveSetor && !LBLSETserv.isEmpty()) chave += QStringLiteral("+SETOR");
    return chave;
}

QStringList TelaRelatorio::linhasTitulo() const {
    if (m_p.listagem.linhaEntidadeSempre || !CMBRAZAOSOCIAL->currentText().isEmpty())
        return {QStringLiteral("RAZAO SOCIAL .:") + LBLRAZAOSOCIAL->text()};
    return {};
}

void TelaRelatorio::ATUALIZAR_PESQUISA() {
    rotina("ATUALIZAR_PESQUISA", [this] {
        BTPESQUISAR->show();
        BtImp->hide();
        BTEXCEL->hide();
        TABGERAL->setTabVisible(m_p.paginaResultado, false);
    });
}

// A click on the caption "OPÇÃO DE FILTRO": no kind of period, so the next
// check skips the period, and the search is offered again.
void TelaRelatorio::LBLMSELFILTRO_Click() {
    rotina("LBLMSELFILTRO_Click", [this] {
        esconderPeriodo(*this);
        CMBDATA->setEditText(QString());
        ATUALIZAR_PESQUISA();
    });
}

void TelaRelatorio::CHKAGRP_RAZAO_LostFocus() {
    rotina("CHKAGRP_RAZAO_LostFocus", [this] {
        if (LBLCRS.isEmpty()) return;
        MsgBox(u("Não Tem Sentido ,Realizar a Busca SINTETIZADA ,ao Selecionar Esta Opção"));
        CHKAGRP_RAZAO->setChecked(false);
    });
}

// ---- Entity picker ------------------------------------------------------------------------

void TelaRelatorio::CMBTIPORAZAO_Click() {
    const QString tipo = CMBTIPORAZAO->currentText();
    if (tipo.isEmpty()) return;
    if (m_p.tipoDefineIdtRS)
        LBLIDtRS = QString::number(BUSCAR_CODIGO(tipo, QStringLiteral("SIS_RS_IDTIPO"), QStringLiteral("TIPO_RS"),
                                                 QStringLiteral("IDtRS")));
    if (tipo == QLatin1String("EMPRESA")) CARREGAR_COMBO_FILIAL(CMBRAZAOSOCIAL);
    else CARREGAR_COMBO_RAZAO(CMBRAZAOSOCIAL, tipo);
    CMBRAZAOSOCIAL->setCurrentIndex(-1);
    CMBRAZAOSOCIAL->setEditText(QString());
}

void TelaRelatorio::CMBRAZAOSOCIAL_Click() {
    rotina("CMBRAZAOSOCIAL_Click", [this] {
        const QString nome = CMBRAZAOSOCIAL->currentText();
        if (nome.isEmpty()) {
            CHKAGRP_RAZAO->show();
            CHKAGRP_RAZAO->setChecked(false);
            CMBRAZAOSOCIAL->setFocus();
            return;
        }
        const QString tipo = CMBTIPORAZAO->currentText();
        const EntidadeTipo *e = entidadePorTipo(tipo);
        const bool empresa = tipo == QLatin1String("EMPRESA");
        if (e) {
            Conexao &c = banco(QStringLiteral("KORVANDE"));
            const auto r = entidadePorNome(c, e->tabela, empresa, nome);
            if (r) {
                LBLCRS = r->crs;
                LBLIDtRS = r->idtrs;
                LBLIDcRS = r->idcrs;
                if (r->cmz) LBLCMZ = *r->cmz;
                LBLRAZAOSOCIAL->setText(empresa ? r->razao + QLatin1Char('-') + r->fantasia : r->razao);
            } else {
                // A name that no live row carries (typed, or deleted since the
                // list was filled): no entity, so no head office either.
                LBLCRS.clear();
                LBLIDtRS.clear();
                LBLIDcRS.clear();
                LBLCMZ.clear();
            }
            FECHAR_CONEXAO();
        }
        if (LBLIDcRS == QLatin1String("3")) {
            // A head office: the branch selector offers it, its branches or both.
            TELA_CHAMADORA = LBLFORMULARIO;
            MODO_TELA_SALVO = LBLPROCESSO;
            abrirSeletorFilial(LBLFORMULARIO, LBLPROCESSO, MatrizFilial{LBLIDtRS, LBLCRS, LBLRAZAOSOCIAL->text()});
        }
        if (LBLRAZAOSOCIAL->text().isEmpty()) return;
        FRARAZAOSOCIAL->hide();
        FRAMOSTRARRS->show();
        BTCANCELAR->show();
        CHKAGRP_RAZAO->hide();
        CHKAGRP_RAZAO->setChecked(false);
        const int n = LBLRAZAOSOCIAL->text().size();
        QFont f = LBLRAZAOSOCIAL->font();
        f.setPointSize(n < 20 ? 14 : n < 40 ? 12 : n < 50 ? 10 : 8);
        LBLRAZAOSOCIAL->setFont(f);
        BTPESQUISAR->show();
    });
}

// The branch selector's choice: a branch, the head office alone, or the
// head office with its branches.
void TelaRelatorio::receberFilial(const EscolhaFilial &escolha) {
    switch (escolha.opcao) {
    case OpcaoFilial::Filial:
        LBLCRS = escolha.crs;
        LBLTIPOCST_RS.clear();
        break;
    case OpcaoFilial::Matriz:
        LBLCRS = escolha.crs;
        LBLTIPOCST_RS.clear();
        break;
    case OpcaoFilial::MatrizEFiliais:
        LBLCRS = escolha.crs;
        LBLCMZ = escolha.cmz;
        LBLTIPOCST_RS = QStringLiteral("MATRIZ + FILIAL");
        break;
    }
    if (!escolha.nome.isEmpty()) LBLRAZAOSOCIAL->setText(escolha.nome);
}

void TelaRelatorio::LBLRAZAOSOCIAL_Click() {
    rotina("LBLRAZAOSOCIAL_Click", [this] {
        CHKAGRP_RAZAO->show();
        FRAMOSTRARRS->hide();
        FRARAZAOSOCIAL->show();
        LBLTIPOCST_RS.clear();
        LBLCRS.clear();
        LBLRAZAOSOCIAL->clear();
        CMBTIPORAZAO_Click();
        ATUALIZAR_PESQUISA();
    });
}

void TelaRelatorio::LBLTIPORS_Click() {
    rotina("LBLTIPORS_Click", [this] { LBLRAZAOSOCIAL_Click(); });
}

// ---- Address cascade ----------------------------------------------------------------------

void TelaRelatorio::CMBESTADO_CST_Click() {
    rotina("CMBESTADO_CST_Click", [this] {
        const QString estado = CMBESTADO_CST->currentText();
        if (estado.isEmpty()) return;
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        if (const auto uf = estadoPorNome(c, estado)) {
            LBLCUF = uf->cuf;
            LBLUF = uf->uf;
        }
        FECHAR_CONEXAO();
        if (!LBLCUF.isEmpty()) {
            CARREGAR_COMBO_FILTRO(CMBCIDADE_CST, QStringLiteral("ZTR_CIDADE"), QStringLiteral("CIDADE"),
                                  QStringLiteral("cUF"), LBLCUF);
            CMBCIDADE_CST->setCurrentIndex(-1);
        }
        CMBCIDADE_CST->show();
        CMBCIDADE_CST->setEnabled(true);
        LBLcBAIRRO.clear();
        LBLCMUN.clear();
        LBLCLG.clear();
        ATUALIZAR_PESQUISA();
    });
}

// A city is looked up within the state chosen, a district within its city.
void TelaRelatorio::CMBCIDADE_CST_Click() {
    rotina("CMBCIDADE_CST_Click", [this] {
        if (CMBCIDADE_CST->currentText().isEmpty()) return;
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        const QVariant v = codigoDaCidade(c, CMBCIDADE_CST->currentText(), codigoRotulo(LBLCUF));
        FECHAR_CONEXAO();
        LBLCMUN = v.isNull() ? QStringLiteral("0") : textoValor(v);
        LBLcBAIRRO.clear();
        CARREGAR_COMBO_FILTRO(CMBBAIRRO_CST, QStringLiteral("ZTR_BAIRRO"), QStringLiteral("BAIRRO"),
                              QStringLiteral("cMun"), LBLCMUN);
        CMBBAIRRO_CST->setCurrentIndex(-1);
        CMBBAIRRO_CST->show();
        CMBBAIRRO_CST->setEnabled(true);
        ATUALIZAR_PESQUISA();
    });
}

void TelaRelatorio::CMBBAIRRO_CST_Click() {
    rotina("CMBBAIRRO_CST_Click", [this] {
        if (CMBBAIRRO_CST->currentText().isEmpty()) return;
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        const QVariant v = codigoDoBairro(c, CMBBAIRRO_CST->currentText(), codigoRotulo(LBLCMUN));
        FECHAR_CONEXAO();
        LBLcBAIRRO = v.isNull() ? QStringLiteral("0") : textoValor(v);
        BTPESQUISAR->show();
    });
}

void TelaRelatorio::CMBLOGRADOURO_CST_Click() {
    rotina("CMBLOGRADOURO_CST_Click", [this] {
        if (CMBLOGRADOURO_CST->currentText().isEmpty()) return;
        LBLCLG = QString::number(BUSCAR_CODIGO(CMBLOGRADOURO_CST, QStringLiteral("ZTR_LOGRADOURO"),
                                               QStringLiteral("LOGRADOURO"), QStringLiteral("CLG")));
    });
}

void TelaRelatorio::BTLIMPARPESQUISA_Click() {
    rotina("BTLIMPARPESQUISA_Click", [this] {
        BTPESQUISAR->hide();
        CMBESTADO_CST->setEditText(QString());
        LBLCUF.clear();
        CMBCIDADE_CST->setEditText(QString());
        CMBCIDADE_CST->setEnabled(false);
        CMBBAIRRO_CST->setEditText(QString());
        CMBBAIRRO_CST->setEnabled(false);
        LBLCMUN.clear();
        LBLcBAIRRO.clear();
        LBLCLG.clear();
        CMBLOGRADOURO_CST->setEditText(QStringLiteral("TODOS"));
        ATUALIZAR_PESQUISA();
    });
}

// ---- Result ---------------------------------------------------------------------------------

void TelaRelatorio::ajustarGrid(const QVector<ColunaGrade> &colunas) {
    ITENS_SELECIONADOS = 0;
    LBLITENSELECIONADOS->hide();
    BtImp->hide();
    GRIDDADOS->definirColunas(colunas);
    GRIDDADOS->setRow(0);
    GRIDDADOS->setCol(0);
}

void TelaRelatorio::semResultado() {
    GRIDDADOS->setRows(1);
    ITENS_SELECIONADOS = 0;
    if (m_p.nadaLocalizadoSimples) MsgBox(m_p.nadaLocalizado);
    else MsgBox(m_p.nadaLocalizado, Botoes::Ok, Icone::Exclamacao, u("ATENÇÃO"));
    BtImp->hide();
    BTEXCEL->hide();
    LBLITENSELECIONADOS->hide();
    LBLQTDE_REG->hide();
    TABGERAL->setTabVisible(m_p.paginaResultado, false);
    FRARESULTADO->hide();
    GRIDDADOS->hide();
}

void TelaRelatorio::mostrarResultado(const QVector<QVector<QString>> &linhas) {
    if (linhas.isEmpty()) return semResultado();
    GRIDDADOS->setLinhas(linhas);
    ITENS_SELECIONADOS = qint32(linhas.size());
    GRIDDADOS->setRow(GRIDDADOS->Rows() - 1);
    BtImp->show();
    BTEXCEL->show();
    LBLITENSELECIONADOS->setText(QStringLiteral("Foram selecionados >> %1 Items").arg(ITENS_SELECIONADOS));
    LBLITENSELECIONADOS->show();
    TABGERAL->setTabVisible(m_p.paginaResultado, true);
    FRARESULTADO->show();
    GRIDDADOS->show();
    TABGERAL->setTab(m_p.paginaResultado);
}

// ---- Print and export -------------------------------------------------------------------------

void TelaRelatorio::BtImp_Click() {
    rotina("BtImp_Click", [this] {
        const auto ctx = contextoPainel();
        LBLPRINT = BUSCAR_IMPRESSORA(QStringLiteral("RELATORIO"), ctx ? ctx->LBLcCUDRU.toShort() : 0);
        SELECIONAR_IMPRESSORA(LBLPRINT);
        IDENTIFICAR_RELATORIO();
        if (imprimirCopias([this] { return IMPRESSAO(); })) BtImp->hide();
    });
}

bool TelaRelatorio::IMPRESSAO() {
    bool impresso = false;
    rotina("IMPRESSAO", [&] {
        if (!OPTANALITICO->isChecked() || m_p.listagem.colunas.isEmpty()) return;
        if (!m_p.pseImpressao.isEmpty() && LBLPSE != m_p.pseImpressao) return;
        imprimirListagem();
        impresso = true;
    });
    return impresso;
}

// The landscape listing of the grid: title block on page 1, heading block
// on every page, one line per row, the footer at each break and at the end.
void TelaRelatorio::imprimirListagem() {
    rotina("RELATORIO_PDCIAFISCALSAIDA_RSNF", [this] {
        const LayoutListagem &l = m_p.listagem;
        Impressora &p = impressoraAtual();
        auto fonte = [&p](int pontos, bool negrito) {
            QFont f = p.fonte();
            f.setFamily(QStringLiteral("Arial"));
            f.setPointSize(pontos);
            if (negrito) f.setBold(true);
            p.setFonte(f);
        };
        auto linha = [&p](const QString &t) {
            p.Print(t);
            p.NovaLinha();
        };
        auto cabecalhos = [&] {
            IMPRIMIR_LINHA(QStringLiteral("-.-"));
            for (const ColunaListagem &c : l.colunas) {
                p.Tab(c.tabTitulo);
                p.Print(c.titulo);
            }
            p.NovaLinha();
            IMPRIMIR_LINHA(QStringLiteral("-.-"));
        };
        p.setPaisagem(true);
        fonte(10, false);
        PAGINA = 0;
        IMPRIMIR_TITULO_DATAHORA(CONFIGURACAO_SISTEMA.EMPRESA);
        p.NovaLinha();
        fonte(18, true);
        const QString asteriscos(129, QLatin1Char('*'));
        linha(asteriscos);
        p.Tab(15);
        linha(CMBOPCAO->currentText());
        linha(asteriscos);
        fonte(14, true);
        for (const QString &t : linhasTitulo()) linha(t);
        fonte(l.fonteCorpo, true);
        const QString base = QStringLiteral("Filtro.: ") + CMBFILTRO->currentText();
        const QString tipo = CMBDATA->currentText();
        if (tipo == QLatin1String("PERIODO"))
            linha(base + QStringLiteral(" Periodo-Inicio ") + MSKDATAINICIO->Text() + QStringLiteral(" Fin ") +
                  MSKDATAFIM->Text());
        else if (tipo == QLatin1String("DIA/MES/ANO") || tipo == QLatin1String("MES/ANO"))
            linha(base + QLatin1Char(' ') + tipo + QLatin1Char(' ') + MSKDATA->Text());
        p.Tab(0);
        p.Print(CMBSEL->currentText() + QStringLiteral("    Relatorio .: ") + CMBRELATORIO->currentText() +
                QLatin1Char('-') + CHAVE_RELATORIO + QStringLiteral(" - Ordenadas Por .: ") + CMBORDENAR->currentText());
        p.Tab(175);
        p.Print(LBLITENSELECIONADOS->text());
        p.NovaLinha();
        cabecalhos();
        qint32 item = 0;
        qint32 linhas = 15;
        const FlexGrid &g = *GRIDDADOS;
        for (int r = 1; r < g.Rows(); ++r) {
            ++item;
            ++linhas;
            if (linhas > l.limiteLinhas) {
                ++PAGINA;
                p.NovaLinha();
                linhas = IMPRIMIR_CABECALHO(l.codigo, l.versao, QStringLiteral("NORMAL"), qint16(PAGINA));
                p.NewPage();
                cabecalhos();
            }
            if (g.TextMatrix(r, l.colunaObrigatoria).isEmpty()) continue;
            for (const ColunaListagem &c : l.colunas) {
                QString v;
                switch (c.valor) {
                case ColunaListagem::Valor::Item:
                    v = QString::number(item);
                    break;
                case ColunaListagem::Valor::Numero6: {
                    bool ok = false;
                    const qlonglong n = g.TextMatrix(r, c.coluna).trimmed().toLongLong(&ok);
                    v = ok ? QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')) : g.TextMatrix(r, c.coluna);
                    break;
                }
                case ColunaListagem::Valor::Texto:
                    v = g.TextMatrix(r, c.coluna);
                    break;
                }
                if (c.limite > 0) v = v.left(c.limite);
                p.Tab(c.tabValor);
                p.Print(v);
            }
        }
        p.NovaLinha();
        ++PAGINA;
        IMPRIMIR_CABECALHO(l.codigo, l.versao, QStringLiteral("NORMAL"), qint16(PAGINA));
        p.EndDoc();
    });
}

void TelaRelatorio::BTEXCEL_Click() {
    EXPORTAR_GRID_EXCEL(*GRIDDADOS, m_p.tituloExportacao, QString());
    BTEXCEL->hide();
}

// ---- Pages and panels of the members ----------------------------------------------------------

// The extra pages: a frame each, or an inner tab strip with a frame per tab;
// a page taller than the window scrolls inside it.
void TelaRelatorio::montarPaginasExtras() {
    auto rolavel = [](QWidget *w) {
        auto *r = new QScrollArea;
        r->setWidgetResizable(true);
        r->setFrameShape(QFrame::NoFrame);
        r->setWidget(w);
        return r;
    };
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
