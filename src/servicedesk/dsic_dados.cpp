/*
 * Reads and writes the service desk's errors, protocols, positions and process statuses in SQL.
 * The search functions build one statement from shared joins, filters and an order, and hand the
 * caller an open recordset; the single-row lookups copy what they need into plain structs and
 * close the connection themselves. The lookups of a protocol and of an error also return the row
 * as loaded, and the functions that conclude or mark take it back, so that the write goes through
 * gravarAlteracao instead of a plain UPDATE. Statements written out here pass through the global
 * TEXTO_SQL just before they run.
 */
#include "servicedesk/dsic_dados.h"

#include "core/alteracao.h"
#include "core/banco.h"
#include "core/globais.h"
#include "core/texto.h"
#include "servicedesk/sessao_dados.h"

#include <QDate>

namespace korv {

namespace {

const QString DOC = QStringLiteral("KORVANDE_DOC");

// The catalogue around an error row E: module, process, the procedure whose
// key is `procedimento`, its form, topic and subject, and the status text.
QString juncoesCatalogo(const QString &procedimento) {
    // The order of the joins matters: R may be joined on P.PRC, so P has to come before it, and F
    // and T hang on R, then A on T. With left joins an error without a process or procedure keeps
    // its row and shows nulls in those columns.
    return QStringLiteral(
               " LEFT JOIN korvande18_modulo M ON M.CMS = E.CMS LEFT JOIN korvande_doc_pse_processo P ON P.PSE = E.PSE "
               "LEFT JOIN korvande_doc_ast_procedimento R ON R.PRC = %1 "
               "LEFT JOIN korvande18_formulario F ON F.CFS = R.CFS "
               "LEFT JOIN korvande_doc_ast_topico T ON T.TOP = R.TOP LEFT JOIN korvande_doc_ast A ON A.AST = T.AST "
               "LEFT JOIN ZTR_STATUS S ON S.SPS = E.SPS")
        .arg(procedimento);
}

// The filters of the search (user of the alias given).
void filtrosPesquisa(const FiltroErrosDsic &f, QString &sql, QVariantList &v, const QString &usuario) {
    // Each condition and its value are added together, because the placeholders are matched by
    // position. With cus 7 and cms 3 and the alias E, the text grows by " AND E.CUS = ? AND E.CMS
    // = ?" and v by 7 and 3. The text must already hold a WHERE, since each piece starts with AND.
    if (!f.cus.isEmpty()) {
        sql += QStringLiteral(" AND %1.CUS = ?").arg(usuario);
        v << numeroOuNulo(f.cus);
    }
    if (!f.codigoErro.isEmpty()) {
        sql += QStringLiteral(" AND E.ERRO = ?");
        v << f.codigoErro;
    }
    if (!f.cms.isEmpty()) {
        sql += QStringLiteral(" AND E.CMS = ?");
        v << numeroOuNulo(f.cms);
    }
    // The form belongs to the procedure, not to the error, so this filter also drops the errors
    // for which the joins found no procedure.
    if (!f.cfs.isEmpty()) {
        sql += QStringLiteral(" AND R.CFS = ?");
        v << numeroOuNulo(f.cfs);
    }
}

// The chosen order.
void ordemPesquisa(const FiltroErrosDsic &f, QString &sql, const QString &data, const QString &usuario) {
    // Has to be called after the last condition is added, as nothing may follow ORDER BY but the
    // order itself. A choice that matches none of the four texts adds nothing, and the rows then
    // come in whatever order the database gives.
    const QString &ord = f.ordenar;
    if (ord == QStringLiteral("DATA EMISSAO"))
        sql += QStringLiteral(" ORDER BY ") + data;
    else if (ord == QStringLiteral("ERRO"))
        sql += QStringLiteral(" ORDER BY E.COD_ERRO");
    else if (ord == QStringLiteral("USUARIO"))
        sql += QStringLiteral(" ORDER BY ") + usuario;
    else if (ord == QStringLiteral("FORMULARIO"))
        sql += QStringLiteral(" ORDER BY F.FORMULARIO");
}

// One row per occurrence (D), with its error and catalogue around it. The procedure is the one
// stored on the error (E.PRC), where the error list takes the one of the process (P.PRC). The text
// ends inside the WHERE so that callers can go on with AND.
QString sqlOcorrencias() {
    return QStringLiteral(
               "SELECT D.NR_ERRO, D.COMPUTADOR, D.CUS, D.USUARIO, D.DT_EM, D.HR_EM, E.COD_ERRO, E.ERRO, E.SPS, E.PSE, "
               "E.PRC, M.CMS, M.NOME_MODULO, P.SEL, R.NOME_PROCEDIMENTO, F.FORMULARIO, T.TOP, T.NOME_TOPICO, A.AST, "
               "A.ASSUNTO, S.STATUS FROM KORVANDE_ERRO_RELDETALHE D LEFT JOIN KORVANDE_ERRO E ON E.NR_ERRO = D.NR_ERRO") +
           juncoesCatalogo(QStringLiteral("E.PRC")) + QStringLiteral(" WHERE D.SIT_REG = 'E'");
}

// Keeps a null column apart from an empty text: the first gives nullopt, the second an empty
// string.
std::optional<QString> campo(const Recordset &rs, const char *coluna) {
    const QString c = QString::fromUtf8(coluna);
    if (rs.nulo(c)) return std::nullopt;
    return rs.texto(c);
}

// The system date in SQL form, or the computer's own date as yyyy-MM-dd while that global is still
// empty.
QString hoje() {
    return DATA_SISTEMA_SQL.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) : DATA_SISTEMA_SQL;
}

}  // namespace

// Lists the errors still open, one row each. The caller reads and closes rs; the connection is
// left open here because the rows are still to be fetched.
void abrirErrosDsic(Recordset &rs, const FiltroErrosDsic &f) {
    QString sql = QStringLiteral(
        "SELECT E.NR_ERRO, E.COD_ERRO, E.ERRO, E.QTDE, E.CUS, E.DT_EM, E.HR_EM, E.PSE, E.SPS, M.CMS, M.NOME_MODULO, "
        "P.SEL, R.PRC, R.NOME_PROCEDIMENTO, F.FORMULARIO, T.TOP, T.NOME_TOPICO, A.AST, A.ASSUNTO, S.STATUS "
        "FROM KORVANDE_ERRO E") + juncoesCatalogo(QStringLiteral("P.PRC")) +
                  QStringLiteral(" WHERE E.SIT_REG = 'E' AND (E.SPS IS NULL OR E.SPS <> 999)");
    QVariantList v;
    filtrosPesquisa(f, sql, v, QStringLiteral("E"));
    // The error rows carry the user only as a code: "USUARIO" orders by it.
    ordemPesquisa(f, sql, QStringLiteral("E.DT_EM"), QStringLiteral("E.CUS"));
    Conexao &c = banco(DOC);
    TEXTO_SQL = sql;
    rs.Open(&c, TEXTO_SQL, v, Leitura::Fluxo);
}

// Lists occurrences instead of errors. The user filter and the user order look at the occurrence's
// own user (D), not at the one stored on the error, and errors with status 999 are not left out.
void abrirOcorrenciasDsic(Recordset &rs, const FiltroErrosDsic &f) {
    QString sql = sqlOcorrencias();
    QVariantList v;
    filtrosPesquisa(f, sql, v, QStringLiteral("D"));
    // The emission day counts only here.
    if (!f.diaEmissao.isEmpty()) {
        // Added between the filters and the order, since a condition after ORDER BY would not be
        // valid SQL. The value is bound as it stands, so it has to be in the form DT_EM is stored
        // in, yyyy-mm-dd.
        sql += QStringLiteral(" AND D.DT_EM = ?");
        v << f.diaEmissao;
    }
    ordemPesquisa(f, sql, QStringLiteral("D.DT_EM"), QStringLiteral("D.USUARIO"));
    Conexao &c = banco(DOC);
    TEXTO_SQL = sql;
    rs.Open(&c, TEXTO_SQL, v, Leitura::Fluxo);
}

// The occurrences of one error; with an empty number no condition is added and the occurrences of
// all errors come back.
void abrirOcorrenciasErro(Recordset &rs, const QString &nrErro) {
    QString sql = sqlOcorrencias();
    QVariantList v;
    if (!nrErro.isEmpty()) {
        sql += QStringLiteral(" AND D.NR_ERRO = ?");
        v << numeroOuNulo(nrErro);
    }
    Conexao &c = banco(DOC);
    TEXTO_SQL = sql;
    rs.Open(&c, TEXTO_SQL, v, Leitura::Fluxo);
}

// Looks the number up whatever the row's SIT_REG is, unlike lerProtocoloDsic, which wants 'E'. A
// number found here can therefore still give nothing there.
std::optional<TipoDsic> lerTipoDsic(const QString &numero) {
    std::optional<TipoDsic> r;
    Conexao &c = banco(QStringLiteral("KORVANDE_DOC"));
    TEXTO_SQL = QStringLiteral("SELECT NR_DSIC, IDtDSIC FROM KORVANDE_DSIC WHERE NR_DSIC = ?");
    Recordset rs(&c, TEXTO_SQL, {numeroOuNulo(numero)});
    if (!rs.EOF_()) r = TipoDsic{rs.texto(QStringLiteral("NR_DSIC")), rs.texto(QStringLiteral("IDtDSIC"))};
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

// The protocol of this kind the process already has, or an empty string when there is none. With
// several, the lowest number wins: of 40 and 52 it returns 40.
QString dsicDoProcesso(const QString &pse, const QString &idtDsic) {
    Conexao &c = banco(QStringLiteral("KORVANDE_DOC"));
    TEXTO_SQL = QStringLiteral(
        "SELECT NR_DSIC FROM KORVANDE_DSIC WHERE SIT_REG = 'E' AND PSE = ? AND IDtDSIC = ? ORDER BY NR_DSIC");
    Recordset rs(&c, TEXTO_SQL, {numeroOuNulo(pse), numeroOuNulo(idtDsic)});
    const QString existe = rs.EOF_() ? QString() : rs.texto(QStringLiteral("NR_DSIC"));
    rs.Close();
    FECHAR_CONEXAO();
    return existe;
}

// achou tells an unknown user from a known one without a name: in the first case it keeps its
// default, in the second it is true and nome is nullopt. The users are in the KORVANDE database,
// not in the catalogue's.
EmissorDsic lerEmissorDsic(const QString &cus) {
    EmissorDsic r;
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral("SELECT NOME FROM SIS_SRS_USUARIO WHERE SIT_REG = 'E' AND CUS = ?");
    Recordset rs(&c, TEXTO_SQL, {numeroOuNulo(cus)});
    if (!rs.EOF_()) {
        r.achou = true;
        r.nome = campo(rs, "NOME");
    }
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

std::optional<ProtocoloDsic> lerProtocoloDsic(const QString &nrDsic) {
    std::optional<ProtocoloDsic> r;
    Conexao &c = banco(DOC);
    // What a later conclusion compares with, read first: a change saved
    // between the two reads is then shown, and stands unless the user changes it.
    const LinhaCarregada lida = carregarLinha(c, QStringLiteral("KORVANDE_DSIC"), {QStringLiteral("NR_DSIC")}, {numeroOuNulo(nrDsic)},
                                              {QStringLiteral("DESCRICAO_DSIC"), QStringLiteral("SPS"), QStringLiteral("SIT_REG")});
    // The error number comes from a subquery because several errors may carry the same protocol: a
    // join would repeat the protocol's row for each of them. With errors 12 and 15 on it, NR_ERRO
    // is 12; with none it is null. Form, topic and subject follow the procedure of the process
    // (P.PRC), while the PRC returned is the protocol's own.
    TEXTO_SQL = QStringLiteral(
        "SELECT D.CMS, D.TITULO_DSIC, D.DESCRICAO_DSIC, D.CUS, D.DT_EM, D.HR_EM, D.PSE, D.PRC, D.SPS, "
        "(SELECT MIN(E.NR_ERRO) FROM KORVANDE_ERRO E WHERE E.NR_DSIC = D.NR_DSIC) AS NR_ERRO, M.NOME_MODULO, "
        "P.SEL, P.IDPSE, R.NOME_PROCEDIMENTO, F.CFS, F.FORMULARIO, T.TOP, T.NOME_TOPICO, A.AST, A.ASSUNTO, "
        "X.STATUS_PROCESSO, S.STATUS FROM KORVANDE_DSIC D LEFT JOIN korvande18_modulo M ON M.CMS = D.CMS "
        "LEFT JOIN korvande_doc_pse_processo P ON P.PSE = D.PSE "
        "LEFT JOIN korvande_doc_ast_procedimento R ON R.PRC = P.PRC "
        "LEFT JOIN korvande18_formulario F ON F.CFS = R.CFS LEFT JOIN korvande_doc_ast_topico T ON T.TOP = R.TOP "
        "LEFT JOIN korvande_doc_ast A ON A.AST = T.AST "
        "LEFT JOIN korvande_doc_pse_processo_status X ON X.IDPSE = P.IDPSE "
        "LEFT JOIN ZTR_STATUS S ON S.SPS = D.SPS WHERE D.NR_DSIC = ? AND D.SIT_REG = 'E'");
    Recordset rs(&c, TEXTO_SQL, {numeroOuNulo(nrDsic)});
    if (!rs.EOF_()) {
        ProtocoloDsic p;
        p.cms = campo(rs, "CMS");
        p.tituloDsic = campo(rs, "TITULO_DSIC");
        p.descricaoDsic = campo(rs, "DESCRICAO_DSIC");
        p.cus = campo(rs, "CUS");
        p.dtEm = campo(rs, "DT_EM");
        p.hrEm = campo(rs, "HR_EM");
        p.pse = campo(rs, "PSE");
        p.prc = campo(rs, "PRC");
        p.sps = campo(rs, "SPS");
        p.nrErro = campo(rs, "NR_ERRO");
        p.nomeModulo = campo(rs, "NOME_MODULO");
        p.sel = campo(rs, "SEL");
        p.idpse = campo(rs, "IDPSE");
        p.nomeProcedimento = campo(rs, "NOME_PROCEDIMENTO");
        p.cfs = campo(rs, "CFS");
        p.formulario = campo(rs, "FORMULARIO");
        p.top = campo(rs, "TOP");
        p.nomeTopico = campo(rs, "NOME_TOPICO");
        p.ast = campo(rs, "AST");
        p.assunto = campo(rs, "ASSUNTO");
        p.statusProcesso = campo(rs, "STATUS_PROCESSO");
        p.status = campo(rs, "STATUS");
        // The loaded row travels with the data shown, so that concluirDsic can later compare
        // against what the user saw.
        p.lida = lida;
        r = p;
    }
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

// Returns nullopt when the error does not exist or its SIT_REG is not 'E'. The procedure's key and
// name are read from the catalogue through the process, so both are null when the process has no
// procedure there, even if the error row stores a PRC.
std::optional<ErroDsic> lerErroDsic(const QString &nrErro) {
    std::optional<ErroDsic> r;
    Conexao &c = banco(DOC);
    // What a protocol raised on it compares with, read first.
    const LinhaCarregada lida = carregarLinha(c, QStringLiteral("KORVANDE_ERRO"), {QStringLiteral("NR_ERRO")},
                                              {numeroOuNulo(nrErro)},
                                              {QStringLiteral("NR_DSIC"), QStringLiteral("SPS"), QStringLiteral("SIT_REG")});
    TEXTO_SQL = QStringLiteral(
        "SELECT E.COD_ERRO, E.ERRO, E.QTDE, E.CUS, E.DT_EM, E.HR_EM, E.PSE, P.SEL, R.PRC, R.NOME_PROCEDIMENTO, "
        "R.CFS, F.FORMULARIO, T.TOP, T.NOME_TOPICO, A.AST, A.ASSUNTO, S.STATUS FROM KORVANDE_ERRO E "
        "LEFT JOIN korvande_doc_pse_processo P ON P.PSE = E.PSE "
        "LEFT JOIN korvande_doc_ast_procedimento R ON R.PRC = P.PRC "
        "LEFT JOIN korvande18_formulario F ON F.CFS = R.CFS LEFT JOIN korvande_doc_ast_topico T ON T.TOP = R.TOP "
        "LEFT JOIN korvande_doc_ast A ON A.AST = T.AST LEFT JOIN ZTR_STATUS S ON S.SPS = E.SPS "
        "WHERE E.NR_ERRO = ? AND E.SIT_REG = 'E'");
    Recordset rs(&c, TEXTO_SQL, {numeroOuNulo(nrErro)});
    if (!rs.EOF_()) {
        ErroDsic e;
        e.codErro = campo(rs, "COD_ERRO");
        e.erro = campo(rs, "ERRO");
        e.qtde = campo(rs, "QTDE");
        e.cus = campo(rs, "CUS");
        e.dtEm = campo(rs, "DT_EM");
        e.hrEm = campo(rs, "HR_EM");
        e.pse = campo(rs, "PSE");
        e.sel = campo(rs, "SEL");
        e.prc = campo(rs, "PRC");
        e.nomeProcedimento = campo(rs, "NOME_PROCEDIMENTO");
        e.cfs = campo(rs, "CFS");
        e.formulario = campo(rs, "FORMULARIO");
        e.top = campo(rs, "TOP");
        e.nomeTopico = campo(rs, "NOME_TOPICO");
        e.ast = campo(rs, "AST");
        e.assunto = campo(rs, "ASSUNTO");
        e.status = campo(rs, "STATUS");
        e.lida = lida;
        r = e;
    }
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

// Inserts the protocol and returns its new number, which the caller needs to mark the error, the
// process and the position with it.
qint64 incluirDsic(const NovoDsic &d) {
    Conexao &c = banco(DOC);
    TEXTO_SQL = QStringLiteral(
        "INSERT INTO KORVANDE_DSIC (IDtDSIC, PSE, PRC, CMS, TITULO_DSIC, DESCRICAO_DSIC, CUS, DT_EM, HR_EM, SPS, "
        "SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')");
    // Without a session user the column gets null rather than a code of 0 or less.
    const qint32 cus = usuarioSessao();
    c.executar(TEXTO_SQL, {numeroOuNulo(d.idtDsic), numeroOuNulo(d.pse), numeroOuNulo(d.prc), numeroOuNulo(d.cms),
                           textoOuNulo(d.titulo), textoOuNulo(d.detalhe), cus > 0 ? QVariant(cus) : QVariant(), hoje(),
                           horaAtual(), d.sps});
    // Read on the same connection as the INSERT and before it is closed, as the last key belongs
    // to that connection.
    const qint64 nr = c.ultimoIdDe(QStringLiteral("KORVANDE_DSIC"));
    FECHAR_CONEXAO();
    return nr;
}

// The columns a conclusion changes. An empty detail leaves the description alone, and a position
// text other than these two, accents included, leaves the status alone. With an empty detail,
// "ENCERRAR POSIÇÃO DSIC" and sps 5 the result is just SPS = 999: sps counts only when a position
// is added.
QMap<QString, QVariant> colunasConclusaoDsic(const QString &detalhe, const QString &posicao, int sps) {
    QMap<QString, QVariant> novos;
    if (!detalhe.isEmpty()) novos.insert(QStringLiteral("DESCRICAO_DSIC"), detalhe);
    if (posicao == QStringLiteral("ADICIONAR POSIÇÃO DSIC")) novos.insert(QStringLiteral("SPS"), sps);
    else if (posicao == QStringLiteral("ENCERRAR POSIÇÃO DSIC")) novos.insert(QStringLiteral("SPS"), 999);
    return novos;
}

void concluirDsic(const QString &nrDsic, const QString &detalhe, const QString &posicao, int sps,
                  const LinhaCarregada *lida) {
    Conexao &c = banco(DOC);
    // With a loaded row the write is checked against it, and the row is found by the key inside
    // lida; nrDsic is not used on this path, so both must mean the same protocol. Without one, the
    // UPDATE below writes unconditionally by nrDsic.
    if (lida && !lida->vazia()) {
        LinhaCarregada linha = *lida;
        // SIT_REG joins the compared columns on a copy, as lida is const. It can be compared
        // because lerProtocoloDsic loads it with the row.
        linha.conferidas << QStringLiteral("SIT_REG");
        QMap<QString, QVariant> novos = colunasConclusaoDsic(detalhe, posicao, sps);
        novos.insert(QStringLiteral("SIT_REG"), QStringLiteral("E"));
        gravarAlteracao(c, linha, novos);
        FECHAR_CONEXAO();
        return;
    }
    // The same rules as colunasConclusaoDsic, as SQL text; a change to one has to be made in the
    // other. Each piece ends in a comma because SIT_REG = 'E' always closes the list, which also
    // keeps the statement valid when nothing else changes.
    QString sets;
    QVariantList v;
    if (!detalhe.isEmpty()) {
        sets += QStringLiteral("DESCRICAO_DSIC = ?, ");
        v << detalhe;
    }
    if (posicao == QStringLiteral("ADICIONAR POSIÇÃO DSIC")) {
        sets += QStringLiteral("SPS = ?, ");
        v << sps;
    } else if (posicao == QStringLiteral("ENCERRAR POSIÇÃO DSIC")) {
        sets += QStringLiteral("SPS = 999, ");
    }
    // The key is bound last, since its placeholder stands in the WHERE, after those of the SET
    // list.
    v << numeroOuNulo(nrDsic);
    TEXTO_SQL = QStringLiteral("UPDATE KORVANDE_DSIC SET ") + sets + QStringLiteral("SIT_REG = 'E' WHERE NR_DSIC = ?");
    c.executar(TEXTO_SQL, v);
    FECHAR_CONEXAO();
}

// Puts the error in status 976 and ties it to the protocol. An empty nrDsic keeps the protocol the
// error has, by leaving the column out on the checked path and by COALESCE on the other. As in
// concluirDsic, the checked path goes by the key in lida and does not look at nrErro.
void marcarErroDsic(const QString &nrDsic, const QString &nrErro, const LinhaCarregada *lida) {
    Conexao &c = banco(DOC);
    if (lida && !lida->vazia()) {
        LinhaCarregada linha = *lida;
        linha.conferidas << QStringLiteral("SIT_REG");
        QMap<QString, QVariant> novos{{QStringLiteral("SPS"), 976}, {QStringLiteral("SIT_REG"), QStringLiteral("E")}};
        if (!nrDsic.isEmpty()) novos.insert(QStringLiteral("NR_DSIC"), numeroOuNulo(nrDsic));
        gravarAlteracao(c, linha, novos);
        FECHAR_CONEXAO();
        return;
    }
    TEXTO_SQL = QStringLiteral(
        "UPDATE KORVANDE_ERRO SET NR_DSIC = COALESCE(?, NR_DSIC), SPS = 976, SIT_REG = 'E' WHERE NR_ERRO = ?");
    c.executar(TEXTO_SQL, {numeroOuNulo(nrDsic), numeroOuNulo(nrErro)});
    FECHAR_CONEXAO();
}

// Closing sets status 999, which takes the error off the list of abrirErrosDsic. Without encerrar
// just SIT_REG is written, and no comparison is made even when a loaded row is given, as neither
// the status nor the protocol changes.
void concluirErroDsic(const QString &nrErro, bool encerrar, const LinhaCarregada *lida) {
    Conexao &c = banco(DOC);
    if (encerrar && lida && !lida->vazia()) {
        // Closed only while the error still has the protocol and the state it
        // was shown with: another desk may have raised its own protocol on it.
        LinhaCarregada linha = *lida;
        linha.conferidas << QStringLiteral("NR_DSIC") << QStringLiteral("SIT_REG");
        gravarAlteracao(c, linha, {{QStringLiteral("SPS"), 999}, {QStringLiteral("SIT_REG"), QStringLiteral("E")}});
        FECHAR_CONEXAO();
        return;
    }
    TEXTO_SQL = encerrar ? QStringLiteral("UPDATE KORVANDE_ERRO SET SPS = 999, SIT_REG = 'E' WHERE NR_ERRO = ?")
                         : QStringLiteral("UPDATE KORVANDE_ERRO SET SIT_REG = 'E' WHERE NR_ERRO = ?");
    c.executar(TEXTO_SQL, {numeroOuNulo(nrErro)});
    FECHAR_CONEXAO();
}

// Adds a row to the protocol's history of positions with user, date and time; earlier positions
// are not touched. The protocol's own status is changed separately, by concluirDsic.
void incluirPosicaoDsic(const QString &nrDsic, const QString &posicao) {
    const qint32 cus = usuarioSessao();
    Conexao &c = banco(DOC);
    TEXTO_SQL = QStringLiteral("INSERT INTO KORVANDE_DSIC_ARQPOSICAO (NR_DSIC, POSICAO_DSIC, CUS, DT_EM, HR_EM, SIT_REG) "
                               "VALUES (?, ?, ?, ?, ?, 'E')");
    c.executar(TEXTO_SQL,
               {numeroOuNulo(nrDsic), textoOuNulo(posicao), cus > 0 ? QVariant(cus) : QVariant(), hoje(), horaAtual()});
    FECHAR_CONEXAO();
}

void gravarProcessoDsic(const QString &idpse, const QString &nrDsic, const QString &pse,
                        const std::optional<QString> &idpseLido) {
    // The catalogue keeps this date as text in its display form, where the
    // desk's own tables keep theirs as yyyy-mm-dd.
    const QString data = DATA_SISTEMA.isEmpty() ? QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) : DATA_SISTEMA;
    Conexao &c = banco(DOC);
    // A given idpseLido asks for the checked write: the process row is put together here from its
    // key and the one status the screen had loaded. nullopt means there is nothing to compare
    // with, and the UPDATE below is used.
    if (idpseLido) {
        LinhaCarregada linha(QStringLiteral("korvande_doc_pse_processo"), {QStringLiteral("PSE")}, {numeroOuNulo(pse)},
                             {{QStringLiteral("IDPSE"), numeroOuNulo(*idpseLido)}});
        QMap<QString, QVariant> novos;
        if (!idpse.isEmpty()) novos.insert(QStringLiteral("IDPSE"), numeroOuNulo(idpse));
        // These go apart from novos because the row above holds no earlier value for them: IDPSE
        // is the one column with something to compare.
        QMap<QString, QVariant> carimbos{{QStringLiteral("DATA"), data}, {QStringLiteral("SIT_REG"), QStringLiteral("E")}};
        if (!nrDsic.isEmpty()) carimbos.insert(QStringLiteral("NR_DSIC"), numeroOuNulo(nrDsic));
        gravarAlteracao(c, linha, novos, carimbos);
        FECHAR_CONEXAO();
        return;
    }
    // A null parameter keeps the column's present value through COALESCE, so a caller can change
    // the status, the protocol number or neither, and the date is still renewed.
    TEXTO_SQL = QStringLiteral(
        "UPDATE korvande_doc_pse_processo SET IDPSE = COALESCE(?, IDPSE), NR_DSIC = COALESCE(?, NR_DSIC), DATA = ?, "
        "SIT_REG = 'E' WHERE PSE = ?");
    c.executar(TEXTO_SQL, {numeroOuNulo(idpse), numeroOuNulo(nrDsic), data, numeroOuNulo(pse)});
    FECHAR_CONEXAO();
}

// Turns the status text shown on the screen back into its key. The text has to match the stored
// one; nullopt means no status with SIT_REG 'E' has it.
std::optional<QString> idpseDoStatus(const QString &status) {
    std::optional<QString> r;
    Conexao &c = banco(DOC);
    TEXTO_SQL = QStringLiteral(
        "SELECT IDPSE FROM korvande_doc_pse_processo_status WHERE SIT_REG = 'E' AND STATUS_PROCESSO = ?");
    Recordset rs(&c, TEXTO_SQL, {status});
    if (!rs.EOF_()) r = rs.texto(QStringLiteral("IDPSE"));
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

}  // namespace korv
