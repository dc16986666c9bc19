#pragma once
// The process query: the catalogue tree, module, form and implementation
// status as filters, the matching processes in a grid with their status
// statistics, printed lists in several layouts and the export of the grid.
#include "catalogue/comum.h"
#include "catalogue/consulta_processos_dados.h"
#include "catalogue/tela_ajuda.h"
#include "platform/flexgrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace korv {

class SIS_FRMAJUDA_CSTA_PSEPRC : public TelaArvore {
    Q_OBJECT
public:
    SIS_FRMAJUDA_CSTA_PSEPRC();

    QPushButton *BTCANCELAR, *BTPESQUISAR, *BTEXCEL, *BtImp, *BTSAIR, *BTAPAGAR_AST, *BTAPAGADOR, *BTAPAGASTUSPSE;
    // FRADADOS: the start mode's texts; FRADADOS_GERAIS: the tree's frame.
    QGroupBox *FRADADOS, *FRADADOS_GERAIS, *FRARELATORIO, *FRAFILTRAR_DETALHES, *FRAPESQUISA_ERROS, *FRASTATUS_PSE,
        *FRARESULTADO;
    QLabel *LBLSELECAO_, *LBLPSE_CSTA, *LBLMMODKORVANDE, *LBLCODCMS, *LBLMFORMULARIOKORVA, *LBLCODCFS, *LBLSTATUS_PSE,
        *LBLITENSELECIONADOS;
    QComboBox *CMBMODULOKORVANDE, *CMBFORMULARIO, *CMBSTATUS_PROCESSO, *CMBRELATORIO, *CMBORDENAR, *CMBGRID, *CMBAGRUPAR;
    FlexGrid *GRIDDADOS;
    // Statistics panel: total, statuses 1 to 11, no status.
    QLabel *LBLTOTAL_PSE, *LBLTOTAL_SS, *LBLPER_SS;
    std::array<QLabel *, 11> LBLTOTAL{}, LBLPER{};

    int QTDE_ITENS = 0;
    qint16 PAGINA = 0;  // page counter of the printed lists

    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CONSISTE();
    void CMBSEL_Click();
    void CMBMODULOKORVANDE_Click();
    void CARREGAR_FORMULARIO();
    void CMBFORMULARIO_Click();
    void CMBSTATUS_PROCESSO_Click();
    void BTAPAGADOR_Click();
    void BTAPAGASTUSPSE_Click();
    void BTAPAGAR_AST_Click();
    void BTPESQUISAR_Click();
    void BTEXCEL_Click();
    void BTCANCELAR_Click();
    void BTSAIR_Click();
    void BtImp_Click();

    // The status statistics of every active process of the catalogue.
    void CARREGAR_ESTATISTICA_PSE();
    // The search: the statement of the chosen filters into the grid.
    void CARREGAR_GRIDPROCESSO();
    void AJUSTAR_GRIDPROCESSO();
    // The statement of the search, with its bound values.
    catalogo::FiltroProcessos filtroPesquisa() const;

    // The grouping key of the chosen filters (TEXTO_AUX).
    void IDENTIFICAR_RELATORIO();
    // Prints one copy in the layout of the grouping key; false when the
    // key and report kind print nothing.
    bool IMPRESSAO();
    void CONSISTE_TEMPO();
    // The process cover of the tree's path, as the manual prints it; no
    // control of this screen runs it.
    void RELATORIO_PSE();

protected:
    void aposIdentificar() override;
    void aposEscolher(int nivel) override;

private:
    void escreverEstatistica(const catalogo::ContagemStatus &c);
};

}  // namespace korv
