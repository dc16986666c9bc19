#include "session/painel_esqueleto.h"
#include "session/painel_medidas.h"
#include "ui/kit.h"

#include "core/catalogo.h"
#include "core/combos.h"
#include "platform/tabstrip.h"

#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace korv {

namespace {

// clang-format off
const PerfilEsqueleto ONDEMOND{"SIS_FRMPERIODICO_ONDEMOND", "CONTROLE ON DEMAND", 382, "CONTROLE ON DEMAND",
    "CONTROLE ON DEMAND", "S382", false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1}};
const PerfilEsqueleto GERENCIADOR{"SIS_FRMGERENCIADOR_SIS", "GERENCIADOR DO SISTEMA", 383, "GERENCIADOR SIS",
    "GERENCIADOR DO SISTEMA", "S383", false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1}};
const PerfilEsqueleto CONF_INICIO{"SIS_FRMCONF_INICIO", "CONFIGURAÇÃO DO INICIO", 194, "CONFIG_INICIO",
    "CONFIGURAÇÃO DA TELA DE INICIO", "S194", false, {0, 1, 2, 3, 4, 5, 6, 7, 10, 8, 9, -1}};
const PerfilEsqueleto CONF_PERIODICO{"SIS_FRMCONF_PERIODICO", "CONFIGURAÇÃO DOS PROCESSOS PERIODICOS DO SISTEMA", 215,
    "CONFIG_PERIODICO", "CONFIGURAÇÃO DO PAINEL PERIODICO", "S215", false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1}};
const PerfilEsqueleto CONFUSUARIO{"SIS_FRMCONFUSUARIO", "CONFIGURAÇÃO DO USUARIO", 108, "CONFIG_USUARIO",
    "CONFIGURAÇÃO DE USUARIO", "S98", true, {0, 1, 2, 5, 6, 3, 4, 11, 10, 30, 10, 8}};
// clang-format on

// The routines in the order of a profile's numbers, with the names they are
// recorded under.
const char *const ROTINAS[] = {"Form_Load",       "IDENTIFICAR_FORMULARIO", "INICIAR_TELA",      "MOSTRAR_BOTOES",
                               "MOSTRAR_OBJETOS", "LIMPAR_CAMPOS",          "CARREGAR_COMBO",    "CMBSEL_Click",
                               "BtSair_Click",    "MOSTRAR_DADOS ",         "BTCANCELAR_Click ", "BTAJUDA_Click"};

int indiceDa(const QString &rotina) {
    for (int i = 0; i < int(std::size(ROTINAS)); ++i)
        if (QLatin1String(ROTINAS[i]).trimmed() == rotina) return i;
    return -1;
}

}  // namespace

QString TelaEsqueleto::localDe(const QString &rotina) const {
    const int i = indiceDa(rotina);
    if (i < 0 || perfil.numeros[i] < 0) return QString();
    return QLatin1String(perfil.prefixo) + QString::number(perfil.numeros[i]).rightJustified(3, QLatin1Char('0'));
}

QString TelaEsqueleto::nomeRecordado(const QString &rotina) const {
    const int i = indiceDa(rotina);
    return i < 0 ? rotina : QString::fromLatin1(ROTINAS[i]);
}

TelaEsqueleto::TelaEsqueleto(const PerfilEsqueleto &p) : perfil(p) {
    setObjectName(QString::fromLatin1(p.classe));
    setWindowTitle(QString::fromUtf8(p.titulo));
    setFixedSize(kit::px(12150), kit::px(8535));
    QFont fonte(QStringLiteral("MS Sans Serif"));
    setFont(fonte);

    BTCANCELAR = kit::botaoDaBarra(this, "BTCANCELAR", "CANCELAR", 4560, QStyle::SP_DialogCancelButton);
    BtSalvar = kit::botaoDaBarra(this, "BtSalvar", "SALVAR", 5640, QStyle::SP_DialogSaveButton);
    BTAJUDA = kit::botaoDaBarra(this, "BTAJUDA", "AJUDA", 9960, QStyle::SP_DialogHelpButton);
    BTAJUDA->setToolTip(QStringLiteral("PERMITI ACESSO A AJUDA DO SISTEMA "));
    BTAJUDA->setProperty("semAjuda", true);  // shown always, opens nothing
    BTSAIR = kit::botaoDaBarra(this, "BTSAIR", "&Sair", 11040, QStyle::SP_DialogCloseButton);
    auto *linha = new QFrame(this);
    linha->setFrameShape(QFrame::HLine);
    linha->setGeometry(0, kit::px(1080), kit::px(12120), 2);

    FRAOPCAO = kit::moldura(this, "FRAOPCAO", 120, 1200, 11895, 1335, {.forma = QFrame::Box});
    QFont negrito = fonte;
    negrito.setBold(true);
    negrito.setPointSizeF(9.75);
    auto *selecione = kit::rotulo(FRAOPCAO, nullptr, QStringLiteral("SELECIONE"), {.fonte = negrito});
    negrito.setPointSizeF(8.25);
    LBLSELECAO_ = kit::rotulo(FRAOPCAO, "LBLSELECAO", QString(), 120, 240, 5655, 315, {.fonte = negrito});
    CMBSEL->setParent(FRAOPCAO);
    kit::colocar(CMBSEL, 120, 600, 5655, 315);
    CMBOPCAO = kit::combo(FRAOPCAO, "CMBOPCAO", 120, 960, 2295, 315);
    CMBOPCAO->hide();
    LBLAJUDA = kit::rotulo(FRAOPCAO, "LBLAJUDA", QString(), 5880, 240, 5895, 1005, {.quebrar = true});
    painel::legendaNoQuadro(FRAOPCAO, selecione);

    FRADADOS = kit::moldura(this, "FRADADOS", 120, 2640, 11655, 5655, {.forma = QFrame::Box});
    QFont grande = fonte;
    grande.setBold(true);
    grande.setPointSize(24);
    kit::rotulo(FRADADOS, "LBLTITULO", QString::fromUtf8(p.tituloPagina), 120, 240, 11415, 615, {.fonte = grande});
    const char *const itens[] = {"1-PERMITE CONFIGURAR DADOS FISCAIS DA EMPRESA",
                                 "2-PERMITE CONFIGURAR DOCUMENTO FISCAL DE SAIDA",
                                 "3-PERMITE CONFIGURAR DADOS DO SPED",
                                 "4-PERMITE CONFIGURAR DADOS DA NOTA FISCAL",
                                 "5-PERMITE CONFIGURAR PARAMETROS DO ACESSO TECNICO",
                                 "6-PERMITE CONFIGURAÇÃO EXIBIÇÃO E ABERTURAS DE TELA"};
    for (int i = 0; i < 6; ++i) kit::rotulo(FRADADOS, nullptr, QString::fromUtf8(itens[i]), 120, 960 + 720 * i, 11415, 615);

    TABGERAL = new TabStrip(this);
    TABGERAL->setObjectName(QStringLiteral("TABGERAL"));
    kit::colocar(TABGERAL, 120, 2640, 11925, 5655);
    const char *const abas[] = {"SEGURANÇA", "PROCESSOS", "+DETALHES"};
    const char *const quadros[] = {"FRASEGURANCA", "FRAPROCESSOS", "FRADETALHE"};
    for (int i = 0; i < 3; ++i) {
        auto *pagina = new QWidget;
        TABGERAL->addTab(pagina, QString::fromUtf8(abas[i]));
        // 360 twips down the strip is the top of its page, under the tabs.
        if (p.bancoPrincipal)
            quadrosAbas << kit::moldura(pagina, QLatin1String(quadros[i]), 120, 0, 11600, 5175, {.forma = QFrame::Box});
    }

    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });
    connect(BTCANCELAR, &QPushButton::clicked, this, [this] { BTCANCELAR_Click(); });
    connect(BTAJUDA, &QPushButton::clicked, this, [this] { BTAJUDA_Click(); });
    Form_Load();
}

void TelaEsqueleto::Form_Load() {
    rotina("Form_Load", [&] {
        LBLFORMULARIO = QString::fromUtf8(perfil.formulario);
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void TelaEsqueleto::identificar() {
    passoDoCiclo("IDENTIFICAR_FORMULARIO", [&] {
        if (perfil.bancoPrincipal) {
            LBLCFS = QString::number(perfil.cfs);
            LBLSELECAO = BUSCAR_CAMPO_TEXTO(LBLCFS, QStringLiteral("korvande_doc_ast_procedimento"),
                                            QStringLiteral("CFS"), QStringLiteral("NOME_PROCEDIMENTO"));
            LBLPRC = QString::number(BUSCAR_CODIGO(LBLSELECAO, QStringLiteral("korvande_doc_ast_procedimento"),
                                                   QStringLiteral("NOME_PROCEDIMENTO"), QStringLiteral("PRC")));
        } else {
            IDENTIFICAR_FORMULARIO(perfil.cfs);
        }
        LBLSELECAO_->setText(LBLSELECAO);
    });
}

void TelaEsqueleto::CARREGAR_COMBO() {
    if (perfil.bancoPrincipal && LBLPROCESSO == QLatin1String("INICIAR")) {
        CARREGAR_COMBO_FILTRO(CMBSEL, QStringLiteral("korvande_doc_pse_processo"), QStringLiteral("SEL"),
                              QStringLiteral("PRC"), LBLPRC);
        CMBSEL->setCurrentIndex(-1);
    }
}

void TelaEsqueleto::MOSTRAR_BOTOES() {
    rotina("MOSTRAR_BOTOES", [&] {
        BTSAIR->hide();
        BTCANCELAR->hide();
        BtSalvar->hide();
        if (LBLPROCESSO == QLatin1String("INICIAR")) BTSAIR->show();
        if (LBLPROCESSO == QLatin1String("SEL")) {
            BTSAIR->show();
            BTCANCELAR->show();
        }
    });
}

void TelaEsqueleto::MOSTRAR_OBJETOS() {
    MOSTRAR_BOTOES();
    FRAOPCAO->hide();
    FRADADOS->hide();
    CMBOPCAO->hide();
    TABGERAL->hide();
    for (int i = 0; i < 3; ++i) {
        TABGERAL->setTabVisible(i, false);
        if (i < quadrosAbas.size()) quadrosAbas[i]->hide();
    }
    if (LBLPROCESSO == QLatin1String("INICIAR")) {
        FRAOPCAO->show();
        FRADADOS->show();
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE AS OPCOES E SIGA A TELA DE AJUDA"));
    } else if (LBLPROCESSO == QLatin1String("SEL")) {
        FRAOPCAO->show();
        TABGERAL->show();
        for (int i = 0; i < 3; ++i) {
            TABGERAL->setTabVisible(i, true);
            if (i < quadrosAbas.size()) quadrosAbas[i]->show();
        }
        TABGERAL->setTab(0);
    }
}

void TelaEsqueleto::aoEscolherOperacao(qint32) {
    rotina("CMBSEL_Click", [&] {
        LBLPROCESSO = QStringLiteral("SEL");
        INICIAR_TELA();
    });
}

// The user-settings screen reads the option's process through the main
// database, with no status condition; the others the catalogue's.
qint32 TelaEsqueleto::processoDaOpcao(const QString &texto) const {
    if (!perfil.bancoPrincipal) return Tela::processoDaOpcao(texto);
    return BUSCAR_CODIGO(texto, QStringLiteral("korvande_doc_pse_processo"), QStringLiteral("SEL"), QStringLiteral("PSE"));
}

void TelaEsqueleto::BTCANCELAR_Click() {
    rotina("BTCANCELAR_Click", [&] {
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void TelaEsqueleto::BTSAIR_Click() {
    rotina("BtSair_Click", [&] { descarregar(); });
}

void TelaEsqueleto::BTAJUDA_Click() {
    if (!localDe(QStringLiteral("BTAJUDA_Click")).isEmpty()) rotina("BTAJUDA_Click", [] {});
}

SIS_FRMPERIODICO_ONDEMOND::SIS_FRMPERIODICO_ONDEMOND() : TelaEsqueleto(ONDEMOND) {}
SIS_FRMGERENCIADOR_SIS::SIS_FRMGERENCIADOR_SIS() : TelaEsqueleto(GERENCIADOR) {}
SIS_FRMCONF_INICIO::SIS_FRMCONF_INICIO() : TelaEsqueleto(CONF_INICIO) {}
SIS_FRMCONF_PERIODICO::SIS_FRMCONF_PERIODICO() : TelaEsqueleto(CONF_PERIODICO) {}
SIS_FRMCONFUSUARIO::SIS_FRMCONFUSUARIO() : TelaEsqueleto(CONFUSUARIO) {}

}  // namespace korv
