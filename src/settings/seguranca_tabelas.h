#pragma once
// The security settings screen as data: its module frames with their
// function boxes, and the binding of every column of the security row to
// the control that feeds it and shows it.
#include <cstddef>

namespace korv::seguranca {

// One function of a module: a box for entering it and one for leaving it.
struct FuncaoSeguranca {
    const char *legenda;
    const char *legendaSair;  // nullptr: the same caption
    const char *caixaEntrar;
    const char *caixaSair;
};

// A module of the tab "ACESSO": its button, its frame and its master box.
struct ModuloSeguranca {
    const char *botao;
    const char *legendaBotao;
    const char *quadro;
    const char *legendaQuadro;
    const char *caixaMestre;
    const char *legendaMestre;
    const char *quadroMestre;  // caption of the master box's own frame
    const char *quadroEntrar;  // caption of the entering frame
    const char *quadroSair;    // caption of the leaving frame
    const FuncaoSeguranca *funcoes;
    int nFuncoes;
};

enum class Tipo {
    Modo,   // ACESSO_GERAL: "LIVRE" when the control is chosen, else "C/SHA"
    Opcao,  // an option button: "S" chosen, "N" not
    Caixa,  // a check box: "S" ticked, "N" otherwise
};

struct LigacaoSeguranca {
    const char *coluna;
    const char *controle;
    Tipo tipo;
};

const ModuloSeguranca *modulos(int *n);
// In the order the display sets them (the access mode first).
const LigacaoSeguranca *ligacoes(int *n);

}  // namespace korv::seguranca
