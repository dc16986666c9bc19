#pragma once
// The report screen: one implementation for every report and query screen
// of its profile. The option frame offers the catalogue's operations and
// then their reports; the report mode shows the search tab (entity
// picker, user, address, period, region and view options), the grouping
// tab and, after a search, the result tab; the search checks the choices
// and runs the member's loader; the result prints as a landscape listing
// and exports to a workbook.
#include "platform/flexgrid.h"
#include "registers/common/receptores.h"
#include "reports/common/relatorio_perfil.h"
#include "ui/tela.h"

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace korv {

class FlexGrid;
class MaskEdBox;
struct PedidoVariante;
struct TextosImpressao;
class RotuloClicavel;
class TabStrip;

class TelaRelatorio : public TelaCiclo, public ReceptorFilial {
    Q_OBJECT
public:
    explicit TelaRelatorio(const PerfilRelatorio &perfil);
    ~TelaRelatorio() override;

    const PerfilRelatorio &perfil() const { return m_p; }

    // Hidden labels beyond the identity ones of every screen.
    QString LBLcREL, LBLIDcRS, LBLCMZ, LBLTIPOCST_RS, LBLNIVELATUAL, LBLPRINT, LBLSETserv, LBLCUS;
    // Address codes of the address frame.
    QString LBLCUF, LBLUF, LBLCMUN, LBLcBAIRRO, LBLCLG;
    // What a detailed pending-items list leaves of its rows: the PRNFE, the
    // RMR and the entry invoice's date of the last row that had each.
    QString LBLPRNFE, LBLRMR, LBLDT_NFE;
    // The corporate name of the entity chosen; no routine of the screen reads it.
    QString LBLMATRIZ;

    // Counters and keys (32-bit counters).
    qint32 ITENS_SELECIONADOS = 0;
    qint32 PAGINA = 0;
    // The running item number of the last printed list.
    qint32 ITEM_IMPRESSO = 0;
    QString CHAVE_RELATORIO, CHAVE_AGRUPAMENTO;

    // Button bar.
    QPushButton *BTCANCELAR, *BTPESQUISAR, *BTEXCEL, *BtImp, *BTAJUDA, *BtSair;
    QVector<QPushButton *> extras;
    // Option frame.
    QGroupBox *FRAOPCAO;
    QLabel *LBLSELECAOVISIVEL, *LBLAJUDA;
    QComboBox *CMBOPCAO;
    // Information frame.
    QGroupBox *FRADADOS;
    // Tabs and the search page.
    TabStrip *TABGERAL;
    QGroupBox *FRAPESQUISA_FISCAL, *FRARAZAOSOCIAL, *FRAMOSTRARRS, *FRAUSUARIO, *FRACIDADEBAIRRO, *FRADATAS,
        *FRARELATORIO, *FRAGRID = nullptr;
    RotuloClicavel *LBLTIPORS, *LBLRAZAOSOCIAL, *LBLMSETSERV;
    QComboBox *CMBTIPORAZAO, *CMBRAZAOSOCIAL, *CMBUSUARIO;
    QComboBox *CMBESTADO_CST, *CMBCIDADE_CST, *CMBBAIRRO_CST, *CMBLOGRADOURO_CST;
    QPushButton *BTLIMPARPESQUISA;
    QComboBox *CMBFILTRO, *CMBDATA, *CMBPB, *CMBANO, *CMBREGIAO;
    QComboBox *CMBSTATUS = nullptr;
    QLabel *LBLMDATA, *LBLINICIO, *LBLFIM;
    RotuloClicavel *LBLMSELFILTRO;
    MaskEdBox *MSKDATA, *MSKDATAINICIO, *MSKDATAFIM;
    QRadioButton *OPTANALITICO, *OPTSINTETICO;
    QComboBox *CMBORDENAR, *CMBRELATORIO, *CMBGRID;
    QLineEdit *TXTPESQUISA = nullptr;
    QRadioButton *OPTQQPARTE = nullptr, *OPTCOMECA = nullptr, *OPTFIM = nullptr;
    // Grouping page.
    QGroupBox *FRAAGRUPAMENTO;
    QCheckBox *CHKAGRP_UF, *CHKAGRP_RAZAO, *CHKAGRP_CIDADE, *CHKAGRP_STATUS, *CHKAGRP_BAIRRO, *CHKAGRP_REGIAO;
    QLabel *LBLAJUDASINTETICO;
    QLabel *LBLGRID = nullptr;  // the grid kind's caption
    // Result page.
    QGroupBox *FRARESULTADO;
    FlexGrid *GRIDDADOS;
    QLabel *LBLITENSELECIONADOS, *LBLQTDE_REG;

    // ---- Spine ------------------------------------------------------------------
    void LIMPAR_CAMPOS() override;
    // PREPARAR_RELATORIO: the lists of the mode (a member's hook).
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES();
    void CMBOPCAO_Click();
    void CONSISTE();
    void CONSISTE_TEMPO();
    void BTPESQUISAR_Click();
    void BTCANCELAR_Click();
    void BtSair_Click();
    // ---- Filters ----------------------------------------------------------------
    void CMBFILTRO_Click();
    void CMBDATA_Click();
    void CMBORDENAR_Click();
    void OPTANALITICO_Click();
    void OPTSINTETICO_Click();
    void IDENTIFICAR_RELATORIO();
    void ATUALIZAR_PESQUISA();
    void CMBSTATUS_Click();
    void CHKAGRP_RAZAO_LostFocus();
    // A click on the caption "OPÇÃO DE FILTRO" (members with limparPeriodoNoRotulo).
    void LBLMSELFILTRO_Click();
    // ---- Entity picker --------------------------------------------------------------
    void CMBTIPORAZAO_Click();
    void CMBRAZAOSOCIAL_Click();
    void LBLRAZAOSOCIAL_Click();
    void LBLTIPORS_Click();
    void receberFilial(const EscolhaFilial &escolha) override;
    // ---- Address cascade --------------------------------------------------------------
    void CMBESTADO_CST_Click();
    void CMBCIDADE_CST_Click();
    void CMBBAIRRO_CST_Click();
    void CMBLOGRADOURO_CST_Click();
    void BTLIMPARPESQUISA_Click();
    // ---- Result actions -------------------------------------------------------------
    void BtImp_Click();
    // One copy; false when nothing was printed (the synthetic view).
    bool IMPRESSAO();
    void BTEXCEL_Click();

    // The result page after a load of `linhas` rows, already written into
    // GRIDDADOS as they were read, or the not-found path.
    void mostrarGradePreenchida(int linhas);
    void semResultado();
    // The same, the layout of the load (`ajustar`) run again before the
    // result's tab, frame and grid are hidden, and the total's label
    // (LBLQTDE_REG) hidden only when `total`.
    void semResultado(const std::function<void()> &ajustar, bool total);
    // The grid laid out for a column table, the counter at 0.
    void ajustarGrid(const QVector<ColunaGrade> &colunas);

    // Runs a routine of one of the profile's variants on this screen, by
    // the variant's and the routine's names (no control of the screen starts
    // one): the routine reads the screen's choices and does to the screen
    // what it does (the grid laid out or filled, the result's labels,
    // buttons and tab, the not-found message, a print of the grid). False
    // when the profile has no such routine.
    bool executarVariante(const QString &variante, const QString &rotina);

    // The period as the statements read it.
    struct Periodo {
        bool ativo = false;
        QString inicio, fim;  // yyyy-mm-dd, the last day included
    };
    // The period of the date basis: none when the kind is empty, the basis
    // is none of `bases`, a single box is untouched, or the kind is one that
    // no loader reads yet (the single boxes beyond the day and the month, the
    // parts of the year).
    Periodo periodo(const QStringList &bases) const;
    const TipoPeriodo *tipoPeriodo() const;

    // A frame of the search page or of an extra page, by name (nullptr if none).
    QGroupBox *quadroDaTela(const QString &nome) const;
    // An inner tab strip of an extra page, by name.
    TabStrip *abasInternas(const QString &nome) const;
    // Places a member's panel at the top of the search page.
    void adicionarNaPesquisa(QWidget *w);
    // Places a member's panel on a search page drawn in twips, at its place
    // in the search frame.
    void colocarNaPesquisa(QWidget *w, const Lugar &lugar);
    // The grouping check box of that name (nullptr if the profile has none).
    QCheckBox *grupo(const QString &nome) const;

    QString localDaRotina(const QString &rotina) const override {
        return m_p.conhece(rotina) ? m_p.local(rotina) : QString();
    }

protected:
    // Hooks of a member.
    // The lists of the mode (PREPARAR_RELATORIO): the template's by default.
    virtual void prepararRelatorio();
    // The search past the check (the loader); none for a validate-only member.
    virtual void carregar() {}
    // The click of an extra button.
    virtual void botaoExtra(const QString &nome) { Q_UNUSED(nome); }
    // The end of laying out the report mode, before the search page is
    // brought forward.
    virtual void aoEntrarRelatorio() {}
    // The report mode's step for the member's own inputs on the search
    // frame, run once that frame shows and before the period frame does.
    virtual void aoMostrarPesquisa() {}
    // The key of the report line of the printed listing (IDENTIFICAR_RELATORIO).
    virtual QString chaveRelatorio();
    // The lines printed in large type under the title block.
    virtual QStringList linhasTitulo() const;
    // The status a member's status choice holds (its LBLSPS; "" none).
    virtual QString statusEscolhido() const { return QString(); }

    int numeroFormulario() const override { return m_p.cfs; }
    QString localDe(const QString &rotina) const override;
    QString nomeRecordado(const QString &rotina) const override;
    void aposIdentificar() override;
    void aoEscolherOperacao(qint32 pse) override;
    bool eventFilter(QObject *o, QEvent *e) override;

    // Runs a routine under the profile's code for it.
    void executar(const char *nome, const std::function<void()> &f) { rotina(nome, f); }

private:
    const PerfilRelatorio &m_p;
    QWidget *m_topoPesquisa = nullptr;
    QVector<QWidget *> m_quadrosExtras;
    QVector<TabStrip *> m_abasExtras;
    QVector<QCheckBox *> m_grupos;
    // A view option clicked by the user (not the report mode's own choice).
    bool m_visaoDoUsuario = false;
    // The city whose districts the district list offers: a state chosen
    // again empties the city code and leaves that list on offer.
    QString m_cidadeDosBairros;
    // The layout, one function per frame or page, in the order they are made.
    void montarTela();
    QHBoxLayout *montarBarra();
    void arrumarBarra(QHBoxLayout *barra, int margem);
    void aplicarAparencia();
    void montarQuadroOpcao();
    void montarQuadroDados();
    QString nomeElementoLBL(const QString &parte) const;
    // The object name of a caption that the label array may count: its
    // element's name where the profile lists `parte`, else `nome`.
    QString nomeOuElemento(const char *nome, const QString &parte) const;
    void montarPaginaPesquisa();
    void montarPesquisaEmTwips(QWidget *pagina0);
    void montarQuadroNome();
    void montarQuadroNomeEmTwips();
    void montarQuadroRazao();
    void montarQuadroUsuario();
    void montarQuadroEndereco();
    void montarQuadroDatas();
    QWidget *montarRegiao();
    void montarQuadroRelatorio();
    void montarPaginasExtras();
    void montarPaginaAgrupamento();
    void montarGrupos();
    void montarPaginaResultado();
    void ligarEventos();
    void preencherListas();
    void encherCombo(QComboBox *c, const QStringList &itens, const QString &texto);
    void imprimirListagem();
    void aplicarBaseFixa();
    bool grupoMarcado() const;
    // What the variants read of the screen: its choices, the texts a print
    // carries.
    PedidoVariante pedidoDaTela() const;
    TextosImpressao textosDaTela() const;
    // The run of a work-table fill run alone, whose rows the next routine
    // of a variant and the exit remove.
    QString m_execucaoCarga;
    void descartarCarga();
};

// Whole-number text of a label for a bound value (null when empty or not a number).
QVariant codigoRotulo(const QString &t);
// A grouping box counts as ticked only fully ticked: its grey state is not.
bool marcado(const QCheckBox *c);
// A pick-only combo of the report screens and their panels (its text only
// comes from its list): a click on its text opens the list.
void abrirListaAoClicar(QComboBox *c);

}  // namespace korv
