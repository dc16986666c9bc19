// The print list of the older supplier-brand screen: the result list
// copied into the print buffer IMPRESTOQUE, which the reports print from;
// the screen itself prints nothing, chooses no printer and says nothing.
#include "compras/relacao_impressao_dados.h"
#include "core/banco.h"
#include "core/globais.h"
#include "platform/flexgrid.h"
#include "compras/tela_relacao.h"

#include <QPushButton>

namespace korv {

void TelaRelacao::BtImp_Click() {
    rotina("BtImp_Click", [this] { IMPRESSAO(); });
}

void TelaRelacao::IMPRESSAO() {
    rotina("IMPRESSAO", [this] { GRAVAR_IMPRESTOQUE(); });
}

void TelaRelacao::GRAVAR_IMPRESTOQUE() {
    rotina("GRAVAR_IMPRESTOQUE", [this] {
        // The buffer is kept per user: a new list replaces only the rows of
        // the user who prints, so two stations printing at once keep theirs.
        QVector<QStringList> linhas;
        if (GRIDDADOS->isVisibleTo(this)) {
            // Relation key, manufacturer, brand and supplier key of each line.
            for (int r = 1; r < GRIDDADOS->Rows(); ++r) {
                QStringList l;
                for (int col = 0; col < 4; ++col) l << GRIDDADOS->TextMatrix(r, col);
                linhas << l;
            }
        }
        gravarImprestoque(banco(QStringLiteral("KORVANDE")), qint64(USUARIO_ATUAL), linhas);
        FECHAR_CONEXAO();
    });
}

}  // namespace korv
