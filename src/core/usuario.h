#pragma once
#include <QString>

namespace korv {

// Name of a user from the user code: "NÃO IDENTIFICADO" when there is no
// such user, "" when the name is null.
QString BUSCAR_NOME_USUARIO(qint32 cus);

}  // namespace korv
