#pragma once
// The service-message screen's task list, refilled when the task register
// closes; that screen registers itself under its display name.
#include <QStringList>

namespace korv {

class ReceptorTarefas {
public:
    virtual ~ReceptorTarefas() = default;
    virtual void recarregarTarefas(const QStringList &nomes) = 0;
};

}  // namespace korv
