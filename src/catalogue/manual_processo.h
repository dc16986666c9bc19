#pragma once
// The user manual: the process tree with the covers and lists printed from
// it, the reports of a process and their printed lists, folder and ASF
// labels, and the revision level of the forms of each module.
#include "catalogue/tela_ajuda.h"
#include "platform/flexgrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace korv {

class SIS_FRMAJUDA_MANUAL_PROCESSO : public TelaArvore {
    Q_OBJECT
public:
    SIS_FRMAJUDA_MANUAL_PROCESSO();

    QPushButton *BTCANCELAR, *BTSAIR;
    QGroupBox *FRADADOS, *FRARELATORIO;  // FRADADOS: the tree's frame
    QLabel *LBLDETALHE_PSE, *LBLcREL, *LBLIDprint;
    QString LBLPRINT;  // device name of the last print
    FlexGrid *GRIDDADOS;
    TabStrip *TABFORMULARIO;
    QGroupBox *FRAFORMULARIO_STATUS, *FRAFORMULARIO_STATUS110, *FRAFORMULARIO_STATUS1120;
    QComboBox *CMBRELATORIO, *CMBRPS;
    QPushButton *BTimprAST, *BTimprTABAST, *BTimprTOP, *BTimprTABTOP, *BTimprPRC, *BTimprTABPRC, *BTimprPSE,
        *BTimprTABPSE, *BTRELATORIO, *BTRPS;
    // Labels page.
    QPushButton *BTETIQUETA, *BTETQASF, *BTREV18OK;
    QLineEdit *TXTPASTA, *TXTQTDPASTA, *TXTASF, *TXTNOME_ASF, *TXTDETALHEAFS;
    QRadioButton *OPTQTDE, *OPTUNICA;
    // Revision dashboard, module m at index m - 1.
    QLabel *LBLTOTALFORMULARIO, *LBLTOTALREV18, *LBLpTOTALREV18, *LBLpTOTALFORN, *LBLTOTALREV20, *LBLpTOTALREV20;
    std::array<QLabel *, 18> LBLFORN{}, LBLpFORN{}, LBLREV18{}, LBLpREV18{}, LBLREV19{}, LBLpREV19{}, LBLpMODULO{};

    qint16 PAGINA = 0;  // page counter of the subjects table

    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CMBSEL_Click();
    void BTCANCELAR_Click();
    void BTSAIR_Click();
    void CMBRELATORIO_Click();
    void CMBRPS_Click();

    // The revision level of the forms by module.
    void MOSTRAR_KORVANDE18();
    // The workflow grid's columns.
    void AJUSTAR_GRIDFLUXO_TRABALHO();
    // The workflow grid filled with the service-order workflow rows of the
    // panel's user under the process of LBLPSE; no control of the screen
    // runs it.
    void CARREGAR_GRIDFLUXO_TRABALHO();

    // Print buttons.
    void BTimprAST_Click();
    void BTimprTOP_Click();
    void BTimprPRC_Click();
    void BTimprPSE_Click();
    void BTimprTABAST_Click();
    void BTimprTABTOP_Click();
    void BTimprTABPRC_Click();
    void BTimprTABPSE_Click();
    void BTRELATORIO_Click();
    void BTRPS_Click();
    void BTETIQUETA_Click();
    void BTETQASF_Click();

    // Documents, each printed whole on the current printer.
    void RELATORIO_AST();
    void RELATORIO_TOP();
    void RELATORIO_PRC();
    void RELATORIO_PSE();
    void RELATORIO_TABELA_AST();
    void IMPRIMIR_RELATORIOS_PSE();
    void IMPRIMIR_RPS_RELATORIO();
    void IMPRIMIR_ETIQUETA_PASTA();
    void IMPRIMIR_ETIQUETA_ASF();

    void definirPse(const QString &v);

protected:
    void aposIdentificar() override;
    void aposEscolher(int nivel) override;

private:
    void mostrarRelatorios();
    // Chooses this computer's printer for the kind of output, prints and
    // shows the message.
    void imprimir(const char *local, const char *rotina, const char *tipo, void (SIS_FRMAJUDA_MANUAL_PROCESSO::*doc)(),
                  const char *mensagem);
    void escolherImpressora(const char *tipo);
};

}  // namespace korv
