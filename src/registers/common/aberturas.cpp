// Openers of the phone, channel and contact screens and of the branch
// selector. The screens are being built; until then the openers do nothing.
#include "registers/common/receptores.h"

namespace korv {

void abrirTelefones(const QString &, const DonoSubcadastro &, const QString &, const QString &) {}
void abrirComunicacoes(const QString &, const DonoSubcadastro &, const QString &, const QString &) {}
void abrirContatos(const QString &, const QString &, const QString &, const QString &, const QString &) {}
void abrirContatosGeral() {}
void abrirSeletorFilial(const QString &, const QString &, const MatrizFilial &) {}

}  // namespace korv
