#include "registers/common/cadastro_servicos.h"

#include "core/banco.h"
#include "platform/dialogs.h"

namespace korv::servicos {

QString BUSCAR_STATUS_CADASTRO_CLIENTE(qint16 sps) {
    switch (sps) {
    case 820: return QStringLiteral("ALEEEEEECADASTRO  NOVO");
    case 821: return QStringLiteral("AAALEEEECADASTRO  NOVO");
    case 822: return QStringLiteral("LEEEEEEERESTRIÇÃO FISCAL");
    case 823: return QStringLiteral("AAAAEEEECADASTRO FINANCEIRO");
    case 824:
    case 826: return QStringLiteral("AAAAAAAACADASTRO ATIVO");
    case 825: return QStringLiteral("AAAAAAEECADASTRO ATIVO");
    case 827:
    case 828:
    case 829:
    case 830: return QStringLiteral("AAAAAAAESEM ATIVIDADE");
    case 831: return QStringLiteral("AEEEEEEEDESATIVADO");
    case 832: return QStringLiteral("AEEEEEEEEXCLUIDO");
    default: return QStringLiteral("EEEEEEEE");
    }
}

}  // namespace korv::servicos
