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

}  // namespace korv
