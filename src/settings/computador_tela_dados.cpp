/*
 * Reads, inserts, alters, soft-deletes and lists the rows of the computer register. lerComputador
 * gathers one computer and its side tables into a single record and keeps, per table, the columns
 * as read, the kind of map that alterarLinhaComputador takes as the state to compare with. The
 * inserts depend on the key that incluirComputador returns, so the computer row goes in first.
 * Functions that receive a Conexao leave it open for the caller, while lerComputador and
 * excluirComputador fetch the connection and close it themselves. The statement text passes
 * through the shared TEXTO_SQL, which is set right before each use.
 */
#include "settings/computador_tela_dados.h"

#include "core/alteracao.h"
#include "core/banco.h"
#include "core/globais.h"
#include "session/acesso_supervisor.h"

#include <QDate>
#include <QSqlQuery>
#include <QTime>

namespace korv {

namespace {

const QString KORVANDE = QStringLiteral("KORVANDE");

}  // namespace

namespace computador {

// The result points into the PERMITIDOS array, so it stays valid for the whole run and nobody
// frees it. The loop variable has to stay a reference, because the address of a copy would dangle.
// Kinds 1, 2 and 3 each match one entry; another number gives nullptr, so test it before
// dereferencing for temPermitido or incluirPermitido.
const Permitido *permitidoDoTipo(int tipo) {
    const Permitido *p = nullptr;
    for (const Permitido &x : PERMITIDOS)
        if (x.tipo == tipo) p = &x;
    return p;
}

// Only empty text becomes null. Text that is no whole number converts to 0: "" gives null, "12"
// gives 12 and "12a" gives 0.
QVariant nuloOuNumero(const QString &s) { return s.isEmpty() ? QVariant() : QVariant(s.toLongLong()); }
QVariant nuloOuTexto(const QString &s) { return s.isEmpty() ? QVariant() : QVariant(s); }
// A filled DATA_SISTEMA_SQL wins over the station's date, whereas horaAgora reads the station
// clock in both cases. A row can therefore pair the system date with the local time.
QString dataSessao() {
    return DATA_SISTEMA_SQL.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) : DATA_SISTEMA_SQL;
}
QString horaAgora() { return QTime::currentTime().toString(QStringLiteral("HH:mm:ss")); }

// Code 0 stands for no user and is stored as null, not as a user numbered 0.
QVariant usuarioSessao() {
    const qint32 cus = usuarioDaSessao();
    return cus ? QVariant(cus) : QVariant();
}

}  // namespace computador

using namespace computador;

// QSqlRecord::value gives an invalid value for an unknown name, which nulo would report as a null
// column, so a misspelt name throws instead. When achado is false the record is empty and each
// name throws; test achado before calling this, nulo or texto.
QVariant ComputadorLido::Fields(const QString &coluna) const {
    if (registro.indexOf(coluna) < 0) throw ErroBanco(QStringLiteral("coluna inexistente: ") + coluna);
    return registro.value(coluna);
}

QString ComputadorLido::texto(const QString &coluna) const { return textoValor(Fields(coluna)); }

// Only the first row of the result is used. The values are copied into the returned struct while
// the recordset is open, so the result can be used after the connection is closed.
ComputadorLido lerComputador(qint64 cCUDRU) {
    Conexao &c = banco(KORVANDE);
    // The LEFT JOINs keep a computer that lacks modules, printers or permitted people. SIT_REG is
    // tested on the computer alone, so side rows come in whatever their own state. DOE is the
    // department permitted directly, DOE1 the department that the permitted sector belongs to. The
    // aliases cMOD to cSET repeat each side table's key to tell a missing row from a row with null
    // columns.
    TEXTO_SQL = QStringLiteral(
        "SELECT A.COMPUTADOR, A.IDtCUDRU, B.TIPO_USO, E.CUS, E1.NOME, F.DOE, F1.NOME_DEPTO, G1D.DOE AS DOE1, "
        "G1D.NOME_DEPTO AS DEPTO, G.SETOR, G1.NOME_SETOR, A.DESCRICAO_LOCAL, A.DESCRICAO_TECNICA, "
        "C.CMS01, C.CMS02, C.CMS03, C.CMS04, C.CMS05, C.CMS06, C.CMS07, C.CMS08, C.CMS09, C.CMS10, C.CMS11, "
        "C.CMS12, C.CMS13, C.CMS14, C.CMS15, C.CMS16, C.CMS17, C.CMS18, D.INCLUIR, D.EDITAR, D.EXCLUIR, "
        "D.CONSULTAR, D.ESTORNAR, D.FIN, D.FIN_OP, D.FIN_CST, D.FIN_AT, D.FISCAL, P.DEVICE_ETIQUETA, "
        "P.DEVICE_RELATORIO, P.DEVICE_CUPOM, P.DEVICE_DANFE, A.SPS, C.cCUDRU AS cMOD, D.cCUDRU AS cPERM, "
        "P.cCUDRU AS cIMPR, E.cCUDRU AS cUSU, F.cCUDRU AS cDEP, G.cCUDRU AS cSET FROM KORVANDE_COMPUTADOR A "
        "LEFT JOIN korvande_computador_idtipo B ON B.IDtCUDRU = A.IDtCUDRU "
        "LEFT JOIN KORVANDE_COMPUTADOR_MODULO C ON C.cCUDRU = A.cCUDRU "
        "LEFT JOIN KORVANDE_COMPUTADOR_PERMISSAO D ON D.cCUDRU = A.cCUDRU "
        "LEFT JOIN KORVANDE_COMPUTADOR_PERMISSAO_USUARIO E ON E.cCUDRU = A.cCUDRU "
        "LEFT JOIN SIS_SRS_USUARIO E1 ON E1.CUS = E.CUS "
        "LEFT JOIN KORVANDE_COMPUTADOR_PERMISSAO_DEPTO F ON F.cCUDRU = A.cCUDRU "
        "LEFT JOIN sis_rs_empresa_diretoria_depto F1 ON F1.DOE = F.DOE "
        "LEFT JOIN KORVANDE_COMPUTADOR_PERMISSAO_DEPTO_SETOR G ON G.cCUDRU = A.cCUDRU "
        "LEFT JOIN sis_rs_empresa_diretoria_depto_setor G1 ON G1.SETOR = G.SETOR "
        "LEFT JOIN sis_rs_empresa_diretoria_depto G1D ON G1D.DOE = G1.DOE "
        "LEFT JOIN korvande_computador_printer P ON P.cCUDRU = A.cCUDRU "
        "WHERE A.SIT_REG = 'E' AND A.cCUDRU = ?");
    Recordset rs(&c, TEXTO_SQL, {cCUDRU});
    ComputadorLido r;
    if (!rs.EOF_()) {
        r.achado = true;
        r.registro = rs.query().record();
        // Each row that exists, with the columns a save writes.
        auto lida = [&](const char *tabela, const char *chave, const QStringList &colunas) {
            // A null key alias means the join found no row, and the return comes before the hash
            // lookup below because operator[] would create an entry. A table name present in lidas
            // thus proves that its row exists. The computer itself passes nullptr, as its row is
            // the one just found.
            if (chave && rs.nulo(QString::fromLatin1(chave))) return;
            QHash<QString, QVariant> &l = r.lidas[QString::fromLatin1(tabela)];
            for (const QString &col : colunas) l.insert(col, rs.Fields(col));
        };
        lida("KORVANDE_COMPUTADOR", nullptr,
             {QStringLiteral("COMPUTADOR"), QStringLiteral("DESCRICAO_LOCAL"), QStringLiteral("IDtCUDRU"),
              QStringLiteral("DESCRICAO_TECNICA"), QStringLiteral("SPS")});
        QStringList cms;
        // Two digits padded with zero: i = 0 gives CMS01 and i = 17 gives CMS18, matching the
        // names in the SELECT.
        for (int i = 0; i < 18; ++i) cms << QStringLiteral("CMS%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        lida("KORVANDE_COMPUTADOR_MODULO", "cMOD", cms);
        lida("KORVANDE_COMPUTADOR_PERMISSAO", "cPERM",
             {QStringLiteral("INCLUIR"), QStringLiteral("EDITAR"), QStringLiteral("EXCLUIR"), QStringLiteral("CONSULTAR"),
              QStringLiteral("ESTORNAR"), QStringLiteral("FIN"), QStringLiteral("FIN_OP"), QStringLiteral("FIN_CST"),
              QStringLiteral("FIN_AT"), QStringLiteral("FISCAL")});
        lida("korvande_computador_printer", "cIMPR",
             {QStringLiteral("DEVICE_ETIQUETA"), QStringLiteral("DEVICE_RELATORIO"), QStringLiteral("DEVICE_CUPOM"),
              QStringLiteral("DEVICE_DANFE")});
        lida("KORVANDE_COMPUTADOR_PERMISSAO_USUARIO", "cUSU", {QStringLiteral("CUS")});
        lida("KORVANDE_COMPUTADOR_PERMISSAO_DEPTO", "cDEP", {QStringLiteral("DOE")});
        if (!rs.nulo(QStringLiteral("cSET")))
            r.lidas[QStringLiteral("KORVANDE_COMPUTADOR_PERMISSAO_DEPTO_SETOR")].insert(QStringLiteral("SETOR"),
                                                                                       rs.Fields(QStringLiteral("SETOR")));
    }
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

// Texts are cut first and then tested for empty, so an empty one is stored as null. The key has to
// be taken before another insert runs on the same connection, since it is the connection's last
// one.
qint64 incluirComputador(Conexao &c, const QString &computador, const QString &local, const QString &idTipo,
                         const QString &tecnica, const QString &spsNovo) {
    TEXTO_SQL = QStringLiteral(
        "INSERT INTO KORVANDE_COMPUTADOR (COMPUTADOR, DESCRICAO_LOCAL, IDtCUDRU, DESCRICAO_TECNICA, CUS, DT_EM, "
        "HR_EM, SPS, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'E')");
    c.executar(TEXTO_SQL, {nuloOuTexto(computador.left(255)), nuloOuTexto(local.left(255)), nuloOuNumero(idTipo),
                           nuloOuTexto(tecnica.left(255)), usuarioSessao(), dataSessao(), horaAgora(),
                           nuloOuNumero(spsNovo)});
    // The key of this connection's own insert.
    return c.ultimoId();
}

// Binding is by position: the key plus ten flags fill the eleven placeholders, so flags must hold
// exactly ten values in the column order, with FISCAL last.
void incluirPermissaoComputador(Conexao &c, const QString &cCUDRU, const QVariantList &flags) {
    TEXTO_SQL = QStringLiteral(
        "INSERT INTO KORVANDE_COMPUTADOR_PERMISSAO (cCUDRU, INCLUIR, EDITAR, EXCLUIR, CONSULTAR, ESTORNAR, FIN, "
        "FIN_OP, FIN_CST, FIN_AT, FISCAL, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')");
    c.executar(TEXTO_SQL, QVariantList{nuloOuNumero(cCUDRU)} + flags);
}

// The key and eighteen values fill nineteen placeholders; SIT_REG is a literal. modulos[0] goes to
// CMS01 and modulos[17] to CMS18. The 18 in the loop and in repeated() must change together with
// the size of the list.
void incluirModulosComputador(Conexao &c, const QString &cCUDRU, const QVariantList &modulos) {
    QStringList colunas;
    for (int i = 0; i < 18; ++i) colunas << QStringLiteral("CMS%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    TEXTO_SQL = QStringLiteral("INSERT INTO KORVANDE_COMPUTADOR_MODULO (cCUDRU, ") + colunas.join(QStringLiteral(", ")) +
                QStringLiteral(", SIT_REG) VALUES (?") + QStringLiteral(", ?").repeated(18) + QStringLiteral(", 'E')");
    c.executar(TEXTO_SQL, QVariantList{nuloOuNumero(cCUDRU)} + modulos);
}

// The four devices bind in the column order label, report, receipt, DANFE. The screen builds its
// printer boxes in another order, so the list cannot simply follow the page.
void incluirImpressorasComputador(Conexao &c, const QString &cCUDRU, const QVariantList &devices) {
    TEXTO_SQL = QStringLiteral(
        "INSERT INTO korvande_computador_printer (cCUDRU, DEVICE_ETIQUETA, DEVICE_RELATORIO, DEVICE_CUPOM, "
        "DEVICE_DANFE, SIT_REG) VALUES (?, ?, ?, ?, ?, 'E')");
    c.executar(TEXTO_SQL, QVariantList{nuloOuNumero(cCUDRU)} + devices);
}

// A placeholder cannot stand for a table name, so the name is put into the text from the
// PERMITIDOS constants; the key stays a bound value.
bool temPermitido(Conexao &c, const Permitido &p, qint64 cCUDRU) {
    TEXTO_SQL = QStringLiteral("SELECT cCUDRU FROM %1 WHERE SIT_REG = 'E' AND cCUDRU = ?").arg(QString::fromLatin1(p.tabela));
    Recordset rs(&c, TEXTO_SQL, {cCUDRU});
    const bool existe = !rs.EOF_();
    rs.Close();
    return existe;
}

// The caller must pass in extra what p.extra names. Kind 1 writes the columns cCUDRU, CUS, DT_EM,
// HR_EM, SPS, while kind 2 writes cCUDRU, DOE, DT_EM, HR_EM, CUS.
void incluirPermitido(Conexao &c, const Permitido &p, const QString &cCUDRU, const QString &escolhido,
                      const QVariant &extra) {
    TEXTO_SQL = QStringLiteral("INSERT INTO %1 (cCUDRU, %2, DT_EM, HR_EM, %3, SIT_REG) VALUES (?, ?, ?, ?, ?, 'E')")
                    .arg(QString::fromLatin1(p.tabela), QString::fromLatin1(p.coluna), QString::fromLatin1(p.extra));
    c.executar(TEXTO_SQL, {nuloOuNumero(cCUDRU), nuloOuNumero(escolhido), dataSessao(), horaAgora(), extra});
}

// False comes from two places: the computer is no longer live, or gravarAlteracao throws
// AlteracaoRecusada. Other exceptions go on to the caller.
bool alterarLinhaComputador(Conexao &c, const QString &tabela, qint64 cCUDRU, const QHash<QString, QVariant> &lidos,
                            const QHash<QString, QVariant> &mostrados, const QMap<QString, QVariant> &novos) {
    try {
        LinhaCarregada linha(tabela, {QStringLiteral("cCUDRU")}, {cCUDRU}, lidos);
        linha.mostrados = mostrados;
        if (tabela == QLatin1String("KORVANDE_COMPUTADOR")) {
            // A computer another station removed since it was shown: its
            // rows are not written, whatever this save changes in them (the
            // computer row is written first in every save).
            TEXTO_SQL = QStringLiteral("SELECT SIT_REG FROM KORVANDE_COMPUTADOR WHERE cCUDRU = ?");
            if (c.escalar(TEXTO_SQL, {cCUDRU}).toString() != QLatin1String("E")) return false;
            linha.soLinhaViva();
        }
        gravarAlteracao(c, linha, novos);
    } catch (const AlteracaoRecusada &) {
        return false;
    }
    return true;
}

qint32 setorDoDepartamento(Conexao &c, const QString &nome, const QVariant &doe) {
    // Two departments may each have a sector of the same name: the name is
    // looked up only among the sectors the list showed.
    TEXTO_SQL = QStringLiteral(
        "SELECT SETOR FROM sis_rs_empresa_diretoria_depto_setor WHERE NOME_SETOR = ? AND DOE = ?"
        " ORDER BY CASE WHEN SIT_REG = 'E' THEN 0 ELSE 1 END");
    // Live rows sort as 0 and the rest as 1, and only the first row is read, so a removed sector's
    // code is returned only when no live one matches. A null doe matches nothing in SQL and ends
    // in 0.
    Recordset rs(&c, TEXTO_SQL, {nome, doe});
    const qint32 r = rs.EOF_() || rs.nulo(QStringLiteral("SETOR")) ? 0 : rs.Fields(QStringLiteral("SETOR")).toInt();
    rs.Close();
    return r;
}

// Only the computer row is marked. Its side rows keep their own SIT_REG, and disappear from
// lerComputador and the list because both filter on the computer's state; temPermitido looks at
// the side table and still finds them.
void excluirComputador(qint64 cCUDRU) {
    Conexao &c = banco(KORVANDE);
    TEXTO_SQL = QStringLiteral("UPDATE KORVANDE_COMPUTADOR SET SIT_REG = 'X' WHERE cCUDRU = ?");
    c.executar(TEXTO_SQL, {cCUDRU});
    FECHAR_CONEXAO();
}

// The recordset is returned open, so the connection must stay open until the caller has finished
// reading it.
Recordset abrirListaComputadores(Conexao &c, const FiltroListaComputadores &f) {
    QString sql = QStringLiteral(
        "SELECT A.cCUDRU, A.COMPUTADOR, B.TIPO_USO, A.DESCRICAO_LOCAL, A.DESCRICAO_TECNICA, Z.STATUS "
        "FROM KORVANDE_COMPUTADOR A LEFT JOIN korvande_computador_idtipo B ON B.IDtCUDRU = A.IDtCUDRU "
        "LEFT JOIN ZTR_STATUS Z ON Z.SPS = A.SPS WHERE A.SIT_REG = 'E' AND A.SPS = ?");
    QVariantList v{f.sps};
    // The condition and its value are appended together to keep placeholders and list in step. The
    // pattern is bound as given, so the caller supplies the wildcards, as in "%CAIXA%".
    if (f.padrao) {
        sql += QStringLiteral(" AND A.COMPUTADOR LIKE ?");
        v << *f.padrao;
    }
    // The order text is compared, not put into the statement. Another value leaves the rows
    // without a defined order.
    if (f.ordenar == QLatin1String("NOME"))
        sql += QStringLiteral(" ORDER BY A.COMPUTADOR");
    else if (f.ordenar == QLatin1String("CODIGO"))
        sql += QStringLiteral(" ORDER BY A.cCUDRU");
    TEXTO_SQL = sql;
    return Recordset(&c, TEXTO_SQL, v, Leitura::Fluxo);
}

}  // namespace korv
