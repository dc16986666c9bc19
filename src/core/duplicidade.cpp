#include "core/duplicidade.h"

#include "core/banco.h"
#include "core/entidades.h"
#include "platform/dialogs.h"

namespace korv {

namespace {

// The stored document with the mask's punctuation (and a masked box's
// prompt characters) taken out, in SQL both engines speak.
QString semPontuacao(const QString &coluna) {
    QString e = coluna;
    for (const char *p : {".", "/", "-", " ", "_", ","})
        e = QStringLiteral("REPLACE(%1, '%2', '')").arg(e, QLatin1String(p));
    return e;
}

QString digitos(const QString &s) {
    QString d;
    for (QChar c : s)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) d += c;
    return d;
}

}  // namespace

bool VERIFICAR_CNPJ_CPF_DUPLICADO(qint16 pse, qint64 crs, const QString &idtrs, qint16 idcrs, qint64 cmun,
                                  const QString &classe, const QString &documento, const QString &documento2,
                                  const QString &uf) {
    Q_UNUSED(pse);
    Q_UNUSED(idcrs);
    Q_UNUSED(cmun);
    Q_UNUSED(documento2);
    Q_UNUSED(uf);
    const bool juridica = classe == QLatin1String("PESSOA JURIDICA");
    const int tipo = idtrs.trimmed().toInt();
    // The registry says which documents each type's table is searched for.
    const EntidadeTipo *r = entidade(tipo);
    const bool procura = r && !r->mensagemDuplicado.isEmpty() && (juridica ? r->cnpj : r->cpf);
    const QString doc = digitos(documento);
    if (!procura || doc.isEmpty()) return true;

    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral("SELECT CRS, RAZAO_SOCIAL FROM %1 WHERE %2 = ? AND CRS <> ? "
                               "AND (SIT_REG IS NULL OR SIT_REG <> 'X') ORDER BY CRS")
                    .arg(r->tabela, semPontuacao(juridica ? QStringLiteral("CNPJ") : QStringLiteral("CPF")));
    Recordset rs(&c, TEXTO_SQL, {doc, crs});
    if (rs.EOF_()) {
        rs.Close();
        FECHAR_CONEXAO();
        return true;
    }
    const QString texto = r->mensagemDuplicado + rs.texto(QStringLiteral("CRS")) + QLatin1Char('-') +
                          rs.texto(QStringLiteral("RAZAO_SOCIAL"));
    rs.Close();
    FECHAR_CONEXAO();
    MsgBox(texto);
    return false;
}

}  // namespace korv
