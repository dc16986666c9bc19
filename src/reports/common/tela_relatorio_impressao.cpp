// The report screen's print road and export: the printer of the computer,
// the landscape listing of the result grid and the workbook.
#include "reports/common/tela_relatorio.h"

#include "core/contexto.h"
#include "core/exportar_grid.h"
#include "core/globais.h"
#include "core/impressao.h"
#include "core/imprimir_copias.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/impressora.h"
#include "platform/maskedit.h"
#include "reports/common/pendencias.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <stdexcept>

namespace korv {

void TelaRelatorio::BtImp_Click() {
    rotina("BtImp_Click", [this] {
        // The grouped view has no printed form: the printer dialog would
        // print nothing and say nothing.
        if (!OPTANALITICO->isChecked() && !m_p.listagem.colunas.isEmpty()) {
            MsgBox(QString::fromUtf8("A VISÃO SINTETICA NÃO É IMPRESSA: SELECIONE \"Analitico\" E PESQUISE PARA "
                                     "IMPRIMIR A LISTAGEM"),
                   Botoes::Ok, Icone::Informacao);
            return;
        }
        const auto ctx = contextoPainel();
        // The panel's computer code as a 16-bit number; a label that holds
        // none fails here, in this routine's handler.
        bool numero = true;
        const qint16 computador = ctx ? ctx->LBLcCUDRU.trimmed().toShort(&numero) : 0;
        if (!numero) throw std::runtime_error("computer code is not a 16-bit number");
        LBLPRINT = BUSCAR_IMPRESSORA(QStringLiteral("RELATORIO"), computador);
        SELECIONAR_IMPRESSORA(LBLPRINT);
        IDENTIFICAR_RELATORIO();
        // The printer dialog accepted, the button goes, also when the print
        // step had nothing to print or no copy was asked; a cancel leaves it.
        bool aceito = false;
        imprimirCopias([this] { return IMPRESSAO(); }, &aceito);
        if (aceito) BtImp->hide();
    });
}

bool TelaRelatorio::IMPRESSAO() {
    bool impresso = false;
    rotina("IMPRESSAO", [&] {
        if (!OPTANALITICO->isChecked() || m_p.listagem.colunas.isEmpty()) return;
        if (!m_p.pseImpressao.isEmpty() && LBLPSE != m_p.pseImpressao) return;
        imprimirListagem();
        impresso = true;
    });
    return impresso;
}

// The landscape listing of the grid: title block on page 1, heading block
// on every page, one line per row, the footer at each break and at the end.
void TelaRelatorio::imprimirListagem() {
    rotina("RELATORIO_PDCIAFISCALSAIDA_RSNF", [this] {
        PAGINA = 0;
        PAGINA = imprimirListagemPendencias(m_p.listagem, linhasTitulo(), textosDaTela(), *GRIDDADOS, &ITEM_IMPRESSO);
    });
}

// The export has no error handler of its own: a workbook that cannot be
// written ends the export quietly, and the button is hidden as after an
// export where the member says so. Let through, the failure would reach the
// event loop and end the program.
void TelaRelatorio::BTEXCEL_Click() {
    bool feita = false;
    try {
        EXPORTAR_GRID_EXCEL(*GRIDDADOS, m_p.tituloExportacao, QString());
        feita = true;
    } catch (...) {
    }
    if (feita || m_p.exportacaoFalhaEsconde) BTEXCEL->hide();
}

}  // namespace korv
