/*
 * Runs the phone and channel screens of a register from one class, with a PerfilFilho holding the
 * tables, columns, captions, messages and error codes that differ. LBLPROCESSO holds the mode,
 * which the handlers set before they call INICIAR_TELA: INICIAR and ALTERAR show the grid, INCLUIR
 * the form for a new row, SEL a chosen row locked, REPARO that row open for editing. A save runs
 * CONSISTE, then GRAVAR, then has the calling screen reload its list, and closes. MOSTRAR_DADOS
 * leaves the row it read in m_lida, which GRAVAR passes on when it writes an alteration.
 */
#include "registers/common/subcadastro_filho.h"

#include "core/banco.h"
#include "core/catalogo.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "registers/common/apoio.h"
#include "ui/gravar_alteracao.h"
#include "ui/kit.h"
#include "ui/tela.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <map>
#include <string>

namespace korv {

namespace {
// The database name handed to banco() for each read and write of this screen.
const QString KORVANDE = QStringLiteral("KORVANDE");
// Compared with the calling form's name in Form_Load: a match means the rows belong to a contact,
// not to an entity.
const QString CONTATO = QStringLiteral("CADASTRO CONTATO");
const QString TITULO_AVISO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO");
}  // namespace

// What sets the phone and channel screens apart.
struct PerfilFilho {
    // Also decides which widgets the constructor builds: the carrier, area code and number boxes
    // exist only when true, TXTCOMUNICA only when false. Code that touches them has to test this
    // flag first.
    bool telefone;                 // kind, carrier, area code, 8 or 9 digits
    const char *classe;
    int cfs;
    QString formulario;            // display name
    QString titulo;                // window caption
    // The same child rows live in two tables, one per kind of owner; tabela() picks one by
    // m_donoContato.
    QString tabelaEntidade, tabelaContato;
    QString colunaChave;           // IDfone / IDCOM
    // colunaTipo names the kind's code in both places: the child row stores it, and the lookup in
    // tabelaTipo by colunaNomeTipo returns it.
    QString colunaTipo, tabelaTipo, colunaNomeTipo;
    QString colunaOrdem;           // FONE / COMUNICACAO
    QString selecaoManutencao;     // written in mode "SEL"
    QString nomeTipoCombo;         // CMBTIPOFONE / CMBTIPOCOM
    QString nomeGrid;              // GRIDFONE / GRIDCOM
    QString rotinaGravar;          // GRAVAR_SIS_RS_IDFONE / GRAVAR_SIS_RS_IDCOM
    QString rotinaCarregarGrid, rotinaAjustarGrid, rotinaGridClick, rotinaTipoClick;
    // Grid columns in display order; they must stay parallel to `campos`, six of each for phones
    // and four of each for channels.
    QVector<apoio::ColunaGrid> colunas;
    // The key column has to stay first, because GRID_Click takes the chosen row's key from grid
    // column 0.
    QStringList campos;            // fields shown in the grid, in column order
    QString ajudaDados, ajudaGrid;
    QString msgSemDono, msgTipo, msgExcluir;
    // The lookup is exact, so letter case and even a trailing space count: a routine name passed
    // to rotina() must be spelled just as its key here.
    std::map<QString, std::string> codigos;  // routine name -> error-location code
};

namespace {

// The phone profile is built once, on first use, and lives until the program ends. The values are
// matched to PerfilFilho's fields by position, and many neighbours are plain strings, so two
// swapped entries would still compile and only show up as a wrong table, caption or routine name
// at run time.
const PerfilFilho &perfilFone() {
    static const PerfilFilho p{
        true, "SIS_SUBFRMCADASTRO_IDFONE", 185, QStringLiteral("CADASTRO IDFONE"),
        QStringLiteral("CADASTRO DE TELEFONE"), QStringLiteral("SIS_RS_IDFONE"), QStringLiteral("SIS_RS_CONTATO_IDFONE"),
        QStringLiteral("IDfone"), QStringLiteral("cIDFONE"), QStringLiteral("ZTR_IDFONE"), QStringLiteral("NOME_IDFONE"),
        QStringLiteral("FONE"), QStringLiteral("ERS96-MANUTENÇÃO IDFONE"), QStringLiteral("CMBTIPOFONE"),
        QStringLiteral("GRIDFONE"), QStringLiteral("GRAVAR_SIS_RS_IDFONE"), QStringLiteral("CARREGAR_GRIDFONE"),
        QStringLiteral("AJUSTAR_GRIDFONE"), QStringLiteral("GRIDFONE_Click"), QStringLiteral("CMBTIPOFONE_Click"),
        {{"IDFONE", 900, 'C'},
         {"TIPO DE FONE", 2000, 'E'},
         {"OPERADORA", 2000, 'C'},
         {"DDD", 700, 'C'},
         {"NUMERO", 1500, 'C'},
         {"OBSERVAÇÃO", 8000, 'E'}},
        {QStringLiteral("IDfone"), QStringLiteral("NOME_IDFONE"), QStringLiteral("NOME_OPERADORA"),
         QStringLiteral("DDD"), QStringLiteral("FONE"), QStringLiteral("OBSERVACAO")},
        QStringLiteral("INFORME O TIPO DE TELEFONE ,A OPERADORA ,DDD E O NUMERO E TECLE SALVAR PARA INCLUIR O FOME "
                       "PARA A RAZAO SOCIAL,OU TECLE ALTERAR PARA EDITAR UM FONE"),
        QStringLiteral("DE UM DUPLO CLICK NA GRID PARA SELECIONAR O ITEM PARA ALTERAR ,SE DESEJAR TECLE INCLUIR PARA "
                       "INCLUIR UM NOVO TELEFONE"),
        QStringLiteral("FAVOR PRIMEIRO SALVAR O CADASTRO E APOS O CADASTRO INCLUA OS TELEFONES"),
        QStringLiteral("FAVOR INFORMAR O TIPO DE TELEFONE!"),
        QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE TELEFONE ?"),
        {{QStringLiteral("Form_Load"), "S-0185-00000"},
         {QStringLiteral("IDENTIFICAR_FORMULARIO"), "S-0185-00001"},
         {QStringLiteral("INICIAR_TELA"), "S-0185-00002"},
         {QStringLiteral("LIMPAR_CAMPOS"), "S-0185-00003"},
         {QStringLiteral("CARREGAR_COMBO"), "S-0185-00004"},
         {QStringLiteral("MOSTRAR_BOTAO"), "S-0185-00005"},
         {QStringLiteral("MOSTRAR_OBJETOS"), "S-0185-00006"},
         {QStringLiteral("CONSISTE"), "S-0185-00007"},
         {QStringLiteral("GRAVAR_SIS_RS_IDFONE"), "S-0185-00009"},
         {QStringLiteral("GRIDFONE_Click"), "S-0185-00011"},
         {QStringLiteral("MOSTRAR_DADOS"), "S-0185-00012"},
         {QStringLiteral("MSKCELULAR_KeyPress"), "S-0185-00012"},
         {QStringLiteral("MSKFONE_KeyPress"), "S-0185-00013"},
         {QStringLiteral("OPT8_Click "), "S-0185-00014"},
         {QStringLiteral("OPT9_Click"), "S-0185-00015"},
         {QStringLiteral("AJUSTAR_GRIDFONE"), "S-0185-00016"},
         {QStringLiteral("CARREGAR_GRIDFONE"), "S-0185-00017"},
         {QStringLiteral("BTCADASTRO_Click"), "S-0185-00018"},
         {QStringLiteral("BTINCLUIR_Click"), "S-0185-00021"},
         {QStringLiteral("CMBOPERADORA_Click"), "S-0185-00023"},
         {QStringLiteral("CMBTIPOFONE_Click"), "S-0185-00024"},
         {QStringLiteral("BtCancelar_Click"), "S-0185-00101"},
         {QStringLiteral("BtSair_Click"), "S-0185-00102"},
         {QStringLiteral("BtSalvar_Click"), "S-0185-00103"},
         {QStringLiteral("BtAlterar_Click"), "S-0185-00104"},
         {QStringLiteral("BtExcluir_Click"), "S-0185-00105"}}};
    return p;
}

// The channel profile, filled by position like the phone one. Its routine names are not simply the
// phone names with another suffix: the button routine is MOSTRAR_BOTOES here and MOSTRAR_BOTAO
// there, and the cancel handler's key differs in letter case, so the shared methods choose the
// name by `telefone`.
const PerfilFilho &perfilCom() {
    static const PerfilFilho p{
        false, "SIS_SUBFRMCADASTRO_IDCOM", 182, QStringLiteral("CADASTRO IDCOM"),
        QStringLiteral("CADASTRO DE COMUNICAÇÃO"), QStringLiteral("SIS_RS_IDCOM"), QStringLiteral("SIS_RS_CONTATO_IDCOM"),
        QStringLiteral("IDCOM"), QStringLiteral("cIDCOM"), QStringLiteral("ZTR_IDCOM"), QStringLiteral("NOME_IDCOM"),
        QStringLiteral("COMUNICACAO"), QStringLiteral("ERS97-MANUTENÇÃO IDCOM"), QStringLiteral("CMBTIPOCOM"),
        QStringLiteral("GRIDCOM"), QStringLiteral("GRAVAR_SIS_RS_IDCOM"), QStringLiteral("CARREGAR_GRIDCOM"),
        QStringLiteral("AJUSTAR_GRIDCOM"), QStringLiteral("GRIDCOM_Click"), QStringLiteral("CMBTIPOCOM_Click"),
        {{"IDCOM", 900, 'C'}, {"TIPO DE COM", 2000, 'E'}, {"COMUNICAÇÃO", 3500, 'C'}, {"OBSERVAÇÃO", 8000, 'E'}},
        {QStringLiteral("IDCOM"), QStringLiteral("NOME_IDCOM"), QStringLiteral("COMUNICACAO"),
         QStringLiteral("OBSERVACAO")},
        QStringLiteral("INFORME O TIPO DE COMUNICAÇÃO E O NUMERO ,OBSERVAÇÃO SE TIVER,OU TECLE ALTERAR PARA EDITAR UM "
                       "REGISTRO EXISTENTE"),
        QStringLiteral("DE UM DUPLO CLICK NA GRID PARA SELECIONAR O ITEM PARA ALTERAR ,SE DESEJAR TECLE INCLUIR PARA "
                       "INCLUIR UM NOVO MEIO DE COMUNICAÇÃO"),
        QStringLiteral("FAVOR PRIMEIRO SALVAR O CADASTRO E APOS O CADASTRO INCLUA OS MEIOS DE COMUNICAÇÃO"),
        QStringLiteral("FAVOR INFORMAR O TIPO DE COMUNICAÇÃO!"),
        QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE MEIO DE COMUNICAÇÃO ?"),
        {{QStringLiteral("Form_Load"), "S-0182-00000"},
         {QStringLiteral("IDENTIFICAR_FORMULARIO"), "S-0182-00001"},
         {QStringLiteral("INICIAR_TELA"), "S-0182-00002"},
         {QStringLiteral("LIMPAR_CAMPOS"), "S-0182-00003"},
         {QStringLiteral("CARREGAR_COMBO"), "S-0182-00004"},
         {QStringLiteral("MOSTRAR_BOTOES"), "S-0182-00005"},
         {QStringLiteral("MOSTRAR_OBJETOS"), "S-0182-00006"},
         {QStringLiteral("CONSISTE"), "S-0182-00007"},
         {QStringLiteral("GRAVAR_SIS_RS_IDCOM"), "S-0182-00009"},
         {QStringLiteral("GRIDCOM_Click"), "S-0182-00011"},
         {QStringLiteral("MOSTRAR_DADOS"), "S-0182-000012"},
         {QStringLiteral("AJUSTAR_GRIDCOM"), "S-0182-00012"},
         {QStringLiteral("CARREGAR_GRIDCOM"), "S-0182-00013"},
         {QStringLiteral("BTCADASTRO_Click"), "S-0182-00015"},
         {QStringLiteral("BTINCLUIR_Click"), "S-0182-00018"},
         {QStringLiteral("CMBTIPOCOM_Click"), "S-0182-00020"},
         {QStringLiteral("BtAJUDA"), "S-0182-00021"},
         {QStringLiteral("BTCANCELAR_Click"), "S-0182-00101"},
         {QStringLiteral("BtSair_Click"), "S-0182-00102"},
         {QStringLiteral("BtSalvar_Click"), "S-0182-00103"},
         {QStringLiteral("BtAlterar_Click"), "S-0182-00104"},
         {QStringLiteral("BtExcluir_Click"), "S-0182-00105"}}};
    return p;
}


// A wrapped help text that holds the height its lines need at the width it
// got, as a plain minimum: a window whose layout trades height for width
// sets itself no minimum height and, laid out for the other frame or made
// smaller, squeezed the text.
class AjudaInteira : public QLabel {
public:
    // The order matters: turning word wrap on makes QLabel set the height-for-width flag in its
    // size policy, so the flag is cleared afterwards. The layout then sees an ordinary widget, and
    // resizeEvent supplies the height instead.
    AjudaInteira(const QString &texto, QWidget *pai) : QLabel(texto, pai) {
        setWordWrap(true);
        QSizePolicy sp = sizePolicy();
        sp.setHeightForWidth(false);
        setSizePolicy(sp);
    }

protected:
    // Recomputes the minimum height whenever the width changes: if a narrower window turns two
    // lines of help into three, the minimum grows to three lines, and it shrinks again when the
    // window widens.
    void resizeEvent(QResizeEvent *e) override {
        QLabel::resizeEvent(e);
        const int h = heightForWidth(width());
        // A height of zero or less means that QLabel has none to give, and the old minimum stays.
        // Setting it only when it differs avoids asking the layout for another pass after every
        // resize.
        if (h > 0 && h != minimumHeight()) setMinimumHeight(h);
    }
};

}  // namespace

// Each routine carries its own handler (the start as a whole too): a
// failure is reported under the code the profile gives the routine's name.
template <class F>
void SubcadastroFilho::rotina(const char *nome, F &&f) {
    // The body is a lambda, so a `return` inside it ends only that lambda and not the method
    // around it. Methods that need a result therefore pass it out through a captured variable or a
    // member, as GRAVAR and CONSISTE do.
    tratar(localDe(QString::fromUtf8(nome)), QString::fromUtf8(nome), std::forward<F>(f));
}

// Gives an empty string for a routine the profile does not list, so an unknown name is no error
// here; it only leaves the report without a code.
QString SubcadastroFilho::localDe(const QString &rotina) const {
    auto it = m_p.codigos.find(rotina);
    return it != m_p.codigos.end() ? QString::fromStdString(it->second) : QString();
}

// The form number comes from the profile: 185 for phones, 182 for channels.
int SubcadastroFilho::numeroFormulario() const { return m_p.cfs; }

// Builds the widgets the profile calls for, connects them and then runs Form_Load. The owner is
// not a parameter; it arrives later through definirDono.
SubcadastroFilho::SubcadastroFilho(const PerfilFilho &p) : m_p(p) {
    setObjectName(QString::fromLatin1(p.classe));
    guardaDoCiclo(Guarda::Ciclo);
    setWindowTitle(p.titulo);
    CMBSEL->hide();

    auto *raiz = new QVBoxLayout(this);

    FRADADOS = new QGroupBox(this);
    FRADADOS->setObjectName(QStringLiteral("FRADADOS"));
    auto *gd = new QGridLayout(FRADADOS);
    // The grid row being filled. A label is placed with `linha` and the last widget of that row
    // with `linha++`, so a label added after its field would land one row too low.
    int linha = 0;
    LBLNOMERAZAO = new QLabel(FRADADOS);
    gd->addWidget(new QLabel(QStringLiteral("RAZÃO SOCIAL  .:"), FRADADOS), linha, 0);
    gd->addWidget(LBLNOMERAZAO, linha++, 1, 1, 3);
    CMBTIPO = new QComboBox(FRADADOS);
    CMBTIPO->setObjectName(p.nomeTipoCombo);
    CMBTIPO->setEditable(true);
    CMBTIPO->setInsertPolicy(QComboBox::NoInsert);  // a typed text is no choice
    manterComoDigitado(CMBTIPO);
    gd->addWidget(new QLabel(p.telefone ? QStringLiteral("TIPO DE FONE .:") : QStringLiteral("TIPO DE COMUNICAÇÃO .:"),
                             FRADADOS),
                  linha, 0);
    gd->addWidget(CMBTIPO, linha++, 1);
    // Qt emits `activated` only for a choice made by the user. Filling the box from code, as
    // MOSTRAR_DADOS does, does not run the handler, and neither does typing alone; resolverCodigos
    // covers typed names at save time.
    connect(CMBTIPO, &QComboBox::activated, this, [this](int) { CMBTIPO_Click(); });
    if (p.telefone) {
        CMBOPERADORA = new QComboBox(FRADADOS);
        CMBOPERADORA->setObjectName(QStringLiteral("CMBOPERADORA"));
        CMBOPERADORA->setEditable(true);
        CMBOPERADORA->setInsertPolicy(QComboBox::NoInsert);
        manterComoDigitado(CMBOPERADORA);
        connect(CMBOPERADORA, &QComboBox::activated, this, [this](int) { CMBOPERADORA_Click(); });
        gd->addWidget(new QLabel(QStringLiteral("OPERADORA .:"), FRADADOS), linha, 0);
        gd->addWidget(CMBOPERADORA, linha++, 1);
        TXTDDD = new QLineEdit(FRADADOS);
        TXTDDD->setObjectName(QStringLiteral("TXTDDD"));
        TXTDDD->setMaxLength(4);
        manterComoDigitado(TXTDDD);
        gd->addWidget(new QLabel(QStringLiteral("DDD .:"), FRADADOS), linha, 0);
        gd->addWidget(TXTDDD, linha++, 1);
        OPT8 = new QRadioButton(QStringLiteral("8 DIGITOS"), FRADADOS);
        OPT8->setObjectName(QStringLiteral("OPT8"));
        OPT9 = new QRadioButton(QStringLiteral("9 DIGITOS"), FRADADOS);
        OPT9->setObjectName(QStringLiteral("OPT9"));
        // `clicked` is not emitted by setChecked, so code that checks one of these buttons itself
        // must also show and hide the number boxes.
        connect(OPT8, &QRadioButton::clicked, this, [this] { OPT8_Click(); });
        connect(OPT9, &QRadioButton::clicked, this, [this] { OPT9_Click(); });
        gd->addWidget(OPT8, linha, 0);
        gd->addWidget(OPT9, linha++, 1);
        MSKFONE = new MaskEdBox(FRADADOS);
        MSKFONE->setObjectName(QStringLiteral("MSKFONE"));
        // The text in this mask is 9 characters with its dot, and the one in the cellular mask is
        // 11 with its two dots. MOSTRAR_DADOS uses that length to choose the box for a stored
        // number.
        MSKFONE->setMask(QStringLiteral("####.####"));
        MSKCELULAR = new MaskEdBox(FRADADOS);
        MSKCELULAR->setObjectName(QStringLiteral("MSKCELULAR"));
        MSKCELULAR->setMask(QStringLiteral("#.####.####"));
        // A ninth digit typed into the 8-digit box chooses "9 DIGITOS".
        parFone(MSKFONE, OPT9, MSKCELULAR);
        apoio::soDigitos(MSKFONE, [this] { rotina("MSKFONE_KeyPress", [this] { focusNextChild(); }); });
        apoio::soDigitos(MSKCELULAR, [this] { rotina("MSKCELULAR_KeyPress", [this] { focusNextChild(); }); });
        gd->addWidget(new QLabel(QStringLiteral("NUMERO .:"), FRADADOS), linha, 0);
        auto *hn = new QHBoxLayout;
        hn->addWidget(MSKFONE);
        hn->addWidget(MSKCELULAR);
        gd->addLayout(hn, linha++, 1);
    } else {
        TXTCOMUNICA = new QLineEdit(FRADADOS);
        TXTCOMUNICA->setObjectName(QStringLiteral("TXTCOMUNICA"));
        TXTCOMUNICA->setMaxLength(100);
        manterComoDigitado(TXTCOMUNICA);
        gd->addWidget(TXTCOMUNICA, linha++, 1, 1, 3);
    }
    TXTOBSERVACAO = new QPlainTextEdit(FRADADOS);
    TXTOBSERVACAO->setObjectName(QStringLiteral("TXTOBSERVACAO"));
    // QPlainTextEdit has no maximum length of its own, unlike the QLineEdit boxes above, so the
    // limit of 255 is applied by this helper.
    limitarTexto(TXTOBSERVACAO, 255);
    manterComoDigitado(TXTOBSERVACAO);
    gd->addWidget(TXTOBSERVACAO, linha++, 1, 1, 3);
    auto *ajudaDados = new AjudaInteira(p.ajudaDados, FRADADOS);
    gd->addWidget(ajudaDados, linha++, 0, 1, 4);
    // Despite its caption this button goes back to the grid (mode ALTERAR); editing the chosen row
    // is the job of BTALTERAR, which sets REPARO.
    BTCADASTRO = kit::botao(FRADADOS, "BTCADASTRO", QStringLiteral("ALTERAR"));
    gd->addWidget(BTCADASTRO, linha++, 3);
    raiz->addWidget(FRADADOS);

    FRAGRID = new QGroupBox(this);
    FRAGRID->setObjectName(QStringLiteral("FRAGRID"));
    auto *gg = new QVBoxLayout(FRAGRID);
    BTINCLUIR = kit::botao(FRAGRID, "BTINCLUIR", QStringLiteral("INCLUIR"));
    GRID = new FlexGrid(FRAGRID);
    GRID->setObjectName(p.nomeGrid);
    auto *ajudaGrid = new AjudaInteira(p.ajudaGrid, FRAGRID);
    gg->addWidget(BTINCLUIR);
    gg->addWidget(GRID);
    gg->addWidget(ajudaGrid);
    raiz->addWidget(FRAGRID);
    connect(GRID, &FlexGrid::Click, this, [this] { GRID_Click(); });

    auto *hb = new QHBoxLayout;
    BtSalvar = kit::botao(this, "BtSalvar", QStringLiteral("&Salvar"), {.dica = QStringLiteral("PERMITI GRAVAR OS DADOS CADASTRADOS")});
    BTCANCELAR = kit::botao(this, "BTCANCELAR", QStringLiteral("&Cancelar"), {.dica = QStringLiteral("CANCELA A OPERAÇAO DE MOMENTTO")});
    BTALTERAR = kit::botao(this, "BTALTERAR", QStringLiteral("&Alterar"), {.dica = QStringLiteral("ALTERA O ITEN SELECIONADO")});
    BtExcluir = kit::botao(this, "BtExcluir", QStringLiteral("&Excluir"), {.dica = QStringLiteral("EXCLUI O ITEM SELECIONADO")});
    BTSAIR = kit::botao(this, "BTSAIR", QStringLiteral("&Sair"));
    BTAJUDA = kit::botao(this, "BTAJUDA", QStringLiteral("AJUDA"));
    // The help button is this screen's own handler (the phone screen's does nothing).
    BTAJUDA->setProperty("semAjuda", true);
    for (auto *b : {BtSalvar, BTCANCELAR, BTALTERAR, BtExcluir, BTSAIR, BTAJUDA}) hb->addWidget(b);
    raiz->addLayout(hb);
    connect(BtSalvar, &QPushButton::clicked, this, [this] { BtSalvar_Click(); });
    connect(BTCANCELAR, &QPushButton::clicked, this, [this] { BTCANCELAR_Click(); });
    connect(BTALTERAR, &QPushButton::clicked, this, [this] { BTALTERAR_Click(); });
    connect(BtExcluir, &QPushButton::clicked, this, [this] { BtExcluir_Click(); });
    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });
    connect(BTAJUDA, &QPushButton::clicked, this, [this] { BTAJUDA_Click(); });
    connect(BTINCLUIR, &QPushButton::clicked, this, [this] { BTINCLUIR_Click(); });
    connect(BTCADASTRO, &QPushButton::clicked, this, [this] { BTCADASTRO_Click(); });

    // Stays last: the start sets the first mode, and the methods that act on a mode show, hide and
    // fill widgets that must exist by then.
    Form_Load();
}

// Sets the first mode and takes the caller's form name into LBLOUTROFORM. That name is used again
// to refuse loading a grid without a caller and to find the screen to call back after a save or a
// delete.
void SubcadastroFilho::Form_Load() {
    rotina("Form_Load", [&] {
        LBLPROCESSO = QStringLiteral("INICIAR");
        LBLFORMULARIO = m_p.formulario;
        TELA_ATUAL = LBLFORMULARIO;
        LBLOUTROFORM = TELA_CHAMADORA;
        // A first answer drawn from the caller's name alone; definirDono replaces it with the
        // owner's own type.
        m_donoContato = LBLOUTROFORM == CONTATO;
        INICIAR_TELA();
    });
}

// Takes over the owner whose rows are listed and saved. It only stores the values and shows the
// name: the grid is not read here, so rows of this owner appear with the next CARREGAR_GRID.
void SubcadastroFilho::definirDono(const DonoSubcadastro &dono) {
    m_donoContato = dono.tipo == DonoSubcadastro::Tipo::Contato;
    LBLCRS = dono.chave;
    // A contact owner carries no such value, and clearing it keeps one from an earlier entity
    // owner out of the reads and inserts.
    LBLIDtRS = m_donoContato ? QString() : dono.idtrs;
    LBLRAZAOSOCIAL = dono.nome;
    LBLNOMERAZAO->setText(dono.nome);
}

QString SubcadastroFilho::tabela() const { return m_donoContato ? m_p.tabelaContato : m_p.tabelaEntidade; }

// Bundles the table and column names for the listarFilhos, lerFilho, incluirFilho, alterarFilho
// and excluirFilho calls. It is built anew on each call, so it follows a change of owner type. The
// values go in by position.
TabelaFilho SubcadastroFilho::tabelaFilho() const {
    return {tabela(), m_p.colunaChave, m_p.colunaTipo, m_p.tabelaTipo, m_p.colunaNomeTipo, m_p.colunaOrdem, m_p.telefone,
            m_donoContato};
}
// Returns a reference, so the shared code can assign through it: for phones `chaveEscolhida() = x`
// writes LBLIDFONE, for channels LBLIDCOM. codigoTipo() works the same way for the kind's code.
QString &SubcadastroFilho::chaveEscolhida() { return m_p.telefone ? LBLIDFONE : LBLIDCOM; }
QString &SubcadastroFilho::codigoTipo() { return m_p.telefone ? LBLcIDFONE : LBLCIDCOM; }

void SubcadastroFilho::IDENTIFICAR_FORMULARIO() {
    rotina("IDENTIFICAR_FORMULARIO", [&] {
        LBLCFS = QString::number(m_p.cfs);
        // LBLSELECAO has to be set first, since the process number on the next line is looked up
        // by it.
        LBLSELECAO = BUSCAR_NOME_PROCEDIMENTO(m_p.cfs);
        LBLPRC = QString::number(BUSCAR_PRC(LBLSELECAO));
    });
}

// Empties the fields and the codes behind them, including the chosen row's key. A caller that
// still needs the key must copy it beforehand, as the reload in GRAVAR does.
void SubcadastroFilho::LIMPAR_CAMPOS() {
    rotina("LIMPAR_CAMPOS", [&] {
        if (m_p.telefone) {
            TXTDDD->clear();
            // The blank masks are written out with their underscores and dots, in the shape of the
            // masks set in the constructor.
            MSKFONE->setMaskText(QStringLiteral("____.____"));
            MSKCELULAR->setMaskText(QStringLiteral("_.____.____"));
            LBLcIDFoneop.clear();
        } else {
            TXTCOMUNICA->clear();
        }
        TXTOBSERVACAO->clear();
        chaveEscolhida().clear();
        // The kind's code goes with the row it was shown for.
        codigoTipo().clear();
    });
}

void SubcadastroFilho::CARREGAR_COMBO() {
    rotina("CARREGAR_COMBO", [&] {
        // REPARO is left out on purpose: it is entered from SEL, where the lists were already
        // filled, and a refill would wipe the kind and carrier shown for the row being edited.
        if (LBLPROCESSO != QLatin1String("SEL") && LBLPROCESSO != QLatin1String("INCLUIR")) return;
        // The lists come back with nothing chosen, and so do their codes.
        apoio::encherCombo(CMBTIPO, m_p.tabelaTipo, m_p.colunaNomeTipo);
        codigoTipo().clear();
        if (m_p.telefone) {
            apoio::encherCombo(CMBOPERADORA, QStringLiteral("ZTR_IDFONE_operadora"), QStringLiteral("NOME_OPERADORA"));
            LBLcIDFoneop.clear();
        }
    });
}

void SubcadastroFilho::MOSTRAR_BOTAO() {
    rotina(m_p.telefone ? "MOSTRAR_BOTAO" : "MOSTRAR_BOTOES", [&] {
        // Everything is hidden first, so each branch names only the buttons its mode offers.
        // BTINCLUIR and BTCADASTRO are not handled here; they appear and vanish with the group box
        // they sit in.
        for (auto *b : {BTSAIR, BTALTERAR, BtExcluir, BtSalvar, BTCANCELAR}) b->hide();
        const QString &m = LBLPROCESSO;
        // A repair keeps the stored observation: its box shows it and takes
        // no typing, so nothing typed there is dropped unseen.
        TXTOBSERVACAO->setReadOnly(m == QLatin1String("REPARO"));
        if (m == QLatin1String("INICIAR") || m == QLatin1String("ALTERAR")) {
            BTSAIR->show();
        } else if (m == QLatin1String("INCLUIR") || m == QLatin1String("REPARO")) {
            BtSalvar->show();
            BTCANCELAR->show();
            BTSAIR->show();
        } else if (m == QLatin1String("SEL")) {
            BTALTERAR->show();
            BtExcluir->show();
            BTSAIR->show();
        }
    });
}

// Shows either the grid or the form, according to the mode. Both group boxes are hidden first, so
// the two are not left on screen together.
void SubcadastroFilho::MOSTRAR_OBJETOS() {
    rotina("MOSTRAR_OBJETOS", [&] {
        MOSTRAR_BOTAO();
        FRADADOS->hide();
        FRAGRID->hide();
        const QString &m = LBLPROCESSO;
        // A repair keeps the stored observation: its box shows it and takes
        // no typing, so nothing typed there is dropped unseen.
        TXTOBSERVACAO->setReadOnly(m == QLatin1String("REPARO"));
        if (m == QLatin1String("INICIAR") || m == QLatin1String("ALTERAR")) {
            FRAGRID->show();
            CARREGAR_GRID();
        } else if (m == QLatin1String("INCLUIR")) {
            FRADADOS->show();
            // Undoes the lock a previous SEL put on the whole group box.
            FRADADOS->setEnabled(true);
            if (m_p.telefone) {
                // A new phone starts with 8 digits. Checking the button from code does not run
                // OPT8_Click, so the boxes are switched by hand on the next two lines.
                OPT8->setChecked(true);
                MSKFONE->show();
                MSKCELULAR->hide();
            }
        } else if (m == QLatin1String("SEL")) {
            FRADADOS->show();
            // A chosen row is shown for reading only. Disabling the group box disables every
            // widget inside it, so nothing can be typed until BTALTERAR switches to REPARO.
            FRADADOS->setEnabled(false);
            LBLSELECAO = m_p.selecaoManutencao;
        } else if (m == QLatin1String("REPARO")) {
            FRADADOS->show();
            FRADADOS->setEnabled(true);
        }
    });
}

// The trailing space in the routine name is part of the profile's key; without it the lookup would
// find no code.
void SubcadastroFilho::OPT8_Click() {
    rotina("OPT8_Click ", [&] {
        MSKFONE->show();
        MSKCELULAR->hide();
    });
}

void SubcadastroFilho::OPT9_Click() {
    rotina("OPT9_Click", [&] {
        MSKCELULAR->show();
        MSKFONE->hide();
    });
}

void SubcadastroFilho::AJUSTAR_GRID() {
    // The temporary byte array behind constData() lives until the whole call ends, so the name
    // stays valid while the body runs. Storing the pointer in a variable first would leave it
    // dangling.
    rotina(m_p.rotinaAjustarGrid.toUtf8().constData(), [&] {
        apoio::ajustarGrid(GRID, m_p.colunas);
        GRID->setFixedCols(1);  // the row's key
        mostrarColunas();
    });
}

// The grid is at least as wide as its columns, the long last one (the
// observation) by its title: the window opens showing every column whole.
void SubcadastroFilho::mostrarColunas() {
    // Starts from what surrounds the columns: the frame on both sides, and the vertical scroll
    // bar's width whether or not the bar is showing, so its appearance later covers no column.
    int largura = 2 * GRID->frameWidth() + GRID->verticalScrollBar()->sizeHint().width();
    if (!GRID->verticalHeader()->isHidden()) largura += GRID->verticalHeader()->width();
    const int ultima = GRID->Cols() - 1;
    for (int c = 0; c < ultima; ++c)
        if (!GRID->isColumnHidden(c)) largura += GRID->columnWidth(c);
    // The last column counts for no more than its bold title plus 16 pixels. With columns of 60,
    // 130, 130, 50 and 100 pixels, a last one of 530 and a title of 90, the sum is 470 + min(530,
    // 106) = 576, plus the frame and scroll bar. Without any column `ultima` is -1 and only the
    // surroundings count.
    if (ultima >= 0) {
        QFont negrito = GRID->font();
        negrito.setBold(true);
        const int titulo = QFontMetrics(negrito).horizontalAdvance(GRID->TextMatrix(0, ultima)) + 16;
        largura += std::min(GRID->columnWidth(ultima), titulo);
    }
    GRID->setMinimumWidth(largura);
}

// Sets up the columns before looking at the owner, so a screen without an owner still shows its
// headings.
void SubcadastroFilho::CARREGAR_GRID() {
    rotina(m_p.rotinaCarregarGrid.toUtf8().constData(), [&] {
        AJUSTAR_GRID();
        // An owner keyed "0" is a record not saved yet: it has no rows.
        const QVariant dono = apoio::chaveOuNulo(LBLCRS);
        if (dono.isNull() || dono.toLongLong() <= 0 || LBLOUTROFORM.isEmpty()) return;
        apoio::encherGrid(GRID, listarFilhos(banco(KORVANDE), tabelaFilho(), LBLCRS, LBLIDtRS, m_p.campos));
        // Measured again because the first pass, inside AJUSTAR_GRID, ran before the rows were
        // filled in.
        mostrarColunas();
    });
}

// Turns a click on a row into mode SEL. The key is stored before INICIAR_TELA, because
// MOSTRAR_DADOS reads the row by chaveEscolhida().
void SubcadastroFilho::GRID_Click() {
    rotina(m_p.rotinaGridClick.toUtf8().constData(), [&] {
        // A single row is the heading, so the list is empty and there is nothing to choose.
        if (GRID->Rows() <= 1) return;
        // A current row of 0, the heading, counts as the first data row.
        const int r = std::max(1, GRID->Row());
        chaveEscolhida() = GRID->TextMatrix(r, 0);
        LBLPROCESSO = QStringLiteral("SEL");
        INICIAR_TELA();
    });
}

// Reads the chosen row into the fields and keeps two pictures of it in m_lida: what the database
// held, and what the fields gave back once filled.
void SubcadastroFilho::MOSTRAR_DADOS() {
    rotina("MOSTRAR_DADOS", [&] {
        const auto linha = lerFilho(banco(KORVANDE), tabelaFilho(), chaveEscolhida(), LBLIDtRS);
        // Cleared before the test, so a row that is no longer there cannot leave the previous
        // row's values behind for a later save.
        m_lida = LinhaCarregada();
        if (!linha) return;
        m_lida = linha->lida;
        // Sets only the visible text and picks no list entry, so no click handler runs; the code
        // is therefore taken from the row on the next line.
        CMBTIPO->setEditText(linha->nomeTipo);
        codigoTipo() = linha->codigoTipo;
        TXTOBSERVACAO->setPlainText(linha->observacao);
        if (m_p.telefone) {
            CMBOPERADORA->setEditText(linha->nomeOperadora);
            LBLcIDFoneop = linha->codigoOperadora;
            TXTDDD->setText(linha->ddd);
            if (linha->fone) {
                const QString fone = *linha->fone;
                // Nine characters is the 8-digit form with its dot, such as "3333.4444"; a number
                // of another length, such as "9.3333.4444" with 11, goes to the cellular box. A
                // row without a number leaves both boxes as they were.
                if (fone.size() == 9) {
                    MSKFONE->setMaskText(fone);
                    OPT8->setChecked(true);
                    MSKFONE->show();
                    MSKCELULAR->hide();
                } else {
                    MSKCELULAR->setMaskText(fone);
                    OPT9->setChecked(true);
                    MSKCELULAR->show();
                    MSKFONE->hide();
                }
            }
        } else {
            TXTCOMUNICA->setText(linha->comunicacao);
        }
        // What a save compares with to find the user's changes.
        QStringList colunas;
        QVariantList valores;
        // Must come after all fields and codes are set, because it reads them back. Using the same
        // method as GRAVAR means that an untouched field gives the same value both times, and so
        // does not count as a change.
        valoresDaTela(colunas, valores);
        for (int i = 0; i < colunas.size(); ++i) m_lida.mostrados.insert(colunas[i], valores.value(i));
    });
}

void SubcadastroFilho::CMBTIPO_Click() {
    rotina(m_p.rotinaTipoClick.toUtf8().constData(), [&] {
        // An empty text keeps the code as it is; the save looks the name up again anyway.
        if (CMBTIPO->currentText().isEmpty()) return;
        codigoTipo() = QString::number(
            apoio::buscarCodigo(CMBTIPO->currentText(), m_p.tabelaTipo, m_p.colunaNomeTipo, m_p.colunaTipo));
    });
}

void SubcadastroFilho::CMBOPERADORA_Click() {
    rotina("CMBOPERADORA_Click", [&] {
        if (CMBOPERADORA->currentText().isEmpty()) return;
        LBLcIDFoneop = QString::number(apoio::buscarCodigo(CMBOPERADORA->currentText(),
                                                           QStringLiteral("ZTR_IDFONE_operadora"),
                                                           QStringLiteral("NOME_OPERADORA"), QStringLiteral("cIDFoneop")));
    });
}

// Checks the form in the order of its fields and stops at the first refusal. The result is left in
// FLAG_CONSISTE: empty when all passed, "VER" when a message was shown. It is cleared at the
// start, so an earlier refusal does not block the next save.
void SubcadastroFilho::CONSISTE() {
    rotina("CONSISTE", [&] {
        FLAG_CONSISTE.clear();
        // Only the two editing modes have anything to check; in the others the flag stays empty.
        if (LBLPROCESSO != QLatin1String("INCLUIR") && LBLPROCESSO != QLatin1String("REPARO")) return;
        auto recusar = [&](const QString &texto, QWidget *foco) {
            MsgBox(texto, Botoes::Ok, Icone::Informacao, TITULO_AVISO);
            if (foco) foco->setFocus();
            FLAG_CONSISTE = QStringLiteral("VER");
        };
        // A phone or channel is never stored without its owner.
        const QVariant dono = apoio::chaveOuNulo(LBLCRS);
        // Asked only of a new row: a row under REPARO was read from the table and is rewritten
        // through m_lida, not through LBLCRS.
        if (LBLPROCESSO == QLatin1String("INCLUIR") && (dono.isNull() || dono.toLongLong() <= 0))
            return recusar(m_p.msgSemDono, nullptr);
        if (CMBTIPO->currentText().isEmpty()) return recusar(m_p.msgTipo, CMBTIPO);
        if (m_p.telefone) {
            if (CMBOPERADORA->currentText().isEmpty())
                return recusar(QStringLiteral("FAVOR INFORMAR A OPERADORA!"), CMBOPERADORA);
            // Only the box in use is checked, the one the digit option shows; text left in the
            // hidden one has no say.
            MaskEdBox *numero = OPT8->isChecked() ? MSKFONE : MSKCELULAR;
            // An untouched masked box still holds its placeholders and dots, so it is compared
            // with its own blank text rather than with an empty string.
            if (numero->Text() == numero->textoVazio())
                return recusar(QStringLiteral("FAVOR INFORMAR O NUEMERO DO TELEFONE!"), numero);
        } else if (TXTCOMUNICA->text().isEmpty()) {
            return recusar(QStringLiteral("FAVOR INFORMAR OS DADOS DA COMUNICAÇÃO!"), CMBTIPO);
        }
    });
}

// The codes of the kind and carrier the boxes show, also when typed over the
// ones picked or shown (or into an include): the code of an earlier pick or
// of the row shown is not stored under another name. A name no row has
// names none.
void SubcadastroFilho::resolverCodigos() {
    auto codigo = [](QComboBox *caixa, const QString &tabela, const QString &nome, const QString &chave) {
        const QString texto = caixa->currentText();
        // Zero stands for no code: an empty box skips the lookup, and a result of 0 or less
        // becomes an empty string. A found code 7 becomes "7".
        const qint32 c = texto.isEmpty() ? 0 : apoio::buscarCodigo(texto, tabela, nome, chave);
        return c > 0 ? QString::number(c) : QString();
    };
    codigoTipo() = codigo(CMBTIPO, m_p.tabelaTipo, m_p.colunaNomeTipo, m_p.colunaTipo);
    if (m_p.telefone)
        LBLcIDFoneop = codigo(CMBOPERADORA, QStringLiteral("ZTR_IDFONE_operadora"), QStringLiteral("NOME_OPERADORA"),
                              QStringLiteral("cIDFoneop"));
}

// Fills two parallel lists, the column names and their values, so that colunas[i] belongs to
// valores[i]. A phone gives six entries and a channel three. The kind and carrier come from the
// stored codes, not from the text in the boxes, so whoever changes that text must refresh the
// codes first.
void SubcadastroFilho::valoresDaTela(QStringList &colunas, QVariantList &valores) const {
    const QString obs = TXTOBSERVACAO->toPlainText();
    colunas = QStringList{m_p.colunaTipo};
    valores = QVariantList{apoio::chaveOuNulo(m_p.telefone ? LBLcIDFONE : LBLCIDCOM)};
    if (m_p.telefone) {
        const bool oito = OPT8->isChecked();
        colunas << QStringLiteral("cIDFoneop") << QStringLiteral("DDD") << QStringLiteral("FONE")
                << QStringLiteral("TDIGIT");
        // The number is read from the box the option selects. With 8 digits that is MSKFONE and
        // TDIGIT gets "8"; with 9 it is MSKCELULAR and TDIGIT is built from an empty text.
        valores << apoio::chaveOuNulo(LBLcIDFoneop) << apoio::textoOuNulo(TXTDDD->text())
                << apoio::textoOuNulo((oito ? MSKFONE : MSKCELULAR)->Text())
                << apoio::textoOuNulo(oito ? QStringLiteral("8") : QString());
    } else {
        colunas << QStringLiteral("COMUNICACAO");
        valores << apoio::textoOuNulo(TXTCOMUNICA->text());
    }
    colunas << QStringLiteral("OBSERVACAO");
    valores << apoio::textoOuNulo(obs);
}

// Writes the form and returns true only when a row was stored. False has two meanings, told apart
// by m_recusada: set when the alteration was refused and the row reloaded, clear when nothing was
// written for another reason.
bool SubcadastroFilho::GRAVAR() {
    bool gravou = false;
    m_recusada = false;
    rotina(m_p.rotinaGravar.toUtf8().constData(), [&] {
        // Before valoresDaTela, which picks up the codes this call sets.
        resolverCodigos();
        QStringList colunas;
        QVariantList valores;
        valoresDaTela(colunas, valores);
        if (LBLPROCESSO == QLatin1String("INCLUIR")) {
            incluirFilho(banco(KORVANDE), tabelaFilho(), LBLCRS, LBLIDtRS, colunas, valores);
            // Reached only when the insert did not throw, so a failed insert leaves the result
            // false.
            gravou = true;
        } else if (LBLPROCESSO == QLatin1String("REPARO")) {
            // A repair keeps the stored digit count and observation.
            for (const char *mantida : {"TDIGIT", "OBSERVACAO"}) {
                // Name and value are removed at the same index, which keeps the lists parallel. A
                // phone goes from six entries to four; a channel has no TDIGIT, gets -1 for it and
                // goes from three to two.
                const qsizetype i = colunas.indexOf(QLatin1String(mantida));
                if (i >= 0) {
                    colunas.removeAt(i);
                    valores.removeAt(i);
                }
            }
            // Only what the user changed; refused, the row is shown as it now stands.
            const QString chave = chaveEscolhida();
            m_recusada = !gravarOuRecarregar(
                [&] { gravou = alterarFilho(banco(KORVANDE), tabelaFilho(), m_lida, colunas, valores); },
                [&] {
                    // Clearing the fields also clears the chosen key, which is why it was copied
                    // above and is put back before the screen returns to SEL on the same row.
                    LIMPAR_CAMPOS();
                    chaveEscolhida() = chave;
                    LBLPROCESSO = QStringLiteral("SEL");
                    INICIAR_TELA();
                });
        }
    });
    return gravou;
}

// Asks the calling screen, found by its form name, to reload its list. Nothing happens when no
// receiver of that name is found, or when the receiver answers that it does not reload after this
// kind of change; `exclusao` tells it a delete from a save.
void SubcadastroFilho::chamarDeVolta(bool exclusao) {
    if (m_p.telefone) {
        if (auto *r = Receptores<ListaFones>::buscar(LBLOUTROFORM); r && r->fonesRecarregadosApos(exclusao))
            r->CARREGAR_GRIDFONE();
    } else {
        if (auto *r = Receptores<ListaComunicacoes>::buscar(LBLOUTROFORM); r && r->comunicacoesRecarregadasApos(exclusao))
            r->CARREGAR_GRIDCOM();
    }
}

void SubcadastroFilho::BtSalvar_Click() {
    rotina("BtSalvar_Click", [&] {
        CONSISTE();
        if (FLAG_CONSISTE == QLatin1String("VER")) return;
        if (!GRAVAR()) {
            // The refusal has already reloaded the row and put the screen back in SEL, so the
            // message below would be wrong here.
            if (m_recusada) return;
            // Nothing was stored (the row is gone): the screen stays as it is.
            MsgBox(QStringLiteral("REGISTRO NÃO LOCALIZADO !"));
            return;
        }
        // Called before the screen is unloaded, and only after a successful write, so the caller
        // reads the stored row.
        chamarDeVolta(false);
        BTSAIR_Click();
    });
}

void SubcadastroFilho::BtExcluir_Click() {
    rotina("BtExcluir_Click", [&] {
        LBLPROCESSO = QStringLiteral("EXCLUIR");
        // Any answer but Yes leaves before the delete.
        if (MsgBox(m_p.msgExcluir, Botoes::SimNao, Icone::Pergunta, QStringLiteral("ATENÇÃO !")) != Resposta::Sim)
            return;
        excluirFilho(banco(KORVANDE), tabelaFilho(), chaveEscolhida());
        chamarDeVolta(true);
        // Goes back to the list through the cancel handler, so the deleted row's form is not left
        // open.
        BTCANCELAR_Click();
    });
}

// Moves from viewing to editing the same row. The chosen key and m_lida are not touched here, and
// the save depends on both.
void SubcadastroFilho::BTALTERAR_Click() {
    rotina("BtAlterar_Click", [&] {
        LBLPROCESSO = QStringLiteral("REPARO");
        INICIAR_TELA();
    });
}

void SubcadastroFilho::BTINCLUIR_Click() {
    rotina("BTINCLUIR_Click", [&] {
        LBLPROCESSO = QStringLiteral("INCLUIR");
        INICIAR_TELA();
    });
}

void SubcadastroFilho::BTCADASTRO_Click() {
    rotina("BTCADASTRO_Click", [&] {
        LBLPROCESSO = QStringLiteral("ALTERAR");
        INICIAR_TELA();
    });
}

void SubcadastroFilho::BTCANCELAR_Click() {
    // The two profiles spell this key with different letter case, so the name is chosen here; a
    // single spelling would lose the error code of one screen.
    rotina(m_p.telefone ? "BtCancelar_Click" : "BTCANCELAR_Click", [&] {
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void SubcadastroFilho::BTSAIR_Click() {
    rotina("BtSair_Click", [&] { descarregar(); });
}

void SubcadastroFilho::BTAJUDA_Click() {
    // The phone screen's help button has no action. The channel screen's
    // shows the help screen with nothing written before it; the caller stays
    // in LBLOUTROFORM, whatever the help screen does to the context.
    if (m_p.telefone) return;
    rotina("BtAJUDA", [&] { abrirTela(QStringLiteral("SIS_FRMAJUDA")); });
}

// The two concrete screens add no behaviour here; each only hands its profile to the shared
// constructor.
SIS_SUBFRMCADASTRO_IDFONE::SIS_SUBFRMCADASTRO_IDFONE() : SubcadastroFilho(perfilFone()) {}
SIS_SUBFRMCADASTRO_IDCOM::SIS_SUBFRMCADASTRO_IDCOM() : SubcadastroFilho(perfilCom()) {}

}  // namespace korv
