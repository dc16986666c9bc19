#pragma once
// Legal-entity lookups: each entity type keeps its rows in a table of its
// own; these routines find an entity's key, head office and register kind
// by type name and name, list the names of a type, name an entity by key,
// read a client's status and tell whether a row still carries a name.
// All on the main database; every value is bound.
#include <QString>

class QComboBox;
class QObject;

namespace korv {

// By the type's name (TIPO_RS of SIS_RS_IDTIPO) and the entity's name (the
// control's text): the key CRS, head office CMZ or register kind IDcRS of
// the first row with that name; 0 when none. An unknown type name shows
// "TIPO DE RAZAO SOCIAL NÃO LOCALIZADO!" and gives 0. Given a combo whose
// picked item kept its row's key (CARREGAR_COMBO_RAZAO), they read that row.
qint32 BUSCAR_CRS_RAZAO(const QString &tipoRazao, const QString &nome);
qint32 BUSCAR_CRS_RAZAO(const QString &tipoRazao, const QObject *controle);
qint32 BUSCAR_CMZ_RAZAO(const QString &tipoRazao, const QString &nome);
qint32 BUSCAR_CMZ_RAZAO(const QString &tipoRazao, const QObject *controle);
qint32 BUSCAR_IDCRS_RAZAO(const QString &tipoRazao, const QString &nome);
qint32 BUSCAR_IDCRS_RAZAO(const QString &tipoRazao, const QObject *controle);

// Fills the combo with the names of the live entities of the type (trade
// names for companies), branches left out for clients, suppliers and
// warehouses, in order of legal name.
void CARREGAR_COMBO_RAZAO(QComboBox *combo, const QString &tipoRazao);

// The branch name of a branch, else the legal name;
// "NÃO LOCALIZADO NO CADASTRO DE RAZAO" when there is none.
QString BUSCAR_RAZAO_FILIAL(qint32 idTipo, qint32 crs);

// Status code of a live client; 0 when none.
qint32 BUSCAR_SPS_CLIENTE(qint32 crs);

// "NÃO" when the row of the key in the kind's table ("CLIENTE",
// "FORNECEDOR" or "FUNCIONARIO") carries exactly that legal name, "SIM"
// otherwise; any other kind word (the warehouse's "ARMAZEM", the service
// provider's "PSSERVICO") has no table and answers "SIM".
QString CONFERIR_RAZAO_CRS(const QString &tipo, const QString &nome, qint32 crs);

// The register table of an entity type as each family reads it (empty
// when the family names none).
QString tabelaRazaoBusca(int idTipo);
QString tabelaRazaoCombo(int idTipo);
QString tabelaRazaoFilial(int idTipo);

inline const char *const MSG_TIPO_RAZAO_NAO_LOCALIZADO = "TIPO DE RAZAO SOCIAL NÃO LOCALIZADO!";
inline const char *const RAZAO_NAO_LOCALIZADA = "NÃO LOCALIZADO NO CADASTRO DE RAZAO";

}  // namespace korv
