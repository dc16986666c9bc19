/*
 * Builds the common help screen and, on top of it, a screen with a four-level tree of lists:
 * subject, topic, procedure, process. Picking an entry writes its code to a label, hides the
 * levels that no longer apply and fills the next list with the entries under that code. The labels
 * are thus working state as well as display: the next query reads its key from them or from the
 * matching string. Each pick ends in aposEscolher with its level, 1 to 4, where a derived screen
 * adds its own reaction.
 */
#include "catalogue/tela_ajuda.h"

#include "catalogue/comum.h"
#include "core/catalogo.h"
#include "core/combos.h"

#include <QEvent>
#include <algorithm>

namespace korv {

using namespace catalogo;

// The profile supplies what differs between screens: object name, title, form code and start-up
// flags.
TelaAjuda::TelaAjuda(const Perfil &p) : m_p(p) {
    guardaDoCiclo(Guarda::Ciclo);
    setObjectName(QString::fromLatin1(p.nome));
    setWindowTitle(QString::fromUtf8(p.titulo));
    FRAOPCAO = kit::quadro(this, "FRAOPCAO", QStringLiteral("SELECIONE"), 120, 1200, 11655, 1335);
    // Qt moves a widget to (0, 0) of its new parent, so CMBSEL is placed only after this call.
    CMBSEL->setParent(FRAOPCAO);
    CMBSEL->setEditable(true);
    // Text typed into the editable list is not added as a new entry when Enter is pressed.
    CMBSEL->setInsertPolicy(QComboBox::NoInsert);
    colocar(CMBSEL, 120, 600, 5175, 315);
    LBLAJUDA = kit::rotulo(FRAOPCAO, "LBLAJUDA", QString(), 5400, 240, 6135, 1005, {.quebrar = true});
    // Each screen maps its option itself.
    disconnect(CMBSEL, nullptr, this, nullptr);
    tamanhoExterno(12000, 9000);
}

void TelaAjuda::carregar() { Form_Load(); }

// The globals describing the calling and current screens are set before INICIAR_TELA, so the
// start-up code already sees this screen as the current one. TELA_PRONTA is touched only when the
// profile asks for it; otherwise it keeps its earlier value.
void TelaAjuda::Form_Load() {
    rotina(0, "Form_Load", [this] {
        move(0, 0);
        TELA_CHAMADORA = TELA_ORIGEM;
        TELA_ATUAL = QString::fromUtf8(m_p.telaAtual);
        if (m_p.prontaNao) TELA_PRONTA = QStringLiteral("NAO");
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

QString TelaAjuda::localDe(const QString &rotina) const {
    return rotina == QLatin1String("INICIAR_TELA") ? localDoNumero(2) : QString();
}

void TelaAjuda::IDENTIFICAR_FORMULARIO() {
    rotina(1, "IDENTIFICAR_FORMULARIO", [this] {
        // The qualified call runs the base version with this screen's form code; an unqualified
        // one would not name that version. aposIdentificar comes after the fill, so a derived
        // screen finds CMBSEL loaded.
        encher(CMBSEL, [this] { Tela::IDENTIFICAR_FORMULARIO(m_p.cfs); });
        aposIdentificar();
    });
}

// ---- The catalogue tree ---------------------------------------------------------

namespace {

// Keeps a frame of a page at a place given in the coordinates of the tab
// strip that holds the page: the page starts under the tabs, so the place is
// taken again whenever the page is laid out.
class LugarNaAba : public QObject {
public:
    // The page is the parent of this object and so deletes it. The tab strip must be an ancestor
    // of the page, because mapTo works only towards an ancestor.
    LugarNaAba(QTabWidget *abas, QWidget *pagina, QWidget *quadro, QPoint lugar)
        : QObject(pagina), m_abas(abas), m_quadro(quadro), m_lugar(lugar) {
        pagina->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Move || e->type() == QEvent::Show) {
            const QPoint origem = static_cast<QWidget *>(o)->mapTo(m_abas, QPoint(0, 0));
            // Subtracting the page's origin turns strip coordinates into page coordinates. If the
            // place converts to x = 10 pixels and the page starts at 4, the frame goes to 6. A
            // place above or left of the page would come out negative and is held at 0.
            m_quadro->move(std::max(0, kit::px(m_lugar.x()) - origem.x()), std::max(0, kit::px(m_lugar.y()) - origem.y()));
        }
        // Returning false lets the page go on to handle the event itself.
        return false;
    }

private:
    QTabWidget *m_abas;
    QWidget *m_quadro;
    QPoint m_lugar;
};

}  // namespace

void colocarNaAba(QTabWidget *abas, QWidget *pagina, QWidget *quadro, QPoint lugar) {
    // No pointer is kept, because the page owns the object.
    new LugarNaAba(abas, pagina, quadro, lugar);
}

// The tree occupies the first of the three pages; the other two are left empty for the derived
// screen. Names, the height of the process frame and the tree's place are parameters because the
// derived screens differ in them.
TelaArvore::TelaArvore(const Perfil &p, const char *const abas[3], const char *nomeQuadro, int alturaProcessos,
                       const char *nomeLblPse, std::optional<QPoint> lugarNaAba)
    : TelaAjuda(p) {
    TABGERAL = new TabStrip(this);
    TABGERAL->setObjectName(QStringLiteral("TABGERAL"));
    colocar(TABGERAL, 120, 2640, 11655, 5775);
    for (int i = 0; i < 3; ++i) kit::pagina(TABGERAL, nullptr, QString::fromLatin1(abas[i]));
    QWidget *pagina = TABGERAL->widget(0);
    FRADADOS_ARVORE = kit::quadro(pagina, nomeQuadro, QStringLiteral("ARVORE DOS PROCESSOS -KORVANDE 18"), 60, 60, 11295, 5295);
    // Without lugarNaAba the frame keeps the fixed place given above, in the page's own
    // coordinates.
    if (lugarNaAba) colocarNaAba(TABGERAL, pagina, FRADADOS_ARVORE, *lugarNaAba);
    kit::rotulo(FRADADOS_ARVORE, nullptr, QStringLiteral("AST-ASSUNTOS DO SISTEMA KORVANDE"), 120, 240, 5895, 300, {.quebrar = true});
    CMBDOC_AST = kit::combo(FRADADOS_ARVORE, "CMBDOC_AST", 120, 480, 5895, 315, {.editavel = true});
    LBLLAST = kit::rotulo(FRADADOS_ARVORE, "LBLLAST", QString(), 6120, 360, 615, 360, {.quebrar = true});
    FRATOPICO = kit::quadro(FRADADOS_ARVORE, "FRATOPICO", QStringLiteral("TOPICOS -TOP"), 120, 840, 11055, 975);
    CMBDOC_TOPICO = kit::combo(FRATOPICO, "CMBDOC_TOPICO", 120, 360, 6615, 315, {.editavel = true});
    LBLTOP = kit::rotulo(FRATOPICO, "LBLTOP", QString(), 6840, 360, 1335, 360, {.quebrar = true});
    FRAPROCEDIMENTO = kit::quadro(FRADADOS_ARVORE, "FRAPROCEDIMENTO", QStringLiteral("PROCEDIMENTO PRC"), 120, 1920, 11055, 855);
    CMBDOC_PROCEDIMENTO = kit::combo(FRAPROCEDIMENTO, "CMBDOC_PROCEDIMENTO", 120, 240, 6615, 315, {.editavel = true});
    LBLPRC_ = kit::rotulo(FRAPROCEDIMENTO, "LBLPRC", QString(), 6840, 240, 1455, 360, {.quebrar = true});
    FRAPROCESSOS = kit::quadro(FRADADOS_ARVORE, "FRAPROCESSOS", QStringLiteral("PROCESSOS PSE"), 120, 2880, 11055, alturaProcessos);
    CMBPROCESSOS = kit::combo(FRAPROCESSOS, "CMBPROCESSOS", 120, 360, 6615, 315, {.editavel = true});
    LBLPSE_ARVORE = kit::rotulo(FRAPROCESSOS, nomeLblPse, QString(), 6840, 360, 1455, 360, {.quebrar = true});
    // Only a pick from a list runs its routine.
    for (QComboBox *c : {CMBDOC_AST, CMBDOC_TOPICO, CMBDOC_PROCEDIMENTO, CMBPROCESSOS}) escolhaSoPelaLista(c);
    // activated is emitted for a user's pick and not when code changes the current entry, so
    // filling a list does not run these routines.
    connect(CMBDOC_AST, &QComboBox::activated, this, [this](int) { CMBDOC_AST_Click(); });
    connect(CMBDOC_TOPICO, &QComboBox::activated, this, [this](int) { CMBDOC_TOPICO_Click(); });
    connect(CMBDOC_PROCEDIMENTO, &QComboBox::activated, this, [this](int) { CMBDOC_PROCEDIMENTO_Click(); });
    connect(CMBPROCESSOS, &QComboBox::activated, this, [this](int) { CMBPROCESSOS_Click(); });
}

// The code is held twice, as the string LBLPRC, which the process query uses, and as the visible
// label. Setting both here keeps them equal.
void TelaArvore::definirPrc(const QString &prc) {
    LBLPRC = prc;
    LBLPRC_->setText(prc);
}

void TelaArvore::encherAssuntos() {
    encher(CMBDOC_AST, [this] {
        CARREGAR_COMBO_DOC_TABELA(CMBDOC_AST, QStringLiteral("korvande_doc_ast"), QStringLiteral("ASSUNTO"),
                                  QStringLiteral("AST"));
    });
}

void TelaArvore::CMBDOC_AST_Click() {
    rotina(5, "CMBDOC_AST_Click", [this] {
        // An empty text leaves the whole tree as it was, with the lower levels still showing the
        // previous choice.
        if (CMBDOC_AST->currentText().isEmpty()) return;
        LBLPRC_->hide();
        LBLTOP->hide();
        // The label must be written before the fill below, which reads the key back from it. A
        // subject with code 3 puts "3" in LBLLAST and loads the topics whose AST is 3.
        LBLLAST->setText(QString::number(codigoEscolhidoOu(CMBDOC_AST, BUSCAR_AST)));
        LBLLAST->show();
        FRATOPICO->show();
        CMBDOC_TOPICO->show();
        // Procedures and processes shown so far belong to the previous subject, so both frames
        // stay hidden until a topic and then a procedure are picked.
        FRAPROCEDIMENTO->hide();
        FRAPROCESSOS->hide();
        encher(CMBDOC_TOPICO, [this] {
            CARREGAR_COMBO_DOC(CMBDOC_TOPICO, QStringLiteral("korvande_doc_ast_topico"), QStringLiteral("NOME_TOPICO"),
                               QStringLiteral("AST"), LBLLAST->text(), QStringLiteral("TOP"));
        });
        aposEscolher(1);
    });
}

void TelaArvore::CMBDOC_TOPICO_Click() {
    rotina(4, "CMBDOC_TOPICO_Click", [this] {
        if (CMBDOC_TOPICO->currentText().isEmpty()) return;
        LBLPRC_->hide();
        LBLTOP->show();
        LBLTOP->setText(QString::number(codigoEscolhidoOu(CMBDOC_TOPICO, BUSCAR_TOP)));
        CMBDOC_PROCEDIMENTO->show();
        FRAPROCEDIMENTO->show();
        // The processes depend on a procedure, which has yet to be picked under the new topic.
        FRAPROCESSOS->hide();
        encher(CMBDOC_PROCEDIMENTO, [this] {
            CARREGAR_COMBO_DOC(CMBDOC_PROCEDIMENTO, QStringLiteral("korvande_doc_ast_procedimento"),
                               QStringLiteral("NOME_PROCEDIMENTO"), QStringLiteral("TOP"), LBLTOP->text(),
                               QStringLiteral("PRC"));
        });
        aposEscolher(2);
    });
}

void TelaArvore::CMBDOC_PROCEDIMENTO_Click() {
    rotina(3, "CMBDOC_PROCEDIMENTO_Click", [this] {
        if (CMBDOC_PROCEDIMENTO->currentText().isEmpty()) return;
        LBLPRC_->show();
        LBLTOP->show();
        definirPrc(QString::number(codigoEscolhidoOu(CMBDOC_PROCEDIMENTO, BUSCAR_PRC)));
        FRAPROCESSOS->show();
        CMBPROCESSOS->show();
        // The process chosen under the previous procedure no longer applies. Clearing it before
        // aposEscolher(3) keeps the hook from working with the old code.
        LBLPSE.clear();
        encher(CMBPROCESSOS, [this] {
            CARREGAR_COMBO_DOC(CMBPROCESSOS, QStringLiteral("korvande_doc_pse_processo"), QStringLiteral("SEL"),
                               QStringLiteral("PRC"), LBLPRC, QStringLiteral("PSE"));
        });
        aposEscolher(3);
    });
}

// This is the last level, so there is no further list to fill. Only the label receives the code
// here, not the string LBLPSE; it is written before aposEscolher(4), so the hook can read it.
void TelaArvore::CMBPROCESSOS_Click() {
    rotina(12, "CMBPROCESSOS_Click", [this] {
        if (CMBPROCESSOS->currentText().isEmpty()) return;
        LBLPSE_ARVORE->setText(QString::number(codigoEscolhidoOu(CMBPROCESSOS, BUSCAR_PSE)));
        LBLPSE_ARVORE->show();
        aposEscolher(4);
    });
}

}  // namespace korv
