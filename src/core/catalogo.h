#pragma once
// Process catalogue lookups on the catalogue database ("KORVANDE_DOC").
#include <QString>

class QComboBox;

namespace korv {

qint32 BUSCAR_PSE(const QString &sel);
qint32 BUSCAR_PRC(const QString &nomeProcedimento);
QString BUSCAR_SEL_PROCESSO(qint32 pse);
QString BUSCAR_NOME_PROCEDIMENTO(qint32 cfs);

// Fills a combo with `coluna` of `tabela` (catalogue database) for the rows
// whose `colunaChave` equals the key text as a number and are active, in
// order of the column; shows the not-found message when there is none.
void CARREGAR_COMBO_DOC(QComboBox *combo, const QString &tabela, const QString &coluna,
                        const QString &colunaChave, const QString &chave);

inline const char *const MSG_NAO_LOCALIZADO = "NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA";

}  // namespace korv
