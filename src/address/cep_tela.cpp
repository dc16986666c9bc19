// The postal-code screen: construction, identity, modes, buttons, the
// reference menu, the hand-back and the exit.
#include "address/cep_tela.h"

#include "address/cep_servicos.h"
#include "address/componentes_endereco.h"
#include "address/endereco_cep.h"
#include "address/receptor_cep.h"
#include "core/banco.h"
#include "core/catalogo.h"
#include "core/combos.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "ui/kit.h"
#include "ui/registro_telas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHash>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace korv {

namespace {

// Help lines that MOSTRAR_OBJETOS() writes into LBLAJUDA, by mode; the _ESCOLHA ones serve when
// modoEscolha() holds. A text added here belongs in the list of reservarAjuda() as well: a longer
// one that is not measured there would push the frames below it down.
const char *const AJUDA_INICIAR =
    "SELECIONE UMA DAS OPÇOES - CADASTRO/CONSULTA/MANUTENÇÃO-SIGA A TELA DE AJUDA";
const char *const AJUDA_INICIAR_ESCOLHA =
    "LOCALIZE O CEP DESEJADO ATRAVES DAS OPÇOES DE BUSCA E TECLE CARREGAR PARA TRANSFERIR A INFORMAÇÃO PARA O "
    "FORMULARIO DE ORIGEM";
const char *const AJUDA_INFORMAR =
    "DIGITE O ENDEREÇO DO CEP E TECLE ENTER PARA CARREGAR A  GRID COM OS DADOS DO CEP ,SELECIONE DEMAIS PARAMETROS "
    "DE CONSULTA SE DESEJAR UMA PESQUISA MAIS AVENÇADA,LOGO APOS SELECIONE O ITEM DA GRID E SIGA O AJUDA";
const char *const AJUDA_SEL_ESCOLHA =
    "TECLE CARREGAR PARA TRANSFERIR OS DADOS DA TELA PARA O FORMULARIO PRINCIPAL,TECLE CANCELAR PARA CANCELAR A "
    "OPERAÇÃO ,TECLE SAIR PARA SAIR DA TELA DE CEP,TECLE AJUDA PARA MAIORES INFORMAÇOES";
const char *const AJUDA_SEL =
    "TECLE CANCELAR PARA CANCELAR A OPERAÇÃO ,TECLE SAIR PARA SAIR DA TELA DE CEP,TECLE AJUDA PARA MAIORES "
    "INFORMAÇOES";
const char *const AJUDA_INCLUIR =
    "SELECIONE O TIPO DE CEP E O MODELO DE CEP E INFORME OS DADOS OBTIDOS ATRAVES DO SITE DO CORREIO";

// Paragraphs of FRAINFO, which MOSTRAR_OBJETOS() shows only in INICIAR outside the choice mode.
// They may grow freely: montar() measures each one and reserves its full height.
const char *const MSG_A =
    "O SISTEMA KORVANDE POSSUI UMA BASE DE DADOS DE CEP,ARMAZENADO EM UM BANCO DE DADOS  SEPARADO,NO ENTANTO POR "
    "ESTA INFORMAÇÃO SER  MUITO EXTENSA  E PARA NÃO OCUPAR MUITO ESPAÇO EM  BANCO DE DADOS O SISTEMA SOMENTE "
    "DISPONIBILIZA O CEP DO ESTADO DA EMPRESA ,QUANDO O USUARIO VAI CADASTRAR ALGUM CLIENTE OU FORNECEDOR OU ALGUM "
    "PROCESSSO QUE VAI UTILIZAR O CEP E O MESMO NÃO ESTIVER NO BANCO DE DADOS ATUAL O SISTEMA VERIFICA O CEP E AI "
    "ARMAZENA O CEP JUNTO AOS CEP DO ESTADO.NO CASO DE NÃO HAVER O CEP SELECIONADO O SISTEMA INFORMA E AI ELE "
    "LIBERA A PERMISSAO PARA O CADASTRO DO CEP ,ATRAVES DAS INFORMAÇOES DO CORREIOS . ";
const char *const MSG_1 =
    "O SISTEMA KORVANDE PERMITE ATUALIZAR O BANCO DE DADOS DE CEP VIA USUARIO - NO ENTANTO OS CEP CADASTRADOS NO "
    "SISTEMA - HOMOLOGADOS -SOMENTE PERMITE CONSULTA OU SEJA O USUARIO SO PODERA EXECER MANUTENÇÃO EM SEUS CEP "
    "CADASTRADOS -A ALTERAÇÃO DO CEP PODE PROVOCAR ERROS DE DADOS NO CADASTRO DE RAZAO SOCIAL -CLIENTE/FORNECEDOR "
    ",PODENDO A VIR GERAR ERROS FISCAIS ,PORTANTO ,UTILIZE AS INFORMAÇOES DA BASE DO CORREIO ";
const char *const MSG_2 =
    "AO CADASTRAR UM CEP -SE VOCE ATIVAR O CHECK HOMOLOGADO - VOCE SO PODERAR EXCLUIR O CEP , DESDE QUE ESTE NÃO "
    "ESTEJA SENDO UTILIZADO POR NENHUM OUTRO REGISTRO DO SISTEMA ,NESTE CASO O SISTEMA NÃO PERMITE VOCE ALTERAR AS "
    "INFORMAÇOES ,PORTANTO PARA MELHOR COMPREENSÃO ,CADASTRE O CEP ,CERTIFIQUE A SUA VALIDADE NO SITE DOS CORREIOS "
    ",APOS TER CERTEZA ,HOMOLOGUE O CEP CADASTRADO.";

// Average characters in a line of the information paragraphs.
constexpr int LARGURA_PARAGRAFO = 110;

// The texts above carry accents as UTF-8 bytes, so they must be decoded here; read as Latin-1,
// each accented letter would come out as two characters.
QString u8(const char *s) { return QString::fromUtf8(s); }

}  // namespace

// The order matters: Form_Load() starts the sequence that fills, shows and hides the widgets, so
// montar() has to have built them. The caller's name is read during Form_Load() too, which means
// CHAMADOR_CEP must be set before the screen is constructed, not after.
SIS_FRMCEP::SIS_FRMCEP(QWidget *parent) : TelaCiclo(parent) {
    guardaDoCiclo(Guarda::Ciclo);
    setObjectName(QStringLiteral("SIS_FRMCEP"));
    setWindowTitle(QStringLiteral("CADASTRO DE CEP - KORVANDE 18"));
    montar();
    Receptores<OrigemCepBairro>::registrar(QString::fromLatin1(CAD_CEP), this);
    Form_Load();
}

// Withdraws the same name and pointer the constructor registered, so that a look-up under CAD_CEP
// is not answered with a destroyed screen.
SIS_FRMCEP::~SIS_FRMCEP() { Receptores<OrigemCepBairro>::remover(QString::fromLatin1(CAD_CEP), this); }

// Builds everything once, from top to bottom, leaving the record and search parts to
// montarRegistro() and montarPesquisa(). What is visible is not settled here: MOSTRAR_OBJETOS()
// and MOSTRAR_BOTOES() decide it for each mode, so a new frame or button must be added to their
// hiding lists too.
void SIS_FRMCEP::montar() {
    auto *raiz = new QVBoxLayout(this);

    FRAOPCAO = new QGroupBox(QStringLiteral("INFORME A OPÇÃO"), this);
    FRAOPCAO->setObjectName(QStringLiteral("FRAOPCAO"));
    LBLAJUDA = kit::rotulo(FRAOPCAO, "LBLAJUDA", QStringLiteral("SELECIONE UMA DAS OPÇOES E TECLE ENTER"));
    LBLAJUDA->setWordWrap(true);
    {
        auto *l = new QVBoxLayout(FRAOPCAO);
        // CMBSEL is not created here: it already exists when montar() runs and only moves into
        // this frame.
        CMBSEL->setParent(FRAOPCAO);
        l->addWidget(CMBSEL);
        l->addWidget(LBLAJUDA);
    }
    raiz->addWidget(FRAOPCAO);

    FRAINFO = new QGroupBox(QStringLiteral("INFORMAÇOES SOBRE O CADASTRO DE CEP"), this);
    FRAINFO->setObjectName(QStringLiteral("FRAINFO"));
    {
        auto *l = new QGridLayout(FRAINFO);
        LBLMSGA = kit::rotulo(FRAINFO, "LBLMSGA", u8(MSG_A));
        LBLMSG1 = kit::rotulo(FRAINFO, "LBLMSG1", u8(MSG_1));
        LBLMSG2 = kit::rotulo(FRAINFO, "LBLMSG2", u8(MSG_2));
        // The paragraphs wrap at a width of their own and ask for the whole
        // height of their text there: the window's first size (and any
        // later one) then leaves room for every line, where a width taken
        // from the window would give a height the window ignores.
        for (QLabel *m : {LBLMSGA, LBLMSG1, LBLMSG2}) {
            m->setWordWrap(true);
            // Applies the style first, because the metrics on the next line must be those of the
            // font the label will be drawn with. At an average of 7 pixels a character, for
            // example, the width is 7 * 110 = 770, and heightForWidth(770) then becomes the
            // minimum height.
            m->ensurePolished();
            const int largura = m->fontMetrics().averageCharWidth() * LARGURA_PARAGRAFO;
            m->setFixedWidth(largura);
            m->setMinimumHeight(m->heightForWidth(largura));
        }
        LBLDATA_REVCEP = kit::rotulo(FRAINFO, "LBLDATA_REVCEP", QString());
        LBLREV_CEP = kit::rotulo(FRAINFO, "LBLREV_CEP", QString());
        l->addWidget(LBLMSGA, 0, 0, 1, 2);
        l->addWidget(LBLMSG1, 1, 0, 1, 2);
        l->addWidget(LBLMSG2, 2, 0, 1, 2);
        l->addWidget(new QLabel(QStringLiteral("DATA  DE ATUALIZAÇÃO:"), FRAINFO), 3, 0);
        l->addWidget(LBLDATA_REVCEP, 3, 1);
        l->addWidget(new QLabel(QStringLiteral("VERSÃO BANCO DADOS CEP:"), FRAINFO), 4, 0);
        l->addWidget(LBLREV_CEP, 4, 1);
    }
    raiz->addWidget(FRAINFO);

    montarRegistro(this);
    montarPesquisa(this);

    auto *botoes = new QHBoxLayout;
    BTCARREGAR = kit::botao(this, "BTCARREGAR", QStringLiteral("Carre&gar Cep"), {.autoDefault = std::nullopt});
    BTPESQUISAR = kit::botao(this, "BTPESQUISAR", QStringLiteral("&Pesquisar"), {.autoDefault = std::nullopt});
    BTALTERAR = kit::botao(this, "BTALTERAR", QStringLiteral("Altera&r"), {.autoDefault = std::nullopt});
    BtSalvar = kit::botao(this, "BtSalvar", QStringLiteral("&Salvar"), {.autoDefault = std::nullopt});
    BtExcluir = kit::botao(this, "BtExcluir", QStringLiteral("&Excluir"), {.autoDefault = std::nullopt});
    BTCANCELAR = kit::botao(this, "BTCANCELAR", QStringLiteral("&Cancelar"), {.autoDefault = std::nullopt});
    BTSAIR = kit::botao(this, "BTSAIR", QStringLiteral("&Sair"), {.autoDefault = std::nullopt});
    BTAJUDA = kit::botao(this, "BTAJUDA", QStringLiteral("&Ajuda"), {.autoDefault = std::nullopt});
    BTAJUDA->setProperty("semAjuda", true);  // this screen's help does nothing
    BtImp = kit::botao(this, "BtImp", QStringLiteral("Im&primir"), {.autoDefault = std::nullopt});
    for (QPushButton *b : {BTCARREGAR, BTPESQUISAR, BTALTERAR, BtSalvar, BtExcluir, BTCANCELAR, BTSAIR, BTAJUDA, BtImp}) {
        // In a dialog Qt lets an auto-default button answer Enter pressed in another field.
        // Switched off for the whole row, Enter stays with the field that has the focus, such as
        // the search text.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);

    connect(BTCARREGAR, &QPushButton::clicked, this, [this] { BTCARREGAR_Click(); });
    connect(BTPESQUISAR, &QPushButton::clicked, this, [this] { BTPESQUISAR_Click(); });
    connect(BTALTERAR, &QPushButton::clicked, this, [this] { BTALTERAR_Click(); });
    connect(BtSalvar, &QPushButton::clicked, this, [this] { BtSalvar_Click(); });
    connect(BtExcluir, &QPushButton::clicked, this, [this] { BtExcluir_Click(); });
    connect(BTCANCELAR, &QPushButton::clicked, this, [this] { BTCANCELAR_Click(); });
    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });
    connect(BTAJUDA, &QPushButton::clicked, this, [this] { BTAJUDA_Click(); });

    // The reference menu, opened by a right click on the screen.
    MNU_FRMCADCEP = new QMenu(QStringLiteral("CADASTRO DE CEP"), this);
    MNU_FRMCADCEP->setObjectName(QStringLiteral("MNU_FRMCADCEP"));
    // Adds an entry whose action runs through tratar() under the entry's own code and routine
    // name. The connection copies its captures, so this lambda may go out of scope, but `local`
    // and `rotina` are copied as bare pointers: pass string literals, or text that outlives the
    // menu.
    auto item = [this](QMenu *m, const char *nome, const QString &texto, const char *local, const char *rotina,
                       std::function<void()> f) {
        QAction *a = m->addAction(texto);
        a->setObjectName(QLatin1String(nome));
        connect(a, &QAction::triggered, this, [this, local, rotina, f] { tratar(local, rotina, f); });
    };
    item(MNU_FRMCADCEP, "MNU_CADCEP_BAIRRO", QStringLiteral("CADASTRO BAIRRO"), "S-0134-00042",
         "MNU_CADCEP_BAIRRO_Click", [] {
             // The neighbourhood register's own name: it works as a plain register.
             TELA_CHAMADORA = QStringLiteral("CADASTRO BAIRRO");
             abrirTela(QStringLiteral("SIS_SUBFRMCADASTRO_BAIRRO"));
         });
    item(MNU_FRMCADCEP, "MNU_CADCEP_CIDADE", QStringLiteral("CADASTRO CIDADE"), "S-0134-00043",
         "MNU_CADCEP_CIDADE_Click", [] { abrirTela(QStringLiteral("SIS_SUBFRMCADASTRO_CIDADE")); });
    item(MNU_FRMCADCEP, "MNU_CADCEPUF", QStringLiteral("CADASTRO ESTADO"), "S-0134-00045", "MNU_CADCEPUF_Click",
         [] { abrirTela(QStringLiteral("SIS_SUBFRMCADASTRO_ESTADO")); });
    item(MNU_FRMCADCEP, "MNU_CADCEPPAIS", QStringLiteral("CADASTRO PAIS"), "S-0134-00044", "MNU_CADCEPPAIS_Click",
         [] { abrirTela(QStringLiteral("SIS_SUBFRMCADASTRO_PAIS")); });
    QMenu *estrutura = MNU_FRMCADCEP->addMenu(QStringLiteral("STRUTURA DO CEP"));
    estrutura->setObjectName(QStringLiteral("MNU_CADCEP_STRUTURA"));
    item(estrutura, "MNU_CADCEP_COMPLEMENTO", QStringLiteral("CADASTRO COMPLEMENTO"), "S-0134-00040",
         "MNU_CADCEP_COMPLEMENTO_Click", [] {});
    item(estrutura, "MNU_CADCEP_LOGRA", QStringLiteral("CADASTRO LOGRADOURO"), "S-0134-00039",
         "MNU_CADCEP_LOGRA_Click", [] {});
    item(estrutura, "MNU_CADCEPFAIXACIDADE", QStringLiteral("CADASTRO FAIXA CEP CIDADE"), "S-0134-00041",
         "MNU_CADCEPFAIXACIDADE_Click", [] {});
}

// At the width it is given, the help line takes the height of the longest
// text a mode or a search writes into it: a shorter text then leaves the
// frames below it where they stand, under the pointer.
void SIS_FRMCEP::reservarAjuda() {
    static const char *const textos[] = {"SELECIONE UMA DAS OPÇOES E TECLE ENTER",
                                         AJUDA_INICIAR,
                                         AJUDA_INICIAR_ESCOLHA,
                                         AJUDA_INFORMAR,
                                         AJUDA_SEL_ESCOLHA,
                                         AJUDA_SEL,
                                         AJUDA_INCLUIR,
                                         AJUDA_GRADE_CEP};
    // A label of its own, never shown, does the measuring with the font and wrapping of LBLAJUDA,
    // so the text on screen is not disturbed. The width is the one LBLAJUDA has at this moment, so
    // the result holds only until that width changes. If the texts need between 17 and 51 pixels
    // there, 51 is reserved.
    QLabel medida;
    medida.setFont(LBLAJUDA->font());
    medida.setWordWrap(true);
    int altura = 0;
    for (const char *t : textos) {
        medida.setText(u8(t));
        altura = std::max(altura, medida.heightForWidth(LBLAJUDA->width()));
    }
    // Setting a minimum height asks for a new layout, so an unchanged value is skipped. The
    // minimum is replaced, not just raised: on a wider screen, where the texts wrap into fewer
    // lines, the reserve shrinks again.
    if (altura > 0 && altura != LBLAJUDA->minimumHeight()) LBLAJUDA->setMinimumHeight(altura);
}

// The right button released over the bare form opens the reference menu;
// over a frame or a label, which take their own clicks, nothing.
void SIS_FRMCEP::mouseReleaseEvent(QMouseEvent *e) {
    // childAt() wants the position within this widget and popup() the one on the whole desktop,
    // hence the two different positions. A null child means the bare form; other buttons, and
    // clicks over a child, go on to the base class.
    if (e->button() == Qt::RightButton && !childAt(e->position().toPoint())) {
        MNU_FRMCADCEP->popup(e->globalPosition().toPoint());
        return;
    }
    Tela::mouseReleaseEvent(e);
}

// ---- Load, start sequence, identity -------------------------------------------

void SIS_FRMCEP::Form_Load() {
    // Copies CHAMADOR_CEP into the screen's own LBLOUTROFORM, and from then on the title, the
    // hand-back and the exit read the copy. Another screen opened later can therefore change the
    // global without changing where this one returns to. The mode is set before INICIAR_TELA(),
    // whose steps choose by it.
    tratar("S-0134-00000", "Form_Load", [this] {
        LBLFORMULARIO = QString::fromLatin1(CAD_CEP);
        LBLOUTROFORM = CHAMADOR_CEP;
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

QString SIS_FRMCEP::localDe(const QString &rotina) const {
    // The routines that run under the screen's generic handlers: the start,
    // the operation's look-up, the address cascade and the events that run
    // the search.
    static const QHash<QString, QString> codigos{
        {QStringLiteral("INICIAR_TELA"), QStringLiteral("S-0134-00002")},
        // The record's state, city and neighbourhood boxes, whose lists the
        // address cascade reads before the screen's own step.
        {QStringLiteral("CMBESTADO_Click"), QStringLiteral("S-0134-00014")},
        {QStringLiteral("CMBCIDADE_Click"), QStringLiteral("S-0134-00013")},
        {QStringLiteral("CMBBAIRRO_Click"), QStringLiteral("S-0134-00012")},
        // And the search's: the state's under the code of its own step.
        {QStringLiteral("CMBESTADO_CST_Click"), QStringLiteral("S-0134-00001")},
        {QStringLiteral("CMBCIDADE_CST_Click"), QStringLiteral("S-0134-00002")},
        {QStringLiteral("CMBBAIRRO_CST_Click"), QStringLiteral("S-0134-00021")},
        {QStringLiteral("CMBSEL_Click"), QStringLiteral("S-0134-00009")},
        {QStringLiteral("TXTPESQUISA_Change"), QStringLiteral("S-0134-00034")},
        {QStringLiteral("TXTPESQUISA_KeyPress"), QStringLiteral("S-0134-00035")},
        {QStringLiteral("LBLMNOMEPRODUTO_Click"), QStringLiteral("S-0134-00046")},
        {QStringLiteral("OPTFIM_Click"), QStringLiteral("S-0134-00047")},
        {QStringLiteral("OPTQQPARTE_Click"), QStringLiteral("S-0134-00048")},
        {QStringLiteral("OPTCOMECA_Click"), QStringLiteral("S-0134-00049")},
        {QStringLiteral("LBLLIMPARPESQUISA_Click"), QStringLiteral("S-0134-00050")},
    };
    // A routine that is not in the table gives an empty string, not an error. The methods below
    // pass their code to tratar() themselves; CMBSEL_Click stands in both places, here and in
    // aoEscolherOperacao(), so its code has to be changed in both.
    return codigos.value(rotina);
}

// Settles the title and the operations offered. In the choice mode the list holds just the consult
// operation, already selected; otherwise it is filled for form 134 and left with nothing selected,
// so that the user has to pick. m_semCatalogo ends up true when no operation could be listed.
void SIS_FRMCEP::IDENTIFICAR_CEP() {
    tratar("S-0134-000001", "IDENTIFICAR_FORMULARIO", [this] {
        m_semCatalogo = false;
        if (modoEscolha()) {
            LBLCFS = QStringLiteral("134");
            const IdentidadeFormulario id = BUSCAR_IDENTIDADE_FORMULARIO(134);
            LBLSELECAO = id.nomeProcedimento;
            LBLPRC = QString::number(id.prc);
            setWindowTitle(QStringLiteral("CADASTRO CEP-") + LBLOUTROFORM);
            LBLPSE = QString::number(cep::PSE_CONSULTAR);
            // The name found for process 17 is turned back into a number just below, and only a
            // name that gives 17 again enters the list. On a mismatch CMBSEL stays empty, as
            // cleared here, and m_semCatalogo keeps MOSTRAR_OBJETOS() from selecting an operation
            // by itself.
            const QString sel = BUSCAR_SEL_PROCESSO(cep::PSE_CONSULTAR);
            CMBSEL->clear();
            // A catalogue without the consult process would send the start
            // sequence round without end: the screen stops in its start
            // state instead.
            if (BUSCAR_PSE(sel) != cep::PSE_CONSULTAR) {
                m_semCatalogo = true;
                MsgBox(QString::fromUtf8(MSG_NAO_LOCALIZADO));
                return;
            }
            CMBSEL->addItem(sel);
            CMBSEL->setCurrentIndex(0);
        } else {
            setWindowTitle(QStringLiteral("CADASTRO CEP"));
            CMBSEL->clear();
            IDENTIFICAR_FORMULARIO(134);
            CMBSEL->setCurrentIndex(-1);
            m_semCatalogo = CMBSEL->count() == 0;
        }
    });
}

// Empties the record and the search, both the visible boxes and the codes kept beside them. The
// two must go together: a code left behind with its box blank would belong to the record shown
// before.
void SIS_FRMCEP::LIMPAR_CAMPOS() {
    tratar("S-0134-00003", "LIMPAR_CAMPOS", [this] {
        // A code marked as located ("S") survives the clearing, so that the next mode can still
        // use it. Whoever wants it gone must empty CEP_LOCALIZADO first, as BTCANCELAR_Click()
        // does. CEP_INFORMADO is reset to the blank mask, not to an empty string, so a test for
        // "no code" must compare with that.
        if (CEP_LOCALIZADO != QLatin1String("S")) {
            CEP_INFORMADO = QStringLiteral("_____-___");
            MSKCEP->setMaskText(QString());
        }
        for (QComboBox *c : {CMBBAIRRO, CMBLOGRADOURO, CMBESTADO, CMBCIDADE}) {
            c->setCurrentIndex(-1);
            c->setEditText(QString());
        }
        FRAGRID->CMBORDENAR->setEditText(QString());
        for (QLineEdit *e : {TXTCOMPL, TXTENDERECO, TXTNRF, TXTNRI, TXTNUMERO, FRAGRID->TXTPESQUISA}) e->clear();
        LBLCBS.clear();
        LBLCLG.clear();
        LBLCMUN.clear();
        LBLCODBAIRRO.clear();
        LBLCPAIS.clear();
        LBLCUF.clear();
        LBLIDcep.clear();
        FRAGRID->LBLITG->clear();
        LBLPAIS->clear();
        LBLUF->clear();
        // The kind of the code shown before goes as well: kept, an include
        // with no kind chosen would store it, and for a large-user code write
        // that code's user to the new one.
        LBLIDtCEP.clear();
        CMBTIPOCEP->setCurrentIndex(-1);
        CMBTIPOCEP->setEditText(QString());
        // No kind, so none of the kinds' detail frames.
        for (QGroupBox *f : {FRACEPESPECIAL, FRANUMERO, FRALADO_IMPAR, FRALADO_PAR}) f->hide();
        sincronizarCascata();
        BTLIMPARPESQUISA_Click();
    });
}

// Loads only the lists the current mode needs: the kinds in INICIAR, the record's state, street
// type and complement in INCLUIR, the search's state and street type in INFORMAR. SEL and ALTERAR
// have no branch and work with the lists already there, apart from the neighbourhoods that
// BTALTERAR_Click() reads.
void SIS_FRMCEP::CARREGAR_COMBO() {
    tratar("S-0134-00004", "CARREGAR_COMBO", [this] {
        if (LBLPROCESSO == QLatin1String("INICIAR")) {
            CMBTIPOCEP->clear();
            // The korv:: is needed: inside this class the bare name finds the method itself, which
            // takes no arguments, and hides the free function.
            korv::CARREGAR_COMBO(CMBTIPOCEP, QStringLiteral("ZTR_CEP_IDTIPO"), QStringLiteral("TIPO_CEP"));
            korv::semEscolha(CMBTIPOCEP);
        } else if (LBLPROCESSO == QLatin1String("INCLUIR")) {
            CMBESTADO->clear();
            korv::CARREGAR_COMBO(CMBESTADO, QStringLiteral("ZTR_UF"), QStringLiteral("ESTADO"));
            korv::semEscolha(CMBESTADO);
            CMBLOGRADOURO->clear();
            korv::CARREGAR_COMBO(CMBLOGRADOURO, QStringLiteral("ZTR_LOGRADOURO"), QStringLiteral("LOGRADOURO"));
            // When the table has no RUA, findText() gives -1 and nothing is selected, but the text
            // set on the next line still shows it. The handler is then called by hand, so that the
            // preset goes through the same steps as a choice by the user. S/COMPLEMENTO below
            // follows the same pattern.
            CMBLOGRADOURO->setCurrentIndex(CMBLOGRADOURO->findText(QStringLiteral("RUA")));
            CMBLOGRADOURO->setEditText(QStringLiteral("RUA"));
            CMBLOGRADOURO_Click();
            CMBCOMPLEMENTO->clear();
            korv::CARREGAR_COMBO(CMBCOMPLEMENTO, QStringLiteral("ZTR_COMPLEMENTO"), QStringLiteral("NOME_CCE"));
            CMBCOMPLEMENTO->setCurrentIndex(CMBCOMPLEMENTO->findText(QStringLiteral("S/COMPLEMENTO")));
            CMBCOMPLEMENTO->setEditText(QStringLiteral("S/COMPLEMENTO"));
            CMBCOMPLEMENTO_Click();
        } else if (LBLPROCESSO == QLatin1String("INFORMAR")) {
            CMBESTADO_CST->clear();
            korv::CARREGAR_COMBO(CMBESTADO_CST, QStringLiteral("ZTR_UF"), QStringLiteral("ESTADO"));
            korv::semEscolha(CMBESTADO_CST);
            CMBLOGRADOURO_CST->clear();
            CARREGAR_COMBO_TODOS(CMBLOGRADOURO_CST, QStringLiteral("ZTR_LOGRADOURO"), QStringLiteral("LOGRADOURO"));
            FRAGRID->definirOrdens({QStringLiteral("CEP"), QStringLiteral("ENDERECO")}, QStringLiteral("ENDERECO"));
        }
    });
}

// Hides the buttons first and then shows the set of the mode, so a mode without a branch is left
// with the help button alone. ALTERAR is such a mode: BTALTERAR_Click() adjusts the buttons of SEL
// itself, and a call here while altering would take BtSalvar away. The texts "17" and "18" must
// stay equal to PSE_CONSULTAR and PSE_MANUTENCAO.
void SIS_FRMCEP::MOSTRAR_BOTOES() {
    tratar("S-0134-00005", "MOSTRAR_BOTOES", [this] {
        for (QPushButton *b : {BTALTERAR, BtExcluir, BtImp, BtSalvar, BTCANCELAR, BTSAIR, BTCARREGAR, BTPESQUISAR})
            b->hide();
        BTAJUDA->show();
        const QString &m = LBLPROCESSO;
        if (m == QLatin1String("INICIAR")) {
            BTSAIR->show();
        } else if (m == QLatin1String("INCLUIR")) {
            BtSalvar->show();
            BTCANCELAR->show();
            BTSAIR->show();
        } else if (m == QLatin1String("SEL") && LBLPSE == QLatin1String("17")) {
            BTCANCELAR->show();
            BTSAIR->show();
            if (modoEscolha()) BTCARREGAR->show();
        } else if (m == QLatin1String("SEL") && LBLPSE == QLatin1String("18")) {
            BTCANCELAR->show();
            BTSAIR->show();
            BtExcluir->show();
            BTALTERAR->show();
        } else if (m == QLatin1String("INFORMAR")) {
            BTSAIR->show();
            BTCANCELAR->show();
        }
    });
}

// Shows the frames of the mode in LBLPROCESSO, after hiding those of the others, so each branch
// names only what it needs. Enabled states are not reset by that hiding: a branch that depends on
// one must set it, since an earlier mode of the same opening may have left it otherwise.
void SIS_FRMCEP::MOSTRAR_OBJETOS() {
    tratar("S-0134-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        FRAOPCAO->show();
        // The casts give the braced list one element type; with pointers to different widget
        // classes the compiler could not deduce it.
        for (QWidget *w : {static_cast<QWidget *>(FRAINFO), static_cast<QWidget *>(FRAGRID),
                           static_cast<QWidget *>(FRACONSULTAR), static_cast<QWidget *>(FRACEPESPECIAL),
                           static_cast<QWidget *>(FRADADOS), static_cast<QWidget *>(LBLMIDCEP),
                           static_cast<QWidget *>(LBLIDCEP_VALOR)})
            w->hide();
        const QString &m = LBLPROCESSO;
        if (m == QLatin1String("INICIAR")) {
            if (!modoEscolha()) {
                FRAINFO->show();
                LBLAJUDA->setText(u8(AJUDA_INICIAR));
                CMBSEL->show();
                CMBSEL->setEnabled(true);
            } else {
                LBLAJUDA->setText(u8(AJUDA_INICIAR_ESCOLHA));
                CMBSEL->show();
                CMBSEL->setEnabled(false);
                // Selects the only operation at once: with process 17, aoEscolherOperacao() moves
                // the screen to INFORMAR and runs INICIAR_TELA() again, nested in this call. On
                // return the search is already on display and `m`, a reference to LBLPROCESSO, has
                // changed too. Keep this the last step of the branch, and add nothing after the
                // chain that assumes INICIAR.
                if (!m_semCatalogo) CMBSEL_Click();
            }
        } else if (m == QLatin1String("INFORMAR")) {
            CMBSEL->setEnabled(false);
            LBLAJUDA->show();
            LBLAJUDA->setText(u8(AJUDA_INFORMAR));
            AJUSTAR_GRIDCEP();
            FRACONSULTAR->show();
            FRAGRID->show();
            FRACIDADEBAIRRO->show();
            CMBCIDADE_CST->show();
            // City and neighbourhood are visible but closed at the start of a search:
            // CARREGAR_COMBO() reads just the states and street types for this mode, so there is
            // nothing to pick in them until a state is chosen.
            CMBCIDADE_CST->setEnabled(false);
            CMBBAIRRO_CST->show();
            CMBBAIRRO_CST->setEnabled(false);
            CMBLOGRADOURO_CST->show();
            CMBLOGRADOURO_CST->setEnabled(true);
            CMBESTADO_CST->show();
            CMBESTADO_CST->setEnabled(true);
            FRAGRID->TXTPESQUISA->clear();
            primeiroNaOrdem(FRAGRID->TXTPESQUISA);
            FRAGRID->TXTPESQUISA->setFocus();
        } else if (m == QLatin1String("SEL")) {
            CMBSEL->setEnabled(false);
            FRADADOS->show();
            // Disabling the frame closes every field in it, which makes the located record
            // read-only. BTALTERAR_Click() opens this same frame again in place, keeping the
            // values shown.
            FRADADOS->setEnabled(false);
            LBLMIDCEP->show();
            // The whole address of the code, also where an include earlier
            // in this opening hid the boxes below the state.
            for (QWidget *w : {static_cast<QWidget *>(CMBCIDADE), static_cast<QWidget *>(LBLMCIDADE),
                               static_cast<QWidget *>(BTBAIRRO), static_cast<QWidget *>(CMBBAIRRO),
                               static_cast<QWidget *>(LBLREGIAOCID), static_cast<QWidget *>(LBLMREGIAO)})
                w->show();
            LBLIDCEP_VALOR->setText(LBLIDcep);
            LBLIDCEP_VALOR->show();
            CMBTIPOCEP_Click();
            LBLAJUDA->setText(u8(modoEscolha() ? AJUDA_SEL_ESCOLHA : AJUDA_SEL));
        } else if (m == QLatin1String("INCLUIR")) {
            CMBSEL->setEnabled(false);
            FRADADOS->show();
            FRADADOS->setEnabled(true);
            FRADADOS->setTitle(QStringLiteral("INCLUIR NOVO CEP"));
            LBLAJUDA->setText(u8(AJUDA_INCLUIR));
            FRATIPO->show();
            LBLUF->clear();
            // In an include these wait for the state, so they start hidden. The SEL branch shows
            // the same six again; a widget added to one list belongs in the other.
            for (QWidget *w : {static_cast<QWidget *>(CMBCIDADE), static_cast<QWidget *>(LBLMCIDADE),
                               static_cast<QWidget *>(BTBAIRRO), static_cast<QWidget *>(CMBBAIRRO),
                               static_cast<QWidget *>(LBLREGIAOCID), static_cast<QWidget *>(LBLMREGIAO)})
                w->hide();
            // The country's name and its code are preset as a pair, LIMPAR_CAMPOS() having emptied
            // both; changing one alone would store a code that does not match the label.
            LBLPAIS->setText(QStringLiteral("BRASIL"));
            LBLCPAIS = QStringLiteral("1058");
            // An alteration earlier in this opening closed the code box.
            MSKCEP->setEnabled(true);
            primeiroNaOrdem(MSKCEP);
            MSKCEP->setFocus();
        }
    });
}

// Turns the chosen process into a mode: 16 gives INCLUIR, while 17 and 18 both give INFORMAR,
// since consulting and maintaining start with the same search. They part later, in SEL, where
// LBLPSE picks the buttons. Another number leaves the mode as it was, and the start sequence runs
// for it all the same.
void SIS_FRMCEP::aoEscolherOperacao(qint32 pse) {
    tratar("S-0134-00009", "CMBSEL_Click", [this, pse] {
        if (pse == cep::PSE_INCLUIR)
            LBLPROCESSO = QStringLiteral("INCLUIR");
        else if (pse == cep::PSE_CONSULTAR || pse == cep::PSE_MANUTENCAO)
            LBLPROCESSO = QStringLiteral("INFORMAR");
        INICIAR_TELA();
    });
}

// The located mark is dropped before the restart, otherwise LIMPAR_CAMPOS() would keep the code of
// the cancelled operation. In the choice mode INICIAR selects the consult operation by itself, so
// cancelling there leads back to an empty search, not to a list of operations.
void SIS_FRMCEP::BTCANCELAR_Click() {
    tratar("S-0134-00101", "BTCANCELAR_Click", [this] {
        CEP_LOCALIZADO.clear();
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

// Opens the record on display for editing, changing the widgets directly instead of restarting the
// sequence: ALTERAR has no branch in CARREGAR_COMBO(), MOSTRAR_BOTOES() or MOSTRAR_OBJETOS(). It
// relies on the state SEL left, with the record loaded and BTCANCELAR and BTSAIR already visible.
void SIS_FRMCEP::BTALTERAR_Click() {
    tratar("S-0134-00104", "BtAlterar_Click", [this] {
        LBLPROCESSO = QStringLiteral("ALTERAR");
        FRADADOS->setEnabled(true);
        FRACEPESPECIAL->setEnabled(true);
        BTALTERAR->hide();
        BtExcluir->hide();
        BtSalvar->show();
        BTCANCELAR->show();
        // The code itself is never changed; its kind, address and details are.
        MSKCEP->setEnabled(false);
        // The neighbourhoods of the code's city, keeping the one shown.
        if (!LBLCMUN.isEmpty()) {
            // The text is saved because clear() drops it. After the reload, a neighbourhood that
            // is not in the city's list gives index -1, and its name is still shown through
            // setEditText(). Without a city code there is nothing to filter by, so the box is left
            // untouched.
            const QString t = CMBBAIRRO->currentText();
            CMBBAIRRO->clear();
            CARREGAR_COMBO_FILTRO(CMBBAIRRO, QStringLiteral("ZTR_BAIRRO"), QStringLiteral("BAIRRO"), QStringLiteral("cMun"),
                                  LBLCMUN);
            CMBBAIRRO->setCurrentIndex(CMBBAIRRO->findText(t));
            CMBBAIRRO->setEditText(t);
        }
    });
}

// The hand-back comes before the exit, because it reads the key, the code and the caller's name
// from this screen, which BTSAIR_Click() unloads. The exit runs whether or not a receiver was
// found, so the screen closes in both cases.
void SIS_FRMCEP::BTCARREGAR_Click() {
    tratar("S-0134-00008", "BTCARREGAR_Click", [this] {
        CARREGAR_DADOS();
        BTSAIR_Click();
        CEP_LOCALIZADO.clear();
    });
}

// ---- Hand-back and exit ------------------------------------------------------------

void SIS_FRMCEP::CARREGAR_DADOS() {
    // Resolves the caller's name to a request, and the request to a receiver, only at the moment
    // of delivery; no pointer to the other screen is held while this one is open. If the name has
    // no request, or the receiver is not registered, the method ends without delivering and
    // without a message.
    tratar("S-0134-00032", "CARREGAR_DADOS", [this] {
        const auto pedido = pedidoCep(LBLOUTROFORM);
        if (!pedido) return;
        ReceptorCep *r = Receptores<ReceptorCep>::buscar(pedido->receptor);
        if (!r) return;
        entregarCep(*r, *pedido, LBLIDcep, MSKCEP->Text());
    });
}

// The globals the caller's side reads are written before descarregar(), while this screen's
// LBLOUTROFORM is certain to exist. BTCARREGAR_Click() leaves through here as well, so RETORNO_CEP
// is "O" after a hand-back and after a plain exit alike and cannot tell the two apart.
void SIS_FRMCEP::BTSAIR_Click() {
    tratar("S-0134-00102", "BTSAIR_Click", [this] {
        CEP_LOCALIZADO.clear();
        RETORNO_CEP = QStringLiteral("O");
        TELA_ATUAL = LBLOUTROFORM;
        descarregar();
    });
}


}  // namespace korv
