/*
 * Looks for one live access row to tell whether the installation has users, and asks again after
 * the wizard to learn whether it recorded any.
 */
#include "session/login_primeira_execucao.h"

#include "core/banco.h"
#include "ui/registro_telas.h"

namespace korv {

bool existeUsuarioAtivo() {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral("SELECT CUS FROM SISINI_ACESSO WHERE SIT_REG = 'E'");
    Recordset rs(&c, TEXTO_SQL);
    const bool r = !rs.EOF_();
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

bool abrirPrimeiraExecucao() {
    abrirTela(QStringLiteral("SIS_FRMCONFIGURACAO"));
    return existeUsuarioAtivo();
}

}  // namespace korv
