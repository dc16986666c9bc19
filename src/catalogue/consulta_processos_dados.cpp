#include "catalogue/consulta_processos_dados.h"

#include "core/banco.h"

namespace korv::catalogo {

ContagemStatus contarProcessosAtivos() {
    ContagemStatus c;
    CONECTAR_BANCO(QStringLiteral("KORVANDE_DOC"));
    TEXTO_SQL = QStringLiteral("SELECT IDPSE from korvande_doc_pse_processo  WHERE SIT_REG='E'");
    Recordset rs(CONEXAO_BANCO, TEXTO_SQL);
    for (; !rs.EOF_(); rs.MoveNext()) c.contar(rs.Fields(QStringLiteral("IDPSE")));
    rs.Close();
    FECHAR_CONEXAO();
    return c;
}

}  // namespace korv::catalogo
