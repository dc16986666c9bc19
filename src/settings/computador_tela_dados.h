#pragma once
// The computer register's rows: the computer (KORVANDE_COMPUTADOR), its
// operations, modules and printers, and the people allowed on it by use kind.
#include <QHash>
#include <QMap>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace korv {

class Conexao;
class Recordset;

namespace computador {

// The permitted-people table of each use kind: the chosen-code column and
// the further column the insert writes (SPS of the new status, or CUS of
// the user who registers the row).
struct Permitido {
    int tipo;
    const char *tabela;
    const char *coluna;
    const char *extra;
};
inline const Permitido PERMITIDOS[] = {
    {.tipo = 1, .tabela = "KORVANDE_COMPUTADOR_PERMISSAO_USUARIO", .coluna = "CUS", .extra = "SPS"},
    {.tipo = 2, .tabela = "KORVANDE_COMPUTADOR_PERMISSAO_DEPTO", .coluna = "DOE", .extra = "CUS"},
    {.tipo = 3, .tabela = "KORVANDE_COMPUTADOR_PERMISSAO_DEPTO_SETOR", .coluna = "SETOR", .extra = "CUS"},
};
// The table of a use kind (1 user, 2 department, 3 sector); nullptr for free access.
const Permitido *permitidoDoTipo(int tipo);

// Empty text is null; otherwise the text, or its whole number.
QVariant nuloOuNumero(const QString &s);
QVariant nuloOuTexto(const QString &s);
// The session's user (null without one), date and time of day, as the inserts record them.
QVariant usuarioSessao();
QString dataSessao();
QString horaAgora();

}  // namespace computador

// The live computer with its rows as one record; `lidas` holds, per table
// that has a row, the columns a save writes as they were read.
struct ComputadorLido {
    bool achado = false;
    QSqlRecord registro;
    QHash<QString, QHash<QString, QVariant>> lidas;
    QVariant Fields(const QString &coluna) const;
    bool nulo(const QString &coluna) const { return Fields(coluna).isNull(); }
    QString texto(const QString &coluna) const;
};
ComputadorLido lerComputador(qint64 cCUDRU);

// Adds the computer (texts cut to 255 characters); returns its key.
qint64 incluirComputador(Conexao &c, const QString &computador, const QString &local, const QString &idTipo,
                         const QString &tecnica, const QString &spsNovo);
// The computer's operations (INCLUIR ... FISCAL), modules (CMS01 ... CMS18)
// and printers (label, report, receipt, DANFE), in that order.
void incluirPermissaoComputador(Conexao &c, const QString &cCUDRU, const QVariantList &flags);
void incluirModulosComputador(Conexao &c, const QString &cCUDRU, const QVariantList &modulos);
void incluirImpressorasComputador(Conexao &c, const QString &cCUDRU, const QVariantList &devices);
// Whether the computer has a live row in the use kind's table; the insert of that row.
bool temPermitido(Conexao &c, const computador::Permitido &p, qint64 cCUDRU);
void incluirPermitido(Conexao &c, const computador::Permitido &p, const QString &cCUDRU, const QString &escolhido,
                      const QVariant &extra);
// Writes what differs from the row as shown; false (nothing written) when
// another station changed those columns meanwhile.
bool alterarLinhaComputador(Conexao &c, const QString &tabela, qint64 cCUDRU, const QHash<QString, QVariant> &lidos,
                            const QHash<QString, QVariant> &mostrados, const QMap<QString, QVariant> &novos);
// The code of the sector of that name among the sectors of the department
// (live rows first); 0 when the department has none of that name.
qint32 setorDoDepartamento(Conexao &c, const QString &nome, const QVariant &doe);
// Marks the computer deleted.
void excluirComputador(qint64 cCUDRU);

// The filters of the computer list: the status shown, the name pattern of a
// direct search (none: every name) and the order ("NOME", "CODIGO").
struct FiltroListaComputadores {
    QVariant sps;
    std::optional<QString> padrao;
    QString ordenar;
};
// Opens, as a stream, the live computers under the filters.
Recordset abrirListaComputadores(Conexao &c, const FiltroListaComputadores &f);

}  // namespace korv
