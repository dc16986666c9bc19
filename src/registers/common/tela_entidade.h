#pragma once
// The legal-entity register screen shared by every member of the family:
// register kind, class and documents, the main address and the extra
// addresses of the address model, the principal contact, the phone, channel
// and contact lists, the status flags, the NF-e import, the checks before
// saving and the save of the main row, the extra addresses and the fiscal
// participant. A member gives its profile and adds its own blocks through
// BlocoCadastro.
#include "core/texto.h"
#include "platform/maskedit.h"
#include "registers/common/cadastro_endereco.h"
#include "registers/common/cadastro_listas.h"
#include "registers/common/cadastro_status.h"
#include "registers/common/cadastro_teclas.h"
#include "registers/common/cadastro_tela.h"
#include "registers/common/leitura_nfe.h"
#include "registers/common/receptores.h"
#include "registers/common/registro_entidade.h"
#include "ui/kit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace korv {

class Conexao;
class Recordset;

// One column of the main row as a save writes it.
struct ColunaGravada {
    QString coluna;
    QVariant valor;
    bool naAlteracao = true;  // also written by an update
};

// What truly belongs to one member: a page or section with its own load,
// save and checks. The shared screen calls every block at each step.
class BlocoCadastro {
public:
    virtual ~BlocoCadastro() = default;
    virtual void blocoLimpar() {}
    // List fills of the include and display modes.
    virtual void blocoCarregarCombos() {}
    // After the shared layout of the mode in LBLPROCESSO.
    virtual void blocoMostrarObjetos() {}
    // Extra columns (", X.COL AS NAME") and joins of the display statement.
    virtual QString blocoSelecao() const { return {}; }
    virtual QString blocoJuncoes() const { return {}; }
    virtual void blocoMostrarDados(const Recordset &) {}
    // Its own values into the record before a check or a save (main-row
    // columns with definir, or its values in `proprios` that its
    // BlocoRegistro writes to its own tables).
    virtual void blocoParaRegistro(RegistroEntidade &) {}
    // Its own values shown from the record the display loaded.
    virtual void blocoDoRegistro(const RegistroEntidade &) {}
    // Runs after the shared checks of the documents and addresses; false
    // when it refused (it has shown its message and set FLAG_CONSISTE).
    virtual bool blocoConsistir() { return true; }
    // Extra columns of the main row (earlier form of blocoParaRegistro).
    virtual void blocoColunas(QVector<ColunaGravada> &, bool inclusao) {}
    // Tables written from widgets, inside the save's transaction, after the
    // record (earlier form of BlocoRegistro::gravar).
    virtual void blocoGravar(Conexao &, bool inclusao, const std::function<void(int, const char *)> &etapa) {}
};

class TelaEntidade : public TelaCadastro,
                     public ListaFones,
                     public ListaComunicacoes,
                     public ListaContatos,
                     public ReceptorFilial,
                     public ReceptorCep {
    Q_OBJECT
public:
    explicit TelaEntidade(const PerfilCadastro &perfil);
    ~TelaEntidade() override;

    // Identity and documents frame.
    QGroupBox *FRACLIENTE;
    QLabel *LBLCRSVISIVEL;
    QComboBox *CMBCADASTRO, *CMBCLASSE, *CMBINDICADORIE;
    QLineEdit *TXTNOMECLIENTE, *TXTFANTASIA, *TXTETIQUETA, *TXTRG, *TXTIE;
    MaskEdBox *MSKCPF, *MSKCNPJ;
    QLabel *LBLMCPFCNPJ, *LBLMRGIE, *LBLMRAZAO;
    QRadioButton *OPTIE, *OPTISENTO;
    QGroupBox *FRASELRAZAO, *FRACLIENTEPRINCIPAL, *FRAMATRIZ;
    QComboBox *CMBTIPORAZAO, *CMBRAZAOSOCIAL;
    QPushButton *BTCANCELAR_RS, *BTCONFIRMAR_RS;
    QLabel *LBLRAZAOPRINCIPALV, *LBLMATRIZV, *LBLCMZV;
    // The principal's key beside its name (LBLCRS_PRI on the screen), shown
    // for a sub-client only, and the picture of the principal's selection.
    QLabel *LBLCRS_PRIV, *PCTSUBRAZAO;
    QGridLayout *gradeDados;  // where the members add their own rows
    // Addresses: the main one and the extras of the address model (the
    // second and third tabs, delivery and billing or pickup).
    TabStrip *TABCADENDERECO;
    BlocoEndereco *endPrincipal, *endEntrega = nullptr, *endFatura = nullptr;
    QCheckBox *CHKEND_ENTREGAIGUAL = nullptr, *CHKEND_FATIGUAL = nullptr;
    // Other information.
    TabStrip *TABINFO;
    QGroupBox *FRACONTATOS_PRINCIPAL, *FRACONTATOS_OUTROS, *FRACONTATOS_MSGCAD;
    QLineEdit *TXTCONTATOPRINCIPAL, *TXTEMAIL;
    MaskEdBox *MSKTELEFONE, *MSKFAX;
    ListasContato *listas;
    QGroupBox *FRAATIVIDADE, *FRAOUTROS;
    QComboBox *CMBATIVIDADE, *CMBATUACAO;
    PainelStatus *FRAMOSTRA;
    QComboBox *CMBESPECIE;
    // The reference point of the address: several lines, 255 characters.
    kit::CaixaLinhas *TXTREFERENCIALOCALEND;
    MaskEdBox *MSKNIVER;
    QLabel *LblDtCadastro, *LblDtAtualizacao, *LBLDTULTIMOCONTATO;
    // The extra page "OUTROS" of a member that has one (nullptr: none).
    QWidget *PAGINAOUTROS = nullptr;
    // NF-e import.
    QGroupBox *FRAARQUIVO, *FRAVISUALIZAR;
    QLineEdit *LBLARQUIVONFE;  // chosen folder
    QPushButton *DIRARQUIVONFE;
    QListWidget *File1;
    QComboBox *CMBTIPODEARQUIVO;  // file type box: filled, read by nothing
    QLabel *LBLARQUIVOV, *LBLUF_XML, *LBLMESANO, *LBLCNPJ, *LBLNOTAFISCAL, *LBLCHAVEACESSO, *LBLTIPORAZAO,
        *LBLRAZAOSOCIAL;
    QPlainTextEdit *webTarget;

    // Hidden labels.
    QString LBLIDcRS, LBLCMZ, LBLMATRIZ, LBLRAZAOPRINCIPAL, LBLCRS_PRI, LBLIDtRSPRI, LBLIDcRSPRI, LBLCMZPRI, LBLCLISUB;
    QString LBLIDeRS, LBLCODIDIE, LBLSPS, LBLSPS_NEW, LBLCODCONDOMINIO;
    QString LBLCADASTROENTREGA, LBLCADASTROFATURA;
    QString LBLcATUA, LBLcATCOM;
    QString LBLBUSCACEP, LBLCEP, LBLTIPOCEP, LBLNIVELATUAL;
    QString LBLARQUIVO;
    // The record the display loaded (empty on include); a check or a save
    // binds the fields into a copy of it.
    const RegistroEntidade &registro() const { return m_registro; }
    RegistroEntidade paraRegistro();
    // A field bound to a main-row column: read into the record, shown from it.
    struct Ligacao {
        QString coluna;
        std::function<QVariant()> ler;
        std::function<void(const QVariant &)> mostrar;
        QString nome;  // the field's name on the screen
    };
    QVector<Ligacao> ligacoes() const;
    // The widget of a field named by a failed check.
    QWidget *campo(const QString &nome, int endereco) const;

    // Public routines called by other screens.
    void LIMPAR_CAMPOS() override;
    // What the clearing under way empties: the member's blocks ask it for
    // their own fields.
    const Limpeza &limpeza() const { return m_limpeza; }
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void CmbClasse_Click();
    void MOSTRAR_CEP() override;
    void MOSTRAR_CEP_EE() override;
    void MOSTRAR_CEP_EF() override;
    QString idCep(EnderecoCep endereco) const override;
    void definirIdCep(EnderecoCep endereco, const QString &idCep) override;
    QString buscaCep() const override { return LBLBUSCACEP; }
    QString cepDigitado() const override { return LBLCEP; }
    void OPTIE_Click();
    // The codes of the field of activity and of the activity a save writes
    // (a stored code the display showed as none stays as stored while no
    // other field of activity was picked).
    QVariant codigoDaAtuacao() const;
    QVariant codigoDaAtividade() const;
    void AJUSTAR_GRIDCONTATO();
    void CARREGAR_GRIDCONTATO() override;
    void CARREGAR_GRIDFONE() override;
    void CARREGAR_GRIDCOM() override;
    bool fonesRecarregadosApos(bool exclusao) const override;
    bool comunicacoesRecarregadasApos(bool exclusao) const override;
    bool contatosRecarregadosApos(bool exclusao) const override;
    void receberFilial(const EscolhaFilial &escolha) override;
    void CMBRAZAOSOCIAL_Click();

    // Handlers.
    void CMBCADASTRO_Click();
    void CMBINDICADORIE_Click();
    void focarPrimeiroCampo();
    void CMBTIPORAZAO_Click();
    void CMBESPECIE_Click();
    void FRACLIENTE_DragDrop();
    void OPTISENTO_Click();
    void CHKEND_ENTREGAIGUAL_Click();
    void CHKEND_FATIGUAL_Click();
    void CMBATUACAO_Click();
    void CMBATIVIDADE_Click();
    void BTCONFIRMAR_RS_Click();
    void BTCANCELAR_RS_Click();
    // The principal held when the selection frame opens, which its cancel puts back.
    void guardarPrincipal();
    void BTTELEFONE_Click();
    void BTCOMUNICACAO_Click();
    void BTCONTATO_Click();
    void MOSTRAR_STATUS_CLIENTE();

    void MOSTRAR_OBJETOS() override;
    // An include picked from the operation list starts from empty fields.
    void iniciarModo() override;
    void CONSISTE() override;
    void GRAVAR() override;
    // The process number a save checks and writes under (LBLPSE, or the
    // maintenance's for an alteration under an option of no mode).
    QString operacaoDaGravacao() const;
    QString mensagemAposIncluir() const override { return perfil().textos.aposIncluir; }

    // Field checks on leaving a field.
    void documentoAoSair(MaskEdBox *m, bool cnpj);
    // The Receita Federal's refusal of a CNPJ's or CPF's check digits.
    static QString documentoInvalido(bool cnpj);
    void inscricaoAoSair(QLineEdit *ie, const QString &uf, const QString &cmun);
    void duplicadoAoSair(QWidget *w, const QString &coluna, const QString &mensagem);

    // NF-e import.
    void pastaEscolhida(const QString &pasta);
    void File1_Click(const QString &arquivo);
    void VERIFICAR_RAZAO();
    void BTVER_Click();
    void BTCADASTRAR_Click();
    QString caminhoArquivo() const { return m_caminho; }

    // Places a member's frame on the extra page "OUTROS", below what it holds.
    void adicionarNaPaginaOutros(QWidget *w);
    // A row of the data frame's grid below the rows it holds: each field
    // after its caption (an empty caption: the label the kit gave the
    // field), two fields a row.
    void linhaDados(const QList<std::pair<QString, QWidget *>> &campos);

    // A failed check: page, sub-page and focus; sets FLAG_CONSISTE.
    bool falha(QWidget *foco, int aba, int abaEnd = -1);
    // The focus into an enabled box, the pages that hold it brought to the front.
    void focarNaSuaPagina(QWidget *foco);
    bool empresa() const { return CMBCLASSE->currentText() == QLatin1String("PESSOA JURIDICA"); }

protected:
    // The lists the member names take typed text (run again by a member
    // that adds lists of its own).
    void listasTomamTexto();
    // A member's own blocks, called at each step in the order added.
    void adicionarBloco(BlocoCadastro *b) { m_blocos << b; }
    // A member's own field bound to a column of the main row, as the shared
    // fields are: emptied with the screen, shown from the record a display
    // loaded, read into the record by a check or a save (a text: null when
    // empty; a date box: null when it holds no date).
    void ligarCampo(const QString &coluna, QLineEdit *caixa);
    void ligarData(const QString &coluna, MaskEdBox *data);
    // Places the relationship page (FRAOUTROS) on TABINFO; a member may
    // add pages of its own around it.
    virtual void montarRelacionamento();
    // Finishes the construction: key rules, handlers, call-backs, load.
    void iniciar();
    // The fonts the profile gives its fields; a member's own block calls it
    // again once its fields are made.
    void aplicarFontes();
    // Runs `f` on leaving the widget.
    void aoSair(QWidget *w, const char *rotina, std::function<void()> f);
    // The key rule of box `w`: the member's own where its profile lists the
    // box (`caixas`), else `padrao`.
    RegraTecla regraDaCaixa(QWidget *w, RegraTecla padrao);

private:
    // The contact list, after writing the member's own type where it names one.
    void carregarContatos();
    void montarDados();
    void montarEnderecos();
    void montarOutros();
    void montarNfe();
    void ligarRegras();
    void ligarTeclas();
    void ligarCliques();
    void ligarSaidas();
    void receber();
    // The display statement: the main row, its addresses and the blocks' columns.
    QString selecaoDoRegistro() const;
    void mostrarClasseEDocumentos(Recordset &rs);
    BlocoEndereco *bloco(EnderecoCep e) const;
    QCheckBox *caixaIgual(int i) const { return i == 0 ? CHKEND_ENTREGAIGUAL : CHKEND_FATIGUAL; }
    BlocoEndereco *extra(int i) const { return i == 0 ? endEntrega : endFatura; }
    void copiarEmitente();
    void aplicarModeloDocumento();
    void classePelaEspecie();
    void fixarIsento();
    void documentoNaOrdem();
    void inscricaoPorIndicador();
    void mostrarPaginaOutros(bool habilitada);
    QVector<BlocoCadastro *> m_blocos;
    QVector<Ligacao> m_ligacoesProprias;
    RegistroEntidade m_registro;
    // The species text the code in LBLIDeRS was set for (a pick, the
    // member's preset, the record shown).
    QString m_especieDoCodigo;
    // The IE indicator was hidden by a foreign class, shown again by the next person or company.
    bool m_indicadorOcultoPelaClasse = false;
    // What the clearing under way empties.
    Limpeza m_limpeza;
    // The load's start has written the member's entity type and kind.
    bool m_identidadeEscrita = false;
    // The record shown, the field of activity's label as it showed it, and
    // the stored codes it showed as none because their tables lack them.
    qint64 m_crsMostrado = 0;
    QString m_atuaMostrada;
    QVariant m_atuaOculta, m_atcomOculta;
    QString m_caminho;
    LeituraNfe m_nfe;
    int m_abaOutros = -1;
    QStringList m_principalGuardado;
};

}  // namespace korv
