// How the registers open the phone, channel and contact screens and the
// branch selector.
#include "core/globais.h"
#include "registers/common/contato_cadastro.h"
#include "registers/common/filial_seletor.h"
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

void abrirContatos(const QString &telaChamadora, const QString &idtrs, const QString &crs,
                   const QString &nomeEntidade, const QString &modo) {
    TELA_CHAMADORA = telaChamadora;
    MODO_TELA_SALVO = modo;
    auto &t = tela<SIS_FRMCADASTRO_CONTATO>();  // the first touch loads the screen
    t.definirChamador(idtrs, crs, nomeEntidade);
    t.LBLPROCESSO = QStringLiteral("INICIAR");
    t.LBLOUTROFORM = telaChamadora;
    t.LBLIDtRS = idtrs;
    t.INICIAR_TELA();
    if (Global<SIS_FRMCADASTRO_CONTATO>::existe()) mostrarModal(&t);
}

void abrirContatosGeral() {
    TELA_PRONTA = QStringLiteral("NAO");
    TELA_CHAMADORA = QStringLiteral("CADASTRO CONTATO");
    mostrarModal(&tela<SIS_FRMCADASTRO_CONTATO>());
}

void abrirSeletorFilial(const QString &telaChamadora, const QString &modo, const MatrizFilial &matriz) {
    TELA_CHAMADORA = telaChamadora;
    MODO_TELA_SALVO = modo;
    SIS_SUBFRMFILIAL::definirEntrada(matriz);  // read by the selector's load
    mostrarModal(&tela<SIS_SUBFRMFILIAL>());
}

}  // namespace korv
