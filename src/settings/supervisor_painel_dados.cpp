/*
 * Runs the supervisor panel's statements on three databases: users, session log and recorded
 * errors. The short routines that take a connection with `banco` end with `FECHAR_CONEXAO`. The
 * two that open a list turn the filters into conditions with bound values and hand back an open
 * `Recordset`, so their connection stays open for the caller to read from. Where a `Recordset` is
 * opened, its statement first goes to the shared `TEXTO_SQL`, replacing the text left there
 * before.
 */
#include "settings/supervisor_painel_dados.h"

#include "core/banco.h"
#include "core/globais.h"

#include <QSqlQuery>
#include <QTime>

namespace korv {

QStringList tiposDeLog() {
    QStringList tipos;
    Conexao &c = banco(QStringLiteral("KORVANDE_LOG"));
    TEXTO_SQL = QStringLiteral("SELECT TIPO_LOG FROM KORVANDE_LOG_TIPOS ORDER BY TIPO_LOG");
    Recordset rs(&c, TEXTO_SQL);
    for (; !rs.EOF_(); rs.MoveNext()) tipos << rs.texto(QStringLiteral("TIPO_LOG"));
    rs.Close();
    FECHAR_CONEXAO();
    return tipos;
}

// Several active users may share a name; ordering by CUS puts the lowest code first, so the answer
// does not depend on the server's row order.
QVariant usuarioPorNome(const QString &nome) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    const QVariant cus = c.escalar(
        QStringLiteral("SELECT CUS FROM SIS_SRS_USUARIO WHERE NOME = ? AND SIT_REG = 'E' ORDER BY CUS"), {nome});
    FECHAR_CONEXAO();
    return cus;
}

void fecharSessoesAbertas() {
    Conexao &c = banco(QStringLiteral("KORVANDE_LOG"));
    // The open rows are read once; each is then closed and written on its
    // own, with the time of its writing. A row opened after the read stays
    // open, and one closed meanwhile elsewhere keeps its own closing.
    QList<qint64> abertas;
    {
        // The query has its own block, so it is destroyed before the updates start on the same
        // connection.
        QSqlQuery q = c.executar(QStringLiteral("SELECT NR_LOG FROM KORVANDE_LOG WHERE SIT_REG = 'E'"));
        while (q.next()) abertas << q.value(0).toLongLong();
    }
    // The session date as the panel took it (none: the date stays empty).
    const QVariant data = DATA_SISTEMA_SQL.isEmpty() ? QVariant() : QVariant(DATA_SISTEMA_SQL);
    for (const qint64 nr : std::as_const(abertas))
        c.executar(QStringLiteral("UPDATE KORVANDE_LOG SET DT_FECHA = ?, HR_FECHA = ?, SIT_REG = 'F' "
                                  "WHERE NR_LOG = ? AND SIT_REG = 'E'"),
                   {data, QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), nr});
    FECHAR_CONEXAO();
}

void apagarErros() {
    Conexao &c = banco(QStringLiteral("KORVANDE_DOC"));
    c.executar(QStringLiteral("DELETE FROM KORVANDE_ERRO"));
    FECHAR_CONEXAO();
}

// Reads on the caller's connection and leaves it open. A user whose NOME is NULL is listed with an
// empty name.
QHash<qint64, QString> nomesDosUsuarios(Conexao &c) {
    QHash<qint64, QString> nomes;
    QSqlQuery q = c.executar(QStringLiteral("SELECT CUS, NOME FROM SIS_SRS_USUARIO"));
    while (q.next()) nomes.insert(q.value(0).toLongLong(), q.value(1).toString());
    return nomes;
}

// Each `?` added to `onde` gets its value added to `valores` in the same step, which keeps both in
// the same order. With `situacao` "E", `cus` "7" and the rest empty, the condition is SIT_REG =
// 'E' AND CUS = ? with the value 7. Every branch of the state test adds a condition, so WHERE is
// not left bare.
Recordset abrirSessoesPainel(Conexao &c, const FiltroSessoesPainel &f) {
    QStringList onde;
    QVariantList valores;
    if (f.situacao == u"E") onde << QStringLiteral("SIT_REG = 'E'");
    else if (f.situacao == u"F") onde << QStringLiteral("SIT_REG = 'F'");
    else onde << QStringLiteral("SIT_REG <> 'X'");
    if (!f.computador.isEmpty()) {
        onde << QStringLiteral("COMPUTADOR = ?");
        valores << f.computador;
    }
    if (!f.cus.isEmpty()) {
        onde << QStringLiteral("CUS = ?");
        valores << f.cus.toLongLong();
    }
    // Tested for presence, not for emptiness: a kind set to an empty string still filters.
    if (f.tipoLog) {
        onde << QStringLiteral("TIPO_LOG = ?");
        valores << *f.tipoLog;
    }
    if (!f.dia.isEmpty()) {
        onde << QStringLiteral("DT_ABRE = ?");
        valores << f.dia;
    }
    TEXTO_SQL = QStringLiteral("SELECT * FROM KORVANDE_LOG WHERE ") +
                onde.join(QStringLiteral(" AND "));
    return Recordset(&c, TEXTO_SQL, valores, Leitura::Fluxo);
}

// `erro` is the alias KORVANDE_ERRO has in the chosen statement: A in the general list, A1 in the
// detailed one, where A is the occurrence. The shared pieces below put it in place of %1.
Recordset abrirErrosPainel(const FiltroErrosPainel &f) {
    const bool detalhado = f.detalhado;
    const QString erro = detalhado ? QStringLiteral("A1") : QStringLiteral("A");
    QString sql;
    if (!detalhado) {
        sql = QStringLiteral(
            "SELECT A.NR_ERRO, A.COD_ERRO, A.ERRO, A.QTDE, A.CUS, A.DT_EM, A.HR_EM, A.PSE, A.SPS, B.CMS, "
            "B.NOME_MODULO, D.SEL, E.PRC, E.NOME_PROCEDIMENTO, C.FORMULARIO, F.TOP, F.NOME_TOPICO, G.AST, "
            "G.ASSUNTO, Z.STATUS FROM KORVANDE_ERRO A "
            "LEFT JOIN korvande18_modulo B ON B.CMS = A.CMS "
            "LEFT JOIN korvande_doc_pse_processo D ON D.PSE = A.PSE "
            "LEFT JOIN korvande_doc_ast_procedimento E ON E.PRC = D.PRC ");
    } else {
        sql = QStringLiteral(
            "SELECT A.NR_ERRO, A.COMPUTADOR, A.CUS, A.USUARIO, A.DT_EM, A.HR_EM, A1.COD_ERRO, A1.ERRO, A1.SPS, "
            "A1.PSE, A1.PRC, B.CMS, B.NOME_MODULO, D.SEL, E.NOME_PROCEDIMENTO, C.FORMULARIO, F.TOP, "
            "F.NOME_TOPICO, G.AST, G.ASSUNTO, Z.STATUS FROM KORVANDE_ERRO_RELDETALHE A "
            "LEFT JOIN KORVANDE_ERRO A1 ON A1.NR_ERRO = A.NR_ERRO "
            "LEFT JOIN korvande18_modulo B ON B.CMS = A1.CMS "
            "LEFT JOIN korvande_doc_pse_processo D ON D.PSE = A1.PSE "
            "LEFT JOIN korvande_doc_ast_procedimento E ON E.PRC = A1.PRC ");
    }
    sql += QStringLiteral(
               "LEFT JOIN korvande18_formulario C ON C.CFS = E.CFS "
               "LEFT JOIN korvande_doc_ast_topico F ON F.TOP = E.TOP "
               "LEFT JOIN korvande_doc_ast G ON G.AST = F.AST "
               "LEFT JOIN ZTR_STATUS Z ON Z.SPS = %1.SPS WHERE A.SIT_REG = 'E'")
               .arg(erro);
    QVariantList v;
    if (!f.cus.isEmpty()) {
        sql += QStringLiteral(" AND A.CUS = ?");
        v << f.cus.toLongLong();
    }
    if (!f.dia.isEmpty()) {
        sql += QStringLiteral(" AND A.DT_EM = ?");
        v << f.dia;
    }
    if (!f.codigoErro.isEmpty()) {
        sql += QStringLiteral(" AND %1.ERRO = ?").arg(erro);
        v << f.codigoErro;
    }
    if (!f.cms.isEmpty()) {
        sql += QStringLiteral(" AND %1.CMS = ?").arg(erro);
        v << f.cms.toLongLong();
    }
    // The procedure comes from a LEFT JOIN, so this condition also drops the errors that have
    // none: their E.CFS is NULL and equals no code.
    if (!f.cfs.isEmpty()) {
        sql += QStringLiteral(" AND E.CFS = ?");
        v << f.cfs.toLongLong();
    }
    // The order is compared with known names and not pasted into the statement; another text, or
    // none, adds no ORDER BY.
    const QString &ordem = f.ordenar;
    if (ordem == QLatin1String("DATA EMISSAO")) sql += QStringLiteral(" ORDER BY A.DT_EM");
    else if (ordem == QLatin1String("ERRO")) sql += QStringLiteral(" ORDER BY %1.COD_ERRO").arg(erro);
    // The general list knows the user by code only.
    else if (ordem == QLatin1String("USUARIO"))
        sql += detalhado ? QStringLiteral(" ORDER BY A.USUARIO") : QStringLiteral(" ORDER BY A.CUS");
    else if (ordem == QLatin1String("FORMULARIO")) sql += QStringLiteral(" ORDER BY C.FORMULARIO");
    TEXTO_SQL = sql;
    Conexao &c = banco(QStringLiteral("KORVANDE_DOC"));
    return Recordset(&c, TEXTO_SQL, v, Leitura::Fluxo);
}

}  // namespace korv
