#include "address/geo_quadro_dados.h"

#include "core/banco.h"
#include "core/transacao_repetida.h"

namespace korv {

void gravarImprsis(Conexao &c, qint64 cus, const QVector<QStringList> &linhas) {
    // Two stations copying at once may meet on the table's locks: the copy
    // is then run again whole.
    emTransacao(c, [&] {
        c.executar(QStringLiteral("DELETE FROM IMPRSIS WHERE CUS = ?"), {cus});
        const QString ins = QStringLiteral(
            "INSERT INTO IMPRSIS (CUS, ENDERECO, NOME_SISTEMA, SUB_NOME, VALOR) VALUES (?, ?, ?, ?, ?)");
        for (const QStringList &linha : linhas) {
            QVariantList v{cus};
            for (const QString &cel : linha)
                v << (cel.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(cel));
            c.executar(ins, v);
        }
    });
}

}  // namespace korv
