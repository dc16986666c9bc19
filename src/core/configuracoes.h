#pragma once
// Settings readers (one column of an installation's settings row) and small
// formatting helpers.
#include "core/globais.h"

#include <QString>

class QSqlRecord;

namespace korv {

class Conexao;

// One column of the active settings row of the company code `cRSS` in a
// settings table ("CONFDRU" database): 0 when there is no row or the value
// is null.
qint32 BUSCAR_CONFDRU_NUMERO(const QString &tabela, const QString &coluna, qint16 cRSS);
// The same as text: "N" when there is no row or the value is null.
QString BUSCAR_CONFDRU_TEXTO(const QString &tabela, const QString &coluna, qint32 cRSS);

// The security row a new installation starts with: the computer check and
// the password expiry off (CTRL_PC and CTRL_VS "N", PRZ_VS 90 days), the
// restricted access mode with the manager's and the user's control on, as
// the security settings screen opens; the other switches stay null (off).
// Adds the row for the company code `cRSS` on the settings database
// ("CONFDRU") when it has no live one.
void CRIAR_LINHA_SEGURANCA(qint32 cRSS);
// The same, on a connection, for every live installation of its database
// that has no live security row (databases made before the row existed).
void COMPLETAR_LINHAS_SEGURANCA(Conexao &c);

// "yyyy-mm-ddThh:mm:ss" from a date "dd/mm/yyyy" and a time "hh:mm:ss",
// cut by position, followed by the installation's offset from the first
// row of the general settings: zone code (UTC) "ADT" gives "-02:00" with
// summer time (HV "S") and "-03:00" without (HV "N"); any other code or
// flag, a null or no row gives no offset.
QString FORMATAR_DATAHORA_UTC(const QString &data, const QString &hora);

// Writes the firm's name and data into the company columns of a print-buffer
// row that the caller is adding (IMPRRAZAO, IMPRESTOQUE); an empty value
// leaves its column as it was. Throws ErroBanco when the row lacks a column.
void CARREGAR_DADOS_EMPRESA_RELATORIO(QSqlRecord &linha, const QString &empresaSistema, const DadosEmpresa &dados);

// The computer's name (at most 15 characters) into `nome`; returns 0.
int OBTER_NOME_COMPUTADOR(QString &nome);

// "dd/mm/yyyy" to "yyyy-mm-dd", by position, unchecked.
QString FORMATAR_DATA_ISO(const QString &data);

// n "A" a(9 digits) "B" b(3) "C" c(3) "D" d(6) "E".
QString MONTAR_CODIGO_COMPOSTO(qint32 n, qint32 a, qint32 b, qint32 c, qint32 d);

}  // namespace korv
