#pragma once
// The module settings screens (stock, purchasing, sales, finance, billing,
// technical service, receiving and dispatch and its copies): one frame whose
// members are profiles. A profile lays out the screen's pages and controls,
// binds each control to a column of the module's settings row, and names its
// lists, its checks, the frames that follow a switch, its place in the
// installation chain and its identity in the process catalogue.
#include "core/alteracao.h"
#include "settings/pagina_configuracao.h"

#include <QHash>
#include <exception>

class QLabel;
class QLayout;

namespace korv {

namespace modulos {

// ---- Layout ----------------------------------------------------------------------

enum class Elem {
    Aba,      // page of the tab strip `pai` (nullptr: TABGERAL); `nome` is its settings frame
    Abas,     // a tab strip inside `pai`
    Quadro,   // a captioned frame
    Texto,    // a text box, with the caption `legenda` beside it
    Caixa,    // a check box
    Opcao,    // an option button (those of one frame exclude each other)
    Combo,    // a combo box that also takes typed text, with its caption beside it
    Rotulo,   // a caption
    Oculto,   // a label that holds a code and is never shown
    Coluna,   // a column of the frame `pai`: the columns of one frame stand side by side
    Unidades, // a drive list
    Pastas,   // a folder list: the folders under its path, opened to move into them
};

struct Elemento {
    Elem tipo;
    const char *nome;
    const char *pai;
    const char *legenda = "";
    bool marcado = false;  // designed state of a check box or option button
    const char *titulo = nullptr;  // Aba: the caption of its settings frame (nullptr: none)
    const char *dica = nullptr;    // the control's tool tip (nullptr: none)
    bool oculto = false;           // hidden as the screen opens, until a rule of the screen shows it
    bool acima = false;            // Texto, Combo: the caption stands over the field, not beside it
    bool aoLado = false;           // Rotulo: the code label beside the field before it
    bool unidade = false;          // Rotulo: a plain caption after the field before it, on its line ("%")
    bool aoLadoDaOpcao = false;    // Texto: on the line of the option or check box before it, after it
    int lbl = 0;                   // Texto, Combo: its caption's element of the label array LBL (0: none)
};

// ---- Binding of the settings row ---------------------------------------------------

enum class Liga {
    Texto,        // the text as typed; empty is null
    Inteiro,      // a whole number; empty is null
    Decimal,      // an amount in the Brazilian format; empty is null
    Caixa,        // a check box: `valores` "ticked|clear"
    Opcoes,       // option buttons: `controle` "OPT1=V1|OPT2=V2"; `senao` when none is chosen
    Combo,        // the combo's text; empty is null
    ComboValor,   // the combo's item to a code: `valores` "ITEM=V|..."; `senao` for another text
                  // (with `rotulo`, a pick puts the item's code into that label,
                  // which the save stores; typing puts none)
    ComboNumero,  // the whole number at the start of the combo's text ("10 DIAS" is 10)
    Codigo,       // a combo of names with the code in the hidden label `rotulo`, from `tabela`
    Fixo,         // always the value `controle`
    Pasta,        // a folder path (a path label, or a box as typed); empty is null
};

struct Ligacao {
    const char *coluna;  // nullptr: a control that only shows a code and stores nothing
    Liga tipo;
    const char *controle;
    const char *valores = nullptr;  // Opcoes: the option chosen when the stored value is `fechado`
    const char *senao = nullptr;    // Decimal: the number stored for an empty box
    // Switches (check boxes or option buttons, "A|B") that must all be chosen
    // for the value to count; otherwise `fechado` is stored (nullptr: null).
    const char *portao = nullptr;
    const char *fechado = nullptr;
    // Codigo: the label of the code and the table of names.
    const char *rotulo = nullptr;
    const char *tabela = nullptr;
    const char *colCodigo = nullptr;
    const char *colNome = nullptr;
    // A stored value that no option or item holds: Opcoes, the option then
    // chosen; ComboValor, the item then shown (nullptr: the control is left
    // as it is, or the combo emptied).
    const char *outro = nullptr;
    // The handler of choosing an item of a Codigo combo (or a ComboValor with
    // `rotulo`): the name it records and its routine number (-1: the
    // profile's loader number). A Codigo with `itens` ("ITEM=CODE|...") maps
    // those fixed items and leaves the code of any other text unchanged,
    // instead of looking the name up in `tabela`.
    const char *clique = nullptr;
    int nClique = -1;
    const char *itens = nullptr;
    bool mantemCodigo = false;  // Codigo: a name not in the table keeps the code (otherwise 0)
    // Opcoes: a stored value that shows every option clear (nullptr: none).
    const char *nenhuma = nullptr;
    // Opcoes: a stored value that no listed option holds clears the listed
    // options and leaves the others of their group as they are (instead of
    // choosing `outro`); the save stores `senao` while none listed is chosen.
    bool soDesmarca = false;
    // What a row already stored takes where the screen gives null (a new
    // row keeps the null; nullptr: null everywhere).
    const char *nuloNaLinha = nullptr;
    // A stored null is shown as a value the control does not hold (a check
    // box cleared, `outro` chosen); otherwise a null leaves the control as it is.
    bool nuloComoOutro = false;
    // Texto, Inteiro and Decimal: a stored null leaves the box as it is
    // (otherwise it empties it); a save then writes what the box holds.
    bool nuloMantem = false;
    // Written only by the first insert of the row: a stored row keeps its
    // value (the row's state belongs to another screen).
    bool soNaInclusao = false;
    // ComboValor: an empty text stores `senao` too (otherwise null).
    bool vazioComoOutro = false;
    // Codigo with `itens`: the display names the stored code by those items,
    // and a code no item holds leaves the list's text as it is.
    bool nomePelosItens = false;
    // Codigo: where the display finds the stored code's name, "TABLE|CODE|NAME"
    // on the row's own database (nullptr: `tabela` by `colCodigo`).
    const char *nomeDe = nullptr;
    // The check box under which the display shows the value (shown before
    // it, from its own column): while it is clear the control is emptied.
    const char *mostraSe = nullptr;
    // While that check box is clear the display leaves the control as it is
    // (otherwise it empties it).
    bool desligadoMantem = false;
    // Decimal: shown as stored, with no fixed format ("12,5"; otherwise
    // "##,###,##0.00", with the further decimals of an amount that has them).
    bool comoGuardado = false;
    // Texto, Pasta and Combo: the most characters its column holds, and the box
    // (a list's typed text too) takes no more; Decimal: the whole digits its column holds, and a larger amount
    // is refused (0: no limit of its own).
    int maximo = 0;
    // Decimal: the decimals its column keeps; the server rounds an amount to
    // them before it counts the whole digits.
    int casas = 4;
    // Codigo: the database whose table gives a picked name's code (nullptr:
    // the settings row's).
    const char *bancoBusca = nullptr;
};

// A combo's items: fixed ("A|B|C") or the live rows of a table column; the
// text it shows once filled (for a text box, only that text).
struct Lista {
    const char *combo;
    const char *itens;
    const char *texto = nullptr;
    const char *tabela = nullptr;
    const char *coluna = nullptr;
    const char *banco = "KORVANDE";
    // Only the rows whose column `filtro` holds the code in the label
    // `chave`; refilled when that code is picked or shown.
    const char *filtro = nullptr;
    const char *chave = nullptr;
    bool escolher = false;  // the text set counts as picked: its code is looked up
    bool todas = false;     // every row's value, whatever its state (otherwise the live rows only)
    // `texto` is the combo's text when the screen is built; a refill keeps
    // the text it holds, so a change of mode leaves the field as it was.
    bool mantemTexto = false;
    // The option or check box whose click fills the list (cleared first),
    // under its own click routine number; the display's lists leave it as
    // it is (nullptr: filled with the display's lists).
    const char *aoEscolher = nullptr;
    int nRotina = -1;
};

// A field that must not be empty, in the order checked; only while the
// control `seControle` reads `seTexto` ("!3": anything but 3; a check box or
// option reads "1" when chosen), when given.
struct Verificacao {
    const char *controle;
    const char *mensagem;
    const char *seControle = nullptr;
    const char *seTexto = nullptr;
    bool foco = true;
    // The refused field is enabled and put first in the tab order instead,
    // the focus left where it is.
    bool primeiro = false;
};

// Frames and controls shown while a switch is on (a check box or option
// button chosen) or while a combo or label reads `valor`; an empty combo or
// label leaves them as they are. A `valor` "!3" is on for anything but 3.
struct Visibilidade {
    const char *controle;
    const char *valor;
    const char *alvos;  // "A|B"
    // The control that takes the focus when the user switches it on.
    const char *foco = nullptr;
    // An empty text is compared as any other (otherwise it leaves the
    // targets as they are).
    bool vazioConta = false;
    // Only an item picked in the combo acts: it shows the targets, and
    // nothing hides them again.
    bool naEscolha = false;
    // The routine number of the switch's own click handler, recorded on a
    // failure (-1: none of its own).
    int nRotina = -1;
    // The other option of a pair, whose click handler does the same under
    // a number of its own (nullptr: none).
    const char *par = nullptr;
    int nRotinaPar = -1;
};

// One check box per row of a reference table, switched on and off by a column.
struct CaixasLinhas {
    const char *banco, *tabela, *colChave, *colEstado, *ligado, *desligado, *prefixo, *pai;
    int n;
    const char *const *legendas;
    const bool *marcadas;
};

// A box's own key rule; a box not listed has none (every key reaches it, and
// Enter, as everywhere on these screens, does nothing).
enum class Teclas {
    SemPonto,         // the point is discarded
    DigitosEVirgula,  // only digits, the comma, Backspace and Enter pass
    Digitos,          // only digits, Backspace and Enter pass
};
struct RegraTeclas {
    const char *controle;
    Teclas teclas;
    int nRotina = -1;  // the routine number of the box's key handler (-1: none of its own)
};

// A folder picker: choosing a drive in `unidades` moves the folder list
// `pastas` to it, and every change of the folder list's path shows the
// folder's full path in the label `rotulo`, which a Pasta binding stores.
// The routine numbers of the two change handlers.
struct SeletorPasta {
    const char *unidades, *pastas, *rotulo;
    int nUnidades, nPastas;
};

// Routine numbers of the error-location codes, in this order.
enum Rotina {
    R_LOAD, R_IDENTIFICAR, R_INICIAR, R_LIMPAR, R_COMBO, R_DADOS, R_OBJETOS, R_BOTOES, R_CONSISTE, R_GRAVAR,
    R_APLICAR, R_ALTERAR, R_AVANCAR, R_SAIR, R_CMBSEL, R_CANCEL, R_LINHAS, R_CARREGAR, N_ROTINAS
};

struct PerfilModulo {
    PerfilPagina pagina;
    int cfs;
    const char *formulario;  // display name
    const char *prefixoErro;  // "S101"; the technical-service screen "S-0105-"
    int digitos;              // digits of the routine number
    int rotinas[N_ROTINAS];
    const char *gravar;       // name of the save routine
    const char *tabela, *chave, *banco;  // settings row: table, key column, connection key
    const Elemento *elementos;
    int nElementos;
    const Ligacao *ligacoes;
    int nLigacoes;
    const Lista *listas;
    int nListas;
    const Verificacao *verificacoes;
    int nVerificacoes;
    const Visibilidade *visibilidades;
    int nVisibilidades;
    const CaixasLinhas *linhas;  // nullptr: none
    int passoSeguinte;        // chain step that AVANÇAR goes on from (8: the end)
    bool avancarGrava;        // AVANÇAR checks and saves before going on
    bool abandonoDesfaz;      // ABORTAR takes back the rows the installation run wrote
    const char *telaPronta;   // TELA_PRONTA on opening (nullptr: untouched)
    bool telaAtual;           // the display name goes into TELA_ATUAL on opening
    void (*aposAplicar)();    // loader run after APLICAR saved (nullptr: none)
    const char *nomeAposAplicar;
    const RegraTeclas *teclas = nullptr;  // the boxes with a key rule of their own
    int nTeclas = 0;
    // The tab frames the consult mode leaves enabled: "A|B", or "*" for
    // every one (nullptr: none).
    const char *quadroSempreLivre = nullptr;
    // The tab frames the consult mode hides and disables, leaving their page
    // empty ("A|B"; nullptr: none).
    const char *ocultosNaConsulta = nullptr;
    // The tab strips inside the pages keep the page the user turned to
    // through a change of mode (otherwise their first page comes to the front).
    bool abasMantemPagina = false;
    bool noCanto = false;            // the load places the window at the top left corner
    bool origemDaChamadora = false;  // the load copies TELA_CHAMADORA into TELA_ORIGEM
    bool formularioVazio = false;    // the load leaves LBLFORMULARIO empty (the name goes to TELA_ATUAL only)
    bool vazioMantem = false;        // a save leaves the stored column of an empty field as it is
    const char *naoMostra = nullptr;  // columns the display leaves off their controls ("A|B"); still written
    // Names the alter and cancel handlers record, and a checks' location code
    // outside the routine-number pattern (nullptr: the pattern's).
    const char *rotinaAlterar = "BtAlterar_Click";
    const char *rotinaCancelar = "BTCancel_Click";
    const char *codigoConsiste = nullptr;
    // Lists of the layout whose choice runs nothing on this member ("A|B"):
    // their code label keeps what the display wrote (nullptr: none).
    const char *semRotina = nullptr;
    // The display reads the row only while its SIT_REG is 'E': a closed row
    // is shown as no row.
    bool soLinhaViva = false;
    // The row's own key, where several rows share the installation's code
    // (nullptr: the installation's key `chave` names one row): the save
    // changes only the row the display reads, by this key.
    const char *chaveLinha = nullptr;
    // The display leaves the registration label as the layout has it.
    bool registroVazio = false;
    // The display's own read of the installation's row (nullptr: the bound
    // columns by the installation's key): a statement of the installation's
    // code `?`, run on the connection `bancoLeitura`, that gives the row's
    // key `chaveLinha`; a Codigo's name column it gives is shown from it.
    // The bound columns are then read by that key.
    const char *leitura = nullptr;
    const char *bancoLeitura = nullptr;
    // In the installation chain AVANÇAR leaves the screen open beneath the
    // pages that follow, and it is in front again when they close (otherwise
    // it unloads itself before the next page shows).
    bool ficaSobAsPaginas = false;
    // A banner frame above the operation frame, holding one label, that the
    // modes keep hidden: "FRAME|LABEL" (nullptr: none).
    const char *faixa = nullptr;
    // The fields LIMPAR_CAMPOS empties as the screen returns to the opening
    // panel: text boxes, the texts of lists (their items stay) and code
    // labels ("A|B"; nullptr: none, every field keeps what the last view left).
    const char *limpar = nullptr;
    // The folder pickers whose lists are bound (nullptr: none).
    const SeletorPasta *seletores = nullptr;
    int nSeletores = 0;
    // APLICAR and AVANÇAR refuse a list whose picked item's code the save
    // stores while the list shows another text than the one that gave the
    // code (a name typed over the pick, or typed without one): what the
    // screen shows would not be what is stored.
    bool textoConfereCodigo = false;
    // The tab frames that the alteration leaves enabled or disabled as the
    // view left them: frames that hold no input ("A|B"; nullptr: none, the
    // alteration enables every frame).
    const char *quadrosComoNaConsulta = nullptr;
};

}  // namespace modulos

class ModuloConfiguracao : public PaginaConfiguracao {
    Q_OBJECT
public:
    // Every named control and frame of the profile's layout.
    QHash<QString, QWidget *> controles;
    template <class T>
    T *c(const char *nome) const {
        return qobject_cast<T *>(controles.value(QString::fromLatin1(nome)));
    }
    QLabel *LBLREGISTRO = nullptr;

    void BTALTERAR_Click();
    void BTAPLICAR_Click();
    void BTCancel_Click();
    void BTAVANCAR_Click() override;
    void BtAbortar_Click() override;

    QString localDaRotina(const QString &rotina) const override;

protected:
    explicit ModuloConfiguracao(const modulos::PerfilModulo &perfil);
    void aoEscolherOperacao(qint32 pse) override;
    int numeroFormulario() const override { return m_modulo.cfs; }
    QString localDe(const QString &rotina) const override;

private:
    void montar();
    // The layout's parts: the profile's elements (pages, frames, fields and
    // switches) into `layouts` by name, the per-row switches, and the
    // behaviour bound to the controls.
    void montarElementos(QHash<QString, QLayout *> &layouts);
    void montarCaixasLinhas(const QHash<QString, QLayout *> &layouts);
    void ligarControles();
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void CONSISTE();
    void GRAVAR();
    void valoresDaTela(QStringList &colunas, QVariantList &valores);
    void nulosDaLinha(const QStringList &colunas, QVariantList &valores) const;
    void mostrarLinhas();
    // Rises out of the save's transaction when the reference rows failed.
    struct FalhaDasLinhas {};
    void gravarLinhas(std::exception_ptr &falha);
    void aplicarVisibilidade();
    // A rule's targets shown or hidden.
    void mostrarAlvos(const modulos::Visibilidade &v, bool ligado);
    void escolherCodigo(const modulos::Ligacao &l);
    // The list's text now gives its code label's code (picked or shown).
    void anotarCodigo(const char *combo);
    // A list whose code is stored shows the text that gave its code.
    bool listaConfereCodigo(const modulos::Ligacao &l) const;
    void encherLista(const modulos::Lista &l);
    void encherFiltradas(const QString &rotulo);
    QString local(modulos::Rotina r) const;
    bool protegido(modulos::Rotina r, const char *nome, const std::function<void()> &f);
    bool protegidoClique(const modulos::Ligacao &l, const std::function<void()> &f);
    bool ligadoAColuna(const QString &controle) const;
    void ligarSeletores();
    // The text of a folder binding's control (a path label, or a box).
    QString textoPasta(const char *controle) const;
    void mostrarPasta(const char *controle, const QString &t);

    const modulos::PerfilModulo &m_modulo;
    QList<QWidget *> m_quadros;
    QWidget *m_faixa = nullptr;
    // The settings row and the reference rows' switches as shown: a save
    // writes only what differs from them.
    LinhaCarregada m_lida;
    QHash<int, QHash<QString, QVariant>> m_linhasLidas;
    QHash<int, QVariant> m_linhasMostradas;
    // Per list whose code a label holds: the text that gave that code.
    QHash<QString, QString> m_textoDoCodigo;
};

}  // namespace korv
