#include "compras/relacao_impressao_dados.h"

#include "core/banco.h"
#include "core/transacao_repetida.h"
#include "core/texto.h"

namespace korv {

void gravarImprestoque(Conexao &c, qint64 cus, const QVector<QStringList> &linhas) {
    const QVariant usuario = cus;
    emTransacao(c, [&] {
        c.executar(QStringLiteral("DELETE FROM IMPRESTOQUE WHERE CUS = ?"), {usuario});
        const QString ins =
            QStringLiteral("INSERT INTO IMPRESTOQUE (CUS, CATEG, CATEGORIA, LC_RVDA, LC_VDA) VALUES (?, ?, ?, ?, ?)");
        for (const QStringList &linha : linhas) {
            QVariantList v{usuario};
            for (const QString &cel : linha) v << textoOuNulo(cel);
            c.executar(ins, v);
        }
    });
}

QVector<QStringList> lerImprestoque(Conexao &c, qint64 cus) {
    QSqlQuery q = c.executar(
        QStringLiteral("SELECT CATEG, CATEGORIA, LC_RVDA, LC_VDA FROM IMPRESTOQUE WHERE CUS = ? ORDER BY ID"), {cus});
    QVector<QStringList> linhas;
    while (q.next())
        linhas.append({textoValor(q.value(0)), textoValor(q.value(1)), textoValor(q.value(2)), textoValor(q.value(3))});
    q.finish();
    return linhas;
}

}  // namespace korv
