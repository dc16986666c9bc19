#pragma once
// Status strings of the client and supplier registers (one flag letter per
// business area, then the status text) and the purchasing rules that a
// supplier's status imposes on an operation.
#include <QString>

namespace korv {

// Eight letters ("A" released, "L" in progress, "E" not released) and the
// text; an unknown code gives eight "E" and no text.
QString BUSCAR_STATUS_CADASTRO_CLIENTE(qint16 sps);
// Six letters and the text.
QString BUSCAR_STATUS_CADASTRO_FORNECEDOR(qint16 sps);

// Whether the operation (process code) may go on for the supplier; a
// refusal has shown its message.
bool VERIFICAR_STATUS_FORNECEDOR_COMPRA(qint32 crs, qint32 pse);

}  // namespace korv
