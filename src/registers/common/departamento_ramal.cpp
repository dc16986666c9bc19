/*
 * Builds one supervisor subscreen and runs it as either the department or the extension screen,
 * the difference lying wholly in a constant PerfilSupervisao. The constructor creates the widgets
 * and ends with Form_Load, which sets the process label to INICIAR and hands over to INICIAR_TELA.
 * MOSTRAR_OBJETOS and MOSTRAR_BOTOES read that label to decide what is visible. Routines run
 * through rotina() under their names, and localDe turns such a name into the profile's
 * error-location code.
 */
#include "registers/common/departamento_ramal.h"

#include "platform/flexgrid.h"
#include "ui/kit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <map>
#include <string>

namespace korv {

// What sets one screen apart from the other. The screen keeps a reference to its profile and not a
// copy, so a profile must outlive every screen built on it.
struct PerfilSupervisao {
    // Becomes the object name of the screen.
    const char *classe;
    QString titulo;      // window caption
    QString formulario;  // display name
    int cfs;
    QString sair;        // caption of the exit button
    // The keys must match the names given to rotina() letter for letter; a name without an entry
    // yields an empty code.
    std::map<std::string, const char *> codigos;  // routine -> error-location code
};

namespace {

// The function-local static is built on the first call and lives until the program ends, which the
// reference held in m_p relies on.
const PerfilSupervisao &perfilDepto() {
    static const PerfilSupervisao p{"SIS_SUBFRMDEPTO",
                                    QStringLiteral("CADASTRO DE DEPARTAMENTOS DA EMPRESA"),
                                    QStringLiteral("DEPTO"),
                                    446,
                                    QStringLiteral("&Sair"),
                                    {{"Form_Load", "S44601"},
                                     {"IDENTIFICAR_FORMULARIO", "S446001"},
                                     {"INICIAR_TELA", "S44602"},
                                     {"CARREGAR_COMBO", "S44603"},
                                     {"MOSTRAR_DADOS", "S44604"},
                                     {"LIMPAR_CAMPOS", "S44609"},
                                     {"MOSTRAR_BOTOES", "S44605"},
                                     {"MOSTRAR_OBJETOS", "S44606"},
                                     {"BTSAIR_Click", "S44607"},
                                     {"CMBSEL_Click", "S44608"}}};
    return p;
}

// Besides texts and codes, the exit caption differs: SAIR has no ampersand, so Qt gives this
// button no Alt shortcut.
const PerfilSupervisao &perfilRamal() {
    static const PerfilSupervisao p{"SIS_SUBFRMRAMAL",
                                    QStringLiteral("CADASTRO DE RAMAIS DA EMPRESA"),
                                    QStringLiteral("CADASTRO RAMAL"),
                                    445,
                                    QStringLiteral("SAIR"),
                                    {{"Form_Load", "S445000"},
                                     {"IDENTIFICAR_FORMULARIO", "S445001"},
                                     {"INICIAR_TELA", "S445002"},
                                     {"CARREGAR_COMBO", "S445003"},
                                     {"MOSTRAR_DADOS", "S445004"},
                                     {"LIMPAR_CAMPOS", "S445005"},
                                     {"MOSTRAR_BOTOES", "S445006"},
                                     {"MOSTRAR_OBJETOS", "S445007"},
                                     {"BTSAIR_Click", "S445008"},
                                     {"CMBSEL_Click", "S445009"}}};
    return p;
}


}  // namespace

QString SubtelaSupervisao::localDe(const QString &rotina) const {
    // The same routine gives another code on each screen: CMBSEL_Click is S44608 for the
    // department and S445009 for the extension. An unknown name gives a null string, not an error.
    auto it = m_p.codigos.find(rotina.toStdString());
    return it != m_p.codigos.end() ? QString::fromUtf8(it->second) : QString();
}

int SubtelaSupervisao::numeroFormulario() const { return m_p.cfs; }

SubtelaSupervisao::SubtelaSupervisao(const PerfilSupervisao &p) : m_p(p) {
    setObjectName(QString::fromLatin1(p.classe));
    setWindowTitle(p.titulo);
    auto *raiz = new QVBoxLayout(this);
    FRAOPCAO = new QGroupBox(QStringLiteral("SELECIONE"), this);
    FRAOPCAO->setObjectName(QStringLiteral("FRAOPCAO"));
    auto *ho = new QHBoxLayout(FRAOPCAO);
    CMBOPCAO = new QComboBox(FRAOPCAO);
    CMBOPCAO->setObjectName(QStringLiteral("CMBOPCAO"));
    // CMBSEL is not created here, it already exists when this constructor runs. Adding it to this
    // layout makes FRAOPCAO its parent, so it is shown and hidden together with that frame.
    ho->addWidget(CMBSEL);
    ho->addWidget(CMBOPCAO);
    manterComoDigitado(CMBSEL);  // these screens leave typed text as it is
    raiz->addWidget(FRAOPCAO);
    LBLAJUDA = new QLabel(this);
    LBLAJUDA->setObjectName(QStringLiteral("LBLAJUDA"));
    raiz->addWidget(LBLAJUDA);
    FRAGRID = new QGroupBox(this);
    FRAGRID->setObjectName(QStringLiteral("FRAGRID"));
    FRADADOS = new QGroupBox(this);
    FRADADOS->setObjectName(QStringLiteral("FRADADOS"));
    raiz->addWidget(FRAGRID);
    raiz->addWidget(FRADADOS);
    GRIDDADOS = new FlexGrid(this);
    GRIDDADOS->setObjectName(QStringLiteral("GRIDDADOS"));
    raiz->addWidget(GRIDDADOS);
    auto *hb = new QHBoxLayout;
    BtSalvar = kit::botao(this, "BtSalvar", QStringLiteral("&Salvar"));
    BTCANCELAR = kit::botao(this, "BTCANCELAR", QStringLiteral("&Cancelar"));
    BTIMPRIMIR = kit::botao(this, "BTIMPRIMIR", QStringLiteral("&Imprimir"));
    BTALTERAR = kit::botao(this, "BTALTERAR", QStringLiteral("&Alterar"));
    BtExcluir = kit::botao(this, "BtExcluir", QStringLiteral("&Excluir"));
    BTSAIR = kit::botao(this, "BTSAIR", p.sair);
    for (auto *b : {BtSalvar, BTCANCELAR, BTIMPRIMIR, BTALTERAR, BtExcluir, BTSAIR}) hb->addWidget(b);
    raiz->addLayout(hb);
    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });
    // This must stay last, because the start touches widgets created above. While this constructor
    // runs, virtual calls reach the overrides of SubtelaSupervisao at most, so an override added
    // to SIS_SUBFRMDEPTO or SIS_SUBFRMRAMAL would not take part in the start.
    Form_Load();
}

void SubtelaSupervisao::Form_Load() {
    rotina("Form_Load", [&] {
        LBLFORMULARIO = m_p.formulario;
        // The mode is set before INICIAR_TELA, since under any other value the two display methods
        // leave their widgets hidden.
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

// These screens hold no fields and no data of their own: their start only
// identifies them and lays them out.
void SubtelaSupervisao::MOSTRAR_BOTOES() {
    rotina("MOSTRAR_BOTOES", [&] {
        // Hiding all six first makes the result independent of what was visible before: INICIAR
        // leaves the exit button alone on the bar, any other process leaves none.
        for (auto *b : {BTSAIR, BtSalvar, BTCANCELAR, BTIMPRIMIR, BTALTERAR, BtExcluir}) b->hide();
        if (LBLPROCESSO == QLatin1String("INICIAR")) BTSAIR->show();
    });
}

void SubtelaSupervisao::MOSTRAR_OBJETOS() {
    MOSTRAR_BOTOES();
    // The element type is spelled out because the pointers are of different widget classes, from
    // which the loop could not deduce a common one.
    for (QWidget *w : std::initializer_list<QWidget *>{FRAOPCAO, CMBOPCAO, LBLAJUDA, GRIDDADOS, FRADADOS, FRAGRID})
        w->hide();
    if (LBLPROCESSO == QLatin1String("INICIAR")) {
        // Showing the frame brings CMBSEL back but not CMBOPCAO: a child hidden explicitly stays
        // hidden in Qt when its parent is shown. FRADADOS and FRAGRID stay hidden as well.
        FRAOPCAO->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
        LBLAJUDA->show();
        GRIDDADOS->show();
    }
}

// The process of the option chosen is recorded (LBLPSE); nothing else follows.
void SubtelaSupervisao::aoEscolherOperacao(qint32) { rotina("CMBSEL_Click", [] {}); }

void SubtelaSupervisao::BTSAIR_Click() {
    rotina("BTSAIR_Click", [&] { descarregar(); });
}

// The two classes add nothing but the choice of profile; behaviour changed in the base changes for
// both.
SIS_SUBFRMDEPTO::SIS_SUBFRMDEPTO() : SubtelaSupervisao(perfilDepto()) {}
SIS_SUBFRMRAMAL::SIS_SUBFRMRAMAL() : SubtelaSupervisao(perfilRamal()) {}

}  // namespace korv
