#pragma once
// The rows of the owner-keyed child sub-registers: the phones and the
// communication channels of a legal entity (CRS and IDtRS) or of a contact
// (CTATO).
#include "core/alteracao.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>

namespace korv {

class Conexao;

// Where one sub-register keeps its rows.
struct TabelaFilho {
    QString tabela;       // the owner's table of phones or channels
    QString colunaChave;  // IDfone / IDCOM
    QString colunaTipo, tabelaTipo, colunaNomeTipo;
    QString colunaOrdem;
    bool telefone = false;  // carrier, area code and number
    bool donoContato = false;
};

// The owner's live rows in order, one cell per field of `campos`. `idtrs`
// (an entity's type) narrows the rows when it is not empty.
QVector<QVector<QString>> listarFilhos(Conexao &c, const TabelaFilho &t, const QString &crs, const QString &idtrs,
                                       const QStringList &campos);

// One row as the screen shows it.
struct LinhaFilho {
    QString nomeTipo, codigoTipo, observacao;
    QString nomeOperadora, codigoOperadora, ddd, comunicacao;
    std::optional<QString> fone;  // none when null
    LinhaCarregada lida;  // the row as loaded, read before what is shown
};
std::optional<LinhaFilho> lerFilho(Conexao &c, const TabelaFilho &t, const QString &chave, const QString &idtrs);

// Inserts a live row of the owner: the columns after the owner's keys.
void incluirFilho(Conexao &c, const TabelaFilho &t, const QString &crs, const QString &idtrs,
                  const QStringList &colunas, const QVariantList &valores);
// Writes those of `colunas` whose value differs from what `lida` loaded of
// the row (see core/alteracao.h); false when there is no such row.
// AlteracaoRecusada when another station changed one of them, or deleted
// the row, since it was loaded.
bool alterarFilho(Conexao &c, const TabelaFilho &t, const LinhaCarregada &lida, const QStringList &colunas,
                  const QVariantList &valores);
// Marks the row deleted.
void excluirFilho(Conexao &c, const TabelaFilho &t, const QString &chave);

}  // namespace korv
