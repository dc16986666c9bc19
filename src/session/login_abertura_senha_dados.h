#pragma once
// The login's statements: the block of a user whose password expired, the
// update source, the installation's transfer settings and the record of a
// computer's update. No widget.
#include <QString>

namespace korv {

// Blocks the live user `cus` (his password has expired).
void bloquearSenhaVencida(qint32 cus);

// The first live update source: its origin and kind (empty when none).
struct FonteAtualizacao {
    QString origem, tipo;
};
FonteAtualizacao lerFonteAtualizacao();

// Reads the installation's transfer settings (nothing is fetched with them).
void lerAcessoArquivos(int cRSS);

// Records the computer's update of a module to a version, by the user, now.
struct AtualizacaoComputador {
    int cCUDRU = 0, cms = 0, maior = 0, menor = 0, rev = 0, cus = 0;
};
void gravarAtualizacaoComputador(const AtualizacaoComputador &a);

}  // namespace korv
