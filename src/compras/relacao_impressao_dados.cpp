#include "compras/relacao_impressao_dados.h"

#include "core/banco.h"
#include "core/configuracoes.h"
#include "core/globais.h"
#include "core/transacao_repetida.h"
#include "core/texto.h"

#include <QSqlRecord>

namespace korv {

void gravarImprestoque(Conexao &c, qint64 cus, const QVector<QStringList> &linhas) {
    const QVariant usuario = cus;
    static const char *const COLUNAS[] = {"CATEG", "CATEGORIA", "LC_RVDA", "LC_VDA"};
    emTransacao(c, [&] {
        c.executar(QStringLiteral("DELETE FROM IMPRESTOQUE WHERE CUS = ?"), {usuario});
        // A new row of the buffer: every column of the table, none set yet.
        const QSqlRecord nova = c.executar(QStringLiteral("SELECT * FROM IMPRESTOQUE WHERE 1 = 0")).record();
        for (const QStringList &linha : linhas) {
            QSqlRecord r = nova;
            r.setValue(QStringLiteral("CUS"), usuario);
            for (int i = 0; i < 4 && i < linha.size(); ++i)
                r.setValue(QLatin1String(COLUNAS[i]), textoOuNulo(linha[i]));
            // The firm's report header on every row of the list.
            CARREGAR_DADOS_EMPRESA_RELATORIO(r, CONFIGURACAO_SISTEMA.EMPRESA, DADOS_EMPRESA);
            // Only the columns the row was given: the others keep the table's default.
            QStringList nomes, marcas;
            QVariantList valores;
            for (int i = 0; i < r.count(); ++i) {
                if (r.isNull(i)) continue;
                nomes << r.fieldName(i);
                marcas << QStringLiteral("?");
                valores << r.value(i);
            }
            c.executar(QStringLiteral("INSERT INTO IMPRESTOQUE (%1) VALUES (%2)")
                           .arg(nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                       valores);
        }
    });
}

}  // namespace korv
