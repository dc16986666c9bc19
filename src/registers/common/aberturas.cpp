// How the registers open the phone, channel and contact screens and the
// branch selector.
#include "core/globais.h"
#include "registers/common/receptores.h"
#include "registers/common/subcadastro_filho.h"

namespace korv {

namespace {

template <class T>
void abrirFilho(const QString &telaChamadora, const DonoSubcadastro &dono, const QString &selecao,
                const QString &modo) {
    TELA_CHAMADORA = telaChamadora;
    auto &t = tela<T>();  // the first touch loads the screen
    t.LBLOUTROFORM = telaChamadora;
    t.definirDono(dono);
    if (!selecao.isEmpty()) t.LBLSELECAO = selecao;
    if (!modo.isEmpty()) t.LBLPROCESSO = modo;
    t.INICIAR_TELA();
    if (Global<T>::existe()) mostrarModal(&t);
}

}  // namespace

void abrirTelefones(const QString &telaChamadora, const DonoSubcadastro &dono, const QString &selecao,
                    const QString &modo) {
    abrirFilho<SIS_SUBFRMCADASTRO_IDFONE>(telaChamadora, dono, selecao, modo);
}

void abrirComunicacoes(const QString &telaChamadora, const DonoSubcadastro &dono, const QString &selecao,
                       const QString &modo) {
    abrirFilho<SIS_SUBFRMCADASTRO_IDCOM>(telaChamadora, dono, selecao, modo);
}

void abrirContatos(const QString &, const QString &, const QString &, const QString &, const QString &) {}
void abrirContatosGeral() {}
void abrirSeletorFilial(const QString &, const QString &, const MatrizFilial &) {}

}  // namespace korv
