// The guest register: the person layout of the legal-entity template.
#include "registers/convidado/convidado.h"

#include "core/banco.h"
#include "platform/dialogs.h"
#include "registers/common/cadastro_teclas.h"
#include "registers/common/tipo_proprio.h"

#include <QMenu>

namespace korv {

SIS_FRMCADASTRO_CONVIDADO::SIS_FRMCADASTRO_CONVIDADO() : TelaJuridica(perfilConvidado()) {
    // A guest keeps no label name.
    TXTETIQUETA->hide();
    int linha, coluna, linhas, colunas;
    gradeDados->getItemPosition(gradeDados->indexOf(TXTETIQUETA), &linha, &coluna, &linhas, &colunas);
    if (QLayoutItem *r = gradeDados->itemAtPosition(linha, 0); r && r->widget()) r->widget()->hide();
    // The fax: digits only; Enter looks it up, then the e-mail.
    regraTeclas(MSKFAX, [this](int k) {
        if (k == 13) {
            rotina("MSKFAX_KeyPress", [this] { verificarFax(); });
            if (TXTEMAIL->isEnabled()) TXTEMAIL->setFocus();
            return k;
        }
        return soDigitos(k);
    });
}

// A client that already has the fax typed: a warning only. The older client
// table is read (any row, whatever its state), not the client register's;
// while altering, the row whose key is the guest's own is left out.
void SIS_FRMCADASTRO_CONVIDADO::verificarFax() {
    QString sql = QStringLiteral("SELECT CRS FROM CLIENTE WHERE FAX = ?");
    QVariantList v{MSKFAX->Text()};
    if (modoEh({"ALTERAR"})) {
        sql += QStringLiteral(" AND CRS <> ?");
        v << LBLCRS.toLongLong();
    }
    const QVariant c = banco(QStringLiteral("KORVANDE")).escalar(sql, v);
    if (c.isValid()) MsgBox(QStringLiteral("O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE"));
}

}  // namespace korv
