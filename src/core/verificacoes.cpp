/*
 * Answers yes/no questions and fetches single values from the main database, one short statement
 * at a time. The checks go through existe, which connects, looks for a row and releases by itself.
 * The lookups go through numero, which leaves the connection open, so the calling function closes
 * it after its last statement. Each statement is first put in the shared TEXTO_SQL and takes its
 * values through ? marks in order. Statements written here keep to rows with SIT_REG = 'E'.
 */
#include "core/verificacoes.h"

#include "core/banco.h"
#include "core/combos.h"
#include "core/consulta.h"
#include "core/globais.h"
#include "platform/dialogs.h"

#include <QDate>

namespace korv {

namespace {

const QString KORVANDE = QStringLiteral("KORVANDE");

// Whether the statement gives a row; connects and releases on its own.
bool existe(const QString &sql, const QVariantList &valores) {
    // The answer is kept in r before the recordset is closed and the connection released, since
    // EOF_ belongs to the open recordset.
    Conexao &c = banco(KORVANDE);
    TEXTO_SQL = sql;
    Recordset rs(&c, TEXTO_SQL, valores);
    const bool r = !rs.EOF_();
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

// The first row's column as a number, 0 when there is no row or it is null.
qint32 numero(Conexao &c, const QString &sql, const QVariantList &valores, const QString &coluna) {
    // Unlike existe, this leaves the connection to the caller, so that several lookups can share
    // one; the caller must call FECHAR_CONEXAO afterwards.
    TEXTO_SQL = sql;
    Recordset rs(&c, TEXTO_SQL, valores);
    const qint32 r = rs.EOF_() ? 0 : inteiro32(rs, coluna);
    rs.Close();
    return r;
}

}  // namespace

bool VERIFICAR_USUARIO_CADASTRADO(qint16 pse, qint32 idTipo, qint32 crs) {
    // Any process other than 81 passes at once, without touching the database.
    if (pse != 81) return true;
    if (!existe(QStringLiteral("SELECT CUS FROM SIS_SRS_USUARIO WHERE IDtRS = ? AND cRS = ? AND SIT_REG = 'E'"),
                {idTipo, crs}))
        return true;
    MsgBox(QStringLiteral("JA EXISTE CADASTRO DESTE USUARIO"));
    return false;
}

bool VERIFICAR_PARCEIRO_CADASTRADO(qint16 pse, qint32 idTipo, qint32 crs) {
    // Same pattern as the user check, for process 4000 only: no live row for the type and code
    // pair means the include may go on.
    if (pse != 4000) return true;
    if (!existe(QStringLiteral(
                    "SELECT cPARCER FROM SIS_SRS_PARCEIRO WHERE IDtRS = ? AND cRS = ? AND SIT_REG = 'E'"),
                {idTipo, crs}))
        return true;
    MsgBox(QStringLiteral("JA EXISTE CADASTRO DESTE PARCEIRO"));
    return false;
}

bool VERIFICAR_COMPUTADOR_CADASTRADO(qint16 pse, const QString &computador) {
    Conexao &c = banco(KORVANDE);
    TEXTO_SQL = QStringLiteral("SELECT SPS FROM KORVANDE_COMPUTADOR WHERE COMPUTADOR = ? AND SIT_REG = 'E'");
    Recordset rs(&c, TEXTO_SQL, {computador});
    // The query has already run when the process is tested, so both ways out must close the
    // recordset and release the connection.
    if (rs.EOF_() || pse != 2025) {
        rs.Close();
        FECHAR_CONEXAO();
        return true;
    }
    // SPS is read while the recordset is still open, and it only picks the message: 863 tells the
    // user the computer is blocked, while null or another value points to the maintenance process.
    // Both cases refuse.
    const bool bloqueado = !rs.nulo(QStringLiteral("SPS")) && inteiro32(rs, QStringLiteral("SPS")) == 863;
    rs.Close();
    FECHAR_CONEXAO();
    // The connection is released before the box opens, so it is not held while the user reads.
    if (bloqueado)
        MsgBox(QStringLiteral("ESTE COMPUTADOR JA ESTA CADASTRO ,ENCONTRA SE BLOQUEADO ,DESEJANDO UTILIZAR O MESMO "
                              ",LIBERE O ACESSO"));
    else
        MsgBox(QStringLiteral("ESTE COMPUTADOR JA ESTA CADASTRO ,DESEJANDO FAZER ALTERAÇOES UTILIZE O PROCESSO DE "
                              "MANUTENÇÃO"));
    return false;
}

qint32 BUSCAR_CODIGO_COMPUTADOR(const QString &computador) {
    return BUSCAR_CODIGO(computador, QStringLiteral("KORVANDE_COMPUTADOR"), QStringLiteral("COMPUTADOR"),
                         QStringLiteral("cCUDRU"));
}

bool VERIFICAR_EXCLUSAO_BAIRRO(qint32 cBairro) {
    // One live postal code is enough to refuse; rows with another SIT_REG do not hold the
    // neighbourhood back.
    if (!existe(QStringLiteral("SELECT IDcep FROM ZTR_CEP WHERE cBAIRRO = ? AND SIT_REG = 'E'"), {cBairro}))
        return true;
    MsgBox(QStringLiteral("EXISTE NO SISTEMA CEP CADASTRADO COM ESTE BAIRRO ,POR FAVOR ALTERE PRIMEIRO O CEP PARA "
                          "DEPOIS EXCLUIR O BAIRRO"));
    return false;
}

bool VERIFICAR_CORREIO_NOVO(qint32 cus) {
    // Here true means that a row was found, the reverse of the VERIFICAR_ checks above, where true
    // means that nothing stands in the way.
    return existe(
        QStringLiteral("SELECT cUS_Dest FROM SIS_CORREIO WHERE cUS_Dest = ? AND SPS = 925 AND SIT_REG = 'E'"), {cus});
}

QString BUSCAR_DATA_SENHA(qint32 cus) {
    // Connects by hand rather than through banco, so that a failed opening can be told to the user
    // and end in an empty text.
    CONECTAR_BANCO(KORVANDE);
    if (!CONEXAO_ABERTA) {
        MsgBox(QStringLiteral("A Conexao Com o Banco de dados MYSQL , não foi aberta,INFORME AO SUPERVISOR DO "
                              "SISTEMA KORVANDE 18"));
        return QString();
    }
    TEXTO_SQL = QStringLiteral("SELECT DT_ATUA FROM SISINI_ACESSO WHERE CUS = ? AND SIT_REG = 'E'");
    Recordset rs(&conexao(), TEXTO_SQL, {cus});
    QString r;
    if (!rs.EOF_()) {
        // Shown and compared as the session date is: dd/mm/yyyy.
        const QVariant v = rs.Fields(QStringLiteral("DT_ATUA"));
        if (v.isNull()) r = DATA_SISTEMA;
        else {
            // The column may arrive as a date or as text. Of a text only the first ten characters,
            // the yyyy-MM-dd part, are parsed, which drops a time after it; a text that does not
            // parse is returned unchanged.
            const QDate d = v.metaType().id() == QMetaType::QDate
                                ? v.toDate()
                                : QDate::fromString(v.toString().left(10), QStringLiteral("yyyy-MM-dd"));
            r = d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : v.toString();
        }
    }
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

qint16 BUSCAR_SETOR_USUARIO(qint32 cus) {
    Conexao &c = banco(KORVANDE);
    // Two steps on one connection: the user gives the employee's cRS, and that gives the sector.
    // Without an employee the second query is skipped and 0 is returned.
    const qint32 crs = numero(c,
                              QStringLiteral("SELECT cRS FROM SIS_SRS_USUARIO WHERE IDtRS = 3 AND CUS = ? "
                                             "AND SIT_REG = 'E'"),
                              {cus}, QStringLiteral("cRS"));
    qint32 setor = 0;
    if (crs != 0)
        setor = numero(c, QStringLiteral("SELECT SETOR FROM SIS_RS_FUNCIONARIO_SETOR WHERE cRS = ? AND SIT_REG = 'E'"),
                       {crs}, QStringLiteral("SETOR"));
    FECHAR_CONEXAO();
    return qint16(setor);
}

qint16 BUSCAR_DEPTO_SETOR(qint32 setor) {
    Conexao &c = banco(KORVANDE);
    // Takes the sector that BUSCAR_SETOR_USUARIO returns, so the two calls chained lead from a
    // user to a department.
    const qint32 r = numero(
        c, QStringLiteral("SELECT DOE FROM sis_rs_empresa_diretoria_depto_setor WHERE SETOR = ? AND SIT_REG = 'E'"),
        {setor}, QStringLiteral("DOE"));
    FECHAR_CONEXAO();
    return qint16(r);
}

qint16 BUSCAR_NIVEL_SENHA_B(qint16 cus) {
    Conexao &c = banco(KORVANDE);
    // A result of 0 may be a missing row, a null level or a stored 0; the caller cannot tell them
    // apart.
    const qint32 r = numero(c, QStringLiteral("SELECT NA_SHA FROM SISINI_ACESSO WHERE CUS = ? AND SIT_REG = 'E'"),
                            {cus}, QStringLiteral("NA_SHA"));
    FECHAR_CONEXAO();
    return qint16(r);
}

}  // namespace korv
