#pragma once
// The general settings row of the installation (CONFDRU_GERAL): the loader of
// the global settings record, the row of the firm, its reading for the
// settings screen and the insert of a firm's first row.
#include "core/alteracao.h"

#include <QMap>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <optional>

namespace korv {

class Conexao;

// Loads the firm's general settings row (linhaDaEmpresa) into the global
// settings record (ATIVIDADE, CODIGO_E, TIPO_E, SIT_MESGER, MENSAGER, RME,
// RMR); a null column shows its message and stops the load. Without a row
// of the firm the record keeps what it holds.
void ATUALIZAR_CONSFAT(const QString &empresa);

// The row of the firm, the one keyed by its name; 0 when the firm has none
// (another firm's row is never taken for it).
qint64 linhaDaEmpresa(Conexao &c, const QString &empresa);

// The columns the settings screen shows of one row, as text (null is empty);
// `mensager` is empty when the column holds null.
struct ConfGeralLida {
    bool achada = false;
    QSqlRecord registro;  // the row as read, for the alteration's comparison
    QString acessoGeral, rme, rmr, rede, atividade, sitMesger, tipoE;
    std::optional<QString> mensager;
};
ConfGeralLida lerConfGeral(Conexao &c, qint64 id);

// Saves the firm's row in one transaction. When the screen showed a row
// (`lida`), writes only the columns of `novos` (what the screen gives) that
// changed since, into that row; AlteracaoRecusada when another station
// changed the same columns meanwhile or deleted the row. When it showed none
// and the firm has no row, adds it: `valores` are ACESSO_GERAL, RME, RMR,
// REDE, SIT_MESGER and TIPO_E, in that order; else writes the firm's row.
void gravarConfGeral(Conexao &c, const QString &empresa, const QVariantList &valores, const QVariant &atividade,
                     const QVariant &mensagem, QMap<QString, QVariant> novos, const LinhaCarregada &lida);

}  // namespace korv
