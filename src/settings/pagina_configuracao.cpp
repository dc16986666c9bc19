/*
 * Builds the common frame of a settings page from a profile and then switches what it shows by
 * mode. The constructor lays out an option band with the operation combo and six buttons, a panel
 * of description lines and a tab strip. Opening the page puts the starting mode in LBLPROCESSO,
 * and the button, object and data methods all read that field to decide what to show. Pages of the
 * installation chain take their mode from CadeiaInstalacao, which is also told when the user
 * aborts. The combo's width is worked out separately, after identification, and again when the
 * window's frame changes.
 */
#include "settings/pagina_configuracao.h"

#include "platform/dialogs.h"
#include "platform/tabstrip.h"
#include "settings/cadeia_instalacao.h"
#include "ui/kit.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace korv {

namespace {

// The outside of every settings page, in twips.
constexpr int LARGURA_EXTERNA_PAGINA = 12000, ALTURA_EXTERNA_PAGINA = 9000;

const char *const MSG_ABANDONAR =
    "DESEJA ABANDONAR A INSTALAÇÃO DO SISTEMA ,CASO ISTO OCORRA OS DADOS AQUI INFORMADOS DEVERÃO SER INFORMADOS "
    "NOVAMENTE ?";

// Used when the profile brings no lines of its own. The constructor reads exactly six entries from
// whichever array is chosen, so a profile's array needs six as well.
const char *const LINHAS_DADOS[] = {"2-PERMITE CONFIGURAR DOCUMENTO FISCAL DE SAIDA",
                                    "3-PERMITE CONFIGURAR DADOS DO SPED",
                                    "4-PERMITE CONFIGURAR DADOS DA NOTA FISCAL",
                                    "5-PERMITE CONFIGURAR PARAMETROS DO ACESSO TECNICO",
                                    "6-PERMITE CONFIGURAÇÃO EXIBIÇÃO E ABERTURAS DE TELA",
                                    "6-PERMITE PERSONIFICAR RELATORIOS "};

}  // namespace

// CMBSEL is only given a new parent here, so it must already exist when this body runs. The
// profile stays in m_perfil because later layout, mode and exit steps still consult it.
PaginaConfiguracao::PaginaConfiguracao(const PerfilPagina &perfil) : m_perfil(perfil) {
    setObjectName(QLatin1String(perfil.classe));
    setWindowTitle(QString::fromUtf8(perfil.titulo));
    auto *raiz = new QVBoxLayout(this);
    FRAOPCAO = new QFrame(this);
    FRAOPCAO->setObjectName(QStringLiteral("FRAOPCAO"));
    FRAOPCAO->setFrameShape(QFrame::Box);
    auto *h = new QHBoxLayout(FRAOPCAO);
    CMBSEL->setParent(FRAOPCAO);
    CMBSEL->setMinimumWidth(kit::px(4000));
    // The label above the combo is created only for these two kinds of profile, which is why
    // botoesDoModo tests ROTULOSELECAO before setting its text.
    if (perfil.bandaCompacta || perfil.mostraSelecao) {
        auto *esquerda = new QVBoxLayout;
        ROTULOSELECAO = kit::rotulo(FRAOPCAO, "LBLSELECAO");
        if (perfil.bandaCompacta) {
            QFont negrito = ROTULOSELECAO->font();
            negrito.setBold(true);
            ROTULOSELECAO->setFont(negrito);
        }
        esquerda->addWidget(ROTULOSELECAO);
        esquerda->addWidget(CMBSEL);
        h->addLayout(esquerda);
    } else {
        h->addWidget(CMBSEL);
    }
    h->addStretch(1);
    const kit::OpBotao comoBarra{.minLargura = kit::px(1100), .minAltura = kit::px(700)};
    BTCancel = kit::botao(FRAOPCAO, "BTCancel", QString::fromUtf8("&Cancelar"), comoBarra);
    BTAPLICAR = kit::botao(FRAOPCAO, "BTAPLICAR", QString::fromUtf8("APLICAR"), comoBarra);
    BTABORTAR = kit::botao(FRAOPCAO, "BTABORTAR", QString::fromUtf8("ABORTAR"), comoBarra);
    BTSAIR = kit::botao(FRAOPCAO, "BTSAIR", QString::fromUtf8("SAIR"), comoBarra);
    BTALTERAR = kit::botao(FRAOPCAO, "BTALTERAR", QString::fromUtf8("ALTERAR"), comoBarra);
    BTAVANCAR = kit::botao(FRAOPCAO, "BTAVANCAR", QString::fromUtf8("AVANÇAR"), comoBarra);
    if (perfil.bandaCompacta || perfil.botoesComFigura) {
        // Each with a picture beside its caption.
        const std::pair<QPushButton *, QStyle::StandardPixmap> figuras[] = {
            {BTAVANCAR, QStyle::SP_ArrowForward},       {BTAPLICAR, QStyle::SP_DialogApplyButton},
            {BTCancel, QStyle::SP_DialogCancelButton},  {BTALTERAR, QStyle::SP_FileDialogDetailedView},
            {BTSAIR, QStyle::SP_DialogCloseButton},     {BTABORTAR, QStyle::SP_BrowserStop}};
        for (const auto &[b, figura] : figuras) b->setIcon(b->style()->standardIcon(figura, nullptr, b));
    }
    if (perfil.bandaCompacta) {
        // Side by side in the picture box at the band's right; ABORTAR and
        // SAIR, never shown together, share a place.
        auto *faixa = new QWidget(FRAOPCAO);
        faixa->setObjectName(QStringLiteral("PICTBOTOES"));
        auto *botoes = new QGridLayout(faixa);
        botoes->setContentsMargins(0, 0, 0, 0);
        int coluna = 0;
        for (QPushButton *b : {BTAVANCAR, BTAPLICAR, BTCancel, BTALTERAR, BTSAIR}) botoes->addWidget(b, 0, coluna++);
        // After five buttons coluna is 5, so ABORTAR goes to column 4, the cell SAIR already
        // holds.
        botoes->addWidget(BTABORTAR, 0, coluna - 1);
        h->addWidget(faixa);
    } else {
        // In the button bar at the band's right, in the page's order.
        auto *barra = new QWidget(FRAOPCAO);
        barra->setObjectName(QStringLiteral("PICTBOTOES"));
        auto *botoes = new QHBoxLayout(barra);
        botoes->setContentsMargins(0, 0, 0, 0);
        // Buttons are matched by object name, so a profile's order must use these six names. A
        // button whose name is absent from the order gets no place in the bar's layout.
        static const char *const padrao[6] = {"BTCancel", "BTAPLICAR", "BTABORTAR", "BTSAIR", "BTALTERAR", "BTAVANCAR"};
        const char *const *ordem = perfil.ordemBotoes ? perfil.ordemBotoes : padrao;
        const QList<QPushButton *> todos{BTCancel, BTAPLICAR, BTABORTAR, BTSAIR, BTALTERAR, BTAVANCAR};
        for (int i = 0; i < 6; ++i)
            for (QPushButton *b : todos)
                if (b->objectName() == QLatin1String(ordem[i])) botoes->addWidget(b);
        h->addWidget(barra);
    }
    // The profile's own name is given only now, because the ordering above looks the button up as
    // "BTCancel". Renamed earlier, it would be left out of the bar on a page that calls it
    // something else.
    BTCancel->setObjectName(QLatin1String(perfil.nomeCancelar));
    raiz->addWidget(FRAOPCAO);
    manterForaDaRolagem(FRAOPCAO);
    if (perfil.bandaCompacta) {
        // The compact layout's line across the window under the band.
        QFrame *linha = kit::moldura(this, "Line1", {.forma = QFrame::HLine, .sombra = QFrame::Sunken});
        raiz->addWidget(linha);
        manterForaDaRolagem(linha);
    }
    FRADADOS = new QFrame(this);
    FRADADOS->setObjectName(QStringLiteral("FRADADOS"));
    FRADADOS->setFrameShape(QFrame::Box);
    auto *v = new QVBoxLayout(FRADADOS);
    auto *titulo = new QLabel(QString::fromUtf8(perfil.tituloDados), FRADADOS);
    if (perfil.tituloDestacado) {
        QFont grande = titulo->font();
        grande.setBold(true);
        // A font set in pixels reports a point size of -1, so it is enlarged through its pixel
        // size instead. Integer arithmetic takes 12 to 18 and 13 to 19.
        if (grande.pointSizeF() > 0) grande.setPointSizeF(grande.pointSizeF() * 1.5);
        else grande.setPixelSize(grande.pixelSize() * 3 / 2);
        titulo->setFont(grande);
    }
    v->addWidget(titulo);
    // The list ends with eight labels: the title, the first line and the six lines. elementosDados
    // is indexed the same way, with the title at 0, so it needs eight entries when given.
    QList<QLabel *> dados{titulo, new QLabel(QString::fromUtf8(perfil.primeiraLinha), FRADADOS)};
    const char *const *linhas = perfil.linhas ? perfil.linhas : LINHAS_DADOS;
    for (int i = 0; i < 6; ++i) dados << new QLabel(QString::fromUtf8(linhas[i]), FRADADOS);
    for (int i = 0; i < dados.size(); ++i) {
        if (perfil.elementosDados) kit::elementoLBL(dados[i], perfil.elementosDados[i]);
        // The title is already in the layout, so only the labels after it are added.
        if (i > 0) v->addWidget(dados[i]);
    }
    v->addStretch(1);
    TABGERAL = new TabStrip(this);
    TABGERAL->setObjectName(QStringLiteral("TABGERAL"));
    // With a height in the profile, the panel and the strip stay out of the layout and
    // colocarDados sets their geometry, while the stretch keeps the band at the top. Otherwise
    // both go in the layout with equal stretch. objetosDoModo shows at most one of them, and that
    // one takes the space because hidden widgets take none.
    if (perfil.dadosAltura > 0) {
        // Both at the page's own place, over the same area.
        raiz->addStretch(1);
        colocarDados();
    } else {
        raiz->addWidget(FRADADOS, 1);
        raiz->addWidget(TABGERAL, 1);
    }
    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });
    connect(BTABORTAR, &QPushButton::clicked, this, [this] { BtAbortar_Click(); });
    connect(BTAVANCAR, &QPushButton::clicked, this, [this] { BTAVANCAR_Click(); });
    tamanhoExterno(LARGURA_EXTERNA_PAGINA, ALTURA_EXTERNA_PAGINA);
}

// Does nothing for profiles that leave these widgets to the layout. With a window 800 pixels wide
// and a left margin of 20, the width is 760; a window narrower than both margins gives 0 rather
// than a negative width.
void PaginaConfiguracao::colocarDados() {
    if (m_perfil.dadosAltura <= 0) return;
    // The width is the window's, with the left margin on both sides.
    const int esquerda = kit::px(m_perfil.dadosEsquerda);
    const int largura = std::max(0, width() - 2 * esquerda);
    for (QWidget *w : {static_cast<QWidget *>(FRADADOS), static_cast<QWidget *>(TABGERAL)})
        w->setGeometry(esquerda, kit::px(m_perfil.dadosTopo), largura, kit::px(m_perfil.dadosAltura));
}

void PaginaConfiguracao::resizeEvent(QResizeEvent *e) {
    TelaCiclo::resizeEvent(e);
    // No layout manages these widgets when the profile places them, so their width has to be
    // renewed at each resize.
    colocarDados();
}

bool PaginaConfiguracao::emCadeia() const { return CadeiaInstalacao::ehPagina(QLatin1String(m_perfil.classe)); }

QString PaginaConfiguracao::modoInicial() const {
    return emCadeia() ? CadeiaInstalacao::modo() : QStringLiteral("INICIAR");
}

// The mode is set first because the mode tests in this class read LBLPROCESSO. A page outside the
// chain starts in INICIAR and is not identified here; a chain page in another mode is identified
// before INICIAR_TELA runs.
void PaginaConfiguracao::abrirNoModo() {
    LBLPROCESSO = modoInicial();
    if (LBLPROCESSO != QLatin1String("INICIAR")) identificar();
    INICIAR_TELA();
}

// ALTERAR is not among these modes, so mostrarDadosDoModo does not call MOSTRAR_DADOS while an
// edit is under way, unless that is the chain's mode.
bool PaginaConfiguracao::modoComDados() const {
    const QString &m = LBLPROCESSO;
    return m == QLatin1String("SEL") || m == QLatin1String("REPARAR") || m == CadeiaInstalacao::modo();
}

// The combo is measured after the identification routine, so its width reflects the options it
// holds by then. The page's own follow-up comes last.
void PaginaConfiguracao::identificar() {
    rotina("IDENTIFICAR_FORMULARIO", [this] { IDENTIFICAR_FORMULARIO(numeroFormulario()); });
    ajustarLarguraOperacoes();
    aposIdentificar();
}

// The operation combo takes the width of its longest option, so the chosen
// operation is read whole rather than scrolled off its first letters.
void PaginaConfiguracao::ajustarLarguraOperacoes() {
    int maior = 0;
    for (int i = 0; i < CMBSEL->count(); ++i)
        maior = std::max(maior, CMBSEL->fontMetrics().horizontalAdvance(CMBSEL->itemText(i)));
    QStyleOptionComboBox opt;
    opt.initFrom(CMBSEL);
    opt.editable = CMBSEL->isEditable();
    // The text box inside the combo keeps a margin and the cursor beside the text.
    const int folga = CMBSEL->isEditable() ? 10 : 4;
    // The style adds its frame and arrow to the text width, so the result fits the whole control
    // and not just the text. An empty combo measures 0 and falls back to the minimum of 4000 twips
    // below.
    const QSize sz = CMBSEL->style()->sizeFromContents(QStyle::CT_ComboBox, &opt,
                                                       QSize(maior + folga, CMBSEL->height()), CMBSEL);
    // This field keeps the wished width. limitarLarguraOperacoes may apply less but never changes
    // it, so each new frame is worked out from the full wish.
    m_larguraOperacoes = std::max(kit::px(4000), sz.width());
    limitarLarguraOperacoes();
}

// Returns at once before the first measurement or without a layout. m_limitando stops re-entry,
// since activating the layout can resize the window and lead back here through event().
void PaginaConfiguracao::limitarLarguraOperacoes() {
    if (m_larguraOperacoes <= 0 || !layout() || m_limitando) return;
    m_limitando = true;
    // Before the native window exists the margins count as zero. Recording them lets event()
    // notice when the real frame differs and repeat the calculation.
    const QMargins m = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    m_molduraOperacoes = m;
    const int dentro = kit::px(LARGURA_EXTERNA_PAGINA) - m.left() - m.right();
    // The full width goes in first so that the excess is measured against it. With a wish of 500
    // pixels and a band 60 too wide, the combo ends at 440, but never below 4000 twips. Windows
    // without a fixed width have no excess and keep the full wish.
    CMBSEL->setMinimumWidth(m_larguraOperacoes);
    // The band measured afresh (the layout that holds the combo included),
    // with the window's margins beside it.
    for (QLayout *l : FRAOPCAO->findChildren<QLayout *>()) l->invalidate();
    const QMargins margens = layout()->contentsMargins();
    const int excesso = m_perfil.larguraDaJanelaFixa
                            ? FRAOPCAO->minimumSizeHint().width() + margens.left() + margens.right() - dentro
                            : 0;
    if (excesso > 0) CMBSEL->setMinimumWidth(std::max(kit::px(4000), m_larguraOperacoes - excesso));
    // The measurement above left sizes cached in the layouts, so they are discarded again now that
    // the combo's minimum may have changed.
    for (QLayout *l : FRAOPCAO->findChildren<QLayout *>()) l->invalidate();
    FRAOPCAO->updateGeometry();
    layout()->invalidate();
    layout()->activate();
    m_limitando = false;
}

bool PaginaConfiguracao::event(QEvent *e) {
    // Once the window manager frames the window (or frames it again), the
    // combo gives way to the frame before the window takes its outside.
    const QEvent::Type tipo = e->type();
    if ((tipo == QEvent::Show || tipo == QEvent::Move || tipo == QEvent::Resize) && windowHandle() &&
        windowHandle()->frameMargins() != m_molduraOperacoes)
        limitarLarguraOperacoes();
    return TelaCiclo::event(e);
}

void PaginaConfiguracao::mostrarDadosDoModo() {
    if (modoComDados()) MOSTRAR_DADOS();
}

// Gives the code a page's profile assigns to one of four routines, chosen by the routine's name;
// any other name gives an empty string.
QString localNoCiclo(const LocaisDoCiclo &l, const QString &rotina) {
    const char *codigo = rotina == QLatin1String("INICIAR_TELA")             ? l.iniciar
                         : rotina == QLatin1String("IDENTIFICAR_FORMULARIO") ? l.identificar
                         : rotina == QLatin1String("CARREGAR_COMBO")         ? l.combo
                         : rotina == QLatin1String("MOSTRAR_OBJETOS")        ? l.objetos
                                                                             : "";
    return QString::fromLatin1(codigo);
}

void PaginaConfiguracao::botoesDoModo() {
    if (ROTULOSELECAO) ROTULOSELECAO->setText(LBLSELECAO);
    // Everything is hidden first and each branch shows only its own buttons, so nothing remains
    // from the previous mode. Each branch shows either SAIR or ABORTAR, which lets them share a
    // cell in the compact band.
    for (QPushButton *b : {BTABORTAR, BTAPLICAR, BTCancel, BTALTERAR, BTAVANCAR, BTSAIR}) b->hide();
    const QString &m = LBLPROCESSO;
    if (m == QLatin1String("INICIAR")) {
        BTSAIR->show();
    } else if (m == QLatin1String("SEL")) {
        BTSAIR->show();
        BTCancel->show();
        // pseAlterar is dereferenced without a null test, so a profile must always set it, with an
        // empty string meaning no such value. pseAlterarProprio may be null.
        if ((*m_perfil.pseAlterar && LBLPSE == QLatin1String(m_perfil.pseAlterar)) ||
            (m_perfil.pseAlterarProprio && LBLPSE == QLatin1String(m_perfil.pseAlterarProprio)))
            BTALTERAR->show();
    } else if (m == QLatin1String("ALTERAR")) {
        BTAPLICAR->show();
        BTSAIR->show();
    } else {
        // Any mode not named above lands here, REPARAR included.
        BTABORTAR->show();
        BTAVANCAR->show();
    }
    // A page of the installation chain keeps its edit operation: choosing
    // another one would take away the chain's buttons and leave the
    // installation stranded on this page.
    CMBSEL->setEnabled(m == QLatin1String("INICIAR") || m == QLatin1String("SEL") || m == QLatin1String("ALTERAR"));
}

// Starts from everything hidden, the caller's frames included, so the result depends only on the
// mode. A mode matched by no branch shows nothing, except the band when the profile sets
// opcaoEmTodoModo.
void PaginaConfiguracao::objetosDoModo(const QList<QWidget *> &quadros) {
    FRAOPCAO->hide();
    FRADADOS->hide();
    TABGERAL->hide();
    for (int i = 0; i < TABGERAL->Tabs(); ++i) TABGERAL->setTabVisible(i, false);
    for (QWidget *q : quadros) q->hide();
    const QString &m = LBLPROCESSO;
    if (m == QLatin1String("INICIAR")) {
        FRAOPCAO->show();
        FRADADOS->show();
    } else if (m == QLatin1String("SEL") || m == QLatin1String("ALTERAR") || m == CadeiaInstalacao::modo()) {
        // In the installation chain the settings are shown ready to change.
        FRAOPCAO->show();
        TABGERAL->show();
        for (int i = 0; i < TABGERAL->Tabs(); ++i) TABGERAL->setTabVisible(i, true);
        for (QWidget *q : quadros) {
            q->show();
            // In SEL the frames are visible but disabled, so the settings can be read and not
            // changed.
            q->setEnabled(m != QLatin1String("SEL"));
        }
        // A frame that is a page of the strip was shown by hand: only the
        // page in front may stay shown, or it is drawn over that one.
        TABGERAL->mostrarPagina(0);
    } else if (m_perfil.opcaoEmTodoModo) {
        FRAOPCAO->show();
    }
}

void PaginaConfiguracao::BTSAIR_Click() {
    tratar(m_perfil.codigoSair, m_perfil.rotinaSair, [&] { descarregar(); });
}

void PaginaConfiguracao::BtAbortar_Click() {
    tratar(m_perfil.codigoAbortar, m_perfil.rotinaAbortar, [&] {
        // Any answer but yes leaves the handler with the page open and the chain untouched. On
        // yes, the chain is aborted before the page unloads.
        if (MsgBox(QString::fromUtf8(MSG_ABANDONAR), Botoes::SimNao, Icone::Nenhum, QStringLiteral("Atenção")) !=
            Resposta::Sim)
            return;
        CadeiaInstalacao::abortar();
        descarregar();
    });
}

}  // namespace korv
