#pragma once
// Small look-ups of the login road over the settings and the main database.
#include <QString>

namespace korv::acesso {

// A text column of the installation's settings row ("N" without a row).
QString confdruTexto(const QString &tabela, const QString &coluna, const QString &cRSS);
// A whole-number column of it (0 without a row or value).
qint32 confdruNumero(const QString &tabela, const QString &coluna, const QString &cRSS);
// Sector of the employee the user stands for, and that sector's department.
qint32 setorUsuario(qint32 cus);
qint32 deptoSetor(qint32 setor);
// Date of the user's last password change (yyyy-MM-dd); "" without an
// active row; today when the date is empty.
QString dataSenha(qint32 cus);
// The installation's company code: the first active registered firm, "0" when none.
QString codigoInstalacao();

}  // namespace korv::acesso
