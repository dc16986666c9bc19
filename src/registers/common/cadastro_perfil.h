#pragma once
// What one member of the legal-entity register family is: the profile
// that the shared register screen, its blocks and its search read. A new
// register declares one of these and adds only its own blocks.
#include "platform/flexgrid.h"
#include "registers/common/limpeza.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

namespace korv {

class BlocoCadastro;
class BlocoRegistro;
class TelaEntidade;
struct RegistroEntidade;

// How a failed check's message is shown: the warning box with its title,
// the plain box, or none (the validator has shown its own).
enum class EstiloAviso { Aviso, Simples, Nenhum };

// One check of a member's own, as data: the condition on the record that
// fails it, its message and box, the page and address sub-page brought
// forward, the field that takes the focus (object name; `endereco` -1 the
// screen, 0 the main address, 1.. the extras) and the operations it runs
// under (empty: every operation the profile validates).
struct VerificacaoPerfil {
    std::function<bool(const RegistroEntidade &)> falhou;
    QString mensagem;
    EstiloAviso estilo = EstiloAviso::Aviso;
    int aba = 0, subAba = -1;
    QString campo;
    int endereco = -1;
    QVector<qint32> operacoes;
    // Runs before the shared chain (a member whose first question is its own).
    bool antesDaCadeia = false;
    // Runs right after the name's checks, before the documents' and the
    // address's (false: after the shared chain).
    bool antesDoEndereco = false;
    // A failure puts the field first in the tab order and leaves the focus
    // where it is (false: the focus goes to the field).
    bool soNaOrdem = false;
};

// Which documents a record carries.
// Empresa: a company only, with no class combo, CPF nor RG.
enum class ModeloDocumento { PorClasse, Empresa, Pessoa, Estrangeiro, Nenhum };
// Which addresses a record has.
enum class ModeloEndereco { Principal, PrincipalEntregaFatura, PrincipalEntregaRetirada, TextoLivreComPais };
// How the state registration is entered: the exempt option beside the box,
// an option pair, or driven by the IE indicator alone.
// IsentoFixo: the class is fixed to a company, exempt ("ISENTO") with the
// indicator 2, none of them editable.
// PorIndicador: the class is fixed to a company and the NF-e indicator
// chosen decides the box: 1 and 9 a registration typed, 2 "ISENTO" locked.
// ParDeOpcoes: the option pair "I.ESTADUAL" / "ISENTO" governs the box.
enum class PoliticaInscricao { OpcaoIsento, ParDeOpcoes, PorIndicador, IsentoFixo };
// How a record's class is chosen: in the class combo or through the kind
// (the default), or by its species: the species codes listed in
// `especiesEmpresa` make a company, any other code (0 included) a person,
// and the class combo is locked.
enum class PoliticaClasse { Escolhida, PorEspecie };
// The keys a text box refuses where a member's rule differs from the
// shared one: the shared rule, none (every key passes), or the comma only.
enum class FiltroTexto { Padrao, Livre, SemVirgula, SemVirgulaEPonto, SemPonto, SoDigitos, Nenhuma /* every key, Enter too, refused */ };
// One box's key rule where the member's own differs from the shared one:
// the keys it refuses, and where Enter sends the focus (nullopt: as under
// the shared rule; empty: Enter has no action and the focus stays; else the
// object name of the box, whose page is brought forward).
struct RegraCaixa {
    FiltroTexto teclas = FiltroTexto::Padrao;
    std::optional<QString> enter;
    // Enter brings this page of TABGERAL forward and leaves the focus where
    // it is (-1: no page; the rule of `enter` holds).
    int paginaEnter = -1;
};
// A box with no key rule of its own: every key reaches it (its mask, if
// any, still takes only what it allows) and Enter does nothing.
inline RegraCaixa semRegraPropria() { return {FiltroTexto::Livre, QString()}; }
// How an error-location code is written: "S-0092-00085" or "S497085".
enum class FormatoLocal { Hifenizado, Compacto };

struct OperacoesCadastro {
    // Process numbers that switch the mode.
    qint32 incluir = 19;
    qint32 importar = 0;  // 0: no import from a file
    qint32 consultar = 32;
    qint32 reparar = 45;
    qint32 informar = 0;  // 0: no "INFORMAR" mode
    // Every operation but the include lists the records ("INFORMAR").
    bool informarDemais = false;
    // The search criteria apply under every chosen operation but the include
    // (else only under the consult and maintenance operations).
    bool criteriosForaDaInclusao = false;
    // 0: no dismissal. Otherwise the operation lists the records ("DESLIGAR"),
    // and the record chosen is ended in "ENCERRAR_DESLIGAR" by the member.
    qint32 desligar = 0;
    // Option texts compared by the screens that recognise an operation by its text.
    QString textoIncluir, textoManutencao, textoConsultar;
    // True when the operation is recognised by its option text, not its number.
    bool porTexto = false;
    // Process numbers under which the save runs the check chain, and those that count as an include.
    QVector<qint32> validar{19, 45};
    QVector<qint32> inclusao{19};
    // Process numbers under which the duplicate-document check runs.
    QVector<qint32> verificarDuplicado{19, 45};
    // Process numbers that insert the fiscal participant row.
    QVector<qint32> participante{19};
    // The participant row records the state of the main address (false: UF left empty).
    bool participanteComUF = true;
    // The participant row is written after the extra addresses (false: before them).
    bool participanteAposExtras = false;
    // The participant row holds the entity type, the key and its state
    // alone (false: the name, documents and address as well).
    bool participanteSoChave = false;
    // A key typed into the operations combo shows in its text (else the
    // combo drops it: the operation is picked from the list only).
    bool digitavel = false;
    // The alteration and the delete of a record shown are offered under the
    // maintenance's process number, whatever option texts the search compares.
    bool manutencaoPeloNumero = false;
    // The save inserts only while the operation list shows the include's
    // option text and updates the record shown under any other, whatever
    // process number was chosen (false: the process number decides).
    bool gravacaoPeloTexto = false;
};

// Buttons shown in one mode (object names), after every button was hidden.
struct BotoesModo {
    QStringList modos;
    QStringList botoes;
    QStringList naManutencao;  // shown too in "SEL" under the maintenance operation
};

// Texts of the check of one extra address (delivery, billing or pickup).
struct TextosEndereco {
    QString cep, numero, tipoVazio, tipoSemCodigo, complemento, cnpj, cnpjInvalido, ie;
};

// One extra address: its table, its flag column in the main row, its tab
// caption, the check box that makes it equal to the main address, the
// caller name of the postal-code screen and the check texts.
struct EnderecoExtra {
    QString tabela;       // e.g. "sis_rs_cliente_ENTREGA"
    QString colunaFlag;   // "CE_E", "CE_F", "CE_R"
    QString aba;          // tab caption
    QString caixaIgual;   // object name of the check box
    QString textoIgual;   // its caption
    QString chamadorCep;  // postal-code hand-back name
    QString criterio;     // the search criteria suffix ("ENTREGA", "FATURA")
    TextosEndereco textos;
    QString rotina;       // writer name for the error record
    int codigoRotina = 0;
    bool complementoComoTexto = false;  // compares the complement code as the text "1"
};

// Texts of one member: captions, messages and help.
struct TextosCadastro {
    QString ajudaIniciar, ajudaVisualizar;
    QString abaDados, abaEndereco, abaInfo, abaPrincipal;
    QString quadroDados, quadroContato, quadroStatus, quadroOutros;
    QString rotuloClasse, rotuloNome, rotuloReferencia;
    QString rotuloFilial;  // name caption once the kind "FILIAL" is chosen (empty: unchanged)
    QString rotuloCadastro = QStringLiteral("CADASTRO");  // caption of the register combo
    QString rotuloEspecie;  // caption of the species combo placed beside it (especieAParte)
    // The note beside the contacts of a record not saved yet (empty: the
    // client's, which names the client).
    QString mensagemContatos;
    // The member's own captions of fields' rows: the object name of a field
    // and the text of the label beside it (every field so named).
    QVector<QPair<QString, QString>> legendas;
    // Captions the CNPJ and state-registration labels keep in every mode, for
    // a member with no class switch (empty: the switch and the display set them).
    QStringList rotulosDocumento;
    // Captions the two labels carry from the screen's design, until a class
    // or a record writes theirs.
    QStringList rotulosDesenho{QStringLiteral("CPF"), QStringLiteral("RG")};
    // Tool tip of the CNPJ label where the member gives it its own (empty: the
    // shared one, naming both documents).
    QString dicaDocumento;
    // Caption of the state-registration label when a company's record is shown.
    QString rotuloIEExibido = QStringLiteral("I.ESTADUAL:");
    QString perguntaExcluir, tituloExcluir = QStringLiteral("ATENÇÃO !");
    bool excluirReinicia = false;  // the delete starts the screen again
    bool recusaExcluirVolta = false;  // No to the delete question returns to the mode it was in
    bool fechaAposSalvarChamado = true;  // opened by another screen, the save closes it (else it starts again)
    // Opened by another screen, the save leaves the screen as it stands: its
    // mode, fields and key stay for the opener (over fechaAposSalvarChamado).
    bool mantemAposSalvarChamado = false;
    // Whoever opened it, the save leaves the screen as it stands (the mode,
    // the fields, the operation; after an include the new key).
    bool mantemAposSalvar = false;
    QString aposIncluir;   // message after an include (empty: none)
    QString statusNovo;    // status name shown for a new record (empty: the dictionary's)
    bool dataUltimoContatoNova = false;  // a new record shows today as its last contact too
    // Help texts of the registration, update and last-contact dates (none when empty).
    QString dicaDataCadastro, dicaDataAtualizacao, dicaUltimoContato;
    QString abaRelacionamento;
    // Caption of an extra page "OUTROS" after the information page, which
    // holds what a member places there (empty: the member has none).
    QString abaOutros;
    bool dataAtualizadaNaAlteracao = true;  // an update stamps DT_ATUA
    bool dataAtualizadaNaInclusao = true;   // an insert stamps DT_ATUA
    bool dataCadastroNaInclusao = true;     // an insert stamps DT_EM (false: it goes in null)
    bool dataUltimoContatoNaInclusao = true;  // an insert stamps DT_UCTO
    // Check chain (an empty label message: the label is not required).
    QString nome, etiqueta, classe, cep, numero;
    // The register combo left empty.
    QString tipoCadastro = QStringLiteral("É OBRIGARIO INFORMAR O TIPO DE CADASTRO !");
    // The entity type left empty (the check after the register kind's).
    QString tipoRazao = QStringLiteral("É OBRIGARIO INFORMAR O TIPO DE RAZÃO !");
    QString fantasia = QStringLiteral("É Obrigatório Informar o Nome do FANTASIA !");  // empty: not required
    QString cepNaoLocalizado;  // a postal code not found (empty: the shared message)
    QString ieInvalida;  // after the state's rule refused the main IE (empty: the rule's own message only)
    // The address is checked by its country, with this message (empty: by its postal code).
    QString pais;
    // Leave checks: name, trade name, label, phone, fax, e-mail already used.
    QString dupNome, dupFantasia, dupEtiqueta, dupTelefone, dupFax, dupEmail;
    // Shown when a typed e-mail is refused and emptied (empty: emptied silently).
    QString emailInvalido;
    // Caption of the contact frames' page of the information tabs.
    QString abaContatos = QStringLiteral("Contatos");
    // Captions of the contacts, phones and channels tabs, in tab order.
    QStringList abasListas{QStringLiteral("CONTATOS"), QStringLiteral("TELEFONE"),
                           QStringLiteral("OUTROS MEIOS DE COMUNICAÇÃO")};
    // The insert leaves CMZ out: only a head office gets it, its own key
    // (false: the screen's head-office key, or 0).
    bool cmzNuloNaInclusao = false;
    // Shown when the main CNPJ fails its check digits at the save (empty:
    // refused without a message).
    QString cnpjInvalido;
    // The same for the CPF (empty: refused without a message).
    QString cpfInvalido;
    // The display shows the stored date of the last change (false: its
    // label keeps what it held).
    bool dataAtualizadaExibida = true;
    // The display's date labels show the values as they come, unformatted
    // (false: as dd/mm/yyyy).
    bool datasDosRotulosSemFormato = false;
    // Shown when a control is dropped onto the data frame while a record is
    // being included (empty: the frame takes no drop).
    QString avisoSoltar;
    // What the drop compares: the option text of CMBSEL (empty: the include
    // option text; a member may name another register's) or, when not 0, the
    // process number in LBLPSE.
    QString soltarComOperacao;
    qint32 soltarComProcesso = 0;
    // The caption beside the record's key.
    QString rotuloCodigo = QStringLiteral("CODIGO");
};

// Status flags: the areas' boxes (object name, caption) and the function
// that turns a code into flag letters followed by the status name.
struct StatusCadastro {
    QVector<QPair<QString, QString>> areas;
    // Where the member places its boxes: the left edge and width (twips) of
    // each area's box and caption, then those of the status text and of the
    // status name; empty: the boxes share the frame's width.
    QVector<QPair<int, int>> lugares;
    QPair<int, int> lugarTexto, lugarNome;
    // The rows of those places (twips): the captions' top and height, the
    // boxes' top and the status texts' top.
    struct Linhas {
        int legenda = 240, altoLegenda = 285, caixa = 525, texto = 930;
        int larguraSps = 0;  // width of the "SPS" caption (0: up to the status text)
    } linhas;
    // The captions in bold 8.25 points, the boxes and the status texts in
    // bold 9.75 points, and the "SPS" caption on light yellow (false: the
    // screen's font, no background).
    bool fonteDoQuadro = false;
    QStringList dicas;  // help text of each area's caption, in the order of the areas
    std::function<QString(qint16)> palavra;
    int caixaPreservada = -1;  // the box the reset does not paint
    qint32 novo = 0;           // status of a new or repaired record
    QVector<qint32> mantidos;  // statuses a repair keeps
    bool gravado = true;       // false: the member keeps no status (an insert leaves it null, an update as stored)
    bool nuloNaAlteracao = false;  // with gravado false: an update writes it null too
    bool reparoMantem = false;  // a repair keeps whatever status is stored
    // The status every include and repair writes, whatever a new record
    // shows (0: the new status, and a repair as the rules above say).
    qint32 aoGravar = 0;
};

// One criterion of the "OUTROS" search: its input, the pick list or the
// text's length, and the expression it compares (over the aliases of the
// search statement: A the row, C its postal code, K and L the extra
// addresses, J the marketing record, X the activity codes' alias); an empty
// expression compares nothing.
enum class EntradaCriterio { Texto, Lista, Cep, Cnpj, Cpf, Fone, Nenhuma };
struct CriterioPesquisa {
    QString nome;
    EntradaCriterio entrada = EntradaCriterio::Nenhuma;
    QString alvo;
    int limite = 0;                  // text: maximum length (0 keeps the last one)
    QString tabela, coluna, codigo;  // pick list: table, name column, code column
    bool numero = false;             // compares a whole number
    int largura = 0;                 // text: width of the box in twips (0 keeps the last one)
};

// The criteria that the registers share, in list order.
inline QVector<CriterioPesquisa> criteriosPadrao() {
    using E = EntradaCriterio;
    auto lista = [](const char *n, const char *alvo, const char *t, const char *col, const char *cod) {
        return CriterioPesquisa{QString::fromUtf8(n), E::Lista, QString::fromLatin1(alvo), 0, QString::fromLatin1(t),
                                QString::fromLatin1(col), QString::fromLatin1(cod), true};
    };
    auto crit = [](const char *n, E e, const char *alvo, int limite = 0, bool numero = false) {
        return CriterioPesquisa{QString::fromUtf8(n), e, QString::fromLatin1(alvo), limite, {}, {}, {}, numero};
    };
    QVector<CriterioPesquisa> v{lista("ATUAÇÃO", "X.cATUA", "SIS_RS_ATUA", "NOME_ATUACAO", "cATUA"),
            lista("ATIVIDADE", "X.cATCOM", "SIS_RS_ATUA_ATIVIDADE", "NOME_ATIVIDADE", "cATCOM"),
            crit("CEP", E::Cep, "A.IDcep", 0, true),
            // Each extra address's criterion compares that address's postal
            // code (for the supplier too, whose two would otherwise repeat
            // the main address's criterion).
            crit("CEP-END.ENTREGA", E::Cep, "K.IDcep", 0, true),
            crit("CEP-END.FATURA", E::Cep, "L.IDcep", 0, true),
            crit("CNPJ", E::Cnpj, "A.CNPJ"),
            crit("CNPJ-END.ENTREGA", E::Cnpj, "K.CNPJ"),
            crit("CNPJ-END.FATURA", E::Cnpj, "L.CNPJ"),
            crit("CPF", E::Cpf, "A.CPF"),
            crit("CPF-END.ENTREGA", E::Cpf, ""),  // the extra addresses keep no CPF
            crit("CPF-END.FATURA", E::Cpf, ""),
            crit("CODIGO", E::Texto, "A.CRS", 20, true),
            crit("ENDEREÇO_RUA", E::Texto, "C.ENDERECO", 36),
            crit("ENDEREÇO_NR", E::Texto, "A.NUMERO", 6),
            crit("ENDEREÇO_COMPL", E::Texto, "A.COMPLEMENTO", 9),
            crit("FONE", E::Fone, "A.TELEFONE"),
            lista("INDICAÇÃO", "J.cINDICADOR", "sis_rs_cliente_marketing_indicador", "NOME_INDICADOR", "cINDICADOR"),
            crit("INSCR.ESTADUAL", E::Texto, "A.IE"),
            crit("IE END.ENTREGA", E::Texto, "K.IE"),
            crit("IE END.FATURA", E::Texto, "L.IE"),
            crit("NOME-RAZAO SOCIAL", E::Nenhuma, ""),
            crit("NOME-FANTASIA", E::Nenhuma, ""),
            crit("NOME-ETIQUETA", E::Nenhuma, ""),
            lista("PROPAGANDA", "J.cPpgda", "ZTR_PROPAGANDA", "NOME_PROPAGANDA", "cPpgda"),
            crit("RG", E::Texto, "A.RG", 20)};
    // The text criteria's box widths, in twips, as every register gives
    // them; a state registration keeps the width of the criterion before it.
    for (CriterioPesquisa &c : v) {
        if (c.nome == QLatin1String("CODIGO")) c.largura = 900;
        else if (c.nome == QStringLiteral("ENDEREÇO_RUA")) c.largura = 4000;
        else if (c.nome == QStringLiteral("ENDEREÇO_NR")) c.largura = 750;
        else if (c.nome == QStringLiteral("ENDEREÇO_COMPL")) c.largura = 1000;
        else if (c.nome == QLatin1String("RG")) c.largura = 2500;
    }
    return v;
}

// "CODIGO" compares the key of the record's postal code, not the record's
// own key, where the member's search does so.
inline void codigoPeloCep(QVector<CriterioPesquisa> &criterios) {
    for (CriterioPesquisa &c : criterios)
        if (c.nome == QLatin1String("CODIGO")) c.alvo = QStringLiteral("C.IDcep");
}

// "CEP" compares the key of the record's postal-code row, where the member's
// search does so: a code the postal codes lack then finds no record, not the
// records stored with a key that names no postal code.
inline void cepPelaLinhaDoCep(QVector<CriterioPesquisa> &criterios) {
    for (CriterioPesquisa &c : criterios)
        if (c.nome == QLatin1String("CEP")) c.alvo = QStringLiteral("C.IDcep");
}

// The search result grid most registers show: key, name, entity type,
// phone, main contact and city (`cidade`: the expression the city is read from).
inline QVector<ColunaGrade> gradePadrao(const QString &cidade = QStringLiteral("S.CIDADE")) {
    return {{QStringLiteral("CODIGO"), 900, Alinhamento::Centro, QStringLiteral("A.CRS")},
            {QStringLiteral("RAZÃO SOCIAL"), 5000, Alinhamento::Esquerda, QStringLiteral("A.RAZAO_SOCIAL")},
            {QStringLiteral("TIPO RAZÃO"), 2000, Alinhamento::Centro, QStringLiteral("G.TIPO_RS")},
            {QStringLiteral("TELEFONE"), 1100, Alinhamento::Centro, QStringLiteral("A.TELEFONE")},
            {QStringLiteral("CONTATO PRINCIPAL"), 2500, Alinhamento::Centro, QStringLiteral("A.CONTATO_PRINCIPAL")},
            {QStringLiteral("CIDADE"), 2500, Alinhamento::Centro, cidade}};
}

// One row of a routine table: name, location number, recorded name when it differs.
struct RotinaLocal {
    const char *nome;
    int numero;
    const char *recordado = nullptr;
};
inline QHash<QString, QPair<int, QString>> tabelaRotinas(std::initializer_list<RotinaLocal> linhas) {
    QHash<QString, QPair<int, QString>> h;
    for (const RotinaLocal &l : linhas)
        h.insert(QString::fromUtf8(l.nome), {l.numero, l.recordado ? QString::fromUtf8(l.recordado) : QString()});
    return h;
}

// The dismissal of the member whose operations offer one (desligar): the
// page of its date and its texts, the column of the end date and the status
// it writes. Its writes record the routines "GRAVAR" (the record's end) and
// "GRAVAR_SIS_SRS_USUARIO" (its system users' end) of the routine table.
struct DesligamentoCadastro {
    QString aba, quadro, rotuloData;
    QString mensagemSemData;  // a save with no end date
    QString colunaFim;
    qint32 status = 0;        // the status a dismissed record shows and the write stores
};

struct PerfilCadastro {
    QString tabela;            // main table, e.g. "sis_rs_cliente"
    QString quadroDadosNome = QStringLiteral("FRACLIENTE");  // object name of the identity frame
    QString tipoRazao;         // entity-type name of SIS_RS_IDTIPO, e.g. "CLIENTE"
    int idtRS = 0;             // entity type of a plain record
    // The display reads the entity type into LBLIDtRS from the row itself
    // (false: through SIS_RS_IDTIPO, so a type that table lacks reads empty).
    bool idtRSDaLinha = false;
    int cfs = 0;               // form number
    QString classeTela;        // class name, e.g. "SIS_FRMCADASTRO_CLIENTE"
    QString nomeTela;          // display name (LBLFORMULARIO)
    QString tituloDesenho;     // window caption at design time
    QString prefixoErro;       // error-location prefix, e.g. "S-0092-"
    FormatoLocal formatoLocal = FormatoLocal::Hifenizado;
    QString substantivo;       // entity noun in messages, e.g. "CLIENTE"
    QString menu;              // object name of the popup menu
    QString tituloMenu;        // title of the popup menu (empty: none)
    // The object names of its items begin with this (empty: the menu's own
    // name and "_").
    QString prefixoItensMenu;
    // The shared items of the popup menu, in order: "CEP" (the postal-code
    // register), "CONTATO" (the contact register on its own) and
    // "CONDOMINIO" (an item that does nothing).
    QStringList itensMenu{QStringLiteral("CEP"), QStringLiteral("CONTATO")};
    // The object name of the postal-code item where the member names it
    // otherwise (empty: the prefix above and "CEP").
    QString nomeItemCep;
    // The help button records the location code of its routine in the
    // table below (false: the "S-0000-00100" code of the form number).
    bool ajudaDaTabela = false;
    // The context the help button hands the help hub (empty: the display name).
    QString contextoAjuda;
    // The name the help button writes into AJUDA_CADASTRO (empty: none).
    QString ajudaCadastro;
    // The background colour of the help line.
    QString corAjuda = QStringLiteral("cyan");
    // The channels list has a fifth column, untitled and never filled.
    bool colunaVaziaComunicacao = false;
    OperacoesCadastro operacoes;
    DesligamentoCadastro desligamento;
    ModeloDocumento documentos = ModeloDocumento::PorClasse;
    PoliticaInscricao inscricao = PoliticaInscricao::OpcaoIsento;
    // The dates a save stamps come from the computer's clock at that moment
    // (false: the session's date the panel took at start-up).
    bool datasDoRelogio = false;
    QStringList classes{QStringLiteral("PESSOA FISICA"), QStringLiteral("PESSOA JURIDICA")};
    // A record of any class but a person stores the company's documents (false: a foreign one stores none).
    bool documentosDeEmpresaSalvoPessoa = false;
    PoliticaClasse politicaClasse = PoliticaClasse::Escolhida;
    QVector<int> especiesEmpresa;  // species codes of a company (PorEspecie)
    ModeloEndereco enderecos = ModeloEndereco::Principal;
    QVector<EnderecoExtra> extras;  // the addresses beside the main one, in tab order
    QVector<int> complementosSemTexto{1};  // complement kinds that need no text
    QString filtroCadastro;          // column of SIS_RS_IDCADASTRO that offers a kind ("" all)
    QStringList cadastrosFixos;      // the kinds offered, when fixed ("" : from the table)
    QString cadastroNovo = QStringLiteral("RAZAO");  // kind a new record starts with
    // The register-kind combo stands on the data page (false: it stays off
    // the screen, holding the kind a new record starts with or the one of
    // the record shown).
    bool cadastroNaTela = true;
    QString classeNova = QStringLiteral("PESSOA JURIDICA");  // class a new record starts with
    // An include that presets no kind still offers the member's classes, so
    // the class it starts with lays out its fields (false: the class list
    // is what the kind last chosen left in it).
    bool classesSemCadastroNovo = false;
    // Register kind code and entity type of every record of a member whose
    // kind combo only names it (0: the kind chosen gives them).
    qint32 idcRSFixo = 0;
    // Head-office key of every branch of a member whose branches all hang on
    // one head office (0: the branch selector chooses it). The branch takes
    // that head office's name.
    qint64 matrizFixa = 0;
    QString tabelaEspecie;           // species table ("" none)
    // The display reads the species key from the joined species row, so a
    // key that names no species shows as none (false: the row's own key).
    bool especieDaJuncao = false;
    // The register combo lists the species (the kind is fixed to 1): the
    // legal-entity template's members.
    bool especieNoCadastro = false;
    // The species has its own combo (CMBESPECIE) in the data frame beside
    // the register-kind combo, which shows the kind a new record starts with
    // and stays locked (the template's second layout).
    bool especieAParte = false;
    // That species combo stands on a row of its own under the kind, with its
    // caption beside it as every row has (false: beside the kind, in its row).
    bool especieEmLinhaPropria = false;
    // The reference point of the address sits in the address frame.
    bool referenciaNoEndereco = false;
    // The main address shows the city's and the country's codes beside their names.
    bool codigosDoEnderecoVisiveis = false;
    // With them, the state's and the street kind's codes beside the state and the street.
    bool codigosUfELogradouroVisiveis = false;
    // The legal-entity template's frame of the reference point, birthday and
    // dates closes the data frame on the first page (false: it stands under
    // the main contact).
    bool outrosNosDados = false;
    // The key of the record shown stands under its caption in the data frame
    // (false: it is held in a hidden label only).
    bool chaveNaTela = true;
    // The screen shows the reference point box (false: it has none).
    bool referenciaVisivel = true;
    // ---- The start and the save: what the clearing empties, the screen named current ----
    // What the start's clearing (LIMPAR_CAMPOS under "INICIAR") empties, by
    // name (Limpeza); everything else keeps what the last record or the
    // user left in it. A hidden code goes with the box or label that shows
    // it (the postal code's key with its box, a list's code with its list),
    // so that none is saved onto the next record unseen. The clearing before
    // a record is shown empties every field, whatever the list.
    QStringList limposNoInicio = limpezaDoCliente();
    // An include picked from the operation list starts from empty fields,
    // whatever the start left; this keeps the head office's key the record
    // shown last left, where the member's branch takes its head office from
    // it and from no selector (false: emptied too).
    bool matrizFicaNaInclusao = false;
    // The save button first makes the screen the current one: TELA_ATUAL
    // takes its display name, whatever the mode (false: the save leaves
    // TELA_ATUAL as it was).
    bool atualAoSalvar = false;
    // The address and information pages show their own tab bar only while
    // they hold more than one page (false: always).
    bool abasInternasSoComVarias = false;
    // The start and the search modes end by putting the record's tab strip
    // (TABGERAL) first in the screen's tab order (false: the order stays).
    bool abasPrimeirasNaOrdem = false;
    // The main-contact box is offered.
    bool contatoPrincipal = true;
    // A company member shows the last-contact date on its information page
    // (a member of persons always does).
    bool ultimoContatoVisivel = false;
    // A record with documents keeps the IE indicator (CMBINDICADORIE, indIEDest).
    bool indicadorIE = true;
    QString especiePadrao;           // species of a new record
    // Where the activity codes are kept: "A" the main row, or the alias of a joined table.
    QString aliasAtividade = QStringLiteral("A");
    QString juncaoAtividade;         // the join that brings that alias
    QString juncaoMarketing;         // join of the marketing record as alias J ("" none)
    StatusCadastro status;
    TextosCadastro textos;
    // The record-level parts of the member's own blocks (its own values, tables and checks).
    QVector<const BlocoRegistro *> blocosRegistro;
    // The screen parts of the member's own blocks, made when its screen is
    // built (before it loads), each placing its widgets on the screen.
    QVector<std::function<BlocoCadastro *(TelaEntidade &)>> blocosTela;
    // The member's own checks, run in order after the shared chain and before the document checks.
    QVector<VerificacaoPerfil> verificacoes;
    QStringList botoesOcultos;       // the buttons the button step hides first
    QVector<BotoesModo> botoes;      // then the first matching row applies
    QVector<ColunaGrade> grade;      // search result grid
    // The search grid shows a phone saved blank as the box's blank mask
    // "____-____" it holds (else the cell is left empty).
    bool foneVazioComMascara = false;
    QStringList colunasDiretas;      // direct search column names offered
    // The search modes offered, and whether the direct search also runs on
    // every change of its text once its caption is switched to the live mode.
    QStringList modosPesquisa{QStringLiteral("DIRETO GRID"), QStringLiteral("CIDADE/BAIRRO"), QStringLiteral("OUTROS")};
    bool pesquisaViva = true;
    // A state chosen in the "CIDADE/BAIRRO" search leaves the neighbourhood
    // combo's list and text as they stand (false: it empties them).
    bool bairroMantidoNaEscolhaDoEstado = false;
    // The direct search's field combo takes a typed text, which picks no
    // field and shows no search button (false: it changes by a pick only).
    bool campoDiretoDigitavel = false;
    // The direct search's mode switch and "LIMPAR PESQUISA" are drawn as
    // buttons: bordered, their caption centred (false: plain labels).
    bool rotulosDaPesquisaComBorda = false;
    // The screen carries the place frame of the "CIDADE/BAIRRO" search (its
    // combos and clear button), hidden where no search kind shows it
    // (false: the screen has no such frame).
    bool quadroLugar = true;
    // The lists' count labels stand hidden until a load that found rows
    // shows them (false: they show their design caption until then).
    bool contagensOcultasAteCarregar = false;
    // The operation combo is as wide as this many letters (0: as wide as its
    // longest option text), so a long option does not widen the window.
    int letrasOperacao = 0;
    // The sort combo drops every typed key (false: a key picks the item it begins).
    bool ordemSoDaLista = false;
    // The list follows the sort chosen in "ORDENAR POR" (false: the combo is
    // offered and read by no routine; the rows come as the search gives them).
    bool ordemDaPesquisaLida = true;
    // The lists, by object name, that take a typed text, on the record's
    // pages and in the search: what is typed is only a text, and only a pick
    // from the list runs its click rule (a list not named keeps its own
    // rule: every key dropped, or a key picks the entry it begins).
    QStringList listasDigitaveis;
    bool listaDigitavel(const QString &nome) const { return listasDigitaveis.contains(nome); }
    // An update leaves a column whose field is empty as stored, but for the
    // columns listed (and the other class's documents, which it empties).
    bool alteracaoSoPreenchidos = false;
    QStringList sempreNaAlteracao;
    QString nomeCancelar = QStringLiteral("BTCancel");  // object name of the cancel button
    // A search mode started or chosen puts the focus on its first input
    // (false: the focus stays where the choice left it, the operation combo
    // or the search kind; a criterion's own box still takes it).
    bool focoAoIniciarPesquisa = true;
    // The entity type and register kind the load writes into LBLIDtRS and
    // LBLIDcRS; a later return to the start leaves what the labels hold
    // (empty: the load writes none, and the start empties the label with
    // the kind's list where its clearing empties that list).
    QString idtRSNaCarga, idcRSNaCarga;
    // The register kind CONSISTE writes into LBLIDcRS before its checks, for
    // a member whose records all have one kind and whose screen has no box
    // for it (empty: the checks take the kind as shown).
    QString idcRSNaVerificacao;
    // Controls the member's screen carries that no mode shows: buttons
    // (object name, caption) outside the command row, and the record
    // navigation frame Framovimento with its controls by object name ("LBL"
    // a label, else a button; empty: no frame).
    QVector<QPair<QString, QString>> botoesNuncaMostrados;
    QStringList quadroMovimento;
    // The screen carries Framovimento, hidden in every mode, though no
    // control of it is named (false: only a non-empty list above builds it).
    bool quadroMovimentoVazio = false;
    // What the hidden "Carregar Consulta" button (BTCONSULTA) runs: the empty
    // CARREGAR_DADOS, or ENCERRAR_TELA, which leaves as the exit button does.
    enum class AcaoConsulta { CarregarDados, Encerrar };
    AcaoConsulta acaoConsulta = AcaoConsulta::CarregarDados;
    bool emailMinusculo = true;  // the e-mail keeps lower case (false: upper case like every field)
    QVector<CriterioPesquisa> criterios;  // criteria of the "OUTROS" search
    // The criterion the "OUTROS" search starts on (empty: none is chosen and
    // no input shows until the user picks one).
    QString criterioInicial = QStringLiteral("CEP");
    // Criteria that no list offers: a text typed into the criterion's box
    // reaches them, and they compare the input shown for the one picked before.
    QVector<CriterioPesquisa> criteriosDigitados;
    const CriterioPesquisa *criterio(const QString &nome) const {
        for (const QVector<CriterioPesquisa> *lista : {&criterios, &criteriosDigitados})
            for (const CriterioPesquisa &c : *lista)
                if (c.nome == nome) return &c;
        return nullptr;
    }
    // Object name of the box whose text the contact register shows as the
    // owner's name (empty: the name box TXTNOMECLIENTE).
    QString campoDonoContato;
    // The kind "FILIAL" only makes a company, as every kind but "RAZAO"
    // does: no branch's include, no head-office frame, no selector (false:
    // it starts a branch's include).
    bool filialSoEmpresa = false;
    // The kind "FILIAL" opens the branch selector (false: the head office is
    // not chosen on this screen; the head-office frame shows what it holds).
    bool seletorFilial = true;
    // The kind "FILIAL" copies the branch's mode word into LBLNIVELATUAL
    // before MODO_TELA_SALVO takes it (false: LBLNIVELATUAL is left as it was).
    bool nivelNaFilial = false;
    // A head office picked as the principal opens the selector on the record
    // on screen (its entity type, key and head-office name), as the kind
    // "FILIAL" does (false: on the head office picked).
    bool seletorDoPrincipalNoRegistro = false;
    // A kind or type chosen in the register combo leaves the principal's
    // frame as it stands (false: the choice hides it).
    bool quadroPrincipalFicaNaEscolha = false;
    // The selector opened for a head-office principal is handed nothing and
    // hands nothing back: the head office stays the principal (false: it
    // lists that head office's branches and a branch confirmed there becomes
    // the principal).
    bool seletorDoPrincipalSemVolta = false;
    // The selector opened for a head-office principal is handed the screen's
    // mode word in MODO_TELA_SALVO (false: an empty text).
    bool modoAoSeletorDoPrincipal = false;
    // The cancel beside the principal's selection abandons the pick made in
    // it: the principal held when the selection opened comes back (false: it
    // only closes the selection, and a later save links the principal picked).
    bool cancelarPrincipalDesfaz = true;
    // Caller string that the postal-code screen hands back to, for the main address.
    QString chamadorCep;
    // Captions by the window's opener (context text -> caption).
    QVector<QPair<QString, QString>> titulos;
    // Routine name -> location number (and recorded name when it differs).
    QHash<QString, QPair<int, QString>> rotinas;
    // Routines whose location code is written whole (another form's code).
    QHash<QString, QString> locaisProprios;

    QString localErro(int rotina) const {
        if (formatoLocal == FormatoLocal::Compacto)
            return prefixoErro + QString::number(rotina).rightJustified(3, QLatin1Char('0'));
        return prefixoErro + QString::number(rotina).rightJustified(5, QLatin1Char('0'));
    }
    // Location code and recorded name of a routine (the name itself when the table has none).
    int numero(const QString &rotina) const { return rotinas.value(rotina, {0, QString()}).first; }
    QString local(const QString &rotina) const {
        return locaisProprios.contains(rotina) ? locaisProprios.value(rotina) : localErro(numero(rotina));
    }
    QString nomeRecordado(const QString &rotina) const {
        if (rotinasSemNome.contains(rotina)) return {};
        const QString n = rotinas.value(rotina).second;
        return n.isEmpty() ? rotina : n;
    }
    // Whether the chosen operation is the one of `numero`: by its option text
    // where the member keeps one, else by the process number.
    static bool operacaoEh(qint32 numero, const QString &texto, const QString &sel, const QString &pse) {
        return texto.isEmpty() ? (!pse.isEmpty() && pse.toInt() == numero) : sel == texto;
    }
    bool ehManutencao(const QString &sel, const QString &pse) const {
        return operacaoEh(operacoes.reparar, operacoes.textoManutencao, sel, pse);
    }
    bool ehConsulta(const QString &sel, const QString &pse) const {
        return operacaoEh(operacoes.consultar, operacoes.textoConsultar, sel, pse);
    }
    bool ehInclusaoEscolhida(const QString &sel, const QString &pse) const {
        return operacaoEh(operacoes.incluir, operacoes.textoIncluir, sel, pse);
    }
    bool ehInclusao(const QString &pse) const { return operacoes.inclusao.contains(pse.toInt()) && !pse.isEmpty(); }
    const EnderecoExtra *extra(int i) const { return i < extras.size() ? &extras[i] : nullptr; }
    // A record of this member carries no class and no Brazilian document.
    bool semDocumentos() const { return documentos == ModeloDocumento::Nenhum || documentos == ModeloDocumento::Estrangeiro; }
    // The class letter of a member whose documents are those of one class
    // ("J" company, "F" person; empty when the record's class decides).
    QString classeFixa() const {
        return documentos == ModeloDocumento::Empresa  ? QStringLiteral("J")
               : documentos == ModeloDocumento::Pessoa ? QStringLiteral("F")
                                                        : QString();
    }
    // The main row keeps its address as text with a country, not by a postal code.
    bool enderecoLivre() const { return enderecos == ModeloEndereco::TextoLivreComPais; }
    // The address block itself is typed (ZIP code, street, district, city and a
    // country from the list), with no postal-code box (with enderecoLivre only).
    bool enderecoDigitado = false;
    // The documents may stay empty (a person's CPF and RG, a company's CNPJ
    // and IE); one that is typed is still checked. A document left at its
    // blank mask is stored as null.
    bool documentosObrigatorios = true;
    // A company's IE is asked for on its own before the address (false: an
    // empty IE goes to the state's rule, which decides).
    bool ieObrigatoria = true;
    // While the "ISENTO" option is chosen that IE may stay empty; the state's
    // rule still judges what the box holds.
    bool ieDispensadaPeloIsento = false;
    // A document that may stay empty is stored as its blank mask, as the box
    // shows it, not as null (with documentosObrigatorios off).
    bool documentoVazioComMascara = false;
    // The column the reference box of the relationship page is kept in.
    QString colunaReferencia = QStringLiteral("LOCAL_REFERENCIA");
    // The shared save writes the reference box into that column (the
    // legal-entity template's screens and the client's write it on their
    // own; without it the other members' saves leave the column alone).
    bool referenciaNaGravacao = false;
    // Columns of the shared boxes (the main contact, the reference point)
    // that the member's row does not keep: the save writes none of them, the
    // display leaves their boxes as they are.
    QStringList colunasNaoGuardadas;
    // The label box stands on the data page (false: the member keeps no
    // label; add "ETIQUETA" to the columns not kept so no save writes one).
    bool etiquetaNaTela = true;
    // Columns the include writes and an update never does: a value changed
    // under maintenance is not stored.
    QStringList colunasSoNaInclusao;
    // Main-row columns no field gives, with what an include writes into
    // them; an update leaves them as stored.
    QMap<QString, QVariant> valoresDaInclusao;
    // Columns the record display does not show: their boxes (the last
    // contact's label for DT_UCTO) keep what they held.
    QStringList colunasNaoExibidas;
    // Key rules of four boxes (Padrao: the RG takes digits only, the IE
    // digits and ".", the label refuses "." and the main contact "," and ".").
    // Enter moves on as it does under the shared rule.
    FiltroTexto teclasRG = FiltroTexto::Padrao, teclasIE = FiltroTexto::Padrao,
                teclasEtiqueta = FiltroTexto::Padrao, teclasContato = FiltroTexto::Padrao;
    // Checks on leaving a box: the main IE by its state's rule, the CPF's
    // check digits, the e-mail's form (an invalid one is emptied). Off, the
    // box is left unchecked and only the save tests it.
    bool ieAoSair = true, cpfAoSair = true, emailAoSair = true;
    bool cnpjAoSair = true;  // the main CNPJ's check digits on leaving its box
    // Enter in the phone box of the "OUTROS" search empties the list before
    // it shows the search button, as Enter in the CPF box does (false: it
    // only shows the button).
    bool foneEsvaziaGrade = false;
    // Enter on a postal code the table lacks imports it from the national
    // database, and a city-wide code opens the city's pick list (false: a
    // missing code is only reported, and no pick list opens).
    bool cepDaBaseNacional = true;
    // The member's own key rules of the data boxes, by object name (the name,
    // trade name, CNPJ, main contact, phone, fax, e-mail and site boxes);
    // a box not listed keeps the shared rule (and the label, contact, RG and
    // IE filters above).
    QHash<QString, RegraCaixa> caixas;
    // Object name of the box Enter in the label moves to (empty: the label
    // has no rule of its own for Enter and the focus stays where it is).
    QString enterEtiqueta = QStringLiteral("CMBCLASSE");
    // Object name of the reference-point box (a member that names it otherwise).
    QString nomeReferencia = QStringLiteral("TXTREFERENCIALOCALEND");
    // The help button hands the help hub only what the load left in
    // TELA_ORIGEM (false: the context above, or the display name).
    bool ajudaSoComOrigem = false;
    // The IE indicator is written by the include only: an update leaves the
    // stored one (false: an update writes it too).
    bool indicadorSoNaInclusao = false;
    // The class and the IE indicator are written by the include only: the
    // display reads neither (the screen's class shows) and an update leaves
    // them as stored.
    bool classeEIndicadorSoNaInclusao = false;
    // A register kind other than the plain entity ("RAZAO", "SUBCLIENTE")
    // sets the legal-person class and locks the class combo (false: the
    // class is set and the combo stays open).
    bool classeTravadaPeloCadastro = true;
    // The row keeps the class (false: a member whose rows have none; the
    // record still knows its one class, the save writes it nowhere).
    bool classeGravada = true;
    // The display shows the class a new record starts with, whatever the
    // row holds (its IE indicator is still read): a member all of whose
    // records are of one class, with or without a stored one.
    bool classeNovaNaExibicao = false;
    // The display lays the screen out for the class shown (the class
    // choice's own refresh: documents, indicator, address tabs and boxes)
    // before it writes the stored indicator and documents (false: it shows
    // the class's document fields only).
    bool classeRefeitaNaExibicao = false;
    // The person class copies the name into the main contact (false: the
    // switch leaves the contact as it stands).
    bool contatoDoNomeNaClasse = true;
    // The display only marks the stored IE's option: the IE box keeps its
    // enabled state (false: it runs the exempt option's locking, or opens the box).
    bool opcaoIESoMarcadaNaExibicao = false;
    // Where the box is opened, the display runs the IE option's own click:
    // the box also goes first in the tab order.
    bool opcaoIEPeloCliqueNaExibicao = false;
    // Columns an update leaves as stored while their field is empty (a
    // postal code not found, an e-mail box emptied).
    QStringList mantidosSeVazios;
    // Fields of the direct search that are offered but compare nothing (the
    // member keeps no such value): every record is listed.
    QStringList diretasSemCondicao;
    // An update writes the branch name (false: a member whose records are
    // never branches leaves the stored one).
    bool nomeFilialNaAlteracao = true;
    // The class routine first hides the IE indicator with its caption, for
    // every class; the person and the company show it again, another class
    // (a foreign one) leaves it hidden (false: it only enables it).
    bool indicadorOcultoNaClasse = false;
    // A record of the kind "FILIAL" shows its branch name NOME_FILIAL in the
    // name box (false: its name RAZAO_SOCIAL, whatever its kind).
    bool nomeFilialNaExibicao = false;
    // A record with the IE indicator must have one chosen before a save
    // (false: it may stay empty, and is stored as null).
    bool indicadorObrigatorio = true;
    // ---- The checks before a save and what the save writes ----
    // The kind check of an include also refuses a kind combo left empty
    // while the kind's code is fixed (false: it reads the code alone, which
    // a member whose records all have one kind always holds).
    bool cadastroVazioRecusado = false;
    // The save looks the record's document up among the register's rows
    // (false: the member's chain calls no duplicate lookup at all).
    bool documentoProcurado = true;
    // A company's state registration goes through its state's rule at the
    // save (false: the chain has no such step).
    bool inscricaoPelaRegraDoEstado = true;
    // A company's CNPJ whose check digits fail refuses the save (false: the
    // screen checks the CNPJ nowhere).
    bool cnpjConferidoNaGravacao = true;
    // A record that reaches the document checks with no key is keyed "0"
    // until it is saved (false: the chain never writes LBLCRS).
    bool chaveZeroNaVerificacao = true;
    // Every class keeps the company's documents, CNPJ and IE, and none of a
    // person's: the person class asks for no CPF or RG and runs no document
    // check against the database, and its pick leaves the company's boxes
    // as they stand (false: each class its own documents).
    bool documentosDaEmpresaEmTodaClasse = false;
    // The extra addresses not marked equal to the main one are written
    // whatever the record's class (false: a company's only).
    bool extrasEmTodaClasse = false;
    // The command buttons at the head of the row, left to right, where the
    // member's screen orders them otherwise (empty: the shared order).
    QStringList ordemBotoes;
    // Buttons of the row that no mode shows together and that share one
    // place in it, each list one place (empty: every button its own).
    QVector<QStringList> botoesNoMesmoLugar;
    // The object names a member's screen gives its command buttons, by the
    // name the rows, orders and tips above use (empty: those names).
    QHash<QString, QString> nomesDosBotoes;
    // The search's order frame stands in the row of command buttons, before
    // the help button (false: in the search panel).
    bool ordemNaBarra = false;
    // Only the main address imports a missing postal code from the national
    // database and opens the city's pick list: the other addresses look in
    // the table alone (false: every address as the national flag says).
    bool cepNacionalSoNoPrincipal = false;
    // A delivery or billing address whose postal-code id names no row asks
    // the postal-code screen (false: its help replaces its fields, no more).
    bool extraSemCepAbreTela = true;
    // Leaving a state registration its state refuses shows the rule's own
    // message only and empties the box (false: a message of the screen's
    // own follows and the box keeps the number).
    bool ieRecusadaAoSairEsvazia = false;
    // Leaving the CNPJ or IE of a delivery or billing address checks it
    // (false: only the save does).
    bool documentosExtrasAoSair = true;
    // The "I.ESTADUAL" and "ISENTO" options act on the IE box when clicked
    // (false: a click only selects the option; the IE is typed).
    bool opcoesIEComAcao = true;
    // A company shows the option pair "I.ESTADUAL" / "ISENTO" beside its IE
    // box, on include and on display (false: no pair; the IE indicator
    // alone governs the box).
    bool opcoesIEDaEmpresa = true;
    // A pick of the IE indicator opens and empties the IE box first; the
    // exempt one (2) then puts "ISENTO" into it and locks it (false: the
    // pick only sets the indicator's code).
    bool indicadorEsvaziaIE = false;
    // The include opens the main address on its boxes, not on the help text
    // (false: the help shows until a postal code is found).
    bool enderecoAbertoNaInclusao = false;
    // The import's include ("CADASTRAR") with no postal-code id leaves the
    // main address's help and data frames as they stand (false: the help
    // frame is shown).
    bool quadrosMantidosSemCepNaImportacao = false;
    // Where a postal code found with Enter leads: an ordinary code (kind 1)
    // under the include opens the number box and moves the focus there (the
    // default); any other code, or any code in another operation, leaves the
    // focus where it is. Nenhum: the display moves the focus never.
    enum class FocoAposCep { Nenhum, NumeroNaInclusao };
    FocoAposCep focoAposCep = FocoAposCep::NumeroNaInclusao;
    // That step is part of the address display, so a code handed back by the
    // postal-code screen leads on as one found with Enter (false: only Enter).
    bool focoAposCepNaDevolucao = false;
    // Enter on the main postal code also puts the code typed into
    // CEP_INFORMADO, which the postal-code screen reads.
    bool cepInformadoNoEnter = false;
    // Enter on a postal code records which address the lookup is for and
    // the code typed (LBLBUSCACEP, LBLCEP; the default), or instead only a
    // copy of the mode word in LBLNIVELATUAL, from which the saved mode is
    // taken (true).
    bool enterCopiaONivel = false;
    // Enter on a delivery or billing postal code puts the code typed into
    // CEP_INFORMADO and leaves the screen's context (its mode, its name and
    // the lookup's labels) as it was (false: it writes them as the main
    // address's Enter does).
    bool extrasSoComCepInformado = false;
    // A street's postal code (kind 1) shown puts the address's number first
    // in the tab order outside the include operation (the default), under
    // every operation, or never.
    enum class NumeroNaOrdem { ForaDaInclusao, Sempre, Nunca };
    NumeroNaOrdem numeroNaOrdemAposCep = NumeroNaOrdem::ForaDaInclusao;
    // A save that finds the main address's number empty puts the number
    // first in the tab order and leaves the focus where it is (false: the
    // focus goes to the number).
    bool numeroVazioSoNaOrdem = false;
    // The page of TABGERAL that save brings forward then (-1: none).
    int paginaNumeroVazio = -1;
    // What the load writes into the panel's ready flag (empty: it leaves the
    // flag as the opener set it).
    QString prontaNaCarga = QStringLiteral("NÃO");
    // The load copies the saved mode into the caller's mode (false: it leaves
    // the caller's mode as it was).
    bool modoOrigemNaCarga = true;
    // The load copies the opener's context into TELA_ORIGEM (false: the
    // screen reads no opener's context and leaves TELA_ORIGEM as it was).
    bool origemNaCarga = true;
    // What the exit button writes into the panel's ready flag before the
    // screen unloads (empty: it leaves the flag as the load or the opener
    // left it). Closing the window by its close box writes nothing.
    QString prontaAoSair = QStringLiteral("SIM");
    // The place search's city caption and the object name of the direct
    // search's live switch, where the member names them otherwise.
    QString rotuloCidadePesquisa = QStringLiteral("CIDADE.:");
    QString nomeModoPesquisa = QStringLiteral("LBLMNOMECLIENTE");
    // The result grid keeps its first column (the record's key) fixed beside
    // the others, as the grid control's own default (false: only the header
    // row is fixed).
    bool colunaFixaNaGrade = false;
    // A name column picked for the direct search shows the search button
    // (false: the pick shows nothing; the column counts at the next search).
    bool colunaDiretaMostraPesquisar = false;
    // A pick of a complement kind keeps the complement text, only hidden
    // under "S/COMPLEMENTO" (false: the pick empties it).
    bool complementoMantidoNaEscolha = false;
    // A postal code with no complement of its own shows "S/COMPLEMENTO" and
    // leaves the kind's code as it was, until the user picks a kind (false:
    // the code of "S/COMPLEMENTO" goes with its text; with the code kept, the
    // main address hid the complement box while every save asked for it).
    bool codigoComplementoMantidoNoCep = false;
    // The entity type the contact list's load writes into LBLIDtRS before it
    // reads; the lists loaded after it and the list buttons then use it
    // (empty: the load leaves the label as the record's display set it).
    QString tipoNaCargaDosContatos;
    // The screen only shows its phone, channel and contact lists: no button
    // opens the contact register or the phone and channel sub-screens.
    bool listasSemBotoes = false;
    // The screen keeps no phone, channel or contact lists of its records: no
    // lists, no button of theirs, no word on adding them under the include,
    // and a record shown loads none.
    bool semListas = false;
    // Picking a search option puts the focus into the option's first box
    // (false: the focus stays on the option list; an "OUTROS" column still
    // focuses its own box).
    bool focoNaPesquisa = true;
    // A repair whose name check answers "SIM" compares the documents under
    // every register kind, a branch included (false: only a plain entity's
    // or a head office's name is checked).
    bool nomeConferidoEmTodoCadastro = false;
    // A pick of the IE indicator of a record other than a person's sends the
    // focus to the CNPJ (false: the focus stays on the list).
    bool indicadorLevaAoCnpj = true;
    // That pick puts the document box of the class first in the tab order:
    // a person's CPF (false: the order stays), a company's CNPJ (false: the
    // order stays).
    bool indicadorCpfPrimeiro = true;
    bool indicadorCnpjPrimeiro = false;
    // The company class puts the IE indicator first in the tab order (false:
    // the order stays).
    bool indicadorPrimeiroNaEmpresa = true;
    // The person class puts the CPF first in the tab order (false: a member
    // with no class combo, whose screen keeps its order: the label, the CPF,
    // the RG).
    bool cpfPrimeiroNaClasse = true;
    // The phone and channel buttons open their sub-screens on the owner's
    // list ("INICIAR") and hand over no operation (false: the chosen
    // operation's include or maintenance text and mode go with them).
    bool subtelasNoInicio = false;
    // The list mode "INFORMAR" under the maintenance operation shows the
    // contact button too (false: the list modes show no list button).
    bool contatoNaListaDaManutencao = false;
    // The include shows the contact button (false: its layout shows none;
    // the lists' frame holding it is hidden in that mode either way).
    bool contatoNaInclusao = true;
    // Fields drawn in a font of their own: the object name of a field and
    // its font, bold, at `pontos` points (0: the screen's own size). A field
    // not named keeps the screen's font.
    struct FonteCampo {
        QString campo;
        int pontos = 0;
    };
    QVector<FonteCampo> fontesDosCampos;
    // A person shown with a stored IE indicator that is none of 1, 2 and 9
    // keeps the exempt indicator's text its class wrote (false: an empty
    // text); with none stored the combo shows none.
    bool indicadorIsentoDaPessoaNaExibicao = false;
    // The display writes the stored class into the class box as its text,
    // whatever the box's list holds ("PESSOA FISICA" on a company-only list),
    // and a row without a class leaves the text the list fill wrote (false:
    // the box shows a class of its list only, none for a row without one).
    bool classeEscritaNaExibicao = false;
    // A record shown read-only leaves the address, or the main contact's
    // frame and the information page's "OUTROS" frame, as they were (false:
    // locked with the record's data).
    bool enderecoLivreNaSelecao = false;
    bool contatoLivreNaSelecao = false;
    // The include and the alteration put the focus on the record's first
    // field still to fill (false: it stays where the layout's locking of the
    // operation combo, or the hiding of the alter button, sent it).
    bool focoNoPrimeiroCampo = true;
    // The species and field-of-activity picks take the code of the first row
    // of the name shown (false: the code of the row picked, among rows of one
    // name).
    bool especieECampoPeloNome = false;
    // The complement kind picked takes the code of the first row of the name
    // shown (false: the code of the row picked, among rows of one name).
    bool complementoPeloNome = false;
    // The species pick alone takes the code of the first row of its name.
    bool especiePeloNome = false;
    // The activity frame is shown by the pick of a field of activity alone
    // and stays in sight until the screen closes (false: every layout hides
    // it and a record shown with a field and an activity shows it).
    bool atividadeSoPelaEscolha = false;
    // The help line keeps its text in sight while the register searches,
    // over the search frames (false: the search takes its place).
    bool ajudaNaPesquisa = false;
    // Routines whose failure only stores their location code and name: the
    // error is not reported and the screen goes on.
    QStringList rotinasSoRegistradas;
    // Tool tips of the command buttons, by object name (a button not listed has none).
    QHash<QString, QString> dicasBotoes;
    // The postal-code button and the buttons of the three lists carry their
    // tool tips (false: none of them has one).
    bool dicasCepEListas = true;
    // The display leaves LBLIDtRS at the member's own entity type, whatever
    // the row holds, so its lists read under that type (false: the row's
    // type as SIS_RS_IDTIPO names it, see `idtRSDaLinha`).
    bool tipoDoMembroNaExibicao = false;
    // Where the display reads the register kind that LBLIDcRS takes from:
    // SIS_RS_IDCADASTRO, so a kind that table lacks reads empty (the
    // default), or the row itself.
    enum class KindNaExibicao { DaTabela, DaLinha };
    KindNaExibicao idcRSNaExibicao = KindNaExibicao::DaTabela;
    // The codes of the field of activity and of the activity are read from
    // their tables: one the table lacks shows empty with its name, and a
    // field of activity the table lacks empties the activity too (false:
    // the row's code stays in its label).
    bool atuacaoDaJuncao = false, atividadeDaJuncao = false;
    // A company's display makes the IE option pair visible (false: the pair
    // keeps the visibility the layout gave it).
    bool opcoesIEVisiveisNaExibicao = true;
    // How the display treats the complement box of each address: it leaves
    // its visibility as it was (the default); shows it for a stored kind
    // other than "none" or a stored text, on every address; does so on the
    // delivery address only; or shows it for a kind whose name is not
    // "S/COMPLEMENTO" and hides it otherwise.
    enum class ComplementoNaExibicao { Intocado, PorCodigoOuTexto, SoNaEntrega, PorNome };
    ComplementoNaExibicao complementoNaExibicao = ComplementoNaExibicao::Intocado;
    // The delivery address's state registration is shown as its text alone:
    // no option is chosen and the box keeps its state (false: "ISENTO" picks
    // the exempt option and locks the box).
    bool ieDaEntregaSoTexto = false;
    // A delivery address with no city shows the city's code "0" (false: empty).
    bool cidadeDaEntregaNulaZero = true;
    // The NF-e import finds the issuer by the CPF its access key carries too,
    // not by the CNPJ alone (false: by the CNPJ alone).
    bool emitentePeloCpf = false;
    // The NF-e file frame and the preview frame keep their screen's places
    // (twips), the file name on pink and the folder, key and issuer values
    // in bold 13.5 points (false: one column laid out by the frame).
    bool nfeNosLugares = false;
    // The display writes the species' name into the register-kind combo as
    // well, beside the species' own combo (false: the combo shows the row's
    // kind).
    bool especieTambemNoCadastro = false;
    // A stored register kind that the combo's list does not offer still
    // shows its name as the combo's text (false: the combo shows none).
    bool cadastroForaDaListaNoTexto = false;
    // The load writes the member's own entity type and the register kind
    // (1), as idtRSNaCarga and idcRSNaCarga would (false: those two say).
    bool identidadeDaCarga = false;
    // Routines whose failure reaches the error report with no routine name
    // of their own (an empty name; their code is the one `locaisProprios`
    // gives them).
    QStringList rotinasSemNome;
    // A click on the grid while it holds no record (its title row is the
    // current one) takes the title of the key column ("CODIGO") as the key
    // and shows the mode "SEL", whose display finds nothing to show (false:
    // the click selects nothing).
    bool tituloDaGradeSeleciona = false;
    // The load makes the screen the current one: TELA_ATUAL takes its
    // display name (false: the load leaves TELA_ATUAL as the opener set it).
    bool atualNaCarga = true;
    // The record display clears the screen first (false: the boxes it does
    // not write keep what they held; a record no longer active still leaves
    // the screen empty, with no key).
    bool limparAntesDeExibir = true;
    // Which lists of the record on screen the phone and channel sub-screens
    // and the contact register reload after a save and after a deletion (a
    // list left out changes only when a record is shown again).
    struct ListasRecarregadas {
        bool fones = true, comunicacoes = true, contatos = true;
        static ListasRecarregadas nenhuma() { return {false, false, false}; }
    };
    ListasRecarregadas listasAposGravar, listasAposExcluir;
    // The contact list is read again once the contact register opened from
    // its button closes, whatever was done there (false: only the contact
    // register's call-back reads it again).
    bool contatosAoFecharOCadastro = false;
    // The pop-up's postal-code item opens the postal-code register as it
    // stands: no caller's name and no ready flag of its own (false: it opens
    // it as the panel does, under the postal-code register's own name).
    bool cepDoMenuSemContexto = false;
    // The postal-code screen hands a code chosen there back to the main
    // address: the member registers as a receiver under its display name
    // (false: the screen serves it nothing, and the address is taken by
    // typing the code and Enter).
    bool cepDevolvido = false;
    // The postal-code criteria of the "OUTROS" search compare the code that
    // Enter in their box found, while the box still shows that code; a code
    // typed and not confirmed, or one the postal codes lack, compares
    // nothing (false: the code the box shows, looked up at the search; a
    // code the postal codes lack finds no record).
    bool cepDaPesquisaPeloEnter = false;
};

// The command buttons' tool tips that the supplier's family of screens
// shares (the supplier shows three of them; the service provider, the income
// source and the everyday supplier all six).
inline QHash<QString, QString> dicasBotoesDeComando() {
    return {{QStringLiteral("BTAJUDA"), QStringLiteral("ACESSA A TELA DE AJUDA DO SISTEMA ")},
            {QStringLiteral("BTCancel"), QStringLiteral("CANCELA A OPERAÇAO DE MOMENTTO")},
            {QStringLiteral("BTALTERAR"), QStringLiteral("ALTERA O ITEN SELECIONADO")},
            {QStringLiteral("BTSAIR"), QStringLiteral("PERMITI SAIR DA TELA")},
            {QStringLiteral("BtSalvar"), QStringLiteral("PERMITI GRAVAR OS DADOS CADASTRADOS")},
            {QStringLiteral("BtExcluir"), QStringLiteral("EXCLUI O ITEM SELECIONADO")}};
}

// The record navigation buttons of the never-shown frame Framovimento.
inline QStringList botoesDeMovimento() {
    return {QStringLiteral("BTINICIO"), QStringLiteral("BtANTES"), QStringLiteral("BtPROXIMO"), QStringLiteral("BtFINAL")};
}
// The hidden "Carregar Consulta" button.
inline QPair<QString, QString> botaoConsulta() { return {QStringLiteral("BTCONSULTA"), QStringLiteral("Carregar Consulta")}; }

// A member whose cancel button carries another object name: its button
// lists follow the name.
void cancelarComo(PerfilCadastro &p, const QString &nome);

}  // namespace korv
