#pragma once
// The rows of the owner-keyed child sub-registers: the phones and the
// communication channels of a legal entity (CRS and IDtRS) or of a contact
// (CTATO).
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
};
std::optional<LinhaFilho> lerFilho(Conexao &c, const TabelaFilho &t, const QString &chave, const QString &idtrs);

// Inserts a live row of the owner: the columns after the owner's keys.
void incluirFilho(Conexao &c, const TabelaFilho &t, const QString &crs, const QString &idtrs,
                  const QStringList &colunas, const QVariantList &valores);
// Rewrites the columns of the row keyed `chave`; false when there is no such row.
bool alterarFilho(Conexao &c, const TabelaFilho &t, const QString &chave, const QStringList &colunas,
                  const QVariantList &valores);
// Marks the row deleted.
void excluirFilho(Conexao &c, const TabelaFilho &t, const QString &chave);

}  // namespace korv
