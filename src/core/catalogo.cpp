#include "core/catalogo.h"

#include "core/banco.h"
#include "platform/dialogs.h"

#include <QComboBox>

namespace korv {

namespace {

qint32 numeroPorTexto(const char *tabela, const char *coluna, const char *colunaTexto, const QString &texto) {
    Conexao &c = banco(QStringLiteral("KORVANDE_DOC"));
    TEXTO_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE SIT_REG = 'E' AND %3 = ?")
                    .arg(QLatin1String(coluna), QLatin1String(tabela), QLatin1String(colunaTexto));
    Recordset rs(&c, TEXTO_SQL, {texto});
    qint32 r = rs.EOF_() ? 0 : qint32(rs.numero(QLatin1String(coluna)));
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

QString textoPorNumero(const char *tabela, const char *coluna, const char *colunaNumero, qint32 n,
                       const QString &naoAchado) {
    Conexao &c = banco(QStringLiteral("KORVANDE_DOC"));
    TEXTO_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE SIT_REG = 'E' AND %3 = ?")
                    .arg(QLatin1String(coluna), QLatin1String(tabela), QLatin1String(colunaNumero));
    Recordset rs(&c, TEXTO_SQL, {n});
    QString r;
    if (rs.EOF_()) r = naoAchado;
    else if (rs.nulo(QLatin1String(coluna))) r = QStringLiteral("VERIFICAR CAMPO NULO");
    else r = rs.texto(QLatin1String(coluna));
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

}  // namespace

qint32 BUSCAR_PSE(const QString &sel) { return numeroPorTexto("korvande_doc_pse_processo", "PSE", "SEL", sel); }

qint32 BUSCAR_PRC(const QString &nome) {
    return numeroPorTexto("korvande_doc_ast_procedimento", "PRC", "NOME_PROCEDIMENTO", nome);
}

QString BUSCAR_SEL_PROCESSO(qint32 pse) {
    return textoPorNumero("korvande_doc_pse_processo", "SEL", "PSE", pse, QStringLiteral("SEM PSE"));
}

QString BUSCAR_NOME_PROCEDIMENTO(qint32 cfs) {
    return textoPorNumero("korvande_doc_ast_procedimento", "NOME_PROCEDIMENTO", "CFS", cfs,
                          QStringLiteral("NÃO OBTIDO-STR"));
}

void CARREGAR_COMBO_DOC(QComboBox *combo, const QString &tabela, const QString &coluna,
                        const QString &colunaChave, const QString &chave) {
    Conexao &c = banco(QStringLiteral("KORVANDE_DOC"));
    combo->clear();
    TEXTO_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND SIT_REG = 'E' ORDER BY %1")
                    .arg(coluna, tabela, colunaChave);
    bool ok = false;
    const qint64 n = chave.trimmed().toLongLong(&ok);
    if (!ok) throw ErroBanco(QStringLiteral("tipos incompatíveis: ") + chave);
    Recordset rs(&c, TEXTO_SQL, {n});
    if (rs.EOF_()) {
        rs.Close();
        FECHAR_CONEXAO();
        MsgBox(QString::fromUtf8(MSG_NAO_LOCALIZADO));
        return;
    }
    QStringList itens;
    for (; !rs.EOF_(); rs.MoveNext())
        if (!rs.nulo(coluna)) itens << rs.texto(coluna);
    combo->addItems(itens);
    rs.Close();
    FECHAR_CONEXAO();
}

}  // namespace korv
