#pragma once
// A register that knows its operations by their process numbers: with every
// option text of its catalogue rows changed, each choice still sets its mode.
#include "registers/common/tela_entidade.h"

#include <gtest/gtest.h>

namespace korv::teste {

// `trocar` renames a process's option text in the catalogue; `opcao` reads it back.
template <class Trocar, class Opcao, class Escolher>
void conferirModoPeloNumero(TelaEntidade &t, Trocar trocar, Opcao opcao, Escolher escolher) {
    const OperacoesCadastro &o = t.perfil().operacoes;
    const std::pair<qint32, const char *> casos[] = {
        {o.incluir, "INCLUIR"}, {o.consultar, "CONSULTAR"}, {o.reparar, "REPARAR"}};
    for (const auto &c : casos) trocar(c.first);
    for (const auto &c : casos) {
        t.BTCancel->click();
        escolher(t, opcao(c.first));
        EXPECT_EQ(t.LBLPROCESSO, QString::fromLatin1(c.second)) << c.first;
    }
}

}  // namespace korv::teste
