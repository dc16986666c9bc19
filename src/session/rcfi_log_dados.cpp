#include "session/rcfi_log_dados.h"

#include "core/banco.h"
#include "core/globais.h"

#include <QDate>
#include <QTime>

namespace korv {

namespace {

QVector<ItemNivelRcfi> lerNivel(const QString &sql, const QVariantList &v, const QString &coluna) {
    QVector<ItemNivelRcfi> itens;
    Conexao &c = banco(QStringLiteral("KORVANDE_DOC"));
    TEXTO_SQL = sql;
    Recordset rs(&c, TEXTO_SQL, v);
    for (; !rs.EOF_(); rs.MoveNext()) itens.append({rs.texto(coluna), rs.query().value(0)});
    rs.Close();
    FECHAR_CONEXAO();
    return itens;
}

}  // namespace

QString prioridadeRcfi(bool superAlta, bool alta, bool media) {
    if (superAlta) return QStringLiteral("SUPER ALTA");
    if (alta) return QStringLiteral("ALTA");
    if (media) return QStringLiteral("MEDIA");
    return QStringLiteral("BAIXA");
}

qint64 gravarPedidoRcfi(const PedidoRcfi &p) {
    auto numero = [](const QString &t) {
        bool ok = false;
        const qint64 n = t.toLongLong(&ok);
        return ok ? QVariant(n) : QVariant();
    };
    auto texto = [](const QString &t) { return t.isEmpty() ? QVariant() : QVariant(t); };
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral(
        "INSERT INTO KORVANDE_RCFI (CMS, CFS, PRI, ASSUNTO, DETALHE_ASSUNTO, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 970, 'E')");
    c.executar(TEXTO_SQL, {numero(p.cms), numero(p.cfs), p.prioridade, texto(p.assunto), texto(p.detalhe), numero(p.cus),
                           p.data, QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))});
    const qint64 nr = c.ultimoIdDe(QStringLiteral("KORVANDE_RCFI"));
    FECHAR_CONEXAO();
    return nr;
}

QVector<ItemNivelRcfi> assuntosRcfi() {
    return lerNivel(QStringLiteral("SELECT AST, ASSUNTO FROM korvande_doc_ast WHERE SIT_REG = 'E' ORDER BY ASSUNTO"), {},
                    QStringLiteral("ASSUNTO"));
}

QVector<ItemNivelRcfi> topicosRcfi(const QVariant &ast) {
    return lerNivel(QStringLiteral("SELECT TOP, NOME_TOPICO FROM korvande_doc_ast_topico WHERE SIT_REG = 'E' "
                                   "AND AST = ? ORDER BY NOME_TOPICO"),
                    {ast}, QStringLiteral("NOME_TOPICO"));
}

QVector<ItemNivelRcfi> procedimentosRcfi(const QVariant &top) {
    return lerNivel(QStringLiteral("SELECT PRC, NOME_PROCEDIMENTO FROM korvande_doc_ast_procedimento WHERE "
                                   "SIT_REG = 'E' AND TOP = ? ORDER BY NOME_PROCEDIMENTO"),
                    {top}, QStringLiteral("NOME_PROCEDIMENTO"));
}

QVector<ItemNivelRcfi> processosRcfi(const QVariant &prc) {
    return lerNivel(QStringLiteral("SELECT PSE, SEL FROM korvande_doc_pse_processo WHERE SIT_REG = 'E' AND "
                                   "PRC = ? ORDER BY SEL"),
                    {prc}, QStringLiteral("SEL"));
}

void fecharSessoesLog(qint32 cus) {
    Conexao &c = banco(QStringLiteral("KORVANDE_LOG"));
    TEXTO_SQL = QStringLiteral(
        "UPDATE KORVANDE_LOG SET DT_FECHA = ?, HR_FECHA = ?, SIT_REG = 'F' WHERE SIT_REG = 'E' AND CUS = ?");
    c.executar(TEXTO_SQL, {QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")),
                           QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), cus});
    FECHAR_CONEXAO();
}

}  // namespace korv
