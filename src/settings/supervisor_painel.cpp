#include "settings/supervisor_painel.h"

#include "address/receptor_cep.h"
#include "core/banco.h"
#include "core/catalogo.h"
#include "core/combos.h"
#include "core/data_br.h"
#include "core/globais.h"
#include "core/sessao_log.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "session/acesso_supervisor.h"
#include "session/painel_medidas.h"
#include "ui/registro_telas.h"

#include <QDate>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTime>
#include <QVBoxLayout>

namespace korv {

using painel::botaoDaBarra;
using painel::posicionar;
using painel::tw;

namespace {

const char *const SEM_SELECAO = "Não ocorreu Seleção de Dados !";
const char *const MODO_LOG = "CONTROLE DE LOG DE USARIOS";
const char *const MODO_ERROS = "CONTROLE DE ERROS DO SISTENA KORVANDE";
const char *const MODO_CORRECOES = "CONTROLE DE CORREÇOES DO SISTEMA KORVANDE";
const char *const MSG_CORRECOES = "CORREÇOES A REPARAR DO SISTEMA KORVANDE";
const char *const TODOS_TIPOS = "TODOS OS TIPOS";

// One launcher button: tab, group, control, caption, the screen it opens
// (class name; empty: none), what it writes first, its location code.
struct Lancador {
    int aba;
    const char *grupo;
    const char *controle;
    const char *legenda;
    const char *tela;
    const char *codigo;
};

const Lancador LANCADORES[] = {
    {0, "", "BTSEGURANCA", "SEGURANÇA", "SIS_FRMCONFSEGURANCA", "S113035"},
    {0, "", "BTCONFIG_CORREIO", "CORREIO ELETRONICO", "SIS_FRMCONFCORREIO", "S113074"},
    {0, "", "BTGERAL", "GERAL", "SIS_FRMCONFGERAL", "S113034"},
    {0, "", "BTTABCLI", "BACKUP", "SIS_FRMBKPSISTEMA", "S113067"},
    {0, "", "BTPAINEL_INICIO", "PAINEL INICIO", "SIS_FRMCONF_INICIO", "S113071"},
    {0, "", "BTPERIODICO", "PERIODICO", "SIS_FRMCONF_PERIODICO", "S113072"},
    {0, "", "BTBANCO", "BANCO DE DADOS", "SIS_FRMCONFBANCODADOS", "S113004"},
    {0, "", "BTCONFIGUSER", "CONFIG USUARIO", "SIS_FRMCONFUSUARIO", "S113070"},
    {1, "", "BTSISTEMA", "01-SISTEMA", "SIS_FRMCONFGERAL", "S113075"},
    {1, "", "BTESTOQUE", "02-ESTOQUE", "SIS_FRMCONFESTOQUE", "S113017"},
    {1, "", "BTFINANCEIRO", "03-FINANCEIRO", "SIS_FRMCONFFINANCEIRO", "S113020"},
    {1, "", "BTVENDAS", "04-COMERCIO", "SIS_FRMCONFVENDAS", "S113040"},
    {1, "", "BTADM", "05-ADM", "SIS_FRMCONFADM", "S113066"},
    {1, "", "BTFISCAL", "06-FISCAL", "SIS_FRMCONFIGURACAO_FISCAL", "S113021"},
    {1, "", "BTCTRLP", "07-CTRLP", "SIS_FRMCONFCTRLP", "S113065"},
    {1, "", "BTSGI", "08-SGI", "SIS_FRMCONF_SGI", "S113076"},
    {1, "", "BTCOMPRA", "09-COMPRA", "SIS_FRMCONFCOMPRA", "S113008"},
    {1, "", "BTDEREC", "10-DEREC", "SIS_FRMCONFDEREC", "S113015"},
    {1, "", "BTSERVICO", "11-SERVIÇO", "SIS_FRMCONFIGURACAO_SERVAT", "S113036"},
    {1, "", "BTSPED", "12-SPED", "SIS_FRMCONF_SPED", "S113077"},
    {1, "", "BTCSMORET", "13-CSMO-RET", "SIS_FRMCONF_CSMIDOR_RET", "S113078"},
    {1, "", "BTCSMOFRTCX", "14-CSMO-CX", "SIS_FRMCONF_CSMIDOR_FRTCX", "S113079"},
    {1, "", "BTCTRLQ", "15-CTRLQ", "SIS_FRMCONFCTRLQ", "S113064"},
    {1, "", "BTFATLOG", "16-FATLOG", "SIS_FRMCONFFATURAMENTO", "S113080"},
    {1, "", "BTGWSSEFAZ", "17-GWS-SEFAZ", "SIS_FRMCONF_GWEBSEFAZ", "S113081"},
    {1, "", "BTCONTAB", "18-CONTAB", "SIS_FRMCONF_CONTAB", "S113082"},
    {1, "", "BTFERRAMENTARIA", "19-Ferramentaria", "SIS_FRMCONF_FERRAMENTARIA", "S113083"},
    {1, "", "BTCHAOFABRICA", "20-CHAO DE FABRICA", "SIS_FRMCONF_CHAOFABR", "S113084"},
    {3, "", "BTCADUSUARIO", "CADASTRO USUARIO", "SIS_FRMCADASTRO_USUARIO", "S113068"},
    {3, "", "BTCADSENHA", "CADASTRO DE SENHA", "SIS_FRMCADASTRO_SENHA", "S113069"},
    {4, "", "BTESTCAD", "ESTATISTICA CADASTRO", "SIS_FRMESTATISTICA_CADASTRO", "S113085"},
    {4, "GERAL", "BTBAIRRO", "BAIRRO", "", "S113003"},
    {4, "GERAL", "BTCLIENTE", "CLIENTE", "SIS_FRMCADASTRO_CLIENTE", "S113006"},
    {4, "GERAL", "BTCEP", "CEP", "SIS_FRMCEP", "S113005"},
    {4, "GERAL", "BTDEPTO", "DEPTO", "SIS_SUBFRMDEPTO", "S113013"},
    {4, "GERAL", "BTFUNCIONARIO", "FUNCIONARIO", "SIS_FRMCADASTRO_FUNCIONARIO", "S113022"},
    {4, "GERAL", "BTRAMAL", "RAMAL", "SIS_SUBFRMRAMAL", "S113031"},
    {4, "GERAL", "BTUSUARIO", "TIPO RAZAO", "", ""},
    {4, "Financeiro", "BTMOEDA", "MOEDA", "", ""},
    {4, "Financeiro", "BTCTACC", "CTA CORRENTE", "", ""},
    {4, "Financeiro", "BTINDICE", "INDICE FATURA", "", ""},
    {4, "Financeiro", "BTTPCOBRANCA", "TIPO COBRANÇA", "", ""},
    {4, "Financeiro", "BTTPPAGAMENTO", "TIPO PAGAMENTO", "", ""},
    {4, "Vendas", "BTCLIFUNC", "CLI/FUNC", "", ""},
    {4, "Fiscal", "BTCONTADOR", "CONTADOR", "SIS_FRMCADASTRO_CONTADOR", "S113009"},
    {4, "Estoque", nullptr, nullptr, nullptr, nullptr},
    {4, "SERVINFO", "BTCONTRATO", "CONTRATO", "", ""},
    {4, "SERVINFO", "BTTABSERVICO", "TABELA SERVIÇO", "", ""},
    {4, "SERVINFO", "BTRESTRICAO", "RESTRIÇÃO", "", ""},
};

const std::pair<const char *, const char *> DICAS[] = {
    {"BTFUNCIONARIO", "CADASTRA OS FUNCIONARIOS DO SISTEMA"},
    {"BTDEPTO", "CADASTRA O DEPTO DO SISTEMA"},
    {"BTRAMAL", "CADASTRA OS RAMAIS DA EMPRESA"},
    {"BTCEP", "CADASTRA O CEPS DO SISTEMA"},
    {"BTBAIRRO", "CADASTRA OS BAIRROS DO SISTEMA"},
    {"BTMOEDA", "CADASTRA AS MOEDAS DO SISTEMA"},
    {"BTCTACC", "CADASTRA AS CONTAS CORRENTE DO SISTEMA"},
    {"BTINDICE", "CADASTRA O INDICE DE FATURAMENTO DO SISTEMA"},
    {"BTCLIFUNC", "CADASTRA A RELAÇÃO ENTRE CLIENTE E VENDEDOR"},
};

const std::pair<const char *, const char *> ESPECIFICOS[] = {
    {"BTTRANSPORTE", "30-TRANSPORTE"},       {"BTESTETICA", "31-ESTETICA & BELEZA"},
    {"BTESCRITORIOCONTABIL", "32-ESCRITORIO CONTABIL"}, {"BTPOSTO", "33-AUTO POSTO"},
    {"BTENSINO", "34-ENSINO"},               {"BTHOSPITAL", "35-HOSPITAL"},
    {"BTCLINICA", "36-CLINICA"},             {"BTPARK", "37-PARK -ESTACIONAMENTO"},
    {"BTCONSTR", "38-CONSTRUCAO ELETRICA HIDRAULICA"}, {"BTADVOGADO", "39-ADVOGADO"},
    {"BTRISTORANTE", "40-RISTORANTE"},       {"BTFACTORING", "41-FACTORING"},
    {"BTCABELELEIRO", "42-HAIR CENTER"},     {"BTAVDA", "43-AVDA-IMOB"},
    {"BTAUTO", "44-AUTO & VEICULO"},         {"BTLAVSAPT", "45-LAVANDERIA & SAPATARIA"},
    {"BTWEBRELATORIO", "46-WEB RELATORIO"},  {"Command21", "47-RH-ADM"},
    {"BTRHFOLHA", "48-RH-FOLHA"},            {"BTDELIVERY", "49-DELIVERY"},
    {"BTDELIVRET", "50-DELIVERY RETAG"},     {"BTDIADIA", "98-DIA&DIA"},
    {"BTATVERSAO", "99-ATVERSAO"},
};

// The caption stands whole on a button of fixed size: a long one gets a
// smaller face.
void ajustarLegenda(QPushButton *b) {
    QFont f = b->font();
    const int icone = b->icon().isNull() ? 0 : b->iconSize().width() + 6;
    while (f.pointSizeF() > 5 && QFontMetrics(f).horizontalAdvance(b->text()) + icone > b->width() - 8)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    b->setFont(f);
}

// One column of a list: header, width in twips, alignment.
struct ColunaLista {
    const char *titulo;
    int largura;
    Alinhamento alinhamento;
};

// Empties the grid and lays out its header row (the grid stays disabled
// while it loads).
void montarLista(FlexGrid *g, const ColunaLista *colunas, int n) {
    g->Clear();
    g->setRows(1);
    g->setEnabled(false);
    g->setCols(n);
    g->setRow(0);
    g->setCol(0);
    for (int c = 0; c < n; ++c) {
        g->setTextMatrix(0, c, QString::fromUtf8(colunas[c].titulo));
        g->setColWidth(c, colunas[c].largura);
        g->setColAlignment(c, colunas[c].alinhamento);
    }
}

QPushButton *botaoSimples(QWidget *pai, const char *nome, const QString &texto) {
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    return b;
}

QComboBox *comboEditavel(QWidget *pai, const char *nome) {
    auto *c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->setEditable(true);
    return c;
}

}  // namespace

SIS_FRMSUPERVISOR::SIS_FRMSUPERVISOR() {
    setObjectName(QStringLiteral("SIS_FRMSUPERVISOR"));
    setWindowTitle(QStringLiteral("SUPERVISOR GERAL"));
    setFixedSize(tw(12000), tw(9000));
    CMBSEL->hide();
    BTCANCELAR = botaoDaBarra(this, "BTCANCELAR", "CANCELAR", 0, QStyle::SP_DialogCancelButton);
    BTALTERAR = botaoDaBarra(this, "BTALTERAR", "ALTERAR", 1080, QStyle::SP_FileDialogDetailedView);
    BTSALVAR = botaoDaBarra(this, "BTSALVAR", "SALVAR", 2160, QStyle::SP_DialogSaveButton);
    // The three buttons without an action are not shown.
    for (QPushButton *b : {BTCANCELAR, BTALTERAR, BTSALVAR}) b->hide();
    BTFECHARLOG = botaoDaBarra(this, "BTFECHARLOG", "Fechar", 7560, QStyle::SP_DialogDiscardButton);
    BTIMPRIMIR = botaoDaBarra(this, "BTIMPRIMIR", "Im&primir", 8640, QStyle::SP_FileDialogListView);
    BTAJUDA = botaoDaBarra(this, "BTAJUDA", "AJUDA", 9720, QStyle::SP_DialogHelpButton);
    BTSAIR = botaoDaBarra(this, "BTSAIR", "SAIR", 10800, QStyle::SP_DialogCloseButton);
    for (QPushButton *b : {BTCANCELAR, BTALTERAR, BTSALVAR, BTFECHARLOG, BTIMPRIMIR, BTAJUDA, BTSAIR})
        ajustarLegenda(b);
    BTFECHARLOG->hide();
    BTIMPRIMIR->hide();
    BTAJUDA->setEnabled(telaRegistrada(QStringLiteral("SIS_FRMAJUDA")));

    TABGERAL = new TabStrip(this);
    TABGERAL->setObjectName(QStringLiteral("TABGERAL"));
    posicionar(TABGERAL, 60, 1080, 11850, 7800);
    for (const char *t : {"Dados Gerais", "Modulos Basicos", "Suporte Sistema", "Senha de Acesso", "Cadastros",
                          "Modulos Especificos"}) {
        auto *w = new QWidget;
        TABGERAL->addTab(w, QString::fromUtf8(t));
    }
    montarLancadores();
    montarConsole(TABGERAL->widget(2));

    connect(BTFECHARLOG, &QPushButton::clicked, this, [this] { BTFECHARLOG_Click(); });
    connect(BTIMPRIMIR, &QPushButton::clicked, this, [this] { BTIMPRIMIR_Click(); });
    connect(BTAJUDA, &QPushButton::clicked, this, [this] { BTAJUDA_Click(); });
    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });
    Form_Load();
}

QPushButton *SIS_FRMSUPERVISOR::botao(const QString &nome) const { return m_botoes.value(nome); }

void SIS_FRMSUPERVISOR::montarLancadores() {
    // Dados Gerais: the two picture buttons, the column of general settings
    // and the procedure's name.
    auto *dados = TABGERAL->widget(0);
    auto *gd = new QGridLayout(dados);
    auto *colunaGeral = new QVBoxLayout;
    // Cadastros: the statistics button over six titled groups.
    auto *cad = TABGERAL->widget(4);
    auto *vc = new QVBoxLayout(cad);
    auto *gruposCad = new QHBoxLayout;
    QHash<QString, QVBoxLayout *> grupos;
    auto *basicos = new QGridLayout(TABGERAL->widget(1));
    auto *senhas = new QVBoxLayout(TABGERAL->widget(3));
    int nBasico = 0;
    for (const Lancador &l : LANCADORES) {
        const QString grupo = QString::fromUtf8(l.grupo);
        if (l.aba == 4 && !grupo.isEmpty() && !grupos.contains(grupo)) {
            auto *g = new QGroupBox(grupo, cad);
            auto *v = new QVBoxLayout(g);
            grupos.insert(grupo, v);
            gruposCad->addWidget(g);
        }
        if (!l.controle) {
            grupos.value(grupo)->addStretch(1);
            continue;
        }
        auto *b = botaoSimples(TABGERAL->widget(l.aba), l.controle, QString::fromUtf8(l.legenda));
        m_botoes.insert(QLatin1String(l.controle), b);
        switch (l.aba) {
        case 0:
            if (QLatin1String(l.controle) == QLatin1String("BTSEGURANCA") ||
                QLatin1String(l.controle) == QLatin1String("BTCONFIG_CORREIO")) {
                b->setStyleSheet(QStringLiteral("background-color: #c8f0c8"));
                b->setMinimumSize(tw(1800), tw(1000));
                gd->addWidget(b, 0, QLatin1String(l.controle) == QLatin1String("BTSEGURANCA") ? 0 : 1);
            } else {
                b->setMinimumSize(tw(2400), tw(500));
                colunaGeral->addWidget(b);
            }
            break;
        case 1: {
            b->setFixedSize(tw(1335), tw(1215));
            ajustarLegenda(b);
            basicos->addWidget(b, nBasico / 8, nBasico % 8);
            ++nBasico;
            break;
        }
        case 3: senhas->addWidget(b); break;
        case 4:
            if (grupo.isEmpty()) {
                b->setStyleSheet(QStringLiteral("background-color: #fafac8"));
                vc->addWidget(b);
            } else {
                grupos.value(grupo)->addWidget(b);
            }
            break;
        }
        const QString tela = QString::fromUtf8(l.tela);
        const QString controle = QString::fromLatin1(l.controle);
        const char *codigo = l.codigo;
        const std::string rotina = std::string(l.controle) + "_Click";
        if (!tela.isEmpty()) {
            // A screen that is not part of the program yet: its button stays disabled.
            b->setEnabled(telaRegistrada(tela));
            connect(b, &QPushButton::clicked, this, [this, tela, controle, codigo, rotina] {
                tratar(codigo, rotina.c_str(), [&] {
                    if (controle == QLatin1String("BTCLIENTE")) TELA_CHAMADORA = QStringLiteral("SUPERVISOR");
                    if (controle == QLatin1String("BTCEP")) CHAMADOR_CEP = QString::fromLatin1(CAD_CEP);
                    abrirTela(tela);
                });
            });
        } else if (controle == QLatin1String("BTBAIRRO")) {
            connect(b, &QPushButton::clicked, this, [this] {
                tratar("S113003", "BTBAIRRO_Click", [&] { TELA_CHAMADORA = QStringLiteral("CADASTRO BAIRRO"); });
            });
        }
    }
    m_botoes.value(QStringLiteral("BTBANCO"))->hide();
    m_botoes.value(QStringLiteral("BTCONFIGUSER"))->hide();
    for (const auto &[nome, dica] : DICAS) m_botoes.value(QLatin1String(nome))->setToolTip(QString::fromUtf8(dica));

    LBLSELECAO_ = new QLabel(dados);
    LBLSELECAO_->setObjectName(QStringLiteral("LBLSELECAO"));
    LBLSELECAO_->setStyleSheet(QStringLiteral("font-weight: bold; background-color: #c8f0c8"));
    colunaGeral->addStretch(1);
    gd->addLayout(colunaGeral, 1, 0, 1, 2);
    gd->addWidget(LBLSELECAO_, 2, 0, 1, 2);
    gd->setColumnStretch(2, 1);
    basicos->setRowStretch(3, 1);
    senhas->addStretch(1);
    for (QVBoxLayout *g : std::as_const(grupos)) g->addStretch(1);
    vc->addLayout(gruposCad, 1);

    // Modulos Especificos: buttons without an action.
    auto *esp = TABGERAL->widget(5);
    auto *ge = new QGridLayout(esp);
    int i = 0;
    for (const auto &[nome, texto] : ESPECIFICOS) {
        // Their "&" is a letter of the caption, not a shortcut mark.
        auto *b = botaoSimples(esp, nome,
                               QString::fromUtf8(texto).replace(QLatin1Char('&'), QStringLiteral("&&")) +
                                   QStringLiteral("  "));
        m_botoes.insert(QLatin1String(nome), b);
        if (i < 12) ge->addWidget(b, i, 0);
        else if (i < 21) ge->addWidget(b, i - 12, 1);
        else ge->addWidget(b, 10 + (i - 21), 3);
        ++i;
    }
    ge->setColumnStretch(2, 1);
}

void SIS_FRMSUPERVISOR::montarConsole(QWidget *aba) {
    auto *h = new QHBoxLayout(aba);
    auto *lado = new QVBoxLayout;
    auto *PICTGERAL = new QFrame(aba);
    PICTGERAL->setObjectName(QStringLiteral("PICTGERAL"));
    PICTGERAL->setFrameShape(QFrame::Box);
    auto *vp = new QVBoxLayout(PICTGERAL);
    auto lb = [&](const char *nome, const char *texto) {
        auto *b = botaoSimples(PICTGERAL, nome, QString::fromUtf8(texto));
        vp->addWidget(b);
        return b;
    };
    BTERRO = lb("BTERRO", "ERRO SISTEMA");
    BTCORRECAO = lb("BTCORRECAO", "CORREÇOES");
    BTLOGADO = lb("BTLOGADO", "USUARIOS LOGADOS");
    BTLIBERARXML = lb("BTLIBERARXML", "LIBERAR XML");
    BTLIBERARFISCAL = lb("BTLIBERARFISCAL", "LIBERAR FISCAL");
    BTLIBERARPRNF = lb("BTLIBERARPRNF", "LIBERAR PRNF");
    BTFECHAR = lb("BTFECHAR", "FECHAR");
    BTDELETAR = lb("BTDELETAR", "DELETAR");
    vp->addStretch(1);
    lado->addWidget(PICTGERAL, 1);
    BTRESET = botaoSimples(aba, "BTRESET", QStringLiteral("RESETAR   ACESSO"));
    lado->addWidget(BTRESET);
    h->addLayout(lado);

    auto *FRAERRO = new QFrame(aba);
    FRAERRO->setObjectName(QStringLiteral("FRAERRO"));
    auto *v = new QVBoxLayout(FRAERRO);
    v->setContentsMargins(0, 0, 0, 0);
    LBLOPERACAO = new QLabel(FRAERRO);
    LBLOPERACAO->setObjectName(QStringLiteral("LBLOPERACAO"));
    LBLOPERACAO->setStyleSheet(QStringLiteral("font-weight: bold"));
    LBLMENSAGEM = new QLabel(FRAERRO);
    LBLMENSAGEM->setObjectName(QStringLiteral("LBLMENSAGEM"));
    v->addWidget(LBLOPERACAO);
    v->addWidget(LBLMENSAGEM);

    auto *filtros = new QGridLayout;
    auto rotulo = [&](const char *t) { return new QLabel(QString::fromUtf8(t), FRAERRO); };
    CMBCONSUTA = comboEditavel(FRAERRO, "CMBCONSUTA");
    CMBORDENAR = comboEditavel(FRAERRO, "CMBORDENAR");
    CMBSTATUS = comboEditavel(FRAERRO, "CMBSTATUS");
    CMBUSUARIO = comboEditavel(FRAERRO, "CMBUSUARIO");
    CMBCOMPUTADOR = comboEditavel(FRAERRO, "CMBCOMPUTADOR");
    MSKDATAEMISSAO = new MaskEdBox(FRAERRO);
    MSKDATAEMISSAO->setObjectName(QStringLiteral("MSKDATAEMISSAO"));
    MSKDATAEMISSAO->setMask(QStringLiteral("##/##/####"));
    LBLMUSSUARIO = botaoSimples(FRAERRO, "LBLMUSSUARIO", QStringLiteral("USUARIO"));
    LBLMUSSUARIO->setFlat(true);
    BTPESQUISAR = botaoSimples(FRAERRO, "BTPESQUISAR", QStringLiteral("PESQUISAR"));
    for (QComboBox *c : {CMBCONSUTA, CMBORDENAR, CMBSTATUS, CMBUSUARIO, CMBCOMPUTADOR})
        c->setMinimumWidth(tw(1900));
    filtros->addWidget(rotulo("CONSULTA"), 0, 0);
    filtros->addWidget(CMBCONSUTA, 0, 1);
    filtros->addWidget(rotulo("ORDERNAR POR"), 0, 2);
    filtros->addWidget(CMBORDENAR, 0, 3);
    filtros->addWidget(LBLMUSSUARIO, 1, 0);
    filtros->addWidget(CMBUSUARIO, 1, 1);
    filtros->addWidget(rotulo("COMPUTADOR"), 1, 2);
    filtros->addWidget(CMBCOMPUTADOR, 1, 3);
    filtros->addWidget(rotulo("SPS"), 2, 0);
    filtros->addWidget(CMBSTATUS, 2, 1);
    filtros->addWidget(rotulo("EMISSAO"), 2, 2);
    filtros->addWidget(MSKDATAEMISSAO, 2, 3);
    filtros->addWidget(BTPESQUISAR, 0, 4, 3, 1);
    filtros->setColumnStretch(1, 1);
    filtros->setColumnStretch(3, 1);
    v->addLayout(filtros);

    FRAPESQUISA_ERROS = new QGroupBox(FRAERRO);
    FRAPESQUISA_ERROS->setObjectName(QStringLiteral("FRAPESQUISA_ERROS"));
    {
        auto *g = new QGridLayout(FRAPESQUISA_ERROS);
        LBLMMODKORVANDE = botaoSimples(FRAPESQUISA_ERROS, "LBLMMODKORVANDE", QStringLiteral("MODULO KORVANDE"));
        LBLMFORMULARIOKORVA =
            botaoSimples(FRAPESQUISA_ERROS, "LBLMFORMULARIOKORVA", QStringLiteral("FORMULARIO KORVANDE"));
        LBLMMODKORVANDE->setFlat(true);
        LBLMFORMULARIOKORVA->setFlat(true);
        CMBMODULOKORVANDE = comboEditavel(FRAPESQUISA_ERROS, "CMBMODULOKORVANDE");
        CMBFORMULARIO = comboEditavel(FRAPESQUISA_ERROS, "CMBFORMULARIO");
        TXTCODIGOERRO = new QLineEdit(FRAPESQUISA_ERROS);
        TXTCODIGOERRO->setObjectName(QStringLiteral("TXTCODIGOERRO"));
        BTAPAGADOR = botaoSimples(FRAPESQUISA_ERROS, "BTAPAGADOR", QString());
        BTAPAGADOR->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
        CMBMODULOKORVANDE->setMinimumWidth(tw(1900));
        CMBFORMULARIO->setMinimumWidth(tw(1900));
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
        g->addWidget(LBLMMODKORVANDE, 0, 0);
        g->addWidget(CMBMODULOKORVANDE, 0, 1);
        g->addWidget(LBLMFORMULARIOKORVA, 0, 2);
        g->addWidget(CMBFORMULARIO, 0, 3);
        g->addWidget(new QLabel(QStringLiteral("CODIGO ERRO"), FRAPESQUISA_ERROS), 1, 0);
        g->addWidget(TXTCODIGOERRO, 1, 1);
        g->addWidget(BTAPAGADOR, 1, 3, Qt::AlignRight);
    }
    v->addWidget(FRAPESQUISA_ERROS);
    FRAPESQUISA_LOG = new QGroupBox(FRAERRO);
    FRAPESQUISA_LOG->setObjectName(QStringLiteral("FRAPESQUISA_LOG"));
    {
        auto *g = new QGridLayout(FRAPESQUISA_LOG);
        OPTABERTO = new QRadioButton(QStringLiteral("SOMENTE ARQUIVOS ABERTOS"), FRAPESQUISA_LOG);
        OPTABERTO->setObjectName(QStringLiteral("OPTABERTO"));
        OPTFECHADO = new QRadioButton(QStringLiteral("SOMENTE ARQUIVOS FECHADOS"), FRAPESQUISA_LOG);
        OPTFECHADO->setObjectName(QStringLiteral("OPTFECHADO"));
        OPTTODOS = new QRadioButton(QStringLiteral("TODOS OS ARQUIVOS"), FRAPESQUISA_LOG);
        OPTTODOS->setObjectName(QStringLiteral("OPTTODOS"));
        OPTABERTO->setChecked(true);
        CMBTIPOLOG = comboEditavel(FRAPESQUISA_LOG, "CMBTIPOLOG");
        g->addWidget(OPTABERTO, 0, 0);
        g->addWidget(OPTFECHADO, 0, 1);
        g->addWidget(OPTTODOS, 1, 0);
        auto *tipo = new QHBoxLayout;
        tipo->addWidget(new QLabel(QStringLiteral("TIPO DE LOG"), FRAPESQUISA_LOG));
        tipo->addWidget(CMBTIPOLOG, 1);
        g->addLayout(tipo, 1, 1);
    }
    v->addWidget(FRAPESQUISA_LOG);
    FRAPESQUISA_LOG->hide();

    GRIDERRO = new FlexGrid(FRAERRO);
    GRIDERRO->setObjectName(QStringLiteral("GRIDERRO"));
    v->addWidget(GRIDERRO, 1);
    auto *rodape = new QHBoxLayout;
    rodape->addStretch(1);
    LBLITG = new QLabel(FRAERRO);
    LBLITG->setObjectName(QStringLiteral("LBLITG"));
    rodape->addWidget(LBLITG);
    v->addLayout(rodape);
    h->addWidget(FRAERRO, 1);
    // Before the first mode button: the general list under the error
    // filters, with the purge at hand.
    BTFECHAR->hide();
    LBLITG->hide();

    connect(BTERRO, &QPushButton::clicked, this, [this] { BTERRO_Click(); });
    connect(BTCORRECAO, &QPushButton::clicked, this, [this] { BTCORRECAO_Click(); });
    connect(BTLOGADO, &QPushButton::clicked, this, [this] { BTLOGADO_Click(); });
    connect(BTPESQUISAR, &QPushButton::clicked, this, [this] { BTPESQUISAR_Click(); });
    connect(CMBCONSUTA, &QComboBox::activated, this, [this](int) { CMBCONSUTA_Click(); });
    connect(CMBMODULOKORVANDE, &QComboBox::activated, this, [this](int) { CMBMODULOKORVANDE_Click(); });
    connect(CMBFORMULARIO, &QComboBox::activated, this, [this](int) { CMBFORMULARIO_Click(); });
    connect(CMBUSUARIO, &QComboBox::activated, this, [this](int) { CMBUSUARIO_Click(); });
    connect(LBLMMODKORVANDE, &QPushButton::clicked, this, [this] { LBLMMODKORVANDE_Click(); });
    connect(LBLMFORMULARIOKORVA, &QPushButton::clicked, this, [this] { LBLMFORMULARIOKORVA_Click(); });
    connect(LBLMUSSUARIO, &QPushButton::clicked, this, [this] { LBLMUSSUARIO_Click(); });
    connect(BTAPAGADOR, &QPushButton::clicked, this, [this] { BTAPAGADOR_Click(); });
    connect(GRIDERRO, &FlexGrid::Click, this, [this] { GRIDERRO_Click(); });
    connect(BTLIBERARFISCAL, &QPushButton::clicked, this, [this] { BTLIBERARFISCAL_Click(); });
    connect(BTLIBERARPRNF, &QPushButton::clicked, this, [this] { BTLIBERARPRNF_Click(); });
    connect(BTLIBERARXML, &QPushButton::clicked, this, [this] { BTLIBERARXML_Click(); });
    connect(BTRESET, &QPushButton::clicked, this, [this] { BTRESET_Click(); });
    connect(BTDELETAR, &QPushButton::clicked, this, [this] { BTDELETAR_Click(); });
    connect(BTFECHAR, &QPushButton::clicked, this, [this] { BTFECHAR_Click(); });
}

void SIS_FRMSUPERVISOR::Form_Load() {
    tratar("S113000", "Form_Load", [&] {
        move(0, 0);
        TELA_ATUAL = QStringLiteral("SUPERVISOR");
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
        TABGERAL->setTab(1);
    });
}

void SIS_FRMSUPERVISOR::INICIAR_TELA() {
    tratar("S113046", "INICIAR_TELA", [&] {
        if (LBLPROCESSO == QLatin1String("INICIAR")) {
            tratar("S113001", "IDENTIFICAR_FORMULARIO", [&] {
                LBLCFS = QStringLiteral("113");
                LBLSELECAO = BUSCAR_NOME_PROCEDIMENTO(113);
                LBLPRC = QString::number(BUSCAR_PRC(LBLSELECAO));
                LBLSELECAO_->setText(LBLSELECAO);
            });
        }
        CARREGAR_FILTROS();
    });
}

void SIS_FRMSUPERVISOR::BTAJUDA_Click() {
    tratar("S113073", "BTAJUDA_Click", [&] { abrirTela(QStringLiteral("SIS_FRMAJUDA")); });
}

void SIS_FRMSUPERVISOR::BTSAIR_Click() {
    tratar("S113033", "BTSAIR_Click", [&] { descarregar(); });
}

// ---- Console ----------------------------------------------------------------------

void SIS_FRMSUPERVISOR::CARREGAR_FILTROS() {
    tratar("S113049", "CARREGAR_FILTROS", [&] {
        CMBORDENAR->clear();
        CMBORDENAR->addItems({QStringLiteral("DATA EMISSAO"), QStringLiteral("COMPUTADOR"), QStringLiteral("ERRO"),
                              QStringLiteral("USUARIO"), QStringLiteral("FORMULARIO")});
        CMBORDENAR->setCurrentText(QStringLiteral("DATA EMISSAO"));
        CMBCONSUTA->clear();
        CMBCONSUTA->addItems({QStringLiteral("GERAL"), QStringLiteral("DETALHADO")});
        CMBCONSUTA->setCurrentText(QStringLiteral("GERAL"));
        CMBCONSUTA_Click();
        CARREGAR_COMBO_MODULO(CMBMODULOKORVANDE);
        CMBMODULOKORVANDE->setCurrentIndex(-1);
        CARREGAR_COMBO(CMBUSUARIO, QStringLiteral("SIS_SRS_USUARIO"), QStringLiteral("NOME"));
        CMBUSUARIO->setCurrentIndex(-1);
    });
}

void SIS_FRMSUPERVISOR::mostrarModo(const QString &operacao, const QString &mensagem, bool erros) {
    LBLOPERACAO->setText(operacao);
    FRAPESQUISA_ERROS->setVisible(erros);
    FRAPESQUISA_LOG->setVisible(!erros);
    GRIDERRO->show();
    BTFECHAR->show();
    LBLMENSAGEM->setText(mensagem);
}

void SIS_FRMSUPERVISOR::BTERRO_Click() {
    tratar("S113016", "BTERRO_Click", [&] {
        mostrarModo(QString::fromUtf8(MODO_ERROS), QStringLiteral("ERROS APRESENTADOS SISTEMA KORVANDE"), true);
        CARREGAR_GRIDERRO_DETALHADO();
    });
}

void SIS_FRMSUPERVISOR::BTCORRECAO_Click() {
    tratar("S113011", "BTCORRECAO_Click", [&] {
        mostrarModo(QString::fromUtf8(MODO_CORRECOES), QString::fromUtf8(MSG_CORRECOES), true);
        CARREGAR_GRIDERRO();
    });
}

void SIS_FRMSUPERVISOR::BTLOGADO_Click() {
    tratar("S113028", "BTLOGADO_Click", [&] {
        LBLOPERACAO->setText(QString::fromUtf8(MODO_LOG));
        CMBTIPOLOG->clear();
        Conexao &c = banco(QStringLiteral("KORVANDE_LOG"));
        TEXTO_SQL = QStringLiteral("SELECT TIPO_LOG FROM KORVANDE_LOG_TIPOS ORDER BY TIPO_LOG");
        Recordset rs(&c, TEXTO_SQL);
        for (; !rs.EOF_(); rs.MoveNext()) CMBTIPOLOG->addItem(rs.texto(QStringLiteral("TIPO_LOG")));
        rs.Close();
        FECHAR_CONEXAO();
        CMBTIPOLOG->addItem(QString::fromUtf8(TODOS_TIPOS));
        CMBTIPOLOG->setCurrentText(QString::fromUtf8(TODOS_TIPOS));
        mostrarModo(QString::fromUtf8(MODO_LOG), QStringLiteral("USUARIOS LOGADOS NO SISTEMA KORVANDE"), false);
        CARREGAR_GRIDLOG();
    });
}

void SIS_FRMSUPERVISOR::BTPESQUISAR_Click() {
    tratar("S113030", "BTPESQUISAR_Click", [&] {
        if (LBLOPERACAO->text() == QString::fromUtf8(MODO_LOG)) CARREGAR_GRIDLOG();
        else if (LBLMENSAGEM->text() == QString::fromUtf8(MSG_CORRECOES)) CARREGAR_GRIDERRO();
        else if (CMBCONSUTA->currentText() == QLatin1String("GERAL")) CARREGAR_GRIDERRO();
        else if (CMBCONSUTA->currentText() == QLatin1String("DETALHADO")) CARREGAR_GRIDERRO_DETALHADO();
    });
}

void SIS_FRMSUPERVISOR::CMBCONSUTA_Click() {
    tratar("S113041", "CMBCONSUTA_Click", [&] {
        if (CMBCONSUTA->currentText() == QLatin1String("GERAL")) CARREGAR_GRIDERRO();
        else if (CMBCONSUTA->currentText() == QLatin1String("DETALHADO")) CARREGAR_GRIDERRO_DETALHADO();
    });
}

void SIS_FRMSUPERVISOR::CMBMODULOKORVANDE_Click() {
    tratar("S113043", "CMBMODULOKORVANDE_Click", [&] {
        if (CMBMODULOKORVANDE->currentText().isEmpty()) return;
        LBLCODCFS.clear();
        LBLCODCMS = BUSCAR_CMS_MODULO(CMBMODULOKORVANDE->currentText()).toString();
        CARREGAR_FORMULARIO();
    });
}

void SIS_FRMSUPERVISOR::CARREGAR_FORMULARIO() {
    tratar("S113050", "CARREGAR_FORMULARIO", [&] {
        if (!LBLCODCMS.isEmpty())
            CARREGAR_COMBO_DOC(CMBFORMULARIO, QStringLiteral("korvande18_formulario"), QStringLiteral("FORMULARIO"),
                               QStringLiteral("CMS"), LBLCODCMS);
        else
            CARREGAR_COMBO(CMBFORMULARIO, QStringLiteral("korvande18_formulario"), QStringLiteral("FORMULARIO"));
        CMBFORMULARIO->setCurrentIndex(-1);
    });
}

void SIS_FRMSUPERVISOR::CMBFORMULARIO_Click() {
    tratar("S113042", "CMBFORMULARIO_Click", [&] {
        if (CMBFORMULARIO->currentText().isEmpty()) return;
        LBLCODCFS = BUSCAR_CFS_FORMULARIO(CMBFORMULARIO->currentText()).toString();
    });
}

void SIS_FRMSUPERVISOR::CMBUSUARIO_Click() {
    tratar("S113044", "CMBUSUARIO_Click", [&] {
        // The chosen name gives the user code the lists filter on.
        LBLCODUSUARIO.clear();
        if (CMBUSUARIO->currentText().isEmpty()) return;
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        const QVariant cus = c.escalar(
            QStringLiteral("SELECT CUS FROM SIS_SRS_USUARIO WHERE NOME = ? AND SIT_REG = 'E' ORDER BY CUS"),
            {CMBUSUARIO->currentText()});
        FECHAR_CONEXAO();
        if (cus.isValid() && !cus.isNull()) LBLCODUSUARIO = cus.toString();
    });
}

void SIS_FRMSUPERVISOR::LBLMMODKORVANDE_Click() {
    tratar("S113062", "LBLMMODKORVANDE_Click", [&] {
        CMBMODULOKORVANDE->setCurrentText(QString());
        LBLCODCMS.clear();
    });
}

void SIS_FRMSUPERVISOR::LBLMFORMULARIOKORVA_Click() {
    tratar("S113061", "LBLMFORMULARIOKORVA_Click", [&] {
        CMBFORMULARIO->setCurrentText(QString());
        LBLCODCFS.clear();
    });
}

void SIS_FRMSUPERVISOR::LBLMUSSUARIO_Click() {
    tratar("S113063", "LBLMUSSUARIO_Click", [&] {
        CMBUSUARIO->setCurrentText(QString());
        LBLCODUSUARIO.clear();
    });
}

void SIS_FRMSUPERVISOR::BTAPAGADOR_Click() {
    tratar("S113002", "BTAPAGADOR_Click", [&] {
        LBLCODCMS.clear();
        CMBMODULOKORVANDE->setCurrentText(QString());
        CMBFORMULARIO->setCurrentText(QString());
        LBLCODCFS.clear();
        TXTCODIGOERRO->clear();
        CMBUSUARIO->setCurrentText(QString());
        LBLCODUSUARIO.clear();
        CMBCOMPUTADOR->setCurrentText(QString());
    });
}

void SIS_FRMSUPERVISOR::GRIDERRO_Click() {
    tratar("S113060", "GRIDERRO_Click", [&] {
        if (LBLOPERACAO->text() != QString::fromUtf8(MODO_LOG)) return;
        const int r = GRIDERRO->Row();
        if (r < 1) return;
        CMBCOMPUTADOR->setCurrentText(GRIDERRO->TextMatrix(r, 3));
        CMBUSUARIO->setCurrentText(GRIDERRO->TextMatrix(r, 0));
        CMBTIPOLOG->setCurrentText(GRIDERRO->TextMatrix(r, 4));
        BTFECHARLOG->show();
    });
}

bool SIS_FRMSUPERVISOR::lerDataEmissao(QString &dataSql) {
    dataSql.clear();
    if (MSKDATAEMISSAO->Text() == MSKDATAEMISSAO->textoVazio()) return true;
    const QDate d = QDate::fromString(MSKDATAEMISSAO->Text(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) {
        // An incomplete or impossible date is refused before any query.
        MsgBox(QStringLiteral("DATA INVALIDA !"), Botoes::Ok, Icone::Exclamacao, QStringLiteral("ATENÇÃO"));
        MSKDATAEMISSAO->setFocus();
        return false;
    }
    dataSql = d.toString(QStringLiteral("yyyy-MM-dd"));
    return true;
}

void SIS_FRMSUPERVISOR::AJUSTAR_GRIDLOG() {
    tratar("S113054", "AJUSTAR_GRIDLOG", [&] {
        BTIMPRIMIR->hide();
        const auto E = Alinhamento::Esquerda, C = Alinhamento::Centro, G = Alinhamento::Geral;
        static const ColunaLista colunas[] = {{"USUARIO", 2500, C},     {"DT.ABERTURA", 1300, G},
                                              {"HR.ABERTURA", 1300, E}, {"COMPUTADOR", 3000, E},
                                              {"TIPO DE LOG", 2000, E}, {"STATUS", 1000, E},
                                              {"DT.FECHTO", 1300, G},   {"HR.FECHTO", 1300, E}};
        montarLista(GRIDERRO, colunas, 8);
        usuariosDasLinhas.clear();
    });
}

void SIS_FRMSUPERVISOR::CARREGAR_GRIDLOG() {
    tratar("S113055", "CARREGAR_GRIDLOG", [&] {
        AJUSTAR_GRIDLOG();
        QString data;
        if (!lerDataEmissao(data)) return;
        QStringList onde;
        QVariantList valores;
        if (OPTABERTO->isChecked()) onde << QStringLiteral("SIT_REG = 'E'");
        else if (OPTFECHADO->isChecked()) onde << QStringLiteral("SIT_REG = 'F'");
        else onde << QStringLiteral("SIT_REG <> 'X'");
        if (!CMBCOMPUTADOR->currentText().isEmpty()) {
            onde << QStringLiteral("COMPUTADOR = ?");
            valores << CMBCOMPUTADOR->currentText();
        }
        if (!LBLCODUSUARIO.isEmpty()) {
            onde << QStringLiteral("CUS = ?");
            valores << LBLCODUSUARIO.toLongLong();
        }
        if (CMBTIPOLOG->currentText() != QString::fromUtf8(TODOS_TIPOS)) {
            onde << QStringLiteral("TIPO_LOG = ?");
            valores << CMBTIPOLOG->currentText();
        }
        if (!data.isEmpty()) {
            onde << QStringLiteral("DT_ABRE = ?");
            valores << data;
        }
        // The names of the users, from the main database.
        QHash<qint64, QString> nomes;
        {
            Conexao &m = banco(QStringLiteral("KORVANDE"));
            QSqlQuery q = m.executar(QStringLiteral("SELECT CUS, NOME FROM SIS_SRS_USUARIO"));
            while (q.next()) nomes.insert(q.value(0).toLongLong(), q.value(1).toString());
            FECHAR_CONEXAO();
        }
        Conexao &c = banco(QStringLiteral("KORVANDE_LOG"));
        TEXTO_SQL = QStringLiteral("SELECT CUS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, DT_FECHA, HR_FECHA, SIT_REG "
                                   "FROM KORVANDE_LOG WHERE ") +
                    onde.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY NR_LOG");
        Recordset rs(&c, TEXTO_SQL, valores, Leitura::Fluxo);
        if (rs.EOF_()) {
            MsgBox(QString::fromUtf8(SEM_SELECAO), Botoes::Ok, Icone::Exclamacao, QStringLiteral("ATENÇÃO"));
            BTFECHAR_Click();
            rs.Close();
            FECHAR_CONEXAO();
            return;
        }
        // Each row read once, straight into the grid (the columns found once).
        const int CUS = rs.indice(QStringLiteral("CUS")), DT_ABRE = rs.indice(QStringLiteral("DT_ABRE")),
                  HR_ABRE = rs.indice(QStringLiteral("HR_ABRE")), COMPUTADOR = rs.indice(QStringLiteral("COMPUTADOR")),
                  TIPO_LOG = rs.indice(QStringLiteral("TIPO_LOG")), SIT_REG = rs.indice(QStringLiteral("SIT_REG")),
                  DT_FECHA = rs.indice(QStringLiteral("DT_FECHA")), HR_FECHA = rs.indice(QStringLiteral("HR_FECHA"));
        QString dia;
        PreenchimentoGrade linhas(GRIDERRO);
        auto diaBr = [&](int i) {
            const QVariant v = rs.valor(i);
            if (dataBrDoValor(v, dia)) linhas << dia;
            else linhas << v;
        };
        for (; !rs.EOF_(); rs.MoveNext()) {
            // The user's code from the value already read (a text that is no
            // whole number goes the recordset's way, which fails on it).
            const QVariant cus = rs.valor(CUS);
            bool inteiro = false;
            qint64 codigo = cus.isNull() ? 0 : cus.toLongLong(&inteiro);
            if (!cus.isNull() && !inteiro) codigo = rs.numero(QStringLiteral("CUS"));
            usuariosDasLinhas << qint32(codigo);
            linhas.linha();
            linhas << nomes.value(codigo);
            diaBr(DT_ABRE);
            linhas << rs.valor(HR_ABRE) << rs.valor(COMPUTADOR) << rs.valor(TIPO_LOG);
            linhas << (rs.valor(SIT_REG).toString() == u"E" ? QLatin1StringView("LOGADO") : QLatin1StringView("FECHADO"));
            diaBr(DT_FECHA);
            linhas << rs.valor(HR_FECHA);
        }
        rs.Close();
        FECHAR_CONEXAO();
        linhas.concluir();
        GRIDERRO->setRow(1);
        BTIMPRIMIR->show();
        LBLITG->setText(QString::number(linhas.linhas()));
        LBLITG->show();
        GRIDERRO->show();
        GRIDERRO->setEnabled(true);
    });
}

void SIS_FRMSUPERVISOR::AJUSTAR_GRIDERRO(bool detalhado) {
    tratar(detalhado ? "S113057" : "S113053", "AJUSTAR_GRIDERRO", [&] {
        BTIMPRIMIR->hide();
        const auto E = Alinhamento::Esquerda, C = Alinhamento::Centro;
        static const ColunaLista geral[] = {{"NR ERRO", 1000, C},      {"CODIGO", 1000, E},     {"ERRO", 5000, E},
                                            {"EMISSAO", 1100, C},      {"HORA", 900, C},        {"QTDE", 1000, E},
                                            {"MODULO", 2500, E},       {"FORMULARIO", 2500, E}, {"PROCESSO", 5000, E},
                                            {"PROCEDIMENTO", 5000, E}, {"TOPICO", 5000, E},     {"AST", 5000, E},
                                            {"SPS", 5000, E}};
        static const ColunaLista detalhe[] = {
            {"NR ERRO", 1000, C},    {"DATA EMISSÃO", 1500, E}, {"HORA", 800, E},          {"FORMULARIO", 2500, E},
            {"ERRO", 3000, E},       {"CODIGO", 1000, E},       {"USUARIO", 2000, E},      {"COMPUTADOR", 3000, E},
            {"PROCESSO", 5000, E},   {"PROCEDIMENTO", 5000, E}, {"TOPICO", 5000, E},       {"AST", 5000, E},
            {"STATUS", 10000, E}};
        montarLista(GRIDERRO, detalhado ? detalhe : geral, 13);
    });
}

void SIS_FRMSUPERVISOR::CARREGAR_GRIDERRO() { carregarErros(false); }

void SIS_FRMSUPERVISOR::CARREGAR_GRIDERRO_DETALHADO() { carregarErros(true); }

void SIS_FRMSUPERVISOR::carregarErros(bool detalhado) {
    tratar(detalhado ? "S113056" : "S113052", detalhado ? "CARREGAR_GRIDERRO_DETALHADO" : "CARREGAR_GRIDERRO", [&] {
        AJUSTAR_GRIDERRO(detalhado);
        QString data;
        if (!lerDataEmissao(data)) return;
        const QString erro = detalhado ? QStringLiteral("A1") : QStringLiteral("A");
        QString sql;
        if (!detalhado) {
            sql = QStringLiteral(
                "SELECT A.NR_ERRO, A.COD_ERRO, A.ERRO, A.QTDE, A.CUS, A.DT_EM, A.HR_EM, A.PSE, A.SPS, B.CMS, "
                "B.NOME_MODULO, D.SEL, E.PRC, E.NOME_PROCEDIMENTO, C.FORMULARIO, F.TOP, F.NOME_TOPICO, G.AST, "
                "G.ASSUNTO, Z.STATUS FROM KORVANDE_ERRO A "
                "LEFT JOIN korvande18_modulo B ON B.CMS = A.CMS "
                "LEFT JOIN korvande_doc_pse_processo D ON D.PSE = A.PSE "
                "LEFT JOIN korvande_doc_ast_procedimento E ON E.PRC = D.PRC ");
        } else {
            sql = QStringLiteral(
                "SELECT A.NR_ERRO, A.COMPUTADOR, A.CUS, A.USUARIO, A.DT_EM, A.HR_EM, A1.COD_ERRO, A1.ERRO, A1.SPS, "
                "A1.PSE, A1.PRC, B.CMS, B.NOME_MODULO, D.SEL, E.NOME_PROCEDIMENTO, C.FORMULARIO, F.TOP, "
                "F.NOME_TOPICO, G.AST, G.ASSUNTO, Z.STATUS FROM KORVANDE_ERRO_RELDETALHE A "
                "LEFT JOIN KORVANDE_ERRO A1 ON A1.NR_ERRO = A.NR_ERRO "
                "LEFT JOIN korvande18_modulo B ON B.CMS = A1.CMS "
                "LEFT JOIN korvande_doc_pse_processo D ON D.PSE = A1.PSE "
                "LEFT JOIN korvande_doc_ast_procedimento E ON E.PRC = A1.PRC ");
        }
        sql += QStringLiteral(
                   "LEFT JOIN korvande18_formulario C ON C.CFS = E.CFS "
                   "LEFT JOIN korvande_doc_ast_topico F ON F.TOP = E.TOP "
                   "LEFT JOIN korvande_doc_ast G ON G.AST = F.AST "
                   "LEFT JOIN ZTR_STATUS Z ON Z.SPS = %1.SPS WHERE A.SIT_REG = 'E'")
                   .arg(erro);
        QVariantList v;
        if (!LBLCODUSUARIO.isEmpty()) {
            sql += QStringLiteral(" AND A.CUS = ?");
            v << LBLCODUSUARIO.toLongLong();
        }
        if (!data.isEmpty()) {
            sql += QStringLiteral(" AND A.DT_EM = ?");
            v << data;
        }
        if (!TXTCODIGOERRO->text().isEmpty()) {
            sql += QStringLiteral(" AND %1.ERRO = ?").arg(erro);
            v << TXTCODIGOERRO->text();
        }
        if (!LBLCODCMS.isEmpty()) {
            sql += QStringLiteral(" AND %1.CMS = ?").arg(erro);
            v << LBLCODCMS.toLongLong();
        }
        if (!LBLCODCFS.isEmpty()) {
            sql += QStringLiteral(" AND E.CFS = ?");
            v << LBLCODCFS.toLongLong();
        }
        const QString ordem = CMBORDENAR->currentText();
        if (ordem == QLatin1String("DATA EMISSAO")) sql += QStringLiteral(" ORDER BY A.DT_EM");
        else if (ordem == QLatin1String("ERRO")) sql += QStringLiteral(" ORDER BY %1.COD_ERRO").arg(erro);
        // The general list knows the user by code only.
        else if (ordem == QLatin1String("USUARIO"))
            sql += detalhado ? QStringLiteral(" ORDER BY A.USUARIO") : QStringLiteral(" ORDER BY A.CUS");
        else if (ordem == QLatin1String("FORMULARIO")) sql += QStringLiteral(" ORDER BY C.FORMULARIO");
        TEXTO_SQL = sql;
        Conexao &c = banco(QStringLiteral("KORVANDE_DOC"));
        Recordset rs(&c, TEXTO_SQL, v, Leitura::Fluxo);
        if (rs.EOF_()) {
            MsgBox(QString::fromUtf8(SEM_SELECAO), Botoes::Ok, Icone::Exclamacao, QStringLiteral("ATENÇÃO"));
            BTFECHAR_Click();
            rs.Close();
            FECHAR_CONEXAO();
            return;
        }
        // Each row read once, straight into the grid: the columns found once,
        // the values written as they come and the composed cells made in
        // one buffer.
        auto col = [&](const char *nome) {
            const int i = rs.indice(QLatin1String(nome));
            if (i < 0) throw ErroBanco(QStringLiteral("coluna inexistente: ") + QLatin1String(nome));
            return i;
        };
        const int NR_ERRO = col("NR_ERRO"), COD_ERRO = col("COD_ERRO"), ERRO = col("ERRO"), DT_EM = col("DT_EM"),
                  HR_EM = col("HR_EM"), FORMULARIO = col("FORMULARIO"), PSE = col("PSE"), SEL = col("SEL"),
                  PRC = col("PRC"), NOME_PROCEDIMENTO = col("NOME_PROCEDIMENTO"), TOP = col("TOP"),
                  NOME_TOPICO = col("NOME_TOPICO"), AST = col("AST"), ASSUNTO = col("ASSUNTO"), STATUS = col("STATUS");
        const int QTDE = detalhado ? -1 : col("QTDE"), NOME_MODULO = detalhado ? -1 : col("NOME_MODULO");
        const int CUS = detalhado ? col("CUS") : -1, USUARIO = detalhado ? col("USUARIO") : -1,
                  COMPUTADOR = detalhado ? col("COMPUTADOR") : -1;
        QString celula;
        PreenchimentoGrade linhas(GRIDERRO);
        auto diaBr = [&](int i) {
            const QVariant v = rs.valor(i);
            if (dataBrDoValor(v, celula)) linhas << celula;
            else linhas << v;
        };
        auto composto = [&](int cod, int texto, bool pad) {
            const QVariant t = rs.valor(texto);
            celula.truncate(0);
            if (!t.isNull()) {
                acrescentarValor(celula, rs.valor(cod));
                if (pad && !celula.isEmpty() && celula.size() < 4) celula.prepend(QString(4 - celula.size(), u'0'));
                celula += u'-';
                acrescentarValor(celula, t);
            }
            linhas << celula;
        };
        for (; !rs.EOF_(); rs.MoveNext()) {
            linhas.linha();
            if (!detalhado) {
                linhas << rs.valor(NR_ERRO) << rs.valor(COD_ERRO) << rs.valor(ERRO);
                diaBr(DT_EM);
                linhas << rs.valor(HR_EM) << rs.valor(QTDE) << rs.valor(NOME_MODULO) << rs.valor(FORMULARIO);
            } else {
                linhas << rs.valor(NR_ERRO);
                diaBr(DT_EM);
                linhas << rs.valor(HR_EM) << rs.valor(FORMULARIO) << rs.valor(ERRO) << rs.valor(COD_ERRO);
                celula.truncate(0);
                if (!rs.valor(CUS).isNull()) {
                    acrescentarValor(celula, rs.valor(CUS));
                    celula += u'-';
                    acrescentarValor(celula, rs.valor(USUARIO));
                }
                linhas << celula << rs.valor(COMPUTADOR);
            }
            composto(PSE, SEL, !detalhado);
            composto(PRC, NOME_PROCEDIMENTO, !detalhado);
            composto(TOP, NOME_TOPICO, !detalhado);
            composto(AST, ASSUNTO, !detalhado);
            linhas << rs.valor(STATUS);
        }
        rs.Close();
        FECHAR_CONEXAO();
        linhas.concluir();
        GRIDERRO->setRow(1);
        BTIMPRIMIR->show();
        LBLITG->setText(QString::number(linhas.linhas()));
        LBLITG->show();
        if (!detalhado) GRIDERRO->show();
        GRIDERRO->setEnabled(true);
    });
}

// ---- Releases, reset and purge ----------------------------------------------------------

void SIS_FRMSUPERVISOR::BTFECHARLOG_Click() {
    tratar("S113019", "BTFECHARLOG_Click", [&] {
        if (MsgBox(QStringLiteral("DESEJA REALMENTE LIBERAR O BLOQUEIO DE SEGURANÇA ?"), Botoes::SimNao, Icone::Nenhum,
                   QStringLiteral("Atenção")) == Resposta::Sim &&
            exigirSupervisor()) {
            // The release closes the rows of the user of the clicked row.
            const int r = GRIDERRO->Row();
            const qint32 cus = r >= 1 && r <= usuariosDasLinhas.size() ? usuariosDasLinhas[r - 1] : 0;
            FECHAR_KORVANDE_LOG(CMBTIPOLOG->currentText(), cus);
            MsgBox(QStringLiteral("LIBERADO COM SUCESSO!!!!!!"));
        }
        LBLCODUSUARIO.clear();
        CMBCOMPUTADOR->setCurrentText(QString());
        CMBUSUARIO->setCurrentText(QString());
        CMBTIPOLOG->setCurrentText(QString::fromUtf8(TODOS_TIPOS));
        CARREGAR_GRIDLOG();
        BTFECHARLOG->hide();
    });
}

void SIS_FRMSUPERVISOR::liberar(const char *codigo, const char *rotina, const char *tipo, const char *pergunta) {
    tratar(codigo, rotina, [&] {
        if (MsgBox(QString::fromUtf8(pergunta), Botoes::SimNao, Icone::Nenhum, QStringLiteral("Atenção")) !=
            Resposta::Sim)
            return;
        if (!exigirSupervisor()) return;
        FECHAR_KORVANDE_LOG(QString::fromLatin1(tipo), 9999);
        MsgBox(QStringLiteral("LIBERADO COM SUCESSO!!!!!!"));
    });
}

void SIS_FRMSUPERVISOR::BTLIBERARFISCAL_Click() {
    liberar("S113025", "BTLIBERARFISCAL_Click", "FISCAL",
            "DESEJA REALMENTE LIBERAR O BLOQUEIO DE SEGURANÇA DA EMISSÃO DE NOTA ?");
}

void SIS_FRMSUPERVISOR::BTLIBERARPRNF_Click() {
    liberar("S113026", "BTLIBERARPRNF_Click", "PRENOTA", "DESEJA REALMENTE LIBERAR O BLOQUEIO DE SEGURANÇA DA PRENOTA ?");
}

void SIS_FRMSUPERVISOR::BTLIBERARXML_Click() {
    liberar("S113027", "BTLIBERARXML_Click", "XML",
            "DESEJA REALMENTE LIBERAR O BLOQUEIO DE SEGURANÇA DA IMPORTAÇÃO DO ARQUIVO XML ?");
}

void SIS_FRMSUPERVISOR::BTRESET_Click() {
    tratar("S113032", "BTRESET_Click", [&] {
        if (!exigirSupervisor()) return;
        const QString data = DATA_SISTEMA_SQL.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
                                                        : DATA_SISTEMA_SQL;
        Conexao &c = banco(QStringLiteral("KORVANDE_LOG"));
        Transacao t(c);
        c.executar(QStringLiteral("UPDATE KORVANDE_LOG SET DT_FECHA = ?, HR_FECHA = ?, SIT_REG = 'F' "
                                  "WHERE SIT_REG = 'E'"),
                   {data, QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))});
        t.confirmar();
        FECHAR_CONEXAO();
    });
}

void SIS_FRMSUPERVISOR::BTDELETAR_Click() {
    tratar("S113012", "BTDELETAR_Click", [&] {
        if (!exigirSupervisor()) return;
        Conexao &c = banco(QStringLiteral("KORVANDE_DOC"));
        c.executar(QStringLiteral("DELETE FROM KORVANDE_ERRO"));
        FECHAR_CONEXAO();
        GRIDERRO->hide();
        BTFECHAR->hide();
        BTDELETAR->hide();
        BTERRO->show();
    });
}

void SIS_FRMSUPERVISOR::BTFECHAR_Click() {
    tratar("S113018", "BTFECHAR_Click", [&] {
        GRIDERRO->hide();
        BTFECHAR->hide();
        BTDELETAR->hide();
        BTERRO->show();
        BTLOGADO->show();
        BTIMPRIMIR->hide();
    });
}

}  // namespace korv
