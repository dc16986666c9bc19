#pragma once
// The supervisor's service desk: the run-time errors the error report
// recorded, searched and worked through the desk's own protocols (DSIC):
// error corrections (CES), internal failure reports (RCFI) and processes in
// development (PDS), with their positions, conclusion and printed sheets.
#include "core/alteracao.h"
#include "servicedesk/tela_atendimento.h"

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace korv {

struct FiltroErrosDsic;

class ArvoreProcessos;
class FlexGrid;
class MaskEdBox;
class TabStrip;

// dsic.cpp builds and starts the screen and holds its events; it uses the
// grids and the protocol record of dsic_protocolo.cpp and the prints of
// dsic_impressao.cpp, which call nothing of it.
class SIS_FRMDSIC : public TelaAtendimento {
    Q_OBJECT
public:
    SIS_FRMDSIC();

    // The desk opens, and writes, only for the highest access level; false
    // (after telling the user) otherwise.
    static bool acessoPermitido();

    QString LBLIDtDSIC;  // protocol kind: "1" CES, "2" RCFI, "3" PDS
    QString LBLNR_ERRO;
    QString LBLIDPSE;
    QString LBLCUS_;  // issuer of the protocol or error shown

    QPushButton *BTGERARDSIC, *BTPDS, *btconcluir, *BTREIMPRIMIR, *BTAJUDA, *BTSAIR, *BTCANCELAR, *BTPESQUISAR,
        *BTIMPRIMIR, *BtSalvar;
    QGroupBox *FRAOPCAO, *FRACONTROLE, *FRADADOS;
    QLabel *LBLAJUDA;
    QComboBox *CMBOPCAO;
    QLineEdit *TXTNUMERO;
    TabStrip *TABGERAL;
    // Tab 0: search filters.
    QGroupBox *FRAPESQUISA;
    QComboBox *CMBMODULOKORVANDE, *CMBFORMULARIO, *CMBUSUARIO, *CMBORDENAR;
    QLineEdit *TXTCODIGOERRO;
    MaskEdBox *MSKDATAEMISSAO;
    QPushButton *BTAPAGADOR;
    QLabel *LBLOPERACAO, *LBLCODCMS, *LBLCODCFS, *LBLCODUSUARIO;
    QLabel *LBLMMODKORVANDE, *LBLMFORMULARIOKORVA, *LBLMUSSUARIO;
    // Tab 1: the process tree.
    QGroupBox *FRADADOS_GERAIS;
    ArvoreProcessos *ARVORE;
    QLabel *LBLAST, *LBLTOP, *LBLPRC_CSTA, *LBLPSE_CSTA;
    QComboBox *CMBDOC_AST, *CMBDOC_TOPICO, *CMBDOC_PROCEDIMENTO, *CMBPROCESSOS;
    QCheckBox *CHECKDSIC;
    // Tab 2: the errors.
    QGroupBox *FRAERROS;
    FlexGrid *GRIDERRO;
    QLabel *LBLMENSAGEM, *LBLITENSELECIONADOS;
    // Tab 3: the protocol.
    QGroupBox *FRAPRC_DSIC, *FRAPDS;
    QLabel *LBLNR_DSIC, *LBLFCEMISSAO, *LBLHREMISSAO;
    QLineEdit *TXTTITULO;
    QPlainTextEdit *TXTDETALHE_DSIC;
    QRadioButton *OPTPRI_BAIXA, *OPTPRI_MEDIA, *OPTPRI_ALTA, *OPTPRI_SUPERALTA;
    QComboBox *CMBPOSICAO_PDS;
    QCheckBox *CHKFIN;
    // Tab 4: the chosen error.
    QGroupBox *FRACES;
    QLabel *LBLCOD_ERRO, *LBLERRO, *LBLQTDE, *LBLSTATUS_ERRO, *LBLNR_ERRO_;
    QLabel *LBLFCEMISSAO_CES;  // the issuer line (LBLFCEMISSAO) on this tab
    FlexGrid *GRIDDETALHE_ERRO;
    QPushButton *BTESTCAD;
    // Tab 5 (never shown) and tab 6: the position.
    QGroupBox *FRARCFI, *FRAPOSICAO;
    QComboBox *CMBPOSICAO_DSIC;
    QPlainTextEdit *TXTPOSICAO_DSIC;

    void CONSISTE();
    void BtSalvar_Click();
    void BTCANCELAR_Click();
    void BTSAIR_Click();
    void BTPESQUISAR_Click();
    void BTAPAGADOR_Click();
    void CMBMODULOKORVANDE_Click();
    void CMBFORMULARIO_Click();
    void CMBUSUARIO_Click();
    void CMBOPCAO_Click();
    void GRIDERRO_Click();
    void TXTNUMERO_Enter();
    void CHKFIN_Click();
    void btconcluir_Click();
    void BTGERARDSIC_Click();
    void CMBPOSICAO_PDS_Click();
    void BTPDS_Click();
    void BTIMPRIMIR_Click();
    void BTREIMPRIMIR_Click();
    void IMPRIMIR_DSIC();
    void IMPRIMIR_CONSULTA_ERROS();
    void CARREGAR_GRIDERRO_DETALHADO(bool doErroEscolhido);

protected:
    void aoEscolherOperacao(qint32 pse) override;
    // In "SEL_ERRO" the chosen error is shown, in "SEL" the protocol.
    void mostrarDadosDoModo() override;

private:
    void montarBarra(QVBoxLayout *raiz);
    void montarTopo(QVBoxLayout *raiz);
    void montarPaginaPesquisa();
    void montarPaginaArvore();
    void montarPaginaErros();
    void montarPaginaDsic();
    void montarPaginaCes();
    void montarPaginasRcfiPosicao();
    void ligarSinais();
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CARREGAR_FORMULARIO();
    void AJUSTAR_GRIDERRO(FlexGrid *g, bool ocorrencias);
    void CARREGAR_GRIDERRO();
    void ATUALIZAR_PESQUISA();
    // The filters of tab 0 and the chosen order.
    FiltroErrosDsic filtroPesquisa();
    // The module's code (and with `formulario` the form's and the user's) of
    // the name its box shows, typed or picked; empty when the box is.
    void codigosMostrados(bool formulario);
    void MOSTRAR_DADOS() override;
    void MOSTRAR_ERRO();
    void mostrarEmissor();
    // The issuer line, on the protocol's tab and on the error's.
    void mostrarLinhaEmissor(const QString &linha);
    // False when the conclusion was refused: another station changed the protocol since it was shown.
    bool GRAVAR_DSIC();
    // False when the mark was refused: another station gave the error a protocol or a status since it was shown.
    bool GRAVAR_KORVANDE_ERRO();
    // After such a refusal: nothing was written; the error is shown again as it now stands.
    void erroAlteradoNoutraEstacao();
    // Runs the protocol's writes as one transaction of the catalogue, made
    // again whole after a deadlock; false when they refused the save.
    bool emTransacaoDoProtocolo(const std::function<void()> &escrever);
    void GRAVAR_POSICAO_DSIC();
    // False when the conclusion was refused: another station changed the process status the screen changed too.
    bool GRAVAR_PSE_PROCESSO();
    int spsPrioridade() const;
    // LBLIDPSE := the key of the process status CMBPOSICAO_PDS shows.
    void statusMostrado();
    bool m_escrevendo = false;
    // The protocol as loaded and as the fields gave it right after showing it.
    LinhaCarregada m_lidaDsic;
    // The error shown, as loaded.
    LinhaCarregada m_lidaErro;
    // The process status of the protocol shown, as loaded.
    QString m_idpseLido;
};

}  // namespace korv
