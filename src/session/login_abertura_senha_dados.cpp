/*
 * Runs the login's SQL against the KORVANDE and CONFDRU databases, one free function per task.
 * Each function gets its connection from banco, leaves its statement in the shared TEXTO_SQL,
 * binds its values as parameters and ends with FECHAR_CONEXAO. Reads and updates touch only rows
 * whose SIT_REG is 'E', and the insert writes that mark itself.
 */
#include "session/login_abertura_senha_dados.h"

#include "core/banco.h"
#include "core/globais.h"

#include <QDate>
#include <QTime>

namespace korv {

void bloquearSenhaVencida(qint32 cus) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral("UPDATE SIS_SRS_USUARIO SET SPS = 858 WHERE SIT_REG = 'E' AND CUS = ?");
    c.executar(TEXTO_SQL, {cus});
    FECHAR_CONEXAO();
}

FonteAtualizacao lerFonteAtualizacao() {
    FonteAtualizacao f;
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral(
        "SELECT ORIGEM, DESTINO, TipoAT FROM korvande18_atversao WHERE SIT_REG = 'E' ORDER BY NR_ATVERSAO");
    Recordset rs(&c, TEXTO_SQL);
    // Only the first row by NR_ATVERSAO counts; with no live row both fields stay empty strings.
    if (!rs.EOF_()) {
        f.origem = rs.texto(QStringLiteral("ORIGEM"));
        f.tipo = rs.texto(QStringLiteral("TipoAT"));
    }
    rs.Close();
    FECHAR_CONEXAO();
    return f;
}

void lerAcessoArquivos(int cRSS) {
    Conexao &c = banco(QStringLiteral("CONFDRU"));
    TEXTO_SQL = QStringLiteral(
        "SELECT DOMINIO, USUARIO, LOCAL_VERSAO, LOCAL_ARQATUA FROM CONFDRU_ARQUIVO_ACESSO WHERE SIT_REG = 'E' "
        "AND cRSS = ? ORDER BY NR_ACESSO");
    Recordset rs(&c, TEXTO_SQL, {cRSS});
    rs.Close();
    FECHAR_CONEXAO();
}

void gravarAtualizacaoComputador(const AtualizacaoComputador &a) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral(
        "INSERT INTO korvande_computador_atversao (cCUDRU, CMS, MAIOR, MENOR, REV, CF_ATUA, DT_ATUA, HR_ATUA, "
        "SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'E')");
    // The values must keep the order of the column list above; date and time are this station's
    // clock, not the database's.
    c.executar(TEXTO_SQL, {a.cCUDRU, a.cms, a.maior, a.menor, a.rev, a.cus,
                           QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")),
                           QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))});
    FECHAR_CONEXAO();
}

}  // namespace korv
