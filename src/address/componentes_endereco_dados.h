#pragma once
// The lists and lookups of the state -> city -> neighbourhood cascade.
#include <QString>
#include <QStringList>
#include <optional>

namespace korv {

class Conexao;

// The live states, by name (null names left out).
QStringList listarEstados(Conexao &c);
// The code and abbreviation of the state of that name.
struct UfLida {
    QString cUF, UF;
};
std::optional<UfLida> lerUf(Conexao &c, const QString &estado);
// The live cities of a state and the live neighbourhoods of a city, by name.
QStringList listarCidades(Conexao &c, qint64 cUF);
QStringList listarBairros(Conexao &c, qint64 cMun);
// The code of the city of that name within the state (`cUF` empty: none).
std::optional<QString> lerMunicipio(Conexao &c, const QString &cidade, const QString &cUF);
// The neighbourhood of that name within the city, a live row first, with
// its region (empty when it has none).
struct BairroLido {
    QString cBAIRRO, cREGIAO, REGIAO;
};
std::optional<BairroLido> lerBairro(Conexao &c, const QString &bairro, qint64 cMun);

}  // namespace korv
