#pragma once
// The statements that the report screen runs itself: the years of the data
// for the parts of the year, the entity chosen by its name, and the codes
// of the address cascade. Plain functions taking the connection; no widget.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace korv {

class Conexao;

// The years of the data (KORVANDE_ANOS), in ascending order.
QStringList anosCadastrados(Conexao &c);

// The first live row the database returns of the entity of that name in a register
// table: by its trade name for the firm's own branches (`empresa`), else by
// its legal name, leaving out the rows of kind 4. Nothing when no live row
// carries the name. With `chave` (the key a picked item kept) the row of
// that key, among the rows of that name.
struct EntidadeEscolhida {
    QString razao, crs, idcrs, idtrs;
    std::optional<QString> cmz;  // nothing when the column is null
    QString fantasia;            // shown only for the firm's own branches
};
std::optional<EntidadeEscolhida> entidadePorNome(Conexao &c, const QString &tabela, bool empresa, const QString &nome,
                                                const QVariant &chave = QVariant());

// The code of a report picked in a list of reports, while the catalogue
// still holds it active under that name; 0 otherwise.
qint32 relatorioEscolhido(Conexao &c, const QVariant &crel, const QString &nome);

// The codes of a state by its name: its number and its abbreviation.
struct EstadoEscolhido {
    QString cuf, uf;
};
std::optional<EstadoEscolhido> estadoPorNome(Conexao &c, const QString &estado);

// The code of a city within its state, of a district within its city (null
// when none).
QVariant codigoDaCidade(Conexao &c, const QString &cidade, const QVariant &cuf);
QVariant codigoDoBairro(Conexao &c, const QString &bairro, const QVariant &cmun);

}  // namespace korv
