#pragma once
// Wiring of the purchasing relation screens: each registered under its
// class name, opened from the supplier register's menu.

namespace korv {

void ligarRelacoes();

}  // namespace korv
